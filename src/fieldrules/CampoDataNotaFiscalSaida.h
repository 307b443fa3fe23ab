#pragma once
// The emission and exit dates of an outgoing invoice, masked "##/##/####", checked on leaving
// each against its year (2002 on), the calendar and the other date's order; leaving the
// emission date also holds the invoice's CFOP to the year's length. A blank date passes.
#include "platform/Foco.h"

namespace plat { class CampoMascarado; class CampoTexto; }

namespace vut {

struct ParametrosDataNotaFiscalSaida {
    plat::CampoMascarado* emissao = nullptr;
    plat::CampoMascarado* saida = nullptr;
    plat::CampoTexto* cfop = nullptr;
    QList<plat::Pagina> paginas; // brought forward with every failure
};

namespace CampoDataNotaFiscalSaida {
// False when it reported a failure.
bool LostFocusEmissao(const ParametrosDataNotaFiscalSaida& p);
bool LostFocusSaida(const ParametrosDataNotaFiscalSaida& p);
// Sets both masks and wires both fields.
void Aplica(const ParametrosDataNotaFiscalSaida& p);
} // namespace CampoDataNotaFiscalSaida

} // namespace vut
