/*
 * Starts the program for the layout and focus tests and opens stored declarations in it as the
 * assistant does. Tela1024 writes an offscreen screen file and names it in QT_QPA_PLATFORM, so it
 * must exist before the application object. carrega registers the monthly window, loads and
 * maximizes the main window, then loads both golden declarations. Every opening and closing ends
 * in Processa, so the window has settled before the test looks.
 */
#include "ProgramaDourado.h"

#include "DeclaracaoDourada.h"

#include "assistant/frmAssistenteVUT.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/JanelaDeclaracao.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/FocoVisivel.h"
#include "platform/MessageBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QTest>

namespace teste {

void Processa()
{
    int passes = 0;
    do {
        QCoreApplication::processEvents();
        // Layouts posted by the first round are delivered here, so the second round sees the
        // resized widgets.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        // A cap of 1000 rounds turns a watcher that keeps scrolling into a fatal error instead of
        // a hung test.
        if (++passes > 1000)
            qFatal("the focus watcher never settles");
    } while (plat::FocoAindaRolando());
}

Tela1024::Tela1024(const char* nome)
    : m_configuracao(
          QDir::temp().filePath(QStringLiteral("%1-%2.json").arg(QLatin1String(nome)).arg(QCoreApplication::applicationPid())))
{
    QFile arquivo(m_configuracao);
    // On failure the variable stays unset and pronta() stays false.
    if (!arquivo.open(QIODevice::WriteOnly))
        return;
    arquivo.write(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": true, "screens": [{"name": "S",)"
                  R"( "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    arquivo.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(m_configuracao));
    m_pronta = true;
}

Tela1024::~Tela1024()
{
    QFile::remove(m_configuracao);
}

void ProgramaDourado::carrega(Espera espera)
{
    vut::RegistraJanelaMensal();
    if (!principal.MDIForm_Load())
        qFatal("main window did not load");
    principal.showMaximized();
    principal.activateWindow();
    if (espera == Espera::Ativacao) {
        if (!QTest::qWaitForWindowActive(&principal))
            qWarning("main window not active");
    } else if (!QTest::qWaitForWindowExposed(&principal)) {
        qWarning("main window not shown");
    }
    dourada::ambasParaAsJanelas();
    // Cleared after loading, so the test starts with no change recorded.
    vut::vHouveAlteracao = false;
}

ProgramaDourado::~ProgramaDourado()
{
    vut::vHouveAlteracao = false;
    vut::frmAssistenteVUT::idVutMicro.clear();
    vut::CriaJanelaMensal = nullptr;
}

vut::JanelaDeclaracao* AbreComoAssistente(vut::frmVUTKOR& principal, int codigo, const QString& id, int modo,
                                          bool maximizada)
{
    vut::frmAssistenteVUT::idVutMicro = id;
    principal.definePainel(2, id);
    if (!vut::AbreFormulario(codigo))
        return nullptr;
    // A form that opened but is not a JanelaDeclaracao yields null here.
    auto* janela = dynamic_cast<vut::JanelaDeclaracao*>(vut::Formulario(codigo));
    if (janela) {
        if (QMdiSubWindow* s = maximizada ? janela->subJanela() : nullptr)
            s->showMaximized();
        janela->FuncaoForm(modo);
    }
    Processa();
    return janela;
}

vut::JanelaDeclaracao* ProgramaDourado::abre(int codigo, const QString& id, int modo)
{
    return AbreComoAssistente(principal, codigo, id, modo);
}

void ProgramaDourado::fechaSemSalvar(int codigo, const vut::JanelaDeclaracao* janela)
{
    // A window already closed or replaced by another is left alone.
    if (!janela || vut::Formulario(codigo) != janela)
        return;
    // Não is queued before Fechar asks, then forgotten so it cannot answer a later question.
    mensagens.responde(plat::Resposta::Nao);
    principal.item(QStringLiteral("mnuDeclaracaoFechar"))->trigger();
    Processa();
    mensagens.esqueceRespostas();
}

} // namespace teste
