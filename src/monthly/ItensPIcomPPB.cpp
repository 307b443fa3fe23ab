/*
 * Builds the parameterised SQL for the PI com PPB items of a monthly declaration: lookups over an
 * item joined with its ITEM_VUT_MEN_PI_COM_PPB row, and the inserts and updates of the item, its
 * number row and one destination. Each Sql pairs its text with values in the order of its question
 * marks. JUNCAO and PRODUTO both end in "and ", so every lookup appends one more condition after
 * them. The number and destination statements take the item's key, so an include writes the item
 * row first and inserts these only once that key is known.
 */
#include "monthly/ItensPIcomPPB.h"

namespace vut {

namespace {

// Keys are bound as integers; toLongLong gives 0 for text that is not a number.
qint64 chave(const QString& id) { return id.toLongLong(); }
// An empty field is written as the empty text rather than the NULL a null QString would bind as.
QString texto(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }
// Picks the destination statements' column set: only a DCR destination writes the II value, the
// coefficient and the unit.
bool dcr(const ItemPIcomPPB& item) { return item.tipo == QLatin1String(TIPO_DCR); }

// The join of an item with its PI com PPB row, in the declaration, of this modality.
const QString JUNCAO = QStringLiteral(
    "from item_vut_men idm , item_vut_men_pi_com_ppb idmppb where idm.id_item_vut = idmppb.id_item_vut and "
    "idm.id_vut_micro = ? and idm.ind_mod_internacao = '2' and ");
// The product filter: codes compared as the product lookup compares them.
const QString PRODUTO = QStringLiteral("idm.cd_int_produto = ? COLLATE NOCASE and ");

} // namespace

// Values follow the clauses' order: declaration and code for JUNCAO and PRODUTO, then the other
// kind. With COLLATE NOCASE, code "ab" also finds the items of "AB".
Sql SqlProdutoNoOutroTipo(const QString& idMicro, const QString& codigo, const QString& tipoOutro)
{
    return Sql(QStringLiteral("select idm.cd_int_produto, idmppb.nr_dcre_dcr ") + JUNCAO + PRODUTO
                   + QStringLiteral("idmppb.cd_tipo_coef_reducao = ?"),
               {idMicro, codigo, tipoOutro});
}

// No product filter: any product of the declaration holding this number in this kind is returned,
// with its code.
Sql SqlItensDoNumero(const QString& idMicro, const QString& numero, const QString& tipo)
{
    return Sql(QStringLiteral("select idm.cd_int_produto ") + JUNCAO
                   + QStringLiteral("idmppb.nr_dcre_dcr = ? and idmppb.cd_tipo_coef_reducao = ?"),
               {idMicro, numero, tipo});
}

// The kind is fixed to TIPO_DCR, so the caller passes only the declaration and the product.
Sql SqlNumerosDCRDoProduto(const QString& idMicro, const QString& codigo)
{
    return Sql(QStringLiteral("select idmppb.nr_dcre_dcr ") + JUNCAO + PRODUTO
                   + QStringLiteral("idmppb.cd_tipo_coef_reducao = ?"),
               {idMicro, codigo, QLatin1String(TIPO_DCR)});
}

// Four values in clause order: declaration, product code, number, kind.
Sql SqlItemPIcomPPB(const QString& idMicro, const ItemPIcomPPB& item)
{
    return Sql(QStringLiteral("select idmppb.id_item_vut ") + JUNCAO + PRODUTO
                   + QStringLiteral("idmppb.nr_dcre_dcr = ? and idmppb.cd_tipo_coef_reducao = ?"),
               {idMicro, item.codigo, item.numero, item.tipo});
}

// Only the item's own columns; the number and destination rows are written afterwards against the
// key this row receives.
Sql SqlInsereItemPIcomPPB(const QString& idMicro, const ItemPIcomPPB& item)
{
    return Sql(QStringLiteral("Insert into item_vut_men ( id_vut_micro, cd_int_produto, NM_INT_PRODUTO, "
                              "ind_mod_internacao ) Values ( ?, ?, ?, ? )"),
               {idMicro, texto(item.codigo), texto(item.descricao), QLatin1String(MODALIDADE_PI_COM_PPB)});
}

// The kind is bound as given; the number goes through texto, so a missing number is stored as
// empty text.
Sql SqlInsereNumeroPIcomPPB(const QString& idItem, const ItemPIcomPPB& item)
{
    return Sql(QStringLiteral("Insert into item_vut_men_pi_com_ppb ( id_item_vut, nr_dcre_dcr, cd_tipo_coef_reducao) "
                              "Values ( ?, ?, ? )"),
               {chave(idItem), texto(item.numero), item.tipo});
}

Sql SqlInsereDestinoPIcomPPB(const QString& idItem, const ItemPIcomPPB& item)
{
    // A DCR-E destination writes five columns; a DCR one adds the II value, the reduction
    // coefficient and the unit, each quantity and amount passed through its stored form first.
    if (!dcr(item))
        return Sql(QStringLiteral("Insert into destino_item_vut_men ( id_item_vut, cd_local_destino, "
                                  "qt_prod_loc_dest, vl_pis, vl_cofins ) Values ( ?, ?, ?, ?, ? )"),
                   {chave(idItem), texto(item.local), QuantidadeArmazenadaPIcomPPB(item.quantidade),
                    TributoArmazenadoPIcomPPB(item.pis), TributoArmazenadoPIcomPPB(item.cofins)});
    return Sql(QStringLiteral("Insert into destino_item_vut_men ( id_item_vut, cd_local_destino, qt_prod_loc_dest, "
                              "vl_ii_unit_dolar, pc_coef_reducao_ii, nm_unid_med_dest , vl_pis, vl_cofins) "
                              "Values ( ?, ?, ?, ?, ?, ?, ?, ? )"),
               {chave(idItem), texto(item.local), QuantidadeArmazenadaPIcomPPB(item.quantidade),
                ValorIIArmazenadoPIcomPPB(item.ii), CoeficienteArmazenadoPIcomPPB(item.coeficiente),
                texto(item.unidade), TributoArmazenadoPIcomPPB(item.pis), TributoArmazenadoPIcomPPB(item.cofins)});
}

// Only the code changes; the item's name keeps the value written when it was included.
Sql SqlAlteraCodigoPIcomPPB(const QString& idItem, const ItemPIcomPPB& item)
{
    return Sql(QStringLiteral("Update item_vut_men set cd_int_produto = ? where id_item_vut = ?"),
               {texto(item.codigo), chave(idItem)});
}

Sql SqlAlteraNumeroPIcomPPB(const QString& idItem, const ItemPIcomPPB& item)
{
    return Sql(QStringLiteral("Update item_vut_men_pi_com_ppb set nr_dcre_dcr = ? where id_item_vut = ?"),
               {texto(item.numero), chave(idItem)});
}

Sql SqlAlteraDestinoPIcomPPB(const QString& idDestino, const ItemPIcomPPB& item)
{
    // The same split as the insert: altering a non-DCR destination leaves its II value,
    // coefficient and unit columns as they were.
    if (!dcr(item))
        return Sql(QStringLiteral("Update destino_item_vut_men set cd_local_destino = ?, qt_prod_loc_dest = ?, "
                                  "vl_pis = ?, vl_cofins = ? where id_dest_produto = ?"),
                   {texto(item.local), QuantidadeArmazenadaPIcomPPB(item.quantidade),
                    TributoArmazenadoPIcomPPB(item.pis), TributoArmazenadoPIcomPPB(item.cofins), chave(idDestino)});
    return Sql(QStringLiteral("Update destino_item_vut_men set cd_local_destino = ?, qt_prod_loc_dest = ?, "
                              "vl_ii_unit_dolar = ?, pc_coef_reducao_ii = ?, nm_unid_med_dest = ?, vl_pis = ?, "
                              "vl_cofins = ? where id_dest_produto = ?"),
               {texto(item.local), QuantidadeArmazenadaPIcomPPB(item.quantidade), ValorIIArmazenadoPIcomPPB(item.ii),
                CoeficienteArmazenadoPIcomPPB(item.coeficiente), texto(item.unidade),
                TributoArmazenadoPIcomPPB(item.pis), TributoArmazenadoPIcomPPB(item.cofins), chave(idDestino)});
}

} // namespace vut
