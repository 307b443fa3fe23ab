/*
 * Rules for bank, branch and account boxes; the Tipo picks each box's length, key filter, change
 * step and leave message. Banks and branches take digits only. An account also takes X in either
 * case and can be upper-cased on change. Leaving first refuses a value that ZeroInicial flags,
 * with a message for each type, then a non-numeric bank or branch when somenteNumeros is set. The
 * overloads that take only pages build ParametrosDadosBancarios from them, with every other field
 * at its default.
 */
#include "fieldrules/CampoDadosBancarios.h"

#include "checks/Verificacoes.h"
#include "fieldrules/Convencoes.h"
#include "fieldrules/Numeros.h"
#include "platform/CampoTexto.h"

namespace vut {
namespace CampoDadosBancarios {
int ComprimentoMaximo(Tipo tipo)
{
    switch (tipo) {
    case Tipo::Banco: return 3;
    case Tipo::Agencia: return 4;
    case Tipo::Conta: return 19;
    }
    // Reached only for a value outside the three enumerators, which then gets 0 as its maximum
    // length.
    return 0;
}

void GotFocus(plat::CampoTexto* campo) { SelecionaTudo(campo); }

void KeyPress(Tipo tipo, int& codigo)
{
    // For an account, X or x passes unfiltered; every other key goes through FiltraDigitos.
    if (tipo == Tipo::Conta && (codigo == 'X' || codigo == 'x'))
        return;
    FiltraDigitos(codigo);
}

void Change(plat::CampoTexto* campo, Tipo tipo, const ParametrosDadosBancarios& p)
{
    if (tipo != Tipo::Conta) {
        // Banks and branches have non-numeric text undone only with somenteNumeros; accounts are
        // never undone here.
        if (p.somenteNumeros)
            DesfazAteInteiro(campo);
        return;
    }
    if (p.contaMaiuscula)
        PoeEmMaiusculas(campo);
}

bool LostFocus(plat::CampoTexto* campo, Tipo tipo, const ParametrosDadosBancarios& p)
{
    const QString texto = campo->texto();
    if (texto.trimmed().isEmpty())
        return true;
    const bool numerico = EhNumeroInteiro(texto.trimmed());
    // The zero test applies to banks, branches, numeric accounts, and any account when
    // somenteNumeros is off. Only a non-numeric account with somenteNumeros set skips it, e.g.
    // "0X".
    const bool zero = ZeroInicial(texto) && (numerico || !p.somenteNumeros || tipo != Tipo::Conta);
    if (zero) {
        const QString mensagem = tipo == Tipo::Banco     ? QStringLiteral("Banco inválido.")
                                 : tipo == Tipo::Agencia ? QStringLiteral("Agência inválida.")
                                                         : QStringLiteral("Conta-Corrente inválida.");
        FalhaCampo(campo, mensagem, p.paginas);
        return false;
    }
    // Accounts never get this message, since they may hold an X.
    if (tipo != Tipo::Conta && p.somenteNumeros && !numerico) {
        FalhaCampo(campo, QStringLiteral("Campo inválido."), p.paginas);
        return false;
    }
    return true;
}

bool LostFocus(plat::CampoTexto* campo, Tipo tipo, const QList<plat::Pagina>& paginas)
{
    // The braces fill the first member with the pages and leave the other members at their
    // defaults.
    return LostFocus(campo, tipo, ParametrosDadosBancarios{paginas});
}

void Aplica(plat::CampoTexto* campo, Tipo tipo, const ParametrosDadosBancarios& p)
{
    campo->defineComprimentoMaximo(ComprimentoMaximo(tipo));
    QObject::connect(campo, &plat::CampoTexto::GotFocus, campo, [campo] { GotFocus(campo); });
    QObject::connect(campo, &plat::CampoTexto::KeyPress, campo, [tipo](int& codigo) { KeyPress(tipo, codigo); });
    QObject::connect(campo, &plat::CampoTexto::Change, campo, [campo, tipo, p] { Change(campo, tipo, p); });
    QObject::connect(campo, &plat::CampoTexto::LostFocus, campo, [campo, tipo, p] { LostFocus(campo, tipo, p); });
}

void Aplica(plat::CampoTexto* campo, Tipo tipo, const QList<plat::Pagina>& paginas)
{
    Aplica(campo, tipo, ParametrosDadosBancarios{paginas});
}

} // namespace CampoDadosBancarios
} // namespace vut
