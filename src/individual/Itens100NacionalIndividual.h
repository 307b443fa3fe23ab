#pragma once
// The 100% nacional items of an individual declaration's outgoing invoice: an ITEM_NFS row of
// modality "4" with its ITEM_NFS_100 row, apart from any window: statements, stored forms and
// the grid's rows.
#include "database/Conexao.h"
#include "declaration/CabecaItemNota.h"

#include <QString>
#include <QStringList>

namespace vut {

class Recordset;

namespace msg {
// The entry's head is checked by ValidaCabecaItemNota, with its messages.
inline const QString& ITEM_VAZIO_100I = ITEM_VAZIO_NOTA;
inline const QString& NCM_VAZIO_100I = NCM_VAZIO_NOTA;
inline const QString& NCM_INVALIDO_100I = NCM_INVALIDO_NOTA;
inline const QString& PRODUTO_VAZIO_100I = PRODUTO_VAZIO_NOTA;
inline const QString& PRODUTO_INVALIDO_100I = PRODUTO_INVALIDO_NOTA;
inline const QString& UNIDADE_VAZIA_100I = UNIDADE_VAZIA_NOTA;
inline const QString QT_COMERCIAL_VAZIA_100I = QStringLiteral("O campo quant. comercial deve ser preenchido.");
inline const QString VALOR_VAZIO_100I = QStringLiteral("O campo valor unit. na unid. med. comercial deve ser preenchido.");
inline const QString QT_ESTATISTICA_VAZIA_100I = QStringLiteral("O campo quant. estatística deve ser preenchido.");
inline const QString MAIOR_QUE_ZERO = QStringLiteral("Campo deve ser maior que zero.");
} // namespace msg

// What the page's fields give for one item.
struct ItemNota100Nacional {
    QString numero;        // item number, as typed
    QString codigo;        // product code, as typed
    QString descricao;
    QString ncm;           // the 8 digits
    QString unidade;       // name of the chosen unit
    QString qtComercial;   // as typed
    QString qtEstatistica;
    QString valor;         // unit value in the commercial unit
};

// Stored forms, decimal comma without grouping: quantities with 5 decimals, the value with 7.
QString QuantidadeArmazenada100Individual(const QString& digitado);
QString ValorArmazenado100Individual(const QString& digitado);

// The ITEM_NFS row; its key comes back through the connection's last inserted key.
Sql SqlInsereItemNota100(qint64 idNfs, const ItemNota100Nacional& item);
Sql SqlInsereItemNota100Valores(qint64 idItem, const ItemNota100Nacional& item);
// Neither the invoice key nor the modality changes.
Sql SqlAlteraItemNota100(qint64 idItem, const ItemNota100Nacional& item);
Sql SqlAlteraItemNota100Valores(qint64 idItem, const ItemNota100Nacional& item);

// Every item of the invoice with an ITEM_NFS_100 row, in key order (as they were included).
// No reference table is joined: an item whose NCM code is not in NCM_ITEM is listed too.
Sql SqlGrid100NacionalIndividual(qint64 idNfs);
// The current row of that query as the grid's fourteen cells.
QStringList LinhaGrid100NacionalIndividual(const Recordset& rs);

} // namespace vut
