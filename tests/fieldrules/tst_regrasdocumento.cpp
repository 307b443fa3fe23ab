// The entry rules of document numbers, currency codes and acquisition invoices, on a small
// window built from the kit as a declaration page is: an outer tab control standing for the
// declaration's pages and an inner one for the foreign-product sub-pages, the fields bound as
// the foreign-product page binds them. Most cases run on the hidden window, fed keys, texts
// and focus events; the window is shown only where the focus itself is looked at.
#include "ApoioTeste.h"
#include "checks/Verificacoes.h"
#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "fieldrules/CampoCFOP.h"
#include "fieldrules/CampoCodigoMoeda.h"
#include "fieldrules/CampoDataNotaFiscal.h"
#include "fieldrules/CampoInteiro.h"
#include "fieldrules/CampoNCM.h"
#include "fieldrules/CampoNumeroDI.h"
#include "fieldrules/CampoSerieNotaFiscal.h"
#include "fieldrules/NumeroDocumentoAnterior1997.h"
#include "platform/Abas.h"
#include "platform/CampoMascarado.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QGridLayout>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Expected box texts, compared character for character with what the responder captures. Several
// are handed to the bindings in the constructor below; the others must match the texts the rules
// themselves produce, so a change of wording on either side breaks the comparison.
const QString ZERO = QStringLiteral("Este campo não pode ser igual a zero.");
const QString INVALIDO = QStringLiteral("Campo inválido.");
const QString SEIS_DIGITOS = QStringLiteral("Informe número de 6 dígitos.");
const QString DI_INVALIDA = QStringLiteral("Número da DI inválido.");
const QString DSI_INVALIDA = QStringLiteral("Número da DSI inválido.");
const QString MOEDA = QStringLiteral("Código de Moeda não encontrado!");
const QString DATA_INVALIDA = QStringLiteral("Data inválida.");
const QString ANO_1970 = QStringLiteral("Ano da Nota Fiscal deve ser igual ou superior a 1970.");
const QString CFOP_4 = QStringLiteral("Ano superior a 2002, informar CFOP com 4 dígitos.");
const QString CFOP_3 = QStringLiteral("Ano anterior a 2003, informar CFOP com 3 dígitos.");
const QString SERIE_ZERO = QStringLiteral("O número da série não pode ser zero.");

// The fields are members built by default initializers, which run before the constructor body, so
// every widget already exists when the body lays them out and binds them. Raw pointers are kept
// for direct access from the tests.
class JanelaTeste : public QWidget {
public:
    plat::Abas* tabDeclaracao = new plat::Abas(this);
    // Inner tab control, placed as page 1 of the outer one. The page list {outer 1, inner 1}
    // handed to most bindings points at its "Documentos" page, which `paginas()` reports as "1/1".
    plat::Abas* tabProdutoEstrangeiro = new plat::Abas;
    plat::CampoTexto* txtGeral = new plat::CampoTexto;
    // Product sub-page.
    plat::CampoMascarado* mskNumNCM = new plat::CampoMascarado;
    QLineEdit* txtDescrNCM = new QLineEdit;
    QLineEdit* txtUnidNCM = new QLineEdit;
    // Second NCM field, bound without the parameter that returns the focus, so `ncmDevolveOFoco`
    // can compare the two bindings on the same unknown code.
    plat::CampoMascarado* mskNCMSemFoco = new plat::CampoMascarado;
    QLineEdit* txtDescrNCM2 = new QLineEdit;
    plat::CampoTexto* txtProduto = new plat::CampoTexto;
    // Documents sub-page.
    plat::CampoMascarado* mskNumDI = new plat::CampoMascarado;
    // A masked field despite its prefix, like `mskNumDI`; `numeroDI` casts both numbers to
    // `CampoMascarado` to read `mascara()` and `digitos()`.
    plat::CampoMascarado* txtNumDSI = new plat::CampoMascarado;
    plat::CampoTexto* txtAnoDI = new plat::CampoTexto;
    plat::CampoTexto* txtOrgaoDI = new plat::CampoTexto;
    plat::CampoTexto* txtSequencialDI = new plat::CampoTexto;
    plat::CampoTexto* txtAnoDSI = new plat::CampoTexto;
    plat::CampoTexto* txtOrgaoDSI = new plat::CampoTexto;
    plat::CampoTexto* txtSequencialDSI = new plat::CampoTexto;
    // An ano field bound like the DSI ones but with a year range added, so range and zero checks
    // can be told apart.
    plat::CampoTexto* txtAnoComFaixa = new plat::CampoTexto;
    plat::CampoTexto* txtAdicaoDI = new plat::CampoTexto;
    plat::CampoTexto* txtItemDI = new plat::CampoTexto;
    plat::CampoTexto* txtNumBemDSI = new plat::CampoTexto;
    plat::CampoTexto* txtItemNFA = new plat::CampoTexto;
    plat::CampoTexto* txtMoeda = new plat::CampoTexto;
    plat::CampoTexto* txtCFOP = new plat::CampoTexto;
    plat::CampoMascarado* mskData = new plat::CampoMascarado;
    plat::CampoTexto* txtSerie = new plat::CampoTexto; // after the date in the focus order
    // Bound to no rule. Tests give it the focus while another field is written by code, and check
    // that it keeps its own text and the focus.
    plat::CampoTexto* txtOutro = new plat::CampoTexto;

    // Builds the two tab levels first and binds the rules afterwards, so every page and partner
    // field named in a binding is already in place. Page indexes: outer 0 "Dados Gerais", outer 1
    // "Produto Estrangeiro"; inner 0 "Produto", inner 1 "Documentos".
    JanelaTeste()
    {
        auto* geral = new QWidget;
        (new QVBoxLayout(geral))->addWidget(txtGeral);
        // Outer page 0 holds no field under test. A hidden window starts at "0/0", so a check that
        // leaves "0/0" has switched no page.
        tabDeclaracao->addTab(geral, QStringLiteral("Dados Gerais"));
        tabDeclaracao->addTab(tabProdutoEstrangeiro, QStringLiteral("Produto Estrangeiro"));

        auto* produto = new QWidget;
        auto* lp = new QVBoxLayout(produto);
        // Fields go into the product page in list order. `txtProduto` is the unbound field that
        // holds the focus in the NCM test.
        for (QWidget* w : std::initializer_list<QWidget*>{mskNumNCM, txtDescrNCM, txtUnidNCM, mskNCMSemFoco,
                                                          txtDescrNCM2, txtProduto})
            lp->addWidget(w);
        tabProdutoEstrangeiro->addTab(produto, QStringLiteral("Produto"));

        auto* documentos = new QWidget;
        auto* ld = new QGridLayout(documentos);
        int i = 0;
        for (QWidget* w : std::initializer_list<QWidget*>{
                 mskNumDI, txtNumDSI, txtAnoDI, txtOrgaoDI, txtSequencialDI, txtAnoDSI, txtOrgaoDSI,
                 txtSequencialDSI, txtAnoComFaixa, txtAdicaoDI, txtItemDI, txtNumBemDSI, txtItemNFA, txtMoeda,
                 txtCFOP, mskData, txtSerie, txtOutro}) {
            // Two columns, filled row by row: i = 0 puts `mskNumDI` at row 0, column 0; i = 15
            // puts `mskData` at row 7, column 1; i = 16 puts `txtSerie` at row 8, column 0. The 18
            // fields fill 9 rows.
            ld->addWidget(w, i / 2, i % 2);
            ++i;
        }
        tabProdutoEstrangeiro->addTab(documentos, QStringLiteral("Documentos"));
        (new QVBoxLayout(this))->addWidget(tabDeclaracao);

        // Page path to the documents sub-page: outer tab 1, then inner tab 1. A binding given it
        // brings that page forward before its leave message, which is why refused fields end at
        // "1/1" in the tests.
        const QList<plat::Pagina> pq{{tabDeclaracao, 1}, {tabProdutoEstrangeiro, 1}};
        // The trailing `true` is the parameter that sends the focus back to the NCM field after an
        // unknown code. The second binding passes `nullptr` and no such flag, so the focus stays
        // where it was.
        vut::CampoNCM::Aplica(mskNumNCM, {txtDescrNCM, txtUnidNCM, true});
        vut::CampoNCM::Aplica(mskNCMSemFoco, {txtDescrNCM2, nullptr});
        // Only the DI binding gets the page path. The DSI binding below has none, so its refusals
        // leave the pages at "0/0" in `numeroDI`.
        vut::CampoNumeroDI::Aplica(mskNumDI, vut::ParametrosNumeroDI::DI(DI_INVALIDA, pq));
        vut::CampoNumeroDI::Aplica(txtNumDSI, vut::ParametrosNumeroDI::DSI(DSI_INVALIDA));

        using vut::NumeroDocumentoAnterior1997::Aplica;
        // Parameters as the tests read them: digit count, message for a wrong length, message for
        // zero, whether entering selects the text, and the pages. With 7 digits for the órgão,
        // "123456" gets `INVALIDO` and "1234567" passes.
        Aplica(txtAnoDI, {2, INVALIDO, ZERO, false, pq});
        Aplica(txtOrgaoDI, {7, INVALIDO, ZERO, false, pq});
        Aplica(txtSequencialDI, {6, SEIS_DIGITOS, ZERO, false, pq});
        // The DSI ano gets an empty zero message. `anterior1997` shows "00" passing here, while
        // the DI ano refuses it with `ZERO`.
        Aplica(txtAnoDSI, {2, INVALIDO, QString(), true, pq});
        Aplica(txtOrgaoDSI, {7, INVALIDO, QStringLiteral("O campo orgão não pode ser igual a zero."), true, pq});
        Aplica(txtSequencialDSI,
               {6, SEIS_DIGITOS, QStringLiteral("O campo seqüencial não pode ser igual a zeros."), true, pq});
        // A binding holding the ano to the years a pre-1997 document may carry.
        Aplica(txtAnoComFaixa, {2, INVALIDO, QStringLiteral("Campo deve ser maior que zero."), true, pq, 50, 96});

        // The string sets the padded width: one typed "5" is left as "005" under "000", and "7" as
        // "07" under "00". A zero is refused with the message and is not padded, so "0" stays "0".
        vut::CampoInteiro::Aplica(txtAdicaoDI, {QStringLiteral("000"), ZERO, pq});
        vut::CampoInteiro::Aplica(txtItemDI, {QStringLiteral("00"), ZERO, pq});
        vut::CampoInteiro::Aplica(txtNumBemDSI, {QStringLiteral("000"), QStringLiteral("O número do bem não pode ser zero."), pq});
        // Same parameters as the integer bindings above; `inteiro` shows it padding "3" to "003"
        // and refusing "0".
        vut::CampoNumeroItem::Aplica(txtItemNFA, {QStringLiteral("000"), QStringLiteral("O número do item não pode ser zero."), pq});
        // No message and no pages are passed. The lookup shows its own `MOEDA` text, and
        // `moedaNaoTrocaPagina` shows that it switches no page.
        vut::CampoCodigoMoeda::Aplica(txtMoeda);
        // Bound to the date field, whose year decides between 3 and 4 digits. The string argument
        // feeds the CFOP check; `cfopEData` shows "4102" and "902" refused while "1102", "5102"
        // and "6102" pass.
        vut::CampoCFOP::Aplica(txtCFOP, {mskData, QStringLiteral("12356"), pq});
        vut::CampoSerieNotaFiscal::Aplica(txtSerie, {SERIE_ZERO, pq});
        // The date is bound back to the CFOP, so leaving either side can raise the other's
        // message. Its page lists name the outer tab only, which is why date messages leave "1/0"
        // while a following CFOP message ends at "1/1".
        vut::CampoDataNotaFiscal::Aplica(mskData, {txtCFOP, {{tabDeclaracao, 1}}, {{tabDeclaracao, 1}}, pq});
    }

    // Name-to-field map used by the data-driven tests to pick a field from a row string. It is
    // rebuilt on every call. Fields not listed (NCM fields, `txtOutro`) are reached through the
    // members.
    QMap<QString, plat::CampoTexto*> campos() const
    {
        return {{"mskNumDI", mskNumDI},       {"txtNumDSI", txtNumDSI},
                {"txtAnoDI", txtAnoDI},       {"txtOrgaoDI", txtOrgaoDI},
                {"txtSequencialDI", txtSequencialDI}, {"txtAnoDSI", txtAnoDSI},
                {"txtOrgaoDSI", txtOrgaoDSI}, {"txtSequencialDSI", txtSequencialDSI},
                {"txtAnoComFaixa", txtAnoComFaixa}, {"txtAdicaoDI", txtAdicaoDI},
                {"txtItemDI", txtItemDI},     {"txtNumBemDSI", txtNumBemDSI},
                {"txtItemNFA", txtItemNFA},   {"txtMoeda", txtMoeda},
                {"txtCFOP", txtCFOP},         {"txtSerie", txtSerie},
                {"mskData", mskData}};
    }
    // A name not in the map gives a null pointer, because `QMap::value` returns a default-built
    // value.
    plat::CampoTexto* campo(const QString& nome) const { return campos().value(nome); }

    // The outer and inner page, "1/1".
    QString paginas() const
    {
        // Outer index, then inner. For example, the product sub-page in front gives "1/0".
        return QStringLiteral("%1/%2").arg(tabDeclaracao->tab()).arg(tabProdutoEstrangeiro->tab());
    }

    // Only for tests that look at the real focus. The window is shown and activated first, and
    // then the documents page is put in front ("1/1") so that its fields can take the focus;
    // `moeda` relies on these pages still being "1/1" at its end.
    void mostra()
    {
        resize(700, 700);
        show();
        QApplication::setActiveWindow(this);
        QVERIFY(QTest::qWaitForWindowActive(this));
        tabDeclaracao->setTab(1);
        tabProdutoEstrangeiro->setTab(1);
    }
};

// Every box, with the pages in front when it came up.
class Avisos {
public:
    // Swaps in a responder that records each box and the pages in front at that moment, and
    // answers OK so no box waits for a user. The previous responder is kept for the destructor.
    // The lambda holds the window by reference, so an `Avisos` must not outlive the window it was
    // built with.
    explicit Avisos(const JanelaTeste& j)
    {
        m_anterior = plat::DefineRespondedor([this, &j](const plat::PedidoMensagem& p) {
            m_pedidos << p;
            m_paginas << j.paginas();
            return plat::Resposta::OK;
        });
    }
    // Puts back the responder that was active before, so boxes from the next test are not recorded
    // here.
    ~Avisos() { plat::DefineRespondedor(m_anterior); }
    // Texts in the order the boxes came up; `cfopEData` relies on that order for its pairs of
    // messages.
    QStringList textos() const
    {
        QStringList r;
        for (const auto& p : m_pedidos)
            r << p.texto;
        return r;
    }
    int quantidade() const { return int(m_pedidos.size()); }
    // Pages in front at each box.
    QStringList paginas() const { return m_paginas; }
    // Every box critical, with OK and the system's title.
    bool todosCriticos() const
    {
        for (const auto& p : m_pedidos)
            if (p.icone != plat::Icone::Critico || p.botoes != plat::Botoes::OK || p.titulo != vut::TITULO_SISTEMA)
                return false;
        return true;
    }
    // Forgets what was recorded but keeps the responder installed, so only the boxes raised after
    // this call are checked.
    void limpa()
    {
        m_pedidos.clear();
        m_paginas.clear();
    }

private:
    QList<plat::PedidoMensagem> m_pedidos;
    QStringList m_paginas;
    plat::Respondedor m_anterior;
};

// Focus events fed to a field of the hidden window: its entry and leave steps run as when the
// user tabs in and out.
void Entra(QWidget* campo)
{
    // `sendEvent` delivers the event at once to that widget alone. The application's focus widget
    // does not change, so the entry step runs even on the hidden window.
    QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(campo, &e);
}

void Sai(QWidget* campo)
{
    // Runs the field's leave check without moving the focus anywhere, so no other field's entry or
    // leave step runs with it.
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(campo, &e);
}

// Typing that also reaches letters outside ASCII, as a keyboard with them types them.
void Digita(QWidget* campo, const QString& texto)
{
    // ASCII characters go through `keyClick`. Others, such as "ç" or "ß", are sent with
    // `Key_unknown` and the character as event text, which is what a line edit inserts.
    for (QChar c : texto) {
        if (c.unicode() < 128)
            QTest::keyClick(campo, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Nine digits completed with their check digit of `tipo`, or with a wrong one.
QString ComDigito(const QString& inicio, const QString& tipo, bool certo)
{
    // Tries the digits 0 to 9 in order and returns the first whose check result equals `certo`.
    // For example, "071234567" gives a ten-digit number with a right or a wrong tenth digit;
    // "0712" gives five digits. An empty string comes back if no digit matches.
    for (int d = 0; d <= 9; ++d) {
        const QString numero = inicio + QString::number(d);
        if (vut::ValidaDigitoVerificador(numero, tipo) == certo)
            return numero;
    }
    return {};
}

} // namespace

// QTest calls `init` before and `cleanup` after every test function and every data row, so each
// case starts on a new window showing "0/0" with empty fields.
class TesteRegrasDocumento : public QObject {
    Q_OBJECT

    std::unique_ptr<JanelaTeste> j;

private slots:
    void init() { j = std::make_unique<JanelaTeste>(); }
    void cleanup() { j.reset(); }

    // Typed digit by digit, then left: the message at the tenth digit switches no page; the
    // DI number's leave check brings its pages forward before its message.
    void numeroDI_data()
    {
        // Target field, digits typed, message expected at the tenth digit, and message expected on
        // leaving.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("aoDigitar");
        QTest::addColumn<QString>("aoSair");
        QTest::addColumn<QString>("paginasNaSaida"); // at the leave message, and after it
        const QString di = QStringLiteral("mskNumDI");
        const QString dsi = QStringLiteral("txtNumDSI");
        const QString nove = QStringLiteral("071234567");
        // "0/0" with no leave message means the leave check switched no page. A refused DI ends at
        // "1/1" because only the DI binding has the page path.
        QTest::newRow("DI certa") << di << ComDigito(nove, "DI", true) << "" << "" << "0/0";
        QTest::newRow("DI décimo errado") << di << ComDigito(nove, "DI", false) << DI_INVALIDA << DI_INVALIDA << "1/1";
        // Five digits never reach the tenth-digit check, so no message comes while typing. On
        // leaving, the DI checks the incomplete number's digit, and the DSI does not check it.
        QTest::newRow("DI incompleta, dígito errado") << di << ComDigito("0712", "DI", false) << "" << DI_INVALIDA
                                                      << "1/1";
        QTest::newRow("DI incompleta, dígito certo") << di << ComDigito("0712", "DI", true) << "" << "" << "0/0";
        QTest::newRow("DI zeros") << di << "0000000000" << DI_INVALIDA << DI_INVALIDA << "1/1";
        QTest::newRow("DSI certa") << dsi << ComDigito(nove, "DSI", true) << "" << "" << "0/0";
        QTest::newRow("DSI décimo errado") << dsi << ComDigito(nove, "DSI", false) << DSI_INVALIDA << DSI_INVALIDA
                                           << "0/0";
        QTest::newRow("DSI incompleta não se testa") << dsi << ComDigito("0712", "DSI", false) << "" << "" << "0/0";
        // Ten zeros are refused at the tenth digit and accepted on leaving; the two checks of the
        // DSI differ on this input.
        QTest::newRow("DSI zeros: recusada ao digitar, aceita ao sair") << dsi << "0000000000" << DSI_INVALIDA << ""
                                                                        << "0/0";
    }
    void numeroDI()
    {
        QFETCH(QString, campo);
        QFETCH(QString, digitado);
        QFETCH(QString, aoDigitar);
        QFETCH(QString, aoSair);
        QFETCH(QString, paginasNaSaida);
        auto* c = static_cast<plat::CampoMascarado*>(j->campo(campo));
        // "##/#######-#" holds 2 + 7 + 1 = 10 digits, the length `ComDigito` builds from nine.
        QCOMPARE(c->mascara(), QStringLiteral("##/#######-#"));
        Avisos avisos(*j);
        // The trailing "a-" must not enter, since `digitos()` is then compared with the digits
        // alone. This also covers keys typed after the number is full.
        QTest::keyClicks(c, digitado + QStringLiteral("a-"));
        QCOMPARE(c->digitos(), digitado);
        QCOMPARE(avisos.textos(), aoDigitar.isEmpty() ? QStringList() : QStringList{aoDigitar});
        // The message at the tenth digit switches no page, even for the DI binding, which has the
        // page path.
        QCOMPARE(j->paginas(), QStringLiteral("0/0"));

        avisos.limpa();
        Sai(c);
        QCOMPARE(avisos.textos(), aoSair.isEmpty() ? QStringList() : QStringList{aoSair});
        // Pages at the box are checked only when one came up. The final pages below equal them, so
        // the switch happens before the box and nothing changes afterwards.
        if (!aoSair.isEmpty())
            QCOMPARE(avisos.paginas(), QStringList{paginasNaSaida});
        QVERIFY(avisos.todosCriticos());
        QCOMPARE(j->paginas(), paginasNaSaida);
        QCOMPARE(c->digitos(), digitado); // a refused number stays
    }

    // A wrong tenth digit keeps the focus in the number.
    void numeroDIFocoNoDecimoDigito()
    {
        // Shows the window so that the real focus can be checked. Ten zeros raise the message at
        // the tenth digit; the Tab then runs the leave check, which raises a second message and
        // keeps the focus in the number.
        teste::Mensagens m;
        j->mostra();
        j->mskNumDI->setFocus();
        QTest::keyClicks(j->mskNumDI, QStringLiteral("0000000000"));
        QCOMPARE(m.textos(), QStringList{DI_INVALIDA});
        QCOMPARE(QApplication::focusWidget(), j->mskNumDI);
        QTest::keyClick(j->mskNumDI, Qt::Key_Tab);
        QCOMPARE(m.quantidade(), 2);
        QCOMPARE(QApplication::focusWidget(), j->mskNumDI);
    }

    // A number written by the page (a grid row loaded) is checked as a typed one.
    void numeroEscritoPorCodigo()
    {
        Avisos avisos(*j);
        // Written by code, a wrong DI and a wrong DSI each raise their message. The right DSI that
        // follows raises none, so exactly two texts are expected.
        j->mskNumDI->defineTexto(ComDigito(QStringLiteral("071234567"), QStringLiteral("DI"), false));
        j->txtNumDSI->defineTexto(ComDigito(QStringLiteral("071234567"), QStringLiteral("DSI"), false));
        j->txtNumDSI->defineTexto(ComDigito(QStringLiteral("071234567"), QStringLiteral("DSI"), true));
        QCOMPARE(avisos.textos(), (QStringList{DI_INVALIDA, DSI_INVALIDA}));
        // The check run on written text is the tenth-digit one, which switches no page, so "0/0"
        // holds even after the DI message.
        QCOMPARE(j->paginas(), QStringLiteral("0/0"));
    }

    void anterior1997_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("ano DI zero") << "txtAnoDI" << "00" << ZERO;
        QTest::newRow("ano DI curto") << "txtAnoDI" << "7" << INVALIDO;
        QTest::newRow("ano DI") << "txtAnoDI" << "96" << "";
        QTest::newRow("órgão DI zero") << "txtOrgaoDI" << "0" << ZERO;
        QTest::newRow("órgão DI curto") << "txtOrgaoDI" << "123456" << INVALIDO;
        QTest::newRow("órgão DI") << "txtOrgaoDI" << "1234567" << "";
        QTest::newRow("seqüencial DI curto") << "txtSequencialDI" << "12345" << SEIS_DIGITOS;
        QTest::newRow("seqüencial DI zeros") << "txtSequencialDI" << "000000" << ZERO;
        // A single "0" gets `ZERO` rather than `SEIS_DIGITOS`: the zero check comes before the
        // length check.
        QTest::newRow("seqüencial DI um zero") << "txtSequencialDI" << "0" << ZERO;
        QTest::newRow("seqüencial DI") << "txtSequencialDI" << "000123" << "";
        QTest::newRow("ano DSI zero passa") << "txtAnoDSI" << "00" << "";
        QTest::newRow("ano DSI curto") << "txtAnoDSI" << "7" << INVALIDO;
        QTest::newRow("órgão DSI zeros") << "txtOrgaoDSI" << "0000000" << "O campo orgão não pode ser igual a zero.";
        QTest::newRow("órgão DSI curto") << "txtOrgaoDSI" << "12" << INVALIDO;
        QTest::newRow("seqüencial DSI zeros") << "txtSequencialDSI" << "000000"
                                              << "O campo seqüencial não pode ser igual a zeros.";
        QTest::newRow("seqüencial DSI curto") << "txtSequencialDSI" << "1" << SEIS_DIGITOS;
        QTest::newRow("seqüencial DSI") << "txtSequencialDSI" << "654321" << "";
        // Rows for the ranged ano: below and above the range, the lower bound itself, and "00",
        // which takes the zero message before any range check.
        QTest::newRow("ano fora da faixa") << "txtAnoComFaixa" << "49" << INVALIDO;
        QTest::newRow("ano depois da faixa") << "txtAnoComFaixa" << "97" << INVALIDO;
        QTest::newRow("ano na faixa") << "txtAnoComFaixa" << "50" << "";
        QTest::newRow("ano zero antes da faixa") << "txtAnoComFaixa" << "00" << "Campo deve ser maior que zero.";
    }
    void anterior1997()
    {
        QFETCH(QString, campo);
        QFETCH(QString, digitado);
        QFETCH(QString, mensagem);
        auto* c = j->campo(campo);
        Avisos avisos(*j);
        // Space, letter and comma are typed after the digits and must be refused, since the text
        // is compared with the digits alone.
        QTest::keyClicks(c, digitado + QStringLiteral(" a,"));
        QCOMPARE(c->texto(), digitado);
        Sai(c);
        QCOMPARE(avisos.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QVERIFY(avisos.todosCriticos());
        // A leave message comes with the documents page in front; with no message the pages stay
        // at "0/0".
        QCOMPARE(j->paginas(), mensagem.isEmpty() ? QStringLiteral("0/0") : QStringLiteral("1/1"));
        QCOMPARE(c->texto(), digitado); // nothing padded, nothing cleared
    }

    // Only the DSI bindings, whose fourth parameter is `true`, select the text on entry.
    void anterior1997SelecaoNaEntrada_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<bool>("seleciona");
        QTest::newRow("ano DI") << "txtAnoDI" << false;
        QTest::newRow("órgão DI") << "txtOrgaoDI" << false;
        QTest::newRow("seqüencial DI") << "txtSequencialDI" << false;
        QTest::newRow("ano DSI") << "txtAnoDSI" << true;
        QTest::newRow("órgão DSI") << "txtOrgaoDSI" << true;
        QTest::newRow("seqüencial DSI") << "txtSequencialDSI" << true;
    }
    void anterior1997SelecaoNaEntrada()
    {
        QFETCH(QString, campo);
        QFETCH(bool, seleciona);
        auto* c = j->campo(campo);
        c->defineTexto(QStringLiteral("12"));
        // With the caret at 0 and nothing selected, any selection after `Entra` comes from the
        // entry step itself.
        c->setCursorPosition(0);
        Entra(c);
        QCOMPARE(c->selectedText(), seleciona ? QStringLiteral("12") : QString());
    }

    void inteiro_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("fica");
        QTest::newRow("adição preenchida") << "txtAdicaoDI" << "5" << "" << "005";
        // Letters and signs are refused as typed, leaving "12", which is padded to "012" on
        // leaving.
        QTest::newRow("adição, letras e sinais não entram") << "txtAdicaoDI" << "1a-2" << "" << "012";
        QTest::newRow("adição zero") << "txtAdicaoDI" << "0" << ZERO << "0";
        QTest::newRow("adição zeros") << "txtAdicaoDI" << "000" << ZERO << "000";
        // An empty field is neither padded nor refused.
        QTest::newRow("adição vazia") << "txtAdicaoDI" << "" << "" << "";
        QTest::newRow("adição com zero à esquerda") << "txtAdicaoDI" << "012" << "" << "012";
        QTest::newRow("item da adição") << "txtItemDI" << "7" << "" << "07";
        QTest::newRow("item da adição zero") << "txtItemDI" << "00" << ZERO << "00";
        QTest::newRow("bem") << "txtNumBemDSI" << "12" << "" << "012";
        QTest::newRow("bem zero") << "txtNumBemDSI" << "0" << "O número do bem não pode ser zero." << "0";
        QTest::newRow("item da NF") << "txtItemNFA" << "3" << "" << "003";
        QTest::newRow("item da NF, letra desfeita") << "txtItemNFA" << "a3" << "" << "003";
        QTest::newRow("item da NF, vírgula desfeita") << "txtItemNFA" << "1,2" << "" << "012";
        QTest::newRow("item da NF zero") << "txtItemNFA" << "0" << "O número do item não pode ser zero." << "0";
    }
    // Types, then leaves, and checks the message, the pages, the final text and how many `Change`
    // signals the leave step emits.
    void inteiro()
    {
        QFETCH(QString, campo);
        QFETCH(QString, digitado);
        QFETCH(QString, mensagem);
        QFETCH(QString, fica);
        auto* c = j->campo(campo);
        Avisos avisos(*j);
        int mudancas = 0;
        // The field itself is the context object, so the connection ends when the window is
        // destroyed in `cleanup`.
        connect(c, &plat::CampoTexto::Change, c, [&] { ++mudancas; });
        QTest::keyClicks(c, digitado);
        // Changes made while typing are not counted; only the leave step's writes are, and there
        // may be at most one, for example "5" becoming "005" in one step.
        mudancas = 0;
        Sai(c);
        QCOMPARE(avisos.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QVERIFY(avisos.todosCriticos());
        QCOMPARE(j->paginas(), mensagem.isEmpty() ? QStringLiteral("0/0") : QStringLiteral("1/1"));
        QCOMPARE(c->texto(), fica);
        QVERIFY(mudancas <= 1); // the padded form is written once
    }

    // A paste that brings more than a whole number is taken back to its leading digits.
    void coladoDesfeito_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("colado");
        // Six bindings times two clipboard texts gives twelve rows; each paste must leave "1".
        for (const char* campo : {"txtAdicaoDI", "txtItemNFA", "txtAnoDSI", "txtSequencialDI", "txtMoeda", "txtCFOP"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 1a").arg(QLatin1String(campo)))) << campo << "1a";
            QTest::newRow(qPrintable(QStringLiteral("%1 1,2").arg(QLatin1String(campo)))) << campo << "1,2";
        }
    }
    void coladoDesfeito()
    {
        QFETCH(QString, campo);
        QFETCH(QString, colado);
        teste::Mensagens m;
        auto* c = j->campo(campo);
        QApplication::clipboard()->setText(colado);
        // "1a" and "1,2" both come back as "1", and no box comes up. For `txtMoeda`, one character
        // is below the three that start a lookup.
        c->colaLimitado();
        QCOMPARE(c->texto(), QStringLiteral("1"));
        QCOMPARE(m.quantidade(), 0);
    }

    // A field emptied by code takes no character from the field that has the focus.
    void esvaziadoPorCodigoNaoMexeNoOutro_data()
    {
        QTest::addColumn<QString>("campo");
        for (const char* campo : {"txtAdicaoDI", "txtItemNFA", "txtAnoDI", "txtAnoDSI", "txtMoeda", "txtCFOP",
                                  "txtSerie", "mskNumDI", "txtNumDSI"})
            QTest::newRow(campo) << campo;
    }
    void esvaziadoPorCodigoNaoMexeNoOutro()
    {
        QFETCH(QString, campo);
        // Shows the window so the focus is real. After the field is emptied by code, `qWait(0)`
        // processes pending events, so any step the rule defers runs before the checks; `txtOutro`
        // must still hold "abc" and the focus, and no box may come up.
        teste::BancoTeste banco;
        teste::Mensagens m;
        j->mostra();
        auto* c = j->campo(campo);
        c->defineTexto(QStringLiteral("12"));
        j->txtOutro->setFocus();
        QTest::keyClicks(j->txtOutro, QStringLiteral("abc"));
        c->defineTexto(QString());
        QTest::qWait(0);
        QCOMPARE(c->texto(), QString());
        QCOMPARE(j->txtOutro->texto(), QStringLiteral("abc"));
        QCOMPARE(QApplication::focusWidget(), j->txtOutro);
        QCOMPARE(m.quantidade(), 0);
    }

    // Looked up at three characters, however they got there: typed or written by code.
    void moeda_data()
    {
        QTest::addColumn<bool>("digitado");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("recusado");
        // "999" is not in the table the test fills, so it is refused; "220" is the one row
        // inserted.
        QTest::newRow("digitado desconhecido") << true << "999" << true;
        QTest::newRow("digitado conhecido") << true << "220" << false;
        QTest::newRow("escrito conhecido") << false << "220" << false;
        QTest::newRow("escrito desconhecido") << false << "999" << true;
        // One or two characters start no lookup, so no message comes.
        QTest::newRow("um dígito") << true << "9" << false;
        QTest::newRow("dois dígitos") << true << "99" << false;
        // Letters and the sign are refused, leaving "220", which is found.
        QTest::newRow("letras não entram") << true << "2a2-0" << false;
    }
    void moeda()
    {
        QFETCH(bool, digitado);
        QFETCH(QString, codigo);
        QFETCH(bool, recusado);
        teste::BancoTeste banco;
        // The only currency row in the test database; every other three-digit code is unknown to
        // the lookup.
        vut::ExecutaSQL(vut::cn, vut::Sql(QStringLiteral("INSERT INTO MOEDA (CD_MOEDA, NM_MOEDA) VALUES (?, ?)"),
                                          {QStringLiteral("220"), QStringLiteral("DOLAR DOS EUA")}));
        j->mostra();
        Avisos avisos(*j);
        // Typed with the focus in the field, or written by code while `txtOutro` has the focus.
        if (digitado) {
            j->txtMoeda->setFocus();
            QTest::keyClicks(j->txtMoeda, codigo);
        } else {
            j->txtOutro->setFocus();
            j->txtMoeda->defineTexto(codigo);
        }
        QCOMPARE(avisos.textos(), recusado ? QStringList{MOEDA} : QStringList());
        QVERIFY(avisos.todosCriticos());
        // A refused code pulls the focus into the currency field even when it was written from
        // elsewhere, selects the whole code and leaves it in place.
        if (recusado) {
            QCOMPARE(QApplication::focusWidget(), j->txtMoeda);
            QCOMPARE(j->txtMoeda->selectedText(), codigo);
            QCOMPARE(j->txtMoeda->texto(), codigo);
        } else {
            QCOMPARE(QApplication::focusWidget(), digitado ? j->txtMoeda : j->txtOutro);
        }
        // Leaving checks nothing, and no page is switched by the lookup.
        avisos.limpa();
        // Tab from wherever the focus ended raises no box, and the pages set by `mostra` stay at
        // "1/1".
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(avisos.quantidade(), 0);
        QCOMPARE(j->paginas(), QStringLiteral("1/1"));
    }

    // The pages switched by the lookup: none, also when the box lies on a page not in front.
    void moedaNaoTrocaPagina()
    {
        teste::BancoTeste banco;
        Avisos avisos(*j);
        // On the hidden window the documents page is not in front ("0/0"), and the lookup message
        // comes up without switching to it.
        j->txtMoeda->defineTexto(QStringLiteral("999"));
        QCOMPARE(avisos.textos(), QStringList{MOEDA});
        QCOMPARE(j->paginas(), QStringLiteral("0/0"));
    }

    // The CFOP and the emission date of one invoice, left one after the other.
    void cfopEData_data()
    {
        // Date digits, CFOP text, which field is left, the texts expected in order, the pages in
        // front at each text, and the pages at the end.
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("cfop");
        QTest::addColumn<QString>("sai");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QStringList>("paginas"); // in front at each message
        QTest::addColumn<QString>("paginasFinais");
        const QStringList nenhuma;
        const QString cfop = QStringLiteral("cfop");
        const QString data = QStringLiteral("data");
        // 2002 with four digits: `CFOP_3`, shown at "0/0", and then the documents page is in front
        // ("1/1").
        QTest::newRow("2002 com 4 dígitos") << "15032002" << "1102" << cfop << QStringList{CFOP_3}
                                            << QStringList{"0/0"} << "1/1";
        QTest::newRow("2002 com 3 dígitos") << "15032002" << "102" << cfop << nenhuma << nenhuma << "0/0";
        QTest::newRow("2003 com 3 dígitos") << "15032003" << "102" << cfop << QStringList{CFOP_4}
                                            << QStringList{"0/0"} << "1/1";
        QTest::newRow("2003 com 4 dígitos") << "15032003" << "5102" << cfop << nenhuma << nenhuma << "0/0";
        for (const char* primeiro : {"4", "7", "8", "9", "0"}) {
            QTest::newRow(qPrintable(QStringLiteral("2003 começando com %1").arg(QLatin1String(primeiro))))
                << "15032003" << QString(QLatin1String(primeiro)) + "102" << cfop << QStringList{INVALIDO}
                << QStringList{"0/0"} << "1/1";
        }
        QTest::newRow("2002 começando com 4") << "15032002" << "402" << cfop << QStringList{INVALIDO}
                                              << QStringList{"0/0"} << "1/1";
        // With no date, either length passes. Only a wrong length ("12") or a refused first digit
        // raises `INVALIDO`.
        QTest::newRow("sem data, 3 dígitos") << "" << "102" << cfop << nenhuma << nenhuma << "0/0";
        QTest::newRow("sem data, 4 dígitos") << "" << "6102" << cfop << nenhuma << nenhuma << "0/0";
        QTest::newRow("sem data, curto") << "" << "12" << cfop << QStringList{INVALIDO} << QStringList{"0/0"}
                                         << "1/1";
        QTest::newRow("sem data, começando com 9") << "" << "902" << cfop << QStringList{INVALIDO}
                                                   << QStringList{"0/0"} << "1/1";
        QTest::newRow("CFOP vazio") << "15032003" << "" << cfop << nenhuma << nenhuma << "0/0";

        QTest::newRow("data depois do CFOP, 2003") << "15032003" << "102" << data << QStringList{CFOP_4}
                                                   << QStringList{"0/0"} << "1/1";
        QTest::newRow("data depois do CFOP, 2002") << "15032002" << "1102" << data << QStringList{CFOP_3}
                                                   << QStringList{"0/0"} << "1/1";
        QTest::newRow("data e CFOP de acordo") << "31122002" << "102" << data << nenhuma << nenhuma << "0/0";
        // February has no 31st. The date's own pages are outer tab 1 only, so the end is "1/0".
        QTest::newRow("dia que o mês não tem") << "31022005" << "" << data << QStringList{DATA_INVALIDA}
                                               << QStringList{"0/0"} << "1/0";
        QTest::newRow("data incompleta") << "150320" << "" << data << QStringList{DATA_INVALIDA}
                                         << QStringList{"0/0"} << "1/0";
        // The impossible date is reported first, at "0/0". The year 2005 still reaches the CFOP
        // check, which refuses the 3-digit "102" at "1/0" and ends at "1/1".
        QTest::newRow("data impossível, depois o CFOP")
            << "31022005" << "102" << data << QStringList{DATA_INVALIDA, CFOP_4} << QStringList{"0/0", "1/0"} << "1/1";
        QTest::newRow("ano de 1955") << "15031955" << "" << data << QStringList{ANO_1970} << QStringList{"0/0"}
                                     << "1/0";
        // 1969 is refused for the year alone: the 4-digit CFOP that a year before 2003 would
        // refuse raises no second message.
        QTest::newRow("ano de 1969, sem mensagem do CFOP") << "15031969" << "1102" << data << QStringList{ANO_1970}
                                                           << QStringList{"0/0"} << "1/0";
        // A year before 1950 counts as an invalid date rather than an early year.
        QTest::newRow("antes de 1950") << "15031949" << "" << data << QStringList{DATA_INVALIDA}
                                       << QStringList{"0/0"} << "1/0";
        QTest::newRow("1970 passa") << "01011970" << "102" << data << nenhuma << nenhuma << "0/0";
        QTest::newRow("data vazia") << "" << "1102" << data << nenhuma << nenhuma << "0/0";
    }
    void cfopEData()
    {
        QFETCH(QString, data);
        QFETCH(QString, cfop);
        QFETCH(QString, sai);
        QFETCH(QStringList, mensagens);
        QFETCH(QStringList, paginas);
        QFETCH(QString, paginasFinais);
        QCOMPARE(j->mskData->mascara(), QStringLiteral("##/##/####"));
        Avisos avisos(*j);
        // Both fields are written by code before either is left, so the leave check sees the pair
        // as a whole.
        j->mskData->defineTexto(data);
        j->txtCFOP->defineTexto(cfop);
        // The cast gives both branches of the conditional one pointer type.
        Sai(sai == QLatin1String("cfop") ? static_cast<QWidget*>(j->txtCFOP) : j->mskData);
        QCOMPARE(avisos.textos(), mensagens);
        QCOMPARE(avisos.paginas(), paginas);
        QVERIFY(avisos.todosCriticos());
        QCOMPARE(j->paginas(), paginasFinais);
        // Neither check clears or pads the refused values.
        QCOMPARE(j->mskData->digitos(), data);
        QCOMPARE(j->txtCFOP->texto(), cfop);
    }

    // Where the focus ends: the CFOP after a CFOP message from the date; the focus moves run
    // no other leave check (the série after the date holds a refused zero).
    void dataLevaOFocoAoCFOP_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("cfop");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QString>("foco");
        QTest::newRow("data impossível, CFOP de 3") << "31022005" << "102" << QStringList{DATA_INVALIDA, CFOP_4}
                                                    << "txtCFOP";
        QTest::newRow("2003, CFOP de 3") << "15032003" << "102" << QStringList{CFOP_4} << "txtCFOP";
        QTest::newRow("data impossível sem CFOP") << "31022005" << "" << QStringList{DATA_INVALIDA} << "mskData";
        QTest::newRow("1969") << "15031969" << "1102" << QStringList{ANO_1970} << "mskData";
    }
    // Typing into the CFOP first and then moving the real focus to the date runs the CFOP's leave
    // check too. With "102" and no date it passes, so only the date's Tab can raise messages.
    void dataLevaOFocoAoCFOP()
    {
        QFETCH(QString, data);
        QFETCH(QString, cfop);
        QFETCH(QStringList, mensagens);
        QFETCH(QString, foco);
        j->mostra();
        Avisos avisos(*j);
        j->txtSerie->defineTexto(QStringLiteral("0"));
        j->txtCFOP->setFocus();
        QTest::keyClicks(j->txtCFOP, cfop);
        j->mskData->setFocus();
        QTest::keyClicks(j->mskData, data);
        QTest::keyClick(j->mskData, Qt::Key_Tab);
        QCOMPARE(avisos.textos(), mensagens);
        // A CFOP message sends the focus to the CFOP; a date message alone keeps it in the date.
        QCOMPARE(QApplication::focusWidget(), j->campo(foco));
    }

    void cfopVirgulaDesfeita()
    {
        // On the hidden window, the comma is refused as typed, leaving "102"; a later letter is
        // refused too.
        QTest::keyClicks(j->txtCFOP, QStringLiteral("1,02"));
        QCOMPARE(j->txtCFOP->texto(), QStringLiteral("102"));
        QTest::keyClicks(j->txtCFOP, QStringLiteral("a"));
        QCOMPARE(j->txtCFOP->texto(), QStringLiteral("102"));
    }

    void serie_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        QTest::addColumn<QString>("mensagem");
        // Letters are upper-cased as typed, including accented ones.
        QTest::newRow("minúsculas") << "ab1" << "AB1" << "";
        QTest::newRow("acentuadas") << "çã" << "ÇÃ" << "";
        QTest::newRow("caracteres especiais não entram") << "A-B.C/1'" << "ABC1" << "";
        // Only a série made of zeros is refused: "0" and "00" get the message, while "a0" and "0a"
        // pass.
        QTest::newRow("zero") << "0" << "0" << SERIE_ZERO;
        QTest::newRow("zeros") << "00" << "00" << SERIE_ZERO;
        QTest::newRow("letra e zero") << "a0" << "A0" << "";
        QTest::newRow("zero e letra") << "0a" << "0A" << "";
        // The space is kept, unlike the signs in the row above.
        QTest::newRow("com espaço") << "u 1" << "U 1" << "";
        // Capitals only where the record file carries them as one character.
        QTest::newRow("ß fica") << QString::fromUtf8("ß") << QString::fromUtf8("ß") << "";
        QTest::newRow("µ fica") << QString::fromUtf8("µ") << QString::fromUtf8("µ") << "";
        QTest::newRow("ƒ fica") << QString::fromUtf8("ƒ") << QString::fromUtf8("ƒ") << "";
        QTest::newRow("ÿ vira Ÿ") << QString::fromUtf8("ÿ") << QString::fromUtf8("Ÿ") << "";
        QTest::newRow("œ vira Œ") << QString::fromUtf8("œ") << QString::fromUtf8("Œ") << "";
        // The série takes at most five characters, so the sixth "ß" is refused.
        QTest::newRow("seis ß, cabem cinco") << QString::fromUtf8("ßßßßßß") << QString::fromUtf8("ßßßßß") << "";
        QTest::newRow("os cinco juntos") << QString::fromUtf8("aµƒÿœ") << QString::fromUtf8("AµƒŸŒ") << "";
    }
    void serie()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, fica);
        QFETCH(QString, mensagem);
        Avisos avisos(*j);
        // `Digita` is used so the non-ASCII rows reach the field as typed text.
        Digita(j->txtSerie, digitado);
        QCOMPARE(j->txtSerie->texto(), fica);
        // After every change the caret sits at the end of the text.
        QCOMPARE(j->txtSerie->cursorPosition(), int(fica.size()));
        Sai(j->txtSerie);
        QCOMPARE(avisos.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QVERIFY(avisos.todosCriticos());
        QCOMPARE(j->paginas(), mensagem.isEmpty() ? QStringLiteral("0/0") : QStringLiteral("1/1"));
        QCOMPARE(j->txtSerie->texto(), fica);
    }

    // A character typed in the middle is upper-cased and the caret goes back to the end.
    // (Text set by code into a field without the focus shows from its first character, so the
    // caret is checked with the focus in the série.)
    void serieCursorVoltaAoFim()
    {
        j->mostra();
        j->txtSerie->setFocus();
        QTest::keyClicks(j->txtSerie, QStringLiteral("ab"));
        j->txtSerie->home(false);
        QTest::keyClicks(j->txtSerie, QStringLiteral("c"));
        QCOMPARE(j->txtSerie->texto(), QStringLiteral("CAB"));
        QCOMPARE(j->txtSerie->cursorPosition(), 3);
        j->txtSerie->home(false);
        QTest::keyClicks(j->txtSerie, QStringLiteral("1"));
        QCOMPARE(j->txtSerie->texto(), QStringLiteral("1CAB"));
        QCOMPARE(j->txtSerie->cursorPosition(), 4);
        j->txtSerie->defineTexto(QStringLiteral("xy"));
        QCOMPARE(j->txtSerie->texto(), QStringLiteral("XY"));
        QCOMPARE(j->txtSerie->cursorPosition(), 2);
    }

    // An unknown NCM written by code while another field has the focus: one message, and the
    // focus in the NCM field where the binding asks for it; elsewhere it stays.
    void ncmDevolveOFoco_data()
    {
        QTest::addColumn<bool>("devolve");
        QTest::newRow("com o parâmetro") << true;
        QTest::newRow("sem o parâmetro") << false;
    }
    // Shows the window, puts the product sub-page in front ("1/0") and gives the focus to
    // `txtProduto`. An unknown code written by code then raises one message, leaves the pages and
    // the digits unchanged, and moves the focus into the NCM field only for the binding given the
    // parameter.
    void ncmDevolveOFoco()
    {
        QFETCH(bool, devolve);
        teste::BancoTeste banco;
        teste::Mensagens m;
        j->mostra();
        j->tabProdutoEstrangeiro->setTab(0);
        j->txtProduto->setFocus();
        auto* ncm = devolve ? j->mskNumNCM : j->mskNCMSemFoco;
        ncm->defineTexto(QStringLiteral("99999999"));
        QCOMPARE(m.textos(), QStringList{QStringLiteral("Código NCM não encontrado!")});
        QCOMPARE(QApplication::focusWidget(), devolve ? static_cast<QWidget*>(ncm) : j->txtProduto);
        QCOMPARE(j->paginas(), QStringLiteral("1/0"));
        QCOMPARE(ncm->digitos(), QStringLiteral("99999999"));
    }
};

// `QTEST_MAIN` creates the application object and runs every private slot as a test. The moc
// include is needed because the `Q_OBJECT` class is declared in this source file.
QTEST_MAIN(TesteRegrasDocumento)
#include "tst_regrasdocumento.moc"
