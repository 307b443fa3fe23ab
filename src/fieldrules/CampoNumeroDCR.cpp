/*
 * The DCR number rule. Aplica sets the "#####/####" mask, registers Julga with DefineRegra, and
 * wires the focus, key and leave steps. Julga reads the mask's places by position rather than the
 * bare digits, so the sequence and the year are tested as separate parts. LostFocus hands the
 * verdict to Aceita together with the pages.
 */
#include "fieldrules/CampoNumeroDCR.h"
#include "fieldrules/Convencoes.h"
#include "fieldrules/Inteiros.h"
#include "fieldrules/Numeros.h"
#include "platform/CampoMascarado.h"

namespace vut {
namespace CampoNumeroDCR {

void GotFocus(plat::CampoMascarado* campo) { SelecionaTudo(campo); }

void KeyPress(const ParametrosNumeroDCR& p, int& codigo)
{
    // Setting codigo to 0 drops the key; digits and every other key pass untouched.
    if (p.filtraTeclas && (codigo == ' ' || codigo == '-' || codigo == '+' || codigo == '.'))
        codigo = 0;
}

std::optional<plat::Recusa> Julga(const plat::CampoMascarado* campo, const ParametrosNumeroDCR& p)
{
    const QString digitos = campo->digitos();
    // Only an empty digit string passes here; a partly filled number still goes through every test
    // below.
    if (digitos.isEmpty())
        return std::nullopt;
    // The mask's places: five of the sequence, the slash, four of the year; a place not yet
    // typed holds a blank, so an incomplete part is no number.
    const QString texto = campo->texto();
    const QString sequencia = texto.left(5);
    // Position 5 is the slash, so the year starts at 6: "00012/1995" gives sequence "00012" and
    // year "1995".
    const QString ano = texto.mid(6, 4);
    if (!p.mensagemZero.isEmpty()) {
        const QString s = sequencia.trimmed();
        // With a zero message, a blank sequence counts as zero too, and this test wins over every
        // later one.
        if (s.isEmpty() || EhZeroInteiro(s))
            return RecusaDoCampo(p.mensagemZero);
    }
    // Nine digits fill both parts. "12345/199" has eight and is refused here when
    // incompletoInvalido is set; otherwise it reaches the year test.
    if (p.incompletoInvalido && digitos.size() < 9)
        return RecusaDoCampo(p.mensagemInvalido);
    // Years outside 1990 to 2001 inclusive fail: 1989 and 2002 are refused, and 1990 and 2001
    // pass.
    if (!EhNumeroInteiro(ano) || ano.toInt() > 2001 || ano.toInt() < 1990)
        return RecusaDoCampo(p.mensagemAno);
    if (!EhNumeroInteiro(sequencia) || EhZeroInteiro(sequencia))
        return RecusaDoCampo(p.mensagemInvalido);
    return std::nullopt;
}

bool LostFocus(plat::CampoMascarado* campo, const ParametrosNumeroDCR& p)
{
    return Aceita(campo, Julga(campo, p), p.paginas);
}

void Aplica(plat::CampoMascarado* campo, const ParametrosNumeroDCR& p)
{
    campo->defineMascara(QLatin1String(MASCARA));
    DefineRegra(campo, [campo, p] { return Julga(campo, p); });
    QObject::connect(campo, &plat::CampoTexto::GotFocus, campo, [campo] { GotFocus(campo); });
    QObject::connect(campo, &plat::CampoTexto::KeyPress, campo, [p](int& codigo) { KeyPress(p, codigo); });
    QObject::connect(campo, &plat::CampoTexto::LostFocus, campo, [campo, p] { LostFocus(campo, p); });
}

} // namespace CampoNumeroDCR
} // namespace vut
