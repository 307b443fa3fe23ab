#include "platform/Opcoes.h"

#include "platform/Foco.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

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
        if (ligado)
            emit Click();
    });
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
    QRadioButton::focusInEvent(e);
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
