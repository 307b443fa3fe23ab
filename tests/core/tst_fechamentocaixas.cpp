// Closing a declaration window as a desktop runs the program: the program's own message boxes
// are shown, answered by a click, and the activation comes back to the window below at one of
// the points a window manager may give it back (as the box goes, at the next pass through the
// events, or only once the step is over), so the code after each box may run with the window
// inactive and the focus reach the field only with the window's re-activation. Stored declarations laid down as the
// record file's golden ones (items of every modality, so every page and sub-page opens).
#include "ApoioTeste.h"
#include "CaixasReais.h"
#include "DeclaracaoDourada.h"
#include "MensalTeste.h"

#include "assistant/frmAssistenteVUT.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/JanelaDeclaracao.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/CampoTexto.h"
#include "platform/MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace vut;

namespace {

const QString MENSAL = QStringLiteral("00012/09");
const QString INDIVIDUAL = QStringLiteral("00345/11");

// The ways a declaration window is closed.
enum class Saida { CaixaDeFechar, Fechar, Sair, FechaPrincipal, PedidoDeSaida };
const std::pair<const char*, Saida> SAIDAS[] = {{"caixa de fechar", Saida::CaixaDeFechar},
                                                {"Fechar", Saida::Fechar},
                                                {"Sair", Saida::Sair},
                                                {"fecha a principal", Saida::FechaPrincipal},
                                                {"pedido de saída", Saida::PedidoDeSaida}};

bool EncerraOPrograma(Saida s) { return s == Saida::Sair || s == Saida::FechaPrincipal || s == Saida::PedidoDeSaida; }

// Everything stored of a declaration's general data, as another program reads the file.
QStringList DadosGerais(const QString& caminho, const QString& id)
{
    Conexao outra;
    if (!outra.abre(caminho))
        return {QStringLiteral("<sem banco>")};
    QStringList r;
    for (const char* tabela : {"VUT", "VUT_MENSAL", "VUT_INDIVIDUAL", "NOTA_FISCAL_SAIDA"}) {
        QSqlQuery q(outra.db());
        q.prepare(QStringLiteral("SELECT * FROM %1 WHERE ID_VUT_MICRO = ?").arg(QLatin1String(tabela)));
        q.addBindValue(id);
        if (!q.exec())
            return {QStringLiteral("<erro>")};
        while (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                r << QLatin1String(tabela) + QLatin1Char('.') + q.record().fieldName(i) + QLatin1Char('=')
                         + (q.isNull(i) ? QStringLiteral("<NULL>") : q.value(i).toString());
    }
    return r;
}

// The main window on a fresh database holding both golden declarations (the individual one with
// a company, a recipient and an operation its first page lets the clerk on with), each changed by
// statements taking its identifier as their one parameter; the boxes real from then on.
class Programa {
public:
    explicit Programa(teste::Devolucao devolucao, const QStringList& ajustes = {}, const QString& id = {})
    {
        RegistraJanelaMensal();
        principal = std::make_unique<frmVUTKOR>();
        if (!principal->MDIForm_Load())
            qFatal("main window did not load");
        principal->resize(1000, 760);
        principal->show();
        principal->activateWindow();
        if (!QTest::qWaitForWindowActive(principal.get()))
            qWarning("main window not active");
        // One commit for the fixture's rows: a commit each would cost a second a test.
        cn->db().transaction();
        teste::dourada::ambasParaAsJanelas();
        for (const QString& sql : ajustes)
            ExecutaSQL(cn, Sql(sql, {id}));
        cn->db().commit();
        vHouveAlteracao = false;
        caixas = std::make_unique<teste::CaixasReais>(devolucao);
    }
    ~Programa()
    {
        caixas.reset();
        principal.reset();
        vHouveAlteracao = false;
        frmAssistenteVUT::idVutMicro.clear();
        CriaJanelaMensal = nullptr;
    }

    // A stored declaration opened as the assistant opens it; its boxes answered.
    JanelaDeclaracao* abre(const QString& id)
    {
        const bool mensal = id == MENSAL;
        codigo = mensal ? frmCodVUTmensalNovo : frmCodVUTindividualNovo;
        frmAssistenteVUT::idVutMicro = id;
        principal->definePainel(2, id);
        if (!AbreFormulario(codigo))
            return nullptr;
        if (JanelaDeclaracao* j = janela())
            j->FuncaoForm(mensal ? enmAbrirMensal : enmAbrirIndividual);
        if (!caixas->aguarda())
            return nullptr;
        return janela();
    }
    JanelaDeclaracao* janela() const { return qobject_cast<JanelaDeclaracao*>(Formulario(codigo)); }
    QString caminhoBanco() const { return banco.caminhoBanco(); }

    // The window closed by one of the ways out, from the running main loop: true when the program
    // ended (its main loop was ended by the closing).
    bool fecha(Saida saida)
    {
        frmVUTKOR* p = principal.get();
        return caixas->rodaNoLaco([this, p, saida] {
            switch (saida) {
            case Saida::CaixaDeFechar:
                // The frame's close, as its title bar's box or Ctrl+F4 asks it.
                janela()->subJanela()->close();
                break;
            case Saida::Fechar: p->item(QStringLiteral("mnuDeclaracaoFechar"))->trigger(); break;
            case Saida::Sair: p->item(QStringLiteral("mnuDeclaracaoSair"))->trigger(); break;
            case Saida::FechaPrincipal: p->close(); break;
            case Saida::PedidoDeSaida: QCoreApplication::quit(); break;
            }
        });
    }

    teste::BancoTeste banco{false};
    teste::Mensagens mensagens; // until the boxes are real
    teste::EncerramentoCapturado encerramento;
    std::unique_ptr<frmVUTKOR> principal;
    std::unique_ptr<teste::CaixasReais> caixas;
    int codigo = 0;
};

// A field whose stored value its own check refuses, in the general data: the statement storing
// it, the field, the box the opening shows for it (none: the field is not judged at opening), a
// refused value the clerk types instead, and the message the check gives for that one.
struct Recusado {
    const char* nome;
    const char* id;
    const char* ajuste;
    const char* campo;
    const char* naAbertura;
    const char* digitado;
    const char* mensagem;
};

const Recusado RECUSADOS[] = {
    {"mensal, CNPJ com dígito errado", "00012/09",
     "UPDATE VUT SET NR_CNPJ_INTERNADOR = '11222333000100' WHERE ID_VUT_MICRO = ?", "mskDadosGerais(1)",
     "CNPJ inválido.", "11444777000100", "CNPJ inválido."},
    {"individual, CNPJ com dígito errado", "00345/11",
     "UPDATE VUT SET NR_CNPJ_INTERNADOR = '11222333000100' WHERE ID_VUT_MICRO = ?", "mskDadosGerais(1)",
     "CNPJ inválido.", "11444777000100", "CNPJ inválido."},
    {"individual, CPF de dígitos iguais", "00345/11",
     "UPDATE NOTA_FISCAL_SAIDA SET CD_TIPO_DESTINAT = '2', NR_DESTINAT = '11111111111' WHERE ID_VUT_MICRO = ?",
     "mskDadosGeraisIndividual(2)", "", "22222222222",
     "CPF com DV (Dígito de Verificação) inválido. Preencha novamente o campo."},
};

// Another application's window, active before the declaration opens.
std::unique_ptr<QWidget> OutraAplicacao()
{
    auto outra = std::make_unique<QWidget>();
    outra->setWindowTitle(QStringLiteral("Outra aplicação"));
    outra->resize(200, 100);
    // Not the program's: its being open does not keep the program running.
    outra->setAttribute(Qt::WA_QuitOnClose, false);
    outra->show();
    outra->activateWindow();
    if (!QTest::qWaitForWindowActive(outra.get()))
        qWarning("other window not active");
    return outra;
}

// The page tabs of `abas` clicked one by one, and in each page the sub-pages it shows, as a clerk
// browses a declaration; a page its check refuses to leave for stays (its message is the page's).
void Percorre(plat::Abas* abas)
{
    for (int i = 0; i < abas->count(); ++i) {
        if (!abas->isTabEnabled(i) || !abas->isVisible())
            continue;
        teste::ClicaAba(abas, i);
        if (abas->tab() != i)
            continue;
        for (plat::Abas* sub : abas->widget(i)->findChildren<plat::Abas*>()) {
            // Each tab control once, from the one around it.
            QObject* dentro = sub->parent();
            while (dentro && !qobject_cast<plat::Abas*>(dentro))
                dentro = dentro->parent();
            if (dentro == abas && sub->isVisible())
                Percorre(sub);
        }
    }
}

} // namespace

class TesteFechamentoCaixas : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        teste::LimpaSaida();
    }
    void cleanup() { teste::LimpaSaida(); }

    // A stored value its check refuses, in the field the opening's box leaves the focus on (or, for
    // the recipient, whose check the opening does not run, the field clicked into): the box
    // answered and the activation given back a little later, the window open on its own or with
    // another application's window active when it opened. Typed over by nobody, the field holds no
    // way out: the closing shows nothing, the window closes, a quit ends the program, and nothing
    // is written.
    void recusadoArmazenadoNaoRetem_data()
    {
        QTest::addColumn<int>("recusado");
        QTest::addColumn<int>("saida");
        QTest::addColumn<bool>("outraAtiva");
        QTest::addColumn<teste::Devolucao>("devolucao");
        // Another window active at the opening only where the opening shows a box: the window
        // is then left inactive with the focus to come, as with the box alone. The activation's
        // point goes round the rows: the opening's box meets each of them, in the window alone
        // and beside the other, while the closing, which shows no box, does not depend on it.
        for (int r = 0; r < int(std::size(RECUSADOS)); ++r) {
            int k = 0;
            for (const auto& [nome, saida] : SAIDAS)
                for (bool outra : {false, true})
                    if (!outra || *RECUSADOS[r].naAbertura) {
                        const auto& [quando, devolucao] = teste::DEVOLUCOES[k++ % std::size(teste::DEVOLUCOES)];
                        QTest::addRow("%s, %s%s, %s", RECUSADOS[r].nome, nome, outra ? ", outra janela ativa" : "",
                                      quando)
                            << r << int(saida) << outra << devolucao;
                    }
        }
    }
    void recusadoArmazenadoNaoRetem()
    {
        QFETCH(int, recusado);
        QFETCH(int, saida);
        QFETCH(bool, outraAtiva);
        QFETCH(teste::Devolucao, devolucao);
        const Recusado& r = RECUSADOS[recusado];
        const QString id = QString::fromLatin1(r.id);
        Programa p(devolucao, {QString::fromUtf8(r.ajuste)}, id);
        const QStringList armazenado = DadosGerais(p.caminhoBanco(), id);
        std::unique_ptr<QWidget> outra = outraAtiva ? OutraAplicacao() : nullptr;

        JanelaDeclaracao* j = p.abre(id);
        QVERIFY(j);
        const QString naAbertura = QString::fromUtf8(r.naAbertura);
        QCOMPARE(p.caixas->textos(), naAbertura.isEmpty() ? QStringList() : QStringList{naAbertura});
        QCOMPARE(p.caixas->problemas().join(QLatin1String(" | ")), QString());
        auto* campo = static_cast<plat::CampoTexto*>(teste::Controle(j, QString::fromLatin1(r.campo)));
        if (outra) {
            // The activation went back to the window the box took it from; the clerk comes back.
            QVERIFY(outra->isActiveWindow());
            p.principal->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(p.principal.get()));
        }
        if (naAbertura.isEmpty())
            QTest::mouseClick(campo, Qt::LeftButton, {}, QPoint(4, campo->height() / 2));
        else if (QLatin1String(r.id) == INDIVIDUAL)
            QCOMPARE(QApplication::focusWidget(), campo); // where the opening's check left it
        p.caixas->limpa();

        const bool terminou = p.fecha(Saida(saida));

        QCOMPARE(p.caixas->textos().join(QLatin1String(" | ")), QString());
        QCOMPARE(p.caixas->problemas().join(QLatin1String(" | ")), QString());
        QVERIFY(!p.janela());
        QCOMPARE(terminou, EncerraOPrograma(Saida(saida)));
        QCOMPARE(p.principal->isVisible(), !EncerraOPrograma(Saida(saida)));
        QCOMPARE(DadosGerais(p.caminhoBanco(), id), armazenado);
    }

    // A stored company CNPJ its check refuses, opened with the activation given back at once as
    // the box goes or at the next pass of the event loop: one box at the opening, the focus left
    // in the field once the window is active again, and the untouched closing shows nothing and
    // writes nothing. The opening's loads of its grids (the monthly mandado values and PE items)
    // moved the focus, and its mid-step repaints let the activation in, so the field's leave step
    // ran again with a box each time.
    void cnpjRecusadoUmaCaixaNaAbertura_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<teste::Devolucao>("devolucao");
        for (const QString& id : {MENSAL, INDIVIDUAL})
            for (const auto& [nome, devolucao] : teste::DEVOLUCOES)
                QTest::addRow("%s, %s", id == MENSAL ? "mensal" : "individual", nome) << id << devolucao;
    }
    void cnpjRecusadoUmaCaixaNaAbertura()
    {
        QFETCH(QString, id);
        QFETCH(teste::Devolucao, devolucao);
        Programa p(devolucao, {QString::fromUtf8(RECUSADOS[0].ajuste)}, id);
        const QStringList armazenado = DadosGerais(p.caminhoBanco(), id);

        JanelaDeclaracao* j = p.abre(id);
        QVERIFY(j);
        auto* campo = teste::Controle(j, QStringLiteral("mskDadosGerais(1)"));
        QTRY_VERIFY(p.principal->isActiveWindow());
        QTRY_COMPARE(QApplication::focusWidget(), campo);
        QCOMPARE(p.caixas->textos(), QStringList{QStringLiteral("CNPJ inválido.")});
        p.caixas->limpa();

        QVERIFY(!p.fecha(Saida::Fechar));
        QCOMPARE(p.caixas->textos().join(QLatin1String(" | ")), QString());
        QVERIFY(!p.janela());
        QCOMPARE(DadosGerais(p.caminhoBanco(), id), armazenado);
    }

    // The same fields with a refused value the clerk typed: every way out stops at the field with
    // its message (answered, the activation given back), the window, the field's text and the
    // program stay; a quit ends nothing. Nothing is written.
    void recusadoDigitadoRetem_data()
    {
        QTest::addColumn<int>("recusado");
        QTest::addColumn<teste::Devolucao>("devolucao");
        for (int r = 0; r < int(std::size(RECUSADOS)); ++r)
            for (const auto& [quando, devolucao] : teste::DEVOLUCOES)
                QTest::addRow("%s, %s", RECUSADOS[r].nome, quando) << r << devolucao;
    }
    void recusadoDigitadoRetem()
    {
        QFETCH(int, recusado);
        QFETCH(teste::Devolucao, devolucao);
        const Recusado& r = RECUSADOS[recusado];
        const QString id = QString::fromLatin1(r.id);
        Programa p(devolucao, {QString::fromUtf8(r.ajuste)}, id);
        const QStringList armazenado = DadosGerais(p.caminhoBanco(), id);
        JanelaDeclaracao* j = p.abre(id);
        QVERIFY(j);
        auto* campo = static_cast<plat::CampoTexto*>(teste::Controle(j, QString::fromLatin1(r.campo)));
        if (QApplication::focusWidget() != campo)
            QTest::mouseClick(campo, Qt::LeftButton, {}, QPoint(4, campo->height() / 2));
        QCOMPARE(QApplication::focusWidget(), campo);
        campo->selecionaTudo();
        QTest::keyClicks(campo, QString::fromLatin1(r.digitado));
        // The last digit's box, where the field shows one, answered and the activation back.
        QVERIFY(p.caixas->aguarda());
        const QString digitado = campo->texto();
        QCOMPARE(campo->valor(), QString::fromLatin1(r.digitado));
        p.caixas->limpa();

        for (const auto& [nome, saida] : SAIDAS) {
            const bool terminou = p.fecha(saida);
            QVERIFY2(!terminou, nome);
            QCOMPARE(p.caixas->textos(), QStringList{QString::fromUtf8(r.mensagem)});
            QCOMPARE(p.caixas->problemas().join(QLatin1String(" | ")), QString());
            QVERIFY2(p.janela(), nome);
            QVERIFY(p.principal->isVisible());
            QCOMPARE(QApplication::focusWidget(), campo);
            QCOMPARE(campo->texto(), digitado);
            p.caixas->limpa();
        }
        QCOMPARE(DadosGerais(p.caminhoBanco(), id), armazenado);
    }

    // Each general-data column a window shows, stored empty (NULL) alone, as an older database
    // or a take-over keeps it: the declaration opened, every page and sub-page visited (a page
    // switch's own message for an empty value stays, answered), and closed untouched: no question
    // and nothing written.
    void nuloPercorridoNaoPergunta_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("coluna");
        const char* const vut[] = {"NR_VUT", "IND_RETIFICACAO", "NR_CNPJ_INTERNADOR", "IND_MANDADO_JUDIC",
                                   "NR_BANCO_ARREC", "NR_AG_BCO_ARREC", "NR_CC_AG_BCO_ARREC", "NR_PROC_ADM_FISCAL",
                                   "IND_RESTITUICAO"};
        for (const char* coluna : vut)
            QTest::addRow("mensal, %s", coluna) << MENSAL << "VUT" << coluna;
        QTest::addRow("mensal, DT_REFERENCIA_VUT") << MENSAL << "VUT_MENSAL" << "DT_REFERENCIA_VUT";
        for (const char* coluna : vut)
            QTest::addRow("individual, %s", coluna) << INDIVIDUAL << "VUT" << coluna;
        QTest::addRow("individual, NR_INSCRICAO_EST") << INDIVIDUAL << "VUT" << "NR_INSCRICAO_EST";
        QTest::addRow("individual, IN_SAIDA_ALC_AO") << INDIVIDUAL << "VUT_INDIVIDUAL" << "IN_SAIDA_ALC_AO";
        for (const char* coluna : {"NR_NF_SAIDA", "NR_SERIE_NF_SAIDA", "DT_EMISS_NF_SAIDA", "DT_SAIDA_NF_SAIDA",
                                   "CD_OP_FISCAL", "CD_TIPO_DESTINAT", "NR_DESTINAT", "CD_UF_DESTINO"})
            QTest::addRow("individual, %s", coluna) << INDIVIDUAL << "NOTA_FISCAL_SAIDA" << coluna;
    }
    void nuloPercorridoNaoPergunta()
    {
        QFETCH(QString, id);
        QFETCH(QString, tabela);
        QFETCH(QString, coluna);
        Programa p(teste::Devolucao::AposOPasso, {QStringLiteral("UPDATE %1 SET %2 = NULL WHERE ID_VUT_MICRO = ?").arg(tabela, coluna)}, id);
        const QStringList armazenado = DadosGerais(p.caminhoBanco(), id);
        QVERIFY(armazenado.contains(tabela + QLatin1Char('.') + coluna + QStringLiteral("=<NULL>")));
        JanelaDeclaracao* j = p.abre(id);
        QVERIFY(j);
        Percorre(j->tabDeclaracao);
        teste::ClicaAba(j->tabDeclaracao, 0);
        QVERIFY(p.caixas->aguarda());
        QCOMPARE(p.caixas->problemas().join(QLatin1String(" | ")), QString());
        QVERIFY2(!vHouveAlteracao, "the browse flagged a change");
        p.caixas->limpa();

        QVERIFY(!p.fecha(Saida::Fechar));
        QCOMPARE(p.caixas->textos().join(QLatin1String(" | ")), QString());
        QVERIFY(!p.janela());
        QCOMPARE(DadosGerais(p.caminhoBanco(), id), armazenado);
    }
};

QTEST_MAIN(TesteFechamentoCaixas)
#include "tst_fechamentocaixas.moc"
