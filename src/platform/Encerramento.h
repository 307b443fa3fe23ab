#pragma once
// Ending the program at once, as the database error routine does. Tests replace the
// ending with one that throws ProgramaEncerrado, so the failing step unwinds instead.
#include <functional>
#include <stdexcept>

namespace plat {

struct ProgramaEncerrado : std::runtime_error {
    explicit ProgramaEncerrado(int c) : std::runtime_error("program ended"), codigo(c) {}
    int codigo;
};

using Encerrador = std::function<void(int codigo)>;

// Calls the installed ending; if that returns, the process ends anyway.
[[noreturn]] void EncerraPrograma(int codigo);

// An empty ending restores the real one. Returns the previous one.
Encerrador DefineEncerrador(Encerrador encerrador);

} // namespace plat
