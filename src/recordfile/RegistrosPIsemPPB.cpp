#include "recordfile/RegistrosItem.h"

namespace vut {

// Stand-ins: the PI sem PPB records are not written yet, so such items leave no record.

void GeraRegistro31Mensal(ContextoGravacao&) {}

void GeraRegistro31Individual(ContextoGravacao&) {}

} // namespace vut
