#include "fieldrules/CampoNumeroVUT.h"

#include "checks/Verificacoes.h"
#include "fieldrules/Convencoes.h"
#include "platform/CampoMascarado.h"

namespace vut {
namespace CampoNumeroVUT {

void GotFocus(plat::CampoMascarado* campo) { SelecionaTudo(campo); }

void Change(plat::CampoMascarado* campo, const QList<plat::Pagina>& paginas)
{
    const QString digitos = campo->digitos();
    if (digitos.size() == DIGITOS && !ValidaDigitoVerificador(digitos, QStringLiteral("VUT")))
        FalhaCampo(campo, MENSAGEM, paginas);
}

void LostFocus(plat::CampoMascarado* campo)
{
    const QString digitos = campo->digitos().trimmed();
    if (!digitos.isEmpty() && !ValidaDigitoVerificador(digitos, QStringLiteral("VUT")))
        campo->defineTexto(QString());
}

void Aplica(plat::CampoMascarado* campo, const QList<plat::Pagina>& paginas)
{
    campo->defineMascara(QLatin1String(MASCARA));
    QObject::connect(campo, &plat::CampoTexto::GotFocus, campo, [campo] { GotFocus(campo); });
    QObject::connect(campo, &plat::CampoTexto::Change, campo, [campo, paginas] { Change(campo, paginas); });
    QObject::connect(campo, &plat::CampoTexto::LostFocus, campo, [campo] { LostFocus(campo); });
}

} // namespace CampoNumeroVUT
} // namespace vut
