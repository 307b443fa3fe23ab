#include "recordfile/RestauraArquivoVUT.h"

// Stand-ins until these records are read: their lines stop the run as an unexpected record does.

namespace vut {

bool ImportaRegistro31Individual(ContextoRestauracao& ctx) { return ctx.paraRegistroInesperado(); }
bool ImportaRegistro32Individual(ContextoRestauracao& ctx) { return ctx.paraRegistroInesperado(); }
bool ImportaRegistro33Individual(ContextoRestauracao& ctx) { return ctx.paraRegistroInesperado(); }
bool ImportaRegistro34Individual(ContextoRestauracao& ctx) { return ctx.paraRegistroInesperado(); }
bool ImportaRegistro35Individual(ContextoRestauracao& ctx) { return ctx.paraRegistroInesperado(); }
bool ImportaRegistro36Individual(ContextoRestauracao& ctx) { return ctx.paraRegistroInesperado(); }

} // namespace vut
