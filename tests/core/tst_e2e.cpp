// The built program on a real X server with a real window manager, as a clerk's desktop runs it:
// Xvfb, openbox (tests/core/e2e/rc.xml: Alt+F4 closes the active window), the shipped executable
// hard-linked into a folder beside a database prepared for it, driven by keys typed through XTEST
// (xdotool) into whatever window is active. Its message boxes are real windows answered by real
// keys; the program appends one line per box answered (title, text, button) to the file that
// VUT_REGISTRO_CAIXAS names, which is how the test learns what each box said. Where a test sends
// something during a restore or an import, VUT_REGISTRO_PASSOS names a second file: the step
// writes its name there as it begins and stops the program until the test continues it.
//
// Needs Xvfb, openbox, xdotool, xprop, xwininfo and xev (Debian: xvfb, openbox, xdotool, x11-utils).
// Without them the test is skipped, but fails under CI=true. Every process it starts writes into
// the test's own folder and is ended by its number however the test ends (asked with SIGTERM, so
// that the X server takes its socket away; killed only past the bound); a failure prints the
// windows on the screen, the boxes answered and the program's standard error.
//
//     cd build-testes && ctest -R e2e --output-on-failure
#include "ApoioTeste.h"
#include "DeclaracaoDourada.h"
#include "ProcessoDoTeste.h"

#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "database/Conexao.h"
#include "filepicker/frmManipulaArquivo.h"
#include "recordfile/GravaArquivoVUT.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The bounds of the waits, every one for a state (a window up or active, a box's line written, the
// program ended): the longest a start may take (the sanitized program's is about 4 s, splash
// included, on a quiet machine) and the longest any other wait may (a box or a menu comes within
// a second). Each is many times what a machine loaded to every core needs, so only a hang reaches
// it, and all of them together stay inside the test's ctest TIMEOUT.
constexpr int ESPERA_PARTIDA_MS = 120000;
constexpr int ESPERA_MS = 60000;
// How long a process asked to end (SIGTERM) has before it is killed.
constexpr int ESPERA_FIM_MS = 20000;
constexpr int INTERVALO_MS = 50;

const QString TITULO_PROGRAMA = QStringLiteral("VUT - Vutaneira");

QString LeArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// One process the test starts. Its output goes to files of the test's folder, never to the test's
// own; it is ended by its number when the object goes, whichever way the test function ends, and
// killed by the kernel should the test itself end first (aborted at Qt Test's limit, killed at
// ctest's).
class Processo {
public:
    Processo(const QString& pasta, const QString& nome)
        : m_saida(pasta + QLatin1Char('/') + nome + QStringLiteral(".out")),
          m_erros(pasta + QLatin1Char('/') + nome + QStringLiteral(".err"))
    {
    }
    ~Processo() { mata(); }
    Processo(const Processo&) = delete;
    Processo& operator=(const Processo&) = delete;

    bool inicia(const QString& programa, const QStringList& argumentos, const QProcessEnvironment& ambiente,
                const QString& pasta = {})
    {
        m_processo.setStandardOutputFile(m_saida);
        m_processo.setStandardErrorFile(m_erros);
        m_processo.setStandardInputFile(QProcess::nullDevice());
        m_processo.setProcessEnvironment(ambiente);
        if (!pasta.isEmpty())
            m_processo.setWorkingDirectory(pasta);
        teste::MorreComOTeste(m_processo);
        m_processo.start(programa, argumentos);
        return m_processo.waitForStarted(ESPERA_MS);
    }
    // Waits up to `ms` for the end; true once it ended.
    bool termina(int ms) { return m_processo.state() == QProcess::NotRunning || m_processo.waitForFinished(ms); }
    bool rodando() { return !termina(0); }
    // Asked to end first, as a session's end asks (the X server then removes its socket and lock
    // files); killed if it has not ended within the bound.
    void mata()
    {
        // One already gone has no number, and a kill of number 0 would end this test's own group.
        if (m_processo.state() == QProcess::NotRunning || m_processo.processId() <= 0)
            return;
        ::kill(pid_t(m_processo.processId()), SIGTERM);
        // One stopped at a step (a test that failed before continuing it) takes the request only
        // once it runs again.
        ::kill(pid_t(m_processo.processId()), SIGCONT);
        if (m_processo.waitForFinished(ESPERA_FIM_MS))
            return;
        ::kill(pid_t(m_processo.processId()), SIGKILL);
        if (!m_processo.waitForFinished(ESPERA_MS))
            qWarning().noquote() << m_processo.program() << "outlived its kill by" << ESPERA_MS << "ms";
    }
    qint64 pid() const { return m_processo.processId(); }
    QProcess& processo() { return m_processo; }
    QString saida() const { return LeArquivo(m_saida); }
    QString erros() const { return LeArquivo(m_erros); }

private:
    QString m_saida;
    QString m_erros;
    QProcess m_processo;
};

// The X tools the test needs, each found on PATH.
struct Ferramentas {
    QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    QString xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
    QString xwininfo = QStandardPaths::findExecutable(QStringLiteral("xwininfo"));
    QString xev = QStandardPaths::findExecutable(QStringLiteral("xev"));

    QStringList faltam() const
    {
        QStringList r;
        const std::pair<const char*, const QString*> todas[] = {
            {"Xvfb", &xvfb}, {"openbox", &openbox}, {"xdotool", &xdotool}, {"xprop", &xprop}, {"xwininfo", &xwininfo},
            {"xev", &xev}};
        for (const auto& [nome, caminho] : todas)
            if (caminho->isEmpty())
                r << QString::fromLatin1(nome);
        return r;
    }
};

// A screen of its own: Xvfb on the display number it chose itself, openbox managing it.
class Tela {
public:
    Tela(const Ferramentas& f, const QString& pasta)
        : m_f(f), m_pasta(pasta), m_xvfb(pasta, QStringLiteral("xvfb")), m_openbox(pasta, QStringLiteral("openbox")),
          m_xev(pasta, QStringLiteral("xev"))
    {
    }

    // Empty when the screen is up and managed; otherwise what went wrong.
    QString inicia()
    {
        // The server writes the display number it took to the descriptor -displayfd names: its
        // standard output, a file here.
        if (!m_xvfb.inicia(m_f.xvfb,
                           {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                            QStringLiteral("tcp"), QStringLiteral("-noreset"), QStringLiteral("-screen"),
                            QStringLiteral("0"), QStringLiteral("1024x768x24")},
                           QProcessEnvironment::systemEnvironment()))
            return QStringLiteral("Xvfb did not start");
        if (!espera([this] { return m_xvfb.saida().endsWith(QLatin1Char('\n')) || !m_xvfb.rodando(); },
                    ESPERA_PARTIDA_MS))
            return QStringLiteral("Xvfb gave no display number");
        if (!m_xvfb.rodando())
            return QStringLiteral("Xvfb ended: ") + m_xvfb.erros();
        m_display = QLatin1Char(':') + m_xvfb.saida().trimmed();

        // openbox's own files stay in the test's folder.
        QProcessEnvironment ambiente = this->ambiente();
        ambiente.insert(QStringLiteral("HOME"), m_pasta);
        ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), m_pasta + QStringLiteral("/config"));
        ambiente.insert(QStringLiteral("XDG_CACHE_HOME"), m_pasta + QStringLiteral("/cache"));
        // Found beside this source; a build whose compiler was given the sources by a relative
        // path (ccache's base_dir) gives QFINDTESTDATA nothing to go by, the test data's folder does.
        QString rc = QFINDTESTDATA("e2e/rc.xml");
        if (rc.isEmpty() && QFileInfo::exists(QStringLiteral(VUT_DADOS_TESTE "/../core/e2e/rc.xml")))
            rc = QFileInfo(QStringLiteral(VUT_DADOS_TESTE "/../core/e2e/rc.xml")).canonicalFilePath();
        if (rc.isEmpty())
            return QStringLiteral("tests/core/e2e/rc.xml not found");
        if (!m_openbox.inicia(m_f.openbox, {QStringLiteral("--sm-disable"), QStringLiteral("--config-file"), rc}, ambiente))
            return QStringLiteral("openbox did not start");
        // The window manager answers once it has announced itself on the root window.
        if (!espera([this] {
                return !m_openbox.rodando() ||
                       x(m_f.xprop, {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                           .contains(QLatin1String("window id"));
            }, ESPERA_PARTIDA_MS) ||
            !m_openbox.rodando())
            return QStringLiteral("openbox did not take the screen: ") + m_openbox.erros();

        // The windows the window manager takes on, as the X server reports them: one that came
        // and went between two looks at the screen stays in this record.
        if (!m_xev.inicia(m_f.xev,
                          {QStringLiteral("-root"), QStringLiteral("-event"), QStringLiteral("substructure"),
                           QStringLiteral("-event"), QStringLiteral("property")},
                          this->ambiente()))
            return QStringLiteral("xev did not start");
        // It hears the screen once a change made here to a property of the root window shows in
        // its record.
        bool marcou = false;
        if (!espera([&] {
                if (!m_xev.rodando())
                    return true;
                x(m_f.xprop, {QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("_VUT_E2E"),
                              QStringLiteral("8s"), QStringLiteral("-set"), QStringLiteral("_VUT_E2E"),
                              QStringLiteral("pronto")});
                marcou = m_xev.saida().contains(QLatin1String("(_VUT_E2E)"));
                return marcou;
            }, ESPERA_PARTIDA_MS) ||
            !marcou)
            return QStringLiteral("xev never recorded the screen's events: ") + m_xev.erros();
        return {};
    }

    // How many windows the window manager has taken on so far: each put into a frame of its own.
    int geridas() const
    {
        static const QRegularExpression reparente(QStringLiteral(
            "ReparentNotify event, serial \\d+, synthetic \\w+, window (0x[0-9a-f]+),\\s+"
            "event 0x[0-9a-f]+, window (0x[0-9a-f]+), parent (0x[0-9a-f]+),"));
        QSet<QString> janelas;
        const QString registro = m_xev.saida();
        for (auto i = reparente.globalMatch(registro); i.hasNext();) {
            const QRegularExpressionMatch m = i.next();
            if (m.captured(3) != m.captured(1)) // out of the root window, into a frame
                janelas.insert(m.captured(2));
        }
        return int(janelas.size());
    }

    QProcessEnvironment ambiente() const
    {
        QProcessEnvironment a = QProcessEnvironment::systemEnvironment();
        a.insert(QStringLiteral("DISPLAY"), m_display);
        return a;
    }

    // Runs an X tool to its end (bounded) and returns its standard output.
    QString x(const QString& programa, const QStringList& argumentos, bool* certo = nullptr) const
    {
        QProcess p;
        p.setProcessEnvironment(ambiente());
        p.setStandardInputFile(QProcess::nullDevice());
        teste::MorreComOTeste(p);
        p.start(programa, argumentos);
        const bool terminou = p.waitForStarted(ESPERA_MS) && p.waitForFinished(ESPERA_MS);
        if (!terminou && p.processId() > 0) {
            ::kill(pid_t(p.processId()), SIGKILL);
            p.waitForFinished(ESPERA_MS);
        }
        if (certo)
            *certo = terminou && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    QString xdotool(const QStringList& argumentos, bool* certo = nullptr) const
    {
        return x(m_f.xdotool, argumentos, certo);
    }

    // The active window's number, 0 when none.
    qulonglong ativa() const
    {
        return xdotool({QStringLiteral("getactivewindow")}).trimmed().toULongLong();
    }
    // The mapped windows of a process.
    QList<qulonglong> visiveis(qint64 pid) const
    {
        QList<qulonglong> r;
        const QString saida = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                       QString::number(pid)});
        for (const QString& linha : saida.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            r << linha.trimmed().toULongLong();
        return r;
    }
    // A popup (a menu) is a window the window manager does not manage.
    bool popup(qulonglong janela) const
    {
        return x(m_f.xwininfo, {QStringLiteral("-id"), QString::number(janela)})
            .contains(QLatin1String("Override Redirect State: yes"));
    }
    // The named windows on the screen and the active one, for a failure's report (the window
    // manager's frames and Qt's helper windows have no name).
    QString janelas() const
    {
        QStringList r;
        const QString arvore = x(m_f.xwininfo, {QStringLiteral("-root"), QStringLiteral("-tree")});
        for (const QString& linha : arvore.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (linha.contains(QLatin1String("0x")) && !linha.contains(QLatin1String("(has no name)")))
                r << linha.trimmed();
        r << QStringLiteral("active: 0x%1").arg(ativa(), 0, 16);
        return r.join(QLatin1Char('\n'));
    }

    QString erros() { return m_xvfb.erros() + m_openbox.erros() + m_xev.erros(); }

    // Polls `pronto` until it holds, for at most `limite` ms.
    template <typename F>
    static bool espera(F pronto, int limite = ESPERA_MS)
    {
        QElapsedTimer relogio;
        relogio.start();
        while (!pronto()) {
            if (relogio.elapsed() > limite)
                return false;
            ::usleep(INTERVALO_MS * 1000);
        }
        return true;
    }

private:
    const Ferramentas& m_f;
    QString m_pasta;
    QString m_display;
    Processo m_xvfb;
    Processo m_openbox;
    Processo m_xev;
};

// Every row of every table, "TABLE|value|value", a NULL shown as <NULL>: the database's contents,
// which a start's compaction leaves as they were while it rewrites the file's bytes.
QStringList Linhas(const QString& arquivo)
{
    vut::Conexao c;
    if (!c.abre(arquivo))
        return {QStringLiteral("<cannot open %1>").arg(arquivo)};
    QSqlQuery q(c.db());
    QStringList tabelas;
    q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"));
    while (q.next())
        tabelas << q.value(0).toString();
    QStringList r;
    for (const QString& t : tabelas) {
        q.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(t));
        while (q.next()) {
            QStringList valores{t};
            for (int i = 0; i < q.record().count(); ++i)
                valores << (q.value(i).isNull() ? QStringLiteral("<NULL>") : q.value(i).toString());
            r << valores.join(QLatin1Char('|'));
        }
    }
    return r;
}

QString Consulta(const QString& arquivo, const QString& sql)
{
    vut::Conexao c;
    if (!c.abre(arquivo))
        return QStringLiteral("<cannot open>");
    QSqlQuery q(c.db());
    if (!q.exec(sql) || !q.next())
        return QStringLiteral("<no row>");
    return q.value(0).toString();
}

// Every monthly declaration's company and month with each of its items' modality, code and name
// (the restore keeps the record's blanks after it), in the order of the codes: what a restore
// must bring back whole.
const QString ITENS_MENSAIS = QStringLiteral(
    "SELECT v.NR_CNPJ_INTERNADOR, m.DT_REFERENCIA_VUT, i.IND_MOD_INTERNACAO, i.CD_INT_PRODUTO, TRIM(i.NM_INT_PRODUTO) "
    "FROM VUT v JOIN VUT_MENSAL m ON m.ID_VUT_MICRO = v.ID_VUT_MICRO "
    "JOIN ITEM_VUT_MEN i ON i.ID_VUT_MICRO = v.ID_VUT_MICRO ORDER BY i.CD_INT_PRODUTO");

// The database a scenario starts on: the delivered one, where `dourada` says so with the golden
// individual declaration as its only one (its indicators stored as a clerk's save leaves them),
// then `ajustes`.
void PreparaBanco(const QString& arquivo, bool dourada, const QStringList& ajustes)
{
    vut::AbreConexao(arquivo, vut::cn);
    if (dourada) {
        for (int i = 0; i < teste::dourada::QTD_NCMS_DOURADA; ++i)
            teste::Insere("NCM_ITEM", {{"CD_NCM_PRODUTO", teste::dourada::NCMS_DOURADA[i]}});
        teste::dourada::declaracaoIndividual();
        // The recipient's CPF with its right check digits: the opening's only box is the company's.
        teste::Executa(QStringLiteral("UPDATE NOTA_FISCAL_SAIDA SET NR_DESTINAT = '12345678909'"));
        teste::Executa(
            QStringLiteral("UPDATE VUT SET IND_MANDADO_JUDIC = 'N', IND_RETIFICACAO = 'N', IND_RESTITUICAO = 'N'"));
    }
    for (const QString& sql : ajustes)
        teste::Executa(sql);
    vut::FechaConexao(vut::cn);
}

// The monthly declaration "00001/26" with `itens` items wholly national, written by the program's
// own writer as "Gravar backup" writes it, into `pasta` (file "0000126"), from a database of its
// own. Returns its items as ITENS_MENSAIS reads them; empty if the writer failed.
QStringList GravaBackupGrande(const QString& pasta, int itens)
{
    const teste::BancoTeste banco;
    const teste::Mensagens mensagens;
    // The writer tells a backup from a transmission file by the operation the main window shows.
    vut::frmVUTKOR principal;
    principal.definePainel(1, vut::ModoManipulaArquivo::GravarBackup);
    vut::cn->BeginTrans();
    teste::Insere("NCM_ITEM", {{"CD_NCM_PRODUTO", "17019900"}});
    teste::Insere("VUT", {{"ID_VUT_MICRO", "00001/26"}, {"CD_TIPO_VUT", "2"},
                          {"NR_CNPJ_INTERNADOR", "11222333000181"}, {"IND_MANDADO_JUDIC", "N"},
                          {"IND_RETIFICACAO", "N"}, {"IND_RESTITUICAO", "N"}});
    teste::Insere("VUT_MENSAL", {{"ID_VUT_MICRO", "00001/26"}, {"DT_REFERENCIA_VUT", "052009"}});
    for (int i = 0; i < itens; ++i)
        teste::Insere("ITEM_VUT_MEN", {{"ID_VUT_MICRO", "00001/26"},
                                       {"IND_MOD_INTERNACAO", "4"},
                                       {"CD_INT_PRODUTO", QStringLiteral("TV-%1").arg(i, 6, 10, QLatin1Char('0'))},
                                       {"NM_INT_PRODUTO", QStringLiteral("Televisor %1").arg(i)},
                                       {"CD_NCM_PRODUTO", "17019900"},
                                       {"NM_UNID_MED_PROD", "UNIDADE"},
                                       {"QT_PROD_UNID_PROD", "10,00000"},
                                       {"QT_PROD_UNID_EST", "10,00000"},
                                       {"VL_PROD_UNID_PROD", QStringLiteral("%1,00").arg(i + 1)}});
    vut::cn->CommitTrans();
    vut::vDiretorioGravacao = pasta + QLatin1Char('/');
    vut::GravaArquivoVUT(QStringLiteral("00001/26"));
    vut::vDiretorioGravacao.clear();
    if (mensagens.ultima().texto != QLatin1String("Backup realizado com sucesso.")) {
        qWarning().noquote() << "The writer said:" << mensagens.textos();
        return {};
    }
    return teste::Consulta(ITENS_MENSAIS);
}

// The program squeezed onto one processor that a busy loop of the test's also wants, as on a
// loaded single-core machine: every thread of the program's pinned to the last processor the
// test may use (threads it starts later inherit that), and a child of the test spinning there.
// The child goes with this object, or with the test should the test be killed.
class NucleoOcupado {
public:
    NucleoOcupado() = default;
    ~NucleoOcupado()
    {
        if (m_laco > 0) {
            ::kill(m_laco, SIGKILL);
            ::waitpid(m_laco, nullptr, 0);
        }
    }
    NucleoOcupado(const NucleoOcupado&) = delete;
    NucleoOcupado& operator=(const NucleoOcupado&) = delete;

    // Empty once the program is pinned and the loop spins; otherwise what went wrong.
    QString inicia(qint64 programa)
    {
        cpu_set_t nosso;
        CPU_ZERO(&nosso);
        if (::sched_getaffinity(0, sizeof nosso, &nosso) != 0)
            return QStringLiteral("sched_getaffinity: %1").arg(QString::fromLocal8Bit(::strerror(errno)));
        int nucleo = -1;
        for (int i = 0; i < CPU_SETSIZE; ++i)
            if (CPU_ISSET(i, &nosso))
                nucleo = i;
        if (nucleo < 0)
            return QStringLiteral("no processor to pin to");
        cpu_set_t um;
        CPU_ZERO(&um);
        CPU_SET(nucleo, &um);

        const pid_t pai = ::getpid();
        m_laco = ::fork();
        if (m_laco < 0)
            return QStringLiteral("fork: %1").arg(QString::fromLocal8Bit(::strerror(errno)));
        if (m_laco == 0) {
            // Only system calls and the loop here: the child of a threaded process.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != pai)
                ::_exit(0);
            ::sched_setaffinity(0, sizeof um, &um);
            volatile unsigned long voltas = 0;
            for (;;)
                voltas = voltas + 1;
        }

        const QStringList tarefas =
            QDir(QStringLiteral("/proc/%1/task").arg(programa)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        if (tarefas.isEmpty())
            return QStringLiteral("the program has no threads to pin");
        for (const QString& tarefa : tarefas)
            if (::sched_setaffinity(pid_t(tarefa.toLongLong()), sizeof um, &um) != 0)
                return QStringLiteral("sched_setaffinity(%1): %2").arg(tarefa, QString::fromLocal8Bit(::strerror(errno)));
        return {};
    }

private:
    pid_t m_laco = 0;
};

// The program running on the screen, in its folder.
class Programa {
public:
    Programa(Tela& tela, const QString& pasta, const QString& pastaRegistros)
        : m_tela(tela), m_pasta(pasta), m_processo(pastaRegistros, QStringLiteral("vut")),
          m_registro(pastaRegistros + QStringLiteral("/caixas.txt")),
          m_passos(pastaRegistros + QStringLiteral("/passos.txt"))
    {
    }

    // Empty once the main window is up, the splash gone and the main window active. With
    // `paraNosPassos`, a restore or an import stops the program as it begins (noPasso, continua).
    QString inicia(bool paraNosPassos = false)
    {
        QProcessEnvironment ambiente = m_tela.ambiente();
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        ambiente.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        ambiente.insert(QStringLiteral("VUT_REGISTRO_CAIXAS"), m_registro);
        if (paraNosPassos)
            ambiente.insert(QStringLiteral("VUT_REGISTRO_PASSOS"), m_passos);
        ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), QFileInfo(m_registro).absolutePath());
        if (!m_processo.inicia(m_pasta + QStringLiteral("/vut"), {}, ambiente, m_pasta))
            return QStringLiteral("the program did not start");
        // The main window, then the splash over it; then the main window alone, active. The
        // splash is known by the window manager's record: on a loaded machine it can come and go
        // between two looks at the screen.
        bool splash = false;
        const bool pronto = Tela::espera([&] {
            if (!m_processo.rodando())
                return true;
            splash = splash || m_tela.geridas() >= 2;
            if (!splash)
                return false;
            const QList<qulonglong> janelas = m_tela.visiveis(m_processo.pid());
            if (janelas.size() != 1)
                return false;
            m_principal = janelas.first();
            return m_tela.ativa() == m_principal;
        }, ESPERA_PARTIDA_MS);
        if (!m_processo.rodando())
            return QStringLiteral("the program ended at start-up, exit code %1").arg(m_processo.processo().exitCode());
        if (!pronto)
            return QStringLiteral("the main window never stood alone and active (splash seen: %1)").arg(splash);
        return {};
    }

    // The boxes answered so far, one line each: title, text, button.
    QStringList caixas() const { return LeArquivo(m_registro).split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
    // The steps begun so far, one name a line.
    QStringList passos() const { return LeArquivo(m_passos).split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

    // A step has begun and stopped the program there: empty then; otherwise what came instead
    // (a box, answered with Escape so that its line tells which, or the program's end).
    QString noPasso(int limite)
    {
        QString erro;
        const bool pronto = Tela::espera([&] {
            if (!m_processo.rodando()) {
                erro = QStringLiteral("the program ended");
                return true;
            }
            // The line is written just before the stop.
            if (!passos().isEmpty())
                return parado();
            const qulonglong a = m_tela.ativa();
            if (a != 0 && a != m_principal && m_tela.visiveis(m_processo.pid()).contains(a)) {
                erro = QStringLiteral("a box came up instead: ") + identificaCaixa();
                return true;
            }
            return false;
        }, limite);
        if (!erro.isEmpty())
            return erro;
        if (!pronto)
            return passos().isEmpty() ? QStringLiteral("no step began") : QStringLiteral("the step never stopped");
        return {};
    }
    // The program stopped at a step goes on; false if it did not run again.
    bool continua()
    {
        if (::kill(pid_t(m_processo.pid()), SIGCONT) != 0)
            return false;
        return Tela::espera([this] { return !parado(); });
    }

    // The active window is the main one (a box answered has gone, the focus back).
    bool principalAtiva() { return Tela::espera([this] { return !m_processo.rodando() || m_tela.ativa() == m_principal; }) && m_processo.rodando(); }
    // A box is up: a window of the program other than the main one, active.
    bool caixaAtiva(int limite = ESPERA_MS)
    {
        return Tela::espera([this] {
                   if (!m_processo.rodando())
                       return true;
                   const qulonglong a = m_tela.ativa();
                   return a != 0 && a != m_principal && m_tela.visiveis(m_processo.pid()).contains(a);
               }, limite) &&
               m_processo.rodando();
    }
    // Waits for the next line of the box register.
    bool caixaRegistrada(int antes)
    {
        return Tela::espera([&] { return caixas().size() > antes; });
    }
    // Everything typed so far is handled and no box is up: the Declaração menu, asked for with
    // Alt+D, opens as a popup while the main window stays active (a box up would take the keys).
    QString semCaixa()
    {
        bool certo = false;
        m_tela.xdotool({QStringLiteral("key"), QStringLiteral("alt+d")}, &certo);
        if (!certo)
            return QStringLiteral("xdotool failed at alt+d");
        qulonglong menu = 0;
        QString erro;
        const bool visto = Tela::espera([&] {
            if (!m_processo.rodando()) {
                erro = QStringLiteral("the program ended");
                return true;
            }
            const qulonglong a = m_tela.ativa();
            if (a != m_principal) {
                erro = QStringLiteral("a window other than the main one is active");
                return true;
            }
            for (qulonglong j : m_tela.visiveis(m_processo.pid()))
                if (j != m_principal && m_tela.popup(j))
                    menu = j;
            return menu != 0;
        });
        // A box of the program's, answered with Escape, tells by its line which it was.
        if (!erro.isEmpty() && m_processo.rodando() && m_tela.visiveis(m_processo.pid()).contains(m_tela.ativa()))
            return erro + QStringLiteral(", a box: ") + identificaCaixa();
        if (!erro.isEmpty())
            return erro;
        if (!visto || !menu)
            return QStringLiteral("the Declaração menu never opened");
        // The first Escape closes the menu and leaves the menu bar in its keyboard mode; the second
        // takes the bar out of it and gives the focus back to where it was. The second goes only
        // once the menu has gone: while the menu is up it holds the keyboard, and a key the X
        // server hands it then (a program slow to take the first) dies with it, leaving the bar
        // to swallow whatever is typed next.
        m_tela.xdotool({QStringLiteral("key"), QStringLiteral("Escape")}, &certo);
        if (!certo)
            return QStringLiteral("xdotool failed at the Escape closing the Declaração menu");
        if (!Tela::espera([&] { return !m_processo.rodando() || !m_tela.visiveis(m_processo.pid()).contains(menu); }))
            return QStringLiteral("the Declaração menu never closed");
        if (!m_processo.rodando())
            return QStringLiteral("the program ended");
        m_tela.xdotool({QStringLiteral("key"), QStringLiteral("Escape")}, &certo);
        if (!certo)
            return QStringLiteral("xdotool failed at the Escape leaving the menu bar");
        return {};
    }
    // The program ends by itself within the bound; a box that comes up instead is answered with
    // Escape, so that its line tells which it was, and the test fails.
    QString fim()
    {
        QString erro;
        QElapsedTimer relogio;
        relogio.start();
        while (!m_processo.termina(INTERVALO_MS)) {
            if (relogio.elapsed() > ESPERA_MS)
                return QStringLiteral("the program did not end");
            const qulonglong a = m_tela.ativa();
            if (a != 0 && a != m_principal && m_tela.visiveis(m_processo.pid()).contains(a))
                return QStringLiteral("a box came up instead of the end: ") + identificaCaixa();
        }
        return {};
    }
    // Types a menu command a key at a time. While a menu is up the keyboard is its own, and a key
    // that comes after its command was chosen but before the program handled that choice would go
    // to a menu that has gone: so each key but the last waits for its menu to open, and the last
    // for every menu to close, after which what is typed reaches what the command opened.
    QString menu(const QStringList& teclas)
    {
        for (int i = 0; i < teclas.size(); ++i) {
            bool certo = false;
            m_tela.xdotool({QStringLiteral("key"), teclas.at(i)}, &certo);
            if (!certo)
                return QStringLiteral("xdotool failed at \"%1\"").arg(teclas.at(i));
            const int abertos = i + 1 < teclas.size() ? i + 1 : 0;
            int vistos = -1;
            if (!Tela::espera([&] {
                    if (!m_processo.rodando())
                        return true;
                    vistos = 0;
                    for (qulonglong j : m_tela.visiveis(m_processo.pid()))
                        if (j != m_principal && m_tela.popup(j))
                            ++vistos;
                    return vistos == abertos;
                }))
                return QStringLiteral("after \"%1\", %2 menus up instead of %3").arg(teclas.at(i)).arg(vistos).arg(abertos);
            if (!m_processo.rodando())
                return QStringLiteral("the program ended");
        }
        return {};
    }
    // Answers the box that is up with Escape, so that its line tells which it was.
    QString identificaCaixa()
    {
        const int antes = int(caixas().size());
        bool certo = false;
        m_tela.xdotool({QStringLiteral("key"), QStringLiteral("Escape")}, &certo);
        if (!certo)
            return QStringLiteral("<xdotool failed to answer it>");
        if (!caixaRegistrada(antes))
            return QStringLiteral("<no line came for it within %1 ms: no box of the program's, or it ignored Escape>")
                .arg(ESPERA_MS);
        return caixas().mid(antes).join(QLatin1Char(';'));
    }

    Processo& processo() { return m_processo; }

private:
    // Stopped by a signal, as the kernel tells it (the state after the name in /proc/PID/stat).
    bool parado() const
    {
        QFile f(QStringLiteral("/proc/%1/stat").arg(m_processo.pid()));
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const QByteArray estado = f.readAll();
        const qsizetype nome = estado.lastIndexOf(')');
        return nome >= 0 && estado.mid(nome + 2, 1) == "T";
    }

    Tela& m_tela;
    QString m_pasta;
    Processo m_processo;
    QString m_registro;
    QString m_passos;
    qulonglong m_principal = 0;
};

// On a failure, what the developer needs to see: the windows on the screen (taken while the
// processes still run), the boxes answered, the program's standard error.
class Relatorio {
public:
    Relatorio(Tela& tela, Programa& programa)
        : m_tela(tela), m_programa(programa)
    {
    }
    ~Relatorio()
    {
        if (!QTest::currentTestFailed())
            return;
        qWarning().noquote() << "Windows on the screen:\n" + m_tela.janelas();
        qWarning().noquote() << "Boxes answered:\n" + m_programa.caixas().join(QLatin1Char('\n'));
        qWarning().noquote() << "The program's standard error:\n" + m_programa.processo().erros();
        qWarning().noquote() << "Xvfb's, openbox's and xev's:\n" + m_tela.erros();
    }

private:
    Tela& m_tela;
    Programa& m_programa;
};

} // namespace

class TesteE2E : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QStringList faltam = Ferramentas().faltam();
        if (faltam.isEmpty())
            return;
        const QString motivo = QStringLiteral("missing: %1 (Debian: xvfb, openbox, xdotool, x11-utils)").arg(faltam.join(u' '));
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            QFAIL(qPrintable(motivo));
        QSKIP(qPrintable(motivo));
    }

    // Each scenario starts the program on the delivered database, with the golden individual
    // declaration in it where `dourada` says so and `ajustes` run on it, then types keys and
    // answers the boxes they bring by keys; every scenario ends with the main window closed
    // through the window manager (Alt+F4) and the program's own end, exit code 0. The steps:
    //   "teclas K..."        keys typed into the active window, once the main window is active
    //   "digita T"           text typed, likewise
    //   "caixa T|K|B"        a box comes up; answered with keys K, its line says text T, button B
    //   "sem caixa"          everything typed is handled and no box is up
    //   "fim"                the program ends by itself, exit code 0
    //   "núcleo ocupado"     from here on the program shares one processor with a busy loop
    // Then the database: `consulta`'s value is `valor`, or, with no query, every row as it was.
    void cenarios_data()
    {
        QTest::addColumn<bool>("dourada");
        QTest::addColumn<QStringList>("ajustes");
        QTest::addColumn<QStringList>("passos");
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QString>("valor");

        // A stored company CNPJ its check refuses: the opening through Abrir (Ctrl+A, Return on
        // the only row) says so in a box and leaves the focus on the field. Untouched, the window
        // closes with no box (Ctrl+F4); that it closed shows in its opening again, the same box;
        // then the main window's close ends the program with nothing stored.
        QTest::newRow("individual, CNPJ gravado recusado")
            << true << QStringList{QStringLiteral("UPDATE VUT SET NR_CNPJ_INTERNADOR = '11222333000100'")}
            << QStringList{QStringLiteral("teclas ctrl+a Return"), QStringLiteral("caixa CNPJ inválido.|Return|OK"),
                           QStringLiteral("teclas ctrl+F4"), QStringLiteral("sem caixa"),
                           QStringLiteral("teclas ctrl+a Return"), QStringLiteral("caixa CNPJ inválido.|Return|OK"),
                           QStringLiteral("teclas alt+F4"), QStringLiteral("fim")}
            << QString() << QString();

        // A stored company CNPJ its check refuses, in a monthly declaration with mandado values and
        // in the individual one, opened through Abrir: exactly one box, however slowly the program
        // runs (its loads of the grids come after the box, as the window manager gives the
        // activation back); the untouched closing shows none; nothing is stored.
        const QStringList mensalRecusada{
            QStringLiteral("INSERT INTO VUT (ID_VUT_MICRO, CD_TIPO_VUT, NR_CNPJ_INTERNADOR, NR_BANCO_ARREC, "
                           "NR_AG_BCO_ARREC, NR_CC_AG_BCO_ARREC, IND_MANDADO_JUDIC, IND_RETIFICACAO, IND_RESTITUICAO) "
                           "VALUES ('00012/09', '2', '11222333000100', '1', '23', '4567', 'S', 'N', 'N')"),
            QStringLiteral("INSERT INTO VUT_MENSAL (ID_VUT_MICRO, DT_REFERENCIA_VUT) VALUES ('00012/09', '072009')"),
            QStringLiteral("INSERT INTO VALORES_DIVER_MANDADO (ID_VUT_MICRO, CD_MOD_MANDADO, CD_TIPO_DIVER_MANDADO, "
                           "VL_TOTAL_DIVER_MANDADO) VALUES ('00012/09', '1', '5', '12,34'), ('00012/09', '9', '1', '55,10')")};
        // The closing comes straight after the box: a box the opening showed after it would take
        // the keys, and the menu "sem caixa" opens by Alt+D would run the field's leave step.
        const QStringList umaCaixa{QStringLiteral("teclas ctrl+a Return"), QStringLiteral("caixa CNPJ inválido.|Return|OK"),
                                   QStringLiteral("teclas ctrl+F4"), QStringLiteral("sem caixa"),
                                   QStringLiteral("teclas alt+F4"), QStringLiteral("fim")};
        QTest::newRow("mensal, CNPJ gravado recusado, uma caixa") << false << mensalRecusada << umaCaixa << QString()
                                                                  << QString();
        QTest::newRow("mensal, CNPJ gravado recusado, uma caixa, núcleo ocupado")
            << false << mensalRecusada << QStringList{QStringLiteral("núcleo ocupado")} + umaCaixa << QString() << QString();
        QTest::newRow("individual, CNPJ gravado recusado, uma caixa, núcleo ocupado")
            << true << QStringList{QStringLiteral("UPDATE VUT SET NR_CNPJ_INTERNADOR = '11222333000100'")}
            << QStringList{QStringLiteral("núcleo ocupado")} + umaCaixa << QString() << QString();

        // A CNPJ the clerk typed wrong into a new individual declaration (the field is the first
        // stop of Tab from where the opening leaves the focus): refused as its fourteenth digit
        // comes, and again at the closing, which it holds: the window stays, the next closing
        // asks. Typed right, Não stores nothing.
        QTest::newRow("individual, CNPJ digitado errado")
            << false << QStringList()
            << QStringList{QStringLiteral("teclas ctrl+i"), QStringLiteral("sem caixa"), QStringLiteral("teclas Tab"),
                           QStringLiteral("digita 11222333000100"), QStringLiteral("caixa CNPJ inválido.|Return|OK"),
                           QStringLiteral("teclas ctrl+F4"), QStringLiteral("caixa CNPJ inválido.|Return|OK"),
                           QStringLiteral("teclas ctrl+a"),
                           QStringLiteral("digita 11222333000181"), QStringLiteral("teclas ctrl+F4"),
                           QStringLiteral("caixa Deseja salvar a VUT?|alt+n|Não"), QStringLiteral("sem caixa"),
                           QStringLiteral("teclas alt+F4"), QStringLiteral("fim")}
            << QString() << QString();

        // A CNPJ the clerk typed wrong into a new monthly declaration, where the opening leaves the
        // focus: refused as its fourteenth digit comes, and once more, once only, at Ctrl+Tab, which
        // the refusal holds on the general data. Typed right, Não stores nothing.
        QTest::newRow("mensal nova, CNPJ digitado errado, Ctrl+Tab")
            << false << QStringList()
            << QStringList{QStringLiteral("teclas ctrl+m"), QStringLiteral("sem caixa"),
                           QStringLiteral("digita 11222333000100"), QStringLiteral("caixa CNPJ inválido.|Return|OK"),
                           QStringLiteral("teclas ctrl+Tab"), QStringLiteral("caixa CNPJ inválido.|Return|OK"),
                           QStringLiteral("sem caixa"), QStringLiteral("teclas ctrl+a"),
                           QStringLiteral("digita 11222333000181"), QStringLiteral("teclas ctrl+F4"),
                           QStringLiteral("caixa Deseja salvar a VUT?|alt+n|Não"), QStringLiteral("sem caixa"),
                           QStringLiteral("teclas alt+F4"), QStringLiteral("fim")}
            << QString() << QString();

        // A new monthly declaration (the opening leaves the focus on the CNPJ; a month typed whole
        // goes on to the year) closed: Sim stores it, Não stores nothing.
        const std::tuple<const char*, const char*, const char*, bool> respostas[] = {
            {"sim", "alt+s", "Sim", true}, {"não", "alt+n", "Não", false}};
        for (const auto& [nome, teclas, botao, gravada] : respostas)
            QTest::addRow("mensal nova, %s", nome)
                << false << QStringList()
                << QStringList{QStringLiteral("teclas ctrl+m"), QStringLiteral("sem caixa"),
                               QStringLiteral("digita 11222333000181"), QStringLiteral("teclas Tab"),
                               QStringLiteral("digita 032009"), QStringLiteral("teclas ctrl+F4"),
                               QStringLiteral("caixa Deseja salvar a VUT?|%1|%2")
                                   .arg(QLatin1String(teclas), QString::fromUtf8(botao)),
                               QStringLiteral("sem caixa"), QStringLiteral("teclas alt+F4"), QStringLiteral("fim")}
                << (gravada ? QStringLiteral("SELECT VUT.NR_CNPJ_INTERNADOR || ' ' || DT_REFERENCIA_VUT FROM VUT "
                                             "JOIN VUT_MENSAL ON VUT_MENSAL.ID_VUT_MICRO = VUT.ID_VUT_MICRO")
                            : QString())
                << QString::fromLatin1(gravada ? "11222333000181 032009" : "");
    }
    void cenarios()
    {
        QFETCH(bool, dourada);
        QFETCH(QStringList, ajustes);
        QFETCH(QStringList, passos);
        QFETCH(QString, consulta);
        QFETCH(QString, valor);

        // Beside the build, so that the executable is hard-linked rather than copied.
        QTemporaryDir pasta(QCoreApplication::applicationDirPath() + QStringLiteral("/e2e-XXXXXX"));
        QVERIFY(pasta.isValid());
        const QString programa = pasta.filePath(QStringLiteral("programa"));
        QVERIFY(QDir().mkpath(programa));
        const QString banco = programa + QLatin1Char('/') + vut::ARQUIVO_BANCO;
        QVERIFY(QFile::copy(QStringLiteral(VUT_BANCO_ENTREGUE), banco));
        QFile::setPermissions(banco, QFile::ReadOwner | QFile::WriteOwner);
        const QString executavel = programa + QStringLiteral("/vut");
        if (::link(VUT_EXECUTAVEL, QFile::encodeName(executavel).constData()) != 0)
            QVERIFY(QFile::copy(QStringLiteral(VUT_EXECUTAVEL), executavel));
        PreparaBanco(banco, dourada, ajustes);
        const QStringList antes = Linhas(banco);

        const Ferramentas ferramentas;
        Tela tela(ferramentas, pasta.path());
        Programa vut(tela, programa, pasta.path());
        const Relatorio relatorio(tela, vut);
        const QString erroTela = tela.inicia();
        QVERIFY2(erroTela.isEmpty(), qPrintable(erroTela));
        const QString erroInicio = vut.inicia();
        QVERIFY2(erroInicio.isEmpty(), qPrintable(erroInicio));

        QStringList esperadas;
        NucleoOcupado nucleo;
        for (const QString& passo : passos) {
            if (passo == QStringLiteral("núcleo ocupado")) {
                const QString erro = nucleo.inicia(vut.processo().pid());
                QVERIFY2(erro.isEmpty(), qPrintable(erro));
                continue;
            }
            const QString verbo = passo == QLatin1String("sem caixa") ? passo : passo.section(u' ', 0, 0);
            const QString resto = passo.section(u' ', 1);
            if (verbo == QLatin1String("teclas") || verbo == QLatin1String("digita")) {
                QVERIFY2(vut.principalAtiva(), qPrintable(QStringLiteral("before \"%1\": the main window is not active").arg(passo)));
                bool certo = false;
                if (verbo == QLatin1String("teclas"))
                    tela.xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")}
                                     + resto.split(u' '),
                                 &certo);
                else
                    tela.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), resto}, &certo);
                QVERIFY2(certo, qPrintable(QStringLiteral("xdotool failed at \"%1\"").arg(passo)));
            } else if (verbo == QLatin1String("caixa")) {
                const QStringList partes = resto.split(u'|');
                const int registradas = int(vut.caixas().size());
                QCOMPARE(registradas, int(esperadas.size()));
                QVERIFY2(vut.caixaAtiva(), qPrintable(QStringLiteral("no box came up for \"%1\"").arg(passo)));
                bool certo = false;
                tela.xdotool(QStringList{QStringLiteral("key")} + partes.value(1).split(u' '), &certo);
                QVERIFY2(certo, qPrintable(QStringLiteral("xdotool failed at \"%1\"").arg(passo)));
                // Not inside QVERIFY2: its message is built whether or not the check holds.
                if (!vut.caixaRegistrada(registradas))
                    QFAIL(qPrintable(
                        QStringLiteral("the box of \"%1\" was never answered: %2").arg(passo, vut.identificaCaixa())));
                esperadas << TITULO_PROGRAMA + QLatin1Char('\t') + partes.value(0) + QLatin1Char('\t') + partes.value(2);
                QCOMPARE(vut.caixas(), esperadas);
            } else if (verbo == QLatin1String("sem caixa")) {
                const QString erro = vut.semCaixa();
                QVERIFY2(erro.isEmpty(), qPrintable(QStringLiteral("at \"%1\": %2").arg(passo, erro)));
                QCOMPARE(vut.caixas(), esperadas);
            } else if (verbo == QLatin1String("fim")) {
                const QString erro = vut.fim();
                QVERIFY2(erro.isEmpty(), qPrintable(erro));
            } else {
                QFAIL(qPrintable(QStringLiteral("unknown step \"%1\"").arg(passo)));
            }
        }

        QCOMPARE(vut.processo().processo().exitStatus(), QProcess::NormalExit);
        QCOMPARE(vut.processo().processo().exitCode(), 0);
        QCOMPARE(vut.caixas(), esperadas);
        if (consulta.isEmpty())
            QCOMPARE(Linhas(banco), antes);
        else
            QCOMPARE(Consulta(banco, consulta), valor);
    }

    // The window manager's close of the main window (Alt+F4) while a restore of a large backup, or
    // an import of a large product table, works: the step runs to its end, its closing message shows
    // and is answered, and then the program ends by itself, exit code 0, with what the step stored
    // whole. The file is chosen by keys in the file-picking window, which opens on the program's
    // folder. The step, its transaction open, writes its line and stops the program; the close is
    // sent then, and the program continued once the X server has taken the keys. The window
    // manager has them ahead of anything the program does afterwards (the closing message's
    // window is mapped through it), so the close is in the program's queue before that message
    // can show, unread while the step works, as a clerk's close in the middle of a long step is.
    void fechamentoDuranteOPasso_data()
    {
        QTest::addColumn<bool>("restauracao");
        QTest::newRow("restauração") << true;
        QTest::newRow("importação de tabela") << false;
    }
    void fechamentoDuranteOPasso()
    {
        QFETCH(bool, restauracao);
        // Files of a size a clerk's take seconds over: all of it is stored, close or not.
        constexpr int ITENS = 5000;
        constexpr int PRODUTOS = 6000;

        QTemporaryDir pasta(QCoreApplication::applicationDirPath() + QStringLiteral("/e2e-XXXXXX"));
        QVERIFY(pasta.isValid());
        const QString programa = pasta.filePath(QStringLiteral("programa"));
        QVERIFY(QDir().mkpath(programa));
        const QString banco = programa + QLatin1Char('/') + vut::ARQUIVO_BANCO;
        QVERIFY(QFile::copy(QStringLiteral(VUT_BANCO_ENTREGUE), banco));
        QFile::setPermissions(banco, QFile::ReadOwner | QFile::WriteOwner);
        const QString executavel = programa + QStringLiteral("/vut");
        if (::link(VUT_EXECUTAVEL, QFile::encodeName(executavel).constData()) != 0)
            QVERIFY(QFile::copy(QStringLiteral(VUT_EXECUTAVEL), executavel));

        QStringList menu;     // the keys of the menu command
        QString passo;        // the step's name in its line
        QString inicial;      // typed into the file list: the start of the file's name, alone there
        QString mensagem;     // the start of the step's closing message
        QString consulta;     // what the step stored
        QStringList esperado;
        if (restauracao) {
            esperado = GravaBackupGrande(programa, ITENS);
            QCOMPARE(esperado.size(), ITENS);
            // Renamed off the top of the file list: the file the focus marks there is not chosen
            // by typing its name, which only marks it again.
            QVERIFY(QFile::rename(programa + QStringLiteral("/0000126"), programa + QStringLiteral("/restaurar")));
            PreparaBanco(banco, false, {QStringLiteral("INSERT INTO NCM_ITEM (CD_NCM_PRODUTO) VALUES ('17019900')")});
            menu = {QStringLiteral("alt+f"), QStringLiteral("r")};
            passo = QStringLiteral("restauração");
            inicial = QStringLiteral("r");
            mensagem = QStringLiteral("Backup restaurado com o nome ");
            consulta = ITENS_MENSAIS;
        } else {
            QByteArray texto = "00VUT/KOR\r\n";
            for (int i = 0; i < PRODUTOS; ++i)
                texto += "03" + QStringLiteral("P-%1").arg(i, -13).toLatin1()
                         + QStringLiteral("Mercadoria %1").arg(i, -80).toLatin1() + "\r\n";
            QFile f(programa + QStringLiteral("/produtos.txt"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(texto), qint64(texto.size()));
            f.close();
            menu = {QStringLiteral("alt+f"), QStringLiteral("t"), QStringLiteral("i"), QStringLiteral("p")};
            passo = QStringLiteral("importação de tabela");
            inicial = QStringLiteral("p");
            mensagem = QStringLiteral("Tabela de produto importada com sucesso.");
            consulta = QStringLiteral("SELECT COUNT(*) FROM PRODUTO WHERE NM_INT_PRODUTO LIKE 'Mercadoria %'");
            esperado = {QString::number(PRODUTOS)};
        }
        const Ferramentas ferramentas;
        Tela tela(ferramentas, pasta.path());
        Programa vut(tela, programa, pasta.path());
        const Relatorio relatorio(tela, vut);
        const QString erroTela = tela.inicia();
        QVERIFY2(erroTela.isEmpty(), qPrintable(erroTela));
        const QString erroInicio = vut.inicia(true);
        QVERIFY2(erroInicio.isEmpty(), qPrintable(erroInicio));

        // The window opens with the focus on the folders; the next stop is the file list, where
        // typing chooses the file, and the next its Ok.
        const QString erroMenu = vut.menu(menu);
        QVERIFY2(erroMenu.isEmpty(), qPrintable(erroMenu));
        bool certo = false;
        tela.xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("Tab"), inicial,
                      QStringLiteral("Tab"), QStringLiteral("space")},
                     &certo);
        QVERIFY(certo);
        const QString erroPasso = vut.noPasso(ESPERA_PARTIDA_MS);
        if (!erroPasso.isEmpty())
            QFAIL(qPrintable(QStringLiteral("the step never began: ") + erroPasso));
        QCOMPARE(vut.passos(), QStringList{passo});
        tela.xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")}, &certo);
        QVERIFY(certo);
        QVERIFY2(vut.continua(), "the program stopped at the step never ran again");
        // The sanitized program's step, on a loaded machine, takes up to several times its usual
        // few seconds.
        QVERIFY2(vut.caixaAtiva(4 * ESPERA_PARTIDA_MS), "the step's closing message never came");
        tela.xdotool({QStringLiteral("key"), QStringLiteral("Return")}, &certo);
        QVERIFY(certo);
        QVERIFY(vut.caixaRegistrada(0));
        QCOMPARE(vut.caixas().size(), 1);
        QVERIFY2(vut.caixas().first().startsWith(TITULO_PROGRAMA + QLatin1Char('\t') + mensagem)
                     && vut.caixas().first().endsWith(QLatin1String("\tOK")),
                 qPrintable(vut.caixas().first()));
        const QString erro = vut.fim();
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        QCOMPARE(vut.processo().processo().exitStatus(), QProcess::NormalExit);
        QCOMPARE(vut.processo().processo().exitCode(), 0);
        QCOMPARE(teste::GravadoNoArquivo(banco, consulta), esperado);
    }

    void cleanup() { vut::ReiniciaEstado(); }
};

QTEST_MAIN(TesteE2E)
#include "tst_e2e.moc"
