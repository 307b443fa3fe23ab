// Stand-ins of the individual window's page methods, until each page is built: they note that
// they ran and do nothing else.
#include "individual/frmVUTindividualNovo.h"

namespace vut {

void frmVUTindividualNovo::ConfiguraGridPIsemPPB_DSI() { provisorio("ConfiguraGridPIsemPPB_DSI"); }
void frmVUTindividualNovo::ConfiguraGridPIsemPPB_NFA() { provisorio("ConfiguraGridPIsemPPB_NFA"); }
void frmVUTindividualNovo::CarregaGridPIsemPPB_DSI() { provisorio("CarregaGridPIsemPPB_DSI"); }
void frmVUTindividualNovo::CarregaGridPIsemPPB_NFA() { provisorio("CarregaGridPIsemPPB_NFA"); }
void frmVUTindividualNovo::LimpaCamposPIsemPPB_DSI() { provisorio("LimpaCamposPIsemPPB_DSI"); }
void frmVUTindividualNovo::LimpaCamposPIsemPPB_NFA() { provisorio("LimpaCamposPIsemPPB_NFA"); }
void frmVUTindividualNovo::IncluiPIsemPPB_DSI() { provisorio("IncluiPIsemPPB_DSI"); }
void frmVUTindividualNovo::AlteraPIsemPPB_DSI() { provisorio("AlteraPIsemPPB_DSI"); }
void frmVUTindividualNovo::ExcluiPIsemPPB_DSI() { provisorio("ExcluiPIsemPPB_DSI"); }
void frmVUTindividualNovo::IncluiPIsemPPB_NFA() { provisorio("IncluiPIsemPPB_NFA"); }
void frmVUTindividualNovo::AlteraPIsemPPB_NFA() { provisorio("AlteraPIsemPPB_NFA"); }
void frmVUTindividualNovo::ExcluiPIsemPPB_NFA() { provisorio("ExcluiPIsemPPB_NFA"); }

} // namespace vut
