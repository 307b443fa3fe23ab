#include "recordfile/CadastroReferencia.h"

#include "checks/CamposArquivo.h"
#include "platform/MessageBox.h"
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

QStringList produtosGuardados(ContextoRestauracao& ctx, const QString& codigo)
{
    return chavesGuardadas(ctx, QStringLiteral("PRODUTO"), QStringLiteral("CD_INT_PRODUTO"), codigo);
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

bool CadastraProduto(ContextoRestauracao& ctx, const QString& codigo, const QString& nome)
{
    const QString cod = AparaBrancos(codigo);
    const QString nm = AparaBrancos(nome);
    // A product stored as "CHASSI-01 " is the file's CHASSI-01: it takes the name, and no twin
    // is added beside it.
    if (const QStringList chaves = produtosGuardados(ctx, cod); !chaves.isEmpty()) {
        for (const QString& chave : chaves)
            ctx.executaPreparado(QStringLiteral("UPDATE PRODUTO SET NM_INT_PRODUTO = ? WHERE CD_INT_PRODUTO = ?"),
                                 {nm, chave});
        ++ctx.vQtdProdutoAlterado;
    } else {
        ctx.executaPreparado(QStringLiteral("INSERT INTO PRODUTO (CD_INT_PRODUTO, NM_INT_PRODUTO) VALUES (?, ?)"),
                             {cod, nm});
        ++ctx.vQtdProdutoIncluido;
    }
    return true;
}

bool ExisteProduto(ContextoRestauracao& ctx, const QString& codigo)
{
    return !produtosGuardados(ctx, codigo).isEmpty();
}

bool ExisteNCM(ContextoRestauracao& ctx, const QString& codigo)
{
    return !chavesGuardadas(ctx, QStringLiteral("NCM_ITEM"), QStringLiteral("CD_NCM_PRODUTO"), codigo).isEmpty();
}

} // namespace vut
