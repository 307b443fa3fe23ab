// The invoice's foreign-product items stored from the individual window's "Produto" sub-page,
// driven as a user drives it: entries typed, buttons, boxes and grid rows clicked, the lookups
// answered; what reaches the three tables read back.
#include "CenarioPEIndividual.h"
#include "DialogoModal.h"

#include "declaration/NumeroItemNota.h"
#include "fieldrules/CaixaAliquota.h"
#include "individual/ItensPEIndividual.h"

#include <QVBoxLayout>

using namespace vut;
using namespace teste::pei;

namespace {

using teste::Consulta;

// The three tables as this page writes them, in key order.
QStringList Itens()
{
    return Consulta(QStringLiteral("SELECT ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, NM_INT_PROD, CD_NCM_PROD, "
                                 "IND_MOD_INTERNACAO, NM_UNID_MED_PROD FROM ITEM_NFS ORDER BY ID_ITEM"));
}
QStringList Valores()
{
    return Consulta(QStringLiteral("SELECT ID_ITEM, QT_INT_UNID_NFS, QT_INT_UNID_EST, VL_INT_UNID_NFS, VL_IPI_DESTACADO "
                                 "FROM ITEM_NFS_PE ORDER BY ID_ITEM"));
}
QStringList Aliquotas()
{
    return Consulta(QStringLiteral("SELECT ID_ITEM, JUST_II_DIF_TEC, ALIQ_II_DIF_TEC, JUST_IPI_DIF_TIPI, "
                                 "ALIQ_IPI_DIF_TIPI FROM JUST_DIF_ALIQ_PROD_VUT_IND ORDER BY ID_ITEM"));
}

struct Pagina : Cenario {
    using Cenario::Cenario;

    // Clicks through QTest with the left button, so the button's own click handling runs. exclui
    // instead calls the _Click handlers directly to skip the button.
    void clica(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    void inclui() { clica(j->paginaPE->cmdIncluir_tabProdutoEstrangeiro); }
    void altera() { clica(j->paginaPE->cmdAlterar_tabProdutoEstrangeiro); }
    // The entry with its own rates as given: a box is ticked only for a rate not empty.
    void preenche(const QString& codigo, const QString& ncm, const QString& unidade, const QString& ii,
                  const QString& ipi)
    {
        // The NCM, unit and rate steps run after preencheValido, so they override whatever it
        // filled for those inputs.
        preencheValido(codigo);
        digita(m(0), ncm);
        teste::Escolhe(j->paginaPE->cboUnidadePE, unidade);
        // The II pair is mask 6 with text 4 and the IPI pair is mask 7 with text 5. linhaCarregada
        // checks these same indexes as the fields a ticked box opens.
        defineAliquota(j->paginaPE->chk_AliquotaTEC_tabPE, 6, 4, ii);
        defineAliquota(j->paginaPE->chk_AliquotaTIPI_tabPE, 7, 5, ipi);
        // Clearing here means each case checks only the messages raised by the click that follows.
        mensagens.limpa();
    }
    // A click toggles the box, so it is clicked only when its state differs from the one wanted. A
    // second click on a ticked box would untick it. For example, "5" on an unticked box gives one
    // click, then "5" in the rate and "Ex II" in the justification. An empty value on a ticked box
    // gives one click that unticks it.
    void defineAliquota(plat::CaixaMarcacao* caixa, int aliquota, int justificativa, const QString& valor)
    {
        // An empty value types nothing; the box is only brought to unticked. Callers such as
        // alteraAliquotas rely on this to empty both the field and the stored row.
        if (valor.isEmpty()) {
            if (caixa->value() == plat::MARCADO)
                clicaCaixa(caixa);
            return;
        }
        if (caixa->value() != plat::MARCADO)
            clicaCaixa(caixa);
        // The rate is typed after the tick because ticking is what enables the field, as
        // focoDaCaixa shows.
        digita(m(aliquota), valor);
        // The justification text depends only on the rate index: 6 gives "Ex II" and any other
        // index gives "Ex IPI". The expected rows in the rate table carry these exact texts.
        digita(t(justificativa), aliquota == 6 ? QStringLiteral("Ex II") : QStringLiteral("Ex IPI"));
    }
    // Scans the combo's entries and matches the exact text. A number is therefore found only in
    // the zero-padded form the list holds, such as "007".
    bool listaRecarregada(const QString& numero) const
    {
        // The documents' item list, reloaded, lists the item.
        for (int i = 0; i < j->paginaPE->cboItem->listCount(); ++i)
            if (j->paginaPE->cboItem->list(i) == numero)
                return true;
        return false;
    }
};

// Fifteen empty strings, one per value entrada() returns, which linhaCarregada lists in full. This
// is the state the entry must be in after an include, an alter or a delete.
const QStringList ENTRADA_VAZIA(15, QString());

} // namespace

class TesteItensPEIndividual : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and every data row. Resetting the global flag makes
    // vHouveAlteracao reflect only what the current case did.
    void init() { vHouveAlteracao = false; }

    // The three rows written, the grid row, the entry cleared, the documents' list reloaded.
    void inclui_data()
    {
        QTest::addColumn<QString>("ii");
        QTest::addColumn<QString>("ipi");
        QTest::addColumn<QString>("ipiDestacado");
        QTest::addColumn<QString>("valores");
        QTest::addColumn<QString>("aliquotas");
        // With no rate given, neither box is ticked and no rate row is written. An empty IPI
        // destacado is stored as an empty last value.
        QTest::newRow("sem alíquota própria") << "" << "" << "" << "12,00000|8,50000|1234,5000000|" << "";
        QTest::newRow("só o II") << "5,5" << "" << "1,5" << "12,00000|8,50000|1234,5000000|1,50" << "Ex II|5,50||";
        QTest::newRow("só o IPI") << "" << "10" << "1,5" << "12,00000|8,50000|1234,5000000|1,50" << "||Ex IPI|10,00";
        // A lone comma is not empty, so defineAliquota ticks the II box, and the II rate is stored
        // as 0,00. The lone comma given as IPI destacado is stored as 0,00 too.
        QTest::newRow("ambas, vírgulas sós") << "," << "7,25" << "," << "12,00000|8,50000|1234,5000000|0,00"
                                             << "Ex II|0,00|Ex IPI|7,25";
    }
    void inclui()
    {
        QFETCH(QString, ii);
        QFETCH(QString, ipi);
        QFETCH(QString, ipiDestacado);
        QFETCH(QString, valores);
        QFETCH(QString, aliquotas);
        Pagina c;
        c.preenche(QStringLiteral("ABC"), QStringLiteral("12345678"), QStringLiteral("UNIDADE"), ii, ipi);
        // The value typed here is the one that comes back as the last stored value
        // (VL_IPI_DESTACADO) and as the grid's last column.
        c.digita(c.m(5), ipiDestacado);
        c.inclui();

        QCOMPARE(c.mensagens.textos(), QStringList());
        // The item number is stored padded to three digits, the same padding alteraNumero checks
        // with rightJustified.
        QCOMPARE(Itens(), QStringList{"40000|007|ABC|" + NOME_ABC + "|12345678|1|UNIDADE"});
        // The key is generated on insert, so it is read back and used to build the expected rows
        // of the other two tables.
        const QString id = Consulta(QStringLiteral("SELECT ID_ITEM FROM ITEM_NFS")).value(0);
        QCOMPARE(Valores(), QStringList{id + "|" + valores});
        // A rate row exists only when at least one rate was given; the first data row expects
        // none.
        QCOMPARE(Aliquotas(), aliquotas.isEmpty() ? QStringList() : QStringList{id + "|" + aliquotas});
        QVERIFY(vHouveAlteracao);
        QCOMPARE(c.linhas(), 1);
        // Splitting gives [II justification, II rate, IPI justification, IPI rate]. With no rates,
        // four empty strings keep the indexes 0 to 3 valid. For example, "Ex II|5,50||" splits
        // into "Ex II", "5,50", "" and "".
        const QStringList taxas = aliquotas.isEmpty() ? QStringList{"", "", "", ""} : aliquotas.split(QLatin1Char('|'));
        // The grid shows the NCM formatted as 1234.56.78 and lists both rates before both
        // justifications, hence the order 1, 3, 0, 2. Its last column is the fourth stored value,
        // the IPI destacado. For "só o II" the row ends with "5,50", "", "Ex II", "", "1,50".
        QCOMPARE(teste::LinhaDaGrade(c.grade(), 1),
                 (QStringList{"", "007", "ABC", "12,00000", "1234.56.78", "UNIDADE", "1234,5000000", "8,50000", "", id,
                              NOME_ABC, "1234", "AB", taxas[1], taxas[3], taxas[0], taxas[2],
                              valores.section(QLatin1Char('|'), 3, 3)}));
        QVERIFY(c.listaRecarregada(QStringLiteral("007")));
        QCOMPARE(c.entrada(), ENTRADA_VAZIA);
        QCOMPARE(c.j->paginaPE->chk_AliquotaTEC_tabPE->value(), plat::DESMARCADO);
        QCOMPARE(c.j->paginaPE->chk_AliquotaTIPI_tabPE->value(), plat::DESMARCADO);
        // Zero means no item is loaded after the include.
        QCOMPARE(c.j->idItemPE, 0);
        // The same button state as a fresh page with no rows, checked in cliqueSemEfeito.
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
    }

    // Every item of a product agrees with the product's first stored item (AB in METRO, NCM
    // 1234.56.78, here with the rate row given): NCM, unit, then II and IPI rate.
    void regraDoProduto_data()
    {
        QTest::addColumn<QString>("armazenadas"); // the first item's rate row, "II|IPI"; empty: none
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("ncm");
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<QString>("ii");
        QTest::addColumn<QString>("ipi");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        // The shared ending of every rule message. Each case appends it to its own first clause.
        const QString fim = QStringLiteral(", que foi informada em outro(s) registro(s) deste produto.");
        const QString ncm = QStringLiteral("A NCM informada deve ser igual a 1234.56.78") + fim;
        // An NCM mismatch puts the focus on the NCM lookup button, not on an entry field.
        const QString botaoNCM = QStringLiteral("cmdAssistenteNCM_tabProdutoEstrangeiro_NFS");
        const QString ii = QStringLiteral("mskProdutoEstrangeiroNFS(6)");
        // A different product code has no stored item to agree with, so another NCM, another unit
        // and a rate are all accepted.
        QTest::newRow("primeiro item de outro produto")
            << "5,00|" << "ABC" << "87654321" << "LITRO" << "1" << "" << "" << "";
        QTest::newRow("outra NCM") << "5,00|" << "AB" << "87654321" << "METRO" << "5" << "" << ncm << botaoNCM;
        QTest::newRow("outra unidade") << "5,00|" << "AB" << "12345678" << "UNIDADE" << "5" << ""
                                       << "A unidade de medida informada deve ser METRO" + fim << "cboUnidadePE";
        // The stored II of 5,00 binds the product, so a blank II is refused just as a different
        // one is.
        QTest::newRow("II em branco") << "5,00|" << "AB" << "12345678" << "METRO" << "" << ""
                                      << "A alíquota do II deve ser 5,00%" + fim << ii;
        QTest::newRow("outro II, caixa já marcada") << "5,00|" << "AB" << "12345678" << "METRO" << "6" << ""
                                                    << "A alíquota do II deve ser 5,00%" + fim << ii;
        // "5" is accepted against a stored "5,00", and the next row accepts the reverse. The rates
        // are compared as numbers, not as text.
        QTest::newRow("II sem as decimais") << "5,00|" << "AB" << "12345678" << "METRO" << "5" << "" << "" << "";
        QTest::newRow("II guardado noutra forma") << "5|" << "AB" << "12345678" << "METRO" << "5,00" << "" << "" << "";
        QTest::newRow("IPI diferente") << "5,00|7,50" << "AB" << "12345678" << "METRO" << "5" << "7,6"
                                       << "A alíquota do IPI deve ser 7,50%" + fim << "mskProdutoEstrangeiroNFS(7)";
        // When the first item has no rate row, neither rate binds: 9 and 3 pass.
        QTest::newRow("primeiro sem linha de alíquotas")
            << "" << "AB" << "12345678" << "METRO" << "9" << "3" << "" << "";
        // "ab" is matched to the stored "AB", so the product rule applies without regard to letter
        // case and the other NCM is refused.
        QTest::newRow("outra caixa de letras") << "5,00|" << "ab" << "87654321" << "METRO" << "5" << "" << ncm
                                               << botaoNCM;
    }
    void regraDoProduto()
    {
        QFETCH(QString, armazenadas);
        QFETCH(QString, codigo);
        QFETCH(QString, ncm);
        QFETCH(QString, unidade);
        QFETCH(QString, ii);
        QFETCH(QString, ipi);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        // Seeds item 300 of product AB, the first item whose values the rule compares against.
        Pagina c([&] {
            Cenario::itemDoProduto(300, QStringLiteral("001"), QStringLiteral("AB"), QStringLiteral("12345678"),
                                   QStringLiteral("METRO"), armazenadas);
        });
        c.preenche(codigo, ncm, unidade, ii, ipi);
        // Taken before the click so a refused include can be shown to leave the item table exactly
        // as it was.
        const QStringList antes = Itens();
        c.inclui();
        if (mensagem.isEmpty()) {
            QCOMPARE(c.mensagens.textos(), QStringList());
            // An accepted include adds exactly one item next to the seeded one.
            QCOMPARE(Itens().size(), 2);
            return;
        }
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        QCOMPARE(c.foco(), teste::Controle(c.j, foco));
        QCOMPARE(Itens(), antes);
        // On a refusal the value table still holds only the seeded row.
        QCOMPARE(Valores().size(), 1);
        QVERIFY(!vHouveAlteracao);
        // For a rate refusal the focus goes to that rate's field. The field's box stays ticked and
        // the field stays open so the user can correct it.
        if (foco.startsWith(QLatin1String("msk"))) {
            plat::CaixaMarcacao* caixa = foco.endsWith(QLatin1String("(6)")) ? c.j->paginaPE->chk_AliquotaTEC_tabPE
                                                                             : c.j->paginaPE->chk_AliquotaTIPI_tabPE;
            QCOMPARE(caixa->value(), plat::MARCADO);
            QVERIFY(Aberta(c.foco()));
        }
    }

    // The first item by key decides, so a second item's rates do not bind the product.
    void primeiroItemPelaChave()
    {
        // Item 300 has no rate row, while item 301 of the same product carries an II of 9,00.
        Pagina c([] {
            Cenario::itemDoProduto(300, QStringLiteral("001"), QStringLiteral("AB"), QStringLiteral("12345678"),
                                   QStringLiteral("METRO"));
            Cenario::itemDoProduto(301, QStringLiteral("002"), QStringLiteral("AB"), QStringLiteral("12345678"),
                                   QStringLiteral("METRO"), QStringLiteral("9,00|"));
        });
        // Blank rates are accepted, which shows item 300 decides. Had item 301 decided, its 9,00
        // would have refused the blank II.
        c.preenche(QStringLiteral("AB"), QStringLiteral("12345678"), QStringLiteral("METRO"), QString(), QString());
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Itens().size(), 3);

        // Altering item 300 leaves it out: item 301 is the product's first other item.
        teste::ClicaLinha(c.grade(), 1);
        QCOMPARE(c.j->idItemPE, 300);
        c.digita(c.m(0), QStringLiteral("12345678")); // the same code typed again
        c.mensagens.limpa();
        // The refusal shows the item being altered is left out of the comparison. This makes item
        // 301, with its 9,00 II, the one that decides.
        c.altera();
        QCOMPARE(c.mensagens.textos(),
                 QStringList{QStringLiteral("A alíquota do II deve ser 9,00%, que foi informada em outro(s) "
                                            "registro(s) deste produto.")});
    }

    // The number is free in the whole invoice, whatever the modality and its stored form.
    void numeroDoItem_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("recusado");
        // The seeded number 5 belongs to modality 4, while this page stores modality 1 (see the
        // item rows). It still blocks 5 here.
        QTest::newRow("de outra modalidade") << "5" << true;
        // "005" collides with the stored "5", so the numbers are compared after padding or by
        // value.
        QTest::newRow("com zeros") << "005" << true;
        QTest::newRow("livre") << "50" << false;
    }
    void numeroDoItem()
    {
        QFETCH(QString, digitado);
        QFETCH(bool, recusado);
        // Inserts a bare item under the same invoice key, holding number 5 in another modality.
        Pagina c([] {
            Executa(QStringLiteral("INSERT INTO ITEM_NFS (ID_NFS, NR_ITEM_NF_SAIDA, IND_MOD_INTERNACAO) "
                                   "VALUES (?, '5', '4')"),
                    {NFS});
        });
        c.preenche(QStringLiteral("ABC"), QStringLiteral("12345678"), QStringLiteral("UNIDADE"), QString(), QString());
        c.digita(c.t(0), digitado);
        c.inclui();
        if (!recusado) {
            QCOMPARE(c.mensagens.textos(), QStringList());
            // Rows come back in key order, so the new item is the second row. Its number 50 is
            // stored padded as "050".
            QCOMPARE(Itens().value(1).section(QLatin1Char('|'), 1, 1), QStringLiteral("050"));
            return;
        }
        // A refused number puts the focus back on the number field and stores nothing.
        QCOMPARE(c.mensagens.textos(), QStringList{msg::ITEM_JA_INCLUIDO});
        QCOMPARE(c.foco(), c.t(0));
        QCOMPARE(Itens().size(), 1);
        QVERIFY(!vHouveAlteracao);
    }

    void alteraNumero_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mensagem");
        // The item's own number is not a clash, since the item being altered is left out of the
        // check.
        QTest::newRow("o mesmo") << "001" << "";
        // "2" clashes with the bare item seeded with number 2.
        QTest::newRow("ocupado") << "2" << msg::ITEM_JA_INCLUIDO;
        QTest::newRow("livre") << "3" << "";
    }
    void alteraNumero()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, mensagem);
        Pagina c([] {
            Cenario::itemDoProduto(300, QStringLiteral("001"), QStringLiteral("AB"), QStringLiteral("12345678"),
                                   QStringLiteral("METRO"));
            Executa(QStringLiteral("INSERT INTO ITEM_NFS (ID_NFS, NR_ITEM_NF_SAIDA, IND_MOD_INTERNACAO) "
                                   "VALUES (?, '2', '4')"),
                    {NFS});
        });
        teste::ClicaLinha(c.grade(), 1);
        c.digita(c.m(0), QStringLiteral("12345678")); // the same code typed again
        c.digita(c.t(0), digitado);
        // Changing this value from the seeded 3 to 2 makes the success and refusal cases tell
        // apart in the stored quantity.
        c.digita(c.m(1), QStringLiteral("2"));
        c.mensagens.limpa();
        c.altera();
        if (mensagem.isEmpty()) {
            QCOMPARE(c.mensagens.textos(), QStringList());
            // For example, "3" is stored as "003" and "001" stays "001".
            QCOMPARE(Itens().value(0).section(QLatin1Char('|'), 1, 1), digitado.rightJustified(3, QLatin1Char('0')));
            QCOMPARE(Valores().value(0), QStringLiteral("300|2,00000|4,00000|5,0000000|0,00"));
            QCOMPARE(c.j->idItemPE, 0);
        } else {
            QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
            QCOMPARE(c.foco(), c.t(0));
            // On a refusal the stored quantity keeps its seeded 3,00000.
            QCOMPARE(Valores().value(0), QStringLiteral("300|3,00000|4,00000|5,0000000|0,00"));
            QVERIFY(!vHouveAlteracao);
        }
    }

    // The rate row kept in step with the entry: updated, deleted, inserted or left absent.
    void alteraAliquotas_data()
    {
        QTest::addColumn<QString>("armazenadas");
        QTest::addColumn<QString>("ii");
        QTest::addColumn<QString>("ipi");
        QTest::addColumn<QString>("depois");
        // Both rates present before and after: the existing row is updated in place.
        QTest::newRow("atualizada") << "2,50|" << "3" << "4" << "300|Ex II|3,00|Ex IPI|4,00";
        // Both rates emptied: the row is deleted and no empty row is kept.
        QTest::newRow("ambas apagadas") << "2,50|1" << "" << "" << "";
        // No row before and only IPI given: a new row is inserted with its II columns empty.
        QTest::newRow("uma nova") << "" << "" << "4,5" << "300|||Ex IPI|4,50";
        QTest::newRow("sem nenhuma") << "" << "" << "" << "";
    }
    void alteraAliquotas()
    {
        QFETCH(QString, armazenadas);
        QFETCH(QString, ii);
        QFETCH(QString, ipi);
        QFETCH(QString, depois);
        Pagina c([&] {
            Cenario::itemDoProduto(300, QStringLiteral("001"), QStringLiteral("AB"), QStringLiteral("12345678"),
                                   QStringLiteral("METRO"), armazenadas);
        });
        teste::ClicaLinha(c.grade(), 1);
        QCOMPARE(c.j->idItemPE, 300);
        // Changes the NCM, the unit, the product code and the IPI destacado at once, so the later
        // checks cover every stored column.
        c.digita(c.m(0), QStringLiteral("87654321"));
        teste::Escolhe(c.j->paginaPE->cboUnidadePE, QStringLiteral("LITRO"));
        c.digita(c.j->paginaPE->txtCodProdPE, QStringLiteral("ABC"));
        c.digita(c.m(5), QStringLiteral("2"));
        c.defineAliquota(c.j->paginaPE->chk_AliquotaTEC_tabPE, 6, 4, ii);
        c.defineAliquota(c.j->paginaPE->chk_AliquotaTIPI_tabPE, 7, 5, ipi);
        c.mensagens.limpa();
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QVERIFY(vHouveAlteracao);
        QCOMPARE(Itens(), QStringList{"40000|001|ABC|" + NOME_ABC + "|87654321|1|LITRO"});
        // Only the IPI destacado changes; the quantities and the unit value stay as seeded.
        QCOMPARE(Valores(), QStringList{"300|3,00000|4,00000|5,0000000|2,00"});
        QCOMPARE(Aliquotas(), depois.isEmpty() ? QStringList() : QStringList{depois});
        QCOMPARE(c.entrada(), ENTRADA_VAZIA);
        QCOMPARE(c.j->idItemPE, 0);
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
    }

    void exclui()
    {
        Pagina c([] {
            // Two items, and only item 301 gets a DI link. The delete must remove that link too.
            Cenario::itemPE(300, QStringLiteral("001"), QStringLiteral("12345678"), true);
            Cenario::itemPE(301, QStringLiteral("002"), QStringLiteral("12345678"), true);
            Executa(QStringLiteral("INSERT INTO ITEM_DI_PE_IND (ID_ITEM, NR_DI) VALUES (301, '0912345678')"));
        });
        // Row 2 loads item 301, the one linked to the DI.
        teste::ClicaLinha(c.grade(), 2);
        QCOMPARE(c.j->idItemPE, 301);
        c.mensagens.limpa();

        // The answer is set before the click because the confirmation is modal. The "No" answer
        // must leave the tables and the loaded item untouched.
        c.mensagens.responde(plat::Resposta::Nao);
        c.clica(c.j->paginaPE->cmdExcluir_tabProdutoEstrangeiro);
        QCOMPARE(c.mensagens.textos(), QStringList{QStringLiteral("Deseja realmente excluir?")});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Informacao);
        QCOMPARE(c.mensagens.ultima().botoes, plat::Botoes::SimNao);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        QCOMPARE(Itens().size(), 2);
        QCOMPARE(c.j->idItemPE, 301);
        QVERIFY(!vHouveAlteracao);

        c.mensagens.responde(plat::Resposta::Sim);
        c.clica(c.j->paginaPE->cmdExcluir_tabProdutoEstrangeiro);
        QVERIFY(vHouveAlteracao);
        // Only item 301 disappears, from each of its tables and from the DI link. Item 300's rows
        // are kept.
        QCOMPARE(Consulta(QStringLiteral("SELECT ID_ITEM FROM ITEM_NFS")), QStringList{"300"});
        QCOMPARE(Consulta(QStringLiteral("SELECT ID_ITEM FROM ITEM_NFS_PE")), QStringList{"300"});
        QCOMPARE(Consulta(QStringLiteral("SELECT ID_ITEM FROM JUST_DIF_ALIQ_PROD_VUT_IND")), QStringList{"300"});
        QCOMPARE(Consulta(QStringLiteral("SELECT COUNT(*) FROM ITEM_DI_PE_IND")), QStringList{"0"});
        QCOMPARE(c.linhas(), 1);
        QVERIFY(c.listaRecarregada(QStringLiteral("001")));
        QCOMPARE(c.entrada(), ENTRADA_VAZIA);
        QCOMPARE(c.j->idItemPE, 0);
        QCOMPARE(c.botoes(), QStringLiteral("1000"));

        // With no item loaded, alter and delete do nothing.
        c.mensagens.limpa();
        // The handlers are called directly rather than through the buttons, so no button state
        // decides the outcome. With idItemPE zero they neither ask nor write.
        c.j->paginaPE->cmdExcluir_tabProdutoEstrangeiro_Click();
        c.j->paginaPE->cmdAlterar_tabProdutoEstrangeiro_Click();
        QCOMPARE(c.mensagens.quantidade(), 0);
        QCOMPARE(Itens().size(), 1);
    }

    // A row clicked loads every field, ticks the box of each rate it has and opens its fields.
    void linhaCarregada()
    {
        Pagina c([] {
            Cenario::itemDoProduto(300, QStringLiteral("001"), QStringLiteral("AB"), QStringLiteral("12345678"),
                                   QStringLiteral("METRO"));
            Cenario::itemDoProduto(301, QStringLiteral("002"), QStringLiteral("ABC"), QStringLiteral("87654321"),
                                   QStringLiteral("LITRO"), QStringLiteral("2,50|12,00"));
        });
        // Row 2 holds item 301, the one with both rates stored.
        teste::ClicaLinha(c.grade(), 2);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.j->idItemPE, 301);
        // With an item loaded, all four button flags are set, unlike the "1000" of an empty entry.
        QCOMPARE(c.botoes(), QStringLiteral("1111"));
        // The last four values are the II rate, the II justification, the IPI rate and the IPI
        // justification. The check further on reads them with mid(11).
        QCOMPARE(c.entrada(), (QStringList{"002", "87654321", "Porcas de aço", "ABC", NOME_ABC, "LITRO", "3,00000",
                                           "5,0000000", "4,00000", "UN", "0,00", "2,50", "Ex II", "12,00", "Ex IPI"}));
        QCOMPARE(c.j->paginaPE->chk_AliquotaTEC_tabPE->value(), plat::MARCADO);
        QCOMPARE(c.j->paginaPE->chk_AliquotaTIPI_tabPE->value(), plat::MARCADO);
        for (int i : {4, 5})
            QVERIFY(Aberta(c.t(i)));
        for (int i : {6, 7})
            QVERIFY(Aberta(c.m(i)));

        // Sizes the window to its hint before teste::Captura is called on it.
        c.j->resize(c.j->sizeHint());
        teste::Captura(c.j);

        // Back on a row without rates: both boxes unticked, their fields emptied and closed.
        teste::ClicaLinha(c.grade(), 1);
        QCOMPARE(c.j->idItemPE, 300);
        // Loading a row without rates empties the four rate values instead of keeping those of the
        // row loaded before.
        QCOMPARE(c.entrada().mid(11), (QStringList{"", "", "", ""}));
        QCOMPARE(c.j->paginaPE->chk_AliquotaTEC_tabPE->value(), plat::DESMARCADO);
        QCOMPARE(c.j->paginaPE->chk_AliquotaTIPI_tabPE->value(), plat::DESMARCADO);
        for (int i : {6, 7})
            QVERIFY(!Aberta(c.m(i)));

        // Enter on the grid loads the current row.
        c.j->paginaPE->LimpaCamposPE();
        // The focus is given first because the row load acts only while the grid has the focus, as
        // cliqueSemEfeito shows.
        c.grade()->setFocus(Qt::TabFocusReason);
        // Enter loads the grid's current row, still row 1 from the earlier click, so number 001
        // comes back.
        QTest::keyClick(c.grade(), Qt::Key_Return);
        QCOMPARE(c.t(0)->texto(), QStringLiteral("001"));

        // Limpar: emptied, then the reload loads row 1 with its key, the three disabled.
        teste::ClicaLinha(c.grade(), 2);
        c.clica(c.j->paginaPE->cmdLimpar_tabProdutoEstrangeiro);
        QCOMPARE(c.t(0)->texto(), QStringLiteral("001"));
        QCOMPARE(c.j->paginaPE->txtCodProdPE->texto(), QStringLiteral("AB"));
        QCOMPARE(c.j->idItemPE, 300);
        // A loaded item (key 300) is left with the same button state as an empty entry.
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
    }

    // The row load acts only with data rows and while the grid has the focus.
    void cliqueSemEfeito()
    {
        {
            // A page with no items: neither clicking row 1 nor clicking the viewport at (5,5)
            // loads anything.
            Pagina vazia;
            teste::ClicaLinha(vazia.grade(), 1);
            QTest::mouseClick(vazia.grade()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
            QCOMPARE(vazia.j->idItemPE, 0);
            QCOMPARE(vazia.botoes(), QStringLiteral("1000"));
        }

        Pagina c([] { Cenario::itemPE(300, QStringLiteral("001"), QStringLiteral("12345678"), false); });
        c.j->paginaPE->LimpaCamposPE();
        // Reset by hand so the check further on shows that the Click left it at zero.
        c.j->idItemPE = 0;
        c.grade()->setFocus(Qt::TabFocusReason);
        // Taking the focus sets vControleFocoGrid, and typing in another field clears it. That
        // flag is what lets a Click load a row.
        QVERIFY(c.j->vControleFocoGrid);
        c.digita(c.j->paginaPE->txtCodProdPE, QStringLiteral("ABC"));
        QVERIFY(!c.j->vControleFocoGrid);
        // A Click that no mouse gives (the grid without the focus).
        emit c.grade()->Click();
        QCOMPARE(c.j->idItemPE, 0);
        // The typed code survives because nothing was loaded over it.
        QCOMPARE(c.j->paginaPE->txtCodProdPE->texto(), QStringLiteral("ABC"));
    }

    // An item whose NCM left the NCM table is listed, loaded, mended and stored, and deleted.
    void ncmAusente()
    {
        Pagina c([] {
            // Both items use NCMs that the lookup no longer finds.
            Cenario::itemDoProduto(300, QStringLiteral("001"), QStringLiteral("AB"), QStringLiteral("11112222"),
                                   QStringLiteral("METRO"));
            Cenario::itemDoProduto(301, QStringLiteral("002"), QStringLiteral("ABC"), QStringLiteral("11113333"),
                                   QStringLiteral("METRO"));
        });
        QCOMPARE(c.linhas(), 2);
        // The grid still formats a missing NCM, here 11113333 shown as 1111.33.33.
        QCOMPARE(teste::LinhaDaGrade(c.grade(), 2).value(4), QStringLiteral("1111.33.33"));
        teste::ClicaLinha(c.grade(), 2);
        teste::ClicaLinha(c.grade(), 1);
        // Each of the two row loads shows the message once, and the second load still sets
        // idItemPE to 300.
        QCOMPARE(c.mensagens.textos(), QStringList(2, QStringLiteral("Código NCM não encontrado!")));
        QCOMPARE(c.j->idItemPE, 300);
        // A valid NCM lets the alter pass the checks and replace the missing one.
        c.digita(c.m(0), QStringLiteral("12345678"));
        c.mensagens.limpa();
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Itens().value(0).section(QLatin1Char('|'), 4, 4), QStringLiteral("12345678"));

        // The delete of item 301 works even though its NCM is still missing.
        teste::ClicaLinha(c.grade(), 2);
        c.mensagens.limpa();
        c.mensagens.responde(plat::Resposta::Sim);
        c.clica(c.j->paginaPE->cmdExcluir_tabProdutoEstrangeiro);
        QCOMPARE(Consulta(QStringLiteral("SELECT ID_ITEM FROM ITEM_NFS")), QStringList{"300"});
    }

    // Both lookups under the caller key "produtoPE", answered into this page's fields; nothing
    // is stored.
    void consultas()
    {
        Pagina c;
        // The spaces are trimmed before the search, so the filter becomes "A".
        c.digita(c.j->paginaPE->txtCodProdPE, QStringLiteral(" A "));
        QString filtro, chave;
        // Runs when the lookup dialog opens. It reads the global search filter and the caller key
        // at that moment, then chooses a row and confirms.
        teste::QuandoModalAbrir([&](QWidget* d) {
            filtro = vCodigoPesquisa;
            chave = vOrigemCCI;
            auto* g = d->findChild<plat::Grade*>(QStringLiteral("grdAssistenteCCI"));
            // Row 2 of the lookup grid is the one that answers with code AB.
            g->setRow(2);
            d->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        });
        c.clica(c.j->paginaPE->cmdAssistenteCodigoControleInterno_tabProdutoEstrangeiro_NFS);
        QCOMPARE(chave, QStringLiteral("produtoPE"));
        QCOMPARE(filtro, QStringLiteral("A"));
        QCOMPARE(c.j->paginaPE->txtCodProdPE->texto(), QStringLiteral("AB"));
        QCOMPARE(c.j->paginaPE->txtDescrProdPE->texto(), NOME_AB);
        // After the answer the focus returns to the lookup button itself.
        QCOMPARE(c.principal.focusWidget(), c.j->paginaPE->cmdAssistenteCodigoControleInterno_tabProdutoEstrangeiro_NFS);

        // A partial NCM, which becomes the lookup's filter.
        c.digita(c.m(0), QStringLiteral("8765"));
        teste::QuandoModalAbrir([&](QWidget* d) {
            filtro = vCodigoPesquisa;
            chave = vOrigemNCM;
            // Confirms the lookup's default row, which fills the full NCM 87654321, its
            // description and the display unit UN.
            d->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        });
        c.clica(c.j->paginaPE->cmdAssistenteNCM_tabProdutoEstrangeiro_NFS);
        QCOMPARE(chave, QStringLiteral("produtoPE"));
        QCOMPARE(filtro, QStringLiteral("8765"));
        QCOMPARE(c.m(0)->digitos(), QStringLiteral("87654321"));
        QCOMPARE(c.t(6)->texto(), QStringLiteral("Porcas de aço"));
        QCOMPARE(c.j->paginaPE->txtdisplayPE->texto(), QStringLiteral("UN"));
        QCOMPARE(c.principal.focusWidget(), c.j->paginaPE->cmdAssistenteNCM_tabProdutoEstrangeiro_NFS);
        // Lookups only fill the entry; the table stays empty and the change flag stays off.
        QCOMPARE(Itens(), QStringList());
        QVERIFY(!vHouveAlteracao);
    }

    // Values with an apostrophe go in as they stand, bound: stored, listed, and the rule's query
    // finds the product again.
    void apostrofos()
    {
        Pagina c;
        // A product code containing an apostrophe, with an II of 5.
        c.preenche(QStringLiteral("A'B"), QStringLiteral("12345678"), QStringLiteral("UNIDADE"), QStringLiteral("5"),
                   QString());
        // A legal ground loaded with an apostrophe (typing one is filtered out).
        c.t(4)->defineTexto(QStringLiteral("Lei d'el-Rei"));
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        // The code and its name are stored with the apostrophe intact.
        QCOMPARE(Itens().value(0).section(QLatin1Char('|'), 2, 3), "A'B|" + NOME_APOSTROFO);
        // The justification keeps its apostrophe next to the stored 5,00 II.
        QCOMPARE(Aliquotas().value(0).section(QLatin1Char('|'), 1, 2), QStringLiteral("Lei d'el-Rei|5,00"));
        QCOMPARE(teste::LinhaDaGrade(c.grade(), 1).value(2), QStringLiteral("A'B"));

        // A second item of product A'B with another NCM. The product rule must find the first item
        // by a code containing an apostrophe in order to refuse it.
        c.preenche(QStringLiteral("A'B"), QStringLiteral("87654321"), QStringLiteral("UNIDADE"), QStringLiteral("5"),
                   QString());
        // The item number is changed to 8 so the second include is not refused for its number
        // instead.
        c.digita(c.t(0), QStringLiteral("8"));
        c.inclui();
        // Only the prefix is compared, which is enough to show the NCM rule ran against the stored
        // 12345678.
        QCOMPARE(c.mensagens.textos().value(0).left(38), QStringLiteral("A NCM informada deve ser igual a 1234."));
        // The refusal leaves the window open.
        QVERIFY(c.j->isVisible());
    }

    // The rate box's focus step: off by default (the monthly boxes), on for this page, and
    // never into a rate that is not on screen.
    void focoDaCaixa_data()
    {
        QTest::addColumn<bool>("foca");
        QTest::addColumn<bool>("visivel");
        QTest::addColumn<bool>("naAliquota");
        // By default ticking leaves the focus on the box.
        QTest::newRow("padrão") << false << true << false;
        QTest::newRow("desta página") << true << true << true;
        // Focus is never moved into a hidden rate field, even with the step on.
        QTest::newRow("fora da tela") << true << false << false;
    }
    void focoDaCaixa()
    {
        QFETCH(bool, foca);
        QFETCH(bool, visivel);
        QFETCH(bool, naAliquota);
        // Standalone widgets bound by CaixaAliquota alone, with no page around them.
        QWidget janela;
        auto* caixa = new plat::CaixaMarcacao;
        auto* aliquota = new plat::CampoMascarado;
        auto* justificativa = new plat::CampoTexto;
        auto* l = new QVBoxLayout(&janela);
        for (QWidget* w : std::initializer_list<QWidget*>{caixa, aliquota, justificativa})
            l->addWidget(w);
        // Binds the box to its rate and justification fields. Aplica then wires them with the
        // focus step as set here.
        CaixaAliquota::Ligacao ligacao{caixa, aliquota, justificativa};
        ligacao.focaAliquota = foca;
        CaixaAliquota::Aplica(ligacao);
        // The rate starts disabled, so ticking is what must enable it.
        HabilitaControle(aliquota, false);
        aliquota->setVisible(visivel);
        janela.show();
        // The window must be active for focus moves to register in QApplication::focusWidget.
        QApplication::setActiveWindow(&janela);
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        // The focus starts on the box, so a move into the rate can only come from the tick.
        caixa->setFocus();

        // Ticking enables the rate field. The focus moves there only when the step is on and the
        // field is visible.
        caixa->setValue(plat::MARCADO);
        QVERIFY(aliquota->isEnabled());
        QCOMPARE(QApplication::focusWidget() == aliquota, naAliquota);
        // Unticking disables the rate field again.
        caixa->setValue(plat::DESMARCADO);
        QVERIFY(!aliquota->isEnabled());
    }
};

// Creates the application object needed by the widgets and runs every private slot, once per data
// row where one exists.
QTEST_MAIN(TesteItensPEIndividual)
#include "tst_itenspeindividual.moc"
