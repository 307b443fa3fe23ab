#pragma once
// One part (ano, órgão or seqüencial) of a DI or DSI number registered before 1997: digits
// only, exactly N of them, nothing padded. Where the binding has a zero message, zero is
// refused before the length is looked at, or after it where the binding says so; a binding
// may also hold the ano to a range.
#include "platform/Foco.h"

#include <QString>

#include <optional>

namespace plat { class CampoTexto; }

namespace vut {

struct ParametrosAnterior1997 {
    int comprimento = 0;              // N
    QString mensagemComprimento;      // L: not a number, not N digits (or outside the years)
    QString mensagemZero;             // Z; empty: zero passes
    bool selecionaNaEntrada = true;
    QList<plat::Pagina> paginas;
    // The ano's two digits allowed, inclusive; both negative: no range.
    int anoMinimo = -1;
    int anoMaximo = -1;
    // The undo also takes back a text of blanks (a pasted blank), as it does any text that is
    // no number; otherwise a blank text is left alone.
    bool desfazBranco = false;
    // The length (L) tested before zero (Z): a short run of zeros is then L, not Z.
    bool zeroAposComprimento = false;
};

namespace NumeroDocumentoAnterior1997 {
void KeyPress(int& codigo);
void Change(plat::CampoTexto* campo, bool desfazBranco = false);
// The leave step's judgement: blank passes.
std::optional<plat::Recusa> Julga(const plat::CampoTexto* campo, const ParametrosAnterior1997& p);
// False when it reported a failure.
bool LostFocus(plat::CampoTexto* campo, const ParametrosAnterior1997& p);
void Aplica(plat::CampoTexto* campo, const ParametrosAnterior1997& p);
} // namespace NumeroDocumentoAnterior1997

} // namespace vut
