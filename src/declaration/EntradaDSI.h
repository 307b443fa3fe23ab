#pragma once
// The DSI entry both declaration windows hold: its number in the electronic form or in the
// older ano/órgão/seqüencial form, the número do bem, the quantity, the suspension of PIS/PASEP
// and COFINS and, only under it, the three currency and unit-value pairs. The form switch is
// the DI's (MostraAnterior1997, MostraPosterior1997), the suspension opens or greys the pairs
// emptied (HabilitaParesDI) and the pairs are checked as a DI's (ConfereValoresDI).
#include "declaration/EntradaDI.h"
#include "fieldrules/CampoInteiro.h"
#include "platform/Foco.h"

#include <QString>

#include <array>
#include <functional>

namespace vut {

struct CamposDSI {
    FormasNumeroDI formas; // its suspension box is the DSI's
    plat::CampoTexto* bem = nullptr;
    plat::CampoTexto* quantidade = nullptr;
    ParesValorDI pares;
    // Brought forward with the bem's message alone.
    QList<plat::Pagina> paginasBem;
    // The bem field's own rule: a zero it refuses is refused here, with its message and pages.
    ParametrosInteiro regraBem;
    // The quantity's zero check as its leave step makes it (CampoDecimal::RecusaZero with the
    // field's rule): true when it refused and reported.
    std::function<bool()> zeroQuantidade;
};

// The checks before a DSI is stored, in their order: the number of the form shown, the bem and
// the quantity (each filled, and no zero its rule refuses), then the pairs while the product's
// value field is enabled. One message, the focus on the field and false at the first failure; an
// empty freight or insurance pair gets the value "0" on the way.
bool ValidaDadosDSI(const CamposDSI& c);

// A DSI as its columns store it: the number field's digits and the older parts joined, each as
// it stands (the form not chosen holds nothing), the bem as typed, the quantity and the values
// with a decimal comma and 5 or 7 decimals (empty stays empty), 'S' or 'N', the currencies as
// typed. Never a null.
struct DSIGuardada {
    QString numero;
    QString numeroAntigo;
    QString bem;
    QString quantidade;
    QString suspensao;
    std::array<QString, 3> moedas;
    std::array<QString, 3> valores;
};
DSIGuardada DSIDosCampos(const CamposDSI& c);

} // namespace vut
