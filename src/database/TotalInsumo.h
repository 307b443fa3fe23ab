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

// What the record file carries of such a total (record 33): nine integers and five decimals.
inline constexpr int INTEIROS_TOTAL_INSUMO = 9;
inline constexpr int CASAS_TOTAL_INSUMO = 5;
inline const QString MAIOR_TOTAL_INSUMO = QStringLiteral("999.999.999,99999");

// Whether a total as calcula gives it fits the record's field. Text that is no number is not
// this judgement's: the writer refuses it on its own.
bool TotalInsumoCabe(const QString& total);

// An insumo whose total at a destination the record could not carry.
struct TotalInsumoExcedido {
    QString insumo;  // CD_INT_INSUMO
    QString destino; // the destination's name (its code when LOCAL_DESTINO has none)
    QString mensagem() const;
};

// The totals an include or alter of one PI sem PPB item's rows touches, computed by calcula on
// what the transaction now holds, as the writer will: each insumo of the item at each of its
// destinations, limited to the insumo row `idInsumo` and to the destination row `idDestino`
// where given. The first that would not fit, or nothing.
std::optional<TotalInsumoExcedido> TotalInsumoExcedidoDoItem(ConexaoRef& cn, const QString& idVutMicro,
                                                             const QString& idItem, const QString& idInsumo,
                                                             const QString& idDestino);

std::optional<QString> CalculaQtTotInsPorLoc(ConexaoRef& cn, const QString& idVutMicro, const QString& localDestino,
                                             const QString& codigoInsumo);

} // namespace vut
