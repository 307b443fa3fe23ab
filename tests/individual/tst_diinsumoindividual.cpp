// The stored side of an insumo's DIs in the individual declaration: the rows an include and an
// alter leave, the values row kept exactly while a box is ticked, the duplicate test and the
// delete's cascade, on a fresh database.
#include "ApoioTeste.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "individual/DocumentosDIIndividual.h"

#include <QTest>

using namespace vut;

namespace {

// The two insumos that init inserts before each test. Every expected DI row begins with 501, and
// 502 holds no DI, so the duplicate test can ask about an insumo that has none.
constexpr qint64 INSUMO = 501;
constexpr qint64 OUTRO_INSUMO = 502;

// An electronic DI with Decreto-Lei ticked, so saving it writes a values row. Freight has a value
// of "0" and no currency, which shows how an empty currency and a zero value are stored.
DocumentoDIIndividual eletronica(const QString& numero = QStringLiteral("0812345678"))
{
    DocumentoDIIndividual di;
    di.numero = numero;
    di.adicao = QStringLiteral("001");
    di.itemAdicao = QStringLiteral("1");
    di.decretoLei = true;
    di.quantidade = QStringLiteral("3,5");
    di.moedas = {QStringLiteral("220"), QString(), QStringLiteral("978")};
    di.valores = {QStringLiteral("10,25"), QStringLiteral("0"), QStringLiteral("2")};
    return di;
}

// Starts from eletronica() with an empty number, then keeps the parts in antiga. Its row comes
// back with NR_DI empty and only NR_DI_ANTIGA filled, while adição, item, boxes, quantity and
// values match the electronic DI.
DocumentoDIIndividual antiga(const QString& partes = QStringLiteral("961234567123456"))
{
    DocumentoDIIndividual di = eletronica(QString());
    di.eletronica = false;
    di.antiga = partes;
    return di;
}

// Each returned string is one row with its columns joined by '|', as the expected strings show. An
// id with no row gives an empty list, which the delete test relies on.
QStringList linhaDI(qint64 id)
{
    return teste::Consulta(QStringLiteral("SELECT ID_INSUMO, NR_DI, NR_DI_ANTIGA, NR_ADICAO_DI, NR_ITEM_ADICAO, "
                                          "IND_DL_288_67, IND_SUSP_PIS_COFINS, QT_INSUMO_UNID_NFS "
                                          "FROM ITEM_DI_INS_IND WHERE ID_ITEM_DI = %1")
                               .arg(id));
}

// The values row of a DI, read the same way: the currency and value of the product, the freight
// and the insurance, in that order.
QStringList valores(qint64 id)
{
    return teste::Consulta(QStringLiteral("SELECT CD_MOEDA_NEG, VL_INS_PROD_UNID_NFS, CD_MOEDA_FRETE, VL_FRETE_UNID_NFS, "
                                          "CD_MOEDA_SEGURO, VL_SEGURO_UNID_NFS FROM ITEM_IMPORT_288_INS "
                                          "WHERE ID_ITEM_DI = %1")
                               .arg(id));
}

// eletronica()'s values as stored: each value at seven decimals (10,25 becomes 10,2500000 and 0
// becomes 0,0000000), the empty freight currency left empty.
const QString VALORES = QStringLiteral("220|10,2500000||0,0000000|978|2,0000000");

} // namespace

// Each test function runs on its own database. init builds it and cleanup drops it, so keys and
// rows never carry over between data rows.
class TesteDIInsumoIndividual : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::BancoTeste> m_banco;

private slots:
    void init()
    {
        m_banco = std::make_unique<teste::BancoTeste>();
        for (qint64 id : {INSUMO, OUTRO_INSUMO})
            teste::Insere("INSUMO_ITEM_NFS", {{"ID_INSUMO", id}, {"CD_INT_INSUMO", QStringLiteral("INS")}});
    }
    void cleanup() { m_banco.reset(); }

    // The values row is expected exactly when Decreto-Lei or the suspension is ticked; with
    // neither, as in "nenhuma", nothing is written. The two flags come back as S or N in that
    // order, and the quantity "3,5" as "3,50000".
    void incluiPelasCaixas_data()
    {
        QTest::addColumn<bool>("eletronicaDI");
        QTest::addColumn<bool>("decretoLei");
        QTest::addColumn<bool>("suspensao");
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("valoresGravados");
        const QString eletr = QStringLiteral("501|0812345678||001|1|");
        QTest::newRow("Decreto-Lei") << true << true << false << eletr + "S|N|3,50000" << VALORES;
        // The suspension alone opens the areas the user must fill: their values are kept.
        QTest::newRow("só suspensão") << true << false << true << eletr + "N|S|3,50000" << VALORES;
        QTest::newRow("as duas") << true << true << true << eletr + "S|S|3,50000" << VALORES;
        QTest::newRow("nenhuma") << true << false << false << eletr + "N|N|3,50000" << QString();
        // The older form: NR_DI empty and the parts in NR_DI_ANTIGA, with the same values row as
        // the electronic Decreto-Lei case.
        QTest::newRow("anterior a 1997") << false << true << false
                                         << QStringLiteral("501||961234567123456|001|1|S|N|3,50000") << VALORES;
    }
    void incluiPelasCaixas()
    {
        QFETCH(bool, eletronicaDI);
        QFETCH(bool, decretoLei);
        QFETCH(bool, suspensao);
        QFETCH(QString, linha);
        QFETCH(QString, valoresGravados);
        DocumentoDIIndividual di = eletronicaDI ? eletronica() : antiga();
        di.decretoLei = decretoLei;
        di.suspensao = suspensao;
        // The returned id is the new row's ID_ITEM_DI, the key both reads below filter on.
        const qint64 id = GravaDIIndividual(cn, TabelasDIIndividual::Insumo, INSUMO, di);
        QVERIFY(id > 0);
        QCOMPARE(linhaDI(id), QStringList{linha});
        // An empty expected string stands for no values row at all.
        QCOMPARE(valores(id), valoresGravados.isEmpty() ? QStringList{} : QStringList{valoresGravados});
    }

    // A candidate counts as repeated only when insumo, number in its own form, adição and item all
    // match a stored DI. Each false row differs from a stored one in exactly one of these.
    void repetidas_data()
    {
        QTest::addColumn<qint64>("insumo");
        QTest::addColumn<bool>("eletronicaDI");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("adicao");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("repetida");
        QTest::newRow("mesma eletrônica") << INSUMO << true << "0812345678" << "001" << "1" << true;
        QTest::newRow("mesma antiga") << INSUMO << false << "961234567123456" << "001" << "1" << true;
        QTest::newRow("outra adição") << INSUMO << true << "0812345678" << "002" << "1" << false;
        QTest::newRow("outro item") << INSUMO << true << "0812345678" << "001" << "2" << false;
        QTest::newRow("outro insumo") << OUTRO_INSUMO << true << "0812345678" << "001" << "1" << false;
        // The two forms live in separate columns: one never matches the other.
        QTest::newRow("antiga contra eletrônica") << INSUMO << false << "0812345678" << "001" << "1" << false;
        // The apostrophe is taken as part of the number: the query still runs and finds no match.
        QTest::newRow("apóstrofo") << INSUMO << true << "08'2345678" << "001" << "1" << false;
    }
    void repetidas()
    {
        QFETCH(qint64, insumo);
        QFETCH(bool, eletronicaDI);
        QFETCH(QString, numero);
        QFETCH(QString, adicao);
        QFETCH(QString, item);
        QFETCH(bool, repetida);
        // Both forms are stored first, so each candidate has a stored DI that it either matches or
        // misses by one field.
        QVERIFY(GravaDIIndividual(cn, TabelasDIIndividual::Insumo, INSUMO, eletronica()) > 0);
        QVERIFY(GravaDIIndividual(cn, TabelasDIIndividual::Insumo, INSUMO, antiga()) > 0);
        DocumentoDIIndividual di = eletronicaDI ? eletronica(numero) : antiga(numero);
        di.adicao = adicao;
        di.itemAdicao = item;
        QCOMPARE(DIIndividualRepetida(cn, TabelasDIIndividual::Insumo, insumo, di), repetida);
    }

    // Each pair of box states before and after the alter, which decides whether the values row is
    // updated, deleted, inserted or left absent.
    void alteraLinhaDeValores_data()
    {
        QTest::addColumn<bool>("antes");
        QTest::addColumn<bool>("depois");
        QTest::addColumn<QStringList>("esperado");
        // The new values as stored: 978 with 1,0000000, 220 with 0,5000000, and insurance with no
        // currency and 0,0000000.
        const QString alterados = QStringLiteral("978|1,0000000|220|0,5000000||0,0000000");
        QTest::newRow("existe e marcada: alterada") << true << true << QStringList{alterados};
        QTest::newRow("existe e nenhuma: excluída") << true << false << QStringList{};
        QTest::newRow("não existe e marcada: incluída") << false << true << QStringList{alterados};
        QTest::newRow("não existe e nenhuma: nada") << false << false << QStringList{};
    }
    void alteraLinhaDeValores()
    {
        QFETCH(bool, antes);
        QFETCH(bool, depois);
        QFETCH(QStringList, esperado);
        DocumentoDIIndividual di = eletronica();
        di.decretoLei = antes;
        const qint64 id = GravaDIIndividual(cn, TabelasDIIndividual::Insumo, INSUMO, di);
        QCOMPARE(valores(id).size(), antes ? 1 : 0);

        // The new entry switches to the older form and unticks Decreto-Lei, so the suspension
        // alone decides whether a values row must exist.
        DocumentoDIIndividual novo = antiga(QStringLiteral("95'234567123456"));
        novo.decretoLei = false;
        novo.suspensao = depois;
        novo.moedas = {QStringLiteral("978"), QStringLiteral("220"), QString()};
        novo.valores = {QStringLiteral("1"), QStringLiteral("0,5"), QStringLiteral("0")};
        // Only the row id is passed, so the insumo cannot change. Adição, item and quantity come
        // from eletronica() and stay as they were.
        RegravaDIIndividual(cn, TabelasDIIndividual::Insumo, id, novo);
        // The insumo stays and a quote in a part is data, not SQL.
        QCOMPARE(linhaDI(id), QStringList{QStringLiteral("501||95'234567123456|001|1|N|%1|3,50000")
                                              .arg(depois ? QLatin1Char('S') : QLatin1Char('N'))});
        QCOMPARE(valores(id), esperado);
    }

    // Two DIs of the same insumo: deleting one must take its values row with it and leave the
    // other DI's row untouched.
    void excluiLevaOsValores()
    {
        const qint64 id = GravaDIIndividual(cn, TabelasDIIndividual::Insumo, INSUMO, eletronica());
        const qint64 outra = GravaDIIndividual(cn, TabelasDIIndividual::Insumo, INSUMO, eletronica(QStringLiteral("0912345678")));
        // The delete statement is only built here and then run on the same connection by
        // ExecutaSQL.
        ExecutaSQL(cn, SqlExcluiDIIndividual(TabelasDIIndividual::Insumo, id));
        QCOMPARE(linhaDI(id), QStringList{});
        QCOMPARE(valores(id), QStringList{});
        QCOMPARE(valores(outra), QStringList{VALORES});
    }
};

QTEST_MAIN(TesteDIInsumoIndividual)
#include "tst_diinsumoindividual.moc"
