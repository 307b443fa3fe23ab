#include "recordfile/RestauraArquivoVUT.h"

// Stand-ins until these records are read: their lines stop the run as an unexpected record does.

namespace vut {

bool ImportaRegistro11Mensal(ContextoRestauracao& ctx) { return ctx.paraRegistroInesperado(); }
bool ImportaRegistro12Mensal(ContextoRestauracao& ctx) { return ctx.paraRegistroInesperado(); }
bool ImportaRegistro13Mensal(ContextoRestauracao& ctx) { return ctx.paraRegistroInesperado(); }
bool ImportaRegistro14Mensal(ContextoRestauracao& ctx) { return ctx.paraRegistroInesperado(); }
bool ImportaRegistro21Mensal(ContextoRestauracao& ctx) { return ctx.paraRegistroInesperado(); }
bool ImportaRegistro41Mensal(ContextoRestauracao& ctx) { return ctx.paraRegistroInesperado(); }

} // namespace vut
