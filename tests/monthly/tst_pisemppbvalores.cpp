// The quantity, rate, value and DSI number fields of the monthly "PI sem PPB" page, driven as a
// user drives them: a stored declaration opened in its window, the page and sub-page chosen
// by their tabs, fields typed, pasted and left; the insumo choice (another sub-page's work)
// is stood in for by setting the insumo list, the existence flag and the snapshot as it will.
#include "MensalTeste.h"

#include "checks/Verificacoes.h"
#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "core/FuncoesJanela.h"
#include "database/AcessoDados.h"
#include "monthly/PaginaPIsemPPB.h"
#include "monthly/PaginaPIsemPPBDocumentos.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/CampoMascarado.h"
#include "platform/Foco.h"
#include "platform/Lista.h"
#include "reference/DestinosConsulta.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTest>

using namespace vut;

namespace {

const QString ZERO = QStringLiteral("Este campo não pode ser zero.");
const QString FORMATO_9_5 = QStringLiteral("Formato inválido! Devem ser no máximo 9 inteiros e 5 decimais!");
const QString FORMATO_13_7 = QStringLiteral("Formato inválido! Devem ser no máximo 13 inteiros e 7 decimais!");
const QString DSI = QStringLiteral("Número da DSI inválido.");
const QString INSUMO = QStringLiteral("D'AGUA");

// Sub-page of tabPIsemPPB where each element lies.
int SubPagina(int elemento)
{
    if (elemento == 3)
        return 0;
    if (elemento >= 4 && elemento <= 6)
        return 1;
    return 2;
}

// A DSI number of ten digits: the nine given and a right or a wrong check digit.
QString DSI10(const QString& nove, bool certo)
{
    for (int d = 0; d <= 9; ++d) {
        const QString n = nove + QString::number(d);
        if (ValidaDigitoVerificador(n, QStringLiteral("DSI")) == certo)
            return n;
    }
    return {};
}

// A stored monthly declaration opened in its window on the "PI sem PPB" page, with the rates
// opened as their (later) check boxes will and an insumo in the documents' list, not chosen.
struct Cenario : teste::MensalAberta {
    PaginaPIsemPPB* p = nullptr;
    bool aliquotasFechadas = false; // as the window opened, before the fixture opened them

    Cenario()
        : MensalAberta(PaginaPIsemPPB::PAGINA, [](const QString& id) {
            // A product of the declaration that uses the insumo, so that the documents
            // sub-page lists it when entered.
            teste::Executa(QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, CD_INT_PRODUTO, IND_MOD_INTERNACAO) "
                                          "VALUES ('%1', 'P1', '3')").arg(id));
            teste::Executa(QStringLiteral("INSERT INTO DESTINO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_LOCAL_DESTINO, "
                                          "QT_PROD_LOC_DEST) SELECT MAX(ID_ITEM_VUT), '1', '2,00000' FROM ITEM_VUT_MEN"));
            teste::Executa(QStringLiteral("INSERT INTO INSUMO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_INT_INSUMO, "
                                          "NM_UNID_MED_INSUMO, QT_INSUMO_POR_PROD) "
                                          "SELECT MAX(ID_ITEM_VUT), 'D''AGUA', 'KG', '1,00000' FROM ITEM_VUT_MEN"));
        })
    {
        p = janela->paginaPIsemPPB;
        aliquotasFechadas = !e(5)->isEnabled() && !e(6)->isEnabled();
        for (int i : {5, 6})
            HabilitaControle(p->mskPIsemPPB[i], true);
        insumos()->addItem(INSUMO);
        vHouveAlteracao = false;
        mensagens.limpa();
    }

    plat::Lista* insumos() const { return p->documentos->cboCCIInsumoPIsemPPB; }
    plat::CampoMascarado* e(int i) const { return p->mskPIsemPPB[i]; }
    // The insumo choice as it will be made: the list's entry chosen, the rows found, the
    // total loaded and taken as the snapshot.
    void escolheInsumo(qint16 linhas, const QString& total = {})
    {
        if (p->tabPIsemPPB->tab() != PaginaPIsemPPB::SUBPAGINA_DOCUMENTOS)
            clicaAba(p->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_DOCUMENTOS);
        janela->vControleCombo = true;
        insumos()->setListIndex(0);
        janela->vControleCombo = false;
        janela->TotInsumoMensal = linhas;
        e(0)->defineTexto(total);
        janela->vQtTotinsumoMen = e(0)->texto();
    }

    void clicaAba(plat::Abas* abas, int pagina) { teste::ClicaAba(abas, pagina); }
    void mostra(int elemento)
    {
        if (p->tabPIsemPPB->tab() != SubPagina(elemento))
            clicaAba(p->tabPIsemPPB, SubPagina(elemento));
    }
    // The user moves into the field (its entry step selects the text) and types over it.
    void digita(int elemento, const QString& texto)
    {
        mostra(elemento);
        teste::Digita(e(elemento), texto);
    }
    void cola(int elemento, const QString& texto)
    {
        mostra(elemento);
        e(elemento)->setFocus(Qt::TabFocusReason);
        QApplication::clipboard()->setText(texto);
        QTest::keyClick(e(elemento), Qt::Key_V, Qt::ControlModifier);
    }
    // A stored text put in by code, beyond what typing or a paste gives.
    void poe(int elemento, const QString& texto)
    {
        mostra(elemento);
        e(elemento)->setFocus(Qt::TabFocusReason);
        e(elemento)->defineTexto(texto);
    }
    void sai() { QTest::keyClick(foco(), Qt::Key_Tab); }
    QWidget* foco() const { return QApplication::focusWidget(); }

    QStringList totais() const
    {
        return teste::Consulta(QStringLiteral("SELECT ID_VUT_MICRO, CD_INT_INSUMO, QT_TOT_INS_EST FROM INSUMO_VUT"));
    }
    QString linha(const QString& quantidade) const
    {
        return QStringList{janela->idMicro, INSUMO, quantidade}.join(QLatin1Char('|'));
    }
    // Every element's text, element 21 as its digits.
    QMap<int, QString> textos() const
    {
        QMap<int, QString> r;
        for (int i : PaginaPIsemPPB::ELEMENTOS)
            r[i] = i == 21 ? e(i)->digitos() : e(i)->texto();
        return r;
    }
};

// The elements each row of a table applies to, as "0 3 4".
QList<int> Elementos(const QString& lista)
{
    QList<int> r;
    for (const QString& s : lista.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        r << s.toInt();
    return r;
}

} // namespace

class TestePIsemPPBValores : public QObject {
    Q_OBJECT
private slots:
    // The ten elements, once each, where their captions say; the rates and their grounds start
    // closed; element 0 is what the general data's save keeps as the insumo's total.
    void elementosDoArray()
    {
        Cenario c;
        PaginaPIsemPPB* p = c.p;
        for (int i = 0; i < 22; ++i) {
            const bool existe = std::find(std::begin(PaginaPIsemPPB::ELEMENTOS), std::end(PaginaPIsemPPB::ELEMENTOS), i) !=
                                std::end(PaginaPIsemPPB::ELEMENTOS);
            QCOMPARE(LocalizaCampo(c.janela, QStringLiteral("mskPIsemPPB"), i), existe ? p->mskPIsemPPB[i] : nullptr);
            if (existe)
                QCOMPARE(p->tabPIsemPPB->widget(SubPagina(i))->isAncestorOf(p->mskPIsemPPB[i]), true);
        }
        const QList<std::pair<int, QString>> legendas = {{0, QStringLiteral("Quant. Estatística Total")},
                                                         {3, QStringLiteral("Quantidade comercial")},
                                                         {4, QStringLiteral("Quantidade p/ uma unid. produto")},
                                                         {5, QStringLiteral("Alíquota II")},
                                                         {6, QStringLiteral("Alíquota IPI")},
                                                         {17, QStringLiteral("Valor unitário na medida do insumo")},
                                                         {21, QStringLiteral("Número")}};
        for (const auto& [i, texto] : legendas) {
            bool achou = false;
            for (QLabel* l : c.janela->findChildren<QLabel*>())
                achou = achou || (l->buddy() == p->mskPIsemPPB[i] && l->text() == texto);
            QVERIFY2(achou, qPrintable(texto));
        }
        QCOMPARE(p->fraJustificativaLegal->title(), QStringLiteral("Justificativa Legal"));
        for (QWidget* w : std::initializer_list<QWidget*>{p->mskPIsemPPB[5], p->mskPIsemPPB[6]})
            QVERIFY(p->fraJustificativaLegal->isAncestorOf(w));

        QVERIFY(c.aliquotasFechadas);
        const QColor face = QApplication::palette().color(QPalette::Active, QPalette::Button);
        for (QWidget* caixa : std::initializer_list<QWidget*>{p->txtJustifLegalAliqIIPIsemPPB,
                                                              p->txtJustifLegalAliqIPIPIsemPPB}) {
            QVERIFY(!caixa->isEnabled());
            QCOMPARE(caixa->palette().color(QPalette::Active, QPalette::Base), face);
        }

        c.e(0)->defineTexto(QStringLiteral("7,5"));
        QCOMPARE(c.janela->DadosDosCampos().qtTotInsumo, QStringLiteral("7,5"));
        c.janela->txtDadosGerais[1]->defineTexto(QStringLiteral("001")); // a general data change to save
        c.janela->AtualizaDadosGerais();
        QCOMPARE(c.janela->vQtTotinsumoMen, QStringLiteral("7,5"));
        QCOMPARE(c.e(0)->texto(), QStringLiteral("7,5"));
    }

    // What typing leaves in the field: the comma put in, wrong keys dropped or taken back.
    void digitacao_data()
    {
        QTest::addColumn<QString>("elementos");
        QTest::addColumn<QString>("antes"); // set by code first (then selected and typed at the end)
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("esperado");
        const QString todos95 = QStringLiteral("0 3 4 7 15 19");
        QTest::newRow("ten digits in a 9,5 element") << todos95 << "" << "1234567890" << "123456789,0";
        QTest::newRow("fourteen digits in element 17") << "17" << "" << "12345678901234" << "1234567890123,4";
        QTest::newRow("full 9,5 element") << todos95 << "123456789,12345" << "7" << "123456789,12345";
        QTest::newRow("full element 17") << "17" << "1234567890123,1234567" << "7" << "1234567890123,1234567";
        QTest::newRow("sixth decimal in element 4") << "4" << "" << "12,123456" << "12,12345";
        QTest::newRow("eighth decimal in element 17") << "17" << "" << "123456789012,12345678" << "123456789012,1234567";
        QTest::newRow("signs, point and blank") << "0 3 4 5 6 7 15 17 19" << "" << "1-+. 2" << "12";
        QTest::newRow("four digits in a rate") << "5 6" << "" << "1234" << "123,4";
        QTest::newRow("third decimal in a rate") << "5 6" << "" << "12,345" << "12,34";
        QTest::newRow("a letter taken back") << "3 17 5" << "" << "1a" << "1";
    }
    void digitacao()
    {
        QFETCH(QString, elementos);
        QFETCH(QString, antes);
        QFETCH(QString, digitado);
        QFETCH(QString, esperado);
        Cenario c;
        for (int i : Elementos(elementos)) {
            c.mostra(i);
            c.e(i)->setFocus(Qt::TabFocusReason);
            if (antes.isEmpty()) {
                QTest::keyClick(c.e(i), Qt::Key_Delete);
            } else {
                c.e(i)->defineTexto(antes);
                c.e(i)->setCursorPosition(int(antes.size()));
            }
            QTest::keyClicks(c.e(i), digitado);
            QVERIFY2(c.e(i)->texto() == esperado, qPrintable(QString::number(i) + QLatin1Char(' ') + c.e(i)->texto()));
            QCOMPARE(c.e(i)->cursorPosition(), int(esperado.size()));
            if (!antes.isEmpty()) {
                // Backspace still works on a full field.
                QTest::keyClick(c.e(i), Qt::Key_Backspace);
                QCOMPARE(c.e(i)->texto(), esperado.chopped(1));
            }
            c.e(i)->defineTexto(QString());
        }
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // A rate opens its ground at its first character and closes it when emptied, also when
    // the emptying is the undo of a refused character.
    void aliquotaAbreJustificativa_data()
    {
        QTest::addColumn<int>("elemento");
        QTest::newRow("II") << 5;
        QTest::newRow("IPI") << 6;
    }
    void aliquotaAbreJustificativa()
    {
        QFETCH(int, elemento);
        Cenario c;
        QWidget* caixa = elemento == 5 ? static_cast<QWidget*>(c.p->txtJustifLegalAliqIIPIsemPPB)
                                       : static_cast<QWidget*>(c.p->txtJustifLegalAliqIPIPIsemPPB);
        QWidget* outra = elemento == 5 ? static_cast<QWidget*>(c.p->txtJustifLegalAliqIPIPIsemPPB)
                                       : static_cast<QWidget*>(c.p->txtJustifLegalAliqIIPIsemPPB);
        QVERIFY(!caixa->isEnabled());
        c.digita(elemento, QStringLiteral("1"));
        QVERIFY(caixa->isEnabled());
        QVERIFY(!outra->isEnabled());
        QTest::keyClick(c.e(elemento), Qt::Key_Backspace);
        QVERIFY(!caixa->isEnabled());
        c.digita(elemento, QStringLiteral("a"));
        QCOMPARE(c.e(elemento)->texto(), QString());
        QVERIFY(!caixa->isEnabled());
        // Zero is a rate: nothing refuses it on leaving.
        c.digita(elemento, QStringLiteral("0"));
        c.sai();
        QCOMPARE(c.mensagens.quantidade(), 0);
        QCOMPARE(c.e(elemento)->texto(), QStringLiteral("0"));
        QVERIFY(c.foco() != c.e(elemento));
    }

    // A zero left in a quantity or value: the array's own message, the element emptied, the
    // PI sem PPB page shown, the focus kept, the other elements untouched, nothing written.
    void saidaZero_data()
    {
        QTest::addColumn<int>("elemento");
        QTest::addColumn<QString>("texto");
        for (const QString& zero : {QStringLiteral("0"), QStringLiteral("0,0"), QStringLiteral("000,00000"),
                                    QStringLiteral(",")})
            QTest::newRow(qPrintable(QStringLiteral("element 3, ") + zero)) << 3 << zero;
        for (int i : {0, 4, 7, 15, 17, 19})
            QTest::newRow(qPrintable(QStringLiteral("element %1").arg(i))) << i << QStringLiteral("0,00");
    }
    void saidaZero()
    {
        QFETCH(int, elemento);
        QFETCH(QString, texto);
        Cenario c;
        c.escolheInsumo(0);
        const int outro = elemento == 15 ? 19 : 15;
        c.e(outro)->defineTexto(QStringLiteral("7,5"));
        c.e(4)->defineTexto(elemento == 4 ? QString() : QStringLiteral("2"));
        c.digita(elemento, texto);
        QMap<int, QString> esperado = c.textos();
        esperado[elemento].clear();
        c.sai();
        QCOMPARE(c.mensagens.textos(), QStringList{ZERO});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        QCOMPARE(c.textos(), esperado); // element 4 not filled either: the handler ended
        QCOMPARE(c.foco(), c.e(elemento));
        QCOMPARE(c.janela->tabDeclaracao->tab(), PaginaPIsemPPB::PAGINA);
        QCOMPARE(c.totais(), QStringList());
        QVERIFY(!vHouveAlteracao);
    }

    // A zero refused when the user clicks another sub-page or page: one message, the page
    // and sub-page kept; when the field is left while another page shows, page 3 comes back
    // but the sub-page is not switched.
    void zeroPorCliqueEmOutraPagina()
    {
        Cenario c;
        c.digita(3, QStringLiteral("0"));
        c.clicaAba(c.p->tabPIsemPPB, 1);
        QCOMPARE(c.mensagens.textos(), QStringList{ZERO});
        QCOMPARE(c.p->tabPIsemPPB->tab(), 0);
        QCOMPARE(c.foco(), c.e(3));
        c.mensagens.limpa();
        c.e(3)->defineTexto(QStringLiteral("0"));
        c.clicaAba(c.janela->tabDeclaracao, 0);
        QCOMPARE(c.mensagens.textos(), QStringList{ZERO});
        QCOMPARE(c.janela->tabDeclaracao->tab(), PaginaPIsemPPB::PAGINA);
        QCOMPARE(c.e(3)->texto(), QString());

        c.e(15)->defineTexto(QStringLiteral("0"));
        {
            plat::ReporteFalha quieto;
            c.janela->tabDeclaracao->setTab(1);
        }
        c.mensagens.limpa();
        emit c.e(15)->LostFocus();
        QCOMPARE(c.mensagens.textos(), QStringList{ZERO});
        QCOMPARE(c.janela->tabDeclaracao->tab(), PaginaPIsemPPB::PAGINA);
        QCOMPARE(c.p->tabPIsemPPB->tab(), 0);
    }

    // Too many integer digits (a stored text: a paste of them is refused): the format message
    // and the focus back; the handler
    // goes on (element 4 filled) but element 0 is not stored until left valid.
    void saidaFormato_data()
    {
        QTest::addColumn<int>("elemento");
        QTest::addColumn<QString>("colado");
        QTest::addColumn<QString>("mensagem");
        for (int i : {0, 3, 4, 7, 15, 19}) {
            QTest::newRow(qPrintable(QStringLiteral("element %1, comma 11th").arg(i)))
                << i << QStringLiteral("1234567890,5") << FORMATO_9_5;
            QTest::newRow(qPrintable(QStringLiteral("element %1, no comma").arg(i)))
                << i << QStringLiteral("1234567890123456") << FORMATO_9_5;
        }
        QTest::newRow("element 17, comma 15th") << 17 << QStringLiteral("12345678901234,5") << FORMATO_13_7;
    }
    void saidaFormato()
    {
        QFETCH(int, elemento);
        QFETCH(QString, colado);
        QFETCH(QString, mensagem);
        Cenario c;
        c.escolheInsumo(0);
        c.poe(elemento, colado);
        QCOMPARE(c.e(elemento)->texto(), colado);
        c.sai();
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.foco(), c.e(elemento));
        QCOMPARE(c.e(elemento)->texto(), colado);
        if (elemento != 4)
            QCOMPARE(c.e(4)->texto(), QStringLiteral("0"));
        QCOMPARE(c.totais(), QStringList());
        QCOMPARE(vHouveAlteracao, elemento == 0);
        QCOMPARE(c.janela->TotInsumoMensal, qint16(0));

        if (elemento == 0) {
            // Corrected and left again, the value is stored.
            c.digita(0, QStringLiteral("123456789"));
            c.sai();
            QCOMPARE(c.totais(), QStringList{c.linha(QStringLiteral("123456789,00000"))});
        }
    }

    // The insumo's total written as it is left: inserted first, then updated; an empty field
    // writes the empty text; the snapshot stays as loaded and every leave sets the pending
    // flag while the text differs from it.
    void gravaTotalInsumo()
    {
        Cenario c;
        c.escolheInsumo(0);
        c.digita(0, QStringLiteral("1,5"));
        c.sai();
        QCOMPARE(c.mensagens.quantidade(), 0);
        QCOMPARE(c.totais(), QStringList{c.linha(QStringLiteral("1,50000"))});
        QCOMPARE(c.janela->TotInsumoMensal, qint16(1));
        QVERIFY(vHouveAlteracao);
        QCOMPARE(c.janela->vQtTotinsumoMen, QString());

        c.digita(0, QStringLiteral("2345"));
        c.sai();
        QCOMPARE(c.totais(), QStringList{c.linha(QStringLiteral("2345,00000"))});

        c.digita(0, QString());
        c.sai();
        QCOMPARE(c.totais(), QStringList{c.linha(QString())});
        QCOMPARE(c.mensagens.quantidade(), 0);
        QCOMPARE(c.janela->vQtTotinsumoMen, QString());
    }

    // A row the insumo choice found is updated, never inserted twice; the insert-or-update
    // choice follows the existence flag only.
    void atualizaLinhaExistente()
    {
        Cenario c;
        teste::Executa(QStringLiteral("INSERT INTO INSUMO_VUT VALUES ('%1', 'D''AGUA', '3,00000')").arg(c.janela->idMicro));
        c.escolheInsumo(1, QStringLiteral("3,00000"));
        c.digita(0, QStringLiteral("3,00000"));
        c.sai();
        QCOMPARE(c.totais(), QStringList{c.linha(QStringLiteral("3,00000"))});
        QVERIFY(!vHouveAlteracao); // the text is the snapshot
        c.digita(0, QStringLiteral("4,25"));
        c.sai();
        QCOMPARE(c.totais(), QStringList{c.linha(QStringLiteral("4,25000"))});
        QVERIFY(vHouveAlteracao);
    }

    // The insumo chosen finds its total whatever blanks the stored code carries (an older
    // database's): the total shows, and leaving the field updates that row, never inserting
    // the same insumo a second time.
    void totalGuardadoComBrancos_data()
    {
        QTest::addColumn<QString>("guardado");
        QTest::newRow("como escolhido") << INSUMO;
        QTest::newRow("branco à direita") << INSUMO + QLatin1Char(' ');
        QTest::newRow("branco à esquerda") << QLatin1Char(' ') + INSUMO;
    }
    void totalGuardadoComBrancos()
    {
        QFETCH(QString, guardado);
        Cenario c;
        teste::Executa(QStringLiteral("INSERT INTO INSUMO_VUT VALUES ('%1', '%2', '3,00000')")
                           .arg(c.janela->idMicro, QString(guardado).replace(QLatin1Char('\''), QStringLiteral("''"))));
        c.mostra(0);
        teste::Escolhe(c.insumos(), INSUMO);
        QCOMPARE(c.e(0)->texto(), QStringLiteral("3,00000"));
        QCOMPARE(c.janela->TotInsumoMensal, qint16(1));
        c.digita(0, QStringLiteral("4,25"));
        c.sai();
        QCOMPARE(c.mensagens.textos(), QStringList());
        const QString linha = c.janela->idMicro + QLatin1Char('|') + guardado + QStringLiteral("|4,25000");
        QCOMPARE(c.totais(), QStringList{linha});
    }

    // Without a chosen insumo nothing is written, but the pending flag still follows the
    // snapshot, whichever element is left.
    void semInsumoEscolhido_data()
    {
        QTest::addColumn<int>("deixado");
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("alterado");
        QTest::newRow("element 0 changed") << 0 << "3" << true;
        QTest::newRow("element 0 as loaded") << 0 << "" << false;
        QTest::newRow("a rate left, element 0 changed") << 5 << "3" << true;
        QTest::newRow("element 21 left, element 0 changed") << 21 << "3" << true;
    }
    void semInsumoEscolhido()
    {
        QFETCH(int, deixado);
        QFETCH(QString, total);
        QFETCH(bool, alterado);
        Cenario c;
        // The element's sub-page first: entering the insumos sub-page empties element 0.
        c.mostra(deixado);
        c.e(0)->defineTexto(total);
        c.digita(deixado, deixado == 0 ? total : QStringLiteral("1"));
        c.sai();
        QCOMPARE(c.totais(), QStringList());
        QCOMPARE(vHouveAlteracao, alterado);
    }

    // Leaving any element while the insumo's quantity is blank puts "0" into it.
    void quantidadeInsumoPreenchida_data()
    {
        QTest::addColumn<int>("elemento");
        QTest::addColumn<QString>("texto");
        QTest::newRow("a rate") << 5 << "2";
        QTest::newRow("a document quantity") << 15 << "3";
        QTest::newRow("the DSI number") << 21 << "12";
        QTest::newRow("element 4 itself") << 4 << "";
    }
    void quantidadeInsumoPreenchida()
    {
        QFETCH(int, elemento);
        QFETCH(QString, texto);
        Cenario c;
        QCOMPARE(c.e(4)->texto(), QString());
        c.digita(elemento, texto);
        c.sai();
        QCOMPARE(c.e(4)->texto(), QStringLiteral("0"));
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // A wrong DSI number in element 21 is reported again by every change of its own entry (the
    // DSI's quantity, element 19), with the focus sent to it; fewer than ten digits are not
    // tested. A change in another entry (the NF's quantity, the product's) says nothing of a DSI
    // the clerk does not see there.
    void numeroDSI_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<bool>("recusado");
        QTest::newRow("ten zeros") << "0000000000" << true;
        QTest::newRow("wrong check digit") << DSI10(QStringLiteral("081234567"), false) << true;
        QTest::newRow("right check digit") << DSI10(QStringLiteral("081234567"), true) << false;
        QTest::newRow("nine digits") << "081234567" << false;
    }
    void numeroDSI()
    {
        QFETCH(QString, numero);
        QFETCH(bool, recusado);
        Cenario c;
        c.e(4)->defineTexto(QStringLiteral("2")); // leaving element 21 then changes nothing
        c.digita(21, numero);
        QCOMPARE(c.e(21)->digitos(), numero);
        QCOMPARE(c.mensagens.textos(), recusado ? QStringList{DSI} : QStringList());
        c.mensagens.limpa();

        // A change typed in the DSI's own quantity.
        c.digita(19, QStringLiteral("5"));
        QCOMPARE(c.mensagens.textos(), recusado ? QStringList{DSI} : QStringList());
        if (recusado) {
            QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
            QCOMPARE(c.foco(), c.e(21));
        } else {
            QCOMPARE(c.foco(), c.e(19));
        }
        c.mensagens.limpa();
        // A change typed in the NF's quantity, and one made by code in element 3.
        c.digita(15, QStringLiteral("5"));
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.foco(), c.e(15));
        c.e(3)->defineTexto(QStringLiteral("8"));
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.e(21)->digitos(), numero);
    }

    // While a stored declaration loads, texts set into the elements are taken as they come,
    // with no message; the rates' justification boxes open with them all the same.
    void duranteCarga()
    {
        Cenario c;
        c.janela->vAbrindoMensal = true;
        c.e(21)->defineTexto(QStringLiteral("0000000000"));
        c.e(3)->defineTexto(QStringLiteral("1234567890"));
        c.e(4)->defineTexto(QStringLiteral("12,123456"));
        c.e(17)->defineTexto(QStringLiteral("1a"));
        c.e(5)->defineTexto(QStringLiteral("1234"));
        c.e(6)->defineTexto(QStringLiteral("12,345"));
        c.janela->vAbrindoMensal = false;
        QCOMPARE(c.mensagens.quantidade(), 0);
        QCOMPARE(c.e(3)->texto(), QStringLiteral("1234567890"));
        QCOMPARE(c.e(4)->texto(), QStringLiteral("12,123456"));
        QCOMPARE(c.e(17)->texto(), QStringLiteral("1a"));
        QCOMPARE(c.e(5)->texto(), QStringLiteral("1234"));
        QCOMPARE(c.e(6)->texto(), QStringLiteral("12,345"));
        QVERIFY(c.p->txtJustifLegalAliqIIPIsemPPB->isEnabled());
        QVERIFY(c.p->txtJustifLegalAliqIPIPIsemPPB->isEnabled());
    }
};

QTEST_MAIN(TestePIsemPPBValores)
#include "tst_pisemppbvalores.moc"
