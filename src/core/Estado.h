#pragma once
// The core's shared module state: plain globals of one single-threaded program.
// Texts start empty, flags false, numbers 0, connection and record sets empty.
#include "database/Conexao.h"
#include "database/Recordset.h"

#include <QString>

namespace vut {

// Connection and SQL
inline ConexaoRef cn;     // the shared connection; replaced by windows that work in a transaction
inline Sql vSQL;          // the shared statement buffer

// Editing state
inline bool vHouveAlteracao = false; // changes pending in the open transaction of cn
inline int vFormularioAtual = 0;     // code of the current working window

// Lookup dialogs
inline QString vOrigemCCI;
inline QString vOrigemNCM;
inline QString vOrigemMoeda;
inline QString vCodigoPesquisa;
inline bool vManutencaoProduto = false;
inline bool vManutencaoUnidade = false;

// File operations
inline QString vImportaTabela;     // "SIM" for a reference-table import, "NAO" otherwise
inline QString vIdVUTSelecionada;  // declaration chosen for writing a record file
inline QString vDiretorioGravacao; // output folder, ending in the separator
inline QString vCaminhoSistema;    // the program's folder, without a trailing separator

// Record file scratch
inline QString vCodProduto;
inline QString vNomeProduto;
inline QString vUnidadeMedida;
inline QString vLocalDestino;

// Shared record sets: several pages read the rows a grid load left in recConsulta.
inline Recordset recConsulta;
inline Recordset recVerifica;
inline Recordset recVUT;
inline Recordset recNumerador;
inline Recordset recImport288;
inline Recordset recNotaFiscalSaida;
inline Recordset recItemNfs;
inline Recordset recItemDI;
inline Recordset recItemNFA;
inline Recordset recItemDSI;
inline Recordset recInsumoNfs;

// Back to the initial values (closing the shared connection); used between tests.
void ReiniciaEstado();

} // namespace vut
