#pragma once
// Fields of a record file's line as the readers store them. Every result is real text, never
// a null QString: an empty value binds as empty text, not as NULL.
#include <QString>

namespace vut {

// The characters at 1-based positions.
QString campo(const QString& linha, int inicio, int largura);

// YYYYMMDD as DDMMYYYY, unvalidated.
QString dataArquivo(const QString& aaaammdd);

// A field of `largura` zeros means "not given": empty text, otherwise the field as read.
QString semZeros(const QString& texto, int largura);

// Digits with `casas` implied decimals as stored text ("00000001234500", 5 -> "12,34500");
// a value reading as zero, blanks included, gives empty text.
QString decimalArquivo(const QString& texto, int casas);

// The field without its leading zeros ("0102" -> "102"); zero gives empty text.
QString semZerosEsquerda(const QString& texto);

// Whether a field holds nothing but blanks (character 32), or nothing at all.
bool soBrancos(const QString& texto);

} // namespace vut
