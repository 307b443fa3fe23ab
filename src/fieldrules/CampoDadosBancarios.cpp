#include "fieldrules/CampoDadosBancarios.h"

#include "fieldrules/Convencoes.h"
#include "fieldrules/Numeros.h"
#include "platform/CampoTexto.h"

namespace vut {
namespace CampoDadosBancarios {
namespace {

// The value of the leading digits, blanks skipped: "1a" reads 1, "a1" reads 0.
qint64 valorInicial(const QString& texto)
{
    qint64 v = 0;
    for (QChar c : texto) {
        if (c == QLatin1Char(' '))
            continue;
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        v = std::min<qint64>(v * 10 + (c.unicode() - '0'), 1'000'000'000'000'000LL);
    }
    return v;
}

} // namespace

int ComprimentoMaximo(Tipo tipo)
{
    switch (tipo) {
    case Tipo::Banco: return 3;
    case Tipo::Agencia: return 4;
    case Tipo::Conta: return 19;
    }
    return 0;
}

void GotFocus(plat::CampoTexto* campo) { SelecionaTudo(campo); }

void KeyPress(Tipo tipo, int& codigo)
{
    if (tipo == Tipo::Conta && (codigo == 'X' || codigo == 'x'))
        return;
    FiltraDigitos(codigo);
}

void Change(plat::CampoTexto* campo, Tipo tipo)
{
    if (tipo != Tipo::Conta)
        DesfazAteInteiro(campo);
}

bool LostFocus(plat::CampoTexto* campo, Tipo tipo, const QList<plat::Pagina>& paginas)
{
    const QString texto = campo->texto();
    if (texto.trimmed().isEmpty())
        return true;
    const bool numerico = EhNumeroInteiro(texto.trimmed());
    if (tipo == Tipo::Conta) {
        if (numerico && valorInicial(texto) == 0) {
            FalhaCampo(campo, QStringLiteral("Conta-Corrente inválida."), paginas);
            return false;
        }
        return true;
    }
    if (valorInicial(texto) == 0) {
        FalhaCampo(campo, tipo == Tipo::Banco ? QStringLiteral("Banco inválido.") : QStringLiteral("Agência inválida."),
                   paginas);
        return false;
    }
    if (!numerico) {
        FalhaCampo(campo, QStringLiteral("Campo inválido."), paginas);
        return false;
    }
    return true;
}

void Aplica(plat::CampoTexto* campo, Tipo tipo, const QList<plat::Pagina>& paginas)
{
    campo->defineComprimentoMaximo(ComprimentoMaximo(tipo));
    QObject::connect(campo, &plat::CampoTexto::GotFocus, campo, [campo] { GotFocus(campo); });
    QObject::connect(campo, &plat::CampoTexto::KeyPress, campo, [tipo](int& codigo) { KeyPress(tipo, codigo); });
    QObject::connect(campo, &plat::CampoTexto::Change, campo, [campo, tipo] { Change(campo, tipo); });
    QObject::connect(campo, &plat::CampoTexto::LostFocus, campo,
                     [campo, tipo, paginas] { LostFocus(campo, tipo, paginas); });
}

} // namespace CampoDadosBancarios
} // namespace vut
