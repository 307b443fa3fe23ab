#pragma once
// The three value frames of a document entry (product, international freight, international
// insurance), alike in both declaration windows: each a titled frame holding its currency with
// the currency's lookup button and its unit value in the commercial unit.
#include "declaration/EntradaDI.h"

#include <array>

class QHBoxLayout;
namespace plat { class BotaoComando; }

namespace vut {

struct NomesQuadrosValor {
    std::array<const char*, 3> frames; // the frames' object names, product first
    const char* moeda;                 // the currency array's name
    const char* valor;                 // the unit-value array's name
    int primeiroBotao;                 // the element of cmdAssistenteMoeda in the product's frame
};

// Makes the frames, fields and buttons into `pares` and `botoes` (element i for pair i) and
// lays them side by side. Each button sits inside its frame, so a closed frame disables it too.
QHBoxLayout* MontaQuadrosValor(const NomesQuadrosValor& nomes, ParesValorDI& pares,
                               std::array<plat::BotaoComando*, 3>& botoes);

} // namespace vut
