#pragma once
// Internal product codes: the name appears as soon as the code typed is one product's whole
// code and the beginning of no other's. No key filter: the code reaches SQL as a bound value.
class QLineEdit;
namespace plat { class CampoTexto; }

namespace vut {

namespace CampoCodigoProduto {
inline constexpr int COMPRIMENTO = 15;
void GotFocus(plat::CampoTexto* campo);
void Change(plat::CampoTexto* campo, QLineEdit* descricao);
void LostFocus(plat::CampoTexto* campo, QLineEdit* descricao);
void Aplica(plat::CampoTexto* campo, QLineEdit* descricao);
} // namespace CampoCodigoProduto

} // namespace vut
