#include "platform/Lista.h"
#include "platform/CampoTexto.h"
#include "platform/Foco.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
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
    alargaPara(texto);
}

void Lista::defineTextoMaisLargo(const QString& amostra) { alargaPara(amostra); }

void Lista::alargaPara(const QString& texto)
{
    const QFontMetrics medidas = fontMetrics();
    const int larguraTexto = medidas.horizontalAdvance(texto);
    // The style only adds to the text's width: a text no wider than one already measured,
    // whose list width the list has reached, cannot widen it. A list filled with thousands of
    // entries asks the style once per wider text instead of once per entry.
    if (larguraTexto <= m_textoMedido && m_larguraMedida <= minimumWidth())
        return;
    QStyleOptionComboBox opcao;
    initStyleOption(&opcao);
    // The text, the label's own small inset, then the frame and the arrow as the style adds them.
    const QSize conteudo(larguraTexto + 4, medidas.height());
    const int largura = style()->sizeFromContents(QStyle::CT_ComboBox, &opcao, conteudo, this).width();
    if (larguraTexto >= m_textoMedido) {
        m_textoMedido = larguraTexto;
        m_larguraMedida = largura;
    }
    if (largura <= minimumWidth())
        return;
    if (maximumWidth() < largura)
        setMaximumWidth(largura);
    setMinimumWidth(largura);
}

void Lista::changeEvent(QEvent* e)
{
    // Another font or style measures anew.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        m_textoMedido = -1;
    QComboBox::changeEvent(e);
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
