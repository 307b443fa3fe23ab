/*
 * The DI/DSI number rule in three flavours, chosen by ParametrosNumeroDI::sabor. The named
 * constructors fill tipo, mensagem, sabor and paginas in aggregate order. Change tests a complete
 * ten-digit value while typing, except for the checked DSI. Julga gives the leave verdict for each
 * flavour, and LostFocus reports it with that flavour's page handling. RecusaZero repeats the zero
 * test for include and alter. Aplica sets the mask, registers Julga and wires all four steps.
 */
#include "fieldrules/CampoNumeroDI.h"
#include "checks/Verificacoes.h"
#include "fieldrules/Convencoes.h"
#include "fieldrules/Inteiros.h"
#include "platform/CampoMascarado.h"

namespace vut {

ParametrosNumeroDI ParametrosNumeroDI::DI(const QString& mensagem, const QList<plat::Pagina>& paginas)
{
    return {QStringLiteral("DI"), mensagem, Sabor::DI, paginas};
}

ParametrosNumeroDI ParametrosNumeroDI::DSI(const QString& mensagem)
{
    // The plain DSI carries no pages, so its reports never switch pages.
    return {QStringLiteral("DSI"), mensagem, Sabor::DSI, {}};
}

ParametrosNumeroDI ParametrosNumeroDI::DSIConferida(const QString& mensagem, const QList<plat::Pagina>& paginas)
{
    return {QStringLiteral("DSI"), mensagem, Sabor::DSIConferida, paginas};
}

namespace CampoNumeroDI {

namespace {

bool ZeroRecusado(const QString& digitos, const ParametrosNumeroDI& p)
{
    return !p.mensagem.isEmpty() && EhZeroInteiro(digitos);
}

// The first failing step's message, empty when the number passes.
QString FalhaDSIConferida(const QString& v, const ParametrosNumeroDI& p)
{
    // Order matters: length, then zero, then the year prefix, then the check digit. The first
    // failure wins.
    if (v.size() != DIGITOS)
        return QStringLiteral("Número deve ter 10 dígitos.");
    if (ZeroRecusado(v, p))
        return p.mensagem;
    // The first two digits are the year. "9712345678" gives 97 and is refused with "Campo
    // inválido.", while "9912345678" and "0112345678" go on to the check digit.
    const int ano = v.left(2).toInt();
    if (ano >= 50 && ano <= 98)
        return QStringLiteral("Campo inválido.");
    if (!ValidaDigitoVerificador(v, p.tipo))
        return p.mensagem;
    return QString();
}

} // namespace

void GotFocus(plat::CampoMascarado* campo) { SelecionaTudo(campo); }

void KeyPress(int& codigo) { FiltraDigitos(codigo); }

void Change(plat::CampoMascarado* campo, const ParametrosNumeroDI& p)
{
    // The checked DSI stays silent while it is typed and is judged only on leaving.
    if (p.sabor == ParametrosNumeroDI::Sabor::DSIConferida)
        return;
    const QString v = campo->digitos();
    // The mask keeps the value to digits already; the DSI flavour's undo then finds nothing
    // to take back, and the tests below read the same digits in both flavours.
    if (v.size() != DIGITOS)
        return;
    // Zero is tested before the check digit, so a zero number is refused even when its check digit
    // would pass. This report carries no pages.
    if (ZeroRecusado(v, p) || !ValidaDigitoVerificador(v, p.tipo))
        FalhaCampo(campo, p.mensagem);
}

std::optional<plat::Recusa> Julga(const plat::CampoMascarado* campo, const ParametrosNumeroDI& p)
{
    // Digits are trimmed, and a blank value passes in every flavour.
    const QString v = campo->digitos().trimmed();
    if (v.isEmpty())
        return std::nullopt;
    QString falha;
    if (p.sabor == ParametrosNumeroDI::Sabor::DSIConferida)
        falha = FalhaDSIConferida(v, p);
    else if (p.sabor == ParametrosNumeroDI::Sabor::DSI)
        falha = v.size() == DIGITOS && !ValidaDigitoVerificador(v, p.tipo) ? p.mensagem : QString();
    else
        falha = ValidaDigitoVerificador(v, p.tipo) ? QString() : p.mensagem;
    if (falha.isEmpty())
        return std::nullopt;
    return RecusaDoCampo(falha);
}

bool LostFocus(plat::CampoMascarado* campo, const ParametrosNumeroDI& p)
{
    const std::optional<plat::Recusa> recusa = Julga(campo, p);
    if (!recusa)
        return true;
    // DI shows its pages before the message, the checked DSI reports with its pages, and the plain
    // DSI passes an empty list.
    if (p.sabor == ParametrosNumeroDI::Sabor::DI)
        FalhaCampoPaginasAntes(campo, recusa->mensagem, p.paginas);
    else
        RelataRecusa(campo, *recusa, p.sabor == ParametrosNumeroDI::Sabor::DSIConferida ? p.paginas : QList<plat::Pagina>{});
    return false;
}

bool RecusaZero(plat::CampoMascarado* campo, const ParametrosNumeroDI& p)
{
    // This uses trimmed digits, as Julga does. A disabled field or an empty mensagem passes
    // without a report.
    if (!campo->isEnabled() || !ZeroRecusado(campo->digitos().trimmed(), p))
        return false;
    // The checked DSI's leaving step brings its pages; the other flavours' change step none.
    FalhaCampo(campo, p.mensagem,
               p.sabor == ParametrosNumeroDI::Sabor::DSIConferida ? p.paginas : QList<plat::Pagina>{});
    return true;
}

void Aplica(plat::CampoMascarado* campo, const ParametrosNumeroDI& p)
{
    campo->defineMascara(QLatin1String(MASCARA));
    DefineRegra(campo, [campo, p] { return Julga(campo, p); });
    QObject::connect(campo, &plat::CampoTexto::GotFocus, campo, [campo] { GotFocus(campo); });
    QObject::connect(campo, &plat::CampoTexto::KeyPress, campo, [](int& codigo) { KeyPress(codigo); });
    QObject::connect(campo, &plat::CampoTexto::Change, campo, [campo, p] { Change(campo, p); });
    QObject::connect(campo, &plat::CampoTexto::LostFocus, campo, [campo, p] { LostFocus(campo, p); });
}

} // namespace CampoNumeroDI
} // namespace vut
