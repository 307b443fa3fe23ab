#include "ProcessoDoTeste.h"

#include <QProcess>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace teste {

void MorreComOTeste(QProcess& processo)
{
    const pid_t pai = ::getpid();
    processo.setChildProcessModifier([pai] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A test that died between the fork and the request would never send it.
        if (::getppid() != pai)
            ::_exit(127);
    });
}

} // namespace teste
