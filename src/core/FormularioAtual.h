#pragma once

namespace vut {

// Enables and disables the switched menu items and toolbar buttons for the current
// working window (vFormularioAtual); blnAbrindo is true while a window opens.
void HabilitaMenus(bool blnAbrindo);

} // namespace vut
