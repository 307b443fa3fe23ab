#include "fieldrules/CampoQuantidadeTotalInsumo.h"

#include "core/Decimal.h"
#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "platform/CampoTexto.h"
#include "platform/Lista.h"

namespace vut {

ParametrosDecimal ParametrosQuantidadeTotalInsumo::decimal() const
{
    return ParametrosDecimal::Conjunto9_5(17).recusaZero(mensagemZero);
}

namespace CampoQuantidadeTotalInsumo {

void Grava(const ParametrosQuantidadeTotalInsumo& p)
{
    if (p.exigeSelecao && p.seletor->listIndex() == -1)
        return;
    const QString quantidade = FormataNumero(p.campo->texto().trimmed(), QStringLiteral("0.00000"));
    const QString codigo = p.seletor->texto().trimmed();
    // Table and column names are the binding's own constants; every value is bound (an insumo
    // code may hold an apostrophe). The row found may hold its code with surrounding blanks.
    if (*p.existe != 0) {
        vSQL = Sql(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ? AND trim(%4) = ?%5")
                       .arg(p.tabela, p.colunaQuantidade, p.colunaDeclaracao, p.colunaInsumo,
                            p.codigoSemCaixa ? QStringLiteral(" COLLATE NOCASE") : QString()),
                   {quantidade, p.declaracao(), codigo});
        ExecutaSQL(cn, vSQL);
        return;
    }
    vSQL = Sql(QStringLiteral("INSERT INTO %1 (%2, %3, %4) VALUES (?, ?, ?)")
                   .arg(p.tabela, p.colunaDeclaracao, p.colunaInsumo, p.colunaQuantidade),
               {p.declaracao(), codigo, quantidade});
    ExecutaSQL(cn, vSQL);
    *p.existe = 1;
}

bool Alterado(const ParametrosQuantidadeTotalInsumo& p) { return p.campo->texto() != *p.instantaneo; }

} // namespace CampoQuantidadeTotalInsumo
} // namespace vut
