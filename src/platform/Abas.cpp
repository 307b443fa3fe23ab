#include "platform/Abas.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>

namespace plat {

Abas::Abas(QWidget* parent) : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, [this](int nova) {
        const int anterior = m_atual;
        m_atual = nova;
        // The first page added is no change of page the handlers should hear of.
        if (anterior < 0 || nova < 0)
            return;
        emit Click(anterior);
    });
    tabBar()->installEventFilter(this);
}

bool Abas::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == tabBar() && evento->type() == QEvent::MouseButtonPress) {
        auto* e = static_cast<QMouseEvent*>(evento);
        const int alvo = tabBar()->tabAt(e->position().toPoint());
        QWidget* pagina = currentWidget();
        QWidget* foco = QApplication::focusWidget();
        if (e->button() == Qt::LeftButton && alvo >= 0 && alvo != currentIndex() && isTabEnabled(alvo)
            && pagina && foco && pagina->isAncestorOf(foco)) {
            tabBar()->setFocus(Qt::MouseFocusReason);
            QWidget* depois = QApplication::focusWidget();
            if (depois != tabBar() && currentWidget() && depois && currentWidget()->isAncestorOf(depois))
                return true; // the field took the focus back: no change of page
        }
    }
    return QTabWidget::eventFilter(objeto, evento);
}

} // namespace plat
