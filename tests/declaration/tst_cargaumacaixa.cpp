// A stored document whose currency codes the currency table lacks (a database whose table an
// import replaced, the golden declarations over the delivered, empty one), loaded into its entry
// on each documents page of both windows as a desktop runs the program: real boxes, answered by
// a click, the activation given back at each point a window manager may give it back. Choosing
// the kind or clicking the row is one action: each message shows once, the first field refused
// holds the focus with its page in front, and nothing stored changes.
#include "CaixasReais.h"
#include "MensalTeste.h"
#include "ProgramaDourado.h"

#include "checks/Verificacoes.h"
#include "core/FormularioAtual.h"
#include "core/JanelaDeclaracao.h"
#include "core/frmVUTKOR.h"
#include "platform/Abas.h"
#include "platform/CampoTexto.h"
#include "platform/Grade.h"
#include "platform/Lista.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTest>

#include <memory>

using namespace vut;

namespace {

const QString MOEDA = QStringLiteral("Código de Moeda não encontrado!");

// A documents sub-page: its window, its page and sub-page, the lists chosen before the kind
// (each with the entry chosen: a text, or empty for the first), and the names its DI entry's
// controls have there.
struct Pagina {
    bool mensal;
    int pagina;
    const char* abas;
    int subPagina;
    std::pair<const char*, const char*> listas[2];
    const char* sufixo; // of the options' and grids' names
    const char* moeda;  // the DI's first currency field
};

const Pagina MENSAL_PE{true, 1, "tabProdutoEstrangeiro", 1, {{"cboDocProdutoPE", ""}, {"cboLocalDestinoProduto", ""}},
                       "tabProdutoEstrangeiro", "txtMoedaDI_PE(0)"};
const Pagina MENSAL_PI{true, 3, "tabPIsemPPB", 2, {{"cboCCIInsumoPIsemPPB", "ACO-01"}, {"cboLocalDestinoInsumo", ""}},
                       "tabPIsemPPB", "txtMoedaDI_PIsemPPB(0)"};
const Pagina INDIVIDUAL_PE{false, 1, "tabProdutoEstrangeiro", 1, {{"cboItem", ""}, {nullptr, nullptr}},
                           "tabProdutoEstrangeiro", "txtMoedaDI_PE(0)"};
const Pagina INDIVIDUAL_PI{false, 3, "tabPIsemPPB", 2,
                           {{"cmdItem_TabPIsemPPB_Documento", ""}, {"cmbCodigoControleInternoInsumo", "PARAF-01"}},
                           "tabPIsemPPB", "txtMoedaDI_PIsemPPB(0)"};

// How the clerk brings the stored document into the entry: choosing its kind (which loads the
// grid's first row), or, another row loaded before, clicking its row, or Enter on its row (which
// loads it twice) once Limpar has emptied the entry.
enum class Forma { Tipo, Linha, Enter };

struct Caso {
    const char* nome;
    const Pagina& pagina;
    const char* tipo; // "DI" or "DSI"
    Forma forma;
    QStringList caixas;
    const char* foco; // null: the page's first currency field
    // Whether its next row may take the window as this one leaves it (the focus on a field that
    // lets the clerk leave it): each row chooses another kind first, or loads another row.
    bool mesmaJanela = true;
};

const Caso CASOS[] = {
    {"mensal, PE, escolhendo a DI", MENSAL_PE, "DI", Forma::Tipo, {MOEDA}, nullptr},
    {"mensal, PE, clicando a linha", MENSAL_PE, "DI", Forma::Linha, {MOEDA}, nullptr},
    {"mensal, PE, Enter na linha", MENSAL_PE, "DI", Forma::Enter, {MOEDA}, nullptr},
    {"mensal, PI sem PPB, escolhendo a DI", MENSAL_PI, "DI", Forma::Tipo, {MOEDA}, nullptr},
    {"mensal, PI sem PPB, clicando a linha", MENSAL_PI, "DI", Forma::Linha, {MOEDA}, nullptr},
    {"individual, PE, escolhendo a DI", INDIVIDUAL_PE, "DI", Forma::Tipo, {MOEDA}, nullptr},
    {"individual, PE, clicando a linha", INDIVIDUAL_PE, "DI", Forma::Linha, {MOEDA}, nullptr},
    // Choosing the kind loads no row there.
    {"individual, PI sem PPB, clicando a linha", INDIVIDUAL_PI, "DI", Forma::Linha, {MOEDA}, nullptr},
    // Its stored number fails its check digit first: that field holds the focus.
    {"mensal, PE, escolhendo a DSI de número inválido", MENSAL_PE, "DSI", Forma::Tipo,
     {QStringLiteral("Número da DSI inválido."), MOEDA}, "txtNumDSI_PE", false},
    // The kind loads the first row, then empties and closes the entry: the focus stays on the kind.
    {"individual, PE, escolhendo a DSI", INDIVIDUAL_PE, "DSI", Forma::Tipo, {MOEDA}, "optDSI_tabProdutoEstrangeiro"},
};

template <typename T>
T* De(QWidget* janela, const QString& nome)
{
    return qobject_cast<T*>(teste::Controle(janela, nome));
}

QString Nome(const QWidget* w) { return w ? teste::NomeDoControle(w) : QStringLiteral("(nada)"); }



// A DI number with the check digit that makes it valid.
QString NumeroDI(const QString& nove)
{
    for (int d = 0; d <= 9; ++d)
        if (ValidaDigitoVerificador(nove + QString::number(d), QStringLiteral("DI")))
            return nove + QString::number(d);
    return {};
}

// What the documents' currency codes are stored as, every table's.
QStringList MoedasGuardadas()
{
    QStringList r;
    for (const char* t : {"ITEM_IMPORT_288_PE_MEN", "ITEM_IMPORT_288_INS_MEN", "ITEM_IMPORT_288_PE", "ITEM_IMPORT_288_INS",
                          "ITEM_DSI_PE_MEN", "ITEM_DSI_INS_MEN", "ITEM_DSI_PE_IND", "ITEM_DSI_INS_IND"})
        r << teste::Consulta(QStringLiteral("SELECT '%1', CD_MOEDA_NEG, CD_MOEDA_FRETE, CD_MOEDA_SEGURO FROM %1 ORDER BY 2, 3, 4")
                                 .arg(QLatin1String(t)));
    return r;
}

} // namespace

class TesteCargaUmaCaixa : public QObject {
    Q_OBJECT

    // One program for every row, and one window for the rows of a case: a declaration opened
    // costs more than the rest of a row. Closed unchanged.
    std::unique_ptr<teste::ProgramaDourado> m_programa;
    JanelaDeclaracao* m_janela = nullptr;
    int m_codigo = 0;
    int m_caso = -1;

    void fechaJanela()
    {
        m_programa->fechaSemSalvar(m_codigo, m_janela);
        m_janela = nullptr;
        m_caso = -1;
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        m_programa = std::make_unique<teste::ProgramaDourado>();
        // The delivered currency table is empty: the golden codes 220, 790 and 978 are missing.
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT COUNT(*) FROM MOEDA")), QStringList{"0"});
        // Valid DI numbers, so that the currencies alone fail (the DSIs keep theirs).
        const QString di = NumeroDI(QStringLiteral("081234567"));
        for (const char* t : {"ITEM_DI_INS_MEN", "ITEM_DI_PE_IND", "ITEM_DI_INS_IND"})
            teste::Executa(QStringLiteral("UPDATE %1 SET NR_DI = '%2' WHERE TRIM(NR_DI) <> ''").arg(QLatin1String(t), di));
        // A DI without import values after each individual one, to be clicked before it.
        teste::Executa(QStringLiteral(
            "INSERT INTO ITEM_DI_PE_IND (ID_ITEM, NR_DI, NR_ADICAO_DI, NR_ITEM_ADICAO, IND_DL_288_67, IND_OBSOLE_RESIDUO, "
            "QT_PROD_UNID_NFS, IND_SUSP_PIS_COFINS) SELECT ID_ITEM, NR_DI, '99', '1', 'N', 'N', QT_PROD_UNID_NFS, 'N' "
            "FROM ITEM_DI_PE_IND"));
        teste::Executa(QStringLiteral(
            "INSERT INTO ITEM_DI_INS_IND (ID_INSUMO, NR_DI, NR_ADICAO_DI, NR_ITEM_ADICAO, IND_DL_288_67, "
            "QT_INSUMO_UNID_NFS, IND_SUSP_PIS_COFINS) SELECT ID_INSUMO, NR_DI, '99', '1', 'N', QT_INSUMO_UNID_NFS, 'N' "
            "FROM ITEM_DI_INS_IND"));
        // The individual PE DSI under suspension, with its values.
        teste::Executa(QStringLiteral("UPDATE ITEM_DSI_PE_IND SET IND_SUSP_PIS_COFINS = 'S', CD_MOEDA_NEG = '220', "
                                      "VL_PROD_UNID_PROD = '1,0000000', CD_MOEDA_FRETE = '978', "
                                      "VL_FRETE_UNID_INT = '0,5000000'"));
    }
    void cleanupTestCase()
    {
        fechaJanela();
        m_programa.reset();
    }
    void init() { teste::LimpaSaida(); }
    void cleanup()
    {
        teste::LimpaSaida();
        if (QTest::currentTestFailed())
            fechaJanela();
    }

    void umaCaixaPorCarga_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<teste::Devolucao>("devolucao");
        for (int c = 0; c < int(std::size(CASOS)); ++c)
            for (const auto& [quando, devolucao] : teste::DEVOLUCOES)
                QTest::addRow("%s, %s", CASOS[c].nome, quando) << c << devolucao;
    }
    void umaCaixaPorCarga()
    {
        QFETCH(int, caso);
        QFETCH(teste::Devolucao, devolucao);
        const Caso& c = CASOS[caso];
        const Pagina& p = c.pagina;
        const bool mesmaJanela = m_caso == caso && c.mesmaJanela && m_janela && Formulario(m_codigo) == m_janela;
        if (!mesmaJanela) {
            fechaJanela();
            m_codigo = p.mensal ? frmCodVUTmensalNovo : frmCodVUTindividualNovo;
            m_janela = m_programa->abre(m_codigo, p.mensal ? QStringLiteral("00012/09") : QStringLiteral("00345/11"),
                                        p.mensal ? enmAbrirMensal : enmAbrirIndividual);
        }
        JanelaDeclaracao* j = m_janela;
        QVERIFY(j);
        // The window the clerk works in is active, whatever the rows before left.
        j->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(j->window()));
        auto* abas = De<plat::Abas>(j, QLatin1String(p.abas));
        const QString sufixo = QLatin1String(p.sufixo);
        auto* opcao = De<QAbstractButton>(j, QStringLiteral("opt%1_%2").arg(QLatin1String(c.tipo), sufixo));
        auto* grade = De<plat::Grade>(j, QStringLiteral("grdConsulta%1_%2").arg(QLatin1String(c.tipo), sufixo));
        QVERIFY(abas && opcao && grade);
        if (!mesmaJanela) {
            teste::ClicaAba(j->tabDeclaracao, p.pagina);
            teste::ClicaAba(abas, p.subPagina);
            for (const auto& [nome, entrada] : p.listas) {
                if (!nome)
                    continue;
                auto* lista = De<plat::Lista>(j, QLatin1String(nome));
                QVERIFY(lista && lista->listCount() > 0);
                teste::Escolhe(lista, *entrada ? QLatin1String(entrada) : lista->list(0));
            }
            m_caso = caso;
        } else if (c.forma == Forma::Tipo) {
            teste::ClicaAEsquerda(De<QAbstractButton>(j, QStringLiteral("optNFA_%1").arg(sufixo)));
        }
        if (c.forma != Forma::Tipo) {
            teste::ClicaAEsquerda(opcao);
            QVERIFY(grade->rows() > 2);
            teste::ClicaLinhaVisivel(grade, 2);
        }
        if (c.forma == Forma::Enter) {
            De<QAbstractButton>(j, QStringLiteral("cmdLimpar_%1").arg(sufixo))->click();
            QVERIFY(De<plat::CampoTexto>(j, QLatin1String(p.moeda))->texto().isEmpty());
            grade->setFocus(Qt::TabFocusReason);
            QCOMPARE(grade->row(), 1);
        }
        teste::Processa();
        m_programa->mensagens.limpa();
        auto* foco = De<QWidget>(j, QLatin1String(c.foco ? c.foco : p.moeda));
        QVERIFY(foco);
        const QStringList guardadas = MoedasGuardadas();

        {
            teste::CaixasReais caixas(devolucao);
            if (c.forma == Forma::Tipo)
                teste::ClicaAEsquerda(opcao);
            else if (c.forma == Forma::Linha)
                teste::ClicaLinhaVisivel(grade, 1);
            else
                QTest::keyClick(grade, Qt::Key_Return);
            QVERIFY(caixas.aguarda());
            QCOMPARE(caixas.problemas(), QStringList());
            QCOMPARE(caixas.textos(), c.caixas);
        }
        // The window's focus: a box answered with no window active leaves the activation to the desktop.
        QCOMPARE(Nome(j->window()->focusWidget()), Nome(foco));
        QCOMPARE(j->tabDeclaracao->tab(), p.pagina);
        QCOMPARE(abas->tab(), p.subPagina);
        if (!c.foco) {
            // The code stays in its field, selected, for the clerk to correct.
            auto* moeda = static_cast<plat::CampoTexto*>(foco);
            QVERIFY(!moeda->texto().isEmpty());
            QCOMPARE(moeda->selectedText(), moeda->texto());
        }
        QCOMPARE(MoedasGuardadas(), guardadas);
    }

    // After the row's one box the clerk types codes the table holds where the focus was left,
    // and alters: the DI is stored with them, the rest of it as it was.
    void corrigeEAltera()
    {
        fechaJanela();
        m_codigo = frmCodVUTmensalNovo;
        m_janela = m_programa->abre(m_codigo, QStringLiteral("00012/09"), enmAbrirMensal);
        JanelaDeclaracao* j = m_janela;
        QVERIFY(j);
        j->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(j->window()));
        teste::ClicaAba(j->tabDeclaracao, MENSAL_PE.pagina);
        teste::ClicaAba(De<plat::Abas>(j, QLatin1String(MENSAL_PE.abas)), MENSAL_PE.subPagina);
        for (const char* nome : {"cboDocProdutoPE", "cboLocalDestinoProduto"}) {
            auto* lista = De<plat::Lista>(j, QLatin1String(nome));
            teste::Escolhe(lista, lista->list(0));
        }
        const QString guardada = QStringLiteral(
            "SELECT M.CD_MOEDA_NEG, M.VL_PROD_UNID_PROD, M.CD_MOEDA_FRETE, M.VL_FRETE_UNID_INT, M.CD_MOEDA_SEGURO, "
            "M.VL_SEGURO_UNID_INT, M.VL_TOT_PROD_OBSOLE, D.NR_ADICAO_DI, D.QT_PROD_UNID_PROD FROM ITEM_IMPORT_288_PE_MEN M "
            "JOIN ITEM_DI_PE_MEN D ON D.ID_ITEM_DI = M.ID_ITEM_DI WHERE D.NR_DI = '0812345678'");
        QCOMPARE(teste::Consulta(guardada), QStringList{"220|5,1234567|220|0,5000000|978|0,0100000|7,50|1|2,00000"});
        teste::ClicaAEsquerda(De<QAbstractButton>(j, QStringLiteral("optDI_tabProdutoEstrangeiro")));
        auto* grade = De<plat::Grade>(j, QStringLiteral("grdConsultaDI_tabProdutoEstrangeiro"));
        teste::ClicaLinhaVisivel(grade, 2);
        m_programa->mensagens.limpa();
        teste::ClicaLinhaVisivel(grade, 1);
        QCOMPARE(m_programa->mensagens.textos(), QStringList{MOEDA});
        QCOMPARE(Nome(QApplication::focusWidget()), QStringLiteral("txtMoedaDI_PE(0)"));

        // Inside the window's work: closed unchanged, it goes.
        teste::Executa(QStringLiteral("INSERT INTO MOEDA (CD_MOEDA, NM_MOEDA) VALUES ('790', 'Moeda 790')"));
        for (int i = 0; i < 3; ++i)
            teste::Digita(De<plat::CampoTexto>(j, QStringLiteral("txtMoedaDI_PE(%1)").arg(i)), QStringLiteral("790"));
        m_programa->mensagens.limpa();
        auto* alterar = De<QAbstractButton>(j, QStringLiteral("cmdAlterar_tabProdutoEstrangeiro"));
        QVERIFY(alterar->isEnabled());
        QTest::mouseClick(alterar, Qt::LeftButton);
        QCOMPARE(m_programa->mensagens.textos(), QStringList());
        QCOMPARE(teste::Consulta(guardada), QStringList{"790|5,1234567|790|0,5000000|790|0,0100000|7,50|1|2,00000"});
    }
};

QTEST_MAIN(TesteCargaUmaCaixa)
#include "tst_cargaumacaixa.moc"
