/*
 * Wraps one Qt SQLite connection to an existing file. An atomic counter gives each instance its
 * own connection name, so several can be registered at once. m_emTransacao tracks an open
 * transaction so that fecha rolls it back before closing. The destructor closes, drops its handle
 * and unregisters the name.
 */
#include "database/Conexao.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <atomic>

namespace vut {
namespace {
std::atomic<int> proximaConexao{1};
}

Conexao::Conexao()
    : m_nome(QStringLiteral("vut_conexao_%1").arg(proximaConexao++))
{
}

Conexao::~Conexao()
{
    fecha();
    // Releases the handle first, or removeDatabase would find the connection still in use.
    m_db = QSqlDatabase();
    if (QSqlDatabase::contains(m_nome))
        QSqlDatabase::removeDatabase(m_nome);
}

bool Conexao::abre(const QString& caminho)
{
    m_caminho = caminho;
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nome);
    m_db.setDatabaseName(UriArquivoSQLite(caminho, QStringLiteral("rw")));
    // The busy timeout makes a statement wait up to 5000 ms for another writer's lock instead of
    // failing at once.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
    if (!m_db.open())
        return false;
    QSqlQuery q(m_db);
    // Without this pragma on every connection the cascading deletes silently do nothing.
    return q.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
}

QString UriArquivoSQLite(const QString& caminho, const QString& modo)
{
    QUrl url = QUrl::fromLocalFile(QFileInfo(caminho).absoluteFilePath());
    url.setQuery(QStringLiteral("mode=") + modo);
    return url.toString(QUrl::FullyEncoded);
}

void Conexao::fecha()
{
    if (m_db.isOpen()) {
        if (m_emTransacao)
            RollbackTrans();
        m_db.close();
    }
    m_emTransacao = false;
}

bool Conexao::estaAberta() const
{
    return m_db.isOpen();
}

bool Conexao::BeginTrans()
{
    if (!m_db.transaction())
        return false;
    m_emTransacao = true;
    return true;
}

bool Conexao::CommitTrans()
{
    if (!m_db.commit())
        return false;
    m_emTransacao = false;
    return true;
}

bool Conexao::RollbackTrans()
{
    const bool ok = m_db.rollback();
    // The flag is cleared even when the rollback fails.
    m_emTransacao = false;
    return ok;
}

} // namespace vut
