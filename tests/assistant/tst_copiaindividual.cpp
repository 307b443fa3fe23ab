// The copy of a stored individual declaration from "Copiar Declaração": the invoice kept or
// blanked, every item with its rows and documents, keys past what 16 bits hold, the record file
// of a rectifying copy, the numerator, and the input thrown at it while it runs.
#include "AssistenteTeste.h"

#include "assistant/frmAssistenteVUT.h"
#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "platform/CampoMascarado.h"
#include "platform/Opcoes.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace vut;
using namespace teste;

namespace {

// Identifier of the source declaration. Every fixture row hangs from it, and the copy's queries
// use the literal '00007/26' for the same value, so both must change together.
const QString ORIGEM = QStringLiteral("00007/26");
// Identifier the copy is expected to receive when no numerator row names a later one.
// ITENS_DA_COPIA and the queries in copia_data hard-code '00001/26' rather than read this
// constant.
const QString NOVA = QStringLiteral("00001/26");
// Every key the source holds, and so every counter the copy reads back, past 32767.
constexpr qint64 BASE = 70000;

// Writes only the source's header rows: a VUT row with every column filled, one retification
// divergence row, one court-order divergence row and the VUT_INDIVIDUAL row. Tests that need no
// invoice or items call it alone.
void insereCabecalho()
{
    // Columns such as the registration dates, time, transmission and retification sequence are
    // filled here so copia can show that the copy leaves them to database defaults. NR_VUT,
    // NR_PROC_ADM_FISCAL and IND_RESTITUICAO are filled so it can show they are replaced.
    Insere("VUT", {{"ID_VUT_MICRO", ORIGEM},
                   {"CD_TIPO_VUT", "1"},
                   {"NR_VUT", "2600000950"},
                   {"IND_RETIFICACAO", "N"},
                   {"NR_SEQ_RETIF_VUT", "3"},
                   {"NR_CNPJ_INTERNADOR", "11222333000181"},
                   {"NR_INSCRICAO_EST", "123456789"},
                   {"NR_CPF_REPR_LEGAL", "12345678909"},
                   {"DT_REGISTRO_VUT_MICRO", "2026-02-03"},
                   {"DT_REGISTRO_VUT", "03022026"},
                   {"HO_REGISTRO_VUT", "1015"},
                   {"IND_MANDADO_JUDIC", "S"},
                   {"NR_MANDADO_JUDIC", "M-1"},
                   {"NR_TRANSMISSAO", "T-1"},
                   {"NR_BANCO_ARREC", "341"},
                   {"NR_AG_BCO_ARREC", "1234"},
                   {"NR_CC_AG_BCO_ARREC", "56789"},
                   {"IND_VUT_CANCELADA", "N"},
                   {"NR_PROC_ADM_FISCAL", "12345678901234567"},
                   {"IND_RESTITUICAO", "S"}});
    // Copied only into a rectifying copy: the "original" row of copia_data expects just the M row,
    // and the "retificadora" row expects R|10,00 before it.
    Insere("VALORES_DIVER_RETIF", {{"ID_VUT_MICRO", ORIGEM}, {"CD_MOD_RETIF", "1"}, {"CD_TIPO_DIVER_RETIF", "2"},
                                   {"VL_TOTAL_DIVER_RETIF", "10,00"}});
    // Copied in both kinds of copy.
    Insere("VALORES_DIVER_MANDADO", {{"ID_VUT_MICRO", ORIGEM}, {"CD_MOD_MANDADO", "1"}, {"CD_TIPO_DIVER_MANDADO", "3"},
                                     {"VL_TOTAL_DIVER_MANDADO", "5,00"}});
    // The copy is expected to keep IN_SAIDA_ALC_AO and leave ID_VUT_MENSAL null.
    Insere("VUT_INDIVIDUAL", {{"ID_VUT_MICRO", ORIGEM}, {"ID_VUT_MENSAL", "00002/26"}, {"IN_SAIDA_ALC_AO", "S"}});
}

// Inserts the source invoice with key exactly BASE (70000) and returns the key that Insere gives
// back. Items hang from that key, and the copy's invoice is checked with ID_NFS > 70000.
qint64 insereNota()
{
    // An original copy is expected to blank the number, series and both dates and keep the rest. A
    // rectifying copy keeps all of them.
    return Insere("NOTA_FISCAL_SAIDA", {{"ID_NFS", BASE},
                                        {"ID_VUT_MICRO", ORIGEM},
                                        {"NR_NF_SAIDA", "4321"},
                                        {"NR_SERIE_NF_SAIDA", "1"},
                                        {"DT_EMISS_NF_SAIDA", "15072009"},
                                        {"DT_SAIDA_NF_SAIDA", "16072009"},
                                        {"CD_OP_FISCAL", "5101"},
                                        {"CD_TIPO_DESTINAT", "2"},
                                        {"NR_DESTINAT", "12345678901"},
                                        {"CD_UF_DESTINO", "AM"}});
}

// Inserts one item under the given invoice with key BASE + chave. Callers pick chave so that key
// order follows the stored order: 0 for nacional, 10 to 12 for PI com PPB and modality 9, 20 for
// PE, 30 and 31 for PI sem PPB. For example, item(nota, 20, ...) is stored as ID_ITEM 70020.
qint64 item(qint64 nota, qint64 chave, const char* numero, const char* modalidade, const QString& codigo,
            const QVariant& nome, const QVariant& ncm)
{
    return Insere("ITEM_NFS", {{"ID_ITEM", BASE + chave},
                               {"ID_NFS", nota},
                               {"NR_NF_SAIDA", "4321"},
                               {"NR_SERIE_NF_SAIDA", "1"},
                               {"NR_ITEM_NF_SAIDA", numero},
                               {"IND_MOD_INTERNACAO", modalidade},
                               {"CD_INT_PROD", codigo},
                               {"NM_INT_PROD", nome},
                               {"NM_UNID_MED_PROD", "UN"},
                               {"CD_NCM_PROD", ncm}});
}

// An insumo of a PI sem PPB item with its justification and its documents; its DI carries the
// flags given and an import row.
qint64 insumo(qint64 item, qint64 chave, const char* ordem, const char* codigo, const QVariant& nome,
              const QString& dl, const QString& suspensao)
{
    // Insumo keys are BASE + chave. The fixture passes 60, 62 and 70, so the largest source insumo
    // key is 70070, the bound that copia_data compares the copy's keys against.
    const qint64 ins = Insere("INSUMO_ITEM_NFS", {{"ID_INSUMO", BASE + chave},
                                                  {"ID_ITEM", item},
                                                  {"NR_ORDEM", ordem},
                                                  {"CD_INT_INSUMO", codigo},
                                                  {"NM_INT_INSUMO", nome},
                                                  {"CD_NCM_INSUMO", "73181500"},
                                                  {"QT_INSUMO_POR_PROD", "0,12000"},
                                                  {"NM_UNID_MED_INSUMO", "UN"}});
    // Each insumo gets a justification, which the copy is expected to carry with it.
    Insere("JUST_DIF_ALIQ_INS_VUT_IND", {{"ID_INSUMO", ins}, {"JUST_II_DIF_TEC", "Ex"}, {"ALIQ_II_DIF_TEC", "4,00"}});
    // The DI reuses BASE + chave as its own key. Its dl and suspensao flags decide whether the
    // import row below reaches the copy. The copy is expected to leave IND_OBSOLE_RESIDUO null
    // even though "S" is stored here.
    const qint64 di = Insere("ITEM_DI_INS_IND", {{"ID_ITEM_DI", BASE + chave},
                                                 {"ID_INSUMO", ins},
                                                 {"NR_DI", "1100000001"},
                                                 {"NR_ADICAO_DI", "2"},
                                                 {"NR_ITEM_ADICAO", "5"},
                                                 {"IND_DL_288_67", dl},
                                                 {"IND_OBSOLE_RESIDUO", "S"},
                                                 {"QT_INSUMO_UNID_NFS", "0,20000"},
                                                 {"IND_SUSP_PIS_COFINS", suspensao}});
    // This row reaches the copy only when either flag, trimmed, is "S". marcasDI covers both
    // cases.
    Insere("ITEM_IMPORT_288_INS", {{"ID_ITEM_DI", di},
                                   {"CD_MOEDA_NEG", "220"},
                                   {"VL_INS_PROD_UNID_NFS", "0,0400000"},
                                   {"CD_MOEDA_FRETE", "220"},
                                   {"VL_FRETE_UNID_NFS", "0,0010000"},
                                   {"VL_TOT_PROD_INT", "6,00"}});
    // The DSI row is expected in the copy unchanged, suspension included.
    Insere("ITEM_DSI_INS_IND", {{"ID_INSUMO", ins},
                                {"NR_DSI", "1199999999"},
                                {"NR_BEM", "2"},
                                {"QT_INSUMO_UNID_NFS", "0,10000"},
                                {"CD_MOEDA_NEG", "220"},
                                {"VL_INS_UNID_PROD", "0,0600000"},
                                {"IND_SUSP_PIS_COFINS", "S"}});
    // In the copy, this invoice is expected to lose IND_OBSOLE_RESIDUO and VL_TOT_PROD_INT, which
    // come back null. Its other columns stay.
    Insere("ITEM_NFA_INS_IND", {{"ID_INSUMO", ins},
                                {"NR_NF_AQUIS", "300"},
                                {"NR_SERIE_NF_AQUIS", "C"},
                                {"NR_ITEM_NF_AQUIS", "12"},
                                {"DT_EMISS_NF_AQUIS", "31012011"},
                                {"CD_CFOP_NF_AQUIS", "6102"},
                                {"NR_CNPJ_FORNECEDOR", "11222333000181"},
                                {"IND_DL_288_67", "N"},
                                {"IND_OBSOLE_RESIDUO", "S"},
                                {"VL_TOT_PROD_INT", "9,00"},
                                {"QT_INSUMO_UNID_NFS", "0,48000"},
                                {"VL_INS_PROD_UNID_NFS", "0,0500000"}});
    // The insumo key is returned so that insereFixture and marcasDI can tie further rows to it.
    return ins;
}

// The PE item: its values, justification, one DI with the flags given and an import row with
// obsolete goods, a DSI and an invoice with obsolete goods.
void itemPE(qint64 nota, const QString& dl, const QString& suspensao, const QString& obsoleto = QStringLiteral("S"))
{
    // The PE item has key 70020, invoice item number 6 and modality 1.
    const qint64 pe = item(nota, 20, "6", "1", QStringLiteral("IMP-7"), QStringLiteral("Relógio"), "91021100");
    // These values are expected back unchanged in "pe: valores e justificativa".
    Insere("ITEM_NFS_PE", {{"ID_ITEM", pe}, {"QT_INT_UNID_NFS", "2,00000"}, {"QT_INT_UNID_EST", "2,00000"},
                           {"VL_INT_UNID_NFS", "150,0000000"}, {"VL_IPI_DESTACADO", "30,00"}});
    Insere("JUST_DIF_ALIQ_PROD_VUT_IND", {{"ID_ITEM", pe}, {"JUST_IPI_DIF_TIPI", "Sem"}, {"ALIQ_IPI_DIF_TIPI", "0,00"}});
    // The PE DI key is BASE + 20. Its import row survives the copy when dl or suspensao, trimmed,
    // is "S", or when obsoleto is "S". The default "S" for obsoleto keeps the import row unless a
    // caller passes another value.
    const qint64 di = Insere("ITEM_DI_PE_IND", {{"ID_ITEM_DI", BASE + 20},
                                                {"ID_ITEM", pe},
                                                {"NR_DI", "1012345678"},
                                                {"NR_ADICAO_DI", "10"},
                                                {"NR_ITEM_ADICAO", "2"},
                                                {"IND_DL_288_67", dl},
                                                {"IND_OBSOLE_RESIDUO", obsoleto},
                                                {"QT_PROD_UNID_NFS", "2,00000"},
                                                {"IND_SUSP_PIS_COFINS", suspensao}});
    // VL_TOT_PROD_INT is the total that record 13 declares for obsolete goods.
    // totalObsoletoNoRegistro13 overwrites it to tell it apart from 140,00.
    Insere("ITEM_IMPORT_288_PE", {{"ID_ITEM_DI", di},
                                  {"CD_MOEDA_NEG", "220"},
                                  {"VL_INS_PROD_UNID_NFS", "70,0000000"},
                                  {"CD_MOEDA_FRETE", "220"},
                                  {"VL_FRETE_UNID_NFS", "5,0000000"},
                                  {"CD_MOEDA_SEGURO", "220"},
                                  {"VL_SEGURO_UNID_NFS", "1,0000000"},
                                  {"VL_TOT_PROD_INT", "140,00"}});
    Insere("ITEM_DSI_PE_IND", {{"ID_ITEM", pe}, {"NR_DSI", "1099999999"}, {"NR_BEM", "1"},
                               {"QT_PROD_UNID_NFS", "1,00000"}, {"IND_SUSP_PIS_COFINS", "S"}});
    // Unlike the insumo's invoice, this one is expected to keep its obsolete flag and its total (S
    // and 5,00) in the copy.
    Insere("ITEM_NFA_PE_IND", {{"ID_ITEM", pe},
                               {"NR_NF_AQUIS", "456"},
                               {"NR_SERIE_NF_AQUIS", "U"},
                               {"NR_ITEM_NF_AQUIS", "10"},
                               {"DT_EMISS_NF_AQUIS", "31122010"},
                               {"CD_CFOP_NF_AQUIS", "6102"},
                               {"NR_CNPJ_FORNECEDOR", "11222333000181"},
                               {"IND_DL_288_67", "S"},
                               {"IND_OBSOLE_RESIDUO", "S"},
                               {"VL_TOT_PROD_INT", "5,00"},
                               {"QT_PROD_UNID_NFS", "2,00000"},
                               {"VL_INS_PROD_UNID_NFS", "80,0000000"}});
}

// One declaration with rows in every table of the individual tree, its items stored in the
// copy's own order: 100% nacional, PI com PPB (a DCR-E and a DCR item), PE, PI sem PPB (two items
// sharing an insumo code; the second insumo's DI flagged "N" and "N" with an import row). A
// code and a name holding an apostrophe, a null name, blanks at both ends; an item of a
// modality the copy does not know.
void insereFixture()
{
    // Header first, then the invoice, because every item needs the invoice key.
    insereCabecalho();
    const qint64 nota = insereNota();
    // The code and name test quoting and trimming: both are expected back exactly, apostrophes and
    // leading and trailing blanks included.
    const qint64 nacional = item(nota, 0, "1", "4", QStringLiteral("N'1"), QStringLiteral(" Café d'água "), "09012100");
    Insere("ITEM_NFS_100", {{"ID_ITEM", nacional}, {"QT_INT_UNID_NFS", "2,50000"}, {"VL_INT_UNID_NFS", "3,1234567"},
                            {"QT_INT_UNID_EST", "1,25000"}, {"VL_INT_UNID_EST", "6,0000000"}});
    // A null name is expected to come back as an empty string. The copy is expected to leave
    // CD_NCM_PROD null on both PI com PPB items.
    const qint64 dcre = item(nota, 10, "2", "2", QStringLiteral("NOTE-1"), QVariant(), "84713012");
    // Coefficient type 1 goes with a DCRE document and type 2 (next item) with a DCR. The
    // copy_data query shows each item with only its own document.
    Insere("ITEM_NFS_PI_COM_PPB", {{"ID_ITEM", dcre}, {"CD_TIPO_COEF_REDUCAO", "1"}, {"VL_PIS", "1,0000000"},
                                   {"VL_COFINS", "0,0010000"}});
    Insere("DCRE", {{"ID_ITEM", dcre}, {"NR_DCRE", "2233445566"}, {"QT_PRODUTO", "1,50000"}});
    const qint64 dcr = item(nota, 11, "3", "2", QStringLiteral("TV-32"), QStringLiteral("Televisor"), "85287200");
    Insere("ITEM_NFS_PI_COM_PPB", {{"ID_ITEM", dcr}, {"CD_TIPO_COEF_REDUCAO", "2"}, {"VL_PIS", "1,2500000"},
                                   {"VL_COFINS", "5,7500000"}});
    Insere("DCR", {{"ID_ITEM", dcr}, {"NR_DCR", "987654321"}, {"PC_COEF_REDUCAO_II", "30,00"},
                   {"QT_PRODUTO", "4,00000"}, {"VL_II_UNIT_DOLAR", "25,0000000"}});
    // Key 70012 has a modality the copy skips, so the source keeps 7 items and the copy gets 6.
    item(nota, 12, "4", "9", QStringLiteral("NOVE"), QStringLiteral("Modalidade 9"), "00000000");
    // The PE DI has decree-law "S" and suspension "N", so its import row is copied.
    itemPE(nota, QStringLiteral("S"), QStringLiteral("N"));
    // Two PI sem PPB items, 70030 and 70031, with invoice numbers 7 and 8. Each gets one insumo
    // with code X1, keys 70060 and 70062, flags N and S. Only the second insumo has a name.
    for (const qint64 k : {30, 31}) {
        const qint64 sem = item(nota, k, k == 30 ? "7" : "8", "3", QStringLiteral("KIT-%1").arg(k),
                                QStringLiteral("Kit"), "84733049");
        Insere("ITEM_NFS_PI_SEM_PPB", {{"ID_ITEM", sem}, {"QT_INT_UNID_NFS", "4,00000"},
                                       {"VL_INT_UNID_NFS", "25,5000000"}, {"QT_INT_UNID_EST", "4,00000"}});
        insumo(sem, k * 2, "1", "X1", k == 30 ? QVariant() : QVariant("Parafuso"), QStringLiteral("N"),
               QStringLiteral("S"));
    }
    // A second insumo, key 70070 with code X2, under item 70031. Its DI is flagged N and N, so its
    // import row is expected to be missing from the copy.
    insumo(BASE + 31, 70, "2", "X2", QStringLiteral("Chip"), QStringLiteral("N"), QStringLiteral("N"));
    // Per-code totals. X1 and X2 match insumos and are copied. ZZ matches no insumo of the
    // declaration and is expected to be left behind.
    Insere("INSUMO_VUT_IND", {{"ID_VUT_MICRO", ORIGEM}, {"CD_INT_INSUMO", "X1"}, {"QT_TOT_INS", "0,48000"}});
    Insere("INSUMO_VUT_IND", {{"ID_VUT_MICRO", ORIGEM}, {"CD_INT_INSUMO", "X2"}, {"QT_TOT_INS", "0,12000"}});
    Insere("INSUMO_VUT_IND", {{"ID_VUT_MICRO", ORIGEM}, {"CD_INT_INSUMO", "ZZ"}, {"QT_TOT_INS", "1,00000"}});
}


// The copy's items, by the invoice of the new declaration.
const QString ITENS_DA_COPIA = QStringLiteral("SELECT ID_ITEM FROM ITEM_NFS WHERE ID_NFS IN "
                                              "(SELECT ID_NFS FROM NOTA_FISCAL_SAIDA WHERE ID_VUT_MICRO = '00001/26')");
// The copy's insumos, found through the copy's items, so that no query needs the new keys.
const QString INSUMOS_DA_COPIA =
    QStringLiteral("SELECT ID_INSUMO FROM INSUMO_ITEM_NFS WHERE ID_ITEM IN (%1)").arg(ITENS_DA_COPIA);

} // namespace

// Each test builds its own environment and fixed clock, then either runs the whole copy through
// copiaPrimeira or stops at the confirmation with preparaCopia and drives the button itself.
class TesteCopiaIndividual : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function and data row: no wait cursor may be left set,
    // even after the refused copy.
    void cleanup() { QVERIFY(!QApplication::overrideCursor()); }

    // Each kind of copy compared with its source, as (query on the copy, expected rows); a number
    // is typed under "Retificadora" in both.
    void copia_data()
    {
        QTest::addColumn<bool>("retificadora");
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QString>("esperado");
        // Taken from the real date, not the fixed clock, because DT_REGISTRO_VUT_MICRO is expected
        // to come from the column's default rather than be written by the copy.
        const QString hoje = QDate::currentDate().toString(Qt::ISODate);
        const QString vut = QStringLiteral(
            "SELECT NR_VUT, IND_RETIFICACAO, IND_RESTITUICAO, NR_PROC_ADM_FISCAL, NR_CNPJ_INTERNADOR, "
            "NR_INSCRICAO_EST, IND_MANDADO_JUDIC, NR_BANCO_ARREC, NR_AG_BCO_ARREC, NR_CC_AG_BCO_ARREC, CD_TIPO_VUT "
            "FROM VUT WHERE ID_VUT_MICRO = '00001/26'");
        // An original copy leaves the number empty, sets the retification and restitution flags to
        // N, blanks the administrative process number and keeps the taxpayer, bank and type
        // columns.
        QTest::newRow("original: cabecalho sem numero") << false << vut
                                                        << "|N|N||11222333000181|123456789|S|341|1234|56789|1";
        // The number 2600000128 is typed in both cases, but only the rectifying copy stores it,
        // with IND_RETIFICACAO S.
        QTest::newRow("retificadora: cabecalho com numero")
            << true << vut << "2600000128|S|N||11222333000181|123456789|S|341|1234|56789|1";
        QTest::newRow("colunas nao escritas: os padroes do banco")
            << false
            << "SELECT DT_REGISTRO_VUT_MICRO, DT_REGISTRO_VUT, HO_REGISTRO_VUT, IND_VUT_CANCELADA, NR_CPF_REPR_LEGAL, "
               "NR_MANDADO_JUDIC, NR_SEQ_RETIF_VUT, NR_TRANSMISSAO FROM VUT WHERE ID_VUT_MICRO = '00001/26'"
            << hoje + "|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>";
        // The literal tags R and M show which table each UNION ALL row came from.
        const QString valores = QStringLiteral(
            "SELECT 'R', VL_TOTAL_DIVER_RETIF FROM VALORES_DIVER_RETIF WHERE ID_VUT_MICRO = '00001/26' UNION ALL "
            "SELECT 'M', VL_TOTAL_DIVER_MANDADO FROM VALORES_DIVER_MANDADO WHERE ID_VUT_MICRO = '00001/26'");
        QTest::newRow("original: so o mandado") << false << valores << "M|5,00";
        QTest::newRow("retificadora: retificacao e mandado") << true << valores << "R|10,00;M|5,00";
        QTest::newRow("vut individual")
            << false << "SELECT ID_VUT_MENSAL, IN_SAIDA_ALC_AO FROM VUT_INDIVIDUAL WHERE ID_VUT_MICRO = '00001/26'"
            << "<NULL>|S";
        // The last column, ID_NFS > 70000, shows the copy's invoice got a new key above the
        // source's.
        const QString nota = QStringLiteral(
            "SELECT NR_NF_SAIDA, NR_SERIE_NF_SAIDA, DT_EMISS_NF_SAIDA, DT_SAIDA_NF_SAIDA, CD_OP_FISCAL, "
            "CD_TIPO_DESTINAT, NR_DESTINAT, CD_UF_DESTINO, ID_NFS > 70000 FROM NOTA_FISCAL_SAIDA "
            "WHERE ID_VUT_MICRO = '00001/26'");
        QTest::newRow("original: nota em branco") << false << nota << "||||5101|2|12345678901|AM|1";
        QTest::newRow("retificadora: nota inteira") << true << nota
                                                    << "4321|1|15072009|16072009|5101|2|12345678901|AM|1";
        // ID_ITEM > 70031 compares with the largest source item key, so every copied key lies past
        // all source keys. Invoice item numbers 1, 2, 3, 6, 7, 8 show the modality 9 item (number
        // 4) was dropped and the order kept.
        QTest::newRow("itens na ordem, sem a modalidade 9")
            << false
            << "SELECT ID_ITEM > 70031, NR_NF_SAIDA, NR_SERIE_NF_SAIDA, NR_ITEM_NF_SAIDA, IND_MOD_INTERNACAO, "
               "CD_INT_PROD, NM_INT_PROD, CD_NCM_PROD, NM_UNID_MED_PROD FROM (" + ITENS_DA_COPIA + ") JOIN ITEM_NFS "
               "USING (ID_ITEM) ORDER BY ID_ITEM"
            << "1|<NULL>|<NULL>|1|4|N'1| Café d'água |09012100|UN;"
               "1|<NULL>|<NULL>|2|2|NOTE-1||<NULL>|UN;1|<NULL>|<NULL>|3|2|TV-32|Televisor|<NULL>|UN;"
               "1|<NULL>|<NULL>|6|1|IMP-7|Relógio|91021100|UN;"
               "1|<NULL>|<NULL>|7|3|KIT-30|Kit|84733049|UN;1|<NULL>|<NULL>|8|3|KIT-31|Kit|84733049|UN";
        QTest::newRow("100% nacional")
            << false
            << "SELECT QT_INT_UNID_NFS, VL_INT_UNID_NFS, QT_INT_UNID_EST, VL_INT_UNID_EST FROM ITEM_NFS_100 "
               "WHERE ID_ITEM IN (" + ITENS_DA_COPIA + ")"
            << "2,50000|3,1234567|1,25000|6,0000000";
        // The left joins make a missing document show as <NULL>: type 1 carries only the DCRE,
        // type 2 only the DCR.
        QTest::newRow("pi com ppb: cada tipo com o seu documento")
            << false
            << "SELECT p.CD_TIPO_COEF_REDUCAO, p.VL_PIS, p.VL_COFINS, e.NR_DCRE, e.QT_PRODUTO, r.NR_DCR, "
               "r.PC_COEF_REDUCAO_II, r.QT_PRODUTO, r.VL_II_UNIT_DOLAR FROM ITEM_NFS_PI_COM_PPB p "
               "LEFT JOIN DCRE e USING (ID_ITEM) LEFT JOIN DCR r USING (ID_ITEM) WHERE p.ID_ITEM IN (" + ITENS_DA_COPIA
               + ") ORDER BY p.ID_ITEM"
            << "1|1,0000000|0,0010000|2233445566|1,50000|<NULL>|<NULL>|<NULL>|<NULL>;"
               "2|1,2500000|5,7500000|<NULL>|<NULL>|987654321|30,00|4,00000|25,0000000";
        QTest::newRow("pe: valores e justificativa")
            << false
            << "SELECT e.QT_INT_UNID_NFS, e.VL_INT_UNID_NFS, e.QT_INT_UNID_EST, e.VL_IPI_DESTACADO, j.JUST_IPI_DIF_TIPI, "
               "j.ALIQ_IPI_DIF_TIPI FROM ITEM_NFS_PE e JOIN JUST_DIF_ALIQ_PROD_VUT_IND j USING (ID_ITEM) "
               "WHERE e.ID_ITEM IN (" + ITENS_DA_COPIA + ")"
            << "2,00000|150,0000000|2,00000|30,00|Sem|0,00";
        // ID_ITEM_DI > 70020 checks for a new DI key. The suspension flag N is kept, and the
        // import row came along because decree-law is S.
        QTest::newRow("pe: di com importacao e o total dos obsoletos")
            << false
            << "SELECT d.ID_ITEM_DI > 70020, d.NR_DI, d.IND_DL_288_67, d.IND_OBSOLE_RESIDUO, d.IND_SUSP_PIS_COFINS, "
               "d.QT_PROD_UNID_NFS, m.CD_MOEDA_NEG, m.VL_INS_PROD_UNID_NFS, m.VL_SEGURO_UNID_NFS, m.VL_TOT_PROD_INT "
               "FROM ITEM_DI_PE_IND d JOIN ITEM_IMPORT_288_PE m USING (ID_ITEM_DI) WHERE d.ID_ITEM IN ("
               + ITENS_DA_COPIA + ")"
            << "1|1012345678|S|S|N|2,00000|220|70,0000000|1,0000000|140,00";
        QTest::newRow("pe: dsi com a suspensao, nota com o total dos obsoletos")
            << false
            << "SELECT s.NR_DSI, s.IND_SUSP_PIS_COFINS, n.NR_NF_AQUIS, n.IND_DL_288_67, n.IND_OBSOLE_RESIDUO, "
               "n.VL_TOT_PROD_INT, n.VL_INS_PROD_UNID_NFS FROM ITEM_DSI_PE_IND s JOIN ITEM_NFA_PE_IND n USING (ID_ITEM) "
               "WHERE s.ID_ITEM IN (" + ITENS_DA_COPIA + ")"
            << "1099999999|S|456|S|S|5,00|80,0000000";
        // Two rows, one per PI sem PPB item, ordered by key.
        QTest::newRow("pi sem ppb: valores")
            << false
            << "SELECT QT_INT_UNID_NFS, VL_INT_UNID_NFS FROM ITEM_NFS_PI_SEM_PPB WHERE ID_ITEM IN (" + ITENS_DA_COPIA
                   + ") ORDER BY ID_ITEM"
            << "4,00000|25,5000000;4,00000|25,5000000";
        // Three insumos are expected, with keys above the source's largest insumo key, 70070. The
        // first has the null name now stored as empty, and each keeps its justification.
        QTest::newRow("insumos: nulo vira vazio, justificativa")
            << false
            << "SELECT i.ID_INSUMO > 70070, i.NR_ORDEM, i.CD_INT_INSUMO, i.NM_INT_INSUMO, i.CD_NCM_INSUMO, "
               "i.QT_INSUMO_POR_PROD, i.NM_UNID_MED_INSUMO, j.JUST_II_DIF_TEC FROM INSUMO_ITEM_NFS i "
               "LEFT JOIN JUST_DIF_ALIQ_INS_VUT_IND j USING (ID_INSUMO) WHERE i.ID_INSUMO IN (" + INSUMOS_DA_COPIA
               + ") ORDER BY i.ID_INSUMO"
            << "1|1|X1||73181500|0,12000|UN|Ex;1|1|X1|Parafuso|73181500|0,12000|UN|Ex;"
               "1|2|X2|Chip|73181500|0,12000|UN|Ex";
        // Only codes that some copied insumo holds keep a total; ZZ is absent.
        QTest::newRow("insumos: um total por codigo, o alheio nao")
            << false << "SELECT CD_INT_INSUMO, QT_TOT_INS FROM INSUMO_VUT_IND WHERE ID_VUT_MICRO = '00001/26' "
                        "ORDER BY CD_INT_INSUMO"
            << "X1|0,48000;X2|0,12000";
        // The left join keeps the third DI, flagged N and N, with null import columns. The first
        // two carry currency and freight but a null VL_TOT_PROD_INT. None of the three keeps its
        // obsolete flag.
        QTest::newRow("insumos: di, importacao so com marca S")
            << false
            << "SELECT d.ID_ITEM_DI > 70070, d.NR_DI, d.IND_DL_288_67, d.IND_SUSP_PIS_COFINS, d.IND_OBSOLE_RESIDUO, "
               "d.QT_INSUMO_UNID_NFS, m.CD_MOEDA_NEG, m.VL_FRETE_UNID_NFS, m.VL_TOT_PROD_INT FROM ITEM_DI_INS_IND d "
               "LEFT JOIN ITEM_IMPORT_288_INS m USING (ID_ITEM_DI) WHERE d.ID_INSUMO IN (" + INSUMOS_DA_COPIA
               + ") ORDER BY d.ID_ITEM_DI"
            << "1|1100000001|N|S|<NULL>|0,20000|220|0,0010000|<NULL>;1|1100000001|N|S|<NULL>|0,20000|220|0,0010000|<NULL>;"
               "1|1100000001|N|N|<NULL>|0,20000|<NULL>|<NULL>|<NULL>";
        QTest::newRow("insumos: dsi com a suspensao, nota sem obsoletos")
            << false
            << "SELECT s.NR_DSI, s.VL_INS_UNID_PROD, s.IND_SUSP_PIS_COFINS, n.NR_NF_AQUIS, n.DT_EMISS_NF_AQUIS, "
               "n.VL_INS_PROD_UNID_NFS, n.IND_OBSOLE_RESIDUO, n.VL_TOT_PROD_INT FROM ITEM_DSI_INS_IND s "
               "JOIN ITEM_NFA_INS_IND n USING (ID_INSUMO) WHERE s.ID_INSUMO IN (" + INSUMOS_DA_COPIA + ") "
               "ORDER BY s.ID_INSUMO"
            << "1199999999|0,0600000|S|300|31012011|0,0500000|<NULL>|<NULL>;"
               "1199999999|0,0600000|S|300|31012011|0,0500000|<NULL>|<NULL>;"
               "1199999999|0,0600000|S|300|31012011|0,0500000|<NULL>|<NULL>";
    }
    // Each data row builds the full fixture, copies the first declaration as an original or a
    // rectifying copy, and compares one query. The source's item count and the assistant's list
    // are checked as well.
    void copia()
    {
        QFETCH(bool, retificadora);
        QFETCH(QString, consulta);
        QFETCH(QString, esperado);
        Ambiente amb;
        // Fixing the clock at 2026-04-01 makes the numerator's year 26. With no numerator row, the
        // copy gets 00001/26, as in the "sem linha" row of numerador.
        RelogioFixo relogio(QDateTime(QDate(2026, 4, 1), QTime(10, 0)));
        insereFixture();
        // The same number is typed for both kinds. Only the rectifying copy's header is expected
        // to keep it.
        frmAssistenteVUT* a = copiaPrimeira(amb, retificadora, QStringLiteral("2600000128"));
        QVERIFY(a);
        QCOMPARE(amb.mensagens.textos().last(), QStringLiteral("VUT Individual copiada com sucesso!"));
        QCOMPARE(a->idMicro, NOVA);
        // umValor's expected format, as seen in the data rows: columns joined with '|', rows with
        // ';', and null as <NULL>.
        QCOMPARE(umValor(consulta), esperado);
        // The source stays as it was.
        QCOMPARE(umValor(QStringLiteral("SELECT COUNT(*) FROM ITEM_NFS WHERE ID_NFS = 70000")), QStringLiteral("7"));
        // The assistant's first column is expected to list the new declaration beside the source,
        // the new one first.
        QCOMPARE(coluna(a, 0), QStringLiteral("00001/26,00007/26"));
    }

    // The record file of a rectifying copy, from its first item record on, is the source's. The
    // DI flagged "N" and "N" keeps no import row in the copy by design, and the modality 9 item is
    // not copied, so the source loses both first.
    void arquivoIgual()
    {
        // Builds the full fixture, strips the two parts the copy does not reproduce, copies as
        // rectifying, and compares the item records of both declarations byte for byte.
        Ambiente amb;
        RelogioFixo relogio(QDateTime(QDate(2026, 4, 1), QTime(10, 0)));
        insereFixture();
        // Among the insumo DIs, only the third (key 70070) has suspension N, so only its import
        // row goes.
        Executa(QStringLiteral("DELETE FROM ITEM_IMPORT_288_INS WHERE ID_ITEM_DI IN "
                               "(SELECT ID_ITEM_DI FROM ITEM_DI_INS_IND WHERE IND_SUSP_PIS_COFINS = 'N')"));
        // Removes the item with key 70012 from the source's items.
        Executa(QStringLiteral("DELETE FROM ITEM_NFS WHERE IND_MOD_INTERNACAO = '9'"));
        frmAssistenteVUT* a = copiaPrimeira(amb, true, QStringLiteral("2600000128"));
        QVERIFY(a);
        const QList<QByteArray> origem = registrosDeItens(ORIGEM);
        // More than ten records guards against two empty lists comparing equal. On failure the
        // messages shown so far are printed.
        QVERIFY2(origem.size() > 10, qPrintable(amb.mensagens.textos().join(u';')));
        // Every item kind, the obsolete goods' totals and the insumo DSI's suspension among them.
        const QByteArray todas = origem.join('\n');
        // Each listed prefix must begin at least one record, either the first record or one that
        // follows a newline, so no record kind can vanish from both files unnoticed.
        for (const char* registro : {"41", "21", "11", "12", "13", "14", "31", "32", "34", "35", "36"})
            QVERIFY2(todas.contains("\n" + QByteArray(registro)) || todas.startsWith(registro), registro);
        // The whole item part of the copy's record file must equal the source's, record for
        // record.
        QCOMPARE(registrosDeItens(NOVA), origem);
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
        // Runs once as an original and once as a rectifying copy.
        QFETCH(bool, retificadora);
        Ambiente amb;
        RelogioFixo relogio(QDateTime(QDate(2026, 4, 1), QTime(10, 0)));
        insereCabecalho();
        // Decree-law N and suspension N leave only the obsolete flag S to keep the PE DI's import
        // row.
        itemPE(insereNota(), QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("S"));
        // 77,77 is a total the fixture never holds, so the record cannot match 140,00 by chance.
        Executa(QStringLiteral("UPDATE ITEM_IMPORT_288_PE SET VL_TOT_PROD_INT = '77,77'"));
        QVERIFY(copiaPrimeira(amb, retificadora, QStringLiteral("2600000128")));
        const QList<QByteArray> origem = registrosDoTipo(ORIGEM, "13");
        QCOMPARE(origem.size(), 1);
        // The 15 characters from offset 117 hold the total without its comma, zero-padded: 77,77
        // becomes 000000000007777.
        QCOMPARE(origem.first().mid(117, 15), QByteArray("000000000007777"));
        // The copy's single record 13 must match the source's, total included.
        QCOMPARE(registrosDoTipo(NOVA, "13"), origem);
    }

    // A declaration without an invoice: only the declaration's rows; one whose invoice has no item.
    // Either way the five steps and the success message.
    void semItens_data()
    {
        // Each row sets whether the source has an invoice and how many invoices the copy is
        // expected to end with.
        QTest::addColumn<bool>("comNota");
        QTest::addColumn<QString>("notas");
        QTest::newRow("sem nota fiscal") << false << "0";
        QTest::newRow("nota sem itens") << true << "1";
    }
    void semItens()
    {
        QFETCH(bool, comNota);
        QFETCH(QString, notas);
        Ambiente amb;
        RelogioFixo relogio(QDateTime(QDate(2026, 4, 1), QTime(10, 0)));
        insereCabecalho();
        if (comNota)
            insereNota();
        // A rectifying copy stopped at the confirmation, with no number typed, so the header is
        // expected to have an empty NR_VUT.
        frmAssistenteVUT* a = preparaCopia(amb, true);
        QVERIFY(a);
        QList<int> valores;
        QStringList rotulos;
        // Records each progress value together with the step label shown at that moment.
        connect(a->ProgBarCopia, &QProgressBar::valueChanged, a, [&](int v) {
            valores << v;
            rotulos << a->lblCopiaAnd->text();
        });
        QString rotuloNaMensagem;
        // Replaces the message responder for this click and returns the old one, which is restored
        // right after, so the environment's responder answers again later. OK-only boxes get OK
        // and questions get Sim. When the success box appears, the bar and label at that moment
        // are captured.
        const plat::Respondedor anterior = plat::DefineRespondedor([&](const plat::PedidoMensagem& p) {
            if (p.texto == QLatin1String("VUT Individual copiada com sucesso!"))
                rotuloNaMensagem = QString::number(a->ProgBarCopia->value()) + u'|' + a->lblCopiaAnd->text();
            return p.botoes == plat::Botoes::OK ? plat::Resposta::OK : plat::Resposta::Sim;
        });
        QTest::mouseClick(a->cmdOKCopia, Qt::LeftButton);
        plat::DefineRespondedor(anterior);

        // Five steps of 20 each are expected even with nothing to copy past the header, and the
        // bar returns to 0 after the success box.
        QCOMPARE(valores, (QList<int>{20, 40, 60, 80, 100, 0}));
        // The bar is already at 100, with the finished label, while the success box is open,
        // before the reset seen above.
        QCOMPARE(rotuloNaMensagem, QStringLiteral("100|** Cópia concluída **"));
        // A rectifying copy with the number left empty.
        QCOMPARE(umValor(QStringLiteral("SELECT NR_VUT, IND_RETIFICACAO FROM VUT WHERE ID_VUT_MICRO = '00001/26'")),
                 QStringLiteral("|S"));
        QCOMPARE(umValor(QStringLiteral("SELECT COUNT(*) FROM VUT_INDIVIDUAL WHERE ID_VUT_MICRO = '00001/26'")),
                 QStringLiteral("1"));
        // A rectifying copy keeps the retification divergence row even with no items.
        QCOMPARE(umValor(QStringLiteral("SELECT COUNT(*) FROM VALORES_DIVER_RETIF WHERE ID_VUT_MICRO = '00001/26'")),
                 QStringLiteral("1"));
        QCOMPARE(umValor(QStringLiteral("SELECT COUNT(*) FROM NOTA_FISCAL_SAIDA WHERE ID_VUT_MICRO = '00001/26'")),
                 notas);
        // Neither the source nor the copy has any item.
        QCOMPARE(umValor(QStringLiteral("SELECT COUNT(*) FROM ITEM_NFS")), QStringLiteral("0"));
        QVERIFY(!cn->emTransacao());
    }

    // A DI's import values go with it when either flag, trimmed, is "S", and only then, for the
    // PE item's DI and the insumo's alike; the PE DI's also with its obsolete-goods flag "S", as
    // its record declares their total then. (The insumo's DIs are all flagged obsolete here: no
    // record reads an insumo's total, so that flag carries nothing.)
    void marcasDI_data()
    {
        // The same flags go to the PE DI and the insumo DI, so both rules are checked against one
        // input.
        QTest::addColumn<QString>("dl");
        QTest::addColumn<QString>("suspensao");
        QTest::addColumn<QString>("obsoleto");   // the PE DI's
        QTest::addColumn<QString>("importacao"); // the PE's total, the insumo's currency, in the copy
        QTest::newRow("decreto-lei S, suspensao N") << "S" << "N" << "N" << "140,00;220";
        QTest::newRow("decreto-lei N, suspensao S") << "N" << "S" << "N" << "140,00;220";
        // The source has import rows for both DIs, yet with N and N neither is copied, so the
        // union is empty.
        QTest::newRow("N e N com importacao na origem") << "N" << "N" << "N" << "";
        // " S" still counts after trimming, while an empty suspension counts as not S. Both import
        // rows are copied.
        QTest::newRow("S com branco a frente, suspensao vazia") << " S" << "" << "N" << "140,00;220";
        // The obsolete flag S keeps the PE's total, 140,00. The insumo's import row is dropped,
        // since its obsolete flag plays no part.
        QTest::newRow("N e N, obsolescencia S") << "N" << "N" << "S" << "140,00";
    }
    // Builds one PE item and one insumo sharing the flags, copies as an original, and checks which
    // import rows arrived and that the flags were copied as stored.
    void marcasDI()
    {
        QFETCH(QString, dl);
        QFETCH(QString, suspensao);
        QFETCH(QString, obsoleto);
        QFETCH(QString, importacao);
        Ambiente amb;
        RelogioFixo relogio(QDateTime(QDate(2026, 4, 1), QTime(10, 0)));
        insereCabecalho();
        const qint64 nota = insereNota();
        itemPE(nota, dl, suspensao, obsoleto);
        // The insumo hangs from a PI sem PPB item keyed 70030. Its own key and its DI's are 70060.
        insumo(item(nota, 30, "7", "3", QStringLiteral("KIT"), QStringLiteral("Kit"), "84733049"), 60, "1", "X1",
               QStringLiteral("Parafuso"), dl, suspensao);
        QVERIFY(copiaPrimeira(amb, false));
        QCOMPARE(amb.mensagens.textos().last(), QStringLiteral("VUT Individual copiada com sucesso!"));
        // The first branch yields the PE's total, the second the insumo's currency, giving strings
        // such as "140,00;220".
        QCOMPARE(umValor(QStringLiteral("SELECT m.VL_TOT_PROD_INT FROM ITEM_DI_PE_IND d JOIN ITEM_IMPORT_288_PE m "
                                        "USING (ID_ITEM_DI) WHERE d.ID_ITEM IN (%1) UNION ALL "
                                        "SELECT m.CD_MOEDA_NEG FROM ITEM_DI_INS_IND d JOIN ITEM_IMPORT_288_INS m "
                                        "USING (ID_ITEM_DI) WHERE d.ID_INSUMO IN (%2)")
                             .arg(ITENS_DA_COPIA, INSUMOS_DA_COPIA)),
                 importacao);
        // The flags are expected verbatim, untrimmed. For the row with a leading blank this is "
        // S|; S|".
        QCOMPARE(umValor(QStringLiteral("SELECT IND_DL_288_67 || '|' || IND_SUSP_PIS_COFINS FROM ITEM_DI_PE_IND "
                                        "WHERE ID_ITEM IN (%1) UNION ALL SELECT IND_DL_288_67 || '|' || "
                                        "IND_SUSP_PIS_COFINS FROM ITEM_DI_INS_IND WHERE ID_INSUMO IN (%2)")
                             .arg(ITENS_DA_COPIA, INSUMOS_DA_COPIA)),
                 QStringLiteral("%1|%2;%1|%2").arg(dl, suspensao));
    }

    // The identifier the copy receives and the numerator it leaves, by the clock's date.
    void numerador_data()
    {
        // Each row gives the clock's date, the stored numerator row, the identifier expected in
        // the field, the numerator expected afterwards, and identifiers already stored.
        QTest::addColumn<QDate>("data");
        QTest::addColumn<QVariantList>("linha"); // NUM_ULTIMA_VUT, ANO; empty for none
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("depois");
        QTest::addColumn<QStringList>("guardadas"); // identifiers other declarations hold
        // The last number is 7 in year 26 and the clock is in 2026, so the copy gets 00008/26 and
        // the numerator is left at 8|26.
        QTest::newRow("linha do ano") << QDate(2026, 4, 1) << QVariantList{7, 26} << "00008/26" << "8|26"
            << QStringList{};
        // The numerator's year 25 is behind the clock's 2026, so the count restarts at 1 for year
        // 26.
        QTest::newRow("janeiro apos o ano anterior") << QDate(2026, 1, 2) << QVariantList{40, 25} << "00001/26" << "1|26"
            << QStringList{};
        // A null year restarts the count just like an old year.
        QTest::newRow("ano vazio") << QDate(2026, 4, 1) << QVariantList{40, QVariant()} << "00001/26" << "1|26"
            << QStringList{};
        // No numerator row: the copy gets 00001/26, and a row 1|26 is expected to exist
        // afterwards.
        QTest::newRow("sem linha") << QDate(2026, 4, 1) << QVariantList{} << "00001/26" << "1|26" << QStringList{};
        // The source, 00007/26, is stored: the numerator behind it gives the next free one.
        QTest::newRow("atras da origem") << QDate(2026, 4, 1) << QVariantList{6, 26} << "00008/26" << "8|26"
                                         << QStringList{};
        // The clock set back a year and forward again: the count restarts onto its own year's.
        QTest::newRow("ano recomecado sobre guardadas")
            << QDate(2027, 3, 1) << QVariantList{9, 26} << "00003/27" << "3|27" << QStringList{"00001/27", "00002/27"};
        // The numerator is a year ahead of the clock. The count restarts for 2026 and skips the
        // stored 00001/26, so the copy gets 00002/26.
        QTest::newRow("relogio atrasado") << QDate(2026, 4, 1) << QVariantList{3, 27} << "00002/26" << "2|26"
                                          << QStringList{"00001/26"};
    }
    // Builds the full fixture plus the row's numerator and stored identifiers, then checks the
    // proposed identifier, the identifier actually used, and the numerator left behind.
    void numerador()
    {
        QFETCH(QDate, data);
        QFETCH(QVariantList, linha);
        QFETCH(QString, id);
        QFETCH(QString, depois);
        QFETCH(QStringList, guardadas);
        Ambiente amb;
        // Only the clock's date varies between rows; the numerator derives its year from it.
        RelogioFixo relogio(QDateTime(data, QTime(10, 0)));
        insereFixture();
        // An empty list means no numerator row at all.
        if (!linha.isEmpty())
            Insere("ARQUIVO_NUMERADOR", {{"NUM_ULTIMA_VUT", linha.at(0)}, {"ANO", linha.at(1)}});
        // Bare VUT rows, holding only their identifiers, that the copy must not reuse.
        for (const QString& g : guardadas)
            Insere("VUT", {{"ID_VUT_MICRO", g}});
        frmAssistenteVUT* a = preparaCopia(amb, false);
        QVERIFY(a);
        // The identifier is already proposed before the confirmation. It is trimmed because the
        // masked field's text is compared without its padding.
        QCOMPARE(a->txtIdentificadorNovaVUT->texto().trimmed(), id);
        amb.mensagens.responde(plat::Resposta::Sim);
        QTest::mouseClick(a->cmdOKCopia, Qt::LeftButton);
        QVERIFY2(amb.mensagens.textos().last().endsWith(QLatin1String("copiada com sucesso!")),
                 qPrintable(amb.mensagens.textos().join(u';')));
        QCOMPARE(a->idMicro, id);
        // One expected row such as "8|26" also shows that the copy leaves a single numerator row.
        QCOMPARE(umValor(QStringLiteral("SELECT NUM_ULTIMA_VUT, ANO FROM ARQUIVO_NUMERADOR")), depois);
        // The new VUT_INDIVIDUAL row is stored under the identifier the field proposed.
        QCOMPARE(umValor(QStringLiteral("SELECT COUNT(*) FROM VUT_INDIVIDUAL WHERE ID_VUT_MICRO = '%1'").arg(id)),
                 QStringLiteral("1"));
    }

    // Input thrown at the copy at an event point reaches nothing; the success message, a real box
    // here, waits for its own answer.
    void entradaDescartada()
    {
        // Builds the full fixture, stops at the confirmation, and lets CopiaSobEntrada run the
        // copy while input arrives.
        Ambiente amb;
        RelogioFixo relogio(QDateTime(QDate(2026, 4, 1), QTime(10, 0)));
        insereFixture();
        frmAssistenteVUT* a = preparaCopia(amb, false);
        QVERIFY(a);
        // The success text is passed in as the message that must stay open until it gets its own
        // answer.
        const EntradaNaCopia r = CopiaSobEntrada(a, QStringLiteral("VUT Individual copiada com sucesso!"));
        QVERIFY(r.noPonto);
        QVERIFY(r.respondidaPeloTeste);
        QCOMPARE(r.resposta, plat::Resposta::OK);
        QCOMPARE(r.vistas, QStringList{});
        // 13 items: the source's 7 plus the copy's 6, since the modality 9 item is not copied. The
        // copy ran to its end despite the input.
        QCOMPARE(umValor(QStringLiteral("SELECT COUNT(*) FROM ITEM_NFS")), QStringLiteral("13"));
        QVERIFY(!cn->emTransacao());
    }

    // An insert refused halfway: the error routine, nothing of the copy and no numerator change
    // committed, no success message, the pointer and the buttons back.
    void recusada()
    {
        // Builds the full fixture, installs a trigger that refuses part of the copy's inserts, and
        // checks that the copy leaves nothing behind.
        Ambiente amb;
        RelogioFixo relogio(QDateTime(QDate(2026, 4, 1), QTime(10, 0)));
        insereFixture();
        // 70031 is the largest source item key, so only inserts for copied items (the copy's PE
        // DI) are refused. This happens after the header, the invoice and the items are written,
        // halfway through the copy.
        Executa(QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON ITEM_DI_PE_IND WHEN NEW.ID_ITEM > 70031 "
                               "BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
        frmAssistenteVUT* a = preparaCopia(amb, false);
        QVERIFY(a);
        // Answers Sim to the confirmation so that the copy starts.
        amb.mensagens.responde(plat::Resposta::Sim);
        // The handler is called directly rather than through a click, so that the exception it is
        // expected to raise reaches QVERIFY_THROWS_EXCEPTION.
        QVERIFY_THROWS_EXCEPTION(plat::ProgramaEncerrado, a->cmdOKCopia_Click());
        // The error routine's message is expected to carry the trigger's text.
        QVERIFY(amb.mensagens.textos().last().contains(QStringLiteral("recusado")));
        QVERIFY(!amb.mensagens.textos().contains(QStringLiteral("VUT Individual copiada com sucesso!")));
        ConfereCopiaInterrompida(a);
        QVERIFY(!QApplication::overrideCursor());
        // The OK button is expected to be enabled again within its frame.
        QVERIFY(a->cmdOKCopia->isEnabledTo(a->FraAssistenteVUT_Copia));
        // The database is opened again before counting what remained.
        AbreConexao(CaminhoBanco(), cn);
        // Only the source's VUT row remains, its 7 items are intact, and no numerator row was
        // kept, even though the copy would have created one.
        QCOMPARE(umValor(QStringLiteral("SELECT COUNT(*) FROM VUT")), QStringLiteral("1"));
        QCOMPARE(umValor(QStringLiteral("SELECT COUNT(*) FROM ITEM_NFS")), QStringLiteral("7"));
        QCOMPARE(umValor(QStringLiteral("SELECT COUNT(*) FROM ARQUIVO_NUMERADOR")), QStringLiteral("0"));
        // The form is expected to unload normally after the failed copy.
        QVERIFY(a->Descarrega());
    }
};

// Generates a main that creates the QApplication the tests need, including the override cursor,
// and runs every private slot of the class.
QTEST_MAIN(TesteCopiaIndividual)
#include "tst_copiaindividual.moc"
