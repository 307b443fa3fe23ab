#pragma once
// What the core needs from a declaration window (monthly frmVUTmensalNovo, code 4;
// individual frmVUTindividualNovo, code 2), so that AbreFormulario, the save command and
// the closing work with either.
//
// A declaration window:
// - derives from JanelaDeclaracao; its Form_Load (run by AbreFormulario 2 or 4, while
//   vFormularioAtual still holds the old code) replaces the shared connection `cn` with a
//   new one (AbreConexao) and begins a transaction on it (IniciaTransacao, core/Transacao.h);
// - receives its mode through FuncaoForm right after AbreFormulario has shown it, calls
//   HabilitaMenus(true), sets its caption and then AtualizaBarraStatus();
// - offers ValidaDadosGerais, AtualizaDadosGerais and RepopulaGrids to the save command,
//   which validates, writes when valid, and with pending changes (vHouveAlteracao) commits,
//   begins anew and calls RepopulaGrids;
// - on closing runs Form_QueryUnload (the closing question below unless overridden), then
//   in Form_Unload: HabilitaMenus(false), ZeraFormularioAtual(), AtualizaBarraStatus()
//   (the monthly window first empties status-bar panel 2).
//
// The monthly window registers itself by setting CriaJanelaMensal (for example from a
// static initialiser of its own file, or from Main); while it is unset the core's
// "&Mensal" command does nothing.
#include "core/JanelaTrabalho.h"

#include <functional>

namespace vut {

enum enmFrmDeclaracao_FuncaoForm {
    enmNovaMensal = 0,
    enmNovaIndividual = 1,
    enmAbrirMensal = 2,
    enmAbrirIndividual = 3,
};

class JanelaDeclaracao : public JanelaTrabalho {
    Q_OBJECT
public:
    using JanelaTrabalho::JanelaTrabalho;

    virtual void FuncaoForm(int PVenmFrmDeclaracao_FuncaoForm) = 0;
    // True when the general data are valid; otherwise the window has shown its message,
    // brought the field's page to the front and focused it. Writes nothing.
    virtual bool ValidaDadosGerais() = 0;
    // Writes the general data when they changed (numbering a new declaration), inside the
    // open transaction, and then sets vHouveAlteracao.
    virtual void AtualizaDadosGerais() = 0;
    // Reloads the window's item grids after the save command's commit.
    virtual void RepopulaGrids() = 0;

    // The closing question of both declaration windows: writes changed general data; with
    // nothing pending rolls back and closes; otherwise asks "Deseja salvar a VUT?":
    // Yes validates and commits (invalid data keep the window open with its transaction),
    // No rolls back, Cancel keeps the window open.
    bool Form_QueryUnload() override;
};

// Creates the monthly declaration window (code 4); set by the monthly window's module.
inline std::function<JanelaDeclaracao*()> CriaJanelaMensal;

} // namespace vut
