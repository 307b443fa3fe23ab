#pragma once
// Driving a modal dialog from a test: the action runs inside the dialog's own event loop,
// once the dialog is on screen and its activation step has run.
#include <functional>

class QWidget;

namespace teste {

// Arms `acao` for the next modal dialog shown (replacing an action armed before). When the
// dialog closed by itself first (as a lookup with nothing to list does), the action does not
// run. Call before the code that opens the dialog.
void QuandoModalAbrir(std::function<void(QWidget* dialogo)> acao);

} // namespace teste
