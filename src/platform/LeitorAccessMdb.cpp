// The Access reader on Debian's libmdb. This is the only file that sees libmdb (and the glib it
// brings): the rest of the program knows the reader only through LeitorAccess.h.
#include "platform/LeitorAccess.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryFile>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <mdbtools.h>

namespace plat {
namespace {

struct Falha {
    FalhaAccess tipo;
    QString descricao;
};

[[noreturn]] void ilegivel(const QString& descricao)
{
    throw Falha{FalhaAccess::Ilegivel, descricao};
}

struct FechaMdb {
    void operator()(MdbHandle* mdb) const { mdb_close(mdb); }
};
struct LiberaTabela {
    void operator()(MdbTableDef* tabela) const { mdb_free_tabledef(tabela); }
};

enum class Especie { Inteiro, SimNao, DataHora, Binario, Ole, Texto };

Especie especieDe(int tipo)
{
    switch (tipo) {
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT: // counters too
        return Especie::Inteiro;
    case MDB_BOOL:
        return Especie::SimNao;
    case MDB_DATETIME:
        return Especie::DataHora;
    case MDB_BINARY:
        return Especie::Binario;
    case MDB_OLE:
        return Especie::Ole;
    default: // text, memo, single, double, currency, numeric, replication id
        return Especie::Texto;
    }
}

QString identificador(const QString& nome)
{
    return QLatin1Char('"') + QString(nome).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// The source is checked here before libmdb sees it: libmdb answers every failure to open with
// the same null, so a missing file, a folder or a read error would pass for "not Access"; and it
// opens an empty file, or any whose first byte is zero, as a Jet database.
void verificaOrigem(const QString& caminho)
{
    const QFileInfo info(caminho);
    if (!info.exists())
        ilegivel(QStringLiteral("O arquivo %1 não existe.").arg(caminho));
    if (info.isDir())
        ilegivel(QStringLiteral("%1 é uma pasta, não um arquivo.").arg(caminho));
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        ilegivel(QStringLiteral("Não foi possível abrir o arquivo %1: %2.").arg(caminho, arquivo.errorString()));
    const QByteArray inicio = arquivo.read(20);
    if (arquivo.error() != QFileDevice::NoError)
        ilegivel(QStringLiteral("Não foi possível ler o arquivo %1: %2.").arg(caminho, arquivo.errorString()));
    // Every Jet and ACE database file names its engine here.
    const QByteArray assinatura = inicio.mid(4, 16);
    if (assinatura != QByteArray("Standard Jet DB", 16) && assinatura != QByteArray("Standard ACE DB", 16))
        throw Falha{FalhaAccess::NaoEAccess,
                    QStringLiteral("O arquivo %1 não é um banco de dados Access.").arg(caminho)};
}

// libmdb ends a scan quietly at a page it cannot read, and skips a row it cannot take apart:
// only the row count of the table's definition shows that rows were lost.
void confereLinhas(const QString& tabela, unsigned lidas, unsigned esperadas)
{
    if (lidas != esperadas)
        ilegivel(QStringLiteral("A tabela %1 tem %2 linhas, mas só %3 puderam ser lidas: o arquivo está danificado.")
                     .arg(tabela)
                     .arg(esperadas)
                     .arg(lidas));
}

MdbTableDef* leDefinicao(MdbCatalogEntry* entrada)
{
    MdbTableDef* tabela = mdb_read_table(entrada);
    if (!tabela || !mdb_read_columns(tabela)) {
        if (tabela)
            mdb_free_tabledef(tabela);
        ilegivel(QStringLiteral("Não foi possível ler a definição da tabela %1: o arquivo está danificado.")
                     .arg(QString::fromUtf8(entrada->object_name)));
    }
    return tabela;
}

// The catalog comes from the file's object table, read the same quiet way: a catalog cut short
// would pass for a file with fewer tables.
void confereCatalogo(GPtrArray* catalogo, const QString& caminho)
{
    for (guint i = 0; catalogo && i < catalogo->len; ++i) {
        auto* entrada = static_cast<MdbCatalogEntry*>(g_ptr_array_index(catalogo, i));
        if (std::strcmp(entrada->object_name, "MSysObjects") != 0)
            continue;
        std::unique_ptr<MdbTableDef, LiberaTabela> tabela(leDefinicao(entrada));
        mdb_rewind_table(tabela.get());
        unsigned lidas = 0;
        while (mdb_fetch_row(tabela.get()))
            ++lidas;
        confereLinhas(QString::fromUtf8(entrada->object_name), lidas, tabela->num_rows);
        return;
    }
    ilegivel(QStringLiteral("Não foi possível ler a lista de tabelas do arquivo %1: o arquivo está danificado.")
                 .arg(caminho));
}

// The SQLite file is built under a temporary name beside the destination and renamed onto it
// only after the commit, so a failure at any point leaves nothing at the destination.
class CopiaSQLite {
public:
    explicit CopiaSQLite(const QString& destino) : m_destino(destino)
    {
        static std::atomic<int> proxima{1};
        m_conexao = QStringLiteral("vut_leitor_access_%1").arg(proxima++);
    }

    ~CopiaSQLite()
    {
        fecha();
        if (!m_concluida && !m_temporario.isEmpty())
            QFile::remove(m_temporario);
    }

    void abre()
    {
        const QFileInfo info(m_destino);
        // A copy to this destination killed midway left its temporary behind.
        RemoveRestosCopiaAccess(m_destino);
        QTemporaryFile temporario(info.absolutePath() + QLatin1Char('/') + info.fileName() +
                                  QStringLiteral(".XXXXXX"));
        temporario.setAutoRemove(false);
        if (!temporario.open())
            falhaEscrita(temporario.errorString());
        m_temporario = temporario.fileName();
        temporario.close();
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_conexao);
        m_db.setDatabaseName(m_temporario);
        if (!m_db.open() || !m_db.transaction())
            falhaEscrita(m_db.lastError().text());
    }

    QSqlDatabase& db() { return m_db; }

    [[noreturn]] void falhaEscrita(const QString& motivo) const
    {
        ilegivel(QStringLiteral("Não foi possível gravar a cópia em %1: %2.").arg(m_destino, motivo));
    }

    void conclui()
    {
        if (!m_db.commit())
            falhaEscrita(m_db.lastError().text());
        m_confirmada = true;
        fecha();
        if (std::rename(QFile::encodeName(m_temporario).constData(), QFile::encodeName(m_destino).constData()) != 0)
            falhaEscrita(QString::fromLocal8Bit(std::strerror(errno)));
        m_concluida = true;
    }

private:
    void fecha()
    {
        if (m_db.isOpen()) {
            if (!m_confirmada)
                m_db.rollback();
            m_db.close();
        }
        m_db = QSqlDatabase();
        if (QSqlDatabase::contains(m_conexao))
            QSqlDatabase::removeDatabase(m_conexao);
    }

    QString m_destino;
    QString m_conexao;
    QString m_temporario;
    QSqlDatabase m_db;
    bool m_confirmada = false; // committed
    bool m_concluida = false;  // renamed onto the destination
};

// One table: its columns bound to buffers that grow until every value of a row fits whole.
class CopiaTabela {
public:
    CopiaTabela(MdbHandle* mdb, MdbCatalogEntry* entrada, QSqlDatabase& db)
        : m_mdb(mdb), m_nome(QString::fromUtf8(entrada->object_name)), m_db(db)
    {
        m_tabela.reset(leDefinicao(entrada));
        for (unsigned c = 0; c < m_tabela->num_cols; ++c) {
            auto* coluna = static_cast<MdbColumn*>(g_ptr_array_index(m_tabela->columns, c));
            m_colunas.push_back(coluna);
            m_especies.push_back(especieDe(coluna->col_type));
        }
        m_buffers.resize(m_colunas.size());
        m_tamanhos.assign(m_colunas.size(), 0);
        m_campos.resize(m_colunas.size());
        m_nulos.resize(m_colunas.size());
    }

    void copia()
    {
        QStringList definicoes, nomes, marcas;
        for (std::size_t c = 0; c < m_colunas.size(); ++c) {
            const QString nome = identificador(QString::fromUtf8(m_colunas[c]->name));
            const bool inteiro = m_especies[c] == Especie::Inteiro || m_especies[c] == Especie::SimNao;
            definicoes << nome + (inteiro ? QStringLiteral(" INTEGER") : QStringLiteral(" TEXT"));
            nomes << nome;
            marcas << QStringLiteral("?");
        }
        QSqlQuery cria(m_db);
        if (!cria.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(identificador(m_nome), definicoes.join(u", "))))
            falhaEscrita(cria.lastError().text());
        QSqlQuery insere(m_db);
        if (!insere.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(identificador(m_nome), nomes.join(u", "), marcas.join(u", "))))
            falhaEscrita(insere.lastError().text());

        liga();
        mdb_rewind_table(m_tabela.get());
        unsigned lidas = 0;
        while (mdb_fetch_row(m_tabela.get())) {
            // A table scan leaves the row just read on the current page, one before cur_row.
            const unsigned linha = m_tabela->cur_row - 1;
            while (algumValorCortado()) {
                mdb_set_bind_size(m_mdb, m_mdb->bind_size * 2);
                liga();
                if (!mdb_read_row(m_tabela.get(), linha))
                    linhaDanificada();
            }
            leNulos(linha);
            for (std::size_t c = 0; c < m_colunas.size(); ++c)
                insere.bindValue(int(c), valor(c));
            if (!insere.exec())
                falhaEscrita(insere.lastError().text());
            ++lidas;
        }
        confereLinhas(m_nome, lidas, m_tabela->num_rows);
    }

private:
    [[noreturn]] void linhaDanificada() const
    {
        ilegivel(QStringLiteral("Uma linha da tabela %1 está danificada.").arg(m_nome));
    }

    [[noreturn]] void falhaEscrita(const QString& motivo) const
    {
        ilegivel(QStringLiteral("Não foi possível gravar a tabela %1 na cópia: %2.").arg(m_nome, motivo));
    }

    // Binary columns stay unbound: libmdb hands their bytes to a text format that reads past
    // them. Their place on the page is known without a buffer.
    void liga()
    {
        const std::size_t tamanho = std::max<std::size_t>(m_mdb->bind_size, MDB_PGSIZE) + 1;
        for (std::size_t c = 0; c < m_colunas.size(); ++c) {
            if (m_especies[c] == Especie::Binario)
                continue;
            m_buffers[c].assign(tamanho, '\0');
            mdb_bind_column(m_tabela.get(), int(c + 1), m_buffers[c].data(), &m_tamanhos[c]);
        }
    }

    // libmdb cuts a value at the buffer's size, possibly a few bytes short of it where the next
    // character did not fit: a value that comes that close may not be whole.
    bool algumValorCortado() const
    {
        for (std::size_t c = 0; c < m_colunas.size(); ++c)
            if (m_especies[c] == Especie::Texto && std::strlen(m_buffers[c].data()) + 4 >= m_mdb->bind_size)
                return true;
        return false;
    }

    // The bound values show a null and an empty text alike; the row's own null flags tell them
    // apart.
    void leNulos(unsigned linha)
    {
        int inicio = 0;
        size_t tamanho = 0;
        if (mdb_find_row(m_mdb, int(linha), &inicio, &tamanho) != 0)
            linhaDanificada();
        inicio &= 0x1fff; // the high bits of a row's offset are flags
        std::fill(m_campos.begin(), m_campos.end(), MdbField{});
        const int campos = mdb_crack_row(m_tabela.get(), inicio, tamanho, m_campos.data());
        if (campos < 0)
            linhaDanificada();
        std::fill(m_nulos.begin(), m_nulos.end(), false);
        for (int i = 0; i < std::min<int>(campos, int(m_campos.size())); ++i)
            if (m_campos[i].colnum >= 0 && std::size_t(m_campos[i].colnum) < m_nulos.size())
                m_nulos[m_campos[i].colnum] = m_campos[i].is_null;
    }

    QVariant valor(std::size_t c) const
    {
        MdbColumn* coluna = m_colunas[c];
        const char* texto = m_buffers[c].data();
        // A Yes/No keeps its value in the null flag: it is never null.
        if (m_especies[c] == Especie::SimNao)
            return qlonglong(std::strcmp(texto, "1") == 0 ? 1 : 0);
        if (m_nulos[c])
            return QVariant();
        switch (m_especies[c]) {
        case Especie::Inteiro:
            return QByteArray(texto).toLongLong();
        case Especie::DataHora: {
            if (coluna->cur_value_len != 8)
                linhaDanificada();
            const QString data = DataHoraAccessIso(mdb_get_double(m_mdb->pg_buf, coluna->cur_value_start));
            if (data.isEmpty())
                ilegivel(QStringLiteral("A coluna %1 da tabela %2 tem uma data inválida.")
                             .arg(QString::fromUtf8(coluna->name), m_nome));
            return data;
        }
        case Especie::Binario:
            return QString::fromLatin1(
                QByteArray(reinterpret_cast<const char*>(m_mdb->pg_buf) + coluna->cur_value_start,
                           coluna->cur_value_len)
                    .toHex()
                    .toUpper());
        case Especie::Ole: {
            if (m_tamanhos[c] <= 0)
                return QString();
            size_t tamanho = 0;
            void* dados = mdb_ole_read_full(m_mdb, coluna, &tamanho);
            const QByteArray bytes(static_cast<const char*>(dados), qsizetype(dados ? tamanho : 0));
            free(dados);
            return QString::fromLatin1(bytes.toHex().toUpper());
        }
        case Especie::SimNao:
        case Especie::Texto:
            break;
        }
        return QString::fromUtf8(texto);
    }

    MdbHandle* m_mdb;
    QString m_nome;
    QSqlDatabase& m_db;
    std::unique_ptr<MdbTableDef, LiberaTabela> m_tabela;
    std::vector<MdbColumn*> m_colunas;
    std::vector<Especie> m_especies;
    std::vector<std::vector<char>> m_buffers;
    std::vector<int> m_tamanhos;
    std::vector<MdbField> m_campos;
    std::vector<bool> m_nulos;
};

class LeitorAccessArquivo final : public LeitorAccess {
public:
    // libmdb writes a date's text into a buffer of this size without room to spare (the date
    // format below needs 20 bytes); every other value it cuts cleanly and the copy grows back.
    explicit LeitorAccessArquivo(std::size_t bufferInicial) : m_bufferInicial(std::max<std::size_t>(bufferInicial, 24))
    {
    }

    ResultadoAccess CopiaParaSQLite(const QString& arquivoAccess, const QString& destinoSQLite) override
    {
        try {
            verificaOrigem(arquivoAccess);
            // Read-only: libmdb opens the file for reading and writes nothing beside it.
            std::unique_ptr<MdbHandle, FechaMdb> mdb(mdb_open(QFile::encodeName(arquivoAccess).constData(), MDB_NOFLAGS));
            if (!mdb)
                return {FalhaAccess::NaoEAccess,
                        QStringLiteral("O arquivo %1 não é um banco de dados Access.").arg(arquivoAccess)};
            mdb_set_boolean_fmt_numbers(mdb.get());
            // The copy converts dates itself; this only fixes the length of libmdb's own text.
            mdb_set_date_fmt(mdb.get(), "%Y-%m-%d %H:%M:%S");
            mdb_set_shortdate_fmt(mdb.get(), "%Y-%m-%d %H:%M:%S");

            CopiaSQLite copia(destinoSQLite);
            copia.abre();
            GPtrArray* catalogo = mdb_read_catalog(mdb.get(), MDB_TABLE);
            confereCatalogo(catalogo, arquivoAccess);
            // Only now: libmdb reads its catalog's properties into buffers of this size and
            // needs its own default for that.
            mdb_set_bind_size(mdb.get(), m_bufferInicial);
            for (guint i = 0; i < catalogo->len; ++i) {
                auto* entrada = static_cast<MdbCatalogEntry*>(g_ptr_array_index(catalogo, i));
                // The file's own system tables: flagged as such, and the "MSys" ones by name.
                if (!mdb_is_user_table(entrada) || std::strncmp(entrada->object_name, "MSys", 4) == 0)
                    continue;
                CopiaTabela(mdb.get(), entrada, copia.db()).copia();
            }
            copia.conclui();
            return {};
        } catch (const Falha& falha) {
            return {falha.tipo, falha.descricao};
        }
    }

private:
    std::size_t m_bufferInicial;
};

} // namespace

std::unique_ptr<LeitorAccess> CriaLeitorAccessArquivo(std::size_t bufferInicial)
{
    return std::make_unique<LeitorAccessArquivo>(bufferInicial);
}

} // namespace plat
