#include "individual/frmVUTindividualNovo.h"

#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/FuncoesJanela.h"
#include "core/Transacao.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"

namespace vut {

frmVUTindividualNovo::frmVUTindividualNovo(QWidget* parent)
    : JanelaDeclaracao(parent)
{
    setObjectName(QStringLiteral("frmVUTindividualNovo"));
    setMinimumSize(480, 280);
}

void frmVUTindividualNovo::Form_Load()
{
    CentralizaFormulario(JanelaPrincipal(), this);
    AbreConexao(CaminhoBanco(), cn);
    IniciaTransacao();
}

void frmVUTindividualNovo::FuncaoForm(int PVenmFrmDeclaracao_FuncaoForm)
{
    HabilitaMenus(true);
    if (PVenmFrmDeclaracao_FuncaoForm == enmNovaIndividual) {
        setWindowTitle(QStringLiteral("Nova VUT Individual"));
        AtualizaBarraStatus();
        m_modo = PVenmFrmDeclaracao_FuncaoForm;
    } else if (PVenmFrmDeclaracao_FuncaoForm == enmAbrirIndividual) {
        setWindowTitle(QStringLiteral("VUT Individual"));
        AtualizaBarraStatus();
        m_modo = PVenmFrmDeclaracao_FuncaoForm;
    }
}

void frmVUTindividualNovo::Form_Unload()
{
    HabilitaMenus(false);
    ZeraFormularioAtual();
    AtualizaBarraStatus();
}

} // namespace vut
