#pragma once
// Tab control of the declaration windows. Click tells the page being left; it runs on every
// change of page, by the user or by code, also for a change made inside a Click handler
// (that one runs nested, with the page the outer handler had just entered as the one left).
// Clicking another tab first runs the leave check of the field that has the focus; when the
// check fails (one message, the focus back on the field) the page stays, also when the message's
// answer leaves the window in the background for a while. This holds wherever the control sits,
// also in a window of the main window's area, whose frame would otherwise take the focus before
// the tab bar hears of the click. Ctrl+Tab and Ctrl+Shift+Tab change to the next and previous
// page of the innermost tab control around the focus, after the same leave check (the main
// window's area would take these keys to cycle its windows). The wheel over the tabs, which
// turns the pages where the style lets it, runs the same leave check first, only when it turns
// a page: a notch towards no page leaves the field alone.
#include <QPoint>
#include <QTabWidget>

class QWheelEvent;

namespace plat {

class Abas : public QTabWidget {
    Q_OBJECT
public:
    explicit Abas(QWidget* parent = nullptr);
    ~Abas() override;

    int tab() const { return currentIndex(); }
    // A change of page made by code leaves the field with the focus first, as a click does:
    // its check runs once, before the page goes, and a refusal keeps the page (the failure has
    // brought its own pages forward). While a failure is reported the page just changes.
    void setTab(int pagina);
    bool tabEnabled(int pagina) const { return isTabEnabled(pagina); }
    void setTabEnabled(int pagina, bool ativa) { QTabWidget::setTabEnabled(pagina, ativa); }

    // Ctrl+Tab (passo 1) or Ctrl+Shift+Tab (-1): the next enabled page, round the end. False
    // when there is no other page to go to (an outer tab control may take the key then).
    bool trocaPorTeclado(int passo);

    // Its height is the current page's: a short page shows no scroll bar and no empty band
    // because another page of the control is tall.
    QSize sizeHint() const override;

signals:
    void Click(int paginaAnterior);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* e) override;

private:
    // Before a click changes the page: false when the field being left refused it.
    bool saiDoCampo(bool focoJaMovido);
    // Before a change of page that moves no focus by itself: the entry field holding the window's
    // focus in the page shown is left first; false when it refused.
    bool saiDoCampoDaPagina();
    // Only the current page counts for the height (the others' vertical policy is Ignored).
    void ajustaPoliticasPaginas();
    // The wheel over the bar: true when it was handled here (a page turned after the field was
    // left, or the page kept), false to leave it to the bar.
    bool rodaNaBarra(QWheelEvent* e);

    int m_atual = -1;
    QPoint m_rodaAcumulada; // the parts of a notch the wheel has turned so far
};

} // namespace plat
