#include "CaixasReais.h"

#include "platform/RetencaoSaida.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <exception>

namespace teste {
namespace {

QString SemMnemonico(QString texto) { return texto.remove(QLatin1Char('&')); }

// How long a box may take to become the active window before it is answered all the same.
constexpr int TENTATIVAS_ATIVA = 200;
constexpr int INTERVALO_TENTATIVA = 5;

} // namespace

void LimpaSaida()
{
    plat::RetemSaida::descarta();
    if (QCoreApplication* app = QCoreApplication::instance())
        QCoreApplication::removePostedEvents(app, QEvent::Quit);
}

CaixasReais::CaixasReais()
{
    LimpaSaida();
    m_anterior = plat::DefineRespondedor({});
    qApp->installEventFilter(this);
}

CaixasReais::~CaixasReais()
{
    qApp->removeEventFilter(this);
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

bool CaixasReais::eventFilter(QObject* alvo, QEvent* evento)
{
    if (evento->type() == QEvent::Quit && alvo == qApp) {
        ++m_saidasAtendidas;
        return false;
    }
    auto* caixa = qobject_cast<QMessageBox*>(alvo);
    if (evento->type() != QEvent::Show || !caixa || !caixa->isWindow())
        return false;
    // The window below: the one the box took the activation from.
    QWidget* ativa = QApplication::activeWindow();
    QPointer<QWidget> abaixo = ativa != caixa ? ativa : caixa->parentWidget() ? caixa->parentWidget()->window() : nullptr;
    ++m_abertas;
    m_caixas.append({caixa->windowTitle(), caixa->text(), QString()});
    QTimer::singleShot(0, this, [this, alvo = QPointer<QMessageBox>(caixa), abaixo] { trata(alvo, abaixo, 0); });
    return false;
}

void CaixasReais::trata(QPointer<QMessageBox> caixa, QPointer<QWidget> abaixo, int tentativas)
{
    if (!caixa || !caixa->isVisible()) {
        // Closed by the program itself (or by a request that closed every window).
        --m_abertas;
        return;
    }
    // A clerk answers the box on screen: once it has the activation.
    if (!caixa->isActiveWindow() && tentativas < TENTATIVAS_ATIVA) {
        QTimer::singleShot(INTERVALO_TENTATIVA, this, [this, caixa, abaixo, tentativas] {
            trata(caixa, abaixo, tentativas + 1);
        });
        return;
    }
    if (!caixa->isActiveWindow())
        m_problemas << QStringLiteral("a caixa \"%1\" nunca ficou ativa").arg(caixa->text());
    responde(caixa, abaixo);
}

void CaixasReais::responde(QMessageBox* caixa, QPointer<QWidget> abaixo)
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
    // The activation given back after the program's code has run on the answer: from a timer,
    // started now, whose time runs while that code runs.
    QTimer::singleShot(ATRASO_ATIVACAO, this, [this, abaixo] { devolveAtivacao(abaixo); });
    if (botao)
        QTest::mouseClick(botao, Qt::LeftButton);
    else
        caixa->reject();
}

void CaixasReais::devolveAtivacao(QPointer<QWidget> abaixo)
{
    --m_devolucoes;
    // A window manager activates the topmost window left: a box or dialog shown meanwhile keeps
    // the activation it took, otherwise the window below gets it back.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
        if (!modal->isActiveWindow())
            modal->activateWindow();
        return;
    }
    if (abaixo && abaixo->isVisible() && !abaixo->isActiveWindow())
        abaixo->activateWindow();
}

bool CaixasReais::aguarda(int calmaMs, int limiteMs)
{
    QElapsedTimer tempo;
    tempo.start();
    while (pendente() || QApplication::activeModalWidget()) {
        if (tempo.elapsed() > limiteMs)
            return false;
        QTest::qWait(5);
    }
    QTest::qWait(calmaMs);
    return !pendente();
}

bool CaixasReais::rodaNoLaco(const std::function<void()>& acao, int calmaMs, int limiteMs)
{
    bool prazo = false;
    std::exception_ptr erro;
    QElapsedTimer tempo;
    QElapsedTimer calmo;
    QTimer vigia;
    vigia.setInterval(5);
    // Ends the loop once nothing is up nor pending for `calmaMs` (or at the limit); never while a
    // box or dialog runs a loop of its own above the main one, which exit() would end too.
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        const bool ocupado = pendente() || QApplication::activeModalWidget();
        if (ocupado && tempo.elapsed() < limiteMs) {
            calmo.restart();
            return;
        }
        if (calmo.elapsed() < calmaMs && tempo.elapsed() < limiteMs)
            return;
        prazo = true;
        QCoreApplication::exit(0);
    });
    QTimer::singleShot(0, qApp, [&] {
        tempo.start();
        calmo.start();
        try {
            acao();
        } catch (...) {
            erro = std::current_exception();
        }
        calmo.restart();
        vigia.start();
    });
    QCoreApplication::exec();
    vigia.stop();
    if (erro)
        std::rethrow_exception(erro);
    return !prazo;
}

} // namespace teste
