// The control that takes the focus comes into view in the scroll areas around it, however the
// focus came: set by code on a field below or above the view, inside an area within another
// area, on a page hidden or just shown, in a window in the background until it is active again,
// on a grid; a control already in view moves nothing, and a view the user scrolled away is not
// taken back by a later layout.
#include "platform/FocoVisivel.h"
#include "platform/Nomeado.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

namespace {

void Processa()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
}

// Whether the whole of `w` lies inside the viewport of every scroll area around it.
bool AVista(const QWidget* w)
{
    for (const QScrollArea* a : plat::RolagensEmVolta(w))
        if (!a->viewport()->rect().contains(QRect(w->mapTo(a->viewport(), QPoint(0, 0)), w->size())))
            return false;
    return true;
}

// A window of two pages, each a column of thirty fields in a page's scroll area; the first
// page holds, below its fields, a short scroll area of its own with ten fields and a grid.
struct Janela {
    QWidget w;
    QTabWidget* abas = new QTabWidget;
    QList<QLineEdit*> campos[2];
    QScrollArea* interna = new QScrollArea;
    QList<QLineEdit*> internos;
    QTableWidget* grade = new QTableWidget(20, 3);
    QLabel* legenda = new QLabel(QStringLiteral("Legenda"));

    Janela()
    {
        for (int p = 0; p < 2; ++p) {
            auto* pagina = new QWidget;
            auto* l = new QVBoxLayout(pagina);
            for (int i = 0; i < 30; ++i)
                l->addWidget(campos[p].emplaceBack(new QLineEdit(QStringLiteral("%1.%2").arg(p).arg(i))));
            if (p == 0) {
                auto* conteudo = new QWidget;
                auto* li = new QVBoxLayout(conteudo);
                for (int i = 0; i < 10; ++i)
                    li->addWidget(internos.emplaceBack(new QLineEdit));
                interna->setWidget(conteudo);
                interna->setFixedHeight(100);
                l->addWidget(interna);
                l->addWidget(grade);
                l->addWidget(legenda);
            }
            abas->addTab(plat::paginaRolavel(pagina), QStringLiteral("Página %1").arg(p));
        }
        (new QVBoxLayout(&w))->addWidget(abas);
        w.resize(400, 300);
        w.show();
        QApplication::setActiveWindow(&w);
        if (!QTest::qWaitForWindowActive(&w))
            qWarning("window not active");
        Processa();
    }
    QScrollArea* pagina(int p) const { return qobject_cast<QScrollArea*>(abas->widget(p)); }
};

} // namespace

class TesteFocoVisivel : public QObject {
    Q_OBJECT

private slots:
    void controleTrazidoAVista_data()
    {
        QTest::addColumn<QString>("caso");
        for (const char* caso : {"abaixo", "acima", "aninhado", "grade", "pagina escondida", "pagina recem mostrada",
                                 "janela inativa"})
            QTest::newRow(caso) << QString::fromLatin1(caso);
    }

    void controleTrazidoAVista()
    {
        QFETCH(QString, caso);
        Janela j;
        QScrollBar* barra = j.pagina(0)->verticalScrollBar();
        QVERIFY(barra->maximum() > 0);
        QWidget* alvo = nullptr;
        if (caso == QLatin1String("abaixo")) {
            alvo = j.campos[0][25];
            alvo->setFocus();
        } else if (caso == QLatin1String("acima")) {
            j.campos[0][29]->setFocus();
            barra->setValue(barra->maximum());
            alvo = j.campos[0][0];
            alvo->setFocus();
        } else if (caso == QLatin1String("aninhado")) {
            alvo = j.internos[9];
            alvo->setFocus();
        } else if (caso == QLatin1String("grade")) {
            alvo = j.grade;
            alvo->setFocus();
        } else if (caso == QLatin1String("pagina escondida")) {
            // Given the focus while its page is hidden, brought into view once the page shows.
            alvo = j.campos[1][28];
            alvo->setFocus();
            QCOMPARE(QApplication::focusWidget(), alvo);
            Processa();
            j.abas->setCurrentIndex(1);
        } else if (caso == QLatin1String("pagina recem mostrada")) {
            // A page shown for the first time, the focus given before its layouts have run.
            j.abas->setCurrentIndex(1);
            alvo = j.campos[1][28];
            alvo->setFocus();
        } else if (caso == QLatin1String("janela inativa")) {
            // A message box up: the field given the focus meanwhile comes into view when the
            // window is active again.
            QWidget caixa;
            caixa.show();
            QApplication::setActiveWindow(&caixa);
            QVERIFY(QTest::qWaitForWindowActive(&caixa));
            alvo = j.campos[0][27];
            alvo->setFocus();
            Processa();
            caixa.hide();
            QApplication::setActiveWindow(&j.w);
            QVERIFY(QTest::qWaitForWindowActive(&j.w));
        }
        Processa();
        QCOMPARE(QApplication::focusWidget(), alvo);
        QVERIFY(AVista(alvo));
    }

    // A control in view moves nothing; the user's own scrolling stands until the focus moves.
    void vistaDoUsuarioMantida()
    {
        Janela j;
        QScrollBar* barra = j.pagina(0)->verticalScrollBar();
        barra->setValue(barra->maximum() / 3);
        Processa();
        const int valor = barra->value();
        QWidget* visivel = nullptr;
        for (QLineEdit* c : std::as_const(j.campos[0]))
            if (AVista(c)) {
                visivel = c;
                break;
            }
        QVERIFY(visivel);
        visivel->setFocus();
        Processa();
        QCOMPARE(barra->value(), valor);

        barra->setValue(barra->maximum());
        QVERIFY(!AVista(visivel));
        j.legenda->setText(QStringLiteral("Outra legenda, mais longa"));
        j.grade->setRowCount(25);
        Processa();
        QCOMPARE(barra->value(), barra->maximum());
    }

    // The page's scroll area is no stop of its own: Tab from the tab bar goes to the page's first
    // field, and Shift+Tab from that field back to the bar, as on a page that does not scroll.
    void rolagemSemParadaDeTab()
    {
        Janela j;
        QTabBar* barra = j.abas->tabBar();
        barra->setFocus(Qt::TabFocusReason);
        QTest::keyClick(barra, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), j.campos[0].first());
        QTest::keyClick(j.campos[0].first(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), barra);
    }
};

QTEST_MAIN(TesteFocoVisivel)
#include "tst_focovisivel.moc"
