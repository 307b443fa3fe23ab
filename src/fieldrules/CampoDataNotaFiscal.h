#pragma once
// The emission date of an invoice, in a masked field "##/##/####". Leaving checks the date,
// then its year (1970 on), then holds the CFOP of the same invoice to the year's length,
// sending the focus to the CFOP when it does not suit. A blank date passes.
// The date is the eight digits the field shows, each in its place: a field with a gap or a
// digit missing is no date, whatever its other digits would make of it.
#include "platform/Foco.h"

#include <QString>

#include <optional>

namespace plat { class CampoMascarado; class CampoTexto; }

namespace vut {

struct ParametrosDataNotaFiscal {
    plat::CampoTexto* cfop = nullptr;            // the CFOP box of the same invoice
    QList<plat::Pagina> paginasDataInvalida;     // shown with "Data inválida."
    QList<plat::Pagina> paginasAno;              // shown with the 1970 message
    QList<plat::Pagina> paginasCFOP;             // shown with the CFOP messages
    // After "Data inválida." the CFOP is still held to the typed year (when the date shows
    // all four digits of one), unless this is set.
    bool terminaAposDataInvalida = false;
};

namespace CampoDataNotaFiscal {
inline constexpr const char* MASCARA = "##/##/####";
inline const QString DATA_INVALIDA = QStringLiteral("Data inválida.");

// The date as its field shows it: the eight digit places in order, a blank in each place that
// holds no digit; empty while nothing is typed.
QString Digitos(const plat::CampoMascarado* campo);
// Eight places (as Digitos gives them, or a stored date's eight digits) written "dd/mm/aaaa",
// as ValidaData takes them, a blank place kept blank so that an incomplete date is no date;
// empty stays empty. Any other length comes back as it was, which ValidaData refuses too.
QString ComoData(const QString& digitos);
// Whether the field is blank or shows a date that exists: what an include or an alter asks
// before the CFOP is held to the date's year.
bool Valida(const plat::CampoMascarado* campo);
// The year of eight places, when all four of its places hold a digit.
std::optional<int> Ano(const QString& digitos);
// A pasted text as a date field takes it: a whole date, day and month of one or two digits
// and a four-digit year apart by "/", "." or "-" (the same both times), or its eight digits
// run together, comes back as "dd/mm/aaaa"; anything else, nothing.
std::optional<QString> DataColada(const QString& colado);

void GotFocus(plat::CampoMascarado* campo);
// The date's own judgement on leaving: no date ("Data inválida."), then a year before 1970. The
// CFOP held to the date's year is the CFOP's.
std::optional<plat::Recusa> Julga(const plat::CampoMascarado* campo);
// False when it reported a failure.
bool LostFocus(plat::CampoMascarado* campo, const ParametrosDataNotaFiscal& p);
// The mask and the paste judge, shared by every date field of an invoice: a whole date
// pasted goes in as its eight digits when it covers the field from its start, digits alone go
// in as typed ones would where they fit, anything else leaves the field as it was.
void Formata(plat::CampoMascarado* campo);
// Formata, and the two steps wired.
void Aplica(plat::CampoMascarado* campo, const ParametrosDataNotaFiscal& p);
} // namespace CampoDataNotaFiscal

} // namespace vut
