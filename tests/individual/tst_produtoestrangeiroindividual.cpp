// The "Produto" sub-page of the individual declaration's foreign-products page, driven as a
// user drives it: a stored declaration opened in its window, the page chosen by its tab,
// fields typed and left; the item check run as the page's buttons will run it.
#include "CaixasReais.h"
#include "CenarioPEIndividual.h"
#include "EntradaInteira.h"

#include "core/Estado.h"
#include "core/FuncoesJanela.h"
#include "database/AcessoDados.h"
#include "fieldrules/CampoAliquota.h"
#include "fieldrules/CampoInteiro.h"
#include "individual/Itens100NacionalIndividual.h"
#include "individual/ItensPEIndividual.h"
#include "individual/PaginaPEIndividual.h"
#include "individual/frmVUTindividualNovo.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

using namespace vut;
using namespace teste::pei;

namespace {

const QString FORMATO_9_5 = QStringLiteral("Formato inválido! Devem ser no máximo 9 inteiros e 5 decimais!");
const QString FORMATO_13_7 = QStringLiteral("Formato inválido! Devem ser no máximo 13 inteiros e 7 decimais!");
const QString FORMATO_13_2 = QStringLiteral("Formato inválido! Devem ser no máximo 13 inteiros e 2 decimais!");
const QString FORMATO_3_2 = QStringLiteral("Formato inválido! Devem ser no máximo 3 inteiros e 2 decimais!");

} // namespace

class TesteProdutoEstrangeiroIndividual : public QObject {
    Q_OBJECT

private slots:
    void init() { vHouveAlteracao = false; }

    // What typing leaves in each field: the comma put in, what each rule takes back.
    void digitacao_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        const QString qc = QStringLiteral("mskProdutoEstrangeiroNFS(1)");
        QTest::newRow("dez dígitos: nove, a vírgula e o décimo") << qc << "1234567890" << "123456789,0";
        QTest::newRow("cheio não aceita mais") << qc << "1234567890123456" << "123456789,01234";
        QTest::newRow("sexta decimal desfeita") << qc << "12,123456" << "12,12345";
        QTest::newRow("letra desfeita") << qc << "12a" << "12";
        QTest::newRow("branco, ponto e sinais não entram") << qc << "1 .-+2" << "12";
        QTest::newRow("vírgula só, depois o cinco") << qc << ",5" << ",5";
        QTest::newRow("quant. estatística") << "mskProdutoEstrangeiroNFS(3)" << "1234567890" << "123456789,0";
        QTest::newRow("valor unitário: catorze dígitos")
            << "mskProdutoEstrangeiroNFS(2)" << "12345678901234" << "1234567890123,4";
        QTest::newRow("valor unitário: oitava decimal desfeita")
            << "mskProdutoEstrangeiroNFS(2)" << "1,12345678" << "1,1234567";
        QTest::newRow("IPI destacado: terceira decimal desfeita") << "mskProdutoEstrangeiroNFS(5)" << "1,234" << "1,23";
        QTest::newRow("IPI destacado: catorze dígitos")
            << "mskProdutoEstrangeiroNFS(5)" << "12345678901234" << "1234567890123,4";
        QTest::newRow("alíquota: quatro dígitos") << "mskProdutoEstrangeiroNFS(6)" << "1234" << "123,4";
        QTest::newRow("alíquota: terceira decimal desfeita") << "mskProdutoEstrangeiroNFS(7)" << "1,234" << "1,23";
        QTest::newRow("alíquota: meio") << "mskProdutoEstrangeiroNFS(6)" << ",5" << ",5";
        QTest::newRow("item: só dígitos") << "txtProdutoEstrangeiroNFS(0)" << "1a2.3" << "123";
        QTest::newRow("item: três caracteres") << "txtProdutoEstrangeiroNFS(0)" << "1234" << "123";
        QTest::newRow("fundamentação sem apóstrofo") << "txtProdutoEstrangeiroNFS(4)" << "d'agua" << "dagua";
        QTest::newRow("código do produto aceita tudo") << "txtCodProdPE" << "a'b -1" << "a'b -1";
    }
    void digitacao()
    {
        QFETCH(QString, campo);
        QFETCH(QString, digitado);
        QFETCH(QString, fica);
        Cenario c;
        plat::CampoTexto* w = c.campo(campo);
        QVERIFY(w);
        HabilitaControle(w, true); // the rates and justifications open with their boxes
        c.digita(w, digitado);
        QCOMPARE(w->texto(), fica);
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // A full quantity or value takes only Backspace, even with its whole text selected; the
    // rates have no such block.
    void cheioSoApaga_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("cheio");
        QTest::addColumn<QString>("depois");
        QTest::newRow("quant. comercial") << "mskProdutoEstrangeiroNFS(1)" << "123456789,12345" << "123456789,12345";
        QTest::newRow("valor unitário") << "mskProdutoEstrangeiroNFS(2)" << "1234567890123,1234567"
                                        << "1234567890123,1234567";
        QTest::newRow("quant. estatística") << "mskProdutoEstrangeiroNFS(3)" << "123456789,12345" << "123456789,12345";
        QTest::newRow("IPI destacado") << "mskProdutoEstrangeiroNFS(5)" << "1234567890123,12" << "1234567890123,12";
        QTest::newRow("alíquota II sem bloqueio") << "mskProdutoEstrangeiroNFS(6)" << "123,45" << "7";
        QTest::newRow("alíquota IPI sem bloqueio") << "mskProdutoEstrangeiroNFS(7)" << "123,45" << "7";
    }
    void cheioSoApaga()
    {
        QFETCH(QString, campo);
        QFETCH(QString, cheio);
        QFETCH(QString, depois);
        Cenario c;
        plat::CampoTexto* w = c.campo(campo);
        HabilitaControle(w, true);
        c.digita(w, cheio);
        QCOMPARE(w->texto(), cheio);
        w->selecionaTudo();
        QTest::keyClick(w, Qt::Key_7);
        QCOMPARE(w->texto(), depois);
        QTest::keyClick(w, Qt::Key_End);
        QTest::keyClick(w, Qt::Key_Backspace);
        QCOMPARE(w->texto(), depois.chopped(1));
    }

    // Leaving a field: its message, the focus kept in it with the text that failed.
    // `carregado` is written first and the typed text goes in at `posicao` (-1: replacing all).
    void saidaRecusada_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("carregado");
        QTest::addColumn<int>("posicao");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mensagem");
        const QString zero = msg::MAIOR_QUE_ZERO;
        QTest::newRow("item 000") << "txtProdutoEstrangeiroNFS(0)" << "" << -1 << "000" << zero;
        for (int i : {1, 2, 3}) {
            const QString nome = QStringLiteral("mskProdutoEstrangeiroNFS(%1)").arg(i);
            QTest::addRow("%d zero", i) << nome << "" << -1 << "0" << zero;
            QTest::addRow("%d zero com decimais", i) << nome << "" << -1 << "0,00" << zero;
            QTest::addRow("%d vírgula só", i) << nome << "" << -1 << "," << zero;
        }
        QTest::newRow("quant. comercial dez inteiros") << "mskProdutoEstrangeiroNFS(1)" << "123456789,1" << 9 << "7"
                                                       << FORMATO_9_5;
        QTest::newRow("quant. estatística dez inteiros") << "mskProdutoEstrangeiroNFS(3)" << "123456789,1" << 0 << "7"
                                                         << FORMATO_9_5;
        QTest::newRow("valor catorze inteiros") << "mskProdutoEstrangeiroNFS(2)" << "1234567890123,1" << 13 << "7"
                                                << FORMATO_13_7;
        QTest::newRow("IPI destacado catorze inteiros") << "mskProdutoEstrangeiroNFS(5)" << "1234567890123," << 0
                                                        << "7" << FORMATO_13_2;
        QTest::newRow("alíquota II vírgula longe") << "mskProdutoEstrangeiroNFS(6)" << "12,5" << 0 << "99"
                                                   << FORMATO_3_2;
        QTest::newRow("alíquota IPI vírgula longe") << "mskProdutoEstrangeiroNFS(7)" << "1,5" << 0 << "999"
                                                    << FORMATO_3_2;
    }
    void saidaRecusada()
    {
        QFETCH(QString, campo);
        QFETCH(QString, carregado);
        QFETCH(int, posicao);
        QFETCH(QString, digitado);
        QFETCH(QString, mensagem);
        Cenario c;
        plat::CampoTexto* w = c.campo(campo);
        HabilitaControle(w, true);
        if (posicao < 0) {
            c.digita(w, digitado);
        } else {
            w->setFocus(Qt::TabFocusReason);
            w->defineTexto(carregado);
            w->setCursorPosition(posicao);
            QTest::keyClicks(w, digitado);
        }
        const QString typed = w->texto();
        QTest::keyClick(w, Qt::Key_Tab);
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        QCOMPARE(c.foco(), w);
        QCOMPARE(w->texto(), typed);
        QCOMPARE(c.paginas(), QStringLiteral("1/0"));
    }

    // A zero (and the item number's zero) brings the item page forward; a format message
    // does not. Shown with the field left while another page is current, as a write by code
    // can leave it.
    void paginasDaFalha_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("paginas");
        QTest::newRow("item zero") << "txtProdutoEstrangeiroNFS(0)" << "000" << "1/0";
        QTest::newRow("quant. comercial zero") << "mskProdutoEstrangeiroNFS(1)" << "," << "1/0";
        QTest::newRow("valor zero") << "mskProdutoEstrangeiroNFS(2)" << "0" << "1/0";
        QTest::newRow("quant. estatística zero") << "mskProdutoEstrangeiroNFS(3)" << "0,0" << "1/0";
        QTest::newRow("quant. comercial formato") << "mskProdutoEstrangeiroNFS(1)" << "1234567891,1" << "0/1";
        QTest::newRow("IPI destacado formato") << "mskProdutoEstrangeiroNFS(5)" << "12345678901234," << "0/1";
        QTest::newRow("alíquota formato") << "mskProdutoEstrangeiroNFS(6)" << "9912,5" << "0/1";
    }
    void paginasDaFalha()
    {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QString, paginas);
        // An item listed: the documents sub-page keeps the user.
        Cenario c([] { Cenario::itemPE(300, QStringLiteral("001"), QStringLiteral("12345678"), false); });
        plat::CampoTexto* w = c.campo(campo);
        w->defineTexto(valor);
        QCOMPARE(w->texto(), valor);
        c.j->paginaPE->tabProdutoEstrangeiro->setTab(1);
        c.j->tabDeclaracao->setTab(0);
        emit w->LostFocus();
        QCOMPARE(c.mensagens.quantidade(), 1);
        QCOMPARE(c.paginas(), paginas);
    }

    // Accepted on leaving, rewritten where the rule says so.
    void saidaAceita_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        QTest::newRow("item 5 vira 005") << "txtProdutoEstrangeiroNFS(0)" << "5" << "005";
        QTest::newRow("item 12 vira 012") << "txtProdutoEstrangeiroNFS(0)" << "12" << "012";
        QTest::newRow("IPI destacado 0,00") << "mskProdutoEstrangeiroNFS(5)" << "0,00" << "0,00";
        QTest::newRow("IPI destacado vírgula só") << "mskProdutoEstrangeiroNFS(5)" << "," << ",";
        QTest::newRow("alíquota zero") << "mskProdutoEstrangeiroNFS(6)" << "0" << "0";
        QTest::newRow("alíquota meio") << "mskProdutoEstrangeiroNFS(7)" << ",5" << ",5";
        QTest::newRow("quantidade meio") << "mskProdutoEstrangeiroNFS(1)" << ",5" << ",5";
    }
    void saidaAceita()
    {
        QFETCH(QString, campo);
        QFETCH(QString, digitado);
        QFETCH(QString, fica);
        Cenario c;
        plat::CampoTexto* w = c.campo(campo);
        HabilitaControle(w, true);
        c.digita(w, digitado);
        QTest::keyClick(w, Qt::Key_Tab);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QVERIFY(c.foco() != w);
        QCOMPARE(w->texto(), fica);
    }

    // A rate typed opens its legal ground; emptied, it closes it and empties it.
    void aliquotaEJustificativa_data()
    {
        QTest::addColumn<int>("aliquota");
        QTest::addColumn<int>("justificativa");
        QTest::newRow("II") << 6 << 4;
        QTest::newRow("IPI") << 7 << 5;
    }
    void aliquotaEJustificativa()
    {
        QFETCH(int, aliquota);
        QFETCH(int, justificativa);
        Cenario c;
        plat::CampoMascarado* taxa = c.m(aliquota);
        plat::CampoTexto* fundamento = c.t(justificativa);
        QVERIFY(!Aberta(taxa));
        QVERIFY(!Aberta(fundamento));
        HabilitaControle(taxa, true);
        c.digita(taxa, QStringLiteral("5,5"));
        QVERIFY(Aberta(fundamento));
        c.digita(fundamento, QStringLiteral("Ex-tarifario"));
        c.digita(taxa, QStringLiteral("7"));
        QVERIFY(Aberta(fundamento));
        QCOMPARE(fundamento->texto(), QStringLiteral("Ex-tarifario"));
        c.digita(taxa, QString());
        QVERIFY(!Aberta(fundamento));
        QCOMPARE(fundamento->texto(), QString());
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // The rate rule's two parameters of this page, off by default (the monthly bindings): the
    // closed box keeps its text, leaving checks nothing.
    void parametrosDaAliquota_data()
    {
        QTest::addColumn<bool>("ligados");
        QTest::newRow("padrão") << false;
        QTest::newRow("desta página") << true;
    }
    void parametrosDaAliquota()
    {
        QFETCH(bool, ligados);
        teste::Mensagens mensagens;
        QWidget janela;
        auto* taxa = new plat::CampoMascarado;
        auto* fundamento = new plat::CampoTexto;
        auto* outro = new plat::CampoTexto;
        auto* l = new QVBoxLayout(&janela);
        for (QWidget* w : std::initializer_list<QWidget*>{taxa, fundamento, outro})
            l->addWidget(w);
        CampoAliquota::Ligacao ligacao;
        ligacao.justificativa = fundamento;
        ligacao.esvaziaJustificativa = ligados;
        ligacao.verificaFormato = ligados;
        CampoAliquota::Aplica(taxa, ligacao);
        janela.show();
        QApplication::setActiveWindow(&janela);
        QVERIFY(QTest::qWaitForWindowActive(&janela));

        teste::Digita(taxa, QStringLiteral("5"));
        fundamento->defineTexto(QStringLiteral("Ex-tarifário"));
        teste::Digita(taxa, QString());
        QVERIFY(!fundamento->isEnabled());
        QCOMPARE(fundamento->texto(), ligados ? QString() : QStringLiteral("Ex-tarifário"));

        teste::Digita(taxa, QStringLiteral("12,5"));
        taxa->setCursorPosition(0);
        QTest::keyClicks(taxa, QStringLiteral("99"));
        QTest::keyClick(taxa, Qt::Key_Tab);
        QCOMPARE(mensagens.textos(), ligados ? QStringList{FORMATO_3_2} : QStringList());
        QCOMPARE(QApplication::focusWidget(), ligados ? static_cast<QWidget*>(taxa) : fundamento);
    }

    // The item number's key filter is this page's: by default the rule only takes back, so a
    // letter typed over the selected number leaves the box empty.
    void filtroDoNumeroDoItem_data()
    {
        QTest::addColumn<bool>("filtra");
        QTest::addColumn<QString>("fica");
        QTest::newRow("padrão") << false << "";
        QTest::newRow("desta página") << true << "12";
    }
    void filtroDoNumeroDoItem()
    {
        QFETCH(bool, filtra);
        QFETCH(QString, fica);
        QWidget janela;
        auto* item = new plat::CampoTexto(&janela);
        ParametrosInteiro p;
        p.formato = QStringLiteral("000");
        p.mensagem = msg::MAIOR_QUE_ZERO;
        p.filtraDigitos = filtra;
        CampoNumeroItem::Aplica(item, p);
        janela.show();
        QApplication::setActiveWindow(&janela);
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        item->setFocus();
        QTest::keyClicks(item, QStringLiteral("12"));
        item->selecionaTudo();
        QTest::keyClick(item, Qt::Key_A);
        QCOMPARE(item->texto(), fica);
    }

    // Every field takes its whole text as the selection on entry, so typing replaces it.
    void selecionaAoEntrar()
    {
        Cenario c;
        const QList<std::pair<plat::CampoTexto*, QString>> campos = {
            {c.t(0), "007"},     {c.m(0), "87654321"}, {c.j->paginaPE->txtCodProdPE, "ABC"}, {c.m(1), "12,5"},
            {c.m(2), "1,25"},    {c.m(3), "3"},        {c.m(5), "1,5"},            {c.m(6), "5,5"},
            {c.t(4), "Ex II"},   {c.m(7), "10"},       {c.t(5), "Ex IPI"}};
        for (const auto& [campo, texto] : campos) {
            HabilitaControle(campo, true);
            campo->defineTexto(texto);
            campo->setFocus(Qt::TabFocusReason);
            QVERIFY2(campo->selStart() == 0 && campo->selLength() == campo->text().size() && campo->selLength() > 0,
                     qPrintable(campo->objectName()));
        }
    }

    void ncm()
    {
        Cenario c;
        // Known: description and statistical unit at the eighth digit.
        c.digita(c.m(0), QStringLiteral("1234567"));
        QCOMPARE(c.t(6)->texto(), QString());
        QTest::keyClick(c.m(0), Qt::Key_8);
        QCOMPARE(c.t(6)->texto(), QStringLiteral("Parafusos de aço"));
        QCOMPARE(c.j->paginaPE->txtdisplayPE->texto(), QStringLiteral("KG"));
        QCOMPARE(c.mensagens.quantidade(), 0);

        // Unknown, written while another field has the focus: message, boxes empty, focus back,
        // no page switched.
        c.digita(c.j->paginaPE->txtCodProdPE, QStringLiteral("ABC"));
        c.m(0)->defineTexto(QStringLiteral("99999999"));
        QCOMPARE(c.mensagens.textos(), QStringList{QStringLiteral("Código NCM não encontrado!")});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        QCOMPARE(c.t(6)->texto(), QString());
        QCOMPARE(c.j->paginaPE->txtdisplayPE->texto(), QString());
        QCOMPARE(c.foco(), c.m(0));
        QCOMPARE(c.paginas(), QStringLiteral("1/0"));

        // Emptied, the code empties both boxes.
        c.digita(c.m(0), QStringLiteral("87654321"));
        QCOMPARE(c.j->paginaPE->txtdisplayPE->texto(), QStringLiteral("UN"));
        c.digita(c.m(0), QString());
        QCOMPARE(c.t(6)->texto(), QString());
        QCOMPARE(c.j->paginaPE->txtdisplayPE->texto(), QString());
    }

    // While a stored declaration loads, the masked fields take what is written as it is (no
    // comma, no undo, no message), while what follows from them is derived as for typing: the
    // NCM's description and unit, the rate's justification box; an unknown NCM empties them
    // without a word. The code box and the text boxes react as always.
    void guardaDeCarga()
    {
        Cenario c;
        c.digita(c.j->paginaPE->txtCodProdPE, QString());
        c.j->vAbrindoIndividual = true;
        c.m(0)->defineTexto(QStringLiteral("12345678"));
        c.m(1)->defineTexto(QStringLiteral("1234567890"));
        c.m(2)->defineTexto(QStringLiteral("1,123456789"));
        c.m(6)->defineTexto(QStringLiteral("1234"));
        c.j->paginaPE->txtCodProdPE->defineTexto(QStringLiteral("ABC"));
        c.t(0)->defineTexto(QStringLiteral("5a"));
        c.j->vAbrindoIndividual = false;
        QCOMPARE(c.mensagens.quantidade(), 0);
        QCOMPARE(c.t(6)->texto(), QStringLiteral("Parafusos de aço"));
        QCOMPARE(c.j->paginaPE->txtdisplayPE->texto(), QStringLiteral("KG"));
        QCOMPARE(c.m(1)->texto(), QStringLiteral("1234567890"));
        QCOMPARE(c.m(2)->texto(), QStringLiteral("1,123456789"));
        QCOMPARE(c.m(6)->texto(), QStringLiteral("1234"));
        QVERIFY(Aberta(c.t(4)));
        c.j->vAbrindoIndividual = true;
        c.m(0)->defineTexto(QStringLiteral("99999999"));
        c.m(6)->defineTexto(QString());
        c.j->vAbrindoIndividual = false;
        QCOMPARE(c.mensagens.quantidade(), 0);
        QCOMPARE(c.t(6)->texto(), QString());
        QCOMPARE(c.j->paginaPE->txtdisplayPE->texto(), QString());
        QVERIFY(!Aberta(c.t(4)));
        QCOMPARE(c.j->paginaPE->txtDescrProdPE->texto(), NOME_ABC);
        QCOMPARE(c.t(0)->texto(), QStringLiteral("5"));
        // Loaded, the rules work again.
        c.m(1)->defineTexto(QStringLiteral("9876543210"));
        QCOMPARE(c.m(1)->texto(), QStringLiteral("987654321,0"));
    }

    // The row the opening loads is a whole entry: the same NCM description and unit, product
    // name and open or closed boxes as a click on it leaves; a value changed then alters it.
    void linhaDaAbertura()
    {
        Cenario c([] {
            Cenario::itemPE(300, QStringLiteral("001"), QStringLiteral("12345678"), true);
            Cenario::itemDoProduto(302, QStringLiteral("002"), QStringLiteral("ABC"), QStringLiteral("87654321"),
                                   QStringLiteral("METRO"));
        });
        QWidget* pagina = c.j->tabDeclaracao->currentWidget();
        const QStringList aberta = teste::EstadoDaEntrada(pagina);
        QCOMPARE(c.t(6)->texto(), QStringLiteral("Parafusos de aço"));
        QCOMPARE(c.j->paginaPE->txtdisplayPE->texto(), QStringLiteral("KG"));
        QCOMPARE(c.j->paginaPE->txtDescrProdPE->texto(), NOME_AB);
        QCOMPARE(c.j->paginaPE->cboUnidadePE->texto(), QStringLiteral("METRO")); // its list filled after the grids
        QVERIFY(Aberta(c.t(4)));
        QVERIFY(!Aberta(c.t(5)));
        teste::ClicaLinha(c.grade(), 1);
        QCOMPARE(teste::EstadoDaEntrada(pagina), aberta);
        QCOMPARE(c.mensagens.quantidade(), 0);

        c.digita(c.m(1), QStringLiteral("7"));
        c.mensagens.limpa();
        QTest::mouseClick(c.j->paginaPE->cmdAlterar_tabProdutoEstrangeiro, Qt::LeftButton);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QVERIFY(vHouveAlteracao);
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT QT_INT_UNID_NFS FROM ITEM_NFS_PE WHERE ID_ITEM = 300")),
                 QStringList{"7,00000"});
    }

    // A character a rule takes back from a value written by code goes from that field, never
    // from the field the user is typing in.
    void desfazNoProprioCampo_data()
    {
        QTest::addColumn<int>("elemento");
        QTest::addColumn<QString>("escrito");
        QTest::addColumn<QString>("fica");
        QTest::newRow("quantidade") << 1 << "12a" << "12";
        QTest::newRow("valor") << 2 << "1,12345678" << "1,1234567";
        QTest::newRow("IPI destacado") << 5 << "1,234" << "1,23";
        QTest::newRow("alíquota") << 6 << "1,234" << "1,23";
    }
    void desfazNoProprioCampo()
    {
        QFETCH(int, elemento);
        QFETCH(QString, escrito);
        QFETCH(QString, fica);
        Cenario c;
        c.digita(c.j->paginaPE->txtCodProdPE, QStringLiteral("ABC"));
        c.m(elemento)->defineTexto(escrito);
        QCOMPARE(c.m(elemento)->texto(), fica);
        QCOMPARE(c.j->paginaPE->txtCodProdPE->texto(), QStringLiteral("ABC"));
        QCOMPARE(c.foco(), c.j->paginaPE->txtCodProdPE);
    }

    // Each check in its order: the fields before it valid, its own failing. Run from another
    // page, every failure brings the item page forward.
    void validacao_data()
    {
        QTest::addColumn<int>("passo");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        const QString ncm = QStringLiteral("cmdAssistenteNCM_tabProdutoEstrangeiro_NFS");
        const QString produto = QStringLiteral("cmdAssistenteCodigoControleInterno_tabProdutoEstrangeiro_NFS");
        QTest::newRow("1 item") << 1 << "ABC" << msg::ITEM_VAZIO_PEI << "txtProdutoEstrangeiroNFS(0)";
        QTest::newRow("2 NCM vazia") << 2 << "ABC" << msg::NCM_VAZIO_PEI << ncm;
        QTest::newRow("3 NCM desconhecida") << 3 << "ABC" << msg::NCM_INVALIDO_PEI << ncm;
        QTest::newRow("4 código vazio") << 4 << "ABC" << msg::PRODUTO_VAZIO_PEI << produto;
        QTest::newRow("5 código desconhecido") << 5 << "ZZ" << msg::PRODUTO_INVALIDO_PEI << produto;
        QTest::newRow("7 unidade") << 7 << "ABC" << msg::UNIDADE_VAZIA_PEI << "cboUnidadePE";
        // Blanks around a code typed are no part of it.
        QTest::newRow("7 unidade, código com branco ao fim") << 7 << "ABC " << msg::UNIDADE_VAZIA_PEI << "cboUnidadePE";
        QTest::newRow("8 quant. comercial") << 8 << "ABC" << msg::QUANTIDADE_VAZIA_PEI << "mskProdutoEstrangeiroNFS(1)";
        QTest::newRow("9 valor") << 9 << "ABC" << msg::VALOR_VAZIO_PEI << "mskProdutoEstrangeiroNFS(2)";
        QTest::newRow("10 quant. estatística") << 10 << "ABC" << msg::QUANTIDADE_VAZIA_PEI
                                               << "mskProdutoEstrangeiroNFS(3)";
        QTest::newRow("11 alíquota II") << 11 << "ABC" << msg::ALIQUOTA_II_VAZIA_PEI << "mskProdutoEstrangeiroNFS(6)";
        QTest::newRow("12 fundamentação II") << 12 << "ABC" << msg::JUSTIFICATIVA_II_VAZIA_PEI
                                             << "txtProdutoEstrangeiroNFS(4)";
        QTest::newRow("13 alíquota IPI") << 13 << "ABC" << msg::ALIQUOTA_IPI_VAZIA_PEI << "mskProdutoEstrangeiroNFS(7)";
        QTest::newRow("14 fundamentação IPI") << 14 << "ABC" << msg::JUSTIFICATIVA_IPI_VAZIA_PEI
                                              << "txtProdutoEstrangeiroNFS(5)";
        QTest::newRow("12 fundamentação II fechada") << 120 << "ABC" << msg::JUSTIFICATIVA_II_VAZIA_PEI << "";
        QTest::newRow("14 fundamentação IPI fechada") << 140 << "ABC" << msg::JUSTIFICATIVA_IPI_VAZIA_PEI << "";
    }
    void validacao()
    {
        QFETCH(int, passo);
        QFETCH(QString, codigo);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        Cenario c;
        frmVUTindividualNovo* j = c.j;
        c.preencheValido(codigo);
        // A justification closed while its rate holds text: a rate loaded with the guard on.
        auto fechada = [&](int aliquota) {
            j->vAbrindoIndividual = true;
            c.digita(c.m(aliquota), QStringLiteral("5"));
            j->vAbrindoIndividual = false;
            HabilitaControle(c.t(aliquota - 2), false);
            c.t(aliquota - 2)->defineTexto(QString());
        };
        const QList<std::pair<int, std::function<void()>>> esvazia = {
            {1, [&] { c.digita(c.t(0), QString()); }},
            {2, [&] { c.digita(c.m(0), QString()); }},
            {3, [&] { c.digita(c.m(0), QStringLiteral("99999999")); }},
            {4, [&] { c.digita(j->paginaPE->txtCodProdPE, QString()); }},
            {7, [&] { j->paginaPE->cboUnidadePE->setListIndex(-1); }},
            {8, [&] { c.digita(c.m(1), QString()); }},
            {9, [&] { c.digita(c.m(2), QString()); }},
            {10, [&] { c.digita(c.m(3), QString()); }},
            {11, [&] { c.digita(c.m(6), QString()); }},
            {12, [&] { c.digita(c.t(4), QStringLiteral("  ")); }},
            {13, [&] { c.digita(c.m(7), QString()); }},
            {14, [&] { c.digita(c.t(5), QString()); }},
            {120, [&] { fechada(6); }},
            {140, [&] { fechada(7); }},
        };
        for (const auto& [p, acao] : esvazia)
            if (p == passo)
                acao();
        j->paginaPE->txtDescrProdPE->defineTexto(QStringLiteral("antes"));

        j->paginaPE->tabProdutoEstrangeiro->setTab(1);
        j->tabDeclaracao->setTab(0);
        c.mensagens.limpa(); // a field left on the way may have spoken; the check is what counts
        QVERIFY(!j->paginaPE->ValidaDadosPE());
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        QCOMPARE(c.paginas(), QStringLiteral("1/0"));
        if (foco.isEmpty()) {
            plat::CampoTexto* fundamento = c.t(passo == 120 ? 4 : 5);
            QVERIFY(!fundamento->isEnabled());
            QVERIFY(c.foco() != fundamento);
        } else {
            QCOMPARE(c.foco(), teste::Controle(j, foco));
        }
        // The stored name is written only once the code passed (an emptied code box empties
        // the name itself when the focus leaves it).
        if (passo > 5)
            QCOMPARE(j->paginaPE->txtDescrProdPE->texto(), NOME_ABC);
        else if (passo != 4)
            QCOMPARE(j->paginaPE->txtDescrProdPE->texto(), QStringLiteral("antes"));
    }

    // What passes: a code in another letter case, a code that begins another product's code
    // (no name while typing, looked up exactly by the check), only the II box ticked.
    void validacaoPassa_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("aoDigitar");
        QTest::addColumn<bool>("soII");
        QTest::addColumn<QString>("nome");
        QTest::newRow("outra caixa") << "abc" << NOME_ABC << false << NOME_ABC;
        QTest::newRow("começo de outro código") << "AB" << "" << false << NOME_AB;
        QTest::newRow("só a caixa do II") << "ABC" << NOME_ABC << true << NOME_ABC;
        QTest::newRow("código com apóstrofo") << "A'B" << NOME_APOSTROFO << false << NOME_APOSTROFO;
    }
    void validacaoPassa()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, aoDigitar);
        QFETCH(bool, soII);
        QFETCH(QString, nome);
        Cenario c;
        c.preencheValido(codigo);
        QCOMPARE(c.j->paginaPE->txtDescrProdPE->texto(), aoDigitar);
        if (soII) {
            // Unticked, the box empties and closes the IPI fields.
            c.j->paginaPE->chk_AliquotaTIPI_tabPE->setValue(plat::DESMARCADO);
            QCOMPARE(c.m(7)->texto(), QString());
        }
        c.mensagens.limpa();
        QVERIFY(c.j->paginaPE->ValidaDadosPE());
        QCOMPARE(c.mensagens.quantidade(), 0);
        QCOMPARE(c.j->paginaPE->txtDescrProdPE->texto(), nome);
    }

    void limpaCampos()
    {
        Cenario c([] { Cenario::itemPE(300, QStringLiteral("001"), QStringLiteral("12345678"), true); });
        c.preencheValido();
        QCOMPARE(c.entrada().count(QString()), 0);
        c.j->idItemPE = 77;
        c.j->paginaPE->LimpaCamposPE();
        QCOMPARE(c.entrada(), QStringList(15, QString()));
        QCOMPARE(c.j->paginaPE->cboUnidadePE->listIndex(), -1);
        QCOMPARE(c.j->paginaPE->chk_AliquotaTEC_tabPE->value(), plat::DESMARCADO);
        QCOMPARE(c.j->paginaPE->chk_AliquotaTIPI_tabPE->value(), plat::DESMARCADO);
        QVERIFY(!Aberta(c.t(4)));
        QVERIFY(!Aberta(c.t(5)));
        QCOMPARE(c.mensagens.quantidade(), 0);
        QCOMPARE(c.j->idItemPE, 77);
        QCOMPARE(c.linhas(), 1);
    }

    // The invoice's PE items of a stored declaration: the layout, the rows in inclusion order.
    void grade()
    {
        Cenario c([] {
            Cenario::itemPE(300, QStringLiteral("001"), QStringLiteral("12345678"), true);
            Cenario::item100(301);
            // Its NCM code left NCM_ITEM; it has no own-rate row.
            Cenario::itemPE(302, QStringLiteral("002"), QStringLiteral("11112222"), false);
            // Another invoice's item.
            Executa(QStringLiteral("INSERT INTO NOTA_FISCAL_SAIDA (ID_NFS, ID_VUT_MICRO) VALUES (40001, ?)"), {ID});
            Cenario::itemPE(303, QStringLiteral("001"), QStringLiteral("12345678"), true, 40001);
        });
        plat::Grade* g = c.grade();
        QCOMPARE(g->cols(), 18);
        QList<int> larguras;
        for (int col = 0; col < 18; ++col)
            larguras << g->colWidth(col);
        QCOMPARE(larguras, (QList<int>{300, 629, 2000, 1600, 1600, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        QStringList titulos = teste::LinhaDaGrade(g, 0);
        QCOMPARE(titulos, (QStringList{"", "Item", "Código do Produto", "Quantidade", "NCM", "", "", "", "", "", "", "",
                                       "", "", "", "", "", ""}));
        QCOMPARE(c.linhas(), 2);
        QCOMPARE(teste::LinhaDaGrade(g, 1),
                 (QStringList{"", "001", "AB", "3,00000", "1234.56.78", "METRO", "5,0000000", "4,00000", "", "300",
                              NOME_AB, "1234", "AB", "2,50", "", "Ex II", "", "0,00"}));
        QCOMPARE(teste::LinhaDaGrade(g, 2),
                 (QStringList{"", "002", "AB", "3,00000", "1111.22.22", "METRO", "5,0000000", "4,00000", "", "302",
                              NOME_AB, "1234", "AB", "", "", "", "", "0,00"}));
        QCOMPARE(g->row(), 1);
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
        QCOMPARE(c.mensagens.quantidade(), 0);

        // A reload: row 1 made current inside it (a row change) before the three buttons close.
        for (QPushButton* b : {c.j->paginaPE->cmdAlterar_tabProdutoEstrangeiro, c.j->paginaPE->cmdExcluir_tabProdutoEstrangeiro,
                               c.j->paginaPE->cmdLimpar_tabProdutoEstrangeiro})
            b->setEnabled(true);
        QStringList naMudanca;
        QObject::connect(g, &plat::Grade::RowColChange, g, [&] { naMudanca << c.botoes() + QString::number(g->row()); });
        c.j->idItemPE = 0;
        c.j->paginaPE->CarregaGridPENFS();
        QCOMPARE(c.linhas(), 2);
        QCOMPARE(naMudanca.last(), QStringLiteral("11111"));
        QCOMPARE(c.j->idItemPE, 300); // row 1 loaded by the row change
        QCOMPARE(c.botoes(), QStringLiteral("1000"));

        // No invoice yet: nothing listed, no row made current.
        naMudanca.clear();
        c.j->idNfs = 0;
        c.j->paginaPE->CarregaGridPENFS();
        QCOMPARE(c.linhas(), 0);
        QCOMPARE(g->row(), 0);
        for (const QString& mudanca : naMudanca)
            QVERIFY2(mudanca.endsWith(QLatin1Char('0')), qPrintable(mudanca));
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
    }

    // The save reloads the list and empties the entry.
    void salvar()
    {
        Cenario c([] { Cenario::itemPE(300, QStringLiteral("001"), QStringLiteral("12345678"), false); });
        c.preencheValido();
        vHouveAlteracao = true;
        c.salva();
        QCOMPARE(c.linhas(), 1);
        QCOMPARE(c.entrada(), QStringList(15, QString()));
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
    }

    // A code holding an apostrophe reaches the lookups as a value: its name shows, the check
    // passes, the program goes on.
    void codigoComApostrofo()
    {
        Cenario c;
        c.digita(c.j->paginaPE->txtCodProdPE, QStringLiteral("A'B"));
        QCOMPARE(c.j->paginaPE->txtDescrProdPE->texto(), NOME_APOSTROFO);
        c.digita(c.j->paginaPE->txtCodProdPE, QStringLiteral("A'"));
        QCOMPARE(c.j->paginaPE->txtDescrProdPE->texto(), QString());
        QTest::keyClick(c.j->paginaPE->txtCodProdPE, Qt::Key_Tab);
        QCOMPARE(c.mensagens.quantidade(), 0);
        QVERIFY(c.j->isVisible());
    }

    // A quantity or unit value its field refuses as zero (typed as 0, or so that the field rounds
    // it to 0), the field left with Tab and its box answered, then Incluir or Alterar pressed: by
    // a click, which may come before the window has the activation back from the box (the three
    // points at which a desktop gives it back), or by the button's key. Nothing is stored; the
    // field's message, the item page in front and the focus on the field. Mended, the same press
    // stores it.
    void zeroRecusado_data()
    {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("alterar");
        QTest::addColumn<bool>("porTecla");
        QTest::addColumn<teste::Devolucao>("devolucao");
        const struct {
            int campo;
            const char* digitado;
            const char* nome;
        } zeros[] = {{1, "0,000001", "quantidade arredondada a zero"},
                     {2, "0", "valor unitário zero"},
                     {3, "0,000004", "quant. estatística arredondada a zero"}};
        // Every way on the quantity; on the others the click before the activation and the key.
        for (const auto& z : zeros) {
            const auto linha = [&](bool alterar, bool porTecla, const char* devolucao, teste::Devolucao d) {
                QTest::addRow("%s, %s, %s%s", z.nome, alterar ? "Alterar" : "Incluir", porTecla ? "tecla" : "clique, ",
                              porTecla ? "" : devolucao)
                    << z.campo << QString::fromLatin1(z.digitado) << alterar << porTecla << d;
            };
            for (const auto& [nome, devolucao] : teste::DEVOLUCOES)
                if (z.campo == 1 || devolucao == teste::Devolucao::AposOPasso)
                    linha(false, false, nome, devolucao);
            linha(false, true, "", teste::Devolucao::AposOPasso);
            if (z.campo == 3)
                continue;
            linha(true, false, teste::DEVOLUCOES[2].first, teste::DEVOLUCOES[2].second);
            linha(true, true, "", teste::Devolucao::AposOPasso);
        }
    }
    void zeroRecusado()
    {
        QFETCH(int, campo);
        QFETCH(QString, digitado);
        QFETCH(bool, alterar);
        QFETCH(bool, porTecla);
        QFETCH(teste::Devolucao, devolucao);
        Cenario c([alterar] {
            if (alterar)
                Cenario::itemPE(300, QStringLiteral("001"), QStringLiteral("12345678"), false);
        });
        if (alterar)
            teste::ClicaLinha(c.grade(), 1);
        else
            c.preencheValido();
        const char* colunas[] = {nullptr, "QT_INT_UNID_NFS", "VL_INT_UNID_NFS", "QT_INT_UNID_EST"};
        const QString guardados = QStringLiteral("SELECT i.NR_ITEM_NF_SAIDA, p.%1 FROM ITEM_NFS i JOIN ITEM_NFS_PE p "
                                                 "ON p.ID_ITEM = i.ID_ITEM ORDER BY i.ID_ITEM")
                                      .arg(QLatin1String(colunas[campo]));
        const QStringList antes = teste::Consulta(guardados);
        plat::CampoMascarado* f = c.m(campo);
        plat::BotaoComando* botao =
            alterar ? c.j->paginaPE->cmdAlterar_tabProdutoEstrangeiro : c.j->paginaPE->cmdIncluir_tabProdutoEstrangeiro;
        {
            teste::CaixasReais caixas(devolucao);
            c.digita(f, digitado);
            QTest::keyClick(f, Qt::Key_Tab);
            if (porTecla)
                QTest::keyClick(botao, Qt::Key_Space);
            else
                QTest::mouseClick(botao, Qt::LeftButton);
            QVERIFY(caixas.aguarda());
            QCOMPARE(caixas.problemas(), QStringList());
            QCOMPARE(caixas.textos(), QStringList(2, msg::MAIOR_QUE_ZERO));
        }
        QCOMPARE(c.paginas(), QStringLiteral("1/0"));
        // The field the window gives the focus to (a box answered with no window active leaves
        // the activation to the desktop).
        QCOMPARE(c.j->window()->focusWidget(), f);
        QCOMPARE(teste::Consulta(guardados), antes);

        if (!c.j->isActiveWindow()) {
            c.j->window()->activateWindow();
            QApplication::setActiveWindow(c.j->window());
        }
        QCOMPARE(c.foco(), f);
        c.mensagens.limpa();
        c.digita(f, QStringLiteral("2"));
        QTest::mouseClick(botao, Qt::LeftButton);
        QCOMPARE(c.mensagens.textos(), QStringList());
        const QString dois = campo == 2 ? QStringLiteral("2,0000000") : QStringLiteral("2,00000");
        QCOMPARE(teste::Consulta(guardados).constLast(), (alterar ? QStringLiteral("001|") : QStringLiteral("007|")) + dois);
    }

    // An item an older database stored with a zero quantity and unit value opens as stored; its
    // unchanged Alterar is refused on the quantity, then on the unit value, each with its field's
    // message, until both are mended: then it is stored.
    void zeroGuardado()
    {
        Cenario c([] {
            Cenario::itemPE(300, QStringLiteral("001"), QStringLiteral("12345678"), false);
            Executa(QStringLiteral("UPDATE ITEM_NFS_PE SET QT_INT_UNID_NFS = '0,00000', VL_INT_UNID_NFS = '0,0000000'"));
        });
        const QString guardados = QStringLiteral("SELECT QT_INT_UNID_NFS, VL_INT_UNID_NFS FROM ITEM_NFS_PE");
        teste::ClicaLinha(c.grade(), 1);
        QCOMPARE(c.m(1)->texto(), QStringLiteral("0,00000"));
        plat::BotaoComando* alterar = c.j->paginaPE->cmdAlterar_tabProdutoEstrangeiro;
        QTest::mouseClick(alterar, Qt::LeftButton);
        QCOMPARE(c.mensagens.textos(), QStringList{msg::MAIOR_QUE_ZERO});
        QCOMPARE(c.foco(), c.m(1));
        c.digita(c.m(1), QStringLiteral("2"));
        c.mensagens.limpa();
        QTest::mouseClick(alterar, Qt::LeftButton);
        QCOMPARE(c.mensagens.textos(), QStringList{msg::MAIOR_QUE_ZERO});
        QCOMPARE(c.foco(), c.m(2));
        QCOMPARE(teste::Consulta(guardados), QStringList{"0,00000|0,0000000"});
        c.digita(c.m(2), QStringLiteral("0,25"));
        c.mensagens.limpa();
        QTest::mouseClick(alterar, Qt::LeftButton);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(teste::Consulta(guardados), QStringList{"2,00000|0,2500000"});
    }

    void aparencia()
    {
        Cenario c([] { Cenario::itemPE(300, QStringLiteral("001"), QStringLiteral("12345678"), true); });
        c.j->resize(c.j->sizeHint());
        c.preencheValido();
        QTest::keyClick(c.t(5), Qt::Key_Tab);
        teste::Captura(c.j);
        for (QWidget* w : std::initializer_list<QWidget*>{c.t(0), c.m(0), c.t(6), c.j->paginaPE->txtCodProdPE, c.j->paginaPE->cboUnidadePE,
                                                           c.m(1), c.m(2), c.m(3), c.j->paginaPE->txtdisplayPE, c.m(5), c.m(6),
                                                           c.t(4), c.m(7), c.t(5), c.grade()})
            QVERIFY2(w->isVisible() && w->width() > 20, qPrintable(w->objectName()));
    }
};

QTEST_MAIN(TesteProdutoEstrangeiroIndividual)
#include "tst_produtoestrangeiroindividual.moc"
