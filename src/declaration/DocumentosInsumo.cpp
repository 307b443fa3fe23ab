/*
 * Switches the DI and DSI value areas for their boxes and brings insumo document entries back to
 * one starting state. Each switch hands its work to HabilitaParesDI, which empties the areas, but
 * returns early while the other box is ticked, so areas that box holds open keep their contents.
 * The clearings set options and boxes, whose own rules run on the change, and run the window's
 * habilitaAreas last, so the areas end as the window decides.
 */
#include "declaration/DocumentosInsumo.h"

#include "core/FuncoesJanela.h"
#include "platform/CampoMascarado.h"
#include "platform/CampoTexto.h"
#include "platform/Opcoes.h"

namespace vut {

namespace {

// A null box counts as unticked.
bool Marcada(const plat::CaixaMarcacao* caixa) { return caixa && caixa->value() == plat::MARCADO; }

void Esvazia(const QList<plat::CampoTexto*>& campos)
{
    for (plat::CampoTexto* c : campos)
        c->defineTexto(QString());
}

// "Não" off, "Sim" on: choosing "Sim" runs its rule (old parts emptied, the electronic number's
// frame shown, the suspension freed) when it was not chosen already.
void EscolhePosterior(const LimpezaDocumentoInsumo& d)
{
    d.anterior->setValue(false);
    d.posterior->setValue(true);
}

} // namespace

void HabilitaDecretoLei28867DIInsumo(const ParesValorDI& areas, const plat::CaixaMarcacao* suspensao, bool habilita)
{
    // With the suspension ticked the areas stay open with their values, because switching them
    // here would empty them.
    if (Marcada(suspensao))
        return;
    // Order {0, 2, 1}: product, then insurance, then freight, each frame switched together with
    // its two fields.
    HabilitaParesDI(areas, habilita, {0, 2, 1});
}

void HabilitaSuspensaoDIInsumo(const ParesValorDI& areas, const plat::CaixaMarcacao* decretoLei, bool habilita)
{
    if (Marcada(decretoLei))
        return;
    HabilitaParesDI(areas, habilita, {0, 1, 2}, true);
}

void HabilitaSuspensaoDSIInsumo(const ParesValorDI& areas, bool habilita)
{
    HabilitaParesDI(areas, habilita, {0, 1, 2}, true);
}

void HabilitaValoresDIInsumo(const ParesValorDI& areas, const plat::CaixaMarcacao* decretoLei,
                             const plat::CaixaMarcacao* suspensao)
{
    // Open when either box is ticked: Decreto-Lei ticked with the suspension unticked gives true,
    // both unticked gives false; the areas are emptied in both cases.
    HabilitaParesDI(areas, Marcada(decretoLei) || Marcada(suspensao), {0, 1, 2}, true);
}

void LimpaDIInsumo(const LimpezaDocumentoInsumo& di)
{
    EscolhePosterior(di);
    Esvazia(di.campos);
    di.decretoLei->setValue(plat::MARCADO);
    di.suspensao->setValue(plat::DESMARCADO);
    // Run last, so the areas end in the window's state whatever the nested box rules left behind.
    if (di.habilitaAreas)
        di.habilitaAreas();
}

void LimpaDSIInsumo(const LimpezaDocumentoInsumo& dsi)
{
    EscolhePosterior(dsi);
    dsi.quadroPosterior->setVisible(true);
    dsi.quadroAnterior->setVisible(false);
    Esvazia(dsi.campos);
    dsi.suspensao->setValue(plat::DESMARCADO);
    if (dsi.habilitaAreas)
        dsi.habilitaAreas();
}

void LimpaNotaInsumo(const LimpezaNotaInsumo& nf)
{
    nf.decretoLei->setValue(plat::MARCADO);
    Esvazia(nf.campos);
    // Taking the mask off empties whatever the punctuation held; the same mask goes back on.
    const QString mascara = nf.cnpj->mascara();
    nf.cnpj->defineMascara(QString());
    nf.cnpj->defineTexto(QString());
    nf.cnpj->defineMascara(mascara);
    Esvazia(nf.valores);
    // The unit value is reopened whether or not it was greyed before.
    HabilitaControle(nf.valorUnitario, true);
}

} // namespace vut
