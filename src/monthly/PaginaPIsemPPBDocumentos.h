#pragma once
// The "Documentos de Origem" sub-page of the PI sem PPB page: the DI, DSI and NFA documents
// of each insumo, with the insumo's total quantity.
// For now it holds what the window's frame works with: the insumo list the frame clears, the
// three grids with their set-up and the two Decreto-Lei 288/67 boxes; it shows the elements of
// the page's value array that belong here (the total quantity, the documents' quantities, the
// NF's unit value and the DSI number).
#include <QWidget>

namespace plat { class CaixaMarcacao; class CampoMascarado; class Grade; class Lista; }

namespace vut {

class frmVUTmensalNovo;

class PaginaPIsemPPBDocumentos : public QWidget {
    Q_OBJECT
public:
    // `mskPIsemPPB`: the page's value array, whose elements of this sub-page are laid out here.
    PaginaPIsemPPBDocumentos(frmVUTmensalNovo& janela, plat::CampoMascarado* const* mskPIsemPPB,
                             QWidget* parent = nullptr);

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

private:
    frmVUTmensalNovo& m_janela;
};

} // namespace vut
