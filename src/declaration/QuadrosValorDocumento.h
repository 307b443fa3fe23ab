#pragma once
// The parts of a DI or DSI entry laid out alike in both declaration windows: the "Eletrônica"
// choice with the two number forms at one place, and the three value frames (product,
// international freight, international insurance), each a titled frame holding its currency
// with the currency's lookup button and its unit value in the commercial unit.
#include <QString>

#include <array>

class QGroupBox;
class QHBoxLayout;
class QWidget;
namespace plat {
class BotaoComando;
class BotaoOpcao;
class CampoMascarado;
class CampoTexto;
} // namespace plat

namespace vut {

// Where the page keeps the controls made; the names end with the entry's suffix
// ("_tabProdutoEstrangeiro_DI": fraEletronica_..., optPosterior1997_..., optAnterior1997_...,
// fraPosterior1997_..., fraAnterior1997_...).
struct FormasNumeroDocumento {
    QGroupBox*& eletronica;
    plat::BotaoOpcao*& posterior1997; // "Sim", chosen
    plat::BotaoOpcao*& anterior1997;  // "Não"
    QGroupBox*& posterior;            // holds `numero`
    QGroupBox*& anterior;             // holds ano, órgão and seqüencial with their captions; hidden
};
// The choice and the two forms, left to right.
QHBoxLayout* MontaFormasNumero(const QString& sufixo, QWidget* numero, const std::array<plat::CampoTexto*, 3>& partes,
                               const FormasNumeroDocumento& f);

struct QuadrosValor {
    std::array<const char*, 3> frames; // the frames' object names, product first
    const char* moeda;                 // the currency array's name
    const char* valor;                 // the unit-value array's name
    int primeiroBotao;                 // the element of cmdAssistenteMoeda in the product's frame
};
inline constexpr QuadrosValor QUADROS_VALOR_DI = {{"fraProduto_tabProdutoEstrangeiro_DI",
                                                   "fraFreteInternacional_tabProdutoEstrangeiro_DI",
                                                   "fraSeguroInternacional_tabProdutoEstrangeiro_DI"},
                                                  "txtMoedaDI_PE",
                                                  "mskVlUnitMedidaDI_PE",
                                                  0};

// Makes the frames, fields and buttons (element i of each array for pair i) and lays them side
// by side. Each button sits inside its frame, so a closed frame disables it too.
QHBoxLayout* MontaQuadrosValor(const QuadrosValor& nomes, const std::array<QGroupBox**, 3>& frames,
                               plat::CampoTexto** moedas, plat::CampoMascarado** valores, plat::BotaoComando** botoes);

} // namespace vut
