#include "ApoioTeste.h"

#include "core/Decimal.h"
#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "database/Numerador.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <clocale>

using namespace vut;

namespace {

// Returns the row count of `tabela` from the N alias of a COUNT(*) query. The tests call it after
// inserts and deletes to check how many rows remain.
int conta(const QString& tabela)
{
    Recordset rs;
    // The table name is joined into the SQL text because bound placeholders carry values only, not
    // identifiers.
    AbreRecordset(cn, Sql(QStringLiteral("SELECT COUNT(*) AS N FROM ") + tabela), rs);
    return rs.campo(QStringLiteral("N")).toInt();
}

// One foreign-key edge: the child table and its referencing column, plus the parent table and the
// parent column that column points to.
struct ChaveEstrangeira {
    QString filha, coluna, mae, colunaMae;
};

QList<ChaveEstrangeira> chavesEstrangeiras()
{
    QList<ChaveEstrangeira> r;
    Recordset tabelas;
    // Leaves out SQLite's own internal tables, such as sqlite_sequence.
    AbreRecordset(cn, Sql("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"), tabelas);
    for (; !tabelas.eof(); tabelas.moveNext()) {
        Recordset fk;
        AbreRecordset(cn, Sql("SELECT \"table\" AS mae, \"from\" AS col, \"to\" AS colmae FROM pragma_foreign_key_list(?)",
                              {tabelas.texto("name")}),
                      fk);
        for (; !fk.eof(); fk.moveNext())
            r.append({tabelas.texto("name"), fk.texto("col"), fk.texto("mae"), fk.texto("colmae")});
    }
    return r;
}

// Inserts one row into `tabela` with the given values, filling its other key columns, and
// returns the values of every column of the new row.
QVariantMap insereLinha(const QString& tabela, const QVariantMap& valores)
{
    QStringList colunas;
    QVariantList args;
    Recordset info;
    AbreRecordset(cn, Sql("SELECT name, type, pk FROM pragma_table_info(?)", {tabela}), info);
    bool temContador = false;
    // Each column falls into one of three cases. A given value is bound. An INTEGER primary key is
    // left out, so SQLite assigns it. Any other key column gets the text "K" plus its name, so
    // CD_INT_INSUMO would receive "KCD_INT_INSUMO". Columns that are not in the key and have no
    // given value are left to their defaults.
    for (; !info.eof(); info.moveNext()) {
        const QString col = info.texto("name");
        if (valores.contains(col)) {
            colunas << col;
            args << valores.value(col);
        } else if (info.campo("pk").toInt() > 0 && info.texto("type").compare("INTEGER", Qt::CaseInsensitive) == 0) {
            temContador = true;
        } else if (info.campo("pk").toInt() > 0) {
            colunas << col;
            args << QStringLiteral("K") + col;
        }
    }
    QStringList marcas;
    for (int i = 0; i < colunas.size(); ++i)
        marcas << QStringLiteral("?");
    // One "?" per chosen column. The values are bound in the same order as the column list.
    ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, colunas.join(','), marcas.join(',')),
                       args));
    Recordset linha;
    // The new row is read back by rowid using the last inserted id. That way the returned map also
    // holds the values the database filled in, such as counters and defaults.
    AbreRecordset(cn, Sql(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(tabela), {cn->ultimoIdInserido()}),
                  linha);
    Q_UNUSED(temContador);
    QVariantMap r;
    // The map keys are the column names as the SELECT * statement reports them.
    for (int i = 0; i < linha.fieldCount(); ++i)
        r.insert(linha.fieldName(i), linha.campo(i));
    return r;
}

// Fills the whole tree of tables below `tabela`, one row each.
void preencheDescendentes(const QList<ChaveEstrangeira>& fks, const QString& tabela, const QVariantMap& linha,
                          QSet<QString>& alcancadas)
{
    // Works depth first. For each edge whose parent is `tabela`, it inserts one child row and then
    // recurses from that child. Every child table reached is added to `alcancadas`. The recursion
    // ends only because the schema's foreign keys form no cycle.
    for (const ChaveEstrangeira& fk : fks) {
        if (fk.mae != tabela)
            continue;
        alcancadas.insert(fk.filha);
        // The child's referencing column takes the parent row's value at the referenced column. If
        // the parent is the VUT row "00007/26" and the child points at ID_VUT_MICRO, the child's
        // column receives "00007/26".
        const QVariantMap filha = insereLinha(fk.filha, {{fk.coluna, linha.value(fk.colunaMae)}});
        preencheDescendentes(fks, fk.filha, filha, alcancadas);
    }
}

} // namespace

// A QtTest class. Each private slot is one test, and a slot ending in _data supplies the rows for
// the test of the same name. QtTest runs cleanup after every test function.
class TesteBanco : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        // decimalIndependeDoLocal changes the default locale. Resetting it here also covers the
        // case where a failed QCOMPARE leaves that test early.
        QLocale::setDefault(QLocale::c());
    }

    // One row per table. The row's tag is the table name, and the data is the expected column
    // list, comma-joined in declaration order.
    void tabelasEColunasNaOrdem_data()
    {
        QTest::addColumn<QString>("colunas");
        QTest::newRow("VUT") << "ID_VUT_MICRO,NR_VUT,IND_RETIFICACAO,NR_SEQ_RETIF_VUT,NR_CNPJ_INTERNADOR,NR_INSCRICAO_EST,NR_CPF_REPR_LEGAL,DT_REGISTRO_VUT_MICRO,DT_REGISTRO_VUT,HO_REGISTRO_VUT,IND_MANDADO_JUDIC,NR_MANDADO_JUDIC,NR_TRANSMISSAO,NR_BANCO_ARREC,NR_AG_BCO_ARREC,NR_CC_AG_BCO_ARREC,CD_TIPO_VUT,IND_VUT_CANCELADA,NR_PROC_ADM_FISCAL,IND_RESTITUICAO";
        QTest::newRow("VUT_MENSAL") << "ID_VUT_MICRO,DT_REFERENCIA_VUT";
        QTest::newRow("VUT_INDIVIDUAL") << "ID_VUT_MICRO,ID_VUT_MENSAL,IN_SAIDA_ALC_AO";
        QTest::newRow("VALORES_DIVER_MANDADO") << "ID_VUT_MICRO,CD_MOD_MANDADO,NM_MOD_INT_MANDADO,CD_TIPO_DIVER_MANDADO,NM_TIPO_DIVER_MANDADO,VL_TOTAL_DIVER_MANDADO";
        QTest::newRow("VALORES_DIVER_RETIF") << "ID_VUT_MICRO,CD_MOD_RETIF,NM_MOD_INT_RETIF,CD_TIPO_DIVER_RETIF,NM_TIPO_DIVER_RETIF,VL_TOTAL_DIVER_RETIF";
        QTest::newRow("ITEM_VUT_MEN") << "ID_ITEM_VUT,ID_VUT_MICRO,CD_INT_PRODUTO,NM_INT_PRODUTO,CD_NCM_PRODUTO,NM_UNID_MED_PROD,NM_UNID_MED_EST,IND_MOD_INTERNACAO,QT_PROD_UNID_PROD,QT_PROD_UNID_EST,VL_PROD_UNID_PROD";
        QTest::newRow("ITEM_VUT_MEN_PI_COM_PPB") << "ID_ITEM_VUT,NR_DCRE_DCR,CD_TIPO_COEF_REDUCAO";
        QTest::newRow("JUST_DIF_ALIQ_PROD_VUT_MEN") << "ID_ITEM_VUT,JUST_II_DIF_TEC,ALIQ_II_DIF_TEC,JUST_IPI_DIF_TIPI,ALIQ_IPI_DIF_TIPI";
        QTest::newRow("DESTINO_ITEM_VUT_MEN") << "ID_DEST_PRODUTO,ID_ITEM_VUT,CD_LOCAL_DESTINO,QT_PROD_LOC_DEST,VL_II_UNIT_DOLAR,PC_COEF_REDUCAO_II,NM_UNID_MED_DEST,VL_PIS,VL_COFINS";
        QTest::newRow("INSUMO_ITEM_VUT_MEN") << "ID_INSUMO_ITEM,NR_ORDEM,ID_ITEM_VUT,CD_INT_INSUMO,NM_INT_INSUMO,CD_NCM_INSUMO,QT_INSUMO_POR_PROD,NM_UNID_MED_INSUMO";
        QTest::newRow("JUST_DIF_ALIQ_INS_VUT_MEN") << "ID_INSUMO_ITEM,JUST_II_DIF_TEC,ALIQ_II_DIF_TEC,JUST_IPI_DIF_TIPI,ALIQ_IPI_DIF_TIPI";
        QTest::newRow("INSUMO_VUT") << "ID_VUT_MICRO,CD_INT_INSUMO,QT_TOT_INS_EST";
        QTest::newRow("NCM_VUT") << "ID_VUT_MICRO,CD_NCM_PRODUTO,IN_MOD_INTERNACAO,QT_TOTAL_NCM";
        QTest::newRow("ITEM_DI_PE_MEN") << "ID_ITEM_DI,ID_DEST_PRODUTO,NR_DI,NR_DI_ANTIGA,NR_ADICAO_DI,NR_ITEM_ADICAO,IND_DL_288_67,IND_OBSOLE_RESIDUO,QT_PROD_UNID_PROD,QT_PROD_UNID_EST,IND_SUSP_PIS_COFINS";
        QTest::newRow("ITEM_IMPORT_288_PE_MEN") << "ID_ITEM_IMP_288,ID_ITEM_DI,CD_MOEDA_NEG,VL_PROD_UNID_PROD,VL_PROD_UNID_EST,CD_MOEDA_FRETE,VL_FRETE_UNID_INT,VL_FRETE_UNID_EST,CD_MOEDA_SEGURO,VL_SEGURO_UNID_INT,VL_SEGURO_UNID_EST,VL_TOT_PROD_OBSOLE";
        QTest::newRow("ITEM_NFA_PE_MEN") << "ID_ITEM_NFA,ID_DEST_PRODUTO,NR_NF_AQUIS,NR_SERIE_NF_AQUIS,NR_ITEM_NF_AQUIS,DT_EMISS_NF_AQUIS,CD_CFOP_NF_AQUIS,NR_CNPJ_FORNECEDOR,IND_DL_288_67,IND_OBSOLE_RESIDUO,VL_TOT_PROD_OBSOLE,VL_PROD_UNID_EST,VL_PROD_UNID_PROD,QT_PROD_UNID_PROD,QT_PROD_UNID_EST";
        QTest::newRow("ITEM_DSI_PE_MEN") << "ID_ITEM_DSI,ID_DEST_PRODUTO,NR_DSI,NR_DSI_ANTIGA,NR_BEM,QT_PROD_UNID_PROD,QT_PROD_UNID_EST,CD_MOEDA_NEG,VL_PROD_UNID_PROD,CD_MOEDA_FRETE,VL_FRETE_UNID_INT,CD_MOEDA_SEGURO,VL_SEGURO_UNID_INT,IND_SUSP_PIS_COFINS";
        QTest::newRow("ITEM_NFA_INS_MEN") << "ID_ITEM_NFA,ID_VUT_MICRO,ID_INSUMO_ITEM,CD_INT_INSUMO,CD_LOCAL_DESTINO,NR_NF_AQUIS,NR_SERIE_NF_AQUIS,NR_ITEM_NF_AQUIS,DT_EMISS_NF_AQUIS,CD_CFOP_NF_AQUIS,NR_CNPJ_FORNECEDOR,IND_DL_288_67,VL_TOT_PROD_INT,VL_INSUMO_UNID_EST,VL_INSUMO_UNID_INS,QT_INSUMO_UNID_INS,QT_INSUMO_UNID_EST";
        QTest::newRow("ITEM_DSI_INS_MEN") << "ID_ITEM_DSI,ID_VUT_MICRO,ID_INSUMO_ITEM,CD_INT_INSUMO,CD_LOCAL_DESTINO,NR_DSI,NR_DSI_ANTIGA,NR_BEM,QT_INSUMO_UNID_INS,QT_INSUMO_UNID_EST,CD_MOEDA_NEG,VL_PROD_UNID_PROD,CD_MOEDA_FRETE,VL_FRETE_UNID_INT,CD_MOEDA_SEGURO,VL_SEGURO_UNID_INT,IND_SUSP_PIS_COFINS";
        QTest::newRow("ITEM_DI_INS_MEN") << "ID_ITEM_DI,ID_VUT_MICRO,CD_INT_INSUMO,NM_INT_INSUMO,CD_LOCAL_DESTINO,ID_INSUMO_ITEM,NR_DI,NR_DI_ANTIGA,NR_ADICAO_DI,NR_ITEM_ADICAO,IND_DL_288_67,QT_INSUMO_UNID_INS,QT_INSUMO_UNID_EST,IND_SUSP_PIS_COFINS";
        QTest::newRow("ITEM_IMPORT_288_INS_MEN") << "ID_ITEM_IMP_288,ID_ITEM_DI,CD_MOEDA_NEG,VL_INSUMO_UNID_INS,VL_INSUMO_UNID_EST,CD_MOEDA_FRETE,VL_FRETE_UNID_INT,VL_FRETE_UNID_EST,CD_MOEDA_SEGURO,VL_SEGURO_UNID_INT,VL_SEGURO_UNID_EST";
        QTest::newRow("NOTA_FISCAL_SAIDA") << "ID_NFS,ID_VUT_MICRO,NR_NF_SAIDA,NR_SERIE_NF_SAIDA,DT_EMISS_NF_SAIDA,DT_SAIDA_NF_SAIDA,CD_OP_FISCAL,CD_TIPO_DESTINAT,NR_DESTINAT,CD_UF_DESTINO";
        QTest::newRow("ITEM_NFS") << "ID_ITEM,ID_NFS,NR_NF_SAIDA,NR_SERIE_NF_SAIDA,NR_ITEM_NF_SAIDA,CD_INT_PROD,NM_INT_PROD,NM_UNID_MED_PROD,CD_NCM_PROD,IND_MOD_INTERNACAO";
        QTest::newRow("ITEM_NFS_PE") << "ID_ITEM,QT_INT_UNID_NFS,VL_INT_UNID_NFS,QT_INT_UNID_EST,VL_INT_UNID_EST,VL_IPI_DESTACADO";
        QTest::newRow("ITEM_NFS_PI_COM_PPB") << "ID_ITEM,CD_TIPO_COEF_REDUCAO,VL_PIS,VL_COFINS";
        QTest::newRow("ITEM_NFS_PI_SEM_PPB") << "ID_ITEM,QT_INT_UNID_NFS,VL_INT_UNID_NFS,QT_INT_UNID_EST,VL_INT_UNID_EST";
        QTest::newRow("ITEM_NFS_100") << "ID_ITEM,QT_INT_UNID_NFS,VL_INT_UNID_NFS,QT_INT_UNID_EST,VL_INT_UNID_EST";
        QTest::newRow("DCR") << "ID_DCR,ID_ITEM,NR_DCR,PC_COEF_REDUCAO_II,QT_PRODUTO,VL_II_UNIT_DOLAR";
        QTest::newRow("DCRE") << "ID_DCRE,ID_ITEM,NR_DCRE,QT_PRODUTO";
        QTest::newRow("JUST_DIF_ALIQ_PROD_VUT_IND") << "ID_ITEM,JUST_II_DIF_TEC,ALIQ_II_DIF_TEC,JUST_IPI_DIF_TIPI,ALIQ_IPI_DIF_TIPI";
        QTest::newRow("ITEM_DI_PE_IND") << "ID_ITEM_DI,ID_ITEM,NR_DI,NR_DI_ANTIGA,NR_ADICAO_DI,NR_ITEM_ADICAO,IND_DL_288_67,IND_OBSOLE_RESIDUO,QT_PROD_UNID_NFS,QT_PROD_UNID_EST,IND_SUSP_PIS_COFINS";
        QTest::newRow("ITEM_IMPORT_288_PE") << "ID_ITEM_IMP_288,ID_ITEM_DI,CD_MOEDA_NEG,VL_INS_PROD_UNID_NFS,VL_INS_PROD_UNID_EST,CD_MOEDA_FRETE,VL_FRETE_UNID_NFS,VL_FRETE_UNID_EST,CD_MOEDA_SEGURO,VL_SEGURO_UNID_NFS,VL_SEGURO_UNID_EST,VL_TOT_PROD_INT";
        QTest::newRow("ITEM_NFA_PE_IND") << "ID_ITEM_NFA,ID_ITEM,NR_NF_AQUIS,NR_SERIE_NF_AQUIS,NR_ITEM_NF_AQUIS,DT_EMISS_NF_AQUIS,CD_CFOP_NF_AQUIS,NR_CNPJ_FORNECEDOR,IND_DL_288_67,IND_OBSOLE_RESIDUO,VL_TOT_PROD_INT,VL_INS_PROD_UNID_EST,VL_INS_PROD_UNID_NFS,QT_PROD_UNID_NFS,QT_PROD_UNID_EST";
        QTest::newRow("ITEM_DSI_PE_IND") << "ID_ITEM_DSI,ID_ITEM,NR_DSI,NR_DSI_ANTIGA,NR_BEM,QT_PROD_UNID_NFS,QT_PROD_UNID_EST,CD_MOEDA_NEG,VL_PROD_UNID_PROD,CD_MOEDA_FRETE,VL_FRETE_UNID_INT,CD_MOEDA_SEGURO,VL_SEGURO_UNID_INT,IND_SUSP_PIS_COFINS";
        QTest::newRow("INSUMO_ITEM_NFS") << "ID_INSUMO,NR_ORDEM,ID_ITEM,CD_INT_INSUMO,NM_INT_INSUMO,CD_NCM_INSUMO,QT_INSUMO_POR_PROD,NM_UNID_MED_INSUMO";
        QTest::newRow("JUST_DIF_ALIQ_INS_VUT_IND") << "ID_INSUMO,JUST_II_DIF_TEC,ALIQ_II_DIF_TEC,JUST_IPI_DIF_TIPI,ALIQ_IPI_DIF_TIPI";
        QTest::newRow("ITEM_NFA_INS_IND") << "ID_ITEM_NFA,ID_INSUMO,NR_NF_AQUIS,NR_SERIE_NF_AQUIS,NR_ITEM_NF_AQUIS,DT_EMISS_NF_AQUIS,CD_CFOP_NF_AQUIS,NR_CNPJ_FORNECEDOR,IND_DL_288_67,IND_OBSOLE_RESIDUO,VL_TOT_PROD_INT,VL_INS_PROD_UNID_EST,VL_INS_PROD_UNID_NFS,QT_INSUMO_UNID_NFS,QT_INSUMO_UNID_EST";
        QTest::newRow("ITEM_DSI_INS_IND") << "ID_ITEM_DSI,ID_INSUMO,NR_DSI,NR_DSI_ANTIGA,NR_BEM,QT_INSUMO_UNID_NFS,QT_INSUMO_UNID_EST,CD_MOEDA_NEG,VL_INS_UNID_PROD,CD_MOEDA_FRETE,VL_FRETE_UNID_INT,CD_MOEDA_SEGURO,VL_SEGURO_UNID_INT,IND_SUSP_PIS_COFINS";
        QTest::newRow("ITEM_DI_INS_IND") << "ID_ITEM_DI,ID_INSUMO,NR_DI,NR_DI_ANTIGA,NR_ADICAO_DI,NR_ITEM_ADICAO,IND_DL_288_67,IND_OBSOLE_RESIDUO,QT_INSUMO_UNID_NFS,QT_INSUMO_UNID_EST,IND_SUSP_PIS_COFINS";
        QTest::newRow("ITEM_IMPORT_288_INS") << "ID_ITEM_IMP_288,ID_ITEM_DI,CD_MOEDA_NEG,VL_INS_PROD_UNID_NFS,VL_INS_PROD_UNID_EST,CD_MOEDA_FRETE,VL_FRETE_UNID_NFS,VL_FRETE_UNID_EST,CD_MOEDA_SEGURO,VL_SEGURO_UNID_NFS,VL_SEGURO_UNID_EST,VL_TOT_PROD_INT";
        QTest::newRow("INSUMO_VUT_IND") << "ID_VUT_MICRO,CD_INT_INSUMO,QT_TOT_INS";
        QTest::newRow("MOEDA") << "CD_MOEDA,NM_MOEDA";
        QTest::newRow("NCM_ITEM") << "CD_NCM_PRODUTO,DESCR_NCM_PRODUTO,NM_UNID_MED_EST";
        QTest::newRow("PRODUTO") << "CD_INT_PRODUTO,NM_INT_PRODUTO";
        QTest::newRow("UNIDADE_MEDIDA") << "CD_UNID_MEDIDA,NM_MEDIDA";
        QTest::newRow("UNIDADE_FEDERATIVA") << "CD_UF_DESTINO,NM_UF";
        QTest::newRow("LOCAL_DESTINO") << "CD_LOCAL_DESTINO,NM_LOCAL_DESTINO";
        QTest::newRow("OPERACAO_FISCAL") << "CD_OP_FISCAL,IN_ENTRADA_SAIDA,DESCR_OP_FISCAL";
        QTest::newRow("ARQUIVO_NUMERADOR") << "NUM_ULTIMA_VUT,ANO";
        QTest::newRow("TOT_INSUMO_CONSOLIDADO") << "ID_VUT_MICRO,CD_INT_INSUMO,CD_LOCAL_DESTINO,QT_TOT_INS_POR_LOC";
    }
    void tabelasEColunasNaOrdem()
    {
        teste::BancoTeste banco;
        QFETCH(QString, colunas);
        Recordset rs;
        int qtd = 0;
        AbreRecordset(cn, Sql("SELECT name FROM pragma_table_info(?)", {QString::fromUtf8(QTest::currentDataTag())}), rs,
                      &qtd);
        QStringList nomes;
        for (; !rs.eof(); rs.moveNext())
            nomes << rs.texto("name");
        // Comparing the joined string checks the set of columns and their order at the same time.
        QCOMPARE(nomes.join(','), colunas);
    }

    void ordemDasTabelas()
    {
        teste::BancoTeste banco;
        Recordset rs;
        // In sqlite_master, rowid follows the order in which objects were created, so this lists
        // the tables and views in creation order.
        AbreRecordset(cn, Sql("SELECT name FROM sqlite_master WHERE type IN ('table','view') "
                              "AND name NOT LIKE 'sqlite_%' ORDER BY rowid"),
                      rs);
        QStringList nomes;
        for (; !rs.eof(); rs.moveNext())
            nomes << rs.texto("name");
        QCOMPARE(nomes.first(), QStringLiteral("VUT"));
        QCOMPARE(nomes.indexOf("MOEDA") > nomes.indexOf("ITEM_IMPORT_288_INS"), true);
        // The count of 50 includes views as well as tables.
        QCOMPARE(nomes.size(), 50);
    }

    void localDestinoEntregue()
    {
        teste::BancoTeste banco;
        Recordset rs;
        int qtd = 0;
        // The database arrives with exactly four LOCAL_DESTINO rows, coded "1" to "4". The codes
        // are compared as text.
        AbreRecordset(cn, Sql("SELECT CD_LOCAL_DESTINO FROM LOCAL_DESTINO ORDER BY CD_LOCAL_DESTINO"), rs, &qtd);
        QCOMPARE(qtd, 4);
        QStringList codigos;
        for (; !rs.eof(); rs.moveNext())
            codigos << rs.texto("CD_LOCAL_DESTINO");
        QCOMPARE(codigos, QStringList({"1", "2", "3", "4"}));
        // The numerator table starts empty. The "vazio" numbering case depends on this.
        QCOMPARE(conta("ARQUIVO_NUMERADOR"), 0);
    }

    // Leading zeros survive: the columns have no numeric affinity.
    void textoGuardaZerosEsquerda()
    {
        teste::BancoTeste banco;
        // All values are bound as text. Reading back "01234567000189" with its leading zero shows
        // the column did not turn it into a number.
        ExecutaSQL(cn, Sql("INSERT INTO VUT (ID_VUT_MICRO, NR_CNPJ_INTERNADOR, CD_TIPO_VUT) VALUES (?, ?, ?)",
                           {"00001/26", "01234567000189", "2"}));
        ExecutaSQL(cn, Sql("INSERT INTO VUT_MENSAL (ID_VUT_MICRO, DT_REFERENCIA_VUT) VALUES (?, ?)", {"00001/26", "052026"}));
        Recordset rs;
        // DT_REGISTRO_VUT_MICRO was never given in the insert, so its value can only come from the
        // column's default.
        AbreRecordset(cn, Sql("SELECT V.NR_CNPJ_INTERNADOR, M.DT_REFERENCIA_VUT, V.DT_REGISTRO_VUT_MICRO FROM VUT V "
                              "JOIN VUT_MENSAL M ON M.ID_VUT_MICRO = V.ID_VUT_MICRO"),
                      rs);
        QCOMPARE(rs.campo("NR_CNPJ_INTERNADOR"), QVariant(QStringLiteral("01234567000189")));
        QCOMPARE(rs.campo("DT_REFERENCIA_VUT"), QVariant(QStringLiteral("052026")));
        // The registration date is the database's own default: it follows the machine's date,
        // not the test clock, so it is compared with the real local date.
        QCOMPARE(rs.texto("DT_REGISTRO_VUT_MICRO"), QDate::currentDate().toString(Qt::ISODate));
    }

    void apostrofoViajaComoValor()
    {
        teste::BancoTeste banco;
        // The name holds an apostrophe, a semicolon, a second statement and a comment marker.
        // Bound as a parameter, it must come back unchanged, and PRODUTO must still exist.
        const QString nome = QStringLiteral("D'ÁGUA'); DROP TABLE PRODUTO; --");
        ExecutaSQL(cn, Sql("INSERT INTO PRODUTO (CD_INT_PRODUTO, NM_INT_PRODUTO) VALUES (?, ?)", {"A'1", nome}));
        Recordset rs;
        int qtd = 0;
        // The key itself contains an apostrophe and is also bound, so the WHERE clause matches it
        // literally.
        AbreRecordset(cn, Sql("SELECT NM_INT_PRODUTO FROM PRODUTO WHERE CD_INT_PRODUTO = ?", {"A'1"}), rs, &qtd);
        QCOMPARE(qtd, 1);
        QCOMPARE(rs.texto("NM_INT_PRODUTO"), nome);
    }

    // A fresh connection deletes every dependent row: the cascades need the pragma on it.
    void excluirVUTApagaDependentes()
    {
        teste::BancoTeste banco;
        // The edges are read once, before any insert, and then drive the whole fill.
        const auto fks = chavesEstrangeiras();
        QSet<QString> alcancadas;
        const QVariantMap vut = insereLinha("VUT", {{"ID_VUT_MICRO", "00007/26"}, {"CD_TIPO_VUT", "2"}});
        // Fills every table reachable from this VUT row, one row per edge followed.
        preencheDescendentes(fks, "VUT", vut, alcancadas);
        // A second VUT with one VUT_MENSAL child serves as the control: the delete of "00007/26"
        // must leave it alone.
        const QVariantMap outra = insereLinha("VUT", {{"ID_VUT_MICRO", "00008/26"}, {"CD_TIPO_VUT", "2"}});
        insereLinha("VUT_MENSAL", {{"ID_VUT_MICRO", "00008/26"}});
        // Every table but the reference ones hangs below VUT.
        QVERIFY2(alcancadas.size() >= 40, qPrintable(QString::number(alcancadas.size())));
        // Every reached table must hold a row before the delete. An empty table afterwards then
        // proves the cascade ran, not that the table was empty from the start.
        for (const QString& t : alcancadas)
            QVERIFY2(conta(t) > 0, qPrintable(t));

        // The delete runs through the reopened connection. So the cascade must work on a
        // connection that AbreConexao has just opened.
        AbreConexao(banco.caminhoBanco(), cn);
        ExecutaSQL(cn, Sql("DELETE FROM VUT WHERE ID_VUT_MICRO = ?", {"00007/26"}));
        for (const QString& t : alcancadas) {
            // Only VUT_MENSAL keeps a row, the one belonging to the control "00008/26". Every
            // other reached table must be empty.
            const int esperado = t == "VUT_MENSAL" ? 1 : 0;
            QVERIFY2(conta(t) == esperado, qPrintable(t));
        }
        // Only the control declaration remains in VUT.
        QCOMPARE(conta("VUT"), 1);
    }

    void contadorNuncaReusado()
    {
        teste::BancoTeste banco;
        // The parent VUT row must exist before items can refer to it.
        insereLinha("VUT", {{"ID_VUT_MICRO", "00001/26"}});
        qint64 maior = 0;
        for (int i = 0; i < 3; ++i) {
            ExecutaSQL(cn, Sql("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO) VALUES (?)", {"00001/26"}));
            maior = cn->ultimoIdInserido();
        }
        // Deletes the item with the highest id.
        ExecutaSQL(cn, Sql("DELETE FROM ITEM_VUT_MEN WHERE ID_ITEM_VUT = ?", {maior}));
        // Reopening forces the next id to come from what is stored in the file, not from the state
        // of the old connection.
        AbreConexao(banco.caminhoBanco(), cn);
        ExecutaSQL(cn, Sql("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO) VALUES (?)", {"00001/26"}));
        // With ids 1, 2 and 3 and the 3 deleted, a plain max-plus-one rowid would hand out 3
        // again. The test demands a larger id instead.
        QVERIFY(cn->ultimoIdInserido() > maior);
        Recordset rs;
        AbreRecordset(cn, Sql("SELECT MAX(ID_ITEM_VUT) AS MAX_ID FROM ITEM_VUT_MEN"), rs);
        // The new row must also be the highest one in the table.
        QCOMPARE(rs.campo("MAX_ID").toLongLong(), cn->ultimoIdInserido());
    }

    // The columns are: the numerator row to store first (an invalid numero means no row), today's
    // date, the identifier expected, and the number and year stored afterwards. An identifier is
    // the number padded to five digits, a slash, and the two-digit year.
    void numeracao_data()
    {
        QTest::addColumn<QVariant>("numero");
        QTest::addColumn<QVariant>("ano");
        QTest::addColumn<QDate>("hoje");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("numeroDepois");
        QTest::addColumn<int>("anoDepois");
        QTest::newRow("vazio") << QVariant() << QVariant() << QDate(2026, 12, 12) << "00001/26" << 1 << 26;
        // With 41 stored for 2026 and a date in 2026, the count goes on: 41 + 1 = 42, giving
        // "00042/26".
        QTest::newRow("mesmo ano") << QVariant(41) << QVariant(26) << QDate(2026, 1, 1) << "00042/26" << 42 << 26;
        // The stored year 9 differs from 2010, so the count restarts at 1 and the year becomes 10.
        QTest::newRow("virada do ano") << QVariant(41) << QVariant(9) << QDate(2010, 1, 1) << "00001/10" << 1 << 10;
        QTest::newRow("ano 9 como 09") << QVariant(41) << QVariant(9) << QDate(2009, 12, 31) << "00042/09" << 42 << 9;
        // The year 2000 is written as "00" and stored as 0. It differs from the stored 99, so the
        // count restarts.
        QTest::newRow("ano 2000") << QVariant(7) << QVariant(99) << QDate(2000, 3, 1) << "00001/00" << 1 << 0;
        // A row without a year belongs to no year, not to the year 00.
        QTest::newRow("ano nulo em 2000") << QVariant(7) << QVariant() << QDate(2000, 3, 1) << "00001/00" << 1 << 0;
        // Numbers are not wrapped at five digits: 99999 + 1 gives "100000/26".
        QTest::newRow("acima de 99999") << QVariant(99999) << QVariant(26) << QDate(2026, 6, 1) << "100000/26" << 100000
                                        << 26;
    }
    void numeracao()
    {
        QFETCH(QVariant, numero);
        QFETCH(QVariant, ano);
        QFETCH(QDate, hoje);
        QFETCH(QString, id);
        QFETCH(int, numeroDepois);
        QFETCH(int, anoDepois);
        teste::BancoTeste banco;
        // RelogioFixo pins the clock to the row's date, so the year used comes from the data, not
        // from the machine.
        teste::RelogioFixo relogio(QDateTime(hoje, QTime(23, 59, 59)));
        // A numerator row is inserted only when the row supplies a number. In the "vazio" case no
        // row is inserted at all.
        if (numero.isValid())
            ExecutaSQL(cn, Sql("INSERT INTO ARQUIVO_NUMERADOR (NUM_ULTIMA_VUT, ANO) VALUES (?, ?)", {numero, ano}));
        QCOMPARE(NumeraPrimeiraGravacao(cn), id);
        Recordset rs;
        int qtd = 0;
        AbreRecordset(cn, Sql("SELECT NUM_ULTIMA_VUT, ANO FROM ARQUIVO_NUMERADOR"), rs, &qtd);
        // Exactly one numerator row exists afterwards, including in the cases that started with
        // none.
        QCOMPARE(qtd, 1);
        QCOMPARE(rs.campo("NUM_ULTIMA_VUT").toInt(), numeroDepois);
        QCOMPARE(rs.campo("ANO").toInt(), anoDepois);
    }

    void numeracaoSeguida()
    {
        teste::BancoTeste banco;
        // The clock is set to the last minute of 2009.
        teste::RelogioFixo relogio(QDateTime(QDate(2009, 12, 31), QTime(23, 59)));
        QCOMPARE(NumeraPrimeiraGravacao(cn), QStringLiteral("00001/09"));
        QCOMPARE(NumeraPrimeiraGravacao(cn), QStringLiteral("00002/09"));
        // The expected "00001/10" shows that the advance crosses into 2010, which restarts the
        // count at 1.
        relogio.avanca(120);
        QCOMPARE(NumeraPrimeiraGravacao(cn), QStringLiteral("00001/10"));
        QCOMPARE(NumeraPrimeiraGravacao(cn), QStringLiteral("00002/10"));
    }

    // Every drawing passes over identifiers a declaration already holds, and the numerator keeps
    // the one given: the count behind the stored ones (a take-over), a year's count restarted
    // onto its own earlier identifiers. The frame's preview shows the same and draws nothing.
    void numeracaoPulaGuardados_data()
    {
        QTest::addColumn<QString>("forma"); // gravacao, proxima, importada
        QTest::addColumn<QVariantList>("numerador"); // NUM_ULTIMA_VUT, ANO; empty for none
        QTest::addColumn<QStringList>("guardados");
        QTest::addColumn<QDate>("hoje");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("depois");
        // The numerator stands at 41. The next number, 42, is taken, and so is 43, so 44 is the
        // first free one, giving "00044/26". gravacao and importada store 44|26. proxima previews
        // the same identifier but leaves 41|26 untouched.
        const QStringList atras{"00042/26", "00043/26", "00045/26"};
        const QDate d26(2026, 5, 1);
        QTest::newRow("gravacao atras dos guardados") << "gravacao" << QVariantList{41, 26} << atras << d26
                                                      << "00044/26" << "44|26";
        QTest::newRow("proxima atras dos guardados") << "proxima" << QVariantList{41, 26} << atras << d26
                                                     << "00044/26" << "41|26";
        QTest::newRow("importada atras dos guardados") << "importada" << QVariantList{41, 26} << atras << d26
                                                       << "00044/26" << "44|26";
        // The year's count restarted while the year already holds identifiers.
        const QStringList doAno{"00001/26", "00002/26", "00004/26"};
        QTest::newRow("gravacao no ano recomecado") << "gravacao" << QVariantList{9, 25} << doAno << d26
                                                    << "00003/26" << "3|26";
        QTest::newRow("proxima no ano recomecado") << "proxima" << QVariantList{9, 25} << doAno << d26
                                                   << "00003/26" << "9|25";
        QTest::newRow("gravacao sem linha") << "gravacao" << QVariantList{} << doAno << d26 << "00003/26" << "3|26";
        // With no numerator row, the preview draws nothing, so the table stays empty and the
        // expected text is "".
        QTest::newRow("proxima sem linha") << "proxima" << QVariantList{} << doAno << d26 << "00003/26" << "";
        QTest::newRow("importada sem linha") << "importada" << QVariantList{} << doAno << d26 << "00003/26" << "3|26";
        // Another year's identifier with the same number is no obstacle.
        QTest::newRow("outro ano nao conta") << "gravacao" << QVariantList{1, 26} << QStringList{"00002/25", "00002/27"}
                                             << d26 << "00002/26" << "2|26";
    }
    void numeracaoPulaGuardados()
    {
        QFETCH(QString, forma);
        QFETCH(QVariantList, numerador);
        QFETCH(QStringList, guardados);
        QFETCH(QDate, hoje);
        QFETCH(QString, id);
        QFETCH(QString, depois);
        teste::BancoTeste banco;
        teste::RelogioFixo relogio(QDateTime(hoje, QTime(10, 0)));
        if (!numerador.isEmpty())
            ExecutaSQL(cn, Sql("INSERT INTO ARQUIVO_NUMERADOR (NUM_ULTIMA_VUT, ANO) VALUES (?, ?)",
                               {numerador.at(0), numerador.at(1)}));
        for (const QString& g : guardados)
            ExecutaSQL(cn, Sql("INSERT INTO VUT (ID_VUT_MICRO) VALUES (?)", {g}));
        // forma picks the drawing function: NumeraPrimeiraGravacao for "gravacao", ProximoIdVUT
        // for "proxima", and GeraIdVUTImportada for anything else.
        const QString obtido = forma == QLatin1String("gravacao") ? NumeraPrimeiraGravacao(cn)
                               : forma == QLatin1String("proxima") ? ProximoIdVUT(cn)
                                                                   : GeraIdVUTImportada(cn);
        QCOMPARE(obtido, id);
        // As the data rows show, the expected text joins rows with ';' and columns with '|'. For
        // example, "44|26" is one row with number 44 and year 26.
        QCOMPARE(teste::Consulta("SELECT NUM_ULTIMA_VUT, ANO FROM ARQUIVO_NUMERADOR").join(u';'), depois);
        // The identifier drawn is the one a new declaration can be stored under.
        ExecutaSQL(cn, Sql("INSERT INTO VUT (ID_VUT_MICRO) VALUES (?)", {obtido}));
    }

    // The clock set a year ahead, back and ahead again, each identifier drawn stored as a
    // declaration: no drawing meets one already stored, the preview always shows the next drawn.
    void numeracaoRelogioIdaEVolta()
    {
        teste::BancoTeste banco;
        teste::RelogioFixo relogio(QDateTime(QDate(2027, 2, 1), QTime(10, 0)));
        // Takes the preview first, then draws, then stores the result as a declaration. It returns
        // "preview=drawn", so one comparison checks both.
        const auto gravaNova = [] {
            const QString previa = ProximoIdVUT(cn);
            const QString id = NumeraPrimeiraGravacao(cn);
            ExecutaSQL(cn, Sql("INSERT INTO VUT (ID_VUT_MICRO) VALUES (?)", {id}));
            return previa + QLatin1Char('=') + id;
        };
        // The first drawing, with an empty numerator, gives 1 for 2027.
        QCOMPARE(gravaNova(), QStringLiteral("00001/27=00001/27"));
        relogio.define(QDateTime(QDate(2026, 2, 1), QTime(10, 0)));
        // Back in 2026 the year changes, so the count restarts at 1. No 2026 identifier is stored
        // yet, so "00001/26" is free.
        QCOMPARE(gravaNova(), QStringLiteral("00001/26=00001/26"));
        relogio.define(QDateTime(QDate(2027, 2, 2), QTime(10, 0)));
        // In 2027 the count restarts again. "00001/27" is already stored, so it is passed over and
        // the drawing gives 2.
        QCOMPARE(gravaNova(), QStringLiteral("00002/27=00002/27"));
        relogio.define(QDateTime(QDate(2026, 2, 2), QTime(10, 0)));
        // The imported identifier for 2026 is "00003/26", and it is stored like any other
        // declaration.
        const QString importada = GeraIdVUTImportada(cn);
        QCOMPARE(importada, QStringLiteral("00003/26"));
        ExecutaSQL(cn, Sql("INSERT INTO VUT (ID_VUT_MICRO) VALUES (?)", {importada}));
        relogio.define(QDateTime(QDate(2027, 2, 3), QTime(10, 0)));
        // After restarting for 2027, 1 and 2 are both taken, so the drawing gives 3.
        QCOMPARE(gravaNova(), QStringLiteral("00003/27=00003/27"));
        relogio.define(QDateTime(QDate(2026, 2, 3), QTime(10, 0)));
        // After restarting for 2026, 1 is taken and 2 is free. So 2 is drawn, even though
        // "00003/26" is already stored.
        QCOMPARE(gravaNova(), QStringLiteral("00002/26=00002/26"));
        // Six declarations in all: five from gravaNova and one imported.
        QCOMPARE(teste::Consulta("SELECT COUNT(*) FROM VUT"), QStringList{"6"});
    }

    void decimalIndependeDoLocal_data()
    {
        QTest::addColumn<QString>("local");
        QTest::newRow("alemao") << "de_DE";
        QTest::newRow("ingles americano") << "en_US";
        QTest::newRow("C") << "C";
    }
    void decimalIndependeDoLocal()
    {
        QFETCH(QString, local);
        // Both Qt's default locale and the C runtime locale are changed. Reading and formatting
        // must therefore ignore both.
        QLocale::setDefault(QLocale(local));
        std::setlocale(LC_ALL, local == "C" ? "C" : qPrintable(local + ".UTF-8"));
        // Each case holds the input, the number of decimal places, the expected dec() text with a
        // comma separator, and the expected display text with '.' grouping thousands.
        const struct {
            const char* entrada;
            int casas;
            const char* dec;
            const char* exibicao;
        } casos[] = {
            {"1234,5", 2, "1234,50", "1.234,50"},
            {",5", 2, "0,50", "0,50"},
            {"", 7, "0,0000000", "0,0000000"},
            {"1234567890123,1234567", 7, "1234567890123,1234567", "1.234.567.890.123,1234567"},
            {"9999999999999,995", 2, "10000000000000,00", "10.000.000.000.000,00"},
            {"0,125", 2, "0,13", "0,13"},
            {"-2,345", 2, "-2,35", "-2,35"},
            {"007,10", 5, "7,10000", "7,10000"},
        };
        for (const auto& c : casos) {
            const auto d = Decimal::le(QString::fromUtf8(c.entrada));
            QVERIFY2(d.has_value(), c.entrada);
            QCOMPARE(d->dec(c.casas), QString::fromUtf8(c.dec));
            QCOMPARE(d->formata(c.casas), QString::fromUtf8(c.exibicao));
            // The display text must read back, through leFormatado, to the same value.
            QCOMPARE(Decimal::leFormatado(d->formata(c.casas))->dec(c.casas), QString::fromUtf8(c.dec));
        }
        // Rejected inputs: two commas, a dot used as the separator, letters, a minus sign alone,
        // and an inner space.
        for (const char* invalido : {"1,2,3", "1.5", "abc", "-", "1 2"})
            QVERIFY2(!Decimal::le(QString::fromUtf8(invalido)).has_value(), invalido);
        // cleanup restores only QLocale, so the C runtime locale is reset here.
        std::setlocale(LC_ALL, "C");
    }

    void abreRecordsetContagem()
    {
        teste::BancoTeste banco;
        Recordset rs;
        int qtd = -1;
        // When a count pointer is given and the query returns no rows, the call still succeeds,
        // reports 0, and leaves the record set closed.
        QVERIFY(AbreRecordset(cn, Sql("SELECT * FROM MOEDA"), rs, &qtd));
        QCOMPARE(qtd, 0);
        QVERIFY(!rs.estaAberto());

        // Without a count pointer, the same empty query leaves the record set open and at eof.
        QVERIFY(AbreRecordset(cn, Sql("SELECT * FROM MOEDA"), rs));
        QVERIFY(rs.estaAberto());
        QVERIFY(rs.eof());

        AbreRecordset(cn, Sql("SELECT * FROM LOCAL_DESTINO ORDER BY NM_LOCAL_DESTINO"), rs, &qtd);
        QCOMPARE(qtd, 4);
        QVERIFY(rs.estaAberto() && !rs.eof());
        // Positions count from 1, and a record set that has rows opens on the first one.
        QCOMPARE(rs.absolutePosition(), 1);

        qint64 afetados = -1;
        // The affected-row count is 0 when the WHERE clause matches nothing.
        ExecutaSQL(cn, Sql("UPDATE MOEDA SET NM_MOEDA = ? WHERE CD_MOEDA = ?", {"X", "999"}), &afetados);
        QCOMPARE(afetados, 0);

        // Closing an empty reference, and closing cn twice, are both accepted. Afterwards cn is
        // null.
        ConexaoRef vazia;
        FechaConexao(vazia);
        FechaConexao(cn);
        FechaConexao(cn);
        QVERIFY(!cn);
    }

    // A record set opened again finds each name among the new statement's columns, in whatever
    // case it is asked for, and a copy kept from before still reads its own.
    void campoPorNomeNaConsultaSeguinte()
    {
        teste::BancoTeste banco;
        Recordset rs;
        AbreRecordset(cn, Sql("SELECT 'a' AS PRIMEIRA, 'b' AS SEGUNDA"), rs);
        QCOMPARE(rs.texto("segunda"), QStringLiteral("b"));
        QCOMPARE(rs.texto("SEGUNDA"), QStringLiteral("b"));
        // The copy is taken before rs is reopened on a statement whose columns come in a different
        // order.
        const Recordset copia = rs;
        // The new statement puts SEGUNDA first, so a name lookup that kept the old column
        // positions would return the wrong values.
        AbreRecordset(cn, Sql("SELECT 'c' AS SEGUNDA, 'd' AS PRIMEIRA, NULL AS TERCEIRA"), rs);
        QCOMPARE(rs.texto("segunda"), QStringLiteral("c"));
        QCOMPARE(rs.texto("Primeira"), QStringLiteral("d"));
        QVERIFY(rs.ehNulo("TERCEIRA"));
        QCOMPARE(copia.texto("segunda"), QStringLiteral("b"));
        QCOMPARE(copia.texto("PRIMEIRA"), QStringLiteral("a"));
    }

    // A value as text reads the same whatever the column holds: a null one (also of a text
    // column) as a null string, text as it is stored, numbers as their variant writes them.
    void textoDeCadaValor_data()
    {
        QTest::addColumn<QString>("expressao");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("nulo");
        QTest::newRow("texto") << "'abc'" << "abc" << false;
        QTest::newRow("texto vazio") << "''" << "" << false;
        QTest::newRow("zeros à esquerda") << "'007'" << "007" << false;
        QTest::newRow("nulo") << "NULL" << QString() << true;
        // A subquery on the empty MOEDA table yields a NULL that comes from a text column.
        QTest::newRow("coluna de texto nula") << "(SELECT NM_MOEDA FROM MOEDA)" << QString() << true;
        QTest::newRow("inteiro") << "42" << "42" << false;
        // This number is one past 2^53 (9007199254740992). Reading it through a double would
        // change it, so the exact text shows it is read as an integer.
        QTest::newRow("inteiro negativo grande") << "-9007199254740993" << "-9007199254740993" << false;
        QTest::newRow("zero") << "0" << "0" << false;
        // The lowest 64-bit value is written as an expression because the literal
        // 9223372036854775808 does not fit a SQLite integer.
        QTest::newRow("menor inteiro") << "(-9223372036854775807 - 1)" << "-9223372036854775808" << false;
        QTest::newRow("maior inteiro") << "9223372036854775807" << "9223372036854775807" << false;
        QTest::newRow("inteiro de coluna") << "(SELECT COUNT(*) FROM LOCAL_DESTINO)" << "4" << false;
        QTest::newRow("real") << "2.5" << "2.5" << false;
        // A real with no fractional part is written without decimals: 3.0 reads as "3".
        QTest::newRow("real sem decimais") << "3.0" << "3" << false;
        QTest::newRow("real pequeno") << "0.1" << "0.1" << false;
    }
    void textoDeCadaValor()
    {
        QFETCH(QString, expressao);
        QFETCH(QString, texto);
        QFETCH(bool, nulo);
        teste::BancoTeste banco;
        Recordset rs;
        // The value sits between ANTES and DEPOIS. Reading index 1 gets the middle column, and the
        // two neighbours show that nothing shifted.
        AbreRecordset(cn, Sql(QStringLiteral("SELECT 'x' AS ANTES, %1 AS VALOR, 'y' AS DEPOIS").arg(expressao)), rs);
        QCOMPARE(rs.texto(1), texto);
        // The isNull checks tell a NULL (a null QString) apart from an empty text '' (empty but
        // not null).
        QCOMPARE(rs.texto(1).isNull(), texto.isNull());
        QCOMPARE(rs.texto("valor"), texto);
        QCOMPARE(rs.texto("VALOR").isNull(), texto.isNull());
        QCOMPARE(rs.ehNulo("VALOR"), nulo);
        QCOMPARE(rs.campo(1).isNull(), nulo);
        QCOMPARE(rs.texto(0), QStringLiteral("x"));
        QCOMPARE(rs.texto(2), QStringLiteral("y"));
    }

    // Each row keeps its own values wherever the record set moves; a column out of range, or
    // a position past the rows, reads as nothing.
    void linhasEColunasNoLugar()
    {
        teste::BancoTeste banco;
        Recordset rs;
        int qtd = 0;
        // VALUES names its columns column1 to column3. The aliases rename them A, B and C.
        AbreRecordset(cn,
                      Sql("SELECT column1 AS A, column2 AS B, column3 AS C FROM (VALUES (1, 'um', NULL), "
                          "(2, 'dois', 2.5), (3, NULL, 'três')) ORDER BY A"),
                      rs, &qtd);
        QCOMPARE(qtd, 3);
        QCOMPARE(rs.fieldCount(), 3);
        QCOMPARE(rs.fieldName(2), QStringLiteral("C"));
        QStringList lidas;
        for (; !rs.eof(); rs.moveNext())
            lidas << QStringList{rs.texto(0), rs.texto("B"), rs.texto(2)}.join(u'|');
        QCOMPARE(lidas, (QStringList{"1|um|", "2|dois|2.5", "3||três"}));
        // After the loop the record set is at eof, so reading a column gives an invalid variant
        // and a null string.
        QVERIFY(!rs.campo(0).isValid());
        QCOMPARE(rs.texto(0), QString());
        // moveLast goes to row 3, where B is NULL and C holds text.
        rs.moveLast();
        QCOMPARE(rs.texto("C"), QStringLiteral("três"));
        QVERIFY(rs.ehNulo("B"));
        rs.movePrevious();
        QCOMPARE(rs.absolutePosition(), 2);
        QCOMPARE(rs.campo("A").toInt(), 2);
        // Column indexes outside 0 to 2, on either side, read as invalid.
        QVERIFY(!rs.campo(3).isValid());
        QVERIFY(!rs.campo(-1).isValid());
        rs.setAbsolutePosition(1);
        QCOMPARE(rs.texto(1), QStringLiteral("um"));
        QVERIFY(rs.ehNulo("C"));
        // fecha resets the column count and row count to 0 and leaves the record set at eof.
        rs.fecha();
        QCOMPARE(rs.fieldCount(), 0);
        QCOMPARE(rs.recordCount(), 0);
        QVERIFY(rs.eof());
        QCOMPARE(rs.texto(0), QString());
    }

    void erroMostraMensagemDesfazEEncerra()
    {
        teste::BancoTeste banco;
        teste::Mensagens mensagens;
        teste::EncerramentoCapturado encerramento;
        // The valid insert happens inside a transaction, so the rollback can be seen afterwards.
        cn->BeginTrans();
        ExecutaSQL(cn, Sql("INSERT INTO MOEDA (CD_MOEDA, NM_MOEDA) VALUES (?, ?)", {"220", "DOLAR"}));
        // The misspelled statement takes the error path: it shows exactly one critical message
        // titled BDTrataErro with an OK button, ends the transaction, and throws
        // ProgramaEncerrado. The teste::EncerramentoCapturado object is in scope during all of
        // this.
        QVERIFY_THROWS_EXCEPTION(plat::ProgramaEncerrado, ExecutaSQL(cn, Sql("INSRT INTO MOEDA VALUES (1)")));
        QCOMPARE(mensagens.quantidade(), 1);
        QCOMPARE(mensagens.ultima().texto, QStringLiteral("Error #1: near \"INSRT\": syntax error"));
        QCOMPARE(mensagens.ultima().titulo, QStringLiteral("BDTrataErro"));
        QCOMPARE(mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(mensagens.ultima().botoes, plat::Botoes::OK);
        QVERIFY(!cn->emTransacao());
        ConexaoRef outra;
        // A second connection sees no MOEDA rows. That shows the insert was undone, not merely
        // left unreported.
        AbreConexao(banco.caminhoBanco(), outra);
        Recordset rs;
        int qtd = -1;
        AbreRecordset(outra, Sql("SELECT * FROM MOEDA"), rs, &qtd);
        QCOMPARE(qtd, 0);
    }

    void erroDeChaveDuplicada()
    {
        teste::BancoTeste banco;
        teste::Mensagens mensagens;
        teste::EncerramentoCapturado encerramento;
        ExecutaSQL(cn, Sql("INSERT INTO MOEDA (CD_MOEDA, NM_MOEDA) VALUES (?, ?)", {"220", "DOLAR"}));
        // The same CD_MOEDA "220" a second time violates the key. The message carries SQLite's
        // UNIQUE error text.
        QVERIFY_THROWS_EXCEPTION(plat::ProgramaEncerrado,
                                 ExecutaSQL(cn, Sql("INSERT INTO MOEDA (CD_MOEDA) VALUES (?)", {"220"})));
        QVERIFY(mensagens.ultima().texto.startsWith(QStringLiteral("Error #")));
        QVERIFY(mensagens.ultima().texto.contains(QStringLiteral("UNIQUE")));
    }

    // Opening never creates a database where none exists.
    void abreConexaoSoArquivoExistente()
    {
        teste::BancoTeste banco(false);
        teste::Mensagens mensagens;
        teste::EncerramentoCapturado encerramento;
        // The path points to a file in the test folder that does not exist.
        const QString inexistente = banco.pasta() + QStringLiteral("/outro.mdb");
        QVERIFY_THROWS_EXCEPTION(plat::ProgramaEncerrado, AbreConexao(inexistente, cn));
        // After the failed open, the file is still absent.
        QVERIFY(!QFile::exists(inexistente));
        QVERIFY(mensagens.ultima().texto.startsWith(QStringLiteral("Error #")));
        QCOMPARE(mensagens.ultima().titulo, QStringLiteral("BDTrataErro"));
    }

    void trocaDeConexaoDesfazAAnterior()
    {
        teste::BancoTeste banco;
        cn->BeginTrans();
        ExecutaSQL(cn, Sql("INSERT INTO MOEDA (CD_MOEDA, NM_MOEDA) VALUES (?, ?)", {"220", "DOLAR"}));
        // Reopening cn on the same file while its transaction is still open discards the
        // uncommitted DOLAR row.
        AbreConexao(banco.caminhoBanco(), cn);
        // The new connection can write at once: the old one left no lock behind.
        cn->BeginTrans();
        ExecutaSQL(cn, Sql("INSERT INTO MOEDA (CD_MOEDA, NM_MOEDA) VALUES (?, ?)", {"978", "EURO"}));
        cn->CommitTrans();
        // One row means only EURO was kept.
        QCOMPARE(conta("MOEDA"), 1);
    }

    void compactacao()
    {
        teste::BancoTeste banco;
        ExecutaSQL(cn, Sql("INSERT INTO MOEDA (CD_MOEDA, NM_MOEDA) VALUES (?, ?)", {"220", "DOLAR"}));
        // The connection is closed before compacting.
        FechaConexao(cn);
        // A TEMP.MDB left over from an interrupted compaction must not stop the next one, and must
        // not survive it.
        QFile sobra(banco.pasta() + "/TEMP.MDB");
        QVERIFY(sobra.open(QIODevice::WriteOnly));
        sobra.write("restos de uma compactação interrompida");
        sobra.close();
        QString motivo;
        QVERIFY2(CompactaBanco(NOME_BANCO, &motivo), qPrintable(motivo));
        // Afterwards only the database file remains in the folder.
        QCOMPARE(QDir(banco.pasta()).entryList(QDir::Files), QStringList({ARQUIVO_BANCO}));
        AbreConexao(banco.caminhoBanco(), cn);
        // The data survives compaction.
        QCOMPARE(conta("MOEDA"), 1);
    }

    void compactacaoInterrompida_data()
    {
        QTest::addColumn<int>("etapa");
        // One row per stage; each row makes compaction fail at that stage.
        QTest::newRow("remover temporario") << int(EtapaCompactacao::RemoveTemporario);
        QTest::newRow("compactar") << int(EtapaCompactacao::Compacta);
        QTest::newRow("substituir") << int(EtapaCompactacao::Substitui);
    }
    void compactacaoInterrompida()
    {
        QFETCH(int, etapa);
        teste::BancoTeste banco;
        ExecutaSQL(cn, Sql("INSERT INTO MOEDA (CD_MOEDA, NM_MOEDA) VALUES (?, ?)", {"220", "DOLAR"}));
        FechaConexao(cn);
        // The hook returns true only for the chosen stage, so CompactaBanco fails exactly there.
        DefineFalhaCompactacao([etapa](EtapaCompactacao e) { return int(e) == etapa; });
        QString motivo;
        const bool ok = CompactaBanco(NOME_BANCO, &motivo);
        // The hook is cleared before any check. A failed QVERIFY, which leaves early, therefore
        // cannot leave the failure active for later tests.
        DefineFalhaCompactacao({});
        QVERIFY(!ok);
        QVERIFY(!motivo.isEmpty());
        // Whatever the stage, the temporary file is removed and the data stays intact.
        QVERIFY(!QFile::exists(banco.pasta() + "/TEMP.MDB"));
        AbreConexao(banco.caminhoBanco(), cn);
        QCOMPARE(conta("MOEDA"), 1);
        // The next start compacts normally.
        FechaConexao(cn);
        QVERIFY(CompactaBanco(NOME_BANCO, &motivo));
    }

    void compactacaoSemBanco()
    {
        teste::BancoTeste banco(false);
        // Removes the database file so there is nothing to compact.
        QFile::remove(banco.caminhoBanco());
        QString motivo;
        // Without a database file, CompactaBanco returns false with a reason and creates nothing
        // in the folder.
        QVERIFY(!CompactaBanco(NOME_BANCO, &motivo));
        QVERIFY(motivo.contains(QStringLiteral("não foi encontrado")));
        QVERIFY(QDir(banco.pasta()).entryList(QDir::Files).isEmpty());
    }
};

// QTEST_MAIN provides main. The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TesteBanco)
#include "tst_banco.moc"
