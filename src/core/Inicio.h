#pragma once
#include <QString>
#include <functional>
#include <stdexcept>

namespace vut {

// The program's entry: stores the program's folder, opens the main window (which compacts
// and opens the database), shows the splash window and runs the event loop. Returns the
// process's exit code.
int Main();

// Gives the program its name, the one the About window shows, so that no window or message
// box ever shows the executable's name; a box without a title of its own carries it.
void NomeiaPrograma();

// Shows the splash window on top of everything for three seconds. A failure on the way is
// reported ("Erro ao iniciar o aplicativo.") and start-up goes on.
void ExibeSplash();

// Returns at the first clock reading (plat::Agora, whole seconds) more than `segundos` after
// the first one. Meanwhile windows still paint, but no user input is handled.
void Aguarda(qint16 segundos);

// An error with a number, as the start-up's report shows it.
struct ErroAplicativo : std::runtime_error {
    ErroAplicativo(const QString& descricao, long n)
        : std::runtime_error(descricao.toStdString()), numero(n) {}
    long numero;
};

// Test seam: runs on every turn of Aguarda's loop (tests move their fixed clock here, or
// throw to make the splash step fail). Empty restores nothing-to-do. Returns the previous one.
using AcaoEspera = std::function<void()>;
AcaoEspera DefineAcaoEspera(AcaoEspera acao);

} // namespace vut
