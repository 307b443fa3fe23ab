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

// A window with a quantity (1), a rate (7) and its ground, a rate (8) with every switch of its
// binding on and its ground, wired as a page wires its array.
struct Janela {
    teste::Mensagens mensagens;
    QWidget w;
    bool carregando = false;
    MatrizValores m{[this] { return carregando; }};
    plat::CampoMascarado* quantidade = new plat::CampoMascarado;
    plat::CampoMascarado* aliquota = new plat::CampoMascarado;
    plat::CampoTexto* justificativa = new plat::CampoTexto;
    plat::CampoMascarado* outro = new plat::CampoMascarado;
    plat::CampoMascarado* aliquotaPlena = new plat::CampoMascarado;
    plat::CampoTexto* justificativaPlena = new plat::CampoTexto;

    explicit Janela(bool esvazia)
    {
        auto* l = new QVBoxLayout(&w);
        for (QWidget* c : std::initializer_list<QWidget*>{quantidade, aliquota, justificativa, outro, aliquotaPlena,
                                                           justificativaPlena})
            l->addWidget(c);
        ParametrosDecimal p = ParametrosDecimal::Conjunto9_5().recusaZero(MAIOR_QUE_ZERO);
        p.esvaziaZero = esvazia;
        m.decimal(1, quantidade, p);
        m.aliquota(7, aliquota, justificativa);
        m.outro(9, outro);
        CampoAliquota::Ligacao plena;
        plena.justificativa = justificativaPlena;
        plena.esvaziaJustificativa = true;
        plena.verificaFormato = true;
        plena.bloqueiaCheio = true;
        m.aliquota(8, aliquotaPlena, plena);
        HabilitaControle(justificativa, false);
        HabilitaControle(justificativaPlena, false);
        const QList<std::pair<int, plat::CampoTexto*>> elementos = {
            {1, quantidade}, {7, aliquota}, {8, aliquotaPlena}, {9, outro}};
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

    // A rate's binding switches: the leave check, the full block and the emptying of its
    // ground act only where the page asks for them.
    void aliquotaConformeLigacao_data()
    {
        QTest::addColumn<int>("elemento");
        QTest::addColumn<bool>("ligada");
        QTest::newRow("sem as opções") << 7 << false;
        QTest::newRow("com as opções") << 8 << true;
    }
    void aliquotaConformeLigacao()
    {
        QFETCH(int, elemento);
        QFETCH(bool, ligada);
        Janela j(false);
        plat::CampoMascarado* campo = elemento == 7 ? j.aliquota : j.aliquotaPlena;
        plat::CampoTexto* fundamento = elemento == 7 ? j.justificativa : j.justificativaPlena;

        campo->defineTexto(QStringLiteral("123,45"));
        int k = '6';
        j.m.KeyPress(elemento, k);
        QCOMPARE(k, ligada ? 0 : int('6'));
        k = plat::TECLA_BACKSPACE;
        j.m.KeyPress(elemento, k);
        QCOMPARE(k, int(plat::TECLA_BACKSPACE));

        QVERIFY(fundamento->isEnabled());
        fundamento->defineTexto(QStringLiteral("Lei"));
        campo->defineTexto(QString());
        QVERIFY(!fundamento->isEnabled());
        QCOMPARE(fundamento->texto(), ligada ? QString() : QStringLiteral("Lei"));

        campo->setText(QStringLiteral("1234,5"));
        QCOMPARE(j.m.LostFocus(elemento), ligada ? SaidaDecimal::Formato : SaidaDecimal::Aceita);
        QCOMPARE(j.mensagens.textos(),
                 ligada ? QStringList{QStringLiteral("Formato inválido! Devem ser no máximo 3 inteiros e 2 decimais!")}
                        : QStringList());
    }

    // The window's loading flag stops every change step but what a rate derives (its
    // justification box opens and closes with it); cleared, the rules act again.
    void guardaDeCarga()
    {
        Janela j(false);
        j.carregando = true;
        j.quantidade->defineTexto(QStringLiteral("1234567890"));
        j.aliquota->defineTexto(QStringLiteral("1"));
        QCOMPARE(j.quantidade->texto(), QStringLiteral("1234567890"));
        QVERIFY(j.justificativa->isEnabled());
        j.aliquota->defineTexto(QString());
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
