#include "recordfile/RegistrosItem.h"

#include <array>

namespace vut {
namespace {

const QString S = QStringLiteral("S");

// Where the two kinds' insumo documents keep the same value under other names, and what they
// differ in: a monthly flag is "S" or "N", an individual one goes as stored; a monthly DI takes
// its import values also under suspension alone, a monthly DSI its values only under it.
struct DocumentosInsumo {
    ConsultasDocumentos ContextoGravacao::*consultas;
    bool individual;
    QString quantidade;
    QString valorUnitario;
    QString valorUnitarioImportacao;
    QString freteImportacao;
    QString seguroImportacao;
    QString valorUnitarioDsi;
};

const DocumentosInsumo& documentosMensal()
{
    static const DocumentosInsumo d{&ContextoGravacao::documentosInsumoMensal, false,
                                    QStringLiteral("QT_INSUMO_UNID_INS"),      QStringLiteral("VL_INSUMO_UNID_INS"),
                                    QStringLiteral("VL_INSUMO_UNID_INS"),      QStringLiteral("VL_FRETE_UNID_INT"),
                                    QStringLiteral("VL_SEGURO_UNID_INT"),      QStringLiteral("VL_PROD_UNID_PROD")};
    return d;
}

const DocumentosInsumo& documentosIndividual()
{
    static const DocumentosInsumo d{&ContextoGravacao::documentosInsumoIndividual, true,
                                    QStringLiteral("QT_INSUMO_UNID_NFS"),          QStringLiteral("VL_INS_PROD_UNID_NFS"),
                                    QStringLiteral("VL_INS_PROD_UNID_NFS"),        QStringLiteral("VL_FRETE_UNID_NFS"),
                                    QStringLiteral("VL_SEGURO_UNID_NFS"),          QStringLiteral("VL_INS_UNID_PROD")};
    return d;
}

QVariant indicador(const DocumentosInsumo& d, const Recordset& rs, const QString& coluna)
{
    if (d.individual)
        return rs.campo(coluna);
    return rs.texto(coluna) == S ? S : QStringLiteral("N");
}

// A document number held as a single blank stands for none, as null and empty text do.
QVariant numeroDocumento(const Recordset& rs, const QString& coluna)
{
    const QVariant v = rs.campo(coluna);
    return v.toString() == QLatin1String(" ") ? QVariant() : v;
}

// The insumo code and destination closing a monthly document; an individual document belongs
// to its insumo row and carries blanks and "0".
QVariantList codigoELocal(const DocumentosInsumo& d, const Recordset& rs, const QString& colunaCodigo)
{
    if (d.individual)
        return {QVariant(), QVariant()};
    return {rs.campo(colunaCodigo), rs.campo(QStringLiteral("CD_LOCAL_DESTINO"))};
}

void gravaRegistros34(ContextoGravacao& c, const DocumentosInsumo& d, const QVariantList& chave)
{
    Recordset nfa;
    (c.*d.consultas).nfa.AbreRecordset(chave, nfa);
    for (; !nfa.eof(); nfa.moveNext()) {
        GravaRegistroItem(c, Registro34NFAInsumo(),
              QVariantList{QStringLiteral("34"), nfa.campo(QStringLiteral("NR_CNPJ_FORNECEDOR")),
                           nfa.campo(QStringLiteral("NR_SERIE_NF_AQUIS")), nfa.campo(QStringLiteral("NR_NF_AQUIS")),
                           nfa.campo(QStringLiteral("NR_ITEM_NF_AQUIS")), nfa.campo(QStringLiteral("DT_EMISS_NF_AQUIS")),
                           nfa.campo(QStringLiteral("CD_CFOP_NF_AQUIS")),
                           indicador(d, nfa, QStringLiteral("IND_DL_288_67")), nfa.campo(d.quantidade),
                           nfa.campo(d.valorUnitario)}
                  + codigoELocal(d, nfa, QStringLiteral("CD_INT_INSUMO")));
    }
}

// The import values come from the DI's first Decreto-Lei 288/67 row, when it has one.
void gravaRegistros35(ContextoGravacao& c, const DocumentosInsumo& d, const QVariantList& chave)
{
    Recordset di;
    (c.*d.consultas).di.AbreRecordset(chave, di);
    for (; !di.eof(); di.moveNext()) {
        Recordset valores;
        (c.*d.consultas).valoresImportacao.AbreRecordset({di.campo(QStringLiteral("ID_ITEM_DI")).toLongLong()}, valores);
        const bool comValores = !valores.eof()
                                && (di.texto(QStringLiteral("IND_DL_288_67")) == S
                                    || (!d.individual && di.texto(QStringLiteral("IND_SUSP_PIS_COFINS")) == S));
        const auto valor = [&](const QString& coluna) { return ValorSe(comValores, valores.campo(coluna)); };
        GravaRegistroItem(c, Registro35DIInsumo(),
              QVariantList{QStringLiteral("35"), numeroDocumento(di, QStringLiteral("NR_DI")),
                           numeroDocumento(di, QStringLiteral("NR_DI_ANTIGA")), di.campo(QStringLiteral("NR_ADICAO_DI")),
                           di.campo(QStringLiteral("NR_ITEM_ADICAO")), indicador(d, di, QStringLiteral("IND_DL_288_67")),
                           di.campo(d.quantidade), valor(d.valorUnitarioImportacao), valor(QStringLiteral("CD_MOEDA_NEG")),
                           valor(d.freteImportacao), valor(QStringLiteral("CD_MOEDA_FRETE")), valor(d.seguroImportacao),
                           valor(QStringLiteral("CD_MOEDA_SEGURO"))}
                  + codigoELocal(d, di, QStringLiteral("CD_INT_INSUMO"))
                  + QVariantList{di.campo(QStringLiteral("IND_SUSP_PIS_COFINS"))});
    }
}

void gravaRegistros36(ContextoGravacao& c, const DocumentosInsumo& d, const QVariantList& chave)
{
    Recordset dsi;
    (c.*d.consultas).dsi.AbreRecordset(chave, dsi);
    for (; !dsi.eof(); dsi.moveNext()) {
        const bool comValores = d.individual || dsi.texto(QStringLiteral("IND_SUSP_PIS_COFINS")) == S;
        const auto valor = [&](const QString& coluna) { return ValorSe(comValores, dsi.campo(coluna)); };
        GravaRegistroItem(c, Registro36DSIInsumo(),
              QVariantList{QStringLiteral("36"), numeroDocumento(dsi, QStringLiteral("NR_DSI")),
                           numeroDocumento(dsi, QStringLiteral("NR_DSI_ANTIGA")), dsi.campo(QStringLiteral("NR_BEM")),
                           dsi.campo(d.quantidade)}
                  + codigoELocal(d, dsi, QStringLiteral("CD_INT_INSUMO"))
                  + QVariantList{valor(d.valorUnitarioDsi), valor(QStringLiteral("CD_MOEDA_NEG")),
                                 valor(QStringLiteral("VL_FRETE_UNID_INT")), valor(QStringLiteral("CD_MOEDA_FRETE")),
                                 valor(QStringLiteral("VL_SEGURO_UNID_INT")), valor(QStringLiteral("CD_MOEDA_SEGURO")),
                                 dsi.campo(QStringLiteral("IND_SUSP_PIS_COFINS"))});
    }
}

void gravaDocumentos(ContextoGravacao& c, const DocumentosInsumo& d, const QVariantList& chave)
{
    gravaRegistros34(c, d, chave);
    gravaRegistros35(c, d, chave);
    gravaRegistros36(c, d, chave);
}

// Record 33's columns 36 to 551. Only the rate decides: beside a null or single-blank rate the
// justification is left out, while an empty rate lets it through with zeros.
QVariantList aliquotasInsumo(ComandoPreparado& consulta, qint64 chave)
{
    QVariantList v{QVariant(), QVariant(), QVariant(), QVariant()};
    Recordset rs;
    consulta.AbreRecordset({chave}, rs);
    if (rs.eof())
        return v;
    const auto informada = [&rs](const QString& aliquota) {
        return !rs.ehNulo(aliquota) && rs.texto(aliquota) != QLatin1String(" ");
    };
    if (informada(QStringLiteral("ALIQ_II_DIF_TEC"))) {
        v[0] = rs.campo(QStringLiteral("JUST_II_DIF_TEC"));
        v[1] = rs.campo(QStringLiteral("ALIQ_II_DIF_TEC"));
    }
    if (informada(QStringLiteral("ALIQ_IPI_DIF_TIPI"))) {
        v[2] = rs.campo(QStringLiteral("JUST_IPI_DIF_TIPI"));
        v[3] = rs.campo(QStringLiteral("ALIQ_IPI_DIF_TIPI"));
    }
    return v;
}

// The insumo's declared total (zeros without its row).
QVariant totalInsumo(ComandoPreparado& consulta, const QString& idMicro, const QVariant& codigo)
{
    Recordset rs;
    consulta.AbreRecordset({idMicro, codigo}, rs);
    return rs.eof() ? QVariant() : rs.campo(0);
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
        // is computed apart.
        const std::optional<QString> quantidade =
            c.consultaQtTotInsPorLoc.calcula(c.idMicroGravacao, c.vLocalDestino, c.vCodInsumo);
        total = ContextoGravacao::TotalConsolidado{consolidado.campo(QStringLiteral("CD_LOCAL_DESTINO")),
                                                   quantidade ? QVariant(*quantidade) : QVariant()};
    }
    return c.totaisConsolidados.emplace(chave, total).first->second;
}

// Per destination of the product: record 33 where the insumo has a consolidated total there,
// then the insumo's documents at that destination, also where it has none.
void GeraRegistro33Mensal(ContextoGravacao& c, Recordset& destinos)
{
    const QVariantList aliquotas = aliquotasInsumo(c.consultaJustDifAliqInsMen, c.idInsumoItemGravacao);
    const QVariant total = totalInsumo(c.consultaInsumoVUT, c.idMicroGravacao, c.vCodInsumo);
    for (destinos.moveFirst(); !destinos.eof(); destinos.moveNext()) {
        c.vLocalDestino = destinos.texto(QStringLiteral("CD_LOCAL_DESTINO"));
        if (const auto& consolidado = totalConsolidado(c)) {
            GravaRegistroItem(c, Registro33InsumoPorDestino(),
                  QVariantList{QStringLiteral("33"), QVariant(), c.vCodInsumo, total, consolidado->localDestino}
                      + aliquotas + QVariantList{consolidado->quantidade});
        }
        gravaDocumentos(c, documentosMensal(), {c.idMicroGravacao, c.vCodInsumo, c.vLocalDestino});
    }
}

void GeraRegistro32Mensal(ContextoGravacao& c, Recordset& destinos)
{
    Recordset insumos;
    c.consultaInsumoItemVUTMen.AbreRecordset({c.idItemVUTGravacao}, insumos);
    const Recordset& item = c.recItemVUT;
    for (; !insumos.eof(); insumos.moveNext()) {
        c.idInsumoItemGravacao = insumos.campo(QStringLiteral("ID_INSUMO_ITEM")).toLongLong();
        c.vCodInsumo = insumos.texto(QStringLiteral("CD_INT_INSUMO"));
        GravaRegistroItem(c, Registro32InsumoPIsemPPB(false),
              {QStringLiteral("32"), QVariant(), item.campo(QStringLiteral("CD_INT_PRODUTO")),
               insumos.campo(QStringLiteral("CD_INT_INSUMO")), insumos.campo(QStringLiteral("CD_NCM_INSUMO")),
               insumos.campo(QStringLiteral("NM_INT_INSUMO")), insumos.campo(QStringLiteral("NM_UNID_MED_INSUMO")),
               insumos.campo(QStringLiteral("QT_INSUMO_POR_PROD"))});
        GeraRegistro33Mensal(c, destinos);
    }
}

void GeraRegistro33Individual(ContextoGravacao& c, const Recordset& insumo)
{
    GravaRegistroItem(c, Registro33InsumoPorDestino(),
          QVariantList{QStringLiteral("33"), c.recItemNfs.campo(QStringLiteral("NR_ITEM_NF_SAIDA")),
                       insumo.campo(QStringLiteral("CD_INT_INSUMO")),
                       totalInsumo(c.consultaInsumoVUTInd, c.idMicroGravacao, insumo.campo(QStringLiteral("CD_INT_INSUMO"))),
                       c.vArqDestinoNfs}
              + aliquotasInsumo(c.consultaJustDifAliqInsInd, c.idInsumoGravacao) + QVariantList{QVariant()});
}

void GeraRegistro32Individual(ContextoGravacao& c)
{
    Recordset insumos;
    c.consultaInsumoItemNfs.AbreRecordset({c.idItemGravacao}, insumos);
    const Recordset& item = c.recItemNfs;
    for (; !insumos.eof(); insumos.moveNext()) {
        c.idInsumoGravacao = insumos.campo(QStringLiteral("ID_INSUMO")).toLongLong();
        GravaRegistroItem(c, Registro32InsumoPIsemPPB(true),
              {QStringLiteral("32"), item.campo(QStringLiteral("NR_ITEM_NF_SAIDA")), item.campo(QStringLiteral("CD_INT_PROD")),
               insumos.campo(QStringLiteral("CD_INT_INSUMO")), insumos.campo(QStringLiteral("CD_NCM_INSUMO")),
               insumos.campo(QStringLiteral("NM_INT_INSUMO")), insumos.campo(QStringLiteral("NM_UNID_MED_INSUMO")),
               insumos.campo(QStringLiteral("QT_INSUMO_POR_PROD"))});
        GeraRegistro33Individual(c, insumos);
        gravaDocumentos(c, documentosIndividual(), {c.idInsumoGravacao});
    }
}

} // namespace

// The product's record 31 is written also without destination rows: the reader files each
// record 32 under the item read before it, so insumos without their product's record would
// come back under another product.
void GeraRegistro31Mensal(ContextoGravacao& c)
{
    std::array<QVariant, 4> quantidades;
    Recordset destinos;
    c.consultaDestinoItemVUTMen.AbreRecordset({c.idItemVUTGravacao}, destinos);
    for (; !destinos.eof(); destinos.moveNext()) {
        const QString local = destinos.texto(QStringLiteral("CD_LOCAL_DESTINO"));
        if (local.size() == 1 && local.at(0) >= u'1' && local.at(0) <= u'4')
            quantidades[local.at(0).unicode() - u'1'] = destinos.campo(QStringLiteral("QT_PROD_LOC_DEST"));
    }
    const Recordset& item = c.recItemVUT;
    GravaRegistroItem(c, Registro31ProdutoPIsemPPB(false),
          {QStringLiteral("31"), QVariant(), item.campo(QStringLiteral("CD_INT_PRODUTO")),
           item.campo(QStringLiteral("NM_INT_PRODUTO")), item.campo(QStringLiteral("NM_UNID_MED_PROD")),
           item.campo(QStringLiteral("CD_NCM_PRODUTO")), QVariant(), QVariant(), QStringLiteral("1"), quantidades[0],
           QStringLiteral("2"), quantidades[1], QStringLiteral("3"), quantidades[2], QStringLiteral("4"), quantidades[3]});
    GeraRegistro32Mensal(c, destinos);
}

// As the monthly product, the item's record 31 goes also without its invoice-values row, with
// empty amounts, so that its insumos stay under it.
void GeraRegistro31Individual(ContextoGravacao& c)
{
    Recordset valores;
    c.consultaItemNfsPIsemPPB.AbreRecordset({c.idItemGravacao}, valores);
    const Recordset& item = c.recItemNfs;
    GravaRegistroItem(c, Registro31ProdutoPIsemPPB(true),
          {QStringLiteral("31"), item.campo(QStringLiteral("NR_ITEM_NF_SAIDA")), item.campo(QStringLiteral("CD_INT_PROD")),
           item.campo(QStringLiteral("NM_INT_PROD")), item.campo(QStringLiteral("NM_UNID_MED_PROD")),
           item.campo(QStringLiteral("CD_NCM_PROD")), ValorSe(!valores.eof(), valores.campo(QStringLiteral("QT_INT_UNID_NFS"))),
           ValorSe(!valores.eof(), valores.campo(QStringLiteral("VL_INT_UNID_NFS"))), c.vArqDestino[0], QVariant(), c.vArqDestino[1], QVariant(),
           c.vArqDestino[2], QVariant(), c.vArqDestino[3], QVariant()});
    GeraRegistro32Individual(c);
}

} // namespace vut
