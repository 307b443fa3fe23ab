/*
 * Builds the VUT row's INSERT or UPDATE from one column list, reads the shared columns back, and
 * gives the text forms of flags and fields. GravaLinhaVUT lists the common columns and adds the
 * kind's own. For an insert it then puts the key first and the type last; for an update it writes
 * each as "name = ?" with the key last. Each statement is left in vSQL and run on the given
 * connection.
 */
#include "declaration/LinhaVUT.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "database/Recordset.h"

#include <QStringList>
#include <utility>

namespace vut {

QVariant TextoColuna(const QString& s)
{
    // Only a null QString becomes ""; an empty but non-null text passes through unchanged.
    return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s);
}

QString Indicador(bool marcado)
{
    return marcado ? QStringLiteral("S") : QStringLiteral("N");
}

QString IndicadorComoMostrado(const QString& armazenado)
{
    // A flag that is blank after trimming gives "N"; any other value is returned untrimmed, for
    // example " S ".
    return armazenado.trimmed().isEmpty() ? Indicador(false) : armazenado;
}

bool DifereDaCopia(const QString& campo, const QString& copia)
{
    // "ABC  " and "ABC" count as equal; "abc" and "ABC" differ.
    return campo.trimmed() != copia.trimmed();
}

void GravaLinhaVUT(ConexaoRef& conexao, const QString& idMicro, bool nova, const LinhaVUT& l,
                   const ColunasPropriasVUT& proprias)
{
    QList<std::pair<QString, QVariant>> colunas = {
        // A declaration saved as no retificação declares none: its files carry the zeros.
        {QStringLiteral("NR_VUT"), TextoColuna(l.retificacao ? l.numVUT : QString())},
        {QStringLiteral("NR_CNPJ_INTERNADOR"), TextoColuna(l.cnpj)},
        {QStringLiteral("IND_MANDADO_JUDIC"), Indicador(l.mandado)},
        {QStringLiteral("IND_RETIFICACAO"), Indicador(l.retificacao)},
        {QStringLiteral("NR_BANCO_ARREC"), TextoColuna(l.banco)},
        {QStringLiteral("NR_AG_BCO_ARREC"), TextoColuna(l.agencia)},
        {QStringLiteral("NR_CC_AG_BCO_ARREC"), TextoColuna(l.conta)},
        {QStringLiteral("NR_PROC_ADM_FISCAL"), TextoColuna(l.numProcesso)},
        {QStringLiteral("IND_RESTITUICAO"), Indicador(l.restituicao)},
    };
    // Without a value the column is left out of the statement; an empty value writes ''.
    if (proprias.inscricaoEstadual)
        colunas.append({QStringLiteral("NR_INSCRICAO_EST"), TextoColuna(*proprias.inscricaoEstadual)});

    QStringList nomes;
    QVariantList valores;
    if (nova) {
        // The key goes first and the type last: 9 common columns become 11, or 12 with the
        // inscrição estadual.
        colunas.prepend({QStringLiteral("ID_VUT_MICRO"), idMicro});
        colunas.append({QStringLiteral("CD_TIPO_VUT"), proprias.tipo});
        for (const auto& [nome, valor] : colunas) {
            nomes << nome;
            valores << valor;
        }
        // One "?" per name, so the placeholders and values line up.
        const QStringList marcas(nomes.size(), QStringLiteral("?"));
        vSQL = Sql(QStringLiteral("INSERT INTO VUT (%1) VALUES (%2)").arg(nomes.join(QStringLiteral(", ")),
                                                                          marcas.join(QStringLiteral(", "))),
                   valores);
    } else {
        // Only the update can empty the court-order number; the insert never names it.
        if (proprias.apagaNumeroMandado)
            colunas.append({QStringLiteral("NR_MANDADO_JUDIC"), QStringLiteral("")});
        for (const auto& [nome, valor] : colunas) {
            nomes << nome + QStringLiteral(" = ?");
            valores << valor;
        }
        // The key comes after every SET value, matching the WHERE placeholder at the end.
        valores << idMicro;
        vSQL = Sql(QStringLiteral("UPDATE VUT SET %1 WHERE ID_VUT_MICRO = ?").arg(nomes.join(QStringLiteral(", "))),
                   valores);
    }
    ExecutaSQL(conexao, vSQL);
}

void LeLinhaVUT(const Recordset& rs, LinhaVUTArmazenada& d)
{
    d.banco = rs.texto(QStringLiteral("NR_BANCO_ARREC"));
    d.agencia = rs.texto(QStringLiteral("NR_AG_BCO_ARREC"));
    d.conta = rs.texto(QStringLiteral("NR_CC_AG_BCO_ARREC"));
    d.cnpj = rs.texto(QStringLiteral("NR_CNPJ_INTERNADOR"));
    d.numVUT = rs.texto(QStringLiteral("NR_VUT"));
    d.numProcesso = rs.texto(QStringLiteral("NR_PROC_ADM_FISCAL"));
    d.indMandado = rs.texto(QStringLiteral("IND_MANDADO_JUDIC"));
    d.indRestituicao = rs.texto(QStringLiteral("IND_RESTITUICAO"));
    d.indRetificacao = rs.texto(QStringLiteral("IND_RETIFICACAO"));
}

void GravaLinhaSemRetificacao(ConexaoRef& conexao, const QString& idMicro)
{
    // The values follow the four SET placeholders in order, then the key.
    vSQL = Sql(QStringLiteral("UPDATE VUT SET IND_RETIFICACAO = ?, NR_VUT = ?, NR_PROC_ADM_FISCAL = ?, "
                              "IND_RESTITUICAO = ? WHERE ID_VUT_MICRO = ?"),
               {Indicador(false), TextoColuna(QString()), TextoColuna(QString()), Indicador(false), idMicro});
    ExecutaSQL(conexao, vSQL);
}

} // namespace vut
