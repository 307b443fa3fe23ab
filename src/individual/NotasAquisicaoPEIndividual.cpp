#include "individual/NotasAquisicaoPEIndividual.h"

#include "database/Recordset.h"
#include "declaration/FormasGuardadas.h"
#include "declaration/NotaAquisicao.h"
#include "individual/ItensPEIndividual.h"

#include <QStringList>

namespace vut {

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

QString LinhaGridPENFA(const Recordset& rs)
{
    QStringList celulas{QString()};
    for (int c = COL_PEI_NFA_ID_ITEM; c < COLUNAS_PEI_NFA; ++c)
        celulas << rs.texto(c - 1);
    return celulas.join(QLatin1Char('\t'));
}

namespace {

QVariant indicador(bool marcado) { return marcado ? QStringLiteral("S") : QStringLiteral("N"); }

// The columns the insert and the update write alike, in their order after the item.
QVariantList colunasNFA(const NotaAquisicaoPE& n)
{
    return {TextoGuardado(n.numero.trimmed()), TextoGuardado(n.serie),        TextoGuardado(n.item),
            TextoGuardado(n.data),             TextoGuardado(n.cfop),         TextoGuardado(n.cnpj),
            indicador(n.decretoLei),           indicador(n.obsolescencia),    DecimalGuardadoPEI(n.valorUnitario, 7),
            DecimalGuardadoPEI(n.quantidade, 5)};
}

} // namespace

Sql SqlNFARepetidaPE(qint64 idItem, const NotaAquisicaoPE& nota)
{
    return Sql(QStringLiteral("SELECT ID_ITEM_NFA, ID_ITEM, NR_NF_AQUIS, NR_SERIE_NF_AQUIS, NR_ITEM_NF_AQUIS, "
                              "NR_CNPJ_FORNECEDOR FROM ITEM_NFA_PE_IND WHERE ID_ITEM = ? AND ")
                   + NumeroNotaComparado(QStringLiteral("NR_NF_AQUIS"))
                   + QStringLiteral(" = ? AND NR_SERIE_NF_AQUIS = ? AND NR_ITEM_NF_AQUIS = ? "
                                    "AND NR_CNPJ_FORNECEDOR = ?"),
               {idItem, NumeroNotaGuardado(nota.numero), TextoGuardado(nota.serie), TextoGuardado(nota.item),
                TextoGuardado(nota.cnpj)});
}

Sql SqlInsereNFAPE(qint64 idItem, const NotaAquisicaoPE& nota)
{
    return Sql(QStringLiteral("INSERT INTO ITEM_NFA_PE_IND (ID_ITEM, NR_NF_AQUIS, NR_SERIE_NF_AQUIS, NR_ITEM_NF_AQUIS, "
                              "DT_EMISS_NF_AQUIS, CD_CFOP_NF_AQUIS, NR_CNPJ_FORNECEDOR, IND_DL_288_67, "
                              "IND_OBSOLE_RESIDUO, VL_INS_PROD_UNID_NFS, QT_PROD_UNID_NFS) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               QVariantList{idItem} + colunasNFA(nota));
}

Sql SqlAlteraNFAPE(qint64 idNFA, const NotaAquisicaoPE& nota)
{
    return Sql(QStringLiteral("UPDATE ITEM_NFA_PE_IND SET NR_NF_AQUIS = ?, NR_SERIE_NF_AQUIS = ?, NR_ITEM_NF_AQUIS = ?, "
                              "DT_EMISS_NF_AQUIS = ?, CD_CFOP_NF_AQUIS = ?, NR_CNPJ_FORNECEDOR = ?, IND_DL_288_67 = ?, "
                              "IND_OBSOLE_RESIDUO = ?, VL_INS_PROD_UNID_NFS = ?, QT_PROD_UNID_NFS = ? "
                              "WHERE ID_ITEM_NFA = ?"),
               colunasNFA(nota) << idNFA);
}

Sql SqlExcluiNFAPE(qint64 idNFA)
{
    return Sql(QStringLiteral("DELETE FROM ITEM_NFA_PE_IND WHERE ID_ITEM_NFA = ?"), {idNFA});
}

Sql SqlNFAPE(qint64 idNFA)
{
    return Sql(QStringLiteral("SELECT ID_ITEM_NFA, NR_NF_AQUIS, NR_SERIE_NF_AQUIS, NR_ITEM_NF_AQUIS, DT_EMISS_NF_AQUIS, "
                              "CD_CFOP_NF_AQUIS, NR_CNPJ_FORNECEDOR, IND_DL_288_67, IND_OBSOLE_RESIDUO, VL_TOT_PROD_INT, "
                              "VL_INS_PROD_UNID_EST, VL_INS_PROD_UNID_NFS, QT_PROD_UNID_NFS, QT_PROD_UNID_EST "
                              "FROM ITEM_NFA_PE_IND WHERE ID_ITEM_NFA = ?"),
               {idNFA});
}

} // namespace vut
