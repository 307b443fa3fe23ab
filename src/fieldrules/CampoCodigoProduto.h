#pragma once
// Internal product codes: the name appears as soon as the code typed is one product's whole
// code and the beginning of no other's. No key filter: the code reaches SQL as a bound value.
// A code box is as wide as a whole code.
class QLineEdit;
namespace plat { class CampoTexto; }

namespace vut {

namespace CampoCodigoProduto {
inline constexpr int COMPRIMENTO = 15;
// Codes of the full length as clerks write them, of capitals, digits and hyphens: a code box
// shows each of them whole, with and without the focus.
inline constexpr const char* CODIGOS_LARGOS[] = {"ACO-CHAPA-00001", "NB-140000000001", "000000000000000"};
// The box never narrower than the widest of CODIGOS_LARGOS in its font.
void DefineLargura(plat::CampoTexto* campo);
void GotFocus(plat::CampoTexto* campo);
void Change(plat::CampoTexto* campo, QLineEdit* descricao);
void LostFocus(plat::CampoTexto* campo, QLineEdit* descricao);
void Aplica(plat::CampoTexto* campo, QLineEdit* descricao);
} // namespace CampoCodigoProduto

} // namespace vut
