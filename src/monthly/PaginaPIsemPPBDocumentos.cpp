#include "monthly/PaginaPIsemPPBDocumentos.h"

#include "monthly/frmVUTmensalNovo.h"
#include "platform/Nomeado.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"

#include <QFormLayout>
#include <QLabel>

namespace vut {

using plat::nomeado;
using plat::rotulo;

PaginaPIsemPPBDocumentos::PaginaPIsemPPBDocumentos(frmVUTmensalNovo& janela, plat::CampoMascarado* const* mskPIsemPPB,
                                                   QWidget* parent)
    : QWidget(parent)
    , m_janela(janela)
{
    auto* form = new QFormLayout(this);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    cboCCIInsumoPIsemPPB = nomeado(new plat::Lista, "cboCCIInsumoPIsemPPB");
    cboCCIInsumoPIsemPPB->setMinimumContentsLength(20);
    form->addRow(QStringLiteral("Insumo"), cboCCIInsumoPIsemPPB);
    form->addRow(rotulo(QStringLiteral("Quant. Estatística Total"), mskPIsemPPB[0]), mskPIsemPPB[0]);
    // The quantities' captions name the insumo's unit once an insumo is chosen.
    const struct {
        int elemento;
        int rotulo; // element of Label1
        const char* texto;
    } documentos[] = {{7, 171, "Quant. comercial em"},
                      {19, 146, "Quant. comercial em"},
                      {21, -1, "Número"},
                      {15, 165, "Quant. comercial em"},
                      {17, -1, "Valor unitário na medida do insumo"}};
    for (const auto& d : documentos) {
        QLabel* legenda = rotulo(QString::fromUtf8(d.texto), mskPIsemPPB[d.elemento]);
        if (d.rotulo >= 0)
            plat::marcaElemento(legenda, QStringLiteral("Label1"), d.rotulo);
        form->addRow(legenda, mskPIsemPPB[d.elemento]);
    }
    chkDecretoLei28867_tabPIsemPPB_DI =
        nomeado(new plat::CaixaMarcacao(QStringLiteral("Decreto-Lei 288/67 (DI)")), "chkDecretoLei28867_tabPIsemPPB_DI");
    chkDecretoLei28867_tabPIsemPPB_NFA =
        nomeado(new plat::CaixaMarcacao(QStringLiteral("Decreto-Lei 288/67 (NFA)")), "chkDecretoLei28867_tabPIsemPPB_NFA");
    form->addRow(chkDecretoLei28867_tabPIsemPPB_DI);
    form->addRow(chkDecretoLei28867_tabPIsemPPB_NFA);
    grdConsultaDI_tabPIsemPPB = nomeado(new plat::Grade, "grdConsultaDI_tabPIsemPPB");
    grdConsultaDSI_tabPIsemPPB = nomeado(new plat::Grade, "grdConsultaDSI_tabPIsemPPB");
    grdConsultaNFA_tabPIsemPPB = nomeado(new plat::Grade, "grdConsultaNFA_tabPIsemPPB");
    form->addRow(grdConsultaDI_tabPIsemPPB);
    form->addRow(grdConsultaDSI_tabPIsemPPB);
    form->addRow(grdConsultaNFA_tabPIsemPPB);
    // Each grid belongs to its document kind's frame, shown only while that kind is chosen;
    // until the kinds are laid out, none is.
    for (plat::Grade* g : {grdConsultaDI_tabPIsemPPB, grdConsultaDSI_tabPIsemPPB, grdConsultaNFA_tabPIsemPPB})
        g->hide();

    connect(cboCCIInsumoPIsemPPB, &plat::Lista::Click, this, &PaginaPIsemPPBDocumentos::cboCCIInsumoPIsemPPB_Click);
    connect(chkDecretoLei28867_tabPIsemPPB_DI, &plat::CaixaMarcacao::Click, this,
            &PaginaPIsemPPBDocumentos::chkDecretoLei28867_tabPIsemPPB_DI_Click);
    connect(chkDecretoLei28867_tabPIsemPPB_NFA, &plat::CaixaMarcacao::Click, this,
            &PaginaPIsemPPBDocumentos::chkDecretoLei28867_tabPIsemPPB_NFA_Click);
}

void PaginaPIsemPPBDocumentos::ConfiguraGridPIsemPPBDI() { grdConsultaDI_tabPIsemPPB->setRows(1); }
void PaginaPIsemPPBDocumentos::ConfiguraGridPIsemPPBDSI() { grdConsultaDSI_tabPIsemPPB->setRows(1); }
void PaginaPIsemPPBDocumentos::ConfiguraGridPIsemPPBNFA() { grdConsultaNFA_tabPIsemPPB->setRows(1); }

void PaginaPIsemPPBDocumentos::cboCCIInsumoPIsemPPB_Click()
{
    if (m_janela.vControleCombo)
        return;
}

void PaginaPIsemPPBDocumentos::chkDecretoLei28867_tabPIsemPPB_DI_Click() {}
void PaginaPIsemPPBDocumentos::chkDecretoLei28867_tabPIsemPPB_NFA_Click() {}

} // namespace vut
