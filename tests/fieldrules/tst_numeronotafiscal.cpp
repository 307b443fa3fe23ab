// The invoice número rule bound the way a document page binds it: its own message, an outer
// and an inner page to bring back, and a loading guard (the individual window's general data
// bind it without guard; those cases are in the window's tests).
#include "ApoioTeste.h"

#include "fieldrules/CampoNumeroNotaFiscal.h"
#include "platform/Abas.h"
#include "platform/CampoMascarado.h"

#include <QApplication>
#include <QClipboard>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

namespace {

const QString MENSAGEM = QStringLiteral("Número da nota fiscal de entrada inválido.");

struct Pagina : QWidget {
    plat::Abas* externas = new plat::Abas(this);
    plat::Abas* internas = new plat::Abas;
    plat::CampoMascarado* numero = new plat::CampoMascarado;
    bool carregando = false;

    Pagina()
    {
        externas->addTab(new QWidget, QStringLiteral("Gerais"));
        externas->addTab(internas, QStringLiteral("Produto"));
        internas->addTab(new QWidget, QStringLiteral("Produto"));
        auto* documentos = new QWidget;
        (new QVBoxLayout(documentos))->addWidget(numero);
        internas->addTab(documentos, QStringLiteral("Documentos"));
        (new QVBoxLayout(this))->addWidget(externas);
        vut::CampoNumeroNotaFiscal::Aplica(
            numero, {MENSAGEM, {{externas, 1}, {internas, 1}}, [this] { return carregando; }});
    }
};

} // namespace

class TesteNumeroNotaFiscal : public QObject {
    Q_OBJECT
private slots:
    void digitado_data()
    {
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("colado");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<bool>("recusado");
        QTest::newRow("seis dígitos") << "123456" << "" << "123456" << false;
        QTest::newRow("sétimo dígito") << "1234567" << "" << "123456" << false;
        QTest::newRow("letra") << "1a2" << "" << "12" << false;
        QTest::newRow("vírgula colada") << "1" << ",5" << "1" << false;
        QTest::newRow("colado longo") << "" << "12345678" << "123456" << false;
        QTest::newRow("zero") << "0" << "" << "0" << true;
        QTest::newRow("seis zeros") << "000000" << "" << "000000" << true;
        QTest::newRow("vazio") << "" << "" << "" << false;
    }
    void digitado()
    {
        QFETCH(QString, teclas);
        QFETCH(QString, colado);
        QFETCH(QString, resultado);
        QFETCH(bool, recusado);
        teste::Mensagens mensagens;
        Pagina p;
        p.resize(300, 200);
        p.show();
        QApplication::setActiveWindow(&p);
        QVERIFY(QTest::qWaitForWindowActive(&p));
        p.externas->setTab(1);
        p.internas->setTab(1);
        p.numero->setFocus();
        QTest::keyClicks(p.numero, teclas);
        if (!colado.isEmpty()) {
            QApplication::clipboard()->setText(colado);
            QTest::keyClick(p.numero, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(p.numero->texto(), resultado);

        // Left by a click on another page: a refused number keeps its pages and the focus.
        QTabBar* barra = p.externas->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(0).center());
        QCOMPARE(mensagens.quantidade(), recusado ? 1 : 0);
        if (recusado) {
            QCOMPARE(mensagens.ultima().texto, MENSAGEM);
            QCOMPARE(mensagens.ultima().icone, plat::Icone::Critico);
            QCOMPARE(mensagens.ultima().titulo, QStringLiteral("VUT - Vutaneira"));
            QCOMPARE(p.externas->tab(), 1);
            QCOMPARE(p.internas->tab(), 1);
            QCOMPARE(QApplication::focusWidget(), p.numero);

            // Tested with other pages in front (the switch itself kept quiet): both come back.
            {
                plat::ReporteFalha quieto;
                p.externas->setTab(0);
                p.internas->setTab(0);
            }
            QVERIFY(!vut::CampoNumeroNotaFiscal::LostFocus(
                p.numero, {MENSAGEM, {{p.externas, 1}, {p.internas, 1}}, [] { return false; }}));
            QCOMPARE(mensagens.quantidade(), 2);
            QCOMPARE(p.externas->tab(), 1);
            QCOMPARE(p.internas->tab(), 1);
        }
        QCOMPARE(p.numero->texto(), resultado);
    }

    // Written by code: six digits show in the display format; while loading nothing is
    // taken back and nothing refused.
    void escritoPorCodigo()
    {
        teste::Mensagens mensagens;
        Pagina p;
        p.numero->defineTexto(QStringLiteral("000123"));
        QCOMPARE(p.numero->text(), QStringLiteral("000.123"));
        QCOMPARE(p.numero->texto(), QStringLiteral("000123"));
        p.carregando = true;
        p.numero->defineTexto(QStringLiteral("1234567"));
        QCOMPARE(p.numero->texto(), QStringLiteral("1234567"));
        p.numero->defineTexto(QStringLiteral("0"));
        QVERIFY(vut::CampoNumeroNotaFiscal::LostFocus(p.numero, {MENSAGEM, {}, [] { return true; }}));
        QCOMPARE(mensagens.quantidade(), 0);
    }
};

QTEST_MAIN(TesteNumeroNotaFiscal)
#include "tst_numeronotafiscal.moc"
