#include "core/FormularioAtual.h"

#include "core/Estado.h"
#include "core/frmVUTKOR.h"

#include <QAction>

namespace vut {

void HabilitaMenus(bool blnAbrindo)
{
    frmVUTKOR* janela = JanelaPrincipal();
    if (!janela)
        return;
    // Without a working window: opening commands on, save and close off.
    const bool semJanela = !blnAbrindo && vFormularioAtual == 0;
    for (const char* nome : {"mnuDeclaracaoNovaMensal", "mnuDeclaracaoNovaIndividual", "mnuDeclaracaoAbrir",
                             "mnuDeclaracaoEliminar", "mnuDeclaracaoCopiarDeclaracao"})
        janela->item(QLatin1String(nome))->setEnabled(semJanela);
    for (const char* nome : {"mnuDeclaracaoSalvar", "mnuDeclaracaoFechar"})
        janela->item(QLatin1String(nome))->setEnabled(!semJanela);
}

} // namespace vut
