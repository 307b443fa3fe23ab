#include "ApoioTeste.h"
#include "platform/Texto1252.h"

#include <QTest>

class TestePlataforma : public QObject {
    Q_OBJECT
private slots:
    void windows1252_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("texto");
        QTest::newRow("acentos") << QByteArray("A\xe7\xfa\x63\x61r") << QStringLiteral("Açúcar");
        // 0x80-0x9F are where the code page differs from Latin-1.
        QTest::newRow("euro e aspas") << QByteArray("\x80 \x93x\x94") << QStringLiteral("€ “x”");
        QTest::newRow("crlf") << QByteArray("a\r\nb") << QStringLiteral("a\r\nb");
    }
    void windows1252()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, texto);
        QCOMPARE(plat::DecodificaWindows1252(bytes), texto);
        QCOMPARE(plat::CodificaWindows1252(texto), bytes);
    }

    void respondedorGravaEResponde()
    {
        teste::Mensagens m;
        m.responde(plat::Resposta::Nao);
        const auto r = plat::MsgBox(QStringLiteral("Deseja?"), plat::Icone::Pergunta, plat::Botoes::SimNaoCancela,
                                    QStringLiteral("T"));
        QCOMPARE(r, plat::Resposta::Nao);
        QCOMPARE(m.quantidade(), 1);
        QCOMPARE(m.ultima().titulo, QStringLiteral("T"));
        QCOMPARE(m.ultima().icone, plat::Icone::Pergunta);
        QCOMPARE(m.ultima().botoes, plat::Botoes::SimNaoCancela);
    }

    void relogioFixo()
    {
        teste::RelogioFixo relogio(QDateTime(QDate(2009, 12, 31), QTime(23, 0)));
        QCOMPARE(plat::Hoje(), QDate(2009, 12, 31));
        relogio.avanca(3600);
        QCOMPARE(plat::Hoje(), QDate(2010, 1, 1));
    }
};

QTEST_MAIN(TestePlataforma)
#include "tst_plataforma.moc"
