/*
 * Builds fixed-width record lines for the file reader's tests. Each struct or function assembles
 * one record from fields that have defaults, `campo` pads or cuts a field to its width, and
 * `arquivo` joins records with CRLF. Only some fields are padded, so a default changed to a wrong
 * length shifts every later field.
 */
#pragma once
// Record files built field by field for the reader's tests: the header, general-data and value
// records of a declaration, with defaults a test changes where it matters.
#include <QByteArray>
#include <QList>
#include <QMap>

namespace teste::arquivo {

inline const QByteArray CRLF = "\r\n";

inline QByteArray campo(const QByteArray& valor, int largura, char enchimento = ' ')
{
    // With truncation on, "AB" at width 5 gives "AB   ", and a longer value is cut to the width.
    return valor.leftJustified(largura, enchimento, true);
}

struct Cabecalho {
    char tipoArquivo = '3';
    QByteArray versao = "02.00";
    char tipoVUT = '2';
    QByteArray anoMes = "200907";
    QByteArray inscricao = "00000012345678";
    QByteArray serie = "1    ";
    QByteArray numero = "000123";
    QByteArray cnpj = "12345678000195";
    QByteArray bytes() const
    {
        // With the defaults the header is 9+1+5+1+6+14+5+6+14 = 61 bytes; version, type and
        // year-month are used as given, unpadded.
        return "00VUT/KOR" + QByteArray(1, tipoArquivo) + versao + QByteArray(1, tipoVUT) + anoMes
               + campo(inscricao, 14) + campo(serie, 5) + campo(numero, 6) + campo(cnpj, 14);
    }
};

struct Geral {
    QByteArray emissao = "20090715";
    QByteArray saida = "20090716";
    QByteArray cfop = "5101";
    QByteArray tipoDestinatario = "1";
    QByteArray destinatario = "98765432000198";
    QByteArray uf = "SP";
    QByteArray saidaAlc = "S";
    QByteArray banco = "001";
    QByteArray agencia = "1234";
    QByteArray conta = "0000000000000056789";
    QByteArray bytes() const
    {
        // The 47 filler bytes stand for fields these tests leave alone. Only the recipient is
        // padded, and the defaults make 113 bytes.
        return "01" + QByteArray(47, 'x') + emissao + saida + cfop + tipoDestinatario + campo(destinatario, 14) + uf
               + saidaAlc + banco + agencia + conta;
    }
};

// Record 02: indicator, then per slot (1-based) its flag and 15-character value.
inline QByteArray registro02(char indicador, const QMap<int, QByteArray>& marcados = {})
{
    QByteArray r = "02" + QByteArray(1, indicador);
    // Each slot is 16 bytes: an unmarked slot is "N" and fifteen zeros. Keys outside 1 to 35 are
    // ignored, so the record is always 3+35×16 = 563 bytes.
    for (int k = 1; k <= 35; ++k)
        r += marcados.contains(k) ? "S" + campo(marcados.value(k), 15) : "N" + QByteArray(15, '0');
    return r;
}

inline QByteArray registro03(const QByteArray& numero = "0000000000", const QByteArray& processo = QByteArray(17, '0'),
                      const QMap<int, QByteArray>& valores = {})
{
    // `numero` and `processo` are not padded. The 33 values follow at 15 bytes each, so the
    // defaults make 524 bytes; keys outside 1 to 33 are ignored.
    QByteArray r = "03" + numero + processo;
    for (int k = 1; k <= 33; ++k)
        r += valores.contains(k) ? campo(valores.value(k), 15) : QByteArray(15, '0');
    return r;
}

inline QByteArray arquivo(const QList<QByteArray>& ls, bool crlfFinal = true)
{
    // An empty list gives an empty array, with no CRLF even when `crlfFinal` is set.
    QByteArray r = ls.join(CRLF);
    if (crlfFinal && !ls.isEmpty())
        r += CRLF;
    return r;
}

} // namespace teste::arquivo
