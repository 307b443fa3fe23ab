/*
 * Builds the statements of the PI sem PPB page's items and insumos: the item lists of this
 * modality, the grid query joining each insumo with its rate justification, the insumo and
 * justification writes, and the lookup of the first insumo of a code within the same ID_VUT_MICRO.
 * PrimeiroInsumoDoRegistro turns that lookup's row into a PrimeiroInsumo, and
 * ConfereInsumoPIsemPPB compares an entered insumo with it, returning the first divergence with
 * its message. Texts bound through `texto` never reach SQL as null.
 */
#include "individual/InsumosPIsemPPBIndividual.h"

#include "database/Recordset.h"
#include "declaration/ConferenciaItem.h"
#include "fieldrules/CampoTextoLivre.h"
#include "individual/EntradaItemNota.h"
#include "individual/ItensPEIndividual.h"

namespace vut {

namespace {

// The IND_MOD_INTERNACAO value both item queries of this page bind.
const QString MODALIDADE = QStringLiteral("3");
// The word the comparison messages use to name what diverges.
const QString INSUMO = QStringLiteral("insumo");

// Never a null: an empty field is stored as the empty text.
QString texto(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

} // namespace

bool InsumoPIsemPPBIndividual::temAliquota() const
{
    // True when either rate holds more than blanks: II "  " with IPI "5" gives true, both blank
    // gives false.
    return !aliquotaII.trimmed().isEmpty() || !aliquotaIPI.trimmed().isEmpty();
}

Sql SqlItensInsumoPIsemPPB(qint64 idNfs)
{
    // DISTINCT pairs of key and item number, in key order.
    return Sql(QStringLiteral("SELECT DISTINCT ID_ITEM, NR_ITEM_NF_SAIDA FROM ITEM_NFS "
                              "WHERE ID_NFS = ? AND IND_MOD_INTERNACAO = ? ORDER BY ID_ITEM"),
               {idNfs, MODALIDADE});
}

Sql SqlItemInsumoPIsemPPB(qint64 idNfs, const QString& numero)
{
    // Every item of the invoice and modality with that number, whole rows, in key order; more than
    // one may come back.
    return Sql(QStringLiteral("SELECT * FROM ITEM_NFS WHERE ID_NFS = ? AND IND_MOD_INTERNACAO = ? "
                              "AND NR_ITEM_NF_SAIDA = ? ORDER BY ID_ITEM"),
               {idNfs, MODALIDADE, texto(numero)});
}

Sql SqlGridInsumoPIsemPPBIndividual(qint64 idItem)
{
    // The inner joins keep only items with a PI sem PPB row and at least one insumo; the left join
    // keeps insumos without a justification, their four justification columns null. The select
    // order is the grid's order after the selector cell, so adding or moving a column shifts every
    // grid column after it.
    return Sql(QStringLiteral(
                   "SELECT ITEM_NFS.NR_ITEM_NF_SAIDA, ITEM_NFS.CD_INT_PROD, INSUMO_ITEM_NFS.CD_INT_INSUMO, "
                   "INSUMO_ITEM_NFS.CD_NCM_INSUMO, INSUMO_ITEM_NFS.NM_UNID_MED_INSUMO, "
                   "INSUMO_ITEM_NFS.QT_INSUMO_POR_PROD, INSUMO_ITEM_NFS.ID_ITEM, INSUMO_ITEM_NFS.NM_INT_INSUMO, "
                   "INSUMO_ITEM_NFS.ID_INSUMO, JUST_DIF_ALIQ_INS_VUT_IND.JUST_II_DIF_TEC, "
                   "JUST_DIF_ALIQ_INS_VUT_IND.ALIQ_II_DIF_TEC, JUST_DIF_ALIQ_INS_VUT_IND.JUST_IPI_DIF_TIPI, "
                   "JUST_DIF_ALIQ_INS_VUT_IND.ALIQ_IPI_DIF_TIPI, INSUMO_ITEM_NFS.NR_ORDEM "
                   "FROM (ITEM_NFS_PI_SEM_PPB INNER JOIN (ITEM_NFS INNER JOIN INSUMO_ITEM_NFS ON "
                   "ITEM_NFS.ID_ITEM = INSUMO_ITEM_NFS.ID_ITEM) ON ITEM_NFS.ID_ITEM = ITEM_NFS_PI_SEM_PPB.ID_ITEM) "
                   "LEFT JOIN JUST_DIF_ALIQ_INS_VUT_IND ON "
                   "INSUMO_ITEM_NFS.ID_INSUMO = JUST_DIF_ALIQ_INS_VUT_IND.ID_INSUMO "
                   "WHERE INSUMO_ITEM_NFS.ID_ITEM = ? ORDER BY INSUMO_ITEM_NFS.ID_INSUMO"),
               {idItem});
}

QStringList LinhaGridInsumoPIsemPPBIndividual(const Recordset& rs)
{
    // Query column c - 1 fills grid column c, so NR_ITEM_NF_SAIDA lands in grid column 1.
    return LinhaItemNota(rs, COLUNAS_INS, COL_INS_NCM);
}

Sql SqlComboInsumoPIsemPPBIndividual(qint64 idItem)
{
    // The insumos of one item for the combo, by code.
    return Sql(QStringLiteral("SELECT ID_INSUMO, ID_ITEM, CD_INT_INSUMO FROM INSUMO_ITEM_NFS WHERE ID_ITEM = ? "
                              "ORDER BY CD_INT_INSUMO"),
               {idItem});
}

Sql SqlItensDocumentoPIsemPPBIndividual(qint64 idNfs)
{
    // Only items that have a PI sem PPB row and at least one insumo; DISTINCT because the insumo
    // join repeats an item once per insumo.
    return Sql(QStringLiteral("SELECT DISTINCT ITEM_NFS.NR_ITEM_NF_SAIDA, ITEM_NFS.ID_ITEM FROM (ITEM_NFS "
                              "INNER JOIN ITEM_NFS_PI_SEM_PPB ON ITEM_NFS.ID_ITEM = ITEM_NFS_PI_SEM_PPB.ID_ITEM) "
                              "INNER JOIN INSUMO_ITEM_NFS ON ITEM_NFS.ID_ITEM = INSUMO_ITEM_NFS.ID_ITEM "
                              "WHERE ITEM_NFS.ID_NFS = ? ORDER BY ITEM_NFS.ID_ITEM"),
               {idNfs});
}

Sql SqlInsumoDocumentoPIsemPPBIndividual(qint64 idInsumo)
{
    return Sql(QStringLiteral("SELECT ID_INSUMO, ID_ITEM, CD_INT_INSUMO, QT_INSUMO_POR_PROD, NM_UNID_MED_INSUMO "
                              "FROM INSUMO_ITEM_NFS WHERE ID_INSUMO = ?"),
               {idInsumo});
}

Sql SqlTotalInsumoIndividual(const QString& idMicro, const QString& codigo)
{
    // Only the stored code is trimmed here; the code is bound as given, and COLLATE NOCASE makes
    // SQLite compare it without regard to ASCII case.
    return Sql(QStringLiteral("SELECT ID_VUT_MICRO, CD_INT_INSUMO, QT_TOT_INS FROM INSUMO_VUT_IND "
                              "WHERE ID_VUT_MICRO = ? AND trim(CD_INT_INSUMO) = ? COLLATE NOCASE"),
               {idMicro, codigo});
}

Sql SqlPrimeiroInsumoDoCodigo(const QString& idMicro, const QString& codigo, qint64 exceto)
{
    // Across every outgoing invoice of the same ID_VUT_MICRO, the insumos of that code other than
    // `exceto`, lowest key first; the justification's key is read as ID_JUST so a missing
    // justification shows as null.
    return Sql(QStringLiteral(
                   "SELECT INSUMO_ITEM_NFS.CD_INT_INSUMO, INSUMO_ITEM_NFS.ID_INSUMO, INSUMO_ITEM_NFS.CD_NCM_INSUMO, "
                   "INSUMO_ITEM_NFS.NM_UNID_MED_INSUMO, JUST_DIF_ALIQ_INS_VUT_IND.ID_INSUMO AS ID_JUST, "
                   "JUST_DIF_ALIQ_INS_VUT_IND.ALIQ_II_DIF_TEC, JUST_DIF_ALIQ_INS_VUT_IND.ALIQ_IPI_DIF_TIPI "
                   "FROM NOTA_FISCAL_SAIDA INNER JOIN (INSUMO_ITEM_NFS INNER JOIN ITEM_NFS "
                   "ON INSUMO_ITEM_NFS.ID_ITEM = ITEM_NFS.ID_ITEM) ON NOTA_FISCAL_SAIDA.ID_NFS = ITEM_NFS.ID_NFS "
                   "LEFT JOIN JUST_DIF_ALIQ_INS_VUT_IND "
                   "ON INSUMO_ITEM_NFS.ID_INSUMO = JUST_DIF_ALIQ_INS_VUT_IND.ID_INSUMO "
                   "WHERE INSUMO_ITEM_NFS.CD_INT_INSUMO = ? COLLATE NOCASE AND INSUMO_ITEM_NFS.ID_INSUMO <> ? "
                   "AND NOTA_FISCAL_SAIDA.ID_VUT_MICRO = ? ORDER BY INSUMO_ITEM_NFS.ID_INSUMO"),
               {texto(codigo.trimmed()), exceto, texto(idMicro)});
}

Sql SqlInsumoNoItemPIsemPPB(qint64 idItem, const QString& codigo)
{
    // The same code on the same item, trimmed and compared without regard to case.
    return Sql(QStringLiteral("SELECT ID_INSUMO, ID_ITEM, CD_INT_INSUMO FROM INSUMO_ITEM_NFS WHERE ID_ITEM = ? "
                              "AND CD_INT_INSUMO = ? COLLATE NOCASE"),
               {idItem, texto(codigo.trimmed())});
}

Sql SqlInsereInsumoPIsemPPBIndividual(qint64 idItem, const InsumoPIsemPPBIndividual& insumo)
{
    // The quantity per product is stored with five decimals.
    return Sql(QStringLiteral("INSERT INTO INSUMO_ITEM_NFS (ID_ITEM, CD_INT_INSUMO, NM_INT_INSUMO, CD_NCM_INSUMO, "
                              "QT_INSUMO_POR_PROD, NM_UNID_MED_INSUMO) VALUES (?, ?, ?, ?, ?, ?)"),
               {idItem, texto(insumo.codigo), texto(insumo.nome), texto(insumo.ncm),
                DecimalGuardadoPEI(insumo.quantidade, 5), texto(insumo.unidade)});
}

Sql SqlAlteraInsumoPIsemPPBIndividual(qint64 idInsumo, const InsumoPIsemPPBIndividual& insumo)
{
    // The item the insumo hangs on is not touched.
    return Sql(QStringLiteral("UPDATE INSUMO_ITEM_NFS SET CD_INT_INSUMO = ?, NM_INT_INSUMO = ?, CD_NCM_INSUMO = ?, "
                              "QT_INSUMO_POR_PROD = ?, NM_UNID_MED_INSUMO = ? WHERE ID_INSUMO = ?"),
               {texto(insumo.codigo), texto(insumo.nome), texto(insumo.ncm), DecimalGuardadoPEI(insumo.quantidade, 5),
                texto(insumo.unidade), idInsumo});
}

Sql SqlJustificativaInsumoIndividual(qint64 idInsumo)
{
    // Any row returned means the insumo already has its justification row.
    return Sql(QStringLiteral("SELECT ID_INSUMO FROM JUST_DIF_ALIQ_INS_VUT_IND WHERE ID_INSUMO = ?"), {idInsumo});
}

Sql SqlInsereJustificativaInsumoIndividual(qint64 idInsumo, const InsumoPIsemPPBIndividual& insumo)
{
    // Both rates are stored with two decimals; the justification texts go through
    // CampoTextoLivre's stored form.
    return Sql(QStringLiteral("INSERT INTO JUST_DIF_ALIQ_INS_VUT_IND (ID_INSUMO, JUST_II_DIF_TEC, ALIQ_II_DIF_TEC, "
                              "JUST_IPI_DIF_TIPI, ALIQ_IPI_DIF_TIPI) VALUES (?, ?, ?, ?, ?)"),
               {idInsumo, CampoTextoLivre::Guardado(insumo.justificativaII), DecimalGuardadoPEI(insumo.aliquotaII, 2),
                CampoTextoLivre::Guardado(insumo.justificativaIPI), DecimalGuardadoPEI(insumo.aliquotaIPI, 2)});
}

Sql SqlAlteraJustificativaInsumoIndividual(qint64 idInsumo, const InsumoPIsemPPBIndividual& insumo)
{
    return Sql(QStringLiteral("UPDATE JUST_DIF_ALIQ_INS_VUT_IND SET JUST_II_DIF_TEC = ?, ALIQ_II_DIF_TEC = ?, "
                              "JUST_IPI_DIF_TIPI = ?, ALIQ_IPI_DIF_TIPI = ? WHERE ID_INSUMO = ?"),
               {CampoTextoLivre::Guardado(insumo.justificativaII), DecimalGuardadoPEI(insumo.aliquotaII, 2),
                CampoTextoLivre::Guardado(insumo.justificativaIPI), DecimalGuardadoPEI(insumo.aliquotaIPI, 2),
                idInsumo});
}

// The justification alone; the insumo row stays.
Sql SqlExcluiJustificativaInsumoIndividual(qint64 idInsumo)
{
    return Sql(QStringLiteral("DELETE FROM JUST_DIF_ALIQ_INS_VUT_IND WHERE ID_INSUMO = ?"), {idInsumo});
}

Sql SqlExcluiInsumoPIsemPPBIndividual(qint64 idInsumo)
{
    // The insumo's own row, by its key.
    return Sql(QStringLiteral("DELETE FROM INSUMO_ITEM_NFS WHERE ID_INSUMO = ?"), {idInsumo});
}

PrimeiroInsumo PrimeiroInsumoDoRegistro(const Recordset& rs)
{
    PrimeiroInsumo p;
    p.codigo = rs.texto(QStringLiteral("CD_INT_INSUMO"));
    p.ncm = rs.texto(QStringLiteral("CD_NCM_INSUMO"));
    // The unit is read through the insumo's unit columns.
    UnidadeDasLinhas unidade = LeUnidadeDasLinhas(rs, UNIDADE_INSUMO_NFS);
    p.unidade = std::move(unidade.referencia);
    p.semUnidade = std::move(unidade.semUnidade);
    // ID_JUST is null exactly when the left join found no justification, so temAliquotas is false
    // then.
    p.temAliquotas = !rs.campo(QStringLiteral("ID_JUST")).isNull();
    p.aliquotaII = rs.texto(QStringLiteral("ALIQ_II_DIF_TEC"));
    p.aliquotaIPI = rs.texto(QStringLiteral("ALIQ_IPI_DIF_TIPI"));
    return p;
}

ConferenciaInsumo ConfereInsumoPIsemPPB(const InsumoPIsemPPBIndividual& insumo, const PrimeiroInsumo& primeiro,
                                        bool caixaII, bool caixaIPI)
{
    // The comparison goes NCM, unit, then the rates, and returns at the first divergence with its
    // kind and a message naming the first insumo's value.
    if (!NCMsIguais(insumo.ncm, primeiro.ncm))
        return {DivergenciaInsumo::NCM, MensagemNCMDiferente(primeiro.ncm, INSUMO)};
    if (!UnidadesIguais(insumo.unidade, primeiro.unidade))
        return {DivergenciaInsumo::Unidade, MensagemUnidadeDiferente(primeiro.unidade, INSUMO)};
    // When the first insumo has no justification, a ticked rate box is refused, II before IPI;
    // with neither ticked there is no divergence.
    if (!primeiro.temAliquotas) {
        if (caixaII)
            return {DivergenciaInsumo::IIIndevida, msg::ALIQUOTA_II_INDEVIDA};
        if (caixaIPI)
            return {DivergenciaInsumo::IPIIndevida, msg::ALIQUOTA_IPI_INDEVIDA};
        return {};
    }
    // With a justification both rates must match: a first insumo with II "10" and an entry with II
    // "12" gives AliquotaII and a message naming "10".
    if (!AliquotasIguais(insumo.aliquotaII, primeiro.aliquotaII))
        return {DivergenciaInsumo::AliquotaII,
                MensagemAliquotaDiferente(QStringLiteral("II"), primeiro.aliquotaII, INSUMO)};
    if (!AliquotasIguais(insumo.aliquotaIPI, primeiro.aliquotaIPI))
        return {DivergenciaInsumo::AliquotaIPI,
                MensagemAliquotaDiferente(QStringLiteral("IPI"), primeiro.aliquotaIPI, INSUMO)};
    // A default result means the insumo agrees with the first one of its code.
    return {};
}

} // namespace vut
