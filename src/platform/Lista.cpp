#include "platform/Lista.h"
#include "platform/CampoTexto.h"
#include "platform/Foco.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace plat {

Lista::Lista(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    setCurrentIndex(-1);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (m_semClique == 0)
            emit Click();
    });
}

void Lista::addItem(const QString& texto)
{
    // The first entry added to an empty list would become the chosen one: keep none chosen.
    const int antes = currentIndex();
    ++m_semClique;
    QComboBox::addItem(texto);
    if (currentIndex() != antes)
        setCurrentIndex(antes);
    --m_semClique;
    m_novoIndice = count() - 1;
}

void Lista::removeItem(int indice)
{
    ++m_semClique;
    QComboBox::removeItem(indice);
    --m_semClique;
}

void Lista::clear()
{
    ++m_semClique;
    QComboBox::clear();
    setCurrentIndex(-1);
    --m_semClique;
    m_novoIndice = -1;
}

qint64 Lista::itemData(int indice) const
{
    return QComboBox::itemData(indice).toLongLong();
}

void Lista::setItemData(int indice, qint64 dado)
{
    QComboBox::setItemData(indice, dado);
}

void Lista::setListIndex(int indice)
{
    if (indice < -1 || indice >= count())
        return;
    if (indice == currentIndex()) {
        emit Click();
        return;
    }
    setCurrentIndex(indice); // Click through currentIndexChanged
}

QString Lista::texto() const { return currentIndex() < 0 ? QString() : currentText(); }

void Lista::focusInEvent(QFocusEvent* e)
{
    QComboBox::focusInEvent(e);
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        emit GotFocus();
}

void Lista::focusOutEvent(QFocusEvent* e)
{
    QComboBox::focusOutEvent(e);
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        emit LostFocus();
}

void Lista::mousePressEvent(QMouseEvent* e)
{
    if (PressaoRecusada(this, e)) {
        e->accept();
        return;
    }
    QComboBox::mousePressEvent(e);
}

void Lista::wheelEvent(QWheelEvent* e)
{
    if (!hasFocus()) {
        e->ignore();
        return;
    }
    QComboBox::wheelEvent(e);
}

void Lista::keyPressEvent(QKeyEvent* e)
{
    int codigo = CodigoCaractere(e);
    if (codigo != 0) {
        emit KeyPress(codigo);
        if (codigo == 0) {
            e->accept();
            return;
        }
    }
    QComboBox::keyPressEvent(e);
}

} // namespace plat
