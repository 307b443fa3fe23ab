#pragma once
// The reference rows a record file names: products and units of measure are registered while
// the items are read, and counted for the import report; NCM codes must already be there.
// Everything runs on the shared connection, inside the run's transaction.
#include "recordfile/ContextoRestauracao.h"

#include <QString>

namespace vut {

// The name loses every blank and non-breaking space, wherever it stands, and the caller's
// variable keeps it so. A unit is registered when a stored name is the same once it loses them
// too; one that is not takes the first free code from "01" to "99", under the cleaned name.
// True in every case, also when no code is left (a message then tells so, and the item keeps
// its unit name without a unit row).
bool CadastraUnidadeMedida(ContextoRestauracao& ctx, QString& nome);

// Code and name trimmed; an existing code, also one stored with blanks around it, takes the name
// (counted as altered, even when the name is the same), a new one is inserted (counted). True
// in every case.
bool CadastraProduto(ContextoRestauracao& ctx, const QString& codigo, const QString& nome);

// Whether the code is stored, whatever blanks surround it here or in the table.
bool ExisteProduto(ContextoRestauracao& ctx, const QString& codigo);
bool ExisteNCM(ContextoRestauracao& ctx, const QString& codigo);

} // namespace vut
