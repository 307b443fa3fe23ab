// Stand-ins of the individual window's page methods, until each page is built: they note that
// they ran and do nothing else.
#include "individual/frmVUTindividualNovo.h"

namespace vut {

void frmVUTindividualNovo::ConfiguraGridPIsemPPB_DSI() { provisorio("ConfiguraGridPIsemPPB_DSI"); }
void frmVUTindividualNovo::CarregaGridPIsemPPB_DSI() { provisorio("CarregaGridPIsemPPB_DSI"); }
void frmVUTindividualNovo::LimpaCamposPIsemPPB_DSI() { provisorio("LimpaCamposPIsemPPB_DSI"); }
void frmVUTindividualNovo::IncluiPIsemPPB_DSI() { provisorio("IncluiPIsemPPB_DSI"); }
void frmVUTindividualNovo::AlteraPIsemPPB_DSI() { provisorio("AlteraPIsemPPB_DSI"); }
void frmVUTindividualNovo::ExcluiPIsemPPB_DSI() { provisorio("ExcluiPIsemPPB_DSI"); }

} // namespace vut
