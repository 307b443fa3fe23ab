// Each field rule's judgement on a bare window: asked alone it answers, showing no box and
// changing nothing; leaving the field says the same refusal aloud (its text, icon and title);
// a stored value a fill wrote, passed by with Tab, shows nothing and stays as stored, for the
// include or alter to refuse (RecusaEntrada), once, with the focus on it.
#include "ApoioTeste.h"

#include "core/frmVUTKOR.h"
#include "fieldrules/CampoCNPJ.h"
#include "fieldrules/CampoCoeficienteReducao.h"
#include "fieldrules/CampoDataNotaFiscal.h"
#include "fieldrules/CampoDecimal.h"
#include "fieldrules/CampoInteiro.h"
#include "fieldrules/CampoNumeroDCRE.h"
#include "fieldrules/CampoNumeroDI.h"
#include "fieldrules/Convencoes.h"
#include "platform/CampoMascarado.h"
#include "platform/Foco.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace {

const QString ZERO = QStringLiteral("Este campo não pode ser igual a zero.");

// The window's loading flag, as a declaration's opening sets it: the decimal rules' change step
// then takes a stored value as it comes.
bool g_carregando = false;

// The field under test between two plain ones, in an entry of its own.
struct Janela : QWidget {
    QWidget* entrada = new QWidget;
    plat::CampoTexto* antes = new plat::CampoTexto;
    plat::CampoMascarado* campo = new plat::CampoMascarado;
    plat::CampoTexto* depois = new plat::CampoTexto;

    Janela()
    {
        auto* l = new QVBoxLayout(entrada);
        for (QWidget* w : std::initializer_list<QWidget*>{antes, campo, depois})
            l->addWidget(w);
        (new QVBoxLayout(this))->addWidget(entrada);
    }
};

// The rule named applied to the field.
void Aplica(const QString& regra, plat::CampoMascarado* campo)
{
    if (regra == QLatin1String("decimal 9,5")) {
        vut::CampoDecimal::Aplica(campo, vut::ParametrosDecimal::Conjunto9_5().recusaZero(ZERO).guardaCarga(
                                             [] { return g_carregando; }));
    } else if (regra == QLatin1String("decimal 9,5 que esvazia")) {
        vut::ParametrosDecimal p = vut::ParametrosDecimal::Conjunto9_5().recusaZero(ZERO);
        p.esvaziaZero = true;
        vut::CampoDecimal::Aplica(campo, p);
    } else if (regra == QLatin1String("coeficiente")) {
        vut::CampoCoeficienteReducao::Aplica(campo, {QStringLiteral("fora da faixa"), {}});
    } else if (regra == QLatin1String("DCR-E")) {
        vut::CampoNumeroDCRE::Aplica(campo, {QStringLiteral("ano"), QStringLiteral("sequência"),
                                             QStringLiteral("comprimento"), {}, nullptr, false});
    } else if (regra == QLatin1String("CNPJ")) {
        vut::CampoCNPJ::Aplica(campo, {});
    } else if (regra == QLatin1String("DI")) {
        vut::CampoNumeroDI::Aplica(campo, vut::ParametrosNumeroDI::DI(QStringLiteral("Número da DI inválido."), {}));
    } else if (regra == QLatin1String("data")) {
        vut::CampoDataNotaFiscal::Aplica(campo, {});
    } else if (regra == QLatin1String("inteiro")) {
        vut::CampoInteiro::Aplica(campo, {QStringLiteral("000"), QStringLiteral("maior que zero"), {}});
    }
}

} // namespace

class TesteJulgamentos : public QObject {
    Q_OBJECT

    std::unique_ptr<Janela> j;

    void mostra()
    {
        j->show();
        QApplication::setActiveWindow(j.get());
        QVERIFY(QTest::qWaitForWindowActive(j.get()));
    }

private slots:
    void init() { j = std::make_unique<Janela>(); }
    void cleanup() { j.reset(); }

    void regras_data()
    {
        QTest::addColumn<QString>("regra");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensagem"); // empty: accepted
        QTest::addColumn<int>("icone");
        QTest::addColumn<bool>("tituloDoSistema");
        const int critico = int(plat::Icone::Critico);
        const int exclamacao = int(plat::Icone::Exclamacao);
        QTest::newRow("decimal, zero") << "decimal 9,5" << "0,00" << ZERO << critico << true;
        QTest::newRow("decimal, inteiros demais")
            << "decimal 9,5" << "123456789012345" << "Formato inválido! Devem ser no máximo 9 inteiros e 5 decimais!"
            << critico << true;
        QTest::newRow("decimal, aceito") << "decimal 9,5" << "12,5" << "" << 0 << false;
        QTest::newRow("coeficiente 150") << "coeficiente" << "150,00" << "fora da faixa" << critico << true;
        QTest::newRow("coeficiente 100") << "coeficiente" << "100,00" << "" << 0 << false;
        QTest::newRow("DCR-E, dígito errado")
            << "DCR-E" << "2005123451" << "Número de Registro DCR-E com DV Inválido" << exclamacao << false;
        QTest::newRow("DCR-E, dígito certo") << "DCR-E" << "2005123450" << "" << 0 << false;
        QTest::newRow("CNPJ, dígitos errados") << "CNPJ" << "11222333000180" << "CNPJ inválido." << exclamacao << true;
        QTest::newRow("CNPJ, zeros") << "CNPJ" << "00000000000000" << "CNPJ inválido." << critico << true;
        QTest::newRow("CNPJ, certo") << "CNPJ" << "11222333000181" << "" << 0 << false;
        QTest::newRow("DI, dígito errado") << "DI" << "0812345679" << "Número da DI inválido." << critico << true;
        QTest::newRow("data que não existe") << "data" << "31022009" << "Data inválida." << critico << true;
        QTest::newRow("data antes de 1970")
            << "data" << "15031969" << "Ano da Nota Fiscal deve ser igual ou superior a 1970." << critico << true;
        QTest::newRow("inteiro zero") << "inteiro" << "000" << "maior que zero" << critico << true;
    }
    // Asked alone, then said by the leave step, then passed by quietly as a stored value, then
    // refused by the entry's include.
    void regras()
    {
        QFETCH(QString, regra);
        QFETCH(QString, valor);
        QFETCH(QString, mensagem);
        QFETCH(int, icone);
        QFETCH(bool, tituloDoSistema);
        teste::Mensagens m;
        Aplica(regra, j->campo);
        mostra();
        j->antes->setFocus();

        // Alone: the answer, no box, the text as it was. (Written by code, the value goes through
        // the field's change step as typing would, which may say something of its own first.)
        g_carregando = true;
        j->campo->defineTexto(valor);
        g_carregando = false;
        m.limpa();
        const QString texto = j->campo->texto();
        const std::optional<plat::Recusa> recusa = j->campo->julga();
        QCOMPARE(recusa.has_value(), !mensagem.isEmpty());
        QCOMPARE(m.quantidade(), 0);
        QCOMPARE(j->campo->texto(), texto);
        if (recusa) {
            QCOMPARE(recusa->mensagem, mensagem);
            QCOMPARE(int(recusa->icone), icone);
            QCOMPARE(recusa->titulo, tituloDoSistema ? vut::TITULO_SISTEMA : QString());
        }

        // Left: the same refusal aloud, the focus back.
        j->campo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(j->campo, Qt::Key_Tab);
        QCOMPARE(m.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        if (recusa) {
            QCOMPARE(int(m.ultima().icone), icone);
            QCOMPARE(m.ultima().titulo, recusa->titulo);
            QCOMPARE(QApplication::focusWidget(), j->campo);
        }
        if (!recusa)
            return;

        // Written by a fill as a stored row is, then passed by: nothing shown, nothing changed.
        j->antes->setFocus();
        {
            const plat::Preenchimento carga(j->antes);
            g_carregando = true;
            j->campo->defineTexto(QString());
            j->campo->defineTexto(valor);
            g_carregando = false;
        }
        m.limpa();
        j->campo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(j->campo, Qt::Key_Tab);
        QCOMPARE(m.quantidade(), 0);
        QCOMPARE(QApplication::focusWidget(), j->depois);
        QCOMPARE(j->campo->texto(), texto);

        // The include: one box, the focus on the field.
        QVERIFY(vut::RecusaEntrada(j->entrada));
        QCOMPARE(m.textos(), QStringList{mensagem});
        QCOMPARE(QApplication::focusWidget(), j->campo);
    }

    // A refused zero typed is taken out as the rule asks; a stored one passed by stays for the
    // include to refuse aloud.
    void zeroQueEsvazia()
    {
        teste::Mensagens m;
        Aplica(QStringLiteral("decimal 9,5 que esvazia"), j->campo);
        mostra();
        j->campo->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(j->campo, QStringLiteral("0"));
        QTest::keyClick(j->campo, Qt::Key_Tab);
        QCOMPARE(m.textos(), QStringList{ZERO});
        QCOMPARE(j->campo->texto(), QString());

        j->antes->setFocus();
        {
            const plat::Preenchimento carga(j->antes);
            j->campo->defineTexto(QStringLiteral("0,00000"));
        }
        m.limpa();
        j->campo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(j->campo, Qt::Key_Tab);
        QCOMPARE(m.quantidade(), 0);
        QCOMPARE(j->campo->texto(), QStringLiteral("0,00000"));
        QVERIFY(vut::RecusaEntrada(j->entrada));
        QCOMPARE(m.textos(), QStringList{ZERO});
    }
};

QTEST_MAIN(TesteJulgamentos)
#include "tst_julgamentos.moc"
