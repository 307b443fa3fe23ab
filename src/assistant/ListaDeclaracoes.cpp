/*
 * Builds the list of stored declarations and serves it to a view. One fixed query is completed
 * with the kind expression and an ORDER BY text, is run elsewhere, and its record set goes to the
 * model. The model maps each list column to a field of that set once per load. Captions, query
 * fields and widths all come from one table, so its order ties the query, the model and the window
 * together. Deleting runs a bound DELETE in a transaction on a reopened shared connection.
 */
#include "assistant/ListaDeclaracoes.h"

#include "core/Estado.h"
#include "core/Transacao.h"
#include "database/AcessoDados.h"
#include "database/TipoDeclaracao.h"

#include <algorithm>
#include <iterator>

namespace vut {

// Order matters: model column c reads the field named in entry c, and header clicks on columns 0
// to 3 sort by CAMPOS_ORDENAVEIS at the same index.
const ColunaListaDeclaracoes COLUNAS_LISTA_DECLARACOES[QTD_COLUNAS_LISTA] = {
    {"Identificação", "ID_VUT_MICRO", 1050},
    {"Internador", "NR_CNPJ_INTERNADOR", 1590},
    {"Criação", "DT_REGISTRO_VUT_MICRO", 990},
    {"Tipo", "TIPOVUT", 810},
    {"Referência Mensal", "REFERENCIA", 930},
    {"Nota Fiscal Individual", "NR_NF_SAIDA", 945},
    {"Série Individual", "NR_SERIE_NF_SAIDA", 855},
    {"Situação", "SITUACAOVUT", 1080},
};

namespace {

// The stored columns behind the sortable list columns, in the list's order.
const char* const CAMPOS_ORDENAVEIS[QTD_COLUNAS_ORDENAVEIS] = {"ID_VUT_MICRO", "NR_CNPJ_INTERNADOR",
                                                                "DT_REGISTRO_VUT_MICRO", "CD_TIPO_VUT"};

// The stored digits are laid into their mask from the right, as a shorter value would be
// shown; a declaration without the value shows nothing rather than a bare mask. The kind is the
// declaration's own (TIPO), so that Abrir and Copiar, which go by it, take the window and the copy
// its rows need.
const char* const TEXTO_LISTA =
    "SELECT VUT.ID_VUT_MICRO, "
    "CASE WHEN coalesce(vut.NR_CNPJ_INTERNADOR, '') = '' THEN NULL "
    "ELSE substr(printf('%14s', vut.NR_CNPJ_INTERNADOR), 1, 2) || '.' "
    "|| substr(printf('%14s', vut.NR_CNPJ_INTERNADOR), 3, 3) || '.' "
    "|| substr(printf('%14s', vut.NR_CNPJ_INTERNADOR), 6, 3) || '/' "
    "|| substr(printf('%14s', vut.NR_CNPJ_INTERNADOR), 9, 4) || '-' "
    "|| substr(printf('%14s', vut.NR_CNPJ_INTERNADOR), 13) END AS NR_CNPJ_INTERNADOR, "
    "strftime('%d/%m/%Y', vut.DT_REGISTRO_VUT_MICRO) AS DT_REGISTRO_VUT_MICRO, "
    "CASE WHEN TIPO = '1' THEN 'Individual' ELSE 'Mensal' END AS TIPOVUT, "
    "CASE WHEN coalesce(VUT_MENSAL.DT_REFERENCIA_VUT, '') = '' THEN NULL "
    "ELSE substr(printf('%6s', VUT_MENSAL.DT_REFERENCIA_VUT), 1, 2) || '/' "
    "|| substr(printf('%6s', VUT_MENSAL.DT_REFERENCIA_VUT), 3) END AS REFERENCIA, "
    "NOTA_FISCAL_SAIDA.NR_NF_SAIDA, NOTA_FISCAL_SAIDA.NR_SERIE_NF_SAIDA, "
    "CASE WHEN vut.IND_RETIFICACAO = 'S' THEN 'Retificadora' ELSE 'Original' END AS SITUACAOVUT "
    "FROM (VUT LEFT JOIN NOTA_FISCAL_SAIDA "
    "ON VUT.ID_VUT_MICRO = NOTA_FISCAL_SAIDA.ID_VUT_MICRO) "
    "LEFT JOIN VUT_MENSAL ON VUT.ID_VUT_MICRO = VUT_MENSAL.ID_VUT_MICRO ";

} // namespace

Sql ConsultaListaDeclaracoes(const QString& ordem)
{
    QString texto = QString::fromUtf8(TEXTO_LISTA);
    // replace changes every occurrence, so the text may hold "TIPO = " only where the
    // declaration's kind is compared.
    texto.replace(QStringLiteral("TIPO = "), ExpressaoTipoVUT(QStringLiteral("vut")) + QStringLiteral(" = "));
    // The order text is appended after the query's trailing blank; an empty one leaves the query
    // with no ORDER BY.
    return Sql(texto + ordem);
}

QString OrdemPorColuna(int coluna, const QString& direcao)
{
    // For example, (2, "DESC") gives "ORDER BY vut.DT_REGISTRO_VUT_MICRO DESC", while column 5 or
    // a lowercase "desc" gives empty.
    if (coluna < 0 || coluna >= QTD_COLUNAS_ORDENAVEIS)
        return QString();
    if (direcao != DIRECAO_ASCENDENTE && direcao != DIRECAO_DESCENDENTE)
        return QString();
    return QStringLiteral("ORDER BY vut.") + QLatin1String(CAMPOS_ORDENAVEIS[coluna]) + QLatin1Char(' ') + direcao;
}

QString AlternaDirecao(const QString& direcao)
{
    // An empty or unknown direction counts as ascending and so turns to DESC.
    return direcao != DIRECAO_DESCENDENTE ? DIRECAO_DESCENDENTE : DIRECAO_ASCENDENTE;
}

ModeloListaDeclaracoes::ModeloListaDeclaracoes(QObject* pai)
    : QAbstractTableModel(pai)
{
    // -1 marks every column as having no field until carrega maps them.
    std::fill(std::begin(m_campos), std::end(m_campos), -1);
}

void ModeloListaDeclaracoes::carrega(Recordset linhas)
{
    // The reset brackets the swap, so the view drops its indexes into the old record set before
    // the set is replaced.
    beginResetModel();
    m_linhas = std::move(linhas);
    // Fields are found by name once per load, so data() needs only an array read per cell.
    for (int c = 0; c < QTD_COLUNAS_LISTA; ++c)
        m_campos[c] = m_linhas.indice(QString::fromLatin1(COLUNAS_LISTA_DECLARACOES[c].campo));
    endResetModel();
}

int ModeloListaDeclaracoes::rowCount(const QModelIndex& pai) const
{
    // The list is flat: a valid parent has no rows.
    return pai.isValid() ? 0 : m_linhas.recordCount();
}

int ModeloListaDeclaracoes::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : QTD_COLUNAS_LISTA;
}

QVariant ModeloListaDeclaracoes::data(const QModelIndex& indice, int papel) const
{
    // Only display and edit roles carry text, and an index from another model is refused with an
    // empty value.
    if (!indice.isValid() || indice.model() != this || (papel != Qt::DisplayRole && papel != Qt::EditRole))
        return {};
    return m_linhas.textoNaLinha(indice.row(), m_campos[indice.column()]);
}

QVariant ModeloListaDeclaracoes::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao == Qt::Horizontal && secao >= 0 && secao < QTD_COLUNAS_LISTA
        && (papel == Qt::DisplayRole || papel == Qt::EditRole))
        return QString::fromUtf8(COLUNAS_LISTA_DECLARACOES[secao].titulo);
    // Vertical headers and other roles get the base class's defaults.
    return QAbstractTableModel::headerData(secao, orientacao, papel);
}

Qt::ItemFlags ModeloListaDeclaracoes::flags(const QModelIndex& indice) const
{
    if (!indice.isValid())
        return Qt::NoItemFlags;
    // ItemIsEditable is left out, so cells stay read-only whatever edit triggers a view sets.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

void EliminaDeclaracao(const QString& idVutMicro)
{
    AbreConexao(CaminhoBanco(), cn);
    IniciaTransacao();
    // The identifier is bound as a parameter, not pasted into the statement text, and the shared
    // vSQL is left holding this statement.
    vSQL = Sql(QStringLiteral("DELETE from vut where id_vut_micro = ?"), {idVutMicro});
    ExecutaSQL(cn, vSQL);
    ConfirmaTransacao();
}

} // namespace vut
