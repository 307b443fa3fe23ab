#include "ApoioTeste.h"
#include "platform/Texto1252.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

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

    // One byte per character, whatever the text holds: the record file's columns count bytes.
    void codificaUmBytePorCaractere_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("fora da pagina") << QStringLiteral("a\u4E2Db") << QByteArray("a?b");
        QTest::newRow("alem de 16 bits") << (QStringLiteral("a") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("b"))
                                         << QByteArray("a?b");
        QTest::newRow("substituto isolado") << (QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"))
                                            << QByteArray("a?b");
        QTest::newRow("cinco bytes indefinidos")
            << QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D") << QByteArray("\x81\x8d\x8f\x90\x9d");
        QTest::newRow("controles C1 definidos") << QString::fromUtf16(u"\u0080\u009F") << QByteArray("??");
        QTest::newRow("latin-1 alto") << QStringLiteral("\u00A0\u00FF") << QByteArray("\xa0\xff");
    }
    void codificaUmBytePorCaractere()
    {
        QFETCH(QString, texto);
        QFETCH(QByteArray, bytes);
        QCOMPARE(plat::CodificaWindows1252(texto), bytes);
    }

    // A lone CR breaks the line in the box as LF does; CR LF is one break.
    void caixaMostraCrComoQuebra()
    {
        QString mostrado;
        QTimer::singleShot(0, [&mostrado] {
            auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(caixa);
            mostrado = caixa->text();
            caixa->buttons().constFirst()->click();
        });
        plat::PedidoMensagem pedido;
        pedido.texto = QStringLiteral("Ocorreu um erro!\rNo space left\r\nfim");
        QCOMPARE(plat::MostraCaixaMensagem(pedido), plat::Resposta::OK);
        QCOMPARE(mostrado, QStringLiteral("Ocorreu um erro!\nNo space left\nfim"));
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
