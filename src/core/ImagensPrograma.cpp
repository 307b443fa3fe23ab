/*
 * Draws the program's pictures with QPainter, not from image files: the program icon, the splash
 * area, and the command icons of menus and toolbars. Every picture is laid out on a 16 by 16 grid
 * (Malha) scaled to the area being painted, so one drawing serves each pixel size. IconeComando
 * prefers the desktop theme's icon for a command. It falls back to the program's own drawing, and
 * it paints a mark over either picture where the mark alone tells two commands apart. DesenhaIcone
 * is shared by IconePrograma and DesenhaAbertura, so the icon and the splash picture match.
 */
#include "core/ImagensPrograma.h"

#include "core/frmVUTKOR.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <initializer_list>
#include <utility>

namespace vut {
namespace {

const QColor AZUL_ESCURO(0x12, 0x3a, 0x63);
const QColor AZUL(0x1f, 0x6f, 0xb2);
const QColor VERDE(0x2e, 0x9d, 0x4f);

// A picture's points on a 16 by 16 grid laid over its area, so one drawing serves every size.
struct Malha {
    QRectF r;
    // One grid unit is a sixteenth of the width, used for both axes, so the area is taken as
    // square.
    qreal u() const { return r.width() / 16.0; }
    QPointF operator()(qreal x, qreal y) const { return {r.left() + x * u(), r.top() + y * u()}; }
    QRectF area(qreal x0, qreal y0, qreal x1, qreal y1) const { return {(*this)(x0, y0), (*this)(x1, y1)}; }
    // A line never thinner than a pixel, whatever the size.
    QPen traco(const QColor& cor, qreal unidades, qreal minimo = 1.0) const
    {
        // The pen width is scaled to the size but never drops below minimo pixels; a mark asks 1.5
        // so it stays bold at 16 pixels.
        return QPen(cor, qMax(minimo, unidades * u()), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    }
};

QPainterPath Poligono(const Malha& m, std::initializer_list<QPointF> pontos)
{
    QPainterPath caminho;
    bool primeiro = true;
    for (const QPointF& ponto : pontos) {
        // The first point starts the path and each later point draws a line to it; closeSubpath
        // then joins the last point back to the first.
        if (std::exchange(primeiro, false))
            caminho.moveTo(m(ponto.x(), ponto.y()));
        else
            caminho.lineTo(m(ponto.x(), ponto.y()));
    }
    caminho.closeSubpath();
    return caminho;
}

// A sheet with a folded corner and lines of text.
void DesenhaFolha(QPainter& p, const Malha& m, qreal x0, qreal y0, qreal x1, qreal y1, int linhas)
{
    // The fold is 7/24 of the sheet's width: a sheet 12 units wide has a corner folded 3.5 units
    // down and across.
    const qreal d = (x1 - x0) * 7 / 24;
    p.setPen(m.traco(AZUL_ESCURO, 0.6));
    p.setBrush(Qt::white);
    p.drawPath(Poligono(m, {{x0, y0}, {x1 - d, y0}, {x1, y0 + d}, {x1, y1}, {x0, y1}}));
    p.setBrush(QColor(0xd6, 0xe4, 0xf2));
    p.drawPath(Poligono(m, {{x1 - d, y0}, {x1 - d, y0 + d}, {x1, y0 + d}}));
    p.setPen(m.traco(AZUL, 0.8));
    const qreal largura = x1 - x0;
    for (int i = 0; i < linhas; ++i) {
        // Text lines start 1.5 units under the fold and are spaced 2.2 units apart, so three lines
        // need about 6 units below the fold.
        const qreal y = y0 + d + 1.5 + 2.2 * i;
        // The last line ends further from the right edge (0.45 of the width against 0.2), so it
        // reads as the end of a paragraph.
        p.drawLine(m(x0 + largura / 6, y), m(x1 - largura * (i == linhas - 1 ? 0.45 : 0.2), y));
    }
}

void DesenhaIcone(QPainter& p, const QRectF& r)
{
    // Saved and restored, so the caller's painter keeps its pen, brush and hints.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const Malha m{r};
    DesenhaFolha(p, m, 2, 1, 14, 15, 3);
    // The check mark of a finished declaration.
    p.setPen(m.traco(VERDE, 1.4, 1.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath marca;
    marca.moveTo(m(8, 12.2));
    marca.lineTo(m(10, 13.8));
    marca.lineTo(m(13.5, 10));
    p.drawPath(marca);
    p.restore();
}

// The command pictures ----------------------------------------------------------------------

const QColor VERMELHO(0xc6, 0x28, 0x28);
const QColor AMARELO(0xf2, 0xb7, 0x05);

// A new sheet: the sheet with the spark of something new in its corner.
void DesenhaNova(QPainter& p, const Malha& m)
{
    DesenhaFolha(p, m, 2, 0.5, 12, 14, 3);
    p.setPen(m.traco(QColor(0x9a, 0x6a, 0x00), 0.4));
    p.setBrush(AMARELO);
    // An eight-pointed spark over the top-left corner, outside the sheet, which starts 2 units in.
    p.drawPath(Poligono(m, {{3, 0}, {4, 2}, {6, 3}, {4, 4}, {3, 6}, {2, 4}, {0, 3}, {2, 2}}));
}

// The monthly mark: a calendar page.
void MarcaMensal(QPainter& p, const Malha& m)
{
    p.setPen(m.traco(AZUL_ESCURO, 0.6));
    p.setBrush(Qt::white);
    p.drawRect(m.area(7.5, 8.5, 15.5, 15.5));
    p.setBrush(VERMELHO);
    // The red band is the calendar's header; the two short lines above it are its rings.
    p.drawRect(m.area(7.5, 8.5, 15.5, 10.8));
    p.drawLine(m(9.6, 7.5), m(9.6, 9.5));
    p.drawLine(m(13.4, 7.5), m(13.4, 9.5));
    p.setPen(Qt::NoPen);
    p.setBrush(AZUL);
    // Two rows of three blue cells: each cell is 1.3 units wide, and a new one starts every 2.3
    // units.
    for (int linha = 0; linha < 2; ++linha)
        for (int coluna = 0; coluna < 3; ++coluna)
            p.drawRect(m.area(8.6 + 2.3 * coluna, 11.7 + 1.9 * linha, 9.9 + 2.3 * coluna, 12.9 + 1.9 * linha));
}

// A coloured disc in the lower right corner, the pen left white for the sign drawn on it.
void DiscoDaMarca(QPainter& p, const Malha& m, const QColor& cor)
{
    p.setPen(m.traco(Qt::white, 0.6));
    p.setBrush(cor);
    p.drawEllipse(m.area(7.3, 7.3, 15.7, 15.7));
    // The pen is left white and thicker for the sign the caller draws next on the disc.
    p.setPen(m.traco(Qt::white, 1.3));
}

// The individual mark: one declaration, a "1" in a disc.
void MarcaIndividual(QPainter& p, const Malha& m)
{
    DiscoDaMarca(p, m, AZUL);
    // The stem of the "1", then its short stroke to the top.
    p.drawLine(m(11.9, 9.3), m(11.9, 13.8));
    p.drawLine(m(10.2, 10.7), m(11.9, 9.3));
}

void DesenhaAbrir(QPainter& p, const Malha& m)
{
    p.setPen(m.traco(QColor(0x8a, 0x64, 0x14), 0.6));
    p.setBrush(QColor(0xe0, 0xb0, 0x50));
    p.drawPath(Poligono(m, {{1, 2.5}, {5.5, 2.5}, {7, 4}, {13.5, 4}, {13.5, 13.5}, {1, 13.5}}));
    p.setBrush(QColor(0xf8, 0xd7, 0x7a));
    p.drawPath(Poligono(m, {{3.5, 7}, {15.5, 7}, {13.5, 13.5}, {1, 13.5}}));
}

void DesenhaSalvar(QPainter& p, const Malha& m)
{
    p.setPen(m.traco(AZUL_ESCURO, 0.6));
    p.setBrush(AZUL);
    p.drawRoundedRect(m.area(1.5, 1.5, 14.5, 14.5), m.u(), m.u());
    p.setBrush(QColor(0xd0, 0xd6, 0xdc));
    p.drawRect(m.area(4.5, 1.5, 11.5, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(AZUL_ESCURO);
    p.drawRect(m.area(9, 2.4, 10.6, 5.2));
    p.setPen(m.traco(AZUL_ESCURO, 0.4));
    p.setBrush(Qt::white);
    p.drawRect(m.area(3.5, 8.5, 12.5, 14.5));
}

// A bin in red, so that it never passes for a greyed button.
void DesenhaEliminar(QPainter& p, const Malha& m)
{
    const QColor escuro(0x8e, 0x1f, 0x1f);
    p.setPen(m.traco(escuro, 0.6));
    p.setBrush(QColor(0xe5, 0x73, 0x73));
    p.drawPath(Poligono(m, {{3.5, 5}, {12.5, 5}, {11.5, 15}, {4.5, 15}}));
    p.setBrush(Qt::NoBrush);
    p.drawRect(m.area(6, 2, 10, 3.5));
    p.setPen(m.traco(escuro, 1.2));
    p.drawLine(m(2.2, 3.8), m(13.8, 3.8));
    p.setPen(m.traco(escuro, 0.7));
    for (qreal x : {6.2, 8.0, 9.8})
        p.drawLine(m(x, 7), m(x, 13));
}

// The declaration's sheet with the red closing cross.
void DesenhaFechar(QPainter& p, const Malha& m)
{
    DesenhaFolha(p, m, 2, 0.5, 12, 14, 3);
    DiscoDaMarca(p, m, VERMELHO);
    // The cross is drawn with the white pen DiscoDaMarca leaves.
    p.drawLine(m(9.8, 9.8), m(13.2, 13.2));
    p.drawLine(m(13.2, 9.8), m(9.8, 13.2));
}

void DesenhaCopiar(QPainter& p, const Malha& m)
{
    DesenhaFolha(p, m, 1, 0.5, 10, 11, 2);
    DesenhaFolha(p, m, 6, 4.5, 15, 15.5, 3);
}

// A door and the arrow of leaving through it.
void DesenhaSair(QPainter& p, const Malha& m)
{
    p.setPen(m.traco(QColor(0x4e, 0x2f, 0x12), 0.6));
    p.setBrush(QColor(0x9c, 0x64, 0x30));
    p.drawRect(m.area(2, 1, 10, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf2, 0xd0, 0x60));
    p.drawEllipse(m.area(7.6, 7.6, 8.8, 8.8));
    p.setPen(m.traco(QColor(0x1d, 0x6e, 0x36), 0.5));
    p.setBrush(VERDE);
    p.drawPath(Poligono(m, {{6, 6.8}, {11, 6.8}, {11, 4.5}, {15.5, 8}, {11, 11.5}, {11, 9.2}, {6, 9.2}}));
}

void DesenhaSobre(QPainter& p, const Malha& m)
{
    p.setPen(m.traco(AZUL_ESCURO, 0.6));
    p.setBrush(AZUL);
    p.drawEllipse(m.area(1, 1, 15, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(m(8, 4.6)), 1.3 * m.u(), 1.3 * m.u());
    p.drawRect(m.area(6.9, 6.8, 9.1, 12.6));
}

using Desenho = void (*)(QPainter&, const Malha&);

struct Figura {
    // Names are tried in order; nullptr marks a missing second name.
    const char* temas[2]; // the theme's names for it, in order of preference
    Desenho desenho;      // the program's own picture
    // Only the two new-declaration rows carry a mark: they share the theme name and the drawing,
    // so the mark alone tells monthly from individual.
    Desenho marca;        // drawn over the theme's picture too: what tells two kinds apart
};

const Figura& FiguraDe(Comando comando)
{
    static const Figura figuras[] = {
        {{"document-new", nullptr}, DesenhaNova, MarcaMensal},
        {{"document-new", nullptr}, DesenhaNova, MarcaIndividual},
        {{"document-open", nullptr}, DesenhaAbrir, nullptr},
        {{"document-save", nullptr}, DesenhaSalvar, nullptr},
        {{"edit-delete", nullptr}, DesenhaEliminar, nullptr},
        {{"document-close", "window-close"}, DesenhaFechar, nullptr},
        {{"edit-copy", nullptr}, DesenhaCopiar, nullptr},
        {{"application-exit", nullptr}, DesenhaSair, nullptr},
        {{"help-about", nullptr}, DesenhaSobre, nullptr},
    };
    // Rows are chosen by the command's integer value, so their order must follow that of Comando.
    return figuras[int(comando)];
}

} // namespace

QPixmap IconePrograma(int lado)
{
    QPixmap imagem(lado, lado);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    DesenhaIcone(p, QRectF(0, 0, lado, lado));
    return imagem;
}

QIcon IconeComando(Comando comando)
{
    const Figura& f = FiguraDe(comando);
    QIcon tema;
    // The tema.isNull() test keeps the first name found; a later name is looked up only when the
    // earlier one is missing.
    for (const char* nome : f.temas)
        if (nome && tema.isNull() && QIcon::hasThemeIcon(QLatin1String(nome)))
            tema = QIcon::fromTheme(QLatin1String(nome));
    // A theme icon is used as it is only when there is no mark to add.
    if (!tema.isNull() && !f.marca)
        return tema;
    // Pictures for the normal mode only: the style greys them for a disabled button.
    QIcon icone;
    // Each size is drawn on its own grid, so small sizes get lines of their own and are not scaled
    // down from a large picture.
    for (int lado : {16, 22, 24, 32, 48}) {
        QPixmap imagem(lado, lado);
        imagem.fill(Qt::transparent);
        QPainter p(&imagem);
        p.setRenderHint(QPainter::Antialiasing);
        const Malha m{QRectF(0, 0, lado, lado)};
        if (tema.isNull()) {
            f.desenho(p, m);
        } else {
            const QPixmap base = tema.pixmap(QSize(lado, lado), 1.0);
            // The theme may return a smaller pixmap than asked for, so it is centred in the
            // square.
            p.drawPixmap((lado - base.width()) / 2, (lado - base.height()) / 2, base);
        }
        if (f.marca)
            f.marca(p, m);
        // Painting is ended before the pixmap is added to the icon.
        p.end();
        icone.addPixmap(imagem);
    }
    return icone;
}

void DesenhaAbertura(QPainter& p, const QRect& area)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fundo(area.topLeft(), area.bottomRight());
    fundo.setColorAt(0, AZUL_ESCURO);
    fundo.setColorAt(1, AZUL);
    p.fillRect(area, fundo);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.drawRect(area.adjusted(6, 6, -7, -7));

    // The icon's side is two fifths of the area's height, 36 pixels from the left edge and centred
    // vertically.
    const int lado = area.height() * 2 / 5;
    const QRect icone(area.left() + 36, area.top() + (area.height() - lado) / 2, lado, lado);
    DesenhaIcone(p, icone);

    const int x = icone.right() + 30;
    // The text column starts 30 pixels right of the icon and stops 24 pixels short of the right
    // edge.
    const QRect textos(x, area.top(), area.right() - x - 24, area.height());
    QFont titulo = p.font();
    titulo.setBold(true);
    // As large as fits beside the icon.
    for (int tamanho = area.height() / 8; tamanho > 8; --tamanho) {
        titulo.setPixelSize(tamanho);
        if (QFontMetrics(titulo).horizontalAdvance(TITULO_SISTEMA) <= textos.width())
            break;
    }
    p.setFont(titulo);
    p.setPen(Qt::white);
    // The title's box loses a fifth of the height at the bottom, and the version's box loses a
    // sixth at the top, so the title sits above the version.
    p.drawText(textos.adjusted(0, 0, 0, -area.height() / 5), Qt::AlignLeft | Qt::AlignVCenter, TITULO_SISTEMA);
    QFont menor = p.font();
    menor.setPixelSize(area.height() / 18);
    menor.setBold(false);
    p.setFont(menor);
    p.setPen(QColor(0xdc, 0xe8, 0xf4));
    p.drawText(textos.adjusted(0, area.height() / 6, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Versão ") + VERSAO_SISTEMA);
    p.restore();
}

} // namespace vut
