/*
 * Fixed-width record-file fields are built and read back as text, character by character. Each
 * value passes through the same blank test first: an invalid, null or empty-text variant counts as
 * blank. The padding helpers and the character removal and replacement helpers turn blank into "0"
 * or into empty text, depending on the field. The readers return views into, or digit copies of,
 * the field text.
 */
#include "checks/CamposArquivo.h"

namespace vut {

namespace {

bool ehBranco(const QVariant& valor)
{
    return !valor.isValid() || valor.isNull() || valor.toString().isEmpty();
}

QString texto(const QVariant& valor)
{
    return ehBranco(valor) ? QString() : valor.toString();
}

// Only these four count as white space in a number; other Unicode spaces end it as a non-digit.
bool ehEspacoNumerico(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool ehDigito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

bool ValorNumericoZero(const QString& t)
{
    qsizetype i = 0;
    const auto pulaEspacos = [&] {
        while (i < t.size() && ehEspacoNumerico(t.at(i)))
            ++i;
    };
    pulaEspacos();
    if (i < t.size() && (t.at(i) == u'+' || t.at(i) == u'-'))
        ++i;
    bool ponto = false;
    // Blanks are skipped even between digits, and the first point is passed over once. Example: "0
    // 0" and "0.0" are zero, "0.0.5" stops at the second point and is zero, and "0.5" reaches '5'
    // and is not.
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (ehEspacoNumerico(c))
            continue;
        if (c == u'.' && !ponto) {
            ponto = true;
            continue;
        }
        if (!ehDigito(c))
            break;
        if (c != u'0')
            return false;
    }
    return true;
}

QString CompletaZerosEsquerda(const QVariant& valor, int largura)
{
    const QString v = ehBranco(valor) ? QStringLiteral("0") : valor.toString();
    // A value already at or past the width is returned as is, so a too-long field is never cut
    // here.
    if (v.size() >= largura)
        return v;
    return QString(largura - v.size(), u'0') + v;
}

QString CompletaBrancosDireita(const QVariant& valor, int largura)
{
    const QString v = texto(valor);
    if (v.size() >= largura)
        return v;
    return v + QString(largura - v.size(), u' ');
}

QString CompletaBrancosEsquerda(const QVariant& valor, int largura)
{
    const QString v = texto(valor);
    if (v.size() >= largura)
        return v;
    return QString(largura - v.size(), u' ') + v;
}

QString RetiraCaractere(const QVariant& valor, const QString& caractere)
{
    QString v = ehBranco(valor) ? QStringLiteral("0") : valor.toString();
    if (caractere.size() == 1)
        v.remove(caractere.at(0));
    return v;
}

QString TrocaCaractereAcento(const QVariant& valor, const QString& caractere)
{
    QString v = ehBranco(valor) ? QStringLiteral("0") : valor.toString();
    if (caractere.size() == 1)
        v.replace(caractere.at(0), QChar(0x00B4));
    return v;
}

QString EncheComSeparadores(QStringView texto, qsizetype lugares, QChar enchimento,
                            std::initializer_list<Separador> separadores)
{
    const qsizetype enchidos = texto.size() < lugares ? lugares - texto.size() : 0;
    const qsizetype total = enchidos + texto.size();
    // One slot is reserved for every separator, even those that never match; the truncate below
    // drops the unused, uninitialized slots.
    QString r(total + qsizetype(separadores.size()), Qt::Uninitialized);
    QChar* saida = r.data();
    for (qsizetype p = 0; p < total; ++p) {
        for (const Separador& s : separadores)
            if (p == total - s.antesDosUltimos)
                *saida++ = s.caractere;
        *saida++ = p < enchidos ? enchimento : texto[p - enchidos];
    }
    r.truncate(saida - r.constData());
    return r;
}

QString RetiraZerosEsquerda(const QVariant& valor)
{
    const QString v = texto(valor);
    if (v.isEmpty() || ValorNumericoZero(v))
        return QString();
    qsizetype i = 0;
    // Reached only when the value is not numerically zero, so at least one character survives;
    // "00012" gives "12", while "-05" keeps its zero behind the sign.
    while (i < v.size() && v.at(i) == u'0')
        ++i;
    return v.mid(i);
}

QString InsereVirgulaDecimal(const QVariant& valor, int casas)
{
    QString v = texto(valor);
    if (v.isEmpty() || v.contains(u','))
        return v;
    // With `casas` 0 the comma goes last: "123" gives "123,". With "12" and 2, `inteiros` is 0 and
    // the result is "0,12" without any padding.
    const qsizetype inteiros = v.size() - casas;
    if (inteiros > 0)
        return v.left(inteiros) + u',' + v.mid(inteiros);
    if (inteiros < 0)
        v.prepend(QString(-inteiros, u'0'));
    return QStringLiteral("0,") + v;
}

std::optional<QString> DigitosCampoNumerico(QStringView campo)
{
    qsizetype brancos = 0;
    while (brancos < campo.size() && campo.at(brancos) == u' ')
        ++brancos;
    for (qsizetype i = brancos; i < campo.size(); ++i)
        if (!ehDigito(campo.at(i)))
            return std::nullopt;
    if (brancos == campo.size())
        return QStringLiteral("");
    // Built as all zeros and then overwritten from the first non-blank character, so the leading
    // blanks become zeros in place.
    QString digitos(campo.size(), u'0');
    for (qsizetype i = brancos; i < campo.size(); ++i)
        digitos[i] = campo.at(i);
    return digitos;
}

std::optional<NumeroArmazenado> LeNumeroArmazenado(QStringView texto)
{
    qsizetype virgula = -1;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        // Only the first comma is taken; a second one fails the digit test and rejects the whole
        // text.
        if (c == u',' && virgula < 0)
            virgula = i;
        else if (!ehDigito(c))
            return std::nullopt;
    }
    QStringView inteiros = virgula < 0 ? texto : texto.left(virgula);
    QStringView decimais = virgula < 0 ? QStringView() : texto.mid(virgula + 1);
    // Example: "0012,500" gives `inteiros` "12" and `decimais` "5".
    while (!inteiros.isEmpty() && inteiros.front() == u'0')
        inteiros = inteiros.mid(1);
    while (!decimais.isEmpty() && decimais.back() == u'0')
        decimais.chop(1);
    return NumeroArmazenado{inteiros, decimais};
}

QString AparaBrancos(const QString& texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto.at(inicio) == QLatin1Char(' '))
        ++inicio;
    while (fim > inicio && texto.at(fim - 1) == QLatin1Char(' '))
        --fim;
    // Never null, so an empty result binds as empty text.
    const QString r = texto.mid(inicio, fim - inicio);
    return r.isNull() ? QStringLiteral("") : r;
}

} // namespace vut
