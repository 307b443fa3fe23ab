// Benchmark of the record file reader: the writer's benchmark declarations (a monthly and an
// individual one of 10,000 items each, see bench_declaracoes.h) written for transmission, then
// each file imported into an empty database of its own. Prints the writer's figure beside the
// reader's records and items per second for the same file, and the reader's time over the time
// the sqlite3 shell takes to insert the same rows in one transaction into a copy of the same
// empty database (foreign keys on, checked at the commit; the shell's start-up taken off).
// Then the units: the two declarations at 5,000 items whose units are spread over 50 and over 99
// names, each file read into a database whose unit table holds those names as typed, and into one
// holding them padded to their field as the table import stores them; the reader's CPU time for
// each, their ratio, and the padded read's time over the shell's. "bench_restaura unidades
// exatas|preenchidas 50|99 mensal|individual" runs one such read alone, for callgrind
// (--toggle-collect='vut::RestauraArquivoVUT*').
// Then the product codes: the same two declarations at 5,000 items read into a database whose
// product table holds their codes and 20,000 others, the declaration's as the file spells them
// and in lower case (codes typed in another case); the reader's CPU time for each, their ratio,
// and the products the read added ("bench_restaura codigos" prints that table alone).
// "bench_restaura codigos exatos|minusculas mensal|individual" runs one such read alone, for
// callgrind.
// Build it apart from the sanitized test build: -DVUT_BENCH=ON -DVUT_SANITIZE=OFF.
#include "bench_declaracoes.h"

#include "recordfile/RestauraArquivoVUT.h"
#include "reference/ImportaTabela.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <ctime>
#include <tuple>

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

// What the shell takes, without its start-up `partida`, to insert in one transaction into the
// copy `bancoShell` (taken before the read) the rows the reader added to `banco`; the rows' count
// in `rows`.
double shellInsere(const QString& shell, const QString& banco, const QString& bancoShell, const QString& pasta,
                   double partida, qint64& rows)
{
    const QString insercoes = QDir(pasta).filePath(QStringLiteral("insercoes.sql"));
    linhasNovas(shell, banco, bancoShell, pasta, insercoes);
    QFile f(insercoes);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(insercoes));
    const QByteArray linhasInseridas = f.readAll();
    rows = linhasInseridas.count("INSERT INTO ");
    const QString arquivoSQL = QDir(pasta).filePath(QStringLiteral("insere.sql"));
    bench::gravaTexto(arquivoSQL, "PRAGMA foreign_keys = ON;\nBEGIN;\nPRAGMA defer_foreign_keys = ON;\n"
                                      + linhasInseridas + "COMMIT;\n");
    return std::max(bench::rodaShell(shell, bancoShell, arquivoSQL) - partida, 1e-6);
}

// --- The units ---

constexpr int ITENS_UNIDADES = 5000;

// Without an inner blank, so that a name as typed is found at once by the reader of every
// version: only the padding tells the two tables apart.
QString nomeUnidade(int i) { return QStringLiteral("UNIDADE%1").arg(i, 2, 10, QLatin1Char('0')); }

double cpu()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The declaration `d` at 5,000 items, its items', destinations' and insumos' units spread over
// `n` names, written for transmission into `saida`: the file.
QString arquivoComUnidades(const bench::Declaracao& d, int n, const QString& pasta, const QString& saida)
{
    using namespace vut;
    bench::ITENS = ITENS_UNIDADES;
    bench::abreBancoNovo(pasta);
    bench::Insercoes ins;
    cn->BeginTrans();
    if (QByteArray(d.tipo) == "monthly")
        bench::declaracaoMensal(ins, QString::fromLatin1(d.id));
    else
        bench::declaracaoIndividual(ins, QString::fromLatin1(d.id));
    const QString nome = QStringLiteral("'UNIDADE' || substr('0' || (%1 % %2 + 1), -2)");
    for (const auto& [tabela, coluna, chave] :
         {std::tuple{"ITEM_VUT_MEN", "NM_UNID_MED_PROD", "ID_ITEM_VUT"},
          std::tuple{"DESTINO_ITEM_VUT_MEN", "NM_UNID_MED_DEST", "ID_DEST_PRODUTO"},
          std::tuple{"INSUMO_ITEM_VUT_MEN", "NM_UNID_MED_INSUMO", "ID_INSUMO_ITEM"},
          std::tuple{"ITEM_NFS", "NM_UNID_MED_PROD", "ID_ITEM"}, std::tuple{"INSUMO_ITEM_NFS", "NM_UNID_MED_INSUMO", "ID_INSUMO"}})
        ExecutaSQL(cn, Sql(QStringLiteral("UPDATE %1 SET %2 = %3")
                               .arg(QLatin1String(tabela), QLatin1String(coluna), nome.arg(QLatin1String(chave)).arg(n))));
    cn->CommitTrans();
    const QString arquivo = bench::grava(d, saida).arquivo;
    FechaConexao(cn);
    return arquivo;
}

struct Leitura {
    double cpu;  // the reader's CPU time
    double wall; // and its time
    QString banco, bancoShell, pasta;
};

// `arquivo` read into a new database in `pasta` whose unit table holds the `n` names, padded to
// their field (`preenchidas`) or as typed; the shell's copy of that database taken before the read.
Leitura le(const QString& arquivo, int n, bool preenchidas, const QString& pasta)
{
    using namespace vut;
    bench::abreBancoNovo(pasta);
    for (const char* ncm : NCMS)
        ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO NCM_ITEM (CD_NCM_PRODUTO) VALUES (?)"), {QString::fromLatin1(ncm)}));
    for (int i = 1; i <= n; ++i)
        ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO UNIDADE_MEDIDA (CD_UNID_MEDIDA, NM_MEDIDA) VALUES (?, ?)"),
                           {QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')),
                            preenchidas ? nomeUnidade(i).leftJustified(50, u' ') : nomeUnidade(i)}));
    vImportaTabela = QStringLiteral("NAO");
    Leitura l{0, 0, QDir(pasta).filePath(ARQUIVO_BANCO), QDir(pasta).filePath(QStringLiteral("shell.mdb")), pasta};
    if (!QFile::copy(l.banco, l.bancoShell))
        qFatal("cannot copy %s", qPrintable(l.banco));
    bench::mensagens().clear();
    QElapsedTimer t;
    t.start();
    const double antes = cpu();
    RestauraArquivoVUT(QFileInfo(arquivo).absolutePath(), QFileInfo(arquivo).fileName());
    l.cpu = cpu() - antes;
    l.wall = double(t.nsecsElapsed()) / 1e9;
    if (bench::mensagens().size() != 1 || !bench::mensagens().first().startsWith(QStringLiteral("Relatório da importação:")))
        qFatal("read failed: %s", qPrintable(bench::mensagens().join(QStringLiteral(" / "))));
    Recordset rs;
    AbreRecordset(cn,
                  Sql(QStringLiteral("SELECT NM_MEDIDA FROM UNIDADE_MEDIDA WHERE CD_UNID_MEDIDA > ?"),
                      {QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'))}),
                  rs);
    if (!rs.eof())
        qFatal("the read added the unit \"%s\"", qPrintable(rs.texto(0)));
    return l;
}

int unidades(const QString& shell)
{
    std::printf("\nunits: %d items per declaration, each file read into a unit table of the names as typed and of "
                "them padded to 50, CPU seconds, best of 5\n",
                ITENS_UNIDADES);
    std::printf("%-11s %5s | %9s %11s %7s | %9s %9s %7s\n", "declaration", "units", "typed s", "padded s", "ratio",
                "read s", "sqlite3 s", "ratio");
    for (const int n : {50, 99}) {
        for (const bench::Declaracao& d : bench::DECLARACOES) {
            QTemporaryDir origem;
            const QString saida = QDir(origem.path()).filePath(QStringLiteral("saida"));
            QDir().mkpath(saida);
            const QString arquivo = arquivoComUnidades(d, n, origem.path(), saida);
            double exatas = 1e9, preenchidas = 1e9, leitura = 1e9, shellSeg = 0;
            qint64 rows = 0;
            for (int rodada = 0; rodada < 5; ++rodada)
                for (const bool preenchida : {false, true}) {
                    QTemporaryDir destino;
                    const Leitura l = le(arquivo, n, preenchida, destino.path());
                    (preenchida ? preenchidas : exatas) = std::min(preenchida ? preenchidas : exatas, l.cpu);
                    if (preenchida && rodada == 0) {
                        const double partida = bench::partidaShell(shell, l.bancoShell, destino.path());
                        shellSeg = shellInsere(shell, l.banco, l.bancoShell, destino.path(), partida, rows);
                    }
                    vut::FechaConexao(vut::cn);
                    if (preenchida)
                        leitura = std::min(leitura, l.wall);
                }
            std::printf("%-11s %5d | %9.3f %11.3f %7.3f | %9.3f %9.3f %7.2f\n", d.tipo, n, exatas, preenchidas,
                        preenchidas / exatas, leitura, shellSeg, leitura / shellSeg);
        }
    }
    std::printf("ratio: padded over typed; then the padded read's time (best of 5) over the shell's inserting the "
                "rows it added\n");
    return 0;
}

// One read alone, for callgrind: "unidades exatas|preenchidas 50|99 mensal|individual".
int umaLeitura(const QStringList& args)
{
    const bool preenchidas = args.value(2) == QLatin1String("preenchidas");
    const int n = args.value(3).toInt();
    const bench::Declaracao& d = bench::DECLARACOES[args.value(4) == QLatin1String("individual") ? 1 : 0];
    if ((!preenchidas && args.value(2) != QLatin1String("exatas")) || (n != 50 && n != 99)) {
        std::fprintf(stderr, "bench_restaura unidades exatas|preenchidas 50|99 mensal|individual\n");
        return 2;
    }
    QTemporaryDir origem;
    const QString saida = QDir(origem.path()).filePath(QStringLiteral("saida"));
    QDir().mkpath(saida);
    const QString arquivo = arquivoComUnidades(d, n, origem.path(), saida);
    QTemporaryDir destino;
    const Leitura l = le(arquivo, n, preenchidas, destino.path());
    std::printf("%s, %d units %s: %.3f s CPU\n", d.tipo, n, preenchidas ? "padded" : "as typed", l.cpu);
    vut::FechaConexao(vut::cn);
    return 0;
}

// --- The product codes ---

constexpr int OUTROS_PRODUTOS = 20000;

// The declaration `d` at 5,000 items written for transmission into `saida`: the file.
QString arquivoDeCodigos(const bench::Declaracao& d, const QString& pasta, const QString& saida)
{
    using namespace vut;
    bench::ITENS = ITENS_UNIDADES;
    bench::abreBancoNovo(pasta);
    bench::Insercoes ins;
    cn->BeginTrans();
    if (QByteArray(d.tipo) == "monthly")
        bench::declaracaoMensal(ins, QString::fromLatin1(d.id));
    else
        bench::declaracaoIndividual(ins, QString::fromLatin1(d.id));
    cn->CommitTrans();
    const QString arquivo = bench::grava(d, saida).arquivo;
    FechaConexao(cn);
    return arquivo;
}

struct LeituraCodigos {
    double cpu;
    int acrescentados; // products the read added
};

// `arquivo` read into a new database in `pasta` whose product table holds the declaration's codes,
// as the file spells them or in lower case (`minusculas`), and 20,000 codes besides.
LeituraCodigos leCodigos(const QString& arquivo, bool minusculas, const QString& pasta)
{
    using namespace vut;
    bench::abreBancoNovo(pasta);
    bench::Insercoes ins;
    cn->BeginTrans();
    for (const char* ncm : NCMS)
        ins.insere(QStringLiteral("INSERT INTO NCM_ITEM (CD_NCM_PRODUTO) VALUES (?)"), {QString::fromLatin1(ncm)});
    QStringList codigos;
    for (int i = 0; i < bench::ITENS; ++i)
        codigos << QStringLiteral("P%1").arg(i);
    for (int c = 0; c < bench::CODIGOS_INSUMO; ++c)
        codigos << bench::codigoInsumo(c);
    for (int i = 0; i < OUTROS_PRODUTOS; ++i)
        codigos << QStringLiteral("Q%1").arg(i, 5, 10, QLatin1Char('0'));
    for (const QString& c : codigos)
        ins.insere(QStringLiteral("INSERT INTO PRODUTO (CD_INT_PRODUTO, NM_INT_PRODUTO) VALUES (?, 'Produto')"),
                   {minusculas && !c.startsWith(u'Q') ? c.toLower() : c});
    cn->CommitTrans();
    vImportaTabela = QStringLiteral("NAO");
    bench::mensagens().clear();
    const double antes = cpu();
    RestauraArquivoVUT(QFileInfo(arquivo).absolutePath(), QFileInfo(arquivo).fileName());
    LeituraCodigos l{cpu() - antes, 0};
    if (bench::mensagens().size() != 1 || !bench::mensagens().first().startsWith(QStringLiteral("Relatório da importação:")))
        qFatal("read failed: %s", qPrintable(bench::mensagens().join(QStringLiteral(" / "))));
    Recordset rs;
    AbreRecordset(cn, Sql(QStringLiteral("SELECT COUNT(*) FROM PRODUTO")), rs);
    l.acrescentados = rs.campo(0).toInt() - int(codigos.size());
    return l;
}

int codigos()
{
    std::printf("\nproduct codes: %d items per declaration, each file read into a product table of its codes and "
                "%d others, the codes as written and in lower case, CPU seconds, best of 5\n",
                ITENS_UNIDADES, OUTROS_PRODUTOS);
    std::printf("%-11s | %9s %11s %7s | %14s\n", "declaration", "as written", "lower case", "ratio", "products added");
    for (const bench::Declaracao& d : bench::DECLARACOES) {
        QTemporaryDir origem;
        const QString saida = QDir(origem.path()).filePath(QStringLiteral("saida"));
        QDir().mkpath(saida);
        const QString arquivo = arquivoDeCodigos(d, origem.path(), saida);
        double exatos = 1e9, minusculos = 1e9;
        int acrescentados = 0;
        for (int rodada = 0; rodada < 5; ++rodada)
            for (const bool minusculas : {false, true}) {
                QTemporaryDir destino;
                const LeituraCodigos l = leCodigos(arquivo, minusculas, destino.path());
                (minusculas ? minusculos : exatos) = std::min(minusculas ? minusculos : exatos, l.cpu);
                if (minusculas)
                    acrescentados = l.acrescentados;
                vut::FechaConexao(vut::cn);
            }
        std::printf("%-11s | %9.3f %11.3f %7.3f | %14d\n", d.tipo, exatos, minusculos, minusculos / exatos, acrescentados);
    }
    std::printf("ratio: the lower-case table's read over the other's\n");
    return 0;
}

// One read alone, for callgrind: "codigos exatos|minusculas mensal|individual".
int umaLeituraDeCodigos(const QStringList& args)
{
    const bool minusculas = args.value(2) == QLatin1String("minusculas");
    if (!minusculas && args.value(2) != QLatin1String("exatos")) {
        std::fprintf(stderr, "bench_restaura codigos exatos|minusculas mensal|individual\n");
        return 2;
    }
    const bench::Declaracao& d = bench::DECLARACOES[args.value(3) == QLatin1String("individual") ? 1 : 0];
    QTemporaryDir origem;
    const QString saida = QDir(origem.path()).filePath(QStringLiteral("saida"));
    QDir().mkpath(saida);
    const QString arquivo = arquivoDeCodigos(d, origem.path(), saida);
    QTemporaryDir destino;
    const LeituraCodigos l = leCodigos(arquivo, minusculas, destino.path());
    std::printf("%s, codes %s: %.3f s CPU, %d products added\n", d.tipo, minusculas ? "in lower case" : "as written",
                l.cpu, l.acrescentados);
    vut::FechaConexao(vut::cn);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace vut;
    QCoreApplication app(argc, argv);
    if (app.arguments().value(1) == QLatin1String("unidades"))
        return umaLeitura(app.arguments());
    if (app.arguments().value(1) == QLatin1String("codigos"))
        return app.arguments().size() == 2 ? codigos() : umaLeituraDeCodigos(app.arguments());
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

        qint64 rows = 0;
        const double liquido = shellInsere(shell, banco, bancoShell, vazio.path(), partida, rows);
        const double segShell = liquido + partida;
        std::printf("%-11s %9.2f %10.0f | %9lld %9.2f %10.0f %10.0f | %9lld %9.3f %7.2f\n", bench::DECLARACOES[i].tipo,
                    g.segundos, bench::ITENS / g.segundos, static_cast<long long>(registros), segundos,
                    registros / segundos, bench::ITENS / segundos, static_cast<long long>(rows), segShell,
                    segundos / liquido);
        FechaConexao(cn);
    }
    std::printf("ratio: the reader's time over the shell's inserting the rows it added, without its start-up "
                "(%.1f ms)\n",
                partida * 1000);
    unidades(shell);
    codigos();
    plat::DefineRespondedor({});
    return 0;
}
