/*
 * Wires an inscrição estadual field. It sets no mask and a length of COMPRIMENTO, selects all on
 * focus, filters keys to digits, runs the ZeroInicial test on each change once the field is full,
 * and runs the leave check. Change and LostFocus can also be called directly; Aplica only connects
 * them to the field's signals.
 */
#include "fieldrules/CampoInscricaoEstadual.h"

#include "checks/Verificacoes.h"
#include "fieldrules/Convencoes.h"
#include "platform/CampoMascarado.h"

namespace vut::CampoInscricaoEstadual {
namespace {

const QString ZERADA = QStringLiteral("Inscrição Estadual não pode ser zerada.");

} // namespace

void Change(plat::CampoMascarado* campo)
{
    const QString valor = campo->digitos();
    // Only a field holding all COMPRIMENTO (14) places is tested while typing, and a shorter value
    // waits for the leave step. This failure is reported without pages.
    if (valor.trimmed().size() == COMPRIMENTO && ZeroInicial(valor))
        FalhaCampo(campo, ZERADA);
}

bool LostFocus(plat::CampoMascarado* campo, const QList<plat::Pagina>& paginas)
{
    const QString valor = campo->digitos();
    if (valor.trimmed().isEmpty())
        return true;
    if (ZeroInicial(valor)) {
        FalhaCampo(campo, ZERADA, paginas);
        return false;
    }
    // ZeroInicial runs first, so a zero value gets the zero message whatever its length. After
    // that, seven digits or fewer (e.g. "1234567") are refused, and eight to fourteen pass.
    if (valor.size() < 8) {
        FalhaCampo(campo, QStringLiteral("Inscrição Estadual Inválida."), paginas);
        return false;
    }
    return true;
}

void Aplica(plat::CampoMascarado* campo, const QList<plat::Pagina>& paginas)
{
    campo->defineMascara(QString());
    campo->defineComprimentoMaximo(COMPRIMENTO);
    QObject::connect(campo, &plat::CampoTexto::GotFocus, campo, [campo] { SelecionaTudo(campo); });
    QObject::connect(campo, &plat::CampoTexto::KeyPress, campo, [](int& codigo) { FiltraDigitos(codigo); });
    QObject::connect(campo, &plat::CampoTexto::Change, campo, [campo] { Change(campo); });
    // The lambda captures paginas by value, so it keeps its own list after Aplica returns.
    // LostFocus's result is dropped here.
    QObject::connect(campo, &plat::CampoTexto::LostFocus, campo, [campo, paginas] { LostFocus(campo, paginas); });
}

} // namespace vut::CampoInscricaoEstadual
