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

// How a page names the pieces below: the PE page's names unless it gives its own.
struct NomesQuadrosDocumento {
    QString aba = QStringLiteral("tabProdutoEstrangeiro"); // frames and options: <nome>_<aba>_<tipo>
    QString matriz = QStringLiteral("PE");                  // arrays: txtMoeda<tipo>_<matriz>
    QString quadroProduto = QStringLiteral("fraProduto");   // the first value frame
    QString eletronica;                                     // empty: fraEletronica_<aba>_<tipo>
};

// Names: fraEletronica_tabProdutoEstrangeiro_<tipo>, optPosterior1997_..., optAnterior1997_...,
// fraPosterior1997_... (holding `numero`), fraAnterior1997_... (holding ano, órgão and
// seqüencial with their captions). The row, left to right.
QHBoxLayout* MontaFormasNumero(const QString& tipo, QGroupBox*& eletronica, plat::BotaoOpcao*& sim,
                               plat::BotaoOpcao*& nao, QGroupBox*& posterior, QGroupBox*& anterior,
                               plat::CampoMascarado* numero, const std::array<plat::CampoTexto*, 3>& partes,
                               const NomesQuadrosDocumento& nomes = {});

// Names: fraProduto_tabProdutoEstrangeiro_<tipo> (and fraFreteInternacional, fraSeguroInternacional),
// the arrays txtMoeda<tipo>_PE and mskVlUnitMedida<tipo>_PE, and cmdAssistenteMoeda from element
// `primeiroBotao` on, written into `botoes` at those elements. Each button sits inside its
// frame, so a closed frame disables it too; no frame is ever squeezed below its contents.
QHBoxLayout* MontaParesValor(const QString& tipo, const std::array<QGroupBox**, 3>& frames, plat::CampoTexto** moedas,
                             plat::CampoMascarado** valores, plat::BotaoComando** botoes, int primeiroBotao,
                             const NomesQuadrosDocumento& nomes = {});

} // namespace vut
