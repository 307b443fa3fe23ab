#pragma once
// The one place where the file-picking window hands the user's choice to the record file
// writer, the record file reader and the previous-database import.
#include "reference/ImportaTabela.h"

#include <QString>
#include <functional>

namespace vut {

// Folder and name of the file last clicked in the picker's list; the previous-database import
// reads them here. They outlive the window: Cancel and the end of an import forget only the name.
inline QString vCaminhoArquivo;
inline QString vNomeArquivo;

enum class TipoOperacaoArquivo {
    GravaArquivoVUT,           // write a declaration's record file (backup or transmission)
    RestauraArquivoVUT,        // restore a backup or import a declaration file
    ImportaBancoVersaoAnterior // take over the previous version's database
};

struct PedidoOperacaoArquivo {
    TipoOperacaoArquivo operacao;
    QString idVUT;       // GravaArquivoVUT: the declaration to write (its folder is vDiretorioGravacao)
    // RestauraArquivoVUT and ImportaBancoVersaoAnterior: folder and name of the chosen file, and
    // the window's progress and pointer.
    QString pasta;
    QString nomeArquivo;
    AndamentoImportacao andamento{};
};

// Runs the operation; true when it reports success (only the previous-database import's result
// is read; the writer and the reader tell the user themselves).
bool DespachaOperacaoArquivo(const PedidoOperacaoArquivo& pedido);

// Test seam: replaces what DespachaOperacaoArquivo runs; an empty one restores it.
using ExecutorOperacaoArquivo = std::function<bool(const PedidoOperacaoArquivo&)>;
ExecutorOperacaoArquivo DefineExecutorOperacaoArquivo(ExecutorOperacaoArquivo executor);

} // namespace vut
