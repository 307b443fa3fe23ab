// The "PI sem PPB" page's sub-pages and the documents sub-page's choice of insumo and
// destination, driven as a user drives them: sub-pages chosen by their tabs, entries chosen
// with the keys, a field failure brought back to the sub-page.
#include "ApoioTeste.h"
#include "DialogoModal.h"
#include "MensalTeste.h"

#include "core/Estado.h"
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

namespace {

const QString AMAZONIA = QStringLiteral("Amazônia Ocidental");        // code 1
const QString DEMAIS = QStringLiteral("Demais localidades do País"); // code 2
const QString DAGUA = QStringLiteral("D'AGUA");

void Executa(const QString& sql, const QVariantList& valores = {})
{
    ExecutaSQL(cn, Sql(sql, valores));
}

// A PI sem PPB product with its destinations (code, quantity) and insumos (code, unit,
// quantity per unit of product); returns its key.
qint64 Armazena(const QString& id, const QString& codigo, const QList<std::pair<QString, QString>>& destinos,
                const QList<QStringList>& insumos)
{
    Executa(QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, CD_INT_PRODUTO, NM_INT_PRODUTO, CD_NCM_PRODUTO, "
                           "NM_UNID_MED_PROD, IND_MOD_INTERNACAO) VALUES (?, ?, ?, '12345678', 'UNIDADE', '3')"),
            {id, codigo, QStringLiteral("Nome de ") + codigo});
    const qint64 item = cn->ultimoIdInserido();
    for (const auto& [destino, quantidade] : destinos)
        Executa(QStringLiteral("INSERT INTO DESTINO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_LOCAL_DESTINO, QT_PROD_LOC_DEST) "
                               "VALUES (?, ?, ?)"),
                {item, destino, quantidade});
    for (const QStringList& i : insumos)
        Executa(QStringLiteral("INSERT INTO INSUMO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_INT_INSUMO, NM_INT_INSUMO, "
                               "NM_UNID_MED_INSUMO, QT_INSUMO_POR_PROD) VALUES (?, ?, ?, ?, ?)"),
                {item, i[0], QStringLiteral("Insumo ") + i[0], i[1], i[2]});
    return item;
}

// P1 (Amazônia 2, Demais 3) uses IB (KG, 1,5 each) and D'AGUA (LITRO, 0,5 each); P0
// (Amazônia, the largest quantity) uses IB at the largest rate; P9, with no destination,
// uses IC; a PE item of code P5 is no PI sem PPB product. IB's total statistical quantity
// is stored, D'AGUA's never was.
struct Documentos : teste::MensalAberta {
    PaginaPIsemPPB* p = nullptr;
    PaginaPIsemPPBDocumentos* d = nullptr;
    QHash<QString, qint64> itens;

    explicit Documentos(bool comProdutos = true)
        : MensalAberta(PaginaPIsemPPB::PAGINA, [comProdutos](const QString& id) {
            if (!comProdutos)
                return;
            Armazena(id, QStringLiteral("P1"), {{"1", "2,00000"}, {"2", "3,00000"}},
                         {{"IB", "KG", "1,50000"}, {DAGUA, "LITRO", "0,50000"}});
            Armazena(id, QStringLiteral("P9"), {}, {{"IC", "UN", "1,00000"}});
            Armazena(id, QStringLiteral("P0"), {{"1", "999999999,99999"}}, {{"IB", "KG", "99999999,99999"}});
            Executa(QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, CD_INT_PRODUTO, IND_MOD_INTERNACAO) "
                                   "VALUES (?, 'P5', '1')"),
                    {id});
            Executa(QStringLiteral("INSERT INTO INSUMO_VUT (ID_VUT_MICRO, CD_INT_INSUMO, QT_TOT_INS_EST) "
                                   "VALUES (?, 'IB', '123,45000')"),
                    {id});
        })
    {
        p = janela->paginaPIsemPPB;
        d = p->documentos;
        for (const QString& linha : teste::Consulta(QStringLiteral(
                 "SELECT CD_INT_PRODUTO || '|' || ID_ITEM_VUT FROM ITEM_VUT_MEN WHERE IND_MOD_INTERNACAO = '3'")))
            itens[linha.section(QLatin1Char('|'), 0, 0)] = linha.section(QLatin1Char('|'), 1).toLongLong();
    }

    void entra() { teste::ClicaAba(p->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_DOCUMENTOS); }
    void insumo(const QString& codigo) { teste::Escolhe(d->cboCCIInsumoPIsemPPB, codigo); }
    void destino(const QString& nome) { teste::Escolhe(d->cboLocalDestinoInsumo, nome); }
    // A kind shown as its option will show it: option set, its frames and the buttons shown.
    void poeTipo(int tipo)
    {
        opcao(tipo)->setValue(true);
        QGroupBox* frames[][2] = {{d->fraDI_tabPIsemPPB, d->fraConsultaDI_tabPIsemPPB},
                                  {d->fraDSI_tabPIsemPPB, d->fraConsultaDSI_tabPIsemPPB},
                                  {d->fraNFA_tabPIsemPPB, d->fraConsultaNFA_tabPIsemPPB}};
        frames[tipo][0]->show();
        frames[tipo][1]->show();
        for (QWidget* b : std::initializer_list<QWidget*>{d->cmdIncluir_tabPIsemPPB, d->cmdAlterar_tabPIsemPPB,
                                                          d->cmdExcluir_tabPIsemPPB, d->cmdLimpar_TabPIsemPPB})
            b->show();
    }
    plat::BotaoOpcao* opcao(int tipo) const
    {
        plat::BotaoOpcao* o[] = {d->optDI_tabPIsemPPB, d->optDSI_tabPIsemPPB, d->optNFA_tabPIsemPPB};
        return o[tipo];
    }

    static QStringList entradas(const plat::Lista* l, bool comChave)
    {
        QStringList r;
        for (int i = 0; i < l->listCount(); ++i)
            r << l->list(i) + (comChave ? QLatin1Char('=') + QString::number(l->itemData(i)) : QString());
        return r;
    }
    // Which of the DI, DSI, NF options are set, as "010".
    QString tipos() const
    {
        QString r;
        for (int t = 0; t < 3; ++t)
            r += opcao(t)->value() ? QLatin1Char('1') : QLatin1Char('0');
        return r;
    }
    // Which of the six kind frames are shown, entry then grid, DI DSI NF; then the four buttons.
    QString vistos() const
    {
        QString r;
        for (const QWidget* w : std::initializer_list<const QWidget*>{
                 d->fraDI_tabPIsemPPB, d->fraConsultaDI_tabPIsemPPB, d->fraDSI_tabPIsemPPB, d->fraConsultaDSI_tabPIsemPPB,
                 d->fraNFA_tabPIsemPPB, d->fraConsultaNFA_tabPIsemPPB})
            r += w->isHidden() ? QLatin1Char('0') : QLatin1Char('1');
        r += QLatin1Char(' ');
        for (const QWidget* w : std::initializer_list<const QWidget*>{
                 d->cmdIncluir_tabPIsemPPB, d->cmdAlterar_tabPIsemPPB, d->cmdExcluir_tabPIsemPPB,
                 d->cmdLimpar_TabPIsemPPB})
            r += w->isHidden() ? QLatin1Char('0') : QLatin1Char('1');
        return r;
    }
    QStringList legendas() const
    {
        return {d->Label1.value(146)->text(), d->Label1.value(171)->text(), d->Label1.value(165)->text()};
    }
    // The sub-page's state: insumo, destination, total, kinds, frames and buttons.
    QStringList estado() const
    {
        return {d->cboCCIInsumoPIsemPPB->texto(), d->cboLocalDestinoInsumo->texto(),
                d->txtQuantidadeTotalInsumo->texto(), tipos(), vistos()};
    }
    QWidget* foco() const { return QApplication::focusWidget(); }
};

const QString NENHUM = QStringLiteral("000000 0000");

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
        c.p->chamadasProvisorias.clear();
        teste::ClicaAba(c.p->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_INSUMOS);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Documentos::entradas(c.p->cboDocProdutoPIsemPPB, true),
                 (QStringList{QStringLiteral("P0=%1").arg(c.itens.value("P0")),
                              QStringLiteral("P1=%1").arg(c.itens.value("P1")),
                              QStringLiteral("P9=%1").arg(c.itens.value("P9"))}));
        QCOMPARE(c.p->cboDocProdutoPIsemPPB->listIndex(), -1);
        QVERIFY(c.p->txtDescrProdInsPIsemPPB->texto().isEmpty());
        QVERIFY(c.janela->IdInsumo.isEmpty());
        QCOMPARE(c.p->chamadasProvisorias,
                 (QStringList{"LimpaCamposInsumoPIsemPPB", "CarregaGridPIsemPPBInsumo True"}));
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
        c.d->chamadasProvisorias.clear();
        c.d->cmdAlterar_tabPIsemPPB->setEnabled(true);
        c.d->carregandoLinhaDocumento = carregandoLinha;
        c.destino(DEMAIS);
        QCOMPARE(c.d->chamadasProvisorias, chamadas);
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
        QCOMPARE(c.d->txtPIsemPPBDI[4]->texto(), QStringLiteral("12"));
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
        QCOMPARE(c.d->txtPIsemPPBDI[4]->texto(), QStringLiteral("12"));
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
        c.poeTipo(0);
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
        QVERIFY(b->isVisible());
        moeda->defineTexto(QStringLiteral("978"));
        Executa(QStringLiteral("INSERT OR IGNORE INTO MOEDA (CD_MOEDA, NM_MOEDA) VALUES ('978', 'EURO')"));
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
        const QString destino = qEnvironmentVariable("VUT_RETRATO");
        if (!destino.isEmpty())
        {
            // The sub-page at its own least size: the test screen is smaller than a clerk's.
            c.d->resize(c.d->sizeHint().expandedTo(c.d->minimumSizeHint()));
            c.d->grab().save(destino + QString::number(tipo) + QStringLiteral(".png"));
        }
        QVERIFY(c.opcao(tipo)->isVisible());
    }
};

QTEST_MAIN(TestePIsemPPBDocumentos)
#include "tst_pisemppbdocumentos.moc"
