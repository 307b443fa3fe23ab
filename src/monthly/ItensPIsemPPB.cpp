/*
 * Builds the SQL for the PI sem PPB products of a monthly declaration, every statement that
 * filters or writes a modality using MODALIDADE_PI_SEM_PPB. Products are matched by code ignoring
 * letter case, NCMs by their trimmed text, and keys are bound as integers. Besides the item and
 * destination rows it keeps one NCM_VUT row per NCM: found by SqlNCMDaDeclaracaoPIsemPPB, written
 * with a total of '0', and removable once SqlItensDoNCMPIsemPPB shows that no item uses that NCM.
 * It also reads an item's insumos with their rate justifications, deletes one insumo, and gives
 * the grid's rows.
 */
#include "monthly/ItensPIsemPPB.h"

#include "core/Decimal.h"

namespace vut {

namespace {

// toLongLong yields 0 for text that is not a number.
qint64 chave(const QString& id) { return id.toLongLong(); }

// An empty field is stored as the empty text, never as NULL (which an empty QString binds as).
QString texto(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

// Bound as text, the form in which IND_MOD_INTERNACAO and IN_MOD_INTERNACAO are compared.
QString modalidade() { return QLatin1String(MODALIDADE_PI_SEM_PPB); }

} // namespace

// Blanks around the typed value are dropped before it is formatted with five decimals, so "7" is
// stored as "7,00000".
QString QuantidadeArmazenadaPIsemPPB(const QString& digitado)
{
    return FormataDec(digitado.trimmed(), 5);
}

// Ordered by key, so when more than one row matches, the first one stored comes first.
Sql SqlItemDoProdutoPIsemPPB(const QString& idMicro, const QString& codigo)
{
    // Letter case ignored, as the product lookup ignores it: "ab" passed the checks as
    // product AB, so it must find AB's item and not become a second item of it.
    return Sql(QStringLiteral("select * from item_vut_men where id_vut_micro = ? and cd_int_produto = ? COLLATE NOCASE "
                              "and ind_mod_internacao = ? order by id_item_vut"),
               {idMicro, codigo, modalidade()});
}

Sql SqlDestinosDoProdutoPIsemPPB(const QString& idMicro, const QString& codigo)
{
    // A plain join of item and destination, so select * returns both tables' columns; an item with
    // no destination gives no row. Rows come in destination key order.
    return Sql(QStringLiteral("select * from item_vut_men, destino_item_vut_men where item_vut_men.id_vut_micro = ? "
                              "and item_vut_men.cd_int_produto = ? COLLATE NOCASE "
                              "and item_vut_men.ind_mod_internacao = ? "
                              "and item_vut_men.id_item_vut = destino_item_vut_men.id_item_vut "
                              "order by destino_item_vut_men.id_dest_produto"),
               {idMicro, codigo, modalidade()});
}

Sql SqlInsereItemPIsemPPB(const QString& idMicro, const ItemPIsemPPB& item)
{
    // Code, name, NCM and unit go through texto, so each empty field is stored as empty text.
    return Sql(QStringLiteral("Insert into item_vut_men ( id_vut_micro, cd_int_produto, nm_int_produto, cd_ncm_produto, "
                              "nm_unid_med_prod, ind_mod_internacao) Values ( ?, ?, ?, ?, ?, ? )"),
               {idMicro, texto(item.codigo), texto(item.nome), texto(item.ncm), texto(item.unidade), modalidade()});
}

Sql SqlInsereDestinoPIsemPPB(const QString& idItem, const ItemPIsemPPB& item)
{
    // The quantity is stored in its five-decimal form.
    return Sql(QStringLiteral("Insert into destino_item_vut_men ( id_item_vut, cd_local_destino, qt_prod_loc_dest ) "
                              "Values ( ?, ?, ? )"),
               {chave(idItem), texto(item.destino), QuantidadeArmazenadaPIsemPPB(item.quantidade)});
}

Sql SqlAlteraItemPIsemPPB(const QString& idItem, const ItemPIsemPPB& item)
{
    // The name is not among the set columns, so it keeps the value written on include.
    return Sql(QStringLiteral("Update item_vut_men set cd_int_produto = ?, cd_ncm_produto = ?, nm_unid_med_prod = ? "
                              "where id_item_vut = ?"),
               {texto(item.codigo), texto(item.ncm), texto(item.unidade), chave(idItem)});
}

Sql SqlAlteraDestinoPIsemPPB(const QString& idDestino, const ItemPIsemPPB& item)
{
    return Sql(QStringLiteral("Update destino_item_vut_men set cd_local_destino = ?, qt_prod_loc_dest = ? "
                              "where id_dest_produto = ?"),
               {texto(item.destino), QuantidadeArmazenadaPIsemPPB(item.quantidade), chave(idDestino)});
}

// An NCM is one NCM whatever blanks an older database stored it with: found so, the declaration
// keeps one NCM_VUT row per NCM.
Sql SqlNCMDaDeclaracaoPIsemPPB(const QString& idMicro, const QString& ncm)
{
    // Trimming both sides makes a stored "12345678 " match "12345678", so the lookup does not miss
    // a row and a second one is not written.
    return Sql(QStringLiteral("select * from ncm_vut where id_vut_micro = ? and trim(cd_ncm_produto) = trim(?) "
                              "and in_mod_internacao = ?"),
               {idMicro, texto(ncm), modalidade()});
}

Sql SqlInsereNCMPIsemPPB(const QString& idMicro, const QString& ncm)
{
    // The NCM's total starts as the text '0'.
    return Sql(QStringLiteral("Insert into ncm_vut ( id_vut_micro, cd_ncm_produto, in_mod_internacao, qt_total_ncm ) "
                              "Values ( ?, ?, ?, '0')"),
               {idMicro, texto(ncm), modalidade()});
}

Sql SqlExcluiNCMPIsemPPB(const QString& idMicro, const QString& ncm)
{
    // The same trimmed match as the lookup, so it removes exactly the rows the lookup finds.
    return Sql(QStringLiteral("delete from ncm_vut where id_vut_micro = ? and trim(cd_ncm_produto) = trim(?) "
                              "and in_mod_internacao = ?"),
               {idMicro, texto(ncm), modalidade()});
}

Sql SqlItensDoNCMPIsemPPB(const QString& idMicro, const QString& ncm)
{
    // Also matches by trimmed NCM, so an item stored with blanks still counts as using that NCM.
    return Sql(QStringLiteral("Select * from item_vut_men where id_vut_micro = ? and trim(cd_ncm_produto) = trim(?) "
                              "and ind_mod_internacao = ?"),
               {idMicro, texto(ncm), modalidade()});
}

Sql SqlItemPIsemPPB(const QString& idItem)
{
    // By key alone: no declaration or modality filter.
    return Sql(QStringLiteral("Select * from item_vut_men where id_item_vut = ?"), {chave(idItem)});
}

Sql SqlInsumosDoItemPIsemPPB(const QString& idMicro, const QString& idItem)
{
    // The inner join keeps only insumos of this item in this declaration and modality; the left
    // join keeps an insumo with no justification row, its four rate columns then coming back NULL.
    // Rows follow the insumo key.
    return Sql(QStringLiteral(
                   "SELECT INSUMO_ITEM_VUT_MEN.ID_INSUMO_ITEM, INSUMO_ITEM_VUT_MEN.NR_ORDEM, "
                   "INSUMO_ITEM_VUT_MEN.CD_INT_INSUMO, INSUMO_ITEM_VUT_MEN.NM_INT_INSUMO, "
                   "INSUMO_ITEM_VUT_MEN.QT_INSUMO_POR_PROD, INSUMO_ITEM_VUT_MEN.CD_NCM_INSUMO, "
                   "INSUMO_ITEM_VUT_MEN.NM_UNID_MED_INSUMO, JUST_DIF_ALIQ_INS_VUT_MEN.ALIQ_II_DIF_TEC, "
                   "JUST_DIF_ALIQ_INS_VUT_MEN.JUST_II_DIF_TEC, JUST_DIF_ALIQ_INS_VUT_MEN.ALIQ_IPI_DIF_TIPI, "
                   "JUST_DIF_ALIQ_INS_VUT_MEN.JUST_IPI_DIF_TIPI "
                   "FROM ITEM_VUT_MEN INNER JOIN (INSUMO_ITEM_VUT_MEN LEFT JOIN JUST_DIF_ALIQ_INS_VUT_MEN "
                   "ON INSUMO_ITEM_VUT_MEN.ID_INSUMO_ITEM = JUST_DIF_ALIQ_INS_VUT_MEN.ID_INSUMO_ITEM) "
                   "ON ITEM_VUT_MEN.ID_ITEM_VUT = INSUMO_ITEM_VUT_MEN.ID_ITEM_VUT "
                   "WHERE ITEM_VUT_MEN.ID_VUT_MICRO = ? AND ITEM_VUT_MEN.IND_MOD_INTERNACAO = ? "
                   "AND INSUMO_ITEM_VUT_MEN.ID_ITEM_VUT = ? ORDER BY INSUMO_ITEM_VUT_MEN.ID_INSUMO_ITEM"),
               {idMicro, modalidade(), chave(idItem)});
}

Sql SqlExcluiInsumoPIsemPPB(const QString& idInsumo)
{
    // Deletes the one insumo row by its key.
    return Sql(QStringLiteral("delete from insumo_item_vut_men where id_insumo_item = ?"), {chave(idInsumo)});
}

Sql SqlGridPIsemPPB(const QString& idMicro)
{
    // The left join keeps an item whose NCM is missing from NCM_ITEM, its NM_UNID_MED_EST coming
    // back NULL; the inner join drops any destination whose code LOCAL_DESTINO does not hold. An
    // item with no destination yields no row.
    return Sql(QStringLiteral(
                   "SELECT ITEM_VUT_MEN.ID_ITEM_VUT, ITEM_VUT_MEN.CD_INT_PRODUTO, ITEM_VUT_MEN.NM_INT_PRODUTO, "
                   "LOCAL_DESTINO.NM_LOCAL_DESTINO, DESTINO_ITEM_VUT_MEN.QT_PROD_LOC_DEST, ITEM_VUT_MEN.CD_NCM_PRODUTO, "
                   "DESTINO_ITEM_VUT_MEN.ID_DEST_PRODUTO, DESTINO_ITEM_VUT_MEN.CD_LOCAL_DESTINO, "
                   "ITEM_VUT_MEN.NM_UNID_MED_PROD, ITEM_VUT_MEN.QT_PROD_UNID_PROD, NCM_ITEM.NM_UNID_MED_EST "
                   "FROM ITEM_VUT_MEN LEFT JOIN NCM_ITEM ON ITEM_VUT_MEN.CD_NCM_PRODUTO = NCM_ITEM.CD_NCM_PRODUTO "
                   "INNER JOIN (DESTINO_ITEM_VUT_MEN INNER JOIN LOCAL_DESTINO "
                   "ON DESTINO_ITEM_VUT_MEN.CD_LOCAL_DESTINO = LOCAL_DESTINO.CD_LOCAL_DESTINO) "
                   "ON ITEM_VUT_MEN.ID_ITEM_VUT = DESTINO_ITEM_VUT_MEN.ID_ITEM_VUT "
                   "WHERE ITEM_VUT_MEN.ID_VUT_MICRO = ? AND ITEM_VUT_MEN.IND_MOD_INTERNACAO = ? "
                   "ORDER BY ITEM_VUT_MEN.ID_ITEM_VUT, DESTINO_ITEM_VUT_MEN.ID_DEST_PRODUTO"),
               {idMicro, modalidade()});
}

} // namespace vut
