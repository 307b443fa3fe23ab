// The two numeric tests and the display formats, which every decimal field and grid shows.
#include "core/Decimal.h"
#include "fieldrules/Numeros.h"

#include <QTest>

class TesteNumeros : public QObject {
    Q_OBJECT
private slots:
    // The rows mark where the two tests part ways: the integer test wants one or more digits and
    // nothing else, while the decimal test also allows a single comma anywhere, even alone; signs,
    // points, blanks, letters and a second comma fail both.
    void testesNumericos_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("inteiro");
        QTest::addColumn<bool>("decimal");
        // Empty text is neither an integer nor a decimal, so a caller cannot treat an empty field
        // as zero through these tests.
        QTest::newRow("vazio") << "" << false << false;
        QTest::newRow("digitos") << "0123" << true << true;
        QTest::newRow("virgula no fim") << "12," << false << true;
        QTest::newRow("virgula no inicio") << ",5" << false << true;
        QTest::newRow("virgula so") << "," << false << true;
        QTest::newRow("duas virgulas") << "1,2,3" << false << false;
        QTest::newRow("ponto") << "1.5" << false << false;
        QTest::newRow("sinal") << "-1" << false << false;
        QTest::newRow("mais") << "+1" << false << false;
        QTest::newRow("letra") << "1a" << false << false;
        QTest::newRow("branco") << "1 2" << false << false;
        // Digits from another script fail both tests, so only the ASCII digits 0 to 9 count as
        // numeric.
        QTest::newRow("digito de outra escrita") << QString::fromUtf8("١٢") << false << false;
    }
    void testesNumericos()
    {
        QFETCH(QString, texto);
        QFETCH(bool, inteiro);
        QFETCH(bool, decimal);
        // Each row checks both tests, so the table also records that every text the integer test
        // passes, the decimal test passes too.
        QCOMPARE(vut::EhNumeroInteiro(texto), inteiro);
        QCOMPARE(vut::EhNumeroDecimal(texto), decimal);
    }

    void formatos_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QString>("esperado");
        // The output uses a comma for decimals and a point for grouping, although the pattern is
        // written with the opposite symbols; "1234,5" with "#,##0.00" gives "1.234,50".
        QTest::newRow("valor da grade") << "1234,5" << "#,##0.00" << "1.234,50";
        QTest::newRow("zero") << "0" << "#,##0.00" << "0,00";
        QTest::newRow("virgula so") << "," << "#,##0.00" << "0,00";
        QTest::newRow("meia") << ",5" << "##0.00" << "0,50";
        // A trailing 5 rounds up: "1,005" to two places gives "1,01", and "999,999" carries all
        // the way into a new thousands group as "1.000,00".
        QTest::newRow("arredonda acima") << "1,005" << "#,##0.00" << "1,01";
        QTest::newRow("arredonda e sobe milhar") << "999,999" << "#,##0.00" << "1.000,00";
        // Thirteen integer and seven decimal digits come back exactly, so the widest set loses no
        // precision in formatting.
        QTest::newRow("13 e 7 exatos") << "9999999999999,9999999" << "#,###,###,###,##0.0000000"
                                       << "9.999.999.999.999,9999999";
        QTest::newRow("13 e 2 grande") << "1234567890123,45" << "#,###,###,###,##0.00" << "1.234.567.890.123,45";
        QTest::newRow("quantidade") << "123456789,12345" << "###,###,##0.00000" << "123.456.789,12345";
        QTest::newRow("sem agrupar") << "1234,5" << "###0.00" << "1234,50";
        QTest::newRow("dec 5") << "12" << "0.00000" << "12,00000";
        QTest::newRow("dec 7 com zero opcional") << ",25" << "#0.0000000" << "0,2500000";
        // Text that already carries grouping points is read back as a number; empty and
        // non-numeric text come back unchanged, and a minus sign stays in front.
        QTest::newRow("ja formatado") << "1.234,5" << "###0.00" << "1234,50";
        QTest::newRow("vazio fica vazio") << "" << "#,##0.00" << "";
        QTest::newRow("nao numero fica") << "abc" << "#,##0.00" << "abc";
        QTest::newRow("negativo") << "-1234,5" << "#,##0.00" << "-1.234,50";
    }
    void formatos()
    {
        QFETCH(QString, texto);
        QFETCH(QString, formato);
        QFETCH(QString, esperado);
        QCOMPARE(vut::FormataNumero(texto, formato), esperado);
    }
};

QTEST_MAIN(TesteNumeros)
#include "tst_numeros.moc"
