#pragma once
// The "Produto Estrangeiro" page of the monthly declaration: foreign products per destination
// ("Produto") and their DI, DSI and NFA documents ("Documento de Origem"). Every include,
// alter and delete of a product row writes at once inside the window's transaction.
// The document sub-page still holds what the window's frame works with: its grids with their
// set-up, the product list and the two Decreto-Lei 288/67 boxes; its entry comes with it.
#include <QWidget>

class QGroupBox;
namespace plat {
class Abas;
class BotaoComando;
class CaixaMarcacao;
class CampoMascarado;
class CampoTexto;
class Grade;
class Lista;
} // namespace plat

namespace vut {

class EventosGrade;
class frmVUTmensalNovo;
struct ItemPE;

class PaginaPE : public QWidget {
    Q_OBJECT
public:
    // Index of this page in the window's tabDeclaracao, and of the product sub-page.
    static constexpr int PAGINA = 1;
    static constexpr int SUBPAGINA_PRODUTO = 0;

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

    void cboDocProdutoPE_Click();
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
    plat::BotaoComando* cmdIncluir_tabProdutoEstrangeiro_CCI = nullptr;
    plat::BotaoComando* cmdAlterar_tabProdutoEstrangeiro_CCI = nullptr;
    plat::BotaoComando* cmdExcluir_tabProdutoEstrangeiro_CCI = nullptr;
    plat::BotaoComando* cmdLimpar_tabProdutoEstrangeiro_CCI = nullptr;
    plat::Grade* grdConsultaCodigoControleInterno = nullptr;
    EventosGrade* eventosGradePE = nullptr;

    // Document sub-page.
    plat::Grade* grdConsultaDI_tabProdutoEstrangeiro = nullptr;
    plat::Grade* grdConsultaDSI_tabProdutoEstrangeiro = nullptr;
    plat::Grade* grdConsultaNFA_tabProdutoEstrangeiro = nullptr;
    plat::Lista* cboDocProdutoPE = nullptr;
    plat::CaixaMarcacao* chkDecretoLei28867_tabProdutoEstrangeiro_DI = nullptr;
    plat::CaixaMarcacao* chkDecretoLei28867_tabProdutoEstrangeiro_NFA = nullptr;

private:
    QWidget* montaProduto();
    QWidget* montaDocumento();
    void ligaProduto();
    ItemPE itemDosCampos() const;
    void habilitaEdicao(bool habilita);
    // A failed step of ValidaDadosPE: message, this page and its product sub-page, focus.
    bool falha(QWidget* foco, const QString& mensagem);
    // Include steps for a product the declaration already holds; false when refused.
    bool confereDestinoNovo(const ItemPE& item);
    // Alter steps for a product with several destinations; false when refused.
    bool confereProdutoComDestinos(const ItemPE& item, int linha);

    frmVUTmensalNovo& m_janela;
};

} // namespace vut
