#pragma once

namespace vut {

// The program's entry: stores the program's folder, opens the main window (which compacts
// and opens the database) and runs the event loop. Returns the process's exit code.
int Main();

} // namespace vut
