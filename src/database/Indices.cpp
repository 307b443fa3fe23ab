#include "database/Indices.h"

namespace vut {

QStringList IndicesDoBanco()
{
    // Each entry is one CREATE INDEX IF NOT EXISTS statement.
    return {};
}

} // namespace vut
