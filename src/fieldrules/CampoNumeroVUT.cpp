#include "fieldrules/CampoNumeroVUT.h"

#include "checks/Verificacoes.h"
#include "fieldrules/Convencoes.h"
#include "platform/CampoMascarado.h"

namespace vut {
namespace CampoNumeroVUT {
namespace {

// The form Aplica gave the field, so the check before a save speaks as the field does.
constexpr const char* PROPRIEDADE_FORMA = "vutFormaNumeroVUT";

Forma FormaDo(const plat::CampoMascarado* campo)
{
    const QVariant forma = campo->property(PROPRIEDADE_FORMA);
    return forma.isValid() ? Forma(forma.toInt()) : Forma::Esvazia;
}

// Zero first, so a number of zeros never reaches the check digit.
bool VerificaCompleto(plat::CampoMascarado* campo, const QString& digitos, const QList<plat::Pagina>& paginas)
{
    if (ZeroInicial(digitos)) {
        FalhaCampo(campo, QStringLiteral("Número da VUT não pode ser zerado."), paginas);
        return false;
    }
    if (!ValidaDigitoVerificador(digitos, QStringLiteral("VUT"))) {
        FalhaCampo(campo, QStringLiteral("Dígito verificador inválido."), paginas);
        return false;
    }
    return true;
}

} // namespace

void GotFocus(plat::CampoMascarado* campo) { SelecionaTudo(campo); }

void Change(plat::CampoMascarado* campo, const QList<plat::Pagina>& paginas, Forma forma)
{
    const QString digitos = campo->digitos();
    if (digitos.size() != DIGITOS)
        return;
    if (forma != Forma::Esvazia)
        VerificaCompleto(campo, digitos, paginas);
    else if (!ValidaDigitoVerificador(digitos, QStringLiteral("VUT")))
        FalhaCampo(campo, MENSAGEM, paginas);
}

bool Incompleto(const QString& digitos)
{
    return !digitos.trimmed().isEmpty() && digitos.size() != DIGITOS;
}

bool Aceito(const QString& digitos)
{
    return digitos.size() == DIGITOS && !ZeroInicial(digitos) && ValidaDigitoVerificador(digitos, QStringLiteral("VUT"));
}

void LostFocus(plat::CampoMascarado* campo)
{
    // A number the program put there (a stored one, which a previous version may have left
    // incomplete) is the declaration's as stored until the clerk edits it.
    if (!campo->valorEditado())
        return;
    const QString digitos = campo->digitos().trimmed();
    if (!digitos.isEmpty() && (Incompleto(digitos) || !ValidaDigitoVerificador(digitos, QStringLiteral("VUT"))))
        campo->defineTexto(QString());
}

void LostFocusEsvaziaZero(plat::CampoMascarado* campo)
{
    const QString digitos = campo->digitos().trimmed();
    if (!digitos.isEmpty()
        && (Incompleto(digitos) || ZeroInicial(digitos) || !ValidaDigitoVerificador(digitos, QStringLiteral("VUT"))))
        campo->defineTexto(QString());
}

namespace {

// An empty number passes, one begun but not whole is refused for its length; a whole one is
// judged by `completo`.
template <typename Completo>
bool VerificaNumero(plat::CampoMascarado* campo, const QList<plat::Pagina>& paginas, Completo completo)
{
    const QString digitos = campo->digitos();
    if (digitos.trimmed().isEmpty())
        return true;
    if (Incompleto(digitos)) {
        FalhaCampo(campo, MENSAGEM_TAMANHO, paginas);
        return false;
    }
    return completo(digitos);
}

} // namespace

bool LostFocus(plat::CampoMascarado* campo, const QList<plat::Pagina>& paginas)
{
    return VerificaNumero(campo, paginas,
                          [&](const QString& digitos) { return VerificaCompleto(campo, digitos, paginas); });
}

bool Verifica(plat::CampoMascarado* campo, const QList<plat::Pagina>& paginas)
{
    if (FormaDo(campo) != Forma::Esvazia)
        return LostFocus(campo, paginas);
    return VerificaNumero(campo, paginas, [&](const QString& digitos) {
        if (Aceito(digitos))
            return true;
        FalhaCampo(campo, MENSAGEM, paginas);
        return false;
    });
}

void Aplica(plat::CampoMascarado* campo, const QList<plat::Pagina>& paginas, Forma forma)
{
    campo->defineMascara(QLatin1String(MASCARA));
    campo->setProperty(PROPRIEDADE_FORMA, int(forma));
    QObject::connect(campo, &plat::CampoTexto::GotFocus, campo, [campo] { GotFocus(campo); });
    QObject::connect(campo, &plat::CampoTexto::Change, campo,
                     [campo, paginas, forma] { Change(campo, paginas, forma); });
    if (forma == Forma::Relata)
        QObject::connect(campo, &plat::CampoTexto::LostFocus, campo, [campo, paginas] { LostFocus(campo, paginas); });
    else if (forma == Forma::RelataEsvazia)
        QObject::connect(campo, &plat::CampoTexto::LostFocus, campo, [campo] { LostFocusEsvaziaZero(campo); });
    else
        QObject::connect(campo, &plat::CampoTexto::LostFocus, campo, [campo] { LostFocus(campo); });
}

} // namespace CampoNumeroVUT
} // namespace vut
