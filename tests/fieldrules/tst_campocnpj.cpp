// The general form of the CNPJ rule, as the document pages use it: checked on leaving only.
#include "ApoioTeste.h"
#include "fieldrules/CampoCNPJ.h"
#include "platform/Abas.h"
#include "platform/CampoMascarado.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Builds the nesting the rule is bound to. The CNPJ field sits on page 1 of tabInterna, which is
// itself page 1 of tabDeclaracao. txtOutro follows the field, so a Tab that passes the check has
// somewhere to land.
class JanelaTeste : public QWidget {
public:
    plat::Abas* tabDeclaracao = new plat::Abas(this);
    plat::Abas* tabInterna = new plat::Abas;
    plat::CampoMascarado* mskCNPJ = new plat::CampoMascarado;
    plat::CampoTexto* txtOutro = new plat::CampoTexto;

    JanelaTeste()
    {
        tabDeclaracao->addTab(new QWidget, QStringLiteral("Dados Gerais"));
        tabDeclaracao->addTab(tabInterna, QStringLiteral("Produto Estrangeiro"));
        tabInterna->addTab(new QWidget, QStringLiteral("Produto"));
        auto* documento = new QWidget;
        auto* l = new QVBoxLayout(documento);
        l->addWidget(mskCNPJ);
        l->addWidget(txtOutro);
        tabInterna->addTab(documento, QStringLiteral("Documento de Origem"));
        (new QVBoxLayout(this))->addWidget(tabDeclaracao);
        // The page list runs from the outer tab control inward, one (control, index) pair per
        // level, matching where the field was placed above.
        vut::CampoCNPJ::Aplica(mskCNPJ, {{tabDeclaracao, 1}, {tabInterna, 1}});
    }
};

} // namespace

class TesteCampoCNPJ : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the typed digits, the expected message (empty for none) and its icon. An
    // all-zero entry is critical even when short, while a short entry or one with a wrong check
    // digit only warns.
    void saida_data()
    {
        QTest::addColumn<QString>("digitos");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("icone");
        QTest::newRow("vazio") << "" << "" << 0;
        QTest::newRow("válido") << "11222333000181" << "" << 0;
        QTest::newRow("zeros") << "00000000000000" << "CNPJ inválido." << int(plat::Icone::Critico);
        QTest::newRow("zeros incompleto") << "000" << "CNPJ inválido." << int(plat::Icone::Critico);
        QTest::newRow("dígito errado") << "11222333000182" << "CNPJ inválido." << int(plat::Icone::Exclamacao);
        QTest::newRow("incompleto") << "1122233300018" << "CNPJ inválido." << int(plat::Icone::Exclamacao);
    }
    void saida()
    {
        QFETCH(QString, digitos);
        QFETCH(QString, mensagem);
        QFETCH(int, icone);
        teste::Mensagens mensagens;
        JanelaTeste j;
        j.show();
        // The window must be active for the click, the keys and the focus comparisons to reach the
        // field; the pages are then selected so the field is visible.
        QApplication::setActiveWindow(&j);
        QVERIFY(QTest::qWaitForWindowActive(&j));
        j.tabDeclaracao->setTab(1);
        j.tabInterna->setTab(1);
        QCOMPARE(j.mskCNPJ->mascara(), QStringLiteral("##.###.###/####-##"));
        // Clicking a few pixels in from the left edge puts the caret at the mask's first position,
        // so the digits fill the mask from the start.
        QTest::mouseClick(j.mskCNPJ, Qt::LeftButton, {}, QPoint(4, j.mskCNPJ->height() / 2));
        QTest::keyClicks(j.mskCNPJ, digitos);
        QCOMPARE(mensagens.quantidade(), 0); // nothing on the last digit: only on leaving
        QTest::keyClick(j.mskCNPJ, Qt::Key_Tab);
        if (mensagem.isEmpty()) {
            QCOMPARE(mensagens.quantidade(), 0);
            QCOMPARE(QApplication::focusWidget(), j.txtOutro);
        } else {
            QCOMPARE(mensagens.textos(), QStringList({mensagem}));
            QCOMPARE(int(mensagens.ultima().icone), icone);
            QCOMPARE(mensagens.ultima().titulo, QStringLiteral("VUT - Vutaneira"));
            QCOMPARE(QApplication::focusWidget(), j.mskCNPJ);
            QCOMPARE(j.mskCNPJ->digitos(), digitos);
        }
    }
};

QTEST_MAIN(TesteCampoCNPJ)
#include "tst_campocnpj.moc"
