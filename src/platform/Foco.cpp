#include "platform/Foco.h"
#include "platform/Abas.h"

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

} // namespace plat
