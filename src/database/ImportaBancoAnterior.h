#pragma once
// Take-over of the previous version's database: its declarations, numerator and reference
// tables replace the program's own, in one transaction, after the user confirms each loss.
#include "reference/ImportaTabela.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace vut {

// One statement of the copy, in the order they run.
struct LinhaPlanoCopia {
    // CopiaProdutos: the product table, one row per product (see ImportaBancoAnterior.cpp).
    enum class Tipo { Esvazia, Copia, CopiaProdutos };
    struct Constante {
        QString coluna;
        QString valor;
    };

    Tipo tipo;
    QString tabela;
    // Copia: the columns read from the old table, under the same names in the program's; empty
    // means every column of the program's table.
    QStringList colunas;
    // Copia: columns the old table lacks, filled with these values.
    QList<Constante> constantes;
    // The progress bar's value once this statement has run; negative: left as it is.
    int andamento = -1;
    // Copia: the table keys a product or insumo code per declaration, so the rows of the
    // declarations left out of the take-over (see ImportaBancoAnterior.cpp) are not copied.
    bool soDeclaracoesTomadas = false;
    // Copia: only the old rows the table does not hold yet, each once (a table the take-over
    // adds to without emptying it, taken over again from the same file).
    bool soLinhasNovas = false;
};

const std::vector<LinhaPlanoCopia>& PlanoCopiaBancoAnterior();

// The copy of the old file is written beside the program's database under this prefix, a new
// name each run, and removed when the import ends.
inline const QString PREFIXO_COPIA_BANCO_ANTERIOR = QStringLiteral("IMPORTA_V1_");

// Removes what a take-over stopped midway (the program killed) left beside the database: copies
// under that prefix and the reader's temporaries of them; nothing else. The caller holds the
// database's lock, so no other take-over is running on that folder.
void RemoveRestosImportacaoAnterior();

// Takes over the file `nomeArquivo` of the folder `pasta`. True when the copy was committed;
// false when the user declined, the file was refused or the copy failed (each told by its own
// message), the program's database then as it was. Every product and insumo code is stored as a
// record file carries it (see CodigoComoNoArquivo). A declaration that holds one product or
// insumo more than once where this version keeps it once is left out, the others taken over,
// and one box at the end names each such declaration with its codes. The window running it has
// set the hourglass and shown its progress bar at 0.
bool ImportaBancoVersaoAnterior(const QString& pasta, const QString& nomeArquivo,
                                const AndamentoImportacao& andamento = {});

} // namespace vut
