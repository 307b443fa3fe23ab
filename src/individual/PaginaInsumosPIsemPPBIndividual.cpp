// The "Insumos" sub-page of the individual window's PI sem PPB page: one of the invoice's
// PI sem PPB items chosen by its number, its insumos listed, included, altered and deleted,
// each write at once inside the window's transaction. An insumo code used under several items
// keeps one NCM, one unit and the same own rates in the whole declaration.
#include "individual/PaginaPIsemPPBIndividual.h"
#include "individual/frmVUTindividualNovo.h"
#include "individual/InsumosPIsemPPBIndividual.h"

#include "core/Estado.h"
#include "core/FuncoesJanela.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "declaration/CabecaItemNota.h"
#include "declaration/ConferenciaItem.h"
#include "declaration/EventosGrade.h"
#include "declaration/ListasReferencia.h"
#include "fieldrules/CaixaAliquota.h"
#include "fieldrules/Kit.h"
#include "individual/EntradaItemNota.h"
#include "individual/ExclusaoItemNota.h"
#include "individual/ItensPIsemPPBIndividual.h"
#include "platform/BotaoComando.h"
#include "platform/Foco.h"
#include "platform/MessageBox.h"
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

constexpr int PAGINA_PI_SEM_PPB = 3;
constexpr int SUBPAGINA_PRODUTO = 0;
constexpr int SUBPAGINA_INSUMOS = 1;
constexpr int SUBPAGINA_DOCUMENTOS = 2;
const QString CHAVE_CONSULTA = QStringLiteral("insumo");

bool marcada(const plat::CaixaMarcacao* caixa) { return caixa->value() == plat::MARCADO; }

} // namespace

QWidget* PaginaPIsemPPBIndividual::montaInsumosPIsemPPB()
{
    auto* pagina = new QWidget;
    // m_entradaInsumo keeps this page so that ValidaDadosInsPIsemPPB can pass the whole entry to
    // RecusaEntrada before any of its own checks.
    m_entradaInsumo = pagina;
    // Only slots 5 to 8 of mskPIsemPPBNFS and slots 1, 5, 8 and 9 of txtPIsemPPBNFS are created
    // here, and this sub-page reads and writes only those slots (apart from txtPIsemPPBNFS[0],
    // which gets focus when there are no items).
    for (int i : {5, 6, 7, 8})
        mskPIsemPPBNFS[i] = elemento(new plat::CampoMascarado, "mskPIsemPPBNFS", i);
    for (int i : {1, 5, 8, 9})
        txtPIsemPPBNFS[i] = elemento(new plat::CampoTexto, "txtPIsemPPBNFS", i);
    // t and m are short aliases for the two arrays, so the layout code below indexes them with the
    // same numbers as the loops above.
    plat::CampoTexto* const* t = txtPIsemPPBNFS;
    plat::CampoMascarado* const* m = mskPIsemPPBNFS;
    cboItem_PIsemPPB_Insumo = nomeado(new plat::Lista, "cboItem_PIsemPPB_Insumo");
    txtDescrProdInsPIsemPPB = nomeado(new plat::CampoTexto, "txtDescrProdInsPIsemPPB");
    txtCodInsPIsemPPB = nomeado(new plat::CampoTexto, "txtCodInsPIsemPPB");
    cmdAssistenteCodigoControleInternoInsumo_tabPIsemPPB_NFS =
        botaoConsulta("cmdAssistenteCodigoControleInternoInsumo_tabPIsemPPB_NFS", pagina);
    txtDescrInsPIsemPPB = nomeado(new plat::CampoTexto, "txtDescrInsPIsemPPB");
    cmdAssistenteNCMInsumo_tabPIsemPPB_NFS = botaoConsulta("cmdAssistenteNCMInsumo_tabPIsemPPB_NFS", pagina);
    cboUnidadeInsumo = nomeado(new plat::Lista, "cboUnidadeInsumo");
    chk_AliquotaTEC_tabPIsemPPB = nomeado(
        new plat::CaixaMarcacao(QStringLiteral("Em caso de alíquota diferente da normal da TEC")),
        "chk_AliquotaTEC_tabPIsemPPB");
    chk_AliquotaTIPI_tabPIsemPPB = nomeado(
        new plat::CaixaMarcacao(QStringLiteral("Em caso de alíquota diferente da normal da TIPI")),
        "chk_AliquotaTIPI_tabPIsemPPB");
    cmdIncluirInsumo = plat::botaoAcao("Incluir", "cmdIncluirInsumo");
    cmdAlterarInsumo = plat::botaoAcao("Alterar", "cmdAlterarInsumo");
    cmdExcluirInsumo = plat::botaoAcao("Excluir", "cmdExcluirInsumo");
    cmdLimparInsumo = plat::botaoAcao("Limpar", "cmdLimparInsumo");
    plat::DefineEntrada({cmdIncluirInsumo, cmdAlterarInsumo, cmdExcluirInsumo, cmdLimparInsumo}, {txtCodInsPIsemPPB});
    grdConsultaInsumo = nomeado(new plat::Grade, "grdConsultaInsumo");

    // The insumo code gets the same maximum length as a product code, because ConfereCodigoProduto
    // checks it as a product code during validation.
    txtCodInsPIsemPPB->defineComprimentoMaximo(CampoCodigoProduto::COMPRIMENTO);
    // The boxes that only show what code wrote.
    for (plat::CampoTexto* c : {t[1], txtDescrProdInsPIsemPPB, txtDescrInsPIsemPPB, t[5]}) {
        c->defineComprimentoMaximo(80);
        HabilitaControle(c, false);
    }
    // The page starts with Alterar, Excluir and Limpar disabled. Only a click on a list row
    // enables them. Incluir is not in habilitaEdicaoInsumo, so it stays enabled.
    habilitaEdicaoInsumo(false);
    cboItem_PIsemPPB_Insumo->setMinimumContentsLength(4);
    plat::larguraEmCaracteres(t[1], 15);
    plat::larguraEmCaracteres(txtCodInsPIsemPPB, 15);
    plat::larguraEmCaracteres(m[5], 10);
    plat::larguraEmCaracteres(m[6], 17);
    plat::larguraEmCaracteres(m[7], 6);
    plat::larguraEmCaracteres(m[8], 6);
    cboUnidadeInsumo->setMinimumContentsLength(14);

    // The item and its product on top, each caption over its box.
    auto* item = new QGridLayout;
    // Each pair becomes a caption in row 0 and its box in row 1 of the same column, so the three
    // entries fill columns 0, 1 and 2. Column 2, the description, takes the spare width.
    const std::pair<const char*, QWidget*> topo[] = {
        {"Item", cboItem_PIsemPPB_Insumo}, {"Código do produto", t[1]}, {"Descrição Produto", txtDescrProdInsPIsemPPB}};
    int coluna = 0;
    for (const auto& [texto, campo] : topo) {
        item->addWidget(rotulo(QString::fromUtf8(texto), campo), 0, coluna);
        item->addWidget(campo, 1, coluna++);
    }
    item->setColumnStretch(2, 1);

    // The insumo: code and NCM, each with its lookup and its description beside it; then the
    // unit and the quantity.
    auto* entrada = nomeado(new QGroupBox(QStringLiteral("Insumo")), "fraInsumo_tabPIsemPPB");
    auto* campos = new QGridLayout(entrada);
    campos->addWidget(rotulo(QStringLiteral("Código do insumo"), txtCodInsPIsemPPB), 0, 0);
    campos->addLayout(plat::CampoComConsulta(txtCodInsPIsemPPB, cmdAssistenteCodigoControleInternoInsumo_tabPIsemPPB_NFS), 0, 1);
    campos->addWidget(rotulo(QStringLiteral("Descrição do insumo"), txtDescrInsPIsemPPB), 0, 2);
    campos->addWidget(txtDescrInsPIsemPPB, 0, 3);
    campos->addWidget(rotulo(QStringLiteral("NCM"), m[5]), 1, 0);
    campos->addLayout(plat::CampoComConsulta(m[5], cmdAssistenteNCMInsumo_tabPIsemPPB_NFS), 1, 1);
    campos->addWidget(rotulo(QStringLiteral("Descrição NCM"), t[5]), 1, 2);
    campos->addWidget(t[5], 1, 3);
    campos->addWidget(rotulo(QStringLiteral("Unidade de medida comercial"), cboUnidadeInsumo), 2, 0);
    campos->addWidget(cboUnidadeInsumo, 2, 1, Qt::AlignLeft);
    campos->addWidget(rotulo(QStringLiteral("Quantidade p/ uma unid. produto"), m[6]), 3, 0);
    campos->addWidget(m[6], 3, 1, Qt::AlignLeft);
    campos->setColumnStretch(3, 1);

    // Each box heads its rate and the rate's legal ground.
    auto* aliquotas = new QGridLayout;
    // Each rate takes two rows: its box spans all four columns in row r, and the rate and its
    // legal ground go in row r+1. Because r steps by 2, TEC uses rows 0 and 1 and TIPI uses rows 2
    // and 3. The whole block then sits in row 4 of the insumo grid.
    const struct {
        plat::CaixaMarcacao* caixa;
        const char* rotuloAliquota;
        plat::CampoMascarado* aliquota;
        plat::CampoTexto* fundamento;
    } linhas[] = {{chk_AliquotaTEC_tabPIsemPPB, "Alíquota II", m[7], t[8]},
                  {chk_AliquotaTIPI_tabPIsemPPB, "Alíquota IPI", m[8], t[9]}};
    int r = 0;
    for (const auto& l : linhas) {
        aliquotas->addWidget(l.caixa, r, 0, 1, 4);
        aliquotas->addWidget(rotulo(QString::fromUtf8(l.rotuloAliquota), l.aliquota), r + 1, 0);
        aliquotas->addWidget(l.aliquota, r + 1, 1);
        aliquotas->addWidget(rotulo(QStringLiteral("Fundamentação legal"), l.fundamento), r + 1, 2);
        aliquotas->addWidget(l.fundamento, r + 1, 3);
        r += 2;
    }
    aliquotas->setColumnStretch(3, 1);
    campos->addLayout(aliquotas, 4, 0, 1, 4);

    // The list with its commands beside it.
    auto* consulta = nomeado(new QGroupBox(QStringLiteral("Consulta Insumo")), "fraConsultaInsumo_tabPIsemPPB");
    auto* lc = new QHBoxLayout(consulta);
    lc->addWidget(grdConsultaInsumo, 1);
    auto* botoes = new QVBoxLayout;
    for (plat::BotaoComando* b : {cmdIncluirInsumo, cmdAlterarInsumo, cmdExcluirInsumo, cmdLimparInsumo})
        botoes->addWidget(b);
    botoes->addStretch();
    lc->addLayout(botoes);

    auto* l = new QVBoxLayout(pagina);
    l->addLayout(item);
    l->addWidget(entrada);
    l->addWidget(consulta, 1);

    // The tab order follows the visual order, from the item list through the entry and the rates
    // to the grid and its four commands.
    QWidget* ordem[] = {cboItem_PIsemPPB_Insumo,
                        txtCodInsPIsemPPB,
                        cmdAssistenteCodigoControleInternoInsumo_tabPIsemPPB_NFS,
                        m[5],
                        cmdAssistenteNCMInsumo_tabPIsemPPB_NFS,
                        cboUnidadeInsumo,
                        m[6],
                        chk_AliquotaTEC_tabPIsemPPB,
                        m[7],
                        t[8],
                        chk_AliquotaTIPI_tabPIsemPPB,
                        m[8],
                        t[9],
                        grdConsultaInsumo,
                        cmdIncluirInsumo,
                        cmdAlterarInsumo,
                        cmdExcluirInsumo,
                        cmdLimparInsumo};
    // Starting at 1 links each widget to the one before it, so the 18 entries give 17 setTabOrder
    // calls.
    for (size_t i = 1; i < std::size(ordem); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);
    return pagina;
}

// The masked and text elements' rules are bound with the product sub-page's (ligaPIsemPPB).
void PaginaPIsemPPBIndividual::ligaInsumosPIsemPPB()
{
    CampoCodigoProduto::Aplica(txtCodInsPIsemPPB, txtDescrInsPIsemPPB);
    // Ticking opens the rate and puts the user into it.
    CaixaAliquota::Aplica({chk_AliquotaTEC_tabPIsemPPB, mskPIsemPPBNFS[7], txtPIsemPPBNFS[8], false, true});
    CaixaAliquota::Aplica({chk_AliquotaTIPI_tabPIsemPPB, mskPIsemPPBNFS[8], txtPIsemPPBNFS[9], false, true});

    // Sub-page switches reach tabPIsemPPB_Click, which refills this sub-page each time it is
    // entered.
    connect(tabPIsemPPB, &plat::Abas::Click, this, &PaginaPIsemPPBIndividual::tabPIsemPPB_Click);
    connect(cboItem_PIsemPPB_Insumo, &plat::Lista::Click, this, &PaginaPIsemPPBIndividual::cboItem_PIsemPPB_Insumo_Click);
    using P = PaginaPIsemPPBIndividual;
    // Each command is paired with its handler by LigaBotoesItem.
    LigaBotoesItem(this, {
        {cmdIncluirInsumo, &P::cmdIncluirInsumo_Click},
        {cmdAlterarInsumo, &P::cmdAlterarInsumo_Click},
        {cmdExcluirInsumo, &P::cmdExcluirInsumo_Click},
        {cmdLimparInsumo, &P::cmdLimparInsumo_Click},
        {cmdAssistenteCodigoControleInternoInsumo_tabPIsemPPB_NFS,
         &P::cmdAssistenteCodigoControleInternoInsumo_tabPIsemPPB_NFS_Click},
        {cmdAssistenteNCMInsumo_tabPIsemPPB_NFS, &P::cmdAssistenteNCMInsumo_tabPIsemPPB_NFS_Click},
    });

    // The returned grid events object is kept. CarregaGridPIsemPPBInsumo and tabPIsemPPB_Click
    // empty the grid through it, and grdConsultaInsumo_Click asks it, through podeCarregar,
    // whether a row click may load the entry.
    eventosGradeInsumo = LigaGradeItem(grdConsultaInsumo, m_janela.vControleFocoGrid,
                                       [this] { grdConsultaInsumo_Click(); });
}

void PaginaPIsemPPBIndividual::habilitaEdicaoInsumo(bool habilita)
{
    cmdAlterarInsumo->setEnabled(habilita);
    cmdExcluirInsumo->setEnabled(habilita);
    cmdLimparInsumo->setEnabled(habilita);
}

// The list keeps each item's ID_ITEM as its data. With nothing chosen (listIndex -1) this returns
// 0, and callers treat 0 as no item: the grid stays empty and Incluir fails on the item list.
qint64 PaginaPIsemPPBIndividual::itemEscolhidoInsumo() const
{
    const int escolhido = cboItem_PIsemPPB_Insumo->listIndex();
    return escolhido < 0 ? 0 : cboItem_PIsemPPB_Insumo->itemData(escolhido);
}

// ---------------------------------------------------------------------------------------------
// Sub-page switch and item choice

void PaginaPIsemPPBIndividual::tabPIsemPPB_Click(int PreviousTab)
{
    // A field that failed its check brings its sub-page back by code: what the user chose and
    // typed there stays for the correction.
    if (plat::ReportandoFalha())
        return;
    // Re-clicking the current sub-page changes nothing.
    if (PreviousTab == tabPIsemPPB->tab())
        return;
    // The documents sub-page has its own entry routine. Nothing below runs for it.
    if (tabPIsemPPB->tab() == SUBPAGINA_DOCUMENTOS) {
        entraDocumentosPIsemPPB();
        return;
    }
    // Only the insumos sub-page goes on. Returning to the product sub-page leaves everything as it
    // was.
    if (tabPIsemPPB->tab() != SUBPAGINA_INSUMOS)
        return;

    // Each entry into the sub-page rebuilds it from the database: the item list, the product
    // boxes, the entry and the grid all start empty.
    cboItem_PIsemPPB_Insumo->clear();
    txtPIsemPPBNFS[1]->defineTexto(QString());
    txtDescrProdInsPIsemPPB->defineTexto(QString());
    LimpaCamposInsumoPIsemPPB();
    eventosGradeInsumo->esvazia();
    // The list shows no insumo now: none may stay chosen for Alterar or Excluir.
    habilitaEdicaoInsumo(false);
    // IdInsumo 0 means no insumo is loaded, which makes Alterar and Excluir return at once.
    m_janela.IdInsumo = 0;

    // The list shows each item's NR_ITEM_NF_SAIDA and keeps its ID_ITEM as data, for the invoice
    // in m_janela.idNfs.
    vSQL = SqlItensInsumoPIsemPPB(m_janela.idNfs);
    recConsulta = Recordset();
    if (AbreRecordset(cn, vSQL, recConsulta)) {
        bool enchendo = false;
        EncheListaComChaves(cboItem_PIsemPPB_Insumo, recConsulta, QStringLiteral("NR_ITEM_NF_SAIDA"),
                            QStringLiteral("ID_ITEM"), enchendo);
    }
    // fecha is called whether or not the recordset opened.
    recConsulta.fecha();
    // Focus goes to the list only if the invoice has items. Otherwise the user is told there are
    // no products and sent back to the product sub-page. If that setTab raises Click again, the
    // product sub-page stops at the check against SUBPAGINA_INSUMOS.
    if (cboItem_PIsemPPB_Insumo->listCount() > 0) {
        cboItem_PIsemPPB_Insumo->setFocus(Qt::OtherFocusReason);
        return;
    }
    plat::MsgBox(msg::SEM_PRODUTOS_PISI, plat::Icone::Critico, plat::Botoes::OK, TITULO_SISTEMA);
    tabPIsemPPB->setTab(SUBPAGINA_PRODUTO);
    txtPIsemPPBNFS[0]->setFocus(Qt::OtherFocusReason);
}

void PaginaPIsemPPBIndividual::cboItem_PIsemPPB_Insumo_Click()
{
    // A Click that leaves nothing chosen does nothing.
    if (cboItem_PIsemPPB_Insumo->listIndex() < 0)
        return;
    // The item is looked up by the number shown in the list, not by its stored ID_ITEM, within the
    // invoice m_janela.idNfs.
    vSQL = SqlItemInsumoPIsemPPB(m_janela.idNfs, cboItem_PIsemPPB_Insumo->texto());
    Recordset rs;
    // If the query cannot open, the message is shown and the product boxes, entry and grid keep
    // what they had.
    if (!AbreRecordset(cn, vSQL, rs)) {
        plat::MsgBox(msg::INCONSISTENCIA_BANCO, plat::Icone::Critico, plat::Botoes::OK, TITULO_SISTEMA);
        return;
    }
    // If no row comes back, the product boxes and idItemPIsemPPB keep their previous values. The
    // entry is still cleared and the grid reloaded below.
    if (!rs.eof()) {
        txtPIsemPPBNFS[1]->defineTexto(rs.texto(QStringLiteral("CD_INT_PROD")));
        txtDescrProdInsPIsemPPB->defineTexto(rs.texto(QStringLiteral("NM_INT_PROD")));
        m_janela.idItemPIsemPPB = rs.campo(QStringLiteral("ID_ITEM")).toLongLong();
    }
    rs.fecha();
    LimpaCamposInsumoPIsemPPB();
    CarregaGridPIsemPPBInsumo();
}

// ---------------------------------------------------------------------------------------------
// List

void PaginaPIsemPPBIndividual::ConfiguraGridPIsemPPBInsumo()
{
    plat::Grade* g = grdConsultaInsumo;
    g->clear();
    g->setRows(1);
    g->setCols(COLUNAS_INS);
    // Only three columns get a width. The rest are zero-width, so they carry values such as the
    // id, NCM, unit, quantity and rates that grdConsultaInsumo_Click reads back without the user
    // seeing them.
    const int larguras[COLUNAS_INS] = {300, 0, 0, 1470, 0, 0, 0, 0, 3780, 0, 0, 0, 0, 0, 0};
    for (int c = 0; c < COLUNAS_INS; ++c)
        g->setColWidth(c, larguras[c]);
    g->setRow(0);
    // Row 0 is the header: column 0 stays blank, and only the code and description columns get
    // captions and types.
    g->setTextMatrix(0, 0, QString());
    g->setTextMatrix(0, COL_INS_CODIGO, QStringLiteral("Código do Insumo"));
    g->setTextMatrix(0, COL_INS_NOME, QStringLiteral("Descrição"));
    g->defineTipoColuna(COL_INS_CODIGO, plat::TipoColuna::Codigo);
    g->defineTipoColuna(COL_INS_NOME, plat::TipoColuna::Nome);
}

void PaginaPIsemPPBIndividual::CarregaGridPIsemPPBInsumo()
{
    plat::Grade* g = grdConsultaInsumo;
    // The grid is emptied first, so with no item chosen (item 0) it ends with only its header row.
    eventosGradeInsumo->esvazia();
    const qint64 item = itemEscolhidoInsumo();
    if (item != 0) {
        vSQL = SqlGridInsumoPIsemPPBIndividual(item);
        recConsulta = Recordset();
        // The open result is not checked. The loop reads whatever recConsulta holds until eof, and
        // each record becomes one row through LinhaGridInsumoPIsemPPBIndividual.
        AbreRecordset(cn, vSQL, recConsulta);
        QList<QStringList> linhas;
        for (; !recConsulta.eof(); recConsulta.moveNext())
            linhas << LinhaGridInsumoPIsemPPBIndividual(recConsulta);
        g->addItems(linhas);
        recConsulta.fecha();
    }
    // Making row 1 current loads it into the entry (the row change handling).
    if (g->rows() > 1)
        g->setRow(1);
    // Runs after the row change above, so the three commands end disabled whether or not a row was
    // loaded.
    habilitaEdicaoInsumo(false);
}

void PaginaPIsemPPBIndividual::grdConsultaInsumo_Click()
{
    plat::Grade* g = grdConsultaInsumo;
    const int r = g->row();
    // Row 0 is the header. Clicks while the grid events object refuses loading are also ignored.
    if (!eventosGradeInsumo->podeCarregar() || r < 1)
        return;
    auto coluna = [g, r](int c) { return g->textMatrix(r, c); };

    // Loading a row makes it the insumo that Alterar and Excluir act on, through IdInsumo read
    // from a hidden column below.
    habilitaEdicaoInsumo(true);
    EscolheUnidadeNaLista(cboUnidadeInsumo, coluna(COL_INS_UNIDADE));
    txtCodInsPIsemPPB->defineTexto(coluna(COL_INS_CODIGO));
    m_janela.IdInsumo = coluna(COL_INS_ID_INSUMO).toLongLong();
    mskPIsemPPBNFS[5]->defineTexto(coluna(COL_INS_NCM));
    mskPIsemPPBNFS[6]->defineTexto(coluna(COL_INS_QUANTIDADE));
    const struct {
        plat::CaixaMarcacao* caixa;
        int aliquota;
        int fundamento;
        plat::CampoMascarado* campo;
        plat::CampoTexto* texto;
    } impostos[] = {{chk_AliquotaTEC_tabPIsemPPB, COL_INS_ALIQ_II, COL_INS_JUST_II, mskPIsemPPBNFS[7], txtPIsemPPBNFS[8]},
                    {chk_AliquotaTIPI_tabPIsemPPB, COL_INS_ALIQ_IPI, COL_INS_JUST_IPI, mskPIsemPPBNFS[8],
                     txtPIsemPPBNFS[9]}};
    // An empty rate column unticks its box, which by LimpaCamposInsumoPIsemPPB's rule empties and
    // closes the rate. A filled one ticks the box and copies the rate. The legal ground is opened
    // and filled only if the rate box still holds text after the write. For example, II "" and IPI
    // "5" leaves TEC unticked and ticks TIPI with 5 and its ground.
    for (const auto& i : impostos) {
        if (coluna(i.aliquota).trimmed().isEmpty()) {
            i.caixa->setValue(plat::DESMARCADO);
            continue;
        }
        i.caixa->setValue(plat::MARCADO);
        i.campo->defineTexto(coluna(i.aliquota));
        if (!i.campo->texto().trimmed().isEmpty()) {
            HabilitaControle(i.texto, true);
            i.texto->defineTexto(coluna(i.fundamento));
        }
    }
    // Focus goes to the NCM, not the code.
    mskPIsemPPBNFS[5]->setFocus(Qt::OtherFocusReason);
}

// Fills cmbCodigoControleInternoInsumo with the CD_INT_INSUMO codes of the chosen item, keeping
// each ID_INSUMO as data. The combo is cleared only when the query opens, so on failure its old
// entries stay.
void PaginaPIsemPPBIndividual::CarregaComboInsumo()
{
    vSQL = SqlComboInsumoPIsemPPBIndividual(itemEscolhidoInsumo());
    recConsulta = Recordset();
    if (AbreRecordset(cn, vSQL, recConsulta)) {
        cmbCodigoControleInternoInsumo->clear();
        bool enchendo = false;
        EncheListaComChaves(cmbCodigoControleInternoInsumo, recConsulta, QStringLiteral("CD_INT_INSUMO"),
                            QStringLiteral("ID_INSUMO"), enchendo);
    }
    recConsulta.fecha();
}

// ---------------------------------------------------------------------------------------------
// Entry

void PaginaPIsemPPBIndividual::LimpaCamposInsumoPIsemPPB()
{
    // Every write runs the field's rule; unticking a box empties and closes its rate.
    txtCodInsPIsemPPB->defineTexto(QString());
    txtDescrInsPIsemPPB->defineTexto(QString());
    // Index -1 leaves no unit chosen, which ValidaDadosInsPIsemPPB rejects until one is picked.
    cboUnidadeInsumo->setListIndex(-1);
    // Slot 1, the product code, is not in this list: clearing the entry keeps the chosen item's
    // product shown.
    for (int i : {5, 8, 9})
        txtPIsemPPBNFS[i]->defineTexto(QString());
    for (int i : {5, 6, 7, 8})
        mskPIsemPPBNFS[i]->defineTexto(QString());
    chk_AliquotaTEC_tabPIsemPPB->setValue(plat::DESMARCADO);
    chk_AliquotaTIPI_tabPIsemPPB->setValue(plat::DESMARCADO);
}

bool PaginaPIsemPPBIndividual::ValidaDadosInsPIsemPPB()
{
    // Checks run in screen order and stop at the first failure. Each failure reports through
    // FalhaCampo and puts focus on the named widget.
    if (RecusaEntrada(m_entradaInsumo))
        return false;
    // falha always returns false, so each check can end with a single return.
    auto falha = [](QWidget* foco, const QString& mensagem, const QList<plat::Pagina>& paginas = {}) {
        FalhaCampo(foco, mensagem, paginas);
        return false;
    };
    // NCM and code failures put focus on their lookup buttons, not on the boxes, so the user can
    // pick a valid value.
    QWidget* consultaNCM = cmdAssistenteNCMInsumo_tabPIsemPPB_NFS;
    QWidget* consultaCodigo = cmdAssistenteCodigoControleInternoInsumo_tabPIsemPPB_NFS;
    if (mskPIsemPPBNFS[5]->digitos().trimmed().isEmpty())
        return falha(consultaNCM, msg::NCM_VAZIO_NOTA);
    // Filled NCM digits with an empty description mean the NCM was not recognised, which gets a
    // different message from a blank NCM.
    if (txtPIsemPPBNFS[5]->texto().trimmed().isEmpty())
        return falha(consultaNCM, msg::NCM_INVALIDO_NOTA);
    if (txtCodInsPIsemPPB->texto().trimmed().isEmpty())
        return falha(consultaCodigo, msg::INSUMO_VAZIO);
    // ConfereCodigoProduto returns the code's name, or an empty string when the code is not valid
    // for m_janela.idMicro. The failure also names the declaration tab's PI sem PPB page to bring
    // forward.
    const QString nome = ConfereCodigoProduto(txtCodInsPIsemPPB, false, m_janela.idMicro);
    if (nome.isEmpty())
        return falha(consultaCodigo, msg::PRODUTO_INVALIDO_NOTA, {{m_janela.tabDeclaracao, PAGINA_PI_SEM_PPB}});
    // The name found overwrites the description box, so InsumoDosCampos saves the registered name.
    txtDescrInsPIsemPPB->defineTexto(nome);
    if (cboUnidadeInsumo->listIndex() < 0)
        return falha(cboUnidadeInsumo, msg::UNIDADE_INSUMO_VAZIA_PISI);
    if (mskPIsemPPBNFS[6]->texto().isEmpty())
        return falha(mskPIsemPPBNFS[6], msg::QUANTIDADE_VAZIA_PISI);
    // RecusaZero reports its own failure, so this check only returns false.
    if (m_matrizPIsemPPB.RecusaZero(6))
        return false;
    const struct {
        plat::CaixaMarcacao* caixa;
        plat::CampoMascarado* aliquota;
        plat::CampoTexto* fundamento;
        const QString& mensagem;
    } impostos[] = {{chk_AliquotaTEC_tabPIsemPPB, mskPIsemPPBNFS[7], txtPIsemPPBNFS[8], msg::ALIQUOTA_II_INSUMO_VAZIA},
                    {chk_AliquotaTIPI_tabPIsemPPB, mskPIsemPPBNFS[8], txtPIsemPPBNFS[9],
                     msg::ALIQUOTA_IPI_INSUMO_VAZIA}};
    // An unticked box is not checked. A ticked one needs both a rate and a ground. For example,
    // TEC ticked with rate 2 and no ground fails with ALIQUOTA_II_INSUMO_VAZIA, with focus on the
    // II rate.
    for (const auto& i : impostos)
        if (marcada(i.caixa)
            && (i.aliquota->texto().trimmed().isEmpty() || i.fundamento->texto().trimmed().isEmpty()))
            return falha(i.aliquota, i.mensagem);
    return true;
}

namespace {

// The code is trimmed and the NCM taken as digits only. The other values are taken as the boxes
// show them. The rates are read whatever the boxes' state, and an unticked box's rate is empty by
// its rule.
InsumoPIsemPPBIndividual InsumoDosCampos(const PaginaPIsemPPBIndividual& j)
{
    InsumoPIsemPPBIndividual insumo;
    insumo.codigo = j.txtCodInsPIsemPPB->texto().trimmed();
    insumo.nome = j.txtDescrInsPIsemPPB->texto();
    insumo.ncm = j.mskPIsemPPBNFS[5]->digitos();
    insumo.unidade = j.cboUnidadeInsumo->texto();
    insumo.quantidade = j.mskPIsemPPBNFS[6]->texto();
    insumo.aliquotaII = j.mskPIsemPPBNFS[7]->texto();
    insumo.justificativaII = j.txtPIsemPPBNFS[8]->texto();
    insumo.aliquotaIPI = j.mskPIsemPPBNFS[8]->texto();
    insumo.justificativaIPI = j.txtPIsemPPBNFS[9]->texto();
    return insumo;
}

} // namespace

// Another insumo with the same code in m_janela.idMicro, other than exceto (0 on Incluir, the
// edited insumo on Alterar), sets the NCM, unit and rates this one must match. If the query fails
// or finds no such insumo, the check passes with insumo unchanged.
bool PaginaPIsemPPBIndividual::confereInsumoPIsemPPB(InsumoPIsemPPBIndividual& insumo, qint64 exceto,
                                                     QList<qint64>& semUnidade)
{
    Recordset rs;
    if (!AbreRecordset(cn, SqlPrimeiroInsumoDoCodigo(m_janela.idMicro, insumo.codigo, exceto), rs) || rs.eof())
        return true;
    const PrimeiroInsumo primeiro = PrimeiroInsumoDoRegistro(rs);
    rs.fecha();
    const ConferenciaInsumo c = ConfereInsumoPIsemPPB(insumo, primeiro, marcada(chk_AliquotaTEC_tabPIsemPPB),
                                                      marcada(chk_AliquotaTIPI_tabPIsemPPB));
    switch (c.divergencia) {
    case DivergenciaInsumo::Nenhuma:
        // One insumo, one spelling: the declaration's own.
        insumo.codigo = primeiro.codigo;
        // semUnidade receives the rows lacking a unit, which the caller then gives this insumo's
        // unit through DaUnidadeAsLinhas.
        semUnidade = primeiro.semUnidade;
        return true;
    case DivergenciaInsumo::NCM:
        // An NCM or unit mismatch puts focus on the widget to correct and leaves the fields as
        // typed.
        FalhaCampo(cmdAssistenteNCMInsumo_tabPIsemPPB_NFS, c.mensagem);
        return false;
    case DivergenciaInsumo::Unidade:
        FalhaCampo(cboUnidadeInsumo, c.mensagem);
        return false;
    case DivergenciaInsumo::AliquotaII:
    case DivergenciaInsumo::AliquotaIPI: {
        const bool ii = c.divergencia == DivergenciaInsumo::AliquotaII;
        MensagemCampo(c.mensagem);
        // Ticking opens the rate for the correction and puts the user into it.
        (ii ? chk_AliquotaTEC_tabPIsemPPB : chk_AliquotaTIPI_tabPIsemPPB)->setValue(plat::MARCADO);
        plat::DevolveFoco(mskPIsemPPBNFS[ii ? 7 : 8]);
        return false;
    }
    // A rate that should not be given only gets its message, with no box changed or focus moved.
    case DivergenciaInsumo::IIIndevida:
    case DivergenciaInsumo::IPIIndevida:
        MensagemCampo(c.mensagem);
        return false;
    }
    // Reached only for a divergence value not handled above, which is refused.
    return false;
}

// Reports and returns true when the item already holds an insumo with this code. The open result
// is not checked: an unopened recordset is judged only by eof.
bool PaginaPIsemPPBIndividual::insumoRepetido(qint64 item, const QString& codigo)
{
    Recordset rs;
    AbreRecordset(cn, SqlInsumoNoItemPIsemPPB(item, codigo), rs);
    const bool repetido = !rs.eof();
    rs.fecha();
    if (repetido)
        FalhaCampo(cmdAssistenteCodigoControleInternoInsumo_tabPIsemPPB_NFS, msg::INSUMO_JA_INCLUIDO);
    return repetido;
}

// ---------------------------------------------------------------------------------------------
// Buttons

void PaginaPIsemPPBIndividual::encerraEscritaInsumo()
{
    // IdInsumo is zeroed after the reload, because the reload's move to row 1 can load that row's
    // IdInsumo. Zeroing last leaves no insumo chosen for Alterar or Excluir.
    LimpaCamposInsumoPIsemPPB();
    CarregaGridPIsemPPBInsumo();
    m_janela.IdInsumo = 0;
}

void PaginaPIsemPPBIndividual::cmdIncluirInsumo_Click()
{
    // The item the list shows is the one written to, whatever the product sub-page loaded.
    const qint64 item = itemEscolhidoInsumo();
    if (item == 0) {
        FalhaCampo(cboItem_PIsemPPB_Insumo, msg::PRODUTO_NAO_ESCOLHIDO_PISI);
        return;
    }
    if (!ValidaDadosInsPIsemPPB())
        return;
    InsumoPIsemPPBIndividual insumo = InsumoDosCampos(*this);
    QList<qint64> semUnidade;
    // The duplicate check comes after confereInsumoPIsemPPB, which may have rewritten
    // insumo.codigo to the declaration's spelling, so duplicates are found in that spelling.
    // exceto 0 compares against every stored insumo.
    if (!confereInsumoPIsemPPB(insumo, 0, semUnidade) || insumoRepetido(item, insumo.codigo))
        return;

    // The insert and its follow-up statements go through InsereItemNota. The lambda receives the
    // new insumo's id and adds a justification row only when temAliquota is true.
    InsereItemNota(m_janela.IdInsumo, SqlInsereInsumoPIsemPPBIndividual(item, insumo), [&insumo](qint64 id) {
        return insumo.temAliquota() ? QList<Sql>{SqlInsereJustificativaInsumoIndividual(id, insumo)} : QList<Sql>{};
    });
    // Rows that confereInsumoPIsemPPB found without a unit take this insumo's unit.
    DaUnidadeAsLinhas(UNIDADE_INSUMO_NFS, semUnidade, insumo.unidade);
    CarregaGridPIsemPPBInsumo();
    // The insumo combo is refilled only here, after an insert. Alterar and Excluir do not refill
    // it.
    CarregaComboInsumo();
    LimpaCamposInsumoPIsemPPB();
    m_janela.IdInsumo = 0;
}

void PaginaPIsemPPBIndividual::cmdAlterarInsumo_Click()
{
    // Without a grid row loaded (IdInsumo 0) there is nothing to alter.
    if (m_janela.IdInsumo == 0)
        return;
    if (!ValidaDadosInsPIsemPPB())
        return;
    InsumoPIsemPPBIndividual insumo = InsumoDosCampos(*this);
    plat::Grade* g = grdConsultaInsumo;
    // The unit kept is decided by UnidadeMantida from the typed unit and the one listed in the
    // selected row.
    insumo.unidade = UnidadeMantida(insumo.unidade, g->textMatrix(g->row(), COL_INS_UNIDADE));
    const QString listado = g->textMatrix(g->row(), COL_INS_CODIGO);
    // The change is judged from the typed code before confereInsumoPIsemPPB rewrites it, compared
    // with the code listed in the selected row.
    const bool codigoMudou = !CodigosProdutoIguais(insumo.codigo, listado);
    QList<qint64> semUnidade;
    // The insumo being edited is excluded from the comparison, so it is not checked against its
    // own stored values.
    if (!confereInsumoPIsemPPB(insumo, m_janela.IdInsumo, semUnidade))
        return;
    // The code as the table spells it, which the check above wrote into its box.
    if (codigoMudou && insumoRepetido(itemEscolhidoInsumo(), insumo.codigo))
        return;

    AlteraItemNota({SqlAlteraInsumoPIsemPPBIndividual(m_janela.IdInsumo, insumo)});
    DaUnidadeAsLinhas(UNIDADE_INSUMO_NFS, semUnidade, insumo.unidade);
    // The justification row is reconciled with the new rates: update when there are rates and a
    // row, insert when there are rates and no row, delete when there is a row but no rates, and
    // nothing when there are neither. If the query cannot open, the step is skipped.
    Recordset rs;
    vSQL = SqlJustificativaInsumoIndividual(m_janela.IdInsumo);
    if (AbreRecordset(cn, vSQL, rs)) {
        const bool temLinha = !rs.eof();
        rs.fecha();
        if (insumo.temAliquota())
            vSQL = temLinha ? SqlAlteraJustificativaInsumoIndividual(m_janela.IdInsumo, insumo)
                            : SqlInsereJustificativaInsumoIndividual(m_janela.IdInsumo, insumo);
        else if (temLinha)
            vSQL = SqlExcluiJustificativaInsumoIndividual(m_janela.IdInsumo);
        if (insumo.temAliquota() || temLinha)
            ExecutaSQL(cn, vSQL);
    }
    encerraEscritaInsumo();
}

void PaginaPIsemPPBIndividual::cmdExcluirInsumo_Click()
{
    // Only a loaded insumo can be deleted, and only after the user answers Sim.
    if (m_janela.IdInsumo == 0)
        return;
    if (plat::MsgBox(msg::EXCLUI_ITEM_NOTA, plat::Icone::Informacao, plat::Botoes::SimNao, TITULO_SISTEMA)
        != plat::Resposta::Sim)
        return;
    // The change flag is set here directly, because the delete runs a plain ExecutaSQL and not the
    // InsereItemNota or AlteraItemNota routines.
    vHouveAlteracao = true;
    vSQL = SqlExcluiInsumoPIsemPPBIndividual(m_janela.IdInsumo);
    ExecutaSQL(cn, vSQL);
    encerraEscritaInsumo();
}

void PaginaPIsemPPBIndividual::cmdLimparInsumo_Click()
{
    // The reload clears the grid selection state and, through row 1, may load the first insumo
    // again. IdInsumo is left as the reload sets it.
    LimpaCamposInsumoPIsemPPB();
    CarregaGridPIsemPPBInsumo();
}

// The lookups write the chosen code and its name straight into this sub-page's fields.

void PaginaPIsemPPBIndividual::cmdAssistenteCodigoControleInternoInsumo_tabPIsemPPB_NFS_Click()
{
    // The lookup gets the trimmed code typed so far and its button. CHAVE_CONSULTA is the same key
    // both lookups on this sub-page pass.
    ChamaAssistenteCCI(CHAVE_CONSULTA, txtCodInsPIsemPPB->texto().trimmed(),
                       cmdAssistenteCodigoControleInternoInsumo_tabPIsemPPB_NFS);
}

void PaginaPIsemPPBIndividual::cmdAssistenteNCMInsumo_tabPIsemPPB_NFS_Click()
{
    // Only the NCM's digits are passed, without the mask's separators.
    ChamaAssistNCM(CHAVE_CONSULTA, mskPIsemPPBNFS[5]->digitos().trimmed(), cmdAssistenteNCMInsumo_tabPIsemPPB_NFS);
}

} // namespace vut
