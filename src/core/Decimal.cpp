/*
 * Keeps a decimal number as a sign and two digit strings, so every step works on text and never on
 * binary floating point. le and leFormatado parse the input into that form. arredonda rounds by
 * carrying through the digits. dec, formata and formataComo each format from a rounded copy.
 * compara orders by sign, then by integer length, then by digits, then by the fraction padded with
 * zeros. FormataDec and FormataNumero give back the input text unchanged when it does not parse.
 */
#include "core/Decimal.h"

#include <QStringList>

namespace vut {
namespace {

// Empty text passes, which is how "", "," and ",5" read: their empty integer part later becomes
// "0".
bool soDigitos(const QString& s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QString semZerosEsquerda(const QString& s)
{
    int i = 0;
    // The scan stops before the last character, so "000" keeps one "0"; empty text gives "0".
    while (i < s.size() - 1 && s.at(i) == QLatin1Char('0'))
        ++i;
    return s.isEmpty() ? QStringLiteral("0") : s.mid(i);
}

// Adds one unit to a digit string; "999" becomes "1000".
QString incrementa(QString digitos)
{
    int i = digitos.size() - 1;
    while (i >= 0) {
        if (digitos.at(i) == QLatin1Char('9')) {
            digitos[i] = QLatin1Char('0');
            --i;
        } else {
            digitos[i] = QChar(digitos.at(i).unicode() + 1);
            return digitos;
        }
    }
    // Every digit carried over: digits that were all nines, now zeros, take a leading 1.
    return QLatin1Char('1') + digitos;
}

} // namespace

std::optional<Decimal> Decimal::le(const QString& texto)
{
    QString t = texto.trimmed();
    Decimal d;
    if (t.startsWith(QLatin1Char('-'))) {
        d.m_negativo = true;
        t.remove(0, 1);
    }
    const qsizetype virgula = t.indexOf(QLatin1Char(','));
    QString inteiro = virgula < 0 ? t : t.left(virgula);
    QString fracao = virgula < 0 ? QString() : t.mid(virgula + 1);
    if (!soDigitos(inteiro) || !soDigitos(fracao))
        return std::nullopt;
    // A bare sign ("-" or "-,") has no digit at all and is refused, unlike an empty text.
    if (d.m_negativo && inteiro.isEmpty() && fracao.isEmpty())
        return std::nullopt;
    d.m_inteiro = semZerosEsquerda(inteiro);
    d.m_fracao = fracao;
    return d;
}

std::optional<Decimal> Decimal::leFormatado(const QString& texto)
{
    QString t = texto.trimmed();
    const qsizetype virgula = t.indexOf(QLatin1Char(','));
    QString inteiro = virgula < 0 ? t : t.left(virgula);
    // Grouping dots must stand every three digits from the right.
    if (inteiro.contains(QLatin1Char('.'))) {
        QString semSinal = inteiro.startsWith(QLatin1Char('-')) ? inteiro.mid(1) : inteiro;
        const QStringList grupos = semSinal.split(QLatin1Char('.'));
        // The first group holds one to three digits and each later group exactly three: "1.234"
        // passes, while "1.23" and ".234" fail.
        for (int i = 0; i < grupos.size(); ++i)
            if ((i > 0 && grupos.at(i).size() != 3) || grupos.at(i).isEmpty() || grupos.at(i).size() > 3)
                return std::nullopt;
        inteiro.remove(QLatin1Char('.'));
    }
    // The dots are gone and any sign is kept; the comma and fraction go on to le unchanged.
    return le(virgula < 0 ? inteiro : inteiro + t.mid(virgula));
}

bool Decimal::ehZero() const
{
    for (QChar c : m_inteiro + m_fracao)
        if (c != QLatin1Char('0'))
            return false;
    return true;
}

Decimal Decimal::arredonda(int casas) const
{
    Decimal r = *this;
    if (m_fracao.size() <= casas) {
        r.m_fracao = m_fracao.leftJustified(casas, QLatin1Char('0'));
        return r;
    }
    // Only the first dropped digit decides, and the sign is kept apart, so halves round away from
    // zero.
    const bool sobe = m_fracao.at(casas) >= QLatin1Char('5');
    QString digitos = m_inteiro + m_fracao.left(casas);
    if (sobe)
        digitos = incrementa(digitos);
    // Trace 9,995 to 2 places: the digits "999" carry to "1000", which splits at 4-2 into "10" and
    // "00".
    const qsizetype tamInteiro = digitos.size() - casas;
    r.m_inteiro = semZerosEsquerda(digitos.left(tamInteiro));
    r.m_fracao = digitos.mid(tamInteiro);
    return r;
}

QString Decimal::dec(int casas) const
{
    return formata(casas, false);
}

QString Decimal::formata(int casas, bool agrupaMilhar) const
{
    const Decimal r = arredonda(casas);
    QString inteiro = r.m_inteiro;
    if (agrupaMilhar)
        for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3)
            inteiro.insert(i, QLatin1Char('.'));
    // negativo() is asked of the rounded value, so -0,001 at 2 places shows "0,00" with no sign.
    QString s = r.negativo() ? QStringLiteral("-") + inteiro : inteiro;
    if (casas > 0)
        s += QLatin1Char(',') + r.m_fracao;
    return s;
}

QString Decimal::formataComo(const QString& formato) const
{
    const qsizetype ponto = formato.indexOf(QLatin1Char('.'));
    const QString parteInt = ponto < 0 ? formato : formato.left(ponto);
    const QString parteDec = ponto < 0 ? QString() : formato.mid(ponto + 1);
    const bool agrupa = parteInt.contains(QLatin1Char(','));
    const int minimoInteiro = int(parteInt.count(QLatin1Char('0')));
    const int fixas = int(parteDec.count(QLatin1Char('0')));
    const int casas = fixas + int(parteDec.count(QLatin1Char('#')));

    const Decimal r = arredonda(casas);
    QString inteiro = r.m_inteiro;
    // With no "0" before the format's point, a zero integer part shows nothing: ",5" under "#.00"
    // gives ",50".
    if (inteiro == QLatin1String("0") && minimoInteiro == 0)
        inteiro.clear();
    if (inteiro.size() < minimoInteiro)
        inteiro = inteiro.rightJustified(minimoInteiro, QLatin1Char('0'));
    if (agrupa)
        for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3)
            inteiro.insert(i, QLatin1Char('.'));
    QString fracao = r.m_fracao;
    // Only the places written as "#" lose trailing zeros; places written as "0" keep them.
    while (fracao.size() > fixas && fracao.endsWith(QLatin1Char('0')))
        fracao.chop(1);
    QString s = r.negativo() ? QStringLiteral("-") + inteiro : inteiro;
    if (ponto >= 0 && (!fracao.isEmpty() || fixas > 0 || casas > 0))
        s += QLatin1Char(',') + fracao;
    return s;
}

int Decimal::compara(const Decimal& o) const
{
    const bool negA = negativo(), negB = o.negativo();
    if (negA != negB)
        return negA ? -1 : 1;
    int r = 0;
    // With no leading zeros, a longer integer part is the larger number, and equal lengths compare
    // digit by digit as text.
    if (m_inteiro.size() != o.m_inteiro.size())
        r = m_inteiro.size() < o.m_inteiro.size() ? -1 : 1;
    else if (m_inteiro != o.m_inteiro)
        r = m_inteiro < o.m_inteiro ? -1 : 1;
    else {
        const qsizetype n = qMax(m_fracao.size(), o.m_fracao.size());
        const QString a = m_fracao.leftJustified(n, QLatin1Char('0'));
        const QString b = o.m_fracao.leftJustified(n, QLatin1Char('0'));
        r = a == b ? 0 : (a < b ? -1 : 1);
    }
    // When both are negative, the order of magnitudes turns around.
    return negA ? -r : r;
}

QString FormataDec(const QString& texto, int casas)
{
    const auto d = Decimal::le(texto);
    return d ? d->dec(casas) : texto;
}

QString FormataNumero(const QString& texto, const QString& formato)
{
    if (texto.trimmed().isEmpty())
        return texto;
    const auto d = Decimal::leFormatado(texto);
    return d ? d->formataComo(formato) : texto;
}

} // namespace vut
