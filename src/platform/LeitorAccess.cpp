/*
 * Gives the program its Access reader (a test's substitute when one is set, otherwise a process
 * reader made on first use) and turns Jet date values into ISO text.
 */
#include "platform/LeitorAccess.h"

#include <QDate>
#include <cmath>

namespace plat {
namespace {
LeitorAccess*& substituto()
{
    static LeitorAccess* l = nullptr;
    return l;
}
} // namespace

LeitorAccess& LeitorAccessAtual()
{
    if (substituto())
        return *substituto();
    // Built once, on the first call made without a substitute, and kept until the program exits.
    static const std::unique_ptr<LeitorAccess> proprio = CriaLeitorAccessProcesso();
    return *proprio;
}

LeitorAccess* DefineLeitorAccess(LeitorAccess* leitor)
{
    LeitorAccess* anterior = substituto();
    substituto() = leitor;
    return anterior;
}

QString DataHoraAccessIso(double valor)
{
    // Far outside Jet's years already; keeps the conversions below defined.
    if (!std::isfinite(valor) || std::fabs(valor) > 1e7)
        return {};
    const double dias = std::trunc(valor);
    // The fraction counts forward even when the days are negative: -1.25 gives -1 day and 21600
    // seconds, so 1899-12-29 06:00:00.
    qint64 segundos = std::llround(std::fabs(valor - dias) * 86400.0);
    QDate data = QDate(1899, 12, 30).addDays(qint64(dias));
    if (segundos >= 86400) { // rounding reached the next midnight
        data = data.addDays(1);
        segundos -= 86400;
    }
    if (data.year() < 100 || data.year() > 9999)
        return {};
    QString texto = QString::asprintf("%04d-%02d-%02d", data.year(), data.month(), data.day());
    // At midnight only the date is printed.
    if (segundos != 0)
        texto += QString::asprintf(" %02d:%02d:%02d", int(segundos / 3600), int(segundos / 60 % 60),
                                   int(segundos % 60));
    return texto;
}

} // namespace plat
