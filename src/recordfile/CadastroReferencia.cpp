#include "recordfile/CadastroReferencia.h"

#include "checks/CamposArquivo.h"
#include "platform/MessageBox.h"
#include "reference/CodigoProduto.h"
#include "reference/UnidadeMedida.h"

#include <QStringList>

#include <algorithm>

namespace vut {

namespace {

bool temLinha(ContextoRestauracao& ctx, const QString& texto, const QString& valor)
{
    Recordset rs;
    ctx.consultaPreparada(texto, {valor}, rs);
    return rs.recordCount() > 0;
}

// The stored keys of `tabela` that are the code `codigo` whatever blanks surround them: the
// trimmed code, else a code stored with blanks (an older database, a take-over). Those begin
// with the code and a blank, or with a blank: two ranges of the key's index, so a file of many
// new products costs no pass over the table per item.
QStringList chavesGuardadas(ContextoRestauracao& ctx, const QString& tabela, const QString& coluna,
                            const QString& codigo)
{
    const QString aparado = AparaBrancos(codigo);
    if (temLinha(ctx, QStringLiteral("SELECT %2 FROM %1 WHERE %2 = ?").arg(tabela, coluna), aparado))
        return {aparado};
    Recordset rs;
    ctx.consultaPreparada(QStringLiteral("SELECT %2 FROM %1 WHERE %2 >= ? AND %2 < ? AND TRIM(%2) = ? "
                                         "UNION SELECT %2 FROM %1 WHERE %2 >= ' ' AND %2 < '!' AND TRIM(%2) = ?")
                              .arg(tabela, coluna),
                          {aparado + QLatin1Char(' '), aparado + QLatin1Char('!'), aparado, aparado}, rs);
    QStringList chaves;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        chaves << rs.texto(0);
    return chaves;
}

void leProdutos(ContextoRestauracao& ctx)
{
    ContextoRestauracao::ProdutosGuardados& p = ctx.produtos;
    p.lidos = true;
    Recordset rs;
    ctx.consultaPreparada(QStringLiteral("SELECT CD_INT_PRODUTO FROM PRODUTO ORDER BY CD_INT_PRODUTO"), {}, rs);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QString codigo = rs.texto(0);
        p.codigosPorChave[ChaveProduto(codigo)].append(codigo);
    }
}

// The stored codes that are the product `codigo` (as a record file carries it): the code
// itself where the table holds it so, found by the key's index as it always was; else each code
// the pages would take for it, in another case of A to Z or with blanks around (an older
// database, a take-over), found in the table read once per run. A code found once is not looked
// up again: an insumo's code comes back in every record of every product that uses it.
QStringList produtosGuardados(ContextoRestauracao& ctx, const QString& codigo)
{
    ContextoRestauracao::ProdutosGuardados& p = ctx.produtos;
    if (const auto achado = p.guardadosPorCodigo.constFind(codigo); achado != p.guardadosPorCodigo.cend())
        return achado.value();
    QStringList guardados;
    if (temLinha(ctx, QStringLiteral("SELECT CD_INT_PRODUTO FROM PRODUTO WHERE CD_INT_PRODUTO = ?"), codigo)) {
        guardados = {codigo};
    } else {
        if (!p.lidos)
            leProdutos(ctx);
        guardados = p.codigosPorChave.value(ChaveProduto(codigo));
    }
    if (!guardados.isEmpty())
        p.guardadosPorCodigo.insert(codigo, guardados);
    return guardados;
}

// Of the stored codes of one product, the one an item of the file's `codigo` is to store: the
// one that is the file's once trimmed, else the first; trimmed, as the items keep their codes.
QString codigoDoItem(const QStringList& guardados, const QString& codigo)
{
    const auto proprio = std::find_if(guardados.cbegin(), guardados.cend(),
                                      [&codigo](const QString& c) { return AparaBrancos(c) == codigo; });
    return AparaBrancos(proprio != guardados.cend() ? *proprio : guardados.first());
}

void leUnidades(ContextoRestauracao& ctx)
{
    ContextoRestauracao::UnidadesGuardadas& u = ctx.unidades;
    u.lidas = true;
    Recordset rs;
    ctx.consultaPreparada(QStringLiteral("SELECT CD_UNID_MEDIDA, NM_MEDIDA FROM UNIDADE_MEDIDA ORDER BY CD_UNID_MEDIDA"),
                          {}, rs);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        u.codigos.insert(rs.texto(0));
        const QString nome = rs.texto(1);
        if (const QString chave = ChaveUnidade(nome); !chave.isEmpty())
            u.nomesPorChave[chave].append(nome);
    }
}

} // namespace

bool CadastraUnidadeMedida(ContextoRestauracao& ctx, QString& nome)
{
    // The name used to be stripped of every blank before it was registered, while the item kept
    // it with them: "METRO CUBICO" became a unit "METROCUBICO" that no item named, and a unit
    // padded by the table import a name no list entry was. The item now takes the table's own
    // name, and a new unit is registered under the name the item keeps.
    nome = AparaBrancos(nome);
    const QString chave = ChaveUnidade(nome);
    if (chave.isEmpty()) {
        nome = QStringLiteral(""); // stored as empty text, as the item's other blank fields are
        return true;
    }
    ContextoRestauracao::UnidadesGuardadas& u = ctx.unidades;
    if (!u.lidas)
        leUnidades(ctx);
    if (const auto achada = u.nomesPorChave.constFind(chave); achada != u.nomesPorChave.cend()) {
        const QStringList& nomes = achada.value();
        const auto propria = std::find_if(nomes.cbegin(), nomes.cend(),
                                          [&nome](const QString& n) { return AparaBrancos(n) == nome; });
        nome = propria != nomes.cend() ? *propria : nomes.first();
        return true;
    }

    QString codigo;
    for (int i = 1; i <= 99 && codigo.isEmpty(); ++i)
        if (const QString c = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')); !u.codigos.contains(c))
            codigo = c;
    if (codigo.isEmpty()) {
        plat::MsgBox(QStringLiteral("Limite máximo de unidades de medidas cadastradas foi atindigo."),
                     plat::Icone::Critico, plat::Botoes::OK, QStringLiteral("Erro de Importação"));
        return true;
    }
    ctx.executaPreparado(QStringLiteral("INSERT INTO UNIDADE_MEDIDA (CD_UNID_MEDIDA, NM_MEDIDA) VALUES (?, ?)"),
                         {codigo, nome});
    u.codigos.insert(codigo);
    u.nomesPorChave[chave].append(nome);
    ++ctx.vQtdUnidadeIncluida;
    return true;
}

bool CadastraProduto(ContextoRestauracao& ctx, QString& codigo, const QString& nome)
{
    // A tab or another control character the file holds in a code (a file made by hand) is what
    // the writer would put there, a blank: kept as it came, the code was one no clerk could type.
    const QString cod = CodigoComoNoArquivo(codigo);
    const QString nm = AparaBrancos(nome);
    // A product stored as "CHASSI-01 " is the file's CHASSI-01, and one stored as "AB" the
    // file's "ab", which the page took for it when it was typed: it takes the name, no twin is
    // added beside it, and the item takes the table's code. The twin an exact lookup added here
    // left the product under two rows, which the pages' lookup then refused everywhere.
    if (const QStringList guardados = produtosGuardados(ctx, cod); !guardados.isEmpty()) {
        for (const QString& guardado : guardados)
            ctx.executaPreparado(QStringLiteral("UPDATE PRODUTO SET NM_INT_PRODUTO = ? WHERE CD_INT_PRODUTO = ?"),
                                 {nm, guardado});
        ++ctx.vQtdProdutoAlterado;
        codigo = codigoDoItem(guardados, cod);
    } else {
        ctx.executaPreparado(QStringLiteral("INSERT INTO PRODUTO (CD_INT_PRODUTO, NM_INT_PRODUTO) VALUES (?, ?)"),
                             {cod, nm});
        ++ctx.vQtdProdutoIncluido;
        if (ctx.produtos.lidos)
            ctx.produtos.codigosPorChave[ChaveProduto(cod)].append(cod);
        ctx.produtos.guardadosPorCodigo.insert(cod, {cod});
        codigo = cod;
    }
    return true;
}

QString CodigoProdutoGuardado(ContextoRestauracao& ctx, const QString& codigo)
{
    const QString cod = CodigoComoNoArquivo(codigo);
    const QStringList guardados = produtosGuardados(ctx, cod);
    return guardados.isEmpty() ? cod : codigoDoItem(guardados, cod);
}

bool ExisteProduto(ContextoRestauracao& ctx, const QString& codigo)
{
    return !produtosGuardados(ctx, CodigoComoNoArquivo(codigo)).isEmpty();
}

bool ExisteNCM(ContextoRestauracao& ctx, const QString& codigo)
{
    return !chavesGuardadas(ctx, QStringLiteral("NCM_ITEM"), QStringLiteral("CD_NCM_PRODUTO"), codigo).isEmpty();
}

} // namespace vut
