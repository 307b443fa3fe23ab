/*
 * Writes the PE product records 11 to 14 and the PI com PPB record 21, each in a monthly and an
 * individual kind, reading the current item from the writer context and appending records to its
 * file. The two kinds differ only in table and column names, which NomesPE holds, so one routine
 * serves both. Record 11 sets the context's parent key and then runs the writers of records 12, 13
 * and 14, which read that key to select their documents. DocumentosPE builds the three document
 * queries whose column order the ColunaNFA, ColunaDI and ColunaDSI indices follow, so a column
 * added to a query must go in the same place in its enum.
 */
#include "recordfile/RegistrosItem.h"

#include "checks/CamposArquivo.h"

#include <array>

namespace vut {
namespace {

// The flag values "S" and "N": the document conditions compare each stored flag with these two
// exactly.
const QString S = QStringLiteral("S");
const QString N = QStringLiteral("N");

// Where the two kinds' PE documents keep the same value under other names.
struct NomesPE {
    // Pointer to the context member that holds this kind's document queries; `c.*consultas` picks
    // documentosPEMensal or documentosPEIndividual without branching on the kind.
    DocumentosDaDeclaracao ContextoGravacao::*consultas;
    // Chooses the variant of records 12, 31 and 32 that the layouts take, which decides whether a
    // record 12 ends its line.
    bool individual;
    QString sufixo;
    // The join from a document (alias %1) to its parent, that parent's key, and the
    // declaration's parents.
    QString juncao;
    QString chavePai;
    QString importacao;
    QString quantidade;
    QString valorUnitario;
    QString frete;
    QString seguro;
    QString totalObsoleto;
};

// One static table per kind, built on first use. The same reference is returned on every call, so
// the column names in DocumentosPE and the keys in the record 12 to 14 writers stay in agreement.
const NomesPE& documentos(bool individual)
{
    static const NomesPE mensal{&ContextoGravacao::documentosPEMensal,
                                     false,
                                     QStringLiteral("MEN"),
                                     QStringLiteral("JOIN DESTINO_ITEM_VUT_MEN d ON d.ID_DEST_PRODUTO = %1.ID_DEST_PRODUTO "
                                                    "JOIN ITEM_VUT_MEN i ON i.ID_ITEM_VUT = d.ID_ITEM_VUT "
                                                    "where i.ID_VUT_MICRO = ?"),
                                     QStringLiteral("d.ID_DEST_PRODUTO"),
                                     QStringLiteral("ITEM_IMPORT_288_PE_MEN"),
                                     QStringLiteral("QT_PROD_UNID_PROD"),
                                     QStringLiteral("VL_PROD_UNID_PROD"),
                                     QStringLiteral("VL_FRETE_UNID_INT"),
                                     QStringLiteral("VL_SEGURO_UNID_INT"),
                                     QStringLiteral("VL_TOT_PROD_OBSOLE")};
    static const NomesPE doIndividual{&ContextoGravacao::documentosPEIndividual,
                                           true,
                                           QStringLiteral("IND"),
                                           QStringLiteral("JOIN ITEM_NFS i ON i.ID_ITEM = %1.ID_ITEM where i.ID_NFS = ?"),
                                           QStringLiteral("i.ID_ITEM"),
                                           QStringLiteral("ITEM_IMPORT_288_PE"),
                                           QStringLiteral("QT_PROD_UNID_NFS"),
                                           QStringLiteral("VL_INS_PROD_UNID_NFS"),
                                           QStringLiteral("VL_FRETE_UNID_NFS"),
                                           QStringLiteral("VL_SEGURO_UNID_NFS"),
                                           QStringLiteral("VL_TOT_PROD_INT")};
    return individual ? doIndividual : mensal;
}

// Indices into the NFA query's columns, in the order DocumentosPE lists them. The parent key comes
// after NfaTotalObsoleto.
enum ColunaNFA {
    NfaCnpj,
    NfaSerie,
    NfaNumero,
    NfaItem,
    NfaEmissao,
    NfaCfop,
    NfaDL288,
    NfaObsoleto,
    NfaQuantidade,
    NfaValorUnitario,
    NfaTotalObsoleto,
};

// A DI with its first import-values row by key (the key column null without one).
enum ColunaDI {
    DiNumero,
    DiNumeroAntigo,
    DiAdicao,
    DiItemAdicao,
    DiDL288,
    DiObsoleto,
    DiSuspensao,
    DiQuantidade,
    // The key of the joined import-values row. It is null when the LEFT JOIN found none, so it
    // tells "no values row" apart from values that are merely zero.
    DiComValores,
    DiValorUnitario,
    DiMoedaNeg,
    DiFrete,
    DiMoedaFrete,
    DiSeguro,
    DiMoedaSeguro,
    DiTotalObsoleto,
};

// Indices into the DSI query's columns, in DocumentosPE's order; the parent key follows
// DsiSuspensao.
enum ColunaDSI {
    DsiNumero,
    DsiNumeroAntigo,
    DsiBem,
    DsiQuantidade,
    DsiValorUnitario,
    DsiMoedaNeg,
    DsiFrete,
    DsiMoedaFrete,
    DsiSeguro,
    DsiMoedaSeguro,
    DsiSuspensao,
};

// Records 12 of the invoices of the parent `chave`. The unit value goes only with Decreto-Lei
// "S" and obsolete "N", the obsolete total only with obsolete "S".
void gravaRegistros12(ContextoGravacao& c, const NomesPE& d, qint64 chave)
{
    // Rows of this kind's NFA query for the declaration and the parent key. The monthly parent is
    // a destination, the individual one an invoice item.
    LinhasFilhas nfa = (c.*d.consultas).nfa.de(c.chaveDeclaracao, chave);
    for (; !nfa.eof(); nfa.moveNext()) {
        // Example: DL288 "S" with obsolete "N" writes the unit value and leaves the total absent;
        // obsolete "S" writes the total and leaves the unit value absent whatever DL288 is.
        const bool dl288 = nfa.texto(NfaDL288) == S;
        const QString obsoleto = nfa.texto(NfaObsoleto);
        GravaRegistroItem(c, Registro12NFAItemPE(d.individual),
              {QStringLiteral("12"), nfa.campo(NfaCnpj), nfa.campo(NfaSerie), nfa.campo(NfaNumero), nfa.campo(NfaItem),
               nfa.campo(NfaEmissao), nfa.campo(NfaCfop), nfa.campo(NfaDL288), nfa.campo(NfaObsoleto),
               nfa.campo(NfaQuantidade), ValorSe(dl288 && obsoleto == N, nfa.campo(NfaValorUnitario)),
               ValorSe(obsoleto == S, nfa.campo(NfaTotalObsoleto))});
    }
}

// Records 13 of the DIs of the parent `chave`. The values come from the DI's import-values row
// (zeros without one): the six of condition A, the obsolete total of condition B, each on its own.
void gravaRegistros13(ContextoGravacao& c, const NomesPE& d, qint64 chave)
{
    LinhasFilhas di = (c.*d.consultas).di.de(c.chaveDeclaracao, chave);
    for (; !di.eof(); di.moveNext()) {
        const QString obsoleto = di.texto(DiObsoleto);
        // True only when the LEFT JOIN matched an import-values row.
        const bool temValores = !di.campo(DiComValores).isNull();
        // Condition A: DL288 "S" with obsolete "N", or suspension "S". It is tested apart from B,
        // so a DI with suspension "S" and obsolete "S" gets both the six values and the obsolete
        // total.
        const bool a = temValores && ((di.texto(DiDL288) == S && obsoleto == N) || di.texto(DiSuspensao) == S);
        const bool b = temValores && obsoleto == S;
        const auto deA = [&](int coluna) { return ValorSe(a, di.campo(coluna)); };
        GravaRegistroItem(c, Registro13DIItemPE(),
              {QStringLiteral("13"), di.campo(DiNumero), di.campo(DiNumeroAntigo), di.campo(DiAdicao),
               di.campo(DiItemAdicao), di.campo(DiDL288), di.campo(DiObsoleto), di.campo(DiQuantidade),
               deA(DiValorUnitario), deA(DiMoedaNeg), deA(DiFrete), deA(DiMoedaFrete), deA(DiSeguro),
               deA(DiMoedaSeguro), ValorSe(b, di.campo(DiTotalObsoleto)), di.campo(DiSuspensao)});
    }
}

// Records 14 of the DSIs of the parent `chave`: their own values, only under suspension "S".
void gravaRegistros14(ContextoGravacao& c, const NomesPE& d, qint64 chave)
{
    LinhasFilhas dsi = (c.*d.consultas).dsi.de(c.chaveDeclaracao, chave);
    for (; !dsi.eof(); dsi.moveNext()) {
        // Any flag but an exact "S", blank included, leaves all six DSI values absent; number,
        // asset, quantity and flag are written regardless.
        const bool suspensao = dsi.texto(DsiSuspensao) == S;
        const auto deC = [&](int coluna) { return ValorSe(suspensao, dsi.campo(coluna)); };
        GravaRegistroItem(c, Registro14DSIItemPE(),
              {QStringLiteral("14"), dsi.campo(DsiNumero), dsi.campo(DsiNumeroAntigo), dsi.campo(DsiBem),
               dsi.campo(DsiQuantidade), deC(DsiValorUnitario), deC(DsiMoedaNeg), deC(DsiFrete), deC(DsiMoedaFrete),
               deC(DsiSeguro), deC(DsiMoedaSeguro), dsi.campo(DsiSuspensao)});
    }
}

void GeraRegistro12Mensal(ContextoGravacao& c)
{
    // The monthly documents hang on the destination that GeraRegistro11Mensal stored in
    // idDestProdutoGravacao just before calling this.
    gravaRegistros12(c, documentos(false), c.idDestProdutoGravacao);
}

void GeraRegistro13Mensal(ContextoGravacao& c)
{
    gravaRegistros13(c, documentos(false), c.idDestProdutoGravacao);
}

void GeraRegistro14Mensal(ContextoGravacao& c)
{
    gravaRegistros14(c, documentos(false), c.idDestProdutoGravacao);
}

void GeraRegistro12Individual(ContextoGravacao& c)
{
    // The individual documents hang on the invoice item key as it stands in idItemGravacao;
    // nothing in this file sets it.
    gravaRegistros12(c, documentos(true), c.idItemGravacao);
}

void GeraRegistro13Individual(ContextoGravacao& c)
{
    gravaRegistros13(c, documentos(true), c.idItemGravacao);
}

void GeraRegistro14Individual(ContextoGravacao& c)
{
    gravaRegistros14(c, documentos(true), c.idItemGravacao);
}

// Record 11's columns 75 to 590: each value of the product's row of differing tax rates that
// is not empty; blanks and zeros without the row. `com` is the row's key column, the four
// values follow it.
std::array<QVariant, 4> aliquotasDiferentes(const Recordset& item, int com)
{
    // A null key means the product has no rates row. Four null values then go to columns 75 to
    // 590, which their fields write as their absent value.
    if (item.campo(com).isNull())
        return {QVariant(), QVariant(), QVariant(), QVariant()};
    return {item.campo(com + 1), item.campo(com + 2), item.campo(com + 3), item.campo(com + 4)};
}

// The reader tells a DCR-E item from a DCR one by the number that is not zeros: without its
// number the item would come back of neither type, its values lost.
void exigeNumeroDocumento(const QString& tipo, const QVariant& nrDcre, const QVariant& nrDcr, const QString& produto)
{
    // The field indices checked here, 3 for the DCR-E number and 5 for the DCR number, are the
    // positions both record 21 writers use for those numbers.
    const LayoutRegistro& layout = Registro21ItemPIcomPPB();
    // Only the type decides which number is demanded. Type "1" with a DCR-E number that its field
    // writes as zeros only stops the write; for any other type the item passes unchecked.
    if (tipo == QLatin1String("1") && GravadoSoZeros(layout, 3, nrDcre))
        RecusaRegistro(layout, 3, QStringLiteral("o item PI com PPB \"%1\" não tem o número do DCR-E; informe-o.").arg(produto));
    if (tipo == QLatin1String("2") && GravadoSoZeros(layout, 5, nrDcr))
        RecusaRegistro(layout, 5, QStringLiteral("o item PI com PPB \"%1\" não tem o número do DCR; informe-o.").arg(produto));
}

} // namespace

void ExigeJustificativas(const LayoutRegistro& layout, std::size_t primeiro, const std::array<QVariant, 4>& aliquotas)
{
    // k = 0 checks the II pair and k = 1 the IPI pair. Each pair is a justification followed by
    // its rate.
    for (std::size_t k = 0; k < 2; ++k) {
        // With primeiro = 6, as record 11 passes it, the II justification is field 6 and its rate
        // field 7, the IPI justification field 8 and its rate field 9.
        const std::size_t justificativa = primeiro + 2 * k;
        const QVariant& aliquota = aliquotas.at(2 * k + 1);
        // A rate its field cannot take is refused by the record's own write.
        const std::optional<QByteArray> bytes = BytesDoCampo(layout, justificativa + 1, aliquota);
        // The rate counts as given only when its encoded bytes hold a digit other than '0'. A rate
        // of zero, encoded all zeros, needs no justification.
        const bool comAliquota = bytes && bytes->count('0') != bytes->size();
        // Stops the write before any record of the item when a rate has no justification.
        if (comAliquota && GravadoSoBrancos(layout, justificativa, aliquotas.at(2 * k)))
            RecusaRegistro(layout, justificativa + 1,
                           QStringLiteral("a alíquota do %1 \"%2\" não tem justificativa; informe a justificativa "
                                          "ou exclua a alíquota.")
                               .arg(k == 0 ? QStringLiteral("II") : QStringLiteral("IPI"), aliquota.toString()));
    }
}

void GeraRegistro11Mensal(ContextoGravacao& c)
{
    // Destinations of the monthly item, keyed by the declaration and idItemVUTGravacao.
    LinhasFilhas destinos = c.destinosItemVUTMen.de(c.chaveDeclaracao, c.idItemVUTGravacao);
    // Without destinations nothing is written and the rates are not checked.
    if (destinos.eof())
        return;
    // One row per product: every record 11 of the product carries the same four values.
    const Recordset& item = c.recItemVUT;
    const std::array<QVariant, 4> aliquotas = aliquotasDiferentes(item, ItemMenComAliquotas);
    ExigeJustificativas(Registro11ItemPE(), 6, aliquotas);
    for (; !destinos.eof(); destinos.moveNext()) {
        // Both values are left in the context: records 12 to 14 of this destination select their
        // documents by idDestProdutoGravacao.
        c.vLocalDestino = destinos.texto(DestinoLocal);
        c.idDestProdutoGravacao = destinos.campo(DestinoId).toLongLong();
        GravaRegistroItem(c, Registro11ItemPE(),
                          {QStringLiteral("11"), QVariant(), item.campo(ItemMenNcm), item.campo(ItemMenCodigo),
                           c.vLocalDestino, item.campo(ItemMenNome), aliquotas.at(0), aliquotas.at(1), aliquotas.at(2),
                           aliquotas.at(3), QVariant(), QVariant(), c.vArqQtdUnidEstGravacao, QVariant(), QVariant(),
                           destinos.campo(DestinoQuantidade), c.vUnidadeMedida});
        // Each destination's documents follow its own record 11 directly, so the file keeps the
        // order 11, 12…, 13…, 14… per destination.
        GeraRegistro12Mensal(c);
        GeraRegistro13Mensal(c);
        GeraRegistro14Mensal(c);
    }
}

void GeraRegistro11Individual(ContextoGravacao& c)
{
    // The invoice item row that the walk has already positioned in the context.
    const Recordset& item = c.recItemNfs;
    // Without its invoice values the item is not written, documents and all.
    if (item.campo(ItemIndComPE).isNull())
        return;
    const std::array<QVariant, 4> aliquotas = aliquotasDiferentes(item, ItemIndComAliquotas);
    ExigeJustificativas(Registro11ItemPE(), 6, aliquotas);
    // Unlike the monthly record, this one carries the item number, unit and the NFS quantities and
    // values, and leaves the last two fields absent.
    GravaRegistroItem(c, Registro11ItemPE(),
                      {QStringLiteral("11"), item.campo(ItemIndNumero), item.campo(ItemIndNcm),
                       item.campo(ItemIndCodigo), c.vArqDestinoNfs, item.campo(ItemIndNome), aliquotas.at(0),
                       aliquotas.at(1), aliquotas.at(2), aliquotas.at(3), item.campo(ItemIndUnidade),
                       item.campo(ItemIndPEQtdNfs), item.campo(ItemIndPEQtdEstatistica), item.campo(ItemIndPEValorNfs),
                       item.campo(ItemIndPEIpiDestacado), QVariant(), QVariant()});
    // Runs after record 11 is appended, so the documents follow their item.
    GeraRegistro12Individual(c);
    GeraRegistro13Individual(c);
    GeraRegistro14Individual(c);
}

void GeraRegistro21Mensal(ContextoGravacao& c)
{
    // A type neither "1" nor "2", or no type row at all (a file read back stores none for a
    // record without numbers), leaves both numbers at zeros; the destinations are written all
    // the same, so their values are not lost.
    const Recordset& item = c.recItemVUT;
    // A null key means the item has no PPB type row; the type and the number then stay empty.
    const bool comPPB = !item.campo(ItemMenComPPB).isNull();
    const QString tipo = comPPB ? item.texto(ItemMenTipoCoeficiente) : QString();
    const QVariant numero = comPPB ? item.campo(ItemMenNrDcreDcr) : QVariant();
    // Only type "2" (DCR) carries a number in field 5 together with the II value and coefficient.
    const bool dcr = tipo == QLatin1String("2");
    const QVariant nrDcre = ValorSe(tipo == QLatin1String("1"), numero);
    const QVariant nrDcr = ValorSe(dcr, numero);

    LinhasFilhas destinos = c.destinosItemVUTMen.de(c.chaveDeclaracao, c.idItemVUTGravacao);
    // The number is demanded only when at least one record will be written; an item without
    // destinations is passed over.
    if (!destinos.eof())
        exigeNumeroDocumento(tipo, nrDcre, nrDcr, item.texto(ItemMenCodigo));
    for (; !destinos.eof(); destinos.moveNext()) {
        c.vLocalDestino = destinos.texto(DestinoLocal);
        // Field 9 stays absent here; the destination's quantity and unit go to fields 10 and 11.
        GravaRegistroItem(c, Registro21ItemPIcomPPB(),
              {QStringLiteral("21"), QVariant(), c.vLocalDestino, nrDcre, c.vCodProduto, nrDcr, item.campo(ItemMenNome),
               ValorSe(dcr, destinos.campo(DestinoValorII)), ValorSe(dcr, destinos.campo(DestinoCoeficiente)), QVariant(),
               destinos.campo(DestinoQuantidade), destinos.campo(DestinoUnidade), destinos.campo(DestinoPis),
               destinos.campo(DestinoCofins)});
    }
}

void GeraRegistro21Individual(ContextoGravacao& c)
{
    const Recordset& item = c.recItemNfs;
    if (item.campo(ItemIndComPPB).isNull())
        return;
    // The type row and the two document rows are separate: a type "1" without a DCR-E row leaves
    // nrDcre null, which exigeNumeroDocumento then weighs.
    const QString tipo = item.texto(ItemIndTipoCoeficiente);
    QVariant nrDcre, nrDcr, valorII, coeficiente, quantidade;
    // The default unit is 20 blanks, and only a type "2" item with a DCR row replaces it. The
    // value stays in the shared context after this call.
    c.vUnidadeMedida = QString(20, u' ');
    // Both documents are read whatever the type: the type alone says whose values count.
    if (!item.campo(ItemIndComDCRE).isNull() && tipo == QLatin1String("1")) {
        nrDcre = item.campo(ItemIndNrDcre);
        quantidade = item.campo(ItemIndDcreQtd);
    }
    if (!item.campo(ItemIndComDCR).isNull() && tipo == QLatin1String("2")) {
        nrDcr = item.campo(ItemIndNrDcr);
        valorII = item.campo(ItemIndDcrValorII);
        coeficiente = item.campo(ItemIndDcrCoeficiente);
        quantidade = item.campo(ItemIndDcrQtd);
        c.vUnidadeMedida = CompletaBrancosDireita(item.campo(ItemIndUnidade), 20);
    }
    // Runs even when neither document row exists, so an item of type "1" or "2" without its number
    // stops the write.
    exigeNumeroDocumento(tipo, nrDcre, nrDcr, item.texto(ItemIndCodigo));
    GravaRegistroItem(c, Registro21ItemPIcomPPB(),
          {QStringLiteral("21"), item.campo(ItemIndNumero), c.vArqDestinoNfs, nrDcre, item.campo(ItemIndCodigo), nrDcr,
           item.campo(ItemIndNome), valorII, coeficiente, quantidade, QVariant(), c.vUnidadeMedida,
           item.campo(ItemIndPis), item.campo(ItemIndCofins)});
}

DocumentosDaDeclaracao DocumentosPE(bool individual)
{
    const NomesPE& d = documentos(individual);
    // `colunas` of the document table `tabela` (alias n), the parent's key last.
    const auto consulta = [&d](const char* tabela, const char* chave, const QStringList& colunas) {
        QStringList lista;
        for (const QString& coluna : colunas)
            lista << QStringLiteral("n.") + coluna;
        return TextoConsulta(lista << d.chavePai, QStringLiteral("from %1_%2 n %3 ORDER BY %4, n.%5")
                                                      .arg(QLatin1String(tabela), d.sufixo,
                                                           d.juncao.arg(QStringLiteral("n")), d.chavePai,
                                                           QLatin1String(chave)));
    };
    // NFA, DI and DSI queries, in that order. The DI query joins at most one values row per DI,
    // the one with the smallest ID_ITEM_IMP_288, and orders by the parent key and then the DI key.
    return {{cn, consulta("ITEM_NFA_PE", "ID_ITEM_NFA",
                          {QStringLiteral("NR_CNPJ_FORNECEDOR"), QStringLiteral("NR_SERIE_NF_AQUIS"),
                           QStringLiteral("NR_NF_AQUIS"), QStringLiteral("NR_ITEM_NF_AQUIS"),
                           QStringLiteral("DT_EMISS_NF_AQUIS"), QStringLiteral("CD_CFOP_NF_AQUIS"),
                           QStringLiteral("IND_DL_288_67"), QStringLiteral("IND_OBSOLE_RESIDUO"), d.quantidade,
                           d.valorUnitario, d.totalObsoleto})},
            // The first import-values row of the DI by key, as the DI's values.
            {cn, TextoConsulta({QStringLiteral("di.NR_DI"), QStringLiteral("di.NR_DI_ANTIGA"),
                                QStringLiteral("di.NR_ADICAO_DI"), QStringLiteral("di.NR_ITEM_ADICAO"),
                                QStringLiteral("di.IND_DL_288_67"), QStringLiteral("di.IND_OBSOLE_RESIDUO"),
                                QStringLiteral("di.IND_SUSP_PIS_COFINS"), QStringLiteral("di.") + d.quantidade,
                                QStringLiteral("v.ID_ITEM_IMP_288"), QStringLiteral("v.") + d.valorUnitario,
                                QStringLiteral("v.CD_MOEDA_NEG"), QStringLiteral("v.") + d.frete,
                                QStringLiteral("v.CD_MOEDA_FRETE"), QStringLiteral("v.") + d.seguro,
                                QStringLiteral("v.CD_MOEDA_SEGURO"), QStringLiteral("v.") + d.totalObsoleto, d.chavePai},
                               QStringLiteral("from ITEM_DI_PE_%1 di LEFT JOIN %2 v ON v.ID_ITEM_IMP_288 = "
                                              "(SELECT MIN(p.ID_ITEM_IMP_288) from %2 p where p.ID_ITEM_DI = di.ID_ITEM_DI) "
                                              "%3 ORDER BY %4, di.ID_ITEM_DI")
                                   .arg(d.sufixo, d.importacao, d.juncao.arg(QStringLiteral("di")), d.chavePai))},
            {cn, consulta("ITEM_DSI_PE", "ID_ITEM_DSI",
                          {QStringLiteral("NR_DSI"), QStringLiteral("NR_DSI_ANTIGA"), QStringLiteral("NR_BEM"),
                           d.quantidade, QStringLiteral("VL_PROD_UNID_PROD"), QStringLiteral("CD_MOEDA_NEG"),
                           QStringLiteral("VL_FRETE_UNID_INT"), QStringLiteral("CD_MOEDA_FRETE"),
                           QStringLiteral("VL_SEGURO_UNID_INT"), QStringLiteral("CD_MOEDA_SEGURO"),
                           QStringLiteral("IND_SUSP_PIS_COFINS")})}};
}

} // namespace vut
