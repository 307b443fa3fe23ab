#pragma once
// The DI, DSI and NF de aquisição documents of a monthly declaration's insumos, apart from any
// window: the columns of their three grids, the queries that fill them and the removal of the
// documents of a code that no product of the declaration uses any more. The documents belong
// to the declaration, the insumo code and the destination, not to one product's insumo row.
#include "database/Conexao.h"
#include "declaration/GradeColunas.h"

#include <QString>

#include <array>

namespace vut {

// Column n of each table is the column a row load reads as n; column 0 stays empty.
extern const std::array<ColunaGrade, 24> COLUNAS_DI_INSUMO_MENSAL;
extern const std::array<ColunaGrade, 17> COLUNAS_DSI_INSUMO_MENSAL;
extern const std::array<ColunaGrade, 16> COLUNAS_NFA_INSUMO_MENSAL;
// The DI grid's column that shows NR_DI in its separators.
inline constexpr int COL_NR_DI_INSUMO_MENSAL = 4;

// The documents of one insumo code at one destination (its code as text), in the order of
// their inclusion. A DI without its values row comes with those columns empty.
Sql SqlGradeDIInsumoMensal(const QString& idMicro, const QString& insumo, const QString& destino);
Sql SqlGradeDSIInsumoMensal(const QString& idMicro, const QString& insumo, const QString& destino);
Sql SqlGradeNFAInsumoMensal(const QString& idMicro, const QString& insumo, const QString& destino);

// Run right after an insumo row was deleted, inside the same transaction: when the consolidated
// totals list the code at no destination of the declaration any more, every DI (with its values
// row, through the cascade), DSI and NF de aquisição of that code in the declaration goes,
// whatever its destination. While the code is listed anywhere nothing changes.
void RemoveDocumentosInsumoSemUso(ConexaoRef& cn, const QString& idMicro, const QString& insumo);

} // namespace vut
