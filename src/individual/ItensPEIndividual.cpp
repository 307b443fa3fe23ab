#include "individual/ItensPEIndividual.h"

#include "database/Recordset.h"
#include "reference/SqlReferencia.h"

#include <QStringList>

namespace vut {

Sql SqlGridPENFS(qint64 idNfs)
{
    return Sql(QStringLiteral(
                   "SELECT ITEM_NFS.NR_ITEM_NF_SAIDA, ITEM_NFS.CD_INT_PROD, ITEM_NFS_PE.QT_INT_UNID_NFS, "
                   "ITEM_NFS.CD_NCM_PROD, ITEM_NFS.NM_UNID_MED_PROD, ITEM_NFS_PE.VL_INT_UNID_NFS, "
                   "ITEM_NFS_PE.QT_INT_UNID_EST, ITEM_NFS_PE.VL_INT_UNID_EST, ITEM_NFS_PE.ID_ITEM, "
                   "ITEM_NFS.NM_INT_PROD, NOTA_FISCAL_SAIDA.NR_NF_SAIDA, NOTA_FISCAL_SAIDA.NR_SERIE_NF_SAIDA, "
                   "JUST_DIF_ALIQ_PROD_VUT_IND.ALIQ_II_DIF_TEC, JUST_DIF_ALIQ_PROD_VUT_IND.ALIQ_IPI_DIF_TIPI, "
                   "JUST_DIF_ALIQ_PROD_VUT_IND.JUST_II_DIF_TEC, JUST_DIF_ALIQ_PROD_VUT_IND.JUST_IPI_DIF_TIPI, "
                   "ITEM_NFS_PE.VL_IPI_DESTACADO "
                   "FROM NOTA_FISCAL_SAIDA INNER JOIN "
                   "(ITEM_NFS INNER JOIN (ITEM_NFS_PE LEFT JOIN JUST_DIF_ALIQ_PROD_VUT_IND ON "
                   "ITEM_NFS_PE.ID_ITEM = JUST_DIF_ALIQ_PROD_VUT_IND.ID_ITEM) ON "
                   "ITEM_NFS.ID_ITEM = ITEM_NFS_PE.ID_ITEM) ON NOTA_FISCAL_SAIDA.ID_NFS = ITEM_NFS.ID_NFS "
                   "WHERE ITEM_NFS.ID_NFS = ? ORDER BY ITEM_NFS.ID_ITEM"),
               {idNfs});
}

QString LinhaGridPENFS(const Recordset& rs)
{
    QStringList celulas{QString()};
    for (int c = COL_PEI_ITEM; c < COLUNAS_PEI; ++c) {
        const QString valor = rs.texto(c - 1);
        celulas << (c == COL_PEI_NCM ? FormataNCM(valor) : valor);
    }
    return celulas.join(QLatin1Char('\t'));
}

} // namespace vut
