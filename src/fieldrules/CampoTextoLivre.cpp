/*
 * The free-text rule: a key filter that drops the apostrophe, selection on entry, and Guardado,
 * which trims the value a save stores.
 */
#include "fieldrules/CampoTextoLivre.h"
#include "fieldrules/Convencoes.h"
#include "platform/CampoTexto.h"

namespace vut::CampoTextoLivre {

void KeyPress(int& codigo)
{
    // A zero code discards the key.
    if (codigo == plat::TECLA_APOSTROFO)
        codigo = 0;
}

void Aplica(plat::CampoTexto* campo)
{
    QObject::connect(campo, &plat::CampoTexto::GotFocus, campo, [campo] { SelecionaTudo(campo); });
    QObject::connect(campo, &plat::CampoTexto::KeyPress, campo, [](int& codigo) { KeyPress(codigo); });
}

QString Guardado(const QString& digitado)
{
    const QString t = digitado.trimmed();
    // Trimming a null string stays null, so it is replaced with an empty literal, never NULL.
    return t.isNull() ? QStringLiteral("") : t;
}

} // namespace vut::CampoTextoLivre
