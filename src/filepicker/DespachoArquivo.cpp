#include "filepicker/DespachoArquivo.h"

#include "recordfile/GravaArquivoVUT.h"

namespace vut {
namespace {

ExecutorOperacaoArquivo& executor()
{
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
    case TipoOperacaoArquivo::ImportaBancoVersaoAnterior:
        // The record file reader and the previous-database import plug in here.
        return false;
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
