#pragma once
// When two codes are one product (or insumo). The pages look a code up in the database with
// NOCASE, which folds only A to Z: "ab" finds "AB", while "ç1" and "Ç1" stay two products. A
// record file pads a code with blanks to its field, and an older database may hold it padded.
// Blanks inside a code belong to it. Two codes a record file writes alike are one code too: the
// file is the declaration's backup and its transmission, and what it cannot tell apart comes
// back as one.
#include <QList>
#include <QString>
#include <QStringView>

namespace vut {

// The code as a record file carries it and its reader gives it back: each character as the
// writer writes it (a C0 control character, DEL, U+0085, U+2028, U+2029 and the characters of
// the five bytes Windows-1252 leaves undefined as a blank, a letter and the marks after it as one
// letter, a character Windows-1252 lacks as '?'), the blanks around it dropped. Every code that
// comes in is stored so: typed (only printable characters of the code page are taken, so it is
// only trimmed), read from a record or table file, or taken over.
QString CodigoComoNoArquivo(QStringView codigo);
// That code with a to z as A to Z and every other character as it is: what every spelling of
// one product has in common. Empty for a code of blanks only.
QString ChaveProduto(QStringView codigo);
// Whether the two codes have the same key.
bool MesmoProduto(QStringView a, QStringView b);

// Where every spelling of one product by its blanks and its case lies in the order the database
// keeps codes in (byte by byte): the codes from `de` up to, not including, `ate`, range by range.
// An index on a code column then finds them without a function on the column, which NOCASE and
// trim would need. A range holds some other codes too (a longer code after the same letters, a
// control character after them): MesmoProduto tells those apart. The ranges are the codes
// beginning with a blank, and those beginning with each case of the letters of the code, up to
// its fourth letter (at most 16); none for a code of blanks only. A spelling with a control
// character before or inside the code, which only a database filled by an earlier version of
// this program may hold (its record and table file readers kept such a code as it came), may lie
// outside.
struct IntervaloCodigos {
    QString de;
    QString ate;
};
QList<IntervaloCodigos> IntervalosDoProduto(QStringView codigo);

} // namespace vut
