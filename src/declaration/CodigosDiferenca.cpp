#include "declaration/CodigosDiferenca.h"

namespace vut {
namespace {

// The types in the order both lists show them (interest above fine on both pages), with the
// modalities each is offered under. No IPI under PI com PPB; nothing for 100% nacional.
struct Tipo {
    const char* texto;
    int mandado; // TipoDiferencaMandado
    int retificacao; // TipoDiferencaRetificacao, 0: not in that set
    const char* modalidades;
};

constexpr Tipo TIPOS[] = {
    {"Multa por Atraso", tdmMultaAtraso, 0, "9"},
    {"Taxa de Utilização", tdmTaxaUtilizacao, tdrTaxaUtilizacao, "9"},
    {"Imposto de Importação", tdmImpostoImportacao, tdrImpostoImportacao, "123"},
    {"Juros de Mora II", tdmJurosMoraII, tdrJurosMoraII, "123"},
    {"Multa de Mora II", tdmMultaMoraII, tdrMultaMoraII, "123"},
    {"Imposto sobre Prod. Industrializados", tdmIPI, tdrIPI, "13"},
    {"Juros de Mora IPI", tdmJurosMoraIPI, tdrJurosMoraIPI, "13"},
    {"Multa de Mora IPI", tdmMultaMoraIPI, tdrMultaMoraIPI, "13"},
    {"PIS/PASEP", tdmPISPASEP, tdrPISPASEP, "123"},
    {"Juros de Mora PIS/PASEP", tdmJurosMoraPISPASEP, tdrJurosMoraPISPASEP, "123"},
    {"Multa de Mora PIS/PASEP", tdmMultaMoraPISPASEP, tdrMultaMoraPISPASEP, "123"},
    {"COFINS", tdmCOFINS, tdrCOFINS, "123"},
    {"Juros de Mora COFINS", tdmJurosMoraCOFINS, tdrJurosMoraCOFINS, "123"},
    {"Multa de Mora COFINS", tdmMultaMoraCOFINS, tdrMultaMoraCOFINS, "123"},
};

} // namespace

QList<EntradaCodigo> ModalidadesOferecidas(int pagina, bool processoPreenchido)
{
    QList<EntradaCodigo> r;
    if (pagina == PAGINA_MANDADO || processoPreenchido)
        r.append({modDiferencaVUT, QStringLiteral("VUT")});
    r.append({modDiferencaPE, QStringLiteral("VUT - PE")});
    r.append({modDiferencaPIcomPPB, QStringLiteral("VUT - PI com PPB")});
    r.append({modDiferencaPIsemPPB, QStringLiteral("VUT - PI sem PPB")});
    return r;
}

QList<EntradaCodigo> TiposOferecidos(int pagina, qint64 modalidade, bool processoPreenchido)
{
    QList<EntradaCodigo> r;
    if (modalidade < 1 || modalidade > 9)
        return r;
    const char digito = char('0' + modalidade);
    for (const Tipo& t : TIPOS) {
        if (!QByteArray(t.modalidades).contains(digito))
            continue;
        const int codigo = pagina == PAGINA_MANDADO ? t.mandado : t.retificacao;
        if (codigo == 0)
            continue;
        // The retificação page takes the use fee only with a restitution process number.
        if (pagina != PAGINA_MANDADO && codigo == tdrTaxaUtilizacao && !processoPreenchido)
            continue;
        r.append({codigo, QString::fromUtf8(t.texto)});
    }
    return r;
}

} // namespace vut
