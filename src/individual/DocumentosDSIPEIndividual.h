#pragma once
// The DSIs of an individual declaration's foreign-product item, apart from any window: the
// statements of the documents sub-page's DSI grid and commands, the rows the grid gives and the
// DSI commands' message. Every value reaches SQL as a bound parameter.
#include "database/Conexao.h"
#include "individual/DocumentosDSIIndividual.h"
#include "individual/DocumentosPEIndividual.h"

#include <QString>
#include <QStringList>

namespace vut {

namespace msg {
inline const QString& DSI_JA_INCLUIDA_PEI = DSI_JA_INCLUIDA_INDIVIDUAL;
} // namespace msg

// The DSI grid's columns; the row load reads the two keys by their position.
enum ColunaPEDSI {
    COL_PEI_DSI_ID_ITEM = 1,
    COL_PEI_DSI_ITEM = 2,
    COL_PEI_DSI_CODIGO = 3,
    COL_PEI_DSI_NUMERO = 4,
    COL_PEI_DSI_ANTIGA = 5,
    COL_PEI_DSI_BEM = 6,
    COL_PEI_DSI_ID_DSI = 7,
    COL_PEI_DSI_ID_NFS = 8,
    COLUNAS_PEI_DSI = 9,
};

// The DSIs of the invoice's item numbered `numeroItem` (as the list shows it), in key order:
// ID_ITEM, NR_ITEM_NF_SAIDA, CD_INT_PROD, NR_DSI, NR_DSI_ANTIGA, NR_BEM, ID_ITEM_DSI, ID_NFS.
Sql SqlGridPEDSI(qint64 idNfs, const QString& numeroItem);

// A DSI row is laid out as a DI row: the keys at the same places, the number in the same
// pattern, every other cell as stored.
static_assert(int(COL_PEI_DSI_NUMERO) == int(COL_PEI_DI_NUMERO) && int(COLUNAS_PEI_DSI) == int(COLUNAS_PEI_DI));
inline QStringList LinhaGridPEDSI(const Recordset& rs) { return LinhaGridPEDI(rs); }

using DocumentoDSIPE = DocumentoDSIIndividual;

// The kept side of the item's DSIs, as DocumentosDSIIndividual.h tells; both number forms are
// written as they stand.
inline Sql SqlDSIRepetidaPE(qint64 idItem, const DocumentoDSIPE& dsi)
{
    return SqlDSIRepetidaIndividual(DSI_PE_INDIVIDUAL, idItem, dsi);
}
inline Sql SqlInsereDSIPE(qint64 idItem, const DocumentoDSIPE& dsi)
{
    return SqlInsereDSIIndividual(DSI_PE_INDIVIDUAL, idItem, dsi);
}
inline Sql SqlAlteraDSIPE(qint64 idDSI, const DocumentoDSIPE& dsi)
{
    return SqlAlteraDSIIndividual(DSI_PE_INDIVIDUAL, idDSI, dsi);
}
inline Sql SqlExcluiDSIPE(qint64 idDSI) { return SqlExcluiDSIIndividual(DSI_PE_INDIVIDUAL, idDSI); }
inline Sql SqlDSIPE(qint64 idDSI) { return SqlDSIIndividual(DSI_PE_INDIVIDUAL, idDSI); }
inline constexpr SqlComandosDSI SQL_COMANDOS_DSI_PE{SqlDSIRepetidaPE, SqlInsereDSIPE, SqlAlteraDSIPE, SqlExcluiDSIPE};

} // namespace vut
