// A stored DI or DSI whose number fails its check digit (an older database, a backup, the
// golden 00012/09 holds one), loaded into its entry on each documents page of both windows as a
// desktop runs the program: real boxes, clicked, the activation given back at each point. The
// load tells it where the field's change step judges it; then the clerk, who typed nothing, is
// free: another row, another kind, Limpar, a page's tab, Ctrl+Tab and Excluir each go without a
// further box. Alterar, which would store the number again, refuses it with the field's message
// and the focus on it, storing nothing.
#include "CaixasReais.h"
#include "MensalTeste.h"
#include "ProgramaDourado.h"

#include "checks/Verificacoes.h"
#include "core/FormularioAtual.h"
#include "core/JanelaDeclaracao.h"
#include "core/frmVUTKOR.h"
#include "platform/Abas.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>

using namespace vut;

namespace {

// A documents page and one kind of it: where it lies, what is chosen before the kind (a list's
// entry by its index), the names its controls have, the table the kind is stored in, the stored
// number its first row holds (refused) and the one of a second row (valid).
struct Caso {
    const char* nome;
    bool mensal;
    int pagina;
    const char* abas;
    int subPagina;
    std::pair<const char*, int> listas[2];
    const char* tipo; // "DI" or "DSI"
    const char* sufixo;
    const char* numero;
    const char* alterar;
    const char* excluir;
    const char* limpar;
    // Choosing the kind loads the grid's first row; otherwise the row is clicked.
    bool tipoCarrega;
    // The field's change step judges a number written into it: the load tells it.
    bool caixaNaCarga;
    const char* tabela;
    const char* coluna;
    const char* recusado;
    const char* valido;
    bool limparRecarrega = false; // Limpar loads the grid's first row again
};

const Caso CASOS[] = {
    {"mensal, PE, DI", true, 1, "tabProdutoEstrangeiro", 1, {{"cboDocProdutoPE", 0}, {"cboLocalDestinoProduto", 0}},
     "DI", "tabProdutoEstrangeiro", "mskNumDI_PE", "cmdAlterar_tabProdutoEstrangeiro",
     "cmdExcluir_tabProdutoEstrangeiro", "cmdLimpar_tabProdutoEstrangeiro", true, true, "ITEM_DI_PE_MEN", "NR_DI",
     "0812345679", nullptr},
    // The golden declaration's own DSI, whose number was always refused.
    {"mensal, PE, DSI", true, 1, "tabProdutoEstrangeiro", 1, {{"cboDocProdutoPE", 0}, {"cboLocalDestinoProduto", 0}},
     "DSI", "tabProdutoEstrangeiro", "txtNumDSI_PE", "cmdAlterar_tabProdutoEstrangeiro",
     "cmdExcluir_tabProdutoEstrangeiro", "cmdLimpar_tabProdutoEstrangeiro", true, true, "ITEM_DSI_PE_MEN", "NR_DSI",
     "0912345678", "0911111114"},
    {"mensal, PI sem PPB, DI", true, 3, "tabPIsemPPB", 2, {{"cboCCIInsumoPIsemPPB", -1}, {"cboLocalDestinoInsumo", 0}},
     "DI", "tabPIsemPPB", "mskNumDI_PIsemPPBDI", "cmdAlterar_tabPIsemPPB", "cmdExcluir_tabPIsemPPB",
     "cmdLimpar_TabPIsemPPB", true, true, "ITEM_DI_INS_MEN", "NR_DI", "0901234567", nullptr, true},
    {"mensal, PI sem PPB, DSI", true, 3, "tabPIsemPPB", 2, {{"cboCCIInsumoPIsemPPB", -1}, {"cboLocalDestinoInsumo", 1}},
     "DSI", "tabPIsemPPB", "mskPIsemPPB(21)", "cmdAlterar_tabPIsemPPB", "cmdExcluir_tabPIsemPPB",
     "cmdLimpar_TabPIsemPPB", true, true, "ITEM_DSI_INS_MEN", "NR_DSI", "0998765432", nullptr, true},
    {"individual, PE, DI", false, 1, "tabProdutoEstrangeiro", 1, {{"cboItem", 0}, {nullptr, 0}}, "DI",
     "tabProdutoEstrangeiro", "mskNumDI_PE", "cmdAlterar_TabPE", "cmdExcluir_TabPE", "cmdLimpar_TabPE", true, true,
     "ITEM_DI_PE_IND", "NR_DI", "1012345678", "1012345671", true},
    // The individual DSI's number is judged when left alone, so its load says nothing.
    {"individual, PE, DSI", false, 1, "tabProdutoEstrangeiro", 1, {{"cboItem", 0}, {nullptr, 0}}, "DSI",
     "tabProdutoEstrangeiro", "mskProdutoEstrangeiroDSI(0)", "cmdAlterar_TabPE", "cmdExcluir_TabPE", "cmdLimpar_TabPE",
     false, false, "ITEM_DSI_PE_IND", "NR_DSI", "1099999999", "1099999991", true},
    {"individual, PI sem PPB, DI", false, 3, "tabPIsemPPB", 2,
     {{"cmdItem_TabPIsemPPB_Documento", 0}, {"cmbCodigoControleInternoInsumo", -1}}, "DI", "tabPIsemPPB",
     "mskNumDI_PIsemPPBDI", "cmdAlterar_tabPIsemPPB", "cmdExcluir_tabPIsemPPB", "cmdLimpar_TabPIsemPPB", false, true,
     "ITEM_DI_INS_IND", "NR_DI", "1100000001", "1100000005"},
    {"individual, PI sem PPB, DSI", false, 3, "tabPIsemPPB", 2,
     {{"cmdItem_TabPIsemPPB_Documento", 0}, {"cmbCodigoControleInternoInsumo", -1}}, "DSI", "tabPIsemPPB",
     "mskPIsemPPBDSI(0)", "cmdAlterar_tabPIsemPPB", "cmdExcluir_tabPIsemPPB", "cmdLimpar_TabPIsemPPB", false, false,
     "ITEM_DSI_INS_IND", "NR_DSI", "1199999999", "1199999993"},
};

// The list entries chosen by name where the index is -1: the insumo with documents.
const char* InsumoDoCaso(const Caso& c) { return c.mensal ? "ACO-01" : "PARAF-01"; }

// What the clerk does once the stored number is in its field, the focus there.
enum class Gesto { OutraLinha, OutroTipo, Limpar, Aba, CtrlTab, Alterar, Excluir };

const std::pair<const char*, Gesto> GESTOS[] = {
    {"outra linha", Gesto::OutraLinha}, {"outro tipo", Gesto::OutroTipo}, {"Limpar", Gesto::Limpar},
    {"aba Dados Gerais", Gesto::Aba},   {"Ctrl+Tab", Gesto::CtrlTab},     {"Alterar", Gesto::Alterar},
    {"Excluir", Gesto::Excluir}};

template <typename T>
T* De(QWidget* janela, const QString& nome)
{
    return qobject_cast<T*>(teste::Controle(janela, nome));
}

QString Nome(const QWidget* w) { return w ? teste::NomeDoControle(w) : QStringLiteral("(nada)"); }

QString Digitos(QString t)
{
    t.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    return t;
}

// The grid row showing the stored number, 0 for none.
int LinhaDoNumero(const plat::Grade* grade, const QString& numero)
{
    for (int l = 1; l < grade->rows(); ++l)
        for (int c = 0; c < grade->cols(); ++c)
            if (Digitos(grade->textMatrix(l, c)) == numero)
                return l;
    return 0;
}


QStringList Guardados(const Caso& c)
{
    return teste::Consulta(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(c.tabela)));
}

} // namespace

class TesteNumeroGuardado : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::ProgramaDourado> m_programa;
    QByteArray m_gesto; // named where a row fails

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        m_programa = std::make_unique<teste::ProgramaDourado>();
        // The golden currencies, so that the numbers alone are refused.
        for (const char* moeda : {"220", "790", "978"})
            teste::Executa(QStringLiteral("INSERT INTO MOEDA (CD_MOEDA, NM_MOEDA) VALUES ('%1', 'Moeda %1')")
                               .arg(QLatin1String(moeda)));
        // The first DI of the monthly PE product's first destination, valid in the golden file.
        teste::Executa(QStringLiteral("UPDATE ITEM_DI_PE_MEN SET NR_DI = '0812345679' WHERE NR_DI = '0812345678'"));
        teste::Executa(QStringLiteral("UPDATE ITEM_DSI_PE_MEN SET NR_DSI = '0911111114' WHERE NR_DSI = '0911111111'"));
        // A second, valid document after each individual one, to go to.
        teste::Executa(QStringLiteral(
            "INSERT INTO ITEM_DI_PE_IND (ID_ITEM, NR_DI, NR_ADICAO_DI, NR_ITEM_ADICAO, IND_DL_288_67, IND_OBSOLE_RESIDUO, "
            "QT_PROD_UNID_NFS, IND_SUSP_PIS_COFINS) SELECT ID_ITEM, '1012345671', '99', '1', 'N', 'N', QT_PROD_UNID_NFS, "
            "'N' FROM ITEM_DI_PE_IND"));
        teste::Executa(QStringLiteral(
            "INSERT INTO ITEM_DSI_PE_IND (ID_ITEM, NR_DSI, NR_BEM, QT_PROD_UNID_NFS, IND_SUSP_PIS_COFINS) "
            "SELECT ID_ITEM, '1099999991', '9', QT_PROD_UNID_NFS, 'N' FROM ITEM_DSI_PE_IND"));
        teste::Executa(QStringLiteral(
            "INSERT INTO ITEM_DI_INS_IND (ID_INSUMO, NR_DI, NR_ADICAO_DI, NR_ITEM_ADICAO, IND_DL_288_67, "
            "QT_INSUMO_UNID_NFS, IND_SUSP_PIS_COFINS) SELECT ID_INSUMO, '1100000005', '99', '1', 'N', QT_INSUMO_UNID_NFS, "
            "'N' FROM ITEM_DI_INS_IND WHERE NR_DI = '1100000001'"));
        teste::Executa(QStringLiteral(
            "INSERT INTO ITEM_DSI_INS_IND (ID_INSUMO, NR_DSI, NR_BEM, QT_INSUMO_UNID_NFS, IND_SUSP_PIS_COFINS) "
            "SELECT ID_INSUMO, '1199999993', '9', QT_INSUMO_UNID_NFS, 'N' FROM ITEM_DSI_INS_IND"));
        for (const Caso& c : CASOS) {
            const QString tipo = QLatin1String(c.tipo);
            QVERIFY2(!ValidaDigitoVerificador(QLatin1String(c.recusado), tipo), c.nome);
            QVERIFY2(!c.valido || ValidaDigitoVerificador(QLatin1String(c.valido), tipo), c.nome);
        }
    }
    void cleanupTestCase() { m_programa.reset(); }
    void init() { teste::LimpaSaida(); }
    void cleanup()
    {
        teste::LimpaSaida();
        if (QTest::currentTestFailed())
            qWarning("failed at the gesture \"%s\"", m_gesto.constData());
    }

    void semPrenderOEscriturario_data()
    {
        QTest::addColumn<int>("caso");
        for (int c = 0; c < int(std::size(CASOS)); ++c)
            QTest::newRow(CASOS[c].nome) << c;
    }
    // Each gesture from the stored number just loaded, the focus in its field, in one window;
    // closed unsaved at the end, which takes back the row Excluir deleted.
    void semPrenderOEscriturario()
    {
        QFETCH(int, caso);
        const Caso& c = CASOS[caso];
        const int codigo = c.mensal ? frmCodVUTmensalNovo : frmCodVUTindividualNovo;
        JanelaDeclaracao* j = m_programa->abre(codigo, c.mensal ? QStringLiteral("00012/09") : QStringLiteral("00345/11"),
                                               c.mensal ? enmAbrirMensal : enmAbrirIndividual);
        QVERIFY(j);
        const auto fecha = qScopeGuard([&] { m_programa->fechaSemSalvar(codigo, j); });
        auto* abas = De<plat::Abas>(j, QLatin1String(c.abas));
        const QString sufixo = QLatin1String(c.sufixo);
        const QString tipo = QLatin1String(c.tipo);
        auto* opcao = De<QAbstractButton>(j, QStringLiteral("opt%1_%2").arg(tipo, sufixo));
        auto* nfa = De<QAbstractButton>(j, QStringLiteral("optNFA_%1").arg(sufixo));
        auto* grade = De<plat::Grade>(j, QStringLiteral("grdConsulta%1_%2").arg(tipo, sufixo));
        auto* numero = De<plat::CampoMascarado>(j, QLatin1String(c.numero));
        QVERIFY(abas && opcao && nfa && grade && numero);
        const QString recusado = QLatin1String(c.recusado);
        const QString mensagem = QStringLiteral("Número da %1 inválido.").arg(tipo);

        int passo = 0;
        for (const auto& [nomeGesto, gesto] : GESTOS) {
            const QByteArray onde = QByteArray(nomeGesto);
            m_gesto = onde;
            const teste::Devolucao devolucao = teste::DEVOLUCOES[(caso + passo++) % 3].second;
            // The page, its choices and another kind, answered by the fixture: only what
            // follows is the case's.
            j->window()->activateWindow();
            QVERIFY2(QTest::qWaitForWindowActive(j->window()), onde);
            teste::ClicaAba(j->tabDeclaracao, c.pagina);
            teste::ClicaAba(abas, c.subPagina);
            for (const auto& [nomeLista, indice] : c.listas) {
                if (!nomeLista)
                    continue;
                auto* lista = De<plat::Lista>(j, QLatin1String(nomeLista));
                QVERIFY2(lista && lista->listCount() > 0, onde);
                teste::Escolhe(lista, indice < 0 ? QLatin1String(InsumoDoCaso(c)) : lista->list(indice));
            }
            // Excluir, Limpar and Alterar act on a row the clerk clicked: those load it so.
            const bool pelaLinha = !c.tipoCarrega || gesto == Gesto::Limpar || gesto == Gesto::Alterar
                                   || gesto == Gesto::Excluir;
            if (opcao->isChecked())
                teste::ClicaAEsquerda(nfa);
            teste::Processa();
            m_programa->mensagens.limpa();
            if (pelaLinha) {
                teste::ClicaAEsquerda(opcao);
                teste::Processa();
                // A kind that loads its first row told its number there.
                QCOMPARE(m_programa->mensagens.textos(),
                         c.tipoCarrega && c.caixaNaCarga ? QStringList{mensagem} : QStringList());
                m_programa->mensagens.limpa();
            }

            // The stored number loaded: told once where its change step judges it.
            {
                teste::CaixasReais caixas(devolucao);
                if (!pelaLinha) {
                    teste::ClicaAEsquerda(opcao);
                } else {
                    const int linha = LinhaDoNumero(grade, recusado);
                    QVERIFY2(linha > 0, onde);
                    teste::ClicaLinhaVisivel(grade, linha);
                }
                QVERIFY2(caixas.aguarda(), onde);
                QCOMPARE(caixas.problemas(), QStringList());
                // Loaded by the kind's choice or the row's click; a row the kind loaded already
                // writes nothing new and tells nothing again.
                QCOMPARE(caixas.textos(), c.caixaNaCarga && !(pelaLinha && c.tipoCarrega) ? QStringList{mensagem}
                                                                                         : QStringList());
            }
            QCOMPARE(numero->digitos(), recusado);
            if (c.caixaNaCarga && !(pelaLinha && c.tipoCarrega))
                QCOMPARE(Nome(j->window()->focusWidget()), Nome(numero));
            else
                teste::ClicaAEsquerda(numero); // the clerk goes into it, and leaves it as it was
            QCOMPARE(Nome(j->window()->focusWidget()), Nome(numero));
            const QStringList guardados = Guardados(c);
            const int pagina = j->tabDeclaracao->tab();
            const int subPagina = abas->tab();

            teste::CaixasReais caixas(devolucao);
            switch (gesto) {
            case Gesto::OutraLinha: {
                int outra = c.valido ? LinhaDoNumero(grade, QLatin1String(c.valido)) : 0;
                if (!outra)
                    outra = LinhaDoNumero(grade, recusado) == 1 ? 2 : 1;
                QVERIFY2(grade->rows() > 2, onde);
                teste::ClicaLinhaVisivel(grade, outra);
                break;
            }
            case Gesto::OutroTipo: teste::ClicaAEsquerda(nfa); break;
            case Gesto::Limpar: teste::ClicaAEsquerda(De<QAbstractButton>(j, QLatin1String(c.limpar))); break;
            case Gesto::Aba: teste::ClicaAba(j->tabDeclaracao, 0); break;
            case Gesto::CtrlTab: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier); break;
            case Gesto::Alterar: teste::ClicaAEsquerda(De<QAbstractButton>(j, QLatin1String(c.alterar))); break;
            case Gesto::Excluir:
                caixas.responde(QStringLiteral("Sim"));
                teste::ClicaAEsquerda(De<QAbstractButton>(j, QLatin1String(c.excluir)));
                break;
            }
            QVERIFY2(caixas.aguarda(), onde);
            QCOMPARE(caixas.problemas(), QStringList());
            switch (gesto) {
            case Gesto::OutraLinha:
                QCOMPARE(caixas.textos(), QStringList());
                QVERIFY2(numero->digitos() != recusado, onde);
                break;
            case Gesto::OutroTipo:
                QCOMPARE(caixas.textos(), QStringList());
                QVERIFY2(nfa->isChecked(), onde);
                break;
            case Gesto::Limpar:
                // The monthly PI sem PPB and the individual PE pages' Limpar loads the grid's
                // first row again, the stored number here: a load, which tells it once as every
                // load does. The others empty the entry.
                if (c.limparRecarrega) {
                    QCOMPARE(caixas.textos(), c.caixaNaCarga ? QStringList{mensagem} : QStringList());
                    QCOMPARE(numero->digitos(), recusado);
                } else {
                    QCOMPARE(caixas.textos(), QStringList());
                    QCOMPARE(numero->digitos().trimmed(), QString());
                }
                break;
            case Gesto::Aba:
                QCOMPARE(caixas.textos(), QStringList());
                QCOMPARE(j->tabDeclaracao->tab(), 0);
                break;
            case Gesto::CtrlTab:
                QCOMPARE(caixas.textos(), QStringList());
                QVERIFY2(j->tabDeclaracao->tab() != pagina || abas->tab() != subPagina, onde);
                break;
            case Gesto::Alterar:
                // Stored again it would be: the field's own message, the focus on it, its page
                // in front, nothing written.
                QCOMPARE(caixas.textos(), QStringList{mensagem});
                QCOMPARE(Nome(j->window()->focusWidget()), Nome(numero));
                QCOMPARE(j->tabDeclaracao->tab(), c.pagina);
                QCOMPARE(abas->tab(), c.subPagina);
                QCOMPARE(Guardados(c), guardados);
                break;
            case Gesto::Excluir:
                QCOMPARE(caixas.textos(), QStringList{QStringLiteral("Deseja realmente excluir?")});
                QCOMPARE(teste::Consulta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                                             .arg(QLatin1String(c.tabela), QLatin1String(c.coluna)),
                                         {recusado}),
                         QStringList{QStringLiteral("0")});
                QCOMPARE(Guardados(c).size(), guardados.size() - 1);
                QCOMPARE(LinhaDoNumero(grade, recusado), 0);
                break;
            }
        }
    }

    // A wrong DSI number told once as its row loads stays the DSI entry's own: the insumo's DIs and
    // NFs, loaded and worked beside it on the monthly PI sem PPB documents, say nothing of a DSI
    // the clerk no longer sees, one box at most for each gesture; choosing the DSI again loads its
    // valid first row quietly. The DSIs share the DIs' destination, the second one's number wrong.
    void linhaNaoMostrada_data()
    {
        QTest::addColumn<int>("devolucao");
        for (int d = 0; d < int(std::size(teste::DEVOLUCOES)); ++d)
            QTest::newRow(teste::DEVOLUCOES[d].first) << d;
    }
    void linhaNaoMostrada()
    {
        QFETCH(int, devolucao);
        const teste::Devolucao quando = teste::DEVOLUCOES[devolucao].second;
        // The DIs valid, so that what a DI row tells is the DI's own; the DSIs beside them.
        teste::Executa(QStringLiteral("UPDATE ITEM_DI_INS_MEN SET NR_DI = '0812345678' WHERE NR_DI = '0901234567'"));
        QVERIFY(ValidaDigitoVerificador(QStringLiteral("0812345678"), QStringLiteral("DI")));
        teste::Executa(QStringLiteral("UPDATE ITEM_DSI_INS_MEN SET CD_LOCAL_DESTINO = '1' WHERE CD_INT_INSUMO = 'ACO-01'"));
        teste::Executa(QStringLiteral("UPDATE ITEM_DSI_INS_MEN SET NR_DSI = '0911111114' WHERE NR_DSI = '0998765432'"));
        teste::Executa(QStringLiteral("UPDATE ITEM_DSI_INS_MEN SET NR_DSI = '0912345624', NR_DSI_ANTIGA = NULL "
                                      "WHERE NR_DSI_ANTIGA = '555444333222111'"));
        QVERIFY(!ValidaDigitoVerificador(QStringLiteral("0912345624"), QStringLiteral("DSI")));
        QVERIFY(ValidaDigitoVerificador(QStringLiteral("0911111114"), QStringLiteral("DSI")));
        const QString mensagem = QStringLiteral("Número da DSI inválido.");

        JanelaDeclaracao* j = m_programa->abre(frmCodVUTmensalNovo, QStringLiteral("00012/09"), enmAbrirMensal);
        QVERIFY(j);
        const auto fecha = qScopeGuard([&] { m_programa->fechaSemSalvar(frmCodVUTmensalNovo, j); });
        auto* abas = De<plat::Abas>(j, QStringLiteral("tabPIsemPPB"));
        auto* di = De<QAbstractButton>(j, QStringLiteral("optDI_tabPIsemPPB"));
        auto* dsi = De<QAbstractButton>(j, QStringLiteral("optDSI_tabPIsemPPB"));
        auto* nfa = De<QAbstractButton>(j, QStringLiteral("optNFA_tabPIsemPPB"));
        auto* gradeDI = De<plat::Grade>(j, QStringLiteral("grdConsultaDI_tabPIsemPPB"));
        auto* gradeDSI = De<plat::Grade>(j, QStringLiteral("grdConsultaDSI_tabPIsemPPB"));
        auto* numeroDSI = De<plat::CampoMascarado>(j, QStringLiteral("mskPIsemPPB(21)"));
        auto* insumo = De<plat::Lista>(j, QStringLiteral("cboCCIInsumoPIsemPPB"));
        auto* destino = De<plat::Lista>(j, QStringLiteral("cboLocalDestinoInsumo"));
        QVERIFY(abas && di && dsi && nfa && gradeDI && gradeDSI && numeroDSI && insumo && destino);
        j->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(j->window()));
        teste::ClicaAba(j->tabDeclaracao, 3);
        teste::ClicaAba(abas, 2);
        teste::Escolhe(insumo, QStringLiteral("ACO-01"));
        teste::Escolhe(destino, destino->list(0));
        m_programa->mensagens.limpa();

        // Each gesture, with the boxes it shows.
        const auto gesto = [&](const char* nome, const std::function<void(teste::CaixasReais&)>& faz,
                               const QStringList& esperadas) {
            m_gesto = nome;
            teste::CaixasReais caixas(quando);
            faz(caixas);
            if (!caixas.aguarda())
                return false;
            if (!caixas.problemas().isEmpty() || caixas.textos() != esperadas) {
                qWarning("\"%s\": %s", nome, qPrintable(caixas.textos().join(QLatin1String(" | "))));
                return false;
            }
            return true;
        };
        QVERIFY(gesto("DSI", [&](teste::CaixasReais&) { teste::ClicaAEsquerda(dsi); }, {}));
        QCOMPARE(LinhaDoNumero(gradeDSI, QStringLiteral("0912345624")), 2);
        QVERIFY(gesto("a DSI recusada", [&](teste::CaixasReais&) { teste::ClicaLinhaVisivel(gradeDSI, 2); }, {mensagem}));
        QCOMPARE(numeroDSI->digitos(), QStringLiteral("0912345624"));
        QVERIFY(gesto("DI", [&](teste::CaixasReais&) { teste::ClicaAEsquerda(di); }, {}));
        QVERIFY(gesto("NF", [&](teste::CaixasReais&) { teste::ClicaAEsquerda(nfa); }, {}));
        QVERIFY(gesto("DI outra vez", [&](teste::CaixasReais&) { teste::ClicaAEsquerda(di); }, {}));
        QVERIFY2(gradeDI->rows() > 2, "two DIs");
        QVERIFY(gesto("uma DI", [&](teste::CaixasReais&) { teste::ClicaLinhaVisivel(gradeDI, 2); }, {}));
        QVERIFY(gesto("Limpar", [&](teste::CaixasReais&) { teste::ClicaAEsquerda(De<QAbstractButton>(j, QStringLiteral("cmdLimpar_TabPIsemPPB"))); }, {}));
        QVERIFY(gesto("outra DI", [&](teste::CaixasReais&) { teste::ClicaLinhaVisivel(gradeDI, 2); }, {}));
        const int dis = gradeDI->rows();
        QVERIFY(gesto(
            "Excluir",
            [&](teste::CaixasReais& caixas) {
                caixas.responde(QStringLiteral("Sim"));
                teste::ClicaAEsquerda(De<QAbstractButton>(j, QStringLiteral("cmdExcluir_tabPIsemPPB")));
            },
            {QStringLiteral("Deseja realmente excluir?")}));
        QCOMPARE(gradeDI->rows(), dis - 1);
        QVERIFY(gesto("DSI outra vez", [&](teste::CaixasReais&) { teste::ClicaAEsquerda(dsi); }, {}));
        QCOMPARE(numeroDSI->digitos(), QStringLiteral("0911111114"));
    }
};

QTEST_MAIN(TesteNumeroGuardado)
#include "tst_numeroguardado.moc"
