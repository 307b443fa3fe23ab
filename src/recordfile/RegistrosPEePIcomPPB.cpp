#include "recordfile/RegistrosItem.h"

#include "checks/CamposArquivo.h"

namespace vut {
namespace {

const QString S = QStringLiteral("S");
const QString N = QStringLiteral("N");

// Where the two kinds' PE documents keep the same value under other names.
struct DocumentosPE {
    ConsultasDocumentos ContextoGravacao::*consultas;
    bool individual;
    QString quantidade;
    QString valorUnitario;
    QString frete;
    QString seguro;
    QString totalObsoleto;
};

const DocumentosPE& documentosMensal()
{
    static const DocumentosPE d{&ContextoGravacao::documentosPEMensal,   false,
                                QStringLiteral("QT_PROD_UNID_PROD"),     QStringLiteral("VL_PROD_UNID_PROD"),
                                QStringLiteral("VL_FRETE_UNID_INT"),     QStringLiteral("VL_SEGURO_UNID_INT"),
                                QStringLiteral("VL_TOT_PROD_OBSOLE")};
    return d;
}

const DocumentosPE& documentosIndividual()
{
    static const DocumentosPE d{&ContextoGravacao::documentosPEIndividual, true,
                                QStringLiteral("QT_PROD_UNID_NFS"),        QStringLiteral("VL_INS_PROD_UNID_NFS"),
                                QStringLiteral("VL_FRETE_UNID_NFS"),       QStringLiteral("VL_SEGURO_UNID_NFS"),
                                QStringLiteral("VL_TOT_PROD_INT")};
    return d;
}

// Records 12 of the invoices of the parent `chave`. The unit value goes only with Decreto-Lei
// "S" and obsolete "N", the obsolete total only with obsolete "S".
void gravaRegistros12(ContextoGravacao& c, const DocumentosPE& d, qint64 chave)
{
    Recordset nfa;
    (c.*d.consultas).nfa.AbreRecordset({chave}, nfa);
    for (; !nfa.eof(); nfa.moveNext()) {
        const bool dl288 = nfa.texto(QStringLiteral("IND_DL_288_67")) == S;
        const QString obsoleto = nfa.texto(QStringLiteral("IND_OBSOLE_RESIDUO"));
        GravaRegistroItem(c, Registro12NFAItemPE(d.individual),
              {QStringLiteral("12"), nfa.campo(QStringLiteral("NR_CNPJ_FORNECEDOR")),
               nfa.campo(QStringLiteral("NR_SERIE_NF_AQUIS")), nfa.campo(QStringLiteral("NR_NF_AQUIS")),
               nfa.campo(QStringLiteral("NR_ITEM_NF_AQUIS")), nfa.campo(QStringLiteral("DT_EMISS_NF_AQUIS")),
               nfa.campo(QStringLiteral("CD_CFOP_NF_AQUIS")), nfa.campo(QStringLiteral("IND_DL_288_67")),
               nfa.campo(QStringLiteral("IND_OBSOLE_RESIDUO")), nfa.campo(d.quantidade),
               ValorSe(dl288 && obsoleto == N, nfa.campo(d.valorUnitario)),
               ValorSe(obsoleto == S, nfa.campo(d.totalObsoleto))});
    }
}

// Records 13 of the DIs of the parent `chave`. The values come from the DI's import-values row
// (zeros without one): the six of condition A, the obsolete total of condition B, each on its own.
void gravaRegistros13(ContextoGravacao& c, const DocumentosPE& d, qint64 chave)
{
    Recordset di;
    (c.*d.consultas).di.AbreRecordset({chave}, di);
    for (; !di.eof(); di.moveNext()) {
        const QString obsoleto = di.texto(QStringLiteral("IND_OBSOLE_RESIDUO"));
        Recordset valores;
        (c.*d.consultas).valoresImportacao.AbreRecordset({di.campo(QStringLiteral("ID_ITEM_DI")).toLongLong()}, valores);
        const bool temValores = !valores.eof();
        const bool a = temValores
                       && ((di.texto(QStringLiteral("IND_DL_288_67")) == S && obsoleto == N)
                           || di.texto(QStringLiteral("IND_SUSP_PIS_COFINS")) == S);
        const bool b = temValores && obsoleto == S;
        const auto deA = [&](const QString& coluna) { return ValorSe(a, valores.campo(coluna)); };
        GravaRegistroItem(c, Registro13DIItemPE(),
              {QStringLiteral("13"), di.campo(QStringLiteral("NR_DI")), di.campo(QStringLiteral("NR_DI_ANTIGA")),
               di.campo(QStringLiteral("NR_ADICAO_DI")), di.campo(QStringLiteral("NR_ITEM_ADICAO")),
               di.campo(QStringLiteral("IND_DL_288_67")), di.campo(QStringLiteral("IND_OBSOLE_RESIDUO")),
               di.campo(d.quantidade), deA(d.valorUnitario), deA(QStringLiteral("CD_MOEDA_NEG")), deA(d.frete),
               deA(QStringLiteral("CD_MOEDA_FRETE")), deA(d.seguro), deA(QStringLiteral("CD_MOEDA_SEGURO")),
               ValorSe(b, valores.campo(d.totalObsoleto)), di.campo(QStringLiteral("IND_SUSP_PIS_COFINS"))});
    }
}

// Records 14 of the DSIs of the parent `chave`: their own values, only under suspension "S".
void gravaRegistros14(ContextoGravacao& c, const DocumentosPE& d, qint64 chave)
{
    Recordset dsi;
    (c.*d.consultas).dsi.AbreRecordset({chave}, dsi);
    for (; !dsi.eof(); dsi.moveNext()) {
        const bool suspensao = dsi.texto(QStringLiteral("IND_SUSP_PIS_COFINS")) == S;
        const auto deC = [&](const char* coluna) { return ValorSe(suspensao, dsi.campo(QLatin1String(coluna))); };
        GravaRegistroItem(c, Registro14DSIItemPE(),
              {QStringLiteral("14"), dsi.campo(QStringLiteral("NR_DSI")), dsi.campo(QStringLiteral("NR_DSI_ANTIGA")),
               dsi.campo(QStringLiteral("NR_BEM")), dsi.campo(d.quantidade), deC("VL_PROD_UNID_PROD"),
               deC("CD_MOEDA_NEG"), deC("VL_FRETE_UNID_INT"), deC("CD_MOEDA_FRETE"), deC("VL_SEGURO_UNID_INT"),
               deC("CD_MOEDA_SEGURO"), dsi.campo(QStringLiteral("IND_SUSP_PIS_COFINS"))});
    }
}

void GeraRegistro12Mensal(ContextoGravacao& c)
{
    gravaRegistros12(c, documentosMensal(), c.idDestProdutoGravacao);
}

void GeraRegistro13Mensal(ContextoGravacao& c)
{
    gravaRegistros13(c, documentosMensal(), c.idDestProdutoGravacao);
}

void GeraRegistro14Mensal(ContextoGravacao& c)
{
    gravaRegistros14(c, documentosMensal(), c.idDestProdutoGravacao);
}

void GeraRegistro12Individual(ContextoGravacao& c)
{
    gravaRegistros12(c, documentosIndividual(), c.idItemGravacao);
}

void GeraRegistro13Individual(ContextoGravacao& c)
{
    gravaRegistros13(c, documentosIndividual(), c.idItemGravacao);
}

void GeraRegistro14Individual(ContextoGravacao& c)
{
    gravaRegistros14(c, documentosIndividual(), c.idItemGravacao);
}

// Record 11's columns 75 to 590: each value of the product's row of differing tax rates that
// is not empty; blanks and zeros without the row.
QVariantList aliquotasDiferentes(ComandoPreparado& consulta, qint64 chave)
{
    Recordset rs;
    consulta.AbreRecordset({chave}, rs);
    if (rs.eof())
        return {QVariant(), QVariant(), QVariant(), QVariant()};
    return {rs.campo(QStringLiteral("JUST_II_DIF_TEC")), rs.campo(QStringLiteral("ALIQ_II_DIF_TEC")),
            rs.campo(QStringLiteral("JUST_IPI_DIF_TIPI")), rs.campo(QStringLiteral("ALIQ_IPI_DIF_TIPI"))};
}

} // namespace

void GeraRegistro11Mensal(ContextoGravacao& c)
{
    Recordset destinos;
    c.consultaDestinoItemVUTMen.AbreRecordset({c.idItemVUTGravacao}, destinos);
    if (destinos.eof())
        return;
    // One row per product: every record 11 of the product carries the same four values.
    const QVariantList aliquotas = aliquotasDiferentes(c.consultaJustDifAliqMen, c.idItemVUTGravacao);
    const Recordset& item = c.recItemVUT;
    for (; !destinos.eof(); destinos.moveNext()) {
        c.vLocalDestino = destinos.texto(QStringLiteral("CD_LOCAL_DESTINO"));
        c.idDestProdutoGravacao = destinos.campo(QStringLiteral("ID_DEST_PRODUTO")).toLongLong();
        GravaRegistroItem(c, Registro11ItemPE(),
              QVariantList{QStringLiteral("11"), QVariant(), item.campo(QStringLiteral("CD_NCM_PRODUTO")),
                           item.campo(QStringLiteral("CD_INT_PRODUTO")), c.vLocalDestino,
                           item.campo(QStringLiteral("NM_INT_PRODUTO"))}
                  + aliquotas
                  + QVariantList{QVariant(), QVariant(), c.vArqQtdUnidEstGravacao, QVariant(), QVariant(),
                                 destinos.campo(QStringLiteral("QT_PROD_LOC_DEST")), c.vUnidadeMedida});
        GeraRegistro12Mensal(c);
        GeraRegistro13Mensal(c);
        GeraRegistro14Mensal(c);
    }
}

void GeraRegistro11Individual(ContextoGravacao& c)
{
    // Without its invoice values the item is not written, documents and all.
    Recordset pe;
    c.consultaItemNfsPE.AbreRecordset({c.idItemGravacao}, pe);
    if (pe.eof())
        return;
    const Recordset& item = c.recItemNfs;
    GravaRegistroItem(c, Registro11ItemPE(),
          QVariantList{QStringLiteral("11"), item.campo(QStringLiteral("NR_ITEM_NF_SAIDA")),
                       item.campo(QStringLiteral("CD_NCM_PROD")), item.campo(QStringLiteral("CD_INT_PROD")),
                       c.vArqDestinoNfs, item.campo(QStringLiteral("NM_INT_PROD"))}
              + aliquotasDiferentes(c.consultaJustDifAliqInd, c.idItemGravacao)
              + QVariantList{item.campo(QStringLiteral("NM_UNID_MED_PROD")), pe.campo(QStringLiteral("QT_INT_UNID_NFS")),
                             pe.campo(QStringLiteral("QT_INT_UNID_EST")), pe.campo(QStringLiteral("VL_INT_UNID_NFS")),
                             pe.campo(QStringLiteral("VL_IPI_DESTACADO")), QVariant(), QVariant()});
    GeraRegistro12Individual(c);
    GeraRegistro13Individual(c);
    GeraRegistro14Individual(c);
}

void GeraRegistro21Mensal(ContextoGravacao& c)
{
    // A type neither "1" nor "2", or no type row at all (a file read back stores none for a
    // record without numbers), leaves both numbers at zeros; the destinations are written all
    // the same, so their values are not lost.
    Recordset ppb;
    c.consultaItemVUTMenPIcomPPB.AbreRecordset({c.idItemVUTGravacao}, ppb);
    const QString tipo = ppb.eof() ? QString() : ppb.texto(QStringLiteral("CD_TIPO_COEF_REDUCAO"));
    const QVariant numero = ppb.eof() ? QVariant() : ppb.campo(QStringLiteral("NR_DCRE_DCR"));
    const bool dcr = tipo == QLatin1String("2");
    const QVariant nrDcre = ValorSe(tipo == QLatin1String("1"), numero);
    const QVariant nrDcr = ValorSe(dcr, numero);

    Recordset destinos;
    c.consultaDestinoItemVUTMen.AbreRecordset({c.idItemVUTGravacao}, destinos);
    const Recordset& item = c.recItemVUT;
    for (; !destinos.eof(); destinos.moveNext()) {
        c.vLocalDestino = destinos.texto(QStringLiteral("CD_LOCAL_DESTINO"));
        GravaRegistroItem(c, Registro21ItemPIcomPPB(),
              {QStringLiteral("21"), QVariant(), c.vLocalDestino, nrDcre, c.vCodProduto, nrDcr,
               item.campo(QStringLiteral("NM_INT_PRODUTO")), ValorSe(dcr, destinos.campo(QStringLiteral("VL_II_UNIT_DOLAR"))),
               ValorSe(dcr, destinos.campo(QStringLiteral("PC_COEF_REDUCAO_II"))), QVariant(),
               destinos.campo(QStringLiteral("QT_PROD_LOC_DEST")), destinos.campo(QStringLiteral("NM_UNID_MED_DEST")),
               destinos.campo(QStringLiteral("VL_PIS")), destinos.campo(QStringLiteral("VL_COFINS"))});
    }
}

void GeraRegistro21Individual(ContextoGravacao& c)
{
    Recordset ppb;
    c.consultaItemNfsPIcomPPB.AbreRecordset({c.idItemGravacao}, ppb);
    if (ppb.eof())
        return;
    const QString tipo = ppb.texto(QStringLiteral("CD_TIPO_COEF_REDUCAO"));
    const Recordset& item = c.recItemNfs;
    QVariant nrDcre, nrDcr, valorII, coeficiente, quantidade;
    c.vUnidadeMedida = QString(20, u' ');
    // Both documents are read whatever the type: the type alone says whose values count.
    Recordset dcre;
    c.consultaDCRE.AbreRecordset({c.idItemGravacao}, dcre);
    if (!dcre.eof() && tipo == QLatin1String("1")) {
        nrDcre = dcre.campo(QStringLiteral("NR_DCRE"));
        quantidade = dcre.campo(QStringLiteral("QT_PRODUTO"));
    }
    Recordset dcr;
    c.consultaDCR.AbreRecordset({c.idItemGravacao}, dcr);
    if (!dcr.eof() && tipo == QLatin1String("2")) {
        nrDcr = dcr.campo(QStringLiteral("NR_DCR"));
        valorII = dcr.campo(QStringLiteral("VL_II_UNIT_DOLAR"));
        coeficiente = dcr.campo(QStringLiteral("PC_COEF_REDUCAO_II"));
        quantidade = dcr.campo(QStringLiteral("QT_PRODUTO"));
        c.vUnidadeMedida = CompletaBrancosDireita(item.campo(QStringLiteral("NM_UNID_MED_PROD")), 20);
    }
    GravaRegistroItem(c, Registro21ItemPIcomPPB(),
          {QStringLiteral("21"), item.campo(QStringLiteral("NR_ITEM_NF_SAIDA")), c.vArqDestinoNfs, nrDcre,
           item.campo(QStringLiteral("CD_INT_PROD")), nrDcr, item.campo(QStringLiteral("NM_INT_PROD")), valorII,
           coeficiente, quantidade, QVariant(), c.vUnidadeMedida, ppb.campo(QStringLiteral("VL_PIS")),
           ppb.campo(QStringLiteral("VL_COFINS"))});
}

} // namespace vut
