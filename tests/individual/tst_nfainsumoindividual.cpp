// The stored side of an insumo's acquisition invoices in the individual declaration: the rows
// an include and an alter leave, the duplicate key and its six-digit number, and the grid's
// list, on a fresh database.
#include "ApoioTeste.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "database/Recordset.h"
#include "individual/DocumentosNFAInsumoIndividual.h"

#include <QTest>

using namespace vut;

namespace {

constexpr qint64 INSUMO = 501;
constexpr qint64 OUTRO_INSUMO = 502;
const QString CNPJ_A = QStringLiteral("11222333000181");
const QString CNPJ_B = QStringLiteral("11444777000161");

NotaAquisicaoIndividual nota(const QString& numero = QStringLiteral("1234"))
{
    NotaAquisicaoIndividual n;
    n.numero = numero;
    n.serie = QStringLiteral("A1");
    n.item = QStringLiteral("001");
    n.data = QStringLiteral("01012009");
    n.cfop = QStringLiteral("5102");
    n.cnpj = CNPJ_A;
    n.decretoLei = true;
    n.valorUnitario = QStringLiteral("1,25");
    n.quantidade = QStringLiteral("12,5");
    return n;
}

// Every column of the table, in its order, key apart.
QStringList linhas()
{
    return teste::Consulta(QStringLiteral(
        "SELECT ID_INSUMO, NR_NF_AQUIS, NR_SERIE_NF_AQUIS, NR_ITEM_NF_AQUIS, DT_EMISS_NF_AQUIS, CD_CFOP_NF_AQUIS, "
        "NR_CNPJ_FORNECEDOR, IND_DL_288_67, IND_OBSOLE_RESIDUO, VL_TOT_PROD_INT, VL_INS_PROD_UNID_NFS, "
        "VL_INS_PROD_UNID_EST, QT_INSUMO_UNID_NFS, QT_INSUMO_UNID_EST FROM ITEM_NFA_INS_IND ORDER BY ID_ITEM_NFA"));
}

qint64 grava(qint64 insumo, const NotaAquisicaoIndividual& n)
{
    ExecutaSQL(cn, SqlInsereNFAIndividual(NFA_INSUMO_INDIVIDUAL, insumo, n));
    return cn->ultimoIdInserido();
}

} // namespace

class TesteNFAInsumoIndividual : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::BancoTeste> m_banco;

private slots:
    void init()
    {
        m_banco = std::make_unique<teste::BancoTeste>();
        for (int item : {7, 8})
            teste::Insere("ITEM_NFS", {{"ID_ITEM", item}, {"IND_MOD_INTERNACAO", QStringLiteral("3")}});
        teste::Insere("INSUMO_ITEM_NFS", {{"ID_INSUMO", INSUMO}, {"ID_ITEM", 7}, {"CD_INT_INSUMO", QStringLiteral("IB")}});
        teste::Insere("INSUMO_ITEM_NFS",
                      {{"ID_INSUMO", OUTRO_INSUMO}, {"ID_ITEM", 7}, {"CD_INT_INSUMO", QStringLiteral("IA")}});
    }
    void cleanup() { m_banco.reset(); }

    // The include by the box: the number as typed, the flag, the unit value with seven
    // decimals or the empty text, the quantity with five; the columns it never writes null.
    void inclui_data()
    {
        QTest::addColumn<bool>("decretoLei");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("linha");
        const QString comum = QStringLiteral("501|1234|A1|001|01012009|5102|11222333000181|");
        QTest::newRow("Decreto-Lei") << true << "1,25" << comum + "S|<NULL>|<NULL>|1,2500000|<NULL>|12,50000|<NULL>";
        QTest::newRow("sem Decreto-Lei") << false << "" << comum + "N|<NULL>|<NULL>||<NULL>|12,50000|<NULL>";
    }
    void inclui()
    {
        QFETCH(bool, decretoLei);
        QFETCH(QString, valor);
        QFETCH(QString, linha);
        NotaAquisicaoIndividual n = nota();
        n.decretoLei = decretoLei;
        n.valorUnitario = valor;
        QVERIFY(grava(INSUMO, n) > 0);
        QCOMPARE(linhas(), QStringList{linha});
    }

    // The alter rewrites what the entry holds and keeps the insumo.
    void altera()
    {
        const qint64 id = grava(INSUMO, nota());
        NotaAquisicaoIndividual n = nota(QStringLiteral("77"));
        n.serie = QStringLiteral("B");
        n.item = QStringLiteral("002");
        n.data = QStringLiteral("31122002");
        n.cfop = QStringLiteral("510");
        n.cnpj = CNPJ_B;
        n.decretoLei = false;
        n.valorUnitario.clear();
        n.quantidade = QStringLiteral("3");
        ExecutaSQL(cn, SqlAlteraNFAIndividual(NFA_INSUMO_INDIVIDUAL, id, n));
        QCOMPARE(linhas(), QStringList{"501|77|B|002|31122002|510|11444777000161|N|<NULL>|<NULL>||<NULL>|3,00000|<NULL>"});
        ExecutaSQL(cn, SqlExcluiNFAIndividual(NFA_INSUMO_INDIVIDUAL, id));
        QVERIFY(linhas().isEmpty());
    }

    // Against a stored "001234"/A1/001/CNPJ_A of the insumo: the key is insumo, number (in its
    // six digits), série, item and CNPJ; date, CFOP and values take no part.
    void repetida_data()
    {
        QTest::addColumn<qint64>("insumo");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("repetida");
        QTest::newRow("1234 contra 001234") << INSUMO << "" << "" << true;
        QTest::newRow("001234 digitado") << INSUMO << "numero" << "001234" << true;
        QTest::newRow("outra data") << INSUMO << "data" << "02022010" << true;
        QTest::newRow("outro CFOP") << INSUMO << "cfop" << "6102" << true;
        QTest::newRow("outro valor") << INSUMO << "valor" << "9" << true;
        QTest::newRow("outro número") << INSUMO << "numero" << "12345" << false;
        QTest::newRow("outra série") << INSUMO << "serie" << "A2" << false;
        QTest::newRow("outro item") << INSUMO << "item" << "002" << false;
        QTest::newRow("outro CNPJ") << INSUMO << "cnpj" << CNPJ_B << false;
        QTest::newRow("outro insumo") << OUTRO_INSUMO << "" << "" << false;
    }
    void repetida()
    {
        QFETCH(qint64, insumo);
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(bool, repetida);
        grava(INSUMO, nota(QStringLiteral("001234")));
        NotaAquisicaoIndividual n = nota();
        QString* campos[] = {&n.numero, &n.serie, &n.item, &n.data, &n.cfop, &n.cnpj, &n.valorUnitario};
        const char* nomes[] = {"numero", "serie", "item", "data", "cfop", "cnpj", "valor"};
        for (size_t i = 0; i < std::size(nomes); ++i)
            if (campo == QLatin1String(nomes[i]))
                *campos[i] = valor;
        QCOMPARE(NFAIndividualRepetida(cn, NFA_INSUMO_INDIVIDUAL, insumo, n), std::optional<bool>(repetida));
    }

    // A série with an apostrophe goes in as data and is found again as the same key.
    void apostrofo()
    {
        NotaAquisicaoIndividual n = nota();
        n.serie = QStringLiteral("A'1");
        grava(INSUMO, n);
        QCOMPARE(linhas().value(0).section(QLatin1Char('|'), 2, 2), QStringLiteral("A'1"));
        QCOMPARE(NFAIndividualRepetida(cn, NFA_INSUMO_INDIVIDUAL, INSUMO, n), std::optional<bool>(true));
    }

    // The grid's list: the chosen insumo of the chosen item only, in the order of inclusion.
    void grade()
    {
        teste::Insere("INSUMO_ITEM_NFS", {{"ID_INSUMO", 503}, {"ID_ITEM", 8}, {"CD_INT_INSUMO", QStringLiteral("IB")}});
        const qint64 primeira = grava(INSUMO, nota(QStringLiteral("000077")));
        const qint64 segunda = grava(INSUMO, nota());
        grava(OUTRO_INSUMO, nota());
        grava(503, nota());
        const auto lista = [](qint64 item) {
            QStringList r;
            Recordset rs;
            if (AbreRecordset(cn, SqlGridNFAInsumoIndividual(item, INSUMO), rs))
                for (; !rs.eof(); rs.moveNext())
                    r << rs.texto(QStringLiteral("ID_ITEM_NFA")) + QLatin1Char('|') + rs.texto(QStringLiteral("NR_NF_AQUIS"));
            rs.fecha();
            return r;
        };
        QCOMPARE(lista(7), (QStringList{QStringLiteral("%1|000077").arg(primeira), QStringLiteral("%1|1234").arg(segunda)}));
        QCOMPARE(lista(8), QStringList());
    }
};

QTEST_MAIN(TesteNFAInsumoIndividual)
#include "tst_nfainsumoindividual.moc"
