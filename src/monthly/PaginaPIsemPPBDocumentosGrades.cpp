// The documents sub-page's three grids: laid out once when the window loads, reloaded only by
// the sub-page's own choices and operations, never by a save or by opening a declaration.
#include "monthly/PaginaPIsemPPBDocumentos.h"

#include "declaration/EntradaDI.h"
#include "declaration/GradeColunas.h"
#include "monthly/DocumentosInsumoMensal.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/BotaoComando.h"
#include "platform/Grade.h"
#include "platform/Lista.h"

namespace vut {

void PaginaPIsemPPBDocumentos::ConfiguraGridPIsemPPBDI()
{
    ConfiguraGradeColunas(grdConsultaDI_tabPIsemPPB, COLUNAS_DI_INSUMO_MENSAL);
}

void PaginaPIsemPPBDocumentos::ConfiguraGridPIsemPPBDSI()
{
    ConfiguraGradeColunas(grdConsultaDSI_tabPIsemPPB, COLUNAS_DSI_INSUMO_MENSAL);
}

void PaginaPIsemPPBDocumentos::ConfiguraGridPIsemPPBNFA()
{
    ConfiguraGradeColunas(grdConsultaNFA_tabPIsemPPB, COLUNAS_NFA_INSUMO_MENSAL);
}

QString PaginaPIsemPPBDocumentos::destinoEscolhido() const
{
    const int escolhido = cboLocalDestinoInsumo->listIndex();
    return escolhido < 0 ? QString() : QString::number(cboLocalDestinoInsumo->itemData(escolhido));
}

// Making row 1 current runs the grid's row load, which enables the three buttons: what is
// loaded is only shown until the user picks a row.
void PaginaPIsemPPBDocumentos::desabilitaBotoesDocumento()
{
    for (QWidget* b :
         std::initializer_list<QWidget*>{cmdAlterar_tabPIsemPPB, cmdExcluir_tabPIsemPPB, cmdLimpar_TabPIsemPPB})
        b->setEnabled(false);
}

// The insumo code is the list's text as it stands: the documents were stored under it.
int PaginaPIsemPPBDocumentos::carregaGrade(plat::Grade* grade, ConsultaGrade consulta,
                                           std::span<const ColunaGrade> colunas,
                                           const std::function<void(int, QString&)>& formata)
{
    const int linhas = CarregaGradeColunas(
        grade, consulta(m_janela.idMicro, cboCCIInsumoPIsemPPB->texto(), destinoEscolhido()), colunas, formata);
    desabilitaBotoesDocumento();
    return linhas;
}

int PaginaPIsemPPBDocumentos::CarregaGridPIsemPPBDI()
{
    return carregaGrade(grdConsultaDI_tabPIsemPPB, SqlGradeDIInsumoMensal, COLUNAS_DI_INSUMO_MENSAL,
                        [](int coluna, QString& texto) {
                            if (coluna == COL_NR_DI_INSUMO_MENSAL)
                                texto = FormataNumeroDI(texto);
                        });
}

int PaginaPIsemPPBDocumentos::CarregaGridPIsemPPBDSI()
{
    return carregaGrade(grdConsultaDSI_tabPIsemPPB, SqlGradeDSIInsumoMensal, COLUNAS_DSI_INSUMO_MENSAL);
}

int PaginaPIsemPPBDocumentos::CarregaGridPIsemPPBNFA()
{
    return carregaGrade(grdConsultaNFA_tabPIsemPPB, SqlGradeNFAInsumoMensal, COLUNAS_NFA_INSUMO_MENSAL);
}

} // namespace vut
