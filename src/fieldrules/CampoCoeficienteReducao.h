#pragma once
// A reduction coefficient in percent: at most three integer and two decimal digits, from 0 to
// 100, in a masked field without mask shown "##0.00" while it has no focus. Typing follows
// the decimal fields' 3,2 steps (a comma after the third digit, a third decimal taken back);
// leaving checks the range, then the comma's place.
#include "platform/Foco.h"

#include <QString>

#include <functional>
#include <optional>

namespace plat { class CampoMascarado; class CampoTexto; }

namespace vut {

struct ParametrosCoeficiente {
    QString mensagemFaixa;             // a value above 100
    QList<plat::Pagina> paginasFaixa;  // brought forward after the range message
    // A full field (three integers, the comma and two decimals) takes only Backspace, even
    // with its whole text selected. Without it, the field's length of 6 alone ends the typing.
    bool bloqueiaCheio = false;
    // Loading guard: while it answers true (the window filling its fields from a stored
    // declaration) the change step leaves the text alone. Empty: no guard.
    std::function<bool()> carregando = {};
};

namespace CampoCoeficienteReducao {
void GotFocus(plat::CampoTexto* campo);
void KeyPress(plat::CampoTexto* campo, const ParametrosCoeficiente& p, int& codigo);
void Change(plat::CampoTexto* campo, const ParametrosCoeficiente& p = {});
// The leave step's judgement: blank passes; above 100 (or no number) the range's message, then
// the comma's place.
std::optional<plat::Recusa> Julga(const plat::CampoTexto* campo, const ParametrosCoeficiente& p);
// False when it reported a failure. One message per leave: a value out of range is not
// looked at for its format until the next leave.
bool LostFocus(plat::CampoTexto* campo, const ParametrosCoeficiente& p);
// Sets the format and length and wires the four steps.
void Aplica(plat::CampoMascarado* campo, const ParametrosCoeficiente& p);
} // namespace CampoCoeficienteReducao

} // namespace vut
