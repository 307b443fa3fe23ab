/*
 * Drives the monthly declaration window the way a clerk does, through the main window's menus, tab
 * bar, mouse and keyboard, and checks messages, focus, pages and database rows after each step.
 * Each test builds its own Ambiente: a fresh database, a fixed clock, scripted message-box answers
 * and the main window shown and active. Two readers tell pending data from saved data: pendente
 * reads through the window's own connection, uncommitted rows included, and gravado opens a second
 * connection that sees only what was committed. Data-driven tests pair a _data slot, which lists
 * the rows, with the slot that fetches them.
 */
#include "ApoioTeste.h"

#include "assistant/frmAssistenteVUT.h"
#include "checks/Verificacoes.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "monthly/DadosGeraisMensal.h"
#include "monthly/PaginaPE.h"
#include "monthly/PaginaPIcomPPB.h"
#include "monthly/PaginaPIsemPPB.h"
#include "monthly/PaginaPIsemPPBDocumentos.h"
#include "monthly/Pagina100Nacional.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"
#include "reference/DestinosConsulta.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabBar>
#include <QTest>

using namespace vut;

namespace {

// The two CNPJs differ only in their last digit. The tests treat the first as passing the CNPJ
// check and the second as failing it, and cnpjConferidoNoUltimoDigitoENaSaida expects "CNPJ
// inválido." for the second.
const QString CNPJ_VALIDO = QStringLiteral("11222333000181");
const QString CNPJ_INVALIDO = QStringLiteral("11222333000182");

// A declaration number with the right check digit.
QString numeroVUT(const QString& nove, bool certo = true)
{
    // Appends each final digit from 0 to 9 in turn and returns the first whose check result equals
    // certo. With certo false this gives a number whose last digit fails the check, which
    // numeroDaVUTRetificada types to provoke the error.
    for (int d = 0; d <= 9; ++d) {
        const QString n = nove + QString::number(d);
        if (ValidaDigitoVerificador(n, QStringLiteral("VUT")) == certo)
            return n;
    }
    // Reached only when none of the ten digits gives the wanted result; the caller then gets an
    // empty string.
    return {};
}

// The main window on a fresh database, at a fixed date in 2009, with the message boxes answered.
struct Ambiente {
    // Members are built in declaration order and destroyed in reverse. The database and the
    // message recorder therefore exist before the main window is built and are still alive when it
    // is destroyed.
    teste::BancoTeste banco{false};
    teste::Mensagens mensagens;
    // The numbering reads this clock. That is why the identifiers end in "/09" and the numerator's
    // ANO column holds 9; numeradaAtrasDeGuardadas resets it per row through define.
    teste::RelogioFixo relogio{QDateTime(QDate(2009, 3, 10), QTime(9, 0))};
    frmVUTKOR principal;

    Ambiente()
    {
        // Runs before MDIForm_Load so the monthly window exists for the menu and for
        // AbreFormulario by the time the main form is loaded.
        RegistraJanelaMensal();
        // idVutMicro is static and outlives the fixture. It is cleared here and again in the
        // destructor, so an identifier set by abre in one test cannot make a later new window open
        // a stored declaration.
        frmAssistenteVUT::idVutMicro.clear();
        principal.MDIForm_Load();
        principal.show();
        principal.activateWindow();
        // QVERIFY returns from the constructor on failure; the failure is recorded, but the test
        // body still runs with the window not active.
        QVERIFY(QTest::qWaitForWindowActive(&principal));
    }
    ~Ambiente() { frmAssistenteVUT::idVutMicro.clear(); }

    // Formulario finds the open window by its code. The cast yields null when none is open, and
    // the close tests rely on that null to prove the window went away.
    frmVUTmensalNovo* janela() const { return qobject_cast<frmVUTmensalNovo*>(Formulario(frmCodVUTmensalNovo)); }

    frmVUTmensalNovo* novaMensal()
    {
        // The new window comes from the menu action, as a click would trigger it. janela() then
        // finds it by code and does not use a pointer kept from the trigger.
        principal.item("mnuDeclaracaoNovaMensal")->trigger();
        return janela();
    }

    // As the assistant does: the chosen identifier, then the window in its opening mode.
    frmVUTmensalNovo* abre(const QString& id)
    {
        // The identifier must be set before the window is opened, because the opening mode reads
        // the declaration under it.
        frmAssistenteVUT::idVutMicro = id;
        AbreFormulario(frmCodVUTmensalNovo);
        // FuncaoForm is called only when a window was found.
        if (auto* j = janela())
            j->FuncaoForm(enmAbrirMensal);
        // The window is looked up again and not returned as j, because opening a missing
        // declaration closes it (declaracaoAusenteFechaAJanela expects null here).
        return janela();
    }

    void salva() { principal.item("mnuDeclaracaoSalvar")->trigger(); }
    void fecha() { principal.item("mnuDeclaracaoFechar")->trigger(); }

    // Reads through a connection of its own: what another program would find in the file.
    QStringList gravado(const QString& sql)
    {
        // A second connection on the same database file sees none of the window's open
        // transaction, so a row appears here only after a save or a Yes has committed it.
        Conexao outra;
        outra.abre(banco.caminhoBanco());
        QSqlQuery q(outra.db());
        // The query's success is not checked: a query that fails yields no rows and thus an empty
        // list.
        q.exec(sql);
        QStringList r;
        // Rows are flattened one after another, column by column, into one list. NULL becomes
        // "<null>" so it can be told from an empty string: COLUNAS_VUT reads "" for NR_VUT but
        // "<null>" for NR_MANDADO_JUDIC on a new declaration.
        while (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                r << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
        return r;
    }
    // Reads through the window's own connection, its pending rows included.
    QStringList pendente(const QString& sql)
    {
        // Uses the window's connection inside its transaction. numeradaAoSairDosDadosGerais finds
        // the VUT row here while gravado finds none.
        QSqlQuery q(cn->db());
        q.exec(sql);
        QStringList r;
        // Flattened the same way as in gravado, so the expected lists of the two readers can be
        // compared line for line.
        while (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                r << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
        return r;
    }
};

void digita(QWidget* campo, const QString& texto)
{
    // The click lands 4 pixels from the left edge at mid-height, so the caret sits at the start of
    // the field before typing; in a masked field the digits then fill it from its first position.
    QTest::mouseClick(campo, Qt::LeftButton, {}, QPoint(4, campo->height() / 2));
    QTest::keyClicks(campo, texto);
}

// Into a field that holds text: everything selected, then typed over.
void redigita(QWidget* campo, const QString& texto)
{
    // Used where the field already holds text. End, then Shift+Home selects the whole content, so
    // the typed text replaces it. With an empty texto the selection stays, which is why
    // fecharComMesInvalidoNoCampo presses Delete afterwards.
    QTest::mouseClick(campo, Qt::LeftButton);
    QTest::keyClick(campo, Qt::Key_End);
    QTest::keyClick(campo, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(campo, texto);
}

void sai(QWidget* campo)
{
    // Tab leaves the field through the normal focus chain, so the field's own leave check runs as
    // it would for a user.
    QTest::keyClick(campo, Qt::Key_Tab);
}

void clicaPagina(plat::Abas* abas, int pagina)
{
    // Clicks the centre of the tab's rectangle on the bar, not setTab. The page change then goes
    // through the same path as a user's click, which runs the general-data checks and can refuse
    // the change and stay on page 0.
    QTabBar* barra = abas->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(pagina).center());
}

// Month, year, CNPJ and payment data that pass every check.
void preencheValidos(frmVUTmensalNovo* j, const QString& mes = QStringLiteral("05"))
{
    // Fields are typed in this order: CNPJ, month, year, then txtDadosGerais 1 to 3, which hold
    // bank, agency and account (see teclasRecusadas' legend). Each digita clicks its field first,
    // so the focus a complete month sends on to the year does not disturb the next entry.
    digita(j->mskDadosGerais[1], CNPJ_VALIDO);
    digita(j->txtDadosGeraisMensal[0], mes);
    digita(j->txtDadosGeraisMensal[1], QStringLiteral("2009"));
    digita(j->txtDadosGerais[1], QStringLiteral("001"));
    digita(j->txtDadosGerais[2], QStringLiteral("1234"));
    digita(j->txtDadosGerais[3], QStringLiteral("12345X"));
}

// Twelve columns in the order that numeradaAoSairDosDadosGerais and fecharSimGrava list their
// expected values, from the identifier to NR_MANDADO_JUDIC.
const char* COLUNAS_VUT =
    "SELECT ID_VUT_MICRO, NR_VUT, NR_CNPJ_INTERNADOR, IND_MANDADO_JUDIC, IND_RETIFICACAO, NR_BANCO_ARREC, "
    "NR_AG_BCO_ARREC, NR_CC_AG_BCO_ARREC, CD_TIPO_VUT, NR_PROC_ADM_FISCAL, IND_RESTITUICAO, NR_MANDADO_JUDIC FROM VUT";

} // namespace

// Each private slot is one test case run by QTest. Each creates its own Ambiente, so windows,
// database and message answers do not carry over from one test to the next.
class TesteJanelaMensal : public QObject {
    Q_OBJECT
private slots:
    void abreNovaComFocoNoCNPJ()
    {
        Ambiente a;
        // Every check below concerns the freshly opened window; no field has been typed into yet.
        frmVUTmensalNovo* j = a.novaMensal();
        QVERIFY(j);
        QCOMPARE(vFormularioAtual, 4);
        QCOMPARE(j->windowTitle(), QStringLiteral("Nova VUT Mensal"));
        QCOMPARE(a.principal.painel(1), QStringLiteral("Nova VUT Mensal"));
        QCOMPARE(QApplication::focusWidget(), j->mskDadosGerais[1]);
        // The window opens a transaction at once. Everything written before a save or a Yes can
        // still be discarded by a No.
        QVERIFY(cn && cn->emTransacao());
        QCOMPARE(j->tabDeclaracao->count(), 5);
        const QStringList paginas = {"Dados Gerais", "Produto Estrangeiro", "PI com PPB", "PI sem PPB", "100% Nacional"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(j->tabDeclaracao->tabText(i), paginas.at(i));
        // The values tab and both of its pages are disabled on a new declaration.
        QVERIFY(!j->tabValores->isEnabled());
        QVERIFY(!j->tabValores->tabEnabled(0) && !j->tabValores->tabEnabled(1));
        // A new declaration starts with the four Decreto-Lei 288/67 boxes ticked.
        QCOMPARE(j->paginaPE->chkDecretoLei28867_tabProdutoEstrangeiro_DI->value(), plat::MARCADO);
        QCOMPARE(j->paginaPE->chkDecretoLei28867_tabProdutoEstrangeiro_NFA->value(), plat::MARCADO);
        QCOMPARE(j->paginaPIsemPPB->documentos->chkDecretoLei28867_tabPIsemPPB_DI->value(), plat::MARCADO);
        QCOMPARE(j->paginaPIsemPPB->documentos->chkDecretoLei28867_tabPIsemPPB_NFA->value(), plat::MARCADO);
        // While a monthly declaration is open, New Monthly is disabled and Save is enabled.
        QVERIFY(!a.principal.item("mnuDeclaracaoNovaMensal")->isEnabled());
        QVERIFY(a.principal.item("mnuDeclaracaoSalvar")->isEnabled());
        QCOMPARE(a.mensagens.quantidade(), 0);
        // Control-array elements are found as the other windows find them: name and element.
        QCOMPARE(LocalizaCampo(LocalizaJanela("frmVUTmensalNovo"), "mskDadosGerais", 3), j->mskDadosGerais[3]);
        QCOMPARE(LocalizaCampo(j, "txtDadosGerais", 1), j->txtDadosGerais[1]);
        QCOMPARE(LocalizaCampo(j, "mskPIsemPPB", 0), j->paginaPIsemPPB->mskPIsemPPB[0]);
    }

    // The tab order of the general data, as a clerk tabs through them.
    void ordemDeTabulacao()
    {
        Ambiente a;
        frmVUTmensalNovo* j = a.novaMensal();
        // Focus starts on the CNPJ (abreNovaComFocoNoCNPJ), so the first Tab reaches the month.
        // The rectified number, the restitution box and the process number are absent from this
        // order while both boxes are unticked.
        const QList<QWidget*> ordem = {j->txtDadosGeraisMensal[0], j->txtDadosGeraisMensal[1], j->txtDadosGerais[1],
                                       j->txtDadosGerais[2], j->txtDadosGerais[3], j->ChkMand_Retif[0],
                                       j->ChkMand_Retif[1]};
        for (QWidget* esperado : ordem) {
            // Each Tab is sent to whatever widget holds focus at that moment, so one wrong step
            // makes every later comparison fail too.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), esperado);
        }
    }

    // Past the two boxes: the number of the rectified declaration, then the restitution box,
    // then the process number.
    void ordemDeTabulacaoDaRetificacao()
    {
        Ambiente a;
        frmVUTmensalNovo* j = a.novaMensal();
        preencheValidos(j);
        // Ticking retificação and then restitution must raise no message, which is checked before
        // tabbing starts.
        QTest::mouseClick(j->ChkMand_Retif[1], Qt::LeftButton);
        QTest::mouseClick(j->ChkSimRest, Qt::LeftButton);
        QCOMPARE(a.mensagens.quantidade(), 0);
        // Tabbing starts from the rectified number field, which the retificação tick made
        // reachable.
        j->mskDadosGerais[0]->setFocus();
        for (QWidget* esperado : {static_cast<QWidget*>(j->ChkSimRest), static_cast<QWidget*>(j->mskDadosGerais[3])}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), esperado);
        }
    }

    void listasCompartilhadas()
    {
        Ambiente a;
        frmVUTmensalNovo* j = a.novaMensal();
        // All four destination lists hold the same four entries: "Amazônia Ocidental" with code 1
        // first and the Área de Livre Comércio entry with code 4 last. None is selected.
        for (plat::Lista* l : {j->paginaPE->cboLocalPE, j->paginaPIcomPPB->cboLocalDCR, j->paginaPIcomPPB->cboLocalDCRE,
                               j->paginaPIsemPPB->cboLocalPIsemPPB}) {
            QCOMPARE(l->listCount(), 4);
            QCOMPARE(l->list(0), QStringLiteral("Amazônia Ocidental"));
            QCOMPARE(l->itemData(0), 1);
            QCOMPARE(l->list(3), QStringLiteral("Demais localidades do País - Área de Livre Comércio"));
            QCOMPARE(l->itemData(3), 4);
            QCOMPARE(l->listIndex(), -1);
        }
        // The expected count comes from the table through the window's own connection, so every
        // unit list is compared with the same rows the window can read.
        const int unidades = a.pendente("SELECT COUNT(*) FROM UNIDADE_MEDIDA").value(0).toInt();
        for (plat::Lista* l : {j->paginaPE->cboUnidadePE, j->paginaPIcomPPB->cboUnidadeDCR,
                               j->paginaPIsemPPB->cboUnidadePIsemPPB, j->paginaPIsemPPB->cboUnidadeInsumo,
                               j->pagina100Nacional->cboUnidade100})
            QCOMPARE(l->listCount(), unidades);
    }

    void numeradaAoSairDosDadosGerais()
    {
        Ambiente a;
        frmVUTmensalNovo* j = a.novaMensal();
        preencheValidos(j);
        QVERIFY(a.pendente("SELECT * FROM VUT").isEmpty()); // typing writes nothing
        // The page change, not the typing, validates the general data, gives the declaration its
        // identifier and writes it.
        clicaPagina(j->tabDeclaracao, 1);
        QCOMPARE(j->tabDeclaracao->tab(), 1);
        QCOMPARE(a.mensagens.quantidade(), 0);
        // The identifier is a five-digit sequence and the clock's two-digit year; with no
        // numerator row the sequence starts at 1.
        QCOMPARE(j->idMicro, QStringLiteral("00001/09"));
        QCOMPARE(a.principal.painel(2), QStringLiteral("00001/09"));
        QVERIFY(vHouveAlteracao);
        QCOMPARE(a.pendente(COLUNAS_VUT), QStringList({"00001/09", "", CNPJ_VALIDO, "N", "N", "001", "1234", "12345X",
                                                       "2", "", "N", "<null>"}));
        QCOMPARE(a.pendente("SELECT ID_VUT_MICRO, DT_REFERENCIA_VUT FROM VUT_MENSAL"),
                 QStringList({"00001/09", "052009"}));
        // The numerator row is created holding the last number used, 1, and the year 9.
        QCOMPARE(a.pendente("SELECT NUM_ULTIMA_VUT, ANO FROM ARQUIVO_NUMERADOR"), QStringList({"1", "9"}));
        // Nothing of it is in the file until it is saved.
        QVERIFY(a.gravado("SELECT * FROM VUT").isEmpty());

        // Back and on to other pages without changes: nothing more is written.
        vHouveAlteracao = false;
        // Moving between pages with vHouveAlteracao cleared must write nothing more: the flag
        // stays false and the numerator still reads 1.
        clicaPagina(j->tabDeclaracao, 0);
        clicaPagina(j->tabDeclaracao, 3);
        clicaPagina(j->tabDeclaracao, 4);
        QVERIFY(!vHouveAlteracao);
        QCOMPARE(a.pendente("SELECT NUM_ULTIMA_VUT FROM ARQUIVO_NUMERADOR"), QStringList({"1"}));
    }

    // The numerator behind stored declarations, the year's count restarted onto its own year's,
    // the clock set back: the page change gives the next free identifier, the numerator keeps it,
    // nothing ends, and Yes stores the declaration under it.
    void numeradaAtrasDeGuardadas_data()
    {
        QTest::addColumn<QDate>("hoje");
        // An empty list means no ARQUIVO_NUMERADOR row is inserted.
        QTest::addColumn<QVariantList>("numerador"); // NUM_ULTIMA_VUT, ANO; empty for none
        QTest::addColumn<QStringList>("guardadas");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("depois");
        // The numerator says 41, but 42 and 43 are already stored, so the first free number is 44,
        // and the numerator is moved up to 44 in year 9.
        QTest::newRow("atras de guardadas") << QDate(2009, 3, 10) << QVariantList{41, 9}
                                            << QStringList{"00042/09", "00043/09"} << "00044/09" << "44|9";
        // No numerator row at all and 00001/09 stored: the window takes 00002/09 and creates the
        // row as 2|9.
        QTest::newRow("sem numerador") << QDate(2009, 3, 10) << QVariantList{} << QStringList{"00001/09"} << "00002/09"
                                       << "2|9";
        // The numerator holds 5 for year 8. For year 9 the count starts again from the stored
        // identifiers 1, 2 and 4, so the first gap, 3, is taken, and the numerator becomes 3|9.
        QTest::newRow("ano recomecado") << QDate(2009, 3, 10) << QVariantList{5, 8}
                                        << QStringList{"00001/09", "00002/09", "00004/09"} << "00003/09" << "3|9";
        // The numerator's year 10 lies ahead of the clock's year. Only 00001/09 is stored for year
        // 9, so 00002/09 is given, and the numerator is rewritten as 2|9.
        QTest::newRow("relogio atrasado") << QDate(2009, 3, 10) << QVariantList{7, 10}
                                          << QStringList{"00001/09", "00007/10"} << "00002/09" << "2|9";
    }
    void numeradaAtrasDeGuardadas()
    {
        QFETCH(QDate, hoje);
        QFETCH(QVariantList, numerador);
        QFETCH(QStringList, guardadas);
        QFETCH(QString, id);
        QFETCH(QString, depois);
        Ambiente a;
        a.relogio.define(QDateTime(hoje, QTime(9, 0)));
        // Inserted through the window's connection before the window opens, so the numbering sees
        // these rows.
        if (!numerador.isEmpty())
            ExecutaSQL(cn, Sql("INSERT INTO ARQUIVO_NUMERADOR (NUM_ULTIMA_VUT, ANO) VALUES (?, ?)",
                               {numerador.at(0), numerador.at(1)}));
        for (const QString& g : guardadas)
            ExecutaSQL(cn, Sql("INSERT INTO VUT (ID_VUT_MICRO) VALUES (?)", {g}));
        frmVUTmensalNovo* j = a.novaMensal();
        preencheValidos(j);
        clicaPagina(j->tabDeclaracao, 1);
        QCOMPARE(a.mensagens.quantidade(), 0);
        QCOMPARE(j->tabDeclaracao->tab(), 1);
        QCOMPARE(j->idMicro, id);
        QCOMPARE(a.principal.painel(2), id);
        // Numerator columns joined with "|", so "44|9" reads as number 44, year 9.
        QCOMPARE(a.pendente("SELECT NUM_ULTIMA_VUT, ANO FROM ARQUIVO_NUMERADOR").join(u'|'), depois);
        // The answer is queued before fecha, which asks the question and, on Yes, commits under
        // the identifier given at the page change.
        a.mensagens.responde(plat::Resposta::Sim);
        a.fecha();
        QVERIFY(!Formulario(frmCodVUTmensalNovo));
        QCOMPARE(a.gravado("SELECT ID_VUT_MICRO FROM VUT_MENSAL"), QStringList{id});
        // One more VUT row than was stored beforehand, so no stored declaration was overwritten by
        // the new one.
        QCOMPARE(a.gravado("SELECT COUNT(*) FROM VUT"), QStringList{QString::number(guardadas.size() + 1)});
    }

    // A one-digit month left by a click on another page: completed, then the page changes.
    void mesDeUmDigitoAoTrocarDePagina()
    {
        Ambiente a;
        frmVUTmensalNovo* j = a.novaMensal();
        preencheValidos(j);
        // "05" is replaced by a single "5"; a one-digit month does not move focus on, so the field
        // keeps it.
        redigita(j->txtDadosGeraisMensal[0], QStringLiteral("5"));
        QCOMPARE(j->txtDadosGeraisMensal[0]->texto(), QStringLiteral("5"));
        QCOMPARE(QApplication::focusWidget(), j->txtDadosGeraisMensal[0]);
        clicaPagina(j->tabDeclaracao, 1);
        QCOMPARE(a.mensagens.quantidade(), 0);
        QCOMPARE(j->tabDeclaracao->tab(), 1);
        // The month is padded before the checks run, and the reference stored is month then year,
        // "052009".
        QCOMPARE(j->txtDadosGeraisMensal[0]->texto(), QStringLiteral("05"));
        QCOMPARE(a.pendente("SELECT DT_REFERENCIA_VUT FROM VUT_MENSAL"), QStringList({"052009"}));
    }

    void dadosInvalidosFicamNosDadosGerais_data()
    {
        QTest::addColumn<QString>("cnpj");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QString>("ano");
        QTest::addColumn<int>("campo"); // 0 CNPJ, 1 month, 2 year
        QTest::addColumn<QString>("mensagem");
        // The message is built from the clock's year. The two rows use years on both sides of what
        // is accepted; sairDoMesOuAno shows 2018 passing.
        const QString ano = MensagemAnoInvalido(2009);
        QTest::newRow("sem CNPJ") << "" << "05" << "2009" << 0 << msg::CNPJ_VAZIO;
        QTest::newRow("sem mês") << CNPJ_VALIDO << "" << "2009" << 1 << msg::MES_VAZIO;
        QTest::newRow("mês 13") << CNPJ_VALIDO << "13" << "2009" << 1 << msg::MES_INVALIDO;
        QTest::newRow("mês 00") << CNPJ_VALIDO << "00" << "2009" << 1 << msg::MES_INVALIDO;
        QTest::newRow("sem ano") << CNPJ_VALIDO << "05" << "" << 2 << msg::ANO_VAZIO;
        QTest::newRow("ano 2001") << CNPJ_VALIDO << "05" << "2001" << 2 << ano;
        QTest::newRow("ano 2019") << CNPJ_VALIDO << "05" << "2019" << 2 << ano;
    }
    void dadosInvalidosFicamNosDadosGerais()
    {
        QFETCH(QString, cnpj);
        QFETCH(QString, mes);
        QFETCH(QString, ano);
        QFETCH(int, campo);
        QFETCH(QString, mensagem);
        Ambiente a;
        frmVUTmensalNovo* j = a.novaMensal();
        // Empty values are not typed at all, so those fields stay empty for the check.
        if (!cnpj.isEmpty())
            digita(j->mskDadosGerais[1], cnpj);
        if (!ano.isEmpty())
            digita(j->txtDadosGeraisMensal[1], ano);
        if (!mes.isEmpty())
            digita(j->txtDadosGeraisMensal[0], mes);
        QWidget* campos[] = {j->mskDadosGerais[1], j->txtDadosGeraisMensal[0], j->txtDadosGeraisMensal[1]};
        campos[campo]->setFocus(); // the field whose check fails is the one the user is in
        a.mensagens.limpa();
        // The refused page change keeps tab 0, returns focus to the field whose check failed and
        // writes neither the VUT row nor the numerator.
        clicaPagina(j->tabDeclaracao, 2);
        QCOMPARE(a.mensagens.textos(), QStringList({mensagem}));
        QCOMPARE(a.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(a.mensagens.ultima().titulo, QStringLiteral("VUT - Vutaneira"));
        QCOMPARE(j->tabDeclaracao->tab(), 0);
        QCOMPARE(QApplication::focusWidget(), campos[campo]);
        QVERIFY(a.pendente("SELECT * FROM VUT").isEmpty());
        QVERIFY(a.pendente("SELECT * FROM ARQUIVO_NUMERADOR").isEmpty());
        QVERIFY(!vHouveAlteracao);
    }

    void fecharSemNadaNaoPergunta()
    {
        Ambiente a;
        frmVUTmensalNovo* j = a.novaMensal();
        QPointer<frmVUTmensalNovo> guarda(j);
        // Nothing has been typed, so closing asks no question.
        a.fecha();
        QCOMPARE(a.mensagens.quantidade(), 0);
        QVERIFY(!Formulario(frmCodVUTmensalNovo));
        // After the close the transaction has ended, the status panel is cleared and the menus
        // return to their state with no declaration open.
        QCOMPARE(vFormularioAtual, 0);
        QVERIFY(!cn->emTransacao());
        QCOMPARE(a.principal.painel(1), QString());
        QVERIFY(a.principal.item("mnuDeclaracaoNovaMensal")->isEnabled());
        QVERIFY(!a.principal.item("mnuDeclaracaoFechar")->isEnabled());
    }

    // Typed general data make the closing ask; No leaves nothing stored and the numerator as it was.
    void fecharNaoDesfazNumeracao()
    {
        Ambiente a;
        // Numerator set to 41 for year 9 before the window opens; the test then checks that this
        // row is unchanged after the No.
        ExecutaSQL(cn, Sql("INSERT INTO ARQUIVO_NUMERADOR (NUM_ULTIMA_VUT, ANO) VALUES (41, 9)"));
        frmVUTmensalNovo* j = a.novaMensal();
        preencheValidos(j);
        a.mensagens.responde(plat::Resposta::Nao);
        a.fecha();
        // Exactly one message: the save question, with Yes, No and Cancel buttons and the
        // information icon.
        QCOMPARE(a.mensagens.quantidade(), 1);
        const plat::PedidoMensagem p = a.mensagens.ultima();
        QCOMPARE(p.texto, QStringLiteral("Deseja salvar a VUT?"));
        QCOMPARE(p.icone, plat::Icone::Informacao);
        QCOMPARE(p.botoes, plat::Botoes::SimNaoCancela);
        QCOMPARE(p.titulo, QStringLiteral("VUT - Vutaneira"));
        QVERIFY(!Formulario(frmCodVUTmensalNovo));
        QVERIFY(!vHouveAlteracao);
        // The second connection finds nothing, so the No rolled back whatever the window had
        // written.
        QVERIFY(a.gravado("SELECT * FROM VUT").isEmpty());
        QVERIFY(a.gravado("SELECT * FROM VUT_MENSAL").isEmpty());
        QCOMPARE(a.gravado("SELECT NUM_ULTIMA_VUT, ANO FROM ARQUIVO_NUMERADOR"), QStringList({"41", "9"}));
        QCOMPARE(a.principal.painel(2), QString());
    }

    // Cancel changes nothing: the general data are written only after a valid Yes, so the
    // declaration is neither numbered nor stored, and the pending flag stays as it was.
    void fecharCancelarContinuaAberta()
    {
        Ambiente a;
        frmVUTmensalNovo* j = a.novaMensal();
        preencheValidos(j);
        a.mensagens.responde(plat::Resposta::Cancela);
        a.fecha();
        // Cancel keeps the same window object open.
        QCOMPARE(Formulario(frmCodVUTmensalNovo), j);
        QVERIFY(!vHouveAlteracao);
        // The transaction begun at opening is still open, so the later No can still roll
        // everything back.
        QVERIFY(cn->emTransacao());
        QVERIFY(a.pendente("SELECT ID_VUT_MICRO FROM VUT").isEmpty());
        QVERIFY(j->idMicro.isEmpty());
        QCOMPARE(a.principal.painel(2), QString());
        // The clerk goes on in the field the closing left.
        QCOMPARE(QApplication::focusWidget(), j->txtDadosGerais[3]);
        // A later No still works on the same transaction.
        a.mensagens.responde(plat::Resposta::Nao);
        a.fecha();
        QVERIFY(!Formulario(frmCodVUTmensalNovo));
        QVERIFY(a.gravado("SELECT * FROM VUT").isEmpty());
    }

    void fecharSimGrava()
    {
        Ambiente a;
        frmVUTmensalNovo* j = a.novaMensal();
        preencheValidos(j);
        a.mensagens.responde(plat::Resposta::Sim);
        a.fecha();
        // Yes validates, writes and commits, then closes. The outside connection sees the full
        // row, and the numerator 1|9, with no transaction left.
        QVERIFY(!Formulario(frmCodVUTmensalNovo));
        QVERIFY(!vHouveAlteracao);
        QVERIFY(!cn->emTransacao());
        QCOMPARE(a.gravado(COLUNAS_VUT), QStringList({"00001/09", "", CNPJ_VALIDO, "N", "N", "001", "1234", "12345X",
                                                      "2", "", "N", "<null>"}));
        QCOMPARE(a.gravado("SELECT DT_REFERENCIA_VUT FROM VUT_MENSAL"), QStringList({"052009"}));
        QCOMPARE(a.gravado("SELECT NUM_ULTIMA_VUT, ANO FROM ARQUIVO_NUMERADOR"), QStringList({"1", "9"}));
    }

    // A one-digit month still in its field when the window closes: its leave step pads it, as a
    // Tab would, and what the Yes commits is the padded month.
    void fecharSimComMesDeUmDigito()
    {
        Ambiente a;
        frmVUTmensalNovo* j = a.novaMensal();
        digita(j->mskDadosGerais[1], CNPJ_VALIDO);
        digita(j->txtDadosGeraisMensal[1], QStringLiteral("2009"));
        // The month is typed last, so it still has focus holding "5" when the close begins.
        digita(j->txtDadosGeraisMensal[0], QStringLiteral("5"));
        QCOMPARE(QApplication::focusWidget(), j->txtDadosGeraisMensal[0]);
        a.mensagens.responde(plat::Resposta::Sim);
        a.fecha();
        QCOMPARE(a.mensagens.textos(), QStringList({"Deseja salvar a VUT?"}));
        QVERIFY(!Formulario(frmCodVUTmensalNovo));
        QCOMPARE(a.gravado("SELECT DT_REFERENCIA_VUT FROM VUT_MENSAL"), QStringList({"052009"}));

        // Reopening the stored declaration splits "052009" back into the month "05" and the year
        // "2009".
        frmVUTmensalNovo* aberta = a.abre(QStringLiteral("00001/09"));
        QCOMPARE(aberta->txtDadosGeraisMensal[0]->texto(), QStringLiteral("05"));
        QCOMPARE(aberta->txtDadosGeraisMensal[1]->texto(), QStringLiteral("2009"));
    }

    // An invalid month in the focused field: its own check, as leaving it would, stops the
    // closing before any question; the window stays open with its transaction, and a later No
    // still discards everything.
    void fecharComMesInvalidoNoCampo()
    {
        Ambiente a;
        frmVUTmensalNovo* j = a.novaMensal();
        digita(j->mskDadosGerais[1], CNPJ_VALIDO);
        digita(j->txtDadosGeraisMensal[1], QStringLiteral("2009"));
        digita(j->txtDadosGeraisMensal[0], QStringLiteral("13"));
        // Focus is set on the month so that it is the field whose own check runs when the close
        // starts.
        j->txtDadosGeraisMensal[0]->setFocus();
        a.mensagens.limpa();
        a.fecha();
        // Only the month's message appears: the close stops before the save question is asked.
        QCOMPARE(a.mensagens.textos(), QStringList({msg::MES_INVALIDO}));
        QCOMPARE(Formulario(frmCodVUTmensalNovo), j);
        QCOMPARE(j->tabDeclaracao->tab(), 0);
        QCOMPARE(QApplication::focusWidget(), j->txtDadosGeraisMensal[0]);
        QVERIFY(cn->emTransacao());
        QVERIFY(!vHouveAlteracao);
        QVERIFY(a.pendente("SELECT * FROM VUT").isEmpty());
        // The month emptied: its leave step lets the closing on to the question.
        redigita(j->txtDadosGeraisMensal[0], QString());
        // redigita with empty text only selects the content; Delete then erases the selection,
        // leaving the month empty, which its own check lets through.
        QTest::keyClick(j->txtDadosGeraisMensal[0], Qt::Key_Delete);
        a.mensagens.limpa();
        a.mensagens.responde(plat::Resposta::Nao);
        a.fecha();
        QCOMPARE(a.mensagens.textos(), QStringList({"Deseja salvar a VUT?"}));
        QVERIFY(!Formulario(frmCodVUTmensalNovo));
        QVERIFY(a.gravado("SELECT * FROM VUT").isEmpty());
        QVERIFY(a.gravado("SELECT * FROM ARQUIVO_NUMERADOR").isEmpty());
    }

    // Yes with a month the field's own step lets pass (empty) but the validation refuses: the
    // month's message, the general data in front, the window open with its transaction and
    // nothing of the general data written; a later No still discards everything.
    void fecharSimInvalidoMantemAberta()
    {
        // The month is never typed, so it passes its own field step empty.
        Ambiente a;
        frmVUTmensalNovo* j = a.novaMensal();
        digita(j->mskDadosGerais[1], CNPJ_VALIDO);
        digita(j->txtDadosGeraisMensal[1], QStringLiteral("2009"));
        a.mensagens.limpa();
        a.mensagens.responde(plat::Resposta::Sim);
        a.fecha();
        // The question comes first; Yes then runs the validation, which refuses the empty month
        // and puts focus on it.
        QCOMPARE(a.mensagens.textos(), QStringList({"Deseja salvar a VUT?", msg::MES_VAZIO}));
        QCOMPARE(Formulario(frmCodVUTmensalNovo), j);
        QCOMPARE(j->tabDeclaracao->tab(), 0);
        QCOMPARE(QApplication::focusWidget(), j->txtDadosGeraisMensal[0]);
        QVERIFY(cn->emTransacao());
        QVERIFY(!vHouveAlteracao);
        QVERIFY(a.pendente("SELECT * FROM VUT").isEmpty());
        QVERIFY(j->idMicro.isEmpty());
        a.mensagens.responde(plat::Resposta::Nao);
        a.fecha();
        QVERIFY(!Formulario(frmCodVUTmensalNovo));
        QVERIFY(a.gravado("SELECT * FROM VUT").isEmpty());
        QVERIFY(a.gravado("SELECT * FROM ARQUIVO_NUMERADOR").isEmpty());
    }

    void salvarGravaEFecharNaoPergunta()
    {
        Ambiente a;
        frmVUTmensalNovo* j = a.novaMensal();
        preencheValidos(j);
        // Save commits and starts a new transaction at once, keeping the identifier 00001/09 shown
        // in the status panel.
        a.salva();
        QCOMPARE(a.mensagens.quantidade(), 0);
        QVERIFY(!vHouveAlteracao);
        QVERIFY(cn->emTransacao()); // a new one, begun at once
        QCOMPARE(a.principal.painel(2), QStringLiteral("00001/09"));
        QCOMPARE(a.gravado("SELECT ID_VUT_MICRO, DT_REFERENCIA_VUT FROM VUT_MENSAL"),
                 QStringList({"00001/09", "052009"}));
        // A change after the save, then a second save: an update of the same declaration.
        redigita(j->txtDadosGerais[1], QStringLiteral("237"));
        // The second save updates the one stored declaration, so the bank reads 237 and the count
        // stays 1.
        a.salva();
        QCOMPARE(a.gravado("SELECT NR_BANCO_ARREC FROM VUT"), QStringList({"237"}));
        QCOMPARE(a.gravado("SELECT COUNT(*) FROM VUT"), QStringList({"1"}));
        // Nothing changed after the last save, so the close asks nothing.
        a.fecha();
        QCOMPARE(a.mensagens.quantidade(), 0);
        QVERIFY(!Formulario(frmCodVUTmensalNovo));
    }

    // After the save's commit the item pages are reloaded and their fields cleared.
    void salvarRecarregaAsPaginas()
    {
        Ambiente a;
        frmVUTmensalNovo* j = a.novaMensal();
        preencheValidos(j);
        // A destination, a unit and an item key are set in code to show that the save's reload
        // clears them.
        j->paginaPE->cboLocalPE->setListIndex(2);
        j->pagina100Nacional->cboUnidade100->setListIndex(0);
        j->idItemPE = QStringLiteral("7");
        a.salva();
        // Both lists are back with no selection and the foreign-product item key is empty.
        QCOMPARE(j->paginaPE->cboLocalPE->listIndex(), -1);
        QCOMPARE(j->pagina100Nacional->cboUnidade100->listIndex(), -1);
        QCOMPARE(j->idItemPE, QString());
        // The general data stay as typed.
        QCOMPARE(j->txtDadosGerais[3]->texto(), QStringLiteral("12345X"));
    }

    // Another working window becoming the active one is this window's loss of focus: the
    // general data are written, unchecked. A message box is no such change.
    void outraJanelaAtivaGravaOsDadosGerais()
    {
        Ambiente a;
        frmVUTmensalNovo* j = a.novaMensal();
        preencheValidos(j);
        QVERIFY(a.pendente("SELECT * FROM VUT").isEmpty());
        // A plain widget in its own MDI subwindow stands as the other working window.
        auto* outra = a.principal.mdiArea()->addSubWindow(new QWidget);
        outra->show();
        // Activating it is what writes the general data; the row appears through the window's
        // connection and vHouveAlteracao is raised.
        a.principal.mdiArea()->setActiveSubWindow(outra);
        QCOMPARE(a.pendente("SELECT ID_VUT_MICRO FROM VUT"), QStringList({"00001/09"}));
        QVERIFY(vHouveAlteracao);
        // Activating the monthly window again leaves focus on the CNPJ field.
        a.principal.mdiArea()->setActiveSubWindow(j->subJanela());
        QCOMPARE(QApplication::focusWidget(), j->mskDadosGerais[1]);
        // Deleting the subwindow removes it from the MDI area before Ambiente is torn down.
        delete outra;
    }

    void salvarComDadosInvalidosNaoGrava()
    {
        Ambiente a;
        frmVUTmensalNovo* j = a.novaMensal();
        // The CNPJ is left empty; month and year are valid.
        digita(j->txtDadosGeraisMensal[1], QStringLiteral("2009"));
        digita(j->txtDadosGeraisMensal[0], QStringLiteral("05"));
        // The page change is refused first with CNPJ_VAZIO, and the recorder is cleared so only
        // the save's own message counts afterwards.
        clicaPagina(j->tabDeclaracao, 4);
        QCOMPARE(a.mensagens.textos(), QStringList({msg::CNPJ_VAZIO}));
        a.mensagens.limpa();
        // Save runs the same check, gives the same message, moves focus to the CNPJ and writes
        // nothing.
        a.salva();
        QCOMPARE(a.mensagens.textos(), QStringList({msg::CNPJ_VAZIO}));
        QCOMPARE(QApplication::focusWidget(), j->mskDadosGerais[1]);
        QVERIFY(a.pendente("SELECT * FROM VUT").isEmpty());
    }

    void reabreComoGravada()
    {
        Ambiente a;
        // A rectified number built with a valid check digit, so opening does not reject it.
        const QString numero = numeroVUT(QStringLiteral("090000001"));
        ExecutaSQL(cn, Sql("INSERT INTO VUT (ID_VUT_MICRO, NR_VUT, NR_CNPJ_INTERNADOR, IND_MANDADO_JUDIC, "
                           "IND_RETIFICACAO, NR_BANCO_ARREC, NR_AG_BCO_ARREC, NR_CC_AG_BCO_ARREC, CD_TIPO_VUT, "
                           "NR_PROC_ADM_FISCAL, IND_RESTITUICAO) VALUES ('00007/09', ?, ?, 'N', 'S', '341', '0012', "
                           "'98765X', '2', '', 'N')",
                           {numero, CNPJ_VALIDO}));
        ExecutaSQL(cn, Sql("INSERT INTO VUT_MENSAL (ID_VUT_MICRO, DT_REFERENCIA_VUT) VALUES ('00007/09', '012009')"));
        frmVUTmensalNovo* j = a.abre(QStringLiteral("00007/09"));
        QVERIFY(j);
        QCOMPARE(a.mensagens.quantidade(), 0);
        // An opened declaration's title and panel read "VUT Mensal", not the "Nova VUT Mensal" of
        // a new one.
        QCOMPARE(j->windowTitle(), QStringLiteral("VUT Mensal"));
        QCOMPARE(a.principal.painel(1), QStringLiteral("VUT Mensal"));
        QCOMPARE(a.principal.painel(2), QStringLiteral("00007/09"));
        QCOMPARE(j->idMicro, QStringLiteral("00007/09"));
        QCOMPARE(j->txtDadosGeraisMensal[0]->texto(), QStringLiteral("01"));
        QCOMPARE(j->txtDadosGeraisMensal[1]->texto(), QStringLiteral("2009"));
        // digitos gives the raw fourteen digits; texto gives them with the mask's punctuation.
        QCOMPARE(j->mskDadosGerais[1]->digitos(), CNPJ_VALIDO);
        QCOMPARE(j->mskDadosGerais[1]->texto(), QStringLiteral("11.222.333/0001-81"));
        QCOMPARE(j->txtDadosGerais[1]->texto(), QStringLiteral("341"));
        QCOMPARE(j->txtDadosGerais[2]->texto(), QStringLiteral("0012"));
        QCOMPARE(j->txtDadosGerais[3]->texto(), QStringLiteral("98765X"));
        QCOMPARE(j->ChkMand_Retif[0]->value(), plat::DESMARCADO);
        QCOMPARE(j->ChkMand_Retif[1]->value(), plat::MARCADO);
        QCOMPARE(j->mskDadosGerais[0]->digitos(), numero);
        QCOMPARE(j->ChkSimRest->value(), plat::DESMARCADO);
        QVERIFY(!j->vAbrindoMensal);
        // Loading moved no focus to the year, and the opened window leaves the boxes unticked.
        QVERIFY(QApplication::focusWidget() != j->txtDadosGeraisMensal[1]);
        QCOMPARE(j->paginaPE->chkDecretoLei28867_tabProdutoEstrangeiro_DI->value(), plat::DESMARCADO);
        // No PI com PPB items are stored, which matches the "nenhum" row of opcaoPIcomPPBAoAbrir:
        // the DCRE option is set.
        QVERIFY(j->paginaPIcomPPB->optDCRE_tabPIcomPPB_Mensal->value());
        // Nothing changed: closing asks nothing.
        QVERIFY(!vHouveAlteracao);
        a.fecha();
        QCOMPARE(a.mensagens.quantidade(), 0);
        QVERIFY(!Formulario(frmCodVUTmensalNovo));
    }

    // The PI com PPB option follows the kinds of items stored.
    void opcaoPIcomPPBAoAbrir_data()
    {
        QTest::addColumn<QStringList>("tipos");
        QTest::addColumn<bool>("dcre");
        // Each row lists CD_TIPO_COEF_REDUCAO values, one PI com PPB item per value. DCR is set
        // only in the row where every item has "2"; with no item, or with a "1" beside the "2",
        // DCRE is set.
        QTest::newRow("nenhum") << QStringList() << true;
        QTest::newRow("só DCR") << QStringList({"2"}) << false;
        QTest::newRow("ambos") << QStringList({"2", "1"}) << true;
    }
    void opcaoPIcomPPBAoAbrir()
    {
        QFETCH(QStringList, tipos);
        QFETCH(bool, dcre);
        Ambiente a;
        ExecutaSQL(cn, Sql("INSERT INTO VUT (ID_VUT_MICRO, NR_CNPJ_INTERNADOR, CD_TIPO_VUT, IND_RETIFICACAO, "
                           "IND_MANDADO_JUDIC) VALUES ('00003/09', ?, '2', 'N', 'N')",
                           {CNPJ_VALIDO}));
        ExecutaSQL(cn, Sql("INSERT INTO VUT_MENSAL (ID_VUT_MICRO, DT_REFERENCIA_VUT) VALUES ('00003/09', '112009')"));
        // Each item needs its PI com PPB row and a destination row in addition to the ITEM_VUT_MEN
        // row.
        for (const QString& tipo : tipos) {
            ExecutaSQL(cn, Sql("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, IND_MOD_INTERNACAO) VALUES ('00003/09', '2')"));
            const qint64 item = cn->ultimoIdInserido();
            ExecutaSQL(cn, Sql("INSERT INTO ITEM_VUT_MEN_PI_COM_PPB (ID_ITEM_VUT, NR_DCRE_DCR, CD_TIPO_COEF_REDUCAO) "
                               "VALUES (?, '123', ?)",
                               {item, tipo}));
            ExecutaSQL(cn, Sql("INSERT INTO DESTINO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_LOCAL_DESTINO) VALUES (?, '1')",
                               {item}));
        }
        frmVUTmensalNovo* j = a.abre(QStringLiteral("00003/09"));
        QCOMPARE(j->paginaPIcomPPB->optDCRE_tabPIcomPPB_Mensal->value(), dcre);
        QCOMPARE(j->paginaPIcomPPB->optDCR_tabPIcomPPB_Mensal->value(), !dcre);
    }

    // Opening loads the grids before it fills the lists: the 100% nacional grid's row 1 comes
    // into the entry while the unit list is still empty, and its unit is chosen once the list
    // is filled, as a click on the row chooses it.
    void listasPreenchidasDepoisDasGrades()
    {
        Ambiente a;
        const QString unidade = QStringLiteral("QUILOGRAMA");
        // Units are stored with the first two letters of their names as codes, so the product's
        // unit name QUILOGRAMA has a matching entry.
        for (const char* u : {"CAIXA", "QUILOGRAMA", "UNIDADE"})
            ExecutaSQL(cn, Sql("INSERT INTO UNIDADE_MEDIDA (CD_UNID_MEDIDA, NM_MEDIDA) VALUES (?, ?)",
                               {QString::fromLatin1(u).left(2), QString::fromLatin1(u)}));
        ExecutaSQL(cn, Sql("INSERT INTO NCM_ITEM (CD_NCM_PRODUTO, DESCR_NCM_PRODUTO, NM_UNID_MED_EST) "
                           "VALUES ('01012100', 'Cavalos', 'UN')"));
        ExecutaSQL(cn, Sql("INSERT INTO VUT (ID_VUT_MICRO, NR_CNPJ_INTERNADOR, CD_TIPO_VUT, IND_RETIFICACAO, "
                           "IND_MANDADO_JUDIC) VALUES ('00004/09', ?, '2', 'N', 'N')",
                           {CNPJ_VALIDO}));
        ExecutaSQL(cn, Sql("INSERT INTO VUT_MENSAL (ID_VUT_MICRO, DT_REFERENCIA_VUT) VALUES ('00004/09', '042009')"));
        ExecutaSQL(cn, Sql("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, IND_MOD_INTERNACAO, CD_INT_PRODUTO, "
                           "NM_INT_PRODUTO, CD_NCM_PRODUTO, NM_UNID_MED_PROD, QT_PROD_UNID_PROD, QT_PROD_UNID_EST, "
                           "VL_PROD_UNID_PROD) VALUES ('00004/09', '4', 'P1', 'Produto', '01012100', ?, '1,00000', "
                           "'1,00000', '1,00')",
                           {unidade}));
        // The item's key, which the grid's first row must bring into iditem100N when the window
        // opens.
        const QString id = QString::number(cn->ultimoIdInserido());
        frmVUTmensalNovo* j = a.abre(QStringLiteral("00004/09"));
        QCOMPARE(a.mensagens.quantidade(), 0);
        Pagina100Nacional* p = j->pagina100Nacional;
        QCOMPARE(j->iditem100N, id); // row 1 was loaded by the grid load
        QCOMPARE(p->cboUnidade100->listCount(), 3);
        // The list was filled after the grid load, yet it shows the unit of the loaded row.
        QCOMPARE(p->cboUnidade100->texto(), unidade);
        // The choice is cleared in code so that the row click alone must choose the unit again.
        p->cboUnidade100->setListIndex(-1);
        clicaPagina(j->tabDeclaracao, 4);
        plat::Grade* grade = p->grdConsulta100NacionalMensal;
        // The click lands on a cell of the first row, which reloads that row into the entry as a
        // user's click would.
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {},
                          grade->visualRect(grade->model()->index(0, 2)).center());
        QCOMPARE(p->cboUnidade100->texto(), unidade);
    }

    // A stored CNPJ that fails its check is reported while the window opens.
    void cnpjGravadoInvalidoAvisaAoAbrir()
    {
        Ambiente a;
        // Only the CNPJ, type and reference month are stored; the failing CNPJ alone must produce
        // the message.
        ExecutaSQL(cn, Sql("INSERT INTO VUT (ID_VUT_MICRO, NR_CNPJ_INTERNADOR, CD_TIPO_VUT) VALUES ('00002/09', ?, '2')",
                           {CNPJ_INVALIDO}));
        ExecutaSQL(cn, Sql("INSERT INTO VUT_MENSAL (ID_VUT_MICRO, DT_REFERENCIA_VUT) VALUES ('00002/09', '032009')"));
        frmVUTmensalNovo* j = a.abre(QStringLiteral("00002/09"));
        QVERIFY(j);
        // The window stays open after the message.
        QCOMPARE(a.mensagens.textos(), QStringList({"CNPJ inválido."}));
    }

    void declaracaoAusenteFechaAJanela_data()
    {
        // The declaration is missing either entirely or only from VUT_MENSAL; both rows must close
        // the window.
        QTest::addColumn<bool>("comVUT");
        QTest::newRow("sem VUT") << false;
        QTest::newRow("sem VUT_MENSAL") << true;
    }
    void declaracaoAusenteFechaAJanela()
    {
        QFETCH(bool, comVUT);
        Ambiente a;
        if (comVUT)
            ExecutaSQL(cn, Sql("INSERT INTO VUT (ID_VUT_MICRO, CD_TIPO_VUT) VALUES ('00005/09', '2')"));
        a.abre(QStringLiteral("00005/09"));
        // One critical message naming the identifier; the window is gone, the transaction has
        // ended and the Open menu is enabled again.
        QCOMPARE(a.mensagens.quantidade(), 1);
        QCOMPARE(a.mensagens.ultima().texto,
                 QStringLiteral("A VUT 00005/09 não foi encontrada no banco de dados. A janela será fechada."));
        QCOMPARE(a.mensagens.ultima().icone, plat::Icone::Critico);
        QVERIFY(!Formulario(frmCodVUTmensalNovo));
        QCOMPARE(vFormularioAtual, 0);
        QVERIFY(!cn->emTransacao());
        QVERIFY(!vHouveAlteracao);
        QCOMPARE(a.principal.painel(2), QString());
        QVERIFY(a.principal.item("mnuDeclaracaoAbrir")->isEnabled());
    }

    void retificacaoSemNumero()
    {
        Ambiente a;
        frmVUTmensalNovo* j = a.novaMensal();
        preencheValidos(j);
        QTest::mouseClick(j->ChkMand_Retif[1], Qt::LeftButton);
        QCOMPARE(j->ChkMand_Retif[1]->value(), plat::MARCADO);
        QCOMPARE(a.mensagens.quantidade(), 0);
        // The flag is cleared after the tick so the test can show that the refused page change
        // raises it no more.
        vHouveAlteracao = false;
        clicaPagina(j->tabDeclaracao, 1);
        QCOMPARE(a.mensagens.textos(), QStringList({"Na retificação o preenchimento do número da VUT é obrigatório."}));
        QCOMPARE(a.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(j->tabDeclaracao->tab(), 0);
        // The values tab shows page 1 and focus sits on the rectified number field, so the clerk
        // lands where the number is missing.
        QCOMPARE(j->tabValores->tab(), 1);
        QCOMPARE(QApplication::focusWidget(), j->mskDadosGerais[0]);
        QVERIFY(!vHouveAlteracao); // the refused departure wrote nothing
        // The empty NR_VUT row comes from the tick's own write, since the refused page change
        // wrote nothing.
        QCOMPARE(a.pendente("SELECT NR_VUT FROM VUT"), QStringList({""}));
    }

    // ---- entry rules of the general-data fields

    void teclasRecusadas_data()
    {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        // 0 month, 1 year, 2 bank, 3 agency, 4 account, 5 CNPJ (digits)
        QTest::newRow("mês letras") << 0 << "a1-" << "1";
        QTest::newRow("mês três dígitos") << 0 << "123" << "12";
        QTest::newRow("ano") << 1 << "2a0 09" << "2009";
        QTest::newRow("ano cinco dígitos") << 1 << "20091" << "2009";
        // Bank keeps digits only, "0x1.2" giving "012"; agency keeps four digits, refusing X,
        // "12X345" giving "1234".
        QTest::newRow("banco") << 2 << "0x1.2" << "012";
        QTest::newRow("agência") << 3 << "12X345" << "1234";
        // Account keeps digits and x or X but refuses hyphen and space, "12-3x4X a" giving
        // "123x4X", and stops at 19 characters. The CNPJ keeps digits only.
        QTest::newRow("conta") << 4 << "12-3x4X a" << "123x4X";
        QTest::newRow("conta 19") << 4 << "12345678901234567890" << "1234567890123456789";
        QTest::newRow("cnpj") << 5 << "11a222" << "11222";
    }
    void teclasRecusadas()
    {
        QFETCH(int, campo);
        QFETCH(QString, digitado);
        QFETCH(QString, fica);
        Ambiente a;
        frmVUTmensalNovo* j = a.novaMensal();
        plat::CampoTexto* campos[] = {j->txtDadosGeraisMensal[0], j->txtDadosGeraisMensal[1], j->txtDadosGerais[1],
                                      j->txtDadosGerais[2], j->txtDadosGerais[3], j->mskDadosGerais[1]};
        digita(campos[campo], digitado);
        // The CNPJ is compared through digitos, because texto would include the mask's
        // punctuation.
        const QString valor = campo == 5 ? j->mskDadosGerais[1]->digitos() : campos[campo]->texto();
        QCOMPARE(valor, fica);
    }

    void sairDosCamposBancarios_data()
    {
        QTest::addColumn<int>("campo"); // 1 bank, 2 agency, 3 account
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        // Empty fields pass on leaving. All-zero bank, agency and account are refused, while
        // "0000X" passes and so does a one-digit bank.
        QTest::newRow("banco vazio") << 1 << "" << "";
        QTest::newRow("banco 000") << 1 << "000" << "Banco inválido.";
        QTest::newRow("banco 1") << 1 << "1" << "";
        QTest::newRow("agência 0") << 2 << "0" << "Agência inválida.";
        QTest::newRow("agência 0012") << 2 << "0012" << "";
        QTest::newRow("conta 0000") << 3 << "0000" << "Conta-Corrente inválida.";
        QTest::newRow("conta 12345X") << 3 << "12345X" << "";
        QTest::newRow("conta 0000X") << 3 << "0000X" << "";
        QTest::newRow("conta vazia") << 3 << "" << "";
    }
    void sairDosCamposBancarios()
    {
        QFETCH(int, campo);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        Ambiente a;
        frmVUTmensalNovo* j = a.novaMensal();
        plat::CampoTexto* f = j->txtDadosGerais[campo];
        digita(f, texto);
        sai(f);
        // When the value passes, no message appears and focus moves on. When it fails, a critical
        // message appears, focus stays and the typed text is left as it was.
        if (mensagem.isEmpty()) {
            QCOMPARE(a.mensagens.quantidade(), 0);
            QVERIFY(QApplication::focusWidget() != f);
        } else {
            QCOMPARE(a.mensagens.textos(), QStringList({mensagem}));
            QCOMPARE(a.mensagens.ultima().icone, plat::Icone::Critico);
            QCOMPARE(a.mensagens.ultima().titulo, QStringLiteral("VUT - Vutaneira"));
            QCOMPARE(QApplication::focusWidget(), f);
            QCOMPARE(f->texto(), texto);
        }
    }

    // A pasted text that is not a number loses characters from the caret back.
    void coladoNoBancoDesfeito()
    {
        Ambiente a;
        frmVUTmensalNovo* j = a.novaMensal();
        // The clipboard holds a digit followed by a letter; after the paste only "1" remains in
        // the bank field.
        QApplication::clipboard()->setText(QStringLiteral("1a"));
        QTest::mouseClick(j->txtDadosGerais[1], Qt::LeftButton);
        j->txtDadosGerais[1]->colaLimitado(); // the context menu's paste
        QCOMPARE(j->txtDadosGerais[1]->texto(), QStringLiteral("1"));
    }

    void mesCompletoVaiParaOAno_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("sai");
        QTest::addColumn<QString>("fica");
        // "12" is complete and moves focus to the year at once. "5" moves nothing until the click
        // leaves the field; it is then padded to "05" and focus still ends on the year.
        QTest::newRow("12") << "12" << false << "12";
        QTest::newRow("5 e sai") << "5" << true << "05";
    }
    void mesCompletoVaiParaOAno()
    {
        QFETCH(QString, digitado);
        QFETCH(bool, sai);
        QFETCH(QString, fica);
        Ambiente a;
        frmVUTmensalNovo* j = a.novaMensal();
        digita(j->txtDadosGeraisMensal[0], digitado);
        if (sai)
            QTest::mouseClick(j->txtDadosGerais[2], Qt::LeftButton);
        QCOMPARE(j->txtDadosGeraisMensal[0]->texto(), fica);
        QCOMPARE(QApplication::focusWidget(), j->txtDadosGeraisMensal[1]);
        QCOMPARE(a.mensagens.quantidade(), 0);
    }

    // A complete month sends the focus on, which is leaving it: its check runs at once, and
    // again when the user, brought back, leaves it anew.
    void sairDoMesOuAno_data()
    {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("mensagens");
        const QString ano = MensagemAnoInvalido(2009);
        // "13" is complete, so focus leaves at once with a message; after the click back, leaving
        // again repeats it. "0" is incomplete, so only the click's leave reports it.
        QTest::newRow("mês 13") << 0 << "13" << QStringList({msg::MES_INVALIDO, msg::MES_INVALIDO});
        QTest::newRow("mês 0") << 0 << "0" << QStringList({msg::MES_INVALIDO});
        QTest::newRow("mês 12") << 0 << "12" << QStringList();
        QTest::newRow("ano 2001") << 1 << "2001" << QStringList({ano});
        QTest::newRow("ano 2018") << 1 << "2018" << QStringList();
        // Year rows: 2018 passes, while 2001 and 2019 each give one message when the field is
        // left.
        QTest::newRow("ano 2019") << 1 << "2019" << QStringList({ano});
    }
    void sairDoMesOuAno()
    {
        QFETCH(int, campo);
        QFETCH(QString, texto);
        QFETCH(QStringList, mensagens);
        Ambiente a;
        frmVUTmensalNovo* j = a.novaMensal();
        plat::CampoTexto* f = j->txtDadosGeraisMensal[campo];
        digita(f, texto);
        // A complete month has already sent focus away, so the test clicks back in before leaving
        // again.
        if (QApplication::focusWidget() != f)
            QTest::mouseClick(f, Qt::LeftButton);
        QTest::mouseClick(j->txtDadosGerais[3], Qt::LeftButton);
        QCOMPARE(a.mensagens.textos(), mensagens);
        for (const auto& p : a.mensagens.lista())
            QCOMPARE(p.icone, plat::Icone::Critico);
        // Focus stays in the field exactly when a message appeared, and the text is never padded
        // or cleared here.
        QCOMPARE(QApplication::focusWidget() == f, !mensagens.isEmpty());
        QCOMPARE(f->texto(), texto);
    }

    void cnpjConferidoNoUltimoDigitoENaSaida_data()
    {
        QTest::addColumn<QString>("cnpj");
        QTest::addColumn<QStringList>("aoDigitar");
        QTest::addColumn<QStringList>("aoSair");
        // The check runs when the last digit is typed and again on leaving. A wrong check digit or
        // all zeros gives one message at typing and another at the Tab. An incomplete CNPJ is
        // reported only on leaving, an empty one never.
        QTest::newRow("válido") << CNPJ_VALIDO << QStringList() << QStringList();
        QTest::newRow("dígito errado") << CNPJ_INVALIDO << QStringList({"CNPJ inválido."})
                                       << QStringList({"CNPJ inválido.", "CNPJ inválido."});
        QTest::newRow("zeros") << "00000000000000" << QStringList({"CNPJ inválido."})
                               << QStringList({"CNPJ inválido.", "CNPJ inválido."});
        QTest::newRow("incompleto") << "1122233" << QStringList() << QStringList({"CNPJ inválido."});
        QTest::newRow("vazio") << "" << QStringList() << QStringList();
    }
    void cnpjConferidoNoUltimoDigitoENaSaida()
    {
        QFETCH(QString, cnpj);
        QFETCH(QStringList, aoDigitar);
        QFETCH(QStringList, aoSair);
        Ambiente a;
        frmVUTmensalNovo* j = a.novaMensal();
        digita(j->mskDadosGerais[1], cnpj);
        QCOMPARE(a.mensagens.textos(), aoDigitar);
        QCOMPARE(QApplication::focusWidget(), j->mskDadosGerais[1]);
        sai(j->mskDadosGerais[1]);
        QCOMPARE(a.mensagens.textos(), aoSair);
        // Unlike most messages here, the CNPJ's use the exclamation icon.
        for (const auto& p : a.mensagens.lista())
            QCOMPARE(p.icone, plat::Icone::Exclamacao);
        QCOMPARE(QApplication::focusWidget() == j->mskDadosGerais[1], !aoSair.isEmpty());
    }

    void numeroDaVUTRetificada()
    {
        Ambiente a;
        frmVUTmensalNovo* j = a.novaMensal();
        preencheValidos(j);
        QTest::mouseClick(j->ChkMand_Retif[1], Qt::LeftButton);
        plat::CampoMascarado* numero = j->mskDadosGerais[0];
        // Ticking retificação moves focus to the number field, whose mask holds ten digits.
        QCOMPARE(QApplication::focusWidget(), numero);
        QCOMPARE(numero->mascara(), QStringLiteral("##/#######-#"));
        a.mensagens.limpa();

        const QString errado = numeroVUT(QStringLiteral("090000001"), false);
        // A wrong check digit is reported as soon as the number is complete, and the digits stay
        // in the field while it keeps focus.
        digita(numero, errado);
        QCOMPARE(a.mensagens.textos(), QStringList({"Número da VUT inválido."}));
        QCOMPARE(a.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(numero->digitos(), errado);
        QCOMPARE(QApplication::focusWidget(), numero);
        // Leaving the field then empties it silently, with still only the one message.
        sai(numero);
        QCOMPARE(numero->digitos(), QString()); // emptied without a message
        QCOMPARE(a.mensagens.quantidade(), 1);

        const QString certo = numeroVUT(QStringLiteral("090000001"));
        digita(numero, certo);
        sai(numero);
        QCOMPARE(numero->digitos(), certo);
        QCOMPARE(a.mensagens.quantidade(), 1);

        // Leaving the page now writes the number with the retificação indicator.
        clicaPagina(j->tabDeclaracao, 1);
        QCOMPARE(a.pendente("SELECT NR_VUT, IND_RETIFICACAO FROM VUT"), QStringList({certo, "S"}));
    }

    // A rectified declaration's number of eight or nine digits whose last digit checks is never
    // stored: leaving the field empties it, as it does a wrong check digit, and the save command
    // then finds the retificação without its number; with the number still focused (no leave
    // ran) it refuses the length. Either way nothing is committed: the tick's own write of the
    // retificação without a number stays in the transaction. Control: a whole number is saved.
    void numeroDaVUTRetificadaIncompleto_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<bool>("saiAntes");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QString>("gravado"); // NR_VUT saved; "-" for nothing saved
        // numeroVUT appends a passing check digit to 8, 7 and 9 digits, giving numbers of nine,
        // eight and ten digits; 1439 asserts each passes the check.
        const QString nove = numeroVUT(QStringLiteral("09123456"));
        const QString oito = numeroVUT(QStringLiteral("0912345"));
        const QString dez = numeroVUT(QStringLiteral("091234567"));
        const QStringList tamanho{QStringLiteral("Número deve ter 10 dígitos.")};
        const QStringList semNumero{msg::RETIFICACAO_SEM_NUMERO};
        QTest::newRow("nove dígitos, Tab, Salvar") << nove << true << semNumero << "-";
        QTest::newRow("oito dígitos, Tab, Salvar") << oito << true << semNumero << "-";
        QTest::newRow("nove dígitos, Salvar no campo") << nove << false << tamanho << "-";
        QTest::newRow("oito dígitos, Salvar no campo") << oito << false << tamanho << "-";
        QTest::newRow("dez dígitos, Salvar no campo") << dez << false << QStringList() << dez;
        QTest::newRow("dez dígitos, Tab, Salvar") << dez << true << QStringList() << dez;
        // An empty number with Save behaves like the shortened numbers that were emptied on
        // leaving.
        QTest::newRow("vazio, Salvar") << "" << false << semNumero << "-";
    }
    void numeroDaVUTRetificadaIncompleto()
    {
        QFETCH(QString, numero);
        QFETCH(bool, saiAntes);
        QFETCH(QStringList, mensagens);
        QFETCH(QString, gravado);
        QVERIFY(numero.isEmpty() || ValidaDigitoVerificador(numero, QStringLiteral("VUT")));
        Ambiente a;
        frmVUTmensalNovo* j = a.novaMensal();
        preencheValidos(j);
        QTest::mouseClick(j->ChkMand_Retif[1], Qt::LeftButton);
        plat::CampoMascarado* campo = j->mskDadosGerais[0];
        QCOMPARE(QApplication::focusWidget(), campo);
        a.mensagens.limpa();
        // No click is made: focus is already in the field from the tick, so the digits go straight
        // in.
        QTest::keyClicks(campo, numero);
        if (saiAntes) {
            sai(campo);
            // After the Tab only a ten-digit number survives; shorter ones are emptied.
            QCOMPARE(campo->digitos(), numero.size() == 10 ? numero : QString());
        }
        // Kept so the test can show that a refused save leaves the field exactly as it was.
        const QString mostrado = campo->digitos();
        QCOMPARE(a.mensagens.quantidade(), 0);

        a.salva();
        QCOMPARE(a.mensagens.textos(), mensagens);
        if (gravado == QLatin1String("-")) {
            QCOMPARE(a.mensagens.ultima().icone, plat::Icone::Critico);
            QCOMPARE(j->tabDeclaracao->tab(), 0);
            QCOMPARE(j->tabValores->tab(), 1);
            QCOMPARE(QApplication::focusWidget(), campo);
            QCOMPARE(campo->digitos(), mostrado);
            // Nothing was committed, yet the pending row from the tick still holds an empty
            // NR_VUT.
            QCOMPARE(a.gravado("SELECT NR_VUT, IND_RETIFICACAO FROM VUT"), QStringList());
            QCOMPARE(a.pendente("SELECT NR_VUT FROM VUT"), QStringList{""});
            return;
        }
        QCOMPARE(a.gravado("SELECT NR_VUT, IND_RETIFICACAO FROM VUT"), (QStringList{gravado, "S"}));
    }

    void processoDaRestituicao_data()
    {
        QTest::addColumn<QString>("processo");
        QTest::addColumn<QStringList>("mensagens");
        // Seventeen digits. All zeros are refused while typing; an empty process is caught only by
        // the page change, which stays on page 0.
        QTest::newRow("zeros") << "00000000000000000" << QStringList({msg::PROCESSO_ZERO});
        QTest::newRow("válido") << "12345123456123412" << QStringList();
        QTest::newRow("vazio") << "" << QStringList({msg::PROCESSO_VAZIO}); // at the page change
    }
    void processoDaRestituicao()
    {
        QFETCH(QString, processo);
        QFETCH(QStringList, mensagens);
        Ambiente a;
        frmVUTmensalNovo* j = a.novaMensal();
        preencheValidos(j);
        QTest::mouseClick(j->ChkMand_Retif[1], Qt::LeftButton);
        // A valid rectified number is typed first, so the page change can reach the process check.
        digita(j->mskDadosGerais[0], numeroVUT(QStringLiteral("090000001")));
        // The process field is enabled only once restitution is ticked, and the tick moves focus
        // into it.
        QVERIFY(!j->mskDadosGerais[3]->isEnabled());
        QTest::mouseClick(j->ChkSimRest, Qt::LeftButton);
        QVERIFY(j->mskDadosGerais[3]->isEnabled());
        QCOMPARE(QApplication::focusWidget(), j->mskDadosGerais[3]);
        a.mensagens.limpa();
        if (!processo.isEmpty())
            digita(j->mskDadosGerais[3], processo);
        if (processo.isEmpty()) {
            clicaPagina(j->tabDeclaracao, 1);
            QCOMPARE(j->tabDeclaracao->tab(), 0);
        }
        QCOMPARE(a.mensagens.textos(), mensagens);
        if (!mensagens.isEmpty())
            QCOMPARE(QApplication::focusWidget(), j->mskDadosGerais[3]);
    }
};

QTEST_MAIN(TesteJanelaMensal)
#include "tst_janelamensal.moc"
