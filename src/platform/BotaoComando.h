#pragma once
// Command button of the windows and dialogs. A press first takes the focus from the field being
// edited; when that field's leave check fails it takes the focus back, and the press then is
// no click: the action must not run on the value the check has just refused (nor while a field
// failure is being reported). Keyboard activation (Space or Enter on the focused button, the
// default button) and click() by code work as on any button. The button's Click is clicked().
#include <QPushButton>

namespace plat {

class BotaoComando : public QPushButton {
    Q_OBJECT
public:
    explicit BotaoComando(QWidget* parent = nullptr);
    explicit BotaoComando(const QString& texto, QWidget* parent = nullptr);

protected:
    // A double click comes here too, for its second press.
    void mousePressEvent(QMouseEvent* e) override;

private:
    bool pressaoRecusada(const QMouseEvent* e) const;
};

} // namespace plat
