#include "core/JanelaDeclaracao.h"

#include "core/Estado.h"
#include "core/Transacao.h"
#include "core/frmVUTKOR.h"
#include "platform/MessageBox.h"

namespace vut {

bool JanelaDeclaracao::Form_QueryUnload()
{
    AtualizaDadosGerais();
    if (!vHouveAlteracao) {
        DesfazTransacao();
        vHouveAlteracao = false;
        return true;
    }
    switch (plat::MsgBox(QStringLiteral("Deseja salvar a VUT?"), plat::Icone::Informacao, plat::Botoes::SimNaoCancela,
                         TITULO_SISTEMA)) {
    case plat::Resposta::Sim:
        if (!ValidaDadosGerais())
            return false;
        // The write above ran before the validation, which may have completed a field (a
        // one-digit month gets its zero): what is committed is what the user now sees.
        AtualizaDadosGerais();
        ConfirmaTransacao();
        vHouveAlteracao = false;
        return true;
    case plat::Resposta::Nao:
        DesfazTransacao();
        vHouveAlteracao = false;
        return true;
    default:
        return false;
    }
}

} // namespace vut
