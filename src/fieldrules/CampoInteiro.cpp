#include "fieldrules/CampoInteiro.h"
#include "fieldrules/Convencoes.h"
#include "fieldrules/Inteiros.h"
#include "fieldrules/Numeros.h"
#include "platform/CampoTexto.h"

namespace vut {
namespace {

// The padded form goes back through Change, where the undo finds a number and stops.
void Preenche(plat::CampoTexto* campo, const QString& formato)
{
    const QString formatado = FormataInteiro(campo->texto(), formato);
    if (formatado != campo->texto())
        campo->defineTexto(formatado);
}

void Liga(plat::CampoTexto* campo, const ParametrosInteiro& p)
{
    campo->defineComprimentoMaximo(int(p.formato.size()));
    QObject::connect(campo, &plat::CampoTexto::GotFocus, campo, [campo] { SelecionaTudo(campo); });
    QObject::connect(campo, &plat::CampoTexto::Change, campo, [campo] { DesfazAteInteiro(campo); });
}

} // namespace

namespace CampoInteiro {

void KeyPress(int& codigo) { FiltraDigitos(codigo); }

void Change(plat::CampoTexto* campo) { DesfazAteInteiro(campo); }

bool LostFocus(plat::CampoTexto* campo, const ParametrosInteiro& p)
{
    const QString texto = campo->texto();
    if (texto.trimmed().isEmpty())
        return true;
    if (EhZeroInteiro(texto)) {
        FalhaCampo(campo, p.mensagem, p.paginas);
        return false;
    }
    if (!EhNumeroInteiro(texto)) {
        FalhaCampo(campo, QStringLiteral("Campo inválido."), p.paginas);
        return false;
    }
    if (p.preenche)
        Preenche(campo, p.formato);
    return true;
}

void Aplica(plat::CampoTexto* campo, const ParametrosInteiro& p)
{
    Liga(campo, p);
    QObject::connect(campo, &plat::CampoTexto::KeyPress, campo, [](int& codigo) { KeyPress(codigo); });
    QObject::connect(campo, &plat::CampoTexto::LostFocus, campo, [campo, p] { LostFocus(campo, p); });
}

} // namespace CampoInteiro

namespace CampoNumeroItem {

bool LostFocus(plat::CampoTexto* campo, const ParametrosInteiro& p)
{
    const QString texto = campo->texto();
    if (texto.trimmed().isEmpty())
        return true;
    if (!EhNumeroInteiro(texto) || EhZeroInteiro(texto)) {
        FalhaCampo(campo, p.mensagem, p.paginas);
        return false;
    }
    Preenche(campo, p.formato);
    return true;
}

void Aplica(plat::CampoTexto* campo, const ParametrosInteiro& p)
{
    Liga(campo, p);
    if (p.filtraDigitos)
        QObject::connect(campo, &plat::CampoTexto::KeyPress, campo, [](int& codigo) { FiltraDigitos(codigo); });
    QObject::connect(campo, &plat::CampoTexto::LostFocus, campo, [campo, p] { LostFocus(campo, p); });
}

} // namespace CampoNumeroItem
} // namespace vut
