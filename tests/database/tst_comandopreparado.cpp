/*
 * Tests ComandoPreparado, a statement prepared once on a connection and then run many times with
 * new bound values, reading its rows through Recordset. init builds a fresh test database, a
 * message recorder and a captured program exit for every test function, and cleanup drops them
 * again. With the exit captured, the error routine's end of the program shows up as a thrown
 * plat::ProgramaEncerrado, which the error test catches. The index test drops every IX_ index,
 * reopens with AbreConexao and reads SQLite's EXPLAIN QUERY PLAN, so it passes only if opening
 * lays the indexes down again.
 */
#include "ApoioTeste.h"
#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "database/Indices.h"

#include <QSqlQuery>
#include <QTest>

using namespace vut;

class TesteComandoPreparado : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::BancoTeste> m_banco;
    std::unique_ptr<teste::Mensagens> m_msg;
    std::unique_ptr<teste::EncerramentoCapturado> m_encerramento;

private slots:
    // Runs before each test function, so no test sees rows, messages or a captured exit left
    // behind by another.
    void init()
    {
        m_banco = std::make_unique<teste::BancoTeste>();
        m_msg = std::make_unique<teste::Mensagens>();
        m_encerramento = std::make_unique<teste::EncerramentoCapturado>();
    }
    // Resets in the reverse of init's order, so the objects made last go first and the database
    // goes last.
    void cleanup()
    {
        m_encerramento.reset();
        m_msg.reset();
        m_banco.reset();
    }

    // One statement, run again with new values: each run sees its own rows and the new key.
    void executaDeNovoComOutrosValores()
    {
        // The parent VUT row that every insert below names in ID_VUT_MICRO.
        ExecutaSQL(cn, {QStringLiteral("INSERT INTO VUT (ID_VUT_MICRO) VALUES (?)"), {QStringLiteral("00001/10")}});
        ComandoPreparado insere(cn, QStringLiteral("INSERT INTO NOTA_FISCAL_SAIDA (ID_VUT_MICRO, NR_NF_SAIDA) VALUES (?, ?)"));
        ComandoPreparado consulta(cn, QStringLiteral("SELECT NR_NF_SAIDA FROM NOTA_FISCAL_SAIDA WHERE ID_NFS = ?"));
        QList<qint64> chaves;
        for (const char* numero : {"11", "22", "33"}) {
            qint64 afetados = 0;
            // The same prepared insert is rebound on each pass; afetados receives the count of
            // rows the run changed, which must be exactly 1.
            insere.Executa({QStringLiteral("00001/10"), QString::fromLatin1(numero)}, &afetados);
            QCOMPARE(afetados, 1);
            // The key is read right after each run, before the next run replaces it.
            chaves << cn->ultimoIdInserido();
        }
        QCOMPARE(chaves.size(), 3);
        // Three distinct, rising keys show that each run made a row of its own rather than reusing
        // the first one.
        QVERIFY(chaves.at(0) < chaves.at(1) && chaves.at(1) < chaves.at(2));
        Recordset rs;
        // Reads back from the last key to the first, so the statement is rebound to an older value
        // after a newer one. For i = 2 the key is that of "33", and 11 * (2 + 1) gives 33.
        for (int i = 2; i >= 0; --i) {
            QVERIFY(consulta.AbreRecordset({chaves.at(i)}, rs));
            QCOMPARE(rs.recordCount(), 1);
            QCOMPARE(rs.texto(QStringLiteral("NR_NF_SAIDA")), QString::number(11 * (i + 1)));
        }
        // A key with no row still opens, returning true, and leaves the recordset at eof rather
        // than failing.
        QVERIFY(consulta.AbreRecordset({qint64(999999)}, rs));
        QVERIFY(rs.eof());
        // Another connection in the variable: the statement follows it.
        AbreConexao(m_banco->caminhoBanco(), cn);
        // The same ComandoPreparado object keeps working after AbreConexao replaced the connection
        // it was built on.
        QVERIFY(consulta.AbreRecordset({chaves.at(0)}, rs));
        QCOMPARE(rs.texto(QStringLiteral("NR_NF_SAIDA")), QStringLiteral("11"));
        QCOMPARE(m_msg->quantidade(), 0);
    }

    // The Tenta… forms return the error; the others end the program through the error routine.
    void erros()
    {
        // The text is not valid SQL, so every run of this statement fails.
        ComandoPreparado invalido(cn, QStringLiteral("SELEC * FROM VUT WHERE ID_VUT_MICRO = ?"));
        Recordset rs;
        ErroBD erro;
        // The Tenta forms report the failure by returning false and filling erro with a
        // description, and they raise no message.
        QVERIFY(!invalido.TentaAbreRecordset({QStringLiteral("x")}, rs, erro));
        QVERIFY(!erro.descricao.isEmpty());
        QVERIFY(!invalido.TentaExecuta({QStringLiteral("x")}, erro));
        QCOMPARE(m_msg->quantidade(), 0);
        ComandoPreparado duplicado(cn, QStringLiteral("INSERT INTO VUT (ID_VUT_MICRO) VALUES (?)"));
        // The first insert of the key succeeds; the second repeats the same ID_VUT_MICRO, so the
        // insert fails.
        duplicado.Executa({QStringLiteral("00001/10")});
        // The form without Tenta routes the failure to the error routine, which shows a box titled
        // BDTrataErro and then ends the program.
        QVERIFY_THROWS_EXCEPTION(plat::ProgramaEncerrado, duplicado.Executa({QStringLiteral("00001/10")}));
        QCOMPARE(m_msg->ultima().titulo, QStringLiteral("BDTrataErro"));
        QVERIFY_THROWS_EXCEPTION(plat::ProgramaEncerrado, invalido.AbreRecordset({QStringLiteral("x")}, rs));
    }

    // The lookups by a parent key search an index, on a database laid down before the indexes.
    void buscasPorChaveUsamIndice_data()
    {
        // Each row is a lookup by a parent key, with one '?' per value it needs.
        QTest::addColumn<QString>("consulta");
        QTest::newRow("itens mensais") << "SELECT * from ITEM_VUT_MEN where ID_VUT_MICRO = ? "
                                          "ORDER BY IND_MOD_INTERNACAO, ID_ITEM_VUT";
        QTest::newRow("nota fiscal") << "SELECT * from NOTA_FISCAL_SAIDA where ID_VUT_MICRO = ? ORDER BY ID_NFS";
        QTest::newRow("itens da nota") << "SELECT * from ITEM_NFS where ID_NFS = ? ORDER BY ID_ITEM";
        QTest::newRow("destinos") << "SELECT * from DESTINO_ITEM_VUT_MEN where ID_ITEM_VUT = ? ORDER BY ID_DEST_PRODUTO";
        QTest::newRow("notas de aquisicao mensais")
            << "SELECT * from ITEM_NFA_PE_MEN where ID_DEST_PRODUTO = ? ORDER BY ID_ITEM_NFA";
        QTest::newRow("DIs mensais") << "SELECT * from ITEM_DI_PE_MEN where ID_DEST_PRODUTO = ? ORDER BY ID_ITEM_DI";
        QTest::newRow("DSIs mensais") << "SELECT * from ITEM_DSI_PE_MEN where ID_DEST_PRODUTO = ? ORDER BY ID_ITEM_DSI";
        QTest::newRow("notas de aquisicao individuais")
            << "SELECT * from ITEM_NFA_PE_IND where ID_ITEM = ? ORDER BY ID_ITEM_NFA";
        QTest::newRow("DIs individuais") << "SELECT * from ITEM_DI_PE_IND where ID_ITEM = ? ORDER BY ID_ITEM_DI";
        QTest::newRow("DSIs individuais") << "SELECT * from ITEM_DSI_PE_IND where ID_ITEM = ? ORDER BY ID_ITEM_DSI";
        QTest::newRow("valores de importacao mensais")
            << "SELECT * from ITEM_IMPORT_288_PE_MEN where ID_ITEM_DI = ? ORDER BY ID_ITEM_IMP_288";
        QTest::newRow("valores de importacao individuais")
            << "SELECT * from ITEM_IMPORT_288_PE where ID_ITEM_DI = ? ORDER BY ID_ITEM_IMP_288";
        QTest::newRow("DCR-E") << "SELECT * from DCRE where ID_ITEM = ? ORDER BY ID_DCRE";
        QTest::newRow("DCR") << "SELECT * from DCR where ID_ITEM = ? ORDER BY ID_DCR";
        QTest::newRow("insumos mensais")
            << "SELECT * from INSUMO_ITEM_VUT_MEN where ID_ITEM_VUT = ? ORDER BY ID_INSUMO_ITEM";
        QTest::newRow("insumos individuais") << "SELECT * from INSUMO_ITEM_NFS where ID_ITEM = ? ORDER BY ID_INSUMO";
        QTest::newRow("notas de aquisicao de insumo mensais")
            << "SELECT * from ITEM_NFA_INS_MEN where ID_VUT_MICRO = ? and CD_INT_INSUMO = ? "
               "and CD_LOCAL_DESTINO = ? ORDER BY ID_ITEM_NFA";
        QTest::newRow("DIs de insumo mensais") << "SELECT * from ITEM_DI_INS_MEN where ID_VUT_MICRO = ? and CD_INT_INSUMO = ? "
                                                  "and CD_LOCAL_DESTINO = ? ORDER BY ID_ITEM_DI";
        QTest::newRow("DSIs de insumo mensais")
            << "SELECT * from ITEM_DSI_INS_MEN where ID_VUT_MICRO = ? and CD_INT_INSUMO = ? "
               "and CD_LOCAL_DESTINO = ? ORDER BY ID_ITEM_DSI";
        QTest::newRow("notas de aquisicao de insumo individuais")
            << "SELECT * from ITEM_NFA_INS_IND where ID_INSUMO = ? ORDER BY ID_ITEM_NFA";
        QTest::newRow("DIs de insumo individuais") << "SELECT * from ITEM_DI_INS_IND where ID_INSUMO = ? ORDER BY ID_ITEM_DI";
        QTest::newRow("DSIs de insumo individuais")
            << "SELECT * from ITEM_DSI_INS_IND where ID_INSUMO = ? ORDER BY ID_ITEM_DSI";
        QTest::newRow("valores de importacao de insumo mensais")
            << "SELECT * from ITEM_IMPORT_288_INS_MEN where ID_ITEM_DI = ? ORDER BY ID_ITEM_IMP_288";
        QTest::newRow("valores de importacao de insumo individuais")
            << "SELECT * from ITEM_IMPORT_288_INS where ID_ITEM_DI = ? ORDER BY ID_ITEM_IMP_288";
    }
    void buscasPorChaveUsamIndice()
    {
        QFETCH(QString, consulta);
        {
            QSqlQuery q(cn->db());
            QStringList indices;
            // The ESCAPE clause makes the underscore literal, so only index names that begin with
            // "IX_" are listed, not every name beginning with "IX" plus one character.
            QVERIFY(q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'IX\\_%' ESCAPE '\\'")));
            while (q.next())
                indices << q.value(0).toString();
            // Checks that a known index is present, so the drop below is removing something real.
            QVERIFY(indices.contains(QLatin1String("IX_ITEM_NFS_ID_NFS")));
            for (const QString& nome : std::as_const(indices))
                QVERIFY(q.exec(QStringLiteral("DROP INDEX %1").arg(nome)));
        }
        // Reopening is what has to lay the dropped indexes down again.
        AbreConexao(m_banco->caminhoBanco(), cn);
        QSqlQuery q(cn->db());
        // Prepares the query under EXPLAIN QUERY PLAN, so it reports the plan SQLite chose instead
        // of returning rows.
        QVERIFY(q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + consulta));
        // Binds one value per placeholder; the three insumo mensais rows, for example, get three.
        for (qsizetype i = consulta.count(u'?'); i > 0; --i)
            q.addBindValue(QStringLiteral("1"));
        QVERIFY(q.exec());
        QStringList plano;
        while (q.next())
            plano << q.value(3).toString();
        const QString texto = plano.join(u'|');
        QVERIFY2(texto.contains(QLatin1String("USING INDEX")) || texto.contains(QLatin1String("USING COVERING INDEX")),
                 qPrintable(texto));
        // A TEMP B-TREE step means the ORDER BY needed a separate sort that the index did not
        // already give.
        QVERIFY2(!texto.contains(QLatin1String("TEMP B-TREE")), qPrintable(texto));
    }
};

QTEST_MAIN(TesteComandoPreparado)
#include "tst_comandopreparado.moc"
