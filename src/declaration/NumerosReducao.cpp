/*
 * Formats stored DCR-E and DCR numbers for grids and messages, and checks their digits before an
 * item is written. Display goes through RetiraZerosEsquerda and EncheComSeparadores. The two
 * Recusa functions share local helpers that read the year part as a number and judge the sequence
 * part.
 */
#include "declaration/NumerosReducao.h"

#include "checks/CamposArquivo.h"

#include <algorithm>

namespace vut {

QString NumeroDCREExibido(const QVariant& armazenado)
{
    const QString n = RetiraZerosEsquerda(armazenado);
    // Example: a ten-character "2005123456" shows as "2005/12345-6".
    if (n.size() == 9)
        return n.left(4) + QLatin1Char('/') + n.mid(4);
    if (n.size() == 10)
        return n.left(4) + QLatin1Char('/') + n.mid(4, 5) + QLatin1Char('-') + n.mid(9);
    return QString();
}

QString NumeroDCRExibido(const QString& armazenado)
{
    // Empty or non-digit text comes back unchanged.
    if (armazenado.isEmpty())
        return armazenado;
    for (const QChar c : armazenado)
        if (c < u'0' || c > u'9')
            return armazenado;
    QStringView n(armazenado);
    // At least one character is kept, so "0000" becomes "0" rather than empty before the zero
    // fill.
    while (n.size() > 1 && n.front() == u'0')
        n = n.sliced(1);
    return EncheComSeparadores(n, 9, QLatin1Char('0'), {{4, QLatin1Char('/')}});
}

QString NumeroDCRMensagem(const QString& armazenado)
{
    // Unlike NumeroDCRExibido, no zeros are stripped here and blanks fill the short side.
    return EncheComSeparadores(armazenado, 9, QLatin1Char(' '), {{4, QLatin1Char('/')}});
}

QString ProdutoRelacionadoDCRE(const QString& inicio, const QVariant& numero)
{
    return inicio + QStringLiteral("já foi relacionado no DCR-E ") + NumeroDCREExibido(numero) + QLatin1Char('.');
}

QString ProdutoRelacionadoDCR(const QString& inicio, const QString& numero)
{
    return inicio + QStringLiteral("já foi relacionado no DCR ") + NumeroDCRMensagem(numero) + QLatin1Char('.');
}

namespace {

// A part of a number taken as a number, as the year tests read it: no number is zero.
int ComoNumero(const QString& parte)
{
    bool ok = false;
    const int n = parte.toInt(&ok);
    // Unparsable text gives 0, which falls below both year rules' lower bounds.
    return ok ? n : 0;
}

bool SoZeros(const QString& parte)
{
    for (const QChar c : parte)
        if (c != u'0')
            return false;
    return true;
}

// A sequence that is no number cannot be compared with zero: read as a number, it fails.
bool SequenciaRecusada(const QString& sequencia, bool numerica)
{
    // With numerica off, a sequence holding other characters passes unless every character is '0'.
    if (numerica && !std::all_of(sequencia.cbegin(), sequencia.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return true;
    return SoZeros(sequencia);
}

} // namespace

QString RecusaNumeroDCRE(const QString& digitos, const QString& mensagemAno, const QString& mensagemInvalido,
                         bool sequenciaNumerica)
{
    if (digitos.size() != 9 && digitos.size() != 10)
        return mensagemInvalido;
    // For example, a year "2000" fails here. The sequence is the last five of nine characters or
    // the last six of ten, so a ten-digit number's final digit is part of it.
    if (ComoNumero(digitos.left(4)) < 2001)
        return mensagemAno;
    if (SequenciaRecusada(digitos.right(digitos.size() == 10 ? 6 : 5), sequenciaNumerica))
        return mensagemInvalido;
    return QString();
}

QString RecusaNumeroDCR(const QString& digitos, const QString& mensagemAno, const QString& mensagemInvalido,
                        bool sequenciaNumerica)
{
    if (digitos.size() != 9)
        return mensagemInvalido;
    const int ano = ComoNumero(digitos.right(4));
    // For DCR the year is the last four characters: "123451995" gives year 1995 and sequence
    // "12345".
    if (ano > 2001 || ano < 1990)
        return mensagemAno;
    if (SequenciaRecusada(digitos.left(5), sequenciaNumerica))
        return mensagemInvalido;
    return QString();
}

} // namespace vut
