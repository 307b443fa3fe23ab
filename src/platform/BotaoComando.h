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
#include <QList>
#include <QPointer>
#include <QPushButton>

#include <initializer_list>

namespace plat {

class BotaoComando : public QPushButton {
    Q_OBJECT
public:
    explicit BotaoComando(QWidget* parent = nullptr);
    explicit BotaoComando(const QString& texto, QWidget* parent = nullptr);

    // The entry the button acts on, by the fields a clerk types first, in that order (each kind
    // of document its own where one set of buttons serves several): when the button disables or
    // hides itself while it holds the focus and its Click sent the focus nowhere, the first of
    // them that is shown and enabled takes it, so that what is typed next goes into the entry.
    void defineEntrada(const QList<QWidget*>& campos);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    // A double click comes here too, for its second press.
    void mousePressEvent(QMouseEvent* e) override;
    // Where the focus goes when the focused button is disabled or hidden (a Limpar whose reload
    // disables it): to the entry's first field shown and enabled (defineEntrada); with none,
    // back to the nearest control before it that takes typing, as the entry lies before its
    // buttons: never a grid, a tab bar or another button. A grid given the focus this way would
    // load a row into the entry the user has just cleared on the next key (Shift, an arrow); on
    // a tab bar or an option the arrows would switch a page or a choice. A handler that sends
    // the focus somewhere itself before the button is disabled is not overridden.
    bool focusNextPrevChild(bool next) override;

private:
    QWidget* campoDaEntrada() const;
    QList<QPointer<QWidget>> m_entrada;

    bool pressaoRecusada(const QMouseEvent* e) const;
    // Return or Enter, pressed or released, handled as Space; false for any other key.
    bool teclaComoEspaco(QKeyEvent* e);
};

// Names one entry for all its buttons (see BotaoComando::defineEntrada).
void DefineEntrada(std::initializer_list<BotaoComando*> botoes, const QList<QWidget*>& campos);

} // namespace plat
