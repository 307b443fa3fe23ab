/*
 * Rules of the série box. Aplica caps its length, registers Julga and wires the handlers. KeyPress
 * zeroes refused key codes: either the codes in VerificaCaracterEspecial's table, or, in the
 * stricter mode, every printable code that is not an ASCII letter or digit. Change rewrites the
 * text in capitals. Leaving and RecusaZero report a série that EhZeroInteiro finds zero.
 */
#include "fieldrules/CampoSerieNotaFiscal.h"
#include "fieldrules/Convencoes.h"
#include "fieldrules/Inteiros.h"
#include "platform/CampoTexto.h"

namespace vut {

// The lookup is a linear scan of the table. It returns false on a match and true for any other
// code, control codes included.
bool VerificaCaracterEspecial(int codigo)
{
    static const char16_t especiais[] = {0x21, 0x40, 0x23, 0x24, 0x25, 0xA8, 0x26, 0x2A, 0x28, 0x29, 0x2D,
                                         0x2B, 0x3D, 0x5F, 0x7B, 0x5B, 0x7D, 0x5D, 0x7E, 0x5E, 0x3A, 0x3B,
                                         0x2F, 0x3F, 0x3C, 0x3E, 0x2E, 0x2C, 0x5C, 0x7C, 0x27, 0x22};
    for (char16_t c : especiais) {
        if (codigo == int(c))
            return false;
    }
    return true;
}

namespace CampoSerieNotaFiscal {

void GotFocus(plat::CampoTexto* campo) { SelecionaTudo(campo); }

void KeyPress(int& codigo, bool somenteLetrasEDigitos)
{
    if (!somenteLetrasEDigitos) {
        // A zero code discards the key.
        if (!VerificaCaracterEspecial(codigo))
            codigo = 0;
        return;
    }
    // Backspace and the other control codes keep their normal handling, as in every filter.
    const bool aceito = codigo < ' ' || (codigo >= '0' && codigo <= '9') || (codigo >= 'A' && codigo <= 'Z') ||
                        (codigo >= 'a' && codigo <= 'z');
    if (!aceito)
        codigo = 0;
}

void Change(plat::CampoTexto* campo) { PoeEmMaiusculas(campo); }

bool LostFocus(plat::CampoTexto* campo, const ParametrosSerieNotaFiscal& p) { return !RecusaZero(campo, p); }

std::optional<plat::Recusa> Julga(const plat::CampoTexto* campo, const ParametrosSerieNotaFiscal& p)
{
    // The text is trimmed first, so blanks around a zero still count as zero.
    if (!EhZeroInteiro(campo->texto().trimmed()))
        return std::nullopt;
    return RecusaDoCampo(p.mensagem);
}

bool RecusaZero(plat::CampoTexto* campo, const ParametrosSerieNotaFiscal& p)
{
    // A disabled field is never refused.
    if (!campo->isEnabled())
        return false;
    return !Aceita(campo, Julga(campo, p), p.paginas);
}

void Aplica(plat::CampoTexto* campo, const ParametrosSerieNotaFiscal& p)
{
    campo->defineComprimentoMaximo(COMPRIMENTO);
    DefineRegra(campo, [campo, p] { return Julga(campo, p); });
    QObject::connect(campo, &plat::CampoTexto::GotFocus, campo, [campo] { GotFocus(campo); });
    // Only the filter flag is read from the copied parameters.
    QObject::connect(campo, &plat::CampoTexto::KeyPress, campo, [p](int& codigo) { KeyPress(codigo, p.somenteLetrasEDigitos); });
    QObject::connect(campo, &plat::CampoTexto::Change, campo, [campo] { Change(campo); });
    QObject::connect(campo, &plat::CampoTexto::LostFocus, campo, [campo, p] { LostFocus(campo, p); });
}

} // namespace CampoSerieNotaFiscal
} // namespace vut
