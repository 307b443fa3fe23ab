#include "database/Numerador.h"

#include "database/AcessoDados.h"
#include "platform/Relogio.h"

namespace vut {
namespace {

const QString LEITURA_NUMERADOR = QStringLiteral("SELECT num_ultima_vut, ano from arquivo_numerador");

// The stored year is compared in its two-digit form, so 9 matches "09"; a row without a year
// belongs to no year, not to the year 00.
bool DoAnoAtual(const Recordset& numerador, int anoAtual)
{
    const QVariant ano = numerador.campo(QStringLiteral("ANO"));
    return !ano.isNull() && !ano.toString().trimmed().isEmpty() && ano.toInt() == anoAtual;
}

// The first number from `numero` on whose identifier in the year `ano2` no declaration holds. The
// count restarts with each new year and the clock can be set back, so a count can meet
// identifiers already given (a take-over of an older database leaves them too): one of them
// drawn again would be refused by the declarations' key. Each candidate is looked up by that key,
// so the cost is one indexed lookup per identifier passed over, whatever the declarations stored.
qint64 PrimeiroLivre(ConexaoRef& conexao, qint64 numero, int ano2)
{
    ComandoPreparado existe(conexao, QStringLiteral("SELECT 1 FROM VUT WHERE ID_VUT_MICRO = ?"));
    Recordset achado;
    for (;; ++numero) {
        existe.AbreRecordset({FormataIdVUT(numero, ano2)}, achado);
        if (achado.recordCount() == 0)
            return numero;
    }
}

} // namespace

QString FormataIdVUT(qint64 numero, int ano2)
{
    return QStringLiteral("%1/%2").arg(numero, 5, 10, QLatin1Char('0')).arg(ano2, 2, 10, QLatin1Char('0'));
}

QString NumeraPrimeiraGravacao(ConexaoRef& conexao)
{
    const int anoAtual = plat::Hoje().year() % 100;
    Recordset numerador;
    int qtd = 0;
    AbreRecordset(conexao, Sql(LEITURA_NUMERADOR), numerador, &qtd);
    const bool doAno = qtd > 0 && DoAnoAtual(numerador, anoAtual);
    const qint64 numero = PrimeiroLivre(
        conexao, doAno ? numerador.campo(QStringLiteral("NUM_ULTIMA_VUT")).toLongLong() + 1 : 1, anoAtual);
    numerador.fecha();
    if (doAno)
        ExecutaSQL(conexao, Sql(QStringLiteral("UPDATE ARQUIVO_NUMERADOR SET NUM_ULTIMA_VUT = ?"), {numero}));
    else if (qtd > 0)
        ExecutaSQL(conexao, Sql(QStringLiteral("UPDATE ARQUIVO_NUMERADOR SET NUM_ULTIMA_VUT = ?, ANO = ?"),
                                {numero, anoAtual}));
    else
        ExecutaSQL(conexao, Sql(QStringLiteral("INSERT INTO ARQUIVO_NUMERADOR (NUM_ULTIMA_VUT, ANO) VALUES (?, ?)"),
                                {numero, anoAtual}));
    return FormataIdVUT(numero, anoAtual);
}

QString ProximoIdVUT(ConexaoRef& conexao)
{
    const int anoAtual = plat::Hoje().year() % 100;
    Recordset numerador;
    int qtd = 0;
    AbreRecordset(conexao, Sql(LEITURA_NUMERADOR), numerador, &qtd);
    const qint64 ultimo =
        qtd > 0 && DoAnoAtual(numerador, anoAtual) ? numerador.campo(QStringLiteral("NUM_ULTIMA_VUT")).toLongLong() : 0;
    return FormataIdVUT(PrimeiroLivre(conexao, ultimo + 1, anoAtual), anoAtual);
}

QString GeraIdVUTImportada(ConexaoRef& conexao)
{
    const int anoAtual = plat::Hoje().year() % 100;
    Recordset numerador;
    int qtd = 0;
    AbreRecordset(conexao, Sql(QStringLiteral("SELECT num_ultima_vut,ano from arquivo_numerador")), numerador, &qtd);
    if (qtd == 0) {
        const qint64 numero = PrimeiroLivre(conexao, 1, anoAtual);
        ExecutaSQL(conexao, Sql(QStringLiteral("INSERT INTO ARQUIVO_NUMERADOR (NUM_ULTIMA_VUT,ANO) VALUES (?, ?)"),
                                {numero, anoAtual}));
        return FormataIdVUT(numero, anoAtual);
    }
    const qint64 ultimo = numerador.campo(QStringLiteral("NUM_ULTIMA_VUT")).toLongLong();
    numerador.fecha();
    const qint64 numero = PrimeiroLivre(conexao, ultimo + 1, anoAtual);
    // Conditioned on the number read, so the row moves only from the state the identifier came from.
    ExecutaSQL(conexao, Sql(QStringLiteral("UPDATE ARQUIVO_NUMERADOR set NUM_ULTIMA_VUT = ?, ANO = ? "
                                           "WHERE NUM_ULTIMA_VUT = ?"),
                            {numero, anoAtual, ultimo}));
    return FormataIdVUT(numero, anoAtual);
}

} // namespace vut
