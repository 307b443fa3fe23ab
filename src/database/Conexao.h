#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <memory>

namespace vut {

// One open connection to the database file, with at most one transaction.
class Conexao {
public:
    Conexao();
    ~Conexao();
    Conexao(const Conexao&) = delete;
    Conexao& operator=(const Conexao&) = delete;

    // Opens an existing file only: a missing file is an error, never a new empty database.
    bool abre(const QString& caminho);
    void fecha();
    bool estaAberta() const;

    bool BeginTrans();
    bool CommitTrans();
    bool RollbackTrans();
    bool emTransacao() const { return m_emTransacao; }

    QSqlDatabase& db() { return m_db; }
    QString caminho() const { return m_caminho; }

    // Key of the last row inserted through this connection (counters are read back after each insert).
    qint64 ultimoIdInserido() const { return m_ultimoId; }
    void defineUltimoIdInserido(qint64 id) { m_ultimoId = id; }

private:
    QString m_nome;
    QString m_caminho;
    QSqlDatabase m_db;
    bool m_emTransacao = false;
    qint64 m_ultimoId = 0;
};

// An SQLite URI for the file `caminho` opened in `modo` ("rw", "ro"): with a mode SQLite
// never creates an empty database where the file is missing.
QString UriArquivoSQLite(const QString& caminho, const QString& modo);

// A connection variable: passed by reference, replaced by AbreConexao, emptied by FechaConexao.
using ConexaoRef = std::unique_ptr<Conexao>;

// A statement's text with '?' placeholders and the values bound to them, in order.
struct Sql {
    Sql() = default;
    Sql(const char* t) : texto(QString::fromUtf8(t)) {}
    Sql(QString t) : texto(std::move(t)) {}
    Sql(QString t, QVariantList v) : texto(std::move(t)), valores(std::move(v)) {}
    QString texto;
    QVariantList valores;
};

} // namespace vut
