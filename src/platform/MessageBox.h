#pragma once
// Every message box of the program goes through MsgBox, so tests can answer them.
#include <QString>
#include <functional>

namespace plat {

enum class Icone { Nenhum, Critico, Pergunta, Exclamacao, Informacao };
enum class Botoes { OK, OKCancela, AbortaRepeteIgnora, SimNaoCancela, SimNao, RepeteCancela };
enum class Resposta { OK, Cancela, Aborta, Repete, Ignora, Sim, Nao };

struct PedidoMensagem {
    QString texto;
    Icone icone = Icone::Nenhum;
    Botoes botoes = Botoes::OK;
    QString titulo;      // empty: the box shows the program's name (the application's name)
    int botaoPadrao = 1; // 1-based, as the boxes' callers number their buttons
};

// Shows the box (or asks the installed answerer) and returns the button chosen.
Resposta MsgBox(const QString& texto, Icone icone = Icone::Nenhum, Botoes botoes = Botoes::OK,
                const QString& titulo = QString(), int botaoPadrao = 1);

using Respondedor = std::function<Resposta(const PedidoMensagem&)>;

// Replaces who answers the boxes; an empty answerer restores the real dialog.
// Returns the previous one.
Respondedor DefineRespondedor(Respondedor respondedor);

// The real modal dialog; the default answerer.
Resposta MostraCaixaMensagem(const PedidoMensagem& pedido);

} // namespace plat
