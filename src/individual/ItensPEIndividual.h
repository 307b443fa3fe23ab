#pragma once
// The foreign-product (PE) items of an individual declaration's outgoing invoice: an ITEM_NFS
// row of modality "1" with its ITEM_NFS_PE row and, for an own II or IPI rate, its
// JUST_DIF_ALIQ_PROD_VUT_IND row; apart from any window: the messages of the item check, the
// statements, the product rule and the grid's rows.
#include "database/Conexao.h"
#include "declaration/CabecaItemNota.h"

#include <QString>
#include <QStringList>

namespace vut {

class Recordset;

namespace msg {
// The entry's head is checked by ValidaCabecaItemNota, with its messages.
inline const QString& ITEM_VAZIO_PEI = ITEM_VAZIO_NOTA;
inline const QString& NCM_VAZIO_PEI = NCM_VAZIO_NOTA;
inline const QString& NCM_INVALIDO_PEI = NCM_INVALIDO_NOTA;
inline const QString& PRODUTO_VAZIO_PEI = PRODUTO_VAZIO_NOTA;
inline const QString& PRODUTO_INVALIDO_PEI = PRODUTO_INVALIDO_NOTA;
inline const QString& UNIDADE_VAZIA_PEI = UNIDADE_VAZIA_NOTA;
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

// What the sub-page's fields give for one item, each as it stands (nothing trimmed).
struct ItemNotaPE {
    QString numero;          // txtProdutoEstrangeiroNFS(0)
    QString codigo;          // txtCodProdPE
    QString nome;            // txtDescrProdPE
    QString ncm;             // the NCM field's digits
    QString unidade;         // name of the unit chosen
    QString qtComercial;     // mskProdutoEstrangeiroNFS(1)
    QString valor;           // (2), in the commercial unit
    QString qtEstatistica;   // (3)
    QString ipiDestacado;    // (5)
    QString aliquotaII;      // (6)
    QString justificativaII; // txtProdutoEstrangeiroNFS(4)
    QString aliquotaIPI;     // (7)
    QString justificativaIPI; // txtProdutoEstrangeiroNFS(5)

    // Whether the item carries an own rate row: either rate not blank.
    bool temAliquota() const;
};

// A decimal field's stored form: comma, exactly `casas` decimals, no grouping; a lone comma is
// zero; a blank field the empty text.
QString DecimalGuardadoPEI(const QString& digitado, int casas);

// The ITEM_NFS row of modality "1"; its key comes back through the connection's last
// inserted key.
Sql SqlInsereItemNotaPE(qint64 idNfs, const ItemNotaPE& item);
Sql SqlInsereValoresNotaPE(qint64 idItem, const ItemNotaPE& item);
// A blank rate goes in with its justification as empty texts.
Sql SqlInsereAliquotasNotaPE(qint64 idItem, const ItemNotaPE& item);
// Neither the invoice key nor the modality changes.
Sql SqlAlteraItemNotaPE(qint64 idItem, const ItemNotaPE& item);
Sql SqlAlteraValoresNotaPE(qint64 idItem, const ItemNotaPE& item);
Sql SqlAlteraAliquotasNotaPE(qint64 idItem, const ItemNotaPE& item);
Sql SqlExcluiAliquotasNotaPE(qint64 idItem);
// The item's rate row, if it has one.
Sql SqlAliquotasDaNotaPE(qint64 idItem);

// The product rule: every PE item of a product in one declaration has the NCM, the unit and,
// where one of them has a rate row, the rates of the product's first item (the lowest key).
// The product's items, the code compared with letter case ignored as the product lookup ignores
// it (or "abc" would escape the rule of a stored "ABC"), `fora` left out (0: none), with their
// rate rows' columns (NULL without one), the first item first.
Sql SqlPrimeiroItemDoProdutoPE(const QString& idMicro, const QString& codigo, qint64 fora);

// The first item as that statement reads it, but for the unit, which is the first one an item
// names (see LeUnidadeDasLinhas); `semUnidade`: the items stored without one.
struct PrimeiroItemPE {
    QString ncm;
    QString unidade;
    bool temAliquotas = false;
    QString aliquotaII;
    QString aliquotaIPI;
    QList<qint64> semUnidade;
};
PrimeiroItemPE PrimeiroItemDoRegistro(const Recordset& rs);

// The first disagreement of an entry with that item, in the rule's order, and its message.
enum class DivergenciaPE { Nenhuma, NCM, Unidade, AliquotaII, AliquotaIPI };
struct ConferenciaProdutoPE {
    DivergenciaPE divergencia = DivergenciaPE::Nenhuma;
    QString mensagem;
};
ConferenciaProdutoPE ConfereProdutoPE(const ItemNotaPE& item, const PrimeiroItemPE& primeiro);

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
// The current row of that query as the grid's eighteen cells: an empty selector
// cell, then the values as stored (absent ones empty), the NCM code with its points.
QStringList LinhaGridPENFS(const Recordset& rs);

} // namespace vut
