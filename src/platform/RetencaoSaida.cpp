#include "platform/RetencaoSaida.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include <algorithm>
#include <utility>

namespace plat {
namespace {

class Retentor : public QObject {
public:
    void entra()
    {
        // Installed last, the hold sees the request before any other watcher of the program.
        if (m_profundidade++ == 0)
            if (QCoreApplication* app = QCoreApplication::instance())
                app->installEventFilter(this);
    }

    void sai()
    {
        if (--m_profundidade > 0)
            return;
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeEventFilter(this);
        if (m_pedida) {
            // The loop that ran the step which asked: a box answered inside a dialog leaves the
            // dialog's loop, a box of the main window's step the main loop. The outermost one
            // wins, so a step that opened a dialog after its question still ends first.
            const int nivel = QThread::currentThread()->loopLevel();
            m_nivel = m_nivel > 0 ? std::min(m_nivel, nivel) : nivel;
            aguardaLacoLivre();
        }
    }

    bool retem()
    {
        if (m_profundidade == 0)
            return false;
        m_pedida = true;
        return true;
    }

    void descarta()
    {
        m_pedida = false;
        m_nivel = 0;
        desliga();
    }

    bool pedida() const { return m_pedida; }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (evento->type() != QEvent::Quit || alvo != QCoreApplication::instance())
            return false;
        m_pedida = true;
        return true;
    }

private:
    // The loop of the step that asked, about to wait for the next event, has that step behind it:
    // a step's own pass through the events (a copy's progress) neither waits nor counts, and a
    // modal box or dialog opened since runs a loop of its own above it. Made there, the request
    // is the one the desktop sent, as if it came now: inside a dialog it closes the dialog
    // through its own question first, then the windows below.
    void aguardaLacoLivre()
    {
        QCoreApplication* app = QCoreApplication::instance();
        QAbstractEventDispatcher* despachante = app ? QAbstractEventDispatcher::instance(app->thread()) : nullptr;
        if (!despachante) {
            m_pedida = false;
            m_nivel = 0;
            return;
        }
        if (!m_espera)
            m_espera = connect(despachante, &QAbstractEventDispatcher::aboutToBlock, this, [this] { refaz(); });
        // The main loop ended by other means: there is nothing left to quit.
        if (!m_fim)
            m_fim = connect(app, &QCoreApplication::aboutToQuit, this, [this] { descarta(); });
    }

    void refaz()
    {
        const int nivel = QThread::currentThread()->loopLevel();
        if (m_profundidade > 0 || nivel > m_nivel)
            return;
        const bool pedida = std::exchange(m_pedida, false);
        m_nivel = 0;
        desliga();
        if (pedida && nivel >= 1)
            QCoreApplication::quit();
    }

    void desliga()
    {
        disconnect(m_espera);
        disconnect(m_fim);
        m_espera = {};
        m_fim = {};
    }

    int m_profundidade = 0;
    bool m_pedida = false;
    int m_nivel = 0; // the event-loop level the request is made again at, or below
    QMetaObject::Connection m_espera;
    QMetaObject::Connection m_fim;
};

Retentor& retentor()
{
    // Never destroyed: it may outlive the application object, whose filters it would touch.
    static Retentor* r = new Retentor;
    return *r;
}

} // namespace

RetemSaida::RetemSaida()
{
    retentor().entra();
}

RetemSaida::~RetemSaida()
{
    retentor().sai();
}

void RetemSaida::descarta()
{
    retentor().descarta();
}

bool RetemSaidaPedida()
{
    return retentor().retem();
}

bool SaidaPendente()
{
    return retentor().pedida();
}

namespace {
int aberturas = 0;
} // namespace

AberturaSemRepinta::AberturaSemRepinta()
{
    ++aberturas;
}

AberturaSemRepinta::~AberturaSemRepinta()
{
    --aberturas;
}

void RepintaNoPasso()
{
    if (aberturas > 0)
        return;
    const RetemSaida saida;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace plat
