#pragma once
// The number of a declaration: 10 digits in a masked field "##/#######-#", the last one the
// check digit of ValidaDigitoVerificador with the kind "VUT". A wrong tenth digit is reported
// at once and kept; leaving with a wrong number (or an incomplete one) empties it silently.
#include "platform/Foco.h"

namespace plat { class CampoMascarado; }

namespace vut {

namespace CampoNumeroVUT {
inline constexpr const char* MASCARA = "##/#######-#";
inline constexpr int DIGITOS = 10;
inline const QString MENSAGEM = QStringLiteral("Número da VUT inválido.");
void GotFocus(plat::CampoMascarado* campo);
void Change(plat::CampoMascarado* campo, const QList<plat::Pagina>& paginas);
void LostFocus(plat::CampoMascarado* campo);
void Aplica(plat::CampoMascarado* campo, const QList<plat::Pagina>& paginas);
} // namespace CampoNumeroVUT

} // namespace vut
