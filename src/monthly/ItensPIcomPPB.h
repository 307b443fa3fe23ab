#pragma once
// The PI com PPB items of a monthly declaration (ITEM_VUT_MEN rows of modality '2', each with
// its ITEM_VUT_MEN_PI_COM_PPB row naming a DCR-E or DCR number): their statements, stored
// forms and messages, apart from any window. Item and destination keys read back, the
// destination lookups and the deletes are those of the foreign products (ItensPE.h).
#include "database/Conexao.h"
#include "declaration/FormasPIcomPPB.h"
#include "declaration/NumerosReducao.h"

#include <QString>

namespace vut {

namespace msg {
inline const QString DCRE_INVALIDO = QStringLiteral("Número DCR-E inválido !");
inline const QString DCR_INVALIDO = QStringLiteral("Número DCR inválido !");
inline const QString SELECIONE_DCRE = QStringLiteral("Inclua uma DCR-E ou selecione no grid");
inline const QString SELECIONE_DCR = QStringLiteral("Inclua uma DCR ou selecione no grid");
inline const QString DCRE_JA_INCLUIDO = QStringLiteral("DCR-E já incluído.");
inline const QString DCR_JA_INCLUIDO = QStringLiteral("DCR já incluído.");
} // namespace msg

// What an entry of the page gives for one destination of an item.
struct ItemPIcomPPB {
    QString tipo;        // TIPO_DCRE or TIPO_DCR
    QString codigo;      // the code as typed
    QString descricao;
    QString numero;      // digits without separators
    QString local;       // the chosen local's code
    QString quantidade;  // as typed
    QString pis;
    QString cofins;
    QString ii;          // DCR only
    QString coeficiente; // DCR only
    QString unidade;     // DCR only: the unit's name
};

// The product's items of the other kind (`tipoOutro`), with their numbers.
Sql SqlProdutoNoOutroTipo(const QString& idMicro, const QString& codigo, const QString& tipoOutro);
// The items of a kind holding this number, with their product codes.
Sql SqlItensDoNumero(const QString& idMicro, const QString& numero, const QString& tipo);
// The product's DCR items, with their numbers.
Sql SqlNumerosDCRDoProduto(const QString& idMicro, const QString& codigo);
// The item of this kind, product and number.
Sql SqlItemPIcomPPB(const QString& idMicro, const ItemPIcomPPB& item);

Sql SqlInsereItemPIcomPPB(const QString& idMicro, const ItemPIcomPPB& item);
Sql SqlInsereNumeroPIcomPPB(const QString& idItem, const ItemPIcomPPB& item);
Sql SqlInsereDestinoPIcomPPB(const QString& idItem, const ItemPIcomPPB& item);
// The alter: the code only (the name stays as included), the number, the destination.
Sql SqlAlteraCodigoPIcomPPB(const QString& idItem, const ItemPIcomPPB& item);
Sql SqlAlteraNumeroPIcomPPB(const QString& idItem, const ItemPIcomPPB& item);
Sql SqlAlteraDestinoPIcomPPB(const QString& idDestino, const ItemPIcomPPB& item);

} // namespace vut
