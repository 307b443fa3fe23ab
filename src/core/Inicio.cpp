/*
 * Starts the program: it names the application, records its folder, registers the monthly window
 * and opens the main window, returning exit code 1 when that window's load fails. Once the main
 * window shows, a splash window stays up for three seconds while events other than user input are
 * processed and an optional test action runs on each turn; then the event loop runs.
 */
#include "core/Inicio.h"

#include "core/Estado.h"
#include "core/frmSplashScreen.h"
#include "core/frmVUTKOR.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Encerramento.h"
#include "platform/MessageBox.h"
#include "platform/Relogio.h"

#include <QApplication>
#include <QPointer>
#include <QThread>

namespace vut {
namespace {

AcaoEspera& acaoEspera()
{
    static AcaoEspera a;
    return a;
}

// Drops the milliseconds so that waits are measured in whole clock seconds.
QDateTime SegundoInteiro(QDateTime t)
{
    const QTime h = t.time();
    t.setTime(QTime(h.hour(), h.minute(), h.second()));
    return t;
}

} // namespace

AcaoEspera DefineAcaoEspera(AcaoEspera acao)
{
    AcaoEspera anterior = std::move(acaoEspera());
    acaoEspera() = std::move(acao);
    return anterior;
}

void Aguarda(qint16 segundos)
{
    // Example: a reading of 10:00:05.700 gives an end of 10:00:08 for three seconds, and the loop
    // runs until a reading truncates to 10:00:09, about 3.3 seconds later.
    const QDateTime fim = SegundoInteiro(plat::Agora()).addSecs(segundos);
    while (fim.secsTo(SegundoInteiro(plat::Agora())) <= 0) {
        // Painting goes on; clicks and keys wait until the splash is gone.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (acaoEspera())
            acaoEspera()();
        QThread::msleep(10);
    }
}

void ExibeSplash()
{
    QPointer<frmSplashScreen> splash;
    try {
        splash = new frmSplashScreen;
        splash->Form_Load();
        splash->show();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        splash->raise();
        Aguarda(3);
        // Its stay-on-top state ends with the window.
        splash->close();
    } catch (const plat::ProgramaEncerrado&) {
        // The program's own termination passes through without a report.
        throw;
    } catch (const std::exception& e) {
        // Only an ErroAplicativo carries a number; any other exception is reported with 0, so its
        // text ends in "-  0".
        const long numero = dynamic_cast<const ErroAplicativo*>(&e) ? static_cast<const ErroAplicativo&>(e).numero : 0;
        // The number as signed text: a blank stands where a minus would.
        const QString texto = QString::fromStdString(e.what()) + QStringLiteral(" - ") +
                              (numero < 0 ? QString() : QStringLiteral(" ")) + QString::number(numero);
        plat::MsgBox(texto, plat::Icone::Exclamacao, plat::Botoes::OK, QStringLiteral("Erro ao iniciar o aplicativo."));
    }
}

void NomeiaPrograma()
{
    QCoreApplication::setApplicationName(TITULO_SISTEMA);
}

int Main()
{
    NomeiaPrograma();
    vCaminhoSistema = QCoreApplication::applicationDirPath();
    RegistraJanelaMensal();
    auto* janela = new frmVUTKOR;
    janela->setAttribute(Qt::WA_DeleteOnClose);
    if (!janela->MDIForm_Load()) {
        delete janela;
        return 1;
    }
    janela->show();
    ExibeSplash();
    return QApplication::exec();
}

} // namespace vut
