#include "monthly/Pagina100Nacional.h"

#include "monthly/frmVUTmensalNovo.h"
#include "platform/Grade.h"
#include "platform/Lista.h"

#include <QFormLayout>

namespace vut {

Pagina100Nacional::Pagina100Nacional(frmVUTmensalNovo& janela, QWidget* parent)
    : QWidget(parent)
    , m_janela(janela)
{
    auto* form = new QFormLayout(this);
    cboUnidade100 = new plat::Lista;
    cboUnidade100->setObjectName(QStringLiteral("cboUnidade100"));
    form->addRow(QStringLiteral("Unidade"), cboUnidade100);
    grdConsulta100NacionalMensal = new plat::Grade;
    grdConsulta100NacionalMensal->setObjectName(QStringLiteral("grdConsulta100NacionalMensal"));
    form->addRow(grdConsulta100NacionalMensal);
}

void Pagina100Nacional::ConfiguraGrid100Nacional() { grdConsulta100NacionalMensal->setRows(1); }

// The page's rows come with the page; until then the grid shows none.
void Pagina100Nacional::CarregaGrid100Nacional() { grdConsulta100NacionalMensal->setRows(1); }

void Pagina100Nacional::LimpaCampos100Nacional()
{
    m_janela.vControleCombo = true;
    cboUnidade100->setListIndex(-1);
    m_janela.vControleCombo = false;
}

} // namespace vut
