/*
 * Begin, commit and roll back on the shared connection `cn`. A missing connection, or a begin or
 * commit the connection refuses, goes through Falha, which reports the failure to BDTrataErro.
 */
#include "core/Transacao.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"

#include <QSqlError>

namespace vut {
namespace {

[[noreturn]] void Falha()
{
    // This message stays only when `cn` is null; with a connection, its last error replaces both
    // fields.
    ErroBD erro{-1, QStringLiteral("Conexão com o banco de dados não está aberta.")};
    if (cn) {
        const QSqlError e = cn->db().lastError();
        bool ok = false;
        // A numeric native code is used as is; otherwise the negated QSqlError type, e.g. type 2
        // gives -2.
        erro.numero = e.nativeErrorCode().toLongLong(&ok);
        if (!ok)
            erro.numero = -int(e.type());
        erro.descricao = e.text();
    }
    BDTrataErro(erro, cn.get());
}

} // namespace

void IniciaTransacao()
{
    if (!cn || !cn->BeginTrans())
        Falha();
}

void ConfirmaTransacao()
{
    if (!cn)
        Falha();
    // Without an open transaction everything written is already stored.
    if (cn->emTransacao() && !cn->CommitTrans())
        Falha();
}

void DesfazTransacao()
{
    if (cn && cn->emTransacao())
        cn->RollbackTrans();
}

} // namespace vut
