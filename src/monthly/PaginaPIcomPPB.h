#pragma once
// The "PI com PPB" page of the monthly declaration: DCR-E and DCR items with their PIS and
// COFINS values, one kind at a time as the two options choose.
// For now it holds what the window's frame works with: the options, the two grids with their
// set-up and reload (the reload leaves its rows in recConsulta, whose count the frame reads),
// the lists the frame fills and the clearing of the entry fields. The entry frames come with
// the page itself.
#include <QWidget>

namespace plat { class BotaoOpcao; class Grade; class Lista; }

namespace vut {

class frmVUTmensalNovo;

class PaginaPIcomPPB : public QWidget {
    Q_OBJECT
public:
    explicit PaginaPIcomPPB(frmVUTmensalNovo& janela, QWidget* parent = nullptr);

    void ConfiguraGridPIcomPPBDCRE();
    void ConfiguraGridPIcomPPBDCR();
    void CarregaGridPIcomPPBDCRE();
    void CarregaGridPIcomPPBDCR();
    void LimpaCamposDCREPIcomPPB();
    void LimpaCamposDCRPIcomPPB();

    void optDCRE_tabPIcomPPB_Mensal_Click();
    void optDCR_tabPIcomPPB_Mensal_Click();

    plat::BotaoOpcao* optDCRE_tabPIcomPPB_Mensal = nullptr;
    plat::BotaoOpcao* optDCR_tabPIcomPPB_Mensal = nullptr;
    plat::Grade* grdConsultaDCRE_fraPIcomPPBMensal = nullptr;
    plat::Grade* grdConsultaDCR_fraPIcomPPBMensal = nullptr;
    plat::Lista* cboLocalDCRE = nullptr;
    plat::Lista* cboLocalDCR = nullptr;
    plat::Lista* cboUnidadeDCR = nullptr;

private:
    // The declaration's items of one reduction kind ("1" DCR-E, "2" DCR), one row per destination.
    void carregaItens(const QString& tipo, plat::Grade* grade);
    frmVUTmensalNovo& m_janela;
};

} // namespace vut
