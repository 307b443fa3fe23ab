#pragma once
// A request to quit the program (what the desktop sends at a session's end) closes every
// window at once: a question on screen would close as if refused, and the main window would
// close the shared connection under the step that asked it, which then goes on without a
// database. So while the program waits for the clerk, the request is held instead.
//
// While any RetemSaida lives, a request to quit is held back. When the last one goes, a
// request held meanwhile is made again once the event loop that ran the step has nothing left
// to run: the step that asked has finished (and whatever it went on to do after the answer)
// before any window is asked to close. Inside a dialog that is the dialog's own loop, and the
// request then goes on as one arriving at that moment: the dialog closes through its own
// question, then the windows below, then the program ends. A hold that learns the clerk chose
// to stay (a closing cancelled) drops the request, and the program runs on.
//
// Every message box holds the request while it is up (MsgBox); a closing that asks holds it
// from before its question until it is decided; a step that lets events in between its
// question and its work (a copy's progress, a restore's or an import's messages) holds it across
// both, and a step's repaint in the middle of its work (RepintaNoPasso) across the repaint.

namespace plat {

class RetemSaida {
public:
    RetemSaida();
    ~RetemSaida();
    RetemSaida(const RetemSaida&) = delete;
    RetemSaida& operator=(const RetemSaida&) = delete;

    // The clerk chose to go on: a request held so far ends nothing.
    static void descarta();
};

// The main window's close by the window manager is a request to quit by other means: while
// any RetemSaida lives it is held like the request itself (true: the caller refuses the close
// for now, and the program ends once the step is done). False when nothing holds. A close that
// comes while a box blocks the window (a step's closing message, or queued while the step ran
// without reading the window system's events) reaches the window's closing too, instead of being
// dropped.
bool RetemSaidaPedida();

// True while a request to quit waits to be made again.
bool SaidaPendente();

// Paints what a step has changed so far, in the middle of the step: no click or key gets in,
// and a request to quit (not user input, so it would get in) waits until the step is done
// instead of closing the windows, with their questions, under it.
void RepintaNoPasso();

// A window's opening, while one lives: RepintaNoPasso paints nothing and lets nothing in. A box
// an opening check shows takes the activation, and the desktop gives it back to the window only
// after the box has gone; let in halfway through the opening, it would turn the opening's later
// moves of the focus into real ones, and the field the check left the focus in would run its
// leave step (and show its box) again. The window is painted whole once the opening is done.
class AberturaSemRepinta {
public:
    AberturaSemRepinta();
    ~AberturaSemRepinta();
    AberturaSemRepinta(const AberturaSemRepinta&) = delete;
    AberturaSemRepinta& operator=(const AberturaSemRepinta&) = delete;
};

} // namespace plat
