// The DCR-E number, DCR number and reduction coefficient rules bound as the individual
// declaration window binds them, with its own messages, pages and key filters, on a small
// window built from the kit (the monthly window's binding is tested with its page).
#include "ApoioTeste.h"
#include "core/frmVUTKOR.h"
#include "fieldrules/CampoCoeficienteReducao.h"
#include "fieldrules/CampoNumeroDCR.h"
#include "fieldrules/CampoNumeroDCRE.h"
#include "fieldrules/Kit.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The three DCR-E texts go to the rule in the order year, sequence, length, and individual
// compares the one message shown on leaving a field against these constants, so a changed text has
// to change here as well.
const QString ANO_DCRE = QStringLiteral("Ano deve ser maior ou igual a 2001.");
const QString SEQUENCIA_DCRE = QStringLiteral("Número da DCR-E inválido.");
const QString COMPRIMENTO_DCRE = QStringLiteral("Número DCR-E inválido !");
const QString ANO_DCR = QStringLiteral("Ano deve ser menor ou igual a 2001 e maior ou igual a 1990.");
const QString INVALIDO_DCR = QStringLiteral("Número da DCR inválido.");
const QString MAIOR_QUE_ZERO = QStringLiteral("Campo deve ser maior que zero.");
const QString FAIXA = QStringLiteral("O coeficiente de redução deve ser um valor entre 0 e 100%.");

// The fields sit below the tab control, so that the page a failure brings back can be seen
// while the field stays reachable.
class JanelaTeste : public QWidget {
public:
    // Each field is created without a parent; addWidget on the window's layout reparents it to the
    // window, so all of them are deleted with it.
    plat::Abas* tabDeclaracao = new plat::Abas;
    plat::CampoTexto* txtInicio = new plat::CampoTexto;
    plat::CampoMascarado* mskDCRE = new plat::CampoMascarado;
    plat::CampoMascarado* mskDCR = new plat::CampoMascarado;
    plat::CampoMascarado* mskCoeficiente = new plat::CampoMascarado;
    plat::CampoTexto* txtFim = new plat::CampoTexto;
    // It starts with a non-empty value so individual can see the DCR-E rule overwrite it with the
    // typed digits, slash removed, even when the number is refused.
    QString vNumeroDocReducao = QStringLiteral("anterior");

    JanelaTeste()
    {
        // Three tabs are needed so that index 2, the page the rules are given, exists; mostra then
        // shows index 0.
        for (const char* titulo : {"Dados Gerais", "Produto Estrangeiro", "PI com PPB"})
            tabDeclaracao->addTab(new QWidget, QString::fromUtf8(titulo));
        auto* l = new QVBoxLayout(this);
        l->addWidget(tabDeclaracao);
        // The tab order follows the layout, so Tab in any rule field moves focus to the next
        // widget, and the coefficient field still has txtFim to move to.
        QWidget* ordem[] = {txtInicio, mskDCRE, mskDCR, mskCoeficiente, txtFim};
        for (QWidget* w : ordem)
            l->addWidget(w);
        for (size_t k = 1; k < std::size(ordem); ++k)
            QWidget::setTabOrder(ordem[k - 1], ordem[k]);

        // One page entry, tabDeclaracao at index 2; individual expects tab() to be 2 after every
        // refusal that brings back a page.
        const QList<plat::Pagina> pagina = {{tabDeclaracao, 2}};
        vut::CampoNumeroDCRE::Aplica(mskDCRE, {ANO_DCRE, SEQUENCIA_DCRE, COMPRIMENTO_DCRE, pagina,
                                               &vNumeroDocReducao, true});
        vut::ParametrosNumeroDCR dcr;
        dcr.mensagemAno = ANO_DCR;
        dcr.mensagemInvalido = INVALIDO_DCR;
        dcr.mensagemZero = MAIOR_QUE_ZERO;
        // With this false, an incomplete DCR is not refused as invalid but goes on to the year
        // check, as the row "DCR incompleto cai no ano" expects: "123" gives the year message.
        dcr.incompletoInvalido = false;
        dcr.paginas = pagina;
        dcr.filtraTeclas = true;
        vut::CampoNumeroDCR::Aplica(mskDCR, dcr);
        vut::CampoCoeficienteReducao::Aplica(mskCoeficiente, {FAIXA, pagina, true});
    }

    // The window must be active for keyClick to reach the fields and for focus to move; setting
    // tab 0 afterwards lets a test tell a page brought back (2) from none (0).
    void mostra()
    {
        show();
        QApplication::setActiveWindow(this);
        QVERIFY(QTest::qWaitForWindowActive(this));
        tabDeclaracao->setTab(0);
    }
    // Any name other than "DCR-E" or "DCR", "coeficiente" included, gives the coefficient field.
    plat::CampoMascarado* campo(const QString& nome) const
    {
        return nome == QLatin1String("DCR-E") ? mskDCRE : nome == QLatin1String("DCR") ? mskDCR : mskCoeficiente;
    }
};

} // namespace

class TesteRegrasReducao : public QObject {
    Q_OBJECT
private slots:
    // Each row types into one field from its first position, checks the text before Tab, then
    // checks the message, the page and the text after Tab.
    void individual_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("texto");    // as typed, after the key filter and the change steps
        QTest::addColumn<QString>("mensagem"); // empty: the field is left
        QTest::addColumn<int>("pagina");       // of tabDeclaracao afterwards (0 unless brought back)
        QTest::addColumn<QString>("depois");
        QTest::newRow("DCR-E sequência zero") << "DCR-E" << "200100000" << "200100000" << SEQUENCIA_DCRE << 2
                                              << "200100000";
        QTest::newRow("DCR-E ano") << "DCR-E" << "200012345" << "200012345" << ANO_DCRE << 2 << "200012345";
        // Eight digits get the length message but leave the page at 0, so this refusal brings back
        // no page.
        QTest::newRow("DCR-E comprimento sem página") << "DCR-E" << "20051234" << "20051234" << COMPRIMENTO_DCRE
                                                      << 0 << "20051234";
        // The key filter drops the spaces, the hyphen and the dot, leaving 9 digits; on leaving,
        // the number is shown in the pattern as 2005/12345.
        QTest::newRow("DCR-E filtro de teclas") << "DCR-E" << "2005 1234-5." << "200512345" << "" << 0
                                                << "2005/12345";
        // The zero check comes before the year check: 2005 is also outside 1990 to 2001, yet only
        // the zero message is shown.
        QTest::newRow("DCR zero antes do ano") << "DCR" << "000002005" << "00000/2005" << MAIOR_QUE_ZERO << 2
                                               << "00000/2005";
        QTest::newRow("DCR ano") << "DCR" << "123452002" << "12345/2002" << ANO_DCR << 2 << "12345/2002";
        QTest::newRow("DCR incompleto cai no ano") << "DCR" << "123" << "123  /    " << ANO_DCR << 2
                                                   << "123  /    ";
        QTest::newRow("DCR válido") << "DCR" << "123451990" << "12345/1990" << "" << 0 << "12345/1990";
        // Typed as 1005 the field fills as 100,5, which is above 100 and refused; 100 alone stays
        // 100 and is accepted.
        QTest::newRow("coeficiente acima de 100") << "coeficiente" << "1005" << "100,5" << FAIXA << 2 << "100,5";
        QTest::newRow("coeficiente 100") << "coeficiente" << "100" << "100" << "" << 0 << "100";
    }
    void individual()
    {
        QFETCH(QString, campo);
        QFETCH(QString, digitado);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        QFETCH(int, pagina);
        QFETCH(QString, depois);
        teste::Mensagens mensagens;
        JanelaTeste j;
        j.mostra();
        plat::CampoMascarado* f = j.campo(campo);
        f->setFocus(Qt::TabFocusReason);
        // Home puts the cursor at the field's first position, so the typed characters fill it from
        // the start.
        QTest::keyClick(f, Qt::Key_Home);
        QTest::keyClicks(f, digitado);
        QCOMPARE(f->texto(), texto);
        QTest::keyClick(f, Qt::Key_Tab);
        QCOMPARE(mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        if (!mensagem.isEmpty()) {
            QCOMPARE(mensagens.ultima().icone, plat::Icone::Critico);
            QCOMPARE(mensagens.ultima().titulo, vut::TITULO_SISTEMA);
        }
        // Focus stays in the field only when a message was shown; otherwise Tab has moved it on.
        QCOMPARE(QApplication::focusWidget() == f, !mensagem.isEmpty());
        QCOMPARE(j.tabDeclaracao->tab(), pagina);
        QCOMPARE(f->texto(), depois);
        if (campo == QLatin1String("DCR-E")) {
            // The copy is needed because QString::remove changes the string it is called on.
            QString digitos = texto;
            QCOMPARE(j.vNumeroDocReducao, digitos.remove(QLatin1Char('/')));
        }
    }

    // A full coefficient takes only Backspace here, even with its whole text selected.
    void coeficienteCheio()
    {
        teste::Mensagens mensagens;
        JanelaTeste j;
        j.mostra();
        j.mskCoeficiente->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(j.mskCoeficiente, QStringLiteral("12345"));
        QCOMPARE(j.mskCoeficiente->texto(), QStringLiteral("123,45"));
        // Leaving and returning with a Tab focus reason is what selects the whole text, as the
        // next check shows; the 9 typed over that selection is then refused.
        j.txtFim->setFocus(Qt::TabFocusReason);
        j.mskCoeficiente->setFocus(Qt::TabFocusReason);
        QCOMPARE(j.mskCoeficiente->selectedText(), QStringLiteral("123,45"));
        QTest::keyClick(j.mskCoeficiente, Qt::Key_9);
        QCOMPARE(j.mskCoeficiente->texto(), QStringLiteral("123,45"));
        QTest::keyClick(j.mskCoeficiente, Qt::Key_Backspace);
        QCOMPARE(j.mskCoeficiente->texto(), QString());
    }

    // The pattern the DCR-E number is shown in: places left of the first digit print nothing.
    void padraoNumerico_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("padrao");
        QTest::addColumn<QString>("esperado");
        // Nine digits take the shorter pattern; ten digits fill the pattern that has the check
        // digit.
        QTest::newRow("nove") << "200512345" << "####/#####" << "2005/12345";
        QTest::newRow("dez") << "2005123456" << "####/#####-#" << "2005/12345-6";
        // The four leading zeros fill the first group, left of the first non-zero digit, so that
        // group prints nothing and the result starts at the slash.
        QTest::newRow("zeros à esquerda") << "0000123456" << "####/#####-#" << "/12345-6";
        // Eleven digits go into ten places: the extra one lands in the first group, which prints
        // 12345.
        QTest::newRow("mais dígitos que lugares") << "12345678901" << "####/#####-#" << "12345/67890-1";
    }
    void padraoNumerico()
    {
        QFETCH(QString, numero);
        QFETCH(QString, padrao);
        QFETCH(QString, esperado);
        QCOMPARE(vut::FormataPadraoNumerico(numero, padrao), esperado);
    }
};

// QTEST_MAIN builds a QApplication, which the widgets these tests show need.
QTEST_MAIN(TesteRegrasReducao)
#include "tst_regrasreducao.moc"
