#include "declaration/NumerosReducao.h"

#include "checks/CamposArquivo.h"

namespace vut {

QString NumeroDCREExibido(const QVariant& armazenado)
{
    const QString n = RetiraZerosEsquerda(armazenado);
    if (n.size() == 9)
        return n.left(4) + QLatin1Char('/') + n.mid(4);
    if (n.size() == 10)
        return n.left(4) + QLatin1Char('/') + n.mid(4, 5) + QLatin1Char('-') + n.mid(9);
    return QString();
}

QString NumeroDCRExibido(const QString& armazenado)
{
    if (armazenado.isEmpty())
        return armazenado;
    for (const QChar c : armazenado)
        if (c < u'0' || c > u'9')
            return armazenado;
    QString n = armazenado;
    while (n.size() > 1 && n.startsWith(u'0'))
        n.remove(0, 1);
    n = n.rightJustified(9, u'0');
    return n.left(n.size() - 4) + QLatin1Char('/') + n.right(4);
}

} // namespace vut
