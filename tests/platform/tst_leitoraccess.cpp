#include "ApoioTeste.h"
#include "BancoAntigo.h"
#include "ProcessoDoTeste.h"
#include "platform/LeitorAccess.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <limits>
#include <unistd.h>

namespace {

QString fixture()
{
    return QStringLiteral(VUT_DADOS_TESTE "/DateTestDatabase.mdb");
}

QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// `bytes` as the previous version's file in `pasta`; its path (a file not written fails the
// comparisons after the copy).
QString gravaAccess(const QTemporaryDir& pasta, const QByteArray& bytes)
{
    const QString arquivo = pasta.filePath(QStringLiteral("kor_vut.mdb"));
    QFile f(arquivo);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return arquivo;
}

// Reads a finished copy through a connection of its own, closed before the file goes away.
class Copia {
public:
    explicit Copia(const QString& caminho) : m_nome(QStringLiteral("copia_%1").arg(++contador))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nome);
        db.setDatabaseName(caminho);
        db.open();
    }
    ~Copia() { QSqlDatabase::removeDatabase(m_nome); }

    // Every row of the statement, each value as "typeof:value".
    QStringList linhas(const QString& sql) const
    {
        QStringList resultado;
        QSqlQuery q(QSqlDatabase::database(m_nome));
        if (!q.exec(sql))
            return {QStringLiteral("erro")};
        while (q.next()) {
            QStringList valores;
            for (int i = 0; i < q.record().count(); ++i)
                valores << q.value(i).toString();
            resultado << valores.join(QLatin1Char('|'));
        }
        return resultado;
    }

private:
    static inline int contador = 0;
    QString m_nome;
};

// Limits short enough for a test, far above what the whole file needs.
const plat::LimitesLeitorAccess LIMITES_TESTE{30, 384};

// Bytes that only begin like a Jet database: its signature, then noise.
QByteArray acasoComAssinatura(quint32 semente)
{
    QRandomGenerator gerador(semente);
    QByteArray bytes(4096 * 40, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(gerador.bounded(256));
    const QByteArray cabeca("\x00\x01\x00\x00Standard Jet DB\x00\x01", 21);
    bytes.replace(0, cabeca.size(), cabeca);
    return bytes;
}

// Run with --le ACCESS SQLITE, this executable reads through the program's reader as the
// program does, finding the helper beside itself, and prints the failure and its description.
int lePeloPrograma(const char* origem, const char* destino)
{
    const auto resultado = plat::LeitorAccessAtual().CopiaParaSQLite(QFile::decodeName(origem), QFile::decodeName(destino));
    std::printf("%d %s\n", int(resultado.falha), resultado.descricao.toUtf8().constData());
    return 0;
}

class LeitorFalso : public plat::LeitorAccess {
public:
    plat::ResultadoAccess CopiaParaSQLite(const QString&, const QString&) override { return {}; }
};

} // namespace

class TesteLeitorAccess : public QObject {
    Q_OBJECT
private slots:
    void dataHora_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("texto");
        QTest::newRow("meia-noite") << 44532.0 << QStringLiteral("2021-12-02");
        QTest::newRow("com hora") << 44532.75 << QStringLiteral("2021-12-02 18:00:00");
        QTest::newRow("só hora, dia zero") << 0.5 << QStringLiteral("1899-12-30 12:00:00");
        QTest::newRow("um terço do dia") << 1.0 / 3.0 << QStringLiteral("1899-12-30 08:00:00");
        // Before day zero the whole part counts back while the time still runs forward.
        QTest::newRow("antes do dia zero") << -1.25 << QStringLiteral("1899-12-29 06:00:00");
        QTest::newRow("arredonda ao segundo") << 44532.0 + 3661.4 / 86400 << QStringLiteral("2021-12-02 01:01:01");
        QTest::newRow("arredonda à meia-noite seguinte") << 44532.0 + 86399.7 / 86400
                                                          << QStringLiteral("2021-12-03");
        QTest::newRow("primeiro dia do Jet") << -657434.0 << QStringLiteral("0100-01-01");
        QTest::newRow("último segundo do Jet") << 2958465.0 + 86399.0 / 86400
                                               << QStringLiteral("9999-12-31 23:59:59");
        QTest::newRow("antes do ano 100") << -657435.0 << QString();
        QTest::newRow("depois de 9999") << 2958466.0 << QString();
        QTest::newRow("não é número") << std::numeric_limits<double>::quiet_NaN() << QString();
    }
    void dataHora()
    {
        QFETCH(double, valor);
        QFETCH(QString, texto);
        QCOMPARE(plat::DataHoraAccessIso(valor), texto);
    }

    // The buffer sizes: the program's own, and one so small that every text outgrows it.
    void leArquivo_data()
    {
        QTest::addColumn<int>("buffer");
        QTest::newRow("buffer do programa") << 16384;
        QTest::newRow("buffer que cresce") << 24;
    }
    void leArquivo()
    {
        QFETCH(int, buffer);
        QTemporaryDir origem, destino;
        const QString arquivo = origem.filePath(QStringLiteral("kor_vut.mdb"));
        QVERIFY(QFile::copy(fixture(), arquivo));
        const QByteArray antes = conteudo(arquivo);
        const QString sqlite = destino.filePath(QStringLiteral("copia.sqlite"));

        const auto resultado = plat::CriaLeitorAccessArquivo(std::size_t(buffer))->CopiaParaSQLite(arquivo, sqlite);
        QVERIFY2(resultado.sucesso(), qPrintable(resultado.descricao));

        // Read only: the file is as it was and nothing appeared beside it.
        QCOMPARE(conteudo(arquivo), antes);
        QCOMPARE(QDir(origem.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kor_vut.mdb")});
        QCOMPARE(QDir(destino.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("copia.sqlite")});

        Copia copia(sqlite);
        // The file's system tables (the "MSys" ones and its hidden storage table) stay behind.
        QCOMPARE(copia.linhas(QStringLiteral("SELECT name FROM sqlite_master")), QStringList{QStringLiteral("DateTest")});
        QCOMPARE(copia.linhas(QStringLiteral("SELECT name, type FROM pragma_table_info('DateTest') ORDER BY cid")),
                 (QStringList{QStringLiteral("IDCol|INTEGER"), QStringLiteral("DateTimeCol|TEXT"),
                              QStringLiteral("DateCol|TEXT"), QStringLiteral("TimeCol|TEXT"),
                              QStringLiteral("LongTextCol|TEXT"), QStringLiteral("ShortTextCol|TEXT")}));
        QCOMPARE(copia.linhas(QStringLiteral("SELECT DISTINCT typeof(IDCol), typeof(DateTimeCol), typeof(DateCol), "
                                             "typeof(TimeCol), typeof(LongTextCol), typeof(ShortTextCol) FROM DateTest")),
                 QStringList{QStringLiteral("integer|text|text|text|text|text")});
        // The whole table, in the file's order, as read by hand from the file. Texts come whole
        // and untouched: a CR LF inside a memo, and a backslash sequence that is only text.
        QCOMPARE(copia.linhas(QStringLiteral("SELECT * FROM DateTest ORDER BY rowid")),
                 (QStringList{
                     QStringLiteral("1|2021-12-02|2021-12-02|2021-12-02|Hello|Hello"),
                     QStringLiteral("2|9999-01-01|9999-01-01|9999-01-01|Year 9999|Year 1999"),
                     QStringLiteral("3|1898-01-01|1899-01-01|1900-01-01|Pre-1900 years|Pre-1900 years"),
                     QStringLiteral("4|0632-01-01|0633-01-01|0634-01-01|Pre-1000 years|Pre-1000 years"),
                     QStringLiteral("5|2021-12-02|2021-12-02|2021-12-02|Escaped new line \\r\\n in field|"
                                    "Escaped new line \\r\\n in field"),
                     QStringLiteral("6|2021-12-02|2021-12-02|2021-12-02|New line\r\nin field|No new line"),
                 }));
    }

    void falhas_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<plat::FalhaAccess>("falha");
        QTest::newRow("arquivo vazio") << QStringLiteral("vazio") << plat::FalhaAccess::NaoEAccess;
        QTest::newRow("arquivo de texto") << QStringLiteral("texto") << plat::FalhaAccess::NaoEAccess;
        QTest::newRow("banco SQLite do programa") << QStringLiteral("sqlite") << plat::FalhaAccess::NaoEAccess;
        QTest::newRow("caminho inexistente") << QStringLiteral("ausente") << plat::FalhaAccess::Ilegivel;
        QTest::newRow("pasta") << QStringLiteral("pasta") << plat::FalhaAccess::Ilegivel;
        // Cut inside the table catalog, and after it but before the catalog's data pages.
        QTest::newRow("cortado após 2 páginas") << QStringLiteral("cortado2") << plat::FalhaAccess::Ilegivel;
        QTest::newRow("cortado após 8 páginas") << QStringLiteral("cortado8") << plat::FalhaAccess::Ilegivel;
    }
    void falhas()
    {
        QFETCH(QString, tipo);
        QFETCH(plat::FalhaAccess, falha);
        QTemporaryDir origem, destino;
        const QString arquivo = origem.filePath(QStringLiteral("kor_vut.mdb"));
        auto grava = [&](const QByteArray& bytes) {
            QFile f(arquivo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        if (tipo == "vazio")
            grava({});
        else if (tipo == "texto")
            grava("ID_VUT_MICRO;NR_VUT\r\n0001;123\r\n");
        else if (tipo == "sqlite")
            grava(conteudo(QStringLiteral(VUT_BANCO_ENTREGUE)));
        else if (tipo == "pasta")
            QVERIFY(QDir(origem.path()).mkdir(QStringLiteral("kor_vut.mdb")));
        else if (tipo.startsWith(QLatin1String("cortado")))
            grava(conteudo(fixture()).left(4096 * tipo.mid(7).toInt()));
        const QByteArray antes = tipo == "pasta" ? QByteArray() : conteudo(arquivo);
        const QString sqlite = destino.filePath(QStringLiteral("copia.sqlite"));

        const auto resultado = plat::CriaLeitorAccessArquivo()->CopiaParaSQLite(arquivo, sqlite);

        QCOMPARE(resultado.falha, falha);
        QVERIFY(!resultado.descricao.isEmpty());
        QVERIFY2(resultado.descricao.contains(arquivo) || resultado.descricao.contains(QLatin1String("danificad")),
                 qPrintable(resultado.descricao));
        QVERIFY(QDir(destino.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
        QCOMPARE(conteudo(arquivo), antes);
        if (tipo == "ausente")
            QVERIFY(!QFile::exists(arquivo));
    }

    // A failure while writing the copy is reported too, and leaves nothing behind.
    void destinoImpossivel()
    {
        QTemporaryDir destino;
        const QString sqlite = destino.filePath(QStringLiteral("nao/existe/copia.sqlite"));
        const auto resultado = plat::CriaLeitorAccessArquivo()->CopiaParaSQLite(fixture(), sqlite);
        QCOMPARE(resultado.falha, plat::FalhaAccess::Ilegivel);
        QVERIFY2(resultado.descricao.contains(sqlite), qPrintable(resultado.descricao));
        QVERIFY(QDir(destino.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }

    // The program's reader works in a process of its own: a file that makes the library loop
    // with memory growing (a file cut inside a page) costs that process, within the limits, and
    // leaves nothing behind; what the helper finds itself comes back as it found it.
    void leitorEmProcesso_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("falha"); // -1: any failure
        const QByteArray inteiro = conteudo(fixture());
        QTest::newRow("arquivo inteiro") << inteiro << int(plat::FalhaAccess::Nenhuma);
        QTest::newRow("cortado em 149.504 bytes") << inteiro.left(149504) << int(plat::FalhaAccess::Interrompido);
        QTest::newRow("cortado em 148.968 bytes") << inteiro.left(148968) << int(plat::FalhaAccess::Interrompido);
        QTest::newRow("cortado após 2 páginas") << inteiro.left(8192) << int(plat::FalhaAccess::Ilegivel);
        QTest::newRow("arquivo de texto") << QByteArray("ID_VUT_MICRO;NR_VUT\r\n") << int(plat::FalhaAccess::NaoEAccess);
        for (quint32 semente : {1u, 2u, 3u})
            QTest::addRow("bytes ao acaso com a assinatura %u", semente) << acasoComAssinatura(semente) << -1;
    }
    void leitorEmProcesso()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, falha);
        QTemporaryDir origem, destino;
        const QString arquivo = gravaAccess(origem, bytes);
        QCOMPARE(conteudo(arquivo), bytes);
        const QString sqlite = destino.filePath(QStringLiteral("copia.sqlite"));

        QElapsedTimer relogio;
        relogio.start();
        const auto resultado = teste::LeitorAccessDoPrograma(LIMITES_TESTE)->CopiaParaSQLite(arquivo, sqlite);
        QVERIFY2(relogio.elapsed() < (LIMITES_TESTE.segundos + 15) * 1000, qPrintable(QString::number(relogio.elapsed())));

        if (falha == -1)
            QVERIFY(!resultado.sucesso());
        else
            QCOMPARE(int(resultado.falha), falha);
        QCOMPARE(conteudo(arquivo), bytes);
        QCOMPARE(QDir(origem.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("kor_vut.mdb")});
        if (resultado.sucesso()) {
            QCOMPARE(QDir(destino.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                     QStringList{QStringLiteral("copia.sqlite")});
            Copia copia(sqlite);
            QCOMPARE(copia.linhas(QStringLiteral("SELECT IDCol, LongTextCol FROM DateTest WHERE IDCol = 6")),
                     QStringList{QStringLiteral("6|New line\r\nin field")});
            QCOMPARE(copia.linhas(QStringLiteral("SELECT COUNT(*) FROM DateTest")), QStringList{QStringLiteral("6")});
            return;
        }
        QVERIFY(!resultado.descricao.isEmpty());
        if (falha == int(plat::FalhaAccess::Ilegivel))
            QVERIFY2(resultado.descricao.contains(arquivo) || resultado.descricao.contains(QLatin1String("danificad")),
                     qPrintable(resultado.descricao));
        QVERIFY(QDir(destino.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }

    // The helper's error output goes on to the program's as it comes, up to 64 KiB and then one
    // line saying how much was left out: cut here, the file makes the library print the same
    // warning in a loop, a gigabyte before the memory limit stops it. The failure is the same as
    // when everything went on.
    void saidaDeErrosLimitada_data()
    {
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<int>("falha");
        QTest::addColumn<QString>("descricao"); // %1: the file
        QTest::addColumn<QByteArray>("inicio"); // of what is passed on
        QTest::addColumn<bool>("omitido");
        QTest::newRow("aviso em laço") << 150956 << int(plat::FalhaAccess::Interrompido)
                                       << QStringLiteral("A leitura do arquivo %1 passou de 128 MB de memória e foi "
                                                         "interrompida.")
                                       << QByteArray("Warning: mdb_col_to_string called on unsupported data type 0.\n")
                                       << true;
        QTest::newRow("poucas linhas") << 8192 << int(plat::FalhaAccess::Ilegivel) << QString()
                                       << QByteArray("mdb_read_table: Page 2 [size=4096] is not a valid table "
                                                     "definition page (First byte = 0x00, expected 0x02)\n")
                                       << false;
    }
    void saidaDeErrosLimitada()
    {
        QFETCH(int, tamanho);
        QFETCH(int, falha);
        QFETCH(QString, descricao);
        QFETCH(QByteArray, inicio);
        QFETCH(bool, omitido);
        QTemporaryDir origem, destino;
        const QString arquivo = gravaAccess(origem, conteudo(fixture()).left(tamanho));
        QCOMPARE(QFileInfo(arquivo).size(), qint64(tamanho));
        QByteArray passado;
        int vezes = 0;
        const plat::SaidaErrosLeitorAccess anterior = plat::DefineSaidaErrosLeitorAccess([&](const QByteArray& bytes) {
            passado += bytes;
            ++vezes;
        });
        // Memory stops the loop long before time does, also under the sanitizers.
        const auto resultado = teste::LeitorAccessDoPrograma({120, 128})
                                   ->CopiaParaSQLite(arquivo, destino.filePath(QStringLiteral("copia.sqlite")));
        plat::DefineSaidaErrosLeitorAccess(anterior);

        QCOMPARE(int(resultado.falha), falha);
        if (!descricao.isEmpty())
            QCOMPARE(resultado.descricao, descricao.arg(QDir::toNativeSeparators(arquivo)));
        QVERIFY(QDir(destino.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
        QVERIFY2(passado.startsWith(inicio), passado.left(200).constData());
        if (!omitido) {
            QVERIFY(passado.size() < plat::LIMITE_ERROS_LEITOR_ACCESS);
            QVERIFY(!passado.contains("omitidos"));
            return;
        }
        // The first 64 KiB whole, cut inside a warning, then the one line on a line of its own.
        const qsizetype fim = passado.indexOf('\n', plat::LIMITE_ERROS_LEITOR_ACCESS);
        QCOMPARE(fim, qsizetype(plat::LIMITE_ERROS_LEITOR_ACCESS));
        const QByteArray linha = passado.mid(fim + 1);
        static const QRegularExpression aviso(QStringLiteral("^vut_leitoraccess: mais (\\d+) bytes da saída de erros "
                                                             "foram omitidos\\.\n$"));
        const QRegularExpressionMatch m = aviso.match(QString::fromUtf8(linha));
        QVERIFY2(m.hasMatch(), linha.left(200).constData());
        // Far more was left out than passed on: the loop went on until memory stopped it.
        QVERIFY2(m.captured(1).toLongLong() > 10 * plat::LIMITE_ERROS_LEITOR_ACCESS, linha.constData());
        QVERIFY(vezes >= 2);
    }

    // Never a helper found through the search path: a missing one is an error naming it.
    void leitorAusente()
    {
        QTemporaryDir destino;
        const QString sqlite = destino.filePath(QStringLiteral("copia.sqlite"));
        for (const QString& executavel : {destino.filePath(QStringLiteral("vut_leitoraccess")),
                                          QString::fromLatin1(plat::NOME_LEITOR_ACCESS)}) {
            const auto resultado = plat::CriaLeitorAccessProcesso(executavel)->CopiaParaSQLite(fixture(), sqlite);
            QCOMPARE(resultado.falha, plat::FalhaAccess::Ilegivel);
            QVERIFY2(resultado.descricao.contains(executavel), qPrintable(resultado.descricao));
            QVERIFY(QDir(destino.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
        }
    }

    // A copy killed midway left its temporary and journal beside the destination: the next copy
    // to that destination removes them, and nothing that only looks alike.
    void restosDeCopiaInterrompida()
    {
        QTemporaryDir destino;
        const QStringList restos{QStringLiteral("out.sqlite.aBc9Zq"), QStringLiteral("out.sqlite.aBc9Zq-journal")};
        const QStringList alheios{QStringLiteral("out.sqlite.bak"), QStringLiteral("out.sqlite.aBc9Z"),
                                  QStringLiteral("outro.sqlite.aBc9Zq"), QStringLiteral("out.sqlite.aBc9Zq.txt")};
        for (const QString& nome : restos + alheios) {
            QFile f(destino.filePath(nome));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("resto");
        }
        const auto resultado = plat::CriaLeitorAccessArquivo()->CopiaParaSQLite(fixture(), destino.filePath("out.sqlite"));
        QVERIFY2(resultado.sucesso(), qPrintable(resultado.descricao));
        QStringList esperados = alheios;
        esperados << QStringLiteral("out.sqlite");
        esperados.sort();
        QCOMPARE(QDir(destino.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
                 esperados);
    }

    // Installed, the program finds its helper beside its own executable, and only there.
    void leitorAoLadoDoPrograma()
    {
        // A hard link: the program knows its folder from the file it runs, not from a link's name.
        QTemporaryDir programa(QCoreApplication::applicationDirPath() + QStringLiteral("/programa-XXXXXX"));
        QTemporaryDir destino;
        const QString executavel = programa.filePath(QStringLiteral("vut"));
        QVERIFY(::link(QFile::encodeName(QCoreApplication::applicationFilePath()).constData(),
                       QFile::encodeName(executavel).constData()) == 0);
        auto le = [&](const QString& copia) {
            QProcess processo;
            processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            teste::MorreComOTeste(processo);
            processo.start(executavel, {QStringLiteral("--le"), fixture(), copia});
            return processo.waitForFinished(60000) ? QString::fromUtf8(processo.readAllStandardOutput()).trimmed()
                                                   : QStringLiteral("não terminou");
        };
        const QString semLeitor = le(destino.filePath(QStringLiteral("a.sqlite")));
        QVERIFY2(semLeitor.startsWith(QStringLiteral("%1 ").arg(int(plat::FalhaAccess::Ilegivel)))
                     && semLeitor.contains(programa.filePath(QString::fromLatin1(plat::NOME_LEITOR_ACCESS))),
                 qPrintable(semLeitor));

        QVERIFY(QFile::link(QFileInfo(QStringLiteral(VUT_EXECUTAVEL)).dir().filePath(QString::fromLatin1(plat::NOME_LEITOR_ACCESS)),
                            programa.filePath(QString::fromLatin1(plat::NOME_LEITOR_ACCESS))));
        QCOMPARE(le(destino.filePath(QStringLiteral("b.sqlite"))), QStringLiteral("0"));
        Copia copia(destino.filePath(QStringLiteral("b.sqlite")));
        QCOMPARE(copia.linhas(QStringLiteral("SELECT COUNT(*) FROM DateTest")), QStringList{QStringLiteral("6")});
    }

    void substitutoDoLeitor()
    {
        plat::LeitorAccess& proprio = plat::LeitorAccessAtual();
        LeitorFalso falso;
        QCOMPARE(plat::DefineLeitorAccess(&falso), nullptr);
        QCOMPARE(&plat::LeitorAccessAtual(), static_cast<plat::LeitorAccess*>(&falso));
        QCOMPARE(plat::DefineLeitorAccess(nullptr), static_cast<plat::LeitorAccess*>(&falso));
        QCOMPARE(&plat::LeitorAccessAtual(), &proprio);
        QVERIFY(&proprio != static_cast<plat::LeitorAccess*>(&falso));
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--le") == 0)
        return lePeloPrograma(argv[2], argv[3]);
    TesteLeitorAccess teste;
    return QTest::qExec(&teste, argc, argv);
}
#include "tst_leitoraccess.moc"
