/*
 * Builds the rule parameters for the monthly window's document fields (the DI number, the DI
 * addition and item, the DSI good, and the NFA series and item), each carrying the pages the
 * caller passes in.
 */
#include "monthly/RegrasDocumentoMensal.h"

#include <QString>

namespace vut::RegrasDocumentoMensal {

namespace {
// Shared by the DI addition and item rules, so both refuse a zero with the same message.
const QString IGUAL_A_ZERO = QStringLiteral("Este campo não pode ser igual a zero.");
}

ParametrosNumeroDI NumeroDI(const QList<plat::Pagina>& paginas)
{
    return ParametrosNumeroDI::DI(QStringLiteral("Número da DI inválido."), paginas);
}

ParametrosInteiro AdicaoDI(const QList<plat::Pagina>& paginas) { return {QStringLiteral("000"), IGUAL_A_ZERO, paginas}; }

ParametrosInteiro ItemDI(const QList<plat::Pagina>& paginas) { return {QStringLiteral("00"), IGUAL_A_ZERO, paginas}; }

ParametrosInteiro BemDSI(const QList<plat::Pagina>& paginas)
{
    return {QStringLiteral("000"), QStringLiteral("O número do bem não pode ser zero."), paginas};
}

// Only the pages are set; every other member of the series rule keeps its default.
ParametrosSerieNotaFiscal SerieNFA(const QList<plat::Pagina>& paginas) { return {.paginas = paginas}; }

ParametrosInteiro ItemNFA(const QList<plat::Pagina>& paginas)
{
    return {QStringLiteral("000"), QStringLiteral("O número do item não pode ser zero."), paginas};
}

} // namespace vut::RegrasDocumentoMensal
