// The "PI sem PPB" page's insumo sub-page, driven as a user drives it: a stored monthly
// declaration with PI sem PPB products opened in its window, a product chosen, fields typed,
// boxes ticked, buttons and grid rows clicked, the lookups answered.
#include "ApoioTeste.h"
#include "DialogoModal.h"
#include "DocumentosInsumoArmazenados.h"
#include "MensalTeste.h"

#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "database/Conexao.h"
#include "declaration/ConferenciaItem.h"
#include "monthly/InsumosPIsemPPB.h"
#include "monthly/Itens100Nacional.h"
#include "monthly/ItensPE.h"
#include "monthly/PaginaPIsemPPB.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace vut;

namespace {

using teste::NOME_AB;
using teste::NOME_ABC;
using teste::NOME_P2;

const QString NOME_I1 = QStringLiteral("Insumo um");
const QString NOME_I2 = QStringLiteral("Insumo dois");
const QString INSUMO = QStringLiteral("insumo");

void Executa(const QString& sql, const QVariantList& valores = {})
{
    ExecutaSQL(cn, Sql(sql, valores));
}

// The insumo rows as product|code|name|NCM|quantity|unit, and their justification rows as
// code|II rate|II ground|IPI rate|IPI ground, in key order.
QStringList Insumos()
{
    return teste::Consulta(QStringLiteral(
        "SELECT I.CD_INT_PRODUTO, N.CD_INT_INSUMO, N.NM_INT_INSUMO, N.CD_NCM_INSUMO, N.QT_INSUMO_POR_PROD, "
        "N.NM_UNID_MED_INSUMO FROM INSUMO_ITEM_VUT_MEN N JOIN ITEM_VUT_MEN I ON I.ID_ITEM_VUT = N.ID_ITEM_VUT "
        "ORDER BY N.ID_INSUMO_ITEM"));
}
QStringList Justificativas()
{
    return teste::Consulta(QStringLiteral(
        "SELECT N.CD_INT_INSUMO, J.ALIQ_II_DIF_TEC, J.JUST_II_DIF_TEC, J.ALIQ_IPI_DIF_TIPI, J.JUST_IPI_DIF_TIPI "
        "FROM JUST_DIF_ALIQ_INS_VUT_MEN J JOIN INSUMO_ITEM_VUT_MEN N ON N.ID_INSUMO_ITEM = J.ID_INSUMO_ITEM "
        "ORDER BY J.ID_INSUMO_ITEM"));
}
QStringList Documentos()
{
    return teste::Consulta(QStringLiteral("SELECT CD_INT_INSUMO FROM ITEM_NFA_INS_MEN ORDER BY ID_ITEM_NFA"));
}
QStringList Tudo() { return Insumos() + Justificativas() + Documentos(); }

// An insumo row stored with the declaration before it is opened.
struct Armazenado {
    QString produto; // AB or P2, the declaration's two PI sem PPB products
    QString codigo;
    QString ncm = QStringLiteral("12345678");
    QString unidade = QStringLiteral("CAIXA");
    QStringList aliquotas = {}; // II rate, II ground, IPI rate, IPI ground; empty: no row
};

struct Cenario : teste::MensalAberta {
    PaginaPIsemPPB* p = nullptr;

    explicit Cenario(const QList<Armazenado>& insumos = {})
        : MensalAberta(PaginaPIsemPPB::PAGINA, [&](const QString& id) { armazena(id, insumos); })
    {
        p = janela->paginaPIsemPPB;
        teste::ClicaAba(p->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_INSUMOS);
    }

    static void armazena(const QString& id, const QList<Armazenado>& insumos)
    {
        for (const auto& [codigo, nome] : {std::pair{"I1", NOME_I1}, std::pair{"I2", NOME_I2},
                                           std::pair{"D'AGUA", QStringLiteral("Caixa d'água")}})
            Executa(QStringLiteral("INSERT INTO PRODUTO VALUES (?, ?)"), {QString::fromUtf8(codigo), nome});
        QMap<QString, qint64> itens;
        for (const char* produto : {"AB", "P2"}) {
            Executa(QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, CD_INT_PRODUTO, NM_INT_PRODUTO, "
                                   "CD_NCM_PRODUTO, NM_UNID_MED_PROD, IND_MOD_INTERNACAO) "
                                   "VALUES (?, ?, 'Nome', '87654321', 'CAIXA', '3')"),
                    {id, QString::fromUtf8(produto)});
            itens[QString::fromUtf8(produto)] = cn->ultimoIdInserido();
            Executa(QStringLiteral("INSERT INTO DESTINO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_LOCAL_DESTINO, QT_PROD_LOC_DEST) "
                                   "VALUES (?, '1', '2,00000')"),
                    {itens.value(QString::fromUtf8(produto))});
        }
        for (const Armazenado& a : insumos) {
            Executa(QStringLiteral("INSERT INTO INSUMO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_INT_INSUMO, NM_INT_INSUMO, "
                                   "CD_NCM_INSUMO, QT_INSUMO_POR_PROD, NM_UNID_MED_INSUMO) "
                                   "VALUES (?, ?, ?, ?, '2,00000', ?)"),
                    {itens.value(a.produto), a.codigo, QStringLiteral("Nome de ") + a.codigo, a.ncm, a.unidade});
            if (!a.aliquotas.isEmpty())
                Executa(QStringLiteral("INSERT INTO JUST_DIF_ALIQ_INS_VUT_MEN (ID_INSUMO_ITEM, ALIQ_II_DIF_TEC, "
                                       "JUST_II_DIF_TEC, ALIQ_IPI_DIF_TIPI, JUST_IPI_DIF_TIPI) VALUES (?, ?, ?, ?, ?)"),
                        {cn->ultimoIdInserido(), a.aliquotas.value(0), a.aliquotas.value(1), a.aliquotas.value(2),
                         a.aliquotas.value(3)});
        }
    }

    plat::Grade* grade() const { return p->grdConsultaInsumo_fraCCI; }
    int linhas() const { return grade()->rows() - 1; }
    QString celula(int r, int c) const { return grade()->textMatrix(r, c); }
    // A click on the row's code (the grid's first columns are hidden).
    void clicaLinha(int r)
    {
        const QRect area = grade()->visualRect(grade()->model()->index(r - 1, 3));
        QTest::mouseClick(grade()->viewport(), Qt::LeftButton, {}, area.center());
    }
    void clica(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    void inclui() { clica(p->cmdIncluirInsumo); }
    void altera() { clica(p->cmdAlterarInsumo); }
    void exclui() { clica(p->cmdExcluirInsumo); }
    void limpa() { clica(p->cmdLimparInsumo); }
    void digita(plat::CampoTexto* campo, const QString& texto) { teste::Digita(campo, texto); }
    void escolhe(plat::Lista* lista, const QString& nome) { teste::Escolhe(lista, nome); }
    void produto(const QString& codigo) { escolhe(p->cboDocProdutoPIsemPPB, codigo); }
    // A box ticked or unticked with the space bar.
    void marca(plat::CaixaMarcacao* caixa)
    {
        caixa->setFocus(Qt::TabFocusReason);
        QTest::keyClick(caixa, Qt::Key_Space);
    }
    plat::CaixaMarcacao* caixaII() const { return p->chk_Aliquota_tabPIsemPPB; }
    plat::CaixaMarcacao* caixaIPI() const { return p->chk_Aliquota_tabPIsemPPBTIPI; }

    // An entry that passes the checks: NCM, code, unit, quantity 3.
    void preenche(const QString& codigo = QStringLiteral("I1"), const QString& ncm = QStringLiteral("12345678"),
                  const QString& unidade = QStringLiteral("CAIXA"), const QString& quantidade = QStringLiteral("3"))
    {
        digita(p->mskNumNCMInsumo, ncm);
        digita(p->txtCodInsPIsemPPB, codigo);
        escolhe(p->cboUnidadeInsumo, unidade);
        digita(p->mskPIsemPPB[4], quantidade);
    }
    // A rate box ticked with its rate and ground typed.
    void aliquota(plat::CaixaMarcacao* caixa, const QString& taxa, const QString& fundamento)
    {
        const bool ii = caixa == caixaII();
        if (caixa->value() != plat::MARCADO)
            marca(caixa);
        digita(p->mskPIsemPPB[ii ? 5 : 6], taxa);
        digita(ii ? p->txtJustifLegalAliqIIPIsemPPB : p->txtJustifLegalAliqIPIPIsemPPB, fundamento);
    }

    // NCM, its description, code, name, unit, quantity, then per rate: box, rate, ground.
    QStringList entrada() const
    {
        auto caixa = [](const plat::CaixaMarcacao* c) { return c->value() == plat::MARCADO ? "[x]" : "[ ]"; };
        return {p->mskNumNCMInsumo->texto(),
                p->txtDescrNCMInsumo_tabPIsemPPB->texto(),
                p->txtCodInsPIsemPPB->texto(),
                p->txtDescrInsPIsemPPB->texto(),
                p->cboUnidadeInsumo->texto(),
                p->mskPIsemPPB[4]->texto(),
                QLatin1String(caixa(caixaII())),
                p->mskPIsemPPB[5]->texto(),
                p->txtJustifLegalAliqIIPIsemPPB->texto(),
                QLatin1String(caixa(caixaIPI())),
                p->mskPIsemPPB[6]->texto(),
                p->txtJustifLegalAliqIPIPIsemPPB->texto()};
    }
    // Enabled state of the II rate and ground, then the IPI rate and ground.
    QString abertos() const
    {
        QString r;
        for (const QWidget* w : std::initializer_list<const QWidget*>{
                 p->mskPIsemPPB[5], p->txtJustifLegalAliqIIPIsemPPB, p->mskPIsemPPB[6], p->txtJustifLegalAliqIPIPIsemPPB})
            r += w->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return r;
    }
    // Enabled state of Incluir, Alterar, Excluir, Limpar.
    QString botoes() const
    {
        QString r;
        for (QPushButton* b : {p->cmdIncluirInsumo, p->cmdAlterarInsumo, p->cmdExcluirInsumo, p->cmdLimparInsumo})
            r += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return r;
    }
    QString chaveDaLinha(int r) const { return celula(r, 1); }
    QWidget* foco() const { return QApplication::focusWidget(); }
    QWidget* controle(const QString& nome) const { return teste::Controle(janela, nome); }
    void confereMensagem(const QString& texto)
    {
        QCOMPARE(mensagens.textos(), QStringList{texto});
        QCOMPARE(mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(mensagens.ultima().titulo, TITULO_SISTEMA);
    }
};

const QStringList ENTRADA_VAZIA = {"", "", "", "", "", "", "[ ]", "", "", "[ ]", "", ""};

QString Aliquota(const char* imposto, const QString& taxa)
{
    return MensagemAliquotaDiferente(QLatin1String(imposto), taxa, INSUMO);
}

} // namespace

class TesteInsumosPIsemPPB : public QObject {
    Q_OBJECT
private slots:
    void subPagina()
    {
        Cenario c({{"AB", "I1", "12345678", "CAIXA", {"5,00", "Lei do II", "", ""}}});
        QCOMPARE(c.p->tabPIsemPPB->tab(), PaginaPIsemPPB::SUBPAGINA_INSUMOS);
        QCOMPARE(c.linhas(), 0);
        QCOMPARE(teste::LinhaDaGrade(c.grade(), 0),
                 (QStringList{"", "", "Nº de Ordem", "Código do insumo", "Descrição", "Quantidade", "NCM", "", "", "",
                              "", "", ""}));
        QList<int> larguras;
        for (int col = 0; col < c.grade()->cols(); ++col)
            larguras << c.grade()->colWidth(col);
        QCOMPARE(larguras, (QList<int>{300, 0, 0, 1800, 3930, 1814, 1544, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
        QCOMPARE(c.abertos(), QStringLiteral("0000"));
        for (const char* nome : {"cboDocProdutoPIsemPPB", "txtDescrProdInsPIsemPPB", "mskNumNCMInsumo",
                                 "txtDescrNCMInsumo_tabPIsemPPB", "cmdAssistenteNCMInsumo_tabPIsemPPB_CCI",
                                 "txtCodInsPIsemPPB", "txtDescrInsPIsemPPB", "cmdAssistenteCCIInsumo_tabPIsemPPB_CCI",
                                 "cboUnidadeInsumo", "mskPIsemPPB(4)", "mskPIsemPPB(5)", "mskPIsemPPB(6)",
                                 "chk_Aliquota_tabPIsemPPB", "chk_Aliquota_tabPIsemPPBTIPI",
                                 "txtJustifLegalAliqIIPIsemPPB", "txtJustifLegalAliqIPIPIsemPPB", "cmdIncluirInsumo",
                                 "cmdAlterarInsumo", "cmdExcluirInsumo", "cmdLimparInsumo", "grdConsultaInsumo_fraCCI"})
            QVERIFY2(c.controle(QLatin1String(nome)), nome);
        for (const char* nome : {"txtDescrProdInsPIsemPPB", "txtDescrNCMInsumo_tabPIsemPPB", "txtDescrInsPIsemPPB"})
            QVERIFY2(!c.controle(QLatin1String(nome))->isEnabled(), nome);
        QCOMPARE(c.p->cboUnidadeInsumo->listCount(), 3);

        // A look at the sub-page at the window's normal size, with a row chosen.
        c.produto(QStringLiteral("AB"));
        c.clicaLinha(1);
        teste::Captura(c.janela, QStringLiteral("pagina_pisemppb_insumos"));
    }

    // The product choice: its name, the grid of its insumos, the entry and the keys.
    void escolhaDoProduto()
    {
        Cenario c({{"AB", "I1", "12345678", "CAIXA", {}}, {"AB", "I2", "87654321", "UNIDADE", {}}});
        c.mensagens.limpa();
        c.produto(QStringLiteral("P2"));
        QCOMPARE(c.p->cboDocProdutoPIsemPPB->texto(), QStringLiteral("P2"));
        QCOMPARE(c.p->txtDescrProdInsPIsemPPB->texto(), NOME_P2);
        QCOMPARE(c.linhas(), 0);
        QCOMPARE(c.entrada(), ENTRADA_VAZIA);
        QCOMPARE(c.janela->IdInsumo, QString());
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
        const QString itemP2 = c.janela->idItemPIsemPPB;
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT CD_INT_PRODUTO FROM ITEM_VUT_MEN WHERE ID_ITEM_VUT = ") + itemP2),
                 QStringList{"P2"});

        // A product with insumos: the first one shown, yet no row chosen.
        c.p->cboDocProdutoPIsemPPB->setFocus();
        QTest::keyClick(c.p->cboDocProdutoPIsemPPB, Qt::Key_Up);
        QCOMPARE(c.p->cboDocProdutoPIsemPPB->texto(), QStringLiteral("AB"));
        QCOMPARE(c.p->txtDescrProdInsPIsemPPB->texto(), NOME_AB);
        QCOMPARE(c.linhas(), 2);
        QCOMPARE(c.entrada(), (QStringList{"1234.56.78", "Parafusos de aço", "I1", "Nome de I1", "CAIXA", "2,00000",
                                           "[ ]", "", "", "[ ]", "", ""}));
        QCOMPARE(c.janela->IdInsumo, QString());
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
        QCOMPARE(c.mensagens.quantidade(), 0);
        c.inclui();
        c.confereMensagem(msg::INSUMO_JA_INCLUIDO);
        QCOMPARE(c.foco(), c.p->cmdAssistenteCCIInsumo_tabPIsemPPB_CCI);
        QCOMPARE(Insumos().size(), 2);

        // No product (the save clears the list): the grid emptied, the key kept.
        c.clicaLinha(2);
        const QString chave = c.janela->IdInsumo;
        QCOMPARE(chave, c.chaveDaLinha(2));
        c.p->cboDocProdutoPIsemPPB->setListIndex(-1);
        QCOMPARE(c.linhas(), 0);
        QCOMPARE(c.entrada(), ENTRADA_VAZIA);
        QCOMPARE(c.p->txtDescrProdInsPIsemPPB->texto(), QString());
        QCOMPARE(c.janela->IdInsumo, chave);
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
    }

    // Rows in the order of inclusion, the NCM pointed, the hidden cells; each row's load.
    void gradeECargaDaLinha()
    {
        Cenario c({{"AB", "I2", "87654321", "METRO", {}},
                   {"AB", "I1", "12345678", "CAIXA", {"", "", "7,00", "Lei do IPI"}},
                   {"AB", "ABC", "12345678", "KILOGRAMA", {"5,00", "Lei do II", "8,00", "Lei do IPI"}},
                   {"P2", "I1", "12345678", "CAIXA", {"", "", "7,00", "Lei do IPI"}}});
        c.produto(QStringLiteral("AB"));
        QCOMPARE(c.linhas(), 3);
        const QStringList chaves =
            teste::Consulta(QStringLiteral("SELECT ID_INSUMO_ITEM FROM INSUMO_ITEM_VUT_MEN ORDER BY ID_INSUMO_ITEM"));
        QCOMPARE(teste::LinhaDaGrade(c.grade(), 1),
                 (QStringList{"", chaves[0], "", "I2", "Nome de I2", "2,00000", "8765.43.21", "METRO", "", "", "", "",
                              ""}));
        QCOMPARE(teste::LinhaDaGrade(c.grade(), 2),
                 (QStringList{"", chaves[1], "", "I1", "Nome de I1", "2,00000", "1234.56.78", "CAIXA", "", "", "7,00",
                              "Lei do IPI", ""}));
        QCOMPARE(c.celula(3, 3), QStringLiteral("ABC"));
        // The code to the left; order number, quantity and NCM to the right.
        for (const auto& [coluna, alinhamento] : {std::pair{3, Qt::AlignLeft}, std::pair{5, Qt::AlignRight},
                                                  std::pair{6, Qt::AlignRight}})
            QCOMPARE(c.grade()->cellAlignment(1, coluna) & Qt::AlignHorizontal_Mask,
                     Qt::Alignment(alinhamento));

        // Row 3 first, so that the next loads have boxes to untick.
        c.clicaLinha(3);
        QCOMPARE(c.janela->IdInsumo, chaves[2]);
        QCOMPARE(c.botoes(), QStringLiteral("1111"));
        QCOMPARE(c.entrada(), (QStringList{"1234.56.78", "Parafusos de aço", "ABC", "Nome de ABC", "KILOGRAMA",
                                           "2,00000", "[x]", "5,00", "Lei do II", "[x]", "8,00", "Lei do IPI"}));
        QCOMPARE(c.abertos(), QStringLiteral("1111"));

        // Only an IPI rate: only that box ticked.
        c.clicaLinha(2);
        QCOMPARE(c.entrada(), (QStringList{"1234.56.78", "Parafusos de aço", "I1", "Nome de I1", "CAIXA", "2,00000",
                                           "[ ]", "", "", "[x]", "7,00", "Lei do IPI"}));
        QCOMPARE(c.abertos(), QStringLiteral("0011"));

        // No justification row, and a unit the table no longer has: offered with the
        // declaration's own units, and shown.
        c.clicaLinha(1);
        QCOMPARE(c.janela->IdInsumo, chaves[0]);
        QCOMPARE(c.entrada(), (QStringList{"8765.43.21", "Porcas de aço", "I2", "Nome de I2", "METRO", "2,00000",
                                           "[ ]", "", "", "[ ]", "", ""}));
        QCOMPARE(c.abertos(), QStringLiteral("0000"));
        QCOMPARE(c.p->cboDocProdutoPIsemPPB->texto(), QStringLiteral("AB"));
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // The entry fields' rules.
    void campos()
    {
        Cenario c;
        c.produto(QStringLiteral("AB"));
        c.mensagens.limpa();
        c.digita(c.p->mskNumNCMInsumo, QStringLiteral("12345678"));
        QCOMPARE(c.p->txtDescrNCMInsumo_tabPIsemPPB->texto(), QStringLiteral("Parafusos de aço"));
        QTest::keyClick(c.p->mskNumNCMInsumo, Qt::Key_Backspace);
        QCOMPARE(c.p->txtDescrNCMInsumo_tabPIsemPPB->texto(), QString());

        c.digita(c.p->txtCodInsPIsemPPB, QStringLiteral("P2"));
        QCOMPARE(c.p->txtDescrInsPIsemPPB->texto(), NOME_P2);
        c.digita(c.p->txtCodInsPIsemPPB, QString());
        QCOMPARE(c.p->txtDescrInsPIsemPPB->texto(), QString());
        // AB begins ABC: no name while typing; the validator's exact lookup fills it.
        c.digita(c.p->txtCodInsPIsemPPB, QStringLiteral("AB"));
        QCOMPARE(c.p->txtDescrInsPIsemPPB->texto(), QString());
        QCOMPARE(c.mensagens.quantidade(), 0);

        // Ticked, the rate opens; a rate opens its ground; the apostrophe is refused there.
        c.marca(c.caixaII());
        QCOMPARE(c.abertos(), QStringLiteral("1000"));
        c.aliquota(c.caixaII(), QStringLiteral("5"), QStringLiteral("Lei d'agora"));
        c.aliquota(c.caixaIPI(), QStringLiteral("7"), QStringLiteral("Art'igo"));
        QCOMPARE(c.abertos(), QStringLiteral("1111"));
        QCOMPARE(c.p->txtJustifLegalAliqIIPIsemPPB->texto(), QStringLiteral("Lei dagora"));
        QCOMPARE(c.p->txtJustifLegalAliqIPIPIsemPPB->texto(), QStringLiteral("Artigo"));
        // Unticked, both emptied and closed; ticked again, only the rate opens.
        c.marca(c.caixaII());
        QCOMPARE(c.p->mskPIsemPPB[5]->texto(), QString());
        QCOMPARE(c.p->txtJustifLegalAliqIIPIsemPPB->texto(), QString());
        QCOMPARE(c.abertos(), QStringLiteral("0011"));
        c.marca(c.caixaII());
        QCOMPARE(c.abertos(), QStringLiteral("1011"));

        c.escolhe(c.p->cboUnidadeInsumo, QStringLiteral("CAIXA"));
        c.digita(c.p->mskNumNCMInsumo, QStringLiteral("12345678"));
        c.digita(c.p->mskPIsemPPB[4], QStringLiteral("1,5"));
        c.marca(c.caixaII());
        c.mensagens.limpa();
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Insumos(), QStringList{"AB|AB|" + NOME_AB + "|12345678|1,50000|CAIXA"});
        QCOMPARE(Justificativas(), QStringList{"AB|||7,00|Artigo"});
    }

    // Both lookups through the sub-page's caller key: the trimmed filter, the answer written
    // back (running the fields' rules), the focus back on the button.
    void consultas()
    {
        Cenario c;
        c.produto(QStringLiteral("P2"));
        c.digita(c.p->txtCodInsPIsemPPB, QStringLiteral(" A "));
        QString filtro, chave;
        teste::QuandoModalAbrir([&](QWidget* d) {
            filtro = vCodigoPesquisa;
            chave = vOrigemCCI;
            d->findChild<plat::Grade*>(QStringLiteral("grdAssistenteCCI"))->setRow(2);
            d->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        });
        c.clica(c.p->cmdAssistenteCCIInsumo_tabPIsemPPB_CCI);
        QCOMPARE(chave, QStringLiteral("InsumoPIsemPPBMensal"));
        QCOMPARE(filtro, QStringLiteral("A"));
        QCOMPARE(c.p->txtCodInsPIsemPPB->texto(), QStringLiteral("ABC"));
        QCOMPARE(c.p->txtDescrInsPIsemPPB->texto(), NOME_ABC);
        QCOMPARE(c.principal->focusWidget(), c.p->cmdAssistenteCCIInsumo_tabPIsemPPB_CCI);

        c.principal->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(c.principal.get()));
        c.digita(c.p->mskNumNCMInsumo, QStringLiteral("8765"));
        teste::QuandoModalAbrir([&](QWidget* d) {
            filtro = vCodigoPesquisa;
            chave = vOrigemNCM;
            d->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        });
        c.clica(c.p->cmdAssistenteNCMInsumo_tabPIsemPPB_CCI);
        QCOMPARE(chave, QStringLiteral("InsumoPIsemPPBMensal"));
        QCOMPARE(filtro, QStringLiteral("8765"));
        QCOMPARE(c.p->mskNumNCMInsumo->texto(), QStringLiteral("8765.43.21"));
        QCOMPARE(c.p->txtDescrNCMInsumo_tabPIsemPPB->texto(), QStringLiteral("Porcas de aço"));
        QCOMPARE(c.principal->focusWidget(), c.p->cmdAssistenteNCMInsumo_tabPIsemPPB_CCI);
    }

    // Each check in order: one message, this page and sub-page in front, the focus where the
    // check says, nothing written and the entry as typed (the name the catalogue's past check 5).
    void validacao_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        const QString consultaNCM = QStringLiteral("cmdAssistenteNCMInsumo_tabPIsemPPB_CCI");
        const QString consultaInsumo = QStringLiteral("cmdAssistenteCCIInsumo_tabPIsemPPB_CCI");
        QTest::newRow("1 produto") << "produto" << msg::PRODUTO_DO_INSUMO_VAZIO << "cboDocProdutoPIsemPPB";
        QTest::newRow("2 NCM vazia") << "ncm vazia" << msg::NCM_VAZIO_PE << consultaNCM;
        QTest::newRow("3 NCM desconhecida") << "ncm desconhecida" << msg::NCM_INVALIDO_PE << consultaNCM;
        QTest::newRow("4 código vazio") << "codigo vazio" << msg::INSUMO_VAZIO << consultaInsumo;
        QTest::newRow("5 código desconhecido") << "codigo desconhecido" << msg::INSUMO_INVALIDO << consultaInsumo;
        QTest::newRow("6 unidade") << "unidade" << msg::UNIDADE_VAZIA_PE << "cboUnidadeInsumo";
        QTest::newRow("7 quantidade vazia") << "quantidade vazia" << msg::QT_INSUMO_VAZIA << "mskPIsemPPB(4)";
        // The field's own rule, asked first, words a zero its own way.
        QTest::newRow("8 quantidade zero") << "quantidade zero" << QStringLiteral("Este campo não pode ser zero.")
                                           << "mskPIsemPPB(4)";
        QTest::newRow("9 alíquota de II") << "aliquota II" << msg::ALIQUOTA_II_VAZIA << "chk_Aliquota_tabPIsemPPB";
        QTest::newRow("10 fundamento do II") << "fundamento II" << msg::JUSTIFICATIVA_II_VAZIA
                                             << "txtJustifLegalAliqIIPIsemPPB";
        QTest::newRow("11 alíquota de IPI") << "aliquota IPI" << msg::ALIQUOTA_IPI_VAZIA
                                            << "chk_Aliquota_tabPIsemPPBTIPI";
        QTest::newRow("12 fundamento do IPI") << "fundamento IPI" << msg::JUSTIFICATIVA_IPI_VAZIA
                                              << "txtJustifLegalAliqIPIPIsemPPB";
    }
    void validacao()
    {
        QFETCH(QString, caso);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        Cenario c;
        if (caso != QLatin1String("produto"))
            c.produto(QStringLiteral("AB"));
        c.preenche();
        if (caso == QLatin1String("ncm vazia"))
            c.digita(c.p->mskNumNCMInsumo, QString());
        else if (caso == QLatin1String("ncm desconhecida"))
            c.digita(c.p->mskNumNCMInsumo, QStringLiteral("99999999"));
        else if (caso == QLatin1String("codigo vazio"))
            c.digita(c.p->txtCodInsPIsemPPB, QString());
        else if (caso == QLatin1String("codigo desconhecido"))
            c.digita(c.p->txtCodInsPIsemPPB, QStringLiteral("ZZ"));
        else if (caso == QLatin1String("unidade"))
            c.p->cboUnidadeInsumo->setListIndex(-1);
        else if (caso == QLatin1String("quantidade vazia")) {
            // Emptied once the field was left: left blank, the field itself writes "0".
            c.p->cboUnidadeInsumo->setFocus();
            c.p->mskPIsemPPB[4]->defineTexto(QString());
        }
        else if (caso == QLatin1String("quantidade zero"))
            c.digita(c.p->mskPIsemPPB[4], QString()); // left blank, the field writes "0"
        else if (caso == QLatin1String("aliquota II"))
            c.marca(c.caixaII());
        else if (caso == QLatin1String("fundamento II"))
            c.aliquota(c.caixaII(), QStringLiteral("5"), QString());
        else if (caso == QLatin1String("aliquota IPI"))
            c.marca(c.caixaIPI());
        else if (caso == QLatin1String("fundamento IPI"))
            c.aliquota(c.caixaIPI(), QStringLiteral("5"), QString());
        // Another page in front, as the user may have left it.
        teste::ClicaAba(c.janela->tabDeclaracao, 0);
        c.mensagens.limpa();
        QStringList esperada = c.entrada();
        QVERIFY(!c.p->ValidaDadosInsPIsemPPB());
        c.confereMensagem(mensagem);
        QCOMPARE(c.foco(), c.controle(foco));
        QCOMPARE(c.janela->tabDeclaracao->tab(), PaginaPIsemPPB::PAGINA);
        QCOMPARE(c.p->tabPIsemPPB->tab(), PaginaPIsemPPB::SUBPAGINA_INSUMOS);
        if (caso == QLatin1String("quantidade zero"))
            esperada[5] = QStringLiteral("0");
        if (!caso.startsWith(QLatin1String("produto")) && !caso.startsWith(QLatin1String("ncm"))
            && !caso.startsWith(QLatin1String("codigo")))
            esperada[3] = NOME_I1;
        QCOMPARE(c.entrada(), esperada);

        // Pressed as a user presses it: the same refusal (but for the quantity, whose own rule
        // refuses the zero first when the focus leaves it), nothing written, the flag untouched.
        c.mensagens.limpa();
        c.inclui();
        if (!caso.startsWith(QLatin1String("quantidade")))
            QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(Tudo(), QStringList());
        QVERIFY(!vHouveAlteracao);
    }

    // The rows an include writes, in their stored forms; the entry then empty, the key that of
    // row 1. An apostrophe in a code and a name is data like any other.
    void inclusoes_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QStringList>("aliquotas");
        QTest::addColumn<QStringList>("insumos");
        QTest::addColumn<QStringList>("justificativas");
        QTest::newRow("sem alíquotas") << "I1" << QStringList() << QStringList{"P2|I1|Insumo um|12345678|3,00000|CAIXA"}
                                       << QStringList();
        QTest::newRow("só o II") << "I1" << QStringList{"5", "Lei do II"}
                                 << QStringList{"P2|I1|Insumo um|12345678|3,00000|CAIXA"}
                                 << QStringList{"I1|5,00|Lei do II||"};
        QTest::newRow("as duas") << "I1" << QStringList{"5", "Lei do II", "10,5", "Lei do IPI"}
                                 << QStringList{"P2|I1|Insumo um|12345678|3,00000|CAIXA"}
                                 << QStringList{"I1|5,00|Lei do II|10,50|Lei do IPI"};
        QTest::newRow("apóstrofo") << "D'AGUA" << QStringList()
                                   << QStringList{"P2|D'AGUA|Caixa d'água|12345678|3,00000|CAIXA"} << QStringList();
    }
    void inclusoes()
    {
        QFETCH(QString, codigo);
        QFETCH(QStringList, aliquotas);
        QFETCH(QStringList, insumos);
        QFETCH(QStringList, justificativas);
        Cenario c;
        c.produto(QStringLiteral("P2"));
        c.preenche(codigo);
        if (aliquotas.size() >= 2)
            c.aliquota(c.caixaII(), aliquotas[0], aliquotas[1]);
        if (aliquotas.size() >= 4)
            c.aliquota(c.caixaIPI(), aliquotas[2], aliquotas[3]);
        c.mensagens.limpa();
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QVERIFY(vHouveAlteracao);
        QCOMPARE(Insumos(), insumos);
        QCOMPARE(Justificativas(), justificativas);
        QCOMPARE(c.linhas(), 1);
        QCOMPARE(c.celula(1, 3), codigo);
        QCOMPARE(c.entrada(), ENTRADA_VAZIA);
        QCOMPARE(c.janela->IdInsumo, c.chaveDaLinha(1));
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
        QCOMPARE(c.foco(), c.p->cmdIncluirInsumo);

        // A second insumo goes below the first.
        c.preenche(QStringLiteral("ABC"));
        c.inclui();
        QCOMPARE(c.linhas(), 2);
        QCOMPARE(c.celula(2, 3), QStringLiteral("ABC"));
        QCOMPARE(c.janela->IdInsumo, c.chaveDaLinha(1));
    }

    // A code the product already has: nothing written, the flag untouched.
    void duplicadoNoProduto()
    {
        Cenario c(QList<Armazenado>{{"AB", "I1"}});
        c.produto(QStringLiteral("AB"));
        c.preenche(QStringLiteral("i1"), QStringLiteral("87654321"));
        c.mensagens.limpa();
        const QStringList antes = Tudo();
        c.inclui();
        c.confereMensagem(msg::INSUMO_JA_INCLUIDO);
        QCOMPARE(c.foco(), c.p->cmdAssistenteCCIInsumo_tabPIsemPPB_CCI);
        QCOMPARE(Tudo(), antes);
        QVERIFY(!vHouveAlteracao);
    }

    // A code that product AB already uses, included for P2: each disagreement refused with
    // its message and focus, nothing written, the flag set; a rate refusal ticks its box.
    void concordancia_data()
    {
        QTest::addColumn<QStringList>("armazenadas");
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        const QStringList soII = {"5,00", "Lei do II", "", ""};
        const QStringList soIPI = {"", "", "7,00", "Lei do IPI"};
        const QStringList ambas = {"5,00", "Lei do II", "7,00", "Lei do IPI"};
        QTest::newRow("outra NCM") << QStringList() << "ncm" << MensagemNCMDiferente("12345678", INSUMO)
                                   << "cmdAssistenteNCMInsumo_tabPIsemPPB_CCI";
        QTest::newRow("outra unidade") << QStringList() << "unidade"
                                       << MensagemUnidadeDiferente(QStringLiteral("CAIXA"), INSUMO)
                                       << "cboUnidadeInsumo";
        QTest::newRow("II desmarcado contra II armazenado") << soII << "nada" << Aliquota("II", "5,00")
                                                            << "mskPIsemPPB(5)";
        QTest::newRow("II contra só IPI") << soIPI << "II" << Aliquota("II", "") << "mskPIsemPPB(5)";
        QTest::newRow("IPI diferente") << ambas << "II e outro IPI" << Aliquota("IPI", "7,00") << "mskPIsemPPB(6)";
        QTest::newRow("II sem justificativa armazenada") << QStringList() << "II" << msg::SEM_ALIQUOTA_II_ANTERIOR
                                                         << "chk_Aliquota_tabPIsemPPB";
        QTest::newRow("IPI sem justificativa armazenada") << QStringList() << "IPI" << msg::SEM_ALIQUOTA_IPI_ANTERIOR
                                                          << "chk_Aliquota_tabPIsemPPBTIPI";
    }
    void concordancia()
    {
        QFETCH(QStringList, armazenadas);
        QFETCH(QString, caso);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        Cenario c({{"AB", "I1", "12345678", "CAIXA", armazenadas}});
        c.produto(QStringLiteral("P2"));
        c.preenche(QStringLiteral("I1"), caso == QLatin1String("ncm") ? QStringLiteral("87654321")
                                                                       : QStringLiteral("12345678"),
                   caso == QLatin1String("unidade") ? QStringLiteral("UNIDADE") : QStringLiteral("CAIXA"));
        if (caso.startsWith(QLatin1String("II")))
            c.aliquota(c.caixaII(), QStringLiteral("5"), QStringLiteral("Lei"));
        if (caso == QLatin1String("IPI"))
            c.aliquota(c.caixaIPI(), QStringLiteral("7"), QStringLiteral("Lei"));
        if (caso == QLatin1String("II e outro IPI"))
            c.aliquota(c.caixaIPI(), QStringLiteral("8"), QStringLiteral("Lei"));
        QStringList esperada = c.entrada();
        esperada[3] = NOME_I1;
        const QStringList antes = Tudo();
        c.mensagens.limpa();
        c.inclui();
        c.confereMensagem(mensagem);
        QCOMPARE(c.foco(), c.controle(foco));
        QVERIFY(vHouveAlteracao);
        QCOMPARE(Tudo(), antes);
        if (caso == QLatin1String("nada"))
            esperada[6] = QStringLiteral("[x]");
        QCOMPARE(c.entrada(), esperada);
        if (caso == QLatin1String("nada"))
            QCOMPARE(c.abertos(), QStringLiteral("1000"));
    }

    // Rates compare in one form: "5" typed agrees with a stored "5,00", and the rows stored
    // carry the code's common values.
    void aliquotaConcordaSemCasas()
    {
        Cenario c({{"AB", "I1", "12345678", "CAIXA", {"5,00", "Lei do II", "", ""}}});
        c.produto(QStringLiteral("P2"));
        c.preenche();
        c.aliquota(c.caixaII(), QStringLiteral("5"), QStringLiteral("Lei do II"));
        c.mensagens.limpa();
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Justificativas(), (QStringList{"I1|5,00|Lei do II||", "I1|5,00|Lei do II||"}));
    }

    // Letter case: a code the declaration holds in capitals, typed in lower case, is checked
    // against that row and stored as it spells it; a row's code retyped in lower case is
    // neither a duplicate of itself nor checked against its own old values.
    void caixaDasLetras()
    {
        Cenario c({{"AB", "ABC", "12345678", "CAIXA", {}}});
        c.produto(QStringLiteral("P2"));
        c.preenche(QStringLiteral("abc"), QStringLiteral("87654321"));
        c.mensagens.limpa();
        c.inclui();
        c.confereMensagem(MensagemNCMDiferente(QStringLiteral("12345678"), INSUMO));
        c.digita(c.p->mskNumNCMInsumo, QStringLiteral("12345678"));
        c.mensagens.limpa();
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Insumos().value(1), "P2|ABC|" + NOME_ABC + "|12345678|3,00000|CAIXA");
        QCOMPARE(c.celula(1, 3), QStringLiteral("ABC"));

        // The only row of P2's code, retyped in lower case with another NCM and quantity.
        Executa(QStringLiteral("DELETE FROM INSUMO_ITEM_VUT_MEN WHERE ID_INSUMO_ITEM = (SELECT MIN(ID_INSUMO_ITEM) "
                               "FROM INSUMO_ITEM_VUT_MEN)"));
        c.produto(QStringLiteral("P2"));
        c.clicaLinha(1);
        c.digita(c.p->txtCodInsPIsemPPB, QStringLiteral("abc"));
        c.digita(c.p->mskNumNCMInsumo, QStringLiteral("87654321"));
        c.digita(c.p->mskPIsemPPB[4], QStringLiteral("9"));
        c.mensagens.limpa();
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Insumos(), QStringList{"P2|ABC|" + NOME_ABC + "|87654321|9,00000|CAIXA"});
    }

    // Alter: the only row of a code changes freely; a code two products use keeps its NCM but
    // takes a new quantity; a code changed to one the product has is refused, to a new one it
    // is written and the old code's documents stay; the justification row follows the boxes.
    void alteraUnicaLinha()
    {
        Cenario c({{"AB", "I1", "12345678", "CAIXA", {"5,00", "Lei do II", "7,00", "Lei do IPI"}}});
        c.produto(QStringLiteral("AB"));
        c.clicaLinha(1);
        c.digita(c.p->mskNumNCMInsumo, QStringLiteral("87654321"));
        c.escolhe(c.p->cboUnidadeInsumo, QStringLiteral("UNIDADE"));
        // Both boxes unticked: the justification row goes.
        c.marca(c.caixaII());
        c.marca(c.caixaIPI());
        c.mensagens.limpa();
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Insumos(), QStringList{"AB|I1|Insumo um|87654321|2,00000|UNIDADE"});
        QCOMPARE(Justificativas(), QStringList());
        QCOMPARE(c.entrada(), ENTRADA_VAZIA);
        QCOMPARE(c.foco(), c.p->cmdAssistenteCCIInsumo_tabPIsemPPB_CCI);
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
        QCOMPARE(c.janela->IdInsumo, c.chaveDaLinha(1));

        // A box ticked on a row without a justification row inserts one.
        c.clicaLinha(1);
        c.aliquota(c.caixaIPI(), QStringLiteral("3"), QStringLiteral("Lei do IPI"));
        c.altera();
        QCOMPARE(Justificativas(), QStringList{"I1|||3,00|Lei do IPI"});
        c.clicaLinha(1);
        c.aliquota(c.caixaIPI(), QStringLiteral("4"), QStringLiteral("Lei nova"));
        c.altera();
        QCOMPARE(Justificativas(), QStringList{"I1|||4,00|Lei nova"});
        QCOMPARE(c.mensagens.textos(), QStringList());
    }

    void alteraCodigoDeDoisProdutos()
    {
        Cenario c({{"AB", "I1"}, {"P2", "I1"}});
        c.produto(QStringLiteral("P2"));
        c.clicaLinha(1);
        c.digita(c.p->mskNumNCMInsumo, QStringLiteral("87654321"));
        c.mensagens.limpa();
        c.altera();
        c.confereMensagem(MensagemNCMDiferente(QStringLiteral("12345678"), INSUMO));
        QCOMPARE(c.foco(), c.p->cmdAssistenteNCMInsumo_tabPIsemPPB_CCI);
        QVERIFY(vHouveAlteracao);
        c.digita(c.p->mskNumNCMInsumo, QStringLiteral("12345678"));
        c.digita(c.p->mskPIsemPPB[4], QStringLiteral("4,5"));
        c.mensagens.limpa();
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Insumos(), (QStringList{"AB|I1|Nome de I1|12345678|2,00000|CAIXA",
                                         "P2|I1|Insumo um|12345678|4,50000|CAIXA"}));
    }

    void alteraOCodigo()
    {
        Cenario c({{"AB", "I1"}, {"AB", "I2"}});
        const QString id = c.id;
        Executa(QStringLiteral("INSERT INTO ITEM_NFA_INS_MEN (ID_VUT_MICRO, CD_INT_INSUMO, CD_LOCAL_DESTINO) "
                               "VALUES (?, 'I1', '1')"),
                {id});
        c.produto(QStringLiteral("AB"));
        c.clicaLinha(1);
        c.digita(c.p->txtCodInsPIsemPPB, QStringLiteral("I2"));
        c.mensagens.limpa();
        const QStringList antes = Tudo();
        c.altera();
        c.confereMensagem(msg::INSUMO_JA_INCLUIDO);
        QCOMPARE(c.foco(), c.p->cmdAssistenteCCIInsumo_tabPIsemPPB_CCI);
        QCOMPARE(Tudo(), antes);

        c.digita(c.p->txtCodInsPIsemPPB, QStringLiteral("ABC"));
        c.mensagens.limpa();
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Insumos(), (QStringList{"AB|ABC|" + NOME_ABC + "|12345678|2,00000|CAIXA",
                                         "AB|I2|Nome de I2|12345678|2,00000|CAIXA"}));
        QCOMPARE(Documentos(), QStringList{"I1"});
    }

    // Delete: the refusals of its first three steps, the question, and the documents of the
    // code the deleted row stored going with its last row.
    void exclusao()
    {
        Cenario c({{"AB", "I1"}, {"AB", "I2"}});
        for (const char* destino : {"1", "2"})
            insumoteste::ArmazenaDocumentos(c.id, QStringLiteral("I1"), QLatin1String(destino));
        insumoteste::ArmazenaDocumentos(c.id, QStringLiteral("I2"), QStringLiteral("1"));
        c.produto(QStringLiteral("AB"));
        c.mensagens.limpa();
        // No row chosen (Excluir is disabled then, so the handler is called).
        c.p->cmdExcluirInsumo_Click();
        c.confereMensagem(msg::SELECIONE_INSUMO);

        // A row chosen, then the product list cleared (Excluir disabled again).
        c.clicaLinha(2);
        c.p->cboDocProdutoPIsemPPB->setListIndex(-1);
        c.mensagens.limpa();
        c.p->cmdExcluirInsumo_Click();
        c.confereMensagem(msg::SELECIONE_PRODUTO_INSUMO);
        QCOMPARE(c.foco(), c.p->cboDocProdutoPIsemPPB);

        // The code emptied after the row load.
        c.produto(QStringLiteral("AB"));
        c.clicaLinha(2);
        c.digita(c.p->txtCodInsPIsemPPB, QString());
        c.mensagens.limpa();
        c.exclui();
        c.confereMensagem(QStringLiteral("Para excluir de um duplo clique na linha do grid a ser excluída"));
        QCOMPARE(c.foco(), c.p->cmdExcluirInsumo);
        QCOMPARE(Insumos().size(), 2);
        QVERIFY(!vHouveAlteracao);

        // No to the question: nothing deleted.
        c.clicaLinha(2);
        c.mensagens.limpa();
        c.mensagens.responde(plat::Resposta::Nao);
        c.exclui();
        QCOMPARE(c.mensagens.textos(), QStringList{msg::CONFIRMA_EXCLUSAO});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Informacao);
        QCOMPARE(c.mensagens.ultima().botoes, plat::Botoes::SimNao);
        QCOMPARE(Insumos().size(), 2);
        QVERIFY(!vHouveAlteracao);

        // The code edited after the row load: the row of the key goes, and with it the
        // documents of the code that row stored, at every destination.
        c.clicaLinha(1);
        c.digita(c.p->txtCodInsPIsemPPB, QStringLiteral("P2"));
        c.mensagens.limpa();
        c.mensagens.responde(plat::Resposta::Sim);
        c.exclui();
        QVERIFY(vHouveAlteracao);
        QCOMPARE(insumoteste::DocumentosArmazenados(c.id), (QStringList{"DI|I2|1", "DSI|I2|1", "NF|I2|1", "288|I2"}));
        QCOMPARE(Insumos(), QStringList{"AB|I2|Nome de I2|12345678|2,00000|CAIXA"});
        // The entry shows the first remaining insumo, with its key.
        QCOMPARE(c.linhas(), 1);
        QCOMPARE(c.p->txtCodInsPIsemPPB->texto(), QStringLiteral("I2"));
        QCOMPARE(c.janela->IdInsumo, c.chaveDaLinha(1));
        QCOMPARE(c.botoes(), QStringLiteral("1000"));

        // The last one: its justification row goes with it; the entry and grid end empty.
        Executa(QStringLiteral("INSERT INTO JUST_DIF_ALIQ_INS_VUT_MEN (ID_INSUMO_ITEM, ALIQ_II_DIF_TEC) VALUES (?, '1,00')"),
                {c.chaveDaLinha(1).toLongLong()});
        c.clicaLinha(1);
        c.mensagens.responde(plat::Resposta::Sim);
        c.exclui();
        QCOMPARE(Tudo(), QStringList());
        QCOMPARE(insumoteste::DocumentosArmazenados(c.id), QStringList());
        QCOMPARE(c.linhas(), 0);
        QCOMPARE(c.entrada(), ENTRADA_VAZIA);
    }

    // A code that another product still uses keeps its documents when one of its rows goes;
    // they go with its last row, whichever product held it.
    void exclusaoDeCodigoEmOutroProduto()
    {
        Cenario c({{"AB", "I1"}, {"P2", "I1"}});
        for (const char* destino : {"1", "2"})
            insumoteste::ArmazenaDocumentos(c.id, QStringLiteral("I1"), QLatin1String(destino));
        const QStringList todos = insumoteste::DocumentosArmazenados(c.id);
        QCOMPARE(todos.size(), 8);
        for (const char* produto : {"AB", "P2"}) {
            c.produto(QLatin1String(produto));
            c.clicaLinha(1);
            c.mensagens.responde(plat::Resposta::Sim);
            c.exclui();
            QCOMPARE(c.mensagens.ultima().texto, msg::CONFIRMA_EXCLUSAO);
            QCOMPARE(insumoteste::DocumentosArmazenados(c.id), QString::fromLatin1(produto) == "AB" ? todos : QStringList());
        }
    }

    // Limpar: the entry back to the grid's first row, with its key; the buttons disabled.
    void limpar()
    {
        Cenario c({{"AB", "I1"}, {"AB", "I2", "87654321", "UNIDADE", {"1,00", "Lei", "", ""}}});
        c.produto(QStringLiteral("AB"));
        c.clicaLinha(2);
        c.digita(c.p->txtCodInsPIsemPPB, QStringLiteral("ABC"));
        c.limpa();
        QCOMPARE(c.entrada(), (QStringList{"1234.56.78", "Parafusos de aço", "I1", "Nome de I1", "CAIXA", "2,00000",
                                           "[ ]", "", "", "[ ]", "", ""}));
        QCOMPARE(c.abertos(), QStringLiteral("0000"));
        QCOMPARE(c.janela->IdInsumo, c.chaveDaLinha(1));
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
        QVERIFY(!vHouveAlteracao);
    }

    // A save clears the product list's choice and resets the sub-page; a No on closing drops
    // what came after it.
    void salvaEFecha()
    {
        Cenario c(QList<Armazenado>{{"AB", "I1"}});
        c.produto(QStringLiteral("P2"));
        c.preenche();
        c.inclui();
        c.clicaLinha(1);
        c.principal->item(QStringLiteral("mnuDeclaracaoSalvar"))->trigger();
        QVERIFY(!vHouveAlteracao);
        QCOMPARE(c.p->cboDocProdutoPIsemPPB->listIndex(), -1);
        QCOMPARE(c.linhas(), 0);
        QCOMPARE(c.entrada(), ENTRADA_VAZIA);
        QCOMPARE(c.p->txtDescrProdInsPIsemPPB->texto(), QString());
        QCOMPARE(c.janela->IdInsumo, QString());

        c.produto(QStringLiteral("P2"));
        c.preenche(QStringLiteral("I2"));
        c.inclui();
        QCOMPARE(Insumos().size(), 3);
        const QString caminho = c.banco.caminhoBanco();
        c.mensagens.responde(plat::Resposta::Nao);
        c.principal->item(QStringLiteral("mnuDeclaracaoFechar"))->trigger();
        QVERIFY(!Formulario(frmCodVUTmensalNovo));
        Conexao outra;
        QVERIFY(outra.abre(caminho));
        QSqlQuery q(outra.db());
        QVERIFY(q.exec(QStringLiteral("SELECT CD_INT_INSUMO FROM INSUMO_ITEM_VUT_MEN ORDER BY ID_INSUMO_ITEM")));
        QStringList codigos;
        while (q.next())
            codigos << q.value(0).toString();
        QCOMPARE(codigos, (QStringList{"I1", "I1"}));
    }
};

QTEST_MAIN(TesteInsumosPIsemPPB)
#include "tst_pisemppbinsumos.moc"
