#pragma once
// Fixed-width record-file fields and back: padding, removing characters, leading zeros and the
// decimal comma. Pure text work, so amounts keep every digit (no floating point on the way).
// A value may be text, a whole number or null; null, never-assigned and empty text are "blank".
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <optional>

namespace vut {

// Zeros on the left up to `largura`; a blank value counts as "0". Never shortens.
QString CompletaZerosEsquerda(const QVariant& valor, int largura);
// Blanks on the right (left) up to `largura`; a blank value counts as empty. Never shortens.
QString CompletaBrancosDireita(const QVariant& valor, int largura);
QString CompletaBrancosEsquerda(const QVariant& valor, int largura);

// A separator of a shown code and its place: before the code's last `antesDosUltimos` characters.
struct Separador {
    qsizetype antesDosUltimos;
    QChar caractere;
};
// The text filled on the left with `enchimento` up to `lugares` characters (a longer one keeps
// them all), each separator put in its place: the shown forms of codes and numbers ("123456", 8,
// ' ', {{4, '.'}, {2, '.'}} -> "  12.34.56"). A separator further back than the text reaches is
// left out. Built in one string: the grids show a code on every row.
QString EncheComSeparadores(QStringView texto, qsizetype lugares, QChar enchimento,
                            std::initializer_list<Separador> separadores);

// The value without any occurrence of `caractere` (a one-character text; any other length
// changes nothing). A blank value gives "0".
QString RetiraCaractere(const QVariant& valor, const QString& caractere);
// Every occurrence of `caractere` replaced by the acute accent, so a text can go into a
// statement without its apostrophes. A blank value gives "0".
QString TrocaCaractereAcento(const QVariant& valor, const QString& caractere);

// The value from its first character that is not "0"; a blank value, or one whose numeric
// value is zero, gives empty text (an all-zero field reads back as no value).
QString RetiraZerosEsquerda(const QVariant& valor);
// Digits with `casas` implied decimals as decimal text with a comma ("12345", 2 -> "123,45";
// "5", 2 -> "0,05"). Blank gives empty text; a value already holding a comma comes back as is.
QString InsereVirgulaDecimal(const QVariant& valor, int casas);

// A numeric field of a record file as its digits: blanks on its left read as zeros ("  12" gives
// "0012"), a field of blanks only gives empty text. Nothing when the field holds anything else (a
// comma, a point, a sign, a letter, a blank between or after the digits): the field is no number,
// and reading it as one would store another value than the file's.
std::optional<QString> DigitosCampoNumerico(QStringView campo);

// A decimal stored as text, read as a record file carries numbers: digits with at most one decimal
// comma, nothing else (no sign, blank, point or letter). Empty text, and a lone comma, are zero.
// The views point into the text read.
struct NumeroArmazenado {
    QStringView inteiros; // without leading zeros
    QStringView decimais; // without trailing zeros
};
std::optional<NumeroArmazenado> LeNumeroArmazenado(QStringView texto);

// The text without the blanks (character 32) at its two ends; other white space stays, as the
// record files trim fields.
QString AparaBrancos(const QString& texto);

// Whether a text reads as the number zero the way the record files and the checks read
// numbers: blanks skipped, an optional sign, then digits up to the first other character
// (so "000", "abc" and "0,5" are zero, "0.5" is not).
bool ValorNumericoZero(const QString& texto);

} // namespace vut
