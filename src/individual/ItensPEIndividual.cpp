/*
 * Builds the statements that store, check and list the PE items of a declaration's outgoing
 * invoice, with the text and decimal forms they are stored in. An entry becomes an ITEM_NFS row,
 * then an ITEM_NFS_PE row under its key and, for an own rate, a JUST_DIF_ALIQ_PROD_VUT_IND row;
 * edits go by ID_ITEM. SqlPrimeiroItemDoProdutoPE fetches the product's other items,
 * PrimeiroItemDoRegistro reads the first of them, and ConfereProdutoPE compares the entry with it.
 */
#include "individual/ItensPEIndividual.h"

#include "core/Decimal.h"
#include "database/Recordset.h"
#include "declaration/ConferenciaItem.h"
#include "fieldrules/CampoTextoLivre.h"
#include "individual/EntradaItemNota.h"

namespace vut {

namespace {

// Also filters the product rule's query, so items of other modalities sharing the code never count
// as the product's first item.
const QString MODALIDADE = QStringLiteral("1");
const QString PRODUTO = QStringLiteral("produto");

// Never a null: an empty field is stored as the empty text.
QString texto(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

} // namespace

bool ItemNotaPE::temAliquota() const
{
    // Trimmed, as DecimalGuardadoPEI trims: a single space in both fields means no rate row.
    return !aliquotaII.trimmed().isEmpty() || !aliquotaIPI.trimmed().isEmpty();
}

QString DecimalGuardadoPEI(const QString& digitado, int casas)
{
    const QString t = digitado.trimmed();
    // A blank skips FormataDec, so the column gets the empty text; for example "  1,5 " with casas
    // 5 becomes "1,50000".
    return t.isEmpty() ? QStringLiteral("") : FormataDec(t, casas);
}

Sql SqlInsereItemNotaPE(qint64 idNfs, const ItemNotaPE& item)
{
    return Sql(QStringLiteral("INSERT INTO ITEM_NFS (ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, NM_INT_PROD, "
                              "CD_NCM_PROD, IND_MOD_INTERNACAO, NM_UNID_MED_PROD) VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {idNfs, texto(item.numero), texto(item.codigo), texto(item.nome), texto(item.ncm), MODALIDADE,
                texto(item.unidade)});
}

Sql SqlInsereValoresNotaPE(qint64 idItem, const ItemNotaPE& item)
{
    // Quantities keep 5 decimals, the unit value 7 and the highlighted IPI 2; a blank one is
    // stored as the empty text.
    return Sql(QStringLiteral("INSERT INTO ITEM_NFS_PE (ID_ITEM, QT_INT_UNID_NFS, QT_INT_UNID_EST, VL_INT_UNID_NFS, "
                              "VL_IPI_DESTACADO) VALUES (?, ?, ?, ?, ?)"),
               {idItem, DecimalGuardadoPEI(item.qtComercial, 5), DecimalGuardadoPEI(item.qtEstatistica, 5),
                DecimalGuardadoPEI(item.valor, 7), DecimalGuardadoPEI(item.ipiDestacado, 2)});
}

Sql SqlInsereAliquotasNotaPE(qint64 idItem, const ItemNotaPE& item)
{
    // Keyed by the item's own ID_ITEM, the key that the rule's LEFT JOIN and SqlAliquotasDaNotaPE
    // look it up by.
    return Sql(QStringLiteral("INSERT INTO JUST_DIF_ALIQ_PROD_VUT_IND (ID_ITEM, JUST_II_DIF_TEC, ALIQ_II_DIF_TEC, "
                              "JUST_IPI_DIF_TIPI, ALIQ_IPI_DIF_TIPI) VALUES (?, ?, ?, ?, ?)"),
               {idItem, CampoTextoLivre::Guardado(item.justificativaII), DecimalGuardadoPEI(item.aliquotaII, 2),
                CampoTextoLivre::Guardado(item.justificativaIPI), DecimalGuardadoPEI(item.aliquotaIPI, 2)});
}

Sql SqlAlteraItemNotaPE(qint64 idItem, const ItemNotaPE& item)
{
    return Sql(QStringLiteral("UPDATE ITEM_NFS SET NR_ITEM_NF_SAIDA = ?, CD_INT_PROD = ?, NM_INT_PROD = ?, "
                              "CD_NCM_PROD = ?, NM_UNID_MED_PROD = ? WHERE ID_ITEM = ?"),
               {texto(item.numero), texto(item.codigo), texto(item.nome), texto(item.ncm), texto(item.unidade),
                idItem});
}

Sql SqlAlteraValoresNotaPE(qint64 idItem, const ItemNotaPE& item)
{
    return Sql(QStringLiteral("UPDATE ITEM_NFS_PE SET QT_INT_UNID_NFS = ?, QT_INT_UNID_EST = ?, VL_INT_UNID_NFS = ?, "
                              "VL_IPI_DESTACADO = ? WHERE ID_ITEM = ?"),
               {DecimalGuardadoPEI(item.qtComercial, 5), DecimalGuardadoPEI(item.qtEstatistica, 5),
                DecimalGuardadoPEI(item.valor, 7), DecimalGuardadoPEI(item.ipiDestacado, 2), idItem});
}

Sql SqlAlteraAliquotasNotaPE(qint64 idItem, const ItemNotaPE& item)
{
    // Touches no row when the item has none yet; whether one exists comes from
    // SqlAliquotasDaNotaPE.
    return Sql(QStringLiteral("UPDATE JUST_DIF_ALIQ_PROD_VUT_IND SET JUST_II_DIF_TEC = ?, ALIQ_II_DIF_TEC = ?, "
                              "JUST_IPI_DIF_TIPI = ?, ALIQ_IPI_DIF_TIPI = ? WHERE ID_ITEM = ?"),
               {CampoTextoLivre::Guardado(item.justificativaII), DecimalGuardadoPEI(item.aliquotaII, 2),
                CampoTextoLivre::Guardado(item.justificativaIPI),
                DecimalGuardadoPEI(item.aliquotaIPI, 2), idItem});
}

Sql SqlExcluiAliquotasNotaPE(qint64 idItem)
{
    // Afterwards the grid shows empty rate cells for the item, and if it is a product's first
    // item, the rule stops comparing rates.
    return Sql(QStringLiteral("DELETE FROM JUST_DIF_ALIQ_PROD_VUT_IND WHERE ID_ITEM = ?"), {idItem});
}

Sql SqlAliquotasDaNotaPE(qint64 idItem)
{
    // Only the key is read: a row coming back is the whole answer.
    return Sql(QStringLiteral("SELECT ID_ITEM FROM JUST_DIF_ALIQ_PROD_VUT_IND WHERE ID_ITEM = ?"), {idItem});
}

Sql SqlPrimeiroItemDoProdutoPE(const QString& idMicro, const QString& codigo, qint64 fora)
{
    // The code is trimmed before the comparison. The inner join with NOTA_FISCAL_SAIDA scopes the
    // items to the declaration through ID_VUT_MICRO, and the LEFT JOIN keeps items without a rate
    // row, whose ID_ALIQUOTAS comes back NULL. Leaving out `fora` keeps an edited item from being
    // compared with itself, and ORDER BY ID_ITEM puts the oldest first.
    return Sql(QStringLiteral(
                   "SELECT ITEM_NFS.CD_NCM_PROD, ITEM_NFS.NM_UNID_MED_PROD, ITEM_NFS.ID_ITEM, "
                   "JUST_DIF_ALIQ_PROD_VUT_IND.ID_ITEM AS ID_ALIQUOTAS, JUST_DIF_ALIQ_PROD_VUT_IND.ALIQ_II_DIF_TEC, "
                   "JUST_DIF_ALIQ_PROD_VUT_IND.ALIQ_IPI_DIF_TIPI "
                   "FROM NOTA_FISCAL_SAIDA INNER JOIN ITEM_NFS ON NOTA_FISCAL_SAIDA.ID_NFS = ITEM_NFS.ID_NFS "
                   "LEFT JOIN JUST_DIF_ALIQ_PROD_VUT_IND ON ITEM_NFS.ID_ITEM = JUST_DIF_ALIQ_PROD_VUT_IND.ID_ITEM "
                   "WHERE ITEM_NFS.CD_INT_PROD = ? COLLATE NOCASE AND ITEM_NFS.IND_MOD_INTERNACAO = ? "
                   "AND NOTA_FISCAL_SAIDA.ID_VUT_MICRO = ? AND ITEM_NFS.ID_ITEM <> ? "
                   "ORDER BY ITEM_NFS.ID_ITEM"),
               {codigo.trimmed(), MODALIDADE, idMicro, fora});
}

PrimeiroItemPE PrimeiroItemDoRegistro(const Recordset& rs)
{
    PrimeiroItemPE p;
    p.ncm = rs.texto(QStringLiteral("CD_NCM_PROD"));
    UnidadeDasLinhas unidade = LeUnidadeDasLinhas(rs, UNIDADE_ITEM_NFS);
    p.unidade = std::move(unidade.referencia);
    p.semUnidade = std::move(unidade.semUnidade);
    // Presence is read from the key, not from the rates, because a rate row may hold both rates as
    // empty texts and still counts.
    p.temAliquotas = !rs.campo(QStringLiteral("ID_ALIQUOTAS")).isNull();
    p.aliquotaII = rs.texto(QStringLiteral("ALIQ_II_DIF_TEC"));
    p.aliquotaIPI = rs.texto(QStringLiteral("ALIQ_IPI_DIF_TIPI"));
    return p;
}

ConferenciaProdutoPE ConfereProdutoPE(const ItemNotaPE& item, const PrimeiroItemPE& primeiro)
{
    // Checks stop at the first disagreement: an entry that differs in both NCM and unit reports
    // only the NCM.
    if (!NCMsIguais(item.ncm, primeiro.ncm))
        return {DivergenciaPE::NCM, MensagemNCMDiferente(primeiro.ncm, PRODUTO)};
    if (!UnidadesIguais(item.unidade, primeiro.unidade))
        return {DivergenciaPE::Unidade, MensagemUnidadeDiferente(primeiro.unidade, PRODUTO)};
    // Without a rate row the product has no rates yet: this item may bring its own.
    if (!primeiro.temAliquotas)
        return {};
    // Reached only when the first item has a rate row, so an item without one never constrains the
    // rates of later entries.
    if (!AliquotasIguais(item.aliquotaII, primeiro.aliquotaII))
        return {DivergenciaPE::AliquotaII,
                MensagemAliquotaDiferente(QStringLiteral("II"), primeiro.aliquotaII, PRODUTO)};
    if (!AliquotasIguais(item.aliquotaIPI, primeiro.aliquotaIPI))
        return {DivergenciaPE::AliquotaIPI,
                MensagemAliquotaDiferente(QStringLiteral("IPI"), primeiro.aliquotaIPI, PRODUTO)};
    // An empty result means DivergenciaPE::Nenhuma with no message.
    return {};
}

Sql SqlGridPENFS(qint64 idNfs)
{
    // ITEM_NFS_PE is inner-joined, so only PE items appear. The seventeen columns plus the
    // selector cell make COLUNAS_PEI's eighteen, and a missing rate row leaves the four rate
    // columns NULL.
    return Sql(QStringLiteral(
                   "SELECT ITEM_NFS.NR_ITEM_NF_SAIDA, ITEM_NFS.CD_INT_PROD, ITEM_NFS_PE.QT_INT_UNID_NFS, "
                   "ITEM_NFS.CD_NCM_PROD, ITEM_NFS.NM_UNID_MED_PROD, ITEM_NFS_PE.VL_INT_UNID_NFS, "
                   "ITEM_NFS_PE.QT_INT_UNID_EST, ITEM_NFS_PE.VL_INT_UNID_EST, ITEM_NFS_PE.ID_ITEM, "
                   "ITEM_NFS.NM_INT_PROD, NOTA_FISCAL_SAIDA.NR_NF_SAIDA, NOTA_FISCAL_SAIDA.NR_SERIE_NF_SAIDA, "
                   "JUST_DIF_ALIQ_PROD_VUT_IND.ALIQ_II_DIF_TEC, JUST_DIF_ALIQ_PROD_VUT_IND.ALIQ_IPI_DIF_TIPI, "
                   "JUST_DIF_ALIQ_PROD_VUT_IND.JUST_II_DIF_TEC, JUST_DIF_ALIQ_PROD_VUT_IND.JUST_IPI_DIF_TIPI, "
                   "ITEM_NFS_PE.VL_IPI_DESTACADO "
                   "FROM NOTA_FISCAL_SAIDA INNER JOIN "
                   "(ITEM_NFS INNER JOIN (ITEM_NFS_PE LEFT JOIN JUST_DIF_ALIQ_PROD_VUT_IND ON "
                   "ITEM_NFS_PE.ID_ITEM = JUST_DIF_ALIQ_PROD_VUT_IND.ID_ITEM) ON "
                   "ITEM_NFS.ID_ITEM = ITEM_NFS_PE.ID_ITEM) ON NOTA_FISCAL_SAIDA.ID_NFS = ITEM_NFS.ID_NFS "
                   "WHERE ITEM_NFS.ID_NFS = ? ORDER BY ITEM_NFS.ID_ITEM"),
               {idNfs});
}

QStringList LinhaGridPENFS(const Recordset& rs)
{
    // COL_PEI_NCM is 4, where CD_NCM_PROD lands as the fourth column after the selector cell.
    return LinhaItemNota(rs, COLUNAS_PEI, COL_PEI_NCM);
}

} // namespace vut
