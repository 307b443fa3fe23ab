#include "platform/MessageBox.h"

#include "platform/RetencaoSaida.h"

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>
#include <QtMath>
#include <QWindow>

#include <algorithm>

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

// The room a window manager's frame takes around the box: what is known of it by now (the box's
// own frame, or that of the window it comes from), and never less than Qt allows for a frame when
// it places a dialog (10 px across, 40 down).
QSize Moldura(const QWidget* caixa)
{
    int largura = 0;
    int altura = 0;
    if (const QWindow* janela = caixa->windowHandle()) {
        const QMargins m = janela->frameMargins();
        largura = m.left() + m.right();
        altura = m.top() + m.bottom();
    }
    const QWidget* pai = caixa->parentWidget() ? caixa->parentWidget()->window() : nullptr;
    if (pai && pai->isVisible()) {
        largura = std::max(largura, pai->frameGeometry().width() - pai->width());
        altura = std::max(altura, pai->frameGeometry().height() - pai->height());
    }
    return {std::max(largura, 10), std::max(altura, 40)};
}

// A box whose text would not fit the screen (a long list of what an operation left out, a line
// no word break can shorten) shows the text in a scrolled, selectable, read-only area, the box
// within the screen's free area: otherwise its lower part, OK button included, lies below the
// screen and the clerk can neither read the rest nor copy it. Every other box is QMessageBox's own.
class CaixaMensagem : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* evento) override
    {
        // QMessageBox lays the box out for its text as it shows it, and only then is its size known.
        QMessageBox::showEvent(evento);
        if (!evento->spontaneous() && !m_rolada && !cabe())
            rola();
    }

private:
    QRect livre() const { return screen()->availableGeometry(); }

    bool cabe() const
    {
        const QSize moldura = Moldura(this);
        return width() + moldura.width() <= livre().width() && height() + moldura.height() <= livre().height();
    }

    void rola();

    bool m_rolada = false;
};

void CaixaMensagem::rola()
{
    auto* rotulo = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grade = qobject_cast<QGridLayout*>(layout());
    if (!rotulo || !grade)
        return;
    m_rolada = true;

    const bool rico = rotulo->textFormat() == Qt::RichText
                      || (rotulo->textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
    auto* area = new QTextEdit(this);
    area->setObjectName(QStringLiteral("vut_msgbox_texto"));
    area->setReadOnly(true);
    area->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    area->setLineWrapMode(QTextEdit::WidgetWidth);
    area->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (rico)
        area->setHtml(text());
    else
        area->setPlainText(text());
    delete grade->replaceWidget(rotulo, area);
    rotulo->hide();
    // A child made after its window shows stays hidden, and out of the layout's sums, until shown.
    area->show();

    // What the box takes besides the text area: margins, icon, buttons.
    constexpr int PROVA = 4000;
    area->setMinimumSize(PROVA, PROVA);
    grade->invalidate();
    const QSize resto = grade->totalMinimumSize() - QSize(PROVA, PROVA);

    // As wide as its widest line, but within the screen, and never wider than QMessageBox lets
    // itself grow (it lays itself out again on every change of its layout).
    const QSize moldura = Moldura(this);
    const QRect tela = livre();
    const int limiteQt = tela.width() <= 1024 ? tela.width() : std::min(tela.width() - 480, 1000);
    const int larguraMaxima = std::min(tela.width() - moldura.width(), limiteQt);
    const int bordas = 2 * area->frameWidth();
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    QTextDocument medida;
    medida.setDefaultFont(area->font());
    medida.setDocumentMargin(area->document()->documentMargin());
    medida.setDefaultTextOption(area->document()->defaultTextOption());
    if (rico)
        medida.setHtml(text());
    else
        medida.setPlainText(text());
    const int larguraTexto = qCeil(medida.idealWidth()) + 1; // the cursor's width
    const int largura = std::clamp(resto.width() + larguraTexto + bordas + barra, std::min(width(), larguraMaxima),
                                   larguraMaxima);

    // As tall as its text, within the screen: the rest scrolls. A screen too small even for that
    // still gets a few lines to scroll.
    const int larguraArea = std::max(largura - resto.width(), bordas + barra + fontMetrics().averageCharWidth() * 10);
    medida.setTextWidth(larguraArea - bordas - barra);
    const int alturaArea = std::max(
        std::min(qCeil(medida.size().height()) + bordas, tela.height() - moldura.height() - resto.height()),
        bordas + fontMetrics().lineSpacing() * 3);

    // Its minimum is what QMessageBox sizes the box by, whenever it lays it out again.
    area->setMinimumSize(larguraArea, alturaArea);
    grade->invalidate();
    grade->activate();
    setFixedSize(grade->totalMinimumSize());

    // Placed again for its new size, its frame within the free area.
    adjustPosition(parentWidget());
    QPoint canto = pos();
    const int direita = std::max(tela.left(), tela.right() + 1 - width() - moldura.width());
    const int baixo = std::max(tela.top(), tela.bottom() + 1 - height() - moldura.height());
    canto.setX(std::clamp(canto.x(), tela.left(), direita));
    canto.setY(std::clamp(canto.y(), tela.top(), baixo));
    move(canto);
    setAttribute(Qt::WA_Moved, false); // placed by the box itself, as QDialog places it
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
    CaixaMensagem caixa(QApplication::activeWindow());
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
