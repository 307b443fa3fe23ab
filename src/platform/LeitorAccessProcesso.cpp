// The Access file is read in a child process: the library that reads it trusts the file's page
// pointers, and a damaged file can make it loop with memory growing until the machine gives
// out, or crash. Whatever it does, it does it to the child.
#include "platform/LeitorAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define VUT_LEITOR_COM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VUT_LEITOR_COM_ASAN 1
#endif
#endif

namespace plat {
namespace {

// The helper's exit codes for the failures it reports itself; any other end is an interruption.
constexpr int SAIDA_NAO_E_ACCESS = 3;
constexpr int SAIDA_ILEGIVEL = 4;

qint64 memoriaResidente(qint64 pid)
{
    QFile statm(QStringLiteral("/proc/%1/statm").arg(pid));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> campos = statm.readAll().split(' ');
    return campos.size() > 1 ? campos.at(1).toLongLong() * ::sysconf(_SC_PAGESIZE) : 0;
}

void escreveTudo(int fd, const QByteArray& dados)
{
    const char* p = dados.constData();
    qsizetype resta = dados.size();
    while (resta > 0) {
        const ssize_t n = ::write(fd, p, size_t(resta));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        p += n;
        resta -= n;
    }
}

SaidaErrosLeitorAccess& saidaErros()
{
    static SaidaErrosLeitorAccess saida;
    return saida;
}

void passaAdiante(const QByteArray& bytes)
{
    if (saidaErros())
        saidaErros()(bytes);
    else
        escreveTudo(STDERR_FILENO, bytes);
}

// The helper's error output as it arrives: the first bytes go on, the rest is only counted, so
// that a library printing in a loop costs neither the program's memory nor the log it writes to.
class ErrosDoLeitor {
public:
    void recebe(const QByteArray& bytes)
    {
        if (bytes.isEmpty())
            return;
        const qint64 cabe = std::max<qint64>(0, LIMITE_ERROS_LEITOR_ACCESS - m_passados);
        if (cabe > 0) {
            const QByteArray parte = bytes.left(cabe);
            passaAdiante(parte);
            m_passados += parte.size();
            m_ultimo = parte.back();
        }
        m_omitidos += bytes.size() - std::min<qint64>(cabe, bytes.size());
    }
    void encerra()
    {
        if (m_omitidos == 0)
            return;
        passaAdiante((m_ultimo == '\n' ? QByteArray() : QByteArray("\n"))
                     + QStringLiteral("%1: mais %2 bytes da saída de erros foram omitidos.\n")
                           .arg(QString::fromLatin1(NOME_LEITOR_ACCESS))
                           .arg(m_omitidos)
                           .toUtf8());
        m_omitidos = 0;
    }

private:
    qint64 m_passados = 0;
    qint64 m_omitidos = 0;
    char m_ultimo = '\n';
};

class LeitorAccessProcesso final : public LeitorAccess {
public:
    LeitorAccessProcesso(QString executavel, LimitesLeitorAccess limites)
        : m_executavel(std::move(executavel)), m_limites(limites)
    {
    }

    ResultadoAccess CopiaParaSQLite(const QString& arquivoAccess, const QString& destinoSQLite) override
    {
        const ResultadoAccess resultado = executa(arquivoAccess, destinoSQLite);
        if (!resultado.sucesso())
            RemoveRestosCopiaAccess(destinoSQLite);
        return resultado;
    }

private:
    ResultadoAccess executa(const QString& arquivoAccess, const QString& destinoSQLite) const
    {
        const QString executavel = m_executavel.isEmpty() ? ExecutavelLeitorAccess() : m_executavel;
        // Never a bare name: that would run whatever the search path finds under it.
        const QFileInfo info(executavel);
        if (executavel.isEmpty() || !info.isAbsolute() || !info.isFile() || !info.isExecutable())
            return {FalhaAccess::Ilegivel,
                    QStringLiteral("O leitor de bancos de dados Access %1 não foi encontrado.")
                        .arg(QDir::toNativeSeparators(executavel.isEmpty() ? QString::fromLatin1(NOME_LEITOR_ACCESS)
                                                                            : executavel))};

        QProcess processo;
        processo.setProgram(executavel);
        processo.setArguments({arquivoAccess, destinoSQLite});
        processo.setStandardInputFile(QProcess::nullDevice());
        processo.setProcessChannelMode(QProcess::SeparateChannels);
        const pid_t pai = ::getpid();
#ifdef VUT_LEITOR_COM_ASAN
        // The sanitizer reserves far more address space than any limit: only the resident size
        // below bounds the helper then.
        rlim_t espaco = RLIM_INFINITY;
#else
        // The libraries the helper maps take address space beyond what it allocates.
        rlim_t espaco = rlim_t(m_limites.megabytes + 512) * 1024 * 1024;
#endif
        processo.setChildProcessModifier([pai, espaco] {
            // The helper ends with the program, even when the program is killed.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != pai)
                ::_exit(127);
            const rlimit semCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &semCore);
            if (espaco != RLIM_INFINITY) {
                const rlimit limite{espaco, espaco};
                ::setrlimit(RLIMIT_AS, &limite);
            }
        });
        processo.start();
        if (!processo.waitForStarted(30000))
            return {FalhaAccess::Ilegivel, QStringLiteral("Não foi possível executar o leitor de bancos de dados "
                                                          "Access %1: %2.")
                                               .arg(QDir::toNativeSeparators(executavel), processo.errorString())};

        QElapsedTimer relogio;
        relogio.start();
        const qint64 limiteMs = qint64(m_limites.segundos) * 1000;
        const qint64 limiteBytes = m_limites.megabytes * 1024 * 1024;
        QString excesso;
        ErrosDoLeitor erros;
        while (processo.state() != QProcess::NotRunning && !processo.waitForFinished(20)) {
            erros.recebe(processo.readAllStandardError());
            if (processo.state() == QProcess::NotRunning)
                break;
            if (relogio.elapsed() > limiteMs)
                excesso = QStringLiteral("passou de %1 segundos").arg(m_limites.segundos);
            else if (memoriaResidente(processo.processId()) > limiteBytes)
                excesso = QStringLiteral("passou de %1 MB de memória").arg(m_limites.megabytes);
            if (!excesso.isEmpty()) {
                processo.kill();
                processo.waitForFinished(30000);
                break;
            }
        }

        erros.recebe(processo.readAllStandardError());
        erros.encerra();

        const QString arquivo = QDir::toNativeSeparators(arquivoAccess);
        if (!excesso.isEmpty())
            return {FalhaAccess::Interrompido,
                    QStringLiteral("A leitura do arquivo %1 %2 e foi interrompida.").arg(arquivo, excesso)};
        const QString descricao = QString::fromUtf8(processo.readAllStandardOutput());
        if (processo.exitStatus() == QProcess::NormalExit) {
            switch (processo.exitCode()) {
            case 0:
                return {};
            case SAIDA_NAO_E_ACCESS:
                return {FalhaAccess::NaoEAccess, descricao};
            case SAIDA_ILEGIVEL:
                return {FalhaAccess::Ilegivel, descricao};
            default:
                break;
            }
        }
        return {FalhaAccess::Interrompido,
                QStringLiteral("A leitura do arquivo %1 terminou de forma anormal.").arg(arquivo)};
    }

    QString m_executavel;
    LimitesLeitorAccess m_limites;
};

} // namespace

SaidaErrosLeitorAccess DefineSaidaErrosLeitorAccess(SaidaErrosLeitorAccess saida)
{
    SaidaErrosLeitorAccess anterior = std::move(saidaErros());
    saidaErros() = std::move(saida);
    return anterior;
}

std::unique_ptr<LeitorAccess> CriaLeitorAccessProcesso(const QString& executavel, LimitesLeitorAccess limites)
{
    return std::make_unique<LeitorAccessProcesso>(executavel, limites);
}

QString ExecutavelLeitorAccess()
{
    const QString pasta = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    return pasta.isEmpty() ? QString() : QDir(pasta).filePath(QString::fromLatin1(NOME_LEITOR_ACCESS));
}

int ExecutaLeitorAccessFilho(int argc, char** argv)
{
    // The result goes to the program through the output it gave; what the library prints goes
    // to the error output, so that nothing mixes with the result.
    const int resultado = ::dup(STDOUT_FILENO);
    ::dup2(STDERR_FILENO, STDOUT_FILENO);
    if (argc != 3 || resultado < 0) {
        escreveTudo(STDERR_FILENO, QByteArray("uso: ") + NOME_LEITOR_ACCESS + " ARQUIVO_ACCESS DESTINO_SQLITE\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    const ResultadoAccess lido =
        CriaLeitorAccessArquivo()->CopiaParaSQLite(QFile::decodeName(argv[1]), QFile::decodeName(argv[2]));
    escreveTudo(resultado, lido.descricao.toUtf8());
    ::close(resultado);
    switch (lido.falha) {
    case FalhaAccess::Nenhuma:
        return 0;
    case FalhaAccess::NaoEAccess:
        return SAIDA_NAO_E_ACCESS;
    case FalhaAccess::Ilegivel:
    case FalhaAccess::Interrompido:
        break;
    }
    return SAIDA_ILEGIVEL;
}

void RemoveRestosCopiaAccess(const QString& destinoSQLite)
{
    const QFileInfo destino(destinoSQLite);
    const QDir pasta = destino.absoluteDir();
    // The copy's temporary name is the destination's with six letters or digits after a dot.
    const QRegularExpression resto(QLatin1Char('^') + QRegularExpression::escape(destino.fileName())
                                   + QStringLiteral("\\.[A-Za-z0-9]{6}(-journal)?$"));
    const QStringList nomes = pasta.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& nome : nomes)
        if (resto.match(nome).hasMatch())
            QFile::remove(pasta.filePath(nome));
}

} // namespace plat
