#pragma once
// The system's fixed-width files are 8-bit Windows-1252 text with CR LF line ends.
#include <QByteArray>
#include <QString>

namespace plat {

QString DecodificaWindows1252(const QByteArray& bytes);
// One byte per character: a character the code page lacks (also one beyond the 16-bit range,
// or a lone surrogate) becomes one '?'. The five bytes the code page leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) stand for U+0081, U+008D, U+008F, U+0090 and U+009D, so a text read
// from a file holding them is written back with the same bytes.
QByteArray CodificaWindows1252(const QString& texto);
// The same bytes, appended to `destino`.
void AcrescentaWindows1252(QByteArray& destino, QStringView texto);
// A field of a record file, appended to its line: the same bytes, but a stored text never breaks
// its record nor grows, and holds no control byte. Each C0 control character, DEL, U+0085, U+2028,
// U+2029 and the five undefined bytes' characters is one blank (no byte below 0x20, no 0x7F, 0x81,
// 0x8D, 0x8F, 0x90 nor 0x9D, no line end), and the text is composed first (CompoeSemAlongar), so
// a letter stored with a combining accent is the code page's letter, not a '?' beside it.
void AcrescentaCampoWindows1252(QByteArray& destino, QStringView texto);
// The text composed as NFC composes it, a letter and the marks after it joined into one
// character where NFC joins them, but never into more characters than it has: a character NFC
// would turn into several (U+0958, U+0344, U+FB2C) stays as it is and joins nothing, and a
// letter whose marks NFC would leave as more characters than they are keeps its own. A text
// that fits a field still fits it composed.
QString CompoeSemAlongar(QStringView texto);
// The text in capitals as far as the code page carries them: a character becomes its capital
// only where that capital is one character the code page carries ("ÿ" "Ÿ", "œ" "Œ", "ç" "Ç");
// one without such a capital ("ß", "µ", "ƒ") stays as it is. The length never changes.
QString MaiusculasWindows1252(QStringView texto);
// Whether a typed or pasted character may be taken: a printable character the code page
// carries as its own byte. Controls (C0, DEL, C1, the five undefined bytes' characters among
// them) and everything the code page lacks are not.
bool CaractereImprimivelWindows1252(char32_t c);

} // namespace plat
