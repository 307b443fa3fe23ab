#include "platform/Opcoes.h"

#include "platform/Foco.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>

#include <cstdlib>
#include <tuple>

namespace plat {
namespace {
bool EntradaReal(const QFocusEvent* e)
{
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}
} // namespace

BotaoOpcao::BotaoOpcao(QWidget* parent) : BotaoOpcao(QString(), parent) {}

BotaoOpcao::BotaoOpcao(const QString& texto, QWidget* parent) : QRadioButton(texto, parent)
{
    connect(this, &QAbstractButton::toggled, this, [this](bool ligado) {
        // Before the Click: a step that moves the focus finds the group's stop where it belongs.
        defineParadaDoGrupo();
        // The choice fills what it opens (a kind's grid and its first row): one fill.
        if (ligado) {
            const Preenchimento preenchimento(this);
            emit Click();
        }
    });
}

QList<BotaoOpcao*> BotaoOpcao::grupo() const
{
    // Qt's own group of exclusive siblings, in the order the page laid them out.
    QWidget* pai = parentWidget();
    return pai ? pai->findChildren<BotaoOpcao*>() : QList<BotaoOpcao*>{const_cast<BotaoOpcao*>(this)};
}

void BotaoOpcao::defineParadaDoGrupo()
{
    const QList<BotaoOpcao*> opcoes = grupo();
    BotaoOpcao* parada = opcoes.value(0);
    for (BotaoOpcao* o : opcoes)
        if (o->isChecked()) {
            parada = o;
            break;
        }
    for (BotaoOpcao* o : opcoes) {
        const Qt::FocusPolicy politica = o == parada ? Qt::FocusPolicy(o->focusPolicy() | Qt::TabFocus)
                                                     : Qt::FocusPolicy(o->focusPolicy() & ~Qt::TabFocus);
        if (politica != o->focusPolicy())
            o->setFocusPolicy(politica);
    }
}

void BotaoOpcao::changeEvent(QEvent* e)
{
    // Options are made first and laid out after: the group is known once they have their frame.
    if (e->type() == QEvent::ParentChange)
        defineParadaDoGrupo();
    QRadioButton::changeEvent(e);
}

bool BotaoOpcao::focusNextPrevChild(bool next)
{
    // From an option the arrows reached, Tab would otherwise stop on the group's stop.
    for (BotaoOpcao* o : grupo())
        o->setFocusPolicy(Qt::FocusPolicy(o->focusPolicy() & ~Qt::TabFocus));
    const QPointer<BotaoOpcao> guarda(this);
    const bool movido = QRadioButton::focusNextPrevChild(next);
    if (guarda)
        defineParadaDoGrupo();
    return movido;
}

void BotaoOpcao::setValue(bool v)
{
    if (v) {
        setChecked(true);
        return;
    }
    if (!isChecked())
        return;
    // An exclusive option refuses to go off on its own; the group then shows none chosen.
    const bool exclusiva = autoExclusive();
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(exclusiva);
}

void BotaoOpcao::focusInEvent(QFocusEvent* e)
{
    // Qt moves the group's stop to the option taking the focus; it stays on the chosen one.
    QRadioButton::focusInEvent(e);
    defineParadaDoGrupo();
    if (EntradaReal(e))
        emit GotFocus();
}

void BotaoOpcao::focusOutEvent(QFocusEvent* e)
{
    QRadioButton::focusOutEvent(e);
    if (EntradaReal(e))
        emit LostFocus();
}

void BotaoOpcao::mousePressEvent(QMouseEvent* e)
{
    if (PressaoRecusada(this, e)) {
        e->accept(); // not pressed down, so the release chooses nothing
        return;
    }
    QRadioButton::mousePressEvent(e);
}

BotaoOpcao* BotaoOpcao::vizinha(int tecla) const
{
    // The nearest option that way, one in the same row (across) or column (up and down) before
    // any other, as Qt's own step finds it.
    const bool deLado = tecla == Qt::Key_Left || tecla == Qt::Key_Right;
    const bool adiante = tecla == Qt::Key_Right || tecla == Qt::Key_Down;
    const QRect daqui(mapToGlobal(QPoint(0, 0)), size());
    BotaoOpcao* melhor = nullptr;
    std::tuple<bool, int, int> menor;
    for (BotaoOpcao* o : grupo()) {
        if (o == this || o->parentWidget() != parentWidget() || o->isHidden() || !o->isEnabled() || !o->autoExclusive())
            continue;
        const QRect ali(o->mapToGlobal(QPoint(0, 0)), o->size());
        const QPoint d = ali.center() - daqui.center();
        const int frente = deLado ? d.x() : d.y();
        if (adiante ? frente <= 0 : frente >= 0)
            continue;
        const bool alinhada = deLado ? ali.top() <= daqui.bottom() && daqui.top() <= ali.bottom()
                                     : ali.left() <= daqui.right() && daqui.left() <= ali.right();
        const std::tuple<bool, int, int> distancia{!alinhada, std::abs(frente), std::abs(deLado ? d.y() : d.x())};
        if (!melhor || distancia < menor) {
            melhor = o;
            menor = distancia;
        }
    }
    return melhor;
}

void BotaoOpcao::keyPressEvent(QKeyEvent* e)
{
    // Qt's own step chooses the option it reaches before giving it the focus: its Click would
    // run with the focus still on the option left, and a page that keeps the focus on the kind
    // the clerk chose, and his entry in view, would not know he chose it there.
    BotaoOpcao* proxima = nullptr;
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (autoExclusive() && hasFocus())
            proxima = vizinha(e->key());
        break;
    default:
        break;
    }
    if (!proxima) {
        QRadioButton::keyPressEvent(e);
        return;
    }
    const bool levaAEscolha = isChecked();
    proxima->setFocus(e->key() == Qt::Key_Left || e->key() == Qt::Key_Up ? Qt::BacktabFocusReason
                                                                          : Qt::TabFocusReason);
    // The focus refused to move (a check of the control being left took it back): nothing chosen.
    if (levaAEscolha && proxima->hasFocus())
        proxima->click();
}

void LimpaOpcoes(std::initializer_list<BotaoOpcao*> opcoes)
{
    for (BotaoOpcao* o : opcoes)
        if (o)
            o->setValue(false);
}

CaixaMarcacao::CaixaMarcacao(QWidget* parent) : CaixaMarcacao(QString(), parent) {}

CaixaMarcacao::CaixaMarcacao(const QString& texto, QWidget* parent) : QCheckBox(texto, parent)
{
    connect(this, &QAbstractButton::toggled, this, [this](bool) { emit Click(); });
}

void CaixaMarcacao::setValue(int v) { setChecked(v == MARCADO); }

void CaixaMarcacao::defineSemClique(int v)
{
    const QSignalBlocker quieta(this);
    setChecked(v == MARCADO);
}

void CaixaMarcacao::mousePressEvent(QMouseEvent* e)
{
    if (PressaoRecusada(this, e)) {
        e->accept(); // not pressed down, so the release ticks nothing
        return;
    }
    QCheckBox::mousePressEvent(e);
}

void CaixaMarcacao::focusInEvent(QFocusEvent* e)
{
    QCheckBox::focusInEvent(e);
    if (EntradaReal(e))
        emit GotFocus();
}

void CaixaMarcacao::focusOutEvent(QFocusEvent* e)
{
    QCheckBox::focusOutEvent(e);
    if (EntradaReal(e))
        emit LostFocus();
}

} // namespace plat
