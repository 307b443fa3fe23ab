// The program on a 1024x768 screen: the main window within the screen's free area, status bar
// included, and both declaration windows usable in the area a child window gets there, at the
// size they open with and maximized, on every page, sub-page and document kind scrolled to its
// top, middle and bottom, with declarations holding the widest values their fields allow:
// nothing squashed below what it needs, no control under a tab bar, no page scrolling
// sideways, no caption, number or code cut, grid widths shared by column kind, names cut only
// with their whole text in the tooltip, destinations told apart, grids with four rows in view,
// scroll bars drawn where the view is from their first paint, every button and tab bar within
// reach, no needless scroll bar, disabled captions readable. At 9, 16 and 22 px: captions drawn
// whole and free-text boxes in their 12 px proportion, the pages scrolling sideways where they
// must.
#include "JanelaTeste.h"
#include "MensalTeste.h"
#include "ProcessoDoTeste.h"
#include "ProgramaDourado.h"

#include "assistant/frmAssistenteVUT.h"
#include "checks/Verificacoes.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "declaration/QuadrosValorDocumento.h"
#include "database/Conexao.h"
#include "fieldrules/CampoCodigoProduto.h"
#include "individual/frmVUTindividualNovo.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/CampoMascarado.h"
#include "platform/CampoTexto.h"
#include "platform/BotaoComando.h"
#include "platform/Cores.h"
#include "platform/FocoVisivel.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QToolTip>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

namespace {

QString Nome(const QWidget* w)
{
    QString nome = w->objectName();
    const QVariant indice = w->property("Index");
    if (indice.isValid())
        nome += QStringLiteral("(%1)").arg(indice.toInt());
    if (nome.isEmpty()) {
        nome = QString::fromLatin1(w->metaObject()->className());
        if (const auto* l = qobject_cast<const QLabel*>(w))
            nome += QStringLiteral(" \"%1\"").arg(l->text());
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            nome += QStringLiteral(" \"%1\"").arg(b->text());
        else if (const auto* g = qobject_cast<const QGroupBox*>(w))
            nome += QStringLiteral(" \"%1\"").arg(g->title());
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_"))) {
                nome += QStringLiteral(" em ") + p->objectName();
                break;
            }
    }
    return nome;
}

// Parts of other controls (a combo's list, a table's headers, a scroll area's bars) are judged
// with their control.
bool ParteDeOutro(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QComboBox*>(p)
            || qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QTabBar*>(p))
            return true;
    return false;
}

bool Controle(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w)
           || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
           || qobject_cast<const QGroupBox*>(w) || qobject_cast<const QAbstractItemView*>(w)
           || qobject_cast<const QTabWidget*>(w);
}

// Whether `w` can be brought into view: nothing around it cuts it off, except a scroll area,
// which shows any part of its contents by scrolling.
bool AoAlcance(const QWidget* w, const QWidget* janela)
{
    QRect r = w->rect(); // in the coordinates of `atual`
    const QWidget* atual = w;
    while (atual != janela) {
        const QWidget* pai = atual->parentWidget();
        if (!pai)
            return false;
        const auto* rolagem = qobject_cast<const QScrollArea*>(pai->parentWidget());
        if (rolagem && rolagem->widget() == atual) {
            // Anywhere inside the scrolled contents is reachable; the scroll area itself must be.
            if (!atual->rect().contains(r))
                return false;
            atual = rolagem;
            r = rolagem->rect();
            continue;
        }
        r.translate(atual->pos());
        if (!pai->rect().contains(r))
            return false;
        atual = pai;
    }
    return true;
}

using teste::Processa;

// The tooltip a hover over `w` at `ponto` brings up, or the one it carries of its own; empty when none.
QString DicaEm(QWidget* w, QPoint ponto)
{
    const QString texto = teste::Dica(w, ponto);
    return (texto.isEmpty() ? w->toolTip() : texto).trimmed();
}

QString DicaDe(QWidget* w) { return DicaEm(w, w->rect().center()); }

QString DicaDaCelula(plat::Grade* grade, int r, int c)
{
    const QModelIndex indice = grade->model()->index(r - 1, c);
    grade->scrollTo(indice);
    return DicaEm(grade->viewport(), grade->visualRect(indice).center());
}


// The part of `w` on screen: its rectangle cut by every widget around it (a scroll area's
// viewport among them), in the window's coordinates.
QRect Visivel(const QWidget* w, const QWidget* janela)
{
    QRect r(w->mapTo(janela, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && !r.isEmpty(); p = p->parentWidget()) {
        r &= QRect(p->mapTo(janela, QPoint(0, 0)), p->size());
        if (p == janela)
            break;
    }
    return r;
}

// No visible part of a control under a tab bar: the tab control itself, its pages and what
// holds it aside, a bar drawn over a page hides what the page shows there.
QStringList FalhasDeCobertura(QWidget* janela)
{
    QStringList falhas;
    const auto controles = janela->findChildren<QWidget*>();
    for (const QTabBar* barra : janela->findChildren<QTabBar*>()) {
        if (!barra->isVisible())
            continue;
        const QRect sobre = Visivel(barra, janela);
        if (sobre.isEmpty())
            continue;
        for (const QWidget* w : controles) {
            if (!w->isVisible() || ParteDeOutro(w) || !Controle(w) || w->isAncestorOf(barra))
                continue;
            const QRect parte = Visivel(w, janela) & sobre;
            if (!parte.isEmpty())
                falhas << QStringLiteral("%1: %2x%3 px sob as abas \"%4\"")
                              .arg(Nome(w))
                              .arg(parte.width())
                              .arg(parte.height())
                              .arg(barra->tabText(0));
        }
    }
    return falhas;
}

// A page that scrolls: down only (never sideways), its vertical bar only where its controls
// need more than the area, and its tab bars in view wherever it is scrolled to.
QStringList FalhasDaPagina(QScrollArea* rolagem)
{
    QStringList falhas;
    QWidget* conteudo = rolagem->widget();
    if (!conteudo)
        return falhas;
    const QString nome = rolagem->objectName().isEmpty() ? Nome(conteudo) : Nome(rolagem);
    if (rolagem->horizontalScrollBar()->isVisible())
        falhas << QStringLiteral("%1: barra horizontal da página, %2 px de largura mínima em %3 px")
                      .arg(nome)
                      .arg(conteudo->minimumSizeHint().width())
                      .arg(rolagem->viewport()->width());
    if (rolagem->verticalScrollBar()->isVisible()) {
        int fundo = 0;
        for (const QWidget* w : conteudo->findChildren<QWidget*>())
            if (w->isVisibleTo(conteudo) && Controle(w) && !ParteDeOutro(w) && !qobject_cast<const QGroupBox*>(w)
                && !qobject_cast<const QTabWidget*>(w))
                fundo = std::max(fundo, w->mapTo(conteudo, QPoint(0, w->height())).y());
        // The page's own margin below its last control needs no bar either.
        const int margem = conteudo->layout() ? conteudo->layout()->contentsMargins().bottom() : 0;
        if (fundo + margem < rolagem->viewport()->height())
            falhas << QStringLiteral("%1: barra vertical com os controles em %2 de %3 px")
                          .arg(nome)
                          .arg(fundo)
                          .arg(rolagem->viewport()->height());
    }
    const QRect vista = rolagem->viewport()->rect();
    for (const QTabBar* abas : conteudo->findChildren<QTabBar*>()) {
        if (!abas->isVisibleTo(conteudo))
            continue;
        // A tab control still in view keeps its bar in view.
        const QWidget* controle = abas->parentWidget();
        const QRect r(abas->mapTo(rolagem->viewport(), QPoint(0, 0)), abas->size());
        const QRect area(controle->mapTo(rolagem->viewport(), QPoint(0, 0)), controle->size());
        if (area.intersected(vista).height() >= r.height() && !vista.contains(r))
            falhas << QStringLiteral("%1: abas \"%2\" fora da vista").arg(nome, abas->tabText(0));
    }
    return falhas;
}

int MargemCelula(const plat::Grade* grade)
{
    return 2 * (grade->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grade) + 1);
}

// The numbers or codes of column c cut in the rows in view: as the cell draws them (the grid's
// own judgement), or by their width in whole pixels with the cell's margins.
QStringList NumerosCortados(plat::Grade* grade, int c)
{
    QStringList falhas;
    const int largura = grade->horizontalHeader()->sectionSize(c);
    for (int r = 1; r < std::min(grade->rows(), 20); ++r) {
        const QString texto = grade->textMatrix(r, c).trimmed();
        if (texto.isEmpty())
            continue;
        const int larguraTexto = grade->fontMetrics().horizontalAdvance(texto) + MargemCelula(grade);
        if (grade->celulaCortada(r, c) || larguraTexto > largura)
            falhas << QStringLiteral("%1: \"%2\" de %3 px na coluna \"%4\" de %5 px")
                          .arg(Nome(grade), texto)
                          .arg(larguraTexto)
                          .arg(grade->textMatrix(0, c))
                          .arg(largura);
    }
    return falhas;
}

// An editable code box (one that takes a whole product or insumo code) with each code of the
// full length in it, put in and taken out again without a word to the page: every one shows
// whole, as the box is drawn with the focus (room for the caret) and without it.
QStringList CodigosCortados(plat::CampoTexto* campo)
{
    QStringList falhas;
    if (campo->isReadOnly() || campo->comprimentoMaximo() != vut::CampoCodigoProduto::COMPRIMENTO)
        return falhas;
    const QSignalBlocker silencio(campo);
    const QString antes = campo->text();
    for (const char* codigo : vut::CampoCodigoProduto::CODIGOS_LARGOS) {
        campo->setText(QString::fromLatin1(codigo));
        if (campo->textoCortado())
            falhas << QStringLiteral("%1: \"%2\" cortado na caixa de %3 px").arg(Nome(campo), QLatin1String(codigo)).arg(campo->width());
    }
    campo->setText(antes);
    return falhas;
}

// What cuts a number or a code in the window as it is shown now: a grid's number or code
// column, an editable code box.
QStringList NumerosECodigosCortados(QWidget* janela)
{
    QStringList falhas;
    for (plat::Grade* grade : janela->findChildren<plat::Grade*>()) {
        if (!grade->isVisible())
            continue;
        for (int c = 0; c < grade->cols(); ++c)
            if (!grade->isColumnHidden(c)
                && (grade->tipoColuna(c) == plat::TipoColuna::Numero || grade->tipoColuna(c) == plat::TipoColuna::Codigo))
                falhas << NumerosCortados(grade, c);
    }
    for (plat::CampoTexto* campo : janela->findChildren<plat::CampoTexto*>())
        if (campo->isVisible())
            falhas << CodigosCortados(campo);
    return falhas;
}

// Where a caption draws its text: its lines at its font, wrapped as it wraps them, placed in
// its contents by its alignment (a text taller or wider than the label spills out of it).
QRect AreaDoTexto(const QLabel* l)
{
    const QRect area = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    int modo = int(QStyle::visualAlignment(l->layoutDirection(), l->alignment()));
    if (l->wordWrap())
        modo |= Qt::TextWordWrap;
    return l->fontMetrics().boundingRect(area, modo, l->text());
}

// The widget a caption is laid out in with the controls it could meet: the contents of the
// page's scroll area (wherever the page is scrolled to), or the window.
QWidget* RaizDaLegenda(QWidget* l, QWidget* janela)
{
    for (QWidget* p = l->parentWidget(); p && p != janela && p->parentWidget(); p = p->parentWidget())
        if (const auto* rolagem = qobject_cast<const QScrollArea*>(p->parentWidget()->parentWidget());
            rolagem && rolagem->widget() == p)
            return p;
    return janela;
}

// Every caption shown now drawn whole: its text inside its label and inside every frame
// around it, and no other control over any part of the text.
QStringList LegendasCortadas(QWidget* janela)
{
    QStringList falhas;
    for (QLabel* l : janela->findChildren<QLabel*>()) {
        if (!l->isVisible() || ParteDeOutro(l) || l->text().isEmpty() || Qt::mightBeRichText(l->text()))
            continue;
        const QString nome = Nome(l);
        const QRect texto = AreaDoTexto(l);
        if (!l->rect().contains(texto)) {
            falhas << QStringLiteral("%1: texto de %2x%3 px fora da legenda de %4x%5 px")
                          .arg(nome)
                          .arg(texto.width())
                          .arg(texto.height())
                          .arg(l->width())
                          .arg(l->height());
            continue;
        }
        QWidget* raiz = RaizDaLegenda(l, janela);
        QRect r = texto.translated(l->pos());
        for (const QWidget* p = l->parentWidget(); p != raiz; r.translate(p->pos()), p = p->parentWidget())
            if (!p->rect().contains(r)) {
                falhas << QStringLiteral("%1: texto cortado por %2").arg(nome, Nome(p));
                break;
            }
        const QRect naRaiz(l->mapTo(raiz, texto.topLeft()), texto.size());
        for (const QWidget* w : raiz->findChildren<QWidget*>()) {
            if (w == l || !w->isVisible() || ParteDeOutro(w) || !Controle(w) || w->isAncestorOf(l))
                continue;
            const QRect sobre = QRect(w->mapTo(raiz, QPoint(0, 0)), w->size()) & naRaiz;
            if (!sobre.isEmpty())
                falhas << QStringLiteral("%1: %2 sobre %3x%4 px do texto").arg(nome, Nome(w)).arg(sobre.width()).arg(sobre.height());
        }
    }
    return falhas;
}

// A box that takes or shows a free text (a name, a description, a legal ground): no number,
// date or code, whose widths are their characters'.
bool CaixaDeTextoLivre(const QWidget* w)
{
    const auto* c = qobject_cast<const plat::CampoTexto*>(w);
    return c && !qobject_cast<const plat::CampoMascarado*>(c) && c->minimumWidth() != c->maximumWidth()
           && c->comprimentoMaximo() != vut::CampoCodigoProduto::COMPRIMENTO;
}

// The free-text boxes shown now, by the page's path and their names, with their widths.
void LargurasLivres(QWidget* janela, const QString& caminho, QHash<QString, int>& larguras)
{
    for (plat::CampoTexto* c : janela->findChildren<plat::CampoTexto*>())
        if (c->isVisible() && !ParteDeOutro(c) && CaixaDeTextoLivre(c))
            larguras.insert(caminho + QStringLiteral(": ") + Nome(c), c->width());
}

// A grid's columns by the kinds its page gave them: numbers and codes whole; every other column
// at least at its least width; where those do not fit, a bar of the grid's own with every column
// at its least width; else destinations read apart and up to their longest name, codes and
// empty columns no wider than they need, names cut only with their tooltip.
QStringList FalhasDaGrade(plat::Grade* grade)
{
    QStringList falhas;
    const QString nome = Nome(grade);
    const int linhas = grade->viewport()->height() / grade->verticalHeader()->defaultSectionSize();
    if (linhas < 4)
        falhas << QStringLiteral("%1: %2 linhas à vista").arg(nome).arg(linhas);
    const QHeaderView* titulos = grade->horizontalHeader();
    const int vista = grade->viewport()->width();
    const bool barra = grade->horizontalScrollBar()->isVisible();
    int minimas = 0;
    for (int c = 0; c < grade->cols(); ++c) {
        if (grade->isColumnHidden(c))
            continue;
        minimas += grade->larguraMinima(c);
        const QString titulo = grade->textMatrix(0, c);
        const plat::TipoColuna tipo = grade->tipoColuna(c);
        const int largura = titulos->sectionSize(c);
        if (!titulo.isEmpty() && tipo == plat::TipoColuna::Fixa)
            falhas << QStringLiteral("%1: coluna \"%2\" sem tipo").arg(nome, titulo);
        const int precisa = std::max(grade->larguraMinima(c), titulos->sectionSizeHint(c));
        if (largura < precisa)
            falhas << QStringLiteral("%1: coluna \"%2\" de %3 px, precisa de %4").arg(nome, titulo).arg(largura).arg(precisa);
        const bool soMinima = barra || tipo == plat::TipoColuna::Codigo || tipo == plat::TipoColuna::Numero
                              || tipo == plat::TipoColuna::Fixa || !grade->colunaComValor(c);
        if (soMinima && largura != grade->larguraMinima(c))
            falhas << QStringLiteral("%1: coluna \"%2\" de %3 px além dos %4 de que precisa")
                          .arg(nome, titulo)
                          .arg(largura)
                          .arg(grade->larguraMinima(c));
        if (tipo == plat::TipoColuna::Destino) {
            if (largura > grade->larguraMaxima(c))
                falhas << QStringLiteral("%1: destino \"%2\" de %3 px além do mais longo").arg(nome, titulo).arg(largura);
            QSet<QString> vistos;
            const QStringList destinos = teste::Consulta(QStringLiteral("SELECT NM_LOCAL_DESTINO FROM LOCAL_DESTINO"));
            for (const QString& destino : destinos)
                vistos.insert(grade->fontMetrics().elidedText(destino, Qt::ElideRight, largura - MargemCelula(grade)));
            if (vistos.size() != destinos.size())
                falhas << QStringLiteral("%1: destinos iguais na coluna \"%2\" de %3 px").arg(nome, titulo).arg(largura);
        }
        // The cells of the rows in view: numbers and codes whole, anything else whole or in
        // its tooltip.
        if (tipo == plat::TipoColuna::Numero || tipo == plat::TipoColuna::Codigo) {
            falhas << NumerosCortados(grade, c);
            continue;
        }
        for (int r = 1; r < std::min(grade->rows(), 20); ++r) {
            const QString texto = grade->textMatrix(r, c).trimmed();
            if (texto.isEmpty())
                continue;
            const int larguraTexto = grade->fontMetrics().horizontalAdvance(texto) + MargemCelula(grade);
            if ((grade->celulaCortada(r, c) || larguraTexto > largura) && DicaDaCelula(grade, r, c) != texto)
                falhas << QStringLiteral("%1: \"%2\" cortado na coluna \"%3\" sem dica").arg(nome, texto, titulo);
        }
    }
    // The spare width reaches a name only once the destinations have their longest names.
    bool destinoCurto = false;
    bool nomeAlargado = false;
    for (int c = 0; c < grade->cols(); ++c) {
        if (grade->isColumnHidden(c) || !grade->colunaComValor(c))
            continue;
        if (grade->tipoColuna(c) == plat::TipoColuna::Destino && titulos->sectionSize(c) < grade->larguraMaxima(c))
            destinoCurto = true;
        if (grade->tipoColuna(c) == plat::TipoColuna::Nome && titulos->sectionSize(c) > grade->larguraMinima(c))
            nomeAlargado = true;
    }
    if (destinoCurto && nomeAlargado)
        falhas << QStringLiteral("%1: nomes alargados antes do destino").arg(nome);
    // A bar only where the columns at their least widths (numbers whole) are wider than the
    // grid; then the grid alone scrolls to every column.
    if (barra && minimas <= vista)
        falhas << QStringLiteral("%1: barra horizontal com %2 px de colunas em %3 px").arg(nome).arg(minimas).arg(vista);
    if (!barra && titulos->length() > vista)
        falhas << QStringLiteral("%1: colunas de %2 px em %3 px sem barra").arg(nome).arg(titulos->length()).arg(vista);
    if (barra && grade->horizontalScrollBar()->maximum() < titulos->length() - vista)
        falhas << QStringLiteral("%1: %2 px de colunas fora do alcance da barra")
                      .arg(nome)
                      .arg(titulos->length() - vista - grade->horizontalScrollBar()->maximum());
    return falhas;
}

// What a clerk would find wrong in the window as it is shown now, one line per fault.
QStringList FalhasDeLayout(QWidget* janela)
{
    QStringList falhas;
    const auto controles = janela->findChildren<QWidget*>();
    for (QWidget* w : controles) {
        if (!w->isVisible() || ParteDeOutro(w) || !Controle(w))
            continue;
        const QString nome = Nome(w);
        const QSize minimo = w->minimumSizeHint().expandedTo(w->minimumSize());
        if (w->width() < minimo.width() || w->height() < minimo.height())
            falhas << QStringLiteral("%1: %2x%3, precisa de %4x%5")
                          .arg(nome)
                          .arg(w->width())
                          .arg(w->height())
                          .arg(minimo.width())
                          .arg(minimo.height());

        if (const auto* l = qobject_cast<const QLabel*>(w); l && !l->wordWrap() && !l->text().isEmpty()
            && !Qt::mightBeRichText(l->text())) {
            const int texto = l->fontMetrics().horizontalAdvance(l->text());
            if (texto > l->contentsRect().width())
                falhas << QStringLiteral("%1: texto de %2 px em %3 px").arg(nome).arg(texto).arg(l->contentsRect().width());
        }

        if (const auto* lista = qobject_cast<const QComboBox*>(w)) {
            QStyleOptionComboBox opcao;
            opcao.initFrom(lista);
            opcao.editable = lista->isEditable();
            const int campo =
                lista->style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, lista).width();
            for (int i = 0; i < lista->count(); ++i) {
                const int texto = lista->fontMetrics().horizontalAdvance(lista->itemText(i));
                if (texto > campo) {
                    falhas << QStringLiteral("%1: \"%2\" (%3 px) em %4 px").arg(nome, lista->itemText(i)).arg(texto).arg(campo);
                    break;
                }
            }
        }

        if (auto* grade = qobject_cast<plat::Grade*>(w))
            falhas << FalhasDaGrade(grade);

        // A read-only box shows its value whole, or gives it in its tooltip.
        if (auto* campo = qobject_cast<plat::CampoTexto*>(w); campo && (!campo->isEnabled() || campo->isReadOnly())
            && campo->textoCortado() && DicaDe(campo) != campo->displayText().trimmed())
            falhas << QStringLiteral("%1: \"%2\" cortado em %3 px sem dica").arg(nome, campo->displayText()).arg(campo->width());
        // An editable code box shows a whole code.
        if (auto* campo = qobject_cast<plat::CampoTexto*>(w))
            falhas << CodigosCortados(campo);

        if (const auto* l = qobject_cast<const QLabel*>(w); l && !l->isEnabled() && !l->text().isEmpty()) {
            const double contraste = plat::Contraste(l->palette().color(QPalette::Disabled, QPalette::WindowText),
                                                     l->palette().color(QPalette::Disabled, QPalette::Window));
            if (contraste < 4.5)
                falhas << QStringLiteral("%1: legenda desabilitada com contraste %2:1").arg(nome).arg(contraste, 0, 'f', 1);
        }

        if (qobject_cast<const QAbstractButton*>(w) && !AoAlcance(w, janela))
            falhas << QStringLiteral("%1: fora do alcance").arg(nome);

        int rolagens = 0;
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (qobject_cast<const QScrollArea*>(p))
                ++rolagens;
        if (rolagens > 1)
            falhas << QStringLiteral("%1: dentro de %2 áreas de rolagem").arg(nome).arg(rolagens);
    }
    for (QScrollArea* rolagem : janela->findChildren<QScrollArea*>())
        if (rolagem->isVisible() && !ParteDeOutro(rolagem))
            falhas << FalhasDaPagina(rolagem);
    falhas << LegendasCortadas(janela);
    falhas << FalhasDeCobertura(janela);
    return falhas;
}

// The same, with every page that scrolls scrolled to its top, its middle and its bottom.
QStringList FalhasRolando(QWidget* janela)
{
    QStringList falhas;
    QList<QScrollArea*> paginas;
    for (QScrollArea* rolagem : janela->findChildren<QScrollArea*>())
        if (rolagem->isVisible() && !ParteDeOutro(rolagem) && rolagem->verticalScrollBar()->maximum() > 0)
            paginas << rolagem;
    if (paginas.isEmpty())
        return FalhasDeLayout(janela);
    for (QScrollArea* rolagem : std::as_const(paginas)) {
        QScrollBar* barra = rolagem->verticalScrollBar();
        const int fim = barra->maximum();
        for (const auto& [posicao, onde] : {std::pair{0, "topo"}, {fim / 2, "meio"}, {fim, "fundo"}}) {
            barra->setValue(posicao);
            Processa();
            for (const QString& f : FalhasDeLayout(janela))
                falhas << QStringLiteral("(%1) %2").arg(QLatin1String(onde), f);
        }
        barra->setValue(0);
        Processa();
    }
    return falhas;
}

// Every scroll bar of a grid, at its first paint, drawn for the view it scrolls: the
// horizontal one at the columns' offset, its thumb as long as the part of them in view; the
// vertical one at the first row in view, its page the rows in view.
class PrimeiraPintura : public QObject {
public:
    QStringList falhas;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::Paint)
            return false;
        auto* barra = qobject_cast<QScrollBar*>(objeto);
        if (!barra || m_vistas.contains(barra))
            return false;
        plat::Grade* grade = nullptr;
        for (QWidget* p = barra->parentWidget(); p && !grade; p = p->parentWidget())
            grade = qobject_cast<plat::Grade*>(p);
        if (!grade)
            return false;
        m_vistas.insert(barra);
        QString falha;
        if (barra->orientation() == Qt::Horizontal) {
            const QHeaderView* titulos = grade->horizontalHeader();
            const int vista = grade->viewport()->width();
            const int alem = std::max(0, titulos->length() - vista);
            if (barra->value() != titulos->offset() || barra->pageStep() != vista || barra->maximum() != alem)
                falha = QStringLiteral("barra horizontal em %1 de %2, página %3; colunas em %4 de %5, %6 à vista")
                            .arg(barra->value())
                            .arg(barra->maximum())
                            .arg(barra->pageStep())
                            .arg(titulos->offset())
                            .arg(alem)
                            .arg(vista);
        } else {
            const QHeaderView* linhas = grade->verticalHeader();
            const int altura = linhas->defaultSectionSize();
            const int aVista = std::max(1, grade->viewport()->height() / altura);
            const int total = grade->rows() - 1;
            if (linhas->offset() != barra->value() * altura || barra->pageStep() != aVista
                || barra->maximum() != std::max(0, total - aVista))
                falha = QStringLiteral("barra vertical em %1 de %2, página %3; linhas a partir de %4 de %5, %6 à vista")
                            .arg(barra->value())
                            .arg(barra->maximum())
                            .arg(barra->pageStep())
                            .arg(linhas->offset() / altura)
                            .arg(total)
                            .arg(aVista);
        }
        if (!falha.isEmpty())
            falhas << Nome(grade) + QStringLiteral(": ") + falha;
        return false;
    }

private:
    QSet<const QScrollBar*> m_vistas;
};

// The tab controls directly inside `pagina` (not inside another tab control of it).
QList<plat::Abas*> AbasInternas(QWidget* pagina, const plat::Abas* externa)
{
    QList<plat::Abas*> internas;
    for (plat::Abas* a : pagina->findChildren<plat::Abas*>()) {
        const QWidget* p = a->parentWidget();
        while (p && !qobject_cast<const plat::Abas*>(p))
            p = p->parentWidget();
        if (p == externa)
            internas << a;
    }
    return internas;
}

// Every page of `abas`, and inside each every page of its own tab controls, and on a page
// without them every document kind its options offer: `verifica` runs on each with its path.
void Percorre(plat::Abas* abas, const QString& caminho, const std::function<void(const QString&)>& verifica)
{
    for (int i = 0; i < abas->count(); ++i) {
        const QString aqui = caminho + QLatin1Char('/') + abas->tabText(i).remove(QLatin1Char('&'));
        if (!abas->isTabEnabled(i))
            continue;
        abas->setTab(i);
        Processa();
        QWidget* pagina = abas->widget(i);
        if (abas->currentWidget() != pagina) {
            verifica(aqui + QStringLiteral(" (recusada)"));
            qWarning("%s: página recusada", qPrintable(aqui));
            continue;
        }
        const QList<plat::Abas*> internas = AbasInternas(pagina, abas);
        bool percorridas = false;
        for (plat::Abas* interna : internas)
            if (interna->isVisible() && interna->isEnabled()) {
                Percorre(interna, aqui, verifica);
                percorridas = true;
            }
        if (percorridas)
            continue;
        verifica(aqui);
        // The general data's options are no document kinds (and a CPF chosen there would leave
        // the recipient's number to be typed before any other page opens).
        if (caminho.isEmpty() && i == 0)
            continue;
        // The document kinds ask for the product or insumo first: the first of each list, where
        // choosing one fills the next.
        for (int passo = 0; passo < 3; ++passo)
            for (plat::Lista* lista : pagina->findChildren<plat::Lista*>())
                if (lista->isVisible() && lista->isEnabled() && lista->listIndex() < 0 && lista->listCount() > 0) {
                    lista->setListIndex(0);
                    Processa();
                }
        for (plat::BotaoOpcao* opcao : pagina->findChildren<plat::BotaoOpcao*>()) {
            if (!opcao->isVisible() || !opcao->isEnabled())
                continue;
            opcao->setValue(true);
            Processa();
            verifica(aqui + QLatin1Char('/') + opcao->text().remove(QLatin1Char('&')));
        }
    }
}

// A text of `n` characters, as a clerk's long names read (words and blanks, upper and lower case).
QString TextoDe(int n, const QString& palavras)
{
    QString t;
    while (t.size() < n)
        t += palavras + QLatin1Char(' ');
    t.truncate(n);
    return t.trimmed().leftJustified(n, QLatin1Char('X'));
}

void Executa(const QString& sql, const QVariantList& valores = {})
{
    QSqlQuery q(vut::cn->db());
    q.prepare(sql);
    for (const QVariant& v : valores)
        q.addBindValue(v);
    if (!q.exec())
        qFatal("widening failed: %s", qPrintable(sql));
}

// Every product and insumo code at the 15 characters its field takes, of the widest capital
// after the stored code (each code stays itself wherever it is kept), and every monthly
// product at each of the four destinations, the new ones as its first.
void AlargaCodigosEDestinos()
{
    const QStringList tabelas = teste::Consulta(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    for (const QString& tabela : tabelas) {
        const QSqlRecord colunas = vut::cn->db().record(tabela);
        for (const char* coluna : {"CD_INT_PRODUTO", "CD_INT_PROD", "CD_INT_INSUMO"})
            if (colunas.indexOf(QLatin1String(coluna)) >= 0)
                Executa(QStringLiteral("UPDATE %1 SET %2 = substr(%2 || ?, 1, 15) WHERE trim(%2) <> ''")
                            .arg(tabela, QLatin1String(coluna)),
                        {QStringLiteral("WWWWWWWWWWWWWWW")});
    }
    Executa(QStringLiteral(
        "INSERT INTO DESTINO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_LOCAL_DESTINO, QT_PROD_LOC_DEST, VL_II_UNIT_DOLAR, "
        "PC_COEF_REDUCAO_II, NM_UNID_MED_DEST, VL_PIS, VL_COFINS) "
        "SELECT D.ID_ITEM_VUT, L.CD_LOCAL_DESTINO, D.QT_PROD_LOC_DEST, D.VL_II_UNIT_DOLAR, D.PC_COEF_REDUCAO_II, "
        "D.NM_UNID_MED_DEST, D.VL_PIS, D.VL_COFINS FROM DESTINO_ITEM_VUT_MEN D, LOCAL_DESTINO L "
        "WHERE D.ID_DEST_PRODUTO = (SELECT MIN(ID_DEST_PRODUTO) FROM DESTINO_ITEM_VUT_MEN WHERE ID_ITEM_VUT = D.ID_ITEM_VUT) "
        "AND NOT EXISTS (SELECT 1 FROM DESTINO_ITEM_VUT_MEN E WHERE E.ID_ITEM_VUT = D.ID_ITEM_VUT "
        "AND E.CD_LOCAL_DESTINO = L.CD_LOCAL_DESTINO)"));
}

// The codes and destinations as above; then every stored quantity and value at the widest its
// field's rule allows (by its number of decimals: 9 integers and 5 decimals, 13 and 7, 13 and
// 2), every product and insumo name (and the values grids' names) at 80 characters, the NCM
// table's descriptions at 80 and its statistical units at 50.
void AlargaValores()
{
    AlargaCodigosEDestinos();
    QSqlDatabase db = vut::cn->db();
    const QStringList tabelas = teste::Consulta(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    const QString nome = TextoDe(80, QStringLiteral("Parafuso Sextavado de Aço Inoxidável com Porca e Arruela"));
    const QString descricao = TextoDe(80, QStringLiteral("Outras Máquinas e Aparelhos Mecânicos com Função Própria"));
    const QString unidade = TextoDe(50, QStringLiteral("QUILOGRAMA LIQUIDO POR MILHEIRO DE UNIDADES"));
    for (const QString& tabela : tabelas) {
        const QSqlRecord colunas = db.record(tabela);
        for (int i = 0; i < colunas.count(); ++i) {
            const QString coluna = colunas.fieldName(i);
            if (coluna.startsWith(QLatin1String("QT_")) || coluna.startsWith(QLatin1String("VL_")))
                Executa(QStringLiteral("UPDATE %1 SET %2 = CASE WHEN %2 LIKE '%,__' THEN ? WHEN %2 LIKE '%,_____' THEN ? "
                                       "WHEN %2 LIKE '%,_______' THEN ? ELSE %2 END")
                            .arg(tabela, coluna),
                        {QStringLiteral("1234567890123,45"), QStringLiteral("123456789,12345"),
                         QStringLiteral("1234567890123,1234567")});
            else if (coluna.startsWith(QLatin1String("NM_INT_")) || coluna.startsWith(QLatin1String("NM_TIPO_DIVER_"))
                     || coluna.startsWith(QLatin1String("NM_MOD_INT_")))
                Executa(QStringLiteral("UPDATE %1 SET %2 = ?").arg(tabela, coluna), {nome});
            else if (coluna == QLatin1String("NM_UNID_MED_EST") || coluna == QLatin1String("DESCR_NCM_PRODUTO"))
                Executa(QStringLiteral("UPDATE %1 SET %2 = ?").arg(tabela, coluna),
                        {coluna == QLatin1String("NM_UNID_MED_EST") ? unidade : descricao});
        }
    }
}

// The stored documents as the windows take them without a refusal: each DI and DSI number of
// ten digits with its check digit, and the currencies they name in the currency table. A kind
// chosen loads its first row, and a field refusing a stored value would keep the focus, away
// from the kinds and the pages these tests move through.
void DocumentosSemRecusa()
{
    for (const QString& tabela : teste::Consulta(QStringLiteral(
             "SELECT name FROM sqlite_master WHERE type = 'table' AND (name LIKE 'ITEM_DI_%' OR name LIKE 'ITEM_DSI_%')"))) {
        const QString tipo = tabela.startsWith(QLatin1String("ITEM_DSI_")) ? QStringLiteral("DSI") : QStringLiteral("DI");
        const QString coluna = QStringLiteral("NR_") + tipo;
        for (const QString& numero :
             teste::Consulta(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE length(%1) = 10").arg(coluna, tabela))) {
            QString valido = numero;
            for (int d = 0; d <= 9 && !vut::ValidaDigitoVerificador(valido, tipo); ++d)
                valido = numero.left(9) + QString::number(d);
            Executa(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(tabela, coluna), {valido, numero});
        }
    }
    for (const char* moeda : {"220", "790", "978"})
        Executa(QStringLiteral("INSERT OR IGNORE INTO MOEDA (CD_MOEDA, NM_MOEDA) VALUES (?, ?)"),
                {QLatin1String(moeda), QStringLiteral("Moeda ") + QLatin1String(moeda)});
}

// The main window maximized on the screen with the two stored declarations of every modality,
// their values as wide as their fields allow, their documents taken without a refusal.
struct Programa1024 : teste::ProgramaDourado {
    // Installed before any grid is made, so it sees each scroll bar's first paint.
    PrimeiraPintura primeiraPintura;

    Programa1024()
        : ProgramaDourado(SemCarregar{})
    {
        qApp->installEventFilter(&primeiraPintura);
        carrega(Espera::Exposicao);
        AlargaValores();
        DocumentosSemRecusa();
        vut::vHouveAlteracao = false;
    }
    ~Programa1024() override { qApp->removeEventFilter(&primeiraPintura); }
};

// The read-only boxes that share their row with others, by name, and the width each must have
// at least at the opening size (0: not this one): an individual PE statistical unit as wide as
// the 100% nacional one, the monthly PE NCM description 310 px, its unit box as wide as ten digits.
int LarguraDevida(QWidget* janela, const QString& caixa)
{
    if (caixa == QLatin1String("txtDescrNCMPE"))
        return 310;
    if (caixa == QLatin1String("txtUnidMedEstatisticaPE")) {
        const QFontMetrics medidas(teste::Controle(janela, caixa)->font());
        return medidas.horizontalAdvance(QString(10, QLatin1Char('0'))) + 16;
    }
    if (caixa == QLatin1String("txtdisplayPE"))
        return teste::Controle(janela, QStringLiteral("txtdisplay100"))->width();
    return 0;
}

const QStringList CAIXAS_DE_LINHA = {QStringLiteral("txtDescrNCMPE"), QStringLiteral("txtUnidMedEstatisticaPE"),
                                     QStringLiteral("txtdisplayPE")};

// The two stored declarations the layout checks open, as (window code, identifier, mode).
struct Aberta {
    int codigo;
    QString id;
    int modo;
};
const Aberta DECLARACOES[] = {{vut::frmCodVUTmensalNovo, QStringLiteral("00012/09"), vut::enmAbrirMensal},
                              {vut::frmCodVUTindividualNovo, QStringLiteral("00345/11"), vut::enmAbrirIndividual}};

// What the clerk would find out of view of his choices on a documents sub-page: one of the kinds'
// `opcoes` not whole, the first of `listas` (the product, item or insumo) not whole, another
// (the destination) not seen from its start at its whole height; each named after `onde`.
QStringList EscolhasForaDaVista(QWidget* janela, const QList<plat::BotaoOpcao*>& opcoes,
                                const QList<plat::Lista*>& listas, const QString& onde)
{
    QStringList falhas;
    const auto inteiro = [&](const QWidget* w) { return Visivel(w, janela) == QRect(w->mapTo(janela, QPoint(0, 0)), w->size()); };
    for (const plat::BotaoOpcao* o : opcoes)
        if (!inteiro(o))
            falhas << QStringLiteral("%1: %2 fora da vista").arg(onde, o->objectName());
    for (const plat::Lista* lista : listas) {
        // Whole, or cut by the right edge only: its text's start and its whole height seen.
        const QRect visto = Visivel(lista, janela);
        const QRect todo(lista->mapTo(janela, QPoint(0, 0)), lista->size());
        if (lista == listas.constFirst() ? visto != todo
                                          : visto.isEmpty() || visto.left() != todo.left() || visto.height() != todo.height())
            falhas << QStringLiteral("%1: %2 fora da vista").arg(onde, lista->objectName());
    }
    return falhas;
}

// The room the focus watcher leaves, where the view has it, beyond a control it brings into view.
constexpr int MARGEM_DO_FOCO = 50;

// Of a documents sub-page's kinds `opcoes` and `listas`, those owed in view with `alvo` (in the
// coordinates of `rolagem`'s contents), what the clerk works on next: all of them where they stay
// in view above the part `rolagem` scrolls; where they scroll with it (the page scrolls as a
// whole), those the view holds together with `alvo`. A list after the first is owed from its
// start, as EscolhasForaDaVista judges it.
std::pair<QList<plat::BotaoOpcao*>, QList<plat::Lista*>> EscolhasDevidas(const QList<plat::BotaoOpcao*>& opcoes,
                                                                         const QList<plat::Lista*>& listas,
                                                                         const QScrollArea* rolagem, const QRect& alvo)
{
    const QWidget* conteudo = rolagem->widget();
    const auto cabe = [&](const QWidget* w) {
        if (!conteudo->isAncestorOf(w))
            return true;
        QRect r(w->mapTo(conteudo, QPoint(0, 0)), w->size());
        if (!listas.isEmpty() && w != listas.constFirst() && listas.contains(w))
            r.setWidth(1);
        const QRect juntos = alvo | r;
        return juntos.width() <= rolagem->viewport()->width() && juntos.height() <= rolagem->viewport()->height();
    };
    std::pair<QList<plat::BotaoOpcao*>, QList<plat::Lista*>> devidas;
    std::copy_if(opcoes.cbegin(), opcoes.cend(), std::back_inserter(devidas.first), cabe);
    // The lists in their order up to the first the view cannot hold: EscolhasForaDaVista owes
    // the first whole.
    for (plat::Lista* lista : listas) {
        if (!cabe(lista))
            break;
        devidas.second << lista;
    }
    return devidas;
}

// A field that took the focus with the room the watcher leaves right of and below it, in the
// coordinates of `rolagem`'s contents.
QRect FocoComMargem(const QWidget* foco, const QScrollArea* rolagem)
{
    return QRect(foco->mapTo(rolagem->widget(), QPoint(0, 0)), foco->size()).adjusted(0, 0, MARGEM_DO_FOCO, MARGEM_DO_FOCO);
}

// The part of a kind's entry frame that says which entry it is and what the clerk types first:
// from the frame's top (its title) down to the bottom of its topmost row of fields, options and
// boxes, and across to the right of that row's last control or caption, in the frame's
// coordinates. Empty when the frame shows no such control.
QRect PrimeiraLinhaDaEntrada(const QWidget* entrada)
{
    const auto recebe = [](const QWidget* w) {
        return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w)
               || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
    };
    QList<QRect> campos;
    QList<QRect> outros;
    for (const QWidget* w : entrada->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(entrada) || ParteDeOutro(w) || !Controle(w))
            continue;
        (recebe(w) ? campos : outros) << QRect(w->mapTo(entrada, QPoint(0, 0)), w->size());
    }
    if (campos.isEmpty())
        return {};
    const QRect primeiro = *std::min_element(campos.cbegin(), campos.cend(),
                                             [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    // The row: every control that starts before the topmost one ends, and the captions above
    // or beside them.
    QRect linha = primeiro;
    for (const QRect& r : std::as_const(campos))
        if (r.top() <= primeiro.bottom())
            linha |= r;
    for (const QRect& r : std::as_const(outros))
        if (r.bottom() <= linha.bottom())
            linha |= r;
    return QRect(QPoint(0, 0), linha.bottomRight());
}

// What a clerk would find wrong with the assistant as it is shown now, in the main window's
// working area `area`: the window beyond it, one of `botoes` not whole in view, and in the list
// a column narrower than its cells, one that no position of the grid's own bar shows whole,
// fewer than four rows in view.
QStringList FalhasDoAssistente(vut::frmAssistenteVUT* a, const QRect& area, std::initializer_list<QWidget*> botoes)
{
    QStringList falhas;
    QMdiSubWindow* sub = a->subJanela();
    if (!area.contains(sub->geometry()))
        falhas << QStringLiteral("janela em %1,%2 %3x%4, fora da área de %5x%6")
                      .arg(sub->x())
                      .arg(sub->y())
                      .arg(sub->width())
                      .arg(sub->height())
                      .arg(area.width())
                      .arg(area.height());
    for (QWidget* botao : botoes)
        if (!botao->isVisible() || Visivel(botao, sub) != QRect(botao->mapTo(sub, QPoint(0, 0)), botao->size()))
            falhas << QStringLiteral("%1 fora da vista").arg(Nome(botao));
    QTableView* grade = a->grdAssistenteVUT;
    if (!grade->isVisible())
        return falhas;
    const int vista = grade->viewport()->width();
    const QHeaderView* titulos = grade->horizontalHeader();
    QScrollBar* barra = grade->horizontalScrollBar();
    if (titulos->length() > vista && !barra->isVisible())
        falhas << QStringLiteral("colunas de %1 px em %2 px sem barra").arg(titulos->length()).arg(vista);
    const int antes = barra->value();
    for (int c = 0; c < grade->model()->columnCount(); ++c) {
        const QString titulo = grade->model()->headerData(c, Qt::Horizontal).toString();
        if (grade->columnWidth(c) < static_cast<QAbstractItemView*>(grade)->sizeHintForColumn(c))
            falhas << QStringLiteral("coluna \"%1\" de %2 px, precisa de %3")
                          .arg(titulo)
                          .arg(grade->columnWidth(c))
                          .arg(static_cast<QAbstractItemView*>(grade)->sizeHintForColumn(c));
        bool inteira = false;
        for (int v = barra->minimum(); v <= barra->maximum() && !inteira; ++v) {
            barra->setValue(v);
            const int x = grade->columnViewportPosition(c);
            inteira = x >= 0 && x + grade->columnWidth(c) <= vista;
        }
        if (!inteira)
            falhas << QStringLiteral("coluna \"%1\" fora do alcance da barra").arg(titulo);
    }
    barra->setValue(antes);
    const int linhas = grade->viewport()->height() / grade->verticalHeader()->defaultSectionSize();
    if (linhas < 4)
        falhas << QStringLiteral("%1 linhas à vista").arg(linhas);
    return falhas;
}

// Why the page of `rolagem` scrolls sideways at `tamanho` px: its controls need more than its
// area, or, at the least width they need or its area where wider, a free-text box would be
// narrower than its width at 12 px (`a12`, by page and name) times tamanho/12, less a pixel.
// Empty when nothing asks for the bar.
QString MotivoDaBarraLateral(QScrollArea* rolagem, const QString& caminho, const QHash<QString, int>& a12, int tamanho)
{
    QWidget* pagina = rolagem->widget()->layout()->itemAt(0)->widget();
    const int vista = rolagem->viewport()->width();
    const int natural = pagina->minimumSizeHint().width();
    QStringList motivos;
    if (natural > vista)
        motivos << QStringLiteral("os controles pedem %1 px em %2 px").arg(natural).arg(vista);
    const int largura = std::max(natural, vista);
    pagina->setMaximumWidth(largura);
    Processa();
    QHash<QString, int> larguras;
    LargurasLivres(pagina, caminho, larguras);
    for (auto c = larguras.cbegin(); c != larguras.cend(); ++c)
        if (const auto a = a12.constFind(c.key()); a != a12.cend() && c.value() < *a * tamanho / 12.0 - 1) {
            motivos << QStringLiteral("%1 teria %2 px de %3 em %4 px")
                           .arg(c.key().mid(caminho.size() + 2))
                           .arg(c.value())
                           .arg(*a * tamanho / 12)
                           .arg(largura);
            break;
        }
    pagina->setMaximumWidth(QWIDGETSIZE_MAX);
    Processa();
    return motivos.join(QStringLiteral("; "));
}

// Run as `--larguras12 <file>`: the free-text boxes' widths of both windows at 12 px on a
// 1024x768 screen without scaling, one "code<TAB>page: name<TAB>width" line each, for a run
// under scaling to compare with.
int GravaLarguras12(const QString& caminhoArquivo)
{
    QFile arquivo(caminhoArquivo);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    QFont fonte = QApplication::font();
    fonte.setPixelSize(12);
    QApplication::setFont(fonte);
    Programa1024 p;
    for (const Aberta& d : DECLARACOES) {
        QHash<QString, int> larguras;
        vut::JanelaDeclaracao* janela = p.abre(d.codigo, d.id, d.modo);
        if (!janela)
            return 1;
        Percorre(janela->tabDeclaracao, QString(), [&](const QString& caminho) { LargurasLivres(janela, caminho, larguras); });
        for (auto c = larguras.cbegin(); c != larguras.cend(); ++c)
            arquivo.write(QStringLiteral("%1\t%2\t%3\n").arg(d.codigo).arg(c.key()).arg(c.value()).toUtf8());
    }
    return 0;
}

} // namespace

class TesteTela1024 : public QObject {
    Q_OBJECT

    // A window at 12 px: the size it opens with and its free-text boxes' widths, by page and name.
    struct Medida12 {
        QSize janela;
        QHash<QString, int> larguras;
    };
    QHash<int, Medida12> m_a12;

    // What the rows of entradaDoTipoAVista share: the program, the window the last row used and
    // the font size it was built in, the table's last row, and the font before the rows.
    struct Linhas {
        std::unique_ptr<Programa1024> programa;
        vut::JanelaDeclaracao* janela = nullptr;
        int codigo = 0;
        int tamanho = 0;
        std::optional<QByteArray> ultima;
        QFont fonte;
    } m_linhas;

    // The window `mensal` built at `tamanho` px: the last row's where it is the same, else the
    // last one closed and this one opened after the font changed.
    vut::JanelaDeclaracao* janelaDasLinhas(int tamanho, bool mensal)
    {
        const Aberta& d = DECLARACOES[mensal ? 0 : 1];
        if (m_linhas.janela && m_linhas.codigo == d.codigo && m_linhas.tamanho == tamanho
            && vut::Formulario(d.codigo) == m_linhas.janela)
            return m_linhas.janela;
        if (!m_linhas.programa) {
            m_linhas.fonte = QApplication::font();
            m_linhas.programa = std::make_unique<Programa1024>();
        }
        fechaAJanelaDasLinhas();
        QFont fonte = m_linhas.fonte;
        fonte.setPixelSize(tamanho);
        QApplication::setFont(fonte);
        m_linhas.janela = m_linhas.programa->abre(d.codigo, d.id, d.modo);
        m_linhas.codigo = d.codigo;
        m_linhas.tamanho = tamanho;
        return m_linhas.janela;
    }

    void fechaAJanelaDasLinhas()
    {
        if (!m_linhas.programa || !m_linhas.janela || !vut::Formulario(m_linhas.codigo))
            return;
        teste::ProgramaDourado& p = *m_linhas.programa;
        p.mensagens.responde(plat::Resposta::Nao);
        p.principal.item(QStringLiteral("mnuDeclaracaoFechar"))->trigger();
        Processa();
        p.mensagens.esqueceRespostas();
        m_linhas.janela = nullptr;
    }

    void soltaAsLinhas()
    {
        if (!m_linhas.programa)
            return;
        fechaAJanelaDasLinhas();
        m_linhas.programa.reset();
        m_linhas.janela = nullptr;
        QApplication::setFont(m_linhas.fonte);
    }

    // A documents sub-page whose kind the clerk chooses: the declaration's page and its tabs,
    // the sub-page, the lists of what the documents belong to, in the order they are chosen,
    // and the suffix of its options' names.
    struct PaginaDosTipos {
        int pagina;
        QString abas;
        int subPagina;
        QStringList listas;
        QString sufixo;
    };

    static PaginaDosTipos PaginaDosTiposDe(bool mensal, bool insumo)
    {
        if (insumo)
            return {3, QStringLiteral("tabPIsemPPB"), 2,
                    mensal ? QStringList{QStringLiteral("cboCCIInsumoPIsemPPB"), QStringLiteral("cboLocalDestinoInsumo")}
                           : QStringList{QStringLiteral("cmdItem_TabPIsemPPB_Documento"),
                                         QStringLiteral("cmbCodigoControleInternoInsumo")},
                    QStringLiteral("tabPIsemPPB")};
        return {1, QStringLiteral("tabProdutoEstrangeiro"), 1,
                mensal ? QStringList{QStringLiteral("cboDocProdutoPE"), QStringLiteral("cboLocalDestinoProduto")}
                       : QStringList{QStringLiteral("cboItem")},
                QStringLiteral("tabProdutoEstrangeiro")};
    }

    // The steps of escolhaDoTipoMantemAsEscolhas on the opened window, what the clerk would
    // find out of view added to `falhas`.
    // A documents sub-page's controls found in the opened window, and the sub-page entered
    // afresh as the clerk enters it.
    struct SubPaginaDosTipos {
        SubPaginaDosTipos(vut::JanelaDeclaracao* j, PaginaDosTipos p) : janela(j), pagina(std::move(p)) {}

        vut::JanelaDeclaracao* janela;
        PaginaDosTipos pagina;
        plat::Abas* internas = nullptr;
        QList<plat::Lista*> listas;
        QList<plat::BotaoOpcao*> opcoes;
        QList<QWidget*> entradas; // each option's entry frame
        QList<plat::Grade*> grades; // each option's list

        // Null where a control is missing, named in `falta`.
        bool acha(QString& falta)
        {
            internas = qobject_cast<plat::Abas*>(teste::Controle(janela, pagina.abas));
            if (!internas)
                falta = pagina.abas;
            for (const QString& nome : pagina.listas) {
                listas << qobject_cast<plat::Lista*>(teste::Controle(janela, nome));
                if (!listas.constLast())
                    falta = nome;
            }
            for (const char* tipo : {"DI", "DSI", "NFA"}) {
                const QString nome = QStringLiteral("opt%1_%2").arg(QLatin1String(tipo), pagina.sufixo);
                opcoes << qobject_cast<plat::BotaoOpcao*>(teste::Controle(janela, nome));
                if (!opcoes.constLast())
                    falta = nome;
                const QString quadro = QStringLiteral("fra%1_%2").arg(QLatin1String(tipo), pagina.sufixo);
                entradas << teste::Controle(janela, quadro);
                if (!entradas.constLast())
                    falta = quadro;
                const QString grade = QStringLiteral("grdConsulta%1_%2").arg(QLatin1String(tipo), pagina.sufixo);
                grades << qobject_cast<plat::Grade*>(teste::Controle(janela, grade));
                if (!grades.constLast())
                    falta = grade;
            }
            return falta.isEmpty();
        }

        // The sub-page entered afresh, what its documents belong to chosen: no kind yet.
        bool entra() const
        {
            teste::ClicaAba(janela->tabDeclaracao, pagina.pagina);
            Processa();
            for (int subPagina : {0, pagina.subPagina}) {
                teste::ClicaAba(internas, subPagina);
                Processa();
            }
            for (plat::Lista* lista : listas) {
                if (lista->listCount() == 0)
                    return false;
                lista->setListIndex(0);
                Processa();
            }
            return std::none_of(opcoes.cbegin(), opcoes.cend(), [](const plat::BotaoOpcao* o) { return o->value(); });
        }

        // Tab from the last list, and on past any field between it and the options, to the
        // group's stop (the option chosen, or the first); `passo` after each Tab. Whether it
        // landed on an option.
        bool tabParaOsTipos(const std::function<void(bool)>& passo) const
        {
            listas.constLast()->setFocus(Qt::TabFocusReason);
            Processa();
            for (int tabs = 0; tabs < 3 && !opcoes.contains(QApplication::focusWidget()); ++tabs) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                passo(opcoes.contains(QApplication::focusWidget()));
            }
            return opcoes.contains(QApplication::focusWidget());
        }
    };

    void escolheOsTipos(vut::JanelaDeclaracao* janela, const PaginaDosTipos& pagina, const QString& caso, QStringList& falhas)
    {
        SubPaginaDosTipos sub{janela, pagina};
        QString falta;
        QVERIFY2(sub.acha(falta), qPrintable(caso + QStringLiteral(": ") + falta));
        const QList<plat::BotaoOpcao*>& opcoes = sub.opcoes;
        const QList<plat::Lista*>& listas = sub.listas;
        const QList<QWidget*>& entradas = sub.entradas;
        const auto entra = [&] { return sub.entra(); };
        // `comOpcoes` false on a field the clerk passes on his way to the options: it is
        // shown, and the options may wait for the next Tab.
        const auto confere = [&](const QString& passo, bool comOpcoes = true) {
            Processa();
            const QString onde =
                QStringLiteral("%1, %2: foco em %3").arg(caso, passo, teste::NomeDoControle(QApplication::focusWidget()));
            teste::Captura(janela->subJanela(), caso + QStringLiteral(" ") + passo);
            // The focus whole in view, or from its start where it is larger than the view.
            QWidget* foco = QApplication::focusWidget();
            if (!foco || !janela->isAncestorOf(foco) || !foco->isVisible()) {
                falhas << EscolhasForaDaVista(janela, comOpcoes ? opcoes : QList<plat::BotaoOpcao*>{}, listas, onde);
                falhas << onde + QStringLiteral(": fora da janela");
                return;
            }
            // A field of an entry that took the focus (one the loaded row's check refused) comes
            // first where the kinds scroll with the entry and the view cannot hold them both.
            QList<plat::BotaoOpcao*> devidas = comOpcoes ? opcoes : QList<plat::BotaoOpcao*>{};
            QList<plat::Lista*> listasDevidas = listas;
            if (std::any_of(entradas.cbegin(), entradas.cend(), [&](const QWidget* e) { return e->isAncestorOf(foco); })) {
                const QScrollArea* rolagem = plat::RolagensEmVolta(foco).constFirst();
                std::tie(devidas, listasDevidas) = EscolhasDevidas(devidas, listas, rolagem, FocoComMargem(foco, rolagem));
            }
            falhas << EscolhasForaDaVista(janela, devidas, listasDevidas, onde);
            for (const QScrollArea* a : plat::RolagensEmVolta(foco)) {
                const QRect r(foco->mapTo(a->viewport(), QPoint(0, 0)), foco->size());
                const QRect vista = a->viewport()->rect();
                const bool x = r.width() > vista.width() ? r.left() == 0 : r.left() >= 0 && r.right() <= vista.right();
                const bool y = r.height() > vista.height() ? r.top() == 0 : r.top() >= 0 && r.bottom() <= vista.bottom();
                if (!x || !y)
                    falhas << onde + QStringLiteral(": fora da vista");
            }
        };

        QVERIFY2(entra(), qPrintable(caso));
        for (plat::BotaoOpcao* o : std::as_const(opcoes)) {
            const QString passo = QStringLiteral("clique em %1").arg(o->text());
            QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(4, o->height() / 2));
            QVERIFY2(o->value(), qPrintable(caso + QStringLiteral(", ") + passo));
            confere(passo);
        }

        QVERIFY2(entra(), qPrintable(caso));
        for (int k = 0; k < opcoes.size(); ++k) {
            plat::BotaoOpcao* o = opcoes.at(k);
            // Tab from the last list, and on past any field between it and the options, lands
            // on the group's stop: the option chosen, or the first.
            sub.tabParaOsTipos([&](bool naOpcao) { confere(QStringLiteral("Tab para %1").arg(o->text()), naOpcao); });
            plat::BotaoOpcao* parada = opcoes.at(std::max(0, k - 1));
            QVERIFY2(QApplication::focusWidget() == parada, qPrintable(caso));
            const QString passo = QStringLiteral("%1 para %2").arg(QLatin1String(k == 0 ? "espaço" : "seta"), o->text());
            QTest::keyClick(parada, k == 0 ? Qt::Key_Space : Qt::Key_Right);
            QVERIFY2(o->value(), qPrintable(caso + QStringLiteral(", ") + passo));
            confere(passo);
            if (QApplication::focusWidget() == o) {
                const QString tab = QStringLiteral("Tab de %1").arg(o->text());
                QTest::keyClick(o, Qt::Key_Tab);
                confere(tab);
                // On into the chosen kind's entry, not past it.
                if (!entradas.at(k)->isAncestorOf(QApplication::focusWidget()))
                    falhas << QStringLiteral("%1, %2: foco em %3, fora de %4")
                                  .arg(caso, tab, teste::NomeDoControle(QApplication::focusWidget()),
                                       entradas.at(k)->objectName());
            }
        }
    }

private slots:
    void cleanupTestCase() { soltaAsLinhas(); }

    void cabeNaTela()
    {
        const QRect livre = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(livre.size(), QSize(1024, 768));
        teste::Programa p;
        QVERIFY(livre.contains(p.janela->frameGeometry()));
        QVERIFY(p.janela->statusBar()->isVisible());
        QVERIFY(livre.contains(p.janela->statusBar()->geometry().translated(p.janela->geometry().topLeft())));
        // Its normal width where the frame leaves room for it.
        QVERIFY(p.janela->width() >= 1000);

        p.clica(2);
        QMdiSubWindow* sub = p.janela->mdiArea()->activeSubWindow();
        QVERIFY(sub);
        QVERIFY(QRect(QPoint(0, 0), p.janela->mdiArea()->viewport()->size()).contains(sub->geometry()));
    }

    void declaracaoUsavel_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("maximizada");
        QTest::newRow("mensal") << int(vut::frmCodVUTmensalNovo) << QStringLiteral("00012/09") << int(vut::enmAbrirMensal)
                                << false;
        QTest::newRow("individual") << int(vut::frmCodVUTindividualNovo) << QStringLiteral("00345/11")
                                    << int(vut::enmAbrirIndividual) << false;
        QTest::newRow("mensal maximizada") << int(vut::frmCodVUTmensalNovo) << QStringLiteral("00012/09")
                                           << int(vut::enmAbrirMensal) << true;
        QTest::newRow("individual maximizada") << int(vut::frmCodVUTindividualNovo) << QStringLiteral("00345/11")
                                               << int(vut::enmAbrirIndividual) << true;
    }

    // Every page, sub-page and document kind at the size the window opens with, which fits the
    // main window's working area, or maximized there.
    void declaracaoUsavel()
    {
        QFETCH(int, codigo);
        QFETCH(QString, id);
        QFETCH(int, modo);
        QFETCH(bool, maximizada);
        Programa1024 p;
        QVERIFY(p.principal.isMaximized());
        vut::JanelaDeclaracao* janela = p.abre(codigo, id, modo);
        QVERIFY(janela);
        QVERIFY2(p.mensagens.textos().isEmpty(), qPrintable(p.mensagens.textos().join(QLatin1Char('\n'))));
        QMdiSubWindow* sub = janela->subJanela();
        QVERIFY(QRect(QPoint(0, 0), p.principal.mdiArea()->viewport()->size()).contains(sub->geometry()));
        if (maximizada) {
            sub->showMaximized();
            Processa();
        }

        QStringList falhas;
        QHash<QString, int> larguras; // the row-sharing boxes, as their pages showed them
        // Twice: a sub-page seen again after its neighbours were shown keeps its own height.
        for (const QString& volta : {QString(), QStringLiteral(" (de novo)")})
            Percorre(janela->tabDeclaracao, QString(), [&](const QString& caminho) {
                if (volta.isEmpty())
                    teste::Captura(sub, caminho);
                for (const QString& f : FalhasRolando(janela))
                    falhas << caminho + volta + QStringLiteral(": ") + f;
                for (const QString& caixa : CAIXAS_DE_LINHA)
                    if (QWidget* w = teste::Controle(janela, caixa); w && w->isVisible())
                        larguras[caixa] = w->width();
            });
        if (!maximizada)
            for (const QString& caixa : CAIXAS_DE_LINHA)
                if (larguras.contains(caixa) && larguras.value(caixa) < LarguraDevida(janela, caixa))
                    falhas << QStringLiteral("%1 de %2 px, devia ter %3").arg(caixa).arg(larguras.value(caixa)).arg(
                        LarguraDevida(janela, caixa));
        falhas << p.primeiraPintura.falhas;
        for (const QString& f : std::as_const(falhas))
            qWarning("%s", qPrintable(f));
        QCOMPARE(falhas.size(), 0);
    }

    // At 16 px every page, sub-page and document kind of both windows shows every number and
    // code whole: in the grids' number and code columns and in the editable code boxes. Only
    // that: how the pages fit the screen is judged at 12 px, the size the windows are laid out for.
    void numerosInteirosA16px_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("modo");
        QTest::newRow("mensal") << int(vut::frmCodVUTmensalNovo) << QStringLiteral("00012/09") << int(vut::enmAbrirMensal);
        QTest::newRow("individual") << int(vut::frmCodVUTindividualNovo) << QStringLiteral("00345/11")
                                    << int(vut::enmAbrirIndividual);
    }

    void numerosInteirosA16px()
    {
        QFETCH(int, codigo);
        QFETCH(QString, id);
        QFETCH(int, modo);
        const QFont antes = QApplication::font();
        QFont maior = antes;
        maior.setPixelSize(16);
        QApplication::setFont(maior);
        const auto restaura = qScopeGuard([&] { QApplication::setFont(antes); });
        Programa1024 p;
        vut::JanelaDeclaracao* janela = p.abre(codigo, id, modo);
        QVERIFY(janela);
        int grades = 0;
        QStringList falhas;
        Percorre(janela->tabDeclaracao, QString(), [&](const QString& caminho) {
            teste::Captura(janela->subJanela(), caminho);
            for (plat::Grade* g : janela->findChildren<plat::Grade*>())
                if (g->isVisible()) {
                    ++grades;
                    QCOMPARE(QFontInfo(g->font()).pixelSize(), 16);
                }
            for (const QString& f : NumerosECodigosCortados(janela))
                falhas << caminho + QStringLiteral(": ") + f;
        });
        QVERIFY(grades > 0);
        for (const QString& f : std::as_const(falhas))
            qWarning("%s", qPrintable(f));
        QCOMPARE(falhas.size(), 0);
    }

    // A stored declaration opens with its first page at its top, the fields the clerk starts from
    // in view and the focus, wherever it is, in view too: at 22 px the page is taller than its
    // area, and the loads of the grids below (the monthly mandado values first) must not leave it
    // scrolled down to them.
    void aberturaMostraOTopo_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<QStringList>("campos");
        QTest::newRow("mensal 22 px") << int(vut::frmCodVUTmensalNovo) << QStringLiteral("00012/09")
                                      << int(vut::enmAbrirMensal) << 22
                                      << QStringList{QStringLiteral("mskDadosGerais(1)"),
                                                     QStringLiteral("txtDadosGeraisMensal(0)"),
                                                     QStringLiteral("txtDadosGeraisMensal(1)")};
    }

    void aberturaMostraOTopo()
    {
        QFETCH(int, codigo);
        QFETCH(QString, id);
        QFETCH(int, modo);
        QFETCH(int, tamanho);
        QFETCH(QStringList, campos);
        const QFont antes = QApplication::font();
        const auto restaura = qScopeGuard([&] { QApplication::setFont(antes); });
        QFont fonte = antes;
        fonte.setPixelSize(tamanho);
        QApplication::setFont(fonte);
        Programa1024 p;
        vut::JanelaDeclaracao* janela = p.abre(codigo, id, modo);
        QVERIFY(janela);
        Processa();
        teste::Captura(janela->subJanela(), QStringLiteral("abertura"));
        QCOMPARE(janela->tabDeclaracao->tab(), 0);

        // At 22 px the page scrolls sideways too, and the year lies past its right edge: the
        // first fields are asked to be in view from top to bottom, the focus whole.
        const auto aVista = [](const QWidget* w, bool soAltura) {
            for (const QScrollArea* a : plat::RolagensEmVolta(w)) {
                QRect visto(w->mapTo(a->viewport(), QPoint(0, 0)), w->size());
                if (soAltura)
                    visto = QRect(0, visto.top(), 1, visto.height());
                if (!a->viewport()->rect().contains(visto))
                    return false;
            }
            return true;
        };
        // The page is a scroll area itself, and may hold others.
        QWidget* pagina = janela->tabDeclaracao->widget(0);
        QList<QScrollArea*> rolagens = pagina->findChildren<QScrollArea*>();
        if (auto* propria = qobject_cast<QScrollArea*>(pagina))
            rolagens.prepend(propria);
        bool rola = false;
        for (const QScrollArea* a : std::as_const(rolagens)) {
            if (!a->isVisible())
                continue;
            rola = rola || a->verticalScrollBar()->maximum() > 0;
            QVERIFY2(a->verticalScrollBar()->value() == a->verticalScrollBar()->minimum()
                         && a->horizontalScrollBar()->value() == a->horizontalScrollBar()->minimum(),
                     qPrintable(QStringLiteral("%1 rolada para %2, %3")
                                    .arg(a->objectName())
                                    .arg(a->horizontalScrollBar()->value())
                                    .arg(a->verticalScrollBar()->value())));
        }
        // The page must scroll, or the row would prove nothing.
        QVERIFY(rola);
        for (const QString& nome : campos) {
            QWidget* campo = teste::Controle(janela, nome);
            QVERIFY2(campo && campo->isVisible() && aVista(campo, true), qPrintable(nome));
        }
        QWidget* foco = QApplication::focusWidget();
        QVERIFY2(!foco || aVista(foco, false), qPrintable(teste::NomeDoControle(foco)));
    }

    // At 9, 16 and 22 px, in a child window of the size it opens with at 12 px: on every page,
    // sub-page and document kind of both windows every caption is drawn whole, and every
    // free-text box is at least its width at 12 px times size/12, less a pixel. A page scrolls
    // sideways only where it cannot hold them, or its controls, in its area (the reason is
    // logged); at 12 px none does (declaracaoUsavel).
    void legivelEmCadaTamanho_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<QString>("estreita"); // a box held at its width at 12 px, which the check must see
        for (int tamanho : {9, 16, 22}) {
            QTest::addRow("mensal %d px", tamanho) << int(vut::frmCodVUTmensalNovo) << QStringLiteral("00012/09")
                                                   << int(vut::enmAbrirMensal) << tamanho << QString();
            QTest::addRow("individual %d px", tamanho) << int(vut::frmCodVUTindividualNovo) << QStringLiteral("00345/11")
                                                       << int(vut::enmAbrirIndividual) << tamanho << QString();
        }
        QTest::newRow("caixa estreita a 16 px") << int(vut::frmCodVUTmensalNovo) << QStringLiteral("00012/09")
                                                << int(vut::enmAbrirMensal) << 16
                                                << QStringLiteral("txtJustifLegalAliqIIPIsemPPB");
    }

    void legivelEmCadaTamanho()
    {
        QFETCH(int, codigo);
        QFETCH(QString, id);
        QFETCH(int, modo);
        QFETCH(int, tamanho);
        QFETCH(QString, estreita);
        const QFont antes = QApplication::font();
        const auto restaura = qScopeGuard([&] { QApplication::setFont(antes); });
        const auto fonte = [&](int pixels) {
            QFont f = antes;
            f.setPixelSize(pixels);
            QApplication::setFont(f);
        };

        // The window at 12 px, once for all sizes: its size and its free-text boxes' widths.
        if (!m_a12.contains(codigo)) {
            fonte(12);
            Programa1024 p;
            vut::JanelaDeclaracao* janela = p.abre(codigo, id, modo);
            QVERIFY(janela);
            Medida12& m = m_a12[codigo];
            m.janela = janela->subJanela()->size();
            Percorre(janela->tabDeclaracao, QString(),
                     [&](const QString& caminho) { LargurasLivres(janela, caminho, m.larguras); });
            QVERIFY(m.larguras.size() > 10);
        }
        const Medida12& a12 = m_a12.value(codigo);

        fonte(tamanho);
        Programa1024 p;
        vut::JanelaDeclaracao* janela = p.abre(codigo, id, modo);
        QVERIFY(janela);
        janela->subJanela()->resize(a12.janela);
        Processa();
        QStringList falhas;
        int comparadas = 0;
        Percorre(janela->tabDeclaracao, QString(), [&](const QString& caminho) {
            teste::Captura(janela->subJanela(), caminho);
            QCOMPARE(QFontInfo(janela->tabDeclaracao->font()).pixelSize(), tamanho);
            if (!estreita.isEmpty())
                if (QWidget* w = teste::Controle(janela, estreita); w && w->isVisible()) {
                    w->setMaximumWidth(a12.larguras.value(caminho + QStringLiteral(": ") + estreita));
                    Processa();
                }
            for (const QString& f : LegendasCortadas(janela))
                falhas << caminho + QStringLiteral(": ") + f;
            // A sideways bar only where the page needs it.
            for (QScrollArea* rolagem : janela->findChildren<QScrollArea*>())
                if (rolagem->isVisible() && !ParteDeOutro(rolagem) && rolagem->horizontalScrollBar()->isVisible()) {
                    const QString motivo = MotivoDaBarraLateral(rolagem, caminho, a12.larguras, tamanho);
                    if (motivo.isEmpty())
                        falhas << caminho + QStringLiteral(": barra lateral sem precisar");
                    else
                        qInfo("%s: barra lateral: %s", qPrintable(caminho), qPrintable(motivo));
                }
            QHash<QString, int> larguras;
            LargurasLivres(janela, caminho, larguras);
            for (auto c = larguras.cbegin(); c != larguras.cend(); ++c) {
                const auto a = a12.larguras.constFind(c.key());
                if (a == a12.larguras.cend())
                    continue;
                ++comparadas;
                const double devida = *a * tamanho / 12.0 - 1;
                if (c.value() < devida)
                    falhas << QStringLiteral("%1 de %2 px, %3 px a 12 px: devia ter %4")
                                  .arg(c.key())
                                  .arg(c.value())
                                  .arg(*a)
                                  .arg(devida, 0, 'f', 1);
            }
        });
        QVERIFY(comparadas >= a12.larguras.size() / 2);
        if (!estreita.isEmpty()) {
            QVERIFY2(std::any_of(falhas.cbegin(), falhas.cend(),
                                 [&](const QString& f) { return f.contains(QStringLiteral(": ") + estreita + QStringLiteral(" de ")); }),
                     qPrintable(falhas.join(QLatin1Char('\n'))));
            return;
        }
        for (const QString& f : std::as_const(falhas))
            qWarning("%s", qPrintable(f));
        QCOMPARE(falhas.size(), 0);
    }

    // The three value frames of a document entry with their captions wrapped, given less room
    // than they would like (down to the least they need) and their least height there: each
    // caption as tall as the lines it wraps into at the width it gets, none drawn cut or under
    // the box below it.
    void legendaDobradaInteira_data()
    {
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<int>("sobra"); // the room the row gets beyond its least, in pixels
        for (int tamanho : {9, 12, 16, 22})
            for (int sobra : {0, 40, 200})
                QTest::addRow("%d px, %d px de sobra", tamanho, sobra) << tamanho << sobra;
    }

    void legendaDobradaInteira()
    {
        QFETCH(int, tamanho);
        QFETCH(int, sobra);
        const QFont antes = QApplication::font();
        const auto restaura = qScopeGuard([&] { QApplication::setFont(antes); });
        QFont fonte = antes;
        fonte.setPixelSize(tamanho);
        QApplication::setFont(fonte);
        QWidget janela;
        QGroupBox* quadros[3] = {};
        plat::CampoTexto* moedas[3] = {};
        plat::CampoMascarado* valores[3] = {};
        plat::BotaoComando* botoes[3] = {};
        auto* pares = vut::MontaParesValor(QStringLiteral("DI"), {&quadros[0], &quadros[1], &quadros[2]}, moedas, valores,
                                          botoes, 0, vut::NomesEntradaDocumento::PIsemPPB());
        vut::DobraLegendasPares({quadros[0], quadros[1], quadros[2]});
        auto* l = new QVBoxLayout(&janela);
        l->addLayout(pares);
        l->addStretch();
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        Processa();
        // At its least height for that width, as a page that shares its height with a grid
        // leaves the frames.
        janela.resize(janela.minimumSizeHint().width() + sobra, janela.height());
        Processa();
        janela.resize(janela.width(), janela.minimumSizeHint().height());
        Processa();
        const QStringList falhas = LegendasCortadas(&janela);
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
        int dobradas = 0;
        for (QLabel* legenda : janela.findChildren<QLabel*>())
            if (legenda->wordWrap() && legenda->text().startsWith(QStringLiteral("Valor unitário"))) {
                ++dobradas;
                QVERIFY(legenda->height() >= legenda->heightForWidth(legenda->width()));
            }
        QCOMPARE(dobradas, 3);
    }

    // Choosing the product or insumo fills its destinations, and choosing one of them the
    // document sub-page: nothing moves on the page, the kind's box least of all.
    void escolhaNaoMoveOTipo_data()
    {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("abas");
        QTest::addColumn<int>("subPagina");
        QTest::addColumn<QStringList>("listas");
        QTest::addColumn<QString>("tipo");
        QTest::newRow("produto estrangeiro")
            << 1 << QStringLiteral("tabProdutoEstrangeiro") << 1
            << QStringList{QStringLiteral("cboDocProdutoPE"), QStringLiteral("cboLocalDestinoProduto")}
            << QStringLiteral("fraDocumentoEntrada_tabProdutoEstrangeiro");
        QTest::newRow("insumo") << 3 << QStringLiteral("tabPIsemPPB") << 2
                                << QStringList{QStringLiteral("cboCCIInsumoPIsemPPB"), QStringLiteral("cboLocalDestinoInsumo")}
                                << QStringLiteral("fraDocumentoEntrada_tabPIsemPPB");
    }

    void escolhaNaoMoveOTipo()
    {
        QFETCH(int, pagina);
        QFETCH(QString, abas);
        QFETCH(int, subPagina);
        QFETCH(QStringList, listas);
        QFETCH(QString, tipo);
        Programa1024 p;
        auto* janela = p.abre(vut::frmCodVUTmensalNovo, QStringLiteral("00012/09"), vut::enmAbrirMensal);
        QVERIFY(janela);
        // The lists' widths before any of them is filled: the entries they get change nothing.
        QList<plat::Lista*> escolhas;
        QList<int> larguras;
        for (const QString& nome : listas) {
            escolhas << qobject_cast<plat::Lista*>(teste::Controle(janela, nome));
            QVERIFY(escolhas.constLast());
            larguras << escolhas.constLast()->minimumWidth();
        }
        janela->tabDeclaracao->setTab(pagina);
        Processa();
        auto* internas = qobject_cast<plat::Abas*>(teste::Controle(janela, abas));
        QVERIFY(internas);
        internas->setTab(subPagina);
        Processa();
        QWidget* quadro = teste::Controle(janela, tipo);
        QVERIFY(quadro && quadro->isVisible());
        const auto lugar = [&] { return QRect(quadro->mapTo(janela, QPoint(0, 0)), quadro->size()); };
        const QRect antes = lugar();
        for (plat::Lista* lista : std::as_const(escolhas)) {
            QVERIFY(lista->listCount() > 0);
            lista->setListIndex(lista->listCount() - 1);
            Processa();
            QCOMPARE(lugar(), antes);
        }
        for (int i = 0; i < escolhas.size(); ++i)
            QCOMPARE(escolhas.at(i)->minimumWidth(), larguras.at(i));
    }

    // At 22 px the document sub-page is wider than its view, the destination list at its right.
    // The clerk chooses the product, then the destination, pressing each list and choosing in
    // its popup: the page stays where it was, the product list and the document kind's options,
    // the next thing to choose, whole in view.
    void escolhaNaListaNaoAfastaOTipo_data() { escolhaNaoMoveOTipo_data(); }

    void escolhaNaListaNaoAfastaOTipo()
    {
        QFETCH(int, pagina);
        QFETCH(QString, abas);
        QFETCH(int, subPagina);
        QFETCH(QStringList, listas);
        QFETCH(QString, tipo);
        const QFont antes = QApplication::font();
        const auto restaura = qScopeGuard([&] { QApplication::setFont(antes); });
        QFont fonte = antes;
        fonte.setPixelSize(22);
        QApplication::setFont(fonte);
        Programa1024 p;
        auto* janela = p.abre(vut::frmCodVUTmensalNovo, QStringLiteral("00012/09"), vut::enmAbrirMensal);
        QVERIFY(janela);
        teste::ClicaAba(janela->tabDeclaracao, pagina);
        Processa();
        auto* internas = qobject_cast<plat::Abas*>(teste::Controle(janela, abas));
        QVERIFY(internas);
        teste::ClicaAba(internas, subPagina);
        Processa();
        // The scroll area the lists lie in: the page's, or on a page whose choices stay above
        // the entries, its top's.
        auto* ultima = qobject_cast<plat::Lista*>(teste::Controle(janela, listas.constLast()));
        QVERIFY(ultima && !plat::RolagensEmVolta(ultima).isEmpty());
        QScrollArea* rolagem = plat::RolagensEmVolta(ultima).constFirst();
        QVERIFY(rolagem->isVisible() && (rolagem == internas->currentWidget() || internas->currentWidget()->isAncestorOf(rolagem)));
        // The page must be wider than its view, the last list beyond its right edge, or the row
        // would prove nothing.
        QVERIFY(ultima->mapTo(rolagem->viewport(), QPoint(ultima->width(), 0)).x() > rolagem->viewport()->width());
        const auto inteiro = [&](const QWidget* w) {
            return rolagem->viewport()->rect().contains(QRect(w->mapTo(rolagem->viewport(), QPoint(0, 0)), w->size()));
        };
        QWidget* quadro = teste::Controle(janela, tipo);
        auto* primeira = teste::Controle(janela, listas.constFirst());
        QVERIFY(quadro && primeira && inteiro(quadro) && inteiro(primeira));
        for (const QString& nome : listas) {
            auto* lista = qobject_cast<plat::Lista*>(teste::Controle(janela, nome));
            QVERIFY(lista && lista->listCount() > 0);
            QTest::mousePress(lista, Qt::LeftButton, {}, QPoint(8, lista->height() / 2));
            Processa();
            QAbstractItemView* entradas = lista->view();
            QVERIFY2(entradas->isVisible(), qPrintable(nome));
            QTest::keyClick(entradas, Qt::Key_End);
            QTest::keyClick(entradas, Qt::Key_Return);
            Processa();
            QVERIFY(!entradas->isVisible());
            QCOMPARE(lista->listIndex(), lista->listCount() - 1);
            QCOMPARE(QApplication::focusWidget(), lista);
            teste::Captura(janela->subJanela(), nome);
            QVERIFY2(rolagem->horizontalScrollBar()->value() == 0 && inteiro(quadro) && inteiro(primeira),
                     qPrintable(QStringLiteral("%1: página rolada para %2").arg(nome).arg(rolagem->horizontalScrollBar()->value())));
        }
    }

    // The documents sub-pages of the foreign products and of the PI sem PPB insumos, both
    // windows, at 9, 12 and 22 px, the kind's entry and list shown taller and (at 22 px) wider
    // than the view. The clerk chooses DI, DSI and NF in turn, by clicks, or by keys: Tab from
    // the last list to the options, Space on the first, the arrow to each next, and Tab on into
    // the entry where the choice left the focus on the option. After every step the focus is in
    // view wherever the choice sent it (the kind's list, a field its first row refuses), and so
    // are the three options, the product, item or insumo chosen and the destination from its
    // start (at 22 px the monthly one reaches past the window's edge). One program for all: a
    // window opened after the font changed is built in it.
    void escolhaDoTipoMantemAsEscolhas()
    {
        const QFont antes = QApplication::font();
        const auto restaura = qScopeGuard([&] { QApplication::setFont(antes); });
        Programa1024 p;
        QStringList falhas;
        for (int tamanho : {9, 12, 22})
            for (bool mensal : {true, false}) {
                QFont fonte = antes;
                fonte.setPixelSize(tamanho);
                QApplication::setFont(fonte);
                const QString caso = QStringLiteral("%1 px %2").arg(tamanho).arg(QLatin1String(mensal ? "mensal" : "individual"));
                const int codigo = mensal ? int(vut::frmCodVUTmensalNovo) : int(vut::frmCodVUTindividualNovo);
                auto* janela = mensal ? p.abre(codigo, QStringLiteral("00012/09"), vut::enmAbrirMensal)
                                      : p.abre(codigo, QStringLiteral("00345/11"), vut::enmAbrirIndividual);
                QVERIFY2(janela, qPrintable(caso));
                for (bool insumo : {false, true}) {
                    escolheOsTipos(janela, PaginaDosTiposDe(mensal, insumo),
                                   caso + QLatin1String(insumo ? " PI sem PPB" : " PE"), falhas);
                    if (QTest::currentTestFailed())
                        return;
                }
                p.mensagens.responde(plat::Resposta::Nao);
                p.principal.item(QStringLiteral("mnuDeclaracaoFechar"))->trigger();
                Processa();
                p.mensagens.esqueceRespostas();
                QVERIFY2(!vut::Formulario(codigo), qPrintable(caso));
            }
        for (const QString& f : std::as_const(falhas))
            qWarning("%s", qPrintable(f));
        QCOMPARE(falhas.size(), 0);
    }

    // The documents sub-pages of the foreign products and of the PI sem PPB insumos, both
    // windows, at 12, 16 and 22 px, at the size the window opens with and maximized. Entered
    // afresh, the clerk chooses DI, DSI and NF in turn: by clicks, each after the last kind's
    // list was read to its end, and DI again after NF's; or by keys, Tab to the options, Space
    // on DI, then Tab back to the chosen kind and the arrow on to the next; or by the arrows
    // alone from DI, or from NF, each kind chosen from its neighbour as the arrow reaches it
    // (the clerk clicks the kind last chosen where a row's check took the focus into its
    // entry). After each choice the kinds, the product, item or insumo and the destination
    // are in view as escolhaDoTipoMantemAsEscolhas wants them, and so is the chosen kind's
    // entry from its title through its first row of fields, the row the clerk types next, and
    // the focus wherever the choice left it; the part beneath the kinds is high enough for
    // that row, and for the list's titles and first row. The rows share one program, and a
    // window while their size and window stay the same.
    void entradaDoTipoAVista_data()
    {
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<bool>("mensal");
        QTest::addColumn<bool>("maximizada");
        QTest::addColumn<bool>("insumo");
        QTest::addColumn<bool>("tecla");
        QTest::addColumn<int>("de"); // the kind the arrows start from, or -1
        const struct {
            bool tecla;
            int de;
            const char* nome;
        } modos[] = {{false, -1, "cliques"}, {true, -1, "teclas"}, {true, 0, "setas de DI"}, {true, 2, "setas de NF"}};
        for (int tamanho : {12, 16, 22})
            for (bool mensal : {true, false})
                for (bool maximizada : {false, true})
                    for (bool insumo : {false, true})
                        for (const auto& modo : modos) {
                            const QByteArray nome = QStringLiteral("%1 px %2%3 %4 %5")
                                                        .arg(tamanho)
                                                        .arg(QLatin1String(mensal ? "mensal" : "individual"),
                                                             QLatin1String(maximizada ? " maximizada" : ""),
                                                             QLatin1String(insumo ? "PI sem PPB" : "PE"),
                                                             QLatin1String(modo.nome))
                                                        .toUtf8();
                            QTest::newRow(nome.constData())
                                << tamanho << mensal << maximizada << insumo << modo.tecla << modo.de;
                            m_linhas.ultima = nome;
                        }
    }

    void entradaDoTipoAVista()
    {
        QFETCH(int, tamanho);
        QFETCH(bool, mensal);
        QFETCH(bool, maximizada);
        QFETCH(bool, insumo);
        QFETCH(bool, tecla);
        QFETCH(int, de);
        // The program goes with the table's last row, whatever its end, before any other test
        // starts one of its own.
        const auto solta = qScopeGuard([this] {
            if (!m_linhas.ultima || *m_linhas.ultima == QTest::currentDataTag())
                soltaAsLinhas();
        });
        vut::JanelaDeclaracao* janela = janelaDasLinhas(tamanho, mensal);
        QVERIFY(janela);
        QMdiSubWindow* subJanela = janela->subJanela();
        if (subJanela->isMaximized() != maximizada) {
            if (maximizada)
                subJanela->showMaximized();
            else
                subJanela->showNormal();
            Processa();
        }
        SubPaginaDosTipos sub{janela, PaginaDosTiposDe(mensal, insumo)};
        QString falta;
        QVERIFY2(sub.acha(falta), qPrintable(falta));
        QStringList falhas;
        // After the choice of kind `tipo` in `passo`.
        const auto confere = [&](int tipo, const QString& passo) {
            Processa();
            QWidget* entrada = sub.entradas.at(tipo);
            QVERIFY2(sub.opcoes.at(tipo)->value(), qPrintable(passo));
            teste::Captura(subJanela, passo);
            const QRect linha = PrimeiraLinhaDaEntrada(entrada);
            const QRect vista = Visivel(entrada, janela);
            QRect devida = linha.translated(entrada->mapTo(janela, QPoint(0, 0)));
            QScrollArea* corpo = plat::RolagensEmVolta(entrada).value(0);
            QVERIFY2(corpo, qPrintable(passo));
            QWidget* conteudo = corpo->widget();
            QWidget* foco = QApplication::focusWidget();
            // Where the kinds scroll with the entry, they and the lists above them are owed in
            // view as far as the view holds them together with the entry's first row, or with a
            // field of the entry that took the focus: what the clerk works on next comes first.
            QRect alvo(entrada->mapTo(conteudo, QPoint(0, 0)), linha.size());
            if (entrada->isAncestorOf(foco))
                alvo |= FocoComMargem(foco, corpo);
            const auto [opcoes, listas] = EscolhasDevidas(sub.opcoes, sub.listas, corpo, alvo);
            falhas << EscolhasForaDaVista(janela, opcoes, listas, passo);
            // A row wider than the view is owed from its start, the rest a sideways scroll away.
            if (linha.width() > corpo->viewport()->width() - entrada->mapTo(conteudo, QPoint(0, 0)).x())
                devida.setRight(std::max(devida.left(), vista.right()));
            // A field of the entry that took the focus (one the loaded row's check refused)
            // decides how far the page goes sideways: the row is judged from top to bottom,
            // where the view holds it with the field and the room the watcher leaves below.
            if (entrada->isAncestorOf(foco)) {
                devida = QRect(vista.left(), devida.top(), vista.width(), devida.height());
                if (foco->mapTo(entrada, QPoint(0, foco->height())).y() + MARGEM_DO_FOCO > corpo->viewport()->height())
                    devida = {};
            }
            // The focus whole in view, or from its start where it is larger than the view.
            for (const QScrollArea* a : plat::RolagensEmVolta(foco)) {
                const QRect r(foco->mapTo(a->viewport(), QPoint(0, 0)), foco->size());
                const QRect v = a->viewport()->rect();
                if (!(r.width() > v.width() ? r.left() == 0 : r.left() >= 0 && r.right() <= v.right())
                    || !(r.height() > v.height() ? r.top() == 0 : r.top() >= 0 && r.bottom() <= v.bottom()))
                    falhas << QStringLiteral("%1: foco em %2 fora da vista").arg(passo, teste::NomeDoControle(foco));
            }
            if (!entrada->isVisible() || linha.isEmpty() || (!devida.isNull() && !vista.contains(devida)))
                falhas << QStringLiteral("%1: de %2 à vista %3 de %4x%5 px a %6,%7 no quadro")
                              .arg(passo, entrada->objectName())
                              .arg((vista & devida).height())
                              .arg(linha.width())
                              .arg(linha.height())
                              .arg(vista.x() - devida.x())
                              .arg(vista.y() - devida.y());
            // The list's frame title, its column titles and first row.
            const plat::Grade* grade = sub.grades.at(tipo);
            const int lista = grade->y() + grade->horizontalHeader()->height() + grade->verticalHeader()->defaultSectionSize();
            if (std::max(linha.height(), lista) > corpo->viewport()->height())
                falhas << QStringLiteral("%1: %2 px sob os tipos, a primeira linha pede %3 px, a lista %4 px")
                              .arg(passo)
                              .arg(corpo->viewport()->height())
                              .arg(linha.height())
                              .arg(lista);
        };
        const char* const nomes[] = {"DI", "DSI", "NF"};

        QVERIFY(sub.entra());
        const auto clica = [](plat::BotaoOpcao* o) { QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(4, o->height() / 2)); };
        if (de >= 0) {
            const int passo = de == 0 ? 1 : -1;
            const Qt::Key seta = de == 0 ? Qt::Key_Right : Qt::Key_Left;
            clica(sub.opcoes.at(de));
            Processa();
            for (int tipo = de; tipo + passo >= 0 && tipo + passo < 3; tipo += passo) {
                plat::BotaoOpcao* o = sub.opcoes.at(tipo);
                // A chosen kind's click only gives it the focus.
                if (QApplication::focusWidget() != o) {
                    clica(o);
                    Processa();
                }
                QVERIFY2(QApplication::focusWidget() == o && o->value(), nomes[tipo]);
                QTest::keyClick(QApplication::focusWidget(), seta);
                confere(tipo + passo,
                        QStringLiteral("%1 por seta de %2").arg(QLatin1String(nomes[tipo + passo]), QLatin1String(nomes[tipo])));
            }
        } else if (tecla) {
            for (int tipo = 0; tipo < 3; ++tipo) {
                QVERIFY(sub.tabParaOsTipos([](bool) {}));
                QCOMPARE(QApplication::focusWidget(), sub.opcoes.at(std::max(0, tipo - 1)));
                QTest::keyClick(QApplication::focusWidget(), tipo == 0 ? Qt::Key_Space : Qt::Key_Right);
                confere(tipo, QStringLiteral("%1 por tecla").arg(QLatin1String(nomes[tipo])));
            }
        } else {
            for (int tipo : {0, 1, 2, 0}) {
                QTest::mouseClick(sub.opcoes.at(tipo), Qt::LeftButton, {}, QPoint(4, sub.opcoes.at(tipo)->height() / 2));
                confere(tipo, QStringLiteral("%1 por clique").arg(QLatin1String(nomes[tipo])));
                // The kind's list read to its end before the next choice.
                for (QScrollArea* rolagem : plat::RolagensEmVolta(sub.entradas.at(tipo)))
                    rolagem->verticalScrollBar()->setValue(rolagem->verticalScrollBar()->maximum());
                Processa();
            }
        }
        for (const QString& f : std::as_const(falhas))
            qWarning("%s", qPrintable(f));
        QCOMPARE(falhas.size(), 0);
    }

    // The assistant at every font size, in the list of its five modes and in its copy frame:
    // inside the main window's working area at the size it opens with, maximized and restored,
    // Ok and Cancela whole in view, every column of the list whole at some position of the
    // grid's own bar. Its 12 px row runs under Qt's scaling too (a ctest entry of its own).
    void assistenteCabe_data()
    {
        QTest::addColumn<int>("tamanho");
        for (int tamanho : {9, 12, 16, 22})
            QTest::addRow("%d px", tamanho) << tamanho;
    }

    void assistenteCabe()
    {
        QFETCH(int, tamanho);
        const QFont antes = QApplication::font();
        const auto restaura = qScopeGuard([&] { QApplication::setFont(antes); });
        QFont fonte = antes;
        fonte.setPixelSize(tamanho);
        QApplication::setFont(fonte);
        Programa1024 p;
        QVERIFY(vut::AbreFormulario(vut::frmCodAssistenteVUT));
        auto* a = qobject_cast<vut::frmAssistenteVUT*>(vut::FormularioAtual());
        QVERIFY(a);
        a->FuncaoForm(vut::enmCopiar);
        Processa();
        QCOMPARE(a->grdAssistenteVUT->model()->rowCount(), 2);
        QMdiSubWindow* sub = a->subJanela();
        const QRect area(QPoint(0, 0), p.principal.mdiArea()->viewport()->size());
        QStringList falhas;
        const auto confere = [&](const QString& estado, std::initializer_list<QWidget*> botoes) {
            Processa();
            teste::Captura(sub, estado);
            for (const QString& f : FalhasDoAssistente(a, area, botoes))
                falhas << estado + QStringLiteral(": ") + f;
        };
        confere(QStringLiteral("abertura"), {a->cmdOk, a->cmdCancela});
        sub->showMaximized();
        confere(QStringLiteral("maximizada"), {a->cmdOk, a->cmdCancela});
        sub->showNormal();
        confere(QStringLiteral("restaurada"), {a->cmdOk, a->cmdCancela});
        a->cmdOk->click();
        QVERIFY(a->FraAssistenteVUT_Copia->isVisible());
        confere(QStringLiteral("cópia"), {a->cmdOKCopia, a->cmdCancelaCopia});
        sub->showMaximized();
        confere(QStringLiteral("cópia maximizada"), {a->cmdOKCopia, a->cmdCancelaCopia});
        for (const QString& f : std::as_const(falhas))
            qWarning("%s", qPrintable(f));
        QCOMPARE(falhas.size(), 0);
    }

    // Under Qt's scaling (QT_FONT_DPI 120 or 176: a 12 px font on a logical screen narrower
    // than 1024 px; a ctest entry of its own), both windows at the size they open with: every
    // free-text box at least as wide as at 12 px on a 1024x768 screen without scaling (measured
    // by this program run so), less a pixel, the page scrolling sideways where they do not fit,
    // and every caption drawn whole.
    void textoLivreSobEscala()
    {
        if (QGuiApplication::primaryScreen()->geometry().width() >= 1024)
            QSKIP("run under Qt's scaling, on a screen narrower than 1024 px");
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        const QString arquivo = pasta.filePath(QStringLiteral("larguras12.txt"));
        QProcess filho;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.remove(QStringLiteral("QT_FONT_DPI"));
        ambiente.remove(QStringLiteral("VUT_CAPTURA"));
        filho.setProcessEnvironment(ambiente);
        filho.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        teste::MorreComOTeste(filho);
        filho.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--larguras12"), arquivo});
        QVERIFY(filho.waitForFinished(600000));
        QCOMPARE(filho.exitCode(), 0);
        QFile lidas(arquivo);
        QVERIFY(lidas.open(QIODevice::ReadOnly | QIODevice::Text));
        QHash<int, QHash<QString, int>> a12;
        for (const QByteArray& linha : lidas.readAll().split('\n')) {
            const QList<QByteArray> partes = linha.split('\t');
            if (partes.size() == 3)
                a12[partes.at(0).toInt()].insert(QString::fromUtf8(partes.at(1)), partes.at(2).toInt());
        }
        QStringList falhas;
        Programa1024 p;
        for (const Aberta& d : DECLARACOES) {
            QVERIFY(a12.value(d.codigo).size() > 10);
            vut::JanelaDeclaracao* janela = p.abre(d.codigo, d.id, d.modo);
            QVERIFY(janela);
            int comparadas = 0;
            Percorre(janela->tabDeclaracao, QString(), [&](const QString& caminho) {
                teste::Captura(janela->subJanela(), janela->objectName() + caminho);
                for (const QString& f : LegendasCortadas(janela))
                    falhas << caminho + QStringLiteral(": ") + f;
                QHash<QString, int> larguras;
                LargurasLivres(janela, caminho, larguras);
                for (auto c = larguras.cbegin(); c != larguras.cend(); ++c) {
                    const int devida = a12.value(d.codigo).value(c.key(), -1);
                    if (devida < 0)
                        continue;
                    ++comparadas;
                    if (c.value() < devida - 1)
                        falhas << QStringLiteral("%1 de %2 px, %3 px a 12 px sem escala").arg(c.key()).arg(c.value()).arg(devida);
                }
            });
            QVERIFY(comparadas >= a12.value(d.codigo).size() / 2);
        }
        for (const QString& f : std::as_const(falhas))
            qWarning("%s", qPrintable(f));
        QCOMPARE(falhas.size(), 0);
    }

    // The checks see what they look for: a control squashed below its size, a grid too low for
    // four rows, a caption narrower than its text, a number cut in its column, a read-only box
    // cut without its text in the tooltip, an editable code box narrower than a whole code, a
    // tab bar drawn over the page's first row, a page wider than its window, and a grid's scroll
    // bar drawn for other columns than those in view.
    void percebeFalha_data()
    {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("falha");
        QTest::newRow("campo achatado") << 0 << QStringLiteral("mskDadosGerais(1)") << QStringLiteral("precisa de");
        QTest::newRow("grade baixa") << 4 << QStringLiteral("grdConsulta100NacionalMensal")
                                     << QStringLiteral("linhas à vista");
        QTest::newRow("legenda estreita") << 0 << QStringLiteral("\"Conta corrente c/ DV\"") << QStringLiteral("texto de");
        QTest::newRow("legenda baixa") << 0 << QStringLiteral("\"Conta corrente c/ DV\"") << QStringLiteral("fora da legenda");
        QTest::newRow("legenda encoberta") << 0 << QStringLiteral("\"Conta corrente c/ DV\"") << QStringLiteral("sobre");
        QTest::newRow("número cortado") << 4 << QStringLiteral("grdConsulta100NacionalMensal") << QStringLiteral("px na coluna");
        QTest::newRow("caixa cortada") << 4 << QStringLiteral("txtUnidMedEstatistica") << QStringLiteral("sem dica");
        QTest::newRow("código cortado") << 1 << QStringLiteral("txtCodProdPE") << QStringLiteral("cortado na caixa");
        QTest::newRow("abas sobre o conteúdo") << 1 << QStringLiteral("txtCodProdPE") << QStringLiteral("sob as abas");
        QTest::newRow("página larga") << 4 << QStringLiteral("pagina") << QStringLiteral("barra horizontal da página");
        QTest::newRow("barra de outras colunas") << 2 << QStringLiteral("grdConsultaDCRE_fraPIcomPPBMensal")
                                                 << QStringLiteral("barra horizontal em");
    }

    void percebeFalha()
    {
        QFETCH(int, pagina);
        QFETCH(QString, controle);
        QFETCH(QString, falha);
        Programa1024 p;
        auto* janela = p.abre(vut::frmCodVUTmensalNovo, QStringLiteral("00012/09"), vut::enmAbrirMensal);
        QVERIFY(janela);
        const QByteArray caso = QTest::currentDataTag();
        plat::Grade* grade = qobject_cast<plat::Grade*>(teste::Controle(janela, controle));
        // The grid's bar stepping by whole columns, as it did: set before its first paint.
        if (caso == "barra de outras colunas")
            grade->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
        janela->tabDeclaracao->setTab(pagina);
        Processa();
        QStringList antes = FalhasDeLayout(janela) + p.primeiraPintura.falhas;
        QWidget* w = nullptr;
        QString nome;
        if (controle.startsWith(QLatin1Char('"'))) {
            // A caption, by its text.
            for (QLabel* l : janela->findChildren<QLabel*>())
                if (l->text() == controle.mid(1, controle.size() - 2))
                    w = l;
        } else if (controle != QLatin1String("pagina")) {
            w = teste::Controle(janela, controle);
        }
        if (caso == "barra de outras colunas") {
            QVERIFY(grade->horizontalScrollBar()->isVisible());
            nome = Nome(grade);
        } else if (caso == "campo achatado" || caso == "grade baixa") {
            QVERIFY2(antes.isEmpty(), qPrintable(antes.join(QLatin1Char('\n'))));
            w->setMaximumHeight(w->minimumSizeHint().height() / 2);
        } else if (caso == "legenda estreita") {
            QVERIFY2(antes.isEmpty(), qPrintable(antes.join(QLatin1Char('\n'))));
            w->setMaximumWidth(w->minimumSizeHint().width() / 2);
        } else if (caso == "legenda baixa") {
            QVERIFY2(antes.isEmpty(), qPrintable(antes.join(QLatin1Char('\n'))));
            // Shorter than its line, as a row laid out for a smaller font leaves it.
            w->setMaximumHeight(w->fontMetrics().height() / 2);
        } else if (caso == "legenda encoberta") {
            QVERIFY2(antes.isEmpty(), qPrintable(antes.join(QLatin1Char('\n'))));
            // The field it names drawn over its lower half, as a row squeezed below its
            // caption's lines leaves it.
            auto* rotulo = qobject_cast<QLabel*>(w);
            QVERIFY(rotulo && rotulo->buddy());
            QWidget* campo = rotulo->buddy();
            campo->move(campo->parentWidget()->mapFromGlobal(rotulo->mapToGlobal(QPoint(0, rotulo->height() / 2))));
            campo->raise();
        } else if (caso == "número cortado") {
            QVERIFY2(antes.isEmpty(), qPrintable(antes.join(QLatin1Char('\n'))));
            QVERIFY(grade && grade->rows() > 1);
            int quantidade = -1;
            for (int c = 0; c < grade->cols(); ++c)
                if (grade->textMatrix(0, c) == QLatin1String("Quantidade"))
                    quantidade = c;
            QVERIFY(quantidade >= 0);
            // Narrower than its number, as a drag of the column's edge leaves it.
            grade->horizontalHeader()->resizeSection(quantidade, grade->larguraMinima(quantidade) / 2);
        } else if (caso == "caixa cortada") {
            QVERIFY2(antes.isEmpty(), qPrintable(antes.join(QLatin1Char('\n'))));
            QVERIFY(w && w->isVisible() && !w->isEnabled());
            // Cut, and with a tooltip of its own that is not its text.
            w->setMaximumWidth(40);
            w->setToolTip(QStringLiteral("outra dica"));
        } else if (caso == "código cortado") {
            QVERIFY2(antes.isEmpty(), qPrintable(antes.join(QLatin1Char('\n'))));
            QVERIFY(w && w->isVisible() && w->isEnabled());
            // Narrower than a whole code, as a box sized by a guess was.
            w->setMinimumWidth(0);
            w->setMaximumWidth(80);
        } else if (caso == "abas sobre o conteúdo") {
            QVERIFY2(antes.isEmpty(), qPrintable(antes.join(QLatin1Char('\n'))));
            // The sub-page's bar drawn at the top of the page's first row, as a bar pinned while
            // the page scrolls beneath it would be.
            auto* abas = qobject_cast<plat::Abas*>(teste::Controle(janela, QStringLiteral("tabProdutoEstrangeiro")));
            QVERIFY(abas && w && w->isVisible());
            QTabBar* barra = abas->tabBar();
            barra->move(barra->x(), w->mapTo(abas, QPoint(0, 0)).y());
            barra->raise();
        } else if (caso == "página larga") {
            QVERIFY2(antes.isEmpty(), qPrintable(antes.join(QLatin1Char('\n'))));
            auto* rolagem = qobject_cast<QScrollArea*>(janela->tabDeclaracao->currentWidget());
            QVERIFY(rolagem);
            w = rolagem->widget();
            w->setMinimumWidth(rolagem->viewport()->width() + 100);
            nome = Nome(w);
        }
        if (nome.isEmpty())
            nome = Nome(w);
        Processa();
        const QStringList falhas = FalhasDeLayout(janela) + p.primeiraPintura.falhas;
        QVERIFY2(std::any_of(falhas.begin(), falhas.end(),
                             [&](const QString& f) { return f.startsWith(nome + QStringLiteral(":")) && f.contains(falha); }),
                 qPrintable(falhas.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char** argv)
{
    const teste::Tela1024 tela("tela1024");
    if (!tela.pronta())
        return 1;
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--larguras12") == 0)
        return GravaLarguras12(QString::fromLocal8Bit(argv[2]));
    TesteTela1024 t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_tela1024.moc"
