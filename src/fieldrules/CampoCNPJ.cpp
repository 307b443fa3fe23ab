/*
 * Checks a CNPJ in a masked field by its digits without the mask. JulgaDigitos holds the one rule
 * (blank passes, all zeros refused, then RecusaCNPJ judges the digits), and Julga, Change and
 * LostFocus all pass through it, so the registered rule, the check on completion and the check on
 * leaving refuse the same values.
 */
#include "fieldrules/CampoCNPJ.h"

#include "checks/Verificacoes.h"
#include "fieldrules/Convencoes.h"
#include "platform/CampoMascarado.h"

namespace vut {
namespace CampoCNPJ {

void GotFocus(plat::CampoMascarado* campo) { SelecionaTudo(campo); }

namespace {

// Zero and the check digits, as both steps test them; false when it reported.
bool Verifica(plat::CampoMascarado* campo, const QString& digitos, const QList<plat::Pagina>& paginas)
{
    return Aceita(campo, JulgaDigitos(digitos), paginas);
}

} // namespace

std::optional<plat::Recusa> JulgaDigitos(const QString& digitos)
{
    if (digitos.isEmpty())
        return std::nullopt;
    // Blank has already returned, so equal counts mean every digit is zero, e.g. "00000000000000",
    // refused before the check digits are tested.
    if (digitos.count(QLatin1Char('0')) == digitos.size())
        return RecusaDoCampo(QStringLiteral("CNPJ inválido."));
    return RecusaCNPJ(digitos);
}

std::optional<plat::Recusa> Julga(const plat::CampoMascarado* campo) { return JulgaDigitos(campo->digitos().trimmed()); }

void Change(plat::CampoMascarado* campo)
{
    const QString digitos = campo->digitos().trimmed();
    // Only a complete number is checked while typing: thirteen digits do nothing. No pages are
    // passed, so none come forward.
    if (digitos.size() == DIGITOS)
        Verifica(campo, digitos, {});
}

bool LostFocus(plat::CampoMascarado* campo, const QList<plat::Pagina>& paginas)
{
    const QString digitos = campo->digitos().trimmed();
    if (digitos.isEmpty())
        return true;
    return Verifica(campo, digitos, paginas);
}

void Aplica(plat::CampoMascarado* campo, const QList<plat::Pagina>& paginas, bool verificaAoCompletar)
{
    campo->defineMascara(QLatin1String(MASCARA));
    DefineRegra(campo, [campo] { return Julga(campo); });
    if (verificaAoCompletar)
        QObject::connect(campo, &plat::CampoTexto::Change, campo, [campo] { Change(campo); });
    QObject::connect(campo, &plat::CampoTexto::GotFocus, campo, [campo] { GotFocus(campo); });
    QObject::connect(campo, &plat::CampoTexto::LostFocus, campo, [campo, paginas] { LostFocus(campo, paginas); });
}

} // namespace CampoCNPJ
} // namespace vut
