#include "individual/DocumentosDSIPEIndividual.h"

#include "declaration/FormasGuardadas.h"
#include "individual/ItensPEIndividual.h"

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

namespace {

// The columns the insert and the update write alike, in the update's order.
QVariantList colunasDSI(const DocumentoDSIPE& dsi)
{
    QVariantList v{TextoGuardado(dsi.numero), TextoGuardado(dsi.bem), TextoGuardado(dsi.antiga),
                   DecimalGuardadoPEI(dsi.quantidade, 5),
                   dsi.suspensao ? QStringLiteral("S") : QStringLiteral("N")};
    for (size_t i = 0; i < 3; ++i)
        v << TextoGuardado(dsi.moedas[i]) << DecimalGuardadoPEI(dsi.valores[i], 7);
    return v;
}

} // namespace

Sql SqlDSIRepetidaPE(qint64 idItem, const DocumentoDSIPE& dsi)
{
    return Sql(dsi.eletronica
                   ? QStringLiteral("SELECT ID_ITEM_DSI, ID_ITEM, NR_DSI, NR_BEM FROM ITEM_DSI_PE_IND "
                                    "WHERE ID_ITEM = ? AND NR_DSI = ? AND NR_BEM = ?")
                   : QStringLiteral("SELECT ID_ITEM_DSI, ID_ITEM, NR_DSI_ANTIGA, NR_BEM FROM ITEM_DSI_PE_IND "
                                    "WHERE ID_ITEM = ? AND NR_DSI_ANTIGA = ? AND NR_BEM = ?"),
               {idItem, TextoGuardado(dsi.eletronica ? dsi.numero : dsi.antiga), TextoGuardado(dsi.bem)});
}

Sql SqlInsereDSIPE(qint64 idItem, const DocumentoDSIPE& dsi)
{
    return Sql(QStringLiteral("INSERT INTO ITEM_DSI_PE_IND (ID_ITEM, NR_DSI, NR_BEM, NR_DSI_ANTIGA, QT_PROD_UNID_NFS, "
                              "IND_SUSP_PIS_COFINS, CD_MOEDA_NEG, VL_PROD_UNID_PROD, CD_MOEDA_FRETE, VL_FRETE_UNID_INT, "
                              "CD_MOEDA_SEGURO, VL_SEGURO_UNID_INT) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               QVariantList{idItem} + colunasDSI(dsi));
}

Sql SqlAlteraDSIPE(qint64 idDSI, const DocumentoDSIPE& dsi)
{
    return Sql(QStringLiteral("UPDATE ITEM_DSI_PE_IND SET NR_DSI = ?, NR_BEM = ?, NR_DSI_ANTIGA = ?, "
                              "QT_PROD_UNID_NFS = ?, IND_SUSP_PIS_COFINS = ?, CD_MOEDA_NEG = ?, VL_PROD_UNID_PROD = ?, "
                              "CD_MOEDA_FRETE = ?, VL_FRETE_UNID_INT = ?, CD_MOEDA_SEGURO = ?, VL_SEGURO_UNID_INT = ? "
                              "WHERE ID_ITEM_DSI = ?"),
               colunasDSI(dsi) << idDSI);
}

Sql SqlExcluiDSIPE(qint64 idDSI)
{
    return Sql(QStringLiteral("DELETE FROM ITEM_DSI_PE_IND WHERE ID_ITEM_DSI = ?"), {idDSI});
}

Sql SqlDSIPE(qint64 idDSI)
{
    return Sql(QStringLiteral("SELECT ID_ITEM_DSI, NR_DSI, NR_DSI_ANTIGA, NR_BEM, QT_PROD_UNID_NFS, QT_PROD_UNID_EST, "
                              "IND_SUSP_PIS_COFINS, CD_MOEDA_NEG, VL_PROD_UNID_PROD, CD_MOEDA_FRETE, VL_FRETE_UNID_INT, "
                              "CD_MOEDA_SEGURO, VL_SEGURO_UNID_INT FROM ITEM_DSI_PE_IND WHERE ID_ITEM_DSI = ?"),
               {idDSI});
}

} // namespace vut
