// The general data page of the individual window as a clerk fills it: the keys each field
// takes, what it does as it is typed and when it is left (message, icon, title, pages, focus,
// text kept).
#include "AmbienteIndividual.h"
#include "ApoioTeste.h"

#include "core/Estado.h"
#include "core/FuncoesJanela.h"
#include "database/AcessoDados.h"
#include "individual/frmVUTindividualNovo.h"
#include "platform/Abas.h"
#include "platform/CampoMascarado.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"

#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTest>

using namespace vut;

namespace {

// The declaration key used only by declaracaoArmazenada: it goes into ID_VUT_MICRO in each of the
// three inserted rows and is then passed to abre, so the window loads exactly those rows.
const QString ID = QStringLiteral("00003/09");

// Each test builds its own Ambiente on the stack. Its windows and recorded messages therefore
// start from that test's own construction and not from an earlier case.
struct Ambiente : teste::AmbienteIndividual {
    // A new declaration; the values' "Retificação" page open and the process number usable, as
    // the retificação and restitution boxes leave them.
    frmVUTindividualNovo* nova()
    {
        frmVUTindividualNovo* j = AmbienteIndividual::nova();
        j->tabValores->setEnabled(true);
        j->tabValores->setTabEnabled(1, true);
        // executaCaso checks after each numeroVUT and processo case that page 1 of tabValores is
        // still in front, and paginasDaFalha expects it to stay there. Both rely on this page
        // being selected before any typing.
        j->tabValores->setTab(1);
        // Without this, the processo cases could not type into that field at all.
        HabilitaControle(j->mskDadosGerais[3], true);
        return j;
    }

    // "icone|texto" of every message, all titled with the system's name.
    QStringList vistas() const
    {
        // Messages are read in the order they were raised. Two identical messages therefore give
        // two equal entries, as in the CNPJ rows that expect one message when the field completes
        // and another when it is left.
        QStringList r;
        for (const plat::PedidoMensagem& m : mensagens.lista()) {
            // A wrong title is added as its own entry just before the message. The QCOMPARE
            // against the expected list then fails and prints the title, instead of the title
            // being silently ignored.
            if (m.titulo != QLatin1String("VUT - Vutaneira"))
                r << QStringLiteral("título errado: ") + m.titulo;
            r << teste::TextoIcone(m.icone) + QLatin1Char('|') + m.texto;
        }
        return r;
    }
};

// In executaCaso a local QString is also named campo, so there this helper has to be called as
// ::campo.
QWidget* campo(frmVUTindividualNovo* j, const QString& nome) { return teste::AmbienteIndividual::campo(j, nome); }

// The field's value: a masked field's digits, a text box's text.
QString valor(QWidget* w)
{
    // qobject_cast returns null for any widget that is not a CampoMascarado. The code then falls
    // through to the text-box branch.
    if (auto* m = qobject_cast<plat::CampoMascarado*>(w))
        return m->digitos();
    // static_cast does no check. Every field named in a table that is not masked must really be a
    // CampoTexto.
    return static_cast<plat::CampoTexto*>(w)->texto();
}

void digita(QWidget* w, const QString& texto)
{
    // A real click, four pixels in from the left edge, gives w the focus through the mouse. The
    // field's own focus handling runs as it would for a clerk, and the keys that follow go to w.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2));
    // A letter the keyboard map of the test lacks (an accented one) comes as its text alone.
    for (QChar c : texto) {
        // ASCII characters are sent as key presses through toLatin1; anything else goes as a
        // text-only event. For the série row "a -ç1", the keys a, space, hyphen and 1 are pressed,
        // while ç arrives as text with Key_unknown.
        if (c.unicode() < 128)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void clicaPagina(plat::Abas* abas, int pagina)
{
    QTabBar* barra = abas->tabBar();
    // Clicking the tab's centre goes through the tab bar as a clerk's click would, unlike setTab.
    // paginasDaFalha relies on this difference: a click can be held back by a failed check on
    // leaving.
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(pagina).center());
}

// Back to the field before, so a focus sent elsewhere by a failure tells from the way out.
void sai(QWidget* w)
{
    // Whether the rule lets the focus go or keeps it on w, the result is what the foco column of
    // each table checks.
    QTest::keyClick(w, Qt::Key_Backtab, Qt::ShiftModifier);
}

// The expected entries take the same "icone|texto" shape that vistas builds. fromUtf8 keeps
// accented words such as "inválido" intact.
QString critico(const char* texto) { return QStringLiteral("critico|") + QString::fromUtf8(texto); }
QString exclamacao(const char* texto) { return QStringLiteral("exclamacao|") + QString::fromUtf8(texto); }

// Both numbers pass the usual mod-11 CNPJ check. Weights 5,4,3,2,9,8,7,6,5,4,3,2 over 112223330001
// sum to 102; 102 mod 11 is 3, and 11−3 gives 8. The second digit's sum is 120; 120 mod 11 is 10,
// which gives 1.
const char* CNPJ_VALIDO = "11222333000181";
// Weights 10 down to 2 over 529982247 sum to 295; 295 mod 11 is 9, so the first check digit is
// 11−9=2. The second sum is 347; 347 mod 11 is 6, which gives 5. The "dígito errado" CPF row
// changes only that last 5.
const char* CPF_VALIDO = "52998224725";

} // namespace

// Each table test is a pair: a *_data slot that calls colunas and adds rows, and a slot of the
// same name that runs executaCaso once per row. The other slots drive the window directly.
class TesteCamposDadosGerais : public QObject {
    Q_OBJECT

    // One case of a table: other fields written first (name=value), keys typed into `campo`,
    // left or not; then the messages, the field with the focus, the value of `campo`, and the
    // pages in front (tabDeclaracao 0 always; tabValores 1 for the retificação numbers).
    void colunas()
    {
        // The order of these columns fixes the order of the values written after each newRow. A
        // row with its values out of order would be read into the wrong columns.
        QTest::addColumn<QStringList>("antes");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<bool>("deixa");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QString>("foco"); // empty: the focus went on, off the field
        QTest::addColumn<QString>("resultado");
    }

    // Must run inside a slot whose *_data called colunas, because each QFETCH needs its column to
    // exist.
    void executaCaso()
    {
        QFETCH(QStringList, antes);
        QFETCH(QString, campo);
        QFETCH(QString, teclas);
        QFETCH(bool, deixa);
        QFETCH(QStringList, mensagens);
        QFETCH(QString, foco);
        QFETCH(QString, resultado);

        Ambiente a;
        frmVUTindividualNovo* j = a.nova();
        for (const QString& par : antes) {
            // The name is split at the first '=', so "emissao=10032009" writes 10032009 into the
            // emissao field.
            const qsizetype igual = par.indexOf(QLatin1Char('='));
            auto* outro = static_cast<plat::CampoTexto*>(::campo(j, par.left(igual)));
            // "restituicao" is the only name handled differently. Its value is ignored, and the
            // restitution box is checked instead of text being written, so the tables give it as
            // "restituicao=".
            if (par.left(igual) == QLatin1String("restituicao"))
                j->ChkSimRest->setValue(plat::MARCADO);
            else
                outro->defineTexto(par.mid(igual + 1));
        }
        // Writing a field runs its rules too, as paginasDaFalha shows, so every prefilled value
        // must pass them. This check also makes sure any message compared below comes only from
        // the typing and leaving.
        QCOMPARE(a.vistas(), QStringList());

        QWidget* w = ::campo(j, campo);
        digita(w, teclas);
        if (deixa)
            sai(w);
        QCOMPARE(a.vistas(), mensagens);
        // An empty foco only requires that the focus left w. Otherwise it names where it must be.
        // For example, serie after leaving a valid emissao is where Backtab lands, while saida
        // after leaving emissao shows that the date rule moved the focus.
        if (foco.isEmpty())
            QVERIFY(QApplication::focusWidget() != w);
        else
            QCOMPARE(QApplication::focusWidget(), ::campo(j, foco));
        // The value shows what the field let in. The account keys "12ab-3" leave "123", and "123x"
        // becomes "123X".
        QCOMPARE(valor(w), resultado);
        QCOMPARE(j->tabDeclaracao->tab(), 0);
        if (campo == QLatin1String("numeroVUT") || campo == QLatin1String("processo"))
            QCOMPARE(j->tabValores->tab(), 1);
    }

private slots:
    void empresa_data()
    {
        colunas();
        const QString invalido = critico("CNPJ inválido.");
        // Fourteen zeros are refused with a critical message as soon as the field completes,
        // without leaving it. Leaving it afterwards raises the same message a second time, as the
        // next row expects.
        QTest::newRow("zeros digitados") << QStringList() << "cnpj" << "00000000000000" << false
                                         << QStringList{invalido} << "cnpj" << "00000000000000";
        QTest::newRow("zeros deixados") << QStringList() << "cnpj" << "00000000000000" << true
                                        << QStringList{invalido, invalido} << "cnpj" << "00000000000000";
        // A wrong check digit raises a warning instead of a critical message. Incomplete numbers
        // pass while typing and are warned about only when the field is left.
        QTest::newRow("dígito errado") << QStringList() << "cnpj" << "11222333000182" << false
                                       << QStringList{exclamacao("CNPJ inválido.")} << "cnpj" << "11222333000182";
        QTest::newRow("válido") << QStringList() << "cnpj" << CNPJ_VALIDO << true << QStringList() << "" << CNPJ_VALIDO;
        QTest::newRow("incompleto passa ao digitar") << QStringList() << "cnpj" << "1122233300018" << false
                                                     << QStringList() << "cnpj" << "1122233300018";
        QTest::newRow("incompleto deixado") << QStringList() << "cnpj" << "1122233300018" << true
                                            << QStringList{exclamacao("CNPJ inválido.")} << "cnpj" << "1122233300018";
        QTest::newRow("em branco") << QStringList() << "cnpj" << "" << true << QStringList() << "" << "";
        // Letters never enter, so "ab" leaves the field empty, and an empty field passes like the
        // blank row.
        QTest::newRow("letras não entram") << QStringList() << "cnpj" << "ab" << true << QStringList() << "" << "";
    }
    void empresa() { executaCaso(); }

    void inscricaoEstadual_data()
    {
        colunas();
        const QString zerada = critico("Inscrição Estadual não pode ser zerada.");
        const QString invalida = critico("Inscrição Estadual Inválida.");
        // Seven digits pass while typing but are refused when the field is left, while eight pass
        // both times.
        QTest::newRow("sete dígitos ao digitar") << QStringList() << "inscricao" << "1234567" << false << QStringList()
                                                 << "inscricao" << "1234567";
        QTest::newRow("sete dígitos deixados") << QStringList() << "inscricao" << "1234567" << true
                                               << QStringList{invalida} << "inscricao" << "1234567";
        QTest::newRow("oito dígitos") << QStringList() << "inscricao" << "12345678" << true << QStringList() << ""
                                      << "12345678";
        // Fourteen zeros are refused on completion, while thirteen raise nothing while typing. A
        // single "0" is refused on leaving with the zero message, not the length message.
        QTest::newRow("catorze zeros") << QStringList() << "inscricao" << "00000000000000" << false
                                       << QStringList{zerada} << "inscricao" << "00000000000000";
        QTest::newRow("treze zeros ao digitar") << QStringList() << "inscricao" << "0000000000000" << false
                                                << QStringList() << "inscricao" << "0000000000000";
        QTest::newRow("zero deixado") << QStringList() << "inscricao" << "0" << true << QStringList{zerada}
                                      << "inscricao" << "0";
        QTest::newRow("letra recusada") << QStringList() << "inscricao" << "12a345678" << true << QStringList() << ""
                                        << "12345678";
        // The field holds at most fourteen digits, so the fifteenth key is dropped and
        // "123456789012345" keeps "12345678901234".
        QTest::newRow("décimo quinto dígito") << QStringList() << "inscricao" << "123456789012345" << false
                                              << QStringList() << "inscricao" << "12345678901234";
    }
    void inscricaoEstadual() { executaCaso(); }

    void pagamento_data()
    {
        colunas();
        const QString conta = critico("Conta-Corrente inválida.");
        // The account takes digits and X, with a small x turned into a capital. An account that is
        // only X, starts with X, is all zeros, or is "0X" is refused, and other letters and the
        // hyphen are dropped.
        QTest::newRow("conta com x pequeno") << QStringList() << "conta" << "123x" << true << QStringList() << ""
                                             << "123X";
        QTest::newRow("conta X só") << QStringList() << "conta" << "x" << true << QStringList{conta} << "conta" << "X";
        QTest::newRow("conta que começa por X") << QStringList() << "conta" << "X12" << true << QStringList{conta}
                                                << "conta" << "X12";
        QTest::newRow("conta de zeros") << QStringList() << "conta" << "000" << true << QStringList{conta} << "conta"
                                        << "000";
        QTest::newRow("conta 0X") << QStringList() << "conta" << "0X" << true << QStringList{conta} << "conta" << "0X";
        QTest::newRow("conta sem outras letras") << QStringList() << "conta" << "12ab-3" << true << QStringList() << ""
                                                 << "123";
        // The bank takes at most three digits and no letters, so "0011" keeps "001" and "a1b2"
        // keeps "12". All zeros are refused.
        QTest::newRow("banco de zeros") << QStringList() << "banco" << "000" << true
                                        << QStringList{critico("Banco inválido.")} << "banco" << "000";
        QTest::newRow("banco sem letras") << QStringList() << "banco" << "a1b2" << true << QStringList() << "" << "12";
        QTest::newRow("banco de quatro dígitos") << QStringList() << "banco" << "0011" << true << QStringList() << ""
                                                 << "001";
        // Unlike the account, the agency drops x, so "12x3" keeps "123". A lone zero is refused.
        QTest::newRow("agência zero") << QStringList() << "agencia" << "0" << true
                                      << QStringList{critico("Agência inválida.")} << "agencia" << "0";
        QTest::newRow("agência sem x") << QStringList() << "agencia" << "12x3" << true << QStringList() << "" << "123";
    }
    void pagamento() { executaCaso(); }

    void numeroNota_data()
    {
        colunas();
        const QString invalido = critico("Número da Nota Fiscal inválido.");
        // The invoice number holds six digits, so the seventh is dropped. "0" and six zeros are
        // refused, and letters and commas never enter.
        QTest::newRow("sétimo dígito") << QStringList() << "numero" << "1234567" << false << QStringList() << "numero"
                                       << "123456";
        QTest::newRow("zero") << QStringList() << "numero" << "0" << true << QStringList{invalido} << "numero" << "0";
        QTest::newRow("seis zeros") << QStringList() << "numero" << "000000" << true << QStringList{invalido}
                                    << "numero" << "000000";
        QTest::newRow("letras não entram") << QStringList() << "numero" << "1a2,3" << true << QStringList() << ""
                                           << "123";
    }
    void numeroNota() { executaCaso(); }

    // The value stays the typed digits; the display format shows only while the field is left.
    void numeroNotaExibido()
    {
        Ambiente a;
        frmVUTindividualNovo* j = a.nova();
        // This is the invoice number field; declaracaoArmazenada reads the stored number "12" from
        // the same index.
        plat::CampoMascarado* numero = j->mskDadosGeraisIndividual[3];
        digita(numero, QStringLiteral("1234"));
        QCOMPARE(numero->text(), QStringLiteral("1234"));
        sai(numero);
        // Once the field is left, the display pads to six digits and groups them by three, so 1234
        // shows as 001.234. texto() still gives the typed digits.
        QCOMPARE(numero->text(), QStringLiteral("001.234"));
        QCOMPARE(numero->texto(), QStringLiteral("1234"));
        // Clicking back into the field brings back the plain digits for editing, and none of these
        // steps raises a message.
        QTest::mouseClick(numero, Qt::LeftButton);
        QCOMPARE(numero->text(), QStringLiteral("1234"));
        QCOMPARE(a.mensagens.quantidade(), 0);
    }

    void serie_data()
    {
        colunas();
        const QString invalida = critico("Série da Nota Fiscal inválida.");
        // Letters are turned into capitals and the field holds five characters, so "abcdef" keeps
        // "ABCDE". Spaces, hyphens and ç are dropped, so "a -ç1" keeps "A1", and "0" and "000" are
        // refused.
        QTest::newRow("a1") << QStringList() << "serie" << "a1" << true << QStringList() << "" << "A1";
        QTest::newRow("zero") << QStringList() << "serie" << "0" << true << QStringList{invalida} << "serie" << "0";
        QTest::newRow("três zeros") << QStringList() << "serie" << "000" << true << QStringList{invalida} << "serie"
                                    << "000";
        QTest::newRow("sem branco, hífen nem acento") << QStringList() << "serie" << "a -ç1" << true << QStringList()
                                                      << "" << "A1";
        QTest::newRow("seis caracteres") << QStringList() << "serie" << "abcdef" << true << QStringList() << ""
                                         << "ABCDE";
    }
    void serie() { executaCaso(); }

    void datas_data()
    {
        colunas();
        const QString ano = critico("Ano da emissão inválido. Deve ser maior que 2002.");
        const QString data = critico("Data inválida.");
        const QString ordem = critico("Data de saída não pode ser inferior à data de emissão.");
        // 31/12/2001 is refused with the year message, while 01/01/2002 passes and lets Backtab
        // take the focus to serie.
        QTest::newRow("emissão em 2001") << QStringList() << "emissao" << "31122001" << true << QStringList{ano}
                                         << "emissao" << "31122001";
        QTest::newRow("primeiro dia de 2002") << QStringList() << "emissao" << "01012002" << true << QStringList()
                                              << "serie" << "01012002";
        // Leap years follow the calendar. 29/02 passes in 2004 and 2024 and is refused in 2003 and
        // in 2100, a century year not divisible by 400.
        QTest::newRow("29 de fevereiro bissexto") << QStringList() << "emissao" << "29022004" << true
                                                  << QStringList() << "serie" << "29022004";
        QTest::newRow("29 de fevereiro comum") << QStringList() << "emissao" << "29022003" << true
                                               << QStringList{data} << "emissao" << "29022003";
        QTest::newRow("29 de fevereiro de 2100") << QStringList() << "emissao" << "29022100" << true
                                                 << QStringList{data} << "emissao" << "29022100";
        QTest::newRow("29 de fevereiro de 2024") << QStringList() << "emissao" << "29022024" << true
                                                 << QStringList() << "serie" << "29022024";
        QTest::newRow("saída em 29 de fevereiro de 2100") << QStringList() << "saida" << "29022100" << true
                                                          << QStringList{data} << "saida" << "29022100";
        QTest::newRow("31 de abril") << QStringList() << "emissao" << "31042009" << true << QStringList{data}
                                     << "emissao" << "31042009";
        // Four digits are an incomplete date and get the plain invalid-date message.
        QTest::newRow("incompleta") << QStringList() << "emissao" << "0503" << true << QStringList{data} << "emissao"
                                    << "0503";
        // The exit date gets the plain invalid-date message for 2001, not the emission year
        // message.
        QTest::newRow("saída em 2001") << QStringList() << "saida" << "31122001" << true << QStringList{data}
                                       << "saida" << "31122001";
        QTest::newRow("saída em 31 de abril") << QStringList() << "saida" << "31042009" << true << QStringList{data}
                                              << "saida" << "31042009";
        // An exit date before the emission date is refused whichever of the two is left. When the
        // emission date is the one left, the focus goes to saida, while the value checked stays
        // the emission field's 10032009.
        QTest::newRow("saída antes, deixando a saída") << QStringList{"emissao=10032009"} << "saida" << "09032009"
                                                       << true << QStringList{ordem} << "saida" << "09032009";
        QTest::newRow("saída antes, deixando a emissão") << QStringList{"saida=09032009"} << "emissao" << "10032009"
                                                         << true << QStringList{ordem} << "saida" << "10032009";
        QTest::newRow("saída no mesmo dia") << QStringList{"emissao=10032009"} << "saida" << "10032009" << true
                                            << QStringList() << "emissao" << "10032009";
        // The dates are compared as whole dates. 01/01/2010 passes after 31/12/2009, even though
        // its digits 0101 come before 3112.
        QTest::newRow("saída de ano seguinte") << QStringList{"emissao=31122009"} << "saida" << "01012010" << true
                                               << QStringList() << "emissao" << "01012010";
    }
    void datas() { executaCaso(); }

    void cfop_data()
    {
        colunas();
        const QString digito = critico("Campo inválido! Deve ser númerico e iniciado por 5 ou por 6.");
        const QString curto = critico("Campo inválido.");
        const QString quatro = critico("Ano superior a 2002, informar CFOP com 4 dígitos.");
        const QString tres = critico("Ano anterior a 2003, informar CFOP com 3 dígitos.");
        const QString em2002 = QStringLiteral("emissao=05032002");
        const QString em2003 = QStringLiteral("emissao=05032003");
        // The first digit must be 5 or 6, so 7102, and a lone 1 with no dates, are refused.
        QTest::newRow("começa por 7") << QStringList{em2003} << "cfop" << "7102" << true << QStringList{digito}
                                      << "cfop" << "7102";
        QTest::newRow("começa por 1, sem data") << QStringList() << "cfop" << "1" << true << QStringList{digito}
                                                << "cfop" << "1";
        // Two digits pass with no emission date. With an emission date they get "Campo inválido.",
        // but with an exit date before the emission date this row expects no message.
        QTest::newRow("dois dígitos sem emissão") << QStringList() << "cfop" << "51" << true << QStringList() << ""
                                                  << "51";
        QTest::newRow("dois dígitos com emissão") << QStringList{em2003} << "cfop" << "51" << true
                                                  << QStringList{curto} << "cfop" << "51";
        QTest::newRow("dois dígitos, saída antes da emissão")
            << QStringList{"emissao=10032009", "saida=09032009"} << "cfop" << "51" << true << QStringList() << ""
            << "51";
        // The emission year picks the length. An emission in 2002 needs three digits, so 5102 is
        // refused; an emission in 2003 needs four, so 510 is refused.
        QTest::newRow("três dígitos em 2002") << QStringList{em2002} << "cfop" << "510" << true << QStringList() << ""
                                              << "510";
        QTest::newRow("três dígitos em 2003") << QStringList{em2003} << "cfop" << "510" << true
                                              << QStringList{quatro} << "cfop" << "510";
        QTest::newRow("quatro dígitos em 2002") << QStringList{em2002} << "cfop" << "5102" << true
                                                << QStringList{tres} << "cfop" << "5102";
        QTest::newRow("quatro dígitos em 2003") << QStringList{em2003} << "cfop" << "6102" << true << QStringList()
                                                << "" << "6102";
        // The field holds four digits and only digits, so "51023" keeps "5102" and "5a1" keeps
        // "51".
        QTest::newRow("quinto dígito") << QStringList() << "cfop" << "51023" << false << QStringList() << "cfop"
                                       << "5102";
        QTest::newRow("letras não entram") << QStringList() << "cfop" << "5a1" << false << QStringList() << "cfop"
                                           << "51";
        // Left from the emission date: the focus goes to the CFOP.
        QTest::newRow("emissão de 2002, CFOP de quatro") << QStringList{"cfop=5102"} << "emissao" << "05032002" << true
                                                         << QStringList{tres} << "cfop" << "05032002";
        QTest::newRow("emissão de 2003, CFOP de três") << QStringList{"cfop=510"} << "emissao" << "05032003" << true
                                                       << QStringList{quatro} << "cfop" << "05032003";
        // Leaving the emission date checks the CFOP already written, but only against the length
        // its year needs. Two digits raise nothing and Backtab goes on to serie.
        QTest::newRow("emissão de 2003, CFOP de dois") << QStringList{"cfop=51"} << "emissao" << "05032003" << true
                                                       << QStringList() << "serie" << "05032003";
    }
    void cfop() { executaCaso(); }

    void destinatarioDigitado_data()
    {
        colunas();
        // With neither option clicked, the number is checked as a CNPJ. Fourteen zeros are refused
        // on completion; a wrong check digit is warned about on completion and again on leaving,
        // which makes two entries.
        QTest::newRow("CNPJ de zeros") << QStringList() << "destinatario" << "00000000000000" << false
                                       << QStringList{critico("CNPJ inválido.")} << "destinatario" << "00000000000000";
        QTest::newRow("CNPJ com dígito errado deixado")
            << QStringList() << "destinatario" << "11444777000162" << true
            << QStringList{exclamacao("CNPJ inválido."), exclamacao("CNPJ inválido.")} << "destinatario"
            << "11444777000162";
        QTest::newRow("CNPJ válido") << QStringList() << "destinatario" << "11444777000161" << true << QStringList()
                                     << "" << "11444777000161";
    }
    void destinatarioDigitado() { executaCaso(); }

    // The kind chosen by a click: the label, the emptied number and the mask follow it.
    void destinatarioCPF_data()
    {
        // This test has its own three columns rather than colunas, because the field and the
        // leaving are fixed in the slot.
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("válido") << CPF_VALIDO << QStringList() << CPF_VALIDO;
        QTest::newRow("zeros") << "00000000000" << QStringList{critico("Número de CPF não pode ser zerado.")}
                               << "00000000000";
        QTest::newRow("dígito errado")
            << "52998224726"
            << QStringList{exclamacao("CPF com DV (Dígito de Verificação) inválido. Preencha novamente o campo.")}
            << "52998224726";
        QTest::newRow("curto")
            << "5299822"
            << QStringList{exclamacao(
                   "CPF com tamanho inválido (11 dígitos é o correto). Preencha novamente o campo.")}
            << "5299822";
        // The field holds eleven digits, so a twelfth is dropped and the valid CPF remains.
        QTest::newRow("doze dígitos") << "529982247251" << QStringList() << CPF_VALIDO;
        // Their check digits add up, but no such CPF is issued.
        for (const char* iguais : {"11111111111", "99999999999"})
            QTest::addRow("onze dígitos iguais %c", iguais[0])
                << iguais
                << QStringList{exclamacao("CPF com DV (Dígito de Verificação) inválido. Preencha novamente o campo.")}
                << iguais;
        QTest::newRow("123.456.789-09") << "12345678909" << QStringList() << "12345678909";
    }
    void destinatarioCPF()
    {
        QFETCH(QString, teclas);
        QFETCH(QStringList, mensagens);
        QFETCH(QString, resultado);
        Ambiente a;
        frmVUTindividualNovo* j = a.nova();
        plat::CampoMascarado* numero = j->mskDadosGeraisIndividual[2];
        // A valid CNPJ is typed first, so that the check below can see the click on CPF empty the
        // number.
        digita(numero, QStringLiteral("11444777000161"));

        QTest::mouseClick(j->optCPF_tabDadosGerais_Individual, Qt::LeftButton);
        QCOMPARE(j->lblValorCNPJouCPF_tabDadosGerais_Individual->text(), QStringLiteral("CPF"));
        QCOMPARE(numero->mascara(), QStringLiteral("###.###.###-##"));
        QCOMPARE(numero->digitos(), QString());

        digita(numero, teclas);
        sai(numero);
        QCOMPARE(a.vistas(), mensagens);
        QCOMPARE(numero->digitos(), resultado);
        // If a message was raised, the failed check kept the focus on the number.
        if (!mensagens.isEmpty())
            QCOMPARE(QApplication::focusWidget(), numero);

        // Back to the company: emptied again, the CNPJ mask and label. A number its check
        // refuses keeps the focus, so the clerk empties it first.
        QTest::keyClick(numero, Qt::Key_End);
        // End, then Shift+Home, selects the whole number so that Backspace empties it.
        QTest::keyClick(numero, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClick(numero, Qt::Key_Backspace);
        // Clearing here means the count checked at the end covers only what the click on CNPJ
        // raises.
        a.mensagens.limpa();
        QTest::mouseClick(j->optCNPJ_tabDadosGerais_Individual, Qt::LeftButton);
        QCOMPARE(j->lblValorCNPJouCPF_tabDadosGerais_Individual->text(), QStringLiteral("CNPJ"));
        QCOMPARE(numero->mascara(), QStringLiteral("##.###.###/####-##"));
        QCOMPARE(numero->digitos(), QString());
        QCOMPARE(a.mensagens.quantidade(), 0);
    }

    // With neither kind chosen the number is not tested.
    void destinatarioSemTipo()
    {
        Ambiente a;
        frmVUTindividualNovo* j = a.nova();
        plat::CampoMascarado* numero = j->mskDadosGeraisIndividual[2];
        digita(numero, QStringLiteral("1234"));
        // Both options are cleared after typing and before leaving, so the check on leaving finds
        // no kind chosen. The four digits stay and no message is raised.
        plat::LimpaOpcoes({j->optCNPJ_tabDadosGerais_Individual, j->optCPF_tabDadosGerais_Individual});
        sai(numero);
        QCOMPARE(a.mensagens.quantidade(), 0);
        QCOMPARE(numero->digitos(), QStringLiteral("1234"));
    }

    void retificacao_data()
    {
        colunas();
        const QString dv = critico("Dígito verificador inválido.");
        const QString zerado = critico("Número da VUT não pode ser zerado.");
        const QString processo = critico("O número de processo não pode ser zero");
        // A number with the wrong check digit is refused on completion and again on leaving. The
        // next row, with a different last digit, passes.
        QTest::newRow("dígito errado, digitado e deixado") << QStringList() << "numeroVUT" << "0912345678" << true
                                                           << QStringList{dv, dv} << "numeroVUT" << "0912345678";
        QTest::newRow("dígito certo") << QStringList() << "numeroVUT" << "0912345671" << true << QStringList() << ""
                                      << "0912345671";
        // Nine digits get the length message, while ten zeros are refused with the zero message on
        // completion, without leaving.
        QTest::newRow("nove dígitos") << QStringList() << "numeroVUT" << "091234567" << true
                                      << QStringList{critico("Número deve ter 10 dígitos.")} << "numeroVUT"
                                      << "091234567";
        QTest::newRow("dez zeros") << QStringList() << "numeroVUT" << "0000000000" << false << QStringList{zerado}
                                   << "numeroVUT" << "0000000000";
        // A process number of zeros is accepted unless the restitution box is checked. With the
        // box checked it is refused even when short, as in "00", and a number that is not all
        // zeros passes.
        QTest::newRow("processo de zeros sem restituição") << QStringList() << "processo" << "00000000000000000"
                                                           << true << QStringList() << "" << "00000000000000000";
        QTest::newRow("processo de zeros com restituição")
            << QStringList{"restituicao="} << "processo" << "00000000000000000" << true << QStringList{processo}
            << "processo" << "00000000000000000";
        QTest::newRow("processo curto de zeros com restituição") << QStringList{"restituicao="} << "processo" << "00"
                                                                 << true << QStringList{processo} << "processo" << "00";
        QTest::newRow("processo com restituição") << QStringList{"restituicao="} << "processo" << "12345123456123412"
                                                  << true << QStringList() << "" << "12345123456123412";
    }
    void retificacao() { executaCaso(); }

    // The pages of a failure. The check on completion moves no page, even with another page in
    // front (as when a stored declaration is written into the fields); a check on leaving keeps
    // page 0, and the values' "Retificação" page, in front when the clerk clicks another page.
    void paginasDaFalha()
    {
        Ambiente a;
        frmVUTindividualNovo* j = a.nova();
        // Valid, so that page 0 can be left.
        a.preencheDadosGerais(j);
        // setTab moves the page without going through the leaving checks, much as loading a stored
        // declaration does.
        j->tabDeclaracao->setTab(1);
        j->mskDadosGerais[1]->defineTexto(QStringLiteral("00000000000000"));
        // Writing the zeros runs the completion check, and page 1 stays in front.
        QCOMPARE(a.vistas(), QStringList{critico("CNPJ inválido.")});
        QCOMPARE(j->tabDeclaracao->tab(), 1);
        // Kept, the zeros would refuse every way out of the field below.
        j->mskDadosGerais[1]->defineTexto(QString());

        a.mensagens.limpa();
        clicaPagina(j->tabDeclaracao, 0);
        // Nine digits are left incomplete in the VUT number, so that only the checks on leaving
        // can object.
        digita(j->mskDadosGerais[0], QStringLiteral("091234567"));
        // Clicking the other values page runs the leaving check. The refusal keeps page 1 in front
        // and the focus on the number.
        clicaPagina(j->tabValores, 0);
        QCOMPARE(a.vistas(), QStringList{critico("Número deve ter 10 dígitos.")});
        QCOMPARE(j->tabValores->tab(), 1);
        QCOMPARE(QApplication::focusWidget(), j->mskDadosGerais[0]);

        a.mensagens.limpa();
        // A click on another declaration page is refused the same way, keeping both page 0 and the
        // values page 1.
        clicaPagina(j->tabDeclaracao, 2);
        QCOMPARE(a.vistas(), QStringList{critico("Número deve ter 10 dígitos.")});
        QCOMPARE(j->tabDeclaracao->tab(), 0);
        QCOMPARE(j->tabValores->tab(), 1);
        QCOMPARE(QApplication::focusWidget(), j->mskDadosGerais[0]);
    }

    // Choosing a state shows its name; a code without a row keeps the name shown.
    void uf()
    {
        Ambiente a;
        frmVUTindividualNovo* j = a.nova();
        plat::CampoTexto* nome = j->txtDadosGeraisIndividual[6];
        QCOMPARE(nome->texto(), QString());
        j->cboUF->setFocus();
        // The first Down picks the first code, AC, and its name is shown. The next Down picks AM,
        // whose name replaces it.
        QTest::keyClick(j->cboUF, Qt::Key_Down);
        QCOMPARE(j->cboUF->texto(), QStringLiteral("AC"));
        QCOMPARE(nome->texto(), QStringLiteral("Estado AC"));
        QTest::keyClick(j->cboUF, Qt::Key_Down);
        QCOMPARE(nome->texto(), QStringLiteral("Estado AM"));

        // A code whose row has gone: the name stays; the code is bound, so a quote is only data.
        j->cboUF->addItem(QStringLiteral("X'"));
        // setListIndex moves to the index newIndex gives. Neither that move nor clearing the
        // choice with -1 changes the shown name, and no message is raised.
        j->cboUF->setListIndex(j->cboUF->newIndex());
        QCOMPARE(nome->texto(), QStringLiteral("Estado AM"));
        j->cboUF->setListIndex(-1);
        QCOMPARE(nome->texto(), QStringLiteral("Estado AM"));
        QCOMPARE(a.mensagens.quantidade(), 0);
    }

    // The field rules run while a stored declaration is written into the page: a wrong stored
    // CNPJ is reported during the opening and the window opens; série and account come out in
    // capitals; the stored state's name shows.
    void declaracaoArmazenada()
    {
        Ambiente a;
        // The stored CNPJ ends in 2 where the valid one ends in 1, so its check digit is wrong.
        // The account "12x" has a small x.
        const QVariantList vut = {ID, "11222333000182", "12345678", "001", "1234", "12x", "1"};
        ExecutaSQL(cn, Sql("INSERT INTO VUT (ID_VUT_MICRO, NR_CNPJ_INTERNADOR, NR_INSCRICAO_EST, NR_BANCO_ARREC, "
                           "NR_AG_BCO_ARREC, NR_CC_AG_BCO_ARREC, CD_TIPO_VUT) VALUES (?, ?, ?, ?, ?, ?, ?)",
                           vut));
        // Together with the note row below, this stored declaration covers series "ab", CFOP 5102,
        // an emission in 2009, recipient kind '2' with a valid CPF, and state RJ.
        ExecutaSQL(cn, Sql("INSERT INTO VUT_INDIVIDUAL (ID_VUT_MICRO, IN_SAIDA_ALC_AO) VALUES (?, 'N')", {ID}));
        ExecutaSQL(cn, Sql("INSERT INTO NOTA_FISCAL_SAIDA (ID_NFS, ID_VUT_MICRO, NR_NF_SAIDA, NR_SERIE_NF_SAIDA, "
                           "DT_EMISS_NF_SAIDA, CD_OP_FISCAL, CD_TIPO_DESTINAT, NR_DESTINAT, CD_UF_DESTINO) "
                           "VALUES (40000, ?, '12', 'ab', '05032009', '5102', '2', ?, 'RJ')",
                           {ID, QString::fromLatin1(CPF_VALIDO)}));

        frmVUTindividualNovo* j = a.abre(ID);
        QVERIFY(j);
        // Only one warning is raised, because writing the CNPJ runs the completion check, and the
        // field is never left.
        QCOMPARE(a.vistas(), QStringList{exclamacao("CNPJ inválido.")});
        // The warning does not stop the opening: the window exists afterwards.
        QVERIFY(a.janela());
        // The wrong CNPJ is still loaded as stored rather than emptied.
        QCOMPARE(j->mskDadosGerais[1]->digitos(), QStringLiteral("11222333000182"));
        QCOMPARE(j->txtDadosGerais[3]->texto(), QStringLiteral("12X"));
        QCOMPARE(j->txtDadosGeraisIndividual[1]->texto(), QStringLiteral("AB"));
        QCOMPARE(j->txtDadosGeraisIndividual[6]->texto(), QStringLiteral("Estado RJ"));
        // A stored kind of '2' chooses the CPF option, which sets the label and loads the CPF
        // digits.
        QVERIFY(j->optCPF_tabDadosGerais_Individual->value());
        QCOMPARE(j->lblValorCNPJouCPF_tabDadosGerais_Individual->text(), QStringLiteral("CPF"));
        QCOMPARE(j->mskDadosGeraisIndividual[2]->digitos(), QString::fromLatin1(CPF_VALIDO));
        // texto() gives the stored "12", not the padded display that only shows once the field is
        // left.
        QCOMPARE(j->mskDadosGeraisIndividual[3]->texto(), QStringLiteral("12"));
        // The rules mark nothing as changed.
        QVERIFY(!vHouveAlteracao);
    }

    // Looked at: the CPF option chosen shows its label and mask.
    void retratoComCPF()
    {
        Ambiente a;
        frmVUTindividualNovo* j = a.nova();
        // Sizing to sizeHint gives the window a fixed size before it is handed to Captura.
        j->resize(j->sizeHint());
        QTest::mouseClick(j->optCPF_tabDadosGerais_Individual, Qt::LeftButton);
        // Only six digits are typed, so no completion check runs and the mask is captured partly
        // filled.
        digita(j->mskDadosGeraisIndividual[2], QStringLiteral("529982"));
        QCOMPARE(j->mskDadosGeraisIndividual[2]->digitos(), QStringLiteral("529982"));
        QCOMPARE(j->mskDadosGeraisIndividual[2]->mascara(), QStringLiteral("###.###.###-##"));
        teste::Captura(j);
    }
};

// QTEST_MAIN creates the application and runs every private slot, each *_data before its slot. The
// moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TesteCamposDadosGerais)
#include "tst_camposdadosgerais.moc"
