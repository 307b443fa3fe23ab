// The "Documento de Origem" sub-page of the individual window's foreign-products page: one PE
// item of the invoice chosen by its number, one kind of entry document to which the four
// buttons pass their action, and the DI entry with its value frames and the item's DIs listed.
// The DI's check, include, alter and delete are the steps the insumo's DI entry takes too
// (EntradaDIIndividual). Every write goes to the database at once inside the window's
// transaction. The DSI and NF entries are built on their own (PaginaDSIPEIndividual,
// PaginaNFAPEIndividual).
#include "individual/PaginaPEIndividual.h"
#include "individual/frmVUTindividualNovo.h"
#include "individual/DocumentosDIIndividual.h"
#include "individual/DocumentosPEIndividual.h"
#include "individual/EntradaDIIndividual.h"

#include "core/Estado.h"
#include "core/FuncoesJanela.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "database/Recordset.h"
#include "declaration/EventosGrade.h"
#include "declaration/ListasReferencia.h"
#include "declaration/QuadrosValorDocumento.h"
#include "declaration/TiposDocumento.h"
#include "fieldrules/CampoCodigoMoeda.h"
#include "fieldrules/CampoInteiro.h"
#include "fieldrules/CampoNumeroDI.h"
#include "fieldrules/Kit.h"
#include "fieldrules/NumeroDocumentoAnterior1997.h"
#include "individual/Itens100NacionalIndividual.h"
#include "platform/BotaoComando.h"
#include "platform/Foco.h"
#include "platform/MessageBox.h"
#include "platform/Nomeado.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vut {

using plat::elemento;
using plat::larguraEmCaracteres;
using plat::nomeado;
using plat::rotulo;

namespace {

// These two numbers, with SUBPAGINA_PRODUTO, are indices into the declaration's tabs and the
// foreign-products page's inner tabs. Each rule below is given the pair {tabDeclaracao,
// PAGINA_PE}, {tabProdutoEstrangeiro, SUBPAGINA_DOCUMENTO}, which places it on this sub-page.
constexpr int PAGINA_PE = 1;
constexpr int SUBPAGINA_PRODUTO = 0;
constexpr int SUBPAGINA_DOCUMENTO = 1;

// True only for MARCADO. Any other value of the box counts as unmarked, so the value frames follow
// only a real tick.
bool marcado(const plat::CaixaMarcacao* caixa) { return caixa->value() == plat::MARCADO; }

// The DI number's rule, as its steps and the include's and alter's checks apply it.
ParametrosNumeroDI numeroDI(const PaginaPEIndividual& j)
{
    // Built anew on every call, so each step and check gets its own copy. Both tab levels are
    // named, so a failing number leads back to this sub-page and not just to the PE page.
    return ParametrosNumeroDI::DI(msg::NUMERO_DI_INVALIDO_PEI,
                                  {{j.janela().tabDeclaracao, PAGINA_PE}, {j.tabProdutoEstrangeiro, SUBPAGINA_DOCUMENTO}});
}

// The adição's and its item's rules, as their leave steps and the include's and alter's checks
// apply them.
ParametrosInteiro AdicaoDI(const QList<plat::Pagina>& subPagina)
{
    // The three-character pattern matches the width that montaEntradaDI gives t[4], the adição.
    // Both rules share the message and the sub-page list they are given.
    return {QStringLiteral("000"), msg::MAIOR_QUE_ZERO, subPagina};
}
// Same as the adição's rule but with a two-character pattern, matching t[5]'s width of two.
ParametrosInteiro ItemAdicaoDI(const QList<plat::Pagina>& subPagina)
{
    return {QStringLiteral("00"), msg::MAIOR_QUE_ZERO, subPagina};
}

// The sub-page's buttons.
plat::BotaoComando* botao(const char* texto, const char* nome)
{
    // The caption is read as UTF-8, so accented button texts passed as plain char literals keep
    // their letters.
    return nomeado(new plat::BotaoComando(QString::fromUtf8(texto)), nome);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Layout

QWidget* PaginaPEIndividual::montaDocumentoPE()
{
    // Order matters here. The DI and DSI entries must be built before plat::DefineEntrada, which
    // names their first fields, and before ligaDocumentoPE, which connects every control created
    // in this method and in montaEntradaDI, montaEntradaDSI, montaEntradaNFA and montaConsultaNFA.
    auto* pagina = new QWidget;
    cboItem = nomeado(new plat::Lista, "cboItem");
    txtCodigoControleInternoProduto = nomeado(new plat::CampoTexto, "txtCodigoControleInternoProduto");
    txtQuantidadeTotalProduto = nomeado(new plat::CampoTexto, "txtQuantidadeTotalProduto");
    // Both fields only show what cboItem_Click reads for the chosen item: they are read-only, out
    // of the focus chain, and 15 characters long and wide.
    for (plat::CampoTexto* c : {txtCodigoControleInternoProduto, txtQuantidadeTotalProduto}) {
        c->defineComprimentoMaximo(15);
        c->setReadOnly(true);
        c->setFocusPolicy(Qt::NoFocus);
        larguraEmCaracteres(c, 15);
    }
    cboItem->setMinimumContentsLength(5);

    fraProduto_tabProdutoEstrangeiro = nomeado(new QGroupBox(QStringLiteral("Produto")), "fraProduto_tabProdutoEstrangeiro");
    auto* item = new QGridLayout(fraProduto_tabProdutoEstrangeiro);
    item->addWidget(rotulo(QStringLiteral("Item"), cboItem), 0, 0);
    item->addWidget(cboItem, 1, 0);
    item->addWidget(rotulo(QStringLiteral("Código do produto"), txtCodigoControleInternoProduto), 0, 1);
    item->addWidget(txtCodigoControleInternoProduto, 1, 1);
    item->addWidget(rotulo(QStringLiteral("Quantidade Comercial"), txtQuantidadeTotalProduto), 0, 2);
    item->addWidget(txtQuantidadeTotalProduto, 1, 2);
    // The empty fourth column takes all spare width, so the three item columns stay packed at the
    // left.
    item->setColumnStretch(3, 1);

    fraDocumentoEntrada_tabProdutoEstrangeiro =
        nomeado(new QGroupBox(QStringLiteral("Documento de Entrada")), "fraDocumentoEntrada_tabProdutoEstrangeiro");
    auto* lo = new QHBoxLayout(fraDocumentoEntrada_tabProdutoEstrangeiro);
    optDI_tabProdutoEstrangeiro = nomeado(new plat::BotaoOpcao(QStringLiteral("DI")), "optDI_tabProdutoEstrangeiro");
    optDSI_tabProdutoEstrangeiro = nomeado(new plat::BotaoOpcao(QStringLiteral("DSI")), "optDSI_tabProdutoEstrangeiro");
    optNFA_tabProdutoEstrangeiro = nomeado(new plat::BotaoOpcao(QStringLiteral("NF")), "optNFA_tabProdutoEstrangeiro");
    // The same three options also stay enabled after fechaTiposPE; only cboItem_Click with a real
    // choice enables them.
    for (plat::BotaoOpcao* o : {optDI_tabProdutoEstrangeiro, optDSI_tabProdutoEstrangeiro, optNFA_tabProdutoEstrangeiro}) {
        // Until an item is chosen in this window.
        o->setEnabled(false);
        lo->addWidget(o);
    }

    // The item and the kind stay in view above the kind's entry and list, however far the
    // clerk goes down or across them.
    auto* escolhas = new QWidget;
    auto* topo = new QHBoxLayout(escolhas);
    // Stretch 1 goes to the item frame, so the kind frame keeps only the width its three options
    // need.
    topo->addWidget(fraProduto_tabProdutoEstrangeiro, 1);
    topo->addWidget(fraDocumentoEntrada_tabProdutoEstrangeiro);

    fraDI_tabProdutoEstrangeiro = nomeado(new QGroupBox(QStringLiteral("DI de Entrada")), "fraDI_tabProdutoEstrangeiro");
    auto* entrada = new QVBoxLayout(fraDI_tabProdutoEstrangeiro);
    entrada->setContentsMargins(6, 2, 6, 4);
    // Creates mskNumDI_PE, txtProdutoEstrangeiroDI and the DI value pairs, which DefineEntrada and
    // ligaDocumentoPE below expect to exist.
    entrada->addWidget(montaEntradaDI());

    fraConsultaDI_tabProdutoEstrangeiro =
        nomeado(new QGroupBox(QStringLiteral("Consulta DI")), "fraConsultaDI_tabProdutoEstrangeiro");
    grdConsultaDI_tabProdutoEstrangeiro = nomeado(new plat::Grade, "grdConsultaDI_tabProdutoEstrangeiro");
    auto* consulta = new QVBoxLayout(fraConsultaDI_tabProdutoEstrangeiro);
    consulta->setContentsMargins(4, 2, 4, 4);
    consulta->addWidget(grdConsultaDI_tabProdutoEstrangeiro);

    // montaEntradaDSI also creates lblQuantidadeDSI_PE, which cboItem_Click relabels with the
    // item's unit.
    fraDSI_tabProdutoEstrangeiro = montaEntradaDSI();
    fraConsultaDSI_tabProdutoEstrangeiro =
        nomeado(new QGroupBox(QStringLiteral("Consulta DSI")), "fraConsultaDSI_tabProdutoEstrangeiro");
    grdConsultaDSI_tabProdutoEstrangeiro = nomeado(new plat::Grade, "grdConsultaDSI_tabProdutoEstrangeiro");
    auto* consultaDSI = new QVBoxLayout(fraConsultaDSI_tabProdutoEstrangeiro);
    consultaDSI->setContentsMargins(4, 2, 4, 4);
    consultaDSI->addWidget(grdConsultaDSI_tabProdutoEstrangeiro);
    fraNFA_tabProdutoEstrangeiro = montaEntradaNFA();
    fraConsultaNFA_tabProdutoEstrangeiro = montaConsultaNFA();

    auto* l = new QVBoxLayout(pagina);
    // All six frames start hidden. MostraFramesTipo later shows only the entry and list pair of
    // the kind chosen, and fechaTiposPE hides them all again.
    for (QGroupBox* q : {fraDI_tabProdutoEstrangeiro, fraConsultaDI_tabProdutoEstrangeiro, fraDSI_tabProdutoEstrangeiro,
                         fraConsultaDSI_tabProdutoEstrangeiro, fraNFA_tabProdutoEstrangeiro,
                         fraConsultaNFA_tabProdutoEstrangeiro}) {
        q->hide();
        // The entry keeps its height; the list takes what is left.
        l->addWidget(q, q == fraConsultaDI_tabProdutoEstrangeiro || q == fraConsultaDSI_tabProdutoEstrangeiro ? 1 : 0);
    }
    l->addStretch(0);

    // The four buttons start hidden as well. escolheTipoPE shows them once a kind is chosen, and
    // fechaTiposPE hides them again.
    auto* botoes = new QHBoxLayout;
    cmdIncluir_TabPE = botao("Incluir", "cmdIncluir_TabPE");
    cmdAlterar_TabPE = botao("Alterar", "cmdAlterar_TabPE");
    cmdExcluir_TabPE = botao("Excluir", "cmdExcluir_TabPE");
    cmdLimpar_TabPE = botao("Limpar", "cmdLimpar_TabPE");
    // One kind's entry shows at a time, its number in the form chosen: the first shown is its
    // own; with no kind chosen, the item's list.
    plat::DefineEntrada({cmdIncluir_TabPE, cmdAlterar_TabPE, cmdExcluir_TabPE, cmdLimpar_TabPE},
                        {mskNumDI_PE, txtProdutoEstrangeiroDI[1], mskProdutoEstrangeiroDSI[0], txtProdutoEstrangeiroDSI[0],
                         mskProdutoEstrangeiroNFA[7], cboItem});
    botoes->addStretch();
    for (plat::BotaoComando* b : {cmdIncluir_TabPE, cmdAlterar_TabPE, cmdExcluir_TabPE, cmdLimpar_TabPE}) {
        b->hide();
        botoes->addWidget(b);
    }
    // Until a grid row is loaded there is nothing to alter, delete or put back.
    cmdAlterar_TabPE->setEnabled(false);
    cmdExcluir_TabPE->setEnabled(false);
    cmdLimpar_TabPE->setEnabled(false);
    l->addLayout(botoes);

    // Wired last, when every control it connects already exists; it also runs ligaEntradaDSI.
    ligaDocumentoPE();
    // The choice row is passed apart from the page, so only the page below it scrolls.
    return plat::paginaRolavelSobTopo(escolhas, pagina);
}

// Only indices 0, 1, 2, 4 and 5 of txtProdutoEstrangeiroDI are created. 0 to 2 hold the older
// number's three parts, 4 the adição and 5 its item; index 3 is never set or read in this file's
// DI code.
QWidget* PaginaPEIndividual::montaEntradaDI()
{
    auto* entrada = new QWidget;
    plat::CampoTexto** t = txtProdutoEstrangeiroDI;

    mskNumDI_PE = nomeado(new plat::CampoMascarado, "mskNumDI_PE");
    // The electronic form is ten digits, as two, slash, seven, dash, one. The row load tests
    // digitos(), so the mask's separators alone do not count as a number.
    mskNumDI_PE->defineMascara(QStringLiteral("##/#######-#"));
    for (int i : {0, 1, 2, 4, 5})
        t[i] = elemento(new plat::CampoTexto, "txtProdutoEstrangeiroDI", i);
    larguraEmCaracteres(t[4], 3);
    larguraEmCaracteres(t[5], 2);

    // Builds both number forms' frames and their two options, and returns the row that holds them.
    QHBoxLayout* linhaNumero = MontaFormasNumero(
        QStringLiteral("DI"), fraEletronica_tabProdutoEstrangeiro_DI, optPosterior1997_tabProdutoEstrangeiro_DI,
        optAnterior1997_tabProdutoEstrangeiro_DI, fraPosterior1997_tabProdutoEstrangeiro_DI,
        fraAnterior1997_tabProdutoEstrangeiro_DI, mskNumDI_PE, {t[0], t[1], t[2]});

    mskProdutoEstrangeiroDI[0] = elemento(new plat::CampoMascarado, "mskProdutoEstrangeiroDI", 0);
    // Seventeen characters wide, enough for the 9_5 decimal format set on it in ligaDocumentoPE.
    larguraEmCaracteres(mskProdutoEstrangeiroDI[0], 17);
    lblQuantidadeDI_PE = nomeado(new QLabel(QStringLiteral("Quant. comercial")), "lblQuantidadeDI_PE");
    lblQuantidadeDI_PE->setBuddy(mskProdutoEstrangeiroDI[0]);
    chkDecretoLei28867_tabProdutoEstrangeiro_DI = nomeado(new plat::CaixaMarcacao(QStringLiteral("Decreto-Lei 288/67")),
                                                          "chkDecretoLei28867_tabProdutoEstrangeiro_DI");
    chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI =
        nomeado(new plat::CaixaMarcacao(QStringLiteral("Obsolescência, Resíduo ou Sucata")),
                "chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI");
    chk_Suspensao_DI_TabPE = nomeado(
        new plat::CaixaMarcacao(QStringLiteral("DI com suspensão de PIS/PASEP e COFINS (Lei n° 10.865/2004)")),
        "chk_Suspensao_DI_TabPE");
    // The entry as its clearing leaves it: the window opens on a DI ready to be typed.
    chkDecretoLei28867_tabProdutoEstrangeiro_DI->setValue(plat::MARCADO);

    // Product, freight and insurance, each currency with its lookup and its unit value.
    QHBoxLayout* valores = MontaParesValor(QStringLiteral("DI"),
                                           {&fraProduto_tabProdutoEstrangeiro_DI,
                                            &fraFreteInternacional_tabProdutoEstrangeiro_DI,
                                            &fraSeguroInternacional_tabProdutoEstrangeiro_DI},
                                           txtMoedaDI_PE, mskVlUnitMedidaDI_PE, m_janela.cmdAssistenteMoeda, 0);

    auto* l = new QVBoxLayout(entrada);
    l->setContentsMargins(0, 0, 0, 0);
    // Lays out the number row, adição and item, quantity, the two boxes, the suspension box and
    // the three value pairs in one column.
    MontaCorpoEntradaDI(l, linhaNumero, t[4], t[5], lblQuantidadeDI_PE, mskProdutoEstrangeiroDI[0],
                        {chkDecretoLei28867_tabProdutoEstrangeiro_DI, chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI},
                        chk_Suspensao_DI_TabPE, valores);

    // Each currency's lookup button sits between the currency and its unit value, so Tab reaches
    // it before the value.
    QWidget* ordem[] = {optPosterior1997_tabProdutoEstrangeiro_DI,
                        optAnterior1997_tabProdutoEstrangeiro_DI,
                        mskNumDI_PE,
                        t[0],
                        t[1],
                        t[2],
                        t[4],
                        t[5],
                        mskProdutoEstrangeiroDI[0],
                        chkDecretoLei28867_tabProdutoEstrangeiro_DI,
                        chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI,
                        chk_Suspensao_DI_TabPE,
                        txtMoedaDI_PE[0],
                        m_janela.cmdAssistenteMoeda[0],
                        mskVlUnitMedidaDI_PE[0],
                        txtMoedaDI_PE[1],
                        m_janela.cmdAssistenteMoeda[1],
                        mskVlUnitMedidaDI_PE[1],
                        txtMoedaDI_PE[2],
                        m_janela.cmdAssistenteMoeda[2],
                        mskVlUnitMedidaDI_PE[2]};
    // Chains each widget to the next. The 21 widgets listed give 20 setTabOrder calls, from the
    // posterior option to the insurance value.
    for (size_t i = 1; i < std::size(ordem); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);
    return entrada;
}

void PaginaPEIndividual::ligaDocumentoPE()
{
    // Identical to documento below. Both name this sub-page under the PE page for the rules they
    // are given.
    const QList<plat::Pagina> subPagina = {{m_janela.tabDeclaracao, PAGINA_PE}, {tabProdutoEstrangeiro, SUBPAGINA_DOCUMENTO}};
    plat::CampoTexto* const* t = txtProdutoEstrangeiroDI;

    const QList<plat::Pagina> documento = {{m_janela.tabDeclaracao, PAGINA_PE}, {tabProdutoEstrangeiro, SUBPAGINA_DOCUMENTO}};
    m_janela.ligaPartesAnterior1997(t, 96, &documento);
    // The adição and its item take integer rules whose patterns match their two- and
    // three-character widths.
    CampoInteiro::Aplica(t[4], AdicaoDI(subPagina));
    CampoInteiro::Aplica(t[5], ItemAdicaoDI(subPagina));
    // The DI pairs use lookup buttons 0, 1 and 2.
    ligaParesValorPE(txtMoedaDI_PE, mskVlUnitMedidaDI_PE, 0);

    // The number's and the quantity's rules run through the window's own handlers.
    plat::CampoMascarado* quantidade = mskProdutoEstrangeiroDI[0];
    // Sets only the 9_5 display format here. Zero refusal and the load guard come from
    // quantidadeDocumentoPE, which the handlers below build on each event.
    CampoDecimal::Formata(quantidade, ParametrosDecimal::Conjunto9_5());
    connect(mskNumDI_PE, &plat::CampoTexto::GotFocus, this, &PaginaPEIndividual::mskNumDI_PE_GotFocus);
    connect(mskNumDI_PE, &plat::CampoTexto::KeyPress, this, &PaginaPEIndividual::mskNumDI_PE_KeyPress);
    connect(mskNumDI_PE, &plat::CampoTexto::Change, this, &PaginaPEIndividual::mskNumDI_PE_Change);
    connect(mskNumDI_PE, &plat::CampoTexto::LostFocus, this, &PaginaPEIndividual::mskNumDI_PE_LostFocus);
    // The quantity is element 0 of its array; the handlers take an index, so each lambda passes 0.
    connect(quantidade, &plat::CampoTexto::GotFocus, this, [this] { mskProdutoEstrangeiroDI_GotFocus(0); });
    connect(quantidade, &plat::CampoTexto::KeyPress, this, [this](int& codigo) { mskProdutoEstrangeiroDI_KeyPress(0, codigo); });
    connect(quantidade, &plat::CampoTexto::Change, this, [this] { mskProdutoEstrangeiroDI_Change(0); });
    connect(quantidade, &plat::CampoTexto::LostFocus, this, [this] { mskProdutoEstrangeiroDI_LostFocus(0); });
    // Each rule rebuilds its parameters when asked, so a check run at any time sees the current
    // tab objects.
    DefineRegra(mskNumDI_PE, [this] { return CampoNumeroDI::Julga(mskNumDI_PE, numeroDI(*this)); });
    DefineRegra(quantidade, [this, quantidade] { return CampoDecimal::Julga(quantidade, quantidadeDocumentoPE()); });

    connect(tabProdutoEstrangeiro, &plat::Abas::Click, this, &PaginaPEIndividual::tabProdutoEstrangeiro_Click);
    connect(cboItem, &plat::Lista::Click, this, &PaginaPEIndividual::cboItem_Click);
    connect(txtQuantidadeTotalProduto, &plat::CampoTexto::GotFocus, this,
            &PaginaPEIndividual::txtQuantidadeTotalProduto_GotFocus);
    connect(optDI_tabProdutoEstrangeiro, &plat::BotaoOpcao::Click, this,
            &PaginaPEIndividual::optDI_tabProdutoEstrangeiro_Click);
    connect(optDSI_tabProdutoEstrangeiro, &plat::BotaoOpcao::Click, this,
            &PaginaPEIndividual::optDSI_tabProdutoEstrangeiro_Click);
    connect(optNFA_tabProdutoEstrangeiro, &plat::BotaoOpcao::Click, this,
            &PaginaPEIndividual::optNFA_tabProdutoEstrangeiro_Click);
    connect(optPosterior1997_tabProdutoEstrangeiro_DI, &plat::BotaoOpcao::Click, this,
            &PaginaPEIndividual::optPosterior1997_tabProdutoEstrangeiro_DI_Click);
    connect(optAnterior1997_tabProdutoEstrangeiro_DI, &plat::BotaoOpcao::Click, this,
            &PaginaPEIndividual::optAnterior1997_tabProdutoEstrangeiro_DI_Click);
    connect(chkDecretoLei28867_tabProdutoEstrangeiro_DI, &plat::CaixaMarcacao::Click, this,
            &PaginaPEIndividual::chkDecretoLei28867_tabProdutoEstrangeiro_DI_Click);
    connect(chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI, &plat::CaixaMarcacao::Click, this,
            &PaginaPEIndividual::chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI_Click);
    connect(chk_Suspensao_DI_TabPE, &plat::CaixaMarcacao::Click, this,
            &PaginaPEIndividual::chk_Suspensao_DI_TabPE_Click);
    connect(cmdIncluir_TabPE, &QPushButton::clicked, this, &PaginaPEIndividual::cmdIncluir_TabPE_Click);
    connect(cmdAlterar_TabPE, &QPushButton::clicked, this, &PaginaPEIndividual::cmdAlterar_TabPE_Click);
    connect(cmdExcluir_TabPE, &QPushButton::clicked, this, &PaginaPEIndividual::cmdExcluir_TabPE_Click);
    connect(cmdLimpar_TabPE, &QPushButton::clicked, this, &PaginaPEIndividual::cmdLimpar_TabPE_Click);

    // The PE item grid's family: a reload makes row 1 current, and that row change loads it.
    DiferencasGrade grade;
    grade.focoGrade = &m_janela.vControleFocoGrid;
    grade.carregaLinha = [this] { grdConsultaDI_tabProdutoEstrangeiro_Click(); };
    eventosGradeDI = new EventosGrade(grdConsultaDI_tabProdutoEstrangeiro, grade);

    ligaEntradaDSI();
}

// For each of the three pairs it applies a 13_7 value rule that refuses zero, a currency code
// rule, and its lookup button. With primeiroBotao 3, i = 0, 1, 2 connects buttons 3, 4 and 5; each
// lambda keeps its own index by value.
void PaginaPEIndividual::ligaParesValorPE(plat::CampoTexto* const* moedas, plat::CampoMascarado* const* valores,
                                            int primeiroBotao)
{
    for (int i = 0; i < 3; ++i) {
        // The PE page comes forward, its inner tab stays; no loading guard.
        ParametrosDecimal valor = ParametrosDecimal::Conjunto13_7().recusaZero(
            QStringLiteral("Este campo não pode ser igual a zero."), {{m_janela.tabDeclaracao, PAGINA_PE}});
        // Set after recusaZero, on a ParametrosDecimal built anew on each pass, so each of the
        // three value fields gets its own parameters.
        valor.zeroDoPar = true;
        CampoDecimal::Aplica(valores[i], valor);
        CampoCodigoMoeda::Aplica(moedas[i]);
        const int botao = primeiroBotao + i;
        connect(m_janela.cmdAssistenteMoeda[botao], &QPushButton::clicked, this, [this, botao] { m_janela.cmdAssistenteMoeda_Click(botao); });
    }
}

// Product, freight and insurance in that order in all three lists. Index i of the frames,
// currencies and values always names the same pair, as the row load's column table expects.
ParesValorDI PaginaPEIndividual::paresDI() const
{
    return {{fraProduto_tabProdutoEstrangeiro_DI, fraFreteInternacional_tabProdutoEstrangeiro_DI,
             fraSeguroInternacional_tabProdutoEstrangeiro_DI},
            {txtMoedaDI_PE[0], txtMoedaDI_PE[1], txtMoedaDI_PE[2]},
            {mskVlUnitMedidaDI_PE[0], mskVlUnitMedidaDI_PE[1], mskVlUnitMedidaDI_PE[2]}};
}

// camposDI wraps this. The number rule is not in it and is added by ValidaDadosPE_DI.
FormasNumeroDI PaginaPEIndividual::formasDI() const
{
    return {fraAnterior1997_tabProdutoEstrangeiro_DI,
            fraPosterior1997_tabProdutoEstrangeiro_DI,
            mskNumDI_PE,
            txtProdutoEstrangeiroDI[0],
            txtProdutoEstrangeiroDI[1],
            txtProdutoEstrangeiroDI[2],
            chk_Suspensao_DI_TabPE};
}

// ---------------------------------------------------------------------------------------------
// The sub-page, the item list and the kinds

void PaginaPEIndividual::CarregaComboItemPE()
{
    // One entry per PE item of the invoice, shown by NR_ITEM_NF_SAIDA with ID_ITEM as its data;
    // cboItem_Click reads that key back. The list is cleared only when the query opens, so a
    // failed query leaves the old items.
    vSQL = SqlItensDocumentoPE(m_janela.idNfs);
    // The recordset is reset before opening, so no rows of an earlier query stay in it.
    recConsulta = Recordset();
    if (AbreRecordset(cn, vSQL, recConsulta)) {
        cboItem->clear();
        // Filling raises no Click: the list's own clear and add are quiet.
        bool enchendo = false;
        EncheListaComChaves(cboItem, recConsulta, QStringLiteral("NR_ITEM_NF_SAIDA"), QStringLiteral("ID_ITEM"),
                            enchendo);
    }
    recConsulta.fecha();
}

// Runs on every inner tab change, not only on entry to this sub-page.
void PaginaPEIndividual::tabProdutoEstrangeiro_Click(int PreviousTab)
{
    // A page change by code while a field of the hidden page fails its check ends with the
    // field's return announced from this sub-page to itself: nothing was entered.
    if (tabProdutoEstrangeiro->tab() != SUBPAGINA_DOCUMENTO || PreviousTab == SUBPAGINA_DOCUMENTO)
        return;
    // A field of this sub-page that failed its check brings the sub-page back by code: what
    // the user chose and typed here stays for the correction.
    if (plat::ReportandoFalha())
        return;

    // The list's rule, run by taking its choice away, already empties and hides all this.
    cboItem->setListIndex(-1);
    txtCodigoControleInternoProduto->defineTexto(QString());
    txtQuantidadeTotalProduto->defineTexto(QString());
    fechaTiposPE();

    // The item grid of "Produto" judges, not the list: both mirror the invoice's PE items.
    if (grdConsultaNotaFiscalSaida->rows() == 1) {
        plat::MsgBox(msg::SEM_PRODUTOS_PEI, plat::Icone::Critico, plat::Botoes::OK, TITULO_SISTEMA);
        tabProdutoEstrangeiro->setTab(SUBPAGINA_PRODUTO);
    }
}

// With no item in the list, ConfereEscolhasPrevias shows SELECIONE_PRODUTO_PEI and nothing else
// happens.
void PaginaPEIndividual::escolheTipoPE(plat::BotaoOpcao* opcao)
{
    if (!ConfereEscolhasPrevias(opcao, {{cboItem->listIndex() < 0, cboItem, msg::SELECIONE_PRODUTO_PEI,
                                         plat::Icone::Nenhum}}))
        return;
    // For DI the fields are cleared before the grid reload; for DSI and NF the reload comes first
    // and the clearing last. The reload's row change writes row 1 into the entry, so that row
    // stays shown only for DI.
    if (opcao == optDI_tabProdutoEstrangeiro) {
        LimpaCamposPE_DI();
        CarregaGridPE_DI();
    } else if (opcao == optDSI_tabProdutoEstrangeiro) {
        CarregaGridPE_DSI();
        LimpaCamposPE_DSI();
    } else {
        CarregaGridPE_NFA();
        LimpaCamposPE_NFA();
    }
    // Picks the chosen kind's entry frame. MostraFramesTipo shows the pair whose first frame it is
    // and hides the other two.
    const QWidget* entrada = opcao == optDI_tabProdutoEstrangeiro    ? fraDI_tabProdutoEstrangeiro
                             : opcao == optDSI_tabProdutoEstrangeiro ? fraDSI_tabProdutoEstrangeiro
                                                                      : fraNFA_tabProdutoEstrangeiro;
    MostraFramesTipo({{{fraDI_tabProdutoEstrangeiro, fraConsultaDI_tabProdutoEstrangeiro},
                       {fraNFA_tabProdutoEstrangeiro, fraConsultaNFA_tabProdutoEstrangeiro},
                       {fraDSI_tabProdutoEstrangeiro, fraConsultaDSI_tabProdutoEstrangeiro}}},
                     entrada, true);
    // Shown, but Alterar, Excluir and Limpar stay disabled after the reload until a row is loaded.
    for (plat::BotaoComando* b : {cmdIncluir_TabPE, cmdAlterar_TabPE, cmdExcluir_TabPE, cmdLimpar_TabPE})
        b->show();
}

void PaginaPEIndividual::optDI_tabProdutoEstrangeiro_Click() { escolheTipoPE(optDI_tabProdutoEstrangeiro); }
void PaginaPEIndividual::optDSI_tabProdutoEstrangeiro_Click() { escolheTipoPE(optDSI_tabProdutoEstrangeiro); }
void PaginaPEIndividual::optNFA_tabProdutoEstrangeiro_Click() { escolheTipoPE(optNFA_tabProdutoEstrangeiro); }

void PaginaPEIndividual::optPosterior1997_tabProdutoEstrangeiro_DI_Click() { MostraPosterior1997(formasDI()); }
void PaginaPEIndividual::optAnterior1997_tabProdutoEstrangeiro_DI_Click() { MostraAnterior1997(formasDI()); }

void PaginaPEIndividual::txtQuantidadeTotalProduto_GotFocus() { SelecionaTudo(txtQuantidadeTotalProduto); }

// ---------------------------------------------------------------------------------------------
// The DI entry

void PaginaPEIndividual::HabilitaValoresDI_PE()
{
    // The three boxes' current ticks decide which value pairs open.
    HabilitaValoresDI(paresDI(), marcado(chkDecretoLei28867_tabProdutoEstrangeiro_DI),
                      marcado(chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI), marcado(chk_Suspensao_DI_TabPE));
}

// The order of writes matters. Each box and option write runs its click rule, so the value frames
// end up set by the last box written.
void PaginaPEIndividual::LimpaCamposPE_DI()
{
    // Every write runs the control's own rule, as the boxes' and the options' clicks do.
    mskNumDI_PE->defineTexto(QString());
    for (int i : {0, 1, 2, 4, 5})
        txtProdutoEstrangeiroDI[i]->defineTexto(QString());
    mskProdutoEstrangeiroDI[0]->defineTexto(QString());
    for (int i = 0; i < 3; ++i) {
        txtMoedaDI_PE[i]->defineTexto(QString());
        mskVlUnitMedidaDI_PE[i]->defineTexto(QString());
    }
    chkDecretoLei28867_tabProdutoEstrangeiro_DI->setValue(plat::MARCADO);
    chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI->setValue(plat::DESMARCADO);
    chk_Suspensao_DI_TabPE->setValue(plat::DESMARCADO);
    // The older form is unset before the electronic one is set, so the electronic form's rule runs
    // last and leaves the entry on it.
    optAnterior1997_tabProdutoEstrangeiro_DI->setValue(false);
    optPosterior1997_tabProdutoEstrangeiro_DI->setValue(true);
}

// The number form by its frame's own shown state: the window itself may not be on screen.
bool PaginaPEIndividual::ValidaDadosPE_DI()
{
    const QList<plat::Pagina> subPagina = {{m_janela.tabDeclaracao, PAGINA_PE}, {tabProdutoEstrangeiro, SUBPAGINA_DOCUMENTO}};
    // camposDI carries no number rule, so the DI rule is put in before the check.
    CamposDIIndividual campos = camposDI();
    campos.formas.regraNumero = numeroDI(*this);
    return ValidaDIIndividual(campos, {.quantidadeVazia = msg::QUANTIDADE_NULA_DI_PEI,
                                           .quantidade = quantidadeDocumentoPE(),
                                           .adicao = AdicaoDI(subPagina),
                                           .itemAdicao = ItemAdicaoDI(subPagina)});
}

// ---------------------------------------------------------------------------------------------
// The DI grid

void PaginaPEIndividual::ConfiguraGridPE_DI()
{
    // Nine columns. Column 0 is the selector, column 1 is hidden with width 0 and holds the item
    // key, and columns 2 to 7 take the six titles. Column 8 has no title and width 0, so it is
    // hidden.
    configuraGradeDocumentoPE(grdConsultaDI_tabProdutoEstrangeiro, {300, 0, 950, 2000, 2000, 2000, 1200, 1150, 0},
                              {"Item", "Código do Produto", "Núm. DI", "Núm. DI Antiga", "Adição", "Item DI"});
}

// Resets the grid to its header row only. The column count comes from the array's nine widths, and
// titles are written from column 2 on. For DI, six titles fill columns 2 to 7; more than seven
// would run past the last column.
void PaginaPEIndividual::configuraGradeDocumentoPE(plat::Grade* grade, const std::array<int, 9>& larguras,
                                                     std::initializer_list<const char*> titulos, int colunaSerie)
{
    grade->clear();
    grade->setRows(1);
    grade->setCols(int(larguras.size()));
    for (int c = 0; c < grade->cols(); ++c)
        grade->setColWidth(c, larguras[size_t(c)]);
    grade->setRow(0);
    // The selector column's title is empty, not the view's column number.
    grade->setTextMatrix(0, 0, QString());
    int c = 2;
    for (const char* titulo : titulos) {
        grade->setTextMatrix(0, c, QString::fromUtf8(titulo));
        // Column 3, the product code, and colunaSerie get the code type; every other titled column
        // gets the number type. The DI call leaves colunaSerie at its declared default.
        grade->defineTipoColuna(c, c == 3 || c == colunaSerie ? plat::TipoColuna::Codigo : plat::TipoColuna::Numero);
        ++c;
    }
}

// Rows are chosen by the invoice and by the list's shown text, the item number, not by its key.
void PaginaPEIndividual::CarregaGridPE_DI()
{
    // The rows going away load nothing meanwhile.
    eventosGradeDI->esvazia();
    carregaGradeDocumentoPE(grdConsultaDI_tabProdutoEstrangeiro, SqlGridPEDI(m_janela.idNfs, cboItem->texto()), LinhaGridPEDI);
}

// Shared by the DI and DSI grids. All rows are read first and added in one call. Only when at
// least one row came back is row 1 made current, so an empty or failed query leaves just the
// header and loads nothing. The three buttons are disabled in every case.
void PaginaPEIndividual::carregaGradeDocumentoPE(plat::Grade* grade, const Sql& consulta,
                                                   QStringList (*linha)(const Recordset&))
{
    grade->setRows(1);
    vSQL = consulta;
    recConsulta = Recordset();
    if (AbreRecordset(cn, vSQL, recConsulta) && !recConsulta.eof()) {
        QList<QStringList> linhas;
        for (; !recConsulta.eof(); recConsulta.moveNext())
            linhas << linha(recConsulta);
        grade->addItems(linhas);
        // A row change: its handling loads the row before the buttons are closed below.
        grade->setRow(1);
    }
    recConsulta.fecha();
    cmdAlterar_TabPE->setEnabled(false);
    cmdExcluir_TabPE->setEnabled(false);
    cmdLimpar_TabPE->setEnabled(false);
}

// ---------------------------------------------------------------------------------------------
// The item choice and the buttons

TiposDocumento PaginaPEIndividual::tiposPE()
{
    // Rebuilt on each use, so it always reads the current option states. Each kind lists its
    // clear, grid load, include, alter and delete in that order.
    TiposDocumento tipos({{{optDI_tabProdutoEstrangeiro, [this] { LimpaCamposPE_DI(); },
                             [this] { CarregaGridPE_DI(); }, [this] { IncluiPE_DI(); }, [this] { AlteraPE_DI(); },
                             [this] { ExcluiPE_DI(); }},
                            {optDSI_tabProdutoEstrangeiro, [this] { LimpaCamposPE_DSI(); },
                             [this] { CarregaGridPE_DSI(); }, [this] { IncluiPE_DSI(); }, [this] { AlteraPE_DSI(); },
                             [this] { ExcluiPE_DSI(); }},
                            {optNFA_tabProdutoEstrangeiro, [this] { LimpaCamposPE_NFA(); },
                             [this] { CarregaGridPE_NFA(); }, [this] { IncluiPE_NFA(); }, [this] { AlteraPE_NFA(); },
                             [this] { ExcluiPE_NFA(); }}}});
    // The DI, DSI and NF order matches the kinds above.
    tipos.defineEntradas({fraDI_tabProdutoEstrangeiro, fraDSI_tabProdutoEstrangeiro, fraNFA_tabProdutoEstrangeiro});
    return tipos;
}

void PaginaPEIndividual::cboItem_Click()
{
    // Taking the choice away, as tabProdutoEstrangeiro_Click does, empties the item fields and
    // closes every kind. The options stay enabled.
    if (cboItem->listIndex() < 0) {
        txtCodigoControleInternoProduto->defineTexto(QString());
        txtQuantidadeTotalProduto->defineTexto(QString());
        fechaTiposPE();
        return;
    }

    for (plat::BotaoOpcao* o : {optDI_tabProdutoEstrangeiro, optDSI_tabProdutoEstrangeiro, optNFA_tabProdutoEstrangeiro})
        o->setEnabled(true);
    // The item key comes from the list's data (ID_ITEM), not from the shown number.
    m_janela.idItemDOCPE = cboItem->itemData(cboItem->listIndex());
    // A grid's row load moves the list to its row's item and keeps the key it has just read.
    if (!m_janela.vZeraId) {
        // After a choice made by hand, no DI, DSI or NF key is held from the item chosen before.
        m_janela.idDIPE = 0;
        m_janela.idDSIPE = 0;
        m_janela.idNFAPE = 0;
    }

    // On a failed or empty query, the code, the quantity and the three quantity captions keep what
    // they showed for the earlier item.
    vSQL = SqlItemDocumentoPE(m_janela.idNfs, cboItem->texto().trimmed());
    Recordset item;
    if (AbreRecordset(cn, vSQL, item) && !item.eof()) {
        txtCodigoControleInternoProduto->defineTexto(item.texto(QStringLiteral("CD_INT_PROD")).trimmed());
        txtQuantidadeTotalProduto->defineTexto(item.texto(QStringLiteral("QT_INT_UNID_NFS")).trimmed());
        // The same caption goes to the DI, NF and DSI quantity labels, so whichever kind is opened
        // next already names the item's unit.
        const QString legenda = msg::LEGENDA_QUANTIDADE_PEI + item.texto(QStringLiteral("NM_UNID_MED_PROD")).trimmed();
        for (QLabel* l : {lblQuantidadeDI_PE, lblQuantidadeNFA_PE, lblQuantidadeDSI_PE})
            l->setText(legenda);
    }
    item.fecha();

    // Only one kind can be chosen: its entry cleared and its grid reloaded for the new item.
    tiposPE().limpa();
}

void PaginaPEIndividual::fechaTiposPE()
{
    // nullptr as the shown entry hides all six frames.
    MostraFramesTipo({{{fraDI_tabProdutoEstrangeiro, fraConsultaDI_tabProdutoEstrangeiro},
                       {fraDSI_tabProdutoEstrangeiro, fraConsultaDSI_tabProdutoEstrangeiro},
                       {fraNFA_tabProdutoEstrangeiro, fraConsultaNFA_tabProdutoEstrangeiro}}},
                     nullptr, true);
    // Unset only: whether they may be chosen again is left as it was.
    for (plat::BotaoOpcao* o : {optDI_tabProdutoEstrangeiro, optNFA_tabProdutoEstrangeiro, optDSI_tabProdutoEstrangeiro})
        o->setValue(false);
    for (plat::BotaoComando* b : {cmdIncluir_TabPE, cmdAlterar_TabPE, cmdExcluir_TabPE, cmdLimpar_TabPE})
        b->hide();
}

// Each goes to whichever kind's option is set; TiposDocumento chooses by the options' state.
void PaginaPEIndividual::cmdIncluir_TabPE_Click() { tiposPE().inclui(); }
void PaginaPEIndividual::cmdAlterar_TabPE_Click() { tiposPE().altera(); }
void PaginaPEIndividual::cmdExcluir_TabPE_Click() { tiposPE().exclui(); }
// The document key stays; the reload closes Alterar, Excluir and Limpar until a row is loaded.
void PaginaPEIndividual::cmdLimpar_TabPE_Click() { tiposPE().limpa(); }

// A zero key means no document row is loaded. The message is shown and false tells the caller to
// stop.
bool frmVUTindividualNovo::documentoCarregadoPE(qint64 idDocumento)
{
    if (idDocumento == 0)
        plat::MsgBox(msg::SEM_DOCUMENTO_PEI, plat::Icone::Critico, plat::Botoes::OK, TITULO_SISTEMA);
    return idDocumento != 0;
}

// False stops the row load in the caller. The call writes the item and document keys read from the
// row, and is given the list and the three buttons it may change.
bool PaginaPEIndividual::abreLinhaDocumentoPE(plat::Grade* grade, const EventosGrade* eventos, int colunaDocumento,
                                                qint64& idDocumento)
{
    // Every document grid keeps its item's key in column 1.
    return AbreLinhaDocumento({grade, eventos, 1, colunaDocumento, cboItem,
                               {cmdAlterar_TabPE, cmdExcluir_TabPE, cmdLimpar_TabPE}},
                              m_janela.idItemDOCPE, idDocumento, m_janela.vZeraId);
}

// ---------------------------------------------------------------------------------------------
// The DI commands

CamposDIIndividual PaginaPEIndividual::camposDI() const
{
    return {formasDI(),
            txtProdutoEstrangeiroDI[4],
            txtProdutoEstrangeiroDI[5],
            mskProdutoEstrangeiroDI[0],
            chkDecretoLei28867_tabProdutoEstrangeiro_DI,
            chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI,
            paresDI()};
}

// dono and idDI point at the window's own keys, so include, alter and delete read and update the
// same keys that the row load sets.
ComandosDIIndividual PaginaPEIndividual::comandosDI()
{
    ComandosDIIndividual c;
    c.janela = &m_janela;
    c.campos = camposDI();
    c.tabelas = &TabelasDIIndividual::PE;
    c.dono = &m_janela.idItemDOCPE;
    c.idDI = &m_janela.idDIPE;
    // A blank item text fails on the list itself with SEM_ITEM_DOCUMENTO_PEI and stops the
    // command.
    c.donoEscolhido = [this] {
        if (!cboItem->texto().trimmed().isEmpty())
            return true;
        FalhaCampo(cboItem, msg::SEM_ITEM_DOCUMENTO_PEI);
        return false;
    };
    c.valida = [this] { return ValidaDadosPE_DI(); };
    c.carregaGrade = [this] { CarregaGridPE_DI(); };
    c.limpaCampos = [this] { LimpaCamposPE_DI(); };
    // Focus goes to the electronic-form option after an alter.
    c.focoAposAlterar = optPosterior1997_tabProdutoEstrangeiro_DI;
    return c;
}

void PaginaPEIndividual::IncluiPE_DI() { IncluiDIIndividual(comandosDI()); }
void PaginaPEIndividual::AlteraPE_DI() { AlteraDIIndividual(comandosDI()); }
void PaginaPEIndividual::ExcluiPE_DI() { ExcluiDIIndividual(comandosDI()); }

// ---------------------------------------------------------------------------------------------
// The DI grid's row load

void PaginaPEIndividual::grdConsultaDI_tabProdutoEstrangeiro_Click()
{
    // abreLinhaDocumentoPE reads the item key from column 1. This breaks the build if the grid's
    // item column constant moves.
    static_assert(COL_PEI_DI_ID_ITEM == 1);
    if (!abreLinhaDocumentoPE(grdConsultaDI_tabProdutoEstrangeiro, eventosGradeDI, COL_PEI_DI_ID_DI, m_janela.idDIPE))
        return;

    plat::CampoTexto* const* t = txtProdutoEstrangeiroDI;
    // The query is by the document key that abreLinhaDocumentoPE has just stored.
    vSQL = SqlDIIndividual(TabelasDIIndividual::PE, m_janela.idDIPE);
    Recordset di;
    if (AbreRecordset(cn, vSQL, di) && !di.eof()) {
        auto coluna = [&di](const char* nome) { return di.texto(QLatin1String(nome)); };
        // A shorter stored value gives shorter parts: with 10 characters, mid gives 2, 7 and 1,
        // and past the end an empty part.
        const QString antiga = coluna("NR_DI_ANTIGA");
        // The older number's parts at their fixed places: 2, 7 and 6 characters.
        t[0]->defineTexto(antiga.mid(0, 2));
        t[1]->defineTexto(antiga.mid(2, 7));
        t[2]->defineTexto(antiga.mid(9, 6));
        t[4]->defineTexto(coluna("NR_ADICAO_DI"));
        mskNumDI_PE->defineTexto(coluna("NR_DI"));
        t[5]->defineTexto(coluna("NR_ITEM_ADICAO"));
        mskProdutoEstrangeiroDI[0]->defineTexto(coluna("QT_PROD_UNID_NFS"));

        // The boxes are set before the values query below, so whatever their click rules do to the
        // value frames happens before the values are written.
        MarcaCaixasDI(camposDI(), di);

        // If both forms hold a number, the electronic option is set last and wins. If neither
        // does, no option is set and the form stays as it was.
        if (!t[0]->texto().trimmed().isEmpty())
            optAnterior1997_tabProdutoEstrangeiro_DI->setValue(true);
        if (!mskNumDI_PE->digitos().trimmed().isEmpty())
            optPosterior1997_tabProdutoEstrangeiro_DI->setValue(true);
    }
    di.fecha();

    vSQL = SqlValoresDIIndividual(TabelasDIIndividual::PE, m_janela.idDIPE);
    Recordset valores;
    // With no values row, all six currency and value fields are emptied, not left from the earlier
    // row.
    const bool comValores = AbreRecordset(cn, vSQL, valores) && !valores.eof();
    // Row i gives pair i in product, freight and insurance order, the same order as paresDI.
    const char* colunas[3][2] = {{"CD_MOEDA_NEG", "VL_INS_PROD_UNID_NFS"},
                                 {"CD_MOEDA_FRETE", "VL_FRETE_UNID_NFS"},
                                 {"CD_MOEDA_SEGURO", "VL_SEGURO_UNID_NFS"}};
    for (int i = 0; i < 3; ++i) {
        txtMoedaDI_PE[i]->defineTexto(comValores ? valores.texto(QLatin1String(colunas[i][0])) : QString());
        mskVlUnitMedidaDI_PE[i]->defineTexto(comValores ? valores.texto(QLatin1String(colunas[i][1])) : QString());
    }
    valores.fecha();
}

// ---------------------------------------------------------------------------------------------
// The DI number, the quantity and the three boxes

ParametrosDecimal PaginaPEIndividual::quantidadeDocumentoPE() const
{
    // Built anew on each event, so the guard reads vAbrindoIndividual at that moment. Zero is
    // refused with MAIOR_QUE_ZERO, pointing back to this sub-page.
    ParametrosDecimal p = ParametrosDecimal::Conjunto9_5();
    p.recusaZero(msg::MAIOR_QUE_ZERO, {{m_janela.tabDeclaracao, PAGINA_PE}, {tabProdutoEstrangeiro, SUBPAGINA_DOCUMENTO}});
    p.guardaCarga([this] { return m_janela.vAbrindoIndividual; });
    return p;
}

void PaginaPEIndividual::mskNumDI_PE_GotFocus() { CampoNumeroDI::GotFocus(mskNumDI_PE); }
void PaginaPEIndividual::mskNumDI_PE_KeyPress(int& KeyAscii) { CampoNumeroDI::KeyPress(KeyAscii); }
// The number's rule is rebuilt on each change and leave, like the check's.
void PaginaPEIndividual::mskNumDI_PE_Change() { CampoNumeroDI::Change(mskNumDI_PE, numeroDI(*this)); }
void PaginaPEIndividual::mskNumDI_PE_LostFocus() { CampoNumeroDI::LostFocus(mskNumDI_PE, numeroDI(*this)); }

void PaginaPEIndividual::mskProdutoEstrangeiroDI_GotFocus(int Index)
{
    // Only index 0 is connected, from ligaDocumentoPE.
    CampoDecimal::GotFocus(mskProdutoEstrangeiroDI[Index]);
}

void PaginaPEIndividual::mskProdutoEstrangeiroDI_KeyPress(int Index, int& KeyAscii)
{
    CampoDecimal::KeyPress(mskProdutoEstrangeiroDI[Index], quantidadeDocumentoPE(), KeyAscii);
}

void PaginaPEIndividual::mskProdutoEstrangeiroDI_Change(int Index)
{
    CampoDecimal::Change(mskProdutoEstrangeiroDI[Index], quantidadeDocumentoPE());
}

void PaginaPEIndividual::mskProdutoEstrangeiroDI_LostFocus(int Index)
{
    CampoDecimal::LostFocus(mskProdutoEstrangeiroDI[Index], quantidadeDocumentoPE());
}

// The value frames are set first, then the obsolescence box's state is set from the Decreto-Lei
// box.
void PaginaPEIndividual::chkDecretoLei28867_tabProdutoEstrangeiro_DI_Click()
{
    HabilitaValoresDI_PE();
    HabilitaObsolescenciaDI(chkDecretoLei28867_tabProdutoEstrangeiro_DI,
                            chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI);
}

// The obsolescence and suspension boxes only reopen or close the value pairs from the three ticks.
void PaginaPEIndividual::chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI_Click() { HabilitaValoresDI_PE(); }
void PaginaPEIndividual::chk_Suspensao_DI_TabPE_Click() { HabilitaValoresDI_PE(); }

} // namespace vut
