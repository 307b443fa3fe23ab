/*
 * Two bindings of the process-number field, each setting the mask and selection on entry. The
 * first calls the page's completion callback from Change once the digits are whole. The second
 * refuses a zero number on leaving while the page's exigido answers true. Neither binding connects
 * the other's handler.
 */
#include "fieldrules/CampoNumeroProcesso.h"

#include "checks/Verificacoes.h"
#include "fieldrules/Convencoes.h"
#include "platform/CampoMascarado.h"

namespace vut {
namespace CampoNumeroProcesso {

void GotFocus(plat::CampoMascarado* campo) { SelecionaTudo(campo); }

void Change(plat::CampoMascarado* campo, const std::function<void()>& verificaCompleto)
{
    // This fires on every change while seventeen digits stand, not only on the one that completes
    // them. Example: sixteen digits, nothing; the seventeenth, one call. An empty callback is
    // skipped.
    if (campo->digitos().trimmed().size() == DIGITOS && verificaCompleto)
        verificaCompleto();
}

bool LostFocus(plat::CampoMascarado* campo, const std::function<bool()>& exigido,
               const QList<plat::Pagina>& paginas)
{
    // An empty or false exigido means the check is not wanted, so the field passes.
    if (!exigido || !exigido())
        return true;
    const QString digitos = campo->digitos();
    // Blank digits pass; whether a number is required is decided elsewhere.
    if (digitos.trimmed().isEmpty() || !ZeroInicial(digitos))
        return true;
    // FalhaCampo shows the box, brings the pages forward and returns the focus.
    FalhaCampo(campo, QStringLiteral("O número de processo não pode ser zero"), paginas);
    return false;
}

void Aplica(plat::CampoMascarado* campo, std::function<void()> verificaCompleto)
{
    campo->defineMascara(QLatin1String(MASCARA));
    QObject::connect(campo, &plat::CampoTexto::GotFocus, campo, [campo] { GotFocus(campo); });
    // The callback is moved into the lambda, which owns it for the field's life.
    QObject::connect(campo, &plat::CampoTexto::Change, campo,
                     [campo, verificaCompleto = std::move(verificaCompleto)] { Change(campo, verificaCompleto); });
}

void Aplica(plat::CampoMascarado* campo, std::function<bool()> exigido, const QList<plat::Pagina>& paginas)
{
    campo->defineMascara(QLatin1String(MASCARA));
    QObject::connect(campo, &plat::CampoTexto::GotFocus, campo, [campo] { GotFocus(campo); });
    QObject::connect(campo, &plat::CampoTexto::LostFocus, campo,
                     [campo, exigido = std::move(exigido), paginas] { LostFocus(campo, exigido, paginas); });
}

} // namespace CampoNumeroProcesso
} // namespace vut
