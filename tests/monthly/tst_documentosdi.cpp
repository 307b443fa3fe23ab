// The DI documents of a foreign product's destination on the "Documento de Origem" sub-page,
// driven as a user drives them: the entry's boxes and number forms, the checks before a DI is
// stored, the rows written, the grid and its row load, alter and delete.
#include "ApoioTeste.h"
#include "DialogoModal.h"
#include "MensalTeste.h"

#include "checks/Verificacoes.h"
#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "monthly/PaginaPE.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"

#include <QApplication>
#include <QGroupBox>
#include <QLocale>
#include <QPushButton>
#include <QTest>

using namespace vut;

namespace {

const QString AMAZONIA = QStringLiteral("Amazônia Ocidental");        // code 1
const QString DEMAIS = QStringLiteral("Demais localidades do País"); // code 2

// Runs one statement with bound values on the shared connection; the seed uses it, and no result
// is returned.
void Executa(const QString& sql, const QVariantList& valores = {}) { ExecutaSQL(cn, Sql(sql, valores)); }

// Stores one product item for the declaration id, then one destination row per destination code,
// each with quantity 10,00000, and returns the item id. The id is read right after the item insert
// and before the destination inserts, so it is the item's id rather than the last destination's.
qint64 Armazena(const QString& id, const QString& codigo, const QList<QString>& destinos)
{
    Executa(QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, CD_INT_PRODUTO, NM_INT_PRODUTO, CD_NCM_PRODUTO, "
                           "NM_UNID_MED_PROD, IND_MOD_INTERNACAO, QT_PROD_UNID_EST) "
                           "VALUES (?, ?, 'Nome', '12345678', 'UNIDADE', '1', '4,00000')"),
            {id, codigo});
    const qint64 item = cn->ultimoIdInserido();
    for (const QString& destino : destinos)
        Executa(QStringLiteral("INSERT INTO DESTINO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_LOCAL_DESTINO, QT_PROD_LOC_DEST) "
                               "VALUES (?, ?, '10,00000')"),
                {item, destino});
    return item;
}

// A DI number of the current form with a right check digit.
QString NumeroDI(const QString& nove)
{
    // Tries the ten check digits in turn and returns the first ten-digit number that
    // ValidaDigitoVerificador accepts as a DI, or an empty string if none passes.
    for (int d = 0; d <= 9; ++d)
        if (ValidaDigitoVerificador(nove + QString::number(d), QStringLiteral("DI")))
            return nove + QString::number(d);
    return {};
}
// Two valid numbers that differ only in their first two digits. The grid shows each as two digits,
// a slash, seven digits, a dash and the check digit (see carregaLinha).
const QString DI1 = NumeroDI(QStringLiteral("071234567"));
const QString DI2 = NumeroDI(QStringLiteral("081234567"));

// The column order fixes the fields of each expected DI string. In DI1 + "||001|02|S|N|N|3,00000"
// they are the new-form number, an empty old-form number, adição, item, the Decreto-Lei,
// obsolescence and suspension flags, and the quantity.
const char* const COLUNAS_DI = "NR_DI, NR_DI_ANTIGA, NR_ADICAO_DI, NR_ITEM_ADICAO, IND_DL_288_67, IND_OBSOLE_RESIDUO, "
                               "IND_SUSP_PIS_COFINS, QT_PROD_UNID_PROD";
// Each 288 row reads as id, then currency and value for product, freight and insurance, then the
// obsolete total. For example "id|220|10,0000000|978|1,5000000||0,0000000|" is product 220 at 10,
// freight 978 at 1,5, insurance with no currency and value 0, and no total.
const char* const COLUNAS_288 = "CD_MOEDA_NEG, VL_PROD_UNID_PROD, CD_MOEDA_FRETE, VL_FRETE_UNID_INT, CD_MOEDA_SEGURO, "
                                "VL_SEGURO_UNID_INT, VL_TOT_PROD_OBSOLE";

// The declaration holds P2 (Amazônia and Demais localidades) and O'1 (Amazônia); MOEDA holds
// 220 and 978.
struct DI : teste::MensalAberta {
    // The foreign-product page of the opened window, taken in the constructor body after the base
    // has been built.
    PaginaPE* p = nullptr;

    // MensalAberta is given the page and a lambda that receives the declaration id and seeds it.
    // INSERT OR IGNORE keeps a currency row that is already present from failing the statement.
    DI()
        : MensalAberta(PaginaPE::PAGINA, [](const QString& id) {
            Armazena(id, QStringLiteral("P2"), {"1", "2"});
            Armazena(id, QStringLiteral("O'1"), {"1"});
            Executa(QStringLiteral("INSERT OR IGNORE INTO MOEDA VALUES ('220', 'DOLAR DOS EUA')"));
            Executa(QStringLiteral("INSERT OR IGNORE INTO MOEDA VALUES ('978', 'EURO')"));
        })
    {
        p = janela->paginaPE;
    }

    void clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Clicks five pixels from the left edge at mid-height, on the tick box itself, rather than at
    // the widget's centre where a plain mouseClick lands.
    void clicaCaixa(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2)); }
    // Makes the choices in the order a user does: the Documento sub-page, the product, one of that
    // product's seeded destinations, then the DI option. P2 has both destinations; O'1 has only
    // Amazônia.
    void ateDI(const QString& produto = QStringLiteral("P2"), const QString& destino = AMAZONIA)
    {
        teste::ClicaAba(p->tabProdutoEstrangeiro, PaginaPE::SUBPAGINA_DOCUMENTO);
        teste::Escolhe(p->cboDocProdutoPE, produto);
        teste::Escolhe(p->cboLocalDestinoProduto, destino);
        clica(p->optDI_tabProdutoEstrangeiro);
    }
    // Number, adição, item, quantity and the product's currency and value of a cleared entry.
    void preenche(const QString& numero, const QString& adicao = QStringLiteral("1"),
                  const QString& item = QStringLiteral("2"), const QString& qt = QStringLiteral("3"))
    {
        teste::Digita(p->mskNumDI_PE, numero);
        teste::Digita(p->txtAdicaoDI_PE, adicao);
        teste::Digita(p->txtItemDI_PE, item);
        // mskPE[5] is the quantity. Index 0 of the currency and value arrays is the product pair,
        // 1 is freight and 2 is insurance.
        teste::Digita(p->mskPE[5], qt);
        teste::Digita(p->txtMoedaDI_PE[0], QStringLiteral("220"));
        teste::Digita(p->mskVlUnitMedidaDI_PE[0], QStringLiteral("10"));
    }
    void inclui() { clica(p->cmdIncluir_tabProdutoEstrangeiro); }
    QStringList linhasDI() const
    {
        // Turns the column list into one concatenation, so each DI row comes back as one
        // pipe-joined string, in id order.
        return teste::Consulta(QStringLiteral("SELECT ") +
                               QString::fromLatin1(COLUNAS_DI).replace(QLatin1String(", "), QLatin1String(" || '|' || ")) +
                               QStringLiteral(" FROM ITEM_DI_PE_MEN ORDER BY ID_ITEM_DI"));
    }
    QStringList linhas288() const
    {
        return teste::Consulta(QStringLiteral("SELECT ID_ITEM_DI || '|' || ") +
                               QString::fromLatin1(COLUNAS_288).replace(QLatin1String(", "), QLatin1String(" || '|' || ")) +
                               QStringLiteral(" FROM ITEM_IMPORT_288_PE_MEN ORDER BY ID_ITEM_IMP_288"));
    }
    QStringList idsDI() const { return teste::Consulta(QStringLiteral("SELECT ID_ITEM_DI FROM ITEM_DI_PE_MEN ORDER BY 1")); }
    // Boxes (DL, OBS, SUSP as ticked 1/0, then enabled e/d), the three value frames and their
    // six fields (e/d), mskPE 7 (e/d).
    QString estadoCaixas() const
    {
        auto b = [](const QWidget* w) { return w->isEnabled() ? QLatin1Char('e') : QLatin1Char('d'); };
        QString r;
        // In "1e0e0e eeeeeeeee d", Decreto-Lei is ticked and the other two boxes unticked, all
        // three enabled. Then come the three frames and six fields, all open, then mskPE[7],
        // disabled. Position 7 is the product frame's letter.
        for (const plat::CaixaMarcacao* c : {p->chkDecretoLei28867_tabProdutoEstrangeiro_DI,
                                             p->chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI, p->chk_Suspensao_DI_TabPE})
            r += QString::number(c->value()) + b(c);
        r += QLatin1Char(' ');
        for (const QWidget* f : std::initializer_list<const QWidget*>{p->fraProduto_tabProdutoEstrangeiro_DI,
                                                                    p->fraFreteInternacional_tabProdutoEstrangeiro_DI,
                                                                    p->fraSeguroInternacional_tabProdutoEstrangeiro_DI})
            r += b(f);
        for (int i = 0; i < 3; ++i)
            r += QString(b(p->txtMoedaDI_PE[i])) + b(p->mskVlUnitMedidaDI_PE[i]);
        r += QLatin1Char(' ');
        r += b(p->mskPE[7]);
        return r;
    }
    // The six currency and value texts, in pair order product, freight, insurance.
    QStringList valores() const
    {
        QStringList r;
        for (int i = 0; i < 3; ++i)
            r << p->txtMoedaDI_PE[i]->texto() << p->mskVlUnitMedidaDI_PE[i]->texto();
        return r;
    }
    QWidget* foco() const { return QApplication::focusWidget(); }
};

} // namespace

class TesteDocumentosDI : public QObject {
    Q_OBJECT
private slots:
    // Every test runs in Brazilian Portuguese, so decimals are typed and read back with a comma,
    // as in "1,5" and "3,00000".
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    // The value frames after clicks on the three boxes from the cleared state: greyed with no
    // box, or with Decreto-Lei and obsolescence without the suspension; greying empties.
    void habilitaValores_data()
    {
        QTest::addColumn<QStringList>("cliques");
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QString>("frete"); // the freight currency typed before the clicks
        // The freight currency 978, typed before the clicks, survives only where the frames are
        // never greyed. DL twice, or OBS then SUSP, ends with the frames open but empty, because
        // the first click greyed and emptied them. Unticking Decreto-Lei disables the obsolescence
        // box, and mskPE[7] opens only with obsolescence ticked.
        QTest::newRow("limpa") << QStringList{} << "1e0e0e eeeeeeeee d" << "978";
        QTest::newRow("sem Decreto-Lei") << QStringList{"DL"} << "0e0d0e ddddddddd d" << "";
        QTest::newRow("Decreto-Lei de volta") << QStringList{"DL", "DL"} << "1e0e0e eeeeeeeee d" << "";
        QTest::newRow("obsolescência") << QStringList{"OBS"} << "1e1e0e ddddddddd e" << "";
        QTest::newRow("obsolescência e suspensão") << QStringList{"OBS", "SUSP"} << "1e1e1e eeeeeeeee e" << "";
        QTest::newRow("só suspensão") << QStringList{"DL", "SUSP"} << "0e0d1e eeeeeeeee d" << "";
        QTest::newRow("Decreto-Lei e suspensão") << QStringList{"SUSP"} << "1e0e1e eeeeeeeee d" << "978";
        QTest::newRow("Decreto-Lei desmarcado com obsolescência") << QStringList{"OBS", "DL"} << "0e0d0e ddddddddd d"
                                                                 << "";
    }
    void habilitaValores()
    {
        QFETCH(QStringList, cliques);
        QFETCH(QString, estado);
        QFETCH(QString, frete);
        DI c;
        c.ateDI();
        const QHash<QString, QAbstractButton*> caixas{{"DL", c.p->chkDecretoLei28867_tabProdutoEstrangeiro_DI},
                                                      {"OBS", c.p->chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI},
                                                      {"SUSP", c.p->chk_Suspensao_DI_TabPE}};
        teste::Digita(c.p->txtMoedaDI_PE[1], QStringLiteral("978"));
        for (const QString& k : cliques)
            c.clicaCaixa(caixas[k]);
        QCOMPARE(c.estadoCaixas(), estado);
        // Index 7 of the state is the product frame's letter (boxes at 0 to 5, a space at 6). It
        // decides whether the product currency button should be enabled.
        const bool aberto = estado.at(7) == QLatin1Char('e');
        // Opening keeps what was typed, greying empties it.
        QCOMPARE(c.p->txtMoedaDI_PE[1]->texto(), frete);
        QVERIFY(c.p->cmdAssistenteMoeda[0]->isEnabled() == aberto);
    }

    // "Não" empties the number and unticks, then disables, the suspension; "Sim" empties the
    // three parts and frees the box unticked. The cleared state comes back with Limpar.
    void formasDoNumero()
    {
        DI c;
        c.ateDI();
        // The suspension is ticked first so the "Não" click can be seen to untick and disable it,
        // giving "0d".
        c.clicaCaixa(c.p->chk_Suspensao_DI_TabPE);
        teste::Digita(c.p->mskNumDI_PE, DI1);
        c.clica(c.p->optAnterior1997_tabProdutoEstrangeiro_DI);
        QCOMPARE(c.p->mskNumDI_PE->texto(), QString());
        QVERIFY(!c.p->fraAnterior1997_tabProdutoEstrangeiro_DI->isHidden());
        QVERIFY(c.p->fraPosterior1997_tabProdutoEstrangeiro_DI->isHidden());
        QCOMPARE(c.estadoCaixas(), QStringLiteral("1e0e0d eeeeeeeee d"));
        teste::Digita(c.p->txtAnoDI_PE, QStringLiteral("96"));
        teste::Digita(c.p->txtOrgaoDI_PE, QStringLiteral("1234567"));
        teste::Digita(c.p->txtSequencialDI_PE, QStringLiteral("123456"));
        c.clica(c.p->optPosterior1997_tabProdutoEstrangeiro_DI);
        QCOMPARE((QStringList{c.p->txtAnoDI_PE->texto(), c.p->txtOrgaoDI_PE->texto(), c.p->txtSequencialDI_PE->texto()}),
                 (QStringList{"", "", ""}));
        QCOMPARE(c.estadoCaixas(), QStringLiteral("1e0e0e eeeeeeeee d"));

        // Whatever was done, the cleared state: current form, Decreto-Lei ticked.
        c.clicaCaixa(c.p->chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI);
        teste::Digita(c.p->mskPE[7], QStringLiteral("5"));
        c.clica(c.p->optAnterior1997_tabProdutoEstrangeiro_DI);
        c.p->LimpaCamposPE_DI();
        QCOMPARE(c.estadoCaixas(), QStringLiteral("1e0e0e eeeeeeeee d"));
        QVERIFY(c.p->optPosterior1997_tabProdutoEstrangeiro_DI->isChecked());
        QCOMPARE(c.p->mskPE[7]->texto(), QString());
    }

    // Nothing calls it; it empties the pairs and opens or greys them whatever the boxes hold.
    void habilitaObsolescencia()
    {
        DI c;
        c.ateDI();
        teste::Digita(c.p->txtMoedaDI_PE[2], QStringLiteral("978"));
        // false greys all nine value letters and empties the six fields, the typed insurance
        // currency included, while the boxes keep their state.
        c.p->HabilitaObsolescenciaDI_PE(false);
        QCOMPARE(c.estadoCaixas(), QStringLiteral("1e0e0e ddddddddd d"));
        QCOMPARE(c.valores(), QStringList(6, QString()));
        c.p->HabilitaObsolescenciaDI_PE(true);
        QCOMPARE(c.estadoCaixas(), QStringLiteral("1e0e0e eeeeeeeee d"));
    }

    // The DI option empties the total of obsolete goods and opens it only with its box ticked;
    // the product sub-page's clearing empties it too.
    void opcaoDIEsvaziaTotal()
    {
        DI c;
        c.ateDI();
        c.clicaCaixa(c.p->chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI);
        teste::Digita(c.p->mskPE[7], QStringLiteral("12"));
        // Switching to DSI and back to DI empties the total and leaves it disabled.
        c.clica(c.p->optDSI_tabProdutoEstrangeiro);
        c.clica(c.p->optDI_tabProdutoEstrangeiro);
        QCOMPARE(c.p->mskPE[7]->texto(), QString());
        QVERIFY(!c.p->mskPE[7]->isEnabled());
        // defineTexto fills the disabled field so LimpaCamposPE can be seen to empty it.
        c.p->mskPE[7]->defineTexto(QStringLiteral("12"));
        c.p->LimpaCamposPE();
        QCOMPARE(c.p->mskPE[7]->texto(), QString());
    }

    // The rules of the odd fields: the quantity's zero ("poder", sub-page 1 brought back), the
    // total accepting zero, a unit value's zero leaving the inner tab alone, no select-all in
    // the parts of an older number.
    void regrasDosCampos()
    {
        DI c;
        c.ateDI();
        // Leaving by the sub-page tab runs the zero check: the tab switch is undone and the focus
        // goes back to the quantity.
        teste::Digita(c.p->mskPE[5], QStringLiteral("0"));
        c.mensagens.limpa();
        teste::ClicaAba(c.p->tabProdutoEstrangeiro, PaginaPE::SUBPAGINA_PRODUTO);
        QCOMPARE(c.mensagens.textos(), QStringList{"Este campo não poder ser igual a zero."});
        QCOMPARE(c.p->tabProdutoEstrangeiro->tab(), PaginaPE::SUBPAGINA_DOCUMENTO);
        QCOMPARE(c.foco(), c.p->mskPE[5]);
        // A nonzero quantity, so the later steps are not held up by this check.
        teste::Digita(c.p->mskPE[5], QStringLiteral("1"));

        // Obsolescence and suspension are ticked so the total is enabled and the value frames are
        // open.
        c.clicaCaixa(c.p->chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI);
        c.clicaCaixa(c.p->chk_Suspensao_DI_TabPE);
        teste::Digita(c.p->mskPE[7], QStringLiteral("0"));
        c.mensagens.limpa();
        // Tabbing out of a zero total raises no message.
        QTest::keyClick(c.p->mskPE[7], Qt::Key_Tab);
        QCOMPARE(c.mensagens.textos(), QStringList());

        // A zero freight value is refused on Tab; the inner tab, the outer tab and the focus all
        // stay where they were.
        teste::Digita(c.p->mskVlUnitMedidaDI_PE[1], QStringLiteral("0"));
        QTest::keyClick(c.p->mskVlUnitMedidaDI_PE[1], Qt::Key_Tab);
        QCOMPARE(c.mensagens.textos(), QStringList{"Este campo não pode ser igual a zero."});
        QCOMPARE(c.p->tabProdutoEstrangeiro->tab(), PaginaPE::SUBPAGINA_DOCUMENTO);
        QCOMPARE(c.janela->tabDeclaracao->tab(), PaginaPE::PAGINA);
        QCOMPARE(c.foco(), c.p->mskVlUnitMedidaDI_PE[1]);
    }
    void partesSemSelecao()
    {
        DI c;
        c.ateDI();
        c.clica(c.p->optAnterior1997_tabProdutoEstrangeiro_DI);
        // Each part gets text and then tab-type focus, the focus reason on which a line edit
        // normally selects all its text; these parts must keep nothing selected.
        for (plat::CampoTexto* campo : {c.p->txtAnoDI_PE, c.p->txtOrgaoDI_PE, c.p->txtSequencialDI_PE}) {
            campo->defineTexto(QStringLiteral("12"));
            campo->setFocus(Qt::TabFocusReason);
            QVERIFY(!campo->hasSelectedText());
        }
    }

    // The check, step by step: message, pages, focus; nothing written.
    void valida_data()
    {
        // Each case is "field:value". The field names which input is overwritten after a complete
        // valid entry, and the value is what it gets. The expected focus is an objectName shared
        // by every member of an array, so "mskPE" covers both the quantity and the total.
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        QTest::newRow("número vazio") << "numero:" << "O campo número da DI deve ser preenchido." << "mskNumDI_PE";
        QTest::newRow("número curto") << "numero:071234567" << "DI incorreta." << "mskNumDI_PE";
        // The old form's parts as year|órgão|sequential, here with the órgão empty.
        QTest::newRow("órgão vazio") << "antiga:96||123456" << "Os campos ano, órgão e seqüencial devem ser preenchidos."
                                     << "txtAnoDI_PE";
        QTest::newRow("adição") << "adicao:" << "O campo adição não pode ser nulo." << "txtAdicaoDI_PE";
        QTest::newRow("item") << "item:" << "O campo Item não pode ser nulo." << "txtItemDI_PE";
        QTest::newRow("quantidade") << "qt:" << "O campo quantidade comercial não pode ser nulo." << "mskPE";
        QTest::newRow("total") << "total:" << "O campo valor total não pode ser nulo." << "mskPE";
        QTest::newRow("moeda do produto") << "moeda0:" << "O campo moeda não pode ser nulo." << "txtMoedaDI_PE";
        // A two-digit currency is reported as not found, not as empty.
        QTest::newRow("moeda de dois dígitos") << "moeda0:22" << "Código de Moeda não encontrado!" << "txtMoedaDI_PE";
        QTest::newRow("valor do produto zero") << "valor0:0" << "O campo valor unitário não pode ser nulo."
                                               << "mskVlUnitMedidaDI_PE";
        // A freight value without a currency fails on the currency; a freight currency without a
        // value fails on the value.
        QTest::newRow("frete sem moeda") << "valor1:12,5" << "O campo moeda não pode ser nulo." << "txtMoedaDI_PE";
        QTest::newRow("frete sem valor") << "moeda1:978" << "O campo valor unitário não pode ser nulo."
                                         << "mskVlUnitMedidaDI_PE";
    }
    void valida()
    {
        QFETCH(QString, caso);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        DI c;
        c.ateDI();
        c.preenche(DI1);
        // section splits at the first colon, so "antiga:96||123456" gives field "antiga" and value
        // "96||123456".
        const QString campo = caso.section(QLatin1Char(':'), 0, 0);
        const QString valor = caso.section(QLatin1Char(':'), 1);
        if (campo == "numero")
            teste::Digita(c.p->mskNumDI_PE, valor);
        if (campo == "antiga") {
            c.clica(c.p->optAnterior1997_tabProdutoEstrangeiro_DI);
            c.p->txtAnoDI_PE->defineTexto(valor.section('|', 0, 0));
            c.p->txtOrgaoDI_PE->defineTexto(valor.section('|', 1, 1));
            c.p->txtSequencialDI_PE->defineTexto(valor.section('|', 2, 2));
        }
        if (campo == "adicao")
            c.p->txtAdicaoDI_PE->defineTexto(valor);
        if (campo == "item")
            c.p->txtItemDI_PE->defineTexto(valor);
        if (campo == "qt")
            c.p->mskPE[5]->defineTexto(valor);
        if (campo == "total") {
            // The total is required only with obsolescence and suspension ticked. Ticking
            // obsolescence greys and empties the value fields and the suspension reopens them, so
            // the product pair is set again and only the total stays empty.
            c.clicaCaixa(c.p->chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI);
            c.clicaCaixa(c.p->chk_Suspensao_DI_TabPE);
            c.p->txtMoedaDI_PE[0]->defineTexto(QStringLiteral("220"));
            c.p->mskVlUnitMedidaDI_PE[0]->defineTexto(QStringLiteral("10"));
        }
        if (campo.startsWith("moeda"))
            c.p->txtMoedaDI_PE[campo.right(1).toInt()]->defineTexto(valor);
        if (campo.startsWith("valor"))
            c.p->mskVlUnitMedidaDI_PE[campo.right(1).toInt()]->defineTexto(valor);
        // The user looks at the other sub-page before pressing Incluir.
        c.p->tabProdutoEstrangeiro->setTab(PaginaPE::SUBPAGINA_DOCUMENTO);
        c.mensagens.limpa();
        // The check is called directly, not through Incluir. It must fail with exactly one message
        // under the application's title, put the focus on the field at fault, and write no DI row.
        QVERIFY(!c.p->ValidaDadosPE_DI());
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.mensagens.ultima().titulo, QStringLiteral("VUT - Vutaneira"));
        QCOMPARE(c.foco()->objectName(), foco);
        QVERIFY(c.linhasDI().isEmpty());
    }

    // An empty freight gets "0", kept when the insurance fails after it; a freight of 0
    // without a currency passes.
    void freteVazioRecebeZero()
    {
        DI c;
        c.ateDI();
        c.preenche(DI1);
        // An insurance value without a currency and an empty freight value: the check fills
        // freight with "0" before stopping on the insurance currency, and the DI number is left as
        // typed.
        c.p->mskVlUnitMedidaDI_PE[2]->defineTexto(QStringLiteral("3"));
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList{"O campo moeda não pode ser nulo."});
        QCOMPARE(c.p->mskVlUnitMedidaDI_PE[1]->texto(), QStringLiteral("0"));
        QVERIFY(c.linhasDI().isEmpty());
        QCOMPARE(c.p->mskNumDI_PE->digitos(), DI1);
        // With the insurance value set to 0 and no currency, the check passes.
        c.p->mskVlUnitMedidaDI_PE[2]->defineTexto(QStringLiteral("0"));
        c.mensagens.limpa();
        QVERIFY(c.p->ValidaDadosPE_DI());
    }

    // An unknown currency is selected in its box.
    void moedaDesconhecida()
    {
        DI c;
        c.ateDI();
        c.preenche(DI1);
        c.p->txtMoedaDI_PE[0]->defineTexto(QStringLiteral("999"));
        c.mensagens.limpa();
        // The focus is moved away first, so the focus and selection asserts show that the check
        // placed them on the currency box.
        c.p->tabProdutoEstrangeiro->setFocus();
        QVERIFY(!c.p->ValidaDadosPE_DI());
        QCOMPARE(c.mensagens.textos(), QStringList{"Código de Moeda não encontrado!"});
        QCOMPARE(c.foco(), c.p->txtMoedaDI_PE[0]);
        QCOMPARE(c.p->txtMoedaDI_PE[0]->selectedText(), QStringLiteral("999"));
    }

    // The rows written, in their stored forms; the duplicate rule per destination.
    void inclusoes()
    {
        DI c;
        c.ateDI();
        c.preenche(DI1, "1", "2", "3");
        teste::Digita(c.p->txtMoedaDI_PE[1], QStringLiteral("978"));
        teste::Digita(c.p->mskVlUnitMedidaDI_PE[1], QStringLiteral("1,5"));
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        // Stored forms: adição padded to three digits, item to two, quantity with five decimals,
        // no old-form number, and Decreto-Lei S from the cleared state.
        QCOMPARE(c.linhasDI(), QStringList{DI1 + "||001|02|S|N|N|3,00000"});
        const QString id1 = c.idsDI().at(0);
        // Product and freight values carry seven decimals. The untouched insurance is stored with
        // no currency and value 0,0000000, and there is no total.
        QCOMPARE(c.linhas288(), QStringList{id1 + "|220|10,0000000|978|1,5000000||0,0000000|"});
        QVERIFY(vHouveAlteracao);
        // Row 0 of the grid holds the column titles, so one DI makes two rows.
        QCOMPARE(c.p->grdConsultaDI_tabProdutoEstrangeiro->rows(), 2);

        // Older form, every box unticked, the obsolete total kept: no 288 row.
        c.p->LimpaCamposPE_DI();
        // Obsolescence is ticked first so the total is open to type into; unticking Decreto-Lei
        // later takes obsolescence and the typed total with it.
        c.clicaCaixa(c.p->chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI);
        c.clica(c.p->optAnterior1997_tabProdutoEstrangeiro_DI);
        teste::Digita(c.p->txtAnoDI_PE, QStringLiteral("96"));
        teste::Digita(c.p->txtOrgaoDI_PE, QStringLiteral("1234567"));
        teste::Digita(c.p->txtSequencialDI_PE, QStringLiteral("123456"));
        teste::Digita(c.p->txtAdicaoDI_PE, QStringLiteral("1"));
        teste::Digita(c.p->txtItemDI_PE, QStringLiteral("2"));
        teste::Digita(c.p->mskPE[5], QStringLiteral("1234,5"));
        teste::Digita(c.p->mskPE[7], QStringLiteral("1234,5"));
        c.clicaCaixa(c.p->chkDecretoLei28867_tabProdutoEstrangeiro_DI);
        QVERIFY(c.p->mskPE[7]->texto().isEmpty()); // the obsolescence box went with it
        c.inclui();
        // Old form: ano, órgão and sequential are joined as 961234567123456 in NR_DI_ANTIGA, NR_DI
        // is empty, and every flag is N.
        QCOMPARE(c.linhasDI().at(1), QStringLiteral("|961234567123456|001|02|N|N|N|1234,50000"));
        // With Decreto-Lei unticked, only the first DI's 288 row exists.
        QCOMPARE(c.linhas288().size(), 1);
        QVERIFY(c.janela->idI288PE.isEmpty() || c.janela->idDIPE == id1);
        // The grid's first DI is loaded after the include.
        QCOMPARE(c.janela->idDIPE, id1);

        // Duplicates, each form with its message; the same triple for another destination passes.
        c.p->LimpaCamposPE_DI();
        c.preenche(DI1, "1", "2");
        c.mensagens.limpa();
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList{"O conjunto DI/Adição/Item já encontra-se incluído."});
        QCOMPARE(c.foco(), c.p->mskNumDI_PE);
        // The refused entry stays in the fields, the item already padded to 02.
        QCOMPARE(c.p->txtItemDI_PE->texto(), QStringLiteral("02"));
        // The second DI's old-form triple is refused with its own message and the focus on the
        // year.
        c.clica(c.p->optAnterior1997_tabProdutoEstrangeiro_DI);
        c.p->txtAnoDI_PE->defineTexto(QStringLiteral("96"));
        c.p->txtOrgaoDI_PE->defineTexto(QStringLiteral("1234567"));
        c.p->txtSequencialDI_PE->defineTexto(QStringLiteral("123456"));
        c.mensagens.limpa();
        c.inclui();
        QCOMPARE(c.mensagens.textos(),
                 QStringList{"O conjunto Ano/Órgão/Seqüencial/Adição/Item já encontra-se incluído."});
        QCOMPARE(c.foco(), c.p->txtAnoDI_PE);
        QCOMPARE(c.linhasDI().size(), 2);

        // The same triple for the other destination is accepted; the DI option is clicked again
        // after the destination changes.
        teste::Escolhe(c.p->cboLocalDestinoProduto, DEMAIS);
        c.clica(c.p->optDI_tabProdutoEstrangeiro);
        c.preenche(DI1, "1", "2");
        c.mensagens.limpa();
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.linhasDI().size(), 3);
    }

    // With the obsolescence and suspension boxes ticked the 288 row holds the pairs and the
    // total, each decimal in its stored form.
    void totalObsoleto()
    {
        DI c;
        c.ateDI();
        c.clicaCaixa(c.p->chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI);
        c.clicaCaixa(c.p->chk_Suspensao_DI_TabPE);
        // Adição 12 and item 34 are stored as 012 and 34, and quantity 0,5 as 0,50000.
        c.preenche(DI1, "12", "34", "0,5");
        teste::Digita(c.p->mskVlUnitMedidaDI_PE[0], QStringLiteral("7,1234567"));
        teste::Digita(c.p->mskPE[7], QStringLiteral("1234,5"));
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.linhasDI(), QStringList{DI1 + "||012|34|S|S|S|0,50000"});
        // Unit values keep seven decimals and the obsolete total two (1234,5 becomes 1234,50).
        // Freight and insurance, never filled, have an empty currency and value 0,0000000.
        QCOMPARE(c.linhas288(), QStringList{c.idsDI().at(0) + "|220|7,1234567||0,0000000||0,0000000|1234,50"});
    }

    // Limpar empties the entry and reloads the grid without loading its first row: the keys
    // of the DI last loaded stay.
    void limparMantemChaves()
    {
        DI c;
        c.ateDI();
        c.preenche(DI1);
        c.inclui();
        // Row 1 is the first DI; clicking it loads the DI and sets idDIPE.
        teste::ClicaLinha(c.p->grdConsultaDI_tabProdutoEstrangeiro, 1);
        const QString id = c.janela->idDIPE;
        // Limpar empties the fields and reloads the grid. It keeps idDIPE, disables Alterar and
        // leaves vControleLimpar down.
        c.clica(c.p->cmdLimpar_tabProdutoEstrangeiro);
        QCOMPARE(c.p->mskNumDI_PE->texto(), QString());
        QCOMPARE(c.p->txtMoedaDI_PE[0]->texto(), QString());
        QCOMPARE(c.p->grdConsultaDI_tabProdutoEstrangeiro->rows(), 2);
        QCOMPARE(c.janela->idDIPE, id);
        QVERIFY(!c.p->cmdAlterar_tabProdutoEstrangeiro->isEnabled());
        QVERIFY(!c.janela->vControleLimpar);
    }

    // The row load fills every field, the 288 values included; a DI without them empties them.
    void carregaLinha()
    {
        DI c;
        c.ateDI();
        c.preenche(DI1, "1", "2", "3");
        // The suspension is ticked, with Decreto-Lei still ticked from the cleared state, and an
        // insurance pair is added, so this DI gets a 288 row.
        c.clicaCaixa(c.p->chk_Suspensao_DI_TabPE);
        teste::Digita(c.p->txtMoedaDI_PE[2], QStringLiteral("978"));
        teste::Digita(c.p->mskVlUnitMedidaDI_PE[2], QStringLiteral("2"));
        c.inclui();
        // Decreto-Lei is unticked before the second DI, so that DI writes no 288 row and linhas288
        // keeps one row.
        c.clicaCaixa(c.p->chkDecretoLei28867_tabProdutoEstrangeiro_DI);
        c.preenche(DI2, "3", "4", "5");
        c.inclui();
        QCOMPARE(c.linhas288().size(), 1);
        plat::Grade* g = c.p->grdConsultaDI_tabProdutoEstrangeiro;
        // Row 0 holds the titles; columns 2 to 8 are compared.
        QCOMPARE(teste::LinhaDaGrade(g, 0).mid(2, 7),
                 (QStringList{"Código do produto", "Local de destino", "Nº DI", "Nº DI Antiga", "Adição", "Item",
                              "Quantidade"}));
        // Column 4 shows the new-form number masked: two digits, a slash, seven digits, a dash and
        // the check digit.
        QCOMPARE(g->textMatrix(1, 4), DI1.left(2) + "/" + DI1.mid(2, 7) + "-" + DI1.right(1));

        teste::ClicaLinha(g, 1);
        QCOMPARE(c.p->mskNumDI_PE->digitos(), DI1);
        QCOMPARE((QStringList{c.p->txtAdicaoDI_PE->texto(), c.p->txtItemDI_PE->texto(), c.p->mskPE[5]->texto()}),
                 (QStringList{"001", "02", "3,00000"}));
        // The load restores the boxes as stored: Decreto-Lei and suspension ticked, every value
        // field open.
        QCOMPARE(c.estadoCaixas(), QStringLiteral("1e0e1e eeeeeeeee d"));
        // No freight pair was typed, so its currency loads empty and its value as 0,0000000.
        QCOMPARE(c.valores(), (QStringList{"220", "10,0000000", "", "0,0000000", "978", "2,0000000"}));
        QVERIFY(c.p->cmdAlterar_tabProdutoEstrangeiro->isEnabled());
        QCOMPARE(c.janela->idDIPE, c.idsDI().at(0));

        teste::ClicaLinha(g, 2);
        QCOMPARE(c.p->mskNumDI_PE->digitos(), DI2);
        // A DI without a 288 row loads with Decreto-Lei unticked, the value fields greyed and
        // empty, and no 288 id kept.
        QCOMPARE(c.estadoCaixas(), QStringLiteral("0e0d0e ddddddddd d"));
        QCOMPARE(c.valores(), QStringList(6, QString()));
        QVERIFY(c.janela->idI288PE.isEmpty());
    }

    // Alter: no duplicate query on an unchanged key, "DI já incluída." into another DI's key,
    // the 288 row deleted and made anew, a DI switched to the older form.
    void alteracoes()
    {
        DI c;
        c.ateDI();
        // The two DIs share the number and adição and differ only in item, 2 and 3.
        c.preenche(DI1, "1", "2");
        c.inclui();
        c.preenche(DI1, "1", "3");
        c.inclui();
        const QStringList ids = c.idsDI();
        plat::Grade* g = c.p->grdConsultaDI_tabProdutoEstrangeiro;

        teste::ClicaLinha(g, 1);
        // Changing only the quantity keeps the key, so the alteration passes; afterwards the focus
        // goes to the new-form option and Alterar is disabled again.
        teste::Digita(c.p->mskPE[5], QStringLiteral("7"));
        c.clica(c.p->cmdAlterar_tabProdutoEstrangeiro);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.linhasDI().at(0), DI1 + "||001|02|S|N|N|7,00000");
        QCOMPARE(c.foco(), c.p->optPosterior1997_tabProdutoEstrangeiro_DI);
        QVERIFY(!c.p->cmdAlterar_tabProdutoEstrangeiro->isEnabled());

        teste::ClicaLinha(g, 1);
        // Item 3 makes the first DI's key equal to the second's, so the alteration is refused, the
        // focus goes to the number and the row is unchanged.
        teste::Digita(c.p->txtItemDI_PE, QStringLiteral("3"));
        c.clica(c.p->cmdAlterar_tabProdutoEstrangeiro);
        QCOMPARE(c.mensagens.textos(), QStringList{"DI já incluída."});
        QCOMPARE(c.foco(), c.p->mskNumDI_PE);
        QCOMPARE(c.linhasDI().at(0), DI1 + "||001|02|S|N|N|7,00000");

        // Decreto-Lei unticked: the 288 row goes; ticked again: a new one.
        c.mensagens.limpa();
        teste::ClicaLinha(g, 1);
        // The 288 id of the loaded DI, kept to compare with the one made when Decreto-Lei is
        // ticked again.
        const QString antigo288 = c.janela->idI288PE;
        // Unticking Decreto-Lei and altering deletes this DI's 288 row; the remaining row belongs
        // to the second DI.
        c.clicaCaixa(c.p->chkDecretoLei28867_tabProdutoEstrangeiro_DI);
        c.clica(c.p->cmdAlterar_tabProdutoEstrangeiro);
        QCOMPARE(c.linhas288().size(), 1);
        QVERIFY(!c.linhas288().at(0).startsWith(ids.at(0) + "|"));
        teste::ClicaLinha(g, 1);
        // Ticking it again reopens the emptied product pair, which is filled so the alteration
        // writes a new 288 row with a new id.
        c.clicaCaixa(c.p->chkDecretoLei28867_tabProdutoEstrangeiro_DI);
        teste::Digita(c.p->txtMoedaDI_PE[0], QStringLiteral("978"));
        teste::Digita(c.p->mskVlUnitMedidaDI_PE[0], QStringLiteral("4"));
        c.clica(c.p->cmdAlterar_tabProdutoEstrangeiro);
        QCOMPARE(c.mensagens.textos(), QStringList());
        // ids is in id order, so ids.at(0) is the first DI, the one being altered.
        const QString novo = teste::Consulta(QStringLiteral("SELECT ID_ITEM_IMP_288 FROM ITEM_IMPORT_288_PE_MEN "
                                                            "WHERE ID_ITEM_DI = ") + ids.at(0)).value(0);
        QVERIFY(!novo.isEmpty());
        QVERIFY(novo != antigo288);

        // To the older form.
        teste::ClicaLinha(g, 1);
        // Switching the stored DI to the old form empties NR_DI and fills NR_DI_ANTIGA; reloading
        // shows the old-form option and its three parts.
        c.clica(c.p->optAnterior1997_tabProdutoEstrangeiro_DI);
        teste::Digita(c.p->txtAnoDI_PE, QStringLiteral("96"));
        teste::Digita(c.p->txtOrgaoDI_PE, QStringLiteral("1234567"));
        teste::Digita(c.p->txtSequencialDI_PE, QStringLiteral("123456"));
        c.clica(c.p->cmdAlterar_tabProdutoEstrangeiro);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.linhasDI().at(0), QStringLiteral("|961234567123456|001|02|S|N|N|7,00000"));
        teste::ClicaLinha(g, 1);
        QVERIFY(c.p->optAnterior1997_tabProdutoEstrangeiro_DI->isChecked());
        QCOMPARE((QStringList{c.p->txtAnoDI_PE->texto(), c.p->txtOrgaoDI_PE->texto(), c.p->txtSequencialDI_PE->texto()}),
                 (QStringList{"96", "1234567", "123456"}));
    }

    // Delete: No keeps all; with DIs left the first is loaded; the last one takes the kind away.
    void exclusoes()
    {
        DI c;
        c.ateDI();
        c.preenche(DI1, "1", "2");
        c.inclui();
        c.preenche(DI2, "1", "2");
        c.inclui();
        plat::Grade* g = c.p->grdConsultaDI_tabProdutoEstrangeiro;

        teste::ClicaLinha(g, 2);
        // The confirmation is answered No in advance: the question is asked, nothing is deleted
        // and the selected DI stays in the fields.
        c.mensagens.responde(plat::Resposta::Nao);
        c.clica(c.p->cmdExcluir_tabProdutoEstrangeiro);
        QCOMPARE(c.mensagens.textos(), QStringList{"Deseja realmente excluir?"});
        QCOMPARE(c.linhasDI().size(), 2);
        QCOMPARE(c.p->mskNumDI_PE->digitos(), DI2);

        c.mensagens.responde(plat::Resposta::Sim);
        // With Sim the DI and its 288 row go, the remaining DI is loaded, and the DI option stays
        // chosen.
        c.clica(c.p->cmdExcluir_tabProdutoEstrangeiro);
        QCOMPARE(c.linhasDI().size(), 1);
        QCOMPARE(c.linhas288().size(), 1); // the cascade took the deleted DI's row
        QCOMPARE(c.p->mskNumDI_PE->digitos(), DI1);
        QVERIFY(c.p->optDI_tabProdutoEstrangeiro->isChecked());

        teste::ClicaLinha(g, 1);
        c.mensagens.responde(plat::Resposta::Sim);
        // Deleting the last DI unticks the DI option and hides the DI frame and the four command
        // buttons.
        c.clica(c.p->cmdExcluir_tabProdutoEstrangeiro);
        QVERIFY(c.linhasDI().isEmpty());
        QVERIFY(c.linhas288().isEmpty());
        QVERIFY(!c.p->optDI_tabProdutoEstrangeiro->isChecked());
        QVERIFY(c.p->fraDI_tabProdutoEstrangeiro->isHidden());
        for (QWidget* b : std::initializer_list<QWidget*>{c.p->cmdIncluir_tabProdutoEstrangeiro,
                                                          c.p->cmdAlterar_tabProdutoEstrangeiro,
                                                          c.p->cmdExcluir_tabProdutoEstrangeiro,
                                                          c.p->cmdLimpar_tabProdutoEstrangeiro})
            QVERIFY(b->isHidden());
    }

    // A product code with an apostrophe lists its DIs.
    void codigoComApostrofo()
    {
        DI c;
        c.ateDI(QStringLiteral("O'1"));
        c.preenche(DI1);
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.p->grdConsultaDI_tabProdutoEstrangeiro->rows(), 2);
        QCOMPARE(c.p->grdConsultaDI_tabProdutoEstrangeiro->textMatrix(1, 2), QStringLiteral("O'1"));
    }

    // A zero adição left by a click on "Produto": one message, everything kept, the focus back.
    void adicaoZeroVolta()
    {
        DI c;
        c.ateDI();
        c.preenche(DI1, "1", "2");
        teste::Digita(c.p->txtAdicaoDI_PE, QStringLiteral("0"));
        c.mensagens.limpa();
        teste::ClicaAba(c.p->tabProdutoEstrangeiro, PaginaPE::SUBPAGINA_PRODUTO);
        QCOMPARE(c.mensagens.textos(), QStringList{"Este campo não pode ser igual a zero."});
        QCOMPARE(c.p->tabProdutoEstrangeiro->tab(), PaginaPE::SUBPAGINA_DOCUMENTO);
        QVERIFY(c.p->optDI_tabProdutoEstrangeiro->isChecked());
        QCOMPARE(c.p->cboDocProdutoPE->texto(), QStringLiteral("P2"));
        QCOMPARE(c.p->mskNumDI_PE->digitos(), DI1);
        QCOMPARE(c.p->txtItemDI_PE->texto(), QStringLiteral("02"));
        QCOMPARE(c.p->txtMoedaDI_PE[0]->texto(), QStringLiteral("220"));
        QCOMPARE(c.foco(), c.p->txtAdicaoDI_PE);
    }

    // The three currency buttons through their keys, and greyed with their frames.
    void botoesMoeda()
    {
        DI c;
        c.ateDI();
        const char* chaves[] = {"produtoPEMensalDIProd", "produtoPEMensalDIFI", "produtoPEMensalDISI"};
        for (int i = 0; i < 3; ++i) {
            // Each button opens a modal dialog, so a handler that presses its cmdOk is set before
            // every click. The click leaves in vOrigemMoeda the key of the button pressed, in the
            // order product, freight, insurance.
            teste::QuandoModalAbrir([](QWidget* d) { d->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click(); });
            c.clica(c.p->cmdAssistenteMoeda[i]);
            QCOMPARE(vOrigemMoeda, QString::fromLatin1(chaves[i]));
        }
        // Unticking Decreto-Lei greys the value frames and all three buttons with them.
        c.clicaCaixa(c.p->chkDecretoLei28867_tabProdutoEstrangeiro_DI);
        for (int i = 0; i < 3; ++i)
            QVERIFY(!c.p->cmdAssistenteMoeda[i]->isEnabled());
    }

    void retrato()
    {
        DI c;
        c.ateDI();
        // The window is at least 900 by 700 so the whole page shows, and the capture is taken with
        // a DI loaded.
        c.janela->resize(c.janela->sizeHint().expandedTo(QSize(900, 700)));
        c.preenche(DI1);
        c.inclui();
        teste::ClicaLinha(c.p->grdConsultaDI_tabProdutoEstrangeiro, 1);
        teste::Captura(c.janela);
        QVERIFY(c.p->fraDI_tabProdutoEstrangeiro->isVisible());
    }
};

QTEST_MAIN(TesteDocumentosDI)
#include "tst_documentosdi.moc"
