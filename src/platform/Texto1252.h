#pragma once
// The system's fixed-width files are 8-bit Windows-1252 text with CR LF line ends.
#include <QByteArray>
#include <QString>

namespace plat {

QString DecodificaWindows1252(const QByteArray& bytes);
// Characters the code page lacks become '?'.
QByteArray CodificaWindows1252(const QString& texto);

} // namespace plat
