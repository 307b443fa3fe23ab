#pragma once
// The text forms in which the document pages store what their controls hold: an indicator
// box as 'S' or 'N', a text never as a null, a decimal with its fixed decimals.
#include "core/Decimal.h"
#include "platform/CampoTexto.h"
#include "platform/Opcoes.h"

#include <QVariant>

namespace vut {

inline QVariant IndicadorGuardado(const plat::CaixaMarcacao* caixa)
{
    return caixa->value() == plat::MARCADO ? QStringLiteral("S") : QStringLiteral("N");
}

// An empty text reaches the table as the empty text, never as a null.
inline QVariant TextoGuardado(const QString& t) { return t.isNull() ? QStringLiteral("") : t; }

// Comma, exactly `casas` decimals, no grouping; a blank field stays empty.
inline QVariant DecimalGuardado(const plat::CampoTexto* campo, int casas)
{
    const QString t = campo->texto();
    return t.trimmed().isEmpty() ? QStringLiteral("") : FormataDec(t, casas);
}

} // namespace vut
