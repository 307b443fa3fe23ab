#pragma once
// Reference lists both declaration windows fill from the database.
#include <QList>
#include <QString>

namespace plat { class Lista; }

namespace vut {

class Recordset;

// Adds every unit of measure's name, in name order, to each of `listas` in turn (row by row),
// on the shared connection. Nothing is chosen and the lists are not emptied first: each
// window fills them once. With the opened declaration `idMicro` (monthly or not), each unit
// name its rows hold (a monthly one's items, PI com PPB destinations and insumos, an individual
// one's invoice items and insumos) that is no unit of the table (see UnidadeMedida.h) is offered
// too, once, in its place by name: a declaration restored or taken over by an earlier version can
// hold such units, and its rows must still show and keep them. A new declaration has no rows.
void CarregaUnidadesMedida(const QList<plat::Lista*>& listas, const QString& idMicro = QString(), bool mensal = true);

// Appends one entry per remaining row of `rs`, in its order: the text of `colunaTexto`, the
// row's key `colunaChave` as item data. The window's combo guard is set meanwhile, so the
// list's handler ignores the filling; nothing is chosen.
void EncheListaComChaves(plat::Lista* lista, Recordset& rs, const QString& colunaTexto, const QString& colunaChave,
                         bool& vControleCombo);

} // namespace vut
