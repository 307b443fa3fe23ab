#include "fieldrules/CampoDataNotaFiscal.h"
#include "checks/Verificacoes.h"
#include "fieldrules/CampoCFOP.h"
#include "fieldrules/Convencoes.h"
#include "platform/CampoMascarado.h"

namespace vut::CampoDataNotaFiscal {

QString ComoData(const QString& digitos)
{
    if (digitos.isEmpty())
        return {};
    const QString d = digitos.rightJustified(8, QLatin1Char('0'));
    return d.left(2) + QLatin1Char('/') + d.mid(2, 2) + QLatin1Char('/') + d.mid(4);
}

void GotFocus(plat::CampoMascarado* campo) { SelecionaTudo(campo); }

bool LostFocus(plat::CampoMascarado* campo, const ParametrosDataNotaFiscal& p)
{
    const QString digitos = campo->digitos().trimmed();
    // Each report moves the focus quietly (FalhaCampo), so going on from the date to the CFOP
    // runs no leave check, neither the date's again nor that of the field being gone to.
    bool valida = true;
    if (!ValidaData(ComoData(digitos))) {
        valida = false;
        FalhaCampo(campo, QStringLiteral("Data inválida."), p.paginasDataInvalida);
        if (p.terminaAposDataInvalida)
            return false;
    } else if (!digitos.isEmpty() && CampoCFOP::AnoDaData(digitos) < 1970) {
        FalhaCampo(campo, QStringLiteral("Ano da Nota Fiscal deve ser igual ou superior a 1970."), p.paginasAno);
        return false;
    }
    const QString cfop = p.cfop ? p.cfop->texto().trimmed() : QString();
    if (!digitos.isEmpty() && cfop.size() >= 3) {
        const QString mensagem = CampoCFOP::MensagemAno(cfop.size(), CampoCFOP::AnoDaData(digitos));
        if (!mensagem.isEmpty()) {
            FalhaCampo(p.cfop, mensagem, p.paginasCFOP);
            return false;
        }
    }
    return valida;
}

void Aplica(plat::CampoMascarado* campo, const ParametrosDataNotaFiscal& p)
{
    campo->defineMascara(QLatin1String(MASCARA));
    QObject::connect(campo, &plat::CampoTexto::GotFocus, campo, [campo] { GotFocus(campo); });
    QObject::connect(campo, &plat::CampoTexto::LostFocus, campo, [campo, p] { LostFocus(campo, p); });
}

} // namespace vut::CampoDataNotaFiscal
