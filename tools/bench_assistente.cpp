// Benchmark of the declaration assistant and the numerator at a company's volume: databases of
// 2,000 and of 20,000 declarations, monthly and individual in turn (each with its header rows and
// one item), run in turn on the offscreen platform. For each it times, best of five:
// - opening the assistant from the main window's menu until its list stands painted;
// - a copy from the assistant's copy frame (the frame's OK, the copy, the list refilled and
//   painted), and of that the refill alone (from the list query's first step to the paint);
// - a delete (OK, the declaration removed on a new connection, the list refilled and painted),
//   and of that the refill alone;
// and prints each beside its ratio to the time the sqlite3 shell takes, in the same run and on the
// same database, to run the list's query in the same order (its start-up taken off, best of five).
// Then the numerator's time per identifier drawn with 0, 2,000 and 20,000 declarations stored and
// the count at the last one, and with the count at 0 and the declarations stored (a clock set
// back): that drawing passes over every stored identifier of the year.
// Last, the other lists the program fills from the database (the NCM, currency and product
// lookups, the product and unit maintenance dialogs, the unit lists of the declaration windows
// and a declaration's item list), each at 2,000 and 20,000 rows of its table.
// Build it apart from the sanitized test build: -DVUT_BENCH=ON -DVUT_SANITIZE=OFF.
#include "bench_declaracoes.h"

#include "assistant/ListaDeclaracoes.h"
#include "assistant/frmAssistenteVUT.h"
#include "core/FormularioAtual.h"
#include "core/frmVUTKOR.h"
#include "database/Numerador.h"
#include "declaration/ListasReferencia.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"
#include "platform/Relogio.h"
#include "reference/DialogoConsultaCodigo.h"
#include "reference/frmAssistenteCCI.h"
#include "reference/frmAssistenteMED.h"

#include <QAction>
#include <QApplication>
#include <QSqlDriver>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <sqlite3.h>

#include <functional>
#include <memory>

namespace {

using namespace vut;

constexpr int REPETICOES = 5;
constexpr int ANO = 26;

// The monotonic clock every time here is read from, in seconds.
QElapsedTimer& relogio()
{
    static QElapsedTimer r;
    return r;
}

double agora()
{
    return double(relogio().nsecsElapsed()) / 1e9;
}

// When the list query last began to step, caught through SQLite's trace on every connection
// (the copy and the delete replace the shared one).
double& inicioDaLista()
{
    static double t = -1;
    return t;
}

int aoRastrear(unsigned, void*, void* p, void*)
{
    const char* texto = sqlite3_sql(static_cast<sqlite3_stmt*>(p));
    if (texto && qstrncmp(texto, "SELECT VUT.ID_VUT_MICRO, CASE", 29) == 0)
        inicioDaLista() = agora();
    return 0;
}

int aoAbrirConexao(sqlite3* db, char**, const sqlite3_api_routines*)
{
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, aoRastrear, nullptr);
    return SQLITE_OK;
}

void esperaMensagens(const char* passo, const QStringList& esperadas)
{
    if (bench::mensagens() != esperadas)
        qFatal("%s showed: %s", passo, qPrintable(bench::mensagens().join(QStringLiteral(" / "))));
    bench::mensagens().clear();
}

void passaEventos()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// `n` declarations "00001/26" on, monthly and individual in turn, each with one item, created on
// days, by internadores and as originals or rectifying ones that vary; the count at `n`.
void criaDeclaracoes(int n)
{
    bench::Insercoes ins;
    cn->BeginTrans();
    for (int i = 1; i <= n; ++i) {
        const QString id = FormataIdVUT(i, ANO);
        const bool individual = i % 2 == 0;
        const QString cnpj = QStringLiteral("%1000181").arg(11222333 + (i * 7919) % 500, 8, 10, QLatin1Char('0'));
        ins.insere(QStringLiteral("INSERT INTO VUT (ID_VUT_MICRO, CD_TIPO_VUT, NR_CNPJ_INTERNADOR, DT_REGISTRO_VUT_MICRO, "
                                  "IND_RETIFICACAO, IND_MANDADO_JUDIC) VALUES (?, ?, ?, ?, ?, 'N')"),
                   {id, individual ? QStringLiteral("1") : QStringLiteral("2"), cnpj,
                    QDate(2020, 1, 1).addDays((i * 37) % 2300).toString(Qt::ISODate),
                    i % 10 == 0 ? QStringLiteral("S") : QStringLiteral("N")});
        if (individual) {
            ins.insere(QStringLiteral("INSERT INTO VUT_INDIVIDUAL (ID_VUT_MICRO, IN_SAIDA_ALC_AO) VALUES (?, 'N')"), {id});
            const qint64 nota = ins.insere(QStringLiteral("INSERT INTO NOTA_FISCAL_SAIDA (ID_VUT_MICRO, NR_NF_SAIDA, "
                                                          "NR_SERIE_NF_SAIDA, CD_UF_DESTINO) VALUES (?, ?, '1', 'SP')"),
                                           {id, QString::number(i)});
            const qint64 item = ins.insere(
                QStringLiteral("INSERT INTO ITEM_NFS (ID_NFS, NR_ITEM_NF_SAIDA, IND_MOD_INTERNACAO, CD_INT_PROD, "
                               "NM_INT_PROD, NM_UNID_MED_PROD, CD_NCM_PROD) VALUES (?, '1', '4', 'P1', 'Produto', 'UN', "
                               "'87141000')"),
                {nota});
            ins.insere(QStringLiteral("INSERT INTO ITEM_NFS_100 (ID_ITEM, QT_INT_UNID_NFS) VALUES (?, '1,00000')"), {item});
        } else {
            ins.insere(QStringLiteral("INSERT INTO VUT_MENSAL (ID_VUT_MICRO, DT_REFERENCIA_VUT) VALUES (?, ?)"),
                       {id, QStringLiteral("%1%2").arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(2020 + i % 6)});
            ins.insere(QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, IND_MOD_INTERNACAO, CD_INT_PRODUTO, "
                                      "NM_INT_PRODUTO, CD_NCM_PRODUTO, NM_UNID_MED_PROD, QT_PROD_UNID_PROD, "
                                      "QT_PROD_UNID_EST, VL_PROD_UNID_PROD) VALUES (?, '4', 'P1', 'Produto', "
                                      "'87141000', 'UN', '1,00000', '1,00000', '10,00')"),
                       {id});
        }
    }
    ExecutaSQL(cn, Sql(QStringLiteral("DELETE FROM ARQUIVO_NUMERADOR")));
    ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO ARQUIVO_NUMERADOR (NUM_ULTIMA_VUT, ANO) VALUES (?, ?)"), {n, ANO}));
    cn->CommitTrans();
}

struct Medida {
    double total = 1e9;
    double refill = 1e9;
};

void menor(Medida& m, double total, double refill)
{
    m.total = std::min(m.total, total);
    m.refill = std::min(m.refill, refill);
}

class Assistente {
public:
    explicit Assistente(frmVUTKOR& principal)
        : m_principal(principal)
    {
    }

    frmAssistenteVUT* abre(const char* comando)
    {
        m_principal.item(QLatin1String(comando))->trigger();
        passaEventos();
        auto* a = qobject_cast<frmAssistenteVUT*>(Formulario(frmCodAssistenteVUT));
        if (!a)
            qFatal("the assistant did not open");
        return a;
    }

    void fecha(frmAssistenteVUT* a)
    {
        a->cmdCancela->click();
        passaEventos();
        if (Formulario(frmCodAssistenteVUT))
            qFatal("the assistant did not close");
    }

    // The list shown: its time.
    double abertura()
    {
        bench::mensagens().clear();
        const double t0 = agora();
        frmAssistenteVUT* a = abre("mnuDeclaracaoAbrir");
        const double t = agora() - t0;
        confere(a);
        fecha(a);
        return t;
    }

    // The first declaration listed copied as an original: the time from the frame's OK to the
    // list painted again, and the refill's part of it.
    std::pair<double, double> copia()
    {
        bench::mensagens().clear();
        frmAssistenteVUT* a = abre("mnuDeclaracaoCopiarDeclaracao");
        a->grdAssistenteVUT->setCurrentIndex(a->grdAssistenteVUT->model()->index(0, 0));
        const QString tipo = a->grdAssistenteVUT->model()->index(0, 3).data().toString();
        a->cmdOk->click();
        a->OptNormal->setValue(true);
        passaEventos();
        const int antes = a->grdAssistenteVUT->model()->rowCount();
        inicioDaLista() = -1;
        const double t0 = agora();
        a->cmdOKCopia->click();
        passaEventos();
        const double t1 = agora();
        if (inicioDaLista() < t0)
            qFatal("the copy did not refill the list");
        esperaMensagens("the copy", {QStringLiteral("Deseja realmente copiar essa VUT ?"),
                                     QStringLiteral("VUT %1 copiada com sucesso!").arg(tipo)});
        if (a->grdAssistenteVUT->model()->rowCount() != antes + 1)
            qFatal("the copy's list has %d rows, not %d", a->grdAssistenteVUT->model()->rowCount(), antes + 1);
        confere(a);
        fecha(a);
        return {t1 - t0, t1 - inicioDaLista()};
    }

    // The newest declaration (the copy just made, first at the list's opening) deleted.
    std::pair<double, double> elimina()
    {
        bench::mensagens().clear();
        frmAssistenteVUT* a = abre("mnuDeclaracaoEliminar");
        a->grdAssistenteVUT->setCurrentIndex(a->grdAssistenteVUT->model()->index(0, 0));
        const int antes = a->grdAssistenteVUT->model()->rowCount();
        inicioDaLista() = -1;
        const double t0 = agora();
        a->cmdOk->click();
        passaEventos();
        const double t1 = agora();
        if (inicioDaLista() < t0)
            qFatal("the delete did not refill the list");
        esperaMensagens("the delete", {QStringLiteral("Deseja realmente eliminar essa VUT ?")});
        if (a->grdAssistenteVUT->model()->rowCount() != antes - 1)
            qFatal("the delete's list has %d rows, not %d", a->grdAssistenteVUT->model()->rowCount(), antes - 1);
        confere(a);
        fecha(a);
        return {t1 - t0, t1 - inicioDaLista()};
    }

private:
    void confere(frmAssistenteVUT* a)
    {
        if (!a->grdAssistenteVUT->isVisible() || a->grdAssistenteVUT->model()->rowCount() == 0
            || a->grdAssistenteVUT->currentIndex().row() != 0)
            qFatal("the list is not shown with its first row current");
    }

    frmVUTKOR& m_principal;
};

// The shell's best time for the list's query in `ordem` on `banco`, its start-up taken off.
double shellLista(const QString& shell, const QString& banco, const QString& pasta, const QString& ordem,
                  double partida)
{
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("lista.sql"));
    bench::gravaTexto(arquivo, (ConsultaListaDeclaracoes(ordem).texto + QStringLiteral(";\n")).toUtf8());
    double melhor = 1e9;
    for (int i = 0; i < REPETICOES; ++i)
        melhor = std::min(melhor, bench::rodaShell(shell, banco, arquivo));
    return std::max(melhor - partida, 1e-6);
}

// The numerator's time per identifier drawn as a first save draws it, `n` in a row inside a
// transaction rolled back; best of five.
double numerador(int n)
{
    double melhor = 1e9;
    for (int r = 0; r < REPETICOES; ++r) {
        cn->BeginTrans();
        const double t0 = agora();
        for (int i = 0; i < n; ++i)
            NumeraPrimeiraGravacao(cn);
        melhor = std::min(melhor, (agora() - t0) / n);
        cn->RollbackTrans();
    }
    return melhor;
}

// The count put back at 0 with `armazenadas` declarations of the year stored: one identifier
// drawn passes over all of them. Its time, best of five.
double numeradorAtrasado(int armazenadas)
{
    double melhor = 1e9;
    for (int r = 0; r < REPETICOES; ++r) {
        cn->BeginTrans();
        ExecutaSQL(cn, Sql(QStringLiteral("UPDATE ARQUIVO_NUMERADOR SET NUM_ULTIMA_VUT = 0")));
        const double t0 = agora();
        const QString id = NumeraPrimeiraGravacao(cn);
        melhor = std::min(melhor, agora() - t0);
        cn->RollbackTrans();
        if (id != FormataIdVUT(armazenadas + 1, ANO))
            qFatal("the numerator gave %s", qPrintable(id));
    }
    return melhor;
}

// The other lists: a table filled with `n` rows, then the list that shows it, timed until it
// stands painted; best of five.
double melhorDe(const std::function<double()>& vez)
{
    double melhor = 1e9;
    for (int r = 0; r < REPETICOES; ++r)
        melhor = std::min(melhor, vez());
    return melhor;
}

template <class Dialogo>
double dialogo(int linhasEsperadas, const std::function<int(Dialogo&)>& linhas)
{
    return melhorDe([&] {
        bench::mensagens().clear();
        const double t0 = agora();
        auto d = std::make_unique<Dialogo>(JanelaPrincipal());
        d->show();
        passaEventos();
        const double t = agora() - t0;
        if (linhas(*d) != linhasEsperadas)
            qFatal("a dialog listed %d rows, not %d", linhas(*d), linhasEsperadas);
        d->close();
        d.reset();
        passaEventos();
        return t;
    });
}

// The rows of a dialog's grid named `nome`, its title row left out.
template <class Dialogo>
std::function<int(Dialogo&)> linhasDe(const char* nome)
{
    return [nome](Dialogo& d) {
        auto* g = d.template findChild<plat::Grade*>(QLatin1String(nome));
        if (!g)
            qFatal("no grid %s", nome);
        return g->rows() - 1;
    };
}

void preencheReferencias(int n)
{
    bench::Insercoes ins;
    cn->BeginTrans();
    for (const char* tabela : {"NCM_ITEM", "MOEDA", "PRODUTO", "UNIDADE_MEDIDA"})
        ExecutaSQL(cn, Sql(QStringLiteral("DELETE FROM ") + QLatin1String(tabela)));
    for (int i = 0; i < n; ++i) {
        const QString codigo = QStringLiteral("%1").arg(10000000 + i * 4001 % 89990000, 8, 10, QLatin1Char('0'));
        ins.insere(QStringLiteral("INSERT INTO NCM_ITEM (CD_NCM_PRODUTO, DESCR_NCM_PRODUTO, NM_UNID_MED_EST) "
                                  "VALUES (?, ?, 'QUILOGRAMA LIQUIDO')"),
                   {codigo, QStringLiteral("Outras partes e acessórios de veículos, código %1").arg(i)});
        ins.insere(QStringLiteral("INSERT INTO MOEDA (CD_MOEDA, NM_MOEDA) VALUES (?, ?)"),
                   {QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Moeda %1").arg(i)});
        ins.insere(QStringLiteral("INSERT INTO PRODUTO (CD_INT_PRODUTO, NM_INT_PRODUTO) VALUES (?, ?)"),
                   {QStringLiteral("PRD-%1").arg(i, 6, 10, QLatin1Char('0')),
                    QStringLiteral("Parafuso sextavado de aço inoxidável nº %1").arg(i)});
        ins.insere(QStringLiteral("INSERT INTO UNIDADE_MEDIDA (CD_UNID_MEDIDA, NM_MEDIDA) VALUES (?, ?)"),
                   {QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("UNIDADE %1").arg(i)});
    }
    cn->CommitTrans();
}

void outrasListas(frmVUTKOR& principal, const QList<int>& tamanhos)
{
    std::printf("\nother lists filled from the database, best of %d (ms); ratio: 20,000 rows over 2,000\n",
                REPETICOES);
    struct Lista {
        const char* nome;
        std::function<double(int)> mede;
    };
    const auto grade = [](auto& d) { return d.grade()->rows() - 1; };
    const Lista listas[] = {
        {"NCM lookup", [&](int n) {
             vCodigoPesquisa.clear();
             return dialogo<frmAssistNCM>(n, grade);
         }},
        {"currency lookup", [&](int n) {
             vCodigoPesquisa.clear();
             return dialogo<frmAssistMoeda>(n, grade);
         }},
        {"product lookup", [&](int n) {
             vCodigoPesquisa.clear();
             vManutencaoProduto = false;
             return dialogo<frmAssistenteCCI>(n, linhasDe<frmAssistenteCCI>("grdAssistenteCCI"));
         }},
        {"product maintenance", [&](int n) {
             vCodigoPesquisa.clear();
             vManutencaoProduto = true;
             const double t =
                 dialogo<frmAssistenteCCI>(n, linhasDe<frmAssistenteCCI>("grdAssistenteCCI"));
             vManutencaoProduto = false;
             return t;
         }},
        {"unit maintenance", [&](int n) {
             vManutencaoUnidade = true;
             const double t =
                 dialogo<frmAssistenteMED>(n, linhasDe<frmAssistenteMED>("grdAssistenteMED"));
             vManutencaoUnidade = false;
             return t;
         }},
        // A declaration window fills six unit lists from the table as it loads.
        {"unit lists (6)", [&](int n) {
             return melhorDe([&] {
                 QWidget janela(&principal, Qt::Window);
                 auto* layout = new QVBoxLayout(&janela);
                 QList<plat::Lista*> listas;
                 for (int i = 0; i < 6; ++i) {
                     listas << new plat::Lista;
                     layout->addWidget(listas.last());
                 }
                 janela.show();
                 passaEventos();
                 const double t0 = agora();
                 CarregaUnidadesMedida(listas);
                 passaEventos();
                 const double t = agora() - t0;
                 if (listas.first()->count() != n)
                     qFatal("a unit list holds %d entries", listas.first()->count());
                 return t;
             });
         }},
        // A page's list of the declaration's items (code, key), as the document pages fill it.
        {"item list", [&](int n) {
             return melhorDe([&] {
                 QWidget janela(&principal, Qt::Window);
                 auto* lista = new plat::Lista(&janela);
                 janela.show();
                 passaEventos();
                 bool controle = false;
                 const double t0 = agora();
                 AbreRecordset(cn, Sql(QStringLiteral("SELECT rowid AS ID_ITEM_VUT, CD_INT_PRODUTO FROM PRODUTO "
                                                      "ORDER BY CD_INT_PRODUTO")),
                               recConsulta);
                 EncheListaComChaves(lista, recConsulta, QStringLiteral("CD_INT_PRODUTO"), QStringLiteral("ID_ITEM_VUT"),
                                     controle);
                 passaEventos();
                 const double t = agora() - t0;
                 recConsulta.fecha();
                 if (lista->count() != n)
                     qFatal("the item list holds %d entries", lista->count());
                 return t;
             });
         }},
    };
    std::printf("%-20s", "list");
    for (int n : tamanhos)
        std::printf(" %9d", n);
    std::printf(" %7s\n", "ratio");
    QList<QList<double>> tempos(std::size(listas));
    for (int n : tamanhos) {
        preencheReferencias(n);
        for (size_t i = 0; i < std::size(listas); ++i)
            tempos[i] << listas[i].mede(n);
    }
    for (size_t i = 0; i < std::size(listas); ++i) {
        std::printf("%-20s", listas[i].nome);
        for (double t : tempos[i])
            std::printf(" %9.1f", t * 1000);
        std::printf(" %7.2f\n", tempos[i].last() / tempos[i].first());
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    relogio().start();
    const QString shell = bench::sqlite3();
    if (shell.isEmpty()) {
        std::fprintf(stderr, "bench_assistente: sqlite3 not found on the search path\n");
        return 2;
    }
    plat::DefineRelogio([] { return QDateTime(QDate(2000 + ANO, 6, 15), QTime(10, 0)); });
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(aoAbrirConexao));
    RegistraJanelaMensal();
    const QList<int> tamanhos{2000, 20000};

    // The numerator with nothing stored.
    double numeradorVazio = 0;
    {
        QTemporaryDir dir;
        bench::abreBancoNovo(dir.path());
        criaDeclaracoes(0);
        numeradorVazio = numerador(1000);
        FechaConexao(cn);
    }

    std::printf("declarations stored, monthly and individual in turn; best of %d runs; sqlite3: the shell running "
                "the list's query, its start-up taken off\n",
                REPETICOES);
    std::printf("%-12s %8s %8s %8s | %8s %8s %8s %8s | %8s %8s %8s %8s\n", "declarations", "sqlite3", "open",
                "ratio", "copy", "refill", "ratio", "(total)", "delete", "refill", "ratio", "(total)");
    struct Linha {
        int n;
        double abertura, numerador, atrasado;
    };
    QList<Linha> linhas;
    for (int n : tamanhos) {
        QTemporaryDir dir;
        bench::abreBancoNovo(dir.path());
        criaDeclaracoes(n);
        FechaConexao(cn);
        const QString banco = QDir(dir.path()).filePath(ARQUIVO_BANCO);
        const double partida = bench::partidaShell(shell, banco, dir.path());
        const double shellCarga = shellLista(shell, banco, dir.path(), ORDEM_AO_CARREGAR, partida);
        const double shellApos = shellLista(shell, banco, dir.path(), ORDEM_APOS_ALTERACAO, partida);

        plat::DefineRespondedor([](const plat::PedidoMensagem& p) {
            bench::mensagens() << p.texto;
            return (p.botoes == plat::Botoes::SimNao || p.botoes == plat::Botoes::SimNaoCancela) ? plat::Resposta::Sim
                                                                                                   : plat::Resposta::OK;
        });
        auto principal = std::make_unique<frmVUTKOR>();
        if (!principal->MDIForm_Load())
            qFatal("the main window did not load: %s", qPrintable(bench::mensagens().join(QStringLiteral(" / "))));
        principal->resize(1024, 768);
        principal->show();
        passaEventos();
        Assistente assistente(*principal);
        double abertura = 1e9;
        Medida copia, eliminacao;
        for (int r = 0; r < REPETICOES; ++r) {
            abertura = std::min(abertura, assistente.abertura());
            const auto [tc, rc] = assistente.copia();
            menor(copia, tc, rc);
            const auto [te, re] = assistente.elimina();
            menor(eliminacao, te, re);
        }
        std::printf("%-12d %8.3f %8.3f %8.2f | %8.3f %8.3f %8.2f %8.2f | %8.3f %8.3f %8.2f %8.2f\n", n, shellCarga,
                    abertura, abertura / shellCarga, copia.total, copia.refill, copia.refill / shellApos,
                    copia.total / shellApos, eliminacao.total, eliminacao.refill, eliminacao.refill / shellApos,
                    eliminacao.total / shellApos);
        std::fflush(stdout);

        // The numerator on the same declarations, the count where they leave it, then set back.
        const double porId = numerador(1000);
        const double atrasado = numeradorAtrasado(n);
        linhas << Linha{n, abertura, porId, atrasado};

        if (n == tamanhos.last())
            outrasListas(*principal, tamanhos);
        principal->MDIForm_Unload();
        principal.reset();
        passaEventos();
        FechaConexao(cn);
    }
    std::printf("\nopening at %d over opening at %d: %.2f\n", tamanhos.last(), tamanhos.first(),
                linhas.last().abertura / linhas.first().abertura);
    std::printf("\nnumerator, time per identifier drawn (best of %d runs of 1000 in a row, rolled back)\n", REPETICOES);
    std::printf("%-30s %10s\n", "declarations stored", "ms");
    std::printf("%-30s %10.4f\n", "0", numeradorVazio * 1000);
    for (const Linha& l : linhas)
        std::printf("%-30d %10.4f  (%.2f times the empty database)\n", l.n, l.numerador * 1000,
                    l.numerador / numeradorVazio);
    for (const Linha& l : linhas)
        std::printf("count at 0, %-18d %10.4f  (%.2f us per identifier passed over)\n", l.n, l.atrasado * 1000,
                    l.atrasado * 1e6 / l.n);
    plat::DefineRespondedor({});
    plat::DefineRelogio({});
    return 0;
}
