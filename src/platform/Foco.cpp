#include "platform/Foco.h"
#include "platform/Abas.h"
#include "platform/CampoTexto.h"

#include <QApplication>
#include <QMetaObject>
#include <QPointer>
#include <QMouseEvent>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include <exception>
#include <utility>

namespace plat {
namespace {
int g_reportes = 0;
int g_calados = 0;
// Focus given back to a field by a failure report: what tells a refused leave step.
int g_devolucoes = 0;
// The field whose entry is open, and the leave steps run for it without a focus event.
QPointer<CampoTexto> g_emEntrada;
int g_saidasSemEvento = 0;
bool g_ultimaSaidaRecusada = false;

// The outermost fill under way (Preenchimento): its depth, the messages it has shown, the fields
// it refused that could take the focus, in the order refused, and the control that held the
// focus as it began.
struct EstadoPreenchimento {
    int nivel = 0;
    QStringList mostradas;
    QList<QPointer<QWidget>> recusados;
    QPointer<QWidget> inicio;
};
EstadoPreenchimento g_preenchimento;

} // namespace

QList<Pagina> PaginasDe(QWidget* controle)
{
    QList<Pagina> paginas;
    for (QWidget* w = controle; w && !w->isWindow(); w = w->parentWidget()) {
        QWidget* pilha = w->parentWidget();
        auto* abas = pilha ? qobject_cast<Abas*>(pilha->parentWidget()) : nullptr;
        if (const int indice = abas ? abas->indexOf(w) : -1; indice >= 0)
            paginas.prepend({abas, indice});
    }
    return paginas;
}

namespace {

bool PodeTerFoco(const QWidget* w) { return w && w->isEnabled() && w->isVisible() && w->focusPolicy() != Qt::NoFocus; }

// Of the fields a fill refused, the one the clerk meets first in its entry (the window's Tab
// order), among those still enabled: a load writes its fields in its own order.
QWidget* PrimeiroNaEntrada(const QList<QPointer<QWidget>>& campos)
{
    QList<QWidget*> vivos;
    for (const QPointer<QWidget>& c : campos)
        if (c && c->isEnabled())
            vivos << c.data();
    if (vivos.size() < 2)
        return vivos.value(0);
    QWidget* janela = vivos.constFirst()->window();
    for (QWidget* w = janela->nextInFocusChain(); w && w != janela; w = w->nextInFocusChain())
        if (vivos.contains(w))
            return w;
    return vivos.constFirst();
}

// The window's focus has moved to `novo`. Only a move with the window in the background concerns
// the field in entry: with the window active its focus-out event runs the leave step.
void FocoMudou(QWindow* janela, QObject* novo)
{
    CampoTexto* campo = g_emEntrada;
    if (!campo || novo == campo || ReportandoFalha())
        return;
    QWidget* topo = campo->window();
    if (!topo || topo->windowHandle() != janela || topo->isActiveWindow() || topo->focusWidget() == campo)
        return;
    ++g_saidasSemEvento;
    campo->saiSemEvento();
}

} // namespace

void AbreEntrada(CampoTexto* campo)
{
    g_emEntrada = campo;
    QWindow* janela = campo->window() ? campo->window()->windowHandle() : nullptr;
    if (!janela || janela->property("vut_vigiaEntrada").toBool())
        return;
    janela->setProperty("vut_vigiaEntrada", true);
    QObject::connect(janela, &QWindow::focusObjectChanged, janela,
                     [janela](QObject* novo) { FocoMudou(janela, novo); });
}

void FechaEntrada(const CampoTexto* campo)
{
    if (g_emEntrada == campo)
        g_emEntrada = nullptr;
}

bool ReportandoFalha() { return g_reportes > 0; }

bool JulgandoCalado() { return g_calados > 0; }

JulgamentoCalado::JulgamentoCalado(bool calado) : m_calado(calado)
{
    if (m_calado)
        ++g_calados;
}

JulgamentoCalado::~JulgamentoCalado()
{
    if (m_calado)
        --g_calados;
}

int MarcaDevolucoes() { return g_devolucoes; }

SaidaDeCampo::SaidaDeCampo() : m_marca(g_devolucoes) {}
SaidaDeCampo::~SaidaDeCampo() { g_ultimaSaidaRecusada = g_devolucoes != m_marca; }

bool UltimaSaidaRecusada() { return g_ultimaSaidaRecusada; }

ReporteFalha::ReporteFalha() { ++g_reportes; }
ReporteFalha::~ReporteFalha() { --g_reportes; }

std::optional<RecusaNaEntrada> PrimeiraRecusa(const QWidget* entrada)
{
    if (!entrada)
        return std::nullopt;
    QWidget* janela = entrada->window();
    for (QWidget* w = janela->nextInFocusChain(); w && w != janela; w = w->nextInFocusChain()) {
        auto* campo = qobject_cast<CampoTexto*>(w);
        // Shown within its entry: a kind's frame the program hid is no part of it, but a page
        // of the window in front of the entry's hides nothing of it.
        if (!campo || !entrada->isAncestorOf(campo) || !campo->isEnabled() || !campo->isVisibleTo(entrada))
            continue;
        if (std::optional<Recusa> recusa = campo->julga())
            return RecusaNaEntrada{campo, *recusa};
    }
    return std::nullopt;
}

void DevolveFoco(QWidget* campo, const QList<Pagina>& paginas)
{
    if (JulgandoCalado())
        return;
    ReporteFalha reporte;
    if (g_preenchimento.nivel > 0) {
        // The fill's first refusal holds the pages and the focus until the fill's end.
        const bool primeira = g_preenchimento.recusados.isEmpty();
        if (campo && campo->isEnabled())
            g_preenchimento.recusados << campo;
        if (!primeira) {
            if (campo)
                ++g_devolucoes;
            return;
        }
    }
    for (const Pagina& p : paginas)
        if (p.abas && p.indice >= 0 && p.indice < p.abas->count())
            p.abas->setTab(p.indice);
    if (campo)
        ++g_devolucoes;
    if (campo && campo->isEnabled())
        campo->setFocus(Qt::OtherFocusReason);
}

void LevaFoco(QWidget* controle)
{
    if (!controle)
        return;
    const QList<Pagina> paginas = PaginasDe(controle);
    for (const Pagina& p : paginas) {
        if (p.abas->tab() == p.indice)
            continue;
        if (!p.abas->tabEnabled(p.indice))
            return;
        p.abas->setTab(p.indice);
        if (p.abas->tab() != p.indice)
            return;
    }
    if (controle->isEnabled())
        controle->setFocus(Qt::OtherFocusReason);
}

Preenchimento::Preenchimento(const QWidget* origem) : m_excecoes(std::uncaught_exceptions())
{
    if (g_preenchimento.nivel++ > 0)
        return;
    // The window's own focus: with the window in the background the application has none.
    QWidget* janela = origem ? origem->window() : nullptr;
    g_preenchimento.inicio = janela ? janela->focusWidget() : QApplication::focusWidget();
}

Preenchimento::~Preenchimento()
{
    if (--g_preenchimento.nivel > 0)
        return;
    const EstadoPreenchimento fim = std::exchange(g_preenchimento, {});
    // A fill left by an exception (the program ending) moves nothing.
    if (fim.recusados.isEmpty() || std::uncaught_exceptions() > m_excecoes)
        return;
    ReporteFalha reporte;
    QWidget* recusado = PrimeiroNaEntrada(fim.recusados);
    for (const Pagina& p : PaginasDe(recusado))
        if (p.abas->tab() != p.indice && p.abas->tabEnabled(p.indice))
            p.abas->setTab(p.indice);
    QWidget* destino = PodeTerFoco(recusado) ? recusado : fim.inicio.data();
    if (PodeTerFoco(destino))
        destino->setFocus(Qt::OtherFocusReason);
}

bool Preenchendo() { return g_preenchimento.nivel > 0; }

bool MostraNaAcao(const QString& mensagem)
{
    if (g_preenchimento.nivel == 0)
        return true;
    if (g_preenchimento.mostradas.contains(mensagem))
        return false;
    g_preenchimento.mostradas << mensagem;
    return true;
}

bool EncerraEntrada(QWidget* janela, QWidget** deixado)
{
    if (deixado)
        *deixado = nullptr;
    QWidget* campo = janela->focusWidget();
    if (!campo || campo == janela || !janela->isAncestorOf(campo))
        return true;
    if (deixado)
        *deixado = campo;
    // Nothing changed by the clerk since the program set the value or a leave step accepted it:
    // there is nothing for its leave step to judge, and a stored value it would refuse must not
    // hold the window. However the focus came (a box at the opening takes the activation, and
    // the field gets the focus back only with the window's) is no matter.
    QPointer<CampoTexto> texto = qobject_cast<CampoTexto*>(campo);
    if (texto && !texto->valorEditado())
        return true;
    const int devolucoes = g_devolucoes;
    // With the window active the focus moving away raises the control's own leave event; with
    // it in the background no focus event comes, so the control's leave step is raised here.
    const bool comEvento = campo->hasFocus();
    // The move runs the step itself when the field's entry is open (see AbreEntrada).
    const int semEvento = g_saidasSemEvento;
    janela->setFocus(Qt::OtherFocusReason);
    if (!comEvento && g_saidasSemEvento == semEvento && !ReportandoFalha()
        && campo->metaObject()->indexOfSignal("LostFocus()") >= 0)
        QMetaObject::invokeMethod(campo, "LostFocus", Qt::DirectConnection);
    const bool aceita = g_devolucoes == devolucoes && janela->focusWidget() != campo;
    if (aceita && texto)
        texto->aceitaValor();
    return aceita;
}

bool PressaoRecusada(const QWidget* controle, const QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return false;
    if (ReportandoFalha())
        return true;
    // A user's press gives the control the focus before it arrives here; a field that refused
    // to be left has taken it back by now (or a check that completed its field sent it on).
    // A press made by code moves no focus and is judged by the report alone.
    // A control that takes no focus by itself on a click (the grid: only on a row) has taken
    // it by now all the same.
    if (!e->spontaneous() || controle->focusPolicy() == Qt::NoFocus)
        return false;
    return controle->window()->focusWidget() != controle;
}

} // namespace plat
