#pragma once
// The "Produto Estrangeiro" page of the monthly declaration: foreign products per destination
// ("Produto") and their DI, DSI and NFA documents ("Documento de Origem").
// For now it holds what the window's frame works with: the inner tab control, the grids with
// their set-up and reload, the lists the frame fills or clears, the two Decreto-Lei 288/67
// boxes and the clearing of the product fields. Its entry fields come with the page itself.
#include <QWidget>

namespace plat { class Abas; class CaixaMarcacao; class Grade; class Lista; }

namespace vut {

class frmVUTmensalNovo;

class PaginaPE : public QWidget {
    Q_OBJECT
public:
    explicit PaginaPE(frmVUTmensalNovo& janela, QWidget* parent = nullptr);

    void ConfiguraGridPE();
    void ConfiguraGridPEDI();
    void ConfiguraGridPEDSI();
    void ConfiguraGridPENFA();
    void CarregaGridPE();
    void LimpaCamposPE();

    void cboDocProdutoPE_Click();
    void chkDecretoLei28867_tabProdutoEstrangeiro_DI_Click();
    void chkDecretoLei28867_tabProdutoEstrangeiro_NFA_Click();

    plat::Abas* tabProdutoEstrangeiro = nullptr;
    plat::Grade* grdConsultaCodigoControleInterno = nullptr;
    plat::Grade* grdConsultaDI_tabProdutoEstrangeiro = nullptr;
    plat::Grade* grdConsultaDSI_tabProdutoEstrangeiro = nullptr;
    plat::Grade* grdConsultaNFA_tabProdutoEstrangeiro = nullptr;
    plat::Lista* cboLocalPE = nullptr;
    plat::Lista* cboUnidadePE = nullptr;
    plat::Lista* cboDocProdutoPE = nullptr;
    plat::CaixaMarcacao* chkDecretoLei28867_tabProdutoEstrangeiro_DI = nullptr;
    plat::CaixaMarcacao* chkDecretoLei28867_tabProdutoEstrangeiro_NFA = nullptr;

private:
    frmVUTmensalNovo& m_janela;
};

} // namespace vut
