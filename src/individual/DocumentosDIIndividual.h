#pragma once
// The DIs of the individual declaration, apart from any window: a foreign product's (PE item)
// and a PI sem PPB insumo's are stored alike, each kind in its own pair of tables (the DI rows
// hanging on their owner row, the Decreto-Lei 288/67 values row on its DI). Table and column
// names are this file's constants; every value reaches SQL as a bound parameter: numbers,
// parts and currency codes are whatever the fields hold.
#include "database/Conexao.h"

#include <QString>

#include <array>

namespace vut {

// Where one kind's DIs are kept.
struct TabelasDIIndividual {
    const char* tabela;        // the DI rows
    const char* dono;          // their owner's key column
    const char* quantidade;    // the commercial quantity's column
    bool obsolescencia;        // whether the rows carry IND_OBSOLE_RESIDUO
    const char* tabelaValores; // the values rows

    // ITEM_DI_PE_IND on ID_ITEM, values in ITEM_IMPORT_288_PE.
    static const TabelasDIIndividual PE;
    // ITEM_DI_INS_IND on ID_INSUMO, values in ITEM_IMPORT_288_INS: no obsolescence flag.
    static const TabelasDIIndividual Insumo;
};

// What the DI entry holds, each text as it stands (nothing trimmed).
struct DocumentoDIIndividual {
    bool eletronica = true;  // "Sim": the ten-digit number; "Não": the three older parts
    QString numero;          // the number's digits
    QString antiga;          // ano, órgão and seqüencial joined
    QString adicao;
    QString itemAdicao;
    bool decretoLei = false;
    bool obsolescencia = false; // never ticked on an insumo's DI, which has no such box
    bool suspensao = false;
    QString quantidade;
    std::array<QString, 3> moedas;  // product, freight, insurance
    std::array<QString, 3> valores;

    // Whether the DI carries its values row: under Decreto-Lei 288/67 without obsolescence, or
    // with the PIS/COFINS suspension. Either box opens the value areas and the user must fill
    // them, so either keeps them: dropping them under the suspension alone would write the
    // DI's values as zeros. Judged on the boxes, not on whether the fields happen to be open.
    bool temValores() const { return (decretoLei && !obsolescencia) || suspensao; }
};

// What an alter does to the values row so that it exists exactly while the DI has values.
enum class AcaoValoresDI { Nenhuma, Insere, Altera, Exclui };
AcaoValoresDI AcaoValoresAlteracaoDI(bool linhaExiste, bool temValores);

// A DI of the owner with the same number (of the form in force), adição and item.
Sql SqlDIRepetidaIndividual(const TabelasDIIndividual& t, qint64 dono, const DocumentoDIIndividual& di);
// Both number forms are written, the one not in force empty; flags "S"/"N"; the quantity with
// five decimals. The new key comes back through the connection's last inserted key.
Sql SqlInsereDIIndividual(const TabelasDIIndividual& t, qint64 dono, const DocumentoDIIndividual& di);
// The owner the DI belongs to stays.
Sql SqlAlteraDIIndividual(const TabelasDIIndividual& t, qint64 idDI, const DocumentoDIIndividual& di);
// Its values row goes by the tables' cascade.
Sql SqlExcluiDIIndividual(const TabelasDIIndividual& t, qint64 idDI);
// The DI's row as the row load reads it: ID_ITEM_DI, the owner's key, NR_DI, NR_DI_ANTIGA,
// NR_ADICAO_DI, NR_ITEM_ADICAO, the flags and the quantity.
Sql SqlDIIndividual(const TabelasDIIndividual& t, qint64 idDI);
// The DI's values row: ID_ITEM_IMP_288, ID_ITEM_DI, then each currency with its unit value.
Sql SqlValoresDIIndividual(const TabelasDIIndividual& t, qint64 idDI);
// Currencies as typed, unit values with seven decimals (an empty value stays empty).
Sql SqlInsereValoresDIIndividual(const TabelasDIIndividual& t, qint64 idDI, const DocumentoDIIndividual& di);
Sql SqlAlteraValoresDIIndividual(const TabelasDIIndividual& t, qint64 idDI, const DocumentoDIIndividual& di);
Sql SqlExcluiValoresDIIndividual(const TabelasDIIndividual& t, qint64 idDI);

// The steps the include and the alter take once the entry has passed its checks. The insert
// gives the new DI's key (0 when nothing was stored); the alter keeps the values row in step
// with the boxes.
qint64 GravaDIIndividual(ConexaoRef& cn, const TabelasDIIndividual& t, qint64 dono, const DocumentoDIIndividual& di);
void RegravaDIIndividual(ConexaoRef& cn, const TabelasDIIndividual& t, qint64 idDI, const DocumentoDIIndividual& di);
// Whether the owner already has a DI of that number (in the form in force), adição and item.
bool DIIndividualRepetida(ConexaoRef& cn, const TabelasDIIndividual& t, qint64 dono, const DocumentoDIIndividual& di);

} // namespace vut
