#pragma once
// A currency code of three digits, looked up in MOEDA each time the box reaches three
// characters, however the code got there (typed, the currency dialog, a grid row loaded). An
// unknown code is reported at once and kept, the box taking the focus with the code selected.
// A row load is one fill (plat::Preenchimento): its three boxes refusing show the message once.
// No name is shown and nothing is checked on leaving.
namespace plat { class CampoTexto; }

namespace vut {

namespace CampoCodigoMoeda {
inline constexpr int COMPRIMENTO = 3;
void GotFocus(plat::CampoTexto* campo);
void KeyPress(int& codigo);
void Change(plat::CampoTexto* campo);
// Sets the length and wires the three steps.
void Aplica(plat::CampoTexto* campo);
} // namespace CampoCodigoMoeda

} // namespace vut
