#pragma once
// The acquisition invoices of the individual declaration's foreign-product (PE) items, apart
// from any window: the statement that lists one item's invoices and the grid row it gives.
#include "database/Conexao.h"

#include <QString>

namespace vut {

class Recordset;

// The invoice grid's columns; the alter compares NUMERO, SERIE, ITEM and CNPJ with the fields,
// the row load reads the two keys.
enum ColunaPENFA {
    COL_PEI_NFA_ID_ITEM = 1,
    COL_PEI_NFA_ITEM_NFS = 2,
    COL_PEI_NFA_CODIGO = 3,
    COL_PEI_NFA_NUMERO = 4,
    COL_PEI_NFA_SERIE = 5,
    COL_PEI_NFA_ITEM = 6,
    COL_PEI_NFA_ID_NFA = 7,
    COL_PEI_NFA_CNPJ = 8,
    COLUNAS_PEI_NFA = 9,
};

// The acquisition invoices of the invoice's item numbered `numeroItem` (as the list shows it),
// in key order: ID_ITEM, NR_ITEM_NF_SAIDA, CD_INT_PROD, NR_NF_AQUIS, NR_SERIE_NF_AQUIS,
// NR_ITEM_NF_AQUIS, ID_ITEM_NFA, NR_CNPJ_FORNECEDOR.
Sql SqlGridPENFA(qint64 idNfs, const QString& numeroItem);
// The current row of that query as the grid's nine tab-separated cells: an empty selector
// cell, then the values exactly as stored.
QString LinhaGridPENFA(const Recordset& rs);

} // namespace vut
