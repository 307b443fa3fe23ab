/*
 * Checks CalculaQtTotInsPorLoc, ConsultaQtTotInsPorLoc and the TOT_INSUMO_CONSOLIDADO view against
 * a test database, and inspects their query plans. Before each test, init builds a BancoTeste, a
 * message counter and an EncerramentoCapturado, then inserts the fixture rows through the
 * connection cn. cleanup destroys them again. Quantities are stored as comma-decimal text with
 * five places, and totals come back in that form or as std::nullopt. calcula checks worked totals,
 * concordaComAVisao compares the function with the view over a grid of triples, and
 * buscasUsamIndices reads the plan text.
 */
#include "ApoioTeste.h"
#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "database/TotalInsumo.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>

using namespace vut;

namespace {

// Inserts an item of declaration id with modality modalidade and returns the id the connection
// reports as last inserted, so destino and insumo can attach rows to it.
qint64 produto(const char* id, const char* modalidade)
{
    ExecutaSQL(cn, {QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, IND_MOD_INTERNACAO) VALUES (?, ?)"),
                    {QString::fromLatin1(id), QString::fromLatin1(modalidade)}});
    return cn->ultimoIdInserido();
}

// The QVariant lets a row pass comma-decimal text or an empty string as the product quantity at
// that destination.
void destino(qint64 item, const char* local, const QVariant& quantidade)
{
    ExecutaSQL(cn, {QStringLiteral("INSERT INTO DESTINO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_LOCAL_DESTINO, QT_PROD_LOC_DEST) "
                                   "VALUES (?, ?, ?)"),
                    {item, QString::fromLatin1(local), quantidade}});
}

// A null QVariant stores the per-product quantity as absent, as the D'X insumo does.
void insumo(qint64 item, const QString& codigo, const QVariant& quantidade)
{
    ExecutaSQL(cn, {QStringLiteral("INSERT INTO INSUMO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_INT_INSUMO, QT_INSUMO_POR_PROD) "
                                   "VALUES (?, ?, ?)"),
                    {item, codigo, quantidade}});
}

// Two declarations. In "00001/10": PI sem PPB products sharing "A" at destination 2, one with
// an empty quantity at destination 3, an insumo code holding an apostrophe, and a PI com PPB
// product whose insumo rows do not count. "00002/10" uses "A" too.
void fixture()
{
    // Both declarations get type '2'; the items below refer to them by ID_VUT_MICRO.
    for (const char* id : {"00001/10", "00002/10"})
        ExecutaSQL(cn, {QStringLiteral("INSERT INTO VUT (ID_VUT_MICRO, CD_TIPO_VUT) VALUES (?, '2')"), {QString::fromLatin1(id)}});
    const qint64 p1 = produto("00001/10", "3");
    destino(p1, "1", "100,00000");
    destino(p1, "2", "20,50000");
    insumo(p1, QStringLiteral("A"), "2,50000");
    insumo(p1, QStringLiteral("B"), "0,33333");
    const qint64 p2 = produto("00001/10", "3");
    destino(p2, "2", "3,00000");
    // With an empty quantity, the triple for A at destination 3 still exists, and its total is
    // 0,00000.
    destino(p2, "3", "");
    insumo(p2, QStringLiteral("A"), "1,25000");
    // With a null per-product quantity, D'X exists at destinations 2 and 3, each with total
    // 0,00000.
    insumo(p2, QStringLiteral("D'X"), QVariant());
    // Modality '2' rather than '3', so destination 4 with insumo A yields no total.
    const qint64 p3 = produto("00001/10", "2");
    destino(p3, "4", "1,00000");
    insumo(p3, QStringLiteral("A"), "1,00000");
    const qint64 p4 = produto("00002/10", "3");
    destino(p4, "2", "1,00000");
    insumo(p4, QStringLiteral("A"), "7,00000");
}

// The plan of a statement, one step a line.
QStringList plano(const QString& consulta, int valores)
{
    // Prepared on the connection's QSqlDatabase; a failure aborts the whole run through qFatal
    // instead of failing one row.
    QSqlQuery q(cn->db());
    if (!q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + consulta))
        qFatal("prepare: %s", qPrintable(consulta));
    // Each of the valores placeholders gets the text "1"; only the plan is read, not any rows it
    // finds.
    for (int i = 0; i < valores; ++i)
        q.addBindValue(QStringLiteral("1"));
    if (!q.exec())
        qFatal("exec: %s", qPrintable(consulta));
    QStringList linhas;
    while (q.next())
        linhas << q.value(3).toString();
    return linhas;
}

} // namespace

class TesteTotalInsumo : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::BancoTeste> m_banco;
    std::unique_ptr<teste::Mensagens> m_msg;
    std::unique_ptr<teste::EncerramentoCapturado> m_encerramento;

private slots:
    // QTest calls init before every test function and every data row, so each row of calcula
    // starts from the same fixture.
    void init()
    {
        m_banco = std::make_unique<teste::BancoTeste>();
        m_msg = std::make_unique<teste::Mensagens>();
        m_encerramento = std::make_unique<teste::EncerramentoCapturado>();
        fixture();
    }
    // Objects are reset in the reverse order of creation, the database last.
    void cleanup()
    {
        m_encerramento.reset();
        m_msg.reset();
        m_banco.reset();
    }

    // The products of the declaration's PI sem PPB items with that insumo at that destination,
    // summed; other declarations and modalities do not count; nothing where the triple is absent.
    void calcula_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("total"); // null: nothing
        // Destination 1 holds only p1: 100 × 2,5 = 250,00000.
        QTest::newRow("um produto") << "00001/10" << "1" << "A" << "250,00000";
        // p1 gives 20,5 × 2,5 = 51,25 and p2 gives 3 × 1,25 = 3,75, for a sum of 55,00000.
        QTest::newRow("dois produtos somados") << "00001/10" << "2" << "A" << "55,00000";
        // 20,5 × 0,33333 = 6,833265, exactly half at the sixth place, which must come out as
        // 6,83327.
        QTest::newRow("meio na sexta casa") << "00001/10" << "2" << "B" << "6,83327";
        QTest::newRow("quantidade vazia") << "00001/10" << "3" << "A" << "0,00000";
        QTest::newRow("codigo com apostrofo") << "00001/10" << "2" << "D'X" << "0,00000";
        // Only p4 counts here, 1 × 7; p1 and p2 also hold A at destination 2, but they belong to
        // 00001/10.
        QTest::newRow("outra declaracao") << "00002/10" << "2" << "A" << "7,00000";
        // p3 is the only item at destination 4, and its modality is '2'.
        QTest::newRow("so PI com PPB no destino") << "00001/10" << "4" << "A" << QString();
        QTest::newRow("insumo fora do destino") << "00001/10" << "3" << "B" << QString();
        QTest::newRow("codigo inexistente") << "00001/10" << "1" << "C" << QString();
        QTest::newRow("declaracao inexistente") << "00003/10" << "1" << "A" << QString();
    }
    void calcula()
    {
        QFETCH(QString, id);
        QFETCH(QString, local);
        QFETCH(QString, codigo);
        QFETCH(QString, total);
        // A null total in the data table means the function must return std::nullopt.
        const std::optional<QString> esperado = total.isNull() ? std::nullopt : std::optional<QString>(total);
        QCOMPARE(CalculaQtTotInsPorLoc(cn, id, local, codigo), esperado);
        // The same statement run again gives the same answer.
        ConsultaQtTotInsPorLoc consulta(cn);
        QCOMPARE(consulta.calcula(id, local, codigo), esperado);
        QCOMPARE(consulta.calcula(id, local, codigo), esperado);
        // Neither a found triple nor an absent one may raise a message.
        QCOMPARE(m_msg->quantidade(), 0);
    }

    // The view and the function agree on which triples exist, and on the value where the
    // view's binary arithmetic is exact enough.
    void concordaComAVisao()
    {
        int encontrados = 0;
        for (const char* id : {"00001/10", "00002/10"}) {
            // Empty destinations and codes are included so that the view and the function also
            // agree on absent triples with empty keys.
            for (const char* local : {"1", "2", "3", "4", ""}) {
                for (const char* codigo : {"A", "B", "D'X", "C", ""}) {
                    Recordset visao;
                    AbreRecordset(cn,
                                  {QStringLiteral("SELECT QT_TOT_INS_POR_LOC FROM TOT_INSUMO_CONSOLIDADO WHERE "
                                                  "ID_VUT_MICRO = ? AND CD_LOCAL_DESTINO = ? AND CD_INT_INSUMO = ?"),
                                   {QString::fromLatin1(id), QString::fromLatin1(local), QString::fromLatin1(codigo)}},
                                  visao);
                    const std::optional<QString> total = CalculaQtTotInsPorLoc(
                        cn, QString::fromLatin1(id), QString::fromLatin1(local), QString::fromLatin1(codigo));
                    const QString triplo = QStringLiteral("%1 %2 %3").arg(id, local, codigo);
                    // An empty view result must match std::nullopt, and a view row must match a
                    // value.
                    QVERIFY2(visao.eof() == !total.has_value(), qPrintable(triplo));
                    if (!total)
                        continue;
                    ++encontrados;
                    QString ponto = *total;
                    ponto.replace(u',', u'.');
                    // The tolerance is just over half a unit in the fifth place. For example, the
                    // view's 6.833265 and the function's 6,83327 differ by 0.000005.
                    QVERIFY2(qAbs(visao.campo(0).toDouble() - ponto.toDouble()) < 0.000006, qPrintable(triplo));
                }
            }
        }
        // Eight triples exist. In 00001/10: A and B at 1, A, B and D'X at 2, and A and D'X at 3.
        // In 00002/10: A at 2.
        QCOMPARE(encontrados, 8);
    }

    // Looked up per insumo and destination, the view and the function's statement reach the
    // rows through indexes: no table is read whole.
    void buscasUsamIndices_data()
    {
        QTest::addColumn<QString>("consulta");
        QTest::newRow("visao") << "SELECT CD_LOCAL_DESTINO from TOT_INSUMO_CONSOLIDADO where ID_VUT_MICRO = ? "
                                  "and CD_LOCAL_DESTINO = ? and CD_INT_INSUMO = ? ORDER BY CD_INT_INSUMO";
        QTest::newRow("funcao")
            << "SELECT DESTINO_ITEM_VUT_MEN.QT_PROD_LOC_DEST, INSUMO_ITEM_VUT_MEN.QT_INSUMO_POR_PROD "
               "FROM INSUMO_ITEM_VUT_MEN "
               "INNER JOIN ITEM_VUT_MEN ON ITEM_VUT_MEN.ID_ITEM_VUT = INSUMO_ITEM_VUT_MEN.ID_ITEM_VUT "
               "INNER JOIN DESTINO_ITEM_VUT_MEN ON DESTINO_ITEM_VUT_MEN.ID_ITEM_VUT = INSUMO_ITEM_VUT_MEN.ID_ITEM_VUT "
               "WHERE ITEM_VUT_MEN.ID_VUT_MICRO = ? AND ITEM_VUT_MEN.IND_MOD_INTERNACAO = '3' "
               "AND DESTINO_ITEM_VUT_MEN.CD_LOCAL_DESTINO = ? AND INSUMO_ITEM_VUT_MEN.CD_INT_INSUMO = ?";
    }
    void buscasUsamIndices()
    {
        QFETCH(QString, consulta);
        // Three placeholders, one each for the declaration, the destination and the insumo.
        const QStringList linhas = plano(consulta, 3);
        const QString texto = linhas.join(u'|');
        for (const char* tabela : {"ITEM_VUT_MEN", "DESTINO_ITEM_VUT_MEN", "INSUMO_ITEM_VUT_MEN"}) {
            // Each of the three tables must appear as a SEARCH step; the view's plan names the
            // tables beneath it.
            QVERIFY2(linhas.contains(QRegularExpression(QStringLiteral("SEARCH %1 USING .*").arg(QLatin1String(tabela)))),
                     qPrintable(texto));
        }
        // Any SCAN of these tables fails the row; the joined plan text is printed so the failing
        // step can be read.
        QVERIFY2(!linhas.contains(QRegularExpression(QStringLiteral("SCAN (ITEM_VUT_MEN|DESTINO_ITEM_VUT_MEN|INSUMO_ITEM_VUT_MEN)\\b.*"))),
                 qPrintable(texto));
    }
};

QTEST_MAIN(TesteTotalInsumo)
#include "tst_totalinsumo.moc"
