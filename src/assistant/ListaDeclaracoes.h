#pragma once
// What the declaration assistant asks of the database: the list of stored declarations in a
// chosen order, and the removal of one declaration with everything under it.
#include "database/Conexao.h"

#include <QString>

namespace vut {

// A column of the list: its caption, the field of the list query it shows, and its width in
// twips as the list was drawn for a small dialog font (the window scales them to its font).
struct ColunaListaDeclaracoes {
    const char* titulo;
    const char* campo;
    int larguraTwips;
};

inline constexpr int QTD_COLUNAS_LISTA = 8;
extern const ColunaListaDeclaracoes COLUNAS_LISTA_DECLARACOES[QTD_COLUNAS_LISTA];

// Columns 0 to 3 sort by the stored value behind them; the others cannot be sorted.
inline constexpr int QTD_COLUNAS_ORDENAVEIS = 4;

inline const QString ORDEM_AO_CARREGAR = QStringLiteral("ORDER BY vut.ID_VUT_MICRO DESC");
// After a delete or a copy the list comes back ascending.
inline const QString ORDEM_APOS_ALTERACAO = QStringLiteral("ORDER BY vut.ID_VUT_MICRO");
inline const QString DIRECAO_DESCENDENTE = QStringLiteral("DESC");
inline const QString DIRECAO_ASCENDENTE = QStringLiteral("ASC");

// The list query followed by `ordem` (one of the orders above or of OrdemPorColuna).
Sql ConsultaListaDeclaracoes(const QString& ordem);

// The order of a sortable column in a direction, built from fixed names only: empty for any
// other column or direction. The column names are qualified with the table, since a bare
// name would sort by the formatted text the list shows under the same name.
QString OrdemPorColuna(int coluna, const QString& direcao);

// A direction that is not descending becomes descending, a descending one ascending.
QString AlternaDirecao(const QString& direcao);

// Replaces the shared connection with a new one and removes the declaration in one
// transaction; the schema's cascades take every dependent row with it.
void EliminaDeclaracao(const QString& idVutMicro);

} // namespace vut
