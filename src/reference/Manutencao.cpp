#include "reference/Manutencao.h"

#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/Transacao.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "platform/MessageBox.h"
#include "platform/RetencaoSaida.h"

namespace vut {

void IniciaManutencao()
{
    HabilitaMenus(true);
    // The dialog's connection stays the shared one after it closes.
    AbreConexao(CaminhoBanco(), cn);
    IniciaTransacao();
}

bool ConfirmaFechamentoManutencao()
{
    if (!vHouveAlteracao) {
        DesfazTransacao();
        return true;
    }
    // A request to quit while the question is up waits for the answer: Yes stores and No
    // discards before the program ends; Cancel keeps the dialog and the program goes on.
    const plat::RetemSaida saida;
    switch (plat::MsgBox(QStringLiteral("Deseja salvar as alterações?"), plat::Icone::Informacao,
                         plat::Botoes::SimNaoCancela, TITULO_SISTEMA)) {
    case plat::Resposta::Sim:
        ConfirmaTransacao();
        vHouveAlteracao = false;
        return true;
    case plat::Resposta::Nao:
        DesfazTransacao();
        vHouveAlteracao = false;
        return true;
    default:
        plat::RetemSaida::descarta();
        return false;
    }
}

void EncerraManutencao()
{
    // The dialog is no working window: a window current before it opened is still current.
    if (vFormularioAtual != 0 && FormularioAtual()) {
        HabilitaMenus(true);
        return;
    }
    HabilitaMenus(false);
    ZeraFormularioAtual();
}

} // namespace vut
