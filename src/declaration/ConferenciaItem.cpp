#include "declaration/ConferenciaItem.h"

#include "checks/Verificacoes.h"
#include "core/Decimal.h"
#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "database/Recordset.h"
#include "reference/CodigoProduto.h"
#include "reference/SqlReferencia.h"
#include "reference/UnidadeMedida.h"
#include "platform/CampoTexto.h"

#include <QSet>
#include <QStringList>

#include <optional>
#include <span>

namespace vut {

namespace {

// Each table holding a product's or an insumo's code, and how its rows are the declaration's.
// The insumo totals are keyed by code: where both spellings already have a row, neither is lost.
struct Onde {
    const char* tabela;
    const char* coluna;
    const char* daDeclaracao;
    const char* verbo;
};
constexpr Onde MENSAL[] = {
    {"ITEM_VUT_MEN", "CD_INT_PRODUTO", "ID_VUT_MICRO = ?", "UPDATE"},
    {"INSUMO_ITEM_VUT_MEN", "CD_INT_INSUMO",
     "ID_ITEM_VUT IN (SELECT ID_ITEM_VUT FROM ITEM_VUT_MEN WHERE ID_VUT_MICRO = ?)", "UPDATE"},
    {"INSUMO_VUT", "CD_INT_INSUMO", "ID_VUT_MICRO = ?", "UPDATE OR IGNORE"},
    {"ITEM_NFA_INS_MEN", "CD_INT_INSUMO", "ID_VUT_MICRO = ?", "UPDATE"},
    {"ITEM_DI_INS_MEN", "CD_INT_INSUMO", "ID_VUT_MICRO = ?", "UPDATE"},
    {"ITEM_DSI_INS_MEN", "CD_INT_INSUMO", "ID_VUT_MICRO = ?", "UPDATE"},
};
constexpr Onde INDIVIDUAL[] = {
    {"ITEM_NFS", "CD_INT_PROD", "ID_NFS IN (SELECT ID_NFS FROM NOTA_FISCAL_SAIDA WHERE ID_VUT_MICRO = ?)", "UPDATE"},
    {"INSUMO_ITEM_NFS", "CD_INT_INSUMO",
     "ID_ITEM IN (SELECT ID_ITEM FROM ITEM_NFS WHERE ID_NFS IN "
     "(SELECT ID_NFS FROM NOTA_FISCAL_SAIDA WHERE ID_VUT_MICRO = ?))",
     "UPDATE"},
    {"INSUMO_VUT_IND", "CD_INT_INSUMO", "ID_VUT_MICRO = ?", "UPDATE OR IGNORE"},
};
std::span<const Onde> tabelasDe(bool mensal)
{
    return mensal ? std::span<const Onde>(MENSAL) : std::span<const Onde>(INDIVIDUAL);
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
    if (idMicro.isEmpty())
        return 0;
    qint64 mudadas = 0;
    for (const Onde& o : tabelasDe(mensal)) {
        qint64 n = 0;
        ExecutaSQL(cn,
                   Sql(QStringLiteral("%1 %2 SET %3 = ? WHERE %4 AND trim(%3) = ? COLLATE NOCASE AND %3 <> ?")
                           .arg(QLatin1String(o.verbo), QLatin1String(o.tabela), QLatin1String(o.coluna),
                                QLatin1String(o.daDeclaracao)),
                       {codigo, idMicro, codigo, codigo}),
                   &n);
        mudadas += n;
    }
    return mudadas;
}

void GrafiaDaTabelaNaDeclaracao(bool mensal, const QString& idMicro)
{
    if (idMicro.isEmpty())
        return;
    // Only the codes the table does not hold as stored: each row costs a probe of the key's
    // index inside the one statement, and a declaration stored by this program has none.
    QStringList codigos;
    for (const Onde& o : tabelasDe(mensal)) {
        Recordset rs;
        AbreRecordset(cn, Sql(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %3 AND NOT EXISTS "
                                             "(SELECT 1 FROM PRODUTO WHERE PRODUTO.CD_INT_PRODUTO = %2.%1)")
                                  .arg(QLatin1String(o.coluna), QLatin1String(o.tabela), QLatin1String(o.daDeclaracao)),
                              {idMicro}),
                      rs);
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            codigos << rs.texto(0);
    }
    codigos.removeDuplicates();
    ProdutosDaTabela tabela;
    QSet<QString> feitos;
    for (const QString& c : codigos) {
        const std::optional<ProdutoGuardado> produto = tabela.busca(c);
        if (produto && produto->codigo != c && !feitos.contains(produto->codigo)) {
            feitos.insert(produto->codigo);
            UmaGrafiaNaDeclaracao(mensal, idMicro, produto->codigo);
        }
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
