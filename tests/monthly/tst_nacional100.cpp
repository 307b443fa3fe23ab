// The "100% Nacional" page of the monthly declaration, driven as a user drives it: a stored
// declaration opened in its window, the page chosen by its tab, fields typed, buttons and grid
// rows clicked, the lookups answered.
#include "platform/BotaoComando.h"
#include "ApoioTeste.h"
#include "DialogoModal.h"
#include "MensalTeste.h"
#include "EntradaInteira.h"

#include "assistant/frmAssistenteVUT.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "monthly/DadosGeraisMensal.h"
#include "monthly/Itens100Nacional.h"
#include "monthly/Pagina100Nacional.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "reference/DestinosConsulta.h"

#include <QApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

using namespace vut;

namespace {

using teste::NOME_AB;
using teste::NOME_ABC;
using teste::NOME_P2;

void Executa(const QString& sql, const QVariantList& valores = {})
{
    ExecutaSQL(cn, Sql(sql, valores));
}

// The stored items of modality 4, in key order, each as its columns joined by "|".
QStringList Itens(const QString& idMicro)
{
    Recordset rs;
    int qtd = 0;
    AbreRecordset(cn,
                  Sql(QStringLiteral("SELECT ID_VUT_MICRO, CD_INT_PRODUTO, NM_INT_PRODUTO, CD_NCM_PRODUTO, "
                                     "NM_UNID_MED_PROD, NM_UNID_MED_EST, IND_MOD_INTERNACAO, QT_PROD_UNID_PROD, "
                                     "QT_PROD_UNID_EST, VL_PROD_UNID_PROD FROM ITEM_VUT_MEN WHERE ID_VUT_MICRO = ? "
                                     "ORDER BY ID_ITEM_VUT"),
                      {idMicro}),
                  rs, &qtd);
    QStringList r;
    for (; qtd > 0 && !rs.eof(); rs.moveNext()) {
        QStringList c;
        for (int i = 0; i < rs.fieldCount(); ++i)
            c << (rs.campo(i).isNull() ? QStringLiteral("<null>") : rs.texto(i));
        r << c.join(QLatin1Char('|'));
    }
    return r;
}

QString MaiorId()
{
    Recordset rs;
    AbreRecordset(cn, Sql(QStringLiteral("SELECT MAX(ID_ITEM_VUT) FROM ITEM_VUT_MEN")), rs);
    return rs.texto(0);
}

// A stored monthly declaration with reference data, opened in its window on the
// "100% Nacional" page.
struct Cenario : teste::MensalAberta {
    Pagina100Nacional* p = nullptr;

    // `itens`: rows stored with the declaration before it is opened (code, NCM, unit and,
    // when not 4, the modality).
    explicit Cenario(const QList<QStringList>& itens = {})
        : MensalAberta(Pagina100Nacional::PAGINA, [&itens](const QString& id) {
            for (const QStringList& item : itens)
                Executa(QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, CD_INT_PRODUTO, NM_INT_PRODUTO, "
                                       "CD_NCM_PRODUTO, NM_UNID_MED_PROD, IND_MOD_INTERNACAO, QT_PROD_UNID_PROD, "
                                       "QT_PROD_UNID_EST, VL_PROD_UNID_PROD) VALUES (?, ?, ?, ?, ?, ?, '3,00000', "
                                       "'4,00000', '50,00')"),
                        {id, item.at(0), QStringLiteral("Nome de ") + item.at(0), item.at(1), item.at(2),
                         item.value(3, QStringLiteral("4"))});
        })
    {
        p = janela->pagina100Nacional;
        mensagens.limpa();
    }

    void clicaAba(int pagina) { teste::ClicaAba(janela->tabDeclaracao, pagina); }

    plat::Grade* grade() const { return p->grdConsulta100NacionalMensal; }
    int linhas() const { return grade()->rows() - 1; }
    QString celula(int r, int c) const { return grade()->textMatrix(r, c); }
    QStringList linha(int r) const { return teste::LinhaDaGrade(grade(), r); }
    void clicaLinha(int r) { teste::ClicaLinha(grade(), r); }
    void clica(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    void digita(plat::CampoTexto* campo, const QString& texto) { teste::Digita(campo, texto); }
    void escolheUnidade(const QString& nome) { teste::Escolhe(p->cboUnidade100, nome); }

    // An entry that passes the validation: NCM 1234.56.78, product ABC, 7 KILOGRAMA, 8,5,
    // value 1234,5.
    void preencheValido(const QString& codigo = QStringLiteral("ABC"))
    {
        digita(p->mskNumNCM100, QStringLiteral("12345678"));
        digita(p->txtCodProd100N, codigo);
        digita(p->msk100N[2], QStringLiteral("7"));
        escolheUnidade(QStringLiteral("KILOGRAMA"));
        digita(p->msk100N[0], QStringLiteral("8,5"));
        digita(p->msk100N[1], QStringLiteral("1234,5"));
    }

    QStringList entrada() const
    {
        return {p->mskNumNCM100->texto(),   p->txtDescrNCM100->texto(), p->txtCodProd100N->texto(),
                p->txtDescrProd100N->texto(), p->msk100N[2]->texto(),  p->cboUnidade100->texto(),
                p->msk100N[0]->texto(),     p->txtUnidMedEstatistica->texto(), p->msk100N[1]->texto()};
    }
    QString botoesEdicao() const
    {
        QString r;
        for (QPushButton* b : {p->cmdIncluir_tab100Nacional_Mensal, p->cmdAlterar_tab100Nacional_Mensal,
                               p->cmdExcluir_tab100Nacional_Mensal, p->cmdLimpar_tab100Nacional_Mensal})
            r += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return r;
    }
    QWidget* foco() const { return QApplication::focusWidget(); }
    QWidget* controle(const QString& nome) const
    {
        const qsizetype i = nome.indexOf(QLatin1Char('('));
        if (i < 0)
            return LocalizaCampo(janela, nome);
        return LocalizaCampo(janela, nome.left(i), nome.mid(i + 1, nome.size() - i - 2).toInt());
    }
};

const QStringList ENTRADA_VAZIA = {"", "", "", "", "", "", "", "", ""};

} // namespace

class TesteNacional100 : public QObject {
    Q_OBJECT
private slots:
    // Items of the other modalities belong to other pages.
    void paginaAbreVazia()
    {
        Cenario c({{"AB", "12345678", "CAIXA", "1"}, {"P2", "87654321", "UNIDADE", "3"}});
        QCOMPARE(c.janela->tabDeclaracao->tabText(4), QStringLiteral("100% Nacional"));
        QCOMPARE(c.janela->tabDeclaracao->tab(), 4);
        QCOMPARE(c.linhas(), 0);
        QCOMPARE(c.grade()->cols(), 10);
        QCOMPARE(c.linha(0), (QStringList{"", "", "Código do produto", "Descrição", "Quantidade", "NCM", "", "", "", ""}));
        for (int col : {1, 6, 7, 8, 9})
            QVERIFY(c.grade()->isColumnHidden(col));
        QList<int> larguras;
        for (int col = 0; col < c.grade()->cols(); ++col)
            larguras << c.grade()->colWidth(col);
        QCOMPARE(larguras, (QList<int>{300, 0, 1800, 4605, 1604, 1560, 0, 0, 0, 0}));
        QCOMPARE(c.botoesEdicao(), QStringLiteral("1000"));
        QCOMPARE(c.p->cboUnidade100->listCount(), 3);
        QCOMPARE(c.p->cboUnidade100->listIndex(), -1);
        QVERIFY(!c.p->txtDescrNCM100->isEnabled());
        QVERIFY(!c.p->txtDescrProd100N->isEnabled());
        QVERIFY(!c.p->txtUnidMedEstatistica->isEnabled());
    }

    void incluiGravaEListaOItem()
    {
        Cenario c;
        c.preencheValido();
        QCOMPARE(c.entrada(), (QStringList{"1234.56.78", "Parafusos de aço", "ABC", NOME_ABC, "7", "KILOGRAMA", "8,5",
                                           "KG", "1234,5"}));
        c.clica(c.p->cmdIncluir_tab100Nacional_Mensal);

        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Itens(c.id), QStringList{c.id + "|ABC|" + NOME_ABC +
                                          "|12345678|KILOGRAMA|<null>|4|7,00000|8,50000|1234,50"});
        QVERIFY(vHouveAlteracao);
        QCOMPARE(c.linhas(), 1);
        QCOMPARE(c.linha(1), (QStringList{"", MaiorId(), "ABC", NOME_ABC, "7,00000", "1234.56.78", "KILOGRAMA",
                                          "8,50000", "1234,50", "KG"}));
        // Code on the left, quantity and NCM on the right.
        for (const auto& [col, alinhamento] : {std::pair{2, Qt::AlignLeft}, std::pair{4, Qt::AlignRight},
                                               std::pair{5, Qt::AlignRight}})
            QCOMPARE(c.grade()->cellAlignment(1, col), alinhamento | Qt::AlignVCenter);
        // The grid's reload made row 1 current, then the entry was emptied.
        QCOMPARE(c.janela->iditem100N, MaiorId());
        QCOMPARE(c.entrada(), ENTRADA_VAZIA);
        QCOMPARE(c.botoesEdicao(), QStringLiteral("1000"));

        // The same product once more: refused, nothing written.
        c.preencheValido();
        c.clica(c.p->cmdIncluir_tab100Nacional_Mensal);
        QCOMPARE(c.mensagens.textos(), QStringList{msg::PRODUTO_JA_INCLUIDO});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        QCOMPARE(c.foco(), c.p->cmdIncluir_tab100Nacional_Mensal);
        QCOMPARE(Itens(c.id).size(), 1);
        QCOMPARE(c.linhas(), 1);
    }

    void formasArmazenadas_data()
    {
        QTest::addColumn<QString>("comercial");
        QTest::addColumn<QString>("estatistica");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("gravado");
        QTest::newRow("inteiros") << "7" << "12" << "1234" << "7,00000|12,00000|1234,00";
        QTest::newRow("decimais curtos") << "7,5" << "0,001" << "1234,5" << "7,50000|0,00100|1234,50";
        QTest::newRow("vírgula no fim") << "3," << ",5" << "10," << "3,00000|0,50000|10,00";
        QTest::newRow("máximos") << "123456789,12345" << "987654321,54321" << "1234567890123,99"
                                 << "123456789,12345|987654321,54321|1234567890123,99";
    }
    void formasArmazenadas()
    {
        QFETCH(QString, comercial);
        QFETCH(QString, estatistica);
        QFETCH(QString, valor);
        QFETCH(QString, gravado);
        Cenario c;
        c.preencheValido();
        c.digita(c.p->msk100N[2], comercial);
        c.digita(c.p->msk100N[0], estatistica);
        c.digita(c.p->msk100N[1], valor);
        c.clica(c.p->cmdIncluir_tab100Nacional_Mensal);
        QCOMPARE(c.mensagens.textos(), QStringList());
        const QStringList colunas = Itens(c.id).value(0).split(QLatin1Char('|'));
        QCOMPARE(colunas.mid(7).join(QLatin1Char('|')), gravado);
        QCOMPARE(c.celula(1, 4), gravado.section(QLatin1Char('|'), 0, 0));
    }

    // Each check in its order: the fields before it valid, its own field failing, the fields
    // after it empty. Its message, where the focus goes, and whether it brings the page forward.
    void validacao_data()
    {
        QTest::addColumn<int>("passo");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        QTest::addColumn<bool>("selecionaPagina");
        const QString ncm = QStringLiteral("cmdAssistenteNCM_tab100Nacional_Mensal");
        const QString produto = QStringLiteral("cmdAssistenteCodigoControleInterno_tab100Nacional_Mensal");
        QTest::newRow("1 NCM vazia") << 1 << msg::NCM_VAZIO_100 << ncm << false;
        QTest::newRow("2 NCM desconhecida") << 2 << msg::NCM_INVALIDO_100 << ncm << true;
        QTest::newRow("3 código vazio") << 3 << msg::PRODUTO_VAZIO_100 << produto << true;
        QTest::newRow("4 código desconhecido") << 4 << msg::PRODUTO_INVALIDO_100 << produto << true;
        QTest::newRow("5 quantidade comercial") << 5 << msg::QT_COMERCIAL_VAZIA_100 << "msk100N(2)" << false;
        QTest::newRow("6 unidade") << 6 << msg::UNIDADE_VAZIA_100 << "cboUnidade100" << true;
        QTest::newRow("7 quantidade estatística") << 7 << msg::QT_ESTATISTICA_VAZIA_100 << "msk100N(0)" << false;
        QTest::newRow("8 valor") << 8 << msg::VALOR_VAZIO_100 << "msk100N(1)" << false;
    }
    void validacao()
    {
        QFETCH(int, passo);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        QFETCH(bool, selecionaPagina);
        Cenario c;
        if (passo == 2)
            c.digita(c.p->mskNumNCM100, QStringLiteral("99999999"));
        if (passo > 2)
            c.digita(c.p->mskNumNCM100, QStringLiteral("87654321"));
        if (passo == 4)
            c.digita(c.p->txtCodProd100N, QStringLiteral("ZZZ"));
        if (passo > 4)
            c.digita(c.p->txtCodProd100N, QStringLiteral("P2"));
        if (passo > 5)
            c.digita(c.p->msk100N[2], QStringLiteral("1"));
        if (passo > 6)
            c.escolheUnidade(QStringLiteral("CAIXA"));
        if (passo > 7)
            c.digita(c.p->msk100N[0], QStringLiteral("2"));
        c.mensagens.limpa();

        c.clica(c.p->cmdIncluir_tab100Nacional_Mensal);
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.mensagens.ultima().botoes, plat::Botoes::OK);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        QCOMPARE(c.foco(), c.controle(foco));
        QCOMPARE(Itens(c.id), QStringList());
        QVERIFY(!vHouveAlteracao);

        // Run from another page, the check shows which steps bring this page forward.
        c.clicaAba(1);
        QCOMPARE(c.janela->tabDeclaracao->tab(), 1);
        c.mensagens.limpa();
        QVERIFY(!c.p->ValidaDados100Nacional());
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.janela->tabDeclaracao->tab(), selecionaPagina ? 4 : 1);
    }

    // While typing, a code that begins another product's code shows no name; the include
    // looks it up exactly and stores that product's name.
    void prefixoAoDigitarExatoAoIncluir()
    {
        Cenario c;
        c.preencheValido(QStringLiteral("AB"));
        QCOMPARE(c.p->txtDescrProd100N->texto(), QString());
        c.clica(c.p->cmdIncluir_tab100Nacional_Mensal);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Itens(c.id).value(0).section(QLatin1Char('|'), 1, 2), QStringLiteral("AB|") + NOME_AB);
        QCOMPARE(c.celula(1, 3), NOME_AB);
    }

    void zeroRecusadoComDoisBrancos_data()
    {
        QTest::addColumn<int>("indice");
        QTest::newRow("quantidade estatística") << 0;
        QTest::newRow("valor") << 1;
        QTest::newRow("quantidade comercial") << 2;
    }
    void zeroRecusadoComDoisBrancos()
    {
        QFETCH(int, indice);
        Cenario c;
        c.digita(c.p->msk100N[indice], QStringLiteral("0,0"));
        QTest::keyClick(c.p->msk100N[indice], Qt::Key_Tab);
        QCOMPARE(c.mensagens.textos(), QStringList{QStringLiteral("Este campo  não pode ser igual a zero.")});
        QCOMPARE(c.foco(), c.p->msk100N[indice]);
        QCOMPARE(c.janela->tabDeclaracao->tab(), 4);
    }

    void alteraPelaGrade()
    {
        Cenario c({{"AB", "12345678", "CAIXA"}, {"P2", "87654321", "UNIDADE"}});
        QCOMPARE(c.linhas(), 2);
        // Opening loaded row 1 into the entry; the buttons wait for a row to be chosen.
        QCOMPARE(c.botoesEdicao(), QStringLiteral("1000"));

        c.clicaLinha(2);
        const QString id2 = c.celula(2, 1);
        QCOMPARE(c.janela->iditem100N, id2);
        QCOMPARE(c.botoesEdicao(), QStringLiteral("1111"));
        QCOMPARE(c.entrada(), (QStringList{"8765.43.21", "Porcas de aço", "P2", "Nome de P2", "3,00000", "UNIDADE",
                                           "4,00000", "UN", "50,00"}));

        // Same code: no duplicate test; the name becomes the product's own.
        c.digita(c.p->msk100N[2], QStringLiteral("9"));
        c.clica(c.p->cmdAlterar_tab100Nacional_Mensal);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QVERIFY(vHouveAlteracao);
        QCOMPARE(Itens(c.id).value(1), c.id + "|P2|" + NOME_P2 + "|87654321|UNIDADE|<null>|4|9,00000|4,00000|50,00");
        QCOMPARE(c.entrada(), ENTRADA_VAZIA);
        QCOMPARE(c.foco(), c.p->cmdAssistenteCodigoControleInterno_tab100Nacional_Mensal);
        QCOMPARE(c.botoesEdicao(), QStringLiteral("1000"));

        // To the code of the other listed item: refused.
        c.clicaLinha(2);
        c.digita(c.p->txtCodProd100N, QStringLiteral("AB"));
        c.clica(c.p->cmdAlterar_tab100Nacional_Mensal);
        QCOMPARE(c.mensagens.textos(), QStringList{msg::PRODUTO_JA_INCLUIDO});
        QCOMPARE(c.foco(), c.p->cmdAlterar_tab100Nacional_Mensal);
        QCOMPARE(Itens(c.id).value(1).section(QLatin1Char('|'), 1, 1), QStringLiteral("P2"));

        // To a product not listed: the grid shows the new code with its name.
        c.mensagens.limpa();
        c.digita(c.p->txtCodProd100N, QStringLiteral("ABC"));
        c.clica(c.p->cmdAlterar_tab100Nacional_Mensal);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.celula(2, 1), id2);
        QCOMPARE(c.celula(2, 2), QStringLiteral("ABC"));
        QCOMPARE(c.celula(2, 3), NOME_ABC);
    }

    // The row the opening loads is the entry a click on it leaves; a value changed then alters
    // it.
    void linhaDaAbertura()
    {
        Cenario c({{"AB", "12345678", "CAIXA"}});
        QWidget* pagina = c.janela->tabDeclaracao->currentWidget();
        const QStringList aberta = teste::EstadoDaEntrada(pagina);
        c.clicaLinha(1);
        QCOMPARE(teste::EstadoDaEntrada(pagina), aberta);
        c.digita(c.p->msk100N[2], QStringLiteral("9"));
        c.mensagens.limpa();
        c.clica(c.p->cmdAlterar_tab100Nacional_Mensal);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QVERIFY(vHouveAlteracao);
        QCOMPARE(Itens(c.id).value(0), c.id + "|AB|" + NOME_AB + "|12345678|CAIXA|<null>|4|9,00000|4,00000|50,00");
    }

    // A code in other letters is the same product (the checks take "ab" as AB): it is no
    // second item of it, neither on include nor on alter.
    void duplicadoEmOutraCaixa()
    {
        Cenario c({{"AB", "12345678", "CAIXA"}, {"P2", "87654321", "UNIDADE"}});
        c.preencheValido(QStringLiteral("ab"));
        c.clica(c.p->cmdIncluir_tab100Nacional_Mensal);
        QCOMPARE(c.mensagens.textos(), QStringList{msg::PRODUTO_JA_INCLUIDO});
        QCOMPARE(Itens(c.id).size(), 2);

        c.mensagens.limpa();
        c.clicaLinha(1);
        c.digita(c.p->txtCodProd100N, QStringLiteral("p2"));
        c.clica(c.p->cmdAlterar_tab100Nacional_Mensal);
        QCOMPARE(c.mensagens.textos(), QStringList{msg::PRODUTO_JA_INCLUIDO});
        QCOMPARE(Itens(c.id).value(0).section(QLatin1Char('|'), 1, 1), QStringLiteral("AB"));
    }

    // An apostrophe is just a character of the code: looked up, stored and found again.
    void codigoComApostrofo()
    {
        Cenario c;
        Executa(QStringLiteral("INSERT INTO PRODUTO VALUES ('D''AGUA', 'Caixa d''água')"));
        c.preencheValido(QStringLiteral("D'AGUA"));
        QCOMPARE(c.p->txtDescrProd100N->texto(), QStringLiteral("Caixa d'água"));
        c.clica(c.p->cmdIncluir_tab100Nacional_Mensal);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Itens(c.id).value(0).section(QLatin1Char('|'), 1, 2), QStringLiteral("D'AGUA|Caixa d'água"));
        c.preencheValido(QStringLiteral("D'AGUA"));
        c.clica(c.p->cmdIncluir_tab100Nacional_Mensal);
        QCOMPARE(c.mensagens.textos(), QStringList{msg::PRODUTO_JA_INCLUIDO});
    }

    // A code typed with blanks around it, or in another case, is the product's code: include
    // and alter store it as the product table spells it, never a second, padded spelling of one
    // product; an include of it beside the product's item is the same product already included.
    void codigoComBrancosGuardadoComoNaTabela_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::newRow("branco no fim") << "AB ";
        QTest::newRow("branco no começo") << " ab";
    }
    void codigoComBrancosGuardadoComoNaTabela()
    {
        QFETCH(QString, codigo);
        Cenario c({{"P2", "87654321", "UNIDADE"}});
        c.preencheValido(codigo);
        c.clica(c.p->cmdIncluir_tab100Nacional_Mensal);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Itens(c.id).size(), 2);
        QCOMPARE(Itens(c.id).value(1).section(QLatin1Char('|'), 1, 1), QStringLiteral("AB"));
        c.preencheValido(codigo);
        c.clica(c.p->cmdIncluir_tab100Nacional_Mensal);
        QCOMPARE(c.mensagens.textos(), QStringList{msg::PRODUTO_JA_INCLUIDO});

        c.mensagens.limpa();
        c.clicaLinha(1);
        c.digita(c.p->txtCodProd100N, QStringLiteral(" p2 "));
        c.clica(c.p->cmdAlterar_tab100Nacional_Mensal);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Itens(c.id).value(0).section(QLatin1Char('|'), 1, 1), QStringLiteral("P2"));
    }

    void excluiPelaGrade()
    {
        Cenario c({{"AB", "12345678", "CAIXA"}, {"P2", "87654321", "UNIDADE"}});
        c.clicaLinha(1);

        c.mensagens.responde(plat::Resposta::Nao);
        c.clica(c.p->cmdExcluir_tab100Nacional_Mensal);
        QCOMPARE(c.mensagens.textos(), QStringList{msg::CONFIRMA_EXCLUSAO});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Informacao);
        QCOMPARE(c.mensagens.ultima().botoes, plat::Botoes::SimNao);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        QCOMPARE(Itens(c.id).size(), 2);
        QVERIFY(!vHouveAlteracao);

        c.mensagens.limpa();
        c.mensagens.responde(plat::Resposta::Sim);
        c.clica(c.p->cmdExcluir_tab100Nacional_Mensal);
        QCOMPARE(Itens(c.id).size(), 1);
        QCOMPARE(Itens(c.id).value(0).section(QLatin1Char('|'), 1, 1), QStringLiteral("P2"));
        QVERIFY(vHouveAlteracao);
        // Emptied, then reloaded: the entry shows the row left, the buttons wait for a choice.
        QCOMPARE(c.linhas(), 1);
        QCOMPARE(c.p->txtCodProd100N->texto(), QStringLiteral("P2"));
        QCOMPARE(c.janela->iditem100N, c.celula(1, 1));
        QCOMPARE(c.botoesEdicao(), QStringLiteral("1000"));

        // The last one: the entry stays empty, the key stays that of the row deleted.
        const QString ultimo = c.celula(1, 1);
        c.clicaLinha(1);
        c.clica(c.p->cmdExcluir_tab100Nacional_Mensal);
        QCOMPARE(c.linhas(), 0);
        QCOMPARE(Itens(c.id), QStringList());
        QCOMPARE(c.entrada(), ENTRADA_VAZIA);
        QCOMPARE(c.janela->iditem100N, ultimo);
    }

    // With no item chosen (the buttons are disabled then, so the handlers are called), alter
    // and delete only say so: no confirmation, no write.
    void semItemEscolhido()
    {
        Cenario c;
        QVERIFY(c.janela->iditem100N.isEmpty());
        c.preencheValido();
        c.p->cmdAlterar_tab100Nacional_Mensal_Click();
        c.p->cmdExcluir_tab100Nacional_Mensal_Click();
        QCOMPARE(c.mensagens.textos(), (QStringList{msg::SELECIONE_PRODUTO, msg::SELECIONE_PRODUTO}));
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.mensagens.ultima().botoes, plat::Botoes::OK);
        QCOMPARE(Itens(c.id), QStringList());
        QVERIFY(!vHouveAlteracao);
    }

    // Limpar reloads the grid, so the entry shows row 1 again and including it is refused.
    void limparMostraALinhaUm()
    {
        Cenario c({{"AB", "12345678", "CAIXA"}, {"P2", "87654321", "UNIDADE"}});
        c.clicaLinha(2);
        c.clica(c.p->cmdLimpar_tab100Nacional_Mensal);
        QCOMPARE(c.p->txtCodProd100N->texto(), QStringLiteral("AB"));
        QCOMPARE(c.janela->iditem100N, c.celula(1, 1));
        QCOMPARE(c.botoesEdicao(), QStringLiteral("1000"));
        QVERIFY(!vHouveAlteracao);

        c.clica(c.p->cmdIncluir_tab100Nacional_Mensal);
        QCOMPARE(c.mensagens.textos(), QStringList{msg::PRODUTO_JA_INCLUIDO});
        QCOMPARE(Itens(c.id).size(), 2);
    }

    // A unit the table lacks (an earlier version's restore or take-over left it) is offered with
    // the declaration's own and shown: no other entry stands in for it, and an alter keeps it.
    void unidadeAusenteMostradaEMantida()
    {
        Cenario c({{"AB", "12345678", "LITRO"}});
        c.clicaLinha(1);
        QCOMPARE(c.p->cboUnidade100->texto(), QStringLiteral("LITRO"));
        QCOMPARE(c.celula(1, 6), QStringLiteral("LITRO"));
        c.clica(c.p->cmdAlterar_tab100Nacional_Mensal);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QVERIFY2(Itens(c.id).value(0).contains(QStringLiteral("|LITRO|")), qPrintable(Itens(c.id).join(u'\n')));
    }

    // Enter on the grid loads the current row, as a click does.
    void teclasNaGrade()
    {
        Cenario c({{"AB", "12345678", "CAIXA"}, {"P2", "87654321", "UNIDADE"}});
        c.clicaLinha(1);
        QTest::keyClick(c.grade(), Qt::Key_Down);
        QCOMPARE(c.grade()->row(), 2);
        QCOMPARE(c.p->txtCodProd100N->texto(), QStringLiteral("P2"));
        QCOMPARE(c.botoesEdicao(), QStringLiteral("1111"));
        c.clica(c.p->cmdLimpar_tab100Nacional_Mensal);
        c.grade()->setFocus(Qt::TabFocusReason);
        QCOMPARE(c.botoesEdicao(), QStringLiteral("1000"));
        QTest::keyClick(c.grade(), Qt::Key_Return);
        QCOMPARE(c.botoesEdicao(), QStringLiteral("1111"));
        QCOMPARE(c.janela->iditem100N, c.celula(1, 1));
    }

    // An item whose NCM code is missing from NCM_ITEM (an import can bring such a table) is
    // listed without statistical unit, can be deleted, and is altered only with a valid NCM.
    void ncmAusenteListadaEExcluivel()
    {
        Cenario c({{"P2", "87654321", "UNIDADE"}, {"AB", "99999999", "CAIXA"}});
        QCOMPARE(c.linhas(), 2);
        QCOMPARE(c.linha(2).mid(2), (QStringList{"AB", "Nome de AB", "3,00000", "9999.99.99", "CAIXA", "4,00000",
                                                 "50,00", ""}));

        // Its NCM is looked up as the row is loaded.
        c.clicaLinha(2);
        QCOMPARE(c.mensagens.textos(), QStringList{QStringLiteral("Código NCM não encontrado!")});
        QCOMPARE(c.p->txtDescrNCM100->texto(), QString());
        c.mensagens.limpa();
        c.clica(c.p->cmdAlterar_tab100Nacional_Mensal);
        QCOMPARE(c.mensagens.textos(), QStringList{msg::NCM_INVALIDO_100});
        QCOMPARE(Itens(c.id).value(1).section(QLatin1Char('|'), 3, 3), QStringLiteral("99999999"));

        c.mensagens.limpa();
        c.digita(c.p->mskNumNCM100, QStringLiteral("12345678"));
        c.clica(c.p->cmdAlterar_tab100Nacional_Mensal);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Itens(c.id).value(1).section(QLatin1Char('|'), 3, 3), QStringLiteral("12345678"));
        QCOMPARE(c.celula(2, 9), QStringLiteral("KG"));

        // Deleting such an item.
        Executa(QStringLiteral("UPDATE ITEM_VUT_MEN SET CD_NCM_PRODUTO = '99999999' WHERE CD_INT_PRODUTO = 'AB'"));
        c.clicaLinha(1);
        c.clica(c.p->cmdLimpar_tab100Nacional_Mensal);
        QCOMPARE(c.celula(2, 5), QStringLiteral("9999.99.99"));
        c.clicaLinha(2);
        c.mensagens.limpa();
        c.mensagens.responde(plat::Resposta::Sim);
        c.clica(c.p->cmdExcluir_tab100Nacional_Mensal);
        QCOMPARE(Itens(c.id).size(), 1);
        QCOMPARE(Itens(c.id).value(0).section(QLatin1Char('|'), 1, 1), QStringLiteral("P2"));
        QCOMPARE(c.linhas(), 1);
    }

    // The two lookup buttons: the trimmed code or NCM digits as filter, the answer written
    // back through the page's caller key, the focus back on the button.
    void consultaDeProduto()
    {
        Cenario c;
        c.digita(c.p->txtCodProd100N, QStringLiteral(" A "));
        QString filtro, chave;
        teste::QuandoModalAbrir([&](QWidget* d) {
            filtro = vCodigoPesquisa;
            chave = vOrigemCCI;
            auto* g = d->findChild<plat::Grade*>(QStringLiteral("grdAssistenteCCI"));
            QCOMPARE(g->rows(), 3); // AB and ABC
            g->setRow(2);
            d->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        });
        c.clica(c.p->cmdAssistenteCodigoControleInterno_tab100Nacional_Mensal);
        QCOMPARE(chave, QStringLiteral("produto100NacionalMensal"));
        QCOMPARE(filtro, QStringLiteral("A"));
        QCOMPARE(c.p->txtCodProd100N->texto(), QStringLiteral("ABC"));
        QCOMPARE(c.p->txtDescrProd100N->texto(), NOME_ABC);
        QCOMPARE(c.principal->focusWidget(), c.p->cmdAssistenteCodigoControleInterno_tab100Nacional_Mensal);
        QCOMPARE(Itens(c.id), QStringList());
    }

    void consultaDeNCM()
    {
        Cenario c;
        c.digita(c.p->mskNumNCM100, QStringLiteral("8765"));
        QString filtro, chave;
        teste::QuandoModalAbrir([&](QWidget* d) {
            filtro = vCodigoPesquisa;
            chave = vOrigemNCM;
            d->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        });
        c.clica(c.p->cmdAssistenteNCM_tab100Nacional_Mensal);
        QCOMPARE(chave, QStringLiteral("produto100NacionalMensal"));
        QCOMPARE(filtro, QStringLiteral("8765"));
        QCOMPARE(c.p->mskNumNCM100->texto(), QStringLiteral("8765.43.21"));
        QCOMPARE(c.p->txtDescrNCM100->texto(), QStringLiteral("Porcas de aço"));
        QCOMPARE(c.p->txtUnidMedEstatistica->texto(), QStringLiteral("UN"));
        QCOMPARE(c.principal->focusWidget(), c.p->cmdAssistenteNCM_tab100Nacional_Mensal);

        // What the lookups filled passes the checks and is stored.
        teste::QuandoModalAbrir([](QWidget* d) { d->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click(); });
        c.digita(c.p->txtCodProd100N, QStringLiteral("P"));
        c.clica(c.p->cmdAssistenteCodigoControleInterno_tab100Nacional_Mensal);
        c.digita(c.p->msk100N[2], QStringLiteral("1"));
        c.escolheUnidade(QStringLiteral("UNIDADE"));
        c.digita(c.p->msk100N[0], QStringLiteral("1"));
        c.digita(c.p->msk100N[1], QStringLiteral("1"));
        c.clica(c.p->cmdIncluir_tab100Nacional_Mensal);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Itens(c.id), QStringList{c.id + "|P2|" + NOME_P2 + "|87654321|UNIDADE|<null>|4|1,00000|1,00000|1,00"});
    }

    // The save command's reload leaves the key empty only when no row is left to show.
    void salvarRecarrega()
    {
        Cenario c({{"AB", "12345678", "CAIXA"}});
        c.preencheValido(QStringLiteral("P2"));
        c.clica(c.p->cmdIncluir_tab100Nacional_Mensal);
        QCOMPARE(c.linhas(), 2);
        c.principal->item(QStringLiteral("mnuDeclaracaoSalvar"))->trigger();
        QVERIFY(!vHouveAlteracao);
        QCOMPARE(c.linhas(), 2);
        QCOMPARE(c.janela->iditem100N, c.celula(1, 1));
        QCOMPARE(c.entrada(), ENTRADA_VAZIA);
        QCOMPARE(c.botoesEdicao(), QStringLiteral("1000"));
    }
};

QTEST_MAIN(TesteNacional100)
#include "tst_nacional100.moc"
