// Benchmark of the record file reader: the writer's benchmark declarations (a monthly and an
// individual one of 10,000 items each, see bench_declaracoes.h) written for transmission, then
// each file imported into an empty database of its own. Prints the writer's figure beside the
// reader's records and items per second for the same file.
// Build it apart from the sanitized test build: -DVUT_BENCH=ON -DVUT_SANITIZE=OFF.
#include "bench_declaracoes.h"

#include "recordfile/RestauraArquivoVUT.h"
#include "reference/ImportaTabela.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The NCM codes the benchmark declarations' items and insumos name.
const char* const NCMS[] = {"87141000", "72085100"};

qint64 linhas(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(arquivo));
    return f.readAll().count('\n') + 1;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace vut;
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString saida = bench::preparaDeclaracoes(dir.path());
    bench::Gravacao gravacoes[std::size(bench::DECLARACOES)];
    for (std::size_t i = 0; i < std::size(bench::DECLARACOES); ++i)
        gravacoes[i] = bench::grava(bench::DECLARACOES[i], saida);
    FechaConexao(cn);

    bench::imprimeCabecalho();
    std::printf("%-11s %9s %10s | %9s %9s %10s %10s\n", "declaration", "write s", "items/s", "records", "read s",
                "records/s", "items/s");
    for (std::size_t i = 0; i < std::size(bench::DECLARACOES); ++i) {
        const bench::Gravacao& g = gravacoes[i];
        QTemporaryDir vazio;
        bench::abreBancoNovo(vazio.path());
        for (const char* ncm : NCMS)
            ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO NCM_ITEM (CD_NCM_PRODUTO) VALUES (?)"), {QString::fromLatin1(ncm)}));
        vImportaTabela = QStringLiteral("NAO");
        bench::mensagens().clear();
        QElapsedTimer t;
        t.start();
        RestauraArquivoVUT(saida, QFileInfo(g.arquivo).fileName());
        const double segundos = double(t.nsecsElapsed()) / 1e9;
        if (bench::mensagens().size() != 1 || !bench::mensagens().first().startsWith(QStringLiteral("Relatório da importação:")))
            qFatal("read failed: %s", qPrintable(bench::mensagens().join(QStringLiteral(" / "))));
        const qint64 registros = linhas(g.arquivo);
        std::printf("%-11s %9.2f %10.0f | %9lld %9.2f %10.0f %10.0f\n", bench::DECLARACOES[i].tipo, g.segundos,
                    bench::ITENS / g.segundos, static_cast<long long>(registros), segundos, registros / segundos,
                    bench::ITENS / segundos);
        FechaConexao(cn);
    }
    plat::DefineRespondedor({});
    return 0;
}
