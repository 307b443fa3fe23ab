#pragma once
// A clerk's work on an opened declaration, page by page, as the round trip compares it: on every
// grid of every page each row clicked and altered unchanged, then one row's quantity changed, then
// one row included at another destination (another item of the invoice) where the window takes
// one, typed again there where the other item takes the row only so; then Salvar and Fechar.
// Every step is one the window must take on a declaration it has accepted: the walk takes no step
// the rules refuse. Each step is recorded under a key made of what the clerk sees (the page,
// the entries chosen in the lists the grid hangs on, the row's texts), with the messages it
// brought and, for a row's click, what the page's entry then shows; two walks of the same
// declaration, typed and read back, are compared step by step.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class QWidget;
namespace vut { class frmVUTKOR; class JanelaDeclaracao; }

namespace teste {

class Mensagens;

namespace passos {

// One grid of a page, and what its rows are worked with.
struct Grade {
    const char* nome;              // as a report names it: "DI", "DCR", "produto" ...
    const char* opcao;             // the option that shows it (a document kind, DCR or DCR-E), or none
    const char* grade;
    const char* quantidade;        // the field of the quantity change, or none
    // The destination list, or the item number field, of the include elsewhere; none where no
    // include elsewhere is one the window takes.
    const char* outro;
    const char* unidade = nullptr; // the unit list the entry shows the row's unit in, or none
    // What the row cannot take to another item of the individual window as it stands: the frame
    // of the document's entry, which choosing the other item empties and the walk types again
    // from the row; the product code's field, typed with a product that no PI com PPB item of the
    // invoice holds (it holds a product in one such item); the DCR number's field, typed with a
    // number that no DCR holds (a DCR number is held once). None where the row goes as it stands.
    const char* entrada = nullptr;
    const char* produto = nullptr;
    const char* numeroDCR = nullptr;
};

// A page (or sub-page) and its grids.
struct Pagina {
    const char* nome;
    QList<std::pair<const char*, int>> abas; // tab controls clicked in turn, and the page on each
    QList<const char*> donos;                // lists whose every entry is chosen in turn, nested
    QList<Grade> grades;
    const char* alterar;
    const char* incluir; // none: the page includes nowhere else
};

// Every page of each window that holds a grid, in the order the walk takes them.
const QList<Pagina>& PaginasMensal();
const QList<Pagina>& PaginasIndividual();

// A unit chosen for the rows of a product or insumo before the walk, as a clerk mends a row read
// back without one: the first row showing `codigo` on the page and grid named, clicked, the unit
// chosen in the grid's unit list, Alterar.
struct Unidade {
    QString pagina;
    QString grade;
    QString codigo;
    QString nome;
};

// One step: what the clerk saw after it (a row's click: the page's entry) and the messages it brought.
struct Passo {
    QStringList estado;
    QStringList mensagens;
};

// The steps of a walk by key, in the order they ran; `aberta` whether the window opened the
// declaration at all (a walk that never began has nothing to compare).
struct Percurso {
    QStringList ordem;
    QMap<QString, Passo> passos;
    bool aberta = false;
    // The document kinds included at another item, once for each include the window took: in the
    // individual window at another item of the invoice (DI, DSI, NFA, DCR-E, DCR), in the monthly
    // one at another destination (those, and an insumo's DI, DSI and NFA as "DI do insumo" ...).
    QStringList emOutroItem;
    int quantidade() const { return int(ordem.size()); }
};

// For a test of the walk itself: called with the window and the step's key just before the
// button of a step that asks the window for something (an Alterar, a quantity change, an include
// elsewhere, a unit chosen, Salvar), so that the test can make the window refuse it.
using AntesDoPasso = std::function<void(vut::JanelaDeclaracao*, const QString& chave)>;

// The stored declaration `id` opened in its window as the assistant opens it, the units chosen,
// every page walked, saved by Salvar and closed by Fechar (a question answered Não); the window
// closed in any case.
Percurso Percorre(vut::frmVUTKOR& principal, Mensagens& mensagens, const QString& id, bool mensal,
                  const QList<Unidade>& unidades = {}, const AntesDoPasso& antesDoPasso = {});

// What differs between the walk of the typed declaration and the walk of the same one read back,
// one line a step: a step missing from either, messages that differ (a step the typed one accepted
// and the read-back refused, or the other way), an entry shown otherwise.
QStringList Compara(const Percurso& digitada, const Percurso& devolvida);

// What went wrong in one walk whatever the other did, one line each: the declaration not opened,
// a step the walk could not take (a row or entry not found, a window not closed), and any step
// that brought a message (an unchanged Alterar, the quantity change, an include elsewhere, a unit
// chosen, Salvar, Fechar after it): each is one the window must take on a declaration it
// accepted. Only a page's notice on its entry that the declaration holds nothing for it is no
// failure. Two walks that fail alike compare equal; this is what fails them.
QStringList Falhas(const Percurso& percurso);

} // namespace passos
} // namespace teste
