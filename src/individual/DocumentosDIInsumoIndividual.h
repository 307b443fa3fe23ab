#pragma once
// The DIs through which an insumo of the individual declaration entered, as their grid lists
// them. The rows themselves are stored as every DI of the window is (DocumentosDIIndividual):
// they hang on one insumo of one invoice item, so no declaration, insumo code or destination
// is stored with them.
#include "database/Conexao.h"

namespace vut {

// The DIs of one insumo of one invoice item, in the order they were included: the grid's
// columns ID_INSUMO, ID_ITEM, CD_INT_INSUMO, NR_DI, NR_DI_ANTIGA, NR_ADICAO_DI, NR_ITEM_ADICAO,
// ID_ITEM_DI.
Sql SqlGradeDIInsumoIndividual(qint64 idItem, qint64 idInsumo);

} // namespace vut
