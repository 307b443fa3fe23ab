#pragma once
// The acquisition invoices through which an insumo of the individual declaration was bought in
// the country, apart from any window: the statements of the insumo's invoice rows, the list of
// one insumo's invoices and the grid's columns. The rows hang on one insumo of one invoice
// item, so no declaration, insumo code or destination is stored with them, and their key
// (insumo, number, série, item, issuer's CNPJ) is not the monthly invoices' one.
// Every value reaches SQL as a bound parameter: the série, item and CFOP are whatever the
// fields hold, a pasted apostrophe included.
#include "database/Conexao.h"

#include <QString>

#include <optional>
#include <span>

namespace vut {

struct ColunaGrade;

namespace msg {
inline const QString SEM_INSUMO_NFA_INSI = QStringLiteral("Não foi escolhido insumo para documento de origem.");
inline const QString NUMERO_NFA_VAZIO_INSI = QStringLiteral("O campo número da NF de entrada deve ser preenchido.");
inline const QString SERIE_NFA_VAZIA_INSI = QStringLiteral("O campo série deve ser preenchido.");
inline const QString ITEM_NFA_VAZIO_INSI = QStringLiteral("O campo item deve ser preenchido.");
inline const QString CFOP_NFA_VAZIO_INSI = QStringLiteral("O campo CFOP deve ser preenchido.");
inline const QString CNPJ_NFA_VAZIO_INSI = QStringLiteral("O campo CNPJ deve ser preenchido.");
inline const QString VALOR_NFA_VAZIO_INSI = QStringLiteral("O campo valor unitário deve ser preenchido.");
// The include and the alter word these two differently.
inline const QString DATA_NFA_VAZIA_INCLUSAO_INSI = QStringLiteral("Data deve ser preenchida.");
inline const QString DATA_NFA_VAZIA_ALTERACAO_INSI = QStringLiteral("O campo data deve ser preenchido.");
inline const QString QUANTIDADE_NFA_VAZIA_INCLUSAO_INSI = QStringLiteral("Quantidade deve ser preenchida.");
inline const QString QUANTIDADE_NFA_VAZIA_ALTERACAO_INSI = QStringLiteral("O campo quantidade deve ser preenchido.");
inline const QString DATA_NFA_INVALIDA_INSI = QStringLiteral("Data inválida.");
inline const QString NFA_JA_INCLUIDA_INSI = QStringLiteral("NF de entrada já incluída.");
} // namespace msg

// The grid's columns; the alter compares NUMERO, SERIE, ITEM and CNPJ with the fields, the row
// load reads the two keys.
enum ColunaNFAInsumoIndividual {
    COL_INSI_NFA_ID_INSUMO = 1,
    COL_INSI_NFA_ID_ITEM = 2,
    COL_INSI_NFA_CODIGO = 3,
    COL_INSI_NFA_NUMERO = 4,
    COL_INSI_NFA_SERIE = 5,
    COL_INSI_NFA_ITEM = 6,
    COL_INSI_NFA_ID_NFA = 7,
    COL_INSI_NFA_CNPJ = 8,
    COLUNAS_INSI_NFA = 9,
};

// The invoices of insumo `idInsumo` of item `idItem`, by insumo code, then in the order they
// were included: ID_INSUMO, ID_ITEM, CD_INT_INSUMO, NR_NF_AQUIS, NR_SERIE_NF_AQUIS,
// NR_ITEM_NF_AQUIS, ID_ITEM_NFA, NR_CNPJ_FORNECEDOR.
Sql SqlGridNFAInsumoIndividual(qint64 idItem, qint64 idInsumo);
// The grid's nine columns in that order after the empty selector, their widths and captions:
// the keys hidden, every cell the stored text.
std::span<const ColunaGrade> ColunasGradeNFAInsumoIndividual();

// What the NF entry holds: texts as they stand, the masked fields' digits.
struct NotaAquisicaoInsumoIndividual {
    QString numero;
    QString serie;
    QString item;
    QString data;  // the emission date's eight digits
    QString cfop;
    QString cnpj;  // the CNPJ's fourteen digits
    bool decretoLei = false;
    QString valorUnitario;
    QString quantidade;
};

// An invoice of the insumo with the same number, série, item and issuer's CNPJ. The number
// compares in its six-digit zero-filled form on both sides: it is stored as typed, while a
// restored declaration may hold it zero-filled.
Sql SqlNFARepetidaInsumoIndividual(qint64 idInsumo, const NotaAquisicaoInsumoIndividual& nota);
// The number as typed; "S"/"N"; the unit value with seven decimals (blank stays empty text),
// the quantity with five. The new key comes back through the connection's last inserted key.
Sql SqlInsereNFAInsumoIndividual(qint64 idInsumo, const NotaAquisicaoInsumoIndividual& nota);
// The insumo the invoice belongs to stays.
Sql SqlAlteraNFAInsumoIndividual(qint64 idNFA, const NotaAquisicaoInsumoIndividual& nota);
Sql SqlExcluiNFAInsumoIndividual(qint64 idNFA);
// The invoice as the row load reads it.
Sql SqlNFAInsumoIndividual(qint64 idNFA);

// Whether the insumo already has an invoice of that key; no answer when the query could not
// be opened (the database layer has reported it, and nothing may be written).
std::optional<bool> NFAInsumoIndividualRepetida(ConexaoRef& cn, qint64 idInsumo,
                                                const NotaAquisicaoInsumoIndividual& nota);

} // namespace vut
