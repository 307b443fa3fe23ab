#include "platform/Texto1252.h"

#include <QStringDecoder>

#include <algorithm>

namespace plat {
namespace {

// Unicode of the bytes 0x80 to 0x9F; the undefined five keep their own value.
constexpr char32_t FAIXA_80_9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char byteDe(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (int i = 0; i < 32; ++i) {
        if (FAIXA_80_9F[i] == c)
            return char(0x80 + i);
    }
    return '?';
}

// What would break a record's line or put a control byte into a field: the C0 controls and DEL,
// the Unicode line breaks, and the five C1 controls that stand for the bytes the code page leaves
// undefined (written as those bytes, they were the one control a field kept).
bool quebraOuControle(char16_t c)
{
    return c < 0x20 || c == 0x7F || c == 0x81 || c == 0x85 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D
           || c == 0x2028 || c == 0x2029;
}

// Below U+0300 no character composes with another nor changes under NFC.
constexpr char16_t INICIO_COMBINANTES = 0x0300;

template <bool Campo>
void codifica(QByteArray& bytes, QStringView texto)
{
    bytes.reserve(bytes.size() + texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate()) {
            ++i; // beyond the 16-bit range: one character, one '?'
            bytes.append('?');
        } else if (c.isSurrogate()) {
            bytes.append('?');
        } else if (Campo && quebraOuControle(c.unicode())) {
            bytes.append(' ');
        } else {
            bytes.append(byteDe(c.unicode()));
        }
    }
}

// Characters, not 16-bit units: a pair of surrogates is one, as it is one byte in the file.
qsizetype caracteres(QStringView texto)
{
    qsizetype n = texto.size();
    for (qsizetype i = 0; i + 1 < texto.size(); ++i) {
        if (texto.at(i).isHighSurrogate() && texto.at(i + 1).isLowSurrogate()) {
            --n;
            ++i;
        }
    }
    return n;
}

QString nfc(QStringView texto) { return texto.toString().normalized(QString::NormalizationForm_C); }

// Whether NFC turns the character, alone, into several (U+0958 into two, U+FB2C into three).
bool expandeSobNFC(char32_t c)
{
    if (c < INICIO_COMBINANTES)
        return false;
    return caracteres(nfc(QString::fromUcs4(&c, 1))) > 1;
}

// Whether the character continues the letter before it: a mark, or one NFC orders among marks.
bool continuaLetra(char32_t c)
{
    const QChar::Category categoria = QChar::category(c);
    return categoria == QChar::Mark_NonSpacing || categoria == QChar::Mark_SpacingCombining
           || categoria == QChar::Mark_Enclosing || QChar::combiningClass(c) != 0;
}

// One letter with the marks after it (or marks with no letter), holding no character NFC
// expands, composed. Composing can still lengthen it: NFC reorders a letter's marks, and a
// letter that held one of them composed may come out as its base and every mark apart ("ǖ"
// with a dot below); such a letter is kept as it is.
void compoeLetra(QString& destino, QStringView letra)
{
    if (letra.isEmpty())
        return;
    const bool simples = std::all_of(letra.begin(), letra.end(), [](QChar c) { return c.unicode() < INICIO_COMBINANTES; });
    if (simples) {
        destino += letra;
        return;
    }
    const QString composta = nfc(letra);
    destino += caracteres(composta) <= caracteres(letra) ? QStringView(composta) : letra;
}

} // namespace

QString CompoeSemAlongar(QStringView texto)
{
    const bool simples = std::all_of(texto.begin(), texto.end(), [](QChar c) { return c.unicode() < INICIO_COMBINANTES; });
    if (simples)
        return texto.toString();
    // Letter by letter, each with the marks after it: what NFC makes of one letter is weighed on
    // its own, so no letter grows for another's sake.
    QString r;
    r.reserve(texto.size());
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < texto.size();) {
        const QChar u = texto.at(i);
        const bool par = u.isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate();
        const qsizetype n = par ? 2 : 1;
        const char32_t c = par ? QChar::surrogateToUcs4(u, texto.at(i + 1)) : u.unicode();
        // A lone surrogate is no character NFC knows: kept, joining nothing, as the one NFC
        // would expand.
        if ((!par && u.isSurrogate()) || expandeSobNFC(c)) {
            compoeLetra(r, texto.sliced(inicio, i - inicio));
            r += texto.sliced(i, n);
            inicio = i + n;
        } else if (!continuaLetra(c)) {
            compoeLetra(r, texto.sliced(inicio, i - inicio));
            inicio = i;
        }
        i += n;
    }
    compoeLetra(r, texto.sliced(inicio));
    return r;
}

QString MaiusculasWindows1252(QStringView texto)
{
    QString r = texto.toString();
    for (QChar& c : r) {
        // A code page character is one 16-bit unit: a surrogate is part of none.
        if (c.isSurrogate())
            continue;
        const char32_t maiuscula = QChar::toUpper(char32_t(c.unicode()));
        if (maiuscula != c.unicode() && maiuscula <= 0xFFFF && CaractereImprimivelWindows1252(maiuscula))
            c = QChar(char16_t(maiuscula));
    }
    return r;
}

bool CaractereImprimivelWindows1252(char32_t c)
{
    if (c < 0x20 || (c >= 0x7F && c < 0xA0))
        return false;
    return c == U'?' || byteDe(c) != '?';
}

QString DecodificaWindows1252(const QByteArray& bytes)
{
    // Each byte's character as the platform's converter gives it, asked once: opening the
    // converter cost more than decoding a line, and the readers decode a file line by line.
    // Empty should a byte not come out as one character; every text then goes to the converter.
    static const QString tabela = [] {
        QString t;
        for (int b = 0; b < 256; ++b) {
            QStringDecoder decodificador("windows-1252");
            const QString c = decodificador.decode(QByteArray(1, char(b)));
            if (!decodificador.isValid() || decodificador.hasError() || c.size() != 1)
                return QString();
            t += c;
        }
        return t;
    }();
    if (tabela.isEmpty() || bytes.isEmpty()) { // an empty text null or not, as the converter gives it
        QStringDecoder decodificador("windows-1252");
        Q_ASSERT(decodificador.isValid());
        return decodificador.decode(bytes);
    }
    QString texto(bytes.size(), Qt::Uninitialized);
    QChar* destino = texto.data();
    for (const char b : bytes)
        *destino++ = tabela.at(uchar(b));
    return texto;
}

QByteArray CodificaWindows1252(const QString& texto)
{
    QByteArray bytes;
    AcrescentaWindows1252(bytes, texto);
    return bytes;
}

void AcrescentaWindows1252(QByteArray& bytes, QStringView texto)
{
    // Not the converter of the platform: it gives its own substitution byte (0x1A) instead of
    // '?' and refuses the five undefined bytes' characters.
    codifica<false>(bytes, texto);
}

void AcrescentaCampoWindows1252(QByteArray& bytes, QStringView texto)
{
    // Nearly every stored text lies below U+0300 and is composed already: one pass encodes it.
    // A text holding more is composed and encoded anew, the bytes of the first pass dropped.
    const qsizetype inicio = bytes.size();
    bytes.reserve(inicio + texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto.at(i).unicode();
        if (c >= INICIO_COMBINANTES) {
            bytes.truncate(inicio);
            codifica<true>(bytes, CompoeSemAlongar(texto));
            return;
        }
        bytes.append(quebraOuControle(c) ? ' ' : byteDe(c));
    }
}

} // namespace plat
