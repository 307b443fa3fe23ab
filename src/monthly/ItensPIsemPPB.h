#pragma once
// The PI sem PPB products of a monthly declaration (ITEM_VUT_MEN rows of modality '3'), apart
// from any window: one item per product code, one DESTINO_ITEM_VUT_MEN row per destination,
// the declaration's NCM_VUT row per NCM, and the product's insumos read when it goes. Their
// statements, stored forms and the grid's rows. The destination rows' own statements (by key,
// alike for every modality) are those of ItensPE.
#include "database/Conexao.h"

#include <QString>

namespace vut {

namespace msg {
inline const QString QT_LOCAL_VAZIA_PISEMPPB = QStringLiteral("O campo quantidade por local deve ser preenchido.");
inline const QString INSUMOS_CADASTRADOS =
    QStringLiteral("Existem insumos cadastrados para este produto. Deseja realmente excluir?");
} // namespace msg

// Modality of the PI sem PPB products in IND_MOD_INTERNACAO (and IN_MOD_INTERNACAO of NCM_VUT).
inline constexpr const char* MODALIDADE_PI_SEM_PPB = "3";

// What the product sub-page's fields give for one row.
struct ItemPIsemPPB {
    QString codigo;     // txtCodProdPIsemPPB, as typed
    QString nome;       // txtDescrProdPIsemPPB
    QString ncm;        // mskNumNCM_TabPIsemPPB, its digits
    QString unidade;    // name of the chosen entry of cboUnidadePIsemPPB
    QString destino;    // code carried by the chosen entry of cboLocalPIsemPPB
    QString quantidade; // mskPIsemPPB(3)
};

// Stored form of the quantity: five decimals, comma, no grouping ("7" -> "7,00000").
QString QuantidadeArmazenadaPIsemPPB(const QString& digitado);

// The declaration's item of this product code, any letter case (as the product lookup finds it).
Sql SqlItemDoProdutoPIsemPPB(const QString& idMicro, const QString& codigo);
// The destination rows of the product's item, any letter case, with their item's columns.
Sql SqlDestinosDoProdutoPIsemPPB(const QString& idMicro, const QString& codigo);
Sql SqlInsereItemPIsemPPB(const QString& idMicro, const ItemPIsemPPB& item);
Sql SqlInsereDestinoPIsemPPB(const QString& idItem, const ItemPIsemPPB& item);
// The item's code, NCM and unit; its name stays as included.
Sql SqlAlteraItemPIsemPPB(const QString& idItem, const ItemPIsemPPB& item);
Sql SqlAlteraDestinoPIsemPPB(const QString& idDestino, const ItemPIsemPPB& item);

// The declaration's NCM_VUT row of this NCM for the modality; the row written as '0'; its delete.
Sql SqlNCMDaDeclaracaoPIsemPPB(const QString& idMicro, const QString& ncm);
Sql SqlInsereNCMPIsemPPB(const QString& idMicro, const QString& ncm);
Sql SqlExcluiNCMPIsemPPB(const QString& idMicro, const QString& ncm);
// The declaration's PI sem PPB items that still have this NCM.
Sql SqlItensDoNCMPIsemPPB(const QString& idMicro, const QString& ncm);
// One item by its key (its stored NCM is the one whose NCM_VUT row may have to go).
Sql SqlItemPIsemPPB(const QString& idItem);

// The item's insumos with their own rates, in key order.
Sql SqlInsumosDoItemPIsemPPB(const QString& idMicro, const QString& idItem);
// One insumo row only: its justification row goes with it by the schema's relation.
Sql SqlExcluiInsumoPIsemPPB(const QString& idInsumo);

// The grid's rows, one per destination, in item order and then destination order. An item
// whose NCM code has left NCM_ITEM is listed too (with no statistical unit): hidden, it would
// still block its product's destinations and still go into the record file, with no way to see
// or delete it. A destination needs its name in LOCAL_DESTINO.
Sql SqlGridPIsemPPB(const QString& idMicro);
// Its columns are those of the foreign products' grid up to the NCM (the sixth, shown
// pointed), so LinhaGridPE makes a row's twelve cells.

} // namespace vut
