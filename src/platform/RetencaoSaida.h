#pragma once
// A request to quit the program (what the desktop sends at a session's end) closes every
// window at once: a question on screen would close as if refused, and the main window would
// close the shared connection under the step that asked it, which then goes on without a
// database. So while the program waits for the clerk, the request is held instead.
//
// While any RetemSaida lives, a request to quit is held back. When the last one goes, a
// request held meanwhile is made again once the main loop has nothing left to run: the step
// that asked has finished (and whatever it went on to do after the answer) before any window
// is asked to close. A hold that learns the clerk chose to stay (a closing cancelled) drops
// the request, and the program runs on.
//
// Every message box holds the request while it is up (MsgBox); a closing that asks holds it
// from before its question until it is decided; a step that lets events in between its
// question and its work (the delete's repaint) holds it across both.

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

// True while a request to quit waits to be made again.
bool SaidaPendente();

} // namespace plat
