#include "recordfile/CadastroReferencia.h"

#include "checks/CamposArquivo.h"
#include "platform/MessageBox.h"

#include <QStringList>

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

} // namespace

bool CadastraUnidadeMedida(ContextoRestauracao& ctx, QString& nome)
{
    nome.remove(QChar(0x00A0));
    nome.remove(QLatin1Char(' '));
    if (nome.isEmpty())
        return true;
    if (temLinha(ctx, QStringLiteral("SELECT CD_UNID_MEDIDA FROM UNIDADE_MEDIDA WHERE NM_MEDIDA = ?"), nome))
        return true;
    // The table import keeps a name's blanks ("UNIDADE" padded to its field, "METRO CUBICO"):
    // such a unit is the file's unit all the same, and a row for the cleaned name would twin it
    // in every unit list. The table is small, a pass over it costs nothing.
    if (temLinha(ctx,
                 QStringLiteral("SELECT CD_UNID_MEDIDA FROM UNIDADE_MEDIDA "
                                "WHERE REPLACE(REPLACE(NM_MEDIDA, char(160), ''), ' ', '') = ?"),
                 nome))
        return true;

    // The lowest of "01" to "99" no unit holds, in one query.
    Recordset livre;
    ctx.consultaPreparada(QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 99) "
                                         "SELECT printf('%02d', I) AS CODIGO FROM N "
                                         "WHERE printf('%02d', I) NOT IN (SELECT CD_UNID_MEDIDA FROM UNIDADE_MEDIDA) "
                                         "ORDER BY I LIMIT 1"),
                          {}, livre);
    if (livre.recordCount() == 0) {
        plat::MsgBox(QStringLiteral("Limite máximo de unidades de medidas cadastradas foi atindigo."),
                     plat::Icone::Critico, plat::Botoes::OK, QStringLiteral("Erro de Importação"));
        return true;
    }
    ctx.executaPreparado(QStringLiteral("INSERT INTO UNIDADE_MEDIDA (CD_UNID_MEDIDA, NM_MEDIDA) VALUES (?, ?)"),
                         {livre.texto(QStringLiteral("CODIGO")), nome});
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
