#include "recordfile/RestauraArquivoVUT.h"

#include "checks/CamposArquivo.h"
#include "core/Estado.h"
#include "recordfile/CadastroReferencia.h"
#include "recordfile/CamposRegistro.h"
#include "recordfile/LeituraRegistro.h"

#include <array>

namespace vut {

namespace {

const QString R31 = QStringLiteral("31");
const QString R33 = QStringLiteral("33");
const QString R34 = QStringLiteral("34");
const QString R35 = QStringLiteral("35");
const QString R36 = QStringLiteral("36");

// The first column of each destination slot of record 31, in the order 1 to 4.
constexpr int SLOTS_DESTINO[] = {128, 143, 158, 173};

// The writer repeats a monthly insumo's documents under every product that shares the insumo at
// their destination: a document line already stored under another insumo row in this run is
// that repeat, and storing it again would multiply the document with every backup and restore.
// Equal lines under one insumo row are documents of their own and all stay.
bool documentoRepetido(ContextoRestauracao& ctx)
{
    const auto onde = ctx.documentosInsumoMensal.constFind(ctx.vArqLinha);
    if (onde != ctx.documentosInsumoMensal.cend())
        return onde.value() != ctx.idInsumoImportacao;
    ctx.documentosInsumoMensal.insert(ctx.vArqLinha, ctx.idInsumoImportacao);
    return false;
}

} // namespace

bool ImportaRegistro31Mensal(ContextoRestauracao& ctx)
{
    if (!tamanhoExato(ctx, R31, 187))
        return false;
    const QString& l = ctx.vArqLinha;
    const QString vArqNcm = campo(l, 86, 8);
    if (!exigeNCM(ctx, R31, vArqNcm))
        return false;
    // A slot is a destination only under its own number and with a quantity; any other is passed
    // over without a word, so a record whose slots all fail leaves an item without destinations.
    // The quantity of a slot under its own number is read, and must be a number.
    DecimaisRegistro n(l);
    std::array<QString, 4> quantidades;
    for (int k = 0; k < 4; ++k) {
        const int c = SLOTS_DESTINO[k];
        if (campo(l, c, 1) == QString::number(k + 1))
            quantidades[std::size_t(k)] = n(c + 1, 14, 5);
    }
    if (!exigeNumeros(ctx, R31, n))
        return false;
    QString codigo = campo(l, 6, 15);
    const QString nome = campo(l, 21, 45);
    const QString unidade = cadastraProdutoEUnidade(ctx, codigo, nome, campo(l, 66, 20));

    // Every record 31 is an item of its own.
    ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, NM_INT_PRODUTO, CD_INT_PRODUTO, "
                                        "NM_UNID_MED_PROD, CD_NCM_PRODUTO, IND_MOD_INTERNACAO) VALUES (?, ?, ?, ?, ?, '3')"),
                         {ctx.idMicroImportacao, nome, AparaBrancos(codigo), unidade, vArqNcm});
    ctx.idItemImportacao = cn->ultimoIdInserido();

    for (int k = 0; k < 4; ++k) {
        if (quantidades[std::size_t(k)].isEmpty())
            continue;
        ctx.executaPreparado(QStringLiteral("INSERT INTO DESTINO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_LOCAL_DESTINO, "
                                            "QT_PROD_LOC_DEST) VALUES (?, ?, ?)"),
                             {ctx.idItemImportacao, QString::number(k + 1), quantidades[std::size_t(k)]});
    }
    return true;
}

bool ImportaRegistro32Mensal(ContextoRestauracao& ctx)
{
    QString quantidade;
    QString codigoInsumo;
    if (!leInsumoRegistro32(ctx, quantidade, codigoInsumo))
        return false;
    const QString& l = ctx.vArqLinha;
    QString vUnidadeMedida = campo(l, 89, 20);
    CadastraUnidadeMedida(ctx, vUnidadeMedida);

    // Under the item of the latest record 11, 21 or 31.
    ctx.executaPreparado(QStringLiteral("INSERT INTO INSUMO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_INT_INSUMO, CD_NCM_INSUMO, "
                                        "NM_INT_INSUMO, NM_UNID_MED_INSUMO, QT_INSUMO_POR_PROD) VALUES (?, ?, ?, ?, ?, ?)"),
                         {ctx.idItemImportacao, codigoInsumo, campo(l, 36, 8), ctx.vNomeInsumo,
                          vUnidadeMedida, quantidade});
    ctx.idInsumoImportacao = cn->ultimoIdInserido();
    return true;
}

bool ImportaRegistro33Mensal(ContextoRestauracao& ctx)
{
    if (!exigeInsumo(ctx) || !tamanhoExato(ctx, R33, 565))
        return false;
    // The record carries no name: the insumo is registered again under the latest one read,
    // which in the writer's order is its own record 32's. Position 35 and the total per
    // destination (552-565) are not read.
    static const TabelasRegistro33 tabelas{QStringLiteral("JUST_DIF_ALIQ_INS_VUT_MEN"), QStringLiteral("ID_INSUMO_ITEM"),
                                           QStringLiteral("INSUMO_VUT"), QStringLiteral("QT_TOT_INS_EST"), false};
    return gravaRegistro33(ctx, tabelas, ctx.vNomeProduto);
}

bool ImportaRegistro34Mensal(ContextoRestauracao& ctx)
{
    if (!exigeInsumo(ctx) || !tamanhoExato(ctx, R34, 93))
        return false;
    const QString& l = ctx.vArqLinha;
    DecimaisRegistro n(l);
    const QVariantList campos = camposRegistro34(l, n, true);
    if (!exigeNumeros(ctx, R34, n))
        return false;
    if (documentoRepetido(ctx))
        return true;
    ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_NFA_INS_MEN (ID_VUT_MICRO, ID_INSUMO_ITEM, NR_NF_AQUIS, "
                                        "NR_SERIE_NF_AQUIS, NR_ITEM_NF_AQUIS, DT_EMISS_NF_AQUIS, CD_CFOP_NF_AQUIS, "
                                        "NR_CNPJ_FORNECEDOR, IND_DL_288_67, VL_INSUMO_UNID_INS, QT_INSUMO_UNID_INS, "
                                        "CD_INT_INSUMO, CD_LOCAL_DESTINO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         QVariantList{ctx.idMicroImportacao, ctx.idInsumoImportacao} + campos
                             + QVariantList{CodigoProdutoGuardado(ctx, campo(l, 78, 15)), AparaBrancos(campo(l, 93, 1))});
    return true;
}

bool ImportaRegistro35Mensal(ContextoRestauracao& ctx)
{
    if (!exigeInsumo(ctx) || !tamanhoAte(ctx, R35, 133))
        return false;
    const QString& l = ctx.vArqLinha;
    DecimaisRegistro n(l);
    const QVariantList di = camposDIRegistro35(l, n);
    // The monthly writer gives the values under the Decreto-Lei or the suspension.
    const QVariantList valores =
        valoresRegistro35(l, n, campo(l, 33, 1) == QLatin1String("S") || campo(l, 133, 1) == QLatin1String("S"));
    if (!exigeNumeros(ctx, R35, n))
        return false;
    if (documentoRepetido(ctx))
        return true;
    ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_DI_INS_MEN (ID_VUT_MICRO, CD_INT_INSUMO, NM_INT_INSUMO, "
                                        "CD_LOCAL_DESTINO, ID_INSUMO_ITEM, NR_DI, NR_ADICAO_DI, NR_ITEM_ADICAO, "
                                        "NR_DI_ANTIGA, IND_DL_288_67, IND_SUSP_PIS_COFINS, QT_INSUMO_UNID_INS) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         QVariantList{ctx.idMicroImportacao, CodigoProdutoGuardado(ctx, campo(l, 117, 15)), ctx.vNomeInsumo,
                                      AparaBrancos(campo(l, 132, 1)), ctx.idInsumoImportacao}
                             + di);
    // Every DI has its import-values row, whatever its flags say.
    const qint64 idItemDi = cn->ultimoIdInserido();
    ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_IMPORT_288_INS_MEN (ID_ITEM_DI, VL_INSUMO_UNID_INS, CD_MOEDA_NEG, "
                                        "VL_FRETE_UNID_INT, CD_MOEDA_FRETE, VL_SEGURO_UNID_INT, CD_MOEDA_SEGURO) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                         QVariantList{idItemDi} + valores);
    return true;
}

bool ImportaRegistro36Mensal(ContextoRestauracao& ctx)
{
    if (!exigeInsumo(ctx) || !tamanhoAte(ctx, R36, 130))
        return false;
    const QString& l = ctx.vArqLinha;
    DecimaisRegistro n(l);
    const QVariantList campos = camposDSIRegistro36(l, n);
    if (!exigeNumeros(ctx, R36, n))
        return false;
    if (documentoRepetido(ctx))
        return true;
    // Unlike record 14, the good's number stays as read, zeros included.
    ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_DSI_INS_MEN (ID_VUT_MICRO, ID_INSUMO_ITEM, CD_INT_INSUMO, "
                                        "CD_LOCAL_DESTINO, NR_DSI, NR_BEM, NR_DSI_ANTIGA, IND_SUSP_PIS_COFINS, "
                                        "VL_PROD_UNID_PROD, CD_MOEDA_NEG, VL_FRETE_UNID_INT, CD_MOEDA_FRETE, "
                                        "VL_SEGURO_UNID_INT, CD_MOEDA_SEGURO, QT_INSUMO_UNID_INS) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         QVariantList{ctx.idMicroImportacao, ctx.idInsumoImportacao, CodigoProdutoGuardado(ctx, campo(l, 45, 15)),
                                      AparaBrancos(campo(l, 60, 1))}
                             + campos);
    return true;
}

} // namespace vut
