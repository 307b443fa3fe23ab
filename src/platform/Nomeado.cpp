#include "platform/Nomeado.h"

#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoTexto.h"

#include <QEvent>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVariant>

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

// A page that scrolls as a whole keeps the tab bars of its tab controls in view: a bar whose
// control's top has scrolled away is drawn at the visible top while the control is in view.
class PaginaRolavel : public QScrollArea {
public:
    PaginaRolavel()
    {
        connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { fixaBarras(); });
        connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { fixaBarras(); });
    }

protected:
    bool viewportEvent(QEvent* e) override
    {
        const bool tratado = QScrollArea::viewportEvent(e);
        if (e->type() == QEvent::Resize || e->type() == QEvent::LayoutRequest)
            fixaBarras();
        return tratado;
    }

private:
    void fixaBarras()
    {
        QWidget* conteudo = widget();
        if (!conteudo)
            return;
        const int topo = verticalScrollBar()->value();
        for (Abas* abas : conteudo->findChildren<Abas*>()) {
            // Only the controls on the page itself, not those inside another control's page
            // that is not shown.
            if (!abas->isVisibleTo(conteudo))
                continue;
            abas->defineDeslocamentoBarra(topo - abas->mapTo(conteudo, QPoint(0, 0)).y());
        }
    }
};

} // namespace

QWidget* paginaRolavel(QWidget* pagina)
{
    auto* rolagem = new PaginaRolavel;
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidgetResizable(true);
    rolagem->setWidget(pagina);
    return rolagem;
}

void larguraDeNome(CampoTexto* campo, int caracteres, int maisLongo)
{
    const QFontMetrics fm(campo->font());
    campo->setMinimumWidth(fm.horizontalAdvance(QString(caracteres, QLatin1Char('0'))) + 16);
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
