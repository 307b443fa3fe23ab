// When two codes are one product. The pages find a product with the database's NOCASE, so the
// key the restore and the item checks compare must agree with it on every character a code can
// hold, the blanks a file or an older database puts around it aside.
#include "ApoioTeste.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "platform/Texto1252.h"
#include "reference/CodigoProduto.h"

#include <QSqlQuery>
#include <QTest>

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
};

QTEST_MAIN(TesteCodigoProduto)
#include "tst_codigoproduto.moc"
