#pragma once
// What the core needs from a declaration window (monthly frmVUTmensalNovo, code 4;
// individual frmVUTindividualNovo, code 2), so that AbreFormulario, the save command and
// the closing work with either.
//
// A declaration window:
// - derives from JanelaDeclaracao; its Form_Load (run by AbreFormulario 2 or 4, while
//   vFormularioAtual still holds the old code) replaces the shared connection `cn` with a
//   new one (AbreConexao) and begins a transaction on it (IniciaTransacao, core/Transacao.h);
// - receives its mode through FuncaoForm right after AbreFormulario has shown it, calls
//   HabilitaMenus(true), sets its caption and then AtualizaBarraStatus();
// - offers ValidaDadosGerais, AtualizaDadosGerais and RepopulaGrids to the save command,
//   which validates, writes when valid, and with pending changes (vHouveAlteracao) commits,
//   begins anew and calls RepopulaGrids;
// - on closing runs Form_QueryUnload (the closing question below unless overridden), then
//   Form_Unload: panel 2 emptied, HabilitaMenus(false), ZeraFormularioAtual(),
//   AtualizaBarraStatus().
//
// The monthly window registers itself by setting CriaJanelaMensal (for example from a
// static initialiser of its own file, or from Main); while it is unset the core's
// "&Mensal" command does nothing.
#include "core/JanelaTrabalho.h"
#include "platform/Recusa.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace plat { class Abas; class CaixaMarcacao; class CampoMascarado; }

namespace vut {

class ValoresDiferenca;

namespace msg {
inline const QString RETIFICACAO_SEM_NUMERO = QStringLiteral(
    "Na retificação o preenchimento do número da VUT é obrigatório.");
} // namespace msg

enum enmFrmDeclaracao_FuncaoForm {
    enmNovaMensal = 0,
    enmNovaIndividual = 1,
    enmAbrirMensal = 2,
    enmAbrirIndividual = 3,
};

class JanelaDeclaracao : public JanelaTrabalho {
    Q_OBJECT
public:
    using JanelaTrabalho::JanelaTrabalho;

    virtual void FuncaoForm(int PVenmFrmDeclaracao_FuncaoForm) = 0;
    // True when the general data are valid; otherwise the window has shown its message,
    // brought the field's page to the front and focused it. Writes nothing.
    virtual bool ValidaDadosGerais() = 0;
    // Writes the general data when they changed (numbering a new declaration), inside the
    // open transaction, and then sets vHouveAlteracao.
    virtual void AtualizaDadosGerais() = 0;
    // True when a general-data field differs from the copy last loaded or written: what
    // AtualizaDadosGerais would write. Writes nothing.
    virtual bool TestaDadosGerais() const = 0;
    // Reloads the window's item grids after the save command's commit.
    virtual void RepopulaGrids() = 0;

    // What must pass before the general data are written by a page change, the save command
    // or the closing's Yes: ValidaDadosGerais, then a ticked retificação box asks for the
    // rectified declaration's number ("Na retificação o preenchimento do número da VUT é
    // obrigatório."; page 0, the retificação values, focus on the number). A retificação the
    // record writer would refuse is thus never saved, whichever way the clerk saves it.
    bool ValidaAntesDeGravar();
    // True when the retificação as last written into the transaction and as the fields hold it
    // (box and number) is one the checks above take; reports nothing. The save command commits
    // the pages' writes after refused general data only then, so a retificação without a
    // number it can be written with never reaches the database, nor one the clerk is asked to
    // mend (the retificação box's tick writes the general data before any number is typed).
    bool RetificacaoAceita() const;
    // A save's last step before its commit (the save command's after written general data, the
    // closing's Yes): a declaration whose retificação box is unticked is stored as no retificação,
    // whole, whatever a previous version kept under the box (ValoresDiferenca::GravaSemRetificacao);
    // and its product and insumo codes as the product table spells them, the rows no page step
    // touched (an older database's) included, so that its file is the one its read-back writes.
    void GravaSemRetificacao();

    // The closing of both declaration windows, whatever asked for it. First the entry in the
    // focused field ends, as a Tab out of it would, inside the transaction; a value its leave
    // step refuses stops the closing there. A field still holding the value it was entered with
    // is not judged (what the clerk did not enter never holds a closing, a stored value its check
    // refuses included). Then, with nothing pending and the general data
    // unchanged, the transaction is rolled back and the window closes; otherwise "Deseja salvar
    // a VUT?": Yes validates, writes the general data and commits (invalid data keep the window
    // open), No rolls back, Cancel keeps the window open. The general data are written only
    // after a valid Yes, so a closing that does not happen leaves the transaction, the pending
    // flag, the snapshot, a new declaration's number and the status bar as they were. A request
    // to quit the program while the closing waits for the clerk is held: the clerk's answer
    // decides, and only a closing that happened lets the request through afterwards. A window
    // whose declaration could not be read rolls back and closes without asking.
    bool Form_QueryUnload() override;
    // The window's controls fall silent first (one losing the focus as the window goes would
    // otherwise run its leave step outside any transaction); then status-bar panel 2 (the
    // declaration's identifier) is emptied, the menus put back, no current window left and
    // that shown in the status bar. The connection stays.
    void Form_Unload() override;

    // The declaration asked for could not be read: the window writes nothing more and closes
    // without the question.
    void AbandonaDeclaracao() { m_declaracaoAusente = true; }
    bool declaracaoAusente() const { return m_declaracaoAusente; }

    // The page tab control and the values' inner one; both windows have them on page 0.
    plat::Abas* tabDeclaracao = nullptr;
    plat::Abas* tabValores = nullptr;

protected:
    // What sets one window's opening apart from the other's.
    struct Abertura {
        int modoNova = -1;  // the mode of a new declaration
        int modoAbrir = -1; // the mode of a stored declaration opened
        // The pages' inner tab controls, each brought back to its first page.
        QList<plat::Abas*> subPaginas;
        // A new declaration's own start: caption, status bar, empty state.
        std::function<void()> nova;
        // Reads the stored declaration into the window; one it cannot read it abandons.
        std::function<void()> abre;
        // Fills the reference lists the entries choose from.
        std::function<void()> carregaListas;
        // The window's loading flag, raised while the opening's kept choices are made.
        bool* abrindo = nullptr;
    };
    // FuncaoForm's steps, alike in both windows and in this order: page 0 and every first
    // sub-page in front, the values' tabs closed, the menus on; then a new declaration's start
    // or the stored one read (an abandoned one ends here); then the reference lists, and only
    // after them the list entries the opening's row loads asked for, so each entry is whole.
    void abreNoModo(int modo, const Abertura& abertura);

    // The steps of leaving a page that both windows share: leaving page 0 validates the general
    // data and asks for the rectified declaration's number when the retificação box is ticked;
    // then, whichever page was left, the general data are written when they changed. False when
    // the switch stopped there (page 0 is shown again) or was the program's own move.
    bool SaiDaPagina(int PreviousTab);

    // The general data's check of the rectified declaration's number, only while the
    // retificação box is ticked: one the field's own checks refuse (begun but not whole, zero, a
    // wrong check digit), which leaving the field would have emptied or refused, is refused with
    // the field's message where no leave ran first (the save command while the number has the
    // focus) or where the leave kept it. A declaration that is no retificação has no number to
    // judge: a previous version's database may keep one under the unticked box.
    bool ValidaNumeroRetificado();

    // The restitution's process number, only while `restituicao` is ticked
    // (ChecaProcessoRestituicao): refused with its message, page 0 and the retificação values in
    // front, the focus on the number. Both windows check it before their general data are stored.
    bool ValidaProcessoRestituicao(const plat::CaixaMarcacao* restituicao, plat::CampoMascarado* processo);

    // A failed check of the general data: message, page 0, focus on the field. The page change
    // it makes is the program's own, so it writes nothing.
    void falhaDadosGerais(QWidget* campo, const QString& mensagem);
    // The same for a shared check's refusal (RecusaCNPJ...): its own box; true when there is none.
    bool relataFalhaDadosGerais(QWidget* campo, const std::optional<plat::Recusa>& recusa);

    // The retificação box and the rectified declaration's number on the window's page 0
    // (a window without them has no number to ask for).
    virtual plat::CaixaMarcacao* caixaRetificacao() const { return nullptr; }
    virtual plat::CampoMascarado* numeroRetificado() const { return nullptr; }
    // The retificação indicator ("S"/"N") and the rectified number as last loaded or written.
    struct RetificacaoGravada {
        QString indicador;
        QString numero;
    };
    virtual RetificacaoGravada retificacaoGravada() const { return {}; }
    // The mandado judicial and retificação values area on page 0 (none: no values to keep).
    virtual ValoresDiferenca* areaValores() const { return nullptr; }
    // The declaration's codes as the product table spells them (GrafiaDaTabelaNaDeclaracao).
    virtual void gravaCodigosDaTabela() {}

private:
    // The closing's steps from the end of the entry to the answer; true when the window closes.
    bool decideFechamento();

    // >0 while the program itself brings a page back: the switch rule must not run for it,
    // or it would store general data that have just been refused.
    int m_voltaPeloPrograma = 0;
    bool m_declaracaoAusente = false;
};

// Creates the monthly declaration window (code 4); set by the monthly window's module.
inline std::function<JanelaDeclaracao*()> CriaJanelaMensal;

} // namespace vut
