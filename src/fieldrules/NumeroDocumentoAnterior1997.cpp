/*
 * Binds one part of a pre-1997 document number to a text field. Aplica caps typing at the part's
 * length, registers Julga as the field's rule, and connects the focus, key, change and leave
 * handlers. KeyPress lets only digits through, and Change undoes bad characters. LostFocus hands
 * Julga's refusal to Aceita, which reports it.
 */
#include "fieldrules/NumeroDocumentoAnterior1997.h"
#include "fieldrules/Convencoes.h"
#include "fieldrules/Inteiros.h"
#include "fieldrules/Numeros.h"
#include "platform/CampoTexto.h"

namespace vut::NumeroDocumentoAnterior1997 {
namespace {

bool ForaDosAnos(const QString& texto, const ParametrosAnterior1997& p)
{
    if (p.anoMinimo < 0 && p.anoMaximo < 0)
        return false;
    const int ano = texto.toInt();
    return (p.anoMinimo >= 0 && ano < p.anoMinimo) || (p.anoMaximo >= 0 && ano > p.anoMaximo);
}

} // namespace

void KeyPress(int& codigo) { FiltraDigitos(codigo); }

void Change(plat::CampoTexto* campo, bool desfazBranco)
{
    if (desfazBranco)
        DesfazAteInteiro(campo);
    else
        DesfazAteInteiroSeNaoBranco(campo);
}

std::optional<plat::Recusa> Julga(const plat::CampoTexto* campo, const ParametrosAnterior1997& p)
{
    const QString texto = campo->texto();
    // A blank text passes the leave check. Whether Change keeps it blank depends on desfazBranco.
    if (texto.trimmed().isEmpty())
        return std::nullopt;
    const bool zero = !p.mensagemZero.isEmpty() && EhZeroInteiro(texto);
    // ForaDosAnos is reached only for a numeric text of exactly N digits, so toInt reads digits
    // only.
    const bool comprimento = !EhNumeroInteiro(texto) || texto.size() != p.comprimento || ForaDosAnos(texto, p);
    // With N=2 and a zero message: "00" gives Z. "0" gives Z normally, but with
    // zeroAposComprimento its short length wins and it gives L.
    if (zero && !(comprimento && p.zeroAposComprimento))
        return RecusaDoCampo(p.mensagemZero);
    if (comprimento)
        return RecusaDoCampo(p.mensagemComprimento);
    return std::nullopt;
}

bool LostFocus(plat::CampoTexto* campo, const ParametrosAnterior1997& p)
{
    return Aceita(campo, Julga(campo, p), p.paginas);
}

void Aplica(plat::CampoTexto* campo, const ParametrosAnterior1997& p)
{
    campo->defineComprimentoMaximo(p.comprimento);
    DefineRegra(campo, [campo, p] { return Julga(campo, p); });
    // A line edit entered by Tab selects its text by itself; a part without select-all on
    // entry keeps the caret instead, so typing adds to the text rather than replacing it.
    QObject::connect(campo, &plat::CampoTexto::GotFocus, campo, [campo, p] {
        if (p.selecionaNaEntrada)
            SelecionaTudo(campo);
        else
            campo->deselect();
    });
    QObject::connect(campo, &plat::CampoTexto::KeyPress, campo, [](int& codigo) { KeyPress(codigo); });
    QObject::connect(campo, &plat::CampoTexto::Change, campo, [campo, p] { Change(campo, p.desfazBranco); });
    QObject::connect(campo, &plat::CampoTexto::LostFocus, campo, [campo, p] { LostFocus(campo, p); });
}

} // namespace vut::NumeroDocumentoAnterior1997
