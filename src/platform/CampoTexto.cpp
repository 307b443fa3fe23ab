#include "platform/CampoTexto.h"
#include "platform/Foco.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

#include <limits>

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
    if (t.isEmpty() || !t.at(0).isPrint())
        return 0;
    return t.at(0).unicode();
}

CampoTexto::CampoTexto(QWidget* parent) : QLineEdit(parent)
{
    // Dropped text would bypass the length limit; the pages' boxes took none.
    setAcceptDrops(false);
    connect(this, &QLineEdit::textChanged, this, [this] { aoMudarTexto(); });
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

int CampoTexto::larguraPara(const QString& texto) const
{
    // The line edit's own size from its contents: the text, its side margins (2 px each), the
    // caret, then the frame as the style draws it.
    QStyleOptionFrame opcao;
    initStyleOption(&opcao);
    const QMargins margens = textMargins();
    const QMargins conteudo = contentsMargins();
    const QSize interno(fontMetrics().horizontalAdvance(texto) + 2 * 2 + 1 + margens.left() + margens.right()
                            + conteudo.left() + conteudo.right(),
                        fontMetrics().height());
    return style()->sizeFromContents(QStyle::CT_LineEdit, &opcao, interno, this).width();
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
    setMaximumWidth(std::max(minimumWidth(), larguraPara(amostra)));
    updateGeometry();
}

QSize CampoTexto::sizeHint() const
{
    QSize tamanho = QLineEdit::sizeHint();
    if (!m_maisLongo.isEmpty())
        tamanho.setWidth(std::max(tamanho.width(), larguraPara(m_maisLongo)));
    return tamanho;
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

void CampoTexto::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    // Coming back from a message box or another window is no entry into the field.
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        emit GotFocus();
}

void CampoTexto::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
        return;
    if (ReportandoFalha())
        return;
    emit LostFocus();
}

void CampoTexto::keyPressEvent(QKeyEvent* e)
{
    const QScopedValueRollback<bool> digitando(m_digitando, true);
    const int original = CodigoCaractere(e);
    if (original == 0 && e->matches(QKeySequence::Paste)) {
        colaLimitado(); // Shift+Insert: no typed character, but a paste all the same
        e->accept();
        return;
    }
    if (original == 0) {
        // An Alt key is a shortcut the window may know (a menu's, a caption's); the line edit
        // would type its letter.
        if ((e->modifiers() & Qt::AltModifier) && !(e->modifiers() & Qt::ControlModifier) && !e->text().isEmpty()
            && e->text().at(0).isPrint()) {
            e->ignore();
            return;
        }
        QLineEdit::keyPressEvent(e);
        return;
    }
    int codigo = original;
    emit KeyPress(codigo);
    if (codigo == 0) {
        e->accept();
        return;
    }
    if (e->matches(QKeySequence::Paste)) {
        colaLimitado();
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
    // The filter asked for another character.
    if (codigo == TECLA_BACKSPACE)
        backspace();
    else if (codigo >= 32)
        insert(QString(QChar(codigo)));
    e->accept();
}

void CampoTexto::inputMethodEvent(QInputMethodEvent* e)
{
    const QScopedValueRollback<bool> digitando(m_digitando, true);
    if (e->commitString().isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    // Accented letters made with a dead key arrive as committed text, not as key presses:
    // each character still goes through the key filter and the room the length leaves.
    QString aceito;
    for (QChar c : e->commitString()) {
        int codigo = c.unicode();
        if (codigo >= 32)
            emit KeyPress(codigo);
        if (codigo >= 32)
            aceito += QChar(codigo);
    }
    const int livre = espacoLivre();
    if (aceito.size() > livre)
        aceito.truncate(livre);
    QInputMethodEvent filtrado(e->preeditString(), e->attributes());
    filtrado.setCommitString(aceito, e->replacementStart(), e->replacementLength());
    QLineEdit::inputMethodEvent(&filtrado);
    e->accept();
}

int CampoTexto::espacoLivre() const
{
    if (m_maximo <= 0)
        return std::numeric_limits<int>::max();
    const int ocupado = int(text().size()) - (hasSelectedText() ? int(selectedText().size()) : 0);
    return std::max(0, m_maximo - ocupado);
}

bool CampoTexto::cabe(int caracteres) const { return caracteres <= espacoLivre(); }

void CampoTexto::colaLimitado()
{
    if (isReadOnly())
        return;
    const QScopedValueRollback<bool> digitando(m_digitando, true);
    QString t = QGuiApplication::clipboard()->text();
    t.remove(QLatin1Char('\r'));
    const qsizetype fim = t.indexOf(QLatin1Char('\n'));
    if (fim >= 0)
        t.truncate(fim);
    // What does not fit is cut, as the boxes took a paste; text set by code is not.
    t.truncate(std::min<qsizetype>(t.size(), espacoLivre()));
    if (!t.isEmpty() || hasSelectedText())
        insert(t);
}

void CampoTexto::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu* menu = createStandardContextMenu();
    for (QAction* a : menu->actions()) {
        if (a->objectName() == QLatin1String("edit-paste")) {
            disconnect(a, &QAction::triggered, nullptr, nullptr);
            connect(a, &QAction::triggered, this, &CampoTexto::colaLimitado);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

} // namespace plat
