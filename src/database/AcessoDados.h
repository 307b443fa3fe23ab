#pragma once
// The database access layer: every statement of the program passes through here.
// Values never enter the SQL text: they travel in Sql::valores, bound to '?' placeholders.
#include "database/Conexao.h"
#include "database/Recordset.h"

#include <functional>
#include <memory>

class QSqlQuery;

namespace vut {

inline const QString NOME_BANCO = QStringLiteral("KOR_VUT_v2");
inline const QString EXTENSAO_BANCO = QStringLiteral(".mdb");
inline const QString ARQUIVO_BANCO = QStringLiteral("KOR_VUT_v2.mdb");
inline const QString ARQUIVO_TEMPORARIO = QStringLiteral("TEMP.MDB");

// The database file of the program's folder.
QString CaminhoBanco();

// Replaces cn with a new connection to the existing file `caminho`. The old connection is
// rolled back and closed first, so no stale lock blocks the next writer.
void AbreConexao(const QString& caminho, ConexaoRef& cn);
// Closes and empties the variable; nothing happens on an empty or closed one.
void FechaConexao(ConexaoRef& cn);

// Runs a query into rs. With qtd: an empty result gives 0 and a closed record set;
// otherwise the exact row count and rs open on its first row.
bool AbreRecordset(ConexaoRef& cn, const Sql& sql, Recordset& rs, int* qtd = nullptr);
// Runs a statement without rows; the key of an inserted row is read back through
// cn->ultimoIdInserido().
void ExecutaSQL(ConexaoRef& cn, const Sql& sql, qint64* registrosAfetados = nullptr);

struct ErroBD {
    qint64 numero = 0;
    QString descricao;
};

// As AbreRecordset and ExecutaSQL, but a refused statement comes back in `erro` (result false)
// instead of going to the error routine, so that a caller can settle its own transaction first.
bool TentaAbreRecordset(ConexaoRef& cn, const Sql& sql, Recordset& rs, ErroBD& erro, int* qtd = nullptr);
bool TentaExecutaSQL(ConexaoRef& cn, const Sql& sql, ErroBD& erro, qint64* registrosAfetados = nullptr);
// One statement prepared once and run again with new values, for a lookup repeated row after
// row (the items of a long declaration). It is prepared on its first run, on the connection
// the variable then holds, and again should the variable hold another one. The two forms are
// those of AbreRecordset and ExecutaSQL, and of their Tenta… forms that return the error.
class ComandoPreparado {
public:
    ComandoPreparado(ConexaoRef& cn, QString texto);
    ~ComandoPreparado();
    ComandoPreparado(const ComandoPreparado&) = delete;
    ComandoPreparado& operator=(const ComandoPreparado&) = delete;

    bool TentaAbreRecordset(const QVariantList& valores, Recordset& rs, ErroBD& erro);
    bool AbreRecordset(const QVariantList& valores, Recordset& rs);
    // The key of an inserted row is read back through cn->ultimoIdInserido().
    bool TentaExecuta(const QVariantList& valores, ErroBD& erro, qint64* registrosAfetados = nullptr);
    void Executa(const QVariantList& valores, qint64* registrosAfetados = nullptr);

private:
    bool executa(const QVariantList& valores, ErroBD& erro);

    ConexaoRef& m_cn;
    QString m_texto;
    QString m_preparadoEm; // name of the connection the statement is prepared on
    std::unique_ptr<QSqlQuery> m_consulta;
};

// A savepoint in the open transaction, for an operation that must see its own writes before it
// can judge them: desfaz() undoes everything written since it was set; otherwise what was
// written stays, part of the transaction as before.
class PontoRetorno {
public:
    explicit PontoRetorno(ConexaoRef& cn);
    ~PontoRetorno();
    PontoRetorno(const PontoRetorno&) = delete;
    PontoRetorno& operator=(const PontoRetorno&) = delete;
    void desfaz();

private:
    ConexaoRef& m_cn;
    bool m_ativo = true;
};

// The last error of a connection (a refused commit, for instance).
ErroBD UltimoErro(Conexao& conexao);

// Reports a database error ("Error #" with number and description), rolls back the open
// transaction of the connection given and of the shared one, and ends the program.
[[noreturn]] void BDTrataErro(const ErroBD& erro, Conexao* conexao = nullptr);

// The file a database path names: the target of a symbolic link (followed to its end), or
// the path itself, absolute, when nothing is there.
QString ArquivoRealBanco(const QString& caminho);

// Compacts the file `nome` + ".mdb" of the program's folder through "TEMP.MDB" beside the
// file itself (in the target's folder when the name is a symbolic link, which stays a link).
// The file is replaced by an atomic rename only once its compacted copy is complete and has
// the file's owner, group and permission bits, so an interruption at any step loses nothing.
// A file that is missing, empty, lacks the schema's tables or cannot be written is refused
// untouched. Where this process cannot give the copy the file's group, the file is left as it
// is, not compacted, and the start goes on. Returns false, with the reason, on failure.
enum class EtapaCompactacao { RemoveTemporario, Compacta, Substitui };
bool CompactaBanco(const QString& nome, QString* motivo = nullptr);
// Test seam: makes the compaction fail at the step for which it returns true.
using FalhaCompactacao = std::function<bool(EtapaCompactacao)>;
FalhaCompactacao DefineFalhaCompactacao(FalhaCompactacao falha);

} // namespace vut
