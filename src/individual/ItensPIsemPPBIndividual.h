#pragma once
// The PI sem PPB items of an individual declaration's outgoing invoice: an ITEM_NFS row of
// modality "3" with its ITEM_NFS_PI_SEM_PPB row, apart from any window: the messages of the
// item check and of the delete, the statements, stored forms and the grid's rows. The item's
// insumos, their rates and documents go with its ITEM_NFS row by the schema's cascades.
#include "database/Conexao.h"

#include <QString>
#include <QStringList>

namespace vut {

class Recordset;

namespace msg {
inline const QString QUANTIDADE_VAZIA_PISI = QStringLiteral("O campo quantidade deve ser preenchido.");
inline const QString VALOR_VAZIO_PISI =
    QStringLiteral("O campo valor unit. na unid. med. comercial deve ser preenchido.");
inline const QString EXCLUI_COM_INSUMOS_PISI =
    QStringLiteral("Existem insumos para este produto, que serão excluídos automaticamente. Confirma?");
} // namespace msg

// What the "Produto" sub-page's fields give for one item.
struct ItemNotaPIsemPPB {
    QString numero;     // item number, as typed
    QString codigo;     // product code, as typed
    QString nome;       // product name
    QString ncm;        // the 8 digits
    QString unidade;    // name of the chosen unit
    QString quantidade; // as typed
    QString valor;      // unit value, as typed
};

// The declaration's PI sem PPB items of this product code (trimmed, any letter case), but
// `exceto`, oldest first, with their stored NCM and unit.
Sql SqlItensDoProdutoPIsemPPBIndividual(const QString& idMicro, const QString& codigo, qint64 exceto = 0);

// The ITEM_NFS row; its key comes back through the connection's last inserted key. The
// values row stores the quantity with 5 decimals and the value with 7, decimal comma without
// grouping (a lone comma is zero in that form).
Sql SqlInsereItemNotaPIsemPPB(qint64 idNfs, const ItemNotaPIsemPPB& item);
Sql SqlInsereItemNotaPIsemPPBValores(qint64 idItem, const ItemNotaPIsemPPB& item);
// Neither the invoice key nor the modality changes.
Sql SqlAlteraItemNotaPIsemPPB(qint64 idItem, const ItemNotaPIsemPPB& item);
Sql SqlAlteraItemNotaPIsemPPBValores(qint64 idItem, const ItemNotaPIsemPPB& item);
// How many insumos the item has.
Sql SqlContaInsumosItemNota(qint64 idItem);

// The grid's columns; the row load and the alter read each value by its position.
enum ColunaPIsemPPBIndividual {
    COL_PISI_ITEM = 1,
    COL_PISI_CODIGO = 2,
    COL_PISI_QUANTIDADE = 3,
    COL_PISI_NCM = 4,
    COL_PISI_UNIDADE = 5,
    COL_PISI_VALOR = 6,
    COL_PISI_ID_ITEM = 9,
    COL_PISI_NOME = 10,
    COLUNAS_PISI = 13,
};

// Every PI sem PPB item of the invoice (those with an ITEM_NFS_PI_SEM_PPB row), in key order
// (as they were included). No reference table is joined: an item whose NCM code has left
// NCM_ITEM is listed too.
Sql SqlGridPIsemPPBIndividual(qint64 idNfs);
// The current row of that query as the grid's thirteen cells: an empty selector
// cell, then the values as stored, the NCM code with its points.
QStringList LinhaGridPIsemPPBIndividual(const Recordset& rs);

} // namespace vut
