// The "PI sem PPB" page's sub-pages and the documents sub-page's choice of insumo and
// destination, driven as a user drives them: sub-pages chosen by their tabs, entries chosen
// with the keys, a field failure brought back to the sub-page.
#include "ApoioTeste.h"
#include "DialogoModal.h"
#include "DocumentosInsumoTeste.h"
#include "MensalTeste.h"

#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "fieldrules/CampoDecimal.h"
#include "monthly/PaginaPE.h"
#include "monthly/PaginaPIsemPPB.h"
#include "monthly/PaginaPIsemPPBDocumentos.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/MessageBox.h"
#include "platform/Nomeado.h"
#include "platform/Opcoes.h"
#include "reference/DestinosConsulta.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>

using namespace vut;
using namespace insumoteste;

namespace {

const QString NENHUM = QStringLiteral("000000 0000");
const QString SEM_INSUMO = QStringLiteral("Selecione um código de produto antes");
const QString SEM_DESTINO = QStringLiteral("Selecione um local de destino antes");
const char* const SUFIXO[] = {"DI", "DSI", "NFA"};
QString Carrega(int tipo) { return QStringLiteral("CarregaGridPIsemPPB") + QLatin1String(SUFIXO[tipo]); }
// Which frames and buttons a chosen kind shows.
const QString VISTOS[] = {QStringLiteral("110000 1111"), QStringLiteral("001100 1111"), QStringLiteral("000011 1111")};

} // namespace

class TestePIsemPPBDocumentos : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    void semProdutos()
    {
        Documentos c(false);
        c.mensagens.limpa();
        c.entra();
        QCOMPARE(c.mensagens.textos(),
                 (QStringList{"Não existem insumos cadastrados", "Não existem produtos cadastrados"}));
        for (const plat::PedidoMensagem& m : c.mensagens.lista()) {
            QCOMPARE(m.icone, plat::Icone::Informacao);
            QCOMPARE(m.titulo, TITULO_SISTEMA);
        }
        QCOMPARE(c.p->tabPIsemPPB->tab(), PaginaPIsemPPB::SUBPAGINA_PRODUTO);
        QCOMPARE(c.foco(), c.p->cmdAssistenteNCM_tabPIsemPPB_CCI);
    }

    void subPaginaInsumos()
    {
        Documentos c;
        c.janela->IdInsumo = QStringLiteral("7");
        c.p->txtDescrProdInsPIsemPPB->defineTexto(QStringLiteral("antigo"));
        c.p->txtCodInsPIsemPPB->defineTexto(QStringLiteral("antigo"));
        teste::ClicaAba(c.p->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_INSUMOS);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Documentos::entradas(c.p->cboDocProdutoPIsemPPB, true),
                 (QStringList{QStringLiteral("P0=%1").arg(c.itens.value("P0")),
                              QStringLiteral("P1=%1").arg(c.itens.value("P1")),
                              QStringLiteral("P9=%1").arg(c.itens.value("P9"))}));
        QCOMPARE(c.p->cboDocProdutoPIsemPPB->listIndex(), -1);
        QVERIFY(c.p->txtDescrProdInsPIsemPPB->texto().isEmpty());
        QVERIFY(c.janela->IdInsumo.isEmpty());
        // The insumo entry emptied and its grid listing nothing.
        QVERIFY(c.p->txtCodInsPIsemPPB->texto().isEmpty());
        QCOMPARE(c.p->grdConsultaInsumo_fraCCI->rows(), 1);
        QCOMPARE(c.foco(), c.p->cboDocProdutoPIsemPPB);

        // Entered again, the list is read afresh, not appended to.
        teste::ClicaAba(c.p->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_PRODUTO);
        teste::ClicaAba(c.p->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_INSUMOS);
        QCOMPARE(c.p->cboDocProdutoPIsemPPB->listCount(), 3);
    }

    // Entering: the insumos of the destinations' totals, each once, by code; everything else
    // reset, whatever was chosen before; element 0 keeps its text.
    void subPaginaDocumentos()
    {
        Documentos c;
        c.entra();
        c.insumo(QStringLiteral("IB"));
        c.destino(AMAZONIA);
        c.poeTipo(1);
        c.p->mskPIsemPPB[0]->defineTexto(QStringLiteral("5"));
        teste::ClicaAba(c.p->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_PRODUTO);
        c.entra();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Documentos::entradas(c.d->cboCCIInsumoPIsemPPB, false), (QStringList{DAGUA, "IB"}));
        QCOMPARE(c.estado(), (QStringList{"", "", "", "000", NENHUM}));
        QCOMPARE(c.d->cboLocalDestinoInsumo->listCount(), 0);
        QCOMPARE(c.p->mskPIsemPPB[0]->texto(), QStringLiteral("5"));
        QCOMPARE(c.foco(), c.d->cboCCIInsumoPIsemPPB);
    }

    // The insumo chosen: its unit in the three captions, its stored total (or none), its
    // destinations by name; a code with an apostrophe read like any other.
    void insumoEscolhido_data()
    {
        QTest::addColumn<QString>("insumo");
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<QString>("quantidade"); // at Amazônia Ocidental
        QTest::newRow("total guardado") << "IB" << "KG" << "123,45000" << 1 << "99.999.999.999.989.003,00000";
        QTest::newRow("apóstrofo, sem total") << DAGUA << "LITRO" << "" << 0 << "1,00000";
    }
    void insumoEscolhido()
    {
        QFETCH(QString, insumo);
        QFETCH(QString, unidade);
        QFETCH(QString, total);
        QFETCH(int, linhas);
        QFETCH(QString, quantidade);
        Documentos c;
        c.entra();
        c.janela->TotInsumoMensal = 9;
        c.p->mskPIsemPPB[0]->defineTexto(QStringLiteral("77"));
        c.insumo(insumo);
        QCOMPARE(c.mensagens.textos(), QStringList());
        const QString legenda = QStringLiteral("Quant. comercial em ") + unidade;
        QCOMPARE(c.legendas(), (QStringList{legenda, legenda, legenda}));
        QCOMPARE(c.p->mskPIsemPPB[0]->texto(), total);
        QCOMPARE(int(c.janela->TotInsumoMensal), linhas);
        QCOMPARE(c.janela->vQtTotinsumoMen, total);
        QCOMPARE(Documentos::entradas(c.d->cboLocalDestinoInsumo, true), (QStringList{AMAZONIA + "=1", DEMAIS + "=2"}));
        QCOMPARE(c.estado(), (QStringList{insumo, "", "", "000", NENHUM}));

        c.destino(AMAZONIA);
        QCOMPARE(c.d->txtQuantidadeTotalInsumo->texto(), quantidade);
        QCOMPARE(c.mensagens.textos(), QStringList());
    }

    // The total's form is the declaration's, whatever the process's own locale.
    void totalExibido_data()
    {
        QTest::addColumn<QLocale>("local");
        QTest::newRow("alemão") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("inglês americano") << QLocale(QLocale::English, QLocale::UnitedStates);
    }
    void totalExibido()
    {
        QFETCH(QLocale, local);
        QLocale::setDefault(local);
        Documentos c;
        c.entra();
        c.insumo(QStringLiteral("IB"));
        c.destino(DEMAIS);
        QCOMPARE(c.d->txtQuantidadeTotalInsumo->texto(), QStringLiteral("4,50000"));
        c.destino(AMAZONIA);
        QCOMPARE(c.d->txtQuantidadeTotalInsumo->texto(), QStringLiteral("99.999.999.999.989.003,00000"));
        QVERIFY(!c.d->txtQuantidadeTotalInsumo->isEnabled());
    }

    // Another insumo drops the kind; another destination keeps it.
    void trocaDeInsumoEDestino()
    {
        Documentos c;
        c.entra();
        c.insumo(QStringLiteral("IB"));
        c.destino(AMAZONIA);
        c.poeTipo(1);
        c.destino(DEMAIS);
        QCOMPARE(c.estado(), (QStringList{"IB", DEMAIS, "4,50000", "010", "001100 1111"}));
        c.insumo(DAGUA);
        QCOMPARE(c.estado(), (QStringList{DAGUA, "", "", "000", NENHUM}));
        QCOMPARE(c.d->cboLocalDestinoInsumo->listCount(), 2);
    }

    // A save clears the insumo's selection, and so the sub-page.
    void salvarZeraASubPagina()
    {
        Documentos c;
        c.entra();
        c.insumo(QStringLiteral("IB"));
        c.destino(AMAZONIA);
        c.poeTipo(0);
        vHouveAlteracao = true;
        c.principal->item(QStringLiteral("mnuDeclaracaoSalvar"))->trigger();
        QCOMPARE(c.p->tabPIsemPPB->tab(), PaginaPIsemPPB::SUBPAGINA_DOCUMENTOS);
        QCOMPARE(c.estado(), (QStringList{"", "", "", "000", NENHUM}));
        QCOMPARE(c.d->cboCCIInsumoPIsemPPB->listCount(), 2);
        QCOMPARE(c.d->cboLocalDestinoInsumo->listCount(), 0);
    }

    // A new destination reloads the grid of the kind chosen on this sub-page, whatever the PE
    // page's documents chose; a row load that picks its destination reloads none.
    void recargaDoDestino_data()
    {
        QTest::addColumn<int>("tipoAqui"); // -1 none
        QTest::addColumn<int>("tipoPE");   // -1 none
        QTest::addColumn<bool>("carregandoLinha");
        QTest::addColumn<QStringList>("chamadas");
        QTest::newRow("DSI aqui, DI no PE") << 1 << 0 << false << QStringList{"CarregaGridPIsemPPBDSI"};
        QTest::newRow("nenhum aqui, DI no PE") << -1 << 0 << false << QStringList{};
        QTest::newRow("DI aqui, nenhum no PE") << 0 << -1 << false << QStringList{"CarregaGridPIsemPPBDI"};
        QTest::newRow("NF aqui") << 2 << -1 << false << QStringList{"CarregaGridPIsemPPBNFA"};
        QTest::newRow("carga de linha") << 1 << -1 << true << QStringList{};
    }
    void recargaDoDestino()
    {
        QFETCH(int, tipoAqui);
        QFETCH(int, tipoPE);
        QFETCH(bool, carregandoLinha);
        QFETCH(QStringList, chamadas);
        Documentos c;
        if (tipoPE >= 0) {
            // Set as a stored declaration's load sets it, without the page's own checks.
            plat::BotaoOpcao* pe[] = {c.janela->paginaPE->optDI_tabProdutoEstrangeiro,
                                      c.janela->paginaPE->optDSI_tabProdutoEstrangeiro,
                                      c.janela->paginaPE->optNFA_tabProdutoEstrangeiro};
            c.janela->vAbrindoMensal = true;
            pe[tipoPE]->setValue(true);
            c.janela->vAbrindoMensal = false;
        }
        c.entra();
        c.insumo(QStringLiteral("IB"));
        c.destino(AMAZONIA);
        if (tipoAqui >= 0)
            c.poeTipo(tipoAqui);
        c.limpaChamadas();
        c.d->cmdAlterar_tabPIsemPPB->setEnabled(true);
        c.d->carregandoLinhaDocumento = carregandoLinha;
        c.destino(DEMAIS);
        QCOMPARE(c.chamadas(), chamadas);
        QCOMPARE(c.d->txtQuantidadeTotalInsumo->texto(), QStringLiteral("4,50000"));
        QCOMPARE(c.d->cmdAlterar_tabPIsemPPB->isEnabled(), chamadas.isEmpty());
    }

    // A field of the DI frame that refuses a zero and returns to this sub-page.
    void falhaVoltaSemZerar()
    {
        Documentos c;
        auto* campo = plat::elemento(new plat::CampoMascarado, "mskTeste", 1);
        c.d->fraDI_tabPIsemPPB->layout()->addWidget(campo);
        const QString zero = QStringLiteral("Zero não.");
        const ParametrosDecimal parametros = ParametrosDecimal::Conjunto9_5().recusaZero(
            zero, {{c.janela->tabDeclaracao, PaginaPIsemPPB::PAGINA},
                   {c.p->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_DOCUMENTOS}});
        CampoDecimal::Aplica(campo, parametros);
        c.entra();
        c.insumo(QStringLiteral("IB"));
        c.destino(AMAZONIA);
        c.poeTipo(0);
        teste::Digita(c.d->txtPIsemPPBDI[4], QStringLiteral("12"));
        const QStringList escolhido = c.estado();

        // The user's click on "Produto".
        c.mensagens.limpa();
        teste::Digita(campo, QStringLiteral("0"));
        teste::ClicaAba(c.p->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_PRODUTO);
        QCOMPARE(c.mensagens.textos(), QStringList{zero});
        QCOMPARE(c.p->tabPIsemPPB->tab(), PaginaPIsemPPB::SUBPAGINA_DOCUMENTOS);
        QCOMPARE(c.estado(), escolhido);
        QCOMPARE(campo->texto(), QStringLiteral("0"));
        QCOMPARE(c.d->txtPIsemPPBDI[4]->texto(), QStringLiteral("012"));
        QCOMPARE(c.foco(), campo);

        // The failure reported while "Produto" is shown brings the sub-page forward as it was.
        teste::Digita(campo, QStringLiteral("5"));
        teste::ClicaAba(c.p->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_PRODUTO);
        QCOMPARE(c.p->tabPIsemPPB->tab(), PaginaPIsemPPB::SUBPAGINA_PRODUTO);
        campo->defineTexto(QStringLiteral("0"));
        c.mensagens.limpa();
        QVERIFY(!CampoDecimal::LostFocus(campo, parametros));
        QCOMPARE(c.mensagens.textos(), QStringList{zero});
        QCOMPARE(c.p->tabPIsemPPB->tab(), PaginaPIsemPPB::SUBPAGINA_DOCUMENTOS);
        QCOMPARE(c.estado(), escolhido);
        QCOMPARE(c.d->txtPIsemPPBDI[4]->texto(), QStringLiteral("012"));
        QCOMPARE(c.foco(), campo);

        // The user's own way to "Produto" and back starts the sub-page afresh.
        teste::Digita(campo, QStringLiteral("5"));
        c.mensagens.limpa();
        teste::ClicaAba(c.p->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_PRODUTO);
        QCOMPARE(c.p->tabPIsemPPB->tab(), PaginaPIsemPPB::SUBPAGINA_PRODUTO);
        c.entra();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.estado(), (QStringList{"", "", "", "000", NENHUM}));

        // And so does a plain switch by code.
        c.insumo(QStringLiteral("IB"));
        c.destino(AMAZONIA);
        c.poeTipo(0);
        QCOMPARE(c.tipos(), QStringLiteral("100"));
        c.p->tabPIsemPPB->setTab(PaginaPIsemPPB::SUBPAGINA_PRODUTO);
        c.p->tabPIsemPPB->setTab(PaginaPIsemPPB::SUBPAGINA_DOCUMENTOS);
        QCOMPARE(c.estado(), (QStringList{"", "", "", "000", NENHUM}));
    }

    // Each currency button sits in its value area and opens the lookup with its key and its
    // field's text.
    void botoesMoeda_data()
    {
        QTest::addColumn<int>("botao");
        QTest::addColumn<QString>("quadro");
        QTest::addColumn<QString>("chave");
        const char* const quadros[] = {"fraInsumo_tabPIsemPPB_", "fraFreteInternacional_tabPIsemPPB_",
                                       "fraSeguroInternacional_tabPIsemPPB_"};
        const char* const chaves[] = {"Ins", "FI", "SI"};
        for (int b = 6; b < 12; ++b) {
            const QString tipo = b < 9 ? QStringLiteral("DI") : QStringLiteral("DSI");
            QTest::addRow("%d", b) << b << QLatin1String(quadros[(b - 6) % 3]) + tipo
                                   << QStringLiteral("InsumoPISemPPBMensal") + tipo + QLatin1String(chaves[(b - 6) % 3]);
        }
    }
    void botoesMoeda()
    {
        QFETCH(int, botao);
        QFETCH(QString, quadro);
        QFETCH(QString, chave);
        Documentos c;
        plat::BotaoComando* b = c.d->cmdAssistenteMoeda[botao];
        QCOMPARE(b->parentWidget()->objectName(), quadro);
        QCOMPARE(LocalizaCampo(c.janela, QStringLiteral("cmdAssistenteMoeda"), botao), b);
        plat::CampoTexto* moeda =
            botao < 9 ? c.d->txtMoedaDI_PIsemPPB[botao - 6] : c.d->txtMoedaDSI_PIsemPPB[botao - 9];
        QCOMPARE(moeda->parentWidget(), b->parentWidget());
        c.entra();
        c.insumo(QStringLiteral("IB"));
        c.destino(AMAZONIA);
        c.poeTipo(botao < 9 ? 0 : 1);
        // A DSI's areas open with its suspension.
        if (botao >= 9)
            Documentos::clica(c.d->chk_Suspensao_DSI_TabPIsemPPB);
        QVERIFY(b->isVisible() && b->isEnabled());
        Executa(QStringLiteral("INSERT OR IGNORE INTO MOEDA (CD_MOEDA, NM_MOEDA) VALUES ('978', 'EURO')"));
        moeda->defineTexto(QStringLiteral("978"));
        vOrigemMoeda.clear();
        vCodigoPesquisa.clear();
        QStringList listados;
        teste::QuandoModalAbrir([&listados](QWidget* dialogo) {
            auto* g = dialogo->findChild<plat::Grade*>(QStringLiteral("grdAssistMoeda"));
            for (int r = 1; r < g->rows(); ++r)
                listados << g->textMatrix(r, 2);
            dialogo->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        });
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(vOrigemMoeda, chave);
        QCOMPARE(vCodigoPesquisa, QStringLiteral("978"));
        QCOMPARE(listados, QStringList{"978"});
        QCOMPARE(moeda->texto(), QStringLiteral("978"));
        QCOMPARE(c.janela->focusWidget(), b);
    }

    // Each kind refused without an insumo and without a destination: one critical message,
    // the option unset again, the focus on the list missing, and nothing chosen or typed lost.
    void tipoRecusado_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("comInsumo");
        QTest::addColumn<QString>("mensagem");
        for (int tipo : {0, 1, 2}) {
            QTest::addRow("%s sem insumo", SUFIXO[tipo]) << tipo << false << SEM_INSUMO;
            QTest::addRow("%s sem destino", SUFIXO[tipo]) << tipo << true << SEM_DESTINO;
        }
    }
    void tipoRecusado()
    {
        QFETCH(int, tipo);
        QFETCH(bool, comInsumo);
        QFETCH(QString, mensagem);
        Documentos c;
        c.entra();
        if (comInsumo)
            c.insumo(QStringLiteral("IB"));
        c.p->mskPIsemPPB[0]->defineTexto(QStringLiteral("321,00000"));
        c.d->txtPIsemPPBDI[4]->defineTexto(QStringLiteral("12"));
        const QStringList antes = c.estado();
        c.limpaChamadas();
        c.mensagens.limpa();
        c.poeTipo(tipo);
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        QCOMPARE(c.estado(), antes);
        QCOMPARE(c.tipos(), QStringLiteral("000"));
        QCOMPARE(c.foco(), comInsumo ? c.d->cboLocalDestinoInsumo : c.d->cboCCIInsumoPIsemPPB);
        QCOMPARE(c.d->cboLocalDestinoInsumo->listCount(), comInsumo ? 2 : 0);
        QCOMPARE(c.p->mskPIsemPPB[0]->texto(), QStringLiteral("321,00000"));
        QCOMPARE(c.d->txtPIsemPPBDI[4]->texto(), QStringLiteral("12"));
        QVERIFY(c.chamadas().isEmpty());

        // Once the missing choices are made, the same click is taken.
        if (!comInsumo)
            c.insumo(QStringLiteral("IB"));
        c.destino(AMAZONIA);
        c.mensagens.limpa();
        c.poeTipo(tipo);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.vistos(), VISTOS[tipo]);
    }

    // A kind chosen: its entry in its starting state, then its grid loaded, its two frames and
    // the four buttons shown, its grid on the window's background; another kind puts its own
    // in their place.
    void tipoEscolhido_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("abrindo"); // a stored declaration loading: no checks
        for (int tipo : {0, 1, 2}) {
            QTest::addRow("%s", SUFIXO[tipo]) << tipo << false;
            QTest::addRow("%s ao abrir", SUFIXO[tipo]) << tipo << true;
        }
    }
    void tipoEscolhido()
    {
        QFETCH(int, tipo);
        QFETCH(bool, abrindo);
        Documentos c;
        c.entra();
        if (!abrindo) {
            c.insumo(QStringLiteral("IB"));
            c.destino(AMAZONIA);
        }
        plat::Grade* grades[] = {c.d->grdConsultaDI_tabPIsemPPB, c.d->grdConsultaDSI_tabPIsemPPB,
                                 c.d->grdConsultaNFA_tabPIsemPPB};
        QPalette vermelha = grades[tipo]->palette();
        vermelha.setColor(QPalette::Base, Qt::red);
        grades[tipo]->setPalette(vermelha);
        c.limpaChamadas();
        c.mensagens.limpa();
        c.janela->vAbrindoMensal = abrindo;
        c.poeTipo(tipo);
        c.janela->vAbrindoMensal = false;
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.chamadas(), QStringList{Carrega(tipo)});
        QCOMPARE(c.entrada(tipo), Inicio(tipo));
        QCOMPARE(c.tipos(), QString(QStringLiteral("000")).replace(tipo, 1, QLatin1Char('1')));
        QCOMPARE(c.vistos(), VISTOS[tipo]);
        QCOMPARE(grades[tipo]->palette().color(QPalette::Base),
                 QApplication::palette().color(QPalette::Active, QPalette::Base));
        // The grid load left nothing to alter, delete or clear.
        QVERIFY(c.d->cmdIncluir_tabPIsemPPB->isEnabled());
        QVERIFY(!c.d->cmdAlterar_tabPIsemPPB->isEnabled());
        QVERIFY(!c.d->cmdExcluir_tabPIsemPPB->isEnabled());
        QVERIFY(!c.d->cmdLimpar_TabPIsemPPB->isEnabled());

        if (abrindo)
            return;
        const int outro = (tipo + 1) % 3;
        c.limpaChamadas();
        c.poeTipo(outro);
        QCOMPARE(c.chamadas(), QStringList{Carrega(outro)});
        QCOMPARE(c.entrada(outro), Inicio(outro));
        QCOMPARE(c.tipos(), QString(QStringLiteral("000")).replace(outro, 1, QLatin1Char('1')));
        QCOMPARE(c.vistos(), VISTOS[outro]);
    }

    // Another insumo drops the kind and runs none of its procedures; choosing a destination
    // again does not bring the kind back.
    void outroInsumoLargaOTipo()
    {
        Documentos c;
        c.ateTipo(2);
        c.insumo(DAGUA);
        QCOMPARE(c.estado(), (QStringList{DAGUA, "", "", "000", NENHUM}));
        c.destino(AMAZONIA);
        QCOMPARE(c.estado(), (QStringList{DAGUA, AMAZONIA, "1,00000", "000", NENHUM}));
        QVERIFY(c.chamadas().isEmpty());
        QCOMPARE(c.mensagens.textos(), QStringList());
    }

    // Each button runs the chosen kind's procedure only; Limpar its clearing, then its load.
    // The DI's own procedures are built: on an empty entry they note no stand-in and load nothing.
    void botoes_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("botao");
        QTest::addColumn<QStringList>("chamadas");
        const char* const nomes[] = {"Incluir", "Alterar", "Excluir", "Limpar"};
        for (int tipo : {0, 1, 2}) {
            const QString s = QLatin1String(SUFIXO[tipo]);
            QStringList chamadas[] = {{"IncluiPIsemPPB_" + s}, {"AlteraPIsemPPB_" + s}, {"ExcluiPIsemPPB_" + s},
                                      {Carrega(tipo)}};
            if (tipo != 2)
                chamadas[0] = chamadas[1] = chamadas[2] = QStringList();
            for (int b = 0; b < 4; ++b)
                QTest::addRow("%s %s", SUFIXO[tipo], nomes[b]) << tipo << b << chamadas[b];
        }
    }
    void botoes()
    {
        QFETCH(int, tipo);
        QFETCH(int, botao);
        QFETCH(QStringList, chamadas);
        Documentos c;
        c.ateTipo(tipo);
        plat::BotaoComando* botoes[] = {c.d->cmdIncluir_tabPIsemPPB, c.d->cmdAlterar_tabPIsemPPB,
                                        c.d->cmdExcluir_tabPIsemPPB, c.d->cmdLimpar_TabPIsemPPB};
        // As a grid row's load leaves them.
        for (plat::BotaoComando* b : botoes)
            b->setEnabled(true);
        Documentos::clica(botoes[botao]);
        QCOMPARE(c.chamadas(), chamadas);
        if (botao == 3)
            QCOMPARE(c.entrada(tipo), Inicio(tipo));
        QCOMPARE(c.tipos(), QString(QStringLiteral("000")).replace(tipo, 1, QLatin1Char('1')));
    }

    // With no kind the buttons are hidden; should their handlers run, they do nothing.
    void botoesSemTipo()
    {
        Documentos c;
        c.entra();
        c.insumo(QStringLiteral("IB"));
        c.destino(AMAZONIA);
        c.limpaChamadas();
        QVERIFY(!c.d->cmdIncluir_tabPIsemPPB->isVisible());
        c.d->cmdIncluir_tabPIsemPPB_Click();
        c.d->cmdAlterar_tabPIsemPPB_Click();
        c.d->cmdExcluir_tabPIsemPPB_Click();
        c.d->cmdLimpar_TabPIsemPPB_Click();
        QVERIFY(c.chamadas().isEmpty());
        QCOMPARE(c.mensagens.textos(), QStringList());
    }

    // "Não" empties the electronic number, shows the old form and unticks (through its click)
    // and disables the suspension box; "Sim" empties the old parts, shows the electronic
    // number and enables the box without ticking it.
    void formasDoNumero_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("suspensa");
        QTest::newRow("DI com suspensão") << 0 << true;
        QTest::newRow("DI sem suspensão") << 0 << false;
        QTest::newRow("DSI com suspensão") << 1 << true;
        QTest::newRow("DSI sem suspensão") << 1 << false;
    }
    void formasDoNumero()
    {
        QFETCH(int, tipo);
        QFETCH(bool, suspensa);
        Documentos c;
        c.ateTipo(tipo);
        const bool di = tipo == 0;
        plat::BotaoOpcao* sim = di ? c.d->optPosterior1997_tabPIsemPPB_DI : c.d->optPosterior1997_tabPIsemPPB_DSI;
        plat::BotaoOpcao* nao = di ? c.d->optAnterior1997_tabPIsemPPB_DI : c.d->optAnterior1997_tabPIsemPPB_DSI;
        QGroupBox* posterior = di ? c.d->fraPosterior1997_tabPIsemPPB_DI : c.d->fraPosterior1997_tabPIsemPPB_DSI;
        QGroupBox* anterior = di ? c.d->fraAnterior1997_tabPIsemPPB_DI : c.d->fraAnterior1997_tabPIsemPPB_DSI;
        plat::CampoMascarado* numero = di ? c.d->mskNumDI_PIsemPPBDI : c.p->mskPIsemPPB[21];
        plat::CampoTexto* const* partes = di ? c.d->txtPIsemPPBDI : c.d->txtPIsemPPBDSI;
        plat::CaixaMarcacao* suspensao = di ? c.d->chk_Suspensao_DI_TabPIsemPPB : c.d->chk_Suspensao_DSI_TabPIsemPPB;
        QVERIFY(sim->value());
        QVERIFY(posterior->isVisible() && !anterior->isVisible());

        numero->defineTexto(QStringLiteral("0912345"));
        if (suspensa)
            Documentos::clica(suspensao);
        c.limpaChamadas();
        Documentos::clica(nao);
        QVERIFY(nao->value() && !sim->value());
        QVERIFY(numero->digitos().trimmed().isEmpty());
        QVERIFY(anterior->isVisible() && !posterior->isVisible());
        QCOMPARE(suspensao->value(), plat::DESMARCADO);
        QVERIFY(!suspensao->isEnabled());
        // Unticking the suspension closes a DSI's areas; a new DI's stay open under the Decreto-Lei.
        QCOMPARE(c.areas(di), di ? QStringLiteral("áreas ligado") : QStringLiteral("áreas desligado"));

        // The old form's parts typed, back to the electronic number.
        teste::Digita(partes[1], QStringLiteral("96"));
        teste::Digita(partes[2], QStringLiteral("1234567"));
        teste::Digita(partes[3], QStringLiteral("123456"));
        c.limpaChamadas();
        Documentos::clica(sim);
        QVERIFY(sim->value() && !nao->value());
        for (int i = 1; i <= 3; ++i)
            QVERIFY2(partes[i]->texto().isEmpty(), qPrintable(QString::number(i)));
        QVERIFY(posterior->isVisible() && !anterior->isVisible());
        QVERIFY(suspensao->isEnabled());
        QCOMPARE(suspensao->value(), plat::DESMARCADO);
        QVERIFY(c.chamadas().isEmpty());
        QCOMPARE(c.mensagens.textos(), QStringList());
    }

    // Each of the boxes, ticked and unticked from its kind's starting state, opens or closes
    // the areas by the rule (a DI's stay open while the other box is ticked).
    void caixas_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QStringList>("areas"); // after the first click, then the second
        const QString ligado = QStringLiteral("áreas ligado");
        const QString desligado = QStringLiteral("áreas desligado");
        QTest::newRow("suspensão da DI") << 0 << "chk_Suspensao_DI_TabPIsemPPB" << QStringList{ligado, ligado};
        QTest::newRow("Decreto-Lei da DI") << 0 << "chkDecretoLei28867_tabPIsemPPB_DI"
                                           << QStringList{desligado, ligado};
        QTest::newRow("suspensão da DSI") << 1 << "chk_Suspensao_DSI_TabPIsemPPB" << QStringList{ligado, desligado};
    }
    void caixas()
    {
        QFETCH(int, tipo);
        QFETCH(QString, caixa);
        QFETCH(QStringList, areas);
        Documentos c;
        c.ateTipo(tipo);
        auto* b = c.d->findChild<plat::CaixaMarcacao*>(caixa);
        QVERIFY(b && b->isVisible());
        const int antes = b->value();
        QStringList depois;
        Documentos::clica(b);
        depois << c.areas(tipo == 0);
        Documentos::clica(b);
        depois << c.areas(tipo == 0);
        QCOMPARE(depois, areas);
        QCOMPARE(b->value(), antes);
        QVERIFY(c.chamadas().isEmpty());
    }

    // The NF's Decreto-Lei box opens the unit value with the window's background when ticked
    // and greys it when unticked; either way the value typed goes.
    void decretoLeiDaNF()
    {
        Documentos c;
        c.ateTipo(2);
        plat::CaixaMarcacao* caixa = c.d->chkDecretoLei28867_tabPIsemPPB_NFA;
        plat::CampoMascarado* valor = c.p->mskPIsemPPB[17];
        const QPalette sistema = QApplication::palette();
        for (int vez = 0; vez < 2; ++vez) {
            valor->defineTexto(QStringLiteral("12,5"));
            Documentos::clica(caixa);
            const bool marcada = caixa->value() == plat::MARCADO;
            QCOMPARE(valor->isEnabled(), marcada);
            QCOMPARE(valor->palette().color(QPalette::Base),
                     sistema.color(QPalette::Active, marcada ? QPalette::Base : QPalette::Button));
            QVERIFY(valor->texto().isEmpty());
        }
        QCOMPARE(c.mensagens.textos(), QStringList());
        QVERIFY(c.chamadas().isEmpty());
    }

    // A new declaration ticks both Decreto-Lei boxes, and their rules run: the DI's value areas
    // open, the NF's unit value open and empty.
    void novaDeclaracao()
    {
        Documentos c;
        c.principal->item(QStringLiteral("mnuDeclaracaoFechar"))->trigger();
        c.janela = nullptr;
        c.principal->item(QStringLiteral("mnuDeclaracaoNovaMensal"))->trigger();
        auto* j = qobject_cast<frmVUTmensalNovo*>(Formulario(frmCodVUTmensalNovo));
        QVERIFY(j);
        PaginaPIsemPPBDocumentos* d = j->paginaPIsemPPB->documentos;
        QCOMPARE(d->chkDecretoLei28867_tabPIsemPPB_DI->value(), plat::MARCADO);
        QCOMPARE(d->chkDecretoLei28867_tabPIsemPPB_NFA->value(), plat::MARCADO);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(d->fraValoresDI[i]->isEnabled());
            QVERIFY(d->txtMoedaDI_PIsemPPB[i]->isEnabled());
            QVERIFY(d->mskVlUnitMedidaDI_PIsemPPB[i]->isEnabled());
        }
        plat::CampoMascarado* valor = j->paginaPIsemPPB->mskPIsemPPB[17];
        QVERIFY(valor->isEnabled());
        QVERIFY(valor->texto().isEmpty());
        QCOMPARE(valor->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Active, QPalette::Base));
    }

    void retrato_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::newRow("DI") << 0;
        QTest::newRow("DSI") << 1;
        QTest::newRow("NF") << 2;
    }
    void retrato()
    {
        QFETCH(int, tipo);
        Documentos c;
        c.entra();
        c.insumo(QStringLiteral("IB"));
        c.destino(AMAZONIA);
        c.poeTipo(tipo);
        QApplication::processEvents();
        c.janela->resize(c.janela->sizeHint().expandedTo(c.janela->minimumSizeHint()));
        QApplication::processEvents();
        // The sub-page at its own least size: the test screen is smaller than a clerk's.
        c.d->resize(c.d->sizeHint().expandedTo(c.d->minimumSizeHint()));
        teste::Captura(c.d);
        QVERIFY(c.opcao(tipo)->isVisible());
    }
};

QTEST_MAIN(TestePIsemPPBDocumentos)
#include "tst_pisemppbdocumentos.moc"
