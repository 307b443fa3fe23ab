#pragma once
// The documents of the individual declaration's foreign-product (PE) items, apart from any
// window: the statements of the documents sub-page (the invoice's PE items to choose from, the
// chosen item, an item's DIs as their grid lists them) and the messages of the DI check and
// commands; the DIs themselves are stored as every DI of the window is (DocumentosDIIndividual).
// Every value reaches SQL as a bound parameter: item numbers are whatever the fields hold.
#include "database/Conexao.h"

#include <QString>
#include <QStringList>

namespace vut {

class Recordset;

namespace msg {
inline const QString SELECIONE_PRODUTO_PEI = QStringLiteral("Selecione um produto antes.");
inline const QString SEM_PRODUTOS_PEI = QStringLiteral("Não existem produtos cadastrados.");
inline const QString ADICAO_VAZIA_PEI = QStringLiteral("O campo número da adição deve ser preenchido.");
inline const QString ITEM_ADICAO_VAZIO_PEI = QStringLiteral("O campo número do item da adição deve ser preenchido.");
inline const QString QUANTIDADE_NULA_DI_PEI = QStringLiteral("O campo quantidade comercial não pode ser nulo.");
inline const QString SEM_ITEM_DOCUMENTO_PEI = QStringLiteral("Não foi escolhido produto para documento de origem.");
inline const QString DI_JA_INCLUIDA_PEI = QStringLiteral("DI já incluída.");
inline const QString SEM_DOCUMENTO_PEI = QStringLiteral("Inclua ou selecione um documento.");
inline const QString NUMERO_DI_INVALIDO_PEI = QStringLiteral("Número da DI inválido.");
inline const QString LEGENDA_QUANTIDADE_PEI = QStringLiteral("Quant. comercial em ");
} // namespace msg

// The DI grid's columns; the row load reads the two keys by their position.
enum ColunaPEDI {
    COL_PEI_DI_ID_ITEM = 1,
    COL_PEI_DI_ITEM = 2,
    COL_PEI_DI_CODIGO = 3,
    COL_PEI_DI_NUMERO = 4,
    COL_PEI_DI_ANTIGA = 5,
    COL_PEI_DI_ADICAO = 6,
    COL_PEI_DI_ITEM_ADICAO = 7,
    COL_PEI_DI_ID_DI = 8,
    COLUNAS_PEI_DI = 9,
};

// The PE items (modality "1") of the invoice: ID_ITEM and NR_ITEM_NF_SAIDA, by the item
// number compared as text.
Sql SqlItensDocumentoPE(qint64 idNfs);
// The DIs of the invoice's item numbered `numeroItem` (as the list shows it), in key order:
// ID_ITEM, NR_ITEM_NF_SAIDA, CD_INT_PROD, NR_DI, NR_DI_ANTIGA, NR_ADICAO_DI, NR_ITEM_ADICAO,
// ID_ITEM_DI.
Sql SqlGridPEDI(qint64 idNfs, const QString& numeroItem);
// The current row of that query as the grid's nine cells: an empty selector
// cell, then the values as stored, the DI number in its grid form.
QStringList LinhaGridPEDI(const Recordset& rs);

// The invoice's item numbered `numeroItem` with its PE row: ID_ITEM, NR_ITEM_NF_SAIDA,
// CD_INT_PROD, QT_INT_UNID_NFS, NM_UNID_MED_PROD. Item numbers are unique in an invoice.
Sql SqlItemDocumentoPE(qint64 idNfs, const QString& numeroItem);

} // namespace vut
