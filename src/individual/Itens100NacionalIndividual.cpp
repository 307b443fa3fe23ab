/*
 * Builds the statements that store and list a declaration's 100% nacional items, and the stored
 * forms of their numbers. An entry goes in as two rows: SqlInsereItemNota100 first, then
 * SqlInsereItemNota100Valores under the ITEM_NFS key that insert yields. An edit updates both rows
 * by that key. The grid query reads the pair back through inner joins, and
 * LinhaGrid100NacionalIndividual turns each result row into the grid's cells.
 */
#include "individual/Itens100NacionalIndividual.h"

#include "core/Decimal.h"
#include "database/Recordset.h"
#include "individual/EntradaItemNota.h"

namespace vut {

namespace {
// Only the insert writes this; the update leaves IND_MOD_INTERNACAO alone, so an item keeps its
// modality across edits.
const QString MODALIDADE = QStringLiteral("4");
}

QString QuantidadeArmazenada100Individual(const QString& digitado)
{
    // Trimmed first, so spaces around the field never reach the stored number; both quantities
    // share this 5-decimal form, and only the unit value gets 7.
    return FormataDec(digitado.trimmed(), 5);
}

QString ValorArmazenado100Individual(const QString& digitado)
{
    return FormataDec(digitado.trimmed(), 7);
}

Sql SqlInsereItemNota100(qint64 idNfs, const ItemNota100Nacional& item)
{
    return Sql(QStringLiteral("INSERT INTO ITEM_NFS (ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, NM_INT_PROD, "
                              "CD_NCM_PROD, IND_MOD_INTERNACAO, NM_UNID_MED_PROD) VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {idNfs, item.numero, item.codigo, item.descricao, item.ncm, MODALIDADE, item.unidade});
}

Sql SqlInsereItemNota100Valores(qint64 idItem, const ItemNota100Nacional& item)
{
    return Sql(QStringLiteral("INSERT INTO ITEM_NFS_100 (ID_ITEM, QT_INT_UNID_NFS, QT_INT_UNID_EST, "
                              "VL_INT_UNID_NFS) VALUES (?, ?, ?, ?)"),
               {idItem, QuantidadeArmazenada100Individual(item.qtComercial),
                QuantidadeArmazenada100Individual(item.qtEstatistica), ValorArmazenado100Individual(item.valor)});
}

Sql SqlAlteraItemNota100(qint64 idItem, const ItemNota100Nacional& item)
{
    return Sql(QStringLiteral("UPDATE ITEM_NFS SET NR_ITEM_NF_SAIDA = ?, CD_INT_PROD = ?, NM_INT_PROD = ?, "
                              "CD_NCM_PROD = ?, NM_UNID_MED_PROD = ? WHERE ID_ITEM = ?"),
               {item.numero, item.codigo, item.descricao, item.ncm, item.unidade, idItem});
}

Sql SqlAlteraItemNota100Valores(qint64 idItem, const ItemNota100Nacional& item)
{
    return Sql(QStringLiteral("UPDATE ITEM_NFS_100 SET QT_INT_UNID_NFS = ?, QT_INT_UNID_EST = ?, "
                              "VL_INT_UNID_NFS = ? WHERE ID_ITEM = ?"),
               {QuantidadeArmazenada100Individual(item.qtComercial),
                QuantidadeArmazenada100Individual(item.qtEstatistica), ValorArmazenado100Individual(item.valor),
                idItem});
}

// Inner joins: an ITEM_NFS row without its ITEM_NFS_100 row, or without its invoice, is not
// listed, whatever its modality.
Sql SqlGrid100NacionalIndividual(qint64 idNfs)
{
    return Sql(QStringLiteral(
                   "SELECT ITEM_NFS.NR_ITEM_NF_SAIDA, ITEM_NFS.CD_INT_PROD, ITEM_NFS_100.QT_INT_UNID_NFS, "
                   "ITEM_NFS.CD_NCM_PROD, ITEM_NFS.NM_UNID_MED_PROD, ITEM_NFS_100.VL_INT_UNID_NFS, "
                   "ITEM_NFS_100.QT_INT_UNID_EST, ITEM_NFS_100.VL_INT_UNID_EST, ITEM_NFS_100.ID_ITEM, "
                   "ITEM_NFS.NM_INT_PROD, NOTA_FISCAL_SAIDA.NR_NF_SAIDA, NOTA_FISCAL_SAIDA.NR_SERIE_NF_SAIDA, "
                   "ITEM_NFS.ID_NFS FROM NOTA_FISCAL_SAIDA INNER JOIN "
                   "(ITEM_NFS INNER JOIN ITEM_NFS_100 ON ITEM_NFS.ID_ITEM = ITEM_NFS_100.ID_ITEM) ON "
                   "NOTA_FISCAL_SAIDA.ID_NFS = ITEM_NFS.ID_NFS WHERE ITEM_NFS.ID_NFS = ? ORDER BY ITEM_NFS.ID_ITEM"),
               {idNfs});
}

QStringList LinhaGrid100NacionalIndividual(const Recordset& rs)
{
    // 14 cells: a selector cell plus the query's thirteen columns; 4 is where CD_NCM_PROD lands,
    // the fourth column after the selector.
    return LinhaItemNota(rs, 14, 4);
}

} // namespace vut
