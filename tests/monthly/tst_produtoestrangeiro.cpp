// The "Produto Estrangeiro" page's product sub-page, driven as a user drives it: a stored
// monthly declaration opened in its window, the page chosen by its tab, fields typed, boxes
// ticked, buttons and grid rows clicked, the lookups answered.
#include "ApoioTeste.h"
#include "DialogoModal.h"
#include "MensalTeste.h"
#include "EntradaInteira.h"

#include "assistant/frmAssistenteVUT.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/FuncoesJanela.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "database/Conexao.h"
#include "declaration/ConferenciaItem.h"
#include "monthly/DadosGeraisMensal.h"
#include "monthly/Itens100Nacional.h"
#include "monthly/ItensPE.h"
#include "monthly/PaginaPE.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"
#include "reference/DestinosConsulta.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabBar>
#include <QTest>

using namespace vut;

namespace {

using teste::NOME_AB;
using teste::NOME_ABC;
using teste::NOME_P2;
// The delivered destinations, in the list's (name) order.
const QString AMAZONIA = QStringLiteral("Amazônia Ocidental");                // code 1
const QString AMAZONIA_ALC = QStringLiteral("Amazônia Ocidental - Área de Livre Comércio"); // 3
const QString DEMAIS = QStringLiteral("Demais localidades do País");        // 2, 26 characters
const QString DEMAIS_ALC = QStringLiteral("Demais localidades do País - Área de Livre Comércio"); // 4

void Executa(const QString& sql, const QVariantList& valores = {})
{
    ExecutaSQL(cn, Sql(sql, valores));
}

// The page's three tables, each row as its columns joined by "|" (the declaration's only).
QStringList Itens()
{
    return teste::Consulta(QStringLiteral("SELECT CD_INT_PRODUTO, NM_INT_PRODUTO, CD_NCM_PRODUTO, NM_UNID_MED_PROD, "
                                          "IND_MOD_INTERNACAO, QT_PROD_UNID_EST FROM ITEM_VUT_MEN "
                                          "WHERE IND_MOD_INTERNACAO = '1' ORDER BY ID_ITEM_VUT"));
}
QStringList Destinos()
{
    return teste::Consulta(QStringLiteral("SELECT I.CD_INT_PRODUTO, D.CD_LOCAL_DESTINO, D.QT_PROD_LOC_DEST "
                                          "FROM DESTINO_ITEM_VUT_MEN D JOIN ITEM_VUT_MEN I "
                                          "ON I.ID_ITEM_VUT = D.ID_ITEM_VUT ORDER BY D.ID_DEST_PRODUTO"));
}
QStringList Aliquotas()
{
    return teste::Consulta(QStringLiteral("SELECT I.CD_INT_PRODUTO, J.ALIQ_II_DIF_TEC, J.JUST_II_DIF_TEC, "
                                          "J.ALIQ_IPI_DIF_TIPI, J.JUST_IPI_DIF_TIPI FROM JUST_DIF_ALIQ_PROD_VUT_MEN J "
                                          "JOIN ITEM_VUT_MEN I ON I.ID_ITEM_VUT = J.ID_ITEM_VUT ORDER BY I.ID_ITEM_VUT"));
}
int Conta(const QString& tabela)
{
    return teste::Consulta(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).value(0).toInt();
}

// A product stored with the declaration before it is opened.
struct Armazenado {
    QString codigo;
    QString ncm = QStringLiteral("12345678");
    QString unidade = QStringLiteral("CAIXA");
    QStringList destinos = {QStringLiteral("1")}; // codes, each with quantity "2,00000"
    QStringList aliquotas = {};                    // II, its justification, IPI, its justification
};

struct Cenario : teste::MensalAberta {
    PaginaPE* p = nullptr;
    QStringList idsDestino; // of the stored destination rows, in order

    explicit Cenario(const QList<Armazenado>& produtos = {}, const std::function<void()>& antesDeAbrir = {})
        : MensalAberta(PaginaPE::PAGINA, [&](const QString& id) {
            armazena(id, produtos);
            if (antesDeAbrir)
                antesDeAbrir();
        })
    {
        p = janela->paginaPE;
        idsDestino = teste::Consulta(QStringLiteral("SELECT ID_DEST_PRODUTO FROM DESTINO_ITEM_VUT_MEN "
                                                    "ORDER BY ID_DEST_PRODUTO"));
    }

    static void armazena(const QString& id, const QList<Armazenado>& produtos)
    {
        for (const Armazenado& a : produtos) {
            Executa(QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, CD_INT_PRODUTO, NM_INT_PRODUTO, "
                                   "CD_NCM_PRODUTO, NM_UNID_MED_PROD, IND_MOD_INTERNACAO, QT_PROD_UNID_EST) "
                                   "VALUES (?, ?, ?, ?, ?, '1', '4,00000')"),
                    {id, a.codigo, QStringLiteral("Nome de ") + a.codigo, a.ncm, a.unidade});
            const qint64 item = cn->ultimoIdInserido();
            for (const QString& destino : a.destinos)
                Executa(QStringLiteral("INSERT INTO DESTINO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_LOCAL_DESTINO, "
                                       "QT_PROD_LOC_DEST) VALUES (?, ?, '2,00000')"),
                        {item, destino});
            if (!a.aliquotas.isEmpty())
                Executa(QStringLiteral("INSERT INTO JUST_DIF_ALIQ_PROD_VUT_MEN (ID_ITEM_VUT, ALIQ_II_DIF_TEC, "
                                       "JUST_II_DIF_TEC, ALIQ_IPI_DIF_TIPI, JUST_IPI_DIF_TIPI) VALUES (?, ?, ?, ?, ?)"),
                        {item, a.aliquotas.at(0), a.aliquotas.at(1), a.aliquotas.at(2), a.aliquotas.at(3)});
        }
    }

    void clicaAba(int pagina) { teste::ClicaAba(janela->tabDeclaracao, pagina); }

    plat::Grade* grade() const { return p->grdConsultaCodigoControleInterno; }
    int linhas() const { return grade()->rows() - 1; }
    QString celula(int r, int c) const { return grade()->textMatrix(r, c); }
    QStringList linha(int r) const { return teste::LinhaDaGrade(grade(), r); }
    void clicaLinha(int r) { teste::ClicaLinha(grade(), r); }
    void clica(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    void inclui() { clica(p->cmdIncluir_tabProdutoEstrangeiro_CCI); }
    void altera() { clica(p->cmdAlterar_tabProdutoEstrangeiro_CCI); }

    void digita(plat::CampoTexto* campo, const QString& texto) { teste::Digita(campo, texto); }
    void escolhe(plat::Lista* lista, const QString& nome) { teste::Escolhe(lista, nome); }
    void alterna(plat::CaixaMarcacao* caixa)
    {
        caixa->setFocus(Qt::TabFocusReason);
        QTest::keyClick(caixa, Qt::Key_Space);
    }
    // A rate box ticked, its rate and justification typed.
    void aliquota(bool ii, const QString& taxa, const QString& justificativa)
    {
        plat::CaixaMarcacao* caixa = ii ? p->chk_Aliquota_tabPE : p->chk_Aliquota_tabP;
        if (caixa->value() != plat::MARCADO)
            alterna(caixa);
        digita(p->mskPE[ii ? 3 : 4], taxa);
        digita(ii ? p->txtJustifLegalAliqIIPE : p->txtJustifLegalAliqIPIPE, justificativa);
    }

    // An entry that passes the checks: NCM 1234.56.78, the product, KILOGRAMA, 8,5 in total,
    // 7 to the destination.
    void preenche(const QString& codigo = QStringLiteral("AB"), const QString& destino = AMAZONIA,
                  const QString& unidade = QStringLiteral("KILOGRAMA"))
    {
        digita(p->mskNumNCMPE, QStringLiteral("12345678"));
        digita(p->txtCodProdPE, codigo);
        escolhe(p->cboUnidadePE, unidade);
        digita(p->mskPE[1], QStringLiteral("8,5"));
        escolhe(p->cboLocalPE, destino);
        digita(p->mskPE[2], QStringLiteral("7"));
    }

    QStringList entrada() const
    {
        return {p->txtCodProdPE->texto(),       p->txtDescrProdPE->texto(),        p->mskNumNCMPE->texto(),
                p->txtDescrNCMPE->texto(),      p->txtUnidMedEstatisticaPE->texto(), p->cboUnidadePE->texto(),
                p->mskPE[1]->texto(),           p->cboLocalPE->texto(),            p->mskPE[2]->texto(),
                QString::number(p->chk_Aliquota_tabPE->value()), p->mskPE[3]->texto(),
                p->txtJustifLegalAliqIIPE->texto(), QString::number(p->chk_Aliquota_tabP->value()),
                p->mskPE[4]->texto(),           p->txtJustifLegalAliqIPIPE->texto()};
    }
    // Enabled state of Incluir, Alterar, Excluir, Limpar.
    QString botoes() const
    {
        QString r;
        for (QPushButton* b : {p->cmdIncluir_tabProdutoEstrangeiro_CCI, p->cmdAlterar_tabProdutoEstrangeiro_CCI,
                               p->cmdExcluir_tabProdutoEstrangeiro_CCI, p->cmdLimpar_tabProdutoEstrangeiro_CCI})
            r += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return r;
    }
    // Enabled state of the II rate, its justification, the IPI rate, its justification.
    QString aliquotasAbertas() const
    {
        QString r;
        for (QWidget* w : std::initializer_list<QWidget*>{p->mskPE[3], p->txtJustifLegalAliqIIPE, p->mskPE[4],
                                                          p->txtJustifLegalAliqIPIPE})
            r += w->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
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

const QStringList ENTRADA_VAZIA = {"", "", "", "", "", "", "", "", "", "0", "", "", "0", "", ""};

} // namespace

class TesteProdutoEstrangeiro : public QObject {
    Q_OBJECT
private slots:
    void subPaginaVazia()
    {
        Cenario c;
        QCOMPARE(c.janela->tabDeclaracao->tab(), PaginaPE::PAGINA);
        QCOMPARE(c.p->tabProdutoEstrangeiro->tab(), 0);
        QCOMPARE(c.linhas(), 0);
        QCOMPARE(c.grade()->cols(), 18);
        QCOMPARE(c.linha(0).mid(0, 8),
                 (QStringList{"", "", "Código do produto", "Descrição do produto", "Local", "Quantidade", "NCM", ""}));
        QList<int> larguras;
        for (int col = 0; col < c.grade()->cols(); ++col)
            larguras << c.grade()->colWidth(col);
        QCOMPARE(larguras, (QList<int>{300, 0, 1800, 2610, 1800, 1604, 1275, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
        QCOMPARE(c.aliquotasAbertas(), QStringLiteral("0000"));
        for (QWidget* w : std::initializer_list<QWidget*>{c.p->txtDescrProdPE, c.p->txtDescrNCMPE,
                                                          c.p->txtUnidMedEstatisticaPE})
            QVERIFY(!w->isEnabled());
        // The array's elements of this sub-page, found by name and element as the lookups find them.
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(c.controle(QStringLiteral("mskPE(%1)").arg(i)), c.p->mskPE[i]);
        QCOMPARE(c.p->cboLocalPE->listCount(), 4);
        QCOMPARE(c.p->cboUnidadePE->listCount(), 3);

        // A look at the sub-page at the window's normal size, with a row listed.
        c.aliquota(true, QStringLiteral("5"), QStringLiteral("Ex-tarifario 12"));
        c.preenche();
        c.inclui();
        c.clicaLinha(1);
        teste::Captura(c.janela, QStringLiteral("pagina_produto_estrangeiro"));
    }

    // A new product: its item, destination and (when a box is ticked) rate row, and its grid row.
    void incluiProdutoNovo_data()
    {
        QTest::addColumn<QString>("aliquotaII");
        QTest::addColumn<QString>("aliquotaIPI");
        QTest::addColumn<QStringList>("gravadas");
        QTest::newRow("sem alíquota própria") << "" << "" << QStringList();
        QTest::newRow("só II") << "5" << "" << QStringList{"AB|5,00|Lei A||"};
        QTest::newRow("II e IPI") << "12,5" << "3," << QStringList{"AB|12,50|Lei A|3,00|Lei B"};
    }
    void incluiProdutoNovo()
    {
        QFETCH(QString, aliquotaII);
        QFETCH(QString, aliquotaIPI);
        QFETCH(QStringList, gravadas);
        Cenario c;
        c.mensagens.limpa();
        c.preenche();
        if (!aliquotaII.isEmpty())
            c.aliquota(true, aliquotaII, QStringLiteral("Lei A"));
        if (!aliquotaIPI.isEmpty())
            c.aliquota(false, aliquotaIPI, QStringLiteral("Lei B"));
        c.inclui();

        QCOMPARE(c.mensagens.textos(), QStringList());
        QVERIFY(vHouveAlteracao);
        QCOMPARE(Itens(), QStringList{"AB|" + NOME_AB + "|12345678|KILOGRAMA|1|8,50000"});
        QCOMPARE(Destinos(), QStringList{"AB|1|7,00000"});
        QCOMPARE(Aliquotas(), gravadas);
        const QStringList aliquotas = gravadas.value(0, QStringLiteral("AB||||")).split(QLatin1Char('|'));
        const QString idItem = teste::Consulta(QStringLiteral("SELECT MAX(ID_ITEM_VUT) FROM ITEM_VUT_MEN")).value(0);
        const QString idDest =
            teste::Consulta(QStringLiteral("SELECT MAX(ID_DEST_PRODUTO) FROM DESTINO_ITEM_VUT_MEN")).value(0);
        QCOMPARE(c.linhas(), 1);
        QCOMPARE(c.linha(1), (QStringList{"", idItem, "AB", NOME_AB, AMAZONIA, "7,00000", "1234.56.78", idDest, "1",
                                          "KILOGRAMA", "", "8,50000", aliquotas.at(1), aliquotas.at(2),
                                          aliquotas.at(3), aliquotas.at(4), "KG", "Parafusos de aço"}));
        // Reloaded, then emptied: the keys are row 1's, the buttons wait for a choice.
        QCOMPARE(c.janela->idItemPE, idItem);
        QCOMPARE(c.janela->idDestinoPE, idDest);
        QCOMPARE(c.entrada(), ENTRADA_VAZIA);
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
        QCOMPARE(c.aliquotasAbertas(), QStringLiteral("0000"));
    }

    // A further destination writes a destination row only; the keys are then row 1's.
    void incluiOutroDestino()
    {
        Cenario c({{"P2", "87654321", "UNIDADE"}, {"AB", "12345678", "KILOGRAMA", {"1"}, {"5,00", "Lei A", "", ""}}});
        c.preenche(QStringLiteral("AB"), DEMAIS);
        c.aliquota(true, QStringLiteral("5"), QStringLiteral("Outra lei"));
        c.digita(c.p->mskPE[1], QStringLiteral("99"));
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Itens().value(1), QStringLiteral("AB|Nome de AB|12345678|KILOGRAMA|1|4,00000"));
        QCOMPARE(Destinos(), (QStringList{"P2|1|2,00000", "AB|1|2,00000", "AB|2|7,00000"}));
        QCOMPARE(Aliquotas(), QStringList{"AB|5,00|Lei A||"});
        QCOMPARE(c.linhas(), 3);
        QCOMPARE(c.celula(3, 4), DEMAIS);
        QCOMPARE(c.janela->idItemPE, c.celula(1, 1));
        QCOMPARE(c.janela->idDestinoPE, c.idsDestino.at(0));
        QCOMPARE(c.entrada(), ENTRADA_VAZIA);
    }

    // Each refusal of a further destination: its message, where the focus goes; nothing is
    // written and the entry and the row in hand stay as they were.
    void recusasDeOutroDestino_data()
    {
        QTest::addColumn<QStringList>("aliquotasArmazenadas");
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        const QStringList sem;
        const QStringList ii = {"5,00", "Lei A", "", ""};
        QTest::newRow("outra unidade") << sem << 0
                                       << "A unidade de medida informada deve ser CAIXA, que foi informada em "
                                          "outro(s) registro(s) deste produto."
                                       << "cboUnidadePE";
        QTest::newRow("outra NCM") << sem << 1 << msg::NCM_DIFERENTE_PE << "cmdAssistenteNCM_tabProdutoEstrangeiro_CCI";
        QTest::newRow("mesmo destino") << sem << 2 << msg::DESTINO_JA_INCLUIDO_PE
                                       << "cmdIncluir_tabProdutoEstrangeiro_CCI";
        QTest::newRow("caixa marcada sem alíquotas") << sem << 3 << msg::ALIQUOTA_DIFERENTE_PE
                                                     << "cmdIncluir_tabProdutoEstrangeiro_CCI";
        QTest::newRow("caixas desmarcadas com alíquotas")
            << ii << 4
            << "A alíquota do II deve ser 5,00%, que foi informada em outro(s) registro(s) deste produto."
            << "cmdIncluir_tabProdutoEstrangeiro_CCI";
        QTest::newRow("outra alíquota de II")
            << ii << 5
            << "A alíquota do II deve ser 5,00%, que foi informada em outro(s) registro(s) deste produto."
            << "mskPE(3)";
    }
    void recusasDeOutroDestino()
    {
        QFETCH(QStringList, aliquotasArmazenadas);
        QFETCH(int, caso);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        Cenario c({{"P2", "87654321", "UNIDADE"}, {"AB", "12345678", "CAIXA", {"1"}, aliquotasArmazenadas}});
        c.clicaLinha(1); // the row in hand: P2's
        c.preenche(QStringLiteral("AB"), caso == 2 ? AMAZONIA : DEMAIS,
                   caso == 0 ? QStringLiteral("KILOGRAMA") : QStringLiteral("CAIXA"));
        if (caso == 1) {
            c.digita(c.p->mskNumNCMPE, QStringLiteral("87654321"));
        }
        if (caso == 3)
            c.aliquota(true, QStringLiteral("5"), QStringLiteral("Lei A"));
        if (caso == 5)
            c.aliquota(true, QStringLiteral("6"), QStringLiteral("Lei A"));
        // Only the name box changes: the check writes the product's stored name into it.
        QStringList antes = c.entrada();
        antes[1] = NOME_AB;
        const QString idItem = c.janela->idItemPE;
        const QString idDestino = c.janela->idDestinoPE;
        vHouveAlteracao = false;
        c.mensagens.limpa();

        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        QCOMPARE(c.foco(), c.controle(foco));
        QCOMPARE(Destinos().size(), 2);
        QCOMPARE(Itens().size(), 2);
        QCOMPARE(Conta(QStringLiteral("JUST_DIF_ALIQ_PROD_VUT_MEN")), aliquotasArmazenadas.isEmpty() ? 0 : 1);
        QVERIFY(!vHouveAlteracao);
        QCOMPARE(c.entrada(), antes);
        QCOMPARE(c.janela->idItemPE, idItem);
        QCOMPARE(c.janela->idDestinoPE, idDestino);
        QCOMPARE(c.linhas(), 2);
    }

    // A code typed in other letters is the product stored in capitals: a destination of its item.
    void codigoEmOutraCaixa()
    {
        Cenario c;
        c.preenche(QStringLiteral("AB"), AMAZONIA);
        c.inclui();
        c.preenche(QStringLiteral("ab"), DEMAIS);
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Itens().size(), 1);
        QCOMPARE(Destinos(), (QStringList{"AB|1|7,00000", "AB|2|7,00000"}));

        c.preenche(QStringLiteral("ab"), AMAZONIA);
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList{msg::DESTINO_JA_INCLUIDO_PE});
        QCOMPARE(Destinos().size(), 2);
    }

    // Each check in its order: the fields before it valid, its own failing, the rest empty.
    void validacao_data()
    {
        QTest::addColumn<int>("passo");
        QTest::addColumn<QString>("codigo"); // typed at step 4 and after
        QTest::addColumn<bool>("semJustificativa"); // steps 9 and 10: the rate typed, not its grounds
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        const QString ncm = QStringLiteral("cmdAssistenteNCM_tabProdutoEstrangeiro_CCI");
        const QString produto = QStringLiteral("cmdAssistenteCCI_tabPE");
        QTest::newRow("1 NCM vazia") << 1 << "" << false << msg::NCM_VAZIO_PE << ncm;
        QTest::newRow("2 NCM desconhecida") << 2 << "" << false << msg::NCM_INVALIDO_PE << ncm;
        QTest::newRow("3 código vazio") << 3 << "" << false << msg::PRODUTO_VAZIO_PE << produto;
        QTest::newRow("4 código desconhecido") << 4 << "ZZZ" << false << msg::PRODUTO_INVALIDO_PE << produto;
        QTest::newRow("4 só o começo de um código") << 4 << "P" << false << msg::PRODUTO_INVALIDO_PE << produto;
        QTest::newRow("5 unidade") << 5 << "p2" << false << msg::UNIDADE_VAZIA_PE << "cboUnidadePE";
        // Blanks around a code typed are no part of it.
        QTest::newRow("5 unidade, branco no fim") << 5 << "P2 " << false << msg::UNIDADE_VAZIA_PE << "cboUnidadePE";
        QTest::newRow("5 unidade, branco no começo") << 5 << " P2" << false << msg::UNIDADE_VAZIA_PE << "cboUnidadePE";
        QTest::newRow("6 quantidade total") << 6 << "p2" << false << msg::QT_ESTATISTICA_VAZIA_PE << "mskPE(1)";
        QTest::newRow("7 destino") << 7 << "p2" << false << msg::DESTINO_VAZIO_PE << "cboLocalPE";
        QTest::newRow("8 quantidade do destino") << 8 << "p2" << false << msg::QT_DESTINO_VAZIA_PE << "mskPE(2)";
        QTest::newRow("9 alíquota de II") << 9 << "p2" << false << msg::ALIQUOTA_II_VAZIA << "mskPE(3)";
        QTest::newRow("9 justificativa de II") << 9 << "p2" << true << msg::JUSTIFICATIVA_II_VAZIA
                                               << "txtJustifLegalAliqIIPE";
        QTest::newRow("10 alíquota de IPI") << 10 << "p2" << false << msg::ALIQUOTA_IPI_VAZIA << "mskPE(4)";
        QTest::newRow("10 justificativa de IPI") << 10 << "p2" << true << msg::JUSTIFICATIVA_IPI_VAZIA
                                                 << "txtJustifLegalAliqIPIPE";
    }
    void validacao()
    {
        QFETCH(int, passo);
        QFETCH(QString, codigo);
        QFETCH(bool, semJustificativa);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        Cenario c;
        if (passo > 1)
            c.digita(c.p->mskNumNCMPE, passo == 2 ? QStringLiteral("99999999") : QStringLiteral("87654321"));
        if (passo > 3)
            c.digita(c.p->txtCodProdPE, codigo);
        if (passo > 5)
            c.escolhe(c.p->cboUnidadePE, QStringLiteral("CAIXA"));
        if (passo > 6)
            c.digita(c.p->mskPE[1], QStringLiteral("2"));
        if (passo > 7)
            c.escolhe(c.p->cboLocalPE, DEMAIS);
        if (passo > 8)
            c.digita(c.p->mskPE[2], QStringLiteral("3"));
        if (passo > 8) {
            const bool ii = passo == 9;
            c.alterna(ii ? c.p->chk_Aliquota_tabPE : c.p->chk_Aliquota_tabP);
            if (semJustificativa)
                c.digita(c.p->mskPE[ii ? 3 : 4], QStringLiteral("4"));
        }
        c.mensagens.limpa();

        // Run from another page: the message, then this page and its product sub-page, then the focus.
        // A stored product lets the document sub-page be shown without its own message.
        Cenario::armazena(c.id, {{"AB"}});
        const QStringList armazenados = Itens();
        c.clicaAba(2);
        c.p->tabProdutoEstrangeiro->setTab(1);
        QCOMPARE(c.p->tabProdutoEstrangeiro->tab(), 1);
        QVERIFY(!c.p->ValidaDadosPE());
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.mensagens.ultima().botoes, plat::Botoes::OK);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        QCOMPARE(c.janela->tabDeclaracao->tab(), PaginaPE::PAGINA);
        QCOMPARE(c.p->tabProdutoEstrangeiro->tab(), 0);
        QCOMPARE(c.foco(), c.controle(foco));
        // Past step 4 the name box holds the stored name of the code typed in other letters.
        if (passo > 4)
            QCOMPARE(c.p->txtDescrProdPE->texto(), NOME_P2);

        c.mensagens.limpa();
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(Itens(), armazenados);
        QVERIFY(!vHouveAlteracao);
    }

    // A justification box switched off takes no focus: the pages come forward, the check
    // still fails.
    void justificativaDesabilitadaNaoRecebeFoco()
    {
        Cenario c;
        c.preenche();
        c.alterna(c.p->chk_Aliquota_tabPE);
        c.digita(c.p->mskPE[3], QStringLiteral("4"));
        HabilitaControle(c.p->txtJustifLegalAliqIIPE, false);
        c.clicaAba(2);
        c.mensagens.limpa();
        QVERIFY(!c.p->ValidaDadosPE());
        QCOMPARE(c.mensagens.textos(), QStringList{msg::JUSTIFICATIVA_II_VAZIA});
        QCOMPARE(c.janela->tabDeclaracao->tab(), PaginaPE::PAGINA);
        QVERIFY(c.foco() != c.p->txtJustifLegalAliqIIPE);
    }

    // One destination: unit, NCM, rates and destination change; unticking both boxes deletes
    // the rate row; the destination row keeps its key and its documents.
    void alteraProdutoDeUmDestino()
    {
        Cenario c({{"AB", "12345678", "CAIXA", {"1"}, {"5,00", "Lei A", "", ""}}});
        const QString idDest = c.idsDestino.at(0);
        Executa(QStringLiteral("INSERT INTO ITEM_DI_PE_MEN (ID_DEST_PRODUTO, NR_DI) VALUES (?, '0912345678')"),
                {idDest.toLongLong()});
        c.clicaLinha(1);
        QCOMPARE(c.botoes(), QStringLiteral("1111"));
        QCOMPARE(c.entrada(), (QStringList{"AB", "Nome de AB", "1234.56.78", "Parafusos de aço", "KG", "CAIXA",
                                           "4,00000", AMAZONIA, "2,00000", "1", "5,00", "Lei A", "0", "", ""}));

        c.digita(c.p->mskNumNCMPE, QStringLiteral("87654321"));
        c.escolhe(c.p->cboUnidadePE, QStringLiteral("UNIDADE"));
        c.escolhe(c.p->cboLocalPE, DEMAIS_ALC);
        c.digita(c.p->mskPE[2], QStringLiteral("9"));
        c.aliquota(true, QStringLiteral("7"), QStringLiteral("Lei C"));
        c.aliquota(false, QStringLiteral("2"), QStringLiteral("Lei D"));
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Itens(), QStringList{"AB|" + NOME_AB + "|87654321|UNIDADE|1|4,00000"});
        QCOMPARE(Destinos(), QStringList{"AB|4|9,00000"});
        QCOMPARE(Aliquotas(), QStringList{"AB|7,00|Lei C|2,00|Lei D"});
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT ID_DEST_PRODUTO FROM ITEM_DI_PE_MEN")), QStringList{idDest});
        QCOMPARE(c.celula(1, 7), idDest);
        QCOMPARE(c.entrada(), ENTRADA_VAZIA);
        QCOMPARE(c.foco(), c.p->cmdAssistenteCCI_tabPE);
        QCOMPARE(c.botoes(), QStringLiteral("1000"));

        // Both boxes unticked: the rate row goes.
        c.clicaLinha(1);
        QCOMPARE(c.aliquotasAbertas(), QStringLiteral("1111"));
        c.alterna(c.p->chk_Aliquota_tabPE);
        c.alterna(c.p->chk_Aliquota_tabP);
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Aliquotas(), QStringList());
        QCOMPARE(c.celula(1, 12), QString());
    }

    // The row the opening loads is a whole entry: its rates' justification boxes open or closed,
    // its NCM described, as a click on the row leaves them; a value changed then alters it.
    void linhaDaAbertura()
    {
        Cenario c({{"AB", "12345678", "CAIXA", {"1"}, {"5,00", "Lei A", "", ""}}});
        QWidget* pagina = c.janela->tabDeclaracao->currentWidget();
        const QStringList aberta = teste::EstadoDaEntrada(pagina);
        QCOMPARE(c.aliquotasAbertas(), QStringLiteral("1100"));
        QCOMPARE(c.p->txtDescrNCMPE->texto(), QStringLiteral("Parafusos de aço"));
        c.clicaLinha(1);
        QCOMPARE(teste::EstadoDaEntrada(pagina), aberta);
        QCOMPARE(c.mensagens.textos(), QStringList());

        c.digita(c.p->mskPE[2], QStringLiteral("9"));
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QVERIFY(vHouveAlteracao);
        QCOMPARE(Destinos(), QStringList{"AB|1|9,00000"});
        QCOMPARE(Aliquotas(), QStringList{"AB|5,00|Lei A||"});
    }

    // Several destinations: the item's unit and rates may not change; the NCM goes to every one.
    void alteraProdutoDeVariosDestinos()
    {
        Cenario c({{"AB", "12345678", "CAIXA", {"1", "2"}, {"5,00", "Lei A", "", ""}}, {"P2", "87654321", "UNIDADE"}});
        c.clicaLinha(2);
        c.escolhe(c.p->cboUnidadePE, QStringLiteral("UNIDADE"));
        vHouveAlteracao = false;
        c.altera();
        QCOMPARE(c.mensagens.textos(),
                 QStringList{MensagemUnidadeDiferente(QStringLiteral("CAIXA"), QStringLiteral("produto"))});
        QCOMPARE(c.foco(), c.p->cboUnidadePE);
        QVERIFY(vHouveAlteracao); // set before the checks, kept after a refusal
        QCOMPARE(Itens().value(0).section(QLatin1Char('|'), 3, 3), QStringLiteral("CAIXA"));

        c.mensagens.limpa();
        c.escolhe(c.p->cboUnidadePE, QStringLiteral("CAIXA"));
        c.digita(c.p->mskPE[3], QStringLiteral("6"));
        c.altera();
        QCOMPARE(c.mensagens.textos(),
                 QStringList{MensagemAliquotaDiferente(QStringLiteral("II"), QStringLiteral("5,00"),
                                                       QStringLiteral("produto"))});
        QCOMPARE(c.foco(), c.p->mskPE[3]);

        // Another row's destination.
        c.mensagens.limpa();
        c.digita(c.p->mskPE[3], QStringLiteral("5"));
        c.escolhe(c.p->cboLocalPE, AMAZONIA);
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList{msg::DESTINO_JA_INFORMADO_PE});
        QCOMPARE(c.foco(), c.p->cmdAlterar_tabProdutoEstrangeiro_CCI);
        QCOMPARE(Destinos().value(1), QStringLiteral("AB|2|2,00000"));

        // Another code.
        c.mensagens.limpa();
        c.escolhe(c.p->cboLocalPE, DEMAIS);
        c.digita(c.p->txtCodProdPE, QStringLiteral("P2"));
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList{msg::PRODUTO_NAO_ALTERAVEL});

        // The NCM changes for both; the row's destination keeps its long (26 characters) name.
        c.mensagens.limpa();
        c.digita(c.p->txtCodProdPE, QStringLiteral("AB"));
        c.digita(c.p->mskNumNCMPE, QStringLiteral("87654321"));
        c.digita(c.p->mskPE[2], QStringLiteral("11"));
        QCOMPARE(c.p->cboLocalPE->texto(), DEMAIS);
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Itens().value(0).section(QLatin1Char('|'), 2, 2), QStringLiteral("87654321"));
        QCOMPARE(Destinos(), (QStringList{"AB|1|2,00000", "AB|2|11,00000", "P2|1|2,00000"}));
        QCOMPARE(c.celula(1, 6), QStringLiteral("8765.43.21"));
        QCOMPARE(c.celula(2, 6), QStringLiteral("8765.43.21"));
    }

    void exclui()
    {
        Cenario c({{"AB", "12345678", "CAIXA", {"1", "2"}, {"5,00", "Lei A", "", ""}}, {"P2", "87654321", "UNIDADE"}});
        for (const QString& d : c.idsDestino.mid(0, 2)) {
            Executa(QStringLiteral("INSERT INTO ITEM_DI_PE_MEN (ID_DEST_PRODUTO) VALUES (?)"), {d.toLongLong()});
            Executa(QStringLiteral("INSERT INTO ITEM_DSI_PE_MEN (ID_DEST_PRODUTO) VALUES (?)"), {d.toLongLong()});
            Executa(QStringLiteral("INSERT INTO ITEM_NFA_PE_MEN (ID_DEST_PRODUTO) VALUES (?)"), {d.toLongLong()});
        }
        c.clicaLinha(1);
        c.mensagens.responde(plat::Resposta::Nao);
        c.clica(c.p->cmdExcluir_tabProdutoEstrangeiro_CCI);
        QCOMPARE(c.mensagens.textos(), QStringList{msg::CONFIRMA_EXCLUSAO});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Informacao);
        QCOMPARE(c.mensagens.ultima().botoes, plat::Botoes::SimNao);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        QCOMPARE(Destinos().size(), 3);
        QVERIFY(!vHouveAlteracao);

        // One of two destinations: the item stays; emptied then reloaded, row 1 is shown.
        c.mensagens.responde(plat::Resposta::Sim);
        c.clica(c.p->cmdExcluir_tabProdutoEstrangeiro_CCI);
        QVERIFY(vHouveAlteracao);
        QCOMPARE(Destinos(), (QStringList{"AB|2|2,00000", "P2|1|2,00000"}));
        QCOMPARE(Itens().size(), 2);
        for (const char* t : {"ITEM_DI_PE_MEN", "ITEM_DSI_PE_MEN", "ITEM_NFA_PE_MEN"})
            QCOMPARE(Conta(QLatin1String(t)), 1);
        QCOMPARE(c.p->txtCodProdPE->texto(), QStringLiteral("AB"));
        QCOMPARE(c.p->cboLocalPE->texto(), DEMAIS);
        QCOMPARE(c.janela->idDestinoPE, c.idsDestino.at(1));
        QCOMPARE(c.botoes(), QStringLiteral("1000"));

        // The last one: the item, its rate row and the destination's documents go.
        c.clicaLinha(1);
        c.mensagens.responde(plat::Resposta::Sim);
        c.clica(c.p->cmdExcluir_tabProdutoEstrangeiro_CCI);
        QCOMPARE(Itens().size(), 1);
        QCOMPARE(Destinos(), QStringList{"P2|1|2,00000"});
        for (const char* t : {"JUST_DIF_ALIQ_PROD_VUT_MEN", "ITEM_DI_PE_MEN", "ITEM_DSI_PE_MEN", "ITEM_NFA_PE_MEN"})
            QCOMPARE(Conta(QLatin1String(t)), 0);
        QCOMPARE(c.linhas(), 1);
    }

    // With no row in hand (the buttons are disabled then, so the handlers are called), alter
    // and delete only say so.
    void semLinhaEscolhida()
    {
        Cenario c;
        c.preenche();
        c.p->cmdAlterar_tabProdutoEstrangeiro_CCI_Click();
        c.p->cmdExcluir_tabProdutoEstrangeiro_CCI_Click();
        QCOMPARE(c.mensagens.textos(), (QStringList{msg::SELECIONE_PRODUTO, msg::SELECIONE_PRODUTO}));
        QCOMPARE(Itens(), QStringList());
        QVERIFY(!vHouveAlteracao);
    }

    void gradeECargaDaLinha()
    {
        Cenario c({{"AB", "12345678", "CAIXA", {"2", "1", "4"}, {"5,00", "Lei A", "1,50", "Lei B"}},
                   {"P2", "87654321", "LITRO"}});
        QCOMPARE(c.linhas(), 4);
        QStringList locais;
        for (int r = 1; r <= 4; ++r)
            locais << c.celula(r, 2) + " " + c.celula(r, 4);
        QCOMPARE(locais, (QStringList{"AB " + DEMAIS, "AB " + AMAZONIA, "AB " + DEMAIS_ALC, "P2 " + AMAZONIA}));
        // Opening loaded row 1 while the lists were still empty, its entries chosen once they
        // were filled; the buttons wait for a choice.
        QCOMPARE(c.janela->idDestinoPE, c.idsDestino.at(0));
        QCOMPARE(c.p->cboLocalPE->texto(), DEMAIS);
        QCOMPARE(c.p->cboUnidadePE->texto(), QStringLiteral("CAIXA"));
        QCOMPARE(c.botoes(), QStringLiteral("1000"));

        // A unit the table does not hold: offered with the declaration's own units, and shown; no
        // rate row, no boxes (which also clears what opening loaded into the rate fields under
        // the loading guard).
        c.clicaLinha(4);
        QCOMPARE(c.p->cboUnidadePE->texto(), QStringLiteral("LITRO"));
        QCOMPARE(c.entrada().mid(9), (QStringList{"0", "", "", "0", "", ""}));
        QCOMPARE(c.aliquotasAbertas(), QStringLiteral("0000"));

        // Every field and box from the row.
        c.clicaLinha(2);
        QCOMPARE(c.entrada(), (QStringList{"AB", "Nome de AB", "1234.56.78", "Parafusos de aço", "KG", "CAIXA",
                                           "4,00000", AMAZONIA, "2,00000", "1", "5,00", "Lei A", "1", "1,50", "Lei B"}));
        QCOMPARE(c.aliquotasAbertas(), QStringLiteral("1111"));
        QCOMPARE(c.janela->idItemPE, c.celula(2, 1));
        QCOMPARE(c.janela->idDestinoPE, c.idsDestino.at(1));
        QCOMPARE(c.foco(), c.grade());
        QCOMPARE(c.botoes(), QStringLiteral("1111"));

        // Shift with an arrow key (on the last row, where the arrow moves nothing): the move to
        // column 0 loads the current row again.
        c.clicaLinha(4);
        c.digita(c.p->txtCodProdPE, QStringLiteral("X"));
        c.grade()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c.grade(), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(c.grade()->row(), 4);
        QCOMPARE(c.grade()->col(), 0);
        QCOMPARE(c.p->txtCodProdPE->texto(), QStringLiteral("P2"));

        // Limpar clears, then reloads: row 1 is shown with the three buttons disabled.
        c.clicaLinha(3);
        c.clica(c.p->cmdLimpar_tabProdutoEstrangeiro_CCI);
        QCOMPARE(c.p->cboLocalPE->texto(), DEMAIS);
        QCOMPARE(c.janela->idDestinoPE, c.idsDestino.at(0));
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
        QVERIFY(!vHouveAlteracao);
    }

    // An item whose NCM code has left NCM_ITEM: listed, its alter refused until a valid code
    // is chosen, and it can be deleted.
    void ncmAusente()
    {
        Cenario c({{"P2", "87654321", "UNIDADE"}, {"AB", "99999999", "CAIXA"}});
        QCOMPARE(c.linhas(), 2);
        QCOMPARE(c.celula(2, 6), QStringLiteral("9999.99.99"));
        QCOMPARE(c.celula(2, 16), QString());
        QCOMPARE(c.celula(2, 17), QString());
        c.mensagens.limpa();
        c.clicaLinha(2);
        QCOMPARE(c.mensagens.textos(), QStringList{QStringLiteral("Código NCM não encontrado!")});
        c.mensagens.limpa();
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList{msg::NCM_INVALIDO_PE});
        QCOMPARE(Itens().value(1).section(QLatin1Char('|'), 2, 2), QStringLiteral("99999999"));

        c.mensagens.limpa();
        c.digita(c.p->mskNumNCMPE, QStringLiteral("12345678"));
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Itens().value(1).section(QLatin1Char('|'), 2, 2), QStringLiteral("12345678"));

        Executa(QStringLiteral("UPDATE ITEM_VUT_MEN SET CD_NCM_PRODUTO = '99999999' WHERE CD_INT_PRODUTO = 'AB'"));
        c.clica(c.p->cmdLimpar_tabProdutoEstrangeiro_CCI);
        c.clicaLinha(2);
        c.mensagens.limpa();
        c.mensagens.responde(plat::Resposta::Sim);
        c.clica(c.p->cmdExcluir_tabProdutoEstrangeiro_CCI);
        QCOMPARE(Itens().size(), 1);
        QCOMPARE(c.linhas(), 1);
    }

    // A destination code the destinations table does not hold: listed without "Local", its
    // load chooses no destination, so an alter asks for one; it can be deleted.
    void destinoAusente()
    {
        Cenario c({{"AB", "12345678", "CAIXA", {"9"}}, {"P2", "87654321", "UNIDADE"}});
        QCOMPARE(c.linhas(), 2);
        QCOMPARE(c.celula(1, 4), QString());
        QCOMPARE(c.celula(1, 8), QStringLiteral("9"));
        c.clicaLinha(2);
        QCOMPARE(c.p->cboLocalPE->texto(), AMAZONIA);
        c.clicaLinha(1);
        QCOMPARE(c.p->cboLocalPE->listIndex(), -1);
        c.mensagens.limpa();
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList{msg::DESTINO_VAZIO_PE});
        QCOMPARE(c.foco(), c.p->cboLocalPE);

        c.mensagens.limpa();
        c.escolhe(c.p->cboLocalPE, DEMAIS);
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Destinos().value(0), QStringLiteral("AB|2|2,00000"));

        Executa(QStringLiteral("UPDATE DESTINO_ITEM_VUT_MEN SET CD_LOCAL_DESTINO = '9'"));
        c.clica(c.p->cmdLimpar_tabProdutoEstrangeiro_CCI);
        c.clicaLinha(1);
        c.mensagens.responde(plat::Resposta::Sim);
        c.clica(c.p->cmdExcluir_tabProdutoEstrangeiro_CCI);
        QCOMPARE(Destinos(), QStringList{"P2|9|2,00000"});
    }

    // Leaving a quantity at zero, by Tab or by a click on the document sub-page's tab: one
    // message, this page and the product sub-page in front, the focus back on the field.
    void zeroRecusado_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<bool>("pelaAba");
        QTest::newRow("quantidade total, Tab") << 1 << false;
        QTest::newRow("quantidade do destino, Tab") << 2 << false;
        QTest::newRow("quantidade total, aba de documentos") << 1 << true;
    }
    void zeroRecusado()
    {
        QFETCH(int, indice);
        QFETCH(bool, pelaAba);
        Cenario c;
        c.mensagens.limpa();
        c.digita(c.p->mskPE[indice], QStringLiteral("0,0"));
        if (pelaAba)
            teste::ClicaAba(c.p->tabProdutoEstrangeiro, 1);
        else
            QTest::keyClick(c.p->mskPE[indice], Qt::Key_Tab);
        QCOMPARE(c.mensagens.textos(), QStringList{msg::ZERO_PE});
        QCOMPARE(c.foco(), c.p->mskPE[indice]);
        QCOMPARE(c.janela->tabDeclaracao->tab(), PaginaPE::PAGINA);
        QCOMPARE(c.p->tabProdutoEstrangeiro->tab(), 0);
    }

    // Ticking opens the rate; the rate's text opens its justification; unticking the II box
    // empties its justification, unticking the IPI box keeps the text (and the next write stores it).
    void caixasDeAliquota()
    {
        Cenario c;
        c.alterna(c.p->chk_Aliquota_tabPE);
        QCOMPARE(c.aliquotasAbertas(), QStringLiteral("1000"));
        c.digita(c.p->mskPE[3], QStringLiteral("5"));
        QCOMPARE(c.aliquotasAbertas(), QStringLiteral("1100"));
        c.digita(c.p->mskPE[3], QString());
        QCOMPARE(c.aliquotasAbertas(), QStringLiteral("1000"));
        c.aliquota(true, QStringLiteral("5"), QStringLiteral("Lei A"));
        c.aliquota(false, QStringLiteral("2"), QStringLiteral("Lei B"));
        QCOMPARE(c.aliquotasAbertas(), QStringLiteral("1111"));

        c.alterna(c.p->chk_Aliquota_tabPE);
        c.alterna(c.p->chk_Aliquota_tabP);
        QCOMPARE(c.aliquotasAbertas(), QStringLiteral("0000"));
        QCOMPARE(c.entrada().mid(9), (QStringList{"0", "", "", "0", "", "Lei B"}));

        // With the II box ticked again the row carries the IPI justification left behind.
        c.preenche();
        c.aliquota(true, QStringLiteral("5"), QStringLiteral("Lei A"));
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Aliquotas(), QStringList{"AB|5,00|Lei A||Lei B"});
    }

    // Opening a stored declaration: the rows listed, row 1 loaded under the loading guard (its
    // stored texts taken as they are, the justification its rate opens open), then a save and a
    // No on closing.
    void abreSalvaEFecha()
    {
        Cenario c({{"AB", "12345678", "CAIXA", {"1"}, {"5,00", "Lei A", "", ""}}, {"P2", "87654321", "UNIDADE"}},
                  [] { Executa(QStringLiteral("UPDATE ITEM_VUT_MEN SET QT_PROD_UNID_EST = '12,1234567'")); });
        QCOMPARE(c.mensagens.quantidade(), 0);
        QCOMPARE(c.linhas(), 2);
        QCOMPARE(c.p->mskPE[1]->texto(), QStringLiteral("12,1234567"));
        QCOMPARE(c.p->mskPE[3]->texto(), QStringLiteral("5,00"));
        QVERIFY(c.p->txtJustifLegalAliqIIPE->isEnabled());
        QVERIFY(!c.janela->vAbrindoMensal);

        c.preenche(QStringLiteral("ABC"), DEMAIS);
        c.inclui();
        QCOMPARE(c.linhas(), 3);
        c.principal->item(QStringLiteral("mnuDeclaracaoSalvar"))->trigger();
        QVERIFY(!vHouveAlteracao);
        QCOMPARE(c.linhas(), 3);
        QCOMPARE(c.janela->idDestinoPE, c.celula(1, 7));
        QCOMPARE(c.entrada(), ENTRADA_VAZIA);
        QCOMPARE(c.botoes(), QStringLiteral("1000"));

        c.preenche(QStringLiteral("P2"), DEMAIS, QStringLiteral("UNIDADE"));
        c.digita(c.p->mskNumNCMPE, QStringLiteral("87654321"));
        c.inclui();
        QCOMPARE(Destinos().size(), 4);
        const QString caminho = c.banco.caminhoBanco();
        c.mensagens.responde(plat::Resposta::Nao);
        c.principal->item(QStringLiteral("mnuDeclaracaoFechar"))->trigger();
        QVERIFY(!Formulario(frmCodVUTmensalNovo));
        Conexao outra;
        QVERIFY(outra.abre(caminho));
        QSqlQuery q(outra.db());
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM DESTINO_ITEM_VUT_MEN")) && q.next());
        QCOMPARE(q.value(0).toInt(), 3);
    }

    // Both lookups through the page's caller key: the trimmed filter, the answer written back
    // (running the fields' rules), the focus back on the button; then stored.
    void consultas()
    {
        Cenario c;
        c.digita(c.p->txtCodProdPE, QStringLiteral(" A "));
        QString filtro, chave;
        teste::QuandoModalAbrir([&](QWidget* d) {
            filtro = vCodigoPesquisa;
            chave = vOrigemCCI;
            auto* g = d->findChild<plat::Grade*>(QStringLiteral("grdAssistenteCCI"));
            g->setRow(2);
            d->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        });
        c.clica(c.p->cmdAssistenteCCI_tabPE);
        QCOMPARE(chave, QStringLiteral("produtoPEMensal"));
        QCOMPARE(filtro, QStringLiteral("A"));
        QCOMPARE(c.p->txtCodProdPE->texto(), QStringLiteral("ABC"));
        QCOMPARE(c.p->txtDescrProdPE->texto(), NOME_ABC);
        QCOMPARE(c.principal->focusWidget(), c.p->cmdAssistenteCCI_tabPE);

        c.digita(c.p->mskNumNCMPE, QStringLiteral("8765"));
        teste::QuandoModalAbrir([&](QWidget* d) {
            filtro = vCodigoPesquisa;
            chave = vOrigemNCM;
            d->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        });
        c.clica(c.p->cmdAssistenteNCM_tabProdutoEstrangeiro_CCI);
        QCOMPARE(chave, QStringLiteral("produtoPEMensal"));
        QCOMPARE(filtro, QStringLiteral("8765"));
        QCOMPARE(c.p->mskNumNCMPE->texto(), QStringLiteral("8765.43.21"));
        QCOMPARE(c.p->txtDescrNCMPE->texto(), QStringLiteral("Porcas de aço"));
        QCOMPARE(c.p->txtUnidMedEstatisticaPE->texto(), QStringLiteral("UN"));
        QCOMPARE(c.principal->focusWidget(), c.p->cmdAssistenteNCM_tabProdutoEstrangeiro_CCI);

        c.escolhe(c.p->cboUnidadePE, QStringLiteral("UNIDADE"));
        c.digita(c.p->mskPE[1], QStringLiteral("1"));
        c.escolhe(c.p->cboLocalPE, AMAZONIA);
        c.digita(c.p->mskPE[2], QStringLiteral("1"));
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Itens(), QStringList{"ABC|" + NOME_ABC + "|87654321|UNIDADE|1|1,00000"});
    }

    // An apostrophe is a character of the code like any other: typed or chosen in the lookup,
    // it is looked up, included, listed and found again.
    void codigoComApostrofo()
    {
        Cenario c;
        Executa(QStringLiteral("INSERT INTO PRODUTO VALUES (?, ?)"),
                {QStringLiteral("D'AGUA"), QStringLiteral("Caixa d'água")});
        c.preenche(QStringLiteral("D'AGUA"));
        QCOMPARE(c.p->txtDescrProdPE->texto(), QStringLiteral("Caixa d'água"));
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Itens().value(0).section(QLatin1Char('|'), 0, 1), QStringLiteral("D'AGUA|Caixa d'água"));
        QCOMPARE(c.celula(1, 2), QStringLiteral("D'AGUA"));

        c.preenche(QString(), DEMAIS);
        c.digita(c.p->txtCodProdPE, QStringLiteral("D'"));
        teste::QuandoModalAbrir([](QWidget* d) { d->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click(); });
        c.clica(c.p->cmdAssistenteCCI_tabPE);
        QCOMPARE(c.p->txtCodProdPE->texto(), QStringLiteral("D'AGUA"));
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Destinos(), (QStringList{"D'AGUA|1|7,00000", "D'AGUA|2|7,00000"}));
        QCOMPARE(c.linhas(), 2);
    }
};

QTEST_MAIN(TesteProdutoEstrangeiro)
#include "tst_produtoestrangeiro.moc"
