#pragma once
// A process a test starts goes with the test, however the test ends: a failure that never reaches
// its clean-up, Qt Test's own time limit (an abort), ctest's kill at its limit, a Ctrl+C. Left
// running, a started program keeps its folder's database open and a core busy long after.
class QProcess;

namespace teste {

// Set before `processo` starts: the kernel kills the child the moment this process ends. The
// request belongs to the thread that starts the child, so start it from the test's own thread.
void MorreComOTeste(QProcess& processo);

} // namespace teste
