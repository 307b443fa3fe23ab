#include "fieldrules/CampoAliquota.h"
#include "core/FuncoesJanela.h"
#include "fieldrules/CampoDecimal.h"
#include "fieldrules/Convencoes.h"
#include "platform/CampoMascarado.h"

#include <QLineEdit>

namespace vut {
namespace CampoAliquota {
namespace {

ParametrosDecimal Taxa(const Ligacao& l = {})
{
    ParametrosDecimal p = ParametrosDecimal::Conjunto3_2();
    p.bloqueiaCheio = l.bloqueiaCheio;
    return p;
}

} // namespace

void GotFocus(plat::CampoTexto* campo) { CampoDecimal::GotFocus(campo); }

void KeyPress(plat::CampoTexto* campo, int& codigo, const Ligacao& l) { CampoDecimal::KeyPress(campo, Taxa(l), codigo); }

void Change(plat::CampoTexto* campo, const Ligacao& l)
{
    // A stored rate is taken as it was stored (no comma, no undo, its box's text kept), but its
    // box opens or closes with it: the row shown while a declaration opens is a whole entry.
    if (l.carregando && l.carregando()) {
        HabilitaControle(l.justificativa, !campo->texto().isEmpty());
        return;
    }
    // The comma after three characters, the number test and the third decimal.
    CampoDecimal::Change(campo, Taxa(l));
    // Four characters without a comma escaped the comma insertion only through blanks pasted
    // or set around them; a rate has three integers at most. An undo above has already run
    // this step for the text it left, so checking that text again finds nothing new.
    const QString aparado = campo->texto().trimmed();
    if (aparado.size() == 4 && !aparado.contains(QLatin1Char(',')))
        campo->apagaAntesDoCursor();
    // Also after an undo; only the empty text closes the justification, which keeps its text
    // unless the binding empties it.
    const bool vazia = campo->texto().isEmpty();
    HabilitaControle(l.justificativa, !vazia);
    if (vazia && l.esvaziaJustificativa) {
        if (auto* texto = qobject_cast<plat::CampoTexto*>(l.justificativa))
            texto->defineTexto(QString());
        else if (auto* linha = qobject_cast<QLineEdit*>(l.justificativa))
            linha->clear();
    }
}

std::optional<plat::Recusa> Julga(const plat::CampoTexto* campo, const Ligacao& l)
{
    // The set has no zero message: only the comma's place is checked.
    if (!l.verificaFormato)
        return std::nullopt;
    return CampoDecimal::Julga(campo, Taxa(l));
}

bool LostFocus(plat::CampoTexto* campo, const Ligacao& l)
{
    return !l.verificaFormato || CampoDecimal::LostFocus(campo, Taxa(l));
}

void DefineRegra(plat::CampoTexto* campo, const Ligacao& l)
{
    if (l.verificaFormato)
        vut::DefineRegra(campo, [campo, l] { return Julga(campo, l); });
}

void Formata(plat::CampoMascarado* campo)
{
    CampoDecimal::JulgaColagem(campo, Taxa());
    campo->defineComprimentoMaximo(Taxa().comprimentoMaximo);
    campo->defineFormato(Taxa().formato);
}

void Aplica(plat::CampoMascarado* campo, const Ligacao& l)
{
    Formata(campo);
    DefineRegra(campo, l);
    QObject::connect(campo, &plat::CampoTexto::GotFocus, campo, [campo] { GotFocus(campo); });
    QObject::connect(campo, &plat::CampoTexto::KeyPress, campo, [campo, l](int& codigo) { KeyPress(campo, codigo, l); });
    QObject::connect(campo, &plat::CampoTexto::Change, campo, [campo, l] { Change(campo, l); });
    if (l.verificaFormato)
        QObject::connect(campo, &plat::CampoTexto::LostFocus, campo, [campo, l] { LostFocus(campo, l); });
}

} // namespace CampoAliquota
} // namespace vut
