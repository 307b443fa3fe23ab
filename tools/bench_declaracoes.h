/*
 * Builds the benchmark database and the shell helpers that the writer's and reader's benchmarks
 * share. abreBancoNovo makes a fresh database, opens it on the shared connection `cn` and answers
 * every message through mensagens(). It must run before criaDeclaracoes, which fills both
 * DECLARACOES through one Insercoes inside one transaction; preparaDeclaracoes runs the two in
 * that order. Each insert returns the new row's id, which the child rows then take as their parent
 * key. grava times the writer on one declaration, and leituraDaDeclaracao with linhasLidas give
 * the rows the writer reads, as statements the sqlite3 shell can run through rodaShell.
 */
#pragma once
// The writer's benchmark declarations, shared by the benchmarks of the writer and the reader: a
// monthly and an individual declaration of 10,000 items each, the four modalities in turn, with
// destinations, documents and insumos, the PI sem PPB products drawing their insumo codes from a
// small set at the same two destinations.
#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "database/BancoEntregue.h"
#include "platform/MessageBox.h"
#include "recordfile/GravaArquivoVUT.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdio>
#include <algorithm>
#include <map>

namespace bench {

using namespace vut;


// Items per declaration; the opening's benchmark takes another count from its command line.
inline int ITENS = 10000;
// Insumo codes cycle through this many values, so codigoInsumo wraps any index into "INS-000" to
// "INS-049".
inline constexpr int CODIGOS_INSUMO = 50;
// Each PI sem PPB item (modality 3) gets this many insumo rows, with codes spaced 7 apart so the
// three never coincide within one item.
inline constexpr int INSUMOS_POR_PRODUTO = 3;

// Inserts rows through statements prepared once, keyed by their text.
class Insercoes {
public:
    // Prepares a statement the first time its exact text is seen, then rebinds it positionally and
    // runs it. Texts that differ only in substituted table or column names are separate keys, each
    // prepared once. Any prepare or exec failure aborts the process with qFatal, so callers never
    // see an error. Returns the new row's id, which the callers use as the parent key of the next
    // rows.
    qint64 insere(const QString& sql, const QVariantList& valores)
    {
        auto achado = m_consultas.find(sql);
        if (achado == m_consultas.end()) {
            // Prepared on the shared connection, so `cn` must already be open when the first
            // insert runs.
            achado = m_consultas.emplace(sql, QSqlQuery(cn->db())).first;
            if (!achado->second.prepare(sql))
                qFatal("prepare %s: %s", qPrintable(sql), qPrintable(achado->second.lastError().text()));
        }
        QSqlQuery& q = achado->second;
        // `valores` must hold exactly as many values as the statement has `?` markers, in order.
        for (int i = 0; i < valores.size(); ++i)
            q.bindValue(i, valores.at(i));
        if (!q.exec())
            qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
        return q.lastInsertId().toLongLong();
    }

private:
    // Cached statements live as long as the Insercoes object, so a new object re-prepares every
    // text.
    std::map<QString, QSqlQuery> m_consultas;
};

inline QString codigoInsumo(int i)
{
    // Wraps modulo CODIGOS_INSUMO and pads to three digits; for example, 57 becomes "INS-007".
    return QStringLiteral("INS-%1").arg(i % CODIGOS_INSUMO, 3, 10, QLatin1Char('0'));
}

// Adds one NFA, DI, import-value and DSI row under the parent key `chave`, whose column is `pai`.
// `sufixo` picks the MEN or IND tables, and `mensal` picks the quantity and value column names,
// which differ between the two kinds.
inline void documentosPE(Insercoes& ins, const char* sufixo, const char* pai, qint64 chave, bool mensal)
{
    // Numeric values are stored as text with a decimal comma, as in the declaration's own tables.
    const QString qt = QLatin1String(mensal ? "QT_PROD_UNID_PROD" : "QT_PROD_UNID_NFS");
    ins.insere(QStringLiteral("INSERT INTO ITEM_NFA_PE_%1 (%2, NR_CNPJ_FORNECEDOR, NR_NF_AQUIS, IND_DL_288_67, "
                              "IND_OBSOLE_RESIDUO, %3) VALUES (?, '11222333000181', '123', 'S', 'N', '1,00000')")
                   .arg(QLatin1String(sufixo), QLatin1String(pai), qt),
               {chave});
    // The DI row's id is kept because the import-value row hangs from it, not from the parent.
    const qint64 di = ins.insere(QStringLiteral("INSERT INTO ITEM_DI_PE_%1 (%2, NR_DI, IND_DL_288_67, IND_OBSOLE_RESIDUO, "
                                                "IND_SUSP_PIS_COFINS, %3) VALUES (?, '0812345678', 'S', 'N', 'N', '2,00000')")
                                     .arg(QLatin1String(sufixo), QLatin1String(pai), qt),
                                 {chave});
    ins.insere(QStringLiteral("INSERT INTO %1 (ID_ITEM_DI, CD_MOEDA_NEG, %2) VALUES (?, '220', '5,0000000')")
                   .arg(QLatin1String(mensal ? "ITEM_IMPORT_288_PE_MEN" : "ITEM_IMPORT_288_PE"),
                        QLatin1String(mensal ? "VL_PROD_UNID_PROD" : "VL_INS_PROD_UNID_NFS")),
               {di});
    ins.insere(QStringLiteral("INSERT INTO ITEM_DSI_PE_%1 (%2, NR_DSI, IND_SUSP_PIS_COFINS, %3) "
                              "VALUES (?, '0912345678', 'S', '3,00000')")
                   .arg(QLatin1String(sufixo), QLatin1String(pai), qt),
               {chave});
}

// Adds the four insumo documents and the DI's import value. A monthly insumo is keyed by
// declaration, code and destination, so `pai` holds three values. An individual insumo is keyed by
// its own row id, so `pai` holds one. `marcas` supplies the matching number of markers.
inline void documentosInsumo(Insercoes& ins, bool mensal, const QVariantList& pai)
{
    const QString chave = mensal ? QStringLiteral("ID_VUT_MICRO, CD_INT_INSUMO, CD_LOCAL_DESTINO")
                                 : QStringLiteral("ID_INSUMO");
    const QString marcas = mensal ? QStringLiteral("?, ?, ?") : QStringLiteral("?");
    const char* sufixo = mensal ? "MEN" : "IND";
    const QString qt = QLatin1String(mensal ? "QT_INSUMO_UNID_INS" : "QT_INSUMO_UNID_NFS");
    ins.insere(QStringLiteral("INSERT INTO ITEM_NFA_INS_%1 (%2, NR_CNPJ_FORNECEDOR, NR_NF_AQUIS, IND_DL_288_67, %3) "
                              "VALUES (%4, '11222333000181', '77', 'S', '10,00000')")
                   .arg(QLatin1String(sufixo), chave, qt, marcas),
               pai);
    const qint64 di = ins.insere(QStringLiteral("INSERT INTO ITEM_DI_INS_%1 (%2, NR_DI, IND_DL_288_67, IND_SUSP_PIS_COFINS, "
                                                "%3) VALUES (%4, '0901234567', 'S', 'N', '5,00000')")
                                     .arg(QLatin1String(sufixo), chave, qt, marcas),
                                 pai);
    ins.insere(QStringLiteral("INSERT INTO %1 (ID_ITEM_DI, CD_MOEDA_NEG, %2) VALUES (?, '220', '3,0000000')")
                   .arg(QLatin1String(mensal ? "ITEM_IMPORT_288_INS_MEN" : "ITEM_IMPORT_288_INS"),
                        QLatin1String(mensal ? "VL_INSUMO_UNID_INS" : "VL_INS_PROD_UNID_NFS")),
               {di});
    ins.insere(QStringLiteral("INSERT INTO ITEM_DSI_INS_%1 (%2, NR_DSI, IND_SUSP_PIS_COFINS, %3) "
                              "VALUES (%4, '0998765432', 'S', '2,00000')")
                   .arg(QLatin1String(sufixo), chave, qt, marcas),
               pai);
}

// Lays down one monthly declaration with id `id`: its header rows, 50 declared insumos each with
// documents at destinations "1" and "2", then ITENS items cycling through the four modalities.
inline void declaracaoMensal(Insercoes& ins, const QString& id)
{
    ins.insere(QStringLiteral("INSERT INTO VUT (ID_VUT_MICRO, CD_TIPO_VUT, IND_MANDADO_JUDIC, NR_CNPJ_INTERNADOR) VALUES (?, '2', 'N', "
                              "'12345678000195')"),
               {id});
    ins.insere(QStringLiteral("INSERT INTO VUT_MENSAL (ID_VUT_MICRO, DT_REFERENCIA_VUT) VALUES (?, '072009')"), {id});
    // With CODIGOS_INSUMO at 50, this makes 50 INSUMO_VUT rows and 100 sets of insumo documents,
    // one per code and destination.
    for (int c = 0; c < CODIGOS_INSUMO; ++c) {
        ins.insere(QStringLiteral("INSERT INTO INSUMO_VUT (ID_VUT_MICRO, CD_INT_INSUMO, QT_TOT_INS_EST) VALUES (?, ?, "
                                  "'1000,00000')"),
                   {id, codigoInsumo(c)});
        for (const char* local : {"1", "2"})
            documentosInsumo(ins, true, {id, codigoInsumo(c), QString::fromLatin1(local)});
    }
    for (int i = 0; i < ITENS; ++i) {
        // For example, i=0 gives modality 1, i=1 gives 2, i=2 gives 3 and i=3 gives 4. With 10,000
        // items, each modality has 2,500 items.
        const int modalidade = 1 + i % 4;
        const qint64 item = ins.insere(
            QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, IND_MOD_INTERNACAO, CD_INT_PRODUTO, NM_INT_PRODUTO, "
                           "CD_NCM_PRODUTO, NM_UNID_MED_PROD, QT_PROD_UNID_PROD, QT_PROD_UNID_EST, VL_PROD_UNID_PROD) "
                           "VALUES (?, ?, ?, 'Produto de teste com nome longo', '87141000', 'UN', '1,00000', "
                           "'1,00000', '10,00')"),
            {id, QString::number(modalidade), QStringLiteral("P%1").arg(i)});
        // Modality 4 items get only the item row, with no destinations or insumos.
        if (modalidade == 4)
            continue;
        if (modalidade == 2)
            ins.insere(QStringLiteral("INSERT INTO ITEM_VUT_MEN_PI_COM_PPB (ID_ITEM_VUT, NR_DCRE_DCR, CD_TIPO_COEF_REDUCAO) "
                                      "VALUES (?, '123456789', '2')"),
                       {item});
        // Modalities 1 to 3 each get both destinations. Only modality 1 gets its documents, once
        // per destination row.
        for (const char* local : {"1", "2"}) {
            const qint64 destino = ins.insere(
                QStringLiteral("INSERT INTO DESTINO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_LOCAL_DESTINO, QT_PROD_LOC_DEST) "
                               "VALUES (?, ?, '12,50000')"),
                {item, QString::fromLatin1(local)});
            if (modalidade == 1)
                documentosPE(ins, "MEN", "ID_DEST_PRODUTO", destino, true);
        }
        if (modalidade != 3)
            continue;
        // For example, item i=2 gets INS-002, INS-009 and INS-016, each with a justification row.
        for (int k = 0; k < INSUMOS_POR_PRODUTO; ++k) {
            const qint64 insumo = ins.insere(
                QStringLiteral("INSERT INTO INSUMO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_INT_INSUMO, NM_INT_INSUMO, CD_NCM_INSUMO, "
                               "NM_UNID_MED_INSUMO, QT_INSUMO_POR_PROD) VALUES (?, ?, 'Insumo', '72085100', 'KG', "
                               "'2,33333')"),
                {item, codigoInsumo(i + k * 7)});
            ins.insere(QStringLiteral("INSERT INTO JUST_DIF_ALIQ_INS_VUT_MEN (ID_INSUMO_ITEM, JUST_II_DIF_TEC, "
                                      "ALIQ_II_DIF_TEC) VALUES (?, 'Sem similar', '2,00')"),
                       {insumo});
        }
    }
}

// Lays down one individual declaration with id `id`. Every item hangs from a single exit invoice.
// The modality's one-to-one rows are chosen by the switch below, and only modality 3 gets insumos,
// each with its own documents.
inline void declaracaoIndividual(Insercoes& ins, const QString& id)
{
    ins.insere(QStringLiteral("INSERT INTO VUT (ID_VUT_MICRO, CD_TIPO_VUT, IND_MANDADO_JUDIC, NR_CNPJ_INTERNADOR) VALUES (?, '1', 'N', "
                              "'98765432000110')"),
               {id});
    ins.insere(QStringLiteral("INSERT INTO VUT_INDIVIDUAL (ID_VUT_MICRO, IN_SAIDA_ALC_AO) VALUES (?, 'N')"), {id});
    const qint64 nota = ins.insere(
        QStringLiteral("INSERT INTO NOTA_FISCAL_SAIDA (ID_VUT_MICRO, NR_NF_SAIDA, NR_SERIE_NF_SAIDA, CD_UF_DESTINO) "
                       "VALUES (?, '4321', '1', 'SP')"),
        {id});
    // These are declared insumos only; no documents hang from them, unlike the monthly
    // declaration's.
    for (int c = 0; c < CODIGOS_INSUMO; ++c)
        ins.insere(QStringLiteral("INSERT INTO INSUMO_VUT_IND (ID_VUT_MICRO, CD_INT_INSUMO, QT_TOT_INS) VALUES (?, ?, "
                                  "'1000,00000')"),
                   {id, codigoInsumo(c)});
    for (int i = 0; i < ITENS; ++i) {
        const int modalidade = 1 + i % 4;
        const qint64 item = ins.insere(
            QStringLiteral("INSERT INTO ITEM_NFS (ID_NFS, NR_ITEM_NF_SAIDA, IND_MOD_INTERNACAO, CD_INT_PROD, NM_INT_PROD, "
                           "NM_UNID_MED_PROD, CD_NCM_PROD) VALUES (?, ?, ?, ?, 'Produto de teste', 'UN', '87141000')"),
            {nota, QString::number(1 + i % 999), QString::number(modalidade), QStringLiteral("P%1").arg(i)});
        switch (modalidade) {
        case 1:
            ins.insere(QStringLiteral("INSERT INTO ITEM_NFS_PE (ID_ITEM, QT_INT_UNID_NFS) VALUES (?, '1,00000')"), {item});
            documentosPE(ins, "IND", "ID_ITEM", item, false);
            break;
        case 2:
            ins.insere(QStringLiteral("INSERT INTO ITEM_NFS_PI_COM_PPB (ID_ITEM, CD_TIPO_COEF_REDUCAO) VALUES (?, '2')"),
                       {item});
            ins.insere(QStringLiteral("INSERT INTO DCR (ID_ITEM, NR_DCR, QT_PRODUTO) VALUES (?, '987654321', '4,00000')"),
                       {item});
            break;
        case 3:
            ins.insere(QStringLiteral("INSERT INTO ITEM_NFS_PI_SEM_PPB (ID_ITEM, QT_INT_UNID_NFS, VL_INT_UNID_NFS) "
                                      "VALUES (?, '4,00000', '25,5000000')"),
                       {item});
            for (int k = 0; k < INSUMOS_POR_PRODUTO; ++k) {
                const qint64 insumo = ins.insere(
                    QStringLiteral("INSERT INTO INSUMO_ITEM_NFS (ID_ITEM, CD_INT_INSUMO, NM_INT_INSUMO, CD_NCM_INSUMO, "
                                   "NM_UNID_MED_INSUMO, QT_INSUMO_POR_PROD) VALUES (?, ?, 'Insumo', '72085100', 'KG', "
                                   "'2,33333')"),
                    {item, codigoInsumo(i + k * 7)});
                documentosInsumo(ins, false, {insumo});
            }
            break;
        default:
            // Modality 4, the only remaining value of 1 + i % 4.
            ins.insere(QStringLiteral("INSERT INTO ITEM_NFS_100 (ID_ITEM, QT_INT_UNID_NFS) VALUES (?, '1,00000')"), {item});
        }
    }
}

// The two declarations: what the tables print, and the identifier each is stored under.
struct Declaracao {
    // Compared against "monthly" to choose the kind of declaration in leituraDaDeclaracao and the
    // benchmarks; any other text is taken as individual.
    const char* tipo;
    // Contains a '/', which grava strips to name the output file: "00001/26" becomes "0000126".
    const char* id;
};
// The monthly declaration is first and the individual one second; criaDeclaracoes relies on this
// order.
inline constexpr Declaracao DECLARACOES[] = {{"monthly", "00001/26"}, {"individual", "00002/26"}};

// Every message the program shows, answered OK.
inline QStringList& mensagens()
{
    // A function-local static, so the list persists across calls until grava clears it.
    static QStringList m;
    return m;
}

// A new database in `pasta`, the program's own, opened on the shared connection; every message
// answered and kept.
inline void abreBancoNovo(const QString& pasta)
{
    // ARQUIVO_BANCO is the program's database file name.
    const QString banco = QDir(pasta).filePath(ARQUIVO_BANCO);
    QString erro;
    if (!CriaBancoEntregue(banco, &erro))
        qFatal("cannot make the database: %s", qPrintable(erro));
    plat::DefineRespondedor([](const plat::PedidoMensagem& p) {
        mensagens() << p.texto;
        return plat::Resposta::OK;
    });
    // The system path is set to the folder before the connection opens.
    vCaminhoSistema = pasta;
    AbreConexao(banco, cn);
}

// Both declarations laid down on the shared connection in one transaction.
inline void criaDeclaracoes()
{
    Insercoes ins;
    // Every insert runs inside this transaction. A failing insert aborts the process through
    // qFatal, so no rollback path exists.
    cn->BeginTrans();
    declaracaoMensal(ins, QString::fromLatin1(DECLARACOES[0].id));
    declaracaoIndividual(ins, QString::fromLatin1(DECLARACOES[1].id));
    cn->CommitTrans();
}

// A new database in `pasta` holding both declarations; the folder the files are written to.
inline QString preparaDeclaracoes(const QString& pasta)
{
    abreBancoNovo(pasta);
    criaDeclaracoes();
    // The output folder is created under the database folder, with any missing parents.
    const QString saida = QDir(pasta).filePath(QStringLiteral("saida"));
    QDir().mkpath(saida);
    return saida;
}

// Prints the layout of the declarations as the current ITENS sets it.
inline void imprimeCabecalho()
{
    std::printf("%d items per declaration, modalities 1 to 4 in turn, %d insumos per PI sem PPB item "
                "from %d codes\n",
                ITENS, INSUMOS_POR_PRODUTO, CODIGOS_INSUMO);
}

// The time one write took, in seconds, and the path of the file it produced.
struct Gravacao {
    double segundos;
    QString arquivo;
};

// The declaration written for transmission into `saida`, timed.
inline Gravacao grava(const Declaracao& d, const QString& saida)
{
    // The writer expects the folder to end in a separator.
    vDiretorioGravacao = saida + QLatin1Char('/');
    // Cleared so that the check below sees only the messages of this write.
    mensagens().clear();
    QElapsedTimer t;
    t.start();
    GravaArquivoVUT(QString::fromLatin1(d.id));
    const double segundos = double(t.nsecsElapsed()) / 1e9;
    // The write counts as successful only when exactly one message, "Arquivo gerado.", was shown.
    // Any other or additional message aborts the process.
    if (mensagens() != QStringList{QStringLiteral("Arquivo gerado.")})
        qFatal("write failed: %s", qPrintable(mensagens().join(QStringLiteral(" / "))));
    QString nome = QString::fromLatin1(d.id);
    nome.remove(QLatin1Char('/'));
    return {segundos, QDir(saida).filePath(nome)};
}

// The sqlite3 shell, as the yardstick of the benchmarks: the path, or nothing when it is not on
// the search path.
inline QString sqlite3()
{
    // An empty string means not found, and callers test for that.
    return QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
}

// Overwrites `caminho` with `texto`, aborting on an open failure or a short write.
inline void gravaTexto(const QString& caminho, const QByteArray& texto)
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size())
        qFatal("cannot write %s", qPrintable(caminho));
}

// Runs the shell on `banco` with the statements of `arquivoSQL` as its input, the output going to
// `saida` (discarded when empty); the time it took.
inline double rodaShell(const QString& shell, const QString& banco, const QString& arquivoSQL,
                        const QString& saida = QString())
{
    // The measured time includes process start-up, which partidaShell measures on its own to be
    // taken off.
    QProcess p;
    p.setStandardInputFile(arquivoSQL);
    p.setStandardOutputFile(saida.isEmpty() ? QProcess::nullDevice() : saida);
    QElapsedTimer t;
    t.start();
    // -bail makes the shell stop at the first failing statement. A non-zero exit then aborts here.
    p.start(shell, {QStringLiteral("-bail"), banco});
    // Waits with no timeout.
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        qFatal("sqlite3 failed: %s", p.readAllStandardError().constData());
    return double(t.nsecsElapsed()) / 1e9;
}

// The shell's own start-up and schema load on `banco`, the best of five runs of an empty
// transaction, so that a ratio compares the work alone.
inline double partidaShell(const QString& shell, const QString& banco, const QString& pasta)
{
    const QString vazio = QDir(pasta).filePath(QStringLiteral("vazio.sql"));
    gravaTexto(vazio, "BEGIN;\nCOMMIT;\n");
    // A sentinel far above any real run, so the first run always becomes the minimum.
    double partida = 1e9;
    for (int i = 0; i < 5; ++i)
        partida = std::min(partida, rodaShell(shell, banco, vazio));
    return partida;
}

inline QString literal(const QString& texto)
{
    // Quotes text as an SQL string literal by doubling the single quotes inside it; for example,
    // O'Brien becomes 'O''Brien'.
    return QLatin1Char('\'') + QString(texto).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// Every row of the tables the writer reads for the declaration `d`, as SELECT statements with
// the key written into the text, as the shell needs it: the declaration's own rows, its items,
// their one-to-one rows, destinations, documents, import values and insumos.
inline QStringList leituraDaDeclaracao(const Declaracao& d)
{
    const QString id = literal(QString::fromLatin1(d.id));
    QStringList sql;
    const auto daDeclaracao = [&](const char* tabela) {
        // The key is written into the text rather than bound, because these statements are meant
        // for the shell's script file.
        sql << QStringLiteral("SELECT * FROM %1 WHERE ID_VUT_MICRO = %2;").arg(QLatin1String(tabela), id);
    };
    for (const char* t : {"VUT", "VALORES_DIVER_MANDADO", "VALORES_DIVER_RETIF"})
        daDeclaracao(t);
    if (QByteArray(d.tipo) == "monthly") {
        daDeclaracao("VUT_MENSAL");
        daDeclaracao("ITEM_VUT_MEN");
        const QString itens = QStringLiteral("FROM ITEM_VUT_MEN i");
        const QString onde = QStringLiteral(" WHERE i.ID_VUT_MICRO = %1").arg(id);
        // Joins a table on ID_ITEM_VUT to the declaration's items. `juncao` allows extra joins,
        // and all four callers below pass it empty.
        const auto doItem = [&](const char* tabela, const QString& juncao) {
            sql << QStringLiteral("SELECT t.* %1 %2 JOIN %3 t ON %4%5;")
                       .arg(itens, juncao, QLatin1String(tabela),
                            QStringLiteral("t.ID_ITEM_VUT = i.ID_ITEM_VUT"), onde);
        };
        for (const char* t : {"JUST_DIF_ALIQ_PROD_VUT_MEN", "ITEM_VUT_MEN_PI_COM_PPB", "DESTINO_ITEM_VUT_MEN",
                              "INSUMO_ITEM_VUT_MEN"})
            doItem(t, QString());
        // The product documents hang from the destination rows, so they are reached through the
        // items' destinations.
        const QString destinos = QStringLiteral("JOIN DESTINO_ITEM_VUT_MEN d ON d.ID_ITEM_VUT = i.ID_ITEM_VUT");
        for (const char* t : {"ITEM_NFA_PE_MEN", "ITEM_DI_PE_MEN", "ITEM_DSI_PE_MEN"})
            sql << QStringLiteral("SELECT t.* %1 %2 JOIN %3 t ON t.ID_DEST_PRODUTO = d.ID_DEST_PRODUTO%4;")
                       .arg(itens, destinos, QLatin1String(t), onde);
        sql << QStringLiteral("SELECT t.* %1 %2 JOIN ITEM_DI_PE_MEN x ON x.ID_DEST_PRODUTO = d.ID_DEST_PRODUTO "
                              "JOIN ITEM_IMPORT_288_PE_MEN t ON t.ID_ITEM_DI = x.ID_ITEM_DI%3;")
                   .arg(itens, destinos, onde);
        sql << QStringLiteral("SELECT t.* %1 JOIN INSUMO_ITEM_VUT_MEN s ON s.ID_ITEM_VUT = i.ID_ITEM_VUT "
                              "JOIN JUST_DIF_ALIQ_INS_VUT_MEN t ON t.ID_INSUMO_ITEM = s.ID_INSUMO_ITEM%2;")
                   .arg(itens, onde);
        for (const char* t : {"INSUMO_VUT", "ITEM_NFA_INS_MEN", "ITEM_DI_INS_MEN", "ITEM_DSI_INS_MEN"})
            daDeclaracao(t);
        // Monthly insumo documents carry the declaration id themselves, so their import values are
        // reached from the DI rows directly.
        sql << QStringLiteral("SELECT t.* FROM ITEM_DI_INS_MEN x JOIN ITEM_IMPORT_288_INS_MEN t "
                              "ON t.ID_ITEM_DI = x.ID_ITEM_DI WHERE x.ID_VUT_MICRO = %1;")
                   .arg(id);
    } else {
        for (const char* t : {"VUT_INDIVIDUAL", "NOTA_FISCAL_SAIDA", "INSUMO_VUT_IND"})
            daDeclaracao(t);
        // Individual items reach the declaration only through its exit invoice, so every per-item
        // statement starts from this join.
        const QString itens = QStringLiteral("FROM NOTA_FISCAL_SAIDA n JOIN ITEM_NFS i ON i.ID_NFS = n.ID_NFS");
        const QString onde = QStringLiteral(" WHERE n.ID_VUT_MICRO = %1").arg(id);
        sql << QStringLiteral("SELECT i.* %1%2;").arg(itens, onde);
        for (const char* t : {"ITEM_NFS_PE", "ITEM_NFS_PI_COM_PPB", "ITEM_NFS_PI_SEM_PPB", "ITEM_NFS_100",
                              "JUST_DIF_ALIQ_PROD_VUT_IND", "DCRE", "DCR", "ITEM_NFA_PE_IND", "ITEM_DI_PE_IND",
                              "ITEM_DSI_PE_IND", "INSUMO_ITEM_NFS"})
            sql << QStringLiteral("SELECT t.* %1 JOIN %2 t ON t.ID_ITEM = i.ID_ITEM%3;").arg(itens, QLatin1String(t), onde);
        sql << QStringLiteral("SELECT t.* %1 JOIN ITEM_DI_PE_IND x ON x.ID_ITEM = i.ID_ITEM "
                              "JOIN ITEM_IMPORT_288_PE t ON t.ID_ITEM_DI = x.ID_ITEM_DI%2;")
                   .arg(itens, onde);
        const QString insumos = QStringLiteral("JOIN INSUMO_ITEM_NFS s ON s.ID_ITEM = i.ID_ITEM");
        for (const char* t : {"JUST_DIF_ALIQ_INS_VUT_IND", "ITEM_NFA_INS_IND", "ITEM_DI_INS_IND", "ITEM_DSI_INS_IND"})
            sql << QStringLiteral("SELECT t.* %1 %2 JOIN %3 t ON t.ID_INSUMO = s.ID_INSUMO%4;")
                       .arg(itens, insumos, QLatin1String(t), onde);
        sql << QStringLiteral("SELECT t.* %1 %2 JOIN ITEM_DI_INS_IND x ON x.ID_INSUMO = s.ID_INSUMO "
                              "JOIN ITEM_IMPORT_288_INS t ON t.ID_ITEM_DI = x.ID_ITEM_DI%3;")
                   .arg(itens, insumos, onde);
    }
    return sql;
}

// How many rows the statements read, counted on the shared connection.
inline qint64 linhasLidas(const QStringList& sql)
{
    qint64 total = 0;
    for (QString consulta : sql) {
        // Drops the trailing ';' so the statement can stand as a subquery.
        consulta.chop(1);
        Recordset rs;
        AbreRecordset(cn, QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(consulta), rs);
        total += rs.campo(0).toLongLong();
    }
    return total;
}

} // namespace bench

