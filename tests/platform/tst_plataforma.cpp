#include "ApoioTeste.h"
#include "ProcessoDoTeste.h"
#include "platform/ArquivoGravacao.h"
#include "platform/LeitorLinhas.h"
#include "platform/Lista.h"
#include "platform/RetencaoSaida.h"
#include "platform/Texto1252.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <unistd.h>

#include <QStringDecoder>
#include <QTest>
#include <QTimer>

namespace {

// A file holding `bytes` in `dir`; its path.
QString arquivoCom(const QTemporaryDir& dir, const QByteArray& bytes)
{
    QFile f(dir.filePath(QStringLiteral("a")));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(f.fileName()));
    return f.fileName();
}

// Run with --grava PATH, this executable writes PATH through the file layer and never ends the
// write: it says "ESCREVENDO" once its temporary holds data, then goes on until it is killed.
int gravaSemFim(const char* caminho)
{
    // Blocks as small as the writes, so each reaches the temporary at once.
    plat::DefineTamanhoBlocoGravacao(4096);
    plat::ArquivoGravacao arquivo(QFile::decodeName(caminho));
    arquivo.abre();
    arquivo.escreve(QByteArray(65536, 'x'));
    std::printf("ESCREVENDO\n");
    std::fflush(stdout);
    for (int i = 0; i < 6000; ++i) {
        arquivo.escreve(QByteArray(4096, 'y'));
        QThread::msleep(10);
    }
    return 3;
}

// A write in a process of its own, up to the moment it says it is writing.
class GravacaoEmCurso {
public:
    explicit GravacaoEmCurso(const QString& caminho)
    {
        m_processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        teste::MorreComOTeste(m_processo);
        m_processo.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--grava"), caminho});
    }
    ~GravacaoEmCurso()
    {
        if (!mata())
            qWarning("the writing process outlived its kill by 10 s");
    }
    bool escrevendo()
    {
        QElapsedTimer relogio;
        relogio.start();
        while (relogio.elapsed() < 60000 && m_processo.state() != QProcess::NotRunning) {
            if (m_processo.canReadLine())
                return m_processo.readLine().startsWith("ESCREVENDO");
            m_processo.waitForReadyRead(100);
        }
        return false;
    }
    // Killed and gone: false if it has not ended within the bound after the kill.
    [[nodiscard]] bool mata()
    {
        if (m_processo.state() == QProcess::NotRunning)
            return true;
        ::kill(pid_t(m_processo.processId()), SIGKILL);
        return m_processo.waitForFinished(10000);
    }

private:
    QProcess m_processo;
};

QStringList arquivosDe(const QString& pasta)
{
    return QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestePlataforma : public QObject {
    Q_OBJECT
private slots:
    // A request to quit the program while holds live (a question up inside a closing that asks)
    // is held. When the last hold ends it is made again only once the main loop has nothing left
    // to run: never inside the step that asked, not even where that step passes through the
    // events (as a copy shows its progress). A hold told the clerk chose to stay drops it.
    void saidaRetida_data()
    {
        QTest::addColumn<bool>("descarta");
        QTest::newRow("feita depois do passo") << false;
        QTest::newRow("descartada") << true;
    }
    void saidaRetida()
    {
        QFETCH(bool, descarta);
        struct Vigia : QObject {
            int atendidas = 0;
            bool eventFilter(QObject* alvo, QEvent* e) override
            {
                if (e->type() == QEvent::Quit && alvo == qApp)
                    ++atendidas;
                return false;
            }
        } vigia;
        qApp->installEventFilter(&vigia);
        const auto remove = qScopeGuard([&vigia] { qApp->removeEventFilter(&vigia); });
        int naResposta = -1;
        int noPasso = -1;
        bool pendente = false;
        bool prazo = false;
        QTimer limite;
        limite.setSingleShot(true);
        QObject::connect(&limite, &QTimer::timeout, [&prazo] {
            prazo = true;
            QCoreApplication::exit(0);
        });
        QTimer::singleShot(0, qApp, [&] {
            {
                const plat::RetemSaida fechamento;
                {
                    const plat::RetemSaida pergunta;
                    QCoreApplication::quit();
                    naResposta = vigia.atendidas;
                }
                QCoreApplication::processEvents(QEventLoop::AllEvents);
                if (descarta)
                    plat::RetemSaida::descarta();
            }
            pendente = plat::SaidaPendente();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            noPasso = vigia.atendidas;
            limite.start(1000);
        });
        QCoreApplication::exec();

        QCOMPARE(naResposta, 0);
        QCOMPARE(noPasso, 0);
        QCOMPARE(pendente, !descarta);
        QCOMPARE(vigia.atendidas, descarta ? 0 : 1);
        QCOMPARE(prazo, descarta);
        QVERIFY(!plat::SaidaPendente());
    }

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
        const QString arquivo = arquivoCom(dir, bytes);
        plat::LeitorLinhas leitor;
        QVERIFY(leitor.abre(arquivo));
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
        const QString arquivo = arquivoCom(dir, QByteArray(200 * 1024, 'x') + "\r\n" + QByteArray(limite, 'y') + "\r\nfim");
        plat::LeitorLinhas leitor;
        QVERIFY(leitor.abre(arquivo));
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

    // Every byte, each at every place of a line: read as the platform's converter reads it, and
    // written back as the same byte.
    void windows1252TodosOsBytes()
    {
        QByteArray bytes;
        for (int b = 0; b < 256; ++b)
            bytes += char(b);
        for (const QByteArray& linha : {bytes, QByteArray(bytes).append(bytes.left(7)), bytes.right(1)}) {
            QStringDecoder conversor("windows-1252");
            QCOMPARE(plat::DecodificaWindows1252(linha), QString(conversor.decode(linha)));
            QCOMPARE(plat::CodificaWindows1252(plat::DecodificaWindows1252(linha)), linha);
        }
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

    // A record's field: what would break its line or put a control byte in it is one blank, a
    // decomposed accent is composed first; the rest as the plain encoding gives it.
    void campoWindows1252_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("texto comum") << QStringLiteral("Açúcar “x” – 5€") << QByteArray("A\xe7\xfa\x63\x61r \x93x\x94 \x96 5\x80");
        QTest::newRow("controles C0 e DEL") << QString::fromUtf16(u"a\r\nb\tc\0d\v\x1a\x7f\x1f" u"e", 13)
                                            << QByteArray("a  b c d    e");
        QTest::newRow("quebras Unicode") << QString::fromUtf16(u"a\u0085b\u2028c\u2029d") << QByteArray("a b c d");
        QTest::newRow("acento combinante") << QString::fromUtf16(u"Ex-tarifa\u0301rio\r") << QByteArray("Ex-tarif\xe1rio ");
        QTest::newRow("combinante sem letra composta") << QString::fromUtf16(u"q\u0301") << QByteArray("q?");
        QTest::newRow("fora da pagina") << (QStringLiteral("\u4E2D\n") + QString::fromUcs4(U"\U0001F600")) << QByteArray("? ?");
        // Controls as well: the plain encoding keeps their bytes, a field never holds them.
        QTest::newRow("cinco bytes indefinidos")
            << QString::fromUtf16(u"a\u0081\u008D\u008F\u0090\u009Db") << QByteArray("a     b");
        QTest::newRow("outros controles C1") << QString::fromUtf16(u"\u0080\u009F") << QByteArray("??");
    }
    void campoWindows1252()
    {
        QFETCH(QString, texto);
        QFETCH(QByteArray, bytes);
        QByteArray linha("01");
        plat::AcrescentaCampoWindows1252(linha, texto);
        QCOMPARE(linha, QByteArray("01") + bytes);
    }

    // Composing never lengthens a text: a letter and its marks join where NFC joins them; a
    // character NFC would split (U+0958, U+0344, U+FB2C, U+1D15E) stays whole, lends no mark to
    // the letter before it and is one "?" in a record; a letter whose marks NFC would leave as
    // more characters keeps its own. A text that fits its field fits it composed.
    void compoeSemAlongar_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("composto");
        QTest::addColumn<QByteArray>("campo");
        const auto t = [](const char16_t* u) { return QString::fromUtf16(u); };
        QTest::newRow("texto comum") << t(u"Açúcar") << t(u"Açúcar") << QByteArray("A\xe7\xfa\x63\x61r");
        QTest::newRow("letra e agudo") << t(u"Ex-tarifa\u0301rio") << t(u"Ex-tarif\u00E1rio")
                                       << QByteArray("Ex-tarif\xe1rio");
        QTest::newRow("angstrom") << t(u"\u212B") << t(u"\u00C5") << QByteArray("\xc5");
        QTest::newRow("U+0958 no fim de um código de 15") << t(u"ABCDEFGHIJKLMN\u0958") << t(u"ABCDEFGHIJKLMN\u0958")
                                                          << QByteArray("ABCDEFGHIJKLMN?");
        QTest::newRow("U+0344 depois de uma letra") << t(u"A\u0344B") << t(u"A\u0344B") << QByteArray("A?B");
        QTest::newRow("U+0344 depois de letra com agudo") << t(u"a\u0301\u0344") << t(u"\u00E1\u0344")
                                                          << QByteArray("\xe1?");
        QTest::newRow("U+FB2C num nome") << t(u"ABCDEFG\uFB2CHIJKLMN") << t(u"ABCDEFG\uFB2CHIJKLMN")
                                         << QByteArray("ABCDEFG?HIJKLMN");
        QTest::newRow("marca depois de U+0958") << t(u"\u0958\u0301x") << t(u"\u0958\u0301x") << QByteArray("??x");
        QTest::newRow("U+1D15E, além de 16 bits") << (QStringLiteral("a") + QString::fromUcs4(U"\U0001D15E") + "b")
                                                  << (QStringLiteral("a") + QString::fromUcs4(U"\U0001D15E") + "b")
                                                  << QByteArray("a?b");
        QTest::newRow("marcas que NFC deixaria mais longas") << t(u"x\u01D6\u0323y") << t(u"x\u01D6\u0323y")
                                                            << QByteArray("x??y");
        QTest::newRow("as mesmas ao lado de um agudo") << t(u"e\u0301\u01D6\u0323") << t(u"\u00E9\u01D6\u0323")
                                                       << QByteArray("\xe9??");
        QTest::newRow("substituto isolado") << (QStringLiteral("a") + QChar(0xD800) + t(u"\u0301"))
                                            << (QStringLiteral("a") + QChar(0xD800) + t(u"\u0301")) << QByteArray("a??");
    }
    void compoeSemAlongar()
    {
        QFETCH(QString, texto);
        QFETCH(QString, composto);
        QFETCH(QByteArray, campo);
        QCOMPARE(plat::CompoeSemAlongar(texto), composto);
        QByteArray linha("01");
        plat::AcrescentaCampoWindows1252(linha, texto);
        QCOMPARE(linha, QByteArray("01") + campo);
    }

    // Capitals only where the code page has them as one character; the length never changes.
    void maiusculasWindows1252_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("maiusculas");
        const auto t = [](const char16_t* u) { return QString::fromUtf16(u); };
        QTest::newRow("letras da página") << t(u"a1çãéüñÿœšž") << t(u"A1ÇÃÉÜÑŸŒŠŽ");
        QTest::newRow("sem maiúscula na página") << t(u"ßµƒ") << t(u"ßµƒ");
        QTest::newRow("cinco ß") << t(u"ßßßßß") << t(u"ßßßßß");
        QTest::newRow("maiúscula fora da página") << t(u"āǆ") << t(u"āǆ");
        QTest::newRow("já maiúsculas, sinais e dígitos") << t(u"AZ09 -€") << t(u"AZ09 -€");
        QTest::newRow("além de 16 bits") << (QStringLiteral("a") + QString::fromUcs4(U"\U00010428"))
                                         << (QStringLiteral("A") + QString::fromUcs4(U"\U00010428"));
    }
    void maiusculasWindows1252()
    {
        QFETCH(QString, texto);
        QFETCH(QString, maiusculas);
        QCOMPARE(plat::MaiusculasWindows1252(texto), maiusculas);
    }

    // A read that fails is an error, never the end of the file, wherever it strikes: in the pass
    // that looks for CR LF or between lines. The lines before it were read.
    void leitorLinhasFalhaDeLeitura_data()
    {
        QTest::addColumn<qint64>("limite");
        QTest::addColumn<QStringList>("linhas");
        QTest::newRow("antes do primeiro CR LF") << qint64(2) << QStringList{};
        QTest::newRow("na segunda linha") << qint64(7) << QStringList{"abc"};
        QTest::newRow("no fim da ultima") << qint64(12) << QStringList{"abc", "def"};
    }
    void leitorLinhasFalhaDeLeitura()
    {
        QFETCH(qint64, limite);
        QFETCH(QStringList, linhas);
        QTemporaryDir dir;
        const QString arquivo = arquivoCom(dir, QByteArray("abc\r\ndef\r\nghi"));
        const plat::LeituraArquivo anterior =
            plat::DefineLeituraArquivo([limite](QFile& aberto, char* dados, qint64 maximo, QString& erro) -> qint64 {
                if (aberto.pos() >= limite) {
                    erro = QStringLiteral("falha simulada");
                    return -1;
                }
                return aberto.read(dados, std::min(maximo, limite - aberto.pos()));
            });
        const auto devolve = qScopeGuard([&anterior] { plat::DefineLeituraArquivo(anterior); });
        plat::LeitorLinhas leitor;
        QVERIFY(leitor.abre(arquivo));
        QStringList lidas;
        QString linha;
        plat::LeitorLinhas::Resultado r;
        while ((r = leitor.leLinha(linha)) == plat::LeitorLinhas::Resultado::Linha)
            lidas << linha;
        QCOMPARE(r, plat::LeitorLinhas::Resultado::Erro);
        QCOMPARE(leitor.descricaoErro(), QStringLiteral("falha simulada"));
        QCOMPARE(lidas, linhas);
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

    // A write killed midway leaves its temporary; the next write of that file removes it, and
    // only it: a write of the same file still running, other files' temporaries and names
    // that only look alike stay.
    void gravacaoMortaDeixaSoOArquivo()
    {
        QTemporaryDir pasta;
        const QString destino = pasta.filePath(QStringLiteral("00012/09 [a].txt"));
        QVERIFY(QDir(pasta.path()).mkdir(QStringLiteral("00012")));
        const QString subpasta = pasta.filePath(QStringLiteral("00012"));
        {
            GravacaoEmCurso morta(destino);
            QVERIFY(morta.escrevendo());
            QVERIFY(morta.mata());
        }
        const QStringList restos = arquivosDe(subpasta);
        QCOMPARE(restos.size(), 1);
        QVERIFY2(restos.first().startsWith(QStringLiteral(".09 [a].txt.")) && restos.first().endsWith(".tmp"),
                 qPrintable(restos.first()));
        QVERIFY(QFileInfo(QDir(subpasta).filePath(restos.first())).size() >= 65536);

        const QStringList alheios{QStringLiteral(".09 [a].txt.tmp"), QStringLiteral(".09 [a].txt.abc.tmp.txt"),
                                  QStringLiteral(".09 a.txt.abc.tmp"), QStringLiteral(".10 [a].txt.abc.tmp"),
                                  QStringLiteral("09 [a].txt.abc.tmp")};
        for (const QString& nome : alheios) {
            QFile f(QDir(subpasta).filePath(nome));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("alheio");
        }
        // The next write of the file, a process of its own, removed the killed one's temporary.
        GravacaoEmCurso viva(destino);
        QVERIFY(viva.escrevendo());
        const QStringList comViva = arquivosDe(subpasta);
        QCOMPARE(comViva.size(), 1 + alheios.size());
        QVERIFY(!comViva.contains(restos.first()));

        // A write while that one runs leaves its temporary alone.
        plat::ArquivoGravacao seguinte(destino);
        seguinte.abre();
        seguinte.escreve("09 inteiro\r\n");
        seguinte.conclui();
        QStringList esperados = comViva;
        esperados << QStringLiteral("09 [a].txt");
        esperados.sort();
        QCOMPARE(arquivosDe(subpasta), esperados);
        QCOMPARE(teste::ConteudoArquivo(destino), QByteArray("09 inteiro\r\n"));

        // Once that one is killed too, the next write leaves the file and the others' files only.
        QVERIFY(viva.mata());
        plat::ArquivoGravacao terceira(destino);
        terceira.abre();
        terceira.escreve("09 de novo\r\n");
        terceira.conclui();
        QStringList finais = alheios;
        finais << QStringLiteral("09 [a].txt");
        finais.sort();
        QCOMPARE(arquivosDe(subpasta), finais);
        QCOMPARE(teste::ConteudoArquivo(destino), QByteArray("09 de novo\r\n"));
    }

    // The bytes go in blocks whatever the sizes given to escreve() and the system's short
    // writes; once a block failed, part of it may be on disk, so the file takes nothing more
    // and is never put in place.
    void gravacaoEmBlocos()
    {
        QTemporaryDir pasta;
        const QString destino = pasta.filePath(QStringLiteral("arquivo"));
        QByteArray esperado;
        for (int i = 0; i < 300; ++i)
            esperado += QByteArray::number(i) + "\r\n";
        QList<qsizetype> escritas;
        int falhaNa = 0; // the call that fails, 0: none
        plat::ChamadasArquivo chamadas = plat::ChamadasArquivoDoSistema();
        chamadas.write = [&](int fd, const void* dados, size_t tamanho) -> ssize_t {
            escritas << qsizetype(tamanho);
            if (escritas.size() == falhaNa) {
                errno = ENOSPC;
                return -1;
            }
            return ::write(fd, dados, std::min<size_t>(tamanho, 100)); // the system may write less
        };
        const plat::ChamadasArquivo anteriores = plat::DefineChamadasArquivo(chamadas);
        const qsizetype blocoAnterior = plat::DefineTamanhoBlocoGravacao(256);
        const auto restaura = qScopeGuard([&] {
            plat::DefineTamanhoBlocoGravacao(blocoAnterior);
            plat::DefineChamadasArquivo(anteriores);
        });
        {
            plat::ArquivoGravacao arquivo(destino);
            arquivo.abre();
            for (qsizetype i = 0; i < esperado.size(); i += 7)
                arquivo.escreve(esperado.mid(i, 7));
            arquivo.conclui();
        }
        QCOMPARE(teste::ConteudoArquivo(destino), esperado);
        // 1,390 bytes: five blocks of 256 bytes, each in three calls, and the last 110 in two.
        QCOMPARE(escritas.size(), 5 * 3 + 2);

        escritas.clear();
        falhaNa = 4; // the second block's first call
        {
            plat::ArquivoGravacao arquivo(destino);
            arquivo.abre();
            arquivo.escreve(esperado.left(300));
            QVERIFY_THROWS_EXCEPTION(plat::FalhaArquivo, arquivo.escreve(esperado.mid(300, 300)));
            falhaNa = 0;
            try {
                arquivo.escreve("x");
                QFAIL("a write after a failed block was taken");
            } catch (const plat::FalhaArquivo& f) {
                QCOMPARE(f.codigo, ENOSPC);
            }
            QVERIFY_THROWS_EXCEPTION(plat::FalhaArquivo, arquivo.conclui());
        }
        QCOMPARE(escritas.size(), 4);
        QCOMPARE(teste::ConteudoArquivo(destino), esperado);
        QCOMPARE(arquivosDe(pasta.path()), QStringList{QStringLiteral("arquivo")});
    }

    // A list filled with many entries ends as wide as its widest entry alone makes it, in
    // whatever order they come; its maximum width grows with it. A width set from outside
    // stands until an entry needs more, also after it was lowered again.
    void listaAlargaComOMaisLargo_data()
    {
        QTest::addColumn<QStringList>("textos");
        QTest::newRow("crescente") << QStringList{"1", "22", "333", "4444", "55555"};
        QTest::newRow("decrescente") << QStringList{"55555", "4444", "333", "22", "1"};
        QTest::newRow("mais largo no meio") << QStringList{"iii", "WWWWWWWW", "mmm", "WWWWWWW", ""};
        QTest::newRow("estreitos em número") << QStringList{"1", "11", "iii", "ll", "WW", "1", "11"};
        QTest::newRow("vazios e brancos") << QStringList{"", "   ", "", " "};
    }
    void listaAlargaComOMaisLargo()
    {
        QFETCH(QStringList, textos);
        // What each entry alone gives a list of its own.
        int minimo = 0;
        int maximo = 1;
        for (const QString& t : textos) {
            plat::Lista sozinha;
            sozinha.setMaximumWidth(1);
            sozinha.addItem(t);
            minimo = std::max(minimo, sozinha.minimumWidth());
            maximo = std::max(maximo, sozinha.maximumWidth());
        }
        plat::Lista lista;
        lista.setMaximumWidth(1);
        for (int vez = 0; vez < 3; ++vez)
            for (const QString& t : textos)
                lista.addItem(t);
        QCOMPARE(lista.minimumWidth(), minimo);
        QCOMPARE(lista.maximumWidth(), maximo);

        // A width set from outside: no narrower entry takes it back; lowered, the entries widen again.
        lista.setMinimumWidth(minimo + 50);
        lista.addItem(textos.constLast());
        QCOMPARE(lista.minimumWidth(), minimo + 50);
        lista.setMinimumWidth(0);
        for (const QString& t : textos)
            lista.addItem(t);
        QCOMPARE(lista.minimumWidth(), minimo);

        // In a larger font every entry is measured anew.
        QFont maior = lista.font();
        maior.setPointSize(maior.pointSize() * 3);
        lista.setFont(maior);
        plat::Lista comFonteMaior;
        comFonteMaior.setFont(maior);
        for (const QString& t : textos)
            comFonteMaior.addItem(t);
        for (const QString& t : textos)
            lista.addItem(t);
        QCOMPARE(lista.minimumWidth(), comFonteMaior.minimumWidth());
    }

    void relogioFixo()
    {
        teste::RelogioFixo relogio(QDateTime(QDate(2009, 12, 31), QTime(23, 0)));
        QCOMPARE(plat::Hoje(), QDate(2009, 12, 31));
        relogio.avanca(3600);
        QCOMPARE(plat::Hoje(), QDate(2010, 1, 1));
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--grava") == 0)
        return gravaSemFim(argv[2]);
    QApplication app(argc, argv);
    TestePlataforma teste;
    return QTest::qExec(&teste, argc, argv);
}
#include "tst_plataforma.moc"
