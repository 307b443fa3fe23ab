#include "individual/DocumentosDIInsumoIndividual.h"

#include "database/AcessoDados.h"
#include "declaration/FormasGuardadas.h"
#include "individual/ItensPEIndividual.h"

namespace vut {

namespace {

QVariant indicador(bool marcado) { return marcado ? QStringLiteral("S") : QStringLiteral("N"); }

// The columns the insert and the update write alike, in the update's order.
QVariantList colunasDI(const DocumentoDIInsumoIndividual& di)
{
    return {TextoGuardado(di.eletronica ? di.numero : QString()),
            TextoGuardado(di.eletronica ? QString() : di.antiga),
            TextoGuardado(di.adicao),
            TextoGuardado(di.itemAdicao),
            indicador(di.decretoLei),
            indicador(di.suspensao),
            DecimalGuardadoPEI(di.quantidade, 5)};
}

QVariantList colunasValores(const DocumentoDIInsumoIndividual& di)
{
    QVariantList v;
    for (size_t i = 0; i < 3; ++i)
        v << TextoGuardado(di.moedas[i]) << DecimalGuardadoPEI(di.valores[i], 7);
    return v;
}

} // namespace

AcaoValoresDI AcaoValoresAlteracaoDI(bool linhaExiste, bool temValores)
{
    if (linhaExiste)
        return temValores ? AcaoValoresDI::Altera : AcaoValoresDI::Exclui;
    return temValores ? AcaoValoresDI::Insere : AcaoValoresDI::Nenhuma;
}

Sql SqlGradeDIInsumoIndividual(qint64 idItem, qint64 idInsumo)
{
    return Sql(QStringLiteral("SELECT INSUMO_ITEM_NFS.ID_INSUMO, INSUMO_ITEM_NFS.ID_ITEM, INSUMO_ITEM_NFS.CD_INT_INSUMO, "
                              "ITEM_DI_INS_IND.NR_DI, ITEM_DI_INS_IND.NR_DI_ANTIGA, ITEM_DI_INS_IND.NR_ADICAO_DI, "
                              "ITEM_DI_INS_IND.NR_ITEM_ADICAO, ITEM_DI_INS_IND.ID_ITEM_DI "
                              "FROM INSUMO_ITEM_NFS INNER JOIN ITEM_DI_INS_IND "
                              "ON INSUMO_ITEM_NFS.ID_INSUMO = ITEM_DI_INS_IND.ID_INSUMO "
                              "WHERE INSUMO_ITEM_NFS.ID_ITEM = ? AND INSUMO_ITEM_NFS.ID_INSUMO = ? "
                              "ORDER BY INSUMO_ITEM_NFS.CD_INT_INSUMO, ITEM_DI_INS_IND.ID_ITEM_DI"),
               {idItem, idInsumo});
}

Sql SqlDIRepetidaInsumoIndividual(qint64 idInsumo, const DocumentoDIInsumoIndividual& di)
{
    return Sql(QStringLiteral("SELECT ID_ITEM_DI FROM ITEM_DI_INS_IND WHERE ID_INSUMO = ? AND ")
                   + (di.eletronica ? QStringLiteral("NR_DI = ?") : QStringLiteral("NR_DI_ANTIGA = ?"))
                   + QStringLiteral(" AND NR_ADICAO_DI = ? AND NR_ITEM_ADICAO = ?"),
               {idInsumo, TextoGuardado(di.eletronica ? di.numero : di.antiga), TextoGuardado(di.adicao),
                TextoGuardado(di.itemAdicao)});
}

Sql SqlInsereDIInsumoIndividual(qint64 idInsumo, const DocumentoDIInsumoIndividual& di)
{
    return Sql(QStringLiteral("INSERT INTO ITEM_DI_INS_IND (ID_INSUMO, NR_DI, NR_DI_ANTIGA, NR_ADICAO_DI, "
                              "NR_ITEM_ADICAO, IND_DL_288_67, IND_SUSP_PIS_COFINS, QT_INSUMO_UNID_NFS) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               QVariantList{idInsumo} + colunasDI(di));
}

Sql SqlAlteraDIInsumoIndividual(qint64 idDI, const DocumentoDIInsumoIndividual& di)
{
    return Sql(QStringLiteral("UPDATE ITEM_DI_INS_IND SET NR_DI = ?, NR_DI_ANTIGA = ?, NR_ADICAO_DI = ?, "
                              "NR_ITEM_ADICAO = ?, IND_DL_288_67 = ?, IND_SUSP_PIS_COFINS = ?, "
                              "QT_INSUMO_UNID_NFS = ? WHERE ID_ITEM_DI = ?"),
               colunasDI(di) << idDI);
}

Sql SqlExcluiDIInsumoIndividual(qint64 idDI)
{
    return Sql(QStringLiteral("DELETE FROM ITEM_DI_INS_IND WHERE ID_ITEM_DI = ?"), {idDI});
}

Sql SqlDIInsumoIndividual(qint64 idDI)
{
    return Sql(QStringLiteral("SELECT ID_ITEM_DI, ID_INSUMO, NR_DI, NR_DI_ANTIGA, NR_ADICAO_DI, NR_ITEM_ADICAO, "
                              "IND_DL_288_67, IND_SUSP_PIS_COFINS, QT_INSUMO_UNID_NFS "
                              "FROM ITEM_DI_INS_IND WHERE ID_ITEM_DI = ?"),
               {idDI});
}

Sql SqlValoresDIInsumoIndividual(qint64 idDI)
{
    return Sql(QStringLiteral("SELECT ID_ITEM_IMP_288, ID_ITEM_DI, CD_MOEDA_NEG, VL_INS_PROD_UNID_NFS, "
                              "CD_MOEDA_FRETE, VL_FRETE_UNID_NFS, CD_MOEDA_SEGURO, VL_SEGURO_UNID_NFS "
                              "FROM ITEM_IMPORT_288_INS WHERE ID_ITEM_DI = ?"),
               {idDI});
}

Sql SqlInsereValoresDIInsumoIndividual(qint64 idDI, const DocumentoDIInsumoIndividual& di)
{
    return Sql(QStringLiteral("INSERT INTO ITEM_IMPORT_288_INS (ID_ITEM_DI, CD_MOEDA_NEG, VL_INS_PROD_UNID_NFS, "
                              "CD_MOEDA_FRETE, VL_FRETE_UNID_NFS, CD_MOEDA_SEGURO, VL_SEGURO_UNID_NFS) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?)"),
               QVariantList{idDI} + colunasValores(di));
}

Sql SqlAlteraValoresDIInsumoIndividual(qint64 idDI, const DocumentoDIInsumoIndividual& di)
{
    return Sql(QStringLiteral("UPDATE ITEM_IMPORT_288_INS SET CD_MOEDA_NEG = ?, VL_INS_PROD_UNID_NFS = ?, "
                              "CD_MOEDA_FRETE = ?, VL_FRETE_UNID_NFS = ?, CD_MOEDA_SEGURO = ?, "
                              "VL_SEGURO_UNID_NFS = ? WHERE ID_ITEM_DI = ?"),
               colunasValores(di) << idDI);
}

Sql SqlExcluiValoresDIInsumoIndividual(qint64 idDI)
{
    return Sql(QStringLiteral("DELETE FROM ITEM_IMPORT_288_INS WHERE ID_ITEM_DI = ?"), {idDI});
}

qint64 GravaDIInsumoIndividual(ConexaoRef& cn, qint64 idInsumo, const DocumentoDIInsumoIndividual& di)
{
    ExecutaSQL(cn, SqlInsereDIInsumoIndividual(idInsumo, di));
    const qint64 id = cn ? cn->ultimoIdInserido() : 0;
    if (id != 0 && di.temValores())
        ExecutaSQL(cn, SqlInsereValoresDIInsumoIndividual(id, di));
    return id;
}

void AlteraDIInsumoIndividual(ConexaoRef& cn, qint64 idDI, const DocumentoDIInsumoIndividual& di)
{
    ExecutaSQL(cn, SqlAlteraDIInsumoIndividual(idDI, di));
    Recordset rs;
    const bool existe = AbreRecordset(cn, SqlValoresDIInsumoIndividual(idDI), rs) && !rs.eof();
    rs.fecha();
    switch (AcaoValoresAlteracaoDI(existe, di.temValores())) {
    case AcaoValoresDI::Altera:
        ExecutaSQL(cn, SqlAlteraValoresDIInsumoIndividual(idDI, di));
        break;
    case AcaoValoresDI::Exclui:
        ExecutaSQL(cn, SqlExcluiValoresDIInsumoIndividual(idDI));
        break;
    case AcaoValoresDI::Insere:
        ExecutaSQL(cn, SqlInsereValoresDIInsumoIndividual(idDI, di));
        break;
    case AcaoValoresDI::Nenhuma:
        break;
    }
}

bool DIInsumoIndividualRepetida(ConexaoRef& cn, qint64 idInsumo, const DocumentoDIInsumoIndividual& di)
{
    Recordset rs;
    const bool repetida = AbreRecordset(cn, SqlDIRepetidaInsumoIndividual(idInsumo, di), rs) && !rs.eof();
    rs.fecha();
    return repetida;
}

} // namespace vut
