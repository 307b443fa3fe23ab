#pragma once
// The item record writers of the walks: each appends the records of the current item (and its
// sub-records) to the open record file, reading the item from the writer context.
#include "recordfile/ContextoGravacao.h"

namespace vut {

// Appends one record of the layout, its fields filled from the values in order.
inline void GravaRegistroItem(ContextoGravacao& c, const LayoutRegistro& layout, std::initializer_list<QVariant> valores)
{
    c.ArquivoVUT->grava(layout, valores);
}

// The value only when the condition holds; otherwise the field's absent value (zeros or blanks).
inline QVariant ValorSe(bool condicao, const QVariant& valor)
{
    return condicao ? valor : QVariant();
}

// The four values of a row of differing tax rates (II justification and rate, IPI justification
// and rate) from the layout's field `primeiro` on: the reader reads a rate only beside its
// justification, so a rate without one stops the write.
void ExigeJustificativas(const LayoutRegistro& layout, std::size_t primeiro, const std::array<QVariant, 4>& aliquotas);

// PE product, records 11 to 14.
void GeraRegistro11Mensal(ContextoGravacao& c);
void GeraRegistro11Individual(ContextoGravacao& c);
// PI com PPB item, record 21.
void GeraRegistro21Mensal(ContextoGravacao& c);
void GeraRegistro21Individual(ContextoGravacao& c);
// PI sem PPB product, records 31 to 36.
void GeraRegistro31Mensal(ContextoGravacao& c);
void GeraRegistro31Individual(ContextoGravacao& c);

} // namespace vut
