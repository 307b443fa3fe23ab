#pragma once
// What the acquisition invoice entries of both declaration windows share: the two boxes that
// decide which value an invoice carries, the stored form of its number and the test of its
// CFOP against the year of its emission date.
#include <QString>

namespace plat { class CaixaMarcacao; class CampoTexto; }

namespace vut {

// The Decreto-Lei 288/67 box, the obsolescence box and the value fields they switch. An entry
// without the obsolete goods' total leaves `totalObsoleto` null.
struct CaixasNotaAquisicao {
    plat::CaixaMarcacao* decretoLei = nullptr;
    plat::CaixaMarcacao* obsolescencia = nullptr;
    plat::CampoTexto* valorUnitario = nullptr;
    plat::CampoTexto* totalObsoleto = nullptr;
};

// The Decreto-Lei box's reaction. Unticked, the obsolescence box is unticked first (its own
// reaction runs), so that both values end empty and greyed.
void DecretoLeiNotaClick(const CaixasNotaAquisicao& c);
// The obsolescence box's reaction: the total always starts empty; ticked, it is asked for
// instead of the unit value.
void ObsolescenciaNotaClick(const CaixasNotaAquisicao& c);

namespace NotaAquisicao {
inline constexpr const char* FORMATO_NUMERO = "000000";
}

// The number as stored and as the duplicate tests compare it: six digits, zeros in front.
QString NumeroNotaGuardado(const QString& numero);

// An invoice's number, série and item: what tells it from the other invoices of its owner.
struct IdentidadeNota {
    QString numero;
    QString serie;
    QString item;
    QString cnpj; // the issuer, part of the identity where the page's duplicate key holds it
};
// Whether an alter changes the invoice's identity, the entry against the row it was loaded
// from: série, item and CNPJ trimmed, the number in its stored six digits on both sides, so
// that "1234" typed over a stored "001234" is no change (and the duplicate test, which would
// find the invoice itself, is not run).
bool IdentidadeNotaMudou(const IdentidadeNota& entrada, const IdentidadeNota& linha);

// The CFOP checked against the emission date's digits: empty when it passes (an empty CFOP
// does), otherwise the message.
QString MensagemCFOPAquisicao(const QString& cfop, const QString& digitosData);

// The SQL expression giving a stored number column in its six-digit form, for a duplicate test
// whose rows hold the number as typed.
QString NumeroNotaComparado(const QString& coluna);

} // namespace vut
