#pragma once
// Reference lists both declaration windows fill from the database.
#include <QList>

namespace plat { class Lista; }

namespace vut {

// Adds every unit of measure's name, in name order, to each of `listas` in turn (row by row),
// on the shared connection. Nothing is chosen and the lists are not emptied first: each
// window fills them once.
void CarregaUnidadesMedida(const QList<plat::Lista*>& listas);

} // namespace vut
