#pragma once
// The DIs through which an insumo of the individual declaration entered, apart from any window:
// the statements of the insumo's DI rows and their import values row. The rows hang on one
// insumo of one invoice item, so no declaration, insumo code or destination is stored with them.
// Every value reaches SQL as a bound parameter: numbers, parts and currency codes are whatever
// the fields hold.
#include "database/Conexao.h"

#include <QString>

#include <array>

namespace vut {

// What the DI entry holds, each text as it stands (nothing trimmed).
struct DocumentoDIInsumoIndividual {
    bool eletronica = true;  // "Sim": the ten-digit number; "Não": the three older parts
    QString numero;
    QString antiga;          // ano, órgão and seqüencial joined
    QString adicao;
    QString itemAdicao;
    bool decretoLei = false;
    bool suspensao = false;
    QString quantidade;
    std::array<QString, 3> moedas;  // product, freight, insurance
    std::array<QString, 3> valores;

    // Either box opens the value areas and the user must fill them, so either box keeps them:
    // dropping them under the suspension alone would write the DI's values as zeros.
    bool temValores() const { return decretoLei || suspensao; }
};

// What an alter does to the values row so that it exists exactly while a box is ticked.
enum class AcaoValoresDI { Nenhuma, Insere, Altera, Exclui };
AcaoValoresDI AcaoValoresAlteracaoDI(bool linhaExiste, bool temValores);

// The DIs of one insumo of one invoice item, in the order they were included: the grid's
// columns ID_INSUMO, ID_ITEM, CD_INT_INSUMO, NR_DI, NR_DI_ANTIGA, NR_ADICAO_DI, NR_ITEM_ADICAO,
// ID_ITEM_DI.
Sql SqlGradeDIInsumoIndividual(qint64 idItem, qint64 idInsumo);
// A DI of the insumo with the same number (of the form in force), adição and item.
Sql SqlDIRepetidaInsumoIndividual(qint64 idInsumo, const DocumentoDIInsumoIndividual& di);
// Both number forms are written, the one not chosen empty; flags "S"/"N"; the quantity with
// five decimals. The new key comes back through the connection's last inserted key.
Sql SqlInsereDIInsumoIndividual(qint64 idInsumo, const DocumentoDIInsumoIndividual& di);
// The insumo the DI belongs to stays.
Sql SqlAlteraDIInsumoIndividual(qint64 idDI, const DocumentoDIInsumoIndividual& di);
// Its values row goes by the tables' cascade.
Sql SqlExcluiDIInsumoIndividual(qint64 idDI);
Sql SqlDIInsumoIndividual(qint64 idDI);
Sql SqlValoresDIInsumoIndividual(qint64 idDI);
// Currencies as typed, unit values with seven decimals.
Sql SqlInsereValoresDIInsumoIndividual(qint64 idDI, const DocumentoDIInsumoIndividual& di);
Sql SqlAlteraValoresDIInsumoIndividual(qint64 idDI, const DocumentoDIInsumoIndividual& di);
Sql SqlExcluiValoresDIInsumoIndividual(qint64 idDI);

// The steps the include and the alter take once the entry has passed its checks. The insert
// gives the new DI's key (0 when nothing was stored); the alter keeps the values row in step
// with the boxes.
qint64 GravaDIInsumoIndividual(ConexaoRef& cn, qint64 idInsumo, const DocumentoDIInsumoIndividual& di);
void AlteraDIInsumoIndividual(ConexaoRef& cn, qint64 idDI, const DocumentoDIInsumoIndividual& di);
// Whether the insumo already has a DI of that number (in the form in force), adição and item.
bool DIInsumoIndividualRepetida(ConexaoRef& cn, qint64 idInsumo, const DocumentoDIInsumoIndividual& di);

} // namespace vut
