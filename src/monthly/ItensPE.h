#pragma once
// The foreign products of a monthly declaration (ITEM_VUT_MEN rows of modality '1'), apart
// from any window: one item per product, one DESTINO_ITEM_VUT_MEN row per destination and at
// most one row of own rates per item. Their statements, stored forms and the grid's rows.
#include "database/Conexao.h"
#include "declaration/ConferenciaItem.h"

#include <QString>
#include <QStringList>

namespace vut {

class Recordset;

namespace msg {
inline const QString NCM_VAZIO_PE = QStringLiteral("O campo número da NCM deve ser preenchido.");
inline const QString NCM_INVALIDO_PE = QStringLiteral("O campo número da NCM não possui um código válido.");
inline const QString PRODUTO_VAZIO_PE = QStringLiteral("O campo código do produto deve ser selecionado.");
inline const QString PRODUTO_INVALIDO_PE = QStringLiteral("O campo código do Produto não possui um código válido.");
inline const QString UNIDADE_VAZIA_PE = QStringLiteral("O campo unidade de medida comercial deve ser selecionado.");
inline const QString QT_ESTATISTICA_VAZIA_PE =
    QStringLiteral("O campo quantidade total na unidade estatística deve ser preenchido.");
inline const QString DESTINO_VAZIO_PE = QStringLiteral("O campo local de destino deve ser selecionado.");
inline const QString QT_DESTINO_VAZIA_PE = QStringLiteral("O campo quantidade por destino deve ser preenchido.");
inline const QString ALIQUOTA_II_VAZIA = QStringLiteral("É obrigatório o preenchimento da alíquota de II.");
inline const QString JUSTIFICATIVA_II_VAZIA =
    QStringLiteral("O campo fundamentação legal para a alíquota de II deve ser preenchido.");
inline const QString ALIQUOTA_IPI_VAZIA = QStringLiteral("É obrigatório o preenchimento da alíquota de IPI.");
inline const QString JUSTIFICATIVA_IPI_VAZIA =
    QStringLiteral("O campo fundamentação legal para a alíquota de IPI deve ser preenchido.");
inline const QString ZERO_PE = QStringLiteral("Este campo não poder ser igual a zero.");
inline const QString NCM_DIFERENTE_PE = QStringLiteral("Este produto possui outro(s) registro(s) com NCM diferente!");
inline const QString DESTINO_JA_INCLUIDO_PE = QStringLiteral("Produto já incluído para este local de destino.");
inline const QString ALIQUOTA_DIFERENTE_PE =
    QStringLiteral("Alíquota diferente da informada anteriormente para este produto.");
inline const QString PRODUTO_NAO_ALTERAVEL = QStringLiteral("O produto não pode ser alterado.");
inline const QString DESTINO_JA_INFORMADO_PE =
    QStringLiteral("Local de destino já informado anteriormente para este produto.");
} // namespace msg

// Modality of the foreign products in IND_MOD_INTERNACAO.
inline constexpr const char* MODALIDADE_PE = "1";

// A monthly product's unit, on its item, which all its destinations share.
inline constexpr LinhasDaUnidade UNIDADE_ITEM_MEN{"ITEM_VUT_MEN", "ID_ITEM_VUT", "NM_UNID_MED_PROD"};

// What the product sub-page's fields give for one row.
struct ItemPE {
    QString codigo;        // txtCodProdPE, as typed
    QString nome;          // txtDescrProdPE
    QString ncm;           // mskNumNCMPE, its digits
    QString unidade;       // name of the chosen entry of cboUnidadePE
    QString qtEstatistica; // mskPE(1)
    QString destino;       // code carried by the chosen entry of cboLocalPE
    QString qtDestino;     // mskPE(2)
    QString aliquotaII;    // mskPE(3)
    QString justificativaII;
    QString aliquotaIPI;   // mskPE(4)
    QString justificativaIPI;
};

// Stored forms, comma and no grouping: quantities "7,00000", rates "5,00" (an empty rate
// stays empty).
QString QuantidadeArmazenadaPE(const QString& digitado);
QString AliquotaArmazenadaPE(const QString& digitado);

// The declaration's items of this product code, any letter case, first stored first.
Sql SqlItensDoProdutoPE(const QString& idMicro, const QString& codigo);
// The item's destination row with this destination code.
Sql SqlDestinoDoItemPE(const QString& idItem, const QString& destino);
// Every destination row of the item.
Sql SqlDestinosDoItemPE(const QString& idItem);
// The item's row of own rates.
Sql SqlAliquotasDoItemPE(const QString& idItem);
// The destination rows of the product's items in the declaration, with their item's columns.
Sql SqlDestinosDoProdutoPE(const QString& idMicro, const QString& codigo);

Sql SqlInsereItemPE(const QString& idMicro, const ItemPE& item);
Sql SqlNovoIdItemPE();    // as IdItemVut
Sql SqlInsereAliquotasPE(const QString& idItem, const ItemPE& item);
Sql SqlInsereDestinoPE(const QString& idItem, const ItemPE& item);
Sql SqlNovoIdDestinoPE(); // as IdItemDest
Sql SqlAlteraItemPE(const QString& idItem, const ItemPE& item);
Sql SqlAlteraAliquotasPE(const QString& idItem, const ItemPE& item);
Sql SqlExcluiAliquotasPE(const QString& idItem);
Sql SqlAlteraDestinoPE(const QString& idDestino, const ItemPE& item);
// The destination row only: its documents go with it by the schema's relations.
Sql SqlExcluiDestinoPE(const QString& idDestino);
// The item only: its destination and rate rows go with it by the schema's relations.
Sql SqlExcluiItemPE(const QString& idItem);

// The grid's rows, one per destination in creation order. Outer joins: an item whose NCM code
// has left NCM_ITEM, or a destination code that LOCAL_DESTINO does not hold, is listed with
// those columns empty, so it can be seen, mended or deleted instead of lingering unseen
// (blocking its product and still going into the record file).
Sql SqlGridPE(const QString& idMicro);
// The current row of that query as the grid's 18 cells.
QStringList LinhaGridPE(const Recordset& rs);
// The columns of those rows that both product grids' row loads read (the foreign products' and
// the PI sem PPB products').
namespace colunaProduto {
enum : int { ID_ITEM = 1, CODIGO = 2, NOME = 3, LOCAL = 4, QUANTIDADE = 5, NCM = 6, ID_DESTINO = 7, UNIDADE = 9 };
} // namespace colunaProduto

// A documents grid's statement for the kinds with no row beside their own (the DSI's and the
// NF's): `colunas` of the declaration's documents in `tabela` (as `alias`) for one destination
// name and one product code, in the order of their key `chave`. Its values: the declaration,
// the destination's name, the product's code.
QString SqlGradeDocumentoPE(const char* colunas, const char* tabela, const char* alias, const char* chave);

// The documents sub-page's choosers: the declaration's foreign products by code, a product's
// destinations by name (with the product's commercial unit), one destination's quantity.
Sql SqlProdutosDocPE(const QString& idMicro);
Sql SqlDestinosDocPE(qint64 idItem);
Sql SqlQuantidadeDestinoDocPE(const QString& idDestino);

} // namespace vut
