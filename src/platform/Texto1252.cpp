#include "platform/Texto1252.h"

#include <QStringDecoder>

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

// What would break a record's line or put a control byte into a field.
bool quebraOuControle(char16_t c)
{
    return c < 0x20 || c == 0x7F || c == 0x85 || c == 0x2028 || c == 0x2029;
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

} // namespace

bool CaractereImprimivelWindows1252(char32_t c)
{
    if (c < 0x20 || (c >= 0x7F && c < 0xA0))
        return false;
    return c == U'?' || byteDe(c) != '?';
}

QString DecodificaWindows1252(const QByteArray& bytes)
{
    QStringDecoder decodificador("windows-1252");
    Q_ASSERT(decodificador.isValid());
    return decodificador.decode(bytes);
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
            codifica<true>(bytes, texto.toString().normalized(QString::NormalizationForm_C));
            return;
        }
        bytes.append(quebraOuControle(c) ? ' ' : byteDe(c));
    }
}

} // namespace plat
