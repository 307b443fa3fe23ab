/*
 * Builds the statements and grid rows for the 100% nacional items, each an item_vut_men row whose
 * modality column holds MODALIDADE_100_NACIONAL. Every query and insert binds that modality, which
 * keeps these rows apart from the other item kinds in the same table. Quantities and the value are
 * turned into their stored forms before binding; the other fields bind as given. An include pairs
 * SqlInsereItem100Nacional with SqlNovoIdItem100Nacional, whose highest key is the new row's only
 * while nothing else inserts in between.
 */
#include "monthly/Itens100Nacional.h"

#include "core/Decimal.h"
#include "database/Recordset.h"
#include "reference/SqlReferencia.h"

namespace vut {

QString QuantidadeArmazenada100(const QString& digitado)
{
    // Surrounding blanks are dropped first, so " 2,5 " becomes "2,50000".
    return FormataDec(digitado.trimmed(), 5);
}

QString ValorArmazenado100(const QString& digitado)
{
    return FormataDec(digitado.trimmed(), 2);
}

Sql SqlExisteItem100Nacional(const QString& idMicro, const QString& codigo)
{
    // Codes are told apart without regard to case, as the product lookup finds them: "ab"
    // passes the checks as product AB, so it must meet an item of AB here too.
    return Sql(QStringLiteral("select * from item_vut_men where id_vut_micro = ? "
                              "and cd_int_produto = ? COLLATE NOCASE and ind_mod_internacao = ?"),
               {idMicro, codigo, QLatin1String(MODALIDADE_100_NACIONAL)});
}

Sql SqlInsereItem100Nacional(const QString& idMicro, const Item100Nacional& item)
{
    // qtComercial fills qt_prod_unid_prod and qtEstatistica fills qt_prod_unid_est. The modality
    // is fixed here and not taken from the entry.
    return Sql(QStringLiteral("Insert into item_vut_men ( id_vut_micro, cd_int_produto, nm_int_produto, "
                              "cd_ncm_produto, nm_unid_med_prod, ind_mod_internacao, qt_prod_unid_prod, "
                              "qt_prod_unid_est, vl_prod_unid_prod ) Values ( ?, ?, ?, ?, ?, ?, ?, ?, ? )"),
               {idMicro, item.codigo, item.descricao, item.ncm, item.unidade, QLatin1String(MODALIDADE_100_NACIONAL),
                QuantidadeArmazenada100(item.qtComercial), QuantidadeArmazenada100(item.qtEstatistica),
                ValorArmazenado100(item.valor)});
}

Sql SqlNovoIdItem100Nacional()
{
    // The table's highest key, taken across every declaration and not only this one.
    return Sql(QStringLiteral("select max(id_item_vut) as IdItemVut from item_vut_men"));
}

Sql SqlAlteraItem100Nacional(const QString& idItem, const Item100Nacional& item)
{
    // The declaration and the modality are left as they were; only the entry's fields and amounts
    // change.
    return Sql(QStringLiteral("Update item_vut_men set cd_int_produto = ?, nm_int_produto = ?, cd_ncm_produto = ?, "
                              "nm_unid_med_prod = ?, qt_prod_unid_prod = ?, qt_prod_unid_est = ?, "
                              "vl_prod_unid_prod = ? where id_item_vut = ?"),
               {item.codigo, item.descricao, item.ncm, item.unidade, QuantidadeArmazenada100(item.qtComercial),
                QuantidadeArmazenada100(item.qtEstatistica), ValorArmazenado100(item.valor), idItem.toLongLong()});
}

Sql SqlExcluiItem100Nacional(const QString& idItem)
{
    // Deletes the item row alone; no other table is touched.
    return Sql(QStringLiteral("delete from item_vut_men where id_item_vut = ?"), {idItem.toLongLong()});
}

Sql SqlGrid100Nacional(const QString& idMicro)
{
    return Sql(QStringLiteral(
                   "SELECT ITEM_VUT_MEN.ID_ITEM_VUT, ITEM_VUT_MEN.CD_INT_PRODUTO, ITEM_VUT_MEN.NM_INT_PRODUTO, "
                   "ITEM_VUT_MEN.QT_PROD_UNID_PROD, ITEM_VUT_MEN.CD_NCM_PRODUTO, ITEM_VUT_MEN.NM_UNID_MED_PROD, "
                   "ITEM_VUT_MEN.QT_PROD_UNID_EST, ITEM_VUT_MEN.VL_PROD_UNID_PROD, NCM_ITEM.NM_UNID_MED_EST "
                   "FROM ITEM_VUT_MEN LEFT JOIN NCM_ITEM ON ITEM_VUT_MEN.CD_NCM_PRODUTO = NCM_ITEM.CD_NCM_PRODUTO "
                   "WHERE ITEM_VUT_MEN.ID_VUT_MICRO = ? AND ITEM_VUT_MEN.IND_MOD_INTERNACAO = ? "
                   "ORDER BY ITEM_VUT_MEN.ID_ITEM_VUT"),
               {idMicro, QLatin1String(MODALIDADE_100_NACIONAL)});
}

QStringList LinhaGrid100Nacional(const Recordset& rs)
{
    // Cell 0 stays empty. The query's nine fields fill cells 1 to 9 in order, with the NCM in cell
    // 5 passed through FormataNCM.
    const QStringList colunas = {
        QString(),
        rs.texto(QStringLiteral("ID_ITEM_VUT")),
        rs.texto(QStringLiteral("CD_INT_PRODUTO")),
        rs.texto(QStringLiteral("NM_INT_PRODUTO")),
        rs.texto(QStringLiteral("QT_PROD_UNID_PROD")),
        FormataNCM(rs.texto(QStringLiteral("CD_NCM_PRODUTO"))),
        rs.texto(QStringLiteral("NM_UNID_MED_PROD")),
        rs.texto(QStringLiteral("QT_PROD_UNID_EST")),
        rs.texto(QStringLiteral("VL_PROD_UNID_PROD")),
        rs.texto(QStringLiteral("NM_UNID_MED_EST")),
    };
    return colunas;
}

} // namespace vut
