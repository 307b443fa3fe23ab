#include "platform/ArquivoGravacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace plat {
namespace {

ChamadasArquivo& chamadas()
{
    static ChamadasArquivo c = ChamadasArquivoDoSistema();
    return c;
}

qsizetype& tamanhoBloco()
{
    static qsizetype t = TAMANHO_BLOCO_GRAVACAO;
    return t;
}

[[noreturn]] void falha(int codigo)
{
    throw FalhaArquivo(codigo, QString::fromStdString(std::generic_category().message(codigo)));
}

// A write of this file killed midway left its temporary (the name abre() makes) in the folder.
// A write still running holds a lock on its own and is left alone; so is everything else.
void removeRestos(const QFileInfo& destino)
{
    const QDir pasta = destino.dir();
    const QRegularExpression resto(QLatin1Char('^')
                                   + QRegularExpression::escape(QLatin1Char('.') + destino.fileName())
                                   + QStringLiteral("\\.[0-9a-z]{1,7}\\.tmp$"));
    const QStringList nomes = pasta.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& nome : nomes) {
        if (!resto.match(nome).hasMatch())
            continue;
        const QByteArray caminho = QFile::encodeName(pasta.filePath(nome));
        const int fd = ::open(caminho.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat estado {};
        if (::fstat(fd, &estado) == 0 && S_ISREG(estado.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(caminho.constData());
        ::close(fd);
    }
}

} // namespace

FalhaArquivo::FalhaArquivo(int c, const QString& d)
    : std::runtime_error(d.toStdString())
    , codigo(c)
    , descricao(d)
{
}

ChamadasArquivo ChamadasArquivoDoSistema()
{
    return {
        [](const char* caminho, int flags, mode_t modo) { return ::open(caminho, flags, modo); },
        [](int fd, const void* dados, size_t tamanho) { return ::write(fd, dados, tamanho); },
        [](int fd) { return ::fsync(fd); },
        [](int fd) { return ::close(fd); },
        [](const char* de, const char* para) { return ::rename(de, para); },
        [](const char* caminho) { return ::unlink(caminho); },
    };
}

ChamadasArquivo DefineChamadasArquivo(ChamadasArquivo novas)
{
    ChamadasArquivo anteriores = std::move(chamadas());
    chamadas() = std::move(novas);
    return anteriores;
}

qsizetype DefineTamanhoBlocoGravacao(qsizetype bytes)
{
    const qsizetype anterior = tamanhoBloco();
    tamanhoBloco() = std::max<qsizetype>(bytes, 1);
    return anterior;
}

ArquivoGravacao::ArquivoGravacao(const QString& caminho)
    : m_destino(QFile::encodeName(caminho))
{
}

ArquivoGravacao::~ArquivoGravacao()
{
    descarta();
}

QString ArquivoGravacao::caminhoTemporario() const
{
    return QFile::decodeName(m_temporario);
}

void ArquivoGravacao::abre()
{
    // The system would cut the path at the NUL and write another file.
    if (m_destino.isEmpty() || m_destino.contains('\0'))
        falha(EINVAL);
    const QFileInfo destino(QFile::decodeName(m_destino));
    // A leading dot and a random tail: no declaration's file can bear this name, and two
    // writes never share it.
    const QByteArray prefixo = QFile::encodeName(destino.dir().filePath(QLatin1Char('.') + destino.fileName()));
    removeRestos(destino);
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        const QByteArray nome =
            prefixo + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        const int fd = chamadas().open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            // Held while the file is written, so the next write knows a killed one's leftover
            // from a running one's file.
            ::flock(fd, LOCK_EX | LOCK_NB);
            m_fd = fd;
            m_temporario = nome;
            m_tamanhoBloco = tamanhoBloco();
            m_erro = 0;
            m_bloco.clear();
            m_bloco.reserve(m_tamanhoBloco);
            return;
        }
        if (errno != EEXIST)
            falha(errno);
    }
    falha(EEXIST);
}

void ArquivoGravacao::escreve(const char* dados, qsizetype tamanho)
{
    if (m_fd < 0)
        falha(EBADF);
    // Part of a failed block may be on disk: going on would leave a hole in the file.
    if (m_erro != 0)
        falha(m_erro);
    while (tamanho > 0) {
        const qsizetype cabe = std::min(tamanho, m_tamanhoBloco - m_bloco.size());
        m_bloco.append(dados, cabe);
        dados += cabe;
        tamanho -= cabe;
        if (m_bloco.size() == m_tamanhoBloco) {
            gravaBloco(m_bloco.constData(), m_bloco.size());
            m_bloco.resize(0); // keeps the capacity
        }
    }
}

void ArquivoGravacao::gravaBloco(const char* p, qsizetype resta)
{
    while (resta > 0) {
        const ssize_t n = chamadas().write(m_fd, p, size_t(resta));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_erro = n < 0 ? errno : EIO;
            falha(m_erro);
        }
        p += n;
        resta -= n;
    }
}

void ArquivoGravacao::conclui()
{
    if (m_fd < 0)
        falha(EBADF);
    if (m_erro != 0)
        falha(m_erro);
    // Here and not in the destructor: a failure of the last block is reported like any other.
    gravaBloco(m_bloco.constData(), m_bloco.size());
    m_bloco.clear();
    if (chamadas().fsync(m_fd) != 0)
        falha(errno);
    const int fd = m_fd;
    m_fd = -1; // a failed close leaves the descriptor released all the same
    if (chamadas().close(fd) != 0)
        falha(errno);
    if (chamadas().rename(m_temporario.constData(), m_destino.constData()) != 0)
        falha(errno);
    m_temporario.clear();
}

void ArquivoGravacao::descarta()
{
    const int erroAnterior = errno;
    if (m_fd >= 0) {
        chamadas().close(m_fd);
        m_fd = -1;
    }
    if (!m_temporario.isEmpty()) {
        chamadas().unlink(m_temporario.constData());
        m_temporario.clear();
    }
    m_bloco.clear();
    errno = erroAnterior;
}

} // namespace plat
