#include "checks/Verificacoes.h"

#include "checks/CamposArquivo.h"
#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "platform/MessageBox.h"
#include "reference/CodigoProduto.h"

#include <QStringList>
#include <QVariant>

#include <limits>

namespace vut {

namespace {

const QString MSG_CPF_TAMANHO =
    QStringLiteral("CPF com tamanho inválido (11 dígitos é o correto). Preencha novamente o campo.");
const QString MSG_CPF_ZERADO = QStringLiteral("CPF zerado. Preencha novamente o campo.");
const QString MSG_CPF_DV =
    QStringLiteral("CPF com DV (Dígito de Verificação) inválido. Preencha novamente o campo.");
const QString MSG_CNPJ = QStringLiteral("CNPJ inválido.");
const QString MSG_DCRE_VAZIO = QStringLiteral("Campo deve ser maior que zero.");
const QString MSG_DCRE_TAMANHO = QStringLiteral("Tamanho Invalido");
const QString MSG_DCRE_DV = QStringLiteral("Número de Registro DCR-E com DV Inválido");

bool ehDigito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A character's value in a digit sum: a non-digit weighs nothing.
int valor(QChar c)
{
    return ehDigito(c) ? c.unicode() - u'0' : 0;
}

bool soDigitos(QStringView t)
{
    for (QChar c : t)
        if (!ehDigito(c))
            return false;
    return true;
}

// Only the blank is trimmed, as the fields pad with blanks and nothing else.
QString tiraBrancos(const QString& t)
{
    qsizetype ini = 0, fim = t.size();
    while (ini < fim && t.at(ini) == u' ')
        ++ini;
    while (fim > ini && t.at(fim - 1) == u' ')
        --fim;
    return t.mid(ini, fim - ini);
}

int digitoMod11(int soma)
{
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

// Sum of the first weights.size() characters times their weights.
template <std::size_t N>
int somaPonderada(const QString& t, const int (&pesos)[N])
{
    int soma = 0;
    for (std::size_t i = 0; i < N; ++i)
        soma += pesos[i] * valor(t.at(qsizetype(i)));
    return soma;
}

bool digitoConfere(QChar c, int digito)
{
    return c == QChar(u'0' + digito);
}

void avisa(const QString& texto, plat::Icone icone, const QString& titulo)
{
    plat::MsgBox(texto, icone, plat::Botoes::OK, titulo);
}

} // namespace

QString NumeroInicial(const QString& t)
{
    QString digitos;
    for (QChar c : t) {
        if (c == u' ' || c == u'\t')
            continue;
        if (!ehDigito(c))
            break;
        if (digitos.isEmpty() && c == u'0')
            continue;
        digitos += c;
    }
    return digitos;
}

int ComparaNumeros(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return QString::compare(a, b);
}

qint64 ValorInicial(const QString& texto)
{
    // Past eighteen digits the value no longer fits; such a number is only ever "not zero".
    const QString n = NumeroInicial(texto);
    return n.size() > 18 ? std::numeric_limits<qint64>::max() : n.toLongLong();
}

bool ValidaDigitoVerificador(const QString& numero, const QString& tipo)
{
    // The named kinds weigh a prefix digit in front of the number's own digits.
    QString digitos;
    if (tipo == QLatin1String("VUT"))
        digitos = u'5' + numero;
    else if (tipo == QLatin1String("DI"))
        digitos = u'2' + numero;
    else if (tipo == QLatin1String("DSI"))
        digitos = u'4' + numero;
    else
        digitos = numero.isEmpty() ? QString() : u' ' + numero; // position 1 weighs nothing

    int peso = 1;
    int soma = 0;
    for (qsizetype i = numero.size(); i >= 1; --i) {
        if (++peso == 10)
            peso = 2;
        soma += peso * valor(digitos.at(i - 1));
    }
    const int dv = digitoMod11(soma);
    return !numero.isEmpty() && digitoConfere(numero.back(), dv);
}

namespace {

std::optional<plat::Recusa> Aviso(const QString& texto, plat::Icone icone, const QString& titulo)
{
    return plat::Recusa{texto, icone, titulo};
}

// The box a refusal shows, where the check itself is asked to show it.
bool Mostra(const std::optional<plat::Recusa>& recusa)
{
    if (!recusa)
        return true;
    avisa(recusa->mensagem, recusa->icone, recusa->titulo);
    return false;
}

} // namespace

std::optional<plat::Recusa> RecusaCPF(const QString& cpf)
{
    if (cpf.isEmpty())
        return std::nullopt;
    if (cpf.size() != 11)
        return Aviso(MSG_CPF_TAMANHO, plat::Icone::Exclamacao, TITULO_SISTEMA);
    if (ValorNumericoZero(cpf))
        return Aviso(MSG_CPF_ZERADO, plat::Icone::Exclamacao, TITULO_SISTEMA);
    // Eleven equal digits pass the arithmetic below, but no such CPF is ever issued.
    if (ehDigito(cpf.front()) && cpf.count(cpf.front()) == cpf.size())
        return Aviso(MSG_CPF_DV, plat::Icone::Exclamacao, TITULO_SISTEMA);
    static constexpr int pesos1[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
    const int dv1 = digitoMod11(somaPonderada(cpf, pesos1));
    if (!digitoConfere(cpf.at(9), dv1))
        return Aviso(MSG_CPF_DV, plat::Icone::Exclamacao, TITULO_SISTEMA);
    static constexpr int pesos2[] = {11, 10, 9, 8, 7, 6, 5, 4, 3};
    const int dv2 = digitoMod11(somaPonderada(cpf, pesos2) + dv1 * 2);
    if (!digitoConfere(cpf.at(10), dv2))
        return Aviso(MSG_CPF_DV, plat::Icone::Exclamacao, TITULO_SISTEMA);
    return std::nullopt;
}

std::optional<plat::Recusa> RecusaCNPJ(const QString& cnpj)
{
    if (cnpj.isEmpty())
        return std::nullopt;
    bool valido = cnpj.size() == 14 && !ValorNumericoZero(cnpj);
    if (valido) {
        static constexpr int pesos1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
        static constexpr int pesos2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3};
        const int dv1 = digitoMod11(somaPonderada(cnpj, pesos1));
        const int dv2 = digitoMod11(somaPonderada(cnpj, pesos2) + dv1 * 2);
        valido = digitoConfere(cnpj.at(12), dv1) && digitoConfere(cnpj.at(13), dv2);
    }
    if (!valido)
        return Aviso(MSG_CNPJ, plat::Icone::Exclamacao, TITULO_SISTEMA);
    return std::nullopt;
}

std::optional<plat::Recusa> RecusaNumeroDCRE(const QString& numero)
{
    const QString n = tiraBrancos(numero);
    if (n.isEmpty())
        return Aviso(MSG_DCRE_VAZIO, plat::Icone::Critico, QString());
    if (n.size() < 9)
        return Aviso(MSG_DCRE_TAMANHO, plat::Icone::Critico, QString());
    if (n.size() == 10) {
        static constexpr int pesos[] = {2, 9, 8, 7, 6, 5, 4, 3, 2};
        if (!digitoConfere(n.at(9), digitoMod11(somaPonderada(n, pesos))))
            return Aviso(MSG_DCRE_DV, plat::Icone::Exclamacao, QString());
    }
    return std::nullopt;
}

bool ValidaCPF(const QString& cpf) { return Mostra(RecusaCPF(cpf)); }
bool ValidaCNPJ(const QString& cnpj) { return Mostra(RecusaCNPJ(cnpj)); }
bool ValidaNumeroDCRE(const QString& numero) { return Mostra(RecusaNumeroDCRE(numero)); }

bool ValidaAnoEmissao(const QString& ano)
{
    if (ano.isEmpty())
        return true;
    // Digits only: compared as text, "3abc" would otherwise pass as a year after 2002.
    // 2002 itself passes, though the declaration's message asks for a year "maior que 2002".
    return ano.size() == 4 && soDigitos(ano) && ano >= QLatin1String("2002");
}

bool ComparaDatas(const QString& primeira, const QString& segunda)
{
    if (tiraBrancos(primeira).isEmpty() || tiraBrancos(segunda).isEmpty())
        return true;
    const auto anoMesDia = [](const QString& d) { return d.mid(4, 4) + d.mid(2, 2) + d.mid(0, 2); };
    return ComparaNumeros(NumeroInicial(anoMesDia(segunda)), NumeroInicial(anoMesDia(primeira))) >= 0;
}

bool ValidaData(const QString& data)
{
    if (data.isEmpty())
        return true;
    if (data.size() != 10)
        return false;
    const QString dia = data.mid(0, 2);
    const QString mes = data.mid(3, 2);
    const QString ano = data.mid(6, 4);
    // A field with a gap ("1 /01/2000") compares as text between the bounds; it is no date.
    if (!soDigitos(dia) || !soDigitos(mes) || !soDigitos(ano))
        return false;
    if (ano < QLatin1String("1950") || ano > QLatin1String("2100"))
        return false;
    if (mes < QLatin1String("01") || mes > QLatin1String("12"))
        return false;

    QLatin1String ultimoDia("30");
    static const QStringList meses31 = {QStringLiteral("01"), QStringLiteral("03"), QStringLiteral("05"),
                                        QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("10"),
                                        QStringLiteral("12")};
    if (meses31.contains(mes))
        ultimoDia = QLatin1String("31");
    else if (mes == QLatin1String("02")) {
        // The Gregorian rule whole: 2100 has no 29 February, 2000 has.
        const int a = ano.toInt();
        const bool bissexto = (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
        ultimoDia = bissexto ? QLatin1String("29") : QLatin1String("28");
    }
    return dia >= QLatin1String("01") && dia <= ultimoDia;
}

namespace {

// Of the stored rows that are one product, the one a code typed names: the row whose code is
// the one typed once both are trimmed (an earlier restore registered "ab" beside the table's
// "AB", and a declaration held under either spelling keeps it), else the first in code order.
// None when a row is another product (in prefix mode, a longer code beginning with the one
// typed so far).
std::optional<ProdutoGuardado> escolheProduto(const QList<ProdutoGuardado>& guardados, const QString& cod)
{
    std::optional<ProdutoGuardado> escolhido;
    for (const ProdutoGuardado& g : guardados) {
        if (!MesmoProduto(g.codigo, cod))
            return std::nullopt;
        const QString aparado = tiraBrancos(g.codigo);
        if (!escolhido || (escolhido->codigo != cod && aparado == cod))
            escolhido = ProdutoGuardado{aparado, g.nome};
    }
    return escolhido;
}

std::optional<ProdutoGuardado> escolheProduto(Recordset& rs, const QString& cod)
{
    QList<ProdutoGuardado> guardados;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        guardados.append({rs.texto(0), rs.texto(1)});
    return escolheProduto(guardados, cod);
}

// The code as the table spells it, by the key's own index: what every code the program
// stores is, as it stores the table's spelling.
std::optional<ProdutoGuardado> comoGuardado(const QString& cod)
{
    Recordset rs;
    AbreRecordset(cn, Sql(QStringLiteral("SELECT CD_INT_PRODUTO, NM_INT_PRODUTO FROM PRODUTO WHERE CD_INT_PRODUTO = ?"),
                          {cod}),
                  rs);
    return escolheProduto(rs, cod);
}

} // namespace

std::optional<ProdutoGuardado> BuscaProduto(const QString& codigo, bool exato)
{
    const QString cod = tiraBrancos(codigo);
    if (cod.isEmpty())
        return std::nullopt;
    Recordset rs;
    if (exato) {
        if (std::optional<ProdutoGuardado> produto = comoGuardado(cod))
            return produto;
        // Only a code typed in another case, or a row stored with blanks around its code (an
        // older database, a take-over), comes this far: the one pass over the table. The
        // leading blanks are looked for only on the rows that begin with one, which costs the
        // pass next to nothing.
        AbreRecordset(cn, Sql(QStringLiteral("SELECT CD_INT_PRODUTO, NM_INT_PRODUTO FROM PRODUTO "
                                             "WHERE rtrim(CD_INT_PRODUTO) = ? COLLATE NOCASE "
                                             "OR (CD_INT_PRODUTO < '!' AND trim(CD_INT_PRODUTO) = ? COLLATE NOCASE) "
                                             "ORDER BY CD_INT_PRODUTO"),
                              {cod, cod}),
                      rs);
    } else {
        AbreRecordset(cn, Sql(QStringLiteral("SELECT CD_INT_PRODUTO, NM_INT_PRODUTO FROM PRODUTO "
                                             "WHERE substr(CD_INT_PRODUTO, 1, ?) = ? COLLATE NOCASE "
                                             "OR (CD_INT_PRODUTO < '!' AND substr(ltrim(CD_INT_PRODUTO), 1, ?) = ? "
                                             "COLLATE NOCASE) ORDER BY CD_INT_PRODUTO"),
                              {int(cod.size()), cod, int(cod.size()), cod}),
                      rs);
    }
    return escolheProduto(rs, cod);
}

std::optional<ProdutoGuardado> ProdutosDaTabela::busca(const QString& codigo)
{
    const QString cod = tiraBrancos(codigo);
    if (cod.isEmpty())
        return std::nullopt;
    if (!m_lidos) {
        if (std::optional<ProdutoGuardado> produto = comoGuardado(cod))
            return produto;
        m_lidos = true;
        Recordset rs;
        AbreRecordset(cn, Sql(QStringLiteral("SELECT CD_INT_PRODUTO, NM_INT_PRODUTO FROM PRODUTO ORDER BY CD_INT_PRODUTO")),
                      rs);
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const QString guardado = rs.texto(0);
            m_porChave[ChaveProduto(guardado)].append({guardado, rs.texto(1)});
        }
    }
    const QList<ProdutoGuardado> guardados = m_porChave.value(ChaveProduto(cod));
    // Once the table is read, the row stored as typed is found there as the key's index found it.
    for (const ProdutoGuardado& g : guardados)
        if (g.codigo == cod)
            return g;
    return escolheProduto(guardados, cod);
}

std::optional<ProdutoGuardado> GrafiasDoProduto::busca(const QString& codigo)
{
    const QString cod = tiraBrancos(codigo);
    if (cod.isEmpty() || !MesmoProduto(cod, m_codigo))
        return std::nullopt;
    if (!m_guardados) {
        const QList<IntervaloCodigos> intervalos = IntervalosDoProduto(m_codigo);
        QStringList valores;
        QVariantList limites;
        for (const IntervaloCodigos& i : intervalos) {
            valores << QStringLiteral("(?, ?)");
            limites << i.de << i.ate;
        }
        Recordset rs;
        AbreRecordset(cn, Sql(QStringLiteral("WITH intervalo(de, ate) AS (VALUES %1) "
                                             "SELECT CD_INT_PRODUTO, NM_INT_PRODUTO FROM intervalo CROSS JOIN PRODUTO "
                                             "WHERE CD_INT_PRODUTO >= intervalo.de AND CD_INT_PRODUTO < intervalo.ate "
                                             "ORDER BY CD_INT_PRODUTO")
                                  .arg(valores.join(QStringLiteral(", "))),
                              limites),
                      rs);
        m_guardados.emplace();
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            if (const QString guardado = rs.texto(0); MesmoProduto(guardado, m_codigo))
                m_guardados->append({guardado, rs.texto(1)});
    }
    return escolheProduto(*m_guardados, cod);
}

QString BuscaNomeProduto(const QString& codigo, bool exato)
{
    const std::optional<ProdutoGuardado> produto = BuscaProduto(codigo, exato);
    return produto ? produto->nome : QString();
}

} // namespace vut
