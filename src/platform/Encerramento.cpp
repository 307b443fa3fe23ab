#include "platform/Encerramento.h"

#include <cstdlib>

namespace plat {
namespace {
Encerrador& encerradorAtual()
{
    static Encerrador e;
    return e;
}
} // namespace

void EncerraPrograma(int codigo)
{
    if (encerradorAtual())
        encerradorAtual()(codigo);
    // No window runs its closing steps: the process ends here.
    std::_Exit(codigo);
}

Encerrador DefineEncerrador(Encerrador encerrador)
{
    Encerrador anterior = std::move(encerradorAtual());
    encerradorAtual() = std::move(encerrador);
    return anterior;
}

} // namespace plat
