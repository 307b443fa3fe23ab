// A request to end the program (the desktop's quit, or the main window's close by the window
// manager) arriving while a step of the monthly window paints in its middle: a quit is not user
// input, so the repaint would let it in and close the windows, with their question, under the
// step. Held instead: the step ends, its rows written in the window's transaction, then the
// window asks "Deseja salvar a VUT?" in a real box, answered Não, and the program ends with
// nothing stored.
#include "CaixasReais.h"
#include "MensalTeste.h"

#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "declaration/ValoresDiferenca.h"
#include "monthly/Pagina100Nacional.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/CampoMascarado.h"
#include "platform/Lista.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

using namespace vut;

namespace {

const QString SALVAR = QStringLiteral("Deseja salvar a VUT?");

// The first column of the rows `sql` finds for the declaration `id`, through `db`.
QStringList Linhas(const QSqlDatabase& db, const QString& sql, const QString& id)
{
    QSqlQuery q(db);
    q.prepare(sql);
    q.addBindValue(id);
    if (!q.exec())
        return {QStringLiteral("<erro>")};
    QStringList r;
    while (q.next())
        r << q.value(0).toString();
    return r;
}

void Insere(const QString& sql, const QVariantList& valores) { ExecutaSQL(cn, Sql(sql, valores)); }

// An entry of the "100% Nacional" page its Incluir takes: NCM 1234.56.78, product ABC.
void Preenche100Nacional(Pagina100Nacional* p)
{
    teste::Digita(p->mskNumNCM100, QStringLiteral("12345678"));
    teste::Digita(p->txtCodProd100N, QStringLiteral("ABC"));
    teste::Digita(p->msk100N[2], QStringLiteral("7"));
    teste::Escolhe(p->cboUnidade100, QStringLiteral("KILOGRAMA"));
    teste::Digita(p->msk100N[0], QStringLiteral("8,5"));
    teste::Digita(p->msk100N[1], QStringLiteral("1234,5"));
}

} // namespace

class TesteSaidaNoPasso : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        teste::LimpaSaida();
    }
    void cleanup() { teste::LimpaSaida(); }

    // Each step, and where it paints: an include whose clearing empties the NCM field (the
    // field's rule paints), an alter that paints between its reload and its clear, a tax
    // difference value altered (the values area paints), an NCM code erased by the clerk's
    // Delete after an include (the field's rule paints, with work pending).
    void duranteARepintura_data()
    {
        QTest::addColumn<QString>("passo");
        QTest::addColumn<QString>("pedido");
        QTest::addColumn<teste::Devolucao>("devolucao");
        // The activation's point after the closing's question goes round the rows: each step
        // meets two of them.
        int k = 0;
        for (const char* passo : {"100% Nacional, Incluir", "100% Nacional, Alterar", "valor de diferença, Alterar",
                                  "NCM apagada"})
            for (const char* pedido : {"saída", "fechamento da janela principal"}) {
                const auto& [quando, devolucao] = teste::DEVOLUCOES[k++ % std::size(teste::DEVOLUCOES)];
                QTest::addRow("%s, %s, %s", passo, pedido, quando)
                    << QString::fromUtf8(passo) << QString::fromUtf8(pedido) << devolucao;
            }
    }
    void duranteARepintura()
    {
        QFETCH(QString, passo);
        QFETCH(QString, pedido);
        QFETCH(teste::Devolucao, devolucao);
        const bool valores = passo.startsWith(QStringLiteral("valor"));
        const bool alteracao100 = passo == QStringLiteral("100% Nacional, Alterar");
        teste::MensalAberta m(valores ? 0 : Pagina100Nacional::PAGINA, [&](const QString& id) {
            if (alteracao100)
                Insere(QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, CD_INT_PRODUTO, NM_INT_PRODUTO, "
                                      "CD_NCM_PRODUTO, NM_UNID_MED_PROD, IND_MOD_INTERNACAO, QT_PROD_UNID_PROD, "
                                      "QT_PROD_UNID_EST, VL_PROD_UNID_PROD) VALUES (?, 'AB', 'Nome de AB', "
                                      "'12345678', 'CAIXA', '4', '3,00000', '4,00000', '50,00')"),
                       {id});
            if (valores) {
                Insere(QStringLiteral("UPDATE VUT SET IND_MANDADO_JUDIC = 'S' WHERE ID_VUT_MICRO = ?"), {id});
                Insere(QStringLiteral("INSERT INTO VALORES_DIVER_MANDADO (ID_VUT_MICRO, CD_MOD_MANDADO, "
                                      "CD_TIPO_DIVER_MANDADO, NM_MOD_INT_MANDADO, NM_TIPO_DIVER_MANDADO, "
                                      "VL_TOTAL_DIVER_MANDADO) VALUES (?, '1', '9', 'VUT - PE', 'PIS/PASEP', '1234,50')"),
                       {id});
            }
        });
        frmVUTmensalNovo* j = m.janela;
        Pagina100Nacional* p = j->pagina100Nacional;

        // The step's clerk input up to its last key or click, which `age` gives; what it writes.
        std::function<void()> age;
        QString consulta;
        QStringList pendente; // in the window's transaction once the step is done
        QStringList gravado;  // in the file after the Não
        if (passo == QStringLiteral("100% Nacional, Incluir")) {
            Preenche100Nacional(p);
            age = [p] { QTest::mouseClick(p->cmdIncluir_tab100Nacional_Mensal, Qt::LeftButton); };
            consulta = QStringLiteral("SELECT CD_INT_PRODUTO FROM ITEM_VUT_MEN WHERE ID_VUT_MICRO = ?");
            pendente = {"ABC"};
        } else if (alteracao100) {
            teste::ClicaLinha(p->grdConsulta100NacionalMensal, 1);
            teste::Digita(p->msk100N[2], QStringLiteral("9"));
            age = [p] { QTest::mouseClick(p->cmdAlterar_tab100Nacional_Mensal, Qt::LeftButton); };
            consulta = QStringLiteral("SELECT QT_PROD_UNID_PROD FROM ITEM_VUT_MEN WHERE ID_VUT_MICRO = ?");
            pendente = {"9,00000"};
            gravado = {"3,00000"};
        } else if (valores) {
            ValoresDiferenca* v = j->valores;
            teste::ClicaLinha(v->grade(0), 1);
            teste::Digita(v->mskValor[0], QStringLiteral("250"));
            age = [v] { QTest::mouseClick(v->cmdAlterarValores[0], Qt::LeftButton); };
            consulta = QStringLiteral("SELECT VL_TOTAL_DIVER_MANDADO FROM VALORES_DIVER_MANDADO WHERE ID_VUT_MICRO = ?");
            pendente = {"250,00"};
            gravado = {"1234,50"};
        } else {
            Preenche100Nacional(p);
            QTest::mouseClick(p->cmdIncluir_tab100Nacional_Mensal, Qt::LeftButton);
            teste::Digita(p->mskNumNCM100, QStringLiteral("12345678"));
            QCOMPARE(p->txtDescrNCM100->texto(), QStringLiteral("Parafusos de aço"));
            p->mskNumNCM100->selecionaTudo();
            age = [p] { QTest::keyClick(p->mskNumNCM100, Qt::Key_Delete); };
            consulta = QStringLiteral("SELECT CD_INT_PRODUTO FROM ITEM_VUT_MEN WHERE ID_VUT_MICRO = ?");
            pendente = {"ABC"};
        }
        QCOMPARE(m.mensagens.textos(), QStringList());

        teste::CaixasReais caixas(devolucao);
        caixas.responde(QStringLiteral("Não"));
        bool emCurso = false;      // the step's last input is being handled
        bool pedidaNoPasso = false;
        bool perguntaNoPasso = true;
        bool abertaAoFim = false;  // the declaration window still up when the step returned
        QStringList naPergunta;
        caixas.duranteACaixa(SALVAR, [&](QMessageBox*) {
            perguntaNoPasso = emCurso;
            naPergunta = Linhas(cn->db(), consulta, m.id);
        });
        const bool terminou = caixas.rodaNoLaco([&] {
            // Queued before the input: the step's own pass through the events delivers it.
            QTimer::singleShot(0, qApp, [&] {
                pedidaNoPasso = emCurso;
                if (pedido == QStringLiteral("saída"))
                    QCoreApplication::quit();
                else
                    m.principal->windowHandle()->close(); // what the window manager's close sends
            });
            emCurso = true;
            age();
            emCurso = false;
            abertaAoFim = Formulario(frmCodVUTmensalNovo) && m.principal->isVisible();
        });

        QCOMPARE(caixas.problemas(), QStringList());
        QVERIFY(pedidaNoPasso);
        QVERIFY(!perguntaNoPasso);
        QVERIFY(abertaAoFim);
        QCOMPARE(naPergunta, pendente);
        QCOMPARE(caixas.textos(), QStringList{SALVAR});
        QVERIFY(terminou);
        QVERIFY(!m.principal->isVisible());
        QVERIFY(!cn || !cn->estaAberta());
        QCOMPARE(teste::GravadoNoArquivo(m.banco.caminhoBanco(), consulta, {m.id}), gravado);
    }
};

QTEST_MAIN(TesteSaidaNoPasso)
#include "tst_saidanopasso.moc"
