#include "monthly/PaginaPIcomPPB.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Nomeado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"

#include <QFormLayout>
#include <QHBoxLayout>

namespace vut {

using plat::nomeado;

PaginaPIcomPPB::PaginaPIcomPPB(frmVUTmensalNovo& janela, QWidget* parent)
    : QWidget(parent)
    , m_janela(janela)
{
    auto* form = new QFormLayout(this);
    auto* opcoes = new QHBoxLayout;
    optDCRE_tabPIcomPPB_Mensal = nomeado(new plat::BotaoOpcao(QStringLiteral("DCR-E")), "optDCRE_tabPIcomPPB_Mensal");
    optDCR_tabPIcomPPB_Mensal = nomeado(new plat::BotaoOpcao(QStringLiteral("DCR")), "optDCR_tabPIcomPPB_Mensal");
    opcoes->addWidget(optDCRE_tabPIcomPPB_Mensal);
    opcoes->addWidget(optDCR_tabPIcomPPB_Mensal);
    opcoes->addStretch();
    form->addRow(opcoes);
    cboLocalDCRE = nomeado(new plat::Lista, "cboLocalDCRE");
    cboLocalDCR = nomeado(new plat::Lista, "cboLocalDCR");
    cboUnidadeDCR = nomeado(new plat::Lista, "cboUnidadeDCR");
    form->addRow(QStringLiteral("Local de destino (DCR-E)"), cboLocalDCRE);
    form->addRow(QStringLiteral("Local de destino (DCR)"), cboLocalDCR);
    form->addRow(QStringLiteral("Unidade (DCR)"), cboUnidadeDCR);
    grdConsultaDCRE_fraPIcomPPBMensal = nomeado(new plat::Grade, "grdConsultaDCRE_fraPIcomPPBMensal");
    grdConsultaDCR_fraPIcomPPBMensal = nomeado(new plat::Grade, "grdConsultaDCR_fraPIcomPPBMensal");
    form->addRow(grdConsultaDCRE_fraPIcomPPBMensal);
    form->addRow(grdConsultaDCR_fraPIcomPPBMensal);

    connect(optDCRE_tabPIcomPPB_Mensal, &plat::BotaoOpcao::Click, this,
            &PaginaPIcomPPB::optDCRE_tabPIcomPPB_Mensal_Click);
    connect(optDCR_tabPIcomPPB_Mensal, &plat::BotaoOpcao::Click, this, &PaginaPIcomPPB::optDCR_tabPIcomPPB_Mensal_Click);
    optDCRE_tabPIcomPPB_Mensal->setValue(true);
}

void PaginaPIcomPPB::ConfiguraGridPIcomPPBDCRE() { grdConsultaDCRE_fraPIcomPPBMensal->setRows(1); }
void PaginaPIcomPPB::ConfiguraGridPIcomPPBDCR() { grdConsultaDCR_fraPIcomPPBMensal->setRows(1); }

void PaginaPIcomPPB::carregaItens(const QString& tipo, plat::Grade* grade)
{
    grade->setRows(1);
    vSQL = Sql(QStringLiteral("SELECT I.ID_ITEM_VUT, D.ID_DEST_PRODUTO, P.NR_DCRE_DCR FROM ITEM_VUT_MEN I "
                              "INNER JOIN ITEM_VUT_MEN_PI_COM_PPB P ON P.ID_ITEM_VUT = I.ID_ITEM_VUT "
                              "INNER JOIN DESTINO_ITEM_VUT_MEN D ON D.ID_ITEM_VUT = I.ID_ITEM_VUT "
                              "WHERE I.ID_VUT_MICRO = ? AND I.IND_MOD_INTERNACAO = '2' "
                              "AND P.CD_TIPO_COEF_REDUCAO = ? ORDER BY P.NR_DCRE_DCR"),
               {m_janela.idMicro, tipo});
    int qtd = 0;
    AbreRecordset(cn, vSQL, recConsulta, &qtd);
}

void PaginaPIcomPPB::CarregaGridPIcomPPBDCRE() { carregaItens(QStringLiteral("1"), grdConsultaDCRE_fraPIcomPPBMensal); }
void PaginaPIcomPPB::CarregaGridPIcomPPBDCR() { carregaItens(QStringLiteral("2"), grdConsultaDCR_fraPIcomPPBMensal); }

void PaginaPIcomPPB::LimpaCamposDCREPIcomPPB()
{
    m_janela.vControleCombo = true;
    cboLocalDCRE->setListIndex(-1);
    m_janela.vControleCombo = false;
}

void PaginaPIcomPPB::LimpaCamposDCRPIcomPPB()
{
    m_janela.vControleCombo = true;
    cboLocalDCR->setListIndex(-1);
    cboUnidadeDCR->setListIndex(-1);
    m_janela.vControleCombo = false;
}

void PaginaPIcomPPB::optDCRE_tabPIcomPPB_Mensal_Click() {}
void PaginaPIcomPPB::optDCR_tabPIcomPPB_Mensal_Click() {}

} // namespace vut
