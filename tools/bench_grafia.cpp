// Benchmark of the save's spelling pass (a declaration's product and insumo codes brought to the
// product table's spelling at Salvar, Fechar + Sim and the assistant's copy) and of the one-code
// pass a page runs when a code is typed. The writer's benchmark declarations at 2,000 items (or
// the count given as the second argument; see bench_declaracoes.h) against a product table of
// 30,000 codes, their 2,050 among them in capitals; every code of a declaration as the table
// spells it, in lower case, and in lower case with blanks around it. Each pass runs inside a
// transaction rolled back after it, as a window's does when it is not saved, the best of a few
// runs (the first argument, 3 when none), by time and by CPU time, beside the sqlite3 shell doing
// the same work on its own copy of the database in one transaction: reading the declaration's
// rows not spelled as the table spells them, the product table's codes where there are any, and
// updating by key each row the pass changed, the values written into the statements.
// Build it apart from the sanitized test build: -DVUT_BENCH=ON -DVUT_SANITIZE=OFF.
#include "bench_declaracoes.h"

#include "declaration/ConferenciaItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <span>
#include <sys/resource.h>

// Under callgrind (--toggle-collect='vut::GrafiaDaTabelaNaDeclaracao*'), each declaration's
// first pass over each spelling is dumped apart, named after both; elsewhere nothing happens.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define ZERA_CALLGRIND() CALLGRIND_ZERO_STATS
#define MARCA_CALLGRIND(nome) CALLGRIND_DUMP_STATS_AT(nome)
#else
#define ZERA_CALLGRIND()
#define MARCA_CALLGRIND(nome)
#endif

namespace {

using namespace vut;

constexpr int PRODUTOS = 30000;

// Each table holding a code of the declaration, and how its rows are the declaration's (the
// identifier written as `%1`).
struct Tabela {
    const char* nome;
    const char* coluna;
    const char* daDeclaracao;
};
constexpr Tabela MENSAL[] = {
    {"ITEM_VUT_MEN", "CD_INT_PRODUTO", "ID_VUT_MICRO = %1"},
    {"INSUMO_ITEM_VUT_MEN", "CD_INT_INSUMO", "ID_ITEM_VUT IN (SELECT ID_ITEM_VUT FROM ITEM_VUT_MEN WHERE ID_VUT_MICRO = %1)"},
    {"INSUMO_VUT", "CD_INT_INSUMO", "ID_VUT_MICRO = %1"},
    {"ITEM_NFA_INS_MEN", "CD_INT_INSUMO", "ID_VUT_MICRO = %1"},
    {"ITEM_DI_INS_MEN", "CD_INT_INSUMO", "ID_VUT_MICRO = %1"},
    {"ITEM_DSI_INS_MEN", "CD_INT_INSUMO", "ID_VUT_MICRO = %1"},
};
constexpr Tabela INDIVIDUAL[] = {
    {"ITEM_NFS", "CD_INT_PROD", "ID_NFS IN (SELECT ID_NFS FROM NOTA_FISCAL_SAIDA WHERE ID_VUT_MICRO = %1)"},
    {"INSUMO_ITEM_NFS", "CD_INT_INSUMO",
     "ID_ITEM IN (SELECT ID_ITEM FROM ITEM_NFS WHERE ID_NFS IN "
     "(SELECT ID_NFS FROM NOTA_FISCAL_SAIDA WHERE ID_VUT_MICRO = %1))"},
    {"INSUMO_VUT_IND", "CD_INT_INSUMO", "ID_VUT_MICRO = %1"},
};
std::span<const Tabela> tabelas(bool mensal)
{
    return mensal ? std::span<const Tabela>(MENSAL) : std::span<const Tabela>(INDIVIDUAL);
}
QString onde(const Tabela& t, const QString& id)
{
    return QString::fromLatin1(t.daDeclaracao).arg(bench::literal(id));
}

// How the declaration's codes are spelled before the pass: the SQL expression of the stored code.
struct Grafia {
    const char* nome;
    const char* expressao;
};
constexpr Grafia GRAFIAS[] = {
    {"as the table", nullptr},
    {"lower case", "lower(%1)"},
    {"lower, padded", "' ' || lower(%1) || '   '"},
};

QStringList grafia(bool mensal, const QString& id, const Grafia& g)
{
    QStringList sql;
    if (g.expressao)
        for (const Tabela& t : tabelas(mensal))
            sql << QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4;")
                       .arg(QLatin1String(t.nome), QLatin1String(t.coluna),
                            QString::fromLatin1(g.expressao).arg(QLatin1String(t.coluna)), onde(t, id));
    return sql;
}

void executa(const QStringList& sql)
{
    for (QString s : sql) {
        s.chop(1);
        ExecutaSQL(cn, Sql(s));
    }
}

// Every code of the declaration by table and key.
using Codigos = QList<QHash<qint64, QString>>;
Codigos codigos(bool mensal, const QString& id)
{
    Codigos r;
    for (const Tabela& t : tabelas(mensal)) {
        Recordset rs;
        AbreRecordset(cn, Sql(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %3")
                                  .arg(QLatin1String(t.coluna), QLatin1String(t.nome), onde(t, id))),
                      rs);
        QHash<qint64, QString> h;
        for (; !rs.eof(); rs.moveNext())
            h.insert(rs.campo(0).toLongLong(), rs.texto(1));
        r << h;
    }
    return r;
}

// The shell's part of the pass that turned `antes` into `depois`.
QString trabalhoDoShell(bool mensal, const QString& id, const Codigos& antes, const Codigos& depois, qint64& mudadas)
{
    QString sql = QStringLiteral("BEGIN;\n");
    QString updates;
    mudadas = 0;
    bool foraDaTabela = false;
    const auto ts = tabelas(mensal);
    for (std::size_t i = 0; i < ts.size(); ++i) {
        const Tabela& t = ts[i];
        sql += QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %3 AND (%1 <> trim(%1) OR NOT EXISTS "
                              "(SELECT 1 FROM PRODUTO WHERE PRODUTO.CD_INT_PRODUTO = %2.%1));\n")
                   .arg(QLatin1String(t.coluna), QLatin1String(t.nome), onde(t, id));
        for (auto it = antes.at(i).begin(); it != antes.at(i).end(); ++it) {
            const QString novo = depois.at(i).value(it.key());
            foraDaTabela = foraDaTabela || novo != it.value();
            if (novo != it.value()) {
                ++mudadas;
                updates += QStringLiteral("UPDATE %1 SET %2 = %3 WHERE rowid = %4;\n")
                               .arg(QLatin1String(t.nome), QLatin1String(t.coluna), bench::literal(novo))
                               .arg(it.key());
            }
        }
    }
    if (foraDaTabela)
        sql += QStringLiteral("SELECT CD_INT_PRODUTO, NM_INT_PRODUTO FROM PRODUTO ORDER BY CD_INT_PRODUTO;\n");
    return sql + updates + QStringLiteral("ROLLBACK;\n");
}

// Rows of the declaration whose code the product table does not hold as spelled.
qint64 foraDaTabela(bool mensal, const QString& id)
{
    qint64 n = 0;
    for (const Tabela& t : tabelas(mensal)) {
        Recordset rs;
        AbreRecordset(cn, Sql(QStringLiteral("SELECT COUNT(*) FROM %2 WHERE %3 AND NOT EXISTS "
                                             "(SELECT 1 FROM PRODUTO WHERE PRODUTO.CD_INT_PRODUTO = %2.%1)")
                                  .arg(QLatin1String(t.coluna), QLatin1String(t.nome), onde(t, id))),
                      rs);
        n += rs.campo(0).toLongLong();
    }
    return n;
}

struct Tempo {
    double wall = 1e9;
    double cpu = 1e9;
};

// User and system time of the children waited for so far.
double cpuFilhos()
{
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The shell run on `banco` with the statements of `arquivo`: its time and CPU time.
Tempo shell(const QString& sqlite3, const QString& banco, const QString& arquivo)
{
    const double antes = cpuFilhos();
    const double wall = bench::rodaShell(sqlite3, banco, arquivo);
    return {wall, cpuFilhos() - antes};
}

double cpu()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// `passo` run `vezes` times, each inside a transaction that first runs `antes` and is rolled
// back after; the best time of `passo` alone, over `porVez` (the calls one run makes).
template <class F>
Tempo mede(int vezes, const QStringList& antes, F passo, int porVez = 1)
{
    Tempo melhor;
    for (int v = 0; v < vezes; ++v) {
        cn->BeginTrans();
        executa(antes);
        QElapsedTimer t;
        const double c = cpu();
        t.start();
        passo();
        melhor.wall = std::min(melhor.wall, double(t.nsecsElapsed()) / 1e9 / porVez);
        melhor.cpu = std::min(melhor.cpu, (cpu() - c) / porVez);
        cn->RollbackTrans();
    }
    return melhor;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int vezes = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 3;
    bench::ITENS = argc > 2 ? std::max(4, QByteArray(argv[2]).toInt()) : 2000;
    const QString sqlite3 = bench::sqlite3();
    if (sqlite3.isEmpty()) {
        std::fprintf(stderr, "bench_grafia: sqlite3 not found on the search path\n");
        return 2;
    }
    QTemporaryDir dir;
    bench::abreBancoNovo(dir.path());
    bench::criaDeclaracoes();
    {
        // The declarations' codes in capitals, and as many others as make the table's count.
        bench::Insercoes ins;
        cn->BeginTrans();
        QStringList daDeclaracao;
        for (int i = 0; i < bench::ITENS; ++i)
            daDeclaracao << QStringLiteral("P%1").arg(i);
        for (int c = 0; c < bench::CODIGOS_INSUMO; ++c)
            daDeclaracao << bench::codigoInsumo(c);
        for (int i = 0; daDeclaracao.size() < PRODUTOS; ++i)
            daDeclaracao << QStringLiteral("PRD-%1").arg(i * 7919 % 1000003, 7, 10, QLatin1Char('0'));
        for (const QString& c : daDeclaracao)
            ins.insere(QStringLiteral("INSERT INTO PRODUTO (CD_INT_PRODUTO, NM_INT_PRODUTO) VALUES (?, ?)"),
                       {c, QStringLiteral("PRODUTO %1 AÇO INOXIDÁVEL").arg(c)});
        cn->CommitTrans();
    }
    const QString banco = QDir(dir.path()).filePath(ARQUIVO_BANCO);
    const QString modelo = QDir(dir.path()).filePath(QStringLiteral("modelo.mdb"));
    const QString bancoShell = QDir(dir.path()).filePath(QStringLiteral("shell.mdb"));
    FechaConexao(cn);
    if (!QFile::copy(banco, modelo))
        qFatal("cannot copy %s", qPrintable(banco));
    AbreConexao(banco, cn);
    // The shell's own start-up and schema load, an empty transaction, taken off its figures.
    const QString vazio = QDir(dir.path()).filePath(QStringLiteral("vazio.sql"));
    bench::gravaTexto(vazio, "BEGIN;\nCOMMIT;\n");
    Tempo partida;
    for (int i = 0; i < 5; ++i) {
        const Tempo t = shell(sqlite3, modelo, vazio);
        partida.wall = std::min(partida.wall, t.wall);
        partida.cpu = std::min(partida.cpu, t.cpu);
    }

    std::printf("%d items per declaration, %d products; best of %d runs, seconds (the shell's start-up, %.1f ms, "
                "%.1f ms of CPU, taken off)\n",
                bench::ITENS, PRODUTOS, vezes, partida.wall * 1000, partida.cpu * 1000);
    std::printf("%-11s %-14s %6s | %9s %9s | %9s %9s | %7s %7s\n", "declaration", "codes", "rows", "pass", "cpu",
                "sqlite3", "cpu", "ratio", "rows");
    for (const bench::Declaracao& d : bench::DECLARACOES) {
        const bool mensal = QByteArray(d.tipo) == "monthly";
        const QString id = QString::fromLatin1(d.id);
        qint64 linhas = 0;
        for (const auto& h : codigos(mensal, id))
            linhas += h.size();
        for (const Grafia& g : GRAFIAS) {
            const QStringList antes = grafia(mensal, id, g);
            // What the pass changes, and that it leaves no code off the table's spelling.
            cn->BeginTrans();
            executa(antes);
            const Codigos anteriores = codigos(mensal, id);
            ZERA_CALLGRIND();
            GrafiaDaTabelaNaDeclaracao(mensal, id);
            MARCA_CALLGRIND(qPrintable(QStringLiteral("%1-%2").arg(QLatin1String(d.tipo), QLatin1String(g.nome))));
            const Codigos posteriores = codigos(mensal, id);
            if (const qint64 fora = foraDaTabela(mensal, id))
                qFatal("%s, %s: %lld codes left off the table's spelling", d.tipo, g.nome, static_cast<long long>(fora));
            cn->RollbackTrans();

            const Tempo passe = mede(vezes, antes, [&] { GrafiaDaTabelaNaDeclaracao(mensal, id); });

            qint64 mudadas = 0;
            const QString arquivo = QDir(dir.path()).filePath(QStringLiteral("passe.sql"));
            bench::gravaTexto(arquivo, trabalhoDoShell(mensal, id, anteriores, posteriores, mudadas).toUtf8());
            const QString estado = QDir(dir.path()).filePath(QStringLiteral("estado.sql"));
            bench::gravaTexto(estado, (QStringLiteral("BEGIN;\n") + antes.join(u'\n') + QStringLiteral("\nCOMMIT;\n")).toUtf8());
            QFile::remove(bancoShell);
            if (!QFile::copy(modelo, bancoShell))
                qFatal("cannot copy %s", qPrintable(modelo));
            bench::rodaShell(sqlite3, bancoShell, estado);
            Tempo sh;
            for (int v = 0; v < vezes; ++v) {
                const Tempo t = shell(sqlite3, bancoShell, arquivo);
                sh.wall = std::min(sh.wall, std::max(t.wall - partida.wall, 1e-6));
                sh.cpu = std::min(sh.cpu, std::max(t.cpu - partida.cpu, 1e-6));
            }
            std::printf("%-11s %-14s %6lld | %9.4f %9.4f | %9.4f %9.4f | %7.2f %7lld\n", d.tipo, g.nome,
                        static_cast<long long>(linhas), passe.wall, passe.cpu, sh.wall, sh.cpu, passe.wall / sh.wall,
                        static_cast<long long>(mudadas));
        }
    }
    std::printf("rows: the declaration's codes, then how many the pass changed; ratio: the pass's time over the "
                "shell's\n");

    // The one code a page looks up: a product of the declaration spelled as the table spells
    // it (nothing to move), one in lower case (its row moved), an insumo in lower case (its
    // rows in every table moved).
    std::printf("\none code (a page's lookup), best of %d runs, milliseconds a call\n", vezes);
    std::printf("%-11s | %12s %12s | %12s %12s | %12s %12s\n", "declaration", "as the table", "cpu", "product, lower",
                "cpu", "insumo, lower", "cpu");
    for (const bench::Declaracao& d : bench::DECLARACOES) {
        const bool mensal = QByteArray(d.tipo) == "monthly";
        const QString id = QString::fromLatin1(d.id);
        constexpr int CHAMADAS = 100;
        const Tempo exato = mede(
            vezes, {},
            [&] {
                for (int i = 0; i < CHAMADAS; ++i)
                    UmaGrafiaNaDeclaracao(mensal, id, QStringLiteral("P%1").arg(i * 7 % bench::ITENS));
            },
            CHAMADAS);
        const QStringList minusculas = grafia(mensal, id, GRAFIAS[1]);
        const Tempo produto = mede(
            vezes, minusculas,
            [&] {
                for (int i = 0; i < CHAMADAS; ++i)
                    if (UmaGrafiaNaDeclaracao(mensal, id, QStringLiteral("P%1").arg(i * 7 % bench::ITENS)) != 1)
                        qFatal("one row expected");
            },
            CHAMADAS);
        const Tempo insumo = mede(vezes, minusculas, [&] {
            if (UmaGrafiaNaDeclaracao(mensal, id, bench::codigoInsumo(7)) == 0)
                qFatal("rows expected");
        });
        std::printf("%-11s | %12.4f %12.4f | %12.4f %12.4f | %12.4f %12.4f\n", d.tipo, exato.wall * 1000,
                    exato.cpu * 1000, produto.wall * 1000, produto.cpu * 1000, insumo.wall * 1000, insumo.cpu * 1000);
    }
    FechaConexao(cn);
    plat::DefineRespondedor({});
    return 0;
}
