#pragma once
// When two codes are one product (or insumo). The pages look a code up in the database with
// NOCASE, which folds only A to Z: "ab" finds "AB", while "ç1" and "Ç1" stay two products. A
// record file pads a code with blanks to its field, and an older database may hold it padded.
// Blanks inside a code belong to it.
#include <QString>
#include <QStringView>

namespace vut {

// The code without the blanks around it, a to z as A to Z and every other character as it is:
// what every spelling of one product has in common. Empty for a code of blanks only.
QString ChaveProduto(QStringView codigo);
// Whether the two codes have the same key.
bool MesmoProduto(QStringView a, QStringView b);

} // namespace vut
