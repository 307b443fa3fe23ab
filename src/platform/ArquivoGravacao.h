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
    void escreve(const QByteArray& dados);
    // Flushes to disk, closes and puts the file in place of any file of its name.
    void conclui();

    QString caminhoTemporario() const;

private:
    void descarta();

    QByteArray m_destino;
    QByteArray m_temporario;
    int m_fd = -1;
};

} // namespace plat
