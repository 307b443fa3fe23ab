// Benchmark of the reference-table import: a generated 20,000-line NCM file and a 20,000-line
// product file, each imported into an empty table (inserts) and again (updates); the product file
// then a third time with its codes in lower case (each line found under the table's spelling and
// updated there). Beside each, the sqlite3 shell writing the same rows in one transaction on its
// own copy of the database: one read of the table's codes, then an insert or an update per line.
// Each pass the best of a few runs (the argument, 3 when none), by time and by CPU time.
// Build it apart from the sanitized test build: -DVUT_BENCH=ON -DVUT_SANITIZE=OFF.
#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "database/BancoEntregue.h"
#include "platform/MessageBox.h"
#include "platform/Texto1252.h"
#include "reference/ImportaTabela.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

// Under callgrind (--toggle-collect='vut::ImportaTabelas*'), each import's instructions are dumped
// apart, under the file's and the pass's names; elsewhere nothing happens.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define MARCA_CALLGRIND(nome) CALLGRIND_DUMP_STATS_AT(nome)
#else
#define MARCA_CALLGRIND(nome)
#endif

using namespace vut;

namespace {

constexpr int LINHAS = 20000;

struct Linha {
    QString codigo;
    QStringList textos;
};

QString literal(const QString& texto)
{
    return QLatin1Char('\'') + QString(texto).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

QList<Linha> geraNCM()
{
    QList<Linha> r;
    for (int i = 0; i < LINHAS; ++i)
        r.append({QString::number(10000000 + i * 37),
                  {QStringLiteral("DESCRIÇÃO DA NCM NÚMERO %1 COM TEXTO LONGO").arg(i).leftJustified(80),
                   QStringLiteral("UNIDADE %1").arg(i % 17).leftJustified(50)}});
    return r;
}

QList<Linha> geraProdutos()
{
    QList<Linha> r;
    for (int i = 0; i < LINHAS; ++i)
        r.append({QStringLiteral("PRD-%1").arg(i * 7919 % 1000003, 7, 10, QLatin1Char('0')),
                  {QStringLiteral("PRODUTO INTERNO %1 AÇO INOXIDÁVEL").arg(i).leftJustified(80)}});
    return r;
}

void gravaArquivo(const QString& caminho, const QString& tipo, const QList<Linha>& linhas, int largura)
{
    QByteArray dados = "00VUT/KOR\r\n";
    for (const Linha& l : linhas)
        dados += plat::CodificaWindows1252(tipo + l.codigo.leftJustified(largura) + l.textos.join(QString())) + "\r\n";
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size())
        qFatal("cannot write %s", qPrintable(caminho));
}

enum class Passo { Insere, Atualiza, Minusculas };

// The statements the import runs for these lines, with the values written into the text, as the
// shell needs them: the one read of the table's codes, then an insert or an update per line
// (lower-case lines update the row the table spells in capitals).
void gravaSQL(const QString& caminho, bool ncm, Passo passo, const QList<Linha>& linhas)
{
    QString sql = QStringLiteral("BEGIN;\n");
    sql += ncm ? QStringLiteral("SELECT CD_NCM_PRODUTO FROM NCM_ITEM;\n")
               : QStringLiteral("SELECT CD_INT_PRODUTO FROM PRODUTO;\n");
    for (const Linha& l : linhas) {
        const QString cd = literal(l.codigo);
        if (ncm) {
            if (passo != Passo::Insere)
                sql += QStringLiteral("UPDATE NCM_ITEM SET DESCR_NCM_PRODUTO = %1, NM_UNID_MED_EST = %2 "
                                      "WHERE CD_NCM_PRODUTO = %3;\n")
                           .arg(literal(l.textos.at(0)), literal(l.textos.at(1)), cd);
            else
                sql += QStringLiteral("INSERT INTO NCM_ITEM (CD_NCM_PRODUTO, DESCR_NCM_PRODUTO,NM_UNID_MED_EST) "
                                      "VALUES (%1, %2, %3);\n")
                           .arg(cd, literal(l.textos.at(0)), literal(l.textos.at(1)));
        } else {
            if (passo != Passo::Insere)
                sql += QStringLiteral("UPDATE PRODUTO SET NM_INT_PRODUTO = %1 WHERE CD_INT_PRODUTO = %2;\n")
                           .arg(literal(l.textos.at(0)), cd);
            else
                sql += QStringLiteral("INSERT INTO PRODUTO (CD_INT_PRODUTO, NM_INT_PRODUTO) VALUES (%1, %2);\n")
                           .arg(cd, literal(l.textos.at(0)));
        }
    }
    sql += QStringLiteral("COMMIT;\n");
    QFile f(caminho);
    const QByteArray bytes = sql.toUtf8();
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(caminho));
}

struct Tempo {
    double wall = 1e9;
    double cpu = 1e9;
    void melhor(const Tempo& t)
    {
        wall = std::min(wall, t.wall);
        cpu = std::min(cpu, t.cpu);
    }
};

double cpuProprio()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// User and system time of the children waited for so far.
double cpuFilhos()
{
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

Tempo rodaShell(const QString& sqlite3, const QString& banco, const QString& arquivoSQL)
{
    QProcess p;
    p.setStandardInputFile(arquivoSQL);
    p.setStandardOutputFile(QProcess::nullDevice());
    const double cpuAntes = cpuFilhos();
    QElapsedTimer t;
    t.start();
    p.start(sqlite3, {banco});
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        qFatal("sqlite3 failed: %s", p.readAllStandardError().constData());
    return {double(t.nsecsElapsed()) / 1e9, cpuFilhos() - cpuAntes};
}

int contaLinhas(const char* tabela)
{
    Recordset rs;
    AbreRecordset(cn, QStringLiteral("SELECT COUNT(*) AS N FROM %1").arg(QLatin1String(tabela)), rs);
    return rs.campo(QStringLiteral("N")).toInt();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int vezes = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 3;
    const QString sqlite3 = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (sqlite3.isEmpty()) {
        std::fprintf(stderr, "bench_importa: sqlite3 not found on the search path\n");
        return 2;
    }
    QTemporaryDir dir;
    const QString modelo = dir.filePath(QStringLiteral("modelo.mdb"));
    QString erro;
    if (!CriaBancoEntregue(modelo, &erro))
        qFatal("cannot make the database: %s", qPrintable(erro));

    QStringList mensagens;
    plat::DefineRespondedor([&mensagens](const plat::PedidoMensagem& p) {
        mensagens << p.texto;
        return plat::Resposta::OK;
    });

    vCaminhoSistema = dir.path();
    vImportaTabela = QStringLiteral("SIM");
    const QString banco = dir.filePath(ARQUIVO_BANCO);
    const QString bancoShell = dir.filePath(QStringLiteral("shell.mdb"));

    // The shell's own start-up and schema load, measured on an empty transaction.
    const QString vazio = dir.filePath(QStringLiteral("vazio.sql"));
    {
        QFile f(vazio);
        if (!f.open(QIODevice::WriteOnly) || f.write("BEGIN;\nCOMMIT;\n") < 0)
            qFatal("cannot write %s", qPrintable(vazio));
    }
    QFile::copy(modelo, bancoShell);
    Tempo partida;
    for (int i = 0; i < 5; ++i)
        partida.melhor(rodaShell(sqlite3, bancoShell, vazio));
    QFile::remove(bancoShell);

    struct Caso {
        const char* nome;
        const char* tabela;
        QString tipo;
        int largura;
        bool ncm;
        QList<Passo> passos;
        QList<Linha> linhas;
    };
    const QList<Caso> casos = {
        {"NCM", "NCM_ITEM", QStringLiteral("02"), 8, true, {Passo::Insere, Passo::Atualiza}, geraNCM()},
        {"produto", "PRODUTO", QStringLiteral("03"), 15, false, {Passo::Insere, Passo::Atualiza, Passo::Minusculas},
         geraProdutos()}};

    std::printf("%d lines per file, best of %d runs; seconds (the shell's start-up taken off), ratio import/shell\n",
                LINHAS, vezes);
    std::printf("%-8s %-10s %9s %9s | %9s %9s | %6s %6s | %s\n", "file", "pass", "import", "cpu", "sqlite3", "cpu",
                "ratio", "cpu", "rows");

    for (const Caso& caso : casos) {
        QList<Linha> minusculas = caso.linhas;
        for (Linha& l : minusculas)
            l.codigo = l.codigo.toLower();
        QList<Tempo> importa(caso.passos.size()), shell(caso.passos.size());
        QList<int> linhasTabela(caso.passos.size());
        for (int vez = 0; vez < vezes; ++vez) {
            QFile::remove(banco);
            QFile::remove(bancoShell);
            QFile::copy(modelo, banco);
            QFile::copy(modelo, bancoShell);
            AbreConexao(banco, cn);
            for (int i = 0; i < caso.passos.size(); ++i) {
                const Passo passo = caso.passos.at(i);
                const QList<Linha>& linhas = passo == Passo::Minusculas ? minusculas : caso.linhas;
                const QString arquivo = QStringLiteral("%1-%2.txt").arg(QLatin1String(caso.nome)).arg(i);
                gravaArquivo(dir.filePath(arquivo), caso.tipo, linhas, caso.largura);
                mensagens.clear();
                QElapsedTimer t;
                t.start();
                const double cpuAntes = cpuProprio();
                ImportaTabelas(dir.path(), arquivo);
                importa[i].melhor({double(t.nsecsElapsed()) / 1e9, cpuProprio() - cpuAntes});
                MARCA_CALLGRIND(qPrintable(arquivo));
                if (mensagens.size() != 1 || !mensagens.first().startsWith(QStringLiteral("Tabela de ")))
                    qFatal("import failed: %s", qPrintable(mensagens.join(QStringLiteral(" / "))));
                linhasTabela[i] = contaLinhas(caso.tabela);
                // Lines in another case of a stored code are that code: a table that grows there
                // holds twins (the figure shows how many).
                if (passo != Passo::Minusculas && linhasTabela[i] != LINHAS)
                    qFatal("import stored %d rows", linhasTabela[i]);

                const QString sql = dir.filePath(QStringLiteral("%1-%2.sql").arg(QLatin1String(caso.nome)).arg(i));
                gravaSQL(sql, caso.ncm, passo, caso.linhas);
                shell[i].melhor(rodaShell(sqlite3, bancoShell, sql));
            }
            FechaConexao(cn);
        }
        for (int i = 0; i < caso.passos.size(); ++i) {
            static const char* const nomes[] = {"insert", "update", "lower-case"};
            const double wall = std::max(shell[i].wall - partida.wall, 1e-6);
            const double cpu = std::max(shell[i].cpu - partida.cpu, 1e-6);
            std::printf("%-8s %-10s %9.3f %9.3f | %9.3f %9.3f | %6.2f %6.2f | %d\n", caso.nome,
                        nomes[int(caso.passos.at(i))], importa[i].wall, importa[i].cpu, wall, cpu,
                        importa[i].wall / wall, importa[i].cpu / cpu, linhasTabela[i]);
        }
    }
    std::printf("shell's start-up: %.1f ms, %.1f ms of CPU\n", partida.wall * 1000, partida.cpu * 1000);
    plat::DefineRespondedor({});
    return 0;
}
