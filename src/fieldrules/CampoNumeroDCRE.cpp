#include "fieldrules/CampoNumeroDCRE.h"
#include "checks/Verificacoes.h"
#include "fieldrules/Convencoes.h"
#include "fieldrules/Numeros.h"
#include "platform/CampoMascarado.h"

#include <optional>

namespace vut {

QString FormataPadraoNumerico(const QString& numero, const QString& padrao)
{
    QString digitos = numero;
    while (digitos.startsWith(QLatin1Char('0')))
        digitos.remove(0, 1);
    QString r;
    qsizetype proximo = digitos.size() - 1;
    for (qsizetype i = padrao.size() - 1; i >= 0; --i) {
        const QChar c = padrao.at(i);
        if (c != QLatin1Char('#'))
            r.prepend(c);
        else if (proximo >= 0)
            r.prepend(digitos.at(proximo--));
    }
    // A number longer than its pattern keeps its extra digits in front.
    return digitos.left(proximo + 1) + r;
}

namespace CampoNumeroDCRE {
namespace {

// A part of the number read as a whole number; a part holding anything else is no number at
// all, and every comparison made with it fails.
std::optional<int> Valor(const QString& parte)
{
    if (!EhNumeroInteiro(parte))
        return std::nullopt;
    return parte.toInt();
}

} // namespace

void GotFocus(plat::CampoTexto* campo) { SelecionaTudo(campo); }

void KeyPress(const ParametrosNumeroDCRE& p, int& codigo)
{
    if (p.filtraTeclas && (codigo == ' ' || codigo == '-' || codigo == '+' || codigo == '.'))
        codigo = 0;
}

namespace {

QString Digitos(const plat::CampoTexto* campo)
{
    QString n = campo->texto();
    n.remove(QLatin1Char('/'));
    n.remove(QLatin1Char('-'));
    return n;
}

} // namespace

std::optional<plat::Recusa> Julga(const plat::CampoTexto* campo, const ParametrosNumeroDCRE& p)
{
    const QString n = Digitos(campo);
    if (n.size() == 10) {
        // The check digit cannot be computed over anything but digits: such a number goes
        // back to the user without a word, as the check itself would weigh a letter as zero.
        if (!EhNumeroInteiro(n.left(9)))
            return plat::Recusa{};
        return RecusaNumeroDCRE(n);
    }
    if (n.size() == 9) {
        const auto ano = Valor(n.left(4));
        if (!ano || *ano < 2001)
            return RecusaDoCampo(p.mensagemAno);
        const auto sequencia = Valor(n.mid(4));
        if (!sequencia || *sequencia == 0)
            return RecusaDoCampo(p.mensagemSequencia);
    } else if (!n.isEmpty()) {
        return RecusaDoCampo(p.mensagemComprimento);
    }
    return std::nullopt;
}

bool LostFocus(plat::CampoTexto* campo, const ParametrosNumeroDCRE& p)
{
    const QString n = Digitos(campo);
    if (p.digitos)
        *p.digitos = n;
    if (const std::optional<plat::Recusa> recusa = Julga(campo, p)) {
        // The year's and the sequence's messages bring their pages forward; the others do not.
        RelataRecusa(campo, *recusa, n.size() == 9 ? p.paginas : QList<plat::Pagina>{});
        return false;
    }

    const QString aparado = n.trimmed();
    if (!EhNumeroInteiro(aparado))
        return true;
    if (aparado.size() == 10)
        campo->defineTexto(FormataPadraoNumerico(aparado, QStringLiteral("####/#####-#")));
    else if (aparado.size() == 9)
        campo->defineTexto(FormataPadraoNumerico(aparado, QStringLiteral("####/#####")));
    return true;
}

void Aplica(plat::CampoMascarado* campo, const ParametrosNumeroDCRE& p)
{
    campo->defineComprimentoMaximo(COMPRIMENTO);
    DefineRegra(campo, [campo, p] { return Julga(campo, p); });
    QObject::connect(campo, &plat::CampoTexto::GotFocus, campo, [campo] { GotFocus(campo); });
    QObject::connect(campo, &plat::CampoTexto::KeyPress, campo, [p](int& codigo) { KeyPress(p, codigo); });
    QObject::connect(campo, &plat::CampoTexto::LostFocus, campo, [campo, p] { LostFocus(campo, p); });
}

} // namespace CampoNumeroDCRE
} // namespace vut
