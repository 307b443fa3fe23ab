// The "Produto Estrangeiro" page's document sub-page, driven as a user drives it: the product,
// its destination and the document kind chosen, the shared buttons pressed, the sub-page left
// and entered, a field failure brought back to it.
#include "ApoioTeste.h"
#include "MensalTeste.h"

#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "fieldrules/CampoDecimal.h"
#include "monthly/PaginaPE.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Nomeado.h"
#include "platform/Opcoes.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QTest>

using namespace vut;

namespace {

const QString AMAZONIA = QStringLiteral("Amazônia Ocidental");        // code 1
const QString DEMAIS = QStringLiteral("Demais localidades do País"); // code 2
const QString SEM_PRODUTO = QStringLiteral("Selecione um produto antes");
const QString SEM_DESTINO = QStringLiteral("Selecione um local de destino antes");

void Executa(const QString& sql, const QVariantList& valores = {})
{
    ExecutaSQL(cn, Sql(sql, valores));
}

// A foreign product of the declaration with its destinations (code, quantity); returns its key.
qint64 Armazena(const QString& id, const QString& codigo, const QString& unidade,
                const QList<std::pair<QString, QString>>& destinos)
{
    Executa(QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, CD_INT_PRODUTO, NM_INT_PRODUTO, CD_NCM_PRODUTO, "
                           "NM_UNID_MED_PROD, IND_MOD_INTERNACAO, QT_PROD_UNID_EST) VALUES (?, ?, ?, '12345678', ?, '1', '4,00000')"),
            {id, codigo, QStringLiteral("Nome de ") + codigo, unidade});
    const qint64 item = cn->ultimoIdInserido();
    for (const auto& [destino, quantidade] : destinos)
        Executa(QStringLiteral("INSERT INTO DESTINO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_LOCAL_DESTINO, QT_PROD_LOC_DEST) "
                               "VALUES (?, ?, ?)"),
                {item, destino, quantidade});
    return item;
}

// The declaration holds P2 (UNIDADE; Demais localidades 2, Amazônia 1234567,5), AB (CAIXA;
// Amazônia 3) and ABC (KILOGRAMA; no destination), stored in that order; a PI com PPB item
// of the same code is no foreign product.
struct Documentos : teste::MensalAberta {
    PaginaPE* p = nullptr;
    QHash<QString, qint64> itens;    // by code
    QHash<QString, QString> destinos; // "P2 1" -> ID_DEST_PRODUTO

    explicit Documentos(bool comProdutos = true)
        : MensalAberta(PaginaPE::PAGINA, [comProdutos](const QString& id) {
            if (!comProdutos)
                return;
            Armazena(id, QStringLiteral("P2"), QStringLiteral("UNIDADE"), {{"2", "2,00000"}, {"1", "1234567,50000"}});
            Armazena(id, QStringLiteral("AB"), QStringLiteral("CAIXA"), {{"1", "3,00000"}});
            Armazena(id, QStringLiteral("ABC"), QStringLiteral("KILOGRAMA"), {});
            Executa(QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, CD_INT_PRODUTO, IND_MOD_INTERNACAO) "
                                   "VALUES (?, 'AA', '2')"),
                    {id});
        })
    {
        p = janela->paginaPE;
        for (const QString& linha : teste::Consulta(QStringLiteral(
                 "SELECT CD_INT_PRODUTO || '|' || ID_ITEM_VUT FROM ITEM_VUT_MEN WHERE IND_MOD_INTERNACAO = '1'")))
            itens[linha.section(QLatin1Char('|'), 0, 0)] = linha.section(QLatin1Char('|'), 1).toLongLong();
        for (const QString& linha : teste::Consulta(QStringLiteral(
                 "SELECT I.CD_INT_PRODUTO || ' ' || D.CD_LOCAL_DESTINO || '|' || D.ID_DEST_PRODUTO "
                 "FROM DESTINO_ITEM_VUT_MEN D JOIN ITEM_VUT_MEN I ON I.ID_ITEM_VUT = D.ID_ITEM_VUT")))
            destinos[linha.section(QLatin1Char('|'), 0, 0)] = linha.section(QLatin1Char('|'), 1);
    }

    void entra() { teste::ClicaAba(p->tabProdutoEstrangeiro, PaginaPE::SUBPAGINA_DOCUMENTO); }
    void produto(const QString& codigo) { teste::Escolhe(p->cboDocProdutoPE, codigo); }
    void destino(const QString& nome) { teste::Escolhe(p->cboLocalDestinoProduto, nome); }
    void clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // P2 at Amazônia Ocidental, then the kind.
    void ateTipo(plat::BotaoOpcao* tipo)
    {
        entra();
        produto(QStringLiteral("P2"));
        destino(AMAZONIA);
        clica(tipo);
    }

    QStringList entradas(const plat::Lista* l) const
    {
        QStringList r;
        for (int i = 0; i < l->listCount(); ++i)
            r << l->list(i) + QLatin1Char('=') + QString::number(l->itemData(i));
        return r;
    }
    // Which of the DI, DSI, NF options are set, as "010".
    QString tipos() const
    {
        QString r;
        for (const plat::BotaoOpcao* o :
             {p->optDI_tabProdutoEstrangeiro, p->optDSI_tabProdutoEstrangeiro, p->optNFA_tabProdutoEstrangeiro})
            r += o->value() ? QLatin1Char('1') : QLatin1Char('0');
        return r;
    }
    // Which of the six kind frames are shown, entry then grid, DI DSI NF; then the four buttons.
    QString vistos() const
    {
        QString r;
        for (const QWidget* w : std::initializer_list<const QWidget*>{
                 p->fraDI_tabProdutoEstrangeiro, p->fraConsultaDI_tabProdutoEstrangeiro, p->fraDSI_tabProdutoEstrangeiro,
                 p->fraConsultaDSI_tabProdutoEstrangeiro, p->fraNFA_tabProdutoEstrangeiro,
                 p->fraConsultaNFA_tabProdutoEstrangeiro})
            r += w->isHidden() ? QLatin1Char('0') : QLatin1Char('1');
        r += QLatin1Char(' ');
        for (const QWidget* w : std::initializer_list<const QWidget*>{
                 p->cmdIncluir_tabProdutoEstrangeiro, p->cmdAlterar_tabProdutoEstrangeiro,
                 p->cmdExcluir_tabProdutoEstrangeiro, p->cmdLimpar_tabProdutoEstrangeiro})
            r += w->isHidden() ? QLatin1Char('0') : QLatin1Char('1');
        return r;
    }
    QStringList legendas() const
    {
        return {p->Label1.value(18)->text(), p->Label1.value(43)->text(), p->Label1.value(58)->text()};
    }
    // The sub-page's state: product, destination, quantity, idDestinoPEDoc, kinds, frames and buttons.
    QStringList estado() const
    {
        return {p->cboDocProdutoPE->texto(), p->cboLocalDestinoProduto->texto(), p->txtQuantLocalPEDocOrigem->texto(),
                janela->idDestinoPEDoc, tipos(), vistos()};
    }
    QWidget* foco() const { return QApplication::focusWidget(); }
    plat::BotaoOpcao* opcao(int tipo) const
    {
        plat::BotaoOpcao* o[] = {p->optDI_tabProdutoEstrangeiro, p->optDSI_tabProdutoEstrangeiro,
                                 p->optNFA_tabProdutoEstrangeiro};
        return o[tipo];
    }
};

const char* const SUFIXO[] = {"PE_DI", "PE_DSI", "PE_NFA"};
const QString NENHUM = QStringLiteral("000000 0000");

} // namespace

class TesteDocumentosPE : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    void semProdutos()
    {
        Documentos c(false);
        c.mensagens.limpa();
        c.entra();
        QCOMPARE(c.mensagens.textos(), QStringList{"Não existem produtos cadastrados"});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Informacao);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        QCOMPARE(c.p->tabProdutoEstrangeiro->tab(), PaginaPE::SUBPAGINA_PRODUTO);
        QCOMPARE(c.foco(), c.p->cmdAssistenteNCM_tabProdutoEstrangeiro_CCI);
        QCOMPARE(c.p->cboDocProdutoPE->listCount(), 0);
    }

    // Entering, a product, a destination, a kind, another destination, another product, a
    // product without destinations.
    void transicoes()
    {
        Documentos c;
        c.mensagens.limpa();
        c.entra();
        QCOMPARE(c.mensagens.quantidade(), 0);
        QCOMPARE(c.entradas(c.p->cboDocProdutoPE),
                 (QStringList{"AB=" + QString::number(c.itens["AB"]), "ABC=" + QString::number(c.itens["ABC"]),
                              "P2=" + QString::number(c.itens["P2"])}));
        QCOMPARE(c.estado(), (QStringList{"", "", "", "", "000", NENHUM}));
        QCOMPARE(c.p->cboLocalDestinoProduto->listCount(), 0);
        QCOMPARE(c.legendas(), (QStringList{"Label que muda de valor", "Quant. comercial", "Quant. comercial"}));

        c.produto(QStringLiteral("P2"));
        QCOMPARE(c.entradas(c.p->cboLocalDestinoProduto),
                 (QStringList{AMAZONIA + "=" + c.destinos["P2 1"], DEMAIS + "=" + c.destinos["P2 2"]}));
        QCOMPARE(c.estado(), (QStringList{"P2", "", "", "", "000", NENHUM}));
        QCOMPARE(c.legendas(), QStringList(3, QStringLiteral("Quant. comercial em UNIDADE")));

        c.destino(DEMAIS);
        QCOMPARE(c.estado(), (QStringList{"P2", DEMAIS, "2,00000", c.destinos["P2 2"], "000", NENHUM}));

        // A DSI of the other destination, listed once that destination is chosen.
        teste::Insere("ITEM_DSI_PE_MEN", {{"ID_DEST_PRODUTO", c.destinos["P2 1"].toLongLong()},
                                          {"NR_DSI", ""},
                                          {"NR_DSI_ANTIGA", "961234567123456"},
                                          {"NR_BEM", "001"},
                                          {"QT_PROD_UNID_PROD", "1,00000"},
                                          {"IND_SUSP_PIS_COFINS", "N"}});
        c.p->txtNumBemDSI_PE->defineTexto(QStringLiteral("5"));
        c.clica(c.p->optDSI_tabProdutoEstrangeiro);
        QCOMPARE(c.mensagens.quantidade(), 0);
        // Its entry cleared, its grid reloaded: none for this destination.
        QCOMPARE(c.p->txtNumBemDSI_PE->texto(), QString());
        QCOMPARE(c.p->grdConsultaDSI_tabProdutoEstrangeiro->rows(), 1);
        QCOMPARE(c.estado(), (QStringList{"P2", DEMAIS, "2,00000", c.destinos["P2 2"], "010", "001100 1111"}));
        // The grid reports no row -1, so it keeps the window background.
        QCOMPARE(c.p->grdConsultaDSI_tabProdutoEstrangeiro->palette().color(QPalette::Base),
                 QApplication::palette().color(QPalette::Active, QPalette::Base));

        // Another destination keeps the kind and reloads its grid only, whose first row loads.
        QTest::keyClick(c.p->cboLocalDestinoProduto, Qt::Key_Up);
        QCOMPARE(c.estado(), (QStringList{"P2", AMAZONIA, "1.234.567,50000", c.destinos["P2 1"], "010", "001100 1111"}));
        QCOMPARE(c.p->grdConsultaDSI_tabProdutoEstrangeiro->rows(), 2);
        QCOMPARE(c.p->txtNumBemDSI_PE->texto(), QStringLiteral("001"));

        // Another product drops destination and kind; ABC has no destination: its list stays
        // empty and the captions keep P2's unit.
        c.p->cboDocProdutoPE->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c.p->cboDocProdutoPE, Qt::Key_Up);
        QCOMPARE(c.estado(), (QStringList{"ABC", "", "", "", "000", NENHUM}));
        QCOMPARE(c.p->cboLocalDestinoProduto->listCount(), 0);
        QCOMPARE(c.legendas(), QStringList(3, QStringLiteral("Quant. comercial em UNIDADE")));

        c.mensagens.limpa();
        c.clica(c.p->optNFA_tabProdutoEstrangeiro);
        QCOMPARE(c.mensagens.textos(), QStringList{SEM_DESTINO});
        QCOMPARE(c.tipos(), QStringLiteral("000"));

        QTest::keyClick(c.p->cboDocProdutoPE, Qt::Key_Up);
        QCOMPARE(c.legendas(), QStringList(3, QStringLiteral("Quant. comercial em CAIXA")));
        QCOMPARE(c.entradas(c.p->cboLocalDestinoProduto), QStringList{AMAZONIA + "=" + c.destinos["AB 1"]});
    }

    // The quantity's display form is the Portuguese one whatever the process locale.
    void quantidadeExibida_data()
    {
        QTest::addColumn<QLocale>("local");
        QTest::newRow("alemão") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("inglês americano") << QLocale(QLocale::English, QLocale::UnitedStates);
    }
    void quantidadeExibida()
    {
        QFETCH(QLocale, local);
        QLocale::setDefault(local);
        Documentos c;
        c.entra();
        c.produto(QStringLiteral("P2"));
        c.destino(AMAZONIA);
        QCOMPARE(c.p->txtQuantLocalPEDocOrigem->texto(), QStringLiteral("1.234.567,50000"));
        QVERIFY(!c.p->txtQuantLocalPEDocOrigem->isEnabled());
    }

    // Each kind refused without a product and without a destination: the message, the option
    // unset again, the focus on the list missing, nothing run.
    void tipoRecusado_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("produto");
        QTest::addColumn<QString>("mensagem");
        for (int tipo : {0, 1, 2}) {
            const QByteArray nome = QByteArray(SUFIXO[tipo]).mid(3);
            QTest::addRow("%s sem produto", nome.constData()) << tipo << QString() << SEM_PRODUTO;
            QTest::addRow("%s sem destino", nome.constData()) << tipo << QStringLiteral("P2") << SEM_DESTINO;
        }
        QTest::newRow("DSI, produto sem destinos") << 1 << QStringLiteral("ABC") << SEM_DESTINO;
    }
    void tipoRecusado()
    {
        QFETCH(int, tipo);
        QFETCH(QString, produto);
        QFETCH(QString, mensagem);
        Documentos c;
        c.entra();
        if (!produto.isEmpty())
            c.produto(produto);
        c.mensagens.limpa();
        c.clica(c.opcao(tipo));
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        QCOMPARE(c.tipos(), QStringLiteral("000"));
        QCOMPARE(c.vistos(), NENHUM);
        QCOMPARE(c.foco(), produto.isEmpty() ? c.p->cboDocProdutoPE : c.p->cboLocalDestinoProduto);
    }

    // While a stored declaration loads, a kind needs neither product nor destination.
    void tipoAoCarregar()
    {
        Documentos c;
        c.entra();
        c.mensagens.limpa();
        c.janela->vAbrindoMensal = true;
        c.clica(c.p->optNFA_tabProdutoEstrangeiro);
        c.janela->vAbrindoMensal = false;
        QCOMPARE(c.mensagens.quantidade(), 0);
        QCOMPARE(c.tipos(), QStringLiteral("001"));
        QCOMPARE(c.vistos(), QStringLiteral("000011 1111"));
        // The NF entry cleared: its Decreto-Lei box ticked.
        QCOMPARE(c.p->chkDecretoLei28867_tabProdutoEstrangeiro_NFA->value(), int(plat::MARCADO));
    }

    // A kind changed for another, then the product changed: the kind goes and the next kind
    // choice clears its entry again.
    void trocaDeTipoEProduto()
    {
        Documentos c;
        c.ateTipo(c.p->optDI_tabProdutoEstrangeiro);
        c.clica(c.p->optNFA_tabProdutoEstrangeiro);
        QCOMPARE(c.tipos(), QStringLiteral("001"));
        QCOMPARE(c.vistos(), QStringLiteral("000011 1111"));
        QTest::keyClick(c.p->cboDocProdutoPE, Qt::Key_Up);
        QCOMPARE(c.estado(), (QStringList{"ABC", "", "", "", "000", NENHUM}));
    }

    // Leaving for "Produto" and coming back drops every choice and reloads the products,
    // with one stored meanwhile.
    void voltaAoProduto()
    {
        Documentos c;
        c.ateTipo(c.p->optDSI_tabProdutoEstrangeiro);
        teste::ClicaAba(c.p->tabProdutoEstrangeiro, PaginaPE::SUBPAGINA_PRODUTO);
        QCOMPARE(c.estado(), (QStringList{"P2", AMAZONIA, "1.234.567,50000", c.destinos["P2 1"], "010", "001100 1111"}));
        Armazena(c.id, QStringLiteral("A1"), QStringLiteral("CAIXA"), {{"1", "1,00000"}});
        c.entra();
        QCOMPARE(c.estado(), (QStringList{"", "", "", "", "000", NENHUM}));
        QCOMPARE(c.p->cboDocProdutoPE->listCount(), 4);
        QCOMPARE(c.p->cboDocProdutoPE->list(0), QStringLiteral("A1"));
        QCOMPARE(c.p->cboLocalDestinoProduto->listCount(), 0);
        QVERIFY(c.janela->iditemPEDoc.isEmpty());
    }

    // A save clears the product list by code: the destinations stay listed, nothing else stays.
    void salvarZeraASubPagina()
    {
        Documentos c;
        c.ateTipo(c.p->optDI_tabProdutoEstrangeiro);
        c.janela->iditemPEDoc = QStringLiteral("99");
        vHouveAlteracao = true; // a document written
        c.principal->item(QStringLiteral("mnuDeclaracaoSalvar"))->trigger();
        QCOMPARE(c.p->tabProdutoEstrangeiro->tab(), PaginaPE::SUBPAGINA_DOCUMENTO);
        QCOMPARE(c.estado(), (QStringList{"", "", "", "", "000", NENHUM}));
        QCOMPARE(c.p->cboLocalDestinoProduto->listCount(), 2);
        QCOMPARE(c.p->cboDocProdutoPE->listCount(), 3);
        QVERIFY(c.janela->iditemPEDoc.isEmpty());
    }

    // With no kind chosen the buttons are hidden and their handlers run nothing.
    void despachoSemTipo()
    {
        Documentos c;
        c.entra();
        c.p->cmdIncluir_tabProdutoEstrangeiro_Click();
        c.p->cmdAlterar_tabProdutoEstrangeiro_Click();
        c.p->cmdExcluir_tabProdutoEstrangeiro_Click();
        c.p->cmdLimpar_tabProdutoEstrangeiro_Click();
        QVERIFY(!c.janela->vControleLimpar);
    }

    // A field of a kind's frame that refuses a zero brings this sub-page back: nothing chosen
    // or typed here is lost, whether the user's click on "Produto" or code left the sub-page.
    void falhaVoltaSemZerar()
    {
        Documentos c;
        auto* campo = plat::elemento(new plat::CampoMascarado, "mskTeste", 1);
        static_cast<QGridLayout*>(c.p->fraDSI_tabProdutoEstrangeiro->layout())->addWidget(campo, 0, 1);
        const QString zero = QStringLiteral("Zero não.");
        const ParametrosDecimal parametros = ParametrosDecimal::Conjunto9_5().recusaZero(
            zero, {{c.janela->tabDeclaracao, PaginaPE::PAGINA}, {c.p->tabProdutoEstrangeiro, PaginaPE::SUBPAGINA_DOCUMENTO}});
        CampoDecimal::Aplica(campo, parametros);
        c.ateTipo(c.p->optDSI_tabProdutoEstrangeiro);
        const QStringList escolhido = c.estado();

        // The user's click on "Produto".
        c.mensagens.limpa();
        teste::Digita(campo, QStringLiteral("0"));
        teste::ClicaAba(c.p->tabProdutoEstrangeiro, PaginaPE::SUBPAGINA_PRODUTO);
        QCOMPARE(c.mensagens.textos(), QStringList{zero});
        QCOMPARE(c.p->tabProdutoEstrangeiro->tab(), PaginaPE::SUBPAGINA_DOCUMENTO);
        QCOMPARE(c.estado(), escolhido);
        QCOMPARE(campo->texto(), QStringLiteral("0"));
        QCOMPARE(c.foco(), campo);

        // The field's failure reported while the inner tab is on "Produto": its return sets
        // this sub-page by code, which resets nothing. (Its leave step run by hand: with its
        // page hidden no key or click reaches it.)
        teste::Digita(campo, QStringLiteral("5"));
        teste::ClicaAba(c.p->tabProdutoEstrangeiro, PaginaPE::SUBPAGINA_PRODUTO);
        QCOMPARE(c.p->tabProdutoEstrangeiro->tab(), PaginaPE::SUBPAGINA_PRODUTO);
        campo->defineTexto(QStringLiteral("0"));
        c.mensagens.limpa();
        QVERIFY(!CampoDecimal::LostFocus(campo, parametros));
        QCOMPARE(c.mensagens.textos(), QStringList{zero});
        QCOMPARE(c.p->tabProdutoEstrangeiro->tab(), PaginaPE::SUBPAGINA_DOCUMENTO);
        QCOMPARE(c.estado(), escolhido);
        QCOMPARE(campo->texto(), QStringLiteral("0"));
        QCOMPARE(c.foco(), campo);

        // Code leaving the sub-page while the field holds the zero: the field fails as its page
        // hides and comes back with everything chosen.
        c.p->tabProdutoEstrangeiro->setTab(PaginaPE::SUBPAGINA_PRODUTO);
        QCOMPARE(c.p->tabProdutoEstrangeiro->tab(), PaginaPE::SUBPAGINA_DOCUMENTO);
        QCOMPARE(c.estado(), escolhido);
        QCOMPARE(campo->texto(), QStringLiteral("0"));

        // The user's own way to "Produto" and back still starts the sub-page afresh.
        teste::Digita(campo, QStringLiteral("5"));
        c.mensagens.limpa();
        teste::ClicaAba(c.p->tabProdutoEstrangeiro, PaginaPE::SUBPAGINA_PRODUTO);
        QCOMPARE(c.p->tabProdutoEstrangeiro->tab(), PaginaPE::SUBPAGINA_PRODUTO);
        c.entra();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.estado(), (QStringList{"", "", "", "", "000", NENHUM}));
    }

    void retrato()
    {
        Documentos c;
        c.janela->resize(c.janela->sizeHint());
        c.ateTipo(c.p->optDI_tabProdutoEstrangeiro);
        teste::Captura(c.janela);
        QVERIFY(c.p->fraDI_tabProdutoEstrangeiro->isVisible());
    }
};

QTEST_MAIN(TesteDocumentosPE)
#include "tst_documentospe.moc"
