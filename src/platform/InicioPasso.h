#pragma once
// A step that works without reading the window system's events (a restore, a table import)
// tells here that its work has begun, its transaction open. Only the tests that drive the built
// program on a real desktop listen: with VUT_REGISTRO_PASSOS naming a file, the step's name is
// appended to it as a line and the program then stops itself (SIGSTOP) until the test continues
// it (SIGCONT). The test learns that the step began from a line that stays, and what it sends
// while the program is stopped (the window manager's close) comes during the step however fast
// or slow the machine is. Without the variable nothing is written and nothing stops.
#include <QString>

namespace plat {

void InicioDoPasso(const QString& passo);

} // namespace plat
