#include "AmbienteIndividual.h"

#include "core/Estado.h"
#include "declaration/CodigosDiferenca.h"
#include "declaration/ValoresDiferenca.h"
#include "individual/frmVUTindividualNovo.h"
#include "platform/Abas.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/MessageBox.h"
#include "platform/Opcoes.h"

#include <QApplication>
#include <QGroupBox>
#include <QTabBar>
#include <QTest>

using namespace vut;
using teste::AmbienteIndividual;

namespace {

QString texto(int pagina, int modalidade, int tipo = 0)
{
    const QList<EntradaCodigo> lista =
        tipo == 0 ? ModalidadesOferecidas(pagina, false) : TiposOferecidos(pagina, modalidade, false);
    for (const EntradaCodigo& e : lista)
        if (e.codigo == (tipo == 0 ? modalidade : tipo))
            return e.texto;
    return {};
}

bool escolhe(plat::Lista* lista, const QString& alvo)
{
    lista->setFocus(Qt::TabFocusReason);
    for (int n = 0; n <= lista->listCount() + 1 && lista->texto() != alvo; ++n)
        QTest::keyClick(lista, Qt::Key_Down);
    return lista->texto() == alvo;
}

void inclui(frmVUTindividualNovo* j, int i, int modalidade, int tipo, const QString& valor)
{
    ValoresDiferenca* v = j->valores;
    QVERIFY(!texto(i, modalidade, tipo).isEmpty());
    QVERIFY(escolhe(v->cboModalidade[i], texto(i, modalidade)));
    QVERIFY(escolhe(v->cboDescricao[i], texto(i, modalidade, tipo)));
    v->mskValor[i]->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(v->mskValor[i], valor);
    QTest::mouseClick(v->cmdIncluirValores[i], Qt::LeftButton);
}

QStringList colunas(const plat::Grade* g, int coluna)
{
    QStringList r;
    for (int l = 1; l < g->rows(); ++l)
        r << g->textMatrix(l, coluna);
    return r;
}

// A new declaration, valid general data, the window on screen.
frmVUTindividualNovo* nova(AmbienteIndividual& a)
{
    frmVUTindividualNovo* j = a.nova();
    AmbienteIndividual::preencheDadosGerais(j);
    return j;
}

} // namespace

class TesteValoresIndividual : public QObject {
    Q_OBJECT
private slots:
    // Ticking the box stores the general data and opens the page; rows are kept one per pair,
    // in code order, with the value shown as stored.
    void mandadoIncluiEOrdena()
    {
        AmbienteIndividual a;
        frmVUTindividualNovo* j = nova(a);
        QTest::mouseClick(j->ChkMand_Retif[0], Qt::LeftButton);
        QCOMPARE(j->ChkMand_Retif[0]->value(), plat::MARCADO);
        QVERIFY(!j->idMicro.isEmpty());
        QVERIFY(j->tabValores->isEnabled() && j->tabValores->tabEnabled(0));
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT IND_MANDADO_JUDIC FROM VUT WHERE ID_VUT_MICRO = '%1'")
                                     .arg(j->idMicro)),
                 QStringList{"S"});

        // COFINS next to Imposto de Importação, a two-digit type after a one-digit one.
        inclui(j, 0, modDiferencaPIcomPPB, tdmCOFINS, QStringLiteral("12,5"));
        inclui(j, 0, modDiferencaPIcomPPB, tdmImpostoImportacao, QStringLiteral("3"));
        inclui(j, 0, modDiferencaPE, tdmIPI, QStringLiteral("7"));
        QCOMPARE(a.mensagens.quantidade(), 0);
        plat::Grade* g = j->valores->grdValoresTotaisAssociadosMandadoJudicial;
        QCOMPARE(colunas(g, 5), QStringList({"1", "2", "2"}));
        QCOMPARE(colunas(g, 6), QStringList({"6", "3", "12"}));
        QCOMPARE(colunas(g, 4), QStringList({"7,00", "3,00", "12,50"}));
        // The reload copied row 1 into the entry, with the buttons disabled.
        QVERIFY(!j->valores->cmdAlterarValores[0]->isEnabled());

        // The same pair again is refused.
        inclui(j, 0, modDiferencaPIcomPPB, tdmCOFINS, QStringLiteral("1"));
        QCOMPARE(a.mensagens.ultima().texto, QStringLiteral("Modalidade já incluída."));
        QCOMPARE(g->rows(), 4);

        QWidget* pagina = j->tabDeclaracao->widget(0);
        j->tabValores->setTab(0);
        pagina->grab().save(QStringLiteral("/tmp/valores_individual_0.png"));
    }

    // On the retificação page a click in the grid copies the row back, the value as stored.
    void retificacaoEscolheLinha()
    {
        AmbienteIndividual a;
        frmVUTindividualNovo* j = nova(a);
        QTest::mouseClick(j->ChkMand_Retif[1], Qt::LeftButton);
        j->tabValores->setTab(1);
        inclui(j, 1, modDiferencaPE, tdrCOFINS, QStringLiteral("1234,5"));
        inclui(j, 1, modDiferencaPE, tdrIPI, QStringLiteral("2"));
        plat::Grade* g = j->valores->grdValoresRetificacao;
        QCOMPARE(colunas(g, 4), QStringList({"2,00", "1234,50"}));
        ValoresDiferenca* v = j->valores;
        const QModelIndex ix = g->model()->index(1, 2);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(ix).center());
        QCOMPARE(v->cboModalidade[1]->texto(), texto(1, modDiferencaPE));
        QCOMPARE(v->cboDescricao[1]->texto(), texto(1, modDiferencaPE, tdrCOFINS));
        QCOMPARE(v->mskValor[1]->texto(), QStringLiteral("1234,50"));
        QVERIFY(v->cmdAlterarValores[1]->isEnabled());
        j->tabDeclaracao->widget(0)->grab().save(QStringLiteral("/tmp/valores_individual_1.png"));
    }

    // A box ticked while the general data fail: message, box clear again, nothing stored.
    void caixaComDadosIncompletos()
    {
        AmbienteIndividual a;
        frmVUTindividualNovo* j = a.nova();
        QTest::mouseClick(j->ChkMand_Retif[1], Qt::LeftButton);
        QCOMPARE(a.mensagens.quantidade(), 1);
        QCOMPARE(j->ChkMand_Retif[1]->value(), plat::DESMARCADO);
        QVERIFY(!j->tabValores->tabEnabled(1));
        QVERIFY(j->idMicro.isEmpty());
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT COUNT(*) FROM VUT")), QStringList{"0"});
    }

    // ALC stores with its tick and leaves the rectified number alone even with the mandado box ticked.
    void alcGuardaEMantemNumero()
    {
        AmbienteIndividual a;
        frmVUTindividualNovo* j = nova(a);
        QTest::mouseClick(j->ChkMand_Retif[0], Qt::LeftButton);
        QTest::mouseClick(j->ChkMand_Retif[1], Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), j->mskDadosGerais[0]);
        QVERIFY(j->fraProcessoAdministrativo->isEnabled());
        j->mskDadosGerais[0]->defineTexto(QStringLiteral("0912345671"));
        QTest::mouseClick(j->ChkMand_Retif[2], Qt::LeftButton);
        QCOMPARE(j->mskDadosGerais[0]->digitos(), QStringLiteral("0912345671"));
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT IN_SAIDA_ALC_AO FROM VUT_INDIVIDUAL WHERE ID_VUT_MICRO = '%1'")
                                     .arg(j->idMicro)),
                 QStringList{"S"});
        QCOMPARE(j->tabValores->tab(), 0);

        // Restitution: the retificação entry closes, the process number takes the focus.
        j->tabValores->setTab(1);
        vHouveAlteracao = false;
        QTest::mouseClick(j->ChkSimRest, Qt::LeftButton);
        QVERIFY(vHouveAlteracao);
        QVERIFY(!j->valores->cmdIncluirValores[1]->isEnabled());
        QCOMPARE(QApplication::focusWidget(), j->mskDadosGerais[3]);

        // Retificação cleared while restitution is ticked: both go, with the number.
        QTest::mouseClick(j->ChkMand_Retif[1], Qt::LeftButton);
        QCOMPARE(j->ChkSimRest->value(), plat::DESMARCADO);
        QVERIFY(j->mskDadosGerais[0]->digitos().isEmpty());
        QVERIFY(!j->mskDadosGerais[3]->isEnabled());
        QVERIFY(!j->tabValores->tabEnabled(1));
    }
};

QTEST_MAIN(TesteValoresIndividual)
#include "tst_valoresindividual.moc"
