#pragma once
// The program as the layout and focus tests start it: on a screen of 1024x768, its main window
// maximized over both golden declarations, opened as the assistant opens them.
#include "ApoioTeste.h"

#include "core/frmVUTKOR.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace vut { class JanelaDeclaracao; }

namespace teste {

// Events, then the layouts they posted, then the events those bring, until the focus watcher has
// no round left to scroll a page in: a window settled as the clerk sees it.
void Processa();

// The stored declaration `id` opened in the window `codigo` as the assistant opens it, in `modo`
// (maximized first where asked); null when the window did not open.
vut::JanelaDeclaracao* AbreComoAssistente(vut::frmVUTKOR& principal, int codigo, const QString& id, int modo,
                                          bool maximizada = false);

// A screen of 1024x768 with window frames, as the offscreen platform takes it from a file:
// the file written and named to the platform while this lives, which must be before the
// application is made; `nome` and the process's id name it.
class Tela1024 {
public:
    explicit Tela1024(const char* nome);
    ~Tela1024();
    Tela1024(const Tela1024&) = delete;
    Tela1024& operator=(const Tela1024&) = delete;

    // False when the file could not be written.
    bool pronta() const { return m_pronta; }

private:
    QString m_configuracao;
    bool m_pronta = false;
};

// The main window maximized on a fresh database holding both golden declarations as the
// windows open them (dourada::ambasParaAsJanelas), messages answered, the clock fixed.
class ProgramaDourado {
public:
    // What the start waits for: the main window's activation, or only its being shown.
    enum class Espera { Ativacao, Exposicao };

    BancoTeste banco{false};
    Mensagens mensagens;
    EncerramentoCapturado encerramento;
    RelogioFixo relogio{QDateTime(QDate(2011, 8, 10), QTime(9, 0))};
    vut::frmVUTKOR principal;

    explicit ProgramaDourado(Espera espera = Espera::Ativacao) { carrega(espera); }
    virtual ~ProgramaDourado();
    ProgramaDourado(const ProgramaDourado&) = delete;
    ProgramaDourado& operator=(const ProgramaDourado&) = delete;

    // The stored declaration `id` opened as the assistant opens it, in `modo`; null when the
    // window did not open.
    vut::JanelaDeclaracao* abre(int codigo, const QString& id, int modo);
    // The window `janela` of `codigo`, while it is still the open one, closed by the menu with its
    // question answered "Não": what the test did in it is taken back.
    void fechaSemSalvar(int codigo, const vut::JanelaDeclaracao* janela);

protected:
    // For a fixture that must act before the main window loads: it calls carrega itself.
    struct SemCarregar {};
    explicit ProgramaDourado(SemCarregar) {}
    void carrega(Espera espera);
};

} // namespace teste
