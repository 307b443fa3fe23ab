#include "platform/BotaoComando.h"
#include "platform/Foco.h"

#include <QMouseEvent>

namespace plat {

BotaoComando::BotaoComando(QWidget* parent) : QPushButton(parent) {}

BotaoComando::BotaoComando(const QString& texto, QWidget* parent) : QPushButton(texto, parent) {}

bool BotaoComando::pressaoRecusada(const QMouseEvent* e) const
{
    if (e->button() != Qt::LeftButton)
        return false;
    if (ReportandoFalha())
        return true;
    // A user's press gives this button the focus before it arrives here; a field that refused
    // to be left has taken it back by now (or a check that completed its field sent it on).
    // A press made by code moves no focus and is judged by the report alone.
    if (!e->spontaneous() || !(focusPolicy() & Qt::ClickFocus))
        return false;
    return window()->focusWidget() != this;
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
