// The control that takes the focus comes into view in the scroll areas around it, however the
// focus came: set by code on a field below or above the view, inside an area within another
// area, on a page hidden or just shown, in a window in the background until it is active again,
// on a grid; a control already in view moves nothing, a view the user scrolled away is not
// taken back by a later layout, and a press moves the page only to complete what fits in it.
#include "ProgramaDourado.h"
#include "platform/FocoVisivel.h"
#include "platform/Nomeado.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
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

using teste::Processa; // events and layouts until the focus watcher has no round left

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

// A page wider than its view: a field at its left, and reaching past the view's right edge a
// list, a grid wider than the view and a field that fits the view.
struct PaginaLarga {
    QWidget w;
    QScrollArea* area = nullptr;
    QLineEdit* inicio = new QLineEdit;
    QComboBox* lista = new QComboBox;
    QTableWidget* grade = new QTableWidget(3, 8);
    QLineEdit* campo = new QLineEdit;

    PaginaLarga()
    {
        auto* pagina = new QWidget;
        auto* l = new QGridLayout(pagina);
        inicio->setFixedWidth(150);
        lista->addItems({QStringLiteral("Amazônia Ocidental"), QStringLiteral("Demais localidades do País")});
        lista->setFixedWidth(250);
        grade->setFixedSize(600, 120);
        campo->setFixedWidth(250);
        l->addWidget(inicio, 0, 0);
        l->addWidget(lista, 0, 1);
        l->addWidget(grade, 1, 1);
        l->addWidget(campo, 2, 1);
        l->setColumnStretch(2, 1);
        area = qobject_cast<QScrollArea*>(plat::paginaRolavel(pagina));
        (new QVBoxLayout(&w))->addWidget(area);
        w.resize(400, 400);
        w.show();
        QApplication::setActiveWindow(&w);
        if (!QTest::qWaitForWindowActive(&w))
            qWarning("window not active");
        Processa();
        inicio->setFocus(Qt::TabFocusReason);
        Processa();
    }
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

    // A press moves the page only to complete a control that fits the view: a list (its popup
    // shows the entries) and a control larger than the view stay where they were pressed, and
    // the list's popup closing moves nothing either; the field at the left stays in view. Tab
    // into the list still brings it whole.
    void pressaoMoveSoOQueCabe_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<bool>("rola");
        QTest::newRow("lista pressionada") << "lista" << false;
        QTest::newRow("grade maior que a vista") << "grade" << false;
        QTest::newRow("campo cortado") << "campo" << true;
        QTest::newRow("Tab na lista") << "tab" << true;
    }
    void pressaoMoveSoOQueCabe()
    {
        QFETCH(QString, caso);
        QFETCH(bool, rola);
        PaginaLarga p;
        QScrollBar* barra = p.area->horizontalScrollBar();
        QCOMPARE(barra->value(), 0);
        const int vista = p.area->viewport()->width();
        QWidget* alvo = caso == QLatin1String("grade") ? static_cast<QWidget*>(p.grade)
                        : caso == QLatin1String("campo") ? static_cast<QWidget*>(p.campo)
                                                         : static_cast<QWidget*>(p.lista);
        const int x = alvo->mapTo(p.area->viewport(), QPoint(0, 0)).x();
        QVERIFY(x < vista - 20 && x + alvo->width() > vista);
        if (caso == QLatin1String("lista")) {
            QTest::mousePress(p.lista, Qt::LeftButton, {}, QPoint(8, p.lista->height() / 2));
            Processa();
            QVERIFY(p.lista->view()->isVisible());
            QCOMPARE(barra->value(), 0);
            QTest::keyClick(p.lista->view(), Qt::Key_End);
            QTest::keyClick(p.lista->view(), Qt::Key_Return);
        } else if (caso == QLatin1String("grade")) {
            QTest::mouseClick(p.grade->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        } else if (caso == QLatin1String("campo")) {
            QTest::mouseClick(p.campo, Qt::LeftButton, {}, QPoint(8, p.campo->height() / 2));
        } else {
            QTest::keyClick(p.inicio, Qt::Key_Tab);
        }
        Processa();
        QCOMPARE(QApplication::focusWidget(), alvo);
        if (caso == QLatin1String("lista"))
            QCOMPARE(p.lista->currentIndex(), 1);
        if (rola) {
            QVERIFY(AVista(alvo));
        } else {
            QCOMPARE(barra->value(), 0);
            QVERIFY(AVista(p.inicio));
        }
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
