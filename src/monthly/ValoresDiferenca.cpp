/*
 * Builds the two areas that the monthly window places on the pages of tabValores: area 0 holds the
 * mandado judicial grid and area 1 holds the retificação grid inside a frame. The handlers for the
 * mandado, retificação and restitution boxes enable and disable those pages and the general-data
 * fields that depend on them. They reach the window's controls through the reference kept from
 * construction, so they can run only after the window has built those controls.
 */
#include "monthly/ValoresDiferenca.h"

#include "core/FuncoesJanela.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Opcoes.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace vut {

// Each grid is parented to its area by the layout, but the two areas have no parent until the
// window lays them out.
ValoresDiferenca::ValoresDiferenca(frmVUTmensalNovo& janela)
    : QObject(&janela)
    , m_janela(janela)
{
    m_area[0] = new QWidget;
    auto* mandado = new QVBoxLayout(m_area[0]);
    mandado->setContentsMargins(0, 0, 0, 0);
    grdValoresTotaisAssociadosMandadoJudicial = new plat::Grade;
    grdValoresTotaisAssociadosMandadoJudicial->setObjectName(QStringLiteral("grdValoresTotaisAssociadosMandadoJudicial"));
    mandado->addWidget(grdValoresTotaisAssociadosMandadoJudicial);

    m_area[1] = new QWidget;
    auto* retificacao = new QVBoxLayout(m_area[1]);
    retificacao->setContentsMargins(0, 0, 0, 0);
    fraValoresRetificacao = new QGroupBox(QStringLiteral("Valores"));
    fraValoresRetificacao->setObjectName(QStringLiteral("fraValoresRetificacao"));
    auto* quadro = new QVBoxLayout(fraValoresRetificacao);
    grdValoresRetificacao = new plat::Grade;
    grdValoresRetificacao->setObjectName(QStringLiteral("grdValoresRetificacao"));
    quadro->addWidget(grdValoresRetificacao);
    retificacao->addWidget(fraValoresRetificacao);
}

void ValoresDiferenca::ConfiguraGridValoresMandado() { grdValoresTotaisAssociadosMandadoJudicial->setRows(1); }
void ValoresDiferenca::ConfiguraGridValoresRetificacao() { grdValoresRetificacao->setRows(1); }

// The stored amounts come with the values; until then the grids show none.
void ValoresDiferenca::CarregaGridValoresMandado() { grdValoresTotaisAssociadosMandadoJudicial->setRows(1); }
void ValoresDiferenca::CarregaGridValoresRetificacao() { grdValoresRetificacao->setRows(1); }

void ValoresDiferenca::ChkMand_Retif_Click(int Index)
{
    frmVUTmensalNovo& j = m_janela;
    // A tick is checked only when the clerk makes it, not while the declaration is opening.
    // Failing general data untick the box and return before any page opens, and data that pass are
    // written first.
    if (!j.vAbrindoMensal && j.ChkMand_Retif[Index]->value() == plat::MARCADO) {
        if (!j.ValidaDadosGerais()) {
            j.ChkMand_Retif[Index]->setValue(plat::DESMARCADO);
            return;
        }
        j.AtualizaDadosGerais();
    }

    // Ticking the mandado enables and shows page 0 and empties the rectified number field.
    if (j.ChkMand_Retif[0]->value() == plat::MARCADO) {
        j.tabValores->setEnabled(true);
        j.tabValores->setTabEnabled(0, true);
        j.tabValores->setTab(0);
        j.mskDadosGerais[0]->defineTexto(QString());
    } else {
        j.tabValores->setTabEnabled(0, false);
    }

    if (j.ChkMand_Retif[1]->value() == plat::MARCADO) {
        j.tabValores->setEnabled(true);
        j.tabValores->setTabEnabled(1, true);
        // If both boxes are ticked, page 0 stays shown. If only the retificação is ticked, page 0
        // is disabled and page 1 is shown.
        j.tabValores->setTab(j.tabValores->tabEnabled(0) ? 0 : 1);
        j.mskDadosGerais[0]->setFocus(Qt::OtherFocusReason);
    } else {
        // Unticking the retificação empties the rectified number and the process, unticks the
        // restitution box and disables the process field. Page 0 is selected before page 1 is
        // disabled, so the disabled page is never the one left showing.
        j.mskDadosGerais[0]->defineTexto(QString());
        j.ChkSimRest->setValue(plat::DESMARCADO);
        j.mskDadosGerais[3]->defineTexto(QString());
        HabilitaControle(j.mskDadosGerais[3], false);
        j.tabValores->setTab(0);
        j.tabValores->setTabEnabled(1, false);
    }
}

void ValoresDiferenca::ChkSimRest_Click()
{
    frmVUTmensalNovo& j = m_janela;
    if (j.ChkSimRest->value() == plat::MARCADO) {
        // A ticked restitution disables the retificação values and enables the process field.
        // Unticking it reverses both and empties the process number.
        fraValoresRetificacao->setEnabled(false);
        HabilitaControle(j.mskDadosGerais[3], true);
        j.mskDadosGerais[3]->setFocus(Qt::OtherFocusReason);
    } else {
        fraValoresRetificacao->setEnabled(true);
        j.mskDadosGerais[3]->defineTexto(QString());
        HabilitaControle(j.mskDadosGerais[3], false);
    }
}

} // namespace vut
