// The "100% Nacional" page of the individual declaration, driven as a user drives it: a
// stored declaration opened in its window, the page chosen by its tab, fields typed, buttons
// and grid rows clicked, the lookups answered.
#include "AmbienteIndividual.h"
#include "DialogoModal.h"
#include "EntradaInteira.h"
#include "MensalTeste.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "declaration/NumeroItemNota.h"
#include "fieldrules/CampoNCM.h"
#include "individual/Itens100NacionalIndividual.h"
#include "individual/Pagina100NacionalIndividual.h"
#include "individual/frmVUTindividualNovo.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "reference/DestinosConsulta.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace vut;

namespace {

// Key of the declaration every scenario stores and opens. NFS is the invoice stored with it, and
// every item row written here points at it through ID_NFS.
const QString ID = QStringLiteral("00007/09");
constexpr qint64 NFS = 40000;
// Names stored in PRODUTO for codes AB and ABC. AB is a prefix of ABC, which
// prefixoAoDigitarExatoAoIncluir relies on to tell a prefix match from an exact one.
const QString NOME_AB = QStringLiteral("Parafuso curto");
const QString NOME_ABC = QStringLiteral("Parafuso comprido");

// Runs one statement on the shared connection cn, binding `valores` to its ? marks in order.
void Executa(const QString& sql, const QVariantList& valores = {}) { ExecutaSQL(cn, Sql(sql, valores)); }

// Reads every row of a query into one string per row, fields joined by '|'. A null field becomes
// "<null>" so it differs from empty text; a row (40000, NULL) gives "40000|<null>".
QStringList Linhas(const QString& sql)
{
    Recordset rs;
    AbreRecordset(cn, Sql(sql), rs);
    QStringList r;
    for (; !rs.eof(); rs.moveNext()) {
        QStringList c;
        for (int i = 0; i < rs.fieldCount(); ++i)
            c << (rs.campo(i).isNull() ? QStringLiteral("<null>") : rs.texto(i));
        r << c.join(QLatin1Char('|'));
    }
    return r;
}

// The invoice's items as this page stores them, in key order.
QStringList Itens()
{
    // Ordered by ID_ITEM so the list order is stable and a row can be picked by index, as value(0)
    // and value(1) do below.
    return Linhas(QStringLiteral("SELECT ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, NM_INT_PROD, CD_NCM_PROD, "
                                 "IND_MOD_INTERNACAO, NM_UNID_MED_PROD FROM ITEM_NFS ORDER BY ID_ITEM"));
}
// The four quantities and values of each ITEM_NFS_100 row, in the same key order as Itens. Index i
// of both lists is the same item only while every item has a values row, which PE items lack.
QStringList Valores()
{
    return Linhas(QStringLiteral("SELECT QT_INT_UNID_NFS, QT_INT_UNID_EST, VL_INT_UNID_NFS, VL_INT_UNID_EST "
                                 "FROM ITEM_NFS_100 ORDER BY ID_ITEM"));
}

// A stored declaration with its invoice 40000 and reference data; `antes` stores the items the
// test needs; then it is opened in its window on the "100% Nacional" page.
struct Cenario : teste::AmbienteIndividual {
    // The declaration's window, set once the constructor has stored everything and opened it.
    frmVUTindividualNovo* j = nullptr;

    // Order matters: the declaration and both products are stored first, then `antes`, then the
    // window opens, so rows written by `antes` are the ones the page loads. Messages and
    // vHouveAlteracao are reset last so later checks see only what follows the opening.
    explicit Cenario(const std::function<void()>& antes = {})
    {
        gravaDeclaracaoComNota(ID, NFS);
        // Inserts PRODUTO rows (AB, NOME_AB) and (ABC, NOME_ABC); the name shown and stored for a
        // code comes from here.
        for (const auto& [codigo, nome] : {std::pair{"AB", NOME_AB}, std::pair{"ABC", NOME_ABC}})
            Executa(QStringLiteral("INSERT INTO PRODUTO VALUES (?, ?)"), {QString::fromUtf8(codigo), nome});
        if (antes)
            antes();
        j = abre(ID);
        // Tab 4 is the page under check; the validation rows below also expect tab() to return 4
        // when this page is shown.
        teste::ClicaAba(j->tabDeclaracao, 4);
        mensagens.limpa();
        vHouveAlteracao = false;
    }

    // A stored item of this page (modality 4, an ITEM_NFS_100 row).
    static void item100(qint64 id, const QString& numero, const QString& codigo, const QString& ncm,
                        const QString& unidade)
    {
        // Writes an item with modality '4' and the name "Nome de <code>", which differs from
        // PRODUTO's names. This is how alteraNumero tells the stored name ("Nome de AB") from a
        // looked-up one (NOME_AB).
        Executa(QStringLiteral("INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, NM_INT_PROD, "
                               "CD_NCM_PROD, IND_MOD_INTERNACAO, NM_UNID_MED_PROD) VALUES (?, ?, ?, ?, ?, ?, '4', ?)"),
                {id, NFS, numero, codigo, QStringLiteral("Nome de ") + codigo, ncm, unidade});
        // Fixed text values with comma decimals. The entry shows them as commercial 3,00000, unit
        // value 5,0000000 and statistical 4,00000, so QT_INT_UNID_EST maps to field 3 and
        // VL_INT_UNID_NFS to field 2. The '6,00' has no field on this page.
        Executa(QStringLiteral("INSERT INTO ITEM_NFS_100 (ID_ITEM, QT_INT_UNID_NFS, QT_INT_UNID_EST, VL_INT_UNID_NFS, "
                               "VL_INT_UNID_EST) VALUES (?, '3,00000', '4,00000', '5,0000000', '6,00')"),
                {id});
    }
    // A PE item of the same invoice, its number padded as the PE page stores it.
    static void itemPE(const QString& numero)
    {
        // ID_ITEM is left to the database and no ITEM_NFS_100 row is written, so Valores never
        // lists this item, while Itens does.
        Executa(QStringLiteral("INSERT INTO ITEM_NFS (ID_NFS, NR_ITEM_NF_SAIDA, IND_MOD_INTERNACAO) VALUES (?, ?, '1')"),
                {NFS, numero});
    }

    // The page's item grid; row 0 is the header, as the first check in incluiGravaEListaOItem
    // shows.
    plat::Grade* grade() const { return j->pagina100Nacional->grdConsultaNotaFiscalSaida_tab100NacionalIndividual; }
    // Data rows only: the header row is not counted, so an empty grid gives 0.
    int linhas() const { return grade()->rows() - 1; }
    // Cell texts of row r, header included when r is 0.
    QStringList linha(int r) const { return teste::LinhaDaGrade(grade(), r); }
    void clica(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    void digita(plat::CampoTexto* campo, const QString& texto) { teste::Digita(campo, texto); }
    // The widget holding application focus, used to check where a message leaves the cursor.
    QWidget* foco() const { return QApplication::focusWidget(); }

    // An entry that passes the validation: item 7, NCM 1234.56.78, product ABC, UNIDADE,
    // 12 (commercial), 1234,5 (unit value), 8,5 (statistical).
    void preencheValido(const QString& numero = QStringLiteral("7"), const QString& codigo = QStringLiteral("ABC"))
    {
        // Fields are typed in the order the validation checks them: number, NCM, product, unit,
        // then the three amounts.
        digita(j->pagina100Nacional->txt100NacionalIndividual[0], numero);
        digita(j->pagina100Nacional->msk100NacionalIndividual[0], QStringLiteral("12345678"));
        digita(j->pagina100Nacional->txtCodProd100N, codigo);
        teste::Escolhe(j->pagina100Nacional->cboUnidade100, QStringLiteral("UNIDADE"));
        digita(j->pagina100Nacional->msk100NacionalIndividual[1], QStringLiteral("12"));
        digita(j->pagina100Nacional->msk100NacionalIndividual[2], QStringLiteral("1234,5"));
        digita(j->pagina100Nacional->msk100NacionalIndividual[3], QStringLiteral("8,5"));
    }
    // Ten values: item number, NCM digits, NCM description, product code, product name, unit,
    // commercial quantity, unit value, statistical quantity, and the unit display box. The count
    // matches ENTRADA_VAZIA.
    QStringList entrada() const
    {
        return {j->pagina100Nacional->txt100NacionalIndividual[0]->texto(), j->pagina100Nacional->msk100NacionalIndividual[0]->digitos(),
                j->pagina100Nacional->txt100NacionalIndividual[4]->texto(), j->pagina100Nacional->txtCodProd100N->texto(), j->pagina100Nacional->txtDescrProd100N->texto(),
                j->pagina100Nacional->cboUnidade100->texto(),               j->pagina100Nacional->msk100NacionalIndividual[1]->texto(),
                j->pagina100Nacional->msk100NacionalIndividual[2]->texto(), j->pagina100Nacional->msk100NacionalIndividual[3]->texto(),
                j->pagina100Nacional->txtdisplay100->texto()};
    }
    // One character per button, Incluir, Alterar, Excluir, Limpar, '1' when enabled. "1000" means
    // only Incluir is enabled; "1111" means all four are.
    QString botoes() const
    {
        QString r;
        for (QPushButton* b : {j->pagina100Nacional->cmdIncluir_tab100NacionalIndividual, j->pagina100Nacional->cmdAlterar_tab100NacionalIndividual,
                               j->pagina100Nacional->cmdExcluir_tab100NacionalIndividual, j->pagina100Nacional->cmdLimpar_tab100NacionalIndividual})
            r += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return r;
    }
};

// Ten empty strings, the state entrada() returns once the page has emptied its entry.
const QStringList ENTRADA_VAZIA(10, QString());

} // namespace

class TesteNacional100Individual : public QObject {
    Q_OBJECT

private slots:
    // Resets the global change flag before every slot, including guardaDaNCM, which builds no
    // Cenario.
    void init() { vHouveAlteracao = false; }

    // Includes one valid entry into an empty grid and follows it to the database, the grid, the
    // change flag and the emptied entry.
    void incluiGravaEListaOItem()
    {
        Cenario c;
        QCOMPARE(c.linhas(), 0);
        // Header row of fourteen columns; only the first five carry titles.
        QCOMPARE(c.linha(0), (QStringList{"", "Item", "Código do Produto", "Quantidade", "NCM", "", "", "", "", "",
                                          "", "", "", ""}));
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
        c.preencheValido();
        // The NCM description, product name and display unit KG were filled by lookups while
        // typing, not typed.
        QCOMPARE(c.entrada(), (QStringList{"7", "12345678", "Parafusos de aço", "ABC", NOME_ABC, "UNIDADE", "12",
                                           "1234,5", "8,5", "KG"}));
        c.clica(c.j->pagina100Nacional->cmdIncluir_tab100NacionalIndividual);

        QCOMPARE(c.mensagens.textos(), QStringList());
        // The stored name comes from PRODUTO for code ABC and the modality is '4', as for
        // item100's rows.
        QCOMPARE(Itens(), QStringList{"40000|7|ABC|" + NOME_ABC + "|12345678|4|UNIDADE"});
        // Quantities are kept with five decimals and the unit value with seven. VL_INT_UNID_EST
        // stays null because the page writes nothing to it.
        QCOMPARE(Valores(), QStringList{"12,00000|8,50000|1234,5000000|<null>"});
        QVERIFY(vHouveAlteracao);
        // The key is assigned by the database, so it is read back to compare with the grid's
        // hidden column.
        const QString id = Linhas(QStringLiteral("SELECT ID_ITEM FROM ITEM_NFS")).value(0);
        QCOMPARE(c.linhas(), 1);
        // Column 9 holds the item key and column 10 the product name. The NCM is shown formatted,
        // 12345678 becoming 1234.56.78.
        QCOMPARE(c.linha(1), (QStringList{"", "7", "ABC", "12,00000", "1234.56.78", "UNIDADE", "1234,5000000",
                                          "8,50000", "", id, NOME_ABC, "1234", "AB", "40000"}));
        QCOMPARE(c.entrada(), ENTRADA_VAZIA);
        // After the include the page keeps no selected item: the key is 0 and only Incluir is
        // enabled.
        QCOMPARE(c.j->idItem100Nacional, 0);
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
    }

    // Each check in its order: the fields before it valid, its own field failing.
    void validacao_data()
    {
        QTest::addColumn<int>("passo");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        QTest::addColumn<bool>("selecionaPagina");
        const QString ncm = QStringLiteral("cmdAssistenteNCM_tab100Nacional_Individual");
        const QString produto = QStringLiteral("cmdAssistenteCodigoControleInterno_tab100Nacional_Individual");
        // Focus names such as "txt100NacionalIndividual(0)" are resolved to widgets by
        // teste::Controle.
        QTest::newRow("1 item") << 1 << "ABC" << msg::ITEM_VAZIO_100I << "txt100NacionalIndividual(0)" << false;
        QTest::newRow("2 NCM vazia") << 2 << "ABC" << msg::NCM_VAZIO_100I << ncm << false;
        QTest::newRow("3 NCM desconhecida") << 3 << "ABC" << msg::NCM_INVALIDO_100I << ncm << false;
        QTest::newRow("4 código vazio") << 4 << "ABC" << msg::PRODUTO_VAZIO_100I << produto << false;
        // Step 5 fails through the unknown code "ZZ" itself, so it alone brings the page forward;
        // `esvazia` has no action for it.
        QTest::newRow("5 código desconhecido") << 5 << "ZZ" << msg::PRODUTO_INVALIDO_100I << produto << true;
        QTest::newRow("6 unidade") << 6 << "AB" << msg::UNIDADE_VAZIA_100I << "cboUnidade100" << false;
        // Blanks around a code typed are no part of it.
        QTest::newRow("6 unidade, código com branco") << 6 << " AB" << msg::UNIDADE_VAZIA_100I << "cboUnidade100" << false;
        QTest::newRow("7 quant. comercial") << 7 << "AB" << msg::QT_COMERCIAL_VAZIA_100I << "msk100NacionalIndividual(1)"
                                            << false;
        QTest::newRow("8 valor") << 8 << "AB" << msg::VALOR_VAZIO_100I << "msk100NacionalIndividual(2)" << false;
        QTest::newRow("9 quant. estatística") << 9 << "AB" << msg::QT_ESTATISTICA_VAZIA_100I
                                              << "msk100NacionalIndividual(3)" << false;
    }
    // Each row empties or spoils only its own field after a fully valid entry, so the first
    // failing check is the row's step.
    void validacao()
    {
        QFETCH(int, passo);
        QFETCH(QString, codigo);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        QFETCH(bool, selecionaPagina);
        Cenario c;
        frmVUTindividualNovo* j = c.j;
        c.preencheValido(QStringLiteral("7"), codigo);
        // Step 3 writes the unknown NCM 99999999 instead of clearing the field, and step 6 clears
        // the unit by index -1, since a list cannot be typed empty.
        const QList<std::pair<int, std::function<void()>>> esvazia = {
            {1, [&] { c.digita(j->pagina100Nacional->txt100NacionalIndividual[0], QString()); }},
            {2, [&] { c.digita(j->pagina100Nacional->msk100NacionalIndividual[0], QString()); }},
            {3, [&] { c.digita(j->pagina100Nacional->msk100NacionalIndividual[0], QStringLiteral("99999999")); }},
            {4, [&] { c.digita(j->pagina100Nacional->txtCodProd100N, QString()); }},
            {6, [&] { j->pagina100Nacional->cboUnidade100->setListIndex(-1); }},
            {7, [&] { c.digita(j->pagina100Nacional->msk100NacionalIndividual[1], QString()); }},
            {8, [&] { c.digita(j->pagina100Nacional->msk100NacionalIndividual[2], QString()); }},
            {9, [&] { c.digita(j->pagina100Nacional->msk100NacionalIndividual[3], QString()); }},
        };
        // Runs the one action whose step matches; for step 5 none runs.
        for (const auto& [p, acao] : esvazia)
            if (p == passo)
                acao();
        // Drops messages raised while typing, such as the not-found NCM message of step 3, so only
        // the validation's message is counted.
        c.mensagens.limpa();

        // Run from another page, only step 5 brings this one forward.
        j->tabDeclaracao->setTab(0);
        // Called from tab 0 it must return false and raise exactly one critical message titled
        // TITULO_SISTEMA.
        QVERIFY(!j->pagina100Nacional->ValidaDados100Nacional());
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        QCOMPARE(j->tabDeclaracao->tab(), selecionaPagina ? 4 : 0);
        // Tab 4 is shown again before the focus check so the failing control's page is current.
        j->tabDeclaracao->setTab(4);
        QCOMPARE(c.foco(), teste::Controle(j, foco));

        c.mensagens.limpa();
        // The same failure through Incluir: the same message, no item stored, and the change flag
        // left false.
        c.clica(j->pagina100Nacional->cmdIncluir_tab100NacionalIndividual);
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(Itens(), QStringList());
        QVERIFY(!vHouveAlteracao);
    }

    // While typing, a code that begins another product's code shows no name; the include
    // looks it up exactly and stores that product's name.
    void prefixoAoDigitarExatoAoIncluir()
    {
        // The code "AB" is typed; while typing it matches the start of ABC, so no name is shown.
        Cenario c;
        c.preencheValido(QStringLiteral("7"), QStringLiteral("AB"));
        QCOMPARE(c.j->pagina100Nacional->txtDescrProd100N->texto(), QString());
        c.clica(c.j->pagina100Nacional->cmdIncluir_tab100NacionalIndividual);
        QCOMPARE(c.mensagens.textos(), QStringList());
        // Fields 2 and 3 of the stored row are code and name; the exact lookup at include time
        // stored NOME_AB.
        QCOMPARE(Itens().value(0).section(QLatin1Char('|'), 2, 3), QStringLiteral("AB|") + NOME_AB);
    }

    // The number is free in the whole invoice, compared as a whole number; the stored forms
    // stay as each page stores them.
    void numeroDoItem_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("recusado");
        QTest::newRow("sem zeros") << "5" << true;
        QTest::newRow("com zeros") << "005" << true;
        QTest::newRow("outros zeros") << "05" << true;
        QTest::newRow("livre") << "50" << false;
    }
    void numeroDoItem()
    {
        QFETCH(QString, digitado);
        QFETCH(bool, recusado);
        // The PE item goes in through `antes` so it exists when the window opens.
        Cenario c([] { Cenario::itemPE(QStringLiteral("005")); });
        c.preencheValido(digitado);
        c.clica(c.j->pagina100Nacional->cmdIncluir_tab100NacionalIndividual);
        if (recusado) {
            QCOMPARE(c.mensagens.textos(), QStringList{msg::ITEM_JA_INCLUIDO});
            QCOMPARE(c.foco(), c.j->pagina100Nacional->txt100NacionalIndividual[0]);
            // Only the PE row remains; nothing was written for the refused number.
            QCOMPARE(Itens().size(), 1);
            QVERIFY(!vHouveAlteracao);
        } else {
            QCOMPARE(c.mensagens.textos(), QStringList());
            // The new row sorts after the PE row by key, and its number is stored as typed, e.g.
            // "50", not padded like "005".
            QCOMPARE(Itens().value(1).section(QLatin1Char('|'), 1, 1), digitado);
        }
    }

    // Rows traced through MesmoNumeroItem: " 12" and "012 " match once blanks and leading zeros
    // go, "0" and "000" both are zero, and "A" against "a" do not match.
    void mesmoNumero_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("mesmo");
        QTest::newRow("zeros à esquerda") << "5" << "005" << true;
        QTest::newRow("brancos") << " 12" << "012 " << true;
        QTest::newRow("outro") << "5" << "50" << false;
        QTest::newRow("zero") << "0" << "000" << true;
        QTest::newRow("texto") << "A" << "a" << false;
    }
    void mesmoNumero()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, mesmo);
        // Called directly, with no window, on the two strings.
        QCOMPARE(MesmoNumeroItem(a, b), mesmo);
    }

    // Altering: a kept number, or the same one with other leading zeros, is not tested; a
    // number taken by another item is refused; a blank one stops at the validation.
    void alteraNumero_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("o mesmo") << "5" << "";
        QTest::newRow("o mesmo com zeros") << "005" << "";
        QTest::newRow("ocupado por item PE") << "6" << msg::ITEM_JA_INCLUIDO;
        QTest::newRow("ocupado com zeros") << "06" << msg::ITEM_JA_INCLUIDO;
        QTest::newRow("livre") << "9" << "";
        QTest::newRow("vazio") << "" << msg::ITEM_VAZIO_100I;
    }
    void alteraNumero()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, mensagem);
        // The page's item 300 is numbered 5; the PE item is numbered "006".
        Cenario c([] {
            Cenario::item100(300, QStringLiteral("5"), QStringLiteral("AB"), QStringLiteral("12345678"),
                             QStringLiteral("METRO"));
            Cenario::itemPE(QStringLiteral("006"));
        });
        // The row loaded while the window opened is whole, as the click leaves it: its NCM
        // looked up with no retyping.
        QWidget* pagina = c.j->tabDeclaracao->currentWidget();
        // A snapshot of the entry as loaded at opening. Clicking row 1 must leave it identical,
        // which shows the opening loaded the row completely, NCM description included.
        const QStringList aberta = teste::EstadoDaEntrada(pagina);
        QCOMPARE(c.j->pagina100Nacional->txt100NacionalIndividual[4]->texto(), QStringLiteral("Parafusos de aço"));
        teste::ClicaLinha(c.grade(), 1);
        // The click takes key 300 from the row and enables all four buttons.
        QCOMPARE(c.j->idItem100Nacional, 300);
        QCOMPARE(c.botoes(), QStringLiteral("1111"));
        QCOMPARE(teste::EstadoDaEntrada(pagina), aberta);
        // Loaded from item100's values: commercial 3,00000, unit value 5,0000000, statistical
        // 4,00000. The name is the stored "Nome de AB", not PRODUTO's.
        QCOMPARE(c.entrada(), (QStringList{"5", "12345678", "Parafusos de aço", "AB", "Nome de AB", "METRO", "3,00000",
                                           "5,0000000", "4,00000", "KG"}));
        c.digita(c.j->pagina100Nacional->txt100NacionalIndividual[0], digitado);
        // The commercial quantity becomes 2 so a successful alter shows in Valores' first field.
        c.digita(c.j->pagina100Nacional->msk100NacionalIndividual[1], QStringLiteral("2"));
        c.clica(c.j->pagina100Nacional->cmdAlterar_tab100NacionalIndividual);
        if (mensagem.isEmpty()) {
            QCOMPARE(c.mensagens.textos(), QStringList());
            // On success the number is stored as typed (e.g. "005") and the name is replaced by
            // PRODUTO's NOME_AB through the lookup.
            QCOMPARE(Itens().value(0), "40000|" + digitado + "|AB|" + NOME_AB + "|12345678|4|METRO");
            // '6,00' in VL_INT_UNID_EST survives: the alter leaves the column the page has no
            // field for.
            QCOMPARE(Valores().value(0), QStringLiteral("2,00000|4,00000|5,0000000|6,00"));
            QVERIFY(vHouveAlteracao);
            // A successful alter empties the entry and drops the key, as an include does.
            QCOMPARE(c.j->idItem100Nacional, 0);
            QCOMPARE(c.entrada(), ENTRADA_VAZIA);
        } else {
            QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
            QCOMPARE(c.foco(), c.j->pagina100Nacional->txt100NacionalIndividual[0]);
            // A refused alter leaves the stored row exactly as item100 wrote it.
            QCOMPARE(Itens().value(0), "40000|5|AB|Nome de AB|12345678|4|METRO");
            QVERIFY(!vHouveAlteracao);
        }
    }

    // Both the number and the NCM are blank; the number's message comes first and takes the focus.
    void incluiSemNumero()
    {
        Cenario c;
        c.preencheValido(QString());
        c.digita(c.j->pagina100Nacional->msk100NacionalIndividual[0], QString());
        c.clica(c.j->pagina100Nacional->cmdIncluir_tab100NacionalIndividual);
        // The blank number is reported before the validation would report the NCM.
        QCOMPARE(c.mensagens.textos(), QStringList{msg::ITEM_VAZIO_100I});
        QCOMPARE(c.foco(), c.j->pagina100Nacional->txt100NacionalIndividual[0]);
    }

    // Leaving a field: the zero message and the set's format message, the focus kept.
    // `carregado` is written first; the typed text goes in at `posicao` (-1: replacing all).
    void saidaDosCampos_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("carregado");
        QTest::addColumn<int>("posicao");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mensagem");
        const QString formato95 = QStringLiteral("Formato inválido! Devem ser no máximo 9 inteiros e 5 decimais!");
        QTest::newRow("item zero") << "txt100NacionalIndividual(0)" << "" << -1 << "00" << msg::MAIOR_QUE_ZERO;
        QTest::newRow("quantidade zero") << "msk100NacionalIndividual(1)" << "" << -1 << "0" << msg::MAIOR_QUE_ZERO;
        QTest::newRow("vírgula só") << "msk100NacionalIndividual(3)" << "" << -1 << "," << msg::MAIOR_QUE_ZERO;
        QTest::newRow("valor zero") << "msk100NacionalIndividual(2)" << "" << -1 << "0,0" << msg::MAIOR_QUE_ZERO;
        QTest::newRow("dez inteiros") << "msk100NacionalIndividual(1)" << "123456789,1" << 9 << "7" << formato95;
        QTest::newRow("valor quatorze inteiros")
            << "msk100NacionalIndividual(2)" << "1234567890123,1" << 13 << "7"
            << "Formato inválido! Devem ser no máximo 13 inteiros e 7 decimais!";
    }
    // With posicao -1 the whole text is replaced. Otherwise the field gets focus, is loaded, and
    // keys go in at the cursor, so the field's own key handling runs.
    void saidaDosCampos()
    {
        QFETCH(QString, campo);
        QFETCH(QString, carregado);
        QFETCH(int, posicao);
        QFETCH(QString, digitado);
        QFETCH(QString, mensagem);
        Cenario c;
        auto* w = qobject_cast<plat::CampoTexto*>(teste::Controle(c.j, campo));
        QVERIFY(w);
        if (posicao < 0) {
            c.digita(w, digitado);
        } else {
            w->setFocus(Qt::TabFocusReason);
            w->defineTexto(carregado);
            w->setCursorPosition(posicao);
            QTest::keyClicks(w, digitado);
        }
        // Tab leaves the field. The single message is checked, focus stays on the field, and the
        // window stays on tab 4.
        QTest::keyClick(w, Qt::Key_Tab);
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.foco(), w);
        QCOMPARE(c.j->tabDeclaracao->tab(), 4);
    }

    // The last NCM digit goes in as a keystroke; with it the description and the unit KG appear.
    void ncmAusente()
    {
        Cenario c;
        c.digita(c.j->pagina100Nacional->txt100NacionalIndividual[0], QStringLiteral("1"));
        c.digita(c.j->pagina100Nacional->msk100NacionalIndividual[0], QStringLiteral("1234567"));
        QTest::keyClick(c.j->pagina100Nacional->msk100NacionalIndividual[0], Qt::Key_8);
        QCOMPARE(c.j->pagina100Nacional->txt100NacionalIndividual[4]->texto(), QStringLiteral("Parafusos de aço"));
        QCOMPARE(c.j->pagina100Nacional->txtdisplay100->texto(), QStringLiteral("KG"));
        // An unknown code raises one "Código NCM não encontrado!" message, keeps focus and the
        // page, and blanks both boxes. Incluir then reports NCM_INVALIDO_100I.
        c.digita(c.j->pagina100Nacional->msk100NacionalIndividual[0], QStringLiteral("99999999"));
        QCOMPARE(c.mensagens.textos(), QStringList{QStringLiteral("Código NCM não encontrado!")});
        QCOMPARE(c.foco(), c.j->pagina100Nacional->msk100NacionalIndividual[0]);
        QCOMPARE(c.j->tabDeclaracao->tab(), 4);
        QCOMPARE(c.j->pagina100Nacional->txt100NacionalIndividual[4]->texto(), QString());
        QCOMPARE(c.j->pagina100Nacional->txtdisplay100->texto(), QString());
        c.mensagens.limpa();
        c.clica(c.j->pagina100Nacional->cmdIncluir_tab100NacionalIndividual);
        QCOMPARE(c.mensagens.textos(), QStringList{msg::NCM_INVALIDO_100I});

        // Emptied, the NCM blanks both boxes.
        c.digita(c.j->pagina100Nacional->msk100NacionalIndividual[0], QStringLiteral("87654321"));
        QCOMPARE(c.j->pagina100Nacional->txtdisplay100->texto(), QStringLiteral("UN"));
        c.digita(c.j->pagina100Nacional->msk100NacionalIndividual[0], QString());
        QCOMPARE(c.j->pagina100Nacional->txt100NacionalIndividual[4]->texto(), QString());
        QCOMPARE(c.j->pagina100Nacional->txtdisplay100->texto(), QString());
    }

    // Item 300 is complete. Item 301 has NCM 11112222, which NCM_ITEM lacks, and unit SUMIDA,
    // which the unit table lacks.
    void excluiLimpa()
    {
        Cenario c([] {
            Cenario::item100(300, QStringLiteral("1"), QStringLiteral("AB"), QStringLiteral("12345678"),
                             QStringLiteral("METRO"));
            // An NCM code missing from NCM_ITEM: listed, and deletable.
            Cenario::item100(301, QStringLiteral("2"), QStringLiteral("ABC"), QStringLiteral("11112222"),
                             QStringLiteral("SUMIDA"));
        });
        QCOMPARE(c.linhas(), 2);
        // Columns 1 to 4 are number, code, commercial quantity and formatted NCM; row 2 is listed
        // although its NCM is unknown.
        QCOMPARE(c.linha(2).mid(1, 4), (QStringList{"2", "ABC", "3,00000", "1111.22.22"}));
        // Opened, row 1 was loaded without looking its NCM up.
        QCOMPARE(c.j->idItem100Nacional, 300);
        QCOMPARE(c.j->pagina100Nacional->txt100NacionalIndividual[0]->texto(), QStringLiteral("1"));

        // Clicking row 2 looks its NCM up, so unlike the opening it reports the unknown code.
        teste::ClicaLinha(c.grade(), 2);
        QCOMPARE(c.mensagens.textos(), QStringList{QStringLiteral("Código NCM não encontrado!")});
        // A unit the table no longer holds is still offered with the declaration's, and shown.
        QCOMPARE(c.j->pagina100Nacional->cboUnidade100->texto(), QStringLiteral("SUMIDA"));
        c.mensagens.limpa();

        // Answering No to the confirmation deletes nothing and leaves the change flag false.
        c.mensagens.responde(plat::Resposta::Nao);
        c.clica(c.j->pagina100Nacional->cmdExcluir_tab100NacionalIndividual);
        QCOMPARE(c.mensagens.textos(), QStringList{QStringLiteral("Deseja realmente excluir?")});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Informacao);
        QCOMPARE(c.mensagens.ultima().botoes, plat::Botoes::SimNao);
        QCOMPARE(Itens().size(), 2);
        QVERIFY(!vHouveAlteracao);

        // Answering Yes deletes item 301, sets the flag, and resets key, entry and buttons as an
        // include does.
        c.mensagens.responde(plat::Resposta::Sim);
        c.clica(c.j->pagina100Nacional->cmdExcluir_tab100NacionalIndividual);
        QVERIFY(vHouveAlteracao);
        QCOMPARE(Itens().size(), 1);
        QCOMPARE(Valores().size(), 1); // the cascade took its values
        QCOMPARE(c.linhas(), 1);
        QCOMPARE(c.j->idItem100Nacional, 0);
        QCOMPARE(c.entrada(), ENTRADA_VAZIA);
        QCOMPARE(c.botoes(), QStringLiteral("1000"));

        // Limpar: emptied, then the reload shows row 1 again with its key, the three disabled.
        teste::ClicaLinha(c.grade(), 1);
        c.digita(c.j->pagina100Nacional->txtCodProd100N, QStringLiteral("ABC"));
        c.clica(c.j->pagina100Nacional->cmdLimpar_tab100NacionalIndividual);
        QCOMPARE(c.j->pagina100Nacional->txtCodProd100N->texto(), QStringLiteral("AB"));
        QCOMPARE(c.j->idItem100Nacional, 300);
        QCOMPARE(c.botoes(), QStringLiteral("1000"));

        // Alter and delete with no key do nothing.
        c.j->idItem100Nacional = 0;
        c.mensagens.limpa();
        c.j->pagina100Nacional->cmdExcluir_tab100NacionalIndividual_Click();
        c.j->pagina100Nacional->cmdAlterar_tab100NacionalIndividual_Click();
        QCOMPARE(c.mensagens.quantidade(), 0);
        QCOMPARE(Itens().size(), 1);
    }

    // The stored declaration opened: an NCM of the row loaded that the table lacks is reported
    // to no one meanwhile.
    void aberturaGuardaANCM()
    {
        Cenario c([] {
            Cenario::item100(300, QStringLiteral("1"), QStringLiteral("AB"), QStringLiteral("11112222"),
                             QStringLiteral("METRO"));
        });
        QCOMPARE(c.linhas(), 1);
        QCOMPARE(c.mensagens.quantidade(), 0);
        QCOMPARE(c.j->pagina100Nacional->msk100NacionalIndividual[0]->digitos(), QStringLiteral("11112222"));
        QCOMPARE(c.j->pagina100Nacional->txt100NacionalIndividual[4]->texto(), QString());
    }

    // The field rule's guard: off by default (the monthly fields), on while its predicate says so;
    // either way the description follows the code, and only an unknown code's message waits.
    void guardaDaNCM()
    {
        teste::BancoTeste banco;
        teste::Mensagens mensagens;
        Executa(QStringLiteral("INSERT INTO NCM_ITEM VALUES ('12345678', 'Parafusos', 'KG')"));
        // Stays true throughout, so the guard is active on the second pass.
        bool carregando = true;
        // A fresh field and description box for each pass, so no rule applied in the first pass
        // remains.
        for (bool comGuarda : {false, true}) {
            plat::CampoMascarado campo;
            QLineEdit descricao;
            ParametrosNCM p;
            p.descricao = &descricao;
            if (comGuarda)
                p.carregando = [&carregando] { return carregando; };
            CampoNCM::Aplica(&campo, p);
            campo.defineTexto(QStringLiteral("12345678"));
            QCOMPARE(descricao.text(), QStringLiteral("Parafusos"));
            mensagens.limpa();
            campo.defineTexto(QStringLiteral("99999999"));
            QCOMPARE(descricao.text(), QString());
            QCOMPARE(mensagens.quantidade(), comGuarda ? 0 : 1);
        }
    }

    // Drives both assistants through their modal dialogs, checking the filter and origin key each
    // dialog receives and what is written back.
    void consultas()
    {
        Cenario c;
        // The blanks around " A " are not passed on; the filter the dialog reads is "A".
        c.digita(c.j->pagina100Nacional->txtCodProd100N, QStringLiteral(" A "));
        QString filtro, chave;
        // The handler runs when the modal opens. It reads the globals the page set before opening
        // it, picks row 2 of the dialog's grid and confirms.
        teste::QuandoModalAbrir([&](QWidget* d) {
            filtro = vCodigoPesquisa;
            chave = vOrigemCCI;
            auto* g = d->findChild<plat::Grade*>(QStringLiteral("grdAssistenteCCI"));
            g->setRow(2);
            d->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        });
        c.clica(c.j->pagina100Nacional->cmdAssistenteCodigoControleInterno_tab100Nacional_Individual);
        QCOMPARE(chave, QStringLiteral("produto100Nacional"));
        QCOMPARE(filtro, QStringLiteral("A"));
        // The chosen code fills the field and its name fills the description; focus returns to the
        // assistant button.
        QCOMPARE(c.j->pagina100Nacional->txtCodProd100N->texto(), QStringLiteral("ABC"));
        QCOMPARE(c.j->pagina100Nacional->txtDescrProd100N->texto(), NOME_ABC);
        QCOMPARE(c.principal.focusWidget(), c.j->pagina100Nacional->cmdAssistenteCodigoControleInterno_tab100Nacional_Individual);

        // The partial "8765" becomes the NCM dialog's filter. OK is pressed with the dialog's own
        // selection, which yields 87654321 with its description and unit.
        c.digita(c.j->pagina100Nacional->msk100NacionalIndividual[0], QStringLiteral("8765"));
        teste::QuandoModalAbrir([&](QWidget* d) {
            filtro = vCodigoPesquisa;
            chave = vOrigemNCM;
            d->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        });
        c.clica(c.j->pagina100Nacional->cmdAssistenteNCM_tab100Nacional_Individual);
        // Both assistants report the same origin key "produto100Nacional".
        QCOMPARE(chave, QStringLiteral("produto100Nacional"));
        QCOMPARE(filtro, QStringLiteral("8765"));
        QCOMPARE(c.j->pagina100Nacional->msk100NacionalIndividual[0]->digitos(), QStringLiteral("87654321"));
        QCOMPARE(c.j->pagina100Nacional->txt100NacionalIndividual[4]->texto(), QStringLiteral("Porcas de aço"));
        QCOMPARE(c.j->pagina100Nacional->txtdisplay100->texto(), QStringLiteral("UN"));
        QCOMPARE(c.principal.focusWidget(), c.j->pagina100Nacional->cmdAssistenteNCM_tab100Nacional_Individual);
    }

    // The save reloads the grid and empties the entry.
    void salvar()
    {
        // Include, select the row, then save. The save reloads the grid, empties the entry and
        // selects row 1 again.
        Cenario c;
        c.preencheValido();
        c.clica(c.j->pagina100Nacional->cmdIncluir_tab100NacionalIndividual);
        teste::ClicaLinha(c.grade(), 1);
        c.salva();
        QCOMPARE(c.linhas(), 1);
        QCOMPARE(c.entrada(), ENTRADA_VAZIA);
        // The reload left row 1's key; the buttons wait for a choice.
        QCOMPARE(QString::number(c.j->idItem100Nacional), c.linha(1).value(9));
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
        // gravado reads what the save wrote; the number is stored as typed.
        QCOMPARE(c.gravado(QStringLiteral("SELECT NR_ITEM_NF_SAIDA FROM ITEM_NFS")), QStringList{"7"});
    }

    // Sizes the window to its hint, selects row 1, captures an image, and checks that the main
    // entry fields and the grid are visible.
    void aparencia()
    {
        Cenario c([] {
            Cenario::item100(300, QStringLiteral("1"), QStringLiteral("AB"), QStringLiteral("12345678"),
                             QStringLiteral("METRO"));
        });
        c.j->resize(c.j->sizeHint());
        teste::ClicaLinha(c.grade(), 1);
        teste::Captura(c.j);
        for (QWidget* w : std::initializer_list<QWidget*>{c.j->pagina100Nacional->txt100NacionalIndividual[0], c.j->pagina100Nacional->txtCodProd100N,
                                                           c.j->pagina100Nacional->msk100NacionalIndividual[2], c.grade()})
            QVERIFY(w->isVisible());
    }
};

// Creates the application object the widgets need and runs every private slot in order.
QTEST_MAIN(TesteNacional100Individual)
#include "tst_nacional100individual.moc"
