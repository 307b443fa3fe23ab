#pragma once
// What both copies of a stored declaration share: their own connection and transaction, the
// numerator, the progress and its event points, the window held open, and the end.
#include <QObject>
#include <QString>

#include <functional>

class QLabel;
class QProgressBar;
class QWidget;

namespace vut {

// Swallows key and mouse input to every window while it lives: input that arrived during a
// copy must not be held and delivered later to the success message.
class DescartaEntrada : public QObject {
public:
    DescartaEntrada();
    ~DescartaEntrada() override;
    DescartaEntrada(const DescartaEntrada&) = delete;
    DescartaEntrada& operator=(const DescartaEntrada&) = delete;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;
};

// One copy from its preparation to its end. The constructor opens the copy's connection on
// the shared variable, begins its transaction, shows the progress and draws the new
// identifier; `avanca` is the event point between phases; `conclui` commits and only then
// announces. The guards inside undo themselves on every way out, a copy ended by the error
// routine included.
class CopiaDeclaracao {
public:
    struct Quadro {
        QLabel* rotulo = nullptr;
        QProgressBar* barra = nullptr;
        QWidget* botaoOk = nullptr;
        QWidget* botaoCancela = nullptr;
        bool* emAndamento = nullptr; // read by the window that refuses to close meanwhile
    };

    explicit CopiaDeclaracao(const Quadro& quadro);
    ~CopiaDeclaracao();
    CopiaDeclaracao(const CopiaDeclaracao&) = delete;
    CopiaDeclaracao& operator=(const CopiaDeclaracao&) = delete;

    // Raises the bar by 20; between phases (`processaEventos`) lets pending events run once,
    // painting among them, user input discarded.
    void avanca(bool processaEventos);
    // The label's last text, the commit, then the message `sucesso`.
    void conclui(const QString& sucesso);

private:
    Quadro m_quadro;
    DescartaEntrada* m_filtro = nullptr;
};

} // namespace vut
