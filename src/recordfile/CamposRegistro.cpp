/*
 * Turns fixed-width fields of a record line into the text the readers store, passing every result
 * through naoNulo so a null QString becomes empty text. DecimaisRegistro reads its decimal fields
 * through digitos, which also tracks the leftmost invalid one.
 */
#include "recordfile/CamposRegistro.h"

#include "checks/CamposArquivo.h"

namespace vut {

namespace {

QString naoNulo(const QString& texto)
{
    return texto.isNull() ? QStringLiteral("") : texto;
}

} // namespace

QString campo(const QString& linha, int inicio, int largura)
{
    // `inicio` is 1-based while mid counts from 0; a start past the line's end gives empty text.
    return naoNulo(linha.mid(inicio - 1, largura));
}

QString dataArquivo(const QString& aaaammdd)
{
    return naoNulo(aaaammdd.mid(6, 2) + aaaammdd.mid(4, 2) + aaaammdd.left(4));
}

QString semZeros(const QString& texto, int largura)
{
    return texto == QString(largura, QLatin1Char('0')) ? QStringLiteral("") : naoNulo(texto);
}

QString decimalDeDigitos(const QString& digitos, int casas)
{
    return naoNulo(InsereVirgulaDecimal(RetiraZerosEsquerda(digitos), casas));
}

QString decimalOuZero(const QString& digitos, int casas)
{
    // Only digits that are not empty but are all zeros skip decimalDeDigitos and become a zero
    // with `casas` decimals.
    if (digitos.isEmpty() || !RetiraZerosEsquerda(digitos).isEmpty())
        return decimalDeDigitos(digitos, casas);
    return InsereVirgulaDecimal(QString(casas, QLatin1Char('0')), casas);
}

std::optional<QString> DecimaisRegistro::digitos(int inicio, int largura)
{
    std::optional<QString> d = DigitosCampoNumerico(QStringView(m_linha).mid(inicio - 1, largura));
    // Keeps the smallest starting column among the invalid fields, whatever order they are read
    // in; 0 means none yet.
    if (!d && (m_coluna == 0 || inicio < m_coluna))
        m_coluna = inicio;
    return d;
}

QString DecimaisRegistro::operator()(int inicio, int largura, int casas)
{
    const std::optional<QString> d = digitos(inicio, largura);
    return d ? decimalDeDigitos(*d, casas) : QStringLiteral("");
}

QString DecimaisRegistro::zeroGuardado(int inicio, int largura, int casas)
{
    const std::optional<QString> d = digitos(inicio, largura);
    return d ? decimalOuZero(*d, casas) : QStringLiteral("");
}

QString semZerosEsquerda(const QString& texto)
{
    return naoNulo(RetiraZerosEsquerda(texto));
}

bool soBrancos(const QString& texto)
{
    for (const QChar c : texto)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

} // namespace vut
