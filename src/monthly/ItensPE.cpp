/*
 * Builds the statements and grid rows for the PE items. Each item is an item_vut_men row of
 * modality MODALIDADE_PE with one or more DESTINO_ITEM_VUT_MEN rows and an optional
 * JUST_DIF_ALIQ_PROD_VUT_MEN row of differing rates. Keys typed as text bind as integers through
 * chave, text fields bind through texto, and amounts go in their stored decimal forms. The
 * destination and rate rows take the item's key, which SqlNovoIdItemPE reads as the table's
 * highest after SqlInsereItemPE. A new destination's key is read the same way through
 * SqlNovoIdDestinoPE. Product-code lookups ignore letter case.
 */
#include "monthly/ItensPE.h"

#include "core/Decimal.h"
#include "database/Recordset.h"
#include "fieldrules/CampoTextoLivre.h"
#include "reference/SqlReferencia.h"

#include <QStringList>

namespace vut {

namespace {

// An empty or non-numeric key converts to 0.
qint64 chave(const QString& id) { return id.toLongLong(); }

// An empty field is stored as the empty text, never as NULL (which an empty QString binds as).
QString texto(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

} // namespace

QString QuantidadeArmazenadaPE(const QString& digitado)
{
    // Surrounding blanks are dropped first, so " 3 " gives "3,00000".
    return FormataDec(digitado.trimmed(), 5);
}

QString AliquotaArmazenadaPE(const QString& digitado)
{
    // A rate that is blank after trimming, such as "  ", is stored as empty text and never reaches
    // FormataDec. "12" becomes "12,00".
    const QString t = digitado.trimmed();
    return t.isEmpty() ? QStringLiteral("") : FormataDec(t, 2);
}

// Rows come in key order, so the product's oldest item is the first one read.
Sql SqlItensDoProdutoPE(const QString& idMicro, const QString& codigo)
{
    // Letter case ignored, as the product lookup ignores it: "ab" passed the checks as
    // product AB, so it must find AB's item and not become a second item of it.
    return Sql(QStringLiteral("select * from item_vut_men where id_vut_micro = ? and cd_int_produto = ? COLLATE NOCASE "
                              "and ind_mod_internacao = ? order by id_item_vut"),
               {idMicro, codigo, QLatin1String(MODALIDADE_PE)});
}

Sql SqlDestinoDoItemPE(const QString& idItem, const QString& destino)
{
    // A found row means the item already goes to this destination code. The item key binds as an
    // integer and the code binds as given.
    return Sql(QStringLiteral("SELECT * FROM DESTINO_ITEM_VUT_MEN WHERE CD_LOCAL_DESTINO = ? and ID_ITEM_VUT = ?"),
               {destino, chave(idItem)});
}

Sql SqlDestinosDoItemPE(const QString& idItem)
{
    // Every destination row of one item, in destination-key order.
    return Sql(QStringLiteral("SELECT * FROM DESTINO_ITEM_VUT_MEN WHERE ID_ITEM_VUT = ? ORDER BY ID_DEST_PRODUTO"),
               {chave(idItem)});
}

Sql SqlAliquotasDoItemPE(const QString& idItem)
{
    // The item's rate justification rows; an empty result means no differing rates are stored for
    // it.
    return Sql(QStringLiteral("SELECT * from just_dif_aliq_prod_vut_men WHERE ID_ITEM_VUT = ?"), {chave(idItem)});
}

Sql SqlDestinosDoProdutoPE(const QString& idMicro, const QString& codigo)
{
    // An implicit join that yields one row per destination of every PE item with this code in the
    // declaration, with case ignored. An item without destinations contributes no row.
    return Sql(QStringLiteral("select * from item_vut_men, destino_item_vut_men where item_vut_men.id_vut_micro = ? "
                              "and item_vut_men.cd_int_produto = ? COLLATE NOCASE "
                              "and item_vut_men.ind_mod_internacao = ? "
                              "and item_vut_men.id_item_vut = destino_item_vut_men.id_item_vut "
                              "order by destino_item_vut_men.id_dest_produto"),
               {idMicro, codigo, QLatin1String(MODALIDADE_PE)});
}

Sql SqlInsereItemPE(const QString& idMicro, const ItemPE& item)
{
    // The name and the NCM are trimmed before binding. qt_prod_unid_prod is not among the columns
    // written here.
    return Sql(QStringLiteral("Insert into item_vut_men ( id_vut_micro, cd_int_produto, NM_INT_PRODUTO, cd_ncm_produto, "
                              "nm_unid_med_prod, ind_mod_internacao, qt_prod_unid_est ) Values ( ?, ?, ?, ?, ?, ?, ? )"),
               {idMicro, texto(item.codigo), texto(item.nome.trimmed()), texto(item.ncm.trimmed()), texto(item.unidade),
                QLatin1String(MODALIDADE_PE), QuantidadeArmazenadaPE(item.qtEstatistica)});
}

Sql SqlNovoIdItemPE()
{
    // Read right after SqlInsereItemPE, this highest key is taken as the new item's. It spans all
    // declarations.
    return Sql(QStringLiteral("select max(id_item_vut) as IdItemVut from item_vut_men"));
}

Sql SqlInsereAliquotasPE(const QString& idItem, const ItemPE& item)
{
    // The rates' row, keyed by the item. Blank rates are stored as empty text.
    return Sql(QStringLiteral("Insert into just_dif_aliq_prod_vut_men ( id_item_vut, aliq_ii_dif_tec, just_ii_dif_tec, "
                              "aliq_ipi_dif_tipi, just_ipi_dif_tipi) Values ( ?, ?, ?, ?, ? )"),
               {chave(idItem), AliquotaArmazenadaPE(item.aliquotaII), CampoTextoLivre::Guardado(item.justificativaII),
                AliquotaArmazenadaPE(item.aliquotaIPI), CampoTextoLivre::Guardado(item.justificativaIPI)});
}

Sql SqlInsereDestinoPE(const QString& idItem, const ItemPE& item)
{
    // The quantity at this destination goes in 5-decimal form, so "10" becomes "10,00000".
    return Sql(QStringLiteral("Insert into destino_item_vut_men ( id_item_vut, cd_local_destino, qt_prod_loc_dest ) "
                              "Values ( ?, ?, ? )"),
               {chave(idItem), texto(item.destino), QuantidadeArmazenadaPE(item.qtDestino)});
}

Sql SqlNovoIdDestinoPE()
{
    // The new destination's key, read as the table's highest in the same way as the item's.
    return Sql(QStringLiteral("select max(id_dest_produto) as IdItemDest from destino_item_vut_men"));
}

Sql SqlAlteraItemPE(const QString& idItem, const ItemPE& item)
{
    // The name is trimmed. The declaration and the modality are not among the updated columns.
    return Sql(QStringLiteral("Update item_vut_men set cd_int_produto = ?, NM_INT_PRODUTO = ?, cd_ncm_produto = ?, "
                              "nm_unid_med_prod = ?, qt_prod_unid_est = ? where id_item_vut = ?"),
               {texto(item.codigo), texto(item.nome.trimmed()), texto(item.ncm), texto(item.unidade),
                QuantidadeArmazenadaPE(item.qtEstatistica), chave(idItem)});
}

Sql SqlAlteraAliquotasPE(const QString& idItem, const ItemPE& item)
{
    // Keyed by the item, so it updates whatever justification row the item has; with none, it
    // changes nothing.
    return Sql(QStringLiteral("Update just_dif_aliq_prod_vut_men set aliq_ii_dif_tec = ?, just_ii_dif_tec = ?, "
                              "aliq_ipi_dif_tipi = ?, just_ipi_dif_tipi = ? Where id_item_vut = ?"),
               {AliquotaArmazenadaPE(item.aliquotaII), CampoTextoLivre::Guardado(item.justificativaII),
                AliquotaArmazenadaPE(item.aliquotaIPI),
                CampoTextoLivre::Guardado(item.justificativaIPI), chave(idItem)});
}

Sql SqlExcluiAliquotasPE(const QString& idItem)
{
    return Sql(QStringLiteral("DELETE FROM JUST_DIF_ALIQ_PROD_VUT_MEN WHERE ID_ITEM_VUT = ?"), {chave(idItem)});
}

Sql SqlAlteraDestinoPE(const QString& idDestino, const ItemPE& item)
{
    // Finds one destination row by its own key, not the item's, and rewrites its code and
    // quantity.
    return Sql(QStringLiteral("Update destino_item_vut_men set cd_local_destino = ?, qt_prod_loc_dest = ? "
                              "where id_dest_produto = ?"),
               {texto(item.destino), QuantidadeArmazenadaPE(item.qtDestino), chave(idDestino)});
}

Sql SqlExcluiDestinoPE(const QString& idDestino)
{
    // Removes one destination; the item and its other destinations stay.
    return Sql(QStringLiteral("delete from destino_item_vut_men where id_dest_produto = ?"), {chave(idDestino)});
}

Sql SqlExcluiItemPE(const QString& idItem)
{
    // Only the item row is deleted; its destination and rate rows need their own statements.
    return Sql(QStringLiteral("delete from item_vut_men where id_item_vut = ?"), {chave(idItem)});
}

Sql SqlGridPE(const QString& idMicro)
{
    // The INNER JOIN on destinations gives one grid row per destination, so an item with two
    // destinations shows twice and one with none does not show. The LEFT JOINs keep a row whose
    // place, NCM or rates are missing, leaving those fields empty. The NCM is field 5, counting
    // from 0.
    return Sql(QStringLiteral(
                   "SELECT ITEM_VUT_MEN.ID_ITEM_VUT, ITEM_VUT_MEN.CD_INT_PRODUTO, ITEM_VUT_MEN.NM_INT_PRODUTO, "
                   "LOCAL_DESTINO.NM_LOCAL_DESTINO, DESTINO_ITEM_VUT_MEN.QT_PROD_LOC_DEST, ITEM_VUT_MEN.CD_NCM_PRODUTO, "
                   "DESTINO_ITEM_VUT_MEN.ID_DEST_PRODUTO, DESTINO_ITEM_VUT_MEN.CD_LOCAL_DESTINO, "
                   "ITEM_VUT_MEN.NM_UNID_MED_PROD, ITEM_VUT_MEN.QT_PROD_UNID_PROD, ITEM_VUT_MEN.QT_PROD_UNID_EST, "
                   "JUST_DIF_ALIQ_PROD_VUT_MEN.ALIQ_II_DIF_TEC, JUST_DIF_ALIQ_PROD_VUT_MEN.JUST_II_DIF_TEC, "
                   "JUST_DIF_ALIQ_PROD_VUT_MEN.ALIQ_IPI_DIF_TIPI, JUST_DIF_ALIQ_PROD_VUT_MEN.JUST_IPI_DIF_TIPI, "
                   "NCM_ITEM.NM_UNID_MED_EST, NCM_ITEM.DESCR_NCM_PRODUTO "
                   "FROM ITEM_VUT_MEN "
                   "INNER JOIN DESTINO_ITEM_VUT_MEN ON ITEM_VUT_MEN.ID_ITEM_VUT = DESTINO_ITEM_VUT_MEN.ID_ITEM_VUT "
                   "LEFT JOIN LOCAL_DESTINO ON DESTINO_ITEM_VUT_MEN.CD_LOCAL_DESTINO = LOCAL_DESTINO.CD_LOCAL_DESTINO "
                   "LEFT JOIN NCM_ITEM ON ITEM_VUT_MEN.CD_NCM_PRODUTO = NCM_ITEM.CD_NCM_PRODUTO "
                   "LEFT JOIN JUST_DIF_ALIQ_PROD_VUT_MEN "
                   "ON ITEM_VUT_MEN.ID_ITEM_VUT = JUST_DIF_ALIQ_PROD_VUT_MEN.ID_ITEM_VUT "
                   "WHERE ITEM_VUT_MEN.ID_VUT_MICRO = ? AND ITEM_VUT_MEN.IND_MOD_INTERNACAO = ? "
                   "ORDER BY DESTINO_ITEM_VUT_MEN.ID_DEST_PRODUTO"),
               {idMicro, QLatin1String(MODALIDADE_PE)});
}

QString SqlGradeDocumentoPE(const char* colunas, const char* tabela, const char* alias, const char* chave)
{
    // Returns text with three markers for the caller to bind: the declaration, the place name and
    // the product code. With alias "D" and chave "ID_DOC", the join reads "... %2 D ON
    // T.ID_DEST_PRODUTO = D.ID_DEST_PRODUTO" and rows are ordered by D.ID_DOC. The alias must
    // differ from I, T and L, which the query already uses. The place is matched by its name
    // through LOCAL_DESTINO.
    return QStringLiteral("SELECT %1 FROM (ITEM_VUT_MEN I INNER JOIN (DESTINO_ITEM_VUT_MEN T INNER JOIN %2 %3 "
                          "ON T.ID_DEST_PRODUTO = %3.ID_DEST_PRODUTO) ON I.ID_ITEM_VUT = T.ID_ITEM_VUT) "
                          "INNER JOIN LOCAL_DESTINO L ON T.CD_LOCAL_DESTINO = L.CD_LOCAL_DESTINO "
                          "WHERE I.ID_VUT_MICRO = ? AND I.IND_MOD_INTERNACAO = '1' AND L.NM_LOCAL_DESTINO = ? "
                          "AND I.CD_INT_PRODUTO = ? ORDER BY %3.%4")
        .arg(QLatin1String(colunas), QLatin1String(tabela), QLatin1String(alias), QLatin1String(chave));
}

Sql SqlProdutosDocPE(const QString& idMicro)
{
    // The declaration's PE items, key and code only, sorted by code.
    return Sql(QStringLiteral("SELECT ITEM_VUT_MEN.ID_ITEM_VUT, ITEM_VUT_MEN.CD_INT_PRODUTO FROM ITEM_VUT_MEN "
                              "WHERE ITEM_VUT_MEN.ID_VUT_MICRO = ? AND ITEM_VUT_MEN.IND_MOD_INTERNACAO = ? "
                              "ORDER BY ITEM_VUT_MEN.CD_INT_PRODUTO"),
               {idMicro, QLatin1String(MODALIDADE_PE)});
}

Sql SqlDestinosDocPE(qint64 idItem)
{
    // One item's destinations with their place names, sorted by name. A destination whose code has
    // no LOCAL_DESTINO row is left out by the inner join.
    return Sql(QStringLiteral(
                   "SELECT LOCAL_DESTINO.NM_LOCAL_DESTINO, DESTINO_ITEM_VUT_MEN.ID_DEST_PRODUTO, "
                   "DESTINO_ITEM_VUT_MEN.CD_LOCAL_DESTINO, ITEM_VUT_MEN.QT_PROD_UNID_PROD,ITEM_VUT_MEN.NM_UNID_MED_PROD "
                   "FROM ITEM_VUT_MEN INNER JOIN (DESTINO_ITEM_VUT_MEN INNER JOIN LOCAL_DESTINO "
                   "ON DESTINO_ITEM_VUT_MEN.CD_LOCAL_DESTINO = LOCAL_DESTINO.CD_LOCAL_DESTINO) "
                   "ON ITEM_VUT_MEN.ID_ITEM_VUT = DESTINO_ITEM_VUT_MEN.ID_ITEM_VUT "
                   "WHERE DESTINO_ITEM_VUT_MEN.ID_ITEM_VUT = ? ORDER BY NM_LOCAL_DESTINO"),
               {idItem});
}

Sql SqlQuantidadeDestinoDocPE(const QString& idDestino)
{
    // The stored quantity of one destination, found by its key.
    return Sql(QStringLiteral("SELECT QT_PROD_LOC_DEST FROM DESTINO_ITEM_VUT_MEN  WHERE ID_DEST_PRODUTO = ?"),
               {chave(idDestino)});
}

QStringList LinhaGridPE(const Recordset& rs)
{
    // Cell 0 stays empty and field i goes to cell i + 1, so SqlGridPE's 17 fields give 18 cells.
    // Field 5, the NCM in that query, passes through FormataNCM.
    const int campos = rs.fieldCount();
    QStringList colunas;
    colunas.reserve(campos + 1);
    colunas << QString();
    for (int i = 0; i < campos; ++i)
        colunas << (i == 5 ? FormataNCM(rs.texto(i)) : rs.texto(i));
    return colunas;
}

} // namespace vut
