/*
 * Turns typed text into stored forms by trimming it and fixing its decimals with FormataDec: 5
 * places for quantity, 7 for tax and import duty, 2 for coefficient.
 */
#include "declaration/FormasPIcomPPB.h"

#include "core/Decimal.h"

namespace vut {

QString QuantidadeArmazenadaPIcomPPB(const QString& digitado) { return FormataDec(digitado.trimmed(), 5); }

QString TributoArmazenadoPIcomPPB(const QString& digitado)
{
    const QString t = digitado.trimmed();
    if (t.isEmpty())
        return QStringLiteral("");
    // A blank field stays empty and a lone comma becomes "0" before formatting.
    return FormataDec(t == QLatin1String(",") ? QStringLiteral("0") : t, 7);
}

QString ValorIIArmazenadoPIcomPPB(const QString& digitado) { return FormataDec(digitado.trimmed(), 7); }

QString CoeficienteArmazenadoPIcomPPB(const QString& digitado) { return FormataDec(digitado.trimmed(), 2); }

} // namespace vut
