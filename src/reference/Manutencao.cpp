#include "reference/Manutencao.h"

#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "platform/MessageBox.h"

#include <QMdiArea>

namespace vut {

void IniciaManutencao()
{
    HabilitaMenus(true);
    // The dialog's connection stays the shared one after it closes.
    AbreConexao(CaminhoBanco(), cn);
    cn->BeginTrans();
}

bool ConfirmaFechamentoManutencao()
{
    if (!vHouveAlteracao) {
        if (cn)
            cn->RollbackTrans();
        return true;
    }
    switch (plat::MsgBox(QStringLiteral("Deseja salvar as alterações?"), plat::Icone::Informacao,
                         plat::Botoes::SimNaoCancela, TITULO_SISTEMA)) {
    case plat::Resposta::Sim:
        cn->CommitTrans();
        vHouveAlteracao = false;
        return true;
    case plat::Resposta::Nao:
        cn->RollbackTrans();
        vHouveAlteracao = false;
        return true;
    default:
        return false;
    }
}

void EncerraManutencao()
{
    frmVUTKOR* principal = JanelaPrincipal();
    const bool janelaAberta =
        vFormularioAtual != 0 && principal && !principal->mdiArea()->subWindowList().isEmpty();
    if (janelaAberta) {
        HabilitaMenus(true);
        return;
    }
    HabilitaMenus(false);
    vFormularioAtual = 0;
}

} // namespace vut
