#pragma once
// The "Documentos de Origem" sub-page of the PI sem PPB page: the DI, DSI and NFA documents
// of each insumo, per destination, with the insumo's total quantities.
// The user chooses one of the declaration's insumos, one of its destinations and a kind of
// document; the kind's entry frame and grid frame then share one place with the other kinds'.
// Every control of the sub-page is laid out here once; the kinds' entries give them behaviour.
#include "declaration/EntradaDI.h"
#include "declaration/GradeColunas.h"
#include "declaration/TiposDocumento.h"
#include "platform/Foco.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>
#include <span>

class QGroupBox;
class QLabel;
namespace plat {
class Abas;
class BotaoComando;
class BotaoOpcao;
class CaixaMarcacao;
class CampoMascarado;
class CampoTexto;
class Grade;
class Lista;
} // namespace plat

namespace vut {

class EventosGrade;
class frmVUTmensalNovo;
struct Import288DI;

class PaginaPIsemPPBDocumentos : public QWidget {
    Q_OBJECT
public:
    // `mskPIsemPPB`: the page's value array, whose elements of this sub-page are laid out here.
    PaginaPIsemPPBDocumentos(frmVUTmensalNovo& janela, plat::CampoMascarado* const* mskPIsemPPB,
                             QWidget* parent = nullptr);

    void ConfiguraGridPIsemPPBDI();
    void ConfiguraGridPIsemPPBDSI();
    void ConfiguraGridPIsemPPBNFA();

    // Entering the sub-page: lists, frames, buttons and kind reset, the insumos listed. False
    // when the declaration has no insumo (the message shown; the caller moves on).
    bool Entra();
    void cboCCIInsumoPIsemPPB_Click();
    void cboLocalDestinoInsumo_Click();
    void optDI_tabPIsemPPB_Click();
    void optDSI_tabPIsemPPB_Click();
    void optNFA_tabPIsemPPB_Click();
    void cmdIncluir_tabPIsemPPB_Click();
    void cmdAlterar_tabPIsemPPB_Click();
    void cmdExcluir_tabPIsemPPB_Click();
    void cmdLimpar_TabPIsemPPB_Click();
    void optAnterior1997_tabPIsemPPB_DI_Click();
    void optPosterior1997_tabPIsemPPB_DI_Click();
    void optAnterior1997_tabPIsemPPB_DSI_Click();
    void optPosterior1997_tabPIsemPPB_DSI_Click();
    void chk_Suspensao_DI_TabPIsemPPB_Click();
    void chk_Suspensao_DSI_TabPIsemPPB_Click();
    void chkDecretoLei28867_tabPIsemPPB_DI_Click();
    void chkDecretoLei28867_tabPIsemPPB_NFA_Click();

    // The entry rules of the three kinds' typed fields, bound once the page's inner tab exists:
    // a field refusing its value brings this sub-page forward.
    void ligaCampos(plat::Abas* tabPIsemPPB);
    // The validators put the focus back on a currency field, then select its code through this.
    void txtMoedaDI_PIsemPPB_GotFocus(int Index);
    void txtMoedaDSI_PIsemPPB_GotFocus(int Index);

    // Each kind's entry checked whole before an include or alter writes it: false (one message,
    // the focus on the first field at fault) means nothing may be written. An empty freight or
    // insurance value of a DI or DSI is given "0" on the way.
    bool ValidaDadosPIsemPPB_DI();
    bool ValidaDadosPIsemPPB_DSI();
    bool ValidaDadosPIsemPPB_NFA();

    // Each kind's starting state, and the value areas following the entries' boxes.
    void LimpaCamposPIsemPPB_DI();
    void LimpaCamposPIsemPPB_DSI();
    void LimpaCamposPIsemPPB_NFA();
    void HabilitaDecretoLei28867DI_PIsemPPB(bool Habilita);
    void HabilitaSuspensaoDI_PIsemPPB(bool Habilita);
    void HabilitaSuspensaoDSI_PIsemPPB(bool Habilita);
    // A stored DI's row load, after setting both boxes: the areas opened or closed, empty.
    void HabilitaValoresDI_PIsemPPB();

    // Each kind's grid reloaded with the documents of the chosen insumo (the list's text as it
    // stands) at the chosen destination, unsaved ones included; Alterar, Excluir and Limpar end
    // disabled, also after the row load that making row 1 current runs. Returns the number
    // of documents listed, for a delete that must know whether any is left.
    int CarregaGridPIsemPPBDI();
    int CarregaGridPIsemPPBDSI();
    int CarregaGridPIsemPPBNFA();
    // A DI of the chosen insumo at the chosen destination: included, altered or deleted with
    // its Decreto-Lei 288/67 values row kept in step with the two boxes.
    void IncluiPIsemPPB_DI();
    void AlteraPIsemPPB_DI();
    void ExcluiPIsemPPB_DI();
    // The DI grid's current row put into the entry, its insumo and destination chosen again.
    void grdConsultaDI_tabPIsemPPB_Click();
    // A DSI of the chosen insumo at the chosen destination, its values in its own row.
    void IncluiPIsemPPB_DSI();
    void AlteraPIsemPPB_DSI();
    void ExcluiPIsemPPB_DSI();
    // The DSI grid's current row put into the entry, its insumo and destination chosen again.
    void grdConsultaDSI_tabPIsemPPB_Click();
    // An acquisition invoice of the chosen insumo at the chosen destination, one per number,
    // série and item there; the number stored and compared in its six digits.
    void IncluiPIsemPPB_NFA();
    void AlteraPIsemPPB_NFA();
    void ExcluiPIsemPPB_NFA();
    // The NF grid's current row put into the entry, its insumo and destination chosen again.
    void grdConsultaNFA_tabPIsemPPB_Click();

    // Set by a document grid's row load while it selects its row's destination: the
    // destination rule then refreshes the total only, so the grid keeps the clicked row.
    bool carregandoLinhaDocumento = false;

    // The insumo and its destination.
    QGroupBox* fraInsumo_tabPisemPPB = nullptr;
    plat::Lista* cboCCIInsumoPIsemPPB = nullptr;
    plat::Lista* cboLocalDestinoInsumo = nullptr;
    plat::CampoTexto* txtQuantidadeTotalInsumo = nullptr;

    // The kind.
    QGroupBox* fraDocumentoEntrada_tabPIsemPPB = nullptr;
    plat::BotaoOpcao* optDI_tabPIsemPPB = nullptr;
    plat::BotaoOpcao* optDSI_tabPIsemPPB = nullptr;
    plat::BotaoOpcao* optNFA_tabPIsemPPB = nullptr;
    QGroupBox* fraDI_tabPIsemPPB = nullptr;
    QGroupBox* fraDSI_tabPIsemPPB = nullptr;
    QGroupBox* fraNFA_tabPIsemPPB = nullptr;
    QGroupBox* fraConsultaDI_tabPIsemPPB = nullptr;
    QGroupBox* fraConsultaDSI_tabPIsemPPB = nullptr;
    QGroupBox* fraConsultaNFA_tabPIsemPPB = nullptr;
    plat::Grade* grdConsultaDI_tabPIsemPPB = nullptr;
    plat::Grade* grdConsultaDSI_tabPIsemPPB = nullptr;
    plat::Grade* grdConsultaNFA_tabPIsemPPB = nullptr;
    EventosGrade* eventosGradeDI = nullptr;
    EventosGrade* eventosGradeDSI = nullptr;
    EventosGrade* eventosGradeNFA = nullptr;
    plat::BotaoComando* cmdIncluir_tabPIsemPPB = nullptr;
    plat::BotaoComando* cmdAlterar_tabPIsemPPB = nullptr;
    plat::BotaoComando* cmdExcluir_tabPIsemPPB = nullptr;
    plat::BotaoComando* cmdLimpar_TabPIsemPPB = nullptr;

    // The DI entry.
    plat::BotaoOpcao* optPosterior1997_tabPIsemPPB_DI = nullptr;
    plat::BotaoOpcao* optAnterior1997_tabPIsemPPB_DI = nullptr;
    QGroupBox* fraPosterior1997_tabPIsemPPB_DI = nullptr;
    QGroupBox* fraAnterior1997_tabPIsemPPB_DI = nullptr;
    plat::CampoMascarado* mskNumDI_PIsemPPBDI = nullptr;
    plat::CampoTexto* txtPIsemPPBDI[6] = {}; // 1 ano, 2 órgão, 3 seqüencial, 4 adição, 5 item
    plat::CaixaMarcacao* chkDecretoLei28867_tabPIsemPPB_DI = nullptr;
    plat::CaixaMarcacao* chk_Suspensao_DI_TabPIsemPPB = nullptr;
    // The DSI entry.
    plat::BotaoOpcao* optPosterior1997_tabPIsemPPB_DSI = nullptr;
    plat::BotaoOpcao* optAnterior1997_tabPIsemPPB_DSI = nullptr;
    QGroupBox* fraPosterior1997_tabPIsemPPB_DSI = nullptr;
    QGroupBox* fraAnterior1997_tabPIsemPPB_DSI = nullptr;
    plat::CampoTexto* txtPIsemPPBDSI[5] = {}; // 1 ano, 2 órgão, 3 seqüencial, 4 bem
    plat::CaixaMarcacao* chk_Suspensao_DSI_TabPIsemPPB = nullptr;
    // The value areas of both: 0 the insumo, 1 the freight, 2 the insurance.
    QGroupBox* fraValoresDI[3] = {};
    QGroupBox* fraValoresDSI[3] = {};
    plat::CampoTexto* txtMoedaDI_PIsemPPB[3] = {};
    plat::CampoTexto* txtMoedaDSI_PIsemPPB[3] = {};
    plat::CampoMascarado* mskVlUnitMedidaDI_PIsemPPB[3] = {};
    plat::CampoMascarado* mskVlUnitMedidaDSI_PIsemPPB[3] = {};
    // Elements 6 to 8 serve the DI's areas, 9 to 11 the DSI's; 0 to 5 are the PE page's.
    plat::BotaoComando* cmdAssistenteMoeda[12] = {};
    // The nota fiscal entry.
    plat::CampoMascarado* mskPIsemPPBNFA0 = nullptr; // element 0 of mskPIsemPPBNFA
    plat::CampoTexto* txtPIsemPPBNFA[5] = {};        // 1 série, 3 item, 4 CFOP
    plat::CampoMascarado* mskEmissaoNFA_PIsemPPB = nullptr;
    plat::CampoMascarado* mskCNPJEmissorNFA_PIsemPPB = nullptr;
    plat::CaixaMarcacao* chkDecretoLei28867_tabPIsemPPB_NFA = nullptr;
    // Elements 171 (DI), 146 (DSI) and 165 (NF): each kind's commercial quantity, in the
    // insumo's unit.
    QHash<int, QLabel*> Label1;

private:
    // The page and its documents sub-page, as the entries' failures bring them forward.
    QList<plat::Pagina> paginasDocumentos() const;
    QGroupBox* montaInsumo(plat::CampoMascarado* const* mskPIsemPPB);
    QGroupBox* montaDI(plat::CampoMascarado* const* mskPIsemPPB);
    QGroupBox* montaDSI(plat::CampoMascarado* const* mskPIsemPPB);
    QGroupBox* montaNFA(plat::CampoMascarado* const* mskPIsemPPB);
    // The three value areas of a DI or DSI, with their currency buttons from `primeiroBotao`.
    QWidget* montaValores(const char* sufixo, QGroupBox** frames, plat::CampoTexto** moedas,
                          plat::CampoMascarado** valores, int primeiroBotao);
    // No destination, no total, no kind, its frames and the buttons hidden.
    void zeraEscolha();
    void mostraFramesTipo(const QGroupBox* entrada);
    void mostraBotoes(bool mostra);
    // The kind option just chosen: refused without insumo or destination, otherwise the
    // kind's entry cleared, its frames and the buttons shown, its grid loaded.
    void escolheTipo(plat::BotaoOpcao* opcao);
    FormasNumeroDI formasDI() const;
    FormasNumeroDI formasDSI() const;
    ParesValorDI areasDI() const;
    ParesValorDI areasDSI() const;
    void ligaEntradaDI(const QList<plat::Pagina>& subPagina);
    // The duplicate query of the DI entry's identity within the triple, left in recExiste.
    bool DIRepetida();
    QVariantList valoresItemDI() const;
    QVariantList valoresImport288DI() const;
    // The DI's Decreto-Lei 288/67 row as the entry gives it.
    Import288DI import288DI();
    void ligaEntradaDSI();
    // A grid row's load: the three buttons on, then its insumo (the list walked under
    // vControleCombo, painting let through once) and its destination chosen again.
    void habilitaBotoesDocumento();
    void escolheInsumoEDestino(const QString& insumo, const QString& destino);
    // The duplicate query of the DSI entry's number and bem within the triple, left in recExiste.
    bool DSIRepetida();
    QVariantList valoresItemDSI() const;
    // The issuer's CNPJ and the emission date bound to their rules, the NF grid to its events.
    void ligaEntradaNFA(const QList<plat::Pagina>& subPagina);
    // The duplicate query of the NF entry's number, série and item within the triple, left in
    // recExiste.
    bool NFARepetida();
    // The nine invoice columns the include and the alter write, in the alter's order.
    QVariantList valoresItemNFA() const;
    // The delete every kind runs: refused without `chave`, confirmed, the row deleted, the
    // entry cleared before its grid reloads; when no document of any kind is left, no kind.
    void excluiDocumento(const QString& chave, const Sql& exclusao, void (PaginaPIsemPPBDocumentos::*limpa)(),
                         int (PaginaPIsemPPBDocumentos::*carrega)());
    // The item data of the chosen destination as text; none chosen: empty, which lists nothing.
    QString destinoEscolhido() const;
    void desabilitaBotoesDocumento();
    using ConsultaGrade = Sql (*)(const QString& idMicro, const QString& insumo, const QString& destino);
    int carregaGrade(plat::Grade* grade, ConsultaGrade consulta, std::span<const ColunaGrade> colunas,
                     const std::function<void(int, QString&)>& formata = {});
    QString codigoInsumo() const;

    frmVUTmensalNovo& m_janela;
    plat::CampoMascarado* m_totalEstatistico = nullptr; // element 0 of mskPIsemPPB
    plat::CampoMascarado* m_quantidadeDI = nullptr;     // element 7
    plat::CampoMascarado* m_quantidadeNFA = nullptr;    // element 15
    plat::CampoMascarado* m_valorUnitarioNFA = nullptr; // element 17
    plat::CampoMascarado* m_quantidadeDSI = nullptr;    // element 19
    plat::CampoMascarado* m_numeroDSI = nullptr;        // element 21
    std::unique_ptr<TiposDocumento> m_tipos;
};

} // namespace vut
