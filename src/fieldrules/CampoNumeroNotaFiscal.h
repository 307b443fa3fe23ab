#pragma once
// The número of an invoice: up to six digits in a masked field without mask, shown with the
// display format "000,000" while it does not have the focus (the value stays the typed
// digits). A seventh digit, or anything that is no digit, is taken back at once; leaving
// refuses a zero. Blank passes. Message, pages and loading guard are the binding's.
#include "platform/Foco.h"

#include <QString>
#include <functional>
#include <optional>

namespace plat { class CampoMascarado; }

namespace vut {

struct ParametrosNumeroNotaFiscal {
    QString mensagem;            // the zero message
    QList<plat::Pagina> paginas; // brought forward with it
    // While it answers true (a stored declaration being loaded) the field's rules stay still.
    std::function<bool()> carregando = {};
};

namespace CampoNumeroNotaFiscal {
inline constexpr int DIGITOS = 6;
inline constexpr const char* FORMATO = "000,000";
void Change(plat::CampoMascarado* campo, const ParametrosNumeroNotaFiscal& p);
// The leave step's judgement: a zero is refused, blank passes.
std::optional<plat::Recusa> Julga(const plat::CampoMascarado* campo, const ParametrosNumeroNotaFiscal& p);
// False when it reported a failure.
bool LostFocus(plat::CampoMascarado* campo, const ParametrosNumeroNotaFiscal& p);
// The leaving step's check alone, for an include or an alter: a zero is never stored, however it
// came to stand there. True when `campo` holds one: reported as leaving reports it. A disabled
// field passes.
bool RecusaZero(plat::CampoMascarado* campo, const ParametrosNumeroNotaFiscal& p);
void Aplica(plat::CampoMascarado* campo, const ParametrosNumeroNotaFiscal& p);
} // namespace CampoNumeroNotaFiscal

} // namespace vut
