#pragma once
// Short whole numbers shown with leading zeros: the parts of a document number (adição, item
// of an adição, número do bem) and, in its own form, the item number of an invoice. Blank
// passes; a zero, or a text that is no number, is reported on leaving and kept; a good value
// is rewritten with the display format when the field is left. The zero is refused again by the
// entry's Incluir and Alterar (RecusaZero), so that no way past the field's box stores it.
#include "platform/Foco.h"

#include <QString>

#include <optional>

namespace plat { class CampoTexto; }

namespace vut {

struct ParametrosInteiro {
    QString formato;            // "000" or "00"; its width is also the field's length
    QString mensagem;           // the zero message (the item number: also for no number)
    QList<plat::Pagina> paginas; // brought forward after a failure
    // The item number only (CampoInteiro always filters): only digits and Backspace are typed.
    // Off: the undo alone keeps the text a number.
    bool filtraDigitos = false;
    // Off: a good value stays as typed when the field is left (the item of an insumo's DI).
    bool preenche = true;

    // An item number of three digits with only digits typed, `mensagem` for zero and no number.
    static ParametrosInteiro NumeroItem(const QString& mensagem, const QList<plat::Pagina>& paginas);
};

namespace CampoInteiro {
// Digits only on typing, the undo on every change, zero and "Campo inválido." on leaving.
void KeyPress(int& codigo);
void Change(plat::CampoTexto* campo);
// The leave step's judgement: blank passes, then the zero, then no number.
std::optional<plat::Recusa> Julga(const plat::CampoTexto* campo, const ParametrosInteiro& p);
// False when it reported a failure.
bool LostFocus(plat::CampoTexto* campo, const ParametrosInteiro& p);
void Aplica(plat::CampoTexto* campo, const ParametrosInteiro& p);
// The leaving step's zero check alone, of this rule's fields and of CampoNumeroItem's, for an
// include or an alter: a zero the field refuses is never stored, however it came to stand there
// (a button's key before the field's box had the activation back, a row an older database
// stored). True when `campo` holds one: reported as leaving reports it, with its message and its
// pages, the focus on it. A disabled field, or a rule without a message, passes.
bool RecusaZero(plat::CampoTexto* campo, const ParametrosInteiro& p);
// That zero check as a judgement, for a field whose leave step applies it alone.
std::optional<plat::Recusa> JulgaZero(const plat::CampoTexto* campo, const ParametrosInteiro& p);
} // namespace CampoInteiro

namespace CampoNumeroItem {
// The key filter only with filtraDigitos; the undo keeps the text a number either way. One
// message for zero and no number.
std::optional<plat::Recusa> Julga(const plat::CampoTexto* campo, const ParametrosInteiro& p);
bool LostFocus(plat::CampoTexto* campo, const ParametrosInteiro& p);
void Aplica(plat::CampoTexto* campo, const ParametrosInteiro& p);
} // namespace CampoNumeroItem

} // namespace vut
