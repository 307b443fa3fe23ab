#include "individual/DadosGeraisIndividual.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"

namespace vut {

void InstantaneoDadosGeraisIndividual::reiniciaInstantaneo()
{
    const QString id = idMicro;
    const qint64 nfs = idNfs;
    *this = InstantaneoDadosGeraisIndividual();
    idMicro = id;
    idNfs = nfs;
}

LeituraIndividual LeDeclaracaoIndividual(ConexaoRef& conexao, const QString& idMicro, DeclaracaoIndividualArmazenada& d)
{
    int qtd = 0;
    vSQL = Sql(QStringLiteral("select * from VUT where ID_VUT_MICRO = ?"), {idMicro});
    AbreRecordset(conexao, vSQL, recVUT, &qtd);
    if (qtd == 0)
        return LeituraIndividual::SemVUT;
    d.agencia = recVUT.texto(QStringLiteral("NR_AG_BCO_ARREC"));
    d.banco = recVUT.texto(QStringLiteral("NR_BANCO_ARREC"));
    d.conta = recVUT.texto(QStringLiteral("NR_CC_AG_BCO_ARREC"));
    d.cnpj = recVUT.texto(QStringLiteral("NR_CNPJ_INTERNADOR"));
    d.inscricaoEstadual = recVUT.texto(QStringLiteral("NR_INSCRICAO_EST"));
    d.numVUT = recVUT.texto(QStringLiteral("NR_VUT"));
    d.numProcesso = recVUT.texto(QStringLiteral("NR_PROC_ADM_FISCAL"));
    d.indMandado = recVUT.texto(QStringLiteral("IND_MANDADO_JUDIC"));
    d.indRestituicao = recVUT.texto(QStringLiteral("IND_RESTITUICAO"));
    d.indRetificacao = recVUT.texto(QStringLiteral("IND_RETIFICACAO"));
    recVUT.fecha();

    vSQL = Sql(QStringLiteral("select IN_SAIDA_ALC_AO from VUT_INDIVIDUAL where ID_VUT_MICRO = ?"), {idMicro});
    AbreRecordset(conexao, vSQL, recConsulta, &qtd);
    if (qtd == 0)
        return LeituraIndividual::SemVUTIndividual;
    d.saidaAlcAo = recConsulta.texto(QStringLiteral("IN_SAIDA_ALC_AO"));
    recConsulta.fecha();

    vSQL = Sql(QStringLiteral("select * from NOTA_FISCAL_SAIDA where ID_VUT_MICRO = ? order by ID_NFS"), {idMicro});
    AbreRecordset(conexao, vSQL, recNotaFiscalSaida, &qtd);
    if (qtd == 0)
        return LeituraIndividual::SemNotaFiscal;
    d.idNfs = recNotaFiscalSaida.campo(QStringLiteral("ID_NFS")).toLongLong();
    d.numeroNota = recNotaFiscalSaida.texto(QStringLiteral("NR_NF_SAIDA"));
    d.serieNota = recNotaFiscalSaida.texto(QStringLiteral("NR_SERIE_NF_SAIDA"));
    d.emissao = recNotaFiscalSaida.texto(QStringLiteral("DT_EMISS_NF_SAIDA"));
    d.saida = recNotaFiscalSaida.texto(QStringLiteral("DT_SAIDA_NF_SAIDA"));
    d.cfop = recNotaFiscalSaida.texto(QStringLiteral("CD_OP_FISCAL"));
    d.tipoDestinatario = recNotaFiscalSaida.texto(QStringLiteral("CD_TIPO_DESTINAT"));
    d.destinatario = recNotaFiscalSaida.texto(QStringLiteral("NR_DESTINAT"));
    d.ufDestino = recNotaFiscalSaida.texto(QStringLiteral("CD_UF_DESTINO"));
    recNotaFiscalSaida.fecha();
    return LeituraIndividual::Lida;
}

void CopiaParaInstantaneo(const QString& idMicro, const DeclaracaoIndividualArmazenada& d,
                          InstantaneoDadosGeraisIndividual& s)
{
    s.idMicro = idMicro;
    s.idNfs = d.idNfs;
    s.vIndMandadoJudic = d.indMandado;
    s.vNrBancoArrec = d.banco;
    s.vNrAgBcoArrec = d.agencia;
    s.vNrCcAgBcoArrec = d.conta;
    s.vNrProcAdmFiscal = d.numProcesso;
    s.vNrVut = d.numVUT;
    s.vNrCnpjInternador = d.cnpj;
    s.vNrInscricaoEst = d.inscricaoEstadual;
    s.vIndRestituicao = d.indRestituicao;
    s.vIndRetificacao = d.indRetificacao;
    s.vNrNfSaida = d.numeroNota;
    s.vNrSerieNfSaida = d.serieNota;
    s.vCdOpFiscal = d.cfop;
    s.vCdUfDestino = d.ufDestino;
    s.vDtEmissNfSaida = d.emissao;
    s.vDtSaidaNfSaida = d.saida;
    s.vNrDestinat = d.destinatario;
    s.vCdTipoDestinat = d.tipoDestinatario;
    s.vIndSaidaAlcAo = d.saidaAlcAo;
}

QString DataDaNota(const QString& digitos)
{
    const QString d = digitos.trimmed();
    if (d.isEmpty())
        return {};
    const QString v = d.rightJustified(8, QLatin1Char('0'));
    // Digits beyond the eighth stay with the day, as a number laid into the pattern would.
    const qsizetype dia = v.size() - 6;
    return v.left(dia) + QLatin1Char('/') + v.mid(dia, 2) + QLatin1Char('/') + v.right(4);
}

} // namespace vut
