/*
 * Lets one masked field hold a CNPJ or a CPF, with two option buttons choosing which. Each
 * option's Click relabels the field, empties it and swaps the mask. The registered rule and the
 * leave step both go through Julga, which reads the CNPJ option first and then the CPF option.
 */
#include "fieldrules/CampoCNPJouCPF.h"

#include "checks/Verificacoes.h"
#include "fieldrules/CampoCNPJ.h"
#include "fieldrules/Convencoes.h"
#include "platform/CampoMascarado.h"
#include "platform/Opcoes.h"

#include <QLabel>

namespace vut::CampoCNPJouCPF {
namespace {

void Escolhe(const ParametrosCNPJouCPF& p, const QString& rotulo, const QString& mascara)
{
    p.rotulo->setText(rotulo);
    p.numero->defineTexto(QString());
    p.numero->defineMascara(mascara);
}

} // namespace

void EscolheCNPJ(const ParametrosCNPJouCPF& p)
{
    Escolhe(p, QStringLiteral("CNPJ"), QLatin1String(CampoCNPJ::MASCARA));
}

void EscolheCPF(const ParametrosCNPJouCPF& p)
{
    Escolhe(p, QStringLiteral("CPF"), QLatin1String(MASCARA_CPF));
}

std::optional<plat::Recusa> Julga(const ParametrosCNPJouCPF& p)
{
    // The CNPJ option is tested first, so if both options answered true the CNPJ rule would
    // decide.
    if (p.opcaoCNPJ->value())
        return CampoCNPJ::Julga(p.numero);
    if (!p.opcaoCPF->value())
        return std::nullopt;
    const QString digitos = p.numero->digitos().trimmed();
    if (digitos.isEmpty())
        return std::nullopt;
    // A blank CPF passes. A CPF that ZeroInicial flags gets its own message before RecusaCPF
    // judges the digits.
    if (ZeroInicial(digitos))
        return RecusaDoCampo(QStringLiteral("Número de CPF não pode ser zerado."));
    return RecusaCPF(digitos);
}

bool LostFocus(const ParametrosCNPJouCPF& p)
{
    return Aceita(p.numero, Julga(p), p.paginas);
}

void Aplica(const ParametrosCNPJouCPF& p)
{
    // The starting mask follows the CPF option: the CNPJ mask is used whenever that option is not
    // set, including when neither option is.
    p.numero->defineMascara(QLatin1String(p.opcaoCPF->value() ? MASCARA_CPF : CampoCNPJ::MASCARA));
    DefineRegra(p.numero, [p] { return Julga(p); });
    QObject::connect(p.opcaoCNPJ, &plat::BotaoOpcao::Click, p.opcaoCNPJ, [p] { EscolheCNPJ(p); });
    QObject::connect(p.opcaoCPF, &plat::BotaoOpcao::Click, p.opcaoCPF, [p] { EscolheCPF(p); });
    // Only the CNPJ mask holds fourteen digits, so the check on completion is the CNPJ's.
    QObject::connect(p.numero, &plat::CampoTexto::GotFocus, p.numero, [n = p.numero] { SelecionaTudo(n); });
    QObject::connect(p.numero, &plat::CampoTexto::Change, p.numero, [n = p.numero] { CampoCNPJ::Change(n); });
    // Leaving reports through Aceita with the binding's pages; the true or false it returns is
    // dropped here.
    QObject::connect(p.numero, &plat::CampoTexto::LostFocus, p.numero, [p] { LostFocus(p); });
}

} // namespace vut::CampoCNPJouCPF
