// Benchmark of the record file writer: the writer's benchmark declarations (a monthly and an
// individual one of 10,000 items each, see bench_declaracoes.h), written for transmission.
// Prints items per second, the file's size and SHA-256 (the file must stay the same byte for
// byte whatever the writer's changes), and beside them the writer's time over the time
// the sqlite3 shell takes to read every row of the same declaration's tables, measured in the
// same run on the same database (the shell's start-up taken off); each the best of three runs.
// Build it apart from the sanitized test build: -DVUT_BENCH=ON -DVUT_SANITIZE=OFF.
#include "bench_declaracoes.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QTemporaryDir>

namespace {

QByteArray sha256(const QString& caminho)
{
    QFile f(caminho);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!f.open(QIODevice::ReadOnly) || !hash.addData(&f))
        return QByteArrayLiteral("(unreadable)");
    return hash.result().toHex();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString shell = bench::sqlite3();
    if (shell.isEmpty()) {
        std::fprintf(stderr, "bench_grava: sqlite3 not found on the search path\n");
        return 2;
    }
    QTemporaryDir dir;
    const QString saida = bench::preparaDeclaracoes(dir.path());
    const QString banco = QDir(dir.path()).filePath(vut::ARQUIVO_BANCO);
    const double partida = bench::partidaShell(shell, banco, dir.path());

    bench::imprimeCabecalho();
    std::printf("%-11s %9s %10s %11s | %9s %9s %9s %7s\n", "declaration", "seconds", "items/s", "file bytes",
                "rows", "sqlite3 s", "net s", "ratio");
    QStringList hashes;
    for (const bench::Declaracao& d : bench::DECLARACOES) {
        // Each side the best of three, as one hiccup of a busy machine would otherwise count.
        bench::Gravacao g = bench::grava(d, saida);
        for (int i = 0; i < 2; ++i) {
            const bench::Gravacao outra = bench::grava(d, saida);
            g.segundos = std::min(g.segundos, outra.segundos);
        }
        const QStringList leitura = bench::leituraDaDeclaracao(d);
        const QString arquivoSQL = QDir(dir.path()).filePath(QStringLiteral("le-%1.sql").arg(QLatin1String(d.tipo)));
        bench::gravaTexto(arquivoSQL, leitura.join(QLatin1Char('\n')).toUtf8() + '\n');
        double segShell = 1e9;
        for (int i = 0; i < 3; ++i)
            segShell = std::min(segShell, bench::rodaShell(shell, banco, arquivoSQL));
        const double liquido = std::max(segShell - partida, 1e-6);
        std::printf("%-11s %9.2f %10.0f %11lld | %9lld %9.3f %9.3f %7.2f\n", d.tipo, g.segundos,
                    bench::ITENS / g.segundos, static_cast<long long>(QFileInfo(g.arquivo).size()),
                    static_cast<long long>(bench::linhasLidas(leitura)), segShell, liquido, g.segundos / liquido);
        hashes << QStringLiteral("%1 %2 bytes sha256 %3")
                      .arg(QLatin1String(d.tipo))
                      .arg(QFileInfo(g.arquivo).size())
                      .arg(QString::fromLatin1(sha256(g.arquivo)));
    }
    for (const QString& linha : hashes)
        std::printf("%s\n", qPrintable(linha));
    std::printf("ratio: the writer's time over the shell's reading every row of the declaration's tables, "
                "without its start-up (%.1f ms)\n",
                partida * 1000);
    vut::FechaConexao(vut::cn);
    plat::DefineRespondedor({});
    return 0;
}
