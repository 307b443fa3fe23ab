#pragma once
// The acquisition invoices of the individual declaration's foreign-product (PE) items, apart
// from any window: the statement that lists one item's invoices and the grid row it gives, the
// statements of the NF commands and their messages. Every value reaches SQL as a bound
// parameter: the série and the other texts are whatever the fields hold, a paste included.
#include "database/Conexao.h"

#include <QString>

namespace vut {

class Recordset;

namespace msg {
inline const QString NUMERO_NFA_VAZIO_PEI = QStringLiteral("O campo número da NF de entrada deve ser preenchido.");
inline const QString SERIE_NFA_VAZIA_PEI = QStringLiteral("O campo série deve ser preenchido.");
inline const QString DATA_NFA_VAZIA_PEI = QStringLiteral("O campo data deve ser preenchido.");
inline const QString ITEM_NFA_VAZIO_PEI = QStringLiteral("O campo item deve ser preenchido.");
inline const QString CFOP_NFA_VAZIO_PEI = QStringLiteral("O campo CFOP deve ser preenchido.");
inline const QString CFOP_NFA_CURTO_PEI = QStringLiteral("Campo inválido.");
inline const QString CNPJ_NFA_VAZIO_PEI = QStringLiteral("O campo CNPJ deve ser preenchido.");
inline const QString QUANTIDADE_NFA_VAZIA_PEI = QStringLiteral("O campo quantidade comercial deve ser preenchido.");
inline const QString VALOR_NFA_VAZIO_PEI =
    QStringLiteral("O campo valor unit. na unid. de medida comercial deve ser preenchido.");
inline const QString NFA_JA_INCLUIDA_PEI = QStringLiteral("NF de entrada já incluída.");
} // namespace msg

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

// What the NF entry holds: texts as they stand, the masked fields' digits.
struct NotaAquisicaoPE {
    QString numero;
    QString serie;
    QString item;
    QString data;  // the emission date's eight digits
    QString cfop;
    QString cnpj;  // the CNPJ's fourteen digits
    bool decretoLei = false;
    bool obsolescencia = false;
    QString valorUnitario;
    QString quantidade;
};

// A line of the item with the same number, série, item and supplier CNPJ. The number compares
// in its six-digit zero-filled form on both sides: it is stored as typed, while a restored
// declaration may hold it zero-filled.
Sql SqlNFARepetidaPE(qint64 idItem, const NotaAquisicaoPE& nota);
// The number as typed, the unit value with seven decimals (blank stays empty text), the
// quantity with five. The new key comes back through the connection's last inserted key.
Sql SqlInsereNFAPE(qint64 idItem, const NotaAquisicaoPE& nota);
// The item the line belongs to stays.
Sql SqlAlteraNFAPE(qint64 idNFA, const NotaAquisicaoPE& nota);
Sql SqlExcluiNFAPE(qint64 idNFA);
// The line as the row load reads it.
Sql SqlNFAPE(qint64 idNFA);

} // namespace vut
