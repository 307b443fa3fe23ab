// The control layer on its own: values set by code raise the same events as the user's input,
// lists and option groups can show nothing chosen, grids number rows from the title row.
#include "ApoioTeste.h"
#include "MensalTeste.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/CampoTexto.h"
#include "platform/Cores.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Foco.h"
#include "platform/Opcoes.h"

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QSet>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QShortcut>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <memory>

namespace {

// A shown, active window holding the control under test and a second focus target.
struct Janela {
    QWidget w;
    QVBoxLayout* layout = new QVBoxLayout(&w);
    plat::CampoTexto* outro = new plat::CampoTexto;
    template <typename T>
    T* poe(T* c)
    {
        layout->addWidget(c);
        return c;
    }
    void mostra()
    {
        layout->addWidget(outro);
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        outro->setFocus();
    }
};

// A field, a frame holding the three options of a document kind as a page lays them out, and
// another field, in a shown, active window.
struct GrupoDeOpcoes {
    QWidget w;
    plat::CampoTexto* antes = new plat::CampoTexto;
    plat::BotaoOpcao* opcoes[3] = {new plat::BotaoOpcao(QStringLiteral("DI")), new plat::BotaoOpcao(QStringLiteral("DSI")),
                                   new plat::BotaoOpcao(QStringLiteral("NF"))};
    plat::CampoTexto* depois = new plat::CampoTexto;

    GrupoDeOpcoes()
    {
        auto* quadro = new QGroupBox(QStringLiteral("Documento de Entrada"));
        auto* lo = new QHBoxLayout(quadro);
        for (plat::BotaoOpcao* o : opcoes)
            lo->addWidget(o);
        auto* l = new QVBoxLayout(&w);
        l->addWidget(antes);
        l->addWidget(quadro);
        l->addWidget(depois);
        w.show();
        QApplication::setActiveWindow(&w);
        if (!QTest::qWaitForWindowActive(&w))
            qWarning("window not active");
    }
};

// A field, a command button and a second one ("Ok", the default button where asked) in a
// plain window or a dialog, shown and active.
struct JanelaBotoes {
    std::unique_ptr<QWidget> janela;
    plat::CampoTexto* campo = nullptr;
    plat::BotaoComando* botao = nullptr;
    plat::BotaoComando* padrao = nullptr;

    JanelaBotoes(bool dialogo, bool comPadrao)
        : janela(dialogo ? new QDialog : new QWidget)
    {
        campo = new plat::CampoTexto(janela.get());
        botao = new plat::BotaoComando(QStringLiteral("Incluir"), janela.get());
        padrao = new plat::BotaoComando(QStringLiteral("Ok"), janela.get());
        auto* l = new QVBoxLayout(janela.get());
        l->addWidget(campo);
        l->addWidget(botao);
        l->addWidget(padrao);
        if (comPadrao)
            padrao->setDefault(true);
    }
    bool mostra()
    {
        janela->show();
        QApplication::setActiveWindow(janela.get());
        return QTest::qWaitForWindowActive(janela.get());
    }
};

} // namespace

class TesteControles : public QObject {
    Q_OBJECT
private slots:
    void textoLongoCarregadoNaoECortado()
    {
        Janela j;
        auto* nome = j.poe(new plat::CampoTexto);
        nome->defineComprimentoMaximo(45);
        j.mostra();
        const QString longo = QString(80, QLatin1Char('N'));
        nome->defineTexto(longo);
        QCOMPARE(nome->texto(), longo);

        // Typing cannot make it longer, but it can be shortened.
        nome->setFocus();
        nome->end(false);
        QTest::keyClick(nome, Qt::Key_X);
        QCOMPARE(nome->texto(), longo);
        QTest::keyClick(nome, Qt::Key_Backspace);
        QCOMPARE(nome->texto().size(), 79);

        // Typing and pasting stop at the maximum.
        nome->defineTexto(QString());
        QTest::keyClicks(nome, QString(50, QLatin1Char('a')));
        QCOMPARE(nome->texto().size(), 45);
        nome->defineTexto(QString(40, QLatin1Char('b')));
        nome->end(false);
        QApplication::clipboard()->setText(QStringLiteral("0123456789"));
        QTest::keyClick(nome, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(nome->texto(), QString(40, QLatin1Char('b')) + QStringLiteral("01234"));
    }

    // Shift+Insert pastes as Ctrl+V does, and a letter composed with a dead key (committed
    // text, no key press) goes through the key filter and the length like a typed one.
    void colaEComposicaoRespeitamFiltroEComprimento()
    {
        Janela j;
        auto* nome = j.poe(new plat::CampoTexto);
        nome->defineComprimentoMaximo(45);
        j.mostra();
        connect(nome, &plat::CampoTexto::KeyPress, nome, [](int& c) {
            if (c == '\'')
                c = 0;
        });
        nome->setFocus();
        nome->defineTexto(QString(40, QLatin1Char('b')));
        nome->end(false);
        QApplication::clipboard()->setText(QStringLiteral("0123456789"));
        QTest::keyClick(nome, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(nome->texto(), QString(40, QLatin1Char('b')) + QStringLiteral("01234"));

        const auto compoe = [nome](const QString& t) {
            QInputMethodEvent e;
            e.setCommitString(t);
            QApplication::sendEvent(nome, &e);
        };
        compoe(QStringLiteral("á"));
        QCOMPARE(nome->texto().size(), 45);
        nome->defineTexto(QStringLiteral("d"));
        nome->end(false);
        compoe(QStringLiteral("'"));
        compoe(QStringLiteral("é"));
        QCOMPARE(nome->texto(), QStringLiteral("dé"));
    }

    void changeRodaTambemPorCodigo()
    {
        Janela j;
        auto* campo = j.poe(new plat::CampoTexto);
        j.mostra();
        QSignalSpy change(campo, &plat::CampoTexto::Change);
        campo->defineTexto(QStringLiteral("12"));
        QCOMPARE(change.count(), 1);
        campo->setText(QStringLiteral("123"));
        QCOMPARE(change.count(), 2);
        campo->setFocus();
        QTest::keyClick(campo, Qt::Key_4);
        QCOMPARE(change.count(), 3);
    }

    void keyPressDescartaOuTroca()
    {
        Janela j;
        auto* campo = j.poe(new plat::CampoTexto);
        j.mostra();
        QList<int> codigos;
        connect(campo, &plat::CampoTexto::KeyPress, campo, [&](int& c) {
            codigos << c;
            if (c == 'x')
                c = 0;
            else if (c == 'a')
                c = 'A';
        });
        campo->setFocus();
        QTest::keyClicks(campo, QStringLiteral("axb"));
        QTest::keyClick(campo, Qt::Key_Backspace);
        QCOMPARE(campo->texto(), QStringLiteral("A"));
        QCOMPARE(codigos, (QList<int>{'a', 'x', 'b', plat::TECLA_BACKSPACE}));
    }

    void mascaraValorEDigitos()
    {
        Janela j;
        auto* ncm = j.poe(new plat::CampoMascarado);
        ncm->defineMascara(QStringLiteral("####.##.##"));
        auto* cnpj = j.poe(new plat::CampoMascarado);
        cnpj->defineMascara(QStringLiteral("##.###.###/####-##"));
        j.mostra();

        // Untouched: blank value, blank prompt.
        QCOMPARE(ncm->texto(), QString());
        QCOMPARE(ncm->digitos(), QString());
        QCOMPARE(ncm->displayText(), QStringLiteral("    .  .  "));

        QSignalSpy change(ncm, &plat::CampoTexto::Change);
        ncm->defineTexto(QStringLiteral("12345678"));
        QVERIFY(change.count() >= 1);
        QCOMPARE(ncm->digitos(), QStringLiteral("12345678"));
        QCOMPARE(ncm->texto(), QStringLiteral("1234.56.78"));
        ncm->defineTexto(QStringLiteral("1234.56.78"));
        QCOMPARE(ncm->digitos(), QStringLiteral("12345678"));

        cnpj->setFocus();
        cnpj->selecionaTudo();
        QTest::keyClicks(cnpj, QStringLiteral("1122233a3"));
        QCOMPARE(cnpj->digitos(), QStringLiteral("11222333"));
        QCOMPARE(cnpj->texto(), QStringLiteral("11.222.333/    -  "));
        cnpj->defineTexto(QString());
        QCOMPARE(cnpj->texto(), QString());
    }

    void formatoSoSemFoco()
    {
        Janela j;
        auto* valor = j.poe(new plat::CampoMascarado);
        valor->defineFormato(QStringLiteral("#,##0.00"));
        j.mostra();
        QSignalSpy change(valor, &plat::CampoTexto::Change);

        valor->defineTexto(QStringLiteral("1234,5"));
        QCOMPARE(change.count(), 1);
        QCOMPARE(valor->text(), QStringLiteral("1.234,50"));
        QCOMPARE(valor->texto(), QStringLiteral("1234,5"));

        valor->setFocus();
        QCOMPARE(valor->text(), QStringLiteral("1234,5"));
        valor->end(false);
        QTest::keyClick(valor, Qt::Key_7);
        QCOMPARE(valor->texto(), QStringLiteral("1234,57"));
        j.outro->setFocus();
        QCOMPARE(valor->text(), QStringLiteral("1.234,57"));
        QCOMPARE(valor->texto(), QStringLiteral("1234,57"));
        QCOMPARE(change.count(), 2); // swapping the display form is no change

        // Text put in by plain setText while unfocused is still the value.
        valor->setText(QStringLiteral("2,5"));
        QCOMPARE(valor->texto(), QStringLiteral("2,5"));
        QCOMPARE(valor->text(), QStringLiteral("2,50"));
        valor->defineTexto(QString());
        QCOMPARE(valor->text(), QString());
        QCOMPARE(valor->texto(), QString());
    }

    void gradeNumeraAPartirDoTitulo()
    {
        Janela j;
        auto* g = j.poe(new plat::Grade);
        j.mostra();
        QSignalSpy mudanca(g, &plat::Grade::RowColChange);
        g->setCols(4);
        g->setRows(1);
        g->setColWidth(0, 300);
        g->setColWidth(1, 0);
        g->setColWidth(2, 2000);
        g->setColWidth(3, 0);
        g->setTextMatrix(0, 2, QStringLiteral("Nome"));
        QCOMPARE(g->rows(), 1);
        QCOMPARE(g->row(), 0);
        QVERIFY(g->isColumnHidden(1));
        QVERIFY(g->isColumnHidden(3));
        QVERIFY(!g->isColumnHidden(2));
        QCOMPARE(g->colWidth(2), 2000);
        QCOMPARE(g->textMatrix(0, 2), QStringLiteral("Nome"));

        g->addItem({"", "10", "Primeiro", "A"});
        g->addItem({"", "20", "Segundo", "B"});
        QCOMPARE(g->rows(), 3);
        QCOMPARE(g->textMatrix(1, 1), QStringLiteral("10"));
        QCOMPARE(g->textMatrix(2, 3), QStringLiteral("B"));
        QCOMPARE(mudanca.count(), 0); // filling moves no current row

        // The row set by code raises the row change inside the call.
        int linhaVista = -1;
        connect(g, &plat::Grade::RowColChange, g, [&] { linhaVista = g->row(); });
        g->setRow(1);
        QCOMPARE(mudanca.count(), 1);
        QCOMPARE(linhaVista, 1);
        QCOMPARE(g->col(), 2); // the first column shown after the fixed one, not the hidden key
        g->setRow(1);
        QCOMPARE(mudanca.count(), 1); // same row: no change
        g->setCol(0);
        QCOMPARE(mudanca.count(), 2); // a change of column is a change too
        QCOMPARE(g->col(), 0);
        g->setCol(2);
        QCOMPARE(mudanca.count(), 3);
        g->setRow(2);
        QCOMPARE(linhaVista, 2);
        QCOMPARE(g->textMatrix(g->row(), 2), QStringLiteral("Segundo"));

        // A click on a row: row change, then Click.
        QSignalSpy clique(g, &plat::Grade::Click);
        const QRect r = g->cellRect(1, 2);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(g->row(), 1);
        QCOMPARE(clique.count(), 1);

        // "Rows = 1" empties it; no data row is current.
        g->setRows(1);
        QCOMPARE(g->rows(), 1);
        QCOMPARE(g->row(), 0);
        QCOMPARE(g->textMatrix(0, 2), QStringLiteral("Nome"));
    }

    // Rows added in one step hold their cells as given, a tab inside a cell too, are aligned as
    // cells set one by one are, and move no current row until one is chosen.
    void gradeLinhasEmUmPasso_data()
    {
        QTest::addColumn<QStringList>("celulas");
        QTest::addColumn<QStringList>("lidas"); // the row's four cells as textMatrix reads them
        QTest::newRow("tab numa célula") << QStringList{"", "A\tB", "1.234,50", "x\ty"}
                                          << QStringList{"", "A\tB", "1.234,50", "x\ty"};
        QTest::newRow("só tabs") << QStringList{"\t", "\t\t", "", "7"} << QStringList{"\t", "\t\t", "", "7"};
        QTest::newRow("células a mais") << QStringList{"", "01", "2", "c", "d"} << QStringList{"", "01", "2", "c"};
        QTest::newRow("células a menos") << QStringList{"", "-7"} << QStringList{"", "-7", "", ""};
    }
    void gradeLinhasEmUmPasso()
    {
        QFETCH(QStringList, celulas);
        QFETCH(QStringList, lidas);
        Janela j;
        auto* g = j.poe(new plat::Grade);
        plat::Grade celulaACelula;
        for (plat::Grade* grade : {g, &celulaACelula}) {
            grade->setCols(4);
            grade->setColAlignment(3, plat::ALINHA_DIREITA);
        }
        j.mostra();
        celulaACelula.setRows(3);
        for (int r = 1; r <= 2; ++r)
            for (int c = 0; c < 4 && c < celulas.size(); ++c)
                celulaACelula.setTextMatrix(r, c, celulas.at(c));

        QSignalSpy mudanca(g, &plat::Grade::RowColChange);
        g->addItems({celulas, celulas});
        QCOMPARE(g->rows(), 3);
        QCOMPARE(mudanca.count(), 0);
        for (int r = 1; r <= 2; ++r) {
            QCOMPARE(teste::LinhaDaGrade(g, r), lidas);
            for (int c = 0; c < 4 && c < celulas.size(); ++c) {
                QCOMPARE(g->cellAlignment(r, c), celulaACelula.cellAlignment(r, c));
                // Nothing but the text and the alignment, and the same flags.
                QCOMPARE(g->model()->itemData(g->model()->index(r - 1, c)),
                         celulaACelula.model()->itemData(celulaACelula.model()->index(r - 1, c)));
                QCOMPARE(g->model()->flags(g->model()->index(r - 1, c)),
                         celulaACelula.model()->flags(celulaACelula.model()->index(r - 1, c)));
            }
        }
        g->setRow(1);
        QCOMPARE(mudanca.count(), 1);
        g->addItems({});
        QCOMPARE(g->rows(), 3);
    }

    // The grid's width is shared by the kind the page gives each column, in a fixed order:
    // numbers and codes whole (their widest loaded text, whatever its letters), every other
    // shown column at its least width, a destination column where the destinations read
    // apart; then the spare width to the destination up to its longest name, then to the names
    // in proportion to their page widths. A column with no value, codes and numbers take
    // nothing more; narrower than the least widths, the grid scrolls inside itself.
    void gradeLargurasPorTipo_data()
    {
        // The viewport beyond the columns' least widths: some pixels, or half of what the
        // destination column lacks for its longest name.
        QTest::addColumn<int>("sobra");
        QTest::addColumn<bool>("metadeDoDestino");
        QTest::addColumn<bool>("comLinhas");
        QTest::newRow("larga") << 300 << false << true;
        QTest::newRow("só para o destino") << 0 << true << true;
        QTest::newRow("estreita") << -120 << false << true;
        QTest::newRow("sem linhas") << 300 << false << false;
    }

    void gradeLargurasPorTipo()
    {
        QFETCH(int, sobra);
        QFETCH(bool, metadeDoDestino);
        QFETCH(bool, comLinhas);
        Janela j;
        auto* g = j.poe(new plat::Grade);
        j.mostra();
        enum { SELETOR, CHAVE, CODIGO, NOME, LOCAL, QUANTIDADE, NOME_CURTO, VAZIA, COLUNAS };
        using T = plat::TipoColuna;
        g->setCols(COLUNAS);
        const struct {
            int coluna, twips;
            const char* titulo;
            T tipo;
        } colunas[] = {{SELETOR, 300, "", T::Fixa},           {CHAVE, 0, "", T::Fixa},
                       {CODIGO, 600, "Código", T::Codigo},     {NOME, 2000, "Descrição", T::Nome},
                       {LOCAL, 1000, "Local", T::Destino},     {QUANTIDADE, 600, "Quantidade", T::Numero},
                       {NOME_CURTO, 1000, "Nome", T::Nome},    {VAZIA, 1500, "Observação", T::Nome}};
        for (const auto& c : colunas) {
            g->setColWidth(c.coluna, c.twips);
            g->setTextMatrix(0, c.coluna, QString::fromUtf8(c.titulo));
            g->defineTipoColuna(c.coluna, c.tipo);
        }
        const QStringList destinos = {QStringLiteral("Amazônia Ocidental"), QStringLiteral("Demais localidades do País"),
                                      QStringLiteral("Amazônia Ocidental - Área de Livre Comércio"),
                                      QStringLiteral("Demais localidades do País - Área de Livre Comércio")};
        g->defineDestinos(LOCAL, destinos);
        // A code of letters, no number sample: the rows alone say how wide they are.
        const QString codigo = QStringLiteral("WWWWWWWWWWWWWWW");
        const QString quantidade = QStringLiteral("123.456.789,12345");
        if (comLinhas) {
            g->addItems({{QString(), QStringLiteral("1"), codigo, QStringLiteral("Parafuso"), destinos.at(3), quantidade,
                          QStringLiteral("Porca")},
                         {QString(), QStringLiteral("2"), QStringLiteral("A"), QStringLiteral("Arruela"), destinos.at(0),
                          QStringLiteral("1,5"), QStringLiteral("Chave")}});
        }
        QCoreApplication::processEvents();

        const auto larguraDe = [g](const QString& t) { return g->fontMetrics().horizontalAdvance(t); };
        int minimas = 0;
        for (const auto& c : colunas)
            if (!g->isColumnHidden(c.coluna))
                minimas += g->larguraMinima(c.coluna);
        const int salaDestino = g->larguraMaxima(LOCAL) - g->larguraMinima(LOCAL);
        QVERIFY(salaDestino > 0);
        const int vista = minimas + (metadeDoDestino ? salaDestino / 2 : sobra);
        g->setFixedWidth(vista + 2 * g->frameWidth());
        QCoreApplication::processEvents();
        QCOMPARE(g->viewport()->width(), vista);

        QVERIFY(g->isColumnHidden(CHAVE));
        if (comLinhas) {
            QVERIFY(g->larguraMinima(CODIGO) > larguraDe(codigo));
            QVERIFY(g->larguraMinima(QUANTIDADE) > larguraDe(quantidade));
        }
        // The destinations read apart at the destination column's least width.
        QSet<QString> vistos;
        for (const QString& d : destinos)
            vistos.insert(g->fontMetrics().elidedText(d, Qt::ElideRight, g->larguraMinima(LOCAL) - 6));
        QCOMPARE(vistos.size(), destinos.size());
        QVERIFY(g->larguraMaxima(LOCAL) > larguraDe(destinos.at(3)));

        int soma = 0;
        for (const auto& c : colunas)
            soma += g->isColumnHidden(c.coluna) ? 0 : g->columnWidth(c.coluna);
        // Numbers, codes, the selector and the empty column never take more than they need.
        for (int c : {int(SELETOR), int(CODIGO), int(QUANTIDADE), int(VAZIA)})
            QCOMPARE(g->columnWidth(c), g->larguraMinima(c));
        if (sobra < 0) {
            for (const auto& c : colunas)
                if (!g->isColumnHidden(c.coluna))
                    QCOMPARE(g->columnWidth(c.coluna), g->larguraMinima(c.coluna));
            QVERIFY(soma > vista);
            QVERIFY(g->horizontalScrollBar()->isVisible());
            // The bar's thumb tells the part in view, in pixels.
            QCOMPARE(g->horizontalScrollBar()->pageStep(), vista);
            QCOMPARE(g->horizontalScrollBar()->maximum(), soma - vista);
            return;
        }
        QVERIFY(!g->horizontalScrollBar()->isVisible());
        if (!comLinhas) {
            // Nothing to show: no column takes the spare width.
            QCOMPARE(soma, minimas);
            return;
        }
        QCOMPARE(soma, vista);
        if (metadeDoDestino) {
            QCOMPARE(g->columnWidth(LOCAL), g->larguraMinima(LOCAL) + salaDestino / 2);
            QCOMPARE(g->columnWidth(NOME), g->larguraMinima(NOME));
            QCOMPARE(g->columnWidth(NOME_CURTO), g->larguraMinima(NOME_CURTO));
            return;
        }
        QCOMPARE(g->columnWidth(LOCAL), g->larguraMaxima(LOCAL));
        const int sobraNome = g->columnWidth(NOME) - g->larguraMinima(NOME);
        const int sobraCurto = g->columnWidth(NOME_CURTO) - g->larguraMinima(NOME_CURTO);
        QVERIFY2(sobraCurto > 0 && qAbs(sobraNome - 2 * sobraCurto) <= 2,
                 qPrintable(QStringLiteral("%1 %2").arg(sobraNome).arg(sobraCurto)));
    }

    // A column's least width and the grid's title height follow its caption, its widest text and
    // the font whenever one of them changes, however often a layout asked before.
    void gradeMedidasAcompanhamMudancas()
    {
        Janela j;
        auto* g = j.poe(new plat::Grade);
        g->setCols(3);
        for (int c = 0; c < 3; ++c)
            g->setColWidth(c, 150);
        g->setTextMatrix(0, 1, QStringLiteral("Qtd"));
        j.mostra();
        const auto larguraDe = [g](const QString& t) { return g->fontMetrics().horizontalAdvance(t); };
        const int curta = g->larguraMinima(1);
        QVERIFY(curta >= larguraDe(QStringLiteral("Qtd")));
        g->minimumSizeHint(); // asked, and kept, before the changes below

        const QString titulo = QStringLiteral("Quantidade na unidade estatística");
        g->setTextMatrix(0, 1, titulo);
        QVERIFY(g->larguraMinima(1) > larguraDe(titulo));
        QCoreApplication::processEvents();
        QVERIFY(g->columnWidth(1) >= g->larguraMinima(1));

        const QString numero = QStringLiteral("999.999.999.999.999.999,99999 999.999.999,99");
        QVERIFY(larguraDe(numero) > larguraDe(titulo));
        g->defineTextoMaisLargo(1, numero);
        QVERIFY(g->larguraMinima(1) > larguraDe(numero));

        const int alturaAntes = g->minimumSizeHint().height();
        const int larguraAntes = g->larguraMinima(1);
        QFont maior = g->font();
        maior.setPointSizeF(maior.pointSizeF() * 2);
        g->setFont(maior);
        QVERIFY(g->larguraMinima(1) > larguraAntes);
        QVERIFY(g->minimumSizeHint().height() > alturaAntes);

        // Emptied, titles too: only the widest text is left to fit.
        const QString tituloLongo = numero + QLatin1Char(' ') + numero;
        g->setTextMatrix(0, 1, tituloLongo);
        QVERIFY(g->larguraMinima(1) > larguraDe(tituloLongo));
        g->clear();
        QCOMPARE(g->textMatrix(0, 1), QString());
        QVERIFY(g->larguraMinima(1) > larguraDe(numero));
        QVERIFY(g->larguraMinima(1) < larguraDe(tituloLongo));
    }

    // At every font size a clerk may choose, number and code columns show their widest values
    // whole beside a name column that takes the rest of the grid, and no wider than those
    // values need: a text is measured as it is drawn, to the fraction of a pixel.
    void gradeNumerosInteirosEmCadaTamanho_data()
    {
        QTest::addColumn<int>("pixels");
        for (int px = 9; px <= 22; ++px)
            QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(px))) << px;
    }

    void gradeNumerosInteirosEmCadaTamanho()
    {
        QFETCH(int, pixels);
        Janela j;
        auto* g = j.poe(new plat::Grade);
        QFont fonte = g->font();
        fonte.setPixelSize(pixels);
        g->setFont(fonte);
        enum { SELETOR, CHAVE, QUANTIDADE, CODIGO, VALOR, NCM, PRODUTO, NOME, COLUNAS };
        using T = plat::TipoColuna;
        g->setCols(COLUNAS);
        const struct {
            int coluna, twips;
            const char* titulo;
            T tipo;
        } colunas[] = {{SELETOR, 300, "", T::Fixa},          {CHAVE, 0, "", T::Fixa},
                       {QUANTIDADE, 600, "Qtd", T::Numero},  {CODIGO, 600, "Cód", T::Codigo},
                       {VALOR, 600, "Valor", T::Numero},     {NCM, 300, "NCM", T::Codigo},
                       {PRODUTO, 600, "Produto", T::Codigo}, {NOME, 3000, "Descrição", T::Nome}};
        for (const auto& c : colunas) {
            g->setColWidth(c.coluna, c.twips);
            g->setTextMatrix(0, c.coluna, QString::fromUtf8(c.titulo));
            g->defineTipoColuna(c.coluna, c.tipo);
        }
        const QString nome = QStringLiteral("Parafuso sextavado de aço inoxidável com porca e arruela de pressão");
        // The widest of each kind, each in a row of its own beside narrower ones.
        g->addItems({{QString(), QStringLiteral("1"), QStringLiteral("1.111.111.111,11111"), QStringLiteral("1"),
                      QStringLiteral("0,01"), QStringLiteral("8500.00.00"), QStringLiteral("NB-140000000001"), nome},
                     {QString(), QStringLiteral("2"), QStringLiteral("1,5"), QStringLiteral("111111111111111"),
                      QStringLiteral("9.999.999.999.999,99"), QStringLiteral("0101.21.00"),
                      QStringLiteral("ACO-CHAPA-00001"), nome}});
        g->setFixedWidth(g->sizeHint().width() + 960);
        j.mostra();
        QCoreApplication::processEvents();
        QVERIFY(!g->horizontalScrollBar()->isVisible());
        for (int c : {int(QUANTIDADE), int(CODIGO), int(VALOR), int(NCM), int(PRODUTO)}) {
            for (int r = 1; r < g->rows(); ++r)
                QVERIFY2(!g->celulaCortada(r, c), qPrintable(QStringLiteral("\"%1\" cortado em %2 px")
                                                                  .arg(g->textMatrix(r, c))
                                                                  .arg(g->columnWidth(c))));
            // Whole first, and no wider: two pixels less cut the widest.
            QCOMPARE(g->columnWidth(c), g->larguraMinima(c));
            const int largura = g->columnWidth(c);
            g->horizontalHeader()->resizeSection(c, largura - 2);
            QVERIFY(g->celulaCortada(1, c) || g->celulaCortada(2, c));
            g->horizontalHeader()->resizeSection(c, largura);
        }
        QVERIFY(g->columnWidth(NOME) > 900);
    }

    // A grid keeps the widths its rows need however they come, change and go, as if it measured
    // them all again: a wider text widens its column at once, and the column narrows at once
    // when its widest text is shortened or its row removed (not while another row holds a text
    // as wide); a name column without a value takes none of the spare width.
    void gradeMedidasAcompanhamAsLinhas()
    {
        Janela j;
        auto* g = j.poe(new plat::Grade);
        enum { CHAVE, NUMERO, NOME, COLUNAS };
        const auto prepara = [](plat::Grade* grade) {
            grade->setCols(COLUNAS);
            grade->setColWidth(CHAVE, 0);
            grade->setColWidth(NUMERO, 300);
            grade->setColWidth(NOME, 1500);
            grade->defineTipoColuna(NUMERO, plat::TipoColuna::Numero);
            grade->defineTipoColuna(NOME, plat::TipoColuna::Nome);
        };
        prepara(g);
        j.mostra();
        // The same rows loaded afresh into a grid of their own.
        const auto confere = [&](const char* passo) {
            plat::Grade nova;
            nova.setFont(g->font());
            prepara(&nova);
            QList<QStringList> linhas;
            for (int r = 1; r < g->rows(); ++r)
                linhas << teste::LinhaDaGrade(g, r);
            nova.addItems(linhas);
            QCoreApplication::processEvents();
            QVERIFY2(g->larguraMinima(NUMERO) == nova.larguraMinima(NUMERO),
                     qPrintable(QStringLiteral("%1: %2 px, de novo %3").arg(QLatin1String(passo)).arg(
                         g->larguraMinima(NUMERO)).arg(nova.larguraMinima(NUMERO))));
            QCOMPARE(g->colunaComValor(NOME), nova.colunaComValor(NOME));
            QCOMPARE(g->columnWidth(NUMERO), g->larguraMinima(NUMERO));
        };
        const QString largo = QStringLiteral("9.999.999.999.999,99");
        g->addItems({{"1", "1,5", "Porca"}, {"2", largo, ""}, {"3", "10,00", ""}});
        confere("carga");
        const int comLargo = g->larguraMinima(NUMERO);
        g->addItem({"4", largo, ""});
        confere("outra linha tão larga");
        g->removeItem(2);
        confere("uma das duas mais largas removida");
        QCOMPARE(g->larguraMinima(NUMERO), comLargo);
        g->setTextMatrix(3, NUMERO, QStringLiteral("7"));
        confere("a mais larga encurtada");
        QVERIFY(g->larguraMinima(NUMERO) < comLargo);
        g->setTextMatrix(1, NUMERO, largo + QStringLiteral("99"));
        confere("uma mais larga");
        QVERIFY(g->larguraMinima(NUMERO) > comLargo);
        g->removeItem(1);
        confere("a mais larga removida");
        QVERIFY(g->larguraMinima(NUMERO) < comLargo);
        QVERIFY(!g->colunaComValor(NOME));
        g->setTextMatrix(2, NOME, QStringLiteral("Arruela   "));
        confere("um nome");
        QVERIFY(g->colunaComValor(NOME));
        g->setTextMatrix(2, NOME, QStringLiteral("   "));
        confere("nome em branco");
        QVERIFY(!g->colunaComValor(NOME));
        QFont maior = g->font();
        maior.setPixelSize(2 * QFontInfo(maior).pixelSize());
        const int antes = g->larguraMinima(NUMERO);
        g->setFont(maior);
        confere("fonte maior");
        QVERIFY(g->larguraMinima(NUMERO) > antes);
        g->clear();
        confere("limpa");
        QVERIFY(!g->colunaComValor(NUMERO));
        g->setRows(1);
        g->addItems({{"9", "1,25", "Chave"}});
        confere("nova carga");
        QVERIFY(g->colunaComValor(NOME));
    }

    // A cell whose text its column cuts gives it whole as its tooltip, worked out on the hover;
    // one that fits gives none. The same for a disabled box, which cannot be scrolled through.
    void textoCortadoNaDica()
    {
        Janela j;
        auto* g = j.poe(new plat::Grade);
        auto* caixa = j.poe(new plat::CampoTexto);
        j.mostra();
        g->setCols(2);
        g->setColWidth(0, 1500);
        g->setColWidth(1, 1500);
        g->setFixedWidth(240);
        g->setRows(2);
        const QString longo = QStringLiteral("Parafuso sextavado de aço inoxidável com porca e arruela de pressão");
        g->setTextMatrix(1, 0, longo + QStringLiteral("   "));
        g->setTextMatrix(1, 1, QStringLiteral("Porca"));
        QCoreApplication::processEvents();
        QVERIFY(g->celulaCortada(1, 0));
        QVERIFY(!g->celulaCortada(1, 1));
        QCOMPARE(teste::Dica(g->viewport(), g->visualRect(g->model()->index(0, 0)).center()), longo);
        QCOMPARE(teste::Dica(g->viewport(), g->visualRect(g->model()->index(0, 1)).center()), QString());

        caixa->setEnabled(false);
        caixa->setFixedWidth(120);
        caixa->defineTexto(longo);
        QVERIFY(caixa->textoCortado());
        QCOMPARE(teste::Dica(caixa, caixa->rect().center()), longo);
        caixa->defineTexto(QStringLiteral("KG"));
        QVERIFY(!caixa->textoCortado());
        QCOMPARE(teste::Dica(caixa, caixa->rect().center()), QString());
        // A tooltip of the page's own stays.
        caixa->setToolTip(QStringLiteral("Unidade"));
        caixa->defineTexto(longo);
        QCOMPARE(teste::Dica(caixa, caixa->rect().center()), QStringLiteral("Unidade"));
    }

    // A tab control is as tall as its current page, whichever page was shown before.
    void abasDaAlturaDaPagina()
    {
        Janela j;
        auto* abas = j.poe(new plat::Abas);
        // Pages as the windows build them: their height comes from what their layout holds.
        const auto pagina = [](int altura) {
            auto* p = new QWidget;
            auto* conteudo = new QWidget;
            conteudo->setMinimumHeight(altura);
            (new QVBoxLayout(p))->addWidget(conteudo);
            return p;
        };
        abas->addTab(pagina(50), QStringLiteral("Baixa"));
        abas->addTab(pagina(400), QStringLiteral("Alta"));
        j.mostra();
        const int alturaBaixa = abas->minimumSizeHint().height();
        abas->setTab(1);
        QVERIFY(abas->minimumSizeHint().height() >= alturaBaixa + 350);
        abas->setTab(0);
        QCOMPARE(abas->minimumSizeHint().height(), alturaBaixa);
        QVERIFY(abas->sizeHint().height() < 400);
    }

    // A tab bar too narrow for its tabs shows its scroll arrows, and they are no Tab stops: Tab
    // from the bar goes to the page's field and Shift+Tab from the field back to the bar.
    void abasSetasNaoSaoParadasDeTab()
    {
        Janela j;
        auto* abas = j.poe(new plat::Abas);
        auto* campo = new plat::CampoTexto;
        auto* pagina = new QWidget;
        (new QVBoxLayout(pagina))->addWidget(campo);
        abas->addTab(pagina, QStringLiteral("Dados Gerais"));
        for (int i = 1; i < 12; ++i)
            abas->addTab(new QWidget, QStringLiteral("Produto Estrangeiro %1").arg(i));
        j.w.setMaximumWidth(300);
        j.mostra();
        QTabBar* barra = abas->tabBar();
        const auto setas = barra->findChildren<QToolButton*>();
        QVERIFY(std::any_of(setas.cbegin(), setas.cend(), [](const QToolButton* s) { return s->isVisible(); }));
        barra->setFocus(Qt::TabFocusReason);
        QTest::keyClick(barra, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), campo);
        QTest::keyClick(campo, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), barra);
    }

    // Disabled captions and values read at 4.5:1 at least on the window and on a box's grey face,
    // and still differ from enabled ones.
    void desabilitadosLegiveis()
    {
        const QPalette p = plat::PaletaLegivel(QApplication::palette());
        for (const QPalette::ColorRole papel : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            const QColor cor = p.color(QPalette::Disabled, papel);
            QVERIFY(plat::Contraste(cor, p.color(QPalette::Disabled, QPalette::Window)) >= 4.5);
            QVERIFY(plat::Contraste(cor, p.color(QPalette::Active, QPalette::Button)) >= 4.5);
            QVERIFY(cor != p.color(QPalette::Active, papel));
        }
        QCOMPARE(plat::PaletaLegivel(p), p); // already readable: left alone
        QVERIFY(qAbs(plat::Contraste(Qt::black, Qt::white) - 21.0) < 0.01);
    }

    void gradeTeclasEFoco()
    {
        Janela j;
        auto* g = j.poe(new plat::Grade);
        g->setCols(3);
        j.mostra();
        g->addItem({"", "a", "b"});
        QSignalSpy entrou(g, &plat::Grade::GotFocus);
        QSignalSpy mudanca(g, &plat::Grade::RowColChange);
        g->setFocus();
        QCOMPARE(entrou.count(), 1);
        QCOMPARE(mudanca.count(), 0); // entering chooses no row by itself
        QCOMPARE(g->row(), 0);

        QList<QPair<int, int>> teclas;
        QList<int> caracteres;
        connect(g, &plat::Grade::KeyDown, g, [&](int& k, int s) { teclas << qMakePair(k, s); });
        connect(g, &plat::Grade::KeyPress, g, [&](int& c) { caracteres << c; });
        QTest::keyClick(g, Qt::Key_Return);
        QTest::keyClick(g, Qt::Key_A, Qt::ShiftModifier);
        QCOMPARE(teclas.value(0), qMakePair(13, 0));
        QVERIFY(teclas.contains(qMakePair(int('A'), plat::SHIFT_MASK)));
        QCOMPARE(caracteres.value(0), 13);
    }

    // A row made current by code stands in a shown column, so the arrow keys move the current
    // row at once: each key one row change, none where the row stays. A hidden column asked for
    // gives the next shown one. Home and End go to the first and the last row. A typed
    // character moves no row, whatever the cells begin with.
    void gradeTeclasMovemALinhaAposCarga_data()
    {
        QTest::addColumn<QList<int>>("ocultas");
        QTest::newRow("chave na coluna 1") << QList<int>{1};
        QTest::newRow("chaves nas colunas 1 e 2") << QList<int>{1, 2};
        QTest::newRow("chaves depois dos dados") << QList<int>{4};
    }
    void gradeTeclasMovemALinhaAposCarga()
    {
        QFETCH(QList<int>, ocultas);
        Janela j;
        auto* g = j.poe(new plat::Grade);
        g->setCols(5);
        for (int c = 0; c < 5; ++c)
            g->setColWidth(c, ocultas.contains(c) ? 0 : 900);
        j.mostra();
        for (int r = 1; r <= 30; ++r)
            g->addItem({QString(), QString::number(r), QStringLiteral("L%1").arg(r), QStringLiteral("x"), QStringLiteral("y")});
        g->setRow(1);
        QVERIFY(!g->isColumnHidden(g->col()));
        QVERIFY(g->col() >= 1);
        g->setFocus(Qt::TabFocusReason);
        QSignalSpy mudanca(g, &plat::Grade::RowColChange);
        const struct {
            Qt::Key tecla;
            int linha;
        } passos[] = {{Qt::Key_Down, 2}, {Qt::Key_Down, 3}, {Qt::Key_Up, 2},       {Qt::Key_End, 30},
                      {Qt::Key_Down, 30}, {Qt::Key_Home, 1}, {Qt::Key_Up, 1},       {Qt::Key_PageDown, -1},
                      {Qt::Key_PageUp, 1}};
        int mudancas = 0;
        for (const auto& p : passos) {
            const int antes = g->row();
            QTest::keyClick(g, p.tecla);
            if (p.linha > 0)
                QCOMPARE(g->row(), p.linha);
            else
                QVERIFY2(g->row() > antes, qPrintable(QString::number(g->row())));
            mudancas += g->row() != antes ? 1 : 0;
            QCOMPARE(mudanca.count(), mudancas);
            QVERIFY(!g->isColumnHidden(g->col()));
        }
        // A character typed in the grid chooses no row, whatever its cells begin with.
        g->setCol(1);
        const int linha = g->row();
        const int mudancasAntes = int(mudanca.count());
        QTest::keyClicks(g, QStringLiteral("2L2"));
        QCOMPARE(g->row(), linha);
        QCOMPARE(mudanca.count(), mudancasAntes);
        // A hidden column asked for by code stands in for the next shown one.
        g->setCol(ocultas.first());
        QVERIFY(!g->isColumnHidden(g->col()));
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(g->row(), 2);
    }

    void listaSemEscolhaAposCarga()
    {
        Janela j;
        auto* lista = j.poe(new plat::Lista);
        j.mostra();
        QSignalSpy clique(lista, &plat::Lista::Click);
        lista->addItem(QStringLiteral("Manaus"));
        lista->setItemData(lista->newIndex(), 3);
        lista->addItem(QStringLiteral("Rio Preto da Eva"));
        lista->setItemData(lista->newIndex(), 7);
        QCOMPARE(lista->listIndex(), -1);
        QCOMPARE(lista->texto(), QString());
        QCOMPARE(clique.count(), 0);

        lista->setListIndex(1);
        QCOMPARE(clique.count(), 1);
        QCOMPARE(lista->itemData(lista->listIndex()), 7);
        QCOMPARE(lista->texto(), QStringLiteral("Rio Preto da Eva"));

        // Clearing the choice by code runs the click handling (sub-pages reset on it).
        int indiceNoClique = 99;
        connect(lista, &plat::Lista::Click, lista, [&] { indiceNoClique = lista->listIndex(); });
        lista->setListIndex(-1);
        QCOMPARE(clique.count(), 2);
        QCOMPARE(indiceNoClique, -1);

        // Emptying raises nothing; refilling still leaves nothing chosen.
        lista->setListIndex(0);
        const int antes = int(clique.count());
        lista->clear();
        QCOMPARE(clique.count(), antes);
        lista->addItem(QStringLiteral("Outro"));
        QCOMPARE(lista->listIndex(), -1);
        QCOMPARE(clique.count(), antes);

        // The user's choice by keyboard is a click too.
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Down);
        QCOMPARE(lista->listIndex(), 0);
        QCOMPARE(clique.count(), antes + 1);
    }

    // The wheel turned over a list without the focus (scrolling past it) chooses nothing; with
    // the focus it steps through the entries as the keys do.
    void rodaDoMouseSoNaListaComFoco()
    {
        Janela j;
        auto* lista = j.poe(new plat::Lista);
        lista->addItem(QStringLiteral("Manaus"));
        lista->addItem(QStringLiteral("Rio Preto da Eva"));
        j.mostra();
        QSignalSpy clique(lista, &plat::Lista::Click);
        const auto roda = [lista] {
            const QPointF p(lista->width() / 2.0, lista->height() / 2.0);
            QWheelEvent e(p, lista->mapToGlobal(p), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
            QApplication::sendEvent(lista, &e);
        };
        roda();
        QCOMPARE(lista->listIndex(), -1);
        QCOMPARE(clique.count(), 0);
        lista->setFocus();
        lista->setListIndex(0);
        roda();
        QCOMPARE(lista->listIndex(), 1);
        QCOMPARE(clique.count(), 2);
    }

    void opcoesECaixas()
    {
        Janela j;
        auto* dcre = j.poe(new plat::BotaoOpcao(QStringLiteral("DCR-E")));
        auto* dcr = j.poe(new plat::BotaoOpcao(QStringLiteral("DCR")));
        auto* caixa = j.poe(new plat::CaixaMarcacao(QStringLiteral("Retificação")));
        j.mostra();
        QSignalSpy cliqueDcre(dcre, &plat::BotaoOpcao::Click);
        QSignalSpy cliqueDcr(dcr, &plat::BotaoOpcao::Click);
        QSignalSpy cliqueCaixa(caixa, &plat::CaixaMarcacao::Click);

        dcre->setValue(true);
        QCOMPARE(cliqueDcre.count(), 1);
        QTest::mouseClick(dcr, Qt::LeftButton, {}, QPoint(5, dcr->height() / 2));
        QVERIFY(dcr->value());
        QVERIFY(!dcre->value());
        QCOMPARE(cliqueDcr.count(), 1);

        // The group can show no option chosen; going off raises no Click.
        plat::LimpaOpcoes({dcre, dcr});
        QVERIFY(!dcre->value() && !dcr->value());
        QCOMPARE(cliqueDcr.count(), 1);
        dcr->setValue(true);
        QCOMPARE(cliqueDcr.count(), 2);

        caixa->setValue(plat::MARCADO);
        QCOMPARE(cliqueCaixa.count(), 1);
        caixa->setValue(plat::MARCADO);
        QCOMPARE(cliqueCaixa.count(), 1);
        QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(5, caixa->height() / 2));
        QCOMPARE(caixa->value(), plat::DESMARCADO);
        QCOMPARE(cliqueCaixa.count(), 2);
    }

    // A group of options is one Tab stop, its chosen option, or its first with none chosen,
    // however the choice was made: by code (a stored value shown), also after another option
    // of the group had the focus, or taken back by code.
    void grupoDeOpcoesUmaParadaDeTab_data()
    {
        QTest::addColumn<int>("escolhida");
        QTest::addColumn<bool>("focoAntes"); // the first option had the focus before the choice
        QTest::addColumn<bool>("limpa");
        QTest::addColumn<int>("parada");
        QTest::newRow("nenhuma escolhida") << -1 << false << false << 0;
        QTest::newRow("escolhida por código") << 2 << false << false << 2;
        QTest::newRow("escolhida depois do foco noutra") << 2 << true << false << 2;
        QTest::newRow("escolhida e limpa") << 2 << true << true << 0;
    }
    void grupoDeOpcoesUmaParadaDeTab()
    {
        QFETCH(int, escolhida);
        QFETCH(bool, focoAntes);
        QFETCH(bool, limpa);
        QFETCH(int, parada);
        GrupoDeOpcoes g;
        if (focoAntes)
            g.opcoes[0]->setFocus(Qt::TabFocusReason);
        if (escolhida >= 0)
            g.opcoes[escolhida]->setValue(true);
        if (limpa)
            plat::LimpaOpcoes({g.opcoes[0], g.opcoes[1], g.opcoes[2]});
        g.antes->setFocus(Qt::TabFocusReason);
        QSignalSpy clique0(g.opcoes[0], &plat::BotaoOpcao::Click);

        QTest::keyClick(g.antes, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), g.opcoes[parada]);
        QTest::keyClick(g.opcoes[parada], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), g.depois);
        QTest::keyClick(g.depois, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), g.opcoes[parada]);
        QTest::keyClick(g.opcoes[parada], Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), g.antes);

        // Space on the stop of a group with a choice keeps it.
        QTest::keyClick(g.antes, Qt::Key_Tab);
        QTest::keyClick(g.opcoes[parada], Qt::Key_Space);
        const bool comEscolha = escolhida >= 0 && !limpa;
        for (int i = 0; i < 3; ++i)
            QCOMPARE(g.opcoes[i]->value(), comEscolha ? i == escolhida : i == 0);
        QCOMPARE(clique0.count(), comEscolha ? 0 : 1);
    }

    // The arrows move between the options of a group; from the chosen one they take the choice
    // along, each step a Click, run with the focus already on the option reached, as after a
    // press of the mouse; where the Click hands the focus on (a loaded row's check refusing a
    // field), it stays there. Tab from an option the arrows reached leaves the group.
    void setasNoGrupoDeOpcoes()
    {
        GrupoDeOpcoes g;
        g.opcoes[0]->setValue(true);
        QSignalSpy clique1(g.opcoes[1], &plat::BotaoOpcao::Click);
        QWidget* focoNoClique = nullptr;
        connect(g.opcoes[1], &plat::BotaoOpcao::Click, this, [&] { focoNoClique = QApplication::focusWidget(); });
        g.antes->setFocus(Qt::TabFocusReason);
        QTest::keyClick(g.antes, Qt::Key_Tab);
        QTest::keyClick(g.opcoes[0], Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), g.opcoes[1]);
        QVERIFY(g.opcoes[1]->value() && !g.opcoes[0]->value());
        QCOMPARE(clique1.count(), 1);
        QCOMPARE(focoNoClique, g.opcoes[1]);
        QTest::keyClick(g.opcoes[1], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), g.depois);
        QTest::keyClick(g.depois, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), g.opcoes[1]);
        {
            const QMetaObject::Connection passa = connect(g.opcoes[0], &plat::BotaoOpcao::Click, this,
                                                          [&] { g.depois->setFocus(Qt::OtherFocusReason); });
            const auto solta = qScopeGuard([&] { disconnect(passa); });
            QTest::keyClick(g.opcoes[1], Qt::Key_Left);
            QVERIFY(g.opcoes[0]->value() && !g.opcoes[1]->value());
            QCOMPARE(QApplication::focusWidget(), g.depois);
        }

        // With none chosen they only move the focus; Tab and Shift+Tab leave the group.
        plat::LimpaOpcoes({g.opcoes[0], g.opcoes[1], g.opcoes[2]});
        g.antes->setFocus(Qt::TabFocusReason);
        QTest::keyClick(g.antes, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), g.opcoes[0]);
        QTest::keyClick(g.opcoes[0], Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), g.opcoes[1]);
        QTest::keyClick(g.opcoes[1], Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), g.opcoes[2]);
        QVERIFY(!g.opcoes[0]->value() && !g.opcoes[1]->value() && !g.opcoes[2]->value());
        QCOMPARE(clique1.count(), 1);
        QTest::keyClick(g.opcoes[2], Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), g.antes);
        QTest::keyClick(g.antes, Qt::Key_Tab);
        QTest::keyClick(g.opcoes[0], Qt::Key_Right);
        QTest::keyClick(g.opcoes[1], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), g.depois);
    }

    // A click past what has been typed lets typing start at the first blank position; a click
    // inside the typed text leaves the caret where it landed.
    void mascaraCliqueAlemDoTextoDigitaNaPrimeiraVaga_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<bool>("naBorda"); // click at the right edge, else at the left one
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        QTest::newRow("vazio, borda direita") << "" << true << "11222333000181" << "11222333000181";
        QTest::newRow("em parte, borda direita") << "112" << true << "22333" << "11222333";
        QTest::newRow("cheio, borda esquerda") << "11222333000181" << false << "9" << "91222333000181";
    }
    void mascaraCliqueAlemDoTextoDigitaNaPrimeiraVaga()
    {
        QFETCH(QString, antes);
        QFETCH(bool, naBorda);
        QFETCH(QString, digitado);
        QFETCH(QString, fica);
        Janela j;
        auto* cnpj = j.poe(new plat::CampoMascarado);
        cnpj->defineMascara(QStringLiteral("##.###.###/####-##"));
        cnpj->setFixedWidth(220);
        j.mostra();
        cnpj->defineTexto(antes);
        const int x = naBorda ? cnpj->width() - 3 : 2;
        QTest::mouseClick(cnpj, Qt::LeftButton, {}, QPoint(x, cnpj->height() / 2));
        QCOMPARE(QApplication::focusWidget(), cnpj);
        QTest::keyClicks(cnpj, digitado);
        QCOMPARE(cnpj->digitos(), fica);
    }

    // A key a full masked field takes nothing of (a digit or a letter past its end, a digit over
    // the same digit, a paste past its end) raises no Change: the field's rules would judge the
    // value again, a refused one's box shown for every such key. The keys that then change the
    // value (the digit taken away, typed back) raise it as ever.
    void mascaraCheiaTeclaSemEfeito_data()
    {
        QTest::addColumn<int>("lugar"); // Qt::Key_End or Qt::Key_Home: where the caret goes first
        QTest::addColumn<QString>("tecla"); // typed; empty: Ctrl+V with "5" on the clipboard
        QTest::addColumn<QChar>("devolvido"); // the digit Backspace then takes away, typed back
        QTest::newRow("dígito no fim") << int(Qt::Key_End) << "5" << QChar(u'1');
        QTest::newRow("letra no fim") << int(Qt::Key_End) << "a" << QChar(u'1');
        QTest::newRow("colagem no fim") << int(Qt::Key_End) << "" << QChar(u'1');
        QTest::newRow("o mesmo dígito sobre ele") << int(Qt::Key_Home) << "1" << QChar(u'1');
    }
    void mascaraCheiaTeclaSemEfeito()
    {
        QFETCH(int, lugar);
        QFETCH(QString, tecla);
        QFETCH(QChar, devolvido);
        Janela j;
        auto* cnpj = j.poe(new plat::CampoMascarado);
        cnpj->defineMascara(QStringLiteral("##.###.###/####-##"));
        j.mostra();
        const QString cheio = QStringLiteral("11.222.333/0001-81");
        cnpj->defineTexto(cheio);
        cnpj->setFocus();
        QCOMPARE(QApplication::focusWidget(), cnpj);
        QTest::keyClick(cnpj, Qt::Key(lugar));
        QSignalSpy change(cnpj, &plat::CampoTexto::Change);
        if (tecla.isEmpty()) {
            QApplication::clipboard()->setText(QStringLiteral("5"));
            QTest::keyClick(cnpj, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(cnpj, tecla);
        }
        QCOMPARE(cnpj->texto(), cheio);
        QCOMPARE(change.count(), 0);
        QVERIFY(!cnpj->valorEditado());
        QTest::keyClick(cnpj, Qt::Key_Backspace);
        QCOMPARE(change.count(), 1);
        QVERIFY(cnpj->valorEditado());
        QVERIFY(cnpj->texto() != cheio);
        QTest::keyClicks(cnpj, QString(devolvido));
        QCOMPARE(change.count(), 2);
        QCOMPARE(cnpj->texto(), cheio);
    }

    // Shortcut keys are no typed characters: the key filter never sees them and a field does
    // not type the letter of an Alt key; Ctrl+letter keeps its control code for the filters.
    void teclasDeAtalhoNaoChegamAoFiltro()
    {
        Janela j;
        auto* campo = j.poe(new plat::CampoTexto);
        j.mostra();
        QList<int> codigos;
        connect(campo, &plat::CampoTexto::KeyPress, campo, [&](int& c) { codigos << c; });
        campo->setFocus();
        QTest::keyClick(campo, Qt::Key_K, Qt::AltModifier);
        QTest::keyClick(campo, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClick(campo, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(campo, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(campo->texto(), QString());
        QCOMPARE(codigos, QList<int>());
        QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(campo, Qt::Key_2);
        QCOMPARE(codigos, (QList<int>{1, '2'}));
        QCOMPARE(campo->texto(), QStringLiteral("2"));
    }

    // A press on a command button gives it the focus first; when a field refuses to be left
    // and takes the focus back, the press is no click. Keys and clicks by code still click.
    void botaoComandoSoAgeComOFoco_data()
    {
        QTest::addColumn<bool>("campoRecusa");
        QTest::addColumn<int>("cliques");
        QTest::newRow("campo recusa a saída") << true << 0;
        QTest::newRow("campo aceita a saída") << false << 1;
    }
    void botaoComandoSoAgeComOFoco()
    {
        QFETCH(bool, campoRecusa);
        QFETCH(int, cliques);
        Janela j;
        auto* campo = j.poe(new plat::CampoTexto);
        auto* botao = j.poe(new plat::BotaoComando(QStringLiteral("Incluir")));
        j.mostra();
        int saidas = 0;
        connect(campo, &plat::CampoTexto::LostFocus, campo, [&] {
            ++saidas;
            if (campoRecusa)
                plat::DevolveFoco(campo);
        });
        QSignalSpy clique(botao, &QPushButton::clicked);
        campo->setFocus();
        QTest::mouseClick(botao, Qt::LeftButton);
        QCOMPARE(saidas, 1);
        QCOMPARE(clique.count(), cliques);
        QCOMPARE(QApplication::focusWidget(), campoRecusa ? static_cast<QWidget*>(campo) : botao);
    }

    // A menu opened by its key takes the focus to the menu bar, and gives it back when it
    // closes: neither is a leave of the field, so a refused value is not reported again.
    void menuPeloTecladoNaoDeixaOCampo()
    {
        Janela j;
        auto* barra = j.poe(new QMenuBar);
        QMenu* menu = barra->addMenu(QStringLiteral("&Declaração"));
        menu->addAction(QStringLiteral("&Salvar"));
        auto* campo = j.poe(new plat::CampoTexto);
        j.mostra();
        int saidas = 0;
        connect(campo, &plat::CampoTexto::LostFocus, campo, [&] { ++saidas; });
        campo->setFocus();
        QTRY_VERIFY(campo->hasFocus());
        QTest::keyClick(&j.w, Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        QTest::keyClick(barra, Qt::Key_Escape);
        QTRY_VERIFY(campo->hasFocus());
        QCOMPARE(saidas, 0);
        j.outro->setFocus();
        QCOMPARE(saidas, 1);
    }

    // The same for every control a click acts on: when the field being left refuses and takes
    // the focus back, the press chooses no grid row, ticks no box, picks no option and opens
    // no list; once the field lets go, the press acts as usual.
    void controleNaoAgeQuandoOCampoRecusa_data()
    {
        QTest::addColumn<QString>("controle");
        QTest::addColumn<bool>("campoRecusa");
        for (const char* c : {"grade", "caixa", "opcao", "lista"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 recusado").arg(QLatin1String(c)))) << QString::fromLatin1(c) << true;
            QTest::newRow(qPrintable(QStringLiteral("%1 aceito").arg(QLatin1String(c)))) << QString::fromLatin1(c) << false;
        }
    }
    void controleNaoAgeQuandoOCampoRecusa()
    {
        QFETCH(QString, controle);
        QFETCH(bool, campoRecusa);
        teste::Mensagens m;
        Janela j;
        auto* campo = j.poe(new plat::CampoTexto);
        auto* grade = j.poe(new plat::Grade);
        auto* caixa = j.poe(new plat::CaixaMarcacao(QStringLiteral("Retificação")));
        auto* opcao = j.poe(new plat::BotaoOpcao(QStringLiteral("DCR-E")));
        auto* lista = j.poe(new plat::Lista);
        grade->setCols(3);
        grade->addItem({"", "a", "b"});
        lista->addItem(QStringLiteral("Manaus"));
        j.mostra();
        connect(campo, &plat::CampoTexto::LostFocus, campo, [&] {
            if (campoRecusa)
                plat::DevolveFoco(campo);
        });
        QSignalSpy linha(grade, &plat::Grade::RowColChange);
        QSignalSpy cliqueGrade(grade, &plat::Grade::Click);
        QSignalSpy cliqueCaixa(caixa, &plat::CaixaMarcacao::Click);
        QSignalSpy cliqueOpcao(opcao, &plat::BotaoOpcao::Click);
        campo->setFocus();
        QWidget* alvo = nullptr;
        if (controle == QLatin1String("grade")) {
            alvo = grade;
            QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->cellRect(1, 1).center());
        } else if (controle == QLatin1String("caixa")) {
            alvo = caixa;
            QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(5, caixa->height() / 2));
        } else if (controle == QLatin1String("opcao")) {
            alvo = opcao;
            QTest::mouseClick(opcao, Qt::LeftButton, {}, QPoint(5, opcao->height() / 2));
        } else {
            alvo = lista;
            QTest::mousePress(lista, Qt::LeftButton);
        }
        const int agiu = campoRecusa ? 0 : 1;
        if (alvo == grade) {
            QCOMPARE(linha.count(), agiu);
            QCOMPARE(cliqueGrade.count(), agiu);
            QCOMPARE(grade->row(), agiu);
        } else if (alvo == caixa) {
            QCOMPARE(cliqueCaixa.count(), agiu);
            QCOMPARE(caixa->value(), agiu ? plat::MARCADO : plat::DESMARCADO);
        } else if (alvo == opcao) {
            QCOMPARE(cliqueOpcao.count(), agiu);
        } else {
            QCOMPARE(lista->view()->isVisible(), !campoRecusa);
            lista->hidePopup();
        }
        QCOMPARE(QApplication::focusWidget(), campoRecusa ? static_cast<QWidget*>(campo) : alvo);
        QCOMPARE(m.quantidade(), 0);
    }

    void botaoComandoPeloTecladoEDuranteFalha()
    {
        QDialog d;
        auto* campo = new plat::CampoTexto(&d);
        auto* botao = new plat::BotaoComando(QStringLiteral("Ok"), &d);
        botao->setDefault(true);
        auto* outro = new plat::BotaoComando(QStringLiteral("Cancela"), &d);
        outro->setAutoDefault(false);
        auto* l = new QVBoxLayout(&d);
        l->addWidget(campo);
        l->addWidget(botao);
        l->addWidget(outro);
        d.show();
        QApplication::setActiveWindow(&d);
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QSignalSpy clique(botao, &QPushButton::clicked);

        botao->setFocus();
        QTest::keyClick(botao, Qt::Key_Space);
        QCOMPARE(clique.count(), 1);
        campo->setFocus();
        QTest::keyClick(campo, Qt::Key_Return); // the default button
        QCOMPARE(clique.count(), 2);
        botao->click();
        QCOMPARE(clique.count(), 3);

        // While a field failure is being reported a press clicks nothing, focused or not.
        botao->setFocus();
        {
            plat::ReporteFalha reporte;
            QTest::mouseClick(botao, Qt::LeftButton);
        }
        QCOMPARE(clique.count(), 3);
        QTest::mouseClick(botao, Qt::LeftButton);
        QCOMPARE(clique.count(), 4);
    }

    // Return and the keypad's Enter on the focused button press it as Space does: one click per
    // key press, none from the key's repeats, none when Esc takes the press back; in a plain
    // window, in a dialog beside its default button, and under a window key for Return.
    void botaoComandoReturnComoEspaco_data()
    {
        QTest::addColumn<QString>("lugar");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("modificadores");
        for (const char* lugar : {"janela", "dialogo", "atalho"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, Espaço").arg(QLatin1String(lugar))))
                << QString::fromLatin1(lugar) << int(Qt::Key_Space) << int(Qt::NoModifier);
            QTest::newRow(qPrintable(QStringLiteral("%1, Return").arg(QLatin1String(lugar))))
                << QString::fromLatin1(lugar) << int(Qt::Key_Return) << int(Qt::NoModifier);
            QTest::newRow(qPrintable(QStringLiteral("%1, Enter").arg(QLatin1String(lugar))))
                << QString::fromLatin1(lugar) << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        }
    }
    void botaoComandoReturnComoEspaco()
    {
        QFETCH(QString, lugar);
        QFETCH(int, tecla);
        QFETCH(int, modificadores);
        const auto t = Qt::Key(tecla);
        const auto m = Qt::KeyboardModifiers(modificadores);
        const bool dialogo = lugar == QLatin1String("dialogo");
        JanelaBotoes j(dialogo, dialogo);
        plat::BotaoComando* botao = j.botao;
        int atalhos = 0;
        if (lugar == QLatin1String("atalho")) {
            for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter}) {
                auto* atalho = new QShortcut(QKeySequence(k), j.janela.get());
                atalho->setContext(Qt::WidgetWithChildrenShortcut);
                connect(atalho, &QShortcut::activated, j.janela.get(), [&] { ++atalhos; });
            }
        }
        QVERIFY(j.mostra());
        QSignalSpy clique(botao, &QPushButton::clicked);
        QSignalSpy cliquePadrao(j.padrao, &QPushButton::clicked);
        QSignalSpy descida(botao, &QPushButton::pressed);

        botao->setFocus(Qt::TabFocusReason);
        QVERIFY(!botao->isDefault());
        QTest::keyClick(botao, t, m);
        QCOMPARE(clique.count(), 1);
        QCOMPARE(descida.count(), 1);

        // Held down: the repeats neither press again nor click; the release clicks once.
        QTest::keyPress(botao, t, m);
        QVERIFY(botao->isDown());
        for (int i = 0; i < 3; ++i) {
            QKeyEvent solta(QEvent::KeyRelease, t, m, QString(), true);
            QApplication::sendEvent(botao, &solta);
            QKeyEvent repete(QEvent::KeyPress, t, m, QString(), true);
            QApplication::sendEvent(botao, &repete);
        }
        QCOMPARE(descida.count(), 2);
        QCOMPARE(clique.count(), 1);
        QTest::keyRelease(botao, t, m);
        QCOMPARE(clique.count(), 2);

        // Esc while the key is down takes the press back.
        QTest::keyPress(botao, t, m);
        QTest::keyClick(botao, Qt::Key_Escape);
        QTest::keyRelease(botao, t, m);
        QCOMPARE(clique.count(), 2);
        QCOMPARE(QApplication::focusWidget(), botao);

        // Nothing else took the key: no default button, no window key.
        QCOMPARE(cliquePadrao.count(), 0);
        QCOMPARE(atalhos, 0);
    }

    // Return in a field presses no command button, not even the one that had the focus just
    // before: only a dialog's own default button takes it, and a window key for Return.
    void returnNoCampoNaoPressionaBotao_data()
    {
        QTest::addColumn<QString>("lugar");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("modificadores");
        for (const char* lugar : {"janela", "dialogo", "dialogo sem padrão"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, Return").arg(QLatin1String(lugar))))
                << QString::fromUtf8(lugar) << int(Qt::Key_Return) << int(Qt::NoModifier);
            QTest::newRow(qPrintable(QStringLiteral("%1, Enter").arg(QLatin1String(lugar))))
                << QString::fromUtf8(lugar) << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        }
    }
    void returnNoCampoNaoPressionaBotao()
    {
        QFETCH(QString, lugar);
        QFETCH(int, tecla);
        QFETCH(int, modificadores);
        const bool comPadrao = lugar == QLatin1String("dialogo");
        JanelaBotoes j(lugar.startsWith(QLatin1String("dialogo")), comPadrao);
        QVERIFY(j.mostra());
        plat::CampoTexto* campo = j.campo;
        plat::BotaoComando* botao = j.botao;
        plat::BotaoComando* padrao = j.padrao;
        QSignalSpy clique(botao, &QPushButton::clicked);
        QSignalSpy cliquePadrao(padrao, &QPushButton::clicked);

        // The button had the focus, then the field took it.
        botao->setFocus(Qt::TabFocusReason);
        QTest::keyClick(botao, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), campo);
        QTest::keyClick(campo, Qt::Key(tecla), Qt::KeyboardModifiers(modificadores));
        QCOMPARE(clique.count(), 0);
        QCOMPARE(cliquePadrao.count(), comPadrao ? 1 : 0);
        QVERIFY(!botao->isDefault());
    }

    // A command button that disables or hides itself while it holds the focus hands the focus to
    // its entry's first field shown and enabled; with none named (or none shown), to the nearest
    // control before it that takes typing: never a grid, which would load a row on the next key,
    // nor another button or an option. Where its handler sends the focus itself, it stays there.
    void botaoDesabilitadoComFocoNaoPassaAGrade_data()
    {
        QTest::addColumn<bool>("handlerMoveFoco");
        QTest::addColumn<bool>("gradeAntes");
        QTest::addColumn<QString>("entrada"); // "": none named; "primeiro", "oculto": the field named
        QTest::addColumn<bool>("oculta");     // the button hides itself instead
        QTest::newRow("grade depois do botão") << false << false << "" << false;
        QTest::newRow("grade antes do botão") << false << true << "" << false;
        QTest::newRow("o handler envia o foco") << true << false << "primeiro" << false;
        QTest::newRow("entrada nomeada") << false << false << "primeiro" << false;
        QTest::newRow("entrada nomeada, botão oculto") << false << true << "primeiro" << true;
        QTest::newRow("campo nomeado oculto") << false << false << "oculto" << false;
    }
    void botaoDesabilitadoComFocoNaoPassaAGrade()
    {
        QFETCH(bool, handlerMoveFoco);
        QFETCH(bool, gradeAntes);
        QFETCH(QString, entrada);
        QFETCH(bool, oculta);
        Janela j;
        auto* oculto = j.poe(new plat::CampoTexto);
        auto* primeiro = j.poe(new plat::CampoTexto);
        auto* opcao = j.poe(new plat::BotaoOpcao(QStringLiteral("Sim")));
        auto* campo = j.poe(new plat::CampoTexto);
        auto* gradeAnterior = gradeAntes ? j.poe(new plat::Grade) : nullptr;
        auto* incluir = j.poe(new plat::BotaoComando(QStringLiteral("Incluir")));
        auto* limpar = j.poe(new plat::BotaoComando(QStringLiteral("Limpar")));
        auto* grade = j.poe(new plat::Grade);
        for (plat::Grade* g : {gradeAnterior, grade}) {
            if (!g)
                continue;
            g->setCols(3);
            g->addItem({QString(), QStringLiteral("a"), QStringLiteral("b")});
            g->setRow(1);
        }
        j.mostra();
        oculto->hide();
        if (entrada == QLatin1String("primeiro"))
            plat::DefineEntrada({incluir, limpar}, {oculto, primeiro});
        else if (entrada == QLatin1String("oculto"))
            limpar->defineEntrada({oculto});
        if (gradeAntes)
            incluir->setEnabled(false);
        connect(limpar, &QPushButton::clicked, limpar, [&] {
            if (handlerMoveFoco)
                campo->setFocus(Qt::OtherFocusReason);
            if (oculta)
                limpar->hide();
            else
                limpar->setEnabled(false);
        });
        QSignalSpy linha(grade, &plat::Grade::RowColChange);
        limpar->setFocus(Qt::TabFocusReason);
        QTest::keyClick(limpar, Qt::Key_Space);
        QVERIFY(!limpar->isEnabled() || limpar->isHidden());
        QWidget* esperado = !handlerMoveFoco && entrada == QLatin1String("primeiro") ? primeiro : campo;
        QCOMPARE(QApplication::focusWidget(), esperado);
        QTest::keyClick(esperado, Qt::Key_Shift, Qt::ShiftModifier);
        QCOMPARE(linha.count(), 0);
        QVERIFY(!opcao->isChecked());
    }

    void abasInformamAPaginaDeixada()
    {
        Janela j;
        auto* abas = j.poe(new plat::Abas);
        for (const char* nome : {"Dados Gerais", "Produto Estrangeiro", "PI com PPB"})
            abas->addTab(new QWidget, QString::fromLatin1(nome));
        j.mostra();
        QList<QPair<int, int>> cliques; // (page left, page now)
        connect(abas, &plat::Abas::Click, abas, [&](int anterior) {
            cliques << qMakePair(anterior, abas->tab());
            // A refused departure from page 0 brings it back from inside the handler.
            if (anterior == 0 && abas->tab() == 2)
                abas->setTab(0);
        });
        abas->setTab(1);
        QCOMPARE(cliques, (QList<QPair<int, int>>{{0, 1}}));
        QTest::mouseClick(abas->tabBar(), Qt::LeftButton, {}, abas->tabBar()->tabRect(0).center());
        QCOMPARE(cliques.last(), qMakePair(1, 0));
        cliques.clear();
        abas->setTab(2);
        QCOMPARE(cliques, (QList<QPair<int, int>>{{0, 2}, {2, 0}}));
        QCOMPARE(abas->tab(), 0);

        abas->setTabEnabled(1, false);
        QVERIFY(!abas->tabEnabled(1));
    }

    // The wheel over a tab bar leaves the field in the page shown only for the notch that turns
    // the page, before it turns: a notch towards no page (the first page and the wheel up, the last
    // and the wheel down, only disabled pages that way, at either end of sub-tabs) and a part of a
    // notch leave the field alone, the focus in it.
    void rodaSemPaginaNaoDeixaOCampo_data()
    {
        QTest::addColumn<QList<bool>>("habilitadas");
        QTest::addColumn<int>("inicial");
        QTest::addColumn<bool>("subAbas"); // the tabs sit on the first page of outer tabs
        QTest::addColumn<QList<int>>("roda"); // each turn's angle: 120 a notch up, -120 down
        QTest::addColumn<int>("final");
        const QList<bool> tres{true, true, true};
        QTest::newRow("primeira página, para cima") << tres << 0 << false << QList<int>{120} << 0;
        QTest::newRow("última página, para baixo") << tres << 2 << false << QList<int>{-120} << 2;
        QTest::newRow("só desabilitadas adiante") << QList<bool>{true, false, false} << 0 << false << QList<int>{-120} << 0;
        QTest::newRow("só desabilitadas atrás") << QList<bool>{false, false, true} << 2 << false << QList<int>{120} << 2;
        QTest::newRow("meio dente, e outro meio") << tres << 0 << false << QList<int>{-60, -60} << 1;
        QTest::newRow("subabas, primeira, para cima") << QList<bool>{true, true} << 0 << true << QList<int>{120} << 0;
        QTest::newRow("subabas, última, para baixo") << QList<bool>{true, true} << 1 << true << QList<int>{-120} << 1;
    }
    void rodaSemPaginaNaoDeixaOCampo()
    {
        QFETCH(QList<bool>, habilitadas);
        QFETCH(int, inicial);
        QFETCH(bool, subAbas);
        QFETCH(QList<int>, roda);
        QFETCH(int, final);
        Janela j;
        auto* fora = subAbas ? j.poe(new plat::Abas) : nullptr;
        auto* abas = new plat::Abas;
        if (fora) {
            auto* pagina = new QWidget;
            (new QVBoxLayout(pagina))->addWidget(abas);
            fora->addTab(pagina, QStringLiteral("Dados Gerais"));
            fora->addTab(new QWidget, QStringLiteral("Produto Estrangeiro"));
        } else {
            j.poe(abas);
        }
        QList<plat::CampoTexto*> campos;
        for (int i = 0; i < habilitadas.size(); ++i) {
            auto* pagina = new QWidget;
            campos << new plat::CampoTexto;
            (new QVBoxLayout(pagina))->addWidget(campos.last());
            abas->addTab(pagina, QStringLiteral("Página %1").arg(i));
        }
        abas->setTab(inicial);
        for (int i = 0; i < habilitadas.size(); ++i)
            abas->setTabEnabled(i, habilitadas.at(i));
        j.mostra();
        plat::CampoTexto* campo = campos.at(inicial);
        int saidas = 0;
        connect(campo, &plat::CampoTexto::LostFocus, campo, [&] { ++saidas; });
        int saidasAoTrocar = -1;
        connect(abas, &plat::Abas::Click, abas, [&] { saidasAoTrocar = saidas; });
        campo->setFocus();
        QCOMPARE(QApplication::focusWidget(), campo);
        campo->setText(QStringLiteral("123"));

        QTabBar* barra = abas->tabBar();
        for (int angulo : roda) {
            const int antes = abas->tab();
            const QPoint ponto = barra->tabRect(antes).center();
            QWheelEvent e(ponto, barra->mapToGlobal(ponto), QPoint(), QPoint(0, angulo), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
            QSpontaneKeyEvent::setSpontaneous(&e);
            QApplication::sendEvent(barra, &e);
            if (abas->tab() == antes) {
                QCOMPARE(saidas, 0);
                QCOMPARE(QApplication::focusWidget(), campo);
            }
        }
        QCOMPARE(abas->tab(), final);
        if (final != inicial)
            QCOMPARE(saidasAoTrocar, 1); // left before the page turned
        if (fora)
            QCOMPARE(fora->tab(), 0);
        QCOMPARE(campo->texto(), QStringLiteral("123"));
    }
};

QTEST_MAIN(TesteControles)
#include "tst_controles.moc"
