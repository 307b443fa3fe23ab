#pragma once
// Command button of the windows and dialogs. A press first takes the focus from the field being
// edited; when that field's leave check fails it takes the focus back, and the press then is
// no click: the action must not run on the value the check has just refused (nor while a field
// failure is being reported). On the focused button Space, Return and the keypad's Enter press
// it alike: down with the key, one click when it comes up, nothing from the key's repeats.
// Return in a field never presses a page's button: the button never makes itself a dialog's
// default on taking the focus (a dialog's own default button, set by setDefault, still takes
// Return from its fields). click() by code works as on any button. The button's Click is
// clicked().
#include <QPushButton>

namespace plat {

class BotaoComando : public QPushButton {
    Q_OBJECT
public:
    explicit BotaoComando(QWidget* parent = nullptr);
    explicit BotaoComando(const QString& texto, QWidget* parent = nullptr);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    // A double click comes here too, for its second press.
    void mousePressEvent(QMouseEvent* e) override;
    // Where the focus goes when the focused button is disabled (a Limpar whose reload disables
    // it): back to the nearest control before it that takes keys and is no grid, as the entry
    // lies before its buttons. A grid given the focus this way would load a row into the entry
    // the user has just cleared on the next key (Shift, an arrow). A handler that sends the
    // focus somewhere itself before the button is disabled is not overridden.
    bool focusNextPrevChild(bool next) override;

private:
    bool pressaoRecusada(const QMouseEvent* e) const;
    // Return or Enter, pressed or released, handled as Space; false for any other key.
    bool teclaComoEspaco(QKeyEvent* e);
};

} // namespace plat
