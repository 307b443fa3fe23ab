#include "platform/Nomeado.h"

#include "platform/BotaoComando.h"
#include "platform/CampoTexto.h"
#include "platform/FocoVisivel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontInfo>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVariant>
#include <QVBoxLayout>

#include <algorithm>

namespace plat {

void marcaElemento(QWidget* w, const QString& nome, int indice)
{
    w->setObjectName(nome);
    w->setProperty(PROPRIEDADE_INDICE, indice);
}

void larguraEmCaracteres(QWidget* campo, int caracteres)
{
    const QFontMetrics fm(campo->font());
    campo->setFixedWidth(fm.horizontalAdvance(QString(caracteres, QLatin1Char('0'))) + 16);
}

namespace {

// How a page's scroll area holds its page: at the area's size, or at the page's least size.
// The area would take the height the page likes at its width for the least it must show where
// that height depends on the width (word-wrapped captions make it so), and scroll for the few
// pixels by which the grids' preferred heights exceed it: this layout keeps that question to
// itself. And where a control shown on the page makes the page taller or wider than the area
// gave it, the area measures again at once (Qt settles the layouts around a control shown in
// the same step, but an area hears of its page only from the next one): the control is never
// drawn or clicked squeezed in between.
class LayoutDaPagina : public QVBoxLayout {
public:
    LayoutDaPagina(QWidget* conteudo, QScrollArea* rolagem) : QVBoxLayout(conteudo), m_rolagem(rolagem)
    {
        setContentsMargins(0, 0, 0, 0);
    }
    bool hasHeightForWidth() const override { return false; }
    // A page is as wide as its controls need at its font (captions, numbers and codes whole),
    // and fills its area where that is wider. Its free-text boxes (names, descriptions, legal
    // grounds) share out the width of their rows, and the clerk reads them at the width they
    // have at PIXELS_DO_DESENHO on a screen LARGURA_DO_DESENHO wide: at a larger font, or on a
    // narrower screen (text enlarged by scaling the whole window), a page holding one is as
    // wide as that area in proportion to its font, and scrolls sideways where that is wider
    // than the area, rather than giving the boxes' room to what grew with the font.
    QSize minimumSize() const override
    {
        QSize minimo = QVBoxLayout::minimumSize();
        const int area = m_rolagem->maximumViewportSize().width();
        const int desenho = larguraDeDesenho(parentWidget(), area);
        if (desenho > std::max(area, minimo.width()) && temTextoLivre())
            minimo.setWidth(desenho);
        return minimo;
    }
    void setGeometry(const QRect& r) override
    {
        QVBoxLayout::setGeometry(r);
        const QSize minimo = minimumSize();
        if (r.width() < minimo.width() || r.height() < minimo.height()) {
            QEvent pedido(QEvent::LayoutRequest);
            QCoreApplication::sendEvent(m_rolagem, &pedido);
        }
    }

private:
    bool temTextoLivre() const
    {
        const QWidget* pagina = parentWidget();
        const auto caixas = pagina->findChildren<const CampoTexto*>();
        return std::any_of(caixas.cbegin(), caixas.cend(),
                           [pagina](const CampoTexto* c) { return c->textoLivre() && c->isVisibleTo(pagina); });
    }

    QScrollArea* m_rolagem;
};

} // namespace

int larguraDeDesenho(const QWidget* w, int area)
{
    const int pixels = QFontInfo(w->font()).pixelSize();
    const QScreen* tela = w->screen();
    const int falta = tela ? std::max(0, LARGURA_DO_DESENHO - tela->geometry().width()) : 0;
    return (area + falta) * pixels / PIXELS_DO_DESENHO;
}

namespace {

QScrollArea* poeNaRolagem(QScrollArea* rolagem, QWidget* pagina)
{
    SegueFocoNasRolagens();
    rolagem->setFrameShape(QFrame::NoFrame);
    // A scroll area takes the focus by default: Tab would stop on the page itself, an invisible
    // stop between the tab bar and the first field. The page follows the focus of its fields.
    rolagem->setFocusPolicy(Qt::NoFocus);
    rolagem->setWidgetResizable(true);
    auto* conteudo = new QWidget;
    (new LayoutDaPagina(conteudo, rolagem))->addWidget(pagina);
    rolagem->setWidget(conteudo);
    return rolagem;
}

// The top of a page that stays in view: always as tall as its controls, so it never scrolls
// down; where they are wider than the window it scrolls sideways on its own, and is taller
// by its bar. Qt shows that bar exactly when the least width of the contents passes the view.
class TopoDaPagina : public QScrollArea {
public:
    TopoDaPagina()
    {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override
    {
        const QWidget* conteudo = widget();
        if (!conteudo)
            return QScrollArea::minimumSizeHint();
        const QSize minimo = conteudo->minimumSizeHint();
        int altura = minimo.height() + 2 * frameWidth();
        if (minimo.width() > maximumViewportSize().width())
            altura += horizontalScrollBar()->sizeHint().height();
        return {QScrollArea::minimumSizeHint().width(), altura};
    }

protected:
    // A new width may show or hide the bar, and the contents may need another height.
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::Resize || e->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::event(e);
    }
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if (objeto == widget() && e->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(objeto, e);
    }
};

} // namespace

QWidget* paginaRolavel(QWidget* pagina) { return poeNaRolagem(new QScrollArea, pagina); }

QWidget* paginaRolavelSobTopo(QWidget* topo, QWidget* corpo)
{
    // The two parts read as one page: one margin between them, and no gap where the tab
    // control's own background would show.
    if (QLayout* l = topo->layout()) {
        const QMargins m = l->contentsMargins();
        l->setContentsMargins(m.left(), m.top(), m.right(), 0);
    }
    auto* pagina = new QWidget;
    auto* l = new QVBoxLayout(pagina);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(poeNaRolagem(new TopoDaPagina, topo));
    l->addWidget(paginaRolavel(corpo), 1);
    return pagina;
}

int larguraProporcional(const QWidget* w, const std::function<int(const QFontMetrics&)>& medida)
{
    const QFont fonte = w->font();
    const int propria = medida(QFontMetrics(fonte));
    const int pixels = QFontInfo(fonte).pixelSize();
    if (pixels <= PIXELS_DO_DESENHO)
        return propria;
    QFont desenho = fonte;
    desenho.setPixelSize(PIXELS_DO_DESENHO);
    return std::max(propria, (medida(QFontMetrics(desenho)) * pixels + PIXELS_DO_DESENHO - 1) / PIXELS_DO_DESENHO);
}

void larguraDeNome(CampoTexto* campo, int caracteres, int maisLongo)
{
    const QString digitos(caracteres, QLatin1Char('0'));
    campo->setMinimumWidth(
        larguraProporcional(campo, [&](const QFontMetrics& fm) { return fm.horizontalAdvance(digitos) + 16; }));
    // Upper-case letters, as the units and many names are written.
    campo->defineTextoMaisLongo(QString(maisLongo, QLatin1Char('N')));
    campo->setSizePolicy(QSizePolicy::Expanding, campo->sizePolicy().verticalPolicy());
}

QLabel* rotulo(const QString& texto, QWidget* campo)
{
    auto* l = new QLabel(texto);
    l->setBuddy(campo);
    return l;
}

namespace {

// A window has dozens of search buttons, and a style makes its icon by decoding the picture
// files again on every call: each style's icon is made once and shared, until the style goes.
QIcon iconeConsulta(QStyle* estilo)
{
    static QHash<const QStyle*, QIcon> icones;
    const auto achado = icones.constFind(estilo);
    if (achado != icones.cend())
        return *achado;
    QObject::connect(estilo, &QObject::destroyed, [estilo] { icones.remove(estilo); });
    return *icones.insert(estilo, estilo->standardIcon(QStyle::SP_FileDialogContentsView));
}

} // namespace

BotaoComando* botaoConsulta(const char* nome, QWidget* pai)
{
    auto* b = nomeado(new BotaoComando, nome);
    b->setIcon(iconeConsulta(pai->style()));
    b->setIconSize(QSize(16, 16));
    b->setFixedSize(b->minimumSizeHint().expandedTo(QSize(26, 24)));
    b->setToolTip(QStringLiteral("Pesquisar"));
    return b;
}

BotaoComando* botaoAcao(const char* texto, const char* nome)
{
    return nomeado(new BotaoComando(QString::fromUtf8(texto)), nome);
}

void Linha(QGridLayout* grade, int linha, std::initializer_list<Celula> celulas)
{
    int coluna = 0;
    for (const Celula& c : celulas) {
        if (c.campo) {
            QWidget* rotulado = c.rotulado ? c.rotulado : c.campo;
            grade->addWidget(rotulo(QString::fromUtf8(c.legenda), rotulado), linha, coluna, 1, c.colunas);
            grade->addWidget(c.campo, linha + 1, coluna, 1, c.colunas, c.estica ? Qt::Alignment() : Qt::AlignLeft);
        }
        coluna += c.colunas;
    }
}

QWidget* CodigoComBotao(CampoTexto* codigo, QWidget* botao)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(codigo);
    l->addWidget(botao);
    return w;
}

QHBoxLayout* CampoComConsulta(QWidget* campo, QWidget* consulta)
{
    auto* l = new QHBoxLayout;
    l->setSpacing(2);
    l->addWidget(campo);
    l->addWidget(consulta);
    l->addStretch();
    return l;
}

} // namespace plat
