// Message boxes longer or wider than a 1024x768 screen, shown for real (no answerer): the box's
// frame within the screen, every line of its text reachable by scrolling and none wider than the
// text area, the text copied by the clerk, the answer given by a click and by the keys, the icon,
// title and buttons those of a short box; a box that fits is QMessageBox's own, as it always was,
// but for one naming a code between quotes, which keeps each such code whole on one line. Ctrl+C
// copies the whole text of every box, whether it fits or scrolls.
// The longest box the program shows, the take-over's account of the declarations it left out
// (1, 40 and 300 of them, at 12, 16 and 22 px), is driven as a clerk drives it: menu, file, OK,
// the questions, the notice.
#include "ApoioTeste.h"
#include "BancoAntigo.h"
#include "CaixasReais.h"
#include "ProgramaDourado.h"

#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/frmVUTKOR.h"
#include "filepicker/frmManipulaArquivo.h"
#include "platform/BotaoComando.h"
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QChar>
#include <QClipboard>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <utility>

using namespace vut;

Q_DECLARE_METATYPE(plat::Icone)
Q_DECLARE_METATYPE(plat::Botoes)
Q_DECLARE_METATYPE(plat::Resposta)

namespace {

const QString SUCESSO = QStringLiteral("Importação realizada com sucesso!");

// How the clerk answers the box.
enum class Modo { Clique, Return, Escape, Espaco };
const std::pair<const char*, Modo> MODOS[] = {{"clique no botão", Modo::Clique},
                                              {"Return", Modo::Return},
                                              {"Escape", Modo::Escape},
                                              {"espaço no botão", Modo::Espaco}};

QString ComQuebras(QString texto)
{
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texto;
}

QString SemMnemonico(QString texto) { return texto.remove(QLatin1Char('&')); }

// A text as the clerk reads it: a character of no width and no look of its own (a joiner) is
// nothing, a blank of any kind (a tab, a no-break space) a blank.
QString ComoSeLe(QString texto)
{
    for (QChar& c : texto)
        if (c.isSpace() && c != u'\n')
            c = u' ';
    texto.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
    return texto;
}

QRect Livre() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The part of `w` on screen, in global coordinates: cut by the windows around it and the screen.
QRect NaTela(const QWidget* w)
{
    QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        r &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
    return r & Livre();
}

bool Inteiro(const QWidget* w) { return w->isVisible() && NaTela(w) == QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// The button of `caixa` whose text, less its '&', is `nome`.
QAbstractButton* Botao(QMessageBox* caixa, const QString& nome)
{
    for (QAbstractButton* b : caixa->buttons())
        if (SemMnemonico(b->text()) == nome)
            return b;
    return nullptr;
}

// Every line of the box's text read where the box shows it: within the screen, in a label shown
// whole or in a text area that wraps every line within its width and scrolls to the last one.
// Empty when all is readable; otherwise what is not.
QString Legivel(QMessageBox* caixa, const QString& texto)
{
    if (!Livre().contains(caixa->frameGeometry()))
        return QStringLiteral("caixa fora da tela: %1,%2 %3x%4")
            .arg(caixa->frameGeometry().x())
            .arg(caixa->frameGeometry().y())
            .arg(caixa->frameGeometry().width())
            .arg(caixa->frameGeometry().height());
    for (QAbstractButton* b : caixa->buttons())
        if (!Inteiro(b))
            return QStringLiteral("botão %1 fora da vista").arg(b->text());
    auto* area = caixa->findChild<QTextEdit*>();
    if (!area || !area->isVisible()) {
        const auto* rotulo = caixa->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!rotulo || !Inteiro(rotulo) || rotulo->text() != texto)
            return QStringLiteral("sem área de texto e sem o rótulo inteiro");
        if (rotulo->heightForWidth(rotulo->width()) > rotulo->height())
            return QStringLiteral("rótulo cortado");
        return {};
    }
    if (!Inteiro(area))
        return QStringLiteral("área de texto fora da vista");
    if (ComoSeLe(area->toPlainText()) != ComoSeLe(texto))
        return QStringLiteral("a área não traz o texto da caixa");
    if (!area->isReadOnly() || !(area->textInteractionFlags() & Qt::TextSelectableByKeyboard))
        return QStringLiteral("a área não é só de leitura e selecionável");
    QTextDocument* documento = area->document();
    if (documento->size().width() > area->viewport()->width() || area->horizontalScrollBar()->maximum() > 0)
        return QStringLiteral("linha mais larga que a área: %1 > %2")
            .arg(documento->size().width())
            .arg(area->viewport()->width());
    // Every line from the first to the last in view at some point of the scroll.
    QScrollBar* barra = area->verticalScrollBar();
    for (int valor : {barra->minimum(), barra->maximum()}) {
        barra->setValue(valor);
        const QTextBlock bloco = valor == barra->minimum() ? documento->firstBlock() : documento->lastBlock();
        QTextCursor cursor(bloco);
        cursor.movePosition(valor == barra->minimum() ? QTextCursor::StartOfBlock : QTextCursor::EndOfBlock);
        const QRect onde = area->cursorRect(cursor);
        if (!area->viewport()->rect().contains(onde))
            return QStringLiteral("linha \"%1\" fora da vista com a barra em %2").arg(bloco.text()).arg(valor);
    }
    barra->setValue(barra->minimum());
    return {};
}

// The box's text line by line as it is drawn, as the clerk reads it: from the text area's document,
// or from the label's (QLabel draws a selectable text through one). Empty when neither shows it.
QStringList LinhasDesenhadas(QMessageBox* caixa)
{
    QTextDocument* documento = nullptr;
    QWidget* onde = nullptr;
    auto* area = caixa->findChild<QTextEdit*>();
    auto* rotulo = caixa->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (area && area->isVisible()) {
        documento = area->document();
        onde = area;
    } else if (rotulo && rotulo->isVisible()) {
        documento = rotulo->findChild<QTextDocument*>();
        onde = rotulo;
    }
    QStringList linhas;
    if (!documento)
        return linhas;
    // Drawn now, so that the document is laid out at the width it is drawn at, and laid out whole.
    onde->grab();
    documento->size();
    for (QTextBlock bloco = documento->begin(); bloco.isValid(); bloco = bloco.next()) {
        const QTextLayout* disposicao = bloco.layout();
        for (int i = 0; i < disposicao->lineCount(); ++i) {
            const QTextLine linha = disposicao->lineAt(i);
            linhas << ComoSeLe(bloco.text().mid(linha.textStart(), linha.textLength()));
        }
    }
    return linhas;
}

// Each of `codigos`, between its quotes, not found whole on one drawn line as often as the text
// names it: broken across two lines. Empty when every one is whole.
QStringList Partidos(const QStringList& linhas, const QString& texto, const QStringList& codigos)
{
    const QString lido = ComoSeLe(texto);
    QStringList partidos;
    for (const QString& codigo : codigos) {
        const QString entre = ComoSeLe(QLatin1Char('"') + codigo + QLatin1Char('"'));
        qsizetype inteiros = 0;
        for (const QString& linha : linhas)
            inteiros += linha.count(entre);
        if (inteiros < lido.count(entre))
            partidos << entre;
    }
    return partidos;
}

// Copied with the keys alone, the focus where the box put it (its default button).
QString CopiaComCtrlC(QMessageBox* caixa)
{
    QGuiApplication::clipboard()->clear();
    QWidget* foco = QApplication::focusWidget();
    if (!foco || foco->window() != caixa)
        return QStringLiteral("<o foco não está na caixa>");
    QTest::keyClick(foco, Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
}

// Selected and copied as the clerk does it: a click into the text, Ctrl+A, Ctrl+C.
QString Copia(QMessageBox* caixa)
{
    auto* area = caixa->findChild<QTextEdit*>();
    if (!area)
        return QString();
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, area->viewport()->rect().center());
    if (QApplication::focusWidget() != area)
        return QStringLiteral("<o clique não deu o foco à área>");
    QTest::keyClick(area, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(area, Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
}

// Answers `caixa` as the clerk does: a click on `botao`, or a key to whatever has the focus, or
// the space bar once the focus is on `botao` (Tab from the text area). True when the box went.
bool Responde(QMessageBox* caixa, Modo modo, const QString& botao)
{
    QAbstractButton* alvo = Botao(caixa, botao);
    if (!alvo)
        return false;
    switch (modo) {
    case Modo::Clique: QTest::mouseClick(alvo, Qt::LeftButton, {}, alvo->rect().center()); break;
    case Modo::Return: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); break;
    case Modo::Escape: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); break;
    case Modo::Espaco:
        for (int i = 0; i < caixa->buttons().size() + 1 && QApplication::focusWidget() != alvo; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() != alvo)
            return false;
        QTest::keyClick(alvo, Qt::Key_Space);
        break;
    }
    return !caixa->isVisible();
}

// The insumo declaration `n` holds twice, in capitals and in small letters with a blank after it.
// The first one's second spelling, in the box naming that declaration alone at 22 px, ends its
// line with its closing quote just past the line's end: a break allowed at its blank shows the
// blank at the end of one line and the quote alone on the next.
QString Insumo(int n) { return n == 1 ? QStringLiteral("ABC") : QStringLiteral("INS%1").arg(n); }
QString Gemeo(int n) { return Insumo(n).toLower() + QLatin1Char(' '); }

// Declarations `de` + 1 to `ate` added to the take-over's old file, each holding one insumo twice,
// in two spellings; the box's lines naming them.
QStringList DeixaDeclaracoes(teste::BancoAntigo& antigo, int de, int ate)
{
    QStringList colunas = antigo.colunas(QStringLiteral("VUT"));
    QStringList origem = colunas;
    origem[origem.indexOf(QStringLiteral("ID_VUT_MICRO"))] = QStringLiteral("?");
    QStringList linhas;
    antigo.executa(QStringLiteral("BEGIN"));
    for (int n = de + 1; n <= ate; ++n) {
        const QString vut = QStringLiteral("%1/24").arg(n, 5, 10, QLatin1Char('0'));
        antigo.executa(QStringLiteral("INSERT INTO VUT (%1) SELECT %2 FROM VUT WHERE ID_VUT_MICRO = ?")
                           .arg(colunas.join(QLatin1String(", ")), origem.join(QLatin1String(", "))),
                       {vut, teste::VUT_ANTIGA_MENSAL});
        antigo.executa(QStringLiteral("INSERT INTO INSUMO_VUT (ID_VUT_MICRO, CD_INT_INSUMO, QT_TOT_INS_EST) "
                                      "VALUES (?, ?, '1,00000'), (?, ?, '2,00000')"),
                       {vut, Insumo(n), vut, Gemeo(n)});
        linhas << QStringLiteral("- VUT %1: insumo \"%2\" e \"%3\".").arg(vut, Insumo(n), Gemeo(n));
    }
    antigo.executa(QStringLiteral("COMMIT"));
    return linhas;
}

} // namespace

Q_DECLARE_METATYPE(Modo)

class TesteCaixaLonga : public QObject {
    Q_OBJECT

    QFont m_fonte;
    QTemporaryDir m_pasta;

    void usaFonte(int pixels)
    {
        QFont fonte = m_fonte;
        fonte.setPixelSize(pixels);
        QApplication::setFont(fonte);
    }

private slots:
    void initTestCase()
    {
        m_fonte = QApplication::font();
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 768));
        QVERIFY(m_pasta.isValid());
    }
    void init() { teste::LimpaSaida(); }
    void cleanup()
    {
        QApplication::setFont(m_fonte);
        teste::LimpaSaida();
    }

    // The take-over leaving out 1, 40 and 300 declarations, with its main window and the
    // picking window as the clerk has them: the notice naming them all readable, each code whole
    // on one line between its quotes (the blank that ends one of the twins in sight), copied whole
    // by Ctrl+C alone and from the text area, then answered; the question before it, which fits,
    // laid out as QMessageBox lays it out; the notice written to the boxes' log whole, on one
    // line, with its answer.
    void deixadasPelaImportacao_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<Modo>("modo");
        for (int pixels : {12, 16, 22})
            for (const auto& [nome, modo] : MODOS)
                QTest::addRow("%d px, %s", pixels, nome) << pixels << modo;
    }
    void deixadasPelaImportacao()
    {
        QFETCH(int, pixels);
        QFETCH(Modo, modo);
        usaFonte(pixels);
        teste::BancoTeste banco(false);
        teste::EncerramentoCapturado encerramento;
        teste::RelogioFixo relogio(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
        frmVUTKOR principal;
        QVERIFY(principal.MDIForm_Load());
        principal.showMaximized();
        QVERIFY(QTest::qWaitForWindowActive(&principal));
        QCOMPARE(QFontInfo(principal.font()).pixelSize(), pixels);
        QTemporaryDir pastaAntiga;
        teste::BancoAntigo antigo(pastaAntiga.filePath(QStringLiteral("antigo.sqlite")));
        teste::LeitorAccessTeste leitor(antigo.caminho());
        {
            QFile f(pastaAntiga.filePath(QStringLiteral("kor_vut.mdb")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("o leitor de teste entrega a cópia");
        }
        const QString registro = m_pasta.filePath(QStringLiteral("caixas-%1.txt").arg(pixels));
        qputenv("VUT_REGISTRO_CAIXAS", QFile::encodeName(registro));
        const auto semRegistro = qScopeGuard([] { qunsetenv("VUT_REGISTRO_CAIXAS"); });

        // The same old file taken over again, with more declarations to leave out each time.
        QStringList linhas;
        QStringList codigos;
        for (int quantas : {1, 40, 300}) {
            const QString caso = QStringLiteral("%1 VUT(s) deixadas").arg(quantas);
            for (int n = int(linhas.size()) + 1; n <= quantas; ++n)
                codigos << Insumo(n) << Gemeo(n);
            linhas += DeixaDeclaracoes(antigo, int(linhas.size()), quantas);
            const QString aviso = teste::AvisoDeclaracoesDeixadas(linhas);
            QFile::remove(registro);

            // The first question, short: the size QMessageBox gives it.
            const QString pergunta = QStringLiteral("Existem %1 registros de VUT(s) no banco de dados da versão 1.0. "
                                                    "Confirma importação?")
                                         .arg(quantas + 2);
            QSize perguntaDoQt;
            {
                QMessageBox qt(QMessageBox::Question, TITULO_SISTEMA, pergunta, QMessageBox::NoButton, &principal);
                qt.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
                qt.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
                qt.setAttribute(Qt::WA_DontShowOnScreen);
                qt.show();
                perguntaDoQt = qt.size();
            }
            teste::CaixasReais caixas;
            QSize perguntaDaCaixa;
            bool perguntaComArea = true;
            caixas.duranteACaixa(pergunta, [&](QMessageBox* caixa) {
                perguntaDaCaixa = caixa->size();
                perguntaComArea = caixa->findChild<QTextEdit*>() != nullptr;
            });
            QString legivel = QStringLiteral("<a caixa não apareceu>");
            QStringList partidos{QStringLiteral("<a caixa não apareceu>")};
            QString copiadoComCtrlC;
            QString copiado;
            bool comArea = false;
            bool respondida = false;
            caixas.duranteACaixa(QStringLiteral("não foram importadas"), [&](QMessageBox* caixa) {
                legivel = Legivel(caixa, ComQuebras(aviso));
                if (caixa->icon() != QMessageBox::Warning || caixa->windowTitle() != TITULO_SISTEMA
                    || caixa->buttons().size() != 1)
                    legivel += QStringLiteral(" (ícone, título ou botões mudaram)");
                partidos = Partidos(LinhasDesenhadas(caixa), ComQuebras(aviso), codigos);
                comArea = caixa->findChild<QTextEdit*>() != nullptr;
                copiadoComCtrlC = CopiaComCtrlC(caixa);
                if (comArea)
                    copiado = Copia(caixa);
                respondida = Responde(caixa, modo, QStringLiteral("OK"));
            });

            principal.item(QStringLiteral("mnuImportarBancoAnterior"))->trigger();
            QPointer<frmManipulaArquivo> janela = qobject_cast<frmManipulaArquivo*>(FormularioAtual());
            QVERIFY(janela);
            QVERIFY(QTest::qWaitForWindowExposed(janela));
            janela->definePasta(pastaAntiga.path());
            const auto itens = janela->File1->findItems(QStringLiteral("kor_vut.mdb"), Qt::MatchExactly);
            QCOMPARE(itens.size(), 1);
            QTest::mouseClick(janela->File1->viewport(), Qt::LeftButton, {},
                              janela->File1->visualItemRect(itens.first()).center());
            QTest::mouseClick(janela->cmdOk, Qt::LeftButton);
            QVERIFY(caixas.aguarda());

            QVERIFY2(legivel.isEmpty(), qPrintable(caso + QStringLiteral(": ") + legivel));
            QVERIFY2(partidos.isEmpty(), qPrintable(caso + QStringLiteral(": partidos ") + partidos.join(u' ')));
            QCOMPARE(copiadoComCtrlC, ComQuebras(aviso));
            QVERIFY2(respondida, qPrintable(caso));
            QCOMPARE(caixas.textos().constFirst(), pergunta);
            QVERIFY2(!perguntaComArea, qPrintable(caso));
            QCOMPARE(perguntaDaCaixa, perguntaDoQt);
            // A list of 300 fits no screen: read in the text area, and copied whole from there.
            QVERIFY2(comArea || quantas < 300, qPrintable(caso));
            if (comArea)
                QCOMPARE(copiado, ComQuebras(aviso));
            QVERIFY2(caixas.textos().contains(ComQuebras(aviso)), qPrintable(caso));
            QCOMPARE(caixas.textos().constLast(), SUCESSO);
            QVERIFY(caixas.problemas().isEmpty());
            QCOMPARE(teste::Consulta(QStringLiteral("SELECT COUNT(*) FROM VUT")), QStringList{QStringLiteral("2")});

            // The log the desktop tests read: the whole text on one line, and the answer.
            QFile log(registro);
            QVERIFY(log.open(QIODevice::ReadOnly));
            const QStringList registradas = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'));
            const QString linha = TITULO_SISTEMA + QLatin1Char('\t')
                                  + QString(aviso).replace(QLatin1Char('\r'), QStringLiteral("\\n"))
                                  + QStringLiteral("\tOK");
            QVERIFY2(registradas.contains(linha), qPrintable(caso));
        }
    }

    // Boxes the program may show with any text, called directly: a word no break can shorten and
    // a long list, with each set of buttons, icon and default button: within the screen, the
    // text readable and wrapped, the buttons, their order, the icon and the title those of a
    // short box of the same kind, and the answer the one the clerk gave.
    void caixaLonga_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<plat::Icone>("icone");
        QTest::addColumn<plat::Botoes>("botoes");
        QTest::addColumn<int>("padrao");
        QTest::addColumn<Modo>("modo");
        QTest::addColumn<QString>("botao");             // the one clicked, or the focus's for a key
        QTest::addColumn<plat::Resposta>("esperada");

        const QString palavra = QStringLiteral("C:\\") + QString(3000, QLatin1Char('x')) + QStringLiteral("\\fim.mdb");
        const QString semQuebra = QStringLiteral("O arquivo\r") + palavra + QStringLiteral("\rnão pôde ser lido.");
        QStringList itens;
        for (int i = 1; i <= 400; ++i)
            itens << QStringLiteral("- item %1 de uma lista longa").arg(i);
        const QString lista =
            QStringLiteral("Confirma?\r\r") + itens.join(QLatin1Char('\r')) + QStringLiteral("\r\rFim.");

        for (int pixels : {12, 22}) {
            QTest::addRow("%d px, palavra sem quebra, clique em OK", pixels)
                << pixels << semQuebra << plat::Icone::Critico << plat::Botoes::OK << 1 << Modo::Clique << "OK"
                << plat::Resposta::OK;
            QTest::addRow("%d px, palavra sem quebra, Return", pixels)
                << pixels << semQuebra << plat::Icone::Informacao << plat::Botoes::OKCancela << 2 << Modo::Return
                << "Cancelar" << plat::Resposta::Cancela;
            QTest::addRow("%d px, lista, Escape responde Cancelar", pixels)
                << pixels << lista << plat::Icone::Pergunta << plat::Botoes::SimNaoCancela << 1 << Modo::Escape
                << "Cancelar" << plat::Resposta::Cancela;
            QTest::addRow("%d px, lista, Return no padrão Não", pixels)
                << pixels << lista << plat::Icone::Pergunta << plat::Botoes::SimNaoCancela << 2 << Modo::Return
                << "Não" << plat::Resposta::Nao;
            QTest::addRow("%d px, lista, espaço em Sim", pixels)
                << pixels << lista << plat::Icone::Exclamacao << plat::Botoes::SimNao << 2 << Modo::Espaco << "Sim"
                << plat::Resposta::Sim;
            QTest::addRow("%d px, lista, clique em Repetir", pixels)
                << pixels << lista << plat::Icone::Nenhum << plat::Botoes::AbortaRepeteIgnora << 1 << Modo::Clique
                << "Repetir" << plat::Resposta::Repete;
        }
    }
    void caixaLonga()
    {
        QFETCH(int, pixels);
        QFETCH(QString, texto);
        QFETCH(plat::Icone, icone);
        QFETCH(plat::Botoes, botoes);
        QFETCH(int, padrao);
        QFETCH(Modo, modo);
        QFETCH(QString, botao);
        QFETCH(plat::Resposta, esperada);
        usaFonte(pixels);
        QWidget janela;
        janela.showMaximized();
        QVERIFY(QTest::qWaitForWindowActive(&janela));

        // What a short box of the same kind shows.
        struct Vista {
            QStringList botoes;
            QString padrao, escape, titulo;
            QMessageBox::Icon icone = QMessageBox::NoIcon;
            bool area = false;
        };
        const auto vista = [](QMessageBox* caixa) {
            Vista v;
            for (QAbstractButton* b : caixa->buttons())
                v.botoes << b->text();
            v.padrao = caixa->defaultButton() ? caixa->defaultButton()->text() : QString();
            v.escape = caixa->escapeButton() ? caixa->escapeButton()->text() : QString();
            v.titulo = caixa->windowTitle();
            v.icone = caixa->icon();
            v.area = caixa->findChild<QTextEdit*>() != nullptr;
            return v;
        };
        Vista curta, longa;
        QString legivel = QStringLiteral("<a caixa não apareceu>");
        bool respondida = false;
        plat::Resposta respostaLonga{};
        {
            teste::CaixasReais caixas;
            caixas.duranteACaixa(QStringLiteral("Curta."), [&](QMessageBox* caixa) { curta = vista(caixa); });
            plat::MsgBox(QStringLiteral("Curta."), icone, botoes, QStringLiteral("Título"), padrao);
            QVERIFY(caixas.aguarda());
        }
        {
            teste::CaixasReais caixas;
            caixas.duranteACaixa(ComQuebras(texto).left(9), [&](QMessageBox* caixa) {
                longa = vista(caixa);
                legivel = Legivel(caixa, ComQuebras(texto));
                respondida = Responde(caixa, modo, botao);
            });
            respostaLonga = plat::MsgBox(texto, icone, botoes, QStringLiteral("Título"), padrao);
            QVERIFY(caixas.aguarda());
            QVERIFY(caixas.problemas().isEmpty());
        }
        QVERIFY2(legivel.isEmpty(), qPrintable(legivel));
        QVERIFY(respondida);
        QCOMPARE(respostaLonga, esperada);
        QVERIFY(!curta.area);
        QCOMPARE(longa.botoes, curta.botoes);
        QCOMPARE(longa.padrao, curta.padrao);
        QCOMPARE(longa.escape, curta.escape);
        QCOMPARE(longa.titulo, curta.titulo);
        QCOMPARE(longa.icone, curta.icone);
    }

    // Codes between quotes with every kind of character a line may break at (a blank at either
    // end or inside, a hyphen, a slash, a tab), many to a paragraph so that lines end at each
    // point of them, in a box that fits and in one that scrolls: every code whole on one drawn
    // line between its quotes, the box readable within the screen, a box that fits showing its
    // text whole without scrolling, and a code selected and copied as the box's text has it (not
    // as the layout holds it). A code longer than a line still wraps, the box within the screen.
    void codigoEntreAspas_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<int>("paragrafos"); // 1 fits a 1024x768 screen, 60 do not
        QTest::addColumn<bool>("inteiro");   // the code fits on a line
        QTest::addColumn<bool>("rolada");    // the text scrolls
        const std::pair<const char*, QString> codigos[] = {{"branco no fim", QStringLiteral("AB ")},
                                                           {"branco no início", QStringLiteral(" AB")},
                                                           {"branco no meio", QStringLiteral("AB CD")},
                                                           {"hífen", QStringLiteral("AB-CD")},
                                                           {"barra", QStringLiteral("AB/CD")},
                                                           {"tabulação", QStringLiteral("AB\tCD")},
                                                           {"hífen entre brancos", QStringLiteral("AB - CD ")}};
        for (const auto& [nome, codigo] : codigos)
            QTest::addRow("22 px, %s", nome) << 22 << codigo << 1 << true << false;
        QTest::addRow("12 px, branco no fim") << 12 << QStringLiteral("AB ") << 1 << true << false;
        QTest::addRow("12 px, hífen entre brancos") << 12 << QStringLiteral("AB - CD ") << 1 << true << false;
        QTest::addRow("22 px, lista, branco no fim") << 22 << QStringLiteral("AB ") << 60 << true << true;
        QTest::addRow("12 px, lista, hífen entre brancos") << 12 << QStringLiteral("AB - CD ") << 60 << true << true;
        QTest::addRow("22 px, código maior que uma linha")
            << 22 << QString(QStringLiteral("ab-")).repeated(150) << 1 << false << true;
    }
    void codigoEntreAspas()
    {
        QFETCH(int, pixels);
        QFETCH(QString, codigo);
        QFETCH(int, paragrafos);
        QFETCH(bool, inteiro);
        QFETCH(bool, rolada);
        usaFonte(pixels);
        QWidget janela;
        janela.showMaximized();
        QVERIFY(QTest::qWaitForWindowActive(&janela));

        // Words of 1 to 11 letters between the codes: the lines end at every point of them.
        QStringList partes;
        for (int i = 0; i < 40; ++i)
            partes << QString(i * 7 % 11 + 1, QChar(u'a' + i % 26)) << QLatin1Char('"') + codigo + QLatin1Char('"');
        const QString paragrafo = partes.join(u' ');
        QStringList texto{QStringLiteral("Códigos repetidos:")};
        for (int i = 0; i < paragrafos; ++i)
            texto << paragrafo;
        const QString entre = QLatin1Char('"') + codigo + QLatin1Char('"');

        QString legivel = QStringLiteral("<a caixa não apareceu>");
        QStringList partidos;
        bool rola = !rolada;
        QString trecho;
        teste::CaixasReais caixas;
        caixas.duranteACaixa(texto.constFirst(), [&](QMessageBox* caixa) {
            teste::Captura(caixa);
            legivel = Legivel(caixa, texto.join(u'\n'));
            partidos = Partidos(LinhasDesenhadas(caixa), texto.join(u'\n'), {codigo});
            auto* area = caixa->findChild<QTextEdit*>();
            rola = area && area->verticalScrollBar()->maximum() > 0;
            if (!area)
                return;
            // The first code with its quotes, selected where the area holds it.
            const QString mostrado = area->toPlainText();
            const qsizetype abre = mostrado.indexOf(u'"');
            QTextCursor cursor(area->document());
            cursor.setPosition(int(abre));
            cursor.setPosition(int(mostrado.indexOf(u'"', abre + 1)) + 1, QTextCursor::KeepAnchor);
            area->setTextCursor(cursor);
            area->setFocus();
            QGuiApplication::clipboard()->clear();
            QTest::keyClick(area, Qt::Key_C, Qt::ControlModifier);
            trecho = QGuiApplication::clipboard()->text();
        });
        plat::MsgBox(texto.join(u'\r'), plat::Icone::Exclamacao, plat::Botoes::OK, QStringLiteral("Título"));
        QVERIFY(caixas.aguarda());
        QVERIFY(caixas.problemas().isEmpty());

        QVERIFY2(legivel.isEmpty(), qPrintable(legivel));
        if (inteiro)
            QVERIFY2(partidos.isEmpty(), qPrintable(QStringLiteral("partidos: ") + partidos.join(u' ')));
        QCOMPARE(rola, rolada);
        QCOMPARE(trecho, entre);
    }

    // Ctrl+C copies the box's whole text, whether the box shows it in QMessageBox's label, in the
    // area that keeps a quoted code whole, or in the scrolled area; with the focus where the box
    // puts it or in the text after a click, with Ctrl+A before it or not.
    void copia_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("clique"); // into the text first
        QTest::addColumn<bool>("ctrlA");
        QStringList itens;
        for (int i = 1; i <= 100; ++i)
            itens << QStringLiteral("- item %1 de uma lista longa").arg(i);
        const std::pair<const char*, QString> textos[] = {
            {"curta", QStringLiteral("Curta.\rDuas linhas.")},
            {"código", QStringLiteral("Erro - Código \"AB \" repetido na linha 3 (já informado na linha 1)! "
                                      "Nenhuma tabela foi importada.")},
            {"lista", QStringLiteral("Lista:\r") + itens.join(u'\r')}};
        for (const auto& [nome, texto] : textos) {
            QTest::addRow("%s, Ctrl+C", nome) << texto << false << false;
            QTest::addRow("%s, Ctrl+A e Ctrl+C", nome) << texto << false << true;
            QTest::addRow("%s, clique no texto e Ctrl+C", nome) << texto << true << false;
            QTest::addRow("%s, clique no texto, Ctrl+A e Ctrl+C", nome) << texto << true << true;
        }
    }
    void copia()
    {
        QFETCH(QString, texto);
        QFETCH(bool, clique);
        QFETCH(bool, ctrlA);
        QWidget janela;
        janela.showMaximized();
        QVERIFY(QTest::qWaitForWindowActive(&janela));

        QString copiado = QStringLiteral("<a caixa não apareceu>");
        bool focoNoTexto = false;
        teste::CaixasReais caixas;
        caixas.duranteACaixa(ComQuebras(texto).left(5), [&](QMessageBox* caixa) {
            QWidget* onde = caixa->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (auto* area = caixa->findChild<QTextEdit*>(); area && area->isVisible())
                onde = area->viewport();
            if (clique) {
                QTest::mouseClick(onde, Qt::LeftButton, {}, onde->rect().center());
                const QWidget* foco = QApplication::focusWidget();
                focoNoTexto = foco == onde || foco == onde->parentWidget();
            }
            QGuiApplication::clipboard()->clear();
            if (ctrlA)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
            copiado = QGuiApplication::clipboard()->text();
        });
        plat::MsgBox(texto, plat::Icone::Informacao, plat::Botoes::OKCancela);
        QVERIFY(caixas.aguarda());
        QVERIFY(caixas.problemas().isEmpty());
        QCOMPARE(copiado, ComQuebras(texto));
        QCOMPARE(focoNoTexto, clique);
    }
};

int main(int argc, char** argv)
{
    const teste::Tela1024 tela("caixalonga");
    if (!tela.pronta())
        return 1;
    QApplication app(argc, argv);
    TesteCaixaLonga t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_caixalonga.moc"
