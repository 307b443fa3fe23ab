/*
 * Routes a file request to the record writer, the record reader or the previous-database import.
 * When a replacement executor has been set, that executor runs instead. Setting one returns the
 * previous executor so that a caller can put it back.
 */
#include "filepicker/DespachoArquivo.h"

#include "database/ImportaBancoAnterior.h"
#include "recordfile/GravaArquivoVUT.h"
#include "recordfile/RestauraArquivoVUT.h"

namespace vut {
namespace {

ExecutorOperacaoArquivo& executor()
{
    // Built on first use and empty until DefineExecutorOperacaoArquivo stores one.
    static ExecutorOperacaoArquivo e;
    return e;
}

bool executaOperacao(const PedidoOperacaoArquivo& pedido)
{
    switch (pedido.operacao) {
    case TipoOperacaoArquivo::GravaArquivoVUT:
        GravaArquivoVUT(pedido.idVUT);
        return false;
    case TipoOperacaoArquivo::RestauraArquivoVUT:
        // Every outcome is told by the run's own messages; the caller reads no result.
        RestauraArquivoVUT(pedido.pasta, pedido.nomeArquivo, pedido.andamento);
        return true;
    case TipoOperacaoArquivo::ImportaBancoVersaoAnterior:
        return ImportaBancoVersaoAnterior(pedido.pasta, pedido.nomeArquivo, pedido.andamento);
    }
    return false;
}

} // namespace

bool DespachaOperacaoArquivo(const PedidoOperacaoArquivo& pedido)
{
    if (executor())
        return executor()(pedido);
    return executaOperacao(pedido);
}

ExecutorOperacaoArquivo DefineExecutorOperacaoArquivo(ExecutorOperacaoArquivo novo)
{
    ExecutorOperacaoArquivo anterior = std::move(executor());
    executor() = std::move(novo);
    return anterior;
}

} // namespace vut
