// The entry fields of an insumo's acquisition invoice on the individual window's "Documentos de
// Origem" sub-page, driven as a user drives them: the sub-page entered by its tab, an item and
// an insumo chosen, "NF" clicked, each field typed and left with Tab.
#include "CenarioNFAInsumoIndividual.h"

#include "individual/DocumentosNFAInsumoIndividual.h"
#include "platform/MessageBox.h"

#include <QLabel>

using namespace vut;
using namespace teste::nfai;

namespace {

// The expected texts are compared whole against what the message recorder collected, so any change
// of wording in the window fails every row that names that text.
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
const QString FORMATO_13_7 = QStringLiteral("Formato inválido! Devem ser no máximo 13 inteiros e 7 decimais!");

// The elements by the names the tables use.
const QString NUMERO = QStringLiteral("mskPIsemPPBNFA(4)");
// Each name is the control's objectName followed by "(Index)", the same form that entrada() builds
// from the focused widget's "Index" property, so a lookup and a focus check compare equal strings.
const QString SERIE = QStringLiteral("txtPIsemPPBNFA(1)");
const QString DATA = QStringLiteral("mskPIsemPPBNFA(0)");
const QString ITEM = QStringLiteral("txtPIsemPPBNFA(2)");
const QString CFOP = QStringLiteral("txtPIsemPPBNFA(3)");
const QString CNPJ = QStringLiteral("mskPIsemPPBNFA(1)");
const QString QUANTIDADE = QStringLiteral("mskPIsemPPBNFA(2)");
const QString VALOR = QStringLiteral("mskPIsemPPBNFA(3)");

// The inherited constructors let grade() pass a setup lambda; on top of the scenario, Campos adds
// only a typed lookup and a writer for a "name=text" pair.
struct Campos : Cenario {
    using Cenario::Cenario;
    plat::CampoTexto* campo(const QString& nome) const
    {
        // qobject_cast yields null when the named control is not a plat::CampoTexto; regras checks
        // for that with QVERIFY, and the other tests use the pointer directly.
        return qobject_cast<plat::CampoTexto*>(teste::Controle(j, nome));
    }
    // "name=text" written by code into that field, or nothing.
    void escrevePar(const QString& par) const
    {
        // An empty pair writes nothing. Otherwise the text before the first '=' names the field
        // and everything after it is the text, so DATA + "=01012009" puts 01012009 into the date;
        // the text is written, not typed, and the field is never left with Tab.
        if (!par.isEmpty())
            campo(par.section(QLatin1Char('='), 0, 0))->defineTexto(par.section(QLatin1Char('='), 1));
    }
};

} // namespace

// Each test builds its own Campos scenario, so neither rows nor slots share a window.
class TesteCamposNFAInsumoIndividual : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function and before each data row, so every case starts
    // with vHouveAlteracao false.
    void init() { vHouveAlteracao = false; }

    // Each field typed and left with Tab, with its pair (date or CFOP) written first where the
    // case needs one: the one message with its icon, the text it leaves, where the focus ends
    // (empty: it moved on), the sub-page still in front.
    void regras_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("par");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("icone");
        QTest::addColumn<QString>("fica");
        // An empty foco only requires that the focus left the field; it does not say where the
        // focus went.
        QTest::addColumn<QString>("foco");
        // The icon is compared through teste::TextoIcone; the rows use "critico", and one CNPJ row
        // uses "exclamacao".
        const QString critico = QStringLiteral("critico");
        // The number keeps six digits, so the seventh is dropped, and anything other than a digit
        // is dropped too: "1a2.3-4+5 6" leaves 123456.
        QTest::newRow("número: sétimo dígito") << NUMERO << "" << "1234567" << "" << "" << "123456" << "";
        QTest::newRow("número: só dígitos") << NUMERO << "" << "1a2.3-4+5 6" << "" << "" << "123456" << "";
        // A number of zeros is kept as typed but refused when left, and the focus stays in the
        // number.
        QTest::newRow("número zero") << NUMERO << "" << "000" << NUMERO_INVALIDO << critico << "000" << NUMERO;
        // The série is turned to capitals and keeps only letters and digits: "a-b 1'" leaves AB1.
        // "a0" is accepted, so only an all-zero série is refused.
        QTest::newRow("série em minúsculas") << SERIE << "" << "ab1" << "" << "" << "AB1" << "";
        QTest::newRow("série: só letras e dígitos") << SERIE << "" << "a-b 1'" << "" << "" << "AB1" << "";
        QTest::newRow("série de zeros") << SERIE << "" << "000" << SERIE_INVALIDA << critico << "000" << SERIE;
        QTest::newRow("série com letra e zero") << SERIE << "" << "a0" << "" << "" << "A0" << "";
        // The item is padded to three digits, so "7" becomes "007"; a refused "00" is left
        // unpadded.
        QTest::newRow("item 7") << ITEM << "" << "7" << "" << "" << "007" << "";
        QTest::newRow("item zero") << ITEM << "" << "00" << MAIOR_QUE_ZERO << critico << "00" << ITEM;
        // Under a 2009 date, a four-digit CFOP that starts with 0, 4, 7, 8 or 9 is refused and
        // keeps its text and the focus, while 6102 passes.
        for (char d : {'0', '4', '7', '8', '9'}) {
            const QString cfop = QLatin1Char(d) + QStringLiteral("102");
            // The date is written first because the CFOP's length rule reads it: "51" is refused
            // next to 01/01/2009 and accepted with the date blank.
            QTest::addRow("CFOP %s", qPrintable(cfop)) << CFOP << DATA + "=01012009" << cfop << INVALIDO << critico
                                                       << cfop << CFOP;
        }
        QTest::newRow("CFOP 6102") << CFOP << DATA + "=01012009" << "6102" << "" << "" << "6102" << "";
        QTest::newRow("CFOP de dois com data") << CFOP << DATA + "=01012009" << "51" << INVALIDO << critico << "51"
                                               << CFOP;
        QTest::newRow("CFOP de dois sem data") << CFOP << "" << "51" << "" << "" << "51" << "";
        // Two years bound the rule: from 2003 on a CFOP needs four digits, and up to 2002 it needs
        // three; 510 under 31/12/2002 passes.
        QTest::newRow("CFOP de três em 2003") << CFOP << DATA + "=01012003" << "510" << SUPERIOR_2002 << critico
                                              << "510" << CFOP;
        QTest::newRow("CFOP de quatro em 2002") << CFOP << DATA + "=31122002" << "5102" << ANTERIOR_2003 << critico
                                                << "5102" << CFOP;
        QTest::newRow("CFOP de três em 2002") << CFOP << DATA + "=31122002" << "510" << "" << "" << "510" << "";
        // Eight typed digits are shown with slashes, and a year before 1970 is refused by the year
        // rule.
        QTest::newRow("data antes de 1970") << DATA << "" << "31121969" << ANO_1970 << critico << "31/12/1969"
                                            << DATA;
        // The CFOP 510 is already present, yet 30/02/2005 fails on the date alone, so only
        // DATA_INVALIDA is shown.
        QTest::newRow("data impossível") << DATA << CFOP + "=510" << "30022005" << DATA_INVALIDA << critico
                                         << "30/02/2005" << DATA;
        // Leaving the date checks it against the CFOP already written, and the focus goes to the
        // CFOP, not to the date.
        QTest::newRow("data de 2003 depois de CFOP de três")
            << DATA << CFOP + "=510" << "01012003" << SUPERIOR_2002 << critico << "01/01/2003" << CFOP;
        QTest::newRow("data de 2002 depois de CFOP de quatro")
            << DATA << CFOP + "=5102" << "31122002" << ANTERIOR_2003 << critico << "31/12/2002" << CFOP;
        QTest::newRow("data em branco") << DATA << CFOP + "=5102" << "" << "" << "" << "" << "";
        // The text is the same for both CNPJ rows but the icon differs: all zeros gives a critical
        // icon, a wrong check digit gives an exclamation.
        QTest::newRow("CNPJ de zeros") << CNPJ << "" << "00000000000000" << CNPJ_INVALIDO << critico
                                       << "00.000.000/0000-00" << CNPJ;
        QTest::newRow("CNPJ de dígito errado") << CNPJ << "" << "11222333000180" << CNPJ_INVALIDO << "exclamacao"
                                               << "11.222.333/0001-80" << CNPJ;
        // The quantity allows nine integer digits and five decimals. The tenth typed digit becomes
        // the first decimal, and a sixth decimal is dropped.
        QTest::newRow("quantidade: décimo dígito") << QUANTIDADE << "" << "1234567890" << "" << ""
                                                   << "123456789,0" << "";
        QTest::newRow("quantidade: sexta decimal") << QUANTIDADE << "" << "1,123456" << "" << "" << "1,12345" << "";
        // Extra digits are cut, not rounded: 123456789,123459 keeps 12345, without carrying its
        // last 9.
        QTest::newRow("quantidade cheia") << QUANTIDADE << "" << "123456789,123459" << "" << "" << "123456789,12345"
                                          << "";
        QTest::newRow("quantidade zero") << QUANTIDADE << "" << "0,0" << MAIOR_QUE_ZERO << critico << "0,0"
                                         << QUANTIDADE;
        // A lone comma counts as not greater than zero and is kept as typed.
        QTest::newRow("quantidade: vírgula só") << QUANTIDADE << "" << "," << MAIOR_QUE_ZERO << critico << ","
                                                << QUANTIDADE;
        // The unit value allows thirteen integer digits and seven decimals; 1,12345678 loses its
        // eighth decimal the same way.
        QTest::newRow("valor: oitava decimal") << VALOR << "" << "1,12345678" << "" << "" << "1,1234567" << "";
        QTest::newRow("valor cheio") << VALOR << "" << "1234567890123,12345679" << "" << ""
                                     << "1234567890123,1234567" << "";
        QTest::newRow("valor zero") << VALOR << "" << "0" << MAIOR_QUE_ZERO << critico << "0" << VALOR;
        QTest::newRow("valor: vírgula só") << VALOR << "" << "," << MAIOR_QUE_ZERO << critico << "," << VALOR;
    }
    // Each row runs on a fresh scenario: it reaches the invoice entry, writes the pair, types into
    // the field and then presses Tab.
    void regras()
    {
        QFETCH(QString, campo);
        QFETCH(QString, par);
        QFETCH(QString, digitado);
        QFETCH(QString, mensagem);
        QFETCH(QString, icone);
        QFETCH(QString, fica);
        QFETCH(QString, foco);
        Campos c;
        c.ateNF();
        c.escrevePar(par);
        plat::CampoTexto* w = c.campo(campo);
        QVERIFY(w);
        teste::Digita(w, digitado);
        // The recorder is cleared after typing, so only the messages raised by leaving the field
        // are compared.
        c.mensagens.limpa();
        QTest::keyClick(w, Qt::Key_Tab);
        QCOMPARE(c.mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        if (!mensagem.isEmpty()) {
            // The icon and the title are checked only when a message is expected.
            QCOMPARE(teste::TextoIcone(c.mensagens.ultima().icone), icone);
            QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        }
        QCOMPARE(w->texto(), fica);
        // The pages must stay on the sub-page whether or not a message appeared.
        QCOMPARE(c.paginas(), QStringLiteral("3/2"));
        if (foco.isEmpty())
            QVERIFY(c.foco() != w);
        else
            QCOMPARE(c.foco(), teste::Controle(c.j, foco));
    }

    // The pages a failure brings forward, the field left while "100% Nacional" and "Produto"
    // are in front: the masked fields the PI sem PPB page only, the text boxes the sub-page too,
    // but for the CFOP's own "too short for the year" and the amounts' format, which move none.
    void paginasDaFalha_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("par");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("paginas");
        // The masked fields, failing on their own rules, bring the pages back to "3/0".
        QTest::newRow("número") << NUMERO << "" << "0" << NUMERO_INVALIDO << "3/0";
        QTest::newRow("data") << DATA << "" << "30022005" << DATA_INVALIDA << "3/0";
        QTest::newRow("ano") << DATA << "" << "01011969" << ANO_1970 << "3/0";
        QTest::newRow("data contra CFOP") << DATA << CFOP + "=510" << "01012003" << SUPERIOR_2002 << "3/0";
        QTest::newRow("CNPJ de zeros") << CNPJ << "" << "00000000000000" << CNPJ_INVALIDO << "3/0";
        QTest::newRow("CNPJ de dígito errado") << CNPJ << "" << "11222333000180" << CNPJ_INVALIDO << "3/0";
        QTest::newRow("quantidade zero") << QUANTIDADE << "" << "0" << MAIOR_QUE_ZERO << "3/0";
        QTest::newRow("valor zero") << VALOR << "" << "0" << MAIOR_QUE_ZERO << "3/0";
        // The format messages of the amounts leave the pages at "4/0", just as the test set them.
        QTest::newRow("quantidade de dez inteiros") << QUANTIDADE << "" << "1234567890,5" << FORMATO_9_5 << "4/0";
        QTest::newRow("valor de catorze inteiros") << VALOR << "" << "12345678901234,5" << FORMATO_13_7 << "4/0";
        // The text boxes bring the pages back to "3/2".
        QTest::newRow("série") << SERIE << "" << "00" << SERIE_INVALIDA << "3/2";
        QTest::newRow("item") << ITEM << "" << "0" << MAIOR_QUE_ZERO << "3/2";
        QTest::newRow("CFOP") << CFOP << "" << "4102" << INVALIDO << "3/2";
        QTest::newRow("CFOP de dois") << CFOP << DATA + "=01012009" << "51" << INVALIDO << "3/2";
        QTest::newRow("CFOP de quatro em 2002") << CFOP << DATA + "=31122002" << "5102" << ANTERIOR_2003 << "3/2";
        // The same year rule gives different pages depending on where it fails. ANTERIOR_2003 from
        // the CFOP returns "3/2". SUPERIOR_2002 from the CFOP leaves "4/0". SUPERIOR_2002 raised
        // from the date, in the row "data contra CFOP", returns "3/0".
        QTest::newRow("CFOP de três em 2003") << CFOP << DATA + "=01012003" << "510" << SUPERIOR_2002 << "4/0";
    }
    void paginasDaFalha()
    {
        QFETCH(QString, campo);
        QFETCH(QString, par);
        QFETCH(QString, valor);
        QFETCH(QString, mensagem);
        QFETCH(QString, paginas);
        Campos c;
        c.ateNF();
        c.escrevePar(par);
        plat::CampoTexto* w = c.campo(campo);
        // defineTexto writes the whole value at once instead of typing it key by key.
        w->defineTexto(valor);
        // Setting both tabs away from the sub-page stands in for the user's click; the test then
        // reads which pages the failure brought back.
        c.j->paginaPIsemPPB->tabPIsemPPB->setTab(0);
        c.j->tabDeclaracao->setTab(4);
        c.mensagens.limpa();
        // Emitting LostFocus runs the field's leave handling without moving the focus.
        emit w->LostFocus();
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.paginas(), paginas);
    }

    // While a stored declaration loads, the number's and the amounts' change rules stand still
    // and take a written text whole; the série's has no such guard.
    void guardaDeCarga_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("escrito");
        QTest::addColumn<QString>("carregando");
        QTest::addColumn<QString>("depois");
        QTest::newRow("número") << NUMERO << "1234567" << "1234567" << "123456";
        QTest::newRow("quantidade") << QUANTIDADE << "1234567890" << "1234567890" << "123456789,0";
        QTest::newRow("valor unitário") << VALOR << "12345678901234" << "12345678901234" << "1234567890123,4";
        QTest::newRow("série") << SERIE << "ab1" << "AB1" << "AB1";
    }
    void guardaDeCarga()
    {
        QFETCH(QString, campo);
        QFETCH(QString, escrito);
        QFETCH(QString, carregando);
        QFETCH(QString, depois);
        Campos c;
        c.ateNF();
        plat::CampoTexto* w = c.campo(campo);
        // While the load flag is set, the number keeps all seven digits and the quantity keeps its
        // ten integers, unchanged.
        c.j->vAbrindoIndividual = true;
        w->defineTexto(escrito);
        QCOMPARE(w->texto(), carregando);
        c.j->vAbrindoIndividual = false;
        // The field is emptied first so the second write is a real change of text, and the change
        // rule runs on it: 1234567890 becomes 123456789,0.
        w->defineTexto(QString());
        w->defineTexto(escrito);
        QCOMPARE(w->texto(), depois);
        // Neither write, during the load or after it, raises a message.
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // A wrong CFOP left by clicking "Produto": one message, the documents sub-page kept with its
    // item, insumo, kind and what was typed, the focus back in the CFOP.
    void falhaNoCFOPMantemSubpagina()
    {
        Campos c;
        frmVUTindividualNovo* j = c.j;
        c.ateNF();
        teste::Digita(c.mn(4), QStringLiteral("123"));
        teste::Digita(c.tn(1), QStringLiteral("a1"));
        teste::Digita(c.mn(0), QStringLiteral("01012009"));
        teste::Digita(c.tn(3), QStringLiteral("4102"));
        // The entry is captured before the tab click; after the failure it must be identical, so
        // nothing was cleared or reloaded.
        const QStringList antes = c.entrada();
        c.mensagens.limpa();

        teste::ClicaAba(j->paginaPIsemPPB->tabPIsemPPB, 0);
        QCOMPARE(c.mensagens.textos(), QStringList{INVALIDO});
        QCOMPARE(c.paginas(), QStringLiteral("3/2"));
        QCOMPARE(c.foco(), c.tn(3));
        // The item, the insumo, the NFA option and both frames are checked to show that changing
        // tabs did not reset the sub-page's choices.
        QCOMPARE(j->paginaPIsemPPB->cmdItem_TabPIsemPPB_Documento->texto(), QStringLiteral("001"));
        QCOMPARE(j->paginaPIsemPPB->cmbCodigoControleInternoInsumo->texto(), QStringLiteral("IB"));
        QVERIFY(j->paginaPIsemPPB->optNFA_tabPIsemPPB->value());
        QVERIFY(!j->paginaPIsemPPB->fraNFA_tabPIsemPPB->isHidden());
        QVERIFY(!j->paginaPIsemPPB->fraConsultaNFA_tabPIsemPPB->isHidden());
        QCOMPARE(c.entrada(), antes);
    }

    // The box ticked when the window opens, the tab order through the entry, and every field's
    // whole text selected on entry.
    void entrada()
    {
        Campos c;
        frmVUTindividualNovo* j = c.j;
        QCOMPARE(c.caixa(), QStringLiteral("xo"));
        c.ateNF();
        // The walk starts from the Decreto-Lei box, so the first Tab lands on the number and eight
        // Tabs cover the eight fields.
        c.decretoLei()->setFocus(Qt::TabFocusReason);
        QStringList ordem;
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(c.foco(), Qt::Key_Tab);
            const QVariant e = c.foco()->property("Index");
            ordem << c.foco()->objectName() + (e.isValid() ? QStringLiteral("(%1)").arg(e.toInt()) : QString());
        }
        QCOMPARE(ordem, (QStringList{NUMERO, SERIE, DATA, ITEM, CFOP, CNPJ, QUANTIDADE, VALOR}));
        QCOMPARE(j->paginaPIsemPPB->lblQuantidadeNFA_PIsemPPB->buddy(), c.mn(2));

        // Each field gets a valid, non-empty text before it takes the focus; with an empty field,
        // a selection of zero length would also satisfy selStart 0 equal to the length.
        const std::pair<QString, const char*> campos[] = {{NUMERO, "123"},  {SERIE, "A1"}, {DATA, "01012009"},
                                                          {ITEM, "007"},    {CFOP, "5102"}, {CNPJ, "11222333000181"},
                                                          {QUANTIDADE, "2,5"}, {VALOR, "1,25"}};
        for (const auto& [nome, texto] : campos) {
            plat::CampoTexto* w = c.campo(nome);
            w->defineTexto(QLatin1String(texto));
            w->setFocus(Qt::TabFocusReason);
            QVERIFY2(w->selStart() == 0 && w->selLength() == w->text().size() && w->selLength() > 0, qPrintable(nome));
        }
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // The box's hold on the unit value: unticked, the value is emptied and closed; ticked again,
    // it opens empty.
    void caixaDecretoLei()
    {
        Campos c;
        c.ateNF();
        teste::Digita(c.mn(3), QStringLiteral("5"));
        // Unticking the box empties the unit value that was typed.
        c.clica(c.decretoLei());
        QCOMPARE(c.caixa(), QStringLiteral("-c"));
        QCOMPARE(c.mn(3)->texto(), QString());
        c.clica(c.decretoLei());
        QCOMPARE(c.caixa(), QStringLiteral("xo"));
        QCOMPARE(c.mn(3)->texto(), QString());
        // A value typed after the box is ticked again is emptied once more by untick and tick;
        // re-ticking never brings a value back.
        teste::Digita(c.mn(3), QStringLiteral("5"));
        c.clica(c.decretoLei());
        c.clica(c.decretoLei());
        QCOMPARE(c.mn(3)->texto(), QString());
    }

    // The grid laid out when the window opens (nine columns, the keys hidden, five captions),
    // then the chosen insumo's invoices in the order of inclusion, every cell as stored, row 1
    // current without loading it; each reload closes Alterar, Excluir and Limpar.
    void grade()
    {
        // Invoice 12 is stored before invoice 10, but row 1 shows invoice 10; the IA invoice 11
        // never appears in the grid of insumo IB.
        Campos c([] {
            NF(12, IB, QStringLiteral("77"), QStringLiteral("B"), QStringLiteral("002"), QString());
            NF(10, IB, QStringLiteral("000123"), QStringLiteral("A\t1"), QStringLiteral("001"), CNPJ_A);
            NF(11, IA, QStringLiteral("000999"), QStringLiteral("C"), QStringLiteral("001"), CNPJ_A);
        });
        frmVUTindividualNovo* j = c.j;
        plat::Grade* g = c.grade();
        // Before any insumo is chosen, the grid holds only its caption row.
        QCOMPARE(g->cols(), 9);
        QCOMPARE(g->rows(), 1);
        QList<int> larguras;
        for (int col = 0; col < 9; ++col)
            larguras << g->colWidth(col);
        // The zero widths hide columns 1, 2 and 7, which carry the keys seen in the rows below
        // ("100", "10" and the invoice id).
        QCOMPARE(larguras, (QList<int>{300, 0, 0, 2300, 1900, 1800, 1035, 0, 2250}));
        QCOMPARE(teste::LinhaDaGrade(g, 0),
                 (QStringList{"", "", "", "Código do Insumo", "NF", "Série", "Item", "", "CNPJ"}));

        c.ateNF();
        QCOMPARE(g->rows(), 3);
        // A tab pasted into a série stays in its cell: the hidden keys beside it keep their places.
        QCOMPARE(teste::LinhaDaGrade(g, 1),
                 (QStringList{"", "100", "10", "IB", "000123", "A\t1", "001", "10", CNPJ_A}));
        QCOMPARE(teste::LinhaDaGrade(g, 2), (QStringList{"", "100", "10", "IB", "77", "B", "002", "12", ""}));
        // Row 1 is current while idNFAPIsemPPB stays 0, so making a row current loads nothing.
        QCOMPARE(g->row(), 1);
        QCOMPARE(j->idNFAPIsemPPB, 0);
        // Choosing the kind opened the four buttons; a reload ("Limpar") closes three again.
        QCOMPARE(c.edicao(), QStringLiteral("eee"));
        // The reload by Limpar lists the same two invoices and again makes row 1 current without
        // loading it.
        c.limpa();
        QCOMPARE(g->rows(), 3);
        QCOMPARE(g->row(), 1);
        QCOMPARE(j->idNFAPIsemPPB, 0);
        QCOMPARE(c.edicao(), QStringLiteral("ddd"));
        QCOMPARE(c.mensagens.quantidade(), 0);
    }
};

QTEST_MAIN(TesteCamposNFAInsumoIndividual)
#include "tst_camposnfainsumoindividual.moc"
