#pragma once
// The inscrição estadual of a company: up to 14 digits in a masked field without mask. A full
// field of zeros is refused as it is typed (the focus back, no page); leaving refuses zero
// and a number of fewer than eight digits. Blank passes.
#include "platform/Foco.h"

namespace plat { class CampoMascarado; }

namespace vut::CampoInscricaoEstadual {
inline constexpr int COMPRIMENTO = 14;
void Change(plat::CampoMascarado* campo);
// False when it reported a failure.
bool LostFocus(plat::CampoMascarado* campo, const QList<plat::Pagina>& paginas);
void Aplica(plat::CampoMascarado* campo, const QList<plat::Pagina>& paginas);
} // namespace vut::CampoInscricaoEstadual
