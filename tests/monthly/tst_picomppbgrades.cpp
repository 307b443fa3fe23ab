// The "PI com PPB" page's two grids and the checks and clearing of its two entries: stored
// items listed per destination, a row clicked into its entry, the entries checked before
// anything is written and emptied after.
#include "MensalTeste.h"

#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "declaration/NumerosReducao.h"
#include "monthly/PaginaPIcomPPB.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/MessageBox.h"
#include "platform/Opcoes.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace vut;

namespace {

using teste::NOME_AB;
using teste::NOME_ABC;
using teste::NOME_P2;
using teste::AMAZONIA;
using teste::AMAZONIA_ALC;
using teste::DEMAIS;
using teste::DEMAIS_ALC;

void Executa(const QString& sql, const QVariantList& valores) { ExecutaSQL(cn, Sql(sql, valores)); }

// One destination of a stored item; an empty value is stored as null.
struct Destino {
    QString local = QStringLiteral("1");
    QString quantidade = QStringLiteral("2,50000");
    QString pis = QStringLiteral("1,2500000");
    QString cofins = QStringLiteral("3,0000000");
    QString ii = QStringLiteral("10,0000000");
    QString coeficiente = QStringLiteral("45,00");
    QString unidade = QStringLiteral("CAIXA");
};

// A PI com PPB item stored with the declaration: kind "1" DCR-E or "2" DCR.
struct Item {
    QString tipo;
    QString numero;
    QString codigo;
    QList<Destino> destinos = {Destino()};
    QString modalidade = QStringLiteral("2");
};

QVariant OuNulo(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }

struct Cenario : teste::MensalAberta {
    PaginaPIcomPPB* p = nullptr;

    explicit Cenario(const QList<Item>& itens = {})
        : MensalAberta(PaginaPIcomPPB::PAGINA, [&](const QString& id) { armazena(id, itens); })
    {
        p = janela->paginaPIcomPPB;
        mensagens.limpa();
    }

    static void armazena(const QString& id, const QList<Item>& itens)
    {
        for (const Item& i : itens) {
            Executa(QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, CD_INT_PRODUTO, NM_INT_PRODUTO, "
                                   "IND_MOD_INTERNACAO) VALUES (?, ?, ?, ?)"),
                    {id, i.codigo, QStringLiteral("Nome de ") + i.codigo, i.modalidade});
            const qint64 item = cn->ultimoIdInserido();
            Executa(QStringLiteral("INSERT INTO ITEM_VUT_MEN_PI_COM_PPB VALUES (?, ?, ?)"), {item, i.numero, i.tipo});
            for (const Destino& d : i.destinos)
                Executa(QStringLiteral("INSERT INTO DESTINO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_LOCAL_DESTINO, "
                                       "QT_PROD_LOC_DEST, VL_II_UNIT_DOLAR, PC_COEF_REDUCAO_II, NM_UNID_MED_DEST, "
                                       "VL_PIS, VL_COFINS) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                        {item, d.local, d.quantidade, OuNulo(d.ii), OuNulo(d.coeficiente), OuNulo(d.unidade),
                         OuNulo(d.pis), OuNulo(d.cofins)});
        }
    }

    plat::Grade* gradeDCRE() const { return p->grdConsultaDCRE_fraPIcomPPBMensal; }
    plat::Grade* gradeDCR() const { return p->grdConsultaDCR_fraPIcomPPBMensal; }
    void clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    void digita(plat::CampoTexto* campo, const QString& texto) { teste::Digita(campo, texto); }
    void escolhe(plat::Lista* lista, const QString& nome) { teste::Escolhe(lista, nome); }
    QWidget* foco() const { return QApplication::focusWidget(); }
    QWidget* controle(const QString& nome) const { return teste::Controle(janela, nome); }
    // Incluir, Alterar, Excluir, Limpar: "1" enabled.
    QString botoes() const
    {
        QString r;
        for (QPushButton* b :
             {p->cmdIncluir_tabPIcomPPB, p->cmdAlterar_tabPIcomPPB, p->cmdExcluir_tabPIcomPPB, p->cmdLimpar_tabPIcomPPB})
            r += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return r;
    }
    // The DCR-E entry: number, code, description, local, quantity, PIS, COFINS.
    QStringList entradaDCRE() const
    {
        return {p->mskDCREPIcomPPB->texto(), p->txtCodProdDCREPIcomPPB->texto(), p->txtDescrProdDCREPIcomPPB->texto(),
                p->cboLocalDCRE->texto(),    p->mskPIcomPPB[0]->texto(),         p->mskVlPisDCRE->texto(),
                p->mskVlCofinsDCRE->texto()};
    }
    // The DCR entry: number, code, description, local, II, coefficient, quantity, unit, PIS, COFINS.
    QStringList entradaDCR() const
    {
        return {p->mskDCRPIcomPPB->texto(),  p->txtCodProdDCRPIcomPPB->texto(), p->txtDescrProdDCRPIcomPPB->texto(),
                p->cboLocalDCR->texto(),     p->mskPIcomPPB[1]->texto(),        p->mskPIcomPPB[2]->texto(),
                p->mskPIcomPPB[3]->texto(),  p->cboUnidadeDCR->texto(),         p->mskVlPisDCR->texto(),
                p->mskVlCofinsDCR->texto()};
    }
    QStringList chaves() const
    {
        return {janela->iditemPIcomPPBDCRE, janela->idDestinoPIcomPPBDCRE, janela->iditemPIcomPPBDCR,
                janela->idDestinoPIcomPPBDCR};
    }
    // Focus on a field of the page, away from the grids: the focus flag goes down.
    void focoNoCampo()
    {
        p->optDCRE_tabPIcomPPB_Mensal->setFocus(Qt::TabFocusReason);
        QVERIFY(!janela->vControleFocoGrid);
    }
};

const QStringList DCRE_VAZIA(7);
const QStringList DCR_VAZIA(10);

QStringList Titulos(const plat::Grade* g) { return teste::LinhaDaGrade(g, 0); }

QString Ocultas(const plat::Grade* g)
{
    QString r;
    for (int c = 0; c < g->cols(); ++c)
        r += g->isColumnHidden(c) ? QLatin1Char('h') : QLatin1Char('.');
    return r;
}

} // namespace

Q_DECLARE_METATYPE(QList<Item>)

class TestePIcomPPBGrades : public QObject {
    Q_OBJECT
private slots:
    // The number cell's rule, which the individual window shares.
    void numeroDCREExibido_data()
    {
        QTest::addColumn<QVariant>("armazenado");
        QTest::addColumn<QString>("exibido");
        QTest::newRow("nove") << QVariant("200512345") << "2005/12345";
        QTest::newRow("dez") << QVariant("2005123456") << "2005/12345-6";
        QTest::newRow("oito") << QVariant("20051234") << "";
        QTest::newRow("onze") << QVariant("20051234567") << "";
        QTest::newRow("zeros à esquerda de nove") << QVariant("00200512345") << "2005/12345";
        QTest::newRow("zeros à esquerda de dez") << QVariant("02005123456") << "2005/12345-6";
        QTest::newRow("vazio") << QVariant("") << "";
        QTest::newRow("nulo") << QVariant() << "";
        QTest::newRow("nove com letra") << QVariant("2005A2345") << "2005/A2345";
    }
    void numeroDCREExibido()
    {
        QFETCH(QVariant, armazenado);
        QFETCH(QString, exibido);
        QCOMPARE(NumeroDCREExibido(armazenado), exibido);
    }

    void numeroDCRExibido_data()
    {
        QTest::addColumn<QString>("armazenado");
        QTest::addColumn<QString>("exibido");
        QTest::newRow("nove") << "123452000" << "12345/2000";
        QTest::newRow("cinco") << "52000" << "00005/2000";
        QTest::newRow("um") << "7" << "00000/0007";
        QTest::newRow("zeros à esquerda") << "00123452000" << "12345/2000";
        QTest::newRow("dez") << "1234567890" << "123456/7890";
        QTest::newRow("zero") << "0" << "00000/0000";
        QTest::newRow("vazio") << "" << "";
        QTest::newRow("não numérico") << "12A45/2000" << "12A45/2000";
        QTest::newRow("com brancos") << " 123452000" << " 123452000";
    }
    void numeroDCRExibido()
    {
        QFETCH(QString, armazenado);
        QFETCH(QString, exibido);
        QCOMPARE(NumeroDCRExibido(armazenado), exibido);
    }

    // A declaration without PI com PPB items (a foreign product of its own aside): the two
    // grids laid out with their title rows only, nothing to load.
    void semItens()
    {
        Cenario c({{QStringLiteral("1"), QStringLiteral("200512345"), QStringLiteral("AB"), {Destino()},
                    QStringLiteral("1")}});
        const QStringList comuns = {"Código do produto", "Descrição do produto", "Local", "Quantidade"};
        const QStringList tituloDCRE =
            QStringList{"", "", "Número DCR-E"} + comuns + QStringList{"", "", "PIS/PASEP", "COFINS"};
        const QStringList tituloDCR =
            QStringList{"", "", "Número DCR"} + comuns + QStringList{"", "", "", "", "", "PIS/PASEP", "COFINS"};
        QCOMPARE(Titulos(c.gradeDCRE()), tituloDCRE);
        QCOMPARE(Titulos(c.gradeDCR()), tituloDCR);
        QCOMPARE(Ocultas(c.gradeDCRE()), QStringLiteral(".h.....hh.."));
        QCOMPARE(Ocultas(c.gradeDCR()), QStringLiteral(".h.....hhhhh.."));
        QCOMPARE(c.gradeDCRE()->rows(), 1);
        QCOMPARE(c.gradeDCR()->rows(), 1);
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
        QVERIFY(c.p->optDCRE_tabPIcomPPB_Mensal->value());

        // A click on the title row loads nothing.
        QHeaderView* titulo = c.gradeDCRE()->horizontalHeader();
        c.gradeDCRE()->setFocus(Qt::TabFocusReason);
        QTest::mouseClick(titulo->viewport(), Qt::LeftButton, {},
                          QPoint(titulo->sectionViewportPosition(3) + 5, titulo->height() / 2));
        QCOMPARE(c.entradaDCRE(), DCRE_VAZIA);
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
        QCOMPARE(c.chaves(), QStringList(4));
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // Each grid its own kind of this declaration, one row per destination, in the stored
    // number's text order; the number in its shown form.
    void listagem()
    {
        Destino semValores;
        semValores.local = QStringLiteral("2");
        semValores.pis.clear();
        semValores.cofins.clear();
        semValores.unidade.clear();
        Destino alc;
        alc.local = QStringLiteral("4");
        alc.quantidade = QStringLiteral("7,12345");
        Cenario c({{"1", "300000001", "AB"},
                   {"1", "2006000001", "ABC", {Destino(), semValores}},
                   {"2", "52000", "P2", {semValores}},
                   {"1", "20051234", "P2"},
                   {"2", "123451999", "AB", {alc}},
                   {"1", "200512345", "P2", {Destino()}, "1"},
                   {"2", "123451999", "AB", {Destino()}, "3"}});
        const QStringList destinos =
            teste::Consulta(QStringLiteral("SELECT ID_DEST_PRODUTO FROM DESTINO_ITEM_VUT_MEN ORDER BY 1"));
        const QStringList itens = teste::Consulta(QStringLiteral("SELECT ID_ITEM_VUT FROM ITEM_VUT_MEN ORDER BY 1"));

        plat::Grade* e = c.gradeDCRE();
        QCOMPARE(e->rows() - 1, 4);
        QStringList numeros;
        for (int r = 1; r < e->rows(); ++r)
            numeros << e->textMatrix(r, 2);
        // Text order: "20051234" < "2006000001" < "300000001"; an eight-character number shows empty.
        QCOMPARE(numeros, (QStringList{"", "2006/00000-1", "2006/00000-1", "3000/00001"}));
        QCOMPARE(teste::LinhaDaGrade(e, 2), (QStringList{"", itens.at(1), "2006/00000-1", "ABC", "Nome de ABC", AMAZONIA,
                                                         "2,50000", destinos.at(1), "1", "1,2500000", "3,0000000"}));
        QCOMPARE(teste::LinhaDaGrade(e, 3), (QStringList{"", itens.at(1), "2006/00000-1", "ABC", "Nome de ABC", DEMAIS,
                                                         "2,50000", destinos.at(2), "2", "", ""}));

        plat::Grade* d = c.gradeDCR();
        QCOMPARE(d->rows() - 1, 2);
        QCOMPARE(teste::LinhaDaGrade(d, 1),
                 (QStringList{"", itens.at(4), "12345/1999", "AB", "Nome de AB", DEMAIS_ALC, "7,12345", destinos.at(5),
                              "4", "10,0000000", "45,00", "CAIXA", "1,2500000", "3,0000000"}));
        QCOMPARE(teste::LinhaDaGrade(d, 2), (QStringList{"", itens.at(2), "00005/2000", "P2", "Nome de P2", DEMAIS,
                                                         "2,50000", destinos.at(3), "2", "10,0000000", "45,00", "",
                                                         "", ""}));

        // The row with the eight-character number loads like any other, its number field empty.
        teste::ClicaLinha(e, 1);
        QCOMPARE(c.entradaDCRE(),
                 (QStringList{"", "P2", "Nome de P2", AMAZONIA, "2,50000", "1,2500000", "3,0000000"}));
        QCOMPARE(c.botoes(), QStringLiteral("1111"));
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // A click on a row: every field of its entry, the keys and the lists, the three buttons,
    // the focus on the grid. A name the list lacks leaves the list's last entry chosen.
    void cargaDaLinha()
    {
        Destino segundo;
        segundo.local = QStringLiteral("3");
        segundo.quantidade = QStringLiteral("0,00001");
        segundo.unidade = QStringLiteral("UNIDADE");
        Cenario c({{"1", "200512345", "AB", {Destino(), segundo}}, {"2", "123452000", "ABC", {Destino(), segundo}}});
        const QStringList destinos =
            teste::Consulta(QStringLiteral("SELECT ID_DEST_PRODUTO FROM DESTINO_ITEM_VUT_MEN ORDER BY 1"));
        const QStringList itens = teste::Consulta(QStringLiteral("SELECT ID_ITEM_VUT FROM ITEM_VUT_MEN ORDER BY 1"));

        teste::ClicaLinha(c.gradeDCRE(), 2);
        QCOMPARE(c.entradaDCRE(), (QStringList{"2005/12345", "AB", "Nome de AB", AMAZONIA_ALC, "0,00001", "1,2500000",
                                               "3,0000000"}));
        QCOMPARE(c.chaves().mid(0, 2), (QStringList{itens.at(0), destinos.at(1)}));
        QCOMPARE(c.botoes(), QStringLiteral("1111"));
        QCOMPARE(c.foco(), c.gradeDCRE());

        c.clica(c.p->optDCR_tabPIcomPPB_Mensal);
        teste::ClicaLinha(c.gradeDCR(), 2);
        QCOMPARE(c.entradaDCR(), (QStringList{"12345/2000", "ABC", "Nome de ABC", AMAZONIA_ALC, "10,0000000", "45,00",
                                              "0,00001", "UNIDADE", "1,2500000", "3,0000000"}));
        QCOMPARE(c.chaves(), (QStringList{itens.at(0), destinos.at(1), itens.at(1), destinos.at(3)}));
        QCOMPARE(c.foco(), c.gradeDCR());
        QCOMPARE(c.mensagens.quantidade(), 0);

        // Names the lists no longer hold: renamed after the window filled them.
        teste::Executa(QStringLiteral("UPDATE LOCAL_DESTINO SET NM_LOCAL_DESTINO = 'Outro lugar' "
                                      "WHERE CD_LOCAL_DESTINO = '1'"));
        teste::Executa(QStringLiteral("UPDATE DESTINO_ITEM_VUT_MEN SET NM_UNID_MED_DEST = 'LITRO'"));
        c.p->CarregaGridPIcomPPBDCR();
        teste::ClicaLinha(c.gradeDCR(), 1);
        QCOMPARE(c.p->mskPIcomPPB[3]->texto(), QStringLiteral("2,50000"));
        QCOMPARE(c.p->cboLocalDCR->texto(), DEMAIS_ALC);
        // No entry is the unit: none stands in for it.
        QCOMPARE(c.p->cboUnidadeDCR->listIndex(), -1);
        QCOMPARE(c.p->cboLocalDCR->listCount(), 4);
    }

    // A reload without the grid's focus: the DCR-E grid still loads its row 1 (its row change
    // sets the focus flag), the DCR grid leaves its entry alone until it has the focus.
    void recargaSemFoco_data()
    {
        QTest::addColumn<int>("linhas");
        QTest::newRow("uma linha") << 1;
        QTest::newRow("várias linhas") << 3;
    }
    void recargaSemFoco()
    {
        QFETCH(int, linhas);
        QList<Item> itens;
        for (int i = 0; i < linhas; ++i) {
            itens << Item{"1", QStringLiteral("20051234%1").arg(i), i == 0 ? "AB" : "P2"};
            itens << Item{"2", QStringLiteral("12345200%1").arg(i), i == 0 ? "ABC" : "P2"};
        }
        Cenario c(itens);
        c.p->LimpaCamposDCREPIcomPPB();
        c.focoNoCampo();
        const QStringList chaves = c.chaves();

        c.p->CarregaGridPIcomPPBDCRE();
        QCOMPARE(c.gradeDCRE()->rows() - 1, linhas);
        QCOMPARE(c.gradeDCRE()->row(), 1);
        // One row: the row change's last-row branch, which leaves the selection's end alone;
        // several: the branch that sets it.
        QCOMPARE(c.gradeDCRE()->rowSel(), linhas == 1 ? 0 : 1);
        QCOMPARE(c.p->txtCodProdDCREPIcomPPB->texto(), QStringLiteral("AB"));
        QCOMPARE(c.janela->idDestinoPIcomPPBDCRE, c.gradeDCRE()->textMatrix(1, 7));
        // The row load enabled the buttons; the load's end disables them again.
        QCOMPARE(c.botoes(), QStringLiteral("1000"));

        c.clica(c.p->optDCR_tabPIcomPPB_Mensal);
        c.focoNoCampo();
        c.p->CarregaGridPIcomPPBDCR();
        QCOMPARE(c.gradeDCR()->rows() - 1, linhas);
        QCOMPARE(c.entradaDCR(), DCR_VAZIA);
        QCOMPARE(c.chaves().mid(2), chaves.mid(2));
        QVERIFY(!c.janela->vControleFocoGrid);

        // With the focus in the grid the same reload loads row 1.
        c.gradeDCR()->setFocus(Qt::TabFocusReason);
        c.p->CarregaGridPIcomPPBDCR();
        QCOMPARE(c.p->txtCodProdDCRPIcomPPB->texto(), QStringLiteral("ABC"));
        QCOMPARE(c.janela->iditemPIcomPPBDCR, c.gradeDCR()->textMatrix(1, 1));
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
    }

    // A question asked in a box is no leave of the grid: the flag set before it still lets
    // the reload after it load row 1.
    void caixaDeMensagemNaoTiraOFoco()
    {
        Cenario c({{"2", "123452000", "ABC"}});
        plat::Respondedor anterior = plat::DefineRespondedor({});
        c.clica(c.p->optDCR_tabPIcomPPB_Mensal);
        c.gradeDCR()->setFocus(Qt::TabFocusReason);
        c.p->LimpaCamposDCRPIcomPPB();
        QVERIFY(c.janela->vControleFocoGrid);

        QTimer::singleShot(0, [] {
            QWidget* caixa = QApplication::activeModalWidget();
            QVERIFY(caixa);
            QTest::keyClick(caixa, Qt::Key_Enter);
        });
        plat::MsgBox(QStringLiteral("Confirma?"), plat::Icone::Pergunta, plat::Botoes::SimNao);
        plat::DefineRespondedor(anterior);
        QVERIFY(c.janela->vControleFocoGrid);
        c.p->CarregaGridPIcomPPBDCR();
        QCOMPARE(c.p->txtCodProdDCRPIcomPPB->texto(), QStringLiteral("ABC"));
    }

    // Enter loads the row twice (key down and key press); Shift alone selects the whole row,
    // Shift with Ctrl does not; a mouse release keeps one row.
    void teclasDaGrade()
    {
        Cenario c({{"1", "200512345", "AB", {Destino()}}, {"1", "200512346", "P2", {Destino()}}});
        plat::Grade* g = c.gradeDCRE();
        teste::ClicaLinha(g, 2);
        QSignalSpy escolhas(c.p->cboLocalDCRE, &plat::Lista::Click);
        QTest::keyClick(g, Qt::Key_Return);
        // Each load walks the list from its first entry to the row's (the first): one choice each.
        QCOMPARE(escolhas.count(), 2);
        QCOMPARE(c.p->txtCodProdDCREPIcomPPB->texto(), QStringLiteral("P2"));

        g->setCol(3);
        g->setRowSel(1);
        // Sent as one event: the test's key click would press Shift alone first.
        QKeyEvent comCtrl(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("A"));
        QApplication::sendEvent(g, &comCtrl);
        QCOMPARE(g->col(), 3);
        QTest::keyClick(g, Qt::Key_Shift, Qt::ShiftModifier);
        QCOMPARE(g->row(), 2);
        QCOMPARE(g->col(), 0);
        QCOMPARE(g->colSel(), g->cols() - 1);

        g->setRowSel(1);
        const QRect area = g->visualRect(g->model()->index(1, 3));
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, area.center());
        QCOMPARE(g->rowSel(), g->row());
    }

    // A stored declaration opened: the entry of the kind it holds; with both, DCR-E, whose row
    // 1 loaded before the lists were filled and had its destination chosen once they were.
    void abertura_data()
    {
        QTest::addColumn<QList<Item>>("itens");
        QTest::addColumn<bool>("dcr");
        QTest::newRow("só DCR") << QList<Item>{{"2", "123452000", "AB"}} << true;
        QTest::newRow("os dois") << QList<Item>{{"2", "123452000", "AB"}, {"1", "200512345", "P2"}} << false;
        QTest::newRow("nenhum") << QList<Item>{} << false;
    }
    void abertura()
    {
        QFETCH(QList<Item>, itens);
        QFETCH(bool, dcr);
        Cenario c(itens);
        QCOMPARE(c.p->optDCR_tabPIcomPPB_Mensal->value(), dcr);
        QCOMPARE(c.p->optDCRE_tabPIcomPPB_Mensal->value(), !dcr);
        QCOMPARE(c.p->fraDCR_tabPIcomPPB_Mensal->isVisible(), dcr);
        QCOMPARE(c.p->fraDCRE_tabPIcomPPB_Mensal->isVisible(), !dcr);
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
        if (itens.size() == 2) {
            QCOMPARE(c.entradaDCRE(), (QStringList{"2005/12345", "P2", "Nome de P2", AMAZONIA, "2,50000",
                                                   "1,2500000", "3,0000000"}));
            QCOMPARE(c.p->cboLocalDCRE->listCount(), 4);
        }
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // A save reloads both grids and empties both entries; the keys hold what the reloads'
    // row loads left.
    void salvar()
    {
        Cenario c({{"1", "200512345", "AB"}, {"2", "123452000", "ABC"}});
        teste::ClicaLinha(c.gradeDCRE(), 1);
        c.clica(c.p->optDCR_tabPIcomPPB_Mensal);
        teste::ClicaLinha(c.gradeDCR(), 1);
        QCOMPARE(c.p->txtCodProdDCRPIcomPPB->texto(), QStringLiteral("ABC"));
        vHouveAlteracao = true;
        c.principal->item(QStringLiteral("mnuDeclaracaoSalvar"))->trigger();
        QVERIFY(!vHouveAlteracao);
        QCOMPARE(c.entradaDCRE(), DCRE_VAZIA);
        QCOMPARE(c.entradaDCR(), DCR_VAZIA);
        for (plat::Lista* l : {c.p->cboLocalDCRE, c.p->cboLocalDCR, c.p->cboUnidadeDCR})
            QCOMPARE(l->listIndex(), -1);
        QCOMPARE(c.janela->iditemPIcomPPBDCRE, c.gradeDCRE()->textMatrix(1, 1));
        QCOMPARE(c.gradeDCRE()->rows(), 2);
        QCOMPARE(c.gradeDCR()->rows(), 2);
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
    }

    // Each clearing: every field empty, the lists' entries kept without a choice, the buttons,
    // keys, page, focus and pending flag as they were.
    void limpeza_data()
    {
        QTest::addColumn<bool>("dcr");
        QTest::newRow("DCR-E") << false;
        QTest::newRow("DCR") << true;
    }
    void limpeza()
    {
        QFETCH(bool, dcr);
        Cenario c({{"1", "200512345", "AB"}, {"2", "123452000", "ABC"}});
        if (dcr)
            c.clica(c.p->optDCR_tabPIcomPPB_Mensal);
        plat::Grade* g = dcr ? c.gradeDCR() : c.gradeDCRE();
        teste::ClicaLinha(g, 1);
        QCOMPARE(c.botoes(), QStringLiteral("1111"));
        const QStringList chaves = c.chaves();
        const QStringList outra = dcr ? c.entradaDCRE() : c.entradaDCR();
        vHouveAlteracao = false;

        if (dcr)
            c.p->LimpaCamposDCRPIcomPPB();
        else
            c.p->LimpaCamposDCREPIcomPPB();
        QCOMPARE(dcr ? c.entradaDCR() : c.entradaDCRE(), dcr ? DCR_VAZIA : DCRE_VAZIA);
        QCOMPARE(dcr ? c.entradaDCRE() : c.entradaDCR(), outra);
        for (plat::Lista* l : dcr ? QList<plat::Lista*>{c.p->cboLocalDCR, c.p->cboUnidadeDCR}
                                  : QList<plat::Lista*>{c.p->cboLocalDCRE}) {
            QCOMPARE(l->listIndex(), -1);
            QVERIFY(l->listCount() >= 3);
        }
        QCOMPARE(c.botoes(), QStringLiteral("1111"));
        QCOMPARE(c.chaves(), chaves);
        QCOMPARE(c.foco(), g);
        QCOMPARE(g->rows(), 2);
        QCOMPARE(c.janela->tabDeclaracao->tab(), PaginaPIcomPPB::PAGINA);
        QVERIFY(!vHouveAlteracao);
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // Each check of the DCR-E entry in its order: the fields before it filled, its own not.
    // The description is replaced by the catalogue's name once the code check has passed.
    void validacaoDCRE_data()
    {
        QTest::addColumn<int>("passo");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        const QString consulta = QStringLiteral("cmdAssistenteCCI_DCRE_tabPIcomPPB_Mensal");
        const QString numero = QStringLiteral("200512345");
        QTest::newRow("1 número vazio") << 1 << "" << "" << "O campo número DCR-E deve ser preenchido."
                                        << "mskDCREPIcomPPB";
        // Blanks are no number of the field's lengths: its own rule refuses them first.
        QTest::newRow("1 número de brancos") << 1 << "   " << "" << "Número DCR-E inválido !" << "mskDCREPIcomPPB";
        QTest::newRow("2 código vazio") << 2 << numero << "" << "O campo código do produto deve ser selecionado."
                                        << consulta;
        QTest::newRow("2 código de brancos") << 2 << numero << "  " << "O campo código do produto deve ser selecionado."
                                             << consulta;
        QTest::newRow("3 código desconhecido") << 3 << numero << "ZZ"
                                               << "O campo código do Produto não possui um código válido." << consulta;
        QTest::newRow("3 só o começo de um código") << 3 << numero << "P"
                                                    << "O campo código do Produto não possui um código válido."
                                                    << consulta;
        QTest::newRow("4 local") << 4 << numero << "ab" << "O campo local de destino deve ser selecionado "
                                 << "cboLocalDCRE";
        // Blanks around a code typed are no part of it.
        QTest::newRow("4 local, branco antes do código")
            << 4 << numero << " AB" << "O campo local de destino deve ser selecionado " << "cboLocalDCRE";
        QTest::newRow("5 quantidade") << 5 << numero << "ab"
                                      << "O campo quantidade comercial na unid. DCR-E deve ser preenchido."
                                      << "mskPIcomPPB(0)";
        // A zero the quantity's field refuses is refused here too, however it came there.
        QTest::newRow("6 quantidade zero") << 6 << numero << "ab" << "Este campo não pode ser igual a zero."
                                           << "mskPIcomPPB(0)";
        QTest::newRow("passa") << 7 << numero << "ab" << "" << "";
    }
    void validacaoDCRE()
    {
        QFETCH(int, passo);
        QFETCH(QString, numero);
        QFETCH(QString, codigo);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        Cenario c;
        // Blanks are no DCR-E number the field lets one leave: put in as a paste would.
        if (numero.trimmed().isEmpty())
            c.p->mskDCREPIcomPPB->defineTexto(numero);
        else
            c.digita(c.p->mskDCREPIcomPPB, numero);
        if (passo > 2)
            c.digita(c.p->txtCodProdDCREPIcomPPB, codigo);
        else if (!codigo.isEmpty())
            c.p->txtCodProdDCREPIcomPPB->defineTexto(codigo);
        if (passo > 4)
            c.escolhe(c.p->cboLocalDCRE, DEMAIS);
        if (passo > 5)
            c.p->mskPIcomPPB[0]->defineTexto(passo == 6 ? QStringLiteral("0") : QStringLiteral("1"));
        c.digita(c.p->mskVlPisDCRE, QStringLiteral("1"));
        c.p->txtDescrProdDCREPIcomPPB->defineTexto(QStringLiteral("Editada"));
        c.mensagens.limpa();
        QStringList antes = c.entradaDCRE();
        const QStringList chaves = c.chaves();

        c.p->optDCRE_tabPIcomPPB_Mensal->setFocus(Qt::TabFocusReason);
        c.mensagens.limpa();
        teste::ClicaAba(c.janela->tabDeclaracao, 0);
        const bool passou = c.p->ValidaDadosDCREPIcomPPB();
        QCOMPARE(passou, mensagem.isEmpty());
        if (passou) {
            QCOMPARE(c.mensagens.quantidade(), 0);
        } else {
            QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
            QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
            QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
            QCOMPARE(c.janela->tabDeclaracao->tab(), PaginaPIcomPPB::PAGINA);
            QCOMPARE(c.foco(), c.controle(foco));
        }
        // A code found is written back as the product table spells it; a zero its field refuses
        // holds the step before the code is looked up.
        if (passo > 3 && passo != 6) {
            antes[1] = QStringLiteral("AB");
            antes[2] = NOME_AB;
        }
        QCOMPARE(c.entradaDCRE(), antes);
        QCOMPARE(c.chaves(), chaves);
    }

    void validacaoDCR_data()
    {
        QTest::addColumn<int>("passo");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        const QString consulta = QStringLiteral("cmdAssistenteCCI_DCR_tabPIcomPPB_Mensal");
        QTest::newRow("1 número") << 1 << "" << "O campo número DCR deve ser preenchido." << "mskDCRPIcomPPB";
        QTest::newRow("2 código") << 2 << "" << "O campo código do produto deve ser selecionado." << consulta;
        QTest::newRow("3 código desconhecido") << 3 << "P"
                                               << "O campo código do Produto não possui um código válido." << consulta;
        QTest::newRow("4 local") << 4 << "p2" << "O campo local de destino deve ser selecionado" << "cboLocalDCR";
        // Blanks around a code typed are no part of it.
        QTest::newRow("4 local, branco depois do código") << 4 << "P2 " << "O campo local de destino deve ser selecionado"
                                                          << "cboLocalDCR";
        QTest::newRow("5 II unitário") << 5 << "p2" << "O campo II unitário sem redução em US$ deve ser preenchido."
                                       << "mskPIcomPPB(1)";
        QTest::newRow("6 coeficiente") << 6 << "p2" << "O coeficiente de redução deve ser um valor entre 0 e 100%"
                                       << "mskPIcomPPB(2)";
        QTest::newRow("7 quantidade") << 7 << "p2" << "O campo quantidade para o destino deve ser preenchido."
                                      << "mskPIcomPPB(3)";
        QTest::newRow("8 unidade") << 8 << "p2" << "O campo unidade medida DCR deve ser selecionado"
                                   << "cboUnidadeDCR";
        QTest::newRow("passa") << 9 << "p2" << "" << "";
    }
    void validacaoDCR()
    {
        QFETCH(int, passo);
        QFETCH(QString, codigo);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        Cenario c;
        c.clica(c.p->optDCR_tabPIcomPPB_Mensal);
        if (passo > 1)
            c.digita(c.p->mskDCRPIcomPPB, QStringLiteral("123452000"));
        if (passo > 2)
            c.digita(c.p->txtCodProdDCRPIcomPPB, codigo);
        if (passo > 4)
            c.escolhe(c.p->cboLocalDCR, AMAZONIA);
        if (passo > 5)
            c.digita(c.p->mskPIcomPPB[1], QStringLiteral("12,5"));
        if (passo > 6)
            c.digita(c.p->mskPIcomPPB[2], QStringLiteral("40"));
        if (passo > 7)
            c.digita(c.p->mskPIcomPPB[3], QStringLiteral("3"));
        if (passo > 8)
            c.escolhe(c.p->cboUnidadeDCR, QStringLiteral("KILOGRAMA"));
        c.digita(c.p->mskVlCofinsDCR, QStringLiteral("2"));
        c.p->txtDescrProdDCRPIcomPPB->defineTexto(QStringLiteral("Editada"));
        c.p->mskVlCofinsDCR->setFocus(Qt::TabFocusReason);
        c.mensagens.limpa();
        QStringList antes = c.entradaDCR();
        const int local = c.p->cboLocalDCR->listIndex();

        const bool passou = c.p->ValidaDadosDCRPIcomPPB();
        QCOMPARE(passou, mensagem.isEmpty());
        QCOMPARE(c.mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        if (!passou) {
            QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
            QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
            QCOMPARE(c.foco(), c.controle(foco));
        }
        QCOMPARE(c.janela->tabDeclaracao->tab(), PaginaPIcomPPB::PAGINA);
        // A code found is written back as the product table spells it.
        if (passo > 3) {
            antes[1] = QStringLiteral("P2");
            antes[2] = NOME_P2;
        }
        QCOMPARE(c.entradaDCR(), antes);
        QCOMPARE(c.p->cboLocalDCR->listIndex(), local);
    }

    // Both grids with a few rows, at the window's normal size.
    void aparencia()
    {
        Destino d;
        d.quantidade = QStringLiteral("123456789,12345");
        d.pis = QStringLiteral("1234567890123,1234567");
        Cenario c({{"1", "2005123456", "AB", {d}}, {"1", "200512345", "ABC"}, {"2", "123452000", "P2", {d}}});
        c.janela->resize(c.janela->sizeHint());
        teste::Captura(c.janela, QStringLiteral("picomppb_dcre"));
        c.clica(c.p->optDCR_tabPIcomPPB_Mensal);
        teste::Captura(c.janela, QStringLiteral("picomppb_dcr"));
        // Every caption, number and value shown whole.
        for (plat::Grade* g : {c.gradeDCRE(), c.gradeDCR()})
            for (int col = 0; col < g->cols(); ++col)
                if (!g->isColumnHidden(col))
                    QVERIFY2(g->columnWidth(col) >= g->larguraMinima(col), qPrintable(g->textMatrix(0, col)));
        QVERIFY(c.gradeDCRE()->larguraMinima(2) > 0);
    }
};

QTEST_MAIN(TestePIcomPPBGrades)
#include "tst_picomppbgrades.moc"
