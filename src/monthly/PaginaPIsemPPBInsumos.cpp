// The "Insumos" sub-page of the PI sem PPB page: a product of the declaration chosen, its
// insumos listed, included, altered and deleted, each write at once inside the window's
// transaction. An insumo code shared by several products keeps one NCM, one unit and one pair
// of differing rates in the whole declaration.
#include "monthly/PaginaPIsemPPB.h"

#include "checks/Verificacoes.h"
#include "declaration/GradeColunas.h"
#include "core/Decimal.h"
#include "core/Estado.h"
#include "core/FuncoesJanela.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "database/TotalInsumo.h"
#include "declaration/ConferenciaItem.h"
#include "declaration/EventosGrade.h"
#include "fieldrules/CaixaAliquota.h"
#include "fieldrules/Kit.h"
#include "monthly/EntradaItemMensal.h"
#include "monthly/InsumosPIsemPPB.h"
#include "monthly/Itens100Nacional.h"
#include "monthly/ItensPE.h"
#include "monthly/ItensPIsemPPB.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/BotaoComando.h"
#include "platform/Foco.h"
#include "platform/MessageBox.h"
#include "platform/Nomeado.h"
#include "platform/RetencaoSaida.h"
#include "reference/ChamadasConsulta.h"
#include "reference/SqlReferencia.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vut {

using plat::nomeado;
using plat::rotulo;

namespace {

// Lookup key that both the insumo code assistant and the NCM assistant receive, so the two lookups
// on this sub-page share it.
const QString CHAVE_CONSULTA_INSUMO = QStringLiteral("InsumoPIsemPPBMensal");
// Word passed to the NCM, unit and rate mismatch messages in confereInsumo, so they speak of an
// insumo.
const QString INSUMO = QStringLiteral("insumo");

// The insumo grid's columns: the row load reads each value from its own column.
enum ColunaInsumo {
    // Column 0 holds an empty cell and column 12 is never filled. Each enum value must match the
    // position where LinhaGridInsumo appends that field, or a grid click would load the wrong
    // values into the entry.
    COL_ID_INSUMO = 1,
    COL_ORDEM = 2,
    COL_CODIGO_INSUMO = 3,
    COL_NOME_INSUMO = 4,
    COL_QUANTIDADE_INSUMO = 5,
    COL_NCM_INSUMO = 6,
    COL_UNIDADE_INSUMO = 7,
    COL_ALIQ_II = 8,
    COL_JUST_II = 9,
    COL_ALIQ_IPI = 10,
    COL_JUST_IPI = 11,
    // A count rather than an index: 13 columns, numbered 0 to 12.
    COLUNAS_INSUMO = 13,
};

// Only the MARCADO state counts as ticked; any other value reads as unticked.
bool marcada(const plat::CaixaMarcacao* caixa) { return caixa->value() == plat::MARCADO; }

// The current row of the grid's query as its cells; column 12 stays empty.
QStringList LinhaGridInsumo(const Recordset& rs)
{
    // The leading empty cell pushes ID_INSUMO_ITEM to index 1 (COL_ID_INSUMO). The fields that
    // follow land in order: NR_ORDEM at 2 through QT_INSUMO_POR_PROD at 5, the NCM at 6, and then
    // the unit, the II rate and ground, and the IPI rate and ground at 7 to 11.
    QStringList celulas{QString()};
    for (const char* coluna : {"ID_INSUMO_ITEM", "NR_ORDEM", "CD_INT_INSUMO", "NM_INT_INSUMO", "QT_INSUMO_POR_PROD"})
        celulas << rs.texto(QLatin1String(coluna));
    // The NCM is stored as digits but shown in its formatted form. A grid click copies this
    // formatted text straight back into the masked NCM field.
    celulas << FormataNCM(rs.texto(QStringLiteral("CD_NCM_INSUMO")));
    for (const char* coluna : {"NM_UNID_MED_INSUMO", "ALIQ_II_DIF_TEC", "JUST_II_DIF_TEC", "ALIQ_IPI_DIF_TIPI",
                               "JUST_IPI_DIF_TIPI"})
        celulas << rs.texto(QLatin1String(coluna));
    return celulas;
}

} // namespace

QWidget* PaginaPIsemPPB::montaInsumos()
{
    // The page is kept in m_entradaInsumo so that ValidaDadosInsPIsemPPB can hand the whole entry
    // to RecusaEntrada before its own checks.
    auto* pagina = new QWidget;
    m_entradaInsumo = pagina;
    cboDocProdutoPIsemPPB = nomeado(new plat::Lista, "cboDocProdutoPIsemPPB");
    txtDescrProdInsPIsemPPB = nomeado(new plat::CampoTexto, "txtDescrProdInsPIsemPPB");
    mskNumNCMInsumo = nomeado(new plat::CampoMascarado, "mskNumNCMInsumo");
    cmdAssistenteNCMInsumo_tabPIsemPPB_CCI = plat::botaoConsulta("cmdAssistenteNCMInsumo_tabPIsemPPB_CCI", this);
    txtDescrNCMInsumo_tabPIsemPPB = nomeado(new plat::CampoTexto, "txtDescrNCMInsumo_tabPIsemPPB");
    txtCodInsPIsemPPB = nomeado(new plat::CampoTexto, "txtCodInsPIsemPPB");
    cmdAssistenteCCIInsumo_tabPIsemPPB_CCI = plat::botaoConsulta("cmdAssistenteCCIInsumo_tabPIsemPPB_CCI", this);
    txtDescrInsPIsemPPB = nomeado(new plat::CampoTexto, "txtDescrInsPIsemPPB");
    cboUnidadeInsumo = nomeado(new plat::Lista, "cboUnidadeInsumo");
    chk_Aliquota_tabPIsemPPB = nomeado(
        new plat::CaixaMarcacao(QStringLiteral("Em caso de alíquota diferente da normal da TEC")), "chk_Aliquota_tabPIsemPPB");
    chk_Aliquota_tabPIsemPPBTIPI =
        nomeado(new plat::CaixaMarcacao(QStringLiteral("Em caso de alíquota diferente da normal da TIPI")),
                "chk_Aliquota_tabPIsemPPBTIPI");
    cmdIncluirInsumo = BotaoEntrada("Incluir", "cmdIncluirInsumo");
    cmdAlterarInsumo = BotaoEntrada("Alterar", "cmdAlterarInsumo");
    cmdExcluirInsumo = BotaoEntrada("Excluir", "cmdExcluirInsumo");
    cmdLimparInsumo = BotaoEntrada("Limpar", "cmdLimparInsumo");
    plat::DefineEntrada({cmdIncluirInsumo, cmdAlterarInsumo, cmdExcluirInsumo, cmdLimparInsumo}, {mskNumNCMInsumo});
    // Alterar, Excluir and Limpar start disabled. A grid row click enables them, and each grid
    // reload disables them again; Incluir is never part of that group.
    habilitaEdicaoInsumo(false);
    grdConsultaInsumo_fraCCI = nomeado(new plat::Grade, "grdConsultaInsumo_fraCCI");

    // The three descriptions are filled by the code and NCM fields and their lookups, not typed,
    // so they are disabled and limited to 80 characters.
    for (plat::CampoTexto* t : {txtDescrProdInsPIsemPPB, txtDescrNCMInsumo_tabPIsemPPB, txtDescrInsPIsemPPB}) {
        t->defineComprimentoMaximo(80);
        HabilitaControle(t, false);
    }
    // The legal justification fields accept up to 253 characters each.
    txtJustifLegalAliqIIPIsemPPB->defineComprimentoMaximo(253);
    txtJustifLegalAliqIPIPIsemPPB->defineComprimentoMaximo(253);
    plat::larguraDeNome(txtDescrProdInsPIsemPPB, 40, COMPRIMENTO_NOME);
    plat::larguraEmCaracteres(mskNumNCMInsumo, 10);
    plat::larguraEmCaracteres(txtCodInsPIsemPPB, 15);
    // mskPIsemPPB[4] is the quantity per unit of product, [5] the II rate and [6] the IPI rate, as
    // insumoDosCampos and the layout below use them.
    plat::larguraEmCaracteres(mskPIsemPPB[4], 17);
    plat::larguraEmCaracteres(mskPIsemPPB[5], 6);
    plat::larguraEmCaracteres(mskPIsemPPB[6], 6);
    cboDocProdutoPIsemPPB->setMinimumContentsLength(15);
    cboUnidadeInsumo->setMinimumContentsLength(14);

    // The product first; then the insumo's NCM and code, each with its lookup beside it and its
    // description to the right; then its unit and its quantity per unit of product.
    auto* produto = new QHBoxLayout;
    produto->addWidget(rotulo(QStringLiteral("Produto"), cboDocProdutoPIsemPPB));
    produto->addWidget(cboDocProdutoPIsemPPB);
    produto->addWidget(txtDescrProdInsPIsemPPB, 1);
    produto->addStretch(); // the caption stays beside its list

    auto* entrada = nomeado(new QGroupBox(QStringLiteral("Insumo")), "fraInsumo_tabPIsemPPB");
    auto* campos = new QGridLayout(entrada);
    campos->addWidget(rotulo(QStringLiteral("NCM"), mskNumNCMInsumo), 0, 0);
    campos->addLayout(plat::CampoComConsulta(mskNumNCMInsumo, cmdAssistenteNCMInsumo_tabPIsemPPB_CCI), 0, 1);
    campos->addWidget(rotulo(QStringLiteral("Descrição NCM"), txtDescrNCMInsumo_tabPIsemPPB), 0, 2);
    campos->addWidget(txtDescrNCMInsumo_tabPIsemPPB, 0, 3);
    campos->addWidget(rotulo(QStringLiteral("Código do insumo"), txtCodInsPIsemPPB), 1, 0);
    campos->addLayout(plat::CampoComConsulta(txtCodInsPIsemPPB, cmdAssistenteCCIInsumo_tabPIsemPPB_CCI), 1, 1);
    campos->addWidget(rotulo(QStringLiteral("Descrição"), txtDescrInsPIsemPPB), 1, 2);
    campos->addWidget(txtDescrInsPIsemPPB, 1, 3);
    campos->addWidget(rotulo(QStringLiteral("Unidade de medida comercial"), cboUnidadeInsumo), 2, 0);
    campos->addWidget(cboUnidadeInsumo, 2, 1, Qt::AlignLeft);
    campos->addWidget(rotulo(QStringLiteral("Quantidade p/ uma unid. produto"), mskPIsemPPB[4]), 3, 0);
    campos->addWidget(mskPIsemPPB[4], 3, 1, Qt::AlignLeft);
    campos->setColumnStretch(3, 1);

    // Each row pairs a tick box with its rate field and its justification. CaixaAliquota, applied
    // in ligaInsumos, works on the same triples.
    fraJustificativaLegal = MontaJustificativaLegal({{chk_Aliquota_tabPIsemPPB, "Alíquota II", mskPIsemPPB[5], txtJustifLegalAliqIIPIsemPPB},
                                                     {chk_Aliquota_tabPIsemPPBTIPI, "Alíquota IPI", mskPIsemPPB[6],
                                                      txtJustifLegalAliqIPIPIsemPPB}});

    QHBoxLayout* botoes = MontaBotoesEntrada({cmdIncluirInsumo, cmdAlterarInsumo, cmdExcluirInsumo, cmdLimparInsumo});

    auto* consulta = nomeado(new QGroupBox(QStringLiteral("Consulta Insumo")), "fraCCI");
    (new QVBoxLayout(consulta))->addWidget(grdConsultaInsumo_fraCCI);

    auto* l = new QVBoxLayout(pagina);
    l->addLayout(produto);
    l->addWidget(entrada);
    l->addWidget(fraJustificativaLegal);
    l->addLayout(botoes);
    l->addWidget(consulta, 1);

    // The tab order follows the visual layout: product, NCM, code, unit, quantity, the II block,
    // the IPI block, the buttons and then the grid.
    QWidget* ordem[] = {cboDocProdutoPIsemPPB,
                        mskNumNCMInsumo,
                        cmdAssistenteNCMInsumo_tabPIsemPPB_CCI,
                        txtCodInsPIsemPPB,
                        cmdAssistenteCCIInsumo_tabPIsemPPB_CCI,
                        cboUnidadeInsumo,
                        mskPIsemPPB[4],
                        chk_Aliquota_tabPIsemPPB,
                        mskPIsemPPB[5],
                        txtJustifLegalAliqIIPIsemPPB,
                        chk_Aliquota_tabPIsemPPBTIPI,
                        mskPIsemPPB[6],
                        txtJustifLegalAliqIPIPIsemPPB,
                        cmdIncluirInsumo,
                        cmdAlterarInsumo,
                        cmdExcluirInsumo,
                        cmdLimparInsumo,
                        grdConsultaInsumo_fraCCI};
    // Starting at 1 links each widget to the one before it, so the 18 widgets form 17 consecutive
    // tab links.
    for (size_t i = 1; i < std::size(ordem); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);
    return pagina;
}

void PaginaPIsemPPB::ligaInsumos()
{
    // The NCM field is given its description box, so a valid NCM fills the disabled description
    // beside it.
    ParametrosNCM ncm;
    ncm.descricao = txtDescrNCMInsumo_tabPIsemPPB;
    CampoNCM::Aplica(mskNumNCMInsumo, ncm);
    // The insumo code field fills txtDescrInsPIsemPPB with the name that belongs to the code.
    CampoCodigoProduto::Aplica(txtCodInsPIsemPPB, txtDescrInsPIsemPPB);
    CampoTextoLivre::Aplica(txtJustifLegalAliqIIPIsemPPB);
    CampoTextoLivre::Aplica(txtJustifLegalAliqIPIPIsemPPB);
    // Unticking empties both the rate and its ground.
    CaixaAliquota::Aplica({chk_Aliquota_tabPIsemPPB, mskPIsemPPB[5], txtJustifLegalAliqIIPIsemPPB, false});
    CaixaAliquota::Aplica({chk_Aliquota_tabPIsemPPBTIPI, mskPIsemPPB[6], txtJustifLegalAliqIPIPIsemPPB, false});

    // A change of product reloads the whole sub-page through cboDocProdutoPIsemPPB_Click.
    connect(cboDocProdutoPIsemPPB, &plat::Lista::Click, this, &PaginaPIsemPPB::cboDocProdutoPIsemPPB_Click);
    LigaCliques(this, {{cmdIncluirInsumo, &PaginaPIsemPPB::cmdIncluirInsumo_Click},
                       {cmdAlterarInsumo, &PaginaPIsemPPB::cmdAlterarInsumo_Click},
                       {cmdExcluirInsumo, &PaginaPIsemPPB::cmdExcluirInsumo_Click},
                       {cmdLimparInsumo, &PaginaPIsemPPB::cmdLimparInsumo_Click},
                       {cmdAssistenteCCIInsumo_tabPIsemPPB_CCI,
                        &PaginaPIsemPPB::cmdAssistenteCCIInsumo_tabPIsemPPB_CCI_Click},
                       {cmdAssistenteNCMInsumo_tabPIsemPPB_CCI,
                        &PaginaPIsemPPB::cmdAssistenteNCMInsumo_tabPIsemPPB_CCI_Click}});
    // The grid's events go to the month window's handling, and a row choice ends in
    // grdConsultaInsumo_fraCCI_Click. The returned object is also needed by CarregaGradeItem and
    // AbreLinhaGrade.
    eventosGradeInsumo = EventosGradeMensal(m_janela, grdConsultaInsumo_fraCCI, [this] { grdConsultaInsumo_fraCCI_Click(); });
}

void PaginaPIsemPPB::habilitaEdicaoInsumo(bool habilita)
{
    // Incluir is left out of the list, so an insert stays possible whether or not a row is chosen.
    HabilitaEdicaoEntrada({cmdAlterarInsumo, cmdExcluirInsumo, cmdLimparInsumo}, habilita);
}

// Gathers the entry into one InsumoPIsemPPB for the SQL builders. The NCM is taken as bare digits,
// while every other value keeps its text exactly as typed, untrimmed.
InsumoPIsemPPB PaginaPIsemPPB::insumoDosCampos() const
{
    InsumoPIsemPPB insumo;
    insumo.codigo = txtCodInsPIsemPPB->texto();
    insumo.nome = txtDescrInsPIsemPPB->texto();
    insumo.ncm = mskNumNCMInsumo->digitos();
    insumo.unidade = cboUnidadeInsumo->texto();
    insumo.quantidade = mskPIsemPPB[4]->texto();
    insumo.aliquotaII = mskPIsemPPB[5]->texto();
    insumo.justificativaII = txtJustifLegalAliqIIPIsemPPB->texto();
    insumo.aliquotaIPI = mskPIsemPPB[6]->texto();
    insumo.justificativaIPI = txtJustifLegalAliqIPIPIsemPPB->texto();
    return insumo;
}

// ---------------------------------------------------------------------------------------------
// Grid and product choice

void PaginaPIsemPPB::ConfiguraGridPIsemPPBInsumo()
{
    // Only five columns get a caption, alignment and type; the id, unit, rates and grounds ride
    // along in the row for grdConsultaInsumo_fraCCI_Click to read back. The last argument gives
    // the quantity column a sample value.
    ConfiguraGradeItem(grdConsultaInsumo_fraCCI, COLUNAS_INSUMO, {300, 0, 0, 1800, 3930, 1814, 1544},
                       {{COL_ORDEM, "Nº de Ordem", plat::ALINHA_DIREITA, plat::TipoColuna::Numero},
                        {COL_CODIGO_INSUMO, "Código do insumo", plat::ALINHA_ESQUERDA, plat::TipoColuna::Codigo},
                        {COL_NOME_INSUMO, "Descrição", 0, plat::TipoColuna::Nome},
                        {COL_QUANTIDADE_INSUMO, "Quantidade", plat::ALINHA_DIREITA, plat::TipoColuna::Numero},
                        {COL_NCM_INSUMO, "NCM", plat::ALINHA_DIREITA, plat::TipoColuna::Codigo}},
                       {{COL_QUANTIDADE_INSUMO, QString::fromLatin1(amostra::QUANTIDADE)}});
}

// With Limpa set, the query asks for item "0" instead of m_janela.idItemPIsemPPB; this is used
// when no product is chosen. Every load ends with the edit buttons disabled, since no row is
// chosen after it.
void PaginaPIsemPPB::CarregaGridPIsemPPBInsumo(bool Limpa)
{
    CarregaGradeItem(grdConsultaInsumo_fraCCI, eventosGradeInsumo,
                     SqlInsumosDoItemPIsemPPB(m_janela.idMicro, Limpa ? QStringLiteral("0") : m_janela.idItemPIsemPPB),
                     LinhaGridInsumo);
    habilitaEdicaoInsumo(false);
}

// When AbreLinhaGrade gives no row, the entry and the buttons stay as they were.
void PaginaPIsemPPB::grdConsultaInsumo_fraCCI_Click()
{
    LinhaGrade coluna;
    if (!AbreLinhaGrade(grdConsultaInsumo_fraCCI, eventosGradeInsumo, coluna))
        return;

    habilitaEdicaoInsumo(true);
    // The hidden id column becomes the row that Alterar and Excluir act on.
    m_janela.IdInsumo = coluna(COL_ID_INSUMO);
    txtCodInsPIsemPPB->defineTexto(coluna(COL_CODIGO_INSUMO));
    txtDescrInsPIsemPPB->defineTexto(coluna(COL_NOME_INSUMO));
    mskPIsemPPB[4]->defineTexto(coluna(COL_QUANTIDADE_INSUMO));
    mskNumNCMInsumo->defineTexto(coluna(COL_NCM_INSUMO));
    // The unit is chosen in the list by its text, not assigned, so only a unit present in the list
    // shows.
    EscolheUnidadeNaLista(cboUnidadeInsumo, coluna(COL_UNIDADE_INSUMO));
    const struct {
        int aliquota;
        int justificativa;
        plat::CampoMascarado* campo;
        plat::CampoTexto* texto;
        plat::CaixaMarcacao* caixa;
    } impostos[] = {{COL_ALIQ_II, COL_JUST_II, mskPIsemPPB[5], txtJustifLegalAliqIIPIsemPPB, chk_Aliquota_tabPIsemPPB},
                    {COL_ALIQ_IPI, COL_JUST_IPI, mskPIsemPPB[6], txtJustifLegalAliqIPIPIsemPPB,
                     chk_Aliquota_tabPIsemPPBTIPI}};
    for (const auto& i : impostos) {
        i.campo->defineTexto(coluna(i.aliquota));
        i.texto->defineTexto(coluna(i.justificativa));
        // The box state is derived from the rate just loaded. For example, an ALIQ_II of "" leaves
        // the II box unticked, while "2,5" ticks it.
        i.caixa->setValue(i.campo->texto().trimmed().isEmpty() ? plat::DESMARCADO : plat::MARCADO);
    }
}

void PaginaPIsemPPB::cboDocProdutoPIsemPPB_Click()
{
    // While vControleCombo is set, a click is ignored, so filling or repositioning the list
    // elsewhere does not reload the insumos.
    if (m_janela.vControleCombo)
        return;
    const int escolhido = cboDocProdutoPIsemPPB->listIndex();
    // With no product chosen, the entry and the product description are emptied and the grid is
    // loaded empty through the "0" item.
    if (escolhido < 0) {
        LimpaCamposInsumoPIsemPPB();
        txtDescrProdInsPIsemPPB->defineTexto(QString());
        CarregaGridPIsemPPBInsumo(true);
        return;
    }
    // The list item data holds the product's item id. Every insumo query and write on this
    // sub-page uses that id afterwards.
    m_janela.idItemPIsemPPB = QString::number(cboDocProdutoPIsemPPB->itemData(escolhido));
    LimpaCamposInsumoPIsemPPB();
    txtDescrProdInsPIsemPPB->defineTexto(QString());
    txtDescrProdInsPIsemPPB->defineTexto(BuscaNomeProduto(cboDocProdutoPIsemPPB->texto(), true));
    CarregaGridPIsemPPBInsumo(false);
    // A grid with a single row holds no insumo; otherwise row 1 is the first insumo.
    if (grdConsultaInsumo_fraCCI->rows() != 1)
        grdConsultaInsumo_fraCCI->setRow(1);
    // The entry shows the first insumo, yet no row is chosen: Alterar and Excluir wait for one.
    m_janela.IdInsumo.clear();
}

// ---------------------------------------------------------------------------------------------
// Entry

void PaginaPIsemPPB::LimpaCamposInsumoPIsemPPB()
{
    mskNumNCMInsumo->defineTexto(QString());
    txtCodInsPIsemPPB->defineTexto(QString());
    txtDescrInsPIsemPPB->defineTexto(QString());
    // Index -1 leaves no unit chosen.
    cboUnidadeInsumo->setListIndex(-1);
    mskPIsemPPB[4]->defineTexto(QString());
    chk_Aliquota_tabPIsemPPB->setValue(plat::DESMARCADO);
    mskPIsemPPB[5]->defineTexto(QString());
    txtJustifLegalAliqIIPIsemPPB->defineTexto(QString());
    chk_Aliquota_tabPIsemPPBTIPI->setValue(plat::DESMARCADO);
    mskPIsemPPB[6]->defineTexto(QString());
    txtJustifLegalAliqIPIPIsemPPB->defineTexto(QString());
    // mskPIsemPPB[0] is emptied here as well.
    mskPIsemPPB[0]->defineTexto(QString());
}

// Always returns false, so each check can end with "return falhaInsumo(...)". The page and
// sub-page pairs let FalhaCampo bring this sub-page to the front before it marks the field.
bool PaginaPIsemPPB::falhaInsumo(QWidget* foco, const QString& mensagem)
{
    FalhaCampo(foco, mensagem, {{m_janela.tabDeclaracao, PAGINA}, {tabPIsemPPB, SUBPAGINA_INSUMOS}});
    return false;
}

bool PaginaPIsemPPB::ValidaDadosInsPIsemPPB()
{
    // The checks run in this order, and the first failure ends the validation with a message on
    // its field: the entry as a whole, the product, the NCM and code together, the quantity, and
    // then the rates.
    if (RecusaEntrada(m_entradaInsumo))
        return false;
    if (cboDocProdutoPIsemPPB->listIndex() < 0)
        return falhaInsumo(cboDocProdutoPIsemPPB, msg::PRODUTO_DO_INSUMO_VAZIO);
    const CamposProdutoNCM c{mskNumNCMInsumo, txtDescrNCMInsumo_tabPIsemPPB, txtCodInsPIsemPPB, txtDescrInsPIsemPPB,
                             cboUnidadeInsumo, cmdAssistenteNCMInsumo_tabPIsemPPB_CCI,
                             cmdAssistenteCCIInsumo_tabPIsemPPB_CCI, msg::INSUMO_VAZIO, msg::INSUMO_INVALIDO,
                             true, m_janela.idMicro};
    // ConfereProdutoNCM reports through falhaInsumo, so its failures also land on this sub-page.
    if (!ConfereProdutoNCM(c, [this](QWidget* foco, const QString& mensagem) { return falhaInsumo(foco, mensagem); }))
        return false;
    const QString quantidade = mskPIsemPPB[4]->texto().trimmed();
    if (quantidade.isEmpty())
        return falhaInsumo(mskPIsemPPB[4], msg::QT_INSUMO_VAZIA);
    // Only a value that reads as zero is refused here. For example, "0,000" fails, while "1,5"
    // passes.
    const std::optional<Decimal> valor = Decimal::le(quantidade);
    if (valor && valor->ehZero())
        return falhaInsumo(mskPIsemPPB[4], msg::QT_INSUMO_ZERO);
    const struct {
        plat::CaixaMarcacao* caixa;
        plat::CampoMascarado* aliquota;
        plat::CampoTexto* justificativa;
        const QString& semAliquota;
        const QString& semJustificativa;
    } impostos[] = {{chk_Aliquota_tabPIsemPPB, mskPIsemPPB[5], txtJustifLegalAliqIIPIsemPPB, msg::ALIQUOTA_II_VAZIA,
                     msg::JUSTIFICATIVA_II_VAZIA},
                    {chk_Aliquota_tabPIsemPPBTIPI, mskPIsemPPB[6], txtJustifLegalAliqIPIPIsemPPB,
                     msg::ALIQUOTA_IPI_VAZIA, msg::JUSTIFICATIVA_IPI_VAZIA}};
    // Only ticked taxes are checked, and II is checked before IPI. A missing rate puts the focus
    // on the tick box, while a missing ground puts it on the justification field.
    for (const auto& i : impostos) {
        if (!marcada(i.caixa))
            continue;
        if (i.aliquota->texto().trimmed().isEmpty())
            return falhaInsumo(i.caixa, i.semAliquota);
        if (i.justificativa->texto().trimmed().isEmpty())
            return falhaInsumo(i.justificativa, i.semJustificativa);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Include, alter, delete, clear

bool PaginaPIsemPPB::confereInsumo(bool alterando, bool codigoMudou, QString& codigo, QList<qint64>& semUnidade)
{
    // The window's shared recordset is reused for both queries below, and it is closed on every
    // path that returns after a successful open.
    Recordset& existe = m_janela.recExiste;
    vSQL = SqlInsumosDoCodigoPIsemPPB(m_janela.idMicro, codigo);
    // When the query cannot be opened, the check passes and the write goes ahead.
    if (!AbreRecordset(cn, vSQL, existe))
        return true;
    // Stored as the declaration already spells it (the oldest row first); the altered row
    // itself counts for that too.
    if (!existe.eof())
        codigo = existe.texto(QStringLiteral("CD_INT_INSUMO"));
    // The altered row is among the rows while its code is unchanged.
    const int outras = existe.recordCount() - (alterando && !codigoMudou ? 1 : 0);
    if (outras < 1) {
        existe.fecha();
        return true;
    }
    // The NCM of the first row returned is compared with the masked field in formatted form. This
    // way "12345678" on disk matches "1234.56.78" only if FormataNCM produces exactly the mask's
    // text.
    const QString ncm = existe.texto(QStringLiteral("CD_NCM_INSUMO"));
    if (FormataNCM(ncm) != mskNumNCMInsumo->texto()) {
        existe.fecha();
        FalhaCampo(cmdAssistenteNCMInsumo_tabPIsemPPB_CCI, MensagemNCMDiferente(ncm, INSUMO));
        return false;
    }
    // When altering, the row being altered is excluded from the unit reading; when including, 0
    // excludes none. The result holds the unit that the other rows agree on, plus the rows that
    // have no unit yet.
    const UnidadeDasLinhas doInsumo = LeUnidadeDasLinhas(existe, UNIDADE_INSUMO_MEN, nullptr,
                                                         alterando ? m_janela.IdInsumo.toLongLong() : 0);
    const QString& unidade = doInsumo.referencia;
    if (!UnidadesIguais(cboUnidadeInsumo->texto(), unidade)) {
        existe.fecha();
        FalhaCampo(cboUnidadeInsumo, MensagemUnidadeDiferente(unidade, INSUMO));
        return false;
    }
    // These rows receive the new unit through DaUnidadeAsLinhas in gravaInsumo, but only once all
    // the agreement checks have passed.
    semUnidade = doInsumo.semUnidade;

    // This query uses the code in the spelling already stored.
    vSQL = SqlAliquotasDoCodigoPIsemPPB(m_janela.idMicro, codigo);
    if (!AbreRecordset(cn, vSQL, existe))
        return true;
    // Other rows with this code carry no differing rate, so this row may not introduce one. II is
    // reported before IPI.
    if (existe.eof()) {
        existe.fecha();
        if (marcada(chk_Aliquota_tabPIsemPPB)) {
            FalhaCampo(chk_Aliquota_tabPIsemPPB, msg::SEM_ALIQUOTA_II_ANTERIOR);
            return false;
        }
        if (marcada(chk_Aliquota_tabPIsemPPBTIPI)) {
            FalhaCampo(chk_Aliquota_tabPIsemPPBTIPI, msg::SEM_ALIQUOTA_IPI_ANTERIOR);
            return false;
        }
        return true;
    }
    const struct {
        const char* imposto;
        const char* coluna;
        plat::CampoMascarado* aliquota;
        plat::CaixaMarcacao* caixa;
    } impostos[] = {{"II", "ALIQ_II_DIF_TEC", mskPIsemPPB[5], chk_Aliquota_tabPIsemPPB},
                    {"IPI", "ALIQ_IPI_DIF_TIPI", mskPIsemPPB[6], chk_Aliquota_tabPIsemPPBTIPI}};
    // Each typed rate must match the one stored for the code, with II checked before IPI. On a
    // mismatch, the message names the stored rate and the focus goes back to the rate field.
    for (const auto& i : impostos) {
        const QString armazenada = existe.texto(QLatin1String(i.coluna));
        if (!AliquotasIguais(i.aliquota->texto(), armazenada)) {
            existe.fecha();
            MensagemCampo(MensagemAliquotaDiferente(QLatin1String(i.imposto), armazenada, INSUMO));
            // Ticking opens the rate field for the correction.
            i.caixa->setValue(plat::MARCADO);
            plat::DevolveFoco(i.aliquota);
            return false;
        }
    }
    existe.fecha();
    return true;
}

void PaginaPIsemPPB::gravaInsumo(bool alterando, bool codigoMudou)
{
    InsumoPIsemPPB insumo = insumoDosCampos();
    if (alterando) {
        const plat::Grade* g = grdConsultaInsumo_fraCCI;
        // When altering, UnidadeMantida weighs the typed unit against the unit that the chosen
        // grid row shows.
        insumo.unidade = UnidadeMantida(insumo.unidade, g->textMatrix(g->row(), COL_UNIDADE_INSUMO));
    }
    Recordset& existe = m_janela.recExiste;
    // The duplicate check within this product runs on every insert and on an alteration that
    // changes the code. An alteration that keeps its code would otherwise find itself.
    if (!alterando || codigoMudou) {
        vSQL = SqlInsumoNoProdutoPIsemPPB(m_janela.idItemPIsemPPB, insumo.codigo);
        const bool aberto = AbreRecordset(cn, vSQL, existe);
        if (aberto && !existe.eof()) {
            existe.fecha();
            FalhaCampo(cmdAssistenteCCIInsumo_tabPIsemPPB_CCI, msg::INSUMO_JA_INCLUIDO);
            return;
        }
        existe.fecha();
        // An insert stops when the duplicate query cannot be opened; an alteration goes on.
        if (!aberto && !alterando)
            return;
    }
    // Set before the agreement checks, and kept when one of them refuses.
    vHouveAlteracao = true;
    QList<qint64> semUnidade;
    // confereInsumo may rewrite insumo.codigo to the stored spelling before it is written.
    if (!confereInsumo(alterando, codigoMudou, insumo.codigo, semUnidade))
        return;

    // When either box is ticked, the insumo carries a justification row holding its rates and
    // grounds.
    const bool comAliquota = marcada(chk_Aliquota_tabPIsemPPB) || marcada(chk_Aliquota_tabPIsemPPBTIPI);
    // A return point is taken on the connection before the first write and handed to
    // confereTotaisInsumo.
    PontoRetorno ponto(cn);
    if (!alterando) {
        // The previous id is restored when the totals refuse the new row, so IdInsumo does not
        // keep the key of the refused insert.
        const QString idInsumoAntes = m_janela.IdInsumo;
        vSQL = SqlInsereInsumoPIsemPPB(m_janela.idItemPIsemPPB, insumo);
        ExecutaSQL(cn, vSQL);
        // The key of the insert just made on this connection, whatever else the table holds.
        m_janela.IdInsumo = QString::number(cn->ultimoIdInserido());
        DaUnidadeAsLinhas(UNIDADE_INSUMO_MEN, semUnidade, insumo.unidade);
        if (!confereTotaisInsumo(ponto, m_janela.IdInsumo, QString())) {
            m_janela.IdInsumo = idInsumoAntes;
            return;
        }
        // The justification is written only after the totals accept the insumo row.
        if (comAliquota) {
            vSQL = SqlInsereJustificativaInsumoPIsemPPB(m_janela.IdInsumo, insumo);
            ExecutaSQL(cn, vSQL);
        }
        // A successful insert reloads the grid before clearing the entry. The reload also disables
        // the edit buttons.
        CarregaGridPIsemPPBInsumo(false);
        LimpaCamposInsumoPIsemPPB();
        return;
    }

    vSQL = SqlAlteraInsumoPIsemPPB(m_janela.IdInsumo, insumo);
    ExecutaSQL(cn, vSQL);
    DaUnidadeAsLinhas(UNIDADE_INSUMO_MEN, semUnidade, insumo.unidade);
    // When the totals refuse the alteration, the entry keeps what was typed, and the grid is not
    // reloaded.
    if (!confereTotaisInsumo(ponto, m_janela.IdInsumo, QString()))
        return;
    if (comAliquota) {
        vSQL = SqlJustificativaInsumoPIsemPPB(m_janela.IdInsumo);
        // An existing justification row is updated and a missing one is inserted. If the query
        // cannot be opened, the justification is left untouched.
        if (AbreRecordset(cn, vSQL, existe)) {
            const bool temLinha = !existe.eof();
            existe.fecha();
            vSQL = temLinha ? SqlAlteraJustificativaInsumoPIsemPPB(m_janela.IdInsumo, insumo)
                            : SqlInsereJustificativaInsumoPIsemPPB(m_janela.IdInsumo, insumo);
            ExecutaSQL(cn, vSQL);
        }
    } else {
        // With neither box ticked, any stored justification of this insumo is deleted.
        vSQL = SqlExcluiJustificativaInsumoPIsemPPB(m_janela.IdInsumo);
        ExecutaSQL(cn, vSQL);
    }
    CarregaGridPIsemPPBInsumo(false);
    // The reloaded grid painted before the entry is cleared.
    plat::RepintaNoPasso();
    LimpaCamposInsumoPIsemPPB();
    // The focus moves to the code lookup, ready for the next insumo.
    cmdAssistenteCCIInsumo_tabPIsemPPB_CCI->setFocus(Qt::OtherFocusReason);
    habilitaEdicaoInsumo(false);
}

void PaginaPIsemPPB::cmdIncluirInsumo_Click()
{
    if (!ValidaDadosInsPIsemPPB())
        return;
    // codigoMudou matters only when altering. Passed as true here, the duplicate check in
    // gravaInsumo still runs, as it does for every insert.
    gravaInsumo(false, true);
}

void PaginaPIsemPPB::cmdAlterarInsumo_Click()
{
    // An alteration needs both a chosen product and a row chosen in the grid.
    if (m_janela.IdInsumo.isEmpty() || m_janela.idItemPIsemPPB.isEmpty()) {
        MensagemCampo(msg::SELECIONE_INSUMO);
        return;
    }
    if (!ValidaDadosInsPIsemPPB())
        return;
    plat::Grade* g = grdConsultaInsumo_fraCCI;
    // Letter case aside, as the duplicate and agreement queries compare codes.
    const bool codigoMudou = !CodigosProdutoIguais(txtCodInsPIsemPPB->texto(), g->textMatrix(g->row(), COL_CODIGO_INSUMO));
    gravaInsumo(true, codigoMudou);
}

void PaginaPIsemPPB::cmdExcluirInsumo_Click()
{
    // A deletion needs a chosen row and product. It also needs a code in the entry, which a double
    // click on a grid row provides.
    if (m_janela.idItemPIsemPPB.isEmpty() || m_janela.IdInsumo.isEmpty()) {
        MensagemCampo(msg::SELECIONE_INSUMO);
        return;
    }
    if (cboDocProdutoPIsemPPB->listIndex() < 0) {
        FalhaCampo(cboDocProdutoPIsemPPB, msg::SELECIONE_PRODUTO_INSUMO);
        return;
    }
    if (txtCodInsPIsemPPB->texto().trimmed().isEmpty()) {
        FalhaCampo(cmdExcluirInsumo, msg::DUPLO_CLIQUE_INSUMO);
        return;
    }
    if (plat::MsgBox(msg::CONFIRMA_EXCLUSAO, plat::Icone::Informacao, plat::Botoes::SimNao, TITULO_SISTEMA)
        != plat::Resposta::Sim)
        return;
    // The change is flagged once the user has confirmed, before the delete runs.
    vHouveAlteracao = true;

    // The documents follow the code the deleted row stored, not whatever the code field holds
    // by now: the user may have typed another code since choosing the row.
    Recordset insumo;
    vSQL = SqlInsumoPIsemPPB(m_janela.IdInsumo);
    // If the row cannot be read, the code field keeps whatever it held.
    if (AbreRecordset(cn, vSQL, insumo) && !insumo.eof())
        txtCodInsPIsemPPB->defineTexto(insumo.texto(QStringLiteral("CD_INT_INSUMO")));
    insumo.fecha();
    vSQL = SqlExcluiInsumoPIsemPPB(m_janela.IdInsumo);
    ExecutaSQL(cn, vSQL);
    // The code field therefore has to hold the stored code when TestaDocOrigemInsumo runs, and it
    // is cleared only after that.
    TestaDocOrigemInsumo();
    LimpaCamposInsumoPIsemPPB();
    // The reload also disables the edit buttons, since no row stays chosen.
    CarregaGridPIsemPPBInsumo(false);
}

void PaginaPIsemPPB::cmdLimparInsumo_Click()
{
    LimpaCamposInsumoPIsemPPB();
    // Reloading the grid disables Alterar, Excluir and Limpar until another row is chosen.
    CarregaGridPIsemPPBInsumo(false);
}

// The lookups write the chosen code and its name straight into this sub-page's fields.

void PaginaPIsemPPB::cmdAssistenteCCIInsumo_tabPIsemPPB_CCI_Click()
{
    // The lookup opens from the trimmed code typed so far.
    ChamaAssistenteCCI(CHAVE_CONSULTA_INSUMO, txtCodInsPIsemPPB->texto().trimmed(),
                       cmdAssistenteCCIInsumo_tabPIsemPPB_CCI);
}

void PaginaPIsemPPB::cmdAssistenteNCMInsumo_tabPIsemPPB_CCI_Click()
{
    // The NCM lookup starts from the bare digits of the mask, without its punctuation.
    ChamaAssistNCM(CHAVE_CONSULTA_INSUMO, mskNumNCMInsumo->digitos().trimmed(), cmdAssistenteNCMInsumo_tabPIsemPPB_CCI);
}

} // namespace vut
