/*
 * Runs the monthly window's foreign-product page: one tab with a product sub-page and a document
 * sub-page. On the product sub-page an item is stored once per product code, with one destination
 * row per destination and an optional row of II and IPI rates. Include writes the item and its
 * rates only for a code not yet stored and always writes a destination row, alter rewrites item,
 * rates and destination in place, and delete removes the destination and then the item once none
 * is left. The document sub-page picks a stored product and destination, then hands each document
 * kind's clear, load, include, alter and delete to a TiposDocumento built in ligaDocumento. The
 * window holds the shared keys (idItemPE, idDestinoPE, iditemPEDoc, idDestinoPEDoc), the
 * recordsets and the flags vAbrindoMensal and vControleCombo.
 */
#include "monthly/PaginaPE.h"

#include "declaration/GradeColunas.h"
#include "core/Decimal.h"
#include "core/Estado.h"
#include "core/FuncoesJanela.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "declaration/ConferenciaItem.h"
#include "declaration/EventosGrade.h"
#include "declaration/ListasReferencia.h"
#include "fieldrules/CaixaAliquota.h"
#include "fieldrules/Kit.h"
#include "monthly/Itens100Nacional.h"
#include "monthly/EntradaItemMensal.h"
#include "monthly/ItensPE.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/BotaoComando.h"
#include "platform/MessageBox.h"
#include "platform/Nomeado.h"
#include "platform/Opcoes.h"
#include "platform/RetencaoSaida.h"
#include "reference/ChamadasConsulta.h"
#include "reference/SqlReferencia.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vut {

using plat::botaoConsulta;
using plat::larguraEmCaracteres;
using plat::nomeado;
using plat::rotulo;

namespace {

// Passed as the first argument of both lookup calls on the product sub-page.
const QString CHAVE_CONSULTA = QStringLiteral("produtoPEMensal");
// The word passed to the unit and rate mismatch messages to name what the stored value belongs to.
const QString PRODUTO = QStringLiteral("produto");

// Only plat::MARCADO counts as checked; any other state of the box counts as unchecked.
bool marcado(const plat::CaixaMarcacao* caixa) { return caixa->value() == plat::MARCADO; }

// The grid's columns past those both product grids read: the row load reads each value from
// its own column.
enum ColunaPE {
    COL_QT_ESTATISTICA = 11,
    COL_ALIQ_II = 12,
    COL_JUST_II = 13,
    COL_ALIQ_IPI = 14,
    COL_JUST_IPI = 15,
    COL_UNID_ESTATISTICA = 16,
    COL_DESCR_NCM = 17,
    // One past the last column, so the grid is configured with 18 columns, numbered 0 to 17.
    COLUNAS_PE = 18,
};

} // namespace

PaginaPE::PaginaPE(frmVUTmensalNovo& janela, QWidget* parent)
    : QWidget(parent)
    , m_janela(janela)
{
    auto* layout = new QVBoxLayout(this);
    tabProdutoEstrangeiro = nomeado(new plat::Abas(this), "tabProdutoEstrangeiro");
    layout->addWidget(tabProdutoEstrangeiro);
    // The product sub-page is wrapped to scroll and added before the document sub-page.
    tabProdutoEstrangeiro->addTab(plat::paginaRolavel(montaProduto()), QStringLiteral("Produto"));
    tabProdutoEstrangeiro->addTab(montaDocumento(), QStringLiteral("Documento de Origem"));
    // Every liga call binds widgets the two monta calls above create, so the order of construction
    // is fixed.
    ligaProduto();
    ligaDocumento();
    ligaEntradaDI();
    ligaEntradaDSI();
    ligaEntradaNFA();
}

QWidget* PaginaPE::montaProduto()
{
    auto* pagina = new QWidget;
    // Kept so that ValidaDadosPE checks for refused input only inside the product sub-page, not
    // the document one.
    m_entradaProduto = pagina;
    txtCodProdPE = nomeado(new plat::CampoTexto, "txtCodProdPE");
    cmdAssistenteCCI_tabPE = botaoConsulta("cmdAssistenteCCI_tabPE", this);
    txtDescrProdPE = nomeado(new plat::CampoTexto, "txtDescrProdPE");
    mskNumNCMPE = nomeado(new plat::CampoMascarado, "mskNumNCMPE");
    cmdAssistenteNCM_tabProdutoEstrangeiro_CCI = botaoConsulta("cmdAssistenteNCM_tabProdutoEstrangeiro_CCI", this);
    txtDescrNCMPE = nomeado(new plat::CampoTexto, "txtDescrNCMPE");
    txtUnidMedEstatisticaPE = nomeado(new plat::CampoTexto, "txtUnidMedEstatisticaPE");
    cboUnidadePE = nomeado(new plat::Lista, "cboUnidadePE");
    cboLocalPE = nomeado(new plat::Lista, "cboLocalPE");
    // This sub-page uses elements 1 to 4: 1 the statistical quantity, 2 the destination's
    // commercial quantity, 3 the II rate, 4 the IPI rate.
    for (int i = 1; i <= 4; ++i)
        mskPE[i] = plat::elemento(new plat::CampoMascarado, "mskPE", i);
    chk_Aliquota_tabPE = nomeado(new plat::CaixaMarcacao(QStringLiteral("Em caso de alíquota diferente da normal da TEC")),
                                 "chk_Aliquota_tabPE");
    chk_Aliquota_tabP = nomeado(new plat::CaixaMarcacao(QStringLiteral("Em caso de alíquota diferente da normal da TIPI")),
                                "chk_Aliquota_tabP");
    txtJustifLegalAliqIIPE = nomeado(new plat::CampoTexto, "txtJustifLegalAliqIIPE");
    txtJustifLegalAliqIPIPE = nomeado(new plat::CampoTexto, "txtJustifLegalAliqIPIPE");

    txtDescrProdPE->defineComprimentoMaximo(80);
    txtDescrNCMPE->defineComprimentoMaximo(80);
    txtUnidMedEstatisticaPE->defineComprimentoMaximo(20);
    txtJustifLegalAliqIIPE->defineComprimentoMaximo(253);
    txtJustifLegalAliqIPIPE->defineComprimentoMaximo(253);
    // Descriptions and unit are filled by the lookups; the rates and justifications start disabled
    // and are bound to their boxes in ligaProduto.
    for (QWidget* w : std::initializer_list<QWidget*>{txtDescrProdPE, txtDescrNCMPE, txtUnidMedEstatisticaPE, mskPE[3],
                                                      txtJustifLegalAliqIIPE, mskPE[4], txtJustifLegalAliqIPIPE})
        HabilitaControle(w, false);

    cmdIncluir_tabProdutoEstrangeiro_CCI = BotaoEntrada("Incluir", "cmdIncluir_tabProdutoEstrangeiro_CCI");
    cmdAlterar_tabProdutoEstrangeiro_CCI = BotaoEntrada("Alterar", "cmdAlterar_tabProdutoEstrangeiro_CCI");
    cmdExcluir_tabProdutoEstrangeiro_CCI = BotaoEntrada("Excluir", "cmdExcluir_tabProdutoEstrangeiro_CCI");
    cmdLimpar_tabProdutoEstrangeiro_CCI = BotaoEntrada("Limpar", "cmdLimpar_tabProdutoEstrangeiro_CCI");
    plat::DefineEntrada({cmdIncluir_tabProdutoEstrangeiro_CCI, cmdAlterar_tabProdutoEstrangeiro_CCI,
                         cmdExcluir_tabProdutoEstrangeiro_CCI, cmdLimpar_tabProdutoEstrangeiro_CCI},
                        {txtCodProdPE});
    // Alterar, Excluir and Limpar start off until a grid row is loaded.
    habilitaEdicao(false);
    grdConsultaCodigoControleInterno = nomeado(new plat::Grade, "grdConsultaCodigoControleInterno");

    // Widths in characters: 15 for the product code, 10 for the NCM, 17 for each quantity and 6
    // for each rate.
    larguraEmCaracteres(txtCodProdPE, 15);
    larguraEmCaracteres(mskNumNCMPE, 10);
    plat::larguraDeNome(txtDescrNCMPE, 14, COMPRIMENTO_NOME);
    plat::larguraDeNome(txtUnidMedEstatisticaPE, 10, COMPRIMENTO_UNIDADE_ESTATISTICA);
    larguraEmCaracteres(mskPE[1], 17);
    larguraEmCaracteres(mskPE[2], 17);
    larguraEmCaracteres(mskPE[3], 6);
    larguraEmCaracteres(mskPE[4], 6);
    cboUnidadePE->setMinimumContentsLength(14);
    cboLocalPE->setMinimumContentsLength(14);

    // The product and its NCM code, each with its lookup and its description.
    auto* dados = new QGridLayout;
    dados->addWidget(rotulo(QStringLiteral("Código do produto"), txtCodProdPE), 0, 0);
    dados->addLayout(plat::CampoComConsulta(txtCodProdPE, cmdAssistenteCCI_tabPE), 0, 1);
    dados->addWidget(rotulo(QStringLiteral("Descrição do produto"), txtDescrProdPE), 0, 2);
    dados->addWidget(txtDescrProdPE, 0, 3, 1, 3);
    dados->addWidget(rotulo(QStringLiteral("NCM"), mskNumNCMPE), 1, 0);
    dados->addLayout(plat::CampoComConsulta(mskNumNCMPE, cmdAssistenteNCM_tabProdutoEstrangeiro_CCI), 1, 1);
    dados->addWidget(rotulo(QStringLiteral("Descrição NCM"), txtDescrNCMPE), 1, 2);
    dados->addWidget(txtDescrNCMPE, 1, 3);
    dados->addWidget(rotulo(QStringLiteral("Unidade estatística"), txtUnidMedEstatisticaPE), 1, 4);
    dados->addWidget(txtUnidMedEstatisticaPE, 1, 5);
    // The NCM's description, the longer text, takes four parts of the room its row leaves, its
    // unit one part, never fewer than ten characters.
    dados->setColumnStretch(3, 4);
    dados->setColumnStretch(5, 1);

    // Quantities: the product's total, then this destination's.
    auto* quantidades = new QGridLayout;
    // Two rows: the unit with the product's statistical total, then the destination with its own
    // commercial quantity.
    quantidades->addWidget(rotulo(QStringLiteral("Unidade comercial"), cboUnidadePE), 0, 0);
    quantidades->addWidget(cboUnidadePE, 0, 1);
    quantidades->addWidget(rotulo(QStringLiteral("Quant. total estatística"), mskPE[1]), 0, 2);
    quantidades->addWidget(mskPE[1], 0, 3);
    quantidades->addWidget(rotulo(QStringLiteral("Local de destino"), cboLocalPE), 1, 0);
    quantidades->addWidget(cboLocalPE, 1, 1);
    quantidades->addWidget(rotulo(QStringLiteral("Quantidade comercial"), mskPE[2]), 1, 2);
    quantidades->addWidget(mskPE[2], 1, 3);
    // Column 4 takes the spare width, keeping the pairs at the left.
    quantidades->setColumnStretch(4, 1);

    // Each row pairs a box with its caption, its rate field and its justification.
    fraJustificativaLegal = MontaJustificativaLegal({{chk_Aliquota_tabPE, "Alíquota II", mskPE[3], txtJustifLegalAliqIIPE},
                                                     {chk_Aliquota_tabP, "Alíquota IPI", mskPE[4], txtJustifLegalAliqIPIPE}});

    QHBoxLayout* botoes = MontaBotoesEntrada({cmdIncluir_tabProdutoEstrangeiro_CCI, cmdAlterar_tabProdutoEstrangeiro_CCI,
                                               cmdExcluir_tabProdutoEstrangeiro_CCI, cmdLimpar_tabProdutoEstrangeiro_CCI});

    auto* consulta = nomeado(new QGroupBox(QStringLiteral("Consulta Produto")), "fraConsultaProdutoPE");
    (new QVBoxLayout(consulta))->addWidget(grdConsultaCodigoControleInterno);

    auto* l = new QVBoxLayout(pagina);
    l->addLayout(dados);
    l->addLayout(quantidades);
    l->addWidget(fraJustificativaLegal);
    l->addLayout(botoes);
    // The grid's frame gets stretch 1, so the spare height of the sub-page goes to the grid.
    l->addWidget(consulta, 1);

    // Tab order runs from the product code through the quantities and rates to the buttons and the
    // grid, twenty-two widgets in all.
    QWidget* ordem[] = {txtCodProdPE, cmdAssistenteCCI_tabPE, txtDescrProdPE, mskNumNCMPE,
                        cmdAssistenteNCM_tabProdutoEstrangeiro_CCI, txtDescrNCMPE, txtUnidMedEstatisticaPE,
                        cboUnidadePE, mskPE[1], cboLocalPE, mskPE[2], chk_Aliquota_tabPE, mskPE[3],
                        txtJustifLegalAliqIIPE, chk_Aliquota_tabP, mskPE[4], txtJustifLegalAliqIPIPE,
                        cmdIncluir_tabProdutoEstrangeiro_CCI, cmdAlterar_tabProdutoEstrangeiro_CCI,
                        cmdExcluir_tabProdutoEstrangeiro_CCI, cmdLimpar_tabProdutoEstrangeiro_CCI,
                        grdConsultaCodigoControleInterno};
    for (size_t i = 1; i < std::size(ordem); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);
    return pagina;
}

QWidget* PaginaPE::montaDocumento()
{
    auto* documento = new QWidget;
    cboDocProdutoPE = nomeado(new plat::Lista, "cboDocProdutoPE");
    cboLocalDestinoProduto = nomeado(new plat::Lista, "cboLocalDestinoProduto");
    txtQuantLocalPEDocOrigem = nomeado(new plat::CampoTexto, "txtQuantLocalPEDocOrigem");
    // The destination's quantity is only shown; cboLocalDestinoProduto_Click fills it.
    HabilitaControle(txtQuantLocalPEDocOrigem, false);
    // As wide as their longest entries from the start: choosing a product, which fills the
    // destinations, moves nothing on the page.
    cboDocProdutoPE->defineTextoMaisLargo(QString::fromLatin1(amostra::CODIGO_INTERNO));
    cboLocalDestinoProduto->defineTextoMaisLargo(QString::fromUtf8(amostra::DESTINO));
    larguraEmCaracteres(txtQuantLocalPEDocOrigem, 17);

    fraDocumentoEntrada_tabProdutoEstrangeiro =
        nomeado(new QGroupBox(QStringLiteral("Documento de Entrada")), "fraDocumentoEntrada_tabProdutoEstrangeiro");
    // One option per document kind; escolheTipo handles a click on any of them.
    optDI_tabProdutoEstrangeiro = nomeado(new plat::BotaoOpcao(QStringLiteral("DI")), "optDI_tabProdutoEstrangeiro");
    optDSI_tabProdutoEstrangeiro = nomeado(new plat::BotaoOpcao(QStringLiteral("DSI")), "optDSI_tabProdutoEstrangeiro");
    optNFA_tabProdutoEstrangeiro = nomeado(new plat::BotaoOpcao(QStringLiteral("NF")), "optNFA_tabProdutoEstrangeiro");
    auto* opcoes = new QHBoxLayout(fraDocumentoEntrada_tabProdutoEstrangeiro);
    for (QWidget* o : std::initializer_list<QWidget*>{optDI_tabProdutoEstrangeiro, optDSI_tabProdutoEstrangeiro,
                                                      optNFA_tabProdutoEstrangeiro})
        opcoes->addWidget(o);

    // The product and its destination; below them the kind, under the product, and the
    // destination's quantity. Beside the two lists the kind would make the page wider than a
    // 1024x768 screen's window.
    auto* escolha = new QGridLayout;
    escolha->addWidget(rotulo(QStringLiteral("Código do produto"), cboDocProdutoPE), 0, 0);
    escolha->addWidget(cboDocProdutoPE, 0, 1);
    escolha->addWidget(rotulo(QStringLiteral("Local de destino"), cboLocalDestinoProduto), 0, 2);
    escolha->addWidget(cboLocalDestinoProduto, 0, 3);
    escolha->addWidget(rotulo(QStringLiteral("Quantidade comercial"), txtQuantLocalPEDocOrigem), 1, 2);
    // Placed under the destination list, beside the kind's frame that sits under the product.
    escolha->addWidget(txtQuantLocalPEDocOrigem, 1, 3, Qt::AlignLeft);
    // The kind's options are never squeezed below their captions.
    fraDocumentoEntrada_tabProdutoEstrangeiro->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    escolha->addWidget(fraDocumentoEntrada_tabProdutoEstrangeiro, 1, 0, 1, 2, Qt::AlignLeft);
    // Column 4 takes the spare width, so the two lists keep their own widths.
    escolha->setColumnStretch(4, 1);

    chkDecretoLei28867_tabProdutoEstrangeiro_DI =
        nomeado(new plat::CaixaMarcacao(QStringLiteral("Decreto-Lei 288/67")), "chkDecretoLei28867_tabProdutoEstrangeiro_DI");
    chkDecretoLei28867_tabProdutoEstrangeiro_NFA =
        nomeado(new plat::CaixaMarcacao(QStringLiteral("Decreto-Lei 288/67")), "chkDecretoLei28867_tabProdutoEstrangeiro_NFA");
    grdConsultaDI_tabProdutoEstrangeiro = nomeado(new plat::Grade, "grdConsultaDI_tabProdutoEstrangeiro");
    grdConsultaDSI_tabProdutoEstrangeiro = nomeado(new plat::Grade, "grdConsultaDSI_tabProdutoEstrangeiro");
    grdConsultaNFA_tabProdutoEstrangeiro = nomeado(new plat::Grade, "grdConsultaNFA_tabProdutoEstrangeiro");

    // What the clerk chose stays in view above the kind's entry and list, however far he goes
    // down or across them.
    auto* escolhas = new QWidget;
    escolhas->setLayout(escolha);

    // Each kind: its entry frame with the caption of its commercial quantity, its grid's frame.
    // Only the chosen kind's pair is shown, so the three pairs share one place.
    auto* l = new QVBoxLayout(documento);
    // Per kind: the member its entry frame goes into, that frame's name and title, the caption
    // label's index and first text, a check box, the member its grid frame goes into, its name,
    // its title and its grid.
    const struct {
        QGroupBox*& entrada;
        const char* nomeEntrada;
        const char* tituloEntrada;
        int rotulo;
        const char* textoRotulo;
        QWidget* caixa;
        QGroupBox*& consulta;
        const char* nomeConsulta;
        const char* tituloConsulta;
        plat::Grade* grade;
    } tipos[] = {
        {fraDI_tabProdutoEstrangeiro, "fraDI_tabProdutoEstrangeiro", "DI de Entrada", 18, "Label que muda de valor",
         chkDecretoLei28867_tabProdutoEstrangeiro_DI, fraConsultaDI_tabProdutoEstrangeiro,
         "fraConsultaDI_tabProdutoEstrangeiro", "Consulta DI", grdConsultaDI_tabProdutoEstrangeiro},
        {fraDSI_tabProdutoEstrangeiro, "fraDSI_tabProdutoEstrangeiro", "DSI de Entrada", 58, "Quant. comercial", nullptr,
         fraConsultaDSI_tabProdutoEstrangeiro, "fraConsultaDSI_tabProdutoEstrangeiro", "Consulta DSI",
         grdConsultaDSI_tabProdutoEstrangeiro},
        {fraNFA_tabProdutoEstrangeiro, "fraNFA_tabProdutoEstrangeiro", "Nota Fiscal ", 43, "Quant. comercial",
         chkDecretoLei28867_tabProdutoEstrangeiro_NFA, fraConsultaNFA_tabProdutoEstrangeiro,
         "fraConsultaNFA_tabProdutoEstrangeiro", "Consulta Nota Fiscal", grdConsultaNFA_tabProdutoEstrangeiro},
    };
    // The references in `tipos` let the loop assign fraDI..., fraDSI..., fraNFA... and their grid
    // frames directly.
    for (const auto& t : tipos) {
        t.entrada = nomeado(new QGroupBox(QString::fromUtf8(t.tituloEntrada)), t.nomeEntrada);
        auto* campos = new QGridLayout(t.entrada);
        // The captions are indexed 18, 58 and 43 in Label1; cboDocProdutoPE_Click later writes the
        // chosen product's unit into all three.
        QLabel* rotuloQuantidade = plat::elemento(new QLabel(QString::fromUtf8(t.textoRotulo)), "Label1", t.rotulo);
        Label1.insert(t.rotulo, rotuloQuantidade);
        // The frame just assigned tells which kind's fields to build into its grid layout.
        if (t.entrada == fraDI_tabProdutoEstrangeiro) {
            montaEntradaDI(campos);
        } else if (t.entrada == fraDSI_tabProdutoEstrangeiro) {
            montaEntradaDSI(campos);
        } else {
            montaEntradaNFA(campos);
        }
        t.consulta = nomeado(new QGroupBox(QString::fromUtf8(t.tituloConsulta)), t.nomeConsulta);
        (new QVBoxLayout(t.consulta))->addWidget(t.grade);
        // All three entry and grid pairs go into the same column; mostraFramesTipo shows one pair
        // at a time.
        l->addWidget(t.entrada);
        l->addWidget(t.consulta, 1);
    }

    // The entry fields named in the DefineEntrada call below are created by the montaEntrada calls
    // in the loop above, which must run first.
    cmdIncluir_tabProdutoEstrangeiro = BotaoEntrada("Incluir", "cmdIncluir_tabProdutoEstrangeiro");
    cmdAlterar_tabProdutoEstrangeiro = BotaoEntrada("Alterar", "cmdAlterar_tabProdutoEstrangeiro");
    cmdExcluir_tabProdutoEstrangeiro = BotaoEntrada("Excluir", "cmdExcluir_tabProdutoEstrangeiro");
    cmdLimpar_tabProdutoEstrangeiro = BotaoEntrada("Limpar", "cmdLimpar_tabProdutoEstrangeiro");
    // One kind's entry shows at a time, its number in the form chosen: the first shown is its
    // own; with no kind chosen (the last document of the destination deleted), the product's list.
    plat::DefineEntrada({cmdIncluir_tabProdutoEstrangeiro, cmdAlterar_tabProdutoEstrangeiro,
                         cmdExcluir_tabProdutoEstrangeiro, cmdLimpar_tabProdutoEstrangeiro},
                        {mskNumDI_PE, txtAnoDI_PE, txtNumDSI_PE, txtAnoDSI_PE, mskPIsemPPBNFA4, cboDocProdutoPE});
    // Until a grid row is clicked there is nothing to alter, delete or clear.
    for (QWidget* b : std::initializer_list<QWidget*>{cmdAlterar_tabProdutoEstrangeiro, cmdExcluir_tabProdutoEstrangeiro,
                                                      cmdLimpar_tabProdutoEstrangeiro})
        b->setEnabled(false);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QWidget* b : std::initializer_list<QWidget*>{cmdIncluir_tabProdutoEstrangeiro, cmdAlterar_tabProdutoEstrangeiro,
                                                      cmdExcluir_tabProdutoEstrangeiro, cmdLimpar_tabProdutoEstrangeiro})
        botoes->addWidget(b);
    l->addLayout(botoes);
    l->addStretch();

    // No kind chosen yet: every kind's frames and all four buttons start hidden.
    mostraFramesTipo(nullptr);
    mostraBotoesDocumento(false);

    // Only the choice controls are chained; each kind's entry keeps its own order.
    QWidget* ordem[] = {cboDocProdutoPE, cboLocalDestinoProduto, optDI_tabProdutoEstrangeiro,
                        optDSI_tabProdutoEstrangeiro, optNFA_tabProdutoEstrangeiro};
    for (size_t i = 1; i < std::size(ordem); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);
    // `escolhas` is pinned above the scrolling `documento`, as the comment before it describes.
    return plat::paginaRolavelSobTopo(escolhas, documento);
}

void PaginaPE::ligaProduto()
{
    const QList<plat::Pagina> paginas = {{m_janela.tabDeclaracao, PAGINA}, {tabProdutoEstrangeiro, SUBPAGINA_PRODUTO}};
    // True while the window is opening the monthly data; the rate rules and the quantity
    // parameters receive it to tell that load from typing.
    auto carregando = [this] { return m_janela.vAbrindoMensal; };
    // Both quantities take the parameters from quantidadeProduto, the same ones ValidaDadosPE uses
    // in RecusaZero.
    for (int i : {1, 2})
        CampoDecimal::Aplica(mskPE[i], quantidadeProduto());
    CampoAliquota::Aplica(mskPE[3], {txtJustifLegalAliqIIPE, carregando});
    CampoAliquota::Aplica(mskPE[4], {txtJustifLegalAliqIPIPE, carregando});
    CampoTextoLivre::Aplica(txtJustifLegalAliqIIPE);
    CampoTextoLivre::Aplica(txtJustifLegalAliqIPIPE);
    // The product-code rule fills the product name from the code typed.
    CampoCodigoProduto::Aplica(txtCodProdPE, txtDescrProdPE);
    ParametrosNCM ncm;
    ncm.descricao = txtDescrNCMPE;
    ncm.unidade = txtUnidMedEstatisticaPE;
    // The NCM rule fills the NCM description and the statistical unit, with devolveFoco set.
    ncm.devolveFoco = true;
    CampoNCM::Aplica(mskNumNCMPE, ncm);
    // The II box empties its justification with its rate; the IPI box keeps the text.
    CaixaAliquota::Aplica({chk_Aliquota_tabPE, mskPE[3], txtJustifLegalAliqIIPE, false});
    CaixaAliquota::Aplica({chk_Aliquota_tabP, mskPE[4], txtJustifLegalAliqIPIPE, true});

    LigaCliques(this, {{cmdIncluir_tabProdutoEstrangeiro_CCI, &PaginaPE::cmdIncluir_tabProdutoEstrangeiro_CCI_Click},
                       {cmdAlterar_tabProdutoEstrangeiro_CCI, &PaginaPE::cmdAlterar_tabProdutoEstrangeiro_CCI_Click},
                       {cmdExcluir_tabProdutoEstrangeiro_CCI, &PaginaPE::cmdExcluir_tabProdutoEstrangeiro_CCI_Click},
                       {cmdLimpar_tabProdutoEstrangeiro_CCI, &PaginaPE::cmdLimpar_tabProdutoEstrangeiro_CCI_Click},
                       {cmdAssistenteCCI_tabPE, &PaginaPE::cmdAssistenteCCI_tabPE_Click},
                       {cmdAssistenteNCM_tabProdutoEstrangeiro_CCI,
                        &PaginaPE::cmdAssistenteNCM_tabProdutoEstrangeiro_CCI_Click}});
    // The shared grid handling owns the grid's events; only the row load, the lambda, is this
    // page's own.
    eventosGradePE = EventosGradeMensal(m_janela, grdConsultaCodigoControleInterno,
                                        [this] { grdConsultaCodigoControleInterno_Click(); });
}

void PaginaPE::habilitaEdicao(bool habilita)
{
    // Incluir is not in the list, so it stays usable whether or not a row is loaded.
    HabilitaEdicaoEntrada({cmdAlterar_tabProdutoEstrangeiro_CCI, cmdExcluir_tabProdutoEstrangeiro_CCI,
                           cmdLimpar_tabProdutoEstrangeiro_CCI},
                          habilita);
}

ItemPE PaginaPE::itemDosCampos() const
{
    ItemPE item;
    item.codigo = txtCodProdPE->texto();
    item.nome = txtDescrProdPE->texto();
    item.ncm = mskNumNCMPE->digitos();
    item.unidade = cboUnidadePE->texto();
    item.qtEstatistica = mskPE[1]->texto();
    // The destination is the numeric item data of the chosen entry as text, or empty with no entry
    // chosen.
    const int destino = cboLocalPE->listIndex();
    item.destino = destino < 0 ? QString() : QString::number(cboLocalPE->itemData(destino));
    item.qtDestino = mskPE[2]->texto();
    item.aliquotaII = mskPE[3]->texto();
    item.justificativaII = txtJustifLegalAliqIIPE->texto();
    item.aliquotaIPI = mskPE[4]->texto();
    item.justificativaIPI = txtJustifLegalAliqIPIPE->texto();
    return item;
}

// ---------------------------------------------------------------------------------------------
// Grids

void PaginaPE::ConfiguraGridPE() { ConfiguraGradeProdutoDestino(grdConsultaCodigoControleInterno, COLUNAS_PE); }

void PaginaPE::CarregaGridPE()
{
    // CarregaGradeItem runs the query for this idMicro and turns each record into a grid row with
    // LinhaGridPE.
    CarregaGradeItem(grdConsultaCodigoControleInterno, eventosGradePE, SqlGridPE(m_janela.idMicro), LinhaGridPE);
    // Editing ends off after each reload, whatever row the reload made current.
    habilitaEdicao(false);
}

void PaginaPE::grdConsultaCodigoControleInterno_Click()
{
    plat::Grade* g = grdConsultaCodigoControleInterno;
    LinhaGrade coluna;
    // When AbreLinhaGrade gives no row, nothing is loaded and the buttons keep their state.
    if (!AbreLinhaGrade(g, eventosGradePE, coluna))
        return;

    habilitaEdicao(true);
    // Both keys, the item and its destination, are kept in the window for Alterar and Excluir.
    m_janela.idItemPE = coluna(colunaProduto::ID_ITEM);
    txtCodProdPE->defineTexto(coluna(colunaProduto::CODIGO));
    txtDescrProdPE->defineTexto(coluna(colunaProduto::NOME));
    // A destination code that the destinations table does not hold has no name: no entry is
    // its own, and the last one must not stand in for it.
    if (coluna(colunaProduto::LOCAL).trimmed().isEmpty())
        cboLocalPE->setListIndex(-1);
    else
        EscolheNaLista(cboLocalPE, coluna(colunaProduto::LOCAL));
    // The shared columns come first; the columns past them are read through the ColunaPE values.
    mskPE[2]->defineTexto(coluna(colunaProduto::QUANTIDADE));
    mskNumNCMPE->defineTexto(coluna(colunaProduto::NCM));
    m_janela.idDestinoPE = coluna(colunaProduto::ID_DESTINO);
    EscolheUnidadeNaLista(cboUnidadePE, coluna(colunaProduto::UNIDADE));
    mskPE[1]->defineTexto(coluna(COL_QT_ESTATISTICA));
    mskPE[3]->defineTexto(coluna(COL_ALIQ_II));
    txtJustifLegalAliqIIPE->defineTexto(coluna(COL_JUST_II));
    mskPE[4]->defineTexto(coluna(COL_ALIQ_IPI));
    txtJustifLegalAliqIPIPE->defineTexto(coluna(COL_JUST_IPI));
    txtUnidMedEstatisticaPE->defineTexto(coluna(COL_UNID_ESTATISTICA));
    txtDescrNCMPE->defineTexto(coluna(COL_DESCR_NCM));
    // A box is checked exactly when its stored justification is not blank, so a stored rate with a
    // blank justification loads with its box unchecked.
    chk_Aliquota_tabPE->setValue(txtJustifLegalAliqIIPE->texto().trimmed().isEmpty() ? plat::DESMARCADO : plat::MARCADO);
    chk_Aliquota_tabP->setValue(txtJustifLegalAliqIPIPE->texto().trimmed().isEmpty() ? plat::DESMARCADO : plat::MARCADO);
    // The opening's load of row 1 leaves the focus where the opening has it, and so does the
    // save's reload of a page the clerk is not on: a grid not shown must take no keys.
    if (!m_janela.vAbrindoMensal && g->isVisible())
        g->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------
// Entry

void PaginaPE::LimpaCamposPE()
{
    // Only the fields are cleared: the window's idItemPE and idDestinoPE keep their keys.
    mskNumNCMPE->defineTexto(QString());
    txtDescrNCMPE->defineTexto(QString());
    txtUnidMedEstatisticaPE->defineTexto(QString());
    txtCodProdPE->defineTexto(QString());
    txtDescrProdPE->defineTexto(QString());
    cboUnidadePE->setListIndex(-1);
    mskPE[1]->defineTexto(QString());
    cboLocalPE->setListIndex(-1);
    mskPE[2]->defineTexto(QString());
    // The boxes are unchecked before their rate and justification fields are emptied.
    chk_Aliquota_tabPE->setValue(plat::DESMARCADO);
    chk_Aliquota_tabP->setValue(plat::DESMARCADO);
    mskPE[3]->defineTexto(QString());
    txtJustifLegalAliqIIPE->defineTexto(QString());
    mskPE[4]->defineTexto(QString());
    txtJustifLegalAliqIPIPE->defineTexto(QString());
    // The DI entry's value on the document sub-page goes with the product.
    if (mskPE[7])
        mskPE[7]->defineTexto(QString());
}

// Always returns false, so each validation step can return it; the declaration tab goes to this
// page and the inner tab to the product sub-page.
bool PaginaPE::falha(QWidget* foco, const QString& mensagem)
{
    // A box that is disabled takes no focus: the pages still come forward.
    FalhaCampo(foco, mensagem, {{m_janela.tabDeclaracao, PAGINA}, {tabProdutoEstrangeiro, SUBPAGINA_PRODUTO}});
    return false;
}

ParametrosDecimal PaginaPE::quantidadeProduto() const
{
    // Five decimals in the 9_5 set, a zero refused with ZERO_PE on both pages, and the window's
    // opening flag as the load guard.
    ParametrosDecimal p = ParametrosDecimal::Conjunto9_5();
    p.recusaZero(msg::ZERO_PE, {{m_janela.tabDeclaracao, PAGINA}, {tabProdutoEstrangeiro, SUBPAGINA_PRODUTO}});
    p.guardaCarga([this] { return m_janela.vAbrindoMensal; });
    p.virgulaDoFim = 9;
    p.comprimentoCheio = 16;
    return p;
}

// Same set as quantidadeProduto but with a fixed zero message, the pages the caller gives, no load
// guard and comprimentoCheio 15 instead of 16.
ParametrosDecimal QuantidadeDSIouNFA(const QList<plat::Pagina>& subPagina)
{
    ParametrosDecimal quantidade = ParametrosDecimal::Conjunto9_5();
    quantidade.recusaZero(QStringLiteral("Este campo não pode ser igual a zero."), subPagina);
    quantidade.virgulaDoFim = 9;
    quantidade.comprimentoCheio = 15;
    return quantidade;
}

bool PaginaPE::ValidaDadosPE()
{
    // Any refused input still standing on the product sub-page stops the validation before any
    // other check.
    if (RecusaEntrada(m_entradaProduto))
        return false;
    // Passes the product and NCM controls, their lookup buttons, the page's messages and idMicro
    // to the shared check; its failures go through falha.
    const CamposProdutoNCM c{mskNumNCMPE, txtDescrNCMPE, txtCodProdPE, txtDescrProdPE, cboUnidadePE,
                             cmdAssistenteNCM_tabProdutoEstrangeiro_CCI, cmdAssistenteCCI_tabPE,
                             msg::PRODUTO_VAZIO_PE, msg::PRODUTO_INVALIDO_PE, false, m_janela.idMicro};
    if (!ConfereProdutoNCM(c, [this](QWidget* foco, const QString& mensagem) { return falha(foco, mensagem); }))
        return false;
    // A zero its field refuses is refused here too, however it came to stand in the field.
    if (mskPE[1]->texto().trimmed().isEmpty())
        return falha(mskPE[1], msg::QT_ESTATISTICA_VAZIA_PE);
    if (CampoDecimal::RecusaZero(mskPE[1], quantidadeProduto()))
        return false;
    // A negative list index means no destination was chosen.
    if (cboLocalPE->listIndex() < 0)
        return falha(cboLocalPE, msg::DESTINO_VAZIO_PE);
    if (mskPE[2]->texto().trimmed().isEmpty())
        return falha(mskPE[2], msg::QT_DESTINO_VAZIA_PE);
    if (CampoDecimal::RecusaZero(mskPE[2], quantidadeProduto()))
        return false;
    // Rate and justification are required only when their box is checked; an unchecked box skips
    // both.
    if (marcado(chk_Aliquota_tabPE)) {
        if (mskPE[3]->texto().trimmed().isEmpty())
            return falha(mskPE[3], msg::ALIQUOTA_II_VAZIA);
        if (txtJustifLegalAliqIIPE->texto().trimmed().isEmpty())
            return falha(txtJustifLegalAliqIIPE, msg::JUSTIFICATIVA_II_VAZIA);
    }
    if (marcado(chk_Aliquota_tabP)) {
        if (mskPE[4]->texto().trimmed().isEmpty())
            return falha(mskPE[4], msg::ALIQUOTA_IPI_VAZIA);
        if (txtJustifLegalAliqIPIPE->texto().trimmed().isEmpty())
            return falha(txtJustifLegalAliqIPIPE, msg::JUSTIFICATIVA_IPI_VAZIA);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Include, alter, delete, clear

bool PaginaPE::confereDestinoNovo(const ItemPE& item, QList<qint64>& semUnidade)
{
    // Expects recExiste open on the rows the include found for this product code; every refusal
    // below closes it before returning.
    Recordset& existe = m_janela.recExiste;
    // `referencia` is the unit the stored rows carry, and `semUnidade` the rows that have none.
    const UnidadeDasLinhas daProduto = LeUnidadeDasLinhas(existe, UNIDADE_ITEM_MEN);
    const QString& unidade = daProduto.referencia;
    // A unit different from the stored one is refused, and the focus goes to the unit list.
    if (!UnidadesIguais(item.unidade, unidade)) {
        existe.fecha();
        FalhaCampo(cboUnidadePE, MensagemUnidadeDiferente(unidade, PRODUTO));
        return false;
    }
    // Both NCM codes are formatted the same way before they are compared, so only a different code
    // is refused.
    if (FormataNCM(existe.texto(QStringLiteral("CD_NCM_PRODUTO"))) != FormataNCM(item.ncm)) {
        existe.fecha();
        FalhaCampo(cmdAssistenteNCM_tabProdutoEstrangeiro_CCI, msg::NCM_DIFERENTE_PE);
        return false;
    }
    // The item's key goes into idItemPE only once the include writes: a refusal leaves the
    // key of the row in hand for the alter and delete that may follow.
    const QString idItem = existe.texto(QStringLiteral("ID_ITEM_VUT"));

    // The same recordset is reused: a destination row already stored for this item and destination
    // refuses the include.
    vSQL = SqlDestinoDoItemPE(idItem, item.destino);
    AbreRecordset(cn, vSQL, existe);
    if (!existe.eof()) {
        existe.fecha();
        FalhaCampo(cmdIncluir_tabProdutoEstrangeiro_CCI, msg::DESTINO_JA_INCLUIDO_PE);
        return false;
    }

    // A stored product with no rates row takes no differing rates, so a checked box is refused
    // there.
    vSQL = SqlAliquotasDoItemPE(idItem);
    AbreRecordset(cn, vSQL, existe);
    if (existe.eof()) {
        if (marcado(chk_Aliquota_tabPE) || marcado(chk_Aliquota_tabP)) {
            existe.fecha();
            MensagemCampo(msg::ALIQUOTA_DIFERENTE_PE);
            return false;
        }
    } else {
        // For each tax, its name, its stored column, the rate typed, its rate field, its
        // justification and the message for a blank one.
        const struct {
            const char* imposto;
            const char* coluna;
            const QString& digitada;
            plat::CampoMascarado* aliquota;
            plat::CampoTexto* justificativa;
            const QString& mensagemJustificativa;
        } impostos[] = {{"II", "ALIQ_II_DIF_TEC", item.aliquotaII, mskPE[3], txtJustifLegalAliqIIPE,
                         msg::JUSTIFICATIVA_II_VAZIA},
                        {"IPI", "ALIQ_IPI_DIF_TIPI", item.aliquotaIPI, mskPE[4], txtJustifLegalAliqIPIPE,
                         msg::JUSTIFICATIVA_IPI_VAZIA}};
        for (const auto& i : impostos) {
            const QString armazenada = existe.texto(QLatin1String(i.coluna));
            if (!AliquotasIguais(i.digitada, armazenada)) {
                existe.fecha();
                // The focus goes to the rate field when it is enabled, otherwise to the Incluir
                // button.
                QWidget* foco = i.aliquota->isEnabled() ? static_cast<QWidget*>(i.aliquota)
                                                        : cmdIncluir_tabProdutoEstrangeiro_CCI;
                FalhaCampo(foco, MensagemAliquotaDiferente(QLatin1String(i.imposto), armazenada, PRODUTO));
                return false;
            }
            // A justification that is enabled must not be blank when a rates row is stored.
            if (i.justificativa->isEnabled() && i.justificativa->texto().trimmed().isEmpty()) {
                existe.fecha();
                FalhaCampo(i.justificativa, i.mensagemJustificativa);
                return false;
            }
        }
    }
    // Reached only when every check passed; the caller writes the destination under this key.
    m_janela.idItemPE = idItem;
    // Returned so the include can give the chosen unit to the stored rows that had none.
    semUnidade = daProduto.semUnidade;
    return true;
}

void PaginaPE::cmdIncluir_tabProdutoEstrangeiro_CCI_Click()
{
    if (!ValidaDadosPE())
        return;
    const ItemPE item = itemDosCampos();
    Recordset& existe = m_janela.recExiste;

    // Finds the items already stored for this product code and idMicro; the result decides between
    // a new item and a further destination.
    vSQL = SqlItensDoProdutoPE(m_janela.idMicro, item.codigo);
    AbreRecordset(cn, vSQL, existe);
    QList<qint64> semUnidade;
    if (!existe.eof()) {
        // A further destination of a product already stored: only the destination row is
        // written; the item keeps its own name, quantity and rates, and takes the unit chosen
        // only when it has none.
        if (!confereDestinoNovo(item, semUnidade))
            return;
    } else {
        // A new product: the item is written, then its new key is read from "IdItemVut" into
        // idItemPE.
        vHouveAlteracao = true;
        vSQL = SqlInsereItemPE(m_janela.idMicro, item);
        ExecutaSQL(cn, vSQL);
        vSQL = SqlNovoIdItemPE();
        AbreRecordset(cn, vSQL, m_janela.recValorItem);
        m_janela.idItemPE = m_janela.recValorItem.texto(QStringLiteral("IdItemVut"));
        m_janela.recValorItem.fecha();
        // The rates row is written only when at least one box is checked.
        if (marcado(chk_Aliquota_tabPE) || marcado(chk_Aliquota_tabP)) {
            vSQL = SqlInsereAliquotasPE(m_janela.idItemPE, item);
            ExecutaSQL(cn, vSQL);
        }
    }

    // Reached on both paths; on the existing-product path this is where the flag is first set.
    vHouveAlteracao = true;
    // On the new-item path `semUnidade` is still empty.
    DaUnidadeAsLinhas(UNIDADE_ITEM_MEN, semUnidade, item.unidade);
    // The destination row goes under idItemPE, which either path above has set; its new key is
    // read from "IdItemDest".
    vSQL = SqlInsereDestinoPE(m_janela.idItemPE, item);
    ExecutaSQL(cn, vSQL);
    vSQL = SqlNovoIdDestinoPE();
    AbreRecordset(cn, vSQL, m_janela.recValorItemDestino);
    m_janela.idDestinoPE = m_janela.recValorItemDestino.texto(QStringLiteral("IdItemDest"));
    m_janela.recValorItemDestino.fecha();

    // Reload first and clear second, as the 100% Nacional page does.
    CarregaGridPE();
    LimpaCamposPE();
    // Closes the product lookup that stays open on the existing-product path.
    existe.fecha();
}

bool PaginaPE::confereProdutoComDestinos(const ItemPE& item, int linha, const QString& unidade)
{
    // Expects recExiste open on the product's destinations; it is closed here only on a refusal,
    // and the caller closes it otherwise.
    Recordset& existe = m_janela.recExiste;
    plat::Grade* g = grdConsultaCodigoControleInterno;
    // Compared with the unit the caller read from the product's other rows.
    if (!UnidadesIguais(item.unidade, unidade)) {
        existe.fecha();
        FalhaCampo(cboUnidadePE, MensagemUnidadeDiferente(unidade, PRODUTO));
        return false;
    }
    const struct {
        const char* imposto;
        int coluna;
        const QString& digitada;
        plat::CampoMascarado* aliquota;
        plat::CaixaMarcacao* caixa;
    } impostos[] = {{"II", COL_ALIQ_II, item.aliquotaII, mskPE[3], chk_Aliquota_tabPE},
                    {"IPI", COL_ALIQ_IPI, item.aliquotaIPI, mskPE[4], chk_Aliquota_tabP}};
    for (const auto& i : impostos) {
        // The stored rate is read from the grid row being altered, at its ColunaPE column.
        const QString armazenada = g->textMatrix(linha, i.coluna);
        if (!AliquotasIguais(i.digitada, armazenada)) {
            existe.fecha();
            // The focus goes to the rate field when it is enabled, otherwise to its box.
            QWidget* foco = i.aliquota->isEnabled() ? static_cast<QWidget*>(i.aliquota) : i.caixa;
            FalhaCampo(foco, MensagemAliquotaDiferente(QLatin1String(i.imposto), armazenada, PRODUTO));
            return false;
        }
    }
    return true;
}

void PaginaPE::cmdAlterar_tabProdutoEstrangeiro_CCI_Click()
{
    // Both the item and the destination key come from a loaded row; missing either, nothing is
    // validated or written.
    if (m_janela.idItemPE.isEmpty() || m_janela.idDestinoPE.isEmpty()) {
        MensagemCampo(msg::SELECIONE_PRODUTO);
        return;
    }
    if (!ValidaDadosPE())
        return;
    ItemPE item = itemDosCampos();
    plat::Grade* g = grdConsultaCodigoControleInterno;
    const int linha = g->row();
    // The unit is resolved against the unit column of the grid row being altered.
    item.unidade = UnidadeMantida(item.unidade, g->textMatrix(linha, colunaProduto::UNIDADE));
    // A different product code is refused outright; a product can only change by delete and
    // include.
    if (!CodigosProdutoIguais(item.codigo, g->textMatrix(linha, colunaProduto::CODIGO))) {
        MensagemCampo(msg::PRODUTO_NAO_ALTERAVEL);
        return;
    }
    // Set before the checks below, and kept when one of them refuses.
    vHouveAlteracao = true;

    Recordset& existe = m_janela.recExiste;
    // Reads every destination of this product code and idMicro, with the loaded destination's key
    // given for the unit reading.
    vSQL = SqlDestinosDoProdutoPE(m_janela.idMicro, item.codigo);
    AbreRecordset(cn, vSQL, existe);
    const UnidadeDasLinhas daProduto =
        LeUnidadeDasLinhas(existe, UNIDADE_ITEM_MEN, "ID_DEST_PRODUTO", m_janela.idDestinoPE.toLongLong());
    // Unit and rates are checked against the row only when the product has at least two
    // destination rows; with one, they may change freely.
    if (existe.recordCount() >= 2 && !confereProdutoComDestinos(item, linha, daProduto.referencia))
        return;
    existe.fecha();

    // Whole names compared: a name cut short would make every long name a change of
    // destination, refused for a product with several destinations.
    if (g->textMatrix(linha, colunaProduto::LOCAL) != cboLocalPE->texto()) {
        // Lists this item's destinations to refuse a destination it already has.
        vSQL = SqlDestinosDoItemPE(m_janela.idItemPE);
        AbreRecordset(cn, vSQL, existe);
        // With one destination there is no other to clash with, so the check runs only with more
        // than one.
        if (existe.recordCount() > 1) {
            for (; !existe.eof(); existe.moveNext()) {
                if (existe.texto(QStringLiteral("CD_LOCAL_DESTINO")) == item.destino) {
                    existe.fecha();
                    FalhaCampo(cmdAlterar_tabProdutoEstrangeiro_CCI, msg::DESTINO_JA_INFORMADO_PE);
                    return;
                }
            }
        }
        existe.fecha();
    }

    // The item row is rewritten by its key, then the rows without a unit are given the chosen one.
    vSQL = SqlAlteraItemPE(m_janela.idItemPE, item);
    ExecutaSQL(cn, vSQL);
    DaUnidadeAsLinhas(UNIDADE_ITEM_MEN, daProduto.semUnidade, item.unidade);
    // A checked box updates the rates row, or inserts one when none exists; with both boxes
    // unchecked the rates row is deleted.
    if (marcado(chk_Aliquota_tabPE) || marcado(chk_Aliquota_tabP)) {
        vSQL = SqlAliquotasDoItemPE(m_janela.idItemPE);
        AbreRecordset(cn, vSQL, existe);
        const bool temLinha = !existe.eof();
        existe.fecha();
        vSQL = temLinha ? SqlAlteraAliquotasPE(m_janela.idItemPE, item) : SqlInsereAliquotasPE(m_janela.idItemPE, item);
        ExecutaSQL(cn, vSQL);
    } else {
        vSQL = SqlExcluiAliquotasPE(m_janela.idItemPE);
        ExecutaSQL(cn, vSQL);
    }
    // In place: the destination's documents stay attached under its new destination.
    vSQL = SqlAlteraDestinoPE(m_janela.idDestinoPE, item);
    ExecutaSQL(cn, vSQL);

    CarregaGridPE();
    // The reloaded grid painted before the entry is cleared.
    plat::RepintaNoPasso();
    LimpaCamposPE();
    // After clearing, the focus goes to the product lookup button.
    cmdAssistenteCCI_tabPE->setFocus(Qt::OtherFocusReason);
    habilitaEdicao(false);
}

void PaginaPE::cmdExcluir_tabProdutoEstrangeiro_CCI_Click()
{
    // Both keys come from a loaded row; missing either, nothing is asked or deleted.
    if (m_janela.idDestinoPE.isEmpty() || m_janela.idItemPE.isEmpty()) {
        MensagemCampo(msg::SELECIONE_PRODUTO);
        return;
    }
    // Only a Yes answer goes on to the delete.
    if (plat::MsgBox(msg::CONFIRMA_EXCLUSAO, plat::Icone::Informacao, plat::Botoes::SimNao, TITULO_SISTEMA)
        != plat::Resposta::Sim)
        return;

    vHouveAlteracao = true;
    // The destination is deleted first, then the item's remaining destinations are counted.
    vSQL = SqlExcluiDestinoPE(m_janela.idDestinoPE);
    ExecutaSQL(cn, vSQL);
    Recordset& existe = m_janela.recExiste;
    vSQL = SqlDestinosDoItemPE(m_janela.idItemPE);
    AbreRecordset(cn, vSQL, existe);
    // The item row is deleted only when it has no destination left.
    if (existe.eof()) {
        vSQL = SqlExcluiItemPE(m_janela.idItemPE);
        ExecutaSQL(cn, vSQL);
    }
    existe.fecha();
    // Clears before reloading, as the 100% Nacional page's delete does.
    LimpaCamposPE();
    CarregaGridPE();
}

void PaginaPE::cmdLimpar_tabProdutoEstrangeiro_CCI_Click()
{
    // Clears the entry and reloads the grid from the database.
    LimpaCamposPE();
    CarregaGridPE();
}

// ---------------------------------------------------------------------------------------------
// Lookups: the dialogs write the chosen code and its name straight into this page's fields.

void PaginaPE::cmdAssistenteCCI_tabPE_Click()
{
    // Passes the product code typed so far, trimmed, and the button that opened the lookup.
    ChamaAssistenteCCI(CHAVE_CONSULTA, txtCodProdPE->texto().trimmed(), cmdAssistenteCCI_tabPE);
}

void PaginaPE::cmdAssistenteNCM_tabProdutoEstrangeiro_CCI_Click()
{
    // Passes the NCM digits typed so far, trimmed, and the button that opened the lookup.
    ChamaAssistNCM(CHAVE_CONSULTA, mskNumNCMPE->digitos().trimmed(), cmdAssistenteNCM_tabProdutoEstrangeiro_CCI);
}

// ---------------------------------------------------------------------------------------------
// Document sub-page

void PaginaPE::ligaDocumento()
{
    // Wraps each kind's five member functions as closures over this page, so the kinds can be held
    // in one array.
    auto tipo = [this](plat::BotaoOpcao* opcao, void (PaginaPE::*limpa)(), void (PaginaPE::*carrega)(),
                       void (PaginaPE::*inclui)(), void (PaginaPE::*altera)(), void (PaginaPE::*exclui)()) {
        return ProcedimentosTipo{opcao,
                                 [this, limpa] { (this->*limpa)(); },
                                 [this, carrega] { (this->*carrega)(); },
                                 [this, inclui] { (this->*inclui)(); },
                                 [this, altera] { (this->*altera)(); },
                                 [this, exclui] { (this->*exclui)(); }};
    };
    // Array order is DI, DSI, NF, the same order as the entry frames given to defineEntradas
    // below.
    m_tipos = std::make_unique<TiposDocumento>(std::array<ProcedimentosTipo, 3>{
        tipo(optDI_tabProdutoEstrangeiro, &PaginaPE::LimpaCamposPE_DI, &PaginaPE::CarregaGridPEDI,
             &PaginaPE::IncluiPE_DI, &PaginaPE::AlteraPE_DI, &PaginaPE::ExcluiPE_DI),
        tipo(optDSI_tabProdutoEstrangeiro, &PaginaPE::LimpaCamposPE_DSI, &PaginaPE::CarregaGridPEDSI,
             &PaginaPE::IncluiPE_DSI, &PaginaPE::AlteraPE_DSI, &PaginaPE::ExcluiPE_DSI),
        tipo(optNFA_tabProdutoEstrangeiro, &PaginaPE::LimpaCamposPE_NFA, &PaginaPE::CarregaGridPENFA,
             &PaginaPE::IncluiPE_NFA, &PaginaPE::AlteraPE_NFA, &PaginaPE::ExcluiPE_NFA)});
    m_tipos->defineEntradas({fraDI_tabProdutoEstrangeiro, fraDSI_tabProdutoEstrangeiro, fraNFA_tabProdutoEstrangeiro});

    // Entering the document sub-page, changing either list and choosing a kind are handled below.
    connect(tabProdutoEstrangeiro, &plat::Abas::Click, this, &PaginaPE::tabProdutoEstrangeiro_Click);
    connect(cboDocProdutoPE, &plat::Lista::Click, this, &PaginaPE::cboDocProdutoPE_Click);
    connect(cboLocalDestinoProduto, &plat::Lista::Click, this, &PaginaPE::cboLocalDestinoProduto_Click);
    connect(optDI_tabProdutoEstrangeiro, &plat::BotaoOpcao::Click, this, &PaginaPE::optDI_tabProdutoEstrangeiro_Click);
    connect(optDSI_tabProdutoEstrangeiro, &plat::BotaoOpcao::Click, this, &PaginaPE::optDSI_tabProdutoEstrangeiro_Click);
    connect(optNFA_tabProdutoEstrangeiro, &plat::BotaoOpcao::Click, this, &PaginaPE::optNFA_tabProdutoEstrangeiro_Click);
    // The four document buttons only forward to the chosen kind in m_tipos.
    LigaCliques(this, {{cmdIncluir_tabProdutoEstrangeiro, &PaginaPE::cmdIncluir_tabProdutoEstrangeiro_Click},
                       {cmdAlterar_tabProdutoEstrangeiro, &PaginaPE::cmdAlterar_tabProdutoEstrangeiro_Click},
                       {cmdExcluir_tabProdutoEstrangeiro, &PaginaPE::cmdExcluir_tabProdutoEstrangeiro_Click},
                       {cmdLimpar_tabProdutoEstrangeiro, &PaginaPE::cmdLimpar_tabProdutoEstrangeiro_Click}});
}

void PaginaPE::mostraFramesTipo(const QGroupBox* entrada)
{
    // A null frame hides every kind's pair; a frame shows only its own pair.
    MostraFramesTipo({{{fraDI_tabProdutoEstrangeiro, fraConsultaDI_tabProdutoEstrangeiro},
                       {fraDSI_tabProdutoEstrangeiro, fraConsultaDSI_tabProdutoEstrangeiro},
                       {fraNFA_tabProdutoEstrangeiro, fraConsultaNFA_tabProdutoEstrangeiro}}},
                     entrada);
}

void PaginaPE::mostraBotoesDocumento(bool mostra)
{
    // Hidden, not disabled: the buttons show only once a kind is chosen.
    for (QWidget* b : std::initializer_list<QWidget*>{cmdIncluir_tabProdutoEstrangeiro, cmdAlterar_tabProdutoEstrangeiro,
                                                      cmdExcluir_tabProdutoEstrangeiro, cmdLimpar_tabProdutoEstrangeiro})
        b->setVisible(mostra);
}

// Reselects the product and destination held in iditemPEDoc and idDestinoPEDoc; returns whether
// the destination was found.
bool PaginaPE::escolheListasDaLinha()
{
    // The product first: choosing one refills the destinations.
    EscolhePorChave(cboDocProdutoPE, m_janela.iditemPEDoc.toLongLong());
    // The product's choice painted before its destination is chosen.
    plat::RepintaNoPasso();
    return EscolhePorChave(cboLocalDestinoProduto, m_janela.idDestinoPEDoc.toLongLong());
}

// Drops the destination's quantity and both document keys, hides the kind frames, unchecks the
// options and hides the buttons.
void PaginaPE::zeraEscolhaDocumento()
{
    txtQuantLocalPEDocOrigem->defineTexto(QString());
    m_janela.iditemPEDoc.clear();
    m_janela.idDestinoPEDoc.clear();
    mostraFramesTipo(nullptr);
    m_tipos->desmarca();
    mostraBotoesDocumento(false);
}

void PaginaPE::tabProdutoEstrangeiro_Click(int PreviousTab)
{
    // A change of page made by code while a field of the page being hidden fails its check
    // ends with the field's return announced again from this sub-page to itself: no entering.
    if (tabProdutoEstrangeiro->tab() == SUBPAGINA_PRODUTO || PreviousTab == tabProdutoEstrangeiro->tab())
        return;
    // A field of this sub-page that failed its check brings the sub-page back by code: what
    // the user chose and typed here must stay for the correction.
    if (plat::ReportandoFalha())
        return;

    // Every entry to the document sub-page starts again from an empty product choice.
    cboDocProdutoPE->clear();
    cboLocalDestinoProduto->clear();
    zeraEscolhaDocumento();

    // Loads the products of this idMicro; a failed query leaves both lists empty.
    vSQL = SqlProdutosDocPE(m_janela.idMicro);
    recConsulta = Recordset();
    if (!AbreRecordset(cn, vSQL, recConsulta))
        return;
    // With no product stored there is nothing to attach a document to: the product sub-page comes
    // back with the focus on its NCM lookup.
    if (recConsulta.eof()) {
        plat::MsgBox(QStringLiteral("Não existem produtos cadastrados"), plat::Icone::Informacao, plat::Botoes::OK,
                     TITULO_SISTEMA);
        tabProdutoEstrangeiro->setTab(SUBPAGINA_PRODUTO);
        cmdAssistenteNCM_tabProdutoEstrangeiro_CCI->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Fills the list with each product's code as text and its item key as data; the list handlers
    // return at once while vControleCombo is set.
    EncheListaComChaves(cboDocProdutoPE, recConsulta, QStringLiteral("CD_INT_PRODUTO"), QStringLiteral("ID_ITEM_VUT"),
                        m_janela.vControleCombo);
}

void PaginaPE::cboDocProdutoPE_Click()
{
    // Ignored while a list is being filled, when vControleCombo is set.
    if (m_janela.vControleCombo)
        return;
    const int escolhido = cboDocProdutoPE->listIndex();
    if (escolhido < 0) {
        // Cleared by code: the destinations stay listed, none chosen.
        cboLocalDestinoProduto->setListIndex(-1);
        zeraEscolhaDocumento();
        return;
    }

    // A new product: the destinations are emptied and the document choice reset before they are
    // reloaded.
    cboLocalDestinoProduto->clear();
    zeraEscolhaDocumento();

    // The destinations of the chosen item key; with none found, the list stays empty and the
    // captions keep their text.
    vSQL = SqlDestinosDocPE(cboDocProdutoPE->itemData(escolhido));
    recConsulta = Recordset();
    if (!AbreRecordset(cn, vSQL, recConsulta) || recConsulta.eof())
        return;
    // The unit of the first record goes into every kind's caption, for example "Quant. comercial
    // em " followed by the unit read.
    const QString legenda = QStringLiteral("Quant. comercial em ") + recConsulta.texto(QStringLiteral("NM_UNID_MED_PROD"));
    for (int i : {18, 43, 58})
        Label1.value(i)->setText(legenda);
    EncheListaComChaves(cboLocalDestinoProduto, recConsulta, QStringLiteral("NM_LOCAL_DESTINO"),
                        QStringLiteral("ID_DEST_PRODUTO"), m_janela.vControleCombo);
}

void PaginaPE::cboLocalDestinoProduto_Click()
{
    // Ignored while a list is being filled, when vControleCombo is set.
    if (m_janela.vControleCombo)
        return;
    const int escolhido = cboLocalDestinoProduto->listIndex();
    // With no destination chosen, the quantity is emptied, and escolheTipo then counts no
    // destination as chosen.
    if (escolhido < 0) {
        txtQuantLocalPEDocOrigem->defineTexto(QString());
        return;
    }
    // The chosen entry's item data becomes the destination key as text.
    m_janela.idDestinoPEDoc = QString::number(cboLocalDestinoProduto->itemData(escolhido));
    vSQL = SqlQuantidadeDestinoDocPE(m_janela.idDestinoPEDoc);
    recConsulta = Recordset();
    // The quantity is shown with five decimals and thousands separators, matching the
    // "#,##0.00000" pattern.
    if (AbreRecordset(cn, vSQL, recConsulta))
        txtQuantLocalPEDocOrigem->defineTexto(
            FormataNumero(recConsulta.texto(QStringLiteral("QT_PROD_LOC_DEST")), QStringLiteral("#,##0.00000")));
    // The chosen kind's grid is reloaded for the destination just chosen.
    m_tipos->carregaGrade();
}

void PaginaPE::escolheTipo(plat::BotaoOpcao* opcao)
{
    // A destination counts as chosen exactly when its quantity is shown.
    if (!m_janela.vAbrindoMensal
        && !ConfereEscolhasPrevias(opcao, {{cboDocProdutoPE->listIndex() < 0, cboDocProdutoPE,
                                            QStringLiteral("Selecione um produto antes")},
                                           {txtQuantLocalPEDocOrigem->texto().trimmed().isEmpty(),
                                            cboLocalDestinoProduto, QStringLiteral("Selecione um local de destino antes")}}))
        return;
    // Goes on only when the kind m_tipos holds as chosen is this option.
    const ProcedimentosTipo* tipo = m_tipos->escolhido();
    if (!tipo || tipo->opcao != opcao)
        return;
    // The clerk chose on the option (pressed, or moved to with the keys).
    const bool naOpcao = opcao->hasFocus();
    // The kind's entry is cleared and the document buttons shown before its frames come into view.
    tipo->limpa();
    mostraBotoesDocumento(true);
    const std::pair<plat::BotaoOpcao*, std::pair<QGroupBox*, plat::Grade*>> frames[] = {
        {optDI_tabProdutoEstrangeiro, {fraDI_tabProdutoEstrangeiro, grdConsultaDI_tabProdutoEstrangeiro}},
        {optDSI_tabProdutoEstrangeiro, {fraDSI_tabProdutoEstrangeiro, grdConsultaDSI_tabProdutoEstrangeiro}},
        {optNFA_tabProdutoEstrangeiro, {fraNFA_tabProdutoEstrangeiro, grdConsultaNFA_tabProdutoEstrangeiro}}};
    plat::Grade* grade = nullptr;
    for (const auto& [o, par] : frames)
        if (o == opcao) {
            mostraFramesTipo(par.first);
            grade = par.second;
            // The DI entry's element 7 is emptied and enabled only while the DI residue box is
            // checked.
            if (o == optDI_tabProdutoEstrangeiro) {
                mskPE[7]->defineTexto(QString());
                HabilitaControle(mskPE[7], marcado(chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI));
            }
        }
    // Loads the chosen kind's grid for the current destination.
    tipo->carrega();
    // The reload makes the grid's first row current, and loading a row gives the grid the
    // focus, as a click on the row does. The clerk who chose a kind goes on from the kinds
    // (an arrow to the next, Tab into the entry): the focus stays with him, and the entry,
    // shown from its start, is not scrolled away for a list below it, out of view at a larger
    // text.
    if (naOpcao && grade->hasFocus()) {
        opcao->setFocus(Qt::OtherFocusReason);
        MostraInicioDaEntrada(grade == grdConsultaDI_tabProdutoEstrangeiro    ? fraDI_tabProdutoEstrangeiro
                              : grade == grdConsultaDSI_tabProdutoEstrangeiro ? fraDSI_tabProdutoEstrangeiro
                                                                             : fraNFA_tabProdutoEstrangeiro);
    }
    // The grid never reports row -1 (row 0 stands for no data row), so it keeps the window
    // background.
    QPalette p = grade->palette();
    const QPalette sistema = QApplication::palette();
    // A row of -1 paints the grid's background with the button color, any other row with the
    // normal base color.
    p.setColor(QPalette::Base, grade->row() == -1 ? sistema.color(QPalette::Active, QPalette::Button)
                                                  : sistema.color(QPalette::Active, QPalette::Base));
    grade->setPalette(p);
}

// Each option hands itself to escolheTipo.
void PaginaPE::optDI_tabProdutoEstrangeiro_Click() { escolheTipo(optDI_tabProdutoEstrangeiro); }
void PaginaPE::optDSI_tabProdutoEstrangeiro_Click() { escolheTipo(optDSI_tabProdutoEstrangeiro); }
void PaginaPE::optNFA_tabProdutoEstrangeiro_Click() { escolheTipo(optNFA_tabProdutoEstrangeiro); }

// Each button acts on the kind currently chosen in m_tipos.
void PaginaPE::cmdIncluir_tabProdutoEstrangeiro_Click() { m_tipos->inclui(); }
void PaginaPE::cmdAlterar_tabProdutoEstrangeiro_Click() { m_tipos->altera(); }
void PaginaPE::cmdExcluir_tabProdutoEstrangeiro_Click() { m_tipos->exclui(); }
// The window's vControleLimpar is passed to the kind's clear.
void PaginaPE::cmdLimpar_tabProdutoEstrangeiro_Click() { m_tipos->limpa(m_janela.vControleLimpar); }

} // namespace vut
