#pragma once
// The kinds of a grid column (see Grade.h), apart, so that the pages' column tables can name
// them without the grid itself.

namespace plat {

// What a column shows, as the page that lays the grid out knows it. The grid's width is shared
// out by kind, in a fixed order: number and code columns whole and every other shown column at
// its least width; then what is left goes to a destination column, up to its longest name;
// then to the name columns, in proportion to their page widths. A column with no value in any
// row takes nothing beyond its least width. Where the least widths do not fit, the grid scrolls
// sideways inside itself.
enum class TipoColuna {
    Fixa,    // keeps its least width (the selector column, and a column no page has described)
    Numero,  // quantities, values, document numbers, adição, item: at least as wide as its widest text
    Codigo,  // product, insumo and NCM codes, séries, CFOP: whole, and no wider
    Destino, // a destination's name: wide enough to tell the destinations apart, then up to the longest
    Nome,    // names and descriptions: the rest of the width; a cut name gives it in the cell's tooltip
};

} // namespace plat
