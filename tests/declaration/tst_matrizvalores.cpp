// The value-field array both declaration windows bind: the same dispatch under another
// window's loading flag, zero message and emptying choice, on a small test window.
#include "ApoioTeste.h"

#include "core/FuncoesJanela.h"
#include "declaration/MatrizValores.h"
#include "platform/CampoMascarado.h"
#include "platform/CampoTexto.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

using namespace vut;

namespace {

const QString MAIOR_QUE_ZERO = QStringLiteral("Campo deve ser maior que zero.");

// A window with a quantity (1), a rate (7) and its ground, wired as a page wires its array.
struct Janela {
    teste::Mensagens mensagens;
    QWidget w;
    bool carregando = false;
    MatrizValores m{[this] { return carregando; }};
    plat::CampoMascarado* quantidade = new plat::CampoMascarado;
    plat::CampoMascarado* aliquota = new plat::CampoMascarado;
    plat::CampoTexto* justificativa = new plat::CampoTexto;
    plat::CampoMascarado* outro = new plat::CampoMascarado;

    explicit Janela(bool esvazia)
    {
        auto* l = new QVBoxLayout(&w);
        for (QWidget* c : std::initializer_list<QWidget*>{quantidade, aliquota, justificativa, outro})
            l->addWidget(c);
        ParametrosDecimal p = ParametrosDecimal::Conjunto9_5().recusaZero(MAIOR_QUE_ZERO);
        p.esvaziaZero = esvazia;
        m.decimal(1, quantidade, p);
        m.aliquota(7, aliquota, justificativa);
        m.outro(9, outro);
        HabilitaControle(justificativa, false);
        const QList<std::pair<int, plat::CampoTexto*>> elementos = {{1, quantidade}, {7, aliquota}, {9, outro}};
        for (const auto& [i, c] : elementos) {
            QObject::connect(c, &plat::CampoTexto::Change, &w, [this, i = i] { m.Change(i); });
            QObject::connect(c, &plat::CampoTexto::KeyPress, &w, [this, i = i](int& k) { m.KeyPress(i, k); });
        }
        w.show();
    }
};

} // namespace

class TesteMatrizValores : public QObject {
    Q_OBJECT
private slots:
    // The zero refused with the window's own message; the text kept or taken out as bound.
    void zeroConformeLigacao_data()
    {
        QTest::addColumn<bool>("esvazia");
        QTest::newRow("kept") << false;
        QTest::newRow("emptied") << true;
    }
    void zeroConformeLigacao()
    {
        QFETCH(bool, esvazia);
        Janela j(esvazia);
        j.quantidade->defineTexto(QStringLiteral("0,000"));
        QCOMPARE(j.m.LostFocus(1), SaidaDecimal::Zero);
        QCOMPARE(j.mensagens.textos(), QStringList{MAIOR_QUE_ZERO});
        QCOMPARE(j.quantidade->texto(), esvazia ? QString() : QStringLiteral("0,000"));

        j.mensagens.limpa();
        j.quantidade->setText(QStringLiteral("1234567890,1"));
        QCOMPARE(j.m.LostFocus(1), SaidaDecimal::Formato);
        QCOMPARE(j.mensagens.textos(),
                 QStringList{QStringLiteral("Formato inválido! Devem ser no máximo 9 inteiros e 5 decimais!")});
        // Rates and other elements have no leave check here.
        j.aliquota->defineTexto(QStringLiteral("0"));
        QCOMPARE(j.m.LostFocus(7), SaidaDecimal::Aceita);
        QCOMPARE(j.m.LostFocus(9), SaidaDecimal::Aceita);
    }

    // The window's loading flag stops every change step; cleared, the rules act again.
    void guardaDeCarga()
    {
        Janela j(false);
        j.carregando = true;
        j.quantidade->defineTexto(QStringLiteral("1234567890"));
        j.aliquota->defineTexto(QStringLiteral("1"));
        QCOMPARE(j.quantidade->texto(), QStringLiteral("1234567890"));
        QVERIFY(!j.justificativa->isEnabled());
        QVERIFY(!j.m.Change(1));
        j.carregando = false;
        j.quantidade->defineTexto(QStringLiteral("1234567891"));
        QCOMPARE(j.quantidade->texto(), QStringLiteral("123456789,1"));
        j.aliquota->defineTexto(QStringLiteral("12"));
        QVERIFY(j.justificativa->isEnabled());
    }

    // The blank, point and signs dropped in every element, also in one without a rule.
    void teclasRecusadas()
    {
        Janela j(false);
        for (int elemento : {1, 7, 9})
            for (int tecla : {' ', '.', '-', '+'}) {
                int k = tecla;
                j.m.KeyPress(elemento, k);
                QCOMPARE(k, 0);
            }
        int k = '5';
        j.m.KeyPress(9, k);
        QCOMPARE(k, int('5'));
    }
};

QTEST_MAIN(TesteMatrizValores)
#include "tst_matrizvalores.moc"
