#include "fieldrules/CampoNumeroProcesso.h"

#include "fieldrules/Convencoes.h"
#include "platform/CampoMascarado.h"

namespace vut {
namespace CampoNumeroProcesso {

void GotFocus(plat::CampoMascarado* campo) { SelecionaTudo(campo); }

void Change(plat::CampoMascarado* campo, const std::function<void()>& verificaCompleto)
{
    if (campo->digitos().trimmed().size() == DIGITOS && verificaCompleto)
        verificaCompleto();
}

void Aplica(plat::CampoMascarado* campo, std::function<void()> verificaCompleto)
{
    campo->defineMascara(QLatin1String(MASCARA));
    QObject::connect(campo, &plat::CampoTexto::GotFocus, campo, [campo] { GotFocus(campo); });
    QObject::connect(campo, &plat::CampoTexto::Change, campo,
                     [campo, verificaCompleto = std::move(verificaCompleto)] { Change(campo, verificaCompleto); });
}

} // namespace CampoNumeroProcesso
} // namespace vut
