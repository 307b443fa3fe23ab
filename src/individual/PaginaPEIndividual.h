#pragma once
// The "Produto Estrangeiro" page of the individual declaration: the invoice's items of
// modality 1 on the "Produto" sub-page and their DI, DSI and acquisition invoices on
// "Documento de Origem". Every include, alter and delete writes at once inside the window's
// transaction; the keys of the rows chosen are the window's public variables.
#include "declaration/EntradaDI.h"
#include "declaration/TiposDocumento.h"
#include "individual/EntradaDSIIndividual.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <initializer_list>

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

struct CamposDIIndividual;
struct CamposDSI;
struct ComandosDIIndividual;
struct EntradaNFAIndividual;
struct ParametrosDecimal;
class EventosGrade;
class Recordset;
struct Sql;
struct ItemNotaPE;
class frmVUTindividualNovo;

class PaginaPEIndividual : public QWidget {
    Q_OBJECT
public:
    // Index of this page in the window's tabDeclaracao.
    static constexpr int PAGINA = 1;

    explicit PaginaPEIndividual(frmVUTindividualNovo& janela, QWidget* parent = nullptr);
    ~PaginaPEIndividual() override;

    frmVUTindividualNovo& janela() const { return m_janela; }

    plat::Abas* tabProdutoEstrangeiro = nullptr;
    // Sub-page "Produto": one PE item of the invoice. The arrays keep their element numbers:
    // txtProdutoEstrangeiroNFS 0 (item number), 4 and 5 (the II and IPI justifications), 6 (NCM
    // description); mskProdutoEstrangeiroNFS 0 (NCM), 1 and 3 (quantities), 2 (unit value),
    // 5 (IPI destacado), 6 and 7 (the II and IPI rates).
    plat::CampoTexto* txtProdutoEstrangeiroNFS[7] = {};
    plat::CampoMascarado* mskProdutoEstrangeiroNFS[8] = {};
    plat::CampoTexto* txtCodProdPE = nullptr;
    plat::CampoTexto* txtDescrProdPE = nullptr;
    plat::CampoTexto* txtdisplayPE = nullptr;
    plat::Lista* cboUnidadePE = nullptr;
    plat::BotaoComando* cmdAssistenteNCM_tabProdutoEstrangeiro_NFS = nullptr;
    plat::BotaoComando* cmdAssistenteCodigoControleInterno_tabProdutoEstrangeiro_NFS = nullptr;
    plat::CaixaMarcacao* chk_AliquotaTEC_tabPE = nullptr;
    plat::CaixaMarcacao* chk_AliquotaTIPI_tabPE = nullptr;
    plat::BotaoComando* cmdIncluir_tabProdutoEstrangeiro = nullptr;
    plat::BotaoComando* cmdAlterar_tabProdutoEstrangeiro = nullptr;
    plat::BotaoComando* cmdExcluir_tabProdutoEstrangeiro = nullptr;
    plat::BotaoComando* cmdLimpar_tabProdutoEstrangeiro = nullptr;
    plat::Grade* grdConsultaNotaFiscalSaida = nullptr;
    plat::Lista* cboItem = nullptr;
    plat::CampoTexto* txtCodigoControleInternoProduto = nullptr;
    plat::CampoTexto* txtQuantidadeTotalProduto = nullptr;
    plat::BotaoOpcao* optDI_tabProdutoEstrangeiro = nullptr;
    plat::BotaoOpcao* optDSI_tabProdutoEstrangeiro = nullptr;
    plat::BotaoOpcao* optNFA_tabProdutoEstrangeiro = nullptr;
    QGroupBox* fraDI_tabProdutoEstrangeiro = nullptr;
    QGroupBox* fraConsultaDI_tabProdutoEstrangeiro = nullptr;
    QGroupBox* fraDSI_tabProdutoEstrangeiro = nullptr;
    QGroupBox* fraConsultaDSI_tabProdutoEstrangeiro = nullptr;
    QGroupBox* fraNFA_tabProdutoEstrangeiro = nullptr;
    QGroupBox* fraConsultaNFA_tabProdutoEstrangeiro = nullptr;
    plat::BotaoComando* cmdIncluir_TabPE = nullptr;
    plat::BotaoComando* cmdAlterar_TabPE = nullptr;
    plat::BotaoComando* cmdExcluir_TabPE = nullptr;
    plat::BotaoComando* cmdLimpar_TabPE = nullptr;
    QGroupBox* fraProduto_tabProdutoEstrangeiro = nullptr;
    QGroupBox* fraDocumentoEntrada_tabProdutoEstrangeiro = nullptr;
    // Each kind's commercial quantity caption, in its entry frame.
    QLabel* lblQuantidadeDI_PE = nullptr;
    QLabel* lblQuantidadeDSI_PE = nullptr;
    QLabel* lblQuantidadeNFA_PE = nullptr;
    // The DI entry. txtProdutoEstrangeiroDI: 0 ano, 1 órgão, 2 seqüencial, 4 adição, 5 item
    // (no 3); mskProdutoEstrangeiroDI 0 the quantity; each value frame holds its currency,
    // its unit value and cmdAssistenteMoeda of the same element (3 to 5 are the DSI's).
    QGroupBox* fraEletronica_tabProdutoEstrangeiro_DI = nullptr;
    plat::BotaoOpcao* optPosterior1997_tabProdutoEstrangeiro_DI = nullptr;
    plat::BotaoOpcao* optAnterior1997_tabProdutoEstrangeiro_DI = nullptr;
    QGroupBox* fraPosterior1997_tabProdutoEstrangeiro_DI = nullptr;
    QGroupBox* fraAnterior1997_tabProdutoEstrangeiro_DI = nullptr;
    plat::CampoMascarado* mskNumDI_PE = nullptr;
    plat::CampoTexto* txtProdutoEstrangeiroDI[6] = {};
    plat::CampoMascarado* mskProdutoEstrangeiroDI[1] = {};
    plat::CaixaMarcacao* chkDecretoLei28867_tabProdutoEstrangeiro_DI = nullptr;
    plat::CaixaMarcacao* chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI = nullptr;
    plat::CaixaMarcacao* chk_Suspensao_DI_TabPE = nullptr;
    QGroupBox* fraProduto_tabProdutoEstrangeiro_DI = nullptr;
    QGroupBox* fraFreteInternacional_tabProdutoEstrangeiro_DI = nullptr;
    QGroupBox* fraSeguroInternacional_tabProdutoEstrangeiro_DI = nullptr;
    plat::CampoTexto* txtMoedaDI_PE[3] = {};
    plat::CampoMascarado* mskVlUnitMedidaDI_PE[3] = {};
    plat::Grade* grdConsultaDI_tabProdutoEstrangeiro = nullptr;
    // The DSI entry. txtProdutoEstrangeiroDSI: 0 ano, 1 órgão, 2 seqüencial, 3 número do bem;
    // mskProdutoEstrangeiroDSI 0 the electronic number, 1 the quantity; the value frames hold
    // cmdAssistenteMoeda 3 to 5.
    QGroupBox* fraEletronica_tabProdutoEstrangeiro_DSI = nullptr;
    plat::BotaoOpcao* optPosterior1997_tabProdutoEstrangeiro_DSI = nullptr;
    plat::BotaoOpcao* optAnterior1997_tabProdutoEstrangeiro_DSI = nullptr;
    QGroupBox* fraPosterior1997_tabProdutoEstrangeiro_DSI = nullptr;
    QGroupBox* fraAnterior1997_tabProdutoEstrangeiro_DSI = nullptr;
    plat::CampoTexto* txtProdutoEstrangeiroDSI[4] = {};
    plat::CampoMascarado* mskProdutoEstrangeiroDSI[2] = {};
    plat::CaixaMarcacao* chk_Suspensao_DSI_TabPE = nullptr;
    QGroupBox* fraProduto_tabProdutoEstrangeiro_DSI = nullptr;
    QGroupBox* fraFreteInternacional_tabProdutoEstrangeiro_DSI = nullptr;
    QGroupBox* fraSeguroInternacional_tabProdutoEstrangeiro_DSI = nullptr;
    plat::CampoTexto* txtMoedaDSI_PE[3] = {};
    plat::CampoMascarado* mskVlUnitMedidaDSI_PE[3] = {};
    plat::Grade* grdConsultaDSI_tabProdutoEstrangeiro = nullptr;
    // The same entry, as the steps it shares with the insumo's DSI entry reach it.
    const ControlesDSIIndividual controlesDSI{&fraEletronica_tabProdutoEstrangeiro_DSI,
                                              &optPosterior1997_tabProdutoEstrangeiro_DSI,
                                              &optAnterior1997_tabProdutoEstrangeiro_DSI,
                                              &fraPosterior1997_tabProdutoEstrangeiro_DSI,
                                              &fraAnterior1997_tabProdutoEstrangeiro_DSI,
                                              txtProdutoEstrangeiroDSI,
                                              mskProdutoEstrangeiroDSI,
                                              &chk_Suspensao_DSI_TabPE,
                                              {&fraProduto_tabProdutoEstrangeiro_DSI,
                                               &fraFreteInternacional_tabProdutoEstrangeiro_DSI,
                                               &fraSeguroInternacional_tabProdutoEstrangeiro_DSI},
                                              txtMoedaDSI_PE,
                                              mskVlUnitMedidaDSI_PE};

    // The foreign-products page, sub-page "Produto": the invoice's PE items and their entry.
    void ConfiguraGridPENFS();
    void CarregaGridPENFS();
    void LimpaCamposPE();
    // The item entry checked in screen order; the first failure is shown with the item page in
    // front and the focus on its field or lookup button. Writes the stored product name.
    bool ValidaDadosPE();
    // Every write goes to the database at once and ends with the grid reloaded, the entry
    // cleared and idItemPE back to 0; a refusal writes nothing.
    void cmdIncluir_tabProdutoEstrangeiro_Click();
    void cmdAlterar_tabProdutoEstrangeiro_Click();
    void cmdExcluir_tabProdutoEstrangeiro_Click();
    void cmdLimpar_tabProdutoEstrangeiro_Click();
    void cmdAssistenteNCM_tabProdutoEstrangeiro_NFS_Click();
    void cmdAssistenteCodigoControleInterno_tabProdutoEstrangeiro_NFS_Click();
    void chk_AliquotaTEC_tabPE_Click();
    void chk_AliquotaTIPI_tabPE_Click();
    // The row load; the grid's other events are the shared family's.
    void grdConsultaNotaFiscalSaida_Click();
    EventosGrade* eventosGradePE = nullptr;
    // The foreign-products page, sub-page "Documento de Origem": the invoice's PE items to
    // choose from, the document kinds and the DI entry with its grid.
    void CarregaComboItemPE();
    void tabProdutoEstrangeiro_Click(int PreviousTab);
    void optDI_tabProdutoEstrangeiro_Click();
    void optDSI_tabProdutoEstrangeiro_Click();
    void optNFA_tabProdutoEstrangeiro_Click();
    void optPosterior1997_tabProdutoEstrangeiro_DI_Click();
    void optAnterior1997_tabProdutoEstrangeiro_DI_Click();
    void txtQuantidadeTotalProduto_GotFocus();
    void ConfiguraGridPE_DI();
    void LimpaCamposPE_DI();
    void CarregaGridPE_DI();
    void HabilitaValoresDI_PE();
    // The DI entry checked in its order; the first failure is shown with the focus on its
    // field, no page brought forward. The freight and insurance values may become "0".
    bool ValidaDadosPE_DI();
    // The item chosen (or none): its code, quantity and unit shown, the options opened, and
    // the chosen kind's entry cleared and grid reloaded for it. The document keys go to 0
    // unless a grid's row load is choosing its row's item (vZeraId).
    void cboItem_Click();
    // Each passes to the first kind chosen of DI, DSI, NF; with none, nothing.
    void cmdIncluir_TabPE_Click();
    void cmdAlterar_TabPE_Click();
    void cmdExcluir_TabPE_Click();
    void cmdLimpar_TabPE_Click();
    // Every write goes to the database at once and ends with the grid reloaded, the entry
    // cleared and idDIPE back to 0; a refusal writes nothing.
    void IncluiPE_DI();
    void AlteraPE_DI();
    void ExcluiPE_DI();
    // The DSI kind's commands, as the DI's: a write reloads the grid, the entry cleared and
    // idDSIPE back to 0; a refusal writes nothing.
    void IncluiPE_DSI();
    void AlteraPE_DSI();
    void ExcluiPE_DSI();
    // The NF commands: the chosen item's acquisition invoice lines; each write ends with the
    // grid reloaded, the entry cleared and idNFAPE back to 0.
    void IncluiPE_NFA();
    void AlteraPE_NFA();
    void ExcluiPE_NFA();
    // The row load; the grid's other events are the shared family's.
    void grdConsultaDI_tabProdutoEstrangeiro_Click();
    EventosGrade* eventosGradeDI = nullptr;
    void mskNumDI_PE_GotFocus();
    void mskNumDI_PE_KeyPress(int& KeyAscii);
    void mskNumDI_PE_Change();
    void mskNumDI_PE_LostFocus();
    void mskProdutoEstrangeiroDI_GotFocus(int Index);
    void mskProdutoEstrangeiroDI_KeyPress(int Index, int& KeyAscii);
    void mskProdutoEstrangeiroDI_Change(int Index);
    void mskProdutoEstrangeiroDI_LostFocus(int Index);
    void chkDecretoLei28867_tabProdutoEstrangeiro_DI_Click();
    void chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI_Click();
    void chk_Suspensao_DI_TabPE_Click();
    // The DSI entry and its grid.
    void ConfiguraGridPE_DSI();
    // Back to an empty electronic DSI without suspension, its value frames closed.
    void LimpaCamposPE_DSI();
    void CarregaGridPE_DSI();
    void optPosterior1997_tabProdutoEstrangeiro_DSI_Click();
    void optAnterior1997_tabProdutoEstrangeiro_DSI_Click();
    // Opens or closes the three value frames, their six fields emptied either way.
    void HabilitaSuspensaoDSI_PE(bool Habilita);
    // The DSI entry checked in its order; the first failure is shown with the focus on its
    // field, both pages brought forward for the bem only. The freight and insurance values
    // may become "0".
    bool ValidaDadosPE_DSI();
    // The row load; the grid's other events are the shared family's.
    void grdConsultaDSI_tabProdutoEstrangeiro_Click();
    EventosGrade* eventosGradeDSI = nullptr;
    void chk_Suspensao_DSI_TabPE_Click();
    // Element 0 the number, element 1 the quantity.
    void mskProdutoEstrangeiroDSI_GotFocus(int Index);
    void mskProdutoEstrangeiroDSI_KeyPress(int Index, int& KeyAscii);
    void mskProdutoEstrangeiroDSI_Change(int Index);
    void mskProdutoEstrangeiroDSI_LostFocus(int Index);
    std::optional<plat::Recusa> julgaDSI(int Index) const;
    void ConfiguraGridPE_NFA();
    void LimpaCamposPE_NFA();
    void CarregaGridPE_NFA();
    // The NF entry, its controls in tab order: the two boxes ("Decreto-Lei 288/67" ticked when
    // the window opens), then the arrays by element: mskProdutoEstrangeiroNFA 7 number,
    // txtProdutoEstrangeiroNFA 1 série, msk 0 emission date, txt 2 item, txt 3 CFOP, msk 1
    // issuer's CNPJ, msk 2 quantity, msk 3 unit value, msk 6 total value (never shown, filled or
    // stored). There are no elements txt 0, msk 4 and msk 5.
    plat::CaixaMarcacao* chkDecretoLei28867_tabProdutoEstrangeiro_NFA = nullptr;
    plat::CaixaMarcacao* chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA = nullptr;
    plat::CampoTexto* txtProdutoEstrangeiroNFA[4] = {};
    plat::CampoMascarado* mskProdutoEstrangeiroNFA[8] = {};
    plat::Grade* grdConsultaNFA_tabProdutoEstrangeiro = nullptr;
    // The row load; the grid's other events are the shared family's (without a mouse-up).
    void grdConsultaNFA_tabProdutoEstrangeiro_Click();
    EventosGrade* eventosGradeNFA = nullptr;
    // The NF entry checked in the include's order; the first failure is shown with the focus
    // on its field, both pages brought forward for the three CFOP checks only. The alter checks
    // the four key fields itself (comChaves false).
    bool ValidaDadosPE_NFA(bool comChaves = true);
    void chkDecretoLei28867_tabProdutoEstrangeiro_NFA_Click();
    void chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA_Click();

private:
    // Sub-page "Produto" of the foreign-products page, its fields bound to their rules.
    QWidget* montaProdutoPE();
    // That sub-page: the item's entry, whose fields an include or alter judges first.
    QWidget* m_entradaProduto = nullptr;
    void ligaProdutoPE();
    // Sub-page "Documento de Origem" and its DI entry, bound to their rules.
    QWidget* montaDocumentoPE();
    QWidget* montaEntradaDI();
    void ligaDocumentoPE();
    ParesValorDI paresDI() const;
    FormasNumeroDI formasDI() const;
    // The PE value frames' currencies, unit values and lookup buttons from element
    // `primeiroBotao` on.
    void ligaParesValorPE(plat::CampoTexto* const* moedas, plat::CampoMascarado* const* valores, int primeiroBotao);
    // A document grid of the sub-page laid out: nine columns of the widths given (twips),
    // the titles from column 2 on, row 0 current. Column 3 is the product's code and
    // `colunaSerie` (if any) the invoice's série; every other titled column shows a number.
    void configuraGradeDocumentoPE(plat::Grade* grade, const std::array<int, 9>& larguras,
                                   std::initializer_list<const char*> titulos, int colunaSerie = -1);
    // A document grid of the sub-page reloaded from `consulta`, one row per record as `linha`
    // gives it; row 1 made current when rows came, then Alterar, Excluir and Limpar closed.
    void carregaGradeDocumentoPE(plat::Grade* grade, const Sql& consulta, QStringList (*linha)(const Recordset&));
    QGroupBox* montaEntradaDSI();
    void ligaEntradaDSI();
    CamposDSI camposDSI() const;
    void escolheTipoPE(plat::BotaoOpcao* opcao);
    // The sub-page's three kinds, DI DSI NF, with their procedures.
    TiposDocumento tiposPE();
    // No kind chosen: the six frames and the four buttons hidden, the options unset.
    void fechaTiposPE();
    // The DI entry's controls, and its commands' differences from the insumo's DI entry.
    CamposDIIndividual camposDI() const;
    ComandosDIIndividual comandosDI();
    // A document's quantity, DI and DSI alike: 9,5, zero refused with the sub-page brought
    // forward, silent while a declaration opens.
    ParametrosDecimal quantidadeDocumentoPE() const;
    // The item's quantities (elements 1 and 3) and unit value (element 2): zero refused with the
    // item page brought forward, silent while a declaration opens.
    ParametrosDecimal decimalItemPE(int Index) const;
    // A document grid's row load begins alike: false without a data row or the grid's focus;
    // else the item's and the document's keys read, the three buttons opened and the row's
    // item chosen in the list, the keys kept.
    bool abreLinhaDocumentoPE(plat::Grade* grade, const EventosGrade* eventos, int colunaDocumento,
                              qint64& idDocumento);
    // What the DSI commands run on: the item's DSI table, idDSIPE and the entry's own steps.
    ComandosDSIIndividual comandosDSI();
    // The NF entry as the shared NF steps take it: its controls, table and messages.
    EntradaNFAIndividual entradaNFA();
    void encerraEscritaNFA();
    void habilitaEdicaoPE(bool habilita);
    ItemNotaPE itemPEDosCampos() const;
    // The product rule against the product's first item, `fora` left out; on a disagreement
    // its message, the focus where the user mends it, and false. `semUnidade`: the product's
    // items stored without a unit, which take the one chosen.
    bool confereProdutoPE(const ItemNotaPE& item, qint64 fora, QList<qint64>& semUnidade);
    // After every write: the grid and the documents' item list reloaded, the entry emptied.
    void encerraEscritaPE();
    // The NF entry's frame and the frame of its grid, each control bound to its rule.
    QGroupBox* montaEntradaNFA();
    QGroupBox* montaConsultaNFA();

    frmVUTindividualNovo& m_janela;
};

} // namespace vut
