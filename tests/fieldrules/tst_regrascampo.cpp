// The decimal, NCM and product-code entry rules on a small window built from the kit.
#include "ApoioTeste.h"
#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "fieldrules/CampoCodigoProduto.h"
#include "fieldrules/CampoDecimal.h"
#include "fieldrules/CampoNCM.h"
#include "platform/Abas.h"
#include "platform/CampoMascarado.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QVBoxLayout>

namespace {

const QString ZERO = QStringLiteral("Este campo não pode ser igual a zero.");

// Page 0 is an empty "Dados Gerais" page and page 1 holds every field, so the zero refusal can be
// checked to keep page 1 in front.
class JanelaTeste : public QWidget {
public:
    plat::Abas* tabDeclaracao = new plat::Abas(this);
    plat::CampoTexto* txtInicio = new plat::CampoTexto;
    // The decimal field sits between txtInicio and txtFim, so an accepted Tab lands on txtFim,
    // which several tests use as the sign that leaving was allowed.
    plat::CampoMascarado* mskDecimal = new plat::CampoMascarado;
    plat::CampoTexto* txtFim = new plat::CampoTexto;
    plat::CampoMascarado* mskNCM = new plat::CampoMascarado;
    // These output boxes are disabled in the constructor, so only the NCM and product rules write
    // them, and focus never stops on them.
    QLineEdit* txtDescrNCM = new QLineEdit;
    QLineEdit* txtUnidade = new QLineEdit;
    // A second NCM field is bound with a null unit box, to show the rule fills the description
    // alone when no unit box is given.
    plat::CampoMascarado* mskNCMSemUnidade = new plat::CampoMascarado;
    QLineEdit* txtDescrNCM2 = new QLineEdit;
    plat::CampoTexto* txtCodProd = new plat::CampoTexto;
    QLineEdit* txtDescrProd = new QLineEdit;

    JanelaTeste()
    {
        tabDeclaracao->addTab(new QWidget, QStringLiteral("Dados Gerais"));
        auto* pagina = new QWidget;
        auto* l = new QVBoxLayout(pagina);
        for (QWidget* w : std::initializer_list<QWidget*>{txtInicio, mskDecimal, txtFim, mskNCM, txtDescrNCM,
                                                          txtUnidade, mskNCMSemUnidade, txtDescrNCM2,
                                                          txtCodProd, txtDescrProd})
            l->addWidget(w);
        tabDeclaracao->addTab(pagina, QStringLiteral("100% Nacional"));
        (new QVBoxLayout(this))->addWidget(tabDeclaracao);
        for (QLineEdit* e : {txtDescrNCM, txtUnidade, txtDescrNCM2, txtDescrProd})
            e->setEnabled(false);
        // The NCM and product rules are bound once per window here; the decimal rule is bound per
        // test through decimal(), since each test picks its own set.
        vut::CampoNCM::Aplica(mskNCM, {txtDescrNCM, txtUnidade});
        vut::CampoNCM::Aplica(mskNCMSemUnidade, {txtDescrNCM2, nullptr});
        vut::CampoCodigoProduto::Aplica(txtCodProd, txtDescrProd);
    }

    // The wait for an active window is needed before any key events are sent, and page 1 is opened
    // afterwards because every field lives there.
    void mostra()
    {
        show();
        QApplication::setActiveWindow(this);
        QVERIFY(QTest::qWaitForWindowActive(this));
        tabDeclaracao->setTab(1);
    }
};

// Any name other than 13,7, 13,2 or 9,5 falls back to the 3,2 set.
vut::ParametrosDecimal Conjunto(const QString& nome)
{
    if (nome == QLatin1String("13,7"))
        return vut::ParametrosDecimal::Conjunto13_7();
    if (nome == QLatin1String("13,2"))
        return vut::ParametrosDecimal::Conjunto13_2();
    if (nome == QLatin1String("9,5"))
        return vut::ParametrosDecimal::Conjunto9_5();
    return vut::ParametrosDecimal::Conjunto3_2();
}

// Runs one statement with bound values on the connection vut::cn; each test that calls it opens a
// teste::BancoTeste first.
void Insere(const QString& sql, const QVariantList& valores)
{
    vut::ExecutaSQL(vut::cn, vut::Sql(sql, valores));
}

} // namespace

class TesteRegrasCampo : public QObject {
    Q_OBJECT

    std::unique_ptr<JanelaTeste> j;

    // The decimal field of the window with the set; the zero check only when asked.
    plat::CampoMascarado* decimal(const QString& conjunto, bool recusaZero = false)
    {
        auto p = Conjunto(conjunto);
        // Here recusaZero is also given page 1 of tabDeclaracao, which the zero tests check is
        // still in front after the refusal.
        if (recusaZero)
            p.recusaZero(ZERO, {{j->tabDeclaracao, 1}});
        // The rule is bound before the window is shown and the field focused, so it is already
        // active when the field first gains focus.
        vut::CampoDecimal::Aplica(j->mskDecimal, p);
        j->mostra();
        j->mskDecimal->setFocus();
        return j->mskDecimal;
    }

private slots:
    void init() { j = std::make_unique<JanelaTeste>(); }
    void cleanup() { j.reset(); }

    void decimalDigitacao_data()
    {
        QTest::addColumn<QString>("conjunto");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        // Typing past N integer digits with no comma inserts the comma before the extra digit:
        // with set 9,5, the tenth digit of "1234567890" gives "123456789,0".
        QTest::newRow("9,5 dez digitos poem a virgula") << "9,5" << "1234567890" << "123456789,0";
        // After the comma, any digit beyond D decimals is undone, so "1,123456" with 9,5 keeps
        // "1,12345".
        QTest::newRow("9,5 sexta decimal desfeita") << "9,5" << "1,123456" << "1,12345";
        QTest::newRow("9,5 virgula cedo fica") << "9,5" << "12,5" << "12,5";
        QTest::newRow("9,5 cheio pela virgula automatica") << "9,5" << "12345678912345" << "123456789,12345";
        QTest::newRow("9,5 cheio nao aceita mais") << "9,5" << "1234567891234567" << "123456789,12345";
        QTest::newRow("13,7 quatorze digitos") << "13,7" << "12345678901234" << "1234567890123,4";
        QTest::newRow("13,7 oitava decimal desfeita") << "13,7" << "1,12345678" << "1,1234567";
        QTest::newRow("13,7 cheio") << "13,7" << "12345678901234567890123" << "1234567890123,4567890";
        QTest::newRow("13,2 terceira decimal desfeita") << "13,2" << "12,345" << "12,34";
        QTest::newRow("13,2 cheio nao aceita mais") << "13,2" << "1234567890123456" << "1234567890123,45";
        // The 3,2 set puts in its comma at the fourth digit, like the larger sets do at N + 1.
        QTest::newRow("3,2 quarto digito poe a virgula") << "3,2" << "1234" << "123,4";
        QTest::newRow("3,2 terceira decimal desfeita") << "3,2" << "1,234" << "1,23";
        QTest::newRow("letra removida") << "13,2" << "12a" << "12";
        // Signs, points and blanks are dropped as they are typed, and only the digits and the
        // comma are kept.
        QTest::newRow("sinais e ponto nunca entram") << "9,5" << "1-2+3.4 5" << "12345";
        QTest::newRow("meio") << "9,5" << ",5" << ",5";
        QTest::newRow("virgula so") << "13,2" << "," << ",";
        QTest::newRow("segunda virgula desfeita") << "13,2" << "1,2," << "1,2";
    }
    void decimalDigitacao()
    {
        QFETCH(QString, conjunto);
        QFETCH(QString, digitado);
        QFETCH(QString, fica);
        auto* campo = decimal(conjunto);
        QTest::keyClicks(campo, digitado);
        QCOMPARE(campo->texto(), fica);
        // The cursor ends after the last character in every row, even where a comma was inserted
        // or a keystroke was undone.
        QCOMPARE(campo->cursorPosition(), int(fica.size()));
    }

    void decimalCheioSoAceitaBackspace_data()
    {
        QTest::addColumn<QString>("conjunto");
        QTest::addColumn<QString>("cheio");
        QTest::newRow("13,7") << "13,7" << "1234567890123,1234567";
        QTest::newRow("13,2") << "13,2" << "1234567890123,12";
        QTest::newRow("9,5") << "9,5" << "123456789,12345";
    }
    // For sets 13,7, 13,2 and 9,5, a full field refuses any further digit, and Backspace over the
    // whole selection is the way to clear it.
    void decimalCheioSoAceitaBackspace()
    {
        QFETCH(QString, conjunto);
        QFETCH(QString, cheio);
        auto* campo = decimal(conjunto);
        campo->defineTexto(cheio);
        campo->selecionaTudo();
        QTest::keyClick(campo, Qt::Key_5);
        QCOMPARE(campo->texto(), cheio); // refused even with the whole text selected
        QTest::keyClick(campo, Qt::Key_Backspace);
        QCOMPARE(campo->texto(), QString());
    }

    void decimal3_2SemBloqueioDeCheio()
    {
        // The 3,2 set has no such lock: a digit typed over its full, selected text replaces it,
        // leaving "7".
        auto* campo = decimal(QStringLiteral("3,2"));
        campo->defineTexto(QStringLiteral("123,45"));
        campo->selecionaTudo();
        QTest::keyClick(campo, Qt::Key_7);
        QCOMPARE(campo->texto(), QStringLiteral("7"));
    }

    // A paste that is no number leaves the field as it was, without a word.
    void decimalColarRecusado()
    {
        teste::Mensagens m;
        auto* campo = decimal(QStringLiteral("9,5"));
        campo->defineTexto(QStringLiteral("12"));
        QApplication::clipboard()->setText(QStringLiteral("1a"));
        // colaLimitado pastes the clipboard through the rule; here "1a" is not a number, so "12"
        // stays and no box is shown.
        campo->colaLimitado();
        QCOMPARE(campo->texto(), QStringLiteral("12"));
        QCOMPARE(m.quantidade(), 0);
    }

    void decimalZeroAoSair_data()
    {
        QTest::addColumn<QString>("conjunto");
        QTest::addColumn<QString>("valor");
        // Every form of zero here ("0", "0,00", ",0", a lone comma and "00") is refused on leaving
        // when recusaZero is set.
        QTest::newRow("13,7 0") << "13,7" << "0";
        QTest::newRow("13,2 0,00") << "13,2" << "0,00";
        QTest::newRow("9,5 ,0") << "9,5" << ",0";
        QTest::newRow("9,5 virgula so") << "9,5" << ",";
        QTest::newRow("3,2 00") << "3,2" << "00";
    }
    void decimalZeroAoSair()
    {
        QFETCH(QString, conjunto);
        QFETCH(QString, valor);
        teste::Mensagens m;
        auto* campo = decimal(conjunto, true);
        QTest::keyClicks(campo, valor);
        QTest::keyClick(campo, Qt::Key_Tab);
        QCOMPARE(m.textos(), QStringList{ZERO});
        QCOMPARE(m.ultima().icone, plat::Icone::Critico);
        QCOMPARE(m.ultima().titulo, vut::TITULO_SISTEMA);
        // After the refusal, focus stays in the field, page 1 stays in front, and the typed text
        // is kept as it was.
        QCOMPARE(QApplication::focusWidget(), campo);
        QCOMPARE(j->tabDeclaracao->tab(), 1);
        QCOMPARE(campo->texto(), valor);
    }

    // Without recusaZero a zero is not refused: leaving shows nothing and Tab reaches txtFim.
    void decimalZeroAceitoSemVerificacao()
    {
        teste::Mensagens m;
        auto* campo = decimal(QStringLiteral("13,7"));
        QTest::keyClicks(campo, QStringLiteral("0"));
        QTest::keyClick(campo, Qt::Key_Tab);
        QCOMPARE(m.quantidade(), 0);
        QCOMPARE(QApplication::focusWidget(), j->txtFim);
    }

    // An empty field is not taken as zero, so it can be left silently even with recusaZero set.
    void decimalVazioSaiSemMensagem()
    {
        teste::Mensagens m;
        auto* campo = decimal(QStringLiteral("9,5"), true);
        QTest::keyClick(campo, Qt::Key_Tab);
        QCOMPARE(m.quantidade(), 0);
        QCOMPARE(QApplication::focusWidget(), j->txtFim);
    }

    void decimalInteirosDemaisAoSair_data()
    {
        QTest::addColumn<QString>("conjunto");
        QTest::addColumn<QString>("carregado");
        QTest::addColumn<int>("posicaoVirgula");
        QTest::addColumn<QString>("mensagem");
        // Each loaded value has exactly N integer digits and the cursor is put at N, just before
        // the comma; with 9,5, typing 7 turns "123456789,1" into "1234567897,1", one integer digit
        // too many.
        QTest::newRow("9,5") << "9,5" << "123456789,1" << 9
                             << QStringLiteral("Formato inválido! Devem ser no máximo 9 inteiros e 5 decimais!");
        QTest::newRow("13,2") << "13,2" << "1234567890123," << 13
                              << QStringLiteral("Formato inválido! Devem ser no máximo 13 inteiros e 2 decimais!");
        QTest::newRow("13,7") << "13,7" << "1234567890123,1" << 13
                              << QStringLiteral("Formato inválido! Devem ser no máximo 13 inteiros e 7 decimais!");
    }
    void decimalInteirosDemaisAoSair()
    {
        QFETCH(QString, conjunto);
        QFETCH(QString, carregado);
        QFETCH(int, posicaoVirgula);
        QFETCH(QString, mensagem);
        teste::Mensagens m;
        auto* campo = decimal(conjunto, true);
        campo->defineTexto(carregado);
        // One more digit typed in front of the comma is taken; leaving reports the format.
        campo->setCursorPosition(posicaoVirgula);
        QTest::keyClick(campo, Qt::Key_7);
        QCOMPARE(campo->texto(), carregado.left(posicaoVirgula) + QLatin1Char('7') + carregado.mid(posicaoVirgula));
        j->tabDeclaracao->setTab(1);
        QTest::keyClick(campo, Qt::Key_Tab);
        QCOMPARE(m.textos(), QStringList{mensagem});
        QCOMPARE(QApplication::focusWidget(), campo);
    }

    // A number without comma longer than N + D digits gets no automatic comma: a paste of one is
    // refused; put in by code (a stored text), its integer part is all of it, refused on leaving.
    void decimalSemVirgulaLongoDemais()
    {
        teste::Mensagens m;
        auto* campo = decimal(QStringLiteral("9,5"));
        QApplication::clipboard()->setText(QStringLiteral("1234567890123456"));
        // With sixteen digits and no comma, the paste gets no automatic comma and is refused
        // whole, leaving the field empty.
        campo->colaLimitado();
        QCOMPARE(campo->texto(), QString());
        // Written by defineTexto, the same sixteen digits are kept as they are, so the integer
        // part is all sixteen and leaving reports the 9 and 5 format.
        campo->defineTexto(QStringLiteral("1234567890123456"));
        QCOMPARE(campo->texto(), QStringLiteral("1234567890123456"));
        QTest::keyClick(campo, Qt::Key_Tab);
        QCOMPARE(m.textos(),
                 QStringList{QStringLiteral("Formato inválido! Devem ser no máximo 9 inteiros e 5 decimais!")});
        QCOMPARE(QApplication::focusWidget(), campo);
    }

    void decimalFormatoSemFoco_data()
    {
        QTest::addColumn<QString>("conjunto");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("13,7") << "13,7" << "1234,5" << "1.234,5000000";
        QTest::newRow("13,2") << "13,2" << "1234567,5" << "1.234.567,50";
        QTest::newRow("9,5") << "9,5" << "12,5" << "12,50000";
        QTest::newRow("3,2") << "3,2" << ",5" << "0,50";
    }
    void decimalFormatoSemFoco()
    {
        QFETCH(QString, conjunto);
        QFETCH(QString, valor);
        QFETCH(QString, mostrado);
        auto* campo = decimal(conjunto);
        QTest::keyClicks(campo, valor);
        QTest::keyClick(campo, Qt::Key_Tab);
        // Once the field has lost focus, text() shows the set's display format with D decimals and
        // grouping; with 3,2, ",5" is shown as "0,50", while texto() keeps ",5".
        QCOMPARE(campo->text(), mostrado);
        QCOMPARE(campo->texto(), valor);
        campo->setFocus();
        // Focus coming back shows the stored text again and selects all of it.
        QCOMPARE(campo->text(), valor);
        QCOMPARE(campo->selectedText(), valor); // entry selects the whole text
    }

    void decimalValorCarregadoNaoEDesfeito()
    {
        auto* campo = decimal(QStringLiteral("13,2"));
        j->txtFim->setFocus();
        // A value written while the field has no focus keeps its decimals as written and is shown
        // grouped at once.
        campo->defineTexto(QStringLiteral("1234,50"));
        QCOMPARE(campo->texto(), QStringLiteral("1234,50"));
        QCOMPARE(campo->text(), QStringLiteral("1.234,50"));
    }

    void ncmPreencheNoOitavoDigito()
    {
        teste::BancoTeste banco;
        teste::Mensagens m;
        // A single NCM row gives the code a description and a unit, so the lookup below can find
        // it.
        Insere(QStringLiteral("INSERT INTO NCM_ITEM (CD_NCM_PRODUTO, DESCR_NCM_PRODUTO, NM_UNID_MED_EST) "
                              "VALUES (?, ?, ?)"),
               {QStringLiteral("84713012"), QStringLiteral("Máquinas portáteis"), QStringLiteral("UNIDADE")});
        j->mostra();
        j->mskNCM->setFocus();
        QTest::keyClicks(j->mskNCM, QStringLiteral("8471301"));
        // With only seven digits nothing is looked up; the eighth digit triggers the lookup, and
        // texto() returns the code in its masked form.
        QCOMPARE(j->txtDescrNCM->text(), QString());
        QTest::keyClick(j->mskNCM, Qt::Key_2);
        QCOMPARE(j->mskNCM->texto(), QStringLiteral("8471.30.12"));
        QCOMPARE(j->txtDescrNCM->text(), QStringLiteral("Máquinas portáteis"));
        QCOMPARE(j->txtUnidade->text(), QStringLiteral("UNIDADE"));
        QCOMPARE(m.quantidade(), 0);

        // Removing a digit empties both boxes again.
        QTest::keyClick(j->mskNCM, Qt::Key_Backspace);
        QCOMPARE(j->txtDescrNCM->text(), QString());
        QCOMPARE(j->txtUnidade->text(), QString());

        // A code set by code (a lookup, a grid row) fills them too.
        j->mskNCM->defineTexto(QStringLiteral("84713012"));
        QCOMPARE(j->txtDescrNCM->text(), QStringLiteral("Máquinas portáteis"));
        j->txtFim->setFocus();
        j->mskNCM->setFocus();
        QCOMPARE(j->mskNCM->selectedText(), QStringLiteral("8471.30.12")); // entry selects it all
        // The field without a unit box takes the already masked form as well and fills its
        // description.
        j->mskNCMSemUnidade->defineTexto(QStringLiteral("8471.30.12"));
        QCOMPARE(j->txtDescrNCM2->text(), QStringLiteral("Máquinas portáteis"));

        // Emptied by code, the boxes empty too.
        j->mskNCM->defineTexto(QString());
        QCOMPARE(j->txtDescrNCM->text(), QString());
        QCOMPARE(j->txtUnidade->text(), QString());

        // A unit left without a description (a code whose description is blank) goes too.
        j->mskNCM->defineTexto(QStringLiteral("1234"));
        j->txtUnidade->setText(QStringLiteral("KG"));
        j->mskNCM->defineTexto(QString());
        QCOMPARE(j->txtUnidade->text(), QString());
    }

    void ncmNaoEncontrado()
    {
        teste::BancoTeste banco;
        teste::Mensagens m;
        j->mostra();
        j->txtDescrNCM->setText(QStringLiteral("anterior"));
        j->txtUnidade->setText(QStringLiteral("KG"));
        j->mskNCM->setFocus();
        // An eight-digit code with no row shows one critical box and clears the earlier
        // description and unit, while the digits and the focus stay.
        QTest::keyClicks(j->mskNCM, QStringLiteral("99999999"));
        QCOMPARE(m.textos(), QStringList{QStringLiteral("Código NCM não encontrado!")});
        QCOMPARE(m.ultima().icone, plat::Icone::Critico);
        QCOMPARE(j->txtDescrNCM->text(), QString());
        QCOMPARE(j->txtUnidade->text(), QString());
        QCOMPARE(j->mskNCM->digitos(), QStringLiteral("99999999"));
        QCOMPARE(QApplication::focusWidget(), j->mskNCM);
    }

    void codigoProdutoMostraONome()
    {
        teste::BancoTeste banco;
        teste::Mensagens m;
        const QString insere = QStringLiteral("INSERT INTO PRODUTO (CD_INT_PRODUTO, NM_INT_PRODUTO) VALUES (?, ?)");
        Insere(insere, {QStringLiteral("AB"), QStringLiteral("Produto AB")});
        Insere(insere, {QStringLiteral("ABC"), QStringLiteral("Produto ABC")});
        j->mostra();
        j->txtCodProd->setFocus();
        // The name is shown only when exactly one code begins with the text: "AB" matches two
        // codes, "ABC" one, and "ABCD" none.
        QTest::keyClicks(j->txtCodProd, QStringLiteral("AB"));
        QCOMPARE(j->txtDescrProd->text(), QString()); // two codes begin with AB
        QTest::keyClick(j->txtCodProd, Qt::Key_C);
        QCOMPARE(j->txtDescrProd->text(), QStringLiteral("Produto ABC"));
        QTest::keyClick(j->txtCodProd, Qt::Key_D);
        QCOMPARE(j->txtDescrProd->text(), QString());

        // A lowercase code still finds "ABC", so the lookup ignores case.
        j->txtCodProd->defineTexto(QStringLiteral("abc"));
        QCOMPARE(j->txtDescrProd->text(), QStringLiteral("Produto ABC"));

        // An apostrophe is only a character of the code: no product, no error.
        j->txtCodProd->selecionaTudo();
        // The apostrophe is kept in the code as typed, finds no product and shows no message.
        QTest::keyClicks(j->txtCodProd, QStringLiteral("A'B"));
        QCOMPARE(j->txtCodProd->texto(), QStringLiteral("A'B"));
        QCOMPARE(j->txtDescrProd->text(), QString());
        QCOMPARE(m.quantidade(), 0);

        // Emptying the code empties the name; the code box's length limits typing only.
        j->txtCodProd->defineTexto(QStringLiteral("ABC"));
        j->txtCodProd->selecionaTudo();
        QTest::keyClick(j->txtCodProd, Qt::Key_Backspace);
        QCOMPARE(j->txtDescrProd->text(), QString());
        QTest::keyClicks(j->txtCodProd, QString(20, QLatin1Char('Z')));
        // Twenty typed characters stop at COMPRIMENTO; the limit applies to typing only, not to
        // texts written by code.
        QCOMPARE(j->txtCodProd->texto().size(), vut::CampoCodigoProduto::COMPRIMENTO);
    }
};

// QTEST_MAIN creates the application these tests need for their windows, focus and clipboard.
QTEST_MAIN(TesteRegrasCampo)
#include "tst_regrascampo.moc"
