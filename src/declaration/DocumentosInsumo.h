#pragma once
// The entries of an insumo's documents (DI, DSI, nota fiscal de aquisição) as both declaration
// windows hold them: the DI's and DSI's three value areas opened and closed by the entries'
// boxes, and the clearings that give every new document of a kind the same starting state.
// The DI's areas are open exactly while its Decreto-Lei 288/67 or its suspension box is
// ticked, the DSI's while its suspension box is; a switch always empties the areas.
#include "declaration/EntradaDI.h"

#include <QList>

#include <functional>

class QWidget;

namespace plat {
class BotaoOpcao;
class CaixaMarcacao;
class CampoMascarado;
class CampoTexto;
} // namespace plat

namespace vut {

// The Decreto-Lei box's state reaches the areas unless the suspension already holds them open
// (with what they hold).
void HabilitaDecretoLei28867DIInsumo(const ParesValorDI& areas, const plat::CaixaMarcacao* suspensao, bool habilita);
// The suspension's state reaches the areas unless the Decreto-Lei already holds them open.
void HabilitaSuspensaoDIInsumo(const ParesValorDI& areas, const plat::CaixaMarcacao* decretoLei, bool habilita);
// A DSI has no Decreto-Lei box: its suspension alone decides.
void HabilitaSuspensaoDSIInsumo(const ParesValorDI& areas, bool habilita);
// From both boxes at once, before a stored DI's values are written into the emptied areas.
void HabilitaValoresDIInsumo(const ParesValorDI& areas, const plat::CaixaMarcacao* decretoLei,
                             const plat::CaixaMarcacao* suspensao);

// A DI or DSI entry to clear. The boxes and options are set through their clicks, so the
// windows' rules run nested; the clearing then ends in its state whichever of them ran.
struct LimpezaDocumentoInsumo {
    plat::BotaoOpcao* anterior = nullptr;  // "Não": numbered before 1997
    plat::BotaoOpcao* posterior = nullptr; // "Sim": the electronic number
    // The two number forms' frames, which a DSI's clearing swaps itself as well.
    QWidget* quadroAnterior = nullptr;
    QWidget* quadroPosterior = nullptr;
    QList<plat::CampoTexto*> campos;       // emptied in this order
    plat::CaixaMarcacao* decretoLei = nullptr; // none on a DSI
    plat::CaixaMarcacao* suspensao = nullptr;
    // The window's own switch of the areas, run last: the DI's Decreto-Lei procedure with
    // true, the DSI's suspension procedure with false.
    std::function<void()> habilitaAreas;
};
// A new DI starts under the Decreto-Lei 288/67 regime: "Sim", every field empty, the
// Decreto-Lei ticked, the suspension unticked, the areas open and empty.
void LimpaDIInsumo(const LimpezaDocumentoInsumo& di);
// A new DSI: "Sim", every field empty, the suspension unticked, the areas closed and empty.
void LimpaDSIInsumo(const LimpezaDocumentoInsumo& dsi);

struct LimpezaNotaInsumo {
    plat::CaixaMarcacao* decretoLei = nullptr;
    QList<plat::CampoTexto*> campos;   // number, série, date, item and CFOP, in this order
    plat::CampoMascarado* cnpj = nullptr;
    QList<plat::CampoTexto*> valores;  // quantity and unit value
    plat::CampoMascarado* valorUnitario = nullptr;
};
// A new nota fiscal: every field empty, the Decreto-Lei ticked, the unit value open; the
// emitter's CNPJ keeps its mask.
void LimpaNotaInsumo(const LimpezaNotaInsumo& nf);

} // namespace vut
