// Stand-ins of the individual window's page methods, until each page is built: they note that
// they ran and do nothing else.
#include "individual/frmVUTindividualNovo.h"

namespace vut {

void frmVUTindividualNovo::ConfiguraGridPIsemPPB_DI() { provisorio("ConfiguraGridPIsemPPB_DI"); }
void frmVUTindividualNovo::ConfiguraGridPIsemPPB_NFA() { provisorio("ConfiguraGridPIsemPPB_NFA"); }
void frmVUTindividualNovo::CarregaGridPIsemPPB_DI() { provisorio("CarregaGridPIsemPPB_DI"); }
void frmVUTindividualNovo::CarregaGridPIsemPPB_NFA() { provisorio("CarregaGridPIsemPPB_NFA"); }
void frmVUTindividualNovo::LimpaCamposPIsemPPB_DI() { provisorio("LimpaCamposPIsemPPB_DI"); }
void frmVUTindividualNovo::LimpaCamposPIsemPPB_NFA() { provisorio("LimpaCamposPIsemPPB_NFA"); }
void frmVUTindividualNovo::IncluiPIsemPPB_DI() { provisorio("IncluiPIsemPPB_DI"); }
void frmVUTindividualNovo::AlteraPIsemPPB_DI() { provisorio("AlteraPIsemPPB_DI"); }
void frmVUTindividualNovo::ExcluiPIsemPPB_DI() { provisorio("ExcluiPIsemPPB_DI"); }
void frmVUTindividualNovo::IncluiPIsemPPB_NFA() { provisorio("IncluiPIsemPPB_NFA"); }
void frmVUTindividualNovo::AlteraPIsemPPB_NFA() { provisorio("AlteraPIsemPPB_NFA"); }
void frmVUTindividualNovo::ExcluiPIsemPPB_NFA() { provisorio("ExcluiPIsemPPB_NFA"); }

} // namespace vut
