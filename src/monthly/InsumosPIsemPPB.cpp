/*
 * Builds the statements for the insumos of PI sem PPB products and their rate justifications, as
 * Sql values with bound parameters; nothing here runs them. Keys typed as text go in as integers
 * through chave, and text fields go through texto so blanks are stored as empty text. Code lookups
 * carry COLLATE NOCASE, so "ab" and "AB" find the same rows. Rates go through
 * AliquotaArmazenadaPE, so an empty rate is stored as empty text and a given one in its 2-decimal
 * form.
 */
#include "monthly/InsumosPIsemPPB.h"

#include "fieldrules/CampoTextoLivre.h"
#include "monthly/ItensPE.h"
#include "monthly/ItensPIsemPPB.h"

namespace vut {

namespace {

// An empty or non-numeric key converts to 0.
qint64 chave(const QString& id) { return id.toLongLong(); }

// An empty field is stored as the empty text, never as NULL (which an empty QString binds as).
QString texto(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

// The FROM clause shared by the two declaration-wide lookups. Its trailing space lets a further
// JOIN or the WHERE follow directly.
const QString DO_CODIGO = QStringLiteral(
    "FROM ITEM_VUT_MEN INNER JOIN INSUMO_ITEM_VUT_MEN ON ITEM_VUT_MEN.ID_ITEM_VUT = INSUMO_ITEM_VUT_MEN.ID_ITEM_VUT ");

} // namespace

Sql SqlInsumoNoProdutoPIsemPPB(const QString& idItem, const QString& codigo)
{
    // Scoped to one product: the product key binds as an integer and the code matches
    // case-insensitively, so a found row means that product already has an insumo of this code.
    return Sql(QStringLiteral("select * from insumo_item_vut_men where id_item_vut = ? "
                              "and cd_int_insumo = ? COLLATE NOCASE"),
               {chave(idItem), texto(codigo)});
}

Sql SqlInsumosDoCodigoPIsemPPB(const QString& idMicro, const QString& codigo)
{
    // Here the declaration's key binds as the text given, not through chave. Both tables'
    // ID_ITEM_VUT are selected, one from each side of the join.
    return Sql(QStringLiteral("SELECT ITEM_VUT_MEN.ID_ITEM_VUT, INSUMO_ITEM_VUT_MEN.ID_ITEM_VUT, "
                              "ITEM_VUT_MEN.ID_VUT_MICRO, INSUMO_ITEM_VUT_MEN.CD_INT_INSUMO, "
                              "INSUMO_ITEM_VUT_MEN.CD_NCM_INSUMO, INSUMO_ITEM_VUT_MEN.NM_UNID_MED_INSUMO, "
                              "INSUMO_ITEM_VUT_MEN.ID_INSUMO_ITEM ")
                   + DO_CODIGO
                   + QStringLiteral("WHERE ITEM_VUT_MEN.ID_VUT_MICRO = ? "
                                    "AND INSUMO_ITEM_VUT_MEN.CD_INT_INSUMO = ? COLLATE NOCASE "
                                    "ORDER BY INSUMO_ITEM_VUT_MEN.ID_INSUMO_ITEM"),
               {idMicro, texto(codigo)});
}

Sql SqlAliquotasDoCodigoPIsemPPB(const QString& idMicro, const QString& codigo)
{
    // The INNER JOIN drops insumos without a justification row. An empty result therefore means no
    // insumo of this code in the declaration has one.
    return Sql(QStringLiteral("SELECT ITEM_VUT_MEN.ID_ITEM_VUT, INSUMO_ITEM_VUT_MEN.ID_ITEM_VUT, "
                              "ITEM_VUT_MEN.ID_VUT_MICRO, INSUMO_ITEM_VUT_MEN.CD_INT_INSUMO, "
                              "INSUMO_ITEM_VUT_MEN.CD_NCM_INSUMO, INSUMO_ITEM_VUT_MEN.NM_UNID_MED_INSUMO, "
                              "JUST_DIF_ALIQ_INS_VUT_MEN.ID_INSUMO_ITEM, JUST_DIF_ALIQ_INS_VUT_MEN.ALIQ_II_DIF_TEC, "
                              "JUST_DIF_ALIQ_INS_VUT_MEN.ALIQ_IPI_DIF_TIPI ")
                   + DO_CODIGO
                   + QStringLiteral("INNER JOIN JUST_DIF_ALIQ_INS_VUT_MEN "
                                    "ON INSUMO_ITEM_VUT_MEN.ID_INSUMO_ITEM = JUST_DIF_ALIQ_INS_VUT_MEN.ID_INSUMO_ITEM "
                                    "WHERE ITEM_VUT_MEN.ID_VUT_MICRO = ? "
                                    "AND INSUMO_ITEM_VUT_MEN.CD_INT_INSUMO = ? COLLATE NOCASE "
                                    "ORDER BY INSUMO_ITEM_VUT_MEN.ID_INSUMO_ITEM"),
               {idMicro, texto(codigo)});
}

Sql SqlInsumoPIsemPPB(const QString& idInsumo)
{
    return Sql(QStringLiteral("select * from insumo_item_vut_men where id_insumo_item = ?"), {chave(idInsumo)});
}

Sql SqlInsereInsumoPIsemPPB(const QString& idItem, const InsumoPIsemPPB& insumo)
{
    // The quantity goes in the stored form that QuantidadeArmazenadaPIsemPPB gives. The other
    // fields bind in the order of the column list.
    return Sql(QStringLiteral("Insert into insumo_item_vut_men ( id_item_vut, cd_int_insumo, nm_int_insumo, "
                              "cd_ncm_insumo, qt_insumo_por_prod, nm_unid_med_insumo ) Values ( ?, ?, ?, ?, ?, ? )"),
               {chave(idItem), texto(insumo.codigo), texto(insumo.nome), texto(insumo.ncm),
                QuantidadeArmazenadaPIsemPPB(insumo.quantidade), texto(insumo.unidade)});
}

Sql SqlAlteraInsumoPIsemPPB(const QString& idInsumo, const InsumoPIsemPPB& insumo)
{
    // The product key is not among the updated columns, so an altered insumo stays under its
    // product.
    return Sql(QStringLiteral("Update insumo_item_vut_men set cd_int_insumo = ?, nm_int_insumo = ?, cd_ncm_insumo = ?, "
                              "qt_insumo_por_prod = ?, nm_unid_med_insumo = ? Where id_insumo_item = ?"),
               {texto(insumo.codigo), texto(insumo.nome), texto(insumo.ncm),
                QuantidadeArmazenadaPIsemPPB(insumo.quantidade), texto(insumo.unidade), chave(idInsumo)});
}

Sql SqlJustificativaInsumoPIsemPPB(const QString& idInsumo)
{
    return Sql(QStringLiteral("SELECT * FROM JUST_DIF_ALIQ_INS_VUT_MEN WHERE ID_INSUMO_ITEM = ?"), {chave(idInsumo)});
}

Sql SqlInsereJustificativaInsumoPIsemPPB(const QString& idInsumo, const InsumoPIsemPPB& insumo)
{
    // Each rate goes through AliquotaArmazenadaPE: "7,5" is stored as "7,50" and a blank rate as
    // empty text. Each justification goes through CampoTextoLivre::Guardado.
    return Sql(QStringLiteral("Insert into just_dif_aliq_ins_vut_men ( id_insumo_item, aliq_ii_dif_tec, "
                              "just_ii_dif_tec, aliq_ipi_dif_tipi, just_ipi_dif_tipi) Values ( ?, ?, ?, ?, ? )"),
               {chave(idInsumo), AliquotaArmazenadaPE(insumo.aliquotaII),
                CampoTextoLivre::Guardado(insumo.justificativaII), AliquotaArmazenadaPE(insumo.aliquotaIPI),
                CampoTextoLivre::Guardado(insumo.justificativaIPI)});
}

Sql SqlAlteraJustificativaInsumoPIsemPPB(const QString& idInsumo, const InsumoPIsemPPB& insumo)
{
    // The update is keyed by the insumo, so it covers whatever justification row the insumo has;
    // with none, it changes nothing.
    return Sql(QStringLiteral("Update just_dif_aliq_ins_vut_men set aliq_ii_dif_tec = ?, just_ii_dif_tec = ?, "
                              "aliq_ipi_dif_tipi = ?, just_ipi_dif_tipi = ? Where id_insumo_item = ?"),
               {AliquotaArmazenadaPE(insumo.aliquotaII), CampoTextoLivre::Guardado(insumo.justificativaII),
                AliquotaArmazenadaPE(insumo.aliquotaIPI), CampoTextoLivre::Guardado(insumo.justificativaIPI),
                chave(idInsumo)});
}

Sql SqlExcluiJustificativaInsumoPIsemPPB(const QString& idInsumo)
{
    // Removes only the insumo's justification rows; the insumo row itself stays.
    return Sql(QStringLiteral("DELETE FROM JUST_DIF_ALIQ_INS_VUT_MEN WHERE ID_INSUMO_ITEM = ?"), {chave(idInsumo)});
}

} // namespace vut
