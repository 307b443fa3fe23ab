#pragma once
// The previous version kept its data in an Access (Jet) database file, which SQLite can neither
// read nor attach. This reader turns such a file into an SQLite file with the same table and
// column names, so the take-over of that data runs on SQLite alone.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <functional>
#include <memory>

namespace plat {

enum class FalhaAccess {
    Nenhuma,
    NaoEAccess, // the file is not a Jet database (empty, text, SQLite, anything else)
    Ilegivel,   // missing, a folder, a read error, a damaged page, or the copy could not be written
    Interrompido // the reading process crashed, ran past its time or memory, or was killed
};

struct ResultadoAccess {
    FalhaAccess falha = FalhaAccess::Nenhuma;
    QString descricao; // for the message; empty on success
    bool sucesso() const { return falha == FalhaAccess::Nenhuma; }
};

// Column types of the copy: byte, integer, long integer and counter as INTEGER; Yes/No as
// INTEGER 0 or 1; date and time as ISO text (see DataHoraAccessIso); everything else as TEXT,
// text and memo exactly as stored, in UTF-8; binary and OLE values in hexadecimal. A null stays
// NULL. The Jet system tables are left out.
class LeitorAccess {
public:
    virtual ~LeitorAccess() = default;
    // Reads arquivoAccess (never writing to it, nothing created beside it) and writes every user
    // table with all its rows into a new SQLite file at destinoSQLite. The file appears there only
    // when the whole copy succeeded: a failure leaves the destination as it was.
    virtual ResultadoAccess CopiaParaSQLite(const QString& arquivoAccess, const QString& destinoSQLite) = 0;
};

// The reader the program uses.
LeitorAccess& LeitorAccessAtual();

// Test seam: the given reader (owned by the caller) replaces the program's; null restores it.
// Returns the one set before (null when it was the program's own).
LeitorAccess* DefineLeitorAccess(LeitorAccess* leitor);

// The program's reader: the file is read by a process of its own (the helper executable below,
// started without a shell), so that a file that makes the library loop, eat memory or crash
// costs that process and not the program. Past `segundos` or `megabytes` the process is killed,
// and whatever it left beside the destination is removed.
struct LimitesLeitorAccess {
    int segundos = 120;
    qint64 megabytes = 1024;
};
std::unique_ptr<LeitorAccess> CriaLeitorAccessProcesso(const QString& executavel = {},
                                                       LimitesLeitorAccess limites = {});

// What the helper prints on its error output is passed on to the program's, the first
// `LIMITE_ERROS_LEITOR_ACCESS` bytes of it and then one line saying how much was left out: a
// damaged file can make the reading library print the same warning millions of times.
inline constexpr qint64 LIMITE_ERROS_LEITOR_ACCESS = 64 * 1024;
using SaidaErrosLeitorAccess = std::function<void(const QByteArray& bytes)>;
// Test seam: where the passed-on bytes go (the program's error output when empty). Returns the
// sink set before.
SaidaErrosLeitorAccess DefineSaidaErrosLeitorAccess(SaidaErrosLeitorAccess saida);

// The helper executable, installed beside the program's own.
inline constexpr char NOME_LEITOR_ACCESS[] = "vut_leitoraccess";
QString ExecutavelLeitorAccess();

// The helper's whole work: `argv[1]` read into `argv[2]` by CriaLeitorAccessArquivo's reader.
// Its exit code and standard output carry the result to the program.
int ExecutaLeitorAccessFilho(int argc, char** argv);

// Files an interrupted copy to `destinoSQLite` may have left beside it (the copy under its
// temporary name, and that file's journal); removes them.
void RemoveRestosCopiaAccess(const QString& destinoSQLite);

// The reader that works in this process: the helper's, and tests'. The size is where a value's buffer starts before it grows to hold
// the value whole (24 bytes at least): tests start it small to make values outgrow it.
std::unique_ptr<LeitorAccess> CriaLeitorAccessArquivo(std::size_t bufferInicial = 16384);

// A Jet date (days since 1899-12-30; before it the whole part counts back and the fraction is
// still the time of that day) as "YYYY-MM-DD" at midnight, otherwise "YYYY-MM-DD HH:MM:SS",
// to the nearest second. Empty for a value outside the years 100 to 9999 Jet can hold.
QString DataHoraAccessIso(double valor);

} // namespace plat
