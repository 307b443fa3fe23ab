/*
 * Imports the item records of a monthly declaration from a fixed-column line held in
 * ctx.vArqLinha, with one function per record type. Each function checks the line's length and
 * reads every numeric field through one DecimaisRegistro before a single exigeNumeros check, so a
 * bad number stops the record before any row is written. The functions share state through the
 * context. Records 11 and 21 set ctx.idItemImportacao. Record 11 also sets
 * ctx.idDestinoImportacao, under which records 12, 13 and 14 file their document rows, so those
 * records must follow a record 11.
 */
#include "recordfile/RestauraArquivoVUT.h"

#include "checks/CamposArquivo.h"
#include "core/Estado.h"
#include "recordfile/CamposRegistro.h"
#include "recordfile/LeituraRegistro.h"

namespace vut {

namespace {

// These are the record type labels passed to the checks, so that an error message names its
// record, as in "(registro 11)".
const QString R11 = QStringLiteral("11");
const QString R12 = QStringLiteral("12");
const QString R13 = QStringLiteral("13");
const QString R14 = QStringLiteral("14");
const QString R21 = QStringLiteral("21");
const QString R41 = QStringLiteral("41");

} // namespace

bool ImportaRegistro11Mensal(ContextoRestauracao& ctx)
{
    // tamanhoAte refuses a line longer than 707 characters and pads a shorter one with blanks up
    // to 707. Later campo reads past the written end then see blanks: for a 600-character line,
    // columns 601 to 707 read as blank.
    if (!tamanhoAte(ctx, R11, 707))
        return false;
    // This is cleared before any check, so that when this record fails, a following record 12 to
    // 14 finds no destination and exigeDestino stops it.
    ctx.idDestinoImportacao = 0;
    const QString& l = ctx.vArqLinha;
    const QString vArqNcm = campo(l, 6, 8);
    if (!exigeNCM(ctx, R11, vArqNcm))
        return false;
    // Each n(start, length, decimals) call reads a numeric field and remembers a bad column, which
    // exigeNumeros reports once all reads are done.
    DecimaisRegistro n(l);
    const QString quantidadeEstatistica = n(625, 14, 5);
    const QString quantidadeDestino = n(674, 14, 5);
    // The II justification starts at column 75 and the IPI one at 333, each 253 characters long,
    // with their rates at 328 and 586. A rate is read only where its justification is not blank.
    const JustificativasAliquota j = leJustificativas(l, n, 75, 328, 333, 586);
    if (!exigeNumeros(ctx, R11, n))
        return false;
    // codigo is not const because cadastraProdutoEUnidade passes it on to CadastraProduto by
    // non-const reference.
    QString codigo = campo(l, 14, 15);
    const QString nome = campo(l, 30, 45);
    // Registers the product and unit, and keeps the name in ctx.vNomeProduto. The unit is returned
    // as CadastraUnidadeMedida left it, and that form is what gets stored.
    const QString unidade = cadastraProdutoEUnidade(ctx, codigo, nome, campo(l, 688, 20));

    // A product is stored once per declaration: every further record 11 of its code only adds
    // a destination, so that record's own item fields are not stored.
    Recordset item;
    // The code is looked up trimmed, as stored, among this declaration's mode-1 items. ORDER BY
    // with LIMIT 1 picks the first item stored.
    ctx.consultaPreparada(QStringLiteral("SELECT ID_ITEM_VUT FROM ITEM_VUT_MEN WHERE ID_VUT_MICRO = ? "
                                         "AND CD_INT_PRODUTO = ? AND IND_MOD_INTERNACAO = '1' "
                                         "ORDER BY ID_ITEM_VUT LIMIT 1"),
                          {ctx.idMicroImportacao, AparaBrancos(codigo)}, item);
    if (!item.eof()) {
        ctx.idItemImportacao = item.campo(QStringLiteral("ID_ITEM_VUT")).toLongLong();
    } else {
        ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, CD_NCM_PRODUTO, CD_INT_PRODUTO, "
                                            "IND_MOD_INTERNACAO, QT_PROD_UNID_EST, NM_UNID_MED_PROD, NM_INT_PRODUTO) "
                                            "VALUES (?, ?, ?, '1', ?, ?, ?)"),
                             {ctx.idMicroImportacao, vArqNcm, AparaBrancos(codigo), quantidadeEstatistica, unidade,
                              nome});
        // The id is taken right after its INSERT, before any other statement runs, as the key of
        // the new item.
        ctx.idItemImportacao = cn->ultimoIdInserido();
    }

    // Each record 11 adds one destination row, with its code from column 29, even when the item
    // already existed. Records 12 to 14 then attach to this row.
    ctx.executaPreparado(QStringLiteral("INSERT INTO DESTINO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_LOCAL_DESTINO, "
                                        "QT_PROD_LOC_DEST) VALUES (?, ?, ?)"),
                         {ctx.idItemImportacao, campo(l, 29, 1), quantidadeDestino});
    ctx.idDestinoImportacao = cn->ultimoIdInserido();

    // The item's first record decides its justification row, empty values included.
    Recordset existente;
    ctx.consultaPreparada(QStringLiteral("SELECT ID_ITEM_VUT FROM JUST_DIF_ALIQ_PROD_VUT_MEN WHERE ID_ITEM_VUT = ?"),
                          {ctx.idItemImportacao}, existente);
    // The lookup is by item id, so later records 11 of the same code leave the first row
    // untouched.
    if (existente.eof())
        ctx.executaPreparado(QStringLiteral("INSERT INTO JUST_DIF_ALIQ_PROD_VUT_MEN (ID_ITEM_VUT, JUST_II_DIF_TEC, "
                                            "ALIQ_II_DIF_TEC, JUST_IPI_DIF_TIPI, ALIQ_IPI_DIF_TIPI) "
                                            "VALUES (?, ?, ?, ?, ?)"),
                             {ctx.idItemImportacao, j.vArqJustII, j.vArqAliqII, j.vArqJustIPI, j.vArqAliqIPI});
    return true;
}

bool ImportaRegistro12Mensal(ContextoRestauracao& ctx)
{
    // The record needs the destination of a preceding record 11 and a line of exactly 93
    // characters. exigeDestino hands an out-of-order record to ctx.paraRegistroInesperado.
    if (!exigeDestino(ctx) || !tamanhoExato(ctx, R12, 93))
        return false;
    DecimaisRegistro n(ctx.vArqLinha);
    const QVariantList campos = camposRegistro12(ctx.vArqLinha, n);
    if (!exigeNumeros(ctx, R12, n))
        return false;
    // The eleven values from camposRegistro12 follow the destination id in this column order:
    // CNPJ, series, number, item, date, CFOP, the two indicators, quantity, unit value and
    // obsolete total.
    ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_NFA_PE_MEN (ID_DEST_PRODUTO, NR_CNPJ_FORNECEDOR, "
                                        "NR_SERIE_NF_AQUIS, NR_NF_AQUIS, NR_ITEM_NF_AQUIS, DT_EMISS_NF_AQUIS, "
                                        "CD_CFOP_NF_AQUIS, IND_DL_288_67, IND_OBSOLE_RESIDUO, QT_PROD_UNID_PROD, "
                                        "VL_PROD_UNID_PROD, VL_TOT_PROD_OBSOLE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         QVariantList{ctx.idDestinoImportacao} + campos);
    return true;
}

bool ImportaRegistro13Mensal(ContextoRestauracao& ctx)
{
    if (!exigeDestino(ctx) || !tamanhoAte(ctx, R13, 133))
        return false;
    DecimaisRegistro n(ctx.vArqLinha);
    const QVariantList di = camposDIRegistro13(ctx.vArqLinha, n);
    // Both lists are read before the number check, so a bad value field stops the record before
    // either row is written. true keeps the obsolete total as a stored zero when column 34 is S.
    const QVariantList valores = valoresRegistro13(ctx.vArqLinha, n, true);
    if (!exigeNumeros(ctx, R13, n))
        return false;
    ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_DI_PE_MEN (ID_DEST_PRODUTO, NR_DI, NR_DI_ANTIGA, NR_ADICAO_DI, "
                                        "NR_ITEM_ADICAO, IND_DL_288_67, IND_OBSOLE_RESIDUO, IND_SUSP_PIS_COFINS, "
                                        "QT_PROD_UNID_PROD) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         QVariantList{ctx.idDestinoImportacao} + di);
    // Every DI has its import-values row, whatever its Decreto-Lei indicator says.
    const qint64 idItemDi = cn->ultimoIdInserido();
    // These rows are keyed by the DI row's id. The seven values are price, currency, freight,
    // currency, insurance, currency and obsolete total.
    ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_IMPORT_288_PE_MEN (ID_ITEM_DI, VL_PROD_UNID_PROD, CD_MOEDA_NEG, "
                                        "VL_FRETE_UNID_INT, CD_MOEDA_FRETE, VL_SEGURO_UNID_INT, CD_MOEDA_SEGURO, "
                                        "VL_TOT_PROD_OBSOLE) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                         QVariantList{idItemDi} + valores);
    return true;
}

bool ImportaRegistro14Mensal(ContextoRestauracao& ctx)
{
    if (!exigeDestino(ctx) || !tamanhoAte(ctx, R14, 114))
        return false;
    DecimaisRegistro n(ctx.vArqLinha);
    // Freight and insurance become stored zeros, through freteOuSeguro, when the suspension flag
    // at column 114 is S.
    const QVariantList campos = camposDSIRegistro14(ctx.vArqLinha, n);
    if (!exigeNumeros(ctx, R14, n))
        return false;
    // A good's number of zeros is none: empty text.
    ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_DSI_PE_MEN (ID_DEST_PRODUTO, NR_DSI, NR_DSI_ANTIGA, "
                                        "VL_PROD_UNID_PROD, CD_MOEDA_NEG, VL_FRETE_UNID_INT, CD_MOEDA_FRETE, "
                                        "VL_SEGURO_UNID_INT, CD_MOEDA_SEGURO, IND_SUSP_PIS_COFINS, QT_PROD_UNID_PROD, "
                                        "NR_BEM) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         QVariantList{ctx.idDestinoImportacao} + campos
                             + QVariantList{semZeros(campo(ctx.vArqLinha, 28, 3), 3)});
    return true;
}

bool ImportaRegistro21Mensal(ContextoRestauracao& ctx)
{
    if (!tamanhoExato(ctx, R21, 198))
        return false;
    const QString& l = ctx.vArqLinha;
    // doc takes the DCRE number (columns 7-16) as type 1 or the DCR number (32-40) as type 2. When
    // both are non-zero, the DCR wins because it is checked last. When both are zeros, tipo and
    // numero stay empty.
    const DocumentoCoeficiente doc = documentoCoeficienteRegistro21(l);
    DecimaisRegistro n(l);
    // A DCR's coefficient may be 0, which its page keeps as "0,00" and refuses when empty.
    const QVariantList valores{n(86, 20, 7),
                               doc.tipo == QLatin1String("2") ? n.zeroGuardado(106, 5, 2) : n(106, 5, 2),
                               n(125, 14, 5)};
    // PIS and COFINS start at columns 159 and 179, with seven decimals each, and are read before
    // the check like every other number.
    const QVariantList pisCofins{n(159, 20, 7), n(179, 20, 7)};
    if (!exigeNumeros(ctx, R21, n))
        return false;
    QString codigo = campo(l, 17, 15);
    const QString nome = campo(l, 41, 45);
    const QString unidade = cadastraProdutoEUnidade(ctx, codigo, nome, campo(l, 139, 20));

    // One item per record: the writer gives every destination of a product its own record 21.
    ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, NM_INT_PRODUTO, CD_INT_PRODUTO, "
                                        "IND_MOD_INTERNACAO) VALUES (?, ?, ?, '2')"),
                         {ctx.idMicroImportacao, nome, AparaBrancos(codigo)});
    // Each record 21 becomes a new mode-2 item with no NCM. Later records 32 hang their insumos
    // under it.
    ctx.idItemImportacao = cn->ultimoIdInserido();
    ctx.executaPreparado(QStringLiteral("INSERT INTO DESTINO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_LOCAL_DESTINO, "
                                        "VL_II_UNIT_DOLAR, PC_COEF_REDUCAO_II, QT_PROD_LOC_DEST, NM_UNID_MED_DEST, "
                                        "VL_PIS, VL_COFINS) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                         QVariantList{ctx.idItemImportacao, semZerosEsquerda(campo(l, 6, 1))} + valores
                             + QVariantList{unidade} + pisCofins);
    // This row is written even when doc.tipo is empty, which happens when neither number was
    // given.
    ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_VUT_MEN_PI_COM_PPB (ID_ITEM_VUT, NR_DCRE_DCR, "
                                        "CD_TIPO_COEF_REDUCAO) VALUES (?, ?, ?)"),
                         {ctx.idItemImportacao, doc.numero, doc.tipo});
    return true;
}

bool ImportaRegistro41Mensal(ContextoRestauracao& ctx)
{
    // Record 41 must be exactly 184 characters long, with its NCM at column 6.
    if (!tamanhoExato(ctx, R41, 184))
        return false;
    const QString& l = ctx.vArqLinha;
    const QString vArqNcm = campo(l, 6, 8);
    if (!exigeNCM(ctx, R41, vArqNcm))
        return false;
    DecimaisRegistro n(l);
    // The unit value at column 142 has two decimals, followed by the quantity and the statistical
    // quantity with five decimals each, in the order of the last value columns.
    const QVariantList valores{n(142, 15, 2), n(157, 14, 5), n(171, 14, 5)};
    if (!exigeNumeros(ctx, R41, n))
        return false;
    QString codigo = campo(l, 14, 15);
    const QString nome = campo(l, 29, 45);
    const QString unidade = cadastraProdutoEUnidade(ctx, codigo, nome, campo(l, 74, 20));

    // No document follows a 100% nacional item, so its key is not kept.
    ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, CD_NCM_PRODUTO, CD_INT_PRODUTO, "
                                        "NM_INT_PRODUTO, NM_UNID_MED_PROD, VL_PROD_UNID_PROD, QT_PROD_UNID_PROD, "
                                        "QT_PROD_UNID_EST, IND_MOD_INTERNACAO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, '4')"),
                         QVariantList{ctx.idMicroImportacao, vArqNcm, AparaBrancos(codigo), nome,
                                      unidade} + valores);
    return true;
}

} // namespace vut
