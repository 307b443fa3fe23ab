#pragma once
// The number of a DCR: a five-digit sequence and a four-digit year in the masked field
// "#####/####", years 1990 to 2001. Checked on leaving, never rewritten. The windows differ in
// their messages, in whether a zero sequence is refused first, and in whether an incomplete
// number is refused as such before its year is looked at.
#include "platform/Foco.h"

#include <QString>

#include <optional>

namespace plat { class CampoMascarado; }

namespace vut {

struct ParametrosNumeroDCR {
    QString mensagemAno;      // year outside 1990 to 2001, or no year
    QString mensagemInvalido; // sequence zero or incomplete
    // Empty: none. Otherwise a sequence that is zero or absent is refused with it before
    // anything else.
    QString mensagemZero;
    // Fewer than nine digits are refused with the invalid-number message before the year test.
    bool incompletoInvalido = true;
    // Brought forward after every message.
    QList<plat::Pagina> paginas;
    // Drops a blank, "-", "+" and "." as they are typed.
    bool filtraTeclas = false;
};

namespace CampoNumeroDCR {
inline constexpr const char* MASCARA = "#####/####";
void GotFocus(plat::CampoMascarado* campo);
void KeyPress(const ParametrosNumeroDCR& p, int& codigo);
// The leave step's judgement: blank passes.
std::optional<plat::Recusa> Julga(const plat::CampoMascarado* campo, const ParametrosNumeroDCR& p);
// False when it refused the number (the focus is then back in the field).
bool LostFocus(plat::CampoMascarado* campo, const ParametrosNumeroDCR& p);
// Sets the mask and wires the three steps.
void Aplica(plat::CampoMascarado* campo, const ParametrosNumeroDCR& p);
} // namespace CampoNumeroDCR

} // namespace vut
