// The acquisition invoices (NF) of a foreign product's destination on the "Documento de Origem"
// sub-page, driven as a user drives them: the number field, the other fields' bindings, the
// two boxes, the checks before an invoice is stored, the rows written, the grid and its row
// load, alter and delete.
#include "ApoioTeste.h"
#include "MensalTeste.h"

#include "checks/Verificacoes.h"
#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "declaration/NotaAquisicao.h"
#include "monthly/PaginaPE.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Foco.h"
#include "platform/Opcoes.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLocale>
#include <QTest>

using namespace vut;

namespace {

// The exact texts the destination combo shows for the two codes that Armazena writes. ateNFA and
// repetidas choose a destination by these texts, so any change in the combo's wording breaks the
// navigation of every test.
const QString AMAZONIA = QStringLiteral("Amazônia Ocidental");        // code 1
const QString DEMAIS = QStringLiteral("Demais localidades do País"); // code 2
// The message that the include and alter checks give for an empty unit value, quantity or total,
// without a final period. The item field's own check ends the same text with a period, which is
// why the "sem item" rows spell it out in full.
const QString NULO = QStringLiteral("Este campo não pode ser nulo");

// Runs one statement on the shared connection cn. The ? placeholders take the values in list
// order.
void Executa(const QString& sql, const QVariantList& valores = {}) { ExecutaSQL(cn, Sql(sql, valores)); }

// Writes one product item of declaration id with fixed name, NCM, unit and quantity. It then
// writes one destination row per code in destinos, each with quantity '10,00000', and returns the
// item's key so the destinations can point at it.
qint64 Armazena(const QString& id, const QString& codigo, const QList<QString>& destinos)
{
    Executa(QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, CD_INT_PRODUTO, NM_INT_PRODUTO, CD_NCM_PRODUTO, "
                           "NM_UNID_MED_PROD, IND_MOD_INTERNACAO, QT_PROD_UNID_EST) "
                           "VALUES (?, ?, 'Nome', '12345678', 'UNIDADE', '1', '4,00000')"),
            {id, codigo});
    // Read before the loop, because each destination insert would move the last inserted id away
    // from the item.
    const qint64 item = cn->ultimoIdInserido();
    // An empty destinos leaves the item with no destination at all.
    for (const QString& destino : destinos)
        Executa(QStringLiteral("INSERT INTO DESTINO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_LOCAL_DESTINO, QT_PROD_LOC_DEST) "
                               "VALUES (?, ?, '10,00000')"),
                {item, destino});
    return item;
}

// The eleven ITEM_NFA_PE_MEN columns that linhas() joins with '|'. The expected rows below follow
// this order: number, série, item, date, CFOP, CNPJ, the two box flags, total, unit value,
// quantity. For example, "001234|A1|007|15032009|1102|…|S|N||10,0000000|3,00000" has an empty
// total between N and the unit value.
const char* const COLUNAS = "NR_NF_AQUIS, NR_SERIE_NF_AQUIS, NR_ITEM_NF_AQUIS, DT_EMISS_NF_AQUIS, CD_CFOP_NF_AQUIS, "
                            "NR_CNPJ_FORNECEDOR, IND_DL_288_67, IND_OBSOLE_RESIDUO, VL_TOT_PROD_OBSOLE, "
                            "VL_PROD_UNID_PROD, QT_PROD_UNID_PROD";
// The supplier CNPJ as digits only. The stored rows and the grid hold it this way, while the field
// shows it masked as 11.222.333/0001-81 (see grade).
const QString CNPJ = QStringLiteral("11222333000181");

// A DI number with a right check digit.
QString NumeroDI()
{
    // Only the tenth character varies over the nine-digit prefix. The first digit that
    // ValidaDigitoVerificador accepts for the "DI" kind is returned, and an empty string comes
    // back if none of the ten passes.
    for (int d = 0; d <= 9; ++d)
        if (ValidaDigitoVerificador(QStringLiteral("071234567") + QString::number(d), QStringLiteral("DI")))
            return QStringLiteral("071234567") + QString::number(d);
    return {};
}

// The declaration holds P2 (Amazônia and Demais localidades) and O'1 (Amazônia).
struct NFA : teste::MensalAberta {
    // The declaration's foreign-product page. Every helper and test reaches the widgets through
    // it.
    PaginaPE* p = nullptr;

    // The base fixture gets the page to open and a lambda that seeds the new declaration with its
    // id. With comDI, one DI item is also stored on the lowest-keyed destination row, which
    // exclusoes finds under P2 at Amazônia Ocidental.
    explicit NFA(bool comDI = false)
        : MensalAberta(PaginaPE::PAGINA, [comDI](const QString& id) {
            // P2 gets both destinations so repetidas can store the same invoice at the second one.
            // O'1 carries an apostrophe in its code for apostrofos.
            Armazena(id, QStringLiteral("P2"), {"1", "2"});
            Armazena(id, QStringLiteral("O'1"), {"1"});
            if (comDI)
                Executa(QStringLiteral("INSERT INTO ITEM_DI_PE_MEN (ID_DEST_PRODUTO, NR_DI, NR_ADICAO_DI, "
                                       "NR_ITEM_ADICAO, IND_DL_288_67, IND_OBSOLE_RESIDUO, IND_SUSP_PIS_COFINS, "
                                       "QT_PROD_UNID_PROD) SELECT MIN(ID_DEST_PRODUTO), ?, '001', '01', "
                                       "'N', 'N', 'N', '1,00000' FROM DESTINO_ITEM_VUT_MEN"),
                        {NumeroDI()});
        })
    {
        // The base class has opened the window by the time this body runs, so its page can be
        // taken here.
        p = janela->paginaPE;
    }

    // A plain left click at the widget's centre, used for option buttons and command buttons.
    void clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Clicks 5 pixels in from the left edge at mid-height, where a check box's indicator sits,
    // rather than at the centre of the whole widget.
    void clicaCaixa(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2)); }
    // Runs the steps a user takes to reach the invoice entry: sub-page, product, destination, then
    // the NF kind. The kind comes last, once product and destination name the destination whose
    // invoices the grid lists.
    void ateNFA(const QString& produto = QStringLiteral("P2"), const QString& destino = AMAZONIA)
    {
        teste::ClicaAba(p->tabProdutoEstrangeiro, PaginaPE::SUBPAGINA_DOCUMENTO);
        teste::Escolhe(p->cboDocProdutoPE, produto);
        teste::Escolhe(p->cboLocalDestinoProduto, destino);
        clica(p->optNFA_tabProdutoEstrangeiro);
    }
    // The required fields and the unit value of a cleared entry.
    void preenche(const QString& numero, const QString& serie = QStringLiteral("A"),
                  const QString& item = QStringLiteral("1"), const QString& qt = QStringLiteral("3"))
    {
        // CFOP and CNPJ stay untouched. They are optional, as the "série, CFOP e CNPJ vazios" row
        // shows. The date is typed as the eight digits 15032009, which the masked field shows as
        // 15/03/2009.
        teste::Digita(p->mskPIsemPPBNFA4, numero);
        teste::Digita(p->txtSerieNFA_PE, serie);
        teste::Digita(p->mskPEDocOrigemMensal, QStringLiteral("15032009"));
        teste::Digita(p->txtItemNFA_PE, item);
        teste::Digita(p->mskQtUnidMedComNFA_PE, qt);
        teste::Digita(p->mskVlUnitMedComNFA_PE, QStringLiteral("10"));
    }
    // Both go through the buttons, so the buttons' enabled state counts. verificacoes and
    // alteraSemLinha call the handlers directly instead.
    void inclui() { clica(p->cmdIncluir_tabProdutoEstrangeiro); }
    void altera() { clica(p->cmdAlterar_tabProdutoEstrangeiro); }
    // The replace turns "NR_NF_AQUIS, NR_SERIE_NF_AQUIS, …" into "NR_NF_AQUIS || '|' ||
    // NR_SERIE_NF_AQUIS || …". The SQL concatenation then gives one string per stored invoice, in
    // key order.
    QStringList linhas() const
    {
        return teste::Consulta(QStringLiteral("SELECT ") +
                               QString::fromLatin1(COLUNAS).replace(QLatin1String(", "), QLatin1String(" || '|' || ")) +
                               QStringLiteral(" FROM ITEM_NFA_PE_MEN ORDER BY ID_ITEM_NFA"));
    }
    // Keys in ascending order, so at(0) is the first invoice stored and still present.
    QStringList ids() const { return teste::Consulta(QStringLiteral("SELECT ID_ITEM_NFA FROM ITEM_NFA_PE_MEN ORDER BY 1")); }
    // The boxes (ticked 1/0, enabled e/d), then the unit value and the total (e/d, and "v" when
    // empty, "x" when not).
    QString estado() const
    {
        // The value fields use isEnabled through b as well, so one letter pair per field reads as
        // "enabled or disabled, then empty or not". For example, "1e0e ex dv" means: Decreto-Lei
        // ticked and enabled, obsolescence unticked and enabled, unit value enabled and filled,
        // total disabled and empty.
        auto b = [](const QWidget* w) { return w->isEnabled() ? QLatin1Char('e') : QLatin1Char('d'); };
        auto v = [](const plat::CampoTexto* c) { return c->texto().isEmpty() ? QLatin1Char('v') : QLatin1Char('x'); };
        QString r;
        for (const plat::CaixaMarcacao* c :
             {p->chkDecretoLei28867_tabProdutoEstrangeiro_NFA, p->chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA})
            r += QString::number(c->value()) + b(c);
        r += QLatin1Char(' ');
        for (const plat::CampoTexto* c :
             std::initializer_list<const plat::CampoTexto*>{p->mskVlUnitMedComNFA_PE, p->mskVlTotalVendaProdObsNFA_PE})
            r += QString(b(c)) + v(c) + QLatin1Char(' ');
        // Drops the space left after the last value field.
        return r.trimmed();
    }
    // Every typed text of the entry, in the frame's order.
    QStringList textos() const
    {
        // Date and CNPJ are read through digitos(), so their mask separators drop out. A cleared
        // entry then equals nine empty strings, and a loaded date reads "15032009" while texto()
        // shows "15/03/2009".
        return {p->mskPIsemPPBNFA4->texto(),       p->txtSerieNFA_PE->texto(),        p->mskPEDocOrigemMensal->digitos(),
                p->txtItemNFA_PE->texto(),         p->txtCFOP_NFA_PE->texto(),        p->mskCNPJEmissorNFA_PE->digitos(),
                p->mskQtUnidMedComNFA_PE->texto(), p->mskVlUnitMedComNFA_PE->texto(), p->mskVlTotalVendaProdObsNFA_PE->texto()};
    }
    // The widget holding focus in the whole application. The checks are expected to move focus to
    // the field they refuse.
    QWidget* foco() const { return QApplication::focusWidget(); }
    // Finds a control by its form name. The number field is looked up as "mskPIsemPPBNFA(4)", and
    // numero proves that this name reaches mskPIsemPPBNFA4.
    QWidget* campo(const QString& nome) const { return teste::Controle(janela, nome); }
};

} // namespace

// Each slot builds its own NFA fixture and declaration, so no test relies on rows another one
// stored.
class TesteDocumentosNFA : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function. Decimal commas such as "10,0000000" and typed values like
    // "2,5" are read and shown in the Brazilian form.
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    // The number is element 4 of its array. Typed, pasted, then left by a click on "Produto":
    // only a zero is refused, with the documents sub-page kept in front.
    void numero_data()
    {
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("colado");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<bool>("recusado");
        // At most six digits: the seventh keystroke is dropped.
        QTest::newRow("sétimo dígito") << "1234567" << "" << "123456" << false;
        // Letters are refused keystroke by keystroke, so only "12" remains.
        QTest::newRow("letra") << "12a" << "" << "12" << false;
        // A pasted text that is no number leaves the field as it was.
        QTest::newRow("vírgula colada") << "12" << ",5" << "12" << false;
        // The leave check refuses zero whatever the count of zeros, as the six-zero row shows.
        QTest::newRow("zero") << "0" << "" << "0" << true;
        QTest::newRow("seis zeros") << "000000" << "" << "000000" << true;
        // An empty number is not checked on leaving; only the include and alter checks catch it.
        QTest::newRow("vazio") << "" << "" << "" << false;
    }
    // The number field is emptied, the keys are typed, an optional paste follows through the
    // clipboard, and the text is compared. The leave is then made by clicking the "Produto"
    // sub-page, and the test checks the message, the sub-page in front, the declaration page and
    // the focus.
    void numero()
    {
        QFETCH(QString, teclas);
        QFETCH(QString, colado);
        QFETCH(QString, resultado);
        QFETCH(bool, recusado);
        NFA c;
        c.ateNFA();
        // Proves the array-style name and the member are the same widget, which the other tests
        // rely on when they use the name.
        QCOMPARE(c.campo(QStringLiteral("mskPIsemPPBNFA(4)")), c.p->mskPIsemPPBNFA4);
        // Empties the field first, so the keys build the whole text.
        teste::Digita(c.p->mskPIsemPPBNFA4, QString());
        QTest::keyClicks(c.p->mskPIsemPPBNFA4, teclas);
        if (!colado.isEmpty()) {
            QApplication::clipboard()->setText(colado);
            // Ctrl+V goes through the field's own paste handling, not through a setter, so its
            // filtering is what gets tested.
            QTest::keyClick(c.p->mskPIsemPPBNFA4, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(c.p->mskPIsemPPBNFA4->texto(), resultado);
        // Clears the log so only the messages raised by the leave are compared.
        c.mensagens.limpa();
        teste::ClicaAba(c.p->tabProdutoEstrangeiro, PaginaPE::SUBPAGINA_PRODUTO);
        QCOMPARE(c.mensagens.textos(),
                 recusado ? QStringList{"Número da nota fiscal de entrada inválido."} : QStringList{});
        // A refused number keeps the documents sub-page in front; an accepted one lets "Produto"
        // come forward.
        QCOMPARE(c.p->tabProdutoEstrangeiro->tab(),
                 recusado ? PaginaPE::SUBPAGINA_DOCUMENTO : PaginaPE::SUBPAGINA_PRODUTO);
        if (recusado) {
            QCOMPARE(c.janela->tabDeclaracao->tab(), PaginaPE::PAGINA);
            QCOMPARE(c.foco(), c.p->mskPIsemPPBNFA4);
        }
    }

    // A zero number left by a click on "Produto" keeps the whole entry for its correction.
    void numeroZeroMantemEntrada()
    {
        NFA c;
        c.ateNFA();
        c.preenche(QStringLiteral("0"));
        // CFOP is typed too, so every one of the nine texts holds something and the comparison
        // covers the whole entry.
        teste::Digita(c.p->txtCFOP_NFA_PE, QStringLiteral("1102"));
        const QStringList digitado = c.textos();
        c.mensagens.limpa();
        teste::ClicaAba(c.p->tabProdutoEstrangeiro, PaginaPE::SUBPAGINA_PRODUTO);
        QCOMPARE(c.mensagens.textos(), QStringList{"Número da nota fiscal de entrada inválido."});
        QCOMPARE(c.p->tabProdutoEstrangeiro->tab(), PaginaPE::SUBPAGINA_DOCUMENTO);
        // Kind, product and destination are unchanged, so the entry was neither reloaded nor
        // cleared by the refusal.
        QVERIFY(c.p->optNFA_tabProdutoEstrangeiro->isChecked());
        QCOMPARE(c.p->cboDocProdutoPE->texto(), QStringLiteral("P2"));
        QCOMPARE(c.p->cboLocalDestinoProduto->texto(), AMAZONIA);
        QCOMPARE(c.textos(), digitado);
        QCOMPARE(c.foco(), c.p->mskPIsemPPBNFA4);
    }

    // The bindings that differ from their rules' defaults, each left by a click on "Produto".
    void camposLigados_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("resultado");
        // Blanks stored in the unit value are refused as a zero and kept as they are.
        QTest::newRow("valor unitário de brancos") << "mskVlUnitMedComNFA_PE" << "   "
                                                   << "Este campo não pode ser igual a zero." << "   ";
        QTest::newRow("quantidade zero") << "mskQtUnidMedComNFA_PE" << "0" << "Este campo não pode ser igual a zero."
                                         << "0";
        // The quantity holds nine integer and five decimal digits.
        QTest::newRow("quantidade cheia") << "mskQtUnidMedComNFA_PE" << "123456789,12345" << "" << "123456789,12345";
        // A tenth digit typed after nine integers goes behind an inserted comma, giving
        // "123456789,0".
        QTest::newRow("quantidade de dez dígitos") << "mskQtUnidMedComNFA_PE" << "1234567890" << ""
                                                   << "123456789,0";
        // A sixth decimal is dropped.
        QTest::newRow("quantidade além de cheia") << "mskQtUnidMedComNFA_PE" << "123456789,123456" << ""
                                                  << "123456789,12345";
        // The total holds thirteen integer and two decimal digits; a fourteenth digit goes after
        // the comma.
        QTest::newRow("total cheio") << "mskVlTotalVendaProdObsNFA_PE" << "1234567890123,12" << ""
                                     << "1234567890123,12";
        QTest::newRow("total de catorze dígitos") << "mskVlTotalVendaProdObsNFA_PE" << "12345678901234" << ""
                                                  << "1234567890123,4";
        // The unit value keeps thirteen integer digits and seven decimals, so the eighth decimal
        // is dropped.
        QTest::newRow("valor unitário cheio") << "mskVlUnitMedComNFA_PE" << "1234567890123,12345678" << ""
                                              << "1234567890123,1234567";
        QTest::newRow("total zero") << "mskVlTotalVendaProdObsNFA_PE" << "0" << "Este campo não pode ser igual a zero."
                                    << "0";
        // The result column is not compared for the CNPJ, since its check reports further messages
        // and may change the text.
        QTest::newRow("CNPJ errado") << "mskCNPJEmissorNFA_PE" << "11222333000180" << "CNPJ inválido." << "";
        QTest::newRow("série zero") << "txtSerieNFA_PE" << "00" << "O número da série não pode ser zero." << "00";
        QTest::newRow("item zero") << "txtItemNFA_PE" << "0" << "O número do item não pode ser zero." << "0";
        // The item is padded to three digits on leaving, so "3" becomes "003".
        QTest::newRow("item com zeros") << "txtItemNFA_PE" << "3" << "" << "003";
        // The date typed by the test lies in 2009, so a three-digit CFOP is refused.
        QTest::newRow("CFOP de 2002 em 2009") << "txtCFOP_NFA_PE" << "102"
                                             << "Ano superior a 2002, informar CFOP com 4 dígitos." << "102";
    }
    void camposLigados()
    {
        QFETCH(QString, nome);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        QFETCH(QString, resultado);
        NFA c;
        c.ateNFA();
        // The total is enabled only while the obsolescence box is ticked (state B), so the box is
        // clicked before the total is typed.
        if (nome == QLatin1String("mskVlTotalVendaProdObsNFA_PE"))
            c.clicaCaixa(c.p->chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA);
        // The date sets the year that the CFOP check reads.
        teste::Digita(c.p->mskPEDocOrigemMensal, QStringLiteral("15032009"));
        // A wrong name in the data, or a control that is not a text field, stops the test here.
        auto* campo = qobject_cast<plat::CampoTexto*>(c.campo(nome));
        QVERIFY(campo);
        // Blanks arrive only in a stored text put in by code: typing refuses them, and a paste
        // of them is no number.
        if (texto.startsWith(QLatin1Char(' '))) {
            teste::Digita(campo, QString());
            // defineTexto puts the blanks in by code, past the keystroke filter.
            campo->defineTexto(texto);
        } else {
            teste::Digita(campo, texto);
        }
        c.mensagens.limpa();
        teste::ClicaAba(c.p->tabProdutoEstrangeiro, PaginaPE::SUBPAGINA_PRODUTO);
        // With no message, the text kept after the field's reformatting is compared.
        if (mensagem.isEmpty()) {
            QCOMPARE(c.mensagens.textos(), QStringList());
            QCOMPARE(campo->texto(), resultado);
            return;
        }
        // The CNPJ's check reports its own message; only the first one matters here.
        QCOMPARE(c.mensagens.textos().value(0), mensagem);
        // A refused field brings back the documents sub-page and the declaration page, and holds
        // focus.
        QCOMPARE(c.p->tabProdutoEstrangeiro->tab(), PaginaPE::SUBPAGINA_DOCUMENTO);
        QCOMPARE(c.janela->tabDeclaracao->tab(), PaginaPE::PAGINA);
        QCOMPARE(c.foco(), campo);
        if (nome != QLatin1String("mskCNPJEmissorNFA_PE"))
            QCOMPARE(campo->texto(), resultado);
    }

    // The boxes after each click sequence, from the cleared entry; Limpar brings state A back.
    void caixas_data()
    {
        QTest::addColumn<QStringList>("cliques");
        QTest::addColumn<QString>("estado");
        // In state A, Decreto-Lei is ticked, the unit value is enabled and filled (the test types
        // 5 before any click), and the total is disabled.
        QTest::newRow("A, limpo") << QStringList{} << "1e0e ex dv";
        // Ticking obsolescence disables and empties the unit value and enables an empty total.
        QTest::newRow("B, obsolescência") << QStringList{"OBS"} << "1e1e dv ev";
        // Unticking obsolescence brings back state A, but the 5 does not return to the unit value.
        QTest::newRow("A de novo, valor vazio") << QStringList{"OBS", "OBS"} << "1e0e ev dv";
        // Unticking Decreto-Lei unticks and disables obsolescence, and disables and empties both
        // values.
        QTest::newRow("C, sem Decreto-Lei") << QStringList{"DL"} << "0e0d dv dv";
        QTest::newRow("C vindo de B") << QStringList{"OBS", "DL"} << "0e0d dv dv";
        // Ticking Decreto-Lei again enables an empty unit value while the total stays disabled.
        QTest::newRow("Decreto-Lei de volta") << QStringList{"DL", "DL"} << "1e0e ev dv";
    }
    void caixas()
    {
        QFETCH(QStringList, cliques);
        QFETCH(QString, estado);
        NFA c;
        c.ateNFA();
        // The 5 lets the "x"/"v" letters show which clicks empty the unit value.
        teste::Digita(c.p->mskVlUnitMedComNFA_PE, QStringLiteral("5"));
        const QHash<QString, QAbstractButton*> caixas{{"DL", c.p->chkDecretoLei28867_tabProdutoEstrangeiro_NFA},
                                                      {"OBS", c.p->chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA}};
        for (const QString& k : cliques) {
            // Whatever the total held, a click on the obsolescence box empties it.
            if (k == QLatin1String("OBS") && c.p->mskVlTotalVendaProdObsNFA_PE->isEnabled())
                teste::Digita(c.p->mskVlTotalVendaProdObsNFA_PE, QStringLiteral("7"));
            // The hash maps each click name to its box.
            c.clicaCaixa(caixas[k]);
        }
        QCOMPARE(c.estado(), estado);

        c.preenche(QStringLiteral("12"));
        teste::Digita(c.p->txtCFOP_NFA_PE, QStringLiteral("1102"));
        teste::Digita(c.p->mskCNPJEmissorNFA_PE, CNPJ);
        // Called directly. Whatever state the clicks left, clearing must give state A with an
        // empty unit value.
        c.p->LimpaCamposPE_NFA();
        QCOMPARE(c.estado(), QStringLiteral("1e0e ev dv"));
        QCOMPARE(c.textos(), QStringList(9, QString()));
        // texto() is empty too, so the masks show no separators once the fields are cleared.
        QVERIFY(c.p->mskPEDocOrigemMensal->texto().isEmpty());
        QVERIFY(c.p->mskCNPJEmissorNFA_PE->texto().isEmpty());
    }

    // The checks, in the include's and in the alter's order. Each row empties or sets fields
    // of a complete entry; the first failing check speaks.
    void verificacoes_data()
    {
        QTest::addColumn<bool>("altera");
        QTest::addColumn<QStringList>("mudancas"); // "campo=texto", "OBS" or "DL" for a click
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        QTest::addColumn<bool>("paginas"); // the documents sub-page brought back
        // Every row is made twice, once for the include order and once for the alter order. The
        // expected message and focus differ where the two orders check fields in different
        // sequence.
        for (bool altera : {false, true}) {
            const char* o = altera ? "alterar" : "incluir";
            // Names each row with its order, for example "incluir: sem número".
            auto linha = [&](const char* nome) -> QTestData& { return QTest::addRow("%s: %s", o, nome); };
            linha("sem número") << altera << QStringList{"mskPIsemPPBNFA(4)="}
                                << "O campo número da NF de entrada deve ser preenchido." << "mskPIsemPPBNFA(4)" << false;
            // "000" is caught by the include and alter check, which gives a message different from
            // the leave's.
            linha("número zero") << altera << QStringList{"mskPIsemPPBNFA(4)=000"} << "Este campo não pode ser zero."
                                 << "mskPIsemPPBNFA(4)" << false;
            // The include checks the number before the quantity, while the alter checks the
            // quantity before the number.
            linha("número e quantidade vazios")
                << altera << QStringList{"mskPIsemPPBNFA(4)=", "mskQtUnidMedComNFA_PE="}
                << (altera ? NULO : QStringLiteral("O campo número da NF de entrada deve ser preenchido."))
                << (altera ? "mskQtUnidMedComNFA_PE" : "mskPIsemPPBNFA(4)") << false;
            linha("valor unitário vazio") << altera << QStringList{"mskVlUnitMedComNFA_PE="} << NULO
                                          << "mskVlUnitMedComNFA_PE" << false;
            linha("total vazio") << altera << QStringList{"OBS"} << NULO << "mskVlTotalVendaProdObsNFA_PE" << false;
            linha("sem data") << altera << QStringList{"mskPEDocOrigemMensal="} << "Data de emissão ausente."
                              << "mskPEDocOrigemMensal" << false;
            // The item check brings back the sub-page and the page, so these rows start away from
            // them.
            linha("sem item") << altera << QStringList{"txtItemNFA_PE="} << "Este campo não pode ser nulo."
                              << "txtItemNFA_PE" << true;
            // Under include the number check speaks first, so the page return is tested only in
            // the alter order, where the item check speaks.
            linha("item e número vazios")
                << altera << QStringList{"txtItemNFA_PE=", "mskPIsemPPBNFA(4)="}
                << (altera ? QStringLiteral("Este campo não pode ser nulo.")
                           : QStringLiteral("O campo número da NF de entrada deve ser preenchido."))
                << (altera ? "txtItemNFA_PE" : "mskPIsemPPBNFA(4)") << altera;
            // Unticking Decreto-Lei makes both values disabled and not required, so the entry
            // passes.
            linha("sem Decreto-Lei, sem valores") << altera << QStringList{"DL"} << "" << "" << false;
            linha("série, CFOP e CNPJ vazios") << altera << QStringList{"txtSerieNFA_PE=", "txtCFOP_NFA_PE=",
                                                                        "mskCNPJEmissorNFA_PE="}
                                               << "" << "" << false;
            linha("CFOP de dois dígitos") << altera << QStringList{"txtCFOP_NFA_PE=11"} << "Campo inválido."
                                          << "txtCFOP_NFA_PE" << true;
            linha("CFOP 102 em 2003") << altera << QStringList{"mskPEDocOrigemMensal=10052003", "txtCFOP_NFA_PE=102"}
                                      << "Ano superior a 2002, informar CFOP com 4 dígitos." << "txtCFOP_NFA_PE" << true;
            linha("CFOP 1102 em 2002") << altera << QStringList{"mskPEDocOrigemMensal=31122002", "txtCFOP_NFA_PE=1102"}
                                       << "Ano anterior a 2003, informar CFOP com 3 dígitos." << "txtCFOP_NFA_PE"
                                       << true;
            linha("CFOP 102 em 2002") << altera << QStringList{"mskPEDocOrigemMensal=31122002", "txtCFOP_NFA_PE=102"}
                                      << "" << "" << false;
            // A three-digit CFOP, right for 2002, is still refused when its first digit is not
            // accepted, as 402 is here while 102 passes.
            linha("CFOP 402 em 2002") << altera << QStringList{"mskPEDocOrigemMensal=31122002", "txtCFOP_NFA_PE=402"}
                                      << "Campo inválido." << "txtCFOP_NFA_PE" << true;
        }
    }
    // Builds a complete entry, applies the row's changes by code, and calls the handler. It then
    // checks either one new or updated row with no message, or the single critical message, the
    // focus, the pages and an untouched entry and table.
    void verificacoes()
    {
        QFETCH(bool, altera);
        QFETCH(QStringList, mudancas);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        QFETCH(bool, paginas);
        NFA c;
        c.ateNFA();
        // Alter needs a chosen row, so invoice 9/Z is stored and row 1 is clicked. The entry is
        // then emptied so it can be filled like the include's. The passing alter rows write
        // without a message, so the chosen row survives this clearing.
        if (altera) {
            c.preenche(QStringLiteral("9"), QStringLiteral("Z"));
            c.inclui();
            teste::ClicaLinha(c.p->grdConsultaNFA_tabProdutoEstrangeiro, 1);
            c.p->LimpaCamposPE_NFA();
        }
        // A complete entry: number 12, série A, date 15/03/2009, item 1, quantity 3, unit value
        // 10, CFOP 1102 and the CNPJ.
        c.preenche(QStringLiteral("12"));
        teste::Digita(c.p->txtCFOP_NFA_PE, QStringLiteral("1102"));
        teste::Digita(c.p->mskCNPJEmissorNFA_PE, CNPJ);
        // Set by code: the fields' own leave checks stay out of the way.
        for (const QString& m : mudancas) {
            // "OBS" ticks obsolescence but leaves the total empty, which is the "total vazio" row.
            // "DL" unticks Decreto-Lei. Any other change splits at the first '=', so
            // "mskPIsemPPBNFA(4)=" sets an empty text.
            if (m == QLatin1String("OBS"))
                c.p->chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA->setValue(plat::MARCADO);
            else if (m == QLatin1String("DL"))
                c.p->chkDecretoLei28867_tabProdutoEstrangeiro_NFA->setValue(plat::DESMARCADO);
            else
                qobject_cast<plat::CampoTexto*>(c.campo(m.section('=', 0, 0)))->defineTexto(m.section('=', 1));
        }
        // Snapshots that prove a refusal changes neither the entry nor the table.
        const QStringList antes = c.textos();
        const QStringList linhas = c.linhas();
        // Focus is parked on a button, so the focus found afterwards is the one the check set.
        c.p->cmdIncluir_tabProdutoEstrangeiro->setFocus();
        // Away from the sub-page where the check is to bring it back.
        if (paginas) {
            // Held only while the two tabs are switched by code.
            plat::ReporteFalha quieto;
            c.p->tabProdutoEstrangeiro->setTab(PaginaPE::SUBPAGINA_PRODUTO);
            // Index 0 moves the declaration away from PaginaPE::PAGINA, so a check has to bring it
            // back.
            c.janela->tabDeclaracao->setTab(0);
        }
        c.mensagens.limpa();
        // The handlers are called directly, since the buttons' enabled state is not under test
        // here.
        altera ? c.p->AlteraPE_NFA() : c.p->IncluiPE_NFA();
        if (mensagem.isEmpty()) {
            QCOMPARE(c.mensagens.textos(), QStringList());
            // A passing include adds one row; a passing alter rewrites its row in place.
            QCOMPARE(c.linhas().size(), linhas.size() + (altera ? 0 : 1));
            return;
        }
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.foco(), c.campo(foco));
        QCOMPARE(c.janela->tabDeclaracao->tab(), PaginaPE::PAGINA);
        QCOMPARE(c.p->tabProdutoEstrangeiro->tab(), PaginaPE::SUBPAGINA_DOCUMENTO);
        QCOMPARE(c.textos(), antes);
        QCOMPARE(c.linhas(), linhas);
    }

    // Alter with no row chosen: its message before any other check, nothing written. (Alterar
    // stays disabled until a row is clicked, so no click reaches the handler here.)
    void alteraSemLinha()
    {
        NFA c;
        c.ateNFA();
        // The number is empty, yet the missing-row message speaks before the number check.
        c.preenche(QString());
        c.mensagens.limpa();
        c.p->AlteraPE_NFA();
        QCOMPARE(c.mensagens.textos(), QStringList{"Inclua um documento ou selecione no grid"});
        QVERIFY(c.linhas().isEmpty());
    }

    // The rows written, each box combination with its empty columns, every decimal in its
    // stored form; a number typed without its leading zeros is stored with them.
    void inclusoes_data()
    {
        QTest::addColumn<QStringList>("cliques");
        QTest::addColumn<QString>("linha");
        // The number is padded to six digits, the série "a1" is stored as "A1", the item is stored
        // as "007", and the date is stored as digits. The unit value gets seven decimals, the
        // quantity five, and the total is left empty.
        QTest::newRow("Decreto-Lei") << QStringList{}
                                     << "001234|A1|007|15032009|1102|" + CNPJ + "|S|N||10,0000000|3,00000";
        // With obsolescence, the total is stored as "1234,50" and the unit value column stays
        // empty.
        QTest::newRow("obsoleto") << QStringList{"OBS"}
                                  << "001234|A1|007|15032009|1102|" + CNPJ + "|S|S|1234,50||3,00000";
        // Without Decreto-Lei, both value columns are empty and both flags are N.
        QTest::newRow("sem Decreto-Lei") << QStringList{"DL"}
                                         << "001234|A1|007|15032009|1102|" + CNPJ + "|N|N|||3,00000";
    }
    void inclusoes()
    {
        QFETCH(QStringList, cliques);
        QFETCH(QString, linha);
        NFA c;
        c.ateNFA();
        // Clicks come before typing, because they disable and empty the value fields.
        for (const QString& k : cliques)
            c.clicaCaixa(k == QLatin1String("DL") ? c.p->chkDecretoLei28867_tabProdutoEstrangeiro_NFA
                                                  : c.p->chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA);
        teste::Digita(c.p->mskPIsemPPBNFA4, QStringLiteral("1234"));
        teste::Digita(c.p->txtSerieNFA_PE, QStringLiteral("a1"));
        teste::Digita(c.p->mskPEDocOrigemMensal, QStringLiteral("15032009"));
        teste::Digita(c.p->txtItemNFA_PE, QStringLiteral("7"));
        teste::Digita(c.p->txtCFOP_NFA_PE, QStringLiteral("1102"));
        teste::Digita(c.p->mskCNPJEmissorNFA_PE, CNPJ);
        teste::Digita(c.p->mskQtUnidMedComNFA_PE, QStringLiteral("3"));
        // Only enabled value fields are typed, because the boxes decide which values the row
        // carries.
        if (c.p->mskVlUnitMedComNFA_PE->isEnabled())
            teste::Digita(c.p->mskVlUnitMedComNFA_PE, QStringLiteral("10"));
        if (c.p->mskVlTotalVendaProdObsNFA_PE->isEnabled())
            teste::Digita(c.p->mskVlTotalVendaProdObsNFA_PE, QStringLiteral("1234,5"));
        // Reset so the assertion shows that the include itself sets the changed flag.
        vHouveAlteracao = false;
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.linhas(), QStringList{linha});
        QVERIFY(vHouveAlteracao);
        // Cleared, the new row listed and loaded (its key), the buttons closed again.
        QCOMPARE(c.textos(), QStringList(9, QString()));
        QCOMPARE(c.estado(), QStringLiteral("1e0e ev dv"));
        // Two rows: the title row plus the new invoice.
        QCOMPARE(c.p->grdConsultaNFA_tabProdutoEstrangeiro->rows(), 2);
        // After the include, the window holds the new row's key.
        QCOMPARE(c.janela->idNFAPE, c.ids().at(0));
        QVERIFY(!c.p->cmdAlterar_tabProdutoEstrangeiro->isEnabled());
    }

    // The duplicate rule per destination: the same number typed with and without its zeros
    // is one number; another série or another destination is another invoice. An empty série,
    // CFOP and CNPJ are stored empty.
    void repetidas()
    {
        NFA c;
        c.ateNFA();
        // An empty série, with the item typed as "1".
        c.preenche(QStringLiteral("1234"), QString(), QStringLiteral("1"));
        c.inclui();
        // Série, CFOP and CNPJ are stored empty, and the item is stored padded as "001".
        QCOMPARE(c.linhas(), QStringList{"001234||001|15032009|||S|N||10,0000000|3,00000"});

        // "001234" is stored as the same number as "1234", so the include is refused as a
        // duplicate.
        c.preenche(QStringLiteral("001234"), QString(), QStringLiteral("1"));
        const QStringList digitado = c.textos();
        c.mensagens.limpa();
        c.inclui();
        QCOMPARE(c.mensagens.textos(),
                 QStringList{"O conjunto Número/Série(Subsérie)/Item da NF de entrada já foi incluído."});
        // The refusal sends focus to the number, keeps the typed entry, and writes nothing.
        QCOMPARE(c.foco(), c.p->mskPIsemPPBNFA4);
        QCOMPARE(c.textos(), digitado);
        QCOMPARE(c.linhas().size(), 1);

        c.mensagens.limpa();
        // Another série makes the same number and item a different invoice.
        teste::Digita(c.p->txtSerieNFA_PE, QStringLiteral("B"));
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.linhas().size(), 2);

        // The same number, série and item at the other destination is accepted, because duplicates
        // are looked for within one destination only.
        teste::Escolhe(c.p->cboLocalDestinoProduto, DEMAIS);
        // The kind is chosen again after the destination changes.
        c.clica(c.p->optNFA_tabProdutoEstrangeiro);
        c.preenche(QStringLiteral("1234"), QString(), QStringLiteral("1"));
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.linhas().size(), 3);
    }

    // A série holding a pasted apostrophe is stored as it is and found again by the duplicate
    // test; a product code with an apostrophe lists its invoices.
    void apostrofos()
    {
        NFA c;
        c.ateNFA(QStringLiteral("O'1"));
        c.preenche(QStringLiteral("5"), QString());
        // Focus goes to the série field first, so the Ctrl+V reaches it.
        c.p->txtSerieNFA_PE->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("A'B"));
        QTest::keyClick(c.p->txtSerieNFA_PE, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(c.p->txtSerieNFA_PE->texto(), QStringLiteral("A'B"));
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        // The apostrophe is stored as it stands in the série column.
        QCOMPARE(c.linhas(), QStringList{"000005|A'B|001|15032009|||S|N||10,0000000|3,00000"});
        QCOMPARE(c.p->grdConsultaNFA_tabProdutoEstrangeiro->rows(), 2);
        // Column 2 of the grid shows the product code with its apostrophe.
        QCOMPARE(c.p->grdConsultaNFA_tabProdutoEstrangeiro->textMatrix(1, 2), QStringLiteral("O'1"));

        c.preenche(QStringLiteral("5"), QString());
        // The same série set by code; the duplicate test still matches the stored apostrophe.
        c.p->txtSerieNFA_PE->defineTexto(QStringLiteral("A'B"));
        c.inclui();
        QCOMPARE(c.mensagens.textos(),
                 QStringList{"O conjunto Número/Série(Subsérie)/Item da NF de entrada já foi incluído."});
        QCOMPARE(c.linhas().size(), 1);
    }

    // The grid: its titles, stored texts in every cell, the number shown in its field; a row
    // with both boxes after one with neither; a row without values empties both value fields.
    void grade()
    {
        NFA c;
        c.ateNFA();
        // Unticking Decreto-Lei makes the first invoice one with neither box, with quantity 2,5.
        c.clicaCaixa(c.p->chkDecretoLei28867_tabProdutoEstrangeiro_NFA);
        c.preenche(QStringLiteral("1234"), QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("2,5"));
        c.inclui();
        // The include cleared the entry back to state A, so this click gives both boxes ticked.
        c.clicaCaixa(c.p->chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA);
        c.preenche(QStringLiteral("77"), QStringLiteral("B"), QStringLiteral("2"));
        teste::Digita(c.p->mskVlTotalVendaProdObsNFA_PE, QStringLiteral("99"));
        teste::Digita(c.p->txtCFOP_NFA_PE, QStringLiteral("5102"));
        teste::Digita(c.p->mskCNPJEmissorNFA_PE, CNPJ);
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());

        plat::Grade* g = c.p->grdConsultaNFA_tabProdutoEstrangeiro;
        // Nineteen columns; the title row is row 0.
        QCOMPARE(g->cols(), 19);
        QCOMPARE(teste::LinhaDaGrade(g, 0).mid(2, 6),
                 (QStringList{"Código do produto", "Local de destino", "NF", "Série", "Item", "Quantidade"}));
        const QStringList ids = c.ids();
        const QStringList linha2 = teste::LinhaDaGrade(g, 2);
        // Columns 1 to 15 of row 2: key, product, destination text, padded number, série, item,
        // quantity, destination key, date digits, CFOP, CNPJ, both flags, total and an empty unit
        // value.
        QCOMPARE(linha2.mid(1, 15), (QStringList{ids.at(1), "P2", AMAZONIA, "000077", "B", "002", "3,00000",
                                                  c.janela->idDestinoPEDoc, "15032009", "5102", CNPJ, "S", "S",
                                                  "99,00", ""}));
        QCOMPARE(linha2.at(16), QString());

        // A row with neither box loads state C; the row with both loads state B with the total
        // filled.
        teste::ClicaLinha(g, 1);
        QCOMPARE(c.estado(), QStringLiteral("0e0d dv dv"));
        teste::ClicaLinha(g, 2);
        QCOMPARE(c.estado(), QStringLiteral("1e1e dv ex"));
        QCOMPARE(c.textos(), (QStringList{"000077", "B", "15032009", "002", "5102", CNPJ, "3,00000", "", "99,00"}));
        // The date and CNPJ are shown masked while textos() reads their digits.
        QCOMPARE(c.p->mskPEDocOrigemMensal->texto(), QStringLiteral("15/03/2009"));
        QCOMPARE(c.p->mskCNPJEmissorNFA_PE->texto(), QStringLiteral("11.222.333/0001-81"));
        QCOMPARE(c.janela->idNFAPE, ids.at(1));
        // Alterar is enabled once a row is loaded.
        QVERIFY(c.p->cmdAlterar_tabProdutoEstrangeiro->isEnabled());

        // A row of neither box: the values written blank leave both fields empty.
        teste::ClicaLinha(g, 1);
        QCOMPARE(c.textos().mid(7), (QStringList{"", ""}));
        // The number is shown in its stored, padded form.
        QCOMPARE(c.p->mskPIsemPPBNFA4->texto(), QStringLiteral("001234"));
    }

    // Alter: an unchanged key, the number retyped without its zeros (no duplicate query, no
    // message), and into another row's key.
    void alteracoes()
    {
        NFA c;
        c.ateNFA();
        // Two invoices differing only in série: 1234/A/1 and 1234/B/1.
        c.preenche(QStringLiteral("1234"), QStringLiteral("A"), QStringLiteral("1"));
        c.inclui();
        c.preenche(QStringLiteral("1234"), QStringLiteral("B"), QStringLiteral("1"));
        c.inclui();
        plat::Grade* g = c.p->grdConsultaNFA_tabProdutoEstrangeiro;

        teste::ClicaLinha(g, 1);
        teste::Digita(c.p->mskQtUnidMedComNFA_PE, QStringLiteral("7"));
        // Retyping the number without its zeros gives the stored key again, so the alter raises no
        // duplicate message.
        teste::Digita(c.p->mskPIsemPPBNFA4, QStringLiteral("1234"));
        vHouveAlteracao = false;
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QVERIFY(vHouveAlteracao);
        QCOMPARE(c.linhas().at(0), QStringLiteral("001234|A|001|15032009|||S|N||10,0000000|7,00000"));
        // After a passing alter, focus goes to the Decreto-Lei box and the entry is cleared.
        QCOMPARE(c.foco(), c.p->chkDecretoLei28867_tabProdutoEstrangeiro_NFA);
        QCOMPARE(c.textos(), QStringList(9, QString()));
        QVERIFY(!c.p->cmdAlterar_tabProdutoEstrangeiro->isEnabled());

        teste::ClicaLinha(g, 1);
        // Série B turns row 1's key into row 2's key, so the alter is refused with its own
        // message, unlike the include's.
        teste::Digita(c.p->txtSerieNFA_PE, QStringLiteral("B"));
        const QStringList digitado = c.textos();
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList{"NF de entrada já incluída."});
        QCOMPARE(c.foco(), c.p->mskPIsemPPBNFA4);
        QCOMPARE(c.textos(), digitado);
        // The stored série of the first row is still A.
        QCOMPARE(c.linhas().at(0).section('|', 1, 1), QStringLiteral("A"));
    }

    // Delete: No keeps all; with invoices left the first is loaded, then cleared; the last one
    // keeps the kind while a DI row is listed and takes it away when nothing is left.
    void exclusoes()
    {
        NFA c(true);
        teste::ClicaAba(c.p->tabProdutoEstrangeiro, PaginaPE::SUBPAGINA_DOCUMENTO);
        teste::Escolhe(c.p->cboDocProdutoPE, QStringLiteral("P2"));
        teste::Escolhe(c.p->cboLocalDestinoProduto, AMAZONIA);
        // The DI grid lists its title row and the stored DI item, so the NF delete later has a DI
        // row in view.
        c.clica(c.p->optDI_tabProdutoEstrangeiro);
        QCOMPARE(c.p->grdConsultaDI_tabProdutoEstrangeiro->rows(), 2);
        c.clica(c.p->optNFA_tabProdutoEstrangeiro);
        c.preenche(QStringLiteral("1"));
        c.inclui();
        c.preenche(QStringLiteral("2"));
        c.inclui();
        plat::Grade* g = c.p->grdConsultaNFA_tabProdutoEstrangeiro;

        // Row 2 is invoice number 2.
        teste::ClicaLinha(g, 2);
        c.mensagens.limpa();
        // The answer is queued before the click whose question it answers.
        c.mensagens.responde(plat::Resposta::Nao);
        c.clica(c.p->cmdExcluir_tabProdutoEstrangeiro);
        QCOMPARE(c.mensagens.textos(), QStringList{"Deseja realmente excluir?"});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Informacao);
        QCOMPARE(c.linhas().size(), 2);
        // Answering No keeps both rows and the loaded entry.
        QCOMPARE(c.p->mskPIsemPPBNFA4->texto(), QStringLiteral("000002"));

        c.mensagens.responde(plat::Resposta::Sim);
        c.clica(c.p->cmdExcluir_tabProdutoEstrangeiro);
        QCOMPARE(c.linhas().size(), 1);
        QCOMPARE(c.textos(), QStringList(9, QString()));
        // The remaining invoice is loaded (its key is held) and then cleared from the fields.
        QCOMPARE(c.janela->idNFAPE, c.ids().at(0));
        QVERIFY(c.p->optNFA_tabProdutoEstrangeiro->isChecked());

        // The last invoice, with the DI row still listed: the kind stays.
        teste::ClicaLinha(g, 1);
        c.clica(c.p->cmdExcluir_tabProdutoEstrangeiro);
        QVERIFY(c.linhas().isEmpty());
        // Only the title row remains.
        QCOMPARE(g->rows(), 1);
        QVERIFY(c.p->optNFA_tabProdutoEstrangeiro->isChecked());
        QVERIFY(!c.p->fraNFA_tabProdutoEstrangeiro->isHidden());
        QVERIFY(!c.p->cmdIncluir_tabProdutoEstrangeiro->isHidden());

        // The DI gone too: the last invoice takes the kind away.
        Executa(QStringLiteral("DELETE FROM ITEM_DI_PE_MEN"));
        // Reselecting DI reloads its grid, now down to the title row.
        c.clica(c.p->optDI_tabProdutoEstrangeiro);
        QCOMPARE(c.p->grdConsultaDI_tabProdutoEstrangeiro->rows(), 1);
        c.clica(c.p->optNFA_tabProdutoEstrangeiro);
        c.preenche(QStringLiteral("3"));
        c.inclui();
        teste::ClicaLinha(g, 1);
        c.clica(c.p->cmdExcluir_tabProdutoEstrangeiro);
        QVERIFY(c.linhas().isEmpty());
        // With no DI and no invoice left, the kind is unchosen, and the frames and all four
        // command buttons are hidden.
        QVERIFY(!c.p->optNFA_tabProdutoEstrangeiro->isChecked());
        QVERIFY(c.p->fraNFA_tabProdutoEstrangeiro->isHidden());
        QVERIFY(c.p->fraConsultaNFA_tabProdutoEstrangeiro->isHidden());
        for (QWidget* b : std::initializer_list<QWidget*>{c.p->cmdIncluir_tabProdutoEstrangeiro,
                                                          c.p->cmdAlterar_tabProdutoEstrangeiro,
                                                          c.p->cmdExcluir_tabProdutoEstrangeiro,
                                                          c.p->cmdLimpar_tabProdutoEstrangeiro})
            QVERIFY(b->isHidden());
    }

    // The last NF deleted while the DI grid lists a row of the DI kind: the delete of a DI
    // reads this grid as it stands too.
    void excluiDIComNotaListada()
    {
        NFA c(true);
        c.ateNFA();
        c.preenche(QStringLiteral("1"));
        c.inclui();
        // The NF row stays listed in its grid while the DI row at grid row 1 is chosen and
        // deleted.
        c.clica(c.p->optDI_tabProdutoEstrangeiro);
        teste::ClicaLinha(c.p->grdConsultaDI_tabProdutoEstrangeiro, 1);
        c.mensagens.limpa();
        // The queued answer confirms the delete.
        c.mensagens.responde(plat::Resposta::Sim);
        c.clica(c.p->cmdExcluir_tabProdutoEstrangeiro);
        QVERIFY(teste::Consulta(QStringLiteral("SELECT * FROM ITEM_DI_PE_MEN")).isEmpty());
        // The NF grid still lists its row: the DI kind stays chosen.
        QVERIFY(c.p->optDI_tabProdutoEstrangeiro->isChecked());
    }

    // The last invoice deleted while the DSI grid lists a row: the kind stays; the last DSI
    // deleted while this grid lists an invoice: the DSI kind stays too.
    void excluiComDSIListada()
    {
        NFA c;
        c.ateNFA();
        const QString destino = c.janela->idDestinoPEDoc;
        // A DSI row is written straight on the current destination's key, so the DSI grid lists
        // it.
        teste::Insere("ITEM_DSI_PE_MEN", {{"ID_DEST_PRODUTO", destino.toLongLong()},
                                          {"NR_DSI", ""},
                                          {"NR_DSI_ANTIGA", "961234567123456"},
                                          {"NR_BEM", "001"},
                                          {"QT_PROD_UNID_PROD", "1,00000"},
                                          {"IND_SUSP_PIS_COFINS", "N"}});
        c.clica(c.p->optDSI_tabProdutoEstrangeiro);
        // The title row plus the DSI row.
        QCOMPARE(c.p->grdConsultaDSI_tabProdutoEstrangeiro->rows(), 2);
        c.clica(c.p->optNFA_tabProdutoEstrangeiro);
        c.preenche(QStringLiteral("1"));
        c.inclui();
        teste::ClicaLinha(c.p->grdConsultaNFA_tabProdutoEstrangeiro, 1);
        c.mensagens.responde(plat::Resposta::Sim);
        c.clica(c.p->cmdExcluir_tabProdutoEstrangeiro);
        QVERIFY(c.linhas().isEmpty());
        // With the DSI row listed, deleting the last invoice keeps the NF kind and its Incluir
        // button.
        QVERIFY(c.p->optNFA_tabProdutoEstrangeiro->isChecked());
        QVERIFY(!c.p->cmdIncluir_tabProdutoEstrangeiro->isHidden());

        c.preenche(QStringLiteral("2"));
        c.inclui();
        c.clica(c.p->optDSI_tabProdutoEstrangeiro);
        teste::ClicaLinha(c.p->grdConsultaDSI_tabProdutoEstrangeiro, 1);
        c.clica(c.p->cmdExcluir_tabProdutoEstrangeiro);
        QVERIFY(teste::Consulta(QStringLiteral("SELECT * FROM ITEM_DSI_PE_MEN")).isEmpty());
        // The DSI delete reads the NF grid as it stands, so with an invoice listed the DSI kind
        // stays chosen.
        QVERIFY(c.p->optDSI_tabProdutoEstrangeiro->isChecked());
    }

    // Limpar empties the entry and reloads the grid without loading its first row.
    void limpar()
    {
        NFA c;
        c.ateNFA();
        c.preenche(QStringLiteral("1"));
        c.inclui();
        teste::ClicaLinha(c.p->grdConsultaNFA_tabProdutoEstrangeiro, 1);
        // Unticking Decreto-Lei makes Limpar bring state A back, not just empty the texts.
        c.clicaCaixa(c.p->chkDecretoLei28867_tabProdutoEstrangeiro_NFA);
        c.clica(c.p->cmdLimpar_tabProdutoEstrangeiro);
        QCOMPARE(c.textos(), QStringList(9, QString()));
        QCOMPARE(c.estado(), QStringLiteral("1e0e ev dv"));
        // The grid still lists the stored invoice: it is reloaded, not emptied, and no row is
        // loaded into the entry.
        QCOMPARE(c.p->grdConsultaNFA_tabProdutoEstrangeiro->rows(), 2);
        QVERIFY(!c.p->cmdAlterar_tabProdutoEstrangeiro->isEnabled());
        // Limpar leaves the window's vControleLimpar flag false.
        QVERIFY(!c.janela->vControleLimpar);
    }

    // The shared pieces the individual window's invoice pages will bind too.
    void partilhado_data()
    {
        QTest::addColumn<QString>("cfop");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("mensagem");
        // An empty CFOP gives no message whatever the date.
        QTest::newRow("vazio") << "" << "01012003" << "";
        QTest::newRow("curto") << "51" << "01012002" << "Campo inválido.";
        QTest::newRow("três em 2003") << "512" << "10052003" << "Ano superior a 2002, informar CFOP com 4 dígitos.";
        QTest::newRow("quatro em 2002") << "5102" << "31122002" << "Ano anterior a 2003, informar CFOP com 3 dígitos.";
        // A four-digit CFOP in 2003 is still refused when its first digit is 7.
        QTest::newRow("primeiro dígito") << "7102" << "01012003" << "Campo inválido.";
        QTest::newRow("certo") << "5102" << "01012003" << "";
    }
    void partilhado()
    {
        QFETCH(QString, cfop);
        QFETCH(QString, data);
        QFETCH(QString, mensagem);
        // The date is passed as ddmmyyyy digits; an accepted CFOP gives an empty message.
        QCOMPARE(MensagemCFOPAquisicao(cfop, data), mensagem);
        // Pads the number to six digits and leaves an already padded number as it is.
        QCOMPARE(NumeroNotaGuardado(QStringLiteral("1234")), QStringLiteral("001234"));
        QCOMPARE(NumeroNotaGuardado(QStringLiteral("001234")), QStringLiteral("001234"));
    }

    // Stores and loads one invoice in a window of at least 900 by 700, then captures it. The check
    // confirms that the invoice frame is shown in the capture.
    void retrato()
    {
        NFA c;
        c.ateNFA();
        // expandedTo keeps the larger of each dimension: a size hint of 800×750 gives 900×750.
        c.janela->resize(c.janela->sizeHint().expandedTo(QSize(900, 700)));
        c.preenche(QStringLiteral("1234"));
        c.inclui();
        teste::ClicaLinha(c.p->grdConsultaNFA_tabProdutoEstrangeiro, 1);
        teste::Captura(c.janela);
        QVERIFY(c.p->fraNFA_tabProdutoEstrangeiro->isVisible());
    }
};

// Creates the QApplication that the widget tests need and runs each private slot. The moc include
// supplies the Q_OBJECT code for a class defined in this .cpp file.
QTEST_MAIN(TesteDocumentosNFA)
#include "tst_documentosnfa.moc"
