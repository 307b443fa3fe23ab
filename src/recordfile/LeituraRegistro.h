#pragma once
// What every item record reader does before it writes: the length test, the NCM test and the
// parent test, each stopping the run with its message.
#include "recordfile/ContextoRestauracao.h"

#include <QString>

namespace vut {

// "Erro no ", the line number, "º registro (registro NN) - " and the text, critical icon.
bool paraErroRegistro(ContextoRestauracao& ctx, const QString& tipo, const QString& texto);

// A record that may come shorter: extended with blanks up to `maximo`; a longer one stops.
bool tamanhoAte(ContextoRestauracao& ctx, const QString& tipo, int maximo);
// A record of exactly `tamanho` characters.
bool tamanhoExato(ContextoRestauracao& ctx, const QString& tipo, int tamanho);

// The NCM code must be registered.
bool exigeNCM(ContextoRestauracao& ctx, const QString& tipo, const QString& ncm);

// A document record needs an item of this file before it: a key left from nothing, or from
// another declaration, would attach it to a foreign item.
bool exigeItem(ContextoRestauracao& ctx);

// The two justifications of differing II and IPI rates and their rates, as records 11 and 33
// carry them: a rate counts only beside its justification, whatever digits the file has for it.
struct JustificativasAliquota {
    QString vArqJustII = QStringLiteral("");
    QString vArqAliqII = QStringLiteral("");
    QString vArqJustIPI = QStringLiteral("");
    QString vArqAliqIPI = QStringLiteral("");
    // At least one justification is not all blanks: the record has a justification row.
    bool alguma = false;
};
// Positions (1-based) of the II justification (253 characters) and its rate (5), then the
// IPI's likewise.
JustificativasAliquota leJustificativas(const QString& linha, int justII, int aliqII, int justIPI, int aliqIPI);

} // namespace vut
