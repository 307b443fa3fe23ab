#include "declaration/ValidacaoDocumentoInsumo.h"

#include "core/Decimal.h"
#include "declaration/NotaAquisicao.h"
#include "fieldrules/CampoDataNotaFiscal.h"
#include "fieldrules/Convencoes.h"
#include "platform/CampoMascarado.h"
#include "platform/CampoTexto.h"

namespace vut {

namespace {

bool Falha(QWidget* campo, const QString& mensagem, const QList<plat::Pagina>& paginas = {})
{
    FalhaCampo(campo, mensagem, paginas);
    return false;
}

bool Branco(const plat::CampoTexto* campo) { return campo->texto().trimmed().isEmpty(); }

} // namespace

bool ValidaDocumentoImportacaoInsumo(const DocumentoImportacaoInsumo& d)
{
    // An untouched masked number has neither text nor digits, so reading its digits serves
    // the DSI's "nothing typed" as well.
    if (!ConfereNumeroDI(d.formas, d.partesAparadas, d.numero))
        return false;
    for (const CampoExigido& e : d.exigidos) {
        if (Branco(e.campo))
            return Falha(e.campo, e.mensagem, e.paginas);
        if (e.recusaZero && e.recusaZero())
            return false;
    }
    return ConfereValoresDI(d.areas, d.selecionaMoeda);
}

bool ValidaNotaAquisicaoInsumo(const NotaAquisicaoInsumo& n)
{
    const QString numero = n.numero->texto();
    if (numero.isEmpty())
        return Falha(n.numero, QStringLiteral("O campo número da NF de entrada deve ser preenchido."));
    // The field's rule keeps six digits, so this length cannot be reached by typing.
    if (numero.size() > 7)
        return Falha(n.numero, QStringLiteral("Número da NFA inválido"));
    const auto valor = Decimal::leFormatado(numero);
    if (valor && valor->ehZero())
        return Falha(n.numero, QStringLiteral("O campo número da NF de entrada não pode ser zero."));
    if (n.zeroSerie && n.zeroSerie())
        return false;
    if (Branco(n.item))
        return Falha(n.item, QStringLiteral("O campo item da NF não pode ser nulo."));
    if (n.zeroItem && n.zeroItem())
        return false;
    if (Branco(n.emissao))
        return Falha(n.emissao, QStringLiteral("Data de emissão ausente."));
    // A date with a gap, a digit missing or no such day is never stored; the CFOP below reads
    // its year.
    if (!CampoDataNotaFiscal::Valida(n.emissao))
        return Falha(n.emissao, CampoDataNotaFiscal::DATA_INVALIDA);
    if (n.quantidade->isEnabled() && Branco(n.quantidade))
        return Falha(n.quantidade, QStringLiteral("O campo quantidade comercial não pode ser nulo."));
    if (n.zeroQuantidade && n.zeroQuantidade())
        return false;
    if (n.valorUnitario->isEnabled() && Branco(n.valorUnitario))
        return Falha(n.valorUnitario, QStringLiteral("O campo campo valor unitário não pode ser nulo."));
    if (n.zeroValorUnitario && n.zeroValorUnitario())
        return false;
    const QString cfop = MensagemCFOPAquisicao(n.cfop->texto(), n.emissao->digitos());
    if (!cfop.isEmpty())
        return Falha(n.cfop, cfop);
    return true;
}

} // namespace vut
