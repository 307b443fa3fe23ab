/*
 * Wires the rules of an invoice-number field. Aplica registers Julga as the field's rule and
 * connects the key filter, Change and LostFocus. The loading guard in the parameters silences
 * Change and LostFocus. Julga is the one judgement used by the leave step, by RecusaZero and by
 * the registered rule.
 */
#include "fieldrules/CampoNumeroNotaFiscal.h"

#include "checks/Verificacoes.h"
#include "fieldrules/Convencoes.h"
#include "fieldrules/Numeros.h"
#include "platform/CampoMascarado.h"

namespace vut::CampoNumeroNotaFiscal {
namespace {

// A binding without a guard function counts as not loading.
bool Carregando(const ParametrosNumeroNotaFiscal& p) { return p.carregando && p.carregando(); }

} // namespace

void Change(plat::CampoMascarado* campo, const ParametrosNumeroNotaFiscal& p)
{
    if (Carregando(p))
        return;
    // Undoing a non-digit comes first, so the length loop only counts digits.
    DesfazAteInteiro(campo);
    // Each removal runs Change again, nested; the loop re-reads the text, so both agree.
    while (campo->texto().trimmed().size() > DIGITOS)
        if (!campo->apagaAntesDoCursor())
            break;
}

bool LostFocus(plat::CampoMascarado* campo, const ParametrosNumeroNotaFiscal& p)
{
    if (Carregando(p))
        return true;
    // RecusaZero answers true for a refusal, so the negation gives LostFocus's true-means-accepted
    // contract.
    return !RecusaZero(campo, p);
}

std::optional<plat::Recusa> Julga(const plat::CampoMascarado* campo, const ParametrosNumeroNotaFiscal& p)
{
    const QString numero = campo->texto();
    // A blank field passes; only text that ZeroInicial accepts is refused.
    if (numero.trimmed().isEmpty() || !ZeroInicial(numero))
        return std::nullopt;
    return RecusaDoCampo(p.mensagem);
}

bool RecusaZero(plat::CampoMascarado* campo, const ParametrosNumeroNotaFiscal& p)
{
    if (!campo->isEnabled())
        return false;
    // Aceita reports the refusal and moves the focus back.
    return !Aceita(campo, Julga(campo, p), p.paginas);
}

void Aplica(plat::CampoMascarado* campo, const ParametrosNumeroNotaFiscal& p)
{
    campo->defineMascara(QString());
    campo->defineFormato(QLatin1String(FORMATO));
    // p is captured by value, so every handler keeps its own copy of the binding's parameters.
    DefineRegra(campo, [campo, p] { return Julga(campo, p); });
    QObject::connect(campo, &plat::CampoTexto::GotFocus, campo, [campo] { SelecionaTudo(campo); });
    QObject::connect(campo, &plat::CampoTexto::KeyPress, campo, [](int& codigo) { FiltraDigitos(codigo); });
    QObject::connect(campo, &plat::CampoTexto::Change, campo, [campo, p] { Change(campo, p); });
    QObject::connect(campo, &plat::CampoTexto::LostFocus, campo, [campo, p] { LostFocus(campo, p); });
}

} // namespace vut::CampoNumeroNotaFiscal
