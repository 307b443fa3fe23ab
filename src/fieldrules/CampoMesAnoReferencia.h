#pragma once
// Reference month (2 digits) and year (4 digits) of a monthly declaration. The bounds belong
// to the declaration's validators, which the rule runs on leaving a filled field; a complete
// month sends the focus on to the year unless the window is filling the fields itself.
#include <functional>

namespace plat { class CampoTexto; }

namespace vut {

namespace CampoMesAnoReferencia {
struct Ligacao {
    plat::CampoTexto* mes = nullptr;
    plat::CampoTexto* ano = nullptr;
    std::function<bool()> carregando;      // true while a stored declaration is loaded
    std::function<void()> validaMes;       // the declaration's month validator
    std::function<void()> validaAno;       // the declaration's year validator
};
void GotFocus(plat::CampoTexto* campo);
void KeyPress(int& codigo);
void ChangeMes(const Ligacao& l);
void ChangeAno(const Ligacao& l);
void LostFocusMes(const Ligacao& l);
void LostFocusAno(const Ligacao& l);
// Sets the lengths (2 and 4) and wires both fields.
void Aplica(const Ligacao& l);
} // namespace CampoMesAnoReferencia

} // namespace vut
