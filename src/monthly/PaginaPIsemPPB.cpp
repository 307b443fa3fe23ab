#include "monthly/PaginaPIsemPPB.h"

#include "monthly/PaginaPIsemPPBDocumentos.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Nomeado.h"
#include "platform/Abas.h"
#include "platform/Grade.h"
#include "platform/Lista.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace vut {

using plat::nomeado;

PaginaPIsemPPB::PaginaPIsemPPB(frmVUTmensalNovo& janela, QWidget* parent)
    : QWidget(parent)
    , m_janela(janela)
{
    auto* layout = new QVBoxLayout(this);
    tabPIsemPPB = nomeado(new plat::Abas(this), "tabPIsemPPB");
    layout->addWidget(tabPIsemPPB);

    auto* produto = new QWidget;
    auto* formProduto = new QFormLayout(produto);
    cboLocalPIsemPPB = nomeado(new plat::Lista, "cboLocalPIsemPPB");
    cboUnidadePIsemPPB = nomeado(new plat::Lista, "cboUnidadePIsemPPB");
    formProduto->addRow(QStringLiteral("Local de destino"), cboLocalPIsemPPB);
    formProduto->addRow(QStringLiteral("Unidade"), cboUnidadePIsemPPB);
    grdConsultaProduto_fraPIsemPPB = nomeado(new plat::Grade, "grdConsultaProduto_fraPIsemPPB");
    formProduto->addRow(grdConsultaProduto_fraPIsemPPB);
    tabPIsemPPB->addTab(produto, QStringLiteral("Produto"));

    auto* insumos = new QWidget;
    auto* formInsumos = new QFormLayout(insumos);
    cboDocProdutoPIsemPPB = nomeado(new plat::Lista, "cboDocProdutoPIsemPPB");
    cboUnidadeInsumo = nomeado(new plat::Lista, "cboUnidadeInsumo");
    formInsumos->addRow(QStringLiteral("Produto"), cboDocProdutoPIsemPPB);
    formInsumos->addRow(QStringLiteral("Unidade"), cboUnidadeInsumo);
    grdConsultaInsumo_fraCCI = nomeado(new plat::Grade, "grdConsultaInsumo_fraCCI");
    formInsumos->addRow(grdConsultaInsumo_fraCCI);
    tabPIsemPPB->addTab(insumos, QStringLiteral("Insumos"));

    documentos = new PaginaPIsemPPBDocumentos(janela);
    tabPIsemPPB->addTab(documentos, QStringLiteral("Documentos de Origem"));

    connect(cboDocProdutoPIsemPPB, &plat::Lista::Click, this, &PaginaPIsemPPB::cboDocProdutoPIsemPPB_Click);
}

void PaginaPIsemPPB::ConfiguraGridPIsemPPBProdutos() { grdConsultaProduto_fraPIsemPPB->setRows(1); }
void PaginaPIsemPPB::ConfiguraGridPIsemPPBInsumo() { grdConsultaInsumo_fraCCI->setRows(1); }

// The page's rows come with the page; until then the grid shows none.
void PaginaPIsemPPB::CarregaGridPIsemPPBProdutos() { grdConsultaProduto_fraPIsemPPB->setRows(1); }

void PaginaPIsemPPB::LimpaCamposPIsemPPB()
{
    m_janela.vControleCombo = true;
    cboLocalPIsemPPB->setListIndex(-1);
    cboUnidadePIsemPPB->setListIndex(-1);
    m_janela.vControleCombo = false;
}

void PaginaPIsemPPB::cboDocProdutoPIsemPPB_Click()
{
    if (m_janela.vControleCombo)
        return;
    grdConsultaInsumo_fraCCI->setRows(1);
}

} // namespace vut
