// The acquisition invoices of a foreign-product item on the individual declaration's
// "Documento de Origem" sub-page, driven as a user drives them: a stored declaration opened in
// its window, the sub-page entered by its tab, an item chosen (by code until the item choice is
// built), "NF" clicked, the invoice typed and each field left with Tab.
#include "CenarioPEIndividual.h"

#include "individual/NotasAquisicaoPEIndividual.h"
#include "platform/MessageBox.h"

#include <QGroupBox>
#include <QLabel>

using namespace vut;

namespace {

// Each text must match what the page's rule shows, accents and final period included, because the
// tests compare the recorded messages as whole strings.
const QString NUMERO_INVALIDO = QStringLiteral("Número da Nota Fiscal de entrada inválido.");
const QString SERIE_INVALIDA = QStringLiteral("Série da Nota Fiscal inválida.");
const QString DATA_INVALIDA = QStringLiteral("Data inválida.");
const QString ANO_1970 = QStringLiteral("Ano da Nota Fiscal deve ser igual ou superior a 1970.");
const QString SUPERIOR_2002 = QStringLiteral("Ano superior a 2002, informar CFOP com 4 dígitos.");
const QString ANTERIOR_2003 = QStringLiteral("Ano anterior a 2003, informar CFOP com 3 dígitos.");
const QString INVALIDO = QStringLiteral("Campo inválido.");
const QString MAIOR_QUE_ZERO = QStringLiteral("Campo deve ser maior que zero.");
const QString CNPJ_INVALIDO = QStringLiteral("CNPJ inválido.");
const QString FORMATO_9_5 = QStringLiteral("Formato inválido! Devem ser no máximo 9 inteiros e 5 decimais!");

// The elements by the names the tables use.
const QString NUMERO = QStringLiteral("mskProdutoEstrangeiroNFA(7)");
// Each name is the control's object name with its Index in parentheses. This is the form entrada
// rebuilds from objectName and the "Index" property, and the form teste::Controle resolves on the
// window.
const QString SERIE = QStringLiteral("txtProdutoEstrangeiroNFA(1)");
const QString DATA = QStringLiteral("mskProdutoEstrangeiroNFA(0)");
const QString ITEM = QStringLiteral("txtProdutoEstrangeiroNFA(2)");
const QString CFOP = QStringLiteral("txtProdutoEstrangeiroNFA(3)");
const QString CNPJ = QStringLiteral("mskProdutoEstrangeiroNFA(1)");
const QString QUANTIDADE = QStringLiteral("mskProdutoEstrangeiroNFA(2)");
const QString VALOR = QStringLiteral("mskProdutoEstrangeiroNFA(3)");
// The total field is never shown on this sub-page, so the tests reach it only by writing to it or
// emitting on it by code, never by typing or Tab.
const QString TOTAL = QStringLiteral("mskProdutoEstrangeiroNFA(6)");

using teste::pei::Executa;

// A stored invoice of item `item`; the columns the grid does not show are filled too, so that
// it lists only its own.
void NF(qint64 id, qint64 item, const QVariant& numero, const QVariant& serie, const QVariant& itemNF,
        const QVariant& cnpj)
{
    // Only the key, the item, the number, série, item number and CNPJ vary. A null QVariant for
    // the CNPJ is stored as null, which the grid row in grade then shows as empty text.
    Executa(QStringLiteral("INSERT INTO ITEM_NFA_PE_IND (ID_ITEM_NFA, ID_ITEM, NR_NF_AQUIS, NR_SERIE_NF_AQUIS, "
                           "NR_ITEM_NF_AQUIS, DT_EMISS_NF_AQUIS, CD_CFOP_NF_AQUIS, NR_CNPJ_FORNECEDOR, IND_DL_288_67, "
                           "IND_OBSOLE_RESIDUO, QT_PROD_UNID_NFS, VL_INS_PROD_UNID_NFS) "
                           "VALUES (?, ?, ?, ?, ?, '01012009', '5102', ?, 'S', 'N', '2,00000', '1,0000000')"),
            {id, item, numero, serie, itemNF, cnpj});
}

// This is the shared scenario with this sub-page's lookups added. Each test builds it from a
// function that stores the items and invoices, and reaches the opened window through j.
struct Cenario : teste::pei::Cenario {
    using teste::pei::Cenario::Cenario;

    // Returns null when no control has that name or the control is not a text field; regras checks
    // for that before typing. Masked fields pass, as mn's static casts to CampoTexto also show.
    plat::CampoTexto* campoNF(const QString& nome) const
    {
        return qobject_cast<plat::CampoTexto*>(teste::Controle(j, nome));
    }
    // tn and mn index the page's two control arrays directly, with the same numbers the names
    // carry in parentheses: tn(3) is CFOP and mn(7) is the number.
    plat::CampoTexto* tn(int i) const { return j->paginaPE->txtProdutoEstrangeiroNFA[i]; }
    plat::CampoMascarado* mn(int i) const { return j->paginaPE->mskProdutoEstrangeiroNFA[i]; }
    plat::Grade* gradeNF() const { return j->paginaPE->grdConsultaNFA_tabProdutoEstrangeiro; }
    // Clicks 5 pixels in from the left edge at half height, so the point falls inside the button
    // whatever its width or caption.
    void clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2)); }
    // The sub-page entered, the item at `indice` chosen by code with the kinds opened by hand,
    // as the item's own rule will open them, and "NF" clicked.
    void ateNF(int indice = 0)
    {
        // Tab 1 of the item tabs is the sub-page, and clicking it runs what a user's click runs.
        teste::ClicaAba(j->paginaPE->tabProdutoEstrangeiro, 1);
        // Choosing the item through setListIndex skips typing into the combo. Index 0 is the first
        // stored item, which is item 300 in these tests.
        j->paginaPE->cboItem->setListIndex(indice);
        // The three kind buttons are enabled here by hand, as the item's rule will enable them.
        // The click on NF below only takes effect on an enabled button.
        for (plat::BotaoOpcao* o :
             {j->paginaPE->optDI_tabProdutoEstrangeiro, j->paginaPE->optDSI_tabProdutoEstrangeiro, j->paginaPE->optNFA_tabProdutoEstrangeiro})
            o->setEnabled(true);
        clica(j->paginaPE->optNFA_tabProdutoEstrangeiro);
        // QVERIFY here returns only from ateNF, so a hidden frame marks the test failed while the
        // caller's own steps still run.
        QVERIFY(!j->paginaPE->fraNFA_tabProdutoEstrangeiro->isHidden());
    }
    // The three buttons Alterar, Excluir, Limpar as e (enabled) or d.
    QString botoesEdicao() const
    {
        // Gives one letter per button in the order Alterar, Excluir, Limpar: "ddd" means all three
        // are disabled, as grade expects after every load.
        QString r;
        for (const QWidget* b : {j->paginaPE->cmdAlterar_TabPE, j->paginaPE->cmdExcluir_TabPE, j->paginaPE->cmdLimpar_TabPE})
            r += b->isEnabled() ? QLatin1Char('e') : QLatin1Char('d');
        return r;
    }
    QStringList textos() const
    {
        // Nine texts in a fixed order: série, item and CFOP first, then date, CNPJ, quantity, unit
        // value, total and number. This is the order limpaCampos's cheios lists.
        QStringList r;
        for (int i : {1, 2, 3})
            r << tn(i)->texto();
        for (int i : {0, 1, 2, 3, 6, 7})
            r << mn(i)->texto();
        return r;
    }
    QString caixas() const
    {
        // Each box's value as a digit, Decreto-Lei first: "10" means Decreto-Lei is ticked and
        // obsolescence is clear, the state entrada finds at the start.
        return QStringLiteral("%1%2")
            .arg(j->paginaPE->chkDecretoLei28867_tabProdutoEstrangeiro_NFA->value())
            .arg(j->paginaPE->chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA->value());
    }
};

// "name=text" written by code into that field, or nothing.
void EscrevePar(const Cenario& c, const QString& par)
{
    // The name is the text before the first '=' and the value is all the text after it, so
    // "txtProdutoEstrangeiroNFA(3)=510" writes 510 into CFOP. An empty pair writes nothing and
    // leaves the fields as ateNF left them.
    if (!par.isEmpty())
        c.campoNF(par.section(QLatin1Char('='), 0, 0))->defineTexto(par.section(QLatin1Char('='), 1));
}

// As teste::Digita, a letter outside ASCII sent as the key a keyboard with that letter sends.
void Digita(plat::CampoTexto* campo, const QString& texto)
{
    // Typing the empty text first readies the field exactly as teste::Digita readies it, before
    // the keys are sent one by one.
    teste::Digita(campo, QString());
    for (QChar ch : texto) {
        // ASCII characters go through keyClick. Other letters, such as the ç and é of the série
        // row, go as Key_unknown carrying the letter as event text, so the field's rule receives
        // the character itself; in that row the rule drops them, leaving AB1.
        if (ch.unicode() < 0x80)
            QTest::keyClick(campo, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_unknown, QString(ch), {});
    }
}

} // namespace

// Drives the sub-page through the real window. Each test builds its own Cenario, and with it its
// own window.
class TesteNotasPEIndividual : public QObject {
    Q_OBJECT

private slots:
    // vHouveAlteracao is global, so each test starts it as false whatever the previous test's
    // edits left in it.
    void init() { vHouveAlteracao = false; }

    // Each field typed and left with Tab, with its pair (date or CFOP) written first where the
    // case needs one: the one message with its icon, the text it leaves, where the focus ends
    // (empty: it moved on), the sub-page still in front.
    void regras_data()
    {
        // Each row gives the field, an optional "name=text" pair written first, the keys typed,
        // the one expected message (or empty), that message's icon name, the text left in the
        // field, and the field holding the focus (or empty when the focus must have moved on).
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("par");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("icone");
        QTest::addColumn<QString>("fica");
        QTest::addColumn<QString>("foco");
        const QString critico = QStringLiteral("critico");
        // The number takes digits only and at most six. The seventh key is dropped, as are
        // letters, punctuation and spaces, leaving 123456 in both rows.
        QTest::newRow("número: sétimo dígito") << NUMERO << "" << "1234567" << "" << "" << "123456" << "";
        QTest::newRow("número: só dígitos") << NUMERO << "" << "1a2.3-4+5 6" << "" << "" << "123456" << "";
        // Six zeros fit the format but are refused when the field is left, and the focus stays on
        // the number.
        QTest::newRow("número de zeros") << NUMERO << "" << "000000" << NUMERO_INVALIDO << critico << "000000" << NUMERO;
        QTest::newRow("série em minúsculas") << SERIE << "" << "a1" << "" << "" << "A1" << "";
        QTest::newRow("série: só letras e dígitos") << SERIE << "" << "a b-1ç+é" << "" << "" << "AB1" << "";
        // A série made only of zeros, of any length, is refused. One letter alongside the zero
        // makes it valid, and lowercase comes out uppercase.
        QTest::newRow("série de zeros") << SERIE << "" << "000" << SERIE_INVALIDA << critico << "000" << SERIE;
        QTest::newRow("série zero") << SERIE << "" << "0" << SERIE_INVALIDA << critico << "0" << SERIE;
        QTest::newRow("série com letra e zero") << SERIE << "" << "a0" << "" << "" << "A0" << "";
        // The date shows with its slashes once left. The impossible 31/02/2005 gives only its own
        // message, not the year-CFOP mismatch that 01/01/2003 with 510 gives below.
        QTest::newRow("data impossível") << DATA << CFOP + "=510" << "31022005" << DATA_INVALIDA << critico
                                         << "31/02/2005" << DATA;
        QTest::newRow("ano 1969") << DATA << "" << "01011969" << ANO_1970 << critico << "01/01/1969" << DATA;
        // An empty date raises no check against the CFOP, even a CFOP of two digits.
        QTest::newRow("data em branco") << DATA << CFOP + "=51" << "" << "" << "" << "" << "";
        // The year decides the CFOP length: up to 2002 it must have three digits, from 2003 four.
        // The check runs whichever of the two fields is left, and in both cases the focus goes to
        // the CFOP.
        QTest::newRow("31/12/2002, CFOP de quatro, pela data")
            << DATA << CFOP + "=5102" << "31122002" << ANTERIOR_2003 << critico << "31/12/2002" << CFOP;
        QTest::newRow("01/01/2003, CFOP de três, pela data")
            << DATA << CFOP + "=510" << "01012003" << SUPERIOR_2002 << critico << "01/01/2003" << CFOP;
        QTest::newRow("31/12/2002, CFOP de quatro, pelo CFOP")
            << CFOP << DATA + "=31122002" << "5102" << ANTERIOR_2003 << critico << "5102" << CFOP;
        QTest::newRow("01/01/2003, CFOP de três, pelo CFOP")
            << CFOP << DATA + "=01012003" << "510" << SUPERIOR_2002 << critico << "510" << CFOP;
        QTest::newRow("31/12/2002, CFOP de três") << CFOP << DATA + "=31122002" << "510" << "" << "" << "510" << "";
        // Ten rows, CFOP 0102 to 9102 against a 2003 date. Only first digits 1, 2, 3, 5 and 6 are
        // accepted; 4102 gives "Campo inválido." and keeps the focus on the CFOP.
        for (char d = '0'; d <= '9'; ++d) {
            const bool aceito = QByteArrayLiteral("12356").contains(d);
            const QString cfop = QLatin1Char(d) + QStringLiteral("102");
            QTest::addRow("CFOP %s", qPrintable(cfop)) << CFOP << DATA + "=01012003" << cfop
                                                       << (aceito ? QString() : INVALIDO)
                                                       << (aceito ? QString() : critico) << cfop
                                                       << (aceito ? QString() : CFOP);
        }
        // The first-digit rule holds without a date, but the length rule needs one: 51 passes
        // alone and is refused against a 2003 date.
        QTest::newRow("CFOP 7102 sem data") << CFOP << "" << "7102" << INVALIDO << critico << "7102" << CFOP;
        QTest::newRow("CFOP de dois dígitos sem data") << CFOP << "" << "51" << "" << "" << "51" << "";
        QTest::newRow("CFOP de dois dígitos com data")
            << CFOP << DATA + "=01012003" << "51" << INVALIDO << critico << "51" << CFOP;
        // Non-digits are dropped as they are typed, so 5a1,0 keeps only 5, 1 and 0.
        QTest::newRow("CFOP: só dígitos") << CFOP << "" << "5a1,0" << "" << "" << "510" << "";
        // The item number is padded to three digits when left, and zero is refused.
        QTest::newRow("item 7") << ITEM << "" << "7" << "" << "" << "007" << "";
        QTest::newRow("item: só dígitos") << ITEM << "" << "a5" << "" << "" << "005" << "";
        QTest::newRow("item zero") << ITEM << "" << "0" << MAIOR_QUE_ZERO << critico << "0" << ITEM;
        // Both CNPJs fail with the same text, but all zeros is critical while a wrong check digit
        // warns with the exclamation icon. The mask's dots, slash and dash show either way.
        QTest::newRow("CNPJ de zeros") << CNPJ << "" << "00000000000000" << CNPJ_INVALIDO << critico
                                       << "00.000.000/0000-00" << CNPJ;
        QTest::newRow("CNPJ de dígito errado") << CNPJ << "" << "11222333000180" << CNPJ_INVALIDO << "exclamacao"
                                               << "11.222.333/0001-80" << CNPJ;
        QTest::newRow("CNPJ válido") << CNPJ << "" << "11222333000181" << "" << "" << "11.222.333/0001-81" << "";
        // The quantity keeps nine integers and five decimals. A sixth decimal is dropped, and a
        // tenth integer digit moves after the comma, so 1234567890 becomes 123456789,0.
        QTest::newRow("quantidade zero") << QUANTIDADE << "" << "0,00000" << MAIOR_QUE_ZERO << critico << "0,00000"
                                         << QUANTIDADE;
        QTest::newRow("quantidade: sexta decimal") << QUANTIDADE << "" << "1,123456" << "" << "" << "1,12345" << "";
        QTest::newRow("quantidade: décimo dígito") << QUANTIDADE << "" << "1234567890" << "" << ""
                                                   << "123456789,0" << "";
        // The unit value keeps seven decimals, so the eighth is dropped.
        QTest::newRow("valor unitário zero") << VALOR << "" << "0" << MAIOR_QUE_ZERO << critico << "0" << VALOR;
        QTest::newRow("valor unitário: oitava decimal") << VALOR << "" << "1,12345678" << "" << "" << "1,1234567" << "";
    }
    void regras()
    {
        QFETCH(QString, campo);
        QFETCH(QString, par);
        QFETCH(QString, digitado);
        QFETCH(QString, mensagem);
        QFETCH(QString, icone);
        QFETCH(QString, fica);
        QFETCH(QString, foco);
        // Each row gets a fresh window, so no earlier row's texts or messages carry over.
        Cenario c([] { Cenario::itemPE(300, QStringLiteral("001"), QStringLiteral("12345678"), false); });
        c.ateNF();
        // The pair is written by code before any typing, so its own rule runs without a Tab; any
        // messages it raises are cleared below.
        EscrevePar(c, par);
        plat::CampoTexto* w = c.campoNF(campo);
        QVERIFY(w);
        Digita(w, digitado);
        // The messages are cleared after typing, so only what leaving the field raises is
        // compared.
        c.mensagens.limpa();
        QTest::keyClick(w, Qt::Key_Tab);
        QCOMPARE(c.mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        if (!mensagem.isEmpty()) {
            // The icon and title are checked on the last message, which is the only one once the
            // text list has matched.
            QCOMPARE(teste::TextoIcone(c.mensagens.ultima().icone), icone);
            QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        }
        // The field keeps its text even when the value is refused; a failure does not clear it.
        QCOMPARE(w->texto(), fica);
        // "1/1" is the tab state ateNF leaves, and no message may change it.
        QCOMPARE(c.paginas(), QStringLiteral("1/1"));
        // An empty foco checks only that the focus left the field, not where it went.
        if (foco.isEmpty())
            QVERIFY(c.foco() != w);
        else
            QCOMPARE(c.foco(), teste::Controle(c.j, foco));
    }

    // The pages a failure brings forward, the field left while "Dados Gerais" and the item
    // sub-page are in front: both tabs, the two amounts' zero the PE page only, a format none.
    void paginasDaFalha_data()
    {
        // Here the text is written by code and the field is left by emitting LostFocus, with the
        // declaration on "Dados Gerais" and the item tabs on tab 0. paginas is the expected tab
        // state after the failure.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("par");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("paginas");
        QTest::addColumn<QString>("foco");
        // These failures bring both tabs back to the field and hand it the focus.
        QTest::newRow("número") << NUMERO << "" << "0" << NUMERO_INVALIDO << "1/1" << NUMERO;
        QTest::newRow("série") << SERIE << "" << "00" << SERIE_INVALIDA << "1/1" << SERIE;
        QTest::newRow("data") << DATA << "" << "31022005" << DATA_INVALIDA << "1/1" << DATA;
        QTest::newRow("ano") << DATA << "" << "01011969" << ANO_1970 << "1/1" << DATA;
        QTest::newRow("data contra CFOP") << DATA << CFOP + "=510" << "01012003" << SUPERIOR_2002 << "1/1" << CFOP;
        QTest::newRow("item") << ITEM << "" << "0" << MAIOR_QUE_ZERO << "1/1" << ITEM;
        QTest::newRow("CFOP") << CFOP << "" << "4102" << INVALIDO << "1/1" << CFOP;
        QTest::newRow("CNPJ de zeros") << CNPJ << "" << "00000000000000" << CNPJ_INVALIDO << "1/1" << CNPJ;
        QTest::newRow("CNPJ de dígito errado") << CNPJ << "" << "11222333000180" << CNPJ_INVALIDO << "1/1" << CNPJ;
        // A zero quantity or unit value brings the PE page forward but leaves the item tabs on tab
        // 0, hence "1/0".
        QTest::newRow("quantidade zero") << QUANTIDADE << "" << "0" << MAIOR_QUE_ZERO << "1/0" << QUANTIDADE;
        QTest::newRow("valor unitário zero") << VALOR << "" << "0" << MAIOR_QUE_ZERO << "1/0" << VALOR;
        // The total's failure brings both tabs forward but has no focus check.
        QTest::newRow("valor total zero") << TOTAL << "" << "0" << MAIOR_QUE_ZERO << "1/1" << "";
        // Ten integers fail the format check, which moves no tab, hence "0/0" and no focus check.
        QTest::newRow("quantidade de dez inteiros") << QUANTIDADE << "" << "1234567890,5" << FORMATO_9_5 << "0/0" << "";
    }
    void paginasDaFalha()
    {
        QFETCH(QString, campo);
        QFETCH(QString, par);
        QFETCH(QString, valor);
        QFETCH(QString, mensagem);
        QFETCH(QString, paginas);
        QFETCH(QString, foco);
        Cenario c([] { Cenario::itemPE(300, QStringLiteral("001"), QStringLiteral("12345678"), false); });
        c.ateNF();
        EscrevePar(c, par);
        plat::CampoTexto* w = c.campoNF(campo);
        // The text is written by code, not typed, so it reaches the rule whole and nothing leaves
        // the field yet.
        w->defineTexto(valor);
        // Both tab strips are put on tab 0 so that any page the failure brings forward shows in
        // paginas.
        c.j->paginaPE->tabProdutoEstrangeiro->setTab(0);
        c.j->tabDeclaracao->setTab(0);
        c.mensagens.limpa();
        // The field is out of sight and cannot be left by keys, so its LostFocus is emitted
        // directly.
        emit w->LostFocus();
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.paginas(), paginas);
        // The invisible total cannot take the focus; the format check gives none back when the
        // field is out of sight.
        if (!foco.isEmpty())
            QCOMPARE(c.foco(), teste::Controle(c.j, foco));
    }

    // While a stored declaration loads, the number's and the amounts' change rules stand still
    // and take a written text whole; the série's has no such guard.
    void guardaDeCarga_data()
    {
        // escrito is written once with the loading flag set, expecting carregando, and once after
        // the flag is cleared, expecting depois.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("escrito");
        QTest::addColumn<QString>("carregando");
        QTest::addColumn<QString>("depois");
        // While loading, the number keeps seven digits; afterwards the six-digit rule cuts it to
        // 123456.
        QTest::newRow("número") << NUMERO << "1234567" << "1234567" << "123456";
        QTest::newRow("quantidade") << QUANTIDADE << "1234567890" << "1234567890" << "123456789,0";
        // Fourteen digits fit the value fields only while loading. Afterwards the thirteenth digit
        // is the last integer and the fourteenth goes after the comma.
        QTest::newRow("valor unitário") << VALOR << "12345678901234" << "12345678901234" << "1234567890123,4";
        QTest::newRow("valor total") << TOTAL << "12345678901234" << "12345678901234" << "1234567890123,4";
        // The série rule runs even while loading, so ab1 becomes AB1 both times.
        QTest::newRow("série") << SERIE << "ab1" << "AB1" << "AB1";
    }
    void guardaDeCarga()
    {
        QFETCH(QString, campo);
        QFETCH(QString, escrito);
        QFETCH(QString, carregando);
        QFETCH(QString, depois);
        Cenario c([] { Cenario::itemPE(300, QStringLiteral("001"), QStringLiteral("12345678"), false); });
        c.ateNF();
        plat::CampoTexto* w = c.campoNF(campo);
        // The window's loading flag is set by hand, as opening a stored declaration sets it.
        c.j->vAbrindoIndividual = true;
        w->defineTexto(escrito);
        QCOMPARE(w->texto(), carregando);
        c.j->vAbrindoIndividual = false;
        // Emptying the field first makes the second write a change from a different text, so the
        // rule sees the full string again.
        w->defineTexto(QString());
        w->defineTexto(escrito);
        QCOMPARE(w->texto(), depois);
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // A field whose rule rewrites or takes back what code wrote into it, while the user works in
    // another field: the other field keeps its text and its caret.
    void escritoComFocoEmOutro_data()
    {
        // Each row gives the field written by code, the text written and the text it must keep,
        // then the field the user is typing in and that field's text.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("escrito");
        QTest::addColumn<QString>("fica");
        QTest::addColumn<QString>("outro");
        QTest::addColumn<QString>("textoOutro");
        QTest::newRow("série, foco no número") << SERIE << "ab" << "AB" << NUMERO << "123";
        QTest::newRow("série, foco no CFOP") << SERIE << "a1" << "A1" << CFOP << "510";
        QTest::newRow("número, foco na série") << NUMERO << "1234567" << "123456" << SERIE << "A1";
    }
    void escritoComFocoEmOutro()
    {
        QFETCH(QString, campo);
        QFETCH(QString, escrito);
        QFETCH(QString, fica);
        QFETCH(QString, outro);
        QFETCH(QString, textoOutro);
        Cenario c([] { Cenario::itemPE(300, QStringLiteral("001"), QStringLiteral("12345678"), false); });
        c.ateNF();
        plat::CampoTexto* o = c.campoNF(outro);
        teste::Digita(o, textoOutro);
        // Moving the caret one place left takes it off the end, so a caret reset to the end or the
        // start shows up below.
        QTest::keyClick(o, Qt::Key_Left);
        QCOMPARE(c.foco(), o);
        const int caret = o->cursorPosition();
        // The write lands in a field without the focus, and its rule's rewrite must not disturb
        // the focused field.
        c.campoNF(campo)->defineTexto(escrito);
        QCOMPARE(c.campoNF(campo)->texto(), fica);
        QCOMPARE(o->texto(), textoOutro);
        QCOMPARE(o->cursorPosition(), caret);
        QCOMPARE(c.foco(), o);
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // A wrong CFOP left by clicking "Produto": one message, the sub-page as the user left it
    // (item, kind, texts) and the focus back in the CFOP.
    void falhaNoCFOPMantemSubpagina()
    {
        Cenario c([] { Cenario::itemPE(300, QStringLiteral("001"), QStringLiteral("12345678"), false); });
        frmVUTindividualNovo* j = c.j;
        c.ateNF();
        // A full entry except for a CFOP whose first digit, 4, the rules refuse.
        teste::Digita(c.mn(7), QStringLiteral("123"));
        teste::Digita(c.tn(1), QStringLiteral("a1"));
        teste::Digita(c.mn(0), QStringLiteral("01012009"));
        teste::Digita(c.tn(3), QStringLiteral("4102"));
        // The texts as typed and shown, kept for comparison after the failure.
        const QStringList antes = c.textos();
        c.mensagens.limpa();

        // Clicking the item tab "Produto" leaves the CFOP, and the rule's failure keeps the user
        // on the sub-page instead of letting the tab change.
        teste::ClicaAba(j->paginaPE->tabProdutoEstrangeiro, 0);
        QCOMPARE(c.mensagens.textos(), QStringList{INVALIDO});
        QCOMPARE(c.paginas(), QStringLiteral("1/1"));
        QCOMPARE(c.foco(), c.tn(3));
        // The item choice, the NF kind, both frames and every text survive this round trip.
        QCOMPARE(j->paginaPE->cboItem->listIndex(), 0);
        QVERIFY(j->paginaPE->optNFA_tabProdutoEstrangeiro->value());
        QVERIFY(!j->paginaPE->fraNFA_tabProdutoEstrangeiro->isHidden());
        QVERIFY(!j->paginaPE->fraConsultaNFA_tabProdutoEstrangeiro->isHidden());
        QCOMPARE(c.textos(), antes);
    }

    // The clearing from a filled entry with both boxes changed: the texts in their order, then
    // the boxes back to "Decreto-Lei" ticked and obsolescence unticked (each change raising its
    // rule); the total stays out of sight.
    void limpaCampos()
    {
        Cenario c([] { Cenario::itemPE(300, QStringLiteral("001"), QStringLiteral("12345678"), false); });
        frmVUTindividualNovo* j = c.j;
        c.ateNF();
        // Obsolescence first: its rule blanks and closes the unit value, written after it.
        c.clica(j->paginaPE->chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA);
        // "11" means obsolescence is now ticked beside Decreto-Lei, and its rule has disabled the
        // unit value.
        QCOMPARE(c.caixas(), QStringLiteral("11"));
        QVERIFY(!c.mn(3)->isEnabled());
        // The shown forms after writing: série uppercased, date and CNPJ masked. The disabled unit
        // value and the hidden total still accept writes by code.
        const QStringList cheios = {"A1", "007", "5102", "01/01/2009", "11.222.333/0001-81", "2,5", "1,25", "3,5", "123"};
        c.tn(1)->defineTexto(QStringLiteral("a1"));
        c.tn(2)->defineTexto(QStringLiteral("007"));
        c.tn(3)->defineTexto(QStringLiteral("5102"));
        c.mn(0)->defineTexto(QStringLiteral("01012009"));
        c.mn(1)->defineTexto(QStringLiteral("11222333000181"));
        c.mn(2)->defineTexto(QStringLiteral("2,5"));
        c.mn(3)->defineTexto(QStringLiteral("1,25"));
        c.mn(6)->defineTexto(QStringLiteral("3,5"));
        c.mn(7)->defineTexto(QStringLiteral("123"));
        QCOMPARE(c.textos(), cheios);
        c.mensagens.limpa();

        // Each field's Change is watched, and its name is recorded whenever it fires with an empty
        // text, so escritas ends in the order the clearing emptied the fields. w is captured by
        // value because the loop variable changes.
        QStringList escritas;
        for (plat::CampoTexto* w : {c.tn(1), c.tn(2), c.tn(3), static_cast<plat::CampoTexto*>(c.mn(0)),
                                    static_cast<plat::CampoTexto*>(c.mn(1)), static_cast<plat::CampoTexto*>(c.mn(2)),
                                    static_cast<plat::CampoTexto*>(c.mn(3)), static_cast<plat::CampoTexto*>(c.mn(6)),
                                    static_cast<plat::CampoTexto*>(c.mn(7))})
            connect(w, &plat::CampoTexto::Change, j, [&, w] {
                if (w->texto().isEmpty())
                    escritas << QStringLiteral("%1(%2)").arg(w->objectName()).arg(w->property("Index").toInt());
            });
        // The clearing empties the fields in the order of textos: série, item, CFOP, then the
        // masked fields by index, with the number last.
        j->paginaPE->LimpaCamposPE_NFA();
        QCOMPARE(escritas, (QStringList{"txtProdutoEstrangeiroNFA(1)", "txtProdutoEstrangeiroNFA(2)",
                                        "txtProdutoEstrangeiroNFA(3)", "mskProdutoEstrangeiroNFA(0)",
                                        "mskProdutoEstrangeiroNFA(1)", "mskProdutoEstrangeiroNFA(2)",
                                        "mskProdutoEstrangeiroNFA(3)", "mskProdutoEstrangeiroNFA(6)",
                                        "mskProdutoEstrangeiroNFA(7)"}));
        QCOMPARE(c.textos(), QStringList(9, QString()));
        // The boxes return to "10", and obsolescence going clear re-enables the unit value.
        QCOMPARE(c.caixas(), QStringLiteral("10"));
        // The obsolescence box's rule ran on its way back: the unit value is asked for again.
        QVERIFY(c.mn(3)->isEnabled());
        QVERIFY(j->paginaPE->chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA->isEnabled());
        QVERIFY(c.mn(6)->isHidden());
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // The item's invoices of a stored declaration: this item's only, this invoice's only, in
    // key order, every cell as stored; row 1 current; the three buttons disabled in every case.
    void grade()
    {
        // Items 300 and 301 belong to the declaration, and 302 has the same code 001 under another
        // outgoing invoice, 40001. Invoice 12 is stored before 10 so that key order, not insertion
        // order, shows in the grid.
        Cenario c([] {
            Cenario::itemPE(300, QStringLiteral("001"), QStringLiteral("12345678"), false);
            Cenario::itemPE(301, QStringLiteral("002"), QStringLiteral("12345678"), false);
            Executa(QStringLiteral("INSERT INTO NOTA_FISCAL_SAIDA (ID_NFS, ID_VUT_MICRO) VALUES (40001, ?)"),
                    {teste::pei::ID});
            Cenario::itemPE(302, QStringLiteral("001"), QStringLiteral("12345678"), false, 40001);
            NF(12, 300, QStringLiteral("000077"), QStringLiteral("B"), QStringLiteral("002"), QVariant());
            NF(10, 300, QStringLiteral("000123"), QStringLiteral("A1"), QStringLiteral("001"),
               QStringLiteral("11222333000181"));
            // Invoices 11 and 13 belong to other items and must stay off item 300's grid; 13 must
            // stay off even though its item shares the code 001.
            NF(11, 301, QStringLiteral("000999"), QStringLiteral("C"), QStringLiteral("001"),
               QStringLiteral("11222333000181"));
            NF(13, 302, QStringLiteral("000888"), QStringLiteral("D"), QStringLiteral("001"),
               QStringLiteral("11222333000181"));
        });
        frmVUTindividualNovo* j = c.j;
        plat::Grade* g = c.gradeNF();
        // The grid has nine columns. The two of width 0 hold the item's key and the invoice's key,
        // which row 1 shows as 300 and 10.
        QCOMPARE(g->cols(), 9);
        QList<int> larguras;
        for (int col = 0; col < 9; ++col)
            larguras << g->colWidth(col);
        QCOMPARE(larguras, (QList<int>{300, 0, 950, 2000, 1600, 1600, 1035, 0, 2100}));
        QCOMPARE(teste::LinhaDaGrade(g, 0),
                 (QStringList{"", "", "Item", "Código do Produto", "NF", "Série", "Item", "", "CNPJ"}));

        // The grid fills only after the sub-page and item are chosen: a header plus two rows.
        c.ateNF();
        QCOMPARE(g->rows(), 3);
        QCOMPARE(teste::LinhaDaGrade(g, 1),
                 (QStringList{"", "300", "001", "AB", "000123", "A1", "001", "10", "11222333000181"}));
        // Invoice 12 follows 10, and its null CNPJ shows as empty.
        QCOMPARE(teste::LinhaDaGrade(g, 2), (QStringList{"", "300", "001", "AB", "000077", "B", "002", "12", ""}));
        QCOMPARE(g->row(), 1);
        QCOMPARE(c.botoesEdicao(), QStringLiteral("ddd"));

        // A reload with the buttons open: row 1 made current, the buttons closed.
        for (plat::BotaoComando* b : {j->paginaPE->cmdAlterar_TabPE, j->paginaPE->cmdExcluir_TabPE, j->paginaPE->cmdLimpar_TabPE})
            b->setEnabled(true);
        j->paginaPE->CarregaGridPE_NFA();
        QCOMPARE(g->rows(), 3);
        QCOMPARE(g->row(), 1);
        QCOMPARE(c.botoesEdicao(), QStringLiteral("ddd"));

        // Another item: its own invoice only. No item chosen: the title row only, and still closed.
        j->paginaPE->cboItem->setListIndex(1);
        j->paginaPE->CarregaGridPE_NFA();
        QCOMPARE(g->rows(), 2);
        QCOMPARE(g->textMatrix(1, COL_NFA_IND_ID_NFA), QStringLiteral("11"));
        for (plat::BotaoComando* b : {j->paginaPE->cmdAlterar_TabPE, j->paginaPE->cmdExcluir_TabPE, j->paginaPE->cmdLimpar_TabPE})
            b->setEnabled(true);
        // With no item chosen there is only the title row, the buttons stay disabled, and no
        // message appears.
        j->paginaPE->cboItem->setListIndex(-1);
        j->paginaPE->CarregaGridPE_NFA();
        QCOMPARE(g->rows(), 1);
        QCOMPARE(c.botoesEdicao(), QStringLiteral("ddd"));
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // An item number holding an apostrophe reaches the grid's statement as a value.
    void numeroComApostrofo()
    {
        Cenario c([] {
            // An item number with an apostrophe. The two rows, title and invoice 10, show that the
            // grid's statement still finds its invoice without a message.
            Cenario::itemPE(300, QStringLiteral("1'"), QStringLiteral("12345678"), false);
            NF(10, 300, QStringLiteral("000123"), QStringLiteral("A1"), QStringLiteral("001"), QVariant());
        });
        c.ateNF();
        QCOMPARE(c.j->paginaPE->cboItem->texto(), QStringLiteral("1'"));
        QCOMPARE(c.gradeNF()->rows(), 2);
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // The boxes' start, the tab order through the entry, and every field's whole text selected
    // on entry.
    void entrada()
    {
        Cenario c([] { Cenario::itemPE(300, QStringLiteral("001"), QStringLiteral("12345678"), false); });
        frmVUTindividualNovo* j = c.j;
        // Before the sub-page is entered, the boxes already stand as Decreto-Lei ticked and
        // obsolescence clear.
        QCOMPARE(c.caixas(), QStringLiteral("10"));
        c.ateNF();
        // Nine Tabs from the Decreto-Lei box walk through the entry. The hidden total is skipped,
        // and the unit value is the last field reached.
        j->paginaPE->chkDecretoLei28867_tabProdutoEstrangeiro_NFA->setFocus(Qt::TabFocusReason);
        QStringList ordem;
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(c.foco(), Qt::Key_Tab);
            const QVariant e = c.foco()->property("Index");
            // Controls without an Index property are listed by name alone, as the obsolescence box
            // is.
            ordem << c.foco()->objectName() + (e.isValid() ? QStringLiteral("(%1)").arg(e.toInt()) : QString());
        }
        QCOMPARE(ordem, (QStringList{"chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA", NUMERO, SERIE, DATA, ITEM,
                                     CFOP, CNPJ, QUANTIDADE, VALOR}));

        // Each field, written and then focused as if by Tab, must select its whole non-empty text.
        const std::pair<QString, const char*> campos[] = {{NUMERO, "123"},  {SERIE, "A1"}, {DATA, "01012009"},
                                                          {ITEM, "007"},    {CFOP, "5102"}, {CNPJ, "11222333000181"},
                                                          {QUANTIDADE, "2,5"}, {VALOR, "1,25"}};
        for (const auto& [nome, texto] : campos) {
            plat::CampoTexto* w = c.campoNF(nome);
            w->defineTexto(QLatin1String(texto));
            w->setFocus(Qt::TabFocusReason);
            QVERIFY2(w->selStart() == 0 && w->selLength() == w->text().size() && w->selLength() > 0, qPrintable(nome));
        }
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // The NF frame with an invoice typed in: every field, caption and the grid in sight on the
    // sub-page; the total value and its caption never shown.
    void aparencia()
    {
        Cenario c([] {
            Cenario::itemPE(300, QStringLiteral("001"), QStringLiteral("12345678"), false);
            NF(10, 300, QStringLiteral("000123"), QStringLiteral("A1"), QStringLiteral("001"),
               QStringLiteral("11222333000181"));
        });
        frmVUTindividualNovo* j = c.j;
        // The window is set to its size hint, the size the layout checks below are made against.
        j->resize(j->sizeHint());
        c.ateNF();
        // A product code, a total quantity and a long caption on the quantity label are set, to
        // see that the frame still fits them.
        j->paginaPE->txtCodigoControleInternoProduto->defineTexto(QStringLiteral("AB"));
        j->paginaPE->txtQuantidadeTotalProduto->defineTexto(QStringLiteral("3,00000"));
        j->paginaPE->lblQuantidadeNFA_PE->setText(QStringLiteral("Quant. comercial em METRO"));
        // The largest amounts the fields take: nine integers and five decimals for the quantity,
        // thirteen integers and seven decimals for the unit value.
        const std::pair<QString, const char*> nota[] = {
            {NUMERO, "4567"}, {SERIE, "b2"}, {DATA, "15062009"}, {ITEM, "3"}, {CFOP, "5102"},
            {CNPJ, "11222333000181"}, {QUANTIDADE, "123456789,12345"}, {VALOR, "1234567890123,1234567"}};
        for (const auto& [nome, texto] : nota)
            teste::Digita(c.campoNF(nome), QLatin1String(texto));
        // Leaving the unit value with Tab runs its rule, and no field may raise a message.
        QTest::keyClick(c.campoNF(VALOR), Qt::Key_Tab);
        QCOMPARE(c.mensagens.quantidade(), 0);
        // The caption's new text lays the frame out again once the window is idle.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        teste::Captura(j);

        QList<QWidget*> visiveis = {j->paginaPE->chkDecretoLei28867_tabProdutoEstrangeiro_NFA,
                                    j->paginaPE->chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA, j->paginaPE->lblQuantidadeNFA_PE,
                                    c.gradeNF(), j->paginaPE->cmdIncluir_TabPE, j->paginaPE->cmdLimpar_TabPE};
        for (const auto& [nome, texto] : nota)
            visiveis << c.campoNF(nome);
        // Every label in the NF frame must show except the total's label, which is found by its
        // buddy.
        for (QLabel* rotulo : j->paginaPE->fraNFA_tabProdutoEstrangeiro->findChildren<QLabel*>()) {
            if (rotulo->buddy() != c.mn(6))
                visiveis << rotulo;
            else
                QVERIFY(!rotulo->isVisible());
        }
        const QWidget* pagina = j->paginaPE->tabProdutoEstrangeiro->currentWidget();
        for (QWidget* w : visiveis) {
            // Each control must be visible and larger than 15 by 10 pixels, each label no narrower
            // than its text needs, and everything inside the sub-page's area.
            QVERIFY2(w->isVisible() && w->width() > 15 && w->height() > 10, qPrintable(w->objectName()));
            if (auto* rotulo = qobject_cast<QLabel*>(w))
                QVERIFY2(rotulo->width() >= rotulo->sizeHint().width(), qPrintable(rotulo->text()));
            const QRect r(w->mapTo(pagina, QPoint(0, 0)), w->size());
            QVERIFY2(pagina->rect().contains(r), qPrintable(w->objectName()));
        }
        // What the fields show once left: the number and amounts in their display forms, whole.
        for (const QString& nome : {NUMERO, QUANTIDADE, VALOR}) {
            plat::CampoTexto* w = c.campoNF(nome);
            QVERIFY2(w->fontMetrics().horizontalAdvance(w->text()) < w->contentsRect().width(), qPrintable(nome));
        }
        QVERIFY(!c.mn(6)->isVisible());
    }
};

// QTEST_MAIN supplies main, and the .moc include compiles the meta-object code for the Q_OBJECT
// class declared in this .cpp.
QTEST_MAIN(TesteNotasPEIndividual)
#include "tst_notaspeindividual.moc"
