#pragma once
// The "PI sem PPB" page of the monthly declaration: inner tab control with "Produto",
// "Insumos" and "Documentos de Origem" (the last one is PaginaPIsemPPBDocumentos).
// For now it holds what the window's frame works with: the grids of the product and insumo
// sub-pages with their set-up and reload, the lists the frame fills or clears and the
// clearing of the product fields. The entry fields come with the page itself.
#include <QWidget>

namespace plat { class Abas; class Grade; class Lista; }

namespace vut {

class frmVUTmensalNovo;
class PaginaPIsemPPBDocumentos;

class PaginaPIsemPPB : public QWidget {
    Q_OBJECT
public:
    explicit PaginaPIsemPPB(frmVUTmensalNovo& janela, QWidget* parent = nullptr);

    void ConfiguraGridPIsemPPBProdutos();
    void ConfiguraGridPIsemPPBInsumo();
    void CarregaGridPIsemPPBProdutos();
    void LimpaCamposPIsemPPB();

    void cboDocProdutoPIsemPPB_Click();

    plat::Abas* tabPIsemPPB = nullptr;
    plat::Grade* grdConsultaProduto_fraPIsemPPB = nullptr;
    plat::Grade* grdConsultaInsumo_fraCCI = nullptr;
    plat::Lista* cboLocalPIsemPPB = nullptr;
    plat::Lista* cboUnidadePIsemPPB = nullptr;
    plat::Lista* cboUnidadeInsumo = nullptr;
    plat::Lista* cboDocProdutoPIsemPPB = nullptr;
    PaginaPIsemPPBDocumentos* documentos = nullptr;

private:
    frmVUTmensalNovo& m_janela;
};

} // namespace vut
