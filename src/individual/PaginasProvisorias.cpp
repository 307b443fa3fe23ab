// Stand-ins of the individual window's page methods, until each page is built: they note that
// they ran and do nothing else.
#include "individual/frmVUTindividualNovo.h"

namespace vut {

void frmVUTindividualNovo::ConfiguraGridPIsemPPB_NFA() { provisorio("ConfiguraGridPIsemPPB_NFA"); }
void frmVUTindividualNovo::CarregaGridPIsemPPB_NFA() { provisorio("CarregaGridPIsemPPB_NFA"); }
void frmVUTindividualNovo::LimpaCamposPIsemPPB_NFA() { provisorio("LimpaCamposPIsemPPB_NFA"); }
void frmVUTindividualNovo::IncluiPIsemPPB_NFA() { provisorio("IncluiPIsemPPB_NFA"); }
void frmVUTindividualNovo::AlteraPIsemPPB_NFA() { provisorio("AlteraPIsemPPB_NFA"); }
void frmVUTindividualNovo::ExcluiPIsemPPB_NFA() { provisorio("ExcluiPIsemPPB_NFA"); }

} // namespace vut
