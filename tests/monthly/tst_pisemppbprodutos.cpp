// The "PI sem PPB" page's product sub-page, driven as a user drives it: a stored monthly
// declaration opened in its window, fields typed, lists chosen, buttons and grid rows clicked,
// the lookups answered.
#include "ApoioTeste.h"
#include "DialogoModal.h"
#include "DocumentosInsumoArmazenados.h"
#include "MensalTeste.h"
#include "EntradaInteira.h"

#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "database/Conexao.h"
#include "monthly/Itens100Nacional.h"
#include "monthly/ItensPE.h"
#include "monthly/ItensPIsemPPB.h"
#include "monthly/PaginaPIsemPPB.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace vut;

namespace {

using teste::AMAZONIA;
using teste::AMAZONIA_ALC;
using teste::DEMAIS;
using teste::DEMAIS_ALC;
using teste::NOME_AB;
using teste::NOME_ABC;
using teste::NOME_P2;

const QString NCM_NAO_ENCONTRADO = QStringLiteral("Código NCM não encontrado!");

void Executa(const QString& sql, const QVariantList& valores = {})
{
    ExecutaSQL(cn, Sql(sql, valores));
}

// The page's tables, each row as its columns joined by "|".
QStringList Itens()
{
    return teste::Consulta(QStringLiteral("SELECT CD_INT_PRODUTO, NM_INT_PRODUTO, CD_NCM_PRODUTO, NM_UNID_MED_PROD, "
                                          "IND_MOD_INTERNACAO FROM ITEM_VUT_MEN ORDER BY ID_ITEM_VUT"));
}
QStringList Destinos()
{
    return teste::Consulta(QStringLiteral("SELECT I.CD_INT_PRODUTO, D.CD_LOCAL_DESTINO, D.QT_PROD_LOC_DEST "
                                          "FROM DESTINO_ITEM_VUT_MEN D JOIN ITEM_VUT_MEN I "
                                          "ON I.ID_ITEM_VUT = D.ID_ITEM_VUT ORDER BY D.ID_DEST_PRODUTO"));
}
QStringList NCMs()
{
    return teste::Consulta(QStringLiteral("SELECT CD_NCM_PRODUTO, IN_MOD_INTERNACAO, QT_TOTAL_NCM FROM NCM_VUT "
                                          "ORDER BY CD_NCM_PRODUTO"));
}
QStringList Insumos()
{
    return teste::Consulta(QStringLiteral("SELECT CD_INT_INSUMO FROM INSUMO_ITEM_VUT_MEN ORDER BY ID_INSUMO_ITEM"));
}
// Everything the sub-page writes, to show that a refusal wrote nothing.
QStringList Tudo() { return Itens() + Destinos() + NCMs() + Insumos(); }

// A product stored with the declaration before it is opened, with its NCM_VUT row.
struct Armazenado {
    QString codigo;
    QString ncm = QStringLiteral("12345678");
    QString unidade = QStringLiteral("CAIXA");
    QStringList destinos = {QStringLiteral("1")}; // codes, each with quantity "2,00000"
    QStringList insumos = {};                      // codes
};

struct Cenario : teste::MensalAberta {
    PaginaPIsemPPB* p = nullptr;
    QStringList idsDestino; // of the stored destination rows, in order

    explicit Cenario(const QList<Armazenado>& produtos = {})
        : MensalAberta(PaginaPIsemPPB::PAGINA, [&](const QString& id) { armazena(id, produtos); })
    {
        p = janela->paginaPIsemPPB;
        idsDestino = teste::Consulta(QStringLiteral("SELECT ID_DEST_PRODUTO FROM DESTINO_ITEM_VUT_MEN "
                                                    "ORDER BY ID_DEST_PRODUTO"));
    }

    static void armazena(const QString& id, const QList<Armazenado>& produtos)
    {
        for (const Armazenado& a : produtos) {
            Executa(QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, CD_INT_PRODUTO, NM_INT_PRODUTO, "
                                   "CD_NCM_PRODUTO, NM_UNID_MED_PROD, IND_MOD_INTERNACAO) VALUES (?, ?, ?, ?, ?, '3')"),
                    {id, a.codigo, QStringLiteral("Nome de ") + a.codigo, a.ncm, a.unidade});
            const qint64 item = cn->ultimoIdInserido();
            Executa(QStringLiteral("INSERT OR IGNORE INTO NCM_VUT VALUES (?, ?, '3', '0')"), {id, a.ncm});
            for (const QString& destino : a.destinos)
                Executa(QStringLiteral("INSERT INTO DESTINO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_LOCAL_DESTINO, "
                                       "QT_PROD_LOC_DEST) VALUES (?, ?, '2,00000')"),
                        {item, destino});
            for (const QString& insumo : a.insumos) {
                Executa(QStringLiteral("INSERT INTO INSUMO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_INT_INSUMO) VALUES (?, ?)"),
                        {item, insumo});
                Executa(QStringLiteral("INSERT INTO JUST_DIF_ALIQ_INS_VUT_MEN (ID_INSUMO_ITEM, ALIQ_II_DIF_TEC) "
                                       "VALUES (?, '5,00')"),
                        {cn->ultimoIdInserido()});
            }
        }
    }

    plat::Grade* grade() const { return p->grdConsultaProduto_fraPIsemPPB; }
    int linhas() const { return grade()->rows() - 1; }
    QString celula(int r, int c) const { return grade()->textMatrix(r, c); }
    void clicaLinha(int r) { teste::ClicaLinha(grade(), r); }
    void clica(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    void inclui() { clica(p->cmdIncluir_tabPIsemPPB_CCI); }
    void altera() { clica(p->cmdAlterar_tabPIsemPPB_CCI); }
    void exclui() { clica(p->cmdExcluir_tabPIsemPPB_CCI); }
    void limpa() { clica(p->cmdLimpar_tabPIsemPPB_CCI); }
    void digita(plat::CampoTexto* campo, const QString& texto) { teste::Digita(campo, texto); }
    void escolhe(plat::Lista* lista, const QString& nome) { teste::Escolhe(lista, nome); }

    // An entry that passes the checks: NCM 1234.56.78, the product, its unit, the destination, 7.
    void preenche(const QString& codigo = QStringLiteral("AB"), const QString& destino = AMAZONIA,
                  const QString& unidade = QStringLiteral("CAIXA"), const QString& ncm = QStringLiteral("12345678"))
    {
        digita(p->mskNumNCM_TabPIsemPPB, ncm);
        digita(p->txtCodProdPIsemPPB, codigo);
        escolhe(p->cboUnidadePIsemPPB, unidade);
        escolhe(p->cboLocalPIsemPPB, destino);
        digita(p->mskPIsemPPB[3], QStringLiteral("7"));
    }

    // NCM, its description, code, name, unit, destination, quantity.
    QStringList entrada() const
    {
        return {p->mskNumNCM_TabPIsemPPB->texto(), p->txtDescrNCM_tabPIsemPPB->texto(), p->txtCodProdPIsemPPB->texto(),
                p->txtDescrProdPIsemPPB->texto(),  p->cboUnidadePIsemPPB->texto(),      p->cboLocalPIsemPPB->texto(),
                p->mskPIsemPPB[3]->texto()};
    }
    // Enabled state of Incluir, Alterar, Excluir, Limpar.
    QString botoes() const
    {
        QString r;
        for (QPushButton* b : {p->cmdIncluir_tabPIsemPPB_CCI, p->cmdAlterar_tabPIsemPPB_CCI,
                               p->cmdExcluir_tabPIsemPPB_CCI, p->cmdLimpar_tabPIsemPPB_CCI})
            r += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return r;
    }
    QStringList chaves() const { return {janela->idItemPIsemPPB, janela->idDestinoPIsemPPB}; }
    QStringList chavesDaLinha(int r) const { return {celula(r, 1), celula(r, 7)}; }
    QWidget* foco() const { return QApplication::focusWidget(); }
    QWidget* controle(const QString& nome) const { return teste::Controle(janela, nome); }
};

const QStringList ENTRADA_VAZIA = {"", "", "", "", "", "", ""};

} // namespace

class TesteProdutosPIsemPPB : public QObject {
    Q_OBJECT
private slots:
    void subPaginaVazia()
    {
        Cenario c;
        QCOMPARE(c.janela->tabDeclaracao->tab(), PaginaPIsemPPB::PAGINA);
        QCOMPARE(c.p->tabPIsemPPB->tab(), PaginaPIsemPPB::SUBPAGINA_PRODUTO);
        QCOMPARE(c.linhas(), 0);
        QCOMPARE(teste::LinhaDaGrade(c.grade(), 0),
                 (QStringList{"", "", "Código do produto", "Descrição do produto", "Local", "Quantidade", "NCM", "",
                              "", "", "", ""}));
        QList<int> larguras;
        for (int col = 0; col < c.grade()->cols(); ++col)
            larguras << c.grade()->colWidth(col);
        QCOMPARE(larguras, (QList<int>{300, 0, 1800, 2610, 1800, 1604, 1275, 0, 0, 0, 0, 0}));
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
        QVERIFY(!c.p->txtDescrNCM_tabPIsemPPB->isEnabled());
        QVERIFY(!c.p->txtDescrProdPIsemPPB->isEnabled());
        // Every control found by its name, as the lookups find theirs; the lists filled.
        for (const char* nome : {"mskNumNCM_TabPIsemPPB", "txtDescrNCM_tabPIsemPPB", "txtCodProdPIsemPPB",
                                 "txtDescrProdPIsemPPB", "cmdAssistenteCClProduto_tabPIsemPPB_CCI",
                                 "cmdAssistenteNCM_tabPIsemPPB_CCI", "cboUnidadePIsemPPB", "cboLocalPIsemPPB",
                                 "mskPIsemPPB(3)", "txtCodInsPIsemPPB", "grdConsultaProduto_fraPIsemPPB"})
            QVERIFY2(c.controle(QLatin1String(nome)), nome);
        QCOMPARE(c.controle(QStringLiteral("mskPIsemPPB(3)")), c.p->mskPIsemPPB[3]);
        QCOMPARE(c.p->cboLocalPIsemPPB->listCount(), 4);
        QCOMPARE(c.p->cboUnidadePIsemPPB->listCount(), 3);

        // A click on the empty grid does nothing.
        QTest::mouseClick(c.grade()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
        QCOMPARE(c.chaves(), (QStringList{"", ""}));
        QCOMPARE(c.entrada(), ENTRADA_VAZIA);

        // A look at the sub-page at the window's normal size, with a row chosen.
        c.preenche();
        c.inclui();
        c.clicaLinha(1);
        teste::Captura(c.janela, QStringLiteral("pagina_pisemppb_produto"));
    }

    // Each check in order: one message, this page and sub-page in front, the focus where the
    // check says, nothing written and the entry as typed.
    void validacao_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        const QString consultaNCM = QStringLiteral("cmdAssistenteNCM_tabPIsemPPB_CCI");
        const QString consultaProduto = QStringLiteral("cmdAssistenteCClProduto_tabPIsemPPB_CCI");
        QTest::newRow("1 NCM vazia") << "ncm" << "" << msg::NCM_VAZIO_PE << consultaNCM;
        QTest::newRow("2 NCM desconhecida") << "ncm" << "99999999" << msg::NCM_INVALIDO_PE << consultaNCM;
        QTest::newRow("2 NCM incompleta") << "ncm" << "1234567" << msg::NCM_INVALIDO_PE << consultaNCM;
        QTest::newRow("3 código vazio") << "codigo" << "" << msg::PRODUTO_VAZIO_PE << consultaProduto;
        QTest::newRow("4 código desconhecido") << "codigo" << "ZZ" << msg::PRODUTO_INVALIDO_PE << consultaProduto;
        QTest::newRow("5 unidade") << "unidade" << "" << msg::UNIDADE_VAZIA_PE << "cboUnidadePIsemPPB";
        QTest::newRow("6 local") << "local" << "" << msg::DESTINO_VAZIO_PE << "cboLocalPIsemPPB";
        QTest::newRow("7 quantidade") << "quantidade" << "" << msg::QT_LOCAL_VAZIA_PISEMPPB << "mskPIsemPPB(3)";
    }
    void validacao()
    {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        Cenario c;
        c.preenche();
        if (campo == QLatin1String("ncm"))
            c.digita(c.p->mskNumNCM_TabPIsemPPB, valor);
        else if (campo == QLatin1String("codigo"))
            c.digita(c.p->txtCodProdPIsemPPB, valor);
        else if (campo == QLatin1String("unidade"))
            c.p->cboUnidadePIsemPPB->setListIndex(-1);
        else if (campo == QLatin1String("local"))
            c.p->cboLocalPIsemPPB->setListIndex(-1);
        else
            c.digita(c.p->mskPIsemPPB[3], valor);
        const QStringList antes = c.entrada();
        c.mensagens.limpa();
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        QCOMPARE(c.foco(), c.controle(foco));
        QCOMPARE(c.janela->tabDeclaracao->tab(), PaginaPIsemPPB::PAGINA);
        QCOMPARE(c.p->tabPIsemPPB->tab(), PaginaPIsemPPB::SUBPAGINA_PRODUTO);
        QCOMPARE(Tudo(), QStringList());
        QVERIFY(!vHouveAlteracao);
        // Past check 4 the name is the catalogue's; before it, as it was.
        QStringList esperada = antes;
        if (campo == QLatin1String("unidade") || campo == QLatin1String("local") || campo == QLatin1String("quantidade"))
            esperada[3] = NOME_AB;
        QCOMPARE(c.entrada(), esperada);
    }

    // A refusal while another page shows brings this page and its product sub-page forward
    // (the validator is called directly: no click reaches a hidden page's buttons).
    void validacaoTrazAPagina()
    {
        Cenario c;
        teste::ClicaAba(c.p->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_INSUMOS);
        c.mensagens.limpa();
        teste::ClicaAba(c.janela->tabDeclaracao, 0);
        QVERIFY(!c.p->ValidaDadosPIsemPPB());
        QCOMPARE(c.mensagens.textos(), QStringList{msg::NCM_VAZIO_PE});
        QCOMPARE(c.janela->tabDeclaracao->tab(), PaginaPIsemPPB::PAGINA);
        QCOMPARE(c.p->tabPIsemPPB->tab(), PaginaPIsemPPB::SUBPAGINA_PRODUTO);
        QCOMPARE(c.foco(), c.p->cmdAssistenteNCM_tabPIsemPPB_CCI);
    }

    // When check 4 passes the name becomes the catalogue's, whatever the box held.
    void nomeDoCatalogo()
    {
        Cenario c;
        c.preenche();
        c.p->txtDescrProdPIsemPPB->defineTexto(QStringLiteral("Outro nome"));
        c.p->cboUnidadePIsemPPB->setListIndex(-1);
        c.inclui();
        QCOMPARE(c.p->txtDescrProdPIsemPPB->texto(), NOME_AB);
    }

    // A new product: item, NCM_VUT and destination rows; a second product of the same NCM adds
    // no second NCM_VUT row; the entry ends empty, the keys those of line 1.
    void incluiProdutoNovo()
    {
        Cenario c;
        c.mensagens.limpa();
        c.preenche(QStringLiteral("AB"), AMAZONIA, QStringLiteral("CAIXA"));
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QVERIFY(vHouveAlteracao);
        QCOMPARE(Itens(), QStringList{"AB|" + NOME_AB + "|12345678|CAIXA|3"});
        QCOMPARE(NCMs(), QStringList{"12345678|3|0"});
        QCOMPARE(Destinos(), QStringList{"AB|1|7,00000"});
        QCOMPARE(c.linhas(), 1);
        QCOMPARE(teste::LinhaDaGrade(c.grade(), 1).mid(2),
                 (QStringList{"AB", NOME_AB, AMAZONIA, "7,00000", "1234.56.78", c.celula(1, 7), "1", "CAIXA", "",
                              "KG"}));
        QCOMPARE(c.entrada(), ENTRADA_VAZIA);
        QCOMPARE(c.chaves(), c.chavesDaLinha(1));
        QCOMPARE(c.botoes(), QStringLiteral("1000"));

        c.preenche(QStringLiteral("P2"), DEMAIS, QStringLiteral("UNIDADE"));
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Itens().size(), 2);
        QCOMPARE(NCMs(), QStringList{"12345678|3|0"});
        QCOMPARE(Destinos(), (QStringList{"AB|1|7,00000", "P2|2|7,00000"}));
        QCOMPARE(c.linhas(), 2);
        QCOMPARE(c.chaves(), c.chavesDaLinha(1));

        c.preenche(QStringLiteral("ABC"), DEMAIS, QStringLiteral("UNIDADE"), QStringLiteral("87654321"));
        c.inclui();
        QCOMPARE(NCMs(), (QStringList{"12345678|3|0", "87654321|3|0"}));
    }

    // An NCM stored with blanks around it (an older database's) is the NCM typed: a new product
    // of it adds no second NCM_VUT row, and deleting that product keeps the row the other
    // product still needs.
    void ncmGuardadoComBrancos_data()
    {
        QTest::addColumn<QString>("guardada");
        QTest::newRow("branco à direita") << "12345678 ";
        QTest::newRow("branco à esquerda") << " 12345678";
    }
    void ncmGuardadoComBrancos()
    {
        QFETCH(QString, guardada);
        Cenario c({{"AB", guardada}});
        const QStringList ncms{guardada + "|3|0"};
        QCOMPARE(NCMs(), ncms);
        c.mensagens.limpa();
        c.preenche(QStringLiteral("P2"), DEMAIS, QStringLiteral("UNIDADE"));
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Itens().size(), 2);
        QCOMPARE(NCMs(), ncms);

        int linha = 1;
        while (linha < c.linhas() && c.celula(linha, 2) != QLatin1String("P2"))
            ++linha;
        QCOMPARE(c.celula(linha, 2), QStringLiteral("P2"));
        c.clicaLinha(linha);
        c.mensagens.limpa();
        c.mensagens.responde(plat::Resposta::Sim);
        c.exclui();
        QCOMPARE(c.mensagens.textos(), QStringList{msg::CONFIRMA_EXCLUSAO});
        QCOMPARE(Itens().size(), 1);
        QCOMPARE(NCMs(), ncms);
    }

    // A further destination of a declared product: only a destination row, the entry showing
    // line 1. The item keeps its NCM, and NCM_VUT is not touched.
    void incluiOutroDestino_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("ncm");
        QTest::newRow("mesmo código") << "AB" << "12345678";
        QTest::newRow("outra NCM digitada") << "AB" << "87654321";
        QTest::newRow("código em minúsculas") << "ab" << "12345678";
    }
    void incluiOutroDestino()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, ncm);
        Cenario c({{"AB"}});
        c.mensagens.limpa();
        c.preenche(codigo, DEMAIS, QStringLiteral("CAIXA"), ncm);
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QVERIFY(vHouveAlteracao);
        QCOMPARE(Itens(), QStringList{"AB|Nome de AB|12345678|CAIXA|3"});
        QCOMPARE(NCMs(), QStringList{"12345678|3|0"});
        QCOMPARE(Destinos(), (QStringList{"AB|1|2,00000", "AB|2|7,00000"}));
        QCOMPARE(c.linhas(), 2);
        // Not cleared: the reload put line 1 into the entry and the keys.
        QCOMPARE(c.entrada(), (QStringList{"1234.56.78", "Parafusos de aço", "AB", "Nome de AB", "CAIXA", AMAZONIA,
                                           "2,00000"}));
        QCOMPARE(c.chaves(), c.chavesDaLinha(1));
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
    }

    // The refusals of a further destination: one message, the focus, nothing written, the
    // entry and both keys as they were.
    void recusasDeOutroDestino_data()
    {
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<QString>("destino");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        QTest::newRow("outra unidade")
            << "KILOGRAMA" << DEMAIS
            << "A unidade de medida informada deve ser CAIXA, que foi informada em outro(s) registro(s) deste produto."
            << "cboUnidadePIsemPPB";
        QTest::newRow("destino já declarado")
            << "CAIXA" << AMAZONIA << msg::DESTINO_JA_INCLUIDO_PE << "cmdIncluir_tabPIsemPPB_CCI";
    }
    void recusasDeOutroDestino()
    {
        QFETCH(QString, unidade);
        QFETCH(QString, destino);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        Cenario c({{"AB"}, {"P2"}});
        c.clicaLinha(2);
        const QStringList chaves = c.chaves();
        const QStringList tudo = Tudo();
        c.preenche(QStringLiteral("AB"), destino, unidade);
        // The checks passed write the catalogue's name; nothing else changes.
        QStringList antes = c.entrada();
        antes[3] = NOME_AB;
        c.mensagens.limpa();
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.foco(), c.controle(foco));
        QCOMPARE(Tudo(), tudo);
        QCOMPARE(c.entrada(), antes);
        QCOMPARE(c.chaves(), chaves);
        QVERIFY(!vHouveAlteracao);
    }

    // An include refused for its destination, then Excluir: the line last chosen goes, under its
    // own item; the declared product refused keeps its destination and its insumos.
    void recusaSeguidaDeExclusao()
    {
        Cenario c({{"AB", "12345678", "CAIXA", {"1"}, {"I1"}}, {"P2", "87654321", "UNIDADE", {"1", "2"}}});
        c.clicaLinha(3);
        c.preenche(QStringLiteral("AB"), AMAZONIA);
        c.inclui();
        QCOMPARE(c.mensagens.ultima().texto, msg::DESTINO_JA_INCLUIDO_PE);
        c.mensagens.responde(plat::Resposta::Sim);
        c.exclui();
        QCOMPARE(c.mensagens.ultima().texto, msg::CONFIRMA_EXCLUSAO);
        QCOMPARE(Destinos(), (QStringList{"AB|1|2,00000", "P2|1|2,00000"}));
        QCOMPARE(Insumos(), QStringList{"I1"});
    }

    void gradeECargaDaLinha()
    {
        Cenario c({{"AB", "12345678", "CAIXA", {"2", "1"}}, {"P2", "87654321", "LITRO", {"4"}}});
        QCOMPARE(c.linhas(), 3);
        QStringList linhas;
        for (int r = 1; r <= 3; ++r)
            linhas << QStringList{c.celula(r, 2), c.celula(r, 3), c.celula(r, 4), c.celula(r, 6)}.join(QLatin1Char(' '));
        QCOMPARE(linhas, (QStringList{"AB Nome de AB " + DEMAIS + " 1234.56.78", "AB Nome de AB " + AMAZONIA + " 1234.56.78",
                                      "P2 Nome de P2 " + DEMAIS_ALC + " 8765.43.21"}));
        QCOMPARE(c.celula(1, 11), QStringLiteral("KG"));
        // Opening loaded line 1 (with the lists still empty then); the buttons wait for a click.
        QCOMPARE(c.chaves(), c.chavesDaLinha(1));
        QCOMPARE(c.botoes(), QStringLiteral("1000"));

        // Every field and the keys from the line; the focus stays in the grid clicked.
        c.clicaLinha(2);
        QCOMPARE(c.entrada(), (QStringList{"1234.56.78", "Parafusos de aço", "AB", "Nome de AB", "CAIXA", AMAZONIA,
                                           "2,00000"}));
        QCOMPARE(c.chaves(), (QStringList{c.celula(2, 1), c.idsDestino.at(1)}));
        QCOMPARE(c.botoes(), QStringLiteral("1111"));
        QCOMPARE(c.foco(), c.grade());

        // A unit the table does not hold: offered with the declaration's own units, and shown.
        c.clicaLinha(3);
        QCOMPARE(c.p->cboUnidadePIsemPPB->texto(), QStringLiteral("LITRO"));
        QCOMPARE(c.p->cboLocalPIsemPPB->texto(), DEMAIS_ALC);

        // A reload while the grid lacks the focus still loads line 1.
        c.digita(c.p->mskPIsemPPB[3], QStringLiteral("9"));
        c.p->CarregaGridPIsemPPBProdutos();
        QCOMPARE(c.chaves(), c.chavesDaLinha(1));
        QCOMPARE(c.p->cboLocalPIsemPPB->texto(), DEMAIS);
        QCOMPARE(c.p->mskPIsemPPB[3]->texto(), QStringLiteral("2,00000"));
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
    }

    // Limpar empties the entry and reloads: with lines, line 1 comes back; keys as the reload
    // leaves them; the buttons disabled.
    void limpar()
    {
        {
            Cenario c;
            c.preenche();
            c.p->cmdLimpar_tabPIsemPPB_CCI_Click(); // disabled until a line is clicked
            QCOMPARE(c.entrada(), ENTRADA_VAZIA);
            QCOMPARE(c.botoes(), QStringLiteral("1000"));
            QCOMPARE(c.chaves(), (QStringList{"", ""}));
        }
        Cenario c({{"AB", "12345678", "CAIXA", {"1", "2"}}});
        c.clicaLinha(2);
        c.digita(c.p->mskPIsemPPB[3], QStringLiteral("9"));
        c.limpa();
        QCOMPARE(c.entrada(), (QStringList{"1234.56.78", "Parafusos de aço", "AB", "Nome de AB", "CAIXA", AMAZONIA,
                                           "2,00000"}));
        QCOMPARE(c.chaves(), c.chavesDaLinha(1));
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
        QVERIFY(!vHouveAlteracao);
    }

    // The code and NCM fields' rules.
    void campos()
    {
        Cenario c;
        c.mensagens.limpa();
        c.digita(c.p->mskNumNCM_TabPIsemPPB, QStringLiteral("12345678"));
        QCOMPARE(c.p->txtDescrNCM_tabPIsemPPB->texto(), QStringLiteral("Parafusos de aço"));
        c.digita(c.p->mskNumNCM_TabPIsemPPB, QStringLiteral("1234567"));
        QCOMPARE(c.p->txtDescrNCM_tabPIsemPPB->texto(), QString());
        QCOMPARE(c.mensagens.quantidade(), 0);
        QTest::keyClicks(c.p->mskNumNCM_TabPIsemPPB, QStringLiteral("9"));
        QCOMPARE(c.mensagens.textos(), QStringList{NCM_NAO_ENCONTRADO});
        QCOMPARE(c.p->txtDescrNCM_tabPIsemPPB->texto(), QString());

        c.digita(c.p->txtCodProdPIsemPPB, QStringLiteral("P2"));
        QCOMPARE(c.p->txtDescrProdPIsemPPB->texto(), NOME_P2);
        c.digita(c.p->txtCodProdPIsemPPB, QString());
        QCOMPARE(c.p->txtDescrProdPIsemPPB->texto(), QString());
        // AB begins ABC: no name, though AB exists; ABC has one.
        c.digita(c.p->txtCodProdPIsemPPB, QStringLiteral("AB"));
        QCOMPARE(c.p->txtDescrProdPIsemPPB->texto(), QString());
        QTest::keyClicks(c.p->txtCodProdPIsemPPB, QStringLiteral("C"));
        QCOMPARE(c.p->txtDescrProdPIsemPPB->texto(), NOME_ABC);
    }

    // Both lookups through the page's caller key: the trimmed filter, the answer written back
    // (running the fields' rules), the focus back on the button; then stored.
    void consultas()
    {
        Cenario c;
        c.digita(c.p->txtCodProdPIsemPPB, QStringLiteral(" A "));
        QString filtro, chave;
        teste::QuandoModalAbrir([&](QWidget* d) {
            filtro = vCodigoPesquisa;
            chave = vOrigemCCI;
            d->findChild<plat::Grade*>(QStringLiteral("grdAssistenteCCI"))->setRow(2);
            d->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        });
        c.clica(c.p->cmdAssistenteCClProduto_tabPIsemPPB_CCI);
        QCOMPARE(chave, QStringLiteral("produtoPIsemPPBMensal"));
        QCOMPARE(filtro, QStringLiteral("A"));
        QCOMPARE(c.p->txtCodProdPIsemPPB->texto(), QStringLiteral("ABC"));
        QCOMPARE(c.p->txtDescrProdPIsemPPB->texto(), NOME_ABC);
        QCOMPARE(c.principal->focusWidget(), c.p->cmdAssistenteCClProduto_tabPIsemPPB_CCI);

        c.digita(c.p->mskNumNCM_TabPIsemPPB, QStringLiteral("8765"));
        teste::QuandoModalAbrir([&](QWidget* d) {
            filtro = vCodigoPesquisa;
            chave = vOrigemNCM;
            d->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        });
        c.clica(c.p->cmdAssistenteNCM_tabPIsemPPB_CCI);
        QCOMPARE(chave, QStringLiteral("produtoPIsemPPBMensal"));
        QCOMPARE(filtro, QStringLiteral("8765"));
        QCOMPARE(c.p->mskNumNCM_TabPIsemPPB->texto(), QStringLiteral("8765.43.21"));
        QCOMPARE(c.p->txtDescrNCM_tabPIsemPPB->texto(), QStringLiteral("Porcas de aço"));
        QCOMPARE(c.principal->focusWidget(), c.p->cmdAssistenteNCM_tabPIsemPPB_CCI);

        c.escolhe(c.p->cboUnidadePIsemPPB, QStringLiteral("UNIDADE"));
        c.escolhe(c.p->cboLocalPIsemPPB, AMAZONIA);
        // The offscreen platform leaves no window active once a dialog has closed: activated
        // again, the field typed into has the focus as it would on a desktop.
        c.principal->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(c.principal.get()));
        c.digita(c.p->mskPIsemPPB[3], QStringLiteral("1,5"));
        c.mensagens.limpa();
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Itens(), QStringList{"ABC|" + NOME_ABC + "|87654321|UNIDADE|3"});
        QCOMPARE(Destinos(), QStringList{"ABC|1|1,50000"});
    }

    // With no line in hand (the buttons are disabled then, so the handlers are called), alter
    // and delete only say so.
    void semLinhaEscolhida()
    {
        Cenario c;
        c.preenche();
        c.mensagens.limpa();
        c.p->cmdAlterar_tabPIsemPPB_CCI_Click();
        c.p->cmdExcluir_tabPIsemPPB_CCI_Click();
        QCOMPARE(c.mensagens.textos(), (QStringList{msg::SELECIONE_PRODUTO, msg::SELECIONE_PRODUTO}));
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(Tudo(), QStringList());
        QVERIFY(!vHouveAlteracao);
    }

    // The alter's refusals: one message, the focus, nothing written. Past the code check the
    // pending-changes flag is already set.
    void recusasDeAlteracao_data()
    {
        QTest::addColumn<int>("linha");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<QString>("destino");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        QTest::addColumn<bool>("alterou");
        QTest::newRow("outro produto existente")
            << 1 << "P2" << "CAIXA" << AMAZONIA << msg::PRODUTO_NAO_ALTERAVEL << "cmdAlterar_tabPIsemPPB_CCI" << false;
        QTest::newRow("unidade de produto com dois destinos")
            << 1 << "AB" << "UNIDADE" << AMAZONIA
            << "A unidade de medida informada deve ser CAIXA, que foi informada em outro(s) registro(s) deste produto."
            << "cboUnidadePIsemPPB" << true;
        QTest::newRow("destino que o produto tem")
            << 1 << "AB" << "CAIXA" << DEMAIS << msg::DESTINO_JA_INFORMADO_PE << "cboLocalPIsemPPB" << true;
        QTest::newRow("validação") << 1 << "ZZ" << "CAIXA" << AMAZONIA << msg::PRODUTO_INVALIDO_PE
                                   << "cmdAssistenteCClProduto_tabPIsemPPB_CCI" << false;
    }
    void recusasDeAlteracao()
    {
        QFETCH(int, linha);
        QFETCH(QString, codigo);
        QFETCH(QString, unidade);
        QFETCH(QString, destino);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        QFETCH(bool, alterou);
        Cenario c({{"AB", "12345678", "CAIXA", {"1", "2"}}, {"P2", "87654321", "UNIDADE"}});
        c.clicaLinha(linha);
        const QStringList tudo = Tudo();
        if (codigo != QLatin1String("AB"))
            c.digita(c.p->txtCodProdPIsemPPB, codigo);
        c.escolhe(c.p->cboUnidadePIsemPPB, unidade);
        c.escolhe(c.p->cboLocalPIsemPPB, destino);
        const QStringList antes = c.entrada();
        c.mensagens.limpa();
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.foco(), c.controle(foco));
        QCOMPARE(Tudo(), tudo);
        QCOMPARE(c.entrada().mid(2, 1), antes.mid(2, 1));
        QCOMPARE(c.entrada().mid(4), antes.mid(4));
        QCOMPARE(c.botoes(), QStringLiteral("1111"));
        QCOMPARE(vHouveAlteracao, alterou);
    }

    // The row the opening loads is the entry a click on it leaves; a value changed then alters
    // it.
    void linhaDaAbertura()
    {
        Cenario c({{"AB", "12345678", "CAIXA", {"1"}}});
        QWidget* pagina = c.janela->tabDeclaracao->currentWidget();
        const QStringList aberta = teste::EstadoDaEntrada(pagina);
        c.clicaLinha(1);
        QCOMPARE(teste::EstadoDaEntrada(pagina), aberta);
        c.digita(c.p->mskPIsemPPB[3], QStringLiteral("9"));
        c.mensagens.limpa();
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QVERIFY(vHouveAlteracao);
        QCOMPARE(Destinos(), QStringList{"AB|1|9,00000"});
    }

    // Accepted alters: the item's code, NCM and unit (its name and NCM_VUT untouched) and the
    // destination row; the entry ends empty, the focus on the product lookup, the buttons off.
    void alteracoes_data()
    {
        QTest::addColumn<QList<Armazenado>>("produtos");
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<QString>("destino");
        QTest::addColumn<QString>("ncm");
        QTest::addColumn<QStringList>("itens");
        QTest::addColumn<QStringList>("destinos");
        const QList<Armazenado> umDestino{{"AB", "12345678", "CAIXA", {"1"}}};
        const QList<Armazenado> doisDestinos{{"AB", "12345678", "CAIXA", {"1", "2"}}};
        QTest::newRow("unidade e NCM, um destino")
            << umDestino << "UNIDADE" << AMAZONIA << "87654321" << QStringList{"AB|Nome de AB|87654321|UNIDADE|3"}
            << QStringList{"AB|1|9,00000"};
        QTest::newRow("quantidade, dois destinos")
            << doisDestinos << "CAIXA" << AMAZONIA << "12345678" << QStringList{"AB|Nome de AB|12345678|CAIXA|3"}
            << QStringList{"AB|1|9,00000", "AB|2|2,00000"};
        QTest::newRow("destino de nome longo")
            << doisDestinos << "CAIXA" << DEMAIS_ALC << "12345678" << QStringList{"AB|Nome de AB|12345678|CAIXA|3"}
            << QStringList{"AB|4|9,00000", "AB|2|2,00000"};
    }
    void alteracoes()
    {
        QFETCH(QList<Armazenado>, produtos);
        QFETCH(QString, unidade);
        QFETCH(QString, destino);
        QFETCH(QString, ncm);
        QFETCH(QStringList, itens);
        QFETCH(QStringList, destinos);
        Cenario c(produtos);
        c.clicaLinha(1);
        c.digita(c.p->mskNumNCM_TabPIsemPPB, ncm);
        c.escolhe(c.p->cboUnidadePIsemPPB, unidade);
        c.escolhe(c.p->cboLocalPIsemPPB, destino);
        c.digita(c.p->mskPIsemPPB[3], QStringLiteral("9"));
        c.mensagens.limpa();
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QVERIFY(vHouveAlteracao);
        QCOMPARE(Itens(), itens);
        QCOMPARE(Destinos(), destinos);
        QCOMPARE(NCMs(), QStringList{"12345678|3|0"});
        QCOMPARE(c.entrada(), ENTRADA_VAZIA);
        QCOMPARE(c.foco(), c.p->cmdAssistenteCClProduto_tabPIsemPPB_CCI);
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
        QCOMPARE(c.chaves(), c.chavesDaLinha(1));

        // The destination now shown can be altered again with its whole name unchanged.
        c.clicaLinha(1);
        c.digita(c.p->mskPIsemPPB[3], QStringLiteral("3"));
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Destinos().value(0).section(QLatin1Char('|'), 2), QStringLiteral("3,00000"));
    }

    // One of two destinations: only that row, no insumo question, the entry showing line 1.
    void excluiUmDeDoisDestinos()
    {
        Cenario c({{"AB", "12345678", "CAIXA", {"1", "2"}, {"I1"}}});
        // The insumo stays, so do its documents, those of the destination deleted included.
        for (const char* destino : {"1", "2"})
            insumoteste::ArmazenaDocumentos(c.id, QStringLiteral("I1"), QLatin1String(destino));
        const QStringList documentos = insumoteste::DocumentosArmazenados(c.id);
        c.clicaLinha(1);
        c.mensagens.limpa();
        c.mensagens.responde(plat::Resposta::Nao);
        c.exclui();
        QCOMPARE(c.mensagens.textos(), QStringList{msg::CONFIRMA_EXCLUSAO});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Informacao);
        QCOMPARE(c.mensagens.ultima().botoes, plat::Botoes::SimNao);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        QCOMPARE(Destinos().size(), 2);
        QVERIFY(!vHouveAlteracao);

        c.mensagens.limpa();
        c.mensagens.responde(plat::Resposta::Sim);
        c.exclui();
        QCOMPARE(c.mensagens.textos(), QStringList{msg::CONFIRMA_EXCLUSAO});
        QVERIFY(vHouveAlteracao);
        QCOMPARE(Destinos(), QStringList{"AB|2|2,00000"});
        QCOMPARE(Insumos(), QStringList{"I1"});
        QCOMPARE(insumoteste::DocumentosArmazenados(c.id), documentos);
        QCOMPARE(c.p->cboLocalPIsemPPB->texto(), DEMAIS);
        QCOMPARE(c.chaves(), c.chavesDaLinha(1));
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
    }

    // The last destination of a product with insumos: No to the insumo question deletes
    // nothing (the flag stays set); Yes deletes the insumos (each code no other product uses
    // taking its documents at every destination with it), the destination, the item and, only
    // when no other PI sem PPB item keeps it, the NCM's row.
    void excluiUltimoDestino_data()
    {
        QTest::addColumn<QString>("ncmOutro");
        QTest::addColumn<QStringList>("ncms");
        QTest::newRow("NCM só deste produto") << "87654321" << QStringList{"87654321|3|0"};
        QTest::newRow("NCM de outro produto também") << "12345678" << QStringList{"12345678|3|0"};
    }
    void excluiUltimoDestino()
    {
        QFETCH(QString, ncmOutro);
        QFETCH(QStringList, ncms);
        Cenario c({{"AB", "12345678", "CAIXA", {"1"}, {"I1", "I2"}}, {"P2", ncmOutro, "UNIDADE", {"2"}, {"I3"}}});
        for (const char* insumo : {"I1", "I2", "I3"})
            for (const char* destino : {"1", "2"})
                insumoteste::ArmazenaDocumentos(c.id, QLatin1String(insumo), QLatin1String(destino));
        const QStringList documentos = insumoteste::DocumentosArmazenados(c.id);
        c.clicaLinha(1);
        // A code typed in the NCM box since does not change which NCM row may go.
        c.digita(c.p->mskNumNCM_TabPIsemPPB, ncmOutro);
        c.mensagens.limpa();
        c.mensagens.responde(plat::Resposta::Sim);
        c.mensagens.responde(plat::Resposta::Nao);
        const QStringList tudo = Tudo();
        c.exclui();
        QCOMPARE(c.mensagens.textos(), (QStringList{msg::CONFIRMA_EXCLUSAO, msg::INSUMOS_CADASTRADOS}));
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Informacao);
        QCOMPARE(c.mensagens.ultima().botoes, plat::Botoes::SimNao);
        QCOMPARE(Tudo(), tudo);
        QCOMPARE(insumoteste::DocumentosArmazenados(c.id), documentos);
        QVERIFY(vHouveAlteracao);

        c.mensagens.limpa();
        c.mensagens.responde(plat::Resposta::Sim);
        c.mensagens.responde(plat::Resposta::Sim);
        c.exclui();
        QCOMPARE(c.mensagens.textos(), (QStringList{msg::CONFIRMA_EXCLUSAO, msg::INSUMOS_CADASTRADOS}));
        QCOMPARE(insumoteste::DocumentosArmazenados(c.id),
                 (QStringList{"DI|I3|1", "DI|I3|2", "DSI|I3|1", "DSI|I3|2", "NF|I3|1", "NF|I3|2", "288|I3", "288|I3"}));
        QCOMPARE(c.p->txtCodInsPIsemPPB->texto(), QString());
        QCOMPARE(Insumos(), QStringList{"I3"});
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT COUNT(*) FROM JUST_DIF_ALIQ_INS_VUT_MEN")),
                 QStringList{"1"});
        QCOMPARE(Itens(), QStringList{"P2|Nome de P2|" + ncmOutro + "|UNIDADE|3"});
        QCOMPARE(Destinos(), QStringList{"P2|2|2,00000"});
        QCOMPARE(NCMs(), ncms);
        // Cleared, then reloaded: line 1 is the other product.
        QCOMPARE(c.linhas(), 1);
        QCOMPARE(c.p->txtCodProdPIsemPPB->texto(), QStringLiteral("P2"));
        QCOMPARE(c.chaves(), c.chavesDaLinha(1));

        // The last line of all: with it the declaration has no PI sem PPB row left.
        c.clicaLinha(1);
        c.mensagens.limpa();
        c.mensagens.responde(plat::Resposta::Sim);
        c.mensagens.responde(plat::Resposta::Sim);
        c.exclui();
        QCOMPARE(Tudo(), QStringList());
        QCOMPARE(insumoteste::DocumentosArmazenados(c.id), QStringList());
        QCOMPARE(c.linhas(), 0);
        QCOMPARE(c.entrada(), ENTRADA_VAZIA);
    }

    // A product whose NCM has left NCM_ITEM: listed, its click says so, its alter refused until
    // a valid code is chosen, and it can be deleted.
    void ncmAusente()
    {
        Cenario c({{"P2", "87654321", "UNIDADE"}, {"AB", "99999999", "CAIXA", {"2"}}});
        QCOMPARE(c.mensagens.quantidade(), 0);
        QCOMPARE(c.linhas(), 2);
        QCOMPARE(c.celula(2, 6), QStringLiteral("9999.99.99"));
        QCOMPARE(c.celula(2, 11), QString());
        c.mensagens.limpa();
        c.clicaLinha(2);
        QCOMPARE(c.mensagens.textos(), QStringList{NCM_NAO_ENCONTRADO});
        QCOMPARE(c.foco(), c.grade());
        QCOMPARE(c.p->txtCodProdPIsemPPB->texto(), QStringLiteral("AB"));
        c.mensagens.limpa();
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList{msg::NCM_INVALIDO_PE});
        QCOMPARE(Itens().value(1).section(QLatin1Char('|'), 2, 2), QStringLiteral("99999999"));

        c.mensagens.limpa();
        c.mensagens.responde(plat::Resposta::Sim);
        c.exclui();
        QCOMPARE(c.mensagens.textos(), QStringList{msg::CONFIRMA_EXCLUSAO});
        QCOMPARE(Itens().size(), 1);
        QCOMPARE(NCMs(), QStringList{"87654321|3|0"});
        QCOMPARE(c.linhas(), 1);
    }

    // A stored declaration whose line 1 has lost its NCM: one message while it opens, and the
    // window is usable afterwards.
    void abreComNCMAusenteNaLinha1()
    {
        Cenario c({{"AB", "99999999", "CAIXA"}, {"P2", "87654321", "UNIDADE"}});
        QCOMPARE(c.mensagens.textos(), QStringList{NCM_NAO_ENCONTRADO});
        QVERIFY(!c.janela->vAbrindoMensal);
        QCOMPARE(c.linhas(), 2);
        c.mensagens.limpa();
        c.clicaLinha(2);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.p->txtCodProdPIsemPPB->texto(), QStringLiteral("P2"));
        c.digita(c.p->mskPIsemPPB[3], QStringLiteral("5"));
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList{NCM_NAO_ENCONTRADO});
        QCOMPARE(Destinos().value(1), QStringLiteral("P2|1|5,00000"));
    }

    // An apostrophe is a character like any other: a code and a name holding one are looked
    // up, included, listed and deleted.
    void apostrofo()
    {
        Cenario c;
        Executa(QStringLiteral("INSERT INTO PRODUTO VALUES (?, ?)"),
                {QStringLiteral("D'AGUA"), QStringLiteral("Caixa d'água")});
        c.mensagens.limpa();
        c.preenche(QStringLiteral("D'AGUA"));
        QCOMPARE(c.p->txtDescrProdPIsemPPB->texto(), QStringLiteral("Caixa d'água"));
        c.inclui();
        c.preenche(QStringLiteral("D'AGUA"), DEMAIS);
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Itens(), QStringList{"D'AGUA|Caixa d'água|12345678|CAIXA|3"});
        QCOMPARE(Destinos(), (QStringList{"D'AGUA|1|7,00000", "D'AGUA|2|7,00000"}));
        QCOMPARE(c.celula(1, 2), QStringLiteral("D'AGUA"));
        QCOMPARE(c.celula(1, 3), QStringLiteral("Caixa d'água"));

        for (int i = 0; i < 2; ++i) {
            c.clicaLinha(1);
            c.mensagens.responde(plat::Resposta::Sim);
            c.exclui();
        }
        QCOMPARE(c.mensagens.textos(), (QStringList{msg::CONFIRMA_EXCLUSAO, msg::CONFIRMA_EXCLUSAO}));
        QCOMPARE(Tudo(), QStringList());
    }

    // A stored declaration opens with its products listed; a save keeps them, a No on closing
    // drops what came after.
    void abreSalvaEFecha()
    {
        Cenario c({{"AB", "12345678", "CAIXA", {"1", "2"}}, {"P2", "87654321", "UNIDADE"}});
        QCOMPARE(c.mensagens.quantidade(), 0);
        QCOMPARE(c.linhas(), 3);
        QCOMPARE(c.p->txtCodProdPIsemPPB->texto(), QStringLiteral("AB"));

        c.preenche(QStringLiteral("ABC"), DEMAIS);
        c.inclui();
        QCOMPARE(c.linhas(), 4);
        c.principal->item(QStringLiteral("mnuDeclaracaoSalvar"))->trigger();
        QVERIFY(!vHouveAlteracao);
        QCOMPARE(c.linhas(), 4);
        QCOMPARE(c.entrada(), ENTRADA_VAZIA);
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
        QCOMPARE(c.chaves(), c.chavesDaLinha(1));

        c.preenche(QStringLiteral("P2"), DEMAIS, QStringLiteral("UNIDADE"));
        c.inclui();
        QCOMPARE(Destinos().size(), 5);
        const QString caminho = c.banco.caminhoBanco();
        c.mensagens.responde(plat::Resposta::Nao);
        c.principal->item(QStringLiteral("mnuDeclaracaoFechar"))->trigger();
        QVERIFY(!Formulario(frmCodVUTmensalNovo));
        Conexao outra;
        QVERIFY(outra.abre(caminho));
        QSqlQuery q(outra.db());
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM DESTINO_ITEM_VUT_MEN")) && q.next());
        QCOMPARE(q.value(0).toInt(), 4);
    }
};

QTEST_MAIN(TesteProdutosPIsemPPB)
#include "tst_pisemppbprodutos.moc"
