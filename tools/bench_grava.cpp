// Benchmark of the record file writer: the writer's benchmark declarations (a monthly and an
// individual one of 10,000 items each, see bench_declaracoes.h), written for transmission.
// Prints items per second and the file's size.
// Build it apart from the sanitized test build: -DVUT_BENCH=ON -DVUT_SANITIZE=OFF.
#include "bench_declaracoes.h"

#include <QCoreApplication>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString saida = bench::preparaDeclaracoes(dir.path());

    bench::imprimeCabecalho();
    std::printf("%-11s %12s %12s %14s\n", "declaration", "seconds", "items/s", "file bytes");
    for (const bench::Declaracao& d : bench::DECLARACOES) {
        const bench::Gravacao g = bench::grava(d, saida);
        std::printf("%-11s %12.2f %12.0f %14lld\n", d.tipo, g.segundos, bench::ITENS / g.segundos,
                    static_cast<long long>(QFileInfo(g.arquivo).size()));
    }
    vut::FechaConexao(vut::cn);
    plat::DefineRespondedor({});
    return 0;
}
