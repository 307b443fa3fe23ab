#include "database/Indices.h"

namespace vut {

QStringList IndicesDoBanco()
{
    // SQLite indexes no foreign-key column by itself: every lookup of a parent's rows needs one.
    return {
        // Items of a monthly declaration in the order the record file takes them.
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_ITEM_VUT_MEN_ID_VUT_MICRO "
                       "ON ITEM_VUT_MEN (ID_VUT_MICRO, IND_MOD_INTERNACAO, ID_ITEM_VUT)"),
        // A record 11 finds its product's item by code. Not unique: a PI com PPB product at n
        // destinations is n items of one code.
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_ITEM_VUT_MEN_PRODUTO "
                       "ON ITEM_VUT_MEN (ID_VUT_MICRO, CD_INT_PRODUTO, IND_MOD_INTERNACAO)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_NOTA_FISCAL_SAIDA_ID_VUT_MICRO "
                       "ON NOTA_FISCAL_SAIDA (ID_VUT_MICRO)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_ITEM_NFS_ID_NFS ON ITEM_NFS (ID_NFS)"),
        // A code typed on a page finds the rows of its product under other spellings by ranges
        // of the code, as the monthly items' index above does.
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_ITEM_NFS_PRODUTO ON ITEM_NFS (ID_NFS, CD_INT_PROD)"),
        // Destinations and documents of PE and PI com PPB items. The rowid every index carries
        // keeps the rows of one parent in key order without a sort.
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_DESTINO_ITEM_VUT_MEN_ID_ITEM_VUT ON DESTINO_ITEM_VUT_MEN (ID_ITEM_VUT)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_ITEM_NFA_PE_MEN_ID_DEST_PRODUTO ON ITEM_NFA_PE_MEN (ID_DEST_PRODUTO)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_ITEM_DI_PE_MEN_ID_DEST_PRODUTO ON ITEM_DI_PE_MEN (ID_DEST_PRODUTO)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_ITEM_DSI_PE_MEN_ID_DEST_PRODUTO ON ITEM_DSI_PE_MEN (ID_DEST_PRODUTO)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_ITEM_NFA_PE_IND_ID_ITEM ON ITEM_NFA_PE_IND (ID_ITEM)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_ITEM_DI_PE_IND_ID_ITEM ON ITEM_DI_PE_IND (ID_ITEM)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_ITEM_DSI_PE_IND_ID_ITEM ON ITEM_DSI_PE_IND (ID_ITEM)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_ITEM_IMPORT_288_PE_MEN_ID_ITEM_DI ON ITEM_IMPORT_288_PE_MEN (ID_ITEM_DI)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_ITEM_IMPORT_288_PE_ID_ITEM_DI ON ITEM_IMPORT_288_PE (ID_ITEM_DI)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_DCRE_ID_ITEM ON DCRE (ID_ITEM)"),
        // PI sem PPB items: insumos by their product, a monthly insumo's documents by declaration,
        // code and destination, the import values by their DI. The consolidated total of an
        // insumo at a destination starts from the insumo rows of its code.
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_INSUMO_ITEM_VUT_MEN_ID_ITEM_VUT ON INSUMO_ITEM_VUT_MEN (ID_ITEM_VUT)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_INSUMO_ITEM_VUT_MEN_CD_INT_INSUMO "
                       "ON INSUMO_ITEM_VUT_MEN (CD_INT_INSUMO, ID_ITEM_VUT)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_INSUMO_ITEM_NFS_ID_ITEM ON INSUMO_ITEM_NFS (ID_ITEM)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_ITEM_NFA_INS_MEN_INSUMO "
                       "ON ITEM_NFA_INS_MEN (ID_VUT_MICRO, CD_INT_INSUMO, CD_LOCAL_DESTINO)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_ITEM_DI_INS_MEN_INSUMO "
                       "ON ITEM_DI_INS_MEN (ID_VUT_MICRO, CD_INT_INSUMO, CD_LOCAL_DESTINO)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_ITEM_DSI_INS_MEN_INSUMO "
                       "ON ITEM_DSI_INS_MEN (ID_VUT_MICRO, CD_INT_INSUMO, CD_LOCAL_DESTINO)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_ITEM_NFA_INS_IND_ID_INSUMO ON ITEM_NFA_INS_IND (ID_INSUMO)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_ITEM_DI_INS_IND_ID_INSUMO ON ITEM_DI_INS_IND (ID_INSUMO)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_ITEM_DSI_INS_IND_ID_INSUMO ON ITEM_DSI_INS_IND (ID_INSUMO)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_ITEM_IMPORT_288_INS_MEN_ID_ITEM_DI "
                       "ON ITEM_IMPORT_288_INS_MEN (ID_ITEM_DI)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_ITEM_IMPORT_288_INS_ID_ITEM_DI ON ITEM_IMPORT_288_INS (ID_ITEM_DI)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_DCR_ID_ITEM ON DCR (ID_ITEM)"),
        // Units are found by name while a record file is read. Not unique: the reference-table
        // import may store two units under one name.
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_UNIDADE_MEDIDA_NM_MEDIDA ON UNIDADE_MEDIDA (NM_MEDIDA)"),
    };
}

} // namespace vut
