// The grid event family shared by the declaration pages' grids, on a bare grid: what a row
// change, Enter and Shift do, and the differences a grid passes in.
#include "declaration/EventosGrade.h"
#include "platform/Grade.h"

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
        for (const char* linha : {"\t1\tA\tx", "\t2\tB\ty", "\t3\tC\tz"})
            grade.addItem(QString::fromLatin1(linha));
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
};

QTEST_MAIN(TesteEventosGrade)
#include "tst_eventosgrade.moc"
