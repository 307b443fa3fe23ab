#include "platform/CampoMascarado.h"
#include "core/Decimal.h"

#include <QFocusEvent>
#include <QMouseEvent>

namespace plat {
namespace {

// The field's mask in the line edit's own notation: "#" an optional digit, everything else
// a literal, blank as prompt.
QString MascaraQt(const QString& mascara)
{
    static const QString especiais = QStringLiteral("AaNnXx90Dd#HhBb><![]{}\\");
    QString r;
    for (QChar c : mascara) {
        if (c == QLatin1Char('#'))
            r += QLatin1Char('0');
        else if (especiais.contains(c))
            r += QLatin1Char('\\') + c;
        else
            r += c;
    }
    return r + QStringLiteral("; ");
}

bool SaidaDeJanela(const QFocusEvent* e)
{
    return e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
}

QString SoDigitos(const QString& t)
{
    QString r;
    for (QChar c : t)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r += c;
    return r;
}

} // namespace

CampoMascarado::CampoMascarado(QWidget* parent) : CampoTexto(parent) {}

void CampoMascarado::defineMascara(const QString& mascara)
{
    m_mascara = mascara;
    m_trocandoExibicao = true;
    setInputMask(mascara.isEmpty() ? QString() : MascaraQt(mascara));
    m_trocandoExibicao = false;
    if (!mascara.isEmpty())
        defineTextoMaisLargo(QString(mascara).replace(QLatin1Char('#'), QLatin1Char('9')));
}

void CampoMascarado::defineFormato(const QString& formato)
{
    m_valor = texto();
    m_formato = formato;
    if (!hasFocus())
        mostraFormatado();
}

bool CampoMascarado::exibeFormato() const { return !m_formato.isEmpty() && m_mascara.isEmpty(); }

QString CampoMascarado::texto() const
{
    if (!m_mascara.isEmpty())
        return SoDigitos(text()).isEmpty() ? QString() : displayText();
    return m_exibindoFormato ? m_valor : text();
}

QString CampoMascarado::digitos() const
{
    return m_mascara.isEmpty() ? texto() : SoDigitos(text());
}

QString CampoMascarado::digitosNosLugares() const
{
    if (m_mascara.isEmpty())
        return texto();
    // The displayed text keeps every position, blanks included; text() drops the blanks.
    const QString exibido = displayText();
    QString r;
    bool algum = false;
    for (qsizetype i = 0; i < m_mascara.size(); ++i) {
        if (m_mascara.at(i) != QLatin1Char('#'))
            continue;
        const QChar c = i < exibido.size() ? exibido.at(i) : QChar(u' ');
        const bool digito = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        algum = algum || digito;
        r += digito ? c : QChar(u' ');
    }
    return algum ? r : QString();
}

void CampoMascarado::defineTexto(const QString& t)
{
    if (!m_mascara.isEmpty()) {
        // The digits go into the digit positions in order; the mask puts the punctuation.
        const QString d = SoDigitos(t);
        setText(d);
        return;
    }
    if (!m_exibindoFormato) {
        setText(t);
        return;
    }
    if (t == m_valor)
        return;
    m_valor = t;
    mostraFormatado();
    registraValorDoPrograma();
    emit Change();
}

bool CampoMascarado::apagaAntesDoCursor()
{
    if (!m_exibindoFormato)
        return CampoTexto::apagaAntesDoCursor();
    if (m_valor.isEmpty())
        return false;
    defineTexto(m_valor.chopped(1));
    return true;
}

void CampoMascarado::aoMudarTexto()
{
    if (m_trocandoExibicao)
        return;
    if (m_exibindoFormato) {
        // Text put in by setText while the field shows its display form: the program's, as the
        // clerk types only with the focus, and so with the value shown.
        m_valor = text();
        mostraFormatado();
        registraValorDoPrograma();
    }
    emit Change();
}

void CampoMascarado::mostraFormatado()
{
    if (!exibeFormato())
        return;
    if (!m_exibindoFormato)
        m_valor = text();
    m_exibindoFormato = true;
    m_trocandoExibicao = true;
    setText(vut::FormataNumero(m_valor, m_formato));
    m_trocandoExibicao = false;
}

void CampoMascarado::mostraValor()
{
    if (!m_exibindoFormato)
        return;
    m_exibindoFormato = false;
    m_trocandoExibicao = true;
    setText(m_valor);
    m_trocandoExibicao = false;
}

void CampoMascarado::focusInEvent(QFocusEvent* e)
{
    mostraValor();
    CampoTexto::focusInEvent(e);
}

int CampoMascarado::primeiraVaga() const
{
    const QString exibido = displayText();
    for (qsizetype i = 0; i < m_mascara.size() && i < exibido.size(); ++i)
        if (m_mascara.at(i) == QLatin1Char('#') && exibido.at(i) == QLatin1Char(' '))
            return int(i);
    return int(exibido.size());
}

void CampoMascarado::mousePressEvent(QMouseEvent* e)
{
    CampoTexto::mousePressEvent(e);
    // A click past what has been typed puts the caret on the first blank position, where the
    // next digit goes; left where it landed (after the last position, say), typing would
    // enter nothing.
    if (!m_mascara.isEmpty() && e->button() == Qt::LeftButton && !hasSelectedText()
        && cursorPosition() > primeiraVaga())
        setCursorPosition(primeiraVaga());
}

void CampoMascarado::focusOutEvent(QFocusEvent* e)
{
    CampoTexto::focusOutEvent(e);
    if (!SaidaDeJanela(e) && !hasFocus())
        mostraFormatado();
}

} // namespace plat
