#include "platform/InicioPasso.h"

#include <QFile>

#include <csignal>

namespace plat {

void InicioDoPasso(const QString& passo)
{
    const QString arquivo = qEnvironmentVariable("VUT_REGISTRO_PASSOS");
    if (arquivo.isEmpty())
        return;
    {
        QFile f(arquivo);
        // A line the test cannot read would leave it waiting on a stopped program.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append)
            || f.write((passo + QLatin1Char('\n')).toUtf8()) < 0)
            return;
    }
    std::raise(SIGSTOP);
}

} // namespace plat
