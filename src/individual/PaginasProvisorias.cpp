// Stand-ins of the individual window's page methods, until each page is built: they note that
// they ran and do nothing else, but for the two PI com PPB loaders, which list the invoice's
// items of their kind so that the window can choose the page's option from them.
#include "individual/frmVUTindividualNovo.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "platform/Grade.h"

namespace vut {
namespace {

// One row per item of the invoice `idNfs` with a row in `documento` (DCRE or DCR).
void listaItensPIcomPPB(plat::Grade* grade, const QString& documento, qint64 idNfs)
{
    grade->setRows(1);
    vSQL = Sql(QStringLiteral("SELECT DISTINCT I.ID_ITEM FROM ITEM_NFS I "
                              "INNER JOIN ITEM_NFS_PI_COM_PPB P ON P.ID_ITEM = I.ID_ITEM "
                              "INNER JOIN ")
                   + documento + QStringLiteral(" D ON D.ID_ITEM = I.ID_ITEM WHERE I.ID_NFS = ? ORDER BY I.ID_ITEM"),
               {idNfs});
    AbreRecordset(cn, vSQL, recConsulta);
    for (; !recConsulta.eof(); recConsulta.moveNext())
        grade->addItem(QStringLiteral("\t") + recConsulta.texto(QStringLiteral("ID_ITEM")));
    recConsulta.fecha();
}

void preparaGradePIcomPPB(plat::Grade* grade)
{
    grade->setCols(2);
    grade->setRows(1);
    grade->setTextMatrix(0, 1, QStringLiteral("Item"));
}

} // namespace

void frmVUTindividualNovo::ConfiguraGridPE_DSI() { provisorio("ConfiguraGridPE_DSI"); }
void frmVUTindividualNovo::LimpaCamposPE_DSI() { provisorio("LimpaCamposPE_DSI"); }
void frmVUTindividualNovo::CarregaGridPE_DSI() { provisorio("CarregaGridPE_DSI"); }
void frmVUTindividualNovo::ConfiguraGridPE_NFA() { provisorio("ConfiguraGridPE_NFA"); }
void frmVUTindividualNovo::LimpaCamposPE_NFA() { provisorio("LimpaCamposPE_NFA"); }
void frmVUTindividualNovo::CarregaGridPE_NFA() { provisorio("CarregaGridPE_NFA"); }
void frmVUTindividualNovo::IncluiPE_DSI() { provisorio("IncluiPE_DSI"); }
void frmVUTindividualNovo::AlteraPE_DSI() { provisorio("AlteraPE_DSI"); }
void frmVUTindividualNovo::ExcluiPE_DSI() { provisorio("ExcluiPE_DSI"); }
void frmVUTindividualNovo::IncluiPE_NFA() { provisorio("IncluiPE_NFA"); }
void frmVUTindividualNovo::AlteraPE_NFA() { provisorio("AlteraPE_NFA"); }
void frmVUTindividualNovo::ExcluiPE_NFA() { provisorio("ExcluiPE_NFA"); }

void frmVUTindividualNovo::ConfiguraGridPIcomPPB_DCRE()
{
    provisorio("ConfiguraGridPIcomPPB_DCRE");
    preparaGradePIcomPPB(grdConsultaDCRE);
}

void frmVUTindividualNovo::ConfiguraGridPIcomPPB_DCR()
{
    provisorio("ConfiguraGridPIcomPPB_DCR");
    preparaGradePIcomPPB(grdConsultaDCR);
}

void frmVUTindividualNovo::CarregaGridPIcomPPB_DCRE()
{
    provisorio("CarregaGridPIcomPPB_DCRE");
    listaItensPIcomPPB(grdConsultaDCRE, QStringLiteral("DCRE"), idNfs);
}

void frmVUTindividualNovo::CarregaGridPIcomPPB_DCR()
{
    provisorio("CarregaGridPIcomPPB_DCR");
    listaItensPIcomPPB(grdConsultaDCR, QStringLiteral("DCR"), idNfs);
}

void frmVUTindividualNovo::LimpaCamposDCREPIcomPPB() { provisorio("LimpaCamposDCREPIcomPPB"); }
void frmVUTindividualNovo::LimpaCamposDCRPIcomPPB() { provisorio("LimpaCamposDCRPIcomPPB"); }
void frmVUTindividualNovo::optDCRE_tabPIcomPPB_Individual_Click() { provisorio("optDCRE_tabPIcomPPB_Individual_Click"); }
void frmVUTindividualNovo::optDCR_tabPIcomPPB_Individual_Click() { provisorio("optDCR_tabPIcomPPB_Individual_Click"); }

void frmVUTindividualNovo::ConfiguraGridPIsemPPBProduto() { provisorio("ConfiguraGridPIsemPPBProduto"); }
void frmVUTindividualNovo::CarregaGridPIsemPPBProduto() { provisorio("CarregaGridPIsemPPBProduto"); }
void frmVUTindividualNovo::LimpaCamposPIsemPPB() { provisorio("LimpaCamposPIsemPPB"); }
void frmVUTindividualNovo::ConfiguraGridPIsemPPBInsumo() { provisorio("ConfiguraGridPIsemPPBInsumo"); }
void frmVUTindividualNovo::CarregaGridPIsemPPBInsumo() { provisorio("CarregaGridPIsemPPBInsumo"); }
void frmVUTindividualNovo::LimpaCamposInsumoPIsemPPB() { provisorio("LimpaCamposInsumoPIsemPPB"); }
void frmVUTindividualNovo::ConfiguraGridPIsemPPB_DI() { provisorio("ConfiguraGridPIsemPPB_DI"); }
void frmVUTindividualNovo::ConfiguraGridPIsemPPB_DSI() { provisorio("ConfiguraGridPIsemPPB_DSI"); }
void frmVUTindividualNovo::ConfiguraGridPIsemPPB_NFA() { provisorio("ConfiguraGridPIsemPPB_NFA"); }
void frmVUTindividualNovo::CarregaGridPIsemPPB_DI() { provisorio("CarregaGridPIsemPPB_DI"); }
void frmVUTindividualNovo::CarregaGridPIsemPPB_DSI() { provisorio("CarregaGridPIsemPPB_DSI"); }
void frmVUTindividualNovo::CarregaGridPIsemPPB_NFA() { provisorio("CarregaGridPIsemPPB_NFA"); }
void frmVUTindividualNovo::LimpaCamposPIsemPPB_DI() { provisorio("LimpaCamposPIsemPPB_DI"); }
void frmVUTindividualNovo::LimpaCamposPIsemPPB_DSI() { provisorio("LimpaCamposPIsemPPB_DSI"); }
void frmVUTindividualNovo::LimpaCamposPIsemPPB_NFA() { provisorio("LimpaCamposPIsemPPB_NFA"); }


} // namespace vut
