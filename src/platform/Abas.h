#pragma once
// Tab control of the declaration windows. Click tells the page being left; it runs on every
// change of page, by the user or by code, also for a change made inside a Click handler
// (that one runs nested, with the page the outer handler had just entered as the one left).
// Clicking another tab first runs the leave check of the field that has the focus.
#include <QTabWidget>

namespace plat {

class Abas : public QTabWidget {
    Q_OBJECT
public:
    explicit Abas(QWidget* parent = nullptr);

    int tab() const { return currentIndex(); }
    void setTab(int pagina) { setCurrentIndex(pagina); }
    bool tabEnabled(int pagina) const { return isTabEnabled(pagina); }
    void setTabEnabled(int pagina, bool ativa) { QTabWidget::setTabEnabled(pagina, ativa); }

signals:
    void Click(int paginaAnterior);

protected:
    // A click on another tab first takes the focus from the field being edited, while its
    // page is still shown: when the field's leave check fails and keeps the focus, the page
    // stays where it is.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    int m_atual = -1;
};

} // namespace plat
