#include "fieldrules/Inteiros.h"
#include "fieldrules/Numeros.h"
#include "platform/CampoTexto.h"

namespace vut {

bool EhZeroInteiro(const QString& texto)
{
    return EhNumeroInteiro(texto) && texto.count(QLatin1Char('0')) == texto.size();
}

QString FormataInteiro(const QString& numero, const QString& formato)
{
    qsizetype inicio = 0;
    while (inicio < numero.size() - 1 && numero.at(inicio) == QLatin1Char('0'))
        ++inicio;
    return numero.mid(inicio).rightJustified(formato.size(), QLatin1Char('0'));
}

void DesfazAteInteiroSeNaoBranco(plat::CampoTexto* campo)
{
    // As DesfazAteInteiro: each removal runs Change again, and the loop re-reads the text.
    while (!campo->texto().trimmed().isEmpty() && !EhNumeroInteiro(campo->texto()))
        if (!campo->apagaAntesDoCursor())
            break;
}

} // namespace vut
