/*
 * Lists the DIs hanging on one insumo of one invoice item for that insumo's grid; the rows are
 * stored through DocumentosDIIndividual's statements, and this query only reads them.
 */
#include "individual/DocumentosDIInsumoIndividual.h"

namespace vut {

Sql SqlGradeDIInsumoIndividual(qint64 idItem, qint64 idInsumo)
{
    // The inner join leaves an insumo with no DI out entirely, so an empty result means no DI.
    // Filtering on both ID_ITEM and ID_INSUMO keeps it to one item's insumo, and the ID_ITEM_DI
    // order gives inclusion order.
    return Sql(QStringLiteral("SELECT INSUMO_ITEM_NFS.ID_INSUMO, INSUMO_ITEM_NFS.ID_ITEM, INSUMO_ITEM_NFS.CD_INT_INSUMO, "
                              "ITEM_DI_INS_IND.NR_DI, ITEM_DI_INS_IND.NR_DI_ANTIGA, ITEM_DI_INS_IND.NR_ADICAO_DI, "
                              "ITEM_DI_INS_IND.NR_ITEM_ADICAO, ITEM_DI_INS_IND.ID_ITEM_DI "
                              "FROM INSUMO_ITEM_NFS INNER JOIN ITEM_DI_INS_IND "
                              "ON INSUMO_ITEM_NFS.ID_INSUMO = ITEM_DI_INS_IND.ID_INSUMO "
                              "WHERE INSUMO_ITEM_NFS.ID_ITEM = ? AND INSUMO_ITEM_NFS.ID_INSUMO = ? "
                              "ORDER BY INSUMO_ITEM_NFS.CD_INT_INSUMO, ITEM_DI_INS_IND.ID_ITEM_DI"),
               {idItem, idInsumo});
}

} // namespace vut
