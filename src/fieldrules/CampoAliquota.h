#pragma once
// Tax rates with a legal justification: at most 3 integer and 2 decimal digits, and a
// justification box that is open exactly while the rate holds a text. Nothing is checked on
// leaving; whether the rate and its justification must be filled is the page's validator's.
#include <functional>

class QWidget;
namespace plat { class CampoMascarado; class CampoTexto; }

namespace vut {

namespace CampoAliquota {
struct Ligacao {
    QWidget* justificativa = nullptr;  // the rate's legal-justification box
    std::function<bool()> carregando; // loading guard, as ParametrosDecimal::carregando
};
void GotFocus(plat::CampoTexto* campo);
void KeyPress(plat::CampoTexto* campo, int& codigo);
void Change(plat::CampoTexto* campo, const Ligacao& l);
// Sets the field's format ("##0.00") and length (6) without wiring any step.
void Formata(plat::CampoMascarado* campo);
// The same, and wires the three steps.
void Aplica(plat::CampoMascarado* campo, const Ligacao& l);
} // namespace CampoAliquota

} // namespace vut
