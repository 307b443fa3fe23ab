/*
 * Restores the items of an individual declaration from its record file into the database, one
 * function per record type. Records 11, 21 and 41 each start a new invoice item through
 * insereItemNfs, which leaves the new row's key in ctx.idItemImportacao; records 12, 13 and 14 add
 * rows under that key, so they have to follow an item record. Each function checks the line's
 * length, reads every decimal field through one DecimaisRegistro, and returns false before any
 * insert when a check fails. The modality codes it stores ("1", "2", "4") are the ones the writer
 * dispatches on to produce records 11, 21 and 41.
 */
#include "recordfile/RestauraArquivoVUT.h"

#include "checks/CamposArquivo.h"
#include "core/Estado.h"
#include "recordfile/CadastroReferencia.h"
#include "recordfile/CamposRegistro.h"
#include "recordfile/LeituraRegistro.h"

#include <optional>

namespace vut {

namespace {

// Record types, passed to the length, NCM and number checks.
const QString R11 = QStringLiteral("11");
const QString R12 = QStringLiteral("12");
const QString R13 = QStringLiteral("13");
const QString R14 = QStringLiteral("14");
const QString R21 = QStringLiteral("21");
const QString R41 = QStringLiteral("41");

// The invoice item every item record starts with; its key becomes the parent of what follows.
// Without an NCM (a PI com PPB item's record carries none) the column keeps its default.
void insereItemNfs(ContextoRestauracao& ctx, const QString& numero, const QString& codigo, const QString& nome,
                   const std::optional<QString>& ncm, const QString& modalidade, const QString& unidade)
{
    // Two statements instead of binding a null NCM, so that a record without one leaves the column
    // to the table's default rather than storing NULL.
    if (ncm)
        ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_NFS (ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, NM_INT_PROD, "
                                            "CD_NCM_PROD, IND_MOD_INTERNACAO, NM_UNID_MED_PROD) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                             {ctx.idNfsArquivo, numero, AparaBrancos(codigo), nome, *ncm, modalidade,
                              unidade});
    else
        ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_NFS (ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, NM_INT_PROD, "
                                            "IND_MOD_INTERNACAO, NM_UNID_MED_PROD) VALUES (?, ?, ?, ?, ?, ?)"),
                             {ctx.idNfsArquivo, numero, AparaBrancos(codigo), nome, modalidade, unidade});
    // Read straight after the insert: any later insert would move the last inserted id, and the
    // records that follow hang their rows off this key.
    ctx.idItemImportacao = cn->ultimoIdInserido();
}

} // namespace

bool ImportaRegistro11Individual(ContextoRestauracao& ctx)
{
    // Record 11 is accepted at up to 707 characters, unlike records 12, 21 and 41, which must have
    // their exact length.
    if (!tamanhoAte(ctx, R11, 707))
        return false;
    const QString& l = ctx.vArqLinha;
    const QString vArqNcm = campo(l, 6, 8);
    if (!exigeNCM(ctx, R11, vArqNcm))
        return false;
    // Every decimal field is read through n before exigeNumeros is consulted, so a single bad
    // number stops the record with nothing stored.
    DecimaisRegistro n(l);
    // In column order these become QT_INT_UNID_NFS, QT_INT_UNID_EST, VL_INT_UNID_NFS and
    // VL_IPI_DESTACADO of ITEM_NFS_PE.
    const QVariantList valores{n(611, 14, 5), n(625, 14, 5), n(639, 20, 7), n(659, 15, 2)};
    // Also takes n, so the justifications are read before the numbers are checked.
    const JustificativasAliquota j = leJustificativas(l, n, 75, 328, 333, 586);
    if (!exigeNumeros(ctx, R11, n))
        return false;
    QString codigo = campo(l, 14, 15);
    const QString nome = campo(l, 30, 45);
    // Called only after every check has passed, so a refused record registers no product or unit.
    const QString unidade = cadastraProdutoEUnidade(ctx, codigo, nome, campo(l, 591, 20));

    // Modality "1" marks the item as a PE item; the ITEM_NFS_PE row below is keyed by the id this
    // call leaves in the context.
    insereItemNfs(ctx, campo(l, 3, 3), codigo, nome, vArqNcm, QStringLiteral("1"), unidade);
    ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_NFS_PE (ID_ITEM, QT_INT_UNID_NFS, QT_INT_UNID_EST, "
                                        "VL_INT_UNID_NFS, VL_IPI_DESTACADO) VALUES (?, ?, ?, ?, ?)"),
                         QVariantList{ctx.idItemImportacao} + valores);

    // A justification row is stored only when the record carries at least one justification.
    if (j.alguma)
        ctx.executaPreparado(QStringLiteral("INSERT INTO JUST_DIF_ALIQ_PROD_VUT_IND (ID_ITEM, JUST_II_DIF_TEC, "
                                            "ALIQ_II_DIF_TEC, JUST_IPI_DIF_TIPI, ALIQ_IPI_DIF_TIPI) "
                                            "VALUES (?, ?, ?, ?, ?)"),
                             {ctx.idItemImportacao, j.vArqJustII, j.vArqAliqII, j.vArqJustIPI, j.vArqAliqIPI});
    return true;
}

bool ImportaRegistro12Individual(ContextoRestauracao& ctx)
{
    // exigeItem comes first: the rows below attach to ctx.idItemImportacao, the item that the most
    // recent record 11, 21 or 41 inserted.
    if (!exigeItem(ctx) || !tamanhoExato(ctx, R12, 93))
        return false;
    DecimaisRegistro n(ctx.vArqLinha);
    const QVariantList campos = camposRegistro12(ctx.vArqLinha, n);
    if (!exigeNumeros(ctx, R12, n))
        return false;
    ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_NFA_PE_IND (ID_ITEM, NR_CNPJ_FORNECEDOR, NR_SERIE_NF_AQUIS, "
                                        "NR_NF_AQUIS, NR_ITEM_NF_AQUIS, DT_EMISS_NF_AQUIS, CD_CFOP_NF_AQUIS, "
                                        "IND_DL_288_67, IND_OBSOLE_RESIDUO, QT_PROD_UNID_NFS, VL_INS_PROD_UNID_NFS, "
                                        "VL_TOT_PROD_INT) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         QVariantList{ctx.idItemImportacao} + campos);
    return true;
}

bool ImportaRegistro13Individual(ContextoRestauracao& ctx)
{
    if (!exigeItem(ctx) || !tamanhoAte(ctx, R13, 133))
        return false;
    DecimaisRegistro n(ctx.vArqLinha);
    const QVariantList di = camposDIRegistro13(ctx.vArqLinha, n);
    // Read together with the DI fields so that both sets pass through the same number check.
    const QVariantList valores = valoresRegistro13(ctx.vArqLinha, n, false);
    if (!exigeNumeros(ctx, R13, n))
        return false;
    ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_DI_PE_IND (ID_ITEM, NR_DI, NR_DI_ANTIGA, NR_ADICAO_DI, "
                                        "NR_ITEM_ADICAO, IND_DL_288_67, IND_OBSOLE_RESIDUO, IND_SUSP_PIS_COFINS, "
                                        "QT_PROD_UNID_NFS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         QVariantList{ctx.idItemImportacao} + di);
    // Every DI has its import-values row, empty when the file carries no values.
    const qint64 idItemDi = cn->ultimoIdInserido();
    ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_IMPORT_288_PE (ID_ITEM_DI, VL_INS_PROD_UNID_NFS, CD_MOEDA_NEG, "
                                        "VL_FRETE_UNID_NFS, CD_MOEDA_FRETE, VL_SEGURO_UNID_NFS, CD_MOEDA_SEGURO, "
                                        "VL_TOT_PROD_INT) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                         QVariantList{idItemDi} + valores);
    return true;
}

bool ImportaRegistro14Individual(ContextoRestauracao& ctx)
{
    // Like record 11, record 14 is accepted at up to its stated length.
    if (!exigeItem(ctx) || !tamanhoAte(ctx, R14, 114))
        return false;
    DecimaisRegistro n(ctx.vArqLinha);
    const QVariantList campos = camposDSIRegistro14(ctx.vArqLinha, n);
    if (!exigeNumeros(ctx, R14, n))
        return false;
    // The good's number as the file has it, zeros included.
    ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_DSI_PE_IND (ID_ITEM, NR_DSI, NR_DSI_ANTIGA, VL_PROD_UNID_PROD, "
                                        "CD_MOEDA_NEG, VL_FRETE_UNID_INT, CD_MOEDA_FRETE, VL_SEGURO_UNID_INT, "
                                        "CD_MOEDA_SEGURO, IND_SUSP_PIS_COFINS, QT_PROD_UNID_NFS, NR_BEM) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         QVariantList{ctx.idItemImportacao} + campos + QVariantList{campo(ctx.vArqLinha, 28, 3)});
    return true;
}

// A PI com PPB item: it brings no NCM, and depending on its document type it gets a DCRE row, a
// DCR row or neither.
bool ImportaRegistro21Individual(ContextoRestauracao& ctx)
{
    if (!tamanhoExato(ctx, R21, 198))
        return false;
    const QString& l = ctx.vArqLinha;
    const DocumentoCoeficiente doc = documentoCoeficienteRegistro21(l);
    const QString& tipo = doc.tipo;
    const QString& numero = doc.numero;
    // The DCR's own values are read only for a DCR; its coefficient may be 0, which the page
    // keeps as "0,00" and refuses when empty.
    const bool dcr = tipo == QLatin1String("2");
    DecimaisRegistro n(l);
    // For any type other than "2" the DCR's value and coefficient stay empty and are never stored.
    const QString valorII = dcr ? n(86, 20, 7) : QString();
    const QString coeficiente = dcr ? n.zeroGuardado(106, 5, 2) : QString();
    // The quantity is read for every type, but only a DCRE or DCR row stores it; for another type
    // it is still checked and then dropped.
    const QString quantidade = n(111, 14, 5);
    const QString pis = n(159, 20, 7);
    const QString cofins = n(179, 20, 7);
    if (!exigeNumeros(ctx, R21, n))
        return false;
    QString codigo = campo(l, 17, 15);
    const QString nome = campo(l, 41, 45);
    const QString unidade = cadastraProdutoEUnidade(ctx, codigo, nome, campo(l, 139, 20));

    insereItemNfs(ctx, campo(l, 3, 3), codigo, nome, std::nullopt, QStringLiteral("2"), unidade);

    ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_NFS_PI_COM_PPB (ID_ITEM, CD_TIPO_COEF_REDUCAO, VL_PIS, "
                                        "VL_COFINS) VALUES (?, ?, ?, ?)"),
                         {ctx.idItemImportacao, tipo, pis, cofins});
    // Type "1" writes a DCRE, type "2" a DCR, and any other type writes only the
    // ITEM_NFS_PI_COM_PPB row above.
    if (tipo == QLatin1String("1"))
        ctx.executaPreparado(QStringLiteral("INSERT INTO DCRE (ID_ITEM, NR_DCRE, QT_PRODUTO) VALUES (?, ?, ?)"),
                             {ctx.idItemImportacao, numero, quantidade});
    else if (dcr)
        ctx.executaPreparado(QStringLiteral("INSERT INTO DCR (ID_ITEM, NR_DCR, PC_COEF_REDUCAO_II, QT_PRODUTO, "
                                            "VL_II_UNIT_DOLAR) VALUES (?, ?, ?, ?, ?)"),
                             {ctx.idItemImportacao, numero, coeficiente, quantidade, valorII});
    return true;
}

// The item of modality "4", stored with its invoice quantities and value in ITEM_NFS_100.
bool ImportaRegistro41Individual(ContextoRestauracao& ctx)
{
    if (!tamanhoExato(ctx, R41, 184))
        return false;
    const QString& l = ctx.vArqLinha;
    const QString vArqNcm = campo(l, 6, 8);
    if (!exigeNCM(ctx, R41, vArqNcm))
        return false;
    DecimaisRegistro n(l);
    // In order these are QT_INT_UNID_NFS, QT_INT_UNID_EST and VL_INT_UNID_NFS; record 11 takes the
    // same three columns from other positions.
    const QVariantList valores{n(94, 14, 5), n(108, 14, 5), n(122, 20, 7)};
    if (!exigeNumeros(ctx, R41, n))
        return false;
    QString codigo = campo(l, 14, 15);
    const QString nome = campo(l, 29, 45);
    const QString unidade = cadastraProdutoEUnidade(ctx, codigo, nome, campo(l, 74, 20));

    insereItemNfs(ctx, campo(l, 3, 3), codigo, nome, vArqNcm, QStringLiteral("4"), unidade);
    ctx.executaPreparado(QStringLiteral("INSERT INTO ITEM_NFS_100 (ID_ITEM, QT_INT_UNID_NFS, QT_INT_UNID_EST, "
                                        "VL_INT_UNID_NFS) VALUES (?, ?, ?, ?)"),
                         QVariantList{ctx.idItemImportacao} + valores);
    return true;
}

} // namespace vut
