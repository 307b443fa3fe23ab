/*
 * Drives GravaArquivoVUT end to end against a fresh database and a temporary output folder, and
 * checks the helpers it is built from: CodigoDestino, SlotMandado and SlotRetificacao,
 * MontaRegistro with SaidaRegistros, CalculaQtTotInsPorLoc and the plat file layer with its
 * replaceable system calls and block size. Each test seeds rows through the teste helpers, then
 * calls grava, which sets the operation and the folder before the write. It reads the result back
 * as CR LF records and compares fields by byte offset, or whole files against golden files.
 * Success or failure is judged by the one message m_msg captured: its text, icon, buttons and
 * title. A refused write must leave a file planted by preExistente exactly as it was, with nothing
 * else in the folder.
 */
#include "ApoioTeste.h"
#include "DeclaracaoDourada.h"
#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "database/TotalInsumo.h"
#include "filepicker/frmManipulaArquivo.h"
#include "platform/ArquivoGravacao.h"
#include "recordfile/GravaArquivoVUT.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <system_error>
#include <unistd.h>

using namespace vut;
namespace Modo = vut::ModoManipulaArquivo;

namespace {

using teste::Campos;

// Returns the key teste::Insere reports for the new row. Callers pass it on as the parent key of
// child rows, such as ID_ITEM of an ITEM_NFS_PE row or ID_ITEM_DI of an import-values row.
qint64 insere(const char* tabela, const Campos& campos)
{
    return teste::Insere(tabela, campos);
}

// Runs one prepared statement with positional binds taken in the order of valores. A failure
// aborts the whole run through qFatal, so a broken fixture statement can never be mistaken for a
// refusal by the writer under test.
void executa(const QString& sql, const QVariantList& valores = {})
{
    QSqlQuery q(cn->db());
    q.prepare(sql);
    // Each value fills the next '?' in order. An invalid QVariant binds NULL, and the null rows of
    // the data tables rely on that.
    for (const QVariant& v : valores)
        q.addBindValue(v);
    if (!q.exec())
        qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
}

using teste::dourada::chave;
using teste::dourada::declaracaoIndividual;
using teste::dourada::item100;
using teste::dourada::itemNota;
using teste::dourada::notaFiscal;
using teste::dourada::vutIndividual;
using teste::dourada::declaracaoMensal;
using teste::dourada::destino;
using teste::dourada::itemMensal;
using teste::dourada::mandado;
using teste::dourada::retificacao;

// A monthly declaration with one 100% nacional item, for the field cases.
void declaracaoSimples()
{
    // The declaration "00001/10" with type "2", the code the monthly kind is written with in
    // tipoPelasLinhas. Its file is named "0000110", the id without its slash.
    insere("VUT", {{"ID_VUT_MICRO", "00001/10"}, {"CD_TIPO_VUT", "2"}, {"IND_MANDADO_JUDIC", "N"},
                   {"NR_CNPJ_INTERNADOR", "11222333000181"}});
    // A single item of modality "4", the 100% nacional kind, so the declaration writes records 00
    // to 03 and this item's record 41 at index 4.
    itemMensal("00001/10", 0, "4", QStringLiteral("COD"), QStringLiteral("Nome"), "12345678", QStringLiteral("UN"),
               "1,00000", "1,00000", "1,00");
}

// Golden files are read from the source tree, not the build tree, through QT_TESTCASE_SOURCEDIR. A
// missing one stops the run with its name, instead of surfacing as a content mismatch in a
// QCOMPARE.
QByteArray dourado(const QString& nome)
{
    QFile f(QStringLiteral(QT_TESTCASE_SOURCEDIR "/recordfile/dados/") + nome);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("golden file %s missing", qPrintable(nome));
    return f.readAll();
}

// The text std::generic_category gives for an errno code. Failures that have no message of their
// own (EIO, EXDEV, EISDIR) are expected as FALHA followed by exactly this text.
QString descricaoSistema(int codigo)
{
    return QString::fromStdString(std::generic_category().message(codigo));
}

// A declaration of either kind holding one item of the modality, with a 100% nacional item
// after it; the key of the item. A monthly PE item gets no destination here.
qint64 itemUnico(bool mensal, const char* modalidade)
{
    // Both kinds store the tested item before the nacional one, so the tested item's first record
    // is index 4 in registros and the nacional item's record comes last.
    if (mensal) {
        insere("VUT", {{"ID_VUT_MICRO", "00001/10"}, {"CD_TIPO_VUT", "2"}, {"IND_MANDADO_JUDIC", "N"},
                   {"NR_CNPJ_INTERNADOR", "11222333000181"}});
        const qint64 item = itemMensal("00001/10", 0, modalidade, QStringLiteral("COD"), QStringLiteral("Produto"),
                                       "12345678", QStringLiteral("UN"), "1,00000", "1,00000", "1,00");
        itemMensal("00001/10", 0, "4", QStringLiteral("NAC"), QStringLiteral("Nacional"), "87654321",
                   QStringLiteral("UN"), "1,00000", "1,00000", "1,00");
        return item;
    }
    // The individual declaration gets its own id, "00002/10", so its file is "0000210" and never
    // collides with the monthly one's name.
    vutIndividual("00002/10");
    insere("VUT_INDIVIDUAL", {{"ID_VUT_MICRO", "00002/10"}, {"IN_SAIDA_ALC_AO", "N"}});
    // The invoice's UF "SP", together with the flag "N" stored just above, gives destination code
    // "2" through CodigoDestino. This is the "2" that record 21, record 31 and record 33 of
    // individual items carry in the tests below.
    const qint64 nota = notaFiscal("00002/10", 0, "SP");
    const qint64 item = itemNota(nota, 0, "1", modalidade, QStringLiteral("COD"), QStringLiteral("Produto"),
                                 QStringLiteral("UN"), "12345678");
    item100(itemNota(nota, 0, "2", "4", QStringLiteral("NAC"), QStringLiteral("Nacional"), QStringLiteral("UN"),
                     "87654321"),
            "1,00000", "1,0000000", "1,00000");
    return item;
}

// idUnico and arquivoUnico stay in step: the file name is the id with its slash removed, so
// "00001/10" gives "0000110" and "00002/10" gives "0000210".
QString idUnico(bool mensal)
{
    return mensal ? QStringLiteral("00001/10") : QStringLiteral("00002/10");
}

QString arquivoUnico(bool mensal)
{
    return mensal ? QStringLiteral("0000110") : QStringLiteral("0000210");
}

// A PE item of either kind ready for documents: the key their rows hang from (the monthly
// item's one destination, or the individual item with its invoice values).
qint64 paiDocumentosPE(bool mensal)
{
    // Modality "1" is the PE kind. The item comes from itemUnico, so it is the declaration's first
    // item.
    const qint64 item = itemUnico(mensal, "1");
    // Monthly PE documents hang from a destination row, so the destination's key is returned. The
    // destination code "1" and quantity "1,00000" are fixed here.
    if (mensal)
        return destino(item, 0, "1", "1,00000");
    // Without this ITEM_NFS_PE row an individual PE item writes no record at all, even when it has
    // documents, as itensSemRegistro shows. Adding the row is what makes the item's documents
    // reach the file.
    insere("ITEM_NFS_PE", {{"ID_ITEM", item}});
    return item;
}

// The column through which document rows refer to the key that paiDocumentosPE returns: the
// destination for a monthly item, the item itself for an individual one.
const char* colunaPai(bool mensal)
{
    return mensal ? "ID_DEST_PRODUTO" : "ID_ITEM";
}

// A PI sem PPB item of either kind, the declaration's first, with one insumo (a monthly one at
// destination 1); the key of the insumo.
qint64 insumoUnico(bool mensal, const QVariant& codigo = QStringLiteral("INS-1"), qint64 chaveInsumo = 0)
{
    // Modality "3" is PI sem PPB.
    const qint64 item = itemUnico(mensal, "3");
    if (mensal) {
        // The destination "1" carries quantity "2,00000". With the insumo's "1,00000" per product,
        // this gives the monthly record 33's column 552 the value 2 × 1 = 2,00000, written as
        // "00000000200000" in registro33Aliquotas and codigoComApostrofo.
        destino(item, 0, "1", "2,00000");
        return insere("INSUMO_ITEM_VUT_MEN", {{"ID_INSUMO_ITEM", chave(chaveInsumo)},
                                              {"ID_ITEM_VUT", item},
                                              {"CD_INT_INSUMO", codigo},
                                              {"QT_INSUMO_POR_PROD", "1,00000"}});
    }
    // The individual PI sem PPB item's own row. individualSemLinhaPIsemPPB deletes it again to
    // cover an item that has no such row.
    insere("ITEM_NFS_PI_SEM_PPB", {{"ID_ITEM", item}});
    return insere("INSUMO_ITEM_NFS", {{"ID_INSUMO", chave(chaveInsumo)},
                                      {"ID_ITEM", item},
                                      {"CD_INT_INSUMO", codigo},
                                      {"QT_INSUMO_POR_PROD", "1,00000"}});
}

// The columns that tie an insumo document to the insumo of insumoUnico.
Campos paiDocumentoInsumo(bool mensal, qint64 insumo, const QVariant& codigo = QStringLiteral("INS-1"))
{
    // Monthly insumo documents do not carry the insumo's key. They match on declaration id, insumo
    // code and destination "1", so a caller that changes the insumo's code must pass the same code
    // here. Individual documents point at the insumo row itself through ID_INSUMO.
    if (mensal)
        return {{"ID_VUT_MICRO", "00001/10"}, {"CD_INT_INSUMO", codigo}, {"CD_LOCAL_DESTINO", "1"}};
    return {{"ID_INSUMO", insumo}};
}

// The first two bytes of each record, its record type. For example, the monthly one-item file
// gives "00", "01", "02", "03", "31", "41".
QStringList tiposDosRegistros(const QList<QByteArray>& registros)
{
    QStringList tipos;
    for (const QByteArray& linha : registros)
        tipos << QString::fromLatin1(linha.left(2));
    return tipos;
}

// Every failure message that has text of its own starts with this line and its "\r". The tests
// match it with startsWith(FALHA + "Registro NN, coluna C:"), or compare FALHA plus the whole
// description.
const QString FALHA = QStringLiteral("Ocorreu um erro na aplicação!\r");

} // namespace

// The fixtures live in members so that cleanup can release them in reverse order of init. grava
// and the reading helpers all work on m_saida's path. The verifica helpers expect exactly one
// captured message, so a test that writes twice clears m_msg between the writes.
class TesteGravaArquivo : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::BancoTeste> m_banco;
    // Collects each message the writer shows: textos, ultima with its icon, buttons and title, and
    // quantidade. limpa empties it between two writes in one test.
    std::unique_ptr<teste::Mensagens> m_msg;
    std::unique_ptr<teste::EncerramentoCapturado> m_encerramento;
    // grava sets the operation of panel 1 on this form before each write. GravaArquivoVUT receives
    // only the id, so this is the only way the test chooses backup or transmission.
    std::unique_ptr<frmVUTKOR> m_principal;
    // A new empty folder for each test, deleted with its contents in cleanup. conteudo lists it,
    // so anything the writer leaves beside the file is noticed.
    std::unique_ptr<QTemporaryDir> m_saida;

    // The panel and vDiretorioGravacao must be set before the call, because GravaArquivoVUT takes
    // nothing but the id. The folder is given with a trailing '/'.
    void grava(const QString& id, const QString& operacao = Modo::GravarTransmissao)
    {
        m_principal->definePainel(1, operacao);
        vDiretorioGravacao = m_saida->path() + QLatin1Char('/');
        GravaArquivoVUT(id);
    }

    QString caminho(const QString& nome) const { return QDir(m_saida->path()).filePath(nome); }

    // An absent file reads as an empty array. Comparisons against expected contents then fail
    // plainly instead of needing a separate existence check.
    QByteArray lido(const QString& nome) const
    {
        QFile f(caminho(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Everything in the output folder, hidden entries included.
    QStringList conteudo() const
    {
        // Hidden and system entries are listed too, so a leftover temporary with a dotted name
        // still shows up. The sort by name keeps the QStringList comparisons independent of
        // directory order.
        return QDir(m_saida->path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Splits the file into records without their line ends. For "31 07\r\n41X\r\n" the split gives
    // "31 07\r", "41X\r" and an empty piece; the empty piece is dropped and the CRs are chopped,
    // leaving two records. A file that ends without CR LF keeps its last record whole, so the
    // count is the same either way.
    QList<QByteArray> registros(const QString& nome) const
    {
        QList<QByteArray> linhas = lido(nome).split('\n');
        if (!linhas.isEmpty() && linhas.constLast().isEmpty())
            linhas.removeLast();
        for (QByteArray& l : linhas)
            l.chop(l.endsWith('\r') ? 1 : 0);
        return linhas;
    }

    // The one message was the failure's, critical, OK only, no title of its own.
    void verificaFalha(const QString& texto)
    {
        // Exactly one text. A second message, or a success message shown after the failure, would
        // fail here.
        QCOMPARE(m_msg->textos(), QStringList{texto});
        QCOMPARE(m_msg->ultima().icone, plat::Icone::Critico);
        QCOMPARE(m_msg->ultima().botoes, plat::Botoes::OK);
        // An empty title separates these messages from the database error path, which titles its
        // message "BDTrataErro" in erroDeBancoNoMeio.
        QCOMPARE(m_msg->ultima().titulo, QString());
    }

    // The default text is the transmission one. backupOuTransmissao passes the backup text
    // instead. Success messages carry no icon, unlike failures with Critico.
    void verificaSucesso(const QString& texto = QStringLiteral("Arquivo gerado."))
    {
        QCOMPARE(m_msg->textos(), QStringList{texto});
        QCOMPARE(m_msg->ultima().icone, plat::Icone::Nenhum);
        QCOMPARE(m_msg->ultima().botoes, plat::Botoes::OK);
        QCOMPARE(m_msg->ultima().titulo, QString());
    }

    // Plants a file under the output name before a write. Refused writes are then checked to leave
    // it byte for byte and alone in the folder, and successful ones to replace it entirely. A
    // failing QVERIFY here returns only from this helper, but the failure is still recorded for
    // the test.
    void preExistente(const QString& nome, const QByteArray& dados)
    {
        QFile f(caminho(nome));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(dados);
    }

private slots:
    // Each test starts from a new database, a new message capture, a new main form and an empty
    // output folder, so rows and files from one test never reach another.
    void init()
    {
        m_banco = std::make_unique<teste::BancoTeste>();
        m_msg = std::make_unique<teste::Mensagens>();
        m_encerramento = std::make_unique<teste::EncerramentoCapturado>();
        m_principal = std::make_unique<frmVUTKOR>();
        m_saida = std::make_unique<QTemporaryDir>();
    }
    // The system file calls and the default block size are restored first. falhasDoArquivo
    // replaces both globally, and a failing QCOMPARE returns before that test's own restore runs.
    void cleanup()
    {
        plat::DefineChamadasArquivo(plat::ChamadasArquivoDoSistema());
        plat::DefineTamanhoBlocoGravacao(plat::TAMANHO_BLOCO_GRAVACAO);
        // The folder goes first, and with it every file written. Then the remaining fixtures are
        // released in the reverse of init's order.
        m_saida.reset();
        m_principal.reset();
        m_encerramento.reset();
        m_msg.reset();
        m_banco.reset();
        // Cleared so that no later write can target the folder just deleted.
        vDiretorioGravacao.clear();
    }

    // The files laid out by hand from the record layouts, field by field; keys above what a
    // 16-bit integer holds change nothing in them.
    void arquivosDourados_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::addColumn<qint64>("chaves");
        QTest::newRow("mensal") << true << qint64(0);
        QTest::newRow("individual") << false << qint64(0);
        QTest::newRow("mensal, chaves acima de 32767") << true << qint64(50000);
        // 50000 and 70000 both exceed 32767. Because the golden file of each kind is the same for
        // the zero-key row and the high-key row, identical output proves the keys leave no trace
        // in the file.
        QTest::newRow("individual, chaves acima de 32767") << false << qint64(70000);
    }
    void arquivosDourados()
    {
        QFETCH(bool, mensal);
        QFETCH(qint64, chaves);
        if (mensal)
            declaracaoMensal(chaves);
        else
            declaracaoIndividual(chaves, chaves + 40000);
        // Each kind has its own fixture declaration. The file name drops the slash, so "00012/09"
        // becomes "0001209" and "00345/11" becomes "0034511".
        const QString id = mensal ? QStringLiteral("00012/09") : QStringLiteral("00345/11");
        const QString nome = mensal ? QStringLiteral("0001209") : QStringLiteral("0034511");
        grava(id);
        verificaSucesso();
        // Only the file itself, with no temporary or backup beside it.
        QCOMPARE(conteudo(), QStringList{nome});
        // The golden file's name is the kind prefix plus the output name, for example
        // "mensal-0001209".
        QCOMPARE(lido(nome), dourado((mensal ? QStringLiteral("mensal-") : QStringLiteral("individual-")) + nome));
    }

    void backupOuTransmissao_data()
    {
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<char>("tipoArquivo");
        QTest::addColumn<QString>("mensagem");
        // The operation shows only in the file-type byte: '3' for backup and '1' for transmission.
        // Each also has its own success text.
        QTest::newRow("backup") << Modo::GravarBackup << '3' << QStringLiteral("Backup realizado com sucesso.");
        QTest::newRow("transmissao") << Modo::GravarTransmissao << '1' << QStringLiteral("Arquivo gerado.");
    }
    void backupOuTransmissao()
    {
        QFETCH(QString, operacao);
        QFETCH(char, tipoArquivo);
        QFETCH(QString, mensagem);
        declaracaoMensal();
        grava(QStringLiteral("00012/09"), operacao);
        verificaSucesso(mensagem);
        QByteArray esperado = dourado(QStringLiteral("mensal-0001209"));
        // Index 9 is the byte right after "00VUT/KOR" in record 00. The golden file was written
        // for transmission and holds '1' there, so only this byte is changed for backup.
        esperado[9] = tipoArquivo;
        QCOMPARE(lido(QStringLiteral("0001209")), esperado);
    }

    void codigoDestino_data()
    {
        QTest::addColumn<QString>("uf");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("codigo");
        // "AM" with "S" is code 3. "AC" and "RR" with a blank or "N" are code 1, and "SP" with "N"
        // is code 2.
        QTest::newRow("AM com S") << "AM" << "S" << "3";
        QTest::newRow("AC em branco") << "AC" << " " << "1";
        QTest::newRow("RR com N") << "RR" << "N" << "1";
        QTest::newRow("SP com N") << "SP" << "N" << "2";
        // "SP" with a blank or "S" gives 4.
        QTest::newRow("SP em branco") << "SP" << " " << "4";
        QTest::newRow("SP com S") << "SP" << "S" << "4";
        // The UF is matched case-sensitively: "am" does not count as "AM" and falls with "SP" and
        // "S" into code 4.
        QTest::newRow("am minusculo com S") << "am" << "S" << "4";
    }
    void codigoDestino()
    {
        QFETCH(QString, uf);
        QFETCH(QString, flag);
        QFETCH(QString, codigo);
        // Calls CodigoDestino directly, with no database involved.
        QCOMPARE(CodigoDestino(uf, flag), codigo);
    }

    // Every pair of both slot tables, and pairs without a slot.
    void slotsDosPares_data()
    {
        QTest::addColumn<bool>("retificacao");
        QTest::addColumn<int>("modalidade");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("slot");
        // Numbers the pairs consecutively from primeiro, in the order the types are listed.
        // Judicial modality 1 runs 1/3→1, 1/5→2, 1/4→3 … 1/13→12. Modality 2 continues at 13 with
        // nine pairs up to 21, modality 3 at 22 up to 33, and 9/2→34, 9/1→35. That makes 35 slots,
        // matching record 02's 35 fields. The rectification tables fill 12 + 9 + 12 = 33 slots,
        // matching record 03's 33 values.
        const auto linhas = [](bool retif, int modalidade, int primeiro, std::initializer_list<int> tipos) {
            int slot = primeiro;
            for (int tipo : tipos) {
                QTest::addRow("%s %d/%d", retif ? "retificacao" : "mandado", modalidade, tipo)
                    << retif << modalidade << tipo << slot++;
            }
        };
        linhas(false, 1, 1, {3, 5, 4, 6, 8, 7, 9, 11, 10, 12, 14, 13});
        linhas(false, 2, 13, {3, 5, 4, 9, 11, 10, 12, 14, 13});
        linhas(false, 3, 22, {3, 5, 4, 6, 8, 7, 9, 11, 10, 12, 14, 13});
        linhas(false, 9, 34, {2, 1});
        linhas(true, 1, 1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
        linhas(true, 2, 13, {2, 3, 4, 8, 9, 10, 11, 12, 13});
        linhas(true, 3, 22, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
        // 0 means the pair has no slot. Modality 2 type 6 is missing from the judicial list above,
        // and modality 2 type 5 from the rectification list.
        QTest::newRow("mandado sem slot: IPI de PI com PPB") << false << 2 << 6 << 0;
        QTest::newRow("mandado sem slot: 9/3") << false << 9 << 3 << 0;
        QTest::newRow("mandado sem slot: modalidade 4") << false << 4 << 3 << 0;
        QTest::newRow("retificacao sem slot: modalidade 9") << true << 9 << 1 << 0;
        QTest::newRow("retificacao sem slot: tipo 1") << true << 1 << 1 << 0;
        QTest::newRow("retificacao sem slot: IPI de PI com PPB") << true << 2 << 5 << 0;
    }
    void slotsDosPares()
    {
        QFETCH(bool, retificacao);
        QFETCH(int, modalidade);
        QFETCH(int, tipo);
        QFETCH(int, slot);
        // The rectification table is used when retificacao is true, the judicial one otherwise.
        QCOMPARE(retificacao ? SlotRetificacao(modalidade, tipo) : SlotMandado(modalidade, tipo), slot);
    }

    // The slots in the file: columns, codes read as numbers, a later row of a pair winning,
    // a zero value still flagged, a pair without a slot changing nothing.
    void slotsNoArquivo()
    {
        declaracaoSimples();
        // Pair 2/5 is slot 14: modality 2 starts at 13 with type 3, then type 5. Its "99,99" row
        // is overwritten by the later "02"/"05" row, whose codes read as the same numbers.
        mandado("00001/10", "2", "5", "99,99");
        mandado("00001/10", "02", "05", "12,34"); // the same pair, read later
        // Pair 9/2 is slot 34. Its zero value is still flagged "S" in the file.
        mandado("00001/10", "9", "2", "0,00");
        mandado("00001/10", "2", "6", "7,77"); // no slot
        // Rectification pair 1/2 is slot 1, the first of modality 1's list. Its "5,00" becomes
        // "000000000000500".
        retificacao("00001/10", "01", "2", "5,00");
        retificacao("00001/10", "9", "1", "6,00"); // no slot
        retificacao("00001/10", "1", "1", "8,00"); // no slot
        // Values are written only under their ticked boxes, a rectification's with its number.
        executa(QStringLiteral("UPDATE VUT SET IND_MANDADO_JUDIC = 'S', IND_RETIFICACAO = 'S', NR_VUT = '2600000128'"));
        grava(QStringLiteral("00001/10"));
        const QList<QByteArray> r = registros(QStringLiteral("0000110"));
        // Records 00, 01, 02 and 03, then the nacional item's record 41.
        QCOMPARE(r.size(), 5);
        // Record 02 is "02", the declaration's judicial flag, then 35 fields of one flag byte and
        // 15 digits. Slot n begins at offset 3 + 16 × (n − 1): slot 14 at 211 and slot 34 at 531.
        // "12,34" is written as 1234 hundredths.
        QByteArray r02 = QByteArray("02S") + QByteArray("N000000000000000").repeated(35);
        r02.replace(3 + 16 * 13, 16, "S000000000001234"); // slot 14: column 212, value 213 to 227
        r02.replace(3 + 16 * 33, 16, "S000000000000000"); // slot 34
        QCOMPARE(r.at(2), r02);
        // Index 211 is column 212, so the flag is at column 212 and the value at columns 213 to
        // 227.
        QCOMPARE(r.at(2).mid(211, 16), QByteArray("S000000000001234"));
        // Record 03 is "03", the rectified number in 10 bytes, 17 zeros, then 33 values of 15
        // digits with no flag byte of their own. Slot 1's value starts at offset 2 + 10 + 17 = 29.
        QByteArray r03 = QByteArray("03") + "2600000128" + QByteArray(17, '0') + QByteArray(15 * 33, '0');
        r03.replace(29, 15, "000000000000500");
        QCOMPARE(r.at(3), r03);
    }

    // A rectifying declaration without the rectified number would come back as an original: the
    // write stops at record 03's number. With the number it is written with its values. One
    // whose Retificação box is unticked is written as no retificação, as its window shows it,
    // whatever number or values it keeps under the box.
    void retificacaoSemNumero_data()
    {
        QTest::addColumn<QVariant>("indicador");
        QTest::addColumn<QVariant>("numero");
        QTest::addColumn<bool>("valores");
        QTest::addColumn<bool>("recusada");
        const QVariant S(QStringLiteral("S"));
        const QVariant N(QStringLiteral("N"));
        const QVariant numero(QStringLiteral("2600000128"));
        // The rectification flag "S" without a usable number is refused, whether the number is
        // null, empty, blank or "0", and whether or not rectification values exist.
        QTest::newRow("retificadora, numero nulo") << S << QVariant() << false << true;
        QTest::newRow("retificadora, numero vazio") << S << QVariant(QStringLiteral("")) << false << true;
        QTest::newRow("retificadora, numero em branco") << S << QVariant(QStringLiteral("   ")) << false << true;
        QTest::newRow("retificadora, numero zero") << S << QVariant(QStringLiteral("0")) << false << true;
        QTest::newRow("retificadora, valores sem numero") << S << QVariant() << true << true;
        // With "N" or a null flag the missing number is no refusal: the values under the unticked
        // box are not written.
        QTest::newRow("valores sem numero") << N << QVariant() << true << false;
        QTest::newRow("valores, indicador nulo, sem numero") << QVariant() << QVariant() << true << false;
        QTest::newRow("retificadora com numero") << S << numero << true << false;
        QTest::newRow("numero e valores sob N") << N << numero << true << false;
        QTest::newRow("numero e valores, indicador nulo") << QVariant() << numero << true << false;
        // Only the exact "S" counts. A blank or a lowercase "s" next to a valid number is written
        // as no rectification.
        QTest::newRow("numero, indicador em branco") << QVariant(QStringLiteral(" ")) << numero << false << false;
        QTest::newRow("numero, indicador minusculo") << QVariant(QStringLiteral("s")) << numero << false << false;
        QTest::newRow("original sem numero") << N << QVariant() << false << false;
        QTest::newRow("indicador nulo sem numero") << QVariant() << QVariant() << false << false;
    }
    void retificacaoSemNumero()
    {
        QFETCH(QVariant, indicador);
        QFETCH(QVariant, numero);
        QFETCH(bool, valores);
        QFETCH(bool, recusada);
        declaracaoSimples();
        // Overwrites the flag and the number that declaracaoSimples left. A QVariant() in either
        // binds NULL.
        executa(QStringLiteral("UPDATE VUT SET IND_RETIFICACAO = ?, NR_VUT = ?"), {indicador, numero});
        if (valores)
            retificacao("00001/10", "01", "2", "5,00");
        const QByteArray anterior("arquivo anterior\r\n");
        // On refusal this file must be unchanged and alone in the folder.
        preExistente(QStringLiteral("0000110"), anterior);
        grava(QStringLiteral("00001/10"));
        if (recusada) {
            QCOMPARE(m_msg->quantidade(), 1);
            // Column 3 of record 03 is where its 10-byte rectified number begins, index 2.
            QVERIFY2(m_msg->ultima().texto.startsWith(FALHA + QStringLiteral("Registro 03, coluna 3:")),
                     qPrintable(m_msg->ultima().texto));
            QCOMPARE(lido(QStringLiteral("0000110")), anterior);
            QCOMPARE(conteudo(), QStringList{"0000110"});
            return;
        }
        verificaSucesso();
        // A declaration that is no rectification writes record 03 as all zeros, 10 + 17 + 33 × 15
        // = 522 digits, even when it stores a number or values.
        QByteArray r03 = QByteArray("03") + QByteArray(10 + 17 + 15 * 33, '0');
        // Only with the stored "S" do the number at offset 2 and the slot-1 value at offset 29
        // appear.
        if (indicador == QVariant(QStringLiteral("S"))) {
            r03.replace(2, 10, numero.toString().toLatin1());
            r03.replace(29, 15, "000000000000500");
        }
        QCOMPARE(registros(QStringLiteral("0000110")).value(3), r03);
    }

    // A type code other than "1" or "2" is written, and its records walked, as the kind the
    // declaration's own rows give; with neither row the write stops at the type.
    void tipoPelasLinhas_data()
    {
        QTest::addColumn<QVariant>("tipo");
        QTest::addColumn<QString>("linha"); // the kind's own row, none when empty
        QTest::addColumn<char>("gravado");  // 0: refused
        // Whatever the type column holds, a VUT_MENSAL row makes the kind '2' and a VUT_INDIVIDUAL
        // row makes it '1'.
        QTest::newRow("nulo, mensal") << QVariant() << "VUT_MENSAL" << '2';
        QTest::newRow("3, individual") << QVariant(QStringLiteral("3")) << "VUT_INDIVIDUAL" << '1';
        QTest::newRow("vazio, individual") << QVariant(QStringLiteral("")) << "VUT_INDIVIDUAL" << '1';
        QTest::newRow("2 guardado, mensal") << QVariant(QStringLiteral("2")) << "VUT_MENSAL" << '2';
        // A null type with neither row gives the writer no kind, and it stops at record 00's
        // column 16.
        QTest::newRow("nulo, sem linha") << QVariant() << "" << char(0);
    }
    void tipoPelasLinhas()
    {
        QFETCH(QVariant, tipo);
        QFETCH(QString, linha);
        QFETCH(char, gravado);
        declaracaoSimples();
        // Replaces the "2" stored by declaracaoSimples.
        executa(QStringLiteral("UPDATE VUT SET CD_TIPO_VUT = ?"), {tipo});
        if (!linha.isEmpty())
            executa(QStringLiteral("INSERT INTO %1 (ID_VUT_MICRO) VALUES ('00001/10')").arg(linha));
        grava(QStringLiteral("00001/10"));
        if (gravado == 0) {
            QCOMPARE(m_msg->quantidade(), 1);
            QVERIFY2(m_msg->ultima().texto.startsWith(FALHA + QStringLiteral("Registro 00, coluna 16:")),
                     qPrintable(m_msg->ultima().texto));
            QVERIFY(conteudo().isEmpty());
            return;
        }
        verificaSucesso();
        const QList<QByteArray> r = registros(QStringLiteral("0000110"));
        // The kind is written twice: at record 00's column 16 (index 15) and at record 01's column
        // 3 (index 2). In declaracaoSemItens's record 00, "00VUT/KOR102.00" fills indexes 0 to 14,
        // so the kind follows right after.
        QCOMPARE(r.value(0).at(15), gravado);
        QCOMPARE(r.value(1).at(2), gravado);
        // The monthly walk writes the item; the individual one has no invoice to take items from.
        QCOMPARE(r.size(), gravado == '2' ? 5 : 4);
    }

    // The reader refuses a CNPJ of zeros: the write stops at it.
    void cnpjSemValor_data()
    {
        QTest::addColumn<QVariant>("cnpj");
        QTest::addColumn<QByteArray>("gravado"); // empty: refused
        QTest::newRow("nulo") << QVariant() << QByteArray();
        // A CNPJ of fourteen zeros is refused as if it were null.
        QTest::newRow("zeros") << QVariant(QStringLiteral("00000000000000")) << QByteArray();
        QTest::newRow("valor") << QVariant(QStringLiteral("11222333000181")) << QByteArray("11222333000181");
    }
    void cnpjSemValor()
    {
        QFETCH(QVariant, cnpj);
        QFETCH(QByteArray, gravado);
        declaracaoSimples();
        executa(QStringLiteral("UPDATE VUT SET NR_CNPJ_INTERNADOR = ?"), {cnpj});
        grava(QStringLiteral("00001/10"));
        if (gravado.isEmpty()) {
            QCOMPARE(m_msg->quantidade(), 1);
            // Column 48 of record 00 is where the CNPJ field starts.
            QVERIFY2(m_msg->ultima().texto.startsWith(FALHA + QStringLiteral("Registro 00, coluna 48:")),
                     qPrintable(m_msg->ultima().texto));
            QVERIFY(conteudo().isEmpty());
            return;
        }
        verificaSucesso();
        // Index 47 is column 48. In record 00 it follows 22 header bytes, 14 zeros and the 11
        // bytes "     000000": 22 + 14 + 11 = 47.
        QCOMPARE(registros(QStringLiteral("0000110")).value(0).mid(47, 14), gravado);
    }

    // An insumo without a code would lose its totals and documents, or gain another's: the
    // write stops at record 32's insumo code.
    void insumoSemCodigo_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::addColumn<QVariant>("codigo");
        // Each kind is tried with a null code, an empty code and a code of three blanks; a code of
        // blanks counts as no code.
        for (const bool mensal : {true, false}) {
            const char* tipo = mensal ? "mensal" : "individual";
            QTest::addRow("%s: nulo", tipo) << mensal << QVariant();
            QTest::addRow("%s: vazio", tipo) << mensal << QVariant(QStringLiteral(""));
            QTest::addRow("%s: brancos", tipo) << mensal << QVariant(QStringLiteral("   "));
        }
    }
    void insumoSemCodigo()
    {
        QFETCH(bool, mensal);
        QFETCH(QVariant, codigo);
        insumoUnico(mensal, codigo);
        // Column 21 of record 32 follows "32000" and the product's 15-byte code, so it is where
        // the insumo code begins.
        verificaRecusaUnico(mensal, QStringLiteral("Registro 32, coluna 21"));
    }

    // Record 02's judicial order flag is "S" only where the declaration stores "S"; anything
    // else, NULL included, is the "N" the windows show and the reader knows. Its values are
    // declared only under the "S": the windows show none under an unticked box.
    void indicadorMandado_data()
    {
        QTest::addColumn<QVariant>("guardado");
        QTest::addColumn<char>("gravado");
        QTest::newRow("S") << QVariant(QStringLiteral("S")) << 'S';
        QTest::newRow("N") << QVariant(QStringLiteral("N")) << 'N';
        QTest::newRow("nulo") << QVariant() << 'N';
        QTest::newRow("vazio") << QVariant(QStringLiteral("")) << 'N';
        QTest::newRow("minuscula") << QVariant(QStringLiteral("s")) << 'N';
        QTest::newRow("dois caracteres") << QVariant(QStringLiteral("SN")) << 'N';
    }
    void indicadorMandado()
    {
        QFETCH(QVariant, guardado);
        QFETCH(char, gravado);
        declaracaoSimples();
        executa(QStringLiteral("UPDATE VUT SET IND_MANDADO_JUDIC = ?"), {guardado});
        // Judicial pair 1/3 is slot 1, the first field after record 02's flag byte.
        mandado("00001/10", "1", "3", "5,00"); // slot 1
        grava(QStringLiteral("00001/10"));
        verificaSucesso();
        const QByteArray r02 = registros(QStringLiteral("0000110")).value(2);
        // 3 + 35 × 16 = 563 bytes whatever the flag, so only the contents change.
        QCOMPARE(r02.size(), 563);
        QCOMPARE(r02.at(2), gravado);
        // The slot's "5,00" appears as "S000000000000500" only under the stored "S". Otherwise it
        // is the default "N" with zeros.
        QCOMPARE(r02.mid(3, 16), QByteArray(gravado == 'S' ? "S000000000000500" : "N000000000000000"));
        // The other 34 slots keep their defaults in every row.
        QCOMPARE(r02.mid(19), QByteArray("N000000000000000").repeated(34));
    }

    // The numbers at their widths; each is declared only under the box its window shows it
    // with: the rectified number under Retificação, the process number under Restituição.
    void numerosRetificadoEProcesso_data()
    {
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("retificacao");
        QTest::addColumn<QString>("restituicao");
        QTest::addColumn<QByteArray>("vut");
        QTest::addColumn<QByteArray>("processo");
        const QByteArray vutZeros(10, '0');
        const QByteArray processoZeros(17, '0');
        // Null, empty or single-blank numbers give zeros in both fields, whether or not the boxes
        // are ticked.
        QTest::newRow("nulo") << QVariant() << "N" << "N" << vutZeros << processoZeros;
        QTest::newRow("vazio") << QVariant(QString("")) << "N" << "N" << vutZeros << processoZeros;
        QTest::newRow("um branco") << QVariant(QString(" ")) << "N" << "N" << vutZeros << processoZeros;
        QTest::newRow("processo nulo na restituicao")
            << QVariant() << "S" << "S" << QByteArray("0000098765") << processoZeros;
        QTest::newRow("processo em branco na restituicao")
            << QVariant(QString(" ")) << "S" << "S" << QByteArray("0000098765") << processoZeros;
        // Both numbers are right-aligned with zeros: "98765" becomes "0000098765" in the 10-byte
        // field and "00000000000098765" in the 17-byte one.
        QTest::newRow("valor") << QVariant(QString("98765")) << "S" << "S" << QByteArray("0000098765")
                               << QByteArray("00000000000098765");
        QTest::newRow("valor sem restituicao") << QVariant(QString("98765")) << "S" << "N"
                                               << QByteArray("0000098765") << processoZeros;
        QTest::newRow("valor sem retificacao") << QVariant(QString("98765")) << "N" << "S" << vutZeros
                                               << processoZeros;
        // A null Restituição flag hides the process number just as "N" does.
        QTest::newRow("valor, restituicao nula") << QVariant(QString("98765")) << "S" << QString()
                                                 << QByteArray("0000098765") << processoZeros;
    }
    void numerosRetificadoEProcesso()
    {
        QFETCH(QVariant, valor);
        QFETCH(QString, retificacao);
        QFETCH(QString, restituicao);
        QFETCH(QByteArray, vut);
        QFETCH(QByteArray, processo);
        declaracaoSimples();
        // A retificação is written only with its number: its rows write the one it has.
        const QVariant numero = retificacao == QLatin1String("S") ? QVariant(QStringLiteral("98765")) : valor;
        executa(QStringLiteral("UPDATE VUT SET IND_RETIFICACAO = ?, NR_VUT = ?, IND_RESTITUICAO = ?, "
                               "NR_PROC_ADM_FISCAL = ?"),
                {retificacao, numero, restituicao.isNull() ? QVariant() : QVariant(restituicao), valor});
        grava(QStringLiteral("00001/10"));
        const QByteArray r03 = registros(QStringLiteral("0000110")).value(3);
        // Columns 3 to 12 of record 03 hold the rectified number and columns 13 to 29 the process
        // number.
        QCOMPARE(r03.mid(2, 10), vut);
        QCOMPARE(r03.mid(12, 17), processo);
    }

    // Each kind fills its field at its column; an absent value gives zeros or blanks by kind,
    // a value written without fill leaves the gap to the next field in blanks.
    void tiposDeCampo_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QByteArray>("esperado");
        // Turns the enum into the int the "tipo" column holds.
        const auto t = [](TipoCampo k) { return int(k); };
        // Written in Latin-1: "é" becomes the single byte 0xE9, then blanks fill the width of 4.
        QTest::newRow("texto") << t(TipoCampo::Texto) << QVariant("Aé") << QByteArray("A\xe9  ");
        QTest::newRow("texto ausente") << t(TipoCampo::Texto) << QVariant() << QByteArray("    ");
        // Codes and units without the blanks around them, as the reader keeps them; a control
        // character is a blank in the file, and goes with them.
        QTest::newRow("codigo de produto com brancos") << t(TipoCampo::CodigoItem) << QVariant(" AB ")
                                                       << QByteArray("AB  ");
        QTest::newRow("codigo de produto ausente") << t(TipoCampo::CodigoItem) << QVariant() << QByteArray("    ");
        // Trimmed first, then cut to the width: "CAIXAS" becomes "CAIX".
        QTest::newRow("unidade com brancos e cortada") << t(TipoCampo::UnidadeMedida) << QVariant("  CAIXAS ")
                                                       << QByteArray("CAIX");
        QTest::newRow("unidade com controle") << t(TipoCampo::UnidadeMedida) << QVariant("\tUN") << QByteArray("UN  ");
        // A code is right-aligned with zeros, a recipient number with blanks. Absent values give
        // all zeros and all blanks respectively.
        QTest::newRow("codigo") << t(TipoCampo::Codigo) << QVariant("12") << QByteArray("0012");
        QTest::newRow("codigo ausente") << t(TipoCampo::Codigo) << QVariant("") << QByteArray("0000");
        QTest::newRow("destinatario") << t(TipoCampo::NumeroDestinatario) << QVariant("12") << QByteArray("  12");
        QTest::newRow("destinatario ausente") << t(TipoCampo::NumeroDestinatario) << QVariant() << QByteArray("    ");
        // Read as the number it is, written at the field's 2 decimals.
        QTest::newRow("decimal") << t(TipoCampo::Decimal) << QVariant("1,50") << QByteArray("0150");
        QTest::newRow("decimal sem virgula") << t(TipoCampo::Decimal) << QVariant("07") << QByteArray("0700");
        QTest::newRow("decimal ausente") << t(TipoCampo::Decimal) << QVariant() << QByteArray("0000");
        // Stored day-month-year, written year-month-day: "15072009" becomes "20090715", and the
        // month "072009" becomes "200907".
        QTest::newRow("data") << t(TipoCampo::Data) << QVariant("15072009") << QByteArray("20090715");
        QTest::newRow("data ausente") << t(TipoCampo::Data) << QVariant("") << QByteArray("00000000");
        QTest::newRow("mes de referencia") << t(TipoCampo::MesReferencia) << QVariant("072009")
                                           << QByteArray("200907");
        QTest::newRow("mes de referencia ausente") << t(TipoCampo::MesReferencia) << QVariant()
                                                   << QByteArray("000000");
        // Written as stored with no fill: one byte for "1". The rest of the 4-byte gap becomes
        // blanks through the field that follows.
        QTest::newRow("como armazenado curto") << t(TipoCampo::ComoArmazenado) << QVariant("1") << QByteArray("1");
        // An absent ComoPreparado value writes nothing at all, and the gap to column 15 is all
        // blanks.
        QTest::newRow("como preparado ausente") << t(TipoCampo::ComoPreparado) << QVariant() << QByteArray();
    }
    void tiposDeCampo()
    {
        QFETCH(int, tipo);
        QFETCH(QVariant, valor);
        QFETCH(QByteArray, esperado);
        // Dates take 8 bytes, reference months 6, every other kind 4.
        const int largura = (tipo == int(TipoCampo::Data)) ? 8 : (tipo == int(TipoCampo::MesReferencia)) ? 6 : 4;
        // Record "99" with a listed length of 30 and its line ended. The fields are a literal at
        // column 1 of width 2, the tested field at column 5 with 2 decimals, and a literal at
        // column 15 of width 1.
        const LayoutRegistro layout{
            "99", 30, true, {{1, 2, TipoCampo::Literal}, {5, largura, TipoCampo(tipo), 2}, {15, 1, TipoCampo::Literal}}};
        const QByteArray r = MontaRegistro(layout, {QStringLiteral("99"), valor, QStringLiteral("X")});
        // Columns 3 and 4 are blanks, the field plus its gap fill columns 5 to 14, which is ten
        // bytes, and "X" sits at column 15. A decimal therefore gives "99  0150      X", 15 bytes
        // instead of the listed 30.
        QCOMPARE(r, QByteArray("99  ") + esperado + QByteArray(10 - esperado.size(), ' ') + "X");
        // The record ends with its last value: no padding to the listed length.
        const LayoutRegistro semUltimo{"99", 30, true, {{1, 2, TipoCampo::Literal}, {5, largura, TipoCampo(tipo), 2}}};
        QCOMPARE(MontaRegistro(semUltimo, {QStringLiteral("99"), valor}), QByteArray("99  ") + esperado);
    }

    // A record without line end leaves its line open: the next record begins with CR LF, and a
    // file ending with one has no final CR LF.
    void registroSemFimDeLinha()
    {
        // A record with its line left open: "31", then a code of width 2 at column 4, so "7"
        // becomes "31 07".
        const LayoutRegistro aberto{"31", 5, false, {{1, 2, TipoCampo::Literal}, {4, 2, TipoCampo::Codigo}}};
        const LayoutRegistro fechado{"41", 3, true, {{1, 3, TipoCampo::Literal}}};
        const QString nome = caminho(QStringLiteral("linhas"));
        // abre must come before any grava, and the file is complete only after conclui.
        SaidaRegistros saida(nome);
        saida.abre();
        saida.grava(aberto, MontaRegistro(aberto, {"31", "7"}));
        saida.grava(fechado, MontaRegistro(fechado, {"41X"}));
        saida.grava(aberto, MontaRegistro(aberto, {"31", "8"}));
        saida.grava(aberto, MontaRegistro(aberto, {"31", "9"}));
        saida.conclui();
        // The trace: "31 07" is left open; "41X" starts with the CR LF that closes it and ends its
        // own line; "31 08" is left open; "31 09" starts with CR LF and nothing follows it.
        QCOMPARE(lido(QStringLiteral("linhas")), QByteArray("31 07\r\n41X\r\n31 08\r\n31 09"));
    }

    // Descriptive texts are cut to their width in bytes; any other value longer than its field
    // stops the write, naming record, column and value, and leaves no file.
    void valoresLongos_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("descricao"); // empty: written, cut
        QTest::addColumn<int>("inicio");        // of the cut field in record 41
        QTest::addColumn<QByteArray>("campo");
        // The emoji is outside Latin-1 and becomes a single "?". With 44 "Ç" bytes it fills the
        // 45-byte name exactly, and "XYZ" is cut.
        const QString emoji = QString::fromUcs4(U"\U0001F600");
        QTest::newRow("nome cortado em 45 bytes")
            << "ITEM_VUT_MEN" << "NM_INT_PRODUTO" << (emoji + QString(44, u'Ç') + QStringLiteral("XYZ")) << ""
            << 29 << (QByteArray("?") + QByteArray(44, '\xc7'));
        // The unit starts at column 74, and "UNIDADE DE MEDIDA MUITO LONGA" is cut to its first 20
        // bytes.
        QTest::newRow("unidade cortada em 20 bytes")
            << "ITEM_VUT_MEN" << "NM_UNID_MED_PROD" << QStringLiteral("UNIDADE DE MEDIDA MUITO LONGA") << "" << 74
            << QByteArray("UNIDADE DE MEDIDA MU");
        // A 16-character code does not fit the 15-byte field, so the write stops instead of
        // cutting it.
        QTest::newRow("codigo do produto") << "ITEM_VUT_MEN" << "CD_INT_PRODUTO" << "ABCDEFGHIJKLMNOP"
                                           << "Registro 41, coluna 14: o valor \"ABCDEFGHIJKLMNOP\" excede as 15 posições do campo."
                                           << 0 << QByteArray();
        // "12345678901234,56" needs 16 digits, one more than the 15-position field holds.
        QTest::newRow("decimal") << "ITEM_VUT_MEN" << "VL_PROD_UNID_PROD" << "12345678901234,56"
                                 << "Registro 41, coluna 142: o valor \"12345678901234,56\" excede as 15 posições do campo."
                                 << 0 << QByteArray();
        QTest::newRow("numero") << "VUT" << "NR_BANCO_ARREC" << "1234"
                                << "Registro 01, coluna 88: o valor \"1234\" excede as 3 posições do campo." << 0
                                << QByteArray();
        // A 15-digit CNPJ in a field of 14.
        QTest::newRow("como armazenado") << "VUT" << "NR_CNPJ_INTERNADOR" << "123456789012345"
                                         << "Registro 00, coluna 48: o valor \"123456789012345\" excede as 14 posições do campo."
                                         << 0 << QByteArray();
    }
    void valoresLongos()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, coluna);
        QFETCH(QString, valor);
        QFETCH(QString, descricao);
        QFETCH(int, inicio);
        QFETCH(QByteArray, campo);
        declaracaoSimples();
        executa(QStringLiteral("UPDATE %1 SET %2 = ?").arg(tabela, coluna), {valor});
        // On success this file must be wholly replaced; on refusal it must be found exactly as
        // written here.
        const QByteArray anterior("arquivo anterior, mais longo do que um registro qualquer\r\n");
        preExistente(QStringLiteral("0000110"), anterior);
        grava(QStringLiteral("00001/10"));
        if (descricao.isEmpty()) {
            verificaSucesso();
            // Record 41 of the nacional item is at index 4 and is 184 bytes long in every cut
            // case.
            const QByteArray r41 = registros(QStringLiteral("0000110")).value(4);
            QCOMPARE(r41.size(), 184);
            QCOMPARE(r41.mid(inicio - 1, campo.size()), campo);
        } else {
            verificaFalha(FALHA + descricao);
            QCOMPARE(lido(QStringLiteral("0000110")), anterior);
            QCOMPARE(conteudo(), QStringList{"0000110"});
        }
    }

    // A longer file of the declaration is replaced without a question.
    void arquivoExistenteSubstituido()
    {
        declaracaoMensal();
        // Only the success message and the file's equality with the golden one are checked, so no
        // confirmation is asked before replacing.
        preExistente(QStringLiteral("0001209"), QByteArray(5000, 'x'));
        grava(QStringLiteral("00012/09"));
        verificaSucesso();
        QCOMPARE(lido(QStringLiteral("0001209")), dourado(QStringLiteral("mensal-0001209")));
    }

    void declaracaoSemItens()
    {
        // No judicial flag and no VUT_MENSAL row are given, so these columns are NULL or absent.
        insere("VUT", {{"ID_VUT_MICRO", "00002/10"}, {"CD_TIPO_VUT", "2"}, {"NR_CNPJ_INTERNADOR", "11222333000181"}});
        grava(QStringLiteral("00002/10"));
        verificaSucesso();
        const QByteArray dados = lido(QStringLiteral("0000210"));
        // Four records, each closed with CR LF, including the last.
        QCOMPARE(dados.count("\r\n"), 4);
        QVERIFY(dados.endsWith("\r\n"));
        const QList<QByteArray> r = registros(QStringLiteral("0000210"));
        QCOMPARE(r.size(), 4);
        // A monthly declaration without its monthly row and values: the defaults throughout, its
        // judicial order flag not set.
        QCOMPARE(r.at(0), QByteArray("00VUT/KOR102.002000000" + QByteArray(14, '0') + "     000000" + "11222333000181"));
        QCOMPARE(r.at(1), QByteArray("0121000000") + "11222333000181" + QByteArray(14, '0') + "     000000"
                              + "00000000" + "00000000" + "0000" + "0" + QByteArray(17, ' ') + QByteArray(26, '0'));
        // The NULL judicial flag is written as "N", with all 35 slots at their defaults.
        QCOMPARE(r.at(2), QByteArray("02N") + QByteArray("N000000000000000").repeated(35));
        // 10 + 17 + 33 × 15 = 522 zeros after the type.
        QCOMPARE(r.at(3), QByteArray("03") + QByteArray(522, '0'));
    }

    void identificadorVazio()
    {
        declaracaoMensal();
        // An empty id makes the write return with no message and no file.
        grava(QString());
        QCOMPARE(m_msg->quantidade(), 0);
        QVERIFY(conteudo().isEmpty());
    }

    void declaracaoInexistente()
    {
        declaracaoMensal();
        grava(QStringLiteral("00345/11"));
        // An id that is not in the database is named in the failure message, and nothing is
        // created.
        verificaFalha(FALHA + QStringLiteral("VUT 00345/11 não encontrada."));
        QVERIFY(conteudo().isEmpty());
    }

    // ".." names the folder's parent: the rename refuses it with the system's description.
    void identificadorPontoPonto()
    {
        // With no slash to remove, the id ".." is also the file name.
        insere("VUT", {{"ID_VUT_MICRO", ".."}, {"CD_TIPO_VUT", "2"}, {"NR_CNPJ_INTERNADOR", "11222333000181"}});
        grava(QStringLiteral(".."));
        QCOMPARE(m_msg->quantidade(), 1);
        QVERIFY(m_msg->ultima().texto.startsWith(FALHA));
        // Only checks that some description follows FALHA, without comparing its text.
        QVERIFY(m_msg->ultima().texto.size() > FALHA.size());
        QCOMPARE(m_msg->ultima().icone, plat::Icone::Critico);
        QVERIFY(conteudo().isEmpty());
    }

    // A folder in the file's place on the real file system.
    void pastaNoLugarDoArquivo()
    {
        declaracaoMensal();
        // A directory already sits under the output name.
        QVERIFY(QDir(m_saida->path()).mkdir(QStringLiteral("0001209")));
        grava(QStringLiteral("00012/09"));
        // Replacing a directory with the file fails with EISDIR, reported as FALHA plus the
        // system's text. The directory is left in place.
        verificaFalha(FALHA + descricaoSistema(EISDIR));
        QCOMPARE(conteudo(), QStringList{"0001209"});
        QVERIFY(QFileInfo(caminho(QStringLiteral("0001209"))).isDir());
    }

    // The system would cut the name at the NUL and write another file: the file layer refuses it.
    void nomeComNul()
    {
        // The name holds a NUL after "00012". Cut there, it would name a different file, "00012",
        // in the same folder.
        plat::ArquivoGravacao arquivo(caminho(QStringLiteral("00012")) + QChar(0) + QStringLiteral("09"));
        try {
            arquivo.abre();
            QFAIL("a name holding a NUL was opened");
        } catch (const plat::FalhaArquivo& falha) {
            // The refusal comes from the file layer itself as FalhaArquivo with EINVAL, and no
            // file of either name appears.
            QCOMPARE(falha.codigo, EINVAL);
        }
        QVERIFY(conteudo().isEmpty());
    }

    // Invoice-less declarations written right after one with items: no item of the other
    // declaration, the invoice defaults, and the flag as prepared.
    void individualSemNotaOuSemLinhaIndividual_data()
    {
        QTest::addColumn<bool>("comNota");
        QTest::addColumn<QVariant>("flag"); // invalid: no VUT_INDIVIDUAL row
        QTest::addColumn<QByteArray>("colunas85a87");
        QTest::newRow("sem nota fiscal") << false << QVariant("N") << QByteArray("  N");
        QTest::newRow("sem nota nem linha individual") << false << QVariant() << QByteArray("   ");
        QTest::newRow("sem linha individual") << true << QVariant() << QByteArray("RR ");
    }
    void individualSemNotaOuSemLinhaIndividual()
    {
        QFETCH(bool, comNota);
        QFETCH(QVariant, flag);
        QFETCH(QByteArray, colunas85a87);
        // The first write leaves data from a declaration with items. limpa then drops its message,
        // so that only the second write's message is checked.
        declaracaoIndividual();
        grava(QStringLiteral("00345/11"));
        m_msg->limpa();

        vutIndividual("00346/11");
        if (flag.isValid())
            insere("VUT_INDIVIDUAL", {{"ID_VUT_MICRO", "00346/11"}, {"IN_SAIDA_ALC_AO", flag}});
        if (comNota)
            notaFiscal("00346/11", 0, "RR", QVariant(), QString());
        grava(QStringLiteral("00346/11"));
        verificaSucesso();
        const QList<QByteArray> r = registros(QStringLiteral("0034611"));
        QCOMPARE(r.size(), 4);
        const QByteArray r01 = r.at(1);
        // Columns 85 to 87 of record 01: the invoice's UF and then the stored flag, with blanks
        // where either is missing.
        QCOMPARE(r01.mid(84, 3), colunas85a87);
        if (comNota) {
            // Null and empty invoice dates alike give zeros; the null CFOP its default.
            QCOMPARE(r01.mid(38, 32), QByteArray("1    004321" "00000000" "00000000" "0000" "2"));
        } else {
            // Without an invoice the same columns hold defaults: blanks, zeros and 14 blanks.
            // Record 00's columns 37 to 47 hold the same default 11 bytes.
            QCOMPARE(r01.mid(38, 46), QByteArray("     000000" "00000000" "00000000" "0000" "0") + QByteArray(14, ' '));
            QCOMPARE(r.at(0).mid(36, 11), QByteArray("     000000"));
        }
    }

    // Whatever call of the file fails, the folder stays as it was and the next write is clean.
    void falhasDoArquivo_data()
    {
        QTest::addColumn<QString>("chamada");
        QTest::addColumn<int>("erro");
        QTest::addColumn<QString>("mensagem");
        // With blocks of 1 KiB the file (9,626 bytes) goes in nine full blocks and a last one of
        // 410 bytes: "write" fails the fourth block, after three reached the file, and "write
        // ultimo" the last, written as the file is concluded.
        const QString cheio = QStringLiteral("Espaço insuficiente no disco!");
        const QString protegido = QStringLiteral("Disco protegido contra gravação!");
        // ENOSPC and EDQUOT both give the disk-full text; EROFS and EACCES both give the
        // write-protected text.
        QTest::newRow("sem espaco") << "write" << ENOSPC << cheio;
        QTest::newRow("cota excedida") << "write" << EDQUOT << cheio;
        QTest::newRow("somente leitura") << "write" << EROFS << protegido;
        QTest::newRow("permissao negada") << "write" << EACCES << protegido;
        // An error with no text of its own gives FALHA plus the system's description.
        QTest::newRow("erro de entrada e saida") << "write" << EIO << FALHA + descricaoSistema(EIO);
        QTest::newRow("sem espaco no ultimo bloco") << "write ultimo" << ENOSPC << cheio;
        QTest::newRow("erro de entrada e saida no ultimo bloco") << "write ultimo" << EIO << FALHA + descricaoSistema(EIO);
        QTest::newRow("criacao negada") << "open" << EACCES << protegido;
        QTest::newRow("descarga") << "fsync" << EIO << FALHA + descricaoSistema(EIO);
        // A close failure with ENOSPC is reported as disk full, like a failed write.
        QTest::newRow("fechamento") << "close" << ENOSPC << cheio;
        // EXDEV on rename is reported through FALHA and the system's description.
        QTest::newRow("renomeacao") << "rename" << EXDEV << FALHA + descricaoSistema(EXDEV);
    }
    void falhasDoArquivo()
    {
        QFETCH(QString, chamada);
        QFETCH(int, erro);
        QFETCH(QString, mensagem);
        declaracaoMensal();
        const QByteArray anterior("backup anterior\r\n");
        preExistente(QStringLiteral("0001209"), anterior);
        // With 1 KiB blocks a monthly file of 9,626 bytes is 9 × 1024 + 410, which gives the
        // counts checked further down. cleanup restores the default size.
        constexpr qsizetype BLOCO = 1024;
        plat::DefineTamanhoBlocoGravacao(BLOCO);

        // Starts from the real calls and replaces only the one under test, so every other call
        // still reaches the file system.
        plat::ChamadasArquivo falhas = plat::ChamadasArquivoDoSistema();
        // Every write call's size, and the bytes that reached the temporary before the failure.
        QList<qsizetype> escritas;
        qsizetype gravados = 0;
        if (chamada.startsWith(QLatin1String("write"))) {
            const bool ultimo = chamada.endsWith(QLatin1String("ultimo"));
            // escritas and gravados are captured by reference so the test can read them after the
            // write. erro and ultimo are captured by value.
            falhas.write = [&, erro, ultimo](int fd, const void* dados, size_t tamanho) -> ssize_t {
                escritas << qsizetype(tamanho);
                // "write" fails the fourth call, whatever its size. "write ultimo" fails the first
                // call shorter than a block, which is the final 410-byte piece.
                if (ultimo ? qsizetype(tamanho) < BLOCO : escritas.size() > 3) {
                    // errno is set before returning -1, as a failing system call would leave it.
                    errno = erro;
                    return -1;
                }
                const ssize_t n = ::write(fd, dados, tamanho);
                // Counts only the bytes the real write accepted, so a short write cannot inflate
                // the total.
                gravados += n > 0 ? n : 0;
                return n;
            };
        } else if (chamada == QLatin1String("open")) {
            falhas.open = [erro](const char*, int, mode_t) {
                errno = erro;
                return -1;
            };
        } else if (chamada == QLatin1String("fsync")) {
            falhas.fsync = [erro](int) {
                errno = erro;
                return -1;
            };
        } else if (chamada == QLatin1String("close")) {
            falhas.close = [erro](int fd) {
                ::close(fd);
                errno = erro;
                return -1;
            };
        } else {
            falhas.rename = [erro](const char*, const char*) {
                errno = erro;
                return -1;
            };
        }
        // The replaced calls apply to every file operation until they are restored, either at the
        // end of this test or in cleanup.
        plat::DefineChamadasArquivo(falhas);
        grava(QStringLiteral("00012/09"));
        verificaFalha(mensagem);
        // The earlier backup is untouched and the temporary is gone, whichever call failed.
        QCOMPARE(lido(QStringLiteral("0001209")), anterior);
        QCOMPARE(conteudo(), QStringList{"0001209"});
        if (chamada == QLatin1String("write")) {
            // Exactly four calls: the writer makes no retry and no further write after the
            // failure.
            QCOMPARE(escritas, (QList<qsizetype>{BLOCO, BLOCO, BLOCO, BLOCO}));
            QCOMPARE(gravados, 3 * BLOCO);
        } else if (chamada == QLatin1String("write ultimo")) {
            // Nine full blocks reach the file and the tenth call, 410 bytes, fails.
            QCOMPARE(escritas, QList<qsizetype>(9, BLOCO) << 410);
            QCOMPARE(gravados, 9 * BLOCO);
        }

        // Real calls again: the second write must succeed and match the golden file exactly.
        plat::DefineChamadasArquivo(plat::ChamadasArquivoDoSistema());
        m_msg->limpa();
        grava(QStringLiteral("00012/09"));
        verificaSucesso();
        QCOMPARE(lido(QStringLiteral("0001209")), dourado(QStringLiteral("mensal-0001209")));
    }

    // A stopping value: the same clean end, and the next write succeeds.
    void valorLongoDepoisGravacaoLimpa()
    {
        declaracaoMensal();
        const QByteArray anterior("backup anterior\r\n");
        preExistente(QStringLiteral("0001209"), anterior);
        // "CODIGO-LONGO-DEMAIS" has 19 characters against the code field's 15, so the write stops
        // at record 41's column 14.
        executa(QStringLiteral("UPDATE ITEM_VUT_MEN SET CD_INT_PRODUTO = 'CODIGO-LONGO-DEMAIS' WHERE CD_INT_PRODUTO = 'PECAS-01'"));
        grava(QStringLiteral("00012/09"));
        QCOMPARE(m_msg->quantidade(), 1);
        QVERIFY(m_msg->ultima().texto.startsWith(FALHA + QStringLiteral("Registro 41, coluna 14:")));
        QCOMPARE(lido(QStringLiteral("0001209")), anterior);
        QCOMPARE(conteudo(), QStringList{"0001209"});

        // Puts the code back so the second write matches the golden file.
        executa(QStringLiteral("UPDATE ITEM_VUT_MEN SET CD_INT_PRODUTO = 'PECAS-01' WHERE CD_INT_PRODUTO = 'CODIGO-LONGO-DEMAIS'"));
        m_msg->limpa();
        grava(QStringLiteral("00012/09"));
        verificaSucesso();
        QCOMPARE(lido(QStringLiteral("0001209")), dourado(QStringLiteral("mensal-0001209")));
    }

    // A database error halfway ends the program; the unwinding leaves the folder as it was.
    void erroDeBancoNoMeio()
    {
        declaracaoIndividual();
        // Both declarations are seeded so that a write is available after the failure.
        declaracaoMensal();
        const QByteArray anterior("backup anterior\r\n");
        preExistente(QStringLiteral("0034511"), anterior);
        // The individual declaration's write reads this table, so its query fails partway through
        // the write.
        executa(QStringLiteral("DROP TABLE ITEM_NFS_100"));
        // The database error path shows its message and then throws ProgramaEncerrado.
        // QVERIFY_THROWS_EXCEPTION catches it here.
        QVERIFY_THROWS_EXCEPTION(plat::ProgramaEncerrado, grava(QStringLiteral("00345/11")));
        QCOMPARE(m_msg->quantidade(), 1);
        QCOMPARE(m_msg->ultima().titulo, QStringLiteral("BDTrataErro"));
        QCOMPARE(lido(QStringLiteral("0034511")), anterior);
        QCOMPARE(conteudo(), QStringList{"0034511"});

        m_msg->limpa();
        grava(QStringLiteral("00012/09"));
        verificaSucesso();
        // After the throw has unwound, a write of the other declaration succeeds, and the
        // untouched earlier file is still beside it.
        QCOMPARE(conteudo(), (QStringList{"0001209", "0034511"}));
    }

    // The records of the one-item declaration of either kind.
    // The write of the one-item declaration stops at `recusa` ("Registro 21, coluna 7"), leaving
    // no file.
    void verificaRecusaUnico(bool mensal, const QString& recusa)
    {
        grava(idUnico(mensal));
        QCOMPARE(m_msg->quantidade(), 1);
        // The appended ':' keeps "Registro 21, coluna 7" from also matching "Registro 21, coluna
        // 72" and similar longer columns.
        QVERIFY2(m_msg->ultima().texto.startsWith(FALHA + recusa + QLatin1Char(':')), qPrintable(m_msg->ultima().texto));
        QCOMPARE(m_msg->ultima().icone, plat::Icone::Critico);
        QVERIFY(conteudo().isEmpty());
    }

    // Writes the one-item declaration of the kind, requires the success message, and returns its
    // records without line ends.
    QList<QByteArray> registrosUnico(bool mensal)
    {
        grava(idUnico(mensal));
        verificaSucesso();
        return registros(arquivoUnico(mensal));
    }

    // Record 12: the unit value only with Decreto-Lei "S" and obsolete "N"; the obsolete total
    // only with obsolete "S".
    void registro12_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::addColumn<QString>("dl288");
        QTest::addColumn<QString>("obsoleto");
        QTest::addColumn<bool>("comValor");
        QTest::addColumn<bool>("comTotal");
        for (bool mensal : {true, false}) {
            const char* tipo = mensal ? "mensal" : "individual";
            QTest::addRow("%s: DL S, obsoleto N", tipo) << mensal << "S" << "N" << true << false;
            QTest::addRow("%s: DL S, obsoleto S", tipo) << mensal << "S" << "S" << false << true;
            QTest::addRow("%s: DL N, obsoleto N", tipo) << mensal << "N" << "N" << false << false;
            QTest::addRow("%s: DL N, obsoleto S", tipo) << mensal << "N" << "S" << false << true;
            QTest::addRow("%s: sem indicadores", tipo) << mensal << "" << "" << false << false;
        }
    }
    void registro12()
    {
        QFETCH(bool, mensal);
        QFETCH(QString, dl288);
        QFETCH(QString, obsoleto);
        QFETCH(bool, comValor);
        QFETCH(bool, comTotal);
        // The two kinds store the same values under different column names and table names.
        insere(mensal ? "ITEM_NFA_PE_MEN" : "ITEM_NFA_PE_IND",
               {{colunaPai(mensal), paiDocumentosPE(mensal)},
                {"IND_DL_288_67", dl288},
                {"IND_OBSOLE_RESIDUO", obsoleto},
                {mensal ? "QT_PROD_UNID_PROD" : "QT_PROD_UNID_NFS", "1,25000"},
                {mensal ? "VL_PROD_UNID_PROD" : "VL_INS_PROD_UNID_NFS", "10,0000000"},
                {mensal ? "VL_TOT_PROD_OBSOLE" : "VL_TOT_PROD_INT", "99,99"}});
        const QList<QByteArray> r = registrosUnico(mensal);
        // Records 00 to 03, the PE item's first record at index 4, record 12 at index 5, and the
        // nacional item's record last.
        QCOMPARE(r.size(), 7);
        const QByteArray r12 = r.at(5);
        QVERIFY(r12.startsWith("12"));
        QCOMPARE(r12.size(), 93);
        // The Decreto-Lei and obsolete flags sit at columns 43 and 44. Empty flags become two
        // blanks.
        QCOMPARE(r12.mid(42, 2), (dl288 + obsoleto).toLatin1().leftJustified(2, ' '));
        // "1,25000" at 5 decimals is written as 14 digits, "00000000125000".
        QCOMPARE(r12.mid(44, 14), QByteArray("00000000125000"));
        // "10,0000000" at 7 decimals is written as 20 digits, "00000000000100000000".
        QCOMPARE(r12.mid(58, 20), comValor ? QByteArray("00000000000100000000") : QByteArray(20, '0'));
        // "99,99" at 2 decimals is written as 15 digits, "000000000009999".
        QCOMPARE(r12.mid(78, 15), comTotal ? QByteArray("000000000009999") : QByteArray(15, '0'));
    }

    // Record 13: condition A (Decreto-Lei "S" and obsolete "N", or suspension "S") brings the
    // six values of the DI's import-values row, condition B (obsolete "S") its obsolete total,
    // each on its own; without the row, zeros whatever the flags.
    void registro13_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::addColumn<QString>("flags"); // Decreto-Lei, obsolete, suspension
        QTest::addColumn<bool>("comLinhaValores");
        QTest::addColumn<bool>("a");
        QTest::addColumn<bool>("b");
        for (bool mensal : {true, false}) {
            const char* tipo = mensal ? "mensal" : "individual";
            QTest::addRow("%s: DL S, obsoleto N", tipo) << mensal << "SNN" << true << true << false;
            QTest::addRow("%s: so suspensao", tipo) << mensal << "NNS" << true << true << false;
            QTest::addRow("%s: DL, obsoleto e suspensao", tipo) << mensal << "SSS" << true << true << true;
            QTest::addRow("%s: DL S, obsoleto S", tipo) << mensal << "SSN" << true << false << true;
            QTest::addRow("%s: so obsoleto", tipo) << mensal << "NSN" << true << false << true;
            QTest::addRow("%s: nenhuma", tipo) << mensal << "NNN" << true << false << false;
            // Every flag is "S", but with no values row both blocks are zeros.
            QTest::addRow("%s: sem linha de valores", tipo) << mensal << "SSS" << false << false << false;
        }
    }
    void registro13()
    {
        QFETCH(bool, mensal);
        QFETCH(QString, flags);
        QFETCH(bool, comLinhaValores);
        QFETCH(bool, a);
        QFETCH(bool, b);
        const qint64 di = insere(mensal ? "ITEM_DI_PE_MEN" : "ITEM_DI_PE_IND",
                                 {{colunaPai(mensal), paiDocumentosPE(mensal)},
                                  {"NR_DI", "0812345678"},
                                  {"IND_DL_288_67", flags.mid(0, 1)},
                                  {"IND_OBSOLE_RESIDUO", flags.mid(1, 1)},
                                  {"IND_SUSP_PIS_COFINS", flags.mid(2, 1)}});
        if (comLinhaValores) {
            insere(mensal ? "ITEM_IMPORT_288_PE_MEN" : "ITEM_IMPORT_288_PE",
                   {{"ID_ITEM_DI", di},
                    {mensal ? "VL_PROD_UNID_PROD" : "VL_INS_PROD_UNID_NFS", "1,0000000"},
                    {"CD_MOEDA_NEG", "220"},
                    {mensal ? "VL_FRETE_UNID_INT" : "VL_FRETE_UNID_NFS", "2,0000000"},
                    {"CD_MOEDA_FRETE", "978"},
                    {mensal ? "VL_SEGURO_UNID_INT" : "VL_SEGURO_UNID_NFS", "3,0000000"},
                    {"CD_MOEDA_SEGURO", "790"},
                    {mensal ? "VL_TOT_PROD_OBSOLE" : "VL_TOT_PROD_INT", "4,00"}});
        }
        const QList<QByteArray> r = registrosUnico(mensal);
        QCOMPARE(r.size(), 7);
        const QByteArray r13 = r.at(5);
        // "13", then the DI number "0812345678" as stored.
        QVERIFY(r13.startsWith("130812345678"));
        QCOMPARE(r13.size(), 133);
        const QByteArray valoresA = a ? QByteArray("00000000000010000000" "220" "00000000000020000000" "978"
                                                   "00000000000030000000" "790")
                                      : QByteArray("00000000000000000000" "000" "00000000000000000000" "000"
                                                   "00000000000000000000" "000");
        // Condition A's block at index 48: three pairs of a 20-digit value and a 3-byte code, 69
        // bytes. The values "1,0000000", "2,0000000" and "3,0000000" sit at 7 decimals.
        QCOMPARE(r13.mid(48, 69), valoresA);
        // Condition B's obsolete total "4,00" at 2 decimals, in the record's last 15 columns
        // before the suspension flag.
        QCOMPARE(r13.mid(117, 15), b ? QByteArray("000000000000400") : QByteArray(15, '0'));
        // The Decreto-Lei and obsolete flags at index 32 and 33, the suspension flag in the last
        // byte.
        QCOMPARE(r13.mid(32, 2) + r13.right(1), flags.toLatin1());
    }

    // A DI with more than one import-values row takes the first by key, whatever order the rows
    // were stored in.
    void registro13PrimeiraLinhaDeValores_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::newRow("mensal") << true;
        QTest::newRow("individual") << false;
    }
    void registro13PrimeiraLinhaDeValores()
    {
        QFETCH(bool, mensal);
        const qint64 di = insere(mensal ? "ITEM_DI_PE_MEN" : "ITEM_DI_PE_IND",
                                 {{colunaPai(mensal), paiDocumentosPE(mensal)},
                                  {"NR_DI", "0812345678"},
                                  {"IND_DL_288_67", "S"},
                                  {"IND_OBSOLE_RESIDUO", "N"},
                                  {"IND_SUSP_PIS_COFINS", "N"}});
        // Key 500 is stored before key 100, so storage order and key order disagree.
        for (const auto& [chave, valor] : {std::pair{500, "9,0000000"}, std::pair{100, "1,0000000"}})
            insere(mensal ? "ITEM_IMPORT_288_PE_MEN" : "ITEM_IMPORT_288_PE",
                   {{"ID_ITEM_IMP_288", chave},
                    {"ID_ITEM_DI", di},
                    {mensal ? "VL_PROD_UNID_PROD" : "VL_INS_PROD_UNID_NFS", valor},
                    {"CD_MOEDA_NEG", "220"}});
        const QList<QByteArray> r = registrosUnico(mensal);
        QCOMPARE(r.size(), 7);
        // "1,0000000", the value of key 100, and not the "9,0000000" stored first.
        QCOMPARE(r.at(5).mid(48, 23), QByteArray("00000000000010000000" "220"));
    }

    // The declaration is read in a transaction of its own that ends before the message shows:
    // while the user reads it, another connection can take the file's write lock. A transaction
    // the caller holds stays open.
    void leituraNumaTransacao()
    {
        itemUnico(true, "4");
        const QString nome = QStringLiteral("outra-conexao");
        {
            QSqlDatabase outra = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
            outra.setDatabaseName(m_banco->caminhoBanco());
            // A busy timeout of 0 makes BEGIN EXCLUSIVE fail at once if the writer still holds its
            // transaction, instead of waiting for it to end.
            outra.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
            QVERIFY(outra.open());
            QStringList travas;
            // Runs while the message is shown. It records whether the other connection could take
            // the exclusive lock at that moment, and then the message text.
            const plat::Respondedor anterior =
                plat::DefineRespondedor([&outra, &travas](const plat::PedidoMensagem& p) {
                    QSqlQuery q(outra);
                    travas << (q.exec(QStringLiteral("BEGIN EXCLUSIVE")) ? QStringLiteral("livre") : q.lastError().text());
                    // Releases the lock straight away so that it never blocks the writer.
                    q.exec(QStringLiteral("ROLLBACK"));
                    travas << p.texto;
                    return plat::Resposta::OK;
                });
            grava(idUnico(true));
            // The earlier responder is restored before any QCOMPARE, because a failing compare
            // returns from the test at once.
            plat::DefineRespondedor(anterior);
            // "livre" means the lock was free while the success message was showing.
            QCOMPARE(travas, (QStringList{QStringLiteral("livre"), QStringLiteral("Arquivo gerado.")}));
            QVERIFY(!cn->emTransacao());
            outra.close();
        }
        // Called only after the block has closed and destroyed the QSqlDatabase, since Qt expects
        // no handle on a connection when it is removed.
        QSqlDatabase::removeDatabase(nome);

        // A transaction opened before the write must still be open afterwards.
        QVERIFY(cn->BeginTrans());
        grava(idUnico(true));
        QVERIFY(cn->emTransacao());
        // The file does not depend on the rolled-back transaction: it is still there, starting
        // with record 00.
        QVERIFY(cn->RollbackTrans());
        verificaSucesso();
        QCOMPARE(lido(arquivoUnico(true)).left(2), QByteArray("00"));
    }

    // Record 14: the DSI's own values only under its suspension "S".
    void registro14_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::addColumn<QString>("suspensao");
        QTest::addColumn<bool>("comValores");
        for (bool mensal : {true, false}) {
            const char* tipo = mensal ? "mensal" : "individual";
            QTest::addRow("%s: S", tipo) << mensal << "S" << true;
            QTest::addRow("%s: N", tipo) << mensal << "N" << false;
            QTest::addRow("%s: sem indicador", tipo) << mensal << "" << false;
        }
    }
    void registro14()
    {
        QFETCH(bool, mensal);
        QFETCH(QString, suspensao);
        QFETCH(bool, comValores);
        insere(mensal ? "ITEM_DSI_PE_MEN" : "ITEM_DSI_PE_IND",
               {{colunaPai(mensal), paiDocumentosPE(mensal)},
                {"NR_DSI_ANTIGA", "123456789012345"},
                {"NR_BEM", "7"},
                {mensal ? "QT_PROD_UNID_PROD" : "QT_PROD_UNID_NFS", "2,00000"},
                {"VL_PROD_UNID_PROD", "1,0000000"},
                {"CD_MOEDA_NEG", "220"},
                {"VL_FRETE_UNID_INT", "2,0000000"},
                {"CD_MOEDA_FRETE", "978"},
                {"VL_SEGURO_UNID_INT", "3,0000000"},
                {"CD_MOEDA_SEGURO", "790"},
                {"IND_SUSP_PIS_COFINS", suspensao}});
        const QList<QByteArray> r = registrosUnico(mensal);
        QCOMPARE(r.size(), 7);
        // "14", 10 zeros, the old DSI number, NR_BEM "7" padded to "007", and the quantity
        // "2,00000" as "00000000200000".
        const QByteArray esperado =
            QByteArray("14" "0000000000" "123456789012345" "007" "00000000200000")
            + (comValores ? QByteArray("00000000000010000000" "220" "00000000000020000000" "978"
                                       "00000000000030000000" "790")
                          : QByteArray("00000000000000000000" "000" "00000000000000000000" "000"
                                       "00000000000000000000" "000"))
            + suspensao.toLatin1().leftJustified(1, ' ');
        QCOMPARE(r.at(5), esperado);
    }

    // Record 11's columns 75 to 590: each value of the row of differing tax rates that is not
    // empty; blanks and zeros without the row.
    void aliquotasDiferentes_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::addColumn<bool>("comLinha");
        QTest::addColumn<QVariant>("justificativa");
        QTest::addColumn<QVariant>("aliquota");
        QTest::addColumn<QByteArray>("colunas");
        // A 253-byte justification of blanks and a 5-digit rate of zeros. The II block and the IPI
        // block each take 258 bytes, 516 in all.
        const QByteArray vazias = QByteArray(253, ' ') + "00000";
        for (bool mensal : {true, false}) {
            const char* tipo = mensal ? "mensal" : "individual";
            QTest::addRow("%s: sem linha", tipo) << mensal << false << QVariant() << QVariant() << vazias + vazias;
            QTest::addRow("%s: valores vazios", tipo)
                << mensal << true << QVariant(QString()) << QVariant() << vazias + vazias;
            QTest::addRow("%s: valores", tipo) << mensal << true << QVariant(QStringLiteral("Redução"))
                                              << QVariant(QStringLiteral("5,00"))
                                              << QByteArray("Redu\xe7\xe3o") + QByteArray(246, ' ') + "00500"
                                                     + QByteArray("Redu\xe7\xe3o") + QByteArray(246, ' ') + "00500";
        }
    }
    void aliquotasDiferentes()
    {
        QFETCH(bool, mensal);
        QFETCH(bool, comLinha);
        QFETCH(QVariant, justificativa);
        QFETCH(QVariant, aliquota);
        QFETCH(QByteArray, colunas);
        const qint64 item = itemUnico(mensal, "1");
        if (mensal)
            destino(item, 0, "2", "1,00000");
        else
            insere("ITEM_NFS_PE", {{"ID_ITEM", item}});
        if (comLinha) {
            insere(mensal ? "JUST_DIF_ALIQ_PROD_VUT_MEN" : "JUST_DIF_ALIQ_PROD_VUT_IND",
                   {{mensal ? "ID_ITEM_VUT" : "ID_ITEM", item},
                    {"JUST_II_DIF_TEC", justificativa},
                    {"ALIQ_II_DIF_TEC", aliquota},
                    {"JUST_IPI_DIF_TIPI", justificativa},
                    {"ALIQ_IPI_DIF_TIPI", aliquota}});
        }
        const QList<QByteArray> r = registrosUnico(mensal);
        // Records 00 to 03, record 11 at index 4, and the nacional item's record.
        QCOMPARE(r.size(), 6);
        QCOMPARE(r.at(4).size(), 707);
        // Columns 75 to 590 start at index 74 and span 516 bytes.
        QCOMPARE(r.at(4).mid(74, 516), colunas);
    }

    // Record 21 of a monthly product: the type code of its row alone picks the number; the DCR
    // values only for a DCR; a type neither "1" nor "2", or no type row, gives zeros for both
    // numbers and still writes every destination with its values.
    void registro21Mensal_data()
    {
        QTest::addColumn<QVariant>("tipo"); // invalid: no type row
        QTest::addColumn<QByteArray>("dcre");
        QTest::addColumn<QByteArray>("dcr");
        QTest::addColumn<QByteArray>("valoresDcr");
        // The DCR values block: a 20-digit value and a 5-digit one. With a DCR type it holds the
        // destinations' "1,0000000" and "10,00".
        const QByteArray semDcr = QByteArray(20, '0') + "00000";
        const QByteArray comDcr = QByteArray("00000000000010000000") + "01000";
        QTest::newRow("DCR-E") << QVariant("1") << QByteArray("0123456789") << QByteArray(9, '0') << semDcr;
        QTest::newRow("DCR") << QVariant("2") << QByteArray(10, '0') << QByteArray("123456789") << comDcr;
        QTest::newRow("outro codigo") << QVariant("3") << QByteArray(10, '0') << QByteArray(9, '0') << semDcr;
        QTest::newRow("tipo vazio") << QVariant("") << QByteArray(10, '0') << QByteArray(9, '0') << semDcr;
        QTest::newRow("sem linha de tipo") << QVariant() << QByteArray(10, '0') << QByteArray(9, '0') << semDcr;
    }
    void registro21Mensal()
    {
        QFETCH(QVariant, tipo);
        QFETCH(QByteArray, dcre);
        QFETCH(QByteArray, dcr);
        QFETCH(QByteArray, valoresDcr);
        const qint64 item = itemUnico(true, "2");
        if (tipo.isValid())
            insere("ITEM_VUT_MEN_PI_COM_PPB", {{"ID_ITEM_VUT", item}, {"NR_DCRE_DCR", "123456789"}, {"CD_TIPO_COEF_REDUCAO", tipo}});
        // Destination "3" is stored before "1" and is written first. It has the unit "KG" and the
        // two values "0,1000000" and "0,2000000".
        destino(item, 0, "3", "2,00000", "1,0000000", "10,00", QStringLiteral("KG"), "0,1000000", "0,2000000");
        // The second destination has no unit and a null first value, which become 20 blanks and 20
        // zeros.
        destino(item, 0, "1", "1,00000", "1,0000000", "10,00", QVariant(), QVariant(), "0,3000000");
        const QList<QByteArray> r = registrosUnico(true);
        QCOMPARE(r.size(), 7);
        const QByteArray comum = QByteArray("COD            ") + dcr + QByteArray("Produto").leftJustified(45, ' ')
                                 + valoresDcr + QByteArray(14, '0');
        // "21000", the destination code, the DCR-E number field, the common part, the destination
        // quantity "2,00000", the unit, and the two 20-digit values.
        QCOMPARE(r.at(4), QByteArray("21000" "3") + dcre + comum + "00000000200000" + QByteArray("KG").leftJustified(20, ' ')
                              + "00000000000001000000" + "00000000000002000000");
        QCOMPARE(r.at(5), QByteArray("21000" "1") + dcre + comum + "00000000100000" + QByteArray(20, ' ')
                              + QByteArray(20, '0') + "00000000000003000000");
        // The nacional item's record 41 follows the last destination.
        QVERIFY(r.at(6).startsWith("41"));
    }

    // PIS/PASEP and COFINS stored blank, as both windows store a blank field, and stored as zero
    // write the same column of zeros in either kind of declaration.
    void registro21TributosEmBranco_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::newRow("mensal") << true;
        QTest::newRow("individual") << false;
    }
    void registro21TributosEmBranco()
    {
        QFETCH(bool, mensal);
        const qint64 item = itemUnico(mensal, "2");
        if (mensal) {
            insere("ITEM_VUT_MEN_PI_COM_PPB", {{"ID_ITEM_VUT", item}, {"NR_DCRE_DCR", "123456789"}, {"CD_TIPO_COEF_REDUCAO", "1"}});
            // One destination has PIS blank and COFINS zero; the other has the reverse.
            destino(item, 0, "1", "1,00000", QVariant(), QVariant(), QVariant(), "", "0,0000000");
            destino(item, 0, "3", "1,00000", QVariant(), QVariant(), QVariant(), "0,0000000", "");
        } else {
            insere("ITEM_NFS_PI_COM_PPB",
                   {{"ID_ITEM", item}, {"CD_TIPO_COEF_REDUCAO", "1"}, {"VL_PIS", ""}, {"VL_COFINS", "0,0000000"}});
            insere("DCRE", {{"ID_ITEM", item}, {"NR_DCRE", "2233445566"}, {"QT_PRODUTO", "1,00000"}});
        }
        const QList<QByteArray> r = registrosUnico(mensal);
        const int itens = mensal ? 2 : 1;
        QCOMPARE(r.size(), 5 + itens);
        for (int i = 0; i < itens; ++i) {
            QVERIFY(r.at(4 + i).startsWith("21"));
            // The last 40 bytes are PIS and COFINS, 20 digits each, and they are zeros in every
            // one of these cases.
            QCOMPARE(r.at(4 + i).right(40), QByteArray(40, '0'));
        }
    }

    // Record 21 of an individual item: both documents are read, the type code alone decides
    // whose values count; a DCR or DCR-E without its row stops the write; the unit only for a DCR.
    void registro21Individual_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("comDcre");
        QTest::addColumn<bool>("comDcr");
        QTest::addColumn<QByteArray>("colunas7a158");
        const QByteArray nome = QByteArray("Produto").leftJustified(45, ' ');
        const QByteArray codigo("COD            ");
        // DCR-E: its number "2233445566", the code, 9 zeros where the DCR number would be, the
        // name, 25 zeros of DCR values, the quantity "1,50000", 14 zeros and a blank unit.
        const QByteArray dcre = QByteArray("2233445566") + codigo + QByteArray(9, '0') + nome + QByteArray(25, '0')
                                + "00000000150000" + QByteArray(14, '0') + QByteArray(20, ' ');
        // DCR: 10 zeros for the DCR-E number, "987654321", the name, "25,0000000" and "30,00" as
        // "00000000000250000000" and "03000", the quantity "4,00000", 14 zeros and the unit "UN".
        const QByteArray dcr = QByteArray(10, '0') + codigo + "987654321" + nome + "00000000000250000000" + "03000"
                               + "00000000400000" + QByteArray(14, '0') + QByteArray("UN").leftJustified(20, ' ');
        const QByteArray nada = QByteArray(10, '0') + codigo + QByteArray(9, '0') + nome + QByteArray(25, '0')
                                + QByteArray(28, '0') + QByteArray(20, ' ');
        QTest::newRow("DCR-E com as duas linhas") << "1" << true << true << dcre;
        QTest::newRow("DCR com as duas linhas") << "2" << true << true << dcr;
        // Without its number the reader could not tell the item's type: the write stops there.
        QTest::newRow("DCR-E sem sua linha") << "1" << false << true << QByteArray("Registro 21, coluna 7");
        // Column 32 is 6 + 10 + 15 + 1: the DCR number after the DCR-E number and the product
        // code.
        QTest::newRow("DCR sem sua linha") << "2" << true << false << QByteArray("Registro 21, coluna 32");
        // A type other than "1" or "2" writes neither document's values, even with both rows
        // present.
        QTest::newRow("outro codigo") << "3" << true << true << nada;
    }
    void registro21Individual()
    {
        QFETCH(QString, tipo);
        QFETCH(bool, comDcre);
        QFETCH(bool, comDcr);
        QFETCH(QByteArray, colunas7a158);
        const qint64 item = itemUnico(false, "2");
        insere("ITEM_NFS_PI_COM_PPB",
               {{"ID_ITEM", item}, {"CD_TIPO_COEF_REDUCAO", tipo}, {"VL_PIS", "0,0000000"}, {"VL_COFINS", QVariant()}});
        if (comDcre)
            insere("DCRE", {{"ID_ITEM", item}, {"NR_DCRE", "2233445566"}, {"QT_PRODUTO", "1,50000"}});
        if (comDcr) {
            insere("DCR", {{"ID_ITEM", item},
                           {"NR_DCR", "987654321"},
                           {"PC_COEF_REDUCAO_II", "30,00"},
                           {"QT_PRODUTO", "4,00000"},
                           {"VL_II_UNIT_DOLAR", "25,0000000"}});
        }
        if (colunas7a158.startsWith("Registro")) {
            verificaRecusaUnico(false, QString::fromLatin1(colunas7a158));
            return;
        }
        const QList<QByteArray> r = registrosUnico(false);
        QCOMPARE(r.size(), 6);
        // Destination "2": SP with the flag "N".
        QCOMPARE(r.at(4), QByteArray("21001" "2") + colunas7a158 + QByteArray(40, '0'));
    }

    // Items that write nothing; the walk goes on with the next item.
    void itensSemRegistro_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::addColumn<QString>("modalidade");
        QTest::newRow("mensal: PE sem destinos") << true << "1";
        QTest::newRow("mensal: PI com PPB sem destinos") << true << "2";
        QTest::newRow("individual: PE sem sua linha, com documentos") << false << "1";
        QTest::newRow("individual: PI com PPB sem sua linha") << false << "2";
    }
    void itensSemRegistro()
    {
        QFETCH(bool, mensal);
        QFETCH(QString, modalidade);
        const qint64 item = itemUnico(mensal, modalidade.toLatin1().constData());
        if (mensal) {
            // These rows would feed records, but a monthly item without destinations writes none.
            insere("JUST_DIF_ALIQ_PROD_VUT_MEN", {{"ID_ITEM_VUT", item}, {"JUST_II_DIF_TEC", "J"}});
            insere("ITEM_VUT_MEN_PI_COM_PPB", {{"ID_ITEM_VUT", item}, {"NR_DCRE_DCR", "1"}, {"CD_TIPO_COEF_REDUCAO", "1"}});
        } else if (modalidade == QLatin1String("1")) {
            insere("JUST_DIF_ALIQ_PROD_VUT_IND", {{"ID_ITEM", item}, {"JUST_II_DIF_TEC", "J"}});
            // Documents are present without the ITEM_NFS_PE row, so nothing is written for the
            // item.
            insere("ITEM_NFA_PE_IND", {{"ID_ITEM", item}, {"NR_NF_AQUIS", "1"}});
            insere("ITEM_DI_PE_IND", {{"ID_ITEM", item}, {"NR_DI", "1"}});
            insere("ITEM_DSI_PE_IND", {{"ID_ITEM", item}, {"NR_DSI", "1"}});
        } else {
            // DCR and DCR-E rows are present without ITEM_NFS_PI_COM_PPB.
            insere("DCR", {{"ID_ITEM", item}, {"NR_DCR", "1"}});
            insere("DCRE", {{"ID_ITEM", item}, {"NR_DCRE", "1"}});
        }
        const QList<QByteArray> r = registrosUnico(mensal);
        QStringList tipos;
        for (const QByteArray& linha : r)
            tipos << QString::fromLatin1(linha.left(2));
        // Only the declaration's records and the nacional item's record 41 remain.
        QCOMPARE(tipos, (QStringList{"00", "01", "02", "03", "41"}));
    }

    // An individual record 12 leaves its line open: a file ending with one has no final CR LF.
    // The monthly record 12 ends its line.
    void fimComRegistro12_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::addColumn<QByteArray>("fim");
        // The individual file ends with record 12's last byte and no CR LF; the monthly one ends
        // with CR LF.
        QTest::newRow("individual") << false << QByteArray("N0000000000000000000000000000000000000000000000000");
        QTest::newRow("mensal") << true << QByteArray("N0000000000000000000000000000000000000000000000000\r\n");
    }
    void fimComRegistro12()
    {
        QFETCH(bool, mensal);
        QFETCH(QByteArray, fim);
        const qint64 item = itemUnico(mensal, "1");
        // The 100% nacional item goes first, so the PE item is the last one written.
        executa(QStringLiteral("UPDATE ITEM_VUT_MEN SET IND_MOD_INTERNACAO = '0' WHERE IND_MOD_INTERNACAO = '4'"));
        // For the individual kind every other invoice item is removed, leaving the PE item alone.
        executa(QStringLiteral("DELETE FROM ITEM_NFS WHERE ID_ITEM <> ?"), {item});
        qint64 pai = item;
        if (mensal)
            pai = destino(item, 0, "1", "1,00000");
        else
            insere("ITEM_NFS_PE", {{"ID_ITEM", item}});
        insere(mensal ? "ITEM_NFA_PE_MEN" : "ITEM_NFA_PE_IND",
               {{colunaPai(mensal), pai}, {"IND_DL_288_67", "N"}, {"IND_OBSOLE_RESIDUO", "N"}});
        grava(idUnico(mensal));
        verificaSucesso();
        const QByteArray dados = lido(arquivoUnico(mensal));
        QVERIFY2(dados.endsWith(fim), dados.right(60).constData());
        // Records 00 to 03, the PE item's first record, and record 12 last.
        QCOMPARE(registros(arquivoUnico(mensal)).size(), 6);
        // 93 bytes, the length of record 12 in registro12.
        QCOMPARE(registros(arquivoUnico(mensal)).constLast().size(), 93);
    }

    // Item values longer than their fields: names, units and justifications cut in bytes, a
    // code, a flag or a number stopping the write and leaving no file.
    void valoresLongosNosItens_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::addColumn<QString>("modalidade");
        QTest::addColumn<QString>("comando"); // an UPDATE with the value
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("inicio"); // of the cut field, in the item's first record
        QTest::addColumn<QByteArray>("campo");
        QTest::addColumn<QString>("descricao"); // empty: written, cut
        QTest::newRow("nome do produto, registro 11")
            << true << "1" << "UPDATE ITEM_VUT_MEN SET NM_INT_PRODUTO = ?" << QString(50, u'é') << 30
            << QByteArray(45, '\xe9') << QString();
        QTest::newRow("justificativa, registro 11")
            << false << "1" << "UPDATE JUST_DIF_ALIQ_PROD_VUT_IND SET JUST_IPI_DIF_TIPI = ?" << QString(260, u'x') << 333
            << QByteArray(253, 'x') << QString();
        QTest::newRow("unidade, registro 21")
            << true << "2" << "UPDATE DESTINO_ITEM_VUT_MEN SET NM_UNID_MED_DEST = ?"
            << QStringLiteral("UNIDADE DE MEDIDA LONGA") << 139 << QByteArray("UNIDADE DE MEDIDA LO") << QString();
        QTest::newRow("codigo do produto, registro 21")
            << true << "2" << "UPDATE ITEM_VUT_MEN SET CD_INT_PRODUTO = ? WHERE CD_INT_PRODUTO = 'COD'"
            << "ABCDEFGHIJKLMNOP" << 0 << QByteArray()
            << "Registro 21, coluna 17: o valor \"ABCDEFGHIJKLMNOP\" excede as 15 posições do campo.";
        QTest::newRow("numero do DCR, registro 21")
            << false << "2" << "UPDATE DCR SET NR_DCR = ?" << "1234567890" << 0 << QByteArray()
            << "Registro 21, coluna 32: o valor \"1234567890\" excede as 9 posições do campo.";
        // "SN" has 2 characters against a one-position flag.
        QTest::newRow("indicador, registro 12")
            << true << "1" << "UPDATE ITEM_NFA_PE_MEN SET IND_DL_288_67 = ?" << "SN" << 0 << QByteArray()
            << "Registro 12, coluna 43: o valor \"SN\" excede as 1 posições do campo.";
        // "1234567890,12345" needs 15 digits, one more than the field's 14.
        QTest::newRow("quantidade, registro 13")
            << false << "1" << "UPDATE ITEM_DI_PE_IND SET QT_PROD_UNID_NFS = ?" << "1234567890,12345" << 0 << QByteArray()
            << "Registro 13, coluna 35: o valor \"1234567890,12345\" excede as 14 posições do campo.";
    }
    void valoresLongosNosItens()
    {
        QFETCH(bool, mensal);
        QFETCH(QString, modalidade);
        QFETCH(QString, comando);
        QFETCH(QString, valor);
        QFETCH(int, inicio);
        QFETCH(QByteArray, campo);
        QFETCH(QString, descricao);
        const qint64 item = itemUnico(mensal, modalidade.toLatin1().constData());
        if (modalidade == QLatin1String("1")) {
            qint64 pai = item;
            if (mensal) {
                pai = destino(item, 0, "1", "1,00000");
            } else {
                insere("ITEM_NFS_PE", {{"ID_ITEM", item}});
                // An empty justification row, so the UPDATE has a row to change.
                insere("JUST_DIF_ALIQ_PROD_VUT_IND", {{"ID_ITEM", item}});
            }
            // Empty NFA and DI rows give the record 12 and record 13 UPDATEs a row to hit.
            insere(mensal ? "ITEM_NFA_PE_MEN" : "ITEM_NFA_PE_IND", {{colunaPai(mensal), pai}});
            insere(mensal ? "ITEM_DI_PE_MEN" : "ITEM_DI_PE_IND", {{colunaPai(mensal), pai}});
        } else if (mensal) {
            insere("ITEM_VUT_MEN_PI_COM_PPB", {{"ID_ITEM_VUT", item}, {"CD_TIPO_COEF_REDUCAO", "2"}, {"NR_DCRE_DCR", "123456789"}});
            destino(item, 0, "1", "1,00000");
        } else {
            insere("ITEM_NFS_PI_COM_PPB", {{"ID_ITEM", item}, {"CD_TIPO_COEF_REDUCAO", "2"}});
            insere("DCR", {{"ID_ITEM", item}, {"NR_DCR", "123456789"}});
        }
        executa(comando, {valor});
        const QByteArray anterior("arquivo anterior\r\n");
        preExistente(arquivoUnico(mensal), anterior);
        grava(idUnico(mensal));
        if (descricao.isEmpty()) {
            verificaSucesso();
            const QByteArray registro = registros(arquivoUnico(mensal)).value(4);
            // The item's first record is 707 bytes for record 11 and 198 for record 21.
            QCOMPARE(registro.size(), modalidade == QLatin1String("1") ? 707 : 198);
            QCOMPARE(registro.mid(inicio - 1, campo.size()), campo);
        } else {
            verificaFalha(FALHA + descricao);
            QCOMPARE(lido(arquivoUnico(mensal)), anterior);
            QCOMPARE(conteudo(), QStringList{arquivoUnico(mensal)});
        }
    }

    // The end of a monthly file whose last item is a PI sem PPB product: records 31 and 32
    // leave their line open, so no final CR LF. A product without destination rows still gets
    // its record 31, with the four constants and zero quantities, ahead of its insumos.
    void fimComPIsemPPB_data()
    {
        QTest::addColumn<bool>("comInsumos");
        QTest::addColumn<bool>("comDestino");
        QTest::addColumn<QStringList>("tipos");
        QTest::addColumn<QByteArray>("fim");
        // Record 31's fixed part: "31000", the code, the name, the unit, the 8-byte value from
        // itemMensal and 34 zeros, which is 127 bytes. Four destination slots of a constant byte
        // and a 14-digit quantity follow.
        const QByteArray r31 = QByteArray("31000") + QByteArray("COD").leftJustified(15, ' ')
                               + QByteArray("Produto").leftJustified(45, ' ') + QByteArray("UN").leftJustified(20, ' ')
                               + "12345678" + QByteArray(34, '0');
        const QByteArray semQuantidades = r31 + "1" + QByteArray(14, '0') + "2" + QByteArray(14, '0') + "3"
                                          + QByteArray(14, '0') + "4" + QByteArray(14, '0');
        // Record 32: the product code, the insumo code, 8 zeros, 65 blanks for the name and unit,
        // and the per-product quantity "3,00000".
        const auto r32 = [](const char* insumo) {
            return QByteArray("32000") + QByteArray("COD").leftJustified(15, ' ')
                   + QByteArray(insumo).leftJustified(15, ' ') + "00000000" + QByteArray(65, ' ') + "00000000300000";
        };
        // Destination 1's "2,00000" fills the first quantity, and the file ends at record 31's
        // last byte.
        QTest::newRow("produto sem insumos")
            << false << true << QStringList{"00", "01", "02", "03", "31"}
            << QByteArray("\r\n") + r31 + "1" + "00000000200000" + "2" + QByteArray(14, '0') + "3" + QByteArray(14, '0')
                   + "4" + QByteArray(14, '0');
        QTest::newRow("produto sem destinos nem insumos")
            << false << false << QStringList{"00", "01", "02", "03", "31"} << QByteArray("\r\n") + semQuantidades;
        QTest::newRow("insumos sem destinos") << true << false << QStringList{"00", "01", "02", "03", "31", "32", "32"}
                                              << semQuantidades + "\r\n" + r32("INS-1") + "\r\n" + r32("INS-2");
    }
    void fimComPIsemPPB()
    {
        QFETCH(bool, comInsumos);
        QFETCH(bool, comDestino);
        QFETCH(QStringList, tipos);
        QFETCH(QByteArray, fim);
        const qint64 item = itemUnico(true, "3");
        // Removes the nacional item, leaving the PI sem PPB product as the declaration's only and
        // last item.
        executa(QStringLiteral("DELETE FROM ITEM_VUT_MEN WHERE ID_ITEM_VUT <> ?"), {item});
        if (comDestino)
            destino(item, 0, "1", "2,00000");
        // Without destinations the documents have nowhere to go.
        insere("ITEM_NFA_INS_MEN", {{"ID_VUT_MICRO", "00001/10"}, {"CD_INT_INSUMO", "INS-1"}, {"CD_LOCAL_DESTINO", "1"}});
        if (comInsumos) {
            for (const char* codigo : {"INS-1", "INS-2"})
                insere("INSUMO_ITEM_VUT_MEN",
                       {{"ID_ITEM_VUT", item}, {"CD_INT_INSUMO", codigo}, {"QT_INSUMO_POR_PROD", "3,00000"}});
        }
        const QList<QByteArray> r = registrosUnico(true);
        QCOMPARE(tiposDosRegistros(r), tipos);
        const QByteArray dados = lido(arquivoUnico(true));
        QVERIFY2(dados.endsWith(fim), dados.right(300).constData());
        // 127 + 4 × 15 = 187 bytes whether or not there are destinations.
        QCOMPARE(r.at(4).size(), 187);
    }

    // An individual PI sem PPB item without its invoice-values row: its record 31 with empty
    // amounts and the declaration's destination slot, its insumos after it.
    void individualSemLinhaPIsemPPB()
    {
        const qint64 insumo = insumoUnico(false);
        // Removes the row insumoUnico made, leaving the item without it.
        executa(QStringLiteral("DELETE FROM ITEM_NFS_PI_SEM_PPB"));
        // A DSI document for the insumo, which becomes record 36.
        insere("ITEM_DSI_INS_IND", {{"ID_INSUMO", insumo}, {"NR_DSI", "1"}, {"IND_SUSP_PIS_COFINS", "N"}});
        const QList<QByteArray> r = registrosUnico(false);
        QCOMPARE(tiposDosRegistros(r), (QStringList{"00", "01", "02", "03", "31", "32", "33", "36", "41"}));
        // SP with the flag "N": destination 2.
        QCOMPARE(r.at(4), QByteArray("31001") + QByteArray("COD").leftJustified(15, ' ')
                              + QByteArray("Produto").leftJustified(45, ' ') + QByteArray("UN").leftJustified(20, ' ')
                              + "12345678" + QByteArray(34, '0') + "0" + QByteArray(14, '0') + "2"
                              + QByteArray(14, '0') + "0" + QByteArray(14, '0') + "0" + QByteArray(14, '0'));
        // The insumo's record 32 follows record 31 and carries the individual marker "32001".
        QVERIFY(r.at(5).startsWith("32001COD            INS-1"));
    }

    // Record 31 of a monthly product: the four constants, each followed by its destination's
    // quantity; a destination code other than "1" to "4" is skipped.
    // A destination of a monthly PI sem PPB product with no quantity: the record writes the
    // slot's code all the same and the reader takes a zero quantity for no destination, so the
    // write stops at the slot's quantity; the smallest quantity is written.
    void registro31QuantidadeSemValor_data()
    {
        QTest::addColumn<QString>("local");
        QTest::addColumn<QVariant>("quantidade");
        QTest::addColumn<QString>("recusa"); // empty: written
        // Destination 1's quantity is at index 128, which is column 129, right after its constant
        // at index 127.
        QTest::newRow("nula") << "1" << QVariant() << "Registro 31, coluna 129";
        QTest::newRow("vazia") << "1" << QVariant(QStringLiteral("")) << "Registro 31, coluna 129";
        // Destination 3's quantity is at index 127 + 2 × 15 + 1 = 158, column 159; destination 4's
        // is at column 174.
        QTest::newRow("zero") << "3" << QVariant(QStringLiteral("0")) << "Registro 31, coluna 159";
        QTest::newRow("zero com decimais") << "4" << QVariant(QStringLiteral("0,00000")) << "Registro 31, coluna 174";
        // "0,00001" is the smallest non-zero quantity at 5 decimals, and is written as 1.
        QTest::newRow("a menor quantidade") << "2" << QVariant(QStringLiteral("0,00001")) << "";
    }
    void registro31QuantidadeSemValor()
    {
        QFETCH(QString, local);
        QFETCH(QVariant, quantidade);
        QFETCH(QString, recusa);
        const qint64 item = itemUnico(true, "3");
        // The destination code and quantity come from the row, and the value passes as stored,
        // NULL included.
        destino(item, 0, local.toLatin1().constData(), quantidade);
        if (!recusa.isEmpty()) {
            verificaRecusaUnico(true, recusa);
            return;
        }
        const QList<QByteArray> r = registrosUnico(true);
        // Slot 2 begins at index 142: the constant "2" and then the quantity 1.
        QCOMPARE(r.at(4).mid(142, 15), QByteArray("2") + "00000000000001");
    }

    void registro31Mensal()
    {
        const qint64 item = itemUnico(true, "3");
        destino(item, 0, "3", "7,25000");
        // Code "5" is outside 1 to 4 and is skipped.
        destino(item, 0, "5", "9,00000");
        destino(item, 0, "1", "1,50000");
        // An empty code is skipped as well.
        destino(item, 0, "", "8,00000");
        const QList<QByteArray> r = registrosUnico(true);
        QCOMPARE(tiposDosRegistros(r), (QStringList{"00", "01", "02", "03", "31", "41"}));
        // Written in slot order 1 to 4, not storage order. "1,50000" and "7,25000" become
        // "00000000150000" and "00000000725000", and slots 2 and 4 hold zeros.
        QCOMPARE(r.at(4).mid(93), QByteArray(34, '0') + "1" + "00000000150000" + "2" + QByteArray(14, '0') + "3"
                                      + "00000000725000" + "4" + QByteArray(14, '0'));
    }

    // Record 33's rate and justification columns: the rate alone decides. A null or single-blank
    // rate hides its justification; an empty rate lets it through with zeros.
    void registro33Aliquotas_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::addColumn<bool>("comLinha");
        QTest::addColumn<QVariant>("justificativa");
        QTest::addColumn<QVariant>("aliquota");
        QTest::addColumn<QByteArray>("colunas");
        const QByteArray vazias = QByteArray(253, ' ') + "00000";
        const QByteArray comJustificativa = QByteArray("Redu\xe7\xe3o") + QByteArray(246, ' ');
        for (bool mensal : {true, false}) {
            const char* tipo = mensal ? "mensal" : "individual";
            QTest::addRow("%s: sem linha", tipo) << mensal << false << QVariant() << QVariant() << vazias;
            QTest::addRow("%s: aliquota nula", tipo)
                << mensal << true << QVariant(QStringLiteral("Redução")) << QVariant() << vazias;
            QTest::addRow("%s: aliquota com um branco", tipo)
                << mensal << true << QVariant(QStringLiteral("Redução")) << QVariant(QStringLiteral(" ")) << vazias;
            QTest::addRow("%s: aliquota vazia", tipo)
                << mensal << true << QVariant(QStringLiteral("Redução")) << QVariant(QString(""))
                << comJustificativa + "00000";
            // The reader reads a rate only beside its justification: the write stops.
            QTest::addRow("%s: justificativa nula", tipo)
                << mensal << true << QVariant() << QVariant(QStringLiteral("3,50")) << QByteArray();
            QTest::addRow("%s: justificativa em branco", tipo)
                << mensal << true << QVariant(QStringLiteral("  ")) << QVariant(QStringLiteral("3,50")) << QByteArray();
            QTest::addRow("%s: ambas", tipo) << mensal << true << QVariant(QStringLiteral("Redução"))
                                            << QVariant(QStringLiteral("12,00")) << comJustificativa + "01200";
        }
    }
    void registro33Aliquotas()
    {
        QFETCH(bool, mensal);
        QFETCH(bool, comLinha);
        QFETCH(QVariant, justificativa);
        QFETCH(QVariant, aliquota);
        QFETCH(QByteArray, colunas);
        const qint64 insumo = insumoUnico(mensal);
        if (comLinha) {
            insere(mensal ? "JUST_DIF_ALIQ_INS_VUT_MEN" : "JUST_DIF_ALIQ_INS_VUT_IND",
                   {{mensal ? "ID_INSUMO_ITEM" : "ID_INSUMO", insumo},
                    {"JUST_II_DIF_TEC", justificativa},
                    {"ALIQ_II_DIF_TEC", aliquota},
                    {"JUST_IPI_DIF_TIPI", justificativa},
                    {"ALIQ_IPI_DIF_TIPI", aliquota}});
        }
        // The insumo's total "12,34567" is written at 5 decimals as "00000001234567".
        insere(mensal ? "INSUMO_VUT" : "INSUMO_VUT_IND", {{"ID_VUT_MICRO", idUnico(mensal)},
                                                          {"CD_INT_INSUMO", "INS-1"},
                                                          {mensal ? "QT_TOT_INS_EST" : "QT_TOT_INS", "12,34567"}});
        if (colunas.isEmpty()) {
            // Column 289 is the II rate: 35 leading bytes plus the 253-byte justification put it
            // at index 288.
            verificaRecusaUnico(mensal, QStringLiteral("Registro 33, coluna 289"));
            return;
        }
        const QList<QByteArray> r = registrosUnico(mensal);
        QCOMPARE(tiposDosRegistros(r), (QStringList{"00", "01", "02", "03", "31", "32", "33", "41"}));
        const QByteArray r33 = r.at(6);
        // 35 + 516 + 14 = 565 bytes.
        QCOMPARE(r33.size(), 565);
        // "33000" or "33001", the insumo code, the total, and then the destination: "1" for the
        // monthly destination and "2" for SP with "N" in the individual case.
        QCOMPARE(r33.left(35), QByteArray(mensal ? "33000" : "33001") + QByteArray("INS-1").leftJustified(15, ' ')
                                   + "00000001234567" + (mensal ? "1" : "2"));
        // The II block and then the IPI block, each 258 bytes.
        QCOMPARE(r33.mid(35, 516), colunas + colunas);
        // The monthly column 552 holds 2,00000 × 1,00000. In the individual record it is zeros.
        QCOMPARE(r33.right(14), mensal ? QByteArray("00000000200000") : QByteArray(14, '0'));
    }

    // Column 552 of a monthly record 33: the destination quantity times the insumo's quantity
    // per product, exact, rounded half away from zero at the fifth decimal; a total beyond the
    // field's 14 digits stops the write, as an empty destination quantity does at record 31.
    void registro33QuantidadeConsolidada_data()
    {
        QTest::addColumn<QString>("quantidadeDestino");
        QTest::addColumn<QString>("quantidadeInsumo");
        QTest::addColumn<QByteArray>("coluna552"); // empty: the write stops
        QTest::addColumn<QString>("total");
        // 2,5 × 1,2 = 3.
        QTest::newRow("cinco decimais") << "2,50000" << "1,20000" << QByteArray("00000000300000") << "3,00000";
        // 0,00001 × 0,5 = 0,000005, exactly half at the sixth decimal, rounded up to 0,00001.
        QTest::newRow("meio na sexta casa sobe") << "0,00001" << "0,50000" << QByteArray("00000000000001") << "0,00001";
        // 0,00001 × 0,49999 = 0,0000049999, below half, rounded to 0.
        QTest::newRow("abaixo de meio desce") << "0,00001" << "0,49999" << QByteArray(14, '0') << "0,00000";
        QTest::newRow("quantidade vazia") << "" << "3,00000" << QByteArray(14, '0') << "0,00000";
        // 99999,99999 × 9999,99999 = 999999998,9000000001, which rounds to 999999998,90000: 14
        // digits at 5 decimals.
        QTest::newRow("maior total que cabe")
            << "99999,99999" << "9999,99999" << QByteArray("99999999890000") << "999999998,90000";
        // 999999999,99999² = 999999999999980000,0000000001, which needs 23 digits at 5 decimals
        // against the field's 14.
        QTest::newRow("maiores fatores")
            << "999999999,99999" << "999999999,99999" << QByteArray() << "999999999999980000,00000";
    }
    void registro33QuantidadeConsolidada()
    {
        QFETCH(QString, quantidadeDestino);
        QFETCH(QString, quantidadeInsumo);
        QFETCH(QByteArray, coluna552);
        QFETCH(QString, total);
        const qint64 insumo = insumoUnico(true);
        executa(QStringLiteral("UPDATE DESTINO_ITEM_VUT_MEN SET QT_PROD_LOC_DEST = ?"), {quantidadeDestino});
        executa(QStringLiteral("UPDATE INSUMO_ITEM_VUT_MEN SET QT_INSUMO_POR_PROD = ? WHERE ID_INSUMO_ITEM = ?"),
                {quantidadeInsumo, insumo});
        // The consolidated quantity is checked through CalculaQtTotInsPorLoc for destination "1"
        // and the insumo code, before the file is written.
        QCOMPARE(CalculaQtTotInsPorLoc(cn, QStringLiteral("00001/10"), QStringLiteral("1"), QStringLiteral("INS-1")),
                 std::optional<QString>(total));
        // A destination without its quantity stops the write before its insumos.
        if (quantidadeDestino.isEmpty()) {
            verificaRecusaUnico(true, QStringLiteral("Registro 31, coluna 129"));
            return;
        }
        if (coluna552.isEmpty()) {
            const QByteArray anterior("arquivo anterior\r\n");
            preExistente(arquivoUnico(true), anterior);
            grava(idUnico(true));
            verificaFalha(FALHA + QStringLiteral("Registro 33, coluna 552: o valor \"%1\" excede as 14 posições do campo.")
                                      .arg(total));
            QCOMPARE(lido(arquivoUnico(true)), anterior);
            QCOMPARE(conteudo(), QStringList{arquivoUnico(true)});
            return;
        }
        const QList<QByteArray> r = registrosUnico(true);
        QCOMPARE(r.at(6).left(2), QByteArray("33"));
        // Column 552 is the record's last 14 bytes.
        QCOMPARE(r.at(6).right(14), coluna552);
    }

    // A destination for which the consolidated view has no row for the insumo: no record 33
    // there, but the insumo's documents at that destination are written all the same. The
    // program's view has a row for every pair, so the fixture's own view leaves destination 2 out.
    void destinoSemTotalConsolidado()
    {
        const qint64 item = itemUnico(true, "3");
        destino(item, 0, "1", "1,00000");
        destino(item, 0, "2", "1,00000");
        insere("INSUMO_ITEM_VUT_MEN", {{"ID_ITEM_VUT", item}, {"CD_INT_INSUMO", "INS-1"}, {"QT_INSUMO_POR_PROD", "1,00000"}});
        for (const char* local : {"1", "2"}) {
            insere("ITEM_NFA_INS_MEN",
                   {{"ID_VUT_MICRO", "00001/10"}, {"CD_INT_INSUMO", "INS-1"}, {"CD_LOCAL_DESTINO", local}, {"NR_NF_AQUIS", local}});
        }
        // The replaced view lists the insumo only at destination "1".
        executa(QStringLiteral("DROP VIEW TOT_INSUMO_CONSOLIDADO"));
        executa(QStringLiteral("CREATE VIEW TOT_INSUMO_CONSOLIDADO AS SELECT ID_VUT_MICRO, CD_INT_INSUMO, CD_LOCAL_DESTINO, "
                               "0 AS QT_TOT_INS_POR_LOC FROM ITEM_NFA_INS_MEN WHERE CD_LOCAL_DESTINO = '1'"));
        const QList<QByteArray> r = registrosUnico(true);
        // One record 33, for destination 1, followed by both destinations' record 34.
        QCOMPARE(tiposDosRegistros(r), (QStringList{"00", "01", "02", "03", "31", "32", "33", "34", "34", "41"}));
        QCOMPARE(r.at(6).mid(34, 1), QByteArray("1"));
        // NR_NF_AQUIS "1" is written as "000001" at index 21, and the destination code is the
        // record's last byte.
        QCOMPARE(r.at(7).mid(21, 6) + r.at(7).right(1), QByteArray("0000011"));
        QCOMPARE(r.at(8).mid(21, 6) + r.at(8).right(1), QByteArray("0000022"));
    }

    // Records 34 and 35: the Decreto-Lei flag is "S" or "N" in a monthly declaration, as stored
    // (a blank when empty) in an individual one. Each DI and DSI number field on its own: null,
    // empty and a single blank give zeros.
    void indicadoresENumerosDosDocumentos_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::addColumn<QVariant>("flag");
        QTest::addColumn<QByteArray>("escrita");
        QTest::addColumn<QVariant>("numero");
        QTest::addColumn<QVariant>("numeroAntigo");
        QTest::addColumn<QByteArray>("numeros"); // columns 3 to 27 of records 35 and 36
        for (bool mensal : {true, false}) {
            const char* tipo = mensal ? "mensal" : "individual";
            QTest::addRow("%s: S", tipo) << mensal << QVariant("S") << QByteArray("S") << QVariant("0812345678")
                                         << QVariant() << QByteArray("0812345678") + QByteArray(15, '0');
            QTest::addRow("%s: N", tipo) << mensal << QVariant("N") << QByteArray("N") << QVariant(" ")
                                         << QVariant("123456789012345") << QByteArray(10, '0') + "123456789012345";
            QTest::addRow("%s: nulo", tipo) << mensal << QVariant() << QByteArray(mensal ? "N" : " ")
                                            << QVariant(QString("")) << QVariant(" ") << QByteArray(25, '0');
            QTest::addRow("%s: vazio", tipo) << mensal << QVariant(QString("")) << QByteArray(mensal ? "N" : " ")
                                             << QVariant() << QVariant(QString("")) << QByteArray(25, '0');
            // An unknown flag "X" becomes "N" in a monthly record and stays "X" in an individual
            // one. The numbers "12" and "7" are right-aligned with zeros.
            QTest::addRow("%s: outro", tipo) << mensal << QVariant("X") << QByteArray(mensal ? "N" : "X")
                                             << QVariant("12") << QVariant("7") << QByteArray("0000000012") + "000000000000007";
        }
    }
    void indicadoresENumerosDosDocumentos()
    {
        QFETCH(bool, mensal);
        QFETCH(QVariant, flag);
        QFETCH(QByteArray, escrita);
        QFETCH(QVariant, numero);
        QFETCH(QVariant, numeroAntigo);
        QFETCH(QByteArray, numeros);
        const qint64 insumo = insumoUnico(mensal);
        const Campos pai = paiDocumentoInsumo(mensal, insumo);
        insere(mensal ? "ITEM_NFA_INS_MEN" : "ITEM_NFA_INS_IND", pai + Campos{{"IND_DL_288_67", flag}});
        insere(mensal ? "ITEM_DI_INS_MEN" : "ITEM_DI_INS_IND",
               pai + Campos{{"IND_DL_288_67", flag}, {"NR_DI", numero}, {"NR_DI_ANTIGA", numeroAntigo}});
        insere(mensal ? "ITEM_DSI_INS_MEN" : "ITEM_DSI_INS_IND",
               pai + Campos{{"NR_DSI", numero}, {"NR_DSI_ANTIGA", numeroAntigo}});
        const QList<QByteArray> r = registrosUnico(mensal);
        QCOMPARE(tiposDosRegistros(r), (QStringList{"00", "01", "02", "03", "31", "32", "33", "34", "35", "36", "41"}));
        // The Decreto-Lei flag sits at index 42 of record 34 and at index 32 of record 35.
        QCOMPARE(r.at(7).mid(42, 1), escrita);
        QCOMPARE(r.at(8).mid(32, 1), escrita);
        // The DI or DSI number (10 bytes) and the old number (15 bytes) at columns 3 to 27 of
        // records 35 and 36.
        QCOMPARE(r.at(8).mid(2, 25), numeros);
        QCOMPARE(r.at(9).mid(2, 25), numeros);
        // The insumo code and destination of a monthly document; blanks and "0" for an individual one.
        const QByteArray fim = mensal ? QByteArray("INS-1          1") : QByteArray(15, ' ') + "0";
        QCOMPARE(r.at(7).right(16), fim);
        QCOMPARE(r.at(8).mid(116, 16), fim);
        QCOMPARE(r.at(9).mid(44, 16), fim);
    }

    // Record 35's import values: from the DI's Decreto-Lei 288/67 row when it has one and the
    // DI's Decreto-Lei flag or its suspension flag is "S", where both pages open them.
    void registro35ValoresDeImportacao_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::addColumn<QString>("flags"); // Decreto-Lei, suspension
        QTest::addColumn<bool>("comLinha");
        QTest::addColumn<bool>("comValores");
        for (bool mensal : {true, false}) {
            const char* tipo = mensal ? "mensal" : "individual";
            QTest::addRow("%s: DL S", tipo) << mensal << "SN" << true << true;
            QTest::addRow("%s: so suspensao", tipo) << mensal << "NS" << true << true;
            QTest::addRow("%s: nenhum", tipo) << mensal << "NN" << true << false;
            QTest::addRow("%s: sem indicadores", tipo) << mensal << "" << true << false;
            QTest::addRow("%s: DL S sem linha", tipo) << mensal << "SS" << false << false;
        }
    }
    void registro35ValoresDeImportacao()
    {
        QFETCH(bool, mensal);
        QFETCH(QString, flags);
        QFETCH(bool, comLinha);
        QFETCH(bool, comValores);
        const qint64 insumo = insumoUnico(mensal);
        const qint64 di = insere(mensal ? "ITEM_DI_INS_MEN" : "ITEM_DI_INS_IND",
                                 paiDocumentoInsumo(mensal, insumo)
                                     + Campos{{"NR_DI", "1"},
                                              {"IND_DL_288_67", flags.mid(0, 1)},
                                              {"IND_SUSP_PIS_COFINS", flags.mid(1, 1)},
                                              {mensal ? "QT_INSUMO_UNID_INS" : "QT_INSUMO_UNID_NFS", "2,00000"}});
        if (comLinha) {
            insere(mensal ? "ITEM_IMPORT_288_INS_MEN" : "ITEM_IMPORT_288_INS",
                   {{"ID_ITEM_DI", di},
                    {mensal ? "VL_INSUMO_UNID_INS" : "VL_INS_PROD_UNID_NFS", "1,0000000"},
                    {"CD_MOEDA_NEG", "220"},
                    {mensal ? "VL_FRETE_UNID_INT" : "VL_FRETE_UNID_NFS", "2,0000000"},
                    {"CD_MOEDA_FRETE", "978"},
                    {mensal ? "VL_SEGURO_UNID_INT" : "VL_SEGURO_UNID_NFS", "3,0000000"},
                    {"CD_MOEDA_SEGURO", "790"}});
        }
        const QList<QByteArray> r = registrosUnico(mensal);
        const QByteArray r35 = r.at(7);
        QVERIFY(r35.startsWith("35"));
        QCOMPARE(r35.size(), 133);
        // The document's quantity "2,00000", at index 33.
        QCOMPARE(r35.mid(33, 14), QByteArray("00000000200000"));
        QCOMPARE(r35.mid(47, 69), comValores ? QByteArray("00000000000010000000" "220" "00000000000020000000" "978"
                                                          "00000000000030000000" "790")
                                             : QByteArray("00000000000000000000" "000" "00000000000000000000" "000"
                                                          "00000000000000000000" "000"));
        // The suspension flag is written as stored, or a blank when empty.
        QCOMPARE(r35.right(1), flags.mid(1, 1).toLatin1().leftJustified(1, ' '));
    }

    // Record 36's values: a monthly DSI's only under its suspension "S", an individual one's always.
    void registro36Valores_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::addColumn<QVariant>("suspensao");
        QTest::addColumn<bool>("comValores");
        for (bool mensal : {true, false}) {
            const char* tipo = mensal ? "mensal" : "individual";
            QTest::addRow("%s: S", tipo) << mensal << QVariant("S") << true;
            QTest::addRow("%s: N", tipo) << mensal << QVariant("N") << !mensal;
            QTest::addRow("%s: nulo", tipo) << mensal << QVariant() << !mensal;
        }
    }
    void registro36Valores()
    {
        QFETCH(bool, mensal);
        QFETCH(QVariant, suspensao);
        QFETCH(bool, comValores);
        const qint64 insumo = insumoUnico(mensal);
        insere(mensal ? "ITEM_DSI_INS_MEN" : "ITEM_DSI_INS_IND",
               paiDocumentoInsumo(mensal, insumo)
                   + Campos{{"NR_DSI", "1"},
                            {"NR_BEM", "7"},
                            {mensal ? "QT_INSUMO_UNID_INS" : "QT_INSUMO_UNID_NFS", "2,00000"},
                            {mensal ? "VL_PROD_UNID_PROD" : "VL_INS_UNID_PROD", "1,0000000"},
                            {"CD_MOEDA_NEG", "220"},
                            {"VL_FRETE_UNID_INT", "2,0000000"},
                            {"CD_MOEDA_FRETE", "978"},
                            {"VL_SEGURO_UNID_INT", "3,0000000"},
                            {"CD_MOEDA_SEGURO", "790"},
                            {"IND_SUSP_PIS_COFINS", suspensao}});
        const QList<QByteArray> r = registrosUnico(mensal);
        const QByteArray r36 = r.at(7);
        QVERIFY(r36.startsWith("36"));
        QCOMPARE(r36.size(), 130);
        // NR_BEM "7" as "007", then the quantity "2,00000".
        QCOMPARE(r36.mid(27, 17), QByteArray("007" "00000000200000"));
        QCOMPARE(r36.mid(60, 69), comValores ? QByteArray("00000000000010000000" "220" "00000000000020000000" "978"
                                                          "00000000000030000000" "790")
                                             : QByteArray("00000000000000000000" "000" "00000000000000000000" "000"
                                                          "00000000000000000000" "000"));
        // The stored suspension flag in the last byte, with a blank for NULL.
        QCOMPARE(r36.right(1), suspensao.toString().toLatin1().leftJustified(1, ' '));
    }

    // An insumo code holding an apostrophe reaches every lookup as a value: its total, its
    // consolidated row and its documents are found, and the statements stay whole.
    void codigoComApostrofo_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::newRow("mensal") << true;
        QTest::newRow("individual") << false;
    }
    void codigoComApostrofo()
    {
        QFETCH(bool, mensal);
        // Fourteen characters, which fit the 15-byte code field.
        const QString codigo = QStringLiteral("O'BRIEN' OR '1");
        const qint64 insumo = insumoUnico(mensal, codigo, 40000);
        insere(mensal ? "INSUMO_VUT" : "INSUMO_VUT_IND", {{"ID_VUT_MICRO", idUnico(mensal)},
                                                          {"CD_INT_INSUMO", codigo},
                                                          {mensal ? "QT_TOT_INS_EST" : "QT_TOT_INS", "5,00000"}});
        insere(mensal ? "ITEM_NFA_INS_MEN" : "ITEM_NFA_INS_IND",
               paiDocumentoInsumo(mensal, insumo, codigo) + Campos{{"NR_NF_AQUIS", "42"}});
        // A document of another code at the same destination stays out.
        if (mensal)
            insere("ITEM_NFA_INS_MEN", paiDocumentoInsumo(true, 0, QStringLiteral("O")) + Campos{{"NR_NF_AQUIS", "1"}});
        const QList<QByteArray> r = registrosUnico(mensal);
        // Exactly one record 34: the document of code "O" is not written.
        QCOMPARE(tiposDosRegistros(r), (QStringList{"00", "01", "02", "03", "31", "32", "33", "34", "41"}));
        const QByteArray campoCodigo = codigo.toLatin1().leftJustified(15, ' ');
        QCOMPARE(r.at(5).mid(20, 15), campoCodigo);
        // The code and then the insumo's total "5,00000".
        QCOMPARE(r.at(6).mid(5, 29), campoCodigo + "00000000500000");
        if (mensal)
            QCOMPARE(r.at(6).right(14), QByteArray("00000000200000"));
        // The document's NR_NF_AQUIS "42", as "000042".
        QCOMPARE(r.at(7).mid(21, 6), QByteArray("000042"));
    }

    // Insumo values longer than their fields: names, units and justifications cut in bytes;
    // codes, flags and numbers stop the write and leave no file.
    void valoresLongosNosInsumos_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::addColumn<QString>("comando"); // an UPDATE with the value
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("registro"); // index of the record holding the field
        QTest::addColumn<int>("inicio");
        QTest::addColumn<QByteArray>("campo");
        QTest::addColumn<QString>("descricao"); // empty: written, cut
        QTest::newRow("nome do insumo") << true << "UPDATE INSUMO_ITEM_VUT_MEN SET NM_INT_INSUMO = ?" << QString(50, u'ç')
                                        << 5 << 44 << QByteArray(45, '\xe7') << QString();
        // The unit at column 89 of record 32, following the 45-byte name.
        QTest::newRow("unidade do insumo")
            << false << "UPDATE INSUMO_ITEM_NFS SET NM_UNID_MED_INSUMO = ?" << QStringLiteral("UNIDADE DE MEDIDA LONGA")
            << 5 << 89 << QByteArray("UNIDADE DE MEDIDA LO") << QString();
        // The IPI justification at column 294 of record 33: 35 bytes plus the 258-byte II block.
        QTest::newRow("justificativa") << true << "UPDATE JUST_DIF_ALIQ_INS_VUT_MEN SET JUST_IPI_DIF_TIPI = ?"
                                       << QString(300, u'j') << 6 << 294 << QByteArray(253, 'j') << QString();
        QTest::newRow("codigo do insumo")
            << false << "UPDATE INSUMO_ITEM_NFS SET CD_INT_INSUMO = ?" << "ABCDEFGHIJKLMNOP" << 0 << 0 << QByteArray()
            << "Registro 32, coluna 21: o valor \"ABCDEFGHIJKLMNOP\" excede as 15 posições do campo.";
        // "1000,00" at 2 decimals is 100000, six digits against five positions.
        QTest::newRow("aliquota") << true << "UPDATE JUST_DIF_ALIQ_INS_VUT_MEN SET ALIQ_II_DIF_TEC = ?" << "1000,00" << 0
                                  << 0 << QByteArray()
                                  << "Registro 33, coluna 289: o valor \"1000,00\" excede as 5 posições do campo.";
        QTest::newRow("serie da nota") << false << "UPDATE ITEM_NFA_INS_IND SET NR_SERIE_NF_AQUIS = ?" << "ABCDEF" << 0
                                       << 0 << QByteArray()
                                       << "Registro 34, coluna 17: o valor \"ABCDEF\" excede as 5 posições do campo.";
        QTest::newRow("numero da DI") << true << "UPDATE ITEM_DI_INS_MEN SET NR_DI = ?" << "12345678901" << 0 << 0
                                      << QByteArray()
                                      << "Registro 35, coluna 3: o valor \"12345678901\" excede as 10 posições do campo.";
        QTest::newRow("indicador da DSI") << false << "UPDATE ITEM_DSI_INS_IND SET IND_SUSP_PIS_COFINS = ?" << "SN" << 0
                                          << 0 << QByteArray()
                                          << "Registro 36, coluna 130: o valor \"SN\" excede as 1 posições do campo.";
    }
    void valoresLongosNosInsumos()
    {
        QFETCH(bool, mensal);
        QFETCH(QString, comando);
        QFETCH(QString, valor);
        QFETCH(int, registro);
        QFETCH(int, inicio);
        QFETCH(QByteArray, campo);
        QFETCH(QString, descricao);
        const qint64 insumo = insumoUnico(mensal);
        // A filled justification row, so the record 33 UPDATEs have a row to change.
        insere(mensal ? "JUST_DIF_ALIQ_INS_VUT_MEN" : "JUST_DIF_ALIQ_INS_VUT_IND",
               {{mensal ? "ID_INSUMO_ITEM" : "ID_INSUMO", insumo}, {"JUST_II_DIF_TEC", "J"}, {"ALIQ_II_DIF_TEC", "1,00"},
                {"JUST_IPI_DIF_TIPI", "J"}, {"ALIQ_IPI_DIF_TIPI", "1,00"}});
        const Campos pai = paiDocumentoInsumo(mensal, insumo);
        // Empty NFA, DI and DSI rows give the record 34, 35 and 36 UPDATEs a row to hit.
        insere(mensal ? "ITEM_NFA_INS_MEN" : "ITEM_NFA_INS_IND", pai);
        insere(mensal ? "ITEM_DI_INS_MEN" : "ITEM_DI_INS_IND", pai);
        insere(mensal ? "ITEM_DSI_INS_MEN" : "ITEM_DSI_INS_IND", pai);
        executa(comando, {valor});
        const QByteArray anterior("arquivo anterior\r\n");
        preExistente(arquivoUnico(mensal), anterior);
        grava(idUnico(mensal));
        if (descricao.isEmpty()) {
            verificaSucesso();
            const QByteArray linha = registros(arquivoUnico(mensal)).value(registro);
            // Record 32 is 122 bytes and record 33 is 565.
            QCOMPARE(linha.size(), registro == 5 ? 122 : 565);
            QCOMPARE(linha.mid(inicio - 1, campo.size()), campo);
        } else {
            verificaFalha(FALHA + descricao);
            QCOMPARE(lido(arquivoUnico(mensal)), anterior);
            QCOMPARE(conteudo(), QStringList{arquivoUnico(mensal)});
        }
    }
};

// Generates main for the test class; the moc include below compiles the Q_OBJECT class declared in
// this .cpp.
QTEST_MAIN(TesteGravaArquivo)
#include "tst_gravaarquivo.moc"
