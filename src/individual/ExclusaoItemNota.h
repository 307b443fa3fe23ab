#pragma once
// Deleting an item of the outgoing invoice, whatever its page: the question first, then the one
// ITEM_NFS row; its page row, own rates and documents go with it by the schema's cascades.
#include <QtGlobal>

namespace vut {

// "Deseja realmente excluir?" (information, Yes and No); on Yes the pending-changes flag is set
// and the item `idItem` deleted on the window's connection. True when it was deleted.
bool ExcluiItemNota(qint64 idItem);

} // namespace vut
