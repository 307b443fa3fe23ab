/*
 * Wires a month field and a year field from one Ligacao. Both get select-all on focus and digit
 * filtering. Each change runs the integer undo, and each leave calls the matching validator when
 * its field is not blank. The lambdas capture the Ligacao by value, so each keeps its own copy of
 * the pointers and functions.
 */
#include "fieldrules/CampoMesAnoReferencia.h"

#include "fieldrules/Convencoes.h"
#include "fieldrules/Numeros.h"
#include "platform/CampoTexto.h"

namespace vut {
namespace CampoMesAnoReferencia {

void GotFocus(plat::CampoTexto* campo) { SelecionaTudo(campo); }

void KeyPress(int& codigo) { FiltraDigitos(codigo); }

void ChangeMes(const Ligacao& l)
{
    DesfazAteInteiro(l.mes);
    // The undo runs even while loading; only the focus jump waits on the carregando guard. An
    // empty carregando counts as not loading.
    if (l.carregando && l.carregando())
        return;
    // Two characters after trimming, e.g. "03", move the focus to the year, while "3" stays.
    if (l.mes->texto().trimmed().size() == 2)
        l.ano->setFocus(Qt::OtherFocusReason);
}

void ChangeAno(const Ligacao& l) { DesfazAteInteiro(l.ano); }

void LostFocusMes(const Ligacao& l)
{
    // A blank field or a missing validator skips the check, so leaving an empty month never
    // reports.
    if (!l.mes->texto().trimmed().isEmpty() && l.validaMes)
        l.validaMes();
}

void LostFocusAno(const Ligacao& l)
{
    if (!l.ano->texto().trimmed().isEmpty() && l.validaAno)
        l.validaAno();
}

void Aplica(const Ligacao& l)
{
    l.mes->defineComprimentoMaximo(2);
    l.ano->defineComprimentoMaximo(4);
    for (plat::CampoTexto* campo : {l.mes, l.ano}) {
        QObject::connect(campo, &plat::CampoTexto::GotFocus, campo, [campo] { GotFocus(campo); });
        QObject::connect(campo, &plat::CampoTexto::KeyPress, campo, [](int& codigo) { KeyPress(codigo); });
    }
    QObject::connect(l.mes, &plat::CampoTexto::Change, l.mes, [l] { ChangeMes(l); });
    QObject::connect(l.ano, &plat::CampoTexto::Change, l.ano, [l] { ChangeAno(l); });
    QObject::connect(l.mes, &plat::CampoTexto::LostFocus, l.mes, [l] { LostFocusMes(l); });
    QObject::connect(l.ano, &plat::CampoTexto::LostFocus, l.ano, [l] { LostFocusAno(l); });
}

} // namespace CampoMesAnoReferencia
} // namespace vut
