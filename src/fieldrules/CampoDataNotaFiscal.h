#pragma once
// The emission date of an invoice, in a masked field "##/##/####". Leaving checks the date,
// then its year (1970 on), then holds the CFOP of the same invoice to the year's length,
// sending the focus to the CFOP when it does not suit. A blank date passes.
#include "platform/Foco.h"

#include <QString>

namespace plat { class CampoMascarado; class CampoTexto; }

namespace vut {

struct ParametrosDataNotaFiscal {
    plat::CampoTexto* cfop = nullptr;            // the CFOP box of the same invoice
    QList<plat::Pagina> paginasDataInvalida;     // shown with "Data inválida."
    QList<plat::Pagina> paginasAno;              // shown with the 1970 message
    QList<plat::Pagina> paginasCFOP;             // shown with the CFOP messages
    // After "Data inválida." the CFOP is still held to the typed year, unless this is set.
    bool terminaAposDataInvalida = false;
};

namespace CampoDataNotaFiscal {
inline constexpr const char* MASCARA = "##/##/####";
// A date box's digits read as a number and written "00/00/0000", as ValidaData takes them:
// an incomplete date gains leading zeros and so reads as another, mostly impossible, date;
// blank stays empty.
QString ComoData(const QString& digitos);
void GotFocus(plat::CampoMascarado* campo);
// False when it reported a failure.
bool LostFocus(plat::CampoMascarado* campo, const ParametrosDataNotaFiscal& p);
// Sets the mask and wires the two steps.
void Aplica(plat::CampoMascarado* campo, const ParametrosDataNotaFiscal& p);
} // namespace CampoDataNotaFiscal

} // namespace vut
