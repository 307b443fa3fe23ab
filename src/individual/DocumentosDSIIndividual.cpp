/*
 * Writes, reads and deduplicates one DSI row in whichever table a TabelaDSIIndividual names.
 * Insert and update share one list of column values, so both bind their parameters in the same
 * order. The insert's new key is read back from the connection. The duplicate check reports
 * whether its query opened as well as whether a row matched.
 */
#include "individual/DocumentosDSIIndividual.h"

#include "database/AcessoDados.h"
#include "database/Recordset.h"
#include "declaration/FormasGuardadas.h"
#include "individual/ItensPEIndividual.h"

namespace vut {

namespace {

// The columns the insert and the update write alike, in the update's order.
QVariantList colunasDSI(const DocumentoDSIIndividual& dsi)
{
    // Eleven values in order: number, bem, older number, quantity, suspension flag, then currency
    // and value for product, freight and insurance. The UPDATE's SET clause follows this order,
    // and the INSERT's column list does after the owner key.
    QVariantList v{TextoGuardado(dsi.numero), TextoGuardado(dsi.bem), TextoGuardado(dsi.antiga),
                   DecimalGuardadoPEI(dsi.quantidade, 5),
                   dsi.suspensao ? QStringLiteral("S") : QStringLiteral("N")};
    // The pairs are interleaved, so the list runs moeda0, valor0, moeda1, valor1, moeda2, valor2,
    // matching CD_MOEDA_NEG, the product value column, CD_MOEDA_FRETE, VL_FRETE_UNID_INT and so
    // on.
    for (size_t i = 0; i < 3; ++i)
        v << TextoGuardado(dsi.moedas[i]) << DecimalGuardadoPEI(dsi.valores[i], 7);
    return v;
}

// The table descriptors hold Latin-1 C strings, and arg needs QString.
QString nome(const char* n) { return QString::fromLatin1(n); }

} // namespace

Sql SqlDSIRepetidaIndividual(const TabelaDSIIndividual& t, qint64 dono, const DocumentoDSIIndividual& dsi)
{
    // %2 is used twice and %3 is the number column of the form in force. An electronic DSI is
    // matched only on NR_DSI and an older one only on NR_DSI_ANTIGA, and the bound value follows
    // the same choice.
    return Sql(QStringLiteral("SELECT ID_ITEM_DSI, %2, %3, NR_BEM FROM %1 WHERE %2 = ? AND %3 = ? AND NR_BEM = ?")
                   .arg(nome(t.tabela), nome(t.dono), dsi.eletronica ? QStringLiteral("NR_DSI") : QStringLiteral("NR_DSI_ANTIGA")),
               {dono, TextoGuardado(dsi.eletronica ? dsi.numero : dsi.antiga), TextoGuardado(dsi.bem)});
}

Sql SqlInsereDSIIndividual(const TabelaDSIIndividual& t, qint64 dono, const DocumentoDSIIndividual& dsi)
{
    // Twelve placeholders: the owner key first, then the eleven shared values.
    return Sql(QStringLiteral("INSERT INTO %1 (%2, NR_DSI, NR_BEM, NR_DSI_ANTIGA, %3, IND_SUSP_PIS_COFINS, CD_MOEDA_NEG, "
                              "%4, CD_MOEDA_FRETE, VL_FRETE_UNID_INT, CD_MOEDA_SEGURO, VL_SEGURO_UNID_INT) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                   .arg(nome(t.tabela), nome(t.dono), nome(t.quantidade), nome(t.valorProduto)),
               QVariantList{dono} + colunasDSI(dsi));
}

Sql SqlAlteraDSIIndividual(const TabelaDSIIndividual& t, qint64 idDSI, const DocumentoDSIIndividual& dsi)
{
    // The owner key is not set, so the DSI stays on its row. idDSI is appended last to fill the
    // WHERE placeholder, which makes twelve in all.
    return Sql(QStringLiteral("UPDATE %1 SET NR_DSI = ?, NR_BEM = ?, NR_DSI_ANTIGA = ?, %2 = ?, IND_SUSP_PIS_COFINS = ?, "
                              "CD_MOEDA_NEG = ?, %3 = ?, CD_MOEDA_FRETE = ?, VL_FRETE_UNID_INT = ?, CD_MOEDA_SEGURO = ?, "
                              "VL_SEGURO_UNID_INT = ? WHERE ID_ITEM_DSI = ?")
                   .arg(nome(t.tabela), nome(t.quantidade), nome(t.valorProduto)),
               colunasDSI(dsi) << idDSI);
}

Sql SqlExcluiDSIIndividual(const TabelaDSIIndividual& t, qint64 idDSI)
{
    return Sql(QStringLiteral("DELETE FROM %1 WHERE ID_ITEM_DSI = ?").arg(nome(t.tabela)), {idDSI});
}

Sql SqlDSIIndividual(const TabelaDSIIndividual& t, qint64 idDSI)
{
    // Also reads the foreign-unit quantity column, which neither the insert nor the update writes.
    return Sql(QStringLiteral("SELECT ID_ITEM_DSI, %2, NR_DSI, NR_DSI_ANTIGA, NR_BEM, %3, %4, CD_MOEDA_NEG, %5, "
                              "CD_MOEDA_FRETE, VL_FRETE_UNID_INT, CD_MOEDA_SEGURO, VL_SEGURO_UNID_INT, IND_SUSP_PIS_COFINS "
                              "FROM %1 WHERE ID_ITEM_DSI = ?")
                   .arg(nome(t.tabela), nome(t.dono), nome(t.quantidade), nome(t.quantidadeEstrangeira),
                        nome(t.valorProduto)),
               {idDSI});
}

qint64 GravaDSIIndividual(ConexaoRef& cn, const TabelaDSIIndividual& t, qint64 dono, const DocumentoDSIIndividual& dsi)
{
    ExecutaSQL(cn, SqlInsereDSIIndividual(t, dono, dsi));
    // The key comes from the connection after the insert. With no connection the result is 0, the
    // "nothing stored" value callers test.
    return cn ? cn->ultimoIdInserido() : 0;
}

bool DSIIndividualRepetida(ConexaoRef& cn, const TabelaDSIIndividual& t, qint64 dono,
                           const DocumentoDSIIndividual& dsi, bool* abriu)
{
    Recordset rs;
    const bool aberto = AbreRecordset(cn, SqlDSIRepetidaIndividual(t, dono, dsi), rs);
    // Only an opened query with at least one row counts as a duplicate. A query that fails to open
    // gives false here, and only abriu tells that apart from "not found".
    const bool repetida = aberto && !rs.eof();
    // The recordset is closed before returning, whatever the result.
    rs.fecha();
    if (abriu)
        *abriu = aberto;
    return repetida;
}

} // namespace vut
