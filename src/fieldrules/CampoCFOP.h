#pragma once
// The CFOP of an invoice: three digits for an invoice emitted up to 2002, four from 2003 on,
// beginning with one of the digits its binding allows. The CFOP and the invoice's emission
// date are bound in pairs (see CampoDataNotaFiscal): leaving either holds the CFOP's length
// to the date's year.
#include "platform/Foco.h"

#include <QString>

#include <optional>

namespace plat { class CampoMascarado; class CampoTexto; }

namespace vut {

struct ParametrosCFOP {
    plat::CampoMascarado* data = nullptr; // the emission date of the same invoice
    QString primeirosDigitos;             // "12356" for an acquisition invoice
    QList<plat::Pagina> paginas;
    // The outgoing invoice's order, when this message is set: the first digit (and the text
    // being a number) is tested first with it; then, while the emission date is blank or the
    // exit date `dataSaida` (when there is one) is earlier than it, nothing more is tested;
    // then the length and the year. Without it: the length, the year, then the number and
    // first digit.
    QString mensagemPrimeiroDigito = {};
    plat::CampoMascarado* dataSaida = nullptr;
    // In that order, "Ano superior a 2002..." returns the focus without bringing `paginas`
    // forward (the other failures still do).
    bool anoSuperiorSemPaginas = false;
    // Digits (and control codes) only on typing, a fifth character taken back on change,
    // instead of the undo of every character that is no digit.
    bool filtraDigitos = false;
};

namespace CampoCFOP {
inline constexpr int COMPRIMENTO = 4;
// The message for a CFOP of `caracteres` characters on an invoice of year `ano`, or empty when
// the length suits the year.
QString MensagemAno(qsizetype caracteres, int ano);
// The year of a date box's digits (its last four), as the pair reads it.
int AnoDaData(const QString& digitosData);
void GotFocus(plat::CampoTexto* campo);
void Change(plat::CampoTexto* campo, bool filtraDigitos = false);
// The leave step's judgement, the invoice's dates as they stand.
std::optional<plat::Recusa> Julga(const plat::CampoTexto* campo, const ParametrosCFOP& p);
// False when it reported a failure.
bool LostFocus(plat::CampoTexto* campo, const ParametrosCFOP& p);
void Aplica(plat::CampoTexto* campo, const ParametrosCFOP& p);
} // namespace CampoCFOP

} // namespace vut
