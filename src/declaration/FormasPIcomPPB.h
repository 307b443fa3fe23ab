#pragma once
// What both declaration windows store for a PI com PPB item: its modality, the two kinds of
// reduction document, and the text forms of its quantities and values.
#include <QString>

namespace vut {

// Modality of the PI com PPB items, and the two kinds in CD_TIPO_COEF_REDUCAO.
inline constexpr const char* MODALIDADE_PI_COM_PPB = "2";
inline constexpr const char* TIPO_DCRE = "1";
inline constexpr const char* TIPO_DCR = "2";

// Stored forms, comma, no grouping: quantity "2,50000"; PIS/PASEP and COFINS "0,1250000" with
// at least one integer digit; import duty "10,0000000"; coefficient "45,00".
QString QuantidadeArmazenadaPIcomPPB(const QString& digitado);
// PIS/PASEP and COFINS, optional in both windows: a blank field is stored as the empty text, a
// lone comma as zero. The record file writes both as the same zeros.
QString TributoArmazenadoPIcomPPB(const QString& digitado);
QString ValorIIArmazenadoPIcomPPB(const QString& digitado);
QString CoeficienteArmazenadoPIcomPPB(const QString& digitado);

} // namespace vut
