#pragma once
// Option buttons and check boxes. Their Click runs whenever the value changes, also when code
// sets it (a check box's defineSemClique excepted); an option group may show no option chosen.
//
// The options that share a parent are one group, and the group is one Tab stop: its chosen
// option, or its first while none is chosen, whoever chose it (the clerk or a stored value being
// shown). Tab and Shift+Tab from any of them leave the group; the arrow keys move between them,
// taking the choice along from a chosen one. Qt gives the stop to the option that last had the
// focus, so a stored CPF would leave Tab on an unchosen CNPJ whose Space empties the number.
// An arrow that takes the choice along gives the focus to the option it reaches first and
// chooses it after, as a press and release of the mouse do: its Click finds the focus on it.
#include <QCheckBox>
#include <QRadioButton>

namespace plat {

class BotaoOpcao : public QRadioButton {
    Q_OBJECT
public:
    explicit BotaoOpcao(QWidget* parent = nullptr);
    explicit BotaoOpcao(const QString& texto, QWidget* parent = nullptr);

    bool value() const { return isChecked(); }
    // True chooses this option (the others of its group go off) and raises Click;
    // False leaves it off even when no other option is chosen (no Click).
    void setValue(bool v);

signals:
    // This option became the chosen one, by the user or by code.
    void Click();
    void GotFocus();
    void LostFocus();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    // A press refused by the field being left (see Foco.h) changes nothing.
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    QList<BotaoOpcao*> grupo() const;
    // The option of the group an arrow key reaches from this one, or none.
    BotaoOpcao* vizinha(int tecla) const;
    void defineParadaDoGrupo();
};

// Unticks every option given, leaving the group with none chosen.
void LimpaOpcoes(std::initializer_list<BotaoOpcao*> opcoes);

inline constexpr int DESMARCADO = 0;
inline constexpr int MARCADO = 1;

class CaixaMarcacao : public QCheckBox {
    Q_OBJECT
public:
    explicit CaixaMarcacao(QWidget* parent = nullptr);
    explicit CaixaMarcacao(const QString& texto, QWidget* parent = nullptr);

    int value() const { return isChecked() ? MARCADO : DESMARCADO; }
    // Raises Click when the value changes.
    void setValue(int v);
    // Shows the value without raising Click: what a window shows as stored is no click of
    // the user's.
    void defineSemClique(int v);

signals:
    // The box was ticked or unticked, by the user or by code.
    void Click();
    void GotFocus();
    void LostFocus();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    // A press refused by the field being left (see Foco.h) changes nothing.
    void mousePressEvent(QMouseEvent* e) override;
};

} // namespace plat
