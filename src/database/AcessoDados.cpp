#include "database/AcessoDados.h"

#include "core/Estado.h"
#include "database/BancoEntregue.h"
#include "database/Indices.h"
#include "platform/Encerramento.h"
#include "platform/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <system_error>

namespace vut {
namespace {

ErroBD erroDe(const QSqlError& e)
{
    ErroBD erro;
    bool ok = false;
    erro.numero = e.nativeErrorCode().toLongLong(&ok);
    if (!ok)
        erro.numero = -int(e.type());
    erro.descricao = e.databaseText().isEmpty() ? e.driverText() : e.databaseText();
    if (erro.descricao.isEmpty())
        erro.descricao = e.text();
    return erro;
}

ErroBD erroSemConexao()
{
    return {-1, QStringLiteral("Conexão com o banco de dados não está aberta.")};
}

bool prepara(QSqlQuery& q, const Sql& sql)
{
    if (!q.prepare(sql.texto))
        return false;
    for (int i = 0; i < sql.valores.size(); ++i)
        q.bindValue(i, sql.valores.at(i));
    return true;
}

// Every row at once, so the record set is static and its count exact.
bool leLinhas(QSqlQuery& q, Recordset& rs, ErroBD& erro)
{
    // One vector for all the values: a vector per row cost an allocation for every row.
    QVector<QVariant> valores;
    qsizetype linhas = 0;
    const QSqlRecord campos = q.record();
    const int colunas = campos.count();
    while (q.next()) {
        for (int i = 0; i < colunas; ++i)
            valores.append(q.value(i));
        ++linhas;
    }
    if (q.lastError().isValid()) {
        erro = erroDe(q.lastError());
        return false;
    }
    rs.preenche(campos, std::move(valores), linhas);
    return true;
}

void leResultadoComando(QSqlQuery& q, Conexao& conexao, qint64* registrosAfetados)
{
    const QVariant id = q.lastInsertId();
    if (id.isValid())
        conexao.defineUltimoIdInserido(id.toLongLong());
    if (registrosAfetados)
        *registrosAfetados = q.numRowsAffected();
}

FalhaCompactacao& falhaCompactacao()
{
    static FalhaCompactacao f;
    return f;
}

bool falhaEm(EtapaCompactacao etapa)
{
    return falhaCompactacao() && falhaCompactacao()(etapa);
}

} // namespace

QString CaminhoBanco()
{
    return vCaminhoSistema + QLatin1Char('/') + ARQUIVO_BANCO;
}

void AbreConexao(const QString& caminho, ConexaoRef& cn)
{
    FechaConexao(cn);
    auto nova = std::make_unique<Conexao>();
    if (!nova->abre(caminho)) {
        ErroBD erro = erroDe(nova->db().lastError());
        if (!QFileInfo::exists(caminho))
            erro.descricao += QStringLiteral(" (") + caminho + QLatin1Char(')');
        BDTrataErro(erro);
    }
    // An index is no table: databases laid down before an index was added get it here.
    QSqlQuery q(nova->db());
    for (const QString& indice : IndicesDoBanco()) {
        if (!q.exec(indice))
            BDTrataErro(erroDe(q.lastError()), nova.get());
    }
    cn = std::move(nova);
}

void FechaConexao(ConexaoRef& cn)
{
    if (cn)
        cn->fecha();
    cn.reset();
}

bool TentaAbreRecordset(ConexaoRef& cn, const Sql& sql, Recordset& rs, ErroBD& erro, int* qtd)
{
    rs.fecha();
    if (!cn || !cn->estaAberta()) {
        erro = erroSemConexao();
        return false;
    }
    QSqlQuery q(cn->db());
    q.setForwardOnly(true);
    if (!prepara(q, sql) || !q.exec()) {
        erro = erroDe(q.lastError());
        return false;
    }
    if (!leLinhas(q, rs, erro))
        return false;
    if (qtd) {
        *qtd = rs.recordCount();
        if (*qtd == 0)
            rs.fecha();
    }
    return true;
}

bool AbreRecordset(ConexaoRef& cn, const Sql& sql, Recordset& rs, int* qtd)
{
    ErroBD erro;
    if (!TentaAbreRecordset(cn, sql, rs, erro, qtd))
        BDTrataErro(erro, cn.get());
    return true;
}

bool TentaExecutaSQL(ConexaoRef& cn, const Sql& sql, ErroBD& erro, qint64* registrosAfetados)
{
    if (!cn || !cn->estaAberta()) {
        erro = erroSemConexao();
        return false;
    }
    QSqlQuery q(cn->db());
    if (!prepara(q, sql) || !q.exec()) {
        erro = erroDe(q.lastError());
        return false;
    }
    leResultadoComando(q, *cn, registrosAfetados);
    return true;
}

void ExecutaSQL(ConexaoRef& cn, const Sql& sql, qint64* registrosAfetados)
{
    ErroBD erro;
    if (!TentaExecutaSQL(cn, sql, erro, registrosAfetados))
        BDTrataErro(erro, cn.get());
}

ComandoPreparado::ComandoPreparado(ConexaoRef& conexao, QString texto)
    : m_cn(conexao)
    , m_texto(std::move(texto))
{
}

ComandoPreparado::~ComandoPreparado() = default;

bool ComandoPreparado::executa(const QVariantList& valores, ErroBD& erro)
{
    if (!m_cn || !m_cn->estaAberta()) {
        erro = erroSemConexao();
        return false;
    }
    // Names are never reused, addresses may be.
    if (!m_consulta || m_preparadoEm != m_cn->db().connectionName()) {
        m_consulta = std::make_unique<QSqlQuery>(m_cn->db());
        m_consulta->setForwardOnly(true);
        m_preparadoEm.clear();
        if (!m_consulta->prepare(m_texto)) {
            erro = erroDe(m_consulta->lastError());
            m_consulta.reset();
            return false;
        }
        m_preparadoEm = m_cn->db().connectionName();
    }
    for (int i = 0; i < valores.size(); ++i)
        m_consulta->bindValue(i, valores.at(i));
    if (!m_consulta->exec()) {
        erro = erroDe(m_consulta->lastError());
        return false;
    }
    return true;
}

bool ComandoPreparado::TentaAbreRecordset(const QVariantList& valores, Recordset& rs, ErroBD& erro)
{
    rs.fecha();
    const bool ok = executa(valores, erro) && leLinhas(*m_consulta, rs, erro);
    // The statement stays prepared; only its open result is let go.
    if (m_consulta)
        m_consulta->finish();
    return ok;
}

bool ComandoPreparado::AbreRecordset(const QVariantList& valores, Recordset& rs)
{
    ErroBD erro;
    if (!TentaAbreRecordset(valores, rs, erro))
        BDTrataErro(erro, m_cn.get());
    return true;
}

bool ComandoPreparado::TentaExecuta(const QVariantList& valores, ErroBD& erro, qint64* registrosAfetados)
{
    if (!executa(valores, erro))
        return false;
    leResultadoComando(*m_consulta, *m_cn, registrosAfetados);
    m_consulta->finish();
    return true;
}

void ComandoPreparado::Executa(const QVariantList& valores, qint64* registrosAfetados)
{
    ErroBD erro;
    if (!TentaExecuta(valores, erro, registrosAfetados))
        BDTrataErro(erro, m_cn.get());
}

namespace {
const QString PONTO_RETORNO = QStringLiteral("PONTO_RETORNO");
} // namespace

PontoRetorno::PontoRetorno(ConexaoRef& cn)
    : m_cn(cn)
{
    ExecutaSQL(m_cn, Sql(QStringLiteral("SAVEPOINT ") + PONTO_RETORNO));
}

PontoRetorno::~PontoRetorno()
{
    if (!m_ativo || !m_cn)
        return;
    ErroBD erro;
    if (!TentaExecutaSQL(m_cn, Sql(QStringLiteral("RELEASE ") + PONTO_RETORNO), erro))
        BDTrataErro(erro, m_cn.get());
}

void PontoRetorno::desfaz()
{
    if (!m_ativo)
        return;
    m_ativo = false;
    ExecutaSQL(m_cn, Sql(QStringLiteral("ROLLBACK TO ") + PONTO_RETORNO));
    ExecutaSQL(m_cn, Sql(QStringLiteral("RELEASE ") + PONTO_RETORNO));
}

ErroBD UltimoErro(Conexao& conexao)
{
    return erroDe(conexao.db().lastError());
}

void BDTrataErro(const ErroBD& erro, Conexao* conexao)
{
    // The other branch of this routine (an object already open, letting the operation go on)
    // answers an error of the old data-access components that SQLite never raises.
    plat::MsgBox(QStringLiteral("Error #") + QString::number(erro.numero) + QStringLiteral(": ") + erro.descricao,
                 plat::Icone::Critico, plat::Botoes::OK, QStringLiteral("BDTrataErro"));
    if (conexao && conexao->emTransacao())
        conexao->RollbackTrans();
    if (cn && cn.get() != conexao && cn->emTransacao())
        cn->RollbackTrans();
    plat::EncerraPrograma(1);
}

FalhaCompactacao DefineFalhaCompactacao(FalhaCompactacao falha)
{
    FalhaCompactacao anterior = std::move(falhaCompactacao());
    falhaCompactacao() = std::move(falha);
    return anterior;
}

QString ArquivoRealBanco(const QString& caminho)
{
    const QFileInfo info(caminho);
    const QString real = info.canonicalFilePath();
    return real.isEmpty() ? info.absoluteFilePath() : real;
}

namespace {

// Tables of the delivered schema that the file lacks. False when the file cannot be read as a
// database at all (the reason in `erro`).
bool TabelasAusentes(Conexao& banco, QStringList& ausentes, QString& erro)
{
    static const QRegularExpression criaTabela(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(\\w+)"),
                                               QRegularExpression::CaseInsensitiveOption);
    QSqlQuery q(banco.db());
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        erro = q.lastError().text();
        return false;
    }
    QSet<QString> existentes;
    while (q.next())
        existentes.insert(q.value(0).toString().toUpper());
    for (const QString& comando : ComandosDoEsquema()) {
        const QRegularExpressionMatch m = criaTabela.match(comando);
        if (m.hasMatch() && !existentes.contains(m.captured(1).toUpper()))
            ausentes.append(m.captured(1));
    }
    return true;
}

} // namespace

bool CompactaBanco(const QString& nome, QString* motivo)
{
    auto falha = [motivo](const QString& texto) {
        if (motivo)
            *motivo = texto;
        return false;
    };
    const QString caminho = vCaminhoSistema + QLatin1Char('/') + nome + EXTENSAO_BANCO;
    const QString nativo = QDir::toNativeSeparators(caminho);

    if (!QFileInfo(caminho).isFile())
        return falha(QStringLiteral("O arquivo de banco de dados %1 não foi encontrado.").arg(nativo));

    // Through a link the data live in the target: it is compacted in its own folder, so the
    // rename stays on one file system and the link stays a link.
    const QString banco = ArquivoRealBanco(caminho);
    const QString temporario = QFileInfo(banco).absolutePath() + QLatin1Char('/') + ARQUIVO_TEMPORARIO;

    // Refused before anything is touched: compaction would turn an empty file into an empty
    // database, and the first command would then end the program on a missing table.
    if (QFileInfo(banco).size() == 0)
        return falha(QStringLiteral("O arquivo de banco de dados %1 está vazio.").arg(nativo));
    // Making it writable behind the user's back is not the program's call.
    if (::access(QFile::encodeName(banco).constData(), W_OK) != 0)
        return falha(QStringLiteral("O arquivo de banco de dados %1 não pode ser gravado: não há permissão de "
                                    "gravação.")
                         .arg(nativo));

    struct stat estado {};
    if (::stat(QFile::encodeName(banco).constData(), &estado) != 0)
        return falha(QStringLiteral("O arquivo de banco de dados %1 não foi encontrado.").arg(nativo));

    {
        Conexao origem;
        bool ok = !falhaEm(EtapaCompactacao::Compacta) && origem.abre(banco);
        QString erro;
        QStringList ausentes;
        if (ok)
            ok = TabelasAusentes(origem, ausentes, erro);
        else
            erro = origem.db().lastError().text();
        if (ok && !ausentes.isEmpty()) {
            origem.fecha();
            return falha(QStringLiteral("O arquivo de banco de dados %1 não contém as tabelas do sistema.").arg(nativo));
        }

        // A copy left by an interrupted start is incomplete by definition: the database file
        // itself was never touched, so the copy goes.
        if (ok && (falhaEm(EtapaCompactacao::RemoveTemporario)
                   || (QFileInfo::exists(temporario) && !QFile::remove(temporario)))) {
            origem.fecha();
            return falha(QStringLiteral("Não foi possível remover o arquivo temporário %1.")
                             .arg(QDir::toNativeSeparators(temporario)));
        }

        const bool copia = ok;
        if (ok) {
            QSqlQuery q(origem.db());
            ok = q.prepare(QStringLiteral("VACUUM INTO ?"));
            if (ok) {
                q.addBindValue(temporario);
                ok = q.exec();
            }
            if (!ok)
                erro = q.lastError().text();
        }
        origem.fecha();
        if (!ok) {
            // Only a copy of its own: a file refused before it leaves the folder as it was.
            if (copia)
                QFile::remove(temporario);
            return falha(QStringLiteral("Não foi possível compactar o banco de dados %1. %2").arg(nativo, erro).trimmed());
        }
    }

    // The copy takes the file's owner, group and permission bits (the owner first: a change of
    // owner clears the set-id bits), then must be on disk before it takes the file's name.
    bool copiaPronta = false;
    bool grupoPerdido = false;
    {
        QFile copia(temporario);
        if (copia.open(QIODevice::ReadWrite)) {
            const int fd = copia.handle();
            struct stat novo {};
            copiaPronta = ::fstat(fd, &novo) == 0;
            if (copiaPronta && (novo.st_uid != estado.st_uid || novo.st_gid != estado.st_gid)) {
                // Only a privileged process gives a file away; any process may hand it a group
                // it belongs to, so the group's users keep what the mode gives them.
                if (::fchown(fd, estado.st_uid, estado.st_gid) != 0)
                    ::fchown(fd, uid_t(-1), estado.st_gid);
                copiaPronta = ::fstat(fd, &novo) == 0;
                grupoPerdido = copiaPronta && novo.st_gid != estado.st_gid;
            }
            copiaPronta = copiaPronta && !grupoPerdido && ::fchmod(fd, estado.st_mode & 07777) == 0
                          && ::fsync(fd) == 0;
        }
    }
    // The others sharing the file through its group would lose it: this start goes on with the
    // file as it is, not compacted.
    if (grupoPerdido) {
        QFile::remove(temporario);
        return true;
    }
    std::error_code ec;
    if (!copiaPronta || falhaEm(EtapaCompactacao::Substitui))
        ec = std::make_error_code(std::errc::io_error);
    else
        std::filesystem::rename(QFile::encodeName(temporario).toStdString(), QFile::encodeName(banco).toStdString(),
                                ec);
    if (ec) {
        QFile::remove(temporario);
        return falha(QStringLiteral("Não foi possível substituir o banco de dados %1 pela cópia compactada.")
                         .arg(nativo));
    }
    return true;
}

} // namespace vut
