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

bool LostFocus(const ParametrosCNPJouCPF& p)
{
    if (p.opcaoCNPJ->value())
        return CampoCNPJ::LostFocus(p.numero, p.paginas);
    if (!p.opcaoCPF->value())
        return true;
    const QString digitos = p.numero->digitos().trimmed();
    if (digitos.isEmpty())
        return true;
    if (ZeroInicial(digitos)) {
        FalhaCampo(p.numero, QStringLiteral("Número de CPF não pode ser zerado."), p.paginas);
        return false;
    }
    return RelataFalha(p.numero, p.paginas, [&] { return ValidaCPF(digitos); });
}

void Aplica(const ParametrosCNPJouCPF& p)
{
    p.numero->defineMascara(QLatin1String(p.opcaoCPF->value() ? MASCARA_CPF : CampoCNPJ::MASCARA));
    QObject::connect(p.opcaoCNPJ, &plat::BotaoOpcao::Click, p.opcaoCNPJ, [p] { EscolheCNPJ(p); });
    QObject::connect(p.opcaoCPF, &plat::BotaoOpcao::Click, p.opcaoCPF, [p] { EscolheCPF(p); });
    // Only the CNPJ mask holds fourteen digits, so the check on completion is the CNPJ's.
    QObject::connect(p.numero, &plat::CampoTexto::GotFocus, p.numero, [n = p.numero] { SelecionaTudo(n); });
    QObject::connect(p.numero, &plat::CampoTexto::Change, p.numero, [n = p.numero] { CampoCNPJ::Change(n); });
    QObject::connect(p.numero, &plat::CampoTexto::LostFocus, p.numero, [p] { LostFocus(p); });
}

} // namespace vut::CampoCNPJouCPF
