/*
 * Builds the rule parameters for each field of an acquisition-invoice entry and binds each field
 * of a CamposNotaAquisicaoIndividual to its rule. The page lists in PaginasNotaAquisicaoIndividual
 * choose what each failure brings forward, so one binding serves both entries. The loading guard
 * `carregando` reaches only the number, the quantity and the unit value.
 */
#include "individual/CamposNotaAquisicaoIndividual.h"

#include "fieldrules/CampoCFOP.h"
#include "fieldrules/CampoCNPJ.h"
#include "fieldrules/CampoDataNotaFiscal.h"
#include "fieldrules/CampoDecimal.h"
#include "fieldrules/CampoInteiro.h"
#include "fieldrules/CampoNumeroNotaFiscal.h"
#include "fieldrules/CampoSerieNotaFiscal.h"
#include "individual/Itens100NacionalIndividual.h"

namespace vut {

ParametrosDecimal QuantidadeNotaAquisicaoIndividual(const QList<plat::Pagina>& pagina)
{
    // The shared builder returns the decimal rule, and recusaZero adds the zero refusal with its
    // message and pages; the binding later chains the loading guard onto the returned value.
    return ParametrosDecimal::Conjunto9_5(17).recusaZero(msg::MAIOR_QUE_ZERO, pagina);
}

ParametrosDecimal ValorNotaAquisicaoIndividual(const QList<plat::Pagina>& pagina)
{
    return ParametrosDecimal::Conjunto13_7(25).recusaZero(msg::MAIOR_QUE_ZERO, pagina);
}

ParametrosInteiro ItemNotaAquisicaoIndividual(const QList<plat::Pagina>& subpagina)
{
    return ParametrosInteiro::NumeroItem(msg::MAIOR_QUE_ZERO, subpagina);
}

ParametrosNumeroNotaFiscal NumeroNotaAquisicaoIndividual(const QList<plat::Pagina>& paginas)
{
    // The loading guard is left out of this initializer; the binding sets it on the returned copy.
    return {.mensagem = QStringLiteral("Número da Nota Fiscal de entrada inválido."), .paginas = paginas};
}

ParametrosSerieNotaFiscal SerieNotaAquisicaoIndividual(const QList<plat::Pagina>& subpagina)
{
    return {.mensagem = QStringLiteral("Série da Nota Fiscal inválida."),
            .paginas = subpagina,
            .somenteLetrasEDigitos = true};
}

void LigaCamposNotaAquisicaoIndividual(const CamposNotaAquisicaoIndividual& c, const PaginasNotaAquisicaoIndividual& p,
                                       const std::function<bool()>& carregando)
{
    // The number's rule is built first and only then given the guard, because
    // NumeroNotaAquisicaoIndividual leaves `carregando` empty.
    ParametrosNumeroNotaFiscal numero = NumeroNotaAquisicaoIndividual(p.numero);
    numero.carregando = carregando;
    CampoNumeroNotaFiscal::Aplica(c.numero, numero);
    CampoSerieNotaFiscal::Aplica(c.serie, SerieNotaAquisicaoIndividual(p.subpagina));

    ParametrosDataNotaFiscal data;
    // The date rule is handed the CFOP field itself, and the invalid-date, year and CFOP failures
    // all bring forward the same `p.data` pages.
    data.cfop = c.cfop;
    data.paginasDataInvalida = p.data;
    data.paginasAno = p.data;
    data.paginasCFOP = p.data;
    data.terminaAposDataInvalida = true;
    CampoDataNotaFiscal::Aplica(c.data, data);

    CampoNumeroItem::Aplica(c.item, ItemNotaAquisicaoIndividual(p.subpagina));

    // The first digit before the length, and the length only against a typed date: the same
    // order as the outgoing invoice's CFOP, with no exit date to wait for.
    ParametrosCFOP cfop;
    cfop.data = c.data;
    cfop.primeirosDigitos = QStringLiteral("12356");
    cfop.paginas = p.subpagina;
    cfop.mensagemPrimeiroDigito = QStringLiteral("Campo inválido.");
    cfop.filtraDigitos = true;
    // The flag is passed through from the pages, so only the entry that sets it changes the CFOP's
    // page behaviour.
    cfop.anoSuperiorSemPaginas = p.anoSuperiorSemPaginas;
    CampoCFOP::Aplica(c.cfop, cfop);

    CampoCNPJ::Aplica(c.cnpj, p.cnpj);

    // guardaCarga is chained onto the freshly built parameters, so the quantity and the unit value
    // get the same guard as the number.
    CampoDecimal::Aplica(c.quantidade, QuantidadeNotaAquisicaoIndividual(p.pagina).guardaCarga(carregando));
    CampoDecimal::Aplica(c.valorUnitario, ValorNotaAquisicaoIndividual(p.pagina).guardaCarga(carregando));
}

} // namespace vut
