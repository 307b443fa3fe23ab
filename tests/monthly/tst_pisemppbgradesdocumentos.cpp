// The PI sem PPB documents sub-page's three grids (their layout, what a load lists and where
// each stored value lands) and the removal of the documents of an insumo code that no product
// of the declaration uses any more. Documents are written into the window's open transaction.
#include "ApoioTeste.h"
#include "DocumentosInsumoArmazenados.h"
#include "DocumentosInsumoTeste.h"
#include "MensalTeste.h"

#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "database/Conexao.h"
#include "declaration/GradeColunas.h"
#include "monthly/PaginaPIsemPPB.h"
#include "monthly/PaginaPIsemPPBDocumentos.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/BotaoComando.h"
#include "platform/Grade.h"
#include "platform/Lista.h"

#include <QAction>
#include <QHeaderView>
#include <QLocale>
#include <QSet>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStyle>
#include <QTest>

#include <iterator>

using namespace vut;
using namespace insumoteste;

namespace {

const QString OUTRA = QStringLiteral("00099/09"); // another declaration
const char* const SUFIXO[] = {"DI", "DSI", "NFA"};
const QString DI_SEM_NUMERO = QStringLiteral("  /       - ");

// What each column of a grid shows, by its number: the name of the stored column, or nothing
// for the empty column 0. The row loads read the grids by these numbers.
const QStringList FONTES[] = {
    {"", "ID_ITEM_DI", "CD_INT_INSUMO", "NM_LOCAL_DESTINO", "NR_DI", "NR_DI_ANTIGA", "NR_ADICAO_DI",
     "NR_ITEM_ADICAO", "QT_INSUMO_UNID_INS", "NM_INT_INSUMO", "CD_LOCAL_DESTINO", "IND_DL_288_67",
     "QT_INSUMO_UNID_EST", "ID_ITEM_IMP_288", "CD_MOEDA_NEG", "VL_INSUMO_UNID_INS", "VL_INSUMO_UNID_EST",
     "CD_MOEDA_FRETE", "VL_FRETE_UNID_INT", "VL_FRETE_UNID_EST", "CD_MOEDA_SEGURO", "VL_SEGURO_UNID_INT",
     "VL_SEGURO_UNID_EST", "IND_SUSP_PIS_COFINS"},
    {"", "ID_ITEM_DSI", "CD_INT_INSUMO", "NM_LOCAL_DESTINO", "NR_DSI", "NR_DSI_ANTIGA", "NR_BEM",
     "QT_INSUMO_UNID_INS", "CD_LOCAL_DESTINO", "QT_INSUMO_UNID_EST", "CD_MOEDA_NEG", "VL_PROD_UNID_PROD",
     "CD_MOEDA_FRETE", "VL_FRETE_UNID_INT", "CD_MOEDA_SEGURO", "VL_SEGURO_UNID_INT", "IND_SUSP_PIS_COFINS"},
    {"", "ID_ITEM_NFA", "CD_INT_INSUMO", "NM_LOCAL_DESTINO", "NR_NF_AQUIS", "NR_SERIE_NF_AQUIS",
     "NR_ITEM_NF_AQUIS", "QT_INSUMO_UNID_INS", "CD_LOCAL_DESTINO", "DT_EMISS_NF_AQUIS", "CD_CFOP_NF_AQUIS",
     "NR_CNPJ_FORNECEDOR", "IND_DL_288_67", "VL_INSUMO_UNID_EST", "VL_INSUMO_UNID_INS", "QT_INSUMO_UNID_EST"},
};
// The DI's values row's own columns.
const QStringList VALORES_DI = {"CD_MOEDA_NEG",      "VL_INSUMO_UNID_INS", "VL_INSUMO_UNID_EST",
                                "CD_MOEDA_FRETE",    "VL_FRETE_UNID_INT",  "VL_FRETE_UNID_EST",
                                "CD_MOEDA_SEGURO",   "VL_SEGURO_UNID_INT", "VL_SEGURO_UNID_EST"};
// Columns the loads filter on, or that keys and joins give.
const QStringList DADOS = {"", "ID_ITEM_DI", "ID_ITEM_DSI", "ID_ITEM_NFA", "ID_ITEM_IMP_288", "CD_INT_INSUMO",
                           "CD_LOCAL_DESTINO", "NM_LOCAL_DESTINO", "NR_DI"};

// Document `n` of the kind stored, and the row the grid must show for it: each column holds
// its name and n, so that a value in a wrong column shows; the DI's number is `nrDI`, shown
// as `numeroExibido`.
QStringList Armazena(int tipo, const QString& id, const QString& insumo, const QString& destino, int n,
                    const QString& nrDI = {}, const QString& numeroExibido = {})
{
    const QString destinoNome = teste::Consulta(
        QStringLiteral("SELECT NM_LOCAL_DESTINO FROM LOCAL_DESTINO WHERE CD_LOCAL_DESTINO = '%1'").arg(destino)).value(0);
    Campos campos;
    Campos valores;
    for (const QString& f : FONTES[tipo]) {
        if (DADOS.contains(f))
            continue;
        (tipo == 0 && VALORES_DI.contains(f) ? valores : campos)[f] = QStringLiteral("%1 %2").arg(f).arg(n);
    }
    if (tipo == 0)
        campos[QStringLiteral("NR_DI")] = nrDI;
    const qint64 chave = ArmazenaDocumento(tipo, id, insumo, destino, campos, valores);
    Campos todos = campos;
    todos.insert(valores);
    todos[FONTES[tipo][1]] = QString::number(chave);
    if (tipo == 0)
        todos[QStringLiteral("ID_ITEM_IMP_288")] = teste::Consulta(
            QStringLiteral("SELECT ID_ITEM_IMP_288 FROM ITEM_IMPORT_288_INS_MEN WHERE ID_ITEM_DI = %1").arg(chave)).value(0);
    todos[QStringLiteral("CD_INT_INSUMO")] = insumo;
    todos[QStringLiteral("CD_LOCAL_DESTINO")] = destino;
    todos[QStringLiteral("NM_LOCAL_DESTINO")] = destinoNome;
    QStringList linha;
    for (const QString& f : FONTES[tipo])
        linha << (f == QLatin1String("NR_DI") ? numeroExibido : todos.value(f).toString());
    return linha;
}

// The sub-page opened on the declaration, the other declaration stored beside it.
struct Cenario : Documentos {
    Cenario()
    {
        insumoteste::Executa(QStringLiteral("INSERT INTO VUT (ID_VUT_MICRO) VALUES (?)"), {OUTRA});
        entra();
    }
    // Insumo IB, the destination and the kind, chosen as a user chooses them.
    void escolhe(int tipo, const QString& nomeDestino = AMAZONIA)
    {
        insumo(QStringLiteral("IB"));
        destino(nomeDestino);
        poeTipo(tipo);
    }
    int carrega(int tipo) const
    {
        switch (tipo) {
        case 0:
            return d->CarregaGridPIsemPPBDI();
        case 1:
            return d->CarregaGridPIsemPPBDSI();
        default:
            return d->CarregaGridPIsemPPBNFA();
        }
    }
    QList<QStringList> linhas(int tipo) const
    {
        QList<QStringList> r;
        for (int l = 1; l < grade(tipo)->rows(); ++l)
            r << teste::LinhaDaGrade(grade(tipo), l);
        return r;
    }
    QList<plat::BotaoComando*> botoesDaLinha() const
    {
        return {d->cmdAlterar_tabPIsemPPB, d->cmdExcluir_tabPIsemPPB, d->cmdLimpar_TabPIsemPPB};
    }
    // As a grid row's load leaves them.
    void habilitaBotoes() const
    {
        for (plat::BotaoComando* b : botoesDaLinha())
            b->setEnabled(true);
    }
    QString botoes() const
    {
        QString r;
        for (const plat::BotaoComando* b : botoesDaLinha())
            r += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return r;
    }
};

// A column's alignment as the layout set it: E left, D right, - the grid's default.
QChar Alinhamento(const plat::Grade* g, int c)
{
    const int a = g->colAlignment(c);
    if (a == 0)
        return QLatin1Char('-');
    return a == plat::ALINHA_DIREITA ? QLatin1Char('D') : QLatin1Char('E');
}

void ApagaInsumo(const QString& id, const QString& produto, const QString& insumo)
{
    insumoteste::Executa(QStringLiteral("DELETE FROM INSUMO_ITEM_VUT_MEN WHERE CD_INT_INSUMO = ? AND ID_ITEM_VUT IN "
                                        "(SELECT ID_ITEM_VUT FROM ITEM_VUT_MEN WHERE ID_VUT_MICRO = ? AND CD_INT_PRODUTO = ?)"),
                         {insumo, id, produto});
}

} // namespace

class TesteGradesDocumentosInsumo : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    // Each grid as the window's load leaves it, also when it held rows and texts before.
    void leiaute_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QList<int>>("larguras");
        QTest::addColumn<QStringList>("titulos");
        QTest::addColumn<QString>("alinhamentos");
        const auto ocultas = [](int n) { return QList<int>(n, 0); };
        const auto vazios = [](int n) { return QStringList(n, QString()); };
        QTest::newRow("DI") << 0 << QList<int>{300, 0, 2090, 1800, 1154, 1514, 600, 434, 1500} + ocultas(15)
                            << QStringList{"", "", "Código do insumo", "Local de destino", "Nº DI", "Nº DI Antiga",
                                           "Adição", "Item", "Quantidade"} + vazios(15)
                            << QStringLiteral("--E-DDDDD") + QString(15, QLatin1Char('-'));
        QTest::newRow("DSI") << 1 << QList<int>{300, 0, 2220, 1800, 1049, 1500, 900, 1620} + ocultas(9)
                             << QStringList{"", "", "Código do insumo", "Local de destino", "Nº DSI", "Nº DSI Antiga",
                                            "Nº do Bem", "Quantidade"} + vazios(9)
                             << QStringLiteral("--E-DDDD") + QString(9, QLatin1Char('-'));
        QTest::newRow("NF") << 2 << QList<int>{300, 0, 2430, 1800, 1695, 600, 434, 2129} + ocultas(8)
                            << QStringList{"", "", "Código do insumo", "Local de destino", "NFA", "Série", "Item",
                                           "Quantidade"} + vazios(8)
                            << QStringLiteral("--E-DDDD") + QString(8, QLatin1Char('-'));
    }
    void leiaute()
    {
        QFETCH(int, tipo);
        QFETCH(QList<int>, larguras);
        QFETCH(QStringList, titulos);
        QFETCH(QString, alinhamentos);
        Documentos c;
        plat::Grade* g = c.grade(tipo);
        for (int vez = 0; vez < 2; ++vez) {
            QCOMPARE(g->cols(), int(larguras.size()));
            QCOMPARE(g->rows(), 1);
            QList<int> l;
            QStringList t;
            QString a;
            for (int col = 0; col < g->cols(); ++col) {
                l << g->colWidth(col);
                // As shown: a column without a caption must not show the view's numbering.
                t << g->model()->headerData(col, Qt::Horizontal).toString();
                QCOMPARE(g->textMatrix(0, col), t.last());
                a += Alinhamento(g, col);
                QCOMPARE(g->isColumnHidden(col), larguras.at(col) == 0);
            }
            QCOMPARE(l, larguras);
            QCOMPARE(t, titulos);
            QCOMPARE(a, alinhamentos);

            // Laid out again over rows and a stray caption: cleared back to the same.
            g->setRows(3);
            g->setTextMatrix(0, 1, QStringLiteral("x"));
            g->setTextMatrix(2, 2, QStringLiteral("y"));
            if (tipo == 0)
                c.d->ConfiguraGridPIsemPPBDI();
            else if (tipo == 1)
                c.d->ConfiguraGridPIsemPPBDSI();
            else
                c.d->ConfiguraGridPIsemPPBNFA();
        }
    }

    // The documents of the insumo at the destination, in the order of their inclusion, every
    // column at its number; not another destination's, code's or declaration's. None of them
    // saved yet. A second load gives the same grid, and the count the deletes read.
    void carga_data()
    {
        QTest::addColumn<int>("tipo");
        for (int tipo : {0, 1, 2})
            QTest::newRow(SUFIXO[tipo]) << tipo;
    }
    void carga()
    {
        QFETCH(int, tipo);
        Cenario c;
        const QStringList primeiro =
            Armazena(tipo, c.id, QStringLiteral("IB"), QStringLiteral("1"), 1, "0912345678", "09/1234567-8");
        Armazena(tipo, c.id, QStringLiteral("IB"), QStringLiteral("2"), 2, "0800000001", "08/0000000-1");
        Armazena(tipo, c.id, DAGUA, QStringLiteral("1"), 3, "0700000001", "07/0000000-1");
        Armazena(tipo, OUTRA, QStringLiteral("IB"), QStringLiteral("1"), 4, "0600000001", "06/0000000-1");
        // A code with blanks is another code.
        Armazena(tipo, c.id, QStringLiteral(" IB"), QStringLiteral("1"), 5, "0500000001", "05/0000000-1");
        const QStringList segundo =
            Armazena(tipo, c.id, QStringLiteral("IB"), QStringLiteral("1"), 6, "1098765432", "10/9876543-2");

        c.insumo(QStringLiteral("IB"));
        c.destino(AMAZONIA);
        c.poeTipo(tipo);
        const QList<QStringList> esperadas{primeiro, segundo};
        QCOMPARE(c.linhas(tipo), esperadas);
        QCOMPARE(c.grade(tipo)->row(), 1);
        QCOMPARE(c.mensagens.textos(), QStringList());

        QCOMPARE(c.carrega(tipo), 2);
        QCOMPARE(c.linhas(tipo), esperadas);
        for (int col = 0; col < c.grade(tipo)->cols(); ++col)
            QCOMPARE(c.grade(tipo)->isColumnHidden(col), col == 1 || col > (tipo == 0 ? 8 : 7));
    }

    // Row 1 made current raises the row change, whose row load enables the buttons; the load
    // disables them after it. Without rows: the title row alone, no row current, no message.
    void linhaCorrenteEBotoes_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("comDocumento");
        for (int tipo : {0, 1, 2}) {
            QTest::addRow("%s com documento", SUFIXO[tipo]) << tipo << true;
            QTest::addRow("%s sem documento", SUFIXO[tipo]) << tipo << false;
        }
    }
    void linhaCorrenteEBotoes()
    {
        QFETCH(int, tipo);
        QFETCH(bool, comDocumento);
        Cenario c;
        c.escolhe(tipo);
        Armazena(tipo, c.id, QStringLiteral("IB"), QStringLiteral("1"), 1);
        c.carrega(tipo);
        if (!comDocumento)
            insumoteste::Executa(QStringLiteral("DELETE FROM %1").arg(QLatin1String(TABELAS_DOCUMENTO[tipo])));
        plat::Grade* g = c.grade(tipo);
        QSignalSpy mudancas(g, &plat::Grade::RowColChange);
        int linhaNaMudanca = -1;
        // A stand-in for the row load: it enables the buttons.
        const auto ligacao = connect(g, &plat::Grade::RowColChange, this, [&] {
            linhaNaMudanca = g->row();
            c.habilitaBotoes();
        });
        c.habilitaBotoes();
        mudancas.clear();
        c.mensagens.limpa();
        QCOMPARE(c.carrega(tipo), comDocumento ? 1 : 0);
        disconnect(ligacao);
        QCOMPARE(g->rows(), comDocumento ? 2 : 1);
        QCOMPARE(g->row(), comDocumento ? 1 : 0);
        if (comDocumento) {
            QVERIFY(mudancas.count() >= 1);
            QCOMPARE(linhaNaMudanca, 1);
        }
        QCOMPARE(c.botoes(), QStringLiteral("000"));
        QCOMPARE(c.mensagens.textos(), QStringList());
    }

    // "Nº DI": the stored number laid into its separators from the right; a DI numbered before
    // 1997 (no number, or a null one) shows the separators alone and its old number beside.
    // A DI without its values row is listed with those columns empty.
    void numeroDI_data()
    {
        QTest::addColumn<QVariant>("numero");
        QTest::addColumn<bool>("comValores");
        QTest::addColumn<QString>("guardado"); // as the database holds it
        QTest::addColumn<QString>("exibido");
        QTest::newRow("dez dígitos") << QVariant(QStringLiteral("0912345678")) << true << "0912345678"
                                     << "09/1234567-8";
        QTest::newRow("anterior a 1997") << QVariant(QStringLiteral("")) << true << "" << DI_SEM_NUMERO;
        QTest::newRow("nulo") << QVariant() << true << "<NULL>" << DI_SEM_NUMERO;
        QTest::newRow("sem linha de valores") << QVariant(QStringLiteral("0912345678")) << false << "0912345678"
                                              << "09/1234567-8";
    }
    void numeroDI()
    {
        QFETCH(QVariant, numero);
        QFETCH(bool, comValores);
        QFETCH(QString, guardado);
        QFETCH(QString, exibido);
        Cenario c;
        const qint64 chave = ArmazenaDocumento(
            0, c.id, QStringLiteral("IB"), QStringLiteral("1"),
            {{QStringLiteral("NR_DI"), numero}, {QStringLiteral("NR_DI_ANTIGA"), QStringLiteral("9612345123456")}},
            comValores ? Campos{{QStringLiteral("CD_MOEDA_NEG"), QStringLiteral("220")}} : Campos{});
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT NR_DI FROM ITEM_DI_INS_MEN")), QStringList{guardado});
        c.escolhe(0);
        QCOMPARE(c.grade(0)->rows(), 2);
        const QStringList linha = teste::LinhaDaGrade(c.grade(0), 1);
        QCOMPARE(linha.at(4), exibido);
        QCOMPARE(linha.at(5), QStringLiteral("9612345123456"));
        QCOMPARE(linha.at(1), QString::number(chave));
        QCOMPARE(linha.at(10), QStringLiteral("1"));
        QCOMPARE(linha.at(14), comValores ? QStringLiteral("220") : QString());
        QCOMPARE(linha.at(13).isEmpty(), !comValores);
        if (!comValores)
            QCOMPARE(linha.mid(13, 10), QStringList(10, QString()));
    }

    // The sub-page used as a user uses it: the DI kind lists the chosen insumo's documents at
    // the chosen destination; another destination, with the kind kept, reloads; Limpar
    // reloads; saving and moving between the sub-pages leave the grid as it is.
    void caminhoDoUsuario()
    {
        Cenario c;
        for (int n = 1; n <= 2; ++n)
            Armazena(0, c.id, QStringLiteral("IB"), QStringLiteral("1"), n);
        Armazena(0, c.id, QStringLiteral("IB"), QStringLiteral("2"), 3);
        c.insumo(QStringLiteral("IB"));
        c.destino(AMAZONIA);
        c.poeTipo(0);
        plat::Grade* g = c.grade(0);
        QCOMPARE(g->rows(), 3);
        for (int l = 1; l <= 2; ++l)
            QCOMPARE(g->textMatrix(l, 3), AMAZONIA);

        c.destino(DEMAIS);
        QCOMPARE(c.tipos(), QStringLiteral("100"));
        QCOMPARE(g->rows(), 2);
        QCOMPARE(g->textMatrix(1, 3), DEMAIS);
        QCOMPARE(g->textMatrix(1, 5), QStringLiteral("NR_DI_ANTIGA 3"));

        Armazena(0, c.id, QStringLiteral("IB"), QStringLiteral("2"), 4);
        c.habilitaBotoes();
        Documentos::clica(c.d->cmdLimpar_TabPIsemPPB);
        QCOMPARE(g->rows(), 3);
        QCOMPARE(g->textMatrix(2, 5), QStringLiteral("NR_DI_ANTIGA 4"));
        QCOMPARE(c.botoes(), QStringLiteral("000"));

        const QList<QStringList> antes = c.linhas(0);
        vHouveAlteracao = true;
        c.principal->item(QStringLiteral("mnuDeclaracaoSalvar"))->trigger();
        QVERIFY(!vHouveAlteracao);
        teste::ClicaAba(c.p->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_PRODUTO);
        c.entra();
        QCOMPARE(c.linhas(0), antes);
    }

    // Once an insumo row is deleted: the code's documents go, at every destination and with
    // the DIs' values rows, only when no product of the declaration lists the code any more;
    // other codes and the other declaration keep theirs, and no insumo row changes.
    void documentosDoInsumoQueSai_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QStringList>("produtos"); // whose row of the code is deleted first
        QTest::addColumn<QString>("campo");        // the insumo code field's text
        QTest::addColumn<QStringList>("ficam");
        const QStringList todos{"DI|D'AGUA|1", "DI|IB|1", "DI|IB|2", "DI|IC|1", "DSI|D'AGUA|1", "DSI|IB|1",
                                "DSI|IB|2", "DSI|IC|1", "NF|D'AGUA|1", "NF|IB|1", "NF|IB|2", "NF|IC|1",
                                "288|D'AGUA", "288|IB", "288|IB", "288|IC"};
        const auto sem = [&todos](const QString& codigo) {
            QStringList r;
            for (const QString& d : todos)
                if (d.section(QLatin1Char('|'), 1, 1) != codigo)
                    r << d;
            return r;
        };
        const QStringList semIB = sem(QStringLiteral("IB"));
        const QStringList semDagua = sem(DAGUA);
        const QStringList semIC = sem(QStringLiteral("IC"));
        QTest::newRow("outro produto ainda usa o código") << "IB" << QStringList{"P1"} << "IB" << todos;
        QTest::newRow("última linha do código") << "IB" << QStringList{"P1", "P0"} << "IB" << semIB;
        QTest::newRow("código entre brancos") << "IB" << QStringList{"P1", "P0"} << "  IB " << semIB;
        QTest::newRow("código com apóstrofo") << DAGUA << QStringList{"P1"} << DAGUA << semDagua;
        // The totals list no insumo of a product without destinations: its code counts as gone.
        QTest::newRow("produto sem destino") << "IC" << QStringList{} << "IC" << semIC;
        QTest::newRow("outro código no campo") << "IB" << QStringList{"P1", "P0"} << "IBX" << todos;
    }
    void documentosDoInsumoQueSai()
    {
        QFETCH(QString, codigo);
        QFETCH(QStringList, produtos);
        QFETCH(QString, campo);
        QFETCH(QStringList, ficam);
        Cenario c;
        for (const QString& insumo : {QStringLiteral("IB"), DAGUA, QStringLiteral("IC")})
            ArmazenaDocumentos(c.id, insumo, QStringLiteral("1"));
        ArmazenaDocumentos(c.id, QStringLiteral("IB"), QStringLiteral("2"));
        ArmazenaDocumentos(OUTRA, QStringLiteral("IB"), QStringLiteral("1"));
        ArmazenaDocumentos(OUTRA, DAGUA, QStringLiteral("1"));
        const QStringList outra = DocumentosArmazenados(OUTRA);
        for (const QString& produto : produtos)
            ApagaInsumo(c.id, produto, codigo);
        const QStringList insumos = teste::Consulta(QStringLiteral(
            "SELECT ID_INSUMO_ITEM, CD_INT_INSUMO FROM INSUMO_ITEM_VUT_MEN ORDER BY ID_INSUMO_ITEM"));
        const QStringList totais = teste::Consulta(QStringLiteral("SELECT * FROM INSUMO_VUT ORDER BY CD_INT_INSUMO"));

        c.p->txtCodInsPIsemPPB->defineTexto(campo);
        c.mensagens.limpa();
        c.p->TestaDocOrigemInsumo();
        QCOMPARE(DocumentosArmazenados(c.id), ficam);
        QCOMPARE(DocumentosArmazenados(OUTRA), outra);
        QCOMPARE(teste::Consulta(QStringLiteral(
                     "SELECT ID_INSUMO_ITEM, CD_INT_INSUMO FROM INSUMO_ITEM_VUT_MEN ORDER BY ID_INSUMO_ITEM")),
                 insumos);
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT * FROM INSUMO_VUT ORDER BY CD_INT_INSUMO")), totais);
        QCOMPARE(c.p->txtCodInsPIsemPPB->texto(), campo);
        QCOMPARE(c.mensagens.textos(), QStringList());
    }

    // The removal belongs to the window's transaction: closing without saving brings back the
    // documents with the insumo rows.
    void fecharSemSalvarDevolveOsDocumentos()
    {
        Cenario c;
        ArmazenaDocumentos(c.id, QStringLiteral("IB"), QStringLiteral("1"));
        ArmazenaDocumentos(c.id, QStringLiteral("IB"), QStringLiteral("2"));
        vHouveAlteracao = true;
        c.principal->item(QStringLiteral("mnuDeclaracaoSalvar"))->trigger();
        const QStringList salvos = DocumentosArmazenados(c.id);
        QCOMPARE(salvos.size(), 8);

        for (const char* produto : {"P1", "P0"})
            ApagaInsumo(c.id, QLatin1String(produto), QStringLiteral("IB"));
        c.p->txtCodInsPIsemPPB->defineTexto(QStringLiteral("IB"));
        c.p->TestaDocOrigemInsumo();
        QCOMPARE(DocumentosArmazenados(c.id), QStringList());

        vHouveAlteracao = true;
        c.mensagens.responde(plat::Resposta::Nao);
        c.principal->item(QStringLiteral("mnuDeclaracaoFechar"))->trigger();
        QVERIFY(!Formulario(frmCodVUTmensalNovo));
        c.janela = nullptr;
        Conexao outra;
        QVERIFY(outra.abre(c.banco.caminhoBanco()));
        QCOMPARE(DocumentosArmazenados(c.id, outra.db()), salvos);
        QSqlQuery q(outra.db());
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM INSUMO_ITEM_VUT_MEN WHERE CD_INT_INSUMO = 'IB'")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 2);
    }

    // A loaded DI grid: every visible column at least as wide as its caption and its texts;
    // the destination column as wide as its longest name where the grid has the room, and never
    // so narrow that two destinations read alike.
    void imagem()
    {
        Cenario c;
        insumoteste::Executa(QStringLiteral("INSERT INTO DESTINO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_LOCAL_DESTINO, "
                                            "QT_PROD_LOC_DEST) VALUES (?, '4', '1,00000')"),
                             {c.itens.value(QStringLiteral("P1"))});
        ArmazenaDocumento(0, c.id, QStringLiteral("IB"), QStringLiteral("4"),
                          {{QStringLiteral("NR_DI"), QStringLiteral("0912345678")},
                           {QStringLiteral("NR_ADICAO_DI"), QStringLiteral("001")},
                           {QStringLiteral("NR_ITEM_ADICAO"), QStringLiteral("12")},
                           {QStringLiteral("QT_INSUMO_UNID_INS"), QStringLiteral("999999999,99999")}});
        ArmazenaDocumento(0, c.id, QStringLiteral("IB"), QStringLiteral("4"),
                          {{QStringLiteral("NR_DI_ANTIGA"), QStringLiteral("9612345123456")},
                           {QStringLiteral("NR_ADICAO_DI"), QStringLiteral("002")},
                           {QStringLiteral("NR_ITEM_ADICAO"), QStringLiteral("3")},
                           {QStringLiteral("QT_INSUMO_UNID_INS"), QStringLiteral("1,50000")}});
        c.escolhe(0, teste::DEMAIS_ALC);
        c.janela->resize(c.janela->size() + (c.d->minimumSizeHint() - c.d->size()).expandedTo(QSize(0, 0)));
        plat::Grade* g = c.grade(0);
        QCOMPARE(g->rows(), 3);
        // The view's cells keep a margin each side before they elide a text.
        teste::Captura(c.janela, QStringLiteral("grade_di"));
        const int margem = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
        for (int col = 0; col < g->cols(); ++col) {
            if (g->isColumnHidden(col))
                continue;
            QVERIFY2(g->columnWidth(col) >= g->horizontalHeader()->sectionSizeHint(col) || col == 0,
                     qPrintable(QString::number(col)));
            if (g->tipoColuna(col) == plat::TipoColuna::Destino) {
                QVERIFY(g->columnWidth(col) >= g->larguraMinima(col));
                QSet<QString> vistos;
                for (const char* destino : DESTINOS)
                    vistos.insert(g->fontMetrics().elidedText(QString::fromUtf8(destino), Qt::ElideRight,
                                                              g->columnWidth(col) - margem));
                QCOMPARE(vistos.size(), int(std::size(DESTINOS)));
                int outras = 0;
                for (int c = 0; c < g->cols(); ++c)
                    outras += c == col || g->isColumnHidden(c) ? 0 : g->columnWidth(c);
                if (outras + g->larguraMaxima(col) > g->viewport()->width())
                    continue;
            }
            for (int l = 1; l < g->rows(); ++l)
                QVERIFY2(g->columnWidth(col) >= g->fontMetrics().horizontalAdvance(g->textMatrix(l, col)) + margem,
                         qPrintable(QStringLiteral("%1: %2").arg(col).arg(g->textMatrix(l, col))));
        }
    }
};

QTEST_MAIN(TesteGradesDocumentosInsumo)
#include "tst_pisemppbgradesdocumentos.moc"
