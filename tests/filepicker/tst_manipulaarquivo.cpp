/*
 * Tests the file window's OK and Cancel handling, its keyboard choice, its folder tree and a real
 * currency table import, with the main window loaded over a test database. init swaps the file
 * operation executor for a recorder that keeps each request and the value of vDiretorioGravacao at
 * that moment, and returns m_resultadoDespacho, so dispatched operations are only recorded;
 * cleanup puts the earlier executor back. abre opens the window as the menu commands do. Each test
 * then clicks files and OK and checks the captured messages, the recorded requests, the shared
 * globals (vNomeArquivo, vCaminhoArquivo, vIdVUTSelecionada, vDiretorioGravacao, vImportaTabela)
 * and whether the window closed.
 */
#include "ApoioTeste.h"
#include "assistant/frmAssistenteVUT.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "filepicker/DespachoArquivo.h"
#include "filepicker/frmManipulaArquivo.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTreeWidget>

using namespace vut;
namespace Modo = vut::ModoManipulaArquivo;

namespace {

// Returns the currency codes in ascending order; a failing query aborts the whole test run through
// qFatal instead of failing one test.
QStringList moedas()
{
    QSqlQuery q(cn->db());
    if (!q.exec(QStringLiteral("SELECT CD_MOEDA FROM MOEDA ORDER BY 1")))
        qFatal("query failed");
    QStringList r;
    while (q.next())
        r << q.value(0).toString();
    return r;
}

} // namespace

class TesteManipulaArquivo : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::BancoTeste> m_banco;
    std::unique_ptr<teste::Mensagens> m_msg;
    std::unique_ptr<frmVUTKOR> m_principal;
    QPointer<frmManipulaArquivo> m_janela;
    QList<PedidoOperacaoArquivo> m_pedidos;
    QString m_diretorioNaGravacao;
    // While this is false, the recorder reports every dispatched operation as failed;
    // bancoVersaoAnterior sets it to true to get the success message.
    bool m_resultadoDespacho = false;
    ExecutorOperacaoArquivo m_executorAnterior;

    // Files go into the program's folder, which is the folder the window lists when it opens, so
    // they can be clicked without changing folder.
    void escreve(const QString& nome, const QByteArray& dados)
    {
        QFile f(QDir(m_banco->pasta()).filePath(nome));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(dados);
    }

    // As the menu commands and the assistant open it: window first, then caption and panel 1.
    void abre(const QString& caption, const QString& painel)
    {
        // The panel is set only after the window exists; OK reads panel 1 when clicked, so the
        // value set here decides what runs.
        QVERIFY(AbreFormulario(frmCodManipulaArquivo));
        m_janela = qobject_cast<frmManipulaArquivo*>(FormularioAtual());
        QVERIFY(m_janela);
        m_janela->setWindowTitle(caption);
        m_principal->definePainel(1, painel);
        QVERIFY(QTest::qWaitForWindowExposed(m_janela));
    }

    void clicaArquivo(const QString& nome)
    {
        const auto itens = m_janela->File1->findItems(nome, Qt::MatchExactly);
        // Exactly one entry of that name must be listed.
        QCOMPARE(itens.size(), 1);
        QListWidget* lista = m_janela->File1;
        // Scrolling first makes the item's rectangle visible, so the click lands on the item even
        // in a long list.
        lista->scrollToItem(itens.first());
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(itens.first()).center());
    }

    void clicaOk() { QTest::mouseClick(m_janela->cmdOk, Qt::LeftButton); }

    // Either the label or the bar being visible counts as progress showing.
    bool andamentoVisivel() const { return m_janela->lblCopiaAnd->isVisible() || m_janela->ProgBarCopia->isVisible(); }

private slots:
    void init()
    {
        m_banco = std::make_unique<teste::BancoTeste>(false);
        m_msg = std::make_unique<teste::Mensagens>();
        m_principal = std::make_unique<frmVUTKOR>();
        QVERIFY(m_principal->MDIForm_Load());
        m_principal->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_principal.get()));
        // The globals the window reads and writes are cleared, so one test's choice does not carry
        // into the next.
        vCaminhoArquivo.clear();
        vNomeArquivo.clear();
        m_pedidos.clear();
        m_resultadoDespacho = false;
        m_executorAnterior = DefineExecutorOperacaoArquivo([this](const PedidoOperacaoArquivo& p) {
            m_pedidos << p;
            // Taken at dispatch time because the window clears vDiretorioGravacao afterwards, as
            // despachoPorCaptionEPainel checks.
            m_diretorioNaGravacao = vDiretorioGravacao;
            return m_resultadoDespacho;
        });
    }
    void cleanup()
    {
        DefineExecutorOperacaoArquivo(std::move(m_executorAnterior));
        m_principal.reset();
        m_msg.reset();
        m_banco.reset();
    }

    // OK tests the caption first (may it go on without a file?) and panel 1 afterwards (what runs).
    void despachoPorCaptionEPainel_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("painel");
        QTest::addColumn<QString>("arquivo");  // clicked in the list; empty: none
        QTest::addColumn<QString>("mensagem"); // the one message expected; empty: none
        QTest::addColumn<int>("operacao");     // dispatched operation; -1: none
        QTest::addColumn<bool>("fechada");

        // Operations go into the data as ints so that -1 can stand for none.
        const int restaura = int(TipoOperacaoArquivo::RestauraArquivoVUT);
        const int grava = int(TipoOperacaoArquivo::GravaArquivoVUT);
        QTest::newRow("restaurar") << Modo::RestaurarBackup << Modo::RestaurarBackup << "b.txt" << "" << restaura
                                   << false;
        QTest::newRow("importar VUT") << Modo::ImportarVUT << Modo::ImportarVUT << "b.txt" << "" << restaura << false;
        // Without a file, a restore caption stops OK with the message before anything is
        // dispatched.
        QTest::newRow("restaurar sem arquivo") << Modo::RestaurarBackup << Modo::RestaurarBackup << ""
                                               << "Selecione um arquivo!" << -1 << false;
        // Writes need no file: they dispatch and close the window.
        QTest::newRow("gravar backup sem tocar nas listas")
            << Modo::GravarBackup << Modo::GravarBackup << "" << "" << grava << true;
        QTest::newRow("gravar transmissao") << Modo::GravarTransmissao << Modo::GravarTransmissao << "" << "" << grava
                                            << true;
        // The caption lets a write go on without a file; the panel then decides, and a restore
        // without a file name does nothing.
        QTest::newRow("caption de gravacao, painel de restauracao")
            << Modo::GravarBackup << Modo::RestaurarBackup << "" << "" << -1 << false;
        // Panel 1 decides what runs, not the caption.
        QTest::newRow("caption de restauracao, painel de gravacao")
            << Modo::RestaurarBackup << Modo::GravarBackup << "b.txt" << "" << grava << true;
        // A panel text that matches no mode dispatches nothing and leaves the window open,
        // whatever the caption; an empty panel does the same.
        QTest::newRow("painel com outro texto") << Modo::RestaurarBackup << "Outra coisa" << "b.txt" << "" << -1
                                                << false;
        QTest::newRow("painel vazio") << Modo::ImportarMoeda << "" << "b.txt" << "" << -1 << false;
    }
    void despachoPorCaptionEPainel()
    {
        QFETCH(QString, caption);
        QFETCH(QString, painel);
        QFETCH(QString, arquivo);
        QFETCH(QString, mensagem);
        QFETCH(int, operacao);
        QFETCH(bool, fechada);
        // b.txt exists for every row, so the rows differ only in caption, panel and whether the
        // file is clicked.
        escreve(QStringLiteral("b.txt"), "conteudo");
        abre(caption, painel);
        // A write request carries the selected VUT, so the selection is set for the write panels
        // only.
        if (painel.startsWith(QLatin1String("Gravar")))
            vIdVUTSelecionada = QStringLiteral("00007/09");
        if (!arquivo.isEmpty())
            clicaArquivo(arquivo);
        clicaOk();

        QCOMPARE(m_msg->textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        if (!mensagem.isEmpty()) {
            QCOMPARE(m_msg->ultima().icone, plat::Icone::Critico);
            QCOMPARE(m_msg->ultima().titulo, QStringLiteral("VUT - Vutaneira"));
        }
        QCOMPARE(m_pedidos.size(), operacao < 0 ? 0 : 1);
        if (operacao == int(TipoOperacaoArquivo::RestauraArquivoVUT)) {
            QCOMPARE(m_pedidos.first().pasta, m_banco->pasta());
            QCOMPARE(m_pedidos.first().nomeArquivo, arquivo);
            // After a restore is dispatched, the file name is forgotten while the folder is kept.
            QVERIFY(vNomeArquivo.isEmpty());
            QCOMPARE(vCaminhoArquivo, m_banco->pasta());
        } else if (operacao == int(TipoOperacaoArquivo::GravaArquivoVUT)) {
            QCOMPARE(m_pedidos.first().operacao, TipoOperacaoArquivo::GravaArquivoVUT);
            QCOMPARE(m_pedidos.first().idVUT, QStringLiteral("00007/09"));
            // The writer gets the folder shown, ending in the separator: the program's folder here.
            QCOMPARE(m_diretorioNaGravacao, m_banco->pasta() + QLatin1Char('/'));
            // Both the selection and the write folder are cleared once the write is dispatched.
            QVERIFY(vIdVUTSelecionada.isEmpty());
            QVERIFY(vDiretorioGravacao.isEmpty());
            // The assistant took the window's place, in the mode of the write.
            QCOMPARE(vFormularioAtual, int(frmCodAssistenteVUT));
            auto* assistente = qobject_cast<frmAssistenteVUT*>(FormularioAtual());
            QVERIFY(assistente);
            QCOMPARE(assistente->modo(), painel == Modo::GravarBackup ? int(enmGravarBackup) : int(enmGravarTransmissao));
        }
        // QTRY_COMPARE waits because the window closes after the click returns.
        QTRY_COMPARE(m_janela.isNull(), fechada);
        if (!fechada)
            QVERIFY(!andamentoVisivel());
    }

    // With a file remembered from an earlier operation but none chosen now, OK does nothing
    // and leaves no progress showing.
    void okSemNovoArquivoEscondeAndamento_data()
    {
        QTest::addColumn<QString>("operacao");
        QTest::newRow("restaurar") << Modo::RestaurarBackup;
        QTest::newRow("tabela") << Modo::ImportarMoeda;
        QTest::newRow("banco anterior") << Modo::ImportarBancoAnterior;
    }
    // A remembered folder and vImportaTabela set to SIM, with no file clicked: OK dispatches
    // nothing, imports no currency and hides the progress, and only the old-database mode shows a
    // message.
    void okSemNovoArquivoEscondeAndamento()
    {
        QFETCH(QString, operacao);
        vCaminhoArquivo = m_banco->pasta();
        vImportaTabela = QStringLiteral("SIM");
        abre(operacao, operacao);
        clicaOk();
        QVERIFY(!andamentoVisivel());
        QVERIFY(m_pedidos.isEmpty());
        QVERIFY(moedas().isEmpty());
        if (operacao == Modo::ImportarBancoAnterior)
            QCOMPARE(m_msg->quantidade(), 1); // the file is not the old database
        else
            QCOMPARE(m_msg->quantidade(), 0);
    }

    // Tabbing into the file list marks its first file without choosing it: only a click or a
    // move with the arrow keys chooses.
    void teclado()
    {
        escreve(QStringLiteral("a.txt"), "x");
        escreve(QStringLiteral("b.txt"), "x");
        abre(Modo::RestaurarBackup, Modo::RestaurarBackup);
        // The main window is made active so that the key clicks and focus changes reach the child
        // window.
        QApplication::setActiveWindow(m_principal.get());
        m_janela->Dir1->setFocus();
        QTRY_VERIFY(m_janela->Dir1->hasFocus());
        QTest::keyClick(m_janela->Dir1, Qt::Key_Tab);
        QTRY_VERIFY(m_janela->File1->hasFocus());
        // Tabbing in has not chosen a file, so Space on OK gets the same message as having no file
        // at all.
        QVERIFY(vNomeArquivo.isEmpty());
        QTest::keyClick(m_janela->File1, Qt::Key_Tab);
        QTRY_VERIFY(m_janela->cmdOk->hasFocus());
        QTest::keyClick(m_janela->cmdOk, Qt::Key_Space);
        QCOMPARE(m_msg->textos(), QStringList{"Selecione um arquivo!"});
        QVERIFY(m_pedidos.isEmpty());

        m_janela->File1->setFocus();
        QTRY_VERIFY(m_janela->File1->hasFocus());
        // Down moves the mark to the next file, here b.txt, and that move chooses it, setting both
        // the name and the folder.
        QTest::keyClick(m_janela->File1, Qt::Key_Down);
        QCOMPARE(vNomeArquivo, QStringLiteral("b.txt"));
        QCOMPARE(vCaminhoArquivo, m_banco->pasta());
        clicaOk();
        QCOMPARE(m_pedidos.size(), 1);
        QCOMPARE(m_pedidos.first().nomeArquivo, QStringLiteral("b.txt"));
    }

    // A table import through the window; the window stays for the next file.
    void importacaoDeTabela()
    {
        // Both files start with the same header line; the first holds two currencies and the
        // second holds one.
        escreve(QStringLiteral("moedas1.txt"), "00VUT/KOR\r\n01220DOLAR\r\n01978EURO\r\n");
        escreve(QStringLiteral("moedas2.txt"), "00VUT/KOR\r\n01790REAL\r\n");
        m_principal->item(QStringLiteral("mnuFerramentasImportarTabelasMoeda"))->trigger();
        m_janela = qobject_cast<frmManipulaArquivo*>(FormularioAtual());
        QVERIFY(m_janela);
        QVERIFY(QTest::qWaitForWindowExposed(m_janela));
        QCOMPARE(m_janela->Label2->text(), QStringLiteral("Selecione o arquivo para importação."));
        clicaArquivo(QStringLiteral("moedas1.txt"));
        clicaOk();
        // The codes 220 and 978 come from the first file.
        QCOMPARE(moedas(), (QStringList{"220", "978"}));
        QCOMPARE(m_msg->textos(), QStringList{"Tabela de moeda importada com sucesso."});
        // The bar ends at 100 but is hidden again, and the file name and list selection are
        // cleared, so the next import needs a new click.
        QCOMPARE(m_janela->ProgBarCopia->value(), 100);
        QVERIFY(!andamentoVisivel());
        QVERIFY(vNomeArquivo.isEmpty());
        QVERIFY(m_janela->File1->selectedItems().isEmpty());
        QVERIFY(QApplication::overrideCursor() == nullptr);

        clicaArquivo(QStringLiteral("moedas2.txt"));
        clicaOk();
        // Only 790 remains: the second import replaced the table's contents rather than adding to
        // them.
        QCOMPARE(moedas(), QStringList{"790"});
        // There are two messages in all, one per import, and the window stays open with its panel
        // for further files.
        QCOMPARE(m_msg->quantidade(), 2);
        QVERIFY(m_janela->isVisible());
        QCOMPARE(m_principal->painel(1), Modo::ImportarMoeda);
    }

    void bancoVersaoAnterior_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<bool>("aceito");
        // The file name is compared without regard to case; any other name is refused.
        QTest::newRow("minusculas") << "kor_vut.mdb" << true;
        QTest::newRow("maiusculas") << "KOR_VUT.MDB" << true;
        QTest::newRow("outro nome") << "kor_vut_v2.mdb" << false;
    }
    void bancoVersaoAnterior()
    {
        QFETCH(QString, arquivo);
        QFETCH(bool, aceito);
        escreve(arquivo, "x");
        // The recorder reports success, so an accepted file shows the success message.
        m_resultadoDespacho = true;
        abre(Modo::ImportarBancoAnterior, Modo::ImportarBancoAnterior);
        clicaArquivo(arquivo);
        clicaOk();
        QCOMPARE(m_msg->quantidade(), 1);
        if (aceito) {
            QCOMPARE(m_pedidos.size(), 1);
            QCOMPARE(m_pedidos.first().operacao, TipoOperacaoArquivo::ImportaBancoVersaoAnterior);
            QCOMPARE(m_msg->ultima().texto, QStringLiteral("Importação realizada com sucesso!"));
            QCOMPARE(m_msg->ultima().icone, plat::Icone::Informacao);
            QCOMPARE(m_principal->painel(1), QString());
            QTRY_VERIFY(m_janela.isNull());
        } else {
            QVERIFY(m_pedidos.isEmpty());
            // The refusal names the expected file, KOR_VUT.mdb, carries no title and leaves the
            // window open with no progress showing.
            QVERIFY(m_msg->ultima().texto.startsWith(
                QStringLiteral("O arquivo localizado não é o banco de dados da versão 1.0 do sistema!\n"
                               "O arquivo a ser localizado é:\n")));
            QVERIFY(m_msg->ultima().texto.endsWith(QStringLiteral("KOR_VUT.mdb")));
            QCOMPARE(m_msg->ultima().icone, plat::Icone::Critico);
            QCOMPARE(m_msg->ultima().titulo, QString());
            QVERIFY(m_janela->isVisible());
            QVERIFY(!andamentoVisivel());
        }
        // Neither path leaves the busy cursor set.
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // Cancel forgets the file name only; the folder survives into the next opening.
    void cancela()
    {
        escreve(QStringLiteral("a.txt"), "x");
        vIdVUTSelecionada = QStringLiteral("00001/10");
        // These values are set so that Cancel can be seen to clear them.
        vDiretorioGravacao = QStringLiteral("/tmp/");
        vImportaTabela = QStringLiteral("SIM");
        abre(Modo::ImportarMoeda, Modo::ImportarMoeda);
        m_janela->fraSelecionaArquivo->show(); // the folder layout hides the list; choose a file anyway
        clicaArquivo(QStringLiteral("a.txt"));
        QTest::mouseClick(m_janela->cmdCancela, Qt::LeftButton);
        QTRY_VERIFY(m_janela.isNull());
        QVERIFY(vIdVUTSelecionada.isEmpty());
        QVERIFY(vDiretorioGravacao.isEmpty());
        QVERIFY(vNomeArquivo.isEmpty());
        QCOMPARE(vCaminhoArquivo, m_banco->pasta());
        // Cancel also sets vImportaTabela to NAO and empties panel 1.
        QCOMPARE(vImportaTabela, QStringLiteral("NAO"));
        QCOMPARE(m_principal->painel(1), QString());

        // Reopened: the remembered folder lets OK through, and with no name nothing runs.
        abre(Modo::RestaurarBackup, Modo::RestaurarBackup);
        clicaOk();
        QCOMPARE(m_msg->quantidade(), 0);
        QVERIFY(m_pedidos.isEmpty());
    }

    void layouts()
    {
        // A selected VUT in the write mode gives the folder-only layout, with no file list.
        vIdVUTSelecionada = QStringLiteral("00001/10");
        abre(Modo::GravarBackup, Modo::GravarBackup);
        QCOMPARE(m_janela->Label1->text(), QStringLiteral("Selecione unidade e pasta de destino"));
        QVERIFY(!m_janela->fraSelecionaArquivo->isVisible());
        const int larguraPasta = m_janela->width();
        // Descarrega closes the window and leaves no current form recorded.
        QVERIFY(m_janela->Descarrega());
        QTRY_VERIFY(m_janela.isNull());
        QCOMPARE(vFormularioAtual, 0);

        vIdVUTSelecionada.clear();
        abre(Modo::RestaurarBackup, Modo::RestaurarBackup);
        QCOMPARE(m_janela->Label1->text(), QStringLiteral("Selecione unidade e pasta de origem."));
        QVERIFY(m_janela->fraSelecionaArquivo->isVisible());
        // The restore layout adds the file list and so is wider than the folder-only one.
        QVERIFY(m_janela->width() > larguraPasta);
        QCOMPARE(m_janela->lblCopiaAnd->text(), QStringLiteral("Em andamento... AGUARDE"));
        QVERIFY(!andamentoVisivel());
        // The folder tree starts in the program's folder, its files listed.
        QCOMPARE(m_janela->pastaAtual(), m_banco->pasta());
        // The program's database file, ARQUIVO_BANCO, is found in that list.
        QVERIFY(!m_janela->File1->findItems(ARQUIVO_BANCO, Qt::MatchExactly).isEmpty());
    }

    // A folder that cannot be read (here: gone since it was listed) is refused with the
    // message, and the tree and the file list keep the previous folder.
    void pastaIlegivel()
    {
        // The folder is made before opening so the tree lists it as a child of the current folder,
        // and it is removed before the click.
        QDir(m_banco->pasta()).mkdir(QStringLiteral("sumira"));
        abre(Modo::RestaurarBackup, Modo::RestaurarBackup);
        QTreeWidgetItem* atual = m_janela->Dir1->currentItem();
        QTreeWidgetItem* sumira = nullptr;
        for (int i = 0; i < atual->childCount(); ++i) {
            if (atual->child(i)->text(0) == QLatin1String("sumira"))
                sumira = atual->child(i);
        }
        QVERIFY(sumira);
        QVERIFY(QDir(m_banco->pasta()).rmdir(QStringLiteral("sumira")));
        QTreeWidget* arvore = m_janela->Dir1;
        arvore->scrollToItem(sumira);
        QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {}, arvore->visualItemRect(sumira).center());
        // The click on the vanished folder shows this one critical message, with an empty title.
        QCOMPARE(m_msg->textos(), QStringList{"Não há disco nesta unidade!"});
        QCOMPARE(m_msg->ultima().icone, plat::Icone::Critico);
        QCOMPARE(m_msg->ultima().titulo, QString());
        QCOMPARE(m_janela->pastaAtual(), m_banco->pasta());
        QCOMPARE(arvore->currentItem(), atual);

        // Another folder is taken and its files listed.
        QDir(m_banco->pasta()).mkpath(QStringLiteral("outra"));
        QFile f(m_banco->pasta() + QStringLiteral("/outra/x.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // definePasta takes a readable folder directly, and its single file, x.txt, is listed.
        m_janela->definePasta(m_banco->pasta() + QStringLiteral("/outra"));
        QCOMPARE(m_janela->pastaAtual(), m_banco->pasta() + QStringLiteral("/outra"));
        QCOMPARE(m_janela->File1->count(), 1);
    }
};

// Builds the QApplication that the window and the main window need.
QTEST_MAIN(TesteManipulaArquivo)
#include "tst_manipulaarquivo.moc"
