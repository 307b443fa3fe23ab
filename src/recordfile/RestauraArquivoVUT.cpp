/*
 * Reads a declaration backup file, one line per record, into the database inside a single
 * transaction. ContextoRestauracao carries the line reader, the line last read with its count, the
 * values taken from records 00 and 01, and the prepared commands built during the run; every stop
 * goes through para, which rolls back, shows the message and closes the file. executa begins the
 * transaction, reads records 00 and 01, inserts the declaration rows and then reads 02 and 03. It
 * passes each later line, by its first two characters, to the individual or monthly reader of that
 * type, and commits at end of file.
 */
#include "recordfile/RestauraArquivoVUT.h"

#include "recordfile/CamposRegistro.h"

#include "checks/CamposArquivo.h"
#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "database/Numerador.h"
#include "filepicker/frmManipulaArquivo.h"
#include "platform/InicioPasso.h"

#include <QDir>

namespace vut {

// --- The run context's services ---

ContextoRestauracao::Proxima ContextoRestauracao::leProximaLinha()
{
    // The line that executa already read to detect an empty file is handed out once, before the
    // reader is asked again. It is counted like any other line, so record 00 becomes record 1.
    if (m_temPrimeira) {
        m_temPrimeira = false;
        vArqLinha = m_primeira;
        ++vArqNumRegistro;
        return Proxima::Linha;
    }
    QString linha;
    // A read error leaves the switch and falls through to paraFalhaArquivo, which has already
    // undone the database and shown the message. Callers therefore treat Parou as a finished stop
    // and show nothing more.
    switch (m_leitor.leLinha(linha)) {
    case plat::LeitorLinhas::Resultado::Linha:
        vArqLinha = linha;
        ++vArqNumRegistro;
        return Proxima::Linha;
    case plat::LeitorLinhas::Resultado::Fim:
        return Proxima::Fim;
    case plat::LeitorLinhas::Resultado::Erro:
        break;
    }
    paraFalhaArquivo(m_leitor.descricaoErro());
    return Proxima::Parou;
}

// Returns false only after a stop whose message has already been shown, so callers just return.
// Example: record 00 must be 61 characters; a 60-character line starting with "00" fails as
// "Tamanho inválido", not as a wrong type.
bool ContextoRestauracao::leRegistro(const QString& tipo, int tamanho)
{
    switch (leProximaLinha()) {
    case Proxima::Parou: return false;
    case Proxima::Fim:
        return paraComErro(QStringLiteral("Erro no arquivo - Não foi localizado o registro ") + tipo + QStringLiteral("!"));
    case Proxima::Linha: break;
    }
    // The length is tested before the type.
    if (vArqLinha.size() != tamanho)
        return paraComErro(QStringLiteral("Erro no registro ") + tipo + QStringLiteral(" - Tamanho inválido!"));
    if (vArqLinha.left(2) != tipo)
        return paraTipoErrado(tipo);
    return true;
}

// Rolls back only while a transaction is open, so a second stop, or one before BeginTrans, does
// nothing here.
void ContextoRestauracao::desfaz()
{
    if (cn && cn->emTransacao() && !cn->RollbackTrans())
        BDTrataErro(UltimoErro(*cn), cn.get());
}

// Always returns false, so a caller can write return ctx.para(...). Empty text stops without a
// message, as when the user answers No.
bool ContextoRestauracao::para(const QString& texto, plat::Icone icone, const QString& titulo)
{
    // Undone before anything is shown: while the message waits, the database already is as
    // it was before the run.
    desfaz();
    if (!texto.isEmpty())
        plat::MsgBox(texto, icone, plat::Botoes::OK, titulo);
    fechaArquivo();
    return false;
}

bool ContextoRestauracao::paraComErro(const QString& texto)
{
    return para(texto, plat::Icone::Critico, TITULO_SISTEMA);
}

bool ContextoRestauracao::paraTipoErrado(const QString& tipo)
{
    // The number shown is vArqNumRegistro, which already counts the offending line.
    return paraComErro(QStringLiteral("Erro no ") + QString::number(vArqNumRegistro)
                       + QStringLiteral("º registro - Tipo de registro não é ") + tipo + QStringLiteral("!"));
}

bool ContextoRestauracao::paraRegistroInesperado()
{
    return para(QStringLiteral("Registro inesperado"));
}

bool ContextoRestauracao::paraFalhaArquivo(const QString& descricao)
{
    return para(MensagemFalhaArquivo(descricao), plat::Icone::Critico);
}

void ContextoRestauracao::executaSQL(const Sql& sql)
{
    ExecutaSQL(cn, sql);
}

// Each distinct statement text is prepared once and kept for the run; later calls with the same
// text reuse it. The object is held by unique_ptr, so the returned reference does not move when
// more commands are added.
ComandoPreparado& ContextoRestauracao::comando(const QString& texto)
{
    auto& c = m_comandos[texto];
    if (!c)
        c = std::make_unique<ComandoPreparado>(cn, texto);
    return *c;
}

void ContextoRestauracao::executaPreparado(const QString& texto, const QVariantList& valores)
{
    comando(texto).Executa(valores);
}

void ContextoRestauracao::consultaPreparada(const QString& texto, const QVariantList& valores, Recordset& rs)
{
    comando(texto).AbreRecordset(valores, rs);
}

namespace {

// The form a number field takes in the duplicate search: blanks trimmed, leading zeros gone,
// exactly as ltrim(trim(column), '0') gives it in the statement.
QString numeroNormalizado(const QString& texto)
{
    // Example: " 000123 " gives "123", and "000" gives "". A null result is replaced by empty text
    // so the bound parameter is text: in SQL a null never compares equal.
    const QString aparado = AparaBrancos(texto);
    qsizetype i = 0;
    while (i < aparado.size() && aparado.at(i) == QLatin1Char('0'))
        ++i;
    const QString r = aparado.mid(i);
    return r.isNull() ? QStringLiteral("") : r;
}

// False when there is no main window, so such runs end with the import report instead of the
// restore message.
bool ehRestauracao()
{
    frmVUTKOR* principal = JanelaPrincipal();
    return principal && principal->painel(1) == ModoManipulaArquivo::RestaurarBackup;
}

// --- Records 00 and 01 ---

// The stored declaration the file would replace: the first, oldest, match. The stored fields
// and the file's are compared in the same normalised form, so a declaration typed on the pages
// (série and numbers unpadded) is found by its own backup.
QString procuraDuplicada(ContextoRestauracao& ctx)
{
    // Type "2" is the monthly declaration, matched by CNPJ and reference month. Otherwise the type
    // is "1", since record 00 rejects any other value before this call, and the match is by CNPJ,
    // invoice number, series and state registration.
    Sql sql;
    if (ctx.vArqTipoVUT == QLatin1String("2")) {
        sql = Sql(QStringLiteral("SELECT VUT.ID_VUT_MICRO FROM VUT INNER JOIN VUT_MENSAL "
                                 "ON VUT.ID_VUT_MICRO = VUT_MENSAL.ID_VUT_MICRO "
                                 "WHERE trim(VUT.NR_CNPJ_INTERNADOR) = ? AND trim(VUT_MENSAL.DT_REFERENCIA_VUT) = ? "
                                 "ORDER BY VUT.rowid"),
                  {AparaBrancos(ctx.vArqCnpj), AparaBrancos(ctx.vArqRefMesAno)});
    } else {
        sql = Sql(QStringLiteral("SELECT VUT.ID_VUT_MICRO FROM (VUT INNER JOIN VUT_INDIVIDUAL "
                                 "ON VUT.ID_VUT_MICRO = VUT_INDIVIDUAL.ID_VUT_MICRO) "
                                 "INNER JOIN NOTA_FISCAL_SAIDA ON VUT_INDIVIDUAL.ID_VUT_MICRO = NOTA_FISCAL_SAIDA.ID_VUT_MICRO "
                                 "WHERE trim(VUT.NR_CNPJ_INTERNADOR) = ? "
                                 "AND ltrim(trim(NOTA_FISCAL_SAIDA.NR_NF_SAIDA), '0') = ? "
                                 "AND trim(NOTA_FISCAL_SAIDA.NR_SERIE_NF_SAIDA) = ? "
                                 "AND ltrim(trim(VUT.NR_INSCRICAO_EST), '0') = ? "
                                 "ORDER BY VUT.rowid"),
                  {AparaBrancos(ctx.vArqCnpj), numeroNormalizado(ctx.vArqNrNfs), AparaBrancos(ctx.vArqSerieNfs),
                   numeroNormalizado(ctx.vArqInscrEst)});
    }
    Recordset rs;
    int qtd = 0;
    // ORDER BY rowid makes the first row the oldest match. No match gives "", which
    // ImportaRegistro00 reads as no declaration to replace.
    AbreRecordset(cn, sql, rs, &qtd);
    return qtd > 0 ? rs.texto(QStringLiteral("ID_VUT_MICRO")) : QStringLiteral("");
}

bool ImportaRegistro00(ContextoRestauracao& ctx)
{
    if (!ctx.leRegistro(QStringLiteral("00"), 61))
        return false;
    const QString& linha = ctx.vArqLinha;

    // The first ten characters hold the record type and a mark ending in 1, 2 or 3. The header is
    // also refused unless vImportaTabela is "NAO".
    const QString marca = linha.left(10);
    if (vImportaTabela != QLatin1String("NAO")
        || (marca != QLatin1String("00VUT/KOR1") && marca != QLatin1String("00VUT/KOR2")
            && marca != QLatin1String("00VUT/KOR3"))) {
        ctx.escondeAndamento();
        ctx.restauraPonteiro();
        return ctx.para(QStringLiteral("Erro no Header"));
    }

    if (ehRestauracao()) {
        // The last character of the mark selects the question: '1' and '2' ask before restoring,
        // and '3' goes on without asking.
        const QChar tipoArquivo = linha.at(9);
        QString pergunta;
        if (tipoArquivo == QLatin1Char('1'))
            pergunta = QStringLiteral("Esta VUT foi gravada para transmissão. ");
        else if (tipoArquivo == QLatin1Char('2'))
            pergunta = QStringLiteral("Esta VUT foi gerada pela estrutura própria para transmissão. ");
        if (!pergunta.isEmpty()
            && plat::MsgBox(pergunta + QStringLiteral("Deseja continuar a restaurar backup?"), plat::Icone::Pergunta,
                            plat::Botoes::SimNao, TITULO_SISTEMA)
                   != plat::Resposta::Sim) {
            ctx.escondeAndamento();
            ctx.restauraPonteiro();
            return ctx.para(QString());
        }
    }

    // The version text sits right after the mark and must be exactly "02.00".
    if (linha.mid(10, 5) != QLatin1String("02.00"))
        return ctx.para(QStringLiteral("Erro no registro 00 - Versão do sistema!"));

    ctx.vArqTipoVUT = campo(linha, 16, 1);
    if (ctx.vArqTipoVUT != QLatin1String("1") && ctx.vArqTipoVUT != QLatin1String("2"))
        return ctx.paraComErro(QStringLiteral("Erro no registro 00 - Tipo VUT inválido!"));

    // The file keeps the year before the month. Example: "2024" at 17 and "03" at 21 give
    // "032024".
    ctx.vArqRefMesAno = campo(linha, 21, 2) + campo(linha, 17, 4);
    ctx.vArqInscrEst = campo(linha, 23, 14);
    ctx.vArqSerieNfs = campo(linha, 37, 5);
    ctx.vArqNrNfs = campo(linha, 42, 6);
    ctx.vArqCnpj = campo(linha, 48, 14);
    // Only an all-zero CNPJ is refused here.
    if (ctx.vArqCnpj == QLatin1String("00000000000000"))
        return ctx.paraComErro(QStringLiteral("Erro no registro 00 - CNPJ inválido!"));

    // When the user agrees to replace, the old identifier is kept, so the restored declaration
    // takes the replaced one's number. executa generates a new one only when this stays empty.
    ctx.idMicroImportacao = procuraDuplicada(ctx);
    if (!ctx.idMicroImportacao.isEmpty()) {
        const QString pergunta = ctx.vArqTipoVUT == QLatin1String("2")
                                     ? QStringLiteral("Existe uma VUT para este CNPJ/Data de Referência, ")
                                     : QStringLiteral("Existe uma VUT para Nota Fiscal deste CNPJ/Inscrição Estadual, ");
        if (plat::MsgBox(pergunta + QStringLiteral("deseja substituí-la?"), plat::Icone::Nenhum, plat::Botoes::SimNao)
            != plat::Resposta::Sim) {
            ctx.restauraPonteiro();
            ctx.escondeAndamento();
            return ctx.para(QString());
        }
        // Inside the run's transaction: a later stop brings the declaration back whole.
        ctx.executaSQL(Sql(QStringLiteral("DELETE FROM VUT WHERE ID_VUT_MICRO = ?"), {ctx.idMicroImportacao}));
    }
    return true;
}

bool ImportaRegistro01(ContextoRestauracao& ctx)
{
    if (!ctx.leRegistro(QStringLiteral("01"), 113))
        return false;
    const QString& linha = ctx.vArqLinha;

    // The semZeros widths equal the field lengths, so only a field made wholly of zeros is
    // cleared.
    ctx.vArqDtEmissNfs = dataArquivo(campo(linha, 50, 8));
    // The window lets the exit date and the CFOP stay blank, and the writer writes them as
    // zeros; stored as zeros they would hold the clerk on the general data ("Data inválida.",
    // "Campo inválido!"). No date or CFOP the window takes is zeros. The emission date, which
    // the window always asks for, keeps the zeros a file may carry.
    ctx.vArqDtSaidaNfs = semZeros(dataArquivo(campo(linha, 58, 8)), 8);
    ctx.vArqCfop = semZeros(campo(linha, 66, 4), 4);
    ctx.vArqTipoDestinat = campo(linha, 70, 1);
    ctx.vArqNrDestinat = AparaBrancos(campo(linha, 71, 14));
    ctx.vArqDestinoNfs = campo(linha, 85, 2);
    ctx.vArqBanco = semZeros(campo(linha, 88, 3), 3);
    ctx.vArqAgencia = semZeros(campo(linha, 91, 4), 4);
    ctx.vArqContaCorrente = semZeros(campo(linha, 95, 19), 19);
    return true;
}

// --- Declaration rows ---

void InsereVUT(ContextoRestauracao& ctx)
{
    // The indicator and number fields still hold the defaults set in executa.
    // AtualizaIndicadoresVUT overwrites them with whatever the context holds after records 02 and
    // 03.
    ctx.executaSQL(Sql(QStringLiteral("INSERT INTO VUT (ID_VUT_MICRO, CD_TIPO_VUT, NR_CNPJ_INTERNADOR, IND_MANDADO_JUDIC, "
                                      "NR_BANCO_ARREC, NR_AG_BCO_ARREC, NR_CC_AG_BCO_ARREC, NR_INSCRICAO_EST, NR_VUT, "
                                      "NR_PROC_ADM_FISCAL, IND_RESTITUICAO, IND_RETIFICACAO) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {ctx.idMicroImportacao, AparaBrancos(ctx.vArqTipoVUT), ctx.vArqCnpj, ctx.vArqIndMandado,
                        ctx.vArqBanco, ctx.vArqAgencia, ctx.vArqContaCorrente, ctx.vArqInscrEst, ctx.vArqNrVUT,
                        ctx.vArqNrProcesso, ctx.vArqIndRestituicao, ctx.vArqIndRetificacao}));
}

// The exit flag comes from record 01 itself, which is still the line last read.
void InsereVUTIndividual(ContextoRestauracao& ctx)
{
    // Reads column 87 of vArqLinha, so it must run before record 02 is read; executa calls it
    // right after InsereVUT.
    ctx.executaSQL(Sql(QStringLiteral("INSERT INTO VUT_INDIVIDUAL (ID_VUT_MICRO, IN_SAIDA_ALC_AO) VALUES (?, ?)"),
                       {ctx.idMicroImportacao, AparaBrancos(campo(ctx.vArqLinha, 87, 1))}));
}

void InsereVUTMensal(ContextoRestauracao& ctx)
{
    ctx.executaSQL(Sql(QStringLiteral("INSERT INTO VUT_MENSAL (ID_VUT_MICRO, DT_REFERENCIA_VUT) VALUES (?, ?)"),
                       {ctx.idMicroImportacao, ctx.vArqRefMesAno}));
}

void AtualizaIndicadoresVUT(ContextoRestauracao& ctx)
{
    ctx.executaSQL(Sql(QStringLiteral("UPDATE VUT SET IND_MANDADO_JUDIC = ?, IND_RESTITUICAO = ?, IND_RETIFICACAO = ?, "
                                      "NR_VUT = ?, NR_PROC_ADM_FISCAL = ? WHERE ID_VUT_MICRO = ?"),
                       {ctx.vArqIndMandado, ctx.vArqIndRestituicao, ctx.vArqIndRetificacao, ctx.vArqNrVUT,
                        ctx.vArqNrProcesso, ctx.idMicroImportacao}));
}

void InsereNotaFiscalSaida(ContextoRestauracao& ctx)
{
    ctx.executaSQL(Sql(QStringLiteral("INSERT INTO NOTA_FISCAL_SAIDA (ID_VUT_MICRO, NR_SERIE_NF_SAIDA, NR_NF_SAIDA, "
                                      "DT_EMISS_NF_SAIDA, DT_SAIDA_NF_SAIDA, CD_OP_FISCAL, CD_TIPO_DESTINAT, NR_DESTINAT, "
                                      "CD_UF_DESTINO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {ctx.idMicroImportacao, ctx.vArqSerieNfs, ctx.vArqNrNfs, ctx.vArqDtEmissNfs, ctx.vArqDtSaidaNfs,
                        ctx.vArqCfop, ctx.vArqTipoDestinat, ctx.vArqNrDestinat, ctx.vArqDestinoNfs}));
    // The generated ID_NFS is read back by declaration, taking the lowest. It falls back to 0 when
    // no row comes back.
    Recordset rs;
    int qtd = 0;
    AbreRecordset(cn, Sql(QStringLiteral("SELECT ID_NFS FROM NOTA_FISCAL_SAIDA WHERE ID_VUT_MICRO = ? ORDER BY ID_NFS"),
                          {ctx.idMicroImportacao}),
                  rs, &qtd);
    ctx.idNfsArquivo = qtd > 0 ? rs.campo(QStringLiteral("ID_NFS")).toLongLong() : 0;
}

// --- The record loop ---

struct LeitoresDoTipo {
    const char* tipo;
    LeitorRegistro individual;
    LeitorRegistro mensal;
};

// Each record type after 03 maps to one reader per declaration kind. Any type not listed,
// including a repeated 00 to 03, gets nullptr from leitorDe and stops the run as an unexpected
// record.
const LeitoresDoTipo LEITORES[] = {
    {"11", ImportaRegistro11Individual, ImportaRegistro11Mensal},
    {"12", ImportaRegistro12Individual, ImportaRegistro12Mensal},
    {"13", ImportaRegistro13Individual, ImportaRegistro13Mensal},
    {"14", ImportaRegistro14Individual, ImportaRegistro14Mensal},
    {"21", ImportaRegistro21Individual, ImportaRegistro21Mensal},
    {"31", ImportaRegistro31Individual, ImportaRegistro31Mensal},
    {"32", ImportaRegistro32Individual, ImportaRegistro32Mensal},
    {"33", ImportaRegistro33Individual, ImportaRegistro33Mensal},
    {"34", ImportaRegistro34Individual, ImportaRegistro34Mensal},
    {"35", ImportaRegistro35Individual, ImportaRegistro35Mensal},
    {"36", ImportaRegistro36Individual, ImportaRegistro36Mensal},
    {"41", ImportaRegistro41Individual, ImportaRegistro41Mensal},
};

LeitorRegistro leitorDe(const QString& tipo, bool individual)
{
    for (const LeitoresDoTipo& l : LEITORES)
        if (tipo == QLatin1String(l.tipo))
            return individual ? l.individual : l.mensal;
    return nullptr;
}

// The record count includes records 00 to 03, since vArqNumRegistro counts every line read.
// Product and unit lines appear only when their count is positive, and the lines are joined with
// carriage returns.
QString relatorioImportacao(const ContextoRestauracao& ctx)
{
    QStringList linhas{QStringLiteral("Relatório da importação:"), QString(),
                       QStringLiteral("- ") + QString::number(ctx.vArqNumRegistro) + QStringLiteral(" registros importados.")};
    if (ctx.vQtdProdutoIncluido > 0)
        linhas << QStringLiteral("- ") + QString::number(ctx.vQtdProdutoIncluido) + QStringLiteral(" produtos cadastrados.");
    if (ctx.vQtdProdutoAlterado > 0)
        linhas << QStringLiteral("- ") + QString::number(ctx.vQtdProdutoAlterado) + QStringLiteral(" produtos alterados.");
    if (ctx.vQtdUnidadeIncluida > 0)
        linhas << QStringLiteral("- ") + QString::number(ctx.vQtdUnidadeIncluida)
                      + QStringLiteral(" unidades de medida cadastradas.");
    linhas << QString() << QStringLiteral("O arquivo foi importado com sucesso! ")
           << QStringLiteral("Número de identificação: ") + ctx.idMicroImportacao;
    return linhas.join(QLatin1Char('\r'));
}

void executa(ContextoRestauracao& ctx, const QString& caminho)
{
    // Joining a transaction left open by a window would commit or lose that window's work
    // together with the declaration read here.
    if (cn && cn->emTransacao()) {
        ctx.escondeAndamento();
        ctx.restauraPonteiro();
        plat::MsgBox(MENSAGEM_TRANSACAO_PENDENTE, plat::Icone::Critico, plat::Botoes::OK, TITULO_SISTEMA);
        return;
    }
    // No transaction has begun yet, so this stop only reports and closes.
    if (!ctx.leitor().abre(caminho)) {
        ctx.paraFalhaArquivo(ctx.leitor().descricaoErro());
        return;
    }
    // The transaction begins only on an open connection. Every later stop rolls back through para.
    if (cn && cn->estaAberta() && !cn->BeginTrans())
        BDTrataErro(UltimoErro(*cn), cn.get());
    plat::InicioDoPasso(QStringLiteral("restauração"));

    QString primeira;
    // The first line is read here, apart from the rest, so that an empty file is told apart from a
    // read error before record 00 is parsed.
    switch (ctx.leitor().leLinha(primeira)) {
    case plat::LeitorLinhas::Resultado::Erro:
        ctx.paraFalhaArquivo(ctx.leitor().descricaoErro());
        return;
    case plat::LeitorLinhas::Resultado::Fim:
        ctx.paraComErro(QStringLiteral("Erro - Arquivo sem registros!"));
        return;
    case plat::LeitorLinhas::Resultado::Linha:
        break;
    }
    ctx.guardaPrimeiraLinha(primeira);
    // Reset so that handing out the held first line makes it record 1.
    ctx.vArqNumRegistro = 0;

    if (!ImportaRegistro00(ctx) || !ImportaRegistro01(ctx))
        return;
    if (ctx.idMicroImportacao.isEmpty())
        ctx.idMicroImportacao = GeraIdVUTImportada(cn);

    // The VUT row is inserted before records 02 and 03 are read, so its indicators need these
    // defaults first.
    ctx.vArqIndMandado = QStringLiteral("N");
    ctx.vArqIndRestituicao = QStringLiteral("N");
    ctx.vArqIndRetificacao = QStringLiteral("N");
    ctx.vArqNrVUT = QStringLiteral("");
    ctx.vArqNrProcesso = QStringLiteral("");
    ctx.avanca(20);

    // Only type "1" is individual; type "2", the only other value that passes record 00, reads as
    // monthly.
    const bool individual = ctx.vArqTipoVUT == QLatin1String("1");
    InsereVUT(ctx);
    if (individual)
        InsereVUTIndividual(ctx);
    else
        InsereVUTMensal(ctx);
    ctx.avanca(20);

    if (!ImportaRegistro02(ctx) || !ImportaRegistro03(ctx))
        return;
    AtualizaIndicadoresVUT(ctx);
    ctx.avanca(20);

    ctx.vQtdProdutoIncluido = 0;
    ctx.vQtdProdutoAlterado = 0;
    ctx.vQtdUnidadeIncluida = 0;
    if (individual)
        InsereNotaFiscalSaida(ctx);

    // Each pass reads one line into vArqLinha and lets the reader for its type consume it. A
    // reader returning false has already stopped and rolled back.
    for (;;) {
        const auto proxima = ctx.leProximaLinha();
        if (proxima == ContextoRestauracao::Proxima::Parou)
            return;
        if (proxima == ContextoRestauracao::Proxima::Fim)
            break;
        const LeitorRegistro leitor = leitorDe(ctx.vArqLinha.left(2), individual);
        if (!leitor) {
            ctx.paraRegistroInesperado();
            return;
        }
        if (!leitor(ctx))
            return;
    }

    // Committed only after every line has been read. Any earlier return leaves the rollback done
    // by para as the outcome.
    if (cn && cn->emTransacao() && !cn->CommitTrans())
        BDTrataErro(UltimoErro(*cn), cn.get());
    ctx.avanca(40);
    ctx.restauraPonteiro();
    // A restore reports only the identifier; an import shows the counts report.
    if (ehRestauracao())
        plat::MsgBox(QStringLiteral("Backup restaurado com o nome ") + ctx.idMicroImportacao);
    else
        plat::MsgBox(relatorioImportacao(ctx), plat::Icone::Informacao, plat::Botoes::OK, TITULO_SISTEMA);
    ctx.fechaArquivo();
    ctx.escondeAndamento();
}

} // namespace

// The context lives only for this call, so its reader and prepared commands end with the run.
void RestauraArquivoVUT(const QString& pasta, const QString& nomeArquivo, const AndamentoImportacao& andamento)
{
    ContextoRestauracao ctx(andamento);
    executa(ctx, QDir(pasta).filePath(nomeArquivo));
}

} // namespace vut
