// Stand-ins of the individual window's page methods, until each page is built: they note that
// they ran and do nothing else.
#include "individual/frmVUTindividualNovo.h"

namespace vut {

void frmVUTindividualNovo::IncluiPE_DSI() { provisorio("IncluiPE_DSI"); }
void frmVUTindividualNovo::AlteraPE_DSI() { provisorio("AlteraPE_DSI"); }
void frmVUTindividualNovo::ExcluiPE_DSI() { provisorio("ExcluiPE_DSI"); }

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
