/*
 * Drives the monthly declaration window through its main window and checks the two pages of
 * difference values: page 0 for the mandado judicial and page 1 for the retificação. Each test
 * builds an Ambiente, which holds a fresh database, captured message boxes, a fixed clock and the
 * main window. Tests then act only by clicks, keys and menu actions, reading results from the
 * grids, the entry widgets and two views of the database: pendente for rows not yet committed and
 * gravado for committed ones. Most tests start with comPagina, because a page's entry is usable
 * only after its box is ticked with valid general data. State shared across calls includes the
 * global vHouveAlteracao flag, the static frmAssistenteVUT::idVutMicro and the connection cn,
 * which both the window and pendente use.
 */
#include "ApoioTeste.h"

#include "assistant/frmAssistenteVUT.h"
#include "checks/Verificacoes.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "declaration/CodigosDiferenca.h"
#include "monthly/DadosGeraisMensal.h"
#include "declaration/ValoresDiferenca.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabBar>
#include <QTest>

using namespace vut;

namespace {

// CNPJ_VALIDO is the internador number typed or stored wherever valid general data are needed. ID
// is the id a fresh database gives the first ticked declaration (marcarMandadoNumeraEAbre checks
// this), and it is also the id guardaDeclaracao stores.
const QString CNPJ_VALIDO = QStringLiteral("11222333000181");
const QString ID = QStringLiteral("00001/09");

// A declaration number with the right check digit.
QString numeroVUT(const QString& nove)
{
    // Appends each digit from 0 to 9 to the nine given and returns the first result the "VUT"
    // check accepts. Every caller passes "090000001", so every test that needs a rectified number
    // uses the same ten-digit value.
    for (int d = 0; d <= 9; ++d)
        if (ValidaDigitoVerificador(nove + QString::number(d), QStringLiteral("VUT")))
            return nove + QString::number(d);
    // An empty string comes back only if no final digit passes the check.
    return {};
}

// The main window on a fresh database, at a fixed date in 2009, with the message boxes answered.
struct Ambiente {
    // Members are built in declaration order and destroyed in reverse. The database, the message
    // capture and the fixed clock therefore exist before principal is constructed and outlive it.
    teste::BancoTeste banco{false};
    teste::Mensagens mensagens;
    teste::RelogioFixo relogio{QDateTime(QDate(2009, 3, 10), QTime(9, 0))};
    // principal is declared last, so it is destroyed first, while the database it used is still
    // present.
    frmVUTKOR principal;

    Ambiente()
    {
        // Runs before MDIForm_Load. The tests reach the monthly window only through the code
        // frmCodVUTmensalNovo, both by the menu and by AbreFormulario.
        RegistraJanelaMensal();
        // idVutMicro is static, so it outlives a single Ambiente. Clearing it here and in the
        // destructor stops an id set by abre from reaching the next test's window.
        frmAssistenteVUT::idVutMicro.clear();
        principal.MDIForm_Load();
        principal.resize(1200, 900);
        principal.show();
        principal.activateWindow();
        // Clicks, tab focus and QApplication::focusWidget checks all rely on an active window. A
        // timeout only warns, so the test goes on and fails at its first focus check rather than
        // here.
        if (!QTest::qWaitForWindowActive(&principal))
            qWarning("main window not active");
    }
    ~Ambiente() { frmAssistenteVUT::idVutMicro.clear(); }

    // qobject_cast yields null when no monthly window is open. reabreComRestituicao relies on this
    // after fecha to check that the window closed.
    frmVUTmensalNovo* janela() const { return qobject_cast<frmVUTmensalNovo*>(Formulario(frmCodVUTmensalNovo)); }

    frmVUTmensalNovo* novaMensal()
    {
        // Opens the new declaration through the menu action, the way a user would, rather than by
        // calling the form directly.
        principal.item("mnuDeclaracaoNovaMensal")->trigger();
        maximiza();
        return janela();
    }

    // As the declaration assistant opens a stored one.
    frmVUTmensalNovo* abre(const QString& id)
    {
        // The id must be set before AbreFormulario. FuncaoForm(enmAbrirMensal) then loads the
        // stored declaration into the window that has just opened.
        frmAssistenteVUT::idVutMicro = id;
        AbreFormulario(frmCodVUTmensalNovo);
        maximiza();
        if (auto* j = janela())
            j->FuncaoForm(enmAbrirMensal);
        return janela();
    }

    // Clicks are aimed at computed rectangles, such as tab centres and grid cells. Maximizing the
    // sub-window gives those widgets room on screen, which grids with several rows need.
    void maximiza()
    {
        if (auto* j = janela())
            if (QMdiSubWindow* s = j->subJanela())
                s->showMaximized();
    }

    // Closes through the menu. When changes are pending this asks "Deseja salvar a VUT?", as
    // fecharSemSalvarDesfaz shows, and the answer comes from mensagens.
    void fecha() { principal.item("mnuDeclaracaoFechar")->trigger(); }

    // Rows as text, read through the window's connection (its pending rows included).
    QStringList pendente(const QString& sql)
    {
        // Uses cn, the connection the window writes through, so rows inserted inside the window's
        // open transaction are visible here. inclusao shows a row present here while gravado finds
        // nothing.
        QSqlQuery q(cn->db());
        q.exec(sql);
        QStringList r;
        while (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                r << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
        return r;
    }
    // Committed rows, through a connection of its own.
    QStringList gravado(const QString& sql)
    {
        // A second connection on the same database file sees only committed rows. This separates
        // what a save or a close has written from what is still pending.
        Conexao outra;
        outra.abre(banco.caminhoBanco());
        QSqlQuery q(outra.db());
        q.exec(sql);
        QStringList r;
        while (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                r << q.value(i).toString();
        return r;
    }

    // A stored monthly declaration, committed before any window opens.
    void guardaDeclaracao(const QString& id, const QString& mandado, const QString& retificacao,
                          const QString& restituicao = QStringLiteral("N"), const QString& processo = QString())
    {
        // Only a retificação ("S") gets a rectified number; any other value stores an empty
        // NR_VUT. The bank fields and CD_TIPO_VUT '2' are the same literals for every stored
        // declaration.
        const QString numero = retificacao == QLatin1String("S") ? numeroVUT(QStringLiteral("090000001")) : QString();
        ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO VUT (ID_VUT_MICRO, NR_VUT, NR_CNPJ_INTERNADOR, IND_MANDADO_JUDIC, "
                                          "IND_RETIFICACAO, NR_BANCO_ARREC, NR_AG_BCO_ARREC, NR_CC_AG_BCO_ARREC, "
                                          "CD_TIPO_VUT, NR_PROC_ADM_FISCAL, IND_RESTITUICAO) "
                                          "VALUES (?, ?, ?, ?, ?, '001', '1234', '12345X', '2', ?, ?)"),
                           {id, numero, CNPJ_VALIDO, mandado, retificacao, processo, restituicao}));
        // The reference month '052009' matches the month and year that preencheValidos types for
        // new declarations.
        ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO VUT_MENSAL (ID_VUT_MICRO, DT_REFERENCIA_VUT) VALUES (?, '052009')"),
                           {id}));
    }
    void guardaValor(int pagina, const QString& id, const QString& mod, const QString& tipo, const QString& nmMod,
                     const QString& nmTipo, const QString& valor)
    {
        // Page 0 writes VALORES_DIVER_MANDADO and any other value writes VALORES_DIVER_RETIF.
        // Codes and value are stored as given, so raw text such as "1234,5" or " 1" reaches the
        // table, and the window formats it when loading.
        const QString sql = pagina == 0
            ? QStringLiteral("INSERT INTO VALORES_DIVER_MANDADO (ID_VUT_MICRO, CD_MOD_MANDADO, CD_TIPO_DIVER_MANDADO, "
                             "NM_MOD_INT_MANDADO, NM_TIPO_DIVER_MANDADO, VL_TOTAL_DIVER_MANDADO) VALUES (?,?,?,?,?,?)")
            : QStringLiteral("INSERT INTO VALORES_DIVER_RETIF (ID_VUT_MICRO, CD_MOD_RETIF, CD_TIPO_DIVER_RETIF, "
                             "NM_MOD_INT_RETIF, NM_TIPO_DIVER_RETIF, VL_TOTAL_DIVER_RETIF) VALUES (?,?,?,?,?,?)");
        ExecutaSQL(cn, Sql(sql, {id, mod, tipo, nmMod, nmTipo, valor}));
    }
};

// Sorts by modality code as text, then by type code as an integer, so type 10 follows type 9
// instead of coming between 1 and 2. With two columns per row this matches the order the grid
// shows.
const char* MANDADO = "SELECT ID_VUT_MICRO, CD_MOD_MANDADO, CD_TIPO_DIVER_MANDADO, NM_MOD_INT_MANDADO, "
                      "NM_TIPO_DIVER_MANDADO, VL_TOTAL_DIVER_MANDADO FROM VALORES_DIVER_MANDADO "
                      "ORDER BY CD_MOD_MANDADO, CAST(CD_TIPO_DIVER_MANDADO AS INTEGER)";
const char* RETIF = "SELECT ID_VUT_MICRO, CD_MOD_RETIF, CD_TIPO_DIVER_RETIF, NM_MOD_INT_RETIF, NM_TIPO_DIVER_RETIF, "
                    "VL_TOTAL_DIVER_RETIF FROM VALORES_DIVER_RETIF ORDER BY CD_MOD_RETIF, CAST(CD_TIPO_DIVER_RETIF AS INTEGER)";
// Indexed by page number, so TABELAS[pagina] is a page's own table and TABELAS[1 - pagina] is the
// other page's table.
const char* TABELAS[2] = {MANDADO, RETIF};

void digita(QWidget* campo, const QString& texto)
{
    // The click lands 4 pixels from the left edge at mid height. This puts the caret at the start
    // of an empty field without the select-all that tab focus gives, so the typed text is
    // inserted.
    QTest::mouseClick(campo, Qt::LeftButton, {}, QPoint(4, campo->height() / 2));
    QTest::keyClicks(campo, texto);
}

// Tabs into a field, which selects its text, and types over it.
void substitui(QWidget* campo, const QString& texto)
{
    // Tab focus makes the field select its whole text, as campoCheioSoApaga checks. The typed keys
    // therefore replace the old value instead of being inserted into it.
    campo->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(campo, texto);
}

void clicaPagina(plat::Abas* abas, int pagina)
{
    QTabBar* barra = abas->tabBar();
    // Clicking the centre of the tab rectangle sends the change through the tab bar's mouse
    // handling. The focused value field's leave check then runs, as valorZero relies on, which a
    // direct setCurrentIndex would not trigger.
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(pagina).center());
}

void preencheValidos(frmVUTmensalNovo* j)
{
    // The CNPJ comes first. With it empty, ticking a box is refused with the CNPJ message
    // (marcarComDadosInvalidos).
    digita(j->mskDadosGerais[1], CNPJ_VALIDO);
    digita(j->txtDadosGeraisMensal[0], QStringLiteral("05"));
    digita(j->txtDadosGeraisMensal[1], QStringLiteral("2009"));
    digita(j->txtDadosGerais[1], QStringLiteral("001"));
}

// Tabs into a list and moves down to the entry with that text; false when there is none.
bool escolhe(plat::Lista* lista, const QString& texto)
{
    lista->setFocus(Qt::TabFocusReason);
    // Starting from no choice (index -1), listCount() + 1 Down presses visit every entry with one
    // spare. The loop stops at the first match. For the four modalities this means at most six
    // presses.
    for (int n = 0; n <= lista->listCount() + 1 && lista->texto() != texto; ++n)
        QTest::keyClick(lista, Qt::Key_Down);
    return lista->texto() == texto;
}

// The list's entries as "text=code".
QStringList entradas(const plat::Lista* lista)
{
    QStringList r;
    for (int k = 0; k < lista->listCount(); ++k)
        r << QStringLiteral("%1=%2").arg(lista->list(k)).arg(lista->itemData(k));
    return r;
}

QStringList linhaGrade(const plat::Grade* g, int r)
{
    QStringList l;
    for (int c = 0; c < g->cols(); ++c)
        l << g->textMatrix(r, c);
    return l;
}

void clicaLinha(plat::Grade* g, int r)
{
    // Grid row r is model row r - 1, because grid row 0 is the title row that linhaGrade(g, 0)
    // reads. Column 2 holds the modality. Scrolling first makes visualRect valid for rows outside
    // the visible area.
    const QModelIndex ix = g->model()->index(r - 1, 2);
    g->scrollTo(ix);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(ix).center());
}

// A new declaration with valid general data and the box of page `pagina` ticked by a click;
// for the retificação the rectified number is typed too.
frmVUTmensalNovo* comPagina(Ambiente& a, int pagina)
{
    // Valid general data must be filled before the tick, or the tick is refused. For page 1 the
    // rectified number is typed and the values tab is switched by click, because the retificação
    // page is not shown by default after a mandado-less start.
    frmVUTmensalNovo* j = a.novaMensal();
    preencheValidos(j);
    QTest::mouseClick(j->ChkMand_Retif[pagina], Qt::LeftButton);
    if (pagina == 1) {
        digita(j->mskDadosGerais[0], numeroVUT(QStringLiteral("090000001")));
        clicaPagina(j->tabValores, 1);
    }
    // Clears anything the setup produced, so each test's message checks count only its own boxes.
    a.mensagens.limpa();
    return j;
}

// Chooses the pair and types the value on a page's entry, then clicks Incluir.
void inclui(frmVUTmensalNovo* j, int i, const QString& modalidade, const QString& tipo, const QString& valor)
{
    ValoresDiferenca* v = j->valores;
    // A failing QVERIFY2 returns only from inclui, not from the calling test. The caller goes on
    // and fails at its next comparison, and the modality or type text is printed to show which
    // choice was missing.
    QVERIFY2(escolhe(v->cboModalidade[i], modalidade), qPrintable(modalidade));
    QVERIFY2(escolhe(v->cboDescricao[i], tipo), qPrintable(tipo));
    digita(v->mskValor[i], valor);
    QTest::mouseClick(v->cmdIncluirValores[i], Qt::LeftButton);
}

// What the page's entry shows: modality, type, value, and the three buttons enabled as "111".
QStringList entrada(frmVUTmensalNovo* j, int i)
{
    ValoresDiferenca* v = j->valores;
    QString botoes;
    // The buttons are read in the order Alterar, Excluir, Limpar. "111" means a row is loaded;
    // "000" means the entry is empty or only shows a row.
    for (QPushButton* b : {v->cmdAlterarValores[i], v->cmdExcluirValores[i], v->cmdLimparValores[i]})
        botoes += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return {v->cboModalidade[i]->texto(), v->cboDescricao[i]->texto(), v->mskValor[i]->texto(), botoes};
}

} // namespace

class TesteValoresDiferenca : public QObject {
    Q_OBJECT
private slots:
    // ---- code sets -------------------------------------------------------------------------

    void codigos_data()
    {
        // Each row compares TiposOferecidos(pagina, modalidade, processo) with the expected
        // "text=code" entries in the order returned. The same text has different codes on the two
        // pages: "Multa de Mora II" is 5 on the mandado page and 3 on the retificação page. The
        // lists for PI com PPB leave out the three IPI entries, giving 9 entries instead of 12.
        QTest::addColumn<int>("pagina");
        QTest::addColumn<int>("modalidade");
        QTest::addColumn<bool>("processo");
        QTest::addColumn<QStringList>("tipos");
        const QStringList mandadoPE = {
            "Imposto de Importação=3", "Juros de Mora II=4", "Multa de Mora II=5",
            "Imposto sobre Prod. Industrializados=6", "Juros de Mora IPI=7", "Multa de Mora IPI=8", "PIS/PASEP=9",
            "Juros de Mora PIS/PASEP=10", "Multa de Mora PIS/PASEP=11", "COFINS=12", "Juros de Mora COFINS=13",
            "Multa de Mora COFINS=14"};
        const QStringList mandadoPPB = {"Imposto de Importação=3", "Juros de Mora II=4", "Multa de Mora II=5",
                                        "PIS/PASEP=9", "Juros de Mora PIS/PASEP=10", "Multa de Mora PIS/PASEP=11",
                                        "COFINS=12", "Juros de Mora COFINS=13", "Multa de Mora COFINS=14"};
        const QStringList retifPE = {
            "Imposto de Importação=2", "Juros de Mora II=4", "Multa de Mora II=3",
            "Imposto sobre Prod. Industrializados=5", "Juros de Mora IPI=7", "Multa de Mora IPI=6", "PIS/PASEP=8",
            "Juros de Mora PIS/PASEP=10", "Multa de Mora PIS/PASEP=9", "COFINS=11", "Juros de Mora COFINS=13",
            "Multa de Mora COFINS=12"};
        const QStringList retifPPB = {"Imposto de Importação=2", "Juros de Mora II=4", "Multa de Mora II=3",
                                      "PIS/PASEP=8", "Juros de Mora PIS/PASEP=10", "Multa de Mora PIS/PASEP=9",
                                      "COFINS=11", "Juros de Mora COFINS=13", "Multa de Mora COFINS=12"};
        // Modality 9 ("VUT") offers two types on the mandado page. On the retificação page it
        // offers only "Taxa de Utilização", and only when a process number exists. Codes 4 and 0,
        // which are not in the modality list, give empty lists.
        QTest::newRow("mandado VUT") << 0 << 9 << false
                                     << QStringList({"Multa por Atraso=2", "Taxa de Utilização=1"});
        QTest::newRow("mandado PE") << 0 << 1 << false << mandadoPE;
        QTest::newRow("mandado PI com PPB") << 0 << 2 << false << mandadoPPB;
        QTest::newRow("mandado PI sem PPB") << 0 << 3 << false << mandadoPE;
        QTest::newRow("mandado código 4") << 0 << 4 << false << QStringList();
        QTest::newRow("retificação VUT sem processo") << 1 << 9 << false << QStringList();
        QTest::newRow("retificação VUT com processo") << 1 << 9 << true << QStringList({"Taxa de Utilização=1"});
        QTest::newRow("retificação PE") << 1 << 1 << false << retifPE;
        QTest::newRow("retificação PE com processo") << 1 << 1 << true << retifPE;
        QTest::newRow("retificação PI com PPB") << 1 << 2 << false << retifPPB;
        QTest::newRow("retificação PI sem PPB") << 1 << 3 << false << retifPE;
        QTest::newRow("retificação código 0") << 1 << 0 << true << QStringList();
    }
    void codigos()
    {
        QFETCH(int, pagina);
        QFETCH(int, modalidade);
        QFETCH(bool, processo);
        QFETCH(QStringList, tipos);
        QStringList r;
        // A modality code unknown to the page yields an empty sequence, not an error, as the rows
        // for codes 4 and 0 show.
        for (const EntradaCodigo& e : TiposOferecidos(pagina, modalidade, processo))
            r << QStringLiteral("%1=%2").arg(e.texto).arg(e.codigo);
        QCOMPARE(r, tipos);
    }

    void modalidades()
    {
        auto textos = [](int pagina, bool processo) {
            QStringList r;
            for (const EntradaCodigo& e : ModalidadesOferecidas(pagina, processo))
                r << QStringLiteral("%1=%2").arg(e.texto).arg(e.codigo);
            return r;
        };
        // "VUT" (code 9) heads the list. The retificação page without a process drops it, which is
        // why todas.mid(1) is expected.
        const QStringList todas = {"VUT=9", "VUT - PE=1", "VUT - PI com PPB=2", "VUT - PI sem PPB=3"};
        QCOMPARE(textos(0, false), todas);
        QCOMPARE(textos(0, true), todas);
        QCOMPARE(textos(1, true), todas);
        QCOMPARE(textos(1, false), todas.mid(1));
        // 35 pairs on the mandado judicial page, 33 on the retificação page plus (9, 1) with a process.
        for (int p : {0, 1})
            for (bool proc : {false, true}) {
                int pares = 0;
                for (const EntradaCodigo& m : ModalidadesOferecidas(p, proc))
                    pares += int(TiposOferecidos(p, m.codigo, proc).size());
                // Worked sums: mandado 2 + 12 + 9 + 12 = 35 with or without a process; retificação
                // 12 + 9 + 12 = 33, or 34 with the single (9, 1) pair when a process exists.
                QCOMPARE(pares, p == 0 ? 35 : (proc ? 34 : 33));
            }
    }

    // The lists as the user meets them: entering the modality list empties its choice and
    // rebuilds it; the type list keeps the old entries until a modality is chosen.
    void listasNaJanela()
    {
        Ambiente a;
        frmVUTmensalNovo* j = comPagina(a, 0);
        ValoresDiferenca* v = j->valores;
        // Choosing "VUT - PI com PPB" fills the type list with that modality's 9 entries and
        // leaves none chosen.
        QVERIFY(escolhe(v->cboModalidade[0], QStringLiteral("VUT - PI com PPB")));
        QCOMPARE(entradas(v->cboModalidade[0]),
                 QStringList({"VUT=9", "VUT - PE=1", "VUT - PI com PPB=2", "VUT - PI sem PPB=3"}));
        QCOMPARE(v->cboDescricao[0]->listCount(), 9);
        QCOMPARE(v->cboDescricao[0]->listIndex(), -1);
        // Focus goes elsewhere first, so that the tab back into the modality list counts as
        // entering it.
        QTest::mouseClick(j->txtDadosGerais[1], Qt::LeftButton);
        v->cboModalidade[0]->setFocus(Qt::TabFocusReason);
        // Entering dropped the modality choice while the list kept its 4 entries, and the type
        // list still holds the 9 entries of the modality chosen before.
        QCOMPARE(v->cboModalidade[0]->listIndex(), -1);
        QCOMPARE(v->cboModalidade[0]->listCount(), 4);
        QCOMPARE(v->cboDescricao[0]->listCount(), 9);
        // A typed character rebuilds the list first and then chooses as usual.
        QTest::keyClick(v->cboModalidade[0], Qt::Key_V);
        QCOMPARE(v->cboModalidade[0]->texto(), QStringLiteral("VUT"));
        QCOMPARE(entradas(v->cboDescricao[0]), QStringList({"Multa por Atraso=2", "Taxa de Utilização=1"}));

        // The retificação box is ticked and the rectified number typed before its page can be
        // used. Without a process, this page's modality list has no "VUT".
        QTest::mouseClick(j->ChkMand_Retif[1], Qt::LeftButton);
        digita(j->mskDadosGerais[0], numeroVUT(QStringLiteral("090000001")));
        clicaPagina(j->tabValores, 1);
        QVERIFY(escolhe(v->cboModalidade[1], QStringLiteral("VUT - PE")));
        QCOMPARE(entradas(v->cboModalidade[1]), QStringList({"VUT - PE=1", "VUT - PI com PPB=2", "VUT - PI sem PPB=3"}));
        // The type list follows text order, not code order: index 1 holds code 4 and index 2 holds
        // code 3. Tests must therefore pick entries by text.
        QCOMPARE(v->cboDescricao[1]->list(1), QStringLiteral("Juros de Mora II"));
        QCOMPARE(v->cboDescricao[1]->itemData(1), 4);
        QCOMPARE(v->cboDescricao[1]->itemData(2), 3);
    }

    // ---- include -----------------------------------------------------------------------------

    void inclusao_data()
    {
        // "linha" holds the six stored columns, with the value stored with a comma and two
        // decimals and no thousands dots. "mostrado" is the grid's display. Example: typed
        // "1234567,8" is stored as "1234567,80" and shown as "1.234.567,80".
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("modalidade");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QStringList>("linha");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("mandado") << 0 << "VUT - PE" << "Juros de Mora II" << "1234"
                                 << QStringList({ID, "1", "4", "VUT - PE", "Juros de Mora II", "1234,00"}) << "1.234,00";
        QTest::newRow("mandado, VUT") << 0 << "VUT" << "Multa por Atraso" << "12,5"
                                      << QStringList({ID, "9", "2", "VUT", "Multa por Atraso", "12,50"}) << "12,50";
        QTest::newRow("retificação") << 1 << "VUT - PI sem PPB" << "Multa de Mora COFINS" << "1234567,8"
                                     << QStringList({ID, "3", "12", "VUT - PI sem PPB", "Multa de Mora COFINS",
                                                     "1234567,80"})
                                     << "1.234.567,80";
    }
    void inclusao()
    {
        QFETCH(int, pagina);
        QFETCH(QString, modalidade);
        QFETCH(QString, tipo);
        QFETCH(QString, valor);
        QFETCH(QStringList, linha);
        QFETCH(QString, mostrado);
        Ambiente a;
        frmVUTmensalNovo* j = comPagina(a, pagina);
        // The flag is reset just before the include so that only the include can set it.
        vHouveAlteracao = false;
        inclui(j, pagina, modalidade, tipo, valor);
        QCOMPARE(a.mensagens.textos(), QStringList());
        QCOMPARE(a.pendente(TABELAS[pagina]), linha);
        // The other page's table stays empty, which shows that the page index chose the table.
        QCOMPARE(a.pendente(TABELAS[1 - pagina]), QStringList());
        QVERIFY(vHouveAlteracao);
        plat::Grade* g = j->valores->grade(pagina);
        // Two rows: the title row and the new row. The grid's columns are blank, id, modality,
        // description, formatted value, modality code and type code.
        QCOMPARE(g->rows(), 2);
        QCOMPARE(linhaGrade(g, 0), QStringList({"", "", "Modalidade", "Descrição", "Valor", "", ""}));
        QCOMPARE(linhaGrade(g, 1),
                 QStringList({"", ID, modalidade, tipo, mostrado, linha.at(1), linha.at(2)}));
        // After an include, the new row is current, the grid has the focus and the entry is
        // emptied with its three buttons disabled.
        QCOMPARE(g->row(), 1);
        QCOMPARE(QApplication::focusWidget(), g);
        QCOMPARE(entrada(j, pagina), QStringList({"", "", "", "000"}));
        QCOMPARE(a.gravado(TABELAS[pagina]), QStringList()); // only the window's transaction holds it
    }

    // The same pair again is refused; the same type under another modality and the same pair
    // on the other page are not.
    void parRepetido()
    {
        Ambiente a;
        frmVUTmensalNovo* j = comPagina(a, 0);
        ValoresDiferenca* v = j->valores;
        // The first include of VUT - PE / COFINS stores 10. Repeating the same pair with 20 must
        // not touch it.
        inclui(j, 0, "VUT - PE", "COFINS", "10");
        vHouveAlteracao = false;
        inclui(j, 0, "VUT - PE", "COFINS", "20");
        QCOMPARE(a.mensagens.textos(), QStringList({"Modalidade já incluída."}));
        QCOMPARE(a.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(a.mensagens.ultima().titulo, QStringLiteral("VUT - Vutaneira"));
        // Reads only the value column, so the result shows that the stored 10,00 was not replaced
        // by 20.
        QCOMPARE(a.pendente("SELECT VL_TOTAL_DIVER_MANDADO FROM VALORES_DIVER_MANDADO"), QStringList({"10,00"}));
        QVERIFY(!vHouveAlteracao);
        // The modality list took the focus and was rebuilt; type and value stay as typed.
        QCOMPARE(QApplication::focusWidget(), v->cboModalidade[0]);
        QCOMPARE(v->cboModalidade[0]->listIndex(), -1);
        QCOMPARE(v->cboDescricao[0]->texto(), QStringLiteral("COFINS"));
        QCOMPARE(v->mskValor[0]->texto(), QStringLiteral("20"));

        a.mensagens.limpa();
        // The same type under another modality (3/12) is accepted, and so is the same pair on the
        // retificação page, where COFINS has code 11.
        inclui(j, 0, "VUT - PI sem PPB", "COFINS", "30");
        QTest::mouseClick(j->ChkMand_Retif[1], Qt::LeftButton);
        digita(j->mskDadosGerais[0], numeroVUT(QStringLiteral("090000001")));
        clicaPagina(j->tabValores, 1);
        inclui(j, 1, "VUT - PE", "COFINS", "40");
        QCOMPARE(a.mensagens.textos(), QStringList());
        // Modality codes are ordered as text, giving "1" then "3". Each pair takes two entries in
        // the result.
        QCOMPARE(a.pendente("SELECT CD_MOD_MANDADO, CD_TIPO_DIVER_MANDADO FROM VALORES_DIVER_MANDADO "
                            "ORDER BY CD_MOD_MANDADO"),
                 QStringList({"1", "12", "3", "12"}));
        QCOMPARE(a.pendente("SELECT CD_MOD_RETIF, CD_TIPO_DIVER_RETIF FROM VALORES_DIVER_RETIF"),
                 QStringList({"1", "11"}));
        // Three grid rows: the title plus the two mandado rows. The retificação row appears only
        // in the page-1 grid.
        QCOMPARE(v->grade(0)->rows(), 3);
    }

    void conferenciaDaEntrada_data()
    {
        // Twelve rows: each page, for include and for alter, with one of three fields missing. The
        // checks run in the order modality, description, value, and the first empty one decides
        // the message and the focused field.
        QTest::addColumn<int>("pagina");
        QTest::addColumn<bool>("alteracao");
        QTest::addColumn<QString>("modalidade");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        for (int p : {0, 1})
            for (bool alt : {false, true}) {
                const QString s = QStringLiteral("%1 %2 ").arg(p ? "retificação" : "mandado", alt ? "alterar" : "incluir");
                QTest::newRow(qPrintable(s + "sem modalidade")) << p << alt << "" << "" << "5"
                                                                << "O campo modalidade deve ser selecionado."
                                                                << "cboModalidade";
                QTest::newRow(qPrintable(s + "sem descrição")) << p << alt << "VUT - PE" << "" << "5"
                                                               << "O campo descrição deve ser selecionado."
                                                               << "cboDescricao";
                QTest::newRow(qPrintable(s + "sem valor")) << p << alt << "VUT - PE" << "COFINS" << ""
                                                           << "O campo valor deve ser preenchido." << "mskValor";
            }
    }
    // The entry is checked in its order; the first failure names its field and writes nothing.
    void conferenciaDaEntrada()
    {
        QFETCH(int, pagina);
        QFETCH(bool, alteracao);
        QFETCH(QString, modalidade);
        QFETCH(QString, tipo);
        QFETCH(QString, valor);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        Ambiente a;
        frmVUTmensalNovo* j = comPagina(a, pagina);
        ValoresDiferenca* v = j->valores;
        // One row is included first. This gives the alter case a row to load, and the final check
        // proves that the refused click left it untouched.
        inclui(j, pagina, "VUT - PI com PPB", "PIS/PASEP", "7");
        QPushButton* botao = v->cmdIncluirValores[pagina];
        if (!alteracao) {
            // The entry is empty after the include: fill what the row gives.
            if (!modalidade.isEmpty())
                QVERIFY(escolhe(v->cboModalidade[pagina], modalidade));
            if (!tipo.isEmpty())
                QVERIFY(escolhe(v->cboDescricao[pagina], tipo));
            if (!valor.isEmpty())
                digita(v->mskValor[pagina], valor);
        } else {
            // A row loaded by a click, then emptied where the row says.
            botao = v->cmdAlterarValores[pagina];
            clicaLinha(v->grade(pagina), 1);
            if (modalidade.isEmpty()) {
                v->cboModalidade[pagina]->setFocus(Qt::TabFocusReason); // entering drops its choice
            } else if (tipo.isEmpty()) {
                QVERIFY(escolhe(v->cboModalidade[pagina], modalidade)); // types refilled, none chosen
            } else {
                v->mskValor[pagina]->setFocus(Qt::TabFocusReason);
                QTest::keyClick(v->mskValor[pagina], Qt::Key_Backspace);
            }
            // Alterar must still be enabled after part of the entry is emptied, so the click
            // reaches the handler's own check.
            QVERIFY(botao->isEnabled());
        }
        vHouveAlteracao = false;
        a.mensagens.limpa();
        QTest::mouseClick(botao, Qt::LeftButton);
        QCOMPARE(a.mensagens.textos(), QStringList({mensagem}));
        QCOMPARE(a.mensagens.ultima().icone, plat::Icone::Critico);
        // Both pages use the same object names for their entry fields. The "Index" property tells
        // them apart and must equal the page.
        QCOMPARE(QApplication::focusWidget()->objectName(), foco);
        QCOMPARE(QApplication::focusWidget()->property("Index").toInt(), pagina);
        QVERIFY(!vHouveAlteracao);
        // mid(1) skips the id. PIS/PASEP has code 9 on the mandado page and 8 on the retificação
        // page, and its stored value stays 7,00.
        QCOMPARE(a.pendente(TABELAS[pagina]).mid(1), QStringList({"2", pagina ? "8" : "9", "VUT - PI com PPB",
                                                                  "PIS/PASEP", "7,00"}));
    }

    // Zero is refused by the field on leaving, wherever the user goes: to the other values
    // page (this page and the field come back) or to Incluir (no include happens).
    void valorZero_data()
    {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("valor");
        // These are zero in its different written forms: "0", "0,00" and ",0". Each must be
        // refused the same way.
        QTest::newRow("mandado 0") << 0 << "0";
        QTest::newRow("mandado 0,00") << 0 << "0,00";
        QTest::newRow("retificação 0") << 1 << "0";
        QTest::newRow("retificação ,0") << 1 << ",0";
    }
    void valorZero()
    {
        QFETCH(int, pagina);
        QFETCH(QString, valor);
        const QString zero = QStringLiteral("Este campo não pode ser igual a zero.");
        Ambiente a;
        frmVUTmensalNovo* j = comPagina(a, pagina);
        ValoresDiferenca* v = j->valores;
        QVERIFY(escolhe(v->cboModalidade[pagina], "VUT - PE"));
        QVERIFY(escolhe(v->cboDescricao[pagina], "COFINS"));
        digita(v->mskValor[pagina], valor);
        // Switching to the other values page makes the field's leave check run. The refusal keeps
        // both tab widgets where they were and returns the focus to the value field.
        clicaPagina(j->tabValores, 1 - pagina);
        QCOMPARE(a.mensagens.textos(), QStringList({zero}));
        QCOMPARE(a.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(a.mensagens.ultima().titulo, QStringLiteral("VUT - Vutaneira"));
        QCOMPARE(j->tabDeclaracao->tab(), 0);
        QCOMPARE(j->tabValores->tab(), pagina);
        QCOMPARE(QApplication::focusWidget(), v->mskValor[pagina]);
        // The click on Incluir also leaves the field, so its leave check fires a second time and
        // the include never runs. The typed text stays as entered.
        QTest::mouseClick(v->cmdIncluirValores[pagina], Qt::LeftButton);
        QCOMPARE(a.mensagens.textos(), QStringList({zero, zero}));
        QCOMPARE(QApplication::focusWidget(), v->mskValor[pagina]);
        QCOMPARE(v->mskValor[pagina]->texto(), valor);
        QCOMPARE(a.pendente(TABELAS[pagina]), QStringList());
    }

    // Leaving the value field for another page of the window: zero brings back the general
    // data and this values page; an integer part grown past 13 digits (typed in front of the
    // comma) gives the format message. Nothing is written.
    void saidaDoCampoValor_data()
    {
        // "antes" is typed normally, then "naFrente" is inserted at the start with Home. Example:
        // "1234567890123" in front of "1,5" gives 14 integer digits, one more than the format
        // allows. On page 1, "123456789012" in front of "12,5" also gives 14.
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("naFrente");
        QTest::addColumn<QString>("mensagem");
        const QString zero = QStringLiteral("Este campo não pode ser igual a zero.");
        const QString formato = QStringLiteral("Formato inválido! Devem ser no máximo 13 inteiros e 2 decimais!");
        QTest::newRow("mandado zero") << 0 << "0,00" << "" << zero;
        QTest::newRow("retificação zero") << 1 << "0" << "" << zero;
        QTest::newRow("mandado 14 inteiros") << 0 << "1,5" << "1234567890123" << formato;
        QTest::newRow("retificação 14 inteiros") << 1 << "12,5" << "123456789012" << formato;
    }
    void saidaDoCampoValor()
    {
        QFETCH(int, pagina);
        QFETCH(QString, antes);
        QFETCH(QString, naFrente);
        QFETCH(QString, mensagem);
        Ambiente a;
        frmVUTmensalNovo* j = comPagina(a, pagina);
        plat::CampoMascarado* campo = j->valores->mskValor[pagina];
        digita(campo, antes);
        if (!naFrente.isEmpty()) {
            QTest::keyClick(campo, Qt::Key_Home);
            QTest::keyClicks(campo, naFrente);
        }
        const QString texto = campo->texto();
        // The field accepted the insertion in front. The overlong value therefore reaches the
        // leave check instead of being stopped while typing.
        QCOMPARE(texto, naFrente + antes);
        a.mensagens.limpa();
        // This click targets a page of the declaration's own tab widget, not the values tabs, so
        // the refusal must bring back both the general data page and this values page.
        clicaPagina(j->tabDeclaracao, 1);
        QCOMPARE(a.mensagens.textos(), QStringList({mensagem}));
        QCOMPARE(a.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(a.mensagens.ultima().titulo, QStringLiteral("VUT - Vutaneira"));
        QCOMPARE(QApplication::focusWidget(), campo);
        QCOMPARE(campo->texto(), texto);
        // Either way the user is back at the field, on its page.
        QVERIFY(campo->isVisible());
        QCOMPARE(j->tabDeclaracao->tab(), 0);
        QCOMPARE(j->tabValores->tab(), pagina);
        QCOMPARE(a.pendente(TABELAS[pagina]), QStringList());
    }

    // The buttons' own value check compares text: "0" set into the field by code (no leave
    // check ran) is refused as empty.
    void valorZeroNoBotao()
    {
        Ambiente a;
        frmVUTmensalNovo* j = comPagina(a, 0);
        ValoresDiferenca* v = j->valores;
        QVERIFY(escolhe(v->cboModalidade[0], "VUT - PE"));
        QVERIFY(escolhe(v->cboDescricao[0], "COFINS"));
        // defineTexto sets the text without leaving the field, so the leave check that would give
        // the zero message never runs.
        v->mskValor[0]->defineTexto(QStringLiteral("0"));
        QTest::mouseClick(v->cmdIncluirValores[0], Qt::LeftButton);
        QCOMPARE(a.mensagens.textos(), QStringList({"O campo valor deve ser preenchido."}));
        // Nothing is written, which shows that the button's check stopped the include.
        QCOMPARE(a.pendente(MANDADO), QStringList());
    }

    // ---- the value field -------------------------------------------------------------------

    void campoValor_data()
    {
        // Both pages use the mask "#,###,###,###,##0.00" but have different maximum lengths, 20
        // and 21. The rows show what the field keeps. 14 digits typed without a comma get a comma
        // after the 13th. Past two decimals, further digits are dropped. Signs, dots, spaces and
        // letters are ignored.
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("texto");
        QTest::newRow("14 dígitos") << 0 << "12345678901234" << "1234567890123,4";
        QTest::newRow("cheio recusa mais") << 1 << "123456789012345678" << "1234567890123,45";
        QTest::newRow("terceira decimal") << 0 << "12,345" << "12,34";
        QTest::newRow("sinais e ponto") << 1 << "-1+2. 3" << "123";
        QTest::newRow("letra") << 0 << "1a2" << "12";
    }
    void campoValor()
    {
        QFETCH(int, pagina);
        QFETCH(QString, teclas);
        QFETCH(QString, texto);
        Ambiente a;
        frmVUTmensalNovo* j = comPagina(a, pagina);
        plat::CampoMascarado* campo = j->valores->mskValor[pagina];
        // The maximum length is checked before typing, so a failure here points to the field's
        // setup rather than to key handling.
        QCOMPARE(campo->comprimentoMaximo(), pagina == 0 ? 20 : 21);
        QCOMPARE(campo->formato(), QStringLiteral("#,###,###,###,##0.00"));
        digita(campo, teclas);
        QCOMPARE(campo->texto(), texto);
    }

    // A full value takes only Backspace, even with its whole text selected on entering.
    void campoCheioSoApaga()
    {
        Ambiente a;
        frmVUTmensalNovo* j = comPagina(a, 0);
        plat::CampoMascarado* campo = j->valores->mskValor[0];
        digita(campo, QStringLiteral("1234567890123,45"));
        // Leaving the field formats its display. text() shows thousands dots while texto() keeps
        // the raw digits and comma.
        QTest::mouseClick(j->txtDadosGerais[1], Qt::LeftButton);
        QCOMPARE(campo->text(), QStringLiteral("1.234.567.890.123,45"));
        campo->setFocus(Qt::TabFocusReason);
        // On tab entry the field shows and selects the raw text, not the formatted one.
        QCOMPARE(campo->selectedText(), QStringLiteral("1234567890123,45"));
        // A full value refuses a digit even over a full selection, so typing does not replace it.
        // Backspace removes the selection, after which digits are accepted again.
        QTest::keyClicks(campo, QStringLiteral("9"));
        QCOMPARE(campo->texto(), QStringLiteral("1234567890123,45"));
        QTest::keyClick(campo, Qt::Key_Backspace);
        QCOMPARE(campo->texto(), QString());
        QTest::keyClicks(campo, QStringLiteral("9"));
        QCOMPARE(campo->texto(), QStringLiteral("9"));
        QCOMPARE(a.mensagens.quantidade(), 0);
    }

    // ---- grid, alter, delete, clear ----------------------------------------------------------

    // Rows come by modality, then by type in numeric order; a click loads a row into the entry.
    void ordemECargaDaLinha()
    {
        Ambiente a;
        frmVUTmensalNovo* j = comPagina(a, 0);
        ValoresDiferenca* v = j->valores;
        // The trailing comments give each pair's modality and type codes. The includes are
        // deliberately out of order so the grid's sorting can be checked.
        inclui(j, 0, "VUT - PI sem PPB", "Juros de Mora PIS/PASEP", "1");  // 3/10
        inclui(j, 0, "VUT - PI com PPB", "COFINS", "1234,5");              // 2/12
        inclui(j, 0, "VUT - PI sem PPB", "PIS/PASEP", "3");                // 3/9
        inclui(j, 0, "VUT", "Taxa de Utilização", "4");                    // 9/1
        inclui(j, 0, "VUT - PI sem PPB", "Multa de Mora IPI", "5");        // 3/8
        QCOMPARE(a.mensagens.quantidade(), 0);
        plat::Grade* g = v->grade(0);
        QStringList codigos;
        for (int r = 1; r < g->rows(); ++r)
            codigos << g->textMatrix(r, 5) + QLatin1Char('/') + g->textMatrix(r, 6);
        // Sorted by modality, then numerically by type: 3/8, 3/9, 3/10 (10 after 9), with modality
        // 9 last.
        QCOMPARE(codigos, QStringList({"2/12", "3/8", "3/9", "3/10", "9/1"}));
        QCOMPARE(g->textMatrix(1, 4), QStringLiteral("1.234,50"));

        // Clicking row 1 loads it into the entry with two decimals and no thousands dots, and
        // refills the type list with modality 2's nine entries. Focus stays on the grid, and
        // vControleFocoGrid is set.
        clicaLinha(g, 1);
        QCOMPARE(entrada(j, 0), QStringList({"VUT - PI com PPB", "COFINS", "1234,50", "111"}));
        QCOMPARE(v->cboDescricao[0]->listCount(), 9);
        QCOMPARE(QApplication::focusWidget(), g);
        QVERIFY(j->vControleFocoGrid);
        // Enter loads the current row again; the entry ends the same.
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(g->row(), 2);
        // Down moves to row 2 (3/8). Return loads that row in the same way a click would.
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(entrada(j, 0), QStringList({"VUT - PI sem PPB", "Multa de Mora IPI", "5,00", "111"}));
    }

    // Shift selects the current row from column 0; the column change loads the row again.
    void shiftRecarregaALinha()
    {
        Ambiente a;
        frmVUTmensalNovo* j = comPagina(a, 0);
        ValoresDiferenca* v = j->valores;
        inclui(j, 0, "VUT - PE", "COFINS", "1");
        inclui(j, 0, "VUT - PE", "PIS/PASEP", "2");
        plat::Grade* g = v->grade(0);
        // The type-numeric order makes row 2 the COFINS row (type 12 after type 9). clicaLinha
        // aims at column 2, so that column becomes current.
        clicaLinha(g, 2);
        QCOMPARE(g->col(), 2);
        // The value is changed to 99 without being applied, so a reload of the row is visible as
        // the value returning to 1,00.
        substitui(v->mskValor[0], QStringLiteral("99"));
        g->setFocus(Qt::TabFocusReason);
        QTest::keyClick(g, Qt::Key_Shift, Qt::ShiftModifier);
        QCOMPARE(g->col(), 0);
        // Shift moves to column 0 and selects up to column 6, the whole row. The column change
        // reloads the row and overwrites the 99.
        QCOMPARE(g->colSel(), 6);
        QCOMPARE(g->row(), 2);
        QCOMPARE(entrada(j, 0), QStringList({"VUT - PE", "COFINS", "1,00", "111"}));
        // With column 0 already current nothing is loaded.
        substitui(v->mskValor[0], QStringLiteral("99"));
        g->setFocus(Qt::TabFocusReason);
        QTest::keyClick(g, Qt::Key_Shift, Qt::ShiftModifier);
        QCOMPARE(v->mskValor[0]->texto(), QStringLiteral("99"));
    }

    void alteracao()
    {
        Ambiente a;
        frmVUTmensalNovo* j = comPagina(a, 1);
        ValoresDiferenca* v = j->valores;
        // The trailing comments give the retificação codes: Imposto de Importação is 2 and Multa
        // de Mora II is 3.
        inclui(j, 1, "VUT - PE", "Imposto de Importação", "100");  // 1/2
        inclui(j, 1, "VUT - PE", "Multa de Mora II", "200");       // 1/3
        plat::Grade* g = v->grade(1);

        // Only the value: updated without an existence check.
        clicaLinha(g, 2);
        QCOMPARE(entrada(j, 1), QStringList({"VUT - PE", "Multa de Mora II", "200,00", "111"}));
        vHouveAlteracao = false;
        // Only the value changes, so the pair is kept. After a successful alter the entry is
        // emptied and the focus moves to the modality list.
        substitui(v->mskValor[1], QStringLiteral("250"));
        QTest::mouseClick(v->cmdAlterarValores[1], Qt::LeftButton);
        QCOMPARE(a.mensagens.quantidade(), 0);
        QVERIFY(vHouveAlteracao);
        QCOMPARE(a.pendente("SELECT CD_TIPO_DIVER_RETIF, VL_TOTAL_DIVER_RETIF FROM VALORES_DIVER_RETIF "
                            "ORDER BY CAST(CD_TIPO_DIVER_RETIF AS INTEGER)"),
                 QStringList({"2", "100,00", "3", "250,00"}));
        QCOMPARE(entrada(j, 1), QStringList({"", "", "", "000"}));
        QCOMPARE(QApplication::focusWidget(), v->cboModalidade[1]);

        // To the pair of the other row: refused, both rows unchanged.
        clicaLinha(g, 2);
        // Moving row 2 onto the pair 1/2, which row 1 already holds, is refused with the duplicate
        // message, and neither row changes.
        QVERIFY(escolhe(v->cboModalidade[1], QStringLiteral("VUT - PE")));
        QVERIFY(escolhe(v->cboDescricao[1], QStringLiteral("Imposto de Importação")));
        QTest::mouseClick(v->cmdAlterarValores[1], Qt::LeftButton);
        QCOMPARE(a.mensagens.textos(), QStringList({"Modalidade já incluída."}));
        QCOMPARE(a.pendente("SELECT CD_TIPO_DIVER_RETIF, VL_TOTAL_DIVER_RETIF FROM VALORES_DIVER_RETIF "
                            "ORDER BY CAST(CD_TIPO_DIVER_RETIF AS INTEGER)"),
                 QStringList({"2", "100,00", "3", "250,00"}));

        // To a free pair: the row keyed by the grid's codes takes the new pair and names.
        clicaLinha(g, 2);
        QVERIFY(escolhe(v->cboModalidade[1], QStringLiteral("VUT - PI com PPB")));
        QVERIFY(escolhe(v->cboDescricao[1], QStringLiteral("COFINS")));
        QTest::mouseClick(v->cmdAlterarValores[1], Qt::LeftButton);
        // The count of 1 is the refusal message from the step above, since the messages were not
        // cleared. The move to the free pair 2/11 adds none.
        QCOMPARE(a.mensagens.quantidade(), 1);
        // The altered row now stores the new codes and the new names with its old value, and the
        // grid still has two data rows.
        QCOMPARE(a.pendente(RETIF), QStringList({ID, "1", "2", "VUT - PE", "Imposto de Importação", "100,00",
                                                 ID, "2", "11", "VUT - PI com PPB", "COFINS", "250,00"}));
        QCOMPARE(g->rows(), 3);
    }

    void exclusao()
    {
        Ambiente a;
        frmVUTmensalNovo* j = comPagina(a, 0);
        ValoresDiferenca* v = j->valores;
        inclui(j, 0, "VUT - PE", "COFINS", "1");
        inclui(j, 0, "VUT - PE", "PIS/PASEP", "2");
        plat::Grade* g = v->grade(0);

        // No keeps everything as it was.
        clicaLinha(g, 2);
        vHouveAlteracao = false;
        a.mensagens.responde(plat::Resposta::Nao);
        QTest::mouseClick(v->cmdExcluirValores[0], Qt::LeftButton);
        const plat::PedidoMensagem p = a.mensagens.ultima();
        QCOMPARE(p.texto, QStringLiteral("Deseja realmente excluir?"));
        QCOMPARE(p.icone, plat::Icone::Informacao);
        QCOMPARE(p.botoes, plat::Botoes::SimNao);
        // The question defaults to its second button. With Sim/Não buttons that is "Não", which
        // the answer set above imitates.
        QCOMPARE(p.botaoPadrao, 1);
        QCOMPARE(p.titulo, QStringLiteral("VUT - Vutaneira"));
        QVERIFY(!vHouveAlteracao);
        QCOMPARE(g->rows(), 3);
        QCOMPARE(entrada(j, 0), QStringList({"VUT - PE", "COFINS", "1,00", "111"}));

        // Yes deletes the current row; the entry then shows the first remaining row.
        a.mensagens.responde(plat::Resposta::Sim);
        // The loaded row is still current after the refused delete, so Sim deletes COFINS, leaving
        // PIS/PASEP (type 9). The entry then shows that row with its buttons disabled.
        QTest::mouseClick(v->cmdExcluirValores[0], Qt::LeftButton);
        QVERIFY(vHouveAlteracao);
        QCOMPARE(a.pendente("SELECT CD_TIPO_DIVER_MANDADO FROM VALORES_DIVER_MANDADO"), QStringList({"9"}));
        QCOMPARE(g->rows(), 2);
        QCOMPARE(entrada(j, 0), QStringList({"VUT - PE", "PIS/PASEP", "2,00", "000"}));
        QCOMPARE(QApplication::focusWidget(), g);

        // The last row: the entry ends empty.
        clicaLinha(g, 1);
        a.mensagens.responde(plat::Resposta::Sim);
        QTest::mouseClick(v->cmdExcluirValores[0], Qt::LeftButton);
        QCOMPARE(a.pendente(MANDADO), QStringList());
        QCOMPARE(g->rows(), 1);
        QCOMPARE(entrada(j, 0), QStringList({"", "", "", "000"}));
        // Three questions because the messages were never cleared: the refused delete and the two
        // confirmed ones.
        QCOMPARE(a.mensagens.textos(), QStringList({"Deseja realmente excluir?", "Deseja realmente excluir?", "Deseja realmente excluir?"}));
    }

    // No click reaches Excluir without a current row (the button is enabled only by a row
    // load); the handler still refuses the title row.
    void exclusaoSemLinha()
    {
        Ambiente a;
        frmVUTmensalNovo* j = comPagina(a, 0);
        inclui(j, 0, "VUT - PE", "COFINS", "1");
        {
            // The blocker keeps setRow(0) from emitting the signals that would load a row. The
            // handler is then called with the title row current and nothing in the entry.
            const QSignalBlocker quieto(j->valores->grade(0));
            j->valores->grade(0)->setRow(0);
        }
        a.mensagens.limpa();
        j->valores->cmdExcluirValores_Click(0);
        QCOMPARE(a.mensagens.textos(), QStringList({"Inclua uma modalidade ou selecione no grid"}));
        QCOMPARE(a.mensagens.ultima().icone, plat::Icone::Critico);
        // The refusal deletes nothing, and the one stored row remains.
        QCOMPARE(a.pendente("SELECT COUNT(*) FROM VALORES_DIVER_MANDADO"), QStringList({"1"}));
    }

    void limpar()
    {
        Ambiente a;
        frmVUTmensalNovo* j = comPagina(a, 1);
        ValoresDiferenca* v = j->valores;
        plat::Grade* g = v->grade(1);

        // An empty grid: its button is disabled, so the handler is run directly.
        QVERIFY(escolhe(v->cboModalidade[1], QStringLiteral("VUT - PE")));
        digita(v->mskValor[1], QStringLiteral("5"));
        // The empty grid's Limpar button is disabled, so the handler is called directly. It
        // empties the entry and leaves the title row current.
        v->cmdLimparValores_Click(1);
        QCOMPARE(entrada(j, 1), QStringList({"", "", "", "000"}));
        QCOMPARE(g->row(), 0);

        // A filled grid: the last row becomes current without being loaded.
        inclui(j, 1, "VUT - PE", "COFINS", "1");
        inclui(j, 1, "VUT - PE", "PIS/PASEP", "2");
        inclui(j, 1, "VUT - PE", "Imposto de Importação", "3");
        clicaLinha(g, 1);
        // A loaded row enables the three buttons, which is what makes the real click on Limpar
        // possible.
        QCOMPARE(entrada(j, 1)[3], QStringLiteral("111"));
        vHouveAlteracao = false;
        QTest::mouseClick(v->cmdLimparValores[1], Qt::LeftButton);
        // Limpar makes the last row (3) current without loading it, so the entry stays empty. It
        // raises no pending flag, leaves vControleLimpar cleared and deletes nothing.
        QCOMPARE(g->row(), 3);
        QCOMPARE(entrada(j, 1), QStringList({"", "", "", "000"}));
        QVERIFY(!j->vControleLimpar);
        QVERIFY(!vHouveAlteracao);
        QCOMPARE(a.pendente("SELECT COUNT(*) FROM VALORES_DIVER_RETIF"), QStringList({"3"}));
    }

    // ---- the boxes --------------------------------------------------------------------------

    void marcarMandadoNumeraEAbre()
    {
        Ambiente a;
        frmVUTmensalNovo* j = a.novaMensal();
        preencheValidos(j);
        // With valid general data the tick numbers the declaration. idMicro takes ID, the main
        // window's panel 2 shows it, and the VUT row is written with IND_MANDADO_JUDIC 'S'.
        QTest::mouseClick(j->ChkMand_Retif[0], Qt::LeftButton);
        QCOMPARE(a.mensagens.quantidade(), 0);
        QCOMPARE(j->idMicro, ID);
        QCOMPARE(a.principal.painel(2), ID);
        QCOMPARE(a.pendente("SELECT IND_MANDADO_JUDIC FROM VUT"), QStringList({"S"}));
        QVERIFY(j->tabValores->isEnabled());
        // Only the ticked page's tab is enabled, and the values tab widget shows it.
        QVERIFY(j->tabValores->tabEnabled(0));
        QVERIFY(!j->tabValores->tabEnabled(1));
        QCOMPARE(j->tabValores->tab(), 0);
        ValoresDiferenca* v = j->valores;
        for (QWidget* w : QList<QWidget*>{v->cboModalidade[0], v->cboDescricao[0], v->mskValor[0],
                                                          v->cmdIncluirValores[0]})
            QVERIFY(w->isEnabled());
    }

    void marcarComDadosInvalidos_data()
    {
        QTest::addColumn<int>("caixa");
        QTest::newRow("mandado") << 0;
        QTest::newRow("retificação") << 1;
    }
    void marcarComDadosInvalidos()
    {
        QFETCH(int, caixa);
        Ambiente a;
        frmVUTmensalNovo* j = a.novaMensal();
        // Without a CNPJ the tick is refused. The box returns to unticked, the focus goes to the
        // CNPJ field, and nothing is numbered or written.
        QTest::mouseClick(j->ChkMand_Retif[caixa], Qt::LeftButton);
        QCOMPARE(a.mensagens.textos(), QStringList({"O campo CNPJ do internador deve ser preenchido."}));
        QCOMPARE(j->ChkMand_Retif[caixa]->value(), plat::DESMARCADO);
        QCOMPARE(QApplication::focusWidget(), j->mskDadosGerais[1]);
        QVERIFY(!j->tabValores->tabEnabled(caixa));
        QVERIFY(!j->valores->cmdIncluirValores[caixa]->isEnabled());
        QVERIFY(j->idMicro.isEmpty());
        QVERIFY(a.pendente("SELECT * FROM VUT").isEmpty());
    }

    // The mandado tick empties the rectified number even with the retificação ticked, and shows its
    // own page; with both ticked, ticking the retificação shows its page with the number focused.
    void ambasAsCaixas()
    {
        Ambiente a;
        frmVUTmensalNovo* j = comPagina(a, 1);
        QVERIFY(!j->mskDadosGerais[0]->digitos().isEmpty());
        QCOMPARE(j->tabValores->tab(), 1);
        // Ticking the mandado box clears the rectified number even though the retificação box
        // stays ticked. The values tabs move to page 0 with both pages enabled.
        QTest::mouseClick(j->ChkMand_Retif[0], Qt::LeftButton);
        QCOMPARE(j->mskDadosGerais[0]->digitos(), QString());
        QCOMPARE(j->ChkMand_Retif[1]->value(), plat::MARCADO);
        QCOMPARE(j->tabValores->tab(), 0);
        QVERIFY(j->tabValores->tabEnabled(0) && j->tabValores->tabEnabled(1));

        // Unticking the retificação box disables its page again.
        QTest::mouseClick(j->ChkMand_Retif[1], Qt::LeftButton); // untick
        QVERIFY(!j->tabValores->tabEnabled(1));
        clicaPagina(j->tabValores, 0);
        digita(j->txtDadosGerais[2], QStringLiteral("1"));
        // With the mandado box ticked, the retificação tick shows page 1 and puts the focus on the
        // rectified number, with no message.
        QTest::mouseClick(j->ChkMand_Retif[1], Qt::LeftButton);
        QCOMPARE(j->tabValores->tab(), 1);
        QCOMPARE(QApplication::focusWidget(), j->mskDadosGerais[0]);
        QCOMPARE(a.mensagens.quantidade(), 0);
    }

    void desmarcar_data()
    {
        // Runs each box with two stored rows and with none, since the pending flag after the
        // untick depends on whether anything was deleted.
        QTest::addColumn<int>("caixa");
        QTest::addColumn<int>("linhas");
        QTest::newRow("mandado com duas") << 0 << 2;
        QTest::newRow("mandado sem linhas") << 0 << 0;
        QTest::newRow("retificação com duas") << 1 << 2;
        QTest::newRow("retificação sem linhas") << 1 << 0;
    }
    // Unticking deletes the stored amounts of that page, and raises the pending flag only when
    // there were some.
    void desmarcar()
    {
        QFETCH(int, caixa);
        QFETCH(int, linhas);
        Ambiente a;
        frmVUTmensalNovo* j = comPagina(a, caixa);
        ValoresDiferenca* v = j->valores;
        if (linhas > 0) {
            inclui(j, caixa, "VUT - PE", "COFINS", "1");
            inclui(j, caixa, "VUT - PE", "PIS/PASEP", "2");
        }
        // Saved first, so the pending flag shows only what the untick does.
        a.principal.item("mnuDeclaracaoSalvar")->trigger();
        QVERIFY(!vHouveAlteracao);
        QCOMPARE(a.gravado(TABELAS[caixa]).size(), 6 * linhas);

        // The untick deletes this page's rows pending in the window's transaction, empties the
        // grid and the entry, and disables the page and its Incluir button. The values tab widget
        // moves to page 0.
        QTest::mouseClick(j->ChkMand_Retif[caixa], Qt::LeftButton);
        QCOMPARE(a.mensagens.quantidade(), 0);
        QCOMPARE(a.pendente(TABELAS[caixa]), QStringList());
        QCOMPARE(v->grade(caixa)->rows(), 1);
        QCOMPARE(entrada(j, caixa), QStringList({"", "", "", "000"}));
        QVERIFY(!v->cmdIncluirValores[caixa]->isEnabled());
        QVERIFY(!j->tabValores->tabEnabled(caixa));
        QVERIFY(j->tabValores->isEnabled()); // stays enabled after an untick
        QCOMPARE(j->tabValores->tab(), 0);
        // The untick's own general-data change is saved on the next page change, not here.
        QCOMPARE(vHouveAlteracao, linhas > 0);
        // Mandado: the entry fields are also disabled. Retificação: the rectified number is
        // cleared.
        if (caixa == 0) {
            QVERIFY(!v->cboModalidade[0]->isEnabled());
            QVERIFY(!v->mskValor[0]->isEnabled());
        } else {
            QCOMPARE(j->mskDadosGerais[0]->digitos(), QString());
        }
    }

    // Restitution: the process number replaces the amounts, which are deleted on every tick.
    void restituicao()
    {
        Ambiente a;
        frmVUTmensalNovo* j = comPagina(a, 1);
        ValoresDiferenca* v = j->valores;
        inclui(j, 1, "VUT - PE", "COFINS", "1");
        a.principal.item("mnuDeclaracaoSalvar")->trigger();
        QVERIFY(!vHouveAlteracao);

        // Ticking restitution enables the process number field and focuses it. It deletes the
        // retificação amounts, raising the flag, and disables the entry, the grid and the frame,
        // with the modality list emptied.
        QTest::mouseClick(j->ChkSimRest, Qt::LeftButton);
        QVERIFY(j->mskDadosGerais[3]->isEnabled());
        QCOMPARE(QApplication::focusWidget(), j->mskDadosGerais[3]);
        QVERIFY(vHouveAlteracao);
        QCOMPARE(a.pendente(RETIF), QStringList());
        QCOMPARE(v->grade(1)->rows(), 1);
        for (QWidget* w : QList<QWidget*>{v->cboModalidade[1], v->cboDescricao[1], v->mskValor[1],
                                                          v->cmdIncluirValores[1], v->grdValoresRetificacao,
                                                          v->fraValoresRetificacao})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QCOMPARE(v->cboModalidade[1]->listCount(), 0);

        // Ticked again with nothing to delete: the flag is still set.
        digita(j->mskDadosGerais[3], QStringLiteral("12345123456123412"));
        // The second click unticks restitution. It clears and disables the process field and
        // enables the amount entry and the grid again.
        QTest::mouseClick(j->ChkSimRest, Qt::LeftButton);
        QCOMPARE(j->mskDadosGerais[3]->digitos(), QString());
        QVERIFY(!j->mskDadosGerais[3]->isEnabled());
        for (QWidget* w : QList<QWidget*>{v->cboModalidade[1], v->cboDescricao[1], v->mskValor[1],
                                                          v->cmdIncluirValores[1], v->grdValoresRetificacao})
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        vHouveAlteracao = false;
        // This click ticks restitution again with no retificação rows left to delete, and the flag
        // is still raised.
        QTest::mouseClick(j->ChkSimRest, Qt::LeftButton);
        QVERIFY(vHouveAlteracao);

        // Unticking the retificação unticks the restitution and empties the process number.
        digita(j->mskDadosGerais[3], QStringLiteral("12345123456123412"));
        // Unticking the retificação box also unticks restitution and clears the process number,
        // without any message.
        QTest::mouseClick(j->ChkMand_Retif[1], Qt::LeftButton);
        QCOMPARE(j->ChkSimRest->value(), plat::DESMARCADO);
        QCOMPARE(j->mskDadosGerais[3]->digitos(), QString());
        QVERIFY(!j->mskDadosGerais[3]->isEnabled());
        QCOMPARE(a.mensagens.quantidade(), 0);
    }

    // The retificação entry's clearing also unticks the restitution box, running its untick.
    void limpaEntradaDaRetificacaoDesmarcaRestituicao()
    {
        Ambiente a;
        frmVUTmensalNovo* j = comPagina(a, 1);
        QTest::mouseClick(j->ChkSimRest, Qt::LeftButton);
        digita(j->mskDadosGerais[3], QStringLiteral("12345123456123412"));
        // Called directly rather than through a click. The retificação box stays ticked while the
        // restitution untick re-enables the amount entry.
        j->valores->LimpaCamposValoresRetificacao();
        QCOMPARE(j->ChkSimRest->value(), plat::DESMARCADO);
        QCOMPARE(j->mskDadosGerais[3]->digitos(), QString());
        QVERIFY(!j->mskDadosGerais[3]->isEnabled());
        QVERIFY(j->valores->cmdIncluirValores[1]->isEnabled());
        QVERIFY(j->valores->mskValor[1]->isEnabled());
        QCOMPARE(j->ChkMand_Retif[1]->value(), plat::MARCADO);
    }

    // ---- a stored declaration ---------------------------------------------------------------

    void reabreComValoresNasDuasPaginas()
    {
        Ambiente a;
        // ID has rows on both pages. A second declaration, "00002/09", has one mandado row, so the
        // grids can be checked to hold only the opened declaration's rows.
        a.guardaDeclaracao(ID, "S", "S");
        // Values are stored raw ("10", "1234,5", "3,00") so the reopening shows its own
        // formatting. Example: "1234,5" appears as "1.234,50" in the grid and "1234,50" in the
        // entry.
        a.guardaValor(0, ID, "3", "10", "VUT - PI sem PPB", "Juros de Mora PIS/PASEP", "10");
        a.guardaValor(0, ID, "1", "9", "VUT - PE", "PIS/PASEP", "1234,5");
        a.guardaValor(0, ID, "3", "9", "VUT - PI sem PPB", "PIS/PASEP", "3,00");
        a.guardaValor(1, ID, "2", "11", "VUT - PI com PPB", "COFINS", "7,25");
        a.guardaValor(1, ID, "1", "3", "VUT - PE", "Multa de Mora II", "8");
        a.guardaDeclaracao(QStringLiteral("00002/09"), "S", "N");
        a.guardaValor(0, QStringLiteral("00002/09"), "1", "3", "VUT - PE", "Imposto de Importação", "1");

        frmVUTmensalNovo* j = a.abre(ID);
        QCOMPARE(a.mensagens.quantidade(), 0);
        QVERIFY(!vHouveAlteracao);
        ValoresDiferenca* v = j->valores;
        plat::Grade* g0 = v->grade(0);
        plat::Grade* g1 = v->grade(1);
        // Four rows: the title plus ID's three mandado rows. The other declaration's row is not
        // shown, and the rows follow modality-then-numeric-type order: 1/9, 3/9, 3/10.
        QCOMPARE(g0->rows(), 4);
        QCOMPARE(linhaGrade(g0, 1), QStringList({"", ID, "VUT - PE", "PIS/PASEP", "1.234,50", "1", "9"}));
        QCOMPARE(linhaGrade(g0, 2).mid(5), QStringList({"3", "9"}));
        QCOMPARE(linhaGrade(g0, 3).mid(5), QStringList({"3", "10"}));
        QCOMPARE(g1->rows(), 3);
        QCOMPARE(linhaGrade(g1, 1), QStringList({"", ID, "VUT - PE", "Multa de Mora II", "8,00", "1", "3"}));
        QCOMPARE(linhaGrade(g1, 2), QStringList({"", ID, "VUT - PI com PPB", "COFINS", "7,25", "2", "11"}));
        // Each page's entry shows its row 1, with the three buttons disabled.
        QCOMPARE(entrada(j, 0), QStringList({"VUT - PE", "PIS/PASEP", "1234,50", "000"}));
        QCOMPARE(entrada(j, 1), QStringList({"VUT - PE", "Multa de Mora II", "8,00", "000"}));
        QCOMPARE(j->mskDadosGerais[0]->digitos(), numeroVUT(QStringLiteral("090000001")));
        QVERIFY(j->tabValores->tabEnabled(0) && j->tabValores->tabEnabled(1));
        // Both values pages and both Incluir buttons are enabled because both boxes come back
        // ticked from the stored 'S' indicators.
        QVERIFY(v->cmdIncluirValores[0]->isEnabled() && v->cmdIncluirValores[1]->isEnabled());

        // Nothing pending: closing asks nothing.
        a.fecha();
        QCOMPARE(a.mensagens.quantidade(), 0);
        QVERIFY(!Formulario(frmCodVUTmensalNovo));
        // The committed mandado count of 4 includes the other declaration's row. Closing neither
        // deleted nor added any rows.
        QCOMPARE(a.gravado("SELECT COUNT(*) FROM VALORES_DIVER_MANDADO"), QStringList({"4"}));
        QCOMPARE(a.gravado("SELECT COUNT(*) FROM VALORES_DIVER_RETIF"), QStringList({"2"}));
    }

    // Codes an older database stored with blanks: the same pair typed again is refused, the row
    // is deleted and altered (its codes then stored as the lists give them), each exactly once.
    void parGuardadoComBrancos()
    {
        Ambiente a;
        a.guardaDeclaracao(ID, "S", "N");
        // The codes carry leading or trailing blanks. The window still finds these pairs as
        // duplicates and edits them, so its comparisons do not depend on the blanks.
        a.guardaValor(0, ID, " 1", "9 ", "VUT - PE", "PIS/PASEP", "2,00");
        a.guardaValor(0, ID, "3 ", " 10", "VUT - PI sem PPB", "Juros de Mora PIS/PASEP", "10,00");
        frmVUTmensalNovo* j = a.abre(ID);
        ValoresDiferenca* v = j->valores;
        plat::Grade* g = v->grade(0);
        const QString codigos = QStringLiteral("SELECT CD_MOD_MANDADO, CD_TIPO_DIVER_MANDADO, VL_TOTAL_DIVER_MANDADO "
                                               "FROM VALORES_DIVER_MANDADO ORDER BY CD_MOD_MANDADO");
        QCOMPARE(a.mensagens.quantidade(), 0);
        QCOMPARE(g->rows(), 3);

        inclui(j, 0, "VUT - PE", "PIS/PASEP", "5");
        inclui(j, 0, "VUT - PI sem PPB", "Juros de Mora PIS/PASEP", "5");
        QCOMPARE(a.mensagens.textos(), QStringList({"Modalidade já incluída.", "Modalidade já incluída."}));
        // Sorting by modality code as text puts " 1" before "3 ", since a blank sorts before the
        // digits. Both stored rows keep their blanks after the refusals.
        QCOMPARE(a.pendente(codigos), QStringList({" 1", "9 ", "2,00", "3 ", " 10", "10,00"}));

        a.mensagens.limpa();
        // Grid row 2 is the 3/10 row. Deleting it removes exactly that row and leaves the
        // blank-coded 1/9 row as stored.
        clicaLinha(g, 2);
        a.mensagens.responde(plat::Resposta::Sim);
        QTest::mouseClick(v->cmdExcluirValores[0], Qt::LeftButton);
        QCOMPARE(a.mensagens.textos(), QStringList({"Deseja realmente excluir?"}));
        QCOMPARE(a.pendente(codigos), QStringList({" 1", "9 ", "2,00"}));

        a.mensagens.limpa();
        clicaLinha(g, 1);
        substitui(v->mskValor[0], QStringLiteral("7"));
        QTest::mouseClick(v->cmdAlterarValores[0], Qt::LeftButton);
        QCOMPARE(a.mensagens.textos(), QStringList());
        // The alter rewrites the row's codes from the lists, trimmed to "1" and "9", along with
        // the new value 7,00.
        QCOMPARE(a.pendente(codigos), QStringList({"1", "9", "7,00"}));
        QCOMPARE(g->rows(), 2);
    }

    // A retificação row of modality 9 without a process number: "VUT" is not offered, so the
    // last modality stays chosen with its types listed and none chosen.
    void linhaDeModalidadeAusente()
    {
        Ambiente a;
        // Mandado 'N' and retificação 'S' with no process number, so page 1's modality list lacks
        // "VUT".
        a.guardaDeclaracao(ID, "N", "S");
        a.guardaValor(1, ID, "9", "1", "VUT", "Taxa de Utilização", "5");
        frmVUTmensalNovo* j = a.abre(ID);
        // The stored modality 9 is not in the list, so the entry shows "VUT - PI sem PPB", the
        // last modality. Its 12 types are listed with none chosen, while the value still loads as
        // 5,00.
        QCOMPARE(entrada(j, 1), QStringList({"VUT - PI sem PPB", "", "5,00", "000"}));
        QCOMPARE(j->valores->cboDescricao[1]->listCount(), 12);
    }

    // A retificação stored with restitution, opened and closed untouched at every reopening:
    // the opening's tick of the box is no click, so nothing is deleted, the process number stays
    // and the closing asks nothing.
    void reabreComRestituicao_data()
    {
        QTest::addColumn<QString>("mandado");
        // Amounts beside the process number: only a file written elsewhere has both.
        QTest::addColumn<bool>("valoresRetificacao");
        // "com mandado" adds a mandado row; "com valores de retificação" adds a retificação row
        // beside the process number.
        QTest::newRow("restituição") << "N" << false;
        QTest::newRow("com mandado") << "S" << false;
        QTest::newRow("com valores de retificação") << "N" << true;
    }
    void reabreComRestituicao()
    {
        QFETCH(QString, mandado);
        QFETCH(bool, valoresRetificacao);
        Ambiente a;
        const QString processo = QStringLiteral("12345123456123412");
        a.guardaDeclaracao(ID, mandado, "S", "S", processo);
        if (mandado == QLatin1String("S"))
            a.guardaValor(0, ID, "1", "9", "VUT - PE", "COFINS", "5");
        if (valoresRetificacao)
            a.guardaValor(1, ID, "1", "3", "VUT - PE", "Multa de Mora II", "8");
        const QString vut = QStringLiteral("SELECT * FROM VUT");
        // Committed snapshots of the declaration and both value tables, taken before any window
        // opens, are compared after the two reopenings.
        const QStringList antes[] = {a.gravado(vut), a.gravado(MANDADO), a.gravado(RETIF)};

        // Two rounds, so the second opening checks that the first close wrote nothing that changes
        // what the window loads.
        for (int vez = 1; vez <= 2; ++vez) {
            frmVUTmensalNovo* j = a.abre(ID);
            QVERIFY(j);
            ValoresDiferenca* v = j->valores;
            QCOMPARE(j->ChkMand_Retif[1]->value(), plat::MARCADO);
            QCOMPARE(j->ChkSimRest->value(), plat::MARCADO);
            QCOMPARE(j->mskDadosGerais[0]->digitos(), numeroVUT(QStringLiteral("090000001")));
            QCOMPARE(j->mskDadosGerais[3]->digitos(), processo);
            QVERIFY(j->mskDadosGerais[3]->isEnabled());
            // The restitution's page as the clerk's tick leaves it: amounts off, process on.
            QVERIFY(!v->fraValoresRetificacao->isEnabled());
            QVERIFY(!v->cmdIncluirValores[1]->isEnabled());
            // Any stored retificação rows stay in the grid, although the page is disabled, because
            // the opening's tick deletes nothing.
            QCOMPARE(v->grade(1)->rows(), valoresRetificacao ? 2 : 1);
            QCOMPARE(v->grade(0)->rows(), mandado == QLatin1String("S") ? 2 : 1);
            QVERIFY(!vHouveAlteracao);
            QCOMPARE(a.pendente(RETIF), antes[2]);
            a.fecha();
            // The joined texts are printed on failure, showing which question the close asked.
            QVERIFY2(a.mensagens.textos().isEmpty(), qPrintable(a.mensagens.textos().join(" | ")));
            QVERIFY(!a.janela());
        }
        QCOMPARE(a.gravado(vut), antes[0]);
        QCOMPARE(a.gravado(MANDADO), antes[1]);
        QCOMPARE(a.gravado(RETIF), antes[2]);
    }

    // Closing with No takes back every amount included, altered or deleted since the last save.
    void fecharSemSalvarDesfaz()
    {
        Ambiente a;
        frmVUTmensalNovo* j = comPagina(a, 0);
        inclui(j, 0, "VUT - PE", "COFINS", "1");
        inclui(j, 0, "VUT - PE", "PIS/PASEP", "2");
        a.principal.item("mnuDeclaracaoSalvar")->trigger();
        // The save leaves the value grid and its entry alone.
        QCOMPARE(j->valores->grade(0)->rows(), 3);
        // Row 1 is PIS/PASEP (type 9), the row this test deletes after the save.
        clicaLinha(j->valores->grade(0), 1);
        a.mensagens.responde(plat::Resposta::Sim);
        QTest::mouseClick(j->valores->cmdExcluirValores[0], Qt::LeftButton);
        inclui(j, 0, "VUT", "Multa por Atraso", "3");
        a.mensagens.limpa();
        a.mensagens.responde(plat::Resposta::Nao);
        a.fecha();
        QCOMPARE(a.mensagens.textos(), QStringList({"Deseja salvar a VUT?"}));
        // After the No answer, the committed table holds exactly the two saved rows. The deleted
        // PIS/PASEP row is back and the later 9/2 include is gone, ordered by type as 9 then 12.
        QCOMPARE(a.gravado("SELECT CD_MOD_MANDADO, CD_TIPO_DIVER_MANDADO, VL_TOTAL_DIVER_MANDADO FROM "
                           "VALORES_DIVER_MANDADO ORDER BY CAST(CD_TIPO_DIVER_MANDADO AS INTEGER)"),
                 QStringList({"1", "9", "2,00", "1", "12", "1,00"}));
    }
};

// QTEST_MAIN supplies main and the QApplication the widgets need. The moc include is required
// because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TesteValoresDiferenca)
#include "tst_valoresdiferenca.moc"
