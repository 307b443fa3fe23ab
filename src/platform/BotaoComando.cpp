#include "platform/BotaoComando.h"
#include "platform/Foco.h"

#include <QMouseEvent>

namespace plat {

BotaoComando::BotaoComando(QWidget* parent) : QPushButton(parent) {}

BotaoComando::BotaoComando(const QString& texto, QWidget* parent) : QPushButton(texto, parent) {}

bool BotaoComando::pressaoRecusada(const QMouseEvent* e) const { return PressaoRecusada(this, e); }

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
