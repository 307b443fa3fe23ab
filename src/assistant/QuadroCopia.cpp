// The assistant's copy frame: the declaration to copy, the identifier its copy will receive,
// the kind of copy and, for a rectifying copy, the number of the declaration it rectifies.
#include "assistant/frmAssistenteVUT.h"

#include "assistant/ListaDeclaracoes.h"
#include "core/Estado.h"
#include "core/FuncoesJanela.h"
#include "database/Numerador.h"
#include "fieldrules/CampoNumeroVUT.h"
#include "platform/CampoMascarado.h"
#include "platform/CampoTexto.h"
#include "platform/MessageBox.h"
#include "platform/Nomeado.h"
#include "platform/Opcoes.h"
#include "platform/RetencaoSaida.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace vut {
namespace {

const QString TEXTO_COPIA_EM_ANDAMENTO = QStringLiteral("Cópia em andamento ... AGUARDE");

// The screen's pointer as an hourglass until the scope ends, however it ends. The end puts
// the default pointer back whatever was set meanwhile: a copy stopped half-way leaves its own
// hourglass set.
class PonteiroAmpulheta {
public:
    PonteiroAmpulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~PonteiroAmpulheta()
    {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
    PonteiroAmpulheta(const PonteiroAmpulheta&) = delete;
    PonteiroAmpulheta& operator=(const PonteiroAmpulheta&) = delete;
};

plat::CampoTexto* campoExibido(const char* nome, const QString& maisLargo)
{
    auto* campo = plat::nomeado(new plat::CampoTexto, nome);
    campo->setReadOnly(true);
    campo->defineTextoMaisLargo(maisLargo);
    return campo;
}

} // namespace

void frmAssistenteVUT::montaQuadroCopia()
{
    FraAssistenteVUT_Copia = plat::nomeado(new QFrame(this), "FraAssistenteVUT_Copia");

    txtIdentificador = campoExibido("txtIdentificador", QStringLiteral("999999/99"));
    txtInternador = campoExibido("txtInternador", QStringLiteral("99.999.999/9999-99"));
    txtData = campoExibido("txtData", QStringLiteral("99/99/9999"));
    txtTipo = campoExibido("txtTipo", QStringLiteral("Individual"));
    auto* dados = new QGroupBox(QStringLiteral("Dados VUT"));
    auto* ld = new QGridLayout(dados);
    ld->addWidget(plat::rotulo(QStringLiteral("Identificaçao :"), txtIdentificador), 0, 0);
    ld->addWidget(txtIdentificador, 0, 1);
    ld->addWidget(plat::rotulo(QStringLiteral("Internador :"), txtInternador), 0, 3);
    ld->addWidget(txtInternador, 0, 4);
    ld->addWidget(plat::rotulo(QStringLiteral("Data :"), txtData), 1, 0);
    ld->addWidget(txtData, 1, 1);
    ld->addWidget(plat::rotulo(QStringLiteral("Tipo :"), txtTipo), 1, 3);
    ld->addWidget(txtTipo, 1, 4);
    ld->setColumnMinimumWidth(2, 16);
    ld->setColumnStretch(5, 1);

    txtIdentificadorNovaVUT = campoExibido("txtIdentificadorNovaVUT", QStringLiteral("999999/99"));
    mskNumVUT = plat::nomeado(new plat::CampoMascarado, "mskNumVUT");
    mskNumVUT->defineMascara(QLatin1String(CampoNumeroVUT::MASCARA));
    HabilitaControle(mskNumVUT, false);
    connect(mskNumVUT, &plat::CampoTexto::Change, this, &frmAssistenteVUT::mskNumVUT_Change);
    connect(mskNumVUT, &plat::CampoTexto::LostFocus, this, &frmAssistenteVUT::mskNumVUT_LostFocus);
    auto* nova = new QGroupBox(QStringLiteral("Nova VUT"));
    auto* ln = new QGridLayout(nova);
    ln->addWidget(plat::rotulo(QStringLiteral("Identificação :"), txtIdentificadorNovaVUT), 0, 0);
    ln->addWidget(txtIdentificadorNovaVUT, 0, 1);
    ln->addWidget(plat::rotulo(QStringLiteral("Número VUT :"), mskNumVUT), 1, 0);
    ln->addWidget(mskNumVUT, 1, 1);
    ln->setColumnStretch(2, 1);

    OptNormal = plat::nomeado(new plat::BotaoOpcao(QStringLiteral("Original")), "OptNormal");
    OptRetificacao = plat::nomeado(new plat::BotaoOpcao(QStringLiteral("Retificadora")), "OptRetificacao");
    connect(OptNormal, &plat::BotaoOpcao::Click, this, &frmAssistenteVUT::OptNormal_Click);
    connect(OptRetificacao, &plat::BotaoOpcao::Click, this, &frmAssistenteVUT::OptRetificacao_Click);
    auto* opcoes = new QGroupBox(QStringLiteral("Transformar a cópia em"));
    auto* lo = new QVBoxLayout(opcoes);
    lo->addWidget(OptNormal);
    lo->addWidget(OptRetificacao);
    lo->addStretch();

    cmdOKCopia = plat::nomeado(new plat::BotaoComando(QStringLiteral("Ok")), "cmdOKCopia");
    cmdCancelaCopia = plat::nomeado(new plat::BotaoComando(QStringLiteral("Cancela")), "cmdCancelaCopia");
    connect(cmdOKCopia, &QPushButton::clicked, this, &frmAssistenteVUT::cmdOKCopia_Click);
    connect(cmdCancelaCopia, &QPushButton::clicked, this, &frmAssistenteVUT::cmdCancelaCopia_Click);

    lblCopiaAnd = plat::nomeado(new QLabel(TEXTO_COPIA_EM_ANDAMENTO), "lblCopiaAnd");
    ProgBarCopia = plat::nomeado(new QProgressBar, "ProgBarCopia");
    ProgBarCopia->setRange(0, 100);
    ProgBarCopia->setValue(0);
    lblCopiaAnd->hide();
    ProgBarCopia->hide();

    auto* meio = new QHBoxLayout;
    meio->addWidget(nova, 1);
    meio->addWidget(opcoes);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdOKCopia);
    botoes->addWidget(cmdCancelaCopia);
    auto* lt = new QVBoxLayout(FraAssistenteVUT_Copia);
    lt->addWidget(dados);
    lt->addLayout(meio);
    lt->addStretch();
    lt->addWidget(lblCopiaAnd);
    lt->addWidget(ProgBarCopia);
    lt->addLayout(botoes);

    FraAssistenteVUT_Copia->hide();
    FraAssistenteVUT_Copia->setEnabled(false);
}

// OK in the copy mode, on the grid's current row.
void frmAssistenteVUT::mostraCopia()
{
    const int linha = linhaAtual();
    txtIdentificador->defineTexto(celula(linha, 0));
    txtData->defineTexto(celula(linha, 2));
    txtTipo->defineTexto(celula(linha, 3));
    txtInternador->defineTexto(celula(linha, 1));
    mskNumVUT->defineTexto(QString());
    txtIdentificadorNovaVUT->defineTexto(ProximoIdVUT(cn));

    fraAssistenteVUT->setEnabled(false);
    fraAssistenteVUT->hide();
    ProgBarCopia->setValue(0);
    ProgBarCopia->hide();
    lblCopiaAnd->hide();
    defineBotoes(cmdOKCopia, cmdCancelaCopia);
    FraAssistenteVUT_Copia->setEnabled(true);
    FraAssistenteVUT_Copia->show();
    plat::LimpaOpcoes({OptNormal, OptRetificacao});
    focaQuadro(FraAssistenteVUT_Copia);
}

void frmAssistenteVUT::voltaParaLista(bool aposCopia)
{
    defineBotoes(cmdOk, cmdCancela);
    fraAssistenteVUT->setEnabled(true);
    fraAssistenteVUT->show();
    FraAssistenteVUT_Copia->setEnabled(false);
    FraAssistenteVUT_Copia->hide();
    if (aposCopia) {
        ProgBarCopia->setValue(0);
        lblCopiaAnd->setText(TEXTO_COPIA_EM_ANDAMENTO);
    }
    mskNumVUT->defineTexto(QString());
    HabilitaControle(mskNumVUT, false);
    // A copy replaced the shared connection: the list is read through the new one.
    if (aposCopia)
        consultaLista(ORDEM_APOS_ALTERACAO);
    focaQuadro(fraAssistenteVUT);
}

void frmAssistenteVUT::cmdOKCopia_Click()
{
    if (!OptNormal->value() && !OptRetificacao->value()) {
        plat::MsgBox(QStringLiteral("Escolha qual a opção de cópia."), plat::Icone::Critico, plat::Botoes::OK,
                     windowTitle());
        return;
    }
    // Enter presses OK without leaving the number, whose leave step would have removed one that
    // is incomplete, zero or wrong: the copy would carry it as its declaration number.
    if (!CampoNumeroVUT::LostFocus(mskNumVUT, {}))
        return;
    // The copy passes through the events to show its progress: a request to quit, or the main
    // window's close, from the question to the list shown again waits for the copy to end.
    const plat::RetemSaida saida;
    const plat::Resposta resposta = plat::MsgBox(QStringLiteral("Deseja realmente copiar essa VUT ?"),
                                                 plat::Icone::Pergunta, plat::Botoes::SimNao, windowTitle());
    if (resposta == plat::Resposta::Sim) {
        const PonteiroAmpulheta ampulheta;
        if (celula(linhaAtual(), 3) == QLatin1String("Individual"))
            ExecutaCopiaVUTIndividual();
        else
            ExecutaCopiaVUTMensal();
    }
    voltaParaLista(true);
}

void frmAssistenteVUT::cmdCancelaCopia_Click()
{
    voltaParaLista(false);
}

void frmAssistenteVUT::OptNormal_Click()
{
    HabilitaControle(mskNumVUT, false);
}

void frmAssistenteVUT::OptRetificacao_Click()
{
    HabilitaControle(mskNumVUT, true);
}

void frmAssistenteVUT::mskNumVUT_Change()
{
    CampoNumeroVUT::Change(mskNumVUT, {}, CampoNumeroVUT::Forma::RelataEsvazia);
}

void frmAssistenteVUT::mskNumVUT_LostFocus()
{
    CampoNumeroVUT::LostFocusEsvaziaZero(mskNumVUT);
}

bool frmAssistenteVUT::Form_QueryUnload()
{
    // The copy's transaction is open: closing now would lose it halfway.
    return !m_copiando;
}

CopiaDeclaracao::Quadro frmAssistenteVUT::quadroDaCopia()
{
    return {lblCopiaAnd, ProgBarCopia, cmdOKCopia, cmdCancelaCopia, &m_copiando};
}

frmAssistenteVUT::QuadroLido frmAssistenteVUT::leQuadroCopia()
{
    idMicro = txtIdentificadorNovaVUT->texto().trimmed();
    // "Original" only disables the number field and leaves a number typed under "Retificadora"
    // in it; an original copy carrying that number would be written, and read back, as a
    // retificação the clerk never made.
    const bool retificadora = OptRetificacao->value();
    return {txtIdentificador->texto().trimmed(), retificadora,
            retificadora ? mskNumVUT->digitos().trimmed() : QString()};
}

} // namespace vut
