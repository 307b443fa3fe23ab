#pragma once
// The current working window of the main window and the menu states that follow it.
// The core keeps the current window itself (vFormularioAtual and the window of that code):
// QMdiArea's active window is null while a message box is up or the main window is inactive.
namespace vut {

class JanelaTrabalho;

// CodigoFormulario: the working windows by code.
enum CodigoFormulario {
    frmNenhum = 0,
    frmCodAssistenteVUT = 1,     // frmAssistenteVUT
    frmCodVUTindividualNovo = 2, // frmVUTindividualNovo
    frmCodManipulaArquivo = 3,   // frmManipulaArquivo
    frmCodVUTmensalNovo = 4,     // frmVUTmensalNovo (created through CriaJanelaMensal)
    frmCodAssistenteCCI = 5,     // accepted, never passed: the product dialog is modal
};

// Closes the current working window (it may ask to save), then shows the window of codForm
// (creating it and running its Form_Load when it is not loaded) and makes it current.
// Returns false, opening nothing and changing nothing, when the current window refused to
// close: the caller then stops, so no two windows work with edits on one connection.
// codForm 0 does nothing (and returns true).
bool AbreFormulario(int codForm);
// Closes the window of the current code through its own closing steps; its Form_Unload
// clears the code. Returns false when it refused; true when it closed or there was none.
bool FechaFormularioAtual();
void ZeraFormularioAtual();
// Status-bar panel 1: the current window's caption, or empty without one.
void AtualizaBarraStatus();
// Enables and disables the switched menu items (and with them their toolbar buttons) from
// vFormularioAtual; blnAbrindo is true while a window opens, false while it closes.
void HabilitaMenus(bool blnAbrindo);

// The loaded window of a code, or null; FormularioAtual() is that of vFormularioAtual.
JanelaTrabalho* Formulario(int codForm);
JanelaTrabalho* FormularioAtual();

} // namespace vut
