/*
 * Builds and runs the SQL for the DI documents of individual items over two table sets, PE and
 * Insumo, which differ in table, owner and quantity column, optional obsolescence column and
 * values table. Each DI row may have one values row, keyed by ID_ITEM_DI, holding three currency
 * and value pairs. GravaDIIndividual inserts the DI and then its values. RegravaDIIndividual
 * updates the DI and then inserts, updates or deletes the values row as AcaoValoresAlteracaoDI
 * decides. DIIndividualRepetida looks for a DI already under the same owner.
 */
#include "individual/DocumentosDIIndividual.h"

#include "database/AcessoDados.h"
#include "declaration/FormasGuardadas.h"
#include "individual/ItensPEIndividual.h"

#include <QStringList>

namespace vut {

const TabelasDIIndividual TabelasDIIndividual::PE{"ITEM_DI_PE_IND", "ID_ITEM", "QT_PROD_UNID_NFS", true,
                                                  "ITEM_IMPORT_288_PE"};
const TabelasDIIndividual TabelasDIIndividual::Insumo{"ITEM_DI_INS_IND", "ID_INSUMO", "QT_INSUMO_UNID_NFS", false,
                                                      "ITEM_IMPORT_288_INS"};

namespace {

QVariant indicador(bool marcado) { return marcado ? QStringLiteral("S") : QStringLiteral("N"); }

QString nome(const char* n) { return QString::fromLatin1(n); }

// The columns the insert and the update write alike, in this order.
QStringList nomesColunasDI(const TabelasDIIndividual& t)
{
    // Column names must stay in the same order as colunasDI's values, because the placeholders are
    // positional. IND_OBSOLE_RESIDUO sits before IND_SUSP_PIS_COFINS only when the set has
    // `obsolescencia`, and the quantity column always comes last.
    QStringList c{QStringLiteral("NR_DI"), QStringLiteral("NR_DI_ANTIGA"), QStringLiteral("NR_ADICAO_DI"),
                  QStringLiteral("NR_ITEM_ADICAO"), QStringLiteral("IND_DL_288_67")};
    if (t.obsolescencia)
        c << QStringLiteral("IND_OBSOLE_RESIDUO");
    return c << QStringLiteral("IND_SUSP_PIS_COFINS") << nome(t.quantidade);
}

QVariantList colunasDI(const TabelasDIIndividual& t, const DocumentoDIIndividual& di)
{
    // An electronic DI fills NR_DI and blanks NR_DI_ANTIGA, and an older one does the reverse, so
    // only one number column is filled.
    QVariantList v{TextoGuardado(di.eletronica ? di.numero : QString()),
                   TextoGuardado(di.eletronica ? QString() : di.antiga), TextoGuardado(di.adicao),
                   TextoGuardado(di.itemAdicao), indicador(di.decretoLei)};
    if (t.obsolescencia)
        v << indicador(di.obsolescencia);
    return v << indicador(di.suspensao) << DecimalGuardadoPEI(di.quantidade, 5);
}

const QStringList COLUNAS_VALORES{QStringLiteral("CD_MOEDA_NEG"),   QStringLiteral("VL_INS_PROD_UNID_NFS"),
                                  QStringLiteral("CD_MOEDA_FRETE"), QStringLiteral("VL_FRETE_UNID_NFS"),
                                  QStringLiteral("CD_MOEDA_SEGURO"), QStringLiteral("VL_SEGURO_UNID_NFS")};

QVariantList colunasValores(const DocumentoDIIndividual& di)
{
    QVariantList v;
    // Each pair is a currency then its value, matching COLUNAS_VALORES: negotiation, freight,
    // insurance.
    for (size_t i = 0; i < 3; ++i)
        v << TextoGuardado(di.moedas[i]) << DecimalGuardadoPEI(di.valores[i], 7);
    return v;
}

QString insercao(const QString& tabela, const QStringList& colunas)
{
    // Builds one "?" per column. For example, columns A and B in table T give "INSERT INTO T (A,
    // B) VALUES (?, ?)".
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(tabela, colunas.join(QStringLiteral(", ")),
             QStringList(colunas.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
}

QString atualizacao(const QString& tabela, const QStringList& colunas)
{
    // The join puts " = ?, " between the names and the template adds the last " = ?". For columns
    // A and B this gives "SET A = ?, B = ? WHERE ID_ITEM_DI = ?", so callers must append the DI
    // key last.
    return QStringLiteral("UPDATE %1 SET %2 = ? WHERE ID_ITEM_DI = ?")
        .arg(tabela, colunas.join(QStringLiteral(" = ?, ")));
}

} // namespace

AcaoValoresDI AcaoValoresAlteracaoDI(bool linhaExiste, bool temValores)
{
    // With an existing row, values decide between update and delete. With no row, values mean
    // insert and no values mean nothing is done.
    if (linhaExiste)
        return temValores ? AcaoValoresDI::Altera : AcaoValoresDI::Exclui;
    return temValores ? AcaoValoresDI::Insere : AcaoValoresDI::Nenhuma;
}

Sql SqlDIRepetidaIndividual(const TabelasDIIndividual& t, qint64 dono, const DocumentoDIIndividual& di)
{
    // A repeat is the same owner, the same number in whichever column the DI kind uses, and the
    // same addition and item.
    return Sql(QStringLiteral("SELECT ID_ITEM_DI FROM %1 WHERE %2 = ? AND %3 = ? AND NR_ADICAO_DI = ? "
                              "AND NR_ITEM_ADICAO = ?")
                   .arg(nome(t.tabela), nome(t.dono),
                        di.eletronica ? QStringLiteral("NR_DI") : QStringLiteral("NR_DI_ANTIGA")),
               {dono, TextoGuardado(di.eletronica ? di.numero : di.antiga), TextoGuardado(di.adicao),
                TextoGuardado(di.itemAdicao)});
}

Sql SqlInsereDIIndividual(const TabelasDIIndividual& t, qint64 dono, const DocumentoDIIndividual& di)
{
    // The owner key leads both the columns and the values, ahead of the shared DI columns.
    return Sql(insercao(nome(t.tabela), QStringList{nome(t.dono)} + nomesColunasDI(t)),
               QVariantList{dono} + colunasDI(t, di));
}

Sql SqlAlteraDIIndividual(const TabelasDIIndividual& t, qint64 idDI, const DocumentoDIIndividual& di)
{
    return Sql(atualizacao(nome(t.tabela), nomesColunasDI(t)), colunasDI(t, di) << idDI);
}

Sql SqlExcluiDIIndividual(const TabelasDIIndividual& t, qint64 idDI)
{
    return Sql(QStringLiteral("DELETE FROM %1 WHERE ID_ITEM_DI = ?").arg(nome(t.tabela)), {idDI});
}

Sql SqlDIIndividual(const TabelasDIIndividual& t, qint64 idDI)
{
    return Sql(QStringLiteral("SELECT ID_ITEM_DI, %1, %2 FROM %3 WHERE ID_ITEM_DI = ?")
                   .arg(nome(t.dono), nomesColunasDI(t).join(QStringLiteral(", ")), nome(t.tabela)),
               {idDI});
}

Sql SqlValoresDIIndividual(const TabelasDIIndividual& t, qint64 idDI)
{
    return Sql(QStringLiteral("SELECT ID_ITEM_IMP_288, ID_ITEM_DI, %1 FROM %2 WHERE ID_ITEM_DI = ?")
                   .arg(COLUNAS_VALORES.join(QStringLiteral(", ")), nome(t.tabelaValores)),
               {idDI});
}

Sql SqlInsereValoresDIIndividual(const TabelasDIIndividual& t, qint64 idDI, const DocumentoDIIndividual& di)
{
    return Sql(insercao(nome(t.tabelaValores), QStringList{QStringLiteral("ID_ITEM_DI")} + COLUNAS_VALORES),
               QVariantList{idDI} + colunasValores(di));
}

Sql SqlAlteraValoresDIIndividual(const TabelasDIIndividual& t, qint64 idDI, const DocumentoDIIndividual& di)
{
    return Sql(atualizacao(nome(t.tabelaValores), COLUNAS_VALORES), colunasValores(di) << idDI);
}

Sql SqlExcluiValoresDIIndividual(const TabelasDIIndividual& t, qint64 idDI)
{
    return Sql(QStringLiteral("DELETE FROM %1 WHERE ID_ITEM_DI = ?").arg(nome(t.tabelaValores)), {idDI});
}

qint64 GravaDIIndividual(ConexaoRef& cn, const TabelasDIIndividual& t, qint64 dono, const DocumentoDIIndividual& di)
{
    ExecutaSQL(cn, SqlInsereDIIndividual(t, dono, di));
    // With no connection the key is taken as 0. A zero key skips the values insert and is what the
    // caller receives.
    const qint64 id = cn ? cn->ultimoIdInserido() : 0;
    if (id != 0 && di.temValores())
        ExecutaSQL(cn, SqlInsereValoresDIIndividual(t, id, di));
    return id;
}

void RegravaDIIndividual(ConexaoRef& cn, const TabelasDIIndividual& t, qint64 idDI, const DocumentoDIIndividual& di)
{
    ExecutaSQL(cn, SqlAlteraDIIndividual(t, idDI, di));
    Recordset rs;
    // The row counts as existing only when the query opened and returned at least one row.
    const bool existe = AbreRecordset(cn, SqlValoresDIIndividual(t, idDI), rs) && !rs.eof();
    rs.fecha();
    switch (AcaoValoresAlteracaoDI(existe, di.temValores())) {
    case AcaoValoresDI::Altera:
        ExecutaSQL(cn, SqlAlteraValoresDIIndividual(t, idDI, di));
        break;
    case AcaoValoresDI::Exclui:
        ExecutaSQL(cn, SqlExcluiValoresDIIndividual(t, idDI));
        break;
    case AcaoValoresDI::Insere:
        ExecutaSQL(cn, SqlInsereValoresDIIndividual(t, idDI, di));
        break;
    case AcaoValoresDI::Nenhuma:
        break;
    }
}

bool DIIndividualRepetida(ConexaoRef& cn, const TabelasDIIndividual& t, qint64 dono, const DocumentoDIIndividual& di)
{
    Recordset rs;
    // A query that fails to open reports no repeat, the same as finding no row.
    const bool repetida = AbreRecordset(cn, SqlDIRepetidaIndividual(t, dono, di), rs) && !rs.eof();
    rs.fecha();
    return repetida;
}

} // namespace vut
