#include "platform/Foco.h"
#include "platform/Abas.h"

#include <QMouseEvent>
#include <QWidget>

namespace plat {
namespace {
int g_reportes = 0;
}

bool ReportandoFalha() { return g_reportes > 0; }

ReporteFalha::ReporteFalha() { ++g_reportes; }
ReporteFalha::~ReporteFalha() { --g_reportes; }

void DevolveFoco(QWidget* campo, const QList<Pagina>& paginas)
{
    ReporteFalha reporte;
    for (const Pagina& p : paginas)
        if (p.abas && p.indice >= 0 && p.indice < p.abas->count())
            p.abas->setTab(p.indice);
    if (campo && campo->isEnabled())
        campo->setFocus(Qt::OtherFocusReason);
}

bool PressaoRecusada(const QWidget* controle, const QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return false;
    if (ReportandoFalha())
        return true;
    // A user's press gives the control the focus before it arrives here; a field that refused
    // to be left has taken it back by now (or a check that completed its field sent it on).
    // A press made by code moves no focus and is judged by the report alone.
    // A control that takes no focus by itself on a click (the grid: only on a row) has taken
    // it by now all the same.
    if (!e->spontaneous() || controle->focusPolicy() == Qt::NoFocus)
        return false;
    return controle->window()->focusWidget() != controle;
}

} // namespace plat
