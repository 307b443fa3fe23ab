#include "core/Inicio.h"

#include "core/Estado.h"
#include "core/frmVUTKOR.h"

#include <QApplication>

namespace vut {

int Main()
{
    vCaminhoSistema = QCoreApplication::applicationDirPath();
    auto* janela = new frmVUTKOR;
    janela->setAttribute(Qt::WA_DeleteOnClose);
    if (!janela->MDIForm_Load()) {
        delete janela;
        return 1;
    }
    janela->show();
    return QApplication::exec();
}

} // namespace vut
