#include "platform/RetencaoSaida.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QThread>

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
        if (m_pedida)
            aguardaLacoLivre();
    }

    void descarta()
    {
        m_pedida = false;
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
    // The main loop about to wait for the next event has no step of the program under way: a
    // step's own pass through the events (a copy's progress) neither waits nor counts, and a
    // modal box or dialog runs a loop of its own above it.
    void aguardaLacoLivre()
    {
        QCoreApplication* app = QCoreApplication::instance();
        QAbstractEventDispatcher* despachante = app ? QAbstractEventDispatcher::instance(app->thread()) : nullptr;
        if (!despachante) {
            m_pedida = false;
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
        if (m_profundidade > 0 || QThread::currentThread()->loopLevel() > 1)
            return;
        const bool pedida = std::exchange(m_pedida, false);
        desliga();
        if (pedida && QThread::currentThread()->loopLevel() == 1)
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

bool SaidaPendente()
{
    return retentor().pedida();
}

} // namespace plat
