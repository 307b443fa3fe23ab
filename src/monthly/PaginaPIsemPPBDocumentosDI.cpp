// The DI kind of the PI sem PPB documents sub-page: the DIs through which an insumo entered for
// a destination, shared by every product of the declaration that uses the insumo, with their
// Decreto-Lei 288/67 values.
#include "monthly/PaginaPIsemPPBDocumentos.h"

#include "core/Estado.h"
#include "core/FuncoesJanela.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "declaration/EventosGrade.h"
#include "declaration/FormasGuardadas.h"
#include "fieldrules/CampoDecimal.h"
#include "fieldrules/CampoNumeroDI.h"
#include "monthly/GravacaoDocumentoMensal.h"
#include "monthly/PaginaPIsemPPB.h"
#include "monthly/RegrasDocumentoMensal.h"
#include "monthly/EntradaItemMensal.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/MessageBox.h"
#include "platform/Opcoes.h"
#include "platform/RetencaoSaida.h"

#include <QGroupBox>
#include <QScopedValueRollback>

namespace vut {

using RegrasDocumentoMensal::NumeroDI;
namespace {

// The grid's columns that the row load and the alter read.
enum ColunaDI {
    // Column 1 holds the item_di_ins_men key; the numbers between the values here are grid columns
    // that nothing in this file reads.
    COL_ID_DI = 1,
    COL_INSUMO = 2,
    COL_NR_DI = 4,
    COL_NR_DI_ANTIGA = 5,
    COL_ADICAO = 6,
    COL_ITEM = 7,
    COL_QUANTIDADE = 8,
    COL_DESTINO = 10,
    COL_DL = 11,
    COL_ID_288 = 13,
    COL_SUSPENSAO = 23,
};

} // namespace

void PaginaPIsemPPBDocumentos::ligaEntradaDI(const QList<plat::Pagina>& subPagina)
{
    // The DI number field gets its rule for this sub-page, and each of the three unit value fields
    // gets the unit value parameters tied to the declaration tab's PI sem PPB page.
    CampoNumeroDI::Aplica(mskNumDI_PIsemPPBDI, NumeroDI(subPagina));
    for (plat::CampoMascarado* valor : mskVlUnitMedidaDI_PIsemPPB)
        CampoDecimal::Aplica(valor, ParametrosValorUnitarioDI({{m_janela.tabDeclaracao, PaginaPIsemPPB::PAGINA}}));

    // The grid's events run the click handler when a row is loaded, so a row's fields reach the
    // entry through the handler below.
    eventosGradeDI = EventosGradeMensal(m_janela, grdConsultaDI_tabPIsemPPB, [this] { grdConsultaDI_tabPIsemPPB_Click(); });
}

void PaginaPIsemPPBDocumentos::grdConsultaDI_tabPIsemPPB_Click()
{
    LinhaGrade celula;
    // When no row opens, nothing is loaded and the buttons and keys keep their earlier state.
    if (!AbreLinhaGrade(grdConsultaDI_tabPIsemPPB, eventosGradeDI, celula))
        return;
    habilitaBotoesDocumento();
    // Both keys go to the window, where the alter, the delete and import288DI read them.
    m_janela.idDIPIsemPPB = celula(COL_ID_DI);
    m_janela.idI288PIsemPPB = celula(COL_ID_288);
    escolheInsumoEDestino(celula(COL_INSUMO), celula(COL_DESTINO));

    // The old-form number column chooses the form: the flag is true only when that column holds
    // more than blanks.
    const QString antiga = celula(COL_NR_DI_ANTIGA);
    CarregaFormaNumero(formasDI(), optAnterior1997_tabPIsemPPB_DI, optPosterior1997_tabPIsemPPB_DI,
                       !antiga.trimmed().isEmpty(), celula(COL_NR_DI), antiga);
    txtPIsemPPBDI[4]->defineTexto(celula(COL_ADICAO));
    txtPIsemPPBDI[5]->defineTexto(celula(COL_ITEM));
    m_quantidadeDI->defineTexto(celula(COL_QUANTIDADE));
    MarcaDaLinha(chkDecretoLei28867_tabPIsemPPB_DI, celula, COL_DL);
    MarcaDaLinha(chk_Suspensao_DI_TabPIsemPPB, celula, COL_SUSPENSAO);
    // Called after both boxes are marked from the row, so it sees the loaded row's Decreto-Lei and
    // suspension state before the values below are written.
    HabilitaValoresDI_PIsemPPB();

    // The Decreto-Lei 288/67 values sit in their own table, keyed by the DI item. Only the three
    // currencies and their INS/INT values are shown; the EST columns are selected but not read
    // here.
    vSQL = Sql(QStringLiteral("SELECT ID_ITEM_IMP_288, ID_ITEM_DI, CD_MOEDA_NEG, VL_INSUMO_UNID_INS, VL_INSUMO_UNID_EST, "
                              "CD_MOEDA_FRETE, VL_FRETE_UNID_INT, VL_FRETE_UNID_EST, CD_MOEDA_SEGURO, "
                              "VL_SEGURO_UNID_INT, VL_SEGURO_UNID_EST FROM ITEM_IMPORT_288_INS_MEN WHERE ID_ITEM_DI = ?"),
               {m_janela.idDIPIsemPPB.trimmed().toLongLong()});
    recImport288 = Recordset();
    if (AbreRecordset(cn, vSQL, recImport288)) {
        // An open query with no row empties all six fields, so values from a row clicked earlier
        // do not stay on screen.
        const bool comValores = recImport288.recordCount() >= 1;
        // Row i pairs with txtMoedaDI_PIsemPPB[i] and mskVlUnitMedidaDI_PIsemPPB[i]: 0 is the
        // insumo, 1 the freight, 2 the insurance, the same order import288DI lists.
        const char* const colunas[3][2] = {{"CD_MOEDA_NEG", "VL_INSUMO_UNID_INS"},
                                           {"CD_MOEDA_FRETE", "VL_FRETE_UNID_INT"},
                                           {"CD_MOEDA_SEGURO", "VL_SEGURO_UNID_INT"}};
        for (int i = 0; i < 3; ++i) {
            txtMoedaDI_PIsemPPB[i]->defineTexto(comValores ? recImport288.texto(QLatin1String(colunas[i][0])) : QString());
            mskVlUnitMedidaDI_PIsemPPB[i]->defineTexto(comValores ? recImport288.texto(QLatin1String(colunas[i][1]))
                                                                  : QString());
        }
    }
    // Closed and replaced so the recordset is not held open between clicks.
    recImport288.fecha();
    recImport288 = Recordset();
}

void PaginaPIsemPPBDocumentos::habilitaBotoesDocumento()
{
    for (QWidget* b :
         std::initializer_list<QWidget*>{cmdAlterar_tabPIsemPPB, cmdExcluir_tabPIsemPPB, cmdLimpar_TabPIsemPPB})
        b->setEnabled(true);
}

void PaginaPIsemPPBDocumentos::escolheInsumoEDestino(const QString& insumo, const QString& destino)
{
    // The window's combo flag is raised only around the insumo choice and its repaint, and it is
    // lowered before the destination is chosen.
    m_janela.vControleCombo = true;
    EscolheNaLista(cboCCIInsumoPIsemPPB, insumo);
    plat::RepintaNoPasso();
    m_janela.vControleCombo = false;
    // The destination's rule refreshes its total; a grid reload would lose the loaded row.
    const QScopedValueRollback<bool> guarda(carregandoLinhaDocumento, true);
    // The destination is chosen by its numeric key, trimmed because it comes from grid text.
    EscolhePorChave(cboLocalDestinoInsumo, destino.trimmed().toLongLong());
}

// Every value travels bound: a pasted text reaches these statements before its field's rule
// has run, and a stored insumo code may hold an apostrophe.
bool PaginaPIsemPPBDocumentos::DIRepetida()
{
    // The form picks the number column that is compared: the post-1997 form uses nr_di, the older
    // one uses nr_di_antiga.
    const FormasNumeroDI f = formasDI();
    m_janela.recExiste = Recordset();
    vSQL = Sql(QStringLiteral("select * from item_di_ins_men where id_vut_micro = ? and cd_int_insumo = ? "
                              "and cd_local_destino = ? and ") +
                   (FormaPosterior1997(f) ? QStringLiteral("nr_di = ?") : QStringLiteral("nr_di_antiga = ?")) +
                   QStringLiteral(" and nr_adicao_di = ? and nr_item_adicao = ?"),
               {m_janela.idMicro, codigoInsumo(), destinoEscolhido(), TextoGuardado(NumeroEmVigor(f)),
                TextoGuardado(txtPIsemPPBDI[4]->texto()), TextoGuardado(txtPIsemPPBDI[5]->texto())});
    // True only when the query opens and finds a row. A query that does not open counts as no
    // duplicate.
    return AbreRecordset(cn, vSQL, m_janela.recExiste) && m_janela.recExiste.recordCount() != 0;
}

// Both number columns come from their fields: the option of the other form emptied its fields.
QVariantList PaginaPIsemPPBDocumentos::valoresItemDI() const
{
    // The order fills the insert's columns from nr_di onward and the update's first seven
    // placeholders, so a reorder shifts values between columns. The quantity keeps 5 decimals.
    return {TextoGuardado(mskNumDI_PIsemPPBDI->digitos()),
            TextoGuardado(NumeroAnterior1997(formasDI())),
            TextoGuardado(txtPIsemPPBDI[4]->texto()),
            TextoGuardado(txtPIsemPPBDI[5]->texto()),
            IndicadorGuardado(chkDecretoLei28867_tabPIsemPPB_DI),
            IndicadorGuardado(chk_Suspensao_DI_TabPIsemPPB),
            DecimalGuardado(m_quantidadeDI, 5)};
}

QVariantList PaginaPIsemPPBDocumentos::valoresImport288DI() const
{
    QVariantList v;
    // Yields six values: each currency and then its unit value at 7 decimals, in the order of the
    // columns import288DI lists.
    for (int i = 0; i < 3; ++i)
        v << TextoGuardado(txtMoedaDI_PIsemPPB[i]->texto()) << DecimalGuardado(mskVlUnitMedidaDI_PIsemPPB[i], 7);
    return v;
}

Import288DI PaginaPIsemPPBDocumentos::import288DI()
{
    // The values come from a callable, and the keys are pointers to the window's strings, so they
    // are read when used and not when this is built.
    Import288DI d{"item_import_288_ins_men", {}, [this] { return valoresImport288DI(); }, {chk_Suspensao_DI_TabPIsemPPB, chkDecretoLei28867_tabPIsemPPB_DI}, &m_janela.idDIPIsemPPB, &m_janela.idI288PIsemPPB};
    // The order must match the currency/value pairs of valoresImport288DI.
    for (const char* c : {"cd_moeda_neg", "vl_insumo_unid_ins", "cd_moeda_frete", "vl_frete_unid_int",
                          "cd_moeda_seguro", "vl_seguro_unid_int"})
        d.colunas << QLatin1String(c);
    return d;
}

void PaginaPIsemPPBDocumentos::IncluiPIsemPPB_DI()
{
    InclusaoDocumento p;
    // recExiste is emptied before the validation, so the duplicate check starts from an empty
    // recordset.
    p.valida = [this] {
        m_janela.recExiste = Recordset();
        return ValidaDadosPIsemPPB_DI();
    };
    p.repetida = [this] { return DIRepetida(); };
    p.falhaRepetida = [this] {
        FalhaNumeroRepetido(formasDI(), QStringLiteral("O conjunto DI/Adição/Item já encontra-se incluído."),
                            QStringLiteral("O conjunto Ano/Órgão/Seqüencial/Adição/Item já encontra-se incluído."));
    };
    // The insumo name column is stored empty; the first four values precede the seven from
    // valoresItemDI, eleven in all.
    p.insercao = [this] {
        return Sql(QStringLiteral("Insert into item_di_ins_men ( id_vut_micro, cd_int_insumo, nm_int_insumo, "
                                  "cd_local_destino, nr_di, nr_di_antiga, nr_adicao_di, nr_item_adicao, "
                                  "ind_dl_288_67, ind_susp_pis_cofins, qt_insumo_unid_ins ) "
                                  "Values ( ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? )"),
                   QVariantList{m_janela.idMicro, codigoInsumo(), QStringLiteral(""), destinoEscolhido()} +
                       valoresItemDI());
    };
    // The table, the key column and the window's recordset and key string through which the new
    // row's key is taken.
    p.chave = {"item_di_ins_men", "id_item_di", "IdItemDI", &m_janela.recValorItemDI, &m_janela.idDIPIsemPPB};
    // The Decreto-Lei 288/67 row is included only once the DI item's key is known, because it is
    // stored under that key.
    p.depoisDaChave = [this] { Import288DIIncluida(m_janela, import288DI()); };
    p.recarrega = [this] { CarregaGridPIsemPPBDI(); };
    p.limpa = [this] { LimpaCamposPIsemPPB_DI(); };
    IncluiDocumento(m_janela.recExiste, p);
}

void PaginaPIsemPPBDocumentos::AlteraPIsemPPB_DI()
{
    AlteracaoDocumento p;
    p.valida = [this] {
        // An alter needs a chosen row and valid data; recExiste is emptied only when both hold.
        if (!DocumentoEscolhido(m_janela.idDIPIsemPPB) || !ValidaDadosPIsemPPB_DI())
            return false;
        m_janela.recExiste = Recordset();
        return true;
    };
    // Compares the entry with the grid's current row on the number, adição and item only, the
    // duplicate key parts that the entry can change.
    p.mudou = [this] {
        plat::Grade* g = grdConsultaDI_tabPIsemPPB;
        const int r = g->row();
        auto celula = [g, r](int c) { return g->textMatrix(r, c).trimmed(); };
        return NumeroMudouDaLinha(formasDI(), celula(COL_NR_DI), celula(COL_NR_DI_ANTIGA)) ||
               txtPIsemPPBDI[4]->texto().trimmed() != celula(COL_ADICAO) ||
               txtPIsemPPBDI[5]->texto().trimmed() != celula(COL_ITEM);
    };
    p.repetida = [this] { return DIRepetida(); };
    p.falhaRepetida = [this] {
        FalhaNumeroRepetido(formasDI(), QStringLiteral("DI já incluída."), QStringLiteral("DI já incluída."));
    };
    p.alteracao = [this] {
        return Sql(QStringLiteral("Update item_di_ins_men set nr_di = ?, nr_di_antiga = ?, nr_adicao_di = ?, "
                                  "nr_item_adicao = ?, ind_dl_288_67 = ?, ind_susp_pis_cofins = ?, "
                                  "qt_insumo_unid_ins = ? where id_item_di = ?"),
                   valoresItemDI() << m_janela.idDIPIsemPPB.toLongLong());
    };
    // The linked Decreto-Lei 288/67 row is altered after its DI item.
    p.depoisDaAlteracao = [this] { Import288DIAlterada(m_janela, import288DI()); };
    p.recarrega = [this] { CarregaGridPIsemPPBDI(); };
    p.conclui = [this] {
        LimpaCamposPIsemPPB_DI();
        optPosterior1997_tabPIsemPPB_DI->setFocus(Qt::OtherFocusReason);
        desabilitaBotoesDocumento();
    };
    AlteraDocumento(m_janela.recExiste, p);
}

// Shared by the three kinds: each passes its key, its delete statement and its own clear and grid
// load as member pointers.
void PaginaPIsemPPBDocumentos::excluiDocumento(const QString& chave, const Sql& exclusao,
                                               void (PaginaPIsemPPBDocumentos::*limpa)(),
                                               int (PaginaPIsemPPBDocumentos::*carrega)())
{
    if (!DocumentoEscolhido(chave) || !ConfirmaExclusao())
        return;
    vHouveAlteracao = true;
    vSQL = exclusao;
    ExecutaSQL(cn, vSQL);
    // Cleared before the reload, so the first remaining document shows in the entry.
    (this->*limpa)();
    // A kind that still has rows after the reload keeps the page as it is.
    if ((this->*carrega)() != 0)
        return;
    // The other kinds' grids as last loaded, not reloaded.
    for (const plat::Grade* g : {grdConsultaDI_tabPIsemPPB, grdConsultaDSI_tabPIsemPPB, grdConsultaNFA_tabPIsemPPB})
        if (g->rows() > 1)
            return;
    // With all three grids empty, no kind option stays chosen, and the kind frames and buttons are
    // hidden.
    for (plat::BotaoOpcao* o : {optDI_tabPIsemPPB, optNFA_tabPIsemPPB, optDSI_tabPIsemPPB})
        o->setValue(false);
    mostraFramesTipo(nullptr);
    mostraBotoes(false);
}

// Its Decreto-Lei 288/67 row goes with it, by the tables' relation.
void PaginaPIsemPPBDocumentos::ExcluiPIsemPPB_DI()
{
    excluiDocumento(m_janela.idDIPIsemPPB,
                    Sql(QStringLiteral("delete from item_di_ins_men where id_item_di = ?"),
                        {m_janela.idDIPIsemPPB.toLongLong()}),
                    &PaginaPIsemPPBDocumentos::LimpaCamposPIsemPPB_DI, &PaginaPIsemPPBDocumentos::CarregaGridPIsemPPBDI);
}

} // namespace vut
