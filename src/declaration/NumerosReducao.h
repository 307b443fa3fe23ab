#pragma once
// How the declaration windows show a stored DCR-E or DCR number in their grids and messages.
#include <QString>
#include <QVariant>

namespace vut {

namespace msg {
// The year messages of both windows' DCR-E and DCR numbers.
inline const QString DCRE_ANO = QStringLiteral("Ano deve ser maior ou igual a 2001.");
inline const QString DCR_ANO = QStringLiteral("Ano deve ser menor ou igual a 2001 e maior ou igual a 1990.");
} // namespace msg

// A DCR-E number without its leading zeros: nine characters as "####/#####", ten as
// "####/#####-#"; any other length shows nothing (the row still lists, so it can be mended).
QString NumeroDCREExibido(const QVariant& armazenado);

// A DCR number as a whole number through "00000/0000": zero-filled to nine digits at least,
// the slash before the last four. A stored text that is not all digits shows as it stands.
QString NumeroDCRExibido(const QString& armazenado);

// A DCR number as the messages (and the individual window's grid) show it: its characters
// laid through "@@@@@/@@@@" from the right (a shorter text leaves blanks at the left, a longer
// one keeps its extra characters in front).
QString NumeroDCRMensagem(const QString& armazenado);

// The product-conflict messages, from the number stored with the item found: `inicio` names
// the product ("O produto ABC ", as each message has always begun), the number is shown as
// NumeroDCREExibido or NumeroDCRMensagem show it.
QString ProdutoRelacionadoDCRE(const QString& inicio, const QVariant& numero);
QString ProdutoRelacionadoDCR(const QString& inicio, const QString& numero);

// The rules a DCR-E number's digits obey before an item is written: the year (first four,
// from 2001), then a sequence not all zero (the last five of nine, the last six of ten);
// any other length is invalid. The refusal's message, or empty when the number passes.
// A year that is no number fails its test. `sequenciaNumerica`: a sequence holding anything
// but digits fails as well (otherwise only its zeros are looked at).
QString RecusaNumeroDCRE(const QString& digitos, const QString& mensagemAno, const QString& mensagemInvalido,
                         bool sequenciaNumerica = false);
// The same for a DCR number: nine digits, the year (last four) from 1990 to 2001, then a
// sequence (first five) not all zero.
QString RecusaNumeroDCR(const QString& digitos, const QString& mensagemAno, const QString& mensagemInvalido,
                        bool sequenciaNumerica = false);

} // namespace vut
