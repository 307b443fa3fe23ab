#include "declaration/ConferenciaItem.h"

#include "checks/Verificacoes.h"
#include "core/Decimal.h"
#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "database/Recordset.h"
#include "reference/CodigoProduto.h"
#include "reference/SqlReferencia.h"
#include "reference/UnidadeMedida.h"

namespace vut {

QString NomeProdutoExato(const QString& codigo)
{
    if (codigo != codigo.trimmed())
        return QString();
    return BuscaNomeProduto(codigo, true);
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
