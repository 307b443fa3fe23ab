/*
 * Ties a checkbox to its rate field: Aplica connects the box's click to Click, which enables the
 * rate field on a tick and empties and disables the rate and justification fields on an untick.
 */
#include "fieldrules/CaixaAliquota.h"

#include "core/FuncoesJanela.h"
#include "platform/CampoMascarado.h"
#include "platform/Opcoes.h"

namespace vut::CaixaAliquota {

void Click(const Ligacao& l)
{
    if (l.caixa->value() == plat::MARCADO) {
        HabilitaControle(l.aliquota, true);
        // Focus moves only when the link asks for it and the field is visible.
        if (l.focaAliquota && l.aliquota->isVisible())
            l.aliquota->setFocus(Qt::OtherFocusReason);
        return;
    }
    l.aliquota->defineTexto(QString());
    // The justification keeps its text when mantemJustificativa is set, but it is disabled either
    // way.
    if (!l.mantemJustificativa)
        l.justificativa->defineTexto(QString());
    HabilitaControle(l.aliquota, false);
    HabilitaControle(l.justificativa, false);
}

void Aplica(const Ligacao& l)
{
    QObject::connect(l.caixa, &plat::CaixaMarcacao::Click, l.caixa, [l] { Click(l); });
}

} // namespace vut::CaixaAliquota
