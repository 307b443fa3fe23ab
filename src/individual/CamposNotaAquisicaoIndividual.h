#pragma once
// The field rules of the individual window's acquisition-invoice entries (a foreign product's
// and an insumo's): the same rules with the same messages, the pages each failure brings
// forward the only difference between the two entries.
#include "fieldrules/CampoDecimal.h"
#include "fieldrules/CampoInteiro.h"
#include "fieldrules/CampoNumeroNotaFiscal.h"
#include "fieldrules/CampoSerieNotaFiscal.h"
#include "platform/Foco.h"

#include <QList>

#include <functional>

namespace plat { class CampoMascarado; class CampoTexto; }

namespace vut {

struct CamposNotaAquisicaoIndividual {
    plat::CampoMascarado* numero = nullptr;
    plat::CampoTexto* serie = nullptr;
    plat::CampoMascarado* data = nullptr;
    plat::CampoTexto* item = nullptr;
    plat::CampoTexto* cfop = nullptr;
    plat::CampoMascarado* cnpj = nullptr;
    plat::CampoMascarado* quantidade = nullptr;
    plat::CampoMascarado* valorUnitario = nullptr;
};

struct PaginasNotaAquisicaoIndividual {
    QList<plat::Pagina> pagina;    // the declaration's page alone
    QList<plat::Pagina> subpagina; // the page and its documents sub-page
    QList<plat::Pagina> numero;
    QList<plat::Pagina> data;
    QList<plat::Pagina> cnpj;
    // The insumo's CFOP refuses a three-digit code after 2002 without moving the pages.
    bool anoSuperiorSemPaginas = false;
};

// The rules of the quantity and the unit value: a zero refused, `pagina` brought forward.
ParametrosDecimal QuantidadeNotaAquisicaoIndividual(const QList<plat::Pagina>& pagina);
ParametrosDecimal ValorNotaAquisicaoIndividual(const QList<plat::Pagina>& pagina);
// The item number's rule: a zero (or no number) refused, `subpagina` brought forward.
ParametrosInteiro ItemNotaAquisicaoIndividual(const QList<plat::Pagina>& subpagina);
// The number's rule, `paginas` brought forward, and the série's, `subpagina`: each refuses a zero.
// The number's loading guard is the binding's.
ParametrosNumeroNotaFiscal NumeroNotaAquisicaoIndividual(const QList<plat::Pagina>& paginas);
ParametrosSerieNotaFiscal SerieNotaAquisicaoIndividual(const QList<plat::Pagina>& subpagina);

// Série, item and CFOP bring the sub-page forward; quantity and unit value the page alone.
void LigaCamposNotaAquisicaoIndividual(const CamposNotaAquisicaoIndividual& c, const PaginasNotaAquisicaoIndividual& p,
                                       const std::function<bool()>& carregando);

} // namespace vut
