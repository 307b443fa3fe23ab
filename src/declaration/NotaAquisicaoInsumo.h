#pragma once
// What the insumo acquisition invoice entries of both declaration windows share beyond the
// invoice rules: the Decreto-Lei 288/67 box's hold on the unit value.
namespace plat { class CaixaMarcacao; class CampoTexto; }

namespace vut {

// The box's reaction, by the user or from code: the unit value opened (window colour) while
// the box is ticked, closed (button face) otherwise, and emptied either way, so that an
// untick discards a typed value and a tick starts from an empty field.
void DecretoLeiNotaInsumoClick(const plat::CaixaMarcacao* decretoLei, plat::CampoTexto* valorUnitario);

} // namespace vut
