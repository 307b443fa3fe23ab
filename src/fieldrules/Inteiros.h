#pragma once
// Whole-number helpers the document rules share: the zero test, the padded display form and
// the undo that leaves a blank text alone.
#include <QString>

namespace plat { class CampoTexto; }

namespace vut {

// A whole number (EhNumeroInteiro) whose value is zero: "0", "000"; "", "0a", " 0" are not.
bool EhZeroInteiro(const QString& texto);

// The value of a whole number written with leading zeros up to the width of `formato`
// ("000": "5" gives "005", "0012" gives "012", "1234" stays "1234").
QString FormataInteiro(const QString& numero, const QString& formato);

// The undo of a bad character for fields whose blank text is left as it is: like
// DesfazAteInteiro, but a text that is blank after trimming is never touched.
void DesfazAteInteiroSeNaoBranco(plat::CampoTexto* campo);

} // namespace vut
