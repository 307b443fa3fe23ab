// The typed fields of the PI sem PPB documents' DI, DSI and nota fiscal entries, their value
// areas and each kind's starting state, driven with keys and clicks as a clerk drives them.
#include "ApoioTeste.h"
#include "DialogoModal.h"
#include "DocumentosInsumoTeste.h"
#include "MensalTeste.h"

#include "core/frmVUTKOR.h"
#include "platform/BotaoComando.h"
#include "platform/Grade.h"
#include "platform/MessageBox.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLocale>
#include <QTest>

using namespace vut;
using namespace insumoteste;

namespace {

// Texts of the messages expected after a leave or a lookup; a row's message is compared whole
// against the single text recorded, so any wording difference fails it.
const QString ZERO = QStringLiteral("Este campo não pode ser igual a zero.");
const QString INVALIDO = QStringLiteral("Campo inválido.");
const QString SEIS = QStringLiteral("Informe número de 6 dígitos.");
const QString NAO_ENCONTRADA = QStringLiteral("Código de Moeda não encontrado!");
const QString ANO_SUPERIOR = QStringLiteral("Ano superior a 2002, informar CFOP com 4 dígitos.");
const QString ANO_ANTERIOR = QStringLiteral("Ano anterior a 2003, informar CFOP com 3 dígitos.");
// The six area fields filled, insumo, freight and insurance in turn.
const QString CHEIO = QStringLiteral("978|1,5|978|1,5|978|1,5");

// A declaration whose sub-page shows the kind of the field named "array(element)", with the
// pre-1997 parts shown and the DSI's areas open where the field needs it.
struct Entrada : Documentos {
    // Builds the window, moves to the kind's sub-page (0 for DI, 1 for DSI, 2 for the nota fiscal)
    // and, when asked, picks "Não" so that the older number parts appear.
    explicit Entrada(int tipo, bool antigo = false)
    {
        // Makes sure code 978 exists in MOEDA, so typing it is silent in the currency tests and in
        // preencheAreas.
        Executa(QStringLiteral("INSERT OR IGNORE INTO MOEDA (CD_MOEDA, NM_MOEDA) VALUES ('978', 'EURO')"));
        // Code 999 is removed so that it is always unknown to the lookup, whatever an earlier run
        // left in the table.
        Executa(QStringLiteral("DELETE FROM MOEDA WHERE CD_MOEDA = '999'"));
        ateTipo(tipo);
        if (antigo)
            clica(tipo == 0 ? d->optAnterior1997_tabPIsemPPB_DI : d->optAnterior1997_tabPIsemPPB_DSI);
    }
    // Returns null when no child has that name or the child is not a CampoTexto; campos checks the
    // result before using it.
    plat::CampoTexto* campo(const QString& nome) const
    {
        return qobject_cast<plat::CampoTexto*>(teste::Controle(janela, nome));
    }
    // The fields of the open areas filled, as a clerk fills them.
    void preencheAreas(bool di)
    {
        // Three areas per kind (insumo, freight, insurance), matching the three entries of each
        // currency and value array.
        for (int i = 0; i < 3; ++i) {
            plat::CampoTexto* moeda = di ? d->txtMoedaDI_PIsemPPB[i] : d->txtMoedaDSI_PIsemPPB[i];
            plat::CampoTexto* valor = di ? d->mskVlUnitMedidaDI_PIsemPPB[i] : d->mskVlUnitMedidaDSI_PIsemPPB[i];
            // Closed or hidden areas are left alone, so after a click the area texts show exactly
            // what stayed in the open ones, as in CHEIO.
            if (moeda->isEnabled() && moeda->isVisible()) {
                teste::Digita(moeda, QStringLiteral("978"));
                teste::Digita(valor, QStringLiteral("1,5"));
            }
        }
    }
    // The user leaves the field by clicking the "Produto" sub-page's tab.
    void saiPorProduto() { teste::ClicaAba(p->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_PRODUTO); }
    // Declaration tab index and PI sem PPB sub-page index joined by a slash; the tests expect
    // "3/0" after a leave that passes and "3/2" when the entry sub-page is brought back.
    QString paginas() const
    {
        return QStringLiteral("%1/%2").arg(janela->tabDeclaracao->tab()).arg(p->tabPIsemPPB->tab());
    }
};

// DSI is tested before NFA, and a name with neither counts as DI: "txtMoedaDSI_PIsemPPB(2)" gives
// 1, "mskPIsemPPBNFA(0)" gives 2 and "txtMoedaDI_PIsemPPB(1)" gives 0.
int TipoDoCampo(const QString& nome)
{
    if (nome.contains(QLatin1String("DSI")))
        return 1;
    return nome.contains(QLatin1String("NFA")) ? 2 : 0;
}

// Typed, or pasted with Ctrl+V into the emptied field.
void Escreve(plat::CampoTexto* campo, const QString& texto, bool cola)
{
    // Typing goes key by key, so a rejected key drops only itself: typed "12a3" into the nota
    // number stays "123", while the pasted text stays "12".
    if (!cola) {
        teste::Digita(campo, texto);
        return;
    }
    // The clipboard is process-wide; each pasting row sets it just before the Ctrl+V, so no
    // earlier row's text can leak in.
    QApplication::clipboard()->setText(texto);
    // The field is emptied first so the paste replaces its content instead of being inserted
    // beside old text.
    teste::Digita(campo, QString());
    QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
}

// The ano, órgão and seqüencial of a DI or DSI, shown by "Não".
bool ParteAntiga(const QString& nome)
{
    // Only elements 1 to 3 qualify: "txtPIsemPPBDI(4)" is false, so the constructor keeps the
    // default choice for it.
    return (nome.startsWith(QLatin1String("txtPIsemPPBDI(")) || nome.startsWith(QLatin1String("txtPIsemPPBDSI("))) &&
           (nome.endsWith(QLatin1String("(1)")) || nome.endsWith(QLatin1String("(2)")) ||
            nome.endsWith(QLatin1String("(3)")));
}

} // namespace

class TestePIsemPPBEntrada : public QObject {
    Q_OBJECT
private slots:
    // Brazilian Portuguese is made the default locale before each test, so values such as "1,5"
    // are read with a decimal comma.
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    // Each element typed or pasted into, then left by a click on "Produto": the text that
    // stays while typing, then either the message with the sub-page brought back and the
    // focus in the element, or the sub-page left with the element's text filled.
    void campos_data()
    {
        // Element name as found by Controle, "array(index)", which also picks the kind through
        // TipoDoCampo.
        QTest::addColumn<QString>("nome");
        // True pastes the entry with Ctrl+V instead of typing it.
        QTest::addColumn<bool>("cola");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("fica");     // after typing or pasting
        QTest::addColumn<QString>("mensagem"); // empty: the leave passes
        QTest::addColumn<QString>("final");    // after the leave

        // One row of the table; the message is a QString so the shared constants can be used and
        // {} means no message.
        struct Caso {
            const char* nome;
            bool cola;
            const char* entrada;
            const char* fica;
            QString mensagem;
            const char* final;
        };
        // Worked cases: "7" in element 4 of a DI stays "7" while typing and becomes "007" on a
        // passing leave, element 5 pads "7" to "07", the nota number stops at six digits
        // ("1234567" keeps "123456"), and the série upper-cases letters and drops punctuation
        // ("1-2.b" gives "12B").
        const Caso casos[] = {
            {"txtPIsemPPBDI(1)", false, "00", "00", ZERO, "00"},
            {"txtPIsemPPBDI(1)", false, "5", "5", INVALIDO, "5"},
            {"txtPIsemPPBDI(1)", false, "05", "05", {}, "05"},
            {"txtPIsemPPBDI(1)", false, "", "", {}, ""},
            {"txtPIsemPPBDI(1)", false, "9a", "9", INVALIDO, "9"},
            {"txtPIsemPPBDI(1)", true, "9a", "9", INVALIDO, "9"},
            {"txtPIsemPPBDI(1)", true, " ", "", {}, ""},
            {"txtPIsemPPBDI(2)", false, "0000000", "0000000", ZERO, "0000000"},
            {"txtPIsemPPBDI(2)", false, "123456", "123456", INVALIDO, "123456"},
            {"txtPIsemPPBDI(2)", false, "1234567", "1234567", {}, "1234567"},
            {"txtPIsemPPBDI(3)", false, "000000", "000000", ZERO, "000000"},
            {"txtPIsemPPBDI(3)", false, "12345", "12345", SEIS, "12345"},
            {"txtPIsemPPBDI(3)", false, "123456", "123456", {}, "123456"},
            {"txtPIsemPPBDI(4)", false, "000", "000", ZERO, "000"},
            {"txtPIsemPPBDI(4)", false, "7", "7", {}, "007"},
            {"txtPIsemPPBDI(4)", false, "123", "123", {}, "123"},
            {"txtPIsemPPBDI(4)", false, "12a", "12", {}, "012"},
            {"txtPIsemPPBDI(4)", true, "1,2", "1", {}, "001"},
            {"txtPIsemPPBDI(4)", false, "", "", {}, ""},
            {"txtPIsemPPBDI(5)", false, "00", "00", ZERO, "00"},
            {"txtPIsemPPBDI(5)", false, "7", "7", {}, "07"},
            {"txtPIsemPPBDSI(1)", false, "00", "00", {}, "00"},
            {"txtPIsemPPBDSI(1)", false, "5", "5", INVALIDO, "5"},
            {"txtPIsemPPBDSI(1)", true, "9a", "9", INVALIDO, "9"},
            {"txtPIsemPPBDSI(2)", false, "0000000", "0000000", QStringLiteral("O número do orgão não pode ser zero."),
             "0000000"},
            {"txtPIsemPPBDSI(2)", false, "123", "123", INVALIDO, "123"},
            {"txtPIsemPPBDSI(2)", false, "1234567", "1234567", {}, "1234567"},
            {"txtPIsemPPBDSI(3)", false, "000000", "000000",
             QStringLiteral("O número do seqüencial não pode ser zero."), "000000"},
            {"txtPIsemPPBDSI(3)", false, "12345", "12345", SEIS, "12345"},
            {"txtPIsemPPBDSI(4)", false, "0", "0", QStringLiteral("O número do bem não pode ser zero."), "0"},
            {"txtPIsemPPBDSI(4)", false, "12", "12", {}, "012"},
            {"txtPIsemPPBDSI(4)", true, "4x", "4", {}, "004"},
            {"mskPIsemPPBNFA(0)", false, "0", "0", QStringLiteral("Número da nota fiscal de entrada inválido."), "0"},
            {"mskPIsemPPBNFA(0)", false, "000000", "000000",
             QStringLiteral("Número da nota fiscal de entrada inválido."), "000000"},
            {"mskPIsemPPBNFA(0)", false, "1234567", "123456", {}, "123456"},
            {"mskPIsemPPBNFA(0)", false, "12a3", "123", {}, "123"},
            {"mskPIsemPPBNFA(0)", true, "12a3", "12", {}, "12"},
            {"mskPIsemPPBNFA(0)", false, "", "", {}, ""},
            {"txtPIsemPPBNFA(1)", false, "a1b", "A1B", {}, "A1B"},
            {"txtPIsemPPBNFA(1)", false, "00", "00", QStringLiteral("O número da série não pode ser zero."), "00"},
            {"txtPIsemPPBNFA(1)", false, "0a", "0A", {}, "0A"},
            {"txtPIsemPPBNFA(1)", false, "1-2.b", "12B", {}, "12B"},
            {"txtPIsemPPBNFA(3)", false, "5", "5", {}, "005"},
            {"txtPIsemPPBNFA(3)", false, "000", "000", QStringLiteral("O número do item não pode ser zero."), "000"},
            {"txtPIsemPPBNFA(3)", false, "1a", "1", {}, "001"},
            {"txtPIsemPPBNFA(3)", true, "1,2", "1", {}, "001"},
        };
        // Row names read like "txtPIsemPPBDI(1) digitado \"00\"", so typed and pasted rows with
        // the same entry stay distinct.
        for (const Caso& c : casos)
            QTest::addRow("%s %s \"%s\"", c.nome, c.cola ? "colado" : "digitado", c.entrada)
                << QString::fromUtf8(c.nome) << c.cola << QString::fromUtf8(c.entrada) << QString::fromUtf8(c.fica)
                << c.mensagem << QString::fromUtf8(c.final);
    }
    void campos()
    {
        QFETCH(QString, nome);
        QFETCH(bool, cola);
        QFETCH(QString, entrada);
        QFETCH(QString, fica);
        QFETCH(QString, mensagem);
        QFETCH(QString, final);
        // The kind comes from the name, and ParteAntiga says whether "Não" must be picked first so
        // elements 1 to 3 are visible.
        const int tipo = TipoDoCampo(nome);
        Entrada c(tipo, ParteAntiga(nome));
        plat::CampoTexto* campo = c.campo(nome);
        // Fails at once on a wrong name or a part that the chosen state keeps hidden, before any
        // typing.
        QVERIFY(campo && campo->isVisible());
        // Nothing is validated while typing or pasting: only the text filter acts, and no message
        // may appear yet.
        Escreve(campo, entrada, cola);
        QCOMPARE(campo->texto(), fica);
        QCOMPARE(c.mensagens.textos(), QStringList());

        // Snapshot of the choices made on the sub-page, compared after a failing leave to prove
        // the return did not reset them.
        const QStringList escolhido = c.estado();
        // Clicking the "Produto" tab triggers the field's validation on leaving.
        c.saiPorProduto();
        QCOMPARE(campo->texto(), final);
        // A passing leave: no message and the "Produto" sub-page stays shown.
        if (mensagem.isEmpty()) {
            QCOMPARE(c.mensagens.textos(), QStringList());
            QCOMPARE(c.paginas(), QStringLiteral("3/0"));
            return;
        }
        // A failing leave: exactly one critical message under the system title, the entry sub-page
        // shown again with its choices intact and the focus back in the field.
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        QCOMPARE(c.paginas(), QStringLiteral("3/2"));
        QCOMPARE(c.estado(), escolhido);
        QCOMPARE(c.foco(), campo);
    }

    // Every element selects its whole text on entry.
    void selecaoNaEntrada_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("texto");
        // The elements checked for select-all on entry, covering each kind's number parts, the
        // currency fields and the CFOP.
        for (const char* n : {"txtPIsemPPBDI(1)", "txtPIsemPPBDI(2)", "txtPIsemPPBDI(3)", "txtPIsemPPBDI(4)",
                              "txtPIsemPPBDI(5)", "txtMoedaDI_PIsemPPB(1)", "txtPIsemPPBDSI(1)", "txtPIsemPPBDSI(4)",
                              "txtMoedaDSI_PIsemPPB(2)", "mskPIsemPPBNFA(0)", "txtPIsemPPBNFA(1)", "txtPIsemPPBNFA(3)",
                              "txtPIsemPPBNFA(4)"})
            QTest::newRow(n) << n << (QString::fromUtf8(n).startsWith(QLatin1String("txtMoeda")) ? "978" : "12");
    }
    void selecaoNaEntrada()
    {
        QFETCH(QString, nome);
        QFETCH(QString, texto);
        const int tipo = TipoDoCampo(nome);
        Entrada c(tipo, ParteAntiga(nome));
        // A DSI's areas start closed, so the suspension box is ticked to open txtMoedaDSI_PIsemPPB
        // before focusing it.
        if (tipo == 1)
            Documentos::clica(c.d->chk_Suspensao_DSI_TabPIsemPPB);
        plat::CampoTexto* campo = c.campo(nome);
        campo->defineTexto(texto);
        // Focus is first moved to another control so that the next setFocus is a real entry into
        // the field.
        c.d->cboCCIInsumoPIsemPPB->setFocus(Qt::OtherFocusReason);
        campo->setFocus(Qt::MouseFocusReason);
        // The whole text must be selected, so typing over it replaces it.
        QCOMPARE(campo->selectedText(), texto);
        QCOMPARE(c.mensagens.textos(), QStringList());
    }

    // The CFOP against the emission date: blank, 2002, 2003 and a date still being typed.
    void cfop_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("cfop");
        QTest::addColumn<QString>("mensagem");
        const struct {
            const char* nome;
            const char* data;
        } datas[] = {{"sem data", ""}, {"2002", "31122002"}, {"2003", "10052003"}, {"data incompleta", "100520"}};
        for (const auto& d : datas) {
            // Only the two complete dates decide a year; a blank date or the partial "100520"
            // gives the rows with no year.
            const bool v2002 = QByteArray(d.data) == "31122002";
            const bool v2003 = QByteArray(d.data) == "10052003";
            // Two digits are invalid whatever the date, for example "2002, 51" and "sem data, 51".
            QTest::addRow("%s, 51", d.nome) << d.data << "51" << INVALIDO;
            // Three digits fail only with a 2003 date, for example "2003, 512" gives ANO_SUPERIOR,
            // while "2002, 512" passes.
            QTest::addRow("%s, 512", d.nome) << d.data << "512" << (v2003 ? ANO_SUPERIOR : QString());
            QTest::addRow("%s, 5102", d.nome) << d.data << "5102" << (v2002 ? ANO_ANTERIOR : QString());
            // Four digits with a 2002 date ask for three digits; with no usable date "4102" and
            // "7102" are invalid, unlike "5102", which passes.
            QTest::addRow("%s, 4102", d.nome) << d.data << "4102" << (v2002 ? ANO_ANTERIOR : INVALIDO);
            QTest::addRow("%s, 7102", d.nome) << d.data << "7102" << (v2002 ? ANO_ANTERIOR : INVALIDO);
            QTest::addRow("%s, 912", d.nome) << d.data << "912" << (v2003 ? ANO_SUPERIOR : INVALIDO);
        }
        // A blank CFOP passes even with a 2003 date.
        QTest::newRow("em branco") << "10052003" << "" << QString();
    }
    void cfop()
    {
        QFETCH(QString, data);
        QFETCH(QString, cfop);
        QFETCH(QString, mensagem);
        Entrada c(2);
        // The emission date is set directly, so the mask's own key handling plays no part in this
        // test.
        c.d->mskEmissaoNFA_PIsemPPB->defineTexto(data);
        plat::CampoTexto* campo = c.d->txtPIsemPPBNFA[4];
        teste::Digita(campo, cfop);
        c.saiPorProduto();
        QCOMPARE(c.mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        // The CFOP text is never changed by its check, whether the leave passes or fails.
        QCOMPARE(campo->texto(), cfop);
        QCOMPARE(c.paginas(), mensagem.isEmpty() ? QStringLiteral("3/0") : QStringLiteral("3/2"));
        // Only a failing leave puts the focus back in the CFOP.
        if (!mensagem.isEmpty())
            QCOMPARE(c.foco(), campo);
    }

    // The CFOP has no key filter: a comma or letter typed or pasted is taken back at once.
    void cfopDesfaz_data()
    {
        QTest::addColumn<bool>("cola");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("fica");
        // Typed: each comma or letter is removed as it arrives and the other keys still land, so
        // "5,102" ends as "5102".
        QTest::newRow("vírgula digitada") << false << "5,102" << "5102";
        QTest::newRow("letra digitada") << false << "51a02" << "5102";
        // Pasted: the text is cut at the first rejected character, so "51,02" leaves only "51".
        QTest::newRow("colado") << true << "51,02" << "51";
    }
    void cfopDesfaz()
    {
        QFETCH(bool, cola);
        QFETCH(QString, entrada);
        QFETCH(QString, fica);
        Entrada c(2);
        plat::CampoTexto* campo = c.d->txtPIsemPPBNFA[4];
        Escreve(campo, entrada, cola);
        QCOMPARE(campo->texto(), fica);
        QCOMPARE(c.mensagens.textos(), QStringList());
    }

    // A currency code unknown to MOEDA, typed into any of the six fields, is reported at its
    // third digit, kept, selected, with the focus; one or two digits and a known code are silent.
    void moedaDigitada_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("aviso");
        for (const char* n : {"txtMoedaDI_PIsemPPB(0)", "txtMoedaDI_PIsemPPB(1)", "txtMoedaDI_PIsemPPB(2)",
                              "txtMoedaDSI_PIsemPPB(0)", "txtMoedaDSI_PIsemPPB(1)", "txtMoedaDSI_PIsemPPB(2)"}) {
            // 999 was deleted in the constructor and 978 inserted, so each of the six fields gets
            // one unknown and one known code.
            QTest::addRow("%s 999", n) << n << "999" << true;
            QTest::addRow("%s 978", n) << n << "978" << false;
        }
        QTest::newRow("um dígito") << "txtMoedaDI_PIsemPPB(0)" << "9" << false;
        QTest::newRow("dois dígitos") << "txtMoedaDSI_PIsemPPB(0)" << "99" << false;
        // The letter is filtered out, leaving "99", two digits, which starts no lookup.
        QTest::newRow("letra") << "txtMoedaDI_PIsemPPB(1)" << "9a9" << false;
    }
    void moedaDigitada()
    {
        QFETCH(QString, nome);
        QFETCH(QString, codigo);
        QFETCH(bool, aviso);
        const int tipo = TipoDoCampo(nome);
        Entrada c(tipo);
        // As in selecaoNaEntrada, the DSI areas must be opened by the suspension box before its
        // currency fields are enabled.
        if (tipo == 1)
            Documentos::clica(c.d->chk_Suspensao_DSI_TabPIsemPPB);
        plat::CampoTexto* campo = c.campo(nome);
        QVERIFY(campo->isEnabled());
        teste::Digita(campo, codigo);
        // Expected text after filtering: "9a9" becomes "99", the other codes are kept.
        const QString fica = QString(codigo).remove(QLatin1Char('a'));
        QCOMPARE(campo->texto(), fica);
        QCOMPARE(c.mensagens.textos(), aviso ? QStringList{NAO_ENCONTRADA} : QStringList());
        if (aviso) {
            QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
            QCOMPARE(c.foco(), campo);
            // The whole code is selected, so the clerk can type over the unknown code at once.
            QCOMPARE(campo->selectedText(), codigo);
        }
        // No leave test: moving on is silent.
        c.mensagens.limpa();
        QTest::keyClick(campo, Qt::Key_Tab);
        QCOMPARE(c.mensagens.textos(), QStringList());
    }

    // Codes written by the program are looked up too: the lookup's answer (button 6) is silent
    // for a known code; an unknown one brings the message and the focus.
    void moedaEscritaPeloPrograma()
    {
        Entrada c(0);
        plat::CampoTexto* moeda = c.d->txtMoedaDI_PIsemPPB[0];
        // Two digits start no lookup, so no message comes before the button is pressed.
        teste::Digita(moeda, QStringLiteral("97"));
        // The answer is registered before the click, because the modal dialog blocks until it is
        // closed.
        teste::QuandoModalAbrir([](QWidget* dialogo) {
            dialogo->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        });
        QTest::mouseClick(c.d->cmdAssistenteMoeda[6], Qt::LeftButton);
        // Pressing OK in the dialog writes the known code, completing the typed "97" to "978"
        // without any message.
        QCOMPARE(moeda->texto(), QStringLiteral("978"));
        QCOMPARE(c.mensagens.textos(), QStringList());

        // Focus is put on another field so that the program's write lands in a field that does not
        // hold the focus.
        c.d->txtPIsemPPBDI[4]->setFocus(Qt::OtherFocusReason);
        // A text written by code, not typed, is looked up too; 999 is unknown, so the message
        // comes.
        c.d->txtMoedaDI_PIsemPPB[2]->defineTexto(QStringLiteral("999"));
        QCOMPARE(c.mensagens.textos(), QStringList{NAO_ENCONTRADA});
        // The lookup's dialog left the window inactive: its own focus widget tells.
        QCOMPARE(c.janela->focusWidget(), c.d->txtMoedaDI_PIsemPPB[2]);
        QCOMPARE(c.d->txtMoedaDI_PIsemPPB[2]->selectedText(), QStringLiteral("999"));

        // The validators' way back into a currency field selects its code.
        c.d->txtMoedaDI_PIsemPPB[0]->setFocus(Qt::OtherFocusReason);
        // The selection is cleared so the next line proves the handler itself selects the code.
        c.d->txtMoedaDI_PIsemPPB[0]->deselect();
        // The handler is called directly, as the validators do when they send the user back.
        c.d->txtMoedaDI_PIsemPPB_GotFocus(0);
        QCOMPARE(c.d->txtMoedaDI_PIsemPPB[0]->selectedText(), QStringLiteral("978"));
    }

    // Clicks on the boxes and the number forms from each kind's starting state, the open
    // areas filled before each click: which areas are open, whether what they held stayed,
    // and whether their lookup buttons answer.
    void areas_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QStringList>("cliques");
        QTest::addColumn<QString>("areas");
        QTest::addColumn<QString>("textos");
        // These two texts are what c.areas reports for open and closed areas.
        const QString ligado = QStringLiteral("áreas ligado");
        const QString desligado = QStringLiteral("áreas desligado");
        QTest::newRow("DI no início") << 0 << QStringList{} << ligado << "";
        // Worked row: the areas start open and empty, are filled before the click, and stay open
        // with all six values after ticking the suspension.
        QTest::newRow("DI suspensão") << 0 << QStringList{"S"} << ligado << CHEIO;
        QTest::newRow("DI suspensão, Decreto-Lei fora") << 0 << QStringList{"S", "DL"} << ligado << CHEIO;
        QTest::newRow("DI as duas fora") << 0 << QStringList{"S", "DL", "S"} << desligado << "";
        QTest::newRow("DI Decreto-Lei fora") << 0 << QStringList{"DL"} << desligado << "";
        QTest::newRow("DI Decreto-Lei fora, suspensão") << 0 << QStringList{"DL", "S"} << ligado << "";
        QTest::newRow("DI Decreto-Lei fora e de volta") << 0 << QStringList{"DL", "DL"} << ligado << "";
        QTest::newRow("DI suspensão e de volta") << 0 << QStringList{"S", "S"} << ligado << CHEIO;
        QTest::newRow("DI Não sob o Decreto-Lei") << 0 << QStringList{"S", "Não"} << ligado << CHEIO;
        // Traced: filled then DL closes and empties them, S reopens them empty, they are filled
        // again, and "Não" closes and empties them.
        QTest::newRow("DI Não só com suspensão") << 0 << QStringList{"DL", "S", "Não"} << desligado << "";
        QTest::newRow("DI Não e Sim") << 0 << QStringList{"Não", "Sim"} << ligado << CHEIO;
        QTest::newRow("DSI no início") << 1 << QStringList{} << desligado << "";
        QTest::newRow("DSI suspensão") << 1 << QStringList{"S"} << ligado << "";
        QTest::newRow("DSI suspensão e de volta") << 1 << QStringList{"S", "S"} << desligado << "";
        QTest::newRow("DSI Não") << 1 << QStringList{"S", "Não"} << desligado << "";
        QTest::newRow("DSI Não e Sim, suspensão") << 1 << QStringList{"Não", "Sim", "S"} << ligado << "";
    }
    void areas()
    {
        QFETCH(int, tipo);
        QFETCH(QStringList, cliques);
        QFETCH(QString, areas);
        QFETCH(QString, textos);
        const bool di = tipo == 0;
        Entrada c(tipo);
        // Maps each click name to its control: the Decreto-Lei box exists only for the DI, the
        // others follow the kind.
        const QHash<QString, QAbstractButton*> controles = {
            {QStringLiteral("DL"), c.d->chkDecretoLei28867_tabPIsemPPB_DI},
            {QStringLiteral("S"), di ? c.d->chk_Suspensao_DI_TabPIsemPPB : c.d->chk_Suspensao_DSI_TabPIsemPPB},
            {QStringLiteral("Não"), di ? c.d->optAnterior1997_tabPIsemPPB_DI : c.d->optAnterior1997_tabPIsemPPB_DSI},
            {QStringLiteral("Sim"), di ? c.d->optPosterior1997_tabPIsemPPB_DI : c.d->optPosterior1997_tabPIsemPPB_DSI}};
        for (const QString& clique : cliques) {
            // Before each click the open areas are filled, so the final texts tell whether the
            // last click kept or emptied them.
            c.preencheAreas(di);
            // value() returns null for an unknown key; every click name used in the table is one
            // of the four keys.
            Documentos::clica(controles.value(clique));
        }
        QCOMPARE(c.areas(di), areas);
        QCOMPARE(c.textosAreas(di), textos);
        const bool abertas = areas == QStringLiteral("áreas ligado");
        // The three lookup buttons of the kind, 6 to 8 for the DI and 9 to 11 for the DSI, must be
        // enabled exactly when the areas are open.
        for (int b = di ? 6 : 9; b < (di ? 9 : 12); ++b)
            QCOMPARE(c.d->cmdAssistenteMoeda[b]->isEnabled(), abertas);
        // No click on these boxes or options may raise a message.
        QCOMPARE(c.mensagens.textos(), QStringList());
    }

    // A stored DI's row load: both boxes set, then the areas from them, always emptied.
    void habilitaValoresDI_data()
    {
        QTest::addColumn<int>("decretoLei");
        QTest::addColumn<int>("suspensao");
        QTest::addColumn<QString>("areas");
        QTest::newRow("N N") << 0 << 0 << "áreas desligado";
        QTest::newRow("S N") << 1 << 0 << "áreas ligado";
        QTest::newRow("N S") << 0 << 1 << "áreas ligado";
        QTest::newRow("S S") << 1 << 1 << "áreas ligado";
    }
    void habilitaValoresDI()
    {
        QFETCH(int, decretoLei);
        QFETCH(int, suspensao);
        QFETCH(QString, areas);
        Entrada c(0);
        // The suspension is ticked so that the areas are open and preencheAreas fills all six
        // fields.
        c.d->chk_Suspensao_DI_TabPIsemPPB->setValue(plat::MARCADO);
        c.preencheAreas(true);
        QCOMPARE(c.textosAreas(true), CHEIO);
        // The boxes are set with setValue, not clicked, as a row load sets them, so no click
        // handler runs before the call below.
        c.d->chkDecretoLei28867_tabPIsemPPB_DI->setValue(decretoLei);
        c.d->chk_Suspensao_DI_TabPIsemPPB->setValue(suspensao);
        // Called directly; the areas then follow the boxes, open when either is ticked.
        c.d->HabilitaValoresDI_PIsemPPB();
        QCOMPARE(c.areas(true), areas);
        // The areas are emptied even when they stay open, as in the "S S" row.
        QCOMPARE(c.textosAreas(true), QString());
    }

    // Limpar from a dirty entry: "Não" chosen with the suspension disabled, both boxes
    // ticked, every field filled; each kind ends in its starting state.
    void limpar_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::newRow("DI") << 0;
        QTest::newRow("DSI") << 1;
        QTest::newRow("NF") << 2;
    }
    void limpar()
    {
        QFETCH(int, tipo);
        Entrada c(tipo);
        // DI and DSI share this dirtying path; the nota fiscal has its own fields.
        if (tipo < 2) {
            const bool di = tipo == 0;
            plat::CaixaMarcacao* suspensao = di ? c.d->chk_Suspensao_DI_TabPIsemPPB : c.d->chk_Suspensao_DSI_TabPIsemPPB;
            // Ticking the suspension opens the areas for both kinds, including the DSI, whose
            // areas start closed.
            Documentos::clica(suspensao);
            c.preencheAreas(di);
            // Picking "Não" is what disables the suspension box, checked below.
            Documentos::clica(di ? c.d->optAnterior1997_tabPIsemPPB_DI : c.d->optAnterior1997_tabPIsemPPB_DSI);
            // A row load can leave the box ticked beside "Não".
            suspensao->setValue(plat::MARCADO);
            // Both kinds keep their number parts in arrays indexed from 1; only the DI has element
            // 5.
            plat::CampoTexto* const* partes = di ? c.d->txtPIsemPPBDI : c.d->txtPIsemPPBDSI;
            teste::Digita(partes[1], QStringLiteral("96"));
            teste::Digita(partes[2], QStringLiteral("1234567"));
            teste::Digita(partes[3], QStringLiteral("123456"));
            teste::Digita(partes[4], QStringLiteral("12"));
            if (di)
                teste::Digita(partes[5], QStringLiteral("3"));
            // Filled again, since "Não" may have closed and emptied the areas.
            c.preencheAreas(di);
            // A value field of the sub-page, index 7 for the DI and 19 for the DSI, is dirtied too
            // so Limpar must empty it.
            c.p->mskPIsemPPB[di ? 7 : 19]->defineTexto(QStringLiteral("10,5"));
            // Confirms the dirty state really has the suspension disabled beside "Não".
            QVERIFY(!suspensao->isEnabled());
        } else {
            // The nota fiscal's Decreto-Lei box and every one of its fields are filled, including
            // the emission date and CNPJ set directly.
            Documentos::clica(c.d->chkDecretoLei28867_tabPIsemPPB_NFA);
            teste::Digita(c.d->mskPIsemPPBNFA0, QStringLiteral("123"));
            teste::Digita(c.d->txtPIsemPPBNFA[1], QStringLiteral("a1"));
            c.d->mskEmissaoNFA_PIsemPPB->defineTexto(QStringLiteral("10052003"));
            teste::Digita(c.d->txtPIsemPPBNFA[3], QStringLiteral("4"));
            teste::Digita(c.d->txtPIsemPPBNFA[4], QStringLiteral("5102"));
            c.d->mskCNPJEmissorNFA_PIsemPPB->defineTexto(QStringLiteral("12345678000195"));
            c.p->mskPIsemPPB[15]->defineTexto(QStringLiteral("10,5"));
        }
        // Guards the test: if dirtying changed nothing, the comparison after Limpar would prove
        // nothing.
        QVERIFY(c.entrada(tipo) != Inicio(tipo));
        c.mensagens.limpa();
        // As a grid row's load leaves it.
        c.d->cmdLimpar_TabPIsemPPB->setEnabled(true);
        Documentos::clica(c.d->cmdLimpar_TabPIsemPPB);
        // After Limpar the entry must equal the kind's starting state, with no message raised.
        QCOMPARE(c.entrada(tipo), Inicio(tipo));
        QCOMPARE(c.mensagens.textos(), QStringList());
        if (tipo == 2) {
            // The emitter's CNPJ still takes its punctuation.
            teste::Digita(c.d->mskCNPJEmissorNFA_PIsemPPB, QStringLiteral("12345678000195"));
            // Formatting is still applied after Limpar: the fourteen digits become
            // "12.345.678/0001-95".
            QCOMPARE(c.d->mskCNPJEmissorNFA_PIsemPPB->texto(), QStringLiteral("12.345.678/0001-95"));
        }
    }

    // A zero adição left by a click on "Produto": one message, the sub-page kept with all that
    // was chosen and typed, the focus back in the adição. The user's own way to "Produto" and
    // back afterwards still starts the sub-page afresh.
    void falhaVoltaComTudo()
    {
        Entrada c(0);
        // A valid DI number is typed first so that the adição is the only field that fails.
        teste::Digita(c.d->mskNumDI_PIsemPPBDI, NumeroDIValido(QStringLiteral("091234567")));
        // Element 5 is left as "3" and reads "03" after the failing leave, since it lost focus
        // before the adição was typed.
        teste::Digita(c.d->txtPIsemPPBDI[5], QStringLiteral("3"));
        c.preencheAreas(true);
        // A zero adição makes the leave fail with the ZERO message.
        teste::Digita(c.d->txtPIsemPPBDI[4], QStringLiteral("0"));
        // The state and the typed entry are taken after typing and before leaving, so anything a
        // leave reset would show up.
        const QStringList escolhido = c.estado();
        const QStringList entrada = c.entrada(0);
        c.mensagens.limpa();
        c.saiPorProduto();
        QCOMPARE(c.mensagens.textos(), QStringList{ZERO});
        QCOMPARE(c.paginas(), QStringLiteral("3/2"));
        QCOMPARE(c.estado(), escolhido);
        QCOMPARE(c.entrada(0), entrada);
        QCOMPARE(c.d->txtPIsemPPBDI[4]->texto(), QStringLiteral("0"));
        QCOMPARE(c.d->txtPIsemPPBDI[5]->texto(), QStringLiteral("03"));
        QCOMPARE(c.textosAreas(true), CHEIO);
        QCOMPARE(c.foco(), c.d->txtPIsemPPBDI[4]);

        // With a non-zero adição the same leave passes and "Produto" stays shown.
        teste::Digita(c.d->txtPIsemPPBDI[4], QStringLiteral("5"));
        c.mensagens.limpa();
        c.saiPorProduto();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.paginas(), QStringLiteral("3/0"));
        // Coming back to the entry through the user's own path resets the choices to the starting
        // state, unlike the return after a failure.
        c.entra();
        QCOMPARE(c.estado(), (QStringList{"", "", "", "000", QStringLiteral("000000 0000")}));
    }
};

// Creates the application object and runs every private slot of the class as a test.
QTEST_MAIN(TestePIsemPPBEntrada)
#include "tst_pisemppbentrada.moc"
