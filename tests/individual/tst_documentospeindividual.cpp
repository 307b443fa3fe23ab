// The "Documento de Origem" sub-page of the individual declaration's foreign-products page,
// driven as a user drives it: a stored declaration opened in its window, the sub-page entered
// by its tab, an item chosen with the keys, a kind chosen by a click, the DI entry typed and
// left; its check run directly where its own refusals are the point.
#include "CenarioDocumentosPEIndividual.h"

#include "core/frmVUTKOR.h"
#include "individual/DocumentosPEIndividual.h"

#include <QLabel>

using namespace teste::docpei;

// Each test builds its own Cenario from the rows its lambda inserts. init resets the shared
// vHouveAlteracao flag, so no test starts from the value an earlier one left in it.
class TesteDocumentosPEIndividual : public QObject {
    Q_OBJECT

private slots:
    void init() { vHouveAlteracao = false; }

    // Entering the sub-page: the item grid of "Produto" judges whether there are items, not
    // the list; without one, the message and back to "Produto".
    void entradaSemItens_data()
    {
        QTest::addColumn<bool>("itemGravado");
        QTest::addColumn<QString>("naLista");
        QTest::addColumn<QString>("naGrade");
        QTest::addColumn<bool>("volta");
        // Only a row in the grid counts. A number in the list alone still sends the user back,
        // while a grid row with an empty first column and the item in the second keeps them on the
        // sub-page.
        QTest::newRow("nenhum item") << false << "" << "" << true;
        QTest::newRow("só na lista") << false << "001" << "" << true;
        QTest::newRow("só na grade") << false << "" << "001" << false;
        QTest::newRow("item gravado") << true << "" << "" << false;
    }
    void entradaSemItens()
    {
        QFETCH(bool, itemGravado);
        QFETCH(QString, naLista);
        QFETCH(QString, naGrade);
        QFETCH(bool, volta);
        Cenario c([&] {
            if (itemGravado)
                Item(300, QStringLiteral("001"));
        });
        // List and grid are filled after the window is open and before entering, so entering
        // judges them as they stand.
        if (!naLista.isEmpty())
            c.j->paginaPE->cboItem->addItem(naLista);
        if (!naGrade.isEmpty())
            c.j->paginaPE->grdConsultaNotaFiscalSaida->addItem({QString(), naGrade});
        c.entra();
        QCOMPARE(c.mensagens.textos(), volta ? QStringList{msg::SEM_PRODUTOS_PEI} : QStringList());
        if (volta) {
            // The refusal uses the critical icon and the system title.
            QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
            QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        }
        // paginas() gives "1/0" when the user is back on Produto and "1/1" when the sub-page stays
        // shown; paginasDaFalha reads its results the same way.
        QCOMPARE(c.paginas(), volta ? QStringLiteral("1/0") : QStringLiteral("1/1"));
    }

    // The list: the invoice's PE items only, by their number as text, each with its key;
    // nothing chosen, no frame and no button shown; the options closed until an item is chosen.
    void entradaComItens()
    {
        // Of five items only three belong in the list. 303 is created with a different fourth
        // argument, and 304 sits on a second invoice, 40001.
        Cenario c([] {
            Item(300, QStringLiteral("010"));
            Item(301, QStringLiteral("002"));
            Item(302, QStringLiteral("1"));
            Item(303, QStringLiteral("005"), NFS, "4");
            // A second invoice under the same ID_VUT_MICRO, bound from ID, so the list must filter
            // by invoice and not only by declaration.
            Executa(QStringLiteral("INSERT INTO NOTA_FISCAL_SAIDA (ID_NFS, ID_VUT_MICRO) VALUES (40001, ?)"), {ID});
            Item(304, QStringLiteral("003"), 40001);
        });
        frmVUTindividualNovo* j = c.j;
        c.entra();
        QCOMPARE(c.mensagens.quantidade(), 0);
        QStringList lista;
        for (int i = 0; i < j->paginaPE->cboItem->listCount(); ++i)
            lista << j->paginaPE->cboItem->list(i) + QLatin1Char('=') + QString::number(j->paginaPE->cboItem->itemData(i));
        // The list is sorted as text, so "1" comes after "010"; each entry's data is the item's
        // key.
        QCOMPARE(lista, (QStringList{"002=301", "010=300", "1=302"}));
        QCOMPARE(j->paginaPE->cboItem->listIndex(), -1);
        QCOMPARE(c.estado(), QStringLiteral("000000 hhhh"));
        QCOMPARE(c.opcoes(), QStringLiteral("-d-d-d"));
        // The electronic form is the default, and Incluir stays enabled even with no item chosen.
        QVERIFY(j->paginaPE->optPosterior1997_tabProdutoEstrangeiro_DI->value());
        QVERIFY(j->paginaPE->cmdIncluir_TabPE->isEnabled());

        // A kind chosen; back on "Produto" and again here: item, boxes, kind, frames and
        // buttons gone, the options still open.
        c.escolheItem(2);
        QCOMPARE(j->paginaPE->txtCodigoControleInternoProduto->texto(), QStringLiteral("AB"));
        // Clicking DSI gives the same state string that tipoEscolhido expects for DSI.
        c.clica(j->paginaPE->optDSI_tabProdutoEstrangeiro);
        QCOMPARE(c.estado(), QStringLiteral("001100 eddd"));
        // Leaving by the Produto tab and entering again must undo everything the item and the kind
        // set, while the options keep the state an earlier choice gave them.
        teste::ClicaAba(j->paginaPE->tabProdutoEstrangeiro, 0);
        c.entra();
        QCOMPARE(j->paginaPE->cboItem->listIndex(), -1);
        QCOMPARE(j->paginaPE->txtCodigoControleInternoProduto->texto(), QString());
        QCOMPARE(j->paginaPE->txtQuantidadeTotalProduto->texto(), QString());
        QCOMPARE(c.estado(), QStringLiteral("000000 hhhh"));
        QCOMPARE(c.opcoes(), QStringLiteral("-e-e-e"));
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // A kind without an item (the options stay open once an item was chosen, and entering the
    // sub-page again takes the item away): the message without icon, the option unset, the
    // focus on the list, nothing run.
    void tipoSemItem_data()
    {
        QTest::addColumn<QString>("opcao");
        QTest::newRow("DI") << "optDI_tabProdutoEstrangeiro";
        QTest::newRow("DSI") << "optDSI_tabProdutoEstrangeiro";
        QTest::newRow("NF") << "optNFA_tabProdutoEstrangeiro";
    }
    void tipoSemItem()
    {
        QFETCH(QString, opcao);
        Cenario c([] { Item(300, QStringLiteral("001")); });
        c.entra();
        // An item is chosen once so the options open, then taken away by leaving and entering
        // again. Only this path reaches a kind click with no item.
        c.escolheItem(0);
        teste::ClicaAba(c.j->paginaPE->tabProdutoEstrangeiro, 0);
        c.entra();
        QCOMPARE(c.j->paginaPE->cboItem->listIndex(), -1);
        // teste::Controle finds the option by the object name given in the data row.
        auto* o = qobject_cast<plat::BotaoOpcao*>(teste::Controle(c.j, opcao));
        c.clica(o);
        QCOMPARE(c.mensagens.textos(), QStringList{msg::SELECIONE_PRODUTO_PEI});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Nenhum);
        QCOMPARE(c.mensagens.ultima().botoes, plat::Botoes::OK);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        // The refused click leaves the option unticked and runs no kind's clearing or loading, so
        // the state string stays the initial one.
        QVERIFY(!o->value());
        QCOMPARE(c.foco(), c.j->paginaPE->cboItem);
        QCOMPARE(c.estado(), QStringLiteral("000000 hhhh"));
    }

    // With an item: the kind's clearing and loading in its order, its frames, the buttons.
    void tipoEscolhido_data()
    {
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QStringList>("chamadas");
        QTest::addColumn<QString>("estado");
        // The order differs by kind: DI clears before it loads, while DSI and NF load first and
        // clear after.
        QTest::newRow("DI") << "optDI_tabProdutoEstrangeiro" << QStringList{"limpa DI", "carrega DI"} << "110000 eddd";
        QTest::newRow("DSI") << "optDSI_tabProdutoEstrangeiro" << QStringList{"carrega DSI", "limpa DSI"}
                             << "001100 eddd";
        QTest::newRow("NF") << "optNFA_tabProdutoEstrangeiro" << QStringList{"carrega NF", "limpa NF"}
                            << "000011 eddd";
    }
    void tipoEscolhido()
    {
        QFETCH(QString, opcao);
        QFETCH(QStringList, chamadas);
        QFETCH(QString, estado);
        // One stored row per kind for item 300 (DI 10, DSI 20, NF 20), so each kind's grid has a
        // row 1 for its loader to make current.
        Cenario c([] {
            Item(300, QStringLiteral("001"));
            DI(10, 300, QStringLiteral("0712345676"), QString(), QStringLiteral("001"), QStringLiteral("01"));
            DSI(20, 300, QStringLiteral("0712345678"), QString(), QStringLiteral("001"));
            Executa(QStringLiteral("INSERT INTO ITEM_NFA_PE_IND (ID_ITEM_NFA, ID_ITEM, NR_NF_AQUIS) VALUES (20, 300, '77')"));
        });
        frmVUTindividualNovo* j = c.j;
        c.entra();
        c.escolheItem(0);
        // Each kind's clearing empties its number; its loading makes a row current (whose load
        // may write the number again).
        QStringList feito;
        // Each number starts as "123", so a clearing shows as a Change to blank digits. All three
        // kinds are hooked alike, and only the clicked kind may report.
        for (auto [tipo, numero, grade] : {std::tuple{"DI", j->paginaPE->mskNumDI_PE, j->paginaPE->grdConsultaDI_tabProdutoEstrangeiro},
                                           std::tuple{"DSI", j->paginaPE->mskProdutoEstrangeiroDSI[0],
                                                      j->paginaPE->grdConsultaDSI_tabProdutoEstrangeiro},
                                           std::tuple{"NF", j->paginaPE->mskProdutoEstrangeiroNFA[7],
                                                      j->paginaPE->grdConsultaNFA_tabProdutoEstrangeiro}}) {
            numero->defineTexto(QStringLiteral("123"));
            const QString t = QLatin1String(tipo);
            // "limpa" is recorded only when the change leaves the digits blank, so a loader
            // writing a number back is not counted as a clearing.
            connect(numero, &plat::CampoTexto::Change, j, [&feito, t, n = numero] {
                if (n->digitos().trimmed().isEmpty())
                    feito << QStringLiteral("limpa ") + t;
            });
            // "carrega" is recorded only when the grid's current row becomes 1.
            connect(grade, &plat::Grade::RowColChange, j, [&feito, t, g = grade] {
                if (g->row() == 1)
                    feito << QStringLiteral("carrega ") + t;
            });
        }
        // Each kind's loader closes the three buttons, whatever they were.
        for (plat::BotaoComando* b : {j->paginaPE->cmdAlterar_TabPE, j->paginaPE->cmdExcluir_TabPE, j->paginaPE->cmdLimpar_TabPE})
            b->setEnabled(true);
        // The click goes through Cenario the way a user's click would; the three buttons were
        // enabled just before, so the state string shows the loader closed them.
        c.clica(qobject_cast<plat::BotaoOpcao*>(teste::Controle(j, opcao)));
        QCOMPARE(feito, chamadas);
        QCOMPARE(c.estado(), estado);
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // Each field of the DI entry typed and left with Tab: its message (pages 1/1 and the focus
    // back with the text kept) or the text it leaves.
    void regrasDosCampos_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("fica");
        // The three parts of the older number. The rows place the accepted year range at 50 to 96,
        // both ends included, and a single digit is refused.
        const QString ano = QStringLiteral("txtProdutoEstrangeiroDI(0)");
        const QString orgao = QStringLiteral("txtProdutoEstrangeiroDI(1)");
        const QString seq = QStringLiteral("txtProdutoEstrangeiroDI(2)");
        QTest::newRow("ano 50") << ano << "50" << "" << "50";
        QTest::newRow("ano 96") << ano << "96" << "" << "96";
        QTest::newRow("ano 49") << ano << "49" << INVALIDO << "49";
        QTest::newRow("ano 97") << ano << "97" << INVALIDO << "97";
        QTest::newRow("ano de um dígito") << ano << "5" << INVALIDO << "5";
        // Non-digits are dropped as they are typed, so "a9x6" leaves "96" and passes.
        QTest::newRow("ano só dígitos") << ano << "a9x6" << "" << "96";
        QTest::newRow("órgão") << orgao << "1234567" << "" << "1234567";
        // The órgão needs seven digits: six are refused as invalid, while seven zeros pass the
        // format but fail the greater-than-zero rule.
        QTest::newRow("órgão de seis dígitos") << orgao << "123456" << INVALIDO << "123456";
        QTest::newRow("órgão de zeros") << orgao << "0000000" << MAIOR_QUE_ZERO << "0000000";
        QTest::newRow("órgão de seis zeros") << orgao << "000000" << INVALIDO << "000000";
        QTest::newRow("seqüencial de cinco dígitos") << seq << "12345" << SEIS_DIGITOS << "12345";
        QTest::newRow("seqüencial de zeros") << seq << "000000" << MAIOR_QUE_ZERO << "000000";
        // On leaving, adição is padded to three digits and item to two.
        QTest::newRow("adição 7") << "txtProdutoEstrangeiroDI(4)" << "7" << "" << "007";
        QTest::newRow("adição zero") << "txtProdutoEstrangeiroDI(4)" << "00" << MAIOR_QUE_ZERO << "00";
        QTest::newRow("item 5") << "txtProdutoEstrangeiroDI(5)" << "5" << "" << "05";
        QTest::newRow("item zero") << "txtProdutoEstrangeiroDI(5)" << "0" << MAIOR_QUE_ZERO << "0";
        // Fourteen digits with no comma: the first thirteen stay as the integer part and the last
        // becomes the decimal.
        QTest::newRow("valor do frete") << "mskVlUnitMedidaDI_PE(1)" << "12345678901234" << ""
                                        << "1234567890123,4";
        QTest::newRow("valor do seguro zero") << "mskVlUnitMedidaDI_PE(2)" << "0,00" << IGUAL_A_ZERO << "0,00";
    }
    void regrasDosCampos()
    {
        QFETCH(QString, campo);
        QFETCH(QString, digitado);
        QFETCH(QString, mensagem);
        QFETCH(QString, fica);
        Cenario c([] { Item(300, QStringLiteral("001")); });
        c.ateDI();
        // Index 24 is the digit after "txtProdutoEstrangeiroDI(". Parts 0 to 2 belong to the older
        // form, so that form is chosen first to show them.
        if (campo.startsWith(QLatin1String("txtProdutoEstrangeiroDI(")) && campo.at(24).digitValue() <= 2)
            c.clica(c.j->paginaPE->optAnterior1997_tabProdutoEstrangeiro_DI);
        auto* w = qobject_cast<plat::CampoTexto*>(teste::Controle(c.j, campo));
        QVERIFY(w);
        // digitaESai types, leaves with Tab, then checks the message (or its absence) and the text
        // that stays.
        c.digitaESai(w, digitado, mensagem, fica);
    }

    // Every part, currency and value takes its whole text as the selection on entry.
    void selecionaAoEntrar()
    {
        Cenario c([] { Item(300, QStringLiteral("001")); });
        c.ateDI();
        // The value frames are set from the boxes before the currency and value fields are focused
        // below.
        c.j->paginaPE->HabilitaValoresDI_PE();
        c.clica(c.j->paginaPE->optAnterior1997_tabProdutoEstrangeiro_DI);
        QList<std::pair<plat::CampoTexto*, QString>> campos = {
            {c.t(0), "96"}, {c.t(1), "1234567"}, {c.t(2), "123456"}, {c.t(4), "001"}, {c.t(5), "01"}};
        for (int i = 0; i < 3; ++i)
            campos << std::pair<plat::CampoTexto*, QString>{c.moeda(i), "220"}
                   << std::pair<plat::CampoTexto*, QString>{c.valor(i), "1,5"};
        for (const auto& [campo, texto] : campos) {
            campo->defineTexto(texto);
            campo->setFocus(Qt::TabFocusReason);
            // The whole non-empty text must be selected from position 0; the object name
            // identifies a failing field.
            QVERIFY2(campo->selStart() == 0 && campo->selLength() == campo->text().size() && campo->selLength() > 0,
                     qPrintable(campo->objectName()));
        }
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // Which pages a failure brings forward, the field left while "Dados Gerais" and the item
    // sub-page are shown: the parts and the quantity's zero both, a unit value's zero the PE
    // page only, a format none.
    void paginasDaFalha_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("paginas");
        QTest::newRow("ano") << "txtProdutoEstrangeiroDI(0)" << "49" << INVALIDO << "1/1";
        QTest::newRow("adição") << "txtProdutoEstrangeiroDI(4)" << "0" << MAIOR_QUE_ZERO << "1/1";
        // A zero unit value brings forward only the PE page and leaves the sub-page on its first
        // tab.
        QTest::newRow("valor zero") << "mskVlUnitMedidaDI_PE(0)" << "0" << IGUAL_A_ZERO << "1/0";
        // Fourteen integer digits break the 13-and-7 format, which moves no page at all.
        QTest::newRow("vírgula longe") << "mskVlUnitMedidaDI_PE(0)" << "12345678901234,5" << FORMATO_13_7 << "0/0";
        // The quantity's zero brings both pages forward, like the parts, while too many integers
        // in it move none.
        QTest::newRow("quantidade zero") << "mskProdutoEstrangeiroDI(0)" << "0,00" << MAIOR_QUE_ZERO << "1/1";
        QTest::newRow("quantidade longa") << "mskProdutoEstrangeiroDI(0)" << "1234567890,5"
                                          << "Formato inválido! Devem ser no máximo 9 inteiros e 5 decimais!" << "0/0";
    }
    void paginasDaFalha()
    {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QString, mensagem);
        QFETCH(QString, paginas);
        Cenario c([] { Item(300, QStringLiteral("001")); });
        c.ateDI();
        auto* w = qobject_cast<plat::CampoTexto*>(teste::Controle(c.j, campo));
        // defineTexto writes the text without any leaving, and the check shows the setter kept it
        // as given.
        w->defineTexto(valor);
        QCOMPARE(w->texto(), valor);
        // Both tab widgets go back to their first page and the messages are cleared. The pages the
        // failure brings forward and its single message can then be read on their own.
        c.j->paginaPE->tabProdutoEstrangeiro->setTab(0);
        c.j->tabDeclaracao->setTab(0);
        c.mensagens.limpa();
        // LostFocus is emitted directly, as code may leave the field, rather than by a user's Tab.
        emit w->LostFocus();
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.paginas(), paginas);
    }

    // A currency of three digits missing from MOEDA: the message at the third digit, the code
    // kept and selected in its box.
    void moedaDesconhecida()
    {
        Cenario c([] { Item(300, QStringLiteral("001")); });
        c.ateDI();
        // Two digits are not yet a code, so no currency is looked up.
        teste::Digita(c.moeda(1), QStringLiteral("99"));
        QCOMPARE(c.mensagens.quantidade(), 0);
        // The third digit completes a code missing from MOEDA: the message appears, the focus
        // stays and the code is left selected.
        QTest::keyClick(c.moeda(1), Qt::Key_9);
        QCOMPARE(c.mensagens.textos(), QStringList{MOEDA_DESCONHECIDA});
        QCOMPARE(c.foco(), c.moeda(1));
        QCOMPARE(c.moeda(1)->selectedText(), QStringLiteral("999"));
        // Letters never stay.
        teste::Digita(c.moeda(2), QStringLiteral("2a2"));
        // The "a" is dropped while typing, so only the two digits stay.
        QCOMPARE(c.moeda(2)->texto(), QStringLiteral("22"));
    }

    // A wrong adição left by clicking "Produto": one message, the sub-page as it was. The same
    // failure reported while "Produto" is shown brings the sub-page back without its entering
    // steps. The user's own return to the sub-page still starts it afresh.
    void falhaNaoReiniciaSubpagina()
    {
        Cenario c([] { Item(300, QStringLiteral("001")); });
        frmVUTindividualNovo* j = c.j;
        c.ateDI();
        // Code, item, currency and a zero adição are filled. The adição is typed last, so it is
        // the field being left when the tab is clicked.
        j->paginaPE->txtCodigoControleInternoProduto->defineTexto(QStringLiteral("AB"));
        teste::Digita(c.t(5), QStringLiteral("3"));
        teste::Digita(c.moeda(0), QStringLiteral("220"));
        teste::Digita(c.t(4), QStringLiteral("0"));
        auto digitado = [&] {
            return QStringList{j->paginaPE->txtCodigoControleInternoProduto->texto(), c.t(4)->texto(), c.t(5)->texto(),
                               c.moeda(0)->texto()};
        };
        // Item "3" already shows as "03" after its own leaving.
        const QStringList antes = {"AB", "0", "03", "220"};
        QCOMPARE(digitado(), antes);
        c.mensagens.limpa();

        // Clicking Produto leaves the adição. The result is one message, and the sub-page is kept
        // with item, options, state and typed text unchanged.
        teste::ClicaAba(j->paginaPE->tabProdutoEstrangeiro, 0);
        QCOMPARE(c.mensagens.textos(), QStringList{MAIOR_QUE_ZERO});
        QCOMPARE(c.paginas(), QStringLiteral("1/1"));
        QCOMPARE(c.foco(), c.t(4));
        QCOMPARE(j->paginaPE->cboItem->listIndex(), 0);
        QCOMPARE(c.opcoes(), QStringLiteral("xe-e-e"));
        QCOMPARE(c.estado(), QStringLiteral("110000 eddd"));
        QCOMPARE(digitado(), antes);

        // Reported while "Produto" is shown (the field left as code may leave it).
        j->paginaPE->tabProdutoEstrangeiro->setTab(0);
        c.mensagens.limpa();
        // The tab was switched by setTab, without the user's click, before the failure is reported
        // here; the sub-page comes back without its entering steps.
        emit c.t(4)->LostFocus();
        QCOMPARE(c.mensagens.textos(), QStringList{MAIOR_QUE_ZERO});
        QCOMPARE(c.paginas(), QStringLiteral("1/1"));
        QCOMPARE(c.foco(), c.t(4));
        QCOMPARE(j->paginaPE->cboItem->listIndex(), 0);
        QCOMPARE(c.opcoes(), QStringLiteral("xe-e-e"));
        QCOMPARE(c.estado(), QStringLiteral("110000 eddd"));
        QCOMPARE(digitado(), antes);

        // Corrected, then "Produto" and back by the user: the sub-page starts again.
        teste::Digita(c.t(4), QStringLiteral("2"));
        // The adição was corrected to "2", so this click goes through to Produto.
        teste::ClicaAba(j->paginaPE->tabProdutoEstrangeiro, 0);
        QCOMPARE(c.paginas(), QStringLiteral("1/0"));
        c.entra();
        QCOMPARE(j->paginaPE->cboItem->listIndex(), -1);
        QCOMPARE(j->paginaPE->txtCodigoControleInternoProduto->texto(), QString());
        QCOMPARE(c.opcoes(), QStringLiteral("-e-e-e"));
        QCOMPARE(c.estado(), QStringLiteral("000000 hhhh"));
        // The messages were last cleared before the second failure, so the one text left is that
        // failure's: the correction, the tab change and the new entry added none.
        QCOMPARE(c.mensagens.textos(), QStringList{MAIOR_QUE_ZERO});
    }

    // "Não" empties the number, shows the parts and unticks, then disables, the suspension;
    // "Sim" empties the parts and frees the box without ticking it.
    void formasDoNumero()
    {
        Cenario c([] { Item(300, QStringLiteral("001")); });
        frmVUTindividualNovo* j = c.j;
        c.ateDI();
        // The suspension is ticked first so that its unticking by "Não" can be seen.
        j->paginaPE->chk_Suspensao_DI_TabPE->setValue(plat::MARCADO);
        teste::Digita(j->paginaPE->mskNumDI_PE, QStringLiteral("0712345676"));
        QCOMPARE(j->paginaPE->mskNumDI_PE->digitos(), QStringLiteral("0712345676"));
        // Choosing the older form empties the electronic number, shows the older frame and
        // unticks, then disables, the suspension.
        c.clica(j->paginaPE->optAnterior1997_tabProdutoEstrangeiro_DI);
        QCOMPARE(j->paginaPE->mskNumDI_PE->digitos(), QString());
        QVERIFY(!j->paginaPE->fraAnterior1997_tabProdutoEstrangeiro_DI->isHidden());
        QVERIFY(j->paginaPE->fraPosterior1997_tabProdutoEstrangeiro_DI->isHidden());
        QCOMPARE(j->paginaPE->chk_Suspensao_DI_TabPE->value(), plat::DESMARCADO);
        QVERIFY(!j->paginaPE->chk_Suspensao_DI_TabPE->isEnabled());

        teste::Digita(c.t(0), QStringLiteral("96"));
        teste::Digita(c.t(1), QStringLiteral("1234567"));
        teste::Digita(c.t(2), QStringLiteral("123456"));
        // Going back to the electronic form empties the filled parts. The suspension returns
        // enabled but still unticked.
        c.clica(j->paginaPE->optPosterior1997_tabProdutoEstrangeiro_DI);
        QCOMPARE((QStringList{c.t(0)->texto(), c.t(1)->texto(), c.t(2)->texto()}), QStringList(3, QString()));
        QVERIFY(j->paginaPE->fraAnterior1997_tabProdutoEstrangeiro_DI->isHidden());
        QVERIFY(!j->paginaPE->fraPosterior1997_tabProdutoEstrangeiro_DI->isHidden());
        QCOMPARE(j->paginaPE->chk_Suspensao_DI_TabPE->value(), plat::DESMARCADO);
        QVERIFY(j->paginaPE->chk_Suspensao_DI_TabPE->isEnabled());
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // The value frames after each combination of the three boxes, from fields holding values:
    // closed exactly with no suspension and Decreto-Lei equal to obsolescence; closing empties
    // and greys the six fields and their buttons, opening keeps them as they are. The boxes'
    // clicks have switched the frames already on the way; the values are written after them.
    void habilitaValores_data()
    {
        QTest::addColumn<int>("decretoLei");
        QTest::addColumn<int>("obsolescencia");
        QTest::addColumn<int>("suspensao");
        QTest::addColumn<bool>("aberto");
        // All eight combinations. A frame is open when the suspension is ticked or Decreto-Lei
        // differs from obsolescence: DL 1, obsolescence 1, suspension 0 gives closed, while DL 1,
        // obsolescence 0, suspension 0 gives open.
        for (int d : {0, 1})
            for (int o : {0, 1})
                for (int s : {0, 1})
                    QTest::addRow("DL %d, obsolescência %d, suspensão %d", d, o, s) << d << o << s << (s == 1 || d != o);
    }
    void habilitaValores()
    {
        QFETCH(int, decretoLei);
        QFETCH(int, obsolescencia);
        QFETCH(int, suspensao);
        QFETCH(bool, aberto);
        Cenario c([] { Item(300, QStringLiteral("001")); });
        frmVUTindividualNovo* j = c.j;
        c.ateDI();
        // The boxes are set first and the six fields filled after, so closing must empty values
        // written while the frames were already shut.
        j->paginaPE->chkDecretoLei28867_tabProdutoEstrangeiro_DI->setValue(decretoLei);
        j->paginaPE->chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI->setValue(obsolescencia);
        j->paginaPE->chk_Suspensao_DI_TabPE->setValue(suspensao);
        // Currency and value alternate here, in the same order that valores() reads them.
        const QStringList cheios = {"220", "1", "978", "2", "220", "3"};
        for (int i = 0; i < 3; ++i) {
            c.moeda(i)->defineTexto(cheios.at(2 * i));
            c.valor(i)->defineTexto(cheios.at(2 * i + 1));
        }
        j->paginaPE->HabilitaValoresDI_PE();
        auto confere = [&](bool abertos) {
            for (int i = 0; i < 3; ++i) {
                // Frame i holds currency i, value i and cmdAssistenteMoeda[i], for product,
                // freight and insurance in turn.
                const QWidget* frame = std::array<QWidget*, 3>{j->paginaPE->fraProduto_tabProdutoEstrangeiro_DI,
                                                              j->paginaPE->fraFreteInternacional_tabProdutoEstrangeiro_DI,
                                                              j->paginaPE->fraSeguroInternacional_tabProdutoEstrangeiro_DI}[i];
                QCOMPARE(frame->isEnabled(), abertos);
                QVERIFY(abertos ? Aberto(c.moeda(i)) : Fechado(c.moeda(i)));
                QVERIFY(abertos ? Aberto(c.valor(i)) : Fechado(c.valor(i)));
                QCOMPARE(j->cmdAssistenteMoeda[i]->isEnabled(), abertos);
            }
        };
        confere(aberto);
        // Closed frames leave six empty texts, and open ones keep the values exactly as written.
        QCOMPARE(c.valores(), aberto ? cheios : QStringList(6, QString()));
        if (!aberto) {
            // Opened again by the suspension: empty until the user types.
            j->paginaPE->chk_Suspensao_DI_TabPE->setValue(plat::MARCADO);
            j->paginaPE->HabilitaValoresDI_PE();
            confere(true);
            QCOMPARE(c.valores(), QStringList(6, QString()));
        }
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // The clearing's writes in their order, from an entry with everything filled and the
    // older form chosen; it ends on the electronic form.
    void limpaCampos()
    {
        Cenario c([] { Item(300, QStringLiteral("001")); });
        frmVUTindividualNovo* j = c.j;
        c.ateDI();
        // The test starts from the older form, so the clearing's return to the electronic one
        // shows as two toggles.
        c.clica(j->paginaPE->optAnterior1997_tabProdutoEstrangeiro_DI);
        j->paginaPE->mskNumDI_PE->defineTexto(QStringLiteral("0712345676"));
        // Index 3 has no field, so its empty text is never written.
        const QStringList textos = {"96", "1234567", "123456", "", "001", "01"};
        for (int i : {0, 1, 2, 4, 5})
            c.t(i)->defineTexto(textos.at(i));
        c.quantidade()->defineTexto(QStringLiteral("3"));
        // Decreto-Lei is unticked and the other two boxes ticked, the opposite of what the
        // clearing leaves, so each box must report a change.
        j->paginaPE->chkDecretoLei28867_tabProdutoEstrangeiro_DI->setValue(plat::DESMARCADO);
        j->paginaPE->chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI->setValue(plat::MARCADO);
        j->paginaPE->chk_Suspensao_DI_TabPE->setValue(plat::MARCADO);
        for (int i = 0; i < 3; ++i) {
            c.moeda(i)->defineTexto(QStringLiteral("220"));
            c.valor(i)->defineTexto(QStringLiteral("1"));
        }
        c.mensagens.limpa();

        QStringList escritas;
        // Indexed controls are named with their Index property, as in "txtMoedaDI_PE(0)".
        auto nome = [](const QObject* o) {
            const QVariant e = o->property("Index");
            return o->objectName() + (e.isValid() ? QStringLiteral("(%1)").arg(e.toInt()) : QString());
        };
        const QList<plat::CampoTexto*> campos = {j->paginaPE->mskNumDI_PE, c.t(0),      c.t(1),      c.t(2),
                                                  c.t(4),        c.t(5),      c.quantidade(), c.moeda(0),
                                                  c.valor(0),    c.moeda(1),  c.valor(1),  c.moeda(2),
                                                  c.valor(2)};
        // A text field records its name and new text on Change, a box its value on Click, and an
        // option each toggle. All go into one list, so their relative order is checked.
        for (plat::CampoTexto* w : campos)
            connect(w, &plat::CampoTexto::Change, j, [&, w] { escritas << nome(w) + QLatin1Char('=') + w->texto(); });
        for (plat::CaixaMarcacao* b : {j->paginaPE->chkDecretoLei28867_tabProdutoEstrangeiro_DI,
                                       j->paginaPE->chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI, j->paginaPE->chk_Suspensao_DI_TabPE})
            connect(b, &plat::CaixaMarcacao::Click, j, [&, b] { escritas << nome(b) + QString::number(b->value()); });
        for (plat::BotaoOpcao* o : {j->paginaPE->optAnterior1997_tabProdutoEstrangeiro_DI, j->paginaPE->optPosterior1997_tabProdutoEstrangeiro_DI})
            connect(o, &QAbstractButton::toggled, j, [&, o](bool v) { escritas << nome(o) + QString::number(v); });

        j->paginaPE->LimpaCamposPE_DI();
        // The fields are emptied first, in this order. Then Decreto-Lei is ticked and the other
        // two boxes unticked, and last the older option turns off before the electronic one turns
        // on.
        QCOMPARE(escritas, (QStringList{"mskNumDI_PE=",
                                        "txtProdutoEstrangeiroDI(0)=",
                                        "txtProdutoEstrangeiroDI(1)=",
                                        "txtProdutoEstrangeiroDI(2)=",
                                        "txtProdutoEstrangeiroDI(4)=",
                                        "txtProdutoEstrangeiroDI(5)=",
                                        "mskProdutoEstrangeiroDI(0)=",
                                        "txtMoedaDI_PE(0)=",
                                        "mskVlUnitMedidaDI_PE(0)=",
                                        "txtMoedaDI_PE(1)=",
                                        "mskVlUnitMedidaDI_PE(1)=",
                                        "txtMoedaDI_PE(2)=",
                                        "mskVlUnitMedidaDI_PE(2)=",
                                        "chkDecretoLei28867_tabProdutoEstrangeiro_DI1",
                                        "chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI0",
                                        "chk_Suspensao_DI_TabPE0",
                                        "optAnterior1997_tabProdutoEstrangeiro_DI0",
                                        "optPosterior1997_tabProdutoEstrangeiro_DI1"}));
        // The clearing ends with the electronic frame shown and the suspension enabled.
        QVERIFY(!j->paginaPE->fraPosterior1997_tabProdutoEstrangeiro_DI->isHidden());
        QVERIFY(j->paginaPE->fraAnterior1997_tabProdutoEstrangeiro_DI->isHidden());
        QVERIFY(j->paginaPE->chk_Suspensao_DI_TabPE->isEnabled());
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // The check, step by step from a valid DI: its message, the focus, no page switched.
    void validacao_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        // Each case is "field=value" applied over a valid entry. The message is the rule that
        // change breaks, and the focus goes to the field it concerns.
        QTest::newRow("número vazio") << "numero=" << "O campo número da DI deve ser preenchido." << "mskNumDI_PE";
        QTest::newRow("número de nove dígitos") << "numero=071234567" << "DI incorreta." << "mskNumDI_PE";
        QTest::newRow("antiga sem seqüencial") << "antiga=96|1234567|" << "Os campos ano, órgão e seqüencial devem ser preenchidos."
                                               << "txtProdutoEstrangeiroDI(0)";
        // Blanks in a part count as empty.
        QTest::newRow("antiga com órgão em branco") << "antiga=96|   |123456"
                                                    << "Os campos ano, órgão e seqüencial devem ser preenchidos."
                                                    << "txtProdutoEstrangeiroDI(0)";
        QTest::newRow("adição") << "t4=" << msg::ADICAO_VAZIA_PEI << "txtProdutoEstrangeiroDI(4)";
        QTest::newRow("item") << "t5=" << msg::ITEM_ADICAO_VAZIO_PEI << "txtProdutoEstrangeiroDI(5)";
        QTest::newRow("quantidade") << "qt=" << msg::QUANTIDADE_NULA_DI_PEI << "mskProdutoEstrangeiroDI(0)";
        QTest::newRow("moeda do produto") << "moeda0=" << MOEDA_NULA << "txtMoedaDI_PE(0)";
        QTest::newRow("moeda do produto desconhecida") << "moeda0=999" << MOEDA_DESCONHECIDA << "txtMoedaDI_PE(0)";
        QTest::newRow("valor do produto vazio") << "valor0=" << VALOR_NULO << "mskVlUnitMedidaDI_PE(0)";
        // A zero product value is refused just like an empty one.
        QTest::newRow("valor do produto zero") << "valor0=0,0" << VALOR_NULO << "mskVlUnitMedidaDI_PE(0)";
        // Freight with a value but no currency fails on the currency, and with a currency but no
        // value fails on the value.
        QTest::newRow("frete sem moeda") << "valor1=12,5" << MOEDA_NULA << "txtMoedaDI_PE(1)";
        QTest::newRow("frete sem valor") << "moeda1=978" << VALOR_NULO << "mskVlUnitMedidaDI_PE(1)";
        QTest::newRow("seguro de moeda desconhecida") << "moeda2=123" << MOEDA_DESCONHECIDA << "txtMoedaDI_PE(2)";
    }
    void validacao()
    {
        QFETCH(QString, caso);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        Cenario c([] { Item(300, QStringLiteral("001")); });
        frmVUTindividualNovo* j = c.j;
        c.ateDI();
        // The frames are set from the boxes before preencheValido fills a valid entry.
        j->paginaPE->HabilitaValoresDI_PE();
        c.preencheValido();
        // The text before "=" names the field and the rest is its value; right(1) gives the index
        // for t, moeda and valor.
        const QString campo = caso.section(QLatin1Char('='), 0, 0);
        const QString valor = caso.section(QLatin1Char('='), 1);
        if (campo == QLatin1String("numero"))
            j->paginaPE->mskNumDI_PE->defineTexto(valor);
        if (campo == QLatin1String("antiga")) {
            c.clica(j->paginaPE->optAnterior1997_tabProdutoEstrangeiro_DI);
            for (int i = 0; i < 3; ++i)
                c.t(i)->defineTexto(valor.section(QLatin1Char('|'), i, i));
        }
        if (campo == QLatin1String("t4") || campo == QLatin1String("t5"))
            c.t(campo.right(1).toInt())->defineTexto(valor);
        if (campo == QLatin1String("qt"))
            c.quantidade()->defineTexto(valor);
        if (campo.startsWith(QLatin1String("moeda")))
            c.moeda(campo.right(1).toInt())->defineTexto(valor);
        if (campo.startsWith(QLatin1String("valor")))
            c.valor(campo.right(1).toInt())->defineTexto(valor);
        // Focus is moved to the list first, so the check's own focus move can be observed.
        j->paginaPE->cboItem->setFocus();
        c.mensagens.limpa();
        QVERIFY(!j->paginaPE->ValidaDadosPE_DI());
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        QCOMPARE(c.foco(), teste::Controle(j, foco));
        // The page state stays "1/1", so the check moves no page.
        QCOMPARE(c.paginas(), QStringLiteral("1/1"));
        // An unknown currency is also left selected in its box.
        if (mensagem == MOEDA_DESCONHECIDA)
            QCOMPARE(qobject_cast<plat::CampoTexto*>(c.foco())->selectedText(), valor);
    }

    // What passes: freight and insurance left empty (their values become "0", the currencies
    // stay empty), a value of 0 without a currency, closed frames holding nothing. An empty
    // pair set to "0" keeps it when a later pair fails.
    void validacaoPassa()
    {
        Cenario c([] { Item(300, QStringLiteral("001")); });
        frmVUTindividualNovo* j = c.j;
        c.ateDI();
        j->paginaPE->HabilitaValoresDI_PE();
        c.preencheValido();
        // Insurance gets a value with no currency while freight's pair is empty. The check fails
        // on insurance, after freight's empty value has already become "0".
        c.valor(2)->defineTexto(QStringLiteral("3"));
        c.mensagens.limpa();
        QVERIFY(!j->paginaPE->ValidaDadosPE_DI());
        QCOMPARE(c.mensagens.textos(), QStringList{MOEDA_NULA});
        QCOMPARE(c.foco(), c.moeda(2));
        QCOMPARE(c.valores(), (QStringList{"220", "10", "", "0", "", "3"}));

        // A value of 0 with no currency passes the check.
        c.valor(2)->defineTexto(QStringLiteral("0"));
        c.mensagens.limpa();
        QVERIFY(j->paginaPE->ValidaDadosPE_DI());
        QCOMPARE(c.mensagens.quantidade(), 0);
        QCOMPARE(c.valores(), (QStringList{"220", "10", "", "0", "", "0"}));

        // No box ticked: the frames closed and empty, nothing asked of them.
        j->paginaPE->chkDecretoLei28867_tabProdutoEstrangeiro_DI->setValue(plat::DESMARCADO);
        // Unticking Decreto-Lei closes the frames here, which empties all six fields.
        j->paginaPE->HabilitaValoresDI_PE();
        QVERIFY(j->paginaPE->ValidaDadosPE_DI());
        // The passing check leaves closed frames empty and does not fill them with "0".
        QCOMPARE(c.valores(), QStringList(6, QString()));

        // The older form passes on its parts alone.
        c.clica(j->paginaPE->optAnterior1997_tabProdutoEstrangeiro_DI);
        for (auto [i, parte] : {std::pair{0, "96"}, std::pair{1, "1234567"}, std::pair{2, "123456"}})
            c.t(i)->defineTexto(QLatin1String(parte));
        // The number was emptied when the older form was chosen, and the parts alone satisfy the
        // check.
        QVERIFY(j->paginaPE->ValidaDadosPE_DI());
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // The item's DIs of a stored declaration: this item's only, this invoice's only, in key
    // order, the number through its pattern; row 1 current, the three buttons closed.
    void grade()
    {
        Cenario c([] {
            Item(300, QStringLiteral("001"));
            Item(301, QStringLiteral("002"));
            Executa(QStringLiteral("INSERT INTO NOTA_FISCAL_SAIDA (ID_NFS, ID_VUT_MICRO) VALUES (40001, ?)"), {ID});
            Item(302, QStringLiteral("001"), 40001);
            // Item 300 has DIs 12 (older form) and 10, inserted out of key order; 301 has 11, and
            // 302, on invoice 40001, has 13.
            DI(12, 300, QString(), QStringLiteral("961234567123456"), QStringLiteral("002"), QStringLiteral("01"));
            DI(10, 300, QStringLiteral("0712345676"), QString(), QStringLiteral("001"), QStringLiteral("01"));
            DI(11, 301, QStringLiteral("0812345678"), QString(), QStringLiteral("001"), QStringLiteral("01"));
            DI(13, 302, QStringLiteral("0912345670"), QString(), QStringLiteral("001"), QStringLiteral("01"));
        });
        frmVUTindividualNovo* j = c.j;
        plat::Grade* g = j->paginaPE->grdConsultaDI_tabProdutoEstrangeiro;
        // Before entering, the grid already has its nine columns and title row. Columns 1 and 8,
        // of width 0, hold the item's and the DI's keys, as the rows below show.
        QCOMPARE(g->cols(), 9);
        QList<int> larguras;
        for (int col = 0; col < 9; ++col)
            larguras << g->colWidth(col);
        QCOMPARE(larguras, (QList<int>{300, 0, 950, 2000, 2000, 2000, 1200, 1150, 0}));
        QCOMPARE(teste::LinhaDaGrade(g, 0), (QStringList{"", "", "Item", "Código do Produto", "Núm. DI",
                                                           "Núm. DI Antiga", "Adição", "Item DI", ""}));

        c.ateDI();
        QCOMPARE(g->rows(), 3);
        // DI 10 comes before 12 by key. An electronic number is shown through its pattern, an
        // empty one as the bare pattern, and the older number as stored.
        QCOMPARE(teste::LinhaDaGrade(g, 1),
                 (QStringList{"", "300", "001", "AB", "07/1234567-6", "", "001", "01", "10"}));
        QCOMPARE(teste::LinhaDaGrade(g, 2),
                 (QStringList{"", "300", "001", "AB", "  /       - ", "961234567123456", "002", "01", "12"}));
        QCOMPARE(g->row(), 1);
        QCOMPARE(c.estado(), QStringLiteral("110000 eddd"));

        // A reload: row 1 made current inside it, and so loaded, before the three buttons close.
        for (plat::BotaoComando* b : {j->paginaPE->cmdAlterar_TabPE, j->paginaPE->cmdExcluir_TabPE, j->paginaPE->cmdLimpar_TabPE})
            b->setEnabled(true);
        // The buttons were enabled just above; after the reload they must be closed again.
        j->paginaPE->LimpaCamposPE_DI();
        // idDIPE is zeroed, so its return to 10 proves the reload made row 1 current and loaded
        // it.
        j->idDIPE = 0;
        j->paginaPE->CarregaGridPE_DI();
        QCOMPARE(g->rows(), 3);
        QCOMPARE(j->idDIPE, 10);
        QCOMPARE(j->paginaPE->mskNumDI_PE->digitos(), QStringLiteral("0712345676"));
        QCOMPARE(c.estado(), QStringLiteral("110000 eddd"));

        // Another item: its own DI only. No item: the title row only.
        j->paginaPE->cboItem->setListIndex(1);
        j->paginaPE->CarregaGridPE_DI();
        QCOMPARE(g->rows(), 2);
        QCOMPARE(g->textMatrix(1, 8), QStringLiteral("11"));
        // With no item chosen, the grid keeps only its title row.
        j->paginaPE->cboItem->setListIndex(-1);
        j->paginaPE->CarregaGridPE_DI();
        QCOMPARE(g->rows(), 1);
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // An item number holding an apostrophe reaches the statements as a value.
    void numeroComApostrofo()
    {
        Cenario c([] {
            // An item numbered with an apostrophe: the list shows it as typed and the grid finds
            // its one DI under the title row.
            Item(300, QStringLiteral("1'"));
            DI(10, 300, QStringLiteral("0712345676"), QString(), QStringLiteral("001"), QStringLiteral("01"));
        });
        c.ateDI();
        QCOMPARE(c.j->paginaPE->cboItem->texto(), QStringLiteral("1'"));
        QCOMPARE(c.j->paginaPE->grdConsultaDI_tabProdutoEstrangeiro->rows(), 2);
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    void aparencia()
    {
        Cenario c([] {
            Item(300, QStringLiteral("001"));
            DI(10, 300, QStringLiteral("0712345676"), QString(), QStringLiteral("001"), QStringLiteral("01"));
        });
        frmVUTindividualNovo* j = c.j;
        // The window is sized to its size hint, so the layout check runs at its natural size.
        j->resize(j->sizeHint());
        c.ateDI();
        j->paginaPE->HabilitaValoresDI_PE();
        j->paginaPE->txtCodigoControleInternoProduto->defineTexto(QStringLiteral("AB"));
        j->paginaPE->txtQuantidadeTotalProduto->defineTexto(QStringLiteral("3,00000"));
        j->paginaPE->lblQuantidadeDI_PE->setText(QStringLiteral("Quant. comercial em METRO"));
        c.preencheValido();
        // Tab leaves the product value, so that leaving runs before the capture.
        QTest::keyClick(c.valor(0), Qt::Key_Tab);
        teste::Captura(j);
        QList<QWidget*> campos = {j->paginaPE->cboItem, j->paginaPE->txtCodigoControleInternoProduto, j->paginaPE->txtQuantidadeTotalProduto,
                                  j->paginaPE->optDI_tabProdutoEstrangeiro, j->paginaPE->optDSI_tabProdutoEstrangeiro,
                                  j->paginaPE->optNFA_tabProdutoEstrangeiro, j->paginaPE->optPosterior1997_tabProdutoEstrangeiro_DI,
                                  j->paginaPE->optAnterior1997_tabProdutoEstrangeiro_DI, j->paginaPE->mskNumDI_PE, c.t(4), c.t(5),
                                  c.quantidade(), j->paginaPE->lblQuantidadeDI_PE, j->paginaPE->chkDecretoLei28867_tabProdutoEstrangeiro_DI,
                                  j->paginaPE->chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI, j->paginaPE->chk_Suspensao_DI_TabPE,
                                  j->paginaPE->grdConsultaDI_tabProdutoEstrangeiro, j->paginaPE->cmdIncluir_TabPE, j->paginaPE->cmdLimpar_TabPE};
        for (int i = 0; i < 3; ++i)
            campos << c.moeda(i) << c.valor(i) << j->cmdAssistenteMoeda[i];
        const QRect pagina = j->paginaPE->tabProdutoEstrangeiro->currentWidget()->rect();
        // Each control must be visible, at least 16 by 11, and lie wholly inside the current
        // sub-page.
        for (QWidget* w : campos) {
            QVERIFY2(w->isVisible() && w->width() > 15 && w->height() > 10, qPrintable(w->objectName()));
            // The control's rectangle, in the current sub-page's coordinates.
            const QRect r(w->mapTo(j->paginaPE->tabProdutoEstrangeiro->currentWidget(), QPoint(0, 0)), w->size());
            QVERIFY2(pagina.contains(r), qPrintable(w->objectName()));
        }
    }
};

QTEST_MAIN(TesteDocumentosPEIndividual)
#include "tst_documentospeindividual.moc"
