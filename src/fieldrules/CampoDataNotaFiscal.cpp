#include "fieldrules/CampoDataNotaFiscal.h"
#include "checks/Verificacoes.h"
#include "fieldrules/CampoCFOP.h"
#include "fieldrules/Convencoes.h"
#include "fieldrules/Numeros.h"
#include "platform/CampoMascarado.h"

#include <QRegularExpression>

namespace vut::CampoDataNotaFiscal {

QString Digitos(const plat::CampoMascarado* campo) { return campo->digitosNosLugares(); }

QString ComoData(const QString& digitos)
{
    if (digitos.size() != 8)
        return digitos;
    return digitos.left(2) + QLatin1Char('/') + digitos.mid(2, 2) + QLatin1Char('/') + digitos.mid(4);
}

bool Valida(const plat::CampoMascarado* campo) { return ValidaData(ComoData(Digitos(campo))); }

std::optional<int> Ano(const QString& digitos)
{
    const QString ano = digitos.mid(4, 4);
    if (digitos.size() != 8 || !EhNumeroInteiro(ano))
        return std::nullopt;
    return ano.toInt();
}

std::optional<QString> DataColada(const QString& colado)
{
    static const QRegularExpression separada(QStringLiteral("^([0-9]{1,2})([/.-])([0-9]{1,2})\\2([0-9]{4})$"));
    static const QRegularExpression junta(QStringLiteral("^[0-9]{8}$"));
    const QString t = colado.trimmed();
    if (junta.match(t).hasMatch())
        return ComoData(t);
    const QRegularExpressionMatch m = separada.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    const QChar zero(u'0');
    return ComoData(m.captured(1).rightJustified(2, zero) + m.captured(3).rightJustified(2, zero) + m.captured(4));
}

void GotFocus(plat::CampoMascarado* campo) { SelecionaTudo(campo); }

namespace {

const QString ANO_ANTERIOR_1970 = QStringLiteral("Ano da Nota Fiscal deve ser igual ou superior a 1970.");

} // namespace

std::optional<plat::Recusa> Julga(const plat::CampoMascarado* campo)
{
    const QString digitos = Digitos(campo);
    if (!ValidaData(ComoData(digitos)))
        return RecusaDoCampo(DATA_INVALIDA);
    if (!digitos.isEmpty() && CampoCFOP::AnoDaData(digitos) < 1970)
        return RecusaDoCampo(ANO_ANTERIOR_1970);
    return std::nullopt;
}

bool LostFocus(plat::CampoMascarado* campo, const ParametrosDataNotaFiscal& p)
{
    const QString digitos = Digitos(campo);
    // Each report moves the focus quietly (FalhaCampo), so going on from the date to the CFOP
    // runs no leave check, neither the date's again nor that of the field being gone to.
    bool valida = true;
    if (const std::optional<plat::Recusa> recusa = Julga(campo)) {
        if (recusa->mensagem != DATA_INVALIDA) {
            RelataRecusa(campo, *recusa, p.paginasAno);
            return false;
        }
        valida = false;
        RelataRecusa(campo, *recusa, p.paginasDataInvalida);
        if (p.terminaAposDataInvalida)
            return false;
    }
    // A date without all four digits of its year has none to hold the CFOP to: "Data inválida."
    // stands alone.
    const std::optional<int> ano = Ano(digitos);
    const QString cfop = p.cfop ? p.cfop->texto().trimmed() : QString();
    if (ano && cfop.size() >= 3) {
        const QString mensagem = CampoCFOP::MensagemAno(cfop.size(), *ano);
        if (!mensagem.isEmpty()) {
            FalhaCampo(p.cfop, mensagem, p.paginasCFOP);
            return false;
        }
    }
    return valida;
}

void Formata(plat::CampoMascarado* campo)
{
    campo->defineMascara(QLatin1String(MASCARA));
    campo->defineJuizColagem([campo](const QString& colado) -> std::optional<QString> {
        // The mask lays a text over the places from the selection's start (or the caret) on.
        const int inicio = campo->hasSelectedText() ? campo->selectionStart() : campo->cursorPosition();
        if (const std::optional<QString> data = DataColada(colado)) {
            // Laid from another place, a whole date would show another.
            if (inicio != 0)
                return std::nullopt;
            return data;
        }
        // Digits alone go in as typed ones would, when they all find a place; the mask would
        // drop the rest, and the field show less than was pasted.
        const QString t = colado.trimmed();
        if (!EhNumeroInteiro(t))
            return std::nullopt;
        const QString mascara = campo->mascara();
        const qsizetype lugares = mascara.mid(inicio).count(QLatin1Char('#'));
        if (t.size() > lugares)
            return std::nullopt;
        return t;
    });
}

void Aplica(plat::CampoMascarado* campo, const ParametrosDataNotaFiscal& p)
{
    Formata(campo);
    DefineRegra(campo, [campo] { return Julga(campo); });
    QObject::connect(campo, &plat::CampoTexto::GotFocus, campo, [campo] { GotFocus(campo); });
    QObject::connect(campo, &plat::CampoTexto::LostFocus, campo, [campo, p] { LostFocus(campo, p); });
}

} // namespace vut::CampoDataNotaFiscal
