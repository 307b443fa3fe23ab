// Benchmark of opening a stored declaration: the writer's benchmark declarations (a monthly and
// an individual one of 10,000 items each, or of the count given as its one argument, see
// bench_declaracoes.h) opened in their windows as the assistant opens them, on the offscreen
// platform, and closed again. Prints each opening's time
// and, beside it, its ratio to the time the sqlite3 shell takes, in the same run and on the same
// database, to run the reading statements that opening ran (caught from SQLite's own trace during
// one opening that is not timed, their parameters written into the text; the shell's start-up
// taken off); each side the best of three runs.
// Build it apart from the sanitized test build: -DVUT_BENCH=ON -DVUT_SANITIZE=OFF.
#include "bench_declaracoes.h"

#include "assistant/frmAssistenteVUT.h"
#include "core/FormularioAtual.h"
#include "core/JanelaDeclaracao.h"
#include "core/frmVUTKOR.h"
#include "monthly/frmVUTmensalNovo.h"

#include <QAction>
#include <QApplication>
#include <QSqlDriver>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdlib>

namespace {

using namespace vut;

struct Janela {
    const bench::Declaracao& declaracao;
    int codigo;
    int modo;
};

// What one traced opening ran: its reading statements, parameters in the text, and how many
// statements and rows SQLite stepped through in all.
struct Rastro {
    bool ligado = false;
    QStringList leituras;
    qint64 comandos = 0;
    qint64 linhas = 0;
};

Rastro& rastro()
{
    static Rastro r;
    return r;
}

int aoRastrear(unsigned tipo, void*, void* p, void*)
{
    Rastro& r = rastro();
    if (!r.ligado)
        return 0;
    if (tipo == SQLITE_TRACE_ROW) {
        ++r.linhas;
        return 0;
    }
    ++r.comandos;
    auto* comando = static_cast<sqlite3_stmt*>(p);
    char* texto = sqlite3_expanded_sql(comando);
    if (!texto)
        qFatal("a traced statement could not be expanded");
    const QString sql = QString::fromUtf8(texto).trimmed();
    sqlite3_free(texto);
    if (sql.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) ||
        sql.startsWith(QLatin1String("WITH"), Qt::CaseInsensitive))
        r.leituras << sql;
    return 0;
}

void rastreia(sqlite3* db, bool ligado)
{
    if (ligado)
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_ROW, aoRastrear, nullptr);
    else
        sqlite3_trace_v2(db, 0, nullptr, nullptr);
}

// The window replaces the shared connection while it loads, so every connection opened during
// the traced opening is traced from its start.
int aoAbrirConexao(sqlite3* db, char**, const sqlite3_api_routines*)
{
    rastreia(db, true);
    return SQLITE_OK;
}

sqlite3* conexaoAtual()
{
    const QVariant v = cn->db().driver()->handle();
    if (qstrcmp(v.typeName(), "sqlite3*") != 0)
        qFatal("the shared connection is not an SQLite one");
    return *static_cast<sqlite3* const*>(v.constData());
}

void esperaMensagemNenhuma(const char* passo, const Janela& j)
{
    if (!bench::mensagens().isEmpty())
        qFatal("%s the %s declaration showed: %s", passo, j.declaracao.tipo,
               qPrintable(bench::mensagens().join(QStringLiteral(" / "))));
}

// The declaration opened as the assistant opens a chosen one, until its window stands painted;
// the time it took.
double abre(const Janela& j)
{
    bench::mensagens().clear();
    QElapsedTimer t;
    t.start();
    frmAssistenteVUT::idVutMicro = QString::fromLatin1(j.declaracao.id);
    if (!AbreFormulario(j.codigo))
        qFatal("the %s window did not open", j.declaracao.tipo);
    auto* janela = qobject_cast<JanelaDeclaracao*>(FormularioAtual());
    if (!janela)
        qFatal("no %s window", j.declaracao.tipo);
    if (JanelaPrincipal())
        JanelaPrincipal()->definePainel(2, frmAssistenteVUT::idVutMicro);
    janela->FuncaoForm(j.modo);
    // Its layout and first paint belong to the opening; no input comes in meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const double segundos = double(t.nsecsElapsed()) / 1e9;
    esperaMensagemNenhuma("opening", j);
    if (janela->declaracaoAusente())
        qFatal("the %s declaration was not read", j.declaracao.tipo);
    return segundos;
}

// Closed through its menu command, the saving question answered No: nothing of the opening is
// kept, so every opening reads the same declaration. The window gone.
void fecha(const Janela& j)
{
    bench::mensagens().clear();
    JanelaPrincipal()->item(QStringLiteral("mnuDeclaracaoFechar"))->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    bench::mensagens().removeAll(QStringLiteral("Deseja salvar a VUT?"));
    esperaMensagemNenhuma("closing", j);
    if (Formulario(j.codigo))
        qFatal("the %s window did not close", j.declaracao.tipo);
}

// One opening, not timed, whose statements are caught; the window closed again.
Rastro abreRastreado(const Janela& j)
{
    rastro() = Rastro();
    rastro().ligado = true;
    sqlite3* anterior = conexaoAtual();
    rastreia(anterior, true);
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(aoAbrirConexao));
    abre(j);
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(aoAbrirConexao));
    rastro().ligado = false;
    rastreia(conexaoAtual(), false);
    fecha(j);
    return rastro();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Another count of items per declaration, for the grids' growth with their rows.
    if (argc > 1 && std::atoi(argv[1]) > 0)
        bench::ITENS = std::atoi(argv[1]);
    const QString shell = bench::sqlite3();
    if (shell.isEmpty()) {
        std::fprintf(stderr, "bench_abertura: sqlite3 not found on the search path\n");
        return 2;
    }
    QTemporaryDir dir;
    bench::abreBancoNovo(dir.path());
    bench::criaDeclaracoes();
    // What a stored declaration holds that the window checks as it shows it: the NCM codes in the
    // reference table and a valid CNPJ (the writer's benchmark needs neither). Either failing
    // would stop the opening at a message.
    for (const char* ncm : {"87141000", "72085100"})
        ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO NCM_ITEM (CD_NCM_PRODUTO, DESCR_NCM_PRODUTO, NM_UNID_MED_EST) "
                                          "VALUES (?, 'NCM de teste', 'UN')"),
                           {QString::fromLatin1(ncm)}));
    ExecutaSQL(cn, Sql(QStringLiteral("UPDATE VUT SET NR_CNPJ_INTERNADOR = ?"), {QStringLiteral("11222333000181")}));
    FechaConexao(cn);
    // A question is answered No: nothing is to be written.
    plat::DefineRespondedor([](const plat::PedidoMensagem& p) {
        bench::mensagens() << p.texto;
        return (p.botoes == plat::Botoes::SimNao || p.botoes == plat::Botoes::SimNaoCancela) ? plat::Resposta::Nao
                                                                                               : plat::Resposta::OK;
    });
    const QString banco = QDir(dir.path()).filePath(ARQUIVO_BANCO);
    const double partida = bench::partidaShell(shell, banco, dir.path());

    RegistraJanelaMensal();
    auto principal = std::make_unique<frmVUTKOR>();
    if (!principal->MDIForm_Load())
        qFatal("the main window did not load: %s", qPrintable(bench::mensagens().join(QStringLiteral(" / "))));
    principal->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    const Janela janelas[] = {{bench::DECLARACOES[0], frmCodVUTmensalNovo, enmAbrirMensal},
                              {bench::DECLARACOES[1], frmCodVUTindividualNovo, enmAbrirIndividual}};
    bench::imprimeCabecalho();
    std::printf("%-11s %9s | %10s %9s %9s %9s %9s %7s\n", "declaration", "opening s", "statements", "rows",
                "reads", "sqlite3 s", "net s", "ratio");
    for (const Janela& j : janelas) {
        const Rastro r = abreRastreado(j);
        // Each side the best of three, as one hiccup of a busy machine would otherwise count.
        double segAbertura = 1e9;
        for (int i = 0; i < 3; ++i) {
            segAbertura = std::min(segAbertura, abre(j));
            fecha(j);
        }
        const QString arquivoSQL =
            QDir(dir.path()).filePath(QStringLiteral("abre-%1.sql").arg(QLatin1String(j.declaracao.tipo)));
        // One read transaction, as the window reads inside its own.
        bench::gravaTexto(arquivoSQL, "BEGIN;\n" + r.leituras.join(QStringLiteral(";\n")).toUtf8() + ";\nCOMMIT;\n");
        double segShell = 1e9;
        for (int i = 0; i < 3; ++i)
            segShell = std::min(segShell, bench::rodaShell(shell, banco, arquivoSQL));
        const double liquido = std::max(segShell - partida, 1e-6);
        std::printf("%-11s %9.2f | %10lld %9lld %9lld %9.3f %9.3f %7.2f\n", j.declaracao.tipo, segAbertura,
                    static_cast<long long>(r.comandos), static_cast<long long>(r.linhas),
                    static_cast<long long>(r.leituras.size()), segShell, liquido, segAbertura / liquido);
    }
    std::printf("statements, rows: what SQLite ran and stepped through during one opening; reads: its reading "
                "statements, which the shell runs\n"
                "ratio: the opening's time over the shell's running those reads, without its start-up (%.1f ms)\n",
                partida * 1000);
    principal->MDIForm_Unload();
    principal.reset();
    plat::DefineRespondedor({});
    return 0;
}
