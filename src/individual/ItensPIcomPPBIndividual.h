#pragma once
// The PI com PPB items of an individual declaration's outgoing invoice, apart from any window:
// an ITEM_NFS row of modality "2", its ITEM_NFS_PI_COM_PPB row naming the kind, and one DCRE
// or DCR row, all under the item's key. Each include makes a new item; the item number is one
// per invoice over every modality (NumeroItemNota.h), a product has one PI com PPB item per
// invoice, and a DCR number belongs to one item of the whole database. Every value is bound.
#include "database/Conexao.h"

#include <QString>
#include <QStringList>

namespace vut {

class Recordset;

// What the page's fields of the chosen kind give for one item.
struct ItemPIcomPPBIndividual {
    bool dcr = false;
    QString numeroItem;  // as typed
    QString codigo;      // as typed
    QString descricao;
    QString unidade;     // DCR only: the unit list's text (a DCR-E item has no unit of its own)
    QString numero;      // the DCR-E or DCR number's digits
    QString quantidade;  // as typed
    QString pis;
    QString cofins;
    QString ii;          // DCR only
    QString coeficiente; // DCR only
};

// The grids' columns; the row loads read each value by its position.
enum ColunaDCREIndividual {
    COL_DCREI_ID = 1,
    COL_DCREI_ITEM = 2,
    COL_DCREI_CODIGO = 3,
    COL_DCREI_NUMERO = 4,
    COL_DCREI_QUANTIDADE = 5,
    COL_DCREI_NOTA = 6,
    COL_DCREI_NOME = 7,
    COL_DCREI_PIS = 8,
    COL_DCREI_COFINS = 9,
    COLUNAS_DCREI = 10,
};
enum ColunaDCRIndividual {
    COL_DCRI_ID = 1,
    COL_DCRI_ITEM = 2,
    COL_DCRI_NOME = 3,
    COL_DCRI_NUMERO = 4,
    COL_DCRI_COEFICIENTE = 5,
    COL_DCRI_QUANTIDADE = 6,
    COL_DCRI_II = 7,
    COL_DCRI_UNIDADE = 8,
    COL_DCRI_NOTA = 9,
    COL_DCRI_CODIGO = 10,
    COL_DCRI_PIS = 11,
    COL_DCRI_COFINS = 12,
    COLUNAS_DCRI = 13,
};

// The invoice's items of one kind in key order (as they were included), and the current row
// of that query as the grid's cells: values as stored, the number in its
// display form (DCR-E: NumeroDCREExibido; DCR: NumeroDCRMensagem).
Sql SqlGridPIcomPPB_DCRE(qint64 idNfs);
QStringList LinhaGridPIcomPPB_DCRE(const Recordset& rs);
Sql SqlGridPIcomPPB_DCR(qint64 idNfs);
QStringList LinhaGridPIcomPPB_DCR(const Recordset& rs);

// The product check of include and alter: the message refusing `codigo` (trimmed, letter case
// ignored) because the invoice's first PI com PPB item of that product, in key order, has a
// DCR-E or DCR row; empty when there is none. `inicio` begins the message. Alter passes the
// kind and stored number of the item it rewrites: a found item of that same kind then counts
// only when its number differs.
struct ItemAlterado {
    bool dcr = false;
    QString numero;
};
QString ConflitoProdutoPIcomPPB(qint64 idNfs, const QString& codigo, const ItemAlterado* alterado = nullptr);

// The DCR number check of include and alter: the message naming the product of the item that
// holds `numero` in any declaration, leaving out the item `exceto` (0: none); empty when no
// existing item holds it.
QString ConflitoNumeroDCR(const QString& numero, qint64 exceto = 0);

Sql SqlInsereItemPIcomPPBIndividual(qint64 idNfs, const ItemPIcomPPBIndividual& item);
Sql SqlInsereValoresPIcomPPBIndividual(qint64 idItem, const ItemPIcomPPBIndividual& item);
Sql SqlInsereDocumentoPIcomPPBIndividual(qint64 idItem, const ItemPIcomPPBIndividual& item);
// The kind is never rewritten.
Sql SqlAlteraItemPIcomPPBIndividual(qint64 idItem, const ItemPIcomPPBIndividual& item);
Sql SqlAlteraValoresPIcomPPBIndividual(qint64 idItem, const ItemPIcomPPBIndividual& item);
Sql SqlAlteraDocumentoPIcomPPBIndividual(qint64 idItem, const ItemPIcomPPBIndividual& item);

} // namespace vut
