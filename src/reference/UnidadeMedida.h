#pragma once
// When two names are one unit of measure. The table import keeps a name padded to its
// 50-character field, a record file carries it in 20, and a file made elsewhere or an older
// database may spell "METRO CUBICO" as "METROCUBICO": the letters tell a unit, the blanks do not.
#include <QString>
#include <QStringView>

namespace vut {

// The name without any blank or non-breaking space, wherever they stand: what every name of
// one unit has in common. Empty for a name of blanks only, which names no unit.
QString ChaveUnidade(QStringView nome);
// Whether the two names have the same key.
bool MesmaUnidade(QStringView a, QStringView b);

} // namespace vut
