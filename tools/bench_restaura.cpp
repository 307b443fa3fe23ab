// Benchmark of the record file reader: the writer's benchmark declarations (a monthly and an
// individual one of 10,000 items each, see bench_declaracoes.h) written for transmission, then
// each file imported into an empty database of its own. Prints the writer's figure beside the
// reader's records and items per second for the same file, and the reader's time over the time
// the sqlite3 shell takes to insert the same rows in one transaction into a copy of the same
// empty database (foreign keys on, checked at the commit; the shell's start-up taken off).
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

// The rows the reader added to `banco`, as the shell's INSERT statements in `saida`, in the
// order they were stored: every table's rows whose key the copy `antes`, taken before the read,
// does not hold.
void linhasNovas(const QString& shell, const QString& banco, const QString& antes, const QString& pasta,
                 const QString& saida)
{
    QStringList tabelas;
    {
        vut::Recordset rs;
        vut::AbreRecordset(vut::cn,
                           QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                          "AND name NOT LIKE 'sqlite_%' ORDER BY rowid"),
                           rs);
        for (; !rs.eof(); rs.moveNext())
            tabelas << rs.texto(0);
    }
    QString sql = QStringLiteral("ATTACH %1 AS antes;\n").arg(bench::literal(antes));
    for (const QString& t : tabelas)
        sql += QStringLiteral(".mode insert %1\nSELECT * FROM main.%1 WHERE rowid NOT IN (SELECT rowid FROM antes.%1) "
                              "ORDER BY rowid;\n")
                   .arg(t);
    const QString arquivoSQL = QDir(pasta).filePath(QStringLiteral("novas.sql"));
    bench::gravaTexto(arquivoSQL, sql.toUtf8());
    bench::rodaShell(shell, banco, arquivoSQL, saida);
}

} // namespace

int main(int argc, char** argv)
{
    using namespace vut;
    QCoreApplication app(argc, argv);
    const QString shell = bench::sqlite3();
    if (shell.isEmpty()) {
        std::fprintf(stderr, "bench_restaura: sqlite3 not found on the search path\n");
        return 2;
    }
    QTemporaryDir dir;
    const QString saida = bench::preparaDeclaracoes(dir.path());
    bench::Gravacao gravacoes[std::size(bench::DECLARACOES)];
    for (std::size_t i = 0; i < std::size(bench::DECLARACOES); ++i)
        gravacoes[i] = bench::grava(bench::DECLARACOES[i], saida);
    FechaConexao(cn);

    bench::imprimeCabecalho();
    std::printf("%-11s %9s %10s | %9s %9s %10s %10s | %9s %9s %7s\n", "declaration", "write s", "items/s", "records",
                "read s", "records/s", "items/s", "rows", "sqlite3 s", "ratio");
    double partida = 0;
    for (std::size_t i = 0; i < std::size(bench::DECLARACOES); ++i) {
        const bench::Gravacao& g = gravacoes[i];
        QTemporaryDir vazio;
        bench::abreBancoNovo(vazio.path());
        for (const char* ncm : NCMS)
            ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO NCM_ITEM (CD_NCM_PRODUTO) VALUES (?)"), {QString::fromLatin1(ncm)}));
        vImportaTabela = QStringLiteral("NAO");
        // The shell's database: the same empty one, copied before the read.
        const QString banco = QDir(vazio.path()).filePath(ARQUIVO_BANCO);
        const QString bancoShell = QDir(vazio.path()).filePath(QStringLiteral("shell.mdb"));
        if (!QFile::copy(banco, bancoShell))
            qFatal("cannot copy %s", qPrintable(banco));
        if (i == 0)
            partida = bench::partidaShell(shell, bancoShell, vazio.path());
        bench::mensagens().clear();
        QElapsedTimer t;
        t.start();
        RestauraArquivoVUT(saida, QFileInfo(g.arquivo).fileName());
        const double segundos = double(t.nsecsElapsed()) / 1e9;
        if (bench::mensagens().size() != 1 || !bench::mensagens().first().startsWith(QStringLiteral("Relatório da importação:")))
            qFatal("read failed: %s", qPrintable(bench::mensagens().join(QStringLiteral(" / "))));
        const qint64 registros = linhas(g.arquivo);

        const QString insercoes = QDir(vazio.path()).filePath(QStringLiteral("insercoes.sql"));
        linhasNovas(shell, banco, bancoShell, vazio.path(), insercoes);
        QFile f(insercoes);
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(insercoes));
        const QByteArray linhasInseridas = f.readAll();
        const qint64 rows = linhasInseridas.count("INSERT INTO ");
        const QString arquivoSQL = QDir(vazio.path()).filePath(QStringLiteral("insere.sql"));
        bench::gravaTexto(arquivoSQL, "PRAGMA foreign_keys = ON;\nBEGIN;\nPRAGMA defer_foreign_keys = ON;\n"
                                          + linhasInseridas + "COMMIT;\n");
        const double segShell = bench::rodaShell(shell, bancoShell, arquivoSQL);
        const double liquido = std::max(segShell - partida, 1e-6);
        std::printf("%-11s %9.2f %10.0f | %9lld %9.2f %10.0f %10.0f | %9lld %9.3f %7.2f\n", bench::DECLARACOES[i].tipo,
                    g.segundos, bench::ITENS / g.segundos, static_cast<long long>(registros), segundos,
                    registros / segundos, bench::ITENS / segundos, static_cast<long long>(rows), segShell,
                    segundos / liquido);
        FechaConexao(cn);
    }
    std::printf("ratio: the reader's time over the shell's inserting the rows it added, without its start-up "
                "(%.1f ms)\n",
                partida * 1000);
    plat::DefineRespondedor({});
    return 0;
}
