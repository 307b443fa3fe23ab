#include "fieldrules/CampoCoeficienteReducao.h"
#include "core/Decimal.h"
#include "fieldrules/CampoDecimal.h"
#include "fieldrules/Convencoes.h"
#include "platform/CampoMascarado.h"

namespace vut {
namespace CampoCoeficienteReducao {
namespace {

const ParametrosDecimal& Coeficiente()
{
    static const ParametrosDecimal p = ParametrosDecimal::Conjunto3_2();
    return p;
}

} // namespace

void GotFocus(plat::CampoTexto* campo) { SelecionaTudo(campo); }

void KeyPress(plat::CampoTexto* campo, const ParametrosCoeficiente& p, int& codigo)
{
    ParametrosDecimal d = Coeficiente();
    d.bloqueiaCheio = p.bloqueiaCheio;
    CampoDecimal::KeyPress(campo, d, codigo);
}

void Change(plat::CampoTexto* campo, const ParametrosCoeficiente& p)
{
    if (p.carregando && p.carregando())
        return;
    CampoDecimal::Change(campo, Coeficiente());
}

bool LostFocus(plat::CampoTexto* campo, const ParametrosCoeficiente& p)
{
    const QString aparado = campo->texto().trimmed();
    if (aparado.isEmpty())
        return true;
    // A text that reads as no number cannot be compared: it fails the range as well.
    static const Decimal cem = *Decimal::le(QStringLiteral("100"));
    const auto valor = Decimal::le(aparado);
    if (!valor || cem < *valor) {
        FalhaCampo(campo, p.mensagemFaixa, p.paginasFaixa);
        return false;
    }
    if (aparado.indexOf(QLatin1Char(',')) >= Coeficiente().inteiros + 1) {
        FalhaCampo(campo, Coeficiente().mensagemFormato());
        return false;
    }
    return true;
}

void Aplica(plat::CampoMascarado* campo, const ParametrosCoeficiente& p)
{
    CampoDecimal::JulgaColagem(campo, Coeficiente());
    campo->defineComprimentoMaximo(Coeficiente().comprimentoMaximo);
    campo->defineFormato(Coeficiente().formato);
    QObject::connect(campo, &plat::CampoTexto::GotFocus, campo, [campo] { GotFocus(campo); });
    QObject::connect(campo, &plat::CampoTexto::KeyPress, campo,
                     [campo, p](int& codigo) { KeyPress(campo, p, codigo); });
    QObject::connect(campo, &plat::CampoTexto::Change, campo, [campo, p] { Change(campo, p); });
    QObject::connect(campo, &plat::CampoTexto::LostFocus, campo, [campo, p] { LostFocus(campo, p); });
}

} // namespace CampoCoeficienteReducao
} // namespace vut
