/*
 * Checks the monthly declaration's general data. It covers the month, year and restitution-process
 * checks against their messages, and the change test that compares edited data with the copy kept
 * in an InstantaneoDadosGerais. It also covers the save with its numbering and update, reading a
 * stored declaration back, and the special-character filter. Database tests run inside a
 * teste::BancoTeste with a teste::RelogioFixo clock, on the shared cn connection and
 * vHouveAlteracao flag. Three helpers build one complete data set, its matching copy, and a single
 * result row as text.
 */
#include "ApoioTeste.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "fieldrules/CampoSerieNotaFiscal.h"
#include "monthly/DadosGeraisMensal.h"

#include <QTest>

using namespace vut;

namespace {

// One complete set of general data that saves as a numbered declaration. Tests change one field of
// it at a time, so any difference from its copy comes from that field alone.
DadosGeraisMensal dadosValidos()
{
    DadosGeraisMensal d;
    d.mes = QStringLiteral("05");
    d.ano = QStringLiteral("2009");
    d.cnpj = QStringLiteral("11222333000181");
    d.banco = QStringLiteral("001");
    d.agencia = QStringLiteral("1234");
    d.conta = QStringLiteral("12345X");
    return d;
}

// The copy of a declaration whose fields equal dadosValidos().
InstantaneoDadosGerais copiaDe(const DadosGeraisMensal& d)
{
    // idMicro and vIdRest stay empty. An empty vIdRest reads as an unticked restitution, so the
    // copy matches data whose restituicao is false.
    InstantaneoDadosGerais s;
    s.vMesRef = d.mes;
    s.vAnoRef = d.ano;
    s.vCNPJ = d.cnpj;
    s.vBanco = d.banco;
    s.vAgencia = d.agencia;
    s.vContaCorrente = d.conta;
    return s;
}

// Runs one query with bound values and returns the fields of the record it lands on as text, or an
// empty list when qtd says no record came back. A NULL field becomes "<null>" so it can be told
// from an empty string, which the VUT row checks rely on.
QStringList linha(const QString& sql, const QVariantList& valores = {})
{
    Recordset rs;
    int qtd = 0;
    AbreRecordset(cn, Sql(sql, valores), rs, &qtd);
    QStringList r;
    if (qtd == 0)
        return r;
    for (int i = 0; i < rs.fieldCount(); ++i)
        r << (rs.campo(i).isNull() ? QStringLiteral("<null>") : rs.texto(i));
    return r;
}

} // namespace

class TesteDadosGeraisMensal : public QObject {
    Q_OBJECT
private slots:
    void mes_data()
    {
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QString>("mensagem");
        // Blanks count as empty, not as an invalid month. One- and two-digit forms of 1 to 12
        // pass; 0, 00 and 13 are invalid.
        QTest::newRow("vazio") << "" << msg::MES_VAZIO;
        QTest::newRow("brancos") << "  " << msg::MES_VAZIO;
        QTest::newRow("1") << "1" << "";
        QTest::newRow("01") << "01" << "";
        QTest::newRow("12") << "12" << "";
        QTest::newRow("0") << "0" << msg::MES_INVALIDO;
        QTest::newRow("00") << "00" << msg::MES_INVALIDO;
        QTest::newRow("13") << "13" << msg::MES_INVALIDO;
    }
    void mes()
    {
        QFETCH(QString, mes);
        QFETCH(QString, mensagem);
        QCOMPARE(ChecaMesReferencia(mes), mensagem);
    }

    void ano_data()
    {
        QTest::addColumn<QString>("ano");
        QTest::addColumn<QString>("mensagem");
        // The range follows the current year passed in. With 2009 the rows accept 2002 up to 2018
        // (current + 9) and refuse 2001 and 2019 (current + 10). A three-digit year gets the same
        // out-of-range message, not the empty one.
        const QString invalido = MensagemAnoInvalido(2009);
        QTest::newRow("vazio") << "" << msg::ANO_VAZIO;
        QTest::newRow("2001") << "2001" << invalido;
        QTest::newRow("2002") << "2002" << "";
        QTest::newRow("atual+9") << "2018" << "";
        QTest::newRow("atual+10") << "2019" << invalido;
        QTest::newRow("curto") << "209" << invalido;
    }
    void ano()
    {
        QFETCH(QString, ano);
        QFETCH(QString, mensagem);
        QCOMPARE(ChecaAnoReferencia(ano, 2009), mensagem);
    }

    void mensagemDoAnoTemTresLinhas()
    {
        // The parts are joined by carriage returns, which make the three lines.
        QCOMPARE(MensagemAnoInvalido(2009),
                 QStringLiteral("Ano de referência inválido!\rO ano de referência deve ser maior ou igual a 2002\r"
                                "e menor que 2019"));
    }

    void processo_data()
    {
        QTest::addColumn<bool>("restituicao");
        QTest::addColumn<QString>("digitos");
        QTest::addColumn<QString>("mensagem");
        // Without restitution the number is not checked, even when it is all zeros. With
        // restitution, empty and all-zero numbers each have their own message, while a short
        // nonzero number passes this check.
        QTest::newRow("sem restituição, vazio") << false << "" << "";
        QTest::newRow("sem restituição, zeros") << false << "00000000000000000" << "";
        QTest::newRow("vazio") << true << "" << msg::PROCESSO_VAZIO;
        QTest::newRow("zeros") << true << "00000000000000000" << msg::PROCESSO_ZERO;
        QTest::newRow("curto não zero") << true << "12" << "";
        QTest::newRow("completo") << true << "12345123456123412" << "";
    }
    void processo()
    {
        QFETCH(bool, restituicao);
        QFETCH(QString, digitos);
        QFETCH(QString, mensagem);
        QCOMPARE(ChecaProcessoRestituicao(restituicao, digitos), mensagem);
    }

    void mudanca_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("mudou");
        // Each row edits one field of the data after the copy is taken; "nada" edits none. A
        // 13-digit CNPJ is not reported as a change, a 14-digit one is. The account's case alone
        // ("12345x" against "12345X") counts. For the three flags the value column is ignored and
        // the flag is set true.
        QTest::newRow("nada") << "" << "" << false;
        QTest::newRow("mês") << "mes" << "5" << true;
        QTest::newRow("ano") << "ano" << "2010" << true;
        QTest::newRow("cnpj 13 dígitos") << "cnpj" << "1122233300018" << false;
        QTest::newRow("cnpj 14 dígitos") << "cnpj" << "11444777000161" << true;
        QTest::newRow("banco") << "banco" << "002" << true;
        QTest::newRow("agência") << "agencia" << "1" << true;
        QTest::newRow("conta") << "conta" << "12345x" << true;
        QTest::newRow("número retificado") << "numVUT" << "0900000012" << true;
        QTest::newRow("mandado") << "mandado" << "" << true;
        QTest::newRow("retificação") << "retificacao" << "" << true;
        QTest::newRow("processo") << "processo" << "1" << true;
        QTest::newRow("restituição marcada") << "restituicao" << "" << true;
    }
    void mudanca()
    {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(bool, mudou);
        DadosGeraisMensal d = dadosValidos();
        const InstantaneoDadosGerais s = copiaDe(d);
        if (campo == "mes") d.mes = valor;
        if (campo == "ano") d.ano = valor;
        if (campo == "cnpj") d.cnpj = valor;
        if (campo == "banco") d.banco = valor;
        if (campo == "agencia") d.agencia = valor;
        if (campo == "conta") d.conta = valor;
        if (campo == "numVUT") d.numVUTRetificacao = valor;
        if (campo == "mandado") d.mandado = true;
        if (campo == "retificacao") d.retificacao = true;
        if (campo == "processo") d.numProcesso = valor;
        if (campo == "restituicao") d.restituicao = true;
        QCOMPARE(TestaDadosGerais(d, s), mudou);
    }

    // The copy holds "S" for a ticked restitution box, "N" as stored or "" after a save for an
    // unticked one: ticking is a change and so is unticking (a Restituição stored without its
    // process number is unticked with the number still blank); "N" and "" are the same.
    void restituicaoMarcadaOuDesmarcada_data()
    {
        QTest::addColumn<QString>("copia");
        QTest::addColumn<bool>("marcada");
        QTest::addColumn<bool>("mudou");
        QTest::newRow("desmarcada depois de salva") << "" << false << false;
        QTest::newRow("desmarcada como guardada") << "N" << false << false;
        QTest::newRow("marcada") << "S" << true << false;
        QTest::newRow("marcada de novo") << "" << true << true;
        QTest::newRow("marcada sobre N") << "N" << true << true;
        QTest::newRow("desmarcada sem processo") << "S" << false << true;
    }
    void restituicaoMarcadaOuDesmarcada()
    {
        QFETCH(QString, copia);
        QFETCH(bool, marcada);
        QFETCH(bool, mudou);
        DadosGeraisMensal d = dadosValidos();
        d.restituicao = marcada;
        InstantaneoDadosGerais s = copiaDe(d);
        // The copy is built from the data and only its restitution marker is then overwritten, so
        // that marker is the sole difference TestaDadosGerais can see.
        s.vIdRest = copia;
        QCOMPARE(TestaDadosGerais(d, s), mudou);
    }

    void novaVaziaNaoEGravada()
    {
        teste::BancoTeste banco;
        teste::RelogioFixo relogio(QDateTime(QDate(2009, 3, 10), QTime(9, 0)));
        InstantaneoDadosGerais s;
        DadosGeraisMensal d;
        d.cnpj = QStringLiteral("1122233"); // incomplete: passed over
        // With an incomplete CNPJ the save writes nothing: no id is assigned, the change flag
        // stays down and the numerator table stays empty.
        QCOMPARE(GravaDadosGerais(cn, d, s), GravacaoDadosGerais::Nenhuma);
        QVERIFY(s.idMicro.isEmpty());
        QVERIFY(!vHouveAlteracao);
        QVERIFY(linha("SELECT * FROM ARQUIVO_NUMERADOR").isEmpty());
    }

    // First write numbers and inserts; the second, unchanged, writes nothing; a change updates.
    void primeiraGravacaoDepoisAtualizacao()
    {
        teste::BancoTeste banco;
        teste::RelogioFixo relogio(QDateTime(QDate(2009, 3, 10), QTime(9, 0)));
        cn->BeginTrans();
        InstantaneoDadosGerais s;
        DadosGeraisMensal d = dadosValidos();
        d.qtTotInsumo = QStringLiteral("3");
        // The first save of complete data numbers the declaration. The id joins the five-digit
        // counter 00001 with the clock's two-digit year 09, and the numerator row later reads back
        // as counter 1 and year 9. The save also fills the copy, so the next save compares against
        // it.
        QCOMPARE(GravaDadosGerais(cn, d, s), GravacaoDadosGerais::Numerada);
        QCOMPARE(s.idMicro, QStringLiteral("00001/09"));
        QVERIFY(vHouveAlteracao);
        QCOMPARE(s.vQtTotinsumoMen, QStringLiteral("3"));
        // An unticked restitution leaves the copy's marker empty, the after-save form that
        // restituicaoMarcadaOuDesmarcada treats as equal to "N".
        QCOMPARE(s.vIdRest, QString());
        const QString colunas = QStringLiteral(
            "SELECT ID_VUT_MICRO, NR_VUT, NR_CNPJ_INTERNADOR, IND_MANDADO_JUDIC, IND_RETIFICACAO, NR_BANCO_ARREC, "
            "NR_AG_BCO_ARREC, NR_CC_AG_BCO_ARREC, CD_TIPO_VUT, NR_PROC_ADM_FISCAL, IND_RESTITUICAO, "
            "NR_MANDADO_JUDIC, IND_VUT_CANCELADA FROM VUT");
        // Flags are stored as "N" or "S". NR_VUT is blank until a rectified number is given, and
        // the last two columns are NULL on this first insert.
        QCOMPARE(linha(colunas), QStringList({"00001/09", "", "11222333000181", "N", "N", "001", "1234", "12345X",
                                              "2", "", "N", "<null>", "<null>"}));
        // The reference is month then year: "05" and "2009" give "052009".
        QCOMPARE(linha("SELECT ID_VUT_MICRO, DT_REFERENCIA_VUT FROM VUT_MENSAL"),
                 QStringList({"00001/09", "052009"}));

        // The flag is lowered by hand so the next assert shows that an unchanged save does not
        // raise it.
        vHouveAlteracao = false;
        QCOMPARE(GravaDadosGerais(cn, d, s), GravacaoDadosGerais::Nenhuma);
        QVERIFY(!vHouveAlteracao);

        d.mes = QStringLiteral("11");
        d.retificacao = true;
        d.numVUTRetificacao = QStringLiteral("0900000012");
        d.restituicao = true;
        d.numProcesso = QStringLiteral("12345123456123412");
        // Changing month, rectification and restitution updates the same row under the same id and
        // takes no new number: the numerator still reads 1.
        QCOMPARE(GravaDadosGerais(cn, d, s), GravacaoDadosGerais::Atualizada);
        QVERIFY(vHouveAlteracao);
        QCOMPARE(s.idMicro, QStringLiteral("00001/09"));
        // After the update NR_MANDADO_JUDIC reads as an empty string, not NULL, and the rectified
        // number, the process number and the two S flags appear.
        QCOMPARE(linha(colunas), QStringList({"00001/09", "0900000012", "11222333000181", "N", "S", "001", "1234",
                                              "12345X", "2", "12345123456123412", "S", "", "<null>"}));
        QCOMPARE(linha("SELECT DT_REFERENCIA_VUT FROM VUT_MENSAL"), QStringList({"112009"}));
        QCOMPARE(linha("SELECT NUM_ULTIMA_VUT, ANO FROM ARQUIVO_NUMERADOR"), QStringList({"1", "9"}));
    }

    // An apostrophe typed into a bank field (it cannot be, but a pasted one could reach the
    // statement) travels as a value.
    void valoresViajamComoParametros()
    {
        teste::BancoTeste banco;
        teste::RelogioFixo relogio(QDateTime(QDate(2009, 3, 10), QTime(9, 0)));
        InstantaneoDadosGerais s;
        DadosGeraisMensal d = dadosValidos();
        // The text holds an apostrophe, a statement separator and a comment marker. Reading the
        // column back unchanged, from a VUT table that still answers, shows the text went in as a
        // bound value.
        d.conta = QStringLiteral("1'; DROP TABLE VUT; --");
        GravaDadosGerais(cn, d, s);
        QCOMPARE(linha("SELECT NR_CC_AG_BCO_ARREC FROM VUT"), QStringList({d.conta}));
    }

    void leituraDeclaracao()
    {
        teste::BancoTeste banco;
        // The first VUT row has a NULL agency and a matching VUT_MENSAL row; the second has no
        // VUT_MENSAL row; no row exists for 00009/09.
        ExecutaSQL(cn, Sql("INSERT INTO VUT (ID_VUT_MICRO, NR_VUT, NR_CNPJ_INTERNADOR, IND_MANDADO_JUDIC, "
                           "IND_RETIFICACAO, NR_BANCO_ARREC, NR_AG_BCO_ARREC, NR_CC_AG_BCO_ARREC, CD_TIPO_VUT, "
                           "NR_PROC_ADM_FISCAL, IND_RESTITUICAO) VALUES ('00007/09', '0900000012', "
                           "'11222333000181', 'N', 'S', '001', NULL, '99', '2', '1', 'S')"));
        ExecutaSQL(cn, Sql("INSERT INTO VUT (ID_VUT_MICRO, CD_TIPO_VUT) VALUES ('00008/09', '2')"));
        ExecutaSQL(cn, Sql("INSERT INTO VUT_MENSAL (ID_VUT_MICRO, DT_REFERENCIA_VUT) VALUES ('00007/09', '012009')"));
        DeclaracaoMensalArmazenada d;
        // A full read returns Lida, and the NULL agency comes back as an empty string.
        QCOMPARE(LeDeclaracaoMensal(cn, QStringLiteral("00007/09"), d), LeituraDeclaracao::Lida);
        QCOMPARE(d.referencia, QStringLiteral("012009"));
        QCOMPARE(d.agencia, QString());
        QCOMPARE(d.conta, QStringLiteral("99"));
        QCOMPARE(d.numVUT, QStringLiteral("0900000012"));
        QCOMPARE(d.indRetificacao, QStringLiteral("S"));
        QCOMPARE(d.indRestituicao, QStringLiteral("S"));
        // The result tells which table lacked the id: SemVUTMensal when only VUT has it, SemVUT
        // when neither does.
        QCOMPARE(LeDeclaracaoMensal(cn, QStringLiteral("00008/09"), d), LeituraDeclaracao::SemVUTMensal);
        QCOMPARE(LeDeclaracaoMensal(cn, QStringLiteral("00009/09"), d), LeituraDeclaracao::SemVUT);
    }

    void caracteresEspeciais()
    {
        // The refused characters are counted, so dropping one from the literal fails the test.
        const QString recusados = QStringLiteral("!@#$%\u00A8&*()-+=_{[}]~^:;/?<>.,\\|'\"");
        QCOMPARE(recusados.size(), 32);
        // The function returns false for a refused character and true for an accepted one;
        // QVERIFY2 prints the character that failed.
        for (QChar c : recusados)
            QVERIFY2(!VerificaCaracterEspecial(c.unicode()), qPrintable(QString(c)));
        // Letters, digits, space, both cedillas and the two accent marks are accepted.
        for (QChar c : QStringLiteral("aZ09 çÇ`´"))
            QVERIFY2(VerificaCaracterEspecial(c.unicode()), qPrintable(QString(c)));
    }
};

QTEST_MAIN(TesteDadosGeraisMensal)
#include "tst_dadosgeraismensal.moc"
