#pragma once
// The acquisition invoices of the individual declaration's foreign-product (PE) items, apart
// from any window: the statement that lists one item's invoices, the grid row it gives and the
// PE entry's own messages. Their rows and commands are the shared NF entry's
// (EntradaNFAIndividual.h).
#include "database/Conexao.h"
#include "individual/EntradaNFAIndividual.h"

#include <QString>
#include <QStringList>

namespace vut {

class Recordset;

namespace msg {
inline const QString DATA_NFA_VAZIA_PEI = QStringLiteral("O campo data deve ser preenchido.");
inline const QString QUANTIDADE_NFA_VAZIA_PEI = QStringLiteral("O campo quantidade comercial deve ser preenchido.");
inline const QString VALOR_NFA_VAZIO_PEI =
    QStringLiteral("O campo valor unit. na unid. de medida comercial deve ser preenchido.");
} // namespace msg

// The invoice grid's two owner columns; the other columns are ColunaNFAIndividual's.
enum ColunaPENFA {
    COL_PEI_NFA_ID_ITEM = 1,
    COL_PEI_NFA_ITEM_NFS = 2,
};

// The acquisition invoices of the invoice's item numbered `numeroItem` (as the list shows it),
// in key order: ID_ITEM, NR_ITEM_NF_SAIDA, CD_INT_PROD, NR_NF_AQUIS, NR_SERIE_NF_AQUIS,
// NR_ITEM_NF_AQUIS, ID_ITEM_NFA, NR_CNPJ_FORNECEDOR.
Sql SqlGridPENFA(qint64 idNfs, const QString& numeroItem);
// The current row of that query as the grid's nine cells: an empty selector
// cell, then the values exactly as stored.
QStringList LinhaGridPENFA(const Recordset& rs);

} // namespace vut
