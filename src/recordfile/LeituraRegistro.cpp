#include "recordfile/LeituraRegistro.h"

#include "checks/CamposArquivo.h"
#include "recordfile/CadastroReferencia.h"
#include "recordfile/CamposRegistro.h"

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

JustificativasAliquota leJustificativas(const QString& linha, int justII, int aliqII, int justIPI, int aliqIPI)
{
    JustificativasAliquota j;
    const QString ii = campo(linha, justII, 253);
    const QString ipi = campo(linha, justIPI, 253);
    if (!soBrancos(ii)) {
        j.vArqJustII = AparaBrancos(ii);
        j.vArqAliqII = decimalArquivo(campo(linha, aliqII, 5), 2);
    }
    if (!soBrancos(ipi)) {
        j.vArqJustIPI = AparaBrancos(ipi);
        j.vArqAliqIPI = decimalArquivo(campo(linha, aliqIPI, 5), 2);
    }
    j.alguma = !soBrancos(ii) || !soBrancos(ipi);
    return j;
}

} // namespace vut
