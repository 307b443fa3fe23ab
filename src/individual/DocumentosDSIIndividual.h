#pragma once
// A DSI of the individual declaration as it is kept, apart from any window: a foreign
// product's DSI hangs on its invoice item, an insumo's on the insumo, each kind in its own
// table whose columns differ only in the names of the key they hang on, the quantity and the
// product's unit value. A DSI keeps its currencies and unit values in its own row. Every value
// reaches SQL as a bound parameter; the table and column names are this file's constants.
#include "database/Conexao.h"

#include <QString>

#include <array>

namespace vut {

namespace msg {
inline const QString DSI_JA_INCLUIDA_INDIVIDUAL = QStringLiteral("DSI já incluída.");
} // namespace msg

// What the DSI entry holds, each text as it stands (nothing trimmed).
struct DocumentoDSIIndividual {
    bool eletronica = true;  // "Sim": the ten-digit number; "Não": the three older parts
    QString numero;          // the number's digits
    QString antiga;          // ano, órgão and seqüencial joined
    QString bem;
    QString quantidade;
    bool suspensao = false;
    std::array<QString, 3> moedas;  // product, freight, insurance
    std::array<QString, 3> valores;
};

// Where one kind of DSI is kept.
struct TabelaDSIIndividual {
    const char* tabela;
    const char* dono;                   // the key of the row the DSI hangs on
    const char* quantidade;             // in the invoice's commercial unit
    const char* quantidadeEstrangeira;  // never written here
    const char* valorProduto;
};
inline constexpr TabelaDSIIndividual DSI_PE_INDIVIDUAL{"ITEM_DSI_PE_IND", "ID_ITEM", "QT_PROD_UNID_NFS",
                                                       "QT_PROD_UNID_EST", "VL_PROD_UNID_PROD"};
inline constexpr TabelaDSIIndividual DSI_INSUMO_INDIVIDUAL{"ITEM_DSI_INS_IND", "ID_INSUMO", "QT_INSUMO_UNID_NFS",
                                                           "QT_INSUMO_UNID_EST", "VL_INS_UNID_PROD"};

// A DSI of the same owner with the same number (of the form chosen) and bem: an electronic
// number is never compared with an older one.
Sql SqlDSIRepetidaIndividual(const TabelaDSIIndividual& t, qint64 dono, const DocumentoDSIIndividual& dsi);
// Both number forms are written as the document holds them; the quantity with five decimals,
// the values with seven, a blank currency or value as the empty text; 'S' or 'N'. The new key
// comes back through the connection's last inserted key.
Sql SqlInsereDSIIndividual(const TabelaDSIIndividual& t, qint64 dono, const DocumentoDSIIndividual& dsi);
// Every written column but the owner's key, which stays.
Sql SqlAlteraDSIIndividual(const TabelaDSIIndividual& t, qint64 idDSI, const DocumentoDSIIndividual& dsi);
// A DSI has no rows of its own hanging on it.
Sql SqlExcluiDSIIndividual(const TabelaDSIIndividual& t, qint64 idDSI);
// The DSI's row as the row load reads it, every column named.
Sql SqlDSIIndividual(const TabelaDSIIndividual& t, qint64 idDSI);

// One kind's statements, as its own file words them.
struct SqlComandosDSI {
    Sql (*repetida)(qint64 dono, const DocumentoDSIIndividual& dsi) = nullptr;
    Sql (*insere)(qint64 dono, const DocumentoDSIIndividual& dsi) = nullptr;
    Sql (*altera)(qint64 idDSI, const DocumentoDSIIndividual& dsi) = nullptr;
    Sql (*exclui)(qint64 idDSI) = nullptr;
};

// The new DSI's key, 0 when nothing was stored.
qint64 GravaDSIIndividual(ConexaoRef& cn, const TabelaDSIIndividual& t, qint64 dono, const DocumentoDSIIndividual& dsi);
// Whether the owner already has a DSI of that number (in the form chosen) and bem. A query
// that does not open vouches for nothing: `abriu` tells the caller not to write.
bool DSIIndividualRepetida(ConexaoRef& cn, const TabelaDSIIndividual& t, qint64 dono,
                           const DocumentoDSIIndividual& dsi, bool* abriu = nullptr);

} // namespace vut
