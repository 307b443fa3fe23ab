/*
 * Asks the given question and, only on Yes, sets the pending-changes flag, puts the item's delete
 * in the shared vSQL and runs it on `cn`, returning true; any other answer returns false with
 * nothing written.
 */
#include "individual/ExclusaoItemNota.h"

#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "platform/MessageBox.h"

namespace vut {

bool ExcluiItemNota(qint64 idItem, const QString& pergunta)
{
    if (plat::MsgBox(pergunta, plat::Icone::Informacao, plat::Botoes::SimNao, TITULO_SISTEMA)
        != plat::Resposta::Sim)
        return false;
    vHouveAlteracao = true;
    vSQL = Sql(QStringLiteral("DELETE FROM ITEM_NFS WHERE ID_ITEM = ?"), {idItem});
    ExecutaSQL(cn, vSQL);
    return true;
}

} // namespace vut
