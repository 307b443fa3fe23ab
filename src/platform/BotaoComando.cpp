#include "platform/BotaoComando.h"
#include "platform/Foco.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>

namespace plat {
namespace {

// Return, or Enter on the keypad, with no other modifier: the keys that press a focused button
// as Space does. With Ctrl, Alt or Shift they are left to whatever else handles them.
bool TeclaConfirma(const QKeyEvent* e)
{
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
        return false;
    return (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The same key event as Space, so the press goes down Space's own path: down on the press,
// the click on the release, repeats ignored, Esc while held taking it back.
QKeyEvent ComoEspaco(const QKeyEvent* e)
{
    return QKeyEvent(e->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), e->isAutoRepeat(),
                     ushort(e->count()));
}

} // namespace

BotaoComando::BotaoComando(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }

BotaoComando::BotaoComando(const QString& texto, QWidget* parent) : QPushButton(texto, parent)
{
    setAutoDefault(false);
}

bool BotaoComando::pressaoRecusada(const QMouseEvent* e) const { return PressaoRecusada(this, e); }

bool BotaoComando::event(QEvent* e)
{
    // Return on the focused button is the button's, before any key of the window (a working
    // window's own Return standing in for a default button) can take it.
    if (e->type() == QEvent::ShortcutOverride && TeclaConfirma(static_cast<QKeyEvent*>(e))) {
        e->accept();
        return true;
    }
    return QPushButton::event(e);
}

void BotaoComando::keyPressEvent(QKeyEvent* e)
{
    if (!teclaComoEspaco(e))
        QPushButton::keyPressEvent(e);
}

void BotaoComando::keyReleaseEvent(QKeyEvent* e)
{
    if (!teclaComoEspaco(e))
        QPushButton::keyReleaseEvent(e);
}

bool BotaoComando::teclaComoEspaco(QKeyEvent* e)
{
    if (!TeclaConfirma(e))
        return false;
    QKeyEvent espaco = ComoEspaco(e);
    if (e->type() == QEvent::KeyRelease)
        QPushButton::keyReleaseEvent(&espaco);
    else
        QPushButton::keyPressEvent(&espaco);
    // Taken even where Space's path lets it go (a repeat): passed on, a dialog would press its
    // default button with it.
    e->accept();
    return true;
}

void BotaoComando::defineEntrada(const QList<QWidget*>& campos)
{
    m_entrada.clear();
    for (QWidget* c : campos)
        m_entrada << c;
}

void DefineEntrada(std::initializer_list<BotaoComando*> botoes, const QList<QWidget*>& campos)
{
    for (BotaoComando* b : botoes)
        b->defineEntrada(campos);
}

namespace {

bool TomaFoco(const QWidget* w, const QWidget* janela)
{
    return w && w->window() == janela && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

} // namespace

QWidget* BotaoComando::campoDaEntrada() const
{
    for (const QPointer<QWidget>& c : m_entrada)
        if (TomaFoco(c, window()))
            return c.data();
    return nullptr;
}

bool BotaoComando::focusNextPrevChild(bool next)
{
    // Qt asks for the next control while the button is still its window's focus, after marking
    // it disabled or hidden; a Tab on a button shown and enabled takes the usual way.
    if ((isEnabled() && isVisible()) || window()->focusWidget() != this)
        return QPushButton::focusNextPrevChild(next);
    if (QWidget* campo = campoDaEntrada()) {
        campo->setFocus(Qt::OtherFocusReason);
        return true;
    }
    for (QWidget* w = previousInFocusChain(); w && w != this; w = w->previousInFocusChain()) {
        if (!TomaFoco(w, window()) || w->focusProxy())
            continue;
        if (qobject_cast<QAbstractItemView*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QTabBar*>(w))
            continue;
        w->setFocus(Qt::BacktabFocusReason);
        return true;
    }
    return false;
}

void BotaoComando::mousePressEvent(QMouseEvent* e)
{
    if (pressaoRecusada(e)) {
        // Not pressed down, so the release that follows clicks nothing.
        e->accept();
        return;
    }
    QPushButton::mousePressEvent(e);
}

} // namespace plat
