// The NCM and currency lookups: their lists, the filter, OK, Esc and the double click.
#include "ApoioTeste.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "reference/DestinosConsulta.h"
#include "reference/DialogoConsultaCodigo.h"
#include "reference/SqlReferencia.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTest>

using namespace vut;

namespace {

// Stops the run with qFatal when the named control is missing.
template <class W>
W* filho(QWidget* pai, const char* nome)
{
    W* w = pai->findChild<W*>(QString::fromLatin1(nome));
    if (!w)
        qFatal("no control %s", nome);
    return w;
}

// Texts of column c in the data rows; row 0 is the heading and is skipped.
QStringList coluna(plat::Grade* g, int c)
{
    QStringList r;
    for (int i = 1; i < g->rows(); ++i)
        r << g->textMatrix(i, c);
    return r;
}

// The monthly PE page's NCM field and description, and its insurance currency of the DI.
class Mensal : public QWidget {
public:
    // The tests expect the lookups, when vOrigemNCM and vOrigemMoeda name this page, to write into
    // these fields by their object names.
    Mensal()
    {
        setObjectName(QStringLiteral("frmVUTmensalNovo"));
        ncm = new plat::CampoMascarado(this);
        ncm->setObjectName(QStringLiteral("mskNumNCMPE"));
        // The mask makes digitos return "1234" after defineTexto("1234"), which okEmListaVazia
        // relies on.
        ncm->defineMascara(QStringLiteral("####.##.##"));
        descricao = new plat::CampoTexto(this);
        descricao->setObjectName(QStringLiteral("txtDescrNCMPE"));
        moeda = new plat::CampoTexto(this);
        DefineElemento(moeda, QStringLiteral("txtMoedaDI_PE"), 2);
    }
    plat::CampoMascarado* ncm;
    plat::CampoTexto* descricao;
    plat::CampoTexto* moeda;
};

} // namespace

class TesteConsultaCodigo : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::BancoTeste> m_banco;
    std::unique_ptr<Mensal> m_mensal;

    // The filter is set in vCodigoPesquisa before the dialog is built, so the first list is
    // already filtered. For example " 9 " shows only 978.
    template <class D>
    std::unique_ptr<D> abre(const QString& filtro)
    {
        vCodigoPesquisa = filtro;
        auto d = std::make_unique<D>();
        d->show();
        QCoreApplication::processEvents();
        return d;
    }

private slots:
    void init()
    {
        // NCM rows are inserted out of code order (84713019, 84713012, 73181500) and the
        // currencies as 220, 978, 790, so the lists show that the dialogs sort by code.
        m_banco = std::make_unique<teste::BancoTeste>();
        const auto ncm = [](const char* c, const char* d, const char* u) {
            ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO NCM_ITEM VALUES (?, ?, ?)"), {c, d, u}));
        };
        ncm("84713019", "Outras máquinas automáticas para processamento de dados, portáteis", "UNIDADE");
        ncm("84713012", "Computadores portáteis de peso inferior a 3,5 kg", "UNIDADE");
        ncm("73181500", "Outros parafusos e pinos ou pernos, roscados", "QUILOGRAMA LIQUIDO");
        for (const auto& [c, n] : {std::pair{"220", "DOLAR DOS EUA"}, std::pair{"978", "EURO"},
                                   std::pair{"790", "REAL BRASIL"}})
            ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO MOEDA VALUES (?, ?)"), {c, n}));
        // The page must exist and be shown before a lookup writes into it. The origin variables
        // name it as the target of both lookups.
        m_mensal = std::make_unique<Mensal>();
        m_mensal->show();
        vOrigemNCM = QStringLiteral("produtoPEMensal");
        vOrigemMoeda = QStringLiteral("produtoPEMensalDISI");
    }

    // Destroys the page before the database it was seeded alongside.
    void cleanup()
    {
        m_mensal.reset();
        m_banco.reset();
    }

    // The shown form of a code: eight places filled from the right, blanks in front of a short
    // code, a longer one's extra characters kept in front; whatever the characters are.
    void formataNCM_data()
    {
        // Codes are right-aligned into eight places, with dots after the fourth and sixth. For
        // example "123" becomes "     123" and then "    . 1.23". With "8714100099" the last six
        // give "00.99" and the extra two stay in front: "871410.00.99".
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("formatado");
        QTest::newRow("oito") << "87141000" << "8714.10.00";
        QTest::newRow("vazio") << "" << "    .  .  ";
        QTest::newRow("nulo") << QString() << "    .  .  ";
        QTest::newRow("um") << "1" << "    .  . 1";
        QTest::newRow("três") << "123" << "    . 1.23";
        QTest::newRow("quatro") << "1234" << "    .12.34";
        QTest::newRow("sete") << "8714100" << " 871.41.00";
        QTest::newRow("nove, branco no fim") << "87141000 " << "87141.00.0 ";
        QTest::newRow("dez") << "8714100099" << "871410.00.99";
        QTest::newRow("já formatado") << "8714.10.00" << "8714.1.0..00";
        QTest::newRow("acentos") << "ãé" << "    .  .ãé";
    }
    void formataNCM()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, formatado);
        QCOMPARE(FormataNCM(codigo), formatado);
    }

    // Codes formatted dddd.dd.dd in code order, the first current; "Aplicar" takes the digits
    // of the masked filter field.
    void listaNCM()
    {
        auto d = abre<frmAssistNCM>(QString());
        QCOMPARE(d->windowTitle(), QStringLiteral("Selecione a NCM"));
        auto* g = filho<plat::Grade>(d.get(), "grdAssistNCM");
        QCOMPARE(coluna(g, 2), QStringList({"7318.15.00", "8471.30.12", "8471.30.19"}));
        QCOMPARE(coluna(g, 4), QStringList({"QUILOGRAMA LIQUIDO", "UNIDADE", "UNIDADE"}));
        QCOMPARE(g->row(), 1);
        QCOMPARE(g->textMatrix(0, 2), QStringLiteral("Código de NCM"));
        QCOMPARE(g->textMatrix(0, 3), QStringLiteral("Descrição da NCM"));
        QCOMPARE(g->textMatrix(0, 4), QStringLiteral("Unidade de Medida"));
        // Column 1 stays hidden; only the code, the description and the unit are shown besides
        // column 0.
        QVERIFY(g->isColumnHidden(1));
        QVERIFY(g->columnWidth(3) > g->columnWidth(2) && g->columnWidth(3) > g->columnWidth(4));
        // The visible columns fit within the grid's width.
        QVERIFY(g->columnWidth(0) + g->columnWidth(2) + g->columnWidth(3) + g->columnWidth(4) <= g->width());
        teste::Captura(d.get(), QStringLiteral("frmAssistNCM"));

        auto* txtCodigo = filho<plat::CampoMascarado>(d.get(), "txtCodigo");
        QCOMPARE(txtCodigo->texto(), QString());
        txtCodigo->setFocus();
        // Types into the masked field. Aplicar copies its digits "8471" into vCodigoPesquisa and
        // lists only the two codes starting with 8471.
        QTest::keyClicks(txtCodigo, QStringLiteral("8471"));
        QTest::mouseClick(filho<QPushButton>(d.get(), "cmdFiltro"), Qt::LeftButton);
        QCOMPARE(vCodigoPesquisa, QStringLiteral("8471"));
        QCOMPARE(coluna(g, 2), QStringList({"8471.30.12", "8471.30.19"}));
    }

    void listaMoeda()
    {
        auto d = abre<frmAssistMoeda>(QStringLiteral(" 9 "));
        QCOMPARE(d->windowTitle(), QStringLiteral("Selecione a Moeda"));
        auto* g = filho<plat::Grade>(d.get(), "grdAssistMoeda");
        QCOMPARE(coluna(g, 2), QStringList({"978"}));
        auto* txtCodigo = filho<plat::CampoMascarado>(d.get(), "txtCodigo");
        // The filter keeps the NCM lookup's mask; the digits typed are the filter.
        QCOMPARE(txtCodigo->mascara(), QStringLiteral("####.##.##"));
        // The field is empty, so Aplicar clears the " 9 " filter and all three currencies return
        // in code order.
        QTest::mouseClick(filho<QPushButton>(d.get(), "cmdFiltro"), Qt::LeftButton);
        QCOMPARE(coluna(g, 2), QStringList({"220", "790", "978"}));
        // The descriptions follow their codes: 790 is REAL BRASIL although it was inserted last.
        QCOMPARE(coluna(g, 3), QStringList({"DOLAR DOS EUA", "REAL BRASIL", "EURO"}));
        QCOMPARE(g->textMatrix(0, 2), QStringLiteral("Código da Moeda"));
        QCOMPARE(g->textMatrix(0, 3), QStringLiteral("Descrição da Moeda"));
        QVERIFY(g->columnWidth(0) + g->columnWidth(2) + g->columnWidth(3) <= g->width());
        teste::Captura(d.get(), QStringLiteral("frmAssistMoeda"));
        // "7" keeps only 790 even though 978 also contains a 7, so the filter matches the start of
        // the code.
        QTest::keyClicks(txtCodigo, QStringLiteral("7"));
        QTest::mouseClick(filho<QPushButton>(d.get(), "cmdFiltro"), Qt::LeftButton);
        QCOMPARE(coluna(g, 2), QStringList({"790"}));
    }

    // A filter that finds nothing leaves the list empty and the dialog open; OK, Enter and a
    // double click then do nothing.
    void okEmListaVazia_data()
    {
        QTest::addColumn<bool>("ncm");
        QTest::newRow("ncm") << true;
        QTest::newRow("moeda") << false;
    }

    void okEmListaVazia()
    {
        QFETCH(bool, ncm);
        teste::Mensagens mensagens;
        // The page fields are preset, so any write by the dialog would show in the final
        // comparisons.
        m_mensal->ncm->defineTexto(QStringLiteral("1234"));
        m_mensal->moeda->defineTexto(QStringLiteral("9"));
        std::unique_ptr<DialogoConsultaCodigo> d;
        if (ncm)
            d = abre<frmAssistNCM>(QString());
        else
            d = abre<frmAssistMoeda>(QString());
        auto* txtCodigo = filho<plat::CampoMascarado>(d.get(), "txtCodigo");
        // No code starts with 5555, so only the heading row remains.
        QTest::keyClicks(txtCodigo, QStringLiteral("5555"));
        QTest::mouseClick(filho<QPushButton>(d.get(), "cmdFiltro"), Qt::LeftButton);
        QCOMPARE(d->grade()->rows(), 1);
        QTest::mouseClick(filho<QPushButton>(d.get(), "cmdOk"), Qt::LeftButton);
        // OK, Enter in the filter and a double click on the empty grid must all leave the dialog
        // open and the page unchanged.
        QTest::keyClick(txtCodigo, Qt::Key_Return);
        QTest::mouseDClick(d->grade()->viewport(), Qt::LeftButton);
        QVERIFY(d->isVisible());
        QCOMPARE(mensagens.quantidade(), 0);
        QCOMPARE(m_mensal->ncm->digitos(), QStringLiteral("1234"));
        QCOMPARE(m_mensal->moeda->texto(), QStringLiteral("9"));
    }

    // Enter in the filter field runs OK on the current row; the typed filter is not applied.
    void enterNoFiltro()
    {
        // With filter 8471 the rows are 8471.30.12 and 8471.30.19, so the click on row 2 selects
        // 8471.30.19.
        auto d = abre<frmAssistNCM>(QStringLiteral("8471"));
        auto* g = d->grade();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(2, 2).center());
        auto* txtCodigo = filho<plat::CampoMascarado>(d.get(), "txtCodigo");
        txtCodigo->setFocus();
        // "7318" is typed but not applied. Enter runs OK on the selected row and writes its
        // formatted code and description to the page.
        QTest::keyClicks(txtCodigo, QStringLiteral("7318"));
        QTest::keyClick(txtCodigo, Qt::Key_Return);
        QVERIFY(!d->isVisible());
        QCOMPARE(m_mensal->ncm->texto(), QStringLiteral("8471.30.19"));
        QCOMPARE(m_mensal->descricao->texto(),
                 QStringLiteral("Outras máquinas automáticas para processamento de dados, portáteis"));
    }

    // A double click on the heading row writes the current data row; the currency writes the
    // code only, into the insurance element.
    void duploCliqueNoTitulo()
    {
        auto d = abre<frmAssistMoeda>(QString());
        auto* g = d->grade();
        // Row 3 is 978 in the order 220, 790, 978.
        g->setRow(3);
        // Double-clicks inside the heading section of column 2, five pixels in from its left edge.
        QTest::mouseDClick(g->horizontalHeader()->viewport(), Qt::LeftButton, {},
                           QPoint(g->horizontalHeader()->sectionViewportPosition(2) + 5, 5));
        QVERIFY(!d->isVisible());
        QCOMPARE(m_mensal->moeda->texto(), QStringLiteral("978"));
        // The currency writes only its code, so the NCM description stays empty.
        QCOMPARE(m_mensal->descricao->texto(), QString());
    }

    // Esc in the list and "Cancela" close without writing.
    void fecharSemEscrever()
    {
        m_mensal->ncm->defineTexto(QStringLiteral("8471"));
        {
            // Each block destroys its dialog before the next one opens. The page must keep its
            // "8471" and empty description after both closes.
            auto d = abre<frmAssistNCM>(QStringLiteral("8471"));
            d->grade()->setFocus();
            QTest::keyClick(d->grade(), Qt::Key_Escape);
            QVERIFY(!d->isVisible());
        }
        {
            auto d = abre<frmAssistNCM>(QStringLiteral("8471"));
            QTest::mouseClick(filho<QPushButton>(d.get(), "cmdCancela"), Qt::LeftButton);
            QVERIFY(!d->isVisible());
        }
        QCOMPARE(m_mensal->ncm->digitos(), QStringLiteral("8471"));
        QCOMPARE(m_mensal->descricao->texto(), QString());
    }
};

// Builds main, which runs each private slot with init and cleanup around it.
QTEST_MAIN(TesteConsultaCodigo)
#include "tst_consultacodigo.moc"
