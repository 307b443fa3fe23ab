#pragma once
// Tax rates with a legal justification: at most 3 integer and 2 decimal digits, and a
// justification box that is open exactly while the rate holds a text. Unless a binding asks
// for the format check, nothing is checked on leaving; whether the rate and its justification
// must be filled is the page's validator's.
#include "platform/Recusa.h"

#include <functional>
#include <optional>

class QWidget;
namespace plat { class CampoMascarado; class CampoTexto; }

namespace vut {

namespace CampoAliquota {
struct Ligacao {
    QWidget* justificativa = nullptr;  // the rate's legal-justification box
    std::function<bool()> carregando; // loading guard: only the box follows a loaded rate
    // An emptied rate also empties its justification, which would otherwise keep a text that
    // no rate stands behind. Off: the closed box keeps its text.
    bool esvaziaJustificativa = false;
    // Leaving checks the three integers ("Formato inválido! Devem ser no máximo 3 inteiros e 2
    // decimais!", focus back, no page brought forward). Off: leaving checks nothing.
    bool verificaFormato = false;
    // A full rate (three integers, comma, two decimals) takes only Backspace, and the change
    // step undoes as for the other number sets. Off: only a third decimal is refused.
    bool bloqueiaCheio = false;
};
void GotFocus(plat::CampoTexto* campo);
void KeyPress(plat::CampoTexto* campo, int& codigo, const Ligacao& l = {});
void Change(plat::CampoTexto* campo, const Ligacao& l);
// The leave step's judgement: with verificaFormato, the three integers; otherwise none.
std::optional<plat::Recusa> Julga(const plat::CampoTexto* campo, const Ligacao& l);
// False when it reported a failure.
bool LostFocus(plat::CampoTexto* campo, const Ligacao& l);
// Registers the judgement as the field's rule, for a field whose steps a page wires itself.
void DefineRegra(plat::CampoTexto* campo, const Ligacao& l);
// Sets the field's format ("##0.00") and length (6) without wiring any step.
void Formata(plat::CampoMascarado* campo);
// The same, and wires the steps (the leave step only with verificaFormato).
void Aplica(plat::CampoMascarado* campo, const Ligacao& l);
} // namespace CampoAliquota

} // namespace vut
