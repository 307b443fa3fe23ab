#include "monthly/DadosGeraisMensal.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "database/Numerador.h"
#include "declaration/LinhaVUT.h"

namespace vut {
namespace {

// The fields take digits only, so a value that does not convert can only come from the
// database; it counts as zero, which every bound below refuses.
qint64 valorNumerico(const QString& texto)
{
    bool ok = false;
    const qint64 v = texto.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

QVariant referencia(const DadosGeraisMensal& c)
{
    return TextoColuna(c.mes.trimmed() + c.ano.trimmed());
}

LinhaVUT linhaVUT(const DadosGeraisMensal& c)
{
    return {.numVUT = c.numVUTRetificacao,
            .cnpj = c.cnpj,
            .banco = c.banco,
            .agencia = c.agencia,
            .conta = c.conta,
            .numProcesso = c.numProcesso,
            .mandado = c.mandado,
            .retificacao = c.retificacao,
            .restituicao = c.restituicao};
}

// The monthly type; its update also empties the court order's number.
const ColunasPropriasVUT PROPRIAS_MENSAL{.tipo = QStringLiteral("2"), .inscricaoEstadual = {}, .apagaNumeroMandado = true};

} // namespace

QString MensagemAnoInvalido(int anoAtual)
{
    return QStringLiteral("Ano de referência inválido!\rO ano de referência deve ser maior ou igual a 2002\r"
                          "e menor que ")
        + QString::number(anoAtual + 10);
}

QString ChecaMesReferencia(const QString& mes)
{
    if (mes.trimmed().isEmpty())
        return msg::MES_VAZIO;
    const qint64 v = valorNumerico(mes);
    if (v < 1 || v > 12)
        return msg::MES_INVALIDO;
    return {};
}

QString ChecaAnoReferencia(const QString& ano, int anoAtual)
{
    if (ano.trimmed().isEmpty())
        return msg::ANO_VAZIO;
    const qint64 v = valorNumerico(ano);
    if (v < 2002 || v >= anoAtual + 10)
        return MensagemAnoInvalido(anoAtual);
    return {};
}

QString CompletaMesReferencia(const QString& mes)
{
    return mes.size() < 2 ? QStringLiteral("0") + mes : mes;
}

bool TestaDadosGerais(const DadosGeraisMensal& c, const InstantaneoDadosGerais& s)
{
    if (c.mes != s.vMesRef || c.ano != s.vAnoRef)
        return true;
    if (c.cnpj.trimmed().size() == 14 && c.cnpj != s.vCNPJ)
        return true;
    if (c.banco != s.vBanco || c.agencia != s.vAgencia || c.conta != s.vContaCorrente)
        return true;
    if (c.numVUTRetificacao != s.vNumVUTRetificacao)
        return true;
    if (Indicador(c.mandado) != s.vNumMandadoJudicial || Indicador(c.retificacao) != s.vIndRetificacao)
        return true;
    if (c.numProcesso != s.vNumProcesso)
        return true;
    // The copy holds "S" for a ticked box and "N" (as stored) or "" (after a save) for an
    // unticked one. Unticking is a change too: a Restituição an older database stored without its
    // process number is unticked with the number still blank, and Salvar must keep that.
    return c.restituicao != (s.vIdRest == QLatin1String("S"));
}

GravacaoDadosGerais GravaDadosGerais(ConexaoRef& conexao, const DadosGeraisMensal& c, InstantaneoDadosGerais& s)
{
    if (!TestaDadosGerais(c, s))
        return GravacaoDadosGerais::Nenhuma;

    s.vMesRef = c.mes;
    s.vAnoRef = c.ano;
    s.vCNPJ = c.cnpj;
    s.vBanco = c.banco;
    s.vAgencia = c.agencia;
    s.vContaCorrente = c.conta;
    s.vNumVUTRetificacao = c.numVUTRetificacao;
    s.vIndRetificacao = Indicador(c.retificacao);
    s.vNumMandadoJudicial = Indicador(c.mandado);
    s.vNumProcesso = c.numProcesso;
    s.vQtTotinsumoMen = c.qtTotInsumo;
    // Empty, not "N", when unticked: only a ticked box is compared afterwards.
    s.vIdRest = c.restituicao ? QStringLiteral("S") : QString();
    vHouveAlteracao = true;

    if (!s.idMicro.isEmpty()) {
        GravaLinhaVUT(conexao, s.idMicro, false, linhaVUT(c), PROPRIAS_MENSAL);
        vSQL = Sql(QStringLiteral("UPDATE VUT_MENSAL SET DT_REFERENCIA_VUT = ? WHERE ID_VUT_MICRO = ?"),
                   {referencia(c), s.idMicro});
        ExecutaSQL(conexao, vSQL);
        return GravacaoDadosGerais::Atualizada;
    }

    s.idMicro = NumeraPrimeiraGravacao(conexao);
    GravaLinhaVUT(conexao, s.idMicro, true, linhaVUT(c), PROPRIAS_MENSAL);
    vSQL = Sql(QStringLiteral("INSERT INTO VUT_MENSAL (ID_VUT_MICRO, DT_REFERENCIA_VUT) VALUES (?, ?)"),
               {s.idMicro, referencia(c)});
    ExecutaSQL(conexao, vSQL);
    return GravacaoDadosGerais::Numerada;
}

LeituraDeclaracao LeDeclaracaoMensal(ConexaoRef& conexao, const QString& idMicro, DeclaracaoMensalArmazenada& d)
{
    int qtd = 0;
    vSQL = Sql(QStringLiteral("select * from vut where id_vut_micro = ?"), {idMicro});
    AbreRecordset(conexao, vSQL, recVUT, &qtd);
    if (qtd == 0)
        return LeituraDeclaracao::SemVUT;
    vSQL = Sql(QStringLiteral("Select dt_referencia_vut from vut_mensal where id_vut_micro = ?"), {idMicro});
    AbreRecordset(conexao, vSQL, recConsulta, &qtd);
    if (qtd == 0) {
        recVUT.fecha();
        return LeituraDeclaracao::SemVUTMensal;
    }
    d.referencia = recConsulta.texto(QStringLiteral("DT_REFERENCIA_VUT"));
    recConsulta.fecha();
    LeLinhaVUT(recVUT, d);
    recVUT.fecha();
    return LeituraDeclaracao::Lida;
}

} // namespace vut
