/*
 * Computes an insumo's total at a destination exactly and checks it against the record's field.
 * ConsultaQtTotInsPorLoc prepares the join once, and calcula runs it for one triple. For each row,
 * calcula multiplies the quantity sent by the quantity per product as decimal digit strings, adds
 * the products, and rounds the sum to five decimals through Decimal. TotalInsumoExcedidoDoItem
 * lists an item's distinct insumo and destination pairs, runs calcula on each, and stops at the
 * first total TotalInsumoCabe refuses.
 */
#include "database/TotalInsumo.h"

#include "checks/CamposArquivo.h"
#include "core/Decimal.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vut {
namespace {

// A signed decimal as the digits of an integer and the number of them that are decimals. Digit
// strings keep any number of digits: two quantities of 14 digits multiply to 28, more than
// a 64-bit integer holds.
struct Exato {
    bool negativo = false;
    // Only the magnitude is kept here; the sign is in negativo and the value is digitos divided by
    // 10^casas, so -1,25 is negativo, "125", casas 2.
    std::string digitos = "0"; // no leading zeros
    int casas = 0;
};

// An all-zero string becomes "0", so zero has one spelling and comparaMagnitude can order strings
// by length first.
void tiraZeros(std::string& d)
{
    const std::size_t i = d.find_first_not_of('0');
    d = i == std::string::npos ? std::string("0") : d.substr(i);
}

// With no leading zeros, a longer string is the larger number; strings of equal length compare
// digit by digit, which is numeric order.
int comparaMagnitude(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

std::string somaMagnitude(const std::string& a, const std::string& b)
{
    std::string r;
    int vaiUm = 0;
    // The loop runs on while a carry remains, so "99" plus "1" gives "100".
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || vaiUm; ++i) {
        int s = vaiUm;
        if (i < a.size())
            s += a[a.size() - 1 - i] - '0';
        if (i < b.size())
            s += b[b.size() - 1 - i] - '0';
        r.push_back(char('0' + s % 10));
        vaiUm = s / 10;
    }
    std::reverse(r.begin(), r.end());
    tiraZeros(r);
    return r;
}

// a - b, with a not smaller than b.
std::string subtraiMagnitude(const std::string& a, const std::string& b)
{
    std::string r;
    int emprestimo = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        int s = (a[a.size() - 1 - i] - '0') - emprestimo - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
        // Worked example, "100" minus "1": the last digit gives -1, so it borrows and writes 9,
        // then the middle digit gives -1 and writes 9, and the result "099" is trimmed to "99".
        emprestimo = s < 0;
        r.push_back(char('0' + (s + 10) % 10));
    }
    std::reverse(r.begin(), r.end());
    tiraZeros(r);
    return r;
}

std::string multiplicaMagnitude(const std::string& a, const std::string& b)
{
    // Digit i of a times digit j of b lands in cell i+j+1, which leaves cell 0 for the final
    // carry. For "12" times "3", cells 036 give "36". Cells may pass 9 until the carry pass below.
    std::vector<int> r(a.size() + b.size(), 0);
    for (std::size_t i = a.size(); i-- > 0;)
        for (std::size_t j = b.size(); j-- > 0;)
            r[i + j + 1] += (a[i] - '0') * (b[j] - '0');
    for (std::size_t k = r.size(); k-- > 1;) {
        r[k - 1] += r[k] / 10;
        r[k] %= 10;
    }
    std::string s;
    for (int d : r)
        s.push_back(char('0' + d));
    tiraZeros(s);
    return s;
}

// The stored quantity; empty text, or text that is no number, counts as zero.
Exato le(const QVariant& valor)
{
    Exato e;
    const std::optional<Decimal> d = Decimal::le(valor.toString());
    // Text Decimal cannot read leaves the default Exato, which is zero.
    if (!d)
        return e;
    e.negativo = d->negativo();
    // The integer and fraction digits are joined and casas counts the fraction's digits, so "1,50"
    // gives "150" with casas 2.
    e.digitos = (d->parteInteira() + d->parteFracao()).toStdString();
    tiraZeros(e.digitos);
    e.casas = int(d->parteFracao().size());
    return e;
}

// The stored quantity read as a record file carries numbers; nothing when it is no such number.
std::optional<Exato> leComoArquivo(const QVariant& valor)
{
    const QString texto = valor.toString();
    const std::optional<NumeroArmazenado> n = LeNumeroArmazenado(texto);
    if (!n)
        return std::nullopt;
    Exato e;
    // No sign is read on this path, so negativo stays false.
    e.digitos = (n->inteiros.toString() + n->decimais.toString()).toStdString();
    tiraZeros(e.digitos);
    e.casas = int(n->decimais.size());
    return e;
}

Exato multiplica(const Exato& a, const Exato& b)
{
    // The sign is the exclusive or of the two signs and the scales add: 1,5 times 2,25 is "15"
    // times "225", which is "3375" with casas 3, or 3,375.
    return {a.negativo != b.negativo, multiplicaMagnitude(a.digitos, b.digitos), a.casas + b.casas};
}

Exato soma(Exato a, Exato b)
{
    // Both operands are brought to the larger scale by appending zeros: 1,5 plus 0,25 becomes
    // "150" plus "25" with casas 2, which is "175", or 1,75.
    const int casas = std::max(a.casas, b.casas);
    a.digitos.append(std::size_t(casas - a.casas), '0');
    b.digitos.append(std::size_t(casas - b.casas), '0');
    tiraZeros(a.digitos);
    tiraZeros(b.digitos);
    Exato r;
    r.casas = casas;
    if (a.negativo == b.negativo) {
        r.negativo = a.negativo;
        r.digitos = somaMagnitude(a.digitos, b.digitos);
    } else if (comparaMagnitude(a.digitos, b.digitos) >= 0) {
        r.negativo = a.negativo;
        r.digitos = subtraiMagnitude(a.digitos, b.digitos);
    } else {
        r.negativo = b.negativo;
        r.digitos = subtraiMagnitude(b.digitos, a.digitos);
    }
    return r;
}

QString dec5(const Exato& e)
{
    std::string d = e.digitos;
    // At least one integer digit is padded in before the comma: "5" with casas 3 becomes "0005",
    // then "0,005".
    if (d.size() <= std::size_t(e.casas))
        d.insert(0, std::size_t(e.casas) + 1 - d.size(), '0');
    d.insert(d.size() - std::size_t(e.casas), 1, ',');
    const std::optional<Decimal> decimal = Decimal::le(QString::fromStdString((e.negativo ? "-" : "") + d));
    Q_ASSERT(decimal);
    return decimal->arredonda(5).dec(5);
}

} // namespace

ConsultaQtTotInsPorLoc::ConsultaQtTotInsPorLoc(ConexaoRef& cn)
    : m_consulta(cn, QStringLiteral("SELECT DESTINO_ITEM_VUT_MEN.QT_PROD_LOC_DEST, INSUMO_ITEM_VUT_MEN.QT_INSUMO_POR_PROD "
                                    "FROM INSUMO_ITEM_VUT_MEN "
                                    "INNER JOIN ITEM_VUT_MEN ON ITEM_VUT_MEN.ID_ITEM_VUT = INSUMO_ITEM_VUT_MEN.ID_ITEM_VUT "
                                    "INNER JOIN DESTINO_ITEM_VUT_MEN "
                                    "ON DESTINO_ITEM_VUT_MEN.ID_ITEM_VUT = INSUMO_ITEM_VUT_MEN.ID_ITEM_VUT "
                                    "WHERE ITEM_VUT_MEN.ID_VUT_MICRO = ? AND ITEM_VUT_MEN.IND_MOD_INTERNACAO = '3' "
                                    "AND DESTINO_ITEM_VUT_MEN.CD_LOCAL_DESTINO = ? "
                                    "AND INSUMO_ITEM_VUT_MEN.CD_INT_INSUMO = ?"))
{
}

std::optional<QString> ConsultaQtTotInsPorLoc::calcula(const QString& idVutMicro, const QString& localDestino,
                                                       const QString& codigoInsumo, std::optional<QString>* naoNumero)
{
    // Cleared first, so a value left from an earlier call is never reported.
    if (naoNumero)
        naoNumero->reset();
    Recordset rs;
    m_consulta.AbreRecordset({idVutMicro, localDestino, codigoInsumo}, rs);
    // No rows means no such product uses the insumo there, which is told apart from a total of
    // zero.
    if (rs.eof())
        return std::nullopt;
    Exato total;
    for (; !rs.eof(); rs.moveNext()) {
        if (!naoNumero) {
            total = soma(total, multiplica(le(rs.campo(0)), le(rs.campo(1))));
            continue;
        }
        const std::optional<Exato> quantidade = leComoArquivo(rs.campo(0));
        const std::optional<Exato> porProduto = leComoArquivo(rs.campo(1));
        if (!quantidade || !porProduto) {
            *naoNumero = (quantidade ? rs.campo(1) : rs.campo(0)).toString();
            return std::nullopt;
        }
        total = soma(total, multiplica(*quantidade, *porProduto));
    }
    return dec5(total);
}

// A total that is no number counts as fitting; the writer refuses it elsewhere.
bool TotalInsumoCabe(const QString& total)
{
    const std::optional<NumeroArmazenado> numero = LeNumeroArmazenado(total);
    return !numero || (numero->inteiros.size() <= INTEIROS_TOTAL_INSUMO && numero->decimais.size() <= CASAS_TOTAL_INSUMO);
}

QString TotalInsumoExcedido::mensagem() const
{
    return QStringLiteral("A quantidade total do insumo %1 em %2 excederia %3.")
        .arg(insumo.trimmed(), destino.trimmed(), MAIOR_TOTAL_INSUMO);
}

std::optional<TotalInsumoExcedido> TotalInsumoExcedidoDoItem(ConexaoRef& cn, const QString& idVutMicro,
                                                             const QString& idItem, const QString& idInsumo,
                                                             const QString& idDestino)
{
    QString texto = QStringLiteral(
        "SELECT DISTINCT INSUMO_ITEM_VUT_MEN.CD_INT_INSUMO, DESTINO_ITEM_VUT_MEN.CD_LOCAL_DESTINO, "
        "LOCAL_DESTINO.NM_LOCAL_DESTINO "
        "FROM INSUMO_ITEM_VUT_MEN INNER JOIN DESTINO_ITEM_VUT_MEN "
        "ON DESTINO_ITEM_VUT_MEN.ID_ITEM_VUT = INSUMO_ITEM_VUT_MEN.ID_ITEM_VUT "
        "LEFT JOIN LOCAL_DESTINO ON LOCAL_DESTINO.CD_LOCAL_DESTINO = DESTINO_ITEM_VUT_MEN.CD_LOCAL_DESTINO "
        "WHERE INSUMO_ITEM_VUT_MEN.ID_ITEM_VUT = ?");
    // The row identifiers are bound as integers.
    QVariantList valores{idItem.toLongLong()};
    if (!idInsumo.isEmpty()) {
        texto += QStringLiteral(" AND INSUMO_ITEM_VUT_MEN.ID_INSUMO_ITEM = ?");
        valores << idInsumo.toLongLong();
    }
    if (!idDestino.isEmpty()) {
        texto += QStringLiteral(" AND DESTINO_ITEM_VUT_MEN.ID_DEST_PRODUTO = ?");
        valores << idDestino.toLongLong();
    }
    Recordset pares;
    // When the pair query fails, the item is reported as exceeding nothing.
    if (!AbreRecordset(cn, Sql(texto, valores), pares))
        return std::nullopt;
    ConsultaQtTotInsPorLoc consulta(cn);
    for (; !pares.eof(); pares.moveNext()) {
        const QString insumo = pares.texto(0);
        const QString destino = pares.texto(1);
        // The writer's own computation; a quantity that is no number is the writer's to name.
        std::optional<QString> naoNumero;
        // A total that is nothing, because no row matched or a quantity is no number, is passed
        // over here.
        const std::optional<QString> total = consulta.calcula(idVutMicro, destino, insumo, &naoNumero);
        if (total && !TotalInsumoCabe(*total)) {
            const QString nome = pares.texto(2);
            // The destination's code stands in when LOCAL_DESTINO has no name for it.
            return TotalInsumoExcedido{insumo, nome.trimmed().isEmpty() ? destino : nome};
        }
    }
    return std::nullopt;
}

std::optional<QString> CalculaQtTotInsPorLoc(ConexaoRef& cn, const QString& idVutMicro, const QString& localDestino,
                                             const QString& codigoInsumo)
{
    // Each call prepares the statement again; a caller asking for many triples keeps one
    // ConsultaQtTotInsPorLoc instead.
    return ConsultaQtTotInsPorLoc(cn).calcula(idVutMicro, localDestino, codigoInsumo);
}

} // namespace vut
