#pragma once
// The individual declaration window (working window code 2): one declaration with its outgoing
// invoice on five pages, edited inside one transaction of its own connection, saved by the main
// window's command and kept or discarded when it closes.
//
// The window is a frame: the general data, the invoice, the public variables the pages share,
// the mode and the transaction; each page is a class of its own with its controls and
// procedures. The page logic both declaration windows share lives in the declaration and
// field-rule code, so that the two windows cannot drift apart.
#include "core/JanelaDeclaracao.h"
#include "declaration/ValoresDiferenca.h"
#include "individual/DadosGeraisIndividual.h"
#include "platform/Foco.h"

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

class Pagina100NacionalIndividual;
class PaginaPEIndividual;
class PaginaPIcomPPBIndividual;
class PaginaPIsemPPBIndividual;
class ValoresDiferenca;

// The public variables of the window are members here; the snapshot of the general data,
// idMicro and idNfs come from InstantaneoDadosGeraisIndividual.
class frmVUTindividualNovo : public JanelaDeclaracao, public InstantaneoDadosGeraisIndividual {
    Q_OBJECT
public:
    explicit frmVUTindividualNovo(QWidget* parent = nullptr);
    ~frmVUTindividualNovo() override;

    void Form_Load() override;
    // Another working window becoming active stores nothing here, unlike the monthly window.
    void Form_Activate() {}
    void FuncaoForm(int PVenmFrmDeclaracao_FuncaoForm) override;

    // The general data checked as a whole in their fixed order; the first failure is shown with
    // page 0 in front and the focus on its field. Reads the controls and changes nothing.
    bool ValidaDadosGerais() override;
    // Stores page 0 when it differs from the snapshot (numbering a new declaration first);
    // validates nothing.
    void AtualizaDadosGerais() override;
    bool TestaDadosGerais() const override;
    DadosGeraisIndividual DadosDosCampos() const;
    void RepopulaGrids() override;

    void tabDeclaracao_Click(int PreviousTab);
    // The currency lookup of the document pages' button `Index` (0 to 11).
    void cmdAssistenteMoeda_Click(int Index);
    // The invoice's número, série and date for page `pagina` (1 to 4), laid out in a row.
    QLayout* montaRotulosNota(int pagina, const char* numero, const char* serie, const char* data);
    // The DI's and the DSI's shared binding: the older number's parts with the ano held to
    // 50..`anoMaximo` (on every documents sub-page of the window, `paginas` brought forward
    // on a failure; `desfazBranco` takes a pasted blank back).
    void ligaPartesAnterior1997(plat::CampoTexto* const* partes, int anoMaximo, const QList<plat::Pagina>* paginas,
                                bool desfazBranco = false);
    // The documents' commands alike: with no document loaded the message and false.
    bool documentoCarregadoPE(qint64 idDocumento);
    void CarregaComboUF();
    void CarregaComboUnidadeMedida();

    int modo() const { return m_modo; }
    // The window's normal size: the whole working area of a 1024x768 screen (it opens bounded
    // by the area it gets), where the pages show without scrolling or with little of it.
    QSize sizeHint() const override { return {1010, 720}; }

    // Public variables read and written by the pages. Row keys hold the width of the table
    // counters they come from; 0 means no row.
    QString vQtTotinsumo;
    qint64 idItemPE = 0, idItemDOCPE = 0, idDIPE = 0, idDSIPE = 0, idNFAPE = 0, idItemPIcomPPB = 0,
           idItemPIsemPPB = 0, IdInsumo = 0, idInsumoDOC = 0, idDIPIsemPPB = 0, idDSIPIsemPPB = 0,
           idNFAPIsemPPB = 0, idItem100Nacional = 0;
    // The PI sem PPB item the "Produto" sub-page's list loaded (or its include wrote): what
    // its Alterar and Excluir act on. The item chosen on the insumo and document sub-pages is
    // idItemPIsemPPB, which the product list leaves alone.
    qint64 idProdutoPIsemPPB = 0;
    bool vAbrindoIndividual = false;
    bool vControleFocoGrid = false;
    // True only while Limpar of the values area moves a grid's current row.
    bool vControleLimpeza = false;
    bool vZeraId = false;
    // Rows INSUMO_VUT_IND holds for the chosen insumo: 0 makes the next total an insert.
    qint16 TotInsumoIndividual = 0;

    // Page 0: general data and outgoing invoice. Arrays keep their element numbers
    // (txtDadosGerais has no element 0; txtDadosGeraisIndividual only 1, 2 and 6).
    plat::CampoMascarado* mskDadosGerais[4] = {};
    plat::CampoTexto* txtDadosGerais[4] = {};
    plat::CampoMascarado* mskDadosGeraisIndividual[4] = {};
    plat::CampoTexto* txtDadosGeraisIndividual[7] = {};
    plat::BotaoOpcao* optCNPJ_tabDadosGerais_Individual = nullptr;
    plat::BotaoOpcao* optCPF_tabDadosGerais_Individual = nullptr;
    QLabel* lblValorCNPJouCPF_tabDadosGerais_Individual = nullptr;
    plat::Lista* cboUF = nullptr;
    plat::CaixaMarcacao* ChkMand_Retif[3] = {};
    plat::CaixaMarcacao* ChkSimRest = nullptr;
    QGroupBox* fraProcessoAdministrativo = nullptr;

    // The invoice's número, série and date on pages 1 to 4 (element = page; 0 unused).
    QLabel* lblNumeroNota[5] = {};
    QLabel* lblSerieNota[5] = {};
    QLabel* lblDataNota[5] = {};

    // Page 1: foreign products.
    PaginaPEIndividual* paginaPE = nullptr;
    // The currency lookups of the document pages' value frames: 0 to 5 on the foreign-products
    // page, 6 to 11 on the PI sem PPB page.
    plat::BotaoComando* cmdAssistenteMoeda[12] = {};

    // Page 2: PI com PPB. The page holds its controls; the window's own steps reach the few
    // below through these names.
    PaginaPIcomPPBIndividual* paginaPIcomPPB = nullptr;
    // The DCR-E number's digits (no "/" nor "-") as last left in its field or validated.
    QString vNumeroDocReducao;
    plat::BotaoOpcao* optDCRE_tabPIcomPPB_Individual = nullptr;
    plat::BotaoOpcao* optDCR_tabPIcomPPB_Individual = nullptr;
    plat::Grade* grdConsultaDCRE = nullptr;
    plat::Grade* grdConsultaDCR = nullptr;
    plat::Lista* cboUnidadeDCR = nullptr;

    // Page 3: PI sem PPB, its insumos and their documents.
    PaginaPIsemPPBIndividual* paginaPIsemPPB = nullptr;

    // Page 4: 100% nacional.
    Pagina100NacionalIndividual* pagina100Nacional = nullptr;

    // The values area on the two pages of tabValores, shared with the monthly window.
    ValoresDiferenca* valores = nullptr;
    void ConfiguraGridValoresMandado() { valores->ConfiguraGridValoresMandado(); }
    void ConfiguraGridValoresRetificacao() { valores->ConfiguraGridValoresRetificacao(); }
    void CarregaGridValoresMandado() { valores->CarregaGridValoresMandado(); }
    void CarregaGridValoresRetificacao() { valores->CarregaGridValoresRetificacao(); }
    // The PI com PPB page's steps the window runs (the page holds them).
    void ConfiguraGridPIcomPPB_DCRE();
    void ConfiguraGridPIcomPPB_DCR();
    void CarregaGridPIcomPPB_DCRE();
    void CarregaGridPIcomPPB_DCR();
    void LimpaCamposDCREPIcomPPB();
    void LimpaCamposDCRPIcomPPB();
    void optDCRE_tabPIcomPPB_Individual_Click();
    void optDCR_tabPIcomPPB_Individual_Click();
protected:
    plat::CaixaMarcacao* caixaRetificacao() const override { return ChkMand_Retif[1]; }
    plat::CampoMascarado* numeroRetificado() const override { return mskDadosGerais[0]; }
    RetificacaoGravada retificacaoGravada() const override { return {vIndRetificacao, vNrVut}; }
    ValoresDiferenca* areaValores() const override { return valores; }
    void gravaCodigosDaTabela() override;

private:
    QWidget* montaDadosGerais();
    // Binds every field of page 0 (and the two numbers of the values' "Retificação" page)
    // to its entry rule.
    void ligaCamposDadosGerais();
    QWidget* montaValores();
    QWidget* montaPIcomPPB();
    void abreDeclaracao();
    void escolheUF(const QString& codigo);


    int m_modo = -1;
};

} // namespace vut
