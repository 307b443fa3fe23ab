#pragma once
// The small layout helpers every declaration page builds its controls with: the name the
// handlers and tests find a control by, the element of a control array, a field's caption and
// the picture button that opens a lookup.
#include <QString>

#include <functional>
#include <initializer_list>

class QFontMetrics;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QWidget;

namespace plat {

class BotaoComando;
class CampoTexto;

// The dynamic property holding a control-array element's number.
inline constexpr const char* PROPRIEDADE_INDICE = "Index";

// Gives a control the name its handlers and the tests find it by, inline where it is made.
template <typename T>
T* nomeado(T* w, const QString& nome)
{
    w->setObjectName(nome);
    return w;
}

template <typename T>
T* nomeado(T* w, const char* nome)
{
    return nomeado(w, QString::fromLatin1(nome));
}

// Marks `w` as element `indice` of the control array `nome`.
void marcaElemento(QWidget* w, const QString& nome, int indice);

template <typename T>
T* elemento(T* w, const char* nome, int indice)
{
    marcaElemento(w, QString::fromLatin1(nome), indice);
    return w;
}

// A field just wide enough to show `caracteres` digits in its own font, so that a value of
// its full mask or length is shown whole.
void larguraEmCaracteres(QWidget* campo, int caracteres);

// The font size, in pixels, the declaration pages are laid out for.
inline constexpr int PIXELS_DO_DESENHO = 12;

// A width `medida` takes from a font's metrics, for `w`: at its own font, and above
// PIXELS_DO_DESENHO never less than at that size grown in proportion to the font, so that a box
// whose margins do not grow with its text keeps the share of its row it has there.
int larguraProporcional(const QWidget* w, const std::function<int(const QFontMetrics&)>& medida);

// The logical screen width the declaration pages are laid out for at PIXELS_DO_DESENHO.
inline constexpr int LARGURA_DO_DESENHO = 1024;

// The width an area `area` px wide would have on a screen of LARGURA_DO_DESENHO at
// PIXELS_DO_DESENHO, grown in proportion to `w`'s font: on a narrower screen the area is
// counted with what the screen lacks, at a larger font it grows as the font does.
int larguraDeDesenho(const QWidget* w, int area);

// A page of a declaration window inside a scroll area of its own, the only one on the page:
// where the page cannot fit, it scrolls as a whole, every control at its natural size,
// rather than squeezing controls or hiding buttons. A page made of a tab control is not put in
// one: each of that control's pages is, so that its tab bar stays in view above them and
// nothing scrolls beneath the bar. The page is as wide as its controls need and fills its area
// where that is wider; a page with a free-text box shown (CampoTexto::textoLivre) is at least
// larguraDeDesenho of its area, so that the box keeps the width it has at PIXELS_DO_DESENHO on
// a screen of LARGURA_DO_DESENHO, in proportion to the font: where that is wider than the area,
// the page scrolls sideways.
QWidget* paginaRolavel(QWidget* pagina);

// A page whose top part, `topo`, holds the choices that decide what the rest shows (a product,
// its destination, the kind of document): the top stays in view above `corpo`, which scrolls
// as paginaRolavel's page does. Where the chosen entry and its list are taller or wider than
// the window, bringing a field or the list into view scrolls the body alone, and the clerk
// keeps seeing what he chose. The top scrolls sideways on its own where its controls are wider
// than the window. Each control lies in one scroll area, as on any page.
QWidget* paginaRolavelSobTopo(QWidget* topo, QWidget* corpo);

// A read-only box showing a name or unit of the reference tables, up to `maisLongo` characters:
// never narrower than `caracteres` digits (in proportion above PIXELS_DO_DESENHO), as wide as its longest value where its row has room,
// and the whole text in its tooltip where not.
void larguraDeNome(CampoTexto* campo, int caracteres, int maisLongo);

// A field's caption; the buddy link lets accessibility tools name the field by it.
QLabel* rotulo(const QString& texto, QWidget* campo);

// The small picture button beside a code field that opens its lookup.
BotaoComando* botaoConsulta(const char* nome, QWidget* pai);

// A page's action button (Incluir, Alterar...), named.
BotaoComando* botaoAcao(const char* texto, const char* nome);

// Fields of an entry frame, each under its caption: a row of the frame's grid holds the
// captions, the next one the fields. A null field leaves its column empty.
struct Celula {
    const char* legenda;
    QWidget* campo;
    int colunas = 1;
    bool estica = false;          // takes the width of its columns
    QWidget* rotulado = nullptr;  // the field the caption names, when not `campo` itself
};
void Linha(QGridLayout* grade, int linha, std::initializer_list<Celula> celulas);

// The code box with its lookup button beside it, as one cell.
QWidget* CodigoComBotao(CampoTexto* codigo, QWidget* botao);
// A field with its lookup button close beside it, the rest of the row left empty.
QHBoxLayout* CampoComConsulta(QWidget* campo, QWidget* consulta);

} // namespace plat
