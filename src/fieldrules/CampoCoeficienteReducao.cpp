/*
 * Drives a percent coefficient field with one shared 3,2 decimal set, built once in Coeficiente.
 * The key and change steps delegate to CampoDecimal: only the key step takes the binding's
 * bloqueiaCheio, and the change step stands aside while the loading guard answers true. Verifica
 * is the single check behind both Julga and LostFocus. It says which failure applies, so LostFocus
 * can choose the pages: paginasFaixa for the range, none for the format.
 */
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
    // Built on first use and shared; KeyPress copies it before setting bloqueiaCheio, so the
    // shared set is never altered.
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
    // The change step always uses the shared set, not a copy carrying the binding's bloqueiaCheio.
    CampoDecimal::Change(campo, Coeficiente());
}

namespace {

// Which check refuses the value: none, the range or the comma's place.
enum class Falha { Nenhuma, Faixa, Formato };

Falha Verifica(const plat::CampoTexto* campo)
{
    const QString aparado = campo->texto().trimmed();
    if (aparado.isEmpty())
        return Falha::Nenhuma;
    // A text that reads as no number cannot be compared: it fails the range as well.
    static const Decimal cem = *Decimal::le(QStringLiteral("100"));
    const auto valor = Decimal::le(aparado);
    // The test is cem < value, so 100 itself passes and any larger value fails the range.
    if (!valor || cem < *valor)
        return Falha::Faixa;
    // The comma's index must stay below inteiros + 1. With inteiros at 3, "0050,0" reads 50 and
    // passes the range, but its comma sits at index 4, so it fails the format.
    if (aparado.indexOf(QLatin1Char(',')) >= Coeficiente().inteiros + 1)
        return Falha::Formato;
    return Falha::Nenhuma;
}

} // namespace

std::optional<plat::Recusa> Julga(const plat::CampoTexto* campo, const ParametrosCoeficiente& p)
{
    switch (Verifica(campo)) {
    case Falha::Faixa: return RecusaDoCampo(p.mensagemFaixa);
    case Falha::Formato: return RecusaDoCampo(Coeficiente().mensagemFormato());
    case Falha::Nenhuma: break;
    }
    return std::nullopt;
}

bool LostFocus(plat::CampoTexto* campo, const ParametrosCoeficiente& p)
{
    const Falha falha = Verifica(campo);
    if (falha == Falha::Nenhuma)
        return true;
    // Julga runs Verifica again and meets the same failure, so it returns a value here and the
    // dereference holds.
    RelataRecusa(campo, *Julga(campo, p), falha == Falha::Faixa ? p.paginasFaixa : QList<plat::Pagina>{});
    return false;
}

void Aplica(plat::CampoMascarado* campo, const ParametrosCoeficiente& p)
{
    CampoDecimal::JulgaColagem(campo, Coeficiente());
    DefineRegra(campo, [campo, p] { return Julga(campo, p); });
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
