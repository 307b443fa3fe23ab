#pragma once
// Fields of a record file's line as the readers store them. Every result is real text, never
// a null QString: an empty value binds as empty text, not as NULL.
#include <QString>

#include <optional>

namespace vut {

// The characters at 1-based positions.
QString campo(const QString& linha, int inicio, int largura);

// YYYYMMDD as DDMMYYYY, unvalidated.
QString dataArquivo(const QString& aaaammdd);

// A field of `largura` zeros means "not given": empty text, otherwise the field as read.
QString semZeros(const QString& texto, int largura);

// Digits with `casas` implied decimals as stored text ("00000001234500", 5 -> "12,34500");
// digits reading as zero, and empty text, give empty text.
QString decimalDeDigitos(const QString& digitos, int casas);
// The same for an amount the windows store as a zero when the clerk types one (a rate, a
// coefficient) or leaves it blank (freight and insurance): digits reading as zero give that zero
// as the window stores it ("0,00"); empty text, a field of blanks, stays empty.
QString decimalOuZero(const QString& digitos, int casas);

// The decimal fields of one record line as the reader stores them. A field is read as digits
// only, blanks on its left as zeros (DigitosCampoNumerico); a field that is no number gives empty
// text here and is remembered, so that the reader stops before it writes the record, naming the
// field, instead of storing another value than the file's.
class DecimaisRegistro {
public:
    explicit DecimaisRegistro(const QString& linha) : m_linha(linha) {}
    // The field at the 1-based column `inicio`, `largura` characters, as stored text of `casas`
    // decimals.
    QString operator()(int inicio, int largura, int casas);
    // The same for an amount the window stores as a zero (decimalOuZero).
    QString zeroGuardado(int inicio, int largura, int casas);
    // The field's digits; nothing, remembered, when it is no number.
    std::optional<QString> digitos(int inicio, int largura);
    // The first column of the leftmost field read that was no number; 0 when every one was.
    int colunaInvalida() const { return m_coluna; }

private:
    const QString& m_linha;
    int m_coluna = 0;
};

// The field without its leading zeros ("0102" -> "102"); zero gives empty text.
QString semZerosEsquerda(const QString& texto);

// Whether a field holds nothing but blanks (character 32), or nothing at all.
bool soBrancos(const QString& texto);

} // namespace vut
