// Both declaration windows on a 1024x768 screen, at 12 and 16 px: every move of the focus the
// program makes leaves the focused control inside its page's view, the page scrolled first so
// that the control starts out of view: the automatic advances (the month to the year, a rate
// box to its rate), a leave refused by a field's check, Tab from a tab bar into a page left
// scrolled away, and Incluir, Alterar, Excluir and Limpar of every entry of every page,
// sub-page and document kind. At 12 and 22 px, Tab and Shift+Tab never rest where the clerk
// sees no focus: the window's frame, a tab bar's scroll arrows; a stored declaration opens with
// the focus where one without boxes has it, whatever boxes it carries; the boxes' clicks leave the
// focus on a control of the values page shown; Salvar leaves it where the clerk is.
#include "JanelaTeste.h"
#include "MensalTeste.h"
#include "ProgramaDourado.h"

#include "AmbienteIndividual.h"
#include "DeclaracaoDourada.h"

#include "assistant/frmAssistenteVUT.h"
#include "checks/Verificacoes.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "database/AcessoDados.h"
#include "individual/frmVUTindividualNovo.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/CampoTexto.h"
#include "platform/FocoVisivel.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"

#include <QAction>
#include <QApplication>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace {

using teste::Processa;

// The main window maximized with the two stored declarations of every modality.
using Programa = teste::ProgramaDourado;

QString Nome(const QWidget* w)
{
    if (!w)
        return QStringLiteral("(nada)");
    const QString nome = teste::NomeDoControle(w);
    return nome.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : nome;
}

// Whether [inicio, inicio + tamanho) is in a view of `vista` pixels from 0: whole, or from its
// start where it is larger than the view.
bool Dentro(int inicio, int tamanho, int vista)
{
    return tamanho > vista ? inicio == 0 : inicio >= 0 && inicio + tamanho <= vista;
}

// `w` inside the viewport of every scroll area around it.
bool AVista(const QWidget* w)
{
    for (const QScrollArea* a : plat::RolagensEmVolta(w)) {
        const QPoint p = w->mapTo(a->viewport(), QPoint(0, 0));
        if (!Dentro(p.x(), w->width(), a->viewport()->width()) || !Dentro(p.y(), w->height(), a->viewport()->height()))
            return false;
    }
    return true;
}

// A control the clerk sees take the focus: shown, a Tab stop, inside the declaration window; not
// its frame nor a tab bar's scroll arrow.
bool ParadaVisivel(const QWidget* janela, const QWidget* w)
{
    if (!w || !w->isVisible() || !(w->focusPolicy() & Qt::TabFocus) || w == janela || !janela->isAncestorOf(w))
        return false;
    return !(qobject_cast<const QToolButton*>(w) && qobject_cast<const QTabBar*>(w->parentWidget()));
}

// The controls of `pagina` from which Tab leaves it: those whose next stop in the focus chain
// (anything shown, enabled and taking Tab, the window's frame included) lies outside the page.
QList<QWidget*> SaidasDaPagina(QWidget* pagina)
{
    const auto parada = [](const QWidget* w) {
        return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
    };
    QList<QWidget*> saidas;
    for (QWidget* c : pagina->findChildren<QWidget*>()) {
        if (!parada(c))
            continue;
        QWidget* seguinte = c->nextInFocusChain();
        while (seguinte != c && !parada(seguinte))
            seguinte = seguinte->nextInFocusChain();
        if (seguinte != c && !pagina->isAncestorOf(seguinte))
            saidas << c;
    }
    return saidas;
}

// Where every page's view is scrolled to, taken before a move of the focus.
using Vista = QHash<const QScrollArea*, QPoint>;

Vista VistaAtual(QWidget* janela)
{
    Vista v;
    for (const QScrollArea* a : janela->findChildren<QScrollArea*>())
        v.insert(a, QPoint(a->horizontalScrollBar()->value(), a->verticalScrollBar()->value()));
    return v;
}

// Whether `w` lay whole in its page's view as `antes` had it scrolled (the page's contents
// sit at minus its bars' values).
bool EstavaAVista(const Vista& antes, const QWidget* w)
{
    const QList<QScrollArea*> areas = plat::RolagensEmVolta(w);
    if (areas.isEmpty())
        return true;
    const QScrollArea* a = areas.constFirst();
    const QPoint p = w->mapTo(a->widget(), QPoint(0, 0)) - antes.value(a);
    return Dentro(p.x(), w->width(), a->viewport()->width()) && Dentro(p.y(), w->height(), a->viewport()->height());
}

// Scrolls the page of `alvo` so that it is out of view, with `origem` (the control the clerk is
// on) in view where a view holds one and not the other. False when the page shows `alvo`
// wherever it is scrolled.
bool Afasta(QWidget* alvo, QWidget* origem)
{
    const QList<QScrollArea*> areas = plat::RolagensEmVolta(alvo);
    if (areas.isEmpty())
        return false;
    QScrollArea* a = areas.constFirst();
    QScrollBar* h = a->horizontalScrollBar();
    QScrollBar* v = a->verticalScrollBar();
    QList<QPoint> posicoes;
    for (int x : {h->minimum(), h->maximum()})
        for (int y : {v->minimum(), v->maximum()})
            posicoes << QPoint(x, y);
    if (origem && a->widget()->isAncestorOf(origem)) {
        a->ensureWidgetVisible(origem, 0, 0);
        posicoes.prepend(QPoint(h->value(), v->value()));
    }
    for (bool comOrigem : {true, false})
        for (const QPoint& p : std::as_const(posicoes)) {
            h->setValue(p.x());
            v->setValue(p.y());
            if (!AVista(alvo) && (!comOrigem || !origem || AVista(origem)))
                return true;
        }
    return false;
}

// The tab controls directly inside `pagina`.
QList<plat::Abas*> AbasInternas(QWidget* pagina, const plat::Abas* externa)
{
    QList<plat::Abas*> internas;
    for (plat::Abas* a : pagina->findChildren<plat::Abas*>()) {
        const QWidget* p = a->parentWidget();
        while (p && p != pagina && !qobject_cast<const plat::Abas*>(p))
            p = p->parentWidget();
        if (p == pagina && a != externa)
            internas << a;
    }
    return internas;
}

// Every page without tab controls of its own, the outer ones shown on the way, and each
// document kind of it chosen in turn: `visita` gets the path, the innermost tab control and
// the page.
void Percorre(plat::Abas* abas, const QString& caminho,
              const std::function<void(const QString&, plat::Abas*, QWidget*)>& visita)
{
    for (int i = 0; i < abas->count(); ++i) {
        const QString aqui = caminho + QLatin1Char('/') + abas->tabText(i).remove(QLatin1Char('&'));
        if (!abas->isTabEnabled(i))
            continue;
        teste::ClicaAba(abas, i);
        Processa();
        QWidget* pagina = abas->widget(i);
        if (abas->currentWidget() != pagina) {
            qWarning("%s: página recusada", qPrintable(aqui));
            continue;
        }
        bool internas = false;
        for (plat::Abas* interna : AbasInternas(pagina, abas))
            if (interna->isVisible() && interna->isEnabled()) {
                Percorre(interna, aqui, visita);
                internas = true;
            }
        if (internas)
            continue;
        visita(aqui, abas, pagina);
        if (caminho.isEmpty() && i == 0)
            continue; // the general data's options are no document kinds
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
            visita(aqui + QLatin1Char('/') + opcao->text().remove(QLatin1Char('&')), abas, pagina);
        }
    }
}

// Shows the page at `caminho` ("PI sem PPB/Insumos") by clicks on its tabs.
bool VaiPara(vut::JanelaDeclaracao* janela, const QString& caminho)
{
    plat::Abas* abas = janela->tabDeclaracao;
    for (const QString& parte : caminho.split(QLatin1Char('/'))) {
        if (!abas)
            return false;
        int achada = -1;
        for (int i = 0; i < abas->count(); ++i)
            if (abas->tabText(i).remove(QLatin1Char('&')) == parte)
                achada = i;
        if (achada < 0)
            return false;
        teste::ClicaAba(abas, achada);
        Processa();
        if (abas->currentIndex() != achada)
            return false;
        const QList<plat::Abas*> internas = AbasInternas(abas->currentWidget(), abas);
        abas = internas.isEmpty() ? nullptr : internas.constFirst();
    }
    return true;
}

// What the moves of the focus gave: the controls left out of view, and the moves whose
// control was in view before (the page could not hide it).
struct Resultado {
    QStringList foraDaVista;
    QStringList jaAVista;
    int afastados = 0;

    // The move just made: its control in view now; whether it started out of view.
    void confere(const QString& caso, const Vista& antes, QWidget* esperado = nullptr)
    {
        Processa();
        QWidget* foco = QApplication::focusWidget();
        if (esperado && foco != esperado)
            foraDaVista << QStringLiteral("%1: o foco foi a %2, não a %3").arg(caso, Nome(foco), Nome(esperado));
        // A control hidden with the focus in it (a kind of document chosen by code while its
        // field refused to be left) is in no view to be judged.
        if (!foco || !foco->isVisible() || plat::RolagensEmVolta(foco).isEmpty())
            return;
        if (EstavaAVista(antes, foco))
            jaAVista << caso + QStringLiteral(" (") + Nome(foco) + QLatin1Char(')');
        else
            ++afastados;
        if (!AVista(foco)) {
            const QScrollArea* a = plat::RolagensEmVolta(foco).constFirst();
            const QRect r(foco->mapTo(a->viewport(), QPoint(0, 0)), foco->size());
            foraDaVista << QStringLiteral("%1: %2 em (%3,%4) %5x%6 fora da vista de %7x%8")
                               .arg(caso, Nome(foco))
                               .arg(r.x())
                               .arg(r.y())
                               .arg(r.width())
                               .arg(r.height())
                               .arg(a->viewport()->width())
                               .arg(a->viewport()->height());
        }
    }
};

// A move the window makes by itself when the clerk acts on `origem`: typing `texto` into it, or
// a Space on it (a check box ticked), on the page at `caminho`, to `alvo`.
struct Movimento {
    const char* caminho;
    const char* origem;
    const char* texto; // nullptr: Space
    const char* alvo;
};

// The automatic advances.
const Movimento AVANCOS_MENSAL[] = {
    {"Dados Gerais", "txtDadosGeraisMensal(0)", "07", "txtDadosGeraisMensal(1)"},
};
const Movimento AVANCOS_INDIVIDUAL[] = {
    {"Produto Estrangeiro/Produto", "chk_AliquotaTEC_tabPE", nullptr, "mskProdutoEstrangeiroNFS(6)"},
    {"Produto Estrangeiro/Produto", "chk_AliquotaTIPI_tabPE", nullptr, "mskProdutoEstrangeiroNFS(7)"},
    {"PI sem PPB/Insumos", "chk_AliquotaTEC_tabPIsemPPB", nullptr, "mskPIsemPPBNFS(7)"},
    {"PI sem PPB/Insumos", "chk_AliquotaTIPI_tabPIsemPPB", nullptr, "mskPIsemPPBNFS(8)"},
};

// A leave refused: `texto` typed into `origem`, then a click on `alvo` elsewhere on the page; the
// check gives the focus back to `origem`.
const Movimento RECUSAS_MENSAL[] = {
    {"Dados Gerais", "txtDadosGeraisMensal(0)", "13", "ChkMand_Retif(1)"},
    {"Dados Gerais", "txtDadosGerais(1)", "0", "ChkMand_Retif(1)"},
};
const Movimento RECUSAS_INDIVIDUAL[] = {
    {"Dados Gerais", "txtDadosGerais(1)", "0", "ChkMand_Retif(1)"},
};

const QStringList COMANDOS = {QStringLiteral("Limpar"), QStringLiteral("Alterar"), QStringLiteral("Incluir"),
                              QStringLiteral("Excluir")};

// The entry commands shown on `pagina`, by the frame that holds them.
QList<QList<plat::BotaoComando*>> Entradas(QWidget* pagina)
{
    QHash<QWidget*, QList<plat::BotaoComando*>> porQuadro;
    QList<QWidget*> ordem;
    for (plat::BotaoComando* b : pagina->findChildren<plat::BotaoComando*>()) {
        if (!b->isVisible() || !COMANDOS.contains(b->text().remove(QLatin1Char('&'))))
            continue;
        if (!porQuadro.contains(b->parentWidget()))
            ordem << b->parentWidget();
        porQuadro[b->parentWidget()] << b;
    }
    QList<QList<plat::BotaoComando*>> entradas;
    for (QWidget* q : std::as_const(ordem)) {
        QList<plat::BotaoComando*> botoes = porQuadro.value(q);
        std::sort(botoes.begin(), botoes.end(), [](plat::BotaoComando* a, plat::BotaoComando* b) {
            return COMANDOS.indexOf(a->text().remove(QLatin1Char('&'))) < COMANDOS.indexOf(b->text().remove(QLatin1Char('&')));
        });
        entradas << botoes;
    }
    return entradas;
}

// Makes `botao` usable by loading a row of a grid of the page, as the clerk clicks one.
bool Habilita(plat::BotaoComando* botao, QWidget* pagina)
{
    for (plat::Grade* g : pagina->findChildren<plat::Grade*>()) {
        if (botao->isEnabled())
            break;
        if (!g->isVisible() || !g->isEnabled() || g->rows() < 2)
            continue;
        g->scrollTo(g->model()->index(0, 0));
        teste::ClicaLinha(g, 1, 0);
        Processa();
    }
    return botao->isEnabled();
}

// The boxes a stored declaration carries, as its indicators: mandado judicial, retificação,
// restituição. The first, without boxes, is where the others' focus is measured from.
struct CaixasGravadas {
    const char* nome;
    const char* mandado;
    const char* retificacao;
    const char* restituicao;
};
const CaixasGravadas CAIXAS_GRAVADAS[] = {
    {"sem caixas", "N", "N", "N"},
    {"mandado e retificação", "S", "S", "N"},
    {"retificação e restituição", "N", "S", "S"},
    {"mandado", "S", "N", "N"},
    {"retificação", "N", "S", "N"},
    {"restituição sem retificação", "N", "N", "S"},
};

// A rectified declaration's number its field takes: ten digits, the last the check digit.
QString NumeroRetificado()
{
    for (int d = 0; d <= 9; ++d)
        if (const QString n = QStringLiteral("090000002%1").arg(d); vut::ValidaDigitoVerificador(n, QStringLiteral("VUT")))
            return n;
    return {};
}

// Where the focus is, told apart across openings: a control named by Qt (a tab bar) by its holder.
QString Onde(const QWidget* w)
{
    if (w && (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) && w->parentWidget())
        return Nome(w) + QStringLiteral(" de ") + Nome(w->parentWidget());
    return Nome(w);
}

// The controls of `depois` whose value is not the one `antes` had ("name=value" entries).
QStringList Mudados(const QStringList& antes, const QStringList& depois)
{
    QStringList mudados;
    for (const QString& e : depois)
        if (!antes.contains(e))
            mudados << e;
    return mudados;
}

// The working window closed as the clerk closes it, with No to a question.
bool Fecha(Programa& p, int codigo)
{
    p.mensagens.responde(plat::Resposta::Nao);
    p.principal.item(QStringLiteral("mnuDeclaracaoFechar"))->trigger();
    Processa();
    p.mensagens.esqueceRespostas();
    return !vut::Formulario(codigo);
}

} // namespace

class TesteFocoAVista : public QObject {
    Q_OBJECT

private slots:
    // Tab from each tab bar into its page, Shift+Tab back from where it went and from the bar,
    // and Tab from the controls where Tab leaves each page and sub-page, in both windows at 12
    // and 22 px: the focus never rests, not even in passing, anywhere but on a control the clerk
    // sees (a bar too narrow for its tabs, whose arrows show, is the controls test's). One
    // program for both sizes: a window opened after the font changed is built in it.
    void tabSoEmControlesVisiveis()
    {
        const QFont antes = QApplication::font();
        const auto restaura = qScopeGuard([&] { QApplication::setFont(antes); });
        Programa p;
        QStringList falhas;
        int saidas = 0;
        vut::JanelaDeclaracao* janela = nullptr;
        // Every control the key gives the focus to on its way, checked.
        const auto tecla = [&](const QString& caso, QWidget* de, Qt::Key k) {
            QStringList paradas;
            const auto c = connect(qApp, &QApplication::focusChanged, this, [&](QWidget*, QWidget* agora) {
                if (!ParadaVisivel(janela, agora))
                    paradas << Nome(agora);
            });
            QTest::keyClick(de, k);
            Processa();
            disconnect(c);
            QWidget* foco = QApplication::focusWidget();
            if (!ParadaVisivel(janela, foco))
                paradas << Nome(foco);
            if (!paradas.isEmpty())
                falhas << QStringLiteral("%1: o foco parou em %2").arg(caso, paradas.join(QStringLiteral(", ")));
            return foco;
        };
        // Each page of `abas` shown by a click on its tab, then the pages of the tab controls
        // inside it.
        std::function<void(plat::Abas*, const QString&)> visita = [&](plat::Abas* abas, const QString& caminho) {
            QTabBar* barra = abas->tabBar();
            for (int i = 0; i < abas->count(); ++i) {
                if (!abas->isTabEnabled(i))
                    continue;
                const QString aqui = caminho + QLatin1Char('/') + abas->tabText(i).remove(QLatin1Char('&'));
                teste::ClicaAba(abas, i);
                Processa();
                QWidget* pagina = abas->widget(i);
                if (abas->currentWidget() != pagina)
                    continue;
                barra->setFocus(Qt::TabFocusReason);
                if (QApplication::focusWidget() == barra) {
                    QWidget* foco = tecla(aqui + QStringLiteral(": Tab da barra de abas"), barra, Qt::Key_Tab);
                    if (ParadaVisivel(janela, foco) && foco != barra)
                        tecla(aqui + QStringLiteral(": Shift+Tab de ") + Nome(foco), foco, Qt::Key_Backtab);
                }
                barra->setFocus(Qt::TabFocusReason);
                if (QApplication::focusWidget() == barra)
                    tecla(aqui + QStringLiteral(": Shift+Tab da barra de abas"), barra, Qt::Key_Backtab);
                for (QWidget* ultimo : SaidasDaPagina(pagina)) {
                    ultimo->setFocus(Qt::TabFocusReason);
                    Processa();
                    if (QApplication::focusWidget() != ultimo)
                        continue;
                    ++saidas;
                    tecla(aqui + QStringLiteral(": Tab de ") + Nome(ultimo), ultimo, Qt::Key_Tab);
                }
                for (plat::Abas* interna : AbasInternas(pagina, abas))
                    if (interna->isVisible() && interna->isEnabled())
                        visita(interna, aqui);
            }
        };
        for (int pixels : {12, 22}) {
            QFont fonte = antes;
            fonte.setPixelSize(pixels);
            QApplication::setFont(fonte);
            for (bool mensal : {true, false}) {
                const int codigo = mensal ? int(vut::frmCodVUTmensalNovo) : int(vut::frmCodVUTindividualNovo);
                janela = mensal ? p.abre(codigo, QStringLiteral("00012/09"), int(vut::enmAbrirMensal))
                                : p.abre(codigo, QStringLiteral("00345/11"), int(vut::enmAbrirIndividual));
                QVERIFY(janela);
                QVERIFY(janela->isActiveWindow());
                QCOMPARE(QFontInfo(janela->font()).pixelSize(), pixels);
                visita(janela->tabDeclaracao, QStringLiteral("%1 px %2 ").arg(pixels).arg(QLatin1String(mensal ? "mensal" : "individual")));
            }
        }
        QVERIFY(saidas > 0);
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
    }

    // Both windows at 12 and 22 px, a stored declaration opened with each set of boxes: the focus
    // is where the same declaration without boxes has it (never in the rectified number on a
    // page not shown, nor in the process number, far down at 22 px, its text selected), in view,
    // with its page at its top; a key typed at once changes no control but the focused one.
    void aberturaComCaixasGravadas()
    {
        const QFont antes = QApplication::font();
        const auto restaura = qScopeGuard([&] { QApplication::setFont(antes); });
        Programa p;
        const QString numero = NumeroRetificado();
        QVERIFY(!numero.isEmpty());
        QStringList falhas;
        for (int pixels : {12, 22}) {
            QFont fonte = antes;
            fonte.setPixelSize(pixels);
            QApplication::setFont(fonte);
            for (bool mensal : {true, false}) {
                const int codigo = mensal ? int(vut::frmCodVUTmensalNovo) : int(vut::frmCodVUTindividualNovo);
                const QString id = mensal ? QStringLiteral("00012/09") : QStringLiteral("00345/11");
                QString semCaixas;
                for (const CaixasGravadas& c : CAIXAS_GRAVADAS) {
                    const QString caso = QStringLiteral("%1 px %2, %3")
                                             .arg(pixels)
                                             .arg(QLatin1String(mensal ? "mensal" : "individual"), QString::fromUtf8(c.nome));
                    vut::ExecutaSQL(vut::cn, vut::Sql(QStringLiteral("UPDATE VUT SET IND_MANDADO_JUDIC = ?, IND_RETIFICACAO = ?, "
                                                                     "IND_RESTITUICAO = ?, NR_VUT = ?, NR_PROC_ADM_FISCAL = ? "
                                                                     "WHERE ID_VUT_MICRO = ?"),
                                                      {QLatin1String(c.mandado), QLatin1String(c.retificacao),
                                                       QLatin1String(c.restituicao), numero,
                                                       QStringLiteral("12345678901234567"), id}));
                    vut::JanelaDeclaracao* janela =
                        p.abre(codigo, id, mensal ? int(vut::enmAbrirMensal) : int(vut::enmAbrirIndividual));
                    QVERIFY2(janela, qPrintable(caso));
                    QVERIFY2(p.mensagens.textos().isEmpty(), qPrintable(caso + QStringLiteral(": ")
                                                                       + p.mensagens.textos().join(QLatin1Char('|'))));

                    QWidget* foco = QApplication::focusWidget();
                    const QString onde = Onde(foco);
                    if (semCaixas.isEmpty())
                        semCaixas = onde;
                    else if (onde != semCaixas)
                        falhas << QStringLiteral("%1: o foco foi a %2, sem caixas a %3").arg(caso, onde, semCaixas);
                    if (!foco || !janela->isAncestorOf(foco) || !foco->isVisible() || !AVista(foco))
                        falhas << QStringLiteral("%1: o foco em %2, que não se vê").arg(caso, onde);
                    const auto* pagina = qobject_cast<QScrollArea*>(janela->tabDeclaracao->currentWidget());
                    if (janela->tabDeclaracao->tab() != 0 || !pagina
                        || pagina->verticalScrollBar()->value() != pagina->verticalScrollBar()->minimum())
                        falhas << caso + QStringLiteral(": a página aberta fora do seu topo");

                    const QStringList estado = teste::EstadoDosControles(janela, false);
                    auto* campo = qobject_cast<plat::CampoTexto*>(foco);
                    const QString texto = campo ? campo->texto() : QString();
                    if (foco)
                        QTest::keyClick(foco, Qt::Key_1);
                    Processa();
                    // Only the control the clerk sees focused may take it, and never as one of the
                    // numbers the boxes hold.
                    const bool focoVisto = foco && foco->isVisible() && AVista(foco);
                    for (const QString& mudado : Mudados(estado, teste::EstadoDosControles(janela, false)))
                        if (!focoVisto || !mudado.startsWith(teste::NomeDoControle(foco) + QLatin1Char('='))
                            || mudado.startsWith(QLatin1String("mskDadosGerais(0)="))
                            || mudado.startsWith(QLatin1String("mskDadosGerais(3)=")))
                            falhas << caso + QStringLiteral(": a tecla mudou ") + mudado;
                    // As opened, for the closing to find nothing to ask about.
                    if (campo)
                        campo->defineTexto(texto);
                    QVERIFY2(Fecha(p, codigo), qPrintable(caso));
                    p.mensagens.limpa();
                }
            }
        }
        for (const QString& f : std::as_const(falhas))
            qWarning("%s", qPrintable(f));
        QCOMPARE(falhas.size(), 0);
    }

    // Both windows at 12 and 22 px, a new declaration's boxes clicked: Mandado, then Retificação
    // shows the "Retificação" page with its number focused, in view, taking the digits typed;
    // Mandado off leaves the focus on a control in view, and on again shows the Mandado page with
    // the focus on a control of it. A tick the general data refuse leaves the focus on the field
    // the message names.
    void caixasClicadas()
    {
        const QFont antes = QApplication::font();
        const auto restaura = qScopeGuard([&] { QApplication::setFont(antes); });
        Programa p;
        vut::ExecutaSQL(vut::cn, vut::Sql(QStringLiteral("INSERT OR IGNORE INTO UNIDADE_FEDERATIVA (CD_UF_DESTINO, NM_UF) "
                                                         "VALUES ('SP', 'Estado SP')")));
        const QString numero = NumeroRetificado();
        for (int pixels : {12, 22}) {
            QFont fonte = antes;
            fonte.setPixelSize(pixels);
            QApplication::setFont(fonte);
            for (bool mensal : {true, false}) {
                const QString caso = QStringLiteral("%1 px %2").arg(pixels).arg(QLatin1String(mensal ? "mensal" : "individual"));
                const int codigo = mensal ? int(vut::frmCodVUTmensalNovo) : int(vut::frmCodVUTindividualNovo);
                vut::JanelaDeclaracao* janela =
                    p.abre(codigo, QString(), mensal ? int(vut::enmNovaMensal) : int(vut::enmNovaIndividual));
                QVERIFY2(janela, qPrintable(caso));
                const auto campo = [janela](const char* nome) {
                    return qobject_cast<plat::CampoTexto*>(teste::Controle(janela, QLatin1String(nome)));
                };
                if (mensal) {
                    teste::Digita(campo("mskDadosGerais(1)"), QStringLiteral("11222333000181"));
                    teste::Digita(campo("txtDadosGeraisMensal(0)"), QStringLiteral("05"));
                    teste::Digita(campo("txtDadosGeraisMensal(1)"), QStringLiteral("2009"));
                } else {
                    teste::AmbienteIndividual::preencheDadosGerais(static_cast<vut::frmVUTindividualNovo*>(janela));
                }
                QWidget* mandado = teste::Controle(janela, QStringLiteral("ChkMand_Retif(0)"));
                QWidget* retificacao = teste::Controle(janela, QStringLiteral("ChkMand_Retif(1)"));
                auto* numeroRetificado = qobject_cast<plat::CampoMascarado*>(campo("mskDadosGerais(0)"));
                plat::Abas* valores = janela->tabValores;
                const auto clica = [](QWidget* caixa) {
                    QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(4, caixa->height() / 2));
                    Processa();
                };
                const auto focoAVista = [&](const QString& passo, const QWidget* pagina) {
                    QWidget* foco = QApplication::focusWidget();
                    QVERIFY2(foco && ParadaVisivel(janela, foco) && AVista(foco),
                             qPrintable(QStringLiteral("%1, %2: o foco em %3").arg(caso, passo, Onde(foco))));
                    if (pagina)
                        QVERIFY2(pagina->isAncestorOf(foco),
                                 qPrintable(QStringLiteral("%1, %2: o foco em %3, fora da página à frente").arg(caso, passo, Onde(foco))));
                };

                clica(mandado);
                QCOMPARE(valores->tab(), 0);
                clica(retificacao);
                QVERIFY2(p.mensagens.textos().isEmpty(), qPrintable(caso + QStringLiteral(": ")
                                                                   + p.mensagens.textos().join(QLatin1Char('|'))));
                QCOMPARE(valores->tab(), 1);
                QCOMPARE(QApplication::focusWidget(), numeroRetificado);
                focoAVista(QStringLiteral("Retificação marcada"), valores->widget(1));
                QTest::keyClicks(QApplication::focusWidget(), numero);
                QCOMPARE(numeroRetificado->digitos(), numero);

                clica(mandado);
                focoAVista(QStringLiteral("Mandado desmarcado"), valores->currentWidget());
                clica(mandado);
                QCOMPARE(valores->tab(), 0);
                focoAVista(QStringLiteral("Mandado marcado de novo"), valores->widget(0));

                // Refused: the CNPJ emptied, Mandado ticked off and on again.
                clica(mandado);
                teste::Digita(campo("mskDadosGerais(1)"), QString());
                clica(mandado);
                QCOMPARE(p.mensagens.textos(), QStringList{QStringLiteral("O campo CNPJ do internador deve ser preenchido.")});
                QCOMPARE(QApplication::focusWidget(), campo("mskDadosGerais(1)"));
                QCOMPARE(qobject_cast<plat::CaixaMarcacao*>(mandado)->value(), int(plat::DESMARCADO));
                p.mensagens.limpa();
                QVERIFY2(Fecha(p, codigo), qPrintable(caso));
                p.mensagens.limpa();
            }
        }
    }

    // Salvar with the clerk on the general data: the reload of the other pages' grids leaves the
    // focus where he is, never in a grid of a page not shown (the monthly products and PI com PPB
    // items, the individual mandado values behind the "Retificação" page).
    void salvarDeixaOFoco()
    {
        Programa p;
        teste::dourada::mandado("00345/11", "1", "5", "12,34");
        vut::ExecutaSQL(vut::cn, vut::Sql(QStringLiteral("UPDATE VUT SET IND_MANDADO_JUDIC = 'S', IND_RETIFICACAO = 'S', "
                                                         "NR_VUT = ? WHERE ID_VUT_MICRO = '00345/11'"),
                                          {NumeroRetificado()}));
        for (bool mensal : {true, false}) {
            const QString caso = QLatin1String(mensal ? "mensal" : "individual");
            const int codigo = mensal ? int(vut::frmCodVUTmensalNovo) : int(vut::frmCodVUTindividualNovo);
            vut::JanelaDeclaracao* janela =
                mensal ? p.abre(codigo, QStringLiteral("00012/09"), int(vut::enmAbrirMensal))
                       : p.abre(codigo, QStringLiteral("00345/11"), int(vut::enmAbrirIndividual));
            QVERIFY2(janela, qPrintable(caso));
            teste::Digita(qobject_cast<plat::CampoTexto*>(teste::Controle(janela, QStringLiteral("txtDadosGerais(1)"))),
                          QStringLiteral("237"));
            if (!mensal)
                teste::ClicaAba(janela->tabValores, 1);
            Processa();
            QWidget* antes = QApplication::focusWidget();
            p.principal.item(QStringLiteral("mnuDeclaracaoSalvar"))->trigger();
            Processa();
            QVERIFY2(p.mensagens.textos().isEmpty(), qPrintable(caso + QStringLiteral(": ") + p.mensagens.textos().join(QLatin1Char('|'))));
            QVERIFY2(QApplication::focusWidget() == antes,
                     qPrintable(QStringLiteral("%1: o foco foi de %2 a %3").arg(caso, Onde(antes), Onde(QApplication::focusWidget()))));
            QVERIFY2(ParadaVisivel(janela, antes), qPrintable(caso));
            QVERIFY2(Fecha(p, codigo), qPrintable(caso));
        }
    }

    void focoAVista_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::addColumn<int>("pixels");
        for (int pixels : {12, 16}) {
            QTest::addRow("mensal %d px", pixels) << true << pixels;
            QTest::addRow("individual %d px", pixels) << false << pixels;
        }
    }

    void focoAVista()
    {
        QFETCH(bool, mensal);
        QFETCH(int, pixels);
        const QFont antes = QApplication::font();
        QFont fonte = antes;
        fonte.setPixelSize(pixels);
        QApplication::setFont(fonte);
        const auto restaura = qScopeGuard([&] { QApplication::setFont(antes); });
        Programa p;
        vut::JanelaDeclaracao* janela =
            mensal ? p.abre(int(vut::frmCodVUTmensalNovo), QStringLiteral("00012/09"), int(vut::enmAbrirMensal))
                   : p.abre(int(vut::frmCodVUTindividualNovo), QStringLiteral("00345/11"), int(vut::enmAbrirIndividual));
        QVERIFY(janela);
        QVERIFY(janela->isActiveWindow());
        Resultado r;
        QStringList semAfastar; // the explicit moves whose page cannot hide their control

        // The advances and the refused leaves, each from a clerk's view of the control he is on
        // where that view hides the control the focus goes to.
        const auto move = [&](const Movimento& m, bool recusa) {
            const QString caso = QStringLiteral("%1: %2 -> %3").arg(QLatin1String(m.caminho), QLatin1String(m.origem),
                                                                    QLatin1String(m.alvo));
            QVERIFY2(VaiPara(janela, QLatin1String(m.caminho)), qPrintable(caso));
            auto* origem = teste::Controle(janela, QLatin1String(m.origem));
            auto* alvo = teste::Controle(janela, QLatin1String(m.alvo));
            QVERIFY2(origem && alvo && origem->isEnabled(), qPrintable(caso));
            origem->setFocus(Qt::TabFocusReason);
            if (auto* caixa = qobject_cast<plat::CaixaMarcacao*>(origem); caixa && caixa->value() == plat::MARCADO)
                QTest::keyClick(caixa, Qt::Key_Space);
            Processa();
            QWidget* esperado = recusa ? origem : alvo;
            const auto* campo = qobject_cast<plat::CampoTexto*>(origem);
            const QString anterior = campo ? campo->texto() : QString();
            if (recusa)
                teste::Digita(qobject_cast<plat::CampoTexto*>(origem), QLatin1String(m.texto));
            if (!Afasta(esperado, recusa ? alvo : origem))
                semAfastar << caso;
            const Vista vista = VistaAtual(janela);
            const int mensagens = p.mensagens.quantidade();
            if (recusa)
                QTest::mouseClick(alvo, Qt::LeftButton, {}, QPoint(4, alvo->height() / 2));
            else if (m.texto)
                QTest::keyClicks(origem, QLatin1String(m.texto));
            else
                QTest::keyClick(origem, Qt::Key_Space);
            r.confere(caso, vista, esperado);
            if (recusa)
                QVERIFY2(p.mensagens.quantidade() == mensagens + 1, qPrintable(caso + QStringLiteral(": sem mensagem")));
            // Left as it was, for the pages and cases after: the refused field's stored value
            // typed again, the ticked box cleared.
            if (recusa)
                teste::Digita(qobject_cast<plat::CampoTexto*>(origem), anterior);
            else if (qobject_cast<plat::CaixaMarcacao*>(origem))
                QTest::mouseClick(origem, Qt::LeftButton, {}, QPoint(4, origem->height() / 2));
            Processa();
        };
        for (const Movimento& m : mensal ? QList<Movimento>(std::begin(AVANCOS_MENSAL), std::end(AVANCOS_MENSAL))
                                         : QList<Movimento>(std::begin(AVANCOS_INDIVIDUAL), std::end(AVANCOS_INDIVIDUAL))) {
            move(m, false);
            if (QTest::currentTestFailed())
                return;
        }
        for (const Movimento& m : mensal ? QList<Movimento>(std::begin(RECUSAS_MENSAL), std::end(RECUSAS_MENSAL))
                                         : QList<Movimento>(std::begin(RECUSAS_INDIVIDUAL), std::end(RECUSAS_INDIVIDUAL))) {
            move(m, true);
            if (QTest::currentTestFailed())
                return;
        }

        // Every page left scrolled away from its first control, another page shown and this one
        // again, and Tab from its tab bar; then every entry command, twice: once to learn where
        // it sends the focus, once with the page scrolled away from there.
        int comandos = 0;
        Percorre(janela->tabDeclaracao, QString(), [&](const QString& caminho, plat::Abas* abas, QWidget* pagina) {
            const int indice = abas->indexOf(pagina);
            if (abas->count() > 1) {
                QTabBar* barra = abas->tabBar();
                barra->setFocus(Qt::MouseFocusReason);
                if (QApplication::focusWidget() == barra)
                    QTest::keyClick(barra, Qt::Key_Tab);
                Processa();
                QWidget* primeiro = QApplication::focusWidget();
                if (primeiro && pagina->isAncestorOf(primeiro) && Afasta(primeiro, nullptr)) {
                    const int outra = indice == 0 ? 1 : 0;
                    if (abas->isTabEnabled(outra)) {
                        teste::ClicaAba(abas, outra);
                        Processa();
                        teste::ClicaAba(abas, indice);
                        Processa();
                    }
                    barra->setFocus(Qt::MouseFocusReason);
                    if (abas->currentIndex() == indice && QApplication::focusWidget() == barra) {
                        const Vista vista = VistaAtual(janela);
                        QTest::keyClick(barra, Qt::Key_Tab);
                        r.confere(caminho + QStringLiteral(": Tab da barra de abas"), vista, primeiro);
                    }
                }
            }
            for (const QList<plat::BotaoComando*>& entrada : Entradas(pagina))
                for (plat::BotaoComando* botao : entrada) {
                    // Clicked as the clerk clicks it: the press takes the focus (the field being
                    // left may refuse it), then the command moves it.
                    const QString caso = caminho + QStringLiteral(": ") + Nome(botao);
                    if (!Habilita(botao, pagina))
                        continue;
                    const Vista vista = VistaAtual(janela);
                    QTest::mouseClick(botao, Qt::LeftButton);
                    ++comandos;
                    r.confere(caso + QStringLiteral(" (da vista de antes)"), vista);
                    QWidget* destino = QApplication::focusWidget();
                    if (!destino || destino == botao || plat::RolagensEmVolta(destino).isEmpty() || !Habilita(botao, pagina))
                        continue;
                    if (!Afasta(destino, botao) && !Afasta(destino, nullptr))
                        continue;
                    const Vista longe = VistaAtual(janela);
                    QTest::mouseClick(botao, Qt::LeftButton);
                    ++comandos;
                    r.confere(caso, longe);
                }
            // The page left for the next: the field with the focus emptied (an empty field
            // passes its checks), the entries cleared. Not on the general data, whose fields are
            // required and hold the declaration's values as loaded (Tab from the tab bar stops
            // on the first of them).
            const bool dadosGerais = abas == janela->tabDeclaracao && indice == 0;
            if (auto* campo = qobject_cast<plat::CampoTexto*>(QApplication::focusWidget());
                campo && !dadosGerais && pagina->isAncestorOf(campo))
                teste::Digita(campo, QString());
            for (const QList<plat::BotaoComando*>& entrada : Entradas(pagina))
                if (entrada.constFirst()->isEnabled() && entrada.constFirst()->text().remove(QLatin1Char('&')) == COMANDOS.constFirst())
                    QTest::mouseClick(entrada.constFirst(), Qt::LeftButton);
            Processa();
        });
        QVERIFY(comandos > 0);
        for (const QString& c : std::as_const(semAfastar))
            qInfo("sempre à vista nesta página: %s", qPrintable(c));
        for (const QString& f : std::as_const(r.foraDaVista))
            qWarning("%s", qPrintable(f));
        qInfo("%d movimentos com o controle fora da vista de início, %lld já à vista", r.afastados,
              qlonglong(r.jaAVista.size()));
        QCOMPARE(r.foraDaVista.size(), 0);
        // At 12 px the monthly window's pages fit its area: no view can hide a control there.
        if (pixels > 12 || !mensal)
            QVERIFY(r.afastados > 0);
    }
};

int main(int argc, char** argv)
{
    const teste::Tela1024 tela("focoavista");
    if (!tela.pronta())
        return 1;
    QApplication app(argc, argv);
    TesteFocoAVista t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_focoavista.moc"
