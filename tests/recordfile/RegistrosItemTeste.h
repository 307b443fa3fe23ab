/*
 * Builds the fixed-width item records of an individual declaration's file, field by field, for
 * tests. Each RegNN struct holds one record type's fields as byte strings whose defaults form a
 * consistent sample. Its bytes() writes the two-character type, then passes every field to campo
 * with that field's width, in record order. A test overwrites only the members it cares about
 * before calling bytes(). individualCom puts such records after the four opening records from
 * inicioIndividual and hands the whole list to arquivo, and relatorio gives the report text
 * expected after a successful import.
 */
#pragma once
// The item records of an individual declaration's file, field by field, for the reader's tests
// and its fuzz seeds.
#include "ArquivoTeste.h"

#include <QString>
#include <QStringList>

namespace teste::arquivo {

// Fills with the digit character '0', not NUL bytes: zeros(5) is "00000".
inline QByteArray zeros(int n) { return QByteArray(n, '0'); }
// The blank-filled counterpart of zeros.
inline QByteArray brancos(int n) { return QByteArray(n, ' '); }

struct Reg11 {
    QByteArray item = "001", ncm = "12345678", codigo = "PROD1", destino = "1", nome = "PRODUTO UM";
    QByteArray justII, aliqII = zeros(5), justIPI, aliqIPI = zeros(5), unidade = "UN";
    QByteArray qtNfs = "00000001234500", qtEst = "00000000000500", vlNfs = "00000000000000012345",
               ipi = "000000000001000", resto = zeros(34);
    QByteArray bytes() const
    {
        // The widths given to campo add up to 705 after the type "11". The two 253-wide fields are
        // justII and justIPI, each followed by its 5-wide aliqII or aliqIPI.
        return "11" + campo(item, 3) + campo(ncm, 8) + campo(codigo, 15) + campo(destino, 1) + campo(nome, 45)
               + campo(justII, 253) + campo(aliqII, 5) + campo(justIPI, 253) + campo(aliqIPI, 5) + campo(unidade, 20)
               + campo(qtNfs, 14) + campo(qtEst, 14) + campo(vlNfs, 20) + campo(ipi, 15) + campo(resto, 34);
    }
};

struct Reg12 {
    QByteArray cnpj = "11222333000144", serie = "A1", numero = "000456", item = "002", data = "20090701",
               cfop = "0102", dl288 = "S", obsoleto = "N", qt = "00000000100000", vlUnit = "00000000000012345678",
               total = "000000000012345";
    QByteArray bytes() const
    {
        // The widths here add up to 91 after "12". cnpj shares its default with Reg34.
        return "12" + campo(cnpj, 14) + campo(serie, 5) + campo(numero, 6) + campo(item, 3) + campo(data, 8)
               + campo(cfop, 4) + campo(dl288, 1) + campo(obsoleto, 1) + campo(qt, 14) + campo(vlUnit, 20)
               + campo(total, 15);
    }
};

struct Reg13 {
    QByteArray di = "0912345678", diAntiga = zeros(15), adicao = "001", itemAdicao = "02", dl288 = "S",
               obsoleto = "N", qt = "00000000200000", vlUnit = "00000000000000100000", moeda = "220",
               frete = "00000000000000020000", moedaFrete = "220", seguro = "00000000000000003000",
               moedaSeguro = "978", total = "000000000050000", suspensao = "S";
    QByteArray bytes() const
    {
        // The widths add up to 131 after "13". Every moeda field is 3 wide and follows its 20-wide
        // value, as in Reg14.
        return "13" + campo(di, 10) + campo(diAntiga, 15) + campo(adicao, 3) + campo(itemAdicao, 2) + campo(dl288, 1)
               + campo(obsoleto, 1) + campo(qt, 14) + campo(vlUnit, 20) + campo(moeda, 3) + campo(frete, 20)
               + campo(moedaFrete, 3) + campo(seguro, 20) + campo(moedaSeguro, 3) + campo(total, 15)
               + campo(suspensao, 1);
    }
};

struct Reg14 {
    QByteArray dsi = "0987654321", dsiAntiga = zeros(15), bem = "003", qt = "00000000300000",
               vlUnit = "00000000000000400000", moeda = "220", frete = "00000000000000050000", moedaFrete = "220",
               seguro = "00000000000000006000", moedaSeguro = "220", suspensao = "N";
    QByteArray bytes() const
    {
        // The widths add up to 112 after "14". The layout is Reg13's without adicao, itemAdicao,
        // dl288, obsoleto and total.
        return "14" + campo(dsi, 10) + campo(dsiAntiga, 15) + campo(bem, 3) + campo(qt, 14) + campo(vlUnit, 20)
               + campo(moeda, 3) + campo(frete, 20) + campo(moedaFrete, 3) + campo(seguro, 20)
               + campo(moedaSeguro, 3) + campo(suspensao, 1);
    }
};

struct Reg21 {
    QByteArray item = "002", destino = "1", dcre = "0000001234", codigo = "PROD2", dcr = zeros(9),
               nome = "PRODUTO DOIS", vlII = "00000000000001500000", coeficiente = "04550", qt = "00000000700000",
               qtDestino = zeros(14), unidade = "KG", pis = "00000000000000165000", cofins = "00000000000000760000";
    QByteArray bytes() const
    {
        // The widths add up to 196 after "21".
        return "21" + campo(item, 3) + campo(destino, 1) + campo(dcre, 10) + campo(codigo, 15) + campo(dcr, 9)
               + campo(nome, 45) + campo(vlII, 20) + campo(coeficiente, 5) + campo(qt, 14) + campo(qtDestino, 14)
               + campo(unidade, 20) + campo(pis, 20) + campo(cofins, 20);
    }
};

struct Reg41 {
    QByteArray item = "003", ncm = "87654321", codigo = "PROD3", nome = "PRODUTO TRES", unidade = "PC",
               qtNfs = "00000000400000", qtEst = "00000000000000", vlNfs = "00000000000000250000", resto = zeros(43);
    QByteArray bytes() const
    {
        // The widths add up to 182 after "41", with resto taking the last 43.
        return "41" + campo(item, 3) + campo(ncm, 8) + campo(codigo, 15) + campo(nome, 45) + campo(unidade, 20)
               + campo(qtNfs, 14) + campo(qtEst, 14) + campo(vlNfs, 20) + campo(resto, 43);
    }
};

// PI sem PPB item and its insumos.
struct Reg31 {
    // The default destinos is "1" and 14 zeros, then three groups of a blank and 14 zeros:
    // 1+14+3×15 = 60 bytes, exactly the width bytes() gives it.
    QByteArray item = "004", codigo = "PSP1", nome = "PRODUTO SEM PPB", unidade = "UN", ncm = "12345678",
               qtNfs = "00000000300000", vlNfs = "00000000000000500000",
               destinos = "1" + zeros(14) + " " + zeros(14) + " " + zeros(14) + " " + zeros(14);
    QByteArray bytes() const
    {
        return "31" + campo(item, 3) + campo(codigo, 15) + campo(nome, 45) + campo(unidade, 20) + campo(ncm, 8)
               + campo(qtNfs, 14) + campo(vlNfs, 20) + campo(destinos, 60);
    }
};

struct Reg32 {
    // dono "PSP1" and item "004" match Reg31's codigo and item, and codigo "INS1" is the one Reg33
    // repeats. With the defaults, records 31, 32 and 33 therefore name the same item, and changing
    // such a key in only one of them breaks that link.
    QByteArray item = "004", dono = "PSP1", codigo = "INS1", ncm = "87654321", nome = "INSUMO UM", unidade = "KG",
               qt = "00000000150000";
    QByteArray bytes() const
    {
        return "32" + campo(item, 3) + campo(dono, 15) + campo(codigo, 15) + campo(ncm, 8) + campo(nome, 45)
               + campo(unidade, 20) + campo(qt, 14);
    }
};

struct Reg33 {
    QByteArray item = "004", codigo = "INS1", total = "00000001000000", destino = "0", justII, aliqII = zeros(5),
               justIPI, aliqIPI = zeros(5), resto = zeros(14);
    QByteArray bytes() const
    {
        return "33" + campo(item, 3) + campo(codigo, 15) + campo(total, 14) + campo(destino, 1) + campo(justII, 253)
               + campo(aliqII, 5) + campo(justIPI, 253) + campo(aliqIPI, 5) + campo(resto, 14);
    }
};

struct Reg34 {
    // resto is 15 blanks and a "0", the 16 bytes bytes() expects. Reg35 and Reg36 use the same
    // filler.
    QByteArray cnpj = "11222333000144", serie = "B", numero = "000789", item = "001", data = "20090601", cfop = "0102",
               dl288 = "S", qt = "00000000100000", vlUnit = "00000000000001000000", resto = brancos(15) + "0";
    QByteArray bytes() const
    {
        return "34" + campo(cnpj, 14) + campo(serie, 5) + campo(numero, 6) + campo(item, 3) + campo(data, 8)
               + campo(cfop, 4) + campo(dl288, 1) + campo(qt, 14) + campo(vlUnit, 20) + campo(resto, 16);
    }
};

struct Reg35 {
    QByteArray di = "0911111111", diAntiga = zeros(15), adicao = "002", itemAdicao = "03", dl288 = "S",
               qt = "00000000200000", vlUnit = "00000000000000100000", moeda = "220", frete = "00000000000000020000",
               moedaFrete = "220", seguro = "00000000000000003000", moedaSeguro = "978", resto = brancos(15) + "0",
               suspensao = "S";
    QByteArray bytes() const
    {
        return "35" + campo(di, 10) + campo(diAntiga, 15) + campo(adicao, 3) + campo(itemAdicao, 2) + campo(dl288, 1)
               + campo(qt, 14) + campo(vlUnit, 20) + campo(moeda, 3) + campo(frete, 20) + campo(moedaFrete, 3)
               + campo(seguro, 20) + campo(moedaSeguro, 3) + campo(resto, 16) + campo(suspensao, 1);
    }
};

struct Reg36 {
    // Here resto sits between qt and vlUnit, not after moedaSeguro as in Reg35. The members are
    // listed in the order bytes() writes them.
    QByteArray dsi = "0922222222", dsiAntiga = zeros(15), bem = "004", qt = "00000000300000",
               resto = brancos(15) + "0", vlUnit = "00000000000000400000", moeda = "220",
               frete = "00000000000000050000", moedaFrete = "220", seguro = "00000000000000006000", moedaSeguro = "220",
               suspensao = "N";
    QByteArray bytes() const
    {
        return "36" + campo(dsi, 10) + campo(dsiAntiga, 15) + campo(bem, 3) + campo(qt, 14) + campo(resto, 16)
               + campo(vlUnit, 20) + campo(moeda, 3) + campo(frete, 20) + campo(moedaFrete, 3) + campo(seguro, 20)
               + campo(moedaSeguro, 3) + campo(suspensao, 1);
    }
};

// The import report of a run that read `registros` lines.
inline QString relatorio(int registros, int incluidos, int alterados, int unidades, const QString& id)
{
    QStringList l{QStringLiteral("Relatório da importação:"), QString(),
                  QStringLiteral("- %1 registros importados.").arg(registros)};
    // Zero counts leave their lines out. For example, relatorio(5, 0, 2, 0, id) gives the header,
    // a blank line, "- 5 registros importados.", "- 2 produtos alterados.", a blank line and the
    // two closing lines.
    if (incluidos)
        l << QStringLiteral("- %1 produtos cadastrados.").arg(incluidos);
    if (alterados)
        l << QStringLiteral("- %1 produtos alterados.").arg(alterados);
    if (unidades)
        l << QStringLiteral("- %1 unidades de medida cadastradas.").arg(unidades);
    // The blank after "sucesso!" belongs to the expected text.
    l << QString() << QStringLiteral("O arquivo foi importado com sucesso! ")
      << QStringLiteral("Número de identificação: ") + id;
    // Lines are separated by a lone carriage return, not CRLF, with none after the identification
    // line.
    return l.join(QLatin1Char('\r'));
}

// The records before the items of an individual declaration, and its file with the items given.
inline QList<QByteArray> inicioIndividual(const QByteArray& numeroNota = "000123")
{
    Cabecalho c;
    // Only tipoVUT and numero are changed from Cabecalho's defaults.
    c.tipoVUT = '1';
    c.numero = numeroNota;
    // The order is header, Geral, registro02('N'), registro03(); items from individualCom come
    // after these four.
    return {c.bytes(), Geral{}.bytes(), registro02('N'), registro03()};
}

inline QByteArray individualCom(const QList<QByteArray>& itens, const QByteArray& numeroNota = "000123")
{
    // The items keep the order given. numeroNota reaches only the header's numero.
    return arquivo(inicioIndividual(numeroNota) + itens);
}

} // namespace teste::arquivo
