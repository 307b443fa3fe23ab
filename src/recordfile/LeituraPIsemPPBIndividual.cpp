/*
 * Imports the records of an individual declaration into the ITEM_NFS tables as mode-3 items.
 * Record 31 adds an item to the invoice in ctx.idNfsArquivo, record 32 adds an insumo under that
 * item, and records 33 to 36 add the insumo's justifications, total, purchase invoices, DIs and
 * DSIs. Record 31 sets ctx.idItemImportacao, which record 32 needs. Record 32 sets
 * ctx.idInsumoImportacao and ctx.vNomeInsumo, which records 33 to 36 need. exigeItem and
 * exigeInsumo pass any record out of that order to ctx.paraRegistroInesperado.
 */
#include "recordfile/RestauraArquivoVUT.h"

#include "checks/CamposArquivo.h"
#include "core/Estado.h"
#include "recordfile/CadastroReferencia.h"
#include "recordfile/CamposRegistro.h"
#include "recordfile/LeituraRegistro.h"

namespace vut {

namespace {

// Record 32 has no label here because leInsumoRegistro32 names itself.
const QString R31 = QStringLiteral("31");
const QString R33 = QStringLiteral("33");
const QString R34 = QStringLiteral("34");
const QString R35 = QStringLiteral("35");
const QString R36 = QStringLiteral("36");

} // namespace

bool ImportaRegistro31Individual(ContextoRestauracao& ctx)
{
    // The line must be exactly 187 characters, with the NCM at column 86. An unknown NCM stops the
    // record before anything is registered.
    if (!tamanhoExato(ctx, R31, 187))
        return false;
    const QString& l = ctx.vArqLinha;
    const QString vArqNcm = campo(l, 86, 8);
    if (!exigeNCM(ctx, R31, vArqNcm))
        return false;
    DecimaisRegistro n(l);
    // The quantity at column 94 has five decimals and the value at 108 has seven.
    const QVariantList valores{n(94, 14, 5), n(108, 20, 7)};
    if (!exigeNumeros(ctx, R31, n))
        return false;
    QString codigo = campo(l, 6, 15);
    const QString nome = campo(l, 21, 45);
    QString vUnidadeMedida = campo(l, 66, 20);
    // The product and unit are registered directly rather than through cadastraProdutoEUnidade, so
    // ctx.vNomeProduto is left unchanged.
    CadastraProduto(ctx, codigo, nome);
    CadastraUnidadeMedida(ctx, vUnidadeMedida);

    // The destination slots (128 on) belong to the monthly declaration: not read here.
    ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_NFS (ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, NM_INT_PROD, "
                                        "CD_NCM_PROD, IND_MOD_INTERNACAO, NM_UNID_MED_PROD) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                         {ctx.idNfsArquivo, campo(l, 3, 3), AparaBrancos(codigo), nome, vArqNcm, QStringLiteral("3"),
                          vUnidadeMedida});
    // The item number comes from column 3. The new id keys both the row below and the insumos of
    // later records 32.
    ctx.idItemImportacao = cn->ultimoIdInserido();
    ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_NFS_PI_SEM_PPB (ID_ITEM, QT_INT_UNID_NFS, VL_INT_UNID_NFS) "
                                        "VALUES (?, ?, ?)"),
                         QVariantList{ctx.idItemImportacao} + valores);
    return true;
}

bool ImportaRegistro32Individual(ContextoRestauracao& ctx)
{
    QString quantidade;
    QString codigoInsumo;
    // This checks for an item, a 122-character line, the quantity at 109, a registered product at
    // column 6 and the NCM at 36. It also registers the insumo from column 21. Any failure returns
    // before this function inserts anything.
    if (!leInsumoRegistro32(ctx, quantidade, codigoInsumo))
        return false;
    const QString& l = ctx.vArqLinha;
    // Registered as the monthly record's is: an insumo whose unit the table lacked kept a name
    // no unit list held, and the next alter of the insumo replaced it with a list entry.
    QString vUnidadeMedida = campo(l, 89, 20);
    CadastraUnidadeMedida(ctx, vUnidadeMedida);
    ctx.executaPreparado(QStringLiteral("INSERT INTO INSUMO_ITEM_NFS (ID_ITEM, CD_INT_INSUMO, NM_INT_INSUMO, CD_NCM_INSUMO, "
                                        "QT_INSUMO_POR_PROD, NM_UNID_MED_INSUMO) VALUES (?, ?, ?, ?, ?, ?)"),
                         {ctx.idItemImportacao, codigoInsumo, ctx.vNomeInsumo, campo(l, 36, 8),
                          quantidade, vUnidadeMedida});
    // This id becomes the parent of records 33 to 36 until the next record 32.
    ctx.idInsumoImportacao = cn->ultimoIdInserido();
    return true;
}

bool ImportaRegistro33Individual(ContextoRestauracao& ctx)
{
    if (!exigeInsumo(ctx) || !tamanhoExato(ctx, R33, 565))
        return false;
    // Justifications go to the ID_INSUMO-keyed table and the total to QT_TOT_INS. true means a
    // justification row is written only when a justification is given, whereas the monthly table
    // gets one per insumo.
    static const TabelasRegistro33 tabelas{QStringLiteral("JUST_DIF_ALIQ_INS_VUT_IND"), QStringLiteral("ID_INSUMO"),
                                           QStringLiteral("INSUMO_VUT_IND"), QStringLiteral("QT_TOT_INS"), true};
    // The code at column 6 is registered under the name from the insumo's record 32.
    return gravaRegistro33(ctx, tabelas, ctx.vNomeInsumo);
}

bool ImportaRegistro34Individual(ContextoRestauracao& ctx)
{
    if (!exigeInsumo(ctx) || !tamanhoExato(ctx, R34, 93))
        return false;
    DecimaisRegistro n(ctx.vArqLinha);
    // false means the unit value at column 58 is read whatever the Decreto-Lei indicator at 43
    // says.
    const QVariantList campos = camposRegistro34(ctx.vArqLinha, n, false);
    if (!exigeNumeros(ctx, R34, n))
        return false;
    // The row takes the insumo id followed by the nine values of camposRegistro34, in the column
    // order of this INSERT.
    ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_NFA_INS_IND (ID_INSUMO, NR_NF_AQUIS, NR_SERIE_NF_AQUIS, "
                                        "NR_ITEM_NF_AQUIS, DT_EMISS_NF_AQUIS, CD_CFOP_NF_AQUIS, NR_CNPJ_FORNECEDOR, "
                                        "IND_DL_288_67, VL_INS_PROD_UNID_NFS, QT_INSUMO_UNID_NFS) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         QVariantList{ctx.idInsumoImportacao} + campos);
    return true;
}

bool ImportaRegistro35Individual(ContextoRestauracao& ctx)
{
    // The line is padded with blanks to 133 characters, and longer lines are refused.
    if (!exigeInsumo(ctx) || !tamanhoAte(ctx, R35, 133))
        return false;
    DecimaisRegistro n(ctx.vArqLinha);
    // The values are the DI number, addition, item, old number, the flags at 33 and 133 and the
    // quantity at 34, in the order of the first INSERT.
    const QVariantList di = camposDIRegistro35(ctx.vArqLinha, n);
    // The writer gives the values under the Decreto-Lei or the suspension.
    const QVariantList valores = valoresRegistro35(
        ctx.vArqLinha, n, campo(ctx.vArqLinha, 33, 1) == QLatin1String("S") || campo(ctx.vArqLinha, 133, 1) == QLatin1String("S"));
    if (!exigeNumeros(ctx, R35, n))
        return false;
    ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_DI_INS_IND (ID_INSUMO, NR_DI, NR_ADICAO_DI, NR_ITEM_ADICAO, "
                                        "NR_DI_ANTIGA, IND_DL_288_67, IND_SUSP_PIS_COFINS, QT_INSUMO_UNID_NFS) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                         QVariantList{ctx.idInsumoImportacao} + di);
    // Every DI has its import-values row, whatever its Decreto-Lei flag.
    const qint64 idItemDi = cn->ultimoIdInserido();
    // This row is keyed by the DI row just inserted. With either flag set to S, a blank or zero
    // freight or insurance is kept as a stored zero instead of empty.
    ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_IMPORT_288_INS (ID_ITEM_DI, VL_INS_PROD_UNID_NFS, CD_MOEDA_NEG, "
                                        "VL_FRETE_UNID_NFS, CD_MOEDA_FRETE, VL_SEGURO_UNID_NFS, CD_MOEDA_SEGURO) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                         QVariantList{idItemDi} + valores);
    return true;
}

bool ImportaRegistro36Individual(ContextoRestauracao& ctx)
{
    // The line is padded to 130 characters. Its last column is the suspension flag, which decides
    // whether freight and insurance are kept as stored zeros.
    if (!exigeInsumo(ctx) || !tamanhoAte(ctx, R36, 130))
        return false;
    DecimaisRegistro n(ctx.vArqLinha);
    const QVariantList campos = camposDSIRegistro36(ctx.vArqLinha, n);
    if (!exigeNumeros(ctx, R36, n))
        return false;
    // The row takes the insumo id and the eleven DSI values, with the good's number from column 28
    // kept as read.
    ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_DSI_INS_IND (ID_INSUMO, NR_DSI, NR_BEM, NR_DSI_ANTIGA, "
                                        "IND_SUSP_PIS_COFINS, VL_INS_UNID_PROD, CD_MOEDA_NEG, VL_FRETE_UNID_INT, "
                                        "CD_MOEDA_FRETE, VL_SEGURO_UNID_INT, CD_MOEDA_SEGURO, QT_INSUMO_UNID_NFS) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         QVariantList{ctx.idInsumoImportacao} + campos);
    return true;
}

} // namespace vut
