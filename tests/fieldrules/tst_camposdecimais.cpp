// Quantity, value and rate fields bound as the declaration pages bind them: each row of the
// bindings below is one kind of field (its comma and length checks, its zero message and
// pages, its blank test, its loading guard), tested on a small window built from the kit.
#include "ApoioTeste.h"
#include "core/FuncoesJanela.h"
#include "core/frmVUTKOR.h"
#include "fieldrules/Kit.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The two zero messages differ by one word, and each binding below names the one it shows; the
// tests compare texts exactly, so they must stay separate constants.
const QString PODE = QStringLiteral("Este campo não pode ser igual a zero.");
const QString PODER = QStringLiteral("Este campo não poder ser igual a zero.");
const QString FORMATO_9_5 = QStringLiteral("Formato inválido! Devem ser no máximo 9 inteiros e 5 decimais!");

// The fields sit below both tab controls, so that the pages a failure selects can be seen
// changing while the field stays reachable.
class JanelaTeste : public QWidget {
public:
    plat::Abas* tabDeclaracao = new plat::Abas;
    plat::Abas* tabProdutoEstrangeiro = new plat::Abas;
    plat::CampoTexto* txtInicio = new plat::CampoTexto;
    plat::CampoMascarado* mskDecimal = new plat::CampoMascarado;
    plat::CampoTexto* txtFim = new plat::CampoTexto;
    plat::CampoMascarado* mskAliquota = new plat::CampoMascarado;
    plat::CampoTexto* txtJustificativa = new plat::CampoTexto;
    // Read through flag() by the loading guards; tests set it true around defineTexto to put a
    // stored text in past the rules.
    bool carregando = false;

    JanelaTeste()
    {
        tabDeclaracao->addTab(new QWidget, QStringLiteral("Dados Gerais"));
        auto* pagina = new QWidget;
        (new QVBoxLayout(pagina))->addWidget(tabProdutoEstrangeiro);
        tabDeclaracao->addTab(pagina, QStringLiteral("Produto Estrangeiro"));
        tabProdutoEstrangeiro->addTab(new QWidget, QStringLiteral("Produto"));
        tabProdutoEstrangeiro->addTab(new QWidget, QStringLiteral("Documentos"));
        auto* l = new QVBoxLayout(this);
        // This array sets both the layout order and the Tab chain, so Tab from mskDecimal lands on
        // txtFim, which the tests check after a leave with no message.
        QWidget* ordem[] = {txtInicio, mskDecimal, txtFim, mskAliquota, txtJustificativa};
        l->addWidget(tabDeclaracao);
        for (QWidget* w : ordem)
            l->addWidget(w);
        // Starting at one pairs each widget with the one before it, chaining all five in order.
        for (size_t k = 1; k < std::size(ordem); ++k)
            QWidget::setTabOrder(ordem[k - 1], ordem[k]);
    }

    // The lambda reads carregando at each call rather than copying it, so flipping the member
    // after binding takes effect. It holds this, so it is only usable while the window lives.
    std::function<bool()> flag()
    {
        return [this] { return carregando; };
    }

    // The page indices are set only after the window is active, so each test starts on known pages
    // and can see which pages a failed leave selects.
    void mostra(int abaExterna = 0, int abaInterna = 0)
    {
        show();
        QApplication::setActiveWindow(this);
        QVERIFY(QTest::qWaitForWindowActive(this));
        tabDeclaracao->setTab(abaExterna);
        tabProdutoEstrangeiro->setTab(abaInterna);
    }
};

// The kinds of decimal field of the foreign-product page, by their role.
vut::ParametrosDecimal Ligacao(const QString& nome, JanelaTeste& j)
{
    using vut::ParametrosDecimal;
    // Paths run from the outer control inward: produto ends on inner page 0 and documentos on
    // inner page 1. soExterna names only the outer page, so a failure there leaves the inner
    // control on whatever page it showed.
    const QList<plat::Pagina> produto{{j.tabDeclaracao, 1}, {j.tabProdutoEstrangeiro, 0}};
    const QList<plat::Pagina> documentos{{j.tabDeclaracao, 1}, {j.tabProdutoEstrangeiro, 1}};
    const QList<plat::Pagina> soExterna{{j.tabDeclaracao, 1}};
    // Takes the set by value and writes r over virgulaDoFim and f over comprimentoCheio, so one
    // set can be bound with different lengths; the product and DSI quantities share the 9,5 set
    // but get 16 and 15, and digitoNaParteInteira shows what that changes.
    auto linha = [](ParametrosDecimal p, int r, int f) {
        p.virgulaDoFim = r;
        p.comprimentoCheio = f;
        return p;
    };
    // Each name is one field kind. The set fixes the integer and decimal counts, recusaZero adds
    // the zero message and the pages a zero selects, and guardaCarga makes the rule stand aside
    // while the window's flag is true.
    if (nome == QLatin1String("quantidade do produto"))
        return linha(ParametrosDecimal::Conjunto9_5().recusaZero(PODER, produto).guardaCarga(j.flag()), 9, 16);
    if (nome == QLatin1String("quantidade da DI"))
        return linha(ParametrosDecimal::Conjunto9_5().recusaZero(PODER, documentos).guardaCarga(j.flag()), 9, 16);
    if (nome == QLatin1String("valor obsoleto da DI"))
        return linha(ParametrosDecimal::Conjunto13_2().guardaCarga(j.flag()), 13, 17);
    if (nome == QLatin1String("valor unitario da DI"))
        return linha(ParametrosDecimal::Conjunto13_7().recusaZero(PODE, soExterna), 13, 22);
    if (nome == QLatin1String("quantidade da DSI"))
        return linha(ParametrosDecimal::Conjunto9_5().recusaZero(PODE, documentos), 9, 15);
    if (nome == QLatin1String("valor unitario da NFA")) {
        auto p = linha(ParametrosDecimal::Conjunto13_7().recusaZero(PODE, documentos), 9, 21);
        // With vazioExato a text of blanks is not taken as empty, so the zero check reports it, as
        // the exact row of brancos shows; the trimmed kinds let such a text leave with no message.
        p.vazioExato = true;
        return p;
    }
    // Any name not matched above must be the NFA total; with assertions compiled out, any other
    // name gets this binding.
    Q_ASSERT(nome == QLatin1String("valor total da NFA"));
    return linha(ParametrosDecimal::Conjunto13_2().recusaZero(PODE, documentos), 9, 16);
}

// Enabled with the window background, or disabled with the button face.
void ConfereJustificativa(QWidget* caixa, bool aberta)
{
    // Both parts are compared: the enabled state, and the Active Base colour of the box's own
    // palette against the application palette's colour for that state.
    QCOMPARE(caixa->isEnabled(), aberta);
    const QColor esperada = QApplication::palette().color(QPalette::Active, aberta ? QPalette::Base : QPalette::Button);
    QCOMPARE(caixa->palette().color(QPalette::Active, QPalette::Base), esperada);
}

} // namespace

class TesteCamposDecimais : public QObject {
    Q_OBJECT

    std::unique_ptr<JanelaTeste> j;

    // Binds the rule before the window is shown, then focuses the field; init gives each row a
    // fresh window, so a field is bound once per row.
    plat::CampoMascarado* campoDecimal(const QString& ligacao, int abaExterna = 0, int abaInterna = 0)
    {
        vut::CampoDecimal::Aplica(j->mskDecimal, Ligacao(ligacao, *j));
        j->mostra(abaExterna, abaInterna);
        j->mskDecimal->setFocus();
        return j->mskDecimal;
    }

    // The justification is given text and then disabled, so each test starts with the box closed
    // and its text present. With guarda false an empty function is passed, leaving the rate with
    // no loading guard.
    plat::CampoMascarado* taxa(bool guarda = true)
    {
        vut::CampoAliquota::Aplica(j->mskAliquota, {j->txtJustificativa, guarda ? j->flag() : std::function<bool()>{}});
        j->txtJustificativa->setText(QStringLiteral("Ex-tarifário"));
        vut::HabilitaControle(j->txtJustificativa, false);
        j->mostra();
        j->mskAliquota->setFocus();
        return j->mskAliquota;
    }

private slots:
    // Runs before every data row, so each row gets fresh fields with no binding and the flag
    // false.
    void init() { j = std::make_unique<JanelaTeste>(); }
    void cleanup() { j.reset(); }

    void digitacao_data()
    {
        QTest::addColumn<QString>("ligacao");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        const QString qt = QStringLiteral("quantidade do produto");
        // With nine integers allowed, a tenth digit gets a comma put before it, so "1234567890"
        // becomes "123456789,0". Other characters are refused outright or put in and undone, and a
        // lone or leading comma stays.
        QTest::newRow("dez digitos poem a virgula") << qt << "1234567890" << "123456789,0";
        QTest::newRow("sexta decimal desfeita") << qt << "12,123456" << "12,12345";
        QTest::newRow("nove e cinco no maximo") << qt << "12345678912345678" << "123456789,12345";
        QTest::newRow("menos recusado") << qt << "1-" << "1";
        QTest::newRow("mais recusado") << qt << "1+" << "1";
        QTest::newRow("ponto recusado") << qt << "1." << "1";
        QTest::newRow("branco recusado") << qt << "1 " << "1";
        QTest::newRow("letra no fim desfeita") << qt << "12,5a" << "12,5";
        QTest::newRow("virgula so fica") << qt << "," << ",";
        QTest::newRow("meio fica") << qt << ",5" << ",5";
        QTest::newRow("virgula no fim fica") << qt << "12," << "12,";
        const QString vu = QStringLiteral("valor unitario da DI");
        // For 13,7 the comma goes in after the thirteenth digit: twenty digits give thirteen
        // integers and seven decimals, and a twenty-first digit is refused.
        QTest::newRow("13,7 doze inteiros e uma decimal") << vu << "123456789012,1" << "123456789012,1";
        QTest::newRow("13,7 treze inteiros e sete decimais")
            << vu << "12345678901234567890" << "1234567890123,4567890";
        QTest::newRow("13,7 oitava decimal recusada") << vu << "123456789012345678901" << "1234567890123,4567890";
        QTest::newRow("13,7 exato no vazio doze e uma")
            << "valor unitario da NFA" << "123456789012,1" << "123456789012,1";
        QTest::newRow("13,2 de R 13 cheio") << "valor obsoleto da DI" << "12345678901234567" << "1234567890123,45";
        QTest::newRow("13,2 de R 9 cheio") << "valor total da NFA" << "12345678901234567" << "1234567890123,45";
    }
    void digitacao()
    {
        QFETCH(QString, ligacao);
        QFETCH(QString, digitado);
        QFETCH(QString, fica);
        auto* campo = campoDecimal(ligacao);
        QTest::keyClicks(campo, digitado);
        QCOMPARE(campo->texto(), fica);
        // Whether a character is refused or undone, the caret ends after the last character kept.
        QCOMPARE(campo->cursorPosition(), int(fica.size()));
    }

    void cheioSoApaga_data()
    {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<QString>("fica");
        // Nine integers, the comma and five decimals make 15 characters, the field's full text.
        const QString cheio = QStringLiteral("123456789,12345");
        QTest::newRow("digito") << int(Qt::Key_5) << cheio;
        QTest::newRow("virgula") << int(Qt::Key_Comma) << cheio;
        QTest::newRow("letra") << int(Qt::Key_A) << cheio;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << QString();
        QTest::newRow("delete") << int(Qt::Key_Delete) << QString();
    }
    void cheioSoApaga()
    {
        QFETCH(int, tecla);
        QFETCH(QString, fica);
        auto* campo = campoDecimal(QStringLiteral("quantidade da DI"));
        // Fourteen digits are enough, because the comma goes in by itself after the ninth.
        QTest::keyClicks(campo, QStringLiteral("12345678912345"));
        // Focus has to leave first so that coming back in counts as entry.
        j->txtFim->setFocus();
        campo->setFocus(); // entry selects the whole text
        QCOMPARE(campo->selectedText(), QStringLiteral("123456789,12345"));
        // With the text full, a digit, comma or letter changes nothing even though the whole text
        // is selected; only Backspace and Delete clear it.
        QTest::keyClick(campo, Qt::Key(tecla));
        QCOMPARE(campo->texto(), fica);
    }

    // A paste is judged alone as a number of the field's set (points only as thousands
    // groups), goes in without its points at the selection or the caret, and stays only when the
    // whole text is then a value the change step leaves as it is; else nothing changes.
    void colagem_data()
    {
        QTest::addColumn<QString>("ligacao");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<int>("inicio");
        QTest::addColumn<int>("selecao");
        QTest::addColumn<QString>("colado");
        QTest::addColumn<QString>("fica");
        const QString dsi = QStringLiteral("quantidade da DSI");
        // Rows on the empty DSI quantity check the pasted text's own form. Thousands points are
        // allowed only in groups of three before the comma, outer blanks and line ends are
        // dropped, and the paste holds at most nine integers and five decimals.
        QTest::newRow("milhares") << dsi << "" << 0 << 0 << "1.234,56" << "1234,56";
        QTest::newRow("milhares até o cheio") << dsi << "" << 0 << 0 << "123.456.789,12345" << "123456789,12345";
        QTest::newRow("sem pontos") << dsi << "" << 0 << 0 << "1234,56" << "1234,56";
        QTest::newRow("meio") << dsi << "" << 0 << 0 << ",5" << ",5";
        QTest::newRow("linha de planilha") << dsi << "" << 0 << 0 << " 12,5\r\n" << "12,5";
        QTest::newRow("vírgula só") << dsi << "" << 0 << 0 << "," << "";
        QTest::newRow("ponto decimal") << dsi << "" << 0 << 0 << "1234.56" << "";
        QTest::newRow("grupo curto") << dsi << "" << 0 << 0 << "1.23,4" << "";
        QTest::newRow("grupo longo") << dsi << "" << 0 << 0 << "1.2345" << "";
        QTest::newRow("primeiro grupo longo") << dsi << "" << 0 << 0 << "1234.567" << "";
        QTest::newRow("ponto no fim") << dsi << "" << 0 << 0 << "12." << "";
        QTest::newRow("ponto nas decimais") << dsi << "" << 0 << 0 << "1,234.5" << "";
        QTest::newRow("duas vírgulas") << dsi << "" << 0 << 0 << "1,2,3" << "";
        QTest::newRow("letra") << dsi << "" << 0 << 0 << "12a" << "";
        QTest::newRow("sinal") << dsi << "" << 0 << 0 << "-1" << "";
        QTest::newRow("branco no meio") << dsi << "" << 0 << 0 << "1 234" << "";
        QTest::newRow("dez inteiros") << dsi << "" << 0 << 0 << "1234567890" << "";
        QTest::newRow("seis decimais") << dsi << "" << 0 << 0 << "1,123456" << "";
        // Rows with text already present insert at the caret or over the selection. "9.999.999" at
        // caret 0 of "12,5" gives "999999912,5", nine integers, so it is kept. One digit in front
        // of "123456789" would make ten integers, so that paste is dropped.
        QTest::newRow("no cursor") << dsi << "12,5" << 4 << 0 << "3" << "12,53";
        QTest::newRow("no cursor à frente") << dsi << "12,5" << 0 << 0 << "9.999.999" << "999999912,5";
        QTest::newRow("no cursor, decimais demais") << dsi << "12,5" << 4 << 0 << "12345" << "12,5";
        QTest::newRow("no cursor, inteiros demais") << dsi << "123456789" << 0 << 0 << "1" << "123456789";
        QTest::newRow("segunda vírgula no cursor") << dsi << "12,5" << 2 << 0 << ",3" << "12,5";
        QTest::newRow("sobre a seleção") << dsi << "12,5" << 0 << 2 << "7.000" << "7000,5";
        QTest::newRow("recusado guarda a seleção") << dsi << "12,5" << 0 << 2 << "x" << "12,5";
        // Ctrl+V is a key, and a full field takes no key but Backspace.
        QTest::newRow("cheio, tudo selecionado") << dsi << "123456789,12345" << 0 << 15 << "1,5" << "123456789,12345";
        QTest::newRow("cheio, no fim") << dsi << "123456789,12345" << 15 << 0 << "1" << "123456789,12345";
        // Integer digits that typing in front of the comma could add (and the leave check
        // would report) are refused here.
        QTest::newRow("F 16, inteiro à frente") << "quantidade do produto" << "123456789,1234" << 3 << 0 << "7"
                                                 << "123456789,1234";
        QTest::newRow("13,7 cheio com milhares") << "valor unitario da DI" << "" << 0 << 0
                                                 << "1.234.567.890.123,1234567" << "1234567890123,1234567";
        QTest::newRow("13,7 oito decimais") << "valor unitario da DI" << "" << 0 << 0 << "1,12345678" << "";
        QTest::newRow("13,2 de R 9 cheio") << "valor total da NFA" << "" << 0 << 0 << "1.234.567.890.123,45"
                                           << "1234567890123,45";
        QTest::newRow("13,2 catorze inteiros") << "valor total da NFA" << "" << 0 << 0 << "12345678901234" << "";
        QTest::newRow("13,2 três decimais") << "valor total da NFA" << "" << 0 << 0 << "1234,567" << "";
    }
    void colagem()
    {
        QFETCH(QString, ligacao);
        QFETCH(QString, antes);
        QFETCH(int, inicio);
        QFETCH(int, selecao);
        QFETCH(QString, colado);
        QFETCH(QString, fica);
        teste::Mensagens m;
        auto* campo = campoDecimal(ligacao);
        campo->defineTexto(antes);
        campo->setSelection(inicio, selecao);
        int mudancas = 0;
        // Change is counted from before the paste, so a kept paste must raise it exactly once and
        // a refused one not at all.
        connect(campo, &plat::CampoTexto::Change, campo, [&] { ++mudancas; });
        QApplication::clipboard()->setText(colado);
        QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(campo->texto(), fica);
        QCOMPARE(mudancas, fica == antes ? 0 : 1); // no character put in and backed out
        QCOMPARE(m.quantidade(), 0);
        // A refused paste over a selection leaves the selection as it was, as well as the text.
        if (fica == antes && selecao > 0)
            QCOMPARE(campo->selectionLength(), selecao);
    }

    // What a paste gives is left as typed text is: the zero check speaks on leaving.
    void colagemSaiComoDigitada()
    {
        teste::Mensagens m;
        // Shift+Insert goes through the same paste path as Ctrl+V. "0,000" is a valid number form,
        // so it goes in, and the zero check then selects the documents page.
        auto* campo = campoDecimal(QStringLiteral("quantidade da DI"), 1, 0);
        QApplication::clipboard()->setText(QStringLiteral("0,000"));
        QTest::keyClick(campo, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(campo->texto(), QStringLiteral("0,000"));
        QTest::keyClick(campo, Qt::Key_Tab);
        QCOMPARE(m.textos(), QStringList{PODER});
        QCOMPARE(j->tabProdutoEstrangeiro->tab(), 1);
        QCOMPARE(QApplication::focusWidget(), campo);
    }

    // A rate takes a pasted rate and opens its justification, as typing does.
    void colagemNaAliquota_data()
    {
        QTest::addColumn<QString>("colado");
        QTest::addColumn<QString>("fica");
        // These rows keep rates within three integers and two decimals, and "1.234" is refused
        // along with the rows that go beyond that.
        QTest::newRow("12,5") << "12,5" << "12,5";
        QTest::newRow("100") << "100" << "100";
        QTest::newRow("quatro inteiros") << "1234,56" << "";
        QTest::newRow("1.234") << "1.234" << "";
        QTest::newRow("três decimais") << "1,234" << "";
    }
    void colagemNaAliquota()
    {
        QFETCH(QString, colado);
        QFETCH(QString, fica);
        auto* campo = taxa();
        QApplication::clipboard()->setText(colado);
        QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(campo->texto(), fica);
        // The box opens exactly when the paste put something in.
        ConfereJustificativa(j->txtJustificativa, !fica.isEmpty());
    }

    // The keypad's decimal key types the comma in every decimal field, whatever the layout
    // makes of it; the main keyboard's point still types nothing.
    void teclaDecimalDoTeclado_data()
    {
        QTest::addColumn<QString>("ligacao");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("modificador");
        QTest::addColumn<QString>("fica");
        // The rate gets only two digits first because a fourth digit would put a comma in by
        // itself, as the aliquota rows show.
        for (const char* ligacao : {"quantidade da DSI", "valor unitario da DI", "valor total da NFA", "taxa"}) {
            const QString l = QLatin1String(ligacao);
            const QString digitos = l == QLatin1String("taxa") ? QStringLiteral("12") : QStringLiteral("1234");
            QTest::newRow(qPrintable(l + ", ponto do teclado"))
                << l << int(Qt::Key_Period) << int(Qt::KeypadModifier) << digitos + QStringLiteral(",5");
            QTest::newRow(qPrintable(l + ", vírgula do teclado"))
                << l << int(Qt::Key_Comma) << int(Qt::KeypadModifier) << digitos + QStringLiteral(",5");
            QTest::newRow(qPrintable(l + ", ponto principal"))
                << l << int(Qt::Key_Period) << int(Qt::NoModifier) << digitos + QStringLiteral("5");
        }
    }
    void teclaDecimalDoTeclado()
    {
        QFETCH(QString, ligacao);
        QFETCH(int, tecla);
        QFETCH(int, modificador);
        QFETCH(QString, fica);
        auto* campo = ligacao == QLatin1String("taxa") ? taxa() : campoDecimal(ligacao);
        // The leading digits of the expected text are what gets typed before the key under test.
        QTest::keyClicks(campo, fica.left(ligacao == QLatin1String("taxa") ? 2 : 4));
        QTest::keyClick(campo, Qt::Key(tecla), Qt::KeyboardModifiers(modificador));
        QTest::keyClick(campo, Qt::Key_5);
        QCOMPARE(campo->texto(), fica);
    }

    // Nine integers and four decimals: a digit typed into the integer part fills the field
    // to 15 characters with the comma in the wrong place.
    void digitoNaParteInteira_data()
    {
        QTest::addColumn<QString>("ligacao");
        QTest::addColumn<QString>("fica");
        QTest::addColumn<QStringList>("mensagens");
        QTest::newRow("F 16 aceita e avisa ao sair")
            << "quantidade do produto" << "1237456789,1234" << QStringList{FORMATO_9_5};
        QTest::newRow("F 15 desfaz") << "quantidade da DSI" << "123456789,1234" << QStringList{};
    }
    void digitoNaParteInteira()
    {
        QFETCH(QString, ligacao);
        QFETCH(QString, fica);
        QFETCH(QStringList, mensagens);
        teste::Mensagens m;
        auto* campo = campoDecimal(ligacao);
        // The comma goes in after the ninth digit, leaving fourteen characters, one short of full;
        // the caret then moves to just after "123".
        QTest::keyClicks(campo, QStringLiteral("123456789,1234"));
        campo->setCursorPosition(3);
        // Typing 7 there makes "1237456789,1234", fifteen characters with ten integers. With
        // comprimentoCheio 16 this stays and the leave check reports the format; with 15 the digit
        // is undone and the field leaves with no message.
        QTest::keyClick(campo, Qt::Key_7);
        QCOMPARE(campo->texto(), fica);
        QTest::keyClick(campo, Qt::Key_Tab);
        QCOMPARE(m.textos(), mensagens);
        QCOMPARE(QApplication::focusWidget(), mensagens.isEmpty() ? static_cast<QWidget*>(j->txtFim) : campo);
        QCOMPARE(campo->texto(), fica);
        // The format failure selects no page.
        QCOMPARE(j->tabDeclaracao->tab(), 0);
        QCOMPARE(j->tabProdutoEstrangeiro->tab(), 0);
    }

    void zeroAoSair_data()
    {
        QTest::addColumn<QString>("ligacao");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("internaAntes");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("internaDepois");
        // Each row starts with the inner control on internaAntes and expects the outer control on
        // page 1 afterwards. A lone comma counts as zero, as do zeros with or without decimals.
        const QString qp = QStringLiteral("quantidade do produto");
        QTest::newRow("produto 0") << qp << "0" << 1 << PODER << 0;
        QTest::newRow("produto 0,0") << qp << "0,0" << 1 << PODER << 0;
        QTest::newRow("produto 000,00000") << qp << "000,00000" << 1 << PODER << 0;
        QTest::newRow("produto virgula so") << qp << "," << 1 << PODER << 0;
        const QString qd = QStringLiteral("quantidade da DI");
        QTest::newRow("DI 0,") << qd << "0," << 0 << PODER << 1;
        QTest::newRow("DI ,00000") << qd << ",00000" << 0 << PODER << 1;
        QTest::newRow("DI virgula so") << qd << "," << 0 << PODER << 1;
        const QString vu = QStringLiteral("valor unitario da DI");
        // soExterna touches only the outer control, so the inner page stays where the row put it,
        // 0 or 1.
        QTest::newRow("so externa 0,0000000") << vu << "0,0000000" << 0 << PODE << 0;
        QTest::newRow("so externa virgula so") << vu << "," << 1 << PODE << 1;
        const QString vt = QStringLiteral("valor total da NFA");
        QTest::newRow("NFA 00") << vt << "00" << 0 << PODE << 1;
        QTest::newRow("NFA virgula so") << vt << "," << 0 << PODE << 1;
    }
    void zeroAoSair()
    {
        QFETCH(QString, ligacao);
        QFETCH(QString, valor);
        QFETCH(int, internaAntes);
        QFETCH(QString, mensagem);
        QFETCH(int, internaDepois);
        teste::Mensagens m;
        // The outer control starts on page 0 in every row, so finding it on page 1 afterwards
        // shows that the failure selected it.
        auto* campo = campoDecimal(ligacao, 0, internaAntes);
        QTest::keyClicks(campo, valor);
        QTest::keyClick(campo, Qt::Key_Tab);
        QCOMPARE(m.textos(), QStringList{mensagem});
        QCOMPARE(m.ultima().icone, plat::Icone::Critico);
        QCOMPARE(m.ultima().titulo, vut::TITULO_SISTEMA);
        QCOMPARE(j->tabDeclaracao->tab(), 1);
        QCOMPARE(j->tabProdutoEstrangeiro->tab(), internaDepois);
        // The refused value is left as typed, with the focus kept in the field.
        QCOMPARE(QApplication::focusWidget(), campo);
        QCOMPARE(campo->texto(), valor);
    }

    void saiSemMensagem_data()
    {
        QTest::addColumn<QString>("ligacao");
        QTest::addColumn<QString>("valor");
        // The obsolete DI value has no zero check, so zero and a lone comma leave with no message;
        // the other rows are the smallest values their decimals allow.
        QTest::newRow("sem teste de zero 0") << "valor obsoleto da DI" << "0";
        QTest::newRow("sem teste de zero virgula so") << "valor obsoleto da DI" << ",";
        QTest::newRow("menor quantidade") << "quantidade da DSI" << "0,00001";
        QTest::newRow("menor valor unitario") << "valor unitario da NFA" << ",0000001";
        // An empty field of the exact kind also leaves with no message: there only blanks, not an
        // empty text, are reported as zero.
        QTest::newRow("vazio") << "valor unitario da NFA" << "";
    }
    void saiSemMensagem()
    {
        QFETCH(QString, ligacao);
        QFETCH(QString, valor);
        teste::Mensagens m;
        auto* campo = campoDecimal(ligacao);
        QTest::keyClicks(campo, valor);
        QTest::keyClick(campo, Qt::Key_Tab);
        QCOMPARE(m.quantidade(), 0);
        QCOMPARE(QApplication::focusWidget(), j->txtFim);
        QCOMPARE(campo->texto(), valor);
    }

    // Blanks come only from a text put in by code (a stored one): the key filter refuses them,
    // and a paste of blanks is no number.
    void brancos_data()
    {
        QTest::addColumn<QString>("ligacao");
        QTest::addColumn<QStringList>("mensagens");
        QTest::newRow("aparado: vazio") << "quantidade da DSI" << QStringList{};
        QTest::newRow("exato: zero") << "valor unitario da NFA" << QStringList{PODE};
    }
    void brancos()
    {
        QFETCH(QString, ligacao);
        QFETCH(QStringList, mensagens);
        teste::Mensagens m;
        auto* campo = campoDecimal(ligacao);
        QApplication::clipboard()->setText(QStringLiteral("   "));
        // colaLimitado is the paste path. Three blanks are no number, so nothing goes in, while
        // defineTexto then keeps the blanks as given.
        campo->colaLimitado();
        QCOMPARE(campo->texto(), QString());
        campo->defineTexto(QStringLiteral("   "));
        QCOMPARE(campo->texto(), QStringLiteral("   "));
        QTest::keyClick(campo, Qt::Key_Tab);
        QCOMPARE(m.textos(), mensagens);
        QCOMPARE(QApplication::focusWidget(), mensagens.isEmpty() ? static_cast<QWidget*>(j->txtFim) : campo);
        // Only the exact kind reports, and its zero pages end on inner page 1 (documentos).
        QCOMPARE(j->tabProdutoEstrangeiro->tab(), mensagens.isEmpty() ? 0 : 1);
        QCOMPARE(campo->texto(), QStringLiteral("   "));
    }

    // A text loaded as stored, under the loading guard, that reads as no number.
    void ilegivelAoSair()
    {
        teste::Mensagens m;
        auto* campo = campoDecimal(QStringLiteral("quantidade da DI"));
        j->txtFim->setFocus();
        // The guard is raised only around defineTexto, so "1.5", which typing and pasting both
        // refuse, goes in unchanged; read on leaving, it is no number and is reported as zero.
        j->carregando = true;
        campo->defineTexto(QStringLiteral("1.5"));
        j->carregando = false;
        campo->setFocus();
        QTest::keyClick(campo, Qt::Key_Tab);
        QCOMPARE(m.textos(), QStringList{PODER});
        QCOMPARE(QApplication::focusWidget(), campo);
        QCOMPARE(campo->texto(), QStringLiteral("1.5"));
    }

    void aliquota_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<int>("apagados");
        QTest::addColumn<QString>("fica");
        QTest::addColumn<bool>("aberta");
        // Rates allow three integers and two decimals: a fourth digit gets the comma before it,
        // and a third decimal is undone. The box opens for any text, "0" included, and closes only
        // when the text is emptied, which apagados does by counting Backspaces.
        QTest::newRow("quatro digitos poem a virgula") << "1234" << 0 << "123,4" << true;
        QTest::newRow("cinco digitos") << "12345" << 0 << "123,45" << true;
        QTest::newRow("terceira decimal desfeita") << "1,234" << 0 << "1,23" << true;
        QTest::newRow("meio fica") << ",5" << 0 << ",5" << true;
        QTest::newRow("zero fica") << "0" << 0 << "0" << true;
        QTest::newRow("letra depois de digito desfeita") << "7a" << 0 << "7" << true;
        QTest::newRow("letra sozinha desfeita fecha") << "a" << 0 << "" << false;
        QTest::newRow("sinal recusado") << "-" << 0 << "" << false;
        QTest::newRow("esvaziada fecha") << "12,5" << 4 << "" << false;
        QTest::newRow("apagada em parte fica aberta") << "12,5" << 2 << "12" << true;
    }
    void aliquota()
    {
        QFETCH(QString, digitado);
        QFETCH(int, apagados);
        QFETCH(QString, fica);
        QFETCH(bool, aberta);
        teste::Mensagens m;
        auto* campo = taxa();
        QTest::keyClicks(campo, digitado);
        for (int i = 0; i < apagados; ++i)
            QTest::keyClick(campo, Qt::Key_Backspace);
        QCOMPARE(campo->texto(), fica);
        ConfereJustificativa(j->txtJustificativa, aberta);
        // Opening and closing the box changes its state and colour but leaves its text alone.
        QCOMPARE(j->txtJustificativa->text(), QStringLiteral("Ex-tarifário"));
        // No check on leaving, zero included.
        QTest::keyClick(campo, Qt::Key_Tab);
        QCOMPARE(m.quantidade(), 0);
        QVERIFY(QApplication::focusWidget() != campo);
    }

    // Four digits without a comma get past the comma insertion only with blanks around them, in
    // a text put in by code (a paste of them is refused as no rate): taking back the last
    // character lets the comma in.
    void aliquotaQuatroDigitosColados()
    {
        // Without the loading guard, defineTexto runs the comma rule on the text put in.
        auto* campo = taxa(false);
        QApplication::clipboard()->setText(QStringLiteral(" 1234 "));
        campo->colaLimitado();
        QCOMPARE(campo->texto(), QString());
        campo->defineTexto(QStringLiteral(" 1234 "));
        // " 1234 " ends as " 12,34": the trailing blank is gone and the comma stands before the
        // last two digits.
        QCOMPARE(campo->texto(), QStringLiteral(" 12,34"));
        ConfereJustificativa(j->txtJustificativa, true);
    }

    void guardaDeCarga_data()
    {
        QTest::addColumn<bool>("guarda");
        QTest::addColumn<QString>("carregado");
        QTest::addColumn<QString>("fica");
        QTest::newRow("com guarda: sem virgula inserida") << true << "1234567890" << "1234567890";
        QTest::newRow("com guarda: sem desfazer") << true << "12,1234567" << "12,1234567";
        QTest::newRow("sem guarda: virgula inserida") << false << "1234567890" << "123456789,0";
        QTest::newRow("sem guarda: desfaz") << false << "12,1234567" << "12,12345";
    }
    void guardaDeCarga()
    {
        QFETCH(bool, guarda);
        QFETCH(QString, carregado);
        QFETCH(QString, fica);
        // The DSI quantity has no guard; the DI quantity has.
        auto* campo = campoDecimal(guarda ? QStringLiteral("quantidade da DI") : QStringLiteral("quantidade da DSI"));
        j->txtFim->setFocus();
        // With the flag up, the guarded DI quantity keeps ten digits, or seven decimals,
        // untouched. The unguarded DSI quantity inserts the comma and undoes the extra decimals.
        j->carregando = true;
        campo->defineTexto(carregado);
        QCOMPARE(campo->texto(), fica);
        // Once the declaration is loaded the rule works again.
        j->carregando = false;
        // The same defineTexto path, with the flag down, puts the comma after the ninth digit
        // again for both kinds.
        campo->defineTexto(QStringLiteral("9876543210"));
        QCOMPARE(campo->texto(), QStringLiteral("987654321,0"));
    }

    void guardaDeCargaAliquota_data()
    {
        QTest::addColumn<bool>("guarda");
        QTest::addColumn<QString>("fica");
        QTest::addColumn<bool>("aberta");
        // The guard keeps the loaded text as it was stored, but the justification box opens
        // with it all the same.
        QTest::newRow("com guarda") << true << "1234" << true;
        QTest::newRow("sem guarda") << false << "123,4" << true;
    }
    void guardaDeCargaAliquota()
    {
        QFETCH(bool, guarda);
        QFETCH(QString, fica);
        QFETCH(bool, aberta);
        auto* campo = taxa(guarda);
        j->txtFim->setFocus();
        j->carregando = true;
        campo->defineTexto(QStringLiteral("1234"));
        // With the guard, "1234" stays as stored; without it, the fourth digit gets the comma
        // before it, giving "123,4".
        QCOMPARE(campo->texto(), fica);
        ConfereJustificativa(j->txtJustificativa, aberta);
        j->carregando = false;
        // Clearing the text with the flag down closes the box again in both rows.
        campo->defineTexto(QString());
        ConfereJustificativa(j->txtJustificativa, false);
    }
};

QTEST_MAIN(TesteCamposDecimais)
#include "tst_camposdecimais.moc"
