#pragma once
// Writing a file so that it appears whole or not at all: the bytes go to a temporary file of
// the same folder, which takes the file's name only once it is complete on disk. Plain POSIX
// calls, so a failure keeps the system's error code (full disk, read-only medium, ...).
#include <QByteArray>
#include <QString>
#include <functional>
#include <stdexcept>
#include <sys/types.h>

namespace plat {

// A refused call: the system's error code and its description.
struct FalhaArquivo : std::runtime_error {
    FalhaArquivo(int codigo, const QString& descricao);
    int codigo;
    QString descricao;
};

// The calls the file layer makes, each answering as its POSIX namesake (-1 and errno on
// failure). Tests replace one to make it fail.
struct ChamadasArquivo {
    std::function<int(const char* caminho, int flags, mode_t modo)> open;
    std::function<ssize_t(int fd, const void* dados, size_t tamanho)> write;
    std::function<int(int fd)> fsync;
    std::function<int(int fd)> close;
    std::function<int(const char* de, const char* para)> rename;
    std::function<int(const char* caminho)> unlink;
};
ChamadasArquivo ChamadasArquivoDoSistema();
// Returns the calls in use before; ChamadasArquivoDoSistema() puts the real ones back.
ChamadasArquivo DefineChamadasArquivo(ChamadasArquivo chamadas);

// The bytes gathered before one write call: a record file is about a hundred thousand short
// records, and a system call for each cost a quarter of the writer's time.
constexpr qsizetype TAMANHO_BLOCO_GRAVACAO = 256 * 1024;
// Files opened from now on gather `bytes` (at least 1) per write; returns the size in use
// before. Tests make it small, so that a failure strikes after some blocks reached the disk.
qsizetype DefineTamanhoBlocoGravacao(qsizetype bytes);

class ArquivoGravacao {
public:
    // `caminho` is the file to be written; nothing is created before abre().
    explicit ArquivoGravacao(const QString& caminho);
    // A file not concluded is closed and its temporary removed: an error or an unwinding
    // leaves the folder as it was.
    ~ArquivoGravacao();
    ArquivoGravacao(const ArquivoGravacao&) = delete;
    ArquivoGravacao& operator=(const ArquivoGravacao&) = delete;

    // Each throws FalhaArquivo. abre() first removes what killed writes of the same file left.
    void abre();
    // The bytes reach the file a block at a time: a failure to write may come from a later call,
    // or from conclui(), which writes the last block.
    void escreve(const char* dados, qsizetype tamanho);
    void escreve(const QByteArray& dados) { escreve(dados.constData(), dados.size()); }
    // Writes what is still gathered, flushes to disk, closes and puts the file in place of any
    // file of its name.
    void conclui();

    QString caminhoTemporario() const;

private:
    void descarta();
    void gravaBloco(const char* dados, qsizetype tamanho);

    QByteArray m_bloco;
    qsizetype m_tamanhoBloco = TAMANHO_BLOCO_GRAVACAO;
    int m_erro = 0; // of a failed write: the file is refused from then on
    QByteArray m_destino;
    QByteArray m_temporario;
    int m_fd = -1;
};

} // namespace plat
