#pragma once
// A CNPJ in a masked field "##.###.###/####-##" (14 digits). The general form checks on
// leaving; the general data of a declaration check through their own validator instead
// (on the fourteenth digit and on leaving) and use only the mask and the entry step.
#include "platform/Foco.h"

namespace plat { class CampoMascarado; }

namespace vut {

namespace CampoCNPJ {
inline constexpr const char* MASCARA = "##.###.###/####-##";
inline constexpr int DIGITOS = 14;
void GotFocus(plat::CampoMascarado* campo);
// General form: blank passes; zero digits give "CNPJ inválido."; otherwise ValidaCNPJ reports.
// After a failure `paginas` come forward and the focus returns. False when it failed.
bool LostFocus(plat::CampoMascarado* campo, const QList<plat::Pagina>& paginas);
// Sets the mask and wires the general form.
void Aplica(plat::CampoMascarado* campo, const QList<plat::Pagina>& paginas);
} // namespace CampoCNPJ

} // namespace vut
