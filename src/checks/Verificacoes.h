#pragma once
// The shared checks of the entry fields. The CPF, CNPJ and DCR-E checks answer with the box
// their refusal shows (RecusaCNPJ...), for a field rule to say aloud or keep quiet, or show it
// themselves (ValidaCNPJ...); the others only answer and leave the message to the field's rule.
#include "platform/Recusa.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace vut {

// The number a text begins with, as the fields read "zero": blanks (and tabs) are skipped
// anywhere, the digits up to the first other character count, without their leading zeros.
// Empty text means zero ("", "000", "X", "X12", " 0 0"); "12X" gives "12". Kept as text so
// that numbers of any length compare (ComparaNumeros) without limit of size.
QString NumeroInicial(const QString& texto);
inline bool ZeroInicial(const QString& texto) { return NumeroInicial(texto).isEmpty(); }
// Two NumeroInicial results compared as numbers: negative, zero or positive.
int ComparaNumeros(const QString& a, const QString& b);
// A NumeroInicial read as a whole number (codes and cells: small numbers).
qint64 ValorInicial(const QString& texto);

// Mod-11 check digit (the number's last character) of a declaration ("VUT"), "DI" or "DSI"
// number, each weighed with its kind's prefix digit; any other kind weighs the digits alone.
bool ValidaDigitoVerificador(const QString& numero, const QString& tipo);

// None when empty or valid; otherwise why (exclamation, main window's title). A CPF of eleven
// equal digits is refused as a wrong check digit.
std::optional<plat::Recusa> RecusaCPF(const QString& cpf);
std::optional<plat::Recusa> RecusaCNPJ(const QString& cnpj);
// The same, the refusal shown: true when there is none.
bool ValidaCPF(const QString& cpf);
bool ValidaCNPJ(const QString& cnpj);

// None for 9 characters (no check digit) and for 10 with a right check digit; empty and
// shorter numbers are refused with a message of their own (boxes without title).
std::optional<plat::Recusa> RecusaNumeroDCRE(const QString& numero);
bool ValidaNumeroDCRE(const QString& numero);

// True when empty or a four-digit year from 2002 on.
bool ValidaAnoEmissao(const QString& ano);

// Dates as 8-digit day-month-year: false only when the second is before the first;
// a blank date on either side gives true.
bool ComparaDatas(const QString& primeira, const QString& segunda);

// "dd/mm/aaaa" (any separators): true when empty or a date from 1950 to 2100 that exists,
// 29 February only in leap years (2000 and 2024, not 2100).
bool ValidaData(const QString& data);

// A product as the table stores it: its code without the blanks an older database kept around
// it, in the table's own letter case, and its name.
struct ProdutoGuardado {
    QString codigo;
    QString nome;
};
// The product whose code is `codigo`, whatever blanks or case either side has (see
// CodigoProduto.h), read through the shared connection; where the table holds the code in more
// than one spelling, the row spelled as typed, else the first in code order. Not `exato`: the
// code typed so far must already single out one product and be its whole code. None when there
// is no such product.
std::optional<ProdutoGuardado> BuscaProduto(const QString& codigo, bool exato);
// The exact lookup for many codes in one run (every code of a declaration copied): a code
// stored as typed costs the one indexed lookup until the first that is not has the table read
// once, by key; every further one is found there. For a run that adds no product.
class ProdutosDaTabela {
public:
    std::optional<ProdutoGuardado> busca(const QString& codigo);

private:
    bool m_lidos = false;
    QHash<QString, QList<ProdutoGuardado>> m_porChave;
};
// The exact lookup for the spellings of one product (a code typed, against the declaration's
// rows under other spellings): the table's rows of that product, read once through the key's
// index at the first lookup. The product each spelling of `codigo` names, as BuscaProduto gives
// its code; none for a code of another product.
class GrafiasDoProduto {
public:
    explicit GrafiasDoProduto(const QString& codigo) : m_codigo(codigo) {}
    std::optional<ProdutoGuardado> busca(const QString& codigo);

private:
    QString m_codigo;
    std::optional<QList<ProdutoGuardado>> m_guardados;
};
// That product's name, or empty text.
QString BuscaNomeProduto(const QString& codigo, bool exato);

} // namespace vut
