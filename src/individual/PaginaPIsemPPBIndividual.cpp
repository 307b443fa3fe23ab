// The "Produto" sub-page of the individual window's PI sem PPB page: the invoice's items of
// modality 3, each an ITEM_NFS row with its ITEM_NFS_PI_SEM_PPB row, and the two control
// arrays the product and insumo sub-pages share. Every include, alter and delete writes at
// once inside the window's transaction.
#include "individual/PaginaPIsemPPBIndividual.h"
#include "individual/frmVUTindividualNovo.h"
#include "individual/ItensPIsemPPBIndividual.h"

#include "core/Estado.h"
#include "core/FuncoesJanela.h"
#include "database/AcessoDados.h"
#include "declaration/CabecaItemNota.h"
#include "declaration/ConferenciaItem.h"
#include "declaration/EventosGrade.h"
#include "declaration/QuadroNCMProduto.h"
#include "fieldrules/CampoInteiro.h"
#include "fieldrules/Kit.h"
#include "individual/EntradaItemNota.h"
#include "individual/ExclusaoItemNota.h"
#include "individual/Itens100NacionalIndividual.h"
#include "platform/BotaoComando.h"
#include "platform/Abas.h"
#include "platform/Nomeado.h"
#include "reference/ChamadasConsulta.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vut {

using plat::botaoConsulta;
using plat::elemento;
using plat::nomeado;
using plat::rotulo;

namespace {

// Index of the PI sem PPB page in the window's tabDeclaracao. It is paired with SUBPAGINA_PRODUTO
// in the plat::Pagina lists that the rules take, and it is passed to montaRotulosNota.
constexpr int PAGINA_PI_SEM_PPB = 3;
// The Produto tab is the first one the constructor adds to tabPIsemPPB, so its index is 0.
constexpr int SUBPAGINA_PRODUTO = 0;
// Key passed to both lookup dialogs of the product sub-page.
const QString CHAVE_CONSULTA = QStringLiteral("produto");
// The elements of mskPIsemPPBNFS that get the four event connections. Elements 0 to 2 are made on
// the product sub-page and 5 to 8 elsewhere. Elements 3 and 4 are not listed, so no handler is
// bound to them here.
constexpr int ELEMENTOS_MASCARADOS[] = {0, 1, 2, 5, 6, 7, 8};

} // namespace

// The array's rules get a callable instead of a value: each call reads the window's
// vAbrindoIndividual as it stands at that moment.
PaginaPIsemPPBIndividual::PaginaPIsemPPBIndividual(frmVUTindividualNovo& janela, QWidget* parent)
    : QWidget(parent)
    , m_matrizPIsemPPB([this] { return m_janela.vAbrindoIndividual; })
    , m_janela(janela)
{
    auto* l = new QVBoxLayout(this);
    tabPIsemPPB = nomeado(new plat::Abas, "tabPIsemPPB");
    l->addWidget(tabPIsemPPB, 1);
    // Tabs take indices 0, 1 and 2 in the order added. Only the product and insumo sub-pages are
    // wrapped to scroll.
    tabPIsemPPB->addTab(plat::paginaRolavel(montaProdutoPIsemPPB()), QStringLiteral("Produto"));
    tabPIsemPPB->addTab(plat::paginaRolavel(montaInsumosPIsemPPB()), QStringLiteral("Insumos"));

    tabPIsemPPB->addTab(montaDocumentosPIsemPPB(), QStringLiteral("Documentos de Origem"));
    // The binds must come after all three builders. ligaPIsemPPB reaches mskPIsemPPBNFS[5] to [8]
    // and txtPIsemPPBNFS[1], [5], [8] and [9], none of which montaProdutoPIsemPPB creates.
    ligaPIsemPPB();
    ligaInsumosPIsemPPB();
    ligaDocumentosPIsemPPB();
}

PaginaPIsemPPBIndividual::~PaginaPIsemPPBIndividual() = default;

QWidget* PaginaPIsemPPBIndividual::montaProdutoPIsemPPB()
{
    auto* pagina = new QWidget;
    // Kept so that ValidaDadosPIsemPPB can hand this sub-page to RecusaEntrada before its own
    // checks.
    m_entradaProduto = pagina;
    // Only elements 0 (item number) and 4 (NCM description) of the text array live on this
    // sub-page.
    for (int i : {0, 4})
        txtPIsemPPBNFS[i] = elemento(new plat::CampoTexto, "txtPIsemPPBNFS", i);
    for (int i : {0, 1, 2})
        mskPIsemPPBNFS[i] = elemento(new plat::CampoMascarado, "mskPIsemPPBNFS", i);
    // Short aliases used only for the layout code below.
    plat::CampoTexto* const* t = txtPIsemPPBNFS;
    plat::CampoMascarado* const* m = mskPIsemPPBNFS;
    cmdAssistenteNCM_tabPIsemPPB_NFS = botaoConsulta("cmdAssistenteNCM_tabPIsemPPB_NFS", pagina);
    txtCodProdPIsemPPB = nomeado(new plat::CampoTexto, "txtCodProdPIsemPPB");
    cmdAssistenteCodigoControleInternoProduto_tabPIsemPPB_NFS =
        botaoConsulta("cmdAssistenteCodigoControleInternoProduto_tabPIsemPPB_NFS", pagina);
    txtDescrProdPIsemPPB = nomeado(new plat::CampoTexto, "txtDescrProdPIsemPPB");
    cboUnidadePIsemPPB = nomeado(new plat::Lista, "cboUnidadePIsemPPB");
    cmdIncluir_tabPIsemPPB_NFS = plat::botaoAcao("Incluir", "cmdIncluir_tabPIsemPPB_NFS");
    cmdAlterar_tabPIsemPPB_NFS = plat::botaoAcao("Alterar", "cmdAlterar_tabPIsemPPB_NFS");
    cmdExcluir_tabPIsemPPB_NFS = plat::botaoAcao("Excluir", "cmdExcluir_tabPIsemPPB_NFS");
    cmdLimpar_tabPIsemPPB_NFS = plat::botaoAcao("Limpar", "cmdLimpar_tabPIsemPPB_NFS");
    plat::DefineEntrada({cmdIncluir_tabPIsemPPB_NFS, cmdAlterar_tabPIsemPPB_NFS, cmdExcluir_tabPIsemPPB_NFS,
                         cmdLimpar_tabPIsemPPB_NFS},
                        {txtPIsemPPBNFS[0]});
    grdConsultaProduto = nomeado(new plat::Grade, "grdConsultaProduto");

    // The item number takes at most 3 characters; the NCM description takes 80, as does the
    // product description below.
    t[0]->defineComprimentoMaximo(3);
    t[4]->defineComprimentoMaximo(80);
    txtCodProdPIsemPPB->defineComprimentoMaximo(CampoCodigoProduto::COMPRIMENTO);
    txtDescrProdPIsemPPB->defineComprimentoMaximo(80);
    // Both description boxes are display-only: their text comes from the NCM and code rules, never
    // from typing.
    for (QWidget* w : std::initializer_list<QWidget*>{t[4], txtDescrProdPIsemPPB})
        HabilitaControle(w, false);
    // Alterar, Excluir and Limpar stay disabled until grdConsultaProduto_Click loads a row.
    habilitaEdicaoPIsemPPB(false);

    plat::larguraEmCaracteres(t[0], 4);
    plat::larguraEmCaracteres(m[0], 10);
    plat::larguraEmCaracteres(txtCodProdPIsemPPB, 15);
    cboUnidadePIsemPPB->setMinimumContentsLength(14);
    // The value's caption is the longest of its row: the field keeps it whole.
    m[2]->setMinimumWidth(QFontMetrics(pagina->font()).horizontalAdvance(
                              QStringLiteral("Valor unit. na unid. med. comercial"))
                          + 8);

    // The item number sits with the invoice it numbers.
    auto* nota = nomeado(new QGroupBox(QStringLiteral("Nota Fiscal de Saída")), "fraNotaFiscalSaida_tabPIsemPPB");
    auto* ln = new QHBoxLayout(nota);
    // The window lays out the invoice's number, series and date labels under these names, for page
    // index 3.
    ln->addLayout(m_janela.montaRotulosNota(PAGINA_PI_SEM_PPB, "lblNumero_tabPIsemPPB_NFS", "lblSerie_tabPIsemPPB_NFS",
                                   "lblData_tabPIsemPPB_NFS"));
    ln->addSpacing(24);
    ln->addWidget(rotulo(QStringLiteral("Item:"), t[0]));
    ln->addWidget(t[0]);

    auto* grade = new QGridLayout;
    // The NCM and product rows go into `grade`, and the returned inner grid takes the values row
    // below them (row 2, spanning both columns).
    QGridLayout* produto =
        MontaNCMEProduto(grade, {m[0], cmdAssistenteNCM_tabPIsemPPB_NFS, t[4], "fraProduto_tabPIsemPPB",
                                 txtCodProdPIsemPPB, cmdAssistenteCodigoControleInternoProduto_tabPIsemPPB_NFS,
                                 txtDescrProdPIsemPPB});
    // Column 1 takes the spare width.
    grade->setColumnStretch(1, 1);
    auto* valores = new QGridLayout;
    const std::pair<const char*, QWidget*> campos[] = {
        {"Unidade de medida comercial", cboUnidadePIsemPPB},
        {"Quant. Comercial", m[1]},
        {"Valor unit. na unid. med. comercial", m[2]},
    };
    int coluna = 0;
    // Each caption sits above its field in its own column. After three fields `coluna` is 3, so
    // the stretch lands on the empty fourth column and keeps the three fields at their own widths
    // on the left.
    for (const auto& [texto, campo] : campos) {
        valores->addWidget(rotulo(QString::fromUtf8(texto), campo), 0, coluna);
        valores->addWidget(campo, 1, coluna++);
    }
    valores->setColumnStretch(coluna, 1);
    produto->addLayout(valores, 2, 0, 1, 2);

    // The list with its commands beside it.
    auto* consulta = nomeado(new QGroupBox(QStringLiteral("Consulta Produto")), "fraConsultaProduto_tabPIsemPPB");
    (new QVBoxLayout(consulta))->addWidget(grdConsultaProduto);
    auto* botoes = new QVBoxLayout;
    for (plat::BotaoComando* b : {cmdIncluir_tabPIsemPPB_NFS, cmdAlterar_tabPIsemPPB_NFS, cmdExcluir_tabPIsemPPB_NFS,
                                  cmdLimpar_tabPIsemPPB_NFS})
        botoes->addWidget(b);
    botoes->addStretch();
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(consulta, 1);
    baixo->addLayout(botoes);

    auto* l = new QVBoxLayout(pagina);
    l->addWidget(nota);
    l->addLayout(grade);
    l->addLayout(baixo, 1);

    // Tab order runs from the item number through the entry fields, then the four commands, and
    // ends on the grid.
    QWidget* ordem[] = {t[0],
                        m[0],
                        cmdAssistenteNCM_tabPIsemPPB_NFS,
                        txtCodProdPIsemPPB,
                        cmdAssistenteCodigoControleInternoProduto_tabPIsemPPB_NFS,
                        cboUnidadePIsemPPB,
                        m[1],
                        m[2],
                        cmdIncluir_tabPIsemPPB_NFS,
                        cmdAlterar_tabPIsemPPB_NFS,
                        cmdExcluir_tabPIsemPPB_NFS,
                        cmdLimpar_tabPIsemPPB_NFS,
                        grdConsultaProduto};
    // The loop starts at 1 so each widget links to the one before it: 13 widgets give 12 links.
    for (size_t i = 1; i < std::size(ordem); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);
    return pagina;
}

// Binds both arrays, the insumo sub-page's elements included: they exist once the page is
// built.
void PaginaPIsemPPBIndividual::ligaPIsemPPB()
{
    // The pages that a refusing rule brings forward: page 3 of tabDeclaracao, then the Produto tab
    // inside it.
    const QList<plat::Pagina> produto = {{m_janela.tabDeclaracao, PAGINA_PI_SEM_PPB}, {tabPIsemPPB, SUBPAGINA_PRODUTO}};
    plat::CampoTexto* const* t = txtPIsemPPBNFS;
    plat::CampoMascarado* const* m = mskPIsemPPBNFS;

    // NCM elements 0 (product) and 5 (insumo) each write the description of the code they accept
    // into their own box, t[4] or t[5].
    for (const auto& [indice, descricao] : {std::pair{0, t[4]}, std::pair{5, t[5]}}) {
        ParametrosNCM ncm;
        ncm.descricao = descricao;
        ncm.devolveFoco = true;
        m_matrizPIsemPPB.ncm(indice, m[indice], ncm);
    }
    // Zero in a quantity is refused where it stands; in the value it brings the product
    // sub-page forward.
    for (int i : {1, 6})
        m_matrizPIsemPPB.decimal(i, m[i], ParametrosDecimal::Conjunto9_5(17).recusaZero(msg::MAIOR_QUE_ZERO));
    // Unlike the quantities, a zero in the value is refused together with the `produto` pages,
    // which bring this sub-page forward.
    m_matrizPIsemPPB.decimal(2, m[2], ParametrosDecimal::Conjunto13_7(25).recusaZero(msg::MAIOR_QUE_ZERO, produto));
    // Rate elements 7 and 8 are each tied to a grounds box, t[8] or t[9], with the four flags set
    // on the link.
    for (const auto& [indice, justificativa] : {std::pair{7, t[8]}, std::pair{8, t[9]}}) {
        CampoAliquota::Ligacao l;
        l.justificativa = justificativa;
        l.esvaziaJustificativa = true;
        l.verificaFormato = true;
        l.bloqueiaCheio = true;
        m_matrizPIsemPPB.aliquota(indice, m[indice], l);
    }
    // Each connection captures its element index, so the four handlers below dispatch to that
    // element's rule.
    for (int i : ELEMENTOS_MASCARADOS) {
        plat::CampoMascarado* campo = m[i];
        connect(campo, &plat::CampoTexto::Change, this, [this, i] { mskPIsemPPBNFS_Change(i); });
        connect(campo, &plat::CampoTexto::KeyPress, this, [this, i](int& codigo) { mskPIsemPPBNFS_KeyPress(i, codigo); });
        connect(campo, &plat::CampoTexto::GotFocus, this, [this, i] { mskPIsemPPBNFS_GotFocus(i); });
        connect(campo, &plat::CampoTexto::LostFocus, this, [this, i] { mskPIsemPPBNFS_LostFocus(i); });
    }
    // The rates wait for their boxes on the insumo sub-page; the grounds for a rate.
    for (int i : {7, 8})
        HabilitaControle(m[i], false);

    // The item-number rule also brings the product sub-page forward when it refuses.
    CampoNumeroItem::Aplica(t[0], RegraNumeroItemNota(produto));
    // The grounds boxes take up to 253 characters of free text and start disabled, like their
    // rates.
    for (int i : {8, 9}) {
        t[i]->defineComprimentoMaximo(253);
        HabilitaControle(t[i], false);
        CampoTextoLivre::Aplica(t[i]);
    }
    // The display boxes filter nothing.
    for (int i : {1, 4, 5})
        connect(t[i], &plat::CampoTexto::GotFocus, t[i], [c = t[i]] { SelecionaTudo(c); });
    // Binds the code to its description box. Writing the code empties the description, which is
    // why every writer sets the description after the code.
    CampoCodigoProduto::Aplica(txtCodProdPIsemPPB, txtDescrProdPIsemPPB);

    using P = PaginaPIsemPPBIndividual;
    // Each button is routed to the member handler paired with it.
    LigaBotoesItem(this, {
        {cmdIncluir_tabPIsemPPB_NFS, &P::cmdIncluir_tabPIsemPPB_NFS_Click},
        {cmdAlterar_tabPIsemPPB_NFS, &P::cmdAlterar_tabPIsemPPB_NFS_Click},
        {cmdExcluir_tabPIsemPPB_NFS, &P::cmdExcluir_tabPIsemPPB_NFS_Click},
        {cmdLimpar_tabPIsemPPB_NFS, &P::cmdLimpar_tabPIsemPPB_NFS_Click},
        {cmdAssistenteNCM_tabPIsemPPB_NFS, &P::cmdAssistenteNCM_tabPIsemPPB_NFS_Click},
        {cmdAssistenteCodigoControleInternoProduto_tabPIsemPPB_NFS,
         &P::cmdAssistenteCodigoControleInternoProduto_tabPIsemPPB_NFS_Click},
    });

    // The returned object is what CarregaGridPIsemPPBProduto empties before a refill and what
    // grdConsultaProduto_Click asks, through podeCarregar, before loading a row.
    eventosGradeProdutoPIsemPPB = LigaGradeItem(grdConsultaProduto, m_janela.vControleFocoGrid,
                                                [this] { grdConsultaProduto_Click(); });
}

void PaginaPIsemPPBIndividual::habilitaEdicaoPIsemPPB(bool habilita)
{
    // These three commands act on a loaded row; Incluir is never touched here.
    cmdAlterar_tabPIsemPPB_NFS->setEnabled(habilita);
    cmdExcluir_tabPIsemPPB_NFS->setEnabled(habilita);
    cmdLimpar_tabPIsemPPB_NFS->setEnabled(habilita);
}

// ---------------------------------------------------------------------------------------------
// The masked array

void PaginaPIsemPPBIndividual::mskPIsemPPBNFS_Change(int Index) { m_matrizPIsemPPB.Change(Index); }

// Each of the four handlers forwards straight to the array's rule for element `Index`.
void PaginaPIsemPPBIndividual::mskPIsemPPBNFS_GotFocus(int Index) { m_matrizPIsemPPB.GotFocus(Index); }

void PaginaPIsemPPBIndividual::mskPIsemPPBNFS_KeyPress(int Index, int& KeyAscii)
{
    m_matrizPIsemPPB.KeyPress(Index, KeyAscii);
}

void PaginaPIsemPPBIndividual::mskPIsemPPBNFS_LostFocus(int Index) { m_matrizPIsemPPB.LostFocus(Index); }

// ---------------------------------------------------------------------------------------------
// Grid

void PaginaPIsemPPBIndividual::ConfiguraGridPIsemPPBProduto()
{
    plat::Grade* g = grdConsultaProduto;
    g->clear();
    // Row 0 alone is the header; data rows start at 1.
    g->setRows(1);
    g->setCols(COLUNAS_PISI);
    // Only columns 0, 1, 2 and 10 get a width. The others stay in the grid with width 0, still
    // holding the values grdConsultaProduto_Click reads back.
    const int larguras[COLUNAS_PISI] = {300, 480, 1470, 0, 0, 0, 0, 0, 0, 0, 3795, 0, 0};
    for (int c = 0; c < COLUNAS_PISI; ++c)
        g->setColWidth(c, larguras[c]);
    g->setRow(0);
    g->setTextMatrix(0, 0, QString());
    g->setTextMatrix(0, COL_PISI_ITEM, QStringLiteral("Item"));
    g->setTextMatrix(0, COL_PISI_CODIGO, QStringLiteral("Código do Produto"));
    g->setTextMatrix(0, COL_PISI_NOME, QStringLiteral("Descrição"));
    g->defineTipoColuna(COL_PISI_ITEM, plat::TipoColuna::Numero);
    g->defineTipoColuna(COL_PISI_CODIGO, plat::TipoColuna::Codigo);
    g->defineTipoColuna(COL_PISI_NOME, plat::TipoColuna::Nome);
}

void PaginaPIsemPPBIndividual::CarregaGridPIsemPPBProduto()
{
    plat::Grade* g = grdConsultaProduto;
    eventosGradeProdutoPIsemPPB->esvazia();
    // The query is built from the invoice key and kept in vSQL; recConsulta is reused and closed
    // once the rows are copied.
    vSQL = SqlGridPIsemPPBIndividual(m_janela.idNfs);
    AbreRecordset(cn, vSQL, recConsulta);
    QList<QStringList> linhas;
    // Reserving by recordCount only sizes the list; the loop still reads until eof.
    linhas.reserve(recConsulta.recordCount());
    for (; !recConsulta.eof(); recConsulta.moveNext())
        linhas << LinhaGridPIsemPPBIndividual(recConsulta);
    g->addItems(linhas);
    recConsulta.fecha();
    // Making row 1 current loads it into the entry fields (the row change handling).
    if (g->rows() > 1)
        g->setRow(1);
    // This runs after the load that making row 1 current triggers. Row 1's values stand in the
    // fields, but the three commands end disabled.
    habilitaEdicaoPIsemPPB(false);
}

void PaginaPIsemPPBIndividual::grdConsultaProduto_Click()
{
    plat::Grade* g = grdConsultaProduto;
    const int r = g->row();
    // Row 0 is the header, and r < 1 also covers a grid with no current row. Nothing loads while
    // the events object refuses.
    if (!eventosGradeProdutoPIsemPPB->podeCarregar() || r < 1)
        return;
    // The row's key comes from its hidden id column. Alterar and Excluir do nothing while this
    // stays 0.
    m_janela.idProdutoPIsemPPB = g->textMatrix(r, COL_PISI_ID_ITEM).toLongLong();
    habilitaEdicaoPIsemPPB(true);
    txtPIsemPPBNFS[0]->defineTexto(g->textMatrix(r, COL_PISI_ITEM));
    mskPIsemPPBNFS[0]->defineTexto(g->textMatrix(r, COL_PISI_NCM));
    // The code is written before its description: the code's rule empties the description, so the
    // reverse order would leave it blank.
    txtCodProdPIsemPPB->defineTexto(g->textMatrix(r, COL_PISI_CODIGO));
    txtDescrProdPIsemPPB->defineTexto(g->textMatrix(r, COL_PISI_NOME));
    mskPIsemPPBNFS[1]->defineTexto(g->textMatrix(r, COL_PISI_QUANTIDADE));
    mskPIsemPPBNFS[2]->defineTexto(g->textMatrix(r, COL_PISI_VALOR));
    // The unit is chosen in the list by its text, not typed.
    EscolheUnidadeNaLista(cboUnidadePIsemPPB, g->textMatrix(r, COL_PISI_UNIDADE));
}

// ---------------------------------------------------------------------------------------------
// Entry

void PaginaPIsemPPBIndividual::LimpaCamposPIsemPPB()
{
    // Every write runs the field's rule: the code and the NCM empty their description boxes.
    txtCodProdPIsemPPB->defineTexto(QString());
    txtDescrProdPIsemPPB->defineTexto(QString());
    // An index of -1 leaves no unit chosen.
    cboUnidadePIsemPPB->setListIndex(-1);
    txtPIsemPPBNFS[0]->defineTexto(QString());
    txtPIsemPPBNFS[4]->defineTexto(QString());
    for (int i : {0, 1, 2})
        mskPIsemPPBNFS[i]->defineTexto(QString());
}

bool PaginaPIsemPPBIndividual::ValidaDadosPIsemPPB()
{
    if (RecusaEntrada(m_entradaProduto))
        return false;
    // The failure helper answers false, so each check can end with `return falha(...)`.
    auto falha = [](QWidget* foco, const QString& mensagem) {
        FalhaCampo(foco, mensagem);
        return false;
    };
    // Checks the item number, NCM, product code and unit as the shared item head, with the
    // window's idMicro. The callback drops the step number and keeps only the control and message.
    if (!ValidaCabecaItemNota({txtPIsemPPBNFS[0], mskPIsemPPBNFS[0], cmdAssistenteNCM_tabPIsemPPB_NFS,
                               txtPIsemPPBNFS[4], txtCodProdPIsemPPB,
                               cmdAssistenteCodigoControleInternoProduto_tabPIsemPPB_NFS, txtDescrProdPIsemPPB,
                               cboUnidadePIsemPPB, m_janela.idMicro,
                               RegraNumeroItemNota({{m_janela.tabDeclaracao, PAGINA_PI_SEM_PPB},
                                                    {tabPIsemPPB, SUBPAGINA_PRODUTO}})},
                              [&falha](int, QWidget* foco, const QString& mensagem) { falha(foco, mensagem); }))
        return false;
    // A zero its field refuses is refused here too, however it came to stand in the field.
    if (mskPIsemPPBNFS[1]->texto().trimmed().isEmpty())
        return falha(mskPIsemPPBNFS[1], msg::QUANTIDADE_VAZIA_PISI);
    if (m_matrizPIsemPPB.RecusaZero(1))
        return false;
    if (mskPIsemPPBNFS[2]->texto().trimmed().isEmpty())
        return falha(mskPIsemPPBNFS[2], msg::VALOR_VAZIO_PISI);
    // True only when the value is filled and not refused as zero.
    return !m_matrizPIsemPPB.RecusaZero(2);
}

// `exceto` is 0 on include and the row being rewritten on alter, so that row's own stored NCM and
// unit never count against it.
bool PaginaPIsemPPBIndividual::confereProdutoPIsemPPB(const ItemNotaPIsemPPB& item, qint64 exceto,
                                                      QList<qint64>& semUnidade)
{
    Recordset rs;
    AbreRecordset(cn, SqlItensDoProdutoPIsemPPBIndividual(m_janela.idMicro, item.codigo, exceto), rs);
    // No other row uses this code, so any NCM and unit are accepted and `semUnidade` is left as
    // the caller passed it.
    if (rs.eof())
        return true;
    // The oldest row stands for the product: every later one was made to agree with it.
    const QString ncm = rs.texto(QStringLiteral("CD_NCM_PROD"));
    const UnidadeDasLinhas doProduto = LeUnidadeDasLinhas(rs, UNIDADE_ITEM_NFS);
    const QString& unidade = doProduto.referencia;
    // Closed before any message is shown; `unidade` refers into doProduto, which outlives the
    // recordset.
    rs.fecha();
    // Example: code stored with NCM 1234.56.78 but typed with another. The NCM lookup button takes
    // the focus and nothing is written.
    if (ncm != item.ncm) {
        FalhaCampo(cmdAssistenteNCM_tabPIsemPPB_NFS, MensagemNCMDiferente(ncm, QStringLiteral("produto")));
        return false;
    }
    if (!UnidadesIguais(item.unidade, unidade)) {
        FalhaCampo(cboUnidadePIsemPPB, MensagemUnidadeDiferente(unidade, QStringLiteral("produto")));
        return false;
    }
    // The rows of this product without a unit are handed back so the caller can give them this
    // item's unit once the write succeeds.
    semUnidade = doProduto.semUnidade;
    return true;
}

namespace {

ItemNotaPIsemPPB ItemDosCampos(const PaginaPIsemPPBIndividual& j)
{
    ItemNotaPIsemPPB item;
    item.numero = j.txtPIsemPPBNFS[0]->texto();
    item.codigo = j.txtCodProdPIsemPPB->texto();
    item.nome = j.txtDescrProdPIsemPPB->texto();
    // The NCM is stored as digits only; quantity and value keep the field's text as shown.
    item.ncm = j.mskPIsemPPBNFS[0]->digitos();
    item.unidade = j.cboUnidadePIsemPPB->texto();
    item.quantidade = j.mskPIsemPPBNFS[1]->texto();
    item.valor = j.mskPIsemPPBNFS[2]->texto();
    return item;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Buttons

void PaginaPIsemPPBIndividual::encerraEscritaPIsemPPB()
{
    // Reload first, then clear: the clearing undoes the load of row 1, and the key goes back to 0.
    // The page ends empty with the edit commands disabled.
    CarregaGridPIsemPPBProduto();
    LimpaCamposPIsemPPB();
    m_janela.idProdutoPIsemPPB = 0;
}

void PaginaPIsemPPBIndividual::cmdIncluir_tabPIsemPPB_NFS_Click()
{
    // Checks run cheapest first. Field contents come first, then the product's stored NCM and
    // unit, then whether the item number is taken in this invoice.
    if (!ValidaDadosPIsemPPB())
        return;
    const ItemNotaPIsemPPB item = ItemDosCampos(*this);
    QList<qint64> semUnidade;
    if (!confereProdutoPIsemPPB(item, 0, semUnidade))
        return;
    if (!NumeroItemLivre(m_janela.idNfs, item.numero, txtPIsemPPBNFS[0]))
        return;

    // Both rows are written in one call. The lambda builds the values statement from the id of the
    // row the first statement inserts.
    InsereItemNota(m_janela.idProdutoPIsemPPB, SqlInsereItemNotaPIsemPPB(m_janela.idNfs, item),
                   [&item](qint64 id) { return QList<Sql>{SqlInsereItemNotaPIsemPPBValores(id, item)}; });
    // Runs only after a successful insert, so no row gains a unit for an item that was refused.
    DaUnidadeAsLinhas(UNIDADE_ITEM_NFS, semUnidade, item.unidade);

    encerraEscritaPIsemPPB();
}

void PaginaPIsemPPBIndividual::cmdAlterar_tabPIsemPPB_NFS_Click()
{
    // Nothing is loaded from the grid, so there is no row to rewrite.
    if (m_janela.idProdutoPIsemPPB == 0)
        return;
    if (!ValidaDadosPIsemPPB())
        return;
    ItemNotaPIsemPPB item = ItemDosCampos(*this);
    // The chosen unit passes through UnidadeMantida with the listed row's unit before any check
    // sees it.
    item.unidade = UnidadeMantida(item.unidade, grdConsultaProduto->textMatrix(grdConsultaProduto->row(), COL_PISI_UNIDADE));
    // The listed number is passed as the one this row already holds.
    const QString listado = grdConsultaProduto->textMatrix(grdConsultaProduto->row(), COL_PISI_ITEM);
    if (!NumeroItemLivre(m_janela.idNfs, item.numero, txtPIsemPPBNFS[0], &listado))
        return;
    // An alter may not give the code a second NCM or unit either: the include forbids it.
    QList<qint64> semUnidade;
    if (!confereProdutoPIsemPPB(item, m_janela.idProdutoPIsemPPB, semUnidade))
        return;

    // Both rows of the item are updated by one call.
    AlteraItemNota({SqlAlteraItemNotaPIsemPPB(m_janela.idProdutoPIsemPPB, item),
                    SqlAlteraItemNotaPIsemPPBValores(m_janela.idProdutoPIsemPPB, item)});
    DaUnidadeAsLinhas(UNIDADE_ITEM_NFS, semUnidade, item.unidade);

    encerraEscritaPIsemPPB();
}

void PaginaPIsemPPBIndividual::cmdExcluir_tabPIsemPPB_NFS_Click()
{
    if (m_janela.idProdutoPIsemPPB == 0)
        return;
    // Asked of the item being deleted, whatever the insumo sub-page lists now.
    Recordset rs;
    AbreRecordset(cn, SqlContaInsumosItemNota(m_janela.idProdutoPIsemPPB), rs);
    // An empty result and a count of 0 both choose the plain confirmation message.
    const bool comInsumos = !rs.eof() && rs.campo(0).toLongLong() > 0;
    rs.fecha();
    // Returns early when ExcluiItemNota answers false, leaving fields, key and grid as they were.
    if (!ExcluiItemNota(m_janela.idProdutoPIsemPPB, comInsumos ? msg::EXCLUI_COM_INSUMOS_PISI : msg::EXCLUI_ITEM_NOTA))
        return;
    // The other sub-pages must not go on with an item that is gone.
    if (m_janela.idItemPIsemPPB == m_janela.idProdutoPIsemPPB)
        m_janela.idItemPIsemPPB = 0;

    encerraEscritaPIsemPPB();
}

void PaginaPIsemPPBIndividual::cmdLimpar_tabPIsemPPB_NFS_Click()
{
    // Clearing comes before the reload here. When rows exist, making row 1 current puts it back in
    // the fields and sets idProdutoPIsemPPB to its key.
    LimpaCamposPIsemPPB();
    CarregaGridPIsemPPBProduto();
}

// ---------------------------------------------------------------------------------------------
// Lookups: the dialogs write the chosen code and its name straight into this page's fields.

void PaginaPIsemPPBIndividual::cmdAssistenteCodigoControleInternoProduto_tabPIsemPPB_NFS_Click()
{
    // The dialog starts from the trimmed code now in the field.
    ChamaAssistenteCCI(CHAVE_CONSULTA, txtCodProdPIsemPPB->texto().trimmed(),
                       cmdAssistenteCodigoControleInternoProduto_tabPIsemPPB_NFS);
}

void PaginaPIsemPPBIndividual::cmdAssistenteNCM_tabPIsemPPB_NFS_Click()
{
    // The dialog starts from the NCM's trimmed digits.
    ChamaAssistNCM(CHAVE_CONSULTA, mskPIsemPPBNFS[0]->digitos().trimmed(), cmdAssistenteNCM_tabPIsemPPB_NFS);
}

} // namespace vut
