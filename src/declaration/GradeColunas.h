#pragma once
// A document grid laid out and filled from one table of its columns. The row loads read a
// row back by column number, so each column's number, look and source are written down once,
// side by side, and the layout and the load cannot drift apart.
#include "database/Conexao.h"
#include "platform/TipoColuna.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <span>

namespace plat { class Grade; }

namespace vut {

struct ColunaGrade {
    int largura = 0;              // twips; 0 hides the column, which still holds its value
    const char* titulo = nullptr; // caption in the title row; none: an empty caption
    int alinhamento = 0;          // plat::ALINHA_*; 0 leaves the grid's default
    const char* campo = nullptr;  // the query's column shown, by name; none: an empty cell
    plat::TipoColuna tipo = plat::TipoColuna::Fixa; // how it shares the grid's width
    const char* amostra = nullptr; // the widest text the column's rule allows: never drawn narrower
};

// The widest texts the document grids' rules allow.
namespace amostra {
inline constexpr const char* QUANTIDADE = "999.999.999,99999";
inline constexpr const char* NUMERO_DI = "99/9999999-9";
inline constexpr const char* NUMERO_ANTIGO = "999999999999999"; // a DI or DSI before 1997
inline constexpr const char* CNPJ = "99.999.999/9999-99";
// A product's or insumo's internal code at the 15 characters its field takes, of the widest capital.
inline constexpr const char* CODIGO_INTERNO = "WWWWWWWWWWWWWWW";
// The longest destination name: a list of destinations shows it whole.
inline constexpr const char* DESTINO = "Demais localidades do País - Área de Livre Comércio";
} // namespace amostra

// The destinations' names as the delivered LOCAL_DESTINO table holds them (no import changes
// them). Two differ only at their end, so a destination column must be wide enough to tell them apart.
inline constexpr const char* DESTINOS[] = {"Amazônia Ocidental", "Demais localidades do País",
                                           "Amazônia Ocidental - Área de Livre Comércio",
                                           "Demais localidades do País - Área de Livre Comércio"};

// Column c of the grid shows destination names.
void DefineColunaDestino(plat::Grade* grade, int c);
// Column c of the grid is of kind `tipo`; a destination column also learns the destinations.
void DefineTipoColuna(plat::Grade* grade, int c, plat::TipoColuna tipo);

// The longest names of the reference tables: a product's, an insumo's or an NCM's description,
// and the NCM table's statistical unit.
inline constexpr int COMPRIMENTO_NOME = 80;
inline constexpr int COMPRIMENTO_UNIDADE_ESTATISTICA = 50;

// Every cell emptied, captions included; the title row alone; then, column by column, the
// width, the caption, the alignment, the kind and the widest text of the table. The grid gets
// the table's column count.
void ConfiguraGradeColunas(plat::Grade* grade, std::span<const ColunaGrade> colunas);

// The grid cut back to its title row, then one row per row of `consulta` (run on the shared
// connection), each cell its column's stored text unchanged (a null is an empty cell), except
// where `formata` rewrites it; row 1 made current when a row came, which raises the grid's
// RowColChange. The rows go into the grid in one step, after the query is read. Returns the
// number of rows loaded: 0 also when the query failed, whose error the database layer has reported.
int CarregaGradeColunas(plat::Grade* grade, const Sql& consulta, std::span<const ColunaGrade> colunas,
                        const std::function<void(int coluna, QString& texto)>& formata = {});

class Recordset;

// The current row of a grid query as the `colunas` cells of one grid row, the way the
// individual window's grids take their rows: an empty selector cell, then the query's columns
// in grid order (grid column c is query column c - 1) as stored, except grid column
// `colunaFormatada`, which `formata` rewrites (a DI or DSI number with its punctuation, an NCM
// with its points).
QStringList LinhaGradeTabulada(const Recordset& rs, int colunas, int colunaFormatada = -1,
                           QString (*formata)(const QString&) = nullptr);

} // namespace vut
