#include "ApoioTeste.h"

#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

using namespace vut;

class TestePartida : public QObject {
    Q_OBJECT
private slots:
    void cargaDaJanelaPrincipal()
    {
        teste::BancoTeste banco(false);
        frmVUTKOR janela;
        QVERIFY(janela.MDIForm_Load());
        QVERIFY(cn && cn->estaAberta());
        QCOMPARE(janela.windowTitle(), QStringLiteral("VUT - Vutaneira"));
        QCOMPARE(janela.painel(1), QString());
        QCOMPARE(janela.painel(2), QString());
        QCOMPARE(janela.painel(3), QStringLiteral("Versão 04.00"));
        for (const char* nome : {"mnuDeclaracaoNovaMensal", "mnuDeclaracaoNovaIndividual", "mnuDeclaracaoAbrir",
                                 "mnuDeclaracaoEliminar", "mnuDeclaracaoCopiarDeclaracao"})
            QVERIFY2(janela.item(nome)->isEnabled(), nome);
        for (const char* nome : {"mnuDeclaracaoSalvar", "mnuDeclaracaoFechar"})
            QVERIFY2(!janela.item(nome)->isEnabled(), nome);
        // The compaction left nothing but the database in the program's folder.
        QCOMPARE(QDir(banco.pasta()).entryList(QDir::Files), QStringList({ARQUIVO_BANCO}));

        janela.MDIForm_Unload();
        QVERIFY(!cn);
    }

    void semBancoAvisaENaoCria()
    {
        teste::BancoTeste banco(false);
        teste::Mensagens mensagens;
        QFile::remove(banco.caminhoBanco());
        frmVUTKOR janela;
        QVERIFY(!janela.MDIForm_Load());
        QCOMPARE(mensagens.quantidade(), 1);
        QCOMPARE(mensagens.ultima().titulo, QStringLiteral("VUT - Vutaneira"));
        QCOMPARE(mensagens.ultima().icone, plat::Icone::Critico);
        QVERIFY(mensagens.ultima().texto.contains(ARQUIVO_BANCO));
        QVERIFY(!cn);
        QVERIFY(QDir(banco.pasta()).entryList(QDir::Files).isEmpty());
    }

    void arvoreDeMenus()
    {
        frmVUTKOR janela;
        // Walks the menu bar in order: level, name, caption, shortcut.
        QStringList linhas;
        std::function<void(QMenu*, int)> percorre = [&](QMenu* menu, int nivel) {
            for (QAction* a : menu->actions()) {
                const QString atalho = a->shortcut().toString();
                linhas << QStringLiteral("%1 %2 %3 %4").arg(nivel).arg(a->objectName(), a->isSeparator() ? "-" : a->text(), atalho).trimmed();
                if (a->menu())
                    percorre(a->menu(), nivel + 1);
            }
        };
        for (QAction* a : janela.menuBar()->actions()) {
            linhas << QStringLiteral("1 %1 %2").arg(a->objectName(), a->text());
            percorre(a->menu(), 2);
        }
        const QStringList esperado = {
            "1 mnuDeclaracao &Declaração",
            "2 mnuDeclaracaoNova &Nova...",
            "3 mnuDeclaracaoNovaMensal &Mensal Ctrl+M",
            "3 mnuDeclaracaoNovaIndividual &Individual Ctrl+I",
            "2 mnuDeclaracaoAbrir &Abrir... Ctrl+A",
            "2 mnuDeclaracaoSalvar &Salvar Ctrl+S",
            "2 mnuDeclaracaoEliminar &Eliminar...",
            "2 mnuDeclaracaoFechar &Fechar Ctrl+F",
            "2 lin11 -",
            "2 mnuDeclaracaoCopiarDeclaracao &Copiar Declaração...",
            "2 lin12 -",
            "2 mnuDeclaracaoImportar Impor&tar ...",
            "2 lin14 -",
            "2 mnuDeclaracaoGravarVUTTransmissao &Gravar para transmissão...",
            "2 lin15 -",
            "2 mnuDeclaracaoSair Sai&r Ctrl+X",
            "1 mnuFerramentas &Ferramentas",
            "2 mnuFerramentasCalculadora &Calculadora",
            "2 lin21 -",
            "2 mnuFerramentasGravarBackup &Gravar backup",
            "2 mnuFerramentasRestaurarBackup &Restaurar backup",
            "2 lin22 -",
            "2 mnuFerramentasImportarTabelas &Tabelas",
            "3 mnuFerramentasImportar &Importação",
            "4 mnuFerramentasImportarTabelasMoeda &Moeda",
            "4 mnuFerramentasImportarTabelasNCM &NCM",
            "4 mnuFerramentasImportarTabelasProduto &Produto",
            "4 mnuFerramentasImportarTabelasUF &UF - Unidade da Federação",
            "4 mnuFerramentasImportarTabelasUnidadeMedida U&nidade de Medida Comercial",
            "3 mnuFerramentasManutTabelaProduto &Manutenção",
            "4 mnuFerramentasTabelasProduto &Produto",
            "4 mnuFerramentasTabelasUnidMedida U&nidade de Medida Comercial",
            "2 ln23 -",
            "2 mnuImportarBancoAnterior Importar Banco de Dados da Versão 1.0",
            "1 mnuAjuda &Ajuda",
            "2 mnuAjudaTopicos &Tópicos",
            "2 mnuAjudaLocalizar &Localizar",
            "2 mnuAjudaComoUsarAjuda &Como usar a ajuda",
            "2 lin31 -",
            "2 mnuAjudaSobreVUT &Sobre",
        };
        QCOMPARE(linhas, esperado);
    }

    void barraDeFerramentas()
    {
        frmVUTKOR janela;
        const QStringList dicas = {"", "Nova VUT Mensal", "Nova VUT Individual", "", "Abrir VUT",
                                   "Salvar VUT", "Eliminar VUT", "Fechar VUT", "", "Copiar VUT"};
        QCOMPARE(janela.barraFerramentas()->actions().size(), 10);
        for (int i = 1; i <= 10; ++i) {
            QAction* b = janela.botao(i);
            QCOMPARE(janela.barraFerramentas()->actions().at(i - 1), b);
            QCOMPARE(b->isSeparator(), dicas.at(i - 1).isEmpty());
            if (!b->isSeparator())
                QCOMPARE(b->toolTip(), dicas.at(i - 1));
        }
        QCOMPARE(janela.botao(6), janela.item("mnuDeclaracaoSalvar"));
    }
};

QTEST_MAIN(TestePartida)
#include "tst_partida.moc"
