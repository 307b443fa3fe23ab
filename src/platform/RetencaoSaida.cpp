#include "platform/RetencaoSaida.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace plat {
namespace {

// The window manager's close of a window that a box blocks (the main window, while a step's
// closing message is up) never reaches the window: Qt drops it, and the clerk's close is lost.
// The same close queued while a step worked without reading the window system's events comes
// to the box's loop and is dropped there. Caught before Qt drops it, it goes to the window's
// own closing, which holds it while a step works; nothing closes under the box. X only: it is
// where the program runs on a desktop.
class FechamentoBloqueado : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& tipo, void* mensagem, qintptr*) override
    {
        if (tipo != "xcb_generic_event_t" || !mensagem)
            return false;
        const auto* evento = static_cast<const xcb_generic_event_t*>(mensagem);
        // A window manager's message comes through SendEvent, which marks the type's high bit.
        if ((evento->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* pedido = reinterpret_cast<const xcb_client_message_event_t*>(evento);
        if (pedido->format != 32 || !conheceAtomos() || pedido->type != m_protocolos
            || pedido->data.data32[0] != m_fechaJanela)
            return false;
        QWindow* alvo = janela(pedido->window);
        // A box or dialog closed by the window manager closes through its own answer, and a
        // window no box blocks gets its close from Qt.
        const QWindow* modal = QGuiApplication::modalWindow();
        if (!alvo || alvo->modality() != Qt::NonModal || !modal || modal == alvo)
            return false;
        QWidget* widget = QWidget::find(alvo->winId());
        if (!widget)
            return false;
        // Sent to the widget, not to its window: whatever it answers, nothing closes while the
        // box is up.
        QCloseEvent fechamento;
        QCoreApplication::sendEvent(widget, &fechamento);
        return true;
    }

private:
    static QWindow* janela(xcb_window_t id)
    {
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (w->handle() && w->winId() == WId(id))
                return w;
        return nullptr;
    }

    // The window manager's protocol names, asked of the X server once.
    bool conheceAtomos()
    {
        if (m_protocolos != XCB_ATOM_NONE)
            return true;
        auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        xcb_connection_t* conexao = x11 ? x11->connection() : nullptr;
        if (!conexao)
            return false;
        const auto atomo = [conexao](const char* nome) {
            const xcb_intern_atom_cookie_t pedido = xcb_intern_atom(conexao, 1, uint16_t(qstrlen(nome)), nome);
            xcb_intern_atom_reply_t* resposta = xcb_intern_atom_reply(conexao, pedido, nullptr);
            const xcb_atom_t a = resposta ? resposta->atom : xcb_atom_t(XCB_ATOM_NONE);
            std::free(resposta);
            return a;
        };
        const xcb_atom_t fecha = atomo("WM_DELETE_WINDOW");
        const xcb_atom_t protocolos = atomo("WM_PROTOCOLS");
        if (fecha == XCB_ATOM_NONE || protocolos == XCB_ATOM_NONE)
            return false;
        m_fechaJanela = fecha;
        m_protocolos = protocolos;
        return true;
    }

    xcb_atom_t m_protocolos = XCB_ATOM_NONE;
    xcb_atom_t m_fechaJanela = XCB_ATOM_NONE;
};

class Retentor : public QObject {
public:
    void entra()
    {
        // Installed last, the hold sees the request before any other watcher of the program.
        if (m_profundidade++ == 0)
            if (QCoreApplication* app = QCoreApplication::instance()) {
                app->installEventFilter(this);
                app->installNativeEventFilter(&m_fechamentoBloqueado);
            }
    }

    void sai()
    {
        if (--m_profundidade > 0)
            return;
        if (QCoreApplication* app = QCoreApplication::instance()) {
            app->removeEventFilter(this);
            app->removeNativeEventFilter(&m_fechamentoBloqueado);
        }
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

    FechamentoBloqueado m_fechamentoBloqueado;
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
