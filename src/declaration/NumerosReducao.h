#pragma once
// How the declaration windows show a stored DCR-E or DCR number in their grids and messages.
#include <QString>
#include <QVariant>

namespace vut {

// A DCR-E number without its leading zeros: nine characters as "####/#####", ten as
// "####/#####-#"; any other length shows nothing (the row still lists, so it can be mended).
QString NumeroDCREExibido(const QVariant& armazenado);

// A DCR number as a whole number through "00000/0000": zero-filled to nine digits at least,
// the slash before the last four. A stored text that is not all digits shows as it stands.
QString NumeroDCRExibido(const QString& armazenado);

} // namespace vut
