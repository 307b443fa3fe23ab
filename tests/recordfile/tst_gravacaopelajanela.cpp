/*
 * Drives the file-handling window through Qt Test as a user would, with a fresh test database and
 * main window for each test and one declaration row inserted. Each test opens the window for an
 * operation, clicks the "saida" subfolder in its folder tree, then presses OK. The data-driven
 * case checks that writing for transmission or for backup shows one message, returns to the
 * assistant in the matching mode, and leaves a single file whose tenth byte is the type character.
 * The second case makes the window refuse to close and checks that nothing is written and no state
 * moves on.
 */
#include "ApoioTeste.h"
#include "assistant/frmAssistenteVUT.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "filepicker/frmManipulaArquivo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace vut;
namespace Modo = vut::ModoManipulaArquivo;

class TesteGravacaoPelaJanela : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::BancoTeste> m_banco;
    std::unique_ptr<teste::Mensagens> m_msg;
    std::unique_ptr<frmVUTKOR> m_principal;
    // A QPointer, so the later checks can see the window deleted instead of holding a dangling
    // pointer.
    QPointer<frmManipulaArquivo> m_janela;

    // This folder lives inside the test database's folder, and init creates it empty for every
    // test.
    QString saida() const { return QDir(m_banco->pasta()).filePath(QStringLiteral("saida")); }

    // As the assistant leaves it: the declaration chosen, the window open on the operation.
    void abre(const QString& operacao)
    {
        // Must match the ID inserted in init; the expected file name 0000110 is this ID without
        // its slash.
        vIdVUTSelecionada = QStringLiteral("00001/10");
        QVERIFY(AbreFormulario(frmCodManipulaArquivo));
        m_janela = qobject_cast<frmManipulaArquivo*>(FormularioAtual());
        QVERIFY(m_janela);
        m_janela->setWindowTitle(operacao);
        // Panel 1 gets the operation text here, and the write test checks that it still reads the
        // same afterwards.
        m_principal->definePainel(1, operacao);
        QVERIFY(QTest::qWaitForWindowExposed(m_janela));
    }

    // The window starts in the program's folder; the user clicks its subfolder.
    void escolhePastaSaida()
    {
        QTreeWidget* arvore = m_janela->Dir1;
        QTreeWidgetItem* atual = arvore->currentItem();
        QTreeWidgetItem* alvo = nullptr;
        // Only direct children of the current item are searched; if several are named "saida", the
        // last one wins, and if none is, the QVERIFY below fails the test.
        for (int i = 0; i < atual->childCount(); ++i) {
            if (atual->child(i)->text(0) == QLatin1String("saida"))
                alvo = atual->child(i);
        }
        QVERIFY(alvo);
        // Scrolling first puts the item's rectangle in the viewport, so the click lands on it.
        arvore->scrollToItem(alvo);
        QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {}, arvore->visualItemRect(alvo).center());
        QCOMPARE(m_janela->pastaAtual(), saida());
    }

private slots:
    void init()
    {
        m_banco = std::make_unique<teste::BancoTeste>(false);
        m_msg = std::make_unique<teste::Mensagens>();
        m_principal = std::make_unique<frmVUTKOR>();
        QVERIFY(m_principal->MDIForm_Load());
        m_principal->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_principal.get()));
        // mkdir fails if the folder already exists, so each test starts from an empty output
        // folder.
        QVERIFY(QDir(m_banco->pasta()).mkdir(QStringLiteral("saida")));
        ExecutaSQL(cn, {QStringLiteral("INSERT INTO VUT (ID_VUT_MICRO, CD_TIPO_VUT, NR_CNPJ_INTERNADOR) VALUES (?, ?, ?)"),
                        {QStringLiteral("00001/10"), QStringLiteral("2"), QStringLiteral("11222333000181")}});
    }
    void cleanup()
    {
        // Tears down in the reverse of the order init built things.
        m_principal.reset();
        m_msg.reset();
        m_banco.reset();
    }

    void gravaNaPastaEscolhida_data()
    {
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<char>("tipoArquivo");
        // The type character completes the expected ten-byte header, e.g. "00VUT/KOR1" for
        // transmission and "00VUT/KOR3" for backup.
        QTest::newRow("transmissao") << Modo::GravarTransmissao << int(enmGravarTransmissao)
                                     << QStringLiteral("Arquivo gerado.") << '1';
        QTest::newRow("backup") << Modo::GravarBackup << int(enmGravarBackup)
                                << QStringLiteral("Backup realizado com sucesso.") << '3';
    }
    void gravaNaPastaEscolhida()
    {
        QFETCH(QString, operacao);
        QFETCH(int, modo);
        QFETCH(QString, mensagem);
        QFETCH(char, tipoArquivo);
        abre(operacao);
        escolhePastaSaida();
        QTest::mouseClick(m_janela->cmdOk, Qt::LeftButton);

        QCOMPARE(m_msg->textos(), QStringList{mensagem});
        QCOMPARE(m_msg->ultima().icone, plat::Icone::Nenhum);
        // The assistant is back in the write's mode, panel 1 reading the operation.
        QCOMPARE(vFormularioAtual, int(frmCodAssistenteVUT));
        auto* assistente = qobject_cast<frmAssistenteVUT*>(FormularioAtual());
        QVERIFY(assistente);
        QCOMPARE(assistente->modo(), modo);
        QCOMPARE(m_principal->painel(1), operacao);
        QFile arquivo(QDir(saida()).filePath(QStringLiteral("0000110")));
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        // Nine bytes of fixed text plus the type character make up the ten bytes read.
        QCOMPARE(arquivo.read(10), QByteArray("00VUT/KOR") + tipoArquivo);
        // Hidden entries are listed too, so any stray extra file beside the written one fails the
        // test.
        QCOMPARE(QDir(saida()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"0000110"});
        QVERIFY(vIdVUTSelecionada.isEmpty());
        QVERIFY(vDiretorioGravacao.isEmpty());
        // Retries while processing events, since the window may be destroyed only after control
        // returns to the event loop.
        QTRY_VERIFY(m_janela.isNull());
        // Any busy cursor set during the write must have been restored.
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // The window refuses to close: it stays, and OK writes nothing.
    void fechamentoRecusadoNaoGrava()
    {
        abre(Modo::GravarTransmissao);
        escolhePastaSaida();
        teste::RecusaFechamento recusa;
        m_janela->installEventFilter(&recusa);
        QTest::mouseClick(m_janela->cmdOk, Qt::LeftButton);

        QCOMPARE(m_msg->quantidade(), 0);
        QVERIFY(QDir(saida()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        QVERIFY(!m_janela.isNull());
        QVERIFY(m_janela->isVisible());
        QCOMPARE(vFormularioAtual, int(frmCodManipulaArquivo));
        QVERIFY(vDiretorioGravacao.isEmpty());
        // The hidden progress bar shows that the copy never started.
        QVERIFY(!m_janela->ProgBarCopia->isVisible());
        QVERIFY(QApplication::overrideCursor() == nullptr);
        m_janela->removeEventFilter(&recusa);
    }
};

// Creates the application and runs each private slot, wrapped in init and cleanup.
QTEST_MAIN(TesteGravacaoPelaJanela)
#include "tst_gravacaopelajanela.moc"
