#include "platform/FocoVisivel.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QEvent>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace plat {
namespace {

// Room left around a control brought into view, where the viewport has it: the caption above
// a field comes into view with it. As much as Qt's scroll area leaves on a Tab.
constexpr int MARGEM = 50;

// Moves `barra` so that [inicio, inicio + tamanho) lies inside the part in view,
// [vistaInicio, vistaInicio + vistaTamanho), in the scrolled contents' coordinates. `soSeCabe`:
// only where the whole fits in the view.
void Ajusta(QScrollBar* barra, int inicio, int tamanho, int vistaInicio, int vistaTamanho, bool soSeCabe)
{
    if (inicio >= vistaInicio && inicio + tamanho <= vistaInicio + vistaTamanho)
        return;
    if (soSeCabe && tamanho > vistaTamanho)
        return;
    int novo = inicio; // larger than the view: its start, where the text begins
    if (tamanho <= vistaTamanho) {
        const int margem = std::clamp((vistaTamanho - tamanho) / 2, 0, MARGEM);
        novo = inicio < vistaInicio ? inicio - margem : inicio + tamanho + margem - vistaTamanho;
    }
    barra->setValue(barra->value() + novo - vistaInicio);
}

// How the focus came to the control that has it: the reason of the last focus-in, which Qt
// sends before it reports the change.
class RazaoDoFoco : public QObject {
public:
    explicit RazaoDoFoco(QObject* pai) : QObject(pai) {}

    Qt::FocusReason de(const QWidget* w) const { return w && w == m_controle ? m_razao : Qt::OtherFocusReason; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::FocusIn && objeto->isWidgetType()) {
            m_controle = static_cast<QWidget*>(objeto);
            m_razao = static_cast<QFocusEvent*>(evento)->reason();
        }
        return false;
    }

private:
    QPointer<QWidget> m_controle;
    Qt::FocusReason m_razao = Qt::OtherFocusReason;
};

void Mostra(QWidget* controle, bool pressionado);

// Hears every change of focus in the application and brings the control that took it into
// view. Where that control cannot be measured yet (its page hidden, or being shown and not
// laid out), it watches the scroll areas around it until they are shown and settled, and
// brings it into view then; the next change of focus ends the watch.
class VigiaDoFoco : public QObject {
public:
    explicit VigiaDoFoco(QApplication* app) : QObject(app), m_razao(new RazaoDoFoco(this))
    {
        app->installEventFilter(m_razao);
        connect(app, &QApplication::focusChanged, this, [this] { segue(); });
    }

    bool agendado() const { return m_agendado; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        switch (evento->type()) {
        case QEvent::Show:
        case QEvent::Resize:
        case QEvent::LayoutRequest:
            agenda();
            break;
        default:
            break;
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    void segue()
    {
        solta();
        // Changes of focus nest (a check run by the field being left may take the focus back):
        // the one that counts is where the focus is now.
        QWidget* foco = QApplication::focusWidget();
        if (!foco)
            return;
        // The clerk pressed the control, or its popup closed, where he sees it: moving the page
        // then would move the list from under its popup and push the controls he works with
        // out of view. A list's entries show whole in its popup wherever the list lies; a
        // control larger than the view shows no more of itself for being moved.
        const Qt::FocusReason razao = m_razao->de(foco);
        if (razao == Qt::PopupFocusReason || (razao == Qt::MouseFocusReason && qobject_cast<QComboBox*>(foco)))
            return;
        const QList<QScrollArea*> rolagens = RolagensEmVolta(foco);
        if (rolagens.isEmpty())
            return;
        m_alvo = foco;
        m_pressionado = razao == Qt::MouseFocusReason;
        for (QScrollArea* r : rolagens) {
            r->installEventFilter(this);
            m_rolagens << r;
        }
        // At once, for what reads the view before the pending layouts run; again once they have.
        if (foco->isVisible())
            Mostra(foco, m_pressionado);
        agenda();
    }

    void agenda()
    {
        if (m_agendado || !m_alvo)
            return;
        m_agendado = true;
        QMetaObject::invokeMethod(this, [this] { conclui(); }, Qt::QueuedConnection);
    }

    void conclui()
    {
        m_agendado = false;
        QPointer<QWidget> foco = m_alvo;
        if (!foco || foco != QApplication::focusWidget()) {
            solta();
            return;
        }
        if (!foco->isVisible())
            return; // its page is not shown: its area's showing calls again
        Mostra(foco, m_pressionado);
        // A page just shown gets its size from requests handled after this call was posted,
        // and they post more: once more after those. Layouts are left to settle in their own
        // time (settling them from here gives some pages other sizes).
        if (++m_rodadas < 2) {
            agenda();
            return;
        }
        solta();
    }

    void solta()
    {
        for (const QPointer<QScrollArea>& r : std::as_const(m_rolagens))
            if (r)
                r->removeEventFilter(this);
        m_rolagens.clear();
        m_alvo = nullptr;
        m_rodadas = 0;
    }

    RazaoDoFoco* m_razao;
    QPointer<QWidget> m_alvo;
    bool m_pressionado = false;
    QList<QPointer<QScrollArea>> m_rolagens;
    bool m_agendado = false;
    int m_rodadas = 0;
};

} // namespace

namespace {

QPointer<VigiaDoFoco>& Vigia()
{
    static QPointer<VigiaDoFoco> vigia;
    return vigia;
}

} // namespace

void SegueFocoNasRolagens()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!Vigia() && app)
        Vigia() = new VigiaDoFoco(app);
}

bool FocoAindaRolando()
{
    return Vigia() && Vigia()->agendado();
}

QList<QScrollArea*> RolagensEmVolta(const QWidget* controle)
{
    QList<QScrollArea*> rolagens;
    for (QWidget* p = controle ? controle->parentWidget() : nullptr; p && !p->isWindow(); p = p->parentWidget())
        if (auto* r = qobject_cast<QScrollArea*>(p); r && r->widget() && r->widget()->isAncestorOf(controle))
            rolagens << r;
    return rolagens;
}

namespace {

// An option comes into view with the rest of its group (the options that share its parent)
// where the view holds them all: the arrows move the choice among them, and the clerk sees
// every choice, not the one he is on beside a neighbour cut at the edge.
void GrupoDaOpcao(QWidget* controle, const QList<QScrollArea*>& rolagens, QWidget*& alvo, QRect& r)
{
    QWidget* pai = controle->parentWidget();
    if (!qobject_cast<QRadioButton*>(controle) || !pai || rolagens.isEmpty())
        return;
    QRect grupo;
    for (const QRadioButton* o : pai->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (o->isVisible())
            grupo |= o->geometry();
    const QSize vista = rolagens.constFirst()->viewport()->size();
    if (grupo.width() > vista.width() || grupo.height() > vista.height())
        return;
    alvo = pai;
    r = grupo;
}

void Mostra(QWidget* controle, bool pressionado)
{
    QWidget* alvo = controle;
    QRect r = controle->rect(); // in `alvo`'s coordinates
    const QList<QScrollArea*> rolagens = RolagensEmVolta(controle);
    GrupoDaOpcao(controle, rolagens, alvo, r);
    for (QScrollArea* rolagem : rolagens) {
        QWidget* conteudo = rolagem->widget();
        QWidget* vista = rolagem->viewport();
        const QRect noConteudo(alvo->mapTo(conteudo, r.topLeft()), r.size());
        const QRect visto(-conteudo->pos(), vista->size());
        Ajusta(rolagem->horizontalScrollBar(), noConteudo.left(), noConteudo.width(), visto.left(), visto.width(),
               pressionado);
        Ajusta(rolagem->verticalScrollBar(), noConteudo.top(), noConteudo.height(), visto.top(), visto.height(),
               pressionado);
        // The area around this one must show what of the control this one shows now.
        r = QRect(alvo->mapTo(vista, r.topLeft()), r.size()) & vista->rect();
        if (r.isEmpty())
            return;
        alvo = vista;
    }
}

} // namespace

void MostraNasRolagens(QWidget* controle) { Mostra(controle, false); }

} // namespace plat
