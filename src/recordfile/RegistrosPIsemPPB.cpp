#include "recordfile/RegistrosItem.h"

#include <array>

namespace vut {
namespace {

const QString S = QStringLiteral("S");

// Where the two kinds' insumo documents keep the same value under other names, and what they
// differ in: a monthly flag is "S" or "N", an individual one goes as stored; a monthly DSI takes
// its values only under the suspension.
struct DocumentosInsumo {
    bool individual;
    QString sufixo;
    QString importacao;
    QString quantidade;
    QString valorUnitario;
    QString valorUnitarioImportacao;
    QString freteImportacao;
    QString seguroImportacao;
    QString valorUnitarioDsi;
};

const DocumentosInsumo& documentos(bool individual)
{
    static const DocumentosInsumo mensal{false,
                                         QStringLiteral("MEN"),
                                         QStringLiteral("ITEM_IMPORT_288_INS_MEN"),
                                         QStringLiteral("QT_INSUMO_UNID_INS"),
                                         QStringLiteral("VL_INSUMO_UNID_INS"),
                                         QStringLiteral("VL_INSUMO_UNID_INS"),
                                         QStringLiteral("VL_FRETE_UNID_INT"),
                                         QStringLiteral("VL_SEGURO_UNID_INT"),
                                         QStringLiteral("VL_PROD_UNID_PROD")};
    static const DocumentosInsumo doIndividual{true,
                                               QStringLiteral("IND"),
                                               QStringLiteral("ITEM_IMPORT_288_INS"),
                                               QStringLiteral("QT_INSUMO_UNID_NFS"),
                                               QStringLiteral("VL_INS_PROD_UNID_NFS"),
                                               QStringLiteral("VL_INS_PROD_UNID_NFS"),
                                               QStringLiteral("VL_FRETE_UNID_NFS"),
                                               QStringLiteral("VL_SEGURO_UNID_NFS"),
                                               QStringLiteral("VL_INS_UNID_PROD")};
    return individual ? doIndividual : mensal;
}

// The insumo code and destination close a monthly document; an individual document belongs to
// its insumo row and has neither (nulls in their place).
enum ColunaNFA {
    NfaCnpj,
    NfaSerie,
    NfaNumero,
    NfaItem,
    NfaEmissao,
    NfaCfop,
    NfaDL288,
    NfaQuantidade,
    NfaValorUnitario,
    NfaCodigo,
    NfaLocal,
};

// A DI with its first import-values row by key (the key column null without one).
enum ColunaDI {
    DiNumero,
    DiNumeroAntigo,
    DiAdicao,
    DiItemAdicao,
    DiDL288,
    DiQuantidade,
    DiCodigo,
    DiLocal,
    DiSuspensao,
    DiComValores,
    DiValorUnitario,
    DiMoedaNeg,
    DiFrete,
    DiMoedaFrete,
    DiSeguro,
    DiMoedaSeguro,
};

enum ColunaDSI {
    DsiNumero,
    DsiNumeroAntigo,
    DsiBem,
    DsiQuantidade,
    DsiCodigo,
    DsiLocal,
    DsiValorUnitario,
    DsiMoedaNeg,
    DsiFrete,
    DsiMoedaFrete,
    DsiSeguro,
    DsiMoedaSeguro,
    DsiSuspensao,
};

template <typename Fonte>
QVariant indicador(const DocumentosInsumo& d, const Fonte& rs, int coluna)
{
    if (d.individual)
        return rs.campo(coluna);
    return rs.texto(coluna) == S ? S : QStringLiteral("N");
}

// A document number held as a single blank stands for none, as null and empty text do.
template <typename Fonte>
QVariant numeroDocumento(const Fonte& rs, int coluna)
{
    const QVariant v = rs.campo(coluna);
    return v.toString() == QLatin1String(" ") ? QVariant() : v;
}

// The insumo code and destination closing a monthly document (`parte` 0 and 1); an individual
// document carries blanks and "0".
template <typename Fonte>
QVariant codigoELocal(const DocumentosInsumo& d, const Fonte& rs, int colunaCodigo, int parte)
{
    return d.individual ? QVariant() : rs.campo(colunaCodigo + parte);
}

void acrescenta(RegistrosProntos& registros, const LayoutRegistro& layout, std::initializer_list<QVariant> valores)
{
    registros.push_back({&layout, MontaRegistro(layout, valores)});
}

template <typename Fonte>
void montaRegistros34(Fonte nfa, const DocumentosInsumo& d, RegistrosProntos& registros)
{
    for (; !nfa.eof(); nfa.moveNext()) {
        acrescenta(registros, Registro34NFAInsumo(),
                   {QStringLiteral("34"), nfa.campo(NfaCnpj), nfa.campo(NfaSerie), nfa.campo(NfaNumero),
                    nfa.campo(NfaItem), nfa.campo(NfaEmissao), nfa.campo(NfaCfop), indicador(d, nfa, NfaDL288),
                    nfa.campo(NfaQuantidade), nfa.campo(NfaValorUnitario), codigoELocal(d, nfa, NfaCodigo, 0),
                    codigoELocal(d, nfa, NfaCodigo, 1)});
    }
}

// The import values come from the DI's first Decreto-Lei 288/67 row, when it has one. Both
// windows open them under the Decreto-Lei or the suspension, so both write them there: left out
// under the suspension alone, a read-back would lose what the page showed.
template <typename Fonte>
void montaRegistros35(Fonte di, const DocumentosInsumo& d, RegistrosProntos& registros)
{
    for (; !di.eof(); di.moveNext()) {
        const bool comValores =
            !di.campo(DiComValores).isNull() && (di.texto(DiDL288) == S || di.texto(DiSuspensao) == S);
        const auto valor = [&](int coluna) { return ValorSe(comValores, di.campo(coluna)); };
        acrescenta(registros, Registro35DIInsumo(),
                   {QStringLiteral("35"), numeroDocumento(di, DiNumero), numeroDocumento(di, DiNumeroAntigo),
                    di.campo(DiAdicao), di.campo(DiItemAdicao), indicador(d, di, DiDL288), di.campo(DiQuantidade),
                    valor(DiValorUnitario), valor(DiMoedaNeg), valor(DiFrete), valor(DiMoedaFrete), valor(DiSeguro),
                    valor(DiMoedaSeguro), codigoELocal(d, di, DiCodigo, 0), codigoELocal(d, di, DiCodigo, 1),
                    di.campo(DiSuspensao)});
    }
}

template <typename Fonte>
void montaRegistros36(Fonte dsi, const DocumentosInsumo& d, RegistrosProntos& registros)
{
    for (; !dsi.eof(); dsi.moveNext()) {
        const bool comValores = d.individual || dsi.texto(DsiSuspensao) == S;
        const auto valor = [&](int coluna) { return ValorSe(comValores, dsi.campo(coluna)); };
        acrescenta(registros, Registro36DSIInsumo(),
                   {QStringLiteral("36"), numeroDocumento(dsi, DsiNumero), numeroDocumento(dsi, DsiNumeroAntigo),
                    dsi.campo(DsiBem), dsi.campo(DsiQuantidade), codigoELocal(d, dsi, DsiCodigo, 0),
                    codigoELocal(d, dsi, DsiCodigo, 1), valor(DsiValorUnitario), valor(DsiMoedaNeg), valor(DsiFrete),
                    valor(DsiMoedaFrete), valor(DsiSeguro), valor(DsiMoedaSeguro), dsi.campo(DsiSuspensao)});
    }
}

// A monthly insumo's documents, by declaration, code and destination.
RegistrosProntos montaDocumentos(ConsultasDocumentos& consultas, const QVariantList& chave)
{
    const auto rs = [&chave](ComandoPreparado& consulta) {
        Recordset r;
        consulta.AbreRecordset(chave, r);
        return r;
    };
    RegistrosProntos registros;
    montaRegistros34(rs(consultas.nfa), documentos(false), registros);
    montaRegistros35(rs(consultas.di), documentos(false), registros);
    montaRegistros36(rs(consultas.dsi), documentos(false), registros);
    return registros;
}

// An individual insumo's documents, by its key.
RegistrosProntos montaDocumentos(ContextoGravacao& c, qint64 insumo)
{
    DocumentosDaDeclaracao& docs = c.documentosInsumoIndividual;
    RegistrosProntos registros;
    montaRegistros34(docs.nfa.de(c.chaveDeclaracao, insumo), documentos(true), registros);
    montaRegistros35(docs.di.de(c.chaveDeclaracao, insumo), documentos(true), registros);
    montaRegistros36(docs.dsi.de(c.chaveDeclaracao, insumo), documentos(true), registros);
    return registros;
}

void gravaProntos(ContextoGravacao& c, const RegistrosProntos& registros)
{
    for (const RegistroPronto& r : registros)
        c.ArquivoVUT->grava(*r.layout, r.registro);
}

// The documents of the current monthly insumo at the current destination.
void gravaDocumentosMensal(ContextoGravacao& c)
{
    const auto chave = std::make_pair(ChaveTexto(c.vCodInsumo), ChaveTexto(c.vLocalDestino));
    auto achado = c.documentosInsumoMensal.find(chave);
    if (achado == c.documentosInsumoMensal.end())
        achado = c.documentosInsumoMensal
                     .emplace(chave, montaDocumentos(c.consultasDocumentosInsumoMensal,
                                                     {c.idMicroGravacao, c.vCodInsumo, c.vLocalDestino}))
                     .first;
    gravaProntos(c, achado->second);
}

// Record 33's columns 36 to 551. Only the rate decides: beside a null or single-blank rate the
// justification is left out, while an empty rate lets it through with zeros. Without the row
// the rates are null.
std::array<QVariant, 4> aliquotasInsumo(const LinhasFilhas& insumo)
{
    std::array<QVariant, 4> v;
    const auto informada = [&insumo](int aliquota) {
        return !insumo.campo(aliquota).isNull() && insumo.texto(aliquota) != QLatin1String(" ");
    };
    if (informada(InsumoAliqII)) {
        v[0] = insumo.campo(InsumoJustII);
        v[1] = insumo.campo(InsumoAliqII);
    }
    if (informada(InsumoAliqIPI)) {
        v[2] = insumo.campo(InsumoJustIPI);
        v[3] = insumo.campo(InsumoAliqIPI);
    }
    return v;
}

// The insumo's declared total (zeros without its row), by its code.
QVariant totalInsumo(ContextoGravacao& c, ComandoPreparado& consulta, const QVariant& codigo, const ChaveTexto& chave)
{
    auto achado = c.totaisInsumo.find(chave);
    if (achado == c.totaisInsumo.end()) {
        Recordset rs;
        consulta.AbreRecordset({c.idMicroGravacao, codigo}, rs);
        achado = c.totaisInsumo.emplace(chave, rs.eof() ? QVariant() : rs.campo(0)).first;
    }
    return achado->second;
}

// The consolidated row of the current insumo at the current destination.
const std::optional<ContextoGravacao::TotalConsolidado>& totalConsolidado(ContextoGravacao& c)
{
    const auto chave = std::make_pair(c.vLocalDestino, c.vCodInsumo);
    auto achado = c.totaisConsolidados.find(chave);
    if (achado != c.totaisConsolidados.end())
        return achado->second;
    std::optional<ContextoGravacao::TotalConsolidado> total;
    Recordset consolidado;
    c.consultaTotInsumoConsolidado.AbreRecordset({c.idMicroGravacao, c.vLocalDestino, c.vCodInsumo}, consolidado);
    if (!consolidado.eof()) {
        // The view says whether the pair occurs; its REAL total is not exact, so the quantity
        // is computed apart. A quantity in the sum that is no number would count as zero there:
        // the write stops instead, as it does for such a number in its own field.
        std::optional<QString> naoNumero;
        const std::optional<QString> quantidade =
            c.consultaQtTotInsPorLoc.calcula(c.idMicroGravacao, c.vLocalDestino, c.vCodInsumo, &naoNumero);
        if (naoNumero)
            throw ValorRecusadoCampo(
                QStringLiteral("Registro 33, coluna 552: o total do insumo soma o valor \"%1\", que não é um número.")
                    .arg(*naoNumero));
        total = ContextoGravacao::TotalConsolidado{consolidado.campo(0),
                                                   quantidade ? QVariant(*quantidade) : QVariant()};
    }
    return c.totaisConsolidados.emplace(chave, total).first->second;
}

// Per destination of the product: record 33 where the insumo has a consolidated total there,
// then the insumo's documents at that destination, also where it has none.
void GeraRegistro33Mensal(ContextoGravacao& c, const LinhasFilhas& insumo, LinhasFilhas& destinos)
{
    const std::array<QVariant, 4> aliquotas = aliquotasInsumo(insumo);
    const QVariant total = totalInsumo(c, c.consultaInsumoVUT, c.vCodInsumo, ChaveTexto(c.vCodInsumo));
    for (destinos.moveFirst(); !destinos.eof(); destinos.moveNext()) {
        c.vLocalDestino = destinos.texto(DestinoLocal);
        if (const auto& consolidado = totalConsolidado(c)) {
            ExigeJustificativas(Registro33InsumoPorDestino(), 5, aliquotas);
            GravaRegistroItem(c, Registro33InsumoPorDestino(),
                              {QStringLiteral("33"), QVariant(), c.vCodInsumo, total, consolidado->localDestino,
                               aliquotas.at(0), aliquotas.at(1), aliquotas.at(2), aliquotas.at(3),
                               consolidado->quantidade});
        }
        gravaDocumentosMensal(c);
    }
}

// The reader files an insumo's totals and documents under its code: without one they would
// come back under no insumo, or under another blank code.
void exigeCodigoInsumo(const LinhasFilhas& insumo, const QString& produto)
{
    const LayoutRegistro& layout = Registro32InsumoPIsemPPB(false);
    if (GravadoSoBrancos(layout, 3, insumo.campo(InsumoCodigo)))
        RecusaRegistro(layout, 3,
                       QStringLiteral("um insumo do produto \"%1\" não tem código; informe o código do insumo.").arg(produto));
}

void GeraRegistro32Mensal(ContextoGravacao& c, LinhasFilhas& destinos)
{
    LinhasFilhas insumos = c.insumosItemVUTMen.de(c.chaveDeclaracao, c.idItemVUTGravacao);
    const Recordset& item = c.recItemVUT;
    for (; !insumos.eof(); insumos.moveNext()) {
        c.idInsumoItemGravacao = insumos.campo(InsumoId).toLongLong();
        c.vCodInsumo = insumos.texto(InsumoCodigo);
        exigeCodigoInsumo(insumos, item.texto(ItemMenCodigo));
        GravaRegistroItem(c, Registro32InsumoPIsemPPB(false),
              {QStringLiteral("32"), QVariant(), item.campo(ItemMenCodigo), insumos.campo(InsumoCodigo),
               insumos.campo(InsumoNcm), insumos.campo(InsumoNome), insumos.campo(InsumoUnidade),
               insumos.campo(InsumoQtdPorProduto)});
        GeraRegistro33Mensal(c, insumos, destinos);
    }
}

void GeraRegistro33Individual(ContextoGravacao& c, const LinhasFilhas& insumo)
{
    const std::array<QVariant, 4> aliquotas = aliquotasInsumo(insumo);
    ExigeJustificativas(Registro33InsumoPorDestino(), 5, aliquotas);
    GravaRegistroItem(c, Registro33InsumoPorDestino(),
                      {QStringLiteral("33"), c.recItemNfs.campo(ItemIndNumero), insumo.campo(InsumoCodigo),
                       totalInsumo(c, c.consultaInsumoVUTInd, insumo.campo(InsumoCodigo),
                                   ChaveTexto(insumo.campo(InsumoCodigo))),
                       c.vArqDestinoNfs, aliquotas.at(0), aliquotas.at(1), aliquotas.at(2), aliquotas.at(3), QVariant()});
}

void GeraRegistro32Individual(ContextoGravacao& c)
{
    LinhasFilhas insumos = c.insumosItemNfs.de(c.chaveDeclaracao, c.idItemGravacao);
    const Recordset& item = c.recItemNfs;
    for (; !insumos.eof(); insumos.moveNext()) {
        c.idInsumoGravacao = insumos.campo(InsumoId).toLongLong();
        exigeCodigoInsumo(insumos, item.texto(ItemIndCodigo));
        GravaRegistroItem(c, Registro32InsumoPIsemPPB(true),
              {QStringLiteral("32"), item.campo(ItemIndNumero), item.campo(ItemIndCodigo), insumos.campo(InsumoCodigo),
               insumos.campo(InsumoNcm), insumos.campo(InsumoNome), insumos.campo(InsumoUnidade),
               insumos.campo(InsumoQtdPorProduto)});
        GeraRegistro33Individual(c, insumos);
        gravaProntos(c, montaDocumentos(c, c.idInsumoGravacao));
    }
}

} // namespace

// The product's record 31 is written also without destination rows: the reader files each
// record 32 under the item read before it, so insumos without their product's record would
// come back under another product.
void GeraRegistro31Mensal(ContextoGravacao& c)
{
    std::array<QVariant, 4> quantidades;
    std::array<bool, 4> comDestino{};
    LinhasFilhas destinos = c.destinosItemVUTMen.de(c.chaveDeclaracao, c.idItemVUTGravacao);
    for (; !destinos.eof(); destinos.moveNext()) {
        const QString local = destinos.texto(DestinoLocal);
        if (local.size() == 1 && local.at(0) >= u'1' && local.at(0) <= u'4') {
            quantidades[local.at(0).unicode() - u'1'] = destinos.campo(DestinoQuantidade);
            comDestino[local.at(0).unicode() - u'1'] = true;
        }
    }
    const Recordset& item = c.recItemVUT;
    // The record writes every slot's code whatever its quantity, and the reader takes a zero
    // quantity for no destination: the documents of the insumos there would hang under none.
    for (std::size_t k = 0; k < quantidades.size(); ++k) {
        const std::size_t campo = 9 + 2 * k;
        if (comDestino.at(k) && GravadoSoZeros(Registro31ProdutoPIsemPPB(false), campo, quantidades.at(k)))
            RecusaRegistro(Registro31ProdutoPIsemPPB(false), campo,
                           QStringLiteral("o destino %1 do produto \"%2\" não tem quantidade; informe a quantidade "
                                          "ou exclua o destino.")
                               .arg(k + 1)
                               .arg(item.texto(ItemMenCodigo)));
    }
    GravaRegistroItem(c, Registro31ProdutoPIsemPPB(false),
          {QStringLiteral("31"), QVariant(), item.campo(ItemMenCodigo), item.campo(ItemMenNome),
           item.campo(ItemMenUnidade), item.campo(ItemMenNcm), QVariant(), QVariant(), QStringLiteral("1"),
           quantidades[0], QStringLiteral("2"), quantidades[1], QStringLiteral("3"), quantidades[2],
           QStringLiteral("4"), quantidades[3]});
    GeraRegistro32Mensal(c, destinos);
}

// As the monthly product, the item's record 31 goes also without its invoice-values row, with
// empty amounts, so that its insumos stay under it.
void GeraRegistro31Individual(ContextoGravacao& c)
{
    const Recordset& item = c.recItemNfs;
    const bool comValores = !item.campo(ItemIndComSemPPB).isNull();
    GravaRegistroItem(c, Registro31ProdutoPIsemPPB(true),
          {QStringLiteral("31"), item.campo(ItemIndNumero), item.campo(ItemIndCodigo), item.campo(ItemIndNome),
           item.campo(ItemIndUnidade), item.campo(ItemIndNcm), ValorSe(comValores, item.campo(ItemIndSemPPBQtdNfs)),
           ValorSe(comValores, item.campo(ItemIndSemPPBValorNfs)), c.vArqDestino[0], QVariant(), c.vArqDestino[1],
           QVariant(), c.vArqDestino[2], QVariant(), c.vArqDestino[3], QVariant()});
    GeraRegistro32Individual(c);
}

namespace {

// The columns of the three document queries, each table's alias given.
QStringList colunasNFA(const DocumentosInsumo& d, const QString& n)
{
    const QStringList nomes{QStringLiteral("NR_CNPJ_FORNECEDOR"), QStringLiteral("NR_SERIE_NF_AQUIS"),
                            QStringLiteral("NR_NF_AQUIS"), QStringLiteral("NR_ITEM_NF_AQUIS"),
                            QStringLiteral("DT_EMISS_NF_AQUIS"), QStringLiteral("CD_CFOP_NF_AQUIS"),
                            QStringLiteral("IND_DL_288_67"), d.quantidade, d.valorUnitario};
    QStringList r;
    for (const QString& nome : nomes)
        r << n + nome;
    return r;
}

QStringList colunasDI(const DocumentosInsumo& d)
{
    return {QStringLiteral("di.NR_DI"), QStringLiteral("di.NR_DI_ANTIGA"), QStringLiteral("di.NR_ADICAO_DI"),
            QStringLiteral("di.NR_ITEM_ADICAO"), QStringLiteral("di.IND_DL_288_67"), QStringLiteral("di.") + d.quantidade};
}

QStringList colunasImportacao(const DocumentosInsumo& d)
{
    return {QStringLiteral("di.IND_SUSP_PIS_COFINS"), QStringLiteral("v.ID_ITEM_IMP_288"),
            QStringLiteral("v.") + d.valorUnitarioImportacao, QStringLiteral("v.CD_MOEDA_NEG"),
            QStringLiteral("v.") + d.freteImportacao, QStringLiteral("v.CD_MOEDA_FRETE"),
            QStringLiteral("v.") + d.seguroImportacao, QStringLiteral("v.CD_MOEDA_SEGURO")};
}

// The first import-values row of the DI by key, as the DI's values.
QString juncaoImportacao(const DocumentosInsumo& d)
{
    return QStringLiteral("from ITEM_DI_INS_%1 di LEFT JOIN %2 v ON v.ID_ITEM_IMP_288 = "
                          "(SELECT MIN(p.ID_ITEM_IMP_288) from %2 p where p.ID_ITEM_DI = di.ID_ITEM_DI) ")
        .arg(d.sufixo, d.importacao);
}

QStringList colunasDSI(const DocumentosInsumo& d, const QString& n, const QStringList& codigoELocal)
{
    QStringList r{n + QStringLiteral("NR_DSI"), n + QStringLiteral("NR_DSI_ANTIGA"), n + QStringLiteral("NR_BEM"),
                  n + d.quantidade};
    r << codigoELocal;
    for (const QString& nome : {d.valorUnitarioDsi, QStringLiteral("CD_MOEDA_NEG"), QStringLiteral("VL_FRETE_UNID_INT"),
                                QStringLiteral("CD_MOEDA_FRETE"), QStringLiteral("VL_SEGURO_UNID_INT"),
                                QStringLiteral("CD_MOEDA_SEGURO"), QStringLiteral("IND_SUSP_PIS_COFINS")})
        r << n + nome;
    return r;
}

} // namespace

ConsultasDocumentos ConsultasDocumentosInsumoMensal()
{
    const DocumentosInsumo& d = documentos(false);
    const QString pai =
        QStringLiteral("where %1ID_VUT_MICRO = ? and %1CD_INT_INSUMO = ? and %1CD_LOCAL_DESTINO = ? ");
    const QStringList codigoELocal{QStringLiteral("CD_INT_INSUMO"), QStringLiteral("CD_LOCAL_DESTINO")};
    return {{cn, TextoConsulta(colunasNFA(d, QString()) + codigoELocal,
                               QStringLiteral("from ITEM_NFA_INS_MEN ") + pai.arg(QString())
                                   + QStringLiteral("ORDER BY ID_ITEM_NFA"))},
            {cn, TextoConsulta(colunasDI(d)
                                   + QStringList{QStringLiteral("di.CD_INT_INSUMO"), QStringLiteral("di.CD_LOCAL_DESTINO")}
                                   + colunasImportacao(d),
                               juncaoImportacao(d) + pai.arg(QStringLiteral("di.")) + QStringLiteral("ORDER BY di.ID_ITEM_DI"))},
            {cn, TextoConsulta(colunasDSI(d, QString(), codigoELocal),
                               QStringLiteral("from ITEM_DSI_INS_MEN ") + pai.arg(QString())
                                   + QStringLiteral("ORDER BY ID_ITEM_DSI"))}};
}

DocumentosDaDeclaracao DocumentosInsumoIndividual()
{
    const DocumentosInsumo& d = documentos(true);
    // An individual document has neither code nor destination: nulls keep the positions.
    const QStringList nulos{QStringLiteral("NULL"), QStringLiteral("NULL")};
    const QString pais = QStringLiteral("JOIN INSUMO_ITEM_NFS s ON s.ID_INSUMO = %1.ID_INSUMO "
                                        "JOIN ITEM_NFS i ON i.ID_ITEM = s.ID_ITEM where i.ID_NFS = ? ");
    const QString chave = QStringLiteral("s.ID_INSUMO");
    return {{cn, TextoConsulta(colunasNFA(d, QStringLiteral("n.")) + nulos + QStringList{chave},
                               QStringLiteral("from ITEM_NFA_INS_IND n ") + pais.arg(QStringLiteral("n"))
                                   + QStringLiteral("ORDER BY s.ID_INSUMO, n.ID_ITEM_NFA"))},
            {cn, TextoConsulta(colunasDI(d) + nulos + colunasImportacao(d) + QStringList{chave},
                               juncaoImportacao(d) + pais.arg(QStringLiteral("di"))
                                   + QStringLiteral("ORDER BY s.ID_INSUMO, di.ID_ITEM_DI"))},
            {cn, TextoConsulta(colunasDSI(d, QStringLiteral("n."), nulos) + QStringList{chave},
                               QStringLiteral("from ITEM_DSI_INS_IND n ") + pais.arg(QStringLiteral("n"))
                                   + QStringLiteral("ORDER BY s.ID_INSUMO, n.ID_ITEM_DSI"))}};
}

} // namespace vut
