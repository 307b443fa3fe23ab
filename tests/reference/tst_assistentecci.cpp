// The product dialog: the lookup's list and OK, and the maintenance use with its transaction.
#include "ApoioTeste.h"
#include "DialogoModal.h"

#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/JanelaTrabalho.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "fieldrules/CampoCodigoProduto.h"
#include "platform/CampoTexto.h"
#include "platform/Grade.h"
#include "reference/frmAssistenteCCI.h"
#include "reference/frmAssistenteMED.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace vut;

namespace {

// nomeLongo stores this under code 15000 and then compares the loaded and the re-stored name to it
// exactly, so a single character lost to the box's width or to a length limit fails the test.
const QString NOME_LONGO = QStringLiteral("Parafuso de cabeça sextavada em aço inox com rosca métrica fina e arruela 1234");

// Both values are bound as parameters rather than spliced into the text, so a code such as A'B
// needs no quoting here; init uses it for the fixture and nomeLongo for one extra row.
void insere(const QString& codigo, const QString& nome)
{
    ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO PRODUTO VALUES (?, ?)"), {codigo, nome}));
}

// The products as stored, read through a connection of its own: only committed rows show.
QStringList gravados(const QString& caminho)
{
    // A second connection on the same database file, separate from cn, so inserts made inside the
    // dialog's open transaction stay out of the result; fechar relies on this to tell Sim (row
    // present) from Não (row absent).
    Conexao outra;
    // On failure the list holds one marker text that no expected list contains, so the comparison
    // fails visibly instead of matching an empty table.
    if (!outra.abre(caminho))
        return {QStringLiteral("<sem banco>")};
    QSqlQuery q(outra.db());
    q.exec(QStringLiteral("SELECT CD_INT_PRODUTO, NM_INT_PRODUTO FROM PRODUTO ORDER BY CD_INT_PRODUTO"));
    QStringList r;
    // Unlike linhas, the code is not quoted here, so callers compare against plain "14000|Rebite".
    while (q.next())
        r << q.value(0).toString() + QLatin1Char('|') + q.value(1).toString();
    return r;
}

// The products as the dialog's transaction sees them.
QStringList naTransacao()
{
    // Reads through cn, which after abre(true) is the dialog's own connection (abreManutencao
    // checks that it changes), so included, altered or deleted rows show before any commit.
    Recordset rs;
    AbreRecordset(cn, Sql("SELECT CD_INT_PRODUTO, NM_INT_PRODUTO FROM PRODUTO ORDER BY CD_INT_PRODUTO"), rs);
    QStringList r;
    for (; !rs.eof(); rs.moveNext())
        r << rs.texto(0) + QLatin1Char('|') + rs.texto(1);
    return r;
}

// Looks a control up by object name among all descendants; a missing name stops the whole run with
// qFatal, so a renamed control fails at once rather than as a null pointer later.
template <class W>
W* filho(QWidget* pai, const char* nome)
{
    W* w = pai->findChild<W*>(QString::fromLatin1(nome));
    if (!w)
        qFatal("no control %s", nome);
    return w;
}

// Starts at row 1 because row 0 holds the column titles (aspectoDaConsulta reads them there); for
// the product grid column 2 gives the codes.
QStringList codigosDaGrade(plat::Grade* g, int coluna)
{
    QStringList r;
    for (int i = 1; i < g->rows(); ++i)
        r << g->textMatrix(i, coluna);
    return r;
}

// Rows count from 1 as in the grid; clicking the product grid is done in column 2, the code's
// column, because column 1 is hidden and has no area to click.
void clicaLinha(plat::Grade* g, int linha, bool duplo = false)
{
    const QPoint p = g->cellRect(linha, 2).center();
    if (duplo)
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
    else
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
}

// What tells the two maintenance dialogs apart for a test that drives either.
struct Manutencao {
    // True for the unit-of-measure dialog frmAssistenteMED, false for the product dialog
    // frmAssistenteCCI.
    bool unidade;
    // Object names of the grid, the code and description boxes and the three editing buttons, then
    // the exact duplicate-code message the dialog is expected to show.
    QString grade, codigo, descricao, incluir, alterar, excluir, repetido;
    int coluna; // the code's column in the grid; the name stands in the next one
    // Used only by linhas to build its SELECT for the matching table.
    QString tabela, colunaCodigo, colunaNome;
};

// The unit grid holds its code in column 1, the product grid in column 2; clicaCodigo and
// linhaDoCodigo take that column from here.
Manutencao manutencao(bool unidade)
{
    if (unidade)
        return {true, "grdAssistenteMED", "txtCodigoUnidade", "txtDescricaoUnidade", "cmdIncluir_UnidadeMedida",
                "cmdAlterar_UnidadeMedida", "cmdExcluir_UnidadeMedida",
                "O código de unidade de medida informado já foi incluído anteriormente.", 1, "UNIDADE_MEDIDA",
                "CD_UNID_MEDIDA", "NM_MEDIDA"};
    return {false, "grdAssistenteCCI", "txtCodigoProduto", "txtDescricaoProduto", "cmdIncluir_Produto",
            "cmdAlterar_Produto", "cmdExcluir_Produto", "O código de produto informado já foi incluído anteriormente.",
            2, "PRODUTO", "CD_INT_PRODUTO", "NM_INT_PRODUTO"};
}

// The rows of either table as "code|name", quoted so surrounding blanks show, in code order:
// through the given path a connection of its own (committed rows only), else the shared one.
QStringList linhas(const Manutencao& m, const QString& caminho = QString())
{
    // The code column fills %1 twice, so for products this reads "SELECT CD_INT_PRODUTO,
    // NM_INT_PRODUTO FROM PRODUTO ORDER BY CD_INT_PRODUTO".
    const QString sql = QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %1").arg(m.colunaCodigo, m.colunaNome, m.tabela);
    QStringList r;
    // With no path the rows come through cn and so include work not yet committed.
    if (caminho.isEmpty()) {
        Recordset rs;
        AbreRecordset(cn, Sql(sql), rs);
        for (; !rs.eof(); rs.moveNext())
            r << QLatin1Char('"') + rs.texto(0) + QStringLiteral("\"|") + rs.texto(1);
        return r;
    }
    // With a path, a connection of its own reads only what a commit has stored.
    Conexao outra;
    if (!outra.abre(caminho))
        return {QStringLiteral("<sem banco>")};
    QSqlQuery q(outra.db());
    q.exec(sql);
    while (q.next())
        r << QLatin1Char('"') + q.value(0).toString() + QStringLiteral("\"|") + q.value(1).toString();
    return r;
}

// The grid row holding exactly this code (surrounding blanks included).
int linhaDoCodigo(plat::Grade* g, int coluna, const QString& codigo)
{
    // The comparison is exact, with no trimming, so "ZZ8 " and "ZZ8" find different rows, and an
    // empty code finds the row whose code cell is empty (codigoVazio).
    for (int r = 1; r < g->rows(); ++r)
        if (g->textMatrix(r, coluna) == codigo)
            return r;
    // qFatal does not return, which is why nothing follows it.
    qFatal("no grid row holds \"%s\"", qPrintable(codigo));
}

void clicaCodigo(plat::Grade* g, int coluna, const QString& codigo)
{
    // Clicks in the code's own column rather than column 2, so the same helper works for the unit
    // grid, whose code sits in column 1.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(linhaDoCodigo(g, coluna, codigo), coluna).center());
}

// The target of the key "produtoPEMensal".
class Mensal : public QWidget {
public:
    // Tests that set vOrigemCCI to "produtoPEMensal" read the chosen product's code and name back
    // from these two boxes, so the object names here are what those checks depend on.
    Mensal()
    {
        setObjectName(QStringLiteral("frmVUTmensalNovo"));
        codigo = new plat::CampoTexto(this);
        codigo->setObjectName(QStringLiteral("txtCodProdPE"));
        nome = new plat::CampoTexto(this);
        nome->setObjectName(QStringLiteral("txtDescrProdPE"));
        // Moved down so the two boxes do not lie on top of each other.
        nome->move(0, 30);
    }
    // Both boxes are Qt children of this widget and are deleted with it.
    plat::CampoTexto* codigo;
    plat::CampoTexto* nome;
};

} // namespace

// Each test drives frmAssistenteCCI or frmAssistenteMED only through controls found by object
// name, clicks and key presses, then checks the grid, the message boxes and the table rows.
class TesteAssistenteCCI : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::BancoTeste> m_banco;

    // The mode flag is set before the dialog is built, then pending events are processed so the
    // work started by show (grid fill, initial focus) is done before the caller looks.
    std::unique_ptr<frmAssistenteCCI> abre(bool manutencao)
    {
        vManutencaoProduto = manutencao;
        auto d = std::make_unique<frmAssistenteCCI>();
        d->show();
        QCoreApplication::processEvents();
        return d;
    }

private slots:
    // Runs before each test function: a new BancoTeste, then four products inserted out of code
    // order (13000, 12002, 12001, A'B), so the grid checks show the dialog sorting by code.
    void init()
    {
        m_banco = std::make_unique<teste::BancoTeste>();
        insere(QStringLiteral("13000"), QStringLiteral("Arruela"));
        insere(QStringLiteral("12002"), QStringLiteral("Porca"));
        insere(QStringLiteral("12001"), QStringLiteral("Parafuso"));
        // The apostrophe in this code lets the filter tests type "A'" and "a'" into the dialog.
        insere(QStringLiteral("A'B"), QStringLiteral("Com apóstrofo"));
    }

    // Runs after each test function, so every test starts from the four fixture rows again.
    void cleanup() { m_banco.reset(); }

    // The initial filter and "Aplicar" list the codes that begin with the filter, in code order.
    void filtro_data()
    {
        // inicial goes into vCodigoPesquisa before opening; aplicado, when not null, is typed into
        // txtCodigo and applied with cmdFiltro; listados are the expected codes in column 2.
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<QString>("aplicado");
        QTest::addColumn<QStringList>("listados");
        // No filter at all: all four codes in code order, the digits before A'B.
        QTest::newRow("vazio lista tudo") << QString() << QString() << QStringList({"12001", "12002", "13000", "A'B"});
        QTest::newRow("12") << QStringLiteral("12") << QString() << QStringList({"12001", "12002"});
        // The applied filter replaces the initial one: "13" alone would list just 13000, while "1"
        // lists all three numeric codes.
        QTest::newRow("Aplicar 1") << QStringLiteral("13") << QStringLiteral("1")
                                  << QStringList({"12001", "12002", "13000"});
        // Two blanks count as no filter, so the list is whole again although the initial filter
        // was "12".
        QTest::newRow("Aplicar vazio volta a tudo") << QStringLiteral("12") << QStringLiteral("  ")
                                                   << QStringList({"12001", "12002", "13000", "A'B"});
        // The apostrophe typed into the filter must still find A'B and raise no message.
        QTest::newRow("Aplicar com apóstrofo") << QStringLiteral("1") << QStringLiteral("A'")
                                               << QStringList({"A'B"});
        // No code matches, so the grid keeps only its title row and the current row is 0.
        QTest::newRow("Aplicar sem resultado") << QStringLiteral("1") << QStringLiteral("x'y")
                                               << QStringList();
        // A code is one code whatever its letter case.
        QTest::newRow("Aplicar noutra caixa") << QStringLiteral("1") << QStringLiteral("a'")
                                              << QStringList({"A'B"});
    }

    void filtro()
    {
        QFETCH(QString, inicial);
        QFETCH(QString, aplicado);
        QFETCH(QStringList, listados);
        // Collects the message boxes shown while it lives; the test expects none.
        teste::Mensagens mensagens;
        vCodigoPesquisa = inicial;
        auto d = abre(false);
        auto* g = filho<plat::Grade>(d.get(), "grdAssistenteCCI");
        auto* txtCodigo = filho<plat::CampoTexto>(d.get(), "txtCodigo");
        QCOMPARE(txtCodigo->texto(), QString()); // the initial filter is not shown
        // QString() is null, so the first two rows skip typing, while "  " is an empty-looking but
        // non-null text and is typed and applied.
        if (!aplicado.isNull()) {
            QTest::keyClicks(txtCodigo, aplicado);
            QTest::mouseClick(filho<QPushButton>(d.get(), "cmdFiltro"), Qt::LeftButton);
        }
        QCOMPARE(codigosDaGrade(g, 2), listados);
        // A non-empty list leaves row 1 current; an empty one leaves row 0, the title row.
        QCOMPARE(g->row(), listados.isEmpty() ? 0 : 1);
        QVERIFY(d->isVisible());
        QCOMPARE(mensagens.quantidade(), 0);
    }

    // The lookup shows no entry fields nor editing buttons; the grid takes their place.
    void aspectoDaConsulta()
    {
        // Cleared so this test does not depend on a filter left by an earlier one.
        vCodigoPesquisa.clear();
        auto d = abre(false);
        QCOMPARE(d->windowTitle(), QStringLiteral("Selecione o Código do Produto"));
        for (const char* nome : {"txtCodigoProduto", "txtDescricaoProduto", "lblCodigoProduto", "lblDescricaoProduto",
                                 "cmdIncluir_Produto", "cmdAlterar_Produto", "cmdExcluir_Produto"})
            QVERIFY2(!filho<QWidget>(d.get(), nome)->isVisible(), nome);
        for (const char* nome : {"fraFiltro", "cmdOk", "cmdCancela", "txtCodigo"})
            QVERIFY2(filho<QWidget>(d.get(), nome)->isVisible(), nome);
        QCOMPARE(filho<QPushButton>(d.get(), "cmdCancela")->text(), QStringLiteral("Cancela"));
        // The lookup starts with the focus in the filter box.
        QCOMPARE(d->focusWidget(), filho<QWidget>(d.get(), "txtCodigo"));
        auto* g = filho<plat::Grade>(d.get(), "grdAssistenteCCI");
        QCOMPARE(g->textMatrix(0, 2), QStringLiteral("Código do Produto"));
        QCOMPARE(g->textMatrix(0, 3), QStringLiteral("Descrição do Produto"));
        // Column 1 is hidden; the visible data sit in columns 2 and 3.
        QVERIFY(g->isColumnHidden(1));
        // The code column must fit its title, the description column must be wider, and the
        // visible columns together must fit the grid's width.
        QVERIFY(g->columnWidth(2) >= g->fontMetrics().horizontalAdvance(QStringLiteral("Código do Produto")));
        QVERIFY(g->columnWidth(3) > g->columnWidth(2));
        QVERIFY(g->columnWidth(0) + g->columnWidth(2) + g->columnWidth(3) <= g->width());
        teste::Captura(d.get(), QStringLiteral("frmAssistenteCCI_consulta"));
    }

    // A code of the full length, typed into the maintenance's code box or the lookup's filter,
    // shows whole with the focus and after it; what stands beside the box is not covered.
    void codigoInteiro_data()
    {
        // Every wide code from CampoCodigoProduto is tried twice: typed into the maintenance code
        // box and into the lookup's filter box.
        QTest::addColumn<bool>("manutencao");
        QTest::addColumn<QString>("codigo");
        for (const char* codigo : CampoCodigoProduto::CODIGOS_LARGOS) {
            QTest::addRow("manutenção %s", codigo) << true << QString::fromLatin1(codigo);
            QTest::addRow("consulta %s", codigo) << false << QString::fromLatin1(codigo);
        }
    }
    void codigoInteiro()
    {
        QFETCH(bool, manutencao);
        QFETCH(QString, codigo);
        vCodigoPesquisa.clear();
        auto d = abre(manutencao);
        auto* campo = filho<plat::CampoTexto>(d.get(), manutencao ? "txtCodigoProduto" : "txtCodigo");
        QCOMPARE(d->focusWidget(), campo);
        // Selecting all first makes the typed code replace what the box holds, such as 12001 that
        // the fill loads in maintenance.
        campo->selectAll();
        QTest::keyClicks(campo, codigo);
        // An exact match shows that no character was dropped on the way in.
        QCOMPARE(campo->texto(), codigo);
        QVERIFY(campo->hasFocus());
        // On failure the message gives the box's width in pixels.
        QVERIFY2(!campo->textoCortado(), qPrintable(QStringLiteral("%1 px").arg(campo->width())));
        teste::Captura(d.get());
        // Tab moves the focus away, and the cut check is repeated for the unfocused box.
        QTest::keyClick(campo, Qt::Key_Tab);
        QVERIFY(!campo->hasFocus());
        QVERIFY(!campo->textoCortado());
        // The controls beside the box differ with the mode: the description box and its label in
        // maintenance, Label1 and cmdFiltro in the lookup.
        const QList<const char*> vizinhos = manutencao ? QList<const char*>{"txtDescricaoProduto", "lblDescricaoProduto"}
                                                       : QList<const char*>{"Label1", "cmdFiltro"};
        for (const char* nome : vizinhos) {
            QWidget* vizinho = filho<QWidget>(d.get(), nome);
            // The neighbour must not overlap the box, and it must stay wholly inside its parent.
            QVERIFY2(!vizinho->geometry().intersects(campo->geometry()), nome);
            QVERIFY2(QRect(QPoint(0, 0), vizinho->parentWidget()->size()).contains(vizinho->geometry()), nome);
        }
    }

    // Enter in the filter field chooses the current row; it does not apply the typed filter.
    void enterNoFiltroEscolhe()
    {
        Mensal mensal;
        mensal.show();
        vOrigemCCI = QStringLiteral("produtoPEMensal");
        // The filter "12" lists 12001 and 12002, so clicking row 2 selects 12002.
        vCodigoPesquisa = QStringLiteral("12");
        auto d = abre(false);
        auto* g = filho<plat::Grade>(d.get(), "grdAssistenteCCI");
        clicaLinha(g, 2);
        auto* txtCodigo = filho<plat::CampoTexto>(d.get(), "txtCodigo");
        txtCodigo->setFocus();
        // Had Return applied the typed "13", 12002 would vanish from the list; the checks expect
        // 12002 and Porca to be written instead.
        QTest::keyClicks(txtCodigo, QStringLiteral("13"));
        QTest::keyClick(txtCodigo, Qt::Key_Return);
        QVERIFY(!d->isVisible());
        QCOMPARE(mensal.codigo->texto(), QStringLiteral("12002"));
        QCOMPARE(mensal.nome->texto(), QStringLiteral("Porca"));
    }

    // After a filter that finds nothing, OK (button, Enter, double click) writes nothing and
    // the dialog stays; the grid's title texts never reach the caller.
    void okSemProdutoNadaFaz()
    {
        teste::Mensagens mensagens;
        Mensal mensal;
        // Preset texts, so any write by the dialog would change them.
        mensal.codigo->defineTexto(QStringLiteral("1"));
        mensal.nome->defineTexto(QStringLiteral("digitado"));
        mensal.show();
        vOrigemCCI = QStringLiteral("produtoPEMensal");
        // The initial "1" lists the three numeric codes; the applied "99" leaves only the title
        // row, which rows() == 1 confirms.
        vCodigoPesquisa = QStringLiteral("1");
        auto d = abre(false);
        auto* txtCodigo = filho<plat::CampoTexto>(d.get(), "txtCodigo");
        QTest::keyClicks(txtCodigo, QStringLiteral("99"));
        QTest::mouseClick(filho<QPushButton>(d.get(), "cmdFiltro"), Qt::LeftButton);
        QCOMPARE(filho<plat::Grade>(d.get(), "grdAssistenteCCI")->rows(), 1);
        // The three ways to confirm are tried in turn: the button, Return in the filter box, and a
        // double click at the viewport's centre, where no data row lies.
        QTest::mouseClick(filho<QPushButton>(d.get(), "cmdOk"), Qt::LeftButton);
        QTest::keyClick(txtCodigo, Qt::Key_Return);
        QTest::mouseDClick(filho<plat::Grade>(d.get(), "grdAssistenteCCI")->viewport(), Qt::LeftButton);
        QVERIFY(d->isVisible());
        QCOMPARE(mensal.codigo->texto(), QStringLiteral("1"));
        QCOMPARE(mensal.nome->texto(), QStringLiteral("digitado"));
        QCOMPARE(mensagens.quantidade(), 0);
        // Cancela closes without writing.
        QTest::mouseClick(filho<QPushButton>(d.get(), "cmdCancela"), Qt::LeftButton);
        QVERIFY(!d->isVisible());
        QCOMPARE(mensal.codigo->texto(), QStringLiteral("1"));
    }

    // A double click on a product row chooses it; Esc closes without writing.
    void duploCliqueEEsc()
    {
        Mensal mensal;
        mensal.show();
        vOrigemCCI = QStringLiteral("produtoPEMensal");
        // With no filter the order is 12001, 12002, 13000, A'B, so row 3 below is 13000.
        vCodigoPesquisa.clear();
        {
            // Each block owns its dialog, which is destroyed at the block's end.
            auto d = abre(false);
            clicaLinha(filho<plat::Grade>(d.get(), "grdAssistenteCCI"), 3, true);
            QVERIFY(!d->isVisible());
            QCOMPARE(mensal.codigo->texto(), QStringLiteral("13000"));
            QCOMPARE(mensal.nome->texto(), QStringLiteral("Arruela"));
        }
        {
            auto d = abre(false);
            auto* g = filho<plat::Grade>(d.get(), "grdAssistenteCCI");
            // Row 1 is 12001; after Esc the box must still hold 13000 from the first block.
            clicaLinha(g, 1);
            QTest::keyClick(g, Qt::Key_Escape);
            QVERIFY(!d->isVisible());
            QCOMPARE(mensal.codigo->texto(), QStringLiteral("13000"));
        }
    }

    // Maintenance: the whole table whatever the filter holds, entry fields and editing buttons,
    // a connection and a transaction of its own.
    void abreManutencao()
    {
        // Set to show that maintenance ignores the filter.
        vCodigoPesquisa = QStringLiteral("12");
        // The pointer before opening, so the test can see abre(true) put a different connection in
        // cn.
        Conexao* anterior = cn.get();
        auto d = abre(true);
        QVERIFY(cn && cn.get() != anterior);
        QVERIFY(cn->emTransacao());
        auto* g = filho<plat::Grade>(d.get(), "grdAssistenteCCI");
        QCOMPARE(codigosDaGrade(g, 2), QStringList({"12001", "12002", "13000", "A'B"}));
        QVERIFY(!filho<QWidget>(d.get(), "fraFiltro")->isVisible());
        QVERIFY(!filho<QWidget>(d.get(), "cmdOk")->isVisible());
        QCOMPARE(filho<QPushButton>(d.get(), "cmdCancela")->text(), QStringLiteral("Fechar"));
        // Row 1 was loaded by the fill; Alterar and Excluir wait for a row chosen.
        QCOMPARE(filho<plat::CampoTexto>(d.get(), "txtCodigoProduto")->texto(), QStringLiteral("12001"));
        // Alterar and Excluir start disabled until a row is clicked.
        QVERIFY(!filho<QWidget>(d.get(), "cmdAlterar_Produto")->isEnabled());
        QVERIFY(!filho<QWidget>(d.get(), "cmdExcluir_Produto")->isEnabled());
        QCOMPARE(d->focusWidget(), filho<QWidget>(d.get(), "txtCodigoProduto"));
        // Clicking row 2 loads 12002 into codProduto and Porca into the description box, and
        // enables both buttons.
        clicaLinha(g, 2);
        QCOMPARE(d->codProduto, QStringLiteral("12002"));
        QCOMPARE(filho<plat::CampoTexto>(d.get(), "txtDescricaoProduto")->texto(), QStringLiteral("Porca"));
        QVERIFY(filho<QWidget>(d.get(), "cmdAlterar_Produto")->isEnabled());
        QVERIFY(filho<QWidget>(d.get(), "cmdExcluir_Produto")->isEnabled());
        teste::Captura(d.get(), QStringLiteral("frmAssistenteCCI_manutencao"));
    }

    // Include stores trimmed texts; the entry fields drop the apostrophe.
    void incluir()
    {
        auto d = abre(true);
        auto* codigo = filho<plat::CampoTexto>(d.get(), "txtCodigoProduto");
        auto* nome = filho<plat::CampoTexto>(d.get(), "txtDescricaoProduto");
        // The fill has already loaded row 1, so both boxes are cleared before typing.
        codigo->defineTexto(QString());
        nome->defineTexto(QString());
        // Trace: " 14'000 " is typed without its apostrophe and trimmed on include, giving
        // "14000"; "  Rebite d'agua " gives "Rebite dagua".
        QTest::keyClicks(codigo, QStringLiteral(" 14'000 "));
        QTest::keyClicks(nome, QStringLiteral("  Rebite d'agua "));
        QTest::mouseClick(filho<QPushButton>(d.get(), "cmdIncluir_Produto"), Qt::LeftButton);
        // The flag rises after the first successful change.
        QVERIFY(vHouveAlteracao);
        QVERIFY(naTransacao().contains(QStringLiteral("14000|Rebite dagua")));
        // The grid is filled again in code order, so 14000 goes between 13000 and A'B.
        QCOMPARE(codigosDaGrade(filho<plat::Grade>(d.get(), "grdAssistenteCCI"), 2),
                 QStringList({"12001", "12002", "13000", "14000", "A'B"}));
        QCOMPARE(codigo->texto(), QString());
        QCOMPARE(nome->texto(), QString());
    }

    void incluirRecusado_data()
    {
        // mensagem is the one box text expected; foco is the object name that should hold the
        // focus afterwards.
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        // A code of blanks only counts as empty.
        QTest::newRow("sem código") << QStringLiteral("   ") << QStringLiteral("Rebite")
                                    << QStringLiteral("O campo código do produto deve ser preenchido.")
                                    << QStringLiteral("txtCodigoProduto");
        QTest::newRow("sem descrição") << QStringLiteral("14000") << QStringLiteral("  ")
                                       << QStringLiteral("O campo descrição do produto deve ser preenchido.")
                                       << QStringLiteral("txtDescricaoProduto");
        // " 12002 " is trimmed before the duplicate check and so matches the stored 12002.
        QTest::newRow("código existente") << QStringLiteral(" 12002 ") << QStringLiteral("Outra porca")
                                          << QStringLiteral("O código de produto informado já foi incluído anteriormente.")
                                          << QStringLiteral("txtCodigoProduto");
    }

    void incluirRecusado()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, nome);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        teste::Mensagens mensagens;
        auto d = abre(true);
        const QStringList antes = naTransacao();
        // The texts are set directly, so their blanks reach the checks unchanged.
        filho<plat::CampoTexto>(d.get(), "txtCodigoProduto")->defineTexto(codigo);
        filho<plat::CampoTexto>(d.get(), "txtDescricaoProduto")->defineTexto(nome);
        QTest::mouseClick(filho<QPushButton>(d.get(), "cmdIncluir_Produto"), Qt::LeftButton);
        // Exactly one box, critical, with the application's title.
        QCOMPARE(mensagens.textos(), QStringList({mensagem}));
        QCOMPARE(mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(mensagens.ultima().titulo, QStringLiteral("VUT - Vutaneira"));
        QCOMPARE(d->focusWidget()->objectName(), foco);
        // A refused include leaves the table, the change flag and the open transaction as they
        // were.
        QCOMPARE(naTransacao(), antes);
        QVERIFY(!vHouveAlteracao);
        QVERIFY(cn->emTransacao());
    }

    // Alter keeps the name as typed and the code without surrounding blanks; an unchanged code
    // skips the duplicate check, a code changed to an existing one is refused.
    void alterar()
    {
        teste::Mensagens mensagens;
        auto d = abre(true);
        auto* g = filho<plat::Grade>(d.get(), "grdAssistenteCCI");
        auto* codigo = filho<plat::CampoTexto>(d.get(), "txtCodigoProduto");
        auto* nome = filho<plat::CampoTexto>(d.get(), "txtDescricaoProduto");
        auto* alterar = filho<QPushButton>(d.get(), "cmdAlterar_Produto");

        // Row 2 is 12002; changing its code to 12001, which another row holds, must be refused.
        clicaLinha(g, 2);
        codigo->defineTexto(QStringLiteral("12001"));
        QTest::mouseClick(alterar, Qt::LeftButton);
        QCOMPARE(mensagens.textos(),
                 QStringList({"O código de produto informado já foi incluído anteriormente."}));
        QCOMPARE(d->focusWidget(), codigo);
        QVERIFY(!vHouveAlteracao);

        // Row 2 is clicked again so 12002 is reloaded into the code box, which still held 12001;
        // only the name changes, so no duplicate check applies.
        clicaLinha(g, 2);
        nome->defineTexto(QStringLiteral(" Porca sextavada "));
        QTest::mouseClick(alterar, Qt::LeftButton);
        // Still one box in total: this alter raised no message.
        QCOMPARE(mensagens.quantidade(), 1);
        QVERIFY(vHouveAlteracao);
        QVERIFY(naTransacao().contains(QStringLiteral("12002| Porca sextavada ")));
        // After a successful alter the selection is cleared: no current code, an empty code box
        // and Alterar disabled.
        QCOMPARE(d->codProduto, QString());
        QCOMPARE(codigo->texto(), QString());
        QVERIFY(!alterar->isEnabled());

        // 12002 stays in row 2, so row 3 is 13000; the code "13500 " is stored as "13500".
        clicaLinha(g, 3);
        codigo->defineTexto(QStringLiteral("13500 "));
        QTest::mouseClick(alterar, Qt::LeftButton);
        QVERIFY(naTransacao().contains(QStringLiteral("13500|Arruela")));
        QVERIFY(!naTransacao().contains(QStringLiteral("13000|Arruela")));
    }

    // A name longer than its box is loaded whole, and an alter without edits keeps it whole.
    void nomeLongo()
    {
        // The extra row lands in row 4: 12001, 12002, 13000, 15000, A'B.
        insere(QStringLiteral("15000"), NOME_LONGO);
        auto d = abre(true);
        auto* g = filho<plat::Grade>(d.get(), "grdAssistenteCCI");
        clicaLinha(g, 4);
        QCOMPARE(filho<plat::CampoTexto>(d.get(), "txtDescricaoProduto")->texto(), NOME_LONGO);
        // Alter with nothing edited must store the loaded name without shortening it.
        QTest::mouseClick(filho<QPushButton>(d.get(), "cmdAlterar_Produto"), Qt::LeftButton);
        QVERIFY(naTransacao().contains(QStringLiteral("15000|") + NOME_LONGO));
    }

    // Delete asks first; No leaves everything as it was.
    void excluir()
    {
        teste::Mensagens mensagens;
        auto d = abre(true);
        auto* g = filho<plat::Grade>(d.get(), "grdAssistenteCCI");
        auto* excluir = filho<QPushButton>(d.get(), "cmdExcluir_Produto");
        // Row 3 is 13000.
        clicaLinha(g, 3);
        // The next question shown is answered No.
        mensagens.responde(plat::Resposta::Nao);
        QTest::mouseClick(excluir, Qt::LeftButton);
        QCOMPARE(mensagens.ultima().texto, QStringLiteral("Deseja realmente excluir?"));
        QCOMPARE(mensagens.ultima().icone, plat::Icone::Informacao);
        QCOMPARE(mensagens.ultima().botoes, plat::Botoes::SimNao);
        // All four rows are still there.
        QCOMPARE(naTransacao().size(), 4);
        QVERIFY(!vHouveAlteracao);

        mensagens.responde(plat::Resposta::Sim);
        QTest::mouseClick(excluir, Qt::LeftButton);
        // Two questions in all, one for each click on Excluir.
        QCOMPARE(mensagens.quantidade(), 2);
        QVERIFY(!naTransacao().contains(QStringLiteral("13000|Arruela")));
        // The grid is reloaded without 13000, and the selection is cleared.
        QCOMPARE(codigosDaGrade(g, 2), QStringList({"12001", "12002", "A'B"}));
        QCOMPARE(d->codProduto, QString());
        QVERIFY(vHouveAlteracao);
    }

    // A code is one code whatever blanks surround it, typed or stored (an older database holds
    // "ZZ8 "): include and alter refuse it where another row takes it, with the dialog's own
    // message, whatever was done before; nothing ends the program, and the work pending in the
    // dialog is stored by the Sim that closes it. Alter stores the code without its blanks.
    // Steps: "I|code|name" includes; "A|row's code|code|name" alters the row (an empty name
    // keeps the row's own). Each step's message: "" none, "R" the duplicate message.
    void codigoComBrancos_data()
    {
        // unidade picks the dialog, guardados are rows inserted before it opens, passos are the
        // steps, and mensagens holds one character per step ('R' or '.').
        QTest::addColumn<bool>("unidade");
        QTest::addColumn<QStringList>("guardados"); // beside the fixture's, as "code|name"
        QTest::addColumn<QStringList>("passos");
        QTest::addColumn<QString>("mensagens");
        QTest::addColumn<QStringList>("depois"); // the table once Sim has closed the dialog

        // The fixture's four products in the quoted form linhas returns.
        const QStringList produtos{"\"12001\"|Parafuso", "\"12002\"|Porca", "\"13000\"|Arruela", "\"A'B\"|Com apóstrofo"};
        // Adds the extra expected rows to a copy of a base list.
        const auto com = [](QStringList l, const QStringList& mais) { return l + mais; };
        // 12002 with a trailing blank, then with a leading blank, is still the stored 12002: all
        // three includes are refused.
        QTest::newRow("produto: incluir código existente")
            << false << QStringList() << QStringList{"I|12002|Outra", "I|12002 |Outra", "I| 12002|Outra"} << "RRR"
            << produtos;
        // "ZZ8 " is stored with its blank, yet ZZ8 and " ZZ8 " both collide with it.
        QTest::newRow("produto: incluir código guardado com branco")
            << false << QStringList{"ZZ8 |Antigo"} << QStringList{"I|ZZ8|Novo", "I| ZZ8 |Novo"} << "RR"
            << com(produtos, {"\"ZZ8 \"|Antigo"});
        // "ZZ9 " goes in trimmed as ZZ9, so the second include of ZZ9 is refused and the table
        // holds "\"ZZ9\"" without a blank.
        QTest::newRow("produto: incluir duas vezes")
            << false << QStringList() << QStringList{"I|ZZ9 |Rebite", "I|ZZ9|Rebite"} << ".R"
            << com(produtos, {"\"ZZ9\"|Rebite"});
        // An empty name keeps the row's own name; every blank variant of 12001 collides with the
        // existing row.
        QTest::newRow("produto: alterar para código existente")
            << false << QStringList()
            << QStringList{"A|12002|12001|", "A|12002|12001 |", "A|12002| 12001|", "A|12002| 12001 |Outra"} << "RRRR"
            << produtos;
        QTest::newRow("produto: alterar para código guardado com branco")
            << false << QStringList{"ZZ8 |Antigo"} << QStringList{"A|12002|ZZ8|", "A|12002| ZZ8|"} << "RR"
            << com(produtos, {"\"ZZ8 \"|Antigo"});
        // 12001 becomes ZZ8 (stored trimmed) inside the transaction, so 12002 cannot take "ZZ8 "
        // too; the pending ZZ9 is committed with the rest.
        QTest::newRow("produto: dois alterados para o mesmo código, inclusão pendente")
            << false << QStringList() << QStringList{"I|ZZ9|Rebite", "A|12001|ZZ8 |", "A|12002|ZZ8 |"} << "..R"
            << QStringList{"\"12002\"|Porca", "\"13000\"|Arruela", "\"A'B\"|Com apóstrofo", "\"ZZ8\"|Parafuso",
                           "\"ZZ9\"|Rebite"};
        // " 13500 " is stored as 13500; "A'B " trimmed is the row's own code, so it passes and
        // only the name changes to Sem.
        QTest::newRow("produto: alterar com branco guarda sem ele")
            << false << QStringList() << QStringList{"A|13000| 13500 |", "A|A'B|A'B |Sem"} << ".."
            << QStringList{"\"12001\"|Parafuso", "\"12002\"|Porca", "\"13500\"|Arruela", "\"A'B\"|Sem"};
        // With both "ZZ8 " and "ZZ8" stored, the blank row cannot keep "ZZ8 " or take "ZZ8", since
        // trimmed either way it equals the other row; ZZ7 still commits.
        QTest::newRow("produto: ZZ8 guardado com branco, ZZ8 existe")
            << false << QStringList{"ZZ8 |Antigo", "ZZ8|Novo"}
            << QStringList{"I|ZZ7|Pendente", "A|ZZ8 |ZZ8 |Antigo renomeado", "A|ZZ8 |ZZ8|"} << ".RR"
            << com(produtos, {"\"ZZ7\"|Pendente", "\"ZZ8\"|Novo", "\"ZZ8 \"|Antigo"});
        // Nor is it another code in another case of A to Z: no second product beside the table's.
        QTest::newRow("produto: incluir código existente noutra caixa")
            << false << QStringList{"ZZ8|Antigo"} << QStringList{"I|zz8|Novo", "I| Zz8 |Novo"} << "RR"
            << com(produtos, {"\"ZZ8\"|Antigo"});
        // Lowercase zz8 collides with the stored "ZZ8 " too, so the include is refused.
        QTest::newRow("produto: incluir noutra caixa o guardado com branco")
            << false << QStringList{"ZZ8 |Antigo"} << QStringList{"I|zz8|Novo"} << "R"
            << com(produtos, {"\"ZZ8 \"|Antigo"});
        // a'b is A'B in another letter case, so 12002 cannot take it.
        QTest::newRow("produto: alterar para código existente noutra caixa")
            << false << QStringList() << QStringList{"A|12002|a'b|"} << "R" << produtos;
        // When no other row holds ZZ8, renaming keeps the row, which is stored as "ZZ8" without
        // its blank; the later include of ZZ8 is then refused.
        QTest::newRow("produto: ZZ8 guardado com branco, alterado só na descrição")
            << false << QStringList{"ZZ8 |Antigo"} << QStringList{"A|ZZ8 |ZZ8 |Renomeado", "I|ZZ8|Outro"} << ".R"
            << com(produtos, {"\"ZZ8\"|Renomeado"});

        // The unit table is emptied in the test, and only K and X are added back.
        const QStringList unidades{"\"K\"|QUILO", "\"X\"|CAIXA"};
        QTest::newRow("unidade: incluir código existente")
            << true << QStringList() << QStringList{"I|K|OUTRA", "I|K |OUTRA", "I| K|OUTRA"} << "RRR" << unidades;
        QTest::newRow("unidade: incluir código guardado com branco")
            << true << QStringList{"Z |ANTIGA"} << QStringList{"I|Z|NOVA", "I| Z|NOVA"} << "RR"
            << com(unidades, {"\"Z \"|ANTIGA"});
        // PC is included once; the second include of PC is refused.
        QTest::newRow("unidade: incluir duas vezes")
            << true << QStringList() << QStringList{"I|PC|PECA", "I|PC|PECA"} << ".R"
            << com(unidades, {"\"PC\"|PECA"});
        // K becomes Z; after that X can take neither "Z " nor " Z", and PC commits.
        QTest::newRow("unidade: dois alterados para o mesmo código, inclusão pendente")
            << true << QStringList() << QStringList{"I|PC|PECA", "A|K|Z |", "A|X|Z |", "A|X| Z|"} << "..RR"
            << QStringList{"\"PC\"|PECA", "\"X\"|CAIXA", "\"Z\"|QUILO"};
        // Every attempt to reach Z is refused while both "Z " and "Z" are stored, including
        // renaming K to Z.
        QTest::newRow("unidade: Z guardado com branco, Z existe")
            << true << QStringList{"Z |ANTIGA", "Z|NOVA"} << QStringList{"A|Z |Z |OUTRA", "A|Z |Z|", "A|K|Z|"}
            << "RRR" << com(unidades, {"\"Z \"|ANTIGA", "\"Z\"|NOVA"});
        // The renamed blank row is stored as "Z", so K can no longer take Z.
        QTest::newRow("unidade: Z guardado com branco, alterado só na descrição")
            << true << QStringList{"Z |ANTIGA"} << QStringList{"A|Z |Z |RENOMEADA", "A|K|Z|"} << ".R"
            << com(unidades, {"\"Z\"|RENOMEADA"});
    }

    void codigoComBrancos()
    {
        QFETCH(bool, unidade);
        QFETCH(QStringList, guardados);
        QFETCH(QStringList, passos);
        QFETCH(QString, mensagens);
        QFETCH(QStringList, depois);
        const Manutencao m = manutencao(unidade);
        // The unit table is emptied and K and X are appended after the row's own extras; the
        // product table keeps init's four rows.
        if (unidade) {
            ExecutaSQL(cn, Sql(QStringLiteral("DELETE FROM UNIDADE_MEDIDA")));
            guardados << QStringLiteral("K|QUILO") << QStringLiteral("X|CAIXA");
        }
        // section(0, 0) keeps the code's blanks, so "ZZ8 |Antigo" stores "ZZ8 "; section(1) takes
        // the rest as the name.
        for (const QString& g : std::as_const(guardados))
            ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO %1 VALUES (?, ?)").arg(m.tabela),
                               {g.section(QLatin1Char('|'), 0, 0), g.section(QLatin1Char('|'), 1)}));

        teste::EncerramentoCapturado encerramento;
        teste::Mensagens caixas;
        // Held as QDialog so either dialog fits the same steps.
        std::unique_ptr<QDialog> d;
        if (unidade) {
            vManutencaoUnidade = true;
            d = std::make_unique<frmAssistenteMED>();
        } else {
            vManutencaoProduto = true;
            d = std::make_unique<frmAssistenteCCI>();
        }
        d->show();
        QCoreApplication::processEvents();
        auto* g = filho<plat::Grade>(d.get(), qPrintable(m.grade));
        auto* codigo = filho<plat::CampoTexto>(d.get(), qPrintable(m.codigo));
        auto* nome = filho<plat::CampoTexto>(d.get(), qPrintable(m.descricao));

        // One message character per step, so each step's expectation lines up with its index.
        QCOMPARE(passos.size(), mensagens.size());
        for (qsizetype i = 0; i < passos.size(); ++i) {
            // "A|12002|12001|" splits into four parts with an empty fourth, the name kept;
            // "I|...|..." gives three.
            const QStringList p = passos[i].split(QLatin1Char('|'));
            // Cleared so each step is judged only on its own boxes.
            caixas.limpa();
            // The rows through cn before the step, to show that a refused step changed nothing.
            const QStringList antes = linhas(m);
            if (p[0] == QLatin1String("I")) {
                codigo->defineTexto(p[1]);
                nome->defineTexto(p[2]);
                QTest::mouseClick(filho<QPushButton>(d.get(), qPrintable(m.incluir)), Qt::LeftButton);
            } else {
                // Exact match, so "ZZ8 " picks the row stored with the blank, not "ZZ8".
                clicaCodigo(g, m.coluna, p[1]);
                codigo->defineTexto(p[2]);
                if (!p[3].isEmpty())
                    nome->defineTexto(p[3]);
                QTest::mouseClick(filho<QPushButton>(d.get(), qPrintable(m.alterar)), Qt::LeftButton);
            }
            // 'R' expects only the duplicate message, a critical icon, the focus back in the code
            // box and the table unchanged; any other character expects no box at all.
            if (mensagens[i] == QLatin1Char('R')) {
                QVERIFY2(caixas.textos() == QStringList({m.repetido}), qPrintable(passos[i]));
                QCOMPARE(caixas.ultima().icone, plat::Icone::Critico);
                QCOMPARE(d->focusWidget(), codigo);
                QCOMPARE(linhas(m), antes);
            } else {
                QVERIFY2(caixas.textos().isEmpty(), qPrintable(passos[i] + caixas.textos().join(QLatin1Char('/'))));
            }
            // Every step, refused or not, leaves the dialog open and the transaction running.
            QVERIFY(d->isVisible() && cn->emTransacao());
        }

        // Sim answers the save question that closing asks, so all pending work is committed.
        caixas.responde(plat::Resposta::Sim);
        QTest::mouseClick(filho<QPushButton>(d.get(), "cmdCancela"), Qt::LeftButton);
        QVERIFY(!d->isVisible());
        // Both lists are sorted so the check does not depend on the database's ordering of codes
        // with blanks or letters.
        QStringList gravadas = linhas(m, m_banco->caminhoBanco());
        gravadas.sort();
        depois.sort();
        QCOMPARE(gravadas, depois);
    }

    // A row stored with an empty code (an older database can hold one) is a row like any
    // other: Excluir asks and deletes it, Alterar gives it a code after the usual checks.
    void codigoVazio_data()
    {
        QTest::addColumn<bool>("unidade");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("novoCodigo");
        QTest::addColumn<QStringList>("mensagens");
        // In the expected rows "" means the empty-code row is gone; otherwise it is that row in
        // the quoted form.
        QTest::addColumn<QString>("depois"); // the empty row's fate: "" gone, else "code|name"
        // Each case runs for the product dialog and for the unit dialog.
        for (bool unidade : {false, true}) {
            const char* d = unidade ? "unidade" : "produto";
            const QString repetido = manutencao(unidade).repetido;
            const QString vazio = unidade ? QStringLiteral("O campo código da unidade de medida deve ser preenchido.")
                                          : QStringLiteral("O campo código do produto deve ser preenchido.");
            // Delete asks once, is answered Sim, and the empty-code row goes.
            QTest::addRow("%s: excluir", d) << unidade << "E" << QString() << QStringList{"Deseja realmente excluir?"}
                                            << QString();
            // "P5 " is stored trimmed as "P5".
            QTest::addRow("%s: alterar para um código", d)
                << unidade << "A" << "P5 " << QStringList() << "\"P5\"|Sem código";
            // A single blank counts as no code: the dialog refuses with its empty-field message
            // and the row keeps its empty code.
            QTest::addRow("%s: alterar sem código", d)
                << unidade << "A" << " " << QStringList{vazio} << "\"\"|Sem código";
            // K is held by the second row this test inserts.
            QTest::addRow("%s: alterar para código existente", d)
                << unidade << "A" << "K" << QStringList{repetido} << "\"\"|Sem código";
        }
    }

    void codigoVazio()
    {
        QFETCH(bool, unidade);
        QFETCH(QString, acao);
        QFETCH(QString, novoCodigo);
        QFETCH(QStringList, mensagens);
        QFETCH(QString, depois);
        const Manutencao m = manutencao(unidade);
        // A row with an empty code and a row with code K, in whichever table the mode selects.
        for (const auto& [c, n] : {std::pair{"", "Sem código"}, std::pair{"K", "Outro"}})
            ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO %1 VALUES (?, ?)").arg(m.tabela), {c, n}));

        teste::EncerramentoCapturado encerramento;
        teste::Mensagens caixas;
        std::unique_ptr<QDialog> d;
        if (unidade) {
            vManutencaoUnidade = true;
            d = std::make_unique<frmAssistenteMED>();
        } else {
            vManutencaoProduto = true;
            d = std::make_unique<frmAssistenteCCI>();
        }
        d->show();
        QCoreApplication::processEvents();
        auto* g = filho<plat::Grade>(d.get(), qPrintable(m.grade));
        // An empty code finds the row whose code cell is empty.
        clicaCodigo(g, m.coluna, QString());
        QCOMPARE(filho<plat::CampoTexto>(d.get(), qPrintable(m.descricao))->texto(), QStringLiteral("Sem código"));
        // Alterar is enabled for that row like any other.
        QVERIFY(filho<QWidget>(d.get(), qPrintable(m.alterar))->isEnabled());
        if (acao == QLatin1String("E")) {
            caixas.responde(plat::Resposta::Sim);
            QTest::mouseClick(filho<QPushButton>(d.get(), qPrintable(m.excluir)), Qt::LeftButton);
        } else {
            filho<plat::CampoTexto>(d.get(), qPrintable(m.codigo))->defineTexto(novoCodigo);
            QTest::mouseClick(filho<QPushButton>(d.get(), qPrintable(m.alterar)), Qt::LeftButton);
        }
        QCOMPARE(caixas.textos(), mensagens);
        const QStringList agora = linhas(m);
        QVERIFY(agora.contains(QStringLiteral("\"K\"|Outro")));
        // The empty-code row must be present exactly when the case expects it to stay.
        QCOMPARE(agora.contains(QStringLiteral("\"\"|Sem código")), depois == QStringLiteral("\"\"|Sem código"));
        if (depois.isEmpty())
            QCOMPARE(agora.size(), unidade ? 1 : 5);
        else
            QVERIFY(agora.contains(depois));
        // The change flag is up after a successful alter (no message) and after a confirmed
        // delete, whose question is its only message.
        QCOMPARE(vHouveAlteracao, mensagens.isEmpty() || acao == QLatin1String("E"));
    }

    // Declarations keep their own copy of a product's code and a unit's name: deleting, and
    // changing the code of, a product or unit a stored declaration uses meets no key, and the
    // declaration's rows stay as they were.
    void emUsoPorDeclaracao_data()
    {
        QTest::addColumn<bool>("unidade");
        QTest::addColumn<QString>("excluido");
        QTest::addColumn<QString>("alterado");
        QTest::newRow("produto") << false << "12001" << "12002";
        // Each case deletes one code a declaration item uses and renames the other.
        QTest::newRow("unidade") << true << "K" << "X";
    }

    void emUsoPorDeclaracao()
    {
        QFETCH(bool, unidade);
        QFETCH(QString, excluido);
        QFETCH(QString, alterado);
        const Manutencao m = manutencao(unidade);
        // Units K and X go in so the items' unit names QUILO and CAIXA have matching rows.
        if (unidade)
            for (const auto& [c, n] : {std::pair{"K", "QUILO"}, std::pair{"X", "CAIXA"}})
                ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO UNIDADE_MEDIDA VALUES (?, ?)"), {c, n}));
        // One declaration and two items that copy a product's code, its name and a unit's name.
        teste::Executa(QStringLiteral("INSERT INTO VUT (ID_VUT_MICRO, CD_TIPO_VUT) VALUES ('00001/09', '1')"));
        teste::Executa(QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, CD_INT_PRODUTO, NM_INT_PRODUTO, "
                                      "NM_UNID_MED_PROD) VALUES ('00001/09', '12001', 'Parafuso', 'QUILO'), "
                                      "('00001/09', '12002', 'Porca', 'CAIXA')"));
        // Ordered by item id so both readings list the rows the same way.
        const QString itens = QStringLiteral("SELECT ID_VUT_MICRO, CD_INT_PRODUTO, NM_INT_PRODUTO, NM_UNID_MED_PROD "
                                             "FROM ITEM_VUT_MEN ORDER BY ID_ITEM_VUT");
        const QStringList antes = teste::Consulta(itens);

        teste::EncerramentoCapturado encerramento;
        teste::Mensagens caixas;
        std::unique_ptr<QDialog> d;
        if (unidade) {
            vManutencaoUnidade = true;
            d = std::make_unique<frmAssistenteMED>();
        } else {
            vManutencaoProduto = true;
            d = std::make_unique<frmAssistenteCCI>();
        }
        d->show();
        QCoreApplication::processEvents();
        auto* g = filho<plat::Grade>(d.get(), qPrintable(m.grade));
        // The first code is deleted with Sim, then the second is renamed to Y9.
        clicaCodigo(g, m.coluna, excluido);
        caixas.responde(plat::Resposta::Sim);
        QTest::mouseClick(filho<QPushButton>(d.get(), qPrintable(m.excluir)), Qt::LeftButton);
        clicaCodigo(g, m.coluna, alterado);
        filho<plat::CampoTexto>(d.get(), qPrintable(m.codigo))->defineTexto(QStringLiteral("Y9"));
        QTest::mouseClick(filho<QPushButton>(d.get(), qPrintable(m.alterar)), Qt::LeftButton);
        // This Sim answers the save question on closing.
        caixas.responde(plat::Resposta::Sim);
        QTest::mouseClick(filho<QPushButton>(d.get(), "cmdCancela"), Qt::LeftButton);
        // Only two questions: delete's confirmation and the save on close; the alter raises none.
        QCOMPARE(caixas.textos(), QStringList({"Deseja realmente excluir?", "Deseja salvar as alterações?"}));
        QVERIFY(!d->isVisible());

        // The codes are searched with their quotes so one code inside a longer one does not match.
        const QStringList gravadas = linhas(m, m_banco->caminhoBanco());
        QVERIFY(!gravadas.join(QLatin1Char(' ')).contains(QLatin1Char('"') + excluido + QLatin1Char('"')));
        QVERIFY(!gravadas.join(QLatin1Char(' ')).contains(QLatin1Char('"') + alterado + QLatin1Char('"')));
        QVERIFY(gravadas.join(QLatin1Char(' ')).contains(QStringLiteral("\"Y9\"")));
        // The declaration's items read the same after the commit as before it.
        QCOMPARE(teste::Consulta(itens), antes);
    }

    // Closing after a change asks; Yes commits, No rolls back, Cancel stays with the change
    // pending. The dialog's connection stays the shared one.
    void fechar_data()
    {
        // The answer is stored as int and turned back into plat::Resposta in the test.
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("fecha");
        QTest::addColumn<bool>("gravado");
        QTest::newRow("Sim") << int(plat::Resposta::Sim) << true << true;
        QTest::newRow("Não") << int(plat::Resposta::Nao) << true << false;
        QTest::newRow("Cancelar") << int(plat::Resposta::Cancela) << false << false;
    }

    void fechar()
    {
        QFETCH(int, resposta);
        QFETCH(bool, fecha);
        QFETCH(bool, gravado);
        teste::Mensagens mensagens;
        auto d = abre(true);
        // The connection the dialog opened; after closing, cn must still point to it.
        Conexao* doDialogo = cn.get();
        filho<plat::CampoTexto>(d.get(), "txtCodigoProduto")->defineTexto(QStringLiteral("14000"));
        filho<plat::CampoTexto>(d.get(), "txtDescricaoProduto")->defineTexto(QStringLiteral("Rebite"));
        QTest::mouseClick(filho<QPushButton>(d.get(), "cmdIncluir_Produto"), Qt::LeftButton);
        // Set before the click so the save question gets this answer.
        mensagens.responde(plat::Resposta(resposta));
        QTest::mouseClick(filho<QPushButton>(d.get(), "cmdCancela"), Qt::LeftButton);
        QCOMPARE(mensagens.ultima().texto, QStringLiteral("Deseja salvar as alterações?"));
        QCOMPARE(mensagens.ultima().icone, plat::Icone::Informacao);
        QCOMPARE(mensagens.ultima().botoes, plat::Botoes::SimNaoCancela);
        QCOMPARE(mensagens.ultima().titulo, QStringLiteral("VUT - Vutaneira"));
        // When the dialog closes, the transaction ends and both flags drop; Cancelar keeps all
        // three as they were.
        QCOMPARE(d->isVisible(), !fecha);
        QCOMPARE(cn.get(), doDialogo);
        QCOMPARE(cn->emTransacao(), !fecha);
        QCOMPARE(vHouveAlteracao, !fecha);
        QCOMPARE(vManutencaoProduto, !fecha);
        // A close is checked through its own connection (committed rows only); Cancelar leaves the
        // row pending, visible only through cn.
        if (fecha)
            QCOMPARE(gravados(m_banco->caminhoBanco()).contains(QStringLiteral("14000|Rebite")), gravado);
        else
            QVERIFY(naTransacao().contains(QStringLiteral("14000|Rebite")));
    }

    // Nothing changed: closing rolls back without asking. In maintenance a double click on a
    // row closes the dialog too (through the question when something is pending), and Esc does.
    void fecharSemPergunta()
    {
        teste::Mensagens mensagens;
        {
            // Nothing changed, so a double click on row 2 closes the dialog without a question and
            // ends the transaction.
            auto d = abre(true);
            clicaLinha(filho<plat::Grade>(d.get(), "grdAssistenteCCI"), 2, true);
            QVERIFY(!d->isVisible());
            QVERIFY(!cn->emTransacao());
        }
        {
            // After an include, Esc is answered Cancela and the dialog stays; then a double click
            // answered Não closes it.
            auto d = abre(true);
            filho<plat::CampoTexto>(d.get(), "txtCodigoProduto")->defineTexto(QStringLiteral("14000"));
            filho<plat::CampoTexto>(d.get(), "txtDescricaoProduto")->defineTexto(QStringLiteral("Rebite"));
            QTest::mouseClick(filho<QPushButton>(d.get(), "cmdIncluir_Produto"), Qt::LeftButton);
            mensagens.responde(plat::Resposta::Cancela);
            auto* g = filho<plat::Grade>(d.get(), "grdAssistenteCCI");
            QTest::keyClick(g, Qt::Key_Escape);
            QCOMPARE(mensagens.quantidade(), 1);
            QVERIFY(d->isVisible());
            mensagens.responde(plat::Resposta::Nao);
            clicaLinha(g, 1, true);
            QCOMPARE(mensagens.quantidade(), 2);
            QVERIFY(!d->isVisible());
        }
        // Only init's four rows are committed: 14000 was rolled back.
        QCOMPARE(gravados(m_banco->caminhoBanco()).size(), 4);
    }

    // The menu commands open the maintenance dialogs. Closing one while the assistant (or the
    // file-picking window) is open leaves that window current with its menus; with no working
    // window the menus are those of the empty main window. The flag is down again afterwards.
    void menusAoFechar_data()
    {
        // codigo is the expected vFormularioAtual: 0 with no window, 1 after opening a
        // declaration, 3 after the backup-restore command.
        QTest::addColumn<int>("codigo");
        QTest::addColumn<bool>("unidade");
        for (bool unidade : {false, true}) {
            const char* d = unidade ? "unidade" : "produto";
            QTest::addRow("%s, sem janela", d) << 0 << unidade;
            QTest::addRow("%s, assistente", d) << 1 << unidade;
            QTest::addRow("%s, seleção de arquivo", d) << 3 << unidade;
        }
    }

    void menusAoFechar()
    {
        QFETCH(int, codigo);
        QFETCH(bool, unidade);
        frmVUTKOR principal;
        principal.show();
        // The main window must load before its menu commands are used.
        QVERIFY(principal.MDIForm_Load());
        if (codigo == 1)
            principal.mnuDeclaracaoAbrir_Click();
        else if (codigo == 3)
            principal.mnuFerramentasRestaurarBackup_Click();
        QCOMPARE(vFormularioAtual, codigo);
        // The current working window, which must be the same once the dialog closes.
        JanelaTrabalho* janela = FormularioAtual();
        // Each of the nine menu items as its name with "+" when enabled or "-" when disabled,
        // taken before and after.
        const auto estado = [&principal] {
            QStringList r;
            for (const char* nome : {"mnuDeclaracaoNovaMensal", "mnuDeclaracaoNovaIndividual", "mnuDeclaracaoAbrir",
                                     "mnuDeclaracaoEliminar", "mnuDeclaracaoCopiarDeclaracao", "mnuDeclaracaoSalvar",
                                     "mnuDeclaracaoFechar", "mnuFerramentasTabelasProduto",
                                     "mnuFerramentasTabelasUnidMedida"})
                r << QString::fromLatin1(nome) + (principal.item(QLatin1String(nome))->isEnabled() ? "+" : "-");
            return r;
        };
        const QStringList antes = estado();
        // The text of status panel 1, which closing the dialog must leave as it was.
        const QString painel = principal.painel(1);

        QString aberto;
        bool manutencao = false;
        // When the modal dialog opens, this records its name and whether its Incluir button is
        // visible (maintenance mode), then clicks Cancela; with nothing changed no question is
        // asked.
        teste::QuandoModalAbrir([&](QWidget* d) {
            aberto = d->objectName();
            manutencao = d->findChild<QWidget*>(QStringLiteral("cmdIncluir_") +
                                                QLatin1String(unidade ? "UnidadeMedida" : "Produto"))
                             ->isVisible();
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("cmdCancela")), Qt::LeftButton);
        });
        // The menu command opens the dialog; the callback above closes it before trigger returns.
        if (unidade)
            principal.item(QStringLiteral("mnuFerramentasTabelasUnidMedida"))->trigger();
        else
            principal.item(QStringLiteral("mnuFerramentasTabelasProduto"))->trigger();

        QCOMPARE(aberto, QLatin1String(unidade ? "frmAssistenteMED" : "frmAssistenteCCI"));
        QVERIFY(manutencao);
        // Both maintenance flags are down once the dialog has closed.
        QVERIFY(!vManutencaoProduto && !vManutencaoUnidade);
        QCOMPARE(vFormularioAtual, codigo);
        QCOMPARE(FormularioAtual(), janela);
        QCOMPARE(estado(), antes);
        QCOMPARE(principal.painel(1), painel);
        principal.close();
    }
};

// Builds the test application's main, which runs every private slot of the class.
QTEST_MAIN(TesteAssistenteCCI)
#include "tst_assistentecci.moc"
