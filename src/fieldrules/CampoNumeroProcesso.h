#pragma once
// The number of a fiscal administrative process: 17 digits in a masked field
// "#####.######/####-##". Its check belongs to the page (it matters only while the page asks
// for it), so the rule runs the page's check on the seventeenth digit and none on leaving.
#include <functional>

namespace plat { class CampoMascarado; }

namespace vut {

namespace CampoNumeroProcesso {
inline constexpr const char* MASCARA = "#####.######/####-##";
inline constexpr int DIGITOS = 17;
void GotFocus(plat::CampoMascarado* campo);
void Change(plat::CampoMascarado* campo, const std::function<void()>& verificaCompleto);
void Aplica(plat::CampoMascarado* campo, std::function<void()> verificaCompleto);
} // namespace CampoNumeroProcesso

} // namespace vut
