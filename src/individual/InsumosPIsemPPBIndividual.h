#pragma once
// The insumos of an individual declaration's PI sem PPB items (INSUMO_ITEM_NFS rows, with at
// most one JUST_DIF_ALIQ_INS_VUT_IND row of own rates each), apart from any window: the
// messages, the statements, the stored forms, the list's rows and the agreement of an insumo
// with the declaration's first row of its code. Codes match without regard to letter case, as
// the product lookup that accepted them does, so one insumo never splits under two spellings.
#include "database/Conexao.h"
#include "declaration/ConferenciaItem.h"

#include <QString>
#include <QStringList>

namespace vut {

class Recordset;

namespace msg {
inline const QString SEM_PRODUTOS_PISI = QStringLiteral("Não existem produtos cadastrados!");
inline const QString SEM_INSUMOS_PISI = QStringLiteral("Não existem insumos cadastrados!");
inline const QString SELECIONE_ITEM_PISI = QStringLiteral("Selecione um item.");
inline const QString SELECIONE_INSUMO_PISI = QStringLiteral("Selecione um insumo.");
inline const QString INCONSISTENCIA_BANCO = QStringLiteral("Existe inconsistência no banco de dados!");
inline const QString PRODUTO_NAO_ESCOLHIDO_PISI = QStringLiteral("O produto deve ser selecionado.");
inline const QString UNIDADE_INSUMO_VAZIA_PISI = QStringLiteral("A unidade de medida deve ser selecionada!");
inline const QString ALIQUOTA_II_INSUMO_VAZIA =
    QStringLiteral("Os campos alíquota II e justificativa legal devem ser preenchidos.");
inline const QString ALIQUOTA_IPI_INSUMO_VAZIA =
    QStringLiteral("Os campos alíquota IPI e justificativa legal devem ser preenchidos.");
inline const QString ALIQUOTA_II_INDEVIDA = QStringLiteral("Alíquota II não deve ser informada.");
inline const QString ALIQUOTA_IPI_INDEVIDA = QStringLiteral("Alíquota IPI não deve ser informada.");
} // namespace msg

// What the "Insumos" sub-page's fields give for one row.
struct InsumoPIsemPPBIndividual {
    QString codigo;           // trimmed
    QString nome;
    QString ncm;              // the 8 digits
    QString unidade;          // name of the chosen unit
    QString quantidade;       // as typed
    QString aliquotaII;       // as typed; empty while the box is unticked
    QString justificativaII;
    QString aliquotaIPI;
    QString justificativaIPI;
    // Whether the justification row is due: decided by the rate fields, not by the boxes.
    bool temAliquota() const;
};

// The invoice's PI sem PPB items (modality "3") for the item list, in key order.
Sql SqlItensInsumoPIsemPPB(qint64 idNfs);
// The invoice's PI sem PPB item of this number.
Sql SqlItemInsumoPIsemPPB(qint64 idNfs, const QString& numero);

// The list's columns; the row load reads each value by its position.
enum ColunaInsumoIndividual {
    COL_INS_ITEM = 1,
    COL_INS_PRODUTO = 2,
    COL_INS_CODIGO = 3,
    COL_INS_NCM = 4,
    COL_INS_UNIDADE = 5,
    COL_INS_QUANTIDADE = 6,
    COL_INS_ID_ITEM = 7,
    COL_INS_NOME = 8,
    COL_INS_ID_INSUMO = 9,
    COL_INS_JUST_II = 10,
    COL_INS_ALIQ_II = 11,
    COL_INS_JUST_IPI = 12,
    COL_INS_ALIQ_IPI = 13,
    COL_INS_ORDEM = 14,
    COLUNAS_INS = 15,
};
// The item's insumos with their own rates (empty cells without a rate row), in key order. No
// reference table is joined: an insumo whose NCM left NCM_ITEM is listed too.
Sql SqlGridInsumoPIsemPPBIndividual(qint64 idItem);
// The current row of that query as the list's fifteen cells: an empty selector
// cell, the values as stored, the NCM with its points.
QStringList LinhaGridInsumoPIsemPPBIndividual(const Recordset& rs);
// The item's insumos by code, for the documents sub-page's insumo list.
Sql SqlComboInsumoPIsemPPBIndividual(qint64 idItem);
// The invoice's PI sem PPB items that have an insumo, each once, in key order.
Sql SqlItensDocumentoPIsemPPBIndividual(qint64 idNfs);
// The insumo row whose documents the sub-page shows.
Sql SqlInsumoDocumentoPIsemPPBIndividual(qint64 idInsumo);
// The declaration's total rows of the insumo code, letter case aside.
Sql SqlTotalInsumoIndividual(const QString& idMicro, const QString& codigo);

// An insumo's unit, on each of its rows under the invoice's items.
inline constexpr LinhasDaUnidade UNIDADE_INSUMO_NFS{"INSUMO_ITEM_NFS", "ID_INSUMO", "NM_UNID_MED_INSUMO"};

// The declaration's insumo rows of the code but `exceto`, the oldest first, with their rate
// rows' keys (ID_JUST, null without one) and both rates.
Sql SqlPrimeiroInsumoDoCodigo(const QString& idMicro, const QString& codigo, qint64 exceto);
// The item's insumo rows of the code.
Sql SqlInsumoNoItemPIsemPPB(qint64 idItem, const QString& codigo);

// The stored forms: quantity with 5 decimals, rates with 2 (empty stays empty), decimal comma.
Sql SqlInsereInsumoPIsemPPBIndividual(qint64 idItem, const InsumoPIsemPPBIndividual& insumo);
Sql SqlAlteraInsumoPIsemPPBIndividual(qint64 idInsumo, const InsumoPIsemPPBIndividual& insumo);
Sql SqlJustificativaInsumoIndividual(qint64 idInsumo);
Sql SqlInsereJustificativaInsumoIndividual(qint64 idInsumo, const InsumoPIsemPPBIndividual& insumo);
Sql SqlAlteraJustificativaInsumoIndividual(qint64 idInsumo, const InsumoPIsemPPBIndividual& insumo);
Sql SqlExcluiJustificativaInsumoIndividual(qint64 idInsumo);
// The insumo row; its rate row and documents go with it by the schema's cascades.
Sql SqlExcluiInsumoPIsemPPBIndividual(qint64 idInsumo);

// The first row of the code as the agreement reads it, but for the unit, which is the first one
// a row names (see LeUnidadeDasLinhas); `semUnidade`: the rows stored without one.
struct PrimeiroInsumo {
    QString codigo;
    QString ncm;
    QString unidade;
    bool temAliquotas = false;
    QString aliquotaII;
    QString aliquotaIPI;
    QList<qint64> semUnidade;
};
PrimeiroInsumo PrimeiroInsumoDoRegistro(const Recordset& rs);

enum class DivergenciaInsumo { Nenhuma, NCM, Unidade, AliquotaII, AliquotaIPI, IIIndevida, IPIIndevida };
struct ConferenciaInsumo {
    DivergenciaInsumo divergencia = DivergenciaInsumo::Nenhuma;
    QString mensagem;
};
// NCM, unit, then the rates against the first row's rate row, both sides "##0.00"; without a
// rate row a ticked box is refused. `caixaII`/`caixaIPI`: whether each box is ticked.
ConferenciaInsumo ConfereInsumoPIsemPPB(const InsumoPIsemPPBIndividual& insumo, const PrimeiroInsumo& primeiro,
                                        bool caixaII, bool caixaIPI);

} // namespace vut
