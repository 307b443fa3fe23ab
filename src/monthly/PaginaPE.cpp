#include "monthly/PaginaPE.h"

#include "monthly/frmVUTmensalNovo.h"
#include "platform/Nomeado.h"
#include "platform/Abas.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace vut {

using plat::nomeado;

PaginaPE::PaginaPE(frmVUTmensalNovo& janela, QWidget* parent)
    : QWidget(parent)
    , m_janela(janela)
{
    auto* layout = new QVBoxLayout(this);
    tabProdutoEstrangeiro = nomeado(new plat::Abas(this), "tabProdutoEstrangeiro");
    layout->addWidget(tabProdutoEstrangeiro);

    auto* produto = new QWidget;
    auto* formProduto = new QFormLayout(produto);
    cboLocalPE = nomeado(new plat::Lista, "cboLocalPE");
    cboUnidadePE = nomeado(new plat::Lista, "cboUnidadePE");
    formProduto->addRow(QStringLiteral("Local de destino"), cboLocalPE);
    formProduto->addRow(QStringLiteral("Unidade"), cboUnidadePE);
    grdConsultaCodigoControleInterno = nomeado(new plat::Grade, "grdConsultaCodigoControleInterno");
    formProduto->addRow(grdConsultaCodigoControleInterno);
    tabProdutoEstrangeiro->addTab(produto, QStringLiteral("Produto"));

    auto* documento = new QWidget;
    auto* formDoc = new QFormLayout(documento);
    cboDocProdutoPE = nomeado(new plat::Lista, "cboDocProdutoPE");
    formDoc->addRow(QStringLiteral("Produto"), cboDocProdutoPE);
    chkDecretoLei28867_tabProdutoEstrangeiro_DI =
        nomeado(new plat::CaixaMarcacao(QStringLiteral("Decreto-Lei 288/67 (DI)")), "chkDecretoLei28867_tabProdutoEstrangeiro_DI");
    chkDecretoLei28867_tabProdutoEstrangeiro_NFA = nomeado(
        new plat::CaixaMarcacao(QStringLiteral("Decreto-Lei 288/67 (NFA)")), "chkDecretoLei28867_tabProdutoEstrangeiro_NFA");
    formDoc->addRow(chkDecretoLei28867_tabProdutoEstrangeiro_DI);
    formDoc->addRow(chkDecretoLei28867_tabProdutoEstrangeiro_NFA);
    grdConsultaDI_tabProdutoEstrangeiro = nomeado(new plat::Grade, "grdConsultaDI_tabProdutoEstrangeiro");
    grdConsultaDSI_tabProdutoEstrangeiro = nomeado(new plat::Grade, "grdConsultaDSI_tabProdutoEstrangeiro");
    grdConsultaNFA_tabProdutoEstrangeiro = nomeado(new plat::Grade, "grdConsultaNFA_tabProdutoEstrangeiro");
    formDoc->addRow(grdConsultaDI_tabProdutoEstrangeiro);
    formDoc->addRow(grdConsultaDSI_tabProdutoEstrangeiro);
    formDoc->addRow(grdConsultaNFA_tabProdutoEstrangeiro);
    tabProdutoEstrangeiro->addTab(documento, QStringLiteral("Documento de Origem"));

    connect(cboDocProdutoPE, &plat::Lista::Click, this, &PaginaPE::cboDocProdutoPE_Click);
    connect(chkDecretoLei28867_tabProdutoEstrangeiro_DI, &plat::CaixaMarcacao::Click, this,
            &PaginaPE::chkDecretoLei28867_tabProdutoEstrangeiro_DI_Click);
    connect(chkDecretoLei28867_tabProdutoEstrangeiro_NFA, &plat::CaixaMarcacao::Click, this,
            &PaginaPE::chkDecretoLei28867_tabProdutoEstrangeiro_NFA_Click);
}

void PaginaPE::ConfiguraGridPE() { grdConsultaCodigoControleInterno->setRows(1); }
void PaginaPE::ConfiguraGridPEDI() { grdConsultaDI_tabProdutoEstrangeiro->setRows(1); }
void PaginaPE::ConfiguraGridPEDSI() { grdConsultaDSI_tabProdutoEstrangeiro->setRows(1); }
void PaginaPE::ConfiguraGridPENFA() { grdConsultaNFA_tabProdutoEstrangeiro->setRows(1); }

// The page's rows come with the page; until then the grid shows none.
void PaginaPE::CarregaGridPE() { grdConsultaCodigoControleInterno->setRows(1); }

void PaginaPE::LimpaCamposPE()
{
    m_janela.vControleCombo = true;
    cboLocalPE->setListIndex(-1);
    cboUnidadePE->setListIndex(-1);
    m_janela.vControleCombo = false;
}

void PaginaPE::cboDocProdutoPE_Click()
{
    if (m_janela.vControleCombo)
        return;
}

void PaginaPE::chkDecretoLei28867_tabProdutoEstrangeiro_DI_Click() {}
void PaginaPE::chkDecretoLei28867_tabProdutoEstrangeiro_NFA_Click() {}

} // namespace vut
