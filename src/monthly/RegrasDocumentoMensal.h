#pragma once
// The rules of the monthly window's document entries that its two documents pages (the foreign
// product's and the insumos') share: the fields' leave steps apply them, and the include's and
// alter's checks apply the same ones, so a value the field refuses is refused at the button with
// the field's own message. `paginas`: brought forward with a refusal.
#include "fieldrules/CampoInteiro.h"
#include "fieldrules/CampoNumeroDI.h"
#include "fieldrules/CampoSerieNotaFiscal.h"
#include "platform/Foco.h"

#include <QList>

namespace vut::RegrasDocumentoMensal {

ParametrosNumeroDI NumeroDI(const QList<plat::Pagina>& paginas);
ParametrosInteiro AdicaoDI(const QList<plat::Pagina>& paginas);
ParametrosInteiro ItemDI(const QList<plat::Pagina>& paginas);
ParametrosInteiro BemDSI(const QList<plat::Pagina>& paginas);
ParametrosSerieNotaFiscal SerieNFA(const QList<plat::Pagina>& paginas);
ParametrosInteiro ItemNFA(const QList<plat::Pagina>& paginas);

} // namespace vut::RegrasDocumentoMensal
