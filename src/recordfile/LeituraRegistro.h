#pragma once
// What every item record reader does before it writes: the length test, the NCM test and the
// parent test, each stopping the run with its message.
#include "recordfile/ContextoRestauracao.h"
#include "recordfile/CamposRegistro.h"

#include <QString>
#include <QVariantList>

namespace vut {

// "Erro no ", the line number, "º registro (registro NN) - " and the text, critical icon.
bool paraErroRegistro(ContextoRestauracao& ctx, const QString& tipo, const QString& texto);

// A record that may come shorter: extended with blanks up to `maximo`; a longer one stops.
bool tamanhoAte(ContextoRestauracao& ctx, const QString& tipo, int maximo);
// A record of exactly `tamanho` characters.
bool tamanhoExato(ContextoRestauracao& ctx, const QString& tipo, int tamanho);

// Every decimal field the record's reader read must have been a number: the first column of the
// leftmost one that was not stops the run.
bool exigeNumeros(ContextoRestauracao& ctx, const QString& tipo, const DecimaisRegistro& n);

// The NCM code must be registered.
bool exigeNCM(ContextoRestauracao& ctx, const QString& tipo, const QString& ncm);

// A document record needs an item of this file before it: a key left from nothing, or from
// another declaration, would attach it to a foreign item.
bool exigeItem(ContextoRestauracao& ctx);
// The same for a monthly document record: it needs a destination of this file's records 11.
bool exigeDestino(ContextoRestauracao& ctx);
// Records 33 to 36 need an insumo of this file's records 32 before them: a key left by an
// earlier restore would attach them to another declaration's insumo.
bool exigeInsumo(ContextoRestauracao& ctx);

// Product and unit as the file names them; the unit name the item is to store, the one its unit
// is registered under (see CadastraUnidadeMedida), and in `codigo` the code it is to store (see
// CadastraProduto). The name becomes the latest one read (vNomeProduto).
QString cadastraProdutoEUnidade(ContextoRestauracao& ctx, QString& codigo, const QString& nome,
                                const QString& unidade);

// Record 21's coefficient document: "1" with the DCR-E number (7-16), "2" with the DCR number
// (32-40), which wins when the record carries both; neither gives two empty texts.
struct DocumentoCoeficiente {
    QString tipo = QStringLiteral("");
    QString numero = QStringLiteral("");
};
DocumentoCoeficiente documentoCoeficienteRegistro21(const QString& linha);

// The PE document records have one layout in both kinds of declaration; their fields converted
// in the order the readers' statements name them.
// Record 12: supplier CNPJ, série, number, item, date, CFOP, Decreto-Lei and obsolete flags,
// quantity, unit value, obsolete total.
QVariantList camposRegistro12(const QString& linha, DecimaisRegistro& n);
// Record 13's DI: number, old number, addition, the addition's item, Decreto-Lei, obsolete and
// suspension flags, quantity.
QVariantList camposDIRegistro13(const QString& linha, DecimaisRegistro& n);
// Record 13's import values: unit value and currency, freight and currency, insurance and
// currency, obsolete total. Freight and insurance of zeros are the value 0 where the DI's flags
// open its values; so is the total of an obsolete DI with `totalGuardado` (the monthly page keeps
// one, the individual none).
QVariantList valoresRegistro13(const QString& linha, DecimaisRegistro& n, bool totalGuardado);
// Record 14's DSI: number, old number, unit value and currency, freight and currency,
// insurance and currency, suspension flag, quantity. The good's number is apart: the two kinds
// keep it differently. Freight and insurance of zeros are the value 0 under the suspension.
QVariantList camposDSIRegistro14(const QString& linha, DecimaisRegistro& n);

// The insumo document records have one layout in both kinds of declaration too; the fields in
// the order both kinds' statements name them.
// Record 34: invoice number, série, item, date, CFOP, supplier CNPJ, Decreto-Lei flag, unit
// value, quantity. `valorSoSobDecreto`: the unit value counts only beside a flag "S", else it is
// empty text.
QVariantList camposRegistro34(const QString& linha, DecimaisRegistro& n, bool valorSoSobDecreto);
// Record 35's DI: number, addition, the addition's item, old number, Decreto-Lei and suspension
// flags, quantity.
QVariantList camposDIRegistro35(const QString& linha, DecimaisRegistro& n);
// Record 35's Decreto-Lei 288/67 values: unit value and currency, freight and currency,
// insurance and currency; freight and insurance of zeros are the value 0 where the flags that
// made the writer give them (`abertos`) open the page's values.
QVariantList valoresRegistro35(const QString& linha, DecimaisRegistro& n, bool abertos);
// Record 36's DSI: number, good's number as read, old number, suspension flag, unit value and
// currency, freight and currency, insurance and currency, quantity. Freight and insurance of
// zeros are the value 0 under the suspension.
QVariantList camposDSIRegistro36(const QString& linha, DecimaisRegistro& n);

// Record 32's steps before its rows, in their order: an item of this file before it, the length,
// the quantity per product (into `quantidade`, stored text) a number, the owning product found by
// its trimmed code ("Insumo não cadastrado!"), the insumo registered as a product under the
// record's name (the latest name read, and the insumo's; the code its rows are to store into
// `codigoInsumo`), then its NCM. The registration comes before the NCM test, so a missing NCM
// leaves it to the run's rollback. False: the run stopped.
bool leInsumoRegistro32(ContextoRestauracao& ctx, QString& quantidade, QString& codigoInsumo);

// Where each kind keeps what record 33 carries: the insumo row's justification row and the
// declaration's total per insumo code.
struct TabelasRegistro33 {
    QString justificativa;      // table keyed by the insumo row
    QString chaveJustificativa; // its key column
    QString total;              // table keyed by declaration and insumo code
    QString colunaTotal;
    // The individual row is made only by a record carrying a justification; the monthly one by
    // the first record 33 after its record 32, empty values included.
    bool justificativaSoInformada;
};
// Record 33 after its length test: its numbers checked, the insumo registered again under
// `nome`, then the justification row of the current insumo row and the declaration's total of the
// code, each inserted only where none exists yet. False: the run stopped.
bool gravaRegistro33(ContextoRestauracao& ctx, const TabelasRegistro33& tabelas, const QString& nome);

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
// IPI's likewise. A rate is read, through `n`, only beside its justification, and there zeros
// are the rate 0 ("0,00").
JustificativasAliquota leJustificativas(const QString& linha, DecimaisRegistro& n, int justII, int aliqII, int justIPI,
                                        int aliqIPI);

} // namespace vut
