#pragma once
// The 100% nacional items of a monthly declaration (ITEM_VUT_MEN rows of modality '4'),
// apart from any window: their statements, stored forms and the grid's rows.
#include "database/Conexao.h"

#include <QString>
#include <QStringList>

namespace vut {

class Recordset;

namespace msg {
inline const QString NCM_VAZIO_100 = QStringLiteral("O campo número da NCM deve ser preenchido.");
inline const QString NCM_INVALIDO_100 = QStringLiteral("O campo número da NCM não possui um código válido.");
inline const QString PRODUTO_VAZIO_100 = QStringLiteral("O campo código do produto deve ser selecionado.");
inline const QString PRODUTO_INVALIDO_100 = QStringLiteral("O campo código do Produto não possui um código válido.");
inline const QString QT_COMERCIAL_VAZIA_100 = QStringLiteral("O campo quantidade total comercial não pode ser nulo");
inline const QString UNIDADE_VAZIA_100 = QStringLiteral("O campo unidade de medida comercial deve ser selecionado.");
inline const QString QT_ESTATISTICA_VAZIA_100 = QStringLiteral("O campo quantidade total estatística não pode ser nulo");
inline const QString VALOR_VAZIO_100 = QStringLiteral("O campo valor total internado não pode ser nulo");
inline const QString ZERO_100 = QStringLiteral("Este campo  não pode ser igual a zero.");
inline const QString PRODUTO_JA_INCLUIDO = QStringLiteral("Produto já incluído.");
inline const QString SELECIONE_PRODUTO = QStringLiteral("Inclua um produto ou selecione no grid");
inline const QString CONFIRMA_EXCLUSAO = QStringLiteral("Deseja realmente excluir?");
} // namespace msg

// Modality of the 100% nacional items in IND_MOD_INTERNACAO.
inline constexpr const char* MODALIDADE_100_NACIONAL = "4";

// What the page's fields give for one item.
struct Item100Nacional {
    QString codigo;        // txtCodProd100N, as typed
    QString descricao;     // txtDescrProd100N
    QString ncm;           // mskNumNCM100, its digits
    QString unidade;       // name of the chosen entry of cboUnidade100
    QString qtComercial;   // msk100N(2), as typed
    QString qtEstatistica; // msk100N(0)
    QString valor;         // msk100N(1)
};

// Stored forms: quantities with 5 decimals, the value with 2, comma, no grouping
// ("7" -> "7,00000", "1234,5" -> "1234,50").
QString QuantidadeArmazenada100(const QString& digitado);
QString ValorArmazenado100(const QString& digitado);

// Items of the declaration with this product code, as typed, any letter case (the duplicate test).
Sql SqlExisteItem100Nacional(const QString& idMicro, const QString& codigo);
Sql SqlInsereItem100Nacional(const QString& idMicro, const Item100Nacional& item);
// The key of the row just inserted, as IdItemVut.
Sql SqlNovoIdItem100Nacional();
Sql SqlAlteraItem100Nacional(const QString& idItem, const Item100Nacional& item);
Sql SqlExcluiItem100Nacional(const QString& idItem);

// The grid's rows in key order. Items whose NCM code is not in NCM_ITEM are listed too,
// with an empty statistical unit: hidden, they would still block their product's
// inclusion and still be written to the record file, with no way to see or delete them.
Sql SqlGrid100Nacional(const QString& idMicro);
// The current row of that query as the grid's ten cells.
QStringList LinhaGrid100Nacional(const Recordset& rs);

} // namespace vut
