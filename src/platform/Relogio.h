#pragma once
// The program's clock: numbering and several checks depend on today's date,
// so tests set it instead of the system's.
#include <QDateTime>
#include <functional>

namespace plat {

QDateTime Agora();
QDate Hoje();

using FonteHora = std::function<QDateTime()>;
// An empty source restores the system clock. Returns the previous source.
FonteHora DefineRelogio(FonteHora fonte);

} // namespace plat
