// The agreement checks that item pages of both declaration windows share when a further row of
// a stored product or insumo must match it.
#include "database/Recordset.h"
#include "declaration/ConferenciaItem.h"
#include "reference/UnidadeMedida.h"

#include <QSqlField>
#include <QSqlRecord>
#include <QTest>

using namespace vut;

class TesteConferenciaItem : public QObject {
    Q_OBJECT
private slots:
    // Both sides through "##0.00": the typed text against the stored one.
    void aliquotas_data()
    {
        QTest::addColumn<QString>("digitada");
        QTest::addColumn<QString>("armazenada");
        QTest::addColumn<bool>("iguais");
        QTest::newRow("inteiro e duas casas") << "5" << "5,00" << true;
        QTest::newRow("uma casa") << "12,5" << "12,50" << true;
        QTest::newRow("vírgula no fim") << "3," << "3,00" << true;
        QTest::newRow("vazias") << "" << "" << true;
        QTest::newRow("brancos como vazia") << "  " << "" << true;
        QTest::newRow("outra taxa") << "6" << "5,00" << false;
        QTest::newRow("vazia contra taxa") << "" << "5,00" << false;
        QTest::newRow("taxa contra vazia") << "5" << "" << false;
        QTest::newRow("zero contra vazia") << "0" << "" << false;
    }
    void aliquotas()
    {
        QFETCH(QString, digitada);
        QFETCH(QString, armazenada);
        QFETCH(bool, iguais);
        QCOMPARE(AliquotasIguais(digitada, armazenada), iguais);
    }

    // One unit whatever blanks either name has: padded by the table import, spelled with or
    // without its inner blank, a non-breaking space among them. An alter writes the stored name
    // back where the entry chosen is that unit, and the entry otherwise. Rows stored without a
    // unit (a record file's field of blanks) take whichever the clerk chooses.
    void unidades_data()
    {
        QTest::addColumn<QString>("escolhida");
        QTest::addColumn<QString>("armazenada");
        QTest::addColumn<bool>("iguais");
        const QString unidade = QStringLiteral("UNIDADE").leftJustified(50, u' ');
        QTest::newRow("iguais") << "CAIXA" << "CAIXA" << true;
        QTest::newRow("lista com o nome preenchido") << unidade << "UNIDADE" << true;
        QTest::newRow("guardada preenchida") << "UNIDADE" << unidade << true;
        QTest::newRow("branco do meio na lista") << "METRO CUBICO" << "METROCUBICO" << true;
        QTest::newRow("branco do meio guardado") << "METROCUBICO" << " METRO  CUBICO " << true;
        QTest::newRow("espaço inseparável") << QStringLiteral("METRO\u00A0CUBICO") << "METRO CUBICO" << true;
        QTest::newRow("sem unidade") << "" << "  " << true;
        QTest::newRow("prefixo") << "UN" << "UNIDADE" << false;
        QTest::newRow("letra a mais") << "METROS" << "METRO" << false;
        QTest::newRow("caixa das letras") << "caixa" << "CAIXA" << false;
        QTest::newRow("unidade contra nenhuma") << "UN" << "" << false;
        QTest::newRow("unidade contra brancos e espaço inseparável")
            << "UN" << QStringLiteral(" \u00A0 ") << false;
    }
    void unidades()
    {
        QFETCH(QString, escolhida);
        QFETCH(QString, armazenada);
        QFETCH(bool, iguais);
        const bool semUnidade = ChaveUnidade(armazenada).isEmpty();
        QCOMPARE(UnidadesIguais(escolhida, armazenada), iguais || semUnidade);
        QCOMPARE(UnidadesIguais(armazenada, escolhida), iguais || ChaveUnidade(escolhida).isEmpty());
        QCOMPARE(ChaveUnidade(escolhida) == ChaveUnidade(armazenada), iguais);
        QCOMPARE(UnidadeMantida(escolhida, armazenada), iguais ? armazenada : escolhida);
    }

    // What a product's stored rows give a choice to agree with: the first unit a row names, the
    // row being altered left out, and the rows without one, each item once however many
    // destinations share it. Rows are "destination|item|unit".
    void unidadeDasLinhas_data()
    {
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<qint64>("alterada"); // destination, 0: none
        QTest::addColumn<QString>("referencia");
        QTest::addColumn<QList<qint64>>("semUnidade");
        QTest::newRow("primeira sem unidade") << QStringList{"1|1|", "2|2|CAIXA", "3|3|UNIDADE"} << qint64(0)
                                              << "CAIXA" << QList<qint64>{1};
        QTest::newRow("a alterada fica de fora") << QStringList{"1|1|CAIXA", "2|2|", "3|3|  "} << qint64(1) << ""
                                                 << QList<qint64>{2, 3};
        QTest::newRow("outra alterada") << QStringList{"1|1|", "2|2|CAIXA", "3|3|"} << qint64(3) << "CAIXA"
                                        << QList<qint64>{1};
        QTest::newRow("espaço inseparável não é unidade")
            << QStringList{QStringLiteral("1|1|\u00A0 "), "2|2| UNIDADE "} << qint64(0) << " UNIDADE "
            << QList<qint64>{1};
        QTest::newRow("destinos de um item") << QStringList{"1|7|", "2|7|", "3|8|CAIXA"} << qint64(0) << "CAIXA"
                                             << QList<qint64>{7};
        QTest::newRow("nenhuma linha") << QStringList{} << qint64(0) << "" << QList<qint64>{};
    }
    void unidadeDasLinhas()
    {
        QFETCH(QStringList, linhas);
        QFETCH(qint64, alterada);
        QFETCH(QString, referencia);
        QFETCH(QList<qint64>, semUnidade);
        QSqlRecord campos;
        campos.append(QSqlField(QStringLiteral("ID_DEST"), QMetaType(QMetaType::LongLong)));
        campos.append(QSqlField(QStringLiteral("ID_ITEM"), QMetaType(QMetaType::LongLong)));
        campos.append(QSqlField(QStringLiteral("UNIDADE"), QMetaType(QMetaType::QString)));
        QVector<QVariant> valores;
        for (const QString& l : linhas)
            valores << l.section(u'|', 0, 0).toLongLong() << l.section(u'|', 1, 1).toLongLong() << l.section(u'|', 2);
        Recordset rs;
        rs.preenche(campos, valores, linhas.size());
        const UnidadeDasLinhas u = LeUnidadeDasLinhas(rs, {"T", "ID_ITEM", "UNIDADE"}, "ID_DEST", alterada);
        QCOMPARE(u.referencia, referencia);
        QCOMPARE(u.semUnidade, semUnidade);
        QCOMPARE(rs.absolutePosition(), 1); // the current row left where it was
    }

    void mensagens()
    {
        QCOMPARE(MensagemUnidadeDiferente(QStringLiteral("CAIXA"), QStringLiteral("insumo")),
                 QStringLiteral("A unidade de medida informada deve ser CAIXA, que foi informada em outro(s) "
                                "registro(s) deste insumo."));
        QCOMPARE(MensagemAliquotaDiferente(QStringLiteral("IPI"), QStringLiteral("7,5"), QStringLiteral("produto")),
                 QStringLiteral("A alíquota do IPI deve ser 7,50%, que foi informada em outro(s) registro(s) deste "
                                "produto."));
        // A stored text that reads like a placeholder stays as it is.
        QCOMPARE(MensagemUnidadeDiferente(QStringLiteral("%1 UN"), QStringLiteral("produto")),
                 QStringLiteral("A unidade de medida informada deve ser %1 UN, que foi informada em outro(s) "
                                "registro(s) deste produto."));
        QCOMPARE(MensagemNCMDiferente(QStringLiteral("84713012"), QStringLiteral("insumo")),
                 QStringLiteral("A NCM informada deve ser igual a 8471.30.12, que foi informada em outro(s) "
                                "registro(s) deste insumo."));
    }
};

QTEST_MAIN(TesteConferenciaItem)
#include "tst_conferenciaitem.moc"
