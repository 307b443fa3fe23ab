#pragma once
// The total of an insumo at a destination of a monthly declaration: for each PI sem PPB product
// of the declaration with that insumo code and that destination, the quantity sent there times
// the insumo's quantity per unit of product, summed. The view TOT_INSUMO_CONSOLIDADO lists the
// same triples, but its REAL arithmetic loses digits of a large product; this computes the sum
// exactly.
#include "database/AcessoDados.h"

#include <optional>

namespace vut {

// The statement prepared once, for a caller that asks for many triples (the record file writer).
class ConsultaQtTotInsPorLoc {
public:
    explicit ConsultaQtTotInsPorLoc(ConexaoRef& cn);
    // The total rounded half away from zero to five decimals, as "dec 5" text with its comma;
    // nothing when no such product uses that insumo there. An empty quantity counts as zero.
    // Given `naoNumero`, a quantity that is no number as a record file carries numbers (digits,
    // at most one comma) is never counted as zero: the sum stops, `naoNumero` takes that text and
    // the result is nothing. Without it such a quantity counts as zero.
    std::optional<QString> calcula(const QString& idVutMicro, const QString& localDestino,
                                   const QString& codigoInsumo, std::optional<QString>* naoNumero = nullptr);

private:
    ComandoPreparado m_consulta;
};

std::optional<QString> CalculaQtTotInsPorLoc(ConexaoRef& cn, const QString& idVutMicro, const QString& localDestino,
                                             const QString& codigoInsumo);

} // namespace vut
