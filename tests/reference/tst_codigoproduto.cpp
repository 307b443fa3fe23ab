// When two codes are one product. The pages find a product with the database's NOCASE, so the
// key the restore and the item checks compare must agree with it on every character a code can
// hold, the blanks a file or an older database puts around it aside; and two codes a record file
// writes alike, read back as one, must be one key.
#include "ApoioTeste.h"

#include "checks/CamposArquivo.h"
#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "platform/Texto1252.h"
#include "recordfile/RegistroGravacao.h"
#include "reference/CodigoProduto.h"

#include <QByteArray>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>

using namespace vut;

class TesteCodigoProduto : public QObject {
    Q_OBJECT

private slots:
    void chave_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("chave");
        QTest::newRow("maiúsculas") << "PE-1" << "PE-1";
        QTest::newRow("minúsculas") << "pe-1" << "PE-1";
        QTest::newRow("brancos em volta") << "  Pe-1 " << "PE-1";
        QTest::newRow("branco dentro fica") << "PE 1" << "PE 1";
        QTest::newRow("espaço rígido fica") << "PE-1\u00A0" << "PE-1\u00A0";
        QTest::newRow("letras além de A a Z ficam") << "\u00E7\u00E1\u00FF\u0153" << "\u00E7\u00E1\u00FF\u0153";
        QTest::newRow("só brancos") << "   " << "";
        // What the file writes as a blank is one; as '?', a '?'; a letter and its mark, the letter.
        QTest::newRow("tabulação em volta") << "\tpe-1 \t" << "PE-1";
        QTest::newRow("tabulação dentro é um branco") << "PE\t1" << "PE 1";
        QTest::newRow("quebras, DEL, NEL e separadores")
            << QStringLiteral("\r\nPE\u007F1\u0085\u2028\u2029") << "PE 1";
        QTest::newRow("fora da página de código") << QStringLiteral("pe-\u0101\u4E2D") << "PE-??";
        QTest::newRow("fora dos 16 bits") << QString::fromUcs4(U"pe-\U0001F600") << "PE-?";
        QTest::newRow("C1 fora da página") << QStringLiteral("PE\u0080") << "PE?";
        QTest::newRow("os cinco indefinidos são brancos") << QStringLiteral("\u0081pe\u008D\u008F1\u0090\u009D")
                                                          << QStringLiteral("PE  1");
        QTest::newRow("acento combinante") << QStringLiteral("cafe\u0301") << QStringLiteral("CAF\u00E9");
    }
    void chave()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, chave);
        QCOMPARE(ChaveProduto(codigo), chave);
    }

    // Every printable character of Windows-1252 beside its capital and its small letter, in a
    // code of three characters: the key tells them apart exactly where NOCASE does.
    void mesmoProdutoComoOBanco()
    {
        teste::BancoTeste banco;
        QSqlQuery q(cn->db());
        QVERIFY(q.prepare(QStringLiteral("SELECT ? = ? COLLATE NOCASE")));
        QStringList divergentes;
        int iguais = 0;
        for (int b = 0x20; b <= 0xFF; ++b) {
            const QString c = plat::DecodificaWindows1252(QByteArray(1, char(b)));
            if (!plat::CaractereImprimivelWindows1252(c.at(0).unicode()))
                continue;
            for (const QString& outro : {c.toUpper(), c.toLower()}) {
                const QString a = QStringLiteral("X") + c + QStringLiteral("1");
                const QString d = QStringLiteral("x") + outro + QStringLiteral("1");
                q.addBindValue(a);
                q.addBindValue(d);
                QVERIFY(q.exec() && q.next());
                const bool noBanco = q.value(0).toInt() == 1;
                iguais += noBanco ? 1 : 0;
                if (MesmoProduto(QStringLiteral(" ") + a, d + QStringLiteral("  ")) != noBanco)
                    divergentes << QStringLiteral("%1 / %2: the database says %3")
                                       .arg(a, d, noBanco ? QStringLiteral("one code") : QStringLiteral("two codes"));
            }
        }
        QCOMPARE(divergentes.join(u'\n'), QString());
        QVERIFY(iguais > 52); // the letters A to Z each way, every other character with itself
    }

    // Every character of the 16-bit range, and some beyond it or joined to a mark, inside a code
    // padded with blanks: its key is the key of what the writer puts in a code's field, read
    // back as the reader decodes and trims it.
    void chaveComoOArquivo()
    {
        const LayoutRegistro& registro = Registro11ItemPE();
        const auto campoCodigo = std::find_if(registro.campos.cbegin(), registro.campos.cend(),
                                              [](const CampoLayout& c) { return c.tipo == TipoCampo::CodigoItem; });
        QVERIFY(campoCodigo != registro.campos.cend());
        const std::size_t indice = std::size_t(campoCodigo - registro.campos.cbegin());
        QStringList meios;
        for (char32_t c = 0; c <= 0xFFFF; ++c)
            meios << QString(QChar(char16_t(c)));
        meios << QString::fromUcs4(U"\U0001F600") << QStringLiteral("e\u0301") << QStringLiteral("E\u0301")
              << QStringLiteral("q\u0301") << QStringLiteral("\u0958");
        QStringList divergentes;
        for (const QString& meio : std::as_const(meios)) {
            const QString codigo = QStringLiteral(" x") + meio + QStringLiteral("1 ");
            const std::optional<QByteArray> bytes = BytesDoCampo(registro, indice, codigo);
            QVERIFY2(bytes, qPrintable(codigo));
            QString lida = AparaBrancos(plat::DecodificaWindows1252(*bytes));
            for (QChar& c : lida)
                if (c >= u'a' && c <= u'z')
                    c = QChar(c.unicode() - (u'a' - u'A'));
            if (ChaveProduto(codigo) != lida)
                divergentes << QStringLiteral("U+%1: the file reads back \"%2\", the key is \"%3\"")
                                   .arg(QString::number(meio.at(0).unicode(), 16), lida, ChaveProduto(codigo));
        }
        QCOMPARE(divergentes.mid(0, 10).join(u'\n'), QString());
    }

    // The ranges an index finds a product's spellings by hold every spelling of it, as the
    // database orders codes: each case of its letters, blanks before and after; and leave out a
    // code that begins otherwise.
    void intervalosDoProduto_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("outro"); // a code none of the ranges may hold
        QTest::newRow("uma letra") << "P1" << "Q1";
        QTest::newRow("três letras e um traço") << "ins-007" << "INT-007";
        QTest::newRow("quatro letras") << "AbCd" << "ABCE";
        QTest::newRow("mais de quatro letras") << "abcdefg-12" << "ABCE";
        QTest::newRow("dígitos antes das letras") << "12ab" << "13AB";
        QTest::newRow("sem letras") << "0042" << "0043";
        QTest::newRow("letras além de A a Z") << QStringLiteral("\u00C7a\u00E7") << QStringLiteral("\u00E7A\u00E7");
        QTest::newRow("branco dentro") << "a b" << "A!B";
        QTest::newRow("Z e z") << "zZzZz1" << "ZZZ[";
    }
    void intervalosDoProduto()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, outro);
        if (!m_banco)
            m_banco = std::make_unique<teste::BancoTeste>();
        const QString chave = ChaveProduto(codigo);
        QList<qsizetype> letras;
        for (qsizetype i = 0; i < chave.size(); ++i)
            if (chave.at(i) >= u'A' && chave.at(i) <= u'Z')
                letras << i;
        QStringList grafias;
        for (int caixas = 0; caixas < (1 << letras.size()); ++caixas) {
            QString g = chave;
            for (qsizetype k = 0; k < letras.size(); ++k)
                if (caixas & (1 << k))
                    g[letras.at(k)] = g.at(letras.at(k)).toLower();
            for (const char* antes : {"", " ", "   "})
                for (const char* depois : {"", " ", "  "})
                    grafias << QLatin1String(antes) + g + QLatin1String(depois);
        }
        const QList<IntervaloCodigos> intervalos = IntervalosDoProduto(codigo);
        QVERIFY(intervalos.size() <= 17);
        QSqlQuery q(cn->db());
        QVERIFY(q.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS GRAFIA (CODIGO TEXT)")));
        QVERIFY(q.exec(QStringLiteral("DELETE FROM GRAFIA")));
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO GRAFIA (CODIGO) VALUES (?)")));
        for (const QString& g : std::as_const(grafias) + QStringList{outro}) {
            q.addBindValue(g);
            QVERIFY(q.exec());
        }
        QStringList valores;
        for (qsizetype i = 0; i < intervalos.size(); ++i)
            valores << QStringLiteral("(?, ?)");
        QVERIFY(q.prepare(QStringLiteral("WITH intervalo(de, ate) AS (VALUES %1) SELECT DISTINCT CODIGO FROM intervalo "
                                         "CROSS JOIN GRAFIA WHERE CODIGO >= intervalo.de AND CODIGO < intervalo.ate")
                              .arg(valores.join(QStringLiteral(", ")))));
        for (const IntervaloCodigos& i : intervalos) {
            q.addBindValue(i.de);
            q.addBindValue(i.ate);
        }
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        QStringList achadas;
        while (q.next())
            achadas << q.value(0).toString();
        QStringList fora;
        for (const QString& g : std::as_const(grafias))
            if (!achadas.contains(g))
                fora << QLatin1Char('"') + g + QLatin1Char('"');
        QCOMPARE(fora.join(u' '), QString());
        QVERIFY(!achadas.contains(outro));
        QVERIFY(IntervalosDoProduto(QStringLiteral("   ")).isEmpty());
    }
    void cleanupTestCase() { m_banco.reset(); }

private:
    std::unique_ptr<teste::BancoTeste> m_banco;
};

QTEST_MAIN(TesteCodigoProduto)
#include "tst_codigoproduto.moc"
