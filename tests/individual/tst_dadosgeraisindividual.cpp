// The general data of the individual window as a whole: the validation that runs when page 0
// is left, the change test, and the storage that numbers and inserts a new declaration or
// updates a stored one, inside the window's transaction.
#include "AmbienteIndividual.h"
#include "ApoioTeste.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "individual/DadosGeraisIndividual.h"
#include "individual/frmVUTindividualNovo.h"
#include "platform/Abas.h"
#include "platform/CampoMascarado.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"

#include <QApplication>
#include <QClipboard>
#include <QTabBar>
#include <QTest>

using namespace vut;

namespace {

// Looks a field up by the short names the data rows use ("cnpj", "serie", "destinatario"…) through
// the environment, so both `altera` and the focus checks resolve a name to the same widget.
QWidget* campo(frmVUTindividualNovo* j, const QString& nome) { return teste::AmbienteIndividual::campo(j, nome); }

void escolheUF(frmVUTindividualNovo* j, const QString& codigo)
{
    // Cleared first, so a code the list lacks (including the empty code of "uf=") leaves no state
    // selected; if a code appeared twice the last match would stay chosen.
    j->cboUF->setListIndex(-1);
    for (int i = 0; i < j->cboUF->listCount(); ++i)
        if (j->cboUF->list(i) == codigo)
            j->cboUF->setListIndex(i);
}

// "nome=valor" written into the fields in the order given; "cpf" chooses the CPF recipient.
void altera(frmVUTindividualNovo* j, const QStringList& alteracoes)
{
    // Each pair is written in turn, so a row lists "cpf=" before the recipient number and the
    // number lands after the kind is chosen.
    for (const QString& par : alteracoes) {
        // Without an '=' indexOf gives -1; left(-1) then yields the whole text and mid(0) the
        // whole text as value, so a bare "cpf" still picks CPF.
        const qsizetype igual = par.indexOf(QLatin1Char('='));
        const QString nome = par.left(igual);
        // Every name other than "cpf" and "uf" must name a text field, because the else branch
        // casts the widget to `plat::CampoTexto` unchecked.
        if (nome == QLatin1String("cpf"))
            j->optCPF_tabDadosGerais_Individual->setValue(true);
        else if (nome == QLatin1String("uf"))
            escolheUF(j, par.mid(igual + 1));
        else
            static_cast<plat::CampoTexto*>(campo(j, nome))->defineTexto(par.mid(igual + 1));
    }
}

// Clicking the centre of the tab rectangle goes through the tab bar as a user would, so leaving a
// page runs its validation and storage; `setTab` is used only where a check wants to skip that
// path.
void clicaPagina(plat::Abas* abas, int pagina)
{
    QTabBar* barra = abas->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(pagina).center());
}

// Flattens each recorded message to "icon|title|text", in the order shown, so one list comparison
// covers icon kind, caption and text.
QStringList vistas(const teste::Mensagens& m)
{
    QStringList r;
    for (const plat::PedidoMensagem& p : m.lista())
        r << teste::TextoIcone(p.icone) + QLatin1Char('|') + p.titulo + QLatin1Char('|') + p.texto;
    return r;
}

// Texts carry accented letters, hence fromUtf8; the icon words must match what `TextoIcone`
// writes.
QString critico(const char* texto) { return QStringLiteral("critico|VUT - Vutaneira|") + QString::fromUtf8(texto); }
QString exclamacao(const char* texto)
{
    return QStringLiteral("exclamacao|VUT - Vutaneira|") + QString::fromUtf8(texto);
}

// Every value the page holds, as text, to tell a page left exactly as it was.
QStringList valores(const DadosGeraisIndividual& d)
{
    // Booleans become "S"/"N" and the twenty values keep a fixed order, so two snapshots compare
    // position by position.
    auto f = [](bool b) { return b ? QStringLiteral("S") : QStringLiteral("N"); };
    return {f(d.mandado),        f(d.retificacao),   f(d.alc),     f(d.restituicao), d.banco,
            d.agencia,           d.conta,            d.numProcesso, d.numVUT,        d.cnpj,
            d.inscricaoEstadual, d.numeroNota,       d.serie,      d.cfop,          d.uf,
            d.emissao,           d.saida,            d.destinatario, f(d.destinatarioCNPJ), f(d.destinatarioCPF)};
}

// Fifteen columns; the row expected after the first storage lists its fifteen values in this same
// order, with "<NULL>" told apart from an empty text.
const char* const COLUNAS_VUT = "ID_VUT_MICRO, NR_VUT, NR_CNPJ_INTERNADOR, IND_MANDADO_JUDIC, NR_BANCO_ARREC, "
                                "NR_AG_BCO_ARREC, NR_CC_AG_BCO_ARREC, CD_TIPO_VUT, IND_RESTITUICAO, "
                                "NR_PROC_ADM_FISCAL, NR_INSCRICAO_EST, IND_RETIFICACAO, NR_MANDADO_JUDIC, "
                                "IND_VUT_CANCELADA, NR_TRANSMISSAO";
// Nine columns; the first-storage check prefixes ID_NFS to them.
const char* const COLUNAS_NOTA = "ID_VUT_MICRO, NR_NF_SAIDA, NR_SERIE_NF_SAIDA, DT_EMISS_NF_SAIDA, "
                                 "DT_SAIDA_NF_SAIDA, CD_OP_FISCAL, CD_TIPO_DESTINAT, NR_DESTINAT, CD_UF_DESTINO";

QStringList linhas(const char* colunas, const char* tabela)
{
    // The names are pasted into the SQL text, so only constant column and table lists go through
    // here; the result holds one string per row.
    return teste::Consulta(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(colunas), QLatin1String(tabela)));
}

// Rows changed behind the window: a write of the general data puts the page's values back.
void mudaPorTras()
{
    // One column in each of the three tables is overwritten outside the window: if no write
    // follows, 999, ZZ and X stay; if a write rewrites every column, they come back to the page's
    // values.
    ExecutaSQL(cn, Sql("UPDATE VUT SET NR_BANCO_ARREC = '999'"));
    ExecutaSQL(cn, Sql("UPDATE NOTA_FISCAL_SAIDA SET NR_SERIE_NF_SAIDA = 'ZZ'"));
    ExecutaSQL(cn, Sql("UPDATE VUT_INDIVIDUAL SET IN_SAIDA_ALC_AO = 'X'"));
}

// A new declaration whose page 0 is valid and stored by leaving it; the window is back on page 0.
struct Ambiente : teste::AmbienteIndividual {
    // Fixed at 10 March 2009, which is why a new declaration is numbered with the year suffix 09,
    // e.g. "00001/09".
    teste::RelogioFixo relogio{QDateTime(QDate(2009, 3, 10), QTime(9, 0))};

    // The filled page stores, as the first-storage row shows, bank 001, agency 1234, account
    // 12345X, invoice 1234 series AB, emission 05032009, exit 06032009, CFOP 5101, CNPJ recipient
    // 11444777000161 and SP.
    frmVUTindividualNovo* armazenada()
    {
        frmVUTindividualNovo* j = nova();
        preencheDadosGerais(j);
        // Leaving page 0 validates and stores the declaration inside the window's transaction, so
        // on return it already has an identifier but nothing is committed yet.
        clicaPagina(j->tabDeclaracao, 1);
        clicaPagina(j->tabDeclaracao, 0);
        return j;
    }
};

} // namespace

// The `_data` slots feed rows to the slot of the same name; each slot builds its own environment,
// and those that store reset the global `vHouveAlteracao` at their end so its value does not carry
// into the next slot.
class TesteDadosGeraisIndividual : public QObject {
    Q_OBJECT
private slots:
    // ---- validation

    // Each case is a valid page but for what it changes; leaving the page runs the validation.
    void validacao_data()
    {
        QTest::addColumn<QStringList>("alteracoes");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QString>("foco"); // empty: valid, the page is left

        const QString anoSuperior = critico("Ano superior a 2002, informar CFOP com 4 dígitos.");
        const QString anoAnterior = critico("Ano anterior a 2003, informar CFOP com 3 dígitos.");
        const QString campoInvalido = critico("Campo inválido.");
        const QString dataInvalida = critico("Data inválida.");
        const QString cnpjVazio = critico("O campo CNPJ do internador deve ser preenchido.");

        QTest::newRow("CNPJ em branco") << QStringList{"cnpj="} << QStringList{cnpjVazio} << "cnpj";
        // Only the CNPJ message appears though the inscription is blank too: validation stops at
        // the first failing field, so each refusal shows exactly one message.
        QTest::newRow("CNPJ e inscrição em branco") << QStringList{"cnpj=", "inscricao="} << QStringList{cnpjVazio}
                                                    << "cnpj";
        // An all-zero CNPJ is refused with the critical icon before any check digit is worked out;
        // a wrong check digit is refused with the exclamation icon instead.
        QTest::newRow("CNPJ de zeros sem a verificação")
            << QStringList{"cnpj=00000000000000"} << QStringList{critico("CNPJ inválido.")} << "cnpj";
        // 11222333000181 is the CNPJ the filled page holds; changing its last digit to 2 leaves
        // only the check digit wrong.
        QTest::newRow("CNPJ de dígito errado")
            << QStringList{"cnpj=11222333000182"} << QStringList{exclamacao("CNPJ inválido.")} << "cnpj";
        QTest::newRow("inscrição em branco") << QStringList{"inscricao="}
                                             << QStringList{critico("Inscrição estadual deve ser preenchida.")}
                                             << "inscricao";
        // The filled inscription has eight digits (12345678); eight zeros fail as zero, seven
        // digits fail as invalid.
        QTest::newRow("inscrição de oito zeros") << QStringList{"inscricao=00000000"}
                                                 << QStringList{critico("Inscrição Estadual não pode ser zerada.")}
                                                 << "inscricao";
        QTest::newRow("inscrição de sete dígitos") << QStringList{"inscricao=1234567"}
                                                   << QStringList{critico("Inscrição Estadual Inválida.")}
                                                   << "inscricao";
        QTest::newRow("número em branco")
            << QStringList{"numero="} << QStringList{critico("O campo número da nota da fiscal deve ser preenchido.")}
            << "numero";
        QTest::newRow("número zero") << QStringList{"numero=000"}
                                     << QStringList{critico("Número da Nota Fiscal inválido.")} << "numero";
        QTest::newRow("série em branco") << QStringList{"serie="}
                                         << QStringList{critico("O campo série deve ser preenchido.")} << "serie";
        QTest::newRow("série 000") << QStringList{"serie=000"}
                                   << QStringList{critico("Série da Nota Fiscal inválida.")} << "serie";
        // Only an all-zero series is refused: "A1" and "0A", the latter with a leading zero, pass.
        QTest::newRow("série A1 passa") << QStringList{"serie=A1"} << QStringList() << "";
        QTest::newRow("série 0A passa") << QStringList{"serie=0A"} << QStringList() << "";
        QTest::newRow("emissão em branco")
            << QStringList{"emissao="} << QStringList{critico("O campo data de emissão deve ser preenchido.")}
            << "emissao";
        QTest::newRow("destinatário CNPJ em branco")
            << QStringList{"destinatario="} << QStringList{critico("O campo CNPJ do destinatário deve ser preenchido.")}
            << "destinatario";
        // Choosing CPF alone gives the blank-CPF message, so the CNPJ digits typed before are not
        // kept as the CPF number.
        QTest::newRow("destinatário CPF em branco")
            << QStringList{"cpf="} << QStringList{critico("O campo CPF do destinatário deve ser preenchido.")}
            << "destinatario";
        QTest::newRow("sem UF") << QStringList{"uf="} << QStringList{critico("O campo UF deve ser selecionado.")}
                                << "uf";
        // The UF check comes before bank, agency, account, CFOP and exit date: all of those are
        // wrong here, yet only the UF message shows.
        QTest::newRow("sem UF, tudo errado depois")
            << QStringList{"uf=", "banco=000", "agencia=0", "conta=X", "cfop=7102", "saida=31042009"}
            << QStringList{critico("O campo UF deve ser selecionado.")} << "uf";
        QTest::newRow("banco de zeros") << QStringList{"banco=000"} << QStringList{critico("Banco inválido.")}
                                        << "banco";
        QTest::newRow("agência zero") << QStringList{"agencia=0"} << QStringList{critico("Agência inválida.")}
                                      << "agencia";
        QTest::newRow("conta X") << QStringList{"conta=X"} << QStringList{critico("Conta-Corrente inválida.")}
                                 << "conta";
        // Bank, agency, account, CFOP and exit date may all be left blank.
        QTest::newRow("pagamento, CFOP e saída em branco")
            << QStringList{"banco=", "agencia=", "conta=", "cfop=", "saida="} << QStringList() << "";
        // A four-digit code with a 2009 emission is still refused here, so the digit count alone
        // does not make a CFOP valid.
        QTest::newRow("CFOP 7102") << QStringList{"cfop=7102"} << QStringList{campoInvalido} << "cfop";
        QTest::newRow("CFOP de dois dígitos") << QStringList{"cfop=51"} << QStringList{campoInvalido} << "cfop";
        // The year rule reads the emission year: 2002 needs three digits (510 passes, 5102 gives
        // the "before 2003" message) and 2003 needs four (610 gives the "after 2002" message, 6102
        // passes).
        QTest::newRow("2002 com três dígitos") << QStringList{"emissao=05032002", "saida=06032002", "cfop=510"}
                                               << QStringList() << "";
        QTest::newRow("2002 com quatro dígitos") << QStringList{"emissao=05032002", "saida=06032002", "cfop=5102"}
                                                 << QStringList{anoAnterior} << "cfop";
        QTest::newRow("2003 com três dígitos") << QStringList{"emissao=05032003", "saida=06032003", "cfop=610"}
                                               << QStringList{anoSuperior} << "cfop";
        QTest::newRow("2003 com quatro dígitos") << QStringList{"emissao=05032003", "saida=06032003", "cfop=6102"}
                                                 << QStringList() << "";
        // The filled emission is 05/03/2009, so an exit on 04/03/2009 is earlier; that message
        // wins over the two-digit CFOP, so the date order is checked first.
        QTest::newRow("saída anterior passa por cima do CFOP")
            << QStringList{"cfop=51", "saida=04032009"}
            << QStringList{critico("Data de saída não pode ser inferior à data de emissão.")} << "saida";
        // A 2001 emission is refused as an invalid date even with no exit date and a CFOP that
        // would suit a pre-2003 year.
        QTest::newRow("emissão de 2001 sem saída")
            << QStringList{"saida=", "emissao=05032001", "cfop=510"} << QStringList{dataInvalida} << "emissao";
        // Six of the eight date digits typed counts as an invalid date.
        QTest::newRow("emissão digitada em parte") << QStringList{"emissao=050320", "cfop=5101"}
                                                   << QStringList{dataInvalida} << "emissao";
        // April has 30 days, so 31/04/2009 is refused.
        QTest::newRow("saída em dia que o mês não tem") << QStringList{"saida=31042009"} << QStringList{dataInvalida}
                                                        << "saida";
        QTest::newRow("saída de 2001") << QStringList{"saida=04032001"} << QStringList{dataInvalida} << "saida";
        // 2100 is divisible by 100 but not by 400, so it is not a leap year and 29/02/2100 does
        // not exist.
        QTest::newRow("emissão em 29/02/2100") << QStringList{"emissao=29022100"} << QStringList{dataInvalida}
                                               << "emissao";
        QTest::newRow("saída em 29/02/2100") << QStringList{"saida=29022100"} << QStringList{dataInvalida} << "saida";
        QTest::newRow("destinatário CNPJ de zeros") << QStringList{"destinatario=00000000000000"}
                                                    << QStringList{critico("CNPJ inválido.")} << "destinatario";
        // 11444777000161 is the recipient CNPJ the page holds; a final 2 breaks only its check
        // digit, hence the exclamation icon.
        QTest::newRow("destinatário CNPJ de dígito errado")
            << QStringList{"destinatario=11444777000162"} << QStringList{exclamacao("CNPJ inválido.")}
            << "destinatario";
        QTest::newRow("destinatário CPF de zeros")
            << QStringList{"cpf=", "destinatario=00000000000"}
            << QStringList{critico("Número de CPF não pode ser zerado.")} << "destinatario";
        // 52998224725 is a valid CPF; changing the last digit to 6 fails only the check digit.
        QTest::newRow("destinatário CPF de dígito errado")
            << QStringList{"cpf=", "destinatario=52998224726"}
            << QStringList{exclamacao("CPF com DV (Dígito de Verificação) inválido. Preencha novamente o campo.")}
            << "destinatario";
        QTest::newRow("destinatário CPF válido") << QStringList{"cpf=", "destinatario=52998224725"} << QStringList()
                                                 << "";
    }
    void validacao()
    {
        QFETCH(QStringList, alteracoes);
        QFETCH(QStringList, mensagens);
        QFETCH(QString, foco);
        Ambiente a;
        frmVUTindividualNovo* j = a.nova();
        a.preencheDadosGerais(j);
        // Written through the widgets, so each field's own rules act as they would when typed.
        altera(j, alteracoes);
        // What the fields' own rules said as the values were written is not this check's.
        a.mensagens.limpa();
        // Taken after the writes and before leaving, so the later comparison shows validation
        // changes no field's value.
        const QStringList antes = valores(j->DadosDosCampos());

        clicaPagina(j->tabDeclaracao, 1);

        QCOMPARE(vistas(a.mensagens), mensagens);
        QCOMPARE(valores(j->DadosDosCampos()), antes);
        if (foco.isEmpty()) {
            QCOMPARE(j->tabDeclaracao->tab(), 1);
            // A valid page is stored as it is left, so it has an identifier.
            QVERIFY(!j->idMicro.isEmpty());
            return;
        }
        QCOMPARE(j->tabDeclaracao->tab(), 0);
        // A refusal keeps page 0 and puts the focus on the offending field named in the row.
        QCOMPARE(QApplication::focusWidget(), campo(j, foco));
        // Refused: nothing stored, no number drawn.
        QVERIFY(j->idMicro.isEmpty());
        // This query runs through the window's transaction, so even an uncommitted insert would
        // show up here.
        QVERIFY(teste::Consulta("SELECT * FROM VUT").isEmpty());
        QVERIFY(!vHouveAlteracao);
    }

    // Neither recipient kind chosen (the page itself always keeps one): refused in silence.
    void validacaoSemTipoDeDestinatario()
    {
        Ambiente a;
        frmVUTindividualNovo* j = a.nova();
        a.preencheDadosGerais(j);
        // Index 2 of `mskDadosGeraisIndividual` holds the recipient number, as the CPF switch
        // below also writes it there.
        j->mskDadosGeraisIndividual[2]->defineTexto(QString());
        plat::LimpaOpcoes({j->optCNPJ_tabDadosGerais_Individual, j->optCPF_tabDadosGerais_Individual});
        a.mensagens.limpa();
        // Put on page 1 directly so the check can show that a refusal brings the window back to
        // page 0.
        j->tabDeclaracao->setTab(1);
        QVERIFY(!j->ValidaDadosGerais());
        QCOMPARE(a.mensagens.quantidade(), 0);
        QCOMPARE(j->tabDeclaracao->tab(), 0);
        QCOMPARE(QApplication::focusWidget(), j->mskDadosGeraisIndividual[2]);
    }

    // A valid page answers true and moves nothing: no message, the page and the focus kept.
    void validacaoValidaNaoMexe()
    {
        Ambiente a;
        frmVUTindividualNovo* j = a.nova();
        a.preencheDadosGerais(j);
        // The focus is parked on the ALC box to show a successful check does not move it.
        j->ChkMand_Retif[2]->setFocus();
        QCOMPARE(QApplication::focusWidget(), j->ChkMand_Retif[2]);
        a.mensagens.limpa();
        QVERIFY(j->ValidaDadosGerais());
        QCOMPARE(a.mensagens.quantidade(), 0);
        QCOMPARE(j->tabDeclaracao->tab(), 0);
        QCOMPARE(QApplication::focusWidget(), j->ChkMand_Retif[2]);
        // Validation alone draws no number; storage comes only from leaving the page or saving.
        QVERIFY(j->idMicro.isEmpty());
    }

    // ---- the change test

    // The snapshot equals the fields but for the case's change.
    void testaDadosGerais_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<bool>("mudou");
        // Each of the eighteen field changes must count as a change.
        for (const char* c : {"mandado", "banco", "agencia", "conta", "processo", "numVUT", "cnpj", "inscricao",
                              "numero", "serie", "cfop", "uf", "emissao", "saida", "destinatario", "restituicao",
                              "retificacao", "alc"})
            QTest::newRow(c) << QString::fromLatin1(c) << true;
        // Blanks around bank, series and UF are ignored by the comparison.
        QTest::newRow("blancos em volta") << "blancos" << false;
        // A restored declaration's stored texts keep the blanks of the record file.
        QTest::newRow("copia com brancos") << "copiaBrancos" << false;
        QTest::newRow("série restaurada trocada") << "serieRestaurada" << true;
        QTest::newRow("série com brancos depois") << "serieBrancos" << true;
        QTest::newRow("maiúsculas contam") << "caixa" << true;
        QTest::newRow("CNPJ trocado por CPF") << "paraCPF" << true;
        QTest::newRow("CPF trocado por CNPJ") << "paraCNPJ" << true;
        // A snapshot with no recipient kind yet (a new declaration) does not compare the kind, so
        // choosing CPF is no change.
        QTest::newRow("tipo de uma declaração nova") << "tipoNovo" << false;
        QTest::newRow("nada") << "" << false;
    }
    void testaDadosGerais()
    {
        QFETCH(QString, caso);
        QFETCH(bool, mudou);
        // Gives the database that `cn` and the storage calls use.
        teste::BancoTeste banco;
        DadosGeraisIndividual c;
        c.banco = "001";
        c.agencia = "1234";
        c.conta = "12345X";
        c.cnpj = "11222333000181";
        c.inscricaoEstadual = "12345678";
        c.numeroNota = "1234";
        c.serie = "AB";
        c.cfop = "5101";
        c.uf = "SP";
        c.emissao = "05032009";
        c.saida = "06032009";
        c.destinatario = "11444777000161";
        c.destinatarioCNPJ = true;
        InstantaneoDadosGeraisIndividual s;
        // With an empty snapshot the storage numbers and inserts a new declaration, then fills the
        // snapshot with what it wrote: kind "1" for a CNPJ recipient.
        QVERIFY(GravaDadosGerais(cn, c, s) == GravacaoDadosGerais::Numerada);
        QCOMPARE(s.vCdTipoDestinat, QStringLiteral("1"));

        // Keyed by the row names in `testaDadosGerais_data`, each lambda changing the fields `c`
        // or the snapshot `s` through references; the empty key changes nothing.
        QHash<QString, std::function<void()>> mudancas = {
            {"mandado", [&] { c.mandado = true; }},       {"banco", [&] { c.banco = "002"; }},
            {"agencia", [&] { c.agencia = "1235"; }},     {"conta", [&] { c.conta = "12345"; }},
            {"processo", [&] { c.numProcesso = "1"; }},   {"numVUT", [&] { c.numVUT = "0912345671"; }},
            {"cnpj", [&] { c.cnpj = "11444777000161"; }}, {"inscricao", [&] { c.inscricaoEstadual = "123456789"; }},
            {"numero", [&] { c.numeroNota = "1235"; }},  {"serie", [&] { c.serie = "AC"; }},
            {"cfop", [&] { c.cfop = "5102"; }},          {"uf", [&] { c.uf = "RJ"; }},
            {"emissao", [&] { c.emissao = "04032009"; }}, {"saida", [&] { c.saida = "07032009"; }},
            {"destinatario", [&] { c.destinatario = "11444777000242"; }},
            {"restituicao", [&] { c.restituicao = true; }},
            {"retificacao", [&] { c.retificacao = true; }},
            {"alc", [&] { c.alc = true; }},
            {"blancos", [&] { c.banco = " 001 "; c.serie = "AB "; c.uf = " SP"; }},
            {"caixa", [&] { c.serie = "ab"; }},
            {"copiaBrancos", [&] {
                 // Pads every stored text with one blank before and three after, as a restored
                 // record file would, and the comparison must still see no change.
                 for (QString* v : {&s.vNrBancoArrec, &s.vNrAgBcoArrec, &s.vNrCcAgBcoArrec, &s.vNrProcAdmFiscal,
                                    &s.vNrVut, &s.vNrCnpjInternador, &s.vNrInscricaoEst, &s.vNrNfSaida,
                                    &s.vNrSerieNfSaida, &s.vCdOpFiscal, &s.vCdUfDestino, &s.vDtEmissNfSaida,
                                    &s.vDtSaidaNfSaida, &s.vNrDestinat})
                     *v = u' ' + *v + QStringLiteral("   ");
             }},
            {"serieRestaurada", [&] { s.vNrSerieNfSaida = "1    "; c.serie = "2"; }},
            {"serieBrancos", [&] { c.serie = "AC  "; }},
            {"paraCPF", [&] { c.destinatarioCNPJ = false; c.destinatarioCPF = true; }},
            {"paraCNPJ", [&] { s.vCdTipoDestinat = "2"; }},
            {"tipoNovo", [&] { s.vCdTipoDestinat.clear(); c.destinatarioCNPJ = false; c.destinatarioCPF = true; }},
            {"", [] {}},
        };
        // A row name absent from the map would give an empty `std::function`, whose call throws
        // `std::bad_function_call`, so names must match the data rows.
        mudancas.value(caso)();
        QCOMPARE(TestaDadosGerais(c, s), mudou);
        if (mudou) {
            // Stored as the fields hold it; the renewed copy then finds nothing more.
            QVERIFY(GravaDadosGerais(cn, c, s) == GravacaoDadosGerais::Atualizada);
            QCOMPARE(linhas("NR_SERIE_NF_SAIDA", "NOTA_FISCAL_SAIDA"), QStringList{c.serie});
            // The update refreshes the snapshot, so comparing again finds nothing.
            QVERIFY(!TestaDadosGerais(c, s));
        }
        // Storage raises the global pending flag; it is dropped so the next row starts clean.
        vHouveAlteracao = false;
    }

    // ---- the first storage of a new declaration

    void primeiraGravacao_data()
    {
        QTest::addColumn<QDate>("hoje");
        // "num|ano" rows are inserted as NUM_ULTIMA_VUT and ANO before the window opens.
        QTest::addColumn<QString>("numerador"); // "" none, else "num|ano"
        QTest::addColumn<QString>("id");
        // Read back as "NUM_ULTIMA_VUT|ANO|typeof(ANO)", so the year must be stored as an integer,
        // not text.
        QTest::addColumn<QString>("depois");
        QTest::addColumn<QStringList>("guardadas"); // identifiers other declarations hold
        const QStringList nenhuma;
        // With no counter row the count starts at 1: identifier "00001/09", counter written as 1
        // and 9.
        QTest::newRow("numerador vazio") << QDate(2009, 3, 10) << "" << "00001/09" << "1|9|integer" << nenhuma;
        QTest::newRow("mesmo ano") << QDate(2009, 12, 31) << "1|9" << "00002/09" << "2|9|integer" << nenhuma;
        QTest::newRow("ano novo") << QDate(2010, 1, 1) << "57|9" << "00001/10" << "1|10|integer" << nenhuma;
        // The number is padded to at least five digits, never cut: 99999 + 1 gives "100000/10".
        QTest::newRow("mais de 99999") << QDate(2010, 6, 1) << "99999|10" << "100000/10" << "100000|10|integer"
                                       << nenhuma;
        // The numerator behind stored declarations (a take-over): the next free identifier.
        QTest::newRow("atras de guardadas") << QDate(2009, 12, 31) << "1|9" << "00004/09" << "4|9|integer"
                                            << QStringList{"00002/09", "00003/09"};
        QTest::newRow("sem numerador com guardadas") << QDate(2009, 3, 10) << "" << "00002/09" << "2|9|integer"
                                                     << QStringList{"00001/09"};
        // The clock set back a year, then forward: each year's count restarts onto its own.
        QTest::newRow("ano recomecado") << QDate(2010, 1, 1) << "57|9" << "00003/10" << "3|10|integer"
                                        << QStringList{"00001/10", "00002/10"};
        // Counter year 10 against a 2009 clock also restarts: 1 is taken, 2 is free, and the
        // counter is rewritten as 2|9 though 00003/09 exists.
        QTest::newRow("relogio atrasado") << QDate(2009, 6, 1) << "2|10" << "00002/09" << "2|9|integer"
                                          << QStringList{"00001/09", "00003/09"};
    }
    void primeiraGravacao()
    {
        QFETCH(QDate, hoje);
        QFETCH(QString, numerador);
        QFETCH(QString, id);
        QFETCH(QString, depois);
        QFETCH(QStringList, guardadas);
        Ambiente a;
        // The window's clock, and so the year suffix, follows the row's date.
        a.relogio.define(QDateTime(hoje, QTime(10, 0)));
        for (const QString& g : guardadas)
            ExecutaSQL(cn, Sql("INSERT INTO VUT (ID_VUT_MICRO) VALUES (?)", {g}));
        if (!numerador.isEmpty()) {
            const QStringList v = numerador.split(QLatin1Char('|'));
            ExecutaSQL(cn, Sql("INSERT INTO ARQUIVO_NUMERADOR (NUM_ULTIMA_VUT, ANO) VALUES (?, ?)",
                               {v.at(0).toLongLong(), v.at(1).toInt()}));
        }
        // Another invoice already there: the key taken is the new row's.
        ExecutaSQL(cn, Sql("INSERT INTO VUT (ID_VUT_MICRO) VALUES ('00099/08')"));
        ExecutaSQL(cn, Sql("INSERT INTO NOTA_FISCAL_SAIDA (ID_NFS, ID_VUT_MICRO) VALUES (700, '00099/08')"));

        frmVUTindividualNovo* j = a.nova();
        a.preencheDadosGerais(j);
        // Ticked without its own store (as while opening), so that the page switch is the first.
        j->vAbrindoIndividual = true;
        j->ChkMand_Retif[2]->setValue(plat::MARCADO);
        j->vAbrindoIndividual = false;
        // Cleared so the check below shows that the page switch itself raises the flag.
        vHouveAlteracao = false;
        clicaPagina(j->tabDeclaracao, 1);
        QCOMPARE(a.mensagens.quantidade(), 0);
        QCOMPARE(j->tabDeclaracao->tab(), 1);

        QCOMPARE(j->idMicro, id);
        // Status panel 2 shows the new identifier and panel 1 the new-declaration caption.
        QCOMPARE(a.principal.painel(2), id);
        QCOMPARE(a.principal.painel(1), QStringLiteral("Nova VUT Individual"));
        QVERIFY(vHouveAlteracao);
        QCOMPARE(teste::Consulta("SELECT NUM_ULTIMA_VUT, ANO, typeof(ANO) FROM ARQUIVO_NUMERADOR"),
                 QStringList{depois});
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT %1 FROM VUT WHERE ID_VUT_MICRO = '%2'")
                                     .arg(QLatin1String(COLUNAS_VUT), id)),
                 QStringList{id + "||11222333000181|N|001|1234|12345X|1|N||12345678|N|<NULL>|<NULL>|<NULL>"});
        // Every VUT row, including those inserted here with only their identifier, is expected to
        // carry a registration date.
        QCOMPARE(teste::Consulta("SELECT COUNT(*) FROM VUT WHERE DT_REGISTRO_VUT_MICRO IS NOT NULL"),
                 QStringList{QString::number(2 + guardadas.size())});
        QCOMPARE(linhas("ID_VUT_MICRO, ID_VUT_MENSAL, IN_SAIDA_ALC_AO", "VUT_INDIVIDUAL"),
                 QStringList{id + "|<NULL>|S"});
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT ID_NFS, %1 FROM NOTA_FISCAL_SAIDA WHERE ID_VUT_MICRO = '%2'")
                                     .arg(QLatin1String(COLUNAS_NOTA), id)),
                 QStringList{"701|" + id + "|1234|AB|05032009|06032009|5101|1|11444777000161|SP"});
        // With 700 already taken the new invoice row gets 701, and the window keeps that key.
        QCOMPARE(j->idNfs, qint64(701));
        // The snapshot holds what was stored.
        QCOMPARE(j->vCdTipoDestinat, QStringLiteral("1"));
        QCOMPARE(j->vIndSaidaAlcAo, QStringLiteral("S"));
        // Right after storing, the fields and the snapshot agree.
        QVERIFY(!j->TestaDadosGerais());
    }

    // A CPF recipient is stored as kind "2" with its eleven digits.
    void primeiraGravacaoCPF()
    {
        Ambiente a;
        frmVUTindividualNovo* j = a.nova();
        a.preencheDadosGerais(j);
        altera(j, {"cpf=", "destinatario=52998224725"});
        // Leaving page 0 for any page, here page 4, stores as well.
        clicaPagina(j->tabDeclaracao, 4);
        QCOMPARE(linhas("CD_TIPO_DESTINAT, NR_DESTINAT", "NOTA_FISCAL_SAIDA"), QStringList{"2|52998224725"});
        // The window's snapshot takes the CPF kind.
        QCOMPARE(j->vCdTipoDestinat, QStringLiteral("2"));
    }

    // The save command refuses a CPF of eleven equal digits as the page switch does, and
    // stores nothing of the declaration; a valid CPF whose check digit is 0 is stored.
    void salvarCPFDigitosIguais_data()
    {
        QTest::addColumn<QString>("cpf");
        QTest::addColumn<bool>("aceito");
        // Eleven equal digits are refused with the same message as a wrong check digit.
        QTest::newRow("111.111.111-11") << "11111111111" << false;
        QTest::newRow("999.999.999-99") << "99999999999" << false;
        QTest::newRow("123.456.789-09") << "12345678909" << true;
    }
    void salvarCPFDigitosIguais()
    {
        QFETCH(QString, cpf);
        QFETCH(bool, aceito);
        Ambiente a;
        frmVUTindividualNovo* j = a.nova();
        a.preencheDadosGerais(j);
        altera(j, {"cpf=", "destinatario=" + cpf});
        a.mensagens.limpa();

        // Saving validates page 0 as the page switch would and commits only on success; `gravado`
        // reads committed data.
        a.salva();
        if (aceito) {
            QCOMPARE(vistas(a.mensagens), QStringList());
            QCOMPARE(a.gravado("SELECT CD_TIPO_DESTINAT, NR_DESTINAT FROM NOTA_FISCAL_SAIDA"),
                     (QStringList{"2", cpf}));
            return;
        }
        QCOMPARE(vistas(a.mensagens),
                 QStringList{exclamacao("CPF com DV (Dígito de Verificação) inválido. Preencha novamente o campo.")});
        QCOMPARE(QApplication::focusWidget(), campo(j, "destinatario"));
        // Refused: no identifier drawn and nothing in the transaction or committed.
        QVERIFY(j->idMicro.isEmpty());
        QVERIFY(teste::Consulta("SELECT * FROM NOTA_FISCAL_SAIDA").isEmpty());
        QVERIFY(a.gravado("SELECT * FROM VUT").isEmpty());
    }

    // The rectified declaration's number of nine digits whose last digit checks, still in the
    // field when the save command comes (no leave step ran): refused, never stored. A whole
    // number is stored.
    void salvarNumeroRetificado_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("nove dígitos") << "091234566" << false;
        QTest::newRow("oito dígitos") << "09123457" << false;
        QTest::newRow("dez dígitos") << "0912345671" << true;
    }
    void salvarNumeroRetificado()
    {
        QFETCH(QString, numero);
        QFETCH(bool, aceito);
        Ambiente a;
        frmVUTindividualNovo* j = a.nova();
        a.preencheDadosGerais(j);
        // The rectification box; an accepted save stores IND_RETIFICACAO as "S".
        QTest::mouseClick(j->ChkMand_Retif[1], Qt::LeftButton);
        plat::CampoMascarado* campo = j->mskDadosGerais[0];
        QTest::mouseClick(campo, Qt::LeftButton);
        // Typed while the field has focus, so no leave step of the field runs before saving.
        QTest::keyClicks(campo, numero);
        a.mensagens.limpa();

        a.salva();
        if (aceito) {
            QCOMPARE(vistas(a.mensagens), QStringList());
            QCOMPARE(a.gravado("SELECT NR_VUT, IND_RETIFICACAO FROM VUT"), (QStringList{numero, "S"}));
            return;
        }
        QCOMPARE(vistas(a.mensagens), QStringList{critico("Número deve ter 10 dígitos.")});
        QCOMPARE(QApplication::focusWidget(), campo);
        QCOMPARE(j->tabDeclaracao->tab(), 0);
        // The refusal also keeps the inner tab set on page 1, where the field sits, so the focus
        // can land on it.
        QCOMPARE(j->tabValores->tab(), 1);
        // The digits typed stay in the field.
        QCOMPARE(campo->digitos(), numero);
        QVERIFY(!a.gravado("SELECT NR_VUT FROM VUT").contains(numero));
        // The number is neither committed nor in the open transaction.
        QVERIFY(!teste::Consulta("SELECT NR_VUT FROM VUT").contains(numero));
    }

    // Typed, then closed with No: nothing is left and the number is drawn again.
    void novaDescartada()
    {
        Ambiente a;
        frmVUTindividualNovo* j = a.nova();
        a.preencheDadosGerais(j);
        a.mensagens.responde(plat::Resposta::Nao);
        a.fecha();
        QCOMPARE(a.mensagens.textos(), QStringList{"Deseja salvar a VUT?"});
        QVERIFY(!a.janela());
        // The counter table is empty too, so closing with No leaves no trace of the declaration.
        for (const char* tabela : {"VUT", "VUT_INDIVIDUAL", "NOTA_FISCAL_SAIDA", "ARQUIVO_NUMERADOR"})
            QVERIFY2(a.gravado(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(tabela))).isEmpty(), tabela);

        j = a.nova();
        a.preencheDadosGerais(j);
        clicaPagina(j->tabDeclaracao, 1);
        // Nothing of the discarded declaration remains, so the first identifier of 2009 comes up
        // again.
        QCOMPARE(j->idMicro, QStringLiteral("00001/09"));
        a.mensagens.responde(plat::Resposta::Nao);
        // Closed with No so the window does not stay open with an uncommitted declaration.
        a.fecha();
    }

    // ---- later storages

    // Nothing changed: nothing written, whatever the pending flag held.
    void nadaMudou_data()
    {
        QTest::addColumn<bool>("pendente");
        QTest::newRow("sem pendências") << false;
        QTest::newRow("com pendências") << true;
    }
    void nadaMudou()
    {
        QFETCH(bool, pendente);
        Ambiente a;
        frmVUTindividualNovo* j = a.armazenada();
        mudaPorTras();
        // The flag's value, either way, must not cause a write by itself.
        vHouveAlteracao = pendente;
        clicaPagina(j->tabDeclaracao, 2);
        QCOMPARE(j->tabDeclaracao->tab(), 2);
        QCOMPARE(vHouveAlteracao, pendente);
        // The values changed outside the window survive, proving no row was written.
        QCOMPARE(linhas("NR_BANCO_ARREC", "VUT"), QStringList{"999"});
        QCOMPARE(linhas("NR_SERIE_NF_SAIDA", "NOTA_FISCAL_SAIDA"), QStringList{"ZZ"});
        QCOMPARE(linhas("IN_SAIDA_ALC_AO", "VUT_INDIVIDUAL"), QStringList{"X"});
        vHouveAlteracao = false;
    }

    // Only the ALC box changed: all three rows are written again, every column, and only the
    // box's column differs from what was stored.
    void soAALCMudou()
    {
        Ambiente a;
        frmVUTindividualNovo* j = a.armazenada();
        const QStringList vut = linhas(COLUNAS_VUT, "VUT");
        const QStringList nota = linhas(COLUNAS_NOTA, "NOTA_FISCAL_SAIDA");
        const qint64 idNfs = j->idNfs;
        mudaPorTras();
        // Lets the check show that an update leaves the status bar alone.
        a.principal.definePainel(2, QStringLiteral("outro"));
        vHouveAlteracao = false;

        QTest::mouseClick(j->ChkMand_Retif[2], Qt::LeftButton);
        QCOMPARE(j->ChkMand_Retif[2]->value(), plat::MARCADO);
        clicaPagina(j->tabDeclaracao, 3);

        QVERIFY(vHouveAlteracao);
        // The rows equal those captured before the outside changes, so 999 and ZZ were
        // overwritten: every column is written again.
        QCOMPARE(linhas(COLUNAS_VUT, "VUT"), vut);
        QCOMPARE(linhas(COLUNAS_NOTA, "NOTA_FISCAL_SAIDA"), nota);
        QCOMPARE(linhas("IN_SAIDA_ALC_AO", "VUT_INDIVIDUAL"), QStringList{"S"});
        // The counter still stands at 1: an update draws no new number.
        QCOMPARE(teste::Consulta("SELECT COUNT(*) FROM ARQUIVO_NUMERADOR WHERE NUM_ULTIMA_VUT = 1"), QStringList{"1"});
        // An update keeps the keys and the status bar.
        QCOMPARE(j->idNfs, idNfs);
        QCOMPARE(a.principal.painel(2), QStringLiteral("outro"));
        vHouveAlteracao = false;
    }

    // A state code missing from the list stays the declaration's through other changes.
    void ufForaDaLista()
    {
        Ambiente a;
        frmVUTindividualNovo* j = a.armazenada();
        // Commits the stored declaration before its state code is altered.
        a.salva();
        // A code the list lacks, as an older table of states left it.
        ExecutaSQL(cn, Sql("UPDATE NOTA_FISCAL_SAIDA SET CD_UF_DESTINO = 'XX'"));
        // The save command then runs with changes pending; closing and reopening reads the
        // declaration back from its rows.
        vHouveAlteracao = true;
        a.salva();
        const QString id = j->idMicro;
        a.fecha();
        QVERIFY(!a.janela());

        j = a.abre(id);
        // A code the list lacks is still shown as text in the state box.
        QCOMPARE(j->cboUF->texto(), QStringLiteral("XX"));
        // The bank field; the switch must store 237 while keeping XX untouched.
        j->txtDadosGerais[1]->defineTexto(QStringLiteral("237"));
        clicaPagina(j->tabDeclaracao, 1);
        QCOMPARE(a.mensagens.textos(), QStringList());
        QCOMPARE(linhas("NR_BANCO_ARREC", "VUT"), QStringList{"237"});
        QCOMPARE(linhas("CD_UF_DESTINO", "NOTA_FISCAL_SAIDA"), QStringList{"XX"});
        vHouveAlteracao = false;
    }

    // A stored CNPJ recipient switched to CPF by a click is a change, stored as kind "2".
    void destinatarioTrocado()
    {
        Ambiente a;
        frmVUTindividualNovo* j = a.armazenada();
        QVERIFY(!j->TestaDadosGerais());
        QTest::mouseClick(j->optCPF_tabDadosGerais_Individual, Qt::LeftButton);
        QVERIFY(j->optCPF_tabDadosGerais_Individual->value());
        // Clicking CPF counts as a change at once, before any number is typed, since the kind
        // differs from the stored "1".
        QVERIFY(j->TestaDadosGerais());
        j->mskDadosGeraisIndividual[2]->defineTexto(QStringLiteral("52998224725"));
        clicaPagina(j->tabDeclaracao, 1);
        QCOMPARE(a.mensagens.textos(), QStringList());
        QCOMPARE(linhas("CD_TIPO_DESTINAT, NR_DESTINAT", "NOTA_FISCAL_SAIDA"), QStringList{"2|52998224725"});
        vHouveAlteracao = false;
    }

    // ---- the road end to end

    void declaracaoDePontaAPonta()
    {
        Ambiente a;
        frmVUTindividualNovo* j = a.nova();
        a.preencheDadosGerais(j);
        altera(j, {"serie=A1", "uf=RJ"});
        // Ticked directly, without the opening guard, so the ALC value is part of what is typed.
        j->ChkMand_Retif[2]->setValue(plat::MARCADO);
        const QStringList digitado = valores(j->DadosDosCampos());

        clicaPagina(j->tabDeclaracao, 1);
        const QString id = j->idMicro;
        QCOMPARE(id, QStringLiteral("00001/09"));
        // Stored, not yet committed.
        QVERIFY(a.gravado("SELECT * FROM VUT").isEmpty());

        a.salva();
        QCOMPARE(a.mensagens.textos(), QStringList());
        // Kind "1" is stored for this declaration.
        QCOMPARE(a.gravado("SELECT ID_VUT_MICRO, CD_TIPO_VUT FROM VUT"), QStringList({id, "1"}));
        QCOMPARE(a.gravado("SELECT NR_SERIE_NF_SAIDA, CD_UF_DESTINO FROM NOTA_FISCAL_SAIDA"),
                 QStringList({"A1", "RJ"}));

        a.fecha();
        // After saving nothing is pending, so closing asks nothing.
        QCOMPARE(a.mensagens.textos(), QStringList());
        QVERIFY(!a.janela());

        j = a.abre(id);
        QVERIFY(j);
        QCOMPARE(j->idMicro, id);
        // The reopened fields equal what was typed, and the snapshot matches them.
        QCOMPARE(valores(j->DadosDosCampos()), digitado);
        QVERIFY(!j->TestaDadosGerais());
        a.fecha();
        QCOMPARE(a.mensagens.textos(), QStringList());
    }

    // A série pasted through the context menu, apostrophe and all, is stored as it stands by
    // the closing's Yes.
    void serieComApostrofo()
    {
        Ambiente a;
        frmVUTindividualNovo* j = a.nova();
        a.preencheDadosGerais(j);
        auto* serie = j->txtDadosGeraisIndividual[1];
        serie->defineTexto(QString());
        serie->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("A'B"));
        // Pastes the clipboard into the focused field through the field's own paste path; the
        // apostrophe must survive the paste.
        serie->colaLimitado();
        QCOMPARE(serie->texto(), QStringLiteral("A'B"));

        // The closing prompt is answered Yes, which stores and commits.
        a.mensagens.responde(plat::Resposta::Sim);
        a.fecha();
        QCOMPARE(a.mensagens.textos(), QStringList{"Deseja salvar a VUT?"});
        QVERIFY(!a.janela());
        QCOMPARE(linhas("NR_SERIE_NF_SAIDA", "NOTA_FISCAL_SAIDA"), QStringList{"A'B"});
        // The apostrophe survives storage, and the declaration got the first identifier of 2009.
        QCOMPARE(linhas("ID_VUT_MICRO", "VUT"), QStringList{"00001/09"});
    }
};

// Builds the application object that widgets, focus and the clipboard need and runs every private
// slot; the moc include is required because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TesteDadosGeraisIndividual)
#include "tst_dadosgeraisindividual.moc"
