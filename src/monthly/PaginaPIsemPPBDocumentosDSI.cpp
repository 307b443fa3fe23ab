// The DSI kind of the PI sem PPB documents sub-page: the DSIs through which an insumo entered
// for a destination, each row holding its own currencies and unit values.
#include "monthly/PaginaPIsemPPBDocumentos.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "declaration/EventosGrade.h"
#include "declaration/FormasGuardadas.h"
#include "fieldrules/CampoDecimal.h"
#include "monthly/PaginaPIsemPPB.h"
#include "monthly/GravacaoDocumentoMensal.h"
#include "monthly/EntradaItemMensal.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Opcoes.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGroupBox>

namespace vut {

namespace {

// The grid's columns that the row load and the alter read.
enum ColunaDSI {
    // Column 1 holds the item_dsi_ins_men key; the gaps are grid columns that nothing in this file
    // reads.
    COL_ID_DSI = 1,
    COL_INSUMO = 2,
    COL_NR_DSI = 4,
    COL_NR_DSI_ANTIGA = 5,
    COL_BEM = 6,
    COL_QUANTIDADE = 7,
    COL_DESTINO = 8,
    COL_MOEDA_INSUMO = 10, // each currency is followed by its value
    COL_SUSPENSAO = 16,
};

} // namespace

void PaginaPIsemPPBDocumentos::ligaEntradaDSI()
{
    // The DSI value fields use the same unit value parameters as the DI kind, tied to the
    // declaration tab's PI sem PPB page.
    for (plat::CampoMascarado* valor : mskVlUnitMedidaDSI_PIsemPPB)
        CampoDecimal::Aplica(valor, ParametrosValorUnitarioDI({{m_janela.tabDeclaracao, PaginaPIsemPPB::PAGINA}}));

    eventosGradeDSI = EventosGradeMensal(m_janela, grdConsultaDSI_tabPIsemPPB, [this] { grdConsultaDSI_tabPIsemPPB_Click(); });
}

void PaginaPIsemPPBDocumentos::grdConsultaDSI_tabPIsemPPB_Click()
{
    LinhaGrade celula;
    // When no row opens, nothing is loaded and the buttons and key keep their earlier state.
    if (!AbreLinhaGrade(grdConsultaDSI_tabPIsemPPB, eventosGradeDSI, celula))
        return;
    habilitaBotoesDocumento();
    // Only the DSI key is kept: a DSI row holds its own currencies and values, with no separate
    // Decreto-Lei table.
    m_janela.idDSIPIsemPPB = celula(COL_ID_DSI);
    escolheInsumoEDestino(celula(COL_INSUMO), celula(COL_DESTINO));

    // Here the flag is true when the electronic number column is blank, unlike the DI kind, which
    // tests the old-form column.
    CarregaFormaNumero(formasDSI(), optAnterior1997_tabPIsemPPB_DSI, optPosterior1997_tabPIsemPPB_DSI,
                       celula(COL_NR_DSI).trimmed().isEmpty(), celula(COL_NR_DSI), celula(COL_NR_DSI_ANTIGA));
    txtPIsemPPBDSI[4]->defineTexto(celula(COL_BEM));
    m_quantidadeDSI->defineTexto(celula(COL_QUANTIDADE));
    MarcaDaLinha(chk_Suspensao_DSI_TabPIsemPPB, celula, COL_SUSPENSAO);
    // With each currency followed by its value, the pairs start at column 10: pair 0 is 10 and 11,
    // pair 2 is 14 and 15, just before the suspension at 16.
    CarregaParesDSIDaLinha(celula, COL_MOEDA_INSUMO, txtMoedaDSI_PIsemPPB, mskVlUnitMedidaDSI_PIsemPPB);
}

// Every value travels bound: a pasted text reaches these statements before its field's rule
// has run, and a stored insumo code may hold an apostrophe.
bool PaginaPIsemPPBDocumentos::DSIRepetida()
{
    // The duplicate key is the insumo, the destination, the bem and the number in force, with no
    // adição or item as the DI kind has.
    const FormasNumeroDI f = formasDSI();
    m_janela.recExiste = Recordset();
    vSQL = Sql(QStringLiteral("select * from item_dsi_ins_men where id_vut_micro = ? and cd_int_insumo = ? "
                              "and cd_local_destino = ? and nr_bem = ? and ") +
                   (FormaPosterior1997(f) ? QStringLiteral("nr_dsi = ?") : QStringLiteral("nr_dsi_antiga = ?")),
               {m_janela.idMicro, codigoInsumo(), destinoEscolhido(), TextoGuardado(txtPIsemPPBDSI[4]->texto()),
                TextoGuardado(NumeroEmVigor(f))});
    // True only when the query opens and finds a row. A query that does not open counts as no
    // duplicate.
    return AbreRecordset(cn, vSQL, m_janela.recExiste) && m_janela.recExiste.recordCount() != 0;
}

// Both number columns come from their fields: the option of the other form emptied its fields,
// and without the suspension the value areas are empty.
QVariantList PaginaPIsemPPBDocumentos::valoresItemDSI() const
{
    // Five item values and then six currency/value pairs, eleven in all. They fill the insert's
    // columns after its first three (14 placeholders) and the update's first eleven, before the
    // key.
    QVariantList v{TextoGuardado(m_numeroDSI->digitos()), TextoGuardado(NumeroAnterior1997(formasDSI())),
                   TextoGuardado(txtPIsemPPBDSI[4]->texto()), DecimalGuardado(m_quantidadeDSI, 5),
                   IndicadorGuardado(chk_Suspensao_DSI_TabPIsemPPB)};
    for (int i = 0; i < 3; ++i)
        v << TextoGuardado(txtMoedaDSI_PIsemPPB[i]->texto()) << DecimalGuardado(mskVlUnitMedidaDSI_PIsemPPB[i], 7);
    return v;
}

void PaginaPIsemPPBDocumentos::IncluiPIsemPPB_DSI()
{
    InclusaoDocumento p;
    // Unlike the DI include, recExiste is not emptied before validation; DSIRepetida empties it
    // itself.
    p.valida = [this] { return ValidaDadosPIsemPPB_DSI(); };
    p.repetida = [this] { return DSIRepetida(); };
    p.falhaRepetida = [this] {
        FalhaNumeroRepetido(formasDSI(), QStringLiteral("O conjunto DSI/Adição/Item já encontra-se incluído."),
                            QStringLiteral("O conjunto Ano/Órgão/Seqüencial/Adição/Item já encontra-se incluído."));
    };
    p.insercao = [this] {
        return Sql(QStringLiteral("Insert into item_dsi_ins_men ( id_vut_micro, cd_int_insumo, cd_local_destino, "
                                  "nr_dsi, nr_dsi_antiga, nr_bem, qt_insumo_unid_ins, ind_susp_pis_cofins, "
                                  "cd_moeda_neg, vl_PROD_unid_prod, cd_moeda_frete, vl_frete_unid_int, "
                                  "cd_moeda_seguro, vl_seguro_unid_int ) "
                                  "Values ( ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? )"),
                   QVariantList{m_janela.idMicro, codigoInsumo(), destinoEscolhido()} + valoresItemDSI());
    };
    // The table, the key column and the window's recordset and key string through which the new
    // row's key is taken.
    p.chave = {"item_dsi_ins_men", "id_item_dsi", "IdItemDSI", &m_janela.recValorItemDSI, &m_janela.idDSIPIsemPPB};
    p.recarrega = [this] { CarregaGridPIsemPPBDSI(); };
    p.limpa = [this] { LimpaCamposPIsemPPB_DSI(); };
    IncluiDocumento(m_janela.recExiste, p);
}

void PaginaPIsemPPBDocumentos::AlteraPIsemPPB_DSI()
{
    AlteracaoDocumento p;
    p.valida = [this] {
        // An alter needs a chosen row and valid data; recExiste is emptied only when both hold.
        if (!DocumentoEscolhido(m_janela.idDSIPIsemPPB) || !ValidaDadosPIsemPPB_DSI())
            return false;
        m_janela.recExiste = Recordset();
        return true;
    };
    p.mudou = [this] {
        plat::Grade* g = grdConsultaDSI_tabPIsemPPB;
        const int r = g->row();
        auto celula = [g, r](int c) { return g->textMatrix(r, c).trimmed(); };
        const FormasNumeroDI f = formasDSI();
        // The electronic number is stored, and so listed, as its ten digits.
        const bool numeroMudou = FormaPosterior1997(f) ? NumeroEmVigor(f).trimmed() != celula(COL_NR_DSI)
                                                       : NumeroMudouDaLinha(f, QString(), celula(COL_NR_DSI_ANTIGA));
        // The bem is the other part of the duplicate key that the entry can change.
        return numeroMudou || txtPIsemPPBDSI[4]->texto().trimmed() != celula(COL_BEM);
    };
    p.repetida = [this] { return DSIRepetida(); };
    p.falhaRepetida = [this] {
        FalhaNumeroRepetido(formasDSI(), QStringLiteral("DSI já incluída."), QStringLiteral("DSI já incluída."));
    };
    p.alteracao = [this] {
        return Sql(QStringLiteral("Update item_dsi_ins_men set nr_dsi = ?, nr_dsi_antiga = ?, nr_bem = ?, "
                                  "qt_insumo_unid_ins = ?, ind_susp_pis_cofins = ?, cd_moeda_neg = ?, "
                                  "vl_prod_unid_prod = ?, cd_moeda_frete = ?, vl_frete_unid_int = ?, "
                                  "cd_moeda_seguro = ?, vl_seguro_unid_int = ? where id_item_dsi = ?"),
                   valoresItemDSI() << m_janela.idDSIPIsemPPB.toLongLong());
    };
    p.recarrega = [this] { CarregaGridPIsemPPBDSI(); };
    p.conclui = [this] {
        // The buttons are disabled before the fields are cleared, and then focus goes to the
        // number field.
        desabilitaBotoesDocumento();
        LimpaCamposPIsemPPB_DSI();
        m_numeroDSI->setFocus(Qt::OtherFocusReason);
    };
    AlteraDocumento(m_janela.recExiste, p);
}

void PaginaPIsemPPBDocumentos::ExcluiPIsemPPB_DSI()
{
    // The DSI key string is converted without trimming, the same as the DI delete.
    excluiDocumento(m_janela.idDSIPIsemPPB,
                    Sql(QStringLiteral("delete from item_dsi_ins_men where id_item_dsi = ?"),
                        {m_janela.idDSIPIsemPPB.toLongLong()}),
                    &PaginaPIsemPPBDocumentos::LimpaCamposPIsemPPB_DSI, &PaginaPIsemPPBDocumentos::CarregaGridPIsemPPBDSI);
}

} // namespace vut
