/*
 * Implements the invoice box reactions and number helpers. The two click handlers open, grey and
 * empty the value fields through the local Esvazia. The identity test compares numbers through
 * NumeroNotaGuardado. The CFOP check hands its year rule to CampoCFOP. NumeroNotaComparado builds
 * the matching six-digit padding in SQL.
 */
#include "declaration/NotaAquisicao.h"

#include "core/FuncoesJanela.h"
#include "fieldrules/CampoCFOP.h"
#include "fieldrules/Inteiros.h"
#include "fieldrules/Numeros.h"
#include "platform/CampoTexto.h"
#include "platform/Opcoes.h"

namespace vut {

namespace {

bool marcado(const plat::CaixaMarcacao* caixa) { return caixa->value() == plat::MARCADO; }

// Tolerates null because CaixasNotaAquisicao may leave totalObsoleto null.
void Esvazia(plat::CampoTexto* campo, bool habilita)
{
    if (!campo)
        return;
    campo->defineTexto(QString());
    HabilitaControle(campo, habilita);
}

} // namespace

void DecretoLeiNotaClick(const CaixasNotaAquisicao& c)
{
    if (marcado(c.decretoLei)) {
        c.obsolescencia->setEnabled(true);
        HabilitaControle(c.valorUnitario, true);
        return;
    }
    c.obsolescencia->setValue(plat::DESMARCADO);
    c.obsolescencia->setEnabled(false);
    Esvazia(c.valorUnitario, false);
}

void ObsolescenciaNotaClick(const CaixasNotaAquisicao& c)
{
    // The total is emptied either way. Ticked, the total opens and the unit value is emptied and
    // greyed. Unticked, the total is greyed and the unit value reopens without being emptied.
    const bool obsoleto = marcado(c.obsolescencia);
    Esvazia(c.totalObsoleto, obsoleto);
    if (obsoleto)
        Esvazia(c.valorUnitario, false);
    else
        HabilitaControle(c.valorUnitario, true);
}

QString NumeroNotaGuardado(const QString& numero)
{
    const QString n = numero.trimmed();
    // Only a whole-number text is padded; any other text comes back trimmed and unpadded.
    return EhNumeroInteiro(n) ? FormataInteiro(n, QLatin1String(NotaAquisicao::FORMATO_NUMERO)) : n;
}

bool IdentidadeNotaMudou(const IdentidadeNota& entrada, const IdentidadeNota& linha)
{
    return NumeroNotaGuardado(entrada.numero) != NumeroNotaGuardado(linha.numero) ||
           entrada.item.trimmed() != linha.item.trimmed() || entrada.serie.trimmed() != linha.serie.trimmed() ||
           entrada.cnpj.trimmed() != linha.cnpj.trimmed();
}

QString MensagemCFOPAquisicao(const QString& cfop, const QString& digitosData)
{
    const QString invalido = QStringLiteral("Campo inválido.");
    if (cfop.trimmed().isEmpty())
        return {};
    // Under three characters is refused outright, before the year rule is consulted.
    if (cfop.size() < 3)
        return invalido;
    const QString ano = CampoCFOP::MensagemAno(cfop.size(), CampoCFOP::AnoDaData(digitosData));
    if (!ano.isEmpty())
        return ano;
    // Checked last, so a year message wins over this one: the CFOP must be all digits and start
    // with 1, 2, 3, 5 or 6.
    if (!EhNumeroInteiro(cfop) || !QStringLiteral("12356").contains(cfop.at(0)))
        return invalido;
    return {};
}

QString NumeroNotaComparado(const QString& coluna)
{
    // Six zeros are prepended to the trimmed value and substr with a negative start keeps the last
    // six characters, so '1234' gives '001234'.
    return QStringLiteral("substr('000000' || trim(%1), -6)").arg(coluna);
}

} // namespace vut
