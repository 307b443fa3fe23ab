#pragma once
#include <QStringList>

namespace vut {
// CREATE INDEX IF NOT EXISTS statements run whenever a connection opens.
QStringList IndicesDoBanco();
} // namespace vut
