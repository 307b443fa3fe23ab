#include "platform/Abas.h"
#include "platform/CampoTexto.h"
#include "platform/Foco.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPointingDevice>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

namespace plat {
namespace {

// Hears Ctrl+Tab and Ctrl+Shift+Tab before the widget with the focus, at the application: the
// main window's area of working windows listens there too and keeps these keys to itself.
class TeclasDeAbas : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress || !objeto->isWidgetType())
            return false;
        auto* e = static_cast<QKeyEvent*>(evento);
        const Qt::KeyboardModifiers m = e->modifiers();
        if (!(m & Qt::ControlModifier) || (m & Qt::AltModifier))
            return false;
        int passo = 0;
        if (e->key() == Qt::Key_Backtab || (e->key() == Qt::Key_Tab && (m & Qt::ShiftModifier)))
            passo = -1;
        else if (e->key() == Qt::Key_Tab)
            passo = 1;
        if (passo == 0)
            return false;
        for (QWidget* w = static_cast<QWidget*>(objeto); w; w = w->parentWidget()) {
            if (auto* abas = qobject_cast<Abas*>(w); abas && abas->trocaPorTeclado(passo))
                return true;
            if (w->isWindow())
                break;
        }
        return false;
    }
};

// Installed again by every tab control made or shown: the filter installed last hears first,
// and a tab control inside the main window's area is shown once that area exists.
void OuveTeclasDeAbas()
{
    static QPointer<TeclasDeAbas> filtro;
    if (!filtro)
        filtro = new TeclasDeAbas(qApp);
    qApp->installEventFilter(filtro);
}

} // namespace

Abas::Abas(QWidget* parent) : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, [this](int nova) {
        const int anterior = m_atual;
        m_atual = nova;
        ajustaPoliticasPaginas();
        // The first page added is no change of page the handlers should hear of.
        if (anterior < 0 || nova < 0)
            return;
        emit Click(anterior);
    });
    // A press on a tab gives the tab bar the focus before the press reaches it, so the field
    // being edited is always left (its check run) first, whoever else would have taken the
    // focus on the way (the frame of a window in the main window's area does).
    tabBar()->setFocusPolicy(Qt::StrongFocus);
    tabBar()->installEventFilter(this);
    // The arrows that scroll a bar too narrow for its tabs (a large font) are no Tab stops: Tab
    // from the bar goes to the page's first control, as at any width; the arrow keys on the bar
    // and a click reach every tab.
    for (QToolButton* seta : tabBar()->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        seta->setFocusPolicy(Qt::NoFocus);
    OuveTeclasDeAbas();
}

Abas::~Abas()
{
    // The pages still change while the base parts are destroyed: nothing of this object may
    // hear of it then.
    disconnect(this, &QTabWidget::currentChanged, this, nullptr);
}

bool Abas::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == tabBar()
        && (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonDblClick)) {
        auto* e = static_cast<QMouseEvent*>(evento);
        const QPoint ponto = e->position().toPoint();
        const int alvo = tabBar()->tabAt(ponto);
        // Only a user's press inside the bar has given it the focus on its way here.
        const bool focoJaMovido = e->spontaneous() && tabBar()->rect().contains(ponto);
        if (e->button() == Qt::LeftButton && alvo >= 0 && alvo != currentIndex() && isTabEnabled(alvo)
            && !saiDoCampo(focoJaMovido))
            return true;
    }
    if (objeto == tabBar() && evento->type() == QEvent::Wheel && rodaNaBarra(static_cast<QWheelEvent*>(evento)))
        return true;
    return QTabWidget::eventFilter(objeto, evento);
}

void Abas::showEvent(QShowEvent* e)
{
    OuveTeclasDeAbas();
    ajustaPoliticasPaginas();
    QTabWidget::showEvent(e);
}

void Abas::ajustaPoliticasPaginas()
{
    bool mudou = false;
    for (int i = 0; i < count(); ++i) {
        QWidget* pagina = widget(i);
        if (!pagina)
            continue;
        QSizePolicy politica = pagina->sizePolicy();
        const QSizePolicy::Policy vertical = i == currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        if (politica.verticalPolicy() != vertical) {
            politica.setVerticalPolicy(vertical);
            pagina->setSizePolicy(politica);
            mudou = true;
        }
    }
    if (mudou)
        updateGeometry();
}

QSize Abas::sizeHint() const
{
    // The base takes the tallest page; the bar and the frame add the same height to any page.
    QSize tamanho = QTabWidget::sizeHint();
    const QWidget* atual = currentWidget();
    if (!atual)
        return tamanho;
    int maisAlta = 0;
    for (int i = 0; i < count(); ++i)
        if (const QWidget* pagina = widget(i); pagina && isTabVisible(i))
            maisAlta = std::max(maisAlta, pagina->sizeHint().height());
    tamanho.setHeight(tamanho.height() - maisAlta + std::max(0, atual->sizeHint().height()));
    return tamanho.expandedTo(minimumSizeHint());
}

void Abas::setTab(int pagina)
{
    // Left to the page's hiding, the field would run its check in the middle of the change,
    // and the focus its failure gives back would be taken away again by the same change: a
    // second run of the check, a second message, the tabs and the pages out of step.
    if (pagina != currentIndex() && !ReportandoFalha() && !saiDoCampoDaPagina())
        return;
    setCurrentIndex(pagina);
}

bool Abas::saiDoCampoDaPagina()
{
    // Only an entry field has such a check; any other control keeps the focus the change gives.
    // The window's focus, whether or not the window is active: with it in the background (a box
    // just answered) the change would still take the focus from the field.
    QWidget* foco = window()->focusWidget();
    if (!qobject_cast<CampoTexto*>(foco) || !currentWidget() || !currentWidget()->isAncestorOf(foco))
        return true;
    return saiDoCampo(false);
}

bool Abas::rodaNaBarra(QWheelEvent* e)
{
    // A wheel that scrolls by pixels (a touch pad) only scrolls a bar too narrow for its tabs,
    // and a style that turns no page by the wheel leaves it to the page's parents: the bar keeps
    // these, and no page changes.
    QTabBar* barra = tabBar();
    const QPointingDevice* dispositivo = e->pointingDevice();
    if (!barra->isEnabled() || !barra->style()->styleHint(QStyle::SH_TabBar_AllowWheelScrolling, nullptr, barra)
        || (dispositivo && dispositivo->capabilities().testFlag(QInputDevice::Capability::PixelScroll)))
        return false;
    // The bar would turn one page a notch, counting the parts of a notch until one is whole, to
    // the nearest enabled page that way, never round the end. Judged here before the field is
    // left: a notch towards no page (the first page and the wheel up, the last and the wheel
    // down, only disabled pages beyond) leaves the field alone, as Ctrl+Tab does with no page to
    // go to; the bar is left no part of the wheel, so its count never runs apart from this one.
    m_rodaAcumulada += e->angleDelta();
    const int passosX = m_rodaAcumulada.x() / QWheelEvent::DefaultDeltasPerStep;
    const int passosY = m_rodaAcumulada.y() / QWheelEvent::DefaultDeltasPerStep;
    int passo = 0;
    if (passosX > 0 || passosY > 0)
        passo = -1;
    else if (passosX < 0 || passosY < 0)
        passo = 1;
    if (passo != 0)
        m_rodaAcumulada = QPoint();
    int alvo = -1;
    if (passo != 0) {
        for (int i = currentIndex() + passo; i >= 0 && i < count(); i += passo) {
            if (isTabEnabled(i) && isTabVisible(i)) {
                alvo = i;
                break;
            }
        }
    }
    if (alvo < 0) {
        // Not the bar's: the page's parents may scroll by it, as with the bar's own handling.
        e->ignore();
        return true;
    }
    e->accept();
    // Giving the bar no focus on its way, the wheel would leave the field only by the page's
    // hiding, in the middle of the change: the field is left first, and a refusal keeps the page.
    if (ReportandoFalha() || saiDoCampoDaPagina())
        setCurrentIndex(alvo);
    return true;
}

bool Abas::trocaPorTeclado(int passo)
{
    const int n = count();
    int alvo = currentIndex();
    for (int i = 1; i < n; ++i) {
        const int candidata = ((currentIndex() + passo * i) % n + n) % n;
        if (isTabEnabled(candidata)) {
            alvo = candidata;
            break;
        }
    }
    if (alvo == currentIndex() || !isEnabled())
        return false;
    // The focus goes to the tab bar, as a click would take it: the field being left runs its
    // check, and a failure keeps the page.
    if (saiDoCampo(false))
        setCurrentIndex(alvo);
    return true;
}

// A check that failed gave the focus back: the page stays, with its one message. A check that
// completed its field may have sent the focus on within the page (the month to the year): that
// field is left in its turn before the page changes, so its check does not run in the middle
// of the change. The focus looked at is the window's, which a window in the background keeps
// too (a box answered, the activation not yet given back): the change of page would move it all
// the same, and run the refused field's step a second time, with a second box.
bool Abas::saiDoCampo(bool focoJaMovido)
{
    if (ReportandoFalha())
        return false;
    QWidget* janela = window();
    QWidget* foco = janela->focusWidget();
    if (!foco || foco == tabBar())
        return true;
    // The press gave the tab bar the focus before it came here: the field left has run its step.
    if (focoJaMovido && UltimaSaidaRecusada())
        return false;
    QWidget* pagina = currentWidget();
    for (int rodada = 0; rodada < 4; ++rodada) {
        foco = janela->focusWidget();
        if (!foco || foco == tabBar() || !pagina || !pagina->isAncestorOf(foco))
            return true;
        const int marca = MarcaDevolucoes();
        tabBar()->setFocus(Qt::MouseFocusReason);
        if (MarcaDevolucoes() != marca)
            return false;
    }
    return true;
}

} // namespace plat
