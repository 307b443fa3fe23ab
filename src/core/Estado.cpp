/*
 * Puts the globals declared in Estado.h back to their starting values, closing the shared
 * connection and every shared record set.
 */
#include "core/Estado.h"

#include "database/AcessoDados.h"

namespace vut {

void ReiniciaEstado()
{
    FechaConexao(cn);
    vSQL = Sql();
    vHouveAlteracao = false;
    vFormularioAtual = 0;
    vOrigemCCI.clear();
    vOrigemNCM.clear();
    vOrigemMoeda.clear();
    vCodigoPesquisa.clear();
    vManutencaoProduto = false;
    vManutencaoUnidade = false;
    vImportaTabela.clear();
    vIdVUTSelecionada.clear();
    vDiretorioGravacao.clear();
    vCodProduto.clear();
    vNomeProduto.clear();
    vUnidadeMedida.clear();
    vLocalDestino.clear();
    // vCaminhoSistema, the program's folder, is not among the values cleared here.
    for (Recordset* rs : {&recConsulta, &recVerifica, &recVUT, &recNumerador, &recImport288, &recNotaFiscalSaida,
                          &recItemNfs, &recItemDI, &recItemNFA, &recItemDSI, &recInsumoNfs})
        rs->fecha();
}

} // namespace vut
