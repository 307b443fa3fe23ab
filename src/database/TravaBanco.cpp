#include "database/TravaBanco.h"

#include "database/AcessoDados.h"

#include <QDir>
#include <QLockFile>

namespace vut {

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
    auto trava = std::make_unique<QLockFile>(arquivoTrava(caminho));
    // QLockFile takes over the lock of a program no longer running. An old lock alone is not
    // taken (a program stays open for days): removing it needs the native lock that a running
    // holder keeps on the file.
    if (trava->tryLock(0)) {
        m_trava = std::move(trava);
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
