// The stored side of an insumo's DSIs in the individual declaration: the rows an include and
// an alter leave, the duplicate test, the rows the grid lists and the delete, on a fresh
// database.
#include "ApoioTeste.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "database/Recordset.h"
#include "individual/DocumentosDSIInsumoIndividual.h"

#include <QTest>

using namespace vut;

namespace {

// Runs Qt data-driven tests against a BancoTeste database that init creates before each test
// function and cleanup drops, so no row survives from one test to the next. Helpers build the two
// DSI forms, and each test stores them through GravaDSIInsumoIndividual or the SQL builders. It
// then reads them back: linha returns a whole ITEM_DSI_INS_IND row as one pipe-joined string, and
// grade returns the grid query's display cells the same way, so each check compares complete rows
// at once.
constexpr qint64 ITEM = 41;
constexpr qint64 INSUMO = 501;
constexpr qint64 OUTRO_INSUMO = 502;

// Builds the electronic form with quantity "12,5" in comma-decimal text, which the store writes
// back with five decimals as 12,50000.
DocumentoDSIInsumoIndividual eletronica(const QString& numero = QStringLiteral("0812345678"),
                                        const QString& bem = QStringLiteral("001"))
{
    DocumentoDSIInsumoIndividual dsi;
    dsi.numero = numero;
    dsi.bem = bem;
    dsi.quantidade = QStringLiteral("12,5");
    return dsi;
}

// Starts from the electronic form with an empty number, so only the fifteen-character parts field
// carries the DSI, then clears the eletronica flag.
DocumentoDSIInsumoIndividual antiga(const QString& partes = QStringLiteral("961234567123456"),
                                    const QString& bem = QStringLiteral("001"))
{
    DocumentoDSIInsumoIndividual dsi = eletronica(QString(), bem);
    dsi.eletronica = false;
    dsi.antiga = partes;
    return dsi;
}

QStringList linha(qint64 id)
{
    // A missing id gives an empty list; the last column reads 1 while QT_INSUMO_UNID_EST is still
    // null.
    return teste::Consulta(QStringLiteral("SELECT ID_INSUMO, NR_DSI, NR_DSI_ANTIGA, NR_BEM, QT_INSUMO_UNID_NFS, "
                                          "IND_SUSP_PIS_COFINS, CD_MOEDA_NEG, VL_INS_UNID_PROD, CD_MOEDA_FRETE, "
                                          "VL_FRETE_UNID_INT, CD_MOEDA_SEGURO, VL_SEGURO_UNID_INT, "
                                          "QT_INSUMO_UNID_EST IS NULL FROM ITEM_DSI_INS_IND WHERE ID_ITEM_DSI = %1")
                               .arg(id));
}

QStringList grade(qint64 item, qint64 insumo)
{
    Recordset rs;
    QStringList r;
    // If the recordset fails to open, the list stays empty; fecha runs either way.
    if (AbreRecordset(cn, SqlGridDSIInsumoIndividual(item, insumo), rs))
        for (; !rs.eof(); rs.moveNext())
            r << LinhaGridDSIInsumoIndividual(rs).join(QLatin1Char('|'));
    rs.fecha();
    return r;
}

} // namespace

class TesteDSIInsumoIndividual : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::BancoTeste> m_banco;

private slots:
    void init()
    {
        // Item 41 gets two insumos, 501 with code INS and 502 with code AAA, so duplicate and grid
        // checks can tell insumos apart under the same item.
        m_banco = std::make_unique<teste::BancoTeste>();
        teste::Insere("ITEM_NFS", {{"ID_ITEM", ITEM}});
        teste::Insere("INSUMO_ITEM_NFS", {{"ID_INSUMO", INSUMO}, {"ID_ITEM", ITEM}, {"CD_INT_INSUMO", QStringLiteral("INS")}});
        teste::Insere("INSUMO_ITEM_NFS", {{"ID_INSUMO", OUTRO_INSUMO}, {"ID_ITEM", ITEM}, {"CD_INT_INSUMO", QStringLiteral("AAA")}});
    }
    void cleanup() { m_banco.reset(); }

    // Every written column holds text, never a null; only the column this page never touches
    // stays null.
    void inclui_data()
    {
        QTest::addColumn<bool>("eletronicaDSI");
        QTest::addColumn<bool>("suspensao");
        QTest::addColumn<QString>("esperada");
        QTest::newRow("eletrônica sem suspensão")
            << true << false << QStringLiteral("501|0812345678||001|12,50000|N|||||||1");
        // Values are stored with seven decimals, 3,25 as 3,2500000; the empty second currency
        // stays empty while its value 0 is still written as 0,0000000.
        QTest::newRow("eletrônica com suspensão")
            << true << true << QStringLiteral("501|0812345678||001|12,50000|S|220|3,2500000||0,0000000|978|0,1000000|1");
        // A form not chosen is written empty, whatever its field still held.
        QTest::newRow("anterior a 1997")
            << false << false << QStringLiteral("501||961234567123456|001|12,50000|N|||||||1");
    }
    void inclui()
    {
        QFETCH(bool, eletronicaDSI);
        QFETCH(bool, suspensao);
        QFETCH(QString, esperada);
        DocumentoDSIInsumoIndividual dsi = eletronicaDSI ? eletronica() : antiga();
        // The other form's field is filled in both cases, so each row checks that the field is
        // left out whichever form was chosen.
        if (eletronicaDSI)
            dsi.antiga = QStringLiteral("999999999999999");
        else
            dsi.numero = QStringLiteral("0812345678");
        dsi.suspensao = suspensao;
        if (suspensao) {
            dsi.moedas = {QStringLiteral("220"), QString(), QStringLiteral("978")};
            dsi.valores = {QStringLiteral("3,25"), QStringLiteral("0"), QStringLiteral("0,1")};
        }
        // A positive id shows the insert succeeded, and the row is read back by that id.
        const qint64 id = GravaDSIInsumoIndividual(cn, INSUMO, dsi);
        QVERIFY(id > 0);
        QCOMPARE(linha(id), QStringList{esperada});
    }

    void repetidas_data()
    {
        QTest::addColumn<qint64>("insumo");
        QTest::addColumn<bool>("eletronicaDSI");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("bem");
        QTest::addColumn<bool>("repetida");
        QTest::newRow("mesma eletrônica") << INSUMO << true << "0812345678" << "001" << true;
        QTest::newRow("mesma antiga") << INSUMO << false << "961234567123456" << "001" << true;
        QTest::newRow("outro bem") << INSUMO << true << "0812345678" << "002" << false;
        QTest::newRow("antiga, outro bem") << INSUMO << false << "961234567123456" << "002" << false;
        QTest::newRow("outro insumo") << OUTRO_INSUMO << true << "0812345678" << "001" << false;
        // The two forms live in separate columns: one never matches the other.
        QTest::newRow("antiga contra eletrônica") << INSUMO << false << "0812345678" << "001" << false;
        QTest::newRow("eletrônica contra antiga") << INSUMO << true << "961234567123456" << "001" << false;
        // The quote must neither break the query nor produce a match.
        QTest::newRow("apóstrofo") << INSUMO << true << "08'2345678" << "001" << false;
    }
    void repetidas()
    {
        QFETCH(qint64, insumo);
        QFETCH(bool, eletronicaDSI);
        QFETCH(QString, numero);
        QFETCH(QString, bem);
        QFETCH(bool, repetida);
        // Both forms for insumo 501 and bem 001 are stored first. Because abriu must then be true
        // in every row, a false result is a real miss and not a query that failed to open.
        QVERIFY(GravaDSIInsumoIndividual(cn, INSUMO, eletronica()) > 0);
        QVERIFY(GravaDSIInsumoIndividual(cn, INSUMO, antiga()) > 0);
        bool abriu = false;
        QCOMPARE(DSIInsumoIndividualRepetida(cn, insumo, eletronicaDSI ? eletronica(numero, bem) : antiga(numero, bem),
                                             &abriu),
                 repetida);
        QVERIFY(abriu);
    }

    void alteraMantemOInsumo()
    {
        const qint64 id = GravaDSIInsumoIndividual(cn, INSUMO, eletronica());
        DocumentoDSIInsumoIndividual novo = antiga(QStringLiteral("95'234567123456"), QStringLiteral("007"));
        novo.quantidade = QStringLiteral("1");
        novo.suspensao = true;
        novo.moedas = {QStringLiteral("978"), QStringLiteral("220"), QString()};
        novo.valores = {QStringLiteral("1"), QStringLiteral("0,5"), QString()};
        // The row switches to the older form with bem 007 while ID_INSUMO stays 501. The empty
        // third currency and value pair leaves both of its columns empty.
        ExecutaSQL(cn, SqlAlteraDSIInsumoIndividual(id, novo));
        // A quote in a part is data, not SQL.
        QCOMPARE(linha(id),
                 QStringList{QStringLiteral("501||95'234567123456|007|1,00000|S|978|1,0000000|220|0,5000000|||1")});
    }

    void excluiSoALinha()
    {
        const qint64 id = GravaDSIInsumoIndividual(cn, INSUMO, eletronica());
        const qint64 outra = GravaDSIInsumoIndividual(cn, INSUMO, antiga());
        // Deleting by id removes only that row, and the other DSI of the same insumo is still
        // found.
        ExecutaSQL(cn, SqlExcluiDSIInsumoIndividual(id));
        QCOMPARE(linha(id), QStringList{});
        QCOMPARE(linha(outra).size(), 1);
    }

    // The item's and the insumo's rows only, in the order stored; an older DSI shows only the
    // number's separators.
    void gradeDoInsumo()
    {
        const qint64 a = GravaDSIInsumoIndividual(cn, INSUMO, antiga());
        const qint64 b = GravaDSIInsumoIndividual(cn, INSUMO, eletronica());
        GravaDSIInsumoIndividual(cn, OUTRO_INSUMO, eletronica());
        // Rows come back in insert order, a before b. The electronic 0812345678 is shown as
        // 08/1234567-8, and the older form's parts fill the next cell. Insumo 502's row stays out
        // of the list.
        QCOMPARE(grade(ITEM, INSUMO),
                 (QStringList{QStringLiteral("|501|41|INS|  /       - |961234567123456|001|%1").arg(a),
                              QStringLiteral("|501|41|INS|08/1234567-8||001|%1").arg(b)}));
        // An item without rows and the zero ids give empty lists.
        QCOMPARE(grade(ITEM + 1, INSUMO), QStringList{});
        QCOMPARE(grade(0, 0), QStringList{});
    }
};

QTEST_MAIN(TesteDSIInsumoIndividual)
#include "tst_dsiinsumoindividual.moc"
