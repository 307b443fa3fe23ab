#pragma once
// Free text stored in the database. The apostrophe is refused on typing so stored texts look
// as they always have; the value still travels as a bound parameter, since a paste gets past
// any key filter.
#include <QString>

namespace plat { class CampoTexto; }

namespace vut {

namespace CampoTextoLivre {
// Key filter: the apostrophe (39) is discarded, every other key passes.
void KeyPress(int& codigo);
// Wires the rule to a box: the key filter and selection on entry.
void Aplica(plat::CampoTexto* campo);
// The text as a save stores it: without the blanks around it, which the record file's reader
// takes off, so a declaration written, read back and written again gives the same file; empty
// text, never NULL, for none. Every save of a rate's legal ground goes through it.
QString Guardado(const QString& digitado);
} // namespace CampoTextoLivre

} // namespace vut
