#pragma once
// Masked entry field. With a mask ("#" a digit position, any other character punctuation
// shown in the field, blank prompt) the value is its digits; without a mask it is a text box
// whose display format (for example "#,##0.00") is shown only while it has no focus.
#include "platform/CampoTexto.h"

namespace plat {

class CampoMascarado : public CampoTexto {
    Q_OBJECT
public:
    explicit CampoMascarado(QWidget* parent = nullptr);

    // "##.###.###/####-##"; empty for a field without mask.
    QString mascara() const { return m_mascara; }
    void defineMascara(const QString& mascara);

    // Display format applied while the field has no focus ("#,##0.00", "###,###,##0.00000"...);
    // empty shows the text as typed.
    QString formato() const { return m_formato; }
    void defineFormato(const QString& formato);

    // Masked: the text with its punctuation, or empty while no digit has been typed.
    // Without mask: the text as typed (never the display form).
    QString texto() const override;
    // Masked: digits are laid into the positions in order, punctuation in the text skipped.
    void defineTexto(const QString& t) override;
    // The digits without the mask's punctuation (the text itself without mask).
    QString digitos() const;
    // Masked: one character per digit position of the mask, in order, its digit or a blank
    // where none stands, so a digit is never read in another's place ("10/ 2/2005" gives
    // "10 22005"); empty while no digit has been typed. Without mask: the text.
    QString digitosNosLugares() const;

    // Masked: the digits in their places (see digitosNosLugares). Without mask: the text.
    QString valor() const override { return digitosNosLugares(); }

    bool apagaAntesDoCursor() override;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void aoMudarTexto() override;

private:
    // The first digit position still blank; the end of the text when every one is typed.
    int primeiraVaga() const;
    bool exibeFormato() const;
    void mostraValor();
    void mostraFormatado();
    bool m_exibindoFormato = false;

    QString m_mascara;
    QString m_formato;
    QString m_valor; // the text as typed, while the display form is shown
};

} // namespace plat
