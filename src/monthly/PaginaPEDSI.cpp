// The DSI kind of the "Produto Estrangeiro" page's document sub-page: its entry, its grid and
// its include, alter and delete.
#include "monthly/PaginaPE.h"

#include "declaration/GradeColunas.h"
#include "core/Estado.h"
#include "core/FuncoesJanela.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "declaration/EventosGrade.h"
#include "fieldrules/CampoInteiro.h"
#include "fieldrules/CampoNumeroDI.h"
#include "fieldrules/Kit.h"
#include "monthly/GravacaoDocumentoMensal.h"
#include "monthly/EntradaItemMensal.h"
#include "monthly/ItensPE.h"
#include "monthly/RegrasDocumentoMensal.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Nomeado.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace vut {

using RegrasDocumentoMensal::BemDSI;
using plat::larguraEmCaracteres;
using plat::nomeado;
using plat::rotulo;

namespace {

// The grid's columns, each the stored text of its column, unformatted.
enum ColunaDSI {
    // Each grid column sits one past the place of its field in the select list of
    // CarregaGridPEDSI: ID_ITEM_DSI is the first field and lands in column 1, IND_SUSP_PIS_COFINS
    // is the seventeenth and lands in column 17.
    COL_ID_DSI = 1,
    COL_NR_DSI = 4,
    COL_NR_DSI_ANTIGA = 5,
    COL_BEM = 6,
    COL_QUANTIDADE = 7,
    COL_ID_DESTINO = 8,
    COL_ID_ITEM = 9,
    // Columns 11 and 12 hold the product currency and value, 13 and 14 the freight pair, and 15
    // and 16 the insurance pair.
    COL_MOEDA_PRODUTO = 11, // then its value; freight and insurance follow in pairs
    COL_SUSPENSAO = 17,
    // One more than the last column index, so 18 columns, the last being 17.
    COLUNAS_DSI = 18,
};

// The values of both statements, in the order of their columns.
QVariantList Valores(const DSIGuardada& d)
{
    // The order here must match the insert's columns after id_dest_produto and the update's set
    // list: number, old number, bem, quantity, suspension, then the currency and value of product,
    // freight and insurance, eleven values in all.
    QVariantList v{d.numero, d.numeroAntigo, d.bem, d.quantidade, d.suspensao};
    for (size_t i = 0; i < 3; ++i)
        v << d.moedas[i] << d.valores[i];
    return v;
}

} // namespace

// Builds the DSI entry widgets and lays them out in four rows of the grid layout: the number forms
// with the bem, the quantity, the suspension box, then the three currency and value pairs.
void PaginaPE::montaEntradaDSI(QGridLayout* campos)
{
    txtNumDSI_PE = nomeado(new plat::CampoMascarado, "txtNumDSI_PE");
    txtAnoDSI_PE = nomeado(new plat::CampoTexto, "txtAnoDSI_PE");
    txtOrgaoDSI_PE = nomeado(new plat::CampoTexto, "txtOrgaoDSI_PE");
    txtSequencialDSI_PE = nomeado(new plat::CampoTexto, "txtSequencialDSI_PE");
    txtNumBemDSI_PE = nomeado(new plat::CampoTexto, "txtNumBemDSI_PE");
    mskQtUnidMedComDSI_PE = nomeado(new plat::CampoMascarado, "mskQtUnidMedComDSI_PE");
    larguraEmCaracteres(txtNumBemDSI_PE, 3);
    larguraEmCaracteres(mskQtUnidMedComDSI_PE, 17);
    // Builds the row that switches between the electronic number and the three parts of the
    // pre-1997 number, and returns it so the bem field can be appended to the same row.
    QHBoxLayout* linha = montaFormasNumero(
        QStringLiteral("DSI"), fraEletronica_tabProdutoEstrangeiro_DSI, optPosterior1997_tabProdutoEstrangeiro_DSI,
        optAnterior1997_tabProdutoEstrangeiro_DSI, fraPosterior1997_tabProdutoEstrangeiro_DSI,
        fraAnterior1997_tabProdutoEstrangeiro_DSI, txtNumDSI_PE, {txtAnoDSI_PE, txtOrgaoDSI_PE, txtSequencialDSI_PE});
    linha->addWidget(rotulo(QStringLiteral("Número do bem"), txtNumBemDSI_PE));
    linha->addWidget(txtNumBemDSI_PE);
    linha->addStretch();

    auto* quantidade = new QHBoxLayout;
    // An existing label from the page's label list is reused for the quantity, and made its buddy
    // so its mnemonic focuses the field.
    Label1.value(58)->setBuddy(mskQtUnidMedComDSI_PE);
    quantidade->addWidget(Label1.value(58));
    quantidade->addWidget(mskQtUnidMedComDSI_PE);
    quantidade->addStretch();

    chk_Suspensao_DSI_TabPE = nomeado(
        new plat::CaixaMarcacao(QStringLiteral("DSI com suspensão de PIS/PASEP e COFINS (Lei n° 10.865/2004)")),
        "chk_Suspensao_DSI_TabPE");
    // Fills the three-slot arrays txtMoedaDSI_PE and mskVlUnitMedidaDSI_PE with the product,
    // freight and insurance pairs, in that order.
    QHBoxLayout* valores = montaParesValor(
        QStringLiteral("DSI"),
        {&fraProduto_tabProdutoEstrangeiro_DSI, &fraFreteInternacional_tabProdutoEstrangeiro_DSI,
         &fraSeguroInternacional_tabProdutoEstrangeiro_DSI},
        txtMoedaDSI_PE, mskVlUnitMedidaDSI_PE, 3);
    // The pairs start greyed and empty, as the cleared entry holds them.
    for (int i = 0; i < 3; ++i) {
        HabilitaControle(txtMoedaDSI_PE[i], false);
        HabilitaControle(mskVlUnitMedidaDSI_PE[i], false);
    }

    campos->addLayout(linha, 0, 0);
    campos->addLayout(quantidade, 1, 0);
    campos->addWidget(chk_Suspensao_DSI_TabPE, 2, 0);
    campos->addLayout(valores, 3, 0);

    // The currency helper buttons of this sub-page are at slots 3 to 5 of cmdAssistenteMoeda, each
    // placed between the currency and the value of its pair.
    QWidget* ordem[] = {optPosterior1997_tabProdutoEstrangeiro_DSI, txtNumDSI_PE, txtAnoDSI_PE, txtOrgaoDSI_PE,
                        txtSequencialDSI_PE, txtNumBemDSI_PE, mskQtUnidMedComDSI_PE, chk_Suspensao_DSI_TabPE,
                        txtMoedaDSI_PE[0], cmdAssistenteMoeda[3], mskVlUnitMedidaDSI_PE[0], txtMoedaDSI_PE[1],
                        cmdAssistenteMoeda[4], mskVlUnitMedidaDSI_PE[1], txtMoedaDSI_PE[2], cmdAssistenteMoeda[5],
                        mskVlUnitMedidaDSI_PE[2]};
    // Each widget is chained to the one before it, so starting at 1 links all 17 in sequence.
    for (size_t i = 1; i < std::size(ordem); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);
}

// Attaches the validation rules and click handlers to the widgets that montaEntradaDSI created, so
// it must run after that method.
void PaginaPE::ligaEntradaDSI()
{
    // The tab page and the document sub-page that hold these fields, handed to the bem and
    // quantity rules.
    const QList<plat::Pagina> subPagina = {{m_janela.tabDeclaracao, PAGINA}, {tabProdutoEstrangeiro, SUBPAGINA_DOCUMENTO}};

    // The DSI number rule is built fresh by regraNumeroDSI, the same one camposDSI hands to
    // validation.
    CampoNumeroDI::Aplica(txtNumDSI_PE, regraNumeroDSI());
    // A zero ano passes.
    ligaPartesAnterior1997({txtAnoDSI_PE, txtOrgaoDSI_PE, txtSequencialDSI_PE},
                           {QString(), QStringLiteral("O campo orgão não pode ser igual a zero."),
                            QStringLiteral("O campo seqüencial não pode ser igual a zeros.")},
                           true);
    // BemDSI also builds the bem rule inside camposDSI, so entry and validation apply the same
    // rule.
    CampoInteiro::Aplica(txtNumBemDSI_PE, BemDSI(subPagina));

    CampoDecimal::Aplica(mskQtUnidMedComDSI_PE, QuantidadeDSIouNFA(subPagina));
    // Wires all three currency and value pairs.
    ligaParesValor(txtMoedaDSI_PE, mskVlUnitMedidaDSI_PE, 3);

    connect(chk_Suspensao_DSI_TabPE, &plat::CaixaMarcacao::Click, this, &PaginaPE::chk_Suspensao_DSI_TabPE_Click);
    connect(optAnterior1997_tabProdutoEstrangeiro_DSI, &plat::BotaoOpcao::Click, this,
            &PaginaPE::optAnterior1997_tabProdutoEstrangeiro_DSI_Click);
    connect(optPosterior1997_tabProdutoEstrangeiro_DSI, &plat::BotaoOpcao::Click, this,
            &PaginaPE::optPosterior1997_tabProdutoEstrangeiro_DSI_Click);


    // The clearing flag is the row load's own guard here, not the row change's.
    eventosGradeDSI = EventosGradeMensal(m_janela, grdConsultaDSI_tabProdutoEstrangeiro, [this] { grdConsultaDSI_tabProdutoEstrangeiro_Click(); });
}

// Returns a new rule value on each call, so callers never share an instance.
ParametrosNumeroDI PaginaPE::regraNumeroDSI() { return ParametrosNumeroDI::DSI(QStringLiteral("Número da DSI inválido.")); }

// Gathers the sub-page's widgets and rules into one bundle, rebuilt on each call, that the shared
// DSI helpers use for the option clicks, validation, row loading and reading the values to save.
CamposDSI PaginaPE::camposDSI() const
{
    CamposDSI c;
    c.formas = {fraAnterior1997_tabProdutoEstrangeiro_DSI, fraPosterior1997_tabProdutoEstrangeiro_DSI, txtNumDSI_PE,
                txtAnoDSI_PE, txtOrgaoDSI_PE, txtSequencialDSI_PE, chk_Suspensao_DSI_TabPE, regraNumeroDSI()};
    c.bem = txtNumBemDSI_PE;
    c.quantidade = mskQtUnidMedComDSI_PE;
    c.pares = {{fraProduto_tabProdutoEstrangeiro_DSI, fraFreteInternacional_tabProdutoEstrangeiro_DSI,
                fraSeguroInternacional_tabProdutoEstrangeiro_DSI},
               {txtMoedaDSI_PE[0], txtMoedaDSI_PE[1], txtMoedaDSI_PE[2]},
               {mskVlUnitMedidaDSI_PE[0], mskVlUnitMedidaDSI_PE[1], mskVlUnitMedidaDSI_PE[2]}};
    c.paginasBem = {{m_janela.tabDeclaracao, PAGINA}, {tabProdutoEstrangeiro, SUBPAGINA_DOCUMENTO}};
    c.regraBem = BemDSI(c.paginasBem);
    // The lambda captures the quantity widget and a copy of the page list, not this, so the check
    // needs nothing else from the page.
    c.zeroQuantidade = [quantidade = mskQtUnidMedComDSI_PE, paginas = c.paginasBem] {
        return CampoDecimal::RecusaZero(quantidade, QuantidadeDSIouNFA(paginas));
    };
    return c;
}

// ---------------------------------------------------------------------------------------------
// Entry rules

void PaginaPE::HabilitaSuspensaoDSI_PE(bool Habilita) { HabilitaParesDI(camposDSI().pares, Habilita); }

// A checked box opens the pairs, and any other value greys them.
void PaginaPE::chk_Suspensao_DSI_TabPE_Click()
{
    HabilitaSuspensaoDSI_PE(chk_Suspensao_DSI_TabPE->value() == plat::MARCADO);
}

// Shows the three parts of the pre-1997 number and hides the electronic one.
void PaginaPE::optAnterior1997_tabProdutoEstrangeiro_DSI_Click() { MostraAnterior1997(camposDSI().formas); }

void PaginaPE::optPosterior1997_tabProdutoEstrangeiro_DSI_Click() { MostraPosterior1997(camposDSI().formas); }

// Returns the entry to its empty state: electronic number form shown, all texts blank, suspension
// unchecked and pairs greyed.
void PaginaPE::LimpaCamposPE_DSI()
{
    // The options and frames are set directly here, so the clear does not go through the option
    // click handlers.
    optAnterior1997_tabProdutoEstrangeiro_DSI->setValue(false);
    optPosterior1997_tabProdutoEstrangeiro_DSI->setValue(true);
    fraPosterior1997_tabProdutoEstrangeiro_DSI->setVisible(true);
    fraAnterior1997_tabProdutoEstrangeiro_DSI->setVisible(false);
    txtNumDSI_PE->defineTexto(QString());
    for (plat::CampoTexto* c : {txtAnoDSI_PE, txtOrgaoDSI_PE, txtSequencialDSI_PE, txtNumBemDSI_PE})
        c->defineTexto(QString());
    mskQtUnidMedComDSI_PE->defineTexto(QString());
    chk_Suspensao_DSI_TabPE->setValue(plat::DESMARCADO);
    // The box is set by code above, so the pairs are greyed here explicitly to match it.
    HabilitaSuspensaoDSI_PE(false);
}

// Runs the shared DSI validation over the bundle from camposDSI.
bool PaginaPE::ValidaDadosPE_DSI() { return ValidaDadosDSI(camposDSI()); }

// ---------------------------------------------------------------------------------------------
// Grid

void PaginaPE::ConfiguraGridPEDSI()
{
    // Rebuilds the grid with only its title row; CarregaGridPEDSI fills the data rows.
    plat::Grade* g = grdConsultaDSI_tabProdutoEstrangeiro;
    g->clear();
    g->setCols(COLUNAS_DSI);
    g->setRows(1);
    // Widths for columns 0 to 7; column 1 holds the row id and gets 0, and every column from 8 on
    // is past the list and also gets 0, so the ids, currencies, values and suspension flag stay
    // hidden but readable.
    const int larguras[] = {300, 0, 2220, 1800, 1049, 1500, 900, 1620};
    for (int c = 0; c < COLUNAS_DSI; ++c)
        g->setColWidth(c, c < int(std::size(larguras)) ? larguras[c] : 0);
    g->setRow(0);
    const char* titulos[] = {"Código do produto", "Local de destino", "Nº DSI", "Nº DSI Antiga", "Nº do Bem",
                             "Quantidade"};
    // Titles are offset by two: column 2 gets "Código do produto" and column 7 (COL_QUANTIDADE)
    // gets "Quantidade".
    for (int c = 2; c <= COL_QUANTIDADE; ++c)
        g->setTextMatrix(0, c, QString::fromUtf8(titulos[c - 2]));
    g->setColAlignment(2, plat::ALINHA_ESQUERDA);
    g->defineTipoColuna(2, plat::TipoColuna::Codigo);
    DefineColunaDestino(g, 3);
    for (int c : {COL_NR_DSI, COL_NR_DSI_ANTIGA, COL_BEM, COL_QUANTIDADE}) {
        g->setColAlignment(c, plat::ALINHA_DIREITA);
        g->defineTipoColuna(c, plat::TipoColuna::Numero);
    }
    // Sample texts give the number and quantity columns the width of their widest expected value.
    g->defineTextoMaisLargo(COL_NR_DSI, QString::fromLatin1(amostra::NUMERO_DI));
    g->defineTextoMaisLargo(COL_NR_DSI_ANTIGA, QString::fromLatin1(amostra::NUMERO_ANTIGO));
    g->defineTextoMaisLargo(COL_QUANTIDADE, QString::fromLatin1(amostra::QUANTIDADE));
}

// Reads the DSI rows from ITEM_DSI_PE_MEN, aliased S and keyed by ID_ITEM_DSI, and loads them into
// the 18 grid columns.
void PaginaPE::CarregaGridPEDSI()
{
    // The columns come in the grid's order, each cell the stored text.
    carregaGradeDocumento(
        grdConsultaDSI_tabProdutoEstrangeiro, eventosGradeDSI,
        SqlGradeDocumentoPE("S.ID_ITEM_DSI, I.CD_INT_PRODUTO, L.NM_LOCAL_DESTINO, S.NR_DSI, S.NR_DSI_ANTIGA, S.NR_BEM, "
                            "S.QT_PROD_UNID_PROD, T.ID_DEST_PRODUTO, I.ID_ITEM_VUT, S.QT_PROD_UNID_EST, S.CD_MOEDA_NEG, "
                            "S.VL_PROD_UNID_PROD, S.CD_MOEDA_FRETE, S.VL_FRETE_UNID_INT, S.CD_MOEDA_SEGURO, "
                            "S.VL_SEGURO_UNID_INT, S.IND_SUSP_PIS_COFINS",
                            "ITEM_DSI_PE_MEN", "S", "ID_ITEM_DSI"),
        COLUNAS_DSI);
}

// Loads the clicked grid row into the entry; when abreLinhaDocumento declines the row, the entry
// is left untouched.
void PaginaPE::grdConsultaDSI_tabProdutoEstrangeiro_Click()
{
    LinhaGrade coluna;
    // On success this stores the row's DSI id in m_janela.idDSIPE, which the alter and delete
    // later use as their key.
    if (!abreLinhaDocumento(grdConsultaDSI_tabProdutoEstrangeiro, eventosGradeDSI, true, coluna, m_janela.idDSIPE, COL_ID_DSI, COL_ID_ITEM,
                            COL_ID_DESTINO))
        return;

    escolheListasDaLinha();

    // Every cell is read as stored text and written to its field unformatted.
    txtNumBemDSI_PE->defineTexto(coluna(COL_BEM));
    // A blank electronic number is an older DSI.
    CarregaFormaNumero(camposDSI().formas, optAnterior1997_tabProdutoEstrangeiro_DSI,
                       optPosterior1997_tabProdutoEstrangeiro_DSI, coluna(COL_NR_DSI).trimmed().isEmpty(),
                       coluna(COL_NR_DSI), coluna(COL_NR_DSI_ANTIGA));
    mskQtUnidMedComDSI_PE->defineTexto(coluna(COL_QUANTIDADE));
    // The box before the pairs: its rule opens or greys them emptied.
    MarcaDaLinha(chk_Suspensao_DSI_TabPE, coluna, COL_SUSPENSAO);
    // The pairs are read from column 11 onward: product at 11 and 12, freight at 13 and 14,
    // insurance at 15 and 16.
    CarregaParesDSIDaLinha(coluna, COL_MOEDA_PRODUTO, txtMoedaDSI_PE, mskVlUnitMedidaDSI_PE);
}

// ---------------------------------------------------------------------------------------------
// Include, alter, delete

bool PaginaPE::abreDSIRepetida()
{
    // A visible electronic frame means the electronic number is the one compared; otherwise the
    // old number is.
    const bool eletronica = !fraPosterior1997_tabProdutoEstrangeiro_DSI->isHidden();
    const DSIGuardada d = DSIDosCampos(camposDSI());
    // The previous result set is dropped before a new one is opened into the same member.
    m_janela.recExiste = Recordset();
    // A DSI counts as repeated when the same destination already has a row with the same bem and
    // the same number, in whichever form is shown.
    vSQL = Sql(QStringLiteral("select * from item_dsi_pe_men where id_dest_produto = ? and nr_bem = ? and ") +
                   (eletronica ? QStringLiteral("nr_dsi = ?") : QStringLiteral("nr_dsi_antiga = ?")),
               {m_janela.idDestinoPEDoc.toLongLong(), d.bem, eletronica ? d.numero : d.numeroAntigo});
    // Returns only whether the query opened; the callers test eof to see if a match was found.
    return AbreRecordset(cn, vSQL, m_janela.recExiste);
}

// Fills the inclusion steps as callbacks and hands them to IncluiDocumento, which runs them
// against m_janela.recExiste.
void PaginaPE::IncluiPE_DSI()
{
    InclusaoDocumento p;
    p.valida = [this] { return ValidaDadosPE_DSI(); };
    // True only when the query opens and returns at least one row.
    p.repetida = [this] { return abreDSIRepetida() && !m_janela.recExiste.eof(); };
    p.falhaRepetida = [this] {
        // Focus goes to the field of the form in use: the electronic number, or the year of the
        // old number.
        if (!fraPosterior1997_tabProdutoEstrangeiro_DSI->isHidden())
            FalhaCampo(txtNumDSI_PE, QStringLiteral("O conjunto Número/Número do Bem da DSI eletrônica já foi incluído."));
        else
            FalhaCampo(txtAnoDSI_PE, QStringLiteral("O conjunto Ano/Orgão/Seqüencial/Número do Bem da DSI já foi incluído."));
    };
    p.insercao = [this] {
        // Twelve placeholders: the destination id of the document first, then the eleven values
        // from Valores.
        return Sql(QStringLiteral("Insert into item_dsi_pe_men ( id_dest_produto, nr_dsi, nr_dsi_antiga, nr_bem, "
                                  "qt_prod_unid_prod, ind_susp_pis_cofins, cd_moeda_neg, vl_prod_unid_prod, cd_moeda_frete, "
                                  "vl_frete_unid_int, cd_moeda_seguro, vl_seguro_unid_int) "
                                  "Values ( ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? )"),
                   QVariantList{m_janela.idDestinoPEDoc.toLongLong()} + Valores(DSIDosCampos(camposDSI())));
    };
    // The key column of the new row, and where its value is kept: m_janela.recValorItemDSI and
    // m_janela.idDSIPE.
    p.chave = {"item_dsi_pe_men", "id_item_dsi", "IdItemDSI", &m_janela.recValorItemDSI, &m_janela.idDSIPE};
    p.recarrega = [this] { CarregaGridPEDSI(); };
    p.limpa = [this] { LimpaCamposPE_DSI(); };
    IncluiDocumento(m_janela.recExiste, p);
}

void PaginaPE::AlteraPE_DSI()
{
    AlteracaoDocumento p;
    // After passing validation the result set is reset, so no earlier match is left in it.
    p.valida = [this] {
        if (!ValidaDadosPE_DSI())
            return false;
        m_janela.recExiste = Recordset();
        return true;
    };
    // True only when the bem or the DSI number differs from the selected grid row; changes to
    // quantity, suspension or pairs alone give false.
    p.mudou = [this] {
        plat::Grade* g = grdConsultaDSI_tabProdutoEstrangeiro;
        const int r = g->row();
        auto celula = [g, r](int c) { return g->textMatrix(r, c).trimmed(); };
        if (txtNumBemDSI_PE->texto().trimmed() != celula(COL_BEM))
            return true;
        if (!fraPosterior1997_tabProdutoEstrangeiro_DSI->isHidden())
            return txtNumDSI_PE->digitos().trimmed() != celula(COL_NR_DSI);
        // The old number is stored as one text, split here as 2 characters of year, 7 of orgão and
        // 6 of sequencial, so a 15-character value splits at positions 0, 2 and 9.
        const QString antiga = g->textMatrix(r, COL_NR_DSI_ANTIGA);
        return txtAnoDSI_PE->texto().trimmed() != antiga.mid(0, 2).trimmed() ||
               txtOrgaoDSI_PE->texto().trimmed() != antiga.mid(2, 7).trimmed() ||
               txtSequencialDSI_PE->texto().trimmed() != antiga.mid(9, 6).trimmed();
    };
    p.repetida = [this] { return abreDSIRepetida() && !m_janela.recExiste.eof(); };
    p.falhaRepetida = [this] {
        const bool eletronica = !fraPosterior1997_tabProdutoEstrangeiro_DSI->isHidden();
        // The two fields have different widget types, so one is cast to QWidget for the
        // conditional to have one type.
        FalhaCampo(eletronica ? static_cast<QWidget*>(txtNumDSI_PE) : txtAnoDSI_PE, QStringLiteral("DSI já incluída."));
    };
    p.alteracao = [this] {
        // The eleven values fill the set list in Valores order, and the DSI id appended last fills
        // the where clause.
        return Sql(QStringLiteral("Update item_dsi_pe_men set nr_dsi = ?, nr_dsi_antiga = ?, nr_bem = ?, "
                                  "qt_prod_unid_prod = ?, ind_susp_pis_cofins = ?, cd_moeda_neg = ?, vl_prod_unid_prod = ?, "
                                  "cd_moeda_frete = ?, vl_frete_unid_int = ?, cd_moeda_seguro = ?, vl_seguro_unid_int = ? "
                                  "where id_item_dsi = ?"),
                   Valores(DSIDosCampos(camposDSI())) << m_janela.idDSIPE.toLongLong());
    };
    p.recarrega = [this] { CarregaGridPEDSI(); };
    // After the alter, the entry is cleared, focus returns to the electronic option, and the
    // document buttons are disabled until a row is chosen again.
    p.conclui = [this] {
        LimpaCamposPE_DSI();
        optPosterior1997_tabProdutoEstrangeiro_DSI->setFocus(Qt::OtherFocusReason);
        habilitaBotoesDocumento(false);
    };
    AlteraDocumento(m_janela.recExiste, p);
}

void PaginaPE::ExcluiPE_DSI()
{
    // Deletes the row whose id is in m_janela.idDSIPE, then clears the entry and reloads the grid
    // through the passed member functions.
    excluiDocumento(m_janela.idDSIPE, QStringLiteral("delete from item_dsi_pe_men where id_item_dsi = ?"),
                    &PaginaPE::LimpaCamposPE_DSI, &PaginaPE::CarregaGridPEDSI);
}

} // namespace vut
