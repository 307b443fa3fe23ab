/*
 * Tests RestauraArquivoVUT, which reads a record file made of a header 00, a general record 01, a
 * mandado record 02 and a retificação record 03, and stores it as a declaration in the test
 * database. Each test writes bytes into the database folder through restaura, sets panel 1 to
 * restore or import mode, and runs the routine with progress hooks that update this class's
 * fields. The message responder installed in init records every message together with the progress
 * state at that moment, and answers yes/no questions from a queue. Results are checked through the
 * recorded messages and through SQL on the tables, and retrato snapshots show when a stopped run
 * left everything unchanged. init seeds a numerator of 41 for year 9 and one unrelated declaration
 * '00007/09'. cleanup puts the previous responder back before it drops the clock, the window and
 * the database.
 */
#include "ApoioTeste.h"
#include "ArquivoTeste.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "filepicker/frmManipulaArquivo.h"
#include "platform/LeitorLinhas.h"
#include "recordfile/RestauraArquivoVUT.h"
#include "reference/ImportaTabela.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace vut;
using namespace teste::arquivo;
namespace Modo = vut::ModoManipulaArquivo;

namespace {

// A complete four-record file built from defaults, with indicator 'N' in record 02. With the
// default header the run stores a VUT_MENSAL row, as tiposDeArquivo and mensalGuardaMesReferencia
// check.
QByteArray mensalCompleta() { return arquivo({Cabecalho{}.bytes(), Geral{}.bytes(), registro02('N'), registro03()}); }

// The same four records, with the header's tipoVUT set to '1'. Declarations read this way fill
// VUT_INDIVIDUAL and NOTA_FISCAL_SAIDA, as conversoesRegistro01 shows.
QByteArray individualCompleta()
{
    Cabecalho c;
    c.tipoVUT = '1';
    return arquivo({c.bytes(), Geral{}.bytes(), registro02('N'), registro03()});
}

// Rows come back as one string each, with the column values joined by '|', as the expected strings
// in every test show.
QStringList consulta(const QString& sql)
{
    return teste::Consulta(sql);
}

void executa(const QString& sql)
{
    teste::Executa(sql);
}

// Everything a run may touch, row by row.
QStringList retrato()
{
    // Table names are interleaved with their rows, so a row that moves from one table to another
    // changes the list. Two snapshots compare equal only when every row of these seven tables is
    // unchanged.
    QStringList r;
    for (const char* t : {"VUT", "VUT_MENSAL", "VUT_INDIVIDUAL", "NOTA_FISCAL_SAIDA", "VALORES_DIVER_MANDADO",
                          "VALORES_DIVER_RETIF", "ARQUIVO_NUMERADOR"})
        r << QString::fromLatin1(t) << consulta(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2").arg(QLatin1String(t)));
    return r;
}

// A message as the user saw it, with the window's state at that moment.
struct Visto {
    // The message text exactly as passed, with its \r separators.
    QString texto;
    plat::Icone icone;
    plat::Botoes botoes;
    QString titulo;
    // m_barra when the message was raised, meaning the sum of every progress step reported up to
    // then.
    int barra;
    // False once the routine's hide hook has run before this message.
    bool andamentoVisivel;
    // False once the routine's pointer hook has run before this message.
    bool ampulheta;
};

} // namespace

// Lets Geral travel as a QTest column in conversoesRegistro01_data.
Q_DECLARE_METATYPE(Geral)

class TesteRestauraArquivo : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::BancoTeste> m_banco;
    // The main window, created fresh for each test. Its panel 1 holds the mode that restaura sets.
    std::unique_ptr<frmVUTKOR> m_principal;
    // Fixes the date that new identifiers take their year from. identificadores moves it per row.
    std::unique_ptr<teste::RelogioFixo> m_relogio;
    // The responder that was active before init. cleanup reinstalls it so later tests see the
    // normal one.
    plat::Respondedor m_anterior;
    // Every message of the current test, in the order shown.
    QList<Visto> m_vistas;
    // Answers for SimNao questions, taken from the front. When it is empty a question gets Sim.
    QList<plat::Resposta> m_respostas;
    // The window's progress as the hooks leave it.
    int m_barra = 0;
    // Both flags start true and the hooks only ever clear them. restaura sets them back to true
    // before each run.
    bool m_andamentoVisivel = true;
    bool m_ampulheta = true;

    // Builds the three callbacks the routine reports progress through, in the order the braces
    // give them. The first adds its argument to m_barra, so a run's steps accumulate: a stop at
    // record 02 shows 40 and a full run 100. The second hides the progress, and the third clears
    // the pointer flag.
    AndamentoImportacao andamento()
    {
        return {[this](int p) { m_barra += p; }, [this] { m_andamentoVisivel = false; },
                [this] { m_ampulheta = false; }};
    }

    // Truncate makes a second write under the same name replace the older bytes instead of
    // appending to them. Every run reads from the test database's own folder.
    void restaura(const QByteArray& conteudo, const QString& painel = Modo::RestaurarBackup,
                  const QString& nome = QStringLiteral("00001.txt"))
    {
        QFile f(QDir(m_banco->pasta()).filePath(nome));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
        f.close();
        // The routine reads the mode from panel 1. Restore mode ends with "Backup restaurado…" and
        // asks about file types 1 and 2, while import mode ends with the report.
        m_principal->definePainel(1, painel);
        // Reset here so the values recorded in m_vistas belong to this run alone, even when a test
        // calls restaura twice.
        m_barra = 0;
        m_andamentoVisivel = true;
        m_ampulheta = true;
        RestauraArquivoVUT(m_banco->pasta(), nome, andamento());
    }

    QStringList textos() const
    {
        QStringList r;
        for (const Visto& v : m_vistas)
            r << v.texto;
        return r;
    }

    // The expected closing text of an import. For example, relatorio(4, "00042/09") gives
    // "Relatório da importação:\r\r- 4 registros importados.\r\rO arquivo foi importado com
    // sucesso! \rNúmero de identificação: 00042/09". The blank before the last \r is part of the
    // text.
    static QString relatorio(int registros, const QString& id)
    {
        return QStringLiteral("Relatório da importação:\r\r- %1 registros importados.\r\rO arquivo foi importado com "
                              "sucesso! \rNúmero de identificação: %2")
            .arg(registros)
            .arg(id);
    }

private slots:
    // Runs before every test, so each one starts from a new database, a new window and an empty
    // message log.
    void init()
    {
        m_banco = std::make_unique<teste::BancoTeste>();
        m_principal = std::make_unique<frmVUTKOR>();
        // 15 July 2009, so identifiers end in "/09".
        m_relogio = std::make_unique<teste::RelogioFixo>(QDateTime(QDate(2009, 7, 15), QTime(10, 0)));
        // A global flag the routine reads. With "SIM" even a complete file is refused with "Erro
        // no Header", as a row of paradas shows.
        vImportaTabela = QStringLiteral("NAO");
        m_vistas.clear();
        m_respostas.clear();
        // The responder sees every message the routine raises and records it with the progress
        // fields as they stand at that moment.
        m_anterior = plat::DefineRespondedor([this](const plat::PedidoMensagem& p) {
            m_vistas << Visto{p.texto, p.icone, p.botoes, p.titulo, m_barra, m_andamentoVisivel, m_ampulheta};
            // Only yes/no questions consume the queue. Every other message is answered OK, so a
            // stop message never takes an answer meant for a question.
            if (p.botoes == plat::Botoes::SimNao)
                return m_respostas.isEmpty() ? plat::Resposta::Sim : m_respostas.takeFirst();
            return plat::Resposta::OK;
        });
        executa("DELETE FROM ARQUIVO_NUMERADOR");
        // Last number 41 for year 9. With the clock in 2009 the next identifier is "00042/09",
        // which most tests expect.
        executa("INSERT INTO ARQUIVO_NUMERADOR VALUES (41, 9)");
        // A declaration no file of these tests matches.
        executa("INSERT INTO VUT (ID_VUT_MICRO, CD_TIPO_VUT, NR_CNPJ_INTERNADOR) VALUES ('00007/09', '2', '11111111111111')");
        // Monthly, reference 072009, CNPJ 111…: the same month as the test files but a different
        // CNPJ, so it never triggers the replace question.
        executa("INSERT INTO VUT_MENSAL VALUES ('00007/09', '072009')");
        // One mandado row under '00007/09'. retrato includes it, so a run that touched other
        // declarations' values would show up.
        executa("INSERT INTO VALORES_DIVER_MANDADO VALUES ('00007/09', '1', 'VUT - PE', '3', 'X', '1,00')");
    }
    // Undoes init in reverse. The responder goes back first, then the clock, the window and the
    // database are dropped.
    void cleanup()
    {
        plat::DefineRespondedor(std::move(m_anterior));
        m_relogio.reset();
        m_principal.reset();
        m_banco.reset();
    }

    // Every stop: its one message, and the database and numerator exactly as before the run.
    void paradas_data()
    {
        // Each row gives a file, a mode, the table flag, queued answers, and the stop message with
        // its icon and title. An empty message means the run ends after the questions alone.
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("painel");
        QTest::addColumn<QString>("importaTabela");
        QTest::addColumn<QList<plat::Resposta>>("respostas");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<plat::Icone>("icone");
        QTest::addColumn<QString>("titulo");
        const QString R = Modo::RestaurarBackup;
        const QString I = Modo::ImportarVUT;
        const QString T = TITULO_SISTEMA;
        const auto C = plat::Icone::Critico;
        const auto N = plat::Icone::Nenhum;
        const QByteArray h = Cabecalho{}.bytes();
        const QByteArray g = Geral{}.bytes();
        const QByteArray r2 = registro02('N');
        const QByteArray r3 = registro03();
        // A default header with one field changed by the given lambda. The generic parameter lets
        // each row edit any field of Cabecalho.
        auto cab = [](auto muda) { Cabecalho c; muda(c); return c.bytes(); };
        QList<plat::Resposta> nada;
        // One No answer, for the rows where a restore is refused at the type question.
        QList<plat::Resposta> nao{plat::Resposta::Nao};

        // An empty file stops before any record check.
        QTest::newRow("zero bytes") << QByteArray() << R << "NAO" << nada << "Erro - Arquivo sem registros!" << C << T;
        // A single CRLF gives one empty line, which fails as a header that is too short.
        QTest::newRow("um CR LF") << CRLF << R << "NAO" << nada << "Erro no registro 00 - Tamanho inválido!" << C << T;
        // Rows 60 and 62 bracket the header's length: one byte less or more than the default
        // header is refused.
        QTest::newRow("cabecalho 60") << arquivo({h.left(60), g}) << R << "NAO" << nada
                                      << "Erro no registro 00 - Tamanho inválido!" << C << T;
        QTest::newRow("cabecalho 62") << arquivo({h + "x", g}) << R << "NAO" << nada
                                      << "Erro no registro 00 - Tamanho inválido!" << C << T;
        // The first two bytes are the record type. A header-sized line that starts with "01" fails
        // on type, because its length already passed.
        QTest::newRow("tipo 01 na linha 1") << arquivo({"01" + h.mid(2), g}) << R << "NAO" << nada
                                            << "Erro no 1º registro - Tipo de registro não é 00!" << C << T;
        // File type '4' in import mode stops with "Erro no Header", with no icon and no title,
        // unlike most other stops.
        QTest::newRow("arquivo de tabela") << arquivo({cab([](Cabecalho& c) { c.tipoArquivo = '4'; }), g}) << I << "NAO"
                                           << nada << "Erro no Header" << N << "";
        QTest::newRow("importacao de tabela") << mensalCompleta() << I << "SIM" << nada << "Erro no Header" << N << "";
        // A version other than the default is refused without an icon or title.
        QTest::newRow("versao") << arquivo({cab([](Cabecalho& c) { c.versao = "01.00"; }), g}) << I << "NAO" << nada
                                << "Erro no registro 00 - Versão do sistema!" << N << "";
        // tipoVUT '3' is refused, while '1' and the default pass elsewhere.
        QTest::newRow("tipo VUT") << arquivo({cab([](Cabecalho& c) { c.tipoVUT = '3'; }), g}) << I << "NAO" << nada
                                  << "Erro no registro 00 - Tipo VUT inválido!" << C << T;
        // Fourteen zeros is the only CNPJ refused, as cnpjEmBranco shows.
        QTest::newRow("CNPJ zeros") << arquivo({cab([](Cabecalho& c) { c.cnpj = "00000000000000"; }), g}) << I << "NAO"
                                    << nada << "Erro no registro 00 - CNPJ inválido!" << C << T;
        // Restoring file types 1 and 2 asks first. Answering No ends the run with no other message
        // and no change.
        QTest::newRow("restaurar tipo 1: Nao") << arquivo({cab([](Cabecalho& c) { c.tipoArquivo = '1'; }), g}) << R
                                               << "NAO" << nao << "" << N << "";
        QTest::newRow("restaurar tipo 2: Nao") << arquivo({cab([](Cabecalho& c) { c.tipoArquivo = '2'; }), g}) << R
                                               << "NAO" << nao << "" << N << "";
        // A file holding only the header stops the same way whether or not its last line has a
        // CRLF.
        QTest::newRow("so cabecalho com CRLF") << arquivo({h}) << R << "NAO" << nada
                                               << "Erro no arquivo - Não foi localizado o registro 01!" << C << T;
        QTest::newRow("so cabecalho sem CRLF") << h << R << "NAO" << nada
                                               << "Erro no arquivo - Não foi localizado o registro 01!" << C << T;
        // An empty second line is a record 01 of length zero, refused on size.
        QTest::newRow("cabecalho e linha vazia") << arquivo({h, ""}) << R << "NAO" << nada
                                                 << "Erro no registro 01 - Tamanho inválido!" << C << T;
        QTest::newRow("registro 01 curto") << arquivo({h, g.left(112)}) << R << "NAO" << nada
                                           << "Erro no registro 01 - Tamanho inválido!" << C << T;
        // For record 01, too, the length is checked before the type: a full-length line with type
        // "02" fails on type.
        QTest::newRow("tipo 02 na linha 2") << arquivo({h, "02" + g.mid(2)}) << R << "NAO" << nada
                                            << "Erro no 2º registro - Tipo de registro não é 01!" << C << T;
        // After records 00 and 01 a record 02 is required.
        QTest::newRow("registros 00 e 01") << arquivo({h, g}) << R << "NAO" << nada
                                           << "Erro no arquivo - Não foi localizado o registro 02!" << C << T;
        // Rows 562 and 564 bracket record 02's length, and both are refused.
        QTest::newRow("registro 02 com 562") << arquivo({h, g, r2.left(562)}) << R << "NAO" << nada
                                             << "Erro no registro 02 - Tamanho inválido!" << C << T;
        QTest::newRow("registro 02 com 564") << arquivo({h, g, r2 + "0"}) << R << "NAO" << nada
                                             << "Erro no registro 02 - Tamanho inválido!" << C << T;
        // A record 03 in third place fails on the size of record 02, since the size check comes
        // first and record 03 is shorter.
        QTest::newRow("registro 03 em terceiro") << arquivo({h, g, r3}) << R << "NAO" << nada
                                                 << "Erro no registro 02 - Tamanho inválido!" << C << T;
        // With the size of record 02 but type "03", the type check fails.
        QTest::newRow("tipo 03 com 563") << arquivo({h, g, "03" + r2.mid(2)}) << R << "NAO" << nada
                                         << "Erro no 3º registro - Tipo de registro não é 02!" << C << T;
        // 'X' and a blank are refused as the mandado indicator. The other rows and tests accept
        // 'S' and 'N'.
        QTest::newRow("indicador X") << arquivo({h, g, registro02('X', {{1, "000000000012345"}})}) << R << "NAO" << nada
                                     << "Erro no registro 02 - Indicador de mandado judicial inválido!" << C << T;
        QTest::newRow("indicador branco") << arquivo({h, g, registro02(' ')}) << R << "NAO" << nada
                                          << "Erro no registro 02 - Indicador de mandado judicial inválido!" << C << T;
        // Indicator 'S' with a slot still needs a record 03 after it.
        QTest::newRow("registros 00 a 02") << arquivo({h, g, registro02('S', {{1, "000000000012345"}})}) << R << "NAO"
                                           << nada << "Erro no arquivo - Não foi localizado o registro 03!" << C << T;
        // A truncated record 03 is refused on size.
        QTest::newRow("registro 03 curto") << arquivo({h, g, r2, r3.left(523)}) << R << "NAO" << nada
                                           << "Erro no registro 03 - Tamanho inválido!" << C << T;
        QTest::newRow("tipo 02 na linha 4") << arquivo({h, g, r2, "02" + r3.mid(2)}) << R << "NAO" << nada
                                            << "Erro no 4º registro - Tipo de registro não é 03!" << C << T;
        // Five kinds of line after record 03 each stop with "Registro inesperado": a "99", an
        // empty line, a second record 01, a "12" padded with blanks, and a second header. The row
        // names take the first two bytes, which differ for all five.
        for (const QByteArray& intruso : {QByteArray("99"), QByteArray(), g, QByteArray("12") + QByteArray(91, ' '), h})
            QTest::newRow(("depois do 03: " + intruso.left(2)).constData())
                << arquivo({h, g, r2, r3, intruso}) << I << "NAO" << nada << "Registro inesperado" << N << "";
    }
    void paradas()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, painel);
        QFETCH(QString, importaTabela);
        QFETCH(QList<plat::Resposta>, respostas);
        QFETCH(QString, mensagem);
        QFETCH(plat::Icone, icone);
        QFETCH(QString, titulo);
        // Set per row, because init always resets it to "NAO".
        vImportaTabela = importaTabela;
        m_respostas = respostas;
        const QStringList antes = retrato();
        restaura(conteudo, painel);
        // Each queued answer belongs to exactly one question. So the count of recorded messages is
        // the number of questions plus one when a stop message is expected.
        const int perguntas = int(respostas.size());
        QCOMPARE(m_vistas.size(), perguntas + (mensagem.isEmpty() ? 0 : 1));
        if (!mensagem.isEmpty()) {
            QCOMPARE(m_vistas.last().texto, mensagem);
            QCOMPARE(m_vistas.last().icone, icone);
            QCOMPARE(m_vistas.last().titulo, titulo);
        }
        // A stop undoes everything, including any replacement begun after a Sim answer.
        QCOMPARE(retrato(), antes);
        // No stop may leave a transaction open on the shared connection.
        QVERIFY(!cn->emTransacao());
        // No stop reports the full 100 that a completed run sums to.
        QVERIFY(m_barra < 100);
    }

    // Restoring asks about kinds 1 and 2 only; importing asks nothing; both store the file.
    void tiposDeArquivo_data()
    {
        QTest::addColumn<QString>("painel");
        QTest::addColumn<char>("tipo");
        QTest::addColumn<QString>("pergunta");
        QTest::addColumn<QString>("fim");
        // Restore asks with a lead sentence that depends on the file type, followed by this common
        // question.
        const QString continua = QStringLiteral("Deseja continuar a restaurar backup?");
        const QString backup = QStringLiteral("Backup restaurado com o nome 00042/09");
        QTest::newRow("restaurar 1") << Modo::RestaurarBackup << '1'
                                     << "Esta VUT foi gravada para transmissão. " + continua << backup;
        QTest::newRow("restaurar 2") << Modo::RestaurarBackup << '2'
                                     << "Esta VUT foi gerada pela estrutura própria para transmissão. " + continua << backup;
        // Type '3' restores without a question.
        QTest::newRow("restaurar 3") << Modo::RestaurarBackup << '3' << "" << backup;
        // Import never asks, whatever the file type, and always ends with the four-record report.
        for (char t : {'1', '2', '3'})
            QTest::newRow(qPrintable(QStringLiteral("importar %1").arg(t)))
                << Modo::ImportarVUT << t << "" << relatorio(4, QStringLiteral("00042/09"));
    }
    // The queue stays empty, so any question is answered Sim and the run goes on to store the
    // file.
    void tiposDeArquivo()
    {
        QFETCH(QString, painel);
        QFETCH(char, tipo);
        QFETCH(QString, pergunta);
        QFETCH(QString, fim);
        Cabecalho c;
        c.tipoArquivo = tipo;
        restaura(arquivo({c.bytes(), Geral{}.bytes(), registro02('N'), registro03()}), painel);
        QStringList esperado;
        if (!pergunta.isEmpty())
            esperado << pergunta;
        esperado << fim;
        QCOMPARE(textos(), esperado);
        // The type question carries the question icon, yes/no buttons and the system title.
        if (!pergunta.isEmpty()) {
            QCOMPARE(m_vistas.first().icone, plat::Icone::Pergunta);
            QCOMPARE(m_vistas.first().botoes, plat::Botoes::SimNao);
            QCOMPARE(m_vistas.first().titulo, TITULO_SISTEMA);
        }
        // The seeded '00007/09' and the new '00042/09' are both monthly, so the file type changes
        // the messages but not what is stored.
        QCOMPARE(consulta("SELECT ID_VUT_MICRO FROM VUT_MENSAL ORDER BY 1"), (QStringList{"00007/09", "00042/09"}));
    }

    // The closing message and report, and the window's progress and pointer at each message.
    void mensagemFinalEAndamento_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("painel");
        QTest::addColumn<QList<plat::Resposta>>("respostas");
        QTest::addColumn<QStringList>("mensagens");
        // Per-message expectations: the progress sum, the pointer flag and the progress visibility
        // as each message was raised.
        QTest::addColumn<QList<int>>("barras");
        QTest::addColumn<QList<bool>>("ampulhetas");
        QTest::addColumn<QList<bool>>("andamentos");
        Cabecalho t1;
        t1.tipoArquivo = '1';
        Cabecalho outraVersao;
        outraVersao.versao = "01.00";
        Cabecalho tabela;
        // A blank file type, refused in import mode with "Erro no Header".
        tabela.tipoArquivo = ' ';
        // At the closing message the progress already sums to 100 and the pointer is off, but the
        // progress is still shown.
        QTest::newRow("restaurar") << mensalCompleta() << Modo::RestaurarBackup << QList<plat::Resposta>{}
                                   << QStringList{"Backup restaurado com o nome 00042/09"} << QList<int>{100}
                                   << QList<bool>{false} << QList<bool>{true};
        QTest::newRow("importar") << individualCompleta() << Modo::ImportarVUT << QList<plat::Resposta>{}
                                  << QStringList{relatorio(4, "00042/09")} << QList<int>{100} << QList<bool>{false}
                                  << QList<bool>{true};
        // The type question comes at 0 with the pointer still on. After Sim the run ends at 100
        // like a plain restore.
        QTest::newRow("pergunta do tipo") << arquivo({t1.bytes(), Geral{}.bytes(), registro02('N'), registro03()})
                                          << Modo::RestaurarBackup << QList<plat::Resposta>{plat::Resposta::Sim}
                                          << QStringList{"Esta VUT foi gravada para transmissão. Deseja continuar a "
                                                         "restaurar backup?",
                                                         "Backup restaurado com o nome 00042/09"}
                                          << QList<int>{0, 100} << QList<bool>{true, false} << QList<bool>{true, true};
        // The header refusal clears both the pointer and the progress before its message.
        QTest::newRow("Erro no Header") << arquivo({tabela.bytes()}) << Modo::ImportarVUT << QList<plat::Resposta>{}
                                        << QStringList{"Erro no Header"} << QList<int>{0} << QList<bool>{false}
                                        << QList<bool>{false};
        // A version refusal comes at 0 with both still on, so it is raised from a different point
        // than "Erro no Header".
        QTest::newRow("versao") << arquivo({outraVersao.bytes()}) << Modo::ImportarVUT << QList<plat::Resposta>{}
                                << QStringList{"Erro no registro 00 - Versão do sistema!"} << QList<int>{0}
                                << QList<bool>{true} << QList<bool>{true};
        // Reaching the check for record 02 has added 40.
        QTest::newRow("registro 02") << arquivo({Cabecalho{}.bytes(), Geral{}.bytes()}) << Modo::ImportarVUT
                                     << QList<plat::Resposta>{}
                                     << QStringList{"Erro no arquivo - Não foi localizado o registro 02!"}
                                     << QList<int>{40} << QList<bool>{true} << QList<bool>{true};
        // After record 03 the sum is 60 when the unexpected line is found.
        QTest::newRow("item") << arquivo({Cabecalho{}.bytes(), Geral{}.bytes(), registro02('N'), registro03(), "13"})
                              << Modo::ImportarVUT << QList<plat::Resposta>{} << QStringList{"Registro inesperado"}
                              << QList<int>{60} << QList<bool>{true} << QList<bool>{true};
    }
    void mensagemFinalEAndamento()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, painel);
        QFETCH(QList<plat::Resposta>, respostas);
        QFETCH(QStringList, mensagens);
        QFETCH(QList<int>, barras);
        QFETCH(QList<bool>, ampulhetas);
        QFETCH(QList<bool>, andamentos);
        m_respostas = respostas;
        restaura(conteudo, painel);
        QCOMPARE(textos(), mensagens);
        // textos was compared first, so m_vistas and the expected lists have the same length here.
        for (int i = 0; i < m_vistas.size(); ++i) {
            QCOMPARE(m_vistas.at(i).barra, barras.at(i));
            QCOMPARE(m_vistas.at(i).ampulheta, ampulhetas.at(i));
            QCOMPARE(m_vistas.at(i).andamentoVisivel, andamentos.at(i));
        }
        const Visto& ultima = m_vistas.last();
        // The backup message has no icon and no title, while the import report has the information
        // icon and the system title.
        if (ultima.texto.startsWith(QLatin1String("Backup"))) {
            QCOMPARE(ultima.icone, plat::Icone::Nenhum);
            QCOMPARE(ultima.titulo, QString());
        } else if (ultima.texto.startsWith(QLatin1String("Relatório"))) {
            QCOMPARE(ultima.icone, plat::Icone::Informacao);
            QCOMPARE(ultima.titulo, TITULO_SISTEMA);
        }
        // Hidden once the closing message is answered; a stop leaves that to the window.
        QCOMPARE(m_andamentoVisivel, barras.last() == 100 ? false : andamentos.last());
    }

    // Record 01's conversions as stored, for both declaration types.
    void conversoesRegistro01_data()
    {
        QTest::addColumn<Geral>("geral");
        QTest::addColumn<QString>("nota");     // NOTA_FISCAL_SAIDA columns after the identifier
        // NR_BANCO_ARREC, NR_AG_BCO_ARREC and NR_CC_AG_BCO_ARREC, in that order.
        QTest::addColumn<QString>("banco");    // bank, agency, account
        QTest::addColumn<QString>("saidaAlc");
        Geral base;
        // Default record 01: dates are kept in the file's digits, the ALC indicator is "S", and
        // bank fields with digits are kept as given.
        QTest::newRow("datas e banco") << base
                                       << "1    |000123|15072009|16072009|5101|1|98765432000198|SP"
                                       << "001|1234|0000000000000056789" << "S";
        // Zeros and blanks: an emission date of zeros is kept, the exit date comes back as the
        // expected string shows, bank, agency and account of all zeros are stored empty, the
        // destination number loses its blanks, and a blank ALC indicator is empty.
        Geral zeros;
        zeros.emissao = "00000000";
        zeros.saida = "AB12CD34";
        zeros.banco = "000";
        zeros.agencia = "0000";
        zeros.conta = QByteArray(19, '0');
        zeros.destinatario = "  12345678909 ";
        zeros.saidaAlc = " ";
        QTest::newRow("zeros, letras, brancos") << zeros
                                                << "1    |000123|00000000|34CDAB12|5101|1|12345678909|SP"
                                                << "||" << "";
        // The exit date and the CFOP a window left blank: written as zeros, read back blank.
        Geral semSaida;
        semSaida.saida = "00000000";
        semSaida.cfop = "0000";
        QTest::newRow("data de saida e CFOP de zeros") << semSaida
                                                      << "1    |000123|15072009|||1|98765432000198|SP"
                                                      << "001|1234|0000000000000056789" << "S";
    }
    // The header is made individual so that record 01's note and ALC fields are stored at all.
    void conversoesRegistro01()
    {
        QFETCH(Geral, geral);
        QFETCH(QString, nota);
        QFETCH(QString, banco);
        QFETCH(QString, saidaAlc);
        Cabecalho c;
        c.tipoVUT = '1';
        restaura(arquivo({c.bytes(), geral.bytes(), registro02('N'), registro03()}), Modo::ImportarVUT);
        // Only the closing report, with no question or stop before it.
        QCOMPARE(m_vistas.size(), 1);
        QCOMPARE(consulta("SELECT NR_SERIE_NF_SAIDA, NR_NF_SAIDA, DT_EMISS_NF_SAIDA, DT_SAIDA_NF_SAIDA, CD_OP_FISCAL, "
                          "CD_TIPO_DESTINAT, NR_DESTINAT, CD_UF_DESTINO FROM NOTA_FISCAL_SAIDA"),
                 QStringList{nota});
        QCOMPARE(consulta("SELECT NR_BANCO_ARREC, NR_AG_BCO_ARREC, NR_CC_AG_BCO_ARREC FROM VUT WHERE ID_VUT_MICRO = "
                          "'00042/09'"),
                 QStringList{banco});
        QCOMPARE(consulta("SELECT IN_SAIDA_ALC_AO FROM VUT_INDIVIDUAL"), QStringList{saidaAlc});
        // Header fields as read, blanks and zeros included; indicators from the value records, a
        // process number of zeros none.
        QCOMPARE(consulta("SELECT CD_TIPO_VUT, NR_CNPJ_INTERNADOR, NR_INSCRICAO_EST, IND_MANDADO_JUDIC, "
                          "IND_RESTITUICAO, IND_RETIFICACAO, NR_VUT, NR_PROC_ADM_FISCAL, "
                          "DT_REGISTRO_VUT_MICRO = date('now','localtime') FROM VUT WHERE ID_VUT_MICRO = '00042/09'"),
                 QStringList{"1|12345678000195|00000012345678|N|N|N|||1"});
    }

    // A default header gives a monthly declaration with reference 072009. The inscrição padded
    // with blanks is stored 14 wide as read, without the zero padding a numeric one gets, and a
    // monthly run writes no note row.
    void mensalGuardaMesReferencia()
    {
        Cabecalho c;
        c.inscricao = "  0001";
        restaura(arquivo({c.bytes(), Geral{}.bytes(), registro02('N'), registro03()}), Modo::ImportarVUT);
        QCOMPARE(consulta("SELECT DT_REFERENCIA_VUT FROM VUT_MENSAL WHERE ID_VUT_MICRO = '00042/09'"),
                 QStringList{"072009"});
        QCOMPARE(consulta("SELECT NR_INSCRICAO_EST FROM VUT WHERE ID_VUT_MICRO = '00042/09'"),
                 QStringList{"  0001        "});
        QCOMPARE(consulta("SELECT COUNT(*) FROM NOTA_FISCAL_SAIDA"), QStringList{"0"});
    }

    // Every slot of record 02 at its own position, with its codes and texts.
    void slotsMandado()
    {
        // Marks all 35 mandado slots. Slot k holds k*100+1 in 15 digits, so slot 1 is
        // "000000000000101", stored "1,01", and slot 35 is stored "35,01". The values show each
        // slot's position.
        QMap<int, QByteArray> marcados;
        for (int k = 1; k <= 35; ++k)
            marcados.insert(k, QByteArray::number(k * 100 + 1).rightJustified(15, '0'));
        restaura(arquivo({Cabecalho{}.bytes(), Geral{}.bytes(), registro02('S', marcados), registro03()}),
                 Modo::ImportarVUT);
        // Slots 1 to 12 go to module 1, 13 to 21 to module 2, 22 to 33 to module 3, and 34 and 35
        // to module 9. The type codes run out of numeric order, so slot 2 is type 5 and slot 3 is
        // type 4.
        const QStringList esperado{
            "1|3|VUT - PE|Imposto Importaçao|1,01", "1|5|VUT - PE|Multa de Mora de II|2,01",
            "1|4|VUT - PE|Juros de Mora de II|3,01", "1|6|VUT - PE|Imposto sobre Prod. Industrializados|4,01",
            "1|8|VUT - PE|Multa de Mora IPI|5,01", "1|7|VUT - PE|Juros de Mora IPI|6,01",
            "1|9|VUT - PE|PIS/PASEP|7,01", "1|11|VUT - PE|Multa de Mora PIS/PASEP|8,01",
            "1|10|VUT - PE|Juros de Mora PIS/PASEP|9,01", "1|12|VUT - PE|COFINS|10,01",
            "1|14|VUT - PE|Multa de Mora COFINS|11,01", "1|13|VUT - PE|Juros de Mora COFINS|12,01",
            "2|3|VUT - PI com PPB|Imposto de Importação|13,01", "2|5|VUT - PI com PPB|Multa de Mora II|14,01",
            "2|4|VUT - PI com PPB|Juros de Mora II|15,01", "2|9|VUT - PI com PPB|PIS/PASEP|16,01",
            "2|11|VUT - PI com PPB|Multa de Mora PIS/PASEP|17,01", "2|10|VUT - PI com PPB|Juros de Mora PIS/PASEP|18,01",
            "2|12|VUT - PI com PPB|COFINS|19,01", "2|14|VUT - PI com PPB|Multa de Mora COFINS|20,01",
            "2|13|VUT - PI com PPB|Juros de Mora COFINS|21,01", "3|3|VUT - PI sem PPB|Imposto de Importação|22,01",
            "3|5|VUT - PI sem PPB|Multa de Mora de II|23,01", "3|4|VUT - PI sem PPB|Juros de Mora de II|24,01",
            "3|6|VUT - PI sem PPB|Imposto sobre Prod. Industrializados|25,01",
            "3|8|VUT - PI sem PPB|Multa de Mora IPI|26,01", "3|7|VUT - PI sem PPB|Juros de Mora IPI|27,01",
            "3|9|VUT - PI sem PPB|PIS/PASEP|28,01", "3|11|VUT - PI sem PPB|Multa de Mora PIS/PASEP|29,01",
            "3|10|VUT - PI sem PPB|Juros de Mora PIS/PASEP|30,01", "3|12|VUT - PI sem PPB|COFINS|31,01",
            "3|14|VUT - PI sem PPB|Multa de Mora COFINS|32,01", "3|13|VUT - PI sem PPB|Juros de Mora COFINS|33,01",
            "9|2|VUT|Multa por Atraso|34,01", "9|1|VUT|Taxa de Utilização|35,01"};
        // Rows are read in insertion order, which is the order of the slots in the file.
        QCOMPARE(consulta("SELECT CD_MOD_MANDADO, CD_TIPO_DIVER_MANDADO, NM_MOD_INT_MANDADO, NM_TIPO_DIVER_MANDADO, "
                          "VL_TOTAL_DIVER_MANDADO FROM VALORES_DIVER_MANDADO WHERE ID_VUT_MICRO = '00042/09' "
                          "ORDER BY rowid"),
                 esperado);
        QCOMPARE(consulta("SELECT IND_MANDADO_JUDIC FROM VUT WHERE ID_VUT_MICRO = '00042/09'"), QStringList{"S"});
    }

    void slotsRetificacao()
    {
        // Slot k holds k*100+2, so slot 12 is stored "12,02". Record 03 has 33 slots, against 35
        // in record 02.
        QMap<int, QByteArray> valores;
        for (int k = 1; k <= 33; ++k)
            valores.insert(k, QByteArray::number(k * 100 + 2).rightJustified(15, '0'));
        restaura(arquivo({Cabecalho{}.bytes(), Geral{}.bytes(), registro02('N'),
                         registro03("1234567890", "00000000000000017", valores)}),
                 Modo::ImportarVUT);
        // The retificação slots use their own type codes, in order from 2 to 13 inside each
        // module, with 2 and 3 skipping the IPI types.
        const QStringList esperado{
            "1|2|VUT - PE|Imposto de Importação|1,02", "1|3|VUT - PE|Multa de Mora II|2,02",
            "1|4|VUT - PE|Juros de Mora II|3,02", "1|5|VUT - PE|Imposto sobre Prod. Industrializados|4,02",
            "1|6|VUT - PE|Multa de Mora IPI|5,02", "1|7|VUT - PE|Juros de Mora IPI|6,02",
            "1|8|VUT - PE|PIS/PASEP|7,02", "1|9|VUT - PE|Multa de Mora PIS/PASEP|8,02",
            "1|10|VUT - PE|Juros de Mora PIS/PASEP|9,02", "1|11|VUT - PE|COFINS|10,02",
            "1|12|VUT - PE|Multa de Mora COFINS|11,02", "1|13|VUT - PE|Juros de Mora COFINS|12,02",
            "2|2|VUT - PI com PPB|Imposto de Importação|13,02", "2|3|VUT - PI com PPB|Multa de Mora II|14,02",
            "2|4|VUT - PI com PPB|Juros de Mora II|15,02", "2|8|VUT - PI com PPB|PIS/PASEP|16,02",
            "2|9|VUT - PI com PPB|Multa de Mora PIS/PASEP|17,02", "2|10|VUT - PI com PPB|Juros de Mora PIS/PASEP|18,02",
            "2|11|VUT - PI com PPB|COFINS|19,02", "2|12|VUT - PI com PPB|Multa de Mora COFINS|20,02",
            "2|13|VUT - PI com PPB|Juros de Mora COFINS|21,02", "3|2|VUT - PI sem PPB|Imposto de Importação|22,02",
            "3|3|VUT - PI sem PPB|Multa de Mora II|23,02", "3|4|VUT - PI sem PPB|Juros de Mora II|24,02",
            "3|5|VUT - PI sem PPB|Imposto sobre Prod. Industrializados|25,02",
            "3|6|VUT - PI sem PPB|Multa de Mora IPI|26,02", "3|7|VUT - PI sem PPB|Juros de Mora IPI|27,02",
            "3|8|VUT - PI sem PPB|PIS/PASEP|28,02", "3|9|VUT - PI sem PPB|Multa de Mora PIS/PASEP|29,02",
            "3|10|VUT - PI sem PPB|Juros de Mora PIS/PASEP|30,02", "3|11|VUT - PI sem PPB|COFINS|31,02",
            "3|12|VUT - PI sem PPB|Multa de Mora COFINS|32,02", "3|13|VUT - PI sem PPB|Juros de Mora COFINS|33,02"};
        QCOMPARE(consulta("SELECT CD_MOD_RETIF, CD_TIPO_DIVER_RETIF, NM_MOD_INT_RETIF, NM_TIPO_DIVER_RETIF, "
                          "VL_TOTAL_DIVER_RETIF FROM VALORES_DIVER_RETIF WHERE ID_VUT_MICRO = '00042/09' ORDER BY rowid"),
                 esperado);
        // A non-zero number with a process marks the declaration rectified and stores both.
        QCOMPARE(consulta("SELECT IND_RETIFICACAO, NR_VUT, NR_PROC_ADM_FISCAL FROM VUT WHERE ID_VUT_MICRO = '00042/09'"),
                 QStringList{"S|1234567890|00000000000000017"});
    }

    // Slot values and the record 03 rules, as stored.
    void valores_data()
    {
        QTest::addColumn<QByteArray>("r02");
        QTest::addColumn<QByteArray>("r03");
        QTest::addColumn<QStringList>("mandado");
        QTest::addColumn<QStringList>("retificacao");
        // IND_MANDADO_JUDIC|IND_RESTITUICAO|IND_RETIFICACAO|NR_VUT|NR_PROC_ADM_FISCAL. A process
        // number of zeros is none; one beside a rectified number is a restituição, the only place
        // the writer gives it.
        QTest::addColumn<QString>("vut");
        const QByteArray z3 = registro03();
        const QByteArray z17(17, '0');
        // Indicator 'S' with no marked slot sets the flag and stores no value rows.
        QTest::newRow("sem marcas") << registro02('S') << z3 << QStringList{} << QStringList{} << "S|N|N||";
        // Two implied decimals: all zeros and "          00000" give "0,00", "000000000000005"
        // gives "0,05", "            705" gives "7,05", and all blanks give empty text. A zero
        // value still makes a row.
        QTest::newRow("zeros, brancos, zeros a esquerda em branco")
            << registro02('S', {{1, "000000000000000"}, {2, "               "}, {3, "          00000"},
                                {4, "000000000000005"}, {5, "            705"}})
            << z3 << QStringList{"1|3|0,00", "1|5|", "1|4|0,00", "1|6|0,05", "1|8|7,05"} << QStringList{}
            << "S|N|N||";
        // The indicator does not decide storage: with 'N' the marked slot 35 is still stored as
        // 9|1, while the flag stays N.
        QTest::newRow("indicador N com slot 35")
            << registro02('N', {{35, "000000000012345"}}) << z3 << QStringList{"9|1|123,45"} << QStringList{}
            << "N|N|N||";
        // A zero number stores no retificação rows even with a marked slot, and keeps the process
        // number with IND_RETIFICACAO at N.
        QTest::newRow("03 sem numero com slots")
            << registro02('N') << registro03("0000000000", "12345678901234567", {{1, "000000000000100"}})
            << QStringList{} << QStringList{} << "N|N|N||12345678901234567";
        // A number with a process of zeros is a plain rectification with no process stored.
        QTest::newRow("03 com numero sem slots") << registro02('N') << registro03("0000000123", z17)
                                                 << QStringList{} << QStringList{} << "N|N|S|0000000123|";
        QTest::newRow("03 com numero e processo")
            << registro02('N') << registro03("0000000123", "12345123456123412") << QStringList{} << QStringList{}
            << "N|S|S|0000000123|12345123456123412";
        // The process text is kept with its blanks, and a blank retificação slot 2 is stored as
        // 1|3 with empty value text.
        QTest::newRow("03 slot de brancos") << registro02('N')
                                            << registro03("0000000123", "PROC 1           ", {{2, "               "}})
                                            << QStringList{} << QStringList{"1|3|"} << "N|S|S|0000000123|PROC 1           ";
    }
    void valores()
    {
        QFETCH(QByteArray, r02);
        QFETCH(QByteArray, r03);
        QFETCH(QStringList, mandado);
        QFETCH(QStringList, retificacao);
        QFETCH(QString, vut);
        // The default header makes these monthly declarations.
        restaura(arquivo({Cabecalho{}.bytes(), Geral{}.bytes(), r02, r03}), Modo::ImportarVUT);
        // Only the closing message, so every row is a complete, successful run.
        QCOMPARE(m_vistas.size(), 1);
        QCOMPARE(consulta("SELECT CD_MOD_MANDADO, CD_TIPO_DIVER_MANDADO, VL_TOTAL_DIVER_MANDADO FROM "
                          "VALORES_DIVER_MANDADO WHERE ID_VUT_MICRO = '00042/09' ORDER BY rowid"),
                 mandado);
        QCOMPARE(consulta("SELECT CD_MOD_RETIF, CD_TIPO_DIVER_RETIF, VL_TOTAL_DIVER_RETIF FROM VALORES_DIVER_RETIF "
                          "WHERE ID_VUT_MICRO = '00042/09' ORDER BY rowid"),
                 retificacao);
        QCOMPARE(consulta("SELECT IND_MANDADO_JUDIC, IND_RESTITUICAO, IND_RETIFICACAO, NR_VUT, NR_PROC_ADM_FISCAL FROM VUT "
                          "WHERE ID_VUT_MICRO = '00042/09'"),
                 QStringList{vut});
        // Empty values are empty text, never NULL.
        QCOMPARE(consulta("SELECT COUNT(*) FROM VALORES_DIVER_MANDADO WHERE VL_TOTAL_DIVER_MANDADO IS NULL"),
                 QStringList{"0"});
    }

    // New identifiers on a fixed clock.
    void identificadores_data()
    {
        QTest::addColumn<QDate>("hoje");
        // Empty means no numerator row at all. Otherwise the two values inserted into
        // ARQUIVO_NUMERADOR.
        QTest::addColumn<QString>("numerador"); // "" none, else "n, ano"
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("depois");
        QTest::addColumn<QStringList>("guardadas"); // identifiers other declarations hold
        const QStringList nenhuma;
        // No numerator starts at 1 with the clock's year: "00001/11", and the numerator becomes
        // 1|11.
        QTest::newRow("numerador vazio") << QDate(2011, 3, 1) << "" << "00001/11" << "1|11" << nenhuma;
        QTest::newRow("mesmo ano") << QDate(2009, 7, 15) << "41, 9" << "00042/09" << "42|9" << nenhuma;
        // A new year keeps counting: 57 for year 9 with the clock in 2010 gives "00058/10" and
        // 58|10.
        QTest::newRow("ano anterior") << QDate(2010, 1, 2) << "57, 9" << "00058/10" << "58|10" << nenhuma;
        // The year keeps two digits with a leading zero: 2005 gives "/05".
        QTest::newRow("ano abaixo de 2010") << QDate(2005, 5, 5) << "3, 4" << "00004/05" << "4|5" << nenhuma;
        // The number pads to at least five digits and grows past them: 99999 leads to "100000/12".
        QTest::newRow("99999") << QDate(2012, 1, 1) << "99999, 12" << "100000/12" << "100000|12" << nenhuma;
        // The numerator behind stored declarations: the next free identifier, kept by the numerator.
        QTest::newRow("atras de guardadas") << QDate(2009, 7, 15) << "41, 9" << "00044/09" << "44|9"
                                            << QStringList{"00042/09", "00043/09"};
        QTest::newRow("numerador vazio com guardada") << QDate(2011, 3, 1) << "" << "00002/11" << "2|11"
                                                      << QStringList{"00001/11"};
        // The clock set back a year after a count of the later year, and forward again.
        QTest::newRow("relogio atrasado") << QDate(2009, 7, 15) << "3, 10" << "00005/09" << "5|9"
                                          << QStringList{"00004/09"};
        // From 5, 00006/10 is taken and 00007/10 is free, so 7 is chosen even though 00008/10
        // exists. The search stops at the first gap.
        QTest::newRow("relogio adiantado de novo") << QDate(2010, 7, 15) << "5, 9" << "00007/10" << "7|10"
                                                   << QStringList{"00006/10", "00008/10"};
    }
    void identificadores()
    {
        QFETCH(QDate, hoje);
        QFETCH(QString, numerador);
        QFETCH(QString, id);
        QFETCH(QString, depois);
        QFETCH(QStringList, guardadas);
        // Only the date counts here: the hour differs from init without effect.
        m_relogio->define(QDateTime(hoje, QTime(9, 0)));
        executa("DELETE FROM ARQUIVO_NUMERADOR");
        if (!numerador.isEmpty())
            executa("INSERT INTO ARQUIVO_NUMERADOR VALUES (" + numerador + ")");
        for (const QString& g : guardadas)
            executa("INSERT INTO VUT (ID_VUT_MICRO) VALUES ('" + g + "')");
        restaura(mensalCompleta(), Modo::RestaurarBackup);
        QCOMPARE(textos(), QStringList{"Backup restaurado com o nome " + id});
        QCOMPARE(consulta("SELECT NUM_ULTIMA_VUT, ANO FROM ARQUIVO_NUMERADOR"), QStringList{depois});
        // Excludes the seeded declaration, so exactly one new monthly row remains.
        QCOMPARE(consulta("SELECT ID_VUT_MICRO FROM VUT_MENSAL WHERE ID_VUT_MICRO <> '00007/09'"), QStringList{id});
    }

    // The replace question: No keeps everything, Yes stores the file under the old identifier.
    void substituicao_data()
    {
        QTest::addColumn<bool>("individual");
        QTest::addColumn<plat::Resposta>("resposta");
        QTest::newRow("mensal Sim") << false << plat::Resposta::Sim;
        QTest::newRow("mensal Nao") << false << plat::Resposta::Nao;
        QTest::newRow("individual Sim") << true << plat::Resposta::Sim;
        QTest::newRow("individual Nao") << true << plat::Resposta::Nao;
    }
    void substituicao()
    {
        QFETCH(bool, individual);
        QFETCH(plat::Resposta, resposta);
        // The declaration as the pages store it: série and numbers without padding.
        executa("INSERT INTO VUT (ID_VUT_MICRO, CD_TIPO_VUT, NR_CNPJ_INTERNADOR, NR_INSCRICAO_EST, IND_MANDADO_JUDIC) "
                "VALUES ('00030/09', '" + QString(individual ? "1" : "2") + "', '12345678000195', '12345678', 'S')");
        if (individual) {
            executa("INSERT INTO VUT_INDIVIDUAL (ID_VUT_MICRO, IN_SAIDA_ALC_AO) VALUES ('00030/09', 'N')");
            // The old note has number '123' and série '1'. After Sim it is gone, and an individual
            // declaration holds the file's single note instead.
            executa("INSERT INTO NOTA_FISCAL_SAIDA (ID_VUT_MICRO, NR_NF_SAIDA, NR_SERIE_NF_SAIDA) "
                    "VALUES ('00030/09', '123', '1')");
        } else {
            executa("INSERT INTO VUT_MENSAL VALUES ('00030/09', '072009')");
        }
        // An old mandado row. Because the file's record 02 has indicator 'N' and no slots, after
        // Sim no mandado row is left under '00030/09'.
        executa("INSERT INTO VALORES_DIVER_MANDADO VALUES ('00030/09', '2', 'VELHO', '3', 'VELHO', '9,99')");
        const QStringList antes = retrato();
        m_respostas = {resposta};
        // The default header's CNPJ and reference 072009 (monthly) or the individual type are what
        // find '00030/09'.
        restaura(individual ? individualCompleta() : mensalCompleta(), Modo::RestaurarBackup);
        const QString pergunta = individual
                                     ? QStringLiteral("Existe uma VUT para Nota Fiscal deste CNPJ/Inscrição Estadual, "
                                                      "deseja substituí-la?")
                                     : QStringLiteral("Existe uma VUT para este CNPJ/Data de Referência, deseja "
                                                      "substituí-la?");
        // The replace question has no icon and no title, with yes/no buttons. Its text depends on
        // the declaration type.
        QCOMPARE(m_vistas.first().texto, pergunta);
        QCOMPARE(m_vistas.first().icone, plat::Icone::Nenhum);
        QCOMPARE(m_vistas.first().titulo, QString());
        QCOMPARE(m_vistas.first().botoes, plat::Botoes::SimNao);
        // No ends the run at once: one message, no change, and both the pointer and the progress
        // cleared.
        if (resposta == plat::Resposta::Nao) {
            QCOMPARE(m_vistas.size(), 1);
            QCOMPARE(retrato(), antes);
            QVERIFY(!m_ampulheta);
            QVERIFY(!m_andamentoVisivel);
            return;
        }
        QCOMPARE(textos().last(), QStringLiteral("Backup restaurado com o nome 00030/09"));
        // Replacing reuses '00030/09' and does not consume a number from the numerator.
        QCOMPARE(consulta("SELECT NUM_ULTIMA_VUT FROM ARQUIVO_NUMERADOR"), QStringList{"41"});
        QCOMPARE(consulta("SELECT IND_MANDADO_JUDIC, NR_INSCRICAO_EST FROM VUT WHERE ID_VUT_MICRO = '00030/09'"),
                 QStringList{"N|00000012345678"});
        QCOMPARE(consulta("SELECT COUNT(*) FROM VALORES_DIVER_MANDADO WHERE ID_VUT_MICRO = '00030/09'"),
                 QStringList{"0"});
        QCOMPARE(consulta("SELECT COUNT(*) FROM NOTA_FISCAL_SAIDA WHERE ID_VUT_MICRO = '00030/09'"),
                 QStringList{individual ? "1" : "0"});
        QCOMPARE(consulta("SELECT COUNT(*) FROM NOTA_FISCAL_SAIDA WHERE NR_NF_SAIDA = '123'"), QStringList{"0"});
    }

    // Yes, then a failing record: the old declaration stays as it was, every row of it.
    void substituicaoDesfeitaPorParada()
    {
        // A monthly declaration with the file's CNPJ and month, so the run asks to replace it and
        // the empty queue answers Sim.
        executa("INSERT INTO VUT (ID_VUT_MICRO, CD_TIPO_VUT, NR_CNPJ_INTERNADOR) VALUES ('00030/09', '2', "
                "'12345678000195')");
        executa("INSERT INTO VUT_MENSAL VALUES ('00030/09', '072009')");
        // A retificação row that a replacement would delete unless the stop undoes it.
        executa("INSERT INTO VALORES_DIVER_RETIF VALUES ('00030/09', '1', 'A', '2', 'B', '1,00')");
        const QStringList antes = retrato();
        // Record 01 cut to 100 bytes fails after the Sim answer, once the replacement has begun.
        restaura(arquivo({Cabecalho{}.bytes(), Geral{}.bytes().left(100)}), Modo::RestaurarBackup);
        // The replace question, then the size error.
        QCOMPARE(textos().size(), 2);
        QCOMPARE(textos().last(), QStringLiteral("Erro no registro 01 - Tamanho inválido!"));
        QCOMPARE(retrato(), antes);
    }

    // Of two matches the older is replaced, the other stays.
    void duasCorrespondencias()
    {
        // '00050/09' has the CNPJ exactly as in the header. '00020/09' has the same digits padded
        // with blanks.
        executa("INSERT INTO VUT (ID_VUT_MICRO, CD_TIPO_VUT, NR_CNPJ_INTERNADOR) VALUES ('00050/09', '2', "
                "'12345678000195')");
        executa("INSERT INTO VUT_MENSAL VALUES ('00050/09', '072009')");
        executa("INSERT INTO VUT (ID_VUT_MICRO, CD_TIPO_VUT, NR_CNPJ_INTERNADOR) VALUES ('00020/09', '2', "
                "' 12345678000195 ')");
        executa("INSERT INTO VUT_MENSAL VALUES ('00020/09', '072009')");
        restaura(mensalCompleta(), Modo::RestaurarBackup);
        // Only '00050/09' is replaced. '00020/09' keeps its padded CNPJ, and no third identifier
        // is taken.
        QCOMPARE(textos().last(), QStringLiteral("Backup restaurado com o nome 00050/09"));
        QCOMPARE(consulta("SELECT ID_VUT_MICRO, NR_CNPJ_INTERNADOR FROM VUT ORDER BY 1"),
                 (QStringList{"00007/09|11111111111111", "00020/09| 12345678000195 ", "00050/09|12345678000195"}));
    }

    // A header CNPJ closing an apostrophe finds nothing: the values never enter the statement.
    void cnpjForjado()
    {
        // A declaration with another CNPJ in the same month, which the quoted text must not reach.
        executa("INSERT INTO VUT (ID_VUT_MICRO, CD_TIPO_VUT, NR_CNPJ_INTERNADOR) VALUES ('00030/09', '2', "
                "'22222222222222')");
        executa("INSERT INTO VUT_MENSAL VALUES ('00030/09', '072009')");
        Cabecalho c;
        // Thirteen bytes with quotes. The header pads it to 14, so it is stored with a trailing
        // blank.
        c.cnpj = "' OR 1=1 OR '";
        const int vutsAntes = consulta("SELECT COUNT(*) FROM VUT").first().toInt();
        restaura(arquivo({c.bytes(), Geral{}.bytes(), registro02('N'), registro03()}), Modo::ImportarVUT);
        QCOMPARE(textos(), QStringList{relatorio(4, "00042/09")});
        // A new declaration was stored, so '00030/09' was neither matched nor replaced.
        QCOMPARE(consulta("SELECT COUNT(*) FROM VUT").first().toInt(), vutsAntes + 1);
        QCOMPARE(consulta("SELECT NR_CNPJ_INTERNADOR FROM VUT WHERE ID_VUT_MICRO = '00042/09'"),
                 QStringList{"' OR 1=1 OR ' "});
        // The search ran: the same file again is found and the question asked.
        m_vistas.clear();
        // No, so that the second run ends at the question.
        m_respostas = {plat::Resposta::Nao};
        restaura(arquivo({c.bytes(), Geral{}.bytes(), registro02('N'), registro03()}), Modo::ImportarVUT);
        QCOMPARE(textos(), QStringList{"Existe uma VUT para este CNPJ/Data de Referência, deseja substituí-la?"});
    }

    // Only fourteen zeros are refused: a CNPJ of blanks passes and is stored as read.
    void cnpjEmBranco()
    {
        Cabecalho c;
        // Fourteen blanks pass the CNPJ check, which refuses only all zeros.
        c.cnpj = QByteArray(14, ' ');
        restaura(arquivo({c.bytes(), Geral{}.bytes(), registro02('N'), registro03()}), Modo::ImportarVUT);
        QCOMPARE(textos(), QStringList{relatorio(4, "00042/09")});
        QCOMPARE(consulta("SELECT NR_CNPJ_INTERNADOR FROM VUT WHERE ID_VUT_MICRO = '00042/09'"),
                 QStringList{QString(14, QLatin1Char(' '))});
    }

    // A refused statement halfway goes to the error routine; nothing of the run is kept.
    void erroDoBancoNoMeio()
    {
        // Makes every insert into VALORES_DIVER_RETIF fail. It is created before the snapshot, and
        // retrato reads no trigger, so the comparison covers only the rows.
        executa("CREATE TRIGGER recusa BEFORE INSERT ON VALORES_DIVER_RETIF BEGIN SELECT RAISE(ABORT, 'recusado'); END");
        const QStringList antes = retrato();
        // Captures the program's ending so the routine's ProgramaEncerrado can be caught here
        // instead of ending the test run.
        teste::EncerramentoCapturado encerramento;
        // A non-zero retificação number with slot 1 marked forces an insert into the refused table
        // once the records before it have been stored.
        QVERIFY_THROWS_EXCEPTION(plat::ProgramaEncerrado,
                                 restaura(arquivo({Cabecalho{}.bytes(), Geral{}.bytes(), registro02('S', {{1, "000000000000001"}}),
                                                   registro03("0000000001", QByteArray(17, '0'), {{1, "000000000000001"}})}),
                                          Modo::ImportarVUT));
        QCOMPARE(m_vistas.size(), 1);
        // The one message comes from the error routine, titled "BDTrataErro".
        QCOMPARE(m_vistas.first().titulo, QStringLiteral("BDTrataErro"));
        // The ending leaves no transaction open, and every earlier insert of the run is gone.
        QVERIFY(!cn->emTransacao());
        QCOMPARE(retrato(), antes);
    }

    // A run refuses to join a transaction a window holds open.
    void transacaoAberta()
    {
        // A transaction opened as a window would hold it.
        QVERIFY(cn->BeginTrans());
        restaura(mensalCompleta(), Modo::RestaurarBackup);
        QCOMPARE(textos(), QStringList{MENSAGEM_TRANSACAO_PENDENTE});
        // The run leaves the outer transaction to its owner: it is still open after the message.
        QVERIFY(cn->emTransacao());
        QVERIFY(cn->RollbackTrans());
        // Only the seeded declaration remains after the rollback, so the run stored nothing.
        QCOMPARE(consulta("SELECT COUNT(*) FROM VUT"), QStringList{"1"});
    }

    // Line ends and bytes as the record loop sees them.
    void finsDeLinha_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("serie");
        const QByteArray h = Cabecalho{}.bytes();
        const QByteArray g = Geral{}.bytes();
        const QByteArray r2 = registro02('N');
        const QByteArray r3 = registro03();
        const QString ok = relatorio(4, "00042/09");
        // A file with LF line ends only, including after the last record, is read like a CRLF
        // file.
        QByteArray soLF = QList<QByteArray>{h, g, r2, r3}.join('\n') + '\n';
        QTest::newRow("so LF") << soLF << ok << "1    ";
        QByteArray lfNo01 = g;
        // A lone LF inside record 01 of a CRLF file is a byte of the record, not a line end.
        lfNo01[60] = '\n';
        QTest::newRow("LF no registro 01") << arquivo({h, lfNo01, r2, r3}) << ok << "1    ";
        // In a file with CRLF, a header ended by LF alone runs into record 01 and fails as a
        // header of the wrong size.
        QTest::newRow("linha terminada em LF num arquivo CRLF") << (h + "\n" + g + CRLF + r2 + CRLF + r3)
                                                                << "Erro no registro 00 - Tamanho inválido!" << "";
        QByteArray crNo01 = g;
        // A lone CR inside a record is likewise kept as a byte.
        crNo01[60] = '\r';
        QTest::newRow("CR no registro 01") << arquivo({h, crNo01, r2, r3}) << ok << "1    ";
        // A CR just before the CRLF is one byte too many for record 01.
        QTest::newRow("CR a mais no 01") << arquivo({h, g + "\r", r2, r3}) << "Erro no registro 01 - Tamanho inválido!"
                                         << "";
        Cabecalho c;
        // The série bytes 0xC7 and 0x81 come back as characters of the same codes, as the expected
        // série shows.
        c.serie = "A\xC7\x81  ";
        QTest::newRow("bytes 0xC7 e 0x81") << arquivo({c.bytes(), g, r2, r3}) << ok << QStringLiteral("AÇ\u0081  ");
    }
    void finsDeLinha()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, mensagem);
        QFETCH(QString, serie);
        Cabecalho c;
        c.tipoVUT = '1';
        // Individual declarations keep the série: make every header individual.
        conteudo.replace(15, 1, "1");
        restaura(conteudo, Modo::ImportarVUT);
        QCOMPARE(textos(), QStringList{mensagem});
        // The série is stored only for individual declarations that succeed, so error rows skip
        // the check.
        if (!serie.isEmpty())
            QCOMPARE(consulta("SELECT NR_SERIE_NF_SAIDA FROM NOTA_FISCAL_SAIDA"), QStringList{serie});
    }

    // A first line of tens of megabytes without a line end: held only up to the reader's bound.
    void linhaEnorme()
    {
        // 30 MiB of 'A' with no line end. The routine refuses it as a header of the wrong size.
        QByteArray enorme(30 * 1024 * 1024, 'A');
        restaura(enorme, Modo::ImportarVUT);
        QCOMPARE(textos(), QStringList{"Erro no registro 00 - Tamanho inválido!"});

        plat::LeitorLinhas leitor;
        // Reads the same file directly to show how the reader bounds a line.
        QVERIFY(leitor.abre(QDir(m_banco->pasta()).filePath(QStringLiteral("00001.txt"))));
        QString linha;
        // The first read returns a line cut to exactly TAMANHO_MAXIMO_LINHA characters.
        QCOMPARE(leitor.leLinha(linha), plat::LeitorLinhas::Resultado::Linha);
        QCOMPARE(linha.size(), plat::LeitorLinhas::TAMANHO_MAXIMO_LINHA);
        // The rest of the over-long line is not returned as more lines: the next read is the end
        // of the file.
        QCOMPARE(leitor.leLinha(linha), plat::LeitorLinhas::Resultado::Fim);
    }

    // A stop leaves nothing, and the next file in the same run of the program is read normally.
    void paradaEProximoArquivo()
    {
        // A "14" after record 03 stops the run, with indicator 'S' and slot 1 stored up to that
        // point.
        restaura(arquivo({Cabecalho{}.bytes(), Geral{}.bytes(), registro02('S', {{1, "000000000000001"}}), registro03(), "14"}),
                 Modo::RestaurarBackup);
        QCOMPARE(textos(), QStringList{"Registro inesperado"});
        // Only the seeded declaration remains.
        QCOMPARE(consulta("SELECT COUNT(*) FROM VUT"), QStringList{"1"});
        m_vistas.clear();
        // A second file in the same program run gets "00042/09", so the stop neither used a number
        // nor left state that blocks the next run.
        restaura(mensalCompleta(), Modo::RestaurarBackup, QStringLiteral("outro"));
        QCOMPARE(textos(), QStringList{"Backup restaurado com o nome 00042/09"});
    }

    // A file that is gone, or that cannot be read: the failure message, nothing written.
    void arquivoIlegivel()
    {
        const QStringList antes = retrato();
        m_principal->definePainel(1, Modo::RestaurarBackup);
        // Called directly, with no file written, so the name does not exist in the folder.
        RestauraArquivoVUT(m_banco->pasta(), QStringLiteral("sumiu"), andamento());
        QCOMPARE(m_vistas.size(), 1);
        // The failure message starts with this line and adds detail after the \r, so it is longer
        // than the prefix.
        QVERIFY(m_vistas.first().texto.startsWith(QStringLiteral("Ocorreu um erro na aplicação!\r")));
        QVERIFY(m_vistas.first().texto.size() > QStringLiteral("Ocorreu um erro na aplicação!\r").size());
        QCOMPARE(m_vistas.first().icone, plat::Icone::Critico);
        QCOMPARE(m_vistas.first().titulo, QString());
        QCOMPARE(retrato(), antes);

        // Reading fails where opening worked: told apart from an empty file.
        m_vistas.clear();
        // On Linux this file opens, but reading from its start fails. That separates a read
        // failure from an empty file, and the check is skipped where the file does not exist.
        if (!QFile::exists(QStringLiteral("/proc/self/mem")))
            QSKIP("no file here fails on reading");
        RestauraArquivoVUT(QStringLiteral("/proc/self"), QStringLiteral("mem"), andamento());
        QCOMPARE(m_vistas.size(), 1);
        QVERIFY(m_vistas.first().texto.startsWith(QStringLiteral("Ocorreu um erro na aplicação!\r")));
        QCOMPARE(retrato(), antes);
        // The read failure also leaves no transaction open.
        QVERIFY(!cn->emTransacao());
    }
};

// Creates the application object and runs each private slot in turn, with init before and cleanup
// after each.
QTEST_MAIN(TesteRestauraArquivo)
#include "tst_restauraarquivo.moc"
