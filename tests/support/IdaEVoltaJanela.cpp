/*
 * Supports round-trip tests of declaration windows. It stores the reference tables that typed
 * entries name, either as a few rows of its own or as the sample files imported through the
 * program's table import. It also builds valid CNPJs and check-digited numbers, and tallies saved
 * and refused declarations per modality and kind. Executa ties the steps together: one Programa
 * from `cria` builds every case through `monta`, and GravaTodas writes the saved ids while that
 * program still lives. That program is destroyed before LeEGravaDeNovo opens one fresh Programa
 * per operation to read each file back, write it again and compare records. The globals
 * vImportaTabela and vDiretorioGravacao are set around the import, write and read calls.
 */
#include "IdaEVoltaJanela.h"

#include "checks/Verificacoes.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/frmVUTKOR.h"
#include "database/Conexao.h"
#include "database/AcessoDados.h"
#include "filepicker/DespachoArquivo.h"
#include "filepicker/frmManipulaArquivo.h"
#include "platform/CampoTexto.h"
#include "reference/ImportaTabela.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>

namespace teste::idavolta {

using namespace vut;
namespace Modo = vut::ModoManipulaArquivo;

// Every statement is INSERT OR IGNORE, so a row whose key is already stored is skipped instead of
// failing the test.
void InsereReferencias()
{
    // The SQL is decoded as UTF-8 because several names carry accented letters, such as "Parafusos
    // de aço".
    auto insere = [](const char* sql, const QVariantList& valores) {
        ExecutaSQL(cn, Sql(QString::fromUtf8(sql), valores));
    };
    insere("INSERT OR IGNORE INTO NCM_ITEM VALUES ('12345678', 'Parafusos de aço', 'KG')", {});
    insere("INSERT OR IGNORE INTO NCM_ITEM VALUES ('87654321', 'Porcas de aço', 'UN')", {});
    for (const auto& [codigo, nome] : {std::pair{"AB", "Parafuso curto"}, std::pair{"ABC", "Parafuso comprido"},
                                       std::pair{"P2", "Porca sextavada"}, std::pair{"I1", "Aço laminado"},
                                       std::pair{"I2", "Arruela"}, std::pair{"Q1", "Chapa dobrada"},
                                       std::pair{"Q2", "Grampo"}})
        insere("INSERT OR IGNORE INTO PRODUTO VALUES (?, ?)", {QString::fromUtf8(codigo), QString::fromUtf8(nome)});
    for (const auto& [codigo, nome] : {std::pair{"01", "CAIXA"}, std::pair{"02", "KILOGRAMA"},
                                       std::pair{"03", "UNIDADE"}, std::pair{"04", "METRO"}})
        insere("INSERT OR IGNORE INTO UNIDADE_MEDIDA VALUES (?, ?)", {QString::fromUtf8(codigo), QString::fromUtf8(nome)});
    insere("INSERT OR IGNORE INTO MOEDA VALUES ('220', 'DOLAR DOS EUA')", {});
    insere("INSERT OR IGNORE INTO MOEDA VALUES ('978', 'EURO')", {});
    // Each state is stored with the name "Estado " plus its code, for example "Estado SP".
    for (const char* uf : {"SP", "AC", "RJ", "AM"})
        insere("INSERT OR IGNORE INTO UNIDADE_FEDERATIVA VALUES (?, ?)",
               {QString::fromLatin1(uf), QStringLiteral("Estado ") + QLatin1String(uf)});
}

// The base is "2", then n zero-padded to seven digits, then branch "0001". For n = 3 that is
// "200000030001". Each two-digit suffix from 00 to 99 is tried until ValidaCNPJ accepts one. The
// result is empty if none is accepted.
QString CnpjDoCaso(int n)
{
    const QString base = QStringLiteral("2%1").arg(n, 7, 10, QLatin1Char('0')) + QStringLiteral("0001");
    for (int dv = 0; dv < 100; ++dv) {
        const QString cnpj = base + QStringLiteral("%1").arg(dv, 2, 10, QLatin1Char('0'));
        if (ValidaCNPJ(cnpj))
            return cnpj;
    }
    return {};
}

// Appends each digit 0 to 9 and stops at the first one the check accepts. With `errado`, it
// returns (d + 1) % 10 instead, so an accepted 9 becomes 0. The result is empty when no digit is
// accepted.
QString ComDigito(const QString& nove, const QString& tipo, bool errado)
{
    for (int d = 0; d <= 9; ++d)
        if (ValidaDigitoVerificador(nove + QString::number(d), tipo))
            return nove + QString::number(errado ? (d + 1) % 10 : d);
    return {};
}

namespace {

// Fixes the order in which resumo and nuncaSalvos report. A type outside this list is counted but
// never reported.
const QStringList ORDEM = {PE, PI_COM_PPB, PI_SEM_PPB, NACIONAL, DI, DSI, NFA};

} // namespace

// Duplicates are dropped first, so a declaration with two PE includes counts once for PE. The
// first count of a type creates its (0, 0) pair.
void Contagem::conta(const QStringList& tipos, bool salva)
{
    QStringList unicos = tipos;
    unicos.removeDuplicates();
    for (const QString& t : unicos) {
        auto& [salvas, recusadas] = m_porTipo[t];
        ++(salva ? salvas : recusadas);
    }
}

// value() yields (0, 0) for a type never counted, so all seven types appear, for example "DSI: 0
// salvas, 0 recusadas".
QString Contagem::resumo() const
{
    QStringList r;
    for (const QString& t : ORDEM) {
        const auto [salvas, recusadas] = m_porTipo.value(t);
        r << QStringLiteral("%1: %2 salvas, %3 recusadas").arg(t).arg(salvas).arg(recusadas);
    }
    return r.join(QStringLiteral("; "));
}

// Lists both the types seen only in refused declarations and the types never seen at all.
QStringList Contagem::nuncaSalvos() const
{
    QStringList r;
    for (const QString& t : ORDEM)
        if (m_porTipo.value(t).first == 0)
            r << t;
    return r;
}

// An unset, unparsable or non-positive variable gives the three fixed seeds. Otherwise the fixed
// seeds are cut or continued from 1: a value of 2 gives 108,2009, and a value of 5 gives
// 108,2009,777,1,2.
QList<quint32> Sementes()
{
    const QList<quint32> fixas = {108, 2009, 777};
    bool ok = false;
    const int pedidas = qEnvironmentVariableIntValue("VUT_IDA_VOLTA_SEMENTES", &ok);
    if (!ok || pedidas <= 0)
        return fixas;
    QList<quint32> r = fixas.mid(0, pedidas);
    for (quint32 s = 1; r.size() < pedidas; ++s)
        r << s;
    return r;
}

// The sample unit file is copied into a temporary folder so extra names can be appended to it
// without touching the sample. Each appended line is "05", a code counting up from 90, the Latin-1
// name padded to 50 columns, and CRLF. The first extra name "X" becomes "0590X" followed by 49
// spaces.
void ImportaExemplos(const QStringList& unidadesAMais)
{
    QTemporaryDir pasta;
    QFile amostra(QStringLiteral(VUT_EXEMPLOS "/exemplo-unidades.txt"));
    QFile unidades(QDir(pasta.path()).filePath(QStringLiteral("unidades.txt")));
    if (!amostra.open(QIODevice::ReadOnly) || !unidades.open(QIODevice::WriteOnly))
        qFatal("sample units not copied");
    QByteArray conteudo = amostra.readAll();
    int codigo = 90;
    for (const QString& nome : unidadesAMais)
        conteudo += "05" + QByteArray::number(codigo++) + nome.toLatin1().leftJustified(50, ' ') + "\r\n";
    unidades.write(conteudo);
    unidades.close();
    // vImportaTabela is "SIM" only while the five imports run and is set back to "NAO" afterwards.
    vImportaTabela = QStringLiteral("SIM");
    for (const char* arquivo : {"exemplo-moedas.txt", "exemplo-ncm.txt", "exemplo-produtos.txt", "exemplo-uf.txt"})
        ImportaTabelas(QStringLiteral(VUT_EXEMPLOS), QString::fromLatin1(arquivo));
    // The units file is read last and from the temporary folder, which is removed only when this
    // function returns.
    ImportaTabelas(pasta.path(), QStringLiteral("unidades.txt"));
    vImportaTabela = QStringLiteral("NAO");
}

// The members banco, mensagens and relogio are built before this body runs, so the window loads on
// the test database with messages captured. Activation failure only warns, while a failed load is
// fatal.
Programa::Programa(Tabelas tabelas, const QStringList& unidadesAMais)
{
    principal = std::make_unique<frmVUTKOR>();
    if (!principal->MDIForm_Load())
        qFatal("main window did not load");
    principal->resize(1400, 1000);
    principal->show();
    principal->activateWindow();
    if (!QTest::qWaitForWindowActive(principal.get()))
        qWarning("main window not active");
    // With the program's own tables, no message count is checked.
    if (tabelas == Tabelas::Proprias) {
        InsereReferencias();
        return;
    }
    ImportaExemplos(unidadesAMais);
    // ImportaExemplos makes five ImportaTabelas calls, so exactly five messages are expected; any
    // other count ends the run.
    if (mensagens.quantidade() != 5)
        qFatal("sample tables not read: %s", qPrintable(mensagens.textos().join(u'|')));
    mensagens.limpa();
}

// The changed flag is cleared before the window is destroyed, so its destruction runs with no
// change pending.
Programa::~Programa()
{
    vHouveAlteracao = false;
    principal.reset();
}

// Clears the per-declaration log and messages so that inclui and salvaEFecha count only what this
// declaration produces.
void Programa::nova(const char* comando)
{
    incluidos.clear();
    registro.clear();
    falhas.clear();
    mensagens.limpa();
    principal->item(comando)->trigger();
}

// Any message that appears during the click counts as a refusal. Only the new messages are logged:
// with 2 messages before and 3 after, just the third.
bool Programa::inclui(QAbstractButton* botao, const QString& oque)
{
    const int antes = mensagens.quantidade();
    QTest::mouseClick(botao, Qt::LeftButton);
    if (mensagens.quantidade() == antes)
        return true;
    registro << oque + QStringLiteral(" recusado: ") + mensagens.textos().mid(antes).join(QLatin1String(" | "));
    return false;
}

// Sim is queued only for Fechar's question. The row is then read back by the case's CNPJ, and only
// the first match is taken, which is why each case gets its own CNPJ.
Montagem Programa::salvaEFecha(bool fechaComSim, const QString& cnpj)
{
    const int antes = mensagens.quantidade();
    if (fechaComSim) {
        mensagens.responde(plat::Resposta::Sim);
        principal->item("mnuDeclaracaoFechar")->trigger();
    } else {
        principal->item("mnuDeclaracaoSalvar")->trigger();
    }
    // Committed: read through a connection of its own.
    QString id;
    QString falha;
    {
        // The second connection lives only in this block, so it is closed before the window is
        // closed.
        Conexao outra;
        outra.abre(banco.caminhoBanco());
        QSqlQuery q(outra.db());
        q.prepare(QStringLiteral("SELECT ID_VUT_MICRO, IND_RETIFICACAO, NR_VUT FROM VUT WHERE NR_CNPJ_INTERNADOR = ?"));
        q.addBindValue(cnpj);
        q.exec();
        if (q.next()) {
            id = q.value(0).toString();
            // The writer takes any ten digits, so a rectified number its own field refuses
            // would be sent as valid: the window must not save it.
            const QString numero = q.value(2).toString().trimmed();
            // A rectified number is flagged when it fails the VUT check or is all zeros. For
            // example, "0000000000" has ten '0' characters out of ten, so it is flagged.
            if (q.value(1).toString() == QLatin1String("S") && !numero.isEmpty()
                && (!ValidaDigitoVerificador(numero, QStringLiteral("VUT")) || numero.count(QLatin1Char('0')) == numero.size()))
                falha = QStringLiteral("%1 saved as a retificação of %2, a number its field refuses").arg(id, numero);
        }
    }
    // Dropping the queued Sim keeps it from answering FechaSemGuardar's questions, which expect
    // Não.
    mensagens.esqueceRespostas();
    // Closed without keeping anything more: what was saved is committed.
    const bool fechada = FechaSemGuardar(*principal, mensagens);
    registro << QStringLiteral("ao salvar: ") + mensagens.textos().mid(antes).join(QLatin1String(" | "));
    // qFail marks the test failed but does not return, so the Montagem is still built and the
    // caller must check currentTestFailed.
    if (!fechada)
        QTest::qFail("the window did not close", __FILE__, __LINE__);
    if (!falha.isEmpty())
        falhas << falha;
    return {id, incluidos, registro, falhas.join(QLatin1String("; "))};
}

// Makes at most three attempts while a form is still current, each answering Não to Fechar. From
// the second attempt on, a text field holding focus is emptied first, because its leave check can
// refuse a value and block the close. The function returns true only when no form remains.
bool FechaSemGuardar(frmVUTKOR& principal, Mensagens& mensagens)
{
    for (int tentativa = 0; FormularioAtual() && tentativa < 3; ++tentativa) {
        if (tentativa > 0)
            if (auto* campo = qobject_cast<plat::CampoTexto*>(QApplication::focusWidget()))
                teste::Digita(campo, QString());
        mensagens.responde(plat::Resposta::Nao);
        principal.item("mnuDeclaracaoFechar")->trigger();
        mensagens.esqueceRespostas();
    }
    return !FormularioAtual();
}

namespace {

struct Operacao {
    QString pasta;  // under the run's folder
    QString painel; // the operation as status-bar panel 1 names it
    QString sucesso;
    QString leitura; // the operation that reads the file back
};

// The index order matters: 0 is backup and 1 is transmission, as GravaArquivo and LeArquivo pick
// by `backup ? 0 : 1`.
const Operacao OPERACOES[] = {
    {QStringLiteral("backup"), Modo::GravarBackup, QStringLiteral("Backup realizado com sucesso."), Modo::RestaurarBackup},
    {QStringLiteral("transmissao"), Modo::GravarTransmissao, QStringLiteral("Arquivo gerado."), Modo::ImportarVUT},
};

// The operation is named on status-bar panel 1, and the target folder is given through
// vDiretorioGravacao with a trailing '/'; both are set before the dispatch. Success means exactly
// one message equal to op.sucesso, so any extra message counts as a refusal.
bool Grava(frmVUTKOR& principal, Mensagens& mensagens, const Operacao& op, const QString& id, const QString& pasta)
{
    QDir().mkpath(pasta);
    principal.definePainel(1, op.painel);
    vDiretorioGravacao = QDir(pasta).absolutePath() + QLatin1Char('/');
    mensagens.limpa();
    DespachaOperacaoArquivo({TipoOperacaoArquivo::GravaArquivoVUT, id, {}, {}, {}});
    vDiretorioGravacao.clear();
    return mensagens.textos() == QStringList{op.sucesso};
}

// Writes `id` as the file window's OK does, into `pasta`: empty when written, else the
// messages the writer showed.
QString Grava(Programa& p, const Operacao& op, const QString& id, const QString& pasta)
{
    if (Grava(*p.principal, p.mensagens, op, id, pasta))
        return {};
    // Carriage returns become spaces so that a multi-line message stays on one log line.
    return p.mensagens.textos().join(QLatin1String(" | ")).replace(QLatin1Char('\r'), QLatin1Char(' '));
}

// Reads `arquivo` back as the file window's OK does: the identifier the reader's message gives
// (the message alone when `sozinha`), empty when there is none.
QString Le(frmVUTKOR& principal, Mensagens& mensagens, const Operacao& op, const QString& arquivo, bool sozinha)
{
    principal.definePainel(1, op.leitura);
    mensagens.limpa();
    DespachaOperacaoArquivo({TipoOperacaoArquivo::RestauraArquivoVUT, {}, QFileInfo(arquivo).absolutePath(),
                             QFileInfo(arquivo).fileName(), {}});
    const QString texto = mensagens.textos().join(QLatin1String(" | "));
    const QString marca = op.leitura == Modo::RestaurarBackup ? QStringLiteral("Backup restaurado com o nome ")
                                                              : QStringLiteral("Número de identificação: ");
    // The identifier is everything after the marker in the joined text, trimmed. When `sozinha` is
    // false, any messages after the marker's one are returned along with it.
    const qsizetype onde = texto.indexOf(marca);
    // With `sozinha`, a second message empties the result even when the marker is present.
    if ((sozinha && mensagens.quantidade() != 1) || onde < 0)
        return {};
    return texto.mid(onde + marca.size()).trimmed();
}

// The file's records, the record 33 of an insumo's destination with the records 34 to 36 under
// it as one group, each run of such groups in a fixed order: the reader stores an insumo's
// destinations in fixed slots, so a restored declaration writes them in slot order, whatever
// order the clerk typed them in.
QStringList Registros(const QByteArray& conteudo, bool agrupaDestinos)
{
    // Lines are split on '\n' only, so any '\r' stays on each record and takes part in
    // comparisons. A final newline adds one empty record.
    const QList<QByteArray> linhas = conteudo.split('\n');
    QStringList r;
    QStringList grupos;
    auto fechaGrupos = [&] {
        std::sort(grupos.begin(), grupos.end());
        r += grupos;
        grupos.clear();
    };
    for (const QByteArray& bruta : linhas) {
        const QString linha = QString::fromLatin1(bruta);
        const QString tipo = linha.left(2);
        if (agrupaDestinos && tipo == QLatin1String("33")) {
            grupos << linha;
        } else if (agrupaDestinos && !grupos.isEmpty()
                   && (tipo == QLatin1String("34") || tipo == QLatin1String("35") || tipo == QLatin1String("36"))) {
            grupos.last() += QLatin1Char('\n') + linha;
        } else {
            fechaGrupos();
            r << linha;
        }
    }
    fechaGrupos();
    return r;
}

} // namespace

QString DiferencaArquivos(const QString& antes, const QString& depois)
{
    const QByteArray a = ConteudoArquivo(antes);
    const QByteArray b = ConteudoArquivo(depois);
    // When a file reads empty, the result names the first one that did.
    if (a.isEmpty() || b.isEmpty())
        return QStringLiteral("%1 not read").arg(a.isEmpty() ? antes : depois);
    const QStringList ra = Registros(a, true);
    const QStringList rb = Registros(b, true);
    // value() yields an empty string past the end of the shorter list, so extra records show up as
    // a difference.
    for (qsizetype i = 0; i < std::max(ra.size(), rb.size()); ++i) {
        const QString x = ra.value(i);
        const QString y = rb.value(i);
        if (x == y)
            continue;
        // The column is the first index where the two records differ, reported from 1. With
        // "10ABC" and "10ABD" the index is 4, reported as column 5, and up to 20 characters from
        // there are shown.
        qsizetype coluna = 0;
        while (coluna < std::min(x.size(), y.size()) && x.at(coluna) == y.at(coluna))
            ++coluna;
        return QStringLiteral("record %1 (type %2), column %3: \"%4\" became \"%5\"\n  was %6\n  is  %7")
            .arg(i + 1)
            .arg(x.isEmpty() ? y.left(2) : x.left(2))
            .arg(coluna + 1)
            .arg(x.mid(coluna, 20).trimmed(), y.mid(coluna, 20).trimmed(), x.trimmed(), y.trimmed());
    }
    return {};
}

QString GravaArquivo(frmVUTKOR& principal, Mensagens& mensagens, const QString& id, bool backup, const QString& pasta)
{
    if (!Grava(principal, mensagens, OPERACOES[backup ? 0 : 1], id, pasta))
        return {};
    // The path is the folder plus the id with every '/' removed, so "12/345" gives "12345".
    return QDir(pasta).filePath(QString(id).remove(QLatin1Char('/')));
}

QString LeArquivo(frmVUTKOR& principal, Mensagens& mensagens, const QString& arquivo, bool backup)
{
    vImportaTabela = QStringLiteral("NAO");
    // Sim answers the question about replacing a declaration already stored under the same keys.
    // The answer is forgotten right after the read.
    mensagens.responde(plat::Resposta::Sim); // the replacement of the declaration stored
    const QString id = Le(principal, mensagens, OPERACOES[backup ? 0 : 1], arquivo, false);
    mensagens.esqueceRespostas();
    return id;
}

QStringList GravaTodas(Programa& programa, const QStringList& ids, const QString& pasta, Arquivos& arquivos)
{
    QStringList falhas;
    // All ids are written by backup first, then by transmission. Only the written files are
    // recorded, keyed by the operation's folder name.
    for (const Operacao& op : OPERACOES) {
        const QString destino = QDir(pasta).filePath(op.pasta);
        for (const QString& id : ids) {
            const QString recusa = Grava(programa, op, id, destino);
            if (recusa.isEmpty())
                arquivos[op.pasta] << QDir(destino).filePath(QString(id).remove(QLatin1Char('/')));
            else
                falhas << QStringLiteral("%1 refused %2, which its window saved: %3").arg(op.painel, id, recusa);
        }
    }
    return falhas;
}

QStringList LeEGravaDeNovo(const Arquivos& arquivos, const QString& pasta)
{
    QStringList falhas;
    for (const Operacao& op : OPERACOES) {
        // Each operation gets its own fresh program, so the files are read into a database holding
        // none of these declarations. That program is destroyed before the next operation starts.
        Programa volta;
        vImportaTabela = QStringLiteral("NAO");
        const QString destino = QDir(pasta).filePath(op.pasta + QStringLiteral("_volta"));
        for (const QString& arquivo : arquivos.value(op.pasta)) {
            const QString novo = Le(*volta.principal, volta.mensagens, op, arquivo, true);
            if (novo.isEmpty()) {
                falhas << QStringLiteral("%1 not read back: %2")
                              .arg(arquivo, volta.mensagens.textos().join(QLatin1String(" | ")));
                continue;
            }
            const QString recusa = Grava(volta, op, novo, destino);
            if (!recusa.isEmpty()) {
                falhas << QStringLiteral("%1 refused %2, read back from %3: %4").arg(op.painel, novo, arquivo, recusa);
                continue;
            }
            const bool backup = op.leitura == Modo::RestaurarBackup;
            // Destination groups are reordered only for backup files. Transmission files are
            // compared record by record in their own order.
            const QStringList antes = Registros(ConteudoArquivo(arquivo), backup);
            const QStringList depois =
                Registros(ConteudoArquivo(QDir(destino).filePath(QString(novo).remove(QLatin1Char('/')))), backup);
            for (qsizetype i = 0; i < std::max(antes.size(), depois.size()); ++i)
                if (antes.value(i) != depois.value(i)) {
                    falhas << QStringLiteral("%1 does not come back to the same bytes; record %2 was\n%3\nand is\n%4")
                                  .arg(arquivo)
                                  .arg(i + 1)
                                  .arg(antes.value(i), depois.value(i));
                    // Only the first differing record of each file is reported.
                    break;
                }
        }
    }
    return falhas;
}

void Executa(const QString& janela, const QStringList& casos, int daTabela,
             const std::function<std::unique_ptr<Programa>()>& cria,
             const std::function<Montagem(Programa&, int)>& monta)
{
    QTemporaryDir pasta;
    QStringList ids;
    Contagem contagem;
    Arquivos arquivos;
    QStringList falhas;
    {
        std::unique_ptr<Programa> programa = cria();
        for (int n = 0; n < casos.size(); ++n) {
            const Montagem m = monta(*programa, n);
            // A case that failed the test ends the run at once, with no summary and no file round
            // trip.
            if (QTest::currentTestFailed())
                return;
            // A declaration counts as saved exactly when salvaEFecha found a committed row for its
            // CNPJ.
            contagem.conta(m.incluidos, !m.id.isEmpty());
            if (!m.falha.isEmpty())
                falhas << m.falha;
            qInfo().noquote() << casos.at(n) << (m.id.isEmpty() ? QStringLiteral("recusada") : QStringLiteral("salva ") + m.id)
                              << "|" << m.incluidos.join(QLatin1Char(',')) << "|" << m.registro.join(QLatin1String("; "));
            if (!m.id.isEmpty())
                ids << m.id;
        }
        falhas += GravaTodas(*programa, ids, pasta.path(), arquivos);
    }
    falhas += LeEGravaDeNovo(arquivos, pasta.path());
    QStringList sementes;
    for (const quint32 s : Sementes())
        sementes << QString::number(s);
    qInfo().noquote() << QStringLiteral("%1: %2 declarações (%3 da tabela, %4 das sementes %5), %6 salvas; %7")
                             .arg(janela)
                             .arg(casos.size())
                             .arg(daTabela)
                             .arg(casos.size() - daTabela)
                             .arg(sementes.join(QLatin1Char(',')))
                             .arg(ids.size())
                             .arg(contagem.resumo());
    for (const QString& falha : falhas)
        qWarning().noquote() << falha;
    // If the first check fails, it returns, so nuncaSalvos is checked only when there are no
    // failures.
    QVERIFY2(falhas.isEmpty(), qPrintable(QStringLiteral("%1 failures, listed above").arg(falhas.size())));
    QVERIFY2(contagem.nuncaSalvos().isEmpty(),
             qPrintable(QStringLiteral("never saved: ") + contagem.nuncaSalvos().join(QLatin1String(", "))));
}

void DigitaValoresUnitarios(plat::CampoTexto* const* moedas, plat::CampoMascarado* const* valores)
{
    // Row i takes currency codigos[i] and value unitarios[i]. A disabled value row is skipped
    // entirely, its currency included, and all three arrays need at least three entries.
    const char* const codigos[] = {"220", "978", "978"};
    const char* const unitarios[] = {"1,5", "0,25", "2"};
    for (int i = 0; i < 3; ++i)
        if (valores[i]->isEnabled()) {
            teste::Digita(moedas[i], QLatin1String(codigos[i]));
            teste::Digita(valores[i], QLatin1String(unitarios[i]));
        }
}

Retificacao RetificacaoSorteada(QRandomGenerator& g)
{
    // Draws 0 to 7: draws 0 and 1 give Nenhuma, a quarter of the draws. Draws 2 to 7 map to the
    // six RETIFICACOES entries, each one eighth of the draws.
    const int sorteio = int(g.bounded(8));
    return sorteio < 2 ? Retificacao::Nenhuma : RETIFICACOES[sorteio - 2].second;
}

int CasosPorSemente()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("VUT_IDA_VOLTA_CASOS", &ok);
    // An unset, unparsable or non-positive variable gives 3 cases per seed.
    return ok && n > 0 ? n : 3;
}

} // namespace teste::idavolta
