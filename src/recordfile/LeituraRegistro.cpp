#include "recordfile/LeituraRegistro.h"

#include "checks/CamposArquivo.h"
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

bool exigeDestino(ContextoRestauracao& ctx)
{
    return ctx.idDestinoImportacao != 0 || ctx.paraRegistroInesperado();
}

void cadastraProdutoEUnidade(ContextoRestauracao& ctx, const QString& codigo, const QString& nome,
                             const QString& unidade)
{
    CadastraProduto(ctx, codigo, nome);
    QString vUnidadeMedida = unidade;
    CadastraUnidadeMedida(ctx, vUnidadeMedida);
}

Justificativas justificativasRegistro11(const QString& linha)
{
    Justificativas j;
    const QString justII = campo(linha, 75, 253);
    const QString justIPI = campo(linha, 333, 253);
    if (!soBrancos(justII)) {
        j.justII = AparaBrancos(justII);
        j.aliqII = decimalArquivo(campo(linha, 328, 5), 2);
        j.alguma = true;
    }
    if (!soBrancos(justIPI)) {
        j.justIPI = AparaBrancos(justIPI);
        j.aliqIPI = decimalArquivo(campo(linha, 586, 5), 2);
        j.alguma = true;
    }
    return j;
}

DocumentoCoeficiente documentoCoeficienteRegistro21(const QString& linha)
{
    DocumentoCoeficiente d;
    if (campo(linha, 7, 10) != QLatin1String("0000000000")) {
        d.tipo = QStringLiteral("1");
        d.numero = semZerosEsquerda(campo(linha, 7, 10));
    }
    if (campo(linha, 32, 9) != QLatin1String("000000000")) {
        d.tipo = QStringLiteral("2");
        d.numero = semZerosEsquerda(campo(linha, 32, 9));
    }
    return d;
}

} // namespace vut
