#pragma once
// The life of a maintenance dialog opened from the menu: its own connection with one
// transaction for the whole visit, the closing question, and the menus when it goes.

namespace vut {

// Load: menus for an open dialog, a new shared connection, a transaction on it.
void IniciaManutencao();
// QueryUnload: with changes pending asks "Deseja salvar as alterações?" and commits (Yes) or
// rolls back (No); Cancel keeps the dialog open (false). Nothing pending: rolls back silently.
// A request to quit the program meanwhile waits for the answer and goes on only after a closing.
bool ConfirmaFechamentoManutencao();
// Unload: with no working window open the menus and the current-window code go back to "no
// window"; a working window still open (the assistant, the file-picking window) keeps its
// code and gets its menus back.
void EncerraManutencao();

} // namespace vut
