#pragma once
// Deleting an item of the outgoing invoice, whatever its page: the question first, then the one
// ITEM_NFS row; its page row, own rates and documents go with it by the schema's cascades.
#include <QString>

namespace vut {

namespace msg {
inline const QString EXCLUI_ITEM_NOTA = QStringLiteral("Deseja realmente excluir?");
} // namespace msg

// "Deseja realmente excluir?", or the page's own question (information, Yes and No); on Yes
// the pending-changes flag is set and the item `idItem` deleted on the window's connection.
// True when it was deleted.
bool ExcluiItemNota(qint64 idItem, const QString& pergunta = msg::EXCLUI_ITEM_NOTA);

} // namespace vut
