#pragma once
// The DSIs through which an insumo of the individual declaration entered, apart from any
// window: the statements of the insumo's DSI rows, the rows its grid shows and the checks of
// the entry that are this window's own. A DSI hangs on one insumo of one invoice item. Every
// value reaches SQL as a bound parameter: numbers, parts, the bem and currency codes are
// whatever the fields hold.
#include "database/Conexao.h"
#include "declaration/EntradaDI.h"
#include "fieldrules/CampoInteiro.h"
#include "individual/DocumentosDSIIndividual.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace vut {

class Recordset;

// The grid's columns; the row load reads the two keys by their position.
enum ColunaDSIInsumoIndividual {
    COL_DSI_INS_ID_INSUMO = 1,
    COL_DSI_INS_ID_ITEM = 2,
    COL_DSI_INS_CODIGO = 3,
    COL_DSI_INS_NUMERO = 4,
    COL_DSI_INS_ANTIGA = 5,
    COL_DSI_INS_BEM = 6,
    COL_DSI_INS_ID_DSI = 7,
    COLUNAS_DSI_INS = 8,
};

// The DSIs of the item's insumo, by insumo code and then in the order they were stored:
// ID_INSUMO, ID_ITEM, CD_INT_INSUMO, NR_DSI, NR_DSI_ANTIGA, NR_BEM, ID_ITEM_DSI.
Sql SqlGridDSIInsumoIndividual(qint64 idItem, qint64 idInsumo);
// One grid row: the selector cell empty, the number in the DI/DSI pattern (an older DSI shows
// only its separators), every other cell as stored.
QStringList LinhaGridDSIInsumoIndividual(const Recordset& rs);

using DocumentoDSIInsumoIndividual = DocumentoDSIIndividual;

// The kept side of the insumo's DSIs, as DocumentosDSIIndividual.h tells, but for the number
// form not chosen, which is written empty whatever its fields hold.
Sql SqlDSIRepetidaInsumoIndividual(qint64 idInsumo, const DocumentoDSIInsumoIndividual& dsi);
Sql SqlInsereDSIInsumoIndividual(qint64 idInsumo, const DocumentoDSIInsumoIndividual& dsi);
Sql SqlAlteraDSIInsumoIndividual(qint64 idDSI, const DocumentoDSIInsumoIndividual& dsi);
Sql SqlExcluiDSIInsumoIndividual(qint64 idDSI);
Sql SqlDSIInsumoIndividual(qint64 idDSI);
qint64 GravaDSIInsumoIndividual(ConexaoRef& cn, qint64 idInsumo, const DocumentoDSIInsumoIndividual& dsi);
bool DSIInsumoIndividualRepetida(ConexaoRef& cn, qint64 idInsumo, const DocumentoDSIInsumoIndividual& dsi,
                                 bool* abriu = nullptr);
inline constexpr SqlComandosDSI SQL_COMANDOS_DSI_INSUMO{SqlDSIRepetidaInsumoIndividual, SqlInsereDSIInsumoIndividual,
                                                        SqlAlteraDSIInsumoIndividual, SqlExcluiDSIInsumoIndividual};

// The DSI entry's fields as the include and the alter check them.
struct CamposDSIInsumoIndividual {
    FormasNumeroDI formas;
    plat::CampoTexto* bem = nullptr;
    plat::CampoTexto* quantidade = nullptr;
    // The bem's and the quantity's own rules: a zero one refuses is refused here with its message.
    ParametrosInteiro regraBem;
    ParametrosDecimal regraQuantidade;
    ParesValorDI pares;
    // The window's entry selection of currency field i, run after an unknown code.
    std::function<void(size_t)> selecionaMoeda;
};
// The entry complete, in its order: the number of the form in force (blank refused, and zeros as
// the number's own rule refuses them; the fields' own rules judge its other digits), the bem and
// the quantity (each filled, and no zero its rule refuses), then the value pairs while the
// product's value field is enabled. One critical message, the focus on the field and false at
// the first failure; no page switched but the ones a refused zero brings as its field does; an
// empty freight or insurance pair gets the value "0" on the way.
bool ValidaDSIInsumoIndividual(const CamposDSIInsumoIndividual& c);

} // namespace vut
