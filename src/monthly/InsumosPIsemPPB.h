#pragma once
// The insumos of a monthly declaration's PI sem PPB products (INSUMO_ITEM_VUT_MEN rows, with at
// most one JUST_DIF_ALIQ_INS_VUT_MEN row of differing rates each), apart from any window: their
// statements and stored forms. An insumo code is matched without regard to letter case, as the
// product lookup that accepted it matches it, so one insumo never splits under two spellings.
#include "database/Conexao.h"
#include "declaration/ConferenciaItem.h"

#include <QString>

namespace vut {

namespace msg {
inline const QString PRODUTO_DO_INSUMO_VAZIO =
    QStringLiteral("O produto referente a este insumo deve ser previamente selecionado.");
inline const QString INSUMO_INVALIDO = QStringLiteral("O campo código do insumo não possui um código válido.");
inline const QString QT_INSUMO_VAZIA =
    QStringLiteral("O campo quantidade insumo por unidade de produto deve ser preenchido.");
inline const QString QT_INSUMO_ZERO =
    QStringLiteral("O campo quantidade insumo por unidade de produto deve ser maior que zero.");
inline const QString SEM_ALIQUOTA_II_ANTERIOR = QStringLiteral("Não foi informada Alíquota de II anteriormente.");
inline const QString SEM_ALIQUOTA_IPI_ANTERIOR = QStringLiteral("Não foi informada Alíquota de IPI anteriormente.");
inline const QString SELECIONE_INSUMO = QStringLiteral("Inclua um insumo ou selecione no grid");
inline const QString SELECIONE_PRODUTO_INSUMO = QStringLiteral("Selecione um produto");
// One message: its "de" stands for the verb.
inline const QString DUPLO_CLIQUE_INSUMO =
    QStringLiteral("Para excluir de um duplo clique ") + QStringLiteral("na linha do grid a ser excluída");
} // namespace msg

// An insumo's unit, on each of its rows under the declaration's products.
inline constexpr LinhasDaUnidade UNIDADE_INSUMO_MEN{"INSUMO_ITEM_VUT_MEN", "ID_INSUMO_ITEM", "NM_UNID_MED_INSUMO"};

// What the insumo sub-page's fields give for one row.
struct InsumoPIsemPPB {
    QString codigo;           // txtCodInsPIsemPPB
    QString nome;             // txtDescrInsPIsemPPB
    QString ncm;              // mskNumNCMInsumo, its digits
    QString unidade;          // name of the chosen entry of cboUnidadeInsumo
    QString quantidade;       // mskPIsemPPB(4)
    QString aliquotaII;       // mskPIsemPPB(5), empty while its box is unticked
    QString justificativaII;  // txtJustifLegalAliqIIPIsemPPB
    QString aliquotaIPI;      // mskPIsemPPB(6)
    QString justificativaIPI; // txtJustifLegalAliqIPIPIsemPPB
};

// The grid's rows are those of SqlInsumosDoItemPIsemPPB (product key 0 lists nothing).
// The product's insumo rows of this code.
Sql SqlInsumoNoProdutoPIsemPPB(const QString& idItem, const QString& codigo);
// Every insumo row of this code in the declaration, oldest first, with its NCM and unit.
Sql SqlInsumosDoCodigoPIsemPPB(const QString& idMicro, const QString& codigo);
// The same rows, only those with a justification row, with its two rates.
Sql SqlAliquotasDoCodigoPIsemPPB(const QString& idMicro, const QString& codigo);
// One insumo row by its key.
Sql SqlInsumoPIsemPPB(const QString& idInsumo);

Sql SqlInsereInsumoPIsemPPB(const QString& idItem, const InsumoPIsemPPB& insumo);
Sql SqlAlteraInsumoPIsemPPB(const QString& idInsumo, const InsumoPIsemPPB& insumo);
Sql SqlJustificativaInsumoPIsemPPB(const QString& idInsumo);
Sql SqlInsereJustificativaInsumoPIsemPPB(const QString& idInsumo, const InsumoPIsemPPB& insumo);
Sql SqlAlteraJustificativaInsumoPIsemPPB(const QString& idInsumo, const InsumoPIsemPPB& insumo);
Sql SqlExcluiJustificativaInsumoPIsemPPB(const QString& idInsumo);

} // namespace vut
