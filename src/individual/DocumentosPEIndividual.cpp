#include "individual/DocumentosPEIndividual.h"

#include "database/Recordset.h"
#include "declaration/EntradaDI.h"
#include "declaration/FormasGuardadas.h"
#include "individual/ItensPEIndividual.h"

#include <QStringList>

namespace vut {

Sql SqlItensDocumentoPE(qint64 idNfs)
{
    return Sql(QStringLiteral("SELECT ITEM_NFS.ID_ITEM, ITEM_NFS.IND_MOD_INTERNACAO, ITEM_NFS.NR_ITEM_NF_SAIDA "
                              "FROM ITEM_NFS WHERE ITEM_NFS.IND_MOD_INTERNACAO = '1' AND ITEM_NFS.ID_NFS = ? "
                              "ORDER BY ITEM_NFS.NR_ITEM_NF_SAIDA"),
               {idNfs});
}

Sql SqlGridPEDI(qint64 idNfs, const QString& numeroItem)
{
    return Sql(QStringLiteral("SELECT ITEM_NFS.ID_ITEM, ITEM_NFS.NR_ITEM_NF_SAIDA, ITEM_NFS.CD_INT_PROD, "
                              "ITEM_DI_PE_IND.NR_DI, ITEM_DI_PE_IND.NR_DI_ANTIGA, ITEM_DI_PE_IND.NR_ADICAO_DI, "
                              "ITEM_DI_PE_IND.NR_ITEM_ADICAO, ITEM_DI_PE_IND.ID_ITEM_DI "
                              "FROM (ITEM_NFS INNER JOIN ITEM_NFS_PE ON ITEM_NFS.ID_ITEM = ITEM_NFS_PE.ID_ITEM) "
                              "INNER JOIN ITEM_DI_PE_IND ON ITEM_NFS_PE.ID_ITEM = ITEM_DI_PE_IND.ID_ITEM "
                              "WHERE ITEM_NFS.ID_NFS = ? AND ITEM_NFS.NR_ITEM_NF_SAIDA = ? "
                              "ORDER BY ITEM_DI_PE_IND.ID_ITEM_DI"),
               {idNfs, numeroItem});
}

QString LinhaGridPEDI(const Recordset& rs)
{
    QStringList celulas{QString()};
    for (int c = COL_PEI_DI_ID_ITEM; c < COLUNAS_PEI_DI; ++c) {
        const QString valor = rs.texto(c - 1);
        celulas << (c == COL_PEI_DI_NUMERO ? FormataNumeroDI(valor) : valor);
    }
    return celulas.join(QLatin1Char('\t'));
}

Sql SqlItemDocumentoPE(qint64 idNfs, const QString& numeroItem)
{
    return Sql(QStringLiteral("SELECT ITEM_NFS.ID_ITEM, ITEM_NFS.NR_ITEM_NF_SAIDA, ITEM_NFS.CD_INT_PROD, "
                              "ITEM_NFS_PE.QT_INT_UNID_NFS, ITEM_NFS.NM_UNID_MED_PROD "
                              "FROM ITEM_NFS INNER JOIN ITEM_NFS_PE ON ITEM_NFS.ID_ITEM = ITEM_NFS_PE.ID_ITEM "
                              "WHERE ITEM_NFS.ID_NFS = ? AND ITEM_NFS.NR_ITEM_NF_SAIDA = ? "
                              "ORDER BY ITEM_NFS.NR_ITEM_NF_SAIDA"),
               {idNfs, TextoGuardado(numeroItem)});
}

bool DocumentoDIPE::temValores() const { return (decretoLei && !obsolescencia) || suspensao; }

namespace {

QVariant indicador(bool marcado) { return marcado ? QStringLiteral("S") : QStringLiteral("N"); }

// The columns the insert and the update write alike, in the update's order.
QVariantList colunasDI(const DocumentoDIPE& di)
{
    return {TextoGuardado(di.numero),       TextoGuardado(di.adicao),  TextoGuardado(di.itemAdicao),
            TextoGuardado(di.antiga),       indicador(di.decretoLei),  indicador(di.obsolescencia),
            indicador(di.suspensao),        DecimalGuardadoPEI(di.quantidade, 5)};
}

QVariantList colunasValores(const DocumentoDIPE& di)
{
    QVariantList v;
    for (size_t i = 0; i < 3; ++i)
        v << TextoGuardado(di.moedas[i]) << DecimalGuardadoPEI(di.valores[i], 7);
    return v;
}

} // namespace

Sql SqlDIRepetidaPE(qint64 idItem, const DocumentoDIPE& di)
{
    return Sql(QStringLiteral("SELECT ID_ITEM_DI, ID_ITEM, NR_DI, NR_ADICAO_DI, NR_ITEM_ADICAO FROM ITEM_DI_PE_IND "
                              "WHERE ID_ITEM = ? AND ")
                   + (di.eletronica ? QStringLiteral("NR_DI = ?") : QStringLiteral("NR_DI_ANTIGA = ?"))
                   + QStringLiteral(" AND NR_ADICAO_DI = ? AND NR_ITEM_ADICAO = ?"),
               {idItem, TextoGuardado(di.eletronica ? di.numero : di.antiga), TextoGuardado(di.adicao),
                TextoGuardado(di.itemAdicao)});
}

Sql SqlInsereDIPE(qint64 idItem, const DocumentoDIPE& di)
{
    return Sql(QStringLiteral("INSERT INTO ITEM_DI_PE_IND (ID_ITEM, NR_DI, NR_ADICAO_DI, NR_ITEM_ADICAO, NR_DI_ANTIGA, "
                              "IND_DL_288_67, IND_OBSOLE_RESIDUO, IND_SUSP_PIS_COFINS, QT_PROD_UNID_NFS) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               QVariantList{idItem} + colunasDI(di));
}

Sql SqlAlteraDIPE(qint64 idDI, const DocumentoDIPE& di)
{
    return Sql(QStringLiteral("UPDATE ITEM_DI_PE_IND SET NR_DI = ?, NR_ADICAO_DI = ?, NR_ITEM_ADICAO = ?, "
                              "NR_DI_ANTIGA = ?, IND_DL_288_67 = ?, IND_OBSOLE_RESIDUO = ?, IND_SUSP_PIS_COFINS = ?, "
                              "QT_PROD_UNID_NFS = ? WHERE ID_ITEM_DI = ?"),
               colunasDI(di) << idDI);
}

Sql SqlExcluiDIPE(qint64 idDI)
{
    return Sql(QStringLiteral("DELETE FROM ITEM_DI_PE_IND WHERE ID_ITEM_DI = ?"), {idDI});
}

Sql SqlDIPE(qint64 idDI)
{
    return Sql(QStringLiteral("SELECT ID_ITEM_DI, NR_DI, NR_DI_ANTIGA, NR_ADICAO_DI, NR_ITEM_ADICAO, IND_DL_288_67, "
                              "IND_OBSOLE_RESIDUO, IND_SUSP_PIS_COFINS, QT_PROD_UNID_NFS, QT_PROD_UNID_EST "
                              "FROM ITEM_DI_PE_IND WHERE ID_ITEM_DI = ?"),
               {idDI});
}

Sql SqlValoresDIPE(qint64 idDI)
{
    return Sql(QStringLiteral("SELECT ID_ITEM_IMP_288, ID_ITEM_DI, CD_MOEDA_NEG, VL_INS_PROD_UNID_NFS, "
                              "VL_INS_PROD_UNID_EST, CD_MOEDA_FRETE, VL_FRETE_UNID_NFS, VL_FRETE_UNID_EST, "
                              "CD_MOEDA_SEGURO, VL_SEGURO_UNID_NFS, VL_SEGURO_UNID_EST, VL_TOT_PROD_INT "
                              "FROM ITEM_IMPORT_288_PE WHERE ID_ITEM_DI = ?"),
               {idDI});
}

Sql SqlInsereValoresDIPE(qint64 idDI, const DocumentoDIPE& di)
{
    return Sql(QStringLiteral("INSERT INTO ITEM_IMPORT_288_PE (ID_ITEM_DI, CD_MOEDA_NEG, VL_INS_PROD_UNID_NFS, "
                              "CD_MOEDA_FRETE, VL_FRETE_UNID_NFS, CD_MOEDA_SEGURO, VL_SEGURO_UNID_NFS) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?)"),
               QVariantList{idDI} + colunasValores(di));
}

Sql SqlAlteraValoresDIPE(qint64 idDI, const DocumentoDIPE& di)
{
    return Sql(QStringLiteral("UPDATE ITEM_IMPORT_288_PE SET CD_MOEDA_NEG = ?, VL_INS_PROD_UNID_NFS = ?, "
                              "CD_MOEDA_FRETE = ?, VL_FRETE_UNID_NFS = ?, CD_MOEDA_SEGURO = ?, VL_SEGURO_UNID_NFS = ? "
                              "WHERE ID_ITEM_DI = ?"),
               colunasValores(di) << idDI);
}

Sql SqlExcluiValoresDIPE(qint64 idDI)
{
    return Sql(QStringLiteral("DELETE FROM ITEM_IMPORT_288_PE WHERE ID_ITEM_DI = ?"), {idDI});
}

} // namespace vut
