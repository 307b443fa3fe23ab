#pragma once
// A declaration's kind. A database taken over from the previous version can hold a type code
// that is NULL or neither "1" nor "2"; the declaration's own rows then tell its kind, so that it
// is listed, opened, copied and written as what it holds.
#include <QString>

namespace vut {

// SQL giving "1" (individual) or "2" (monthly) for the VUT row under `alias`: its type code when
// that is "1" or "2", otherwise "1" beside a VUT_INDIVIDUAL row, "2" beside a VUT_MENSAL row,
// NULL beside neither.
inline QString ExpressaoTipoVUT(const QString& alias)
{
    return QStringLiteral("(CASE WHEN %1.CD_TIPO_VUT IN ('1', '2') THEN %1.CD_TIPO_VUT "
                          "WHEN EXISTS (SELECT 1 FROM VUT_INDIVIDUAL t WHERE t.ID_VUT_MICRO = %1.ID_VUT_MICRO) THEN '1' "
                          "WHEN EXISTS (SELECT 1 FROM VUT_MENSAL t WHERE t.ID_VUT_MICRO = %1.ID_VUT_MICRO) THEN '2' END)")
        .arg(alias);
}

} // namespace vut
