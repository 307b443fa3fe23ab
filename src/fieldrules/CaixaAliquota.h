#pragma once
// The check box in front of an own tax rate ("Em caso de alíquota diferente da normal …"):
// ticked, the rate field opens; unticked, the rate is emptied and the rate and its
// justification box close. The justification box itself opens with the rate's text
// (CampoAliquota), not with the tick.
namespace plat { class CaixaMarcacao; class CampoMascarado; class CampoTexto; }

namespace vut {

namespace CaixaAliquota {
struct Ligacao {
    plat::CaixaMarcacao* caixa = nullptr;
    plat::CampoMascarado* aliquota = nullptr;
    plat::CampoTexto* justificativa = nullptr;
    // Unticking leaves the justification's text in the closed box (the next write stores it);
    // off, the text is emptied with the rate.
    bool mantemJustificativa = false;
    // Ticking also puts the focus into the rate, so the user types it next. Only while the
    // rate is on screen: a box ticked by code on a page not shown leaves the focus alone.
    bool focaAliquota = false;
};
void Click(const Ligacao& l);
// Wires Click to the box.
void Aplica(const Ligacao& l);
} // namespace CaixaAliquota

} // namespace vut
