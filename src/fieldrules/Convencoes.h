#pragma once
// The conventions every entry rule follows: selection on entry, the digit key filter, and the
// failure report of a check (one critical message titled with the system's name, the field's
// pages brought forward, the focus back on the field).
#include "platform/Foco.h"

#include <QString>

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

// A failed check of `campo`: the critical message with OK and the system's title, then the
// pages in order and the focus back on the field. The field's LostFocus stays quiet meanwhile.
// Within a program's fill of the entry (plat::Preenchimento) a message is shown once and the
// first field refused keeps the focus.
void FalhaCampo(QWidget* campo, const QString& mensagem, const QList<plat::Pagina>& paginas = {});

// The same failure where the pages come first, so the message shows over the field it is about.
void FalhaCampoPaginasAntes(QWidget* campo, const QString& mensagem, const QList<plat::Pagina>& paginas);

// A field rule's message that moves no focus ("Código NCM não encontrado!"): critical, OK,
// the system's title; the fields' LostFocus stays quiet while it shows.
void MensagemCampo(const QString& mensagem);

// For checks that show their own message: call the check inside, then the pages and focus.
// Usage: if (!RelataFalha(campo, paginas, [&]{ return ValidaCNPJ(d); })) ...
template <typename Verificacao>
bool RelataFalha(QWidget* campo, const QList<plat::Pagina>& paginas, Verificacao verificacao)
{
    plat::ReporteFalha reporte;
    if (verificacao())
        return true;
    plat::DevolveFoco(campo, paginas);
    return false;
}

} // namespace vut
