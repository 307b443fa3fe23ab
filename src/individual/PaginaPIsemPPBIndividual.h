#pragma once
// The "PI sem PPB" page of the individual declaration: the invoice's items of modality 3 on the
// "Produto" sub-page, their insumos on "Insumos" and the insumos' DI, DSI and acquisition
// invoices on "Documentos de Origem". Every include, alter and delete writes at once inside the
// window's transaction; the keys of the rows chosen are the window's public variables.
#include "declaration/EntradaDI.h"
#include "declaration/MatrizValores.h"
#include "declaration/TiposDocumento.h"
#include "fieldrules/CampoQuantidadeTotalInsumo.h"
#include "individual/EntradaDSIIndividual.h"

#include <QWidget>

#include <memory>

class QGroupBox;
class QLabel;
class QLayout;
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
struct CamposDSIInsumoIndividual;
struct ComandosDIIndividual;
struct EntradaNFAIndividual;
class EventosGrade;
struct ItemNotaPIsemPPB;
struct InsumoPIsemPPBIndividual;
class frmVUTindividualNovo;

class PaginaPIsemPPBIndividual : public QWidget {
    Q_OBJECT
public:
    // Index of this page in the window's tabDeclaracao.
    static constexpr int PAGINA = 3;

    explicit PaginaPIsemPPBIndividual(frmVUTindividualNovo& janela, QWidget* parent = nullptr);
    ~PaginaPIsemPPBIndividual() override;

    frmVUTindividualNovo& janela() const { return m_janela; }

    plat::Abas* tabPIsemPPB = nullptr;
    // The arrays keep their element numbers. mskPIsemPPBNFS: 0 the product's NCM, 1 its
    // quantity, 2 its unit value (sub-page "Produto"); 5 the insumo's NCM, 6 its quantity per
    // product, 7 and 8 its own II and IPI rates ("Insumos"). txtPIsemPPBNFS: 0 the item number,
    // 4 the product's NCM description; 1 the chosen item's product code, 5 the insumo's NCM
    // description, 8 and 9 the rates' legal grounds.
    plat::CampoMascarado* mskPIsemPPBNFS[9] = {};
    plat::CampoTexto* txtPIsemPPBNFS[10] = {};
    plat::CampoTexto* txtCodProdPIsemPPB = nullptr;
    plat::CampoTexto* txtDescrProdPIsemPPB = nullptr;
    plat::BotaoComando* cmdAssistenteCodigoControleInternoProduto_tabPIsemPPB_NFS = nullptr;
    plat::BotaoComando* cmdAssistenteNCM_tabPIsemPPB_NFS = nullptr;
    plat::Lista* cboUnidadePIsemPPB = nullptr;
    plat::BotaoComando* cmdIncluir_tabPIsemPPB_NFS = nullptr;
    plat::BotaoComando* cmdAlterar_tabPIsemPPB_NFS = nullptr;
    plat::BotaoComando* cmdExcluir_tabPIsemPPB_NFS = nullptr;
    plat::BotaoComando* cmdLimpar_tabPIsemPPB_NFS = nullptr;
    plat::Grade* grdConsultaProduto = nullptr;
    EventosGrade* eventosGradeProdutoPIsemPPB = nullptr;
    // Sub-page "Insumos": the item chosen by its number, its product, its insumos' entry.
    plat::Lista* cboItem_PIsemPPB_Insumo = nullptr;
    plat::CampoTexto* txtDescrProdInsPIsemPPB = nullptr;
    plat::CampoTexto* txtCodInsPIsemPPB = nullptr;
    plat::CampoTexto* txtDescrInsPIsemPPB = nullptr;
    plat::BotaoComando* cmdAssistenteCodigoControleInternoInsumo_tabPIsemPPB_NFS = nullptr;
    plat::BotaoComando* cmdAssistenteNCMInsumo_tabPIsemPPB_NFS = nullptr;
    plat::Lista* cboUnidadeInsumo = nullptr;
    plat::CaixaMarcacao* chk_AliquotaTEC_tabPIsemPPB = nullptr;
    plat::CaixaMarcacao* chk_AliquotaTIPI_tabPIsemPPB = nullptr;
    plat::BotaoComando* cmdIncluirInsumo = nullptr;
    plat::BotaoComando* cmdAlterarInsumo = nullptr;
    plat::BotaoComando* cmdExcluirInsumo = nullptr;
    plat::BotaoComando* cmdLimparInsumo = nullptr;
    plat::Grade* grdConsultaInsumo = nullptr;
    EventosGrade* eventosGradeInsumo = nullptr;
    plat::Lista* cmdItem_TabPIsemPPB_Documento = nullptr;
    plat::Lista* cmbCodigoControleInternoInsumo = nullptr;
    plat::CampoMascarado* mskPIsemPPB = nullptr;
    plat::BotaoOpcao* optDI_tabPIsemPPB = nullptr;
    plat::BotaoOpcao* optDSI_tabPIsemPPB = nullptr;
    plat::BotaoOpcao* optNFA_tabPIsemPPB = nullptr;
    QGroupBox* fraDI_tabPIsemPPB = nullptr;
    QGroupBox* fraConsultaDI_tabPIsemPPB = nullptr;
    QGroupBox* fraDSI_tabPIsemPPB = nullptr;
    QGroupBox* fraConsultaDSI_tabPIsemPPB = nullptr;
    QGroupBox* fraNFA_tabPIsemPPB = nullptr;
    QGroupBox* fraConsultaNFA_tabPIsemPPB = nullptr;
    plat::BotaoComando* cmdIncluir_tabPIsemPPB = nullptr;
    plat::BotaoComando* cmdAlterar_tabPIsemPPB = nullptr;
    plat::BotaoComando* cmdExcluir_tabPIsemPPB = nullptr;
    plat::BotaoComando* cmdLimpar_TabPIsemPPB = nullptr;
    QLabel* lblQuantidadeDI_PIsemPPB = nullptr;
    QLabel* lblQuantidadeDSI_PIsemPPB = nullptr;
    QLabel* lblQuantidadeNFA_PIsemPPB = nullptr;
    // The DI entry of "Documentos de Origem" and its grid. txtPIsemPPBDI: 1 ano, 2 órgão,
    // 3 seqüencial, 4 adição, 5 item (no 0); mskPIsemPPBDI 0 the quantity; the value frames
    // hold cmdAssistenteMoeda 6 to 8.
    QGroupBox* fraEletronica_tabPIsemPPB_DI = nullptr;
    plat::BotaoOpcao* optPosterior1997_tabPIsemPPB_DI = nullptr;
    plat::BotaoOpcao* optAnterior1997_tabPIsemPPB_DI = nullptr;
    QGroupBox* fraPosterior1997_tabPIsemPPB_DI = nullptr;
    QGroupBox* fraAnterior1997_tabPIsemPPB_DI = nullptr;
    plat::CampoMascarado* mskNumDI_PIsemPPBDI = nullptr;
    plat::CampoTexto* txtPIsemPPBDI[6] = {};
    plat::CampoMascarado* mskPIsemPPBDI[1] = {};
    plat::CaixaMarcacao* chkDecretoLei28867_tabPIsemPPB_DI = nullptr;
    plat::CaixaMarcacao* chk_Suspensao_DI_TabPIsemPPB = nullptr;
    QGroupBox* fraInsumo_tabPIsemPPB_DI = nullptr;
    QGroupBox* fraFreteInternacional_tabPIsemPPB_DI = nullptr;
    QGroupBox* fraSeguroInternacional_tabPIsemPPB_DI = nullptr;
    plat::CampoTexto* txtMoedaDI_PIsemPPB[3] = {};
    plat::CampoMascarado* mskVlUnitMedidaDI_PIsemPPB[3] = {};
    plat::Grade* grdConsultaDI_tabPIsemPPB = nullptr;
    EventosGrade* eventosGradeDIInsumo = nullptr;
    // The checks of include and alter, first failure only.
    bool ValidaDadosPIsemPPB_DI();
    // The value frames from both boxes (the Decreto-Lei's click), and from the suspension's
    // click while the Decreto-Lei is unticked; each switch empties the six fields.
    void HabilitaValoresDI_PIsemPPB();
    void HabilitaSuspensaoDI_PIsemPPB(bool Habilita);
    void chkDecretoLei28867_tabPIsemPPB_DI_Click();
    void chk_Suspensao_DI_TabPIsemPPB_Click();
    void optAnterior1997_tabPIsemPPB_DI_Click();
    void optPosterior1997_tabPIsemPPB_DI_Click();
    // The row load; the grid's other events are the shared family's.
    void grdConsultaDI_tabPIsemPPB_Click();

    // The PI sem PPB page, sub-page "Produto": the invoice's PI sem PPB items and their entry.
    void ConfiguraGridPIsemPPBProduto();
    void CarregaGridPIsemPPBProduto();
    void LimpaCamposPIsemPPB();
    // The entry checked in screen order; the first failure is shown with the focus on its
    // field or lookup button, no page switched. Writes the stored product name.
    bool ValidaDadosPIsemPPB();
    void cmdIncluir_tabPIsemPPB_NFS_Click();
    void cmdAlterar_tabPIsemPPB_NFS_Click();
    void cmdExcluir_tabPIsemPPB_NFS_Click();
    void cmdLimpar_tabPIsemPPB_NFS_Click();
    void cmdAssistenteCodigoControleInternoProduto_tabPIsemPPB_NFS_Click();
    void cmdAssistenteNCM_tabPIsemPPB_NFS_Click();
    // The row load; the grid's other events are the shared family's.
    void grdConsultaProduto_Click();
    void mskPIsemPPBNFS_Change(int Index);
    void mskPIsemPPBNFS_GotFocus(int Index);
    void mskPIsemPPBNFS_KeyPress(int Index, int& KeyAscii);
    void mskPIsemPPBNFS_LostFocus(int Index);
    // The sub-page switch of the PI sem PPB page: entering "Insumos" lists the invoice's
    // PI sem PPB items to choose from.
    void tabPIsemPPB_Click(int PreviousTab);
    // The PI sem PPB page, sub-page "Insumos": the item choice, its insumos' list and entry.
    void cboItem_PIsemPPB_Insumo_Click();
    void ConfiguraGridPIsemPPBInsumo();
    // The insumos of the item chosen in cboItem_PIsemPPB_Insumo; none while no entry is chosen.
    void CarregaGridPIsemPPBInsumo();
    void CarregaComboInsumo();
    void LimpaCamposInsumoPIsemPPB();
    // The entry checked in screen order; the first failure is shown with the focus on its
    // field or lookup button; only the code's check brings the PI sem PPB page forward.
    // Writes the stored name of the code.
    bool ValidaDadosInsPIsemPPB();
    void cmdIncluirInsumo_Click();
    void cmdAlterarInsumo_Click();
    void cmdExcluirInsumo_Click();
    void cmdLimparInsumo_Click();
    void cmdAssistenteCodigoControleInternoInsumo_tabPIsemPPB_NFS_Click();
    void cmdAssistenteNCMInsumo_tabPIsemPPB_NFS_Click();
    // The row load; the grid's other events are the shared family's.
    void grdConsultaInsumo_Click();
    // The PI sem PPB documents' grids and clearings (the NF's still stood in for).
    void ConfiguraGridPIsemPPB_DI();
    void ConfiguraGridPIsemPPB_NFA();
    void CarregaGridPIsemPPB_DI();
    void CarregaGridPIsemPPB_NFA();
    void LimpaCamposPIsemPPB_DI();
    void LimpaCamposPIsemPPB_NFA();
    // Each kind's operations (the NF's still stood in for).
    void IncluiPIsemPPB_DI();
    void AlteraPIsemPPB_DI();
    void ExcluiPIsemPPB_DI();
    void IncluiPIsemPPB_NFA();
    void AlteraPIsemPPB_NFA();
    void ExcluiPIsemPPB_NFA();
    // ---- The insumo's DSIs on "Documentos de Origem": the entry "DSI de Entrada" and the
    // grid "Consulta DSI". mskPIsemPPBDSI: 0 the electronic number, 1 the quantity (one array,
    // one set of handlers); txtPIsemPPBDSI: 0 ano, 1 órgão, 2 seqüencial, 3 número do bem; the
    // value frames hold txtMoedaDSI_PIsemPPB, mskVlUnitMedidaDSI_PIsemPPB and cmdAssistenteMoeda
    // 9 to 11 (product, freight, insurance).
    QGroupBox* Frame5 = nullptr;
    plat::BotaoOpcao* optPosterior1997_tabPIsemPPB_DSI = nullptr;
    plat::BotaoOpcao* optAnterior1997_tabPIsemPPB_DSI = nullptr;
    QGroupBox* fraPosterior1997_tabPIsemPPB_DSI = nullptr;
    QGroupBox* fraAnterior1997_tabPIsemPPB_DSI = nullptr;
    plat::CampoMascarado* mskPIsemPPBDSI[2] = {};
    plat::CampoTexto* txtPIsemPPBDSI[4] = {};
    plat::CaixaMarcacao* chk_Suspensao_DSI_TabPIsemPPB = nullptr;
    QGroupBox* fraInsumo_tabPIsemPPB_DSI = nullptr;
    QGroupBox* fraFreteInternacional_tabPIsemPPB_DSI = nullptr;
    QGroupBox* fraSeguroInternacional_tabPIsemPPB_DSI = nullptr;
    plat::CampoTexto* txtMoedaDSI_PIsemPPB[3] = {};
    plat::CampoMascarado* mskVlUnitMedidaDSI_PIsemPPB[3] = {};
    plat::Grade* grdConsultaDSI_tabPIsemPPB = nullptr;
    EventosGrade* eventosGradeDSIPIsemPPB = nullptr;
    // The same entry, as the steps it shares with the foreign product's DSI entry reach it.
    const ControlesDSIIndividual controlesDSIPIsemPPB{&Frame5,
                                                      &optPosterior1997_tabPIsemPPB_DSI,
                                                      &optAnterior1997_tabPIsemPPB_DSI,
                                                      &fraPosterior1997_tabPIsemPPB_DSI,
                                                      &fraAnterior1997_tabPIsemPPB_DSI,
                                                      txtPIsemPPBDSI,
                                                      mskPIsemPPBDSI,
                                                      &chk_Suspensao_DSI_TabPIsemPPB,
                                                      {&fraInsumo_tabPIsemPPB_DSI,
                                                       &fraFreteInternacional_tabPIsemPPB_DSI,
                                                       &fraSeguroInternacional_tabPIsemPPB_DSI},
                                                      txtMoedaDSI_PIsemPPB,
                                                      mskVlUnitMedidaDSI_PIsemPPB};
    void ConfiguraGridPIsemPPB_DSI();
    // The chosen item's and insumo's DSIs; a load puts no row into the entry and leaves no
    // DSI loaded (key 0). Alterar, Excluir and Limpar end disabled.
    void CarregaGridPIsemPPB_DSI();
    // Back to an empty electronic DSI without suspension, its value frames closed; the loaded
    // key and the grid stay.
    void LimpaCamposPIsemPPB_DSI();
    // Opens or closes the three value frames, their six fields emptied either way.
    void HabilitaSuspensaoDSI_PIsemPPB(bool Habilita);
    // The entry checked in its order; the first failure shown with the focus on its field,
    // no page switched. The freight and insurance values may become "0".
    bool ValidaDadosPIsemPPB_DSI();
    // Each write ends with the grid reloaded, the entry cleared and idDSIPIsemPPB back to 0;
    // a refusal writes nothing and leaves the pending-changes flag alone.
    void IncluiPIsemPPB_DSI();
    void AlteraPIsemPPB_DSI();
    void ExcluiPIsemPPB_DSI();
    // The row load; the grid's other events are the shared family's.
    void grdConsultaDSI_tabPIsemPPB_Click();
    void chk_Suspensao_DSI_TabPIsemPPB_Click();
    void optPosterior1997_tabPIsemPPB_DSI_Click();
    void optAnterior1997_tabPIsemPPB_DSI_Click();
    void mskPIsemPPBDSI_GotFocus(int Index);
    void mskPIsemPPBDSI_KeyPress(int Index, int& KeyAscii);
    void mskPIsemPPBDSI_Change(int Index);
    void mskPIsemPPBDSI_LostFocus(int Index);
    std::optional<plat::Recusa> julgaDSI(int Index) const;

    // The "Documentos de Origem" sub-page: item, insumo, its total and the document kind.
    void cmdItem_TabPIsemPPB_Documento_Click();
    void cmbCodigoControleInternoInsumo_Click();
    void mskPIsemPPB_Change();
    void mskPIsemPPB_KeyPress(int& KeyAscii);
    void mskPIsemPPB_GotFocus();
    void mskPIsemPPB_LostFocus();
    void optDI_tabPIsemPPB_Click();
    void optDSI_tabPIsemPPB_Click();
    void optNFA_tabPIsemPPB_Click();
    void cmdIncluir_tabPIsemPPB_Click();
    void cmdAlterar_tabPIsemPPB_Click();
    void cmdExcluir_tabPIsemPPB_Click();
    void cmdLimpar_TabPIsemPPB_Click();
    // ---- The documents sub-page's kind NF: the acquisition invoices of the chosen insumo.
    // The entry in tab order: the Decreto-Lei 288/67 box (ticked when the window opens), then
    // the arrays by element: mskPIsemPPBNFA 4 number, txtPIsemPPBNFA 1 série, msk 0 emission
    // date, txt 2 item, txt 3 CFOP, msk 1 issuer's CNPJ, msk 2 quantity, msk 3 unit value (open
    // only while the box is ticked). There is no element txt 0.
    plat::CaixaMarcacao* chkDecretoLei28867_tabPIsemPPB_NFA = nullptr;
    plat::CampoTexto* txtPIsemPPBNFA[4] = {};
    plat::CampoMascarado* mskPIsemPPBNFA[5] = {};
    plat::Grade* grdConsultaNFA_tabPIsemPPB = nullptr;
    // The row load; the grid's other events are the shared family's (without a mouse-up).
    void grdConsultaNFA_tabPIsemPPB_Click();
    EventosGrade* eventosGradeNFAInsumo = nullptr;
    void chkDecretoLei28867_tabPIsemPPB_NFA_Click();
    // The entry checked in the include's order (alteracao false) or the alter's, which checks
    // the four key fields itself and words the date and the quantity its own way; the first
    // failure is shown with the focus on its field, the pages brought forward for the date's
    // completeness and the three CFOP checks only.
    bool ValidaDadosPIsemPPB_NFA(bool alteracao);
    // The entry and grid frames' contents, each control bound to its rule.
    void montaNFAInsumo();
    // The entry as the shared NF steps take it: its controls, table and messages.
    EntradaNFAIndividual entradaNFAInsumo();
    // After every write: the grid reloaded, the entry emptied, no invoice loaded.
    void encerraEscritaNFAInsumo();


private:
    // The same start for the insumo documents: the insumo's and the document's keys.
    bool abreLinhaDocumentoInsumo(plat::Grade* grade, const EventosGrade* eventos, int colunaInsumo,
                                  int colunaDocumento, qint64& idDocumento);
    // Sub-page "Produto" of the PI sem PPB page, and the masked and text arrays of the
    // product and insumo sub-pages bound to their rules.
    QWidget* montaProdutoPIsemPPB();
    void ligaPIsemPPB();
    void habilitaEdicaoPIsemPPB(bool habilita);
    // After every write of a product: its grid reloaded, its entry emptied, none loaded.
    void encerraEscritaPIsemPPB();
    // The include's and alter's agreement with the declaration's other PI sem PPB items of
    // the code (`exceto` left out); false when refused. `semUnidade`: those items stored
    // without a unit, which take the one chosen.
    bool confereProdutoPIsemPPB(const ItemNotaPIsemPPB& item, qint64 exceto, QList<qint64>& semUnidade);
    // Sub-page "Insumos" of the PI sem PPB page, with its own controls bound to their rules.
    QWidget* montaInsumosPIsemPPB();
    QWidget* montaDocumentosPIsemPPB();
    void ligaDocumentosPIsemPPB();
    // Entering "Documentos de Origem": the lists filled anew, nothing chosen.
    void entraDocumentosPIsemPPB();
    // No kind chosen, its frames hidden, the four buttons disabled.
    void zeraAreaDocumentosPIsemPPB();
    void escolheTipoPIsemPPB(plat::BotaoOpcao* opcao);
    void ligaInsumosPIsemPPB();
    void habilitaEdicaoInsumo(bool habilita);
    // After an insumo's alter or delete: its entry emptied, its grid reloaded, none loaded.
    void encerraEscritaInsumo();
    // The item chosen in cboItem_PIsemPPB_Insumo (its item data), 0 with none.
    qint64 itemEscolhidoInsumo() const;
    // The agreement with the declaration's first other row of the code (`exceto` left out);
    // on a refusal its message and false. `codigo` becomes the declaration's spelling;
    // `semUnidade` are the code's rows stored without a unit, which take the one chosen.
    bool confereInsumoPIsemPPB(InsumoPIsemPPBIndividual& insumo, qint64 exceto, QList<qint64>& semUnidade);
    // The item already has an insumo of the code (letter case aside): its message, and true.
    bool insumoRepetido(qint64 item, const QString& codigo);
    // The insumo DSI entry laid out in its frame and its grid in the list frame; its fields
    // bound to their rules.
    void montaEntradaDSIPIsemPPB();
    void ligaEntradaDSIPIsemPPB();
    CamposDSIInsumoIndividual camposDSIPIsemPPB() const;
    // What the DSI commands run on: the insumo's DSI table, idDSIPIsemPPB and the entry's own
    // steps.
    ComandosDSIIndividual comandosDSIPIsemPPB();
    // The DI entry of "Documentos de Origem": its frame's contents around the quantity's
    // caption, the grid in "Consulta DI", and every field bound to its rule.
    void montaEntradaDIPIsemPPB();
    void ligaEntradaDIPIsemPPB();
    FormasNumeroDI formasDIPIsemPPB() const;
    ParesValorDI paresDIPIsemPPB() const;
    // The DI entry's controls, and its commands' differences from the foreign product's DI entry.
    CamposDIIndividual camposDIPIsemPPB() const;
    ComandosDIIndividual comandosDIPIsemPPB();
    MatrizValores m_matrizPIsemPPB;
    // The product's and the insumo's sub-pages: the entries whose fields an include or alter
    // judges first.
    QWidget* m_entradaProduto = nullptr;
    QWidget* m_entradaInsumo = nullptr;
    ParametrosQuantidadeTotalInsumo m_totalInsumoPIsemPPB;
    std::unique_ptr<TiposDocumento> m_tiposPIsemPPB;

    frmVUTindividualNovo& m_janela;
};

} // namespace vut
