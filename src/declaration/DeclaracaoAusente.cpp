/*
 * Abandons the window's declaration first, then shows the critical message naming idMicro, then
 * unloads the window without asking.
 */
#include "declaration/DeclaracaoAusente.h"

#include "core/JanelaDeclaracao.h"
#include "core/frmVUTKOR.h"
#include "platform/MessageBox.h"

namespace vut {

void EncerraDeclaracaoAusente(JanelaDeclaracao& janela, const QString& idMicro)
{
    janela.AbandonaDeclaracao();
    plat::MsgBox(msg::DECLARACAO_AUSENTE.arg(idMicro), plat::Icone::Critico, plat::Botoes::OK, TITULO_SISTEMA);
    janela.Descarrega();
}

} // namespace vut
