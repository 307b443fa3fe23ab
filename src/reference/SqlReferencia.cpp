/*
 * Builds the bound statements for the product and unit maintenance dialogs and for the NCM and
 * currency lists; each comes back as an Sql with its text and its values in placeholder order. Two
 * local helpers hold the shared patterns: a prefix filter on a code column, and a duplicate-code
 * check that can leave out the row being altered. The product grid builds its own filter so that
 * letter case and leading blanks do not stop a match.
 */
#include "reference/SqlReferencia.h"

#include "checks/CamposArquivo.h"

namespace vut {
namespace {

// The grids select by the first characters of the code: left(code, n) = filter.
Sql comFiltro(const QString& inicio, const QString& coluna, const QString& filtro, const QString& ordem)
{
    // The prefix length is bound as a value, not written into the text. For the filter " 84 ", the
    // trimmed "84" binds 2 and "84", so substr(code, 1, 2) = '84' keeps "84713012" and drops "85".
    // `inicio` must end with a blank, as every caller's does, so that WHERE starts a new word.
    const QString f = filtro.trimmed();
    if (f.isEmpty())
        return Sql(inicio + ordem);
    return Sql(inicio + QStringLiteral("WHERE substr(%1, 1, ?) = ? ").arg(coluna) + ordem,
               {QVariant(int(f.size())), QVariant(f)});
}

Sql verificaCodigo(const QString& tabela, const QString& coluna, const QString& codigo,
                   const std::optional<QString>& exceto, const QString& colacao = {})
{
    // Only the stored column is trimmed, and the typed code is compared as given. `colacao`
    // follows the placeholder, so it governs that one comparison.
    const QString base = QStringLiteral("SELECT * from %1 where trim(%2) = ?%3").arg(tabela, coluna, colacao);
    if (!exceto)
        return Sql(base, {codigo});
    // The excluded key is matched against the column as stored, untrimmed, since it is the key
    // read from the row itself.
    return Sql(base + QStringLiteral(" and %1 <> ?").arg(coluna), {codigo, *exceto});
}

} // namespace

Sql SqlGridProduto(const QString& filtro, bool manutencao)
{
    const QString inicio = QStringLiteral("SELECT PRODUTO.CD_INT_PRODUTO, PRODUTO.NM_INT_PRODUTO FROM PRODUTO ");
    const QString ordem = QStringLiteral("ORDER BY PRODUTO.CD_INT_PRODUTO");
    const QString f = filtro.trimmed();
    // Maintenance ignores the filter. Otherwise the filter is bound twice. Take "ab" against "
    // AB12": the first test compares " A" and fails. The row sorts below '!' because of its
    // leading blank, so the second test compares ltrim's "AB" with "ab" under NOCASE and matches.
    if (manutencao || f.isEmpty())
        return Sql(inicio + ordem);
    // A product's code is one code whatever its blanks or letter case (see CodigoProduto.h);
    // the leading blanks are looked for only on the rows that begin with one.
    return Sql(inicio
                   + QStringLiteral("WHERE substr(PRODUTO.CD_INT_PRODUTO, 1, ?) = ? COLLATE NOCASE "
                                    "OR (PRODUTO.CD_INT_PRODUTO < '!' "
                                    "AND substr(ltrim(PRODUTO.CD_INT_PRODUTO), 1, ?) = ? COLLATE NOCASE) ")
                   + ordem,
               {QVariant(int(f.size())), QVariant(f), QVariant(int(f.size())), QVariant(f)});
}

Sql SqlVerificaProduto(const QString& codigo, const std::optional<QString>& exceto)
{
    // NOCASE lets a typed "ab" find a stored "AB" as a duplicate.
    return verificaCodigo(QStringLiteral("produto"), QStringLiteral("cd_int_produto"), codigo, exceto,
                          QStringLiteral(" COLLATE NOCASE"));
}

Sql SqlIncluiProduto(const QString& codigo, const QString& nome)
{
    return Sql(QStringLiteral("INSERT into produto (cd_int_produto, nm_int_produto) Values (?, ?)"), {codigo, nome});
}

Sql SqlAlteraProduto(const QString& codigo, const QString& nome, const QString& codigoAnterior)
{
    // The row is found by its key as stored, so the code and the name change together in one
    // statement.
    return Sql(QStringLiteral("UPDATE PRODUTO SET cd_int_produto = ?, nm_int_produto = ? Where cd_int_produto = ?"),
               {codigo, nome, codigoAnterior});
}

Sql SqlExcluiProduto(const QString& codigo)
{
    return Sql(QStringLiteral("DELETE from produto Where produto.cd_int_produto = ?"), {codigo});
}

Sql SqlGridUnidadeMedida()
{
    return Sql(QStringLiteral("SELECT UNIDADE_MEDIDA.CD_UNID_MEDIDA, UNIDADE_MEDIDA.NM_MEDIDA FROM UNIDADE_MEDIDA "
                              "ORDER BY UNIDADE_MEDIDA.CD_UNID_MEDIDA"));
}

Sql SqlVerificaUnidadeMedida(const QString& codigo, const std::optional<QString>& exceto)
{
    // No collation is named, so letter case counts for unit codes.
    return verificaCodigo(QStringLiteral("unidade_medida"), QStringLiteral("cd_unid_medida"), codigo, exceto);
}

Sql SqlIncluiUnidadeMedida(const QString& codigo, const QString& nome)
{
    return Sql(QStringLiteral("INSERT into unidade_medida (cd_unid_medida, nm_medida) Values (?, ?)"),
               {codigo, nome});
}

Sql SqlAlteraUnidadeMedida(const QString& codigo, const QString& nome, const QString& codigoAnterior)
{
    return Sql(QStringLiteral("UPDATE UNIDADE_MEDIDA SET cd_unid_medida = ?, nm_medida = ? Where cd_unid_medida = ?"),
               {codigo, nome, codigoAnterior});
}

Sql SqlExcluiUnidadeMedida(const QString& codigo)
{
    return Sql(QStringLiteral("DELETE from unidade_medida Where unidade_medida.cd_unid_medida = ?"), {codigo});
}

Sql SqlGridNCM(const QString& filtro)
{
    // Filtered through comFiltro with no collation named, so case and leading blanks count here,
    // unlike the product grid.
    return comFiltro(QStringLiteral("SELECT CD_NCM_PRODUTO, DESCR_NCM_PRODUTO, NM_UNID_MED_EST FROM NCM_ITEM "),
                     QStringLiteral("NCM_ITEM.CD_NCM_PRODUTO"), filtro,
                     QStringLiteral("ORDER BY NCM_ITEM.CD_NCM_PRODUTO"));
}

Sql SqlGridMoeda(const QString& filtro)
{
    return comFiltro(QStringLiteral("SELECT CD_MOEDA, NM_MOEDA FROM MOEDA "), QStringLiteral("MOEDA.CD_MOEDA"),
                     filtro, QStringLiteral("ORDER BY MOEDA.CD_MOEDA"));
}

QString FormataNCM(const QString& codigo)
{
    // Eight placeholders filled from the right: a short code leaves blanks on the left, a long
    // one keeps its extra characters in front.
    return EncheComSeparadores(codigo, 8, QLatin1Char(' '), {{4, QLatin1Char('.')}, {2, QLatin1Char('.')}});
}

} // namespace vut
