// Where a request to quit held by a box is made again: in the event loop of the step that asked,
// once that loop has nothing left to run. A step inside a dialog: the dialog's own loop, while
// the dialog is still up (the request closes it, then the program's loop ends). A step of the main
// loop that opens a dialog after its box: not inside that dialog, only once the step is done.
#include "platform/RetencaoSaida.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <QScopeGuard>

namespace {

// Counts the requests to quit that reach the program's handling, and those among them that came
// while `dialogo` was up.
class Vigia : public QObject {
public:
    explicit Vigia(const QDialog& dialogo) : m_dialogo(dialogo) { qApp->installEventFilter(this); }
    ~Vigia() override { qApp->removeEventFilter(this); }
    int atendidas = 0;
    int comODialogo = 0;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (evento->type() == QEvent::Quit && alvo == qApp) {
            ++atendidas;
            if (m_dialogo.isVisible())
                ++comODialogo;
        }
        return false;
    }

private:
    const QDialog& m_dialogo;
};

// The box of a step: a request to quit comes while it is up, held, and the box is answered.
void CaixaComPedido()
{
    const plat::RetemSaida caixa;
    QCoreApplication::quit();
}

} // namespace

class TesteRetencaoSaida : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { plat::RetemSaida::descarta(); }

    void lacoDoPasso_data()
    {
        QTest::addColumn<bool>("noDialogo");
        QTest::addColumn<int>("comODialogo");
        QTest::newRow("passo dentro do diálogo") << true << 1;
        QTest::newRow("passo que abre um diálogo depois da caixa") << false << 0;
    }
    void lacoDoPasso()
    {
        QFETCH(bool, noDialogo);
        QFETCH(int, comODialogo);
        // The dialog closed as the last window asks to quit on its own: only the held request counts.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        const auto restaura = qScopeGuard([] { QGuiApplication::setQuitOnLastWindowClosed(true); });
        QDialog dialogo;
        Vigia vigia(dialogo);
        bool prazo = false;
        bool passoTerminado = false;
        int antesDoFim = -1;
        QTimer limite;
        limite.setSingleShot(true);
        QObject::connect(&limite, &QTimer::timeout, [&prazo] {
            prazo = true;
            QCoreApplication::exit(0);
        });
        QTimer::singleShot(0, qApp, [&] {
            limite.start(2000);
            if (noDialogo) {
                QTimer::singleShot(0, &dialogo, [] { CaixaComPedido(); });
            } else {
                CaixaComPedido();
                // Closed by the step itself a little later: meanwhile its loop waits for events.
                QTimer::singleShot(50, &dialogo, &QDialog::accept);
            }
            dialogo.exec();
            antesDoFim = vigia.atendidas;
            passoTerminado = true;
        });
        QCoreApplication::exec();

        QVERIFY(!prazo);
        QVERIFY(passoTerminado);
        QCOMPARE(vigia.comODialogo, comODialogo);
        QCOMPARE(antesDoFim, comODialogo);
        QCOMPARE(vigia.atendidas, 1);
        QVERIFY(!plat::SaidaPendente());
    }
};

QTEST_MAIN(TesteRetencaoSaida)
#include "tst_retencaosaida.moc"
