#pragma once
// The number of a DI or DSI registered from 1997 on: 10 digits in a masked field
// "##/#######-#", the last one the check digit of its kind. A wrong or zero number is reported
// at its tenth digit, without switching pages. Leaving differs by flavour: a DI number is
// tested on whatever digits it has, its pages brought forward before the message; a DSI
// number only when complete, and only its check digit (ten zeros carry a right one). The
// checked DSI flavour is silent while typed and, when left, demands all ten digits, refuses
// zero and the years 50 to 98 before the check digit, each failure reported with its pages.
#include "platform/Foco.h"

#include <QString>

#include <optional>

namespace plat { class CampoMascarado; }

namespace vut {

struct ParametrosNumeroDI {
    enum class Sabor { DI, DSI, DSIConferida };
    QString tipo;                // the check digit's kind, "DI" or "DSI"
    QString mensagem;            // "Número da DI inválido."
    Sabor sabor = Sabor::DI;
    QList<plat::Pagina> paginas; // DI flavour: shown before the message when left; checked
                                 // DSI flavour: after it

    static ParametrosNumeroDI DI(const QString& mensagem, const QList<plat::Pagina>& paginas);
    static ParametrosNumeroDI DSI(const QString& mensagem);
    static ParametrosNumeroDI DSIConferida(const QString& mensagem, const QList<plat::Pagina>& paginas);
};

namespace CampoNumeroDI {
inline constexpr const char* MASCARA = "##/#######-#";
inline constexpr int DIGITOS = 10;
void GotFocus(plat::CampoMascarado* campo);
void KeyPress(int& codigo);
void Change(plat::CampoMascarado* campo, const ParametrosNumeroDI& p);
// The leave step's judgement: blank passes; a DI number's check digit on whatever digits it
// has, a DSI's only when complete, the checked DSI's every step.
std::optional<plat::Recusa> Julga(const plat::CampoMascarado* campo, const ParametrosNumeroDI& p);
// False when it reported a failure.
bool LostFocus(plat::CampoMascarado* campo, const ParametrosNumeroDI& p);
// The zero the field's rules refuse (the change step's at the tenth digit, the checked DSI's
// leaving step), for an include or an alter: never stored, however it came to stand there. True
// when `campo` holds a number of zeros: reported as the field reports it, the focus on it. A
// disabled field, or a rule without a message, passes.
bool RecusaZero(plat::CampoMascarado* campo, const ParametrosNumeroDI& p);
// Sets the mask and wires the four steps.
void Aplica(plat::CampoMascarado* campo, const ParametrosNumeroDI& p);
} // namespace CampoNumeroDI

} // namespace vut
