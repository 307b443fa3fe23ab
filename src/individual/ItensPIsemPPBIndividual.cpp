/*
 * Builds the SQL statements for the individual declaration's PI sem PPB items: a product lookup
 * across the whole declaration, inserts and updates of the ITEM_NFS row and its
 * ITEM_NFS_PI_SEM_PPB row, an insumo count, and the grid query with its row. Inserts run item
 * first, then values under the new key. Quantity and unit value are trimmed and stored through
 * FormataDec with 5 and 7 decimals; the other fields are bound as typed.
 */
#include "individual/ItensPIsemPPBIndividual.h"

#include "core/Decimal.h"
#include "database/Recordset.h"
#include "individual/EntradaItemNota.h"

namespace vut {

namespace {
// The same "3" is written by the insert and filtered on by the product lookup, so the lookup sees
// only items of this modality.
const QString MODALIDADE = QStringLiteral("3");
}

// The join to NOTA_FISCAL_SAIDA filters by ID_VUT_MICRO, so the lookup spans every invoice of the
// declaration, not just the current one. `exceto` is always bound, so even its default of 0 adds
// the ID_ITEM <> ? filter.
Sql SqlItensDoProdutoPIsemPPBIndividual(const QString& idMicro, const QString& codigo, qint64 exceto)
{
    return Sql(QStringLiteral("SELECT ITEM_NFS.CD_INT_PROD, ITEM_NFS.NM_UNID_MED_PROD, ITEM_NFS.CD_NCM_PROD, "
                              "ITEM_NFS.ID_ITEM, NOTA_FISCAL_SAIDA.ID_VUT_MICRO "
                              "FROM NOTA_FISCAL_SAIDA INNER JOIN ITEM_NFS ON NOTA_FISCAL_SAIDA.ID_NFS = ITEM_NFS.ID_NFS "
                              "WHERE ITEM_NFS.CD_INT_PROD = ? COLLATE NOCASE AND ITEM_NFS.IND_MOD_INTERNACAO = ? "
                              "AND NOTA_FISCAL_SAIDA.ID_VUT_MICRO = ? AND ITEM_NFS.ID_ITEM <> ? "
                              "ORDER BY ITEM_NFS.ID_ITEM"),
               {codigo.trimmed(), MODALIDADE, idMicro, exceto});
}

// Unlike the values, these fields are neither trimmed nor formatted.
Sql SqlInsereItemNotaPIsemPPB(qint64 idNfs, const ItemNotaPIsemPPB& item)
{
    return Sql(QStringLiteral("INSERT INTO ITEM_NFS (ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, NM_INT_PROD, "
                              "CD_NCM_PROD, IND_MOD_INTERNACAO, NM_UNID_MED_PROD) VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {idNfs, item.numero, item.codigo, item.nome, item.ncm, MODALIDADE, item.unidade});
}

Sql SqlInsereItemNotaPIsemPPBValores(qint64 idItem, const ItemNotaPIsemPPB& item)
{
    return Sql(QStringLiteral("INSERT INTO ITEM_NFS_PI_SEM_PPB (ID_ITEM, QT_INT_UNID_NFS, VL_INT_UNID_NFS) "
                              "VALUES (?, ?, ?)"),
               {idItem, FormataDec(item.quantidade.trimmed(), 5),
                FormataDec(item.valor.trimmed(), 7)});
}

Sql SqlAlteraItemNotaPIsemPPB(qint64 idItem, const ItemNotaPIsemPPB& item)
{
    return Sql(QStringLiteral("UPDATE ITEM_NFS SET NR_ITEM_NF_SAIDA = ?, CD_INT_PROD = ?, NM_INT_PROD = ?, "
                              "CD_NCM_PROD = ?, NM_UNID_MED_PROD = ? WHERE ID_ITEM = ?"),
               {item.numero, item.codigo, item.nome, item.ncm, item.unidade, idItem});
}

Sql SqlAlteraItemNotaPIsemPPBValores(qint64 idItem, const ItemNotaPIsemPPB& item)
{
    // The same formatting as the insert keeps stored forms identical for new and altered items.
    return Sql(QStringLiteral("UPDATE ITEM_NFS_PI_SEM_PPB SET QT_INT_UNID_NFS = ?, VL_INT_UNID_NFS = ? "
                              "WHERE ID_ITEM = ?"),
               {FormataDec(item.quantidade.trimmed(), 5),
                FormataDec(item.valor.trimmed(), 7), idItem});
}

Sql SqlContaInsumosItemNota(qint64 idItem)
{
    // Returns one row with a single count column.
    return Sql(QStringLiteral("SELECT COUNT(*) FROM INSUMO_ITEM_NFS WHERE ID_ITEM = ?"), {idItem});
}

// The 12 columns plus the selector cell make COLUNAS_PISI. For example, ID_ITEM is column 8, so it
// lands in cell 9 (COL_PISI_ID_ITEM), and NM_INT_PROD lands in cell 10. The invoice number and
// series fill the last two cells.
Sql SqlGridPIsemPPBIndividual(qint64 idNfs)
{
    return Sql(QStringLiteral(
                   "SELECT ITEM_NFS.NR_ITEM_NF_SAIDA, ITEM_NFS.CD_INT_PROD, ITEM_NFS_PI_SEM_PPB.QT_INT_UNID_NFS, "
                   "ITEM_NFS.CD_NCM_PROD, ITEM_NFS.NM_UNID_MED_PROD, ITEM_NFS_PI_SEM_PPB.VL_INT_UNID_NFS, "
                   "ITEM_NFS_PI_SEM_PPB.QT_INT_UNID_EST, ITEM_NFS_PI_SEM_PPB.VL_INT_UNID_EST, "
                   "ITEM_NFS_PI_SEM_PPB.ID_ITEM, ITEM_NFS.NM_INT_PROD, NOTA_FISCAL_SAIDA.NR_NF_SAIDA, "
                   "NOTA_FISCAL_SAIDA.NR_SERIE_NF_SAIDA FROM NOTA_FISCAL_SAIDA INNER JOIN "
                   "(ITEM_NFS INNER JOIN ITEM_NFS_PI_SEM_PPB ON ITEM_NFS.ID_ITEM = ITEM_NFS_PI_SEM_PPB.ID_ITEM) ON "
                   "NOTA_FISCAL_SAIDA.ID_NFS = ITEM_NFS.ID_NFS WHERE ITEM_NFS.ID_NFS = ? ORDER BY ITEM_NFS.ID_ITEM"),
               {idNfs});
}

QStringList LinhaGridPIsemPPBIndividual(const Recordset& rs)
{
    // COL_PISI_NCM tells the shared row builder which cell holds the NCM code.
    return LinhaItemNota(rs, COLUNAS_PISI, COL_PISI_NCM);
}

} // namespace vut
