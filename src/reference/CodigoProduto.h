#pragma once
// When two codes are one product (or insumo). The pages look a code up in the database with
// NOCASE, which folds only A to Z: "ab" finds "AB", while "ç1" and "Ç1" stay two products. A
// record file pads a code with blanks to its field, and an older database may hold it padded.
// Blanks inside a code belong to it.
#include <QList>
#include <QString>
#include <QStringView>

namespace vut {

// The code without the blanks around it, a to z as A to Z and every other character as it is:
// what every spelling of one product has in common. Empty for a code of blanks only.
QString ChaveProduto(QStringView codigo);
// Whether the two codes have the same key.
bool MesmoProduto(QStringView a, QStringView b);

// Where every spelling of one product lies in the order the database keeps codes in (byte by
// byte): the codes from `de` up to, not including, `ate`, range by range. An index on a code
// column then finds them without a function on the column, which NOCASE and trim would need. A
// range holds some other codes too (a longer code after the same letters, a control character
// after them): MesmoProduto tells those apart. The ranges are the codes beginning with a blank,
// and those beginning with each case of the letters of the code, up to its fourth letter (at most
// 16); none for a code of blanks only.
struct IntervaloCodigos {
    QString de;
    QString ate;
};
QList<IntervaloCodigos> IntervalosDoProduto(QStringView codigo);

} // namespace vut
