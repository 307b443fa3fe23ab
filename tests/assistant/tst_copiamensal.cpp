// The copy of a stored monthly declaration from "Copiar Declaração": what the copy holds under
// each kind, the progress, the commit before the announcement, and a copy refused halfway.
#include "AssistenteTeste.h"

#include "assistant/frmAssistenteVUT.h"
#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "filepicker/frmManipulaArquivo.h"
#include "platform/CampoMascarado.h"
#include "platform/CampoTexto.h"
#include "platform/Opcoes.h"
#include "recordfile/GravaArquivoVUT.h"
#include "recordfile/RestauraArquivoVUT.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QKeyEvent>
#include <QMdiSubWindow>

#include <tuple>

using namespace vut;
using namespace teste;
namespace Modo = vut::ModoManipulaArquivo;

namespace {

const QString ORIGEM = QStringLiteral("00007/26");

// One declaration with a row in the tables the copy reads; a product code holding an
// apostrophe, a null and blanks at the ends among the values written row by row.
void insereFixture()
{
    Declaracao d = mensal(ORIGEM, QStringLiteral("2026-02-03"));
    d.retificacao = QStringLiteral("S");
    d.referencia = QStringLiteral("012026");
    insere(d);
    Executa(QStringLiteral("UPDATE VUT SET NR_VUT = '2600000128', NR_PROC_ADM_FISCAL = 'P1', IND_RESTITUICAO = 'S', "
                           "NR_SEQ_RETIF_VUT = '3' WHERE ID_VUT_MICRO = '00007/26'"));
    Insere("VALORES_DIVER_RETIF", {{"ID_VUT_MICRO", ORIGEM}, {"CD_MOD_RETIF", "1"}, {"CD_TIPO_DIVER_RETIF", "2"},
                                   {"VL_TOTAL_DIVER_RETIF", "10,00"}});
    Insere("VALORES_DIVER_MANDADO", {{"ID_VUT_MICRO", ORIGEM}, {"CD_MOD_MANDADO", "1"}, {"CD_TIPO_DIVER_MANDADO", "3"},
                                     {"VL_TOTAL_DIVER_MANDADO", "5,00"}});
    Insere("ITEM_VUT_MEN", {{"ID_VUT_MICRO", ORIGEM}, {"CD_INT_PRODUTO", "N1"}, {"NM_INT_PRODUTO", "Nacional"},
                            {"IND_MOD_INTERNACAO", "4"}, {"VL_PROD_UNID_PROD", "9"}});
    const qint64 ppb = Insere("ITEM_VUT_MEN", {{"ID_VUT_MICRO", ORIGEM}, {"CD_INT_PRODUTO", "C1"},
                                               {"NM_INT_PRODUTO", "Com PPB"}, {"IND_MOD_INTERNACAO", "2"},
                                               {"CD_NCM_PRODUTO", "11111111"}});
    Insere("ITEM_VUT_MEN_PI_COM_PPB", {{"ID_ITEM_VUT", ppb}, {"NR_DCRE_DCR", "77"}, {"CD_TIPO_COEF_REDUCAO", "1"}});
    Insere("DESTINO_ITEM_VUT_MEN", {{"ID_ITEM_VUT", ppb}, {"CD_LOCAL_DESTINO", "1"}, {"VL_PIS", "1,5"}});
    const qint64 pe = Insere("ITEM_VUT_MEN", {{"ID_VUT_MICRO", ORIGEM}, {"CD_INT_PRODUTO", "P'E"},
                                              {"NM_INT_PRODUTO", " Produto d'água "}, {"IND_MOD_INTERNACAO", "1"},
                                              {"NM_UNID_MED_EST", "KG"}, {"QT_PROD_UNID_PROD", QVariant()}});
    Insere("JUST_DIF_ALIQ_PROD_VUT_MEN", {{"ID_ITEM_VUT", pe}, {"JUST_II_DIF_TEC", "J"}});
    const qint64 dest = Insere("DESTINO_ITEM_VUT_MEN", {{"ID_ITEM_VUT", pe}, {"CD_LOCAL_DESTINO", "2"}});
    const qint64 diS = Insere("ITEM_DI_PE_MEN", {{"ID_DEST_PRODUTO", dest}, {"NR_DI", "A"}, {"IND_DL_288_67", " S"},
                                                 {"IND_SUSP_PIS_COFINS", ""}});
    Insere("ITEM_IMPORT_288_PE_MEN", {{"ID_ITEM_DI", diS}, {"CD_MOEDA_NEG", "220"}});
    const qint64 diN = Insere("ITEM_DI_PE_MEN", {{"ID_DEST_PRODUTO", dest}, {"NR_DI", "B"}, {"IND_DL_288_67", "N"},
                                                 {"IND_SUSP_PIS_COFINS", "N"}});
    Insere("ITEM_IMPORT_288_PE_MEN", {{"ID_ITEM_DI", diN}, {"CD_MOEDA_NEG", "999"}});
    Insere("ITEM_DSI_PE_MEN", {{"ID_DEST_PRODUTO", dest}, {"NR_DSI", "S1"}});
    Insere("ITEM_NFA_PE_MEN", {{"ID_DEST_PRODUTO", dest}, {"NR_NF_AQUIS", "F1"}});
    for (const char* codigo : {"I1", "I2"}) {
        const qint64 sem = Insere("ITEM_VUT_MEN", {{"ID_VUT_MICRO", ORIGEM}, {"CD_INT_PRODUTO", codigo},
                                                   {"IND_MOD_INTERNACAO", "3"}, {"CD_NCM_PRODUTO", "22222222"},
                                                   {"QT_PROD_UNID_EST", "4"}});
        Insere("DESTINO_ITEM_VUT_MEN", {{"ID_ITEM_VUT", sem}, {"CD_LOCAL_DESTINO", "3"}});
        const qint64 ins = Insere("INSUMO_ITEM_VUT_MEN", {{"ID_ITEM_VUT", sem}, {"NR_ORDEM", 1},
                                                          {"CD_INT_INSUMO", "X1"}, {"NM_INT_INSUMO", "Insumo"}});
        Insere("JUST_DIF_ALIQ_INS_VUT_MEN", {{"ID_INSUMO_ITEM", ins}, {"JUST_IPI_DIF_TIPI", "K"}});
    }
    Insere("NCM_VUT", {{"ID_VUT_MICRO", ORIGEM}, {"IN_MOD_INTERNACAO", "3"}, {"CD_NCM_PRODUTO", "22222222"},
                       {"QT_TOTAL_NCM", "8"}});
    Insere("NCM_VUT", {{"ID_VUT_MICRO", ORIGEM}, {"IN_MOD_INTERNACAO", "3"}, {"CD_NCM_PRODUTO", "99999999"}});
    Insere("INSUMO_VUT", {{"ID_VUT_MICRO", ORIGEM}, {"CD_INT_INSUMO", "X1"}, {"QT_TOT_INS_EST", "2"}});
    Insere("INSUMO_VUT", {{"ID_VUT_MICRO", ORIGEM}, {"CD_INT_INSUMO", "ZZ"}});
    const qint64 diIns = Insere("ITEM_DI_INS_MEN", {{"ID_VUT_MICRO", ORIGEM}, {"CD_INT_INSUMO", "X1"},
                                                    {"CD_LOCAL_DESTINO", "3"}, {"IND_SUSP_PIS_COFINS", "S"}});
    Insere("ITEM_IMPORT_288_INS_MEN", {{"ID_ITEM_DI", diIns}, {"CD_MOEDA_NEG", "790"}});
    Insere("ITEM_DSI_INS_MEN", {{"ID_VUT_MICRO", ORIGEM}, {"CD_INT_INSUMO", "X1"}, {"NR_DSI", "S2"}});
    Insere("ITEM_NFA_INS_MEN", {{"ID_VUT_MICRO", ORIGEM}, {"CD_INT_INSUMO", "X1"}, {"NR_NF_AQUIS", "F2"}});
}

// A declaration without PI sem PPB items: one PE DI and one insumo DI with the flags given, each
// with an import row, and the insumo's DSI and invoice. The PE DI's obsolete-goods flag is
// left null unless given.
void insereSemPIsemPPB(const QString& dl, const QString& suspensao, const QString& obsoleto = {})
{
    insere(mensal(ORIGEM, QStringLiteral("2026-02-03")));
    const qint64 pe = Insere("ITEM_VUT_MEN", {{"ID_VUT_MICRO", ORIGEM}, {"CD_INT_PRODUTO", "P"},
                                              {"IND_MOD_INTERNACAO", "1"}});
    const qint64 dest = Insere("DESTINO_ITEM_VUT_MEN", {{"ID_ITEM_VUT", pe}, {"CD_LOCAL_DESTINO", "2"}});
    const qint64 di = Insere("ITEM_DI_PE_MEN", {{"ID_DEST_PRODUTO", dest}, {"NR_DI", "A"}, {"IND_DL_288_67", dl},
                                                {"IND_SUSP_PIS_COFINS", suspensao},
                                                {"IND_OBSOLE_RESIDUO", obsoleto.isEmpty() ? QVariant() : obsoleto}});
    Insere("ITEM_IMPORT_288_PE_MEN", {{"ID_ITEM_DI", di}, {"CD_MOEDA_NEG", "220"}, {"VL_TOT_PROD_OBSOLE", "7,00"}});
    const qint64 diIns = Insere("ITEM_DI_INS_MEN", {{"ID_VUT_MICRO", ORIGEM}, {"CD_INT_INSUMO", "X1"},
                                                    {"CD_LOCAL_DESTINO", "3"}, {"IND_DL_288_67", dl},
                                                    {"IND_SUSP_PIS_COFINS", suspensao}});
    Insere("ITEM_IMPORT_288_INS_MEN", {{"ID_ITEM_DI", diIns}, {"CD_MOEDA_NEG", "790"}});
    Insere("ITEM_DSI_INS_MEN", {{"ID_VUT_MICRO", ORIGEM}, {"CD_INT_INSUMO", "X1"}, {"NR_DSI", "S2"}});
    Insere("ITEM_NFA_INS_MEN", {{"ID_VUT_MICRO", ORIGEM}, {"CD_INT_INSUMO", "X1"}, {"NR_NF_AQUIS", "F2"}});
}


} // namespace

class TesteCopiaMensal : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QVERIFY(!QApplication::overrideCursor()); }

    // Each kind of copy compared with its source, as (query on the copy, expected rows).
    void copia_data()
    {
        QTest::addColumn<bool>("retificadora");
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QString>("esperado");
        const QString vut = QStringLiteral("SELECT NR_VUT, NR_PROC_ADM_FISCAL, IND_RESTITUICAO, IND_RETIFICACAO, "
                                           "NR_SEQ_RETIF_VUT, DT_REGISTRO_VUT_MICRO FROM VUT WHERE ID_VUT_MICRO = '00001/26'");
        QTest::newRow("original: cabecalho sem o numero digitado")
            << false << vut << "||N|N|3|2026-02-03";
        QTest::newRow("retificadora: cabecalho") << true << vut << "2600000128||N|S|3|2026-02-03";
        const QString mes = QStringLiteral("SELECT DT_REFERENCIA_VUT FROM VUT_MENSAL WHERE ID_VUT_MICRO = '00001/26'");
        QTest::newRow("original: sem mes") << false << mes << "";
        QTest::newRow("retificadora: mes") << true << mes << "012026";
        const QString retif = QStringLiteral("SELECT CD_MOD_RETIF, VL_TOTAL_DIVER_RETIF FROM VALORES_DIVER_RETIF "
                                             "WHERE ID_VUT_MICRO = '00001/26'");
        QTest::newRow("original: sem retificacao") << false << retif << "";
        QTest::newRow("retificadora: retificacao") << true << retif << "1|10,00";
        QTest::newRow("mandado") << false
                                 << "SELECT VL_TOTAL_DIVER_MANDADO FROM VALORES_DIVER_MANDADO WHERE ID_VUT_MICRO = '00001/26'"
                                 << "5,00";
        QTest::newRow("itens por modalidade e ordem")
            << false
            << "SELECT IND_MOD_INTERNACAO, CD_INT_PRODUTO, NM_INT_PRODUTO, NM_UNID_MED_EST, QT_PROD_UNID_PROD, "
               "QT_PROD_UNID_EST, VL_PROD_UNID_PROD FROM ITEM_VUT_MEN WHERE ID_VUT_MICRO = '00001/26' ORDER BY ID_ITEM_VUT"
            << "4|N1|Nacional|<NULL>|<NULL>|<NULL>|9;2|C1|Com PPB|<NULL>|<NULL>|<NULL>|<NULL>;"
               "1|P'E| Produto d'água |<NULL>|||<NULL>;3|I1||<NULL>||<NULL>|<NULL>;3|I2||<NULL>||<NULL>|<NULL>";
        QTest::newRow("pi com ppb sob a nova chave")
            << false
            << "SELECT p.NR_DCRE_DCR, d.CD_LOCAL_DESTINO, d.VL_PIS FROM ITEM_VUT_MEN i JOIN ITEM_VUT_MEN_PI_COM_PPB p "
               "USING (ID_ITEM_VUT) JOIN DESTINO_ITEM_VUT_MEN d USING (ID_ITEM_VUT) WHERE i.ID_VUT_MICRO = '00001/26'"
            << "77|1|1,5";
        QTest::newRow("pe: di marcadas levam a importacao")
            << false
            << "SELECT di.NR_DI, di.IND_DL_288_67, m.CD_MOEDA_NEG FROM ITEM_VUT_MEN i JOIN DESTINO_ITEM_VUT_MEN d "
               "USING (ID_ITEM_VUT) JOIN ITEM_DI_PE_MEN di USING (ID_DEST_PRODUTO) LEFT JOIN ITEM_IMPORT_288_PE_MEN m "
               "USING (ID_ITEM_DI) WHERE i.ID_VUT_MICRO = '00001/26' ORDER BY di.ID_ITEM_DI"
            << "A| S|220;B|N|<NULL>";
        QTest::newRow("pe: justificativa, dsi e nfa")
            << false
            << "SELECT j.JUST_II_DIF_TEC, s.NR_DSI, n.NR_NF_AQUIS FROM ITEM_VUT_MEN i "
               "JOIN JUST_DIF_ALIQ_PROD_VUT_MEN j USING (ID_ITEM_VUT) JOIN DESTINO_ITEM_VUT_MEN d USING (ID_ITEM_VUT) "
               "JOIN ITEM_DSI_PE_MEN s USING (ID_DEST_PRODUTO) JOIN ITEM_NFA_PE_MEN n USING (ID_DEST_PRODUTO) "
               "WHERE i.ID_VUT_MICRO = '00001/26'"
            << "J|S1|F1";
        QTest::newRow("ncm partilhado uma vez, o alheio nao")
            << false << "SELECT CD_NCM_PRODUTO, QT_TOTAL_NCM FROM NCM_VUT WHERE ID_VUT_MICRO = '00001/26'"
            << "22222222|8";
        QTest::newRow("insumo partilhado uma vez, o alheio nao")
            << false << "SELECT CD_INT_INSUMO, QT_TOT_INS_EST FROM INSUMO_VUT WHERE ID_VUT_MICRO = '00001/26'" << "X1|2";
        QTest::newRow("insumos com justificativa")
            << false
            << "SELECT n.NR_ORDEM, n.CD_INT_INSUMO, j.JUST_IPI_DIF_TIPI FROM ITEM_VUT_MEN i JOIN INSUMO_ITEM_VUT_MEN n "
               "USING (ID_ITEM_VUT) JOIN JUST_DIF_ALIQ_INS_VUT_MEN j USING (ID_INSUMO_ITEM) "
               "WHERE i.ID_VUT_MICRO = '00001/26' ORDER BY n.ID_INSUMO_ITEM"
            << "1|X1|K;1|X1|K";
        QTest::newRow("documentos dos insumos")
            << false
            << "SELECT di.CD_INT_INSUMO, di.CD_LOCAL_DESTINO, di.ID_INSUMO_ITEM, m.CD_MOEDA_NEG, "
               "(SELECT NR_DSI FROM ITEM_DSI_INS_MEN WHERE ID_VUT_MICRO = '00001/26'), "
               "(SELECT NR_NF_AQUIS FROM ITEM_NFA_INS_MEN WHERE ID_VUT_MICRO = '00001/26') "
               "FROM ITEM_DI_INS_MEN di JOIN ITEM_IMPORT_288_INS_MEN m USING (ID_ITEM_DI) WHERE di.ID_VUT_MICRO = '00001/26'"
            << "X1|3|<NULL>|790|S2|F2";
    }
    void copia()
    {
        QFETCH(bool, retificadora);
        QFETCH(QString, consulta);
        QFETCH(QString, esperado);
        Ambiente amb;
        RelogioFixo relogio(QDateTime(QDate(2026, 4, 1), QTime(10, 0)));
        insereFixture();
        frmAssistenteVUT* a = copiaPrimeira(amb, retificadora, QStringLiteral("2600000128"));
        QVERIFY(a);
        QCOMPARE(amb.mensagens.textos().last(), QStringLiteral("VUT Mensal copiada com sucesso!"));
        QCOMPARE(a->idMicro, QStringLiteral("00001/26"));
        QCOMPARE(umValor(consulta), esperado);
        // The source stays as it was.
        QCOMPARE(umValor(QStringLiteral("SELECT COUNT(*) FROM ITEM_VUT_MEN WHERE ID_VUT_MICRO = '00007/26'")),
                 QStringLiteral("5"));
        QCOMPARE(coluna(a, 0), QStringLiteral("00001/26,00007/26"));
    }

    // The identifier the copy receives and the numerator it leaves, by the clock's date.
    void numerador_data()
    {
        QTest::addColumn<QDate>("data");
        QTest::addColumn<QVariantList>("linha"); // NUM_ULTIMA_VUT, ANO; empty for none
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("depois");
        QTest::addColumn<QStringList>("guardadas"); // identifiers other declarations hold
        QTest::newRow("linha do ano") << QDate(2026, 4, 1) << QVariantList{7, 26} << "00008/26" << "8|26"
            << QStringList{};
        QTest::newRow("janeiro apos o ano anterior") << QDate(2026, 1, 2) << QVariantList{40, 25} << "00001/26" << "1|26"
            << QStringList{};
        QTest::newRow("sem linha") << QDate(2026, 4, 1) << QVariantList{} << "00001/26" << "1|26" << QStringList{};
        // The source, 00007/26, is stored: the numerator behind it gives the next free one.
        QTest::newRow("atras da origem") << QDate(2026, 4, 1) << QVariantList{6, 26} << "00008/26" << "8|26"
                                         << QStringList{};
        // The clock set back a year and forward again: the count restarts onto its own year's.
        QTest::newRow("ano recomecado sobre guardadas")
            << QDate(2027, 3, 1) << QVariantList{9, 26} << "00003/27" << "3|27" << QStringList{"00001/27", "00002/27"};
        QTest::newRow("relogio atrasado") << QDate(2026, 4, 1) << QVariantList{3, 27} << "00002/26" << "2|26"
                                          << QStringList{"00001/26"};
    }
    void numerador()
    {
        QFETCH(QDate, data);
        QFETCH(QVariantList, linha);
        QFETCH(QString, id);
        QFETCH(QString, depois);
        QFETCH(QStringList, guardadas);
        Ambiente amb;
        RelogioFixo relogio(QDateTime(data, QTime(10, 0)));
        insereFixture();
        if (!linha.isEmpty())
            Insere("ARQUIVO_NUMERADOR", {{"NUM_ULTIMA_VUT", linha.at(0)}, {"ANO", linha.at(1)}});
        for (const QString& g : guardadas)
            Insere("VUT", {{"ID_VUT_MICRO", g}});
        frmAssistenteVUT* a = preparaCopia(amb, false);
        QVERIFY(a);
        QCOMPARE(a->txtIdentificadorNovaVUT->texto().trimmed(), id);
        amb.mensagens.responde(plat::Resposta::Sim);
        QTest::mouseClick(a->cmdOKCopia, Qt::LeftButton);
        QVERIFY2(amb.mensagens.textos().last().endsWith(QLatin1String("copiada com sucesso!")),
                 qPrintable(amb.mensagens.textos().join(u';')));
        QCOMPARE(a->idMicro, id);
        QCOMPARE(umValor(QStringLiteral("SELECT NUM_ULTIMA_VUT, ANO FROM ARQUIVO_NUMERADOR")), depois);
        QCOMPARE(umValor(QStringLiteral("SELECT COUNT(*) FROM ITEM_VUT_MEN WHERE ID_VUT_MICRO = '%1'").arg(id)),
                 QStringLiteral("5"));
    }

    // The identifier the frame showed is taken by another declaration before Yes: the copy is
    // stored under the next free one, which the numerator keeps, and nothing ends.
    void idTomadoDepoisDeMostrado()
    {
        Ambiente amb;
        RelogioFixo relogio(QDateTime(QDate(2026, 4, 1), QTime(10, 0)));
        insereFixture();
        frmAssistenteVUT* a = preparaCopia(amb, false);
        QVERIFY(a);
        QCOMPARE(a->txtIdentificadorNovaVUT->texto().trimmed(), QStringLiteral("00001/26"));
        Insere("VUT", {{"ID_VUT_MICRO", "00001/26"}});
        amb.mensagens.responde(plat::Resposta::Sim);
        QTest::mouseClick(a->cmdOKCopia, Qt::LeftButton);
        QCOMPARE(amb.mensagens.textos().last(), QStringLiteral("VUT Mensal copiada com sucesso!"));
        QCOMPARE(a->idMicro, QStringLiteral("00002/26"));
        QCOMPARE(umValor(QStringLiteral("SELECT NUM_ULTIMA_VUT, ANO FROM ARQUIVO_NUMERADOR")), QStringLiteral("2|26"));
        QCOMPARE(umValor(QStringLiteral("SELECT COUNT(*) FROM ITEM_VUT_MEN WHERE ID_VUT_MICRO = '00002/26'")),
                 QStringLiteral("5"));
    }

    // The record file of a rectifying copy, from its first item record on, is the source's: a
    // column the copy dropped would show here. The DI flagged "N" and "N" keeps no import row
    // in the copy by design, so this fixture's one loses its own first; a flag holds one character
    // in the file, so the blank-led flag is written plain here.
    void arquivoIgual()
    {
        Ambiente amb;
        RelogioFixo relogio(QDateTime(QDate(2026, 4, 1), QTime(10, 0)));
        insereFixture();
        Executa(QStringLiteral("DELETE FROM ITEM_IMPORT_288_PE_MEN WHERE CD_MOEDA_NEG = '999'"));
        // A flag field holds one character in the file.
        Executa(QStringLiteral("UPDATE ITEM_DI_PE_MEN SET IND_DL_288_67 = 'S', IND_SUSP_PIS_COFINS = 'N' WHERE NR_DI = 'A'"));
        // A PI sem PPB product's destination is written only with its quantity.
        Executa(QStringLiteral("UPDATE DESTINO_ITEM_VUT_MEN SET QT_PROD_LOC_DEST = '1,00000' WHERE CD_LOCAL_DESTINO = '3'"));
        frmAssistenteVUT* a = copiaPrimeira(amb, true, QStringLiteral("2600000128"));
        QVERIFY(a);
        const QList<QByteArray> origem = registrosDeItens(ORIGEM);
        QVERIFY2(origem.size() > 5, qPrintable(amb.mensagens.textos().join(u';')));
        QCOMPARE(registrosDeItens(QStringLiteral("00001/26")), origem);
    }

    // A number typed under "Retificadora" and left in the field by "Original": the original
    // copy stores none, so Gravar Backup and Gravar para Transmissão declare none in record 03,
    // and read back it is no retificação. A "Retificadora" copy keeps its number all the way.
    void numeroNoArquivo_data()
    {
        QTest::addColumn<bool>("retificadora");
        QTest::addColumn<QString>("gravacao");
        QTest::addColumn<QString>("leitura");
        QTest::addColumn<QString>("guardada"); // NR_VUT|IND_RETIFICACAO of the copy
        QTest::addColumn<QString>("numero");   // record 03, columns 3 to 12
        QTest::addColumn<QString>("lida");     // NR_VUT|IND_RETIFICACAO read back
        for (const auto& [nome, gravacao, leitura] :
             {std::tuple{"backup", Modo::GravarBackup, Modo::RestaurarBackup},
              std::tuple{"transmissao", Modo::GravarTransmissao, Modo::ImportarVUT}}) {
            QTest::addRow("original, %s", nome)
                << false << gravacao << leitura << "|N" << "0000000000" << "|N";
            QTest::addRow("retificadora, %s", nome)
                << true << gravacao << leitura << "2600000128|S" << "2600000128" << "2600000128|S";
        }
    }
    void numeroNoArquivo()
    {
        QFETCH(bool, retificadora);
        QFETCH(QString, gravacao);
        QFETCH(QString, leitura);
        QFETCH(QString, guardada);
        QFETCH(QString, numero);
        QFETCH(QString, lida);
        Ambiente amb;
        RelogioFixo relogio(QDateTime(QDate(2026, 4, 1), QTime(10, 0)));
        insere(mensal(ORIGEM, QStringLiteral("2026-02-03")));
        frmAssistenteVUT* a = copiaPrimeira(amb, retificadora, QStringLiteral("2600000128"));
        QVERIFY(a);
        QCOMPARE(amb.mensagens.textos().last(), QStringLiteral("VUT Mensal copiada com sucesso!"));
        const QString copia = a->idMicro;
        QCOMPARE(umValor(QStringLiteral("SELECT NR_VUT, IND_RETIFICACAO FROM VUT WHERE ID_VUT_MICRO = '%1'").arg(copia)),
                 guardada);

        QTemporaryDir pasta;
        const QString arquivo = QString(copia).remove(u'/');
        amb.principal.definePainel(1, gravacao);
        vDiretorioGravacao = pasta.path() + u'/';
        amb.mensagens.limpa();
        GravaArquivoVUT(copia);
        vDiretorioGravacao.clear();
        QCOMPARE(amb.mensagens.textos(),
                 QStringList{gravacao == Modo::GravarBackup ? QStringLiteral("Backup realizado com sucesso.")
                                                             : QStringLiteral("Arquivo gerado.")});
        QByteArray registro03;
        for (const QByteArray& linha : ConteudoArquivo(pasta.filePath(arquivo)).split('\n'))
            if (linha.startsWith("03"))
                registro03 = linha;
        QCOMPARE(QString::fromLatin1(registro03.mid(2, 10)), numero);

        // Read back alone: no stored declaration for the file to replace.
        Executa(QStringLiteral("DELETE FROM VUT"));
        amb.principal.definePainel(1, leitura);
        vImportaTabela = QStringLiteral("NAO");
        amb.mensagens.limpa();
        RestauraArquivoVUT(pasta.path(), arquivo);
        QCOMPARE(amb.mensagens.quantidade(), 1);
        QCOMPARE(umValor(QStringLiteral("SELECT NR_VUT, IND_RETIFICACAO FROM VUT")), lida);
    }

    // The progress in five steps; at the first event point a second OK, a close of the
    // assistant and of the main window, and user input change nothing; the announcement comes
    // only once another connection sees the copy and the numerator.
    void andamento()
    {
        Ambiente amb;
        RelogioFixo relogio(QDateTime(QDate(2026, 4, 1), QTime(10, 0)));
        insereFixture();
        frmAssistenteVUT* a = preparaCopia(amb, false);
        QVERIFY(a);
        QList<int> valores;
        QStringList rotulos;
        connect(a->ProgBarCopia, &QProgressBar::valueChanged, a, [&](int v) {
            valores << v;
            rotulos << a->lblCopiaAnd->text();
        });
        bool noPonto = false;
        QTimer::singleShot(0, a, [&] {
            noPonto = true;
            QVERIFY(!a->cmdOKCopia->isEnabled());
            a->cmdOKCopia->click();
            QVERIFY(!a->Descarrega());
            amb.principal.close();
            QCoreApplication::postEvent(a->cmdOKCopia, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
            QCoreApplication::postEvent(a->cmdOKCopia, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
        });
        QString vistoPorOutra;
        const plat::Respondedor anterior = plat::DefineRespondedor([&](const plat::PedidoMensagem& p) {
            if (p.texto == QLatin1String("VUT Mensal copiada com sucesso!")) {
                QSqlDatabase outra = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("outra"));
                outra.setDatabaseName(CaminhoBanco());
                if (outra.open()) {
                    QSqlQuery q(outra);
                    q.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM VUT WHERE ID_VUT_MICRO = '00001/26') || '|' || "
                                          "(SELECT NUM_ULTIMA_VUT || '/' || ANO FROM ARQUIVO_NUMERADOR)"));
                    if (q.next())
                        vistoPorOutra = q.value(0).toString();
                }
                outra.close();
                outra = QSqlDatabase();
                QSqlDatabase::removeDatabase(QStringLiteral("outra"));
                return plat::Resposta::OK;
            }
            return plat::Resposta::Sim;
        });
        QTest::mouseClick(a->cmdOKCopia, Qt::LeftButton);
        plat::DefineRespondedor(anterior);

        QVERIFY(noPonto);
        QCOMPARE(valores, (QList<int>{20, 40, 60, 80, 100, 0}));
        QCOMPARE(rotulos.at(4), QStringLiteral("Cópia em andamento ... AGUARDE"));
        QCOMPARE(vistoPorOutra, QStringLiteral("1|1/26"));
        QCOMPARE(umValor(QStringLiteral("SELECT COUNT(*) FROM VUT")), QStringLiteral("2"));
        QVERIFY(!a->descarregada());
        QVERIFY(amb.principal.isVisible());
        QVERIFY(a->cmdOKCopia->isEnabledTo(a->FraAssistenteVUT_Copia));
        QVERIFY(!cn->emTransacao());
    }

    // A DI of obsolete goods outside Decreto-Lei and suspension (as a restore brings one): its
    // record 13 declares the import row's total, in the copy of either kind as in the source.
    void totalObsoletoNoRegistro13_data()
    {
        QTest::addColumn<bool>("retificadora");
        QTest::newRow("original") << false;
        QTest::newRow("retificadora") << true;
    }
    void totalObsoletoNoRegistro13()
    {
        QFETCH(bool, retificadora);
        Ambiente amb;
        RelogioFixo relogio(QDateTime(QDate(2026, 4, 1), QTime(10, 0)));
        insereSemPIsemPPB(QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("S"));
        Executa(QStringLiteral("UPDATE ITEM_IMPORT_288_PE_MEN SET VL_TOT_PROD_OBSOLE = '77,77'"));
        QVERIFY(copiaPrimeira(amb, retificadora, QStringLiteral("2600000128")));
        const QList<QByteArray> origem = registrosDoTipo(ORIGEM, "13");
        QCOMPARE(origem.size(), 1);
        QCOMPARE(origem.first().mid(117, 15), QByteArray("000000000007777"));
        QCOMPARE(registrosDoTipo(QStringLiteral("00001/26"), "13"), origem);
    }

    // A DI's import values go with it when either flag, trimmed, is "S", and only then; a PE
    // DI's also with its obsolete-goods flag "S", whose total they hold (an insumo DI has no such
    // flag). The insumo documents hang from the declaration, so they go with it without PI sem
    // PPB items.
    void marcasDI_data()
    {
        QTest::addColumn<QString>("dl");
        QTest::addColumn<QString>("suspensao");
        QTest::addColumn<QString>("obsoleto");   // the PE DI's
        QTest::addColumn<QString>("importacao"); // the PE's and the insumo's currency in the copy
        QTest::newRow("decreto-lei S, suspensao N") << "S" << "N" << "N" << "220|7,00;790";
        QTest::newRow("decreto-lei N, suspensao S") << "N" << "S" << "" << "220|7,00;790";
        QTest::newRow("N e N com importacao na origem") << "N" << "N" << "N" << "";
        QTest::newRow("S com branco a frente, suspensao vazia") << " S" << "" << "" << "220|7,00;790";
        QTest::newRow("N e N, obsolescencia S") << "N" << "N" << "S" << "220|7,00";
        QTest::newRow("N e N, obsolescencia S com branco a frente") << "N" << "N" << " S" << "220|7,00";
    }
    void marcasDI()
    {
        QFETCH(QString, dl);
        QFETCH(QString, suspensao);
        QFETCH(QString, obsoleto);
        QFETCH(QString, importacao);
        Ambiente amb;
        RelogioFixo relogio(QDateTime(QDate(2026, 4, 1), QTime(10, 0)));
        insereSemPIsemPPB(dl, suspensao, obsoleto);
        QVERIFY(copiaPrimeira(amb, false));
        QCOMPARE(amb.mensagens.textos().last(), QStringLiteral("VUT Mensal copiada com sucesso!"));
        QCOMPARE(umValor(QStringLiteral(
                     "SELECT m.CD_MOEDA_NEG || '|' || m.VL_TOT_PROD_OBSOLE FROM ITEM_VUT_MEN i "
                     "JOIN DESTINO_ITEM_VUT_MEN d USING (ID_ITEM_VUT) JOIN ITEM_DI_PE_MEN di USING (ID_DEST_PRODUTO) "
                     "JOIN ITEM_IMPORT_288_PE_MEN m USING (ID_ITEM_DI) WHERE i.ID_VUT_MICRO = '00001/26' "
                     "UNION ALL SELECT m.CD_MOEDA_NEG FROM ITEM_DI_INS_MEN di JOIN ITEM_IMPORT_288_INS_MEN m "
                     "USING (ID_ITEM_DI) WHERE di.ID_VUT_MICRO = '00001/26'")),
                 importacao);
        // The DIs themselves, their flags as stored, and the insumo's other documents, always.
        QCOMPARE(umValor(QStringLiteral(
                     "SELECT di.IND_DL_288_67 || '|' || di.IND_SUSP_PIS_COFINS FROM ITEM_VUT_MEN i "
                     "JOIN DESTINO_ITEM_VUT_MEN d USING (ID_ITEM_VUT) JOIN ITEM_DI_PE_MEN di USING (ID_DEST_PRODUTO) "
                     "WHERE i.ID_VUT_MICRO = '00001/26' UNION ALL "
                     "SELECT IND_DL_288_67 || '|' || IND_SUSP_PIS_COFINS || '|' || CD_INT_INSUMO || '|' || "
                     "CD_LOCAL_DESTINO FROM ITEM_DI_INS_MEN WHERE ID_VUT_MICRO = '00001/26' UNION ALL "
                     "SELECT NR_DSI FROM ITEM_DSI_INS_MEN WHERE ID_VUT_MICRO = '00001/26' UNION ALL "
                     "SELECT NR_NF_AQUIS FROM ITEM_NFA_INS_MEN WHERE ID_VUT_MICRO = '00001/26'")),
                 QStringLiteral("%1|%2;%1|%2|X1|3;S2;F2").arg(dl, suspensao));
    }

    // Input thrown at the copy while it runs (an Enter and a click, posted and sent, at an event
    // point) reaches nothing, so the success message, a real box here, stays up until its own
    // answer comes.
    void entradaDescartada()
    {
        Ambiente amb;
        RelogioFixo relogio(QDateTime(QDate(2026, 4, 1), QTime(10, 0)));
        insereFixture();
        frmAssistenteVUT* a = preparaCopia(amb, false);
        QVERIFY(a);
        const EntradaNaCopia r = CopiaSobEntrada(a, QStringLiteral("VUT Mensal copiada com sucesso!"));
        QVERIFY(r.noPonto);
        QVERIFY(r.respondidaPeloTeste);
        QCOMPARE(r.resposta, plat::Resposta::OK);
        QCOMPARE(r.vistas, QStringList{});
        QCOMPARE(umValor(QStringLiteral("SELECT COUNT(*) FROM VUT")), QStringLiteral("2"));
        QVERIFY(!cn->emTransacao());
    }

    // Afterwards the list is read again in ascending order of identifier, the copy among the
    // others with its source's creation date.
    void listaAposCopia()
    {
        Ambiente amb;
        RelogioFixo relogio(QDateTime(QDate(2026, 4, 1), QTime(10, 0)));
        insereFixture();
        insere(mensal(QStringLiteral("00003/25"), QStringLiteral("2025-12-30")));
        frmAssistenteVUT* a = amb.abre("mnuDeclaracaoCopiarDeclaracao");
        QVERIFY(a);
        QCOMPARE(coluna(a, 0), QStringLiteral("00007/26,00003/25"));
        clicaLinha(a, 0);
        QTest::mouseClick(a->cmdOk, Qt::LeftButton);
        escolhe(a->OptNormal);
        amb.mensagens.responde(plat::Resposta::Sim);
        QTest::mouseClick(a->cmdOKCopia, Qt::LeftButton);
        QCOMPARE(coluna(a, 0), QStringLiteral("00001/26,00003/25,00007/26"));
        QCOMPARE(coluna(a, 2), QStringLiteral("03/02/2026,30/12/2025,03/02/2026"));
        QCOMPARE(linhaAtual(a), 0);
    }

    // The copy's lookups of the totals it already wrote, and the copies they guard, reach the
    // tables' keys instead of reading them whole.
    void totaisPorIndice_data()
    {
        QTest::addColumn<QString>("consulta");
        QTest::newRow("NCM_VUT: existe") << "SELECT CD_NCM_PRODUTO FROM NCM_VUT WHERE ID_VUT_MICRO = ? "
                                            "AND CD_NCM_PRODUTO = ? AND IN_MOD_INTERNACAO = '3'";
        QTest::newRow("NCM_VUT: copia")
            << "INSERT INTO NCM_VUT (ID_VUT_MICRO, IN_MOD_INTERNACAO, CD_NCM_PRODUTO, QT_TOTAL_NCM) SELECT ?, "
               "IN_MOD_INTERNACAO, CD_NCM_PRODUTO, QT_TOTAL_NCM FROM NCM_VUT WHERE ID_VUT_MICRO = ? "
               "AND CD_NCM_PRODUTO = ? AND IN_MOD_INTERNACAO = '3' ORDER BY rowid";
        QTest::newRow("INSUMO_VUT: existe") << "SELECT CD_INT_INSUMO FROM INSUMO_VUT WHERE ID_VUT_MICRO = ? "
                                               "AND CD_INT_INSUMO = ?";
        QTest::newRow("INSUMO_VUT: copia")
            << "INSERT INTO INSUMO_VUT (ID_VUT_MICRO, CD_INT_INSUMO, QT_TOT_INS_EST) SELECT ?, CD_INT_INSUMO, "
               "QT_TOT_INS_EST FROM INSUMO_VUT WHERE ID_VUT_MICRO = ? AND CD_INT_INSUMO = ? ORDER BY rowid";
        QTest::newRow("INSUMO_VUT_IND: existe") << "SELECT CD_INT_INSUMO FROM INSUMO_VUT_IND WHERE ID_VUT_MICRO = ? "
                                                   "AND CD_INT_INSUMO = ?";
        QTest::newRow("INSUMO_VUT_IND: copia")
            << "INSERT INTO INSUMO_VUT_IND (ID_VUT_MICRO, CD_INT_INSUMO, QT_TOT_INS) SELECT ?, CD_INT_INSUMO, "
               "QT_TOT_INS FROM INSUMO_VUT_IND WHERE ID_VUT_MICRO = ? AND CD_INT_INSUMO = ? ORDER BY rowid";
    }
    void totaisPorIndice()
    {
        QFETCH(QString, consulta);
        BancoTeste banco;
        // Literal values stand for the bound ones: the plan is the same for an equality.
        consulta.replace(u'?', QStringLiteral("'X'"));
        const QString plano = Consulta(QStringLiteral("EXPLAIN QUERY PLAN ") + consulta).join(u'\n');
        QVERIFY2(plano.contains(QStringLiteral("USING INDEX sqlite_autoindex_"))
                     || plano.contains(QStringLiteral("USING COVERING INDEX sqlite_autoindex_")),
                 qPrintable(plano));
        QVERIFY2(!plano.contains(QStringLiteral("SCAN")), qPrintable(plano));
    }

    // An insert refused halfway: the error routine, nothing committed, the numerator
    // untouched, no announcement, the pointer and the buttons back.
    void recusada()
    {
        Ambiente amb;
        RelogioFixo relogio(QDateTime(QDate(2026, 4, 1), QTime(10, 0)));
        insereFixture();
        Executa(QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON ITEM_DI_PE_MEN WHEN NEW.NR_DI = 'B' "
                               "BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
        frmAssistenteVUT* a = preparaCopia(amb, false);
        QVERIFY(a);
        amb.mensagens.responde(plat::Resposta::Sim);
        QVERIFY_THROWS_EXCEPTION(plat::ProgramaEncerrado, a->cmdOKCopia_Click());
        QVERIFY(amb.mensagens.textos().last().contains(QStringLiteral("recusado")));
        QVERIFY(!amb.mensagens.textos().contains(QStringLiteral("VUT Mensal copiada com sucesso!")));
        ConfereCopiaInterrompida(a);
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(a->cmdOKCopia->isEnabledTo(a->FraAssistenteVUT_Copia));
        AbreConexao(CaminhoBanco(), cn);
        QCOMPARE(umValor(QStringLiteral("SELECT COUNT(*) FROM VUT")), QStringLiteral("1"));
        QCOMPARE(umValor(QStringLiteral("SELECT COUNT(*) FROM ARQUIVO_NUMERADOR")), QStringLiteral("0"));
        QVERIFY(a->Descarrega());
    }
};

QTEST_MAIN(TesteCopiaMensal)
#include "tst_copiamensal.moc"
