#include "platform/MessageBox.h"

#include "platform/RetencaoSaida.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace plat {
namespace {
Respondedor& respondedorAtual()
{
    static Respondedor r;
    return r;
}
} // namespace

Resposta MsgBox(const QString& texto, Icone icone, Botoes botoes, const QString& titulo, int botaoPadrao)
{
    const PedidoMensagem pedido{texto, icone, botoes, titulo, botaoPadrao};
    // A request to quit while the box is up waits for the answer and for what the caller does
    // with it: closing the box itself would answer for the clerk.
    const RetemSaida saida;
    if (respondedorAtual())
        return respondedorAtual()(pedido);
    return MostraCaixaMensagem(pedido);
}

Respondedor DefineRespondedor(Respondedor respondedor)
{
    Respondedor anterior = std::move(respondedorAtual());
    respondedorAtual() = std::move(respondedor);
    return anterior;
}

Resposta MostraCaixaMensagem(const PedidoMensagem& pedido)
{
    QMessageBox caixa(QApplication::activeWindow());
    // Callers break lines with a lone CR as well as with LF; a CR LF is one break.
    QString texto = pedido.texto;
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    caixa.setText(texto);
    // A box without a title of its own carries the program's name, never the executable's.
    caixa.setWindowTitle(pedido.titulo.isEmpty() ? QCoreApplication::applicationName() : pedido.titulo);
    switch (pedido.icone) {
    case Icone::Nenhum: caixa.setIcon(QMessageBox::NoIcon); break;
    case Icone::Critico: caixa.setIcon(QMessageBox::Critical); break;
    case Icone::Pergunta: caixa.setIcon(QMessageBox::Question); break;
    case Icone::Exclamacao: caixa.setIcon(QMessageBox::Warning); break;
    case Icone::Informacao: caixa.setIcon(QMessageBox::Information); break;
    }

    struct Botao { QString texto; Resposta resposta; QMessageBox::ButtonRole papel; };
    QList<Botao> lista;
    switch (pedido.botoes) {
    case Botoes::OK: lista = {{"OK", Resposta::OK, QMessageBox::AcceptRole}}; break;
    case Botoes::OKCancela:
        lista = {{"OK", Resposta::OK, QMessageBox::AcceptRole}, {"Cancelar", Resposta::Cancela, QMessageBox::RejectRole}};
        break;
    case Botoes::AbortaRepeteIgnora:
        lista = {{"Anular", Resposta::Aborta, QMessageBox::RejectRole},
                 {"Repetir", Resposta::Repete, QMessageBox::AcceptRole},
                 {"Ignorar", Resposta::Ignora, QMessageBox::AcceptRole}};
        break;
    case Botoes::SimNaoCancela:
        lista = {{"&Sim", Resposta::Sim, QMessageBox::YesRole},
                 {"&Não", Resposta::Nao, QMessageBox::NoRole},
                 {"Cancelar", Resposta::Cancela, QMessageBox::RejectRole}};
        break;
    case Botoes::SimNao:
        lista = {{"&Sim", Resposta::Sim, QMessageBox::YesRole}, {"&Não", Resposta::Nao, QMessageBox::NoRole}};
        break;
    case Botoes::RepeteCancela:
        lista = {{"Repetir", Resposta::Repete, QMessageBox::AcceptRole},
                 {"Cancelar", Resposta::Cancela, QMessageBox::RejectRole}};
        break;
    }
    QList<QAbstractButton*> botoes;
    for (const Botao& b : lista)
        botoes.append(caixa.addButton(b.texto, b.papel));
    const int padrao = qBound(1, pedido.botaoPadrao, int(botoes.size())) - 1;
    caixa.setDefaultButton(qobject_cast<QPushButton*>(botoes.at(padrao)));
    // Esc answers Cancel where there is one, as the clerks expect; otherwise the last button.
    for (int i = 0; i < lista.size(); ++i)
        if (lista.at(i).resposta == Resposta::Cancela)
            caixa.setEscapeButton(botoes.at(i));
    caixa.exec();
    const int escolhido = botoes.indexOf(caixa.clickedButton());
    if (escolhido < 0)
        return lista.constLast().resposta;
    return lista.at(escolhido).resposta;
}

} // namespace plat
