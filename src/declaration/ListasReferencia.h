#pragma once
// Reference lists both declaration windows fill from the database.
#include "database/Conexao.h"

#include <QList>
#include <QString>

#include <optional>

namespace plat { class Lista; }

namespace vut {

class Recordset;

// Adds every unit of measure's name, in name order, to each of `listas` in turn (row by row),
// on the shared connection. Nothing is chosen and the lists are not emptied first: each
// window fills them once. With `daDeclaracao` (the unit names the opened declaration's rows
// hold, SqlUnidadesDaDeclaracao), each of those that is no unit of the table (see
// UnidadeMedida.h) is offered too, once, in its place by name: a declaration restored or taken
// over by an earlier version can hold such units, and its rows must still show and keep them.
void CarregaUnidadesMedida(const QList<plat::Lista*>& listas, const std::optional<Sql>& daDeclaracao = std::nullopt);
// The unit names the rows of the declaration `idMicro` hold: a monthly one's items, PI com PPB
// destinations and insumos, an individual one's invoice items and insumos.
Sql SqlUnidadesDaDeclaracao(const QString& idMicro, bool mensal);

// Appends one entry per remaining row of `rs`, in its order: the text of `colunaTexto`, the
// row's key `colunaChave` as item data. The window's combo guard is set meanwhile, so the
// list's handler ignores the filling; nothing is chosen.
void EncheListaComChaves(plat::Lista* lista, Recordset& rs, const QString& colunaTexto, const QString& colunaChave,
                         bool& vControleCombo);

} // namespace vut
