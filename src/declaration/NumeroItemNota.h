#pragma once
// The item numbers of an outgoing invoice: one number per item, whatever the item's modality.
// Pages store the number in their own form (padded to three digits or as typed), so numbers
// are compared as whole numbers: "5", "05" and "005" are one item number.
#include <QString>

namespace vut {

namespace msg {
inline const QString ITEM_JA_INCLUIDO = QStringLiteral("O número de item informado já foi incluído anteriormente.");
} // namespace msg

// Whether two item numbers are the same whole number (blanks around them aside). Texts that
// are no number are compared as text, trimmed.
bool MesmoNumeroItem(const QString& a, const QString& b);

// Whether an item of the invoice `idNfs`, of any modality, already has this number.
bool NumeroItemOcupado(qint64 idNfs, const QString& numero);

} // namespace vut
