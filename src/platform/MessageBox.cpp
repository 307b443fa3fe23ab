#include "platform/MessageBox.h"

#include "platform/RetencaoSaida.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>

namespace plat {
namespace {
Respondedor& respondedorAtual()
{
    static Respondedor r;
    return r;
}

struct Botao {
    QString texto;
    Resposta resposta;
    QMessageBox::ButtonRole papel;
};

QList<Botao> BotoesCaixa(Botoes botoes)
{
    switch (botoes) {
    case Botoes::OK: return {{"OK", Resposta::OK, QMessageBox::AcceptRole}};
    case Botoes::OKCancela:
        return {{"OK", Resposta::OK, QMessageBox::AcceptRole}, {"Cancelar", Resposta::Cancela, QMessageBox::RejectRole}};
    case Botoes::AbortaRepeteIgnora:
        return {{"Anular", Resposta::Aborta, QMessageBox::RejectRole},
                {"Repetir", Resposta::Repete, QMessageBox::AcceptRole},
                {"Ignorar", Resposta::Ignora, QMessageBox::AcceptRole}};
    case Botoes::SimNaoCancela:
        return {{"&Sim", Resposta::Sim, QMessageBox::YesRole},
                {"&Não", Resposta::Nao, QMessageBox::NoRole},
                {"Cancelar", Resposta::Cancela, QMessageBox::RejectRole}};
    case Botoes::SimNao:
        return {{"&Sim", Resposta::Sim, QMessageBox::YesRole}, {"&Não", Resposta::Nao, QMessageBox::NoRole}};
    case Botoes::RepeteCancela:
        return {{"Repetir", Resposta::Repete, QMessageBox::AcceptRole},
                {"Cancelar", Resposta::Cancela, QMessageBox::RejectRole}};
    }
    return {};
}

QString TituloCaixa(const PedidoMensagem& pedido)
{
    // A box without a title of its own carries the program's name, never the executable's.
    return pedido.titulo.isEmpty() ? QCoreApplication::applicationName() : pedido.titulo;
}

// The tests that drive the built program on a real desktop learn which box was up from this
// line: title, text (its breaks as \n) and the button answered, tab-separated. Nothing is
// written unless VUT_REGISTRO_CAIXAS names a file.
void RegistraCaixa(const PedidoMensagem& pedido, Resposta resposta)
{
    const QString arquivo = qEnvironmentVariable("VUT_REGISTRO_CAIXAS");
    if (arquivo.isEmpty())
        return;
    QString botao;
    for (const Botao& b : BotoesCaixa(pedido.botoes))
        if (b.resposta == resposta)
            botao = QString(b.texto).remove(QLatin1Char('&'));
    const auto umaLinha = [](QString texto) {
        texto.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
        texto.replace(QLatin1Char('\r'), QStringLiteral("\\n"));
        texto.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        texto.replace(QLatin1Char('\t'), QLatin1Char(' '));
        return texto;
    };
    QFile f(arquivo);
    if (f.open(QIODevice::WriteOnly | QIODevice::Append))
        f.write((umaLinha(TituloCaixa(pedido)) + QLatin1Char('\t') + umaLinha(pedido.texto) + QLatin1Char('\t') + botao
                 + QLatin1Char('\n'))
                    .toUtf8());
}
} // namespace

Resposta MsgBox(const QString& texto, Icone icone, Botoes botoes, const QString& titulo, int botaoPadrao)
{
    const PedidoMensagem pedido{texto, icone, botoes, titulo, botaoPadrao};
    // A request to quit while the box is up waits for the answer and for what the caller does
    // with it: closing the box itself would answer for the clerk.
    const RetemSaida saida;
    const Resposta resposta = respondedorAtual() ? respondedorAtual()(pedido) : MostraCaixaMensagem(pedido);
    RegistraCaixa(pedido, resposta);
    return resposta;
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
    caixa.setWindowTitle(TituloCaixa(pedido));
    switch (pedido.icone) {
    case Icone::Nenhum: caixa.setIcon(QMessageBox::NoIcon); break;
    case Icone::Critico: caixa.setIcon(QMessageBox::Critical); break;
    case Icone::Pergunta: caixa.setIcon(QMessageBox::Question); break;
    case Icone::Exclamacao: caixa.setIcon(QMessageBox::Warning); break;
    case Icone::Informacao: caixa.setIcon(QMessageBox::Information); break;
    }

    const QList<Botao> lista = BotoesCaixa(pedido.botoes);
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
