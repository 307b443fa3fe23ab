#pragma once
// The "Produto Estrangeiro" page of the monthly declaration: foreign products per destination
// ("Produto") and their DI, DSI and NFA documents ("Documento de Origem"). Every include,
// alter and delete of a product row writes at once inside the window's transaction.
// On the document sub-page the user chooses one of the declaration's products, one of its
// destinations and a kind of document; the kinds' own entries fill their frames.
#include "declaration/EntradaDI.h"
#include "declaration/EntradaDSI.h"
#include "declaration/TiposDocumento.h"

#include <QHash>
#include <functional>
#include <memory>
#include <QStringList>
#include <QVariantList>
#include <QWidget>

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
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
struct LinhaGrade;
struct ItemPE;

class PaginaPE : public QWidget {
    Q_OBJECT
public:
    // Index of this page in the window's tabDeclaracao, and of the product sub-page.
    static constexpr int PAGINA = 1;
    static constexpr int SUBPAGINA_PRODUTO = 0;
    static constexpr int SUBPAGINA_DOCUMENTO = 1;

    explicit PaginaPE(frmVUTmensalNovo& janela, QWidget* parent = nullptr);

    void ConfiguraGridPE();
    void ConfiguraGridPEDI();
    void ConfiguraGridPEDSI();
    void ConfiguraGridPENFA();
    void CarregaGridPE();
    void LimpaCamposPE();
    bool ValidaDadosPE();

    void cmdIncluir_tabProdutoEstrangeiro_CCI_Click();
    void cmdAlterar_tabProdutoEstrangeiro_CCI_Click();
    void cmdExcluir_tabProdutoEstrangeiro_CCI_Click();
    void cmdLimpar_tabProdutoEstrangeiro_CCI_Click();
    void cmdAssistenteCCI_tabPE_Click();
    void cmdAssistenteNCM_tabProdutoEstrangeiro_CCI_Click();
    void grdConsultaCodigoControleInterno_Click();

    void tabProdutoEstrangeiro_Click(int PreviousTab);
    void cboDocProdutoPE_Click();
    void cboLocalDestinoProduto_Click();
    void optDI_tabProdutoEstrangeiro_Click();
    void optDSI_tabProdutoEstrangeiro_Click();
    void optNFA_tabProdutoEstrangeiro_Click();
    void cmdIncluir_tabProdutoEstrangeiro_Click();
    void cmdAlterar_tabProdutoEstrangeiro_Click();
    void cmdExcluir_tabProdutoEstrangeiro_Click();
    void cmdLimpar_tabProdutoEstrangeiro_Click();

    // The DI kind.
    void LimpaCamposPE_DI();
    void CarregaGridPEDI();
    void IncluiPE_DI();
    void AlteraPE_DI();
    void ExcluiPE_DI();
    bool ValidaDadosPE_DI();
    void HabilitaValoresDI_PE();
    void HabilitaDecretoLei28867DI_PE(bool Habilita);
    void HabilitaObsolescenciaDI_PE(bool Habilita);
    void chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI_Click();
    void chk_Suspensao_DI_TabPE_Click();
    void optAnterior1997_tabProdutoEstrangeiro_DI_Click();
    void optPosterior1997_tabProdutoEstrangeiro_DI_Click();
    void grdConsultaDI_tabProdutoEstrangeiro_Click();
    // Elements 0 to 2 serve the DI's pairs, 3 to 5 the DSI's.
    void cmdAssistenteMoeda_Click(int Index);

    // The DSI kind.
    void LimpaCamposPE_DSI();
    void CarregaGridPEDSI();
    void IncluiPE_DSI();
    void AlteraPE_DSI();
    void ExcluiPE_DSI();
    bool ValidaDadosPE_DSI();
    void HabilitaSuspensaoDSI_PE(bool Habilita);
    void chk_Suspensao_DSI_TabPE_Click();
    void optAnterior1997_tabProdutoEstrangeiro_DSI_Click();
    void optPosterior1997_tabProdutoEstrangeiro_DSI_Click();
    void grdConsultaDSI_tabProdutoEstrangeiro_Click();

    // The NF kind.
    void LimpaCamposPE_NFA();
    void CarregaGridPENFA();
    void IncluiPE_NFA();
    void AlteraPE_NFA();
    void ExcluiPE_NFA();
    void grdConsultaNFA_tabProdutoEstrangeiro_Click();
    void chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA_Click();

    void chkDecretoLei28867_tabProdutoEstrangeiro_DI_Click();
    void chkDecretoLei28867_tabProdutoEstrangeiro_NFA_Click();

    plat::Abas* tabProdutoEstrangeiro = nullptr;

    // Product sub-page.
    plat::CampoTexto* txtCodProdPE = nullptr;
    plat::BotaoComando* cmdAssistenteCCI_tabPE = nullptr;
    plat::CampoTexto* txtDescrProdPE = nullptr;
    plat::CampoMascarado* mskNumNCMPE = nullptr;
    plat::BotaoComando* cmdAssistenteNCM_tabProdutoEstrangeiro_CCI = nullptr;
    plat::CampoTexto* txtDescrNCMPE = nullptr;
    plat::CampoTexto* txtUnidMedEstatisticaPE = nullptr;
    plat::Lista* cboUnidadePE = nullptr;
    plat::Lista* cboLocalPE = nullptr;
    // One array over both sub-pages: 1 and 2 the quantities, 3 and 4 the rates here; 5 and 7
    // belong to the DI entry of the document sub-page; there is no 6.
    plat::CampoMascarado* mskPE[8] = {};
    QGroupBox* fraJustificativaLegal = nullptr;
    plat::CaixaMarcacao* chk_Aliquota_tabPE = nullptr;
    plat::CaixaMarcacao* chk_Aliquota_tabP = nullptr;
    plat::CampoTexto* txtJustifLegalAliqIIPE = nullptr;
    plat::CampoTexto* txtJustifLegalAliqIPIPE = nullptr;
    // The product sub-page's entry, whose fields an include or alter judges first.
    QWidget* m_entradaProduto = nullptr;
    plat::BotaoComando* cmdIncluir_tabProdutoEstrangeiro_CCI = nullptr;
    plat::BotaoComando* cmdAlterar_tabProdutoEstrangeiro_CCI = nullptr;
    plat::BotaoComando* cmdExcluir_tabProdutoEstrangeiro_CCI = nullptr;
    plat::BotaoComando* cmdLimpar_tabProdutoEstrangeiro_CCI = nullptr;
    plat::Grade* grdConsultaCodigoControleInterno = nullptr;
    EventosGrade* eventosGradePE = nullptr;

    // Document sub-page.
    plat::Lista* cboDocProdutoPE = nullptr;
    plat::Lista* cboLocalDestinoProduto = nullptr;
    plat::CampoTexto* txtQuantLocalPEDocOrigem = nullptr;
    QGroupBox* fraDocumentoEntrada_tabProdutoEstrangeiro = nullptr;
    plat::BotaoOpcao* optDI_tabProdutoEstrangeiro = nullptr;
    plat::BotaoOpcao* optDSI_tabProdutoEstrangeiro = nullptr;
    plat::BotaoOpcao* optNFA_tabProdutoEstrangeiro = nullptr;
    QGroupBox* fraDI_tabProdutoEstrangeiro = nullptr;
    QGroupBox* fraConsultaDI_tabProdutoEstrangeiro = nullptr;
    QGroupBox* fraDSI_tabProdutoEstrangeiro = nullptr;
    QGroupBox* fraConsultaDSI_tabProdutoEstrangeiro = nullptr;
    QGroupBox* fraNFA_tabProdutoEstrangeiro = nullptr;
    QGroupBox* fraConsultaNFA_tabProdutoEstrangeiro = nullptr;
    plat::Grade* grdConsultaDI_tabProdutoEstrangeiro = nullptr;
    plat::Grade* grdConsultaDSI_tabProdutoEstrangeiro = nullptr;
    plat::Grade* grdConsultaNFA_tabProdutoEstrangeiro = nullptr;
    // Elements 18 (DI), 58 (DSI) and 43 (NF): the caption of each kind's commercial quantity.
    QHash<int, QLabel*> Label1;
    plat::BotaoComando* cmdIncluir_tabProdutoEstrangeiro = nullptr;
    plat::BotaoComando* cmdAlterar_tabProdutoEstrangeiro = nullptr;
    plat::BotaoComando* cmdExcluir_tabProdutoEstrangeiro = nullptr;
    plat::BotaoComando* cmdLimpar_tabProdutoEstrangeiro = nullptr;
    plat::CaixaMarcacao* chkDecretoLei28867_tabProdutoEstrangeiro_DI = nullptr;
    plat::CaixaMarcacao* chkDecretoLei28867_tabProdutoEstrangeiro_NFA = nullptr;

    // The DI entry.
    QGroupBox* fraEletronica_tabProdutoEstrangeiro_DI = nullptr;
    plat::BotaoOpcao* optPosterior1997_tabProdutoEstrangeiro_DI = nullptr;
    plat::BotaoOpcao* optAnterior1997_tabProdutoEstrangeiro_DI = nullptr;
    QGroupBox* fraPosterior1997_tabProdutoEstrangeiro_DI = nullptr;
    QGroupBox* fraAnterior1997_tabProdutoEstrangeiro_DI = nullptr;
    plat::CampoMascarado* mskNumDI_PE = nullptr;
    plat::CampoTexto* txtAnoDI_PE = nullptr;
    plat::CampoTexto* txtOrgaoDI_PE = nullptr;
    plat::CampoTexto* txtSequencialDI_PE = nullptr;
    plat::CampoTexto* txtAdicaoDI_PE = nullptr;
    plat::CampoTexto* txtItemDI_PE = nullptr;
    plat::CaixaMarcacao* chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI = nullptr;
    plat::CaixaMarcacao* chk_Suspensao_DI_TabPE = nullptr;
    QGroupBox* fraProduto_tabProdutoEstrangeiro_DI = nullptr;
    QGroupBox* fraFreteInternacional_tabProdutoEstrangeiro_DI = nullptr;
    QGroupBox* fraSeguroInternacional_tabProdutoEstrangeiro_DI = nullptr;
    plat::CampoTexto* txtMoedaDI_PE[3] = {};
    plat::CampoMascarado* mskVlUnitMedidaDI_PE[3] = {};
    // Elements 0 to 2 in the DI's value frames, 3 to 5 in the DSI's.
    plat::BotaoComando* cmdAssistenteMoeda[6] = {};
    EventosGrade* eventosGradeDI = nullptr;

    // The DSI entry.
    QGroupBox* fraEletronica_tabProdutoEstrangeiro_DSI = nullptr;
    plat::BotaoOpcao* optPosterior1997_tabProdutoEstrangeiro_DSI = nullptr;
    plat::BotaoOpcao* optAnterior1997_tabProdutoEstrangeiro_DSI = nullptr;
    QGroupBox* fraPosterior1997_tabProdutoEstrangeiro_DSI = nullptr;
    QGroupBox* fraAnterior1997_tabProdutoEstrangeiro_DSI = nullptr;
    plat::CampoMascarado* txtNumDSI_PE = nullptr;
    plat::CampoTexto* txtAnoDSI_PE = nullptr;
    plat::CampoTexto* txtOrgaoDSI_PE = nullptr;
    plat::CampoTexto* txtSequencialDSI_PE = nullptr;
    plat::CampoTexto* txtNumBemDSI_PE = nullptr;
    plat::CampoMascarado* mskQtUnidMedComDSI_PE = nullptr;
    plat::CaixaMarcacao* chk_Suspensao_DSI_TabPE = nullptr;
    QGroupBox* fraProduto_tabProdutoEstrangeiro_DSI = nullptr;
    QGroupBox* fraFreteInternacional_tabProdutoEstrangeiro_DSI = nullptr;
    QGroupBox* fraSeguroInternacional_tabProdutoEstrangeiro_DSI = nullptr;
    plat::CampoTexto* txtMoedaDSI_PE[3] = {};
    plat::CampoMascarado* mskVlUnitMedidaDSI_PE[3] = {};
    EventosGrade* eventosGradeDSI = nullptr;

    // The NF entry. The number is element 4 of mskPIsemPPBNFA, an array whose element 0 is the
    // PI sem PPB insumo invoice's number.
    plat::CampoMascarado* mskPIsemPPBNFA4 = nullptr;
    plat::CampoTexto* txtSerieNFA_PE = nullptr;
    plat::CampoTexto* txtItemNFA_PE = nullptr;
    plat::CampoMascarado* mskPEDocOrigemMensal = nullptr;
    plat::CampoTexto* txtCFOP_NFA_PE = nullptr;
    plat::CampoMascarado* mskCNPJEmissorNFA_PE = nullptr;
    plat::CampoMascarado* mskQtUnidMedComNFA_PE = nullptr;
    plat::CampoMascarado* mskVlUnitMedComNFA_PE = nullptr;
    plat::CampoMascarado* mskVlTotalVendaProdObsNFA_PE = nullptr;
    plat::CaixaMarcacao* chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA = nullptr;
    EventosGrade* eventosGradeNFA = nullptr;

private:
    QWidget* montaProduto();
    // The product's statistical quantity (element 1) and the destination's quantity (element 2):
    // zero refused with the product sub-page brought forward, silent while a declaration opens.
    ParametrosDecimal quantidadeProduto() const;
    QWidget* montaDocumento();
    void ligaDocumento();
    // The DI frame's fields, placed in its layout; then their rules and handlers.
    void montaEntradaDI(QGridLayout* campos);
    void ligaEntradaDI();
    // What the DI and DSI frames share, named after `tipo` ("DI", "DSI"): the "Eletrônica"
    // frame with "Sim" (chosen) and "Não" beside the place of the two number forms, of which
    // the older one starts hidden; and the three value frames, each a currency with its lookup
    // button (from element `primeiroBotao` on) over a unit value, all greyed.
    QHBoxLayout* montaFormasNumero(const QString& tipo, QGroupBox*& eletronica, plat::BotaoOpcao*& sim,
                                   plat::BotaoOpcao*& nao, QGroupBox*& posterior, QGroupBox*& anterior,
                                   plat::CampoMascarado* numero, const std::array<plat::CampoTexto*, 3>& partes);
    QHBoxLayout* montaParesValor(const QString& tipo, const std::array<QGroupBox**, 3>& frames,
                                 plat::CampoTexto** moedas, plat::CampoMascarado** valores, int primeiroBotao);
    // The pairs' rules: unit values refusing zero, known currencies, the lookup buttons.
    void ligaParesValor(plat::CampoTexto** moedas, plat::CampoMascarado** valores, int primeiroBotao);
    // Ano, órgão and seqüencial of 2, 7 and 6 digits, each refusing zero with its message (an
    // empty one lets zero pass).
    void ligaPartesAnterior1997(const std::array<plat::CampoTexto*, 3>& partes,
                                const std::array<QString, 3>& mensagensZero, bool selecionaNaEntrada);
    // A kind's grid reload: emptied, then the destination's documents by the statement (its
    // three values the declaration, the destination's name and the product's code), row 1
    // loaded by the grid's own handling; Alterar, Excluir and Limpar disabled at the end.
    void carregaGradeDocumento(plat::Grade* g, EventosGrade* eventos, const QString& consulta, int colunas,
                               const std::function<void(QStringList&)>& ajusta = {});
    // A kind's row load: the row's product (iditemPEDoc), then, after painting only, its
    // destination (idDestinoPEDoc), each chosen only when not already; true when the
    // destination was found.
    bool escolheListasDaLinha();
    // The start of a kind's row load: the row (none while the sub-page clears, for the kinds
    // whose grid has no pause of its own), Alterar, Excluir and Limpar enabled, then the
    // document's key into `chave` and its product's and destination's from their columns.
    bool abreLinhaDocumento(plat::Grade* g, const EventosGrade* eventos, bool paraAoLimpar, LinhaGrade& linha,
                            QString& chave, int colunaChave, int colunaItem, int colunaDestino);
    // A row load's number: its form chosen first (which empties the other form's fields), then
    // the number, or the parts at their fixed positions.
    void montaEntradaDSI(QGridLayout* campos);
    void ligaEntradaDSI();
    CamposDSI camposDSI() const;
    // The DSI number's rule, for its field and for the checks before a DSI is stored.
    static ParametrosNumeroDI regraNumeroDSI();
    // The duplicate query of the form shown, into recExiste; true when it opened.
    bool abreDSIRepetida();
    // The kind's Excluir: the question, the row deleted, then the kind's clear and grid reload
    // in the kind's order (the DI and DSI clear first, the NF reloads first); with no document
    // of any kind left in the grids the sub-page has no kind again.
    void excluiDocumento(const QString& chave, const QString& sqlExclusao, void (PaginaPE::*primeiro)(),
                         void (PaginaPE::*segundo)());
    // The NF frame's fields, placed in its layout; then their rules and handlers.
    void montaEntradaNFA(QGridLayout* campos);
    void ligaEntradaNFA();
    // The checks before an NF is written, in the include's or the alter's order.
    bool ConfereNFA(bool altera);
    // The duplicate query; true when it found a row.
    bool NFARepetida();
    // The columns both the insert and the update write, in their stored forms.
    QVariantList valoresNFA() const;
    ParesValorDI paresDI() const;
    FormasNumeroDI formasDI() const;
    // The duplicate query of the form shown; true when it found a row.
    bool DIRepetida(const QString& destino);
    // The values of both DI tables in their stored forms, in the order of their statements.
    QVariantList valoresItemDI() const;
    QVariantList valoresImport288DI() const;
    // The DI's Decreto-Lei 288/67 row as the entry gives it.
    Import288DI import288DI();
    // Alterar, Excluir and Limpar: open only while a grid row is loaded.
    void habilitaBotoesDI(bool habilita);
    void habilitaBotoesDocumento(bool habilita) { habilitaBotoesDI(habilita); }
    // What entering the sub-page, a product change and a product list cleared by code share:
    // no destination, no quantity, no keys, no kind, its frames and the buttons hidden.
    void zeraEscolhaDocumento();
    // Shows the kind's two frames (none for null) and hides the others.
    void mostraFramesTipo(const QGroupBox* entrada);
    void escolheTipo(plat::BotaoOpcao* opcao);
    void mostraBotoesDocumento(bool mostra);
    void ligaProduto();
    ItemPE itemDosCampos() const;
    void habilitaEdicao(bool habilita);
    // A failed step of ValidaDadosPE: message, this page and its product sub-page, focus.
    bool falha(QWidget* foco, const QString& mensagem);
    // Include steps for a product the declaration already holds; false when refused.
    // `semUnidade`: its items stored without a unit, which take the one chosen.
    bool confereDestinoNovo(const ItemPE& item, QList<qint64>& semUnidade);
    // Alter steps for a product with several destinations, against `unidade`, the unit its
    // other rows name; false when refused.
    bool confereProdutoComDestinos(const ItemPE& item, int linha, const QString& unidade);

    frmVUTmensalNovo& m_janela;
    std::unique_ptr<TiposDocumento> m_tipos;
};

// The quantity's rule of the documents sub-page's DSI and NF, as its leave step and the include's
// and alter's checks apply it. No quantity is filled while a stored declaration loads: no
// loading guard.
ParametrosDecimal QuantidadeDSIouNFA(const QList<plat::Pagina>& subPagina);

} // namespace vut
