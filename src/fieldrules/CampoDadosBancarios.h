#pragma once
// Payment data: bank (3 digits), agency without check digit (4 digits) and account with
// check digit (19 characters, digits and X). Leaving refuses a bank, agency or account that
// is zero. The monthly binding also keeps bank and agency numeric (undo on change, "Campo
// inválido." on leaving) and lets an account holding an X pass; the individual binding reads
// zero by the leading digits alone (so X alone is zero) and holds the account in capitals.
#include "platform/Foco.h"

namespace plat { class CampoTexto; }

namespace vut {

struct ParametrosDadosBancarios {
    QList<plat::Pagina> paginas;
    // Bank and agency kept numbers; an account is zero only when it is a number.
    bool somenteNumeros = true;
    // The account put in capitals on every change, the caret at its end.
    bool contaMaiuscula = false;
};

namespace CampoDadosBancarios {
enum class Tipo { Banco, Agencia, Conta };
int ComprimentoMaximo(Tipo tipo);
void GotFocus(plat::CampoTexto* campo);
void KeyPress(Tipo tipo, int& codigo);
void Change(plat::CampoTexto* campo, Tipo tipo, const ParametrosDadosBancarios& p = {});
// False when it reported a failure.
bool LostFocus(plat::CampoTexto* campo, Tipo tipo, const ParametrosDadosBancarios& p);
bool LostFocus(plat::CampoTexto* campo, Tipo tipo, const QList<plat::Pagina>& paginas);
void Aplica(plat::CampoTexto* campo, Tipo tipo, const ParametrosDadosBancarios& p);
void Aplica(plat::CampoTexto* campo, Tipo tipo, const QList<plat::Pagina>& paginas);
} // namespace CampoDadosBancarios

} // namespace vut
