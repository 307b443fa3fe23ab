#pragma once
// The number of a fiscal administrative process: 17 digits in a masked field
// "#####.######/####-##". Its check matters only while the page asks for a restitution, so
// the binding says when: the monthly page runs its own check on the seventeenth digit; the
// individual page refuses a zero number on leaving while its restitution box is ticked.
#include "platform/Foco.h"

#include <functional>

namespace plat { class CampoMascarado; }

namespace vut {

namespace CampoNumeroProcesso {
inline constexpr const char* MASCARA = "#####.######/####-##";
inline constexpr int DIGITOS = 17;
void GotFocus(plat::CampoMascarado* campo);
void Change(plat::CampoMascarado* campo, const std::function<void()>& verificaCompleto);
// While `exigido` answers true, a value that is not blank and is zero is refused ("O número de
// processo não pode ser zero"). False when it reported a failure.
bool LostFocus(plat::CampoMascarado* campo, const std::function<bool()>& exigido,
               const QList<plat::Pagina>& paginas);
void Aplica(plat::CampoMascarado* campo, std::function<void()> verificaCompleto);
// The leave form: nothing on change.
void Aplica(plat::CampoMascarado* campo, std::function<bool()> exigido, const QList<plat::Pagina>& paginas);
} // namespace CampoNumeroProcesso

} // namespace vut
