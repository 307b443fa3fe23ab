/*
 * Builds the previous version's SQLite file for the take-over tests, and the helpers around it.
 * The constructor reads the delivered program's schema through SchemaPrograma on a read-only
 * connection of its own. It then creates each copied table under the old names, without the
 * columns in Constantes and with the columns reversed, and fills one or two rows from valorAntigo.
 * copiaDoPrograma can later swap those rows for the program database's, and esperado turns the old
 * rows back into what the program's table must show. LeitorAccessTeste is the Access reader while
 * it lives and puts the previous one back when it goes.
 */
#include "BancoAntigo.h"

#include "ApoioTeste.h"
#include "core/Estado.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace teste {
namespace {

// Shared by SchemaPrograma and BancoAntigo: each connection takes the next number, so no two
// connections opened in a run share a name and several objects can live at once.
int proximaConexao = 0;

struct Coluna {
    QString nome;
    QString tipo;
    bool chave = false;
    QString pai; // the table a foreign key points at
};

// The program's delivered schema, read on a connection of its own.
class SchemaPrograma {
public:
    // The delivered file is opened read-only; if it cannot be opened, qFatal ends the test
    // program.
    SchemaPrograma() : m_conexao(QStringLiteral("schema_programa_%1").arg(++proximaConexao))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_conexao);
        db.setDatabaseName(QStringLiteral(VUT_BANCO_ENTREGUE));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open())
            qFatal("cannot open the delivered database");
    }
    ~SchemaPrograma() { QSqlDatabase::removeDatabase(m_conexao); }

    QStringList tabelas() const
    {
        // Internal sqlite_ tables are left out; rowid order gives the tables as sqlite_master
        // lists them.
        return valores(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                      "AND name NOT LIKE 'sqlite_%' ORDER BY rowid"),
                       {});
    }

    // Foreign keys are read first into a map from column to parent table, so each Coluna carries
    // its parent. If one column appears in two keys, the last parent read wins.
    QList<Coluna> colunas(const QString& tabela) const
    {
        QMap<QString, QString> pais;
        QSqlQuery fk(QSqlDatabase::database(m_conexao));
        fk.prepare(QStringLiteral("SELECT \"from\", \"table\" FROM pragma_foreign_key_list(?)"));
        fk.addBindValue(tabela);
        if (!fk.exec())
            qFatal("foreign keys of %s", qPrintable(tabela));
        while (fk.next())
            pais.insert(fk.value(0).toString(), fk.value(1).toString());

        QList<Coluna> lista;
        QSqlQuery q(QSqlDatabase::database(m_conexao));
        // pk is the column's place in the primary key, 0 when it is not part of it, hence "> 0".
        // cid keeps declaration order, which the constructor then reverses.
        q.prepare(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?) ORDER BY cid"));
        q.addBindValue(tabela);
        if (!q.exec())
            qFatal("columns of %s", qPrintable(tabela));
        while (q.next())
            lista.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toInt() > 0,
                          pais.value(q.value(0).toString())});
        return lista;
    }

private:
    QStringList valores(const QString& sql, const QVariantList& parametros) const
    {
        QSqlQuery q(QSqlDatabase::database(m_conexao));
        q.prepare(sql);
        for (const QVariant& p : parametros)
            q.addBindValue(p);
        if (!q.exec())
            qFatal("query failed: %s", qPrintable(sql));
        QStringList r;
        while (q.next())
            r << q.value(0).toString();
        return r;
    }

    QString m_conexao;
};

// The one table whose names the old file spells in lower case.
bool emMinusculas(const QString& tabela)
{
    return tabela == QLatin1String("NCM_ITEM");
}

// Applies to table and column names alike, so NCM_ITEM and its columns are written in lower case
// in the old file.
QString nomeAntigo(const QString& tabela, const QString& nome)
{
    return emMinusculas(tabela) ? nome.toLower() : nome;
}

int quantasLinhas(const QString& tabela)
{
    // VUT's two rows are the monthly declaration (row 1) and the individual one (row 2); the
    // reference tables get two rows each, and every other table gets one.
    static const QSet<QString> duas{QStringLiteral("VUT"),         QStringLiteral("MOEDA"),
                                    QStringLiteral("UNIDADE_MEDIDA"), QStringLiteral("UNIDADE_FEDERATIVA"),
                                    QStringLiteral("NCM_ITEM"),    QStringLiteral("PRODUTO"),
                                    QStringLiteral("OPERACAO_FISCAL")};
    return duas.contains(tabela) ? 2 : 1;
}

// The checks run in order. ARQUIVO_NUMERADOR comes first, so its integer columns get the year and
// the numerator rather than CHAVE_ANTIGA. A reference to VUT picks the individual id only for the
// three individual tables. Any other text column at row 2, say NAME, gets "NAME'2".
QVariant valorAntigo(const QString& tabela, const Coluna& coluna, int linha)
{
    if (tabela == QLatin1String("ARQUIVO_NUMERADOR"))
        return coluna.nome == QLatin1String("ANO") ? ANO_NUMERADOR_ANTIGO : NUMERADOR_ANTIGO;
    if (tabela == QLatin1String("VUT") && coluna.nome == QLatin1String("ID_VUT_MICRO"))
        return linha == 1 ? VUT_ANTIGA_MENSAL : VUT_ANTIGA_INDIVIDUAL;
    if (tabela == QLatin1String("VUT") && coluna.nome == QLatin1String("CD_TIPO_VUT"))
        return linha == 1 ? QStringLiteral("2") : QStringLiteral("1");
    if (coluna.pai == QLatin1String("VUT")) {
        static const QSet<QString> individuais{QStringLiteral("VUT_INDIVIDUAL"), QStringLiteral("NOTA_FISCAL_SAIDA"),
                                               QStringLiteral("INSUMO_VUT_IND")};
        return individuais.contains(tabela) ? VUT_ANTIGA_INDIVIDUAL : VUT_ANTIGA_MENSAL;
    }
    // Every table with an integer key holds one row: its key, and every reference to it.
    if (!coluna.pai.isEmpty() || coluna.tipo == QLatin1String("INTEGER"))
        return CHAVE_ANTIGA;
    // An apostrophe in every text: values travel bound, never inside the statements.
    return coluna.nome + QLatin1Char('\'') + QString::number(linha);
}

// A NULL shows as "<NULL>", so it never reads the same as an empty text.
QString formata(const QVariant& v)
{
    return v.isNull() ? QStringLiteral("<NULL>") : v.toString();
}

} // namespace

BancoAntigo::BancoAntigo(const QString& caminho)
    : m_caminho(caminho)
    , m_conexao(QStringLiteral("banco_antigo_%1").arg(++proximaConexao))
{
    // Any earlier file at this path is removed, so every object starts from an empty file.
    QFile::remove(caminho);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_conexao);
    db.setDatabaseName(caminho);
    if (!db.open())
        qFatal("cannot create the old database %s", qPrintable(caminho));

    const SchemaPrograma programa;
    // All tables are created and filled in one transaction; a failed commit ends the test program.
    db.transaction();
    for (const QString& tabela : TabelasCopiadas()) {
        // The columns listed in Constantes are left out: the old version lacked them, and the
        // take-over supplies their values.
        const QMap<QString, QString> constantes = Constantes().value(tabela);
        QList<Coluna> colunas;
        for (const Coluna& c : programa.colunas(tabela))
            if (!constantes.contains(c.nome))
                colunas.prepend(c); // reverse order: nothing may rely on the columns' places
        QStringList definicoes, nomes, marcas;
        for (const Coluna& c : colunas) {
            definicoes << nomeAntigo(tabela, c.nome) + QLatin1Char(' ') + c.tipo;
            nomes << nomeAntigo(tabela, c.nome);
            marcas << QStringLiteral("?");
        }
        executa(QStringLiteral("CREATE TABLE %1 (%2)").arg(nomeAntigo(tabela, tabela), definicoes.join(", ")));
        for (int linha = 1; linha <= quantasLinhas(tabela); ++linha) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(nomeAntigo(tabela, tabela), nomes.join(", "), marcas.join(", ")));
            // Values are bound in the same order as `nomes`, because both come from `colunas`.
            for (const Coluna& c : colunas)
                q.addBindValue(valorAntigo(tabela, c, linha));
            if (!q.exec())
                qFatal("old row of %s: %s", qPrintable(tabela), qPrintable(q.lastError().text()));
        }
    }
    if (!db.commit())
        qFatal("cannot write the old database %s", qPrintable(caminho));
}

BancoAntigo::~BancoAntigo()
{
    {
        // The handle lives in its own scope so that no QSqlDatabase object is left when
        // removeDatabase runs, which Qt would otherwise warn about.
        QSqlDatabase db = QSqlDatabase::database(m_conexao, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_conexao);
}

int BancoAntigo::executa(const QString& sql, const QVariantList& valores)
{
    QSqlQuery q(QSqlDatabase::database(m_conexao));
    if (!q.prepare(sql))
        qFatal("old database statement refused: %s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    for (const QVariant& v : valores)
        q.addBindValue(v);
    if (!q.exec())
        qFatal("old database statement failed: %s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    // The rows the statement changed, as the SQLite driver reports them.
    return q.numRowsAffected();
}

void BancoAntigo::copiaDoPrograma(const QString& caminhoPrograma, const QStringList& semLinhas)
{
    QSqlDatabase db = QSqlDatabase::database(m_conexao);
    // ATTACH runs before the transaction opens and DETACH after the commit: SQLite refuses ATTACH
    // inside an open transaction.
    executa(QStringLiteral("ATTACH DATABASE ? AS programa"), {caminhoPrograma});
    db.transaction();
    for (const QString& tabela : TabelasCopiadas()) {
        const QString antiga = nomeAntigo(tabela, tabela);
        // Every table is emptied, including those in `semLinhas`, which then stay empty.
        executa(QStringLiteral("DELETE FROM main.%1").arg(antiga));
        if (semLinhas.contains(tabela))
            continue;
        // The list comes from the old file's table, so only the columns the old file has are
        // copied. SQLite matches names without regard to ASCII case, so the lower-case columns of
        // ncm_item select NCM_ITEM's columns.
        const QString lista = colunas(tabela).join(QLatin1String(", "));
        executa(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM programa.%3").arg(antiga, lista, tabela));
    }
    if (!db.commit())
        qFatal("cannot write the old database %s", qPrintable(m_caminho));
    executa(QStringLiteral("DETACH DATABASE programa"));
}

QStringList BancoAntigo::colunas(const QString& tabela) const
{
    QSqlQuery q(QSqlDatabase::database(m_conexao));
    // Schema 'main' restricts the lookup to the old file, even while the program's database is
    // attached.
    q.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?, 'main')"));
    q.addBindValue(nomeAntigo(tabela, tabela));
    if (!q.exec())
        qFatal("columns of the old %s", qPrintable(tabela));
    QStringList r;
    while (q.next())
        r << q.value(0).toString();
    return r;
}

// Each old row is keyed by its column names in upper case, so ncm_item's columns match the
// program's names. The values are then laid out in the program schema's column order. Each column
// in Constantes takes its constant, for example "N" for IND_SUSP_PIS_COFINS in ITEM_DI_PE_MEN. A
// column absent from the old row gives an invalid QVariant, shown as "<NULL>".
QStringList BancoAntigo::esperado(const QString& tabela)
{
    const QMap<QString, QString> constantes = Constantes().value(tabela);
    const QList<Coluna> colunas = SchemaPrograma().colunas(tabela);
    QSqlQuery q(QSqlDatabase::database(m_conexao));
    // The program's table name is used unchanged; SQLite's case-insensitive names find the
    // lower-case ncm_item.
    if (!q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(tabela)))
        qFatal("old rows of %s", qPrintable(tabela));
    QStringList linhas;
    while (q.next()) {
        QMap<QString, QVariant> antiga;
        for (int i = 0; i < q.record().count(); ++i)
            antiga.insert(q.record().fieldName(i).toUpper(), q.value(i));
        QStringList valores;
        for (const Coluna& c : colunas)
            valores << (constantes.contains(c.nome) ? constantes.value(c.nome) : formata(antiga.value(c.nome)));
        linhas << valores.join(QLatin1Char('|'));
    }
    return linhas;
}

const QMap<QString, QMap<QString, QString>>& BancoAntigo::Constantes()
{
    // Built once, on the first call. The zero is written with a comma as its decimal mark and
    // seven places.
    static const QMap<QString, QMap<QString, QString>> constantes = [] {
        const QString zero = QStringLiteral("0,0000000");
        const QString nao = QStringLiteral("N");
        const QString vazio = QStringLiteral("");
        const QMap<QString, QString> pisCofins{{QStringLiteral("VL_PIS"), zero}, {QStringLiteral("VL_COFINS"), zero}};
        const QMap<QString, QString> suspensao{{QStringLiteral("IND_SUSP_PIS_COFINS"), nao}};
        // The value column varies: ITEM_DSI_INS_IND takes VL_INS_UNID_PROD, while the other three
        // DSI tables take VL_PROD_UNID_PROD.
        auto dsi = [&](const QString& valor) {
            return QMap<QString, QString>{
                {QStringLiteral("CD_MOEDA_NEG"), vazio},    {valor, zero},
                {QStringLiteral("CD_MOEDA_FRETE"), vazio},  {QStringLiteral("VL_FRETE_UNID_INT"), zero},
                {QStringLiteral("CD_MOEDA_SEGURO"), vazio}, {QStringLiteral("VL_SEGURO_UNID_INT"), zero},
                {QStringLiteral("IND_SUSP_PIS_COFINS"), nao}};
        };
        return QMap<QString, QMap<QString, QString>>{
            {QStringLiteral("DESTINO_ITEM_VUT_MEN"), pisCofins},
            {QStringLiteral("ITEM_NFS_PI_COM_PPB"), pisCofins},
            {QStringLiteral("ITEM_DI_PE_MEN"), suspensao},
            {QStringLiteral("ITEM_DI_INS_MEN"), suspensao},
            {QStringLiteral("ITEM_DI_INS_IND"), suspensao},
            {QStringLiteral("ITEM_DI_PE_IND"), suspensao},
            {QStringLiteral("ITEM_DSI_PE_MEN"), dsi(QStringLiteral("VL_PROD_UNID_PROD"))},
            {QStringLiteral("ITEM_DSI_INS_MEN"), dsi(QStringLiteral("VL_PROD_UNID_PROD"))},
            {QStringLiteral("ITEM_DSI_PE_IND"), dsi(QStringLiteral("VL_PROD_UNID_PROD"))},
            {QStringLiteral("ITEM_DSI_INS_IND"), dsi(QStringLiteral("VL_INS_UNID_PROD"))},
        };
    }();
    return constantes;
}

QStringList BancoAntigo::TabelasCopiadas()
{
    // Each call opens and removes a schema connection of its own.
    QStringList tabelas = SchemaPrograma().tabelas();
    tabelas.removeAll(QStringLiteral("LOCAL_DESTINO"));
    return tabelas;
}

QStringList Arquivos(const QString& pasta)
{
    // The list is sorted by name; hidden entries are included.
    return QDir(pasta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

QStringList InstantaneoBanco()
{
    QStringList tudo;
    // The tables are sorted by name and their rows by rowid, each row prefixed "TABLE: ", so equal
    // snapshots mean equal contents in the same order. SQLite's own tables are not filtered out.
    for (const QString& tabela : Consulta(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                          "ORDER BY name")))
        for (const QString& linha : Consulta(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(tabela)))
            tudo << tabela + QStringLiteral(": ") + linha;
    return tudo;
}

void PreencheBancoPrograma()
{
    // The doubled apostrophe stores CD_OP_FISCAL'1, which is exactly what valorAntigo gives that
    // column in row 1 of the old file, so the two files share a fiscal operation code.
    const QStringList comandos{
        "INSERT INTO VUT (ID_VUT_MICRO, CD_TIPO_VUT) VALUES ('00001/26', '2')",
        "INSERT INTO VUT_MENSAL VALUES ('00001/26', '012026')",
        "INSERT INTO ITEM_VUT_MEN (ID_ITEM_VUT, ID_VUT_MICRO, CD_INT_PRODUTO) VALUES (9000, '00001/26', 'P1')",
        "INSERT INTO DESTINO_ITEM_VUT_MEN (ID_DEST_PRODUTO, ID_ITEM_VUT, CD_LOCAL_DESTINO) VALUES (9000, 9000, '1')",
        "INSERT INTO ITEM_DI_PE_MEN (ID_ITEM_DI, ID_DEST_PRODUTO, NR_DI) VALUES (9000, 9000, '1234567890')",
        "INSERT INTO NCM_VUT VALUES ('00001/26', '12345678', '1', '10,00000')",
        "INSERT INTO VUT (ID_VUT_MICRO, CD_TIPO_VUT) VALUES ('00002/26', '1')",
        "INSERT INTO NOTA_FISCAL_SAIDA (ID_NFS, ID_VUT_MICRO) VALUES (10, '00002/26')",
        "INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS) VALUES (20, 10)",
        "INSERT INTO ITEM_NFS_PE (ID_ITEM) VALUES (20)",
        "INSERT INTO MOEDA VALUES ('220', 'DOLAR')",
        "INSERT INTO UNIDADE_MEDIDA VALUES ('UN', 'UNIDADE')",
        "INSERT INTO UNIDADE_FEDERATIVA VALUES ('AM', 'AMAZONAS')",
        "INSERT INTO NCM_ITEM VALUES ('12345678', 'NCM do programa', 'KG')",
        "INSERT INTO PRODUTO VALUES ('P1', 'Produto 1'), ('P2', 'Produto 2')",
        "INSERT INTO OPERACAO_FISCAL VALUES ('CD_OP_FISCAL''1', 'S', 'Do programa')",
        "INSERT INTO ARQUIVO_NUMERADOR VALUES (5, 26)",
    };
    for (const QString& comando : comandos)
        Executa(comando);
}

std::unique_ptr<plat::LeitorAccess> LeitorAccessDoPrograma(plat::LimitesLeitorAccess limites)
{
    // The helper is looked for in the folder of the program's executable, under the platform's
    // reader name.
    const QString executavel =
        QFileInfo(QStringLiteral(VUT_EXECUTAVEL)).dir().filePath(QString::fromLatin1(plat::NOME_LEITOR_ACCESS));
    return plat::CriaLeitorAccessProcesso(executavel, limites);
}

LeitorAccessTeste::LeitorAccessTeste(QString origem)
    : m_origem(std::move(origem))
{
    // Registers itself as the Access reader and keeps the previous one, which the destructor
    // restores.
    m_anterior = plat::DefineLeitorAccess(this);
}

LeitorAccessTeste::~LeitorAccessTeste()
{
    plat::DefineLeitorAccess(m_anterior);
}

plat::ResultadoAccess LeitorAccessTeste::CopiaParaSQLite(const QString& arquivoAccess, const QString& destinoSQLite)
{
    // Every call is recorded, including those that then report the failure set by defineFalha.
    lidos << arquivoAccess;
    destinos << destinoSQLite;
    if (m_falha != plat::FalhaAccess::Nenhuma)
        return {m_falha, m_descricao};
    // Any existing destination is removed first, because QFile::copy does not overwrite an
    // existing file.
    QFile::remove(destinoSQLite);
    if (!QFile::copy(m_origem, destinoSQLite))
        return {plat::FalhaAccess::Ilegivel, QStringLiteral("cópia de teste falhou")};
    return {};
}

} // namespace teste
