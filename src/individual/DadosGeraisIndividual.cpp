/*
 * Compares, stores and reads back the general data of an individual declaration, with the snapshot
 * as the meeting point. CopiaParaInstantaneo fills the snapshot from what LeDeclaracaoIndividual
 * read. TestaDadosGerais compares the fields against that snapshot. GravaDadosGerais runs that
 * test and, on a change, rewrites the snapshot with trimmed values, raises vHouveAlteracao and
 * updates or inserts the rows. The statements go through the outer vSQL and the recordsets recVUT,
 * recConsulta and recNotaFiscalSaida, which these functions overwrite on each call.
 */
#include "individual/DadosGeraisIndividual.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "database/Numerador.h"

namespace vut {

void InstantaneoDadosGeraisIndividual::reiniciaInstantaneo()
{
    // The keys are saved before the whole object is replaced by a default one and are put back
    // afterwards. All other values return to their defaults: "N" for the indicators and empty text
    // for the rest.
    const QString id = idMicro;
    const qint64 nfs = idNfs;
    *this = InstantaneoDadosGeraisIndividual();
    idMicro = id;
    idNfs = nfs;
}

namespace {

// The recipient's kind as stored: "1" a CNPJ, "2" a CPF, empty while no option is chosen.
QString tipoDestinatario(const DadosGeraisIndividual& c)
{
    // CNPJ is tested first, so if both flags were set the kind would be "1".
    if (c.destinatarioCNPJ)
        return QStringLiteral("1");
    if (c.destinatarioCPF)
        return QStringLiteral("2");
    return {};
}

} // namespace

bool TestaDadosGerais(const DadosGeraisIndividual& c, const InstantaneoDadosGeraisIndividual& s)
{
    // The judicial-order indicator is compared exactly, not through DifereDaCopia.
    if (Indicador(c.mandado) != s.vIndMandadoJudic)
        return true;
    // The pairs hold references, so building the table copies no strings; each pair is field
    // against snapshot.
    const std::pair<const QString&, const QString&> comparacoes[] = {
        {c.banco, s.vNrBancoArrec},
        {c.agencia, s.vNrAgBcoArrec},
        {c.conta, s.vNrCcAgBcoArrec},
        {c.numProcesso, s.vNrProcAdmFiscal},
        {c.numVUT, s.vNrVut},
        {c.cnpj, s.vNrCnpjInternador},
        {c.inscricaoEstadual, s.vNrInscricaoEst},
        {c.numeroNota, s.vNrNfSaida},
        {c.serie, s.vNrSerieNfSaida},
        {c.cfop, s.vCdOpFiscal},
        {c.uf, s.vCdUfDestino},
        {c.emissao, s.vDtEmissNfSaida},
        {c.saida, s.vDtSaidaNfSaida},
        {c.destinatario, s.vNrDestinat},
    };
    for (const auto& [atual, copia] : comparacoes) {
        if (DifereDaCopia(atual, copia))
            return true;
    }
    // The kind counts only when the snapshot holds the opposite code. A snapshot with an empty
    // kind, as after a reset, never reports a change from here, whatever option is chosen.
    if (c.destinatarioCPF && s.vCdTipoDestinat == QLatin1String("1"))
        return true;
    if (c.destinatarioCNPJ && s.vCdTipoDestinat == QLatin1String("2"))
        return true;
    return Indicador(c.restituicao) != s.vIndRestituicao || Indicador(c.retificacao) != s.vIndRetificacao
        || Indicador(c.alc) != s.vIndSaidaAlcAo;
}

GravacaoDadosGerais GravaDadosGerais(ConexaoRef& conexao, const DadosGeraisIndividual& c,
                                      InstantaneoDadosGeraisIndividual& s)
{
    // When nothing changed, nothing is written and the snapshot is left as it was.
    if (!TestaDadosGerais(c, s))
        return GravacaoDadosGerais::Nenhuma;

    // The snapshot takes the trimmed values before any SQL runs, so the next TestaDadosGerais
    // compares against what is being stored.
    s.vIndMandadoJudic = Indicador(c.mandado);
    s.vNrBancoArrec = c.banco.trimmed();
    s.vNrAgBcoArrec = c.agencia.trimmed();
    s.vNrCcAgBcoArrec = c.conta.trimmed();
    s.vNrProcAdmFiscal = c.numProcesso.trimmed();
    s.vNrVut = c.numVUT.trimmed();
    s.vNrCnpjInternador = c.cnpj.trimmed();
    s.vNrInscricaoEst = c.inscricaoEstadual.trimmed();
    s.vNrNfSaida = c.numeroNota.trimmed();
    s.vNrSerieNfSaida = c.serie.trimmed();
    s.vCdOpFiscal = c.cfop.trimmed();
    s.vCdUfDestino = c.uf.trimmed();
    s.vDtEmissNfSaida = c.emissao.trimmed();
    s.vDtSaidaNfSaida = c.saida.trimmed();
    s.vNrDestinat = c.destinatario.trimmed();
    // With neither option chosen, the snapshot keeps its previous kind, while the invoice row
    // receives the empty kind from tipoDestinatario.
    if (c.destinatarioCNPJ || c.destinatarioCPF)
        s.vCdTipoDestinat = tipoDestinatario(c);
    s.vIndRestituicao = Indicador(c.restituicao);
    s.vIndRetificacao = Indicador(c.retificacao);
    s.vIndSaidaAlcAo = Indicador(c.alc);
    vHouveAlteracao = true;

    // The key is drawn before any row is written because every row below is keyed by idMicro.
    const bool nova = s.idMicro.isEmpty();
    if (nova)
        s.idMicro = NumeraPrimeiraGravacao(conexao);

    GravaLinhaVUT(conexao, s.idMicro, nova, c,
                  {.tipo = QStringLiteral("1"), .inscricaoEstadual = c.inscricaoEstadual, .apagaNumeroMandado = false});

    // The invoice values are listed once in column order. The update appends idMicro after them
    // for its WHERE clause, and the insert puts idMicro in front as its first column.
    const QVariantList nota = {TextoColuna(c.numeroNota), TextoColuna(c.serie),   TextoColuna(c.emissao),
                               TextoColuna(c.saida),      TextoColuna(c.cfop),    TextoColuna(tipoDestinatario(c)),
                               TextoColuna(c.destinatario), TextoColuna(c.uf)};
    // An existing declaration updates its two rows and keeps the idNfs it already has.
    if (!nova) {
        vSQL = Sql(QStringLiteral("UPDATE VUT_INDIVIDUAL SET IN_SAIDA_ALC_AO = ? WHERE ID_VUT_MICRO = ?"),
                   {Indicador(c.alc), s.idMicro});
        ExecutaSQL(conexao, vSQL);
        vSQL = Sql(QStringLiteral("UPDATE NOTA_FISCAL_SAIDA SET NR_NF_SAIDA = ?, NR_SERIE_NF_SAIDA = ?, "
                                  "DT_EMISS_NF_SAIDA = ?, DT_SAIDA_NF_SAIDA = ?, CD_OP_FISCAL = ?, "
                                  "CD_TIPO_DESTINAT = ?, NR_DESTINAT = ?, CD_UF_DESTINO = ? WHERE ID_VUT_MICRO = ?"),
                   nota + QVariantList{s.idMicro});
        ExecutaSQL(conexao, vSQL);
        return GravacaoDadosGerais::Atualizada;
    }

    // A new declaration inserts its VUT_INDIVIDUAL row and then its invoice row, whose generated
    // key idNfs is read next.
    vSQL = Sql(QStringLiteral("INSERT INTO VUT_INDIVIDUAL (ID_VUT_MICRO, IN_SAIDA_ALC_AO) VALUES (?, ?)"),
               {s.idMicro, Indicador(c.alc)});
    ExecutaSQL(conexao, vSQL);
    vSQL = Sql(QStringLiteral("INSERT INTO NOTA_FISCAL_SAIDA (ID_VUT_MICRO, NR_NF_SAIDA, NR_SERIE_NF_SAIDA, "
                              "DT_EMISS_NF_SAIDA, DT_SAIDA_NF_SAIDA, CD_OP_FISCAL, CD_TIPO_DESTINAT, NR_DESTINAT, "
                              "CD_UF_DESTINO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               QVariantList{s.idMicro} + nota);
    ExecutaSQL(conexao, vSQL);
    // The key of the row just inserted, read back from the insert itself.
    s.idNfs = conexao->ultimoIdInserido();
    return GravacaoDadosGerais::Numerada;
}

LeituraIndividual LeDeclaracaoIndividual(ConexaoRef& conexao, const QString& idMicro, DeclaracaoIndividualArmazenada& d)
{
    int qtd = 0;
    vSQL = Sql(QStringLiteral("select * from VUT where ID_VUT_MICRO = ?"), {idMicro});
    // qtd receives the row count, and each early return below reports the first of the three
    // tables that has no row. Fields already read stay filled in `d`.
    AbreRecordset(conexao, vSQL, recVUT, &qtd);
    if (qtd == 0)
        return LeituraIndividual::SemVUT;
    LeLinhaVUT(recVUT, d);
    d.inscricaoEstadual = recVUT.texto(QStringLiteral("NR_INSCRICAO_EST"));
    recVUT.fecha();

    vSQL = Sql(QStringLiteral("select IN_SAIDA_ALC_AO from VUT_INDIVIDUAL where ID_VUT_MICRO = ?"), {idMicro});
    AbreRecordset(conexao, vSQL, recConsulta, &qtd);
    if (qtd == 0)
        return LeituraIndividual::SemVUTIndividual;
    d.saidaAlcAo = recConsulta.texto(QStringLiteral("IN_SAIDA_ALC_AO"));
    recConsulta.fecha();

    // Ordering by ID_NFS means that, when several invoice rows exist, the row read does not depend
    // on the database's own order.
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
    // The indicators pass through IndicadorComoMostrado; every text value is copied as stored,
    // untrimmed and blanks included.
    s.vIndMandadoJudic = IndicadorComoMostrado(d.indMandado);
    s.vNrBancoArrec = d.banco;
    s.vNrAgBcoArrec = d.agencia;
    s.vNrCcAgBcoArrec = d.conta;
    s.vNrProcAdmFiscal = d.numProcesso;
    // As the opening shows it: a declaration that is no retificação shows no rectified number,
    // whatever a previous version's database kept under its unticked box.
    s.vNrVut = d.indRetificacao == QLatin1String("S") ? d.numVUT : QString();
    s.vNrCnpjInternador = d.cnpj;
    s.vNrInscricaoEst = d.inscricaoEstadual;
    s.vIndRestituicao = IndicadorComoMostrado(d.indRestituicao);
    s.vIndRetificacao = IndicadorComoMostrado(d.indRetificacao);
    s.vNrNfSaida = d.numeroNota;
    s.vNrSerieNfSaida = d.serieNota;
    s.vCdOpFiscal = d.cfop;
    s.vCdUfDestino = d.ufDestino;
    s.vDtEmissNfSaida = d.emissao;
    s.vDtSaidaNfSaida = d.saida;
    s.vNrDestinat = d.destinatario;
    s.vCdTipoDestinat = d.tipoDestinatario;
    s.vIndSaidaAlcAo = IndicadorComoMostrado(d.saidaAlcAo);
}

QString DataDaNota(const QString& digitos)
{
    // Whitespace is trimmed first, so an all-blank value returns empty text.
    const QString d = digitos.trimmed();
    if (d.isEmpty())
        return {};
    // rightJustified pads but never cuts. For example, "1234567" becomes "01234567", dia is 2 and
    // the result is "01/23/4567". Ten digits "1234567890" give dia 4 and "1234/56/7890".
    const QString v = d.rightJustified(8, QLatin1Char('0'));
    // Digits beyond the eighth stay with the day, as a number laid into the pattern would.
    const qsizetype dia = v.size() - 6;
    return v.left(dia) + QLatin1Char('/') + v.mid(dia, 2) + QLatin1Char('/') + v.right(4);
}

} // namespace vut
