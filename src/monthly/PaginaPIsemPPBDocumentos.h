#pragma once
// The "Documentos de Origem" sub-page of the PI sem PPB page: the DI, DSI and NFA documents
// of each insumo, with the insumo's total quantity.
// For now it holds what the window's frame works with: the insumo list the frame clears, the
// three grids with their set-up, the two Decreto-Lei 288/67 boxes and the total quantity field
// mskPIsemPPB(0), whose value the general-data save keeps in vQtTotinsumoMen.
#include <QWidget>

namespace plat { class CaixaMarcacao; class CampoMascarado; class Grade; class Lista; }

namespace vut {

class frmVUTmensalNovo;

class PaginaPIsemPPBDocumentos : public QWidget {
    Q_OBJECT
public:
    explicit PaginaPIsemPPBDocumentos(frmVUTmensalNovo& janela, QWidget* parent = nullptr);

    void ConfiguraGridPIsemPPBDI();
    void ConfiguraGridPIsemPPBDSI();
    void ConfiguraGridPIsemPPBNFA();

    void cboCCIInsumoPIsemPPB_Click();
    void chkDecretoLei28867_tabPIsemPPB_DI_Click();
    void chkDecretoLei28867_tabPIsemPPB_NFA_Click();

    plat::Lista* cboCCIInsumoPIsemPPB = nullptr;
    plat::Grade* grdConsultaDI_tabPIsemPPB = nullptr;
    plat::Grade* grdConsultaDSI_tabPIsemPPB = nullptr;
    plat::Grade* grdConsultaNFA_tabPIsemPPB = nullptr;
    plat::CaixaMarcacao* chkDecretoLei28867_tabPIsemPPB_DI = nullptr;
    plat::CaixaMarcacao* chkDecretoLei28867_tabPIsemPPB_NFA = nullptr;
    plat::CampoMascarado* mskPIsemPPB[1] = {};

private:
    frmVUTmensalNovo& m_janela;
};

} // namespace vut
