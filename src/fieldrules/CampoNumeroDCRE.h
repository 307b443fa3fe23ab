#pragma once
// The number of a DCR-E: a four-digit year and a five-digit sequence, in its ten-character
// form followed by a check digit. Typed without mask (up to 12 characters, so that the slash
// and hyphen of its display form fit); on leaving the number is checked and, when it passes,
// shown again as "####/#####" or "####/#####-#". Each window words the messages its own way.
#include "platform/Foco.h"

#include <QString>

#include <optional>

namespace plat { class CampoMascarado; class CampoTexto; }

namespace vut {

struct ParametrosNumeroDCRE {
    QString mensagemAno;         // nine characters whose year is below 2001
    QString mensagemSequencia;   // nine characters whose sequence is zero
    QString mensagemComprimento; // any length but 0, 9 and 10
    // Brought forward after the year and the sequence messages.
    QList<plat::Pagina> paginas;
    // Receives the number without "/" and "-" on every leave, passing or not.
    QString* digitos = nullptr;
    // Drops a blank, "-", "+" and "." as they are typed.
    bool filtraTeclas = false;
};

namespace CampoNumeroDCRE {
inline constexpr int COMPRIMENTO = 12;
void GotFocus(plat::CampoTexto* campo);
void KeyPress(const ParametrosNumeroDCRE& p, int& codigo);
// The number without "/" and "-": nine characters a year from 2001 and a sequence not zero,
// ten with a right check digit (ValidaNumeroDCRE's boxes), or none at all.
std::optional<plat::Recusa> Julga(const plat::CampoTexto* campo, const ParametrosNumeroDCRE& p);
// False when it refused the number (the focus is then back in the field).
bool LostFocus(plat::CampoTexto* campo, const ParametrosNumeroDCRE& p);
// Sets the length and wires the three steps.
void Aplica(plat::CampoMascarado* campo, const ParametrosNumeroDCRE& p);
} // namespace CampoNumeroDCRE

// A whole number laid into a numeric pattern: each "#" takes a digit from the right, the
// places left of the number's first digit print nothing, other characters print as they are
// ("200512345" through "####/#####" gives "2005/12345"; leading zeros are lost).
QString FormataPadraoNumerico(const QString& numero, const QString& padrao);

} // namespace vut
