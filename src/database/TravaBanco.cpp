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
    // The lock's age is no sign of a dead holder (a program stays open for days): only a
    // holder that is no longer running gives its lock up, which QLockFile checks by process.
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
