// The "Insumos" sub-page of the individual declaration's PI sem PPB page, driven as a user
// drives it: a stored declaration opened in its window, the sub-page chosen by its tab, an
// item chosen, fields typed, buttons and grid rows clicked, the lookups answered.
#include "AmbienteIndividual.h"
#include "DialogoModal.h"
#include "MensalTeste.h"

#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "declaration/EventosGrade.h"
#include "fieldrules/Kit.h"
#include "individual/InsumosPIsemPPBIndividual.h"
#include "individual/PaginaPIsemPPBIndividual.h"
#include "individual/frmVUTindividualNovo.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/Opcoes.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"

#include <QApplication>
#include <QTest>

using namespace vut;

namespace {

const QString ID = QStringLiteral("00007/09");
constexpr qint64 NFS = 40000;
const QString NOME_AB = QStringLiteral("Parafuso curto");
const QString NOME_ABC = QStringLiteral("Parafuso comprido");
const QString NOME_APOSTROFO = QStringLiteral("Porca d'água");

void Executa(const QString& sql, const QVariantList& valores = {}) { ExecutaSQL(cn, Sql(sql, valores)); }

QStringList Insumos()
{
    return teste::Consulta(QStringLiteral("SELECT ID_ITEM, CD_INT_INSUMO, NM_INT_INSUMO, CD_NCM_INSUMO, "
                                          "QT_INSUMO_POR_PROD, NM_UNID_MED_INSUMO FROM INSUMO_ITEM_NFS "
                                          "ORDER BY ID_INSUMO"));
}
QStringList Justificativas()
{
    return teste::Consulta(QStringLiteral("SELECT ID_INSUMO, JUST_II_DIF_TEC, ALIQ_II_DIF_TEC, JUST_IPI_DIF_TIPI, "
                                          "ALIQ_IPI_DIF_TIPI FROM JUST_DIF_ALIQ_INS_VUT_IND ORDER BY ID_INSUMO"));
}

// A stored declaration with its invoice 40000, the products AB, ABC and A'B; the PI sem PPB
// items 10 ("001", product AB) and 11 ("002", ABC) and the PE item 12 ("003"); `antes` stores
// what else the test needs. Then the declaration is opened on the PI sem PPB page, "Produto".
struct Cenario : teste::AmbienteIndividual {
    // The declaration window that abre returns in the constructor; it stays null until then, so no
    // helper may be called before construction ends.
    frmVUTindividualNovo* j = nullptr;

    // The order matters: every row is stored before abre, so opening the declaration loads them
    // all. `antes` runs after the fixed rows, so its insumos can point at items 10 and 11. The
    // closing steps clear the messages and the global change flag, so a test sees only what its
    // own actions cause.
    explicit Cenario(const std::function<void()>& antes = {}, bool comItens = true)
    {
        gravaDeclaracaoComNota(ID, NFS);
        // Three products; the code A'B and its name carry apostrophes, which apostrofos and
        // consultas rely on.
        for (const auto& [codigo, nome] :
             {std::pair{QStringLiteral("AB"), NOME_AB}, std::pair{QStringLiteral("ABC"), NOME_ABC},
              std::pair{QStringLiteral("A'B"), NOME_APOSTROFO}})
            Executa(QStringLiteral("INSERT INTO PRODUTO VALUES (?, ?)"), {codigo, nome});
        // With comItens false no item exists at all, which is the case entraSemItens drives.
        if (comItens) {
            // Item 11 goes in before item 10, yet entraListaOsItens still expects "001" (key 10)
            // ahead of "002" (key 11).
            item(11, QStringLiteral("002"), QStringLiteral("ABC"));
            item(10, QStringLiteral("001"), QStringLiteral("AB"));
            // Item 12 gets no ITEM_NFS_PI_SEM_PPB row and a different IND_MOD_INTERNACAO, and the
            // item list is expected to hold only two entries, so it stays out.
            Executa(QStringLiteral("INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, "
                                   "IND_MOD_INTERNACAO) VALUES (12, ?, '003', 'AB', '1')"),
                    {NFS});
        }
        if (antes)
            antes();
        j = abre(ID);
        teste::ClicaAba(j->tabDeclaracao, 3);
        mensagens.limpa();
        vHouveAlteracao = false;
    }

    // Stores an item and its PI sem PPB quantities; the product name is "Nome de " plus the code,
    // which escolheItem and consultas read back from txtDescrProdInsPIsemPPB.
    static void item(qint64 id, const QString& numero, const QString& codigo)
    {
        Executa(QStringLiteral("INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, NM_INT_PROD, "
                               "CD_NCM_PROD, IND_MOD_INTERNACAO, NM_UNID_MED_PROD) "
                               "VALUES (?, ?, ?, ?, ?, '12345678', '3', 'UNIDADE')"),
                {id, NFS, numero, codigo, QStringLiteral("Nome de ") + codigo});
        Executa(QStringLiteral("INSERT INTO ITEM_NFS_PI_SEM_PPB (ID_ITEM, QT_INT_UNID_NFS, VL_INT_UNID_NFS) "
                               "VALUES (?, '3,00000', '5,0000000')"),
                {id});
    }
    // A stored insumo; `ii` or `ipi` not null gives it a rate row.
    static void insumo(qint64 id, qint64 idItem, const QString& codigo, const QString& ncm = QStringLiteral("12345678"),
                       const QString& unidade = QStringLiteral("UNIDADE"), const QString& ii = QString(),
                       const QString& ipi = QString())
    {
        // The quantity is always '2,50000' and the name "Nome " plus the code; escolheItem expects
        // "2,50000" and "Nome AB" among the grid cells.
        Executa(QStringLiteral("INSERT INTO INSUMO_ITEM_NFS (ID_INSUMO, ID_ITEM, CD_INT_INSUMO, NM_INT_INSUMO, "
                               "CD_NCM_INSUMO, QT_INSUMO_POR_PROD, NM_UNID_MED_INSUMO) VALUES (?, ?, ?, ?, ?, '2,50000', ?)"),
                {id, idItem, codigo, QStringLiteral("Nome ") + codigo, ncm, unidade});
        // A null ii or ipi gives empty columns, and so does an empty one; the ground text appears
        // only beside a non-empty rate. For example, ii null and ipi "4,00" store id, "", "", "Lei
        // IPI", "4,00".
        if (!ii.isNull() || !ipi.isNull())
            Executa(QStringLiteral("INSERT INTO JUST_DIF_ALIQ_INS_VUT_IND VALUES (?, ?, ?, ?, ?)"),
                    {id, ii.isEmpty() ? QString("") : QStringLiteral("Lei II"), ii.isNull() ? QString("") : ii,
                     ipi.isEmpty() ? QString("") : QStringLiteral("Lei IPI"), ipi.isNull() ? QString("") : ipi});
    }

    // Sub-tab 1 is "Insumos"; tab 0 is the product sub-page that entraSemItens falls back to.
    void entra() { teste::ClicaAba(j->paginaPIsemPPB->tabPIsemPPB, 1); }
    void escolhe(const QString& numero) { teste::Escolhe(j->paginaPIsemPPB->cboItem_PIsemPPB_Insumo, numero); }
    plat::Grade* grade() const { return j->paginaPIsemPPB->grdConsultaInsumo; }
    // Grid row 0 holds the captions (linha(0) gives "Código do Insumo"), so the data rows number
    // one less than rows().
    int linhas() const { return grade()->rows() - 1; }
    // r counts the caption row as 0, so linha(1) is the first insumo.
    QStringList linha(int r) const { return teste::LinhaDaGrade(grade(), r); }
    void clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // A box clicked on its square: the box spans more than its caption.
    void marca(QAbstractButton* caixa) { QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(6, caixa->height() / 2)); }
    // A data row clicked on its code, one of the grid's shown columns.
    void clicaLinha(int r)
    {
        // The model row is r - 1 because the model has no caption row, while linhas and linha
        // count one.
        const QRect area = grade()->visualRect(grade()->model()->index(r - 1, COL_INS_CODIGO));
        QTest::mouseClick(grade()->viewport(), Qt::LeftButton, {}, area.center());
    }
    void digita(plat::CampoTexto* campo, const QString& texto) { teste::Digita(campo, texto); }
    QWidget* foco() const { return QApplication::focusWidget(); }
    // By the reads in entrada and aliquota: m(5) is the NCM, m(6) the quantity, m(7) the II rate
    // and m(8) the IPI rate. For the texts, t(5) is the NCM description, t(8) and t(9) the II and
    // IPI grounds, and t(1) shows the item's product code.
    plat::CampoMascarado* m(int i) const { return j->paginaPIsemPPB->mskPIsemPPBNFS[i]; }
    plat::CampoTexto* t(int i) const { return j->paginaPIsemPPB->txtPIsemPPBNFS[i]; }

    // A rate box ticked with the mouse, its rate and ground typed.
    void aliquota(plat::CaixaMarcacao* caixa, int campo, const QString& valor, const QString& fundamento)
    {
        // A second click would untick the box and, as caixaFocaAliquota shows, disable and empty
        // its rate, so the box is clicked only when not already ticked.
        if (caixa->value() != plat::MARCADO)
            marca(caixa);
        digita(m(campo), valor);
        // The ground sits one index above its rate: rate 7 pairs with ground t(8), and rate 8 with
        // ground t(9).
        digita(t(campo + 1), fundamento);
    }
    // An entry that passes the validation: code, NCM, unit, quantity 2,5.
    void preenche(const QString& codigo = QStringLiteral("AB"), const QString& ncm = QStringLiteral("12345678"),
                  const QString& unidade = QStringLiteral("UNIDADE"))
    {
        digita(j->paginaPIsemPPB->txtCodInsPIsemPPB, codigo);
        digita(m(5), ncm);
        teste::Escolhe(j->paginaPIsemPPB->cboUnidadeInsumo, unidade);
        digita(m(6), QStringLiteral("2,5"));
    }
    QStringList entrada() const
    {
        // Ten values in a fixed order: code, insumo name, NCM digits, NCM description, unit,
        // quantity, II rate, II ground, IPI rate, IPI ground. The NCM is read as digits only, so
        // "1234.56.78" compares as "12345678".
        return {j->paginaPIsemPPB->txtCodInsPIsemPPB->texto(), j->paginaPIsemPPB->txtDescrInsPIsemPPB->texto(), m(5)->digitos(), t(5)->texto(),
                j->paginaPIsemPPB->cboUnidadeInsumo->texto(),  m(6)->texto(),                    m(7)->texto(),   t(8)->texto(),
                m(8)->texto(),                 t(9)->texto()};
    }
    QString caixas() const
    {
        // TEC box first, then TIPI; the tests read "1" as ticked, so "10" means only the II box is
        // ticked.
        return QStringLiteral("%1%2").arg(j->paginaPIsemPPB->chk_AliquotaTEC_tabPIsemPPB->value()).arg(
            j->paginaPIsemPPB->chk_AliquotaTIPI_tabPIsemPPB->value());
    }
    QString botoes() const
    {
        // One digit per button, in the order Incluir, Alterar, Excluir, Limpar. "1000" means only
        // Incluir is enabled; "1111" means all four are.
        QString r;
        for (QPushButton* b : {j->paginaPIsemPPB->cmdIncluirInsumo, j->paginaPIsemPPB->cmdAlterarInsumo, j->paginaPIsemPPB->cmdExcluirInsumo, j->paginaPIsemPPB->cmdLimparInsumo})
            r += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return r;
    }
};

// Ten empty strings, one for each value entrada returns.
const QStringList ENTRADA_VAZIA(10, QString());

} // namespace

// Each slot builds its own Cenario, so every test starts from freshly stored rows and a newly
// opened window.
class TestePIsemPPBInsumosIndividual : public QObject {
    Q_OBJECT

private slots:
    // vHouveAlteracao is global, so it is reset before each slot to keep one test's change from
    // showing in the next.
    void init() { vHouveAlteracao = false; }

    // ---- entering the sub-page and choosing the item

    void entraListaOsItens()
    {
        Cenario c;
        // A stale insumo key is set on purpose, so the last check proves that entering the
        // sub-page resets it to 0.
        c.j->IdInsumo = 77;
        c.entra();
        plat::Lista* l = c.j->paginaPIsemPPB->cboItem_PIsemPPB_Insumo;
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(l->listCount(), 2);
        QCOMPARE((QStringList{l->list(0), l->list(1)}), (QStringList{"001", "002"}));
        QCOMPARE(l->itemData(0), 10);
        QCOMPARE(l->itemData(1), 11);
        // Entering leaves no item chosen, the list focused, the grid empty and the entry blank.
        QCOMPARE(l->listIndex(), -1);
        QCOMPARE(c.foco(), l);
        QCOMPARE(c.linhas(), 0);
        QCOMPARE(c.entrada(), ENTRADA_VAZIA);
        QCOMPARE(c.j->IdInsumo, 0);
    }

    void entraSemItens()
    {
        Cenario c({}, false);
        c.entra();
        // Without items, entering shows a critical message and returns to sub-tab 0 with the focus
        // on t(0).
        QCOMPARE(c.mensagens.textos(), QStringList{"Não existem produtos cadastrados!"});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.mensagens.ultima().titulo, QStringLiteral("VUT - Vutaneira"));
        QCOMPARE(c.j->paginaPIsemPPB->tabPIsemPPB->tab(), 0);
        QCOMPARE(c.foco(), c.t(0));
    }

    // A field's failure that brings "Insumos" back by code leaves the item and entry as they were.
    void falhaNaoReentra()
    {
        Cenario c([] { Cenario::insumo(100, 10, QStringLiteral("AB")); });
        c.entra();
        c.escolhe(QStringLiteral("001"));
        // The user leaves for the product sub-page, so the failure below is what brings "Insumos"
        // back.
        teste::ClicaAba(c.j->paginaPIsemPPB->tabPIsemPPB, 0);
        c.mensagens.limpa();
        // The failure names the path tab 3 then sub-tab 1. Entering by the user resets the list
        // index to -1 and empties the grid (entraListaOsItens), so item 001, code AB and one grid
        // row still showing mean no reset happened.
        FalhaCampo(c.m(6), QStringLiteral("falha"), {{c.j->tabDeclaracao, 3}, {c.j->paginaPIsemPPB->tabPIsemPPB, 1}});
        QCOMPARE(c.j->paginaPIsemPPB->tabPIsemPPB->tab(), 1);
        QCOMPARE(c.mensagens.textos(), QStringList{"falha"});
        QCOMPARE(c.j->paginaPIsemPPB->cboItem_PIsemPPB_Insumo->listIndex(), 0);
        QCOMPARE(c.t(1)->texto(), QStringLiteral("AB"));
        QCOMPARE(c.linhas(), 1);
    }

    void caixaFocaAliquota()
    {
        Cenario c;
        c.entra();
        // Each box is paired with its rate field. Ticking enables and focuses the rate, a typed
        // rate enables its ground, and unticking disables both and empties the rate.
        for (const auto& [caixa, campo] : {std::pair{c.j->paginaPIsemPPB->chk_AliquotaTEC_tabPIsemPPB, 7},
                                           std::pair{c.j->paginaPIsemPPB->chk_AliquotaTIPI_tabPIsemPPB, 8}}) {
            QVERIFY(!c.m(campo)->isEnabled());
            c.marca(caixa);
            QVERIFY(c.m(campo)->isEnabled());
            QCOMPARE(c.foco(), c.m(campo));
            c.digita(c.m(campo), QStringLiteral("5"));
            QVERIFY(c.t(campo + 1)->isEnabled());
            c.marca(caixa);
            QVERIFY(!c.m(campo)->isEnabled());
            QVERIFY(!c.t(campo + 1)->isEnabled());
            QCOMPARE(c.m(campo)->texto(), QString());
        }
    }

    void escolheItem()
    {
        // Insumo 101 is stored before 100, which is what the "Key order" check below relies on.
        Cenario c([] {
            Cenario::insumo(101, 10, QStringLiteral("ABC"), QStringLiteral("87654321"), QStringLiteral("METRO"));
            Cenario::insumo(100, 10, QStringLiteral("AB"));
        });
        c.entra();
        c.escolhe(QStringLiteral("002"));
        QCOMPARE(c.t(1)->texto(), QStringLiteral("ABC"));
        QCOMPARE(c.j->paginaPIsemPPB->txtDescrProdInsPIsemPPB->texto(), QStringLiteral("Nome de ABC"));
        QCOMPARE(c.j->idItemPIsemPPB, 11);
        QCOMPARE(c.linhas(), 0);
        // Item 002 has no insumos, so only Incluir is enabled and the entry stays blank.
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
        QCOMPARE(c.entrada(), ENTRADA_VAZIA);

        c.escolhe(QStringLiteral("001"));
        QCOMPARE(c.j->idItemPIsemPPB, 10);
        QCOMPARE(c.t(1)->texto(), QStringLiteral("AB"));
        // Key order; the fifteen cells.
        QCOMPARE(c.linhas(), 2);
        QCOMPARE(c.linha(1), (QStringList{"", "001", "AB", "AB", "1234.56.78", "UNIDADE", "2,50000", "10", "Nome AB",
                                          "100", "", "", "", "", ""}));
        QCOMPARE(c.linha(2).value(3), QStringLiteral("ABC"));
        QCOMPARE(c.linha(0).value(3), QStringLiteral("Código do Insumo"));
        QCOMPARE(c.linha(0).value(8), QStringLiteral("Descrição"));
        // Choosing an item with insumos loads its first grid row into the entry. The NCM
        // description "Parafusos de aço" is not in the stored row, so it comes from an NCM lookup.
        QCOMPARE(c.entrada(), (QStringList{"AB", "", "12345678", "Parafusos de aço", "UNIDADE", "2,50000", "", "",
                                           "", ""}));
        // The first insumo's key is loaded, yet the buttons stay "1000": Alterar and Excluir wait
        // for a row click.
        QCOMPARE(c.j->IdInsumo, 100);
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
    }

    // ---- the row load

    void carregaLinha()
    {
        Cenario c([] {
            Cenario::insumo(100, 10, QStringLiteral("AB"), QStringLiteral("12345678"), QStringLiteral("METRO"),
                            QStringLiteral("2,00"), QStringLiteral("3,00"));
            Cenario::insumo(101, 10, QStringLiteral("ABC"), QStringLiteral("87654321"), QStringLiteral("CAIXA"), QString(),
                            QStringLiteral("4,00"));
        });
        c.entra();
        c.escolhe(QStringLiteral("001"));
        // AB begins ABC too: its name waits for the entry check's exact lookup.
        QCOMPARE(c.entrada(), (QStringList{"AB", "", "12345678", "Parafusos de aço", "METRO", "2,50000", "2,00",
                                           "Lei II", "3,00", "Lei IPI"}));
        QCOMPARE(c.caixas(), QStringLiteral("11"));

        // Only an IPI rate, and a unit the table lacks: the list offers the declaration's own
        // units too, and shows it.
        c.clicaLinha(2);
        QCOMPARE(c.entrada(), (QStringList{"ABC", NOME_ABC, "87654321", "Porcas de aço", "CAIXA", "2,50000", "", "",
                                           "4,00", "Lei IPI"}));
        QCOMPARE(c.caixas(), QStringLiteral("01"));
        QVERIFY(!c.m(7)->isEnabled());
        QVERIFY(c.t(9)->isEnabled());
        QCOMPARE(c.j->IdInsumo, 101);
        QCOMPARE(c.botoes(), QStringLiteral("1111"));
        QCOMPARE(c.foco(), c.m(5));

        // Enter on the grid loads its current row again.
        c.digita(c.j->paginaPIsemPPB->txtCodInsPIsemPPB, QString());
        c.grade()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c.grade(), Qt::Key_Return);
        QCOMPARE(c.j->paginaPIsemPPB->txtCodInsPIsemPPB->texto(), QStringLiteral("ABC"));

        // Without the focus flag the row load does nothing.
        c.j->paginaPIsemPPB->cmdLimparInsumo->setFocus();
        c.digita(c.j->paginaPIsemPPB->txtCodInsPIsemPPB, QString());
        c.j->vControleFocoGrid = false;
        // The key is zeroed so that its staying 0 shows that no row was loaded.
        c.j->IdInsumo = 0;
        c.j->paginaPIsemPPB->grdConsultaInsumo_Click();
        QCOMPARE(c.j->paginaPIsemPPB->txtCodInsPIsemPPB->texto(), QString());
        QCOMPARE(c.j->IdInsumo, 0);
    }

    // ---- the entry check

    void valida_data()
    {
        // Each row names one defect, the single message expected and the control the focus should
        // land on, looked up by name through teste::Controle.
        QTest::addColumn<QString>("defeito");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        const QString ncm = QStringLiteral("cmdAssistenteNCMInsumo_tabPIsemPPB_NFS");
        const QString codigo = QStringLiteral("cmdAssistenteCodigoControleInternoInsumo_tabPIsemPPB_NFS");
        QTest::newRow("sem item") << "item" << "O produto deve ser selecionado." << "cboItem_PIsemPPB_Insumo";
        // With both NCM and code empty, the NCM message comes out, so the NCM is checked before
        // the code.
        QTest::newRow("sem NCM e sem código") << "ncm" << "O campo número da NCM deve ser preenchido." << ncm;
        QTest::newRow("NCM sem descrição") << "descricaoNCM" << "O campo número da NCM não possui um código válido."
                                           << ncm;
        QTest::newRow("sem código") << "codigo" << "O campo código do insumo deve ser selecionado." << codigo;
        // "A" is the start of both stored codes AB and ABC, but it is refused as a code of its
        // own.
        QTest::newRow("início de códigos") << "A" << "O campo código do Produto não possui um código válido." << codigo;
        QTest::newRow("sem unidade") << "unidade" << "A unidade de medida deve ser selecionada!" << "cboUnidadeInsumo";
        QTest::newRow("sem quantidade") << "quantidade" << "O campo quantidade deve ser preenchido."
                                        << "mskPIsemPPBNFS(6)";
        QTest::newRow("II sem fundamento") << "fundamentoII"
                                           << "Os campos alíquota II e justificativa legal devem ser preenchidos."
                                           << "mskPIsemPPBNFS(7)";
        QTest::newRow("IPI sem alíquota") << "aliquotaIPI"
                                          << "Os campos alíquota IPI e justificativa legal devem ser preenchidos."
                                          << "mskPIsemPPBNFS(8)";
    }
    void valida()
    {
        // Each defect is applied to a complete entry, so only that one defect can fail the check.
        QFETCH(QString, defeito);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        Cenario c;
        c.entra();
        c.escolhe(QStringLiteral("001"));
        c.preenche();
        if (defeito == QLatin1String("item"))
            c.j->paginaPIsemPPB->cboItem_PIsemPPB_Insumo->setListIndex(-1);
        else if (defeito == QLatin1String("ncm")) {
            c.digita(c.m(5), QString());
            c.digita(c.j->paginaPIsemPPB->txtCodInsPIsemPPB, QString());
        } else if (defeito == QLatin1String("descricaoNCM"))
            c.t(5)->defineTexto(QString());
        else if (defeito == QLatin1String("codigo"))
            c.digita(c.j->paginaPIsemPPB->txtCodInsPIsemPPB, QString());
        else if (defeito == QLatin1String("unidade"))
            c.j->paginaPIsemPPB->cboUnidadeInsumo->setListIndex(-1);
        else if (defeito == QLatin1String("quantidade"))
            c.digita(c.m(6), QString());
        else if (defeito == QLatin1String("fundamentoII"))
            c.aliquota(c.j->paginaPIsemPPB->chk_AliquotaTEC_tabPIsemPPB, 7, QStringLiteral("5"), QString());
        else if (defeito == QLatin1String("aliquotaIPI"))
            c.marca(c.j->paginaPIsemPPB->chk_AliquotaTIPI_tabPIsemPPB);
        else
            c.digita(c.j->paginaPIsemPPB->txtCodInsPIsemPPB, defeito);
        c.mensagens.limpa();
        c.clica(c.j->paginaPIsemPPB->cmdIncluirInsumo);
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.mensagens.ultima().titulo, QStringLiteral("VUT - Vutaneira"));
        QCOMPARE(c.foco(), teste::Controle(c.j, foco));
        // A refused entry keeps the user on tab 3, sub-tab 1.
        QCOMPARE(QStringLiteral("%1/%2").arg(c.j->tabDeclaracao->tab()).arg(c.j->paginaPIsemPPB->tabPIsemPPB->tab()),
                 QStringLiteral("3/1"));
        // The refusal stores nothing and leaves the change flag down.
        QCOMPARE(Insumos(), QStringList());
        QVERIFY(!vHouveAlteracao);
    }

    // The code's check brings the PI sem PPB page forward from wherever the user is.
    void validaCodigoTrazPagina()
    {
        Cenario c;
        c.entra();
        c.escolhe(QStringLiteral("001"));
        c.preenche(QStringLiteral("A"));
        c.j->tabDeclaracao->setTab(0);
        // The check is called directly from tab 0; it returns false and brings tab 3 forward with
        // the focus on the code lookup button.
        QVERIFY(!c.j->paginaPIsemPPB->ValidaDadosInsPIsemPPB());
        QCOMPARE(c.j->tabDeclaracao->tab(), 3);
        QCOMPARE(c.foco(), c.j->paginaPIsemPPB->cmdAssistenteCodigoControleInternoInsumo_tabPIsemPPB_NFS);
    }

    // ---- the agreement with the declaration's first row of the code

    void concordancia_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("ncm");
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<QString>("iiGuardada");  // null: no rate row
        QTest::addColumn<QString>("ipiGuardada");
        QTest::addColumn<QString>("ii");          // null: box left unticked
        QTest::addColumn<QString>("ipi");
        QTest::addColumn<QString>("mensagem");    // empty: accepted
        QTest::addColumn<QString>("caixas");      // after the command
        QTest::addColumn<QString>("foco");
        const QString n = QString();
        const QString ncmOutra = QStringLiteral("cmdAssistenteNCMInsumo_tabPIsemPPB_NFS");
        // The stored AB row has NCM 12345678, so the typed 87654321 is refused, with the NCM shown
        // formatted.
        QTest::newRow("outra NCM")
            << "AB" << "87654321" << "UNIDADE" << n << n << n << n
            << "A NCM informada deve ser igual a 1234.56.78, que foi informada em outro(s) registro(s) deste insumo."
            << "00" << ncmOutra;
        // The lower-case "ab" still matches the stored "AB", so the code is compared without
        // regard to letter case.
        QTest::newRow("outra NCM em outra caixa de letras")
            << "ab" << "87654321" << "UNIDADE" << n << n << n << n
            << "A NCM informada deve ser igual a 1234.56.78, que foi informada em outro(s) registro(s) deste insumo."
            << "00" << ncmOutra;
        QTest::newRow("outra unidade")
            << "AB" << "12345678" << "METRO" << n << n << n << n
            << "A unidade de medida informada deve ser UNIDADE, que foi informada em outro(s) registro(s) deste insumo."
            << "00" << "cboUnidadeInsumo";
        // A stored II of "5,00" against a typed "6" is refused; the boxes stay as the user left
        // them ("10").
        QTest::newRow("outra alíquota II")
            << "AB" << "12345678" << "UNIDADE" << "5,00" << "" << "6" << n
            << "A alíquota do II deve ser 5,00%, que foi informada em outro(s) registro(s) deste insumo." << "10"
            << "mskPIsemPPBNFS(7)";
        // A stored IPI that the user did not tick is refused too, with its box left unticked
        // ("01").
        QTest::newRow("alíquota IPI faltando")
            << "AB" << "12345678" << "UNIDADE" << "" << "3,00" << n << n
            << "A alíquota do IPI deve ser 3,00%, que foi informada em outro(s) registro(s) deste insumo." << "01"
            << "mskPIsemPPBNFS(8)";
        QTest::newRow("só IPI guardada contra II digitada")
            << "AB" << "12345678" << "UNIDADE" << "" << "3,00" << "5" << "3"
            << "A alíquota do II deve ser %, que foi informada em outro(s) registro(s) deste insumo." << "11"
            << "mskPIsemPPBNFS(7)";
        // With no rate row stored for the code, any ticked rate is refused; the focus column is
        // empty, so the focus is not checked.
        QTest::newRow("sem linha de alíquotas, II marcada")
            << "AB" << "12345678" << "UNIDADE" << n << n << "5" << "3" << "Alíquota II não deve ser informada." << "11"
            << "";
        QTest::newRow("sem linha de alíquotas, IPI marcada")
            << "AB" << "12345678" << "UNIDADE" << n << n << n << "3" << "Alíquota IPI não deve ser informada." << "01"
            << "";
        // The typed "5" matches the stored "5,00", so the rates are compared as numbers, not as
        // text.
        QTest::newRow("mesma alíquota sem decimais") << "AB" << "12345678" << "UNIDADE" << "5,00" << "" << "5" << n << ""
                                                     << "00" << "";
        QTest::newRow("outra caixa de letras") << "ab" << "12345678" << "UNIDADE" << n << n << n << n << "" << "00"
                                               << "";
    }
    void concordancia()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, ncm);
        QFETCH(QString, unidade);
        QFETCH(QString, iiGuardada);
        QFETCH(QString, ipiGuardada);
        QFETCH(QString, ii);
        QFETCH(QString, ipi);
        QFETCH(QString, mensagem);
        QFETCH(QString, caixas);
        QFETCH(QString, foco);
        // The oldest row of the code stands for it; a later one with other data does not.
        Cenario c([&] {
            Cenario::insumo(100, 10, QStringLiteral("AB"), QStringLiteral("12345678"), QStringLiteral("UNIDADE"),
                            iiGuardada, ipiGuardada);
            Cenario::insumo(101, 10, QStringLiteral("Ab"), QStringLiteral("87654321"), QStringLiteral("METRO"));
        });
        c.entra();
        // The stored insumos belong to item 10 while the entry goes to item 002 (key 11), so the
        // agreement spans the declaration's items.
        c.escolhe(QStringLiteral("002"));
        c.preenche(codigo, ncm, unidade);
        if (!ii.isNull())
            c.aliquota(c.j->paginaPIsemPPB->chk_AliquotaTEC_tabPIsemPPB, 7, ii, QStringLiteral("Lei"));
        if (!ipi.isNull())
            c.aliquota(c.j->paginaPIsemPPB->chk_AliquotaTIPI_tabPIsemPPB, 8, ipi, QStringLiteral("Lei"));
        // A refused include stores nothing of its own; the rows of the product already there
        // hold its code as the product table spells it ("Ab" is "AB"), as a save would.
        QStringList antes = Insumos();
        antes.replaceInStrings(QStringLiteral("|Ab|"), QStringLiteral("|AB|"));
        c.mensagens.limpa();
        c.clica(c.j->paginaPIsemPPB->cmdIncluirInsumo);
        // An empty message column means the include must raise no message at all.
        QCOMPARE(c.mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(c.caixas(), caixas);
        if (!mensagem.isEmpty()) {
            QCOMPARE(Insumos(), antes);
            QVERIFY(!vHouveAlteracao);
            if (!foco.isEmpty())
                QCOMPARE(c.foco(), teste::Controle(c.j, foco));
            return;
        }
        // Stored as the declaration spells the code.
        QCOMPARE(Insumos().value(2), QStringLiteral("11|AB|") + NOME_AB + QStringLiteral("|12345678|2,50000|UNIDADE"));
    }

    // ---- include

    void inclui_data()
    {
        QTest::addColumn<QString>("ii");
        QTest::addColumn<QString>("ipi");
        QTest::addColumn<QString>("justificativa"); // after the insumo's key
        // No rate gives no rate row. "7,5" is stored as "7,50", and "12" and "0" as "12,00" and
        // "0,00"; a zero rate still makes a row.
        QTest::newRow("sem alíquota") << QString() << QString() << "";
        QTest::newRow("só IPI") << QString() << "7,5" << "||Lei IPI|7,50";
        QTest::newRow("ambas") << "12" << "0" << "Lei II|12,00|Lei IPI|0,00";
    }
    void inclui()
    {
        QFETCH(QString, ii);
        QFETCH(QString, ipi);
        QFETCH(QString, justificativa);
        // Item 002 already holds ABC, so AB is the second insumo of the item.
        Cenario c([] { Cenario::insumo(100, 11, QStringLiteral("ABC")); });
        c.entra();
        c.escolhe(QStringLiteral("002"));
        c.preenche();
        if (!ii.isNull())
            c.aliquota(c.j->paginaPIsemPPB->chk_AliquotaTEC_tabPIsemPPB, 7, ii, QStringLiteral("Lei II"));
        if (!ipi.isNull())
            c.aliquota(c.j->paginaPIsemPPB->chk_AliquotaTIPI_tabPIsemPPB, 8, ipi, QStringLiteral("Lei IPI"));
        c.clica(c.j->paginaPIsemPPB->cmdIncluirInsumo);

        QCOMPARE(c.mensagens.textos(), QStringList());
        QVERIFY(vHouveAlteracao);
        QCOMPARE(Insumos().value(1), QStringLiteral("11|AB|") + NOME_AB + QStringLiteral("|12345678|2,50000|UNIDADE"));
        // The program assigns the new key, so it is read back as the largest one.
        const QString id = teste::Consulta(QStringLiteral("SELECT MAX(ID_INSUMO) FROM INSUMO_ITEM_NFS")).value(0);
        QCOMPARE(Justificativas(), justificativa.isEmpty() ? QStringList() : QStringList{id + "|" + justificativa});
        QCOMPARE(c.linhas(), 2);
        // After an include the entry, the boxes and the loaded key are cleared, and only Incluir
        // stays enabled.
        QCOMPARE(c.entrada(), ENTRADA_VAZIA);
        QCOMPARE(c.caixas(), QStringLiteral("00"));
        QCOMPARE(c.j->IdInsumo, 0);
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
        // The documents sub-page's insumo list, by code.
        plat::Lista* l = c.j->paginaPIsemPPB->cmbCodigoControleInternoInsumo;
        // The list is ordered by code: AB comes before ABC even though ABC has the lower key.
        QCOMPARE((QStringList{l->list(0), l->list(1)}), (QStringList{"AB", "ABC"}));
        QCOMPARE(l->itemData(0), id.toLongLong());
        QCOMPARE(l->itemData(1), 100);
    }

    void incluiRepetido()
    {
        Cenario c([] { Cenario::insumo(100, 11, QStringLiteral("AB")); });
        c.entra();
        c.escolhe(QStringLiteral("002"));
        // "ab" against the stored "AB" of the same item counts as a duplicate, since the letter
        // case is ignored.
        c.preenche(QStringLiteral("ab"));
        c.mensagens.limpa();
        c.clica(c.j->paginaPIsemPPB->cmdIncluirInsumo);
        QCOMPARE(c.mensagens.textos(), QStringList{"Insumo já incluído."});
        QCOMPARE(c.foco(), c.j->paginaPIsemPPB->cmdAssistenteCodigoControleInternoInsumo_tabPIsemPPB_NFS);
        QCOMPARE(Insumos().size(), 1);
        QVERIFY(!vHouveAlteracao);
    }

    // The item the list shows is the one written to, whatever the product sub-page loaded.
    void incluiNoItemEscolhido()
    {
        Cenario c;
        // The product sub-page first loads row 2, then row 1; each time Insumos is entered again
        // and 002 chosen.
        teste::ClicaLinha(c.j->paginaPIsemPPB->grdConsultaProduto, 2);
        c.entra();
        c.escolhe(QStringLiteral("002"));
        teste::ClicaAba(c.j->paginaPIsemPPB->tabPIsemPPB, 0);
        teste::ClicaLinha(c.j->paginaPIsemPPB->grdConsultaProduto, 1);
        c.entra();
        c.escolhe(QStringLiteral("002"));
        // idItemPIsemPPB is forced to item 10, yet the row is written to 11, the item the list
        // shows.
        c.j->idItemPIsemPPB = 10;
        c.preenche();
        c.clica(c.j->paginaPIsemPPB->cmdIncluirInsumo);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Insumos().value(0).section(QLatin1Char('|'), 0, 1), QStringLiteral("11|AB"));
    }

    // Apostrophes reach the database as they are: in the code, the name and a pasted ground.
    void apostrofos()
    {
        Cenario c;
        c.entra();
        c.escolhe(QStringLiteral("001"));
        c.preenche(QStringLiteral("A'B"));
        c.marca(c.j->paginaPIsemPPB->chk_AliquotaTEC_tabPIsemPPB);
        c.digita(c.m(7), QStringLiteral("5"));
        // defineTexto sets the ground without typing it, as a paste would.
        c.t(8)->defineTexto(QStringLiteral("Lei d'água"));
        c.clica(c.j->paginaPIsemPPB->cmdIncluirInsumo);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Insumos(), QStringList{"10|A'B|" + NOME_APOSTROFO + "|12345678|2,50000|UNIDADE"});
        // The key is cut off; the II ground and its rate "5,00" follow, and the IPI columns are
        // empty.
        QCOMPARE(Justificativas().value(0).section(QLatin1Char('|'), 1), QStringLiteral("Lei d'água|5,00||"));
        QCOMPARE(c.linha(1).value(3), QStringLiteral("A'B"));
        QCOMPARE(c.linha(1).value(10), QStringLiteral("Lei d'água"));
    }

    // ---- alter, delete, clear

    void alteraJustificativa_data()
    {
        QTest::addColumn<QString>("iiGuardada"); // null: no rate row
        QTest::addColumn<QString>("ii");         // empty: the box unticked
        QTest::addColumn<QString>("justificativas");
        // The four cases: a rate added where no rate row was gives a new row, no rate and no row
        // gives nothing, a changed rate updates the row, and an unticked box removes it.
        QTest::newRow("insere") << QString() << "9" << "100|Lei nova|9,00||";
        QTest::newRow("nada") << QString() << "" << "";
        QTest::newRow("atualiza") << "2,00" << "9" << "100|Lei nova|9,00||";
        QTest::newRow("exclui") << "2,00" << "" << "";
    }
    void alteraJustificativa()
    {
        QFETCH(QString, iiGuardada);
        QFETCH(QString, ii);
        QFETCH(QString, justificativas);
        Cenario c([&] {
            Cenario::insumo(100, 10, QStringLiteral("AB"), QStringLiteral("12345678"), QStringLiteral("UNIDADE"),
                            iiGuardada);
        });
        c.entra();
        c.escolhe(QStringLiteral("001"));
        c.clicaLinha(1);
        QCOMPARE(c.j->IdInsumo, 100);
        // An empty ii means the II box must end unticked, so it is clicked only if the loaded row
        // ticked it.
        if (ii.isEmpty()) {
            if (c.j->paginaPIsemPPB->chk_AliquotaTEC_tabPIsemPPB->value() == plat::MARCADO)
                c.marca(c.j->paginaPIsemPPB->chk_AliquotaTEC_tabPIsemPPB);
        } else {
            c.aliquota(c.j->paginaPIsemPPB->chk_AliquotaTEC_tabPIsemPPB, 7, ii, QStringLiteral("Lei nova"));
        }
        // The quantity is changed in every case, so the altered row reads "4,00000".
        c.digita(c.m(6), QStringLiteral("4"));
        c.clica(c.j->paginaPIsemPPB->cmdAlterarInsumo);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QVERIFY(vHouveAlteracao);
        QCOMPARE(Insumos(), QStringList{"10|AB|" + NOME_AB + "|12345678|4,00000|UNIDADE"});
        QCOMPARE(Justificativas(), justificativas.isEmpty() ? QStringList() : QStringList{justificativas});
        QCOMPARE(c.j->IdInsumo, 0);
        // The reload shows the first insumo again, the buttons waiting for a click.
        QCOMPARE(c.j->paginaPIsemPPB->txtCodInsPIsemPPB->texto(), QStringLiteral("AB"));
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
    }

    void alteraCodigo_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("gravado");
        // ABC already sits in item 001, so the change is refused; "ab" is taken and stored as
        // "AB"; A'B is free and stored as typed.
        QTest::newRow("já no item") << "ABC" << "Insumo já incluído." << "AB";
        QTest::newRow("mesmo código noutra caixa") << "ab" << "" << "AB";
        QTest::newRow("código livre") << "A'B" << "" << "A'B";
    }
    void alteraCodigo()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, mensagem);
        QFETCH(QString, gravado);
        Cenario c([] {
            Cenario::insumo(100, 10, QStringLiteral("AB"));
            Cenario::insumo(101, 10, QStringLiteral("ABC"));
        });
        c.entra();
        c.escolhe(QStringLiteral("001"));
        c.clicaLinha(1);
        c.digita(c.j->paginaPIsemPPB->txtCodInsPIsemPPB, codigo);
        c.mensagens.limpa();
        c.clica(c.j->paginaPIsemPPB->cmdAlterarInsumo);
        QCOMPARE(c.mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        // Row 0 is insumo 100, the one loaded by clicking grid row 1.
        QCOMPARE(Insumos().value(0).section(QLatin1Char('|'), 1, 1), gravado);
    }

    void exclui()
    {
        Cenario c([] {
            Cenario::insumo(100, 10, QStringLiteral("AB"), QStringLiteral("12345678"), QStringLiteral("UNIDADE"),
                            QStringLiteral("2,00"));
            Cenario::insumo(101, 10, QStringLiteral("ABC"));
        });
        c.entra();
        c.escolhe(QStringLiteral("001"));
        c.clicaLinha(1);
        // The first answer is No: the confirmation is shown with the information icon and nothing
        // is removed.
        c.mensagens.responde(plat::Resposta::Nao);
        c.clica(c.j->paginaPIsemPPB->cmdExcluirInsumo);
        QCOMPARE(c.mensagens.textos(), QStringList{"Deseja realmente excluir?"});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Informacao);
        QCOMPARE(Insumos().size(), 2);
        QCOMPARE(c.j->IdInsumo, 100);
        QVERIFY(!vHouveAlteracao);

        c.mensagens.responde(plat::Resposta::Sim);
        c.clica(c.j->paginaPIsemPPB->cmdExcluirInsumo);
        QCOMPARE(Insumos().size(), 1);
        // Deleting insumo 100 also removes its rate row, leaving one insumo and one grid row.
        QCOMPARE(Justificativas(), QStringList());
        QVERIFY(vHouveAlteracao);
        QCOMPARE(c.linhas(), 1);
        QCOMPARE(c.j->IdInsumo, 0);
    }

    // With no insumo loaded (after an include) Alterar and Excluir do nothing; Limpar reloads
    // the first insumo with its key, the buttons waiting for a click.
    void semInsumoCarregado()
    {
        Cenario c([] { Cenario::insumo(100, 10, QStringLiteral("ABC")); });
        c.entra();
        c.escolhe(QStringLiteral("001"));
        c.preenche();
        c.clica(c.j->paginaPIsemPPB->cmdIncluirInsumo);
        QCOMPARE(c.j->IdInsumo, 0);
        vHouveAlteracao = false;
        c.preenche(QStringLiteral("A'B"));
        // The click handlers are called directly, bypassing the buttons' enabled state; with no
        // key loaded, neither one stores, asks or raises the change flag.
        c.j->paginaPIsemPPB->cmdAlterarInsumo_Click();
        c.j->paginaPIsemPPB->cmdExcluirInsumo_Click();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Insumos().size(), 2);
        QVERIFY(!vHouveAlteracao);

        // Clicking row 2 and then Limpar reloads the first insumo (ABC, key 100) and leaves only
        // Incluir enabled.
        c.clicaLinha(2);
        c.clica(c.j->paginaPIsemPPB->cmdLimparInsumo);
        QCOMPARE(c.j->paginaPIsemPPB->txtCodInsPIsemPPB->texto(), QStringLiteral("ABC"));
        QCOMPARE(c.j->IdInsumo, 100);
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
    }

    // ---- lookups

    void consultas()
    {
        Cenario c;
        c.entra();
        c.escolhe(QStringLiteral("001"));
        // The code is typed with surrounding spaces; the lookup receives "A", trimmed.
        c.digita(c.j->paginaPIsemPPB->txtCodInsPIsemPPB, QStringLiteral(" A "));
        QString filtro, chave;
        // The handler records the globals the lookup reads, picks grid row 1 and confirms, which
        // fills in A'B and its name.
        teste::QuandoModalAbrir([&](QWidget* d) {
            filtro = vCodigoPesquisa;
            chave = vOrigemCCI;
            d->findChild<plat::Grade*>(QStringLiteral("grdAssistenteCCI"))->setRow(1);
            d->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        });
        c.clica(c.j->paginaPIsemPPB->cmdAssistenteCodigoControleInternoInsumo_tabPIsemPPB_NFS);
        QCOMPARE(chave, QStringLiteral("insumo"));
        QCOMPARE(filtro, QStringLiteral("A"));
        QCOMPARE(c.j->paginaPIsemPPB->txtCodInsPIsemPPB->texto(), QStringLiteral("A'B"));
        QCOMPARE(c.j->paginaPIsemPPB->txtDescrInsPIsemPPB->texto(), NOME_APOSTROFO);
        // The focus returns to the lookup button, and the product's own fields stay untouched.
        QCOMPARE(c.principal.focusWidget(), c.j->paginaPIsemPPB->cmdAssistenteCodigoControleInternoInsumo_tabPIsemPPB_NFS);
        // The product's own boxes stay as they are.
        QCOMPARE(c.j->paginaPIsemPPB->txtDescrProdInsPIsemPPB->texto(), QStringLiteral("Nome de AB"));

        // A partial NCM is passed as the filter; confirming without choosing a row fills in
        // 87654321 and its description.
        c.digita(c.m(5), QStringLiteral("8765"));
        teste::QuandoModalAbrir([&](QWidget* d) {
            filtro = vCodigoPesquisa;
            chave = vOrigemNCM;
            d->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        });
        c.clica(c.j->paginaPIsemPPB->cmdAssistenteNCMInsumo_tabPIsemPPB_NFS);
        QCOMPARE(chave, QStringLiteral("insumo"));
        QCOMPARE(filtro, QStringLiteral("8765"));
        QCOMPARE(c.m(5)->digitos(), QStringLiteral("87654321"));
        QCOMPARE(c.t(5)->texto(), QStringLiteral("Porcas de aço"));
        QCOMPARE(c.principal.focusWidget(), c.j->paginaPIsemPPB->cmdAssistenteNCMInsumo_tabPIsemPPB_NFS);
    }

    // The sub-page with an item chosen, an insumo loaded and both boxes ticked, for a look.
    void imagem()
    {
        Cenario c([] {
            Cenario::insumo(100, 10, QStringLiteral("AB"), QStringLiteral("12345678"), QStringLiteral("METRO"),
                            QStringLiteral("2,00"), QStringLiteral("3,00"));
        });
        c.entra();
        c.escolhe(QStringLiteral("001"));
        c.clicaLinha(1);
        QCOMPARE(c.caixas(), QStringLiteral("11"));
        // The product code, the insumo name and the NCM description are shown but cannot be
        // edited.
        for (QWidget* w : {static_cast<QWidget*>(c.t(1)), static_cast<QWidget*>(c.j->paginaPIsemPPB->txtDescrInsPIsemPPB),
                           static_cast<QWidget*>(c.t(5))})
            QVERIFY(!w->isEnabled());
        // The picture is taken only when VUT_IMAGENS is set, so ordinary runs only check the
        // state.
        if (qEnvironmentVariableIsSet("VUT_IMAGENS"))
            teste::Captura(c.j, QStringLiteral("insumos_pisemppb_individual"));
    }
};

QTEST_MAIN(TestePIsemPPBInsumosIndividual)
#include "tst_pisemppbinsumosindividual.moc"
