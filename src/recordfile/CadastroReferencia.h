#pragma once
// The reference rows a record file names: products and units of measure are registered while
// the items are read, and counted for the import report; NCM codes must already be there.
// Everything runs on the shared connection, inside the run's transaction.
#include "recordfile/ContextoRestauracao.h"

#include <QString>

namespace vut {

// The unit an item or insumo of the file names, found or registered; the caller's variable then
// holds the name the item is to store, so the item and the table always agree. A unit the table
// holds under any blanks (the import pads names to their field; "METRO CUBICO" against
// "METROCUBICO") is the table's own name, preferably one that is the file's once trimmed, and
// nothing is added. One it lacks takes the first free code from "01" to "99" under the file's
// name trimmed, its inner blanks kept, so the declaration written again carries the name it was
// read with. A name of blanks only names no unit: the variable becomes empty. True in every
// case, also when no code is left (a message then tells so, and the item keeps the file's name
// trimmed without a unit row).
bool CadastraUnidadeMedida(ContextoRestauracao& ctx, QString& nome);

// The product a record names, found or registered; the caller's variable then holds the code
// the item (or insumo) is to store. The code as a record file carries it (CodigoComoNoArquivo:
// trimmed, a tab or another control character a blank), the name trimmed. A code the table holds
// under the product's key (see CodigoProduto.h: in another case of A to Z, stored with blanks
// around it, or, by an earlier version, with a tab where the file has a blank) is that product:
// every such row takes the name (counted as altered, even when the name is the same), and the
// item takes the table's code trimmed, the one spelled as the file's where there are several,
// else the first in code order. A new code is inserted (counted). True in every case.
bool CadastraProduto(ContextoRestauracao& ctx, QString& codigo, const QString& nome);
// The code a row of the file's `codigo` is to store, as CadastraProduto chose it, without
// registering anything: the file's code as a record file carries it where the table lacks it.
QString CodigoProdutoGuardado(ContextoRestauracao& ctx, const QString& codigo);

// Whether the code is stored, as the pages find a product.
bool ExisteProduto(ContextoRestauracao& ctx, const QString& codigo);
bool ExisteNCM(ContextoRestauracao& ctx, const QString& codigo);

} // namespace vut
