#pragma once
// The monthly declaration window (working window code 4): one declaration on tabbed pages,
// edited inside one transaction of its own connection, saved by the main window's command
// and kept or discarded when it closes.
#include "core/JanelaDeclaracao.h"
#include "database/Recordset.h"
#include "monthly/DadosGeraisMensal.h"

#include <QPointer>

class QGroupBox;
class QMdiSubWindow;
namespace plat { class Abas; class CaixaMarcacao; class CampoMascarado; class CampoTexto; }

namespace vut {

class Pagina100Nacional;
class PaginaPE;
class PaginaPIcomPPB;
class PaginaPIsemPPB;
class ValoresDiferenca;

// The window's public variables, which its pages read and set, are members here; the snapshot
// of the general data and idMicro come from InstantaneoDadosGerais.
class frmVUTmensalNovo : public JanelaDeclaracao, public InstantaneoDadosGerais {
    Q_OBJECT
public:
    explicit frmVUTmensalNovo(QWidget* parent = nullptr);
    ~frmVUTmensalNovo() override;

    void Form_Load() override;
    void FuncaoForm(int PVenmFrmDeclaracao_FuncaoForm) override;
    void Form_Activate();
    void Form_LostFocus();

    bool ValidaDadosGerais() override;
    void AtualizaDadosGerais() override;
    void RepopulaGrids() override;

    bool ValidaCNPJInternador();
    bool ValidaMesReferencia();
    bool ValidaAnoReferencia();
    bool ValidaProcessoRestituicao();
    bool TestaDadosGerais() const override;
    // What the general-data fields hold now.
    DadosGeraisMensal DadosDosCampos() const;

    void tabDeclaracao_Click(int PreviousTab);
    void CarregaComboLocalDestino();
    void CarregaComboUnidadeMedida();
    bool VerificaCaracterEspecial(int KeyAscii) const;

    // Public variables read and written by the pages.
    QString idItemPE, iditemPEDoc, iditemPIcomPPBDCRE, iditemPIcomPPBDCR, idItemPIsemPPB, iditemPIsemPPBDoc,
        iditem100N, idDestinoPE, idDestinoPEDoc, idDestinoPIcomPPBDCRE, idDestinoPIcomPPBDCR, idDestinoPIsemPPB,
        idDIPE, idDIPIsemPPB, idI288PE, idI288PIsemPPB, idNFAPE, idNFAPIsemPPB, idDSIPE, idDSIPIsemPPB, IdInsumo;
    qint16 TotInsumoMensal = 0;
    bool vControleCombo = false;
    bool vAbrindoMensal = false;
    bool vControleFocoGrid = false;
    // True only while a Limpar button moves a grid's current row: that move loads no row.
    bool vControleLimpar = false;
    Recordset recExiste, recValorItem, recValorItemDestino, recValorItemDI, recValorItemImp288, recValorItemNFA,
        recValorItemDSI, recValorItemInsumo;

    // Controls of the frame and of the general data; arrays are indexed by the controls' own
    // element numbers (mskDadosGerais has no element 2, txtDadosGerais no element 0).
    plat::CampoMascarado* mskDadosGerais[4] = {};
    plat::CampoTexto* txtDadosGeraisMensal[2] = {};
    plat::CampoTexto* txtDadosGerais[4] = {};
    plat::CaixaMarcacao* ChkMand_Retif[2] = {};
    plat::CaixaMarcacao* ChkSimRest = nullptr;
    QGroupBox* fraProcessoAdministrativo = nullptr;

    // The pages, each with its own controls and procedures.
    PaginaPE* paginaPE = nullptr;
    PaginaPIcomPPB* paginaPIcomPPB = nullptr;
    PaginaPIsemPPB* paginaPIsemPPB = nullptr;
    Pagina100Nacional* pagina100Nacional = nullptr;
    ValoresDiferenca* valores = nullptr;

    int modo() const { return m_modo; }
    // The window's normal size: the whole working area of a 1024x768 screen (it opens bounded
    // by the area it gets), where the pages show without scrolling or with little of it.
    QSize sizeHint() const override { return {1010, 720}; }

protected:
    plat::CaixaMarcacao* caixaRetificacao() const override { return ChkMand_Retif[1]; }
    plat::CampoMascarado* numeroRetificado() const override { return mskDadosGerais[0]; }
    RetificacaoGravada retificacaoGravada() const override { return {vIndRetificacao, vNumVUTRetificacao}; }
    ValoresDiferenca* areaValores() const override { return valores; }
    void gravaCodigosDaTabela() override;

private:
    QWidget* montaDadosGerais();
    void ligaCampos();
    void abreDeclaracao();
    void aoAtivarSubJanela(QMdiSubWindow* ativada);

    int m_modo = -1;
    QPointer<QMdiSubWindow> m_ultimaAtiva;
};

// Makes the main window's "&Mensal" command and AbreFormulario 4 create this window.
void RegistraJanelaMensal();

} // namespace vut
