#pragma once
// The program's message boxes as a desktop shows them, for tests of closings and quits. While a
// CaixasReais lives, MsgBox shows its real dialog (no answerer): each box is found when it shows,
// its title and text recorded, and, once it is the active window, answered by a click on a named
// button. The box then goes and, as on a desktop, no window of the program is active until the
// activation is given back to the window below (the one active when the box came, or the modal
// dialog still up), as a window manager does. When that happens is the test's choice (Devolucao),
// kept as a column of its table: a desktop's timing falls anywhere among the three points, so a
// fault that shows at one of them fails on every machine, not only on a slow one.
//
//     teste::CaixasReais caixas(devolucao);      // after the fixture: its answerer is set aside
//     caixas.responde(QStringLiteral("Não"));    // the next box's answer; unscripted: its default button
//     ... the step that shows the box (its answer comes inside the box's own loop) ...
//     QVERIFY(caixas.aguarda());                 // every box answered, the activation given back
//     QCOMPARE(caixas.textos(), QStringList{...}); // the boxes shown, in order, and no other
//
//     caixas.pedeSaidaEm(QStringLiteral("Deseja salvar"));  // a quit request while that box is up
//     const bool terminou = caixas.rodaNoLaco([&] { ... }); // from the running main loop: true
//                                                           // when the program ended the loop
//
// Button names are compared without their mnemonic '&' ("Sim" answers "&Sim"). A box whose
// scripted button it lacks is answered by its escape button and the fault listed in problemas().
// Every wait is for a state (a box gone, an activation given back, the step back in its loop,
// the events drained), bounded by LIMITE_MS, far above what any step takes; a test that fails
// prints the boxes shown. "Nothing left to come" is a loop that went round once, with no box up,
// no activation to give back and no request to quit held, and delivered no event to the program:
// nothing was queued for it (posted events, timers due, the window system's events), so nothing
// of the step's is still on its way, however many rounds its chain of queued work took.
// The quit state (a request held by the program, a Quit event still queued) is cleared when a
// CaixasReais is made and when it goes: call LimpaSaida() in a test's init() or cleanup() too.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <utility>

#include "platform/MessageBox.h"

class QMessageBox;
class QWidget;

namespace teste {

// A request to quit the program held back or still queued is dropped: a test starts with none.
void LimpaSaida();

// When the window below gets the activation back after a box's answer.
enum class Devolucao {
    Imediata,        // as the box goes: the code after the box runs with its window active
    ProximaPassagem, // at the next pass through the events once the box's loop is over: a
                     // repaint in the middle of the step lets it in, or else the loop after it
    AposOPasso,      // only once the code that showed the box is back in the loop that ran it
};

// The three, named, for a test's table: `QTest::addColumn<teste::Devolucao>("devolucao")`.
inline constexpr std::pair<const char*, Devolucao> DEVOLUCOES[] = {
    {"ativação de imediato", Devolucao::Imediata},
    {"ativação na próxima passagem", Devolucao::ProximaPassagem},
    {"ativação após o passo", Devolucao::AposOPasso}};

class CaixasReais : public QObject {
public:
    // The bound of every wait, in milliseconds: minutes, so that only a step that hangs reaches it.
    static constexpr int LIMITE_MS = 120000;

    struct Caixa {
        QString titulo;
        QString texto;
        QString botao; // the button clicked, its '&' dropped
    };

    explicit CaixasReais(Devolucao devolucao = Devolucao::AposOPasso);
    ~CaixasReais() override;
    CaixasReais(const CaixasReais&) = delete;
    CaixasReais& operator=(const CaixasReais&) = delete;

    // The button the next unanswered box is answered with (queued: one per box, in order).
    void responde(const QString& botao);
    // While the next box whose text holds `trecho` is up, before its answer, the program is asked
    // to quit (QCoreApplication::quit, what a session's end delivers).
    void pedeSaidaEm(const QString& trecho);
    // While the next box whose text holds `trecho` is up, before its answer, `acao` runs (the box
    // given): a window closed by the window manager, a second request, a look at the state.
    void duranteACaixa(const QString& trecho, std::function<void(QMessageBox*)> acao);

    // The boxes shown so far, in order.
    const QList<Caixa>& caixas() const { return m_caixas; }
    QStringList textos() const;
    QStringList titulos() const;
    void limpa() { m_caixas.clear(); }
    // Faults of the script: a named button a box lacked, a box that never became active, a wait
    // that reached its bound.
    QStringList problemas() const { return m_problemas; }
    // True while a box is up or an activation is still to be given back.
    bool pendente() const;

    // Called from the test's own code, the step that showed the boxes being over: runs the events
    // until no box is up, every activation is given back and a look at the events finds none to
    // deliver; false (and a problem listed) when that did not come within the bound.
    bool aguarda();

    // Runs `acao` from the program's main loop (QCoreApplication::exec), as a menu command or a
    // click runs, and lets the loop go on until the program ends it: true. False when, `acao` and
    // whatever it led to done (no box up, every activation given back, no request to quit held),
    // the loop has gone round delivering nothing and nothing ended it; false too, with a problem
    // listed, at the bound. An exception `acao` throws (the error routine's, caught by the tests)
    // is rethrown.
    bool rodaNoLaco(const std::function<void()>& acao);
    // The program asked to quit from its running main loop; true when it ended the loop.
    bool pedeSaida() { return rodaNoLaco([] { QCoreApplication::quit(); }); }
    // Runs `acao` from whatever loop is running (a dialog's, say) once no box is up, every
    // activation is given back, no request to quit is held and that loop has gone round
    // delivering nothing: what the clerk finds then, whatever the machine's speed. Never once
    // `contexto` is gone, nor when the program ended first.
    void quandoLivre(QObject* contexto, std::function<void()> acao);
    // How many requests to quit reached the program's own handling (which closes the windows and
    // ends the loop) since this object was made: one the program holds back never gets there.
    int saidasAtendidas() const { return m_saidasAtendidas; }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    // A loop's rounds, each from one moment it is about to wait to the next.
    struct Passagem {
        bool armada = false; // a round has begun with nothing up, pending or held
        quint64 marca = 0;   // the deliveries counted as it began
    };
    // Called as a loop is about to wait: true when the round now over began and ended with
    // nothing `ocupado` and delivered nothing but this object's own wake-ups.
    bool passagemLivre(Passagem& passagem, bool ocupado);
    // This object and what it owns: its timers and queued calls are no event of the program's.
    bool nosso(const QObject* alvo) const;

    struct Devolver {
        QPointer<QWidget> abaixo;
        int nivel; // the event-loop level the box was shown from
    };
    void trata(QPointer<QMessageBox> caixa, Devolver devolver, QElapsedTimer desde);
    void responde(QMessageBox* caixa, const Devolver& devolver);
    void naProximaPassagem(const Devolver& devolver);
    void devolveAtivacao(const QPointer<QWidget>& abaixo);
    // Gives back every activation waiting for its step whose box came from `nivel` or deeper.
    void devolveAposOPasso(int nivel);

    struct Acao {
        QString trecho;
        std::function<void(QMessageBox*)> acao;
    };
    plat::Respondedor m_anterior;
    QList<Caixa> m_caixas;
    QStringList m_respostas;
    QList<Acao> m_acoes;
    QStringList m_problemas;
    Devolucao m_devolucao;
    QList<Devolver> m_aposOPasso; // activations waiting for their step's end
    QMetaObject::Connection m_espera;
    QTimer m_rodada;         // ends a round being looked at
    quint64 m_entregues = 0; // events delivered to the program's objects since this one was made
    int m_abertas = 0;      // boxes shown and not yet answered
    int m_devolucoes = 0;   // activations still to be given back
    int m_saidasAtendidas = 0;
};

} // namespace teste

Q_DECLARE_METATYPE(teste::Devolucao)
