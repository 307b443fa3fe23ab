// The grid event family shared by the declaration pages' grids, on a bare grid: what a row
// change, Enter and Shift do, and the differences a grid passes in.
#include "declaration/EventosGrade.h"
#include "platform/Grade.h"
#include "platform/Lista.h"

#include <QApplication>
#include <QTest>

using namespace vut;

namespace {

struct Bancada {
    plat::Grade grade;
    bool foco = false;
    bool suspensa = false;
    QList<int> cargas; // the row current at each row load
    EventosGrade* eventos = nullptr;

    explicit Bancada(bool comSuspensao)
    {
        grade.setCols(4);
        grade.setRows(1);
        DiferencasGrade d;
        d.focoGrade = &foco;
        d.carregaLinha = [this] {
            if (eventos->podeCarregar())
                cargas << grade.row();
        };
        if (comSuspensao)
            d.suspendeMudanca = [this] { return suspensa; };
        eventos = new EventosGrade(&grade, d);
        grade.addItems({{"", "1", "A", "x"}, {"", "2", "B", "y"}, {"", "3", "C", "z"}});
        grade.show();
    }
};

} // namespace

class TesteEventosGrade : public QObject {
    Q_OBJECT
private slots:
    // A row made current by code loads it, the focus flag set on the way; a grid that passes
    // a suspension only sets the flag meanwhile.
    void mudancaDeLinha()
    {
        Bancada b(true);
        b.grade.setRow(1);
        QCOMPARE(b.cargas, QList<int>{1});
        QVERIFY(b.foco);

        b.suspensa = true;
        b.foco = false;
        b.grade.setRow(3);
        QCOMPARE(b.cargas, QList<int>{1});
        QVERIFY(b.foco);
        b.suspensa = false;
        b.grade.setRow(2);
        QCOMPARE(b.cargas, (QList<int>{1, 2}));
    }

    // Emptying the grid loads nothing, and a grid without data rows loads nothing either.
    void esvaziar()
    {
        Bancada b(false);
        b.grade.setRow(2);
        b.cargas.clear();
        b.eventos->esvazia();
        QCOMPARE(b.grade.rows(), 1);
        QCOMPARE(b.cargas, QList<int>());
        b.eventos->RowColChange();
        QCOMPARE(b.cargas, QList<int>());
    }

    // Enter loads the row from KeyDown and again from KeyPress; Shift moves to column 0,
    // which loads the row through the cell change.
    void teclas()
    {
        Bancada b(false);
        b.grade.setRow(2);
        b.grade.setCol(2);
        b.grade.setFocus();
        b.cargas.clear();
        QTest::keyClick(&b.grade, Qt::Key_Return);
        QCOMPARE(b.cargas, (QList<int>{2, 2}));

        b.cargas.clear();
        QTest::keyClick(&b.grade, Qt::Key_Shift, Qt::ShiftModifier);
        QCOMPARE(b.grade.col(), 0);
        QCOMPARE(b.cargas, QList<int>{2});
        QCOMPARE(b.grade.colSel(), 3);
    }

    // A reload under the guard makes row 1 current without the row change's work: the focus
    // flag stays down and no row loads; afterwards the grid behaves as before.
    void cargaSemLinha()
    {
        Bancada b(false);
        b.grade.setRow(3);
        b.cargas.clear();
        b.foco = false;
        b.eventos->semCarregarLinha([&b] {
            b.eventos->esvazia();
            b.grade.addItem({"", "9", "Z", "w"});
            b.grade.addItem({"", "8", "Y", "v"});
            b.grade.setRow(1);
        });
        QCOMPARE(b.grade.row(), 1);
        QCOMPARE(b.cargas, QList<int>());
        QVERIFY(!b.foco);
        b.grade.setRow(2);
        QCOMPARE(b.cargas, QList<int>{2});
        QVERIFY(b.foco);
    }

    // A row load choosing its row's entry: the flag is up while the list's rule runs, which
    // runs only when the entry changes, and down afterwards, found or not.
    void escolhaDaLinha()
    {
        plat::Lista lista;
        for (int i = 0; i < 3; ++i) {
            lista.addItem(QStringLiteral("ins%1").arg(i));
            lista.setItemData(lista.newIndex(), 10 + i);
        }
        bool zeraId = false;
        QList<bool> vistos; // the flag at each run of the list's rule
        connect(&lista, &plat::Lista::Click, &lista, [&] { vistos << zeraId; });
        QVERIFY(EscolheChaveDaLinha(&lista, 11, zeraId));
        QCOMPARE(lista.listIndex(), 1);
        QCOMPARE(vistos, QList<bool>{true});
        QVERIFY(!zeraId);
        QVERIFY(EscolheChaveDaLinha(&lista, 11, zeraId));
        QCOMPARE(vistos, QList<bool>{true});
        QVERIFY(!EscolheChaveDaLinha(&lista, 99, zeraId));
        QCOMPARE(lista.listIndex(), 1);
        QVERIFY(!zeraId);
    }

    // Choices given to empty lists while kept: made once the lists are filled, the flag up
    // meanwhile; the latest text counts, a list chosen or cleared since keeps none, a text
    // the list lacks leaves its last entry, and nothing is kept once refaz has run.
    void escolhasAdiadas_data()
    {
        QTest::addColumn<QStringList>("passos"); // "texto" given to EscolheNaLista, "-" a clearing
        QTest::addColumn<QString>("escolhida"); // after refaz, empty for none
        QTest::newRow("uma") << QStringList{" B "} << "B";
        QTest::newRow("a última") << QStringList{"A", "C"} << "C";
        QTest::newRow("limpa depois") << QStringList{"B", "-"} << "";
        QTest::newRow("limpa antes") << QStringList{"-", "B"} << "B";
        QTest::newRow("texto ausente") << QStringList{"Z"} << "C";
        QTest::newRow("nenhuma") << QStringList{} << "";
    }
    void escolhasAdiadas()
    {
        QFETCH(QStringList, passos);
        QFETCH(QString, escolhida);
        plat::Lista lista;
        bool carregando = false;
        QList<bool> vistos; // the flag at each choice made after the fill
        bool cheia = false;
        connect(&lista, &plat::Lista::Click, &lista, [&] {
            if (cheia)
                vistos << carregando;
        });
        {
            EscolhasAdiadas escolhas;
            for (const QString& p : passos) {
                if (p == QLatin1String("-"))
                    lista.setListIndex(-1);
                else
                    EscolheNaLista(&lista, p);
            }
            QCOMPARE(lista.listIndex(), -1);
            for (const char* t : {"A", "B", "C"})
                lista.addItem(QString::fromLatin1(t));
            cheia = true;
            escolhas.refaz(carregando);
            QVERIFY(!carregando);
            QCOMPARE(lista.texto(), escolhida);
            QVERIFY(!vistos.contains(false));
            QCOMPARE(vistos.isEmpty(), escolhida.isEmpty());
            // Past refaz a choice on an emptied list is no longer kept.
            lista.clear();
            EscolheNaLista(&lista, QStringLiteral("A"));
        }
        lista.addItem(QStringLiteral("A"));
        QCOMPARE(lista.listIndex(), -1);
    }

    // A row's unit chosen in one click: the entry that is the name trimmed, else the first that
    // is the same unit; none for a unit no entry is, or for no unit, where the last entry once
    // stood in. Given to a list not yet filled, the same rule chooses once it is.
    void unidadeDaLinha_data()
    {
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<int>("escolhida");
        QTest::newRow("preenchida pela importação") << "UNIDADE" << 2;
        QTest::newRow("a do mesmo nome antes da gêmea") << "METRO CUBICO" << 4;
        QTest::newRow("gêmea sem o branco") << "METROCUBICO" << 1;
        QTest::newRow("outros brancos, a primeira") << " METRO  CUBICO" << 1;
        QTest::newRow("prefixo de outra") << "UN" << 3;
        QTest::newRow("ausente") << "LITRO" << -1;
        QTest::newRow("sem unidade") << "" << -1;
        QTest::newRow("brancos") << "   " << -1;
    }
    void unidadeDaLinha()
    {
        QFETCH(QString, unidade);
        QFETCH(int, escolhida);
        const QStringList entradas{QStringLiteral("CAIXA").leftJustified(50, u' '), QStringLiteral("METROCUBICO"),
                                   QStringLiteral("UNIDADE").leftJustified(50, u' '), QStringLiteral("UN"),
                                   QStringLiteral("METRO CUBICO")};
        for (const bool adiada : {false, true}) {
            plat::Lista lista;
            int cliques = 0;
            connect(&lista, &plat::Lista::Click, &lista, [&cliques] { ++cliques; });
            if (adiada) {
                EscolhasAdiadas escolhas;
                EscolheUnidadeNaLista(&lista, unidade);
                for (const QString& e : entradas)
                    lista.addItem(e);
                bool carregando = false;
                escolhas.refaz(carregando);
            } else {
                for (const QString& e : entradas)
                    lista.addItem(e);
                lista.setListIndex(entradas.size() - 1); // what an earlier row left
                cliques = 0;
                EscolheUnidadeNaLista(&lista, unidade);
            }
            QCOMPARE(lista.listIndex(), escolhida);
            QCOMPARE(cliques, 1);
        }
    }
};

QTEST_MAIN(TesteEventosGrade)
#include "tst_eventosgrade.moc"
