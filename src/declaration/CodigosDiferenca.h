#pragma once
// The codes a tax difference amount is filed under, for every reader and writer of the two
// values tables: its modality and its type. The two pages number the same types differently
// (in the mandado judicial set each tax is followed by its interest and then its fine, in the
// retificação set by its fine and then its interest), and "Multa por Atraso" exists only in
// the first; stored rows keep the codes, the texts beside them are display copies.
#include <QList>
#include <QString>

namespace vut {

// Element of the values area: page 0 of tabValores, then page 1.
inline constexpr int PAGINA_MANDADO = 0;
inline constexpr int PAGINA_RETIFICACAO = 1;

enum ModalidadeDiferenca {
    modDiferencaPE = 1,       // "VUT - PE", as internment modality "1"
    modDiferencaPIcomPPB = 2, // "VUT - PI com PPB"
    modDiferencaPIsemPPB = 3, // "VUT - PI sem PPB"
    modDiferencaVUT = 9,      // "VUT", the declaration as a whole
};

enum TipoDiferencaMandado {
    tdmTaxaUtilizacao = 1,
    tdmMultaAtraso = 2,
    tdmImpostoImportacao = 3,
    tdmJurosMoraII = 4,
    tdmMultaMoraII = 5,
    tdmIPI = 6,
    tdmJurosMoraIPI = 7,
    tdmMultaMoraIPI = 8,
    tdmPISPASEP = 9,
    tdmJurosMoraPISPASEP = 10,
    tdmMultaMoraPISPASEP = 11,
    tdmCOFINS = 12,
    tdmJurosMoraCOFINS = 13,
    tdmMultaMoraCOFINS = 14,
};

enum TipoDiferencaRetificacao {
    tdrTaxaUtilizacao = 1,
    tdrImpostoImportacao = 2,
    tdrMultaMoraII = 3,
    tdrJurosMoraII = 4,
    tdrIPI = 5,
    tdrMultaMoraIPI = 6,
    tdrJurosMoraIPI = 7,
    tdrPISPASEP = 8,
    tdrMultaMoraPISPASEP = 9,
    tdrJurosMoraPISPASEP = 10,
    tdrCOFINS = 11,
    tdrMultaMoraCOFINS = 12,
    tdrJurosMoraCOFINS = 13,
};

// An entry of a pick list: the text shown and the code kept as its item data.
struct EntradaCodigo {
    int codigo = 0;
    QString texto;
    bool operator==(const EntradaCodigo&) const = default;
};

// The modality list of a page, in its order. The retificação page offers "VUT" only while
// the restitution process number is filled.
QList<EntradaCodigo> ModalidadesOferecidas(int pagina, bool processoPreenchido);

// The type list of a page for a modality code, in its order; empty for a code that offers
// none (an unknown code among them).
QList<EntradaCodigo> TiposOferecidos(int pagina, qint64 modalidade, bool processoPreenchido);

} // namespace vut
