#pragma once
// A CNPJ in a masked field "##.###.###/####-##" (14 digits). The general form checks on
// leaving, and where the binding asks for it also as soon as the fourteenth digit is typed.
// The monthly general data check through their own validator instead (on the fourteenth digit
// and on leaving) and use only the mask and the entry step.
#include "platform/Foco.h"

#include <optional>

namespace plat { class CampoMascarado; }

namespace vut {

namespace CampoCNPJ {
inline constexpr const char* MASCARA = "##.###.###/####-##";
inline constexpr int DIGITOS = 14;
void GotFocus(plat::CampoMascarado* campo);
// The general form's rule: blank passes; zero digits give "CNPJ inválido.", and so do wrong
// check digits (ValidaCNPJ's box).
std::optional<plat::Recusa> JulgaDigitos(const QString& digitos);
std::optional<plat::Recusa> Julga(const plat::CampoMascarado* campo);
// General form: blank passes; zero digits give "CNPJ inválido."; otherwise ValidaCNPJ reports.
// After a failure `paginas` come forward and the focus returns. False when it failed.
bool LostFocus(plat::CampoMascarado* campo, const QList<plat::Pagina>& paginas);
// The check as soon as the fourteenth digit is in (trimmed value of 14 characters): zero
// gives "CNPJ inválido.", otherwise ValidaCNPJ reports; the focus comes back, no page moves.
void Change(plat::CampoMascarado* campo);
// Sets the mask and wires the general form; with `verificaAoCompletar` also Change.
void Aplica(plat::CampoMascarado* campo, const QList<plat::Pagina>& paginas, bool verificaAoCompletar = false);
} // namespace CampoCNPJ

} // namespace vut
