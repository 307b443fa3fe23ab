// The current working window, the menu states that follow it, a refused close and the exit.
#include "JanelaTeste.h"

#include "assistant/frmAssistenteVUT.h"
#include "filepicker/frmManipulaArquivo.h"
#include "individual/frmVUTindividualNovo.h"
#include "platform/CampoTexto.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

using namespace vut;
using teste::EstadoMenus;

class TesteJanelas : public QObject {
    Q_OBJECT
private slots:
    // The "unchanged" rows keep what an earlier call left: a history of calls, not single ones.
    void habilitaMenus_data()
    {
        QTest::addColumn<QString>("passos"); // code then o (opening) or f (closing), in turn
        QTest::addColumn<QString>("esperado");
        QTest::newRow("sem janela") << "0f" << "111111100";
        QTest::newRow("declaracao abrindo") << "0f 2a" << "000000011";
        QTest::newRow("mensal abrindo") << "0f 4a" << "000000011";
        QTest::newRow("declaracao fechando") << "2a 2f" << "111111100";
        QTest::newRow("assistente abrindo") << "0f 1a" << "000001100";
        QTest::newRow("arquivo fechando") << "0f 3a 3f" << "111111100";
        QTest::newRow("produto abrindo") << "0f 5a" << "000001100";
        QTest::newRow("codigo desconhecido") << "0f 9a" << "000001100";
        // After a declaration window switched them off, other codes leave the maintenance entries off.
        QTest::newRow("manutencao fica desligada") << "4a 1a" << "000000000";
        QTest::newRow("manutencao fica desligada ao fechar") << "2a 3f" << "111110000";
        QTest::newRow("manutencao volta com declaracao") << "2a 3f 2f" << "111111100";
    }
    void habilitaMenus()
    {
        QFETCH(QString, passos);
        QFETCH(QString, esperado);
        teste::Programa p;
        for (const QString& passo : passos.split(QLatin1Char(' '))) {
            vFormularioAtual = passo.left(1).toInt();
            HabilitaMenus(passo.endsWith(QLatin1Char('a')));
        }
        QCOMPARE(EstadoMenus(p.janela.get()), esperado);
        // Each button follows its menu item.
        const int botoes[] = {5, 10, 7, 3, 2};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(p.janela->barraFerramentas()->widgetForAction(p.janela->botao(botoes[i]))->isEnabled(),
                     esperado.at(i) == QLatin1Char('1'));
        QCOMPARE(p.janela->barraFerramentas()->widgetForAction(p.janela->botao(6))->isEnabled(),
                 esperado.at(7) == QLatin1Char('1'));
        QCOMPARE(p.janela->barraFerramentas()->widgetForAction(p.janela->botao(8))->isEnabled(),
                 esperado.at(8) == QLatin1Char('1'));
    }

    void barraFerramentas()
    {
        teste::Programa p;
        const char* itens[10] = {nullptr, "mnuDeclaracaoNovaMensal", "mnuDeclaracaoNovaIndividual", nullptr,
                                 "mnuDeclaracaoAbrir", "mnuDeclaracaoSalvar", "mnuDeclaracaoEliminar",
                                 "mnuDeclaracaoFechar", nullptr, "mnuDeclaracaoCopiarDeclaracao"};
        const char* dicas[10] = {"", "Nova VUT Mensal", "Nova VUT Individual", "", "Abrir VUT", "Salvar VUT",
                                 "Eliminar VUT", "Fechar VUT", "", "Copiar VUT"};
        QCOMPARE(p.janela->barraFerramentas()->actions().size(), 10);
        for (int i = 1; i <= 10; ++i) {
            QAction* a = p.janela->botao(i);
            QCOMPARE(p.janela->barraFerramentas()->actions().at(i - 1), a);
            if (!itens[i - 1]) {
                QVERIFY(a->isSeparator());
                continue;
            }
            QCOMPARE(a, p.janela->item(QLatin1String(itens[i - 1])));
            QCOMPARE(a->toolTip(), QString::fromUtf8(dicas[i - 1]));
        }
        // The separators run nothing.
        for (int i : {1, 4, 9, 0, 11})
            p.janela->tlbDeclaracao_ButtonClick(i);
        QCOMPARE(vFormularioAtual, 0);
        QCOMPARE(p.quantasJanelas(), 0);
        // By index, the button's command.
        p.janela->tlbDeclaracao_ButtonClick(5);
        QCOMPARE(vFormularioAtual, int(frmCodAssistenteVUT));
    }

    void inicio()
    {
        teste::Programa p;
        QCOMPARE(EstadoMenus(p.janela.get()), QStringLiteral("111111100"));
        QCOMPARE(p.janela->painel(1), QString());
        QCOMPARE(p.janela->painel(2), QString());
        QCOMPARE(p.janela->painel(3), QStringLiteral("Versão 04.00"));
        QCOMPARE(vFormularioAtual, 0);
    }

    // Each working window opened by its command and closed by "Fechar" or its close box.
    void abreEFecha_data()
    {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("menusAberta");
        QTest::newRow("assistente") << "botao5" << 1 << "Abrir VUT" << "000001100";
        QTest::newRow("individual") << "botao3" << 2 << "Nova VUT Individual" << "000000011";
        QTest::newRow("arquivo") << "mnuDeclaracaoImportar" << 3 << "Importar VUT" << "000001100";
        QTest::newRow("mensal") << "botao2" << 4 << "Nova VUT Mensal" << "000000011";
    }
    void abreEFecha()
    {
        QFETCH(QString, comando);
        QFETCH(int, codigo);
        QFETCH(QString, titulo);
        QFETCH(QString, menusAberta);
        teste::Programa p;
        if (comando.startsWith(QLatin1String("botao")))
            p.clica(comando.mid(5).toInt());
        else
            p.escolhe(comando.toLatin1().constData());
        QCOMPARE(vFormularioAtual, codigo);
        JanelaTrabalho* janela = FormularioAtual();
        QVERIFY(janela);
        QCOMPARE(janela->windowTitle(), titulo);
        QCOMPARE(janela->subJanela()->windowTitle(), titulo);
        QCOMPARE(p.janela->painel(1), titulo);
        QCOMPARE(EstadoMenus(p.janela.get()), menusAberta);
        QVERIFY(teste::DemaisHabilitados(p.janela.get()));
        QCOMPARE(p.quantasJanelas(), 1);
        QVERIFY(p.mensagens.lista().isEmpty());

        // Declaration windows close by "Fechar"; the others only by their close box.
        if (menusAberta.endsWith(QLatin1String("11")))
            p.clica(8);
        else
            janela->subJanela()->close();
        QCOMPARE(vFormularioAtual, 0);
        QVERIFY(!FormularioAtual());
        QCOMPARE(p.quantasJanelas(), 0);
        QCOMPARE(EstadoMenus(p.janela.get()), QStringLiteral("111111100"));
        QVERIFY(teste::DemaisHabilitados(p.janela.get()));
        // The file-picking window leaves its operation in panel 1 when it closes.
        QCOMPARE(p.janela->painel(1), codigo == 3 ? titulo : QString());
        QVERIFY(p.mensagens.lista().isEmpty()); // nothing was pending
    }

    // Not QMdiArea's active window: the core's own, even while the main window is inactive.
    void janelaAtualNaoDependeDaAtivacao()
    {
        teste::Programa p;
        p.clica(3);
        QWidget outra;
        outra.show();
        outra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&outra));
        QVERIFY(qobject_cast<frmVUTindividualNovo*>(FormularioAtual()));
        AtualizaBarraStatus();
        QCOMPARE(p.janela->painel(1), QStringLiteral("Nova VUT Individual"));
    }

    void abreFormularioZero()
    {
        teste::Programa p;
        p.clica(5);
        JanelaTrabalho* assistente = FormularioAtual();
        QVERIFY(AbreFormulario(0));
        QCOMPARE(vFormularioAtual, 1);
        QCOMPARE(FormularioAtual(), assistente);
        QVERIFY(!assistente->descarregada());
    }

    // The assistant's unload sets the code to 0, so the next "Abrir" finds nothing to close.
    void assistenteReabre()
    {
        teste::Programa p;
        p.clica(5);
        QPointer<JanelaTrabalho> primeiro = FormularioAtual();
        primeiro->subJanela()->close();
        QCOMPARE(vFormularioAtual, 0);
        p.tecla(Qt::Key_A);
        QCOMPARE(vFormularioAtual, 1);
        QVERIFY(FormularioAtual() && FormularioAtual() != primeiro);
        QCOMPARE(p.quantasJanelas(), 1);
        // The same command while the assistant is current replaces it.
        p.escolhe("mnuFerramentasGravarBackup");
        QCOMPARE(p.quantasJanelas(), 1);
        QCOMPARE(p.janela->painel(1), QStringLiteral("Gravar Backup"));
    }

    // A command that opens another window closes an unchanged declaration window silently.
    void declaracaoSemAlteracaoFechaCalada()
    {
        teste::Programa p;
        p.clica(2);
        p.janela->definePainel(2, QStringLiteral("00007/26"));
        teste::GravaPagina(QStringLiteral("X1"));
        vHouveAlteracao = false; // written but never flagged: closing rolls it back unasked
        p.escolhe("mnuDeclaracaoGravarVUTTransmissao");
        QVERIFY(p.mensagens.lista().isEmpty());
        QCOMPARE(vFormularioAtual, 1);
        QCOMPARE(p.quantasJanelas(), 1);
        QCOMPARE(EstadoMenus(p.janela.get()), QStringLiteral("000001100"));
        QCOMPARE(p.janela->painel(1), QStringLiteral("Gravar para Transmissão"));
        QCOMPARE(p.janela->painel(2), QString());
        QVERIFY(!cn->emTransacao());
        QVERIFY(!teste::MoedaGravada(p.banco.caminhoBanco(), QStringLiteral("X1")));
    }

    // A declaration window that refuses to close keeps its place: nothing else opens, and
    // its transaction, caption and panels stay as they were.
    void fechamentoRecusado_data()
    {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<bool>("invalido");
        QTest::newRow("nova individual, cancela") << "botao3" << false;
        QTest::newRow("nova mensal, sim invalido") << "botao2" << true;
        QTest::newRow("gravar backup, cancela") << "mnuFerramentasGravarBackup" << false;
        QTest::newRow("transmissao, sim invalido") << "mnuDeclaracaoGravarVUTTransmissao" << true;
        QTest::newRow("importar, cancela") << "mnuDeclaracaoImportar" << false;
        QTest::newRow("tabela, sim invalido") << "mnuFerramentasImportarTabelasNCM" << true;
        QTest::newRow("fechar, cancela") << "botao8" << false;
    }
    void fechamentoRecusado()
    {
        QFETCH(QString, comando);
        QFETCH(bool, invalido);
        teste::Programa p;
        p.clica(2);
        teste::JanelaMensalTeste* mensal = teste::Mensal();
        QVERIFY(mensal);
        p.janela->definePainel(2, QStringLiteral("00007/26"));
        teste::GravaPagina(QStringLiteral("X1"));
        mensal->valido = !invalido;
        p.mensagens.responde(invalido ? plat::Resposta::Sim : plat::Resposta::Cancela);
        // The new-declaration buttons are off while a declaration is open; their commands
        // are reached here as the assistant's write will reach AbreFormulario.
        if (comando == QLatin1String("botao3"))
            p.janela->mnuDeclaracaoNovaIndividual_Click();
        else if (comando == QLatin1String("botao2"))
            p.janela->mnuDeclaracaoNovaMensal_Click();
        else if (comando.startsWith(QLatin1String("botao")))
            p.clica(comando.mid(5).toInt());
        else
            p.escolhe(comando.toLatin1().constData());

        QCOMPARE(p.mensagens.lista().first().texto, QStringLiteral("Deseja salvar a VUT?"));
        QCOMPARE(p.mensagens.quantidade(), invalido ? 2 : 1);
        QCOMPARE(teste::Mensal(), mensal);
        QVERIFY(!mensal->descarregada());
        QCOMPARE(vFormularioAtual, 4);
        QCOMPARE(p.quantasJanelas(), 1);
        QCOMPARE(mensal->windowTitle(), QStringLiteral("Nova VUT Mensal"));
        QCOMPARE(p.janela->painel(1), QStringLiteral("Nova VUT Mensal"));
        QCOMPARE(p.janela->painel(2), QStringLiteral("00007/26"));
        QCOMPARE(EstadoMenus(p.janela.get()), QStringLiteral("000000011"));
        QVERIFY(cn->emTransacao());
        QVERIFY(vHouveAlteracao);

        // The same transaction still answers: No now rolls the page's write back.
        p.mensagens.responde(plat::Resposta::Nao);
        p.clica(8);
        QCOMPARE(vFormularioAtual, 0);
        QCOMPARE(p.janela->painel(2), QString());
        QVERIFY(!teste::MoedaGravada(p.banco.caminhoBanco(), QStringLiteral("X1")));
    }

    // Closing with Yes and valid data commits.
    void fechaSalvando()
    {
        teste::Programa p;
        p.clica(2);
        teste::GravaPagina(QStringLiteral("X2"));
        p.mensagens.responde(plat::Resposta::Sim);
        p.tecla(Qt::Key_F);
        QCOMPARE(p.mensagens.quantidade(), 1);
        QCOMPARE(p.mensagens.ultima().icone, plat::Icone::Informacao);
        QCOMPARE(p.mensagens.ultima().botoes, plat::Botoes::SimNaoCancela);
        QCOMPARE(p.mensagens.ultima().titulo, QStringLiteral("VUT - Vutaneira"));
        QCOMPARE(vFormularioAtual, 0);
        QVERIFY(!vHouveAlteracao);
        QVERIFY(teste::MoedaGravada(p.banco.caminhoBanco(), QStringLiteral("X2")));
    }

    // The exit asks the working window; a refusal keeps the program and the window open.
    void sairComRecusa()
    {
        teste::Programa p;
        p.clica(2);
        teste::GravaPagina(QStringLiteral("X3"));
        p.mensagens.responde(plat::Resposta::Cancela);
        p.tecla(Qt::Key_X);
        QVERIFY(p.janela->isVisible());
        QVERIFY(teste::Mensal() && !teste::Mensal()->descarregada());
        QCOMPARE(vFormularioAtual, 4);
        QVERIFY(cn && cn->emTransacao());

        // Asked again, Yes commits and everything closes, the shared connection last.
        p.mensagens.responde(plat::Resposta::Sim);
        p.escolhe("mnuDeclaracaoSair");
        QCOMPARE(p.mensagens.quantidade(), 2);
        QVERIFY(!p.janela->isVisible());
        QCOMPARE(vFormularioAtual, 0);
        QVERIFY(!cn);
        QVERIFY(teste::MoedaGravada(p.banco.caminhoBanco(), QStringLiteral("X3")));
    }

    // Inside a text field Ctrl+A, Ctrl+X, Ctrl+C and Ctrl+V edit the field: cutting text never
    // opens the assistant nor leaves the program.
    void teclasDeEdicaoNoCampo_data()
    {
        QTest::addColumn<bool>("campoDoKit");
        QTest::newRow("campo comum") << false;
        QTest::newRow("campo do kit") << true;
    }
    void teclasDeEdicaoNoCampo()
    {
        QFETCH(bool, campoDoKit);
        teste::Programa p;
        QLineEdit* campo = campoDoKit ? new plat::CampoTexto : new QLineEdit;
        QMdiSubWindow* sub = p.janela->mdiArea()->addSubWindow(campo);
        sub->show();
        campo->setFocus();
        QTest::keyClicks(campo, QStringLiteral("abc"));
        QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(campo->selectedText(), QStringLiteral("abc"));
        QTest::keyClick(campo, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(campo->text(), QString());
        QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(campo->text(), QStringLiteral("abcabc"));
        QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(campo, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("abcabc"));
        QVERIFY(p.janela->isVisible());
        QCOMPARE(vFormularioAtual, 0);
        QVERIFY(cn);
        // Out of the field the same keys are the menu's again.
        sub->close();
        p.tecla(Qt::Key_A);
        QCOMPARE(vFormularioAtual, int(frmCodAssistenteVUT));
    }

    // With two working windows (left behind by a dialog that cleared the code), one refusal
    // stops the exit before the other window has closed.
    void sairPerguntaTodasAntes()
    {
        teste::Programa p;
        p.clica(5);
        ZeraFormularioAtual();
        HabilitaMenus(false);
        p.clica(2);
        QCOMPARE(p.quantasJanelas(), 2);
        teste::GravaPagina(QStringLiteral("X4"));
        p.mensagens.responde(plat::Resposta::Cancela);
        p.janela->close();
        QVERIFY(p.janela->isVisible());
        QCOMPARE(p.quantasJanelas(), 2);
        p.mensagens.responde(plat::Resposta::Nao);
        p.janela->close();
        QVERIFY(!p.janela->isVisible());
        QCOMPARE(p.mensagens.quantidade(), 2);
    }
};

QTEST_MAIN(TesteJanelas)
#include "tst_janelas.moc"
