// Real program processes on one folder: a second start while the first runs, a start after
// a killed one, and kills at random moments of start-up.
//
// Run with --programa, this executable is the program itself (the same Main as the shipped
// one) with two differences a test needs: each message box is written to standard output
// ("MSG<tab>title<tab>icon<tab>text") and answered with its first button, and commands read
// from standard input drive the main window once it is ready ("PRONTO").
//
// The kill loop runs VUT_MORTES kills (30 unless set), within a time limit of its own that grows
// with the count: a longer run, from the repository's folder and with no display, is
//     VUT_MORTES=500 QT_QPA_PLATFORM=offscreen build-testes/tests/core_tst_processos mortesNaPartida
//
// Run with --abandona, this executable is a test that dies with the program it started still
// running (programaVaiComOTeste).
#include "ApoioTeste.h"
#include "ProcessoDoTeste.h"

#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/Inicio.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/CampoMascarado.h"
#include "platform/CampoTexto.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vut;

namespace {

// ---------------------------------------------------------------- the program, driven

void escreve(const QString& linha)
{
    std::fputs(qPrintable(linha + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

void digita(QWidget* campo, const QString& texto)
{
    QTest::mouseClick(campo, Qt::LeftButton, {}, QPoint(4, campo->height() / 2));
    QTest::keyClicks(campo, texto);
}

// A new monthly declaration, its general data typed and the page changed: the window writes
// them inside its own transaction, nothing of it in the file yet.
void novaMensal()
{
    JanelaPrincipal()->item(QStringLiteral("mnuDeclaracaoNovaMensal"))->trigger();
    auto* j = qobject_cast<frmVUTmensalNovo*>(Formulario(frmCodVUTmensalNovo));
    if (!j) {
        escreve(QStringLiteral("FALHOU mensal"));
        return;
    }
    digita(j->mskDadosGerais[1], QStringLiteral("11222333000181"));
    digita(j->txtDadosGeraisMensal[0], QStringLiteral("05"));
    digita(j->txtDadosGeraisMensal[1], QStringLiteral("2009"));
    digita(j->txtDadosGerais[1], QStringLiteral("001"));
    digita(j->txtDadosGerais[2], QStringLiteral("1234"));
    digita(j->txtDadosGerais[3], QStringLiteral("12345X"));
    QTabBar* barra = j->tabDeclaracao->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(1).center());
    escreve(QStringLiteral("FEITO mensal %1 %2").arg(JanelaPrincipal()->painel(2)).arg(vHouveAlteracao ? 1 : 0));
}

void executaComando(const QString& comando)
{
    if (comando == QLatin1String("mensal")) {
        novaMensal();
    } else if (comando == QLatin1String("salvar")) {
        JanelaPrincipal()->item(QStringLiteral("mnuDeclaracaoSalvar"))->trigger();
        escreve(QStringLiteral("FEITO salvar %1").arg(vHouveAlteracao ? 1 : 0));
    } else if (comando == QLatin1String("sair")) {
        escreve(QStringLiteral("FEITO sair"));
        JanelaPrincipal()->item(QStringLiteral("mnuDeclaracaoSair"))->trigger();
    }
}

int programa(int argc, char** argv)
{
    QApplication app(argc, argv);
    plat::DefineRespondedor([](const plat::PedidoMensagem& p) {
        escreve(QStringLiteral("MSG\t%1\t%2\t%3")
                    .arg(p.titulo, teste::TextoIcone(p.icone), QString(p.texto).replace(QLatin1Char('\n'), "\\n")));
        return teste::PrimeiroBotao(p.botoes);
    });

    // Commands wait for the end of start-up: the main window shown and the splash gone.
    auto* entrada = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
    entrada->setEnabled(false);
    QObject::connect(entrada, &QSocketNotifier::activated, &app, [entrada] {
        char linha[256];
        const ssize_t lidos = ::read(STDIN_FILENO, linha, sizeof linha - 1);
        if (lidos <= 0) {
            entrada->setEnabled(false);
            return;
        }
        for (const QString& comando : QString::fromLatin1(linha, int(lidos)).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            executaComando(comando.trimmed());
    });
    auto* espera = new QTimer(&app);
    QObject::connect(espera, &QTimer::timeout, &app, [espera, entrada] {
        if (!JanelaPrincipal() || !JanelaPrincipal()->isVisible())
            return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmSplashScreen") && w->isVisible())
                return;
        espera->stop();
        entrada->setEnabled(true);
        escreve(QStringLiteral("PRONTO"));
    });
    espera->start(50);
    return Main();
}

// ---------------------------------------------------------------- the test's side

// How many kills the start-up loop makes.
int Mortes()
{
    bool ok = false;
    const int mortes = qEnvironmentVariableIntValue("VUT_MORTES", &ok);
    return ok && mortes > 0 ? mortes : 30;
}

// Qt Test ends a test function after QTEST_FUNCTION_TIMEOUT, five minutes unless it is set (ctest
// sets it for every test program). The kill loop takes as long as its count asks: its limit is a
// start and a look at the database per kill, each as slow as a loaded machine makes them, so that
// a long run by hand ends by itself and not at Qt Test's five minutes. A larger limit given stands.
void DefineLimiteDasFuncoes()
{
    constexpr qint64 BASE_MS = 10 * 60 * 1000;
    constexpr qint64 POR_MORTE_MS = 30 * 1000;
    const qint64 proprio = std::min<qint64>(BASE_MS + Mortes() * POR_MORTE_MS, INT_MAX);
    bool ok = false;
    const int dado = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT", &ok);
    if (!ok || dado < proprio)
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(proprio));
}

// One running program: its output read line by line.
class Programa {
public:
    explicit Programa(const QString& executavel, const QStringList& argumentos = {QStringLiteral("--programa")})
    {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_processo.setProcessEnvironment(ambiente);
        m_processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        teste::MorreComOTeste(m_processo);
        m_processo.start(executavel, argumentos);
    }
    ~Programa()
    {
        if (m_processo.state() != QProcess::NotRunning) {
            m_processo.kill();
            if (!m_processo.waitForFinished(10000))
                qWarning().noquote() << m_processo.program() << "outlived its kill by 10 s";
        }
    }
    QProcess& processo() { return m_processo; }
    // Waits for a line starting with `inicio`; returns it, or an empty text after `ms`.
    QString espera(const QString& inicio, int ms = 120000)
    {
        QElapsedTimer relogio;
        relogio.start();
        while (relogio.elapsed() < ms) {
            while (m_processo.canReadLine()) {
                const QString linha = QString::fromUtf8(m_processo.readLine()).chopped(1);
                m_linhas << linha;
                if (linha.startsWith(inicio))
                    return linha;
            }
            if (m_processo.state() == QProcess::NotRunning && !m_processo.canReadLine())
                return {};
            m_processo.waitForReadyRead(100);
        }
        return {};
    }
    void envia(const QString& comando) { m_processo.write((comando + QLatin1Char('\n')).toUtf8()); }
    // Every line read so far, the rest of the output included once the process ended.
    QStringList linhas()
    {
        while (m_processo.canReadLine())
            m_linhas << QString::fromUtf8(m_processo.readLine()).chopped(1);
        return m_linhas;
    }
    bool termina(int ms = 120000) { return m_processo.waitForFinished(ms); }
    // Killed and gone: false if it has not ended within the bound after the kill.
    [[nodiscard]] bool mata()
    {
        // One already gone has no number, and a kill of number 0 would end this test's own group.
        if (m_processo.processId() > 0)
            ::kill(pid_t(m_processo.processId()), SIGKILL);
        return m_processo.state() == QProcess::NotRunning || m_processo.waitForFinished(10000);
    }

private:
    QProcess m_processo;
    QStringList m_linhas;
};

// A program folder beside the build (so the executable is linked, not copied) holding the
// executable and a fresh copy of the delivered database.
class PastaPrograma {
public:
    explicit PastaPrograma(const QString& executavel)
        : m_dir(QCoreApplication::applicationDirPath() + QStringLiteral("/processos-XXXXXX"))
    {
        m_executavel = poe(executavel);
        QFile::copy(QStringLiteral(VUT_BANCO_ENTREGUE), banco());
        QFile::setPermissions(banco(), QFile::ReadOwner | QFile::WriteOwner);
    }
    // Puts another executable in the folder; returns its path there.
    QString poe(const QString& executavel)
    {
        const QString destino = m_dir.filePath(QFileInfo(executavel).fileName());
        if (::link(QFile::encodeName(executavel).constData(), QFile::encodeName(destino).constData()) != 0)
            QFile::copy(executavel, destino);
        return destino;
    }
    QString executavel() const { return m_executavel; }
    QString pasta() const { return m_dir.path(); }
    QString banco() const { return m_dir.filePath(ARQUIVO_BANCO); }
    QString arquivo(const QString& nome) const { return m_dir.filePath(nome); }
    QStringList arquivos() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

private:
    QTemporaryDir m_dir;
    QString m_executavel;
};

// What the database holds, every row of every table, or an empty digest when it cannot be
// read or fails its integrity check.
QByteArray resumo(const QString& arquivo)
{
    if (!QFileInfo(arquivo).isFile())
        return {};
    Conexao c;
    if (!c.abre(arquivo))
        return {};
    QSqlQuery q(c.db());
    if (!q.exec(QStringLiteral("PRAGMA integrity_check")) || !q.next() || q.value(0).toString() != "ok")
        return {};
    QStringList tabelas;
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")))
        return {};
    while (q.next())
        tabelas << q.value(0).toString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& t : tabelas) {
        hash.addData(t.toUtf8());
        if (!q.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(t)))
            return {};
        while (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                hash.addData(q.value(i).toString().toUtf8() + '\x1f');
    }
    return hash.result();
}

// The folder's files, each lock with the holder it names: what a start that never went on found.
QString descreveArquivos(const PastaPrograma& pasta)
{
    QStringList r;
    for (const QString& nome : pasta.arquivos()) {
        const QByteArray conteudo = teste::ConteudoArquivo(pasta.arquivo(nome));
        const QString dono = QString::fromUtf8(conteudo.left(conteudo.indexOf('\n')));
        r << (nome.contains(QLatin1String(".lock"))
                  ? QStringLiteral("%1 (%2 bytes: %3)").arg(nome).arg(conteudo.size()).arg(dono)
                  : nome);
    }
    return r.join(QStringLiteral(", "));
}

QStringList consulta(const QString& arquivo, const QString& sql)
{
    Conexao c;
    c.abre(arquivo);
    QSqlQuery q(c.db());
    q.exec(sql);
    QStringList r;
    while (q.next())
        r << q.value(0).toString();
    return r;
}

// A process runs while the kernel has it and it is no zombie waiting to be reaped.
bool Vivo(pid_t pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray estado = f.readAll();
    const qsizetype nome = estado.lastIndexOf(')');
    const QByteArray letra = nome >= 0 ? estado.mid(nome + 2, 1) : QByteArray();
    return letra != "Z" && letra != "X";
}

// A test that dies with the program it started still running: it starts the shipped executable as
// the tests here start theirs, says "FILHO <number> <folder>", then aborts when its next line is
// "aborta", as Qt Test aborts a function past its time limit; otherwise it waits for a signal.
int abandona(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    PastaPrograma pasta(QStringLiteral(VUT_EXECUTAVEL));
    Programa programa(pasta.executavel(), {});
    if (!programa.processo().waitForStarted(120000))
        return 2;
    escreve(QStringLiteral("FILHO %1 %2").arg(programa.processo().processId()).arg(pasta.pasta()));
    char linha[64];
    if (!std::fgets(linha, sizeof linha, stdin))
        return 3;
    if (qstrncmp(linha, "aborta", 6) == 0)
        std::abort();
    for (;;)
        ::pause();
}

} // namespace

class TesteProcessos : public QObject {
    Q_OBJECT
private slots:
    // The second program on the folder ends with its message before touching the file; the
    // first one's pending work is then saved into the very file it opened.
    void segundoProgramaRecusado()
    {
        PastaPrograma pasta(QCoreApplication::applicationFilePath());
        Programa primeiro(pasta.executavel());
        QVERIFY(!primeiro.espera("PRONTO").isEmpty());
        primeiro.envia("mensal");
        const QString mensal = primeiro.espera("FEITO mensal");
        QVERIFY2(mensal.endsWith(" 1"), qPrintable(primeiro.linhas().join('\n')));
        const QString id = mensal.section(' ', 2, 2);
        QVERIFY(!id.isEmpty());

        // An old lock is no dead one: the first program still holds it.
        const QString trava = pasta.banco() + ".lock";
        QVERIFY(QFile::exists(trava));
        {
            QFile f(trava);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        const quint64 inodeAntes = teste::InodeArquivo(pasta.banco());
        const QByteArray bytesAntes = teste::ConteudoArquivo(pasta.banco());
        const QStringList arquivosAntes = pasta.arquivos();

        Programa segundo(pasta.executavel());
        QVERIFY(segundo.termina());
        QCOMPARE(segundo.processo().exitCode(), 1);
        const QStringList saida = segundo.linhas();
        QCOMPARE(saida.size(), 1);
        const QStringList msg = saida.first().split('\t');
        QCOMPARE(msg.value(0), QStringLiteral("MSG"));
        QCOMPARE(msg.value(1), QStringLiteral("VUT - Vutaneira"));
        QCOMPARE(msg.value(2), QStringLiteral("critico"));
        QVERIFY2(msg.value(3).contains(QString::fromUtf8("já está aberto")), qPrintable(msg.value(3)));

        QCOMPARE(teste::InodeArquivo(pasta.banco()), inodeAntes);
        QCOMPARE(teste::ConteudoArquivo(pasta.banco()), bytesAntes);
        QCOMPARE(pasta.arquivos(), arquivosAntes);
        QVERIFY(!arquivosAntes.contains(ARQUIVO_TEMPORARIO));

        // The shipped program alike: its box waits for a click here, but long after its own
        // compaction would have ended (a tenth of a second) the file is still untouched.
        const QString entregue = pasta.poe(QStringLiteral(VUT_EXECUTAVEL));
        {
            Programa terceiro(entregue, {});
            QVERIFY(!terceiro.termina(3000));
            QCOMPARE(teste::InodeArquivo(pasta.banco()), inodeAntes);
            QCOMPARE(teste::ConteudoArquivo(pasta.banco()), bytesAntes);
            QVERIFY(!QFile::exists(pasta.arquivo(ARQUIVO_TEMPORARIO)));
        }
        QFile::remove(entregue);
        QCOMPARE(pasta.arquivos(), arquivosAntes);

        primeiro.envia("salvar");
        QCOMPARE(primeiro.espera("FEITO salvar"), QStringLiteral("FEITO salvar 0"));
        primeiro.envia("sair");
        QVERIFY(primeiro.termina());
        QCOMPARE(primeiro.processo().exitCode(), 0);
        QVERIFY2(!primeiro.linhas().join('\n').contains("MSG"), qPrintable(primeiro.linhas().join('\n')));
        QCOMPARE(teste::InodeArquivo(pasta.banco()), inodeAntes);
        QCOMPARE(consulta(pasta.banco(), "SELECT ID_VUT_MICRO FROM VUT_MENSAL"), QStringList({id}));
        QVERIFY(!QFile::exists(trava));
    }

    // A program killed outright leaves its lock file; the next start takes it over.
    void travaDeProgramaMorto()
    {
        PastaPrograma pasta(QCoreApplication::applicationFilePath());
        {
            Programa morto(pasta.executavel());
            QVERIFY(!morto.espera("PRONTO").isEmpty());
            QVERIFY(morto.mata());
        }
        QVERIFY(QFile::exists(pasta.banco() + ".lock"));
        Programa seguinte(pasta.executavel());
        QVERIFY2(!seguinte.espera("PRONTO").isEmpty(), qPrintable(seguinte.linhas().join('\n')));
        seguinte.envia("sair");
        QVERIFY(seguinte.termina());
        QCOMPARE(seguinte.processo().exitCode(), 0);
        QVERIFY(!seguinte.linhas().join('\n').contains("MSG"));
        QVERIFY(!QFile::exists(pasta.banco() + ".lock"));
    }

    // A lock that names no holder (empty: a program killed between making and writing it; or
    // garbled) is judged by whether its holder still runs, whatever its age: a running holder
    // keeps the start refused, a dead one lets it go on at once. The same for the locks taken
    // while a dead holder's lock is removed ("<lock>.rmlock", and "<lock>.rmlock.rmlock" while
    // one of those is): a start killed right after making one leaves it nameless beside the
    // dead holder's lock (and the levels between naming their own dead holders).
    void travaSemDono_data()
    {
        QTest::addColumn<QString>("sufixo");
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<bool>("donoVivo");
        const QByteArray ilegivel("\x01\xffnão é uma trava");
        QTest::newRow("vazia, dono morto") << QString() << QByteArray() << false;
        QTest::newRow("ilegível, dono morto") << QString() << ilegivel << false;
        QTest::newRow("vazia, dono vivo") << QString() << QByteArray() << true;
        QTest::newRow("ilegível, dono vivo") << QString() << ilegivel << true;
        QTest::newRow("remoção vazia, dono morto") << QStringLiteral(".rmlock") << QByteArray() << false;
        QTest::newRow("remoção da remoção ilegível, dono morto")
            << QStringLiteral(".rmlock.rmlock") << ilegivel << false;
        QTest::newRow("remoção vazia, dono vivo") << QStringLiteral(".rmlock") << QByteArray() << true;
    }
    void travaSemDono()
    {
        QFETCH(QString, sufixo);
        QFETCH(QByteArray, conteudo);
        QFETCH(bool, donoVivo);
        PastaPrograma pasta(QCoreApplication::applicationFilePath());
        const QString trava = pasta.banco() + ".lock";
        const QString semDono = trava + sufixo;
        Programa dono(pasta.executavel());
        QVERIFY(!dono.espera("PRONTO").isEmpty());
        if (!donoVivo)
            QVERIFY(dono.mata());
        const QByteArray travaDoDono = teste::ConteudoArquivo(trava);
        for (QString nivel = trava + ".rmlock"; nivel.size() < semDono.size(); nivel += ".rmlock")
            QVERIFY(QFile::copy(trava, nivel));
        {
            // The same file, rewritten in place: a running holder keeps its native lock on it.
            QFile f(semDono);
            QVERIFY(f.open(QIODevice::ReadWrite | QIODevice::Truncate));
            f.write(conteudo);
        }
        QVERIFY(QFileInfo(semDono).lastModified().secsTo(QDateTime::currentDateTime()) < 5);

        Programa seguinte(pasta.executavel());
        if (donoVivo) {
            QVERIFY(seguinte.termina());
            QCOMPARE(seguinte.processo().exitCode(), 1);
            const QString saida = seguinte.linhas().join('\n');
            QVERIFY2(saida.contains(QString::fromUtf8("já está aberto")), qPrintable(saida));
            QCOMPARE(teste::ConteudoArquivo(trava), sufixo.isEmpty() ? conteudo : travaDoDono);
            dono.envia("sair");
            QVERIFY(dono.termina());
            QCOMPARE(dono.processo().exitCode(), 0);
        } else {
            QVERIFY2(!seguinte.espera("PRONTO").isEmpty(), qPrintable(seguinte.linhas().join('\n')));
            seguinte.envia("sair");
            QVERIFY(seguinte.termina());
            QCOMPARE(seguinte.processo().exitCode(), 0);
            QVERIFY(!seguinte.linhas().join('\n').contains("MSG"));
        }
        QCOMPARE(pasta.arquivos().filter(".lock"), QStringList());
    }

    // A test that ends before its clean-up, aborted at Qt Test's time limit or killed (as ctest
    // kills one past its own), leaves no program of its own running: the program goes with it.
    void programaVaiComOTeste_data()
    {
        QTest::addColumn<int>("sinal"); // 0: the test aborts itself
        QTest::newRow("abortado no limite") << 0;
        QTest::newRow("morto") << int(SIGKILL);
    }
    void programaVaiComOTeste()
    {
        QFETCH(int, sinal);
        Programa teste(QCoreApplication::applicationFilePath(), {QStringLiteral("--abandona")});
        const QString linha = teste.espera(QStringLiteral("FILHO"));
        QVERIFY2(!linha.isEmpty(), qPrintable(teste.linhas().join('\n')));
        const pid_t programa = pid_t(linha.section(' ', 1, 1).toLongLong());
        const QString pasta = linha.section(' ', 2);
        QVERIFY(programa > 0);
        QVERIFY2(pasta.startsWith(QCoreApplication::applicationDirPath() + QStringLiteral("/processos-")), qPrintable(pasta));
        // The dead test's folder, and a program that outlived it, are this test's to clear.
        const auto limpa = qScopeGuard([programa, pasta] {
            if (Vivo(programa))
                ::kill(programa, SIGKILL);
            QDir(pasta).removeRecursively();
        });
        QVERIFY(Vivo(programa));

        if (sinal == 0)
            teste.envia(QStringLiteral("aborta"));
        else
            ::kill(pid_t(teste.processo().processId()), sinal);
        QVERIFY(teste.termina());
        QCOMPARE(teste.processo().exitStatus(), QProcess::CrashExit);
        QElapsedTimer relogio;
        relogio.start();
        while (Vivo(programa) && relogio.elapsed() < 30000)
            QThread::msleep(10);
        QVERIFY2(!Vivo(programa), "the program outlived the test that started it");
    }

    // The shipped executable killed at random moments of its start-up never leaves the
    // database missing, unreadable or changed, and the next start always compacts it.
    void mortesNaPartida()
    {
        PastaPrograma pasta(QStringLiteral(VUT_EXECUTAVEL));
        {
            // Enough rows that the compaction takes a while to kill it in.
            Conexao c;
            QVERIFY(c.abre(pasta.banco()));
            QSqlQuery q(c.db());
            QVERIFY(q.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
                           "INSERT INTO PRODUTO SELECT printf('P%06d', i), printf('PRODUTO DE TESTE %080d', i) FROM n"));
        }
        const QByteArray antes = resumo(pasta.banco());
        QVERIFY(!antes.isEmpty());

        // A start is over once its compaction renamed the new file into place. Each start is
        // killed and gone before its database is looked at.
        bool mortos = true;
        auto partida = [&](int matarEm) -> qint64 {
            const quint64 inicial = teste::InodeArquivo(pasta.banco());
            Programa p(pasta.executavel(), {});
            QElapsedTimer relogio;
            relogio.start();
            if (matarEm >= 0) {
                while (relogio.elapsed() < matarEm && p.processo().state() != QProcess::NotRunning)
                    QThread::usleep(200);
                mortos = p.mata() && mortos;
                return matarEm;
            }
            while (teste::InodeArquivo(pasta.banco()) == inicial && relogio.elapsed() < 120000)
                QThread::msleep(2);
            const qint64 duracao = relogio.elapsed();
            mortos = p.mata() && mortos;
            return teste::InodeArquivo(pasta.banco()) == inicial ? -1 : duracao;
        };

        const qint64 duracao = partida(-1);
        QVERIFY2(mortos, "a killed start did not end");
        QVERIFY2(duracao >= 0, "the program never compacted its database");
        QCOMPARE(resumo(pasta.banco()), antes);

        const int vezes = Mortes();
        int comTemporario = 0;
        int depoisDaTroca = 0;
        for (int i = 0; i < vezes; ++i) {
            const int momento = int(QRandomGenerator::global()->bounded(duracao + duracao / 4 + 1));
            const quint64 inicial = teste::InodeArquivo(pasta.banco());
            partida(momento);
            QVERIFY2(mortos, qPrintable(QStringLiteral("the start killed at %1 ms did not end").arg(momento)));
            comTemporario += QFile::exists(pasta.arquivo(ARQUIVO_TEMPORARIO)) ? 1 : 0;
            depoisDaTroca += teste::InodeArquivo(pasta.banco()) != inicial ? 1 : 0;
            QVERIFY2(resumo(pasta.banco()) == antes,
                     qPrintable(QStringLiteral("after a kill at %1 ms of a %2 ms start").arg(momento).arg(duracao)));
        }
        qInfo("%d kills in a %lld ms start: %d left a half-made copy, %d came after the new file took its place",
              vezes, duracao, comTemporario, depoisDaTroca);
        const bool compactou = partida(-1) >= 0;
        QVERIFY2(mortos, "the last start did not end once killed");
        QVERIFY2(compactou, qPrintable("the start after the kills never compacted the database; the folder held "
                                       + descreveArquivos(pasta)));
        QCOMPARE(resumo(pasta.banco()), antes);
        QVERIFY(!QFile::exists(pasta.arquivo(ARQUIVO_TEMPORARIO)));
    }
};

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--programa") == 0)
        return programa(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--abandona") == 0)
        return abandona(argc, argv);
    DefineLimiteDasFuncoes();
    QApplication app(argc, argv);
    TesteProcessos teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_processos.moc"
