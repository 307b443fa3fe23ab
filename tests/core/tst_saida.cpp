// The program asked to quit (as a session's end asks it) while one of its questions is up: the
// question stays until the clerk answers, the answer decides, what the answer began runs to its
// end, and only then does the program end; or, where the clerk chose to stay, it runs on. Never
// through the error routine, never with work half done. Driven from the running main loop with
// the main window on a fresh database; what is stored is read through a connection of its own.
#include "AssistenteTeste.h"
#include "BancoAntigo.h"
#include "DialogoModal.h"

#include "assistant/frmAssistenteVUT.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "filepicker/frmManipulaArquivo.h"
#include "platform/BotaoComando.h"
#include "platform/CampoTexto.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

using namespace vut;

namespace {

const QString SALVAR_ALTERACOES = QStringLiteral("Deseja salvar as alterações?");

// Counts the requests to quit that reach the program's own handling (which closes the windows
// and, when all closed, ends the main loop), and those among them that came while the step was
// still running: one held back by the program never gets here. The last window closed makes a
// request of its own.
class VigiaSaida : public QObject {
public:
    explicit VigiaSaida(const bool& passoTerminado)
        : m_passoTerminado(passoTerminado)
    {
        qApp->installEventFilter(this);
    }
    ~VigiaSaida() override { qApp->removeEventFilter(this); }
    int atendidas = 0;
    int duranteOPasso = 0;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (evento->type() == QEvent::Quit && alvo == qApp) {
            ++atendidas;
            if (!m_passoTerminado)
                ++duranteOPasso;
        }
        return false;
    }

private:
    const bool& m_passoTerminado;
};

struct Desfecho {
    int atendidas = 0;     // requests to quit that reached the program's handling
    int duranteOPasso = 0; // of them, those that came before the step had finished
    bool encerrou = false; // the main loop was ended by the program, not by the test's deadline
    bool erro = false;     // the error routine ended the program
};

// Runs `acao` from the program's main loop, as a menu command or a click runs, then lets the loop
// go on until the program ends it or, when nothing does, a second later.
Desfecho RodaNoLaco(const std::function<void()>& acao)
{
    Desfecho d;
    bool terminado = false;
    VigiaSaida vigia(terminado);
    bool prazo = false;
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, [&prazo] {
        prazo = true;
        QCoreApplication::exit(0);
    });
    QTimer::singleShot(0, qApp, [&] {
        try {
            acao();
        } catch (const plat::ProgramaEncerrado&) {
            d.erro = true;
        }
        terminado = true;
        limite.start(1000);
    });
    QCoreApplication::exec();
    d.atendidas = vigia.atendidas;
    d.duranteOPasso = vigia.duranteOPasso;
    d.encerrou = !prazo;
    return d;
}

QStringList Declaracoes(const teste::Ambiente& amb)
{
    return teste::GravadoNoArquivo(amb.banco.caminhoBanco(), QStringLiteral("SELECT ID_VUT_MICRO FROM VUT ORDER BY 1"));
}

// A backup of a monthly declaration of July 2009 for the CNPJ 12345678000195, of the file kind
// `tipo`: "1" written for transmission (its restore asks whether to go on), "3" a backup.
QByteArray Backup(const QByteArray& tipo)
{
    const QByteArray cabecalho = "00VUT/KOR" + tipo + "02.002200907" + QByteArray(14, '0') + QByteArray(5, ' ')
                                 + QByteArray(6, '0') + "12345678000195";
    const QByteArray geral = "01" + QByteArray(47, ' ') + QByteArray(16, '0') + "    " + " " + QByteArray(14, ' ')
                             + "  " + " " + QByteArray(26, '0');
    QByteArray valores = "02N";
    for (int k = 0; k < 35; ++k)
        valores += "N" + QByteArray(15, '0');
    const QByteArray retificacao = "03" + QByteArray(522, '0');
    return cabecalho + "\r\n" + geral + "\r\n" + valores + "\r\n" + retificacao + "\r\n";
}

// The file-picking window of a menu command, on `pasta`, with `arquivo` chosen and OK pressed.
void EscolheArquivo(teste::Ambiente& amb, const char* menu, const QString& pasta, const QString& arquivo)
{
    amb.principal.item(QLatin1String(menu))->trigger();
    auto* janela = qobject_cast<frmManipulaArquivo*>(FormularioAtual());
    QVERIFY(janela);
    janela->definePasta(pasta);
    const auto itens = janela->File1->findItems(arquivo, Qt::MatchExactly);
    QCOMPARE(itens.size(), 1);
    QListWidget* lista = janela->File1;
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(itens.first()).center());
    QTest::mouseClick(janela->cmdOk, Qt::LeftButton);
}

// A step of the program that asks before it works on the database, readied to be run: the
// question's text (a part of it), the answers to the questions before it, and what the take-over
// of the previous version's database needs alive while it runs.
struct Cenario {
    QString trecho;
    QList<plat::Resposta> antes;
    std::function<void()> acao;
    QTemporaryDir pastaAntiga;
    std::unique_ptr<teste::BancoAntigo> antigo;
    std::unique_ptr<teste::LeitorAccessTeste> leitor;
};

std::unique_ptr<Cenario> Prepara(const QString& caso, teste::Ambiente& amb)
{
    auto c = std::make_unique<Cenario>();
    if (caso == QLatin1String("eliminar")) {
        c->trecho = QStringLiteral("Deseja realmente eliminar essa VUT ?");
        teste::insere(teste::mensal(QStringLiteral("00001/10")));
        teste::insere(teste::mensal(QStringLiteral("00002/10")));
        frmAssistenteVUT* a = amb.abre("mnuDeclaracaoEliminar");
        teste::clicaLinha(a, 0);
        c->acao = [a] { QTest::mouseClick(a->cmdOk, Qt::LeftButton); };
    } else if (caso == QLatin1String("copiar")) {
        c->trecho = QStringLiteral("Deseja realmente copiar essa VUT ?");
        teste::insere(teste::mensal(QStringLiteral("00007/09")));
        frmAssistenteVUT* a = teste::preparaCopia(amb, false);
        c->acao = [a] { QTest::mouseClick(a->cmdOKCopia, Qt::LeftButton); };
    } else if (caso == QLatin1String("restaurar")) {
        c->trecho = QStringLiteral("Deseja continuar a restaurar backup?");
        QFile f(QDir(amb.banco.pasta()).filePath(QStringLiteral("backup1")));
        if (f.open(QIODevice::WriteOnly))
            f.write(Backup("1"));
        c->acao = [&amb] {
            EscolheArquivo(amb, "mnuFerramentasRestaurarBackup", amb.banco.pasta(), QStringLiteral("backup1"));
        };
    } else if (caso == QLatin1String("substituir declaração")) {
        // A backup of a declaration stored for the same company and month: restored, it replaces it.
        c->trecho = QStringLiteral("deseja substituí-la?");
        teste::Declaracao d = teste::mensal(QStringLiteral("00003/09"));
        d.cnpj = QStringLiteral("12345678000195");
        d.referencia = QStringLiteral("072009");
        teste::insere(d);
        QFile f(QDir(amb.banco.pasta()).filePath(QStringLiteral("backup1")));
        if (f.open(QIODevice::WriteOnly))
            f.write(Backup("3"));
        c->acao = [&amb] {
            EscolheArquivo(amb, "mnuFerramentasRestaurarBackup", amb.banco.pasta(), QStringLiteral("backup1"));
        };
    } else {
        // The take-over over a database holding declarations and reference rows: "Confirma
        // importação?", then whether to delete the declarations, then whether to replace the tables.
        const bool exclusao = caso == QLatin1String("excluir anteriores");
        c->trecho = exclusao ? QStringLiteral("Confirma a exclusão de ")
                             : QStringLiteral("Confirma a substituição?");
        c->antes = exclusao ? QList<plat::Resposta>{plat::Resposta::Sim}
                            : QList<plat::Resposta>{plat::Resposta::Sim, plat::Resposta::Sim};
        teste::PreencheBancoPrograma();
        c->antigo = std::make_unique<teste::BancoAntigo>(c->pastaAntiga.filePath(QStringLiteral("antigo.sqlite")));
        c->leitor = std::make_unique<teste::LeitorAccessTeste>(c->antigo->caminho());
        QFile f(c->pastaAntiga.filePath(QStringLiteral("kor_vut.mdb")));
        if (f.open(QIODevice::WriteOnly))
            f.write("o leitor de teste entrega a cópia");
        const QString pasta = c->pastaAntiga.path();
        c->acao = [&amb, pasta] {
            EscolheArquivo(amb, "mnuImportarBancoAnterior", pasta, QStringLiteral("kor_vut.mdb"));
        };
    }
    return c;
}

} // namespace

class TesteSaida : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    // The request arrives while the question is up; the clerk then answers Yes or No. The step
    // goes on with the answer to its end (Yes: the declaration deleted, copied, restored or
    // replaced, the old database taken over; No: nothing written), and only then does the program end, quietly:
    // no error routine, nothing of the step left half done in the file.
    void pedidoDuranteAPergunta_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<bool>("sim");
        for (const char* caso : {"eliminar", "copiar", "restaurar", "substituir declaração", "excluir anteriores",
                                 "substituir tabelas"})
            for (bool sim : {true, false})
                QTest::addRow("%s, %s", caso, sim ? "sim" : "não") << QString::fromUtf8(caso) << sim;
    }
    void pedidoDuranteAPergunta()
    {
        QFETCH(QString, caso);
        QFETCH(bool, sim);
        teste::RelogioFixo relogio(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
        teste::Ambiente amb;
        const std::unique_ptr<Cenario> c = Prepara(caso, amb);
        const QStringList antes = Declaracoes(amb);
        amb.mensagens.limpa();
        for (plat::Resposta r : c->antes)
            amb.mensagens.responde(r);
        amb.mensagens.responde(sim ? plat::Resposta::Sim : plat::Resposta::Nao);
        amb.mensagens.pedeSaidaEm(c->trecho);

        const Desfecho d = RodaNoLaco(c->acao);

        QVERIFY(!d.erro);
        QCOMPARE(amb.mensagens.saidasPedidas(), 1);
        int vezes = 0;
        for (const QString& t : amb.mensagens.textos())
            if (t.contains(c->trecho))
                ++vezes;
        QCOMPARE(vezes, 1);
        // Held until the step had finished, then carried out: the program ended.
        QCOMPARE(d.duranteOPasso, 0);
        QVERIFY(d.atendidas > 0);
        QVERIFY(d.encerrou);
        QVERIFY(!amb.principal.isVisible());
        QVERIFY(!cn || !cn->estaAberta());

        const QStringList depois = Declaracoes(amb);
        if (!sim)
            QCOMPARE(depois, antes);
        else if (caso == QLatin1String("eliminar"))
            QCOMPARE(depois, QStringList{QStringLiteral("00001/10")});
        else if (caso == QLatin1String("copiar"))
            QCOMPARE(depois.size(), 2);
        else if (caso == QLatin1String("restaurar"))
            QCOMPARE(depois.size(), antes.size() + 1);
        else if (caso == QLatin1String("substituir declaração"))
            QCOMPARE(depois, antes); // replaced under its own identifier, never gone
        else
            QCOMPARE(depois, (QStringList{teste::VUT_ANTIGA_MENSAL, teste::VUT_ANTIGA_INDIVIDUAL}));
    }

    // The request arriving just after the clerk answered the delete's question, while the window
    // repaints what the box uncovered: it waits for the delete to end, then ends the program.
    void pedidoLogoAposAResposta_data()
    {
        QTest::addColumn<bool>("sim");
        QTest::newRow("sim") << true;
        QTest::newRow("não") << false;
    }
    void pedidoLogoAposAResposta()
    {
        QFETCH(bool, sim);
        teste::Ambiente amb;
        const std::unique_ptr<Cenario> c = Prepara(QStringLiteral("eliminar"), amb);
        amb.mensagens.responde(sim ? plat::Resposta::Sim : plat::Resposta::Nao);
        const plat::Respondedor anterior = plat::DefineRespondedor({});
        plat::DefineRespondedor([&anterior](const plat::PedidoMensagem& p) {
            QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
            return anterior(p);
        });
        const Desfecho d = RodaNoLaco(c->acao);
        plat::DefineRespondedor(anterior);

        QVERIFY(!d.erro);
        QCOMPARE(d.duranteOPasso, 0);
        QVERIFY(d.encerrou);
        QCOMPARE(Declaracoes(amb), sim ? QStringList{QStringLiteral("00001/10")}
                                       : (QStringList{QStringLiteral("00001/10"), QStringLiteral("00002/10")}));
    }

    // Each maintenance dialog, a code included and pending, closed by its close box, by Fechar or
    // by Esc in the grid: the request to quit while "Deseja salvar as alterações?" is up waits for
    // the answer. Yes stores and No discards, then the program ends; Cancel keeps the dialog with
    // the include pending and the program runs on, and the clerk's later Yes stores it.
    void manutencao_data()
    {
        QTest::addColumn<bool>("unidade");
        QTest::addColumn<QString>("saida");
        QTest::addColumn<int>("resposta");
        for (bool unidade : {false, true})
            for (const char* saida : {"caixa de fechar", "Fechar", "Esc"})
                for (const auto& [nome, resposta] :
                     {std::pair{"sim", plat::Resposta::Sim}, std::pair{"não", plat::Resposta::Nao},
                      std::pair{"cancelar", plat::Resposta::Cancela}})
                    QTest::addRow("%s, %s, %s", unidade ? "unidade" : "produto", saida, nome)
                        << unidade << QString::fromLatin1(saida) << int(resposta);
    }
    void manutencao()
    {
        QFETCH(bool, unidade);
        QFETCH(QString, saida);
        QFETCH(int, resposta);
        const bool cancela = plat::Resposta(resposta) == plat::Resposta::Cancela;
        teste::Ambiente amb;
        const QString sufixo = QLatin1String(unidade ? "UnidadeMedida" : "Produto");
        const QString campo = QLatin1String(unidade ? "Unidade" : "Produto");
        const QString consulta =
            unidade ? QStringLiteral("SELECT CD_UNID_MEDIDA, NM_MEDIDA FROM UNIDADE_MEDIDA WHERE CD_UNID_MEDIDA = 'ZZ'")
                    : QStringLiteral("SELECT CD_INT_PRODUTO, NM_INT_PRODUTO FROM PRODUTO WHERE CD_INT_PRODUTO = 'ZZ'");
        amb.mensagens.pedeSaidaEm(SALVAR_ALTERACOES);
        amb.mensagens.responde(plat::Resposta(resposta));
        bool ficou = false;
        bool pendente = false;
        teste::QuandoModalAbrir([&](QWidget* d) {
            d->findChild<plat::CampoTexto*>(QStringLiteral("txtCodigo") + campo)->defineTexto(QStringLiteral("ZZ"));
            d->findChild<plat::CampoTexto*>(QStringLiteral("txtDescricao") + campo)
                ->defineTexto(QStringLiteral("NOVA"));
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("cmdIncluir_") + sufixo), Qt::LeftButton);
            if (saida == QLatin1String("caixa de fechar"))
                d->windowHandle()->close(); // what the window's close box sends
            else if (saida == QLatin1String("Fechar"))
                QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("cmdCancela")), Qt::LeftButton);
            else
                QTest::keyClick(
                    d->findChild<QWidget*>(QStringLiteral("grdAssistente") + QLatin1String(unidade ? "MED" : "CCI")),
                    Qt::Key_Escape);
            ficou = d->isVisible();
            pendente = vHouveAlteracao && cn->emTransacao() && teste::Consulta(consulta) == QStringList{"ZZ|NOVA"};
            if (ficou) {
                amb.mensagens.responde(plat::Resposta::Sim);
                QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("cmdCancela")), Qt::LeftButton);
            }
        });

        const Desfecho r = RodaNoLaco([&] {
            amb.principal.item(unidade ? QStringLiteral("mnuFerramentasTabelasUnidMedida")
                                       : QStringLiteral("mnuFerramentasTabelasProduto"))
                ->trigger();
        });

        QVERIFY(!r.erro);
        QCOMPARE(amb.mensagens.saidasPedidas(), 1);
        QCOMPARE(amb.mensagens.textos(), QStringList(cancela ? 2 : 1, SALVAR_ALTERACOES));
        QCOMPARE(ficou, cancela);
        const QStringList gravado = teste::GravadoNoArquivo(amb.banco.caminhoBanco(), consulta);
        if (cancela) {
            QVERIFY(pendente);
            QCOMPARE(r.atendidas, 0);
            QVERIFY(!r.encerrou);
            QVERIFY(amb.principal.isVisible());
            QVERIFY(cn && cn->estaAberta());
            QCOMPARE(gravado, QStringList{QStringLiteral("ZZ|NOVA")});
            return;
        }
        QCOMPARE(r.duranteOPasso, 0);
        QVERIFY(r.atendidas > 0);
        QVERIFY(r.encerrou);
        QVERIFY(!amb.principal.isVisible());
        QCOMPARE(gravado, plat::Resposta(resposta) == plat::Resposta::Sim ? QStringList{QStringLiteral("ZZ|NOVA")}
                                                                          : QStringList{});
    }

    // The request arrives while the dialog is open with an include pending and no question up:
    // the dialog is closed first, through its question, and the answer decides whether the
    // program ends (Yes stores, No discards) or runs on with the dialog and its work (Cancel).
    void pedidoComODialogoAberto_data()
    {
        QTest::addColumn<bool>("unidade");
        QTest::addColumn<int>("resposta");
        for (bool unidade : {false, true})
            for (const auto& [nome, resposta] :
                 {std::pair{"sim", plat::Resposta::Sim}, std::pair{"não", plat::Resposta::Nao},
                  std::pair{"cancelar", plat::Resposta::Cancela}})
                QTest::addRow("%s, %s", unidade ? "unidade" : "produto", nome) << unidade << int(resposta);
    }
    void pedidoComODialogoAberto()
    {
        QFETCH(bool, unidade);
        QFETCH(int, resposta);
        const bool cancela = plat::Resposta(resposta) == plat::Resposta::Cancela;
        teste::Ambiente amb;
        const QString campo = QLatin1String(unidade ? "Unidade" : "Produto");
        const QString consulta =
            unidade ? QStringLiteral("SELECT CD_UNID_MEDIDA, NM_MEDIDA FROM UNIDADE_MEDIDA WHERE CD_UNID_MEDIDA = 'ZZ'")
                    : QStringLiteral("SELECT CD_INT_PRODUTO, NM_INT_PRODUTO FROM PRODUTO WHERE CD_INT_PRODUTO = 'ZZ'");
        amb.mensagens.responde(plat::Resposta(resposta));
        bool ficou = false;
        bool principalFicou = false;
        teste::QuandoModalAbrir([&](QWidget* d) {
            d->findChild<plat::CampoTexto*>(QStringLiteral("txtCodigo") + campo)->defineTexto(QStringLiteral("ZZ"));
            d->findChild<plat::CampoTexto*>(QStringLiteral("txtDescricao") + campo)
                ->defineTexto(QStringLiteral("NOVA"));
            const QString incluir =
                QStringLiteral("cmdIncluir_") + QLatin1String(unidade ? "UnidadeMedida" : "Produto");
            QTest::mouseClick(d->findChild<QPushButton*>(incluir), Qt::LeftButton);
            QCoreApplication::quit();
            ficou = d->isVisible();
            principalFicou = amb.principal.isVisible() && cn && cn->estaAberta();
            if (ficou) {
                amb.mensagens.responde(plat::Resposta::Sim);
                QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("cmdCancela")), Qt::LeftButton);
            }
        });

        const Desfecho r = RodaNoLaco([&] {
            amb.principal.item(unidade ? QStringLiteral("mnuFerramentasTabelasUnidMedida")
                                       : QStringLiteral("mnuFerramentasTabelasProduto"))
                ->trigger();
        });

        QVERIFY(!r.erro);
        QCOMPARE(amb.mensagens.textos(), QStringList(cancela ? 2 : 1, SALVAR_ALTERACOES));
        QCOMPARE(ficou, cancela);
        QCOMPARE(principalFicou, cancela);
        QCOMPARE(r.encerrou, !cancela);
        QCOMPARE(amb.principal.isVisible(), cancela);
        const bool nao = plat::Resposta(resposta) == plat::Resposta::Nao;
        QCOMPARE(teste::GravadoNoArquivo(amb.banco.caminhoBanco(), consulta),
                 nao ? QStringList{} : QStringList{QStringLiteral("ZZ|NOVA")});
    }

    // The real question on screen when the request comes: it stays up until the clerk answers,
    // and the answer is the one that counts.
    void perguntaDaManutencaoFicaNaTela()
    {
        teste::Ambiente amb;
        const plat::Respondedor anterior = plat::DefineRespondedor({}); // the real box
        QString texto;
        bool naTela = false;
        teste::QuandoModalAbrir([&](QWidget* d) {
            d->findChild<plat::CampoTexto*>(QStringLiteral("txtCodigoProduto"))->defineTexto(QStringLiteral("ZZ"));
            d->findChild<plat::CampoTexto*>(QStringLiteral("txtDescricaoProduto"))->defineTexto(QStringLiteral("NOVA"));
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("cmdIncluir_Produto")), Qt::LeftButton);
            teste::QuandoModalAbrir([&](QWidget* caixa) {
                texto = qobject_cast<QMessageBox*>(caixa) ? static_cast<QMessageBox*>(caixa)->text() : QString();
                QCoreApplication::quit();
                QCoreApplication::processEvents();
                naTela = caixa->isVisible();
                for (QPushButton* b : caixa->findChildren<QPushButton*>())
                    if (b->text() == QLatin1String("&Sim"))
                        b->click();
            });
            d->windowHandle()->close();
        });
        const Desfecho r =
            RodaNoLaco([&] { amb.principal.item(QStringLiteral("mnuFerramentasTabelasProduto"))->trigger(); });
        plat::DefineRespondedor(anterior);

        QVERIFY(!r.erro);
        QCOMPARE(texto, SALVAR_ALTERACOES);
        QVERIFY(naTela);
        QCOMPARE(r.duranteOPasso, 0);
        QVERIFY(r.atendidas > 0);
        QVERIFY(r.encerrou);
        QCOMPARE(teste::GravadoNoArquivo(amb.banco.caminhoBanco(),
                         QStringLiteral("SELECT NM_INT_PRODUTO FROM PRODUTO WHERE CD_INT_PRODUTO = 'ZZ'")),
                 QStringList{QStringLiteral("NOVA")});
    }
};

QTEST_MAIN(TesteSaida)
#include "tst_saida.moc"
