/*
 * Routes every closing of a working window through one gate. Descarrega closes the frame, or the
 * window itself when there is no frame. closeEvent asks Form_QueryUnload unless a yes is already
 * remembered, then marks the window unloaded and runs Form_Unload once. Later close events are
 * accepted without asking.
 */
#include "core/JanelaTrabalho.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

namespace vut {

JanelaTrabalho::JanelaTrabalho(QWidget* parent)
    : QWidget(parent)
{
}

QMdiSubWindow* JanelaTrabalho::subJanela() const
{
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

bool JanelaTrabalho::Descarrega()
{
    if (m_descarregada)
        return true;
    if (QMdiSubWindow* sub = subJanela())
        sub->close(); // asks this window through closeEvent
    else
        close();
    // True only when closeEvent agreed during the close call above.
    return m_descarregada;
}

bool JanelaTrabalho::ConsultaFechamento()
{
    if (m_descarregada || m_consultada)
        return true;
    m_consultada = Form_QueryUnload();
    return m_consultada;
}

void JanelaTrabalho::closeEvent(QCloseEvent* evento)
{
    if (!m_descarregada) {
        if (!m_consultada && !Form_QueryUnload()) {
            evento->ignore();
            return;
        }
        m_consultada = false;
        m_descarregada = true;
        Form_Unload();
    }
    evento->accept();
}

} // namespace vut
