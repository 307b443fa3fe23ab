#pragma once
// The foreign-product (PE) items of an individual declaration's outgoing invoice: an ITEM_NFS
// row of modality "1" with its ITEM_NFS_PE row and, for an own II or IPI rate, its
// JUST_DIF_ALIQ_PROD_VUT_IND row; apart from any window: the messages of the item check and
// the grid's statement and rows.
#include "database/Conexao.h"

#include <QString>

namespace vut {

class Recordset;

namespace msg {
inline const QString ITEM_VAZIO_PEI = QStringLiteral("O campo item deve ser preenchido.");
inline const QString NCM_VAZIO_PEI = QStringLiteral("O campo número da NCM deve ser preenchido.");
inline const QString NCM_INVALIDO_PEI = QStringLiteral("O campo número da NCM não possui um código válido.");
inline const QString PRODUTO_VAZIO_PEI = QStringLiteral("O campo código do produto deve ser selecionado.");
inline const QString PRODUTO_INVALIDO_PEI = QStringLiteral("O campo código do Produto não possui um código válido.");
inline const QString UNIDADE_VAZIA_PEI = QStringLiteral("O campo unidade de medida comercial deve ser selecionado.");
// Both quantities: the focus tells which one is meant.
inline const QString QUANTIDADE_VAZIA_PEI = QStringLiteral("O campo quantidade deve ser preenchido.");
inline const QString VALOR_VAZIO_PEI = QStringLiteral("O campo valor unitário deve ser preenchido.");
inline const QString ALIQUOTA_II_VAZIA_PEI = QStringLiteral("É obrigatório o preenchimento da alíquota de II.");
inline const QString JUSTIFICATIVA_II_VAZIA_PEI =
    QStringLiteral("O campo fundamentação legal para a alíquota de II deve ser preenchido.");
inline const QString ALIQUOTA_IPI_VAZIA_PEI = QStringLiteral("É obrigatório o preenchimento da alíquota de IPI.");
inline const QString JUSTIFICATIVA_IPI_VAZIA_PEI =
    QStringLiteral("O campo fundamentação legal para a alíquota de IPI deve ser preenchido.");
} // namespace msg

// The grid's columns; the row load reads each value by its position.
enum ColunaPENFS {
    COL_PEI_ITEM = 1,
    COL_PEI_CODIGO = 2,
    COL_PEI_QT_COMERCIAL = 3,
    COL_PEI_NCM = 4,
    COL_PEI_UNIDADE = 5,
    COL_PEI_VALOR = 6,
    COL_PEI_QT_ESTATISTICA = 7,
    COL_PEI_VALOR_ESTATISTICO = 8,
    COL_PEI_ID_ITEM = 9,
    COL_PEI_NOME = 10,
    COL_PEI_NOTA = 11,
    COL_PEI_SERIE = 12,
    COL_PEI_ALIQ_II = 13,
    COL_PEI_ALIQ_IPI = 14,
    COL_PEI_JUST_II = 15,
    COL_PEI_JUST_IPI = 16,
    COL_PEI_IPI_DESTACADO = 17,
    COLUNAS_PEI = 18,
};

// Every PE item of the invoice (those with an ITEM_NFS_PE row), with its own rates where it
// has them, in key order (as they were included). No reference table is joined: an item
// whose NCM code has left NCM_ITEM is listed too.
Sql SqlGridPENFS(qint64 idNfs);
// The current row of that query as the grid's eighteen tab-separated cells: an empty selector
// cell, then the values as stored (absent ones empty), the NCM code with its points.
QString LinhaGridPENFS(const Recordset& rs);

} // namespace vut
