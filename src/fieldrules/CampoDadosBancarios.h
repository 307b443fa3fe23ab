#pragma once
// Payment data: bank (3 digits), agency without check digit (4 digits) and account with
// check digit (19 characters, digits and X). Leaving checks that bank and agency are numbers
// other than zero and that a numeric account is not zero; an account with an X passes.
#include "platform/Foco.h"

namespace plat { class CampoTexto; }

namespace vut {

namespace CampoDadosBancarios {
enum class Tipo { Banco, Agencia, Conta };
int ComprimentoMaximo(Tipo tipo);
void GotFocus(plat::CampoTexto* campo);
void KeyPress(Tipo tipo, int& codigo);
void Change(plat::CampoTexto* campo, Tipo tipo);
// False when it reported a failure.
bool LostFocus(plat::CampoTexto* campo, Tipo tipo, const QList<plat::Pagina>& paginas);
void Aplica(plat::CampoTexto* campo, Tipo tipo, const QList<plat::Pagina>& paginas);
} // namespace CampoDadosBancarios

} // namespace vut
