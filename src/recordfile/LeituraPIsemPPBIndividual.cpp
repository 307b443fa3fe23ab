#include "recordfile/RestauraArquivoVUT.h"

#include "checks/CamposArquivo.h"
#include "core/Estado.h"
#include "recordfile/CadastroReferencia.h"
#include "recordfile/CamposRegistro.h"
#include "recordfile/LeituraRegistro.h"

namespace vut {

namespace {

const QString R31 = QStringLiteral("31");
const QString R32 = QStringLiteral("32");
const QString R33 = QStringLiteral("33");
const QString R34 = QStringLiteral("34");
const QString R35 = QStringLiteral("35");
const QString R36 = QStringLiteral("36");

// Records 33 to 36 need an insumo of this file before them: a key left by an earlier restore
// would attach them to another declaration's insumo.
bool exigeInsumo(ContextoRestauracao& ctx)
{
    return ctx.idInsumoImportacao != 0 || ctx.paraRegistroInesperado();
}

// Whether a row answers the statement.
bool existe(ContextoRestauracao& ctx, const QString& texto, const QVariantList& valores)
{
    Recordset rs;
    ctx.consultaPreparada(texto, valores, rs);
    return rs.recordCount() > 0;
}

} // namespace

bool ImportaRegistro31Individual(ContextoRestauracao& ctx)
{
    if (!tamanhoExato(ctx, R31, 187))
        return false;
    const QString& l = ctx.vArqLinha;
    const QString vArqNcm = campo(l, 86, 8);
    if (!exigeNCM(ctx, R31, vArqNcm))
        return false;
    const QString codigo = campo(l, 6, 15);
    const QString nome = campo(l, 21, 45);
    QString vUnidadeMedida = campo(l, 66, 20);
    CadastraProduto(ctx, codigo, nome);
    CadastraUnidadeMedida(ctx, vUnidadeMedida);

    // The destination slots (128 on) belong to the monthly declaration: not read here.
    ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_NFS (ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, NM_INT_PROD, "
                                        "CD_NCM_PROD, IND_MOD_INTERNACAO, NM_UNID_MED_PROD) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                         {ctx.idNfsArquivo, campo(l, 3, 3), AparaBrancos(codigo), nome, vArqNcm, QStringLiteral("3"),
                          AparaBrancos(campo(l, 66, 20))});
    ctx.idItemImportacao = cn->ultimoIdInserido();
    ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_NFS_PI_SEM_PPB (ID_ITEM, QT_INT_UNID_NFS, VL_INT_UNID_NFS) "
                                        "VALUES (?, ?, ?)"),
                         {ctx.idItemImportacao, decimalArquivo(campo(l, 94, 14), 5), decimalArquivo(campo(l, 108, 20), 7)});
    return true;
}

bool ImportaRegistro32Individual(ContextoRestauracao& ctx)
{
    if (!exigeItem(ctx) || !tamanhoExato(ctx, R32, 122))
        return false;
    const QString& l = ctx.vArqLinha;
    // Products are stored under their trimmed code, and the file pads it with blanks.
    if (!ExisteProduto(ctx, AparaBrancos(campo(l, 6, 15))))
        return paraErroRegistro(ctx, R32, QStringLiteral("Insumo não cadastrado!"));
    const QString codigo = campo(l, 21, 15);
    const QString nome = campo(l, 44, 45);
    CadastraProduto(ctx, codigo, nome);
    ctx.vNomeInsumo = nome;
    const QString vArqNcmInsumo = campo(l, 36, 8);
    if (!exigeNCM(ctx, R32, vArqNcmInsumo))
        return false;
    ctx.executaPreparado(QStringLiteral("INSERT INTO INSUMO_ITEM_NFS (ID_ITEM, CD_INT_INSUMO, NM_INT_INSUMO, CD_NCM_INSUMO, "
                                        "QT_INSUMO_POR_PROD, NM_UNID_MED_INSUMO) VALUES (?, ?, ?, ?, ?, ?)"),
                         {ctx.idItemImportacao, AparaBrancos(codigo), nome, vArqNcmInsumo,
                          decimalArquivo(campo(l, 109, 14), 5), AparaBrancos(campo(l, 89, 20))});
    ctx.idInsumoImportacao = cn->ultimoIdInserido();
    return true;
}

bool ImportaRegistro33Individual(ContextoRestauracao& ctx)
{
    if (!exigeInsumo(ctx) || !tamanhoExato(ctx, R33, 565))
        return false;
    const QString& l = ctx.vArqLinha;
    const QString codigo = campo(l, 6, 15);
    CadastraProduto(ctx, codigo, ctx.vNomeInsumo);

    const JustificativasAliquota j = leJustificativas(l, 36, 289, 294, 547);
    // One row per insumo: a later record 33 of the same insumo finds it and leaves it.
    if (j.alguma
        && !existe(ctx, QStringLiteral("SELECT ID_INSUMO FROM JUST_DIF_ALIQ_INS_VUT_IND WHERE ID_INSUMO = ?"),
                   {ctx.idInsumoImportacao}))
        ctx.executaPreparado(QStringLiteral("INSERT INTO JUST_DIF_ALIQ_INS_VUT_IND (ID_INSUMO, JUST_II_DIF_TEC, "
                                            "ALIQ_II_DIF_TEC, JUST_IPI_DIF_TIPI, ALIQ_IPI_DIF_TIPI) VALUES (?, ?, ?, ?, ?)"),
                             {ctx.idInsumoImportacao, j.vArqJustII, j.vArqAliqII, j.vArqJustIPI, j.vArqAliqIPI});

    // The first record 33 of a code decides its total in the declaration.
    const QString total = campo(l, 21, 14);
    const QString codigoAparado = AparaBrancos(codigo);
    if (AparaBrancos(total) != QLatin1String("00000000000000")
        && !existe(ctx, QStringLiteral("SELECT CD_INT_INSUMO FROM INSUMO_VUT_IND WHERE ID_VUT_MICRO = ? AND CD_INT_INSUMO = ?"),
                   {ctx.idMicroImportacao, codigoAparado}))
        ctx.executaPreparado(QStringLiteral("INSERT INTO INSUMO_VUT_IND (ID_VUT_MICRO, CD_INT_INSUMO, QT_TOT_INS) "
                                            "VALUES (?, ?, ?)"),
                             {ctx.idMicroImportacao, codigoAparado, decimalArquivo(total, 5)});
    return true;
}

bool ImportaRegistro34Individual(ContextoRestauracao& ctx)
{
    if (!exigeInsumo(ctx) || !tamanhoExato(ctx, R34, 93))
        return false;
    const QString& l = ctx.vArqLinha;
    ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_NFA_INS_IND (ID_INSUMO, NR_NF_AQUIS, NR_SERIE_NF_AQUIS, "
                                        "NR_ITEM_NF_AQUIS, DT_EMISS_NF_AQUIS, CD_CFOP_NF_AQUIS, NR_CNPJ_FORNECEDOR, "
                                        "IND_DL_288_67, VL_INS_PROD_UNID_NFS, QT_INSUMO_UNID_NFS) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {ctx.idInsumoImportacao, campo(l, 22, 6), campo(l, 17, 5), campo(l, 28, 3),
                          dataArquivo(campo(l, 31, 8)), semZerosEsquerda(campo(l, 39, 4)), campo(l, 3, 14),
                          campo(l, 43, 1), decimalArquivo(campo(l, 58, 20), 7), decimalArquivo(campo(l, 44, 14), 5)});
    return true;
}

bool ImportaRegistro35Individual(ContextoRestauracao& ctx)
{
    if (!exigeInsumo(ctx) || !tamanhoAte(ctx, R35, 133))
        return false;
    const QString& l = ctx.vArqLinha;
    ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_DI_INS_IND (ID_INSUMO, NR_DI, NR_ADICAO_DI, NR_ITEM_ADICAO, "
                                        "NR_DI_ANTIGA, IND_DL_288_67, IND_SUSP_PIS_COFINS, QT_INSUMO_UNID_NFS) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                         {ctx.idInsumoImportacao, semZeros(campo(l, 3, 10), 10), campo(l, 28, 3), campo(l, 31, 2),
                          semZeros(campo(l, 13, 15), 15), campo(l, 33, 1), campo(l, 133, 1),
                          decimalArquivo(campo(l, 34, 14), 5)});
    // Every DI has its import-values row, whatever its Decreto-Lei flag.
    const qint64 idItemDi = cn->ultimoIdInserido();
    ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_IMPORT_288_INS (ID_ITEM_DI, VL_INS_PROD_UNID_NFS, CD_MOEDA_NEG, "
                                        "VL_FRETE_UNID_NFS, CD_MOEDA_FRETE, VL_SEGURO_UNID_NFS, CD_MOEDA_SEGURO) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                         {idItemDi, decimalArquivo(campo(l, 48, 20), 7), semZeros(campo(l, 68, 3), 3),
                          decimalArquivo(campo(l, 71, 20), 7), semZeros(campo(l, 91, 3), 3),
                          decimalArquivo(campo(l, 94, 20), 7), semZeros(campo(l, 114, 3), 3)});
    return true;
}

bool ImportaRegistro36Individual(ContextoRestauracao& ctx)
{
    if (!exigeInsumo(ctx) || !tamanhoAte(ctx, R36, 130))
        return false;
    const QString& l = ctx.vArqLinha;
    ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_DSI_INS_IND (ID_INSUMO, NR_DSI, NR_BEM, NR_DSI_ANTIGA, "
                                        "IND_SUSP_PIS_COFINS, VL_INS_UNID_PROD, CD_MOEDA_NEG, VL_FRETE_UNID_INT, "
                                        "CD_MOEDA_FRETE, VL_SEGURO_UNID_INT, CD_MOEDA_SEGURO, QT_INSUMO_UNID_NFS) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {ctx.idInsumoImportacao, semZeros(campo(l, 3, 10), 10), campo(l, 28, 3),
                          semZeros(campo(l, 13, 15), 15), campo(l, 130, 1), decimalArquivo(campo(l, 61, 20), 7),
                          semZeros(campo(l, 81, 3), 3), decimalArquivo(campo(l, 84, 20), 7), semZeros(campo(l, 104, 3), 3),
                          decimalArquivo(campo(l, 107, 20), 7), semZeros(campo(l, 127, 3), 3),
                          decimalArquivo(campo(l, 31, 14), 5)});
    return true;
}

} // namespace vut
