#include "database/TravaBanco.h"

#include "database/AcessoDados.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSysInfo>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vut {
namespace {

// The lock's contents as a holder writes them: its process number, its name and its machine,
// one a line.
bool nomeiaDono(const QByteArray& conteudo)
{
    const QList<QByteArray> linhas = conteudo.split('\n');
    bool ok = false;
    return linhas.size() >= 3 && linhas.first().toLongLong(&ok) > 0 && ok;
}

// Whether the holder a lock names has ended: named on this machine (by its machine identity
// when the lock gives one, else by its host name), and of an earlier boot or no longer running.
// A holder on another machine cannot be told from here and counts as alive.
bool donoEncerrado(const QByteArray& conteudo)
{
    const QList<QByteArray> linhas = conteudo.split('\n');
    const QByteArray maquina = linhas.value(3);
    const QString host = QString::fromUtf8(linhas.value(2));
    const bool mesmaMaquina = maquina.isEmpty() ? host.isEmpty() || host == QSysInfo::machineHostName()
                                                : maquina == QSysInfo::machineUniqueId();
    if (!mesmaMaquina)
        return false;
    const QByteArray partida = linhas.value(4);
    if (!partida.isEmpty() && partida != QSysInfo::bootUniqueId())
        return true;
    const qint64 processo = linhas.first().toLongLong();
    return processo > 0 && processo == pid_t(processo) && ::kill(pid_t(processo), 0) != 0 && errno == ESRCH;
}

// A lock that names no holder (empty or cut short: a program killed before it wrote it; or
// damaged) is judged by its age alone, and a young one would refuse every start. Its holder,
// while it runs, keeps the native lock on the file: a file that lock can be taken on has none
// alive, and is removed; so is one whose named holder has ended (`aceitaDonoEncerrado`) with
// that lock free. True when it was.
bool removeTravaSemDono(const QByteArray& caminho, bool aceitaDonoEncerrado = false)
{
    const int fd = ::open(caminho.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool removida = false;
    struct stat aberto {}, atual {};
    if (::fstat(fd, &aberto) == 0 && S_ISREG(aberto.st_mode) && aberto.st_size < 65536) {
        QByteArray conteudo(qsizetype(aberto.st_size), '\0');
        const ssize_t lidos = ::pread(fd, conteudo.data(), size_t(conteudo.size()), 0);
        conteudo.truncate(lidos < 0 ? 0 : qsizetype(lidos));
        // The same file still under the name: not one a new holder has just made.
        const bool abandonada = !nomeiaDono(conteudo) || (aceitaDonoEncerrado && donoEncerrado(conteudo));
        removida = abandonada && ::flock(fd, LOCK_EX | LOCK_NB) == 0
                   && ::lstat(caminho.constData(), &atual) == 0 && atual.st_ino == aberto.st_ino
                   && atual.st_dev == aberto.st_dev && ::unlink(caminho.constData()) == 0;
    }
    ::close(fd);
    return removida;
}

// Taking over a dead holder's lock, QLockFile first makes a lock of its own beside it,
// "<lock>.rmlock" (and, taking over one of those, "<lock>.rmlock.rmlock"), so that two starts
// do not remove it at once. A program killed after making one of them but before writing
// itself in it leaves it nameless: QLockFile then waits for it to grow old (thirty seconds)
// and meanwhile refuses every start as if a program held the database. Its holder, like the
// main lock's, keeps the native lock on it while it runs; whether one is removed by mistake
// matters little, as the dead holder's lock itself is only removed under its native lock.
// True when one was removed.
bool removeRemocoesSemDono(const QString& arquivo, bool aceitaDonoEncerrado = false)
{
    bool alguma = false;
    QString remocao = arquivo;
    for (int nivel = 0; nivel < 4; ++nivel) {
        remocao += QStringLiteral(".rmlock");
        alguma = removeTravaSemDono(QFile::encodeName(remocao), aceitaDonoEncerrado) || alguma;
    }
    return alguma;
}

} // namespace

TravaBanco::TravaBanco() = default;

TravaBanco::~TravaBanco()
{
    libera();
}

QString TravaBanco::arquivoTrava(const QString& caminho)
{
    return ArquivoRealBanco(caminho) + QStringLiteral(".lock");
}

bool TravaBanco::toma(const QString& caminho, QString* motivo)
{
    libera();
    const QString arquivo = arquivoTrava(caminho);
    struct stat estado {};
    // A folder (or anything but a file) there would refuse every start as a lock held forever.
    if (::lstat(QFile::encodeName(arquivo).constData(), &estado) == 0 && !S_ISREG(estado.st_mode)) {
        if (motivo)
            *motivo = QStringLiteral("O arquivo de trava %1 do banco de dados não é um arquivo comum (é uma pasta, "
                                     "um atalho ou outro objeto). Remova-o ou mude o seu nome para abrir o VUT.")
                          .arg(QDir::toNativeSeparators(arquivo));
        return false;
    }
    auto trava = std::make_unique<QLockFile>(arquivo);
    // QLockFile takes over the lock of a program no longer running. An old lock alone is not
    // taken (a program stays open for days): removing it needs the native lock that a running
    // holder keeps on the file.
    bool tomada = trava->tryLock(0);
    if (!tomada && trava->error() == QLockFile::LockFailedError) {
        const bool removida = removeRemocoesSemDono(arquivo);
        if (removeTravaSemDono(QFile::encodeName(arquivo)) || removida)
            tomada = trava->tryLock(0);
    }
    if (tomada) {
        m_trava = std::move(trava);
        // A start killed while taking over a dead holder's lock, after removing that lock and
        // before removing its own ".rmlock", leaves the latter naming itself; the next start
        // finds no lock and takes it without a look at the marker, which would stay until a
        // take-over came to it. A marker a running start holds keeps its native lock and stays.
        removeRemocoesSemDono(arquivo, true);
        return true;
    }
    if (motivo) {
        const QString banco = QDir::toNativeSeparators(ArquivoRealBanco(caminho));
        *motivo = trava->error() == QLockFile::LockFailedError
                      ? QStringLiteral("O VUT já está aberto com o banco de dados %1. Use o programa já aberto ou "
                                       "feche-o antes de abrir outro.")
                            .arg(banco)
                      : QStringLiteral("Não foi possível criar o arquivo de trava %1 do banco de dados.")
                            .arg(QDir::toNativeSeparators(trava->fileName()));
    }
    return false;
}

void TravaBanco::libera()
{
    if (m_trava)
        m_trava->unlock();
    m_trava.reset();
}

bool TravaBanco::tomada() const
{
    return m_trava && m_trava->isLocked();
}

} // namespace vut
