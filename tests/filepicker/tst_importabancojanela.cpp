/*
 * Drives the import of an older program's database through the file window as a user would, and
 * checks what the user sees along the way. init builds the test database, a captured program end,
 * a fixed clock, the main window and a temporary folder for the old file. It also installs a
 * message responder that records each message's text, whether a busy cursor was showing and the
 * window's progress value, and answers Yes to yes/no questions and OK otherwise. importaPelaJanela
 * opens the window from the menu, points it at that folder, clicks the file and presses OK;
 * confereFim then checks that the window closed and the connection was left open with no
 * transaction. cleanup restores the previous responder before tearing the rest down.
 */
#include "ApoioTeste.h"
#include "BancoAntigo.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "filepicker/frmManipulaArquivo.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

using namespace vut;

namespace {

const QString SUCESSO = QStringLiteral("Importação realizada com sucesso!");

// One recorded message: its text, whether an override cursor was set when it appeared, and the
// progress bar's value, or -1 if the window was already gone.
struct Visto {
    QString texto;
    bool ampulheta;
    int barra;
};

// The test reader, noting the pointer while the old file is read.
class LeitorObservado : public teste::LeitorAccessTeste {
public:
    using LeitorAccessTeste::LeitorAccessTeste;
    // Notes whether a busy cursor is showing at the moment the old file is read, then reads
    // through the base test reader; tomadaPelaJanela expects the cursor to be showing.
    plat::ResultadoAccess CopiaParaSQLite(const QString& arquivo, const QString& destino) override
    {
        ampulhetaAoLer = QApplication::overrideCursor() != nullptr;
        return LeitorAccessTeste::CopiaParaSQLite(arquivo, destino);
    }
    bool ampulhetaAoLer = false;
};

} // namespace

// The take-over driven as a user does: menu, folder, file, OK, the questions, the outcome.
class TesteImportaBancoJanela : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::BancoTeste> m_banco;
    std::unique_ptr<teste::EncerramentoCapturado> m_encerramento;
    std::unique_ptr<teste::RelogioFixo> m_relogio;
    std::unique_ptr<frmVUTKOR> m_principal;
    std::unique_ptr<QTemporaryDir> m_pastaAntiga;
    plat::Respondedor m_anterior;
    QPointer<frmManipulaArquivo> m_janela;
    QList<Visto> m_vistas;

    // The old file always has this name in the temporary folder, and the window's list is searched
    // for the same name.
    QString arquivoAntigo() const { return m_pastaAntiga->filePath(QStringLiteral("kor_vut.mdb")); }

    void escreveAntigo(const QByteArray& dados)
    {
        QFile f(arquivoAntigo());
        // Truncate makes a second write replace the first rather than add to it.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(dados);
    }

    // Menu, the old file's folder, the file, OK; a step between choosing and OK may run.
    void importaPelaJanela(const std::function<void()>& antesDoOk = {})
    {
        m_principal->item(QStringLiteral("mnuImportarBancoAnterior"))->trigger();
        m_janela = qobject_cast<frmManipulaArquivo*>(FormularioAtual());
        QVERIFY(m_janela);
        QVERIFY(QTest::qWaitForWindowExposed(m_janela));
        // While the window is open, panel 1 names its mode; confereFim checks that it is empty
        // again afterwards.
        QCOMPARE(m_principal->painel(1), ModoManipulaArquivo::ImportarBancoAnterior);
        m_janela->definePasta(m_pastaAntiga->path());
        const auto itens = m_janela->File1->findItems(QStringLiteral("kor_vut.mdb"), Qt::MatchExactly);
        QCOMPARE(itens.size(), 1);
        QListWidget* lista = m_janela->File1;
        // The click lands at the centre of the item's rectangle in the list's viewport, so the
        // choice goes through the same mouse handling as a user's.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(itens.first()).center());
        if (antesDoOk)
            antesDoOk();
        // The captured program end shows up as a ProgramaEncerrado exception; catching it turns an
        // import that ends the program into a test failure.
        try {
            QTest::mouseClick(m_janela->cmdOk, Qt::LeftButton);
        } catch (const plat::ProgramaEncerrado&) {
            QFAIL("the import ended the program");
        }
    }

    // Whatever the outcome, the window is gone and the pointer normal.
    void confereFim()
    {
        // QTRY_VERIFY waits because the window is removed later, not during the click; the
        // QPointer turns null once the window is destroyed.
        QTRY_VERIFY(m_janela.isNull());
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QCOMPARE(m_principal->painel(1), QString());
        QVERIFY(cn && cn->estaAberta() && !cn->emTransacao());
    }

private slots:
    void init()
    {
        m_banco = std::make_unique<teste::BancoTeste>(false);
        m_encerramento = std::make_unique<teste::EncerramentoCapturado>();
        m_relogio = std::make_unique<teste::RelogioFixo>(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
        m_principal = std::make_unique<frmVUTKOR>();
        QVERIFY(m_principal->MDIForm_Load());
        m_principal->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_principal.get()));
        m_pastaAntiga = std::make_unique<QTemporaryDir>();
        // The folder and file name remembered from an earlier test are cleared, so only this
        // test's choice counts.
        vCaminhoArquivo.clear();
        vNomeArquivo.clear();
        m_vistas.clear();
        m_anterior = plat::DefineRespondedor([this](const plat::PedidoMensagem& p) {
            m_vistas << Visto{p.texto, QApplication::overrideCursor() != nullptr,
                              m_janela ? m_janela->ProgBarCopia->value() : -1};
            // Answering Yes to every yes/no question lets the import run through all of its
            // questions.
            return p.botoes == plat::Botoes::SimNao ? plat::Resposta::Sim : plat::Resposta::OK;
        });
    }
    void cleanup()
    {
        // The earlier responder comes back first, while the window and the database still exist.
        plat::DefineRespondedor(std::move(m_anterior));
        m_principal.reset();
        m_pastaAntiga.reset();
        m_relogio.reset();
        m_encerramento.reset();
        m_banco.reset();
    }

    void tomadaPelaJanela()
    {
        teste::PreencheBancoPrograma();
        QTemporaryDir pastaFixture;
        teste::BancoAntigo antigo(pastaFixture.filePath(QStringLiteral("antigo.sqlite")));
        LeitorObservado leitor(antigo.caminho());
        escreveAntigo("o leitor de teste entrega a cópia");
        const QStringList arquivosAntes = teste::Arquivos(m_banco->pasta());

        importaPelaJanela();

        QCOMPARE(leitor.lidos, QStringList{arquivoAntigo()});
        QVERIFY(leitor.ampulhetaAoLer);
        // Exactly four messages are expected: three questions, then the success report.
        QCOMPARE(m_vistas.size(), 4);
        QVERIFY(m_vistas.at(0).texto.startsWith(QStringLiteral("Existem 2 registros de VUT(s)")));
        QVERIFY(m_vistas.at(1).texto.startsWith(QStringLiteral("O banco de dados da versão 2.0 já possui 2")));
        QVERIFY(m_vistas.at(2).texto.startsWith(QStringLiteral("Foram localizados registros")));
        // The questions appear with no busy cursor and the bar still at 0; only the read itself
        // runs under the busy cursor.
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(!m_vistas.at(i).ampulheta, qPrintable(m_vistas.at(i).texto));
            QCOMPARE(m_vistas.at(i).barra, 0);
        }
        QCOMPARE(m_vistas.at(3).texto, SUCESSO);
        QCOMPARE(m_vistas.at(3).barra, 100);
        confereFim();
        // Both old records arrive, and the program's folder then holds the same files as before,
        // so no working copy is left behind.
        QCOMPARE(teste::Consulta("SELECT ID_VUT_MICRO FROM VUT ORDER BY 1"),
                 (QStringList{teste::VUT_ANTIGA_MENSAL, teste::VUT_ANTIGA_INDIVIDUAL}));
        QCOMPARE(teste::Arquivos(m_banco->pasta()), arquivosAntes);
    }

    // With the program's own Access reader: a file that is no old database, in three forms.
    void leitorDoPrograma_data()
    {
        // Each case ends with one message. When fim is empty the whole message must equal inicio;
        // otherwise its start, its end and the old file's path are checked.
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("inicio"); // of the one message
        QTest::addColumn<QString>("fim");
        QTest::newRow("Access sem as tabelas antigas")
            << "access" << teste::MENSAGEM_NAO_PERTENCE + QStringLiteral("\rTabela não encontrada: VUT.") << "";
        QTest::newRow("arquivo de texto") << "texto" << teste::MENSAGEM_NAO_PERTENCE << "";
        QTest::newRow("removido depois de escolhido")
            << "removido" << teste::MENSAGEM_ERRO_IMPORTACAO + QLatin1Char('\r') << "não existe.";
    }
    void leitorDoPrograma()
    {
        QFETCH(QString, caso);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        teste::PreencheBancoPrograma();
        // Only the "access" case uses a real Access file; the other two get a text file that is no
        // database.
        if (caso == "access")
            QVERIFY(QFile::copy(QStringLiteral(VUT_DADOS_TESTE "/DateTestDatabase.mdb"), arquivoAntigo()));
        else
            escreveAntigo("ID_VUT_MICRO;NR_VUT\r\n00001/05;123\r\n");
        const QStringList antes = teste::InstantaneoBanco();
        const QStringList arquivosAntes = teste::Arquivos(m_banco->pasta());
        // Its helper lies beside the program's executable, not beside this test's.
        const auto leitor = teste::LeitorAccessDoPrograma();
        // The program's reader is set for this test only and is cleared as soon as the import is
        // done, before leitor goes out of scope.
        plat::DefineLeitorAccess(leitor.get());

        importaPelaJanela([&] {
            // Removing the file after it is chosen but before OK makes the "removido" case.
            if (caso == "removido")
                QVERIFY(QFile::remove(arquivoAntigo()));
        });
        plat::DefineLeitorAccess(nullptr);

        QCOMPARE(m_vistas.size(), 1);
        const QString texto = m_vistas.first().texto;
        if (fim.isEmpty())
            QCOMPARE(texto, inicio);
        else {
            QVERIFY2(texto.startsWith(inicio) && texto.endsWith(fim), qPrintable(texto));
            QVERIFY2(texto.contains(arquivoAntigo()), qPrintable(texto));
        }
        QVERIFY(!m_vistas.first().ampulheta);
        confereFim();
        // A refused import changes neither the database nor the program's folder.
        QCOMPARE(teste::InstantaneoBanco(), antes);
        QCOMPARE(teste::Arquivos(m_banco->pasta()), arquivosAntes);
    }
};

QTEST_MAIN(TesteImportaBancoJanela)
#include "tst_importabancojanela.moc"
