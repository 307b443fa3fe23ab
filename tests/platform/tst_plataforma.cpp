#include "ApoioTeste.h"
#include "platform/LeitorLinhas.h"
#include "platform/Texto1252.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QFile>
#include <QTemporaryDir>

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
        // The five bytes the code page leaves undefined read as the control character of the same
        // value and are written back as they were read.
        QTest::newRow("indefinidos") << QByteArray("\x81\x8d\x8f\x90\x9d")
                                     << QStringLiteral("\u0081\u008d\u008f\u0090\u009d");
    }

    // Which bytes end a line, and what a line keeps.
    void leitorLinhas_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("linhas");
        QTest::newRow("zero bytes") << QByteArray() << QStringList{};
        QTest::newRow("um CR LF") << QByteArray("\r\n") << QStringList{""};
        QTest::newRow("CR LF final nao soma linha") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("ultima sem fim de linha") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("linha vazia no meio") << QByteArray("a\r\n\r\nb") << QStringList{"a", "", "b"};
        QTest::newRow("so LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("LF solto num arquivo CRLF") << QByteArray("a\nb\r\nc") << QStringList{"a\nb", "c"};
        QTest::newRow("CR solto") << QByteArray("a\rb\r\nc") << QStringList{"a\rb", "c"};
        QTest::newRow("CR no fim do arquivo") << QByteArray("a\r\nb\r") << (QStringList{"a", "b\r"});
        QTest::newRow("so CR") << QByteArray("a\rb\r") << QStringList{"a\rb\r"};
        QTest::newRow("LF solto no inicio") << QByteArray("\n\r\n") << QStringList{"\n"};
        QTest::newRow("bytes") << QByteArray("\xc7\x81\r\n") << QStringList{QStringLiteral("\u00c7\u0081")};
    }
    void leitorLinhas()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, linhas);
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("a")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        plat::LeitorLinhas leitor;
        QVERIFY(leitor.abre(f.fileName()));
        QStringList lidas;
        QString linha;
        while (leitor.leLinha(linha) == plat::LeitorLinhas::Resultado::Linha)
            lidas << linha;
        QCOMPARE(lidas, linhas);
        QCOMPARE(leitor.leLinha(linha), plat::LeitorLinhas::Resultado::Fim);
    }

    // A line longer than the bound keeps its start; the rest up to its line end is skipped,
    // across the reader's blocks, and the next line is read whole.
    void leitorLinhasLimite()
    {
        const qsizetype limite = plat::LeitorLinhas::TAMANHO_MAXIMO_LINHA;
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("a")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(200 * 1024, 'x') + "\r\n" + QByteArray(limite, 'y') + "\r\nfim");
        f.close();
        plat::LeitorLinhas leitor;
        QVERIFY(leitor.abre(f.fileName()));
        QString linha;
        QCOMPARE(leitor.leLinha(linha), plat::LeitorLinhas::Resultado::Linha);
        QCOMPARE(linha, QString(limite, QLatin1Char('x')));
        QCOMPARE(leitor.leLinha(linha), plat::LeitorLinhas::Resultado::Linha);
        QCOMPARE(linha, QString(limite, QLatin1Char('y')));
        QCOMPARE(leitor.leLinha(linha), plat::LeitorLinhas::Resultado::Linha);
        QCOMPARE(linha, QStringLiteral("fim"));
        QCOMPARE(leitor.leLinha(linha), plat::LeitorLinhas::Resultado::Fim);
    }

    void leitorLinhasFalhas()
    {
        plat::LeitorLinhas leitor;
        QVERIFY(!leitor.abre(QStringLiteral("/nao/existe")));
        QVERIFY(!leitor.descricaoErro().isEmpty());
        if (!QFile::exists(QStringLiteral("/proc/self/mem")))
            QSKIP("no file here fails on reading");
        // Opens, but every read fails: an error, not the end of the file.
        QVERIFY(leitor.abre(QStringLiteral("/proc/self/mem")));
        QString linha;
        QCOMPARE(leitor.leLinha(linha), plat::LeitorLinhas::Resultado::Erro);
        QVERIFY(!leitor.descricaoErro().isEmpty());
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
