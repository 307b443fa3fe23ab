#include "platform/CampoTexto.h"
#include "platform/CampoMascarado.h"
#include "platform/Foco.h"
#include "platform/Nomeado.h"
#include "platform/Texto1252.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

#include <limits>
#include <utility>

namespace plat {
bool TeclaDeAtalho(const QKeyEvent* e)
{
    const Qt::KeyboardModifiers m = e->modifiers();
    if ((m & Qt::AltModifier) && !(m & Qt::ControlModifier))
        return true;
    if ((m & Qt::ControlModifier) && !(m & Qt::AltModifier))
        return e->key() < Qt::Key_A || e->key() > Qt::Key_Z;
    return false;
}

int CodigoCaractere(const QKeyEvent* e)
{
    if (e->key() == Qt::Key_Backspace)
        return TECLA_BACKSPACE;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return TECLA_ENTER;
    if (e->key() == Qt::Key_Escape)
        return 27;
    if (TeclaDeAtalho(e))
        return 0;
    if ((e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return e->key() - Qt::Key_A + 1;
    const QString t = e->text();
    if (t.isEmpty())
        return 0;
    char32_t c = t.at(0).unicode();
    if (t.at(0).isHighSurrogate() && t.size() > 1 && t.at(1).isLowSurrogate())
        c = QChar::surrogateToUcs4(t.at(0), t.at(1));
    return QChar::isPrint(c) ? int(c) : 0;
}

QString TextoEntrado(const QString& texto)
{
    // Composed without lengthening: a character NFC would split stays whole and is dropped
    // below, instead of lending one of its marks to the letter before it.
    const QString composto = CompoeSemAlongar(texto);
    QString r;
    r.reserve(composto.size());
    for (QChar c : composto) {
        // Every character the file carries is one 16-bit unit: a surrogate, paired or not, is
        // part of one it does not.
        if (!c.isSurrogate() && CaractereImprimivelWindows1252(c.unicode()))
            r += c;
    }
    return r;
}

QString TextoColado(const QString& colado)
{
    QString t;
    t.reserve(colado.size());
    for (qsizetype i = 0; i < colado.size(); ++i) {
        const char16_t c = colado.at(i).unicode();
        if (c == u'\r' && i + 1 < colado.size() && colado.at(i + 1) == QLatin1Char('\n'))
            ++i; // CR LF: one line break, one blank
        if (c == u'\r' || c == u'\n' || c == u'\t' || c == 0x0085 || c == 0x2028 || c == 0x2029)
            t += QLatin1Char(' ');
        else
            t += QChar(c);
    }
    return TextoEntrado(t);
}

namespace {

bool EhMarcaCombinante(char32_t c)
{
    const QChar::Category categoria = QChar::category(c);
    return categoria == QChar::Mark_NonSpacing || categoria == QChar::Mark_SpacingCombining
        || categoria == QChar::Mark_Enclosing;
}

// The keypad's decimal key with NumLock on: a point or a comma as the layout has it. With
// NumLock off it is Delete, and no text.
bool EhTeclaDecimalDoTeclado(const QKeyEvent* e)
{
    return (e->modifiers() & Qt::KeypadModifier) && (e->key() == Qt::Key_Period || e->key() == Qt::Key_Comma);
}

// Whether the line edit would put the key's text in: a key that is no shortcut, whose text
// starts with no C0 control or DEL (Backspace, Enter, Tab and Delete keep their own handling).
bool TeclaDigitaTexto(const QKeyEvent* e)
{
    const QString t = e->text();
    if (t.isEmpty() || TeclaDeAtalho(e))
        return false;
    const char16_t c = t.at(0).unicode();
    return c >= 0x20 && c != 0x7F;
}

} // namespace

CampoTexto::CampoTexto(QWidget* parent) : QLineEdit(parent)
{
    // Dropped text would bypass the length limit; the pages' boxes took none.
    setAcceptDrops(false);
    connect(this, &QLineEdit::textEdited, this, [this] { m_editado = true; });
    connect(this, &QLineEdit::textChanged, this, [this] {
        // A masked line edit announces a change for a key that puts nothing in (a digit typed at
        // the end of a full mask, one typed over the same digit): the text as it was is no change,
        // and the field's rules would judge it again, a refused value's box shown for each key.
        // The text shown is compared too: a mask's blanks moved leave text() as it was.
        std::pair<QString, QString> conteudo{text(), displayText()};
        if (conteudo == m_conteudo) {
            m_editado = false;
            return;
        }
        m_conteudo = std::move(conteudo);
        aoTrocarTexto();
        aoMudarTexto();
    });
    // A text put in by code reads from its first character, as the pages' boxes showed it: the
    // line edit would show its end, and a padded unit would look empty. The line edit moves
    // the caret to the end even when the same text is set again, so the caret is watched, not
    // the text. With the focus the field's own entry step places the caret; typed text and a
    // selection asked for by code keep theirs.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
        if (!hasFocus() && !m_digitando && cursorPosition() != 0)
            setCursorPosition(0);
    });
}

QString CampoTexto::texto() const { return text(); }

void CampoTexto::defineTexto(const QString& t)
{
    // setText always raises textChanged when the text differs; set the same text again
    // raises nothing, as the pages' boxes did.
    setText(t);
}

void CampoTexto::defineTextoMaisLargo(const QString& amostra)
{
    m_maisLargo = amostra;
    aplicaLarguraMinima();
}

int CampoTexto::larguraPara(const QString& texto) const { return larguraPara(texto, fontMetrics()); }

int CampoTexto::larguraPara(const QString& texto, const QFontMetrics& medidas) const
{
    // The line edit's own size from its contents: the text, its side margins (2 px each), the
    // caret, then the frame as the style draws it.
    QStyleOptionFrame opcao;
    initStyleOption(&opcao);
    const QMargins margens = textMargins();
    const QMargins conteudo = contentsMargins();
    const QSize interno(medidas.horizontalAdvance(texto) + 2 * 2 + 1 + margens.left() + margens.right()
                            + conteudo.left() + conteudo.right(),
                        medidas.height());
    return style()->sizeFromContents(QStyle::CT_LineEdit, &opcao, interno, this).width();
}

int CampoTexto::larguraProporcionalPara(const QString& texto) const
{
    return larguraProporcional(this, [&](const QFontMetrics& medidas) { return larguraPara(texto, medidas); });
}

void CampoTexto::aplicaLarguraMinima()
{
    if (m_maisLargo.isEmpty())
        return;
    const int largura = larguraPara(m_maisLargo);
    if (maximumWidth() < largura)
        setMaximumWidth(largura); // a width fixed by guess gives way to the rule
    setMinimumWidth(largura);
}

void CampoTexto::defineTextoMaisLongo(const QString& amostra)
{
    m_maisLongo = amostra;
    // Room beyond the longest value would only stretch an empty box.
    setMaximumWidth(std::max(minimumWidth(), larguraProporcionalPara(amostra)));
    updateGeometry();
}

QSize CampoTexto::sizeHint() const
{
    QSize tamanho = QLineEdit::sizeHint();
    if (!m_maisLongo.isEmpty())
        tamanho.setWidth(std::max(tamanho.width(), larguraProporcionalPara(m_maisLongo)));
    return tamanho;
}

bool CampoTexto::textoLivre() const
{
    return m_maisLargo.isEmpty() && !qobject_cast<const CampoMascarado*>(this) && minimumWidth() != maximumWidth();
}

QString CampoTexto::textoExibido() const
{
    QString texto = displayText();
    qsizetype n = texto.size();
    while (n > 0 && texto.at(n - 1) == QLatin1Char(' '))
        --n;
    texto.truncate(n);
    return texto;
}

bool CampoTexto::textoCortado() const
{
    const QString texto = textoExibido();
    return !texto.isEmpty() && larguraPara(texto) > width();
}

bool CampoTexto::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        if (textoCortado())
            QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), textoExibido(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLineEdit::event(e);
}

void CampoTexto::changeEvent(QEvent* e)
{
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        aplicaLarguraMinima();
}

void CampoTexto::defineComprimentoMaximo(int n) { m_maximo = std::max(0, n); }

void CampoTexto::adicionaRegra(Regra regra)
{
    if (regra)
        m_regras << std::move(regra);
}

std::optional<Recusa> CampoTexto::julga() const
{
    for (const Regra& regra : m_regras)
        if (std::optional<Recusa> recusa = regra())
            return recusa;
    return std::nullopt;
}

int CampoTexto::selStart() const
{
    return hasSelectedText() ? int(selectionStart()) : int(cursorPosition());
}

void CampoTexto::setSelStart(int inicio)
{
    const QScopedValueRollback<bool> pedido(m_digitando, true);
    setCursorPosition(std::clamp(inicio, 0, int(text().size())));
}

int CampoTexto::selLength() const { return hasSelectedText() ? int(selectedText().size()) : 0; }

void CampoTexto::setSelLength(int comprimento)
{
    const QScopedValueRollback<bool> pedido(m_digitando, true);
    const int inicio = selStart();
    setSelection(inicio, std::clamp(comprimento, 0, int(text().size()) - inicio));
}

void CampoTexto::selecionaTudo()
{
    const QScopedValueRollback<bool> pedido(m_digitando, true);
    // The displayed text: a masked field counts its blank positions too.
    setSelection(0, int(displayText().size()));
}

bool CampoTexto::apagaAntesDoCursor()
{
    const QString antes = text();
    if (antes.isEmpty() || (cursorPosition() == 0 && !hasSelectedText()))
        return false;
    backspace();
    return text() != antes;
}

void CampoTexto::aoMudarTexto()
{
    if (!m_trocandoExibicao)
        emit Change();
}

void CampoTexto::aoTrocarTexto()
{
    const bool editado = std::exchange(m_editado, false);
    // A value the program puts in (a load, a lookup, the clearing after a save) is the one the
    // clerk goes on from, whether or not the focus is in the field. What a rule does to the text
    // while a key is handled is part of that typing.
    if (editado || m_trocandoExibicao)
        return;
    registraValorDoPrograma();
    if (m_entrado && !m_digitando)
        m_referencia = valor();
}

void CampoTexto::registraValorDoPrograma()
{
    if (m_digitando)
        return;
    m_valorAceito = valor();
    m_valorDaCarga = Preenchendo() ? std::optional<QString>(m_valorAceito) : std::nullopt;
}

void CampoTexto::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    // Coming back from a message box or another window is no entry into the field.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
        return;
    // Nor is the focus given back after this field refused to be left: the field was never
    // left, and what was typed in it stays to be judged.
    if (!m_entrado && e->reason() != Qt::MenuBarFocusReason) {
        m_entrado = true;
        m_referencia = valor();
    }
    if (m_entrado)
        AbreEntrada(this);
    emit GotFocus();
}

void CampoTexto::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    // Opening a menu leaves no field, whether by the mouse or by its key (Alt+D hands the focus
    // to the menu bar first): a refused value already reported is not judged again, and a menu
    // command that ends the work judges only what the clerk edited.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason
        || e->reason() == Qt::MenuBarFocusReason)
        return;
    // Taken away by another field's failure, the field was left without its leave step: what
    // was typed in it has not been judged, so its entry goes on.
    if (ReportandoFalha())
        return;
    const SaidaDeCampo saida;
    {
        // A stored row's value the clerk has not changed is not his to answer for as he goes by:
        // one its field refuses was told as the row loaded, and waits for the include or alter.
        const JulgamentoCalado calado(valorDaCarga());
        emit LostFocus();
    }
    // A leave step that refused has given the focus back (to a window not active, as its
    // focus to come); otherwise the field is left.
    const QWidget* janela = window();
    m_entrado = hasFocus() || (janela && janela->focusWidget() == this);
    if (!m_entrado) {
        aceitaValor();
        FechaEntrada(this);
    }
}

// A field going while its entry is open is no field to judge any more, whatever the focus does
// as the widgets go.
CampoTexto::~CampoTexto() { FechaEntrada(this); }

bool CampoTexto::saiSemEvento()
{
    const SaidaDeCampo saida;
    if (valorEditado())
        emit LostFocus();
    const QWidget* janela = window();
    m_entrado = hasFocus() || (janela && janela->focusWidget() == this);
    if (m_entrado)
        return false;
    aceitaValor();
    FechaEntrada(this);
    return true;
}

void CampoTexto::keyPressEvent(QKeyEvent* e)
{
    const QScopedValueRollback<bool> digitando(m_digitando, true);
    const QScopedValueRollback<bool> decimal(m_teclaDecimalDoTeclado, EhTeclaDecimalDoTeclado(e));
    if (e->matches(QKeySequence::Paste)) {
        // Ctrl+V and Shift+Insert alike: the key filter sees the paste's control code, so a
        // field whose rule takes no key but Backspace takes neither.
        int codigo = 'V' - '@';
        emit KeyPress(codigo);
        if (codigo != 0)
            colaLimitado();
        e->accept();
        return;
    }
    const int original = CodigoCaractere(e);
    if (original == 0) {
        // An Alt key is a shortcut the window may know (a menu's, a caption's); the line edit
        // would type its letter.
        if ((e->modifiers() & Qt::AltModifier) && !(e->modifiers() & Qt::ControlModifier) && !e->text().isEmpty()
            && e->text().at(0).isPrint()) {
            e->ignore();
            return;
        }
        // A text that starts with no printable character (a format or private-use character,
        // a lone surrogate, a C1 control): the line edit would take it, the file cannot.
        if (TeclaDigitaTexto(e)) {
            e->accept();
            return;
        }
        QLineEdit::keyPressEvent(e);
        return;
    }
    int codigo = original;
    if (original >= 32) {
        // The key's whole text is judged, not its first unit: an emoji is two.
        const QString composto = CompoeSemAlongar(e->text());
        const QList<uint> caracteres = composto.toUcs4();
        if (caracteres.size() != 1) {
            digitaTexto(composto);
            e->accept();
            return;
        }
        const char32_t c = caracteres.constFirst();
        if (EhMarcaCombinante(c)) {
            compoeComAnterior(c);
            e->accept();
            return;
        }
        if (!CaractereImprimivelWindows1252(c)) {
            e->accept(); // refused as a key the field's rule refuses
            return;
        }
        codigo = int(c);
    }
    emit KeyPress(codigo);
    if (codigo == 0) {
        e->accept();
        return;
    }
    if (codigo >= 32 && !cabe(1)) {
        e->accept();
        return;
    }
    if (codigo == original) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // The filter asked for another character (or the key's text composes to another).
    if (codigo == TECLA_BACKSPACE)
        backspace();
    else if (codigo >= 32 && CaractereImprimivelWindows1252(char32_t(codigo)))
        insert(QString(QChar(char16_t(codigo))));
    e->accept();
}

QString CampoTexto::filtraPorTecla(const QString& texto)
{
    // Each character through the key filter, as if typed, then cut to the room left.
    QString aceito;
    for (QChar c : TextoEntrado(texto)) {
        int codigo = c.unicode();
        emit KeyPress(codigo);
        if (codigo >= 32 && CaractereImprimivelWindows1252(char32_t(codigo)))
            aceito += QChar(char16_t(codigo));
    }
    aceito.truncate(std::min<qsizetype>(aceito.size(), espacoLivre()));
    return aceito;
}

bool CampoTexto::digitaTexto(const QString& texto)
{
    if (isReadOnly())
        return false;
    const QString aceito = filtraPorTecla(texto);
    if (aceito.isEmpty())
        return false;
    insert(aceito);
    return true;
}

bool CampoTexto::compoeComAnterior(char32_t marca)
{
    if (isReadOnly() || hasSelectedText() || cursorPosition() == 0)
        return false;
    const int posicao = cursorPosition();
    const QString composto = CompoeSemAlongar(text().mid(posicao - 1, 1) + QString::fromUcs4(&marca, 1));
    if (composto.size() != 1 || !CaractereImprimivelWindows1252(composto.at(0).unicode()))
        return false;
    int codigo = composto.at(0).unicode();
    emit KeyPress(codigo);
    if (codigo < 32 || !CaractereImprimivelWindows1252(char32_t(codigo)))
        return false;
    // One change: the letter and its mark become the composed letter.
    setSelection(posicao - 1, 1);
    insert(QString(QChar(char16_t(codigo))));
    return true;
}

void CampoTexto::inputMethodEvent(QInputMethodEvent* e)
{
    const QScopedValueRollback<bool> digitando(m_digitando, true);
    if (e->commitString().isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    QString composto = CompoeSemAlongar(e->commitString());
    // A mark committed on its own, as a dead key's may be, joins the letter before the caret.
    const char32_t primeiro = composto.toUcs4().constFirst();
    if (EhMarcaCombinante(primeiro) && e->replacementLength() == 0) {
        compoeComAnterior(primeiro);
        composto.remove(0, QChar::requiresSurrogates(primeiro) ? 2 : 1);
    }
    // Accented letters made with a dead key arrive as committed text, not as key presses: each
    // character still goes through the key filter and the room the length leaves. Several at
    // once are a paste to a field rule that judges pastes. The room and the judged text are
    // the field's once the commit has replaced what it asks to.
    const QScopedValueRollback<std::optional<Substituicao>> substituicao(
        m_substituicao, Substituicao{e->replacementStart(), e->replacementLength()});
    const QString texto = TextoEntrado(composto);
    QString aceito;
    if (m_juizColagem && texto.size() > 1) {
        aceito = colagemJulgada(texto).value_or(QString());
    } else {
        aceito = filtraPorTecla(texto);
    }
    QInputMethodEvent filtrado(e->preeditString(), e->attributes());
    // A commit of which nothing is taken takes nothing away either: what it was to replace
    // stays. The preedit still follows the input method.
    if (!aceito.isEmpty())
        filtrado.setCommitString(aceito, e->replacementStart(), e->replacementLength());
    QLineEdit::inputMethodEvent(&filtrado);
    e->accept();
}

std::pair<int, int> CampoTexto::trechoSubstituido() const
{
    // As the line edit applies a commit: the selection goes first, then the stretch the commit
    // names from the caret, cut at the text's ends.
    const int tamanho = int(text().size()) - (hasSelectedText() ? int(selectedText().size()) : 0);
    const int cursor = hasSelectedText() ? int(selectionStart()) : cursorPosition();
    if (!m_substituicao)
        return {cursor, 0};
    const int inicio = std::clamp(cursor + m_substituicao->inicio, 0, tamanho);
    return {inicio, std::clamp(m_substituicao->comprimento, 0, tamanho - inicio)};
}

int CampoTexto::espacoLivre() const
{
    if (m_maximo <= 0)
        return std::numeric_limits<int>::max();
    const int ocupado = int(text().size()) - (hasSelectedText() ? int(selectedText().size()) : 0)
                        - trechoSubstituido().second;
    return std::max(0, m_maximo - ocupado);
}

bool CampoTexto::cabe(int caracteres) const { return caracteres <= espacoLivre(); }

QString CampoTexto::textoComInsercao(const QString& inserido) const
{
    QString t = text();
    if (hasSelectedText())
        t.remove(selectionStart(), selectionLength());
    const auto [inicio, comprimento] = trechoSubstituido();
    t.replace(inicio, comprimento, inserido);
    return t;
}

void CampoTexto::colaLimitado()
{
    if (isReadOnly())
        return;
    const QScopedValueRollback<bool> digitando(m_digitando, true);
    insereColado(TextoColado(QGuiApplication::clipboard()->text()));
}

std::optional<QString> CampoTexto::colagemJulgada(const QString& colado) const
{
    // The rule's answer goes in whole: a number cut short would be another number.
    std::optional<QString> julgado = m_juizColagem(colado);
    if (julgado && julgado->size() > espacoLivre())
        return std::nullopt;
    return julgado;
}

void CampoTexto::insereColado(const QString& colado)
{
    QString t = colado;
    if (m_juizColagem) {
        const std::optional<QString> julgado = colagemJulgada(colado);
        if (!julgado)
            return;
        t = *julgado;
    } else {
        // What does not fit is cut, as the boxes took a paste; text set by code is not.
        t.truncate(std::min<qsizetype>(t.size(), espacoLivre()));
    }
    if (!t.isEmpty() || hasSelectedText())
        insert(t);
}

void CampoTexto::mouseReleaseEvent(QMouseEvent* e)
{
    // Where the system has a selection clipboard, a middle click pastes it: a paste all the
    // same, made fit for the file and judged like the others.
    if (e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        if (!isReadOnly()) {
            const QScopedValueRollback<bool> digitando(m_digitando, true);
            deselect();
            insereColado(TextoColado(QGuiApplication::clipboard()->text(QClipboard::Selection)));
        }
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

namespace {

// The standard menu's paste: named "edit-paste" where the toolkit names its actions, else known
// by the shortcut its text shows ("&Paste\tCtrl+V"), which no translation changes. Left
// unknown, it would paste the clipboard raw, past the length and the file's characters.
bool EhAcaoDeColar(const QAction* a)
{
    if (a->objectName() == QLatin1String("edit-paste"))
        return true;
    const QString atalho = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    return !atalho.isEmpty() && a->text().endsWith(QLatin1Char('\t') + atalho);
}

} // namespace

void CampoTexto::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu* menu = createStandardContextMenu();
    for (QAction* a : menu->actions()) {
        if (EhAcaoDeColar(a)) {
            disconnect(a, &QAction::triggered, nullptr, nullptr);
            connect(a, &QAction::triggered, this, &CampoTexto::colaLimitado);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

} // namespace plat
