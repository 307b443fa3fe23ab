#include "declaration/ConferenciaItem.h"

#include "checks/Verificacoes.h"
#include "core/Decimal.h"
#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "database/Recordset.h"
#include "platform/CampoTexto.h"
#include "reference/CodigoProduto.h"
#include "reference/SqlReferencia.h"
#include "reference/UnidadeMedida.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <span>

namespace vut {

namespace {

// Each table holding a product's or an insumo's code, and how its rows are the declaration's:
// as a condition on the table's own columns (`daDeclaracao`), and as the FROM and WHERE of a
// statement that names the table `t` (`linhas`); the declaration's identifier is the one value
// of either. The insumo totals are keyed by code: where both spellings already have a row,
// neither is lost. `porIntervalo`: an index on the declaration (or its note) and the code finds
// the rows of one product's spellings by its ranges, `intervalo`, joined before the table; the
// other tables' rows of the declaration are compared with the ranges one by one.
struct Onde {
    const char* tabela;
    const char* coluna;
    const char* daDeclaracao;
    const char* linhas;
    bool porIntervalo;
    const char* verbo;
};
constexpr Onde MENSAL[] = {
    {"ITEM_VUT_MEN", "CD_INT_PRODUTO", "ID_VUT_MICRO = ?", "intervalo CROSS JOIN ITEM_VUT_MEN t WHERE t.ID_VUT_MICRO = ?",
     true, "UPDATE"},
    {"INSUMO_ITEM_VUT_MEN", "CD_INT_INSUMO",
     "ID_ITEM_VUT IN (SELECT ID_ITEM_VUT FROM ITEM_VUT_MEN WHERE ID_VUT_MICRO = ?)",
     "ITEM_VUT_MEN i CROSS JOIN INSUMO_ITEM_VUT_MEN t ON t.ID_ITEM_VUT = i.ID_ITEM_VUT WHERE i.ID_VUT_MICRO = ?", false,
     "UPDATE"},
    {"INSUMO_VUT", "CD_INT_INSUMO", "ID_VUT_MICRO = ?", "intervalo CROSS JOIN INSUMO_VUT t WHERE t.ID_VUT_MICRO = ?", true,
     "UPDATE OR IGNORE"},
    {"ITEM_NFA_INS_MEN", "CD_INT_INSUMO", "ID_VUT_MICRO = ?",
     "intervalo CROSS JOIN ITEM_NFA_INS_MEN t WHERE t.ID_VUT_MICRO = ?", true, "UPDATE"},
    {"ITEM_DI_INS_MEN", "CD_INT_INSUMO", "ID_VUT_MICRO = ?",
     "intervalo CROSS JOIN ITEM_DI_INS_MEN t WHERE t.ID_VUT_MICRO = ?", true, "UPDATE"},
    {"ITEM_DSI_INS_MEN", "CD_INT_INSUMO", "ID_VUT_MICRO = ?",
     "intervalo CROSS JOIN ITEM_DSI_INS_MEN t WHERE t.ID_VUT_MICRO = ?", true, "UPDATE"},
};
constexpr Onde INDIVIDUAL[] = {
    {"ITEM_NFS", "CD_INT_PROD", "ID_NFS IN (SELECT ID_NFS FROM NOTA_FISCAL_SAIDA WHERE ID_VUT_MICRO = ?)",
     "NOTA_FISCAL_SAIDA n CROSS JOIN intervalo CROSS JOIN ITEM_NFS t ON t.ID_NFS = n.ID_NFS WHERE n.ID_VUT_MICRO = ?",
     true, "UPDATE"},
    {"INSUMO_ITEM_NFS", "CD_INT_INSUMO",
     "ID_ITEM IN (SELECT ID_ITEM FROM ITEM_NFS WHERE ID_NFS IN "
     "(SELECT ID_NFS FROM NOTA_FISCAL_SAIDA WHERE ID_VUT_MICRO = ?))",
     "NOTA_FISCAL_SAIDA n CROSS JOIN ITEM_NFS i ON i.ID_NFS = n.ID_NFS "
     "CROSS JOIN INSUMO_ITEM_NFS t ON t.ID_ITEM = i.ID_ITEM WHERE n.ID_VUT_MICRO = ?",
     false, "UPDATE"},
    {"INSUMO_VUT_IND", "CD_INT_INSUMO", "ID_VUT_MICRO = ?",
     "intervalo CROSS JOIN INSUMO_VUT_IND t WHERE t.ID_VUT_MICRO = ?", true, "UPDATE OR IGNORE"},
};
std::span<const Onde> tabelasDe(bool mensal)
{
    return mensal ? std::span<const Onde>(MENSAL) : std::span<const Onde>(INDIVIDUAL);
}

// The rows `linhas` of `o` (key, code), in the order they were stored, each given the code
// `grafia` returns for its own (empty: left as it is), by its key, through one statement; how
// many changed. Where two spellings of an insumo total are brought to one, the one stored first
// takes it and the other stays, as when one UPDATE of every spelling took the rows by key.
template <class Grafia>
qint64 daGrafias(const Onde& o, Recordset& linhas, Grafia grafia)
{
    std::optional<ComandoPreparado> muda;
    qint64 mudadas = 0;
    for (linhas.moveFirst(); !linhas.eof(); linhas.moveNext()) {
        const QString nova = grafia(linhas.texto(1));
        if (nova.isEmpty())
            continue;
        if (!muda)
            muda.emplace(cn, QStringLiteral("%1 %2 SET %3 = ? WHERE rowid = ?")
                                 .arg(QLatin1String(o.verbo), QLatin1String(o.tabela), QLatin1String(o.coluna)));
        qint64 n = 0;
        muda->Executa({nova, linhas.campo(0)}, &n);
        mudadas += n;
    }
    return mudadas;
}

} // namespace

QString ConfereCodigoProduto(plat::CampoTexto* codigo, bool mensal, const QString& idMicro)
{
    const QString digitado = codigo->texto();
    const std::optional<ProdutoGuardado> produto = BuscaProduto(digitado, true);
    if (!produto)
        return QString();
    // Whatever was typed: the declaration may hold the product under another spelling (an
    // older database, a take-over) though the clerk typed the table's. The statements run on
    // the declaration's own rows, found by its key, as the pages' own lookups of a product do.
    // No change of the clerk's by itself: a refusal that follows leaves nothing to save, and the
    // save of any other change keeps it.
    UmaGrafiaNaDeclaracao(mensal, idMicro, produto->codigo);
    if (digitado != produto->codigo)
        codigo->defineTexto(produto->codigo);
    return produto->nome;
}

qint64 UmaGrafiaNaDeclaracao(bool mensal, const QString& idMicro, const QString& codigo)
{
    const QList<IntervaloCodigos> intervalos = IntervalosDoProduto(codigo);
    if (idMicro.isEmpty() || intervalos.isEmpty())
        return 0;
    // Only the rows in the ranges every spelling of the product lies in: a page runs this for
    // each code typed, and a declaration's rows are its products' in the table's spelling but
    // for those an older database or a take-over left. The table is read, its rows of this
    // product alone, at the first row under another spelling.
    QStringList valores;
    QStringList faixas;
    QVariantList limites;
    for (const IntervaloCodigos& i : intervalos) {
        valores << QStringLiteral("(?, ?)");
        faixas << QStringLiteral("(t.%1 >= ? AND t.%1 < ?)");
        limites << i.de << i.ate;
    }
    GrafiasDoProduto tabela(codigo);
    qint64 mudadas = 0;
    for (const Onde& o : tabelasDe(mensal)) {
        const QLatin1String coluna(o.coluna);
        const Sql sql =
            o.porIntervalo
                ? Sql(QStringLiteral("WITH intervalo(de, ate) AS (VALUES %1) SELECT t.rowid, t.%2 FROM %3 "
                                     "AND t.%2 >= intervalo.de AND t.%2 < intervalo.ate ORDER BY t.rowid")
                          .arg(valores.join(QStringLiteral(", ")), coluna, QLatin1String(o.linhas)),
                      limites + QVariantList{idMicro})
                : Sql(QStringLiteral("SELECT t.rowid, t.%1 FROM %2 AND (%3) ORDER BY t.rowid")
                          .arg(coluna, QLatin1String(o.linhas), faixas.join(QStringLiteral(" OR ")).arg(coluna)),
                      QVariantList{idMicro} + limites);
        Recordset linhas;
        AbreRecordset(cn, sql, linhas);
        mudadas += daGrafias(o, linhas, [&](const QString& guardado) {
            if (guardado == codigo || !MesmoProduto(guardado, codigo))
                return QString();
            const std::optional<ProdutoGuardado> produto = tabela.busca(guardado);
            return produto && produto->codigo == codigo ? codigo : QString();
        });
    }
    return mudadas;
}

void GrafiaDaTabelaNaDeclaracao(bool mensal, const QString& idMicro)
{
    if (idMicro.isEmpty())
        return;
    // Each table's rows read once: those whose code the table does not hold as stored, or holds
    // with blanks around it (a row costs a probe of the key's index; a declaration stored by
    // this program has none). Each code is looked up once, the table read at the first that is
    // not stored as spelled, and a row is rewritten only where its spelling is not the table's.
    ProdutosDaTabela tabela;
    QHash<QString, QString> grafias;
    for (const Onde& o : tabelasDe(mensal)) {
        Recordset linhas;
        AbreRecordset(cn, Sql(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %3 AND (%1 <> trim(%1) OR NOT EXISTS "
                                             "(SELECT 1 FROM PRODUTO WHERE PRODUTO.CD_INT_PRODUTO = %2.%1)) ORDER BY rowid")
                                  .arg(QLatin1String(o.coluna), QLatin1String(o.tabela), QLatin1String(o.daDeclaracao)),
                              {idMicro}),
                      linhas);
        daGrafias(o, linhas, [&](const QString& guardado) {
            auto g = grafias.constFind(guardado);
            if (g == grafias.cend()) {
                const std::optional<ProdutoGuardado> produto = tabela.busca(guardado);
                g = grafias.insert(guardado, produto && produto->codigo != guardado ? produto->codigo : QString());
            }
            return *g;
        });
    }
}

QString AliquotaComparavel(const QString& aliquota)
{
    return FormataNumero(aliquota.trimmed(), QStringLiteral("##0.00"));
}

bool AliquotasIguais(const QString& digitada, const QString& armazenada)
{
    return AliquotaComparavel(digitada) == AliquotaComparavel(armazenada);
}

bool CodigosProdutoIguais(const QString& a, const QString& b)
{
    return MesmoProduto(a, b);
}

bool UnidadesIguais(const QString& escolhida, const QString& armazenada)
{
    // A record file's unit field of blanks leaves its rows with no unit. Demanding that one
    // then would refuse every entry of the list, and the product could be neither altered nor
    // given another destination: the clerk's choice is the first unit it has.
    return ChaveUnidade(armazenada).isEmpty() || MesmaUnidade(escolhida, armazenada);
}

UnidadeDasLinhas LeUnidadeDasLinhas(const Recordset& linhas, const LinhasDaUnidade& onde,
                                    const char* colunaAlterada, qint64 alterada)
{
    UnidadeDasLinhas u;
    const int unidade = linhas.indice(QLatin1String(onde.unidade));
    const int chave = linhas.indice(QLatin1String(onde.chave));
    const int fora = colunaAlterada ? linhas.indice(QLatin1String(colunaAlterada)) : chave;
    for (qsizetype i = 0; i < linhas.recordCount(); ++i) {
        if (alterada != 0 && linhas.textoNaLinha(i, fora).toLongLong() == alterada)
            continue;
        const QString nome = linhas.textoNaLinha(i, unidade);
        if (!ChaveUnidade(nome).isEmpty()) {
            if (u.referencia.isEmpty())
                u.referencia = nome;
        } else if (const qint64 k = linhas.textoNaLinha(i, chave).toLongLong(); !u.semUnidade.contains(k)) {
            u.semUnidade.append(k); // a product's destinations share their item's unit
        }
    }
    return u;
}

void DaUnidadeAsLinhas(const LinhasDaUnidade& onde, const QList<qint64>& chaves, const QString& unidade)
{
    if (ChaveUnidade(unidade).isEmpty())
        return;
    for (const qint64 chave : chaves) {
        ExecutaSQL(cn, Sql(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                               .arg(QLatin1String(onde.tabela), QLatin1String(onde.unidade), QLatin1String(onde.chave)),
                           {unidade, chave}));
    }
}

QString UnidadeMantida(const QString& escolhida, const QString& armazenada)
{
    return MesmaUnidade(escolhida, armazenada) ? armazenada : escolhida;
}

bool NCMsIguais(const QString& digitada, const QString& armazenada)
{
    return digitada.trimmed() == armazenada.trimmed();
}

QString MensagemUnidadeDiferente(const QString& unidade, const QString& substantivo)
{
    return QStringLiteral("A unidade de medida informada deve ser %1, que foi informada em outro(s) registro(s) "
                          "deste %2.")
        .arg(unidade, substantivo);
}

QString MensagemNCMDiferente(const QString& ncm, const QString& substantivo)
{
    return QStringLiteral("A NCM informada deve ser igual a %1, que foi informada em outro(s) registro(s) deste %2.")
        .arg(FormataNCM(ncm), substantivo);
}

QString MensagemAliquotaDiferente(const QString& imposto, const QString& aliquota, const QString& substantivo)
{
    return QStringLiteral("A alíquota do %1 deve ser %2%, que foi informada em outro(s) registro(s) deste %3.")
        .arg(imposto, AliquotaComparavel(aliquota), substantivo);
}

} // namespace vut
