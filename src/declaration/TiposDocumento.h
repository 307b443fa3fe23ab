#pragma once
// The three kinds of import document a documents sub-page works on (DI, DSI, NF de aquisição):
// one option each, tested always in that order, and the kind's own procedures, to which the
// sub-page's shared Incluir, Alterar, Excluir and Limpar buttons pass their action.
#include "platform/MessageBox.h"

#include <QString>

#include <array>
#include <functional>
#include <initializer_list>
#include <utility>

class QWidget;
namespace plat { class BotaoOpcao; }


namespace vut {

struct ProcedimentosTipo {
    plat::BotaoOpcao* opcao = nullptr;
    std::function<void()> limpa;
    std::function<void()> carrega; // the kind's grid reload
    std::function<void()> inclui;
    std::function<void()> altera;
    std::function<void()> exclui;
};

class TiposDocumento {
public:
    // DI, DSI, NF, in the order the buttons test them.
    explicit TiposDocumento(std::array<ProcedimentosTipo, 3> tipos);

    // The first kind whose option is set, or none.
    const ProcedimentosTipo* escolhido() const;

    // Each runs the chosen kind's procedure; with no kind chosen nothing.
    void inclui() const;
    void altera() const;
    void exclui() const;
    void carregaGrade() const;
    // The chosen kind's clear, then its reload.
    void limpa() const;
    // Clear and reload with the window's clearing flag set, so that the reload's row handling
    // loads no document over the emptied entry nor changes the grid keys.
    void limpa(bool& controleLimpar) const;

    // Leaves no kind chosen; no option's handler runs.
    void desmarca() const;

    // The kinds' entry frames, DI DSI NF. An include or an alter first judges every field of its
    // entry by the field's rules, typed or stored, visited or not (RecusaEntrada): a value its
    // field refuses is never stored.
    void defineEntradas(std::array<QWidget*, 3> entradas);

private:
    std::array<ProcedimentosTipo, 3> m_tipos;
    std::array<QWidget*, 3> m_entradas{};
    // The values of the chosen kind's entry pass their fields' rules.
    bool guardadosAceitos(const ProcedimentosTipo* t) const;
};

// A choice a kind needs before it can be chosen (a product, an insumo, a destination): whether
// it is missing, the list where it is made and the message that asks for it.
struct EscolhaPrevia {
    bool falta = false;
    QWidget* lista = nullptr;
    QString mensagem;
    plat::Icone icone = plat::Icone::Critico;
};

// A kind just chosen through `opcao`: with a previous choice missing, the first one's message
// (OK only, the system's title, its icon), the option unset again (no option's handler runs)
// and the focus on its list, and false; nothing else changes, so what was chosen and typed
// stays.
// An alter or a delete acts on a document the user included or picked in the grid: without its
// key, the message and false.
bool DocumentoEscolhido(const QString& chave);
// A delete goes on only when the user answers Yes.
bool ConfirmaExclusao();

bool ConfereEscolhasPrevias(plat::BotaoOpcao* opcao, std::initializer_list<EscolhaPrevia> previas);

// The kinds' frames, entry and grid, DI DSI NF: shows the pair whose entry frame is `entrada`
// (none for null) and hides the others'; the shown pair first, or, `naOrdem`, each pair in
// the order given.
// A kind's entry just shown (none for null) is brought into view from its title and first row
// (MostraInicioDaEntrada).
void MostraFramesTipo(const std::array<std::pair<QWidget*, QWidget*>, 3>& pares, const QWidget* entrada,
                      bool naOrdem = false);

// The scroll area around the chosen kind's entry `entrada` as near its start as still shows the
// entry down to its first row: beneath kinds that stay in view, the entry from its title; on a
// page that scrolls as a whole, the kinds and what they belong to above it where the view
// holds them.
void MostraInicioDaEntrada(const QWidget* entrada);

} // namespace vut
