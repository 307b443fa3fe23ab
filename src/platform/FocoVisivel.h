#pragma once
// The control that takes the focus is brought into view in the scroll areas around it, however
// the focus came: Tab, a click, a field's automatic advance, a check handing the focus back, a
// command going back to its entry's first field, Tab from a tab bar into a page left scrolled
// away. Qt's scroll area follows Tab alone, and only when the Tab starts inside it; the clerk
// would type into a field out of sight after every other move.
//
// A press of the mouse moves the page only to complete a control that fits in the view: a list
// pressed (its popup shows the entries whole), a control larger than the view and the focus
// handed back by a closing popup stay where the clerk sees them, so the controls beside them
// stay in view too. An option comes into view with its whole group where the view holds it.
//
// One watcher serves the whole application: it hears every change of focus, so no handler that
// moves the focus has to ask for it. Focus that arrives on a page being shown, not laid out yet,
// is brought into view once the page has its geometry; focus given to a field of a window in
// the background (a message box up) arrives, and is brought into view, when the window is
// active again.
#include <QList>

class QScrollArea;
class QWidget;

namespace plat {

// Installs the watcher in the running application, once (again after a new application).
void SegueFocoNasRolagens();

// Whether the watcher still has a round queued for the control that took the focus: until it
// has none, a page around that control may yet scroll. What a test waits for before it judges
// where a page stands.
bool FocoAindaRolando();

// Scrolls each scroll area around `controle`, innermost first, so that the control lies inside
// its viewport with a margin for its caption where there is room; a control larger than the
// viewport shows its top left corner. An area already showing the control whole is left alone.
void MostraNasRolagens(QWidget* controle);

// The scroll areas whose contents hold `controle`, innermost first.
QList<QScrollArea*> RolagensEmVolta(const QWidget* controle);

} // namespace plat
