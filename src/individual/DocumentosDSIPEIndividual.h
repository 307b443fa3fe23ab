#pragma once
// The DSIs of an individual declaration's foreign-product item, apart from any window: the
// statements of the documents sub-page's DSI grid and commands, the rows the grid gives and the
// DSI commands' message. Every value reaches SQL as a bound parameter.
#include "database/Conexao.h"
#include "individual/DocumentosPEIndividual.h"

#include <QString>

#include <array>

namespace vut {

namespace msg {
inline const QString DSI_JA_INCLUIDA_PEI = QStringLiteral("DSI já incluída.");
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
inline QString LinhaGridPEDSI(const Recordset& rs) { return LinhaGridPEDI(rs); }

// What the DSI entry holds, each text as it stands (nothing trimmed).
struct DocumentoDSIPE {
    bool eletronica = true;  // "Sim": the ten-digit number; "Não": the three older parts
    QString numero;          // the number's digits
    QString antiga;          // ano, órgão and seqüencial joined
    QString bem;
    QString quantidade;
    bool suspensao = false;
    std::array<QString, 3> moedas;  // product, freight, insurance
    std::array<QString, 3> valores;
};

// A DSI of the same item with the same number (of the form chosen) and bem: an electronic
// number is never compared with an older one.
Sql SqlDSIRepetidaPE(qint64 idItem, const DocumentoDSIPE& dsi);
// Both number forms are written, the one not chosen empty; the quantity with five decimals,
// the values with seven, a blank value as empty text. The new key comes back through the
// connection's last inserted key.
Sql SqlInsereDSIPE(qint64 idItem, const DocumentoDSIPE& dsi);
// The item the DSI belongs to stays.
Sql SqlAlteraDSIPE(qint64 idDSI, const DocumentoDSIPE& dsi);
Sql SqlExcluiDSIPE(qint64 idDSI);
// The DSI's row as the row load reads it.
Sql SqlDSIPE(qint64 idDSI);

} // namespace vut
