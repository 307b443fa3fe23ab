/*
 * Builds the parameterised statements of the PE documents sub-page and turns one DI grid row into
 * cells. The item-list query feeds the choice of item. The chosen item's number then keys both the
 * grid query, whose rows LinhaGridPEDI formats, and the single-item query that fills the entry.
 * Each statement carries its values as bound parameters, so the item number never enters the SQL
 * text.
 */
#include "individual/DocumentosPEIndividual.h"

#include "database/Recordset.h"
#include "declaration/EntradaDI.h"
#include "declaration/FormasGuardadas.h"
#include "declaration/GradeColunas.h"

namespace vut {

Sql SqlItensDocumentoPE(qint64 idNfs)
{
    // Only the invoice key is bound; the modality filter '1' is fixed in the statement text.
    return Sql(QStringLiteral("SELECT ITEM_NFS.ID_ITEM, ITEM_NFS.IND_MOD_INTERNACAO, ITEM_NFS.NR_ITEM_NF_SAIDA "
                              "FROM ITEM_NFS WHERE ITEM_NFS.IND_MOD_INTERNACAO = '1' AND ITEM_NFS.ID_NFS = ? "
                              "ORDER BY ITEM_NFS.NR_ITEM_NF_SAIDA"),
               {idNfs});
}

Sql SqlGridPEDI(qint64 idNfs, const QString& numeroItem)
{
    // Both joins are inner, so an item with no ITEM_NFS_PE row or no DI yet returns no rows and
    // the grid comes out empty. numeroItem is bound as given here, while SqlItemDocumentoPE passes
    // it through TextoGuardado first.
    return Sql(QStringLiteral("SELECT ITEM_NFS.ID_ITEM, ITEM_NFS.NR_ITEM_NF_SAIDA, ITEM_NFS.CD_INT_PROD, "
                              "ITEM_DI_PE_IND.NR_DI, ITEM_DI_PE_IND.NR_DI_ANTIGA, ITEM_DI_PE_IND.NR_ADICAO_DI, "
                              "ITEM_DI_PE_IND.NR_ITEM_ADICAO, ITEM_DI_PE_IND.ID_ITEM_DI "
                              "FROM (ITEM_NFS INNER JOIN ITEM_NFS_PE ON ITEM_NFS.ID_ITEM = ITEM_NFS_PE.ID_ITEM) "
                              "INNER JOIN ITEM_DI_PE_IND ON ITEM_NFS_PE.ID_ITEM = ITEM_DI_PE_IND.ID_ITEM "
                              "WHERE ITEM_NFS.ID_NFS = ? AND ITEM_NFS.NR_ITEM_NF_SAIDA = ? "
                              "ORDER BY ITEM_DI_PE_IND.ID_ITEM_DI"),
               {idNfs, numeroItem});
}

QStringList LinhaGridPEDI(const Recordset& rs)
{
    // Cell 0 is the empty selector, so the query's first field, ID_ITEM, must land in cell 1. The
    // assert stops a renumbered enum from shifting every cell against the query's field order.
    static_assert(COL_PEI_DI_ID_ITEM == 1);
    // Nine cells in all; only the DI number column (4) goes through FormataNumeroDI.
    return LinhaGradeTabulada(rs, COLUNAS_PEI_DI, COL_PEI_DI_NUMERO, FormataNumeroDI);
}

Sql SqlItemDocumentoPE(qint64 idNfs, const QString& numeroItem)
{
    // The item number is bound through TextoGuardado, so it is compared with NR_ITEM_NF_SAIDA in
    // that form.
    return Sql(QStringLiteral("SELECT ITEM_NFS.ID_ITEM, ITEM_NFS.NR_ITEM_NF_SAIDA, ITEM_NFS.CD_INT_PROD, "
                              "ITEM_NFS_PE.QT_INT_UNID_NFS, ITEM_NFS.NM_UNID_MED_PROD "
                              "FROM ITEM_NFS INNER JOIN ITEM_NFS_PE ON ITEM_NFS.ID_ITEM = ITEM_NFS_PE.ID_ITEM "
                              "WHERE ITEM_NFS.ID_NFS = ? AND ITEM_NFS.NR_ITEM_NF_SAIDA = ? "
                              "ORDER BY ITEM_NFS.NR_ITEM_NF_SAIDA"),
               {idNfs, TextoGuardado(numeroItem)});
}

} // namespace vut
