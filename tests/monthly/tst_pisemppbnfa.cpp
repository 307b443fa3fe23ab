// The acquisition invoices of an insumo at a destination on the PI sem PPB documents sub-page:
// include, alter and delete, the duplicate rule on the six-digit number, the grid's row load,
// the issuer's CNPJ and the emission date, driven with keys and clicks.
#include "ApoioTeste.h"
#include "AssistenteTeste.h"
#include "DocumentosInsumoTeste.h"
#include "MensalTeste.h"

#include "assistant/frmAssistenteVUT.h"
#include "core/FormularioAtual.h"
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

// Drives the invoice kind (document kind 2) of the PI sem PPB documents sub-page through typed
// keys and mouse clicks. It checks the rows written to ITEM_NFA_INS_MEN, the messages raised, the
// focus, the buttons and the tab that stays shown. NFs extends the Documentos fixture. Its
// armazena seeds rows straight into the table, while ateNF or ateTipo open the sub-page. preenche
// then types a Nota, botao clicks a command with a prepared answer, and armazenados and textos
// read back the table and the entry. Rows are seeded before navigating so the grid lists them when
// the kind is chosen. Each test builds its own fixture, and init sets the Brazilian locale before
// each one.
const QString CNPJ_VALIDO = QStringLiteral("11222333000181");
// Differs from CNPJ_VALIDO only in its last digit, so a case using it exercises the check digit
// alone.
const QString CNPJ_ERRADO = QStringLiteral("11222333000182");
// The message texts below are compared verbatim with what the form shows, so any change in the
// form's wording fails these tests.
const QString REPETIDA = QStringLiteral("O conjunto Número/Série(Subsérie)/Item da NF de entrada já foi incluído.");
const QString JA_INCLUIDA = QStringLiteral("NF de entrada já incluída.");
const QString CNPJ_INVALIDO = QStringLiteral("CNPJ inválido.");
const QString DATA_INVALIDA = QStringLiteral("Data inválida.");
const QString ANO_1970 = QStringLiteral("Ano da Nota Fiscal deve ser igual ou superior a 1970.");
// The two CFOP messages split at the 2002/2003 boundary that the data cases probe from both sides.
const QString ANO_SUPERIOR = QStringLiteral("Ano superior a 2002, informar CFOP com 4 dígitos.");
const QString ANO_ANTERIOR = QStringLiteral("Ano anterior a 2003, informar CFOP com 3 dígitos.");

// What the include and the alter write, and the four columns they never write.
const QString COLUNAS_NFA = QStringLiteral(
    "SELECT CD_INT_INSUMO, CD_LOCAL_DESTINO, NR_NF_AQUIS, NR_SERIE_NF_AQUIS, NR_ITEM_NF_AQUIS, DT_EMISS_NF_AQUIS, "
    "CD_CFOP_NF_AQUIS, NR_CNPJ_FORNECEDOR, IND_DL_288_67, VL_INSUMO_UNID_INS, QT_INSUMO_UNID_INS, ID_INSUMO_ITEM, "
    "QT_INSUMO_UNID_EST, VL_INSUMO_UNID_EST, VL_TOT_PROD_INT FROM ITEM_NFA_INS_MEN ORDER BY ID_ITEM_NFA");

// Builds one expected row in COLUNAS_NFA order, joined with '|'. Eleven values come from the
// arguments and the four unwritten columns are always "<NULL>". For example,
// Linha("001234","A1","005","10052005","5102",CNPJ_VALIDO,"S","1,2500000","10,50000") gives
// "IB|1|001234|A1|005|10052005|5102|11222333000181|S|1,2500000|10,50000|<NULL>|<NULL>|<NULL>|<NULL>".
// The argument order puts the value before the quantity, matching VL_INSUMO_UNID_INS before
// QT_INSUMO_UNID_INS.
QString Linha(const QString& numero, const QString& serie, const QString& item, const QString& data,
              const QString& cfop, const QString& cnpj, const char* dl, const QString& valor,
              const QString& quantidade, const QString& insumo = QStringLiteral("IB"),
              const QString& destino = QStringLiteral("1"))
{
    // The DL flag arrives as a plain C string so data rows can write "S" or "N" literally;
    // QLatin1String turns it into a list entry.
    return QStringList{insumo, destino, numero, serie, item, data, cfop, cnpj, QLatin1String(dl), valor, quantidade}.join(
               QLatin1Char('|')) +
           QStringLiteral("|<NULL>|<NULL>|<NULL>|<NULL>");
}

// Appends each digit from 0 to 9 to the nine given digits and returns the first ten-digit number
// that ValidaDigitoVerificador accepts under "DSI". If no digit is accepted, it returns an empty
// string.
QString NumeroDSIValido(const QString& nove)
{
    // Because the digits are tried in ascending order, the lowest accepted check digit is the one
    // returned.
    for (int d = 0; d <= 9; ++d)
        if (ValidaDigitoVerificador(nove + QString::number(d), QStringLiteral("DSI")))
            return nove + QString::number(d);
    return {};
}

// An invoice as a clerk types it.
struct Nota {
    // Typed without leading zeros; the include stores it zero-filled to six places, as "001234".
    QString numero = QStringLiteral("1234");
    // Typed in lower case; the stored and shown série is upper case, "A1".
    QString serie = QStringLiteral("a1");
    // Stored zero-filled to three places, as "005".
    QString item = QStringLiteral("5");
    // The masked date takes digits only, day-month-year, and stores those same eight digits.
    QString data = QStringLiteral("10052005");
    // Four digits, which suits a 2005 date under the CFOP length rule; three digits would raise
    // ANO_SUPERIOR.
    QString cfop = QStringLiteral("5102");
    QString cnpj = CNPJ_VALIDO;
    // Comma decimal under the Brazilian locale; stored with five decimals, as "10,50000".
    QString quantidade = QStringLiteral("10,5");
    // Typed only when decretoLei is set, and stored with seven decimals, as "1,2500000".
    QString valor = QStringLiteral("1,25");
    bool decretoLei = true;
};

// Adds the invoice kind's own seeding, typing and reading to the shared Documentos fixture; the
// widget members it uses come from there.
struct NFs : Documentos {
    // comProdutos goes straight to Documentos; declaracaoCompleta passes false and stores its own
    // product instead.
    explicit NFs(bool comProdutos = true) : Documentos(comProdutos) {}
    // A stored invoice of IB (or `insumo`) at Amazônia (or `destino`), dated 10/05/2005.
    qint64 armazena(const QString& numero, const QString& serie, const QString& item,
                    const QString& dl = QStringLiteral("S"), const QString& valor = QStringLiteral("3,0000000"),
                    const QString& insumo = QStringLiteral("IB"), const QString& destino = QStringLiteral("1"))
    {
        // Date, CFOP, CNPJ and quantity are fixed, so seeded rows differ only in number, série,
        // item, DL flag and value. The number and item are passed already zero-filled, as the
        // include would store them.
        Campos c{{"NR_NF_AQUIS", numero},
                 {"NR_SERIE_NF_AQUIS", serie},
                 {"NR_ITEM_NF_AQUIS", item},
                 {"DT_EMISS_NF_AQUIS", "10052005"},
                 {"CD_CFOP_NF_AQUIS", "5102"},
                 {"NR_CNPJ_FORNECEDOR", CNPJ_VALIDO},
                 {"IND_DL_288_67", dl},
                 {"VL_INSUMO_UNID_INS", valor},
                 {"QT_INSUMO_UNID_INS", "7,00000"}};
        // Kind 2 is the same index that poeTipo(2), grade(2) and entrada(2) use for invoices. The
        // returned key is what the tests compare, as text, with idNFAPIsemPPB.
        return ArmazenaDocumento(2, janela->idMicro, insumo, destino, c);
    }
    // Opens the invoice kind for the insumo and destination given by name, for tests that seed
    // rows before choosing a different pair.
    void ateNF(const QString& codigo, const QString& nome)
    {
        entra();
        insumo(codigo);
        destino(nome);
        poeTipo(2);
        // Drops messages raised while navigating, so a test sees only the ones its own actions
        // cause.
        mensagens.limpa();
        // Grows the window by how far the sub-page's minimum size hint exceeds its size, clamped
        // at zero on each axis. For example, a hint of 800x600 against a size of 780x610 gives
        // (20,-10), which becomes (20,0), so the window widens by 20 and keeps its height.
        janela->resize(janela->size() + (d->minimumSizeHint() - d->size()).expandedTo(QSize(0, 0)));
    }
    // Clicks only when the box differs from the wanted state, so repeated calls leave it alone. A
    // click, rather than a set value, runs the form's own handler, which switches the value field.
    void decretoLei(bool marcado)
    {
        if ((d->chkDecretoLei28867_tabPIsemPPB_NFA->value() == plat::MARCADO) != marcado)
            clica(d->chkDecretoLei28867_tabPIsemPPB_NFA);
    }
    // Sets the box first because it decides whether the value field takes typing. Note that the
    // date is typed before the item, unlike the order in which textos reads the fields.
    void preenche(const Nota& n)
    {
        decretoLei(n.decretoLei);
        teste::Digita(d->mskPIsemPPBNFA0, n.numero);
        teste::Digita(d->txtPIsemPPBNFA[1], n.serie);
        teste::Digita(d->mskEmissaoNFA_PIsemPPB, n.data);
        teste::Digita(d->txtPIsemPPBNFA[3], n.item);
        teste::Digita(d->txtPIsemPPBNFA[4], n.cfop);
        teste::Digita(d->mskCNPJEmissorNFA_PIsemPPB, n.cnpj);
        teste::Digita(p->mskPIsemPPB[15], n.quantidade);
        // Without the box the value field is disabled, so typing into it is skipped and the stored
        // value stays empty.
        if (n.decretoLei)
            teste::Digita(p->mskPIsemPPB[17], n.valor);
    }
    // Clears old messages and queues the answer for the next message box before the click. The
    // button is forced on so the click reaches its handler whatever the form's own enabling has
    // left.
    void botao(plat::BotaoComando* b, plat::Resposta resposta = plat::Resposta::Sim)
    {
        mensagens.limpa();
        mensagens.responde(resposta);
        b->setEnabled(true);
        clica(b);
    }
    // One string per stored row, in key order and in the shape Linha builds, so tests can compare
    // whole rows.
    QStringList armazenados() const { return teste::Consulta(COLUNAS_NFA); }
    // Every text of the entry, the masked ones as shown.
    QStringList textos() const
    {
        return {d->mskPIsemPPBNFA0->texto(),          d->txtPIsemPPBNFA[1]->texto(),
                d->txtPIsemPPBNFA[3]->texto(),        d->mskEmissaoNFA_PIsemPPB->texto(),
                d->txtPIsemPPBNFA[4]->texto(),        d->mskCNPJEmissorNFA_PIsemPPB->texto(),
                p->mskPIsemPPB[15]->texto(),          p->mskPIsemPPB[17]->texto()};
    }
    // One character per button in the order Alterar, Excluir, Limpar, '1' when enabled. The tests
    // expect "111" after a row load and "000" after the entry is cleared.
    QString botoesDocumento() const
    {
        QString r;
        for (const QWidget* b : std::initializer_list<const QWidget*>{d->cmdAlterar_tabPIsemPPB, d->cmdExcluir_tabPIsemPPB,
                                                                      d->cmdLimpar_TabPIsemPPB})
            r += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return r;
    }
    // Joins the declaration tab's index and the sub-page tab's index as "a/b". Tests expect "3/2"
    // to show that a refusal left the form on this sub-page.
    QString paginas() const
    {
        return QStringLiteral("%1/%2").arg(janela->tabDeclaracao->tab()).arg(p->tabPIsemPPB->tab());
    }
};

} // namespace

// Each slot builds its own NFs fixture, and Qt Test calls init before every test function and
// every data row.
class TestePIsemPPBNFA : public QObject {
    Q_OBJECT
private slots:
    // With the Brazilian locale, comma decimals such as "10,5" are typed and compared the same way
    // the stored rows hold them.
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    // Each include writes its exact row: the number zero-filled, the date's and CNPJ's digits,
    // the value with seven decimals under the box and empty without it.
    void inclui_data()
    {
        QTest::addColumn<bool>("decretoLei");
        QTest::addColumn<QString>("cnpj");
        QTest::addColumn<QString>("linha");
        // With the box checked, the flag is stored as "S" and the value 1,25 as "1,2500000".
        QTest::newRow("com o Decreto-Lei")
            << true << CNPJ_VALIDO
            << Linha("001234", "A1", "005", "10052005", "5102", CNPJ_VALIDO, "S", "1,2500000", "10,50000");
        // Without the box, the flag is "N" and the value column is empty, because preenche never
        // typed a value.
        QTest::newRow("sem o Decreto-Lei")
            << false << CNPJ_VALIDO << Linha("001234", "A1", "005", "10052005", "5102", CNPJ_VALIDO, "N", "", "10,50000");
        // A blank CNPJ is accepted and stored as an empty string rather than NULL.
        QTest::newRow("CNPJ em branco")
            << true << QString() << Linha("001234", "A1", "005", "10052005", "5102", "", "S", "1,2500000", "10,50000");
    }
    void inclui()
    {
        QFETCH(bool, decretoLei);
        QFETCH(QString, cnpj);
        QFETCH(QString, linha);
        NFs c;
        c.ateTipo(2);
        Nota n;
        n.decretoLei = decretoLei;
        n.cnpj = cnpj;
        c.preenche(n);
        // Typing alone must raise nothing, which proves the date and CNPJ leave checks passed
        // before the click.
        QCOMPARE(c.mensagens.textos(), QStringList());
        // The shared change flag is reset so the later check proves that this include set it.
        vHouveAlteracao = false;
        c.botao(c.d->cmdIncluir_tabPIsemPPB);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.armazenados(), QStringList{linha});
        QVERIFY(vHouveAlteracao);
        // value(0) takes the single result of the MAX query; the form must point at the row just
        // written.
        QCOMPARE(c.janela->idNFAPIsemPPB,
                 teste::Consulta(QStringLiteral("SELECT MAX(ID_ITEM_NFA) FROM ITEM_NFA_INS_MEN")).value(0));
        // Two grid rows means the header plus the one new invoice; column 4 holds the zero-filled
        // number.
        QCOMPARE(c.grade(2)->rows(), 2);
        QCOMPARE(c.grade(2)->textMatrix(1, 4), QStringLiteral("001234"));
        // The clear ticks the box again: the next invoice starts under the Decreto-Lei.
        QCOMPARE(c.entrada(2), INICIO_NF);
        QCOMPARE(c.botoesDocumento(), QStringLiteral("000"));
    }

    // The same number, série and item within the triple is refused however the number is
    // typed; any part of the identity or the triple differing is accepted. A refusal writes
    // nothing and keeps the entry as typed.
    void duplicadas_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("serie");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("insumo");
        QTest::addColumn<QString>("destino");
        QTest::addColumn<QString>("mensagem"); // empty: accepted
        QTest::addColumn<QString>("foco");
        // The seeded row is 001234/A/001 for IB at AMAZONIA. Item "1" matches it because the item
        // is zero-filled to "001" before the comparison.
        QTest::newRow("digitada com os zeros") << "001234" << "A" << "1" << "IB" << AMAZONIA << REPETIDA << "mskPIsemPPBNFA";
        QTest::newRow("digitada sem os zeros") << "1234" << "A" << "1" << "IB" << AMAZONIA << REPETIDA << "mskPIsemPPBNFA";
        QTest::newRow("outro item") << "1234" << "A" << "2" << "IB" << AMAZONIA << "" << "";
        QTest::newRow("outra série") << "1234" << "B" << "1" << "IB" << AMAZONIA << "" << "";
        QTest::newRow("outro número") << "1235" << "A" << "1" << "IB" << AMAZONIA << "" << "";
        QTest::newRow("outro destino") << "1234" << "A" << "1" << "IB" << DEMAIS << "" << "";
        QTest::newRow("outro insumo") << "1234" << "A" << "1" << DAGUA << AMAZONIA << "" << "";
        // An empty item is refused by its own rule before any duplicate check. The expected focus
        // is an object name, which carries no array index.
        QTest::newRow("sem item") << "1234" << "A" << "" << "IB" << AMAZONIA
                                  << "O campo item da NF não pode ser nulo." << "txtPIsemPPBNFA";
    }
    void duplicadas()
    {
        QFETCH(QString, numero);
        QFETCH(QString, serie);
        QFETCH(QString, item);
        QFETCH(QString, insumo);
        QFETCH(QString, destino);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        NFs c;
        // Stored before entering, so the duplicate query finds it and the grid lists it when kind
        // 2 is chosen.
        c.armazena(QStringLiteral("001234"), QStringLiteral("A"), QStringLiteral("001"));
        c.ateNF(insumo, destino);
        Nota n;
        n.numero = numero;
        n.serie = serie;
        n.item = item;
        c.preenche(n);
        // Drops anything the typing raised, so only the include's messages are counted.
        c.mensagens.limpa();
        // These snapshots let a refusal be checked as writing nothing and changing no typed text.
        const QStringList antes = c.armazenados();
        const QStringList textos = c.textos();
        vHouveAlteracao = false;
        c.botao(c.d->cmdIncluir_tabPIsemPPB);
        if (mensagem.isEmpty()) {
            QCOMPARE(c.mensagens.textos(), QStringList());
            QCOMPARE(c.armazenados().size(), antes.size() + 1);
            // Compares only the identity columns of the newest row: insumo, destination code ("1"
            // for AMAZONIA, otherwise "2"), number padded to six places and item to three. For
            // example, "1235" with item "2" is expected as "001235" and "002".
            QCOMPARE(c.armazenados().constLast().section(QLatin1Char('|'), 0, 4),
                     (QStringList{insumo, destino == AMAZONIA ? "1" : "2", QStringLiteral("%1").arg(numero.toInt(), 6, 10, QLatin1Char('0')),
                                  serie, QStringLiteral("%1").arg(item.toInt(), 3, 10, QLatin1Char('0'))})
                         .join(QLatin1Char('|')));
            return;
        }
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        QCOMPARE(c.armazenados(), antes);
        QVERIFY(!vHouveAlteracao);
        QCOMPARE(c.textos(), textos);
        QCOMPARE(c.foco()->objectName(), foco);
        // A refusal leaves the form on this sub-page, with the focus in the field named for the
        // failed rule.
        QCOMPARE(c.paginas(), QStringLiteral("3/2"));
    }

    // The série's key filter keeps the apostrophe out of typing, not out of a paste: it is
    // stored as pasted and found again by the duplicate test.
    void serieColadaComApostrofo()
    {
        NFs c;
        c.ateTipo(2);
        // The first pass must be accepted and the second, with the same identity, refused as a
        // duplicate.
        for (int vez = 0; vez < 2; ++vez) {
            Nota n;
            // An empty série makes preenche type nothing there, so the paste below is the field's
            // whole text.
            n.serie = QString();
            c.preenche(n);
            // The pasted text is lower case; the expected "A'1" shows that the field upper-cases
            // pastes as well as typing.
            QApplication::clipboard()->setText(QStringLiteral("a'1"));
            c.d->txtPIsemPPBNFA[1]->setFocus(Qt::TabFocusReason);
            QTest::keyClick(c.d->txtPIsemPPBNFA[1], Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(c.d->txtPIsemPPBNFA[1]->texto(), QStringLiteral("A'1"));
            c.botao(c.d->cmdIncluir_tabPIsemPPB);
            QCOMPARE(c.mensagens.textos(), vez == 0 ? QStringList() : QStringList{REPETIDA});
            // After both passes exactly one row exists, holding the apostrophe as pasted.
            QCOMPARE(c.armazenados(),
                     QStringList{Linha("001234", "A'1", "005", "10052005", "5102", CNPJ_VALIDO, "S", "1,2500000", "10,50000")});
        }
    }

    // The alter of a loaded row: what is not the identity changes without a duplicate query
    // (which would find the invoice itself), and so does the number retyped without its zeros;
    // another invoice's identity is refused. A written alter ends with the entry cleared, the
    // focus on the number and the three buttons off.
    void altera_data()
    {
        // Selects the entry of the campos array in altera that gets the new text.
        QTest::addColumn<int>("campo"); // the field typed into: 0 number, 1 date, 2 CFOP, 3 CNPJ
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("linha"); // row 1 as stored afterwards
        // The first seeded invoice as stored, expected unchanged when the alter is refused.
        const QString antes = Linha("001234", "A", "001", "10052005", "5102", CNPJ_VALIDO, "S", "3,0000000", "7,00000");
        // Every accepted row shows quantity 8,00000 because altera always retypes the quantity as
        // 8.
        QTest::newRow("data") << 1 << "11062006" << ""
                              << Linha("001234", "A", "001", "11062006", "5102", CNPJ_VALIDO, "S", "3,0000000", "8,00000");
        QTest::newRow("CFOP") << 2 << "6102" << ""
                              << Linha("001234", "A", "001", "10052005", "6102", CNPJ_VALIDO, "S", "3,0000000", "8,00000");
        QTest::newRow("CNPJ em branco")
            << 3 << "" << "" << Linha("001234", "A", "001", "10052005", "5102", "", "S", "3,0000000", "8,00000");
        QTest::newRow("número sem os zeros")
            << 0 << "1234" << "" << Linha("001234", "A", "001", "10052005", "5102", CNPJ_VALIDO, "S", "3,0000000", "8,00000");
        // A number held by no other invoice is accepted and stored padded, so "99" becomes
        // "000099".
        QTest::newRow("número livre")
            << 0 << "99" << "" << Linha("000099", "A", "001", "10052005", "5102", CNPJ_VALIDO, "S", "3,0000000", "8,00000");
        // 5678 is the second seeded invoice, so taking its number is refused and both rows stay as
        // seeded.
        QTest::newRow("número de outra NF") << 0 << "5678" << JA_INCLUIDA << antes;
    }
    void altera()
    {
        QFETCH(int, campo);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        QFETCH(QString, linha);
        NFs c;
        // Keeps the first invoice's key to check the loaded row and, later, the key left after the
        // reload.
        const qint64 a = c.armazena(QStringLiteral("001234"), QStringLiteral("A"), QStringLiteral("001"));
        // Same série and item as the first invoice, so changing only the number to 5678 collides
        // with it.
        c.armazena(QStringLiteral("005678"), QStringLiteral("A"), QStringLiteral("001"));
        c.ateTipo(2);
        // Grid row 1 is the first invoice; loading it sets the key and enables all three document
        // buttons.
        teste::ClicaLinha(c.grade(2), 1);
        QCOMPARE(c.janela->idNFAPIsemPPB, QString::number(a));
        QCOMPARE(c.botoesDocumento(), QStringLiteral("111"));

        plat::CampoTexto* campos[] = {c.d->mskPIsemPPBNFA0, c.d->mskEmissaoNFA_PIsemPPB, c.d->txtPIsemPPBNFA[4],
                                      c.d->mskCNPJEmissorNFA_PIsemPPB};
        teste::Digita(campos[campo], texto);
        // The quantity changes in every case, so a row that still holds 7,00000 shows the alter
        // was not written.
        teste::Digita(c.p->mskPIsemPPB[15], QStringLiteral("8"));
        const QStringList textos = c.textos();
        // The other invoice is captured to prove the alter never touches it, whether accepted or
        // refused.
        const QString outra = c.armazenados().value(1);
        c.mensagens.limpa();
        vHouveAlteracao = false;
        c.botao(c.d->cmdAlterar_tabPIsemPPB);
        // Checked before the branch because both outcomes must leave the row order and the second
        // row intact.
        QCOMPARE(c.armazenados(), (QStringList{linha, outra}));
        // The number field takes the focus both after a written alter and after a refusal.
        QCOMPARE(c.foco(), c.d->mskPIsemPPBNFA0);
        if (!mensagem.isEmpty()) {
            QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
            QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
            QVERIFY(!vHouveAlteracao);
            QCOMPARE(c.textos(), textos);
            return;
        }
        QCOMPARE(c.mensagens.textos(), QStringList());
        QVERIFY(vHouveAlteracao);
        QCOMPARE(c.entrada(2), INICIO_NF);
        QCOMPARE(c.botoesDocumento(), QStringLiteral("000"));
        // The reload loaded row 1 on its way: its key stays.
        QCOMPARE(c.janela->idNFAPIsemPPB, QString::number(a));
    }

    // The delete: with invoices left the first shows in the entry; with none left, and no DI
    // or DSI listed, no kind is chosen any more; the key stays on the deleted row.
    void exclui_data()
    {
        QTest::addColumn<int>("notas");
        QTest::addColumn<bool>("diListada");
        QTest::addColumn<plat::Resposta>("resposta");
        QTest::addColumn<QString>("tipos");
        QTest::addColumn<QString>("vistos");
        // The expected strings are compared with what c.tipos() and c.vistos() report after the
        // delete.
        QTest::newRow("restam NFs") << 2 << false << plat::Resposta::Sim << "001" << "000011 1111";
        QTest::newRow("a última de todos") << 1 << false << plat::Resposta::Sim << "000" << "000000 0000";
        QTest::newRow("a última com DI listada") << 1 << true << plat::Resposta::Sim << "001" << "000011 1111";
        // Answering Não deletes nothing and leaves the same state as when invoices remain.
        QTest::newRow("Não") << 1 << false << plat::Resposta::Nao << "001" << "000011 1111";
    }
    void exclui()
    {
        QFETCH(int, notas);
        QFETCH(bool, diListada);
        QFETCH(plat::Resposta, resposta);
        QFETCH(QString, tipos);
        QFETCH(QString, vistos);
        NFs c;
        const qint64 a = c.armazena(QStringLiteral("001234"), QStringLiteral("A"), QStringLiteral("001"));
        if (notas == 2)
            c.armazena(QStringLiteral("005678"), QStringLiteral("B"), QStringLiteral("002"));
        // A DI for the same insumo and destination, chosen before the invoice kind when diListada
        // is set, so its grid lists it.
        if (diListada)
            ArmazenaDocumento(0, c.janela->idMicro, QStringLiteral("IB"), QStringLiteral("1"));
        c.entra();
        c.insumo(QStringLiteral("IB"));
        c.destino(AMAZONIA);
        if (diListada)
            c.poeTipo(0);
        c.poeTipo(2);
        // The DI's rows are gone from the table, but its grid still shows them.
        Executa(QStringLiteral("DELETE FROM ITEM_DI_INS_MEN"));
        // Clicks the last invoice. With two stored, row 2 is deleted and the first invoice remains
        // to be shown.
        teste::ClicaLinha(c.grade(2), notas);
        // Kept to prove the key still names the deleted row when no invoice remains.
        const QString excluida = c.janela->idNFAPIsemPPB;
        const QStringList antes = c.armazenados();
        c.botao(c.d->cmdExcluir_tabPIsemPPB, resposta);
        // The confirmation is asked exactly once, with Sim and Não buttons, before anything is
        // deleted.
        QCOMPARE(c.mensagens.textos(), QStringList{"Deseja realmente excluir?"});
        QCOMPARE(c.mensagens.ultima().botoes, plat::Botoes::SimNao);
        // Compared for both answers, before the Não branch returns.
        QCOMPARE(c.tipos(), tipos);
        QCOMPARE(c.vistos(), vistos);
        if (resposta == plat::Resposta::Nao) {
            QCOMPARE(c.armazenados(), antes);
            return;
        }
        QCOMPARE(c.armazenados().size(), notas - 1);
        if (notas == 2) {
            // After deleting row 2, the first invoice is loaded back: its key, its identity in the
            // entry and all buttons off.
            QCOMPARE(c.janela->idNFAPIsemPPB, QString::number(a));
            QCOMPARE(c.textos().mid(0, 3), (QStringList{"001234", "A", "001"}));
            QCOMPARE(c.botoesDocumento(), QStringLiteral("000"));
        } else {
            QCOMPARE(c.janela->idNFAPIsemPPB, excluida);
        }
    }

    // The row load fills every field; the box decides the value field's state before the
    // value is written, even empty into the disabled field.
    void carregaLinha_data()
    {
        QTest::addColumn<int>("antes"); // the row loaded first, 0 none
        QTest::addColumn<int>("linha");
        QTest::addColumn<QStringList>("entrada");
        QTest::addColumn<QString>("valor");
        // The field list that c.entrada(2) reports for every load; mskPIsemPPB(17) is added only
        // when the box is on.
        const QString todos = QStringLiteral("mskPIsemPPBNFA(0) txtPIsemPPBNFA(1) mskEmissaoNFA_PIsemPPB() "
                                             "txtPIsemPPBNFA(3) txtPIsemPPBNFA(4) mskCNPJEmissorNFA_PIsemPPB() "
                                             "mskPIsemPPB(15)");
        const QString mascara = QStringLiteral("máscara ##.###.###/####-##");
        QTest::newRow("com a caixa") << 0 << 1
                                     << QStringList{todos + " mskPIsemPPB(17)", "DL 1", "valor ligado", mascara}
                                     << "3,0000000";
        // Row 2 is seeded with " N " and no value, so the box comes off, the value field is
        // disabled and its text is empty.
        QTest::newRow("sem a caixa depois de uma com")
            << 1 << 2 << QStringList{todos, "DL 0", "valor desligado", mascara} << "";
        // Row 3 is seeded with " S " and 1,5000000, so loading it after row 2 turns the value
        // field back on.
        QTest::newRow("com a caixa depois de uma sem")
            << 2 << 3 << QStringList{todos + " mskPIsemPPB(17)", "DL 1", "valor ligado", mascara} << "1,5000000";
    }
    void carregaLinha()
    {
        QFETCH(int, antes);
        QFETCH(int, linha);
        QFETCH(QStringList, entrada);
        QFETCH(QString, valor);
        NFs c;
        c.armazena(QStringLiteral("001234"), QStringLiteral("A1"), QStringLiteral("005"));
        // The flag is passed padded with spaces and the value as a null string, which shows that
        // the load reads a padded flag.
        c.armazena(QStringLiteral("000077"), QStringLiteral("A1"), QStringLiteral("005"), QStringLiteral(" N "), QString());
        c.armazena(QStringLiteral("000088"), QStringLiteral("A1"), QStringLiteral("005"), QStringLiteral(" S "),
                   QStringLiteral("1,5000000"));
        c.ateTipo(2);
        // Loading another row first shows that nothing left by the earlier row survives the next
        // load.
        if (antes)
            teste::ClicaLinha(c.grade(2), antes);
        c.mensagens.limpa();
        teste::ClicaLinha(c.grade(2), linha);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.entrada(2), entrada);
        const QString numeros[] = {"", "001234", "000077", "000088"};
        // Date and CNPJ are shown masked, "10/05/2005" and "11.222.333/0001-81", while digitos
        // below returns the bare digits.
        QCOMPARE(c.textos(), (QStringList{numeros[linha], "A1", "005", "10/05/2005", "5102", "11.222.333/0001-81",
                                          "7,00000", valor}));
        QCOMPARE(c.d->mskEmissaoNFA_PIsemPPB->digitos(), QStringLiteral("10052005"));
        QCOMPARE(c.d->mskCNPJEmissorNFA_PIsemPPB->digitos(), CNPJ_VALIDO);
        QCOMPARE(c.botoesDocumento(), QStringLiteral("111"));
        QCOMPARE(c.d->cboCCIInsumoPIsemPPB->texto(), QStringLiteral("IB"));
        QCOMPARE(c.d->cboLocalDestinoInsumo->texto(), AMAZONIA);
        // The focus stays on the grid after a row click.
        QCOMPARE(c.foco(), c.grade(2));
        teste::Captura(c.janela, QString::number(linha));
    }

    // The issuer's CNPJ on leaving: zero and a wrong check digit give one message each, the
    // sub-page brought back with everything chosen and typed, the focus in the field; blank
    // passes. Leaving by the "Insumos" tab is refused the same way.
    void cnpj_data()
    {
        QTest::addColumn<QString>("cnpj");
        QTest::addColumn<bool>("porInsumos");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<plat::Icone>("icone");
        // Each refusal is checked for both ways of leaving the field: Tab and the Insumos tab.
        for (bool porInsumos : {false, true}) {
            const char* saida = porInsumos ? "por Insumos" : "com Tab";
            QTest::addRow("catorze zeros %s", saida)
                << QStringLiteral("00000000000000") << porInsumos << CNPJ_INVALIDO << plat::Icone::Critico;
            // A wrong check digit uses the exclamation icon, while all zeros uses the critical
            // icon.
            QTest::addRow("dígito errado %s", saida) << CNPJ_ERRADO << porInsumos << CNPJ_INVALIDO
                                                    << plat::Icone::Exclamacao;
        }
        // For passing rows the icon column is never read, since the test returns before comparing
        // it.
        QTest::newRow("em branco") << QString() << false << QString() << plat::Icone::Critico;
        QTest::newRow("válido") << CNPJ_VALIDO << false << QString() << plat::Icone::Critico;
    }
    void cnpj()
    {
        QFETCH(QString, cnpj);
        QFETCH(bool, porInsumos);
        QFETCH(QString, mensagem);
        QFETCH(plat::Icone, icone);
        NFs c;
        c.ateTipo(2);
        Nota n;
        // Left empty so preenche types nothing into the CNPJ; the case's CNPJ is typed alone
        // below, last.
        n.cnpj = QString();
        c.preenche(n);
        teste::Digita(c.d->mskCNPJEmissorNFA_PIsemPPB, cnpj);
        // Snapshots of the choices and texts, to prove that a refusal changes neither.
        const QStringList estado = c.estado();
        const QStringList textos = c.textos();
        c.mensagens.limpa();
        if (porInsumos)
            teste::ClicaAba(c.p->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_INSUMOS);
        else
            QTest::keyClick(c.d->mskCNPJEmissorNFA_PIsemPPB, Qt::Key_Tab);
        if (mensagem.isEmpty()) {
            QCOMPARE(c.mensagens.textos(), QStringList());
            // A passing CNPJ lets Tab move on to the quantity field.
            QCOMPARE(c.foco(), c.p->mskPIsemPPB[15]);
            return;
        }
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.mensagens.ultima().icone, icone);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        // A refusal keeps the form on this sub-page even when the Insumos tab was clicked.
        QCOMPARE(c.paginas(), QStringLiteral("3/2"));
        QCOMPARE(c.foco(), c.d->mskCNPJEmissorNFA_PIsemPPB);
        QCOMPARE(c.estado(), estado);
        QCOMPARE(c.textos(), textos);
    }

    // The emission date on leaving: an impossible date is the only message, however the CFOP
    // stands; a year before 1970 keeps the focus in the date; the CFOP's length is held to the
    // year, the focus going to the CFOP.
    void data_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("cfop");
        QTest::addColumn<QString>("mensagem");
        // Index into the focos array in data.
        QTest::addColumn<int>("foco"); // 0 the date, 1 the CFOP, 2 the item (passed)
        // The three-digit CFOP would also break the year rule for 2005, yet only the date message
        // appears.
        QTest::newRow("31/02/2005") << "31022005" << "512" << DATA_INVALIDA << 0;
        QTest::newRow("1969") << "31121969" << "" << ANO_1970 << 0;
        // A blank date raises nothing and Tab moves on to the item.
        QTest::newRow("em branco") << "" << "512" << "" << 2;
        // The boundary pairs: 2003 needs four CFOP digits and 2002 needs three; each is tested
        // both ways.
        QTest::newRow("CFOP de 3 em 2003") << "01012003" << "512" << ANO_SUPERIOR << 1;
        QTest::newRow("CFOP de 4 em 2002") << "31122002" << "5102" << ANO_ANTERIOR << 1;
        QTest::newRow("CFOP de 4 em 2003") << "01012003" << "5102" << "" << 2;
        QTest::newRow("CFOP de 3 em 2002") << "31122002" << "512" << "" << 2;
    }
    void data()
    {
        QFETCH(QString, data);
        QFETCH(QString, cfop);
        QFETCH(QString, mensagem);
        QFETCH(int, foco);
        NFs c;
        c.ateTipo(2);
        // The CFOP is put in before the date is typed, so the date's leave check reads it.
        c.d->txtPIsemPPBNFA[4]->defineTexto(cfop);
        teste::Digita(c.d->mskEmissaoNFA_PIsemPPB, data);
        const QStringList estado = c.estado();
        c.mensagens.limpa();
        QTest::keyClick(c.d->mskEmissaoNFA_PIsemPPB, Qt::Key_Tab);
        QCOMPARE(c.mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        if (!mensagem.isEmpty())
            QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QWidget* focos[] = {c.d->mskEmissaoNFA_PIsemPPB, c.d->txtPIsemPPBNFA[4], c.d->txtPIsemPPBNFA[3]};
        QCOMPARE(c.foco(), focos[foco]);
        QCOMPARE(c.paginas(), QStringLiteral("3/2"));
        QCOMPARE(c.estado(), estado);
        // The date and CFOP are kept exactly as given, whether the check passed or refused them.
        QCOMPARE(c.d->mskEmissaoNFA_PIsemPPB->digitos(), data);
        QCOMPARE(c.d->txtPIsemPPBNFA[4]->texto(), cfop);
    }

    // Documents of all three kinds saved with the declaration, listed again when it is
    // reopened, and written to its record file.
    void declaracaoCompleta()
    {
        // A DI and a DSI number that pass their check digits, so the saved declaration holds
        // documents of all three kinds.
        const QString di = NumeroDIValido(QStringLiteral("091234567"));
        const QString dsi = NumeroDSIValido(QStringLiteral("071234567"));
        // One product of sizes the record file holds.
        NFs c(false);
        // Stores product P1 with one size and the insumo IB, so the record file has a product to
        // list.
        Armazena(c.id, QStringLiteral("P1"), {{"1", "2,00000"}}, {{"IB", "KG", "1,50000"}});
        c.ateTipo(2);
        // DI (kind 0) and DSI (kind 1) are stored straight into the tables; only the invoice goes
        // through the entry.
        ArmazenaDocumento(0, c.id, QStringLiteral("IB"), QStringLiteral("1"),
                          {{"NR_DI", di}, {"NR_ADICAO_DI", "001"}, {"NR_ITEM_ADICAO", "01"},
                           {"IND_DL_288_67", "N"}, {"IND_SUSP_PIS_COFINS", "N"}, {"QT_INSUMO_UNID_INS", "2,00000"}},
                          {});
        ArmazenaDocumento(1, c.id, QStringLiteral("IB"), QStringLiteral("1"),
                          {{"NR_DSI", dsi}, {"NR_BEM", "001"}, {"IND_SUSP_PIS_COFINS", "N"},
                           {"QT_INSUMO_UNID_INS", "3,00000"}});
        c.preenche(Nota());
        c.botao(c.d->cmdIncluir_tabPIsemPPB);
        QCOMPARE(c.mensagens.textos(), QStringList());

        // Saving clears the change flag, so the close below asks nothing and raises no message.
        c.principal->item(QStringLiteral("mnuDeclaracaoSalvar"))->trigger();
        QVERIFY(!vHouveAlteracao);
        c.principal->item(QStringLiteral("mnuDeclaracaoFechar"))->trigger();
        // After closing, the monthly form no longer exists, which the reopen below depends on.
        QVERIFY(!Formulario(frmCodVUTmensalNovo));
        QCOMPARE(c.mensagens.textos(), QStringList());

        // The reopened form reads the declaration whose key is set here.
        frmAssistenteVUT::idVutMicro = c.id;
        AbreFormulario(frmCodVUTmensalNovo);
        // The fixture's window and widget pointers are rebound, because the old form was destroyed
        // by the close.
        c.janela = dynamic_cast<frmVUTmensalNovo*>(Formulario(frmCodVUTmensalNovo));
        QVERIFY(c.janela);
        c.janela->FuncaoForm(enmAbrirMensal);
        c.p = c.janela->paginaPIsemPPB;
        c.d = c.p->documentos;
        teste::ClicaAba(c.janela->tabDeclaracao, PaginaPIsemPPB::PAGINA);
        QCOMPARE(c.p->grdConsultaProduto_fraPIsemPPB->rows(), 2);
        c.entra();
        c.insumo(QStringLiteral("IB"));
        c.destino(AMAZONIA);
        // Expected number in column 4 for each kind: the DI's ten digits split as two, slash,
        // seven, hyphen, one; the DSI as is; and the invoice zero-filled.
        const QString numeros[] = {di.left(2) + '/' + di.mid(2, 7) + '-' + di.right(1), dsi, QStringLiteral("001234")};
        for (int tipo = 0; tipo < 3; ++tipo) {
            c.poeTipo(tipo);
            QCOMPARE(c.grade(tipo)->rows(), 2);
            QCOMPARE(c.grade(tipo)->textMatrix(1, 4), numeros[tipo]);
        }
        // Grid columns 4 to 14 of the invoice row carry the stored fields: number, série, item,
        // quantity, destination code, date digits, CFOP, CNPJ, flag, an empty column and the
        // value.
        QCOMPARE(teste::LinhaDaGrade(c.grade(2), 1).mid(4, 11),
                 (QStringList{"001234", "A1", "005", "10,50000", "1", "10052005", "5102", CNPJ_VALIDO, "S", "", "1,2500000"}));
        QCOMPARE(c.mensagens.textos(), QStringList());

        QByteArrayList notas;
        QByteArrayList tipos;
        // Generating the record file also raises its own message; records are sorted by their
        // first two characters.
        for (const QByteArray& r : teste::registrosDeItens(c.id)) {
            tipos << r.left(2);
            if (r.startsWith("34"))
                notas << r;
        }
        QCOMPARE(c.mensagens.textos(), QStringList{"Arquivo gerado."});
        // The file holds records of all three kinds the test expects.
        for (const char* tipo : {"34", "35", "36"})
            QVERIFY2(tipos.contains(tipo), tipo);
        QCOMPARE(notas.size(), 1);
        // The first 30 bytes are 2 for "34", 14 for the CNPJ, 5 for the série padded with spaces,
        // 6 for the number and 3 for the item: 2+14+5+6+3 = 30.
        QCOMPARE(notas[0].left(30), QByteArray("34" "11222333000181" "A1   " "001234" "005"));
    }
};

// The moc include is needed because this Q_OBJECT class is defined inside the .cpp file.
QTEST_MAIN(TestePIsemPPBNFA)
#include "tst_pisemppbnfa.moc"
