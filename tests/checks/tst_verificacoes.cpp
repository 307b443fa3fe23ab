/*
 * Runs data-driven Qt tests of the program's input checks: each slot X is paired with X_data,
 * which fills a table of rows, and QtTest runs X once per row, reading its columns with QFETCH.
 * Checks that may show a message box run while a teste::Mensagens recorder is alive, and
 * confereMensagem compares what it captured with the row's expected text, icon and title, or
 * expects no box at all. Product lookups run against a fresh teste::BancoTeste database filled
 * from each row's code and name pairs. The namespace-scope constants hold message texts shared by
 * many rows.
 */
#include "ApoioTeste.h"
#include "checks/Verificacoes.h"
#include "core/Estado.h"
#include "database/AcessoDados.h"

#include <QTest>

#include <limits>

using namespace vut;

namespace {

// Title the CPF and CNPJ rows expect on their box; the DCR-E rows expect an empty title instead.
const QString TITULO = QStringLiteral("VUT - Vutaneira");
// One text for each CPF failure, so a row states which check should reject it: length, all zeros
// or check digits.
const QString CPF_TAMANHO =
    QStringLiteral("CPF com tamanho inválido (11 dígitos é o correto). Preencha novamente o campo.");
const QString CPF_ZERADO = QStringLiteral("CPF zerado. Preencha novamente o campo.");
const QString CPF_DV = QStringLiteral("CPF com DV (Dígito de Verificação) inválido. Preencha novamente o campo.");

// Declares the columns every "check with its message" table shares.
void colunasMensagem()
{
    // This column order fixes the order of the << values in every row of cpf_data, cnpj_data and
    // numeroDCRE_data: value, expected result, message, icon, title.
    QTest::addColumn<QString>("valor");
    QTest::addColumn<bool>("esperado");
    QTest::addColumn<QString>("mensagem"); // empty: no box at all
    QTest::addColumn<QString>("icone");
    QTest::addColumn<QString>("titulo");
}

// Works only inside a data-driven slot, since QFETCH reads the current row; a failing QCOMPARE
// here returns from this helper alone, but QtTest still records the failure, and the callers run
// it last.
void confereMensagem(const teste::Mensagens& m)
{
    QFETCH(QString, mensagem);
    QFETCH(QString, icone);
    QFETCH(QString, titulo);
    // An empty expected message means the check must pass or fail silently, with no box recorded.
    if (mensagem.isEmpty()) {
        QCOMPARE(m.quantidade(), 0);
        return;
    }
    // Exactly one box: a second box from the same check fails here even when the last one matches.
    QCOMPARE(m.quantidade(), 1);
    QCOMPARE(m.ultima().texto, mensagem);
    // TextoIcone turns the recorded icon into the word the rows use, such as exclamacao or
    // critico.
    QCOMPARE(teste::TextoIcone(m.ultima().icone), icone);
    QCOMPARE(m.ultima().titulo, titulo);
    // Every message in these tables is expected to offer the OK button alone.
    QCOMPARE(m.ultima().botoes, plat::Botoes::OK);
}

} // namespace

// QtTest runs each private slot as a test function, and a slot named X_data supplies the rows for
// slot X.
class TesteVerificacoes : public QObject {
    Q_OBJECT
private slots:
    void digitoVerificador_data()
    {
        // The kind column selects the weighting: VUT, DI and DSI add a prefix digit and are
        // matched case-sensitively, so vut is weighed like any other kind, including an empty one.
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("esperado");
        // The prefix digit sits 10 positions from the right: 5 x 3 = 15, remainder 4, digit 7.
        QTest::newRow("VUT zeros certo") << "0000000007" << "VUT" << true;
        QTest::newRow("VUT zeros errado") << "0000000000" << "VUT" << false;
        QTest::newRow("VUT certo") << "1234500098" << "VUT" << true;
        QTest::newRow("VUT errado") << "1234500097" << "VUT" << false;
        // A VUT number shorter than ten digits is still accepted, so the check does not fix the
        // length.
        QTest::newRow("VUT curto") << "20130006" << "VUT" << true;
        // On all zeros the DI prefix yields 5 where the VUT prefix yields 7, so the VUT digit
        // fails as a DI.
        QTest::newRow("DI zeros certo") << "0000000005" << "DI" << true;
        QTest::newRow("DI certo") << "0512345672" << "DI" << true;
        QTest::newRow("DI errado") << "0512345673" << "DI" << false;
        QTest::newRow("DI digito do VUT") << "0000000007" << "DI" << false;
        // Remainder 1 gives the digit 0.
        QTest::newRow("DSI resto 1") << "0000000000" << "DSI" << true;
        QTest::newRow("DSI certo") << "9876543215" << "DSI" << true;
        QTest::newRow("DSI errado") << "9876543214" << "DSI" << false;
        // Other kinds weigh only the number's own digits.
        QTest::newRow("outro certo") << "1234567897" << "NFA" << true;
        QTest::newRow("outro vazio") << "1234567897" << "" << true;
        QTest::newRow("outro com prefixo seria errado") << "0000000007" << "X" << false;
        QTest::newRow("outro zeros") << "0000000000" << "X" << true;
        QTest::newRow("tipo em minusculas nao e VUT") << "0000000007" << "vut" << false;
        // A non-digit in the body counts as zero, but in the check-digit position it fails the
        // row.
        QTest::newRow("nao digito vale zero") << "00000a0007" << "VUT" << true;
        QTest::newRow("ultimo nao digito") << "000000000X" << "VUT" << false;
        // Empty input fails whatever the kind, even where all zeros would pass.
        QTest::newRow("vazio") << "" << "VUT" << false;
        QTest::newRow("vazio outro") << "" << "X" << false;
    }
    void digitoVerificador()
    {
        QFETCH(QString, numero);
        QFETCH(QString, tipo);
        QFETCH(bool, esperado);
        teste::Mensagens m;
        QCOMPARE(ValidaDigitoVerificador(numero, tipo), esperado);
        // The digit check never reports through a box, so the recorder must stay empty for every
        // row.
        QCOMPARE(m.quantidade(), 0);
    }

    void cpf_data()
    {
        colunasMensagem();
        // An empty CPF is accepted with no box.
        QTest::newRow("vazio") << "" << true << "" << "" << "";
        QTest::newRow("valido") << "52998224725" << true << "" << "" << "";
        QTest::newRow("valido 2") << "11144477735" << true << "" << "" << "";
        // A valid CPF whose last check digit is 0.
        QTest::newRow("valido dv 0") << "12345678909" << true << "" << "" << "";
        QTest::newRow("10 digitos") << "5299822472" << false << CPF_TAMANHO << "exclamacao" << TITULO;
        QTest::newRow("12 digitos") << "529982247250" << false << CPF_TAMANHO << "exclamacao" << TITULO;
        QTest::newRow("zerado") << "00000000000" << false << CPF_ZERADO << "exclamacao" << TITULO;
        // The first row changes the tenth digit, the first check digit; the second row changes the
        // eleventh.
        QTest::newRow("primeiro dv") << "52998224735" << false << CPF_DV << "exclamacao" << TITULO;
        QTest::newRow("segundo dv") << "52998224726" << false << CPF_DV << "exclamacao" << TITULO;
        // Every one of these passes the check-digit arithmetic.
        for (char d = '1'; d <= '9'; ++d)
            QTest::addRow("onze digitos %c", d) << QString(11, QLatin1Char(d)) << false << CPF_DV << "exclamacao"
                                                << TITULO;
    }
    void cpf()
    {
        QFETCH(QString, valor);
        QFETCH(bool, esperado);
        // m is built before the call, so it captures any box the check raises for confereMensagem.
        teste::Mensagens m;
        QCOMPARE(ValidaCPF(valor), esperado);
        confereMensagem(m);
    }

    void cnpj_data()
    {
        colunasMensagem();
        // Every CNPJ failure, whether length, zeros or digits, shares this one text, unlike the
        // three CPF texts.
        const QString msg = QStringLiteral("CNPJ inválido.");
        QTest::newRow("vazio") << "" << true << "" << "" << "";
        QTest::newRow("valido") << "11222333000181" << true << "" << "" << "";
        // Leading zeros count as digits: this fourteen-digit number passes, while fourteen zeros
        // fail.
        QTest::newRow("valido com zeros a esquerda") << "00000000000191" << true << "" << "" << "";
        QTest::newRow("zerado") << "00000000000000" << false << msg << "exclamacao" << TITULO;
        QTest::newRow("13 digitos") << "1122233300018" << false << msg << "exclamacao" << TITULO;
        QTest::newRow("15 digitos") << "112223330001810" << false << msg << "exclamacao" << TITULO;
        QTest::newRow("primeiro dv") << "11222333000191" << false << msg << "exclamacao" << TITULO;
        QTest::newRow("segundo dv") << "11222333000182" << false << msg << "exclamacao" << TITULO;
    }
    void cnpj()
    {
        QFETCH(QString, valor);
        QFETCH(bool, esperado);
        teste::Mensagens m;
        QCOMPARE(ValidaCNPJ(valor), esperado);
        confereMensagem(m);
    }

    void numeroDCRE_data()
    {
        colunasMensagem();
        // DCR-E failures carry an empty title and two icons: critico for an empty field or a wrong
        // length, exclamacao for a bad check digit.
        const QString vazio = QStringLiteral("Campo deve ser maior que zero.");
        const QString tamanho = QStringLiteral("Tamanho Invalido");
        const QString dv = QStringLiteral("Número de Registro DCR-E com DV Inválido");
        // Blanks are trimmed first: a field of blanks only counts as empty, and eight digits
        // inside blanks still count as eight.
        QTest::newRow("vazio") << "" << false << vazio << "critico" << "";
        QTest::newRow("so brancos") << "   " << false << vazio << "critico" << "";
        QTest::newRow("8 digitos") << "12345678" << false << tamanho << "critico" << "";
        QTest::newRow("8 com brancos") << " 12345678 " << false << tamanho << "critico" << "";
        // Nine digits pass with no check digit, ten are checked, and eleven pass unchecked.
        QTest::newRow("9 sem dv") << "123456789" << true << "" << "" << "";
        QTest::newRow("9 com brancos") << "  123456789 " << true << "" << "" << "";
        QTest::newRow("10 certo") << "1234567897" << true << "" << "" << "";
        QTest::newRow("10 certo resto baixo") << "0000000019" << true << "" << "" << "";
        QTest::newRow("10 errado") << "1234567890" << false << dv << "exclamacao" << "";
        QTest::newRow("10 errado 2") << "9876543215" << false << dv << "exclamacao" << "";
        QTest::newRow("11 sem verificacao") << "12345678901" << true << "" << "" << "";
    }
    void numeroDCRE()
    {
        QFETCH(QString, valor);
        QFETCH(bool, esperado);
        teste::Mensagens m;
        QCOMPARE(ValidaNumeroDCRE(valor), esperado);
        confereMensagem(m);
    }

    void anoEmissao_data()
    {
        QTest::addColumn<QString>("ano");
        QTest::addColumn<bool>("esperado");
        // Empty passes; otherwise exactly four digits from 2002 up, so 2001 and 1999 fail and 9999
        // passes.
        QTest::newRow("vazio") << "" << true;
        QTest::newRow("2002") << "2002" << true;
        QTest::newRow("2001") << "2001" << false;
        QTest::newRow("2003") << "2003" << true;
        QTest::newRow("1999") << "1999" << false;
        QTest::newRow("9999") << "9999" << true;
        // Three or five characters, letters or an inner blank all fail, whatever the value.
        QTest::newRow("tres") << "203" << false;
        QTest::newRow("cinco") << "20030" << false;
        QTest::newRow("letras") << "3abc" << false;
        QTest::newRow("brancos") << "2 03" << false;
    }
    void anoEmissao()
    {
        QFETCH(QString, ano);
        QFETCH(bool, esperado);
        QCOMPARE(ValidaAnoEmissao(ano), esperado);
    }

    // "Zero" as the fields read it: by the leading digits, blanks skipped, any length.
    void numeroInicial_data()
    {
        // Columns: the input text, the digits NumeroInicial must return with leading zeros and
        // blanks dropped, and their numeric value.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<qint64>("valor");
        QTest::newRow("vazio") << "" << "" << qint64(0);
        QTest::newRow("zeros") << "000" << "" << qint64(0);
        QTest::newRow("X só") << "X" << "" << qint64(0);
        // Reading stops at the first character that is neither a digit nor a blank, so X12 yields
        // nothing while 12X yields 12.
        QTest::newRow("começa por X") << "X12" << "" << qint64(0);
        QTest::newRow("0X") << "0X" << "" << qint64(0);
        QTest::newRow("termina em X") << "12X" << "12" << qint64(12);
        QTest::newRow("zeros à esquerda") << "0012" << "12" << qint64(12);
        QTest::newRow("brancos no meio") << " 1 2\t3 " << "123" << qint64(123);
        // A minus sign is not a digit, so -5 reads as zero.
        QTest::newRow("sinal não é dígito") << "-5" << "" << qint64(0);
        // Twenty digits exceed qint64: the text keeps all of them, while the value is capped at
        // the type's maximum.
        QTest::newRow("vinte dígitos") << "12345678901234567890" << "12345678901234567890"
                                       << std::numeric_limits<qint64>::max();
    }
    void numeroInicial()
    {
        QFETCH(QString, texto);
        QFETCH(QString, numero);
        QFETCH(qint64, valor);
        QCOMPARE(NumeroInicial(texto), numero);
        // ZeroInicial must be true exactly when NumeroInicial returns no digits.
        QCOMPARE(ZeroInicial(texto), numero.isEmpty());
        QCOMPARE(ValorInicial(texto), valor);
    }

    void comparaDatas_data()
    {
        QTest::addColumn<QString>("primeira");
        QTest::addColumn<QString>("segunda");
        QTest::addColumn<bool>("esperado");
        // True when the first ddmmyyyy date is the same day as the second or earlier.
        QTest::newRow("iguais") << "15032005" << "15032005" << true;
        QTest::newRow("dia seguinte") << "15032005" << "16032005" << true;
        QTest::newRow("dia anterior") << "15032005" << "14032005" << false;
        // Day-month-year text would order these wrongly; year first does not.
        QTest::newRow("mes anterior dia maior") << "01042005" << "31032005" << false;
        QTest::newRow("ano seguinte dia menor") << "31122005" << "01012006" << true;
        QTest::newRow("ano anterior") << "01012006" << "31122005" << false;
        // An empty or blank date on either side gives true, so a missing date never fails the
        // comparison.
        QTest::newRow("primeira vazia") << "" << "01012000" << true;
        QTest::newRow("segunda branca") << "01012006" << "        " << true;
        QTest::newRow("ambas vazias") << "" << "" << true;
    }
    void comparaDatas()
    {
        QFETCH(QString, primeira);
        QFETCH(QString, segunda);
        QFETCH(bool, esperado);
        QCOMPARE(ComparaDatas(primeira, segunda), esperado);
    }

    void validaData_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("esperado");
        // The dates are ten characters, dd, mm and yyyy with any separator; empty passes, and
        // eight digits with no separators fail.
        QTest::newRow("vazia") << "" << true;
        QTest::newRow("comum") << "15/03/2005" << true;
        QTest::newRow("outro separador") << "15-03.2005" << true;
        QTest::newRow("sem separador 8") << "15032005" << false;
        QTest::newRow("29 fev 2000") << "29/02/2000" << true;
        // Leap years follow the century rule: 2000, 2004 and 2024 have 29 February, while 2100 and
        // 2001 do not.
        QTest::newRow("29 fev 2100 nao bissexto") << "29/02/2100" << false;
        QTest::newRow("28 fev 2100") << "28/02/2100" << true;
        QTest::newRow("29 fev 1900 fora do intervalo") << "29/02/1900" << false;
        QTest::newRow("29 fev 2004") << "29/02/2004" << true;
        QTest::newRow("29 fev 2024") << "29/02/2024" << true;
        QTest::newRow("29 fev 2001") << "29/02/2001" << false;
        QTest::newRow("28 fev 2001") << "28/02/2001" << true;
        QTest::newRow("30 fev 2000") << "30/02/2000" << false;
        QTest::newRow("31 abr") << "31/04/2005" << false;
        QTest::newRow("30 abr") << "30/04/2005" << true;
        QTest::newRow("31 jul") << "31/07/2005" << true;
        QTest::newRow("31 ago") << "31/08/2005" << true;
        QTest::newRow("31 set") << "31/09/2005" << false;
        QTest::newRow("31 dez") << "31/12/2005" << true;
        QTest::newRow("32 jan") << "32/01/2005" << false;
        QTest::newRow("dia 00") << "00/01/2005" << false;
        QTest::newRow("mes 00") << "10/00/2005" << false;
        QTest::newRow("mes 13") << "10/13/2005" << false;
        // Years must lie from 1950 to 2100 inclusive.
        QTest::newRow("1949") << "31/12/1949" << false;
        QTest::newRow("1950") << "01/01/1950" << true;
        QTest::newRow("2100") << "31/12/2100" << true;
        QTest::newRow("2101") << "01/01/2101" << false;
        // A blank inside the day or month, a letter in the year, or one-digit day and month all
        // fail.
        QTest::newRow("dia incompleto") << "1 /01/2000" << false;
        QTest::newRow("mes incompleto") << "10/1 /2000" << false;
        QTest::newRow("ano com letra") << "29/02/20a0" << false;
        QTest::newRow("curta") << "1/1/2000" << false;
    }
    void validaData()
    {
        QFETCH(QString, data);
        QFETCH(bool, esperado);
        QCOMPARE(ValidaData(data), esperado);
    }

    void buscaNomeProduto_data()
    {
        QTest::addColumn<QStringList>("produtos"); // code, name, code, name...
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("exato");
        QTest::addColumn<QString>("nome");
        // P1 and P10 make one code a prefix of another, and A'B puts an apostrophe in a code that
        // must still match as text.
        const QStringList base = {"ABC123", "Parafuso", "P1", "Porca", "P10", "Porca grande", "A'B", "Arruela"};
        QTest::newRow("exato") << base << "ABC123" << true << "Parafuso";
        // Exact mode ignores the ASCII case and the surrounding blanks of the typed code.
        QTest::newRow("exato outra caixa") << base << "abc123" << true << "Parafuso";
        QTest::newRow("exato com brancos") << base << " ABC123 " << true << "Parafuso";
        QTest::newRow("exato ausente") << base << "ABC12" << true << "";
        QTest::newRow("exato com apostrofo") << base << "a'b" << true << "Arruela";
        QTest::newRow("exato sobre prefixo de outro") << base << "P1" << true << "Porca";
        // Prefix mode: the code must single out one product and be its whole code.
        QTest::newRow("prefixo comeco de outro") << base << "P1" << false << "";
        QTest::newRow("prefixo so comeco") << base << "ABC" << false << "";
        QTest::newRow("prefixo inteiro unico") << base << "P10" << false << "Porca grande";
        QTest::newRow("prefixo outra caixa") << base << "abc123" << false << "Parafuso";
        QTest::newRow("prefixo com brancos") << base << "P10  " << false << "Porca grande";
        // An empty code finds nothing in prefix mode, even though it begins every code.
        QTest::newRow("prefixo vazio") << base << "" << false << "";
        const QStringList soP1 = {"P1", "Porca"};
        QTest::newRow("prefixo so o primeiro") << soP1 << "P1" << false << "Porca";
        QTest::newRow("prefixo so o primeiro caixa") << soP1 << "p1" << false << "Porca";
        // With an empty table nothing is found, and no box is raised.
        QTest::newRow("tabela vazia") << QStringList() << "P1" << true << "";
        // Twins an earlier restore registered for a code typed in another case are one product:
        // the row spelled as typed names it, else the first in code order.
        const QStringList gemeos = {"AB", "Parafuso curto", "ab", "Parafuso curto (gêmeo)"};
        QTest::newRow("gemeos, como a tabela") << gemeos << "AB" << true << "Parafuso curto";
        QTest::newRow("gemeos, como o gemeo") << gemeos << "ab" << true << "Parafuso curto (gêmeo)";
        QTest::newRow("gemeos, noutra caixa") << gemeos << "Ab" << true << "Parafuso curto";
        QTest::newRow("gemeos, prefixo inteiro") << gemeos << "ab" << false << "Parafuso curto (gêmeo)";
        QTest::newRow("gemeos, prefixo incompleto") << gemeos << "a" << false << "";
        const QStringList comMaisLongo = gemeos + QStringList{"ABC", "Parafuso comprido"};
        // ABC also begins with ab, so prefix mode no longer singles out one product, while exact
        // mode still finds the twin.
        QTest::newRow("gemeos e um mais longo, exato") << comMaisLongo << "ab" << true << "Parafuso curto (gêmeo)";
        QTest::newRow("gemeos e um mais longo, prefixo") << comMaisLongo << "ab" << false << "";
        // The database's NOCASE folds A to Z only: another letter in another case is another code.
        const QStringList cedilha = {"\u00C7A", "Cal\u00E7o"};
        QTest::newRow("cedilha na caixa da tabela") << cedilha << "\u00C7a" << true << "Cal\u00E7o";
        // The cedilla differs in case outside A to Z, so neither mode matches across that case.
        QTest::newRow("cedilha noutra caixa") << cedilha << "\u00E7a" << true << "";
        QTest::newRow("cedilha noutra caixa, prefixo") << cedilha << "\u00E7A" << false << "";
        // A code stored with blanks around it (an older database, a take-over) is the code.
        const QStringList comBrancos = {"P10   ", "Porca grande"};
        QTest::newRow("guardado com brancos, prefixo") << comBrancos << "P10" << false << "Porca grande";
        QTest::newRow("guardado com brancos, exato") << comBrancos << "P10" << true << "Porca grande";
        QTest::newRow("guardado com brancos, exato noutra caixa") << comBrancos << "p10 " << true << "Porca grande";
        // Typed P1 is only part of the stored P10, so prefix mode finds nothing.
        QTest::newRow("guardado com brancos, prefixo incompleto") << comBrancos << "P1" << false << "";
        const QStringList aEsquerda = {"  P10", "Porca grande"};
        QTest::newRow("brancos a esquerda, exato") << aEsquerda << "P10" << true << "Porca grande";
        QTest::newRow("brancos a esquerda, prefixo") << aEsquerda << "p10" << false << "Porca grande";
        const QStringList comecoComBrancos = {"P1   ", "Porca", "P10", "Porca grande"};
        // The blanks after P1 do not stop it from also beginning P10, so prefix mode finds two and
        // returns nothing.
        QTest::newRow("com brancos e comeco de outro, prefixo") << comecoComBrancos << "P1" << false << "";
        QTest::newRow("com brancos e comeco de outro, exato") << comecoComBrancos << "p1" << true << "Porca";
        const QStringList gemeoComBrancos = {"AB   ", "Parafuso curto", "ab", "Parafuso curto (gêmeo)"};
        QTest::newRow("gemeo e brancos, como a tabela") << gemeoComBrancos << "AB" << true << "Parafuso curto";
        QTest::newRow("gemeo e brancos, como o gemeo") << gemeoComBrancos << "ab" << true << "Parafuso curto (gêmeo)";
        QTest::newRow("gemeo e brancos, noutra caixa") << gemeoComBrancos << "aB" << true << "Parafuso curto";
    }
    void buscaNomeProduto()
    {
        QFETCH(QStringList, produtos);
        QFETCH(QString, codigo);
        QFETCH(bool, exato);
        QFETCH(QString, nome);
        teste::BancoTeste banco;
        // Rows are code and name pairs; the i + 1 bound skips an odd trailing entry.
        for (qsizetype i = 0; i + 1 < produtos.size(); i += 2)
            ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO PRODUTO (CD_INT_PRODUTO, NM_INT_PRODUTO) VALUES (?, ?)"),
                               {produtos.at(i), produtos.at(i + 1)}));
        // The recorder is made after the inserts, so only boxes raised by the lookups are counted.
        teste::Mensagens m;
        QCOMPARE(BuscaNomeProduto(codigo, exato), nome);
        // The product found is given with its code as the table spells it, blanks aside: what
        // an item stores.
        const std::optional<ProdutoGuardado> produto = BuscaProduto(codigo, exato);
        QCOMPARE(produto.has_value(), !nome.isEmpty());
        if (produto) {
            QCOMPARE(produto->nome, nome);
            // The code is the entry just before the name in the row's list; the names in each
            // table are distinct, so indexOf finds the right pair.
            const qsizetype i = produtos.indexOf(nome) - 1;
            QCOMPARE(produto->codigo, produtos.at(i).trimmed());
        }
        // The lookup of one product's spellings through the ranges of the key's index names
        // the same code.
        if (exato) {
            // Only exact mode is cross-checked: GrafiasDoProduto gathers the code's spellings, and
            // busca must pick the same product as BuscaProduto.
            const std::optional<ProdutoGuardado> grafia = GrafiasDoProduto(codigo).busca(codigo);
            QCOMPARE(grafia.has_value(), produto.has_value());
            if (produto)
                QCOMPARE(grafia->codigo, produto->codigo);
        }
        // No lookup, found or not, may raise a box.
        QCOMPARE(m.quantidade(), 0);
    }

    void buscaNomeProdutoSemNome()
    {
        teste::BancoTeste banco;
        // A product stored with a code but no name gives an empty name.
        ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO PRODUTO (CD_INT_PRODUTO) VALUES (?)"), {QStringLiteral("X9")}));
        QCOMPARE(BuscaNomeProduto(QStringLiteral("X9"), true), QString());
    }
};

// QTEST_MAIN builds the application object and runs every test slot of this class; the moc include
// supplies the Q_OBJECT code.
QTEST_MAIN(TesteVerificacoes)
#include "tst_verificacoes.moc"
