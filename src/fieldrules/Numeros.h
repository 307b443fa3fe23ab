#pragma once
// The two numeric tests of the entry rules, kept in one place so that every field asks the
// same question, and the undo of a bad character.
#include <QString>

namespace plat { class CampoTexto; }

namespace vut {

// Whole-number test: one or more digits and nothing else ("" and "1,5" fail).
// For the undo of a bad character and every field stored as a whole number.
bool EhNumeroInteiro(const QString& texto);

// Decimal test: digits with at most one comma, at least one character: "12", "12,", ",5" and a
// lone "," pass; "", "1.5", "-1", "1,2,3" fail. For CampoDecimal and every check that reads
// a decimal field as a number; a lone comma then reads as zero.
bool EhNumeroDecimal(const QString& texto);

// Undo of a bad character in a whole-number field: while the field's text is not empty and
// not a whole number, remove the character before the caret of that field. A pasted "1a" or
// "1a2" becomes "1"; an empty field stays empty. Call from the field's Change handler.
void DesfazAteInteiro(plat::CampoTexto* campo);

} // namespace vut
