#pragma once
// The program's message boxes as a desktop shows them, for tests of closings and quits. While a
// CaixasReais lives, MsgBox shows its real dialog (no answerer): each box is found when it shows,
// its title and text recorded, and, once it is the active window, answered by a click on a named
// button. The box then goes and, as on a desktop, no window of the program is active: only some
// tens of milliseconds later does a timer give the activation back to the window below (the one
// active when the box came, or the modal dialog still up), as a window manager does. So the
// program's code after the box has run with its window inactive, and the focus reaches a field
// with the window's re-activation.
//
//     teste::CaixasReais caixas;                 // after the fixture: its answerer is set aside
//     caixas.responde(QStringLiteral("Não"));    // the next box's answer; unscripted: its default button
//     ... the step that shows the box (its answer comes inside the box's own loop) ...
//     caixas.aguarda();                          // every box answered, the activation given back
//     QCOMPARE(caixas.textos(), QStringList{...}); // the boxes shown, in order, and no other
//
//     caixas.pedeSaidaEm(QStringLiteral("Deseja salvar"));  // a quit request while that box is up
//     const bool terminou = caixas.rodaNoLaco([&] { ... }); // from the running main loop: true
//                                                           // when the program ended the loop
//
// Button names are compared without their mnemonic '&' ("Sim" answers "&Sim"). A box whose
// scripted button it lacks is answered by its escape button and the fault listed in problemas().
// The quit state (a request held by the program, a Quit event still queued) is cleared when a
// CaixasReais is made and when it goes: call LimpaSaida() in a test's init() or cleanup() too.
#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

#include "platform/MessageBox.h"

class QMessageBox;
class QWidget;

namespace teste {

// A request to quit the program held back or still queued is dropped: a test starts with none.
void LimpaSaida();

class CaixasReais : public QObject {
public:
    // The delay between a box's answer and the activation given back, in milliseconds.
    static constexpr int ATRASO_ATIVACAO = 40;

    struct Caixa {
        QString titulo;
        QString texto;
        QString botao; // the button clicked, its '&' dropped
    };

    CaixasReais();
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
    // Faults of the script: a named button a box lacked, a box that never became active.
    QStringList problemas() const { return m_problemas; }
    // True while a box is up or an activation is still to be given back.
    bool pendente() const;

    // Runs the events until no box is up and every activation is given back, then `calmaMs`
    // more; false when that took over `limiteMs`.
    bool aguarda(int calmaMs = 20, int limiteMs = 5000);

    // Runs `acao` from the program's main loop (QCoreApplication::exec), as a menu command or a
    // click runs, and lets the loop go on until the program ends it: true. False when, the boxes
    // answered and the activation given back, the loop has run `calmaMs` more and nothing ended it.
    // An exception `acao` throws (the error routine's, caught by the tests) is rethrown.
    bool rodaNoLaco(const std::function<void()>& acao, int calmaMs = 60, int limiteMs = 10000);
    // The program asked to quit from its running main loop; true when it ended the loop.
    bool pedeSaida() { return rodaNoLaco([] { QCoreApplication::quit(); }); }
    // How many requests to quit reached the program's own handling (which closes the windows and
    // ends the loop) since this object was made: one the program holds back never gets there.
    int saidasAtendidas() const { return m_saidasAtendidas; }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    void trata(QPointer<QMessageBox> caixa, QPointer<QWidget> abaixo, int tentativas);
    void responde(QMessageBox* caixa, QPointer<QWidget> abaixo);
    void devolveAtivacao(QPointer<QWidget> abaixo);

    struct Acao {
        QString trecho;
        std::function<void(QMessageBox*)> acao;
    };
    plat::Respondedor m_anterior;
    QList<Caixa> m_caixas;
    QStringList m_respostas;
    QList<Acao> m_acoes;
    QStringList m_problemas;
    int m_abertas = 0;      // boxes shown and not yet answered
    int m_devolucoes = 0;   // activations still to be given back
    int m_saidasAtendidas = 0;
};

} // namespace teste
