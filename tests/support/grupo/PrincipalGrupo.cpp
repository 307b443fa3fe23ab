// The main of a folder's test executable: runs the test file named by the first argument, with the
// remaining arguments given to Qt Test as usual:
//   build-testes/tests/core_testes core_tst_janela [testFunction[:dataTag]] [-v2 ...]
#include "GrupoTestes.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

std::map<std::string, grupo::Programa>& programas()
{
    static std::map<std::string, grupo::Programa> mapa;
    return mapa;
}

std::string semExtensao(const std::string& nome)
{
    const auto ponto = nome.rfind('.');
    return ponto == std::string::npos ? nome : nome.substr(0, ponto);
}

} // namespace

bool grupo::registra(const char* fonte, Programa programa)
{
    const std::string caminho(fonte);
    const auto barra = caminho.find_last_of("/\\");
    const std::string arquivo = barra == std::string::npos ? caminho : caminho.substr(barra + 1);
    const std::string pastaCompleta = barra == std::string::npos ? std::string() : caminho.substr(0, barra);
    const auto barraPasta = pastaCompleta.find_last_of("/\\");
    const std::string pasta = barraPasta == std::string::npos ? pastaCompleta : pastaCompleta.substr(barraPasta + 1);
    programas()[pasta + "_" + semExtensao(arquivo)] = programa;
    return true;
}

int main(int argc, char* argv[])
{
    const auto programa = argc > 1 ? programas().find(argv[1]) : programas().end();
    if (programa == programas().end()) {
        std::fprintf(stderr, "Uso: %s <teste> [argumentos do Qt Test]\nTestes:\n", argc > 0 ? argv[0] : "testes");
        for (const auto& [nome, _] : programas())
            std::fprintf(stderr, "  %s\n", nome.c_str());
        return 2;
    }
    // The program sees itself under the name its executable had (argv[0] names the test log, message
    // box titles left empty and the pictures the tests save), from the same folder.
    const std::string proprio(argv[0]);
    const auto barra = proprio.find_last_of('/');
    std::string nome = (barra == std::string::npos ? std::string() : proprio.substr(0, barra + 1)) + programa->first;
    std::vector<char*> argumentos{nome.data()};
    for (int i = 2; i < argc; ++i)
        argumentos.push_back(argv[i]);
    argumentos.push_back(nullptr);
    int quantos = argc - 1;
    return programa->second(quantos, argumentos.data());
}
