// Benchmark of the reference-table import: a generated 20,000-line NCM file and a 20,000-line
// product file, each imported into an empty table (inserts) and again (updates), beside the
// sqlite3 shell running the same statements in one transaction on a fresh copy of the database.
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

// The statements the import runs for these lines (the existence test and the insert or
// update), with the values written into the text, as the shell needs them.
void gravaSQL(const QString& caminho, bool ncm, bool atualiza, const QList<Linha>& linhas)
{
    QString sql = QStringLiteral("BEGIN;\n");
    for (const Linha& l : linhas) {
        const QString cd = literal(l.codigo);
        if (ncm) {
            sql += QStringLiteral("SELECT CD_NCM_PRODUTO FROM NCM_ITEM WHERE CD_NCM_PRODUTO = %1;\n").arg(cd);
            if (atualiza)
                sql += QStringLiteral("UPDATE NCM_ITEM SET DESCR_NCM_PRODUTO = %1, NM_UNID_MED_EST = %2 "
                                      "WHERE CD_NCM_PRODUTO = %3;\n")
                           .arg(literal(l.textos.at(0)), literal(l.textos.at(1)), cd);
            else
                sql += QStringLiteral("INSERT INTO NCM_ITEM (CD_NCM_PRODUTO, DESCR_NCM_PRODUTO,NM_UNID_MED_EST) "
                                      "VALUES (%1, %2, %3);\n")
                           .arg(cd, literal(l.textos.at(0)), literal(l.textos.at(1)));
        } else {
            sql += QStringLiteral("SELECT CD_INT_PRODUTO FROM PRODUTO WHERE CD_INT_PRODUTO = %1;\n").arg(cd);
            if (atualiza)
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

double rodaShell(const QString& sqlite3, const QString& banco, const QString& arquivoSQL)
{
    QProcess p;
    p.setStandardInputFile(arquivoSQL);
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(sqlite3, {banco});
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        qFatal("sqlite3 failed: %s", p.readAllStandardError().constData());
    return double(t.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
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

    struct Caso {
        const char* nome;
        QString tipo;
        int largura;
        bool ncm;
        QList<Linha> linhas;
    };
    const QList<Caso> casos = {{"NCM", QStringLiteral("02"), 8, true, geraNCM()},
                               {"produto", QStringLiteral("03"), 15, false, geraProdutos()}};

    std::printf("%d lines per file; rows per second (higher is better)\n", LINHAS);
    std::printf("%-8s %-9s %12s %12s %12s %7s\n", "file", "pass", "import", "sqlite3", "sqlite3-net", "ratio");

    // The shell's own start-up and schema load, measured on an empty transaction.
    const QString vazio = dir.filePath(QStringLiteral("vazio.sql"));
    {
        QFile f(vazio);
        if (!f.open(QIODevice::WriteOnly) || f.write("BEGIN;\nCOMMIT;\n") < 0)
            qFatal("cannot write %s", qPrintable(vazio));
    }
    QFile::copy(modelo, bancoShell);
    double partida = 1e9;
    for (int i = 0; i < 5; ++i)
        partida = std::min(partida, rodaShell(sqlite3, bancoShell, vazio));
    QFile::remove(bancoShell);

    for (const Caso& caso : casos) {
        const QString arquivo = QStringLiteral("%1.txt").arg(QLatin1String(caso.nome));
        gravaArquivo(dir.filePath(arquivo), caso.tipo, caso.linhas, caso.largura);
        QFile::remove(banco);
        QFile::remove(bancoShell);
        QFile::copy(modelo, banco);
        QFile::copy(modelo, bancoShell);
        AbreConexao(banco, cn);
        for (bool atualiza : {false, true}) {
            mensagens.clear();
            QElapsedTimer t;
            t.start();
            ImportaTabelas(dir.path(), arquivo);
            const double segImporta = double(t.nsecsElapsed()) / 1e9;
            if (mensagens.size() != 1 || !mensagens.first().startsWith(QStringLiteral("Tabela de ")))
                qFatal("import failed: %s", qPrintable(mensagens.join(QStringLiteral(" / "))));
            Recordset rs;
            AbreRecordset(cn, QStringLiteral("SELECT COUNT(*) AS N FROM %1").arg(caso.ncm ? "NCM_ITEM" : "PRODUTO"), rs);
            if (rs.campo(QStringLiteral("N")).toInt() != LINHAS)
                qFatal("import stored %d rows", rs.campo(QStringLiteral("N")).toInt());

            const QString sql = dir.filePath(QStringLiteral("%1-%2.sql").arg(QLatin1String(caso.nome)).arg(atualiza));
            gravaSQL(sql, caso.ncm, atualiza, caso.linhas);
            const double segShell = rodaShell(sqlite3, bancoShell, sql);
            const double segShellLiquido = std::max(segShell - partida, 1e-6);
            std::printf("%-8s %-9s %12.0f %12.0f %12.0f %7.2f\n", caso.nome, atualiza ? "update" : "insert",
                        LINHAS / segImporta, LINHAS / segShell, LINHAS / segShellLiquido,
                        segImporta / segShellLiquido);
        }
        FechaConexao(cn);
    }
    std::printf("ratio: import time over the shell's time without its start-up (%.1f ms)\n", partida * 1000);
    plat::DefineRespondedor({});
    return 0;
}
