/*
 * Lists the acquisition invoices recorded for one PE item of an individual declaration's outgoing
 * invoice. The query selects them by invoice key and item number, and the shared tabulated row
 * builder turns each row into grid cells.
 */
#include "individual/NotasAquisicaoPEIndividual.h"

#include "database/Recordset.h"
#include "declaration/GradeColunas.h"

namespace vut {

// Filters by the item number's text, not by the item key, so the number must match the stored
// NR_ITEM_NF_SAIDA exactly.
Sql SqlGridPENFA(qint64 idNfs, const QString& numeroItem)
{
    // The grid shows rows in the database's order otherwise, which may change between two loads.
    return Sql(QStringLiteral("SELECT ITEM_NFS.ID_ITEM, ITEM_NFS.NR_ITEM_NF_SAIDA, ITEM_NFS.CD_INT_PROD, "
                              "ITEM_NFA_PE_IND.NR_NF_AQUIS, ITEM_NFA_PE_IND.NR_SERIE_NF_AQUIS, "
                              "ITEM_NFA_PE_IND.NR_ITEM_NF_AQUIS, ITEM_NFA_PE_IND.ID_ITEM_NFA, "
                              "ITEM_NFA_PE_IND.NR_CNPJ_FORNECEDOR "
                              "FROM (ITEM_NFS INNER JOIN ITEM_NFS_PE ON ITEM_NFS.ID_ITEM = ITEM_NFS_PE.ID_ITEM) "
                              "INNER JOIN ITEM_NFA_PE_IND ON ITEM_NFS_PE.ID_ITEM = ITEM_NFA_PE_IND.ID_ITEM "
                              "WHERE ITEM_NFS.ID_NFS = ? AND ITEM_NFS.NR_ITEM_NF_SAIDA = ? "
                              "ORDER BY ITEM_NFA_PE_IND.ID_ITEM_NFA"),
               {idNfs, numeroItem});
}

QStringList LinhaGridPENFA(const Recordset& rs)
{
    // The row builder copies columns by position, so the grid's column 1 must hold ID_ITEM, the
    // query's first column; the build fails if the enum moves it.
    static_assert(COL_PEI_NFA_ID_ITEM == 1);
    return LinhaGradeTabulada(rs, COLUNAS_NFA_IND);
}

} // namespace vut
