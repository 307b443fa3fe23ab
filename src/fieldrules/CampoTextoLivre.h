#pragma once
// Free text stored in the database. The apostrophe is refused on typing so stored texts look
// as they always have; the value still travels as a bound parameter, since a paste gets past
// any key filter.
namespace plat { class CampoTexto; }

namespace vut {

namespace CampoTextoLivre {
// Key filter: the apostrophe (39) is discarded, every other key passes.
void KeyPress(int& codigo);
// Wires the rule to a box: the key filter and selection on entry.
void Aplica(plat::CampoTexto* campo);
} // namespace CampoTextoLivre

} // namespace vut
