#pragma once
// The série of an invoice: up to five characters, held in upper case, none of the special
// characters below. Only a série that is a number equal to zero is refused on leaving.
#include "platform/Foco.h"

#include <QString>

#include <optional>

namespace plat { class CampoTexto; }

namespace vut {

// False for the 32 characters the série fields refuse (the at sign, the double quote and
// ! # $ % ¨ & * ( ) - + = _ { [ } ] ~ ^ : ; / ? < > . , \ | ').
bool VerificaCaracterEspecial(int codigo);

struct ParametrosSerieNotaFiscal {
    QString mensagem = QStringLiteral("O número da série não pode ser zero.");
    QList<plat::Pagina> paginas;
    // The key filter takes only "0" to "9", "A" to "Z" and "a" to "z" (no blank, punctuation
    // or accented letter) instead of refusing the special characters alone.
    bool somenteLetrasEDigitos = false;
};

namespace CampoSerieNotaFiscal {
inline constexpr int COMPRIMENTO = 5;
void GotFocus(plat::CampoTexto* campo);
void KeyPress(int& codigo, bool somenteLetrasEDigitos = false);
// Capitals the record file carries (PoeEmMaiusculas), the caret at the end of the field.
void Change(plat::CampoTexto* campo);
// The leave step's judgement: a série that is a number equal to zero.
std::optional<plat::Recusa> Julga(const plat::CampoTexto* campo, const ParametrosSerieNotaFiscal& p);
// False when it reported a failure.
bool LostFocus(plat::CampoTexto* campo, const ParametrosSerieNotaFiscal& p);
// The leaving step's check alone, for an include or an alter: a série of zeros is never stored,
// however it came to stand there. True when `campo` holds one: reported as leaving reports it. A
// disabled field passes.
bool RecusaZero(plat::CampoTexto* campo, const ParametrosSerieNotaFiscal& p);
void Aplica(plat::CampoTexto* campo, const ParametrosSerieNotaFiscal& p);
} // namespace CampoSerieNotaFiscal

} // namespace vut
