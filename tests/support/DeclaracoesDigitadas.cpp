/*
 * Drives the monthly and the individual declaration windows with Qt Test key presses and mouse
 * clicks, typing a test case into them page by page. Each `monta` opens a new window through
 * `MontaNova` and keeps it in `j` only while its callback runs. The callback types the general
 * data first, then the PE, PI com PPB, PI sem PPB and 100% nacional pages the case asks for, and
 * clears `j`. Every page method presses an Incluir button through `inclui` and, only when that
 * succeeds, adds a tag to `incluidos` and goes on to the sub-pages that depend on what was just
 * included. On the individual window, `tentaZero` can first type a zero into one field and check
 * that Incluir is refused, writing what it saw to `registro` and any mismatch to `falhas`.
 */
#include "DeclaracoesDigitadas.h"

#include "core/FormularioAtual.h"
#include "individual/Pagina100NacionalIndividual.h"
#include "individual/PaginaPEIndividual.h"
#include "individual/PaginaPIcomPPBIndividual.h"
#include "individual/PaginaPIsemPPBIndividual.h"
#include "individual/frmVUTindividualNovo.h"
#include "monthly/Pagina100Nacional.h"
#include "monthly/PaginaPE.h"
#include "monthly/PaginaPIcomPPB.h"
#include "monthly/PaginaPIsemPPB.h"
#include "monthly/PaginaPIsemPPBDocumentos.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/Lista.h"
#include "platform/Grade.h"
#include "platform/Opcoes.h"
#include "reference/CodigoProduto.h"

#include <QTest>

namespace teste::idavolta {

using namespace vut;

// Reaches the entry whose trimmed text is `nome` by pressing Home and then Down, so the window
// sees the same key events a clerk's keyboard would send. The loop stops on a match or on the last
// entry, and the QCOMPARE then fails the test when the name was never reached.
void EscolheNome(plat::Lista* lista, const QString& nome)
{
    // Focus is given the way a Tab would give it, before any key is sent.
    lista->setFocus(Qt::TabFocusReason);
    QTest::keyClick(lista, Qt::Key_Home);
    // Trimming lets an entry padded with spaces still match, for example " UN " against "UN".
    while (lista->texto().trimmed() != nome && lista->listIndex() < lista->listCount() - 1)
        QTest::keyClick(lista, Qt::Key_Down);
    QCOMPARE(lista->texto().trimmed(), nome);
}

namespace {

// The entry of `lista` that is the product or insumo `codigo`: the window lists a code as the
// product table spells it, whatever case it was typed in.
void EscolheCodigo(plat::Lista* lista, const QString& codigo)
{
    // The first entry `MesmoProduto` accepts is chosen in the list's own spelling. When no entry
    // matches, `codigo` is passed to `Escolhe` unchanged.
    for (int i = 0; i < lista->listCount(); ++i)
        if (MesmoProduto(lista->list(i), codigo))
            return teste::Escolhe(lista, lista->list(i));
    teste::Escolhe(lista, codigo);
}

} // namespace

// Clicks 6 pixels in from the left edge, halfway down the box, so the click lands on the square
// rather than the caption.
void ClicaCaixa(plat::CaixaMarcacao* caixa)
{
    QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(6, caixa->height() / 2));
}

namespace {

// The box of an own rate ticked, the rate and its justification typed; nothing for no rate.
void DigitaAliquota(plat::CaixaMarcacao* caixa, plat::CampoTexto* taxa, plat::CampoTexto* justificativa,
                    const Aliquota& a)
{
    // An empty rate means the case keeps the page's rate: the box is not touched and no
    // justification is typed.
    if (a.taxa.isEmpty())
        return;
    // Clicks only an unticked box, because a click on a box that is already MARCADO would clear it
    // before the rate is typed.
    if (caixa->value() != plat::MARCADO)
        ClicaCaixa(caixa);
    teste::Digita(taxa, a.taxa);
    teste::Digita(justificativa, a.justificativa);
}

// An option or box clicked `x` pixels into it, on its circle or square.
void ClicaOpcao(QAbstractButton* b, int x = 8)
{
    // Callers on the individual window pass 6; the monthly pages use the default of 8.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(x, b->height() / 2));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The monthly window

DigitacaoMensal::DigitacaoMensal(Tabelas tabelas, const QStringList& unidadesAMais)
    : Programa(tabelas, unidadesAMais)
{
    // Only the monthly program registers a window here. The destructor clears `CriaJanelaMensal`.
    RegistraJanelaMensal();
}

DigitacaoMensal::~DigitacaoMensal()
{
    // Cleared when the program object goes; the individual program neither sets nor clears it.
    CriaJanelaMensal = nullptr;
}

// Types the CNPJ, a month and year, and the bank code unless the case has `semBanco`.
void DigitacaoMensal::geral(const CasoMensal& c, const QString& cnpj, int n)
{
    teste::Digita(j->mskDadosGerais[1], cnpj);
    // The month comes from the case number and wraps every twelve cases: n = 0 gives "01", n = 11
    // gives "12", n = 13 gives "02". The year is always 2008.
    teste::Digita(j->txtDadosGeraisMensal[0], QStringLiteral("%1").arg(1 + n % 12, 2, 10, QLatin1Char('0')));
    teste::Digita(j->txtDadosGeraisMensal[1], QStringLiteral("2008"));
    if (!c.semBanco)
        teste::Digita(j->txtDadosGerais[1], QStringLiteral("001"));
}

// Fills in the product sub-page first. Only when that product is included does it go on to the
// document sub-page, whose product list it picks from.
void DigitacaoMensal::produtoEstrangeiro(const CasoMensal& c)
{
    PaginaPE* p = j->paginaPE;
    teste::ClicaAba(j->tabDeclaracao, PaginaPE::PAGINA);
    teste::ClicaAba(p->tabProdutoEstrangeiro, PaginaPE::SUBPAGINA_PRODUTO);
    teste::Digita(p->mskNumNCMPE, c.ncmPE);
    teste::Digita(p->txtCodProdPE, c.produtoPE);
    EscolheNome(p->cboUnidadePE, c.unidadePE);
    teste::Digita(p->mskPE[1], c.quantidadePE);
    // The destination is chosen between the two quantity fields, and `mskPE[2]` gets the same
    // quantity as `mskPE[1]`.
    teste::Escolhe(p->cboLocalPE, c.destino);
    teste::Digita(p->mskPE[2], c.quantidadePE);
    DigitaAliquota(p->chk_Aliquota_tabPE, p->mskPE[3], p->txtJustifLegalAliqIIPE, c.iiPE);
    DigitaAliquota(p->chk_Aliquota_tabP, p->mskPE[4], p->txtJustifLegalAliqIPIPE, c.ipiPE);
    // When the product is not included, nothing else is typed on this page.
    if (!inclui(p->cmdIncluir_tabProdutoEstrangeiro_CCI, QStringLiteral("produto PE")))
        return;
    incluidos << PE;
    // A `documentoPE` above 2 stands for a product with no document. The values 0, 1 and 2 choose
    // DI, DSI and NFA below and index the list built later. `monta` calls this method only when
    // `documentoPE >= 0`, so that index stays in range.
    if (c.documentoPE > 2)
        return;
    teste::ClicaAba(p->tabProdutoEstrangeiro, PaginaPE::SUBPAGINA_DOCUMENTO);
    // The product is picked by the code typed above, as the window spells it.
    EscolheCodigo(p->cboDocProdutoPE, c.produtoPE);
    teste::Escolhe(p->cboLocalDestinoProduto, c.destino);
    if (c.documentoPE == 0) {
        QTest::mouseClick(p->optDI_tabProdutoEstrangeiro, Qt::LeftButton);
        teste::Digita(p->mskNumDI_PE, ComDigito(QStringLiteral("071234567"), QStringLiteral("DI")));
        teste::Digita(p->txtAdicaoDI_PE, QStringLiteral("1"));
        teste::Digita(p->txtItemDI_PE, QStringLiteral("2"));
        teste::Digita(p->mskPE[5], QStringLiteral("3"));
        teste::Digita(p->txtMoedaDI_PE[0], QStringLiteral("220"));
        teste::Digita(p->mskVlUnitMedidaDI_PE[0], QStringLiteral("10"));
    } else if (c.documentoPE == 1) {
        QTest::mouseClick(p->optDSI_tabProdutoEstrangeiro, Qt::LeftButton);
        teste::Digita(p->txtNumDSI_PE, ComDigito(QStringLiteral("091234567"), QStringLiteral("DSI")));
        teste::Digita(p->txtNumBemDSI_PE, QStringLiteral("1"));
        teste::Digita(p->mskQtUnidMedComDSI_PE, QStringLiteral("3"));
    } else {
        QTest::mouseClick(p->optNFA_tabProdutoEstrangeiro, Qt::LeftButton);
        teste::Digita(p->mskPIsemPPBNFA4, QStringLiteral("1234"));
        teste::Digita(p->txtSerieNFA_PE, QStringLiteral("A"));
        teste::Digita(p->mskPEDocOrigemMensal, QStringLiteral("15032008"));
        teste::Digita(p->txtItemNFA_PE, QStringLiteral("1"));
        teste::Digita(p->mskQtUnidMedComNFA_PE, QStringLiteral("3"));
        teste::Digita(p->mskVlUnitMedComNFA_PE, QStringLiteral("10"));
    }
    // Maps 0, 1 and 2 to DI, DSI and NFA, the same order as the branches above.
    const QString tipo = QStringList{DI, DSI, NFA}.at(c.documentoPE);
    if (inclui(p->cmdIncluir_tabProdutoEstrangeiro, QStringLiteral("documento PE ") + tipo))
        incluidos << tipo;
}

// A `picom` of 0 types a DCRE item and any other value types a DCR item. `monta` only calls this
// method with `picom >= 0`.
void DigitacaoMensal::comPPB(const CasoMensal& c)
{
    PaginaPIcomPPB* p = j->paginaPIcomPPB;
    teste::ClicaAba(j->tabDeclaracao, PaginaPIcomPPB::PAGINA);
    if (c.picom == 0) {
        ClicaOpcao(p->optDCRE_tabPIcomPPB_Mensal);
        teste::Digita(p->mskDCREPIcomPPB, QStringLiteral("2005123450"));
        teste::Digita(p->txtCodProdDCREPIcomPPB, c.produtoPIcom);
        teste::Escolhe(p->cboLocalDCRE, c.destino);
        teste::Digita(p->mskPIcomPPB[0], QStringLiteral("3"));
        teste::Digita(p->mskVlPisDCRE, c.pisDCR);
        teste::Digita(p->mskVlCofinsDCRE, c.cofinsDCR);
    } else {
        ClicaOpcao(p->optDCR_tabPIcomPPB_Mensal);
        teste::Digita(p->mskDCRPIcomPPB, QStringLiteral("123452000"));
        teste::Digita(p->txtCodProdDCRPIcomPPB, c.produtoPIcom);
        teste::Escolhe(p->cboLocalDCR, c.destino);
        teste::Digita(p->mskPIcomPPB[1], QStringLiteral("12,5"));
        teste::Digita(p->mskPIcomPPB[2], QStringLiteral("40"));
        teste::Digita(p->mskPIcomPPB[3], QStringLiteral("3"));
        EscolheNome(p->cboUnidadeDCR, c.unidadeDCR);
        teste::Digita(p->mskVlPisDCR, c.pisDCR);
        teste::Digita(p->mskVlCofinsDCR, c.cofinsDCR);
    }
    if (inclui(p->cmdIncluir_tabPIcomPPB, QStringLiteral("item PI com PPB")))
        incluidos << PI_COM_PPB;
}

// Each entry of `c.semPPB` is paired with the code at the same index in `c.produtosSemPPB`, so
// that list needs at least as many entries. Every product that is included gets the same insumo on
// the insumo sub-page. The insumo's document is typed once, after the loop, and only when some
// insumo was included.
void DigitacaoMensal::semPPB(const CasoMensal& c)
{
    PaginaPIsemPPB* p = j->paginaPIsemPPB;
    teste::ClicaAba(j->tabDeclaracao, PaginaPIsemPPB::PAGINA);
    bool algumInsumo = false;
    for (int i = 0; i < c.semPPB.size(); ++i) {
        const ProdutoSemPPB& produto = c.semPPB.at(i);
        const QString codigo = c.produtosSemPPB.at(i);
        teste::ClicaAba(p->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_PRODUTO);
        teste::Digita(p->mskNumNCM_TabPIsemPPB, c.ncmSemPPB);
        teste::Digita(p->txtCodProdPIsemPPB, codigo);
        EscolheNome(p->cboUnidadePIsemPPB, c.unidadeSemPPB);
        teste::Escolhe(p->cboLocalPIsemPPB, c.destino);
        teste::Digita(p->mskPIsemPPB[3], produto.quantidade);
        // A rejected product gets no insumo, and the loop moves on to the next product.
        if (!inclui(p->cmdIncluir_tabPIsemPPB_CCI, QStringLiteral("produto PI sem PPB ") + codigo))
            continue;
        incluidos << PI_SEM_PPB;
        teste::ClicaAba(p->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_INSUMOS);
        // The product just included is picked by its code in the insumo sub-page's list.
        EscolheCodigo(p->cboDocProdutoPIsemPPB, codigo);
        teste::Digita(p->mskNumNCMInsumo, c.ncmInsumo);
        teste::Digita(p->txtCodInsPIsemPPB, c.insumo);
        EscolheNome(p->cboUnidadeInsumo, c.unidadeInsumo);
        teste::Digita(p->mskPIsemPPB[4], produto.porProduto);
        DigitaAliquota(p->chk_Aliquota_tabPIsemPPB, p->mskPIsemPPB[5], p->txtJustifLegalAliqIIPIsemPPB, c.iiInsumo);
        DigitaAliquota(p->chk_Aliquota_tabPIsemPPBTIPI, p->mskPIsemPPB[6], p->txtJustifLegalAliqIPIPIsemPPB,
                       c.ipiInsumo);
        // `inclui` comes first in the `||` so that it runs on every pass. With `algumInsumo`
        // first, the expression would short-circuit after the first success and the later insumos
        // would never be included.
        algumInsumo = inclui(p->cmdIncluirInsumo, QStringLiteral("insumo %1 de %2").arg(c.insumo, codigo)) || algumInsumo;
    }
    // A document needs an insumo to attach to and a kind from 0 to 2, because that kind also
    // indexes the list built at the end.
    if (!algumInsumo || c.documentoSemPPB < 0 || c.documentoSemPPB > 2)
        return;
    PaginaPIsemPPBDocumentos* d = p->documentos;
    teste::ClicaAba(p->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_DOCUMENTOS);
    // The insumo is picked by its code, whichever product it was typed under.
    EscolheCodigo(d->cboCCIInsumoPIsemPPB, c.insumo);
    teste::Escolhe(d->cboLocalDestinoInsumo, c.destino);
    if (c.documentoSemPPB == 0) {
        ClicaOpcao(d->optDI_tabPIsemPPB);
        d->optPosterior1997_tabPIsemPPB_DI->click();
        teste::Digita(d->mskNumDI_PIsemPPBDI, ComDigito(QStringLiteral("081234567"), QStringLiteral("DI")));
        teste::Digita(d->txtPIsemPPBDI[4], QStringLiteral("001"));
        teste::Digita(d->txtPIsemPPBDI[5], QStringLiteral("02"));
        teste::Digita(p->mskPIsemPPB[7], QStringLiteral("10,5"));
        // With `diInsumoSoSuspensao`, both boxes are ticked before the unit values are typed.
        if (c.diInsumoSoSuspensao) {
            ClicaCaixa(d->chkDecretoLei28867_tabPIsemPPB_DI);
            ClicaCaixa(d->chk_Suspensao_DI_TabPIsemPPB);
        }
        DigitaValoresUnitarios(d->txtMoedaDI_PIsemPPB, d->mskVlUnitMedidaDI_PIsemPPB);
    } else if (c.documentoSemPPB == 1) {
        ClicaOpcao(d->optDSI_tabPIsemPPB);
        d->optPosterior1997_tabPIsemPPB_DSI->click();
        // The DSI number and quantity go into the page's `mskPIsemPPB` fields, reached through
        // `p`, not through `d`.
        teste::Digita(p->mskPIsemPPB[21], ComDigito(QStringLiteral("097654321"), QStringLiteral("DSI")));
        teste::Digita(d->txtPIsemPPBDSI[4], QStringLiteral("1"));
        teste::Digita(p->mskPIsemPPB[19], QStringLiteral("10,5"));
        DigitaValoresUnitarios(d->txtMoedaDSI_PIsemPPB, d->mskVlUnitMedidaDSI_PIsemPPB);
    } else {
        ClicaOpcao(d->optNFA_tabPIsemPPB);
        teste::Digita(d->mskPIsemPPBNFA0, QStringLiteral("1234"));
        teste::Digita(d->txtPIsemPPBNFA[1], QStringLiteral("a1"));
        teste::Digita(d->mskEmissaoNFA_PIsemPPB, QStringLiteral("10052005"));
        teste::Digita(d->txtPIsemPPBNFA[3], QStringLiteral("5"));
        teste::Digita(d->txtPIsemPPBNFA[4], QStringLiteral("5102"));
        teste::Digita(d->mskCNPJEmissorNFA_PIsemPPB, QStringLiteral("11222333000181"));
        teste::Digita(p->mskPIsemPPB[15], QStringLiteral("10,5"));
        // Typed only when the window leaves the field enabled, so a case where it is disabled
        // still reaches Incluir.
        if (p->mskPIsemPPB[17]->isEnabled())
            teste::Digita(p->mskPIsemPPB[17], QStringLiteral("1,25"));
    }
    const QString tipo = QStringList{DI, DSI, NFA}.at(c.documentoSemPPB);
    if (inclui(d->cmdIncluir_tabPIsemPPB, QStringLiteral("documento do insumo ") + tipo))
        incluidos << tipo;
}

// Types fixed quantity and values; the case supplies only the NCM, the product code and the unit.
void DigitacaoMensal::nacional(const CasoMensal& c)
{
    Pagina100Nacional* p = j->pagina100Nacional;
    teste::ClicaAba(j->tabDeclaracao, Pagina100Nacional::PAGINA);
    teste::Digita(p->mskNumNCM100, c.ncmNacional);
    teste::Digita(p->txtCodProd100N, c.produtoNacional);
    teste::Digita(p->msk100N[2], QStringLiteral("7"));
    EscolheNome(p->cboUnidade100, c.unidadeNacional);
    teste::Digita(p->msk100N[0], QStringLiteral("8,5"));
    teste::Digita(p->msk100N[1], QStringLiteral("1234,5"));
    if (inclui(p->cmdIncluir_tab100Nacional_Mensal, QStringLiteral("item 100% nacional")))
        incluidos << NACIONAL;
}

// The callback sets `j`, types the general data and then the pages in a fixed order, and clears
// `j` at the end, so the page methods are only valid while it runs. A negative `documentoPE` or
// `picom`, or an empty `semPPB`, leaves that page untouched.
Montagem DigitacaoMensal::monta(const CasoMensal& c, int n)
{
    return MontaNova<frmVUTmensalNovo>(*this, "mnuDeclaracaoNovaMensal", frmCodVUTmensalNovo,
                                       "the monthly window did not open", c, n,
                                       [this, &c, n](frmVUTmensalNovo* janela, const QString& cnpj) {
                                           j = janela;
                                           geral(c, cnpj, n);
                                           if (c.documentoPE >= 0)
                                               produtoEstrangeiro(c);
                                           if (c.picom >= 0)
                                               comPPB(c);
                                           if (!c.semPPB.isEmpty())
                                               semPPB(c);
                                           if (c.nacional)
                                               nacional(c);
                                           j = nullptr;
                                       });
}

// ---------------------------------------------------------------------------------------------
// The individual window

namespace {

// The entry a list gained last (the item or insumo just included).
void EscolheUltimo(plat::Lista* lista)
{
    // Picks the last entry because the item or insumo just included is the one the document must
    // refer to. An empty list leaves nothing chosen.
    if (lista->listCount() > 0)
        teste::Escolhe(lista, lista->list(lista->listCount() - 1));
}

} // namespace

// Unlike the monthly program, this constructor registers no window.
DigitacaoIndividual::DigitacaoIndividual(Tabelas tabelas, const QStringList& unidadesAMais)
    : Programa(tabelas, unidadesAMais)
{
}

// Besides the CNPJ, it types a fixed registration number, dates and operation fields. The bank
// fields are typed unless the case has `semBanco`.
void DigitacaoIndividual::geral(const CasoIndividual& c, const QString& cnpj, int n)
{
    teste::Digita(j->mskDadosGerais[1], cnpj);
    teste::Digita(j->mskDadosGerais[2], QStringLiteral("12345678"));
    if (!c.semBanco) {
        teste::Digita(j->txtDadosGerais[1], QStringLiteral("001"));
        teste::Digita(j->txtDadosGerais[2], QStringLiteral("1234"));
        teste::Digita(j->txtDadosGerais[3], QStringLiteral("12345X"));
    }
    // The number differs per case: n = 5 gives "1005".
    teste::Digita(j->mskDadosGeraisIndividual[3], QString::number(1000 + n));
    teste::Digita(j->txtDadosGeraisIndividual[1], QStringLiteral("AB"));
    teste::Digita(j->mskDadosGeraisIndividual[0], QStringLiteral("05032009"));
    teste::Digita(j->mskDadosGeraisIndividual[1], QStringLiteral("06032009"));
    // The CFOP is typed only when the case gives one; otherwise the field keeps what the window
    // put there.
    if (!c.cfop.isEmpty())
        teste::Digita(j->txtDadosGeraisIndividual[2], c.cfop);
    // The CNPJ option must be chosen before the recipient's number is typed into the next field.
    ClicaOpcao(j->optCNPJ_tabDadosGerais_Individual, 6);
    teste::Digita(j->mskDadosGeraisIndividual[2], QStringLiteral("11444777000161"));
    EscolheNome(j->cboUF, c.uf);
    // `alc` ticks the third of `ChkMand_Retif`, clicked 6 pixels in like the other options on this
    // window.
    if (c.alc)
        ClicaOpcao(j->ChkMand_Retif[2], 6);
}

// Types one PE item numbered by `proximoItem`. `tentaZero` may test it with a zero before the real
// inclusion, and a DI, DSI or NFA document follows only when the item is included and
// `documentoPE` is 0 to 2.
void DigitacaoIndividual::produtoEstrangeiro(const CasoIndividual& c)
{
    PaginaPEIndividual* p = j->paginaPE;
    teste::ClicaAba(j->tabDeclaracao, PaginaPEIndividual::PAGINA);
    teste::ClicaAba(p->tabProdutoEstrangeiro, 0);
    teste::Digita(p->txtProdutoEstrangeiroNFS[0], proximoItem());
    teste::Digita(p->mskProdutoEstrangeiroNFS[0], c.ncmPE);
    teste::Digita(p->txtCodProdPE, c.produtoPE);
    EscolheNome(p->cboUnidadePE, c.unidadePE);
    teste::Digita(p->mskProdutoEstrangeiroNFS[1], c.quantidadePE);
    teste::Digita(p->mskProdutoEstrangeiroNFS[2], c.valorPE);
    teste::Digita(p->mskProdutoEstrangeiroNFS[3], QStringLiteral("8,5"));
    teste::Digita(p->mskProdutoEstrangeiroNFS[5], c.ipiDestacadoPE);
    DigitaAliquota(p->chk_AliquotaTEC_tabPE, p->mskProdutoEstrangeiroNFS[6], p->txtProdutoEstrangeiroNFS[4], c.iiPE);
    DigitaAliquota(p->chk_AliquotaTIPI_tabPE, p->mskProdutoEstrangeiroNFS[7], p->txtProdutoEstrangeiroNFS[5], c.ipiPE);
    // The valid texts given here are the ones just typed, so when `tentaZero` puts them back, the
    // item is included as if no zero had been tried.
    tentaZero(c, ZeroRecusado::PE,
              {{p->mskProdutoEstrangeiroNFS[1], c.quantidadePE}, {p->mskProdutoEstrangeiroNFS[2], c.valorPE},
               {p->mskProdutoEstrangeiroNFS[3], QStringLiteral("8,5")}},
              p->grdConsultaNotaFiscalSaida, p->cmdIncluir_tabProdutoEstrangeiro);
    if (!inclui(p->cmdIncluir_tabProdutoEstrangeiro, QStringLiteral("item PE")))
        return;
    incluidos << PE;
    if (c.documentoPE > 2)
        return;
    // Sub-page 1 holds the item's documents.
    teste::ClicaAba(p->tabProdutoEstrangeiro, 1);
    EscolheUltimo(p->cboItem);
    if (c.documentoPE == 0) {
        ClicaOpcao(p->optDI_tabProdutoEstrangeiro, 6);
        teste::Digita(p->mskNumDI_PE, ComDigito(QStringLiteral("071234567"), QStringLiteral("DI")));
        teste::Digita(p->txtProdutoEstrangeiroDI[4], QStringLiteral("1"));
        teste::Digita(p->txtProdutoEstrangeiroDI[5], QStringLiteral("1"));
        teste::Digita(p->mskProdutoEstrangeiroDI[0], QStringLiteral("3"));
        teste::Digita(p->txtMoedaDI_PE[0], QStringLiteral("220"));
        teste::Digita(p->mskVlUnitMedidaDI_PE[0], QStringLiteral("10"));
    } else if (c.documentoPE == 1) {
        ClicaOpcao(p->optDSI_tabProdutoEstrangeiro, 6);
        teste::Digita(p->mskProdutoEstrangeiroDSI[0], ComDigito(QStringLiteral("091234567"), QStringLiteral("DSI")));
        teste::Digita(p->txtProdutoEstrangeiroDSI[3], QStringLiteral("1"));
        teste::Digita(p->mskProdutoEstrangeiroDSI[1], QStringLiteral("3"));
    } else {
        ClicaOpcao(p->optNFA_tabProdutoEstrangeiro, 6);
        teste::Digita(p->mskProdutoEstrangeiroNFA[7], QStringLiteral("123"));
        teste::Digita(p->txtProdutoEstrangeiroNFA[1], QStringLiteral("a1"));
        teste::Digita(p->mskProdutoEstrangeiroNFA[0], QStringLiteral("01012009"));
        teste::Digita(p->txtProdutoEstrangeiroNFA[2], QStringLiteral("1"));
        teste::Digita(p->txtProdutoEstrangeiroNFA[3], QStringLiteral("5102"));
        teste::Digita(p->mskProdutoEstrangeiroNFA[1], QStringLiteral("11222333000181"));
        teste::Digita(p->mskProdutoEstrangeiroNFA[2], QStringLiteral("3"));
        // The unit value is typed only when the window enables that field.
        if (p->mskProdutoEstrangeiroNFA[3]->isEnabled())
            teste::Digita(p->mskProdutoEstrangeiroNFA[3], QStringLiteral("10"));
    }
    const QString tipo = QStringList{DI, DSI, NFA}.at(c.documentoPE);
    if (inclui(p->cmdIncluir_TabPE, QStringLiteral("documento PE ") + tipo))
        incluidos << tipo;
}

// A `picom` of 0 types a DCRE item, any other value a DCR item. Both types build their number from
// the case number, so each case has its own: for n = 3, the DCRE is "2005" + "10003" = "200510003"
// and the DCR is "10003" + "2000" = "100032000".
void DigitacaoIndividual::comPPB(const CasoIndividual& c, int n)
{
    PaginaPIcomPPBIndividual* p = j->paginaPIcomPPB;
    plat::CampoMascarado* const* m = p->mskPIcomPPBIndividual;
    teste::ClicaAba(j->tabDeclaracao, PaginaPIcomPPBIndividual::PAGINA);
    if (c.picom == 0) {
        QTest::mouseClick(p->optDCRE_tabPIcomPPB_Individual, Qt::LeftButton);
        teste::Digita(p->txtPIcomPPBIndividual[0], proximoItem());
        teste::Digita(m[0], QStringLiteral("2005") + QString::number(10000 + n));
        teste::Digita(p->txtCodProdDCREPIcomPPB, c.produtoPIcom);
        teste::Digita(m[1], QStringLiteral("12,5"));
        teste::Digita(p->mskVlPisDCRE, c.pisDCR);
        teste::Digita(p->mskVlCofinsDCRE, c.cofinsDCR);
    } else {
        QTest::mouseClick(p->optDCR_tabPIcomPPB_Individual, Qt::LeftButton);
        teste::Digita(p->txtPIcomPPBIndividual[0], proximoItem());
        // The DCR mask takes its digits from its first place.
        m[2]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(m[2], Qt::Key_Home);
        QTest::keyClicks(m[2], QString::number(10000 + n) + QStringLiteral("2000"));
        teste::Digita(p->txtCodProdDCRPIcomPPB, c.produtoPIcom);
        EscolheNome(p->cboUnidadeDCR, c.unidadeDCR);
        teste::Digita(m[3], QStringLiteral("12,5"));
        teste::Digita(m[4], QStringLiteral("3,25"));
        teste::Digita(m[5], QStringLiteral("88"));
        teste::Digita(p->mskVlPisDCR, c.pisDCR);
        teste::Digita(p->mskVlCofinsDCR, c.cofinsDCR);
    }
    if (inclui(p->cmdIncluir_tabPIcomPPB_Individual, QStringLiteral("item PI com PPB")))
        incluidos << PI_COM_PPB;
}

// Types `c.insumosSemPPB` items, each with the code at the same index of `c.produtosSemPPB` and
// the same fixed quantity and value. Each included item gets the case's insumo. One document
// follows for the last item when any insumo was included.
void DigitacaoIndividual::semPPB(const CasoIndividual& c)
{
    PaginaPIsemPPBIndividual* p = j->paginaPIsemPPB;
    teste::ClicaAba(j->tabDeclaracao, PaginaPIsemPPBIndividual::PAGINA);
    bool algumInsumo = false;
    for (int i = 0; i < c.insumosSemPPB; ++i) {
        const QString codigo = c.produtosSemPPB.at(i);
        teste::ClicaAba(p->tabPIsemPPB, 0);
        teste::Digita(p->txtPIsemPPBNFS[0], proximoItem());
        teste::Digita(p->mskPIsemPPBNFS[0], c.ncmSemPPB);
        teste::Digita(p->txtCodProdPIsemPPB, codigo);
        EscolheNome(p->cboUnidadePIsemPPB, c.unidadeSemPPB);
        teste::Digita(p->mskPIsemPPBNFS[1], QStringLiteral("12"));
        teste::Digita(p->mskPIsemPPBNFS[2], QStringLiteral("1234,5"));
        // Only the first item is offered to `tentaZero`, so a case tests a zero at most once on
        // this page.
        if (i == 0)
            tentaZero(c, ZeroRecusado::SemPPB,
                      {{p->mskPIsemPPBNFS[1], QStringLiteral("12")}, {p->mskPIsemPPBNFS[2], QStringLiteral("1234,5")}},
                      p->grdConsultaProduto, p->cmdIncluir_tabPIsemPPB_NFS);
        // A rejected item gets no insumo, and the loop moves on to the next code.
        if (!inclui(p->cmdIncluir_tabPIsemPPB_NFS, QStringLiteral("item PI sem PPB ") + codigo))
            continue;
        incluidos << PI_SEM_PPB;
        teste::ClicaAba(p->tabPIsemPPB, 1);
        // The item just included is the last entry of the insumo sub-page's item list.
        EscolheUltimo(p->cboItem_PIsemPPB_Insumo);
        teste::Digita(p->txtCodInsPIsemPPB, c.insumo);
        teste::Digita(p->mskPIsemPPBNFS[5], c.ncmInsumo);
        EscolheNome(p->cboUnidadeInsumo, c.unidadeInsumo);
        teste::Digita(p->mskPIsemPPBNFS[6], QStringLiteral("2,5"));
        DigitaAliquota(p->chk_AliquotaTEC_tabPIsemPPB, p->mskPIsemPPBNFS[7], p->txtPIsemPPBNFS[8], c.iiInsumo);
        DigitaAliquota(p->chk_AliquotaTIPI_tabPIsemPPB, p->mskPIsemPPBNFS[8], p->txtPIsemPPBNFS[9], c.ipiInsumo);
        // `inclui` runs first so that every insumo is pressed, even after one has already
        // succeeded.
        algumInsumo = inclui(p->cmdIncluirInsumo, QStringLiteral("insumo ") + c.insumo) || algumInsumo;
    }
    if (!algumInsumo || c.documentoSemPPB < 0 || c.documentoSemPPB > 2)
        return;
    teste::ClicaAba(p->tabPIsemPPB, 2);
    EscolheUltimo(p->cmdItem_TabPIsemPPB_Documento);
    // The insumo is picked by code, in the spelling the window lists it with.
    EscolheCodigo(p->cmbCodigoControleInternoInsumo, c.insumo);
    if (c.documentoSemPPB == 0) {
        ClicaOpcao(p->optDI_tabPIsemPPB, 6);
        p->optPosterior1997_tabPIsemPPB_DI->click();
        teste::Digita(p->mskNumDI_PIsemPPBDI, ComDigito(QStringLiteral("081234567"), QStringLiteral("DI")));
        teste::Digita(p->txtPIsemPPBDI[4], QStringLiteral("001"));
        teste::Digita(p->txtPIsemPPBDI[5], QStringLiteral("02"));
        teste::Digita(p->mskPIsemPPBDI[0], QStringLiteral("10,5"));
        if (c.diInsumoSoSuspensao) {
            ClicaCaixa(p->chkDecretoLei28867_tabPIsemPPB_DI);
            ClicaCaixa(p->chk_Suspensao_DI_TabPIsemPPB);
        }
        DigitaValoresUnitarios(p->txtMoedaDI_PIsemPPB, p->mskVlUnitMedidaDI_PIsemPPB);
    } else if (c.documentoSemPPB == 1) {
        ClicaOpcao(p->optDSI_tabPIsemPPB, 6);
        p->optPosterior1997_tabPIsemPPB_DSI->click();
        teste::Digita(p->mskPIsemPPBDSI[0], ComDigito(QStringLiteral("097654321"), QStringLiteral("DSI")));
        teste::Digita(p->txtPIsemPPBDSI[3], QStringLiteral("1"));
        teste::Digita(p->mskPIsemPPBDSI[1], QStringLiteral("10,5"));
        DigitaValoresUnitarios(p->txtMoedaDSI_PIsemPPB, p->mskVlUnitMedidaDSI_PIsemPPB);
    } else {
        ClicaOpcao(p->optNFA_tabPIsemPPB, 6);
        // `campos` and `textos` are matched by index: for example, the first field gets "1234" and
        // the last gets "1,25". A disabled field is skipped, and the texts after it still go to
        // their own fields.
        const QList<plat::CampoTexto*> campos = {p->mskPIsemPPBNFA[4], p->txtPIsemPPBNFA[1], p->mskPIsemPPBNFA[0],
                                                 p->txtPIsemPPBNFA[2], p->txtPIsemPPBNFA[3], p->mskPIsemPPBNFA[1],
                                                 p->mskPIsemPPBNFA[2], p->mskPIsemPPBNFA[3]};
        const QStringList textos = {"1234", "A1", "01012009", "001", "5102", "11222333000181", "12,5", "1,25"};
        for (int i = 0; i < campos.size(); ++i)
            if (campos.at(i)->isEnabled())
                teste::Digita(campos.at(i), textos.at(i));
    }
    const QString tipo = QStringList{DI, DSI, NFA}.at(c.documentoSemPPB);
    if (inclui(p->cmdIncluir_tabPIsemPPB, QStringLiteral("documento do insumo ") + tipo))
        incluidos << tipo;
}

// Types one item numbered by `proximoItem` with fixed quantity and values. `tentaZero` may first
// try a zero in one of those three fields.
void DigitacaoIndividual::nacional(const CasoIndividual& c)
{
    Pagina100NacionalIndividual* p = j->pagina100Nacional;
    teste::ClicaAba(j->tabDeclaracao, Pagina100NacionalIndividual::PAGINA);
    teste::Digita(p->txt100NacionalIndividual[0], proximoItem());
    teste::Digita(p->msk100NacionalIndividual[0], c.ncmNacional);
    teste::Digita(p->txtCodProd100N, c.produtoNacional);
    EscolheNome(p->cboUnidade100, c.unidadeNacional);
    teste::Digita(p->msk100NacionalIndividual[1], QStringLiteral("12"));
    teste::Digita(p->msk100NacionalIndividual[2], QStringLiteral("1234,5"));
    teste::Digita(p->msk100NacionalIndividual[3], QStringLiteral("8,5"));
    tentaZero(c, ZeroRecusado::Nacional,
              {{p->msk100NacionalIndividual[1], QStringLiteral("12")}, {p->msk100NacionalIndividual[2], QStringLiteral("1234,5")},
               {p->msk100NacionalIndividual[3], QStringLiteral("8,5")}},
              p->grdConsultaNotaFiscalSaida_tab100NacionalIndividual, p->cmdIncluir_tab100NacionalIndividual);
    if (inclui(p->cmdIncluir_tab100NacionalIndividual, QStringLiteral("item 100% nacional")))
        incluidos << NACIONAL;
}

// Does something only for the case whose `zero.pagina` names this page. It records the grid's rows
// from row 1 on, types `zero.texto` into one field and presses Incluir by key or by mouse. It then
// checks that the new messages include the "greater than zero" text and that the grid did not
// change. It always puts the field's valid text back afterwards, so the caller's own Incluir that
// follows gets valid input.
void DigitacaoIndividual::tentaZero(const CasoIndividual& c, ZeroRecusado::Pagina pagina,
                                    const QList<std::pair<plat::CampoTexto*, QString>>& campos, plat::Grade* grade,
                                    QAbstractButton* incluir)
{
    if (c.zero.pagina != pagina)
        return;
    const QString maiorQueZero = QStringLiteral("Campo deve ser maior que zero.");
    // The field is chosen by `zero.campo` modulo the number of fields: with three fields, campo 4
    // picks index 1, the second one.
    const auto& [campo, valido] = campos.at(c.zero.campo % campos.size());
    const QString nome = teste::NomeDoControle(campo);
    const QString como = c.zero.porTecla ? QStringLiteral("tecla") : QStringLiteral("clique");
    const auto linhas = [grade] {
        QStringList r;
        for (int l = 1; l < grade->rows(); ++l)
            r << teste::LinhaDaGrade(grade, l).join(QLatin1Char('|'));
        return r;
    };
    const QStringList antesDoZero = linhas();
    teste::Digita(campo, c.zero.texto);
    // The message count is taken before Incluir is pressed, so `mid(antes)` keeps only the
    // messages this press produced.
    const int antes = mensagens.quantidade();
    if (c.zero.porTecla) {
        // The Tab that leaves the field, and the key that presses Incluir already typed behind it.
        incluir->setFocus(Qt::TabFocusReason);
        QTest::keyClick(incluir, Qt::Key_Space);
    } else {
        QTest::mouseClick(incluir, Qt::LeftButton);
    }
    const QStringList vistas = mensagens.textos().mid(antes);
    // Every attempt is logged, whether or not it was refused.
    registro << QStringLiteral("%1 \"%2\" e Incluir por %3: %4").arg(nome, c.zero.texto, como, vistas.join(QLatin1String(" | ")));
    const QStringList depois = linhas();
    // A failure is recorded if the message is missing or the grid's rows differ in any way. The
    // failure text names the field, the text, how Incluir was pressed, the messages seen and the
    // grid after the press.
    if (!vistas.contains(maiorQueZero) || depois != antesDoZero)
        falhas << QStringLiteral("%1 typed \"%2\", Incluir by %3: %4; the grid %5")
                      .arg(nome, c.zero.texto, como,
                           vistas.isEmpty() ? QStringLiteral("no message")
                                            : QStringLiteral("\"%1\"").arg(vistas.join(QLatin1String("\" | \""))),
                           depois == antesDoZero ? QStringLiteral("unchanged")
                                                 : QStringLiteral("became %1").arg(depois.join(QLatin1String(" / "))));
    else
        incluidos << QStringLiteral("zero recusado por ") + como;
    // Puts back the text the caller typed, so the inclusion that follows is unaffected by the
    // attempt.
    teste::Digita(campo, valido);
}

Montagem DigitacaoIndividual::monta(const CasoIndividual& c, int n)
{
    // `item` is zeroed before the window opens, outside the callback, so no page runs with the
    // value left by the previous case.
    item = 0;
    return MontaNova<frmVUTindividualNovo>(*this, "mnuDeclaracaoNovaIndividual", frmCodVUTindividualNovo,
                                           "the individual window did not open", c, n,
                                           [this, &c, n](frmVUTindividualNovo* janela, const QString& cnpj) {
                                               j = janela;
                                               geral(c, cnpj, n);
                                               if (c.documentoPE >= 0)
                                                   produtoEstrangeiro(c);
                                               if (c.picom >= 0)
                                                   comPPB(c, n);
                                               // This window's PI sem PPB page runs on a count of
                                               // insumos, where the monthly window's runs on a
                                               // non-empty list.
                                               if (c.insumosSemPPB > 0)
                                                   semPPB(c);
                                               if (c.nacional)
                                                   nacional(c);
                                               j = nullptr;
                                           });
}

} // namespace teste::idavolta
