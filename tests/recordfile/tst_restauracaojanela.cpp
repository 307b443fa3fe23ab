/*
 * Drives the backup-restore and declaration-import windows end to end, as a user would: it writes
 * declaration files into the test database's folder, opens the file window from a main-window
 * menu, clicks a file and OK, and checks the result. A replaced message responder answers every
 * dialog automatically and records a Visto snapshot of the cursor and progress bar at that moment.
 * Each test then checks the recorded messages, the window's idle state and the identifiers stored
 * in the VUT table.
 */
#include "ApoioTeste.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/frmVUTKOR.h"
#include "filepicker/frmManipulaArquivo.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QSqlQuery>
#include <QTest>

using namespace vut;

namespace {

// Builds a four-line file with CRLF endings: a 61-byte header ending in the given 14-character
// cnpj, a 113-byte record 01, a 563-byte record 02 (the "02N" prefix plus 35 sixteen-byte fields),
// and a 524-byte record 03.
QByteArray declaracaoMensal(const QByteArray& cnpj)
{
    const QByteArray cabecalho = "00VUT/KOR302.002200907" + QByteArray(14, '0') + QByteArray(5, ' ')
                                 + QByteArray(6, '0') + cnpj;
    const QByteArray geral = "01" + QByteArray(47, ' ') + QByteArray(16, '0') + "    " + " " + QByteArray(14, ' ')
                             + "  " + " " + QByteArray(26, '0');
    QByteArray valores = "02N";
    for (int k = 0; k < 35; ++k)
        valores += "N" + QByteArray(15, '0');
    const QByteArray retificacao = "03" + QByteArray(522, '0');
    return cabecalho + "\r\n" + geral + "\r\n" + valores + "\r\n" + retificacao + "\r\n";
}

QStringList declaracoes()
{
    // Returns every stored identifier in ascending order, and aborts the whole run if the query
    // fails.
    QSqlQuery q(cn->db());
    if (!q.exec(QStringLiteral("SELECT ID_VUT_MICRO FROM VUT ORDER BY 1")))
        qFatal("query failed");
    QStringList r;
    while (q.next())
        r << q.value(0).toString();
    return r;
}

// Snapshot taken when a message is shown; barra is -1 when no file window exists.
struct Visto {
    QString texto;
    bool ampulheta;
    bool andamentoVisivel;
    int barra;
};

} // namespace

// The restore and the import driven as a user does: menu, file, OK, message.
class TesteRestauracaoJanela : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::BancoTeste> m_banco;
    std::unique_ptr<frmVUTKOR> m_principal;
    std::unique_ptr<teste::RelogioFixo> m_relogio;
    // Responder that was active before init, put back in cleanup.
    plat::Respondedor m_anterior;
    // A QPointer, so it reads as null once the window is destroyed.
    QPointer<frmManipulaArquivo> m_janela;
    QList<Visto> m_vistas;

    void escreve(const QString& nome, const QByteArray& dados)
    {
        QFile f(QDir(m_banco->pasta()).filePath(nome));
        // A failing QVERIFY here returns only from this helper; the calling test goes on.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(dados);
    }

    void abrePeloMenu(const QString& menu)
    {
        m_principal->item(menu)->trigger();
        // The menu action is expected to leave a frmManipulaArquivo as the current form.
        m_janela = qobject_cast<frmManipulaArquivo*>(FormularioAtual());
        QVERIFY(m_janela);
        QVERIFY(QTest::qWaitForWindowExposed(m_janela));
    }

    void escolheEConfirma(const QString& nome)
    {
        const auto itens = m_janela->File1->findItems(nome, Qt::MatchExactly);
        // The name must match exactly one entry, so the click below cannot hit the wrong file.
        QCOMPARE(itens.size(), 1);
        QListWidget* lista = m_janela->File1;
        // Scrolls first so the item's rect lies inside the viewport before the click at its
        // centre.
        lista->scrollToItem(itens.first());
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(itens.first()).center());
        // Messages are answered synchronously by the responder, so m_vistas is already updated
        // when this click returns.
        QTest::mouseClick(m_janela->cmdOk, Qt::LeftButton);
    }

    void confereJanelaLivre()
    {
        // After each operation the window must be back at rest: no pending file name, still open,
        // copy label and bar hidden, and the normal cursor.
        QVERIFY(vNomeArquivo.isEmpty());
        QVERIFY(m_janela);
        QVERIFY(m_janela->isVisible());
        QVERIFY(!m_janela->lblCopiaAnd->isVisible());
        QVERIFY(!m_janela->ProgBarCopia->isVisible());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

private slots:
    void init()
    {
        m_banco = std::make_unique<teste::BancoTeste>(false);
        m_relogio = std::make_unique<teste::RelogioFixo>(QDateTime(QDate(2009, 7, 15), QTime(10, 0)));
        m_principal = std::make_unique<frmVUTKOR>();
        QVERIFY(m_principal->MDIForm_Load());
        m_principal->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_principal.get()));
        // Cleared so the expected identifiers in each test start at 00001/09.
        QSqlQuery(cn->db()).exec(QStringLiteral("DELETE FROM ARQUIVO_NUMERADOR"));
        m_vistas.clear();
        m_anterior = plat::DefineRespondedor([this](const plat::PedidoMensagem& p) {
            // Takes a screenshot only on the first message of a test.
            if (m_vistas.isEmpty() && m_janela)
                teste::Captura(m_janela, QStringLiteral("restauracao"));
            m_vistas << Visto{p.texto, QApplication::overrideCursor() != nullptr,
                              m_janela && m_janela->ProgBarCopia->isVisible(),
                              m_janela ? m_janela->ProgBarCopia->value() : -1};
            // Says yes to yes/no questions and OK to anything else.
            return p.botoes == plat::Botoes::SimNao ? plat::Resposta::Sim : plat::Resposta::OK;
        });
    }
    void cleanup()
    {
        // Restored first so no later message reaches a lambda that captures this.
        plat::DefineRespondedor(std::move(m_anterior));
        // Tears down in reverse order of creation.
        m_principal.reset();
        m_relogio.reset();
        m_banco.reset();
    }

    void restaurarDoisArquivos()
    {
        escreve(QStringLiteral("backup1"), declaracaoMensal("12345678000195"));
        escreve(QStringLiteral("backup2"), declaracaoMensal("98765432000198"));
        abrePeloMenu(QStringLiteral("mnuFerramentasRestaurarBackup"));
        QCOMPARE(m_principal->painel(1), ModoManipulaArquivo::RestaurarBackup);

        escolheEConfirma(QStringLiteral("backup1"));
        QCOMPARE(m_vistas.size(), 1);
        QCOMPARE(m_vistas.at(0).texto, QStringLiteral("Backup restaurado com o nome 00001/09"));
        // The closing message shows with the normal pointer and the bar full.
        QVERIFY(!m_vistas.at(0).ampulheta);
        QVERIFY(m_vistas.at(0).andamentoVisivel);
        QCOMPARE(m_vistas.at(0).barra, 100);
        confereJanelaLivre();

        // A second restore in the same window gets the next number, 00002/09.
        escolheEConfirma(QStringLiteral("backup2"));
        QCOMPARE(m_vistas.size(), 2);
        QCOMPARE(m_vistas.at(1).texto, QStringLiteral("Backup restaurado com o nome 00002/09"));
        confereJanelaLivre();
        QCOMPARE(declaracoes(), (QStringList{"00001/09", "00002/09"}));
    }

    void importarComRelatorioEParada()
    {
        escreve(QStringLiteral("vut1"), declaracaoMensal("12345678000195"));
        // Keeps 61 + 2 + 113 + 2 = 178 bytes: the header and record 01 with their line ends, and
        // no record 02.
        escreve(QStringLiteral("curto"), declaracaoMensal("98765432000198").left(61 + 2 + 113 + 2));
        abrePeloMenu(QStringLiteral("mnuDeclaracaoImportar"));
        QCOMPARE(m_principal->painel(1), ModoManipulaArquivo::ImportarVUT);

        escolheEConfirma(QStringLiteral("curto"));
        QCOMPARE(m_vistas.size(), 1);
        QCOMPARE(m_vistas.at(0).texto, QStringLiteral("Erro no arquivo - Não foi localizado o registro 02!"));
        // A stop message shows with the hourglass; the window restores the pointer afterwards.
        QVERIFY(m_vistas.at(0).ampulheta);
        // The stop message is recorded while the bar still shows 40.
        QCOMPARE(m_vistas.at(0).barra, 40);
        confereJanelaLivre();
        // The failed import leaves nothing stored.
        QCOMPARE(declaracoes(), QStringList{});

        escolheEConfirma(QStringLiteral("vut1"));
        QCOMPARE(m_vistas.size(), 2);
        // The complete file reports all four records as imported.
        QCOMPARE(m_vistas.at(1).texto,
                 QStringLiteral("Relatório da importação:\r\r- 4 registros importados.\r\rO arquivo foi importado com "
                                "sucesso! \rNúmero de identificação: 00001/09"));
        confereJanelaLivre();
        QCOMPARE(declaracoes(), QStringList{"00001/09"});
    }

    // A file removed after it was chosen: the failure message, nothing written, the window usable.
    void arquivoRemovido()
    {
        escreve(QStringLiteral("some"), declaracaoMensal("12345678000195"));
        escreve(QStringLiteral("fica"), declaracaoMensal("98765432000198"));
        abrePeloMenu(QStringLiteral("mnuFerramentasRestaurarBackup"));
        const auto itens = m_janela->File1->findItems(QStringLiteral("some"), Qt::MatchExactly);
        QCOMPARE(itens.size(), 1);
        // Only selects the file; OK is clicked after the file is deleted, so the failure comes
        // from the confirm step.
        QTest::mouseClick(m_janela->File1->viewport(), Qt::LeftButton, {},
                          m_janela->File1->visualItemRect(itens.first()).center());
        QVERIFY(QFile::remove(QDir(m_banco->pasta()).filePath(QStringLiteral("some"))));
        QTest::mouseClick(m_janela->cmdOk, Qt::LeftButton);
        QCOMPARE(m_vistas.size(), 1);
        QVERIFY(m_vistas.at(0).texto.startsWith(QStringLiteral("Ocorreu um erro na aplicação!\r")));
        confereJanelaLivre();
        QCOMPARE(declaracoes(), QStringList{});

        escolheEConfirma(QStringLiteral("fica"));
        // The failed restore used up no number, so this one still receives 00001/09.
        QCOMPARE(m_vistas.last().texto, QStringLiteral("Backup restaurado com o nome 00001/09"));
    }
};

// Creates the application and runs each private slot as a test, with init and cleanup around each
// one.
QTEST_MAIN(TesteRestauracaoJanela)
#include "tst_restauracaojanela.moc"
