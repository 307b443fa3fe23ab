#include "individual/DocumentosDSIInsumoIndividual.h"

#include "database/AcessoDados.h"
#include "database/Recordset.h"
#include "declaration/FormasGuardadas.h"
#include "fieldrules/Convencoes.h"
#include "individual/ItensPEIndividual.h"
#include "platform/CampoMascarado.h"
#include "platform/CampoTexto.h"

#include <QStringList>

namespace vut {

namespace {

// The columns the insert and the update write alike, in the update's order.
QVariantList colunasDSI(const DocumentoDSIInsumoIndividual& dsi)
{
    QVariantList v{TextoGuardado(dsi.eletronica ? dsi.numero : QString()), TextoGuardado(dsi.bem),
                   TextoGuardado(dsi.eletronica ? QString() : dsi.antiga), DecimalGuardadoPEI(dsi.quantidade, 5),
                   dsi.suspensao ? QStringLiteral("S") : QStringLiteral("N")};
    for (size_t i = 0; i < 3; ++i)
        v << TextoGuardado(dsi.moedas[i]) << DecimalGuardadoPEI(dsi.valores[i], 7);
    return v;
}

bool Falha(QWidget* campo, const QString& mensagem)
{
    FalhaCampo(campo, mensagem);
    return false;
}

bool Branco(const plat::CampoTexto* campo) { return campo->texto().trimmed().isEmpty(); }

} // namespace

Sql SqlGridDSIInsumoIndividual(qint64 idItem, qint64 idInsumo)
{
    return Sql(QStringLiteral("SELECT INSUMO_ITEM_NFS.ID_INSUMO, INSUMO_ITEM_NFS.ID_ITEM, INSUMO_ITEM_NFS.CD_INT_INSUMO, "
                              "ITEM_DSI_INS_IND.NR_DSI, ITEM_DSI_INS_IND.NR_DSI_ANTIGA, ITEM_DSI_INS_IND.NR_BEM, "
                              "ITEM_DSI_INS_IND.ID_ITEM_DSI "
                              "FROM INSUMO_ITEM_NFS INNER JOIN ITEM_DSI_INS_IND "
                              "ON INSUMO_ITEM_NFS.ID_INSUMO = ITEM_DSI_INS_IND.ID_INSUMO "
                              "WHERE INSUMO_ITEM_NFS.ID_ITEM = ? AND INSUMO_ITEM_NFS.ID_INSUMO = ? "
                              "ORDER BY INSUMO_ITEM_NFS.CD_INT_INSUMO, ITEM_DSI_INS_IND.ID_ITEM_DSI"),
               {idItem, idInsumo});
}

QString LinhaGridDSIInsumoIndividual(const Recordset& rs)
{
    QStringList celulas{QString()};
    for (int c = COL_DSI_INS_ID_INSUMO; c < COLUNAS_DSI_INS; ++c) {
        const QString valor = rs.texto(c - 1);
        celulas << (c == COL_DSI_INS_NUMERO ? FormataNumeroDI(valor) : valor);
    }
    return celulas.join(QLatin1Char('\t'));
}

Sql SqlDSIRepetidaInsumoIndividual(qint64 idInsumo, const DocumentoDSIInsumoIndividual& dsi)
{
    return Sql(dsi.eletronica
                   ? QStringLiteral("SELECT ID_ITEM_DSI, ID_INSUMO, NR_DSI, NR_BEM FROM ITEM_DSI_INS_IND "
                                    "WHERE ID_INSUMO = ? AND NR_DSI = ? AND NR_BEM = ?")
                   : QStringLiteral("SELECT ID_ITEM_DSI, ID_INSUMO, NR_DSI_ANTIGA, NR_BEM FROM ITEM_DSI_INS_IND "
                                    "WHERE ID_INSUMO = ? AND NR_DSI_ANTIGA = ? AND NR_BEM = ?"),
               {idInsumo, TextoGuardado(dsi.eletronica ? dsi.numero : dsi.antiga), TextoGuardado(dsi.bem)});
}

Sql SqlInsereDSIInsumoIndividual(qint64 idInsumo, const DocumentoDSIInsumoIndividual& dsi)
{
    return Sql(QStringLiteral("INSERT INTO ITEM_DSI_INS_IND (ID_INSUMO, NR_DSI, NR_BEM, NR_DSI_ANTIGA, "
                              "QT_INSUMO_UNID_NFS, IND_SUSP_PIS_COFINS, CD_MOEDA_NEG, VL_INS_UNID_PROD, CD_MOEDA_FRETE, "
                              "VL_FRETE_UNID_INT, CD_MOEDA_SEGURO, VL_SEGURO_UNID_INT) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               QVariantList{idInsumo} + colunasDSI(dsi));
}

Sql SqlAlteraDSIInsumoIndividual(qint64 idDSI, const DocumentoDSIInsumoIndividual& dsi)
{
    return Sql(QStringLiteral("UPDATE ITEM_DSI_INS_IND SET NR_DSI = ?, NR_BEM = ?, NR_DSI_ANTIGA = ?, "
                              "QT_INSUMO_UNID_NFS = ?, IND_SUSP_PIS_COFINS = ?, CD_MOEDA_NEG = ?, VL_INS_UNID_PROD = ?, "
                              "CD_MOEDA_FRETE = ?, VL_FRETE_UNID_INT = ?, CD_MOEDA_SEGURO = ?, VL_SEGURO_UNID_INT = ? "
                              "WHERE ID_ITEM_DSI = ?"),
               colunasDSI(dsi) << idDSI);
}

Sql SqlExcluiDSIInsumoIndividual(qint64 idDSI)
{
    return Sql(QStringLiteral("DELETE FROM ITEM_DSI_INS_IND WHERE ID_ITEM_DSI = ?"), {idDSI});
}

Sql SqlDSIInsumoIndividual(qint64 idDSI)
{
    return Sql(QStringLiteral("SELECT ID_ITEM_DSI, ID_INSUMO, NR_DSI, NR_DSI_ANTIGA, NR_BEM, QT_INSUMO_UNID_NFS, "
                              "QT_INSUMO_UNID_EST, CD_MOEDA_NEG, VL_INS_UNID_PROD, CD_MOEDA_FRETE, VL_FRETE_UNID_INT, "
                              "CD_MOEDA_SEGURO, VL_SEGURO_UNID_INT, IND_SUSP_PIS_COFINS "
                              "FROM ITEM_DSI_INS_IND WHERE ID_ITEM_DSI = ?"),
               {idDSI});
}

qint64 GravaDSIInsumoIndividual(ConexaoRef& cn, qint64 idInsumo, const DocumentoDSIInsumoIndividual& dsi)
{
    ExecutaSQL(cn, SqlInsereDSIInsumoIndividual(idInsumo, dsi));
    return cn ? cn->ultimoIdInserido() : 0;
}

bool DSIInsumoIndividualRepetida(ConexaoRef& cn, qint64 idInsumo, const DocumentoDSIInsumoIndividual& dsi,
                                 bool* abriu)
{
    Recordset rs;
    const bool aberto = AbreRecordset(cn, SqlDSIRepetidaInsumoIndividual(idInsumo, dsi), rs);
    const bool repetida = aberto && !rs.eof();
    rs.fecha();
    if (abriu)
        *abriu = aberto;
    return repetida;
}

bool ValidaDSIInsumoIndividual(const CamposDSIInsumoIndividual& c)
{
    const FormasNumeroDI& f = c.formas;
    if (FormaPosterior1997(f)) {
        if (f.numero->digitos().trimmed().isEmpty())
            return Falha(f.numero, QStringLiteral("O campo número da DSI deve ser preenchido."));
    } else if (Branco(f.ano) || Branco(f.orgao) || Branco(f.sequencial)) {
        return Falha(f.ano, QStringLiteral("Os campos ano, órgão e seqüencial devem ser preenchidos."));
    }
    if (Branco(c.bem))
        return Falha(c.bem, QStringLiteral("O campo número do bem deve ser preenchido."));
    if (Branco(c.quantidade))
        return Falha(c.quantidade, QStringLiteral("O campo quantidade deve ser preenchido."));
    return ConfereValoresDI(c.pares, c.selecionaMoeda);
}

} // namespace vut
