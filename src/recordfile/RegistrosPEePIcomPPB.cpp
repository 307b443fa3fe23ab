#include "recordfile/RegistrosItem.h"

namespace vut {

// Stand-ins: the PE and PI com PPB records are not written yet, so such items leave no record.

void GeraRegistro11Mensal(ContextoGravacao&) {}

void GeraRegistro11Individual(ContextoGravacao&) {}

void GeraRegistro21Mensal(ContextoGravacao&) {}

void GeraRegistro21Individual(ContextoGravacao&) {}

} // namespace vut
