/*
 * Builds the SQL statements and checks behind the individual declaration's PI com PPB items. The
 * grid queries join ITEM_NFS, ITEM_NFS_PI_COM_PPB and either DCRE or DCR, and Linha turns each row
 * into grid cells by position. Two checks query the shared connection `cn` and return a refusal
 * message, or an empty string when there is no conflict. The insert builders run in order: the
 * ITEM_NFS row first, then the values row and the document row under the key it created. The `dcr`
 * flag of ItemPIcomPPBIndividual picks the DCR or DCR-E table in every builder.
 */
#include "individual/ItensPIcomPPBIndividual.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "database/Recordset.h"
#include "declaration/FormasGuardadas.h"
#include "declaration/FormasPIcomPPB.h"
#include "declaration/NumerosReducao.h"

#include <QStringList>

namespace vut {

namespace {

// The cells after the empty selector cell, each as stored but the number's.
QStringList Linha(const Recordset& rs, int colunas, int colunaNumero, const QString& numero)
{
    // Holds `colunas` cells: cell 0 is the empty selector, so cell c shows recordset column c - 1.
    QStringList celulas;
    celulas.reserve(colunas);
    celulas << QString();
    for (int c = 1; c < colunas; ++c)
        celulas << (c == colunaNumero ? numero : rs.texto(c - 1));
    return celulas;
}

} // namespace

// The select list must stay in ColunaDCREIndividual order shifted by one: 9 columns plus the
// selector make COLUNAS_DCREI. Because the joins are inner, an item with no DCRE row is not
// listed, and an item with several DCRE rows shows once per row.
Sql SqlGridPIcomPPB_DCRE(qint64 idNfs)
{
    return Sql(QStringLiteral("SELECT ITEM_NFS.ID_ITEM, ITEM_NFS.NR_ITEM_NF_SAIDA, ITEM_NFS.CD_INT_PROD, "
                              "DCRE.NR_DCRE, DCRE.QT_PRODUTO, ITEM_NFS.ID_NFS, ITEM_NFS.NM_INT_PROD, "
                              "ITEM_NFS_PI_COM_PPB.VL_PIS, ITEM_NFS_PI_COM_PPB.VL_COFINS "
                              "FROM ITEM_NFS INNER JOIN (ITEM_NFS_PI_COM_PPB INNER JOIN DCRE ON "
                              "ITEM_NFS_PI_COM_PPB.ID_ITEM = DCRE.ID_ITEM) ON "
                              "ITEM_NFS.ID_ITEM = ITEM_NFS_PI_COM_PPB.ID_ITEM "
                              "WHERE ITEM_NFS.ID_NFS = ? ORDER BY ITEM_NFS.ID_ITEM, DCRE.ID_DCRE"),
               {idNfs});
}

QStringList LinhaGridPIcomPPB_DCRE(const Recordset& rs)
{
    // The DCR-E number is read as the raw field value for NumeroDCREExibido; every other cell is
    // read as text.
    return Linha(rs, COLUNAS_DCREI, COL_DCREI_NUMERO, NumeroDCREExibido(rs.campo(QStringLiteral("NR_DCRE"))));
}

// There are 12 columns plus the selector, which makes COLUNAS_DCRI, in ColunaDCRIndividual order;
// NR_DCR is recordset column 3, so it lands in cell 4.
Sql SqlGridPIcomPPB_DCR(qint64 idNfs)
{
    return Sql(QStringLiteral("SELECT ITEM_NFS.ID_ITEM, ITEM_NFS.NR_ITEM_NF_SAIDA, ITEM_NFS.NM_INT_PROD, "
                              "DCR.NR_DCR, DCR.PC_COEF_REDUCAO_II, DCR.QT_PRODUTO, DCR.VL_II_UNIT_DOLAR, "
                              "ITEM_NFS.NM_UNID_MED_PROD, ITEM_NFS.ID_NFS, ITEM_NFS.CD_INT_PROD, "
                              "ITEM_NFS_PI_COM_PPB.VL_PIS, ITEM_NFS_PI_COM_PPB.VL_COFINS "
                              "FROM ITEM_NFS INNER JOIN (ITEM_NFS_PI_COM_PPB INNER JOIN DCR ON "
                              "ITEM_NFS_PI_COM_PPB.ID_ITEM = DCR.ID_ITEM) ON "
                              "ITEM_NFS.ID_ITEM = ITEM_NFS_PI_COM_PPB.ID_ITEM "
                              "WHERE ITEM_NFS.ID_NFS = ? ORDER BY ITEM_NFS.ID_ITEM, DCR.ID_DCR"),
               {idNfs});
}

QStringList LinhaGridPIcomPPB_DCR(const Recordset& rs)
{
    // Unlike DCR-E, the DCR number reaches its formatter as text.
    return Linha(rs, COLUNAS_DCRI, COL_DCRI_NUMERO, NumeroDCRMensagem(rs.texto(QStringLiteral("NR_DCR"))));
}

// Runs two queries. The first finds the invoice's lowest-keyed PI com PPB item with the trimmed
// code, ignoring letter case, and reads its kind. The second looks for any document row of that
// item in the table its kind names.
QString ConflitoProdutoPIcomPPB(qint64 idNfs, const QString& codigo, const ItemAlterado* alterado)
{
    const QString produto = codigo.trimmed();
    Recordset rs;
    AbreRecordset(cn,
                  Sql(QStringLiteral("SELECT ITEM_NFS.ID_ITEM, ITEM_NFS_PI_COM_PPB.CD_TIPO_COEF_REDUCAO "
                                     "FROM ITEM_NFS INNER JOIN ITEM_NFS_PI_COM_PPB "
                                     "ON ITEM_NFS.ID_ITEM = ITEM_NFS_PI_COM_PPB.ID_ITEM "
                                     "WHERE ITEM_NFS.CD_INT_PROD = ? COLLATE NOCASE AND ITEM_NFS.ID_NFS = ? "
                                     "ORDER BY ITEM_NFS.ID_ITEM LIMIT 1"),
                      {produto, idNfs}),
                  rs);
    // The invoice has no PI com PPB item with this product, so there is no conflict.
    if (rs.eof())
        return QString();
    const qint64 idRelaciona = rs.campo(QStringLiteral("ID_ITEM")).toLongLong();
    const QString tipo = rs.texto(QStringLiteral("CD_TIPO_COEF_REDUCAO"));
    // Closed here because the same recordset is opened again for the document query.
    rs.fecha();

    const bool dcre = tipo == QLatin1String(TIPO_DCRE);
    // A kind that is neither TIPO_DCRE nor TIPO_DCR has no document table to search, so it yields
    // no message.
    if (!dcre && tipo != QLatin1String(TIPO_DCR))
        return QString();
    // The table and column names come only from these fixed literals; the key and the number are
    // still bound as parameters.
    const QString tabela = dcre ? QStringLiteral("DCRE") : QStringLiteral("DCR");
    const QString coluna = dcre ? QStringLiteral("NR_DCRE") : QStringLiteral("NR_DCR");
    QString sql = QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM ") + tabela
                  + QStringLiteral(" WHERE ID_ITEM = ?");
    QVariantList valores{idRelaciona};
    // Another item of the product may keep the very document the altered item carries.
    if (alterado && alterado->dcr == !dcre) {
        // Example: the altered item is a DCR stored with number X, and the found item is also a
        // DCR (dcre false). Then alterado->dcr == !dcre holds, the filter NR_DCR <> X is added,
        // and a row holding X no longer counts.
        sql += QStringLiteral(" AND ") + coluna + QStringLiteral(" <> ?");
        valores << alterado->numero;
    }
    // Any row left means the found item holds a document, so the product is refused.
    AbreRecordset(cn, Sql(sql, valores), rs);
    if (rs.eof())
        return QString();
    const QString inicio = QStringLiteral("O produto ") + produto + QLatin1Char(' ');
    // The message starts with "O produto <code> ". The DCR-E helper gets the raw field value and
    // the DCR helper gets its text, matching the grid formatters.
    return dcre ? ProdutoRelacionadoDCRE(inicio, rs.campo(coluna)) : ProdutoRelacionadoDCR(inicio, rs.texto(coluna));
}

// Searches DCR rows in every invoice; there is no ID_NFS filter. The number is trimmed before it
// is bound. An `exceto` of 0 adds no exclusion.
QString ConflitoNumeroDCR(const QString& numero, qint64 exceto)
{
    // Joined with its item: a DCR row whose item is gone holds no number, whatever row comes
    // first.
    QString sql = QStringLiteral("SELECT ITEM_NFS.CD_INT_PROD FROM DCR INNER JOIN ITEM_NFS "
                                 "ON DCR.ID_ITEM = ITEM_NFS.ID_ITEM WHERE DCR.NR_DCR = ?");
    QVariantList valores{numero.trimmed()};
    if (exceto != 0) {
        sql += QStringLiteral(" AND DCR.ID_ITEM <> ?");
        valores << exceto;
    }
    // When several items hold the number, the one with the oldest DCR row is named.
    sql += QStringLiteral(" ORDER BY DCR.ID_DCR LIMIT 1");
    Recordset rs;
    AbreRecordset(cn, Sql(sql, valores), rs);
    if (rs.eof())
        return QString();
    // Column 0 is the CD_INT_PROD of the item that holds the number.
    return QStringLiteral("DCR já incluído para o produto ") + rs.texto(0) + QLatin1Char('.');
}

// Must run first: the values and document inserts need the ITEM_NFS key this insert creates. The
// modality is always MODALIDADE_PI_COM_PPB, and each typed field passes through TextoGuardado.
Sql SqlInsereItemPIcomPPBIndividual(qint64 idNfs, const ItemPIcomPPBIndividual& item)
{
    return Sql(QStringLiteral("INSERT INTO ITEM_NFS (ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, NM_INT_PROD, "
                              "IND_MOD_INTERNACAO, NM_UNID_MED_PROD) VALUES (?, ?, ?, ?, ?, ?)"),
               {idNfs, TextoGuardado(item.numeroItem), TextoGuardado(item.codigo), TextoGuardado(item.descricao),
                QLatin1String(MODALIDADE_PI_COM_PPB), TextoGuardado(item.unidade)});
}

Sql SqlInsereValoresPIcomPPBIndividual(qint64 idItem, const ItemPIcomPPBIndividual& item)
{
    // CD_TIPO_COEF_REDUCAO is written from `dcr` here and never updated; ConflitoProdutoPIcomPPB
    // reads it back to choose the document table.
    return Sql(QStringLiteral("INSERT INTO ITEM_NFS_PI_COM_PPB (ID_ITEM, CD_TIPO_COEF_REDUCAO, VL_PIS, VL_COFINS) "
                              "VALUES (?, ?, ?, ?)"),
               {idItem, QLatin1String(item.dcr ? TIPO_DCR : TIPO_DCRE), TributoArmazenadoPIcomPPB(item.pis),
                TributoArmazenadoPIcomPPB(item.cofins)});
}

Sql SqlInsereDocumentoPIcomPPBIndividual(qint64 idItem, const ItemPIcomPPBIndividual& item)
{
    // A DCR-E row holds only the number and the quantity; a DCR row also stores the II coefficient
    // and the unit II value.
    if (!item.dcr)
        return Sql(QStringLiteral("INSERT INTO DCRE (ID_ITEM, NR_DCRE, QT_PRODUTO) VALUES (?, ?, ?)"),
                   {idItem, TextoGuardado(item.numero), QuantidadeArmazenadaPIcomPPB(item.quantidade)});
    return Sql(QStringLiteral("INSERT INTO DCR (ID_ITEM, NR_DCR, PC_COEF_REDUCAO_II, QT_PRODUTO, VL_II_UNIT_DOLAR) "
                              "VALUES (?, ?, ?, ?, ?)"),
               {idItem, TextoGuardado(item.numero), CoeficienteArmazenadoPIcomPPB(item.coeficiente),
                QuantidadeArmazenadaPIcomPPB(item.quantidade), ValorIIArmazenadoPIcomPPB(item.ii)});
}

Sql SqlAlteraItemPIcomPPBIndividual(qint64 idItem, const ItemPIcomPPBIndividual& item)
{
    // A DCR-E item's unit is left as stored: the page shows it nowhere, so no alter touches it.
    if (!item.dcr)
        return Sql(QStringLiteral("UPDATE ITEM_NFS SET NR_ITEM_NF_SAIDA = ?, CD_INT_PROD = ?, NM_INT_PROD = ? "
                                  "WHERE ID_ITEM = ?"),
                   {TextoGuardado(item.numeroItem), TextoGuardado(item.codigo), TextoGuardado(item.descricao), idItem});
    // Only the DCR form rewrites NM_UNID_MED_PROD.
    return Sql(QStringLiteral("UPDATE ITEM_NFS SET NR_ITEM_NF_SAIDA = ?, CD_INT_PROD = ?, NM_INT_PROD = ?, "
                              "NM_UNID_MED_PROD = ? WHERE ID_ITEM = ?"),
               {TextoGuardado(item.numeroItem), TextoGuardado(item.codigo), TextoGuardado(item.descricao),
                TextoGuardado(item.unidade), idItem});
}

Sql SqlAlteraValoresPIcomPPBIndividual(qint64 idItem, const ItemPIcomPPBIndividual& item)
{
    // Only the two tax values change; the kind written at insert stays.
    return Sql(QStringLiteral("UPDATE ITEM_NFS_PI_COM_PPB SET VL_PIS = ?, VL_COFINS = ? WHERE ID_ITEM = ?"),
               {TributoArmazenadoPIcomPPB(item.pis), TributoArmazenadoPIcomPPB(item.cofins),
                idItem});
}

Sql SqlAlteraDocumentoPIcomPPBIndividual(qint64 idItem, const ItemPIcomPPBIndividual& item)
{
    // The table is chosen only from `item.dcr`, so the flag must match the stored kind, or the
    // UPDATE targets the other table. Each document row under the item's key receives the same
    // values.
    if (!item.dcr)
        return Sql(QStringLiteral("UPDATE DCRE SET NR_DCRE = ?, QT_PRODUTO = ? WHERE ID_ITEM = ?"),
                   {TextoGuardado(item.numero), QuantidadeArmazenadaPIcomPPB(item.quantidade), idItem});
    return Sql(QStringLiteral("UPDATE DCR SET NR_DCR = ?, PC_COEF_REDUCAO_II = ?, QT_PRODUTO = ?, "
                              "VL_II_UNIT_DOLAR = ? WHERE ID_ITEM = ?"),
               {TextoGuardado(item.numero), CoeficienteArmazenadoPIcomPPB(item.coeficiente),
                QuantidadeArmazenadaPIcomPPB(item.quantidade), ValorIIArmazenadoPIcomPPB(item.ii), idItem});
}

} // namespace vut
