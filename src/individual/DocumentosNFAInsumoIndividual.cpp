/*
 * Supplies the grid for one insumo's acquisition invoices: the query that lists them and the
 * column layout that shows the result in the same order after an empty selector column.
 */
#include "individual/DocumentosNFAInsumoIndividual.h"

#include "declaration/FormasGuardadas.h"
#include "declaration/GradeColunas.h"

namespace vut {

Sql SqlGridNFAInsumoIndividual(qint64 idItem, qint64 idInsumo)
{
    // The inner join means an insumo with no invoice gives no rows. Rows are ordered by insumo
    // code, then by ID_ITEM_NFA, which is inclusion order.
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
    // Entries follow the SELECT's column order after the width-300 selector. The zero-width
    // entries are the hidden keys, so a column added to the query needs its entry at the same
    // place.
    static constexpr ColunaGrade colunas[COLUNAS_NFA_IND] = {
        {300, nullptr, 0, nullptr},
        {0, nullptr, 0, "ID_INSUMO"},
        {0, nullptr, 0, "ID_ITEM"},
        {2300, "Código do Insumo", 0, "CD_INT_INSUMO", plat::TipoColuna::Codigo},
        {1900, "NF", 0, "NR_NF_AQUIS", plat::TipoColuna::Numero},
        {1800, "Série", 0, "NR_SERIE_NF_AQUIS", plat::TipoColuna::Codigo},
        {1035, "Item", 0, "NR_ITEM_NF_AQUIS", plat::TipoColuna::Numero},
        {0, nullptr, 0, "ID_ITEM_NFA"},
        {2250, "CNPJ", 0, "NR_CNPJ_FORNECEDOR", plat::TipoColuna::Numero, amostra::CNPJ},
    };
    // The span views a static array, so it stays valid after the call returns.
    return colunas;
}

} // namespace vut
