#pragma once
// The parts of a DI or DSI entry of a foreign product laid out alike in both declaration
// windows, named after the kind `tipo` ("DI", "DSI"): the "Eletrônica" frame with "Sim"
// (chosen) and "Não" beside the place of the two number forms, of which the older one starts
// hidden; and the three value frames (product, international freight, international
// insurance), each a currency with its lookup button over a unit value in the commercial unit.
#include <QString>

#include <array>

class QGroupBox;
class QHBoxLayout;
namespace plat {
class BotaoComando;
class BotaoOpcao;
class CampoMascarado;
class CampoTexto;
} // namespace plat

namespace vut {

// What the names of an entry's parts say of the page they sit on: the foreign products' page
// unless told otherwise.
struct NomesEntradaDocumento {
    QString pagina = QStringLiteral("tabProdutoEstrangeiro"); // in the frames' and options' names
    QString sufixoMatriz = QStringLiteral("_PE");             // of the currency and value arrays
    QString primeiroQuadro = QStringLiteral("Produto");       // caption of the first value frame, and
                                                              // its name after "fra"
    // Where an entry's own names differ from that pattern (empty: the pattern's): the first
    // value frame's name after "fra", and the whole name of the "Eletrônica" frame.
    QString nomePrimeiroQuadro;
    QString eletronica;
    // The insumo documents of the PI sem PPB page: fraEletronica_tabPIsemPPB_DI,
    // txtMoedaDI_PIsemPPB, fraInsumo_tabPIsemPPB_DI...
    static NomesEntradaDocumento PIsemPPB();
};

// Names, on the foreign products' page (another page's as `nomes` gives them):
// fraEletronica_tabProdutoEstrangeiro_<tipo>, optPosterior1997_..., optAnterior1997_...,
// fraPosterior1997_... (holding `numero`), fraAnterior1997_... (holding ano, órgão and
// seqüencial with their captions). The row, left to right.
QHBoxLayout* MontaFormasNumero(const QString& tipo, QGroupBox*& eletronica, plat::BotaoOpcao*& sim,
                               plat::BotaoOpcao*& nao, QGroupBox*& posterior, QGroupBox*& anterior,
                               plat::CampoMascarado* numero, const std::array<plat::CampoTexto*, 3>& partes,
                               const NomesEntradaDocumento& nomes = {});

// Names: fraProduto_tabProdutoEstrangeiro_<tipo> (and fraFreteInternacional, fraSeguroInternacional),
// the arrays txtMoeda<tipo>_PE and mskVlUnitMedida<tipo>_PE, and cmdAssistenteMoeda from element
// `primeiroBotao` on, written into `botoes` at those elements. Each button sits inside its
// frame, so a closed frame disables it too; no frame is ever squeezed below its contents.
QHBoxLayout* MontaParesValor(const QString& tipo, const std::array<QGroupBox**, 3>& frames, plat::CampoTexto** moedas,
                             plat::CampoMascarado** valores, plat::BotaoComando** botoes, int primeiroBotao,
                             const NomesEntradaDocumento& nomes = {});

// Where a page keeps its buttons beside an entry, the three frames are narrower than their
// value's caption: it takes two lines instead of being cut, and the frames keep their height.
void DobraLegendasPares(const std::array<QGroupBox*, 3>& frames);

} // namespace vut
