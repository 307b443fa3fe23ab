#include "assistant/CopiaDeclaracao.h"

#include "core/Estado.h"
#include "core/Transacao.h"
#include "database/AcessoDados.h"
#include "database/Numerador.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>

namespace vut {

DescartaEntrada::DescartaEntrada()
{
    qApp->installEventFilter(this);
}

DescartaEntrada::~DescartaEntrada()
{
    qApp->removeEventFilter(this);
}

bool DescartaEntrada::eventFilter(QObject* alvo, QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    default:
        return QObject::eventFilter(alvo, evento);
    }
}

CopiaDeclaracao::CopiaDeclaracao(const Quadro& quadro)
    : m_quadro(quadro)
{
    AbreConexao(CaminhoBanco(), cn);
    IniciaTransacao();
    if (m_quadro.emAndamento)
        *m_quadro.emAndamento = true;
    for (QWidget* botao : {m_quadro.botaoOk, m_quadro.botaoCancela})
        if (botao)
            botao->setEnabled(false);
    m_filtro = new DescartaEntrada;
    m_quadro.rotulo->show();
    m_quadro.barra->show();
    m_quadro.barra->setValue(0);
    NumeraPrimeiraGravacao(cn);
}

CopiaDeclaracao::~CopiaDeclaracao()
{
    delete m_filtro;
    for (QWidget* botao : {m_quadro.botaoOk, m_quadro.botaoCancela})
        if (botao)
            botao->setEnabled(true);
    if (m_quadro.emAndamento)
        *m_quadro.emAndamento = false;
}

void CopiaDeclaracao::avanca(bool processaEventos)
{
    m_quadro.barra->setValue(m_quadro.barra->value() + 20);
    if (processaEventos)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CopiaDeclaracao::conclui(const QString& sucesso)
{
    m_quadro.rotulo->setText(QStringLiteral("** Cópia concluída **"));
    // Committed before it is announced: a copy shown as made is on disk, and a refused commit
    // goes to the error routine instead of a success message.
    ConfirmaTransacao();
    delete m_filtro;
    m_filtro = nullptr;
    plat::MsgBox(sucesso, plat::Icone::Informacao, plat::Botoes::OK, QStringLiteral("VUT - Vutaneira"));
}

} // namespace vut
