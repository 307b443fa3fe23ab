// The declaration assistant driven through the main window's commands: the list, its orders,
// opening, deleting and choosing a declaration for writing its record file.
#include "AssistenteTeste.h"

#include "assistant/frmAssistenteVUT.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "filepicker/frmManipulaArquivo.h"
#include "individual/frmVUTindividualNovo.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/CampoTexto.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>

using namespace vut;
using namespace teste;

namespace {

// One row under the declaration in every table that hangs on it, directly or further down;
// the keys are fixed so that each child finds its parent.
const char* const DEPENDENTES[][2] = {
    {"VUT_INDIVIDUAL", "INSERT INTO VUT_INDIVIDUAL (ID_VUT_MICRO) VALUES (:id)"},
    {"NOTA_FISCAL_SAIDA", "INSERT INTO NOTA_FISCAL_SAIDA (ID_NFS, ID_VUT_MICRO) VALUES (900, :id)"},
    {"ITEM_VUT_MEN", "INSERT INTO ITEM_VUT_MEN (ID_ITEM_VUT, ID_VUT_MICRO) VALUES (900, :id)"},
    {"INSUMO_VUT", "INSERT INTO INSUMO_VUT (ID_VUT_MICRO, CD_INT_INSUMO) VALUES (:id, 'INS')"},
    {"NCM_VUT", "INSERT INTO NCM_VUT (ID_VUT_MICRO, CD_NCM_PRODUTO, IN_MOD_INTERNACAO) VALUES (:id, '12345678', '3')"},
    {"ITEM_DI_INS_MEN", "INSERT INTO ITEM_DI_INS_MEN (ID_ITEM_DI, ID_VUT_MICRO) VALUES (900, :id)"},
    {"ITEM_DSI_INS_MEN", "INSERT INTO ITEM_DSI_INS_MEN (ID_ITEM_DSI, ID_VUT_MICRO) VALUES (900, :id)"},
    {"ITEM_NFA_INS_MEN", "INSERT INTO ITEM_NFA_INS_MEN (ID_ITEM_NFA, ID_VUT_MICRO) VALUES (900, :id)"},
    {"INSUMO_VUT_IND", "INSERT INTO INSUMO_VUT_IND (ID_VUT_MICRO, CD_INT_INSUMO) VALUES (:id, 'INS')"},
    {"VALORES_DIVER_MANDADO", "INSERT INTO VALORES_DIVER_MANDADO (ID_VUT_MICRO, CD_MOD_MANDADO, CD_TIPO_DIVER_MANDADO) "
                              "VALUES (:id, '9', '1')"},
    {"VALORES_DIVER_RETIF", "INSERT INTO VALORES_DIVER_RETIF (ID_VUT_MICRO, CD_MOD_RETIF, CD_TIPO_DIVER_RETIF) "
                            "VALUES (:id, '9', '1')"},
    {"ITEM_VUT_MEN_PI_COM_PPB", "INSERT INTO ITEM_VUT_MEN_PI_COM_PPB (ID_ITEM_VUT) VALUES (900)"},
    {"JUST_DIF_ALIQ_PROD_VUT_MEN", "INSERT INTO JUST_DIF_ALIQ_PROD_VUT_MEN (ID_ITEM_VUT) VALUES (900)"},
    {"DESTINO_ITEM_VUT_MEN", "INSERT INTO DESTINO_ITEM_VUT_MEN (ID_DEST_PRODUTO, ID_ITEM_VUT) VALUES (900, 900)"},
    {"INSUMO_ITEM_VUT_MEN", "INSERT INTO INSUMO_ITEM_VUT_MEN (ID_INSUMO_ITEM, ID_ITEM_VUT) VALUES (900, 900)"},
    {"ITEM_DI_PE_MEN", "INSERT INTO ITEM_DI_PE_MEN (ID_ITEM_DI, ID_DEST_PRODUTO) VALUES (900, 900)"},
    {"ITEM_DSI_PE_MEN", "INSERT INTO ITEM_DSI_PE_MEN (ID_ITEM_DSI, ID_DEST_PRODUTO) VALUES (900, 900)"},
    {"ITEM_NFA_PE_MEN", "INSERT INTO ITEM_NFA_PE_MEN (ID_ITEM_NFA, ID_DEST_PRODUTO) VALUES (900, 900)"},
    {"ITEM_IMPORT_288_PE_MEN", "INSERT INTO ITEM_IMPORT_288_PE_MEN (ID_ITEM_IMP_288, ID_ITEM_DI) VALUES (900, 900)"},
    {"JUST_DIF_ALIQ_INS_VUT_MEN", "INSERT INTO JUST_DIF_ALIQ_INS_VUT_MEN (ID_INSUMO_ITEM) VALUES (900)"},
    {"ITEM_IMPORT_288_INS_MEN", "INSERT INTO ITEM_IMPORT_288_INS_MEN (ID_ITEM_IMP_288, ID_ITEM_DI) VALUES (900, 900)"},
    {"ITEM_NFS", "INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS) VALUES (900, 900)"},
    {"ITEM_NFS_PE", "INSERT INTO ITEM_NFS_PE (ID_ITEM) VALUES (900)"},
    {"ITEM_NFS_PI_COM_PPB", "INSERT INTO ITEM_NFS_PI_COM_PPB (ID_ITEM) VALUES (900)"},
    {"ITEM_NFS_PI_SEM_PPB", "INSERT INTO ITEM_NFS_PI_SEM_PPB (ID_ITEM) VALUES (900)"},
    {"ITEM_NFS_100", "INSERT INTO ITEM_NFS_100 (ID_ITEM) VALUES (900)"},
    {"JUST_DIF_ALIQ_PROD_VUT_IND", "INSERT INTO JUST_DIF_ALIQ_PROD_VUT_IND (ID_ITEM) VALUES (900)"},
    {"ITEM_DI_PE_IND", "INSERT INTO ITEM_DI_PE_IND (ID_ITEM_DI, ID_ITEM) VALUES (900, 900)"},
    {"ITEM_DSI_PE_IND", "INSERT INTO ITEM_DSI_PE_IND (ID_ITEM_DSI, ID_ITEM) VALUES (900, 900)"},
    {"ITEM_NFA_PE_IND", "INSERT INTO ITEM_NFA_PE_IND (ID_ITEM_NFA, ID_ITEM) VALUES (900, 900)"},
    {"DCR", "INSERT INTO DCR (ID_DCR, ID_ITEM) VALUES (900, 900)"},
    {"DCRE", "INSERT INTO DCRE (ID_DCRE, ID_ITEM) VALUES (900, 900)"},
    {"INSUMO_ITEM_NFS", "INSERT INTO INSUMO_ITEM_NFS (ID_INSUMO, ID_ITEM) VALUES (900, 900)"},
    {"ITEM_IMPORT_288_PE", "INSERT INTO ITEM_IMPORT_288_PE (ID_ITEM_IMP_288, ID_ITEM_DI) VALUES (900, 900)"},
    {"JUST_DIF_ALIQ_INS_VUT_IND", "INSERT INTO JUST_DIF_ALIQ_INS_VUT_IND (ID_INSUMO) VALUES (900)"},
    {"ITEM_DI_INS_IND", "INSERT INTO ITEM_DI_INS_IND (ID_ITEM_DI, ID_INSUMO) VALUES (900, 900)"},
    {"ITEM_DSI_INS_IND", "INSERT INTO ITEM_DSI_INS_IND (ID_ITEM_DSI, ID_INSUMO) VALUES (900, 900)"},
    {"ITEM_NFA_INS_IND", "INSERT INTO ITEM_NFA_INS_IND (ID_ITEM_NFA, ID_INSUMO) VALUES (900, 900)"},
    {"ITEM_IMPORT_288_INS", "INSERT INTO ITEM_IMPORT_288_INS (ID_ITEM_IMP_288, ID_ITEM_DI) VALUES (900, 900)"},
};

// Runs each DEPENDENTES statement once. ":id" becomes a positional "?" bound to id, and statements
// without it run with no bound values. For example, "INSERT INTO DCR (ID_DCR, ID_ITEM) VALUES
// (900, 900)" runs as written.
void insereDependentes(const QString& id)
{
    for (const auto& [tabela, texto] : DEPENDENTES) {
        QString sql = QString::fromLatin1(texto);
        // The marker is looked for before the replace removes it.
        const bool comId = sql.contains(QLatin1String(":id"));
        sql.replace(QLatin1String(":id"), QLatin1String("?"));
        ExecutaSQL(cn, Sql(sql, comId ? QVariantList{id} : QVariantList{}));
    }
}

// Rows of every dependent table, VUT_MENSAL included, as "TABLE=n".
QStringList contagemDependentes()
{
    QStringList r;
    // VUT_MENSAL comes first and the rest follow DEPENDENTES' order, so two results line up
    // position by position. An entry reads like "DCR=1".
    QStringList tabelas{QStringLiteral("VUT_MENSAL")};
    for (const auto& linha : DEPENDENTES)
        tabelas << QString::fromLatin1(linha[0]);
    for (const QString& t : tabelas)
        r << t + QLatin1Char('=') + teste::Consulta(QStringLiteral("SELECT COUNT(*) FROM ") + t).value(0);
    return r;
}

// The main window on a fresh database, with the real declaration windows and the boxes answered.

} // namespace

// Each slot builds its own Ambiente, inserts its declarations and then opens the assistant through
// amb.abre with the name of a menu item.
class TesteAssistente : public QObject {
    Q_OBJECT
private slots:
    // Captions and cells of a monthly, an individual and a rectifying declaration, newest first.
    void listaMostraCadaColuna()
    {
        Ambiente amb;
        // A monthly, an individual and a rectifying declaration, so each kind's cells differ in at
        // least one column.
        insere(mensal(QStringLiteral("00001/10"), QStringLiteral("2009-12-20")));
        Declaracao individual;
        individual.id = QStringLiteral("00002/10");
        individual.tipo = QStringLiteral("1");
        individual.cnpj = QStringLiteral("04555666000199");
        insere(individual);
        Declaracao retificadora = mensal(QStringLiteral("00003/10"), QStringLiteral("2010-02-28"));
        retificadora.retificacao = QStringLiteral("S");
        retificadora.referencia = QStringLiteral("012010");
        insere(retificadora);

        // The list comes out with the greatest identifier text first: 00003/10, 00002/10,
        // 00001/10.
        frmAssistenteVUT* a = amb.abre("mnuDeclaracaoAbrir");
        QVERIFY(a);
        QAbstractItemModel* m = grade(a)->model();
        QStringList titulos;
        for (int c = 0; c < m->columnCount(); ++c)
            titulos << m->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titulos, QStringList({"Identificação", "Internador", "Criação", "Tipo", "Referência Mensal",
                                       "Nota Fiscal Individual", "Série Individual", "Situação"}));
        QCOMPARE(m->rowCount(), 3);
        // The stored CNPJ 11222333000181 is shown as 11.222.333/0001-81. The reference "012010" is
        // shown as 01/2010, and retificacao "S" as Retificadora, with the invoice columns empty
        // for a monthly declaration.
        QCOMPARE(linha(a, 0), QStringLiteral("00003/10|11.222.333/0001-81|28/02/2010|Mensal|01/2010|||Retificadora"));
        // The individual declaration shows no monthly reference but fills the invoice number and
        // series columns.
        QCOMPARE(linha(a, 1), QStringLiteral("00002/10|04.555.666/0001-99|05/01/2010|Individual||123|A1|Original"));
        QCOMPARE(linha(a, 2), QStringLiteral("00001/10|11.222.333/0001-81|20/12/2009|Mensal|12/2009|||Original"));
        QCOMPARE(linhaAtual(a), 0);
        QVERIFY(grade(a)->isEnabled());
        QVERIFY(a->cmdOk->isEnabled());
        // In opening mode the copy frame is both hidden and disabled.
        QVERIFY(a->FraAssistenteVUT_Copia->isHidden());
        QVERIFY(!a->FraAssistenteVUT_Copia->isEnabled());

        // Every cell and every word of every caption reads whole at the window's normal size.
        QMdiSubWindow* sub = a->subJanela();
        // The sub-window fits inside the MDI area, so nothing has to scroll sideways at the
        // window's normal size.
        QVERIFY(sub->width() <= amb.principal.mdiArea()->width());
        QHeaderView* h = grade(a)->horizontalHeader();
        const QFontMetrics fm(h->font());
        int soma = 0;
        for (int c = 0; c < m->columnCount(); ++c) {
            // The cast calls sizeHintForColumn through the base class, where it is public; the
            // view's own override still runs, so each column must be at least as wide as its
            // content asks.
            QVERIFY2(grade(a)->columnWidth(c) >= static_cast<QAbstractItemView*>(grade(a))->sizeHintForColumn(c),
                     qPrintable(titulos.at(c)));
            // A caption may wrap, but each single word must fit within its column.
            for (const QString& palavra : titulos.at(c).split(QLatin1Char(' ')))
                QVERIFY2(fm.horizontalAdvance(palavra) < grade(a)->columnWidth(c), qPrintable(palavra));
            soma += grade(a)->columnWidth(c);
        }
        QVERIFY(grade(a)->viewport()->width() >= soma);
        // The titles run to the grid's right edge, with no empty band beside the last one.
        QCOMPARE(h->length(), grade(a)->viewport()->width());
        QVERIFY(h->height() >= 2 * fm.lineSpacing()); // the long captions wrap onto a second line
        // The proportions of the designed widths hold where no content widened a column.
        QVERIFY(qAbs(qRound(grade(a)->columnWidth(1) * 1050.0 / 1590) - grade(a)->columnWidth(0)) <= 1);
        teste::Captura(sub, QStringLiteral("tst_assistente"));
    }

    // The order at load, each sortable column's own direction, and the columns that cannot be sorted.
    void ordena_data()
    {
        QTest::addColumn<QList<int>>("cliques");
        QTest::addColumn<int>("colunaLida");
        QTest::addColumn<QString>("esperado");
        // At load the identifiers are ordered as text, descending: "00041/09" sorts above
        // "00010/10" because '4' > '1'.
        const QString carga = QStringLiteral("00041/09,00010/10,00002/10,00001/10");
        QTest::newRow("carga") << QList<int>{} << 0 << carga;
        // The identifier sorts as the stored text it is.
        QTest::newRow("identificacao, primeiro clique") << QList<int>{0} << 0
                                                        << "00001/10,00002/10,00010/10,00041/09";
        // The second click reverses the first, which gives back the load order.
        QTest::newRow("identificacao, segundo clique") << QList<int>{0, 0} << 0 << carga;
        // Ascending by the stored CNPJs 1111…, 2222…, 3333…, 4444…, which belong to 00010/10,
        // 00001/10, 00041/09 and 00002/10.
        QTest::newRow("internador") << QList<int>{1} << 0 << "00010/10,00001/10,00041/09,00002/10";
        QTest::newRow("internador descendente") << QList<int>{1, 1} << 0 << "00002/10,00041/09,00001/10,00010/10";
        // Another column's clicks leave this one's direction alone.
        QTest::newRow("internador depois de identificacao") << QList<int>{0, 1} << 0
                                                            << "00010/10,00001/10,00041/09,00002/10";
        // By date: the texts shown ("01/02/2010" < "05/01/2010" < "20/12/2009") sort otherwise.
        QTest::newRow("criacao") << QList<int>{2} << 0 << "00002/10,00041/09,00001/10,00010/10";
        QTest::newRow("criacao descendente") << QList<int>{2, 2} << 0 << "00010/10,00001/10,00041/09,00002/10";
        // Type "1" reads as Individual and "2" as Mensal, so the ascending order puts both
        // individual declarations first; this row reads column 3.
        QTest::newRow("tipo") << QList<int>{3} << 3 << "Individual,Individual,Mensal,Mensal";
        QTest::newRow("tipo descendente") << QList<int>{3, 3} << 3 << "Mensal,Mensal,Individual,Individual";
        // Columns 4 to 7 refuse to sort: the order stays the load order, and each click adds one
        // message.
        for (int c = 4; c <= 7; ++c)
            QTest::newRow(qPrintable(QStringLiteral("coluna %1").arg(c))) << QList<int>{c} << 0 << carga;
        // The refused click on column 7 keeps the order by date already chosen.
        QTest::newRow("situacao depois de criacao") << QList<int>{2, 7} << 0 << "00002/10,00041/09,00001/10,00010/10";
    }
    void ordena()
    {
        QFETCH(QList<int>, cliques);
        QFETCH(int, colunaLida);
        QFETCH(QString, esperado);
        Ambiente amb;
        const struct {
            const char* id;
            const char* tipo;
            const char* cnpj;
            const char* criacao;
        } fixtures[] = {
            {"00041/09", "2", "33333333000100", "2009-12-20"},
            {"00001/10", "1", "22222222000100", "2010-01-05"},
            {"00002/10", "2", "44444444000100", "2009-11-30"},
            {"00010/10", "1", "11111111000100", "2010-02-01"},
        };
        for (const auto& f : fixtures) {
            Declaracao d = mensal(QLatin1String(f.id), QLatin1String(f.criacao));
            d.tipo = QLatin1String(f.tipo);
            d.cnpj = QLatin1String(f.cnpj);
            insere(d);
        }
        frmAssistenteVUT* a = amb.abre("mnuDeclaracaoAbrir");
        QVERIFY(a);
        int mensagensEsperadas = 0;
        for (int c : cliques) {
            // Row 2 is made current before every header click, so a re-query, which brings the
            // current row back to 0, can be told apart from a refusal, which leaves it at 2.
            clicaLinha(a, 2);
            clicaCabecalho(a, c);
            // A re-query makes the first row current again; a refused column leaves the row.
            QCOMPARE(linhaAtual(a), c >= 4 ? 2 : 0);
            if (c >= 4)
                ++mensagensEsperadas;
        }
        QCOMPARE(coluna(a, colunaLida), esperado);
        // Exactly one critical message per refused click, and none for a sortable column.
        QCOMPARE(amb.mensagens.quantidade(), mensagensEsperadas);
        for (const plat::PedidoMensagem& p : amb.mensagens.lista()) {
            QCOMPARE(p.texto, QStringLiteral("Esta coluna não pode ser reclassificada!"));
            QCOMPARE(p.icone, plat::Icone::Critico);
            QCOMPARE(p.titulo, QStringLiteral("VUT - Vutaneira"));
        }
    }

    // Mode 0: the declaration opens in the window of its kind, which reads it; the assistant is gone.
    void abreDeclaracao_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("titulo");
        // Load order: 00003/10 (monthly), 00002/10 (individual), 00001/10 (monthly).
        QTest::newRow("ok sem clique, a primeira linha") << "ok" << "00003/10" << int(frmCodVUTmensalNovo) << "VUT Mensal";
        QTest::newRow("duplo clique, individual") << "duplo1" << "00002/10" << int(frmCodVUTindividualNovo)
                                                  << "VUT Individual";
        QTest::newRow("clique e ok, mensal") << "clique2 ok" << "00001/10" << int(frmCodVUTmensalNovo) << "VUT Mensal";
        // After an ascending sort by identifier, the first row is 00001/10.
        QTest::newRow("ordenado, ok na nova primeira linha") << "cabecalho0 ok" << "00001/10"
                                                             << int(frmCodVUTmensalNovo) << "VUT Mensal";
    }
    void abreDeclaracao()
    {
        QFETCH(QString, acao);
        QFETCH(QString, id);
        QFETCH(int, codigo);
        QFETCH(QString, titulo);
        Ambiente amb;
        insere(mensal(QStringLiteral("00001/10")));
        Declaracao individual;
        individual.id = QStringLiteral("00002/10");
        individual.tipo = QStringLiteral("1");
        insere(individual);
        insere(mensal(QStringLiteral("00003/10")));
        QPointer<frmAssistenteVUT> a = amb.abre("mnuDeclaracaoAbrir");
        QVERIFY(a);
        // Each step is a word: "ok" clicks OK, and "duploN", "cliqueN" and "cabecalhoN" act on row
        // or column N. For example, "clique2" picks row 2, the text after the six letters
        // "clique".
        for (const QString& passo : acao.split(QLatin1Char(' '))) {
            if (passo == QLatin1String("ok"))
                QTest::mouseClick(a->cmdOk, Qt::LeftButton);
            else if (passo.startsWith(QLatin1String("duplo")))
                duploClique(a, passo.mid(5).toInt());
            else if (passo.startsWith(QLatin1String("clique")))
                clicaLinha(a, passo.mid(6).toInt());
            else if (passo.startsWith(QLatin1String("cabecalho")))
                clicaCabecalho(a, passo.mid(9).toInt());
        }

        QCOMPARE(vFormularioAtual, codigo);
        QCOMPARE(frmAssistenteVUT::idVutMicro, id);
        // Panel 2 of the main window shows the identifier opened, and panel 1 shows the title of
        // the declaration window.
        QCOMPARE(amb.principal.painel(2), id);
        QCOMPARE(amb.principal.painel(1), titulo);
        auto* janela = qobject_cast<JanelaDeclaracao*>(FormularioAtual());
        QVERIFY(janela);
        QCOMPARE(janela->windowTitle(), titulo);
        // The window found its declaration in the database.
        QVERIFY(!janela->declaracaoAusente());
        if (auto* m = qobject_cast<frmVUTmensalNovo*>(janela))
            QCOMPARE(m->modo(), int(enmAbrirMensal));
        else
            QCOMPARE(qobject_cast<frmVUTindividualNovo*>(janela)->modo(), int(enmAbrirIndividual));
        QVERIFY(!Formulario(frmCodAssistenteVUT));
        // Polled, so the assistant may be destroyed later in the event loop; the QPointer turns
        // null once it is gone.
        QTRY_VERIFY(a.isNull());
        QCOMPARE(amb.janelasVisiveis(), 1);
        QVERIFY(amb.mensagens.textos().isEmpty());
    }

    // A declaration taken over from the previous version with a type code NULL, empty or
    // neither "1" nor "2" is of the kind its own rows give: listed as it, opened in its window,
    // and copied whole as it.
    void tipoPelasLinhas_data()
    {
        QTest::addColumn<bool>("individual");
        QTest::addColumn<QVariant>("tipo");
        for (const bool individual : {true, false}) {
            const char* kind = individual ? "individual" : "mensal";
            QTest::addRow("%s, tipo nulo", kind) << individual << QVariant();
            QTest::addRow("%s, tipo vazio", kind) << individual << QVariant(QStringLiteral(""));
            QTest::addRow("%s, tipo 3", kind) << individual << QVariant(QStringLiteral("3"));
        }
    }
    void tipoPelasLinhas()
    {
        QFETCH(bool, individual);
        QFETCH(QVariant, tipo);
        const QString id = QStringLiteral("00002/10");
        // Inserts the declaration, then sets CD_TIPO_VUT on every VUT row to the case's value. A
        // null QVariant binds SQL NULL. The type "1" is given only at insert, so the declaration's
        // own rows are individual ones.
        const auto declaracao = [&] {
            Declaracao d = mensal(id);
            if (individual)
                d.tipo = QStringLiteral("1");
            insere(d);
            ExecutaSQL(cn, Sql(QStringLiteral("UPDATE VUT SET CD_TIPO_VUT = ?"), {tipo}));
        };
        const QString nome = individual ? QStringLiteral("Individual") : QStringLiteral("Mensal");
        {
            Ambiente amb;
            declaracao();
            QPointer<frmAssistenteVUT> a = amb.abre("mnuDeclaracaoAbrir");
            QVERIFY(a);
            // Column 3 shows the kind the rows give, not the stored code.
            QCOMPARE(coluna(a, 3), nome);
            QTest::mouseClick(a->cmdOk, Qt::LeftButton);
            QCOMPARE(vFormularioAtual, individual ? int(frmCodVUTindividualNovo) : int(frmCodVUTmensalNovo));
            auto* janela = qobject_cast<JanelaDeclaracao*>(FormularioAtual());
            QVERIFY(janela);
            QCOMPARE(janela->windowTitle(), QStringLiteral("VUT ") + nome);
            QVERIFY(!janela->declaracaoAusente());
            QVERIFY2(amb.mensagens.textos().isEmpty(), qPrintable(amb.mensagens.textos().join(u'\n')));
        }
        Ambiente amb;
        declaracao();
        QVERIFY(copiaPrimeira(amb, false));
        QCOMPARE(amb.mensagens.textos().last(), QStringLiteral("VUT %1 copiada com sucesso!").arg(nome));
        const QString linhas = individual ? QStringLiteral("SELECT COUNT(*) FROM VUT_INDIVIDUAL UNION ALL "
                                                           "SELECT COUNT(*) FROM NOTA_FISCAL_SAIDA")
                                          : QStringLiteral("SELECT COUNT(*) FROM VUT_MENSAL");
        // The copy doubles the declaration's rows: one becomes two in VUT_MENSAL, or in both
        // VUT_INDIVIDUAL and NOTA_FISCAL_SAIDA.
        QCOMPARE(umValor(linhas), individual ? QStringLiteral("2;2") : QStringLiteral("2"));
    }

    // No declaration: OK and the grid are off, Cancela closes the window.
    void listaVazia()
    {
        Ambiente amb;
        // Opened with no declarations stored.
        frmAssistenteVUT* a = amb.abre("mnuDeclaracaoEliminar");
        QVERIFY(a);
        QCOMPARE(grade(a)->model()->rowCount(), 0);
        QVERIFY(!a->cmdOk->isEnabled());
        QVERIFY(!grade(a)->isEnabled());
        QVERIFY(a->cmdCancela->isEnabled());
        QTest::mouseClick(a->cmdCancela, Qt::LeftButton);
        // After Cancela no window is current, panel 1 is cleared and the menu can open the
        // assistant again.
        QCOMPARE(vFormularioAtual, 0);
        QVERIFY(!Formulario(frmCodAssistenteVUT));
        QCOMPARE(amb.principal.painel(1), QString());
        QVERIFY(amb.principal.item(QStringLiteral("mnuDeclaracaoAbrir"))->isEnabled());
        QCOMPARE(amb.mensagens.quantidade(), 0);
    }

    // A mode outside the five makes OK do nothing at all.
    void okSemEfeito_data()
    {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("modo desconhecido") << "mnuDeclaracaoAbrir" << 5 << "Abrir VUT";
    }
    void okSemEfeito()
    {
        QFETCH(QString, comando);
        QFETCH(int, modo);
        QFETCH(QString, titulo);
        Ambiente amb;
        insere(mensal(QStringLiteral("00001/10")));
        insere(mensal(QStringLiteral("00002/10")));
        frmAssistenteVUT* a = amb.abre(comando.toLatin1().constData());
        QVERIFY(a);
        // The mode is switched to 5 after opening, so the list and title are those of opening mode
        // while OK, a row click and a double click all meet an unknown mode.
        a->FuncaoForm(modo);
        // The connection object is kept to prove below that nothing reconnected.
        const Conexao* conexao = cn.get();
        clicaLinha(a, 1);
        QTest::mouseClick(a->cmdOk, Qt::LeftButton);
        duploClique(a, 1);

        QCOMPARE(Formulario(frmCodAssistenteVUT), a);
        QCOMPARE(vFormularioAtual, int(frmCodAssistenteVUT));
        QCOMPARE(a->windowTitle(), titulo);
        QCOMPARE(amb.principal.painel(1), titulo);
        QVERIFY(a->fraAssistenteVUT->isVisible());
        QVERIFY(a->FraAssistenteVUT_Copia->isHidden());
        // The list keeps its load order and row 1 stays current: no re-query happened.
        QCOMPARE(coluna(a, 0), QStringLiteral("00002/10,00001/10"));
        QCOMPARE(linhaAtual(a), 1);
        QCOMPARE(cn.get(), conexao);
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT COUNT(*) FROM VUT")), QStringList{"2"});
        QCOMPARE(frmAssistenteVUT::idVutMicro, QString());
        QCOMPARE(vIdVUTSelecionada, QString());
        QCOMPARE(amb.mensagens.quantidade(), 0);
        QCOMPARE(amb.janelasVisiveis(), 1);
    }

    // No: not the database, not the connection, not the list changes.
    void eliminaRespondidoNao()
    {
        Ambiente amb;
        insere(mensal(QStringLiteral("00001/10")));
        insere(mensal(QStringLiteral("00002/10")));
        frmAssistenteVUT* a = amb.abre("mnuDeclaracaoEliminar");
        QVERIFY(a);
        clicaLinha(a, 1);
        // Kept to show that answering No does not replace the connection.
        const Conexao* conexao = cn.get();
        amb.mensagens.responde(plat::Resposta::Nao);
        QTest::mouseClick(a->cmdOk, Qt::LeftButton);

        QCOMPARE(amb.mensagens.quantidade(), 1);
        const plat::PedidoMensagem p = amb.mensagens.ultima();
        QCOMPARE(p.texto, QStringLiteral("Deseja realmente eliminar essa VUT ?"));
        QCOMPARE(p.icone, plat::Icone::Pergunta);
        QCOMPARE(p.botoes, plat::Botoes::SimNao);
        QCOMPARE(p.botaoPadrao, 2);
        QCOMPARE(p.titulo, QStringLiteral("Eliminar VUT"));
        QCOMPARE(cn.get(), conexao);
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT ID_VUT_MICRO FROM VUT ORDER BY 1")),
                 QStringList({"00001/10", "00002/10"}));
        // The list still shows the load order, with row 1 current.
        QCOMPARE(coluna(a, 0), QStringLiteral("00002/10,00001/10"));
        QCOMPARE(linhaAtual(a), 1);
        QCOMPARE(vFormularioAtual, int(frmCodAssistenteVUT));
    }

    // Yes: the declaration goes with everything under it, on a new connection, committed; the
    // others are listed ascending. Deleting the last one leaves an empty list.
    void eliminaRespondidoSim()
    {
        Ambiente amb;
        // A query left open on the replaced connection would be reported as it closes.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("still in use")));
        insere(mensal(QStringLiteral("00001/10")));
        insere(mensal(QStringLiteral("00005/10")));
        insere(mensal(QStringLiteral("00041/09")));
        // Only 00005/10 gets the dependent rows, so their counts show whether the delete reached
        // everything under that one declaration.
        insereDependentes(QStringLiteral("00005/10"));
        const QStringList antes = contagemDependentes();
        // Before the delete, every dependent table holds 1 row and VUT_MENSAL holds 3, one for
        // each monthly declaration.
        for (const QString& contagem : antes)
            QVERIFY2(contagem.endsWith(QLatin1String(contagem.startsWith(QLatin1String("VUT_MENSAL=")) ? "=3" : "=1")),
                     qPrintable(contagem));

        frmAssistenteVUT* a = amb.abre("mnuDeclaracaoEliminar");
        QVERIFY(a);
        // Load order is descending text, so row 1 is 00005/10.
        QCOMPARE(coluna(a, 0), QStringLiteral("00041/09,00005/10,00001/10"));
        clicaLinha(a, 1);
        const Conexao* conexao = cn.get();
        amb.mensagens.responde(plat::Resposta::Sim);
        QTest::mouseClick(a->cmdOk, Qt::LeftButton);

        // The delete leaves a different connection in cn, with no transaction open.
        QVERIFY(cn && cn.get() != conexao);
        QVERIFY(!cn->emTransacao());
        QStringList depois = contagemDependentes();
        QStringList esperado;
        // Expected afterwards: each dependent table at 0 and VUT_MENSAL at 2, in the same order as
        // before.
        for (const QString& contagem : antes)
            esperado << contagem.section(QLatin1Char('='), 0, 0)
                            + (contagem.startsWith(QLatin1String("VUT_MENSAL=")) ? QStringLiteral("=2") : QStringLiteral("=0"));
        QCOMPARE(depois, esperado);
        // Stored: another connection sees it.
        {
            // A separate connection to the same file sees the delete, so it was committed.
            Conexao outra;
            QVERIFY(outra.abre(amb.banco.caminhoBanco()));
            QSqlQuery q(outra.db());
            QVERIFY(q.exec(QStringLiteral("SELECT ID_VUT_MICRO FROM VUT ORDER BY 1")));
            QStringList ids;
            while (q.next())
                ids << q.value(0).toString();
            QCOMPARE(ids, QStringList({"00001/10", "00041/09"}));
        }
        // After the delete the list is reloaded ascending, with the first row current.
        QCOMPARE(coluna(a, 0), QStringLiteral("00001/10,00041/09"));
        QCOMPARE(linhaAtual(a), 0);
        QVERIFY(a->cmdOk->isEnabled());
        // The list came back ascending, and still the first click on the identifier sorts ascending.
        clicaCabecalho(a, 0);
        QCOMPARE(coluna(a, 0), QStringLiteral("00001/10,00041/09"));

        // OK without a click now deletes the first row shown, then the last one.
        amb.mensagens.responde(plat::Resposta::Sim);
        QTest::mouseClick(a->cmdOk, Qt::LeftButton);
        QCOMPARE(coluna(a, 0), QStringLiteral("00041/09"));
        amb.mensagens.responde(plat::Resposta::Sim);
        QTest::mouseClick(a->cmdOk, Qt::LeftButton);
        QCOMPARE(grade(a)->model()->rowCount(), 0);
        QVERIFY(!a->cmdOk->isEnabled());
        QVERIFY(!grade(a)->isEnabled());
        QVERIFY(a->cmdCancela->isEnabled());
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT COUNT(*) FROM VUT")), QStringList{"0"});
        // One confirmation for each of the three deletes.
        QCOMPARE(amb.mensagens.quantidade(), 3);
        QCOMPARE(vFormularioAtual, int(frmCodAssistenteVUT));
    }

    // After a copy and after a delete the list holds exactly the stored declarations, each row
    // whole, ascending by identifier whatever order was chosen before; its first row current and
    // the only one selected, every row reachable in the view and by the keys; a re-sort then
    // orders the same rows.
    void listaAposAlteracao_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<int>("ordemAntes"); // the header clicked before the action, -1 for none
        QTest::addColumn<QStringList>("esperado");
        // Expected rows as "|"-joined cells. In b the reference is empty and the invoice columns
        // are filled because its type is "1".
        const QString a = QStringLiteral("00041/09|33.333.333/0001-00|20/12/2009|Mensal|12/2009|||Original");
        const QString b = QStringLiteral("00001/10|22.222.222/0001-00|05/01/2010|Individual||123|A1|Retificadora");
        const QString c = QStringLiteral("00002/10|44.444.444/0001-00|30/11/2009|Mensal|01/2010|||Original");
        // Listed first at the load (newest identifier): 00041/09; by internador: 00001/10; by date: 00002/10.
        // What the copy itself takes over of the date, reference and invoice is its own matter ("*").
        QTest::newRow("copia da primeira") << "copia" << -1
                                           << QStringList{b, c, "00003/10|33.333.333/0001-00|*|Mensal|*|*|*|Original", a};
        // Sorting by internador first puts 00001/10 (22222222000100) at the top, so the copy takes
        // its CNPJ and individual kind.
        QTest::newRow("copia depois de ordenar por internador")
            << "copia" << 1 << QStringList{b, c, "00003/10|22.222.222/0001-00|*|Individual|*|*|*|Original", a};
        // At load the first row is 00041/09; deleting it leaves b and c.
        QTest::newRow("eliminacao da primeira") << "elimina" << -1 << QStringList{b, c};
        // By date the first row is 00002/10 (2009-11-30); deleting it leaves b and a.
        QTest::newRow("eliminacao depois de ordenar por data") << "elimina" << 2 << QStringList{b, a};
    }
    void listaAposAlteracao()
    {
        QFETCH(QString, acao);
        QFETCH(int, ordemAntes);
        QFETCH(QStringList, esperado);
        Ambiente amb;
        const teste::RelogioFixo relogio(QDateTime(QDate(2010, 3, 1), QTime(9, 0)));
        const struct {
            const char* id;
            const char* tipo;
            const char* cnpj;
            const char* criacao;
            const char* retificacao;
            const char* referencia;
        } fixtures[] = {
            {"00041/09", "2", "33333333000100", "2009-12-20", "N", "122009"},
            {"00001/10", "1", "22222222000100", "2010-01-05", "S", ""},
            {"00002/10", "2", "44444444000100", "2009-11-30", "N", "012010"},
        };
        for (const auto& f : fixtures) {
            Declaracao d = mensal(QLatin1String(f.id), QLatin1String(f.criacao));
            d.tipo = QLatin1String(f.tipo);
            d.cnpj = QLatin1String(f.cnpj);
            d.retificacao = QLatin1String(f.retificacao);
            d.referencia = QLatin1String(f.referencia);
            insere(d);
        }
        const bool copia = acao == QLatin1String("copia");
        frmAssistenteVUT* a = amb.abre(copia ? "mnuDeclaracaoCopiarDeclaracao" : "mnuDeclaracaoEliminar");
        QVERIFY(a);
        if (ordemAntes >= 0)
            clicaCabecalho(a, ordemAntes);
        // The answer is queued before OK; in delete mode it confirms the delete.
        amb.mensagens.responde(plat::Resposta::Sim);
        QTest::mouseClick(a->cmdOk, Qt::LeftButton);
        if (copia) {
            // The copy proposes 00003/10, the identifier after the two stored "/10" ones.
            QCOMPARE(a->txtIdentificadorNovaVUT->texto(), QStringLiteral("00003/10"));
            escolhe(a->OptNormal);
            QTest::mouseClick(a->cmdOKCopia, Qt::LeftButton);
            QVERIFY(a->fraAssistenteVUT->isVisible());
        }
        // The copy ends with two messages and the delete with one.
        QCOMPARE(amb.mensagens.quantidade(), copia ? 2 : 1);

        const auto confere = [&](const QStringList& linhas) {
            QStringList lidas;
            for (int l = 0; l < grade(a)->model()->rowCount(); ++l) {
                QStringList celulas = linha(a, l).split(QLatin1Char('|'));
                const QStringList esperadas = linhas.value(l).split(QLatin1Char('|'));
                // A "*" in the expected row masks the same cell of the read row; min() keeps a row
                // with fewer cells from indexing past its end.
                for (int c = 0; c < std::min(celulas.size(), esperadas.size()); ++c)
                    if (esperadas.at(c) == QLatin1String("*"))
                        celulas[c] = QStringLiteral("*");
                lidas << celulas.join(QLatin1Char('|'));
            }
            QCOMPARE(lidas, linhas);
            QCOMPARE(linhaAtual(a), 0);
            const QModelIndexList escolhidas = grade(a)->selectionModel()->selectedRows();
            QCOMPARE(escolhidas.size(), 1);
            QCOMPARE(escolhidas.first().row(), 0);
            // The view holds every row the model serves, and the keys reach the last and come back.
            QCOMPARE(grade(a)->verticalHeader()->count(), int(linhas.size()));
            grade(a)->setFocus();
            // Ctrl+End makes the last row current and scrolls it into view; Ctrl+Home and Down
            // then reach row 1, the only row selected.
            QTest::keyClick(grade(a), Qt::Key_End, Qt::ControlModifier);
            QCOMPARE(linhaAtual(a), int(linhas.size()) - 1);
            QVERIFY(grade(a)->viewport()->rect().intersects(grade(a)->visualRect(grade(a)->currentIndex())));
            QTest::keyClick(grade(a), Qt::Key_Home, Qt::ControlModifier);
            QTest::keyClick(grade(a), Qt::Key_Down);
            QCOMPARE(linhaAtual(a), 1);
            QCOMPARE(grade(a)->selectionModel()->selectedRows().size(), 1);
            QCOMPARE(grade(a)->selectionModel()->selectedRows().first().row(), 1);
        };
        confere(esperado);
        QStringList ids;
        for (const QString& l : esperado)
            ids << l.section(QLatin1Char('|'), 0, 0);
        // The stored identifiers, read ascending, are exactly the ones listed.
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT ID_VUT_MICRO FROM VUT ORDER BY 1")), ids);

        // The identifier's column was never clicked: descending after two clicks.
        clicaCabecalho(a, 0);
        clicaCabecalho(a, 0);
        QStringList invertido = esperado;
        std::reverse(invertido.begin(), invertido.end());
        confere(invertido);
    }

    // The assistant refuses to close: OK opens nothing and changes nothing.
    void fechamentoRecusado_data()
    {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("abrir") << "mnuDeclaracaoAbrir" << int(enmAbrir) << "Abrir VUT";
        QTest::newRow("transmissao") << "mnuDeclaracaoGravarVUTTransmissao" << int(enmGravarTransmissao)
                                     << "Gravar para Transmissão";
        QTest::newRow("backup") << "mnuFerramentasGravarBackup" << int(enmGravarBackup) << "Gravar Backup";
    }
    void fechamentoRecusado()
    {
        QFETCH(QString, comando);
        QFETCH(int, modo);
        QFETCH(QString, titulo);
        Ambiente amb;
        insere(mensal(QStringLiteral("00001/10")));
        frmAssistenteVUT* a = amb.abre(comando.toLatin1().constData());
        QVERIFY(a);
        // Values that OK would change are set beforehand, so any change from the refused close
        // shows in the checks below.
        frmAssistenteVUT::idVutMicro = QStringLiteral("00099/09");
        amb.principal.definePainel(2, QStringLiteral("00099/09"));
        vIdVUTSelecionada = QStringLiteral("00098/09");
        // The filter is installed only around the click, so only the close that OK asks for is
        // refused.
        teste::RecusaFechamento recusa;
        a->installEventFilter(&recusa);
        QTest::mouseClick(a->cmdOk, Qt::LeftButton);
        a->removeEventFilter(&recusa);

        QCOMPARE(Formulario(frmCodAssistenteVUT), a);
        QVERIFY(!a->descarregada());
        QCOMPARE(vFormularioAtual, int(frmCodAssistenteVUT));
        QCOMPARE(a->modo(), modo);
        QCOMPARE(a->windowTitle(), titulo);
        QCOMPARE(amb.principal.painel(1), titulo);
        QCOMPARE(amb.principal.painel(2), QStringLiteral("00099/09"));
        QCOMPARE(frmAssistenteVUT::idVutMicro, QStringLiteral("00099/09"));
        QCOMPARE(vIdVUTSelecionada, QStringLiteral("00098/09"));
        QCOMPARE(amb.janelasVisiveis(), 1);
        // Still only one sub-window: nothing opened when the close was refused.
        QCOMPARE(amb.principal.mdiArea()->subWindowList().size(), 1);
        QCOMPARE(amb.mensagens.quantidade(), 0);
    }

    // From the menu to the file: the declaration chosen, its folder, the write.
    void gravaPeloMenu_data()
    {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("backup") << "mnuFerramentasGravarBackup" << ModoManipulaArquivo::GravarBackup
                                << int(enmGravarBackup) << "Backup realizado com sucesso.";
        QTest::newRow("transmissao") << "mnuDeclaracaoGravarVUTTransmissao" << ModoManipulaArquivo::GravarTransmissao
                                     << int(enmGravarTransmissao) << "Arquivo gerado.";
    }
    void gravaPeloMenu()
    {
        QFETCH(QString, comando);
        QFETCH(QString, operacao);
        QFETCH(int, modo);
        QFETCH(QString, mensagem);
        Ambiente amb;
        insere(mensal(QStringLiteral("00001/10")));
        insere(mensal(QStringLiteral("00002/10")));
        // The write goes into a folder "saida" made inside the database's folder.
        const QString saida = QDir(amb.banco.pasta()).filePath(QStringLiteral("saida"));
        QVERIFY(QDir(amb.banco.pasta()).mkdir(QStringLiteral("saida")));

        QPointer<frmAssistenteVUT> a = amb.abre(comando.toLatin1().constData());
        QVERIFY(a);
        // At load 00002/10 comes first, so row 1 is 00001/10.
        clicaLinha(a, 1); // 00001/10
        QTest::mouseClick(a->cmdOk, Qt::LeftButton);

        auto* picker = qobject_cast<frmManipulaArquivo*>(FormularioAtual());
        QVERIFY(picker);
        QVERIFY(!Formulario(frmCodAssistenteVUT));
        QCOMPARE(picker->windowTitle(), operacao);
        QCOMPARE(amb.principal.painel(1), operacao);
        QCOMPARE(vIdVUTSelecionada, QStringLiteral("00001/10"));
        QVERIFY(QTest::qWaitForWindowExposed(picker));
        // The folder layout of a write: no file list.
        QVERIFY(picker->fraSelecionaArquivo->isHidden());
        QCOMPARE(picker->Label1->text(), QStringLiteral("Selecione unidade e pasta de destino"));

        // Looks for "saida" among the children of the tree's current item, then clicks it so that
        // it becomes the current folder.
        QTreeWidget* arvore = picker->Dir1;
        QTreeWidgetItem* atual = arvore->currentItem();
        QTreeWidgetItem* alvo = nullptr;
        for (int i = 0; i < atual->childCount(); ++i)
            if (atual->child(i)->text(0) == QLatin1String("saida"))
                alvo = atual->child(i);
        QVERIFY(alvo);
        arvore->scrollToItem(alvo);
        QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {}, arvore->visualItemRect(alvo).center());
        QCOMPARE(picker->pastaAtual(), saida);
        QTest::mouseClick(picker->cmdOk, Qt::LeftButton);

        QCOMPARE(amb.mensagens.textos(), QStringList{mensagem});
        // After the write the assistant returns in the same mode and title.
        QCOMPARE(vFormularioAtual, int(frmCodAssistenteVUT));
        auto* devolta = qobject_cast<frmAssistenteVUT*>(FormularioAtual());
        QVERIFY(devolta);
        QCOMPARE(devolta->modo(), modo);
        QCOMPARE(devolta->windowTitle(), operacao);
        QCOMPARE(amb.principal.painel(1), operacao);
        // The file is named after the identifier without its slash: "00001/10" gives "0000110".
        QCOMPARE(QDir(saida).entryList(QDir::Files), QStringList{"0000110"});
        // The chosen identifier and the folder are cleared once the write is done.
        QVERIFY(vIdVUTSelecionada.isEmpty());
        QVERIFY(vDiretorioGravacao.isEmpty());
        QCOMPARE(amb.janelasVisiveis(), 1);
    }
};

QTEST_MAIN(TesteAssistente)
#include "tst_assistente.moc"
