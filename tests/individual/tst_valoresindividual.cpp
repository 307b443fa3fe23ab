#include "AmbienteIndividual.h"
#include "IdaEVoltaJanela.h"
#include "MensalTeste.h"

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
#include <QClipboard>
#include <QGroupBox>
#include <QTabBar>
#include <QTemporaryDir>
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

// The entry row of a page: modality, type, value.
QStringList entrada(frmVUTindividualNovo* j, int i)
{
    ValoresDiferenca* v = j->valores;
    return {v->cboModalidade[i]->texto(), v->cboDescricao[i]->texto(), v->mskValor[i]->texto()};
}

// The items of a list as "text=code".
QStringList itens(const plat::Lista* l)
{
    QStringList r;
    for (int n = 0; n < l->listCount(); ++n)
        r << QStringLiteral("%1=%2").arg(l->list(n)).arg(l->itemData(n));
    return r;
}

void clicaLinha(plat::Grade* g, int linha)
{
    teste::ClicaLinha(g, linha);
}

void digitaValor(plat::CampoMascarado* campo, const QString& valor)
{
    campo->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(campo, valor);
}

bool botoesDeEdicao(ValoresDiferenca* v, int i)
{
    return v->cmdAlterarValores[i]->isEnabled() || v->cmdExcluirValores[i]->isEnabled()
        || v->cmdLimparValores[i]->isEnabled();
}

const char* const TABELA[2] = {"VALORES_DIVER_MANDADO", "VALORES_DIVER_RETIF"};
const char* const TIPO[2] = {"CD_TIPO_DIVER_MANDADO", "CD_TIPO_DIVER_RETIF"};
const char* const VALOR[2] = {"VL_TOTAL_DIVER_MANDADO", "VL_TOTAL_DIVER_RETIF"};

// The page's rows as they stand in the window's transaction: "type=value", by type.
QStringList linhas(int i)
{
    return teste::Consulta(QStringLiteral("SELECT %2 || '=' || %3 FROM %1 ORDER BY CAST(%2 AS INTEGER)")
                               .arg(QLatin1String(TABELA[i]), QLatin1String(TIPO[i]), QLatin1String(VALOR[i])));
}

// A new declaration with the page's box ticked (both boxes for page 1, so page 1 is reachable
// with page 0 in front), page i of tabValores in front.
frmVUTindividualNovo* comPagina(AmbienteIndividual& a, int i)
{
    frmVUTindividualNovo* j = a.nova();
    AmbienteIndividual::preencheDadosGerais(j);
    QTest::mouseClick(j->ChkMand_Retif[i], Qt::LeftButton);
    if (i == 1)
        j->mskDadosGerais[0]->defineTexto(QStringLiteral("0912345671"));
    teste::ClicaAba(j->tabValores, i);
    a.mensagens.limpa();
    return j;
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
        teste::Captura(pagina, QStringLiteral("valores_individual_0"));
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
        teste::Captura(j->tabDeclaracao->widget(0), QStringLiteral("valores_individual_1"));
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

    // ALC stores with its tick and leaves the rectified number alone even with the mandado box ticked;
    // with the retificação ticked its click takes the focus to that number, its page brought forward.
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
        QCOMPARE(j->tabValores->tab(), 1);
        QCOMPARE(QApplication::focusWidget(), j->mskDadosGerais[0]);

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
    // ---- the lists ---------------------------------------------------------------------------

    void listas_data()
    {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<bool>("processo");
        QTest::addColumn<QStringList>("modalidades");
        QTest::addColumn<QString>("escolhida");
        QTest::addColumn<QStringList>("tipos");
        const QStringList quatro{"VUT=9", "VUT - PE=1", "VUT - PI com PPB=2", "VUT - PI sem PPB=3"};
        QTest::newRow("mandado VUT") << 0 << false << quatro << "VUT"
                                     << QStringList{"Multa por Atraso=2", "Taxa de Utilização=1"};
        QTest::newRow("mandado VUT, processo preenchido") << 0 << true << quatro << "VUT"
                                                          << QStringList{"Multa por Atraso=2", "Taxa de Utilização=1"};
        QTest::newRow("mandado PI com PPB")
            << 0 << false << quatro << "VUT - PI com PPB"
            << QStringList{"Imposto de Importação=3", "Juros de Mora II=4", "Multa de Mora II=5",
                           "PIS/PASEP=9", "Juros de Mora PIS/PASEP=10", "Multa de Mora PIS/PASEP=11",
                           "COFINS=12", "Juros de Mora COFINS=13", "Multa de Mora COFINS=14"};
        QTest::newRow("retificação sem processo")
            << 1 << false << QStringList{"VUT - PE=1", "VUT - PI com PPB=2", "VUT - PI sem PPB=3"}
            << "VUT - PE"
            << QStringList{"Imposto de Importação=2", "Juros de Mora II=4", "Multa de Mora II=3",
                           "Imposto sobre Prod. Industrializados=5", "Juros de Mora IPI=7", "Multa de Mora IPI=6",
                           "PIS/PASEP=8", "Juros de Mora PIS/PASEP=10", "Multa de Mora PIS/PASEP=9", "COFINS=11",
                           "Juros de Mora COFINS=13", "Multa de Mora COFINS=12"};
        QTest::newRow("retificação VUT com processo") << 1 << true << quatro << "VUT"
                                                      << QStringList{"Taxa de Utilização=1"};
    }
    // Entering a modality list rebuilds it for its page and the process number; choosing a
    // modality lists its types, codes as each page numbers them, none chosen.
    void listas()
    {
        QFETCH(int, pagina);
        QFETCH(bool, processo);
        QFETCH(QStringList, modalidades);
        QFETCH(QString, escolhida);
        QFETCH(QStringList, tipos);
        AmbienteIndividual a;
        frmVUTindividualNovo* j = comPagina(a, pagina);
        if (processo)
            j->mskDadosGerais[3]->defineTexto(QStringLiteral("12345123456123412"));
        ValoresDiferenca* v = j->valores;
        v->cboModalidade[pagina]->setFocus(Qt::TabFocusReason);
        QCOMPARE(itens(v->cboModalidade[pagina]), modalidades);
        QCOMPARE(v->cboModalidade[pagina]->listIndex(), -1);
        QVERIFY(escolhe(v->cboModalidade[pagina], escolhida));
        QCOMPARE(itens(v->cboDescricao[pagina]), tipos);
        QCOMPARE(v->cboDescricao[pagina]->listIndex(), -1);
    }

    // Coming back into the modality list drops its choice; the type list keeps its items.
    void modalidadePerdeEscolhaAoEntrar()
    {
        AmbienteIndividual a;
        frmVUTindividualNovo* j = comPagina(a, 0);
        ValoresDiferenca* v = j->valores;
        QVERIFY(escolhe(v->cboModalidade[0], QStringLiteral("VUT - PE")));
        QVERIFY(escolhe(v->cboDescricao[0], QStringLiteral("COFINS")));
        v->mskValor[0]->setFocus(Qt::TabFocusReason);
        v->cboModalidade[0]->setFocus(Qt::BacktabFocusReason);
        QCOMPARE(v->cboModalidade[0]->listIndex(), -1);
        QCOMPARE(v->cboModalidade[0]->listCount(), 4);
        QCOMPARE(v->cboDescricao[0]->listCount(), 12);
    }

    // ---- grid, alter, delete, clear ----------------------------------------------------------

    // The grids show the value text as stored; a row pick copies it as it is, and a click that
    // reaches the grid while it lacks the focus loads nothing.
    void linhaComoGravada()
    {
        AmbienteIndividual a;
        frmVUTindividualNovo* j = comPagina(a, 0);
        ValoresDiferenca* v = j->valores;
        inclui(j, 0, modDiferencaPE, tdmCOFINS, QStringLiteral("1"));
        teste::Executa(QStringLiteral("UPDATE VALORES_DIVER_MANDADO SET VL_TOTAL_DIVER_MANDADO = '1234,5'"));
        v->CarregaGridValoresMandado();
        QCOMPARE(colunas(v->grade(0), 4), QStringList{"1234,5"});
        v->mskValor[0]->setFocus(Qt::TabFocusReason);
        v->LimpaCamposValoresMandado();
        v->grdValores_Click(0);
        QCOMPARE(entrada(j, 0), QStringList({"", "", ""}));
        clicaLinha(v->grade(0), 1);
        QCOMPARE(entrada(j, 0), QStringList({texto(0, modDiferencaPE), texto(0, modDiferencaPE, tdmCOFINS), "1234,5"}));
        QVERIFY(v->cmdAlterarValores[0]->isEnabled());
        // The mandado grid takes the focus back after its pick.
        QCOMPARE(QApplication::focusWidget(), v->grade(0));
    }

    // A stored row of modality 9 without a process number: the retificação list lacks "VUT",
    // so its last modality stays chosen with its types listed and none chosen.
    void linhaDeModalidadeAusente()
    {
        AmbienteIndividual a;
        frmVUTindividualNovo* j = comPagina(a, 1);
        teste::Executa(QStringLiteral("INSERT INTO VALORES_DIVER_RETIF VALUES ('%1', '9', '1', 'VUT', "
                                      "'Taxa de Utilização', '5,00')")
                           .arg(j->idMicro));
        j->valores->CarregaGridValoresRetificacao();
        clicaLinha(j->valores->grade(1), 1);
        QCOMPARE(entrada(j, 1), QStringList({"VUT - PI sem PPB", "", "5,00"}));
        QCOMPARE(j->valores->cboDescricao[1]->listCount(), 12);
    }

    void alteracao_data()
    {
        QTest::addColumn<int>("pagina");
        QTest::newRow("mandado") << 0;
        QTest::newRow("retificação") << 1;
    }
    void alteracao()
    {
        QFETCH(int, pagina);
        const int ii = pagina == 0 ? int(tdmImpostoImportacao) : int(tdrImpostoImportacao);
        const int cofins = pagina == 0 ? int(tdmCOFINS) : int(tdrCOFINS);
        AmbienteIndividual a;
        frmVUTindividualNovo* j = comPagina(a, pagina);
        ValoresDiferenca* v = j->valores;
        inclui(j, pagina, modDiferencaPE, ii, QStringLiteral("100"));
        inclui(j, pagina, modDiferencaPE, cofins, QStringLiteral("200"));
        plat::Grade* g = v->grade(pagina);

        // The value only: no existence check, the row found by its codes, then reload and clear.
        clicaLinha(g, 2);
        QCOMPARE(entrada(j, pagina)[2], QStringLiteral("200,00"));
        vHouveAlteracao = false;
        v->mskValor[pagina]->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(v->mskValor[pagina], QStringLiteral("250,5"));
        QTest::mouseClick(v->cmdAlterarValores[pagina], Qt::LeftButton);
        QCOMPARE(a.mensagens.textos(), QStringList());
        QVERIFY(vHouveAlteracao);
        QCOMPARE(linhas(pagina), QStringList({QStringLiteral("%1=100,00").arg(ii), QStringLiteral("%1=250,50").arg(cofins)}));
        QCOMPARE(entrada(j, pagina), QStringList({"", "", ""}));
        QVERIFY(!botoesDeEdicao(v, pagina));

        // Onto the other row's pair: refused, nothing changed, the modality list entered anew.
        clicaLinha(g, 2);
        QVERIFY(escolhe(v->cboModalidade[pagina], texto(pagina, modDiferencaPE)));
        QVERIFY(escolhe(v->cboDescricao[pagina], texto(pagina, modDiferencaPE, ii)));
        QTest::mouseClick(v->cmdAlterarValores[pagina], Qt::LeftButton);
        QCOMPARE(a.mensagens.textos(), QStringList({"Modalidade já incluída."}));
        QCOMPARE(QApplication::focusWidget(), v->cboModalidade[pagina]);
        QCOMPARE(v->cboModalidade[pagina]->listIndex(), -1);
        QCOMPARE(linhas(pagina), QStringList({QStringLiteral("%1=100,00").arg(ii), QStringLiteral("%1=250,50").arg(cofins)}));
    }

    void exclusao()
    {
        AmbienteIndividual a;
        frmVUTindividualNovo* j = comPagina(a, 1);
        ValoresDiferenca* v = j->valores;
        inclui(j, 1, modDiferencaPE, tdrCOFINS, QStringLiteral("1"));
        inclui(j, 1, modDiferencaPE, tdrPISPASEP, QStringLiteral("2"));
        plat::Grade* g = v->grade(1);

        clicaLinha(g, 1);
        vHouveAlteracao = false;
        a.mensagens.responde(plat::Resposta::Nao);
        QTest::mouseClick(v->cmdExcluirValores[1], Qt::LeftButton);
        const plat::PedidoMensagem p = a.mensagens.ultima();
        QCOMPARE(p.texto, QStringLiteral("Deseja realmente excluir?"));
        QCOMPARE(p.icone, plat::Icone::Informacao);
        QCOMPARE(p.botoes, plat::Botoes::SimNao);
        QVERIFY(!vHouveAlteracao);
        QCOMPARE(linhas(1).size(), 2);

        // Yes: the row goes; the entry shows the first remaining row, the buttons disabled.
        a.mensagens.responde(plat::Resposta::Sim);
        QTest::mouseClick(v->cmdExcluirValores[1], Qt::LeftButton);
        QVERIFY(vHouveAlteracao);
        QCOMPARE(linhas(1), QStringList({QStringLiteral("%1=1,00").arg(tdrCOFINS)}));
        QCOMPARE(g->rows(), 2);
        QCOMPARE(entrada(j, 1)[2], QStringLiteral("1,00"));
        QVERIFY(!botoesDeEdicao(v, 1));
    }

    // Limpar makes the last row current without loading it and changes nothing stored.
    void limpar()
    {
        AmbienteIndividual a;
        frmVUTindividualNovo* j = comPagina(a, 0);
        ValoresDiferenca* v = j->valores;
        inclui(j, 0, modDiferencaPE, tdmCOFINS, QStringLiteral("1"));
        inclui(j, 0, modDiferencaPE, tdmPISPASEP, QStringLiteral("2"));
        inclui(j, 0, modDiferencaPE, tdmImpostoImportacao, QStringLiteral("3"));
        plat::Grade* g = v->grade(0);
        clicaLinha(g, 1);
        QVERIFY(v->cmdLimparValores[0]->isEnabled());
        vHouveAlteracao = false;
        QTest::mouseClick(v->cmdLimparValores[0], Qt::LeftButton);
        QCOMPARE(g->row(), 3);
        QCOMPARE(entrada(j, 0), QStringList({"", "", ""}));
        QVERIFY(!botoesDeEdicao(v, 0));
        QVERIFY(!j->vControleLimpeza);
        QVERIFY(!vHouveAlteracao);
        QCOMPARE(linhas(0).size(), 3);
    }

    // ---- the value field ---------------------------------------------------------------------

    void campoValor_data()
    {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("texto");
        QTest::newRow("14 dígitos") << 0 << "12345678901234" << "1234567890123,4";
        QTest::newRow("cheio recusa mais") << 1 << "123456789012345678" << "1234567890123,45";
        QTest::newRow("terceira decimal") << 0 << "12,345" << "12,34";
        QTest::newRow("sinais e ponto") << 1 << "-1+2. 3" << "123";
    }
    void campoValor()
    {
        QFETCH(int, pagina);
        QFETCH(QString, teclas);
        QFETCH(QString, texto);
        AmbienteIndividual a;
        frmVUTindividualNovo* j = comPagina(a, pagina);
        plat::CampoMascarado* campo = j->valores->mskValor[pagina];
        QCOMPARE(campo->comprimentoMaximo(), 25);
        QCOMPARE(campo->formato(), QStringLiteral("#,###,###,###,##0.00"));
        digitaValor(campo, teclas);
        QCOMPARE(campo->texto(), texto);
        QCOMPARE(a.mensagens.quantidade(), 0);
    }

    // A full value, entered again with its text selected, takes only Backspace.
    void campoCheioSoApaga()
    {
        AmbienteIndividual a;
        frmVUTindividualNovo* j = comPagina(a, 0);
        plat::CampoMascarado* campo = j->valores->mskValor[0];
        digitaValor(campo, QStringLiteral("1234567890123,45"));
        j->valores->cboModalidade[0]->setFocus(Qt::TabFocusReason);
        campo->setFocus(Qt::TabFocusReason);
        QCOMPARE(campo->selectedText(), QStringLiteral("1234567890123,45"));
        QTest::keyClicks(campo, QStringLiteral("9"));
        QCOMPARE(campo->texto(), QStringLiteral("1234567890123,45"));
        QTest::keyClick(campo, Qt::Key_Backspace);
        QCOMPARE(campo->texto(), QString());
    }

    void saidaDoCampoValor_data()
    {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("porCodigo");
        QTest::addColumn<QString>("mensagem");
        const QString zero = QStringLiteral("Este campo não pode ser igual a zero.");
        const QString formato = QStringLiteral("Formato inválido! Devem ser no máximo 13 inteiros e 2 decimais!");
        QTest::newRow("mandado 0,00") << 0 << "0,00" << false << zero;
        QTest::newRow("retificação 0,00") << 1 << "0,00" << false << zero;
        QTest::newRow("mandado vírgula só") << 0 << "," << false << zero;
        QTest::newRow("retificação vírgula só") << 1 << "," << false << zero;
        QTest::newRow("15 inteiros postos por código") << 1 << "123456789012345,1" << true << formato;
    }
    // Leaving for the other page of the window: zero brings back the general data and this
    // values page; the format message moves no page. Either way the focus comes back.
    void saidaDoCampoValor()
    {
        QFETCH(int, pagina);
        QFETCH(QString, valor);
        QFETCH(bool, porCodigo);
        QFETCH(QString, mensagem);
        AmbienteIndividual a;
        frmVUTindividualNovo* j = comPagina(a, pagina);
        plat::CampoMascarado* campo = j->valores->mskValor[pagina];
        if (porCodigo) {
            // Neither typing nor a paste gives it: a stored text can.
            campo->setFocus(Qt::TabFocusReason);
            campo->defineTexto(valor);
        } else {
            digitaValor(campo, valor);
        }
        QCOMPARE(campo->texto(), valor);
        teste::ClicaAba(j->tabValores, 1 - pagina);
        QCOMPARE(a.mensagens.textos(), QStringList({mensagem}));
        QCOMPARE(a.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(QApplication::focusWidget(), campo);
        QCOMPARE(j->tabDeclaracao->tab(), 0);
        QCOMPARE(j->tabValores->tab(), pagina);
        QCOMPARE(campo->texto(), valor);
        QCOMPARE(linhas(pagina), QStringList());
    }

    // ---- the boxes ---------------------------------------------------------------------------

    void desmarcaMandado_data()
    {
        QTest::addColumn<int>("quantas");
        QTest::newRow("com linhas") << 3;
        QTest::newRow("sem linhas") << 0;
    }
    // Clearing "Mandado Judicial" deletes its rows without a question, raising the pending flag
    // only when there were rows; the page closes.
    void desmarcaMandado()
    {
        QFETCH(int, quantas);
        AmbienteIndividual a;
        frmVUTindividualNovo* j = comPagina(a, 0);
        const int tipos[] = {tdmCOFINS, tdmPISPASEP, tdmIPI};
        for (int n = 0; n < quantas; ++n)
            inclui(j, 0, modDiferencaPE, tipos[n], QStringLiteral("1"));
        a.salva();
        QVERIFY(!vHouveAlteracao);
        QCOMPARE(a.gravado(QStringLiteral("SELECT COUNT(*) FROM VALORES_DIVER_MANDADO")),
                 QStringList{QString::number(quantas)});
        QTest::mouseClick(j->ChkMand_Retif[0], Qt::LeftButton);
        QCOMPARE(a.mensagens.textos(), QStringList());
        QCOMPARE(linhas(0), QStringList());
        QCOMPARE(j->valores->grade(0)->rows(), 1);
        QCOMPARE(vHouveAlteracao, quantas > 0);
        QVERIFY(!j->tabValores->tabEnabled(0));
        QVERIFY(!j->valores->cmdIncluirValores[0]->isEnabled());
    }

    // Clearing "ALC" stores nothing at once; the next store of the general data (a page switch)
    // writes "N".
    void alcDesmarcadaGuardaDepois()
    {
        AmbienteIndividual a;
        frmVUTindividualNovo* j = nova(a);
        QTest::mouseClick(j->ChkMand_Retif[2], Qt::LeftButton);
        a.salva();
        const QString sql = QStringLiteral("SELECT IN_SAIDA_ALC_AO FROM VUT_INDIVIDUAL");
        QCOMPARE(a.gravado(sql), QStringList{"S"});
        QTest::mouseClick(j->ChkMand_Retif[2], Qt::LeftButton);
        QCOMPARE(j->ChkMand_Retif[2]->value(), plat::DESMARCADO);
        QCOMPARE(teste::Consulta(sql), QStringList{"S"});
        teste::ClicaAba(j->tabDeclaracao, 1);
        QCOMPARE(a.mensagens.textos(), QStringList());
        QCOMPARE(teste::Consulta(sql), QStringList{"N"});
    }

    // ---- a stored declaration ----------------------------------------------------------------

    void reabre_data()
    {
        QTest::addColumn<QString>("restituicao"); // where the ticked restitution comes from
        QTest::newRow("valores nas duas páginas") << "";
        QTest::newRow("restituição marcada na janela") << "janela";
        // Restitution with retificação values left behind: only a file written elsewhere has both.
        QTest::newRow("restituição com valores de retificação") << "arquivo";
    }
    // Opening fills both grids with the stored text, at every reopening: the opening's tick of
    // "Restituição" is no click, so nothing is deleted, the process number stays and closing
    // untouched asks nothing.
    void reabre()
    {
        QFETCH(QString, restituicao);
        AmbienteIndividual a;
        frmVUTindividualNovo* j = comPagina(a, 0);
        QTest::mouseClick(j->ChkMand_Retif[1], Qt::LeftButton);
        j->mskDadosGerais[0]->defineTexto(QStringLiteral("0912345671"));
        inclui(j, 0, modDiferencaPIcomPPB, tdmCOFINS, QStringLiteral("12,5"));
        inclui(j, 0, modDiferencaPE, tdmIPI, QStringLiteral("7"));
        teste::ClicaAba(j->tabValores, 1);
        inclui(j, 1, modDiferencaPE, tdrIPI, QStringLiteral("3"));
        const QString processo = QStringLiteral("12345123456123412");
        if (restituicao == QLatin1String("janela")) {
            QTest::mouseClick(j->ChkSimRest, Qt::LeftButton);
            QTest::keyClicks(j->mskDadosGerais[3], processo);
        }
        a.salva();
        QCOMPARE(a.mensagens.textos(), QStringList());
        const QString id = j->idMicro;
        a.fecha();
        QVERIFY(!a.janela());
        if (restituicao == QLatin1String("arquivo"))
            teste::Executa(QStringLiteral("UPDATE VUT SET IND_RESTITUICAO = 'S', NR_PROC_ADM_FISCAL = '%1'").arg(processo));
        const QString vut = QStringLiteral("SELECT * FROM VUT");
        const QStringList antes[] = {a.gravado(vut), a.gravado(QStringLiteral("SELECT * FROM VALORES_DIVER_MANDADO")),
                                     a.gravado(QStringLiteral("SELECT * FROM VALORES_DIVER_RETIF"))};
        QCOMPARE(antes[0].contains(processo), !restituicao.isEmpty());
        QCOMPARE(antes[2].isEmpty(), restituicao == QLatin1String("janela"));

        for (int vez = 1; vez <= 2; ++vez) {
            j = a.abre(id);
            QVERIFY(j);
            ValoresDiferenca* v = j->valores;
            QCOMPARE(colunas(v->grade(0), 4), QStringList({"7,00", "12,50"}));
            QCOMPARE(colunas(v->grade(1), 4), restituicao == QLatin1String("janela") ? QStringList() : QStringList{"3,00"});
            QCOMPARE(j->ChkMand_Retif[0]->value(), plat::MARCADO);
            QCOMPARE(j->ChkMand_Retif[1]->value(), plat::MARCADO);
            QVERIFY(j->tabValores->tabEnabled(0) && j->tabValores->tabEnabled(1));
            QCOMPARE(j->mskDadosGerais[0]->digitos(), QStringLiteral("0912345671"));
            QCOMPARE(j->ChkSimRest->value(), restituicao.isEmpty() ? plat::DESMARCADO : plat::MARCADO);
            QCOMPARE(j->mskDadosGerais[3]->digitos(), restituicao.isEmpty() ? QString() : processo);
            QCOMPARE(j->mskDadosGerais[3]->isEnabled(), !restituicao.isEmpty());
            QCOMPARE(v->cmdIncluirValores[1]->isEnabled(), restituicao.isEmpty());
            QVERIFY(!vHouveAlteracao);
            a.fecha();
            QVERIFY2(a.mensagens.textos().isEmpty(), qPrintable(a.mensagens.textos().join(QLatin1String(" | "))));
            QVERIFY(!a.janela());
        }
        QCOMPARE(a.gravado(vut), antes[0]);
        QCOMPARE(a.gravado(QStringLiteral("SELECT * FROM VALORES_DIVER_MANDADO")), antes[1]);
        QCOMPARE(a.gravado(QStringLiteral("SELECT * FROM VALORES_DIVER_RETIF")), antes[2]);
    }

    // A declaration with mandado values and no retificação, written to a file, read back (the
    // file carries zeros for the process number an original has not, which the reader stores as
    // none) and only looked at, asks nothing and stays as read.
    void lidaDeArquivoNaoPergunta_data()
    {
        QTest::addColumn<bool>("backup"); // else Gravar para Transmissão and Importar VUT
        QTest::addColumn<bool>("alc");
        QTest::newRow("Gravar Backup, Restaurar Backup") << true << false;
        QTest::newRow("Gravar para Transmissão, Importar VUT") << false << false;
        QTest::newRow("com ALC, Importar VUT") << false << true;
    }
    void lidaDeArquivoNaoPergunta()
    {
        QFETCH(bool, backup);
        QFETCH(bool, alc);
        AmbienteIndividual a;
        frmVUTindividualNovo* j = comPagina(a, 0);
        inclui(j, 0, modDiferencaPE, tdmIPI, QStringLiteral("7"));
        if (alc)
            QTest::mouseClick(j->ChkMand_Retif[2], Qt::LeftButton);
        a.salva();
        QCOMPARE(a.mensagens.textos(), QStringList());
        const QString id = j->idMicro;
        a.fecha();
        QVERIFY(!a.janela());

        QTemporaryDir pasta;
        const QString arquivo = teste::idavolta::GravaArquivo(a.principal, a.mensagens, id, backup, pasta.path());
        QVERIFY2(!arquivo.isEmpty(), qPrintable(a.mensagens.textos().join(QLatin1String(" | "))));
        const QString lida = teste::idavolta::LeArquivo(a.principal, a.mensagens, arquivo, backup);
        QVERIFY2(!lida.isEmpty(), qPrintable(a.mensagens.textos().join(QLatin1String(" | "))));
        const QString vut = QStringLiteral("SELECT * FROM VUT");
        const QStringList antes = a.gravado(vut);
        QVERIFY2(!antes.contains(QStringLiteral("00000000000000000")), qPrintable(antes.join(QLatin1Char(','))));

        a.mensagens.limpa();
        j = a.abre(lida);
        QVERIFY(j);
        QCOMPARE(j->ChkMand_Retif[0]->value(), plat::MARCADO);
        QCOMPARE(j->ChkMand_Retif[2]->value(), alc ? plat::MARCADO : plat::DESMARCADO);
        QCOMPARE(colunas(j->valores->grade(0), 4), QStringList{"7,00"});
        QVERIFY(!vHouveAlteracao);
        a.fecha();
        QVERIFY2(a.mensagens.textos().isEmpty(), qPrintable(a.mensagens.textos().join(QLatin1String(" | "))));
        QVERIFY(!a.janela());
        QCOMPARE(a.gravado(vut), antes);
    }
};

QTEST_MAIN(TesteValoresIndividual)
#include "tst_valoresindividual.moc"
