#include "platform/Texto1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace plat {

QString DecodificaWindows1252(const QByteArray& bytes)
{
    QStringDecoder decodificador("windows-1252");
    Q_ASSERT(decodificador.isValid());
    return decodificador.decode(bytes);
}

QByteArray CodificaWindows1252(const QString& texto)
{
    QStringEncoder codificador("windows-1252");
    Q_ASSERT(codificador.isValid());
    return codificador.encode(texto);
}

} // namespace plat
