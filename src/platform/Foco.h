#pragma once
// Focus handling for field failures. A field failing its leave check shows one message, brings
// its pages forward and takes the focus back. While that happens the fields' LostFocus stays
// quiet, so the focus moving back (or to a message box) runs neither this field's check again
// nor the check of the field the user was going to.
#include "platform/CampoTexto.h"

#include <QList>

#include <optional>

class QMouseEvent;
class QWidget;

namespace plat {

class Abas;
class CampoTexto;

// A page to bring forward: the tab control and the page's index. Outer control first.
struct Pagina {
    Abas* abas = nullptr;
    int indice = 0;
};

// True while a failure is being reported; entry fields then raise no LostFocus.
bool ReportandoFalha();

// Marks the span of a failure report; nests.
class ReporteFalha {
public:
    ReporteFalha();
    ~ReporteFalha();
    ReporteFalha(const ReporteFalha&) = delete;
    ReporteFalha& operator=(const ReporteFalha&) = delete;
};

// A leave step run on a stored value the clerk passes by (CampoTexto::valorDaCarga): the step's
// other work runs, but a failure it finds shows nothing and gives no field the focus back. Such
// a value its field refuses is told once, by the field's change step as the row loads where that
// step judges it, and refused by the include or alter that would store it (PrimeiraRecusa);
// leaving the field, the row, the kind, the page or the entry stays free.
bool JulgandoCalado();

class JulgamentoCalado {
public:
    explicit JulgamentoCalado(bool calado = true);
    ~JulgamentoCalado();
    JulgamentoCalado(const JulgamentoCalado&) = delete;
    JulgamentoCalado& operator=(const JulgamentoCalado&) = delete;

private:
    bool m_calado;
};

// A mark of the failure reports that gave a field the focus back: marks taken before and after a
// move of the focus differ when a leave step the move ran refused, whether the window was active
// (the field's focus-out event) or in the background (its step run without one, see AbreEntrada).
int MarcaDevolucoes();

// The span of an entry field's leave step (CampoTexto's); nests, the outer span the last to end.
class SaidaDeCampo {
public:
    SaidaDeCampo();
    ~SaidaDeCampo();
    SaidaDeCampo(const SaidaDeCampo&) = delete;
    SaidaDeCampo& operator=(const SaidaDeCampo&) = delete;

private:
    int m_marca;
};

// Whether the leave step that ended last refused (a failure report gave a field the focus back
// while it ran): for a control a press has given the focus before the press reaches it, whose
// own handling can no longer take a mark before the move (the tab bar's).
bool UltimaSaidaRecusada();

// Shows the pages in order, then gives the focus to the field; what cannot be done (a
// disabled page or field) is skipped, as the field rules ignore such failures. Within a fill
// (Preenchimento) only the fill's first failure moves them.
void DevolveFoco(QWidget* campo, const QList<Pagina>& paginas = {});

// The program filling an entry on one action of the clerk's: a grid row loaded into its fields,
// an option chosen (a kind of document, a number's form). Each field's change step judges what
// is written into it as typing would, so a row stored with three currency codes the currency
// table lacks fails three fields; but the clerk did one thing. While the outermost fill lasts,
// a field's message already shown in it is not shown again (MostraNaAcao), and the field first
// refused keeps the focus: later failures move neither pages nor focus. When it ends, of the
// fields it refused the one the clerk meets first in the entry (the window's Tab order; a load
// writes in its own order) gets the focus, its pages forward, whatever the fill did with the
// focus since (a row load ends on its grid); if a later step of the fill disabled or hid it,
// the focus goes back where the fill found it. Fills nest, an inner one part of the outer;
// outside a fill nothing of this applies, so a step run on its own reports as before.
class Preenchimento {
public:
    // `origem`: the control whose event starts the fill (the grid, the option), in the window
    // whose focus it finds.
    explicit Preenchimento(const QWidget* origem = nullptr);
    ~Preenchimento();
    Preenchimento(const Preenchimento&) = delete;
    Preenchimento& operator=(const Preenchimento&) = delete;

private:
    int m_excecoes;
};

// True while a fill is under way.
bool Preenchendo();

// Whether a field's failure message is to be shown now: always outside a fill; within one only
// the first time (recorded as shown).
bool MostraNaAcao(const QString& mensagem);

// For an include or an alter, which never stores a value its field refuses: the first of the
// fields of `entrada` (in the window's Tab order) that are enabled and shown within it (a page of
// the window in front of it hides none) and whose rules
// (CampoTexto::julga) refuse the value they hold, typed or stored, visited or not, with that
// refusal. None when every one accepts.
struct RecusaNaEntrada {
    CampoTexto* campo = nullptr;
    Recusa recusa;
};
std::optional<RecusaNaEntrada> PrimeiraRecusa(const QWidget* entrada);

// The pages `controle` lies on, outer tab control first.
QList<Pagina> PaginasDe(QWidget* controle);

// Gives the focus to `controle` as a step of the program moves it there, with every page it lies
// on brought forward first (outer tab control first): keys typed next go where the clerk sees
// them. A page change the field being left refuses, or a disabled page, leaves the focus where it
// is; a disabled control takes none. Unlike DevolveFoco this reports no failure.
void LevaFoco(QWidget* controle);

// Ends the entry in the control of `janela` that holds the focus (or would hold it, with the
// window not active), as a Tab out of it would: the focus leaves it for `janela` itself and
// the control's leave step (its LostFocus, checks and messages included) runs now. False when
// that step refused the value: its failure gave a field the focus back. `deixado`, when given,
// receives the control that was left (null when no control of the window held the focus).
// A field whose value the clerk has not changed since the program set it or a leave step
// accepted it (CampoTexto::valorEditado) is not left: its leave step does not run and the entry
// ends accepted, however the focus reached the field.
bool EncerraEntrada(QWidget* janela, QWidget** deixado = nullptr);

// The field whose entry is open: it took the focus from another control (CampoTexto) and its
// leave step has not run since. With its window in the background (a message box just answered,
// the activation not yet given back to the window), a click on the window or a step of the
// program moves the window's focus without any focus event, and the field would be left without
// its step: the click would then act on a value its step refuses. So a move of that window's
// focus off the field while the window is not active runs the field's leave step at once, on a
// value the clerk edited, as a move with the window active would; a refusal gives the field the
// focus back, and the click that moved it acts on nothing (PressaoRecusada).
void AbreEntrada(CampoTexto* campo);
void FechaEntrada(const CampoTexto* campo);

// A mouse press on a control that acts on a click (command button, grid, check box, option,
// list): true when the press must act on nothing, because a field failure is being reported
// or because the field being left refused and took the focus back.
bool PressaoRecusada(const QWidget* controle, const QMouseEvent* e);

} // namespace plat
