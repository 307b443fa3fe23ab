/*
 * Integer field rules in two forms that share ParametrosInteiro. CampoInteiro always filters
 * digits and reports zero, then "Campo inválido.". CampoNumeroItem filters only with filtraDigitos
 * and uses one message for both cases. Both Aplica functions go through Liga for the length,
 * select-all and the change undo. Both register Julga with DefineRegra and connect a leave step
 * that passes Julga's verdict to Aceita and, on success, lays a non-blank value into the format.
 * ZeroRecusado is the single zero test behind Julga, JulgaZero and RecusaZero.
 */
#include "fieldrules/CampoInteiro.h"
#include "fieldrules/Convencoes.h"
#include "fieldrules/Inteiros.h"
#include "fieldrules/Numeros.h"
#include "platform/CampoTexto.h"

namespace vut {

ParametrosInteiro ParametrosInteiro::NumeroItem(const QString& mensagem, const QList<plat::Pagina>& paginas)
{
    // The aggregate order is formato, mensagem, paginas. The "000" width gives Liga a maximum
    // length of 3. preenche keeps its default, though CampoNumeroItem::LostFocus pads regardless.
    ParametrosInteiro p{QStringLiteral("000"), mensagem, paginas};
    p.filtraDigitos = true;
    return p;
}

namespace {

// The padded form goes back through Change, where the undo finds a number and stops.
void Preenche(plat::CampoTexto* campo, const QString& formato)
{
    const QString formatado = FormataInteiro(campo->texto(), formato);
    // Writing only when the text differs avoids a needless write, and the Change it brings, when
    // the value already has the format.
    if (formatado != campo->texto())
        campo->defineTexto(formatado);
}

void Liga(plat::CampoTexto* campo, const ParametrosInteiro& p)
{
    // The format's width is the length: "000" allows three characters and "00" allows two.
    campo->defineComprimentoMaximo(int(p.formato.size()));
    QObject::connect(campo, &plat::CampoTexto::GotFocus, campo, [campo] { SelecionaTudo(campo); });
    QObject::connect(campo, &plat::CampoTexto::Change, campo, [campo] { DesfazAteInteiro(campo); });
}

// The zero both leaving steps and RecusaZero refuse.
bool ZeroRecusado(const plat::CampoTexto* campo, const ParametrosInteiro& p)
{
    // An empty mensagem turns the zero test off, so such a rule refuses no zero in Julga,
    // JulgaZero or RecusaZero.
    return !p.mensagem.isEmpty() && EhZeroInteiro(campo->texto());
}

} // namespace

namespace CampoInteiro {

void KeyPress(int& codigo) { FiltraDigitos(codigo); }

void Change(plat::CampoTexto* campo) { DesfazAteInteiro(campo); }

std::optional<plat::Recusa> Julga(const plat::CampoTexto* campo, const ParametrosInteiro& p)
{
    const QString texto = campo->texto();
    if (texto.trimmed().isEmpty())
        return std::nullopt;
    // The zero test comes before the number test, so "000" gets p.mensagem rather than "Campo
    // inválido.". A blank value reaches neither test.
    if (ZeroRecusado(campo, p))
        return RecusaDoCampo(p.mensagem);
    if (!EhNumeroInteiro(texto))
        return RecusaDoCampo(QStringLiteral("Campo inválido."));
    return std::nullopt;
}

bool LostFocus(plat::CampoTexto* campo, const ParametrosInteiro& p)
{
    if (!Aceita(campo, Julga(campo, p), p.paginas))
        return false;
    // Padding happens only after acceptance and only for a non-blank value. With preenche off, the
    // typed value stays as it is instead of being laid into the format.
    if (p.preenche && !campo->texto().trimmed().isEmpty())
        Preenche(campo, p.formato);
    return true;
}

void Aplica(plat::CampoTexto* campo, const ParametrosInteiro& p)
{
    Liga(campo, p);
    DefineRegra(campo, [campo, p] { return Julga(campo, p); });
    QObject::connect(campo, &plat::CampoTexto::KeyPress, campo, [](int& codigo) { KeyPress(codigo); });
    QObject::connect(campo, &plat::CampoTexto::LostFocus, campo, [campo, p] { LostFocus(campo, p); });
}

std::optional<plat::Recusa> JulgaZero(const plat::CampoTexto* campo, const ParametrosInteiro& p)
{
    if (!ZeroRecusado(campo, p))
        return std::nullopt;
    return RecusaDoCampo(p.mensagem);
}

bool RecusaZero(plat::CampoTexto* campo, const ParametrosInteiro& p)
{
    // A disabled field is skipped before the zero test. On a zero, the failure goes out with the
    // rule's pages and the caller gets true.
    if (!campo->isEnabled() || !ZeroRecusado(campo, p))
        return false;
    FalhaCampo(campo, p.mensagem, p.paginas);
    return true;
}

} // namespace CampoInteiro

namespace CampoNumeroItem {

std::optional<plat::Recusa> Julga(const plat::CampoTexto* campo, const ParametrosInteiro& p)
{
    const QString texto = campo->texto();
    if (texto.trimmed().isEmpty())
        return std::nullopt;
    if (!EhNumeroInteiro(texto) || ZeroRecusado(campo, p))
        return RecusaDoCampo(p.mensagem);
    return std::nullopt;
}

bool LostFocus(plat::CampoTexto* campo, const ParametrosInteiro& p)
{
    if (!Aceita(campo, Julga(campo, p), p.paginas))
        return false;
    // Unlike CampoInteiro, padding here ignores preenche: every accepted non-blank value is laid
    // into the format.
    if (!campo->texto().trimmed().isEmpty())
        Preenche(campo, p.formato);
    return true;
}

void Aplica(plat::CampoTexto* campo, const ParametrosInteiro& p)
{
    Liga(campo, p);
    DefineRegra(campo, [campo, p] { return Julga(campo, p); });
    if (p.filtraDigitos)
        QObject::connect(campo, &plat::CampoTexto::KeyPress, campo, [](int& codigo) { FiltraDigitos(codigo); });
    QObject::connect(campo, &plat::CampoTexto::LostFocus, campo, [campo, p] { LostFocus(campo, p); });
}

} // namespace CampoNumeroItem
} // namespace vut
