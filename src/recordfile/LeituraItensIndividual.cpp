#include "recordfile/RestauraArquivoVUT.h"

// Stand-ins until these records are read: their lines stop the run as an unexpected record does.

namespace vut {

bool ImportaRegistro11Individual(ContextoRestauracao& ctx) { return ctx.paraRegistroInesperado(); }
bool ImportaRegistro12Individual(ContextoRestauracao& ctx) { return ctx.paraRegistroInesperado(); }
bool ImportaRegistro13Individual(ContextoRestauracao& ctx) { return ctx.paraRegistroInesperado(); }
bool ImportaRegistro14Individual(ContextoRestauracao& ctx) { return ctx.paraRegistroInesperado(); }
bool ImportaRegistro21Individual(ContextoRestauracao& ctx) { return ctx.paraRegistroInesperado(); }
bool ImportaRegistro41Individual(ContextoRestauracao& ctx) { return ctx.paraRegistroInesperado(); }

} // namespace vut
