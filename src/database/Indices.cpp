#include "database/Indices.h"

namespace vut {

QStringList IndicesDoBanco()
{
    // SQLite indexes no foreign-key column by itself: every lookup of a parent's rows needs one.
    return {
        // Items of a monthly declaration in the order the record file takes them.
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_ITEM_VUT_MEN_ID_VUT_MICRO "
                       "ON ITEM_VUT_MEN (ID_VUT_MICRO, IND_MOD_INTERNACAO, ID_ITEM_VUT)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_NOTA_FISCAL_SAIDA_ID_VUT_MICRO "
                       "ON NOTA_FISCAL_SAIDA (ID_VUT_MICRO)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_ITEM_NFS_ID_NFS ON ITEM_NFS (ID_NFS)"),
        // Units are found by name while a record file is read. Not unique: the reference-table
        // import may store two units under one name.
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_UNIDADE_MEDIDA_NM_MEDIDA ON UNIDADE_MEDIDA (NM_MEDIDA)"),
    };
}

} // namespace vut
