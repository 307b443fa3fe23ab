#pragma once
// Exact decimal text. Money and quantities reach 13 integer and 7 decimal digits, more than a
// double holds exactly, so they are kept and formatted as digits, never as binary floating point,
// and with the comma of the system's data whatever the process locale is.
#include <QString>
#include <optional>

namespace vut {

class Decimal {
public:
    Decimal() = default;

    // Reads "123", "-1234,5", ",5", "12," (comma as the decimal mark; no grouping).
    // A lone "," or an empty text reads as zero. Anything else gives nothing.
    static std::optional<Decimal> le(const QString& texto);
    // The same, also accepting "." as grouping ("1.234,56"), as the display formats show.
    static std::optional<Decimal> leFormatado(const QString& texto);

    bool ehZero() const;
    bool negativo() const { return m_negativo && !ehZero(); }

    // Rounded half away from zero to `casas` decimals.
    Decimal arredonda(int casas) const;

    // "dec N": comma, exactly N decimals, no grouping ("1234,50").
    QString dec(int casas) const;
    // Display form: "." grouping of thousands when asked, comma, exactly N decimals
    // ("#,##0.00" -> formata(2, true) -> "1.234,50").
    QString formata(int casas, bool agrupaMilhar = true) const;

    // Display format of the pages' fields and grids, with comma and "." grouping:
    // "#,##0.00", "#,###,###,###,##0.0000000", "###,###,##0.00000", "##0.00", "###0.00",
    // "0.00000", "#0.0000000". A "," in the format groups thousands, the digits after "."
    // are the decimals (rounded half away from zero), the "0"s before it the least integer
    // digits (",5" in "##0.00" shows "0,50"; in "#.00" it shows ",50").
    QString formataComo(const QString& formato) const;

    QString parteInteira() const { return m_inteiro; }
    QString parteFracao() const { return m_fracao; }

    int compara(const Decimal& outro) const;
    bool operator==(const Decimal& o) const { return compara(o) == 0; }
    bool operator<(const Decimal& o) const { return compara(o) < 0; }

private:
    bool m_negativo = false;
    QString m_inteiro = QStringLiteral("0"); // no leading zeros
    QString m_fracao;                        // any number of digits
};

// Convenience: the dec N form of a decimal text, or the text itself when it is no number.
QString FormataDec(const QString& texto, int casas);
// The display form of a decimal text under a format (see Decimal::formataComo); an empty
// text stays empty and a text that is no number is returned as it is.
QString FormataNumero(const QString& texto, const QString& formato);

} // namespace vut
