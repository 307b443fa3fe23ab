// The main window's commands: file operations, the assistant's modes, new declarations,
// save, calculator, help and about.
#include "JanelaTeste.h"

#include "assistant/frmAssistenteVUT.h"
#include "core/frmAbout.h"
#include "filepicker/frmManipulaArquivo.h"
#include "individual/frmVUTindividualNovo.h"
#include "platform/Programas.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QUrl>

using namespace vut;

// Records the files the help command hands to the desktop.
class Visualizador : public QObject {
    Q_OBJECT
public:
    // The URLs handed to abre, in the order they came.
    QList<QUrl> abertos;
public slots:
    // This must be a slot, because QDesktopServices::setUrlHandler invokes it by the method name
    // "abre".
    void abre(const QUrl& url) { abertos.append(url); }
};

class TesteComandos : public QObject {
    Q_OBJECT
private slots:
    void operacoesArquivo_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("importaTabela");
        QTest::addColumn<QString>("operacao");
        // Each row gives the menu item's object name, the value vImportaTabela must hold
        // afterwards, and the title shown on the window and in panel 1.
        QTest::newRow("importar vut") << "mnuDeclaracaoImportar" << "NAO" << "Importar VUT";
        QTest::newRow("restaurar") << "mnuFerramentasRestaurarBackup" << "NAO" << "Restaurar Backup";
        QTest::newRow("moeda") << "mnuFerramentasImportarTabelasMoeda" << "SIM" << "Importar Moeda";
        QTest::newRow("ncm") << "mnuFerramentasImportarTabelasNCM" << "SIM" << "Importar NCM";
        QTest::newRow("produto") << "mnuFerramentasImportarTabelasProduto" << "SIM" << "Importar Produto";
        QTest::newRow("uf") << "mnuFerramentasImportarTabelasUF" << "SIM" << "Importar UF";
        QTest::newRow("unidade") << "mnuFerramentasImportarTabelasUnidadeMedida" << "SIM"
                                 << "Importar Unidade de Medida Comercial";
        QTest::newRow("banco anterior") << "mnuImportarBancoAnterior" << "NAO"
                                        << "Importar Banco de Dados da Versão 1.0";
    }
    void operacoesArquivo()
    {
        QFETCH(QString, item);
        QFETCH(QString, importaTabela);
        QFETCH(QString, operacao);
        teste::Programa p;
        // Another operation's window is current first, with the opposite table flag.
        p.escolhe(importaTabela == QLatin1String("SIM") ? "mnuDeclaracaoImportar" : "mnuFerramentasImportarTabelasUF");
        p.escolhe(item.toLatin1().constData());
        QCOMPARE(vFormularioAtual, int(frmCodManipulaArquivo));
        auto* arquivo = qobject_cast<frmManipulaArquivo*>(FormularioAtual());
        QVERIFY(arquivo);
        QCOMPARE(arquivo->windowTitle(), operacao);
        QCOMPARE(p.janela->painel(1), operacao);
        QCOMPARE(vImportaTabela, importaTabela);
        QCOMPARE(p.quantasJanelas(), 1);
        // Every file operation, whichever table flag it has, leaves the same EstadoMenus string.
        QCOMPARE(teste::EstadoMenus(p.janela.get()), QStringLiteral("000001100"));
    }

    void modosAssistente_data()
    {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("titulo");
        // A "botaoN" row clicks toolbar button N; for example, "botao10".mid(5) gives 10.
        QTest::newRow("abrir") << "botao5" << int(enmAbrir) << "Abrir VUT";
        QTest::newRow("eliminar") << "botao7" << int(enmEliminar) << "Eliminar VUT";
        QTest::newRow("copiar") << "botao10" << int(enmCopiar) << "Copiar VUT";
        QTest::newRow("transmissao") << "mnuDeclaracaoGravarVUTTransmissao" << int(enmGravarTransmissao)
                                     << "Gravar para Transmissão";
        QTest::newRow("backup") << "mnuFerramentasGravarBackup" << int(enmGravarBackup) << "Gravar Backup";
    }
    void modosAssistente()
    {
        QFETCH(QString, comando);
        QFETCH(int, modo);
        QFETCH(QString, titulo);
        teste::Programa p;
        if (comando.startsWith(QLatin1String("botao")))
            p.clica(comando.mid(5).toInt());
        else
            p.escolhe(comando.toLatin1().constData());
        auto* assistente = qobject_cast<frmAssistenteVUT*>(FormularioAtual());
        QVERIFY(assistente);
        QCOMPARE(vFormularioAtual, int(frmCodAssistenteVUT));
        QCOMPARE(assistente->modo(), modo);
        QCOMPARE(assistente->windowTitle(), titulo);
        QCOMPARE(p.janela->painel(1), titulo);
        // A mode outside the list keeps the caption.
        assistente->FuncaoForm(7);
        QCOMPARE(assistente->windowTitle(), titulo);
    }

    void novaIndividual()
    {
        teste::Programa p;
        // An id and a panel-2 value are seeded so the test can see the new declaration clear both.
        frmAssistenteVUT::idVutMicro = QStringLiteral("00003/26");
        p.janela->definePainel(2, QStringLiteral("00003/26"));
        // The old connection is kept only to compare addresses; it is never dereferenced.
        Conexao* anterior = cn.get();
        p.tecla(Qt::Key_I);
        auto* individual = qobject_cast<frmVUTindividualNovo*>(FormularioAtual());
        QVERIFY(individual);
        QCOMPARE(vFormularioAtual, int(frmCodVUTindividualNovo));
        QCOMPARE(individual->modo(), int(enmNovaIndividual));
        QCOMPARE(individual->windowTitle(), QStringLiteral("Nova VUT Individual"));
        QCOMPARE(p.janela->painel(1), QStringLiteral("Nova VUT Individual"));
        QCOMPARE(p.janela->painel(2), QString());
        QCOMPARE(frmAssistenteVUT::idVutMicro, QString());
        // Its own connection, in a transaction.
        QVERIFY(cn && cn.get() != anterior);
        QVERIFY(cn->emTransacao());
    }

    void novaMensalSemJanela()
    {
        teste::Programa p;
        // With no factory for the monthly window, the command opens nothing. No form becomes
        // current, panel 2 keeps its value, and the menus end in a state different from the file
        // operations'.
        CriaJanelaMensal = nullptr;
        p.janela->definePainel(2, QStringLiteral("00003/26"));
        p.tecla(Qt::Key_M);
        QCOMPARE(vFormularioAtual, 0);
        QCOMPARE(p.quantasJanelas(), 0);
        QCOMPARE(p.janela->painel(2), QStringLiteral("00003/26"));
        QCOMPARE(teste::EstadoMenus(p.janela.get()), QStringLiteral("111111100"));
    }

    // Save: validates and writes the general data when valid, and commits whenever changes
    // are pending, also after a failed validation.
    void salvar_data()
    {
        QTest::addColumn<bool>("pagina");  // a page wrote before the save
        QTest::addColumn<bool>("geral");   // the general data changed
        QTest::addColumn<bool>("valido");
        QTest::addColumn<bool>("commit");
        // In these rows commit holds exactly when pagina is set, or when geral and valido both
        // are. For example, the row "invalido com pagina pendente" still commits because a page
        // wrote.
        QTest::newRow("nada pendente") << false << false << true << false;
        QTest::newRow("pagina pendente") << true << false << true << true;
        QTest::newRow("dados gerais alterados") << false << true << true << true;
        QTest::newRow("invalido com pagina pendente") << true << true << false << true;
        QTest::newRow("invalido sem pendencia") << false << true << false << false;
    }
    void salvar()
    {
        QFETCH(bool, pagina);
        QFETCH(bool, geral);
        QFETCH(bool, valido);
        QFETCH(bool, commit);
        teste::Programa p;
        // Button 2 opens the window that teste::Mensal then returns.
        p.clica(2);
        teste::JanelaMensalTeste* mensal = teste::Mensal();
        QVERIFY(mensal);
        // Written without the flag: only a commit stores it.
        teste::GravaPagina(QStringLiteral("S0"));
        // Because the flag is cleared after S0, the save judges pending changes by vHouveAlteracao
        // alone. In "nada pendente", S0 was written yet is never committed.
        vHouveAlteracao = false;
        if (pagina)
            teste::GravaPagina(QStringLiteral("S1"));
        if (geral)
            mensal->dadosNovos = QStringLiteral("G1");
        mensal->valido = valido;

        p.tecla(Qt::Key_S);
        // Validation runs exactly once per save, whether or not anything is pending.
        QCOMPARE(mensal->validacoes, 1);
        QCOMPARE(p.mensagens.quantidade(), valido ? 0 : 1);
        // A commit stores every write made in the transaction, S0 included, even though S0 was
        // written before the flag was cleared.
        QCOMPARE(teste::MoedaGravada(p.banco.caminhoBanco(), QStringLiteral("S0")), commit);
        // The general data reach the file only when they changed and passed validation.
        QCOMPARE(teste::MoedaGravada(p.banco.caminhoBanco(), QStringLiteral("G1")), geral && valido);
        // The window is reloaded once per commit and not at all otherwise.
        QCOMPARE(mensal->repopulacoes, commit ? 1 : 0);
        QVERIFY(!vHouveAlteracao);
        // A transaction stays open for what follows, and only what follows is undone.
        QVERIFY(cn->emTransacao());
        teste::GravaPagina(QStringLiteral("S2"));
        cn->RollbackTrans();
        QVERIFY(!teste::MoedaGravada(p.banco.caminhoBanco(), QStringLiteral("S2")));
        QCOMPARE(teste::MoedaGravada(p.banco.caminhoBanco(), QStringLiteral("S0")), commit);
    }

    void salvarIndividual()
    {
        teste::Programa p;
        // Button 3 opens the individual declaration; button 6 below runs the save on it.
        p.clica(3);
        teste::GravaPagina(QStringLiteral("I1"));
        p.clica(6);
        QVERIFY(teste::MoedaGravada(p.banco.caminhoBanco(), QStringLiteral("I1")));
        QVERIFY(!vHouveAlteracao);
        QVERIFY(cn->emTransacao());
        // The empty general data are refused, and the page's write is committed all the same.
        QCOMPARE(p.mensagens.textos(), QStringList{"O campo CNPJ do internador deve ser preenchido."});
    }

    // Neither declaration window current: nothing is validated, pending changes still commit.
    void salvarSemDeclaracao()
    {
        teste::Programa p;
        p.clica(5);
        // Opens a transaction so that A1 stays pending until the save commits it.
        cn->BeginTrans();
        teste::GravaPagina(QStringLiteral("A1"));
        p.janela->mnuDeclaracaoSalvar_Click(); // its menu item and button are off here
        QVERIFY(teste::MoedaGravada(p.banco.caminhoBanco(), QStringLiteral("A1")));
        QVERIFY(!vHouveAlteracao);
        QVERIFY(cn->emTransacao());
        // The save leaves the assistant as the current form.
        QCOMPARE(vFormularioAtual, int(frmCodAssistenteVUT));
    }

    void calculadora_data()
    {
        QTest::addColumn<bool>("existe");
        QTest::newRow("nenhuma") << false;
        QTest::newRow("encontrada") << true;
    }
    void calculadora()
    {
        QFETCH(bool, existe);
        teste::Programa p;
        const QString caminho = p.banco.pasta() + QStringLiteral("/calculadora");
        if (existe) {
            QFile f(caminho);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        }
        QStringList iniciados;
        plat::DefineCandidatos(plat::Programa::Calculadora,
                               {p.banco.pasta() + QStringLiteral("/nao-existe"), QStringLiteral("relativo/calc"), caminho});
        plat::DefineIniciador([&iniciados](const QString& c) {
            iniciados.append(c);
            return true;
        });
        p.escolhe("mnuFerramentasCalculadora");
        // The hooks are reset before the checks, because a failing QCOMPARE returns from the
        // function and would otherwise leave them installed.
        plat::DefineIniciador({});
        plat::DefineCandidatos(plat::Programa::Calculadora, {});
        QCOMPARE(iniciados, existe ? QStringList{caminho} : QStringList{});
        QCOMPARE(p.mensagens.textos(), existe ? QStringList{} : QStringList{QStringLiteral("Calculadora não está disponível")});
    }

    void ajuda()
    {
        teste::Programa p;
        Visualizador visualizador;
        // Routes file URLs to visualizador.abre instead of the desktop. The handler is removed
        // right after the command, before any check can return early.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &visualizador, "abre");
        p.escolhe("mnuAjudaTopicos");
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(visualizador.abertos.size(), 1);
        // The help file is looked for in the database's folder.
        QCOMPARE(visualizador.abertos.first().toLocalFile(), p.banco.pasta() + QStringLiteral("/korvaldina.hlp"));
        QVERIFY(p.mensagens.lista().isEmpty());
    }

    // "Sobre" waits for its window; OK closes it.
    void sobre()
    {
        teste::Programa p;
        QString titulo;
        QString versao;
        // Fires once the modal dialog's own event loop runs, because the menu command below blocks
        // until the window closes. If no frmAbout is the active modal widget, the strings stay
        // empty and the comparisons fail.
        QTimer::singleShot(0, [&] {
            auto* janela = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
            if (!janela)
                return;
            titulo = janela->windowTitle();
            versao = janela->findChild<QLabel*>(QStringLiteral("lblVersion"))->text();
            // Clicking OK ends the modal loop, so p.escolhe returns.
            QTest::mouseClick(janela->findChild<QWidget*>(QStringLiteral("cmdOk")), Qt::LeftButton);
        });
        p.escolhe("mnuAjudaSobreVUT");
        QCOMPARE(titulo, QStringLiteral("Sobre VUT - Vutaneira"));
        // The version label shows the same text as the main window's panel 3.
        QCOMPARE(versao, p.janela->painel(3));
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(TesteComandos)
#include "tst_comandos.moc"
