#pragma once
class QWidget;

namespace vut {

// Places frm in the middle of frmPai: a working window inside the main window's area,
// a dialog over the main window. A window larger than the room may end up partly outside.
void CentralizaFormulario(QWidget* frmPai, QWidget* frm);

// Enables or disables an entry field (line edit, masked field, combo box) and gives it
// the matching background: white (window background) when enabled, grey (button face) when not.
void HabilitaControle(QWidget* ctl, bool blnHabilita);

// Empties the text of a field that has one.
void LimpaControle(QWidget* ctl);

} // namespace vut
