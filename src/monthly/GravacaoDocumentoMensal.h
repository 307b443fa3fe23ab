#pragma once
// The include and alter that every document kind of the monthly pages runs, the foreign
// products' DI, DSI and NF as the insumos': checks, duplicate query, statement, the new row's
// key, the grid's reload and the entry's clearing, in that order. What tells one kind from
// another (its fields, statements, messages and the steps only it takes) comes in as
// parameters.
#include "database/Conexao.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

namespace plat { class CaixaMarcacao; }

namespace vut {

class Recordset;
class frmVUTmensalNovo;

// Where an include reads the key its row got: the table's highest, through `registro` (the
// window's record set kept for that table), into `chave`, which keeps its value when none
// comes back.
struct ChaveIncluida {
    const char* tabela = nullptr;
    const char* coluna = nullptr;
    const char* apelido = nullptr;
    Recordset* registro = nullptr;
    QString* chave = nullptr;
};
void LeChaveIncluida(const ChaveIncluida& c);

struct InclusaoDocumento {
    std::function<bool()> valida;
    // The duplicate query into the window's recExiste; true when it found a row.
    std::function<bool()> repetida;
    std::function<void()> falhaRepetida;
    std::function<Sql()> insercao;
    ChaveIncluida chave;
    // What the kind writes beside its row, once the key is known; may be empty.
    std::function<void()> depoisDaChave;
    std::function<void()> recarrega;
    std::function<void()> limpa;
};
// A duplicate query that did not open cannot vouch for the document: nothing is written then.
void IncluiDocumento(Recordset& existe, const InclusaoDocumento& p);

struct AlteracaoDocumento {
    // The checks before anything, the kind's test for a chosen row among them.
    std::function<bool()> valida;
    // Whether the entry's identity differs from the grid row's: an unchanged one would find
    // the document itself, so only a changed one is looked up.
    std::function<bool()> mudou;
    std::function<bool()> repetida;
    std::function<void()> falhaRepetida;
    std::function<Sql()> alteracao;
    std::function<void()> depoisDaAlteracao; // may be empty
    std::function<void()> recarrega;
    // After the reload has painted: the entry cleared, the focus and the buttons, in the
    // kind's own order.
    std::function<void()> conclui;
};
void AlteraDocumento(Recordset& existe, const AlteracaoDocumento& p);

// A DI's Decreto-Lei 288/67 row: its table, the columns the entry fills, in the order of
// `valores`, the boxes of which either asks for the row, and the window's keys of the DI and
// of its row.
struct Import288DI {
    const char* tabela = nullptr;
    QStringList colunas;
    std::function<QVariantList()> valores;
    QList<const plat::CaixaMarcacao*> caixas;
    QString* idDI = nullptr;
    QString* idI288 = nullptr;
};
// After a DI's include: the row written and its key read when asked for; otherwise no key.
void Import288DIIncluida(frmVUTmensalNovo& janela, const Import288DI& d);
// After a DI's alter: when asked for, the row updated, or written when the DI had none;
// otherwise the DI's row deleted.
void Import288DIAlterada(frmVUTmensalNovo& janela, const Import288DI& d);

} // namespace vut
