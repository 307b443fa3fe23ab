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

bool exigeNumeros(ContextoRestauracao& ctx, const QString& tipo, const DecimaisRegistro& n)
{
    if (n.colunaInvalida() != 0)
        return paraErroRegistro(ctx, tipo,
                                QStringLiteral("Campo numérico inválido na coluna %1!").arg(n.colunaInvalida()));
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

JustificativasAliquota leJustificativas(const QString& linha, DecimaisRegistro& n, int justII, int aliqII, int justIPI,
                                        int aliqIPI)
{
    JustificativasAliquota j;
    const QString ii = campo(linha, justII, 253);
    const QString ipi = campo(linha, justIPI, 253);
    // A justification stands beside the rate the clerk typed, 0 included: the windows keep a
    // ticked rate of 0 as "0,00", and read back empty the row would lose its box, or be refused,
    // at its next alter.
    if (!soBrancos(ii)) {
        j.vArqJustII = AparaBrancos(ii);
        j.vArqAliqII = n.zeroGuardado(aliqII, 5, 2);
    }
    if (!soBrancos(ipi)) {
        j.vArqJustIPI = AparaBrancos(ipi);
        j.vArqAliqIPI = n.zeroGuardado(aliqIPI, 5, 2);
    }
    j.alguma = !soBrancos(ii) || !soBrancos(ipi);
    return j;
}

bool exigeDestino(ContextoRestauracao& ctx)
{
    return ctx.idDestinoImportacao != 0 || ctx.paraRegistroInesperado();
}

bool exigeInsumo(ContextoRestauracao& ctx)
{
    return ctx.idInsumoImportacao != 0 || ctx.paraRegistroInesperado();
}

namespace {

bool existe(ContextoRestauracao& ctx, const QString& texto, const QVariantList& valores)
{
    Recordset rs;
    ctx.consultaPreparada(texto, valores, rs);
    return rs.recordCount() > 0;
}

} // namespace

bool leInsumoRegistro32(ContextoRestauracao& ctx, QString& quantidade, QString& codigoInsumo)
{
    const QString tipo = QStringLiteral("32");
    if (!exigeItem(ctx) || !tamanhoExato(ctx, tipo, 122))
        return false;
    const QString& l = ctx.vArqLinha;
    DecimaisRegistro n(l);
    quantidade = n(109, 14, 5);
    if (!exigeNumeros(ctx, tipo, n))
        return false;
    // Products are stored under their trimmed code, and the file pads it with blanks.
    if (!ExisteProduto(ctx, AparaBrancos(campo(l, 6, 15))))
        return paraErroRegistro(ctx, tipo, QStringLiteral("Insumo não cadastrado!"));
    const QString nome = campo(l, 44, 45);
    codigoInsumo = campo(l, 21, 15);
    CadastraProduto(ctx, codigoInsumo, nome);
    ctx.vNomeProduto = nome;
    ctx.vNomeInsumo = nome;
    return exigeNCM(ctx, tipo, campo(l, 36, 8));
}

bool gravaRegistro33(ContextoRestauracao& ctx, const TabelasRegistro33& t, const QString& nome)
{
    const QString& l = ctx.vArqLinha;
    DecimaisRegistro n(l);
    const JustificativasAliquota j = leJustificativas(l, n, 36, 289, 294, 547);
    // The total is read in every record 33, also where the code has one already.
    const std::optional<QString> total = n.digitos(21, 14);
    if (!exigeNumeros(ctx, QStringLiteral("33"), n))
        return false;
    QString codigo = campo(l, 6, 15);
    CadastraProduto(ctx, codigo, nome);

    // Both lookups go through the tables' primary keys.
    if ((j.alguma || !t.justificativaSoInformada)
        && !existe(ctx, QStringLiteral("SELECT %2 FROM %1 WHERE %2 = ?").arg(t.justificativa, t.chaveJustificativa),
                   {ctx.idInsumoImportacao}))
        ctx.executaPreparado(QStringLiteral("INSERT INTO %1 (%2, JUST_II_DIF_TEC, ALIQ_II_DIF_TEC, JUST_IPI_DIF_TIPI, "
                                            "ALIQ_IPI_DIF_TIPI) VALUES (?, ?, ?, ?, ?)")
                                 .arg(t.justificativa, t.chaveJustificativa),
                             {ctx.idInsumoImportacao, j.vArqJustII, j.vArqAliqII, j.vArqJustIPI, j.vArqAliqIPI});

    // The first record 33 of a code that carries a total decides it for the declaration; a total
    // of blanks only stands for an empty one.
    if (*total != QLatin1String("00000000000000")
        && !existe(ctx,
                   QStringLiteral("SELECT CD_INT_INSUMO FROM %1 WHERE ID_VUT_MICRO = ? AND CD_INT_INSUMO = ?").arg(t.total),
                   {ctx.idMicroImportacao, codigo}))
        ctx.executaPreparado(
            QStringLiteral("INSERT INTO %1 (ID_VUT_MICRO, CD_INT_INSUMO, %2) VALUES (?, ?, ?)").arg(t.total, t.colunaTotal),
            {ctx.idMicroImportacao, codigo, decimalDeDigitos(*total, 5)});
    return true;
}

QString cadastraProdutoEUnidade(ContextoRestauracao& ctx, QString& codigo, const QString& nome,
                                const QString& unidade)
{
    CadastraProduto(ctx, codigo, nome);
    ctx.vNomeProduto = nome;
    QString vUnidadeMedida = unidade;
    CadastraUnidadeMedida(ctx, vUnidadeMedida);
    return vUnidadeMedida;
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

// The writer fills an issuer's CNPJ left blank with zeros, and the CNPJ check refuses zeros: a
// CNPJ of zeros is none, or the next alter of the row would be refused for a value never typed.
QVariantList camposRegistro12(const QString& l, DecimaisRegistro& n)
{
    return {semZeros(campo(l, 3, 14), 14), campo(l, 17, 5), campo(l, 22, 6), campo(l, 28, 3), dataArquivo(campo(l, 31, 8)),
            semZerosEsquerda(campo(l, 39, 4)), campo(l, 43, 1), campo(l, 44, 1), n(45, 14, 5), n(59, 20, 7),
            n(79, 15, 2)};
}

QVariantList camposDIRegistro13(const QString& l, DecimaisRegistro& n)
{
    return {semZeros(campo(l, 3, 10), 10), semZeros(campo(l, 13, 15), 15), campo(l, 28, 3), campo(l, 31, 2),
            campo(l, 33, 1), campo(l, 34, 1), campo(l, 133, 1), n(35, 14, 5)};
}

namespace {

const QString S = QStringLiteral("S");

// Where a document's values are open, the page stores a freight or insurance left blank as the
// value 0 without currency, and refuses neither that nor a 0 typed without one: such a zero is
// the page's "0,0000000", not an empty value. Where they are closed the file carries zeros for
// whatever the row held, and they stay empty.
QString freteOuSeguro(DecimaisRegistro& n, bool abertos, int inicio)
{
    return abertos ? n.zeroGuardado(inicio, 20, 7) : n(inicio, 20, 7);
}

} // namespace

QVariantList valoresRegistro13(const QString& l, DecimaisRegistro& n, bool totalGuardado)
{
    // The writer gives the values only for a Decreto-Lei DI without obsolescence or a suspended
    // one, where the page opens them; the obsolete goods' total only under obsolescence, where
    // the monthly page takes a 0 for it and refuses it empty.
    const bool abertos = (campo(l, 33, 1) == S && campo(l, 34, 1) == QLatin1String("N")) || campo(l, 133, 1) == S;
    const bool obsoleto = totalGuardado && campo(l, 34, 1) == S;
    return {n(49, 20, 7),
            semZeros(campo(l, 69, 3), 3),
            freteOuSeguro(n, abertos, 72),
            semZeros(campo(l, 92, 3), 3),
            freteOuSeguro(n, abertos, 95),
            semZeros(campo(l, 115, 3), 3),
            obsoleto ? n.zeroGuardado(118, 15, 2) : n(118, 15, 2)};
}

QVariantList camposDSIRegistro14(const QString& l, DecimaisRegistro& n)
{
    const bool suspensao = campo(l, 114, 1) == S;
    return {semZeros(campo(l, 3, 10), 10), semZeros(campo(l, 13, 15), 15), n(45, 20, 7),
            semZeros(campo(l, 65, 3), 3),  freteOuSeguro(n, suspensao, 68), semZeros(campo(l, 88, 3), 3),
            freteOuSeguro(n, suspensao, 91), semZeros(campo(l, 111, 3), 3), campo(l, 114, 1),
            n(31, 14, 5)};
}

// The issuer's CNPJ as in record 12: zeros are none.
QVariantList camposRegistro34(const QString& l, DecimaisRegistro& n, bool valorSoSobDecreto)
{
    const QString indicador = campo(l, 43, 1);
    const bool comValor = !valorSoSobDecreto || indicador == QLatin1String("S");
    return {campo(l, 22, 6),  campo(l, 17, 5), campo(l, 28, 3),
            dataArquivo(campo(l, 31, 8)), semZerosEsquerda(campo(l, 39, 4)), semZeros(campo(l, 3, 14), 14), indicador,
            comValor ? n(58, 20, 7) : QStringLiteral(""), n(44, 14, 5)};
}

QVariantList camposDIRegistro35(const QString& l, DecimaisRegistro& n)
{
    return {semZeros(campo(l, 3, 10), 10), campo(l, 28, 3), campo(l, 31, 2), semZeros(campo(l, 13, 15), 15),
            campo(l, 33, 1), campo(l, 133, 1), n(34, 14, 5)};
}

QVariantList valoresRegistro35(const QString& l, DecimaisRegistro& n, bool abertos)
{
    return {n(48, 20, 7), semZeros(campo(l, 68, 3), 3), freteOuSeguro(n, abertos, 71), semZeros(campo(l, 91, 3), 3),
            freteOuSeguro(n, abertos, 94), semZeros(campo(l, 114, 3), 3)};
}

QVariantList camposDSIRegistro36(const QString& l, DecimaisRegistro& n)
{
    const bool suspensao = campo(l, 130, 1) == S;
    return {semZeros(campo(l, 3, 10), 10), campo(l, 28, 3),
            semZeros(campo(l, 13, 15), 15), campo(l, 130, 1),
            n(61, 20, 7),                  semZeros(campo(l, 81, 3), 3),
            freteOuSeguro(n, suspensao, 84), semZeros(campo(l, 104, 3), 3),
            freteOuSeguro(n, suspensao, 107), semZeros(campo(l, 127, 3), 3),
            n(31, 14, 5)};
}

} // namespace vut
