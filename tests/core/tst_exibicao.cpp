// What a clerk sees: texts set by code read from their start, padded names drawn whole, fields
// and columns wide enough for their rules' widest values, grids with room for rows, a title on
// every message box, grid clicks outside the rows that leave the typed fields alone, and
// toolbar pictures that say their command and grey when disabled.
#include "ApoioTeste.h"
#include "DialogoModal.h"

#include "assistant/frmAssistenteVUT.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/ImagensPrograma.h"
#include "core/Inicio.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "fieldrules/CampoDecimal.h"
#include "monthly/DadosGeraisMensal.h"
#include "monthly/Pagina100Nacional.h"
#include "declaration/ValoresDiferenca.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/MessageBox.h"
#include "platform/Opcoes.h"
#include "reference/frmAssistenteCCI.h"
#include "reference/frmAssistenteMED.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

using namespace vut;

namespace {

const QString UNIDADE_ACOLCHOADA = QStringLiteral("UNIDADE") + QString(43, QLatin1Char(' '));
const QString NOME_LONGO =
    QStringLiteral("APARELHO RECEPTOR DE TELEVISAO EM CORES COM CONVERSOR DIGITAL E CONTROLE REMOTO");

void Executa(const QString& sql, const QVariantList& valores = {})
{
    ExecutaSQL(cn, Sql(sql, valores));
}

// Where the drawn text of a field without focus starts, and whether it ends inside the field
// with the same margin on the right.
bool CabeNoCampo(const plat::CampoTexto* campo)
{
    const int inicio = campo->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    return inicio + campo->fontMetrics().horizontalAdvance(campo->displayText()) <= campo->width() - inicio + 1;
}

// A cell's picture, with the grid's focus frame and selection out of the way.
QImage Celula(plat::Grade* g, int r, int c)
{
    return g->viewport()->grab(g->cellRect(r, c)).toImage();
}

// The monthly window on a stored declaration with six 100% nacional items.
struct Mensal {
    teste::BancoTeste banco{false};
    teste::Mensagens mensagens;
    teste::RelogioFixo relogio{QDateTime(QDate(2009, 3, 10), QTime(9, 0))};
    std::unique_ptr<frmVUTKOR> principal;
    frmVUTmensalNovo* janela = nullptr;

    Mensal()
    {
        RegistraJanelaMensal();
        principal = std::make_unique<frmVUTKOR>();
        if (!principal->MDIForm_Load())
            qFatal("main window did not load");
        principal->show();
        if (!QTest::qWaitForWindowExposed(principal.get()))
            qWarning("main window not shown");
        Executa(QStringLiteral("INSERT INTO NCM_ITEM VALUES (?, ?, ?)"),
                {QStringLiteral("12345678"), QStringLiteral("Parafusos"), UNIDADE_ACOLCHOADA});
        Executa(QStringLiteral("INSERT INTO UNIDADE_MEDIDA VALUES ('01', 'UNIDADE')"));
        DadosGeraisMensal d;
        d.mes = QStringLiteral("02");
        d.ano = QStringLiteral("2009");
        d.cnpj = QStringLiteral("11222333000181");
        InstantaneoDadosGerais s;
        GravaDadosGerais(cn, d, s);
        for (int i = 0; i < 6; ++i)
            Executa(QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, CD_INT_PRODUTO, NM_INT_PRODUTO, "
                                   "CD_NCM_PRODUTO, NM_UNID_MED_PROD, NM_UNID_MED_EST, IND_MOD_INTERNACAO, "
                                   "QT_PROD_UNID_PROD, QT_PROD_UNID_EST, VL_PROD_UNID_PROD) VALUES (?, ?, ?, "
                                   "'12345678', 'UNIDADE', ?, '4', '123456789,12345', '123456789,12345', "
                                   "'1234567890123,45')"),
                    {s.idMicro, QStringLiteral("P%1").arg(i), NOME_LONGO, UNIDADE_ACOLCHOADA});
        vHouveAlteracao = false;
        frmAssistenteVUT::idVutMicro = s.idMicro;
        AbreFormulario(frmCodVUTmensalNovo);
        janela = dynamic_cast<frmVUTmensalNovo*>(Formulario(frmCodVUTmensalNovo));
        if (!janela)
            qFatal("monthly window did not open");
        janela->FuncaoForm(enmAbrirMensal);
        QCoreApplication::processEvents();
    }
    ~Mensal()
    {
        vHouveAlteracao = false;
        principal.reset();
        CriaJanelaMensal = nullptr;
    }
    void mostra(int pagina)
    {
        janela->tabDeclaracao->setTab(pagina);
        QCoreApplication::processEvents();
    }
};

template <class W>
W* Filho(QWidget* pai, const char* nome)
{
    W* w = pai->findChild<W*>(QString::fromLatin1(nome));
    if (!w)
        qFatal("no control %s", nome);
    return w;
}

// An icon's picture at the toolbar's size, in one mode.
QImage Figura(const QIcon& icone, QIcon::Mode modo = QIcon::Normal)
{
    return icone.pixmap(QSize(24, 24), 1.0, modo).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Coloured points an enabled picture shows at the least, so that it never passes for a
// greyed one.
constexpr int COLORIDA = 40;

// How many of a picture's visible points carry a colour (a greyed picture has none).
int PontosColoridos(const QImage& imagem)
{
    int n = 0;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x) {
            const QColor c = imagem.pixelColor(x, y);
            if (c.alpha() > 64 && c.hsvSaturation() > 80)
                ++n;
        }
    return n;
}

// The program's commands with a picture: toolbar buttons 2, 3, 5 to 8 and 10, exit and about.
const std::pair<const char*, Comando> COMANDOS_COM_FIGURA[] = {
    {"mnuDeclaracaoNovaMensal", Comando::NovaMensal},
    {"mnuDeclaracaoNovaIndividual", Comando::NovaIndividual},
    {"mnuDeclaracaoAbrir", Comando::Abrir},
    {"mnuDeclaracaoSalvar", Comando::Salvar},
    {"mnuDeclaracaoEliminar", Comando::Eliminar},
    {"mnuDeclaracaoFechar", Comando::Fechar},
    {"mnuDeclaracaoCopiarDeclaracao", Comando::Copiar},
    {"mnuDeclaracaoSair", Comando::Sair},
    {"mnuAjudaSobreVUT", Comando::Sobre},
};

// Brings forward every tab page around a control.
void MostraPagina(QWidget* controle, QWidget* janela)
{
    for (QWidget* w = controle; w && w != janela; w = w->parentWidget())
        if (QWidget* pilha = w->parentWidget())
            if (auto* abas = qobject_cast<QTabWidget*>(pilha->parentWidget()); abas && abas->indexOf(w) >= 0)
                abas->setCurrentWidget(w);
    QCoreApplication::processEvents();
}

// Rows a grid shows whole in its viewport.
int LinhasVisiveis(const plat::Grade* g)
{
    return g->viewport()->height() / g->verticalHeader()->defaultSectionSize();
}

// Every grid and every field with a widest value in a window, each on its page.
void VerificaPaginas(QWidget* janela)
{
    int vistos = 0;
    for (plat::Grade* g : janela->findChildren<plat::Grade*>()) {
        MostraPagina(g, janela);
        if (!g->isVisible()) // on a frame that its switch keeps hidden
            continue;
        ++vistos;
        QVERIFY2(LinhasVisiveis(g) >= 4, qPrintable(g->objectName()));
    }
    for (plat::CampoMascarado* c : janela->findChildren<plat::CampoMascarado*>()) {
        if (c->textoMaisLargo().isEmpty())
            continue;
        MostraPagina(c, janela);
        if (!c->isVisible())
            continue;
        ++vistos;
        QString valor = c->textoMaisLargo();
        if (!c->formato().isEmpty())
            valor.remove(QLatin1Char('.'));
        c->defineTexto(valor);
        QCoreApplication::processEvents();
        c->setCursorPosition(0); // the page may have put the focus there
        QVERIFY2(CabeNoCampo(c), qPrintable(c->objectName() + QLatin1Char(' ') + c->displayText()));
    }
    QVERIFY(vistos > 0);
}

} // namespace

class TesteExibicao : public QObject {
    Q_OBJECT

private slots:
    // Each kind of kit field, a long and a padded text, set with defineTexto or setText and
    // set again: read from the first character without focus, the value whole.
    void textoPorCodigo_data()
    {
        QTest::addColumn<int>("tipo"); // 0 text box, 1 masked field without mask, 2 with a display format
        QTest::addColumn<bool>("porSetText");
        QTest::addColumn<QString>("texto");
        for (int tipo : {0, 1, 2})
            for (bool porSetText : {false, true}) {
                const char* nomes[] = {"caixa", "mascarado", "formatado"};
                const QByteArray base = QByteArray(nomes[tipo]) + (porSetText ? " setText" : " defineTexto");
                const QString longo = tipo == 2 ? QStringLiteral("1234567890123,45") : NOME_LONGO;
                QTest::newRow(base + " longo") << tipo << porSetText << longo;
                if (tipo != 2)
                    QTest::newRow(base + " acolchoado") << tipo << porSetText << UNIDADE_ACOLCHOADA;
            }
    }
    void textoPorCodigo()
    {
        QFETCH(int, tipo);
        QFETCH(bool, porSetText);
        QFETCH(QString, texto);
        QWidget janela;
        auto* outro = new QLineEdit(&janela);
        plat::CampoTexto* campo = tipo == 0 ? new plat::CampoTexto(&janela) : new plat::CampoMascarado(&janela);
        campo->setGeometry(0, 30, 60, 24);
        if (tipo == 2)
            static_cast<plat::CampoMascarado*>(campo)->defineFormato(QStringLiteral("#,##0.00"));
        janela.show();
        janela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        outro->setFocus();
        for (int vez = 0; vez < 2; ++vez) { // the same text set again moves nothing either
            if (porSetText)
                campo->setText(texto);
            else
                campo->defineTexto(texto);
            QCOMPARE(campo->cursorPosition(), 0);
            QCOMPARE(campo->texto(), texto);
        }
        // With the focus the entry step decides; typing goes where the caret is.
        campo->setFocus(Qt::TabFocusReason);
        campo->end(false);
        QTest::keyClick(campo, Qt::Key_Backspace);
        QCOMPARE(campo->texto(), texto.chopped(1));
    }

    // A padded name is drawn as its words (no ellipsis); a name too long for its column
    // still ends in one. The cell keeps the stored text.
    void celulaAcolchoada()
    {
        plat::Grade g;
        g.setCols(3);
        g.setColWidth(0, 300);
        g.setColWidth(1, 2000);
        g.setColWidth(2, 2000);
        g.resize(400, 200);
        for (const QString& t : {UNIDADE_ACOLCHOADA, QStringLiteral("UNIDADE"), NOME_LONGO, NOME_LONGO + QStringLiteral("   ")})
            g.addItem({QString(), t, QStringLiteral("x")});
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QCOMPARE(g.textMatrix(1, 1), UNIDADE_ACOLCHOADA);
        QCOMPARE(Celula(&g, 1, 1), Celula(&g, 2, 1));
        // The long name: the picture of its own elided form, at some width of the cell.
        const QImage longa = Celula(&g, 3, 1);
        QCOMPARE(Celula(&g, 4, 1), longa);
        bool elidida = false;
        for (int w = g.columnWidth(1); w > g.columnWidth(1) - 30 && !elidida; --w) {
            g.setTextMatrix(2, 1, g.fontMetrics().elidedText(NOME_LONGO, Qt::ElideRight, w));
            elidida = Celula(&g, 2, 1) == longa && g.textMatrix(2, 1).endsWith(QChar(0x2026));
        }
        QVERIFY(elidida);
    }

    // A column given no alignment shows numbers to the right, codes and names to the left.
    void alinhamentoGeral_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("direita");
        QTest::newRow("valor") << QStringLiteral("1.234.567.890.123,45") << true;
        QTest::newRow("quantidade") << QStringLiteral("123456789,12345") << true;
        QTest::newRow("zero") << QStringLiteral("0,00") << true;
        QTest::newRow("inteiro") << QStringLiteral("15") << true;
        QTest::newRow("código com zero") << QStringLiteral("01") << false;
        QTest::newRow("NCM") << QStringLiteral("1234.56.78") << false;
        QTest::newRow("nome") << QStringLiteral("UNIDADE") << false;
    }
    void alinhamentoGeral()
    {
        QFETCH(QString, texto);
        QFETCH(bool, direita);
        plat::Grade g;
        g.setCols(3);
        g.setColAlignment(2, plat::ALINHA_ESQUERDA);
        g.addItem({QString(), texto, texto});
        QCOMPARE(bool(g.cellAlignment(1, 1) & Qt::AlignRight), direita);
        QVERIFY(g.cellAlignment(1, 2) & Qt::AlignLeft); // an alignment set holds
    }

    // Every landed decimal field holds its widest display value; the numeric columns theirs,
    // and no column is narrower than its caption.
    void largurasDasRegras()
    {
        Mensal m;
        m.mostra(Pagina100Nacional::PAGINA);
        Pagina100Nacional* p = m.janela->pagina100Nacional;
        const struct {
            plat::CampoTexto* campo;
            ParametrosDecimal regra;
        } campos[] = {
            {p->msk100N[0], ParametrosDecimal::Conjunto9_5()},
            {p->msk100N[1], ParametrosDecimal::Conjunto13_2()},
            {p->msk100N[2], ParametrosDecimal::Conjunto9_5()},
        };
        for (const auto& [campo, regra] : campos) {
            campo->defineTexto(regra.maiorValor());
            QCoreApplication::processEvents();
            QVERIFY2(CabeNoCampo(campo), qPrintable(campo->displayText()));
        }
        plat::Grade* g = p->grdConsulta100NacionalMensal;
        const int margem = 4;
        for (int c : {4, 5})
            QVERIFY(g->columnWidth(c) >= g->fontMetrics().horizontalAdvance(g->textMatrix(1, c)) + margem);
        for (int c = 1; c < g->cols(); ++c)
            if (!g->isColumnHidden(c))
                QVERIFY(g->columnWidth(c) >= g->horizontalHeader()->sectionSizeHint(c) - 1);

        m.mostra(0);
        for (int i : {0, 1}) {
            plat::CampoMascarado* valor = m.janela->valores->mskValor[i];
            valor->defineTexto(ParametrosDecimal::Conjunto13_2().maiorValor());
            QCOMPARE(valor->displayText(), QStringLiteral("9.999.999.999.999,99"));
            QVERIFY(CabeNoCampo(valor));
            plat::Grade* gv = m.janela->valores->grade(i);
            QVERIFY(gv->columnWidth(4) >= gv->fontMetrics().horizontalAdvance(valor->displayText()) + margem);
        }
    }

    // Every landed grid shows at least four rows at its window's normal size.
    void quatroLinhas()
    {
        Mensal m;
        m.mostra(Pagina100Nacional::PAGINA);
        QVERIFY(LinhasVisiveis(m.janela->pagina100Nacional->grdConsulta100NacionalMensal) >= 4);
        m.mostra(0);
        m.janela->ChkMand_Retif[0]->setValue(plat::MARCADO);
        m.janela->ChkMand_Retif[1]->setValue(plat::MARCADO);
        for (int i : {0, 1}) {
            m.janela->tabValores->setTab(i);
            QCoreApplication::processEvents();
            QVERIFY2(LinhasVisiveis(m.janela->valores->grade(i)) >= 4, qPrintable(QString::number(i)));
        }
        vManutencaoUnidade = true;
        {
            frmAssistenteMED med;
            med.show();
            QCoreApplication::processEvents();
            QVERIFY(LinhasVisiveis(Filho<plat::Grade>(&med, "grdAssistenteMED")) >= 4);
            med.reject();
        }
        vManutencaoUnidade = false;
        vManutencaoProduto = true;
        {
            frmAssistenteCCI cci;
            cci.show();
            QCoreApplication::processEvents();
            QVERIFY(LinhasVisiveis(Filho<plat::Grade>(&cci, "grdAssistenteCCI")) >= 4);
            cci.reject();
        }
        vManutencaoProduto = false;
    }

    // Every grid of every page of both declaration windows, brought forward through its tab
    // controls, shows four rows; every field with a widest value (decimal rules, masks) holds it.
    void todasAsPaginas_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::newRow("mensal") << true;
        QTest::newRow("individual") << false;
    }
    void todasAsPaginas()
    {
        QFETCH(bool, mensal);
        if (mensal) {
            Mensal m;
            VerificaPaginas(m.janela);
            vHouveAlteracao = false;
            return;
        }
        teste::BancoTeste banco{false};
        teste::Mensagens mensagens;
        frmAssistenteVUT::idVutMicro.clear();
        frmVUTKOR principal;
        QVERIFY(principal.MDIForm_Load());
        principal.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principal));
        principal.item(QStringLiteral("mnuDeclaracaoNovaIndividual"))->trigger();
        QCoreApplication::processEvents();
        QWidget* individual = Formulario(frmCodVUTindividualNovo);
        QVERIFY(individual);
        VerificaPaginas(individual);
        vHouveAlteracao = false;
    }

    // A box without a title of its own carries the program's name; one with a title keeps it.
    void tituloDaCaixa_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("sem título") << QString() << QStringLiteral("VUT - Vutaneira");
        QTest::newRow("com título") << QStringLiteral("Erro ao iniciar o aplicativo.")
                                    << QStringLiteral("Erro ao iniciar o aplicativo.");
    }
    void tituloDaCaixa()
    {
        QFETCH(QString, titulo);
        QFETCH(QString, mostrado);
        const QString anterior = QCoreApplication::applicationName();
        NomeiaPrograma();
        QString visto;
        teste::QuandoModalAbrir([&visto](QWidget* caixa) {
            visto = caixa->windowTitle();
            static_cast<QMessageBox*>(caixa)->accept();
        });
        plat::MsgBox(QStringLiteral("Tabela de Moeda importada com sucesso."), plat::Icone::Informacao,
                     plat::Botoes::OK, titulo);
        QCoreApplication::setApplicationName(anterior);
        QCOMPARE(visto, mostrado);
    }

    // In the unit dialog, with a code being typed: a click on the grid's scroll bar, on its
    // header or below its rows chooses no row, raises nothing and leaves the fields as typed.
    void cliqueForaDasLinhas_data()
    {
        QTest::addColumn<QString>("onde");
        QTest::addColumn<int>("unidades");
        QTest::newRow("seta da barra") << QStringLiteral("seta") << 20;
        QTest::newRow("trilho da barra") << QStringLiteral("trilho") << 20;
        QTest::newRow("título") << QStringLiteral("titulo") << 20;
        QTest::newRow("abaixo das linhas") << QStringLiteral("abaixo") << 2;
    }
    void cliqueForaDasLinhas()
    {
        QFETCH(QString, onde);
        QFETCH(int, unidades);
        teste::BancoTeste banco;
        teste::Mensagens mensagens;
        for (int i = 0; i < unidades; ++i)
            Executa(QStringLiteral("INSERT INTO UNIDADE_MEDIDA VALUES (?, ?)"),
                    {QStringLiteral("%1").arg(i + 10), QStringLiteral("UNIDADE %1").arg(i)});
        vManutencaoUnidade = true;
        frmAssistenteMED d;
        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        plat::Grade* g = Filho<plat::Grade>(&d, "grdAssistenteMED");
        plat::CampoTexto* codigo = Filho<plat::CampoTexto>(&d, "txtCodigoUnidade");
        plat::CampoTexto* nome = Filho<plat::CampoTexto>(&d, "txtDescricaoUnidade");
        codigo->setFocus(Qt::TabFocusReason);
        codigo->defineTexto(QString());
        QTest::keyClicks(codigo, QStringLiteral("9"));
        QCOMPARE(codigo->texto(), QStringLiteral("9"));
        const QString descricao = nome->texto();
        const int linha = g->row();
        int eventos = 0;
        for (auto sinal : {&plat::Grade::Click, &plat::Grade::RowColChange, &plat::Grade::DblClick})
            connect(g, sinal, &d, [&eventos] { ++eventos; });
        connect(g, &plat::Grade::MouseUp, &d, [&eventos] { ++eventos; });

        QScrollBar* barra = g->verticalScrollBar();
        if (onde == QLatin1String("seta")) {
            QVERIFY(barra->isVisible());
            QTest::mouseClick(barra, Qt::LeftButton, {}, QPoint(barra->width() / 2, barra->height() - 4));
            QVERIFY(barra->value() > 0); // it scrolled all the same
        } else if (onde == QLatin1String("trilho")) {
            QTest::mouseClick(barra, Qt::LeftButton, {}, QPoint(barra->width() / 2, barra->height() * 3 / 4));
        } else if (onde == QLatin1String("titulo")) {
            QHeaderView* titulo = g->horizontalHeader();
            QTest::mouseClick(titulo->viewport(), Qt::LeftButton, {},
                              QPoint(titulo->sectionViewportPosition(2) + 10, titulo->height() / 2));
        } else {
            const QPoint abaixo(g->viewport()->width() / 2, g->viewport()->height() - 4);
            QVERIFY(!g->indexAt(abaixo).isValid());
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, abaixo);
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, abaixo);
        }
        QCoreApplication::processEvents();
        QCOMPARE(eventos, 0);
        QCOMPARE(g->row(), linha);
        QCOMPARE(codigo->texto(), QStringLiteral("9"));
        QCOMPARE(nome->texto(), descricao);
        QCOMPARE(QApplication::focusWidget(), codigo);

        // A click on a row still chooses it and loads it.
        const QPoint primeira = g->cellRect(g->rowAt(2) + 1, 1).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, primeira);
        QVERIFY(eventos > 0);
        QCOMPARE(codigo->texto(), g->textMatrix(g->row(), 1));
        d.reject();
        vManutencaoUnidade = false;
    }

    // Under a desktop theme that has pictures for open and new only (a red and a green square):
    // open shows the theme's, both new declarations the theme's sheet under a mark of their
    // kind, the rest the program's own. Every command its own picture, greyed when disabled.
    void figurasDosComandos()
    {
        QTemporaryDir pasta;
        QVERIFY(QDir(pasta.path()).mkpath(QStringLiteral("teste/16x16/actions")));
        QFile indice(pasta.filePath(QStringLiteral("teste/index.theme")));
        QVERIFY(indice.open(QIODevice::WriteOnly));
        indice.write("[Icon Theme]\nName=teste\nDirectories=16x16/actions\n\n"
                     "[16x16/actions]\nSize=16\nType=Fixed\n");
        indice.close();
        for (const auto& [nome, cor] : {std::pair{"document-open", Qt::red}, std::pair{"document-new", Qt::green}}) {
            QImage quadrado(16, 16, QImage::Format_ARGB32);
            quadrado.fill(cor);
            QVERIFY(quadrado.save(pasta.filePath(QStringLiteral("teste/16x16/actions/%1.png").arg(QLatin1String(nome)))));
        }
        const QStringList caminhos = QIcon::themeSearchPaths();
        const QStringList caminhosReserva = QIcon::fallbackSearchPaths();
        const QString tema = QIcon::themeName();
        const QString temaReserva = QIcon::fallbackThemeName();
        const auto restaura = qScopeGuard([&] {
            QIcon::setThemeSearchPaths(caminhos);
            QIcon::setFallbackSearchPaths(caminhosReserva);
            QIcon::setFallbackThemeName(temaReserva);
            QIcon::setThemeName(tema);
        });
        QIcon::setThemeSearchPaths({pasta.path()});
        QIcon::setFallbackSearchPaths({});
        QIcon::setFallbackThemeName(QStringLiteral("teste"));
        QIcon::setThemeName(QStringLiteral("teste"));

        frmVUTKOR janela;
        QList<QImage> vistas;
        for (const auto& [nome, comando] : COMANDOS_COM_FIGURA) {
            QAction* a = janela.item(QLatin1String(nome));
            const QImage normal = Figura(a->icon());
            QVERIFY2(PontosColoridos(normal) >= COLORIDA, nome);
            QCOMPARE(normal, Figura(IconeComando(comando)));
            QVERIFY2(!vistas.contains(normal), nome);
            vistas.append(normal);
            const QImage desabilitada = Figura(a->icon(), QIcon::Disabled);
            QVERIFY2(!desabilitada.isNull() && PontosColoridos(desabilitada) == 0, nome);
        }
        QCOMPARE(Figura(janela.item(QStringLiteral("mnuDeclaracaoAbrir"))->icon()).pixelColor(8, 8), QColor(Qt::red));
        for (const char* nova : {"mnuDeclaracaoNovaMensal", "mnuDeclaracaoNovaIndividual"})
            QCOMPARE(Figura(janela.item(QLatin1String(nova))->icon()).pixelColor(5, 5), QColor(Qt::green));

        // Without the theme's pictures, the program's own for open and new too, still apart.
        QIcon::setThemeName(QStringLiteral("nenhum"));
        QIcon::setFallbackThemeName(QStringLiteral("nenhum"));
        const QImage abrir = Figura(IconeComando(Comando::Abrir));
        QVERIFY(PontosColoridos(abrir) >= COLORIDA && abrir.pixelColor(8, 8) != QColor(Qt::red));
        const QImage mensal = Figura(IconeComando(Comando::NovaMensal));
        QVERIFY(mensal.pixelColor(5, 5) != QColor(Qt::green));
        QVERIFY(mensal != Figura(IconeComando(Comando::NovaIndividual)));
        QVERIFY(!vistas.contains(abrir) && !vistas.contains(mensal));
    }

    // On screen a disabled toolbar button shows its picture greyed, an enabled one in colour.
    void botaoDesabilitado()
    {
        frmVUTKOR janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        for (int indice : {2, 3, 5, 6, 7, 8, 10}) {
            QAction* a = janela.botao(indice);
            QWidget* botao = janela.barraFerramentas()->widgetForAction(a);
            a->setEnabled(false);
            QCoreApplication::processEvents();
            QCOMPARE(PontosColoridos(botao->grab().toImage()), 0);
            a->setEnabled(true);
            QCoreApplication::processEvents();
            QVERIFY(PontosColoridos(botao->grab().toImage()) >= COLORIDA);
        }
        teste::Captura(janela.barraFerramentas(), QStringLiteral("barra"));
    }
};

QTEST_MAIN(TesteExibicao)
#include "tst_exibicao.moc"
