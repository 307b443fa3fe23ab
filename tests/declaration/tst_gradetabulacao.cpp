// Stored texts holding a tab, in the grids of both declaration windows: each grid stores a row
// whose texts hold tabs beside rows without, the row with tabs is clicked, and the entry, Alterar
// and Excluir must all act on that row alone. A tab stays inside its own cell; the hidden keys
// after it are read from their own columns. Also a backup restored with a tab in a product code.
#include "ApoioTeste.h"
#include "CenarioDocumentosInsumoIndividual.h"
#include "CenarioDocumentosPEIndividual.h"
#include "CenarioPEIndividual.h"
#include "DeclaracaoDourada.h"
#include "DocumentosInsumoTeste.h"
#include "MensalTeste.h"

#include "checks/Verificacoes.h"
#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "declaration/CodigosDiferenca.h"
#include "filepicker/frmManipulaArquivo.h"
#include "individual/PaginaPEIndividual.h"
#include "individual/PaginaPIcomPPBIndividual.h"
#include "individual/frmVUTindividualNovo.h"
#include "monthly/Pagina100Nacional.h"
#include "monthly/PaginaPE.h"
#include "monthly/PaginaPIcomPPB.h"
#include "monthly/PaginaPIsemPPB.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/CampoTexto.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "recordfile/RestauraArquivoVUT.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTest>

#include <functional>
#include <memory>
#include <tuple>

using namespace vut;

namespace {

using teste::Consulta;

// A product code with a tab between its two letters. The cases store it as an item's or insumo's
// code, and the grid must show it whole in one cell, not split where the tab falls.
const QString CODIGO_TAB = QStringLiteral("A\tB");
// A legal ground holding a tab, stored in the II justification columns so that a justification
// cell also carries a tab.
const QString JUSTIFICATIVA_TAB = QStringLiteral("Lei 8.387/91\tart. 2");

// Runs one statement on the shared connection `cn`, binding `valores` to the statement's "?" marks
// in order. Every fixture below goes through it, so every row a case stores lands in the database
// the windows read.
void Executa(const QString& sql, const QVariantList& valores = {}) { ExecutaSQL(cn, Sql(sql, valores)); }

// A window opened on its page with the grid loaded; `dono` keeps the environment alive.
struct Aberta {
    // Owns whichever environment built the window (a scenario, a monthly opening or an individual
    // environment). A shared_ptr<void> keeps the right deleter, so the environment and its window
    // live exactly as long as this Aberta.
    std::shared_ptr<void> dono;
    QWidget* janela = nullptr;
    // Points into the environment `dono` holds, so it is valid only while that Aberta is alive.
    teste::Mensagens* mensagens = nullptr;
};

// Clicks the button named `botao` in `janela`. It requires the control to be a button and enabled,
// then presses six pixels from its left edge at half its height, a point inside any button the
// grids' pages show.
void Clica(QWidget* janela, const QString& botao)
{
    auto* b = qobject_cast<QAbstractButton*>(teste::Controle(janela, botao));
    QVERIFY2(b, qPrintable(botao));
    QVERIFY2(b->isEnabled(), qPrintable(botao));
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// Wraps an individual environment, or a scenario built on one, into an Aberta that shares its
// ownership and uses its message recorder.
Aberta Individual(const std::shared_ptr<teste::AmbienteIndividual>& a, QWidget* janela)
{
    return {a, janela, &a->mensagens};
}

// One grid under test: how to store its rows and open it, where the row with tabs is in the grid
// and the table, what the row's entry shows, what Alterar must write and which buttons to press.
struct CasoGrade {
    // The data row's name in the test report.
    const char* nome = "";
    // Stores the rows (the one keyed `a` holds tabs), opens the window and loads the grid.
    std::function<Aberta()> abre;
    // Object name of the grid control, looked up by name in the open window.
    QString grade;
    // Grid column holding the hidden key of each row. LinhaDaChave looks the key up there, and a
    // tab read as a cell break would push another cell's text into it.
    int colunaChave = 0;
    // Table whose rows the grid shows. It is read back after Alterar and Excluir to prove only row
    // `a` changed.
    QString tabela;
    // Key column of `tabela`. It names row `a` in every query, and the rows not so keyed are the
    // ones that must stay as stored.
    QString chave;
    qint64 a = 0; // the key of the row with tabs; 0: the table's smallest
    QString comTab; // the text with a tab that row `a` shows in a cell of its own
    QList<std::pair<QString, QString>> entrada; // fields and the texts row `a` loads into them
    QList<std::pair<QString, QString>> escolhas; // lists and the entries chosen before Alterar
    // The control typed into between loading the row and pressing Alterar.
    QString campoAlterado;
    QString digitado;
    // SQL expression read back for row `a` after Alterar. Some cases join several columns with '|'
    // so a single value checks them all.
    QString colunaAlterada;
    // What Alterar must store. For example, "7" typed into an item number is stored as "007", and
    // into a quantity as "7,00000".
    QString gravado;
    // Object names of the Alterar and Excluir buttons that act on the chosen row.
    QString alterar;
    QString excluir;
    int colunaClique = 2; // a column the grid shows
};

// A document stored under an invoice item whose product code holds a tab. The documents of
// item "001" (code "A<tab>B") and of item "002" share the grid's layout; a tab read as a cell
// break would shift the last visible cell of the row with tabs into the hidden key column,
// where it names the other item's document.
void ItensComTab()
{
    // Invoice item 300, numbered "001". It is the one whose code is given the tab below.
    teste::docpei::Item(300, QStringLiteral("001"));
    // Invoice item 301, numbered "002", whose code keeps no tab. Its documents are the rows a
    // misread key would reach.
    teste::docpei::Item(301, QStringLiteral("002"));
    // Renames item 300's product code after the item exists, so everything the scenario built for
    // it keeps its key and only the code text gains the tab.
    Executa(QStringLiteral("UPDATE ITEM_NFS SET CD_INT_PROD = ? WHERE ID_ITEM = 300"), {CODIGO_TAB});
}

// Stores one individual foreign-product DI under invoice item `item`, with the DI number, adição
// and item of adição given. Its flags are fixed and its quantity is 2,00000.
void DIPE(qint64 id, qint64 item, const QString& numero, const QString& adicao, const QString& itemAdicao)
{
    Executa(QStringLiteral("INSERT INTO ITEM_DI_PE_IND (ID_ITEM_DI, ID_ITEM, NR_DI, NR_ADICAO_DI, NR_ITEM_ADICAO, "
                           "IND_DL_288_67, IND_OBSOLE_RESIDUO, IND_SUSP_PIS_COFINS, QT_PROD_UNID_NFS) "
                           "VALUES (?, ?, ?, ?, ?, 'S', 'S', 'N', '2,00000')"),
            {id, item, numero, adicao, itemAdicao});
}

// Stores one individual foreign-product DSI under invoice item `item`, with its number and bem.
// Its quantity is 1,00000 and its suspension flag is 'N'.
void DSIPE(qint64 id, qint64 item, const QString& numero, const QString& bem)
{
    Executa(QStringLiteral("INSERT INTO ITEM_DSI_PE_IND (ID_ITEM_DSI, ID_ITEM, NR_DSI, NR_BEM, QT_PROD_UNID_NFS, "
                           "IND_SUSP_PIS_COFINS) VALUES (?, ?, ?, ?, '1,00000', 'N')"),
            {id, item, numero, bem});
}

// Opens the individual documents page of a foreign product: items 300 and 301 with item 300's code
// holding a tab, then whatever `armazena` stores. Finally it chooses the option button `opcao` to
// show one kind of document.
Aberta DocumentoPE(const std::function<void()>& armazena, const char* opcao)
{
    // The setup lambda captures `armazena` by reference, so it is only valid while DocumentoPE
    // runs. The items are stored before `armazena` so the documents can refer to them.
    auto c = std::make_shared<teste::docpei::Cenario>([&] {
        ItensComTab();
        armazena();
    });
    c->entra();
    // Chooses the item list's first entry before the kind, so the grid loads that item's
    // documents.
    c->escolheItem(0);
    // The kind's option is clicked through the scenario, which the page needs before the grid
    // shows documents of that kind.
    c->clica(qobject_cast<QAbstractButton*>(teste::Controle(c->j, QString::fromLatin1(opcao))));
    return Individual(c, c->j);
}

// Monthly foreign products "A<tab>B" and "AB", both bound for Amazônia Ocidental; `armazena` stores
// the documents under each destination's key. The documents' own texts are numbers and a série
// the field rules filter: the text a tab reaches is the product code every row of the grid shows,
// so the rows without a tab are the other product's, kept out of the grid and checked in the table.
Aberta DocumentoPEMensal(const std::function<void(qint64 comTab, qint64 semTab)>& armazena, const char* opcao)
{
    // The monthly declaration opens on the foreign products page. The setup stores both products
    // and one destination each (local '1', quantity 100,00000), then lets `armazena` add the
    // documents under those destinations.
    auto m = std::make_shared<teste::MensalAberta>(PaginaPE::PAGINA, [armazena](const QString& id) {
        QList<qint64> destinos;
        for (const QString& codigo : {CODIGO_TAB, QStringLiteral("AB")}) {
            Executa(QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, CD_INT_PRODUTO, NM_INT_PRODUTO, "
                                   "CD_NCM_PRODUTO, NM_UNID_MED_PROD, IND_MOD_INTERNACAO, QT_PROD_UNID_EST) "
                                   "VALUES (?, ?, 'Nome', '12345678', 'CAIXA', '1', '4,00000')"),
                    {id, codigo});
            // Run right after the product's insert, so the last inserted id is that product's key.
            // The destination must read it before any other insert.
            Executa(QStringLiteral("INSERT INTO DESTINO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_LOCAL_DESTINO, QT_PROD_LOC_DEST) "
                                   "VALUES (?, '1', '100,00000')"),
                    {cn->ultimoIdInserido()});
            // Read after the destination's insert, so this is the destination's key. The one of
            // "A<tab>B" comes first in `destinos`.
            destinos << cn->ultimoIdInserido();
        }
        armazena(destinos.at(0), destinos.at(1));
    });
    PaginaPE* p = m->janela->paginaPE;
    // The document subpage must be shown before the product and destination lists are chosen,
    // since those lists belong to it.
    teste::ClicaAba(p->tabProdutoEstrangeiro, PaginaPE::SUBPAGINA_DOCUMENTO);
    // Choosing "A<tab>B" by its full text also checks that the list holds the code with its tab as
    // one entry.
    teste::Escolhe(p->cboDocProdutoPE, CODIGO_TAB);
    // With product and destination chosen, the option click below loads that destination's
    // documents of one kind.
    teste::Escolhe(p->cboLocalDestinoProduto, teste::AMAZONIA);
    Clica(m->janela, QString::fromLatin1(opcao));
    return Aberta{m, m->janela, &m->mensagens};
}

// Monthly PI sem PPB insumos "A<tab>B" and "IB" of one product bound for Amazônia Ocidental,
// with documents of the kind `tipo` (0 DI, 1 DSI, 2 NF): `documento(i)` gives the columns of
// the first two, of "A<tab>B", and of the third, of "IB". As with the foreign products, the
// documents' own texts are filtered numbers and série and the code every row of the grid shows
// holds the tab: the row without is the other insumo's.
Aberta DocumentoInsumoMensal(int tipo, const std::function<insumoteste::Campos(int)>& documento)
{
    // The insumo documents page of a monthly PI sem PPB declaration.
    auto d = std::make_shared<insumoteste::Documentos>(false);
    // INSERT OR IGNORE adds currency 220 only where it is absent, so an environment that already
    // has it does not fail here.
    Executa(QStringLiteral("INSERT OR IGNORE INTO MOEDA (CD_MOEDA, NM_MOEDA) VALUES ('220', 'DOLAR')"));
    // Stores product P1 and its two insumos, "A<tab>B" and "IB", both in KG with different
    // quantities per product.
    insumoteste::Armazena(d->id, QStringLiteral("P1"), {{QStringLiteral("1"), QStringLiteral("2,00000")}},
                          {{CODIGO_TAB, QStringLiteral("KG"), QStringLiteral("1,50000")},
                           {QStringLiteral("IB"), QStringLiteral("KG"), QStringLiteral("1,00000")}});
    // Documents 0 and 1 go to the insumo with the tab and document 2 to "IB". `documento(i)`
    // varies each one's columns so the rows differ.
    for (int i = 0; i < 3; ++i)
        insumoteste::ArmazenaDocumento(tipo, d->id, i < 2 ? CODIGO_TAB : QStringLiteral("IB"), QStringLiteral("1"),
                                       documento(i), {});
    // Moves the page to the document kind `tipo` of the insumo with the tab, which loads the grid
    // the case checks.
    d->ateTipo(tipo, CODIGO_TAB);
    return Aberta{d, d->janela, &d->mensagens};
}

// The individual PI sem PPB documents of insumo "A<tab>B" (key 100, of item "001") beside those
// of "D'AGUA" (key 101, same item): `armazena` stores them, the kind `tipo` is then chosen. The
// insumo's code is again the one text a tab reaches; the hidden keys follow it in every row.
Aberta DocumentoInsumoIndividual(int tipo, const std::function<void()>& armazena)
{
    // The scenario's insumo 100 takes the tab in its code before the documents are stored. The
    // lambda captures `armazena` by reference, so it only runs inside this call.
    auto c = std::make_shared<teste::insumoind::Cenario>([&] {
        Executa(QStringLiteral("UPDATE INSUMO_ITEM_NFS SET CD_INT_INSUMO = ? WHERE ID_INSUMO = 100"), {CODIGO_TAB});
        armazena();
    });
    // Goes to item "001", the insumo with the tab and the kind `tipo`, which fills that kind's
    // grid.
    c->ateTipo(tipo, QStringLiteral("001"), CODIGO_TAB);
    return Individual(c, c->j);
}

// Every grid case, in a fixed order. Both the data function and the test call it, and the data
// row's index picks the same case from a fresh list, since each build stores nothing until a
// case's `abre` runs.
QList<CasoGrade> Casos()
{
    QList<CasoGrade> r;

    // Individual, foreign products: the invoice items' grid.
    {
        // Individual foreign products. Item 300's code and II justification hold tabs, item 301's
        // do not, and the grid row of item 300 must load all three fields unchanged.
        CasoGrade c;
        c.abre = [] {
            auto p = std::make_shared<teste::pei::Cenario>([] {
                // A PRODUTO row under the code with the tab, so the item's renamed code names a
                // product the table holds.
                Executa(QStringLiteral("INSERT INTO PRODUTO VALUES (?, 'Com tab')"), {CODIGO_TAB});
                teste::pei::Cenario::itemDoProduto(300, QStringLiteral("001"), QStringLiteral("AB"),
                                                   QStringLiteral("12345678"), QStringLiteral("METRO"),
                                                   QStringLiteral("2,50|3,00"));
                teste::pei::Cenario::itemDoProduto(301, QStringLiteral("002"), QStringLiteral("ABC"),
                                                   QStringLiteral("12345678"), QStringLiteral("METRO"),
                                                   QStringLiteral("1,00|1,50"));
                // The items are built under codes "AB" and "ABC" and then renamed, so only the
                // code text differs from what the scenario usually stores.
                Executa(QStringLiteral("UPDATE ITEM_NFS SET CD_INT_PROD = ? WHERE ID_ITEM = 300"), {CODIGO_TAB});
                // Puts the tab in the II justification too, a second text with a tab in the same
                // grid row.
                Executa(QStringLiteral("UPDATE JUST_DIF_ALIQ_PROD_VUT_IND SET JUST_II_DIF_TEC = ? WHERE ID_ITEM = 300"),
                        {JUSTIFICATIVA_TAB});
            });
            return Individual(p, p->j);
        };
        c.grade = QStringLiteral("grdConsultaNotaFiscalSaida");
        // Column 9 holds the item's key, after the visible cells and the code with the tab.
        c.colunaChave = 9;
        c.tabela = QStringLiteral("ITEM_NFS");
        c.chave = QStringLiteral("ID_ITEM");
        c.a = 300;
        c.comTab = CODIGO_TAB;
        c.entrada = {{QStringLiteral("txtCodProdPE"), CODIGO_TAB},
                     {QStringLiteral("txtProdutoEstrangeiroNFS(4)"), JUSTIFICATIVA_TAB},
                     {QStringLiteral("txtProdutoEstrangeiroNFS(5)"), QStringLiteral("Ex IPI")}};
        // Element 0 of the foreign product fields holds the item number. Typing "7" there must
        // store "007" for item 300 only.
        c.campoAlterado = QStringLiteral("txtProdutoEstrangeiroNFS(0)");
        c.digitado = QStringLiteral("7");
        c.colunaAlterada = QStringLiteral("NR_ITEM_NF_SAIDA");
        c.gravado = QStringLiteral("007");
        c.alterar = QStringLiteral("cmdAlterar_tabProdutoEstrangeiro");
        c.excluir = QStringLiteral("cmdExcluir_tabProdutoEstrangeiro");
        c.nome = "individual PE produtos";
        r << c;
    }
    // Individual, foreign products' documents: the DIs of item "001", then of item "002".
    {
        CasoGrade c;
        // Individual foreign products' DIs. DIs 10 and 11 are of item 300, whose code holds the
        // tab, and DI 12 is of item 301. Item "001" is chosen, so only the first two show.
        c.abre = [] {
            return DocumentoPE(
                [] {
                    DIPE(10, 300, QStringLiteral("0812345678"), QStringLiteral("001"), QStringLiteral("12"));
                    DIPE(11, 300, QStringLiteral("0712345676"), QStringLiteral("002"), QStringLiteral("01"));
                    DIPE(12, 301, QStringLiteral("0612345670"), QStringLiteral("003"), QStringLiteral("01"));
                },
                "optDI_tabProdutoEstrangeiro");
        };
        c.grade = QStringLiteral("grdConsultaDI_tabProdutoEstrangeiro");
        // Column 8 holds the DI key. A shifted cell there would name DI 12 of the other item.
        c.colunaChave = 8;
        c.tabela = QStringLiteral("ITEM_DI_PE_IND");
        c.chave = QStringLiteral("ID_ITEM_DI");
        c.a = 10;
        c.comTab = CODIGO_TAB;
        c.entrada = {{QStringLiteral("txtProdutoEstrangeiroDI(4)"), QStringLiteral("001")},
                     {QStringLiteral("txtProdutoEstrangeiroDI(5)"), QStringLiteral("12")}};
        // The adição field is changed from "001" to "7", which is stored padded as "007".
        c.campoAlterado = QStringLiteral("txtProdutoEstrangeiroDI(4)");
        c.digitado = QStringLiteral("7");
        c.colunaAlterada = QStringLiteral("NR_ADICAO_DI");
        c.gravado = QStringLiteral("007");
        c.alterar = QStringLiteral("cmdAlterar_TabPE");
        c.excluir = QStringLiteral("cmdExcluir_TabPE");
        c.nome = "individual PE DI";
        r << c;
    }
    {
        CasoGrade c;
        // Individual foreign products' DSIs. DSIs 20 and 21 are of item 300 and DSI 22 is of item
        // 301.
        c.abre = [] {
            return DocumentoPE(
                [] {
                    DSIPE(20, 300, QStringLiteral("0712345670"), QStringLiteral("22"));
                    DSIPE(21, 300, QStringLiteral("0812345678"), QStringLiteral("002"));
                    DSIPE(22, 301, QStringLiteral("0912345678"), QStringLiteral("001"));
                },
                "optDSI_tabProdutoEstrangeiro");
        };
        c.grade = QStringLiteral("grdConsultaDSI_tabProdutoEstrangeiro");
        c.colunaChave = 7;
        c.tabela = QStringLiteral("ITEM_DSI_PE_IND");
        c.chave = QStringLiteral("ID_ITEM_DSI");
        c.a = 20;
        c.comTab = CODIGO_TAB;
        // DSI 20's bem is stored as "22" and loads as typed, two digits.
        c.entrada = {{QStringLiteral("txtProdutoEstrangeiroDSI(3)"), QStringLiteral("22")}};
        // Typing "5" in the bem field stores "005", three digits.
        c.campoAlterado = QStringLiteral("txtProdutoEstrangeiroDSI(3)");
        c.digitado = QStringLiteral("5");
        c.colunaAlterada = QStringLiteral("NR_BEM");
        c.gravado = QStringLiteral("005");
        c.alterar = QStringLiteral("cmdAlterar_TabPE");
        c.excluir = QStringLiteral("cmdExcluir_TabPE");
        c.nome = "individual PE DSI";
        r << c;
    }
    // Monthly, foreign products' documents: two DIs of product "A<tab>B", one of "AB".
    {
        CasoGrade c;
        // Monthly foreign products' DIs. DIs 10 and 11 are under the tab product's destination, DI
        // 12 under product "AB"'s, which the grid never shows.
        c.abre = [] {
            return DocumentoPEMensal(
                [](qint64 comTab, qint64 semTab) {
                    for (const auto& [id, destino, numero, adicao] :
                         {std::tuple{10, comTab, "0812345678", "001"}, std::tuple{11, comTab, "0712345676", "002"},
                          std::tuple{12, semTab, "0612345670", "003"}})
                        Executa(QStringLiteral("INSERT INTO ITEM_DI_PE_MEN (ID_ITEM_DI, ID_DEST_PRODUTO, NR_DI, "
                                               "NR_ADICAO_DI, NR_ITEM_ADICAO, IND_DL_288_67, IND_OBSOLE_RESIDUO, "
                                               "IND_SUSP_PIS_COFINS, QT_PROD_UNID_PROD) "
                                               "VALUES (?, ?, ?, ?, '12', 'N', 'N', 'N', '2,00000')"),
                                {id, destino, QString::fromLatin1(numero), QString::fromLatin1(adicao)});
                },
                "optDI_tabProdutoEstrangeiro");
        };
        c.grade = QStringLiteral("grdConsultaDI_tabProdutoEstrangeiro");
        // In the monthly grids the key is in column 1, before the visible cells, so a tab
        // spreading the code's cell leaves it in place. The test still requires the row to keep
        // the grid's column count.
        c.colunaChave = 1;
        c.tabela = QStringLiteral("ITEM_DI_PE_MEN");
        c.chave = QStringLiteral("ID_ITEM_DI");
        c.a = 10;
        c.comTab = CODIGO_TAB;
        c.entrada = {{QStringLiteral("txtAdicaoDI_PE"), QStringLiteral("001")},
                     {QStringLiteral("txtItemDI_PE"), QStringLiteral("12")},
                     {QStringLiteral("mskPE(5)"), QStringLiteral("2,00000")}};
        // The quantity field: typing "7" must store "7,00000", five decimals after the comma.
        c.campoAlterado = QStringLiteral("mskPE(5)");
        c.digitado = QStringLiteral("7");
        c.colunaAlterada = QStringLiteral("QT_PROD_UNID_PROD");
        c.gravado = QStringLiteral("7,00000");
        c.alterar = QStringLiteral("cmdAlterar_tabProdutoEstrangeiro");
        c.excluir = QStringLiteral("cmdExcluir_tabProdutoEstrangeiro");
        c.nome = "mensal PE DI";
        r << c;
    }
    {
        CasoGrade c;
        // Monthly foreign products' DSIs, ids 20 to 22, split between the two destinations as the
        // DIs are.
        c.abre = [] {
            return DocumentoPEMensal(
                [](qint64 comTab, qint64 semTab) {
                    for (const auto& [id, destino, numero, bem] :
                         {std::tuple{20, comTab, "071234567", "022"}, std::tuple{21, comTab, "081234567", "002"},
                          std::tuple{22, semTab, "091234567", "001"}})
                        Executa(QStringLiteral("INSERT INTO ITEM_DSI_PE_MEN (ID_ITEM_DSI, ID_DEST_PRODUTO, NR_DSI, NR_BEM, "
                                               "QT_PROD_UNID_PROD, IND_SUSP_PIS_COFINS) VALUES (?, ?, ?, ?, '1,00000', 'N')"),
                                {id, destino, insumoteste::NumeroDIValido(QString::fromLatin1(numero), QStringLiteral("DSI")),
                                 QString::fromLatin1(bem)});
                },
                "optDSI_tabProdutoEstrangeiro");
        };
        c.grade = QStringLiteral("grdConsultaDSI_tabProdutoEstrangeiro");
        c.colunaChave = 1;
        c.tabela = QStringLiteral("ITEM_DSI_PE_MEN");
        c.chave = QStringLiteral("ID_ITEM_DSI");
        c.a = 20;
        c.comTab = CODIGO_TAB;
        // DSI 20's bem "022" and its quantity 1,00000 are what clicking its row must load.
        c.entrada = {{QStringLiteral("txtNumBemDSI_PE"), QStringLiteral("022")},
                     {QStringLiteral("mskQtUnidMedComDSI_PE"), QStringLiteral("1,00000")}};
        c.campoAlterado = QStringLiteral("mskQtUnidMedComDSI_PE");
        c.digitado = QStringLiteral("5");
        c.colunaAlterada = QStringLiteral("QT_PROD_UNID_PROD");
        c.gravado = QStringLiteral("5,00000");
        c.alterar = QStringLiteral("cmdAlterar_tabProdutoEstrangeiro");
        c.excluir = QStringLiteral("cmdExcluir_tabProdutoEstrangeiro");
        c.nome = "mensal PE DSI";
        r << c;
    }
    {
        CasoGrade c;
        // Monthly foreign products' acquisition invoices 30 to 32 with séries A, B and C. The
        // first two are under the tab product's destination.
        c.abre = [] {
            return DocumentoPEMensal(
                [](qint64 comTab, qint64 semTab) {
                    for (const auto& [id, destino, numero, serie] :
                         {std::tuple{30, comTab, "001234", "A"}, std::tuple{31, comTab, "001235", "B"},
                          std::tuple{32, semTab, "001236", "C"}})
                        Executa(QStringLiteral("INSERT INTO ITEM_NFA_PE_MEN (ID_ITEM_NFA, ID_DEST_PRODUTO, NR_NF_AQUIS, "
                                               "NR_SERIE_NF_AQUIS, NR_ITEM_NF_AQUIS, DT_EMISS_NF_AQUIS, IND_DL_288_67, "
                                               "IND_OBSOLE_RESIDUO, VL_PROD_UNID_PROD, QT_PROD_UNID_PROD) "
                                               "VALUES (?, ?, ?, ?, '001', '15032009', 'S', 'N', '10,0000000', '3,00000')"),
                                {id, destino, QString::fromLatin1(numero), QString::fromLatin1(serie)});
                },
                "optNFA_tabProdutoEstrangeiro");
        };
        c.grade = QStringLiteral("grdConsultaNFA_tabProdutoEstrangeiro");
        c.colunaChave = 1;
        c.tabela = QStringLiteral("ITEM_NFA_PE_MEN");
        c.chave = QStringLiteral("ID_ITEM_NFA");
        c.a = 30;
        c.comTab = CODIGO_TAB;
        // Invoice 30 loads série "A", item "001" and quantity 3,00000 into the page's fields.
        c.entrada = {{QStringLiteral("txtSerieNFA_PE"), QStringLiteral("A")},
                     {QStringLiteral("txtItemNFA_PE"), QStringLiteral("001")},
                     {QStringLiteral("mskQtUnidMedComNFA_PE"), QStringLiteral("3,00000")}};
        c.campoAlterado = QStringLiteral("mskQtUnidMedComNFA_PE");
        c.digitado = QStringLiteral("7");
        c.colunaAlterada = QStringLiteral("QT_PROD_UNID_PROD");
        c.gravado = QStringLiteral("7,00000");
        c.alterar = QStringLiteral("cmdAlterar_tabProdutoEstrangeiro");
        c.excluir = QStringLiteral("cmdExcluir_tabProdutoEstrangeiro");
        c.nome = "mensal PE NF";
        r << c;
    }
    // Individual, foreign products' acquisition invoices: two of item "001", one of item "002".
    {
        CasoGrade c;
        // Individual foreign products' acquisition invoices. Invoices 40 and 41 belong to item 300
        // with the tab, invoice 42 to item 301.
        c.abre = [] {
            return DocumentoPE(
                [] {
                    for (const auto& [id, item, numero, serie] :
                         {std::tuple{40, 300, "001234", "A"}, std::tuple{41, 300, "001235", "B"},
                          std::tuple{42, 301, "001236", "C"}})
                        Executa(QStringLiteral("INSERT INTO ITEM_NFA_PE_IND (ID_ITEM_NFA, ID_ITEM, NR_NF_AQUIS, "
                                               "NR_SERIE_NF_AQUIS, NR_ITEM_NF_AQUIS, DT_EMISS_NF_AQUIS, CD_CFOP_NF_AQUIS, "
                                               "NR_CNPJ_FORNECEDOR, IND_DL_288_67, IND_OBSOLE_RESIDUO, QT_PROD_UNID_NFS, "
                                               "VL_INS_PROD_UNID_NFS) VALUES (?, ?, ?, ?, '007', '01012009', '5102', "
                                               "'11222333000181', 'S', 'N', '2,00000', '1,0000000')"),
                                {id, item, QString::fromLatin1(numero), QString::fromLatin1(serie)});
                },
                "optNFA_tabProdutoEstrangeiro");
        };
        c.grade = QStringLiteral("grdConsultaNFA_tabProdutoEstrangeiro");
        // Column 7 holds the invoice's key in this grid.
        c.colunaChave = 7;
        c.tabela = QStringLiteral("ITEM_NFA_PE_IND");
        c.chave = QStringLiteral("ID_ITEM_NFA");
        c.a = 40;
        c.comTab = CODIGO_TAB;
        c.entrada = {{QStringLiteral("txtProdutoEstrangeiroNFA(1)"), QStringLiteral("A")},
                     {QStringLiteral("txtProdutoEstrangeiroNFA(2)"), QStringLiteral("007")},
                     {QStringLiteral("mskProdutoEstrangeiroNFA(2)"), QStringLiteral("2,00000")}};
        // The quantity field: typing "7" stores "7,00000" in QT_PROD_UNID_NFS.
        c.campoAlterado = QStringLiteral("mskProdutoEstrangeiroNFA(2)");
        c.digitado = QStringLiteral("7");
        c.colunaAlterada = QStringLiteral("QT_PROD_UNID_NFS");
        c.gravado = QStringLiteral("7,00000");
        c.alterar = QStringLiteral("cmdAlterar_TabPE");
        c.excluir = QStringLiteral("cmdExcluir_TabPE");
        c.nome = "individual PE NF";
        r << c;
    }
    // Monthly, PI sem PPB insumo documents: two of insumo "A<tab>B", one of "IB".
    {
        CasoGrade c;
        // Monthly PI sem PPB DIs. Each document's number is built from its index, and its adição
        // is "00" plus the index plus one, so document 0 has "001".
        c.abre = [] {
            return DocumentoInsumoMensal(0, [](int i) {
                return insumoteste::Campos{
                    {QStringLiteral("NR_DI"), insumoteste::NumeroDIValido(QStringLiteral("08123456%1").arg(i))},
                    {QStringLiteral("NR_ADICAO_DI"), QStringLiteral("00%1").arg(i + 1)},
                    {QStringLiteral("NR_ITEM_ADICAO"), QStringLiteral("12")},
                    {QStringLiteral("IND_DL_288_67"), QStringLiteral("N")},
                    {QStringLiteral("IND_SUSP_PIS_COFINS"), QStringLiteral("N")},
                    {QStringLiteral("QT_INSUMO_UNID_INS"), QStringLiteral("2,00000")}};
            });
        };
        // `a` stays 0, so the test takes the table's smallest key. The expected adição "001" and
        // quantity 2,00000 are document 0's.
        c.grade = QStringLiteral("grdConsultaDI_tabPIsemPPB");
        c.colunaChave = 1;
        c.tabela = QStringLiteral("ITEM_DI_INS_MEN");
        c.chave = QStringLiteral("ID_ITEM_DI");
        c.comTab = CODIGO_TAB;
        c.entrada = {{QStringLiteral("txtPIsemPPBDI(4)"), QStringLiteral("001")},
                     {QStringLiteral("txtPIsemPPBDI(5)"), QStringLiteral("12")},
                     {QStringLiteral("mskPIsemPPB(7)"), QStringLiteral("2,00000")}};
        c.campoAlterado = QStringLiteral("mskPIsemPPB(7)");
        c.digitado = QStringLiteral("7");
        c.colunaAlterada = QStringLiteral("QT_INSUMO_UNID_INS");
        c.gravado = QStringLiteral("7,00000");
        c.alterar = QStringLiteral("cmdAlterar_tabPIsemPPB");
        c.excluir = QStringLiteral("cmdExcluir_tabPIsemPPB");
        c.nome = "mensal PI sem PPB DI";
        r << c;
    }
    {
        CasoGrade c;
        // Monthly PI sem PPB DSIs, three documents built from their index.
        c.abre = [] {
            return DocumentoInsumoMensal(1, [](int i) {
                // The number is "0", then the index plus seven, then "1234567". For index 0 that
                // gives "071234567", nine characters.
                const QString nove = QLatin1Char('0') + QString::number(i + 7) + QStringLiteral("1234567");
                // The bem is "02" followed by the index plus two, so document 0, the one the test
                // clicks, has "022".
                return insumoteste::Campos{{QStringLiteral("NR_DSI"), insumoteste::NumeroDIValido(nove, QStringLiteral("DSI"))},
                                           {QStringLiteral("NR_BEM"), QStringLiteral("02%1").arg(i + 2)},
                                           {QStringLiteral("IND_SUSP_PIS_COFINS"), QStringLiteral("N")},
                                           {QStringLiteral("QT_INSUMO_UNID_INS"), QStringLiteral("1,00000")}};
            });
        };
        c.grade = QStringLiteral("grdConsultaDSI_tabPIsemPPB");
        c.colunaChave = 1;
        c.tabela = QStringLiteral("ITEM_DSI_INS_MEN");
        c.chave = QStringLiteral("ID_ITEM_DSI");
        c.comTab = CODIGO_TAB;
        c.entrada = {{QStringLiteral("txtPIsemPPBDSI(4)"), QStringLiteral("022")},
                     {QStringLiteral("mskPIsemPPB(19)"), QStringLiteral("1,00000")}};
        // Quantity field 19 of the page: typing "5" stores "5,00000".
        c.campoAlterado = QStringLiteral("mskPIsemPPB(19)");
        c.digitado = QStringLiteral("5");
        c.colunaAlterada = QStringLiteral("QT_INSUMO_UNID_INS");
        c.gravado = QStringLiteral("5,00000");
        c.alterar = QStringLiteral("cmdAlterar_tabPIsemPPB");
        c.excluir = QStringLiteral("cmdExcluir_tabPIsemPPB");
        c.nome = "mensal PI sem PPB DSI";
        r << c;
    }
    {
        CasoGrade c;
        // Monthly PI sem PPB acquisition invoices. Each has a number, a série letter and fixed
        // dates, CFOP, supplier and values.
        c.abre = [] {
            return DocumentoInsumoMensal(2, [](int i) {
                // The number is "00123" followed by the index plus four, so documents 0 to 2 get
                // 001234 to 001236 and séries A to C.
                return insumoteste::Campos{{QStringLiteral("NR_NF_AQUIS"), QStringLiteral("00123%1").arg(i + 4)},
                                           {QStringLiteral("NR_SERIE_NF_AQUIS"), QString(QLatin1Char('A' + i))},
                                           {QStringLiteral("NR_ITEM_NF_AQUIS"), QStringLiteral("001")},
                                           {QStringLiteral("DT_EMISS_NF_AQUIS"), QStringLiteral("10052005")},
                                           {QStringLiteral("CD_CFOP_NF_AQUIS"), QStringLiteral("5102")},
                                           {QStringLiteral("NR_CNPJ_FORNECEDOR"), QStringLiteral("11222333000181")},
                                           {QStringLiteral("IND_DL_288_67"), QStringLiteral("S")},
                                           {QStringLiteral("VL_INSUMO_UNID_INS"), QStringLiteral("3,0000000")},
                                           {QStringLiteral("QT_INSUMO_UNID_INS"), QStringLiteral("7,00000")}};
            });
        };
        c.grade = QStringLiteral("grdConsultaNFA_tabPIsemPPB");
        c.colunaChave = 1;
        c.tabela = QStringLiteral("ITEM_NFA_INS_MEN");
        c.chave = QStringLiteral("ID_ITEM_NFA");
        c.comTab = CODIGO_TAB;
        // Document 0's série A, item 001 and quantity 7,00000 are what clicking its row must load.
        c.entrada = {{QStringLiteral("txtPIsemPPBNFA(1)"), QStringLiteral("A")},
                     {QStringLiteral("txtPIsemPPBNFA(3)"), QStringLiteral("001")},
                     {QStringLiteral("mskPIsemPPB(15)"), QStringLiteral("7,00000")}};
        c.campoAlterado = QStringLiteral("mskPIsemPPB(15)");
        // Typing "4" over the quantity 7,00000 stores "4,00000".
        c.digitado = QStringLiteral("4");
        c.colunaAlterada = QStringLiteral("QT_INSUMO_UNID_INS");
        c.gravado = QStringLiteral("4,00000");
        c.alterar = QStringLiteral("cmdAlterar_tabPIsemPPB");
        c.excluir = QStringLiteral("cmdExcluir_tabPIsemPPB");
        c.nome = "mensal PI sem PPB NF";
        r << c;
    }
    // Individual, PI sem PPB insumo documents: two of insumo "A<tab>B", one of "D'AGUA".
    {
        CasoGrade c;
        // Individual PI sem PPB DIs. DIs 10 and 11 belong to insumo 100, whose code holds the tab,
        // and DI 12 to insumo 101.
        c.abre = [] {
            return DocumentoInsumoIndividual(0, [] {
                for (const auto& [id, insumo, numero, adicao] :
                     {std::tuple{10, 100, "0812345678", "001"}, std::tuple{11, 100, "0712345676", "002"},
                      std::tuple{12, 101, "0612345670", "003"}})
                    Executa(QStringLiteral("INSERT INTO ITEM_DI_INS_IND (ID_ITEM_DI, ID_INSUMO, NR_DI, NR_ADICAO_DI, "
                                           "NR_ITEM_ADICAO, IND_DL_288_67, IND_OBSOLE_RESIDUO, IND_SUSP_PIS_COFINS, "
                                           "QT_INSUMO_UNID_NFS) VALUES (?, ?, ?, ?, '12', 'N', 'N', 'N', '2,50000')"),
                            {id, insumo, QString::fromLatin1(numero), QString::fromLatin1(adicao)});
            });
        };
        c.grade = QStringLiteral("grdConsultaDI_tabPIsemPPB");
        // The key is in column 8. The click goes to column 3 since the columns before it hold
        // keys.
        c.colunaChave = 8;
        c.colunaClique = 3; // the ones before it are keys
        c.tabela = QStringLiteral("ITEM_DI_INS_IND");
        c.chave = QStringLiteral("ID_ITEM_DI");
        c.a = 10;
        c.comTab = CODIGO_TAB;
        c.entrada = {{QStringLiteral("txtPIsemPPBDI(4)"), QStringLiteral("001")},
                     {QStringLiteral("txtPIsemPPBDI(5)"), QStringLiteral("12")},
                     {QStringLiteral("mskPIsemPPBDI(0)"), QStringLiteral("2,50000")}};
        // The DI's quantity: "2,50000" loads, and "7" typed stores "7,00000".
        c.campoAlterado = QStringLiteral("mskPIsemPPBDI(0)");
        c.digitado = QStringLiteral("7");
        c.colunaAlterada = QStringLiteral("QT_INSUMO_UNID_NFS");
        c.gravado = QStringLiteral("7,00000");
        c.alterar = QStringLiteral("cmdAlterar_tabPIsemPPB");
        c.excluir = QStringLiteral("cmdExcluir_tabPIsemPPB");
        c.nome = "individual PI sem PPB DI";
        r << c;
    }
    {
        CasoGrade c;
        // Individual PI sem PPB DSIs 20 to 22, split between insumos 100 and 101 as the DIs are.
        c.abre = [] {
            return DocumentoInsumoIndividual(1, [] {
                for (const auto& [id, insumo, numero, bem] :
                     {std::tuple{20, 100, "0712345670", "022"}, std::tuple{21, 100, "0812345678", "002"},
                      std::tuple{22, 101, "0912345678", "001"}})
                    Executa(QStringLiteral("INSERT INTO ITEM_DSI_INS_IND (ID_ITEM_DSI, ID_INSUMO, NR_DSI, NR_BEM, "
                                           "IND_SUSP_PIS_COFINS, QT_INSUMO_UNID_NFS) VALUES (?, ?, ?, ?, 'N', '1,00000')"),
                            {id, insumo, QString::fromLatin1(numero), QString::fromLatin1(bem)});
            });
        };
        c.grade = QStringLiteral("grdConsultaDSI_tabPIsemPPB");
        c.colunaChave = 7;
        c.colunaClique = 3; // the ones before it are keys
        c.tabela = QStringLiteral("ITEM_DSI_INS_IND");
        c.chave = QStringLiteral("ID_ITEM_DSI");
        c.a = 20;
        c.comTab = CODIGO_TAB;
        // DSI 20's bem "022" and quantity 1,00000 load from its row, and "5" typed stores
        // "5,00000".
        c.entrada = {{QStringLiteral("txtPIsemPPBDSI(3)"), QStringLiteral("022")},
                     {QStringLiteral("mskPIsemPPBDSI(1)"), QStringLiteral("1,00000")}};
        c.campoAlterado = QStringLiteral("mskPIsemPPBDSI(1)");
        c.digitado = QStringLiteral("5");
        c.colunaAlterada = QStringLiteral("QT_INSUMO_UNID_NFS");
        c.gravado = QStringLiteral("5,00000");
        c.alterar = QStringLiteral("cmdAlterar_tabPIsemPPB");
        c.excluir = QStringLiteral("cmdExcluir_tabPIsemPPB");
        c.nome = "individual PI sem PPB DSI";
        r << c;
    }
    {
        CasoGrade c;
        // Individual PI sem PPB acquisition invoices 30 to 32. The first two belong to the insumo
        // with the tab.
        c.abre = [] {
            return DocumentoInsumoIndividual(2, [] {
                for (const auto& [id, insumo, numero, serie] :
                     {std::tuple{30, 100, "001234", "A"}, std::tuple{31, 100, "001235", "B"},
                      std::tuple{32, 101, "001236", "C"}})
                    Executa(QStringLiteral("INSERT INTO ITEM_NFA_INS_IND (ID_ITEM_NFA, ID_INSUMO, NR_NF_AQUIS, "
                                           "NR_SERIE_NF_AQUIS, NR_ITEM_NF_AQUIS, DT_EMISS_NF_AQUIS, CD_CFOP_NF_AQUIS, "
                                           "NR_CNPJ_FORNECEDOR, IND_DL_288_67, VL_INS_PROD_UNID_NFS, QT_INSUMO_UNID_NFS) "
                                           "VALUES (?, ?, ?, ?, '007', '01012009', '5102', '11222333000181', 'S', "
                                           "'1,0000000', '2,00000')"),
                            {id, insumo, QString::fromLatin1(numero), QString::fromLatin1(serie)});
            });
        };
        c.grade = QStringLiteral("grdConsultaNFA_tabPIsemPPB");
        c.colunaChave = 7;
        c.colunaClique = 3; // the ones before it are keys
        c.tabela = QStringLiteral("ITEM_NFA_INS_IND");
        c.chave = QStringLiteral("ID_ITEM_NFA");
        c.a = 30;
        c.comTab = CODIGO_TAB;
        // Invoice 30 loads série A, item 007 and quantity 2,00000.
        c.entrada = {{QStringLiteral("txtPIsemPPBNFA(1)"), QStringLiteral("A")},
                     {QStringLiteral("txtPIsemPPBNFA(2)"), QStringLiteral("007")},
                     {QStringLiteral("mskPIsemPPBNFA(2)"), QStringLiteral("2,00000")}};
        c.campoAlterado = QStringLiteral("mskPIsemPPBNFA(2)");
        c.digitado = QStringLiteral("7");
        c.colunaAlterada = QStringLiteral("QT_INSUMO_UNID_NFS");
        c.gravado = QStringLiteral("7,00000");
        c.alterar = QStringLiteral("cmdAlterar_tabPIsemPPB");
        c.excluir = QStringLiteral("cmdExcluir_tabPIsemPPB");
        c.nome = "individual PI sem PPB NF";
        r << c;
    }
    // Monthly, PI sem PPB products: a product whose name holds a tab, beside one without.
    {
        CasoGrade c;
        // Monthly PI sem PPB products. Here the tab is in the product's name, not its code. Each
        // product has one destination with quantity 2,00000.
        c.abre = [] {
            auto m = std::make_shared<teste::MensalAberta>(PaginaPIsemPPB::PAGINA, [](const QString& id) {
                for (const auto& [codigo, nome] : {std::pair{"AB", "Nome\tde AB"}, std::pair{"P2", "Porca"}}) {
                    Executa(QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, CD_INT_PRODUTO, NM_INT_PRODUTO, "
                                           "CD_NCM_PRODUTO, NM_UNID_MED_PROD, IND_MOD_INTERNACAO) "
                                           "VALUES (?, ?, ?, '12345678', 'CAIXA', '3')"),
                            {id, QString::fromLatin1(codigo), QString::fromLatin1(nome)});
                    Executa(QStringLiteral("INSERT INTO DESTINO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_LOCAL_DESTINO, "
                                           "QT_PROD_LOC_DEST) VALUES (?, '1', '2,00000')"),
                            {cn->ultimoIdInserido()});
                }
            });
            return Aberta{m, m->janela, &m->mensagens};
        };
        c.grade = QStringLiteral("grdConsultaProduto_fraPIsemPPB");
        // The destination's key in column 7. `a` stays 0, so the key used is the smallest
        // destination key, the one stored first, for "AB".
        c.colunaChave = 7;
        c.tabela = QStringLiteral("DESTINO_ITEM_VUT_MEN");
        c.chave = QStringLiteral("ID_DEST_PRODUTO");
        c.comTab = QStringLiteral("Nome\tde AB");
        c.entrada = {{QStringLiteral("txtCodProdPIsemPPB"), QStringLiteral("AB")},
                     {QStringLiteral("txtDescrProdPIsemPPB"), QStringLiteral("Nome\tde AB")},
                     {QStringLiteral("mskPIsemPPB(3)"), QStringLiteral("2,00000")}};
        // Typing "6" over the destination quantity stores "6,00000".
        c.campoAlterado = QStringLiteral("mskPIsemPPB(3)");
        c.digitado = QStringLiteral("6");
        c.colunaAlterada = QStringLiteral("QT_PROD_LOC_DEST");
        c.gravado = QStringLiteral("6,00000");
        c.alterar = QStringLiteral("cmdAlterar_tabPIsemPPB_CCI");
        c.excluir = QStringLiteral("cmdExcluir_tabPIsemPPB_CCI");
        c.nome = "mensal PI sem PPB produtos";
        r << c;
    }
    // The difference values: a row whose type name holds a tab (as a restored file may bring it),
    // beside a row of another modality; rows are keyed by their modality and type codes, so the
    // modality code names the row. A stored name differing from the list's counts as a changed
    // pair, so Alterar moves the row to a type not yet stored.
    for (const bool mensal : {true, false}) {
        CasoGrade c;
        // The page index used as the control array element of the value fields and buttons: "(0)"
        // monthly, "(1)" individual.
        const int pagina = mensal ? 0 : 1;
        const QString tabela = mensal ? QStringLiteral("VALORES_DIVER_MANDADO") : QStringLiteral("VALORES_DIVER_RETIF");
        // The column-name suffix of each table, for example CD_MOD_MANDADO against CD_MOD_RETIF.
        const QString sufixo = mensal ? QStringLiteral("MANDADO") : QStringLiteral("RETIF");
        // Imposto de Importação and Juros de Mora II in each set of codes.
        const int imposto = mensal ? int(tdmImpostoImportacao) : int(tdrImpostoImportacao);
        const int juros = mensal ? int(tdmJurosMoraII) : int(tdrJurosMoraII);
        // Stores two rows of one type code. The PE row's type name holds a tab and its value is
        // 100,00; the PI com PPB row has the plain name and 50,00.
        const auto armazena = [tabela, sufixo, imposto](const QString& id) {
            for (const auto& [modalidade, nome, tipo, valor] :
                 {std::tuple{int(modDiferencaPE), "VUT - PE", "Imposto\tde Importação", "100,00"},
                  std::tuple{int(modDiferencaPIcomPPB), "VUT - PI com PPB", "Imposto de Importação", "50,00"}})
                Executa(QStringLiteral("INSERT INTO %1 (ID_VUT_MICRO, CD_MOD_%2, NM_MOD_INT_%2, CD_TIPO_DIVER_%2, "
                                       "NM_TIPO_DIVER_%2, VL_TOTAL_DIVER_%2) VALUES (?, ?, ?, ?, ?, ?)")
                            .arg(tabela, sufixo),
                        {id, QString::number(modalidade), QString::fromUtf8(nome), QString::number(imposto),
                         QString::fromUtf8(tipo), QString::fromLatin1(valor)});
        };
        if (mensal)
            c.abre = [armazena] {
                auto m = std::make_shared<teste::MensalAberta>(0, [armazena](const QString& id) {
                    Executa(QStringLiteral("UPDATE VUT SET IND_MANDADO_JUDIC = 'S' WHERE ID_VUT_MICRO = ?"), {id});
                    armazena(id);
                });
                return Aberta{m, m->janela, &m->mensagens};
            };
        else
            c.abre = [armazena] {
                // Individual: declaration 00007/09 with invoice 40000, marked as a retificação
                // with its VUT number and no restitution, then opened on the values tab.
                auto p = std::make_shared<teste::AmbienteIndividual>();
                p->gravaDeclaracaoComNota(QStringLiteral("00007/09"), 40000);
                Executa(QStringLiteral("UPDATE VUT SET IND_RETIFICACAO = 'S', NR_VUT = '0912345671', "
                                       "IND_RESTITUICAO = 'N' WHERE ID_VUT_MICRO = '00007/09'"));
                armazena(QStringLiteral("00007/09"));
                frmVUTindividualNovo* j = p->abre(QStringLiteral("00007/09"));
                teste::ClicaAba(j->tabValores, 1);
                return Individual(p, j);
            };
        c.grade = mensal ? QStringLiteral("grdValoresTotaisAssociadosMandadoJudicial") : QStringLiteral("grdValoresRetificacao");
        c.colunaChave = 5;
        c.tabela = tabela;
        // The key column is the modality code, and `a` is modDiferencaPE, so the row is found by
        // the PE code in column 5.
        c.chave = QStringLiteral("CD_MOD_") + sufixo;
        c.a = modDiferencaPE;
        c.comTab = QStringLiteral("Imposto\tde Importação");
        const QString elemento = QStringLiteral("(%1)").arg(pagina);
        c.entrada = {{QStringLiteral("cboModalidade") + elemento, QStringLiteral("VUT - PE")},
                     {QStringLiteral("cboDescricao") + elemento, QStringLiteral("Imposto de Importação")},
                     {QStringLiteral("mskValor") + elemento, QStringLiteral("100,00")}};
        // A different type is chosen before Alterar, so the pair changes to one not yet stored.
        c.escolhas = {{QStringLiteral("cboDescricao") + elemento, QStringLiteral("Juros de Mora II")}};
        c.campoAlterado = QStringLiteral("mskValor") + elemento;
        c.digitado = QStringLiteral("7");
        // Type code, name and value are joined with '|' into one text to check in a single read.
        c.colunaAlterada = QStringLiteral("CD_TIPO_DIVER_%1 || '|' || NM_TIPO_DIVER_%1 || '|' || VL_TOTAL_DIVER_%1").arg(sufixo);
        // For the choice and the typed "7", the stored text is the Juros de Mora II code, its name
        // and "7,00".
        c.gravado = QStringLiteral("%1|Juros de Mora II|7,00").arg(juros);
        c.alterar = QStringLiteral("cmdAlterarValores") + elemento;
        c.excluir = QStringLiteral("cmdExcluirValores") + elemento;
        c.nome = mensal ? "mensal valores do mandado judicial" : "individual valores da retificação";
        r << c;
    }
    // Individual, PI sem PPB insumos of item "001": an insumo named "Parafuso<tab>102".
    {
        CasoGrade c;
        // Individual PI sem PPB insumos. Items 10 ("001") and 11 ("002") of product AB. Insumos
        // 100 and 101 belong to item 10, and insumo 100's name "Parafuso<tab>102" holds the tab.
        // Insumo 102 belongs to item 11.
        c.abre = [] {
            auto p = std::make_shared<teste::AmbienteIndividual>();
            p->gravaDeclaracaoComNota(QStringLiteral("00007/09"), 40000);
            // PRODUTO rows for the product and each insumo code, so every code stored below names
            // a product the table holds.
            for (const char* codigo : {"AB", "IA", "IB", "IC"})
                Executa(QStringLiteral("INSERT INTO PRODUTO VALUES (?, 'Nome')"), {QString::fromLatin1(codigo)});
            for (const auto& [item, numero] : {std::pair{10, "001"}, std::pair{11, "002"}}) {
                Executa(QStringLiteral("INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, "
                                       "NM_INT_PROD, CD_NCM_PROD, IND_MOD_INTERNACAO, NM_UNID_MED_PROD) "
                                       "VALUES (?, 40000, ?, 'AB', 'Nome', '12345678', '3', 'UNIDADE')"),
                        {item, QString::fromLatin1(numero)});
                Executa(QStringLiteral("INSERT INTO ITEM_NFS_PI_SEM_PPB (ID_ITEM, QT_INT_UNID_NFS, VL_INT_UNID_NFS) "
                                       "VALUES (?, '3,00000', '5,0000000')"),
                        {item});
            }
            for (const auto& [insumo, item, codigo, nome] :
                 {std::tuple{100, 10, "IA", "Parafuso\t102"}, std::tuple{101, 10, "IB", "Porca"},
                  std::tuple{102, 11, "IC", "Chapa"}})
                Executa(QStringLiteral("INSERT INTO INSUMO_ITEM_NFS (ID_INSUMO, ID_ITEM, CD_INT_INSUMO, NM_INT_INSUMO, "
                                       "CD_NCM_INSUMO, QT_INSUMO_POR_PROD, NM_UNID_MED_INSUMO) "
                                       "VALUES (?, ?, ?, ?, '12345678', '2,50000', 'UNIDADE')"),
                        {insumo, item, QString::fromLatin1(codigo), QString::fromLatin1(nome)});
            frmVUTindividualNovo* j = p->abre(QStringLiteral("00007/09"));
            // Declaration tab 3, then the insumos subtab, then item "001", so the grid shows
            // insumos 100 and 101 only.
            teste::ClicaAba(j->tabDeclaracao, 3);
            teste::ClicaAba(qobject_cast<plat::Abas*>(teste::Controle(j, QStringLiteral("tabPIsemPPB"))), 1);
            teste::Escolhe(qobject_cast<plat::Lista*>(teste::Controle(j, QStringLiteral("cboItem_PIsemPPB_Insumo"))),
                           QStringLiteral("001"));
            return Individual(p, j);
        };
        c.grade = QStringLiteral("grdConsultaInsumo");
        c.colunaChave = 9;
        // The key is in column 9 and the click goes to column 3.
        c.colunaClique = 3;
        c.tabela = QStringLiteral("INSUMO_ITEM_NFS");
        c.chave = QStringLiteral("ID_INSUMO");
        c.a = 100;
        c.comTab = QStringLiteral("Parafuso\t102");
        c.entrada = {{QStringLiteral("txtCodInsPIsemPPB"), QStringLiteral("IA")}};
        // The quantity per product: "4" typed stores "4,00000" in QT_INSUMO_POR_PROD.
        c.campoAlterado = QStringLiteral("mskPIsemPPBNFS(6)");
        c.digitado = QStringLiteral("4");
        c.colunaAlterada = QStringLiteral("QT_INSUMO_POR_PROD");
        c.gravado = QStringLiteral("4,00000");
        c.alterar = QStringLiteral("cmdAlterarInsumo");
        c.excluir = QStringLiteral("cmdExcluirInsumo");
        c.nome = "individual PI sem PPB insumos";
        r << c;
    }
    // Monthly, foreign products: a product whose II justification holds a tab, beside one without.
    {
        CasoGrade c;
        // Monthly foreign products. Product AB's II justification holds the tab and ABC's does
        // not. Both names hold a tab too, so the grid row of each has one.
        c.abre = [] {
            auto m = std::make_shared<teste::MensalAberta>(PaginaPE::PAGINA, [](const QString& id) {
                for (const auto& [codigo, just] : {std::pair{QStringLiteral("AB"), JUSTIFICATIVA_TAB},
                                                   std::pair{QStringLiteral("ABC"), QStringLiteral("Lei 1")}}) {
                    Executa(QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, CD_INT_PRODUTO, NM_INT_PRODUTO, "
                                           "CD_NCM_PRODUTO, NM_UNID_MED_PROD, IND_MOD_INTERNACAO, QT_PROD_UNID_EST) "
                                           "VALUES (?, ?, ?, '12345678', 'CAIXA', '1', '4,00000')"),
                            {id, codigo, QStringLiteral("Nome\tde ") + codigo});
                    // Read right after the product's insert, before the destination's insert
                    // changes the last inserted id. The justification row needs the product's key,
                    // not the destination's.
                    const qint64 item = cn->ultimoIdInserido();
                    Executa(QStringLiteral("INSERT INTO DESTINO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_LOCAL_DESTINO, "
                                           "QT_PROD_LOC_DEST) VALUES (?, '1', '2,00000')"),
                            {item});
                    Executa(QStringLiteral("INSERT INTO JUST_DIF_ALIQ_PROD_VUT_MEN (ID_ITEM_VUT, ALIQ_II_DIF_TEC, "
                                           "JUST_II_DIF_TEC, ALIQ_IPI_DIF_TIPI, JUST_IPI_DIF_TIPI) "
                                           "VALUES (?, '2,00', ?, '3,00', 'Ex IPI')"),
                            {item, just});
                }
            });
            return Aberta{m, m->janela, &m->mensagens};
        };
        c.grade = QStringLiteral("grdConsultaCodigoControleInterno");
        c.colunaChave = 1;
        // The grid keys the product by its justification row. The justification table is where
        // Alterar's change is read.
        c.tabela = QStringLiteral("JUST_DIF_ALIQ_PROD_VUT_MEN");
        c.chave = QStringLiteral("ID_ITEM_VUT");
        c.a = 0; // the first product stored
        c.comTab = QStringLiteral("Nome\tde AB");
        c.entrada = {{QStringLiteral("txtCodProdPE"), QStringLiteral("AB")},
                     {QStringLiteral("txtJustifLegalAliqIIPE"), JUSTIFICATIVA_TAB},
                     {QStringLiteral("txtJustifLegalAliqIPIPE"), QStringLiteral("Ex IPI")}};
        // The II justification is typed over. Its IPI partner "Ex IPI" must stay as stored, so
        // both are read back joined.
        c.campoAlterado = QStringLiteral("txtJustifLegalAliqIIPE");
        c.digitado = QStringLiteral("Lei nova");
        c.colunaAlterada = QStringLiteral("JUST_II_DIF_TEC || '|' || JUST_IPI_DIF_TIPI");
        c.gravado = QStringLiteral("Lei nova|Ex IPI");
        c.alterar = QStringLiteral("cmdAlterar_tabProdutoEstrangeiro_CCI");
        c.excluir = QStringLiteral("cmdExcluir_tabProdutoEstrangeiro_CCI");
        c.nome = "mensal PE produtos";
        r << c;
    }
    // Monthly, PI sem PPB insumos of product AB: an insumo whose II ground holds a tab.
    {
        CasoGrade c;
        // Monthly PI sem PPB insumos. Products AB and P2 each have one destination. Insumos I1 and
        // I2 are of AB, I3 of P2, and only I1's II ground holds the tab.
        c.abre = [] {
            auto m = std::make_shared<teste::MensalAberta>(PaginaPIsemPPB::PAGINA, [](const QString& id) {
                for (const char* codigo : {"I1", "I2", "I3"})
                    Executa(QStringLiteral("INSERT INTO PRODUTO VALUES (?, 'Nome')"), {QString::fromLatin1(codigo)});
                // Maps each product code to its item key, taken right after the item's insert, so
                // the destination and insumos can refer to it by code.
                QMap<QString, qint64> itens;
                for (const char* produto : {"AB", "P2"}) {
                    Executa(QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, CD_INT_PRODUTO, NM_INT_PRODUTO, "
                                           "CD_NCM_PRODUTO, NM_UNID_MED_PROD, IND_MOD_INTERNACAO) "
                                           "VALUES (?, ?, 'Nome', '87654321', 'CAIXA', '3')"),
                            {id, QString::fromLatin1(produto)});
                    itens[QString::fromLatin1(produto)] = cn->ultimoIdInserido();
                    Executa(QStringLiteral("INSERT INTO DESTINO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_LOCAL_DESTINO, "
                                           "QT_PROD_LOC_DEST) VALUES (?, '1', '2,00000')"),
                            {itens.value(QString::fromLatin1(produto))});
                }
                for (const auto& [produto, codigo, fundamento] :
                     {std::tuple{"AB", "I1", "Lei\tII"}, std::tuple{"AB", "I2", "Lei do II"},
                      std::tuple{"P2", "I3", "Lei do II"}}) {
                    Executa(QStringLiteral("INSERT INTO INSUMO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_INT_INSUMO, NM_INT_INSUMO, "
                                           "CD_NCM_INSUMO, QT_INSUMO_POR_PROD, NM_UNID_MED_INSUMO) "
                                           "VALUES (?, ?, 'Nome', '12345678', '2,00000', 'CAIXA')"),
                            {itens.value(QString::fromLatin1(produto)), QString::fromLatin1(codigo)});
                    // The last inserted id here is the insumo's, just stored. The justification is
                    // keyed by it.
                    Executa(QStringLiteral("INSERT INTO JUST_DIF_ALIQ_INS_VUT_MEN (ID_INSUMO_ITEM, ALIQ_II_DIF_TEC, "
                                           "JUST_II_DIF_TEC, ALIQ_IPI_DIF_TIPI, JUST_IPI_DIF_TIPI) "
                                           "VALUES (?, '5,00', ?, '7,00', 'Lei do IPI')"),
                            {cn->ultimoIdInserido(), QString::fromLatin1(fundamento)});
                }
            });
            PaginaPIsemPPB* p = m->janela->paginaPIsemPPB;
            // The insumos subpage with product AB chosen, so the grid shows I1 and I2. I3 stays
            // out and is checked in the table.
            teste::ClicaAba(p->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_INSUMOS);
            teste::Escolhe(p->cboDocProdutoPIsemPPB, QStringLiteral("AB"));
            return Aberta{m, m->janela, &m->mensagens};
        };
        c.grade = QStringLiteral("grdConsultaInsumo_fraCCI");
        c.colunaChave = 1;
        c.colunaClique = 3;
        c.tabela = QStringLiteral("INSUMO_ITEM_VUT_MEN");
        c.chave = QStringLiteral("ID_INSUMO_ITEM");
        // `a` stays 0, so the smallest insumo key is used, that of I1 with "Lei<tab>II".
        c.comTab = QStringLiteral("Lei\tII");
        c.entrada = {{QStringLiteral("txtCodInsPIsemPPB"), QStringLiteral("I1")},
                     {QStringLiteral("txtJustifLegalAliqIIPIsemPPB"), QStringLiteral("Lei\tII")},
                     {QStringLiteral("mskPIsemPPB(6)"), QStringLiteral("7,00")},
                     {QStringLiteral("txtJustifLegalAliqIPIPIsemPPB"), QStringLiteral("Lei do IPI")}};
        // Field 4 of the page holds the quantity per product: "3" typed stores "3,00000".
        c.campoAlterado = QStringLiteral("mskPIsemPPB(4)");
        c.digitado = QStringLiteral("3");
        c.colunaAlterada = QStringLiteral("QT_INSUMO_POR_PROD");
        c.gravado = QStringLiteral("3,00000");
        c.alterar = QStringLiteral("cmdAlterarInsumo");
        c.excluir = QStringLiteral("cmdExcluirInsumo");
        c.nome = "mensal PI sem PPB insumos";
        r << c;
    }
    // Individual, 100% nacional: an item whose product code holds a tab.
    {
        CasoGrade c;
        // Individual 100% nacional. Items 300 ("5", code with tab) and 301 ("6", AB), both in
        // modality '4', each with its ITEM_NFS_100 row.
        c.abre = [] {
            auto p = std::make_shared<teste::AmbienteIndividual>();
            p->gravaDeclaracaoComNota(QStringLiteral("00007/09"), 40000);
            for (const auto& [item, numero, codigo] : {std::tuple{300, "5", CODIGO_TAB}, std::tuple{301, "6", QStringLiteral("AB")}}) {
                Executa(QStringLiteral("INSERT INTO PRODUTO VALUES (?, 'Nome')"), {codigo});
                Executa(QStringLiteral("INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, NM_INT_PROD, "
                                       "CD_NCM_PROD, IND_MOD_INTERNACAO, NM_UNID_MED_PROD) "
                                       "VALUES (?, 40000, ?, ?, 'Nome', '12345678', '4', 'METRO')"),
                        {item, QString::fromLatin1(numero), codigo});
                Executa(QStringLiteral("INSERT INTO ITEM_NFS_100 (ID_ITEM, QT_INT_UNID_NFS, QT_INT_UNID_EST, "
                                       "VL_INT_UNID_NFS, VL_INT_UNID_EST) VALUES (?, '3,00000', '4,00000', '5,0000000', "
                                       "'6,00')"),
                        {item});
            }
            frmVUTindividualNovo* j = p->abre(QStringLiteral("00007/09"));
            teste::ClicaAba(j->tabDeclaracao, 4);
            return Individual(p, j);
        };
        c.grade = QStringLiteral("grdConsultaNotaFiscalSaida_tab100NacionalIndividual");
        // The item key is in column 9. The values are read back from ITEM_NFS_100, the row Alterar
        // writes.
        c.colunaChave = 9;
        c.tabela = QStringLiteral("ITEM_NFS_100");
        c.chave = QStringLiteral("ID_ITEM");
        c.a = 300;
        c.comTab = CODIGO_TAB;
        c.entrada = {{QStringLiteral("txtCodProd100N"), CODIGO_TAB},
                     {QStringLiteral("msk100NacionalIndividual(2)"), QStringLiteral("5,0000000")},
                     {QStringLiteral("msk100NacionalIndividual(3)"), QStringLiteral("4,00000")}};
        // Field 1 of the page: "2" typed stores "2,00000" in QT_INT_UNID_NFS for item 300 only.
        c.campoAlterado = QStringLiteral("msk100NacionalIndividual(1)");
        c.digitado = QStringLiteral("2");
        c.colunaAlterada = QStringLiteral("QT_INT_UNID_NFS");
        c.gravado = QStringLiteral("2,00000");
        c.alterar = QStringLiteral("cmdAlterar_tab100NacionalIndividual");
        c.excluir = QStringLiteral("cmdExcluir_tab100NacionalIndividual");
        c.nome = "individual 100% nacional";
        r << c;
    }
    // Monthly, 100% nacional: a product whose name holds a tab.
    {
        CasoGrade c;
        // Monthly 100% nacional. Products AB, whose name holds the tab, and P2, both with quantity
        // 3,00000 and value 50,00.
        c.abre = [] {
            auto m = std::make_shared<teste::MensalAberta>(Pagina100Nacional::PAGINA, [](const QString& id) {
                for (const auto& [codigo, nome] : {std::pair{"AB", "Nome\tde AB"}, std::pair{"P2", "Porca"}})
                    Executa(QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, CD_INT_PRODUTO, NM_INT_PRODUTO, "
                                           "CD_NCM_PRODUTO, NM_UNID_MED_PROD, IND_MOD_INTERNACAO, QT_PROD_UNID_PROD, "
                                           "QT_PROD_UNID_EST, VL_PROD_UNID_PROD) VALUES (?, ?, ?, '12345678', 'CAIXA', "
                                           "'4', '3,00000', '4,00000', '50,00')"),
                            {id, QString::fromLatin1(codigo), QString::fromLatin1(nome)});
            });
            return Aberta{m, m->janela, &m->mensagens};
        };
        c.grade = QStringLiteral("grdConsulta100NacionalMensal");
        c.colunaChave = 1;
        c.tabela = QStringLiteral("ITEM_VUT_MEN");
        c.chave = QStringLiteral("ID_ITEM_VUT");
        c.comTab = QStringLiteral("Nome\tde AB");
        // `a` stays 0, so AB's item, stored first, is the row clicked. Its code, estimated
        // quantity and value are what load.
        c.entrada = {{QStringLiteral("txtCodProd100N"), QStringLiteral("AB")},
                     {QStringLiteral("msk100N(0)"), QStringLiteral("4,00000")},
                     {QStringLiteral("msk100N(1)"), QStringLiteral("50,00")}};
        // Field 2 holds the product's quantity: "2" typed stores "2,00000".
        c.campoAlterado = QStringLiteral("msk100N(2)");
        c.digitado = QStringLiteral("2");
        c.colunaAlterada = QStringLiteral("QT_PROD_UNID_PROD");
        c.gravado = QStringLiteral("2,00000");
        c.alterar = QStringLiteral("cmdAlterar_tab100Nacional_Mensal");
        c.excluir = QStringLiteral("cmdExcluir_tab100Nacional_Mensal");
        c.nome = "mensal 100% nacional";
        r << c;
    }
    // Individual, PI sem PPB products: an item whose product code holds a tab.
    {
        CasoGrade c;
        // Individual PI sem PPB products. Items 10 ("001", code with tab) and 11 ("002", AB), each
        // with a PI sem PPB row of 3,00000 and 5,0000000.
        c.abre = [] {
            auto p = std::make_shared<teste::AmbienteIndividual>();
            p->gravaDeclaracaoComNota(QStringLiteral("00007/09"), 40000);
            for (const auto& [item, numero, codigo] :
                 {std::tuple{10, "001", CODIGO_TAB}, std::tuple{11, "002", QStringLiteral("AB")}}) {
                Executa(QStringLiteral("INSERT INTO PRODUTO VALUES (?, 'Nome')"), {codigo});
                Executa(QStringLiteral("INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, "
                                       "NM_INT_PROD, CD_NCM_PROD, IND_MOD_INTERNACAO, NM_UNID_MED_PROD) "
                                       "VALUES (?, 40000, ?, ?, 'Nome', '12345678', '3', 'UNIDADE')"),
                        {item, QString::fromLatin1(numero), codigo});
                Executa(QStringLiteral("INSERT INTO ITEM_NFS_PI_SEM_PPB (ID_ITEM, QT_INT_UNID_NFS, VL_INT_UNID_NFS) "
                                       "VALUES (?, '3,00000', '5,0000000')"),
                        {item});
            }
            frmVUTindividualNovo* j = p->abre(QStringLiteral("00007/09"));
            teste::ClicaAba(j->tabDeclaracao, 3);
            return Individual(p, j);
        };
        c.grade = QStringLiteral("grdConsultaProduto");
        c.colunaChave = 9;
        c.tabela = QStringLiteral("ITEM_NFS_PI_SEM_PPB");
        c.chave = QStringLiteral("ID_ITEM");
        c.a = 10;
        c.comTab = CODIGO_TAB;
        c.entrada = {{QStringLiteral("txtCodProdPIsemPPB"), CODIGO_TAB},
                     {QStringLiteral("mskPIsemPPBNFS(1)"), QStringLiteral("3,00000")}};
        // The quantity field: "2" typed over 3,00000 stores "2,00000".
        c.campoAlterado = QStringLiteral("mskPIsemPPBNFS(1)");
        c.digitado = QStringLiteral("2");
        c.colunaAlterada = QStringLiteral("QT_INT_UNID_NFS");
        c.gravado = QStringLiteral("2,00000");
        c.alterar = QStringLiteral("cmdAlterar_tabPIsemPPB_NFS");
        c.excluir = QStringLiteral("cmdExcluir_tabPIsemPPB_NFS");
        c.nome = "individual PI sem PPB produtos";
        r << c;
    }
    // Individual, PI com PPB: a DCR-E item whose product code holds a tab, and a DCR item whose
    // name holds one.
    for (const bool dcr : {false, true}) {
        CasoGrade c;
        // Individual PI com PPB in both views. In DCR-E item 101's code holds the tab. In DCR its
        // code is "PD", and the tab in its name "Nome<tab>de PD" is the one that must stay in its
        // cell.
        c.abre = [dcr] {
            auto p = std::make_shared<teste::AmbienteIndividual>();
            p->gravaDeclaracaoComNota(QStringLiteral("00007/09"), 40000);
            for (const auto& [item, numero, codigo, nome] :
                 {std::tuple{101, "001", dcr ? QStringLiteral("PD") : CODIGO_TAB, QStringLiteral("Nome\tde PD")},
                  std::tuple{102, "002", QStringLiteral("AB"), QStringLiteral("Nome")}}) {
                Executa(QStringLiteral("INSERT INTO PRODUTO VALUES (?, 'Nome')"), {codigo});
                Executa(QStringLiteral("INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, NM_INT_PROD, "
                                       "IND_MOD_INTERNACAO, NM_UNID_MED_PROD) VALUES (?, 40000, ?, ?, ?, '2', 'METRO')"),
                        {item, QString::fromLatin1(numero), codigo, nome});
                // DCR items take a '2' row with their DCR, DCR-E items a '1' row with their DCR-E.
                // Item 101 and item 102 get different numbers so their rows differ.
                if (dcr) {
                    Executa(QStringLiteral("INSERT INTO ITEM_NFS_PI_COM_PPB VALUES (?, '2', '0,3000000', '0,4000000')"),
                            {item});
                    Executa(QStringLiteral("INSERT INTO DCR (ID_ITEM, NR_DCR, PC_COEF_REDUCAO_II, QT_PRODUTO, "
                                           "VL_II_UNIT_DOLAR) VALUES (?, ?, '45,00', '3,00000', '10,0000000')"),
                            {item, item == 101 ? QStringLiteral("123451995") : QStringLiteral("543211999")});
                } else {
                    Executa(QStringLiteral("INSERT INTO ITEM_NFS_PI_COM_PPB VALUES (?, '1', '0,1000000', '0,2000000')"),
                            {item});
                    Executa(QStringLiteral("INSERT INTO DCRE (ID_ITEM, NR_DCRE, QT_PRODUTO) VALUES (?, ?, '2,50000')"),
                            {item, item == 101 ? QStringLiteral("200112345") : QStringLiteral("2005123450")});
                }
            }
            frmVUTindividualNovo* j = p->abre(QStringLiteral("00007/09"));
            teste::ClicaAba(j->tabDeclaracao, PaginaPIcomPPBIndividual::PAGINA);
            // Clicking the view's option loads the DCR or DCR-E grid of the items stored.
            Clica(j, dcr ? QStringLiteral("optDCR_tabPIcomPPB_Individual") : QStringLiteral("optDCRE_tabPIcomPPB_Individual"));
            return Individual(p, j);
        };
        c.nome = dcr ? "individual PI com PPB DCR" : "individual PI com PPB DCR-E";
        c.grade = dcr ? QStringLiteral("grdConsultaDCR") : QStringLiteral("grdConsultaDCRE");
        c.colunaChave = 1;
        c.tabela = dcr ? QStringLiteral("DCR") : QStringLiteral("DCRE");
        c.chave = QStringLiteral("ID_ITEM");
        c.a = 101;
        c.comTab = dcr ? QStringLiteral("Nome\tde PD") : CODIGO_TAB;
        // The quantity field is element 3 in the DCR view and element 1 in the DCR-E view. It
        // loads 3,00000 or 2,50000, and "7" typed stores "7,00000".
        const QString quantidade = QStringLiteral("mskPIcomPPBIndividual(%1)").arg(dcr ? 3 : 1);
        c.entrada = {{quantidade, dcr ? QStringLiteral("3,00000") : QStringLiteral("2,50000")}};
        c.campoAlterado = quantidade;
        c.digitado = QStringLiteral("7");
        c.colunaAlterada = QStringLiteral("QT_PRODUTO");
        c.gravado = QStringLiteral("7,00000");
        c.alterar = QStringLiteral("cmdAlterar_tabPIcomPPB_Individual");
        c.excluir = QStringLiteral("cmdExcluir_tabPIcomPPB_Individual");
        r << c;
    }
    // Monthly, PI com PPB: a DCR-E and a DCR product whose name holds a tab.
    for (const bool dcr : {false, true}) {
        CasoGrade c;
        // Monthly PI com PPB. Products AB, whose name holds the tab, and ABC, each with a PI com
        // PPB row of number and kind and one destination.
        c.abre = [dcr] {
            auto m = std::make_shared<teste::MensalAberta>(PaginaPIcomPPB::PAGINA, [dcr](const QString& id) {
                // The kind stored with each product: "2" for DCR, "1" for DCR-E. The option
                // clicked below matches it.
                const char* tipo = dcr ? "2" : "1";
                for (const auto& [codigo, nome, numero] :
                     {std::tuple{"AB", "Nome\tde AB", dcr ? "123452000" : "200512345"},
                      std::tuple{"ABC", "Nome", dcr ? "123451995" : "200612345"}}) {
                    Executa(QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, CD_INT_PRODUTO, NM_INT_PRODUTO, "
                                           "IND_MOD_INTERNACAO) VALUES (?, ?, ?, '2')"),
                            {id, QString::fromLatin1(codigo), QString::fromLatin1(nome)});
                    const qint64 item = cn->ultimoIdInserido();
                    Executa(QStringLiteral("INSERT INTO ITEM_VUT_MEN_PI_COM_PPB VALUES (?, ?, ?)"),
                            {item, QString::fromLatin1(numero), QString::fromLatin1(tipo)});
                    Executa(QStringLiteral("INSERT INTO DESTINO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_LOCAL_DESTINO, "
                                           "QT_PROD_LOC_DEST, VL_II_UNIT_DOLAR, PC_COEF_REDUCAO_II, NM_UNID_MED_DEST, "
                                           "VL_PIS, VL_COFINS) VALUES (?, '1', '2,50000', ?, ?, ?, '1,0000000', "
                                           "'2,0000000')"),
                            {item, dcr ? QVariant("10,0000000") : QVariant(), dcr ? QVariant("45,00") : QVariant(),
                             dcr ? QVariant("CAIXA") : QVariant()});
                }
            });
            // Only the DCR case clicks its option. DCR-E uses the page as it opens.
            if (dcr)
                Clica(m->janela, QStringLiteral("optDCR_tabPIcomPPB_Mensal"));
            return Aberta{m, m->janela, &m->mensagens};
        };
        c.nome = dcr ? "mensal PI com PPB DCR" : "mensal PI com PPB DCR-E";
        c.grade = dcr ? QStringLiteral("grdConsultaDCR_fraPIcomPPBMensal") : QStringLiteral("grdConsultaDCRE_fraPIcomPPBMensal");
        c.colunaChave = 1;
        c.tabela = QStringLiteral("DESTINO_ITEM_VUT_MEN");
        // Each product has one destination, so the item key names one destination row. `a` stays
        // 0, so AB's item, stored first, is used.
        c.chave = QStringLiteral("ID_ITEM_VUT");
        c.comTab = QStringLiteral("Nome\tde AB");
        const QString pis = dcr ? QStringLiteral("mskVlPisDCR") : QStringLiteral("mskVlPisDCRE");
        c.entrada = {{pis, QStringLiteral("1,0000000")},
                     {dcr ? QStringLiteral("mskVlCofinsDCR") : QStringLiteral("mskVlCofinsDCRE"), QStringLiteral("2,0000000")}};
        c.campoAlterado = pis;
        // Typing "1,5" into the PIS field stores "1,5000000", seven decimals.
        c.digitado = QStringLiteral("1,5");
        c.colunaAlterada = QStringLiteral("VL_PIS");
        c.gravado = QStringLiteral("1,5000000");
        c.alterar = QStringLiteral("cmdAlterar_tabPIcomPPB");
        c.excluir = QStringLiteral("cmdExcluir_tabPIcomPPB");
        r << c;
    }
    return r;
}

// The text a field shows, for text fields and lists. Any other control, or a name that finds none
// (qobject_cast of null gives null), yields "<sem texto>" so the comparison fails showing that
// text.
QString Texto(QWidget* w)
{
    if (auto* t = qobject_cast<plat::CampoTexto*>(w))
        return t->texto();
    if (auto* l = qobject_cast<plat::Lista*>(w))
        return l->texto();
    return QStringLiteral("<sem texto>");
}

// The data row of `g` whose key column holds `chave`; 0 when none does.
int LinhaDaChave(const plat::Grade* g, int coluna, qint64 chave)
{
    // Starts at row 1, so row 0 is never searched and a return of 0 can only mean no row matched.
    // The key is compared as decimal text, so key 10 matches "10" but not "010".
    for (int r = 1; r < g->rows(); ++r)
        if (g->textMatrix(r, coluna) == QString::number(chave))
            return r;
    return 0;
}

} // namespace

// Each grid case opens its window, finds the row with tabs by its key, loads it, alters it and
// deletes it. It checks that only that row's table row changes. A second test restores a backup
// whose product code holds a tab.
class TesteGradeTabulacao : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and data row, so each case starts with the global change
    // flag down, whatever the case before left.
    void init() { vHouveAlteracao = false; }

    // One data row per grid case, holding its index into Casos() and named after the case.
    void linhaComTab_data()
    {
        QTest::addColumn<int>("caso");
        const QList<CasoGrade> casos = Casos();
        for (int i = 0; i < int(casos.size()); ++i)
            QTest::newRow(casos.at(i).nome) << i;
    }
    void linhaComTab()
    {
        QFETCH(int, caso);
        // A fresh list built in the same order, so the index from the data row gives the same
        // case.
        CasoGrade c = Casos().at(caso);
        // `w` keeps the environment alive to the end of the function, and with it the grid and the
        // message recorder used below.
        const Aberta w = c.abre();
        auto* g = qobject_cast<plat::Grade*>(teste::Controle(w.janela, c.grade));
        QVERIFY(g);
        const QString tabela = c.tabela;
        // The case's key or, when 0, the smallest key in the table. For the monthly PI sem PPB DI
        // case that is document 0.
        const qint64 a = c.a ? c.a
                             : Consulta(QStringLiteral("SELECT MIN(%1) FROM %2").arg(c.chave, tabela)).value(0).toLongLong();
        // Every other row of the table, in key order. The snapshot taken now must come back equal
        // after Alterar and after Excluir, which proves both acted on row `a` alone.
        const QString outrosSql =
            QStringLiteral("SELECT * FROM %1 WHERE %2 <> %3 ORDER BY %2").arg(tabela, c.chave).arg(a);
        const QStringList outros = Consulta(outrosSql);
        // At least one other row must exist, or the comparisons below would prove nothing.
        QVERIFY(!outros.isEmpty());

        // Every row's key in its own column; the text with a tab whole in one cell.
        const int linha = LinhaDaChave(g, c.colunaChave, a);
        // The key must be found in the key column. A cell shifted by a tab would leave it
        // elsewhere or put another key there.
        QVERIFY(linha > 0);
        // The whole text with its tab must appear as one cell of the row.
        QVERIFY(teste::LinhaDaGrade(g, linha).contains(c.comTab));
        // The row has exactly as many cells as the grid has columns. A tab taken as a cell break
        // would add cells.
        QCOMPARE(teste::LinhaDaGrade(g, linha).size(), g->cols());

        // Clicking a visible cell of the row loads it into the page's fields.
        teste::ClicaLinha(g, linha, c.colunaClique);
        // Each field shows row `a`'s text. For example, the individual foreign products' code
        // field shows "A<tab>B" whole.
        for (const auto& [campo, texto] : c.entrada)
            QCOMPARE(Texto(teste::Controle(w.janela, campo)), texto);

        // Lists to choose before Alterar. Only the difference value cases have any, where the type
        // changes.
        for (const auto& [lista, texto] : c.escolhas)
            teste::Escolhe(qobject_cast<plat::Lista*>(teste::Controle(w.janela, lista)), texto);
        teste::Digita(qobject_cast<plat::CampoTexto*>(teste::Controle(w.janela, c.campoAlterado)), c.digitado);
        // Clears the recorded messages so any message Alterar shows is caught.
        w.mensagens->limpa();
        Clica(w.janela, c.alterar);
        // Alterar must show no message. On failure the messages found are printed, joined by '/'.
        QVERIFY2(w.mensagens->textos().isEmpty(), qPrintable(w.mensagens->textos().join(QLatin1Char('/'))));
        // Row `a` now holds the expected value, such as "007" for "7" typed into an item number.
        QCOMPARE(Consulta(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4").arg(c.colunaAlterada, tabela, c.chave).arg(a)),
                 QStringList{c.gravado});
        QCOMPARE(Consulta(outrosSql), outros);

        // The row is looked up again by its key, since Alterar may reload the grid and the row may
        // move.
        const int deNovo = LinhaDaChave(g, c.colunaChave, a);
        QVERIFY(deNovo > 0);
        teste::ClicaLinha(g, deNovo, c.colunaClique);
        w.mensagens->limpa();
        // Answers "Sim" ahead of time to the confirmation Excluir asks.
        w.mensagens->responde(plat::Resposta::Sim);
        Clica(w.janela, c.excluir);
        // The confirmation is the only message shown.
        QCOMPARE(w.mensagens->textos(), QStringList{QStringLiteral("Deseja realmente excluir?")});
        // Row `a` is gone from the table, the other rows are unchanged, and the grid no longer
        // lists its key.
        QCOMPARE(Consulta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3").arg(tabela, c.chave).arg(a)),
                 QStringList{QStringLiteral("0")});
        QCOMPARE(Consulta(outrosSql), outros);
        QCOMPARE(LinhaDaChave(g, c.colunaChave, a), 0);
    }

    // A backup whose foreign product's code holds a 0x09 byte is restored with a blank there, as
    // a record file writes the code, and the product is found by the code typed so; its only DI,
    // deleted from the grid, is the one that goes. Another declaration's DI is keyed with what
    // the DI row holds in the cell before its key (its item of the adição, 2).
    void backupComTabNoCodigo()
    {
        teste::AmbienteIndividual a;
        // Fills NCM_ITEM with every NCM of the record file's declaration before the restore.
        for (int i = 0; i < teste::dourada::QTD_NCMS_DOURADA; ++i)
            teste::Insere("NCM_ITEM", {{"CD_NCM_PRODUTO", teste::dourada::NCMS_DOURADA[i]}});
        // Declaration 00007/09 with item 300 and DIs 2 and 3 is not the backup's. Key 2 is the
        // value the restored DI row holds in the cell before its key, so a key read one cell early
        // would delete this DI.
        teste::AmbienteIndividual::gravaDeclaracaoComNota(QStringLiteral("00007/09"), 40000);
        teste::docpei::Item(300, QStringLiteral("001"));
        DIPE(2, 300, QStringLiteral("0812345678"), QStringLiteral("001"), QStringLiteral("01"));
        DIPE(3, 300, QStringLiteral("0712345676"), QStringLiteral("002"), QStringLiteral("02"));
        // Both DIs of 00007/09 with their items, as stored now. They must read the same after the
        // restored DI is deleted.
        const QString outrasSql = QStringLiteral(
            "SELECT D.*, I.* FROM ITEM_DI_PE_IND D JOIN ITEM_NFS I ON I.ID_ITEM = D.ID_ITEM "
            "JOIN NOTA_FISCAL_SAIDA N ON N.ID_NFS = I.ID_NFS WHERE N.ID_VUT_MICRO = '00007/09' ORDER BY D.ID_ITEM_DI");
        const QStringList outras = Consulta(outrasSql);
        QCOMPARE(outras.size(), 2);

        // The record file kept with the tests' sources, read whole as bytes.
        QFile dourado(QStringLiteral(QT_TESTCASE_SOURCEDIR "/recordfile/dados/individual-0034511"));
        QVERIFY(dourado.open(QIODevice::ReadOnly));
        QByteArray arquivo = dourado.readAll();
        // The file must hold "IMP-7". The hyphen is replaced by a tab byte for byte, so the file's
        // length and every later byte's offset stay as they were.
        QVERIFY(arquivo.contains("IMP-7"));
        arquivo.replace("IMP-7", "IMP\t7");
        // Written as backup.txt into the test database's folder, where RestauraArquivoVUT is
        // pointed below.
        QFile backup(QDir(a.banco.pasta()).filePath(QStringLiteral("backup.txt")));
        QVERIFY(backup.open(QIODevice::WriteOnly));
        backup.write(arquivo);
        backup.close();
        vImportaTabela = QStringLiteral("NAO");
        // Sets the main window's file panel to restoring a backup before the restore runs.
        a.principal.definePainel(1, ModoManipulaArquivo::RestaurarBackup);
        a.mensagens.limpa();
        RestauraArquivoVUT(a.banco.pasta(), QStringLiteral("backup.txt"));
        // A restore that succeeded ends with the message naming the new declaration. Otherwise
        // every message recorded is printed.
        QVERIFY2(a.mensagens.ultima().texto.startsWith(QStringLiteral("Backup restaurado com o nome ")),
                 qPrintable(a.mensagens.textos().join(QLatin1Char('/'))));
        // The restored declaration is the VUT row stored last, the one with the highest rowid.
        const QString id = Consulta(QStringLiteral("SELECT ID_VUT_MICRO FROM VUT ORDER BY rowid DESC")).value(0);
        // Each DI of the restored declaration with its item's product code, one result row per DI.
        const QString diSql = QStringLiteral(
            "SELECT D.ID_ITEM_DI, I.CD_INT_PROD FROM ITEM_DI_PE_IND D JOIN ITEM_NFS I ON I.ID_ITEM = D.ID_ITEM "
            "JOIN NOTA_FISCAL_SAIDA N ON N.ID_NFS = I.ID_NFS WHERE N.ID_VUT_MICRO = '%1'").arg(id);
        const QStringList restaurada = Consulta(diSql);
        QCOMPARE(restaurada.size(), 1);
        // The code comes back with a blank where the tab was, "IMP 7". The second '|'-separated
        // part of the result row is the code.
        QCOMPARE(restaurada.at(0).section(QLatin1Char('|'), 1), QStringLiteral("IMP 7"));
        // The only product whose code starts with IMP is "IMP 7", so the restore stored the code
        // with its blank in PRODUTO too.
        QCOMPARE(Consulta(QStringLiteral("SELECT CD_INT_PRODUTO FROM PRODUTO WHERE CD_INT_PRODUTO LIKE 'IMP%'")),
                 QStringList{QStringLiteral("IMP 7")});
        // The product is found by the code typed with the blank, and its name is the one the
        // record file gives.
        QCOMPARE(BuscaNomeProduto(QStringLiteral("IMP 7"), true), QString::fromUtf8("Relógio de pulso"));

        // The file's company number, its invoice's empty CFOP and recipient fail the general page's checks,
        // which would keep the page.
        Executa(QStringLiteral("UPDATE VUT SET NR_CNPJ_INTERNADOR = '11222333000181' WHERE ID_VUT_MICRO = ?"), {id});
        // A CFOP and a recipient for the invoice, so the general page's checks pass when the
        // window opens.
        Executa(QStringLiteral("UPDATE NOTA_FISCAL_SAIDA SET CD_OP_FISCAL = '5102', NR_DESTINAT = '12345678909' WHERE ID_VUT_MICRO = ?"), {id});
        // Its DI's number fails its check digit: loaded with the kind, it would keep the focus.
        Executa(QStringLiteral("UPDATE ITEM_DI_PE_IND SET NR_DI = '0812345678' WHERE ID_ITEM IN (SELECT I.ID_ITEM "
                               "FROM ITEM_NFS I JOIN NOTA_FISCAL_SAIDA N ON N.ID_NFS = I.ID_NFS WHERE N.ID_VUT_MICRO = ?)"),
                {id});
        // Clears the messages so the diagnostic below shows only those from opening the window and
        // loading the grid.
        a.mensagens.limpa();
        frmVUTindividualNovo* j = a.abre(id);
        teste::ClicaAba(j->tabDeclaracao, 1);
        teste::ClicaAba(j->paginaPE->tabProdutoEstrangeiro, 1);
        // The restored declaration's item list holds its items. The first entry is chosen so the
        // DI grid loads that item's DIs.
        teste::Escolhe(j->paginaPE->cboItem, j->paginaPE->cboItem->list(0));
        Clica(j, QStringLiteral("optDI_tabProdutoEstrangeiro"));
        plat::Grade* g = j->paginaPE->grdConsultaDI_tabProdutoEstrangeiro;
        // One header row and the one restored DI. On failure the item count, the chosen item and
        // the messages are printed.
        QVERIFY2(g->rows() == 2, qPrintable(QStringLiteral("%1 itens, %2; %3").arg(j->paginaPE->cboItem->count()).arg(j->paginaPE->cboItem->texto(), a.mensagens.textos().join(QLatin1Char('/')))));
        // Column 3 of the DI row shows the code with its blank.
        QCOMPARE(g->textMatrix(1, 3), QStringLiteral("IMP 7"));
        teste::ClicaLinha(g, 1);
        a.mensagens.limpa();
        a.mensagens.responde(plat::Resposta::Sim);
        // Deleting the clicked row after the "Sim" answered ahead of time.
        Clica(j, QStringLiteral("cmdExcluir_TabPE"));
        QCOMPARE(a.mensagens.textos(), QStringList{QStringLiteral("Deseja realmente excluir?")});
        // The restored declaration has no DI left, and 00007/09's two DIs read as before, so the
        // delete reached the clicked row alone.
        QCOMPARE(Consulta(diSql), QStringList());
        QCOMPARE(Consulta(outrasSql), outras);
    }
};

// QTEST_MAIN builds the application object and runs every private slot as a test. The moc include
// supplies the Q_OBJECT code for a class declared in this .cpp.
QTEST_MAIN(TesteGradeTabulacao)
#include "tst_gradetabulacao.moc"
