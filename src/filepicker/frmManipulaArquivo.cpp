#include "filepicker/frmManipulaArquivo.h"

#include "core/FormularioAtual.h"
#include "core/FuncoesJanela.h"
#include "core/frmVUTKOR.h"

namespace vut {

frmManipulaArquivo::frmManipulaArquivo(QWidget* parent)
    : JanelaTrabalho(parent)
{
    setObjectName(QStringLiteral("frmManipulaArquivo"));
    setMinimumSize(360, 200);
}

void frmManipulaArquivo::Form_Load()
{
    CentralizaFormulario(JanelaPrincipal(), this);
    HabilitaMenus(true);
}

void frmManipulaArquivo::Form_Unload()
{
    HabilitaMenus(false);
    ZeraFormularioAtual();
}

} // namespace vut
