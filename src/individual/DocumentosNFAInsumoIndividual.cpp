#include "individual/DocumentosNFAInsumoIndividual.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "database/Recordset.h"
#include "declaration/FormasGuardadas.h"
#include "declaration/GradeColunas.h"
#include "declaration/NotaAquisicao.h"
#include "individual/ItensPEIndividual.h"

namespace vut {

Sql SqlGridNFAInsumoIndividual(qint64 idItem, qint64 idInsumo)
{
    return Sql(QStringLiteral("SELECT INSUMO_ITEM_NFS.ID_INSUMO, INSUMO_ITEM_NFS.ID_ITEM, INSUMO_ITEM_NFS.CD_INT_INSUMO, "
                              "ITEM_NFA_INS_IND.NR_NF_AQUIS, ITEM_NFA_INS_IND.NR_SERIE_NF_AQUIS, "
                              "ITEM_NFA_INS_IND.NR_ITEM_NF_AQUIS, ITEM_NFA_INS_IND.ID_ITEM_NFA, "
                              "ITEM_NFA_INS_IND.NR_CNPJ_FORNECEDOR "
                              "FROM INSUMO_ITEM_NFS INNER JOIN ITEM_NFA_INS_IND "
                              "ON INSUMO_ITEM_NFS.ID_INSUMO = ITEM_NFA_INS_IND.ID_INSUMO "
                              "WHERE INSUMO_ITEM_NFS.ID_ITEM = ? AND INSUMO_ITEM_NFS.ID_INSUMO = ? "
                              "ORDER BY INSUMO_ITEM_NFS.CD_INT_INSUMO, ITEM_NFA_INS_IND.ID_ITEM_NFA"),
               {idItem, idInsumo});
}

std::span<const ColunaGrade> ColunasGradeNFAInsumoIndividual()
{
    static constexpr ColunaGrade colunas[COLUNAS_INSI_NFA] = {
        {300, nullptr, 0, nullptr},
        {0, nullptr, 0, "ID_INSUMO"},
        {0, nullptr, 0, "ID_ITEM"},
        {2300, "Código do Insumo", 0, "CD_INT_INSUMO"},
        {1900, "NF", 0, "NR_NF_AQUIS"},
        {1800, "Série", 0, "NR_SERIE_NF_AQUIS"},
        {1035, "Item", 0, "NR_ITEM_NF_AQUIS"},
        {0, nullptr, 0, "ID_ITEM_NFA"},
        {2250, "CNPJ", 0, "NR_CNPJ_FORNECEDOR", amostra::CNPJ},
    };
    return colunas;
}

namespace {

QVariant indicador(bool marcado) { return marcado ? QStringLiteral("S") : QStringLiteral("N"); }

// The columns the insert and the update write alike, in their order after the insumo.
QVariantList colunasNFA(const NotaAquisicaoInsumoIndividual& n)
{
    return {TextoGuardado(n.numero.trimmed()),
            TextoGuardado(n.serie),
            TextoGuardado(n.item),
            TextoGuardado(n.data),
            TextoGuardado(n.cfop),
            TextoGuardado(n.cnpj),
            indicador(n.decretoLei),
            DecimalGuardadoPEI(n.valorUnitario, 7),
            DecimalGuardadoPEI(n.quantidade, 5)};
}

} // namespace

Sql SqlNFARepetidaInsumoIndividual(qint64 idInsumo, const NotaAquisicaoInsumoIndividual& nota)
{
    return Sql(QStringLiteral("SELECT ID_ITEM_NFA, ID_INSUMO, NR_NF_AQUIS, NR_SERIE_NF_AQUIS, NR_ITEM_NF_AQUIS, "
                              "NR_CNPJ_FORNECEDOR FROM ITEM_NFA_INS_IND WHERE ID_INSUMO = ? AND ")
                   + NumeroNotaComparado(QStringLiteral("NR_NF_AQUIS"))
                   + QStringLiteral(" = ? AND NR_SERIE_NF_AQUIS = ? AND NR_ITEM_NF_AQUIS = ? "
                                    "AND NR_CNPJ_FORNECEDOR = ?"),
               {idInsumo, NumeroNotaGuardado(nota.numero), TextoGuardado(nota.serie), TextoGuardado(nota.item),
                TextoGuardado(nota.cnpj)});
}

Sql SqlInsereNFAInsumoIndividual(qint64 idInsumo, const NotaAquisicaoInsumoIndividual& nota)
{
    return Sql(QStringLiteral("INSERT INTO ITEM_NFA_INS_IND (ID_INSUMO, NR_NF_AQUIS, NR_SERIE_NF_AQUIS, "
                              "NR_ITEM_NF_AQUIS, DT_EMISS_NF_AQUIS, CD_CFOP_NF_AQUIS, NR_CNPJ_FORNECEDOR, "
                              "IND_DL_288_67, VL_INS_PROD_UNID_NFS, QT_INSUMO_UNID_NFS) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               QVariantList{idInsumo} + colunasNFA(nota));
}

Sql SqlAlteraNFAInsumoIndividual(qint64 idNFA, const NotaAquisicaoInsumoIndividual& nota)
{
    return Sql(QStringLiteral("UPDATE ITEM_NFA_INS_IND SET NR_NF_AQUIS = ?, NR_SERIE_NF_AQUIS = ?, "
                              "NR_ITEM_NF_AQUIS = ?, DT_EMISS_NF_AQUIS = ?, CD_CFOP_NF_AQUIS = ?, "
                              "NR_CNPJ_FORNECEDOR = ?, IND_DL_288_67 = ?, VL_INS_PROD_UNID_NFS = ?, "
                              "QT_INSUMO_UNID_NFS = ? WHERE ID_ITEM_NFA = ?"),
               colunasNFA(nota) << idNFA);
}

Sql SqlExcluiNFAInsumoIndividual(qint64 idNFA)
{
    return Sql(QStringLiteral("DELETE FROM ITEM_NFA_INS_IND WHERE ID_ITEM_NFA = ?"), {idNFA});
}

Sql SqlNFAInsumoIndividual(qint64 idNFA)
{
    return Sql(QStringLiteral("SELECT ID_ITEM_NFA, NR_NF_AQUIS, NR_SERIE_NF_AQUIS, NR_ITEM_NF_AQUIS, DT_EMISS_NF_AQUIS, "
                              "CD_CFOP_NF_AQUIS, NR_CNPJ_FORNECEDOR, IND_DL_288_67, IND_OBSOLE_RESIDUO, "
                              "VL_TOT_PROD_INT, VL_INS_PROD_UNID_EST, VL_INS_PROD_UNID_NFS, QT_INSUMO_UNID_NFS, "
                              "QT_INSUMO_UNID_EST FROM ITEM_NFA_INS_IND WHERE ID_ITEM_NFA = ?"),
               {idNFA});
}

std::optional<bool> NFAInsumoIndividualRepetida(ConexaoRef& cn, qint64 idInsumo,
                                                const NotaAquisicaoInsumoIndividual& nota)
{
    vSQL = SqlNFARepetidaInsumoIndividual(idInsumo, nota);
    Recordset recItemNFA;
    std::optional<bool> repetida;
    if (AbreRecordset(cn, vSQL, recItemNFA))
        repetida = !recItemNFA.eof();
    recItemNFA.fecha();
    return repetida;
}

} // namespace vut
