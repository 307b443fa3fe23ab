#include "platform/MessageBox.h"

#include "platform/RetencaoSaida.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>
#include <QtMath>
#include <QWindow>

#include <algorithm>
#include <numeric>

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

// A code between double quotes is never broken across lines: a blank at its end or start, which
// may be all that tells two codes apart, stays in sight before its closing quote. Between a pair
// of quotes (on one line of the text) every blank is shown as a no-break space, a tab too (as a
// record file writes it): Qt's layout breaks at any other blank, whatever the line-breaking rules
// say. Every other break those rules allow there gets a word joiner, which has no width. Where
// each character shown comes from in the box's text is kept, so that what is copied from the box
// is that text, never what was put in for the layout.
struct TextoMostrado {
    QString texto;
    QList<qsizetype> origem; // for each character shown its index in the box's text, then the length
};

constexpr char16_t JUNCAO = 0x2060; // word joiner: no width, no break on either side

// The quotes of `linha`, paired in order: an opening one at an even index, its closing one next.
QList<qsizetype> Aspas(const QString& linha)
{
    QList<qsizetype> aspas;
    for (qsizetype i = 0; i < linha.size(); ++i)
        if (linha.at(i) == u'"')
            aspas.append(i);
    aspas.resize(aspas.size() / 2 * 2);
    return aspas;
}

void UneEntreAspas(QString& linha, QList<qsizetype>& origem)
{
    QList<qsizetype> aspas = Aspas(linha);
    for (qsizetype par = 0; par < aspas.size(); par += 2)
        for (qsizetype i = aspas.at(par) + 1; i < aspas.at(par + 1); ++i)
            if (linha.at(i).isSpace() && linha.at(i).decompositionTag() != QChar::NoBreak)
                linha[i] = QChar::Nbsp;
    // A change can let in a break the rules did not allow before (after a hyphen, before a
    // no-break space): the next pass takes it away too. A few passes are all any text needs.
    for (int passo = 0; passo < 8 && !aspas.isEmpty(); ++passo) {
        QTextBoundaryFinder quebras(QTextBoundaryFinder::Line, linha);
        bool mudou = false;
        // From the end, so that a joiner put in moves nothing still to be looked at.
        for (qsizetype par = aspas.size() - 2; par >= 0; par -= 2) {
            for (qsizetype p = aspas.at(par + 1); p > aspas.at(par); --p) {
                quebras.setPosition(int(p));
                if (!quebras.isAtBoundary())
                    continue;
                linha.insert(p, QChar(JUNCAO));
                origem.insert(p, origem.at(p));
                mudou = true;
            }
        }
        if (!mudou)
            return;
        aspas = Aspas(linha);
    }
}

TextoMostrado SemQuebraEntreAspas(const QString& texto)
{
    TextoMostrado mostrado;
    qsizetype inicio = 0;
    for (;;) {
        qsizetype fim = texto.indexOf(u'\n', inicio);
        if (fim < 0)
            fim = texto.size();
        QString linha = texto.mid(inicio, fim - inicio);
        QList<qsizetype> origem(linha.size());
        std::iota(origem.begin(), origem.end(), inicio);
        UneEntreAspas(linha, origem);
        mostrado.texto += linha;
        mostrado.origem += origem;
        if (fim == texto.size())
            break;
        mostrado.texto += u'\n';
        mostrado.origem.append(fim);
        inicio = fim + 1;
    }
    mostrado.origem.append(texto.size());
    return mostrado;
}

// The box's text in a read-only, selectable text area. A selection copied is the box's own text
// between the same two points: no joiner or no-break space put in for the layout goes with it.
class AreaTexto : public QTextEdit {
public:
    AreaTexto(QWidget* pai, const QString& texto, const TextoMostrado& mostrado)
        : QTextEdit(pai), m_texto(texto), m_origem(mostrado.origem)
    {
    }

protected:
    QMimeData* createMimeDataFromSelection() const override
    {
        const QTextCursor cursor = textCursor();
        const qsizetype inicio = cursor.selectionStart();
        const qsizetype fim = cursor.selectionEnd();
        // A rich text is shown as it is, and copied as QTextEdit copies it.
        if (m_origem.isEmpty() || fim >= m_origem.size())
            return QTextEdit::createMimeDataFromSelection();
        auto* dados = new QMimeData;
        dados->setText(m_texto.mid(m_origem.at(inicio), m_origem.at(fim) - m_origem.at(inicio)));
        return dados;
    }

private:
    QString m_texto;
    QList<qsizetype> m_origem; // empty for a rich text, shown as it is
};

// A box whose text would not fit the screen (a long list of what an operation left out, a line
// no word break can shorten) shows the text in a scrolled, selectable, read-only area, the box
// within the screen's free area: otherwise its lower part, OK button included, lies below the
// screen and the clerk can neither read the rest nor copy it. A box that fits and names a code
// between quotes that a line could break inside shows its text in such an area too, without
// frame or background, sized as QMessageBox sizes its label: the label cannot hold the code
// together, as what it shows is the box's text itself (QMessageBox::text() reads it back).
// Every other box is QMessageBox's own.
// Ctrl+C copies the box's whole text, wherever the focus is, unless the clerk has selected part
// of it: then that part, as in any text.
class CaixaMensagem : public QMessageBox {
public:
    explicit CaixaMensagem(QWidget* pai)
        : QMessageBox(pai), m_rotulo(findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
    {
        if (m_rotulo)
            m_rotulo->installEventFilter(this);
    }

protected:
    void showEvent(QShowEvent* evento) override
    {
        // QMessageBox lays the box out for its text as it shows it, and only then is its size known.
        QMessageBox::showEvent(evento);
        if (evento->spontaneous() || m_area)
            return;
        m_mostrado = rico() ? TextoMostrado{text(), {}} : SemQuebraEntreAspas(text());
        if (!cabe())
            mostraNaArea(true);
        else if (m_mostrado.texto != text())
            mostraNaArea(false);
    }

    void keyPressEvent(QKeyEvent* evento) override
    {
        if (evento->matches(QKeySequence::Copy)) {
            copiaTudo();
            evento->accept();
            return;
        }
        QMessageBox::keyPressEvent(evento);
    }

    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        // The label and the area take Ctrl+C for themselves, and copy nothing without a selection.
        if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->matches(QKeySequence::Copy)) {
            const bool selecao = alvo == m_area ? m_area->textCursor().hasSelection()
                                                : alvo == m_rotulo && m_rotulo->hasSelectedText();
            if (!selecao) {
                copiaTudo();
                return true;
            }
        }
        return QMessageBox::eventFilter(alvo, evento);
    }

private:
    bool rico() const
    {
        return textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
    }

    void copiaTudo() const
    {
        QString texto = text();
        if (rico()) {
            QTextDocument documento;
            documento.setHtml(texto);
            texto = documento.toPlainText();
        }
        QGuiApplication::clipboard()->setText(texto);
    }

    QRect livre() const { return screen()->availableGeometry(); }

    bool cabe() const
    {
        const QSize moldura = Moldura(this);
        return width() + moldura.width() <= livre().width() && height() + moldura.height() <= livre().height();
    }

    void mostraNaArea(bool rolada);

    QLabel* m_rotulo; // QMessageBox's, which shows the text unless the area does
    TextoMostrado m_mostrado;
    QTextEdit* m_area = nullptr;
};

void CaixaMensagem::mostraNaArea(bool rolada)
{
    QLabel* rotulo = m_rotulo;
    auto* grade = qobject_cast<QGridLayout*>(layout());
    if (!rotulo || !grade)
        return;

    const bool html = rico();
    auto* area = new AreaTexto(this, text(), m_mostrado);
    m_area = area;
    area->setObjectName(QStringLiteral("vut_msgbox_texto"));
    area->setReadOnly(true);
    area->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    area->setLineWrapMode(QTextEdit::WidgetWidth);
    area->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->installEventFilter(this);
    if (html)
        area->setHtml(m_mostrado.texto);
    else
        area->setPlainText(m_mostrado.texto);
    delete grade->replaceWidget(rotulo, area);
    rotulo->hide();
    // A child made after its window shows stays hidden, and out of the layout's sums, until shown.
    area->show();

    // What the box takes besides the text area: margins, icon, buttons.
    constexpr int PROVA = 4000;
    area->setMinimumSize(PROVA, PROVA);
    grade->invalidate();
    const QSize resto = grade->totalMinimumSize() - QSize(PROVA, PROVA);

    // Never wider than QMessageBox lets itself grow (it lays itself out again on every change of
    // its layout), and within the screen.
    const QSize moldura = Moldura(this);
    const QRect tela = livre();
    const int limiteQt = tela.width() <= 1024 ? tela.width() : std::min(tela.width() - 480, 1000);
    const int larguraMaxima = std::min(tela.width() - moldura.width(), limiteQt);
    QTextDocument medida;
    const auto mede = [&](qreal margem, QTextOption::WrapMode quebra) {
        medida.setDefaultFont(area->font());
        medida.setDocumentMargin(margem);
        QTextOption opcao = area->document()->defaultTextOption();
        opcao.setWrapMode(quebra);
        medida.setDefaultTextOption(opcao);
        if (html)
            medida.setHtml(m_mostrado.texto);
        else
            medida.setPlainText(m_mostrado.texto);
    };
    constexpr int CURSOR = 1; // the width a line keeps for the text cursor

    int largura = 0;
    int alturaArea = 0;
    if (!rolada) {
        // As QMessageBox sizes its label for this text: as wide as the text if that stays within
        // the box QMessageBox made, otherwise that wide and wrapped, wider only for a run no break
        // may split (a quoted code with the words around it); no frame, no margin, no background.
        mede(0, QTextOption::WordWrap);
        if (rotulo->wordWrap())
            medida.setTextWidth(0);
        largura = std::max(width(), resto.width() + qCeil(medida.idealWidth()) + CURSOR);
        medida.setTextWidth(largura - resto.width());
        alturaArea = qCeil(medida.size().height());
        rolada = largura > larguraMaxima || resto.height() + alturaArea + moldura.height() > tela.height();
        if (!rolada) {
            area->setFrameShape(QFrame::NoFrame);
            area->viewport()->setAutoFillBackground(false);
            area->document()->setDocumentMargin(0);
        }
    }
    if (rolada) {
        // As wide as its widest line, but within the screen.
        const int bordas = 2 * area->frameWidth();
        const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
        mede(area->document()->documentMargin(), area->document()->defaultTextOption().wrapMode());
        const int larguraTexto = qCeil(medida.idealWidth()) + CURSOR;
        largura = std::clamp(resto.width() + larguraTexto + bordas + barra, std::min(width(), larguraMaxima),
                             larguraMaxima);

        // As tall as its text, within the screen: the rest scrolls. A screen too small even for
        // that still gets a few lines to scroll.
        const int larguraArea =
            std::max(largura - resto.width(), bordas + barra + fontMetrics().averageCharWidth() * 10);
        largura = resto.width() + larguraArea;
        medida.setTextWidth(larguraArea - bordas - barra);
        alturaArea = std::max(
            std::min(qCeil(medida.size().height()) + bordas, tela.height() - moldura.height() - resto.height()),
            bordas + fontMetrics().lineSpacing() * 3);
    }

    // Its minimum is what QMessageBox sizes the box by, whenever it lays it out again.
    area->setMinimumSize(largura - resto.width(), alturaArea);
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
