#include "individual/DocumentosDSIPEIndividual.h"

namespace vut {

Sql SqlGridPEDSI(qint64 idNfs, const QString& numeroItem)
{
    // By key: the order in which the DSIs were stored, whatever order the database keeps.
    return Sql(QStringLiteral("SELECT ITEM_NFS.ID_ITEM, ITEM_NFS.NR_ITEM_NF_SAIDA, ITEM_NFS.CD_INT_PROD, "
                              "ITEM_DSI_PE_IND.NR_DSI, ITEM_DSI_PE_IND.NR_DSI_ANTIGA, ITEM_DSI_PE_IND.NR_BEM, "
                              "ITEM_DSI_PE_IND.ID_ITEM_DSI, ITEM_NFS.ID_NFS "
                              "FROM (ITEM_NFS INNER JOIN ITEM_NFS_PE ON ITEM_NFS.ID_ITEM = ITEM_NFS_PE.ID_ITEM) "
                              "INNER JOIN ITEM_DSI_PE_IND ON ITEM_NFS_PE.ID_ITEM = ITEM_DSI_PE_IND.ID_ITEM "
                              "WHERE ITEM_NFS.ID_NFS = ? AND ITEM_NFS.NR_ITEM_NF_SAIDA = ? "
                              "ORDER BY ITEM_DSI_PE_IND.ID_ITEM_DSI"),
               {idNfs, numeroItem});
}

} // namespace vut
