#pragma once
// Reference lists both declaration windows fill from the database.
#include <QList>
#include <QString>

namespace plat { class Lista; }

namespace vut {

class Recordset;

// Adds every unit of measure's name, in name order, to each of `listas` in turn (row by row),
// on the shared connection. Nothing is chosen and the lists are not emptied first: each
// window fills them once.
void CarregaUnidadesMedida(const QList<plat::Lista*>& listas);

// Appends one entry per remaining row of `rs`, in its order: the text of `colunaTexto`, the
// row's key `colunaChave` as item data. The window's combo guard is set meanwhile, so the
// list's handler ignores the filling; nothing is chosen.
void EncheListaComChaves(plat::Lista* lista, Recordset& rs, const QString& colunaTexto, const QString& colunaChave,
                         bool& vControleCombo);

} // namespace vut
