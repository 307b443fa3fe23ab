#include "core/FormularioAtual.h"

#include "assistant/frmAssistenteVUT.h"
#include "core/Estado.h"
#include "core/JanelaDeclaracao.h"
#include "core/frmVUTKOR.h"
#include "filepicker/frmManipulaArquivo.h"
#include "individual/frmVUTindividualNovo.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace vut {
namespace {

// One instance per code while loaded, as the windows are single instances of the program.
QPointer<JanelaTrabalho> instancias[6];

JanelaTrabalho* CriaFormulario(int codForm)
{
    switch (codForm) {
    case frmCodAssistenteVUT: return new frmAssistenteVUT;
    case frmCodVUTindividualNovo: return new frmVUTindividualNovo;
    case frmCodManipulaArquivo: return new frmManipulaArquivo;
    case frmCodVUTmensalNovo: return CriaJanelaMensal ? CriaJanelaMensal() : nullptr;
    default: return nullptr; // the product dialog is never opened through here
    }
}

} // namespace

JanelaTrabalho* Formulario(int codForm)
{
    if (codForm < 1 || codForm > 5)
        return nullptr;
    JanelaTrabalho* j = instancias[codForm];
    return (j && !j->descarregada()) ? j : nullptr;
}

JanelaTrabalho* FormularioAtual()
{
    return Formulario(vFormularioAtual);
}

bool AbreFormulario(int codForm)
{
    if (codForm == 0)
        return true;
    if (!FechaFormularioAtual())
        return false;
    frmVUTKOR* principal = JanelaPrincipal();
    JanelaTrabalho* janela = Formulario(codForm);
    if (!janela && principal) {
        janela = CriaFormulario(codForm);
        if (janela) {
            instancias[codForm] = janela;
            QMdiSubWindow* sub = principal->mdiArea()->addSubWindow(janela);
            sub->setAttribute(Qt::WA_DeleteOnClose);
            // A click on the frame (its title bar, its close box) takes no focus: the field being
            // typed in keeps it, so a close by the close box ends that field's entry once, in the
            // window's own closing, where a value the field refuses stops the closing. Nor is the
            // frame a Tab stop: Tab after a page's last control would rest on it with nothing
            // visibly focused, instead of going round to the window's first control.
            sub->setFocusPolicy(Qt::NoFocus);
            sub->setObjectName(janela->objectName() + QStringLiteral("_moldura"));
            // Inside the working area, whatever the screen: no frame edge out of reach.
            sub->resize(sub->sizeHint().boundedTo(principal->mdiArea()->viewport()->size()));
            janela->Form_Load();
        }
    }
    if (janela && janela->subJanela()) {
        janela->subJanela()->show();
        principal->mdiArea()->setActiveSubWindow(janela->subJanela());
    }
    vFormularioAtual = codForm;
    return true;
}

bool FechaFormularioAtual()
{
    JanelaTrabalho* janela = FormularioAtual();
    return !janela || janela->Descarrega();
}

void ZeraFormularioAtual()
{
    vFormularioAtual = 0;
}

void AtualizaBarraStatus()
{
    frmVUTKOR* principal = JanelaPrincipal();
    if (!principal)
        return;
    JanelaTrabalho* janela = FormularioAtual();
    principal->definePainel(1, (vFormularioAtual != 0 && janela) ? janela->windowTitle() : QString());
}

void HabilitaMenus(bool blnAbrindo)
{
    frmVUTKOR* principal = JanelaPrincipal();
    if (!principal)
        return;
    const bool declaracao = vFormularioAtual == frmCodVUTindividualNovo || vFormularioAtual == frmCodVUTmensalNovo;
    auto define = [principal](const char* nome, bool ligado) {
        principal->item(QLatin1String(nome))->setEnabled(ligado);
    };
    // One QAction serves a menu item and its toolbar button; rows in this order.
    for (const char* nome : {"mnuDeclaracaoAbrir", "mnuDeclaracaoCopiarDeclaracao", "mnuDeclaracaoEliminar",
                             "mnuDeclaracaoNovaIndividual", "mnuDeclaracaoNovaMensal"})
        define(nome, !blnAbrindo);
    // Outside a declaration window the maintenance entries keep whatever state they had.
    if (declaracao)
        for (const char* nome : {"mnuFerramentasTabelasProduto", "mnuFerramentasTabelasUnidMedida"})
            define(nome, !blnAbrindo);
    for (const char* nome : {"mnuDeclaracaoSalvar", "mnuDeclaracaoFechar"})
        define(nome, declaracao && blnAbrindo);
}

} // namespace vut
