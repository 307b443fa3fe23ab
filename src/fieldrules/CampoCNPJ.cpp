#include "fieldrules/CampoCNPJ.h"

#include "checks/Verificacoes.h"
#include "fieldrules/Convencoes.h"
#include "platform/CampoMascarado.h"

namespace vut {
namespace CampoCNPJ {

void GotFocus(plat::CampoMascarado* campo) { SelecionaTudo(campo); }

bool LostFocus(plat::CampoMascarado* campo, const QList<plat::Pagina>& paginas)
{
    const QString digitos = campo->digitos().trimmed();
    if (digitos.isEmpty())
        return true;
    if (digitos.count(QLatin1Char('0')) == digitos.size()) {
        FalhaCampo(campo, QStringLiteral("CNPJ inválido."), paginas);
        return false;
    }
    return RelataFalha(campo, paginas, [&] { return ValidaCNPJ(digitos); });
}

void Aplica(plat::CampoMascarado* campo, const QList<plat::Pagina>& paginas)
{
    campo->defineMascara(QLatin1String(MASCARA));
    QObject::connect(campo, &plat::CampoTexto::GotFocus, campo, [campo] { GotFocus(campo); });
    QObject::connect(campo, &plat::CampoTexto::LostFocus, campo, [campo, paginas] { LostFocus(campo, paginas); });
}

} // namespace CampoCNPJ
} // namespace vut
