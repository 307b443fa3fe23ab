#pragma once
// Text box with the behaviour the declaration pages were written against: events named as the
// pages' handlers (GotFocus, KeyPress, Change, LostFocus), a maximum length that limits typing
// only, and a leave event that stays quiet while a field failure is being reported.
#include "platform/Recusa.h"

#include <QLineEdit>
#include <QList>

#include <functional>
#include <optional>
#include <utility>

namespace plat {

// Character codes the key filters compare against.
inline constexpr int TECLA_BACKSPACE = 8;
inline constexpr int TECLA_ENTER = 13;
inline constexpr int TECLA_APOSTROFO = 39;

class CampoTexto : public QLineEdit {
    Q_OBJECT
public:
    explicit CampoTexto(QWidget* parent = nullptr);
    ~CampoTexto() override;

    // The field's value. For a plain box this is text(); a masked field overrides it.
    // Setting it runs Change at once, inside the call, as typing does.
    virtual QString texto() const;
    virtual void defineTexto(const QString& t);

    // Limits what the user types or pastes; text set by code is kept whole, and an over-long
    // text can still be shortened. 0: no limit.
    int comprimentoMaximo() const { return m_maximo; }
    void defineComprimentoMaximo(int n);

    // The widest value the field's rule admits, in its display form: the field is never drawn
    // narrower than that text needs in its own font.
    void defineTextoMaisLargo(const QString& amostra);
    QString textoMaisLargo() const { return m_maisLargo; }
    // The longest value the field's source holds (a name or a unit of the reference tables):
    // the field asks for room for it, and a row without that room still draws it narrower.
    void defineTextoMaisLongo(const QString& amostra);
    QSize sizeHint() const override;
    // A box of free text (a name, a description, a legal ground) that shares out the width of
    // its row: no number, date or code, whose widths follow their characters.
    bool textoLivre() const;
    // Whether the shown text is longer than the box: its tooltip then gives it whole (a
    // disabled box cannot be scrolled through).
    bool textoCortado() const;

    // Selection as the pages speak of it (0-based start, length).
    int selStart() const;
    void setSelStart(int inicio);
    int selLength() const;
    void setSelLength(int comprimento);
    // Selection start 0, length the text's length: the entry step of every field rule.
    void selecionaTudo();

    // The value the field's leave step judges, compared as a value: a masked field's digits in
    // their places, never its punctuation or blank prompt.
    virtual QString valor() const { return texto(); }
    // True while the field holds the value it was entered with: the one it held when the focus
    // came into it from another control, or the one the program last set while the focus was
    // in it. The focus coming back from a message box, a menu, another window or application,
    // or after the field refused to be left, is no entry: a value typed since stays changed
    // until a leave step accepts it. False while the field has not been entered. (A closing judges
    // by valorEditado, which does not depend on the entry.)
    bool valorDeEntrada() const { return m_entrado && valor() == m_referencia; }
    // True when the clerk has changed the value (keys, paste, cut, undo, the context menu's
    // delete) since the program last set it (a load, a lookup, the clearing after a save) or a
    // leave step last accepted it, compared as a value: what a closing has to judge. How and
    // when the focus reached the field changes nothing: a message box at the opening, another
    // window active, the window activated again. A typed value a leave step refused stays
    // changed until a leave step accepts it or the program sets another.
    bool valorEditado() const { return valor() != m_valorAceito; }
    // The leave step accepted the value the field holds: it is judged again only once changed.
    void aceitaValor() { m_valorAceito = valor(); }
    // True while the field holds, as a value, what a fill (Preenchimento: a stored row loaded
    // into its entry, a kind chosen) last put in: a stored value the clerk passes by. Its leave
    // step then judges quietly (JulgamentoCalado). A value the program sets outside a fill ends
    // it.
    bool valorDaCarga() const { return m_valorDaCarga && *m_valorDaCarga == valor(); }

    // The field's rules (see Regra), judged in the order added: the leave step says the same
    // judgement aloud before its other work, a stored value the clerk passes by is judged by it
    // quietly, and every include or alter asks it of each field of its entry (see
    // PrimeiraRecusa) whether or not the clerk went through the field.
    void adicionaRegra(Regra regra);
    bool temRegra() const { return !m_regras.isEmpty(); }
    // The first refusal of the value the field holds now; none when every rule accepts it.
    std::optional<Recusa> julga() const;
    // The focus has left the field with its window in the background, without a focus event
    // (see AbreEntrada): the leave step runs as leaving it would run it, on a value the clerk
    // edited; an unchanged value only ends the entry. False when the step refused.
    bool saiSemEvento();

    // Removes the character before the caret, as a Backspace typed into this field would;
    // Change runs again for the new text. False when there was nothing to remove.
    virtual bool apagaAntesDoCursor();

    // A field rule's judge of a pasted text (Ctrl+V, Shift+Insert, the context menu, and an
    // input method's commit of more than one character): it gets the text as the field takes
    // it (see TextoColado) and answers what goes in at the selection or the caret, or nothing
    // to leave the field as it is. A text it accepts goes in whole or not at all; without a
    // judge, a paste is cut to the room the maximum length leaves.
    using JuizColagem = std::function<std::optional<QString>(const QString& colado)>;
    void defineJuizColagem(JuizColagem juiz) { m_juizColagem = std::move(juiz); }
    // The text the field would hold with `inserido` in place of its selection, or at its caret
    // (while an input method's commit is judged: in place of what the commit replaces).
    QString textoComInsercao(const QString& inserido) const;
    // True while KeyPress is raised for the keypad's decimal key (NumLock on, whatever the
    // layout makes it type): a decimal rule types its comma there.
    bool teclaDecimalDoTeclado() const { return m_teclaDecimalDoTeclado; }

signals:
    void GotFocus();
    // One per typed character (Backspace 8, Enter 13, Ctrl+letter its control code); shortcut
    // keys raise none and go to their normal handling. Setting codigo to 0 discards the key;
    // another code types that character instead.
    void KeyPress(int& codigo);
    // After every change of the text, typed or set by code.
    void Change();
    // Not raised while a field failure is being reported (see Foco.h), nor when the focus
    // only goes to another window such as a message box.
    void LostFocus();

protected:
    bool event(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void changeEvent(QEvent* e) override;
    // Raises Change unless the base is swapping display forms.
    virtual void aoMudarTexto();
    bool m_trocandoExibicao = false;
    // The value now held was put there by the program (see valorEditado), unless a key or a
    // paste being handled put it in.
    void registraValorDoPrograma();

public slots:
    // Paste from the clipboard, cut to the room the maximum length leaves (the context
    // menu's and the keyboard's paste).
    void colaLimitado();

private:
    // Each character of `texto` through the key filter as if typed, what the file cannot carry
    // left out, cut to the room left: what a commit or a key of several characters puts in.
    QString filtraPorTecla(const QString& texto);
    // A key of several characters: what filtraPorTecla lets through put in.
    bool digitaTexto(const QString& texto);
    // A combining mark typed after a letter: the letter composed with it, where the record
    // file carries the composed letter; false otherwise.
    bool compoeComAnterior(char32_t marca);
    // What the field rule's judge lets in of a pasted text, when it fits whole.
    std::optional<QString> colagemJulgada(const QString& colado) const;
    // A pasted text, already fit for the file, judged or cut and put in.
    void insereColado(const QString& colado);
    int espacoLivre() const;
    // An input method's commit replaces, besides the selection, a stretch named from the caret.
    struct Substituicao {
        int inicio = 0;
        int comprimento = 0;
    };
    std::optional<Substituicao> m_substituicao; // while a commit is judged
    // Where the stretch a commit replaces starts once the selection is gone, and its length.
    std::pair<int, int> trechoSubstituido() const;
    void aplicaLarguraMinima();
    int larguraPara(const QString& texto) const; // the box's width that shows `texto` whole
    int larguraPara(const QString& texto, const QFontMetrics& medidas) const; // ... at the font `medidas` measure
    // The width that shows `texto` whole, and above the size the pages are laid out for, in the
    // proportion the box has there.
    int larguraProporcionalPara(const QString& texto) const;
    QString textoExibido() const; // as drawn: the blanks that pad a stored name dropped
    QString m_maisLargo;
    QString m_maisLongo;
    bool cabe(int caracteres) const;
    int m_maximo = 0;
    bool m_digitando = false; // typing, pasting or a selection asked for: the caret stays
    bool m_teclaDecimalDoTeclado = false;
    JuizColagem m_juizColagem;
    // The entry's reference value (see valorDeEntrada); m_entrado from the entry until the
    // field is left. m_editado marks a change the user made by the line edit's own means (its
    // context menu's undo, cut or delete), which is typing all the same.
    QString m_referencia;
    bool m_entrado = false;
    bool m_editado = false;
    // The value the program last set or a leave step last accepted (see valorEditado).
    QString m_valorAceito;
    std::optional<QString> m_valorDaCarga; // see valorDaCarga
    QList<Regra> m_regras;
    // The text and the text shown as the last change announced left them.
    std::pair<QString, QString> m_conteudo;
    void aoTrocarTexto();
};

// The character code of a key event as the key filters see it, 0 when it types nothing: the
// code point of its first character, a pair of surrogates read as the one character it is.
// Shortcut keys (see TeclaDeAtalho) type nothing: the filters never see them.
int CodigoCaractere(const class QKeyEvent* e);

// A pasted text as a field takes it: each line break (CR LF, CR, LF, U+0085, U+2028, U+2029)
// and each tab one blank, so no line is lost; composed (CompoeSemAlongar); then every character
// the record file cannot carry dropped, controls included (see CaractereImprimivelWindows1252).
QString TextoColado(const QString& colado);
// Text an input method commits, as a field takes it: composed (CompoeSemAlongar), then every
// character the record file cannot carry dropped.
QString TextoEntrado(const QString& texto);

// A key held with Alt, or with Ctrl other than Ctrl+letter (whose control code the filters
// see, as Ctrl+V for a paste): Ctrl+Tab, Ctrl+Shift+Tab, menu and caption shortcuts. Ctrl with
// Alt together types a character on some keyboards and is no shortcut here.
bool TeclaDeAtalho(const class QKeyEvent* e);

} // namespace plat
