// The "Documentos de Origem" sub-page of the individual declaration's PI sem PPB page, driven as
// a user drives it: a stored declaration opened in its window, the sub-page chosen by its tab,
// an item and an insumo chosen, the total typed or pasted and left, a kind and the buttons
// clicked; each kind seen at work.
#include "AmbienteIndividual.h"
#include "MensalTeste.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "fieldrules/CampoDecimal.h"
#include "individual/PaginaPIsemPPBIndividual.h"
#include "individual/frmVUTindividualNovo.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QTest>

using namespace vut;

namespace {

// Key of the stored declaration. It is used to open the window and as the first column of every
// INSUMO_VUT_IND row, so expected rows read ID|code|quantity.
const QString ID = QStringLiteral("00007/09");
// Invoice key that `gravaDeclaracaoComNota` stores and that each ITEM_NFS row points to through
// ID_NFS.
constexpr qint64 NFS = 40000;
const QString SEM_INSUMOS = QStringLiteral("Não existem insumos cadastrados!");
const QString ZERO = QStringLiteral("Campo deve ser maior que zero.");
// Expected when the total holds more than 9 integers. Typing or a paste cannot produce such a
// text, so the test only reaches it through `escreveTotal(..., true)`.
const QString FORMATO = QStringLiteral("Formato inválido! Devem ser no máximo 9 inteiros e 5 decimais!");

// Runs one statement on the shared connection `cn`, with the values bound to its `?` markers in
// order. A statement without markers passes no values.
void Executa(const QString& sql, const QVariantList& valores = {}) { ExecutaSQL(cn, Sql(sql, valores)); }

QStringList Totais()
{
    // Every stored total in code order, one entry per row. The tests compare each entry as
    // ID|code|quantity, so an empty list means no total row exists.
    return teste::Consulta(
        QStringLiteral("SELECT ID_VUT_MICRO, CD_INT_INSUMO, QT_TOT_INS FROM INSUMO_VUT_IND ORDER BY CD_INT_INSUMO"));
}

// A stored declaration with its invoice 40000; the PI sem PPB items 11 ("002") and 10 ("001")
// stored in that order, and the PE item 12 ("003"); `antes` stores the insumos the test needs.
// The declaration is then opened on the PI sem PPB page, "Produto".
struct Cenario : teste::AmbienteIndividual {
    // The declaration window that `abre` returns. It stays null until the constructor has stored
    // everything and opened it.
    frmVUTindividualNovo* j = nullptr;

    // Steps run in a fixed order: declaration and invoice, then items, then `antes`, then the
    // window. Rows written by `antes` already exist when the window loads. With `comItens` false
    // the invoice has no items at all.
    explicit Cenario(const std::function<void()>& antes = {}, bool comItens = true)
    {
        gravaDeclaracaoComNota(ID, NFS);
        if (comItens) {
            item(11, QStringLiteral("002"));
            item(10, QStringLiteral("001"));
            // Item 12 has mode '1' and no ITEM_NFS_PI_SEM_PPB row, so it is not PI sem PPB. That
            // is why the sub-page lists only "001" and "002", and the count is 2.
            Executa(QStringLiteral("INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, "
                                   "IND_MOD_INTERNACAO) VALUES (12, ?, '003', 'AB', '1')"),
                    {NFS});
        }
        // `antes` runs after the items exist, so its insumo rows can point to items 10 and 11.
        if (antes)
            antes();
        j = abre(ID);
        // Tab 3 of the declaration is the PI sem PPB page. The sub-page itself is chosen later by
        // `entra`.
        teste::ClicaAba(j->tabDeclaracao, 3);
        // Messages and the change flag are reset, so each test sees only what its own actions
        // cause.
        mensagens.limpa();
        vHouveAlteracao = false;
    }

    // A PI sem PPB item needs two rows: the invoice item with mode '3', and a row in
    // ITEM_NFS_PI_SEM_PPB carrying the same key.
    static void item(qint64 id, const QString& numero)
    {
        Executa(QStringLiteral("INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, "
                               "IND_MOD_INTERNACAO) VALUES (?, ?, ?, 'AB', '3')"),
                {id, NFS, numero});
        Executa(QStringLiteral("INSERT INTO ITEM_NFS_PI_SEM_PPB (ID_ITEM) VALUES (?)"), {id});
    }
    static void insumo(qint64 id, qint64 idItem, const QString& codigo, const QString& unidade = QStringLiteral("METRO"))
    {
        Executa(QStringLiteral("INSERT INTO INSUMO_ITEM_NFS (ID_INSUMO, ID_ITEM, CD_INT_INSUMO, NM_UNID_MED_INSUMO) "
                               "VALUES (?, ?, ?, ?)"),
                {id, idItem, codigo, unidade});
    }
    // Stores a total in the three columns' order: declaration, insumo code and quantity as text
    // with a decimal comma.
    static void total(const QString& codigo, const QString& quantidade)
    {
        Executa(QStringLiteral("INSERT INTO INSUMO_VUT_IND VALUES (?, ?, ?)"), {ID, codigo, quantidade});
    }
    // Item 10 with the insumos IB (key 100, " METRO ") and IA (101, "KG"); item 11 with IC.
    static void insumos()
    {
        // IB gets the smaller key but sorts after IA, so the list reads IA, IB with IB's key 100
        // at index 1. Its unit carries blanks, yet the legends show "METRO".
        insumo(100, 10, QStringLiteral("IB"), QStringLiteral(" METRO "));
        insumo(101, 10, QStringLiteral("IA"), QStringLiteral("KG"));
        insumo(102, 11, QStringLiteral("IC"));
    }

    // Tab 2 of the PI sem PPB page is the "Documentos de Origem" sub-page. Clicking it runs the
    // checks made on entry.
    void entra() { teste::ClicaAba(j->paginaPIsemPPB->tabPIsemPPB, 2); }
    plat::Lista* itens() const { return j->paginaPIsemPPB->cmdItem_TabPIsemPPB_Documento; }
    plat::Lista* lista() const { return j->paginaPIsemPPB->cmbCodigoControleInternoInsumo; }
    void item(const QString& numero) { teste::Escolhe(itens(), numero); }
    void insumo(const QString& codigo) { teste::Escolhe(lista(), codigo); }
    // Item and insumo chosen, messages so far forgotten.
    void prepara(const QString& numero = QStringLiteral("001"), const QString& codigo = QStringLiteral("IB"))
    {
        entra();
        item(numero);
        insumo(codigo);
        mensagens.limpa();
    }
    plat::CampoMascarado* total() const { return j->paginaPIsemPPB->mskPIsemPPB; }
    // The field typed into, or pasted into with Ctrl+V, then left for the item list.
    // Typed, or put in by code as a stored text is (more integers than typing or a paste give).
    void escreveTotal(const QString& texto, bool porCodigo = false)
    {
        // Typing an empty text clears the field first. `defineTexto` then sets the text without
        // the typing limits, which lets ten integers reach the check made on leaving.
        if (porCodigo) {
            teste::Digita(total(), QString());
            total()->defineTexto(texto);
        } else {
            teste::Digita(total(), texto);
        }
        // Moving focus to the item list is what leaves the total and sets off its check and its
        // storing.
        itens()->setFocus(Qt::MouseFocusReason);
    }
    void clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    plat::BotaoOpcao* opcao(int tipo) const
    {
        // Index 0 is DI, 1 is DSI and 2 is NF, the same order as `TIPOS`.
        return std::array{j->paginaPIsemPPB->optDI_tabPIsemPPB, j->paginaPIsemPPB->optDSI_tabPIsemPPB, j->paginaPIsemPPB->optNFA_tabPIsemPPB}[size_t(tipo)];
    }
    // Options, shown frames (entry and list of DI, DSI, NF) and enabled buttons as digits.
    QString area() const
    {
        QString r;
        for (plat::BotaoOpcao* o : {j->paginaPIsemPPB->optDI_tabPIsemPPB, j->paginaPIsemPPB->optDSI_tabPIsemPPB, j->paginaPIsemPPB->optNFA_tabPIsemPPB})
            r += o->value() ? QLatin1Char('1') : QLatin1Char('0');
        r += QLatin1Char(' ');
        for (QWidget* q : {j->paginaPIsemPPB->fraDI_tabPIsemPPB, j->paginaPIsemPPB->fraConsultaDI_tabPIsemPPB, j->paginaPIsemPPB->fraDSI_tabPIsemPPB,
                           j->paginaPIsemPPB->fraConsultaDSI_tabPIsemPPB, j->paginaPIsemPPB->fraNFA_tabPIsemPPB, j->paginaPIsemPPB->fraConsultaNFA_tabPIsemPPB})
            r += q->isHidden() ? QLatin1Char('0') : QLatin1Char('1');
        r += QLatin1Char(' ');
        for (QWidget* b : {j->paginaPIsemPPB->cmdIncluir_tabPIsemPPB, j->paginaPIsemPPB->cmdAlterar_tabPIsemPPB, j->paginaPIsemPPB->cmdExcluir_tabPIsemPPB,
                           j->paginaPIsemPPB->cmdLimpar_TabPIsemPPB})
            r += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return r;
    }
    QStringList legendas() const
    {
        // The quantity labels of the DI, DSI and NF frames, which name the chosen insumo's unit.
        return {j->paginaPIsemPPB->lblQuantidadeDI_PIsemPPB->text(), j->paginaPIsemPPB->lblQuantidadeDSI_PIsemPPB->text(),
                j->paginaPIsemPPB->lblQuantidadeNFA_PIsemPPB->text()};
    }
    QWidget* foco() const { return QApplication::focusWidget(); }
};

// No option chosen, no frame shown and no button enabled.
const QString AREA_ZERADA = QStringLiteral("000 000000 0000");
const QString TIPOS[] = {QStringLiteral("DI"), QStringLiteral("DSI"), QStringLiteral("NFA")};

} // namespace

class TestePIsemPPBDocumentosIndividual : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test. The Brazilian locale makes the comma the decimal separator, so "12,5"
    // is kept as "12,50000".
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    // ---- entering the sub-page

    void entraSemItens()
    {
        // With no items, both messages appear and the first is critical. The sub-page is refused,
        // the page stays on tab 0 and the focus goes to the first invoice field.
        Cenario c({}, false);
        c.entra();
        QCOMPARE(c.mensagens.textos(), (QStringList{SEM_INSUMOS, "Não existem produtos cadastrados!"}));
        QCOMPARE(c.mensagens.lista().first().icone, plat::Icone::Critico);
        QCOMPARE(c.mensagens.lista().first().titulo, QStringLiteral("VUT - Vutaneira"));
        QCOMPARE(c.j->paginaPIsemPPB->tabPIsemPPB->tab(), 0);
        QCOMPARE(c.foco(), c.j->paginaPIsemPPB->txtPIsemPPBNFS[0]);
    }

    // With items but no insumos, the user is sent to tab 1, where the combo lists the two PI sem
    // PPB items and takes the focus.
    void entraSemInsumos()
    {
        Cenario c;
        c.entra();
        QCOMPARE(c.mensagens.textos(), QStringList{SEM_INSUMOS});
        QCOMPARE(c.j->paginaPIsemPPB->tabPIsemPPB->tab(), 1);
        QCOMPARE(c.j->paginaPIsemPPB->cboItem_PIsemPPB_Insumo->listCount(), 2);
        QCOMPARE(c.foco(), c.j->paginaPIsemPPB->cboItem_PIsemPPB_Insumo);
    }

    void entraEscolheItemEInsumo()
    {
        Cenario c([] {
            Cenario::insumos();
            Cenario::total(QStringLiteral("IB"), QStringLiteral("7,25000"));
        });
        // With `vZeraId` false, choosing an insumo zeroes the three document keys, as checked
        // below.
        c.j->vZeraId = false;
        c.entra();
        QCOMPARE(c.mensagens.textos(), QStringList());
        // Each item once, in key order, none chosen.
        QCOMPARE(c.itens()->listCount(), 2);
        QCOMPARE((QStringList{c.itens()->list(0), c.itens()->list(1)}), (QStringList{"001", "002"}));
        // Each entry's data is the item's ID_ITEM, so "001" carries 10.
        QCOMPARE(c.itens()->itemData(0), 10);
        QCOMPARE(c.itens()->listIndex(), -1);
        QCOMPARE(c.lista()->listCount(), 0);
        QVERIFY(!c.total()->isEnabled());
        QCOMPARE(c.area(), AREA_ZERADA);

        c.item(QStringLiteral("001"));
        QCOMPARE(c.j->idItemPIsemPPB, 10);
        QCOMPARE((QStringList{c.lista()->list(0), c.lista()->list(1)}), (QStringList{"IA", "IB"}));
        QCOMPARE(c.lista()->itemData(1), 100);
        QCOMPARE(c.lista()->listIndex(), -1);
        QVERIFY(!c.total()->isEnabled());

        // The keys are set beforehand so the check that they come back as 0 shows the choice
        // itself zeroed them.
        for (qint64* id : {&c.j->idDIPIsemPPB, &c.j->idDSIPIsemPPB, &c.j->idNFAPIsemPPB})
            *id = 5;
        c.insumo(QStringLiteral("IB"));
        QVERIFY(c.total()->isEnabled());
        // The stored "7,25000" is loaded into the field. `TotInsumoIndividual` at 1 records that a
        // total row already exists.
        QCOMPARE(c.total()->texto(), QStringLiteral("7,25000"));
        QCOMPARE(c.j->TotInsumoIndividual, 1);
        QCOMPARE(c.j->idInsumoDOC, 100);
        QCOMPARE(c.legendas(), QStringList(3, QStringLiteral("Quant. comercial em METRO")));
        QCOMPARE((QList<qint64>{c.j->idDIPIsemPPB, c.j->idDSIPIsemPPB, c.j->idNFAPIsemPPB}), (QList<qint64>{0, 0, 0}));

        // A document row moving the insumo keeps its keys; an insumo without total has none.
        c.j->idDSIPIsemPPB = 8;
        // With `vZeraId` true, the document keys survive the insumo change; 8 stays 8.
        c.j->vZeraId = true;
        c.insumo(QStringLiteral("IA"));
        c.j->vZeraId = false;
        QCOMPARE(c.j->idDSIPIsemPPB, 8);
        // IA has no total row, so the field is empty and the count falls to 0. Its legend shows
        // "KG".
        QCOMPARE(c.total()->texto(), QString());
        QCOMPARE(c.j->TotInsumoIndividual, 0);
        QCOMPARE(c.legendas().value(0), QStringLiteral("Quant. comercial em KG"));

        // Another item starts the chain again.
        c.item(QStringLiteral("002"));
        // Choosing item 11 reloads the insumo list with only IC. No insumo is chosen, so the total
        // is disabled and emptied.
        QCOMPARE(c.j->idItemPIsemPPB, 11);
        QCOMPARE(c.lista()->listCount(), 1);
        QVERIFY(!c.total()->isEnabled());
        QCOMPARE(c.total()->texto(), QString());
    }

    // ---- the total

    void total_data()
    {
        // Rows of the table below, traced: "12,5" is stored as "12,50000" and marks a change. An
        // empty text leaves a row with an empty quantity, whether new or over "1,00000", and marks
        // no change. A zero, including "," alone, is refused and nothing is written, so a stored
        // "1,00000" is kept. Ten integers are refused yet the change flag is set.
        QTest::addColumn<bool>("guardado"); // a row "1,00000" stored before
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("porCodigo");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("gravado"); // the row's quantity; "-" for no row
        QTest::addColumn<bool>("alteracao");
        const QString nenhum = QStringLiteral("-");
        QTest::newRow("valor novo") << false << "12,5" << false << "" << "12,50000" << true;
        QTest::newRow("valor sobre o guardado") << true << "3" << false << "" << "3,00000" << true;
        QTest::newRow("vazio novo") << false << "" << false << "" << "" << false;
        QTest::newRow("vazio sobre o guardado") << true << "" << false << "" << "" << false;
        QTest::newRow("zero") << false << "0" << false << ZERO << nenhum << false;
        QTest::newRow("zero com decimais") << false << "0,00000" << false << ZERO << nenhum << false;
        QTest::newRow("zero sobre o guardado") << true << "000" << false << ZERO << "1,00000" << false;
        QTest::newRow("vírgula só") << false << "," << false << ZERO << nenhum << false;
        QTest::newRow("dez inteiros postos por código") << false << "1234567890,5" << true << FORMATO << nenhum << true;
        QTest::newRow("dez inteiros sobre o guardado") << true << "1234567890,1" << true << FORMATO << "1,00000" << true;
    }
    void total()
    {
        QFETCH(bool, guardado);
        QFETCH(QString, texto);
        QFETCH(bool, porCodigo);
        QFETCH(QString, mensagem);
        QFETCH(QString, gravado);
        QFETCH(bool, alteracao);
        Cenario c([guardado] {
            Cenario::insumos();
            if (guardado)
                Cenario::total(QStringLiteral("IB"), QStringLiteral("1,00000"));
        });
        c.prepara();
        // Cleared again after `prepara`, so only the leave of the total can set the flag.
        vHouveAlteracao = false;
        c.escreveTotal(texto, porCodigo);
        QCOMPARE(c.mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        // On a refusal the message is critical, the focus returns to the total, the text stays
        // there, and the sub-page is kept.
        if (!mensagem.isEmpty()) {
            QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
            QCOMPARE(c.foco(), c.total());
            QVERIFY(!c.total()->texto().isEmpty());
            QCOMPARE(c.j->paginaPIsemPPB->tabPIsemPPB->tab(), 2);
        }
        // "-" stands for no row at all. Any other value is the quantity of the single IB row.
        QCOMPARE(Totais(), gravado == QLatin1String("-") ? QStringList() : QStringList{ID + "|IB|" + gravado});
        QCOMPARE(vHouveAlteracao, alteracao);
    }

    // The first leave inserts, every later one updates the same row.
    void totalInsereUmaVez()
    {
        // The static member converts to the `std::function` the constructor takes.
        Cenario c(&Cenario::insumos);
        c.prepara();
        c.escreveTotal(QStringLiteral("2"));
        // After the first leave the row is counted, so the second leave updates it: one row
        // holding "4,12500".
        QCOMPARE(c.j->TotInsumoIndividual, 1);
        c.escreveTotal(QStringLiteral("4,125"));
        QCOMPARE(Totais(), QStringList{ID + "|IB|4,12500"});
        // Back on the insumo: the stored total.
        c.insumo(QStringLiteral("IA"));
        c.insumo(QStringLiteral("IB"));
        QCOMPARE(c.total()->texto(), QStringLiteral("4,12500"));
    }

    // One insumo, one total, whatever spelling an item's insumo row or the total's row holds;
    // an apostrophe is data.
    void totalPeloCodigo_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("guardado"); // the total row's spelling, empty for none
        QTest::addColumn<QStringList>("final");
        // An item's insumo "ib" finds the row "IB" and updates it, keeping its spelling. The
        // apostrophe row shows the code is bound as a value. Rows with blanks are updated without
        // losing their blanks.
        QTest::newRow("minúsculas") << "ib" << "IB" << QStringList{ID + "|IB|9,00000"};
        QTest::newRow("apóstrofo") << "A'B" << "" << QStringList{ID + "|A'B|9,00000"};
        // An older database's row holds the code with blanks: still the one total, updated.
        QTest::newRow("guardado com branco à direita") << "IB" << "IB " << QStringList{ID + "|IB |9,00000"};
        QTest::newRow("guardado com branco à esquerda") << "IB" << " IB" << QStringList{ID + "| IB|9,00000"};
    }
    void totalPeloCodigo()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, guardado);
        QFETCH(QStringList, final);
        Cenario c([codigo, guardado] {
            // Only item 10 holds the insumo, under the spelling of the data row.
            Cenario::insumo(100, 10, codigo);
            if (!guardado.isEmpty())
                Cenario::total(guardado, QStringLiteral("1,00000"));
        });
        c.prepara(QStringLiteral("001"), codigo);
        // Whether a total row was found shows in the count and in the text loaded into the field.
        QCOMPARE(c.j->TotInsumoIndividual, guardado.isEmpty() ? 0 : 1);
        QCOMPARE(c.total()->texto(), guardado.isEmpty() ? QString() : QStringLiteral("1,00000"));
        c.escreveTotal(QStringLiteral("9"));
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Totais(), final);
    }

    // ---- the kind

    void tipoRecusado_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("comItem");
        // Each of the three kinds is tried twice: once with nothing chosen, and once with an item
        // but no insumo.
        for (int t = 0; t < 3; ++t) {
            QTest::addRow("%s sem item", qPrintable(TIPOS[t])) << t << false;
            QTest::addRow("%s sem insumo", qPrintable(TIPOS[t])) << t << true;
        }
    }
    void tipoRecusado()
    {
        QFETCH(int, tipo);
        QFETCH(bool, comItem);
        Cenario c(&Cenario::insumos);
        c.entra();
        if (comItem)
            c.item(QStringLiteral("001"));
        c.clica(c.opcao(tipo));
        // The message names the first missing choice and has no icon. The area stays zeroed and
        // the focus goes to the list still waiting for a choice.
        QCOMPARE(c.mensagens.textos(), QStringList{comItem ? "Selecione um insumo." : "Selecione um item."});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Nenhum);
        QCOMPARE(c.mensagens.ultima().titulo, QStringLiteral("VUT - Vutaneira"));
        QCOMPARE(c.area(), AREA_ZERADA);
        // The cast gives both branches of the conditional one pointer type.
        QCOMPARE(c.foco(), comItem ? static_cast<QWidget*>(c.lista()) : c.itens());
    }

    void tipoPreparado_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("area");
        // Each kind sets only its own option, shows only its own two frames and enables all four
        // buttons.
        QTest::newRow("DI") << 0 << "100 110000 1111";
        QTest::newRow("DSI") << 1 << "010 001100 1111";
        QTest::newRow("NF") << 2 << "001 000011 1111";
    }
    void tipoPreparado()
    {
        QFETCH(int, tipo);
        QFETCH(QString, area);
        Cenario c(&Cenario::insumos);
        c.prepara();
        c.clica(c.opcao(tipo));
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.area(), area);

        // Each kind answers the buttons itself: an empty entry is refused, nothing is loaded to
        // alter or delete; Limpar clears, then reloads.
        const QString k = TIPOS[tipo];
        // Clicked in order: Incluir, Alterar, Excluir, then Limpar.
        for (QAbstractButton* b : {c.j->paginaPIsemPPB->cmdIncluir_tabPIsemPPB, c.j->paginaPIsemPPB->cmdAlterar_tabPIsemPPB,
                                   c.j->paginaPIsemPPB->cmdExcluir_tabPIsemPPB, c.j->paginaPIsemPPB->cmdLimpar_TabPIsemPPB})
            c.clica(b);
        // Only DSI's messages are checked. Incluir refuses the empty DSI number, Alterar and
        // Excluir ask for a document, and Limpar adds no message.
        if (k == QLatin1String("DSI"))
            QCOMPARE(c.mensagens.textos(), (QStringList{"O campo número da DSI deve ser preenchido.",
                                                        "Inclua ou selecione um documento.",
                                                        "Inclua ou selecione um documento."}));

        // Another item resets the area.
        c.item(QStringLiteral("002"));
        // A new item clears the chosen kind, hides the frames and disables the buttons.
        QCOMPARE(c.area(), AREA_ZERADA);
    }

    // Another insumo keeps the kind: its entry cleared and its list the new insumo's.
    void outroInsumoMantemOTipo()
    {
        Cenario c([] {
            Cenario::insumos();
            // A DSI row for insumo 101 (IA) only, so IB's list and IA's list differ.
            Executa(QStringLiteral("INSERT INTO ITEM_DSI_INS_IND (ID_ITEM_DSI, ID_INSUMO, NR_DSI, NR_BEM) "
                                   "VALUES (3, 101, '0712345670', '001')"));
        });
        c.prepara();
        c.clica(c.j->paginaPIsemPPB->optDSI_tabPIsemPPB);
        // `rows()` is 1 for IB, which has no DSI rows, and 2 for IA, whose row sits at index 1.
        QCOMPARE(c.j->paginaPIsemPPB->grdConsultaDSI_tabPIsemPPB->rows(), 1);
        teste::Digita(c.j->paginaPIsemPPB->txtPIsemPPBDSI[3], QStringLiteral("7"));
        // Set so the check below shows the reload zeroes the DSI key.
        c.j->idDSIPIsemPPB = 4;
        c.insumo(QStringLiteral("IA"));
        QCOMPARE(c.j->paginaPIsemPPB->txtPIsemPPBDSI[3]->texto(), QString());
        QCOMPARE(c.j->paginaPIsemPPB->grdConsultaDSI_tabPIsemPPB->rows(), 2);
        QCOMPARE(c.j->paginaPIsemPPB->grdConsultaDSI_tabPIsemPPB->textMatrix(1, 3), QStringLiteral("IA"));
        // The reload leaves nothing loaded to alter, delete or clear.
        QCOMPARE(c.area(), QStringLiteral("010 001100 1000"));
        QCOMPARE(c.j->idDSIPIsemPPB, 0);
        QCOMPARE(c.j->idInsumoDOC, 101);
    }

    // ---- leaving and coming back

    void salvarZeraASubPagina()
    {
        Cenario c(&Cenario::insumos);
        c.prepara();
        c.escreveTotal(QStringLiteral("5"));
        c.clica(c.j->paginaPIsemPPB->optNFA_tabPIsemPPB);
        // After saving, the sub-page stays open but starts over: no item, no insumo, the total
        // emptied and disabled, and no kind chosen. The total typed before is still stored.
        c.salva();
        QCOMPARE(c.j->paginaPIsemPPB->tabPIsemPPB->tab(), 2);
        QCOMPARE(c.itens()->listIndex(), -1);
        QCOMPARE(c.lista()->listIndex(), -1);
        QCOMPARE(c.total()->texto(), QString());
        QVERIFY(!c.total()->isEnabled());
        QCOMPARE(c.area(), AREA_ZERADA);
        QCOMPARE(Totais(), QStringList{ID + "|IB|5,00000"});
    }

    // A field of the DI frame refusing its value brings the sub-page back by code: what the user
    // chose and typed stays; the user's own switch afterwards prepares the sub-page anew.
    void retornoDeFalha()
    {
        Cenario c(&Cenario::insumos);
        // The layout hands the field to the DI frame's widget, which then owns it.
        auto* campo = new plat::CampoMascarado;
        c.j->paginaPIsemPPB->fraDI_tabPIsemPPB->layout()->addWidget(campo);
        // The field refuses zero with "falha". Its return path reopens declaration tab 3 and then
        // sub-page tab 2.
        CampoDecimal::Aplica(campo, ParametrosDecimal::Conjunto9_5().recusaZero(
                                        QStringLiteral("falha"), {{c.j->tabDeclaracao, 3}, {c.j->paginaPIsemPPB->tabPIsemPPB, 2}}));
        c.prepara();
        c.clica(c.j->paginaPIsemPPB->optDI_tabPIsemPPB);
        teste::Digita(campo, QStringLiteral("0"));
        // Leaving for tab 0 runs the refusal. The return to tab 2 happens by code, so the item,
        // insumo, kind and the typed "0" all stay.
        teste::ClicaAba(c.j->paginaPIsemPPB->tabPIsemPPB, 0);
        QCOMPARE(c.mensagens.textos(), QStringList{"falha"});
        QCOMPARE(c.j->paginaPIsemPPB->tabPIsemPPB->tab(), 2);
        QCOMPARE(c.itens()->texto(), QStringLiteral("001"));
        QCOMPARE(c.lista()->texto(), QStringLiteral("IB"));
        QCOMPARE(c.area(), QStringLiteral("100 110000 1111"));
        QCOMPARE(campo->texto(), QStringLiteral("0"));

        // Once "5" is accepted, the user's own switch away and back prepares the sub-page anew,
        // emptied. The only message is still the earlier "falha".
        teste::Digita(campo, QStringLiteral("5"));
        teste::ClicaAba(c.j->paginaPIsemPPB->tabPIsemPPB, 0);
        teste::ClicaAba(c.j->paginaPIsemPPB->tabPIsemPPB, 2);
        QCOMPARE(c.mensagens.textos(), QStringList{"falha"});
        QCOMPARE(c.itens()->listIndex(), -1);
        QCOMPARE(c.lista()->listCount(), 0);
        QCOMPARE(c.area(), AREA_ZERADA);
    }

    void aparencia()
    {
        Cenario c(&Cenario::insumos);
        // The window is sized to its hint and shown so the captures have a real layout. One
        // capture is taken per kind, named after `TIPOS`.
        c.j->resize(c.j->sizeHint());
        c.j->show();
        c.prepara();
        c.escreveTotal(QStringLiteral("1234,5"));
        for (int t = 0; t < 3; ++t) {
            c.clica(c.opcao(t));
            teste::Captura(c.j, QStringLiteral("documentos_pisemppb_individual_%1").arg(TIPOS[t]));
        }
    }
};

// Builds the `QApplication` the widgets need and runs every private slot as a test, each after
// `init`.
QTEST_MAIN(TestePIsemPPBDocumentosIndividual)
#include "tst_pisemppbdocumentosindividual.moc"
