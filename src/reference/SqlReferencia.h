#pragma once
// The statements of the lookup and maintenance dialogs. Codes, names and filters travel as
// bound values, so an apostrophe in a filter or a name is data like any other character.
#include "database/Conexao.h"

#include <optional>

namespace vut {

// Product grid: every product, or with a non-blank filter those whose code begins with the
// filter, blanks around either and letter case aside; in code order. Maintenance lists the
// whole table.
Sql SqlGridProduto(const QString& filtro, bool manutencao);
// The duplicate checks find a stored code whatever blanks surround it (an older database can
// hold "ZZ8 " beside a typed "ZZ8": the record file carries both alike), and a product's
// whatever its letter case ("ab" is the product "AB", see CodigoProduto.h). `exceto` is the
// stored key of the row being altered, which is no duplicate of itself.
Sql SqlVerificaProduto(const QString& codigo, const std::optional<QString>& exceto = std::nullopt);
Sql SqlIncluiProduto(const QString& codigo, const QString& nome);
Sql SqlAlteraProduto(const QString& codigo, const QString& nome, const QString& codigoAnterior);
Sql SqlExcluiProduto(const QString& codigo);

// Unit grid: the whole table in code order.
Sql SqlGridUnidadeMedida();
Sql SqlVerificaUnidadeMedida(const QString& codigo, const std::optional<QString>& exceto = std::nullopt);
Sql SqlIncluiUnidadeMedida(const QString& codigo, const QString& nome);
Sql SqlAlteraUnidadeMedida(const QString& codigo, const QString& nome, const QString& codigoAnterior);
Sql SqlExcluiUnidadeMedida(const QString& codigo);

// NCM and currency lists, filtered by the beginning of the code as the product grid.
Sql SqlGridNCM(const QString& filtro);
Sql SqlGridMoeda(const QString& filtro);

// An NCM code as the list shows it: "@@@@.@@.@@", placeholders filled from the right, so
// eight digits read dddd.dd.dd.
QString FormataNCM(const QString& codigo);

} // namespace vut
