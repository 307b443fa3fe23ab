// The program asked to quit (as a session's end asks it) while one of its real boxes is up inside
// a maintenance dialog, or while a copy, a restore or a table import works, as a desktop runs the
// program: each box answered by a click, the activation given back as a window manager does. The answer decides, then the request goes on as one arriving at that moment would: the
// dialog closes through its own question where work is pending (whose Cancelar keeps the program
// running), a step ends first, and then the program ends. Each at every point a window manager
// may give the activation back after a box. Driven from the running main loop with the main
// window on a fresh database; what is stored is read through a connection of its own.
#include "AssistenteTeste.h"
#include "CaixasReais.h"
#include "DialogoModal.h"

#include "assistant/frmAssistenteVUT.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "filepicker/frmManipulaArquivo.h"
#include "platform/CampoTexto.h"
#include "platform/Grade.h"
#include "platform/MessageBox.h"
#include "platform/RetencaoSaida.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

using namespace vut;

namespace {

const QString SALVAR = QStringLiteral("Deseja salvar as alterações?");
const QString EXCLUIR = QStringLiteral("Deseja realmente excluir?");
// In a row's expected boxes: the dialog's own refusal of an include without a code.
const QString RECUSA = QStringLiteral("<recusa>");

// What tells the two maintenance dialogs apart.
struct Manutencao {
    QString menu, grade, codigo, descricao, incluir, excluir, recusa, tabela, colunaCodigo;
    int coluna; // the code's column in the grid
};

Manutencao manutencao(bool unidade)
{
    if (unidade)
        return {"mnuFerramentasTabelasUnidMedida", "grdAssistenteMED", "txtCodigoUnidade", "txtDescricaoUnidade",
                "cmdIncluir_UnidadeMedida", "cmdExcluir_UnidadeMedida",
                "O campo código da unidade de medida deve ser preenchido.", "UNIDADE_MEDIDA", "CD_UNID_MEDIDA", 1};
    return {"mnuFerramentasTabelasProduto", "grdAssistenteCCI", "txtCodigoProduto", "txtDescricaoProduto",
            "cmdIncluir_Produto", "cmdExcluir_Produto", "O campo código do produto deve ser preenchido.", "PRODUTO",
            "CD_INT_PRODUTO", 2};
}

// Queued calls, each posted by the one before (so each takes a round of the event loop of its
// own), the last showing a box: a step's work that goes on after the step returned.
void Fila(int restantes)
{
    if (restantes == 0) {
        plat::MsgBox(QStringLiteral("Fim da fila."));
        return;
    }
    QMetaObject::invokeMethod(qApp, [restantes] { Fila(restantes - 1); }, Qt::QueuedConnection);
}

// The file-picking window of a menu command on `pasta`, `arquivo` clicked, then its OK.
void EscolheArquivo(teste::Ambiente& amb, const QString& menu, const QString& pasta, const QString& arquivo)
{
    amb.principal.item(menu)->trigger();
    auto* janela = qobject_cast<frmManipulaArquivo*>(FormularioAtual());
    QVERIFY(janela);
    janela->definePasta(pasta);
    const auto itens = janela->File1->findItems(arquivo, Qt::MatchExactly);
    QCOMPARE(itens.size(), 1);
    QListWidget* lista = janela->File1;
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(itens.first()).center());
    QTest::mouseClick(janela->cmdOk, Qt::LeftButton);
}

// The ways a request to end the program reaches it.
void Pede(teste::Ambiente& amb, const QString& pedido)
{
    if (pedido == QStringLiteral("saída"))
        QCoreApplication::quit();
    else
        amb.principal.windowHandle()->close(); // what the main window's close box sends
}

} // namespace

class TesteSaidaCaixasReais : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        teste::LimpaSaida();
    }
    void cleanup() { teste::LimpaSaida(); }

    // What a step left queued is run to its end, however many rounds its chain takes, before the
    // boxes are taken as all shown: the box at the end of the chain is shown and answered, waited
    // for from the test's code and from the running loop alike.
    void filaAteOFim_data()
    {
        QTest::addColumn<bool>("noLaco");
        QTest::newRow("do código do teste") << false;
        QTest::newRow("no laço do programa") << true;
    }
    void filaAteOFim()
    {
        QFETCH(bool, noLaco);
        // A window of the program's up, as always: the box's going is not the last one's.
        QWidget janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        teste::CaixasReais caixas;
        if (noLaco) {
            QVERIFY(!caixas.rodaNoLaco([] { Fila(8); }));
        } else {
            Fila(8);
            QVERIFY(caixas.aguarda());
        }
        QCOMPARE(caixas.problemas(), QStringList());
        QCOMPARE(caixas.textos(), QStringList{QStringLiteral("Fim da fila.")});
    }

    // Each maintenance dialog with a stored row YY, a request to quit while one of its boxes is up:
    // an include refused for its empty code, the delete's question on YY, or the closing's question
    // on Fechar. `pendente`: an include of ZZ made before. The answers come in order, the dialog's
    // closing question among them where work is pending. Ended: nothing left on screen, the
    // connection closed; kept (Cancelar): the dialog still up with its work, the program running,
    // and the clerk's later Fechar with Sim stores it.
    void caixaDoDialogo_data()
    {
        QTest::addColumn<bool>("unidade");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<bool>("pendente");
        QTest::addColumn<QStringList>("respostas");
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<bool>("termina");
        QTest::addColumn<QStringList>("gravado");
        QTest::addColumn<teste::Devolucao>("devolucao");
        const QStringList yy{"YY"};
        const QStringList yyzz{"YY", "ZZ"};
        for (bool unidade : {false, true}) {
            const char* nome = unidade ? "unidade" : "produto";
            int k = 0;
            auto linha = [nome, unidade, &k](const char* caso, const QString& caixa, bool pendente,
                                         const QStringList& respostas, const QStringList& textos, bool termina,
                                         const QStringList& gravado) {
                // The activation's point goes round the cases, another one for each dialog.
                const auto& [quando, devolucao] = teste::DEVOLUCOES[(k++ + unidade) % std::size(teste::DEVOLUCOES)];
                QTest::addRow("%s, %s, %s", nome, caso, quando)
                    << unidade << caixa << pendente << respostas << textos << termina << gravado << devolucao;
            };
            linha("recusa, nada pendente", RECUSA, false, {"OK"}, {RECUSA}, true, yy);
            linha("recusa, inclusão pendente, sim", RECUSA, true, {"OK", "Sim"}, {RECUSA, SALVAR}, true, yyzz);
            linha("recusa, inclusão pendente, cancelar", RECUSA, true, {"OK", "Cancelar"}, {RECUSA, SALVAR}, false,
                  yyzz);
            linha("excluir sim, sim", EXCLUIR, false, {"Sim", "Sim"}, {EXCLUIR, SALVAR}, true, {});
            linha("excluir sim, cancelar", EXCLUIR, false, {"Sim", "Cancelar"}, {EXCLUIR, SALVAR}, false, {});
            linha("excluir não", EXCLUIR, false, {"Não"}, {EXCLUIR}, true, yy);
            linha("fechar, sim", SALVAR, true, {"Sim"}, {SALVAR}, true, yyzz);
            linha("fechar, não", SALVAR, true, {"Não"}, {SALVAR}, true, yy);
            linha("fechar, cancelar", SALVAR, true, {"Cancelar"}, {SALVAR}, false, yyzz);
        }
    }
    void caixaDoDialogo()
    {
        QFETCH(bool, unidade);
        QFETCH(QString, caixa);
        QFETCH(bool, pendente);
        QFETCH(QStringList, respostas);
        QFETCH(QStringList, textos);
        QFETCH(bool, termina);
        QFETCH(QStringList, gravado);
        QFETCH(teste::Devolucao, devolucao);
        const Manutencao m = manutencao(unidade);
        if (caixa == RECUSA)
            caixa = m.recusa;
        textos.replaceInStrings(RECUSA, m.recusa);
        teste::Ambiente amb;
        teste::Executa(QStringLiteral("INSERT INTO %1 VALUES ('YY', 'VELHA')").arg(m.tabela));
        const QString consulta = QStringLiteral("SELECT %1 FROM %2 WHERE %1 IN ('YY', 'ZZ') ORDER BY 1")
                                     .arg(m.colunaCodigo, m.tabela);

        teste::CaixasReais caixas(devolucao);
        caixas.pedeSaidaEm(caixa);
        for (const QString& r : respostas)
            caixas.responde(r);
        // What the clerk finds once the boxes are answered, the request gone on.
        bool dialogoFicou = false;
        bool principalFicou = false;
        bool trabalhoPendente = false;
        QStringList vistas;
        // The clerk's Fechar and Sim, until the dialog goes (an answer left over from the row's
        // script, where the program failed to use it, takes the first question).
        std::function<void(QWidget*, QPushButton*)> fechaComSim = [&](QWidget* d, QPushButton* fechar) {
            if (!d->isVisible())
                return;
            caixas.responde(QStringLiteral("Sim"));
            QTest::mouseClick(fechar, Qt::LeftButton);
            caixas.quandoLivre(d, [&, d, fechar] { fechaComSim(d, fechar); });
        };
        teste::QuandoModalAbrir([&](QWidget* d) {
            auto* codigo = d->findChild<plat::CampoTexto*>(m.codigo);
            auto* descricao = d->findChild<plat::CampoTexto*>(m.descricao);
            auto* incluir = d->findChild<QPushButton*>(m.incluir);
            auto* fechar = d->findChild<QPushButton*>(QStringLiteral("cmdCancela"));
            if (pendente) {
                codigo->defineTexto(QStringLiteral("ZZ"));
                descricao->defineTexto(QStringLiteral("NOVA"));
                QTest::mouseClick(incluir, Qt::LeftButton);
            }
            caixas.quandoLivre(d, [&, d, fechar] {
                vistas = caixas.textos();
                dialogoFicou = d->isVisible();
                principalFicou = amb.principal.isVisible() && cn && cn->estaAberta();
                trabalhoPendente = vHouveAlteracao && cn && cn->emTransacao();
                fechaComSim(d, fechar);
            });
            if (caixa == m.recusa) {
                codigo->defineTexto(QString());
                descricao->defineTexto(QStringLiteral("OUTRA"));
                QTest::mouseClick(incluir, Qt::LeftButton);
            } else if (caixa == EXCLUIR) {
                auto* g = d->findChild<plat::Grade*>(m.grade);
                for (int r = 1; r < g->rows(); ++r)
                    if (g->textMatrix(r, m.coluna) == QLatin1String("YY"))
                        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(r, m.coluna).center());
                QTest::mouseClick(d->findChild<QPushButton*>(m.excluir), Qt::LeftButton);
            } else {
                QTest::mouseClick(fechar, Qt::LeftButton);
            }
        });

        const bool terminou = caixas.rodaNoLaco([&] { amb.principal.item(m.menu)->trigger(); });

        QCOMPARE(caixas.problemas(), QStringList());
        QCOMPARE(terminou, termina);
        QCOMPARE(amb.principal.isVisible(), !termina);
        if (termina) {
            // Ended by the answer itself, not by a later closing of the dialog.
            QVERIFY(!dialogoFicou);
            QCOMPARE(caixas.textos(), textos);
            QVERIFY(!cn || !cn->estaAberta());
        } else {
            // The clerk's Cancelar: the dialog, its work and the program as they were.
            QCOMPARE(vistas, textos);
            QVERIFY(dialogoFicou);
            QVERIFY(principalFicou);
            QVERIFY(trabalhoPendente);
            QCOMPARE(caixas.textos(), textos + QStringList{SALVAR});
            // Made once the box was answered and refused by the closing; a request held by the
            // closing's own question is dropped by its Cancelar before it reaches the windows.
            QCOMPARE(caixas.saidasAtendidas(), caixa == SALVAR ? 0 : 1);
        }
        QCOMPARE(teste::GravadoNoArquivo(amb.banco.caminhoBanco(), consulta), gravado);
    }

    // A request to end the program (the desktop's quit, or the main window's close box) arriving
    // as the clerk answers a step's box or while it is up: the step runs to its end, its
    // remaining boxes shown and answered, and only then does the program end, quietly.
    void duranteOPasso_data()
    {
        QTest::addColumn<QString>("passo");
        QTest::addColumn<QString>("pedido");
        QTest::addColumn<teste::Devolucao>("devolucao");
        for (const char* passo : {"cópia", "restauração", "importação de tabela"})
            for (const char* pedido : {"saída", "fechamento da janela principal"})
                for (const auto& [quando, devolucao] : teste::DEVOLUCOES)
                    QTest::addRow("%s, %s, %s", passo, pedido, quando)
                        << QString::fromUtf8(passo) << QString::fromUtf8(pedido) << devolucao;
    }
    void duranteOPasso()
    {
        QFETCH(QString, passo);
        QFETCH(QString, pedido);
        QFETCH(teste::Devolucao, devolucao);
        teste::RelogioFixo relogio(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
        teste::Ambiente amb;
        const QString pasta = amb.banco.pasta();
        QString trecho;     // the box the request comes with
        bool aposAResposta; // the request comes just after its answer, not while it is up
        QStringList textos; // the boxes of the step, each the start of its text
        QString consulta;
        QStringList gravado;
        std::function<void()> acao;
        // Whether the step was still under way when the request came.
        std::function<bool()> noPasso;
        if (passo == QStringLiteral("cópia")) {
            teste::insere(teste::mensal(QStringLiteral("00007/09")));
            frmAssistenteVUT* a = teste::preparaCopia(amb, false);
            trecho = QStringLiteral("Deseja realmente copiar essa VUT ?");
            aposAResposta = true;
            textos = {trecho, QStringLiteral("VUT Mensal copiada com sucesso!")};
            consulta = QStringLiteral("SELECT COUNT(*) FROM VUT");
            gravado = {"2"};
            acao = [a] { QTest::mouseClick(a->cmdOKCopia, Qt::LeftButton); };
            // The copy's progress passes through the events with its buttons disabled.
            noPasso = [a] { return a->ProgBarCopia->isVisible() && !a->cmdOKCopia->isEnabled(); };
        } else if (passo == QStringLiteral("restauração")) {
            // A monthly declaration of July 2009 written for transmission, nothing in it but its
            // general data and values: its restore asks whether to go on.
            QFile f(QDir(pasta).filePath(QStringLiteral("backup1")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            QByteArray valores = "02N";
            for (int k = 0; k < 35; ++k)
                valores += "N" + QByteArray(15, '0');
            f.write("00VUT/KOR102.002200907" + QByteArray(14, '0') + QByteArray(5, ' ') + QByteArray(6, '0')
                    + "12345678000195\r\n01" + QByteArray(47, ' ') + QByteArray(16, '0') + QByteArray(22, ' ')
                    + QByteArray(26, '0') + "\r\n" + valores + "\r\n03" + QByteArray(522, '0') + "\r\n");
            f.close();
            trecho = QStringLiteral("Deseja continuar a restaurar backup?");
            aposAResposta = true;
            textos = {QString(), QStringLiteral("Backup restaurado com o nome ")};
            consulta = QStringLiteral("SELECT COUNT(*) FROM VUT");
            gravado = {"1"};
            acao = [&amb, pasta] {
                EscolheArquivo(amb, QStringLiteral("mnuFerramentasRestaurarBackup"), pasta, QStringLiteral("backup1"));
            };
            noPasso = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; };
        } else {
            QFile f(QDir(pasta).filePath(QStringLiteral("moedas.txt")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("00VUT/KOR\r\n01220DOLAR\r\n01978EURO\r\n");
            f.close();
            trecho = QStringLiteral("Tabela de moeda importada com sucesso.");
            aposAResposta = false;
            textos = {trecho};
            consulta = QStringLiteral("SELECT CD_MOEDA FROM MOEDA WHERE CD_MOEDA IN ('220', '978') ORDER BY 1");
            gravado = {"220", "978"};
            acao = [&amb, pasta] {
                EscolheArquivo(amb, QStringLiteral("mnuFerramentasImportarTabelasMoeda"), pasta,
                               QStringLiteral("moedas.txt"));
            };
            noPasso = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; };
        }

        teste::CaixasReais caixas(devolucao);
        bool pedida = false;
        bool pedidaNoPasso = false;
        const auto pede = [&] {
            pedida = true;
            pedidaNoPasso = noPasso();
            Pede(amb, pedido);
        };
        caixas.duranteACaixa(trecho, [&](QMessageBox*) {
            if (aposAResposta)
                QTimer::singleShot(0, qApp, pede); // its first chance is after the click
            else
                pede();
        });
        if (aposAResposta)
            caixas.responde(QStringLiteral("Sim")); // the step's question; its last message: OK

        const bool terminou = caixas.rodaNoLaco(acao);

        QCOMPARE(caixas.problemas(), QStringList());
        QVERIFY2(pedida, qPrintable(caixas.textos().join(QLatin1Char('\n'))));
        QVERIFY(pedidaNoPasso);
        QVERIFY(terminou);
        QVERIFY(!amb.principal.isVisible());
        QVERIFY(!cn || !cn->estaAberta());
        const QStringList vistas = caixas.textos();
        QCOMPARE(vistas.size(), textos.size());
        for (int i = 0; i < textos.size(); ++i)
            QVERIFY2(vistas.at(i).startsWith(textos.at(i)) || (i == 0 && vistas.at(i).contains(trecho)),
                     qPrintable(vistas.join(QLatin1Char('\n'))));
        QCOMPARE(teste::GravadoNoArquivo(amb.banco.caminhoBanco(), consulta), gravado);
    }
};

QTEST_MAIN(TesteSaidaCaixasReais)
#include "tst_saidacaixasreais.moc"
