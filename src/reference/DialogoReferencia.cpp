#include "reference/DialogoReferencia.h"

#include "core/FuncoesJanela.h"
#include "core/frmVUTKOR.h"
#include "platform/BotaoComando.h"
#include "platform/Grade.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopedValueRollback>

namespace vut {

DialogoReferencia::DialogoReferencia(QWidget* parent) : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void DialogoReferencia::done(int r)
{
    // The closing question shows a box; a second close request meanwhile is the same one.
    if (m_descarregado || m_fechando)
        return;
    {
        QScopedValueRollback<bool> guarda(m_fechando, true);
        if (!Form_QueryUnload())
            return;
        m_descarregado = true;
        Form_Unload();
    }
    QDialog::done(r);
}

void DialogoReferencia::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_ativado)
        return;
    m_ativado = true;
    // After the dialog is on screen and its event loop runs, as a window's activation comes.
    QMetaObject::invokeMethod(
        this, [this] { if (!m_descarregado) Form_Activate(); }, Qt::QueuedConnection);
}

void DialogoReferencia::keyPressEvent(QKeyEvent* e)
{
    // A focused button takes its own Enter; here Enter comes from a field or the grid. The
    // keypad's Enter is the same key: left to Qt it would press whatever button last had the
    // focus in a dialog without a default button.
    const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && m == Qt::NoModifier) {
        if (m_padrao && m_padrao->isVisible() && m_padrao->isEnabled())
            m_padrao->click();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void DialogoReferencia::definePadrao(QPushButton* botao)
{
    m_padrao = botao;
    botao->setDefault(true);
}

plat::BotaoComando* DialogoReferencia::botao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = cria<plat::BotaoComando>(pai, nome);
    b->setText(texto);
    return b;
}

int DialogoReferencia::larguraTexto(const QWidget* w, const QString& texto, int brancos)
{
    const QFontMetrics m = w->fontMetrics();
    return (m.horizontalAdvance(texto) + brancos * m.horizontalAdvance(QLatin1Char(' '))) * 15;
}

void DialogoReferencia::ordemTabulacao(const QList<QWidget*>& ordem)
{
    for (qsizetype i = 1; i < ordem.size(); ++i)
        QWidget::setTabOrder(ordem.at(i - 1), ordem.at(i));
}

void DialogoReferencia::ajustaFiltro(QWidget* moldura, QWidget* rotulo, QWidget* campo, QWidget* aplicar)
{
    rotulo->adjustSize();
    const int espaco = 6;
    campo->move(std::max(campo->x(), rotulo->geometry().right() + espaco), campo->y());
    aplicar->move(std::max(aplicar->x(), campo->geometry().right() + espaco), aplicar->y());
    moldura->resize(std::max(moldura->width(), aplicar->geometry().right() + 2 * espaco), moldura->height());
}

void DialogoReferencia::titulosDaGrade(plat::Grade* grade, int esquerda)
{
    grade->setTitleAlignment(esquerda, Qt::AlignLeft | Qt::AlignVCenter);
}

int DialogoReferencia::px(int twips)
{
    return (twips + 7) / 15;
}

void DialogoReferencia::posiciona(QWidget* w, int esquerda, int topo, int largura, int altura)
{
    w->setGeometry(px(esquerda), px(topo), px(largura), px(altura));
}

void DialogoReferencia::defineAreaCliente(int largura, int altura)
{
    setFixedSize(px(largura), px(altura));
}

void DialogoReferencia::centraliza()
{
    if (QWidget* principal = JanelaPrincipal())
        CentralizaFormulario(principal, this);
}

} // namespace vut
