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
    const Sql leitura(LEITURA_NUMERADOR);
    AbreRecordset(conexao, leitura, numerador, &qtd);
    if (qtd > 0) {
        if (!DoAnoAtual(numerador, anoAtual))
            ExecutaSQL(conexao, Sql(QStringLiteral("UPDATE ARQUIVO_NUMERADOR SET NUM_ULTIMA_VUT = 1, ANO = ?"),
                                    {anoAtual}));
        else
            ExecutaSQL(conexao, Sql(QStringLiteral("UPDATE ARQUIVO_NUMERADOR SET NUM_ULTIMA_VUT = NUM_ULTIMA_VUT + 1")));
    } else {
        ExecutaSQL(conexao, Sql(QStringLiteral("INSERT INTO ARQUIVO_NUMERADOR (NUM_ULTIMA_VUT, ANO) VALUES (1, ?)"),
                                {anoAtual}));
    }
    AbreRecordset(conexao, leitura, numerador, &qtd);
    return FormataIdVUT(numerador.campo(QStringLiteral("NUM_ULTIMA_VUT")).toLongLong(),
                        numerador.campo(QStringLiteral("ANO")).toInt());
}

QString ProximoIdVUT(ConexaoRef& conexao)
{
    const int anoAtual = plat::Hoje().year() % 100;
    Recordset numerador;
    int qtd = 0;
    AbreRecordset(conexao, Sql(LEITURA_NUMERADOR), numerador, &qtd);
    const qint64 ultimo =
        qtd > 0 && DoAnoAtual(numerador, anoAtual) ? numerador.campo(QStringLiteral("NUM_ULTIMA_VUT")).toLongLong() : 0;
    return FormataIdVUT(ultimo + 1, anoAtual);
}

QString GeraIdVUTImportada(ConexaoRef& conexao)
{
    const int anoAtual = plat::Hoje().year() % 100;
    Recordset numerador;
    int qtd = 0;
    AbreRecordset(conexao, Sql(QStringLiteral("SELECT num_ultima_vut,ano from arquivo_numerador")), numerador, &qtd);
    if (qtd == 0) {
        ExecutaSQL(conexao, Sql(QStringLiteral("INSERT INTO ARQUIVO_NUMERADOR (NUM_ULTIMA_VUT,ANO) VALUES (?, ?)"),
                                {qint64(1), anoAtual}));
        return FormataIdVUT(1, anoAtual);
    }
    const qint64 ultimo = numerador.campo(QStringLiteral("NUM_ULTIMA_VUT")).toLongLong();
    numerador.fecha();
    // Conditioned on the number read, so the row moves only from the state the identifier came from.
    ExecutaSQL(conexao, Sql(QStringLiteral("UPDATE ARQUIVO_NUMERADOR set NUM_ULTIMA_VUT = ?, ANO = ? "
                                           "WHERE NUM_ULTIMA_VUT = ?"),
                            {ultimo + 1, anoAtual, ultimo}));
    return FormataIdVUT(ultimo + 1, anoAtual);
}

} // namespace vut
