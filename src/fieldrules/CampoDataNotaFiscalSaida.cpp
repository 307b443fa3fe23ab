#include "fieldrules/CampoDataNotaFiscalSaida.h"

#include "checks/Verificacoes.h"
#include "fieldrules/CampoCFOP.h"
#include "fieldrules/CampoDataNotaFiscal.h"
#include "fieldrules/Convencoes.h"
#include "platform/CampoMascarado.h"

namespace vut::CampoDataNotaFiscalSaida {
namespace {

using CampoDataNotaFiscal::DATA_INVALIDA;

// The year as the checks read it: the fifth to eighth places, blanks around left out, so a year
// not begun is none (the date's own check refuses it) and one begun is short.
QString Ano(const QString& digitos) { return digitos.mid(4, 4).trimmed(); }

bool EmOrdem(const ParametrosDataNotaFiscalSaida& p)
{
    if (ComparaDatas(p.emissao->digitos(), p.saida->digitos()))
        return true;
    FalhaCampo(p.saida, QStringLiteral("Data de saída não pode ser inferior à data de emissão."), p.paginas);
    return false;
}

} // namespace

bool LostFocusEmissao(const ParametrosDataNotaFiscalSaida& p)
{
    const QString digitos = CampoDataNotaFiscal::Digitos(p.emissao);
    if (!ValidaAnoEmissao(Ano(digitos))) {
        FalhaCampo(p.emissao, QStringLiteral("Ano da emissão inválido. Deve ser maior que 2002."), p.paginas);
        return false;
    }
    if (!ValidaData(CampoDataNotaFiscal::ComoData(digitos))) {
        FalhaCampo(p.emissao, DATA_INVALIDA, p.paginas);
        return false;
    }
    if (!p.saida->digitos().trimmed().isEmpty() && !EmOrdem(p))
        return false;
    const QString cfop = p.cfop ? p.cfop->texto().trimmed() : QString();
    if (!digitos.trimmed().isEmpty() && cfop.size() >= 3) {
        const QString mensagem = CampoCFOP::MensagemAno(cfop.size(), CampoCFOP::AnoDaData(digitos.trimmed()));
        if (!mensagem.isEmpty()) {
            FalhaCampo(p.cfop, mensagem, p.paginas);
            return false;
        }
    }
    return true;
}

bool LostFocusSaida(const ParametrosDataNotaFiscalSaida& p)
{
    const QString digitos = CampoDataNotaFiscal::Digitos(p.saida);
    // The exit year is held to the emission year's lower bound, under the general message.
    if (!ValidaAnoEmissao(Ano(digitos)) || !ValidaData(CampoDataNotaFiscal::ComoData(digitos))) {
        FalhaCampo(p.saida, DATA_INVALIDA, p.paginas);
        return false;
    }
    return EmOrdem(p);
}

void Aplica(const ParametrosDataNotaFiscalSaida& p)
{
    for (plat::CampoMascarado* campo : {p.emissao, p.saida}) {
        CampoDataNotaFiscal::Formata(campo);
        QObject::connect(campo, &plat::CampoTexto::GotFocus, campo, [campo] { SelecionaTudo(campo); });
    }
    QObject::connect(p.emissao, &plat::CampoTexto::LostFocus, p.emissao, [p] { LostFocusEmissao(p); });
    QObject::connect(p.saida, &plat::CampoTexto::LostFocus, p.saida, [p] { LostFocusSaida(p); });
}

} // namespace vut::CampoDataNotaFiscalSaida
