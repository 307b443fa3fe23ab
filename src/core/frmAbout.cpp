/*
 * Builds the "Sobre" dialog in code: an icon, a framed column with title, version and description,
 * and a column with OK and system-information buttons, laid side by side. The constructor creates
 * every label before calling Form_Load, which fills the version and description, so that call must
 * stay after the widgets exist. OK accepts the dialog. The other button tries to start the
 * platform's system-information program and shows a message when it cannot.
 */
#include "core/frmAbout.h"

#include "core/ImagensPrograma.h"
#include "core/frmVUTKOR.h"
#include "platform/MessageBox.h"
#include "platform/Programas.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vut {

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Sobre VUT - Vutaneira"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(IconePrograma(48));
    picIcon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setFrameShadow(QFrame::Sunken);
    lblTitle = new QLabel(TITULO_SISTEMA, Frame1);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont grande = lblTitle->font();
    // The title is one and a half times the label's default size, e.g. 10 points becomes 15, and
    // bold.
    grande.setPointSizeF(grande.pointSizeF() * 1.5);
    grande.setBold(true);
    lblTitle->setFont(grande);
    lblVersion = new QLabel(Frame1);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblDescription = new QLabel(Frame1);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    // Word wrap lets a long description grow downward inside the frame instead of widening the
    // dialog.
    lblDescription->setWordWrap(true);
    auto* rotulos = new QVBoxLayout(Frame1);
    rotulos->setContentsMargins(14, 12, 14, 12);
    rotulos->setSpacing(6);
    rotulos->addWidget(lblTitle);
    rotulos->addWidget(lblVersion);
    rotulos->addSpacing(6);
    rotulos->addWidget(lblDescription);
    rotulos->addStretch();

    cmdOk = new plat::BotaoComando(QStringLiteral("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    // As the default button, Enter closes the dialog through OK.
    cmdOk->setDefault(true);
    cmdSysInfo = new plat::BotaoComando(QStringLiteral("&Informações"), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    connect(cmdOk, &QPushButton::clicked, this, &frmAbout::cmdOk_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);

    auto* botoes = new QVBoxLayout;
    botoes->addWidget(cmdOk);
    botoes->addWidget(cmdSysInfo);
    // The stretch keeps both buttons at the top of their column.
    botoes->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(14);
    layout->addWidget(picIcon);
    // Stretch factor 1: only the framed text widens with the dialog, while the icon and buttons
    // keep their width.
    layout->addWidget(Frame1, 1);
    layout->addLayout(botoes);

    Form_Load();
    // The minimum is set after the layout is built, so the dialog is at least 540 pixels wide
    // whatever the labels' natural width.
    setMinimumWidth(540);
}

void frmAbout::Form_Load()
{
    lblVersion->setText(QStringLiteral("Versão ") + VERSAO_SISTEMA);
    lblDescription->setText(QStringLiteral("Programa gerador de dados para a Vutaneira"));
}

void frmAbout::cmdOk_Click()
{
    accept();
}

void frmAbout::cmdSysInfo_Click()
{
    StartSysInfo();
}

void frmAbout::StartSysInfo()
{
    // A false result means the program could not be started, so a plain message with no icon,
    // under the program title, replaces it.
    if (!plat::IniciaPrograma(plat::Programa::InformacoesSistema))
        plat::MsgBox(QStringLiteral("Informações do sistema não está disponível"), plat::Icone::Nenhum,
                     plat::Botoes::OK, TITULO_SISTEMA);
}

} // namespace vut
