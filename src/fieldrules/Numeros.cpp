#include "fieldrules/Numeros.h"
#include "platform/CampoTexto.h"

namespace vut {

bool EhNumeroInteiro(const QString& texto)
{
    if (texto.isEmpty())
        return false;
    for (QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool EhNumeroDecimal(const QString& texto)
{
    if (texto.isEmpty())
        return false;
    int virgulas = 0;
    for (QChar c : texto) {
        if (c == QLatin1Char(','))
            ++virgulas;
        else if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return virgulas <= 1;
}

void DesfazAteInteiro(plat::CampoTexto* campo)
{
    // Each removal runs the field's Change again (which may call here, nested); the loop
    // re-reads the text, so nested and outer runs agree and it ends once the text is numeric,
    // empty, or has nothing before the caret.
    while (!campo->texto().isEmpty() && !EhNumeroInteiro(campo->texto()))
        if (!campo->apagaAntesDoCursor())
            break;
}

} // namespace vut
