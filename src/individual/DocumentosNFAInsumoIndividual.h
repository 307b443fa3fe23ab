#pragma once
// The acquisition invoices through which an insumo of the individual declaration was bought in
// the country, apart from any window: the list of one insumo's invoices, the grid's columns and
// the insumo entry's own messages. Their rows and commands are the shared NF entry's
// (EntradaNFAIndividual.h); their key (insumo, number, série, item, issuer's CNPJ) is not the
// monthly invoices' one.
#include "database/Conexao.h"
#include "individual/EntradaNFAIndividual.h"

#include <QString>

#include <span>

namespace vut {

struct ColunaGrade;

namespace msg {
inline const QString SEM_INSUMO_NFA_INSI = QStringLiteral("Não foi escolhido insumo para documento de origem.");
inline const QString VALOR_NFA_VAZIO_INSI = QStringLiteral("O campo valor unitário deve ser preenchido.");
// The include and the alter word these two differently.
inline const QString DATA_NFA_VAZIA_INCLUSAO_INSI = QStringLiteral("Data deve ser preenchida.");
inline const QString DATA_NFA_VAZIA_ALTERACAO_INSI = QStringLiteral("O campo data deve ser preenchido.");
inline const QString QUANTIDADE_NFA_VAZIA_INCLUSAO_INSI = QStringLiteral("Quantidade deve ser preenchida.");
inline const QString QUANTIDADE_NFA_VAZIA_ALTERACAO_INSI = QStringLiteral("O campo quantidade deve ser preenchido.");
} // namespace msg

// The invoices of insumo `idInsumo` of item `idItem`, by insumo code, then in the order they
// were included: ID_INSUMO, ID_ITEM, CD_INT_INSUMO, NR_NF_AQUIS, NR_SERIE_NF_AQUIS,
// NR_ITEM_NF_AQUIS, ID_ITEM_NFA, NR_CNPJ_FORNECEDOR.
Sql SqlGridNFAInsumoIndividual(qint64 idItem, qint64 idInsumo);
// The grid's nine columns in that order after the empty selector, their widths and captions:
// the keys hidden, every cell the stored text.
std::span<const ColunaGrade> ColunasGradeNFAInsumoIndividual();

// The grid's two owner keys; the other columns are ColunaNFAIndividual's.
enum ColunaNFAInsumoIndividual {
    COL_INSI_NFA_ID_INSUMO = 1,
    COL_INSI_NFA_ID_ITEM = 2,
};

} // namespace vut
