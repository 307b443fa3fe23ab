#pragma once
// The conventions every entry rule follows: selection on entry, the digit key filter, and the
// failure report of a check (one critical message titled with the system's name, the field's
// pages brought forward, the focus back on the field).
#include "platform/Foco.h"

#include <QString>

#include <optional>

namespace plat { class CampoTexto; }

namespace vut {

// Entry step: the whole text selected, so the first key typed replaces it.
void SelecionaTudo(plat::CampoTexto* campo);

// Change step of a field held in capitals: each character that has a capital the record file
// carries becomes it (see MaiusculasWindows1252), so the text keeps its length and its code
// page; then the caret goes back to the end of the text.
void PoeEmMaiusculas(plat::CampoTexto* campo);

// Key filter of digit boxes: of the printable characters it keeps "0" to "9" only; Backspace
// and the other control codes (Enter, Esc, Ctrl+letter) pass.
void FiltraDigitos(int& codigo);

// A field rule's refusal in its usual box: critical, OK, the system's title.
plat::Recusa RecusaDoCampo(const QString& mensagem);

// The box of a refusal, as a field rule's message shows: nothing in a quiet pass over a stored
// value (plat::JulgandoCalado), once within a fill (plat::MostraNaAcao), none for a refusal
// without a word. The fields' LostFocus stays quiet while it shows.
void MostraRecusa(const plat::Recusa& recusa);

// A field rule's message that moves no focus ("Código NCM não encontrado!"): MostraRecusa of
// RecusaDoCampo.
void MensagemCampo(const QString& mensagem);

// A failed check of `campo`: its box (MostraRecusa), then the pages in order and the focus back
// on the field. The field's LostFocus stays quiet meanwhile. Within a program's fill of the entry
// (plat::Preenchimento) a message is shown once and the first field refused keeps the focus.
void RelataRecusa(QWidget* campo, const plat::Recusa& recusa, const QList<plat::Pagina>& paginas = {});
void FalhaCampo(QWidget* campo, const QString& mensagem, const QList<plat::Pagina>& paginas = {});
// A leave step's judgement said aloud: its refusal, if any, reported as RelataRecusa reports it.
// True when there was none.
bool Aceita(QWidget* campo, const std::optional<plat::Recusa>& recusa, const QList<plat::Pagina>& paginas = {});

// The same failure where the pages come first, so the message shows over the field it is about.
void FalhaCampoPaginasAntes(QWidget* campo, const QString& mensagem, const QList<plat::Pagina>& paginas);

// A field's rules registered with it (plat::CampoTexto::adicionaRegra), one judgement shared by
// its leave step, the quiet pass over a stored value and the include or alter.
// Usage: DefineRegra(campo, [campo, p] { return Julga(campo, p); });
void DefineRegra(plat::CampoTexto* campo, plat::Regra regra);

// The include's and alter's first step: every field of `entrada` that is enabled and shown is
// judged by its rules, typed or stored, visited or not. The first refusal is said aloud once
// (every page the field lies on brought forward, its box, the focus on it) and the step stores
// nothing: true. False when every field accepts its value.
bool RecusaEntrada(const QWidget* entrada);
// The same for one field that stands above several entries (an insumo's total above its kinds of
// document), while it is enabled and shown.
bool RecusaCampo(plat::CampoTexto* campo);

} // namespace vut
