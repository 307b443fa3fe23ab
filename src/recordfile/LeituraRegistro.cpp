#include "recordfile/LeituraRegistro.h"

#include "recordfile/CadastroReferencia.h"

namespace vut {

bool paraErroRegistro(ContextoRestauracao& ctx, const QString& tipo, const QString& texto)
{
    return ctx.paraComErro(QStringLiteral("Erro no ") + QString::number(ctx.vArqNumRegistro)
                           + QStringLiteral("º registro (registro ") + tipo + QStringLiteral(") - ") + texto);
}

bool tamanhoAte(ContextoRestauracao& ctx, const QString& tipo, int maximo)
{
    if (ctx.vArqLinha.size() > maximo)
        return paraErroRegistro(ctx, tipo, QStringLiteral("Tamanho inválido!"));
    ctx.vArqLinha = ctx.vArqLinha.leftJustified(maximo, QLatin1Char(' '));
    return true;
}

bool tamanhoExato(ContextoRestauracao& ctx, const QString& tipo, int tamanho)
{
    if (ctx.vArqLinha.size() != tamanho)
        return paraErroRegistro(ctx, tipo, QStringLiteral("Tamanho inválido!"));
    return true;
}

bool exigeNCM(ContextoRestauracao& ctx, const QString& tipo, const QString& ncm)
{
    if (!ExisteNCM(ctx, ncm))
        return paraErroRegistro(ctx, tipo, QStringLiteral("NCM não cadastrada!"));
    return true;
}

bool exigeItem(ContextoRestauracao& ctx)
{
    return ctx.idItemImportacao != 0 || ctx.paraRegistroInesperado();
}

} // namespace vut
