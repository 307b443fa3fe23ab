// The "Produto" sub-page of the individual declaration's PI sem PPB page, driven as a user
// drives it: a stored declaration opened in its window, the page chosen by its tab, fields
// typed, buttons and grid rows clicked, the lookups answered.
#include "AmbienteIndividual.h"
#include "DialogoModal.h"
#include "EntradaInteira.h"
#include "MensalTeste.h"

#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "declaration/NumeroItemNota.h"
#include "individual/ExclusaoItemNota.h"
#include "individual/Itens100NacionalIndividual.h"
#include "individual/ItensPIsemPPBIndividual.h"
#include "individual/PaginaPIsemPPBIndividual.h"
#include "individual/frmVUTindividualNovo.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"

#include <QApplication>
#include <QTest>

using namespace vut;

namespace {

// Drives the product sub-page of the PI sem PPB page through the real window, then checks both the
// widgets and the rows written to the database. Each test builds a Cenario, which stores a
// declaration with invoice NFS and three products, runs an optional setup that stores items, and
// opens the window on the page. The test then types, clicks and answers dialogs, and reads the
// results back through the Itens, Valores and Conta queries, the grid helpers and the recorded
// messages. The global vHouveAlteracao flag is reset by init and again by each Cenario, so a test
// can assert whether its own steps marked the declaration changed. The window's keys
// idProdutoPIsemPPB and idItemPIsemPPB are read and written directly to check which item each
// sub-page acts on.
const QString ID = QStringLiteral("00007/09");
// Every item the Cenario helpers store points at this invoice id, so each Itens() row starts with
// it, as in 40000|007|ABC|...
constexpr qint64 NFS = 40000;
const QString NOME_AB = QStringLiteral("Parafuso curto");
const QString NOME_ABC = QStringLiteral("Parafuso comprido");
// Stored under the code A'B. codigoComApostrofo and consultas expect this name in the description
// box once that code is typed or picked.
const QString NOME_APOSTROFO = QStringLiteral("Porca d'água");
// The text expected whenever an NCM with no description is looked up. matriz and listaELimpar
// compare against it verbatim.
const QString NCM_NAO_ENCONTRADA = QStringLiteral("Código NCM não encontrado!");

// Runs one statement on the shared connection cn, with its ? placeholders bound in order from
// valores. Every insert in this file passes its values this way instead of pasting them into the
// SQL text.
void Executa(const QString& sql, const QVariantList& valores = {}) { ExecutaSQL(cn, Sql(sql, valores)); }

// The invoice's items as the pages store them, in key order.
QStringList Itens()
{
    // Each row comes back as one string with its columns joined by '|', and the tests compare it
    // whole. For example, a valid include yields 40000|007|ABC|Parafuso
    // comprido|12345678|3|UNIDADE.
    return teste::Consulta(QStringLiteral("SELECT ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, NM_INT_PROD, CD_NCM_PROD, "
                                 "IND_MOD_INTERNACAO, NM_UNID_MED_PROD FROM ITEM_NFS ORDER BY ID_ITEM"));
}
// Rows of the PI sem PPB values table in item order. The two estimate columns read <NULL> when the
// product sub-page did not write them.
QStringList Valores()
{
    return teste::Consulta(QStringLiteral("SELECT ID_ITEM, QT_INT_UNID_NFS, VL_INT_UNID_NFS, QT_INT_UNID_EST, VL_INT_UNID_EST "
                                 "FROM ITEM_NFS_PI_SEM_PPB ORDER BY ID_ITEM"));
}
int Conta(const char* tabela)
{
    // Takes the first column of the first row as the count. tabela is pasted into the SQL text, so
    // it must be one of the literal table names the tests pass.
    return teste::Consulta(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tabela)).value(0).toInt();
}

// A stored declaration with its invoice 40000, the products AB, ABC and A'B and the NCM codes
// 12345678 and 87654321; `antes` stores the items the test needs; then the declaration is
// opened in its window on the PI sem PPB page, sub-page "Produto".
struct Cenario : teste::AmbienteIndividual {
    // The opened window. It stays null until the constructor's abre call returns, and every helper
    // below dereferences it.
    frmVUTindividualNovo* j = nullptr;

    // The order of steps matters. Products and the antes rows must exist before abre, because the
    // window loads its grids when it opens. The tab click, message clear and flag reset come last,
    // so each test starts from the page with a clean slate.
    explicit Cenario(const std::function<void()>& antes = {})
    {
        gravaDeclaracaoComNota(ID, NFS);
        for (const auto& [codigo, nome] :
             {std::pair{QStringLiteral("AB"), NOME_AB}, std::pair{QStringLiteral("ABC"), NOME_ABC},
              std::pair{QStringLiteral("A'B"), NOME_APOSTROFO}})
            Executa(QStringLiteral("INSERT INTO PRODUTO VALUES (?, ?)"), {codigo, nome});
        // Runs before the window opens, so any rows it stores show in the grid from the start.
        if (antes)
            antes();
        j = abre(ID);
        // Index 3 is the PI sem PPB tab; paginasDaFalha reads this same index back as the 3 in
        // 3/0.
        teste::ClicaAba(j->tabDeclaracao, 3);
        // Discards any message raised while opening and loading, so a test's message checks see
        // only its own steps.
        mensagens.limpa();
        // Reset here so that any true value read later comes from the test's own actions and not
        // from the opening.
        vHouveAlteracao = false;
    }

    // A stored item of modality `modalidade` (a PI sem PPB one with its values row).
    static void item(qint64 id, const QString& numero, const QString& codigo, const QString& ncm,
                     const QString& unidade, const QString& modalidade = QStringLiteral("3"))
    {
        // The product name is stored as "Nome de " plus the code, so an item of code AB shows Nome
        // de AB, not the PRODUTO table's name. Modality defaults to 3.
        Executa(QStringLiteral("INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, NM_INT_PROD, "
                               "CD_NCM_PROD, IND_MOD_INTERNACAO, NM_UNID_MED_PROD) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {id, NFS, numero, codigo, QStringLiteral("Nome de ") + codigo, ncm, modalidade, unidade});
        // Only modality 3 items get a values row, with quantity 3 and value 5 in their stored
        // comma forms. Items of other modalities are left out of the list (listaELimpar) but still
        // occupy an item number (consistenciaAoIncluir).
        if (modalidade == QLatin1String("3"))
            Executa(QStringLiteral("INSERT INTO ITEM_NFS_PI_SEM_PPB (ID_ITEM, QT_INT_UNID_NFS, VL_INT_UNID_NFS) "
                                   "VALUES (?, '3,00000', '5,0000000')"),
                    {id});
    }
    // An insumo of the item with its own rates and one document of each kind.
    static void insumo(qint64 idInsumo, qint64 idItem)
    {
        // All five rows are linked by the insumo id. exclusao can then check that deleting the
        // owning item empties every one of these tables for it.
        Executa(QStringLiteral("INSERT INTO INSUMO_ITEM_NFS (ID_INSUMO, ID_ITEM, CD_INT_INSUMO) VALUES (?, ?, 'AB')"),
                {idInsumo, idItem});
        Executa(QStringLiteral("INSERT INTO JUST_DIF_ALIQ_INS_VUT_IND (ID_INSUMO, ALIQ_II_DIF_TEC) VALUES (?, '1,00')"),
                {idInsumo});
        // One document row in each of the three document tables.
        for (const char* tabela : {"ITEM_DI_INS_IND", "ITEM_DSI_INS_IND", "ITEM_NFA_INS_IND"})
            Executa(QStringLiteral("INSERT INTO ") + QString::fromLatin1(tabela) + QStringLiteral(" (ID_INSUMO) VALUES (?)"),
                    {idInsumo});
    }

    // The product list grid, whose row 0 holds the column titles.
    plat::Grade* grade() const { return j->paginaPIsemPPB->grdConsultaProduto; }
    // rows() counts the title row, so an empty list gives 0. For example, two items give rows() of
    // 3 and linhas() of 2.
    int linhas() const { return grade()->rows() - 1; }
    QStringList linha(int r) const { return teste::LinhaDaGrade(grade(), r); }
    // A real mouse click, so the button's handler runs as it would for a user, after the field
    // being left runs its leave check. The padding of 7 to 007 on include depends on this.
    void clica(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    void digita(plat::CampoTexto* campo, const QString& texto) { teste::Digita(campo, texto); }
    // The application's focus widget, used to check where a failed check leaves the cursor.
    QWidget* foco() const { return QApplication::focusWidget(); }

    // An entry that passes the validation: item 7, NCM 1234.56.78, the product, UNIDADE,
    // 12 and 1234,5.
    void preencheValido(const QString& numero = QStringLiteral("7"), const QString& codigo = QStringLiteral("ABC"),
                        const QString& ncm = QStringLiteral("12345678"), const QString& unidade = QStringLiteral("UNIDADE"))
    {
        // The NCM is typed as eight bare digits. The masked field shows 1234.56.78, but digitos()
        // gives back 12345678.
        digita(j->paginaPIsemPPB->txtPIsemPPBNFS[0], numero);
        digita(j->paginaPIsemPPB->mskPIsemPPBNFS[0], ncm);
        digita(j->paginaPIsemPPB->txtCodProdPIsemPPB, codigo);
        teste::Escolhe(j->paginaPIsemPPB->cboUnidadePIsemPPB, unidade);
        digita(j->paginaPIsemPPB->mskPIsemPPBNFS[1], QStringLiteral("12"));
        digita(j->paginaPIsemPPB->mskPIsemPPBNFS[2], QStringLiteral("1234,5"));
    }
    QStringList entrada() const
    {
        // Eight values in a fixed order: item number, NCM digits, NCM description (box 4), code,
        // product name, unit, quantity and value. ENTRADA_VAZIA is the same list with all eight
        // empty.
        return {j->paginaPIsemPPB->txtPIsemPPBNFS[0]->texto(),  j->paginaPIsemPPB->mskPIsemPPBNFS[0]->digitos(), j->paginaPIsemPPB->txtPIsemPPBNFS[4]->texto(),
                j->paginaPIsemPPB->txtCodProdPIsemPPB->texto(), j->paginaPIsemPPB->txtDescrProdPIsemPPB->texto(), j->paginaPIsemPPB->cboUnidadePIsemPPB->texto(),
                j->paginaPIsemPPB->mskPIsemPPBNFS[1]->texto(),  j->paginaPIsemPPB->mskPIsemPPBNFS[2]->texto()};
    }
    QString botoes() const
    {
        QString r;
        // One character per button, in the order Incluir, Alterar, Excluir, Limpar, with 1 for
        // enabled. So 1000 means only Incluir is open, and 1111 is what a clicked grid row gives.
        for (QPushButton* b : {j->paginaPIsemPPB->cmdIncluir_tabPIsemPPB_NFS, j->paginaPIsemPPB->cmdAlterar_tabPIsemPPB_NFS,
                               j->paginaPIsemPPB->cmdExcluir_tabPIsemPPB_NFS, j->paginaPIsemPPB->cmdLimpar_tabPIsemPPB_NFS})
            r += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return r;
    }
};

// Eight empty strings, matching entrada() once the entry is cleared.
const QStringList ENTRADA_VAZIA(8, QString());

// The insumo sub-page opens only on an invoice with a PI sem PPB item.
void UmItem() { Cenario::item(1, QStringLiteral("001"), QStringLiteral("AB"), QStringLiteral("12345678"), QStringLiteral("UNIDADE")); }

} // namespace

// Each private slot is one Qt Test case, and each _data slot feeds its namesake one row per run.
class TestePIsemPPBProdutosIndividual : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and data row; the Cenario constructor resets the flag again
    // after opening.
    void init() { vHouveAlteracao = false; }

    void incluiGravaEListaOItem()
    {
        Cenario c;
        // The product sub-page is tab 0 of the inner tab widget, and the list starts empty with
        // only Incluir open.
        QCOMPARE(c.j->paginaPIsemPPB->tabPIsemPPB->tab(), 0);
        QCOMPARE(c.linhas(), 0);
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
        c.preencheValido();
        // The item number already shows 007 because later fields were typed after it. The NCM and
        // the code have filled their description boxes as they were typed.
        QCOMPARE(c.entrada(),
                 (QStringList{"007", "12345678", "Parafusos de aço", "ABC", NOME_ABC, "UNIDADE", "12", "1234,5"}));
        c.clica(c.j->paginaPIsemPPB->cmdIncluir_tabPIsemPPB_NFS);

        QCOMPARE(c.mensagens.textos(), QStringList());
        // The item number is padded when the field is left for the button.
        QCOMPARE(Itens(), QStringList{"40000|007|ABC|" + NOME_ABC + "|12345678|3|UNIDADE"});
        // The item id is generated on insert, so it is read back instead of being fixed.
        const QString id = teste::Consulta(QStringLiteral("SELECT ID_ITEM FROM ITEM_NFS")).value(0);
        // Quantity 12 is stored as 12,00000 and value 1234,5 as 1234,5000000. The two estimate
        // columns stay empty.
        QCOMPARE(Valores(), QStringList{id + "|12,00000|1234,5000000|<NULL>|<NULL>"});
        QVERIFY(vHouveAlteracao);
        QCOMPARE(c.linhas(), 1);
        // The grid shows the NCM with dots, the quantity and value in their stored forms, the
        // generated id in column 9 and the product name in column 10.
        QCOMPARE(c.linha(1), (QStringList{"", "007", "ABC", "12,00000", "1234.56.78", "UNIDADE", "1234,5000000", "",
                                          "", id, NOME_ABC, "1234", "AB"}));
        QCOMPARE(c.entrada(), ENTRADA_VAZIA);
        // Both keys go back to zero, so a following Alterar or Excluir has no item to act on.
        QCOMPARE(c.j->idProdutoPIsemPPB, 0);
        QCOMPARE(c.j->idItemPIsemPPB, 0);
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
    }

    // The values row's stored forms: five and seven decimals with a comma, no grouping.
    void formasArmazenadas_data()
    {
        QTest::addColumn<QString>("quantidade");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("quantidadeGravada");
        QTest::addColumn<QString>("valorGravado");
        QTest::newRow("um e dois e meio") << "1" << "2,5" << "1,00000" << "2,5000000";
        QTest::newRow("cheios") << "123456789,12345" << "1234567890123,1234567" << "123456789,12345"
                                << "1234567890123,1234567";
        QTest::newRow("vírgula só") << "," << " ," << "0,00000" << "0,0000000";
    }
    void formasArmazenadas()
    {
        QFETCH(QString, quantidade);
        QFETCH(QString, valor);
        QFETCH(QString, quantidadeGravada);
        QFETCH(QString, valorGravado);
        // Builds the SQL with no window or database involved; only quantity and value are set.
        ItemNotaPIsemPPB item;
        item.quantidade = quantidade;
        item.valor = valor;
        // The insert binds the item id first and the update binds it last, matching where each
        // statement's placeholders sit.
        QCOMPARE(SqlInsereItemNotaPIsemPPBValores(300, item).valores,
                 (QVariantList{qint64(300), quantidadeGravada, valorGravado}));
        QCOMPARE(SqlAlteraItemNotaPIsemPPBValores(300, item).valores,
                 (QVariantList{quantidadeGravada, valorGravado, qint64(300)}));
    }

    // The grid's layout: thirteen columns, three of them shown, the titles of the three.
    void colunasDaLista()
    {
        Cenario c([] {
            Cenario::item(300, QStringLiteral("001"), QStringLiteral("AB"), QStringLiteral("12345678"),
                          QStringLiteral("METRO"));
        });
        // Thirteen columns in all. Most hold data for loading the entry rather than for display.
        QCOMPARE(c.grade()->cols(), 13);
        QCOMPARE(c.linha(0), (QStringList{"", "Item", "Código do Produto", "", "", "", "", "", "", "", "Descrição",
                                          "", ""}));
        // A width of zero hides a column. Column 0 has a width but no title.
        const int larguras[] = {300, 480, 1470, 0, 0, 0, 0, 0, 0, 0, 3795, 0, 0};
        for (int col = 0; col < 13; ++col)
            QCOMPARE(c.grade()->colWidth(col), larguras[col]);
        // The stored 3 and 5 come back in their comma forms, the NCM 12345678 is shown as
        // 1234.56.78, and column 9 carries the item id 300.
        QCOMPARE(c.linha(1), (QStringList{"", "001", "AB", "3,00000", "1234.56.78", "METRO", "5,0000000", "", "",
                                          "300", "Nome de AB", "1234", "AB"}));
    }

    // The array's rules, each typed (or written, `escrito`) into its element on its sub-page;
    // then the element is left with Tab unless `sai` is false.
    void matriz_data()
    {
        // elemento indexes mskPIsemPPBNFS. Elements 0, 1 and 2 are the NCM, quantity and value on
        // the product sub-page. From 5 up the field is on the insumo sub-page: 5 is its NCM, 6 its
        // quantity, and 7 and 8 the rates.
        QTest::addColumn<int>("elemento");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("escrito");
        QTest::addColumn<bool>("sai");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<QString>("descricao"); // the NCM's description box
        QTest::addColumn<QString>("mensagem");
        // The rate format message, for a rate whose integer part exceeds three digits.
        const QString formato32 = QStringLiteral("Formato inválido! Devem ser no máximo 3 inteiros e 2 decimais!");
        QTest::newRow("NCM conhecida") << 0 << "12345678" << false << true << "12345678" << "Parafusos de aço" << "";
        // This row does not press Tab, yet it expects the message, so the unknown NCM is reported
        // while typing.
        QTest::newRow("NCM desconhecida") << 0 << "99999999" << false << false << "99999999" << "" << NCM_NAO_ENCONTRADA;
        // Seven digits are kept as typed and raise no message, and no description is found.
        QTest::newRow("NCM encurtada") << 0 << "1234567" << false << true << "1234567" << "" << "";
        QTest::newRow("NCM do insumo") << 5 << "87654321" << false << true << "87654321" << "Porcas de aço" << "";
        // The quantity allows nine integers, so with no comma typed the tenth digit goes past an
        // inserted comma: 1234567890 becomes 123456789,0.
        QTest::newRow("dez dígitos na quantidade") << 1 << "1234567890" << false << true << "123456789,0" << "" << "";
        // Only five decimals fit, so the sixth is dropped: 1,123456 becomes 1,12345.
        QTest::newRow("seis decimais") << 6 << "1,123456" << false << true << "1,12345" << "" << "";
        // The value allows thirteen integers, so the fourteenth digit lands after an inserted
        // comma.
        QTest::newRow("14 dígitos no valor") << 2 << "12345678901234" << false << true << "1234567890123,4" << ""
                                             << "";
        // Blanks, dots and signs are dropped as typed, leaving only the digits 1234.
        QTest::newRow("branco, ponto e sinais") << 1 << " 1.2-3+4" << false << true << "1234" << "" << "";
        QTest::newRow("ponto na alíquota") << 7 << "1.5" << false << true << "15" << "" << "";
        // Zero is refused for either quantity and for the value, but accepted for a rate.
        QTest::newRow("quantidade zero") << 1 << "0" << false << true << "0" << "" << msg::MAIOR_QUE_ZERO;
        QTest::newRow("quantidade do insumo zero") << 6 << "0,00" << false << true << "0,00" << "" << msg::MAIOR_QUE_ZERO;
        QTest::newRow("valor zero") << 2 << "0,0" << false << true << "0,0" << "" << msg::MAIOR_QUE_ZERO;
        QTest::newRow("alíquota zero aceita") << 8 << "0" << false << true << "0" << "" << "";
        // Written by code instead of typed, so the field holds a form typing could not produce,
        // and the leave check must reject it with the format message.
        QTest::newRow("alíquota com quatro inteiros") << 7 << "1234,5" << true << true << "1234," << "" << formato32;
        QTest::newRow("quantidade com dez inteiros")
            << 1 << "1234567890,5" << true << true << "1234567890,5" << ""
            << "Formato inválido! Devem ser no máximo 9 inteiros e 5 decimais!";
    }
    void matriz()
    {
        QFETCH(int, elemento);
        QFETCH(QString, digitado);
        QFETCH(bool, escrito);
        QFETCH(bool, sai);
        QFETCH(QString, resultado);
        QFETCH(QString, descricao);
        QFETCH(QString, mensagem);
        // The insumo sub-page opens only with a PI sem PPB item on the invoice, so rows for
        // elements 5 and up store one first.
        Cenario c(elemento >= 5 ? UmItem : std::function<void()>());
        frmVUTindividualNovo* j = c.j;
        plat::CampoMascarado* campo = j->paginaPIsemPPB->mskPIsemPPBNFS[elemento];
        if (elemento >= 5)
            j->paginaPIsemPPB->tabPIsemPPB->setTab(1);
        // The rates open as their boxes on the insumo sub-page open them.
        if (elemento >= 7)
            campo->setEnabled(true);
        // Writing bypasses the key-by-key filter. Focus is given first so that the later Tab
        // really leaves the field.
        if (escrito) {
            campo->setFocus(Qt::TabFocusReason);
            campo->defineTexto(digitado);
        } else {
            c.digita(campo, digitado);
        }
        // Checked before leaving, so it shows what typing or writing alone kept.
        QCOMPARE(campo->digitos(), resultado);
        // Leaving runs the field's own check, which is where most of the expected messages come
        // from.
        if (sai)
            QTest::keyClick(campo, Qt::Key_Tab);
        QCOMPARE(c.mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        if (!mensagem.isEmpty()) {
            QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
            QCOMPARE(c.mensagens.ultima().titulo, QStringLiteral("VUT - Vutaneira"));
            // A refusal keeps the cursor in the failing field.
            QCOMPARE(c.foco(), campo);
        }
        // Element 0 fills box 4 with the NCM description, and element 5 fills box 5.
        if (elemento == 0 || elemento == 5)
            QCOMPARE(j->paginaPIsemPPB->txtPIsemPPBNFS[elemento == 0 ? 4 : 5]->texto(), descricao);
    }

    // Which failures bring the product sub-page forward: a zero item number or value do, a
    // zero quantity and a rate's format do not. Shown with the field left while another page
    // is current, as a write by code can leave it.
    void paginasDaFalha_data()
    {
        // campo names a control by the window's path string. paginas gives the declaration tab and
        // the inner tab after the failure, as tab/subtab.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("paginas");
        // 3/0 means the check brought the product sub-page forward over the declaration's tab 0.
        QTest::newRow("item zero") << "txtPIsemPPBNFS(0)" << "000" << "3/0";
        QTest::newRow("valor zero") << "mskPIsemPPBNFS(2)" << "0" << "3/0";
        // 0/1 means the failure left both tabs where the test had put them.
        QTest::newRow("quantidade zero") << "mskPIsemPPBNFS(1)" << "0,0" << "0/1";
        QTest::newRow("quantidade do insumo zero") << "mskPIsemPPBNFS(6)" << "," << "0/1";
        QTest::newRow("valor formato") << "mskPIsemPPBNFS(2)" << "12345678901234," << "0/1";
        QTest::newRow("alíquota formato") << "mskPIsemPPBNFS(7)" << "9912,5" << "0/1";
    }
    void paginasDaFalha()
    {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QString, paginas);
        Cenario c(UmItem);
        // qobject_cast yields null if the named control is not a text field, and the next line
        // would then fail the row.
        auto* w = qobject_cast<plat::CampoTexto*>(teste::Controle(c.j, campo));
        QVERIFY(w);
        // Entering "Insumos" empties its entry: the value is written after.
        c.j->paginaPIsemPPB->tabPIsemPPB->setTab(1);
        // The test opens the field itself, because fields such as the rates start closed.
        w->setEnabled(true);
        w->defineTexto(valor);
        // Another declaration tab is made current before the leave signal, so any page switch seen
        // afterwards came from the check.
        c.j->tabDeclaracao->setTab(0);
        // The leave signal is emitted directly instead of moving focus, as happens when code
        // writes the field.
        emit w->LostFocus();
        // Each row expects exactly one message.
        QCOMPARE(c.mensagens.quantidade(), 1);
        QCOMPARE(QStringLiteral("%1/%2").arg(c.j->tabDeclaracao->tab()).arg(c.j->paginaPIsemPPB->tabPIsemPPB->tab()), paginas);
    }

    // The rate opens its justification with its first character and empties and closes it
    // when emptied; a full rate takes only Backspace.
    void aliquotaEJustificativa()
    {
        Cenario c(UmItem);
        frmVUTindividualNovo* j = c.j;
        j->paginaPIsemPPB->tabPIsemPPB->setTab(1);
        // Pairs each rate with its justification box: rate 7 with text box 8, and rate 8 with text
        // box 9.
        for (const auto& [indice, justificativa] : {std::pair{7, 8}, std::pair{8, 9}}) {
            plat::CampoMascarado* aliquota = j->paginaPIsemPPB->mskPIsemPPBNFS[indice];
            plat::CampoTexto* fundamento = j->paginaPIsemPPB->txtPIsemPPBNFS[justificativa];
            // Both start closed on the sub-page, so the test opens the rate itself, as its box
            // would.
            QVERIFY(!aliquota->isEnabled());
            QVERIFY(!fundamento->isEnabled());
            aliquota->setEnabled(true);
            c.digita(aliquota, QStringLiteral("5"));
            QVERIFY(fundamento->isEnabled());
            // The apostrophe is dropped from the justification, so Lei 1'2 is kept as Lei 12.
            c.digita(fundamento, QStringLiteral("Lei 1'2"));
            QCOMPARE(fundamento->texto(), QStringLiteral("Lei 12"));
            // Emptying the rate both closes and empties its justification.
            c.digita(aliquota, QString());
            QVERIFY(!fundamento->isEnabled());
            QCOMPARE(fundamento->texto(), QString());

            // Five digits fill the rate as 123,45, that is three integers and two decimals.
            c.digita(aliquota, QStringLiteral("12345"));
            QCOMPARE(aliquota->texto(), QStringLiteral("123,45"));
            // Once the rate is full, a sixth digit at the end is refused, and so is a digit typed
            // over a full selection; the text stays 123,45 either way.
            QTest::keyClick(aliquota, Qt::Key_6);
            aliquota->selectAll();
            QTest::keyClick(aliquota, Qt::Key_7);
            QCOMPARE(aliquota->texto(), QStringLiteral("123,45"));
            // Only Backspace from the end shortens the full rate. The justification stays open
            // because the rate is still not empty.
            aliquota->end(false);
            QTest::keyClick(aliquota, Qt::Key_Backspace);
            QCOMPARE(aliquota->texto(), QStringLiteral("123,4"));
            QVERIFY(fundamento->isEnabled());
        }
        // None of these steps raises a message.
        QCOMPARE(c.mensagens.textos(), QStringList());
    }

    // While the window loads a declaration, writes are taken as they are, with no message; what
    // follows from them (a rate's justification box) follows all the same.
    void escritasDuranteACarga()
    {
        Cenario c;
        frmVUTindividualNovo* j = c.j;
        // Set while loading. Unlike matriz, where the same kinds of input are reshaped or refused,
        // these writes are taken as given.
        j->vAbrindoIndividual = true;
        j->paginaPIsemPPB->mskPIsemPPBNFS[0]->defineTexto(QStringLiteral("9999.99.99"));
        j->paginaPIsemPPB->mskPIsemPPBNFS[1]->defineTexto(QStringLiteral("1234567890"));
        j->paginaPIsemPPB->mskPIsemPPBNFS[7]->defineTexto(QStringLiteral("5"));
        j->vAbrindoIndividual = false;
        QCOMPARE(c.mensagens.textos(), QStringList());
        // No NCM lookup ran, so the description box stays empty even for 9999.99.99.
        QCOMPARE(j->paginaPIsemPPB->txtPIsemPPBNFS[4]->texto(), QString());
        // Kept as written: ten digits with no comma inserted, where typing would give 123456789,0.
        QCOMPARE(j->paginaPIsemPPB->mskPIsemPPBNFS[1]->texto(), QStringLiteral("1234567890"));
        // The rate's side effect still happens, so writing 5 opened justification box 8.
        QVERIFY(j->paginaPIsemPPB->txtPIsemPPBNFS[8]->isEnabled());
    }

    // The item number: digits only, padded on leaving, zero refused.
    void numeroDoItemAoSair_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("sete") << "7" << "007" << "";
        // Letters and signs are dropped as typed, leaving 12, which is padded to 012 on leaving.
        QTest::newRow("letras e sinais") << "a1-2" << "012" << "";
        // Zero is checked after padding, so 000 is refused and left in place.
        QTest::newRow("zero") << "000" << "000" << msg::MAIOR_QUE_ZERO;
    }
    void numeroDoItemAoSair()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, resultado);
        QFETCH(QString, mensagem);
        Cenario c;
        plat::CampoTexto* item = c.j->paginaPIsemPPB->txtPIsemPPBNFS[0];
        c.digita(item, digitado);
        QTest::keyClick(item, Qt::Key_Tab);
        QCOMPARE(c.mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(item->texto(), resultado);
        if (!mensagem.isEmpty())
            QCOMPARE(c.foco(), item);
    }

    // Each check in its order: the fields before it valid, its own field failing. No page is
    // switched by the check.
    void validacao_data()
    {
        // passo is the check that should fail, and 0 means none does. foco is the control expected
        // to get the cursor.
        QTest::addColumn<int>("passo");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        // On an NCM failure the cursor goes to the NCM lookup button, not to the masked field.
        const QString ncm = QStringLiteral("cmdAssistenteNCM_tabPIsemPPB_NFS");
        const QString produto = QStringLiteral("cmdAssistenteCodigoControleInternoProduto_tabPIsemPPB_NFS");
        QTest::newRow("1 item") << 1 << "ABC" << msg::ITEM_VAZIO_NOTA << "txtPIsemPPBNFS(0)";
        QTest::newRow("2 NCM vazia") << 2 << "ABC" << msg::NCM_VAZIO_NOTA << ncm;
        QTest::newRow("3 NCM desconhecida") << 3 << "ABC" << msg::NCM_INVALIDO_NOTA << ncm;
        QTest::newRow("4 código vazio") << 4 << "ABC" << msg::PRODUTO_VAZIO_NOTA << produto;
        QTest::newRow("5 código desconhecido") << 5 << "ZZ" << msg::PRODUTO_INVALIDO_NOTA << produto;
        // A is the start of both AB and ABC but matches neither exactly.
        QTest::newRow("5 só começo de códigos") << 5 << "A" << msg::PRODUTO_INVALIDO_NOTA << produto;
        QTest::newRow("6 unidade") << 6 << "AB" << msg::UNIDADE_VAZIA_NOTA << "cboUnidadePIsemPPB";
        // Blanks around a code typed are no part of it.
        QTest::newRow("6 unidade, código com branco") << 6 << "AB " << msg::UNIDADE_VAZIA_NOTA << "cboUnidadePIsemPPB";
        QTest::newRow("7 quantidade") << 7 << "AB" << msg::QUANTIDADE_VAZIA_PISI << "mskPIsemPPBNFS(1)";
        QTest::newRow("8 valor") << 8 << "AB" << msg::VALOR_VAZIO_PISI << "mskPIsemPPBNFS(2)";
        // Lowercase abc passes, and the name shown is ABC's, so the code match ignores case.
        QTest::newRow("outra caixa aceita") << 0 << "abc" << "" << "";
    }
    void validacao()
    {
        QFETCH(int, passo);
        QFETCH(QString, codigo);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        Cenario c;
        frmVUTindividualNovo* j = c.j;
        // Every row first types an entry that passes, using the row's code.
        c.preencheValido(QStringLiteral("7"), codigo);
        // For step n this spoils only the field of check n. Step 5 has no action because its row's
        // code is already unknown, and step 0 matches no action.
        const QList<std::pair<int, std::function<void()>>> esvazia = {
            {1, [&] { c.digita(j->paginaPIsemPPB->txtPIsemPPBNFS[0], QString()); }},
            {2, [&] { c.digita(j->paginaPIsemPPB->mskPIsemPPBNFS[0], QString()); }},
            {3, [&] { c.digita(j->paginaPIsemPPB->mskPIsemPPBNFS[0], QStringLiteral("99999999")); }},
            {4, [&] { c.digita(j->paginaPIsemPPB->txtCodProdPIsemPPB, QString()); }},
            {6, [&] { j->paginaPIsemPPB->cboUnidadePIsemPPB->setListIndex(-1); }},
            {7, [&] { c.digita(j->paginaPIsemPPB->mskPIsemPPBNFS[1], QString()); }},
            {8, [&] { c.digita(j->paginaPIsemPPB->mskPIsemPPBNFS[2], QString()); }},
        };
        for (const auto& [p, acao] : esvazia)
            if (p == passo)
                acao();
        // Messages raised while spoiling, such as the unknown NCM on typing, are discarded so that
        // only the validation's own message is seen.
        c.mensagens.limpa();

        // Another tab is made current so the assertion after the call shows the check switched no
        // page.
        j->tabDeclaracao->setTab(0);
        // Called directly; it returns true exactly when the row expects no message.
        QCOMPARE(j->paginaPIsemPPB->ValidaDadosPIsemPPB(), mensagem.isEmpty());
        QCOMPARE(c.mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(j->tabDeclaracao->tab(), 0);
        if (mensagem.isEmpty()) {
            // The stored name of the code found exactly, whatever the box showed.
            QCOMPARE(j->paginaPIsemPPB->txtDescrProdPIsemPPB->texto(), NOME_ABC);
            return;
        }
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.mensagens.ultima().titulo, QStringLiteral("VUT - Vutaneira"));
        // The product page is made current again before the focus widget is compared.
        j->tabDeclaracao->setTab(3);
        QCOMPARE(c.foco(), teste::Controle(j, foco));

        c.mensagens.limpa();
        // The same failure through Incluir gives one message, stores nothing and leaves the change
        // flag false.
        c.clica(j->paginaPIsemPPB->cmdIncluir_tabPIsemPPB_NFS);
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(Itens(), QStringList());
        QVERIFY(!vHouveAlteracao);
    }

    // A second item of a code must carry the NCM and unit of the code's first item in the
    // declaration; items of other modalities do not count; the item number is free in the
    // whole invoice, compared as a number.
    void consistenciaAoIncluir_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("ncm");
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        // Names 1234.56.78 because item 300, the first item of code AB, has it, not because of
        // item 301's 87654321.
        const QString outraNCM = QStringLiteral(
            "A NCM informada deve ser igual a 1234.56.78, que foi informada em outro(s) registro(s) deste produto.");
        const QString outraUnidade = QStringLiteral(
            "A unidade de medida informada deve ser METRO, que foi informada em outro(s) registro(s) deste produto.");
        QTest::newRow("mesma NCM e unidade") << "9" << "AB" << "12345678" << "METRO" << "" << "";
        QTest::newRow("outra NCM") << "9" << "AB" << "87654321" << "METRO" << outraNCM << "cmdAssistenteNCM_tabPIsemPPB_NFS";
        QTest::newRow("outra NCM em minúsculas")
            << "9" << "ab" << "87654321" << "METRO" << outraNCM << "cmdAssistenteNCM_tabPIsemPPB_NFS";
        QTest::newRow("outra unidade") << "9" << "AB" << "12345678" << "LITRO" << outraUnidade << "cboUnidadePIsemPPB";
        // ABC is stored only as a modality 1 item, so no earlier NCM or unit binds a new ABC item.
        QTest::newRow("código só em outra modalidade") << "9" << "ABC" << "12345678" << "LITRO" << "" << "";
        // Number 5 is taken by that modality 1 item, so the number check spans all modalities.
        QTest::newRow("número de outra modalidade") << "5" << "ABC" << "12345678" << "LITRO" << msg::ITEM_JA_INCLUIDO
                                                    << "txtPIsemPPBNFS(0)";
        // 05 and 005 are the same number.
        QTest::newRow("número com zeros") << "05" << "ABC" << "12345678" << "LITRO" << msg::ITEM_JA_INCLUIDO
                                          << "txtPIsemPPBNFS(0)";
    }
    void consistenciaAoIncluir()
    {
        QFETCH(QString, numero);
        QFETCH(QString, codigo);
        QFETCH(QString, ncm);
        QFETCH(QString, unidade);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        Cenario c([] {
            Cenario::item(300, QStringLiteral("001"), QStringLiteral("AB"), QStringLiteral("12345678"),
                          QStringLiteral("METRO"));
            // A later item of the code that disagrees: only the oldest stands for the product.
            Cenario::item(301, QStringLiteral("002"), QStringLiteral("AB"), QStringLiteral("87654321"),
                          QStringLiteral("LITRO"));
            Cenario::item(302, QStringLiteral("005"), QStringLiteral("ABC"), QStringLiteral("87654321"),
                          QStringLiteral("METRO"), QStringLiteral("1"));
        });
        // The item number, code, NCM and unit vary by row, while quantity and value stay valid.
        c.preencheValido(numero, codigo, ncm, unidade);
        c.mensagens.limpa();
        c.clica(c.j->paginaPIsemPPB->cmdIncluir_tabPIsemPPB_NFS);
        if (mensagem.isEmpty()) {
            QCOMPARE(c.mensagens.textos(), QStringList());
            // The three stored items plus the new one.
            QCOMPARE(Itens().size(), 4);
            // The 00 prefix builds the padded number for the one-digit numbers these rows use:
            // numero 9 with code AB gives 009|AB.
            QCOMPARE(Itens().value(3).section(QLatin1Char('|'), 1, 2), "00" + numero + "|" + codigo);
            return;
        }
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        // A refused include moves the cursor to the failing control and stores nothing.
        QCOMPARE(c.foco(), teste::Controle(c.j, foco));
        QCOMPARE(Itens().size(), 3);
        QVERIFY(!vHouveAlteracao);
    }

    void alteracao_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("ncm");
        QTest::addColumn<int>("linha");
        QTest::addColumn<QString>("mensagem");
        const QString outraNCM = QStringLiteral(
            "A NCM informada deve ser igual a 1234.56.78, que foi informada em outro(s) registro(s) deste produto.");
        // Item 301 shares code AB with item 300, and keeping its own number is no clash with
        // itself.
        QTest::newRow("mantém o número") << "002" << "12345678" << 2 << "";
        QTest::newRow("mantém o número sem zeros") << "2" << "12345678" << 2 << "";
        // Number 1 belongs to item 300.
        QTest::newRow("número ocupado") << "1" << "12345678" << 2 << msg::ITEM_JA_INCLUIDO;
        QTest::newRow("número livre") << "9" << "12345678" << 2 << "";
        // Item 300 is the first item of code AB, so item 301 must keep its 1234.56.78.
        QTest::newRow("outra NCM que a do outro item") << "002" << "87654321" << 2 << outraNCM;
        // Item 302 is the only ABC item, so its NCM may change freely.
        QTest::newRow("outra NCM do único item do código") << "003" << "87654321" << 3 << "";
    }
    void alteracao()
    {
        QFETCH(QString, numero);
        QFETCH(QString, ncm);
        QFETCH(int, linha);
        QFETCH(QString, mensagem);
        Cenario c([] {
            Cenario::item(300, QStringLiteral("001"), QStringLiteral("AB"), QStringLiteral("12345678"),
                          QStringLiteral("METRO"));
            Cenario::item(301, QStringLiteral("002"), QStringLiteral("AB"), QStringLiteral("12345678"),
                          QStringLiteral("METRO"));
            Cenario::item(302, QStringLiteral("003"), QStringLiteral("ABC"), QStringLiteral("12345678"),
                          QStringLiteral("METRO"));
        });
        teste::ClicaLinha(c.grade(), linha);
        // The setup's ids 300 to 302 fill rows 1 to 3, so row r holds id 299 plus r.
        const qint64 id = 299 + linha;
        QCOMPARE(c.j->idProdutoPIsemPPB, id);
        // Clicking a row loads it and opens all four buttons.
        QCOMPARE(c.botoes(), QStringLiteral("1111"));
        c.digita(c.j->paginaPIsemPPB->txtPIsemPPBNFS[0], numero);
        c.digita(c.j->paginaPIsemPPB->mskPIsemPPBNFS[0], ncm);
        // The quantity becomes 2, so the values row shows whether the alteration was written.
        c.digita(c.j->paginaPIsemPPB->mskPIsemPPBNFS[1], QStringLiteral("2"));
        c.clica(c.j->paginaPIsemPPB->cmdAlterar_tabPIsemPPB_NFS);
        // Itens() is in id order, so index linha minus 1 is the row of the item being altered.
        const QString antes = Itens().value(linha - 1);
        if (!mensagem.isEmpty()) {
            QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
            // On refusal the stored number is still the original one, 00 followed by the row.
            QCOMPARE(antes.section(QLatin1Char('|'), 1, 1), QStringLiteral("00") + QString::number(linha));
            QVERIFY(!vHouveAlteracao);
            return;
        }
        QCOMPARE(c.mensagens.textos(), QStringList());
        const QString codigo = linha == 3 ? QStringLiteral("ABC") : QStringLiteral("AB");
        const QString nome = linha == 3 ? NOME_ABC : NOME_AB;
        // The number is stored padded to three digits whatever was typed: 2 is stored as 002 and 9
        // as 009.
        QCOMPARE(antes, "40000|" + QStringLiteral("%1").arg(numero.toInt(), 3, 10, QLatin1Char('0')) + "|" + codigo +
                            "|" + nome + "|" + ncm + "|3|METRO");
        // Only the quantity changed: 2,00000, with the value still 5,0000000.
        QCOMPARE(Valores().value(linha - 1), QString::number(id) + "|2,00000|5,0000000|<NULL>|<NULL>");
        QVERIFY(vHouveAlteracao);
        // A successful alteration clears the key, the entry and the buttons just as an include
        // does.
        QCOMPARE(c.j->idProdutoPIsemPPB, 0);
        QCOMPARE(c.entrada(), ENTRADA_VAZIA);
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
    }

    // The question names the insumos exactly when the item being deleted has some, whatever
    // the insumo sub-page's list shows.
    void exclusao_data()
    {
        QTest::addColumn<int>("linha");
        QTest::addColumn<bool>("listaOutroItem");
        QTest::addColumn<QString>("pergunta");
        // Row 1 is item 300, which owns insumos, and row 2 is item 301, which owns none.
        QTest::newRow("com insumos, lista vazia") << 1 << false << msg::EXCLUI_COM_INSUMOS_PISI;
        QTest::newRow("com insumos, lista de outro item") << 1 << true << msg::EXCLUI_COM_INSUMOS_PISI;
        QTest::newRow("sem insumos, lista de outro item") << 2 << true << msg::EXCLUI_ITEM_NOTA;
    }
    void exclusao()
    {
        QFETCH(int, linha);
        QFETCH(bool, listaOutroItem);
        QFETCH(QString, pergunta);
        Cenario c([] {
            Cenario::item(300, QStringLiteral("001"), QStringLiteral("AB"), QStringLiteral("12345678"),
                          QStringLiteral("METRO"));
            Cenario::item(301, QStringLiteral("002"), QStringLiteral("ABC"), QStringLiteral("12345678"),
                          QStringLiteral("METRO"));
            // Item 300 gets two insumos, each with its rate and three documents; item 301 gets
            // none.
            Cenario::insumo(500, 300);
            Cenario::insumo(501, 300);
        });
        // Two columns, so a row can be put in the insumo list without any item being chosen there.
        c.j->paginaPIsemPPB->grdConsultaInsumo->setCols(2);
        if (listaOutroItem)
            c.j->paginaPIsemPPB->grdConsultaInsumo->addItem({QString(), QStringLiteral("INSUMO DE OUTRO ITEM")});
        teste::ClicaLinha(c.grade(), linha);
        // The first answer is No: the question must be asked and nothing removed.
        c.mensagens.responde(plat::Resposta::Nao);
        c.clica(c.j->paginaPIsemPPB->cmdExcluir_tabPIsemPPB_NFS);
        QCOMPARE(c.mensagens.textos(), QStringList{pergunta});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Informacao);
        QCOMPARE(c.mensagens.ultima().botoes, plat::Botoes::SimNao);
        QCOMPARE(c.mensagens.ultima().titulo, QStringLiteral("VUT - Vutaneira"));
        // Both items and both insumos remain, and the flag stays false.
        QCOMPARE(Itens().size(), 2);
        QCOMPARE(Conta("INSUMO_ITEM_NFS"), 2);
        QVERIFY(!vHouveAlteracao);

        // The insumo sub-page had chosen the item going away: it no longer names it.
        c.j->idItemPIsemPPB = c.j->idProdutoPIsemPPB;
        // This time the answer is Yes, so the item goes.
        c.mensagens.responde(plat::Resposta::Sim);
        c.clica(c.j->paginaPIsemPPB->cmdExcluir_tabPIsemPPB_NFS);
        QVERIFY(vHouveAlteracao);
        // The insumo key pointed at the deleted item, so it is set back to zero.
        QCOMPARE(c.j->idItemPIsemPPB, 0);
        QCOMPARE(Itens().size(), 1);
        // One values row is left, so the deleted item's values row went with it.
        QCOMPARE(Valores().size(), 1);
        // The cascades take the item's insumos, their rates and their documents with it.
        const int restantes = linha == 1 ? 0 : 2;
        for (const char* tabela :
             {"INSUMO_ITEM_NFS", "JUST_DIF_ALIQ_INS_VUT_IND", "ITEM_DI_INS_IND", "ITEM_DSI_INS_IND", "ITEM_NFA_INS_IND"})
            QCOMPARE(Conta(tabela), restantes);
        QCOMPARE(c.linhas(), 1);
        QCOMPARE(c.j->idProdutoPIsemPPB, 0);
        QCOMPARE(c.entrada(), ENTRADA_VAZIA);
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
    }

    // The product sub-page acts on the item its own list loaded, whatever item the insumo
    // sub-page chose meanwhile; that choice stays.
    void chaveDoProduto()
    {
        Cenario c([] {
            Cenario::item(300, QStringLiteral("001"), QStringLiteral("AB"), QStringLiteral("12345678"),
                          QStringLiteral("METRO"));
            Cenario::item(301, QStringLiteral("002"), QStringLiteral("ABC"), QStringLiteral("12345678"),
                          QStringLiteral("METRO"));
            // The only insumo belongs to item 301, which must survive the deletion below.
            Cenario::insumo(500, 301);
        });
        // Loaded while the window opened, the row is whole, as a click leaves it: its NCM looked
        // up with no retyping.
        QWidget* pagina = c.j->tabDeclaracao->currentWidget();
        // A snapshot of the entry as opened, so that clicking row 1 can be checked to leave it
        // identical.
        const QStringList aberta = teste::EstadoDaEntrada(pagina);
        teste::ClicaLinha(c.grade(), 1);
        // The row's key is item 300.
        QCOMPARE(c.j->idProdutoPIsemPPB, 300);
        QCOMPARE(teste::EstadoDaEntrada(pagina), aberta);
        // Item B chosen on "Insumos" (its item list sets the shared key).
        c.j->paginaPIsemPPB->tabPIsemPPB->setTab(1);
        // Written directly, as the insumo sub-page's list would set it.
        c.j->idItemPIsemPPB = 301;
        c.j->paginaPIsemPPB->tabPIsemPPB->setTab(0);

        // The alteration must go to item 300, the row the product list loaded, and not to item
        // 301.
        c.digita(c.j->paginaPIsemPPB->mskPIsemPPBNFS[1], QStringLiteral("9"));
        c.clica(c.j->paginaPIsemPPB->cmdAlterar_tabPIsemPPB_NFS);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Valores(), (QStringList{"300|9,00000|5,0000000|<NULL>|<NULL>", "301|3,00000|5,0000000|<NULL>|<NULL>"}));
        // Alterar leaves the insumo key alone.
        QCOMPARE(c.j->idItemPIsemPPB, 301);

        teste::ClicaLinha(c.grade(), 1);
        c.mensagens.responde(plat::Resposta::Sim);
        c.clica(c.j->paginaPIsemPPB->cmdExcluir_tabPIsemPPB_NFS);
        // The question has no insumo wording because item 300 has none, although item 301, chosen
        // on Insumos, does.
        QCOMPARE(c.mensagens.textos(), QStringList{msg::EXCLUI_ITEM_NOTA});
        QCOMPARE(Itens(), QStringList{"40000|002|ABC|Nome de ABC|12345678|3|METRO"});
        QCOMPARE(Conta("INSUMO_ITEM_NFS"), 1);
        // The insumo key still names item 301, since only item 300 was deleted.
        QCOMPARE(c.j->idItemPIsemPPB, 301);
    }

    // The list: only PI sem PPB items, an NCM that left NCM_ITEM too; a unit the table lacks is
    // offered with the declaration's and shown; Limpar shows row 1 again with the buttons closed.
    void listaELimpar()
    {
        Cenario c([] {
            Cenario::item(300, QStringLiteral("001"), QStringLiteral("AB"), QStringLiteral("12345678"),
                          QStringLiteral("METRO"));
            Cenario::item(301, QStringLiteral("002"), QStringLiteral("ABC"), QStringLiteral("11112222"),
                          QStringLiteral("SUMIDA"));
            // A modality 4 item is stored but absent from the list.
            Cenario::item(302, QStringLiteral("003"), QStringLiteral("ABC"), QStringLiteral("12345678"),
                          QStringLiteral("METRO"), QStringLiteral("4"));
        });
        QCOMPARE(c.linhas(), 2);
        // Row 2 shows NCM 1111.22.22 and unit SUMIDA even though neither can be looked up.
        QCOMPARE(c.linha(2).mid(1, 5), (QStringList{"002", "ABC", "3,00000", "1111.22.22", "SUMIDA"}));
        // Opened: row 1 loaded with its key, its NCM described and its unit chosen (the window
        // fills the unit lists after the grids, then loads the row again), the buttons closed.
        QCOMPARE(c.j->idProdutoPIsemPPB, 300);
        QCOMPARE(c.entrada(), (QStringList{"001", "12345678", "Parafusos de aço", "AB", "Nome de AB", "METRO",
                                           "3,00000", "5,0000000"}));
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
        // An include from there is refused, no more for the NCM's description.
        c.clica(c.j->paginaPIsemPPB->cmdIncluir_tabPIsemPPB_NFS);
        QCOMPARE(c.mensagens.quantidade(), 1);
        // The one message is not the NCM message, so the include was refused by another check.
        QVERIFY(c.mensagens.textos() != QStringList{msg::NCM_INVALIDO_NOTA});
        // The refused include added no row.
        QCOMPARE(c.linhas(), 2);
        c.mensagens.limpa();

        teste::ClicaLinha(c.grade(), 2);
        // Loading row 2 runs the NCM lookup, which reports the unknown 11112222.
        QCOMPARE(c.mensagens.textos(), QStringList{NCM_NAO_ENCONTRADA});
        QCOMPARE(c.j->paginaPIsemPPB->cboUnidadePIsemPPB->texto(), QStringLiteral("SUMIDA"));
        QCOMPARE(c.j->idProdutoPIsemPPB, 301);
        // Clicking row 2 sets the key to 301 and opens all four buttons.
        QCOMPARE(c.botoes(), QStringLiteral("1111"));
        c.mensagens.limpa();

        c.digita(c.j->paginaPIsemPPB->txtCodProdPIsemPPB, QStringLiteral("AB"));
        // Limpar reloads row 1 rather than emptying the entry: its code AB shows, the key returns
        // to 300, and only Incluir stays open.
        c.clica(c.j->paginaPIsemPPB->cmdLimpar_tabPIsemPPB_NFS);
        QCOMPARE(c.j->paginaPIsemPPB->txtCodProdPIsemPPB->texto(), QStringLiteral("AB"));
        QCOMPARE(c.j->idProdutoPIsemPPB, 300);
        QCOMPARE(c.botoes(), QStringLiteral("1000"));

        // Alter and delete with no key do nothing.
        c.j->idProdutoPIsemPPB = 0;
        c.mensagens.limpa();
        // The handlers are called directly, bypassing whether the buttons are enabled, to show
        // they themselves check for a key.
        c.j->paginaPIsemPPB->cmdExcluir_tabPIsemPPB_NFS_Click();
        c.j->paginaPIsemPPB->cmdAlterar_tabPIsemPPB_NFS_Click();
        QCOMPARE(c.mensagens.quantidade(), 0);
        // All three setup items remain.
        QCOMPARE(Itens().size(), 3);
    }

    // A code with an apostrophe travels as a bound value, typed and looked up at each key.
    void codigoComApostrofo()
    {
        Cenario c;
        c.preencheValido(QStringLiteral("1"), QStringLiteral("A'B"));
        // Typing the code found its stored name despite the apostrophe.
        QCOMPARE(c.j->paginaPIsemPPB->txtDescrProdPIsemPPB->texto(), NOME_APOSTROFO);
        c.clica(c.j->paginaPIsemPPB->cmdIncluir_tabPIsemPPB_NFS);
        // The second include looks up the same code again while an item of it is already stored.
        c.preencheValido(QStringLiteral("2"), QStringLiteral("A'B"));
        c.clica(c.j->paginaPIsemPPB->cmdIncluir_tabPIsemPPB_NFS);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Itens().size(), 2);
        // The second row shows number 002 and the code with its apostrophe intact.
        QCOMPARE(c.linha(2).mid(1, 2), (QStringList{"002", "A'B"}));
        QCOMPARE(c.linha(2).value(10), NOME_APOSTROFO);
    }

    void consultas()
    {
        Cenario c;
        // The blanks around the code are trimmed before it becomes the search filter A.
        c.digita(c.j->paginaPIsemPPB->txtCodProdPIsemPPB, QStringLiteral(" A "));
        QString filtro, chave;
        // The handler runs when the lookup dialog opens. It records the globals the button set and
        // accepts row 1 of the dialog's grid.
        teste::QuandoModalAbrir([&](QWidget* d) {
            filtro = vCodigoPesquisa;
            chave = vOrigemCCI;
            auto* g = d->findChild<plat::Grade*>(QStringLiteral("grdAssistenteCCI"));
            g->setRow(1);
            d->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        });
        c.clica(c.j->paginaPIsemPPB->cmdAssistenteCodigoControleInternoProduto_tabPIsemPPB_NFS);
        QCOMPARE(chave, QStringLiteral("produto"));
        QCOMPARE(filtro, QStringLiteral("A"));
        // The chosen code and its name reach the entry.
        QCOMPARE(c.j->paginaPIsemPPB->txtCodProdPIsemPPB->texto(), QStringLiteral("A'B"));
        QCOMPARE(c.j->paginaPIsemPPB->txtDescrProdPIsemPPB->texto(), NOME_APOSTROFO);
        // Focus returns to the lookup button after the dialog closes.
        QCOMPARE(c.principal.focusWidget(), c.j->paginaPIsemPPB->cmdAssistenteCodigoControleInternoProduto_tabPIsemPPB_NFS);

        // A partial NCM becomes the filter for the NCM lookup.
        c.digita(c.j->paginaPIsemPPB->mskPIsemPPBNFS[0], QStringLiteral("8765"));
        teste::QuandoModalAbrir([&](QWidget* d) {
            filtro = vCodigoPesquisa;
            chave = vOrigemNCM;
            // Accepted without choosing a row, yet the field receives 87654321 and its
            // description.
            d->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        });
        c.clica(c.j->paginaPIsemPPB->cmdAssistenteNCM_tabPIsemPPB_NFS);
        // The NCM lookup also sees produto as its origin.
        QCOMPARE(chave, QStringLiteral("produto"));
        QCOMPARE(filtro, QStringLiteral("8765"));
        QCOMPARE(c.j->paginaPIsemPPB->mskPIsemPPBNFS[0]->digitos(), QStringLiteral("87654321"));
        QCOMPARE(c.j->paginaPIsemPPB->txtPIsemPPBNFS[4]->texto(), QStringLiteral("Porcas de aço"));
        QCOMPARE(c.principal.focusWidget(), c.j->paginaPIsemPPB->cmdAssistenteNCM_tabPIsemPPB_NFS);
    }

    // The save reloads the list and empties the entry.
    void salvar()
    {
        Cenario c;
        c.preencheValido();
        c.clica(c.j->paginaPIsemPPB->cmdIncluir_tabPIsemPPB_NFS);
        // A row is chosen so that the save must clear a loaded entry.
        teste::ClicaLinha(c.grade(), 1);
        c.salva();
        QCOMPARE(c.linhas(), 1);
        QCOMPARE(c.entrada(), ENTRADA_VAZIA);
        // The entry is empty, but the key equals row 1's id from column 9.
        QCOMPARE(QString::number(c.j->idProdutoPIsemPPB), c.linha(1).value(9));
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
        // The item number was stored in its padded form.
        QCOMPARE(c.gravado(QStringLiteral("SELECT NR_ITEM_NF_SAIDA FROM ITEM_NFS")), QStringList{"007"});
    }

    void aparencia()
    {
        Cenario c([] {
            Cenario::item(300, QStringLiteral("001"), QStringLiteral("AB"), QStringLiteral("12345678"),
                          QStringLiteral("METRO"));
            Cenario::item(301, QStringLiteral("002"), QStringLiteral("ABC"), QStringLiteral("87654321"),
                          QStringLiteral("UNIDADE"));
        });
        // Sized to its hint so that every control of the sub-page has room to show.
        c.j->resize(c.j->sizeHint());
        // Row 2 is loaded so the fields hold data while they are checked.
        teste::ClicaLinha(c.grade(), 2);
        teste::Captura(c.j);
        for (QWidget* w : std::initializer_list<QWidget*>{
                 c.j->paginaPIsemPPB->txtPIsemPPBNFS[0], c.j->paginaPIsemPPB->mskPIsemPPBNFS[0], c.j->paginaPIsemPPB->txtPIsemPPBNFS[4], c.j->paginaPIsemPPB->txtCodProdPIsemPPB,
                 c.j->paginaPIsemPPB->txtDescrProdPIsemPPB, c.j->paginaPIsemPPB->cboUnidadePIsemPPB, c.j->paginaPIsemPPB->mskPIsemPPBNFS[1], c.j->paginaPIsemPPB->mskPIsemPPBNFS[2],
                 c.j->paginaPIsemPPB->cmdIncluir_tabPIsemPPB_NFS, c.grade()})
            QVERIFY(w->isVisible());
        // Both description boxes are shown but closed to typing.
        QVERIFY(!c.j->paginaPIsemPPB->txtPIsemPPBNFS[4]->isEnabled());
        QVERIFY(!c.j->paginaPIsemPPB->txtDescrProdPIsemPPB->isEnabled());
    }
};

// Supplies main(), which creates the QApplication and runs every private slot in turn.
QTEST_MAIN(TestePIsemPPBProdutosIndividual)
#include "tst_pisemppbprodutosindividual.moc"
