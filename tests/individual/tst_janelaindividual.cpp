/*
 * A Qt Test suite that drives the individual declaration window, frmVUTindividualNovo, through the
 * teste::AmbienteIndividual environment. Each test builds a fresh Ambiente and writes rows through
 * the global connection cn, using Declaracao and itemPIcomPPB. It then opens the window, either
 * new or on the stored key ID, and checks its widgets, its snapshot fields, the queued messages,
 * the transaction on cn, and the main window's panels and menus. Rows must be written before
 * abre(), because the window reads them while it opens. The globals vFormularioAtual and
 * vHouveAlteracao carry over between tests, so a test that leaves a window open resets the change
 * flag itself.
 */
#include "AmbienteIndividual.h"
#include "ApoioTeste.h"

#include "assistant/frmAssistenteVUT.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "declaration/DeclaracaoAusente.h"
#include "individual/Pagina100NacionalIndividual.h"
#include "individual/PaginaPIcomPPBIndividual.h"
#include "individual/PaginaPIsemPPBIndividual.h"
#include "individual/PaginaPEIndividual.h"
#include "individual/frmVUTindividualNovo.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/CampoTexto.h"
#include "platform/Encerramento.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QTabBar>
#include <QTest>

using namespace vut;

namespace {

// The declaration key used for every row the tests write (ID_VUT_MICRO) and as the default of
// Ambiente::abre. The window shows it in panel 2 and quotes it in the not-found message.
const QString ID = QStringLiteral("00007/09");

// A stored individual declaration, as the tests write it; every column can be changed.
struct Declaracao {
    // Values keyed by VUT column names. Tests change single columns with insert before grava, or
    // put a null QVariant to store a null column. ID_VUT_MICRO is not listed because insere adds
    // it.
    QVariantMap vut{{"NR_CNPJ_INTERNADOR", "11222333000181"},
                    {"NR_INSCRICAO_EST", "12345678901234"},
                    {"NR_BANCO_ARREC", "001"},
                    {"NR_AG_BCO_ARREC", "1234"},
                    {"NR_CC_AG_BCO_ARREC", "12345X"},
                    {"NR_VUT", "0912345671"}, // a right check digit: a wrong one is reported as it loads
                    {"NR_PROC_ADM_FISCAL", "12345123456123412"},
                    {"IND_MANDADO_JUDIC", "S"},
                    {"IND_RETIFICACAO", "S"},
                    {"IND_RESTITUICAO", "S"},
                    {"CD_TIPO_VUT", "1"}};
    // Stored as VUT_INDIVIDUAL.IN_SAIDA_ALC_AO. The default "S" ticks the third value box, the one
    // captioned ALC, and becomes vIndSaidaAlcAo.
    QVariant alc = QStringLiteral("S"); // invalid QVariant: no VUT_INDIVIDUAL row
    // The invoice row. ID_NFS 40000 is the invoice that itemPIcomPPB and the tests' item rows
    // point at. Both dates are stored as DDMMYYYY digits and shown with slashes.
    QVariantMap nota{{"ID_NFS", 40000},
                     {"NR_NF_SAIDA", "1234"},
                     {"NR_SERIE_NF_SAIDA", "AB"},
                     {"DT_EMISS_NF_SAIDA", "05032009"},
                     {"DT_SAIDA_NF_SAIDA", "06032009"},
                     {"CD_OP_FISCAL", "5101"},
                     {"CD_TIPO_DESTINAT", "1"},
                     {"NR_DESTINAT", "11444777000161"},
                     {"CD_UF_DESTINO", "SP"}};
    // Set false in declaracaoAusente to leave the VUT row out.
    bool comVUT = true;
    // Set false in declaracaoAusente to leave the invoice row out.
    bool comNota = true;

    // Writes in the order VUT, VUT_INDIVIDUAL, NOTA_FISCAL_SAIDA, each only if its switch allows.
    // Nothing is committed or rolled back here; the rows simply sit in the database the window
    // will read.
    void grava() const
    {
        // Skipping this row (with comNota also false) gives the "sem VUT" case of
        // declaracaoAusente.
        if (comVUT)
            insere("VUT", vut);
        // An invalid alc means no row at all, which is distinct from a row holding a null flag.
        if (alc.isValid())
            ExecutaSQL(cn, Sql("INSERT INTO VUT_INDIVIDUAL (ID_VUT_MICRO, IN_SAIDA_ALC_AO) VALUES (?, ?)", {ID, alc}));
        // Without this row the window finds the declaration incomplete and shows the not-found
        // message.
        if (comNota)
            insere("NOTA_FISCAL_SAIDA", nota);
    }

    // The column map is taken by value, so adding ID_VUT_MICRO never changes the caller's
    // Declaracao. If a test already put ID_VUT_MICRO in the map, insert overwrites it with ID.
    static void insere(const QString& tabela, QVariantMap colunas)
    {
        // This is what ties every written row to the same declaration.
        colunas.insert(QStringLiteral("ID_VUT_MICRO"), ID);
        // One placeholder per column. The default vut map has 11 columns plus the key, so 12
        // placeholders; the default nota map has 9 plus the key, so 10.
        QStringList marcas(colunas.size(), QStringLiteral("?"));
        // QVariantMap keeps its keys sorted, and keys() and values() walk the same order, so the
        // column list and the bound values line up one to one.
        ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(tabela, colunas.keys().join(','), marcas.join(',')),
                           colunas.values()));
    }
};

// An item of the invoice 40000 listed on the PI com PPB page, with its DCR-E or DCR row.
void itemPIcomPPB(qint64 idItem, const char* documento)
{
    // Each call needs a fresh idItem, because the same key goes into three tables. opcaoPIcomPPB
    // counts up from 70000 for this reason.
    ExecutaSQL(cn, Sql("INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS, IND_MOD_INTERNACAO) VALUES (?, 40000, '2')", {idItem}));
    // Listing the item here is what puts it on the PI com PPB page.
    ExecutaSQL(cn, Sql("INSERT INTO ITEM_NFS_PI_COM_PPB (ID_ITEM) VALUES (?)", {idItem}));
    // documento is spliced in as a table name, "DCR" or "DCRE" in these tests. The row decides
    // which consultation grid of the PI com PPB page lists the item.
    ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO %1 (ID_ITEM) VALUES (?)").arg(QLatin1String(documento)), {idItem}));
}

// The stored declaration of these tests is ID.
struct Ambiente : teste::AmbienteIndividual {
    // Lets tests call a.abre() and get the window on the declaration Declaracao wrote.
    frmVUTindividualNovo* abre(const QString& id = ID) { return AmbienteIndividual::abre(id); }
};

// Clicks the centre of the tab's rectangle with a real mouse event rather than calling setTab.
// Whatever the window does on a user's page change (validation, storing, label filling) therefore
// runs as it would for the user.
void clicaPagina(plat::Abas* abas, int pagina)
{
    // The rectangle is only meaningful once the window has geometry; trocaDePaginaGravaDadosGerais
    // waits for exposure before clicking.
    QTabBar* barra = abas->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(pagina).center());
}

// Collects the entries from index 0 up to listCount() - 1. Comparisons therefore check order and
// duplicates, not just content.
QStringList itens(const plat::Lista* lista)
{
    QStringList r;
    // An empty list gives an empty QStringList.
    for (int i = 0; i < lista->listCount(); ++i)
        r << lista->list(i);
    return r;
}

// Counts the storing of the general data and can refuse them, as their own rules later will.
class JanelaContada : public frmVUTindividualNovo {
public:
    // Read on every validation, so the test may change it after loading.
    bool valido = true;
    // Counts AtualizaDadosGerais calls, which replace the real storing. Nothing reaches the
    // database through them.
    int gravacoes = 0;
    // When refused, the window's own failure path gets the CNPJ field, mskDadosGerais[1], and a
    // message. That is the single message trocaDePaginaGravaDadosGerais counts for the "inválidos"
    // row.
    bool ValidaDadosGerais() override
    {
        if (!valido)
            falhaDadosGerais(mskDadosGerais[1], QStringLiteral("O campo CNPJ do internador deve ser preenchido."));
        return valido;
    }
    // The count is how the test tells whether a page change stored the general data.
    void AtualizaDadosGerais() override { ++gravacoes; }
};

} // namespace

// Each *_data function feeds the slot of the same name with its rows. QTest calls the pair once
// per row, with a fresh Ambiente inside the slot.
class TesteJanelaIndividual : public QObject {
    Q_OBJECT
private slots:
    // ---- a new declaration

    void novaDeclaracao()
    {
        // Every test starts from its own environment; the database rows of earlier tests are not
        // relied on.
        Ambiente a;
        // Taken before opening, so after closing the test can prove no declaration number was
        // drawn.
        const QStringList numerador = a.gravado("SELECT * FROM ARQUIVO_NUMERADOR");
        frmVUTindividualNovo* j = a.nova();
        QVERIFY(j);
        QCOMPARE(vFormularioAtual, int(frmCodVUTindividualNovo));
        QCOMPARE(j->windowTitle(), QStringLiteral("Nova VUT Individual"));
        QCOMPARE(a.principal.painel(1), QStringLiteral("Nova VUT Individual"));
        QCOMPARE(a.principal.painel(2), QString());
        // A new window opens a transaction on cn. It is rolled back or committed when the window
        // closes (see fecharComAlteracoes).
        QVERIFY(cn && cn->emTransacao());
        QVERIFY(a.principal.item("mnuDeclaracaoSalvar")->isEnabled());

        // The & in the second caption is the keyboard mnemonic marker, so tabText returns it as
        // part of the text.
        const QStringList paginas = {"Dados Gerais", "&Produto Estrangeiro", "PI com PPB", "PI sem PPB", "100% Nacional"};
        QCOMPARE(j->tabDeclaracao->count(), paginas.size());
        for (int i = 0; i < paginas.size(); ++i)
            QCOMPARE(j->tabDeclaracao->tabText(i), paginas.at(i));
        QCOMPARE(j->paginaPE->tabProdutoEstrangeiro->tabText(1), QStringLiteral("&Documento de Origem"));
        QCOMPARE(j->paginaPIsemPPB->tabPIsemPPB->tabText(2), QStringLiteral("Documentos de Origem"));
        QCOMPARE(j->tabValores->tabText(0), QStringLiteral("Mandado Judicial"));
        QCOMPARE(j->tabValores->tabText(1), QStringLiteral("Retificação"));
        QCOMPARE(j->ChkMand_Retif[2]->text(), QStringLiteral("ALC"));

        // Codes only, in code order; the units once each, in name order, nothing chosen.
        QCOMPARE(itens(j->cboUF), QStringList({"AC", "AM", "RJ", "SP"}));
        // The same three units, in the same order and with nothing selected, on all five unit
        // lists of the window and its pages.
        for (const plat::Lista* l : {j->paginaPE->cboUnidadePE, j->cboUnidadeDCR, j->paginaPIsemPPB->cboUnidadePIsemPPB, j->paginaPIsemPPB->cboUnidadeInsumo,
                                     j->pagina100Nacional->cboUnidade100}) {
            QCOMPARE(itens(l), QStringList({"LITRO", "METRO", "UNIDADE"}));
            // An index of -1 means no entry is chosen.
            QCOMPARE(l->listIndex(), -1);
        }
        // Set up, nothing read; the design state of page 0.
        QVERIFY(j->idMicro.isEmpty());
        // "N" before any declaration is read; opening a stored one overwrites it from
        // VUT_INDIVIDUAL.
        QCOMPARE(j->vIndSaidaAlcAo, QStringLiteral("N"));
        QVERIFY(j->optCNPJ_tabDadosGerais_Individual->value());
        // The CNPJ mask goes with the CNPJ option ticked at design time; the destinatario test
        // shows an 11-digit number switching both.
        QCOMPARE(j->mskDadosGeraisIndividual[2]->mascara(), QStringLiteral("##.###.###/####-##"));
        QVERIFY(!j->optDCRE_tabPIcomPPB_Individual->value() && !j->optDCR_tabPIcomPPB_Individual->value());
        QCOMPARE(a.mensagens.quantidade(), 0);

        // Closed at once: no question, nothing kept, no number drawn.
        a.fecha();
        QCOMPARE(a.mensagens.quantidade(), 0);
        // Formulario returns null once the window is gone.
        QVERIFY(!Formulario(frmCodVUTindividualNovo));
        QCOMPARE(vFormularioAtual, 0);
        QVERIFY(!cn->emTransacao());
        // No VUT or invoice row was written, and the numerator table below is unchanged.
        QVERIFY(a.gravado("SELECT * FROM VUT").isEmpty());
        QVERIFY(a.gravado("SELECT * FROM NOTA_FISCAL_SAIDA").isEmpty());
        QCOMPARE(a.gravado("SELECT * FROM ARQUIVO_NUMERADOR"), numerador);
        QCOMPARE(a.principal.painel(1), QString());
        QVERIFY(a.principal.item("mnuDeclaracaoNovaIndividual")->isEnabled());
        QVERIFY(!a.principal.item("mnuDeclaracaoFechar")->isEnabled());
    }

    // Every mode shows the first pages with the values closed and fills the unit lists; only
    // 1 and 3 do more.
    void paginasDeCadaModo_data()
    {
        // The mode is passed as an int so that out-of-range values can be fed as well.
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("nova") << int(enmNovaIndividual) << "Nova VUT Individual";
        QTest::newRow("aberta") << int(enmAbrirIndividual) << "VUT Individual";
        QTest::newRow("mensal nova") << int(enmNovaMensal) << "";
        QTest::newRow("mensal aberta") << int(enmAbrirMensal) << "";
        // A value outside the enum still gets the common part of FuncaoForm: first pages, values
        // closed, unit lists filled.
        QTest::newRow("fora da lista") << 7 << "";
    }
    void paginasDeCadaModo()
    {
        QFETCH(int, modo);
        QFETCH(QString, titulo);
        Ambiente a;
        // The stored declaration ticks both value boxes, so only the open-individual mode enables
        // tabValores below.
        Declaracao().grava();
        // A PI sem PPB item with an insumo, so the documents sub-page keeps the user.
        ExecutaSQL(cn, Sql("INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, IND_MOD_INTERNACAO) "
                           "VALUES (7, 40000, '001', 'P2', '3')"));
        ExecutaSQL(cn, Sql("INSERT INTO ITEM_NFS_PI_SEM_PPB (ID_ITEM) VALUES (7)"));
        ExecutaSQL(cn, Sql("INSERT INTO INSUMO_ITEM_NFS (ID_INSUMO, ID_ITEM, CD_INT_INSUMO) VALUES (9, 7, 'INS')"));
        // The key is handed in through this static before the window exists. Only the
        // open-individual mode ends with idMicro filled (checked below).
        frmAssistenteVUT::idVutMicro = ID;
        QVERIFY(AbreFormulario(frmCodVUTindividualNovo));
        // From here the window exists, but no mode has run yet.
        frmVUTindividualNovo* j = a.janela();
        // Pages left elsewhere before the mode comes (a PE item listed, so the documents
        // sub-page keeps the user).
        j->paginaPE->grdConsultaNotaFiscalSaida->addItem({QString(), QStringLiteral("001")});
        j->paginaPE->tabProdutoEstrangeiro->setTab(1);
        // Set so the PI sem PPB documents sub-page has an invoice to work with.
        j->idNfs = 40000;
        j->paginaPIsemPPB->tabPIsemPPB->setTab(2);
        // The call under test. Everything changed above must be put back by it.
        j->FuncaoForm(modo);
        QCOMPARE(j->tabDeclaracao->tab(), 0);
        QCOMPARE(j->paginaPE->tabProdutoEstrangeiro->tab(), 0);
        QCOMPARE(j->paginaPIsemPPB->tabPIsemPPB->tab(), 0);
        // The values area always returns to its first tab, even when disabled.
        QCOMPARE(j->tabValores->tab(), 0);
        // The stored declaration ticks both value boxes, which open both pages.
        const bool aberta = modo == enmAbrirIndividual;
        // With the boxes ticked only by a stored declaration, the other modes leave the whole
        // values area shut.
        QCOMPARE(j->tabValores->isEnabled(), aberta);
        QCOMPARE(j->tabValores->tabEnabled(0), aberta);
        QCOMPARE(j->tabValores->tabEnabled(1), aberta);
        QVERIFY(a.principal.item("mnuDeclaracaoSalvar")->isEnabled());
        QCOMPARE(j->windowTitle(), titulo);
        // New, monthly and out-of-range modes read no declaration and leave idMicro empty.
        QCOMPARE(j->idMicro.isEmpty(), modo != enmAbrirIndividual);
        QCOMPARE(itens(j->pagina100Nacional->cboUnidade100), QStringList({"LITRO", "METRO", "UNIDADE"}));
        QCOMPARE(a.mensagens.quantidade(), 0);
    }

    // ---- a stored declaration

    void declaracaoArmazenada()
    {
        // A stored declaration with two tweaks that test how column values travel into fields and
        // snapshot.
        Ambiente a;
        Declaracao d;
        // A null QVariant is bound as SQL NULL.
        d.vut.insert("NR_INSCRICAO_EST", QVariant()); // a null column reads as empty text
        // The trailing blank must survive both in the field and in vNrSerieNfSaida.
        d.nota.insert("NR_SERIE_NF_SAIDA", "AB ");    // kept untrimmed in the snapshot
        d.grava();
        frmVUTindividualNovo* j = a.abre();
        QVERIFY(j);
        QCOMPARE(j->windowTitle(), QStringLiteral("VUT Individual"));
        QCOMPARE(a.principal.painel(1), QStringLiteral("VUT Individual"));
        QCOMPARE(a.principal.painel(2), ID);
        QCOMPARE(a.mensagens.quantidade(), 0);
        // vAbrindoIndividual is raised only while loading, so handlers can tell loading from user
        // clicks. It must be down again once abre returns.
        QVERIFY(!j->vAbrindoIndividual);
        QCOMPARE(j->idMicro, ID);
        // The invoice key read from NOTA_FISCAL_SAIDA. Later pages look up items by it.
        QCOMPARE(j->idNfs, 40000);

        // digitos() gives the value without mask characters; texto() gives the field as shown.
        QCOMPARE(j->mskDadosGerais[1]->digitos(), QStringLiteral("11222333000181"));
        // The null NR_INSCRICAO_EST comes out as an empty field, not as the text of a null.
        QCOMPARE(j->mskDadosGerais[2]->texto(), QString());
        QCOMPARE(j->txtDadosGerais[1]->texto(), QStringLiteral("001"));
        QCOMPARE(j->txtDadosGerais[2]->texto(), QStringLiteral("1234"));
        QCOMPARE(j->txtDadosGerais[3]->texto(), QStringLiteral("12345X"));
        QCOMPARE(j->mskDadosGeraisIndividual[3]->texto(), QStringLiteral("1234"));
        QCOMPARE(j->txtDadosGeraisIndividual[1]->texto(), QStringLiteral("AB "));
        QCOMPARE(j->mskDadosGeraisIndividual[0]->digitos(), QStringLiteral("05032009"));
        QCOMPARE(j->mskDadosGeraisIndividual[1]->digitos(), QStringLiteral("06032009"));
        QCOMPARE(j->txtDadosGeraisIndividual[2]->texto(), QStringLiteral("5101"));
        QCOMPARE(j->mskDadosGeraisIndividual[2]->digitos(), QStringLiteral("11444777000161"));
        QCOMPARE(j->cboUF->texto(), QStringLiteral("SP"));
        // The name beside the state is looked up from the chosen code; ufDestino shows an unknown
        // code getting an empty name.
        QCOMPARE(j->txtDadosGeraisIndividual[6]->texto(), QStringLiteral("Estado SP"));
        QCOMPARE(j->mskDadosGerais[0]->digitos(), QStringLiteral("0912345671"));
        QCOMPARE(j->mskDadosGerais[3]->digitos(), QStringLiteral("12345123456123412"));
        // The three boxes come from IND_MANDADO_JUDIC, IND_RETIFICACAO and the ALC flag, all "S"
        // here.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(j->ChkMand_Retif[i]->value(), plat::MARCADO);
        QCOMPARE(j->ChkSimRest->value(), plat::MARCADO);

        // The snapshot the change test compares the fields against, listed in a fixed order. The
        // null inscription is "" and the series keeps its blank.
        const QStringList instantaneo = {
            j->vIndMandadoJudic,  j->vNrBancoArrec,    j->vNrAgBcoArrec,   j->vNrCcAgBcoArrec, j->vNrProcAdmFiscal,
            j->vNrVut,            j->vNrCnpjInternador, j->vNrInscricaoEst, j->vNrNfSaida,      j->vNrSerieNfSaida,
            j->vCdOpFiscal,       j->vCdUfDestino,     j->vDtEmissNfSaida, j->vDtSaidaNfSaida, j->vNrDestinat,
            j->vCdTipoDestinat,   j->vIndRestituicao,  j->vIndRetificacao, j->vIndSaidaAlcAo};
        QCOMPARE(instantaneo, QStringList({"S", "001", "1234", "12345X", "12345123456123412", "0912345671",
                                           "11222333000181", "", "1234", "AB ", "5101", "SP", "05032009", "06032009",
                                           "11444777000161", "1", "S", "S", "S"}));

        // No DCR or DCR-E item is stored, and DCR-E is the choice in that case (see
        // opcaoPIcomPPB's "nenhum" row). Its frame is shown along with it.
        QVERIFY(j->optDCRE_tabPIcomPPB_Individual->value());
        QVERIFY(!j->paginaPIcomPPB->fraDCRE_tabPIcomPPB_Individual->isHidden());
        // The opening's ticks are no clicks: nothing counts as a change.
        QVERIFY(!vHouveAlteracao);
    }

    void destinatario_data()
    {
        // The stored NR_DESTINAT, as written to the invoice row.
        QTest::addColumn<QString>("numero");
        QTest::addColumn<bool>("cpf");
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<QString>("mascara");
        QTest::addColumn<QString>("digitos");
        const QString cnpj = QStringLiteral("##.###.###/####-##");
        // 11 digits select CPF, its caption and its mask; 14 digits select CNPJ.
        QTest::newRow("CPF") << "12345678909" << true << "CPF" << "###.###.###-##" << "12345678909";
        QTest::newRow("CNPJ") << "11444777000161" << false << "CNPJ" << cnpj << "11444777000161";
        // Blanks are trimmed before the length check: " 12345678909 " is 13 characters yet counts
        // as an 11-digit CPF. vNrDestinat still keeps the untrimmed text (checked at the end).
        QTest::newRow("CPF com brancos") << " 12345678909 " << true << "CPF" << "###.###.###-##" << "12345678909";
        // Another length leaves the design's option, caption and mask.
        QTest::newRow("vazio") << "" << false << "CNPJ" << cnpj << "";
        // Three digits match neither length, so the design's CNPJ setup stays, holding just "123".
        QTest::newRow("curto") << "123" << false << "CNPJ" << cnpj << "123";
    }
    void destinatario()
    {
        QFETCH(QString, numero);
        QFETCH(bool, cpf);
        QFETCH(QString, rotulo);
        QFETCH(QString, mascara);
        QFETCH(QString, digitos);
        Ambiente a;
        Declaracao d;
        d.nota.insert("NR_DESTINAT", numero);
        d.grava();
        frmVUTindividualNovo* j = a.abre();
        QCOMPARE(j->optCPF_tabDadosGerais_Individual->value(), cpf);
        QCOMPARE(j->optCNPJ_tabDadosGerais_Individual->value(), !cpf);
        QCOMPARE(j->lblValorCNPJouCPF_tabDadosGerais_Individual->text(), rotulo);
        QCOMPARE(j->mskDadosGeraisIndividual[2]->mascara(), mascara);
        QCOMPARE(j->mskDadosGeraisIndividual[2]->digitos(), digitos);
        // The snapshot keeps the stored text as it was, blanks included.
        QCOMPARE(j->vNrDestinat, numero);
    }

    // The recipient's two options are one Tab stop, the stored kind's: Tab from the CFOP and
    // Shift+Tab from the number land on it, never on the other option, whose Space would empty
    // the number. Space on it changes nothing, and the window closes without asking.
    void destinatarioUmaParadaDeTab_data()
    {
        // Only the two lengths that set an option; other lengths leave CNPJ as designed.
        QTest::addColumn<QString>("numero");
        QTest::addColumn<bool>("cpf");
        QTest::newRow("CPF") << "12345678909" << true;
        QTest::newRow("CNPJ") << "11444777000161" << false;
    }
    void destinatarioUmaParadaDeTab()
    {
        QFETCH(QString, numero);
        QFETCH(bool, cpf);
        Ambiente a;
        Declaracao d;
        d.nota.insert("NR_DESTINAT", numero);
        d.grava();
        frmVUTindividualNovo* j = a.abre();
        // guardada is the option the stored number selected; outra is the one that must not get
        // focus.
        plat::BotaoOpcao* guardada = cpf ? j->optCPF_tabDadosGerais_Individual : j->optCNPJ_tabDadosGerais_Individual;
        plat::BotaoOpcao* outra = cpf ? j->optCNPJ_tabDadosGerais_Individual : j->optCPF_tabDadosGerais_Individual;
        plat::CampoMascarado* destinatario = j->mskDadosGeraisIndividual[2];
        plat::CampoTexto* cfop = j->txtDadosGeraisIndividual[2];

        // Focus starts on the CFOP field so the first Tab shows where the recipient group's stop
        // is.
        cfop->setFocus(Qt::TabFocusReason);
        QTest::keyClick(cfop, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), guardada);
        QTest::keyClick(guardada, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), destinatario);
        // Key_Backtab is how QTest sends Shift+Tab.
        QTest::keyClick(destinatario, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), guardada);
        QTest::keyClick(guardada, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), cfop);

        QTest::keyClick(cfop, Qt::Key_Tab);
        // Space on an option that is already checked must not go through the option-change rule,
        // which would empty the number.
        QTest::keyClick(guardada, Qt::Key_Space);
        QVERIFY(guardada->value());
        QVERIFY(!outra->value());
        // The number is untouched, with its full digits.
        QCOMPARE(destinatario->digitos(), numero);
        // The change test finds no difference from the snapshot, so closing below asks nothing.
        QVERIFY(!j->TestaDadosGerais());
        QVERIFY(!vHouveAlteracao);
        a.fecha();
        QVERIFY(!Formulario(frmCodVUTindividualNovo));
        // An empty message list proves no save question was shown.
        QCOMPARE(a.mensagens.textos(), QStringList());
    }

    // Without retificação the restitution flag is not shown and the retificação tab stays shut;
    // the change test takes the boxes as shown, so the stored flag counts as no change.
    void semRetificacaoComRestituicao()
    {
        Ambiente a;
        Declaracao d;
        // Both retificação and the mandate are turned off while IND_RESTITUICAO stays "S" in the
        // stored row.
        d.vut.insert("IND_RETIFICACAO", "N");
        d.vut.insert("IND_MANDADO_JUDIC", "N");
        // The ALC flag is off too, so all three boxes come out unticked.
        d.alc = QStringLiteral("N");
        d.grava();
        frmVUTindividualNovo* j = a.abre();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(j->ChkMand_Retif[i]->value(), plat::DESMARCADO);
        QCOMPARE(j->ChkSimRest->value(), plat::DESMARCADO);
        // Tab 1 is the Retificação page of the values area.
        QVERIFY(!j->tabValores->tabEnabled(1));
        // The snapshot takes the unticked restitution box, not the stored "S". An untouched window
        // therefore shows no change.
        QCOMPARE(j->vIndRestituicao, QStringLiteral("N"));
        QCOMPARE(j->vIndRetificacao, QStringLiteral("N"));
        QCOMPARE(j->vIndSaidaAlcAo, QStringLiteral("N"));
        // An unticked retificação shows no number, and the change test takes the fields as shown.
        QCOMPARE(j->mskDadosGerais[0]->digitos(), QString());
        // The stored NR_VUT and process number exist in the row but are not shown while
        // retificação is off.
        QCOMPARE(j->mskDadosGerais[3]->digitos(), QString());
        QCOMPARE(j->vNrVut, QString());
        QCOMPARE(j->vNrProcAdmFiscal, QString());
    }

    void opcaoPIcomPPB_data()
    {
        // Table names passed to itemPIcomPPB, one new item per entry.
        QTest::addColumn<QStringList>("documentos");
        QTest::addColumn<bool>("dcre");
        QTest::newRow("nenhum") << QStringList() << true;
        // DCR is chosen only when DCR items exist and no DCR-E item does; two DCR items make two
        // grid rows.
        QTest::newRow("só DCR") << QStringList({"DCR", "DCR"}) << false;
        QTest::newRow("só DCR-E") << QStringList({"DCRE"}) << true;
        QTest::newRow("DCR-E e DCR") << QStringList({"DCR", "DCRE"}) << true;
    }
    void opcaoPIcomPPB()
    {
        QFETCH(QStringList, documentos);
        QFETCH(bool, dcre);
        Ambiente a;
        Declaracao().grava();
        // Item keys start at 70000 and go up by one per document, so no two inserts share a key.
        qint64 item = 70000;
        for (const QString& doc : documentos)
            itemPIcomPPB(item++, doc.toLatin1().constData());
        frmVUTindividualNovo* j = a.abre();
        QCOMPARE(j->optDCRE_tabPIcomPPB_Individual->value(), dcre);
        QCOMPARE(j->optDCR_tabPIcomPPB_Individual->value(), !dcre);
        // rows() includes a header row, so "só DCR" expects 3 rows for its two items.
        QCOMPARE(j->grdConsultaDCR->rows() - 1, int(documentos.count("DCR")));
        // Both grids are filled whichever option is chosen.
        QCOMPARE(j->grdConsultaDCRE->rows() - 1, int(documentos.count("DCRE")));
    }

    // Keys past the 16-bit range come back whole: the invoice's and an item's.
    void chavesGrandes()
    {
        Ambiente a;
        Declaracao d;
        // 5'000'000'123 is also beyond 2'147'483'647, so a 32-bit int would not hold it either.
        // idNfs must be 64-bit all the way from the query.
        const qint64 nota = 5'000'000'123LL;
        d.nota.insert("ID_NFS", nota);
        d.grava();
        // Item 40000 belongs to the large invoice, so the DCR grid is only filled if the item
        // lookup uses the full key.
        ExecutaSQL(cn, Sql("INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS) VALUES (40000, ?)", {nota}));
        ExecutaSQL(cn, Sql("INSERT INTO ITEM_NFS_PI_COM_PPB (ID_ITEM) VALUES (40000)"));
        ExecutaSQL(cn, Sql("INSERT INTO DCR (ID_ITEM) VALUES (40000)"));
        frmVUTindividualNovo* j = a.abre();
        QCOMPARE(j->idNfs, nota);
        // Header row plus the one DCR item.
        QCOMPARE(j->grdConsultaDCR->rows(), 2);
        // Column 1 holds the item key as text.
        QCOMPARE(j->grdConsultaDCR->textMatrix(1, 1), QStringLiteral("40000"));
        j->idItemPIcomPPB = 40000;
        // 3'000'000'000 is also beyond 2'147'483'647; the member must store it without wrapping.
        j->idItem100Nacional = 3'000'000'000LL;
        QCOMPARE(j->idItemPIcomPPB, 40000);
        QCOMPARE(j->idItem100Nacional, 3'000'000'000LL);
    }

    void ufDestino_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QStringList>("lista");
        QTest::addColumn<QString>("escolhida");
        QTest::addColumn<QString>("nome");
        // The states the test environment offers, in code order.
        const QStringList ufs = {"AC", "AM", "RJ", "SP"};
        QTest::newRow("na lista") << "RJ" << ufs << "RJ" << "Estado RJ";
        // An empty stored code leaves nothing chosen and no name.
        QTest::newRow("vazia") << "" << ufs << "" << "";
        // Kept as the field's value: no other state may ever be stored in its place.
        QTest::newRow("fora da lista") << "ZZ" << (ufs + QStringList{"ZZ"}) << "ZZ" << "";
        // "RJ " is added as its own entry, blank included, yet the name lookup still finds "Estado
        // RJ".
        QTest::newRow("com brancos") << "RJ " << (ufs + QStringList{"RJ "}) << "RJ " << "Estado RJ";
    }
    void ufDestino()
    {
        QFETCH(QString, codigo);
        QFETCH(QStringList, lista);
        QFETCH(QString, escolhida);
        QFETCH(QString, nome);
        Ambiente a;
        Declaracao d;
        d.nota.insert("CD_UF_DESTINO", codigo);
        d.grava();
        frmVUTindividualNovo* j = a.abre();
        QCOMPARE(itens(j->cboUF), lista);
        QCOMPARE(j->cboUF->texto(), escolhida);
        QCOMPARE(j->txtDadosGeraisIndividual[6]->texto(), nome);
        // The snapshot keeps the stored code exactly, blanks included.
        QCOMPARE(j->vCdUfDestino, codigo);
    }

    void declaracaoAusente_data()
    {
        QTest::addColumn<bool>("comVUT");
        QTest::addColumn<bool>("comIndividual");
        QTest::addColumn<bool>("comNota");
        // Nothing stored at all for ID.
        QTest::newRow("sem VUT") << false << false << false;
        // VUT and invoice exist but not VUT_INDIVIDUAL.
        QTest::newRow("sem VUT_INDIVIDUAL") << true << false << true;
        QTest::newRow("sem NOTA_FISCAL_SAIDA") << true << true << false;
    }
    void declaracaoAusente()
    {
        QFETCH(bool, comVUT);
        QFETCH(bool, comIndividual);
        QFETCH(bool, comNota);
        Ambiente a;
        Declaracao d;
        d.comVUT = comVUT;
        d.comNota = comNota;
        // An invalid alc makes grava skip the VUT_INDIVIDUAL row.
        if (!comIndividual)
            d.alc = QVariant();
        d.grava();
        // Taken so the end of the test can show that the failed opening wrote and deleted nothing.
        const QStringList antes = a.gravado("SELECT * FROM VUT") + a.gravado("SELECT * FROM NOTA_FISCAL_SAIDA");
        // A ProgramaEncerrado escaping would mean the whole program was ended. The expected
        // outcome is instead one message and a closed window.
        try {
            a.abre();
        } catch (const plat::ProgramaEncerrado&) {
            QFAIL("the program ended");
        }
        // The same single message in all three cases, quoting the key.
        QCOMPARE(a.mensagens.textos(),
                 QStringList({"A VUT 00007/09 não foi encontrada no banco de dados. A janela será fechada."}));
        QCOMPARE(a.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(a.mensagens.ultima().titulo, QStringLiteral("VUT - Vutaneira"));
        QVERIFY(!Formulario(frmCodVUTindividualNovo));
        QCOMPARE(vFormularioAtual, 0);
        // The transaction the opening began is closed again.
        QVERIFY(!cn->emTransacao());
        QVERIFY(!vHouveAlteracao);
        QCOMPARE(a.principal.painel(2), QString());
        QCOMPARE(a.gravado("SELECT * FROM VUT") + a.gravado("SELECT * FROM NOTA_FISCAL_SAIDA"), antes);
        // The main window is back to where another declaration can be opened.
        QVERIFY(a.principal.item("mnuDeclaracaoAbrir")->isEnabled());
    }

    // ---- page switch

    void rotulosDaNota_data()
    {
        // The page index of tabDeclaracao, 1 to 4.
        QTest::addColumn<int>("pagina");
        // Suffix of the label object names on that page; each page has its own lblNumero_,
        // lblSerie_ and lblData_.
        QTest::addColumn<QString>("prefixo");
        QTest::newRow("produto estrangeiro") << 1 << "tabProdutoEstrangeiro_NFS";
        QTest::newRow("PI com PPB") << 2 << "tabPIcomPPB_Individual";
        QTest::newRow("PI sem PPB") << 3 << "tabPIsemPPB_NFS";
        QTest::newRow("100% nacional") << 4 << "tab100Nacional_Individual";
    }
    void rotulosDaNota()
    {
        QFETCH(int, pagina);
        QFETCH(QString, prefixo);
        Ambiente a;
        Declaracao d;
        // A two-character invoice number and the last day of a year.
        d.nota.insert("NR_NF_SAIDA", "12");
        d.nota.insert("DT_EMISS_NF_SAIDA", "31122008");
        d.grava();
        frmVUTindividualNovo* j = a.abre();
        // Finds a label by object name, prefix plus the page's suffix, among all the window's
        // children.
        auto rotulo = [j, &prefixo](const char* nome) {
            return j->findChild<QLabel*>(QLatin1String(nome) + prefixo)->text();
        };
        // A non-zero key, so the reset that entering page 2 does is visible.
        j->idItemPIcomPPB = 40000;
        clicaPagina(j->tabDeclaracao, pagina);
        QCOMPARE(j->tabDeclaracao->tab(), pagina);
        QCOMPARE(rotulo("lblNumero_"), QStringLiteral("12")); // the value, not its display form
        QCOMPARE(rotulo("lblSerie_"), QStringLiteral("AB"));
        // "31122008" is split into 31, 12 and 2008 and joined with slashes.
        QCOMPARE(rotulo("lblData_"), QStringLiteral("31/12/2008"));
        QCOMPARE(a.mensagens.quantidade(), 0);
        // Entering the PI com PPB page runs the DCR-E option's rule (the key back to 0), even with
        // it chosen already.
        QCOMPARE(j->idItemPIcomPPB, pagina == 2 ? 0 : 40000);
        QVERIFY(j->optDCRE_tabPIcomPPB_Individual->value());
    }

    void dataDaNota_data()
    {
        // The date digits as stored.
        QTest::addColumn<QString>("digitos");
        QTest::addColumn<QString>("exibida");
        QTest::newRow("completa") << "05032009" << "05/03/2009";
        // Seven digits are read as a one-digit day: "5032009" gives day 5, month 03, year 2009,
        // shown as 05/03/2009.
        QTest::newRow("dia de um dígito") << "5032009" << "05/03/2009";
        // An empty date gives empty text rather than a lone pair of slashes.
        QTest::newRow("vazia") << "" << "";
    }
    void dataDaNota()
    {
        QFETCH(QString, digitos);
        QFETCH(QString, exibida);
        QCOMPARE(DataDaNota(digitos), exibida);
    }

    void opcaoDCREAoEntrarNaPagina()
    {
        Ambiente a;
        Declaracao().grava();
        // Only a DCR item, so the window opens with the DCR option chosen.
        itemPIcomPPB(70000, "DCR");
        frmVUTindividualNovo* j = a.abre();
        QVERIFY(j->optDCR_tabPIcomPPB_Individual->value());
        // Entering the PI com PPB page always selects DCR-E, whatever the opening chose.
        clicaPagina(j->tabDeclaracao, 2);
        QVERIFY(j->optDCRE_tabPIcomPPB_Individual->value());
        QVERIFY(!j->optDCR_tabPIcomPPB_Individual->value());
        // The frames follow the option: the DCR-E grid is shown and the DCR grid hidden.
        QVERIFY(j->paginaPIcomPPB->fraConsultaDCRE->isVisible());
        QVERIFY(!j->paginaPIcomPPB->fraConsultaDCR->isVisible());
    }

    void retificacaoSemNumero()
    {
        Ambiente a;
        frmVUTindividualNovo* j = a.nova();
        // The environment fills the general data, so the missing VUT number is the only rule left
        // to break.
        a.preencheDadosGerais(j);
        // A real click, so the box's handler runs as for a user.
        QTest::mouseClick(j->ChkMand_Retif[1], Qt::LeftButton);
        QCOMPARE(j->ChkMand_Retif[1]->value(), plat::MARCADO);
        // What the box's own rule does once it comes: the values area opens.
        j->tabValores->setEnabled(true);
        j->tabValores->setTabEnabled(1, true);
        // Leaving page 0 runs the checks; the missing number stops the switch.
        clicaPagina(j->tabDeclaracao, 3);
        QCOMPARE(a.mensagens.textos(), QStringList({"Na retificação o preenchimento do número da VUT é obrigatório."}));
        QCOMPARE(a.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(a.mensagens.ultima().titulo, QStringLiteral("VUT - Vutaneira"));
        // The window stays on page 0, moves the values area to its Retificação tab and gives focus
        // to the empty VUT number field, mskDadosGerais[0].
        QCOMPARE(j->tabDeclaracao->tab(), 0);
        QCOMPARE(j->tabValores->tab(), 1);
        QCOMPARE(QApplication::focusWidget(), j->mskDadosGerais[0]);
        // Page 3 was never entered, so its labels were never filled.
        QCOMPARE(j->findChild<QLabel*>("lblNumero_tabPIsemPPB_NFS")->text(), QString());
    }

    // Leaving page 0 validates and stores; a check that brings page 0 back stores nothing, and
    // leaving another page stores without validating.
    void trocaDePaginaGravaDadosGerais_data()
    {
        QTest::addColumn<bool>("valido");
        QTest::addColumn<bool>("retificacao");
        QTest::addColumn<int>("gravacoes");
        QTest::addColumn<int>("paginaFinal");
        // Valid data: one store on leaving page 0, and the switch to page 2 goes through.
        QTest::newRow("válidos") << true << false << 1 << 2;
        // Refused data: no store, and page 0 stays with its one message.
        QTest::newRow("inválidos") << false << false << 0 << 0;
        // A ticked retificação without a number is caught before storing, even with valid data.
        QTest::newRow("retificação sem número") << true << true << 0 << 0;
    }
    void trocaDePaginaGravaDadosGerais()
    {
        QFETCH(bool, valido);
        QFETCH(bool, retificacao);
        QFETCH(int, gravacoes);
        QFETCH(int, paginaFinal);
        Ambiente a;
        // Built without Ambiente::abre so the two overrides are in place before any load.
        JanelaContada j;
        // Form_Load sets the window up; FuncaoForm then applies the new-declaration mode. The
        // order matches the other tests.
        j.Form_Load();
        j.FuncaoForm(enmNovaIndividual);
        j.resize(j.sizeHint());
        j.show();
        // The tab bar needs its real geometry before clicaPagina can hit a tab.
        QVERIFY(QTest::qWaitForWindowExposed(&j));
        // Set after loading so the refusal only affects the page change under test.
        j.valido = valido;
        if (retificacao) {
            // Ticked as when a stored declaration opens: ticking it by hand would store at once.
            j.vAbrindoIndividual = true;
            j.ChkMand_Retif[1]->setValue(plat::MARCADO);
            j.vAbrindoIndividual = false;
            // The values area is opened by hand, as retificacaoSemNumero does.
            j.tabValores->setEnabled(true);
            j.tabValores->setTabEnabled(1, true);
        }
        clicaPagina(j.tabDeclaracao, 2);
        QCOMPARE(j.gravacoes, gravacoes);
        QCOMPARE(j.tabDeclaracao->tab(), paginaFinal);
        // One message for each refused case: the CNPJ one from the override or the missing-number
        // one.
        QCOMPARE(a.mensagens.quantidade(), valido && !retificacao ? 0 : 1);
        if (paginaFinal == 2) {
            // Leaving page 2 stores again without calling ValidaDadosGerais, so the count reaches
            // 2.
            clicaPagina(j.tabDeclaracao, 4);
            QCOMPARE(j.gravacoes, 2);
        }
        // Runs the window's own closing on the stack object before it is destroyed at the end of
        // the slot.
        j.Form_QueryUnload();
    }

    // ---- closing

    void fecharComAlteracoes_data()
    {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("fechada");
        QTest::addColumn<bool>("gravada");
        // Sim saves and closes.
        QTest::newRow("sim") << int(plat::Resposta::Sim) << true << true;
        // Não closes and drops the changes.
        QTest::newRow("não") << int(plat::Resposta::Nao) << true << false;
        // Cancela keeps the window open with everything as it was.
        QTest::newRow("cancelar") << int(plat::Resposta::Cancela) << false << false;
    }
    void fecharComAlteracoes()
    {
        QFETCH(int, resposta);
        QFETCH(bool, fechada);
        QFETCH(bool, gravada);
        Ambiente a;
        Declaracao().grava();
        frmVUTindividualNovo* j = a.abre();
        // QPointer becomes null if the window is deleted, so it shows whether a cancelled close
        // really kept it.
        QPointer<frmVUTindividualNovo> guarda(j);
        // A page's write inside the window's transaction.
        ExecutaSQL(cn, Sql("INSERT INTO MOEDA (CD_MOEDA, NM_MOEDA) VALUES ('978', 'EURO')"));
        // The global change flag is what makes closing ask the question.
        vHouveAlteracao = true;
        // The answer is queued before closing, since the question is modal.
        a.mensagens.responde(plat::Resposta(resposta));
        a.fecha();
        QCOMPARE(a.mensagens.textos(), QStringList({"Deseja salvar a VUT?"}));
        QCOMPARE(a.mensagens.ultima().icone, plat::Icone::Informacao);
        QCOMPARE(a.mensagens.ultima().botoes, plat::Botoes::SimNaoCancela);
        QCOMPARE(a.mensagens.ultima().titulo, QStringLiteral("VUT - Vutaneira"));
        // The MOEDA row counts as 1 only if the answer committed the transaction.
        QCOMPARE(a.gravado("SELECT CD_MOEDA FROM MOEDA WHERE CD_MOEDA = '978'").size(), gravada ? 1 : 0);
        QCOMPARE(!Formulario(frmCodVUTindividualNovo), fechada);
        QCOMPARE(vFormularioAtual, fechada ? 0 : int(frmCodVUTindividualNovo));
        QCOMPARE(a.principal.painel(2), fechada ? QString() : ID);
        QCOMPARE(a.principal.painel(1), fechada ? QString() : QStringLiteral("VUT Individual"));
        QCOMPARE(a.principal.item("mnuDeclaracaoFechar")->isEnabled(), !fechada);
        QCOMPARE(a.principal.item("mnuDeclaracaoNovaIndividual")->isEnabled(), fechada);
        QCOMPARE(vHouveAlteracao, !fechada);
        // A cancelled close leaves the transaction open with the window.
        QCOMPARE(cn->emTransacao(), !fechada);
        if (!fechada) {
            QVERIFY(guarda);
            // The flag is global and the window stays open, so it is cleared here to keep later
            // tests from inheriting it.
            vHouveAlteracao = false;
        }
    }

    // ---- the main window's save

    void salvarRecarrega_data()
    {
        QTest::addColumn<int>("abaPE");
        QTest::addColumn<int>("abaPIsemPPB");
        // Both pages on their first sub-page: every choice survives the save.
        QTest::newRow("primeiras abas") << 0 << 0;
        // The documents sub-page: the item list left without a choice runs the list's rule,
        // which unsets the kind itself, so no kind is left to clear and reload (the end state
        // below is the same).
        QTest::newRow("documentos PE, insumos") << 1 << 1;
        // The insumo's sub-page: the chosen kind (NF) cleared and its grid emptied, checked below.
        QTest::newRow("documentos PE e do insumo") << 1 << 2;
    }
    // Fills the PE and PI sem PPB pages as a user would have left them, saves through the main
    // window, and checks what the reload clears and what it keeps on each sub-page.
    void salvarRecarrega()
    {
        QFETCH(int, abaPE);
        QFETCH(int, abaPIsemPPB);
        Ambiente a;
        Declaracao().grava();
        // A PI sem PPB item with an insumo, so the insumo and documents sub-pages keep the user.
        ExecutaSQL(cn, Sql("INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, IND_MOD_INTERNACAO) "
                           "VALUES (7, 40000, '001', 'P2', '3')"));
        ExecutaSQL(cn, Sql("INSERT INTO ITEM_NFS_PI_SEM_PPB (ID_ITEM) VALUES (7)"));
        ExecutaSQL(cn, Sql("INSERT INTO INSUMO_ITEM_NFS (ID_INSUMO, ID_ITEM, CD_INT_INSUMO) VALUES (9, 7, 'INS')"));
        // Opened on the stored declaration, with its transaction on cn.
        frmVUTindividualNovo* j = a.abre();
        // One entry, so index 0 can be chosen below.
        j->paginaPE->cboItem->addItem(QStringLiteral("001"));
        // Choosing the item fills the insumo list.
        j->paginaPIsemPPB->cmdItem_TabPIsemPPB_Documento->addItem(QStringLiteral("001"));
        // The item data 7 is the ITEM_NFS key written above, the item whose insumos are listed.
        j->paginaPIsemPPB->cmdItem_TabPIsemPPB_Documento->setItemData(0, 7);
        j->paginaPIsemPPB->cboItem_PIsemPPB_Insumo->addItem(QStringLiteral("001"));
        // Page 1 is set directly; after saving the window must still be on it.
        j->tabDeclaracao->setTab(1);
        // A PE item listed, so the documents sub-page keeps the user.
        j->paginaPE->grdConsultaNotaFiscalSaida->addItem({QString(), QStringLiteral("001")});
        j->paginaPE->tabProdutoEstrangeiro->setTab(abaPE);
        j->paginaPIsemPPB->tabPIsemPPB->setTab(abaPIsemPPB);
        // The state a user leaves behind: rows chosen, a document kind of each sub-page shown.
        j->paginaPE->cboItem->setListIndex(0);
        j->paginaPE->txtCodigoControleInternoProduto->defineTexto(QStringLiteral("P1"));
        j->paginaPE->txtQuantidadeTotalProduto->defineTexto(QStringLiteral("10"));
        j->paginaPE->optDSI_tabProdutoEstrangeiro->setValue(true);
        j->paginaPE->fraDSI_tabProdutoEstrangeiro->show();
        j->paginaPE->fraConsultaDSI_tabProdutoEstrangeiro->show();
        j->paginaPE->txtProdutoEstrangeiroDSI[3]->defineTexto(QStringLiteral("007"));
        // Incluir disabled and the others enabled, the state of a chosen existing row. On the PE
        // documents sub-page the reload must turn this around.
        for (plat::BotaoComando* b : {j->paginaPE->cmdIncluir_TabPE, j->paginaPE->cmdAlterar_TabPE, j->paginaPE->cmdExcluir_TabPE, j->paginaPE->cmdLimpar_TabPE}) {
            b->show();
            b->setEnabled(b != j->paginaPE->cmdIncluir_TabPE);
        }
        j->paginaPIsemPPB->cboItem_PIsemPPB_Insumo->setListIndex(0);
        j->paginaPIsemPPB->txtPIsemPPBNFS[1]->defineTexto(QStringLiteral("P2"));
        j->paginaPIsemPPB->txtDescrProdInsPIsemPPB->defineTexto(QStringLiteral("Produto"));
        j->paginaPIsemPPB->cmdItem_TabPIsemPPB_Documento->setListIndex(0);
        j->paginaPIsemPPB->cmbCodigoControleInternoInsumo->setListIndex(0);
        j->paginaPIsemPPB->mskPIsemPPB->defineTexto(QStringLiteral("5"));
        j->paginaPIsemPPB->optNFA_tabPIsemPPB->setValue(true);
        j->paginaPIsemPPB->fraNFA_tabPIsemPPB->show();
        j->paginaPIsemPPB->fraConsultaNFA_tabPIsemPPB->show();
        j->paginaPIsemPPB->txtPIsemPPBNFA[1]->defineTexto(QStringLiteral("A1"));
        // A row in the NFA grid; with the header that makes 2 rows, and emptying leaves 1.
        j->paginaPIsemPPB->grdConsultaNFA_tabPIsemPPB->addItem({"", "9", "7", "INS", "123", "A1", "001", "5", ""});
        for (plat::BotaoComando* b : {j->paginaPIsemPPB->cmdIncluir_tabPIsemPPB, j->paginaPIsemPPB->cmdAlterar_tabPIsemPPB, j->paginaPIsemPPB->cmdExcluir_tabPIsemPPB,
                                      j->paginaPIsemPPB->cmdLimpar_TabPIsemPPB}) {
            b->show();
            b->setEnabled(true);
        }
        // Every id set non-zero so the reset to 0 after saving is visible for each one.
        for (qint64* id : {&j->idItemPE, &j->idItemDOCPE, &j->idDIPE, &j->idDSIPE, &j->idNFAPE, &j->idItemPIcomPPB,
                           &j->idItemPIsemPPB, &j->idProdutoPIsemPPB, &j->IdInsumo, &j->idInsumoDOC, &j->idDIPIsemPPB, &j->idDSIPIsemPPB,
                           &j->idNFAPIsemPPB, &j->idItem100Nacional})
            *id = 40000;
        // A value typed on page 0 after opening.
        j->mskDadosGerais[1]->defineTexto(QStringLiteral("11222333000181"));
        // Taken after typing, to show that the save neither refreshes the snapshot nor reloads
        // page 0.
        const QString instantaneo = j->vNrCnpjInternador;
        // A write inside the open transaction that the save must commit.
        ExecutaSQL(cn, Sql("INSERT INTO MOEDA (CD_MOEDA, NM_MOEDA) VALUES ('978', 'EURO')"));
        vHouveAlteracao = true;

        // The main window's save: commit, a new transaction, then the pages reloaded.
        a.salva();

        // idProdutoPIsemPPB is left out because the reload makes a product current again.
        for (qint64 id : {j->idItemPE, j->idItemDOCPE, j->idDIPE, j->idDSIPE, j->idNFAPE, j->idItemPIcomPPB,
                          j->idItemPIsemPPB, j->IdInsumo, j->idInsumoDOC, j->idDIPIsemPPB, j->idDSIPIsemPPB,
                          j->idNFAPIsemPPB, j->idItem100Nacional})
            QCOMPARE(id, 0);
        // The product list's reload makes its first row, item 7, current.
        QCOMPARE(j->idProdutoPIsemPPB, 7);
        // The MOEDA row survived, so the save committed it.
        QCOMPARE(a.gravado("SELECT CD_MOEDA FROM MOEDA WHERE CD_MOEDA = '978'").size(), 1);
        // A new transaction is open again for further editing.
        QVERIFY(cn->emTransacao());
        QVERIFY(!vHouveAlteracao);
        // Page 0 and the snapshot as they were.
        QCOMPARE(j->tabDeclaracao->tab(), 1);
        QCOMPARE(j->mskDadosGerais[1]->digitos(), QStringLiteral("11222333000181"));
        QCOMPARE(j->vNrCnpjInternador, instantaneo);

        const bool documentosPE = abaPE == 1;
        // On the PE documents sub-page the item choice is cleared along with its code and
        // quantity; on the first sub-page all of it stays.
        QCOMPARE(j->paginaPE->cboItem->listIndex(), documentosPE ? -1 : 0);
        QCOMPARE(j->paginaPE->txtCodigoControleInternoProduto->texto().isEmpty(), documentosPE);
        QCOMPARE(j->paginaPE->txtQuantidadeTotalProduto->texto().isEmpty(), documentosPE);
        // The DSI kind and its frames go only on the documents sub-page.
        QCOMPARE(j->paginaPE->optDSI_tabProdutoEstrangeiro->value(), !documentosPE);
        QCOMPARE(j->paginaPE->fraDSI_tabProdutoEstrangeiro->isHidden(), documentosPE);
        QCOMPARE(j->paginaPE->fraConsultaDSI_tabProdutoEstrangeiro->isHidden(), documentosPE);
        // The shown kind's entry as typed: on the documents sub-page the item list's rule has
        // unset the kind before its clearing could run; choosing the kind again clears it.
        QVERIFY(!j->paginaPE->txtProdutoEstrangeiroDSI[3]->texto().isEmpty());
        if (documentosPE) {
            // Hidden until a kind is chosen again, with "Incluir" ready for that moment.
            for (plat::BotaoComando* b :
                 {j->paginaPE->cmdIncluir_TabPE, j->paginaPE->cmdAlterar_TabPE, j->paginaPE->cmdExcluir_TabPE, j->paginaPE->cmdLimpar_TabPE})
                QVERIFY(b->isHidden());
            // Incluir is enabled and the rest disabled, the opposite of what the test set before
            // saving.
            QVERIFY(j->paginaPE->cmdIncluir_TabPE->isEnabled());
            QVERIFY(!j->paginaPE->cmdAlterar_TabPE->isEnabled() && !j->paginaPE->cmdExcluir_TabPE->isEnabled()
                    && !j->paginaPE->cmdLimpar_TabPE->isEnabled());
        }

        // abaPIsemPPB 1 is the insumo sub-page and 2 the insumo's documents sub-page.
        const bool insumo = abaPIsemPPB == 1;
        const bool documentosInsumo = abaPIsemPPB == 2;
        // The insumo item choice, code and description are cleared only on the insumo sub-page.
        QCOMPARE(j->paginaPIsemPPB->cboItem_PIsemPPB_Insumo->listIndex(), insumo ? -1 : 0);
        QCOMPARE(j->paginaPIsemPPB->txtPIsemPPBNFS[1]->texto().isEmpty(), insumo);
        QCOMPARE(j->paginaPIsemPPB->txtDescrProdInsPIsemPPB->texto().isEmpty(), insumo);
        // On the insumo's documents sub-page the item and insumo choices, the quantity, the NFA
        // kind, its entry and its grid are all cleared.
        QCOMPARE(j->paginaPIsemPPB->cmdItem_TabPIsemPPB_Documento->listIndex(), documentosInsumo ? -1 : 0);
        QCOMPARE(j->paginaPIsemPPB->cmbCodigoControleInternoInsumo->listIndex(), documentosInsumo ? -1 : 0);
        QCOMPARE(j->paginaPIsemPPB->mskPIsemPPB->texto().isEmpty(), documentosInsumo);
        QCOMPARE(j->paginaPIsemPPB->optNFA_tabPIsemPPB->value(), !documentosInsumo);
        QCOMPARE(j->paginaPIsemPPB->fraNFA_tabPIsemPPB->isHidden(), documentosInsumo);
        QCOMPARE(j->paginaPIsemPPB->txtPIsemPPBNFA[1]->texto().isEmpty(), documentosInsumo);
        // Header only (1) when emptied, otherwise header plus the row added above (2).
        QCOMPARE(j->paginaPIsemPPB->grdConsultaNFA_tabPIsemPPB->rows(), documentosInsumo ? 1 : 2);
        // Enabled as set before saving, unless the insumo's documents sub-page was reloaded, which
        // disables all four.
        for (plat::BotaoComando* b : {j->paginaPIsemPPB->cmdIncluir_tabPIsemPPB, j->paginaPIsemPPB->cmdAlterar_tabPIsemPPB, j->paginaPIsemPPB->cmdExcluir_tabPIsemPPB,
                                      j->paginaPIsemPPB->cmdLimpar_TabPIsemPPB})
            QCOMPARE(b->isEnabled(), !documentosInsumo);
    }
};

// Generates main(), which creates the QApplication the widgets and QTest events need and runs
// every slot.
QTEST_MAIN(TesteJanelaIndividual)
#include "tst_janelaindividual.moc"
