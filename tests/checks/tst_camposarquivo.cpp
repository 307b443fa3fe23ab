/*
 * Checks the record-file field helpers from checks/CamposArquivo.h with data-driven Qt tests. Each
 * test slot has a matching _data slot that builds a table of named rows, and QTest runs the slot
 * once per row, pulling each column by name with QFETCH. The rows cover padding, removing and
 * swapping a character, trimming, filling with separators, stripping leading zeros, inserting the
 * decimal comma, validating numeric fields and parsing stored decimals. The last test chains the
 * helpers to read a numeric field and write it back unchanged.
 */
#include "checks/CamposArquivo.h"

#include <QTest>

using namespace vut;

// Blank values reach the helpers as null fields, never-assigned variables and empty text.
static const QVariant NULO = QVariant(QMetaType::fromType<QString>());
static const QVariant INDEFINIDO = QVariant();

class TesteCamposArquivo : public QObject {
    Q_OBJECT
private slots:
    // Each row gives one value and width and the expected result of all three padding helpers.
    void completa_data()
    {
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<int>("largura");
        QTest::addColumn<QString>("zeros");
        QTest::addColumn<QString>("brancosDireita");
        QTest::addColumn<QString>("brancosEsquerda");
        QTest::newRow("curto") << QVariant("123") << 5 << "00123" << "123  " << "  123";
        QTest::newRow("igual") << QVariant("1234") << 4 << "1234" << "1234" << "1234";
        // Padding never truncates, so text wider than the width comes back as it is.
        QTest::newRow("mais longo nao corta") << QVariant("123456") << 4 << "123456" << "123456" << "123456";
        QTest::newRow("texto vazio") << QVariant("") << 4 << "0000" << "    " << "    ";
        QTest::newRow("nulo") << NULO << 5 << "00000" << "     " << "     ";
        QTest::newRow("nunca atribuido") << INDEFINIDO << 3 << "000" << "   " << "   ";
        // At width 0, empty input still gives a single zero for zero padding but nothing for blank
        // padding.
        QTest::newRow("vazio largura 0") << QVariant("") << 0 << "0" << "" << "";
        QTest::newRow("numero") << QVariant(42) << 5 << "00042" << "42   " << "   42";
        // The number 0 is turned into the text "0" and padded, not taken as blank.
        QTest::newRow("zero numerico nao e branco") << QVariant(0) << 2 << "00" << "0 " << " 0";
        QTest::newRow("texto com brancos") << QVariant(" a") << 4 << "00 a" << " a  " << "   a";
        // A negative width leaves the text as it is.
        QTest::newRow("largura negativa") << QVariant("12") << -1 << "12" << "12" << "12";
    }
    void completa()
    {
        QFETCH(QVariant, valor);
        QFETCH(int, largura);
        QFETCH(QString, zeros);
        QFETCH(QString, brancosDireita);
        QFETCH(QString, brancosEsquerda);
        // All three helpers get the same value and width, so the three fills can be compared side
        // by side.
        QCOMPARE(CompletaZerosEsquerda(valor, largura), zeros);
        QCOMPARE(CompletaBrancosDireita(valor, largura), brancosDireita);
        QCOMPARE(CompletaBrancosEsquerda(valor, largura), brancosEsquerda);
    }

    void retiraETroca_data()
    {
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("caractere");
        QTest::addColumn<QString>("retirado");
        QTest::addColumn<QString>("trocado");
        // Removal drops every occurrence of the character, while the swap puts the acute accent in
        // each place.
        QTest::newRow("virgula") << QVariant("1.234,50") << "," << "1.23450" << "1.234´50";
        QTest::newRow("apostrofos") << QVariant("D'Ávila's") << "'" << "DÁvilas" << "D´Ávila´s";
        QTest::newRow("ausente") << QVariant("abc") << "'" << "abc" << "abc";
        QTest::newRow("so o caractere") << QVariant("''") << "'" << "" << "´´";
        // Empty or null input gives "0" from both helpers, unlike the padding helpers, which give
        // blanks.
        QTest::newRow("vazio") << QVariant("") << "," << "0" << "0";
        QTest::newRow("nulo") << NULO << "'" << "0" << "0";
        // A two-character argument matches nothing in these rows, and an empty one in the next row
        // also leaves the text untouched.
        QTest::newRow("dois caracteres") << QVariant("1,2,3") << ",2" << "1,2,3" << "1,2,3";
        QTest::newRow("caractere vazio") << QVariant("1,2") << "" << "1,2" << "1,2";
        // The number 1020 becomes the text "1020" first, so removing "0" gives "12" and swapping
        // gives "1´2´".
        QTest::newRow("numero") << QVariant(1020) << "0" << "12" << "1´2´";
    }
    void retiraETroca()
    {
        QFETCH(QVariant, valor);
        QFETCH(QString, caractere);
        QFETCH(QString, retirado);
        QFETCH(QString, trocado);
        QCOMPARE(RetiraCaractere(valor, caractere), retirado);
        QCOMPARE(TrocaCaractereAcento(valor, caractere), trocado);
    }

    // Only blanks are trimmed; the result is never null, so it binds as empty text.
    void aparaBrancos_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("brancos em volta") << "  a b  " << "a b";
        // Tabs and newlines are not blanks, so they stay along with the space between them.
        QTest::newRow("outros espacos ficam") << "\t a\n" << "\t a\n";
        QTest::newRow("so brancos") << "   " << "";
        QTest::newRow("vazio") << "" << "";
        QTest::newRow("nulo") << QString() << "";
    }
    void aparaBrancos()
    {
        QFETCH(QString, entrada);
        QFETCH(QString, esperado);
        const QString r = AparaBrancos(entrada);
        QCOMPARE(r, esperado);
        // Null input must still come back as a non-null empty string.
        QVERIFY(!r.isNull());
    }

    // Filled on the left to the places, never cut; separators counted from the end, one beyond
    // the text's reach left out.
    void encheComSeparadores_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("lugares");
        QTest::addColumn<QString>("esperado");
        // "12" is padded to "000012", then '/' goes four characters from the end and '.' two from
        // the end, giving "00/00.12".
        QTest::newRow("curto") << "12" << 6 << "00/00.12";
        QTest::newRow("exato") << "123456" << 6 << "12/34.56";
        // Longer text is not cut; the separators still count from the end: "1234/56.78".
        QTest::newRow("longo") << "12345678" << 6 << "1234/56.78";
        QTest::newRow("vazio") << "" << 6 << "00/00.00";
        // With "12" and 2 places, '.' lands at the very start and '/' at 4 falls past the text, so
        // it is left out.
        QTest::newRow("um no início, outro além") << "12" << 2 << ".12";
        // "123": '/' at 4 is past the three characters and is dropped; '.' splits off "23".
        QTest::newRow("um separador além") << "123" << 3 << "1.23";
    }
    void encheComSeparadores()
    {
        QFETCH(QString, texto);
        QFETCH(int, lugares);
        QFETCH(QString, esperado);
        // Each separator pairs a count from the end of the text with the character to insert
        // there.
        QCOMPARE(EncheComSeparadores(texto, lugares, QLatin1Char('0'), {{4, QLatin1Char('/')}, {2, QLatin1Char('.')}}),
                 esperado);
    }

    void retiraZerosEsquerda_data()
    {
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("zeros a esquerda") << QVariant("000120") << "120";
        QTest::newRow("sem zeros") << QVariant("120") << "120";
        // A field of only zeros comes back empty, not as "0".
        QTest::newRow("todos zeros") << QVariant("000") << "";
        QTest::newRow("campo zerado largo") << QVariant("0000000000") << "";
        QTest::newRow("vazio") << QVariant("") << "";
        QTest::newRow("nulo") << NULO << "";
        // Text that does not start with a digit comes back empty.
        QTest::newRow("nao comeca com numero") << QVariant("abc") << "";
        QTest::newRow("zero com virgula") << QVariant("0,00") << "";
        // "00ab" gives empty, but "0012ab" in the next row keeps "12ab", so letters alone after
        // the zeros count as nothing.
        QTest::newRow("zeros e letras") << QVariant("00ab") << "";
        QTest::newRow("zeros depois letras") << QVariant("0012ab") << "12ab";
        QTest::newRow("numero zero") << QVariant(0) << "";
        // All twenty digits survive, because the work is done on text.
        QTest::newRow("muitos digitos") << QVariant("000012345678901234567890") << "12345678901234567890";
    }
    void retiraZerosEsquerda()
    {
        QFETCH(QVariant, valor);
        QFETCH(QString, esperado);
        QCOMPARE(RetiraZerosEsquerda(valor), esperado);
    }

    void insereVirgulaDecimal_data()
    {
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<int>("casas");
        QTest::addColumn<QString>("esperado");
        // The last casas digits go after the comma: "12345" with 2 gives "123,45".
        QTest::newRow("parte inteira") << QVariant("12345") << 2 << "123,45";
        QTest::newRow("so decimais") << QVariant("45") << 2 << "0,45";
        // Short input is padded with zeros on the left: "5" with 2 gives "0,05".
        QTest::newRow("menos digitos que casas") << QVariant("5") << 2 << "0,05";
        QTest::newRow("sete casas") << QVariant("12") << 7 << "0,0000012";
        // Text that already has a comma is returned as it is.
        QTest::newRow("ja tem virgula") << QVariant("12,5") << 2 << "12,5";
        QTest::newRow("vazio") << QVariant("") << 2 << "";
        QTest::newRow("nulo") << NULO << 5 << "";
        // 13 integer and 7 decimal digits, beyond what a double keeps exactly.
        QTest::newRow("20 digitos") << QVariant("12345678901234567891") << 7 << "1234567890123,4567891";
    }
    void insereVirgulaDecimal()
    {
        QFETCH(QVariant, valor);
        QFETCH(int, casas);
        QFETCH(QString, esperado);
        QCOMPARE(InsereVirgulaDecimal(valor, casas), esperado);
    }

    // A numeric field of a record file is digits, blanks on the left standing for zeros, or
    // blanks only; anything else is no number.
    void digitosCampoNumerico_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("digitos"); // null: no number
        QTest::newRow("digitos") << "00012345" << "00012345";
        // Blanks on the left are read as zeros, keeping the field's width.
        QTest::newRow("brancos a esquerda") << "   12345" << "00012345";
        // Blanks only or empty text is a number with no digits, unlike the null rows, which mean
        // rejection.
        QTest::newRow("so brancos") << "        " << "";
        QTest::newRow("vazio") << "" << "";
        QTest::newRow("so zeros") << "00000000" << "00000000";
        QTest::newRow("virgula") << "0001,234" << QString();
        QTest::newRow("ponto") << "0001.234" << QString();
        QTest::newRow("sinal na frente") << "-0001234" << QString();
        QTest::newRow("sinal depois dos brancos") << "   -1234" << QString();
        QTest::newRow("letra") << "00A01234" << QString();
        QTest::newRow("branco entre digitos") << "0001 234" << QString();
        // A blank after the digits rejects the field; only leading blanks are allowed.
        QTest::newRow("branco no fim") << "0001234 " << QString();
        QTest::newRow("tabulacao a esquerda") << "\t0001234" << QString();
        // Only ASCII digits count; a digit from another script rejects the field.
        QTest::newRow("digito de outra escrita") << QStringLiteral("0001\u0663234") << QString();
    }
    void digitosCampoNumerico()
    {
        QFETCH(QString, campo);
        QFETCH(QString, digitos);
        const std::optional<QString> lido = DigitosCampoNumerico(campo);
        // A null expected string means the helper must return no value at all.
        QCOMPARE(lido.has_value(), !digitos.isNull());
        if (lido)
            QCOMPARE(*lido, digitos);
    }

    // A stored decimal read as the record file carries numbers: digits and at most one comma.
    void leNumeroArmazenado_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("inteiros"); // null: no number
        QTest::addColumn<QString>("decimais");
        // Leading zeros of the integer part and trailing zeros of the decimal part are dropped:
        // "0012,34500" gives "12" and "345".
        QTest::newRow("decimal") << "0012,34500" << "12" << "345";
        QTest::newRow("inteiro") << "30" << "30" << "";
        // "0,00" is a valid number whose two parts are both empty.
        QTest::newRow("zero") << "0,00" << "" << "";
        QTest::newRow("vazio") << "" << "" << "";
        QTest::newRow("so virgula") << "," << "" << "";
        QTest::newRow("sem parte inteira") << ",5" << "" << "5";
        QTest::newRow("virgula no fim") << "12," << "12" << "";
        QTest::newRow("duas virgulas") << "1,2,3" << QString() << QString();
        QTest::newRow("ponto de milhar") << "1.234,50" << QString() << QString();
        QTest::newRow("ponto decimal") << "12.5" << QString() << QString();
        QTest::newRow("sinal") << "-12,5" << QString() << QString();
        QTest::newRow("brancos") << " 12,5" << QString() << QString();
        QTest::newRow("letras") << "abc" << QString() << QString();
    }
    void leNumeroArmazenado()
    {
        QFETCH(QString, texto);
        QFETCH(QString, inteiros);
        QFETCH(QString, decimais);
        const std::optional<NumeroArmazenado> n = LeNumeroArmazenado(texto);
        QCOMPARE(n.has_value(), !inteiros.isNull());
        if (!n)
            return;
        // Both parts are compared through toString(), so an empty part reads as empty text.
        QCOMPARE(n->inteiros.toString(), inteiros);
        QCOMPARE(n->decimais.toString(), decimais);
    }

    // What the record-file reader and writer do with a numeric field, there and back.
    void idaEVoltaDeCampoNumerico_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<int>("casas");
        QTest::addColumn<QString>("texto");
        QTest::newRow("cinco casas") << "0000012345" << 5 << "0,12345";
        QTest::newRow("parte inteira") << "0001234550" << 2 << "12345,50";
        QTest::newRow("zerado vira vazio") << "0000000000" << 5 << "";
        QTest::newRow("dec 7 longo") << "00012345678901234567891" << 7 << "1234567890123,4567891";
    }
    void idaEVoltaDeCampoNumerico()
    {
        QFETCH(QString, campo);
        QFETCH(int, casas);
        QFETCH(QString, texto);
        // Reading "0000012345" with 5 places: the zeros go, leaving "12345", then the comma gives
        // "0,12345".
        const QString lido = InsereVirgulaDecimal(RetiraZerosEsquerda(campo), casas);
        QCOMPARE(lido, texto);
        // Writing back removes the comma ("012345") and pads to the field's width, 10, restoring
        // "0000012345". The empty result of the zeroed row becomes "0" after removal and then pads
        // back to all zeros.
        QCOMPARE(CompletaZerosEsquerda(RetiraCaractere(lido, QStringLiteral(",")), int(campo.size())), campo);
    }
};

// QTEST_MAIN builds a main that runs every private slot; the moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(TesteCamposArquivo)
#include "tst_camposarquivo.moc"
