#include "recordfile/RestauraArquivoVUT.h"

// Stand-ins until these records are read: their lines stop the run as an unexpected record does.

namespace vut {

bool ImportaRegistro31Mensal(ContextoRestauracao& ctx) { return ctx.paraRegistroInesperado(); }
bool ImportaRegistro32Mensal(ContextoRestauracao& ctx) { return ctx.paraRegistroInesperado(); }
bool ImportaRegistro33Mensal(ContextoRestauracao& ctx) { return ctx.paraRegistroInesperado(); }
bool ImportaRegistro34Mensal(ContextoRestauracao& ctx) { return ctx.paraRegistroInesperado(); }
bool ImportaRegistro35Mensal(ContextoRestauracao& ctx) { return ctx.paraRegistroInesperado(); }
bool ImportaRegistro36Mensal(ContextoRestauracao& ctx) { return ctx.paraRegistroInesperado(); }

} // namespace vut
