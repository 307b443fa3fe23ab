#include "CaixasReais.h"

#include "platform/RetencaoSaida.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <exception>
#include <memory>

namespace teste {
namespace {

QString SemMnemonico(QString texto) { return texto.remove(QLatin1Char('&')); }

int NivelLaco() { return QThread::currentThread()->loopLevel(); }

// How often a wait looks at its state again; never what decides it.
constexpr int INTERVALO_MS = 5;

} // namespace

void LimpaSaida()
{
    plat::RetemSaida::descarta();
    if (QCoreApplication* app = QCoreApplication::instance())
        QCoreApplication::removePostedEvents(app, QEvent::Quit);
}

CaixasReais::CaixasReais(Devolucao devolucao) : m_devolucao(devolucao)
{
    m_rodada.setSingleShot(true);
    m_rodada.setInterval(0);
    LimpaSaida();
    m_anterior = plat::DefineRespondedor({});
    qApp->installEventFilter(this);
    // A loop about to wait for events has the code it ran behind it: a step that showed a box from
    // that loop is over. A step's own pass through the events (a repaint) never waits.
    m_espera = connect(QAbstractEventDispatcher::instance(qApp->thread()), &QAbstractEventDispatcher::aboutToBlock,
                       this, [this] { devolveAposOPasso(NivelLaco()); });
}

CaixasReais::~CaixasReais()
{
    disconnect(m_espera);
    qApp->removeEventFilter(this);
    if (QTest::currentTestFailed() && (!m_caixas.isEmpty() || !m_problemas.isEmpty())) {
        QStringList linhas;
        for (const Caixa& c : m_caixas)
            linhas << QStringLiteral("  \"%1\": %2").arg(c.texto, c.botao.isEmpty() ? QStringLiteral("<no answer>") : c.botao);
        for (const QString& p : m_problemas)
            linhas << QStringLiteral("  problem: ") + p;
        qWarning().noquote() << "Boxes shown:\n" + linhas.join(QLatin1Char('\n'));
    }
    // A box still up (a test that failed midway) is closed, so nothing waits on it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* caixa = qobject_cast<QMessageBox*>(w); caixa && caixa->isVisible())
            caixa->reject();
    plat::DefineRespondedor(std::move(m_anterior));
    LimpaSaida();
}

void CaixasReais::responde(const QString& botao) { m_respostas.append(SemMnemonico(botao)); }

void CaixasReais::pedeSaidaEm(const QString& trecho)
{
    duranteACaixa(trecho, [](QMessageBox*) { QCoreApplication::quit(); });
}

void CaixasReais::duranteACaixa(const QString& trecho, std::function<void(QMessageBox*)> acao)
{
    m_acoes.append({trecho, std::move(acao)});
}

QStringList CaixasReais::textos() const
{
    QStringList r;
    for (const Caixa& c : m_caixas)
        r << c.texto;
    return r;
}

QStringList CaixasReais::titulos() const
{
    QStringList r;
    for (const Caixa& c : m_caixas)
        r << c.titulo;
    return r;
}

bool CaixasReais::pendente() const { return m_abertas > 0 || m_devolucoes > 0; }

bool CaixasReais::nosso(const QObject* alvo) const
{
    return alvo == this || alvo == &m_rodada || (alvo && alvo->parent() == this);
}

bool CaixasReais::passagemLivre(Passagem& passagem, bool ocupado)
{
    if (ocupado) {
        passagem.armada = false;
        return false;
    }
    const bool livre = passagem.armada && passagem.marca == m_entregues;
    passagem.armada = true;
    passagem.marca = m_entregues;
    // A timer of no delay ends the round as soon as nothing else is ready: the loop runs its
    // timers only with, or after, its other sources.
    if (!livre)
        m_rodada.start();
    return livre;
}

bool CaixasReais::eventFilter(QObject* alvo, QEvent* evento)
{
    if (!nosso(alvo))
        ++m_entregues;
    if (evento->type() == QEvent::Quit && alvo == qApp) {
        ++m_saidasAtendidas;
        return false;
    }
    auto* caixa = qobject_cast<QMessageBox*>(alvo);
    if (evento->type() != QEvent::Show || !caixa || !caixa->isWindow())
        return false;
    // The window below: the one the box took the activation from. The box shows before its own
    // loop starts, so the level now is that of the loop running the step.
    QWidget* ativa = QApplication::activeWindow();
    QPointer<QWidget> abaixo = ativa != caixa ? ativa : caixa->parentWidget() ? caixa->parentWidget()->window() : nullptr;
    ++m_abertas;
    m_caixas.append({caixa->windowTitle(), caixa->text(), QString()});
    QElapsedTimer desde;
    desde.start();
    QTimer::singleShot(0, this, [this, alvo = QPointer<QMessageBox>(caixa), d = Devolver{abaixo, NivelLaco()}, desde] {
        trata(alvo, d, desde);
    });
    return false;
}

void CaixasReais::trata(QPointer<QMessageBox> caixa, Devolver devolver, QElapsedTimer desde)
{
    if (!caixa || !caixa->isVisible()) {
        // Closed by the program itself (or by a request that closed every window).
        --m_abertas;
        return;
    }
    // A clerk answers the box on screen: once it has the activation.
    if (!caixa->isActiveWindow() && desde.elapsed() < LIMITE_MS) {
        QTimer::singleShot(INTERVALO_MS, this, [this, caixa, devolver, desde] { trata(caixa, devolver, desde); });
        return;
    }
    if (!caixa->isActiveWindow())
        m_problemas << QStringLiteral("a caixa \"%1\" nunca ficou ativa").arg(caixa->text());
    responde(caixa, devolver);
}

void CaixasReais::responde(QMessageBox* caixa, const Devolver& devolver)
{
    const QPointer<QMessageBox> viva(caixa);
    for (qsizetype i = 0; i < m_acoes.size(); ++i) {
        if (!caixa->text().contains(m_acoes.at(i).trecho))
            continue;
        const auto acao = m_acoes.takeAt(i).acao;
        acao(caixa);
        break;
    }
    if (!viva || !viva->isVisible()) {
        --m_abertas;
        return;
    }
    QAbstractButton* botao = nullptr;
    if (!m_respostas.isEmpty()) {
        const QString nome = m_respostas.takeFirst();
        for (QAbstractButton* b : caixa->buttons())
            if (SemMnemonico(b->text()) == nome)
                botao = b;
        if (!botao) {
            m_problemas << QStringLiteral("a caixa \"%1\" não tem o botão %2").arg(caixa->text(), nome);
            botao = caixa->escapeButton();
        }
    } else {
        botao = caixa->defaultButton();
    }
    if (!botao && !caixa->buttons().isEmpty())
        botao = caixa->buttons().constFirst();
    // Recorded before the click: what the box's answer runs may show the next box.
    for (qsizetype i = m_caixas.size() - 1; i >= 0; --i)
        if (m_caixas.at(i).texto == caixa->text() && m_caixas.at(i).botao.isEmpty()) {
            m_caixas[i].botao = botao ? SemMnemonico(botao->text()) : QString();
            break;
        }
    ++m_devolucoes;
    --m_abertas;
    // The click ends the box's loop; the program's code after the box runs once this returns.
    if (botao)
        QTest::mouseClick(botao, Qt::LeftButton);
    else
        caixa->reject();
    switch (m_devolucao) {
    case Devolucao::Imediata: devolveAtivacao(devolver.abaixo); break;
    case Devolucao::ProximaPassagem: naProximaPassagem(devolver); break;
    case Devolucao::AposOPasso: m_aposOPasso.append(devolver); break;
    }
}

void CaixasReais::naProximaPassagem(const Devolver& devolver)
{
    QTimer::singleShot(0, this, [this, devolver] {
        // Still in the box's own loop, on its way out: the pass after it is the one meant, unless
        // a box or dialog shown since has taken the screen.
        const QWidget* modal = QApplication::activeModalWidget();
        if (NivelLaco() > devolver.nivel && !(modal && modal->isVisible()))
            naProximaPassagem(devolver);
        else
            devolveAtivacao(devolver.abaixo);
    });
}

void CaixasReais::devolveAposOPasso(int nivel)
{
    for (qsizetype i = 0; i < m_aposOPasso.size();) {
        if (m_aposOPasso.at(i).nivel >= nivel)
            devolveAtivacao(m_aposOPasso.takeAt(i).abaixo);
        else
            ++i;
    }
}

void CaixasReais::devolveAtivacao(const QPointer<QWidget>& abaixo)
{
    --m_devolucoes;
    // A window manager activates the topmost window left: a box or dialog shown meanwhile keeps
    // the activation it took, otherwise the window below gets it back.
    QWidget* alvo = QApplication::activeModalWidget();
    if (!alvo || !alvo->isVisible())
        alvo = abaixo && abaixo->isVisible() ? abaixo.data() : nullptr;
    if (!alvo || alvo->isActiveWindow())
        return;
    alvo->activateWindow();
    // The platform delivers the activation at its next pass; the application takes it now, so
    // that it lands at the point the test chose and not a pass later.
    QApplication::setActiveWindow(alvo);
}

bool CaixasReais::aguarda()
{
    const int nivel = NivelLaco();
    QElapsedTimer tempo;
    tempo.start();
    for (;;) {
        if (tempo.elapsed() > LIMITE_MS) {
            m_problemas << QStringLiteral("caixas, ativação ou eventos pendentes após %1 ms").arg(LIMITE_MS);
            return false;
        }
        // Called from the test's code: the step that showed the boxes has returned.
        devolveAposOPasso(nivel);
        if (pendente() || QApplication::activeModalWidget()) {
            QTest::qWait(INTERVALO_MS);
            continue;
        }
        // Outside a running loop the events are looked at without waiting, the timers due with
        // them: a look that delivers nothing finds nothing queued, and nothing is left to come.
        const quint64 antes = m_entregues;
        QCoreApplication::processEvents();
        if (m_entregues == antes && !pendente() && !QApplication::activeModalWidget())
            return true;
    }
}

void CaixasReais::quandoLivre(QObject* contexto, std::function<void()> acao)
{
    // Wakes whatever loop runs, so that its state is looked at again; this object's, so its
    // wake-ups are no delivery. It goes with the context, and the action with it.
    auto* vigia = new QTimer(this);
    vigia->setInterval(INTERVALO_MS);
    connect(contexto, &QObject::destroyed, vigia, &QObject::deleteLater);
    auto passagem = std::make_shared<Passagem>();
    connect(QAbstractEventDispatcher::instance(qApp->thread()), &QAbstractEventDispatcher::aboutToBlock, vigia,
            [this, vigia, passagem, alvo = QPointer<QObject>(contexto), acao = std::move(acao)] {
        // The context's own modal dialog may be up: only a box keeps the loop busy.
        if (!alvo
            || !passagemLivre(*passagem, pendente() || qobject_cast<QMessageBox*>(QApplication::activeModalWidget())
                                             || plat::SaidaPendente()))
            return;
        const std::function<void()> agora = acao; // the connection that holds it goes first
        disconnect(QAbstractEventDispatcher::instance(qApp->thread()), nullptr, vigia, nullptr);
        vigia->stop();
        vigia->deleteLater();
        agora();
    });
    vigia->start();
}

bool CaixasReais::rodaNoLaco(const std::function<void()>& acao)
{
    devolveAposOPasso(NivelLaco());
    bool feito = false;
    bool livre = false;
    bool prazo = false;
    Passagem passagem;
    int nivel = -1;
    std::exception_ptr erro;
    QElapsedTimer tempo;
    tempo.start();
    // Wakes a loop that has nothing to do, so that its state is looked at again. Its own wake-ups
    // are no delivery: it is this object's.
    QTimer vigia(this);
    vigia.setInterval(INTERVALO_MS);
    // Looked at only as the main loop is about to wait (never inside a box's or dialog's loop,
    // nor a step's repaint): `acao` and whatever it led to are behind it. Connected after the
    // activations' own, which go back first.
    const auto conexao = connect(QAbstractEventDispatcher::instance(qApp->thread()),
                                 &QAbstractEventDispatcher::aboutToBlock, this, [&] {
        if (!feito || NivelLaco() != nivel || livre || prazo)
            return;
        if (tempo.elapsed() > LIMITE_MS) {
            prazo = true;
            QCoreApplication::exit(0);
            return;
        }
        if (!passagemLivre(passagem,
                           pendente() || QApplication::activeModalWidget() || plat::SaidaPendente()))
            return;
        livre = true;
        QCoreApplication::exit(0);
    });
    QTimer::singleShot(0, qApp, [&] {
        nivel = NivelLaco();
        try {
            acao();
        } catch (...) {
            erro = std::current_exception();
        }
        feito = true;
        vigia.start();
    });
    QCoreApplication::exec();
    vigia.stop();
    disconnect(conexao);
    if (erro)
        std::rethrow_exception(erro);
    if (prazo)
        m_problemas << QStringLiteral("o laço não terminou nem ficou livre em %1 ms").arg(LIMITE_MS);
    return !livre && !prazo;
}

} // namespace teste
