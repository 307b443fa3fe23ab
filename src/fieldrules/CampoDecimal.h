#pragma once
// Decimal amounts and quantities: at most N integer and D decimal digits with a comma, in a
// masked field without mask whose display format shows while it has no focus.
#include "platform/Foco.h"
#include "platform/Recusa.h"

#include <QString>

#include <functional>
#include <optional>

namespace plat { class CampoMascarado; class CampoTexto; }

namespace vut {

struct ParametrosDecimal {
    int inteiros = 13; // N
    int decimais = 2;  // D
    QString formato;   // display format
    int comprimentoMaximo = 0;
    // Empty: zero is accepted on leaving. Otherwise the message, and the pages it selects.
    QString mensagemZero;
    QList<plat::Pagina> paginasZero;
    // A zero refused on leaving is taken out of the field (after the message, before the pages),
    // instead of staying there for the user to correct.
    bool esvaziaZero = false;
    // Checks of the change step when the integer part has reached N; some fields use other
    // values (0 keeps the set's defaults: the comma 9th from the end, a full length of N+D+1,
    // the comma right after N characters).
    int virgulaDoFim = 0;
    int comprimentoCheio = 0;
    int comprimentoVirgula = 0;
    // A full field (comma right after N characters, N+D+1 characters) takes only Backspace.
    // The 3,2 set has no such block; its change step only refuses a third decimal.
    bool bloqueiaCheio = true;
    // Loading guard: while it answers true (the window filling its fields from a stored
    // declaration) the change step leaves the text alone. Empty: no guard.
    std::function<bool()> carregando;
    // The guard stops the change step only after the comma insertion (a loaded value still gets
    // its comma), instead of before it.
    bool guardaAposVirgula = false;
    // Blank test of the zero check. Trimmed (false): a text of blanks is empty and passes.
    // Exact (true): only the empty text is; blanks go to the zero check, which refuses them.
    bool vazioExato = false;
    // A value of a currency pair (a document's unit value, freight or insurance): the leave step
    // refuses a zero typed, but what a zero stored means is the pair's (a freight of zero with
    // no currency is no freight, written so by the include itself; a product's zero is refused
    // with the pair's own message), so the field's registered rule, which the include and alter
    // ask, judges the format alone.
    bool zeroDoPar = false;

    // The four sets in use.
    static ParametrosDecimal Conjunto13_7(int comprimentoMaximo = 25);
    static ParametrosDecimal Conjunto13_2(int comprimentoMaximo = 20);
    static ParametrosDecimal Conjunto9_5(int comprimentoMaximo = 17);
    static ParametrosDecimal Conjunto3_2(int comprimentoMaximo = 6);
    // Fluent setters for a page's table of fields.
    ParametrosDecimal& recusaZero(const QString& mensagem, const QList<plat::Pagina>& paginas = {});
    ParametrosDecimal& guardaCarga(std::function<bool()> predicado);

    // The widest value the set admits: as typed ("9999999999999,99") and as the field shows it
    // without focus ("9.999.999.999.999,99").
    QString maiorValor() const;
    QString maiorValorExibido() const;

    // "Formato inválido! Devem ser no máximo N inteiros e D decimais!"
    QString mensagemFormato() const;
};

// How a leave ended: accepted, or refused by the zero check or by the format check. Arrays
// whose further leave steps differ by the failure read this rather than a plain yes or no.
enum class SaidaDecimal { Aceita, Zero, Formato };

// A pasted text judged alone as a number of the set: blanks around it left out, an integer part
// of digits or of one to three digits then groups of exactly three after points, at most one
// comma, at most N integer and D decimal digits, at least one digit. The number without its
// points, or nothing when the text is no such number.
std::optional<QString> NumeroColado(const QString& colado, const ParametrosDecimal& p);
// Whether a field's whole text is a value of the set the change step leaves as it is: digits
// with at most one comma, at most N integer and D decimal digits, nothing the step would take
// back or put a comma into.
bool ValorDoCampo(const QString& texto, const ParametrosDecimal& p);

namespace CampoDecimal {
void GotFocus(plat::CampoTexto* campo);
void KeyPress(plat::CampoTexto* campo, const ParametrosDecimal& p, int& codigo);
void Change(plat::CampoTexto* campo, const ParametrosDecimal& p);
// The leave step's judgement: a zero the set refuses (mensagemZero), then more than N integers.
std::optional<plat::Recusa> Julga(const plat::CampoTexto* campo, const ParametrosDecimal& p);
// Registers that judgement as the field's rule, for a field whose steps a page wires itself
// (Aplica registers it); a value of a pair (zeroDoPar) without its zero check.
void DefineRegra(plat::CampoTexto* campo, const ParametrosDecimal& p);
// Leaving step; false when it reported a failure (the page's own further steps then stop).
bool LostFocus(plat::CampoTexto* campo, const ParametrosDecimal& p);
// The same leaving step, telling which check refused.
SaidaDecimal Sai(plat::CampoTexto* campo, const ParametrosDecimal& p);
// The leaving step's zero check alone, for an include or an alter: a value the field refuses as
// zero is never stored, however it came to stand there (a row an older database stored, a field
// left without its step). True when `campo` holds one: reported as leaving would report it, its
// message, its pages and the focus on it. A field without a zero message, or disabled, passes.
bool RecusaZero(plat::CampoTexto* campo, const ParametrosDecimal& p);
// A paste into the field (and an input method's commit of several characters) gives the value
// it shows or nothing: a NumeroColado, without its points, goes in at the selection or the
// caret when the field's text then is a ValorDoCampo; anything else changes nothing and shows
// nothing. What goes in runs the field's change step as typing does.
void JulgaColagem(plat::CampoTexto* campo, const ParametrosDecimal& p);
// Sets the field's format, length, widest value and paste judge without wiring any step, for a
// control array whose own handlers dispatch to these steps.
void Formata(plat::CampoMascarado* campo, const ParametrosDecimal& p);
// Sets the field's format and length and wires the four steps to its events.
void Aplica(plat::CampoMascarado* campo, const ParametrosDecimal& p);
} // namespace CampoDecimal

} // namespace vut
