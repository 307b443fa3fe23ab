/*
 * Tests ImportaBancoVersaoAnterior, which takes the old version's file over into the program's
 * database. Each test starts from a fresh program database, an old file in a temporary folder
 * (teste::BancoAntigo) read through teste::LeitorAccessTeste, a fixed clock and a captured program
 * exit. The respondent installed in init records every box together with the pointer state at that
 * moment, and answers from m_respostas, or with Yes or OK when the queue is empty. importa() runs
 * the take-over with progress callbacks that log to m_eventos, so tests can check the order of
 * bar, pointer and boxes, and it compares tables as text dumps. main also serves as a child
 * program under --importa, which one test starts and then kills midway.
 */
#include "ApoioTeste.h"
#include "BancoAntigo.h"
#include "ProcessoDoTeste.h"
#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "database/ImportaBancoAnterior.h"
#include "database/Numerador.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QQueue>
#include <QRegularExpression>
#include <QThread>
#include <csignal>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace vut;

namespace {

// Expected text when the old file holds no VUT rows; the '\r' line breaks are part of the text
// that is compared.
const QString VAZIA = QStringLiteral("Não existem registros de VUT(s) no banco de dados da versão antiga!\r"
                                     "O processo de importação não será realizado!");
// Expected opening question; its count matches the two old VUTs that a successful take-over brings
// over.
const QString CONFIRMA =
    QStringLiteral("Existem 2 registros de VUT(s) no banco de dados da versão 1.0. Confirma importação?");

// Expected question about deleting the program's n VUTs. The single arg fills both %1, so
// exclusao(2) reads "2 registros" twice.
QString exclusao(int n)
{
    return QStringLiteral("O banco de dados da versão 2.0 já possui %1 registros de VUT!\r\r"
                          "Para poder executar a importação dos dados existentes no \r"
                          "banco de dados da versão 1.0 será necessário excluí-los!\r\r"
                          "Confirma a exclusão de %1 registros de VUT existentes no banco de dados da versão 2.0?")
        .arg(n);
}

// Expected question about replacing reference rows; linhas is placed between the fixed head and
// tail, with lines joined by '\r'.
QString substituicao(const QString& linhas)
{
    return QStringLiteral("Foram localizados registros nas tabelas do banco de dados da versão 2.0!\r\r") + linhas
           + QStringLiteral("\r\rPara que a importação seja realizada com sucesso, estes registros devem \r"
                            "ser substituídos pelos existentes no banco de dados da versão 1.0. \r"
                            "Confirma a substituição?");
}

// The table's name on each row, so that a difference names its table.
QStringList comTabela(const QString& nome, QStringList linhas)
{
    // linhas is taken by value, so the caller's list stays untouched; a row "x|y" of MOEDA becomes
    // "MOEDA: x|y".
    for (QString& linha : linhas)
        linha.prepend(nome + QStringLiteral(": "));
    return linhas;
}

// Reads the Access file from the test data folder. It returns an empty array when the file cannot
// be opened, and left() of that stays empty.
QByteArray bancoDeTeste()
{
    QFile f(QStringLiteral(VUT_DADOS_TESTE "/DateTestDatabase.mdb"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Run with --importa PROGRAM_FOLDER OLD_FILE, this executable is a program taking over the old
// file with the program's own reader, bounded loosely enough for the test to kill it midway.
int importaAteMorrer(const char* pastaPrograma, const char* arquivoAntigo)
{
    // The child points the program at the given folder before anything opens the database there.
    vCaminhoSistema = QFile::decodeName(pastaPrograma);
    const auto leitor = teste::LeitorAccessDoPrograma({120, 1024});
    plat::DefineLeitorAccess(leitor.get());
    // Every box is answered with its first button, so the child never stops to wait for a user.
    plat::DefineRespondedor([](const plat::PedidoMensagem& p) { return teste::PrimeiroBotao(p.botoes); });
    const QFileInfo antigo(QFile::decodeName(arquivoAntigo));
    ImportaBancoVersaoAnterior(antigo.absolutePath(), antigo.fileName());
    return 3;
}

// The processes whose command line names `trecho`.
QList<qint64> processosCom(const QString& trecho)
{
    // Walks /proc: non-numeric entries are skipped, as are processes that end before their cmdline
    // can be opened. cmdline holds the arguments separated by NULs, and a substring search over
    // the decoded text matches `trecho` inside any one argument.
    QList<qint64> pids;
    const QStringList entradas = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entrada : entradas) {
        bool numero = false;
        const qint64 pid = entrada.toLongLong(&numero);
        QFile linha(QStringLiteral("/proc/%1/cmdline").arg(entrada));
        if (numero && linha.open(QIODevice::ReadOnly) && QString::fromUtf8(linha.readAll()).contains(trecho))
            pids << pid;
    }
    return pids;
}

// One recorded box: the request as the take-over sent it, and whether the hourglass was showing
// when it appeared.
struct Mensagem {
    plat::PedidoMensagem pedido;
    bool ampulheta = false; // the pointer while it showed
};

} // namespace

class TesteImportaBancoAnterior : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::BancoTeste> m_banco;
    std::unique_ptr<teste::EncerramentoCapturado> m_encerramento;
    std::unique_ptr<teste::RelogioFixo> m_relogio;
    std::unique_ptr<QTemporaryDir> m_pastaAntiga;
    std::unique_ptr<teste::BancoAntigo> m_antigo;
    std::unique_ptr<teste::LeitorAccessTeste> m_leitor;
    // The respondent that DefineRespondedor replaced in init; cleanup puts it back, so later code
    // is left with what it had before.
    plat::Respondedor m_respondedorAnterior;

    QList<Mensagem> m_mensagens;
    // Answers for the coming boxes, taken first in, first out; once it is empty, the default
    // answer applies.
    QQueue<plat::Resposta> m_respostas;
    QStringList m_eventos; // pointer, progress and messages, in the order they happened
    // Starts true, as if the take-over began with the hourglass showing. A box that appears before
    // any restauraPonteiro is therefore recorded as shown under the hourglass.
    bool m_ampulheta = true;
    // Running total of the bar. avanca adds increments, so calls of 0, 25, 25, 25 and 25 log
    // "barra 0", "barra 25", "barra 50", "barra 75" and "barra 100".
    int m_barra = 0;
    bool m_encerrado = false; // the import ended the program

    // Builds the progress callbacks that the take-over calls; each one updates this object's state
    // and appends a line to m_eventos.
    AndamentoImportacao andamento()
    {
        AndamentoImportacao a;
        a.avanca = [this](int pontos) {
            m_barra += pontos;
            m_eventos << QStringLiteral("barra %1").arg(m_barra);
        };
        a.restauraPonteiro = [this] {
            m_ampulheta = false;
            m_eventos << QStringLiteral("normal");
        };
        a.mostraAmpulheta = [this] {
            m_ampulheta = true;
            m_eventos << QStringLiteral("ampulheta");
        };
        return a;
    }

    QStringList textos() const
    {
        QStringList r;
        for (const auto& m : m_mensagens)
            r << m.pedido.texto;
        return r;
    }

    // The old file is always kor_vut.mdb in m_pastaAntiga. A captured program exit is thrown as
    // ProgramaEncerrado, which is caught here, recorded in m_encerrado and turned into false, so a
    // test can tell a refusal from an end of the program.
    bool importa()
    {
        try {
            return ImportaBancoVersaoAnterior(m_pastaAntiga->path(), QStringLiteral("kor_vut.mdb"), andamento());
        } catch (const plat::ProgramaEncerrado&) {
            m_encerrado = true;
            return false;
        }
    }

    QStringList tabela(const QString& nome) const
    {
        // rowid order gives the rows in the order they were inserted, so an expected list built in
        // insertion order can be compared directly.
        return teste::Consulta(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(nome));
    }

private slots:
    void init()
    {
        m_banco = std::make_unique<teste::BancoTeste>();
        m_encerramento = std::make_unique<teste::EncerramentoCapturado>();
        m_relogio = std::make_unique<teste::RelogioFixo>(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
        // The folder must exist before m_antigo places its file in it, and m_leitor reads that
        // same file.
        m_pastaAntiga = std::make_unique<QTemporaryDir>();
        m_antigo = std::make_unique<teste::BancoAntigo>(m_pastaAntiga->filePath(QStringLiteral("antigo.sqlite")));
        m_leitor = std::make_unique<teste::LeitorAccessTeste>(m_antigo->caminho());
        m_mensagens.clear();
        m_respostas.clear();
        m_eventos.clear();
        m_ampulheta = true;
        m_barra = 0;
        m_encerrado = false;
        // Records the box and a "mensagem" event before answering, so the event log shows where
        // each box fell among pointer and bar changes.
        m_respondedorAnterior = plat::DefineRespondedor([this](const plat::PedidoMensagem& p) {
            m_mensagens.append({p, m_ampulheta});
            m_eventos << QStringLiteral("mensagem");
            if (!m_respostas.isEmpty())
                return m_respostas.dequeue();
            // With no queued answer, a Yes/No question gets Yes and any other box gets OK.
            return p.botoes == plat::Botoes::SimNao ? plat::Resposta::Sim : plat::Resposta::OK;
        });
    }
    void cleanup()
    {
        // The respondent is restored first, before the objects its lambda touches go away.
        plat::DefineRespondedor(std::move(m_respondedorAnterior));
        m_leitor.reset();
        m_antigo.reset();
        m_pastaAntiga.reset();
        m_relogio.reset();
        m_encerramento.reset();
        m_banco.reset();
    }

    // Everything of the old file comes over, keys included; what the old version lacked gets
    // its constants; what the program held before is gone, but for its fiscal operations.
    void tomadaCompleta()
    {
        // Fills the program's database, so the take-over has VUTs to delete and reference rows to
        // replace.
        teste::PreencheBancoPrograma();
        const QStringList operacoesAntes = tabela(QStringLiteral("OPERACAO_FISCAL"));
        const QStringList destinosAntes = tabela(QStringLiteral("LOCAL_DESTINO"));

        QVERIFY(importa());

        // Three questions, in order: confirm, delete the program's 2 VUTs, replace its reference
        // rows. Each is answered Yes by the default respondent.
        QCOMPARE(textos(), (QStringList{CONFIRMA, exclusao(2),
                                        substituicao(QStringLiteral("- 1 registros de Unidade Federativa.\r"
                                                                    "- 1 registros de Unidade Medida.\r"
                                                                    "- 1 registros de Moeda.\r"
                                                                    "- 1 registros de NCM.\r"
                                                                    "- 2 registros de Produtos."))}));
        for (const auto& m : m_mensagens) {
            QCOMPARE(m.pedido.icone, plat::Icone::Pergunta);
            QCOMPARE(m.pedido.botoes, plat::Botoes::SimNao);
            QCOMPARE(m.pedido.titulo, TITULO_SISTEMA);
        }

        // Every copied table except OPERACAO_FISCAL must now equal the old file's rows. The
        // emptiness check keeps an empty expectation from passing trivially.
        for (const QString& nome : teste::BancoAntigo::TabelasCopiadas()) {
            if (nome == QLatin1String("OPERACAO_FISCAL"))
                continue;
            QVERIFY2(!m_antigo->esperado(nome).isEmpty(), qPrintable(nome));
            QCOMPARE(comTabela(nome, tabela(nome)), comTabela(nome, m_antigo->esperado(nome)));
        }
        // OPERACAO_FISCAL keeps the program's rows, ahead in rowid order of the old ones appended
        // after them.
        QCOMPARE(tabela(QStringLiteral("OPERACAO_FISCAL")),
                 operacoesAntes + m_antigo->esperado(QStringLiteral("OPERACAO_FISCAL")));
        // The program's code is now there twice, its own row and the old one.
        QCOMPARE(teste::Consulta("SELECT COUNT(*) FROM OPERACAO_FISCAL WHERE CD_OP_FISCAL = 'CD_OP_FISCAL''1'"),
                 QStringList{"2"});
        QCOMPARE(tabela(QStringLiteral("LOCAL_DESTINO")), destinosAntes);

        // What the old version lacked, spelt out.
        QCOMPARE(teste::Consulta("SELECT ID_VUT_MICRO, CD_TIPO_VUT FROM VUT ORDER BY 1"),
                 (QStringList{"00007/05|2", "00012/05|1"}));
        // Empty currency codes, zero values written with a comma and seven decimals, and flag N:
        // the values the take-over supplies for columns the old rows do not fill.
        const QString dsi = QStringLiteral("|0,0000000||0,0000000||0,0000000|N");
        QCOMPARE(teste::Consulta("SELECT CD_MOEDA_NEG, VL_PROD_UNID_PROD, CD_MOEDA_FRETE, VL_FRETE_UNID_INT, "
                                 "CD_MOEDA_SEGURO, VL_SEGURO_UNID_INT, IND_SUSP_PIS_COFINS FROM ITEM_DSI_PE_IND"),
                 QStringList{dsi});
        QCOMPARE(teste::Consulta("SELECT CD_MOEDA_NEG, VL_INS_UNID_PROD, CD_MOEDA_FRETE, VL_FRETE_UNID_INT, "
                                 "CD_MOEDA_SEGURO, VL_SEGURO_UNID_INT, IND_SUSP_PIS_COFINS FROM ITEM_DSI_INS_IND"),
                 QStringList{dsi});
        // The empty currency code is stored as empty text, not NULL; teste::Consulta shows NULL as
        // <NULL>, as tomadaRepetida expects.
        QCOMPARE(teste::Consulta("SELECT typeof(CD_MOEDA_NEG) FROM ITEM_DSI_PE_MEN"), QStringList{"text"});
        QCOMPARE(teste::Consulta("SELECT IND_SUSP_PIS_COFINS FROM ITEM_DI_PE_MEN UNION ALL "
                                 "SELECT IND_SUSP_PIS_COFINS FROM ITEM_DI_INS_MEN UNION ALL "
                                 "SELECT IND_SUSP_PIS_COFINS FROM ITEM_DI_PE_IND UNION ALL "
                                 "SELECT IND_SUSP_PIS_COFINS FROM ITEM_DI_INS_IND"),
                 (QStringList{"N", "N", "N", "N"}));
        QCOMPARE(teste::Consulta("SELECT VL_PIS, VL_COFINS FROM ITEM_NFS_PI_COM_PPB UNION ALL "
                                 "SELECT VL_PIS, VL_COFINS FROM DESTINO_ITEM_VUT_MEN"),
                 (QStringList{"0,0000000|0,0000000", "0,0000000|0,0000000"}));

        // The numbering and the counters go on after the old ones.
        QCOMPARE(NumeraPrimeiraGravacao(cn),
                 FormataIdVUT(teste::NUMERADOR_ANTIGO + 1, teste::ANO_NUMERADOR_ANTIGO));
        // No ID_ITEM_DI is given, so the database assigns it; getting CHAVE_ANTIGA + 1 shows that
        // the key counter carried over from the old file.
        teste::Executa(QStringLiteral("INSERT INTO ITEM_DI_PE_IND (ID_ITEM) VALUES (%1)").arg(teste::CHAVE_ANTIGA));
        QCOMPARE(teste::Consulta("SELECT MAX(ID_ITEM_DI) FROM ITEM_DI_PE_IND"),
                 QStringList{QString::number(teste::CHAVE_ANTIGA + 1)});

        // The old file was read where the user chose it, copied beside the database under a
        // name of its own, and that copy is gone; the shared connection was left alone.
        QCOMPARE(m_leitor->lidos, QStringList{m_pastaAntiga->filePath(QStringLiteral("kor_vut.mdb"))});
        const QFileInfo copia(m_leitor->destinos.value(0));
        // The copy is made in the database's folder under the copy prefix, and not under the fixed
        // temporary name.
        QCOMPARE(copia.absolutePath(), QFileInfo(m_banco->pasta()).absoluteFilePath());
        QVERIFY(copia.fileName().startsWith(PREFIXO_COPIA_BANCO_ANTERIOR));
        QVERIFY(copia.fileName() != ARQUIVO_TEMPORARIO);
        // Once it is done, only the database file remains in that folder.
        QCOMPARE(teste::Arquivos(m_banco->pasta()), QStringList{ARQUIVO_BANCO});
        QVERIFY(cn && cn->estaAberta() && !cn->emTransacao());
    }

    // The same file taken over again leaves the program's database as the first take-over did.
    // The fiscal operations, which a take-over adds to the program's own without emptying them,
    // hold each old row once: not a second time, nor a row of the program's they hold whole; a
    // code held with another description, or none, comes over beside it.
    void tomadaRepetida()
    {
        teste::PreencheBancoPrograma();
        const QStringList operacoesAntes = tabela(QStringLiteral("OPERACAO_FISCAL"));
        const QStringList antigas = m_antigo->esperado(QStringLiteral("OPERACAO_FISCAL"));
        // Two old operations, so the expected result can name both of them.
        QCOMPARE(antigas.size(), 2);
        const QString insere =
            QStringLiteral("INSERT INTO OPERACAO_FISCAL (CD_OP_FISCAL, IN_ENTRADA_SAIDA, DESCR_OP_FISCAL) VALUES (?, ?, ?)");
        // Rows added to the old file: the program's code with the program's description and with
        // another, and a NULL-description code given twice.
        const QVariantList linhas[] = {
            {QStringLiteral("CD_OP_FISCAL'1"), QStringLiteral("S"), QStringLiteral("Do programa")},
            {QStringLiteral("CD_OP_FISCAL'1"), QStringLiteral("S"), QStringLiteral("Outra")},
            {QStringLiteral("5102"), QStringLiteral("S"), QVariant()},
            {QStringLiteral("5102"), QStringLiteral("S"), QVariant()},
        };
        for (const QVariantList& valores : linhas)
            m_antigo->executa(insere, valores);
        // Repeats the old file's first two rows, so each of them is present twice.
        m_antigo->executa(QStringLiteral("INSERT INTO OPERACAO_FISCAL SELECT * FROM OPERACAO_FISCAL WHERE rowid <= 2"));

        QVERIFY(importa());
        // Each distinct row arrives once: "Do programa" is not added beside the program's
        // identical row, the doubled rows collapse, and "Outra" and the NULL row come over once
        // each.
        QStringList esperadas = operacoesAntes + antigas
                                + QStringList{QStringLiteral("CD_OP_FISCAL'1|S|Outra"), QStringLiteral("5102|S|<NULL>")};
        QStringList operacoes = tabela(QStringLiteral("OPERACAO_FISCAL"));
        // Sorting compares the content only, whatever order the rows were inserted in.
        esperadas.sort();
        operacoes.sort();
        QCOMPARE(operacoes, esperadas);
        const QStringList primeira = teste::InstantaneoBanco();

        // Cleared so that textos() lists only the second take-over's boxes.
        m_mensagens.clear();
        QVERIFY(importa());
        QVERIFY(!m_encerrado);
        // The replacement question now counts the rows the first take-over left in the program's
        // database.
        QCOMPARE(textos(), (QStringList{CONFIRMA, exclusao(2),
                                        substituicao(QStringLiteral("- 2 registros de Unidade Federativa.\r"
                                                                    "- 2 registros de Unidade Medida.\r"
                                                                    "- 2 registros de Moeda.\r"
                                                                    "- 2 registros de NCM.\r"
                                                                    "- 2 registros de Produtos."))}));
        // A second take-over of the same file leaves every table exactly as the first one did.
        QCOMPARE(teste::InstantaneoBanco(), primeira);
    }

    // A code is one product whatever blanks surround it and whatever the case of A to Z, as the
    // pages find it: the old product table comes over with one row per product, its code
    // trimmed, and every row naming a product or an insumo takes the table's spelling (its own,
    // trimmed, when the table lacks it). Everything else comes over as it was.
    void codigosDeProduto_data()
    {
        QTest::addColumn<QStringList>("produtos");  // the old table, code|name
        QTest::addColumn<QString>("codigo");        // in every old row naming a product or insumo
        QTest::addColumn<QStringList>("esperados"); // the program's table after the take-over
        QTest::addColumn<QString>("guardado");      // in every row naming one after it

        // The previous version's table import stored a code as its fixed-width field holds it.
        const QString p2 = QStringLiteral("P2").leftJustified(15);
        // The padded table code is stored trimmed, and the program's table comes out sorted by
        // code.
        QTest::newRow("tabela preenchida") << QStringList{p2 + "|Dois", "P1|Um"} << "P2"
                                           << QStringList{"P1|Um", "P2|Dois"} << "P2";
        QTest::newRow("itens preenchidos") << QStringList{"P2|Dois"} << p2 << QStringList{"P2|Dois"} << "P2";
        // Items in small letters take the table's capitals, since case is folded only for A to Z
        // when codes are matched.
        QTest::newRow("itens em minúsculas") << QStringList{"AB|Maiúsculas"} << "ab" << QStringList{"AB|Maiúsculas"}
                                             << "AB";
        // The table's own spelling wins even in small letters; the item's "AB " maps onto it.
        QTest::newRow("tabela em minúsculas")
            << QStringList{"ab|Minúsculas"} << "AB " << QStringList{"ab|Minúsculas"} << "ab";
        // Twins become the spelling that sorts first, capitals before small letters and the bare
        // code before the padded one, with that row's name.
        QTest::newRow("gêmeos de caixa") << QStringList{"ab|Minúsculas", "AB|Maiúsculas", "Ab|Mista"} << "ab"
                                         << QStringList{"AB|Maiúsculas"} << "AB";
        // Among " P2", "P2" and the padded P2, the bare "P2" sorts first, so its name Aparado is
        // kept.
        QTest::newRow("gêmeos de brancos") << QStringList{p2 + "|Preenchido", "P2|Aparado", " P2|Antes"} << "P2 "
                                           << QStringList{"P2|Aparado"} << "P2";
        QTest::newRow("gêmeos de caixa e de brancos")
            << QStringList{"ab             |Minúsculas", "AB     |Maiúsculas", "P1|Um"} << " aB"
            << QStringList{"AB|Maiúsculas", "P1|Um"} << "AB";
        // A code the table lacks is stored trimmed, in its own case.
        QTest::newRow("fora da tabela") << QStringList{"AB|Maiúsculas"} << " zz  " << QStringList{"AB|Maiúsculas"}
                                        << "zz";
        // Only blanks at the ends are trimmed; the one inside the code is kept.
        QTest::newRow("branco dentro do código")
            << QStringList{"A B|Com branco"} << "a b " << QStringList{"A B|Com branco"} << "A B";
        // Ç and ç stay distinct, since folding covers A to Z only.
        QTest::newRow("Ç não é ç") << QStringList{"Ç1|Maiúscula"} << "ç1" << QStringList{"Ç1|Maiúscula"} << "ç1";
        // A code is stored as a record file writes it: what it writes as a blank is one, a letter
        // and its combining mark one letter, a character its code page lacks '?'.
        QTest::newRow("tabela com tabulação") << QStringList{"P2\t|Dois", "P1|Um"} << "P2"
                                              << QStringList{"P1|Um", "P2|Dois"} << "P2";
        QTest::newRow("itens com tabulação") << QStringList{"P2|Dois"} << "\tp2\r\n" << QStringList{"P2|Dois"}
                                             << "P2";
        QTest::newRow("gêmeos de tabulação e de brancos")
            << QStringList{"P2\t|Tabulação", "P2 |Preenchido", "P2|Aparado"} << "p2\t"
            << QStringList{"P2|Aparado"} << "P2";
        // A tab inside the code is stored as a space.
        QTest::newRow("tabulação dentro do código")
            << QStringList{"A\tB|Com tabulação"} << "a b" << QStringList{"A B|Com tabulação"} << "A B";
        // DEL, the tab and U+2028 each become a blank, then the ends are trimmed: the value
        // becomes " z 9 " and is stored as "z 9".
        QTest::newRow("controles fora da tabela")
            << QStringList{"AB|Maiúsculas"} << QStringLiteral("\u007Fz\t9\u2028") << QStringList{"AB|Maiúsculas"}
            << "z 9";
        // A code made only of controls trims to the empty string.
        QTest::newRow("só controles") << QStringList{"AB|Maiúsculas"} << "\t\r\n" << QStringList{"AB|Maiúsculas"} << "";
        // The bytes Windows-1252 leaves undefined are controls there too.
        QTest::newRow("os cinco indefinidos")
            << QStringList{QStringLiteral("P\u008D2\u0081|Dois"), "P1|Um"} << QStringLiteral("\u009Dp\u008F2\u0090")
            << QStringList{"P 2|Dois", "P1|Um"} << "P 2";
        // E plus a combining acute becomes the single letter É, and is uppercased because the
        // table spells it that way.
        QTest::newRow("acento combinante")
            << QStringList{QStringLiteral("CAFE\u0301|Decomposto")} << QStringLiteral(" cafE\u0301")
            << QStringList{QStringLiteral("CAF\u00C9|Decomposto")} << QStringLiteral("CAF\u00C9");
        // U+0100 and U+0101 lie outside the code page, so each becomes '?', and the two codes then
        // match.
        QTest::newRow("fora da página de código")
            << QStringList{QStringLiteral("\u0100B|Fora")} << QStringLiteral("\u0101b")
            << QStringList{QStringLiteral("?B|Fora")} << QStringLiteral("?B");
    }
    void codigosDeProduto()
    {
        QFETCH(QStringList, produtos);
        QFETCH(QString, codigo);
        QFETCH(QStringList, esperados);
        QFETCH(QString, guardado);

        // Every column of the program that names a product or an insumo, from its own schema.
        const QStringList colunas = teste::Consulta(
            "SELECT m.name || '.' || c.name FROM sqlite_master AS m, pragma_table_info(m.name) AS c "
            "WHERE m.type = 'table' AND m.name <> 'PRODUTO' "
            "AND c.name IN ('CD_INT_PRODUTO', 'CD_INT_PROD', 'CD_INT_INSUMO') ORDER BY 1");
        // Nine such columns; a change to the schema trips this check before anything else runs.
        QCOMPARE(colunas.size(), 9);
        m_antigo->executa(QStringLiteral("DELETE FROM PRODUTO"));
        for (const QString& p : produtos)
            m_antigo->executa(QStringLiteral("INSERT INTO PRODUTO (CD_INT_PRODUTO, NM_INT_PRODUTO) VALUES (?, ?)"),
                              {p.section(u'|', 0, 0), p.section(u'|', 1)});
        // Sets every product or insumo column in the old file to codigo, so every referencing row
        // carries the spelling under test.
        for (const QString& c : colunas)
            m_antigo->executa(QStringLiteral("UPDATE %1 SET %2 = ?").arg(c.section(u'.', 0, 0), c.section(u'.', 1)),
                              {codigo});

        QVERIFY(importa());
        // Only the opening question: the program's database starts empty, so there is nothing to
        // delete or replace.
        QCOMPARE(textos(), QStringList{CONFIRMA});
        QCOMPARE(teste::Consulta("SELECT * FROM PRODUTO ORDER BY 1"), esperados);
        for (const QString& nome : teste::BancoAntigo::TabelasCopiadas()) {
            if (nome == QLatin1String("PRODUTO"))
                continue;
            // The old rows, each code column as it is to be stored.
            QStringList esperado = m_antigo->esperado(nome);
            // Column names in their cid order, which is also the field order in the table dumps.
            const QStringList ordem =
                teste::Consulta("SELECT name FROM pragma_table_info(?) ORDER BY cid", {nome});
            for (QString& linha : esperado) {
                QStringList valores = linha.split(u'|');
                for (const QString& c : colunas)
                    if (c.section(u'.', 0, 0) == nome)
                        valores[ordem.indexOf(c.section(u'.', 1))] = guardado;
                linha = valores.join(u'|');
            }
            QCOMPARE(comTabela(nome, tabela(nome)), comTabela(nome, esperado));
        }
    }

    // A declaration holding a product or an insumo more than once where the program holds it
    // once (its code spelled alike or as the pages take it for one, blanks and letter case
    // aside) is left out alone: every other one comes over as it would without it, and one box
    // at the end names each one left out with its codes as stored. Where a product may stand in
    // more than one row, the rows come over, each under the table's spelling.
    void declaracoesDeixadas_data()
    {
        QTest::addColumn<QStringList>("antigo"); // statements on the old file
        QTest::addColumn<QStringList>("linhas"); // the box's lines naming the ones left out; none: all come over
        QTest::addColumn<QString>("consulta");   // where all come over: the rows that hold the codes
        QTest::addColumn<QStringList>("guardados");

        // The two VUT ids the old file holds; the box lines below are built on them.
        const QString m = teste::VUT_ANTIGA_MENSAL;
        const QString i = teste::VUT_ANTIGA_INDIVIDUAL;
        const QString totalMensal = "UPDATE INSUMO_VUT SET CD_INT_INSUMO = 'I1'";
        const QString totalIndividual = "UPDATE INSUMO_VUT_IND SET CD_INT_INSUMO = 'I1'";
        // Adds a second insumo total to the same VUT under another spelling. INSUMO_VUT names its
        // quantity QT_TOT_INS_EST, while INSUMO_VUT_IND names it QT_TOT_INS.
        const auto outroTotal = [](const char* tabela, const QString& vut, const char* codigo) {
            return QStringLiteral("INSERT INTO %1 (ID_VUT_MICRO, CD_INT_INSUMO, %2) VALUES ('%3', '%4', '2,00000')")
                .arg(QLatin1String(tabela),
                     QLatin1String(qstrcmp(tabela, "INSUMO_VUT") == 0 ? "QT_TOT_INS_EST" : "QT_TOT_INS"), vut,
                     QLatin1String(codigo));
        };
        // The monthly item 7001 as product AB of the modality, and a second item 7002 of `codigo`
        // beside it at the destination `local` (the first's when empty).
        const auto itens = [m](const char* modalidade, const char* codigo, const char* local) {
            QStringList r{QStringLiteral("UPDATE ITEM_VUT_MEN SET CD_INT_PRODUTO = 'AB', IND_MOD_INTERNACAO = '%1'")
                              .arg(QLatin1String(modalidade)),
                          QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_ITEM_VUT, ID_VUT_MICRO, CD_INT_PRODUTO, "
                                         "IND_MOD_INTERNACAO) VALUES (7002, '%1', '%2', '%3')")
                              .arg(m, QLatin1String(codigo), QLatin1String(modalidade)),
                          QStringLiteral("INSERT INTO DESTINO_ITEM_VUT_MEN (ID_DEST_PRODUTO, ID_ITEM_VUT, "
                                         "CD_LOCAL_DESTINO) SELECT 7002, 7002, %1 FROM DESTINO_ITEM_VUT_MEN")
                              .arg(*local ? QStringLiteral("'%1'").arg(QLatin1String(local))
                                          : QStringLiteral("CD_LOCAL_DESTINO"))};
            // Modality 2 needs an ITEM_VUT_MEN_PI_COM_PPB row for the new item, copied from the
            // existing one.
            if (qstrcmp(modalidade, "2") == 0)
                r << QStringLiteral("INSERT INTO ITEM_VUT_MEN_PI_COM_PPB (ID_ITEM_VUT, NR_DCRE_DCR, "
                                    "CD_TIPO_COEF_REDUCAO) SELECT 7002, NR_DCRE_DCR, CD_TIPO_COEF_REDUCAO "
                                    "FROM ITEM_VUT_MEN_PI_COM_PPB");
            return r;
        };
        // Puts AB and I1 in the table, so rows that come over take those spellings.
        const QString naTabela = "INSERT INTO PRODUTO (CD_INT_PRODUTO, NM_INT_PRODUTO) VALUES ('AB', 'Ab'), ('I1', 'Um')";
        const QString itensMensal = "SELECT CD_INT_PRODUTO FROM ITEM_VUT_MEN ORDER BY ID_ITEM_VUT";

        // Each box line lists a declaration's distinct codes in the sorted order of their stored
        // text; " ab" comes before "AB" because a blank sorts before A.
        QTest::newRow("total de insumo noutra caixa, mensal")
            << QStringList{totalMensal, outroTotal("INSUMO_VUT", m, "i1")}
            << QStringList{"- VUT " + m + ": insumo \"I1\" e \"i1\"."} << QString() << QStringList();
        QTest::newRow("total de insumo com brancos, individual")
            << QStringList{totalIndividual, outroTotal("INSUMO_VUT_IND", i, "I1   ")}
            << QStringList{"- VUT " + i + ": insumo \"I1\" e \"I1   \"."} << QString() << QStringList();
        // The previous version's file need not hold its keys.
        QTest::newRow("total de insumo repetido")
            << QStringList{totalMensal, outroTotal("INSUMO_VUT", m, "I1")}
            << QStringList{"- VUT " + m + ": insumo \"I1\"."} << QString() << QStringList();
        // Two PE items of one product at one destination make a declaration the program cannot
        // hold.
        QTest::newRow("PE num destino") << itens("1", "ab ", "") << QStringList{"- VUT " + m + ": produto \"AB\" e \"ab \"."}
                                        << QString() << QStringList();
        QTest::newRow("PE noutro destino") << itens("1", "ab", "2") << QStringList{"- VUT " + m + ": produto \"AB\" e \"ab\"."}
                                           << QString() << QStringList();
        QTest::newRow("PI com PPB num destino, mesmo documento")
            << itens("2", "Ab", "") << QStringList{"- VUT " + m + ": produto \"AB\" e \"Ab\"."} << QString()
            << QStringList();
        QTest::newRow("PI sem PPB num destino") << itens("3", " ab", "")
                                                << QStringList{"- VUT " + m + ": produto \" ab\" e \"AB\"."} << QString()
                                                << QStringList();
        // The same code written alike twice is named once in the line.
        QTest::newRow("100% nacional") << itens("4", "AB", "") << QStringList{"- VUT " + m + ": produto \"AB\"."}
                                       << QString() << QStringList();
        QTest::newRow("insumo num item, mensal")
            << QStringList{"UPDATE INSUMO_ITEM_VUT_MEN SET CD_INT_INSUMO = 'I1'",
                           "INSERT INTO INSUMO_ITEM_VUT_MEN (ID_INSUMO_ITEM, ID_ITEM_VUT, CD_INT_INSUMO) VALUES (7002, 7001, 'i1 ')"}
            << QStringList{"- VUT " + m + ": insumo \"I1\" e \"i1 \"."} << QString() << QStringList();
        QTest::newRow("insumo num item, individual")
            << QStringList{"UPDATE INSUMO_ITEM_NFS SET CD_INT_INSUMO = 'I1'",
                           "INSERT INTO INSUMO_ITEM_NFS (ID_INSUMO, ID_ITEM, CD_INT_INSUMO) VALUES (7002, 7001, 'i1')"}
            << QStringList{"- VUT " + i + ": insumo \"I1\" e \"i1\"."} << QString() << QStringList();
        QTest::newRow("as duas")
            << QStringList{totalMensal, outroTotal("INSUMO_VUT", m, "i1"), totalIndividual,
                           outroTotal("INSUMO_VUT_IND", i, "I1 ")}
            << QStringList{"- VUT " + m + ": insumo \"I1\" e \"i1\".", "- VUT " + i + ": insumo \"I1\" e \"I1 \"."}
            << QString() << QStringList();
        // A tab is a blank in the file: "AB" and "AB" and a tab are one code there.
        QTest::newRow("PE com tabulação") << itens("1", "AB\t", "")
                                          << QStringList{"- VUT " + m + ": produto \"AB\" e \"AB\t\"."} << QString()
                                          << QStringList();
        QTest::newRow("total de insumo com tabulação, individual")
            << QStringList{totalIndividual, outroTotal("INSUMO_VUT_IND", i, "\tI1")}
            << QStringList{"- VUT " + i + ": insumo \"\tI1\" e \"I1\"."} << QString() << QStringList();
        QTest::newRow("insumo num item com tabulação, mensal")
            << QStringList{"UPDATE INSUMO_ITEM_VUT_MEN SET CD_INT_INSUMO = 'I1'",
                           "INSERT INTO INSUMO_ITEM_VUT_MEN (ID_INSUMO_ITEM, ID_ITEM_VUT, CD_INT_INSUMO) VALUES (7002, 7001, 'I1\t')"}
            << QStringList{"- VUT " + m + ": insumo \"I1\" e \"I1\t\"."} << QString() << QStringList();
        // A letter with its combining accent is the accented letter there, a character the code
        // page lacks a '?'.
        QTest::newRow("total de insumo com acento combinante, individual")
            << QStringList{QStringLiteral("UPDATE INSUMO_VUT_IND SET CD_INT_INSUMO = '\u00CD1'"),
                           QStringLiteral("INSERT INTO INSUMO_VUT_IND (ID_VUT_MICRO, CD_INT_INSUMO, QT_TOT_INS) "
                                          "VALUES ('%1', 'I\u03011', '2,00000')")
                               .arg(i)}
            << QStringList{QStringLiteral("- VUT %1: insumo \"I\u03011\" e \"\u00CD1\".").arg(i)} << QString()
            << QStringList();
        QTest::newRow("total de insumo fora da página de código, mensal")
            << QStringList{QStringLiteral("UPDATE INSUMO_VUT SET CD_INT_INSUMO = '\u01001'"),
                           QStringLiteral("INSERT INTO INSUMO_VUT (ID_VUT_MICRO, CD_INT_INSUMO, QT_TOT_INS_EST) "
                                          "VALUES ('%1', '\u01011', '2,00000')")
                               .arg(m)}
            << QStringList{QStringLiteral("- VUT %1: insumo \"\u01001\" e \"\u01011\".").arg(m)} << QString()
            << QStringList();
        QTest::newRow("PE com um byte indefinido") << itens("1", "AB\x8D", "")
                                                   << QStringList{"- VUT " + m + ": produto \"AB\" e \"AB\u008D\"."}
                                                   << QString() << QStringList();
        QTest::newRow("insumo num item com tabulação, individual")
            << QStringList{"UPDATE INSUMO_ITEM_NFS SET CD_INT_INSUMO = 'I1'",
                           "INSERT INTO INSUMO_ITEM_NFS (ID_INSUMO, ID_ITEM, CD_INT_INSUMO) VALUES (7002, 7001, 'I1\t')"}
            << QStringList{"- VUT " + i + ": insumo \"I1\" e \"I1\t\"."} << QString() << QStringList();
        // Two clashing keys in one VUT share a single line, joined by "; ".
        QTest::newRow("duas chaves numa VUT")
            << itens("1", "ab", "") + QStringList{totalMensal, outroTotal("INSUMO_VUT", m, "i1")}
            << QStringList{"- VUT " + m + ": produto \"AB\" e \"ab\"; insumo \"I1\" e \"i1\"."} << QString()
            << QStringList();

        // Rows a product or insumo may hold more than once.
        QTest::newRow("PI sem PPB noutro destino") << itens("3", "ab ", "2") + QStringList{naTabela} << QStringList()
                                                   << itensMensal << QStringList{"AB", "AB"};
        QTest::newRow("PI com PPB noutro destino") << itens("2", "ab", "2") + QStringList{naTabela} << QStringList()
                                                   << itensMensal << QStringList{"AB", "AB"};
        QTest::newRow("PI com PPB num destino, outro documento")
            << itens("2", "ab", "")
                   + QStringList{naTabela, "UPDATE ITEM_VUT_MEN_PI_COM_PPB SET NR_DCRE_DCR = NR_DCRE_DCR || '9' "
                                           "WHERE ID_ITEM_VUT = 7002"}
            << QStringList() << itensMensal << QStringList{"AB", "AB"};
        QTest::newRow("PI com PPB e PI sem PPB num destino")
            << itens("3", "ab", "")
                   + QStringList{naTabela, "UPDATE ITEM_VUT_MEN SET IND_MOD_INTERNACAO = '2' WHERE ID_ITEM_VUT = 7001"}
            << QStringList() << itensMensal << QStringList{"AB", "AB"};
        QTest::newRow("PE e 100% nacional")
            << itens("1", "ab", "")
                   + QStringList{naTabela, "UPDATE ITEM_VUT_MEN SET IND_MOD_INTERNACAO = '4' WHERE ID_ITEM_VUT = 7002"}
            << QStringList() << itensMensal << QStringList{"AB", "AB"};
        QTest::newRow("insumo em dois itens")
            << itens("3", "Q1", "") + QStringList{naTabela, "UPDATE INSUMO_ITEM_VUT_MEN SET CD_INT_INSUMO = 'I1'",
                                                  "INSERT INTO INSUMO_ITEM_VUT_MEN (ID_INSUMO_ITEM, ID_ITEM_VUT, "
                                                  "CD_INT_INSUMO) VALUES (7002, 7002, 'i1 ')",
                                                  totalMensal}
            << QStringList()
            << "SELECT CD_INT_INSUMO FROM INSUMO_ITEM_VUT_MEN UNION ALL SELECT CD_INT_INSUMO FROM INSUMO_VUT"
            << QStringList{"I1", "I1", "I1"};
        QTest::newRow("itens de um produto, individual")
            << QStringList{naTabela, "UPDATE ITEM_NFS SET CD_INT_PROD = 'AB'",
                           "INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD) "
                           "VALUES (7002, 7001, '2', ' ab')"}
            << QStringList() << "SELECT CD_INT_PROD FROM ITEM_NFS ORDER BY ID_ITEM" << QStringList{"AB", "AB"};
        QTest::newRow("itens de um produto com tabulação, individual")
            << QStringList{naTabela, "UPDATE ITEM_NFS SET CD_INT_PROD = 'AB'",
                           "INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD) "
                           "VALUES (7002, 7001, '2', 'ab\t')"}
            << QStringList() << "SELECT CD_INT_PROD FROM ITEM_NFS ORDER BY ID_ITEM" << QStringList{"AB", "AB"};
    }
    void declaracoesDeixadas()
    {
        QFETCH(QStringList, antigo);
        QFETCH(QStringList, linhas);
        QFETCH(QString, consulta);
        QFETCH(QStringList, guardados);
        // Drops the sqlite_sequence lines, which the rows added to the old file can move, from the
        // comparison.
        const auto semContadores = [](QStringList linhas) {
            linhas.removeIf([](const QString& l) { return l.startsWith(QLatin1String("sqlite_sequence: ")); });
            return linhas;
        };
        QStringList deixadas;
        for (const QString& l : linhas)
            deixadas << l.section(u' ', 2, 2).chopped(1);

        // What the take-over stores without them: the old file as it was, those declarations
        // deleted afterwards.
        QStringList esperado;
        // The reference run: the old file as it stands is taken over, then the VUTs to be left out
        // are deleted, giving the database the real run must match.
        if (!deixadas.isEmpty()) {
            QVERIFY(importa());
            for (const QString& vut : deixadas)
                teste::Executa(QStringLiteral("DELETE FROM VUT WHERE ID_VUT_MICRO = '%1'").arg(vut));
            esperado = semContadores(teste::InstantaneoBanco());
            // A fresh database, an empty message list, event log and bar, so the real run starts
            // as the reference run did; the old file is kept.
            m_banco.reset();
            m_banco = std::make_unique<teste::BancoTeste>();
            m_mensagens.clear();
            m_eventos.clear();
            m_barra = 0;
        }

        // The statements change the old file only after the reference run has read it.
        for (const QString& sql : antigo)
            m_antigo->executa(sql);
        QVERIFY(importa());
        QVERIFY(!m_encerrado);

        QStringList vuts{teste::VUT_ANTIGA_MENSAL, teste::VUT_ANTIGA_INDIVIDUAL};
        for (const QString& vut : deixadas)
            vuts.removeOne(vut);
        QCOMPARE(teste::Consulta("SELECT ID_VUT_MICRO FROM VUT ORDER BY 1"), vuts);
        // Nothing left out: only the opening question, and the query's rows carry the expected
        // codes.
        if (deixadas.isEmpty()) {
            QCOMPARE(textos(), QStringList{CONFIRMA});
            QCOMPARE(teste::Consulta(consulta), guardados);
            return;
        }
        const QString aviso = teste::AvisoDeclaracoesDeixadas(linhas);
        QCOMPARE(textos(), (QStringList{CONFIRMA, aviso}));
        const plat::PedidoMensagem caixa = m_mensagens.constLast().pedido;
        QCOMPARE(caixa.icone, plat::Icone::Exclamacao);
        QCOMPARE(caixa.botoes, plat::Botoes::OK);
        QCOMPARE(caixa.titulo, TITULO_SISTEMA);
        // At the end, once the copy is in, the pointer normal while it shows.
        QCOMPARE(m_eventos.mid(m_eventos.size() - 3), (QStringList{"barra 100", "normal", "mensagem"}));
        QCOMPARE(semContadores(teste::InstantaneoBanco()), esperado);
    }

    // Each question in turn: a No anywhere ends the import with nothing changed.
    void perguntas_data()
    {
        QTest::addColumn<QString>("programa");
        QTest::addColumn<bool>("antigaVazia");
        QTest::addColumn<QString>("respostas"); // S or N for each question, in order
        QTest::addColumn<QStringList>("esperadas");
        QTest::addColumn<bool>("resultado");

        // The program's reference rows for the "referencias" cases: 1 federative unit and 3
        // products.
        const QString referencias = substituicao(QStringLiteral("- 1 registros de Unidade Federativa.\r"
                                                                "- 3 registros de Produtos."));
        // An empty old file: one critical box, no question, and false.
        QTest::newRow("VUT antiga vazia") << "declaracoes" << true << "" << QStringList{VAZIA} << false;
        QTest::newRow("não à importação") << "declaracoes" << false << "N" << QStringList{CONFIRMA} << false;
        QTest::newRow("não à exclusão") << "declaracoes" << false << "SN" << QStringList{CONFIRMA, exclusao(2)}
                                        << false;
        QTest::newRow("sim à exclusão") << "declaracoes" << false << "SS" << QStringList{CONFIRMA, exclusao(2)}
                                        << true;
        QTest::newRow("referências em parte, não")
            << "referencias" << false << "SN" << QStringList{CONFIRMA, referencias} << false;
        QTest::newRow("referências em parte, sim")
            << "referencias" << false << "SS" << QStringList{CONFIRMA, referencias} << true;
        // An empty program database has nothing to delete or replace, so only the opening question
        // is asked.
        QTest::newRow("programa vazio: uma pergunta") << "vazio" << false << "S" << QStringList{CONFIRMA} << true;
    }
    void perguntas()
    {
        QFETCH(QString, programa);
        QFETCH(bool, antigaVazia);
        QFETCH(QString, respostas);
        QFETCH(QStringList, esperadas);
        QFETCH(bool, resultado);
        if (programa == "declaracoes") {
            // Two program VUTs, which exclusao(2) counts.
            teste::Executa("INSERT INTO VUT (ID_VUT_MICRO) VALUES ('00001/26'), ('00002/26')");
            teste::Executa("INSERT INTO VUT_MENSAL VALUES ('00001/26', '012026')");
        } else if (programa == "referencias") {
            teste::Executa("INSERT INTO UNIDADE_FEDERATIVA VALUES ('AM', 'AMAZONAS')");
            teste::Executa("INSERT INTO PRODUTO VALUES ('P1', 'Um'), ('P2', 'Dois'), ('P3', 'Três')");
        }
        if (antigaVazia)
            m_antigo->executa(QStringLiteral("DELETE FROM VUT"));
        // One queued answer per character, taken in order by the respondent.
        for (QChar r : respostas)
            m_respostas.enqueue(r == QLatin1Char('S') ? plat::Resposta::Sim : plat::Resposta::Nao);
        // The snapshot that a refused or declined take-over must leave the database matching.
        const QStringList antes = teste::InstantaneoBanco();

        QCOMPARE(importa(), resultado);

        QCOMPARE(textos(), esperadas);
        for (const auto& m : m_mensagens) {
            QCOMPARE(m.pedido.titulo, TITULO_SISTEMA);
            // No box may appear while the hourglass shows.
            QVERIFY(!m.ampulheta);
            if (m.pedido.texto == VAZIA) {
                QCOMPARE(m.pedido.icone, plat::Icone::Critico);
                QCOMPARE(m.pedido.botoes, plat::Botoes::OK);
            } else {
                QCOMPARE(m.pedido.icone, plat::Icone::Pergunta);
                QCOMPARE(m.pedido.botoes, plat::Botoes::SimNao);
            }
        }
        // On success only the two old VUTs remain; otherwise the database is as it was before.
        if (resultado)
            QCOMPARE(teste::Consulta("SELECT ID_VUT_MICRO FROM VUT ORDER BY 1"),
                     (QStringList{teste::VUT_ANTIGA_MENSAL, teste::VUT_ANTIGA_INDIVIDUAL}));
        else
            QCOMPARE(teste::InstantaneoBanco(), antes);
        // No copy is left beside the database, whatever the outcome.
        QCOMPARE(teste::Arquivos(m_banco->pasta()), QStringList{ARQUIVO_BANCO});
    }

    // Each refusal tells why, changes nothing, leaves no copy behind and keeps the program running.
    void recusas_data()
    {
        QTest::addColumn<QString>("caso");
        // Errors met while writing come after the three questions are answered Yes; faults found
        // in the old file come before any question.
        QTest::addColumn<int>("perguntas"); // questions answered Yes before the refusal
        QTest::addColumn<QString>("texto");
        QTest::addColumn<plat::Icone>("icone");
        QTest::addColumn<plat::Botoes>("botoes");
        QTest::addColumn<QString>("titulo");

        // Without detail the message stands alone; with detail it follows after a '\r'.
        const auto naoPertence = [](const QString& linha) {
            return linha.isEmpty() ? teste::MENSAGEM_NAO_PERTENCE
                                   : teste::MENSAGEM_NAO_PERTENCE + QLatin1Char('\r') + linha;
        };
        const auto erro = [](const QString& linha) {
            return teste::MENSAGEM_ERRO_IMPORTACAO + QLatin1Char('\r') + linha;
        };
        const auto critico = plat::Icone::Critico;
        const auto nenhum = plat::Icone::Nenhum;
        const auto okCancela = plat::Botoes::OKCancela;
        const auto ok = plat::Botoes::OK;
        QTest::newRow("não é Access") << "naoAccess" << 0 << naoPertence({}) << critico << okCancela
                                      << TITULO_SISTEMA;
        QTest::newRow("sem VUT") << "semVUT" << 0 << naoPertence("Tabela não encontrada: VUT.") << critico
                                 << okCancela << TITULO_SISTEMA;
        // VUT is looked for first, whatever else is missing.
        QTest::newRow("sem VUT e sem DCRE") << "semVUTeDCRE" << 0 << naoPertence("Tabela não encontrada: VUT.")
                                            << critico << okCancela << TITULO_SISTEMA;
        QTest::newRow("sem outra tabela") << "semDCRE" << 0 << naoPertence("Tabela não encontrada: DCRE.") << critico
                                          << okCancela << TITULO_SISTEMA;
        QTest::newRow("sem uma coluna lida") << "semColuna" << 0
                                             << naoPertence("Coluna não encontrada: ITEM_NFS.CD_NCM_PROD.") << critico
                                             << okCancela << TITULO_SISTEMA;
        QTest::newRow("sem uma coluna de tabela inteira")
            << "semColunaInteira" << 0 << naoPertence("Coluna não encontrada: NCM_ITEM.NM_UNID_MED_EST.") << critico
            << okCancela << TITULO_SISTEMA;
        // The duplicated code CD_MOEDA'1 makes the copy of MOEDA fail with a UNIQUE error, shown
        // with no icon, OK only, and no title.
        QTest::newRow("moeda repetida") << "moedaRepetida" << 3
                                        << erro("MOEDA: UNIQUE constraint failed: MOEDA.CD_MOEDA") << nenhum << ok
                                        << QString();
        // Every ITEM_DI_INS_IND row is moved to insumo 9999, and the copy fails on its foreign
        // key.
        QTest::newRow("DI sem insumo") << "diSemInsumo" << 3
                                       << erro("ITEM_DI_INS_IND: FOREIGN KEY constraint failed") << nenhum << ok
                                       << QString();
        // One unit row without a code fails the NOT NULL constraint during the copy.
        QTest::newRow("código vazio")
            << "unidadeSemCodigo" << 3
            << erro("UNIDADE_MEDIDA: NOT NULL constraint failed: UNIDADE_MEDIDA.CD_UNID_MEDIDA") << nenhum << ok
            << QString();
        // The program's own reader, in its own process, on files that make the library loop.
        QTest::newRow("cortado em 149.504 bytes") << "cortado149504" << 0 << naoPertence({}) << critico << okCancela
                                                  << TITULO_SISTEMA;
        QTest::newRow("cortado em 148.968 bytes") << "cortado148968" << 0 << naoPertence({}) << critico << okCancela
                                                  << TITULO_SISTEMA;
        // The reader's own failure text is shown, after the import-error message.
        QTest::newRow("ilegível") << "ilegivel" << 0 << erro("O arquivo /x/kor_vut.mdb não existe.") << nenhum << ok
                                  << QString();
        // Another program writing: the engine waits its busy time, then gives up.
        QTest::newRow("banco bloqueado") << "bloqueado" << 3 << erro("VUT: database is locked") << nenhum << ok
                                         << QString();
    }
    void recusas()
    {
        QFETCH(QString, caso);
        QFETCH(int, perguntas);
        QFETCH(QString, texto);
        QFETCH(plat::Icone, icone);
        QFETCH(plat::Botoes, botoes);
        QFETCH(QString, titulo);
        teste::PreencheBancoPrograma();
        if (caso == "naoAccess")
            m_leitor->defineFalha(plat::FalhaAccess::NaoEAccess, QStringLiteral("não é Access"));
        else if (caso == "ilegivel")
            m_leitor->defineFalha(plat::FalhaAccess::Ilegivel, QStringLiteral("O arquivo /x/kor_vut.mdb não existe."));
        else if (caso == "semVUT")
            m_antigo->executa("DROP TABLE VUT");
        else if (caso == "semVUTeDCRE") {
            m_antigo->executa("DROP TABLE DCRE");
            m_antigo->executa("DROP TABLE VUT");
        } else if (caso == "semDCRE")
            m_antigo->executa("DROP TABLE DCRE");
        else if (caso == "semColuna")
            m_antigo->executa("ALTER TABLE ITEM_NFS DROP COLUMN CD_NCM_PROD");
        else if (caso == "semColunaInteira")
            m_antigo->executa("ALTER TABLE ncm_item DROP COLUMN nm_unid_med_est");
        else if (caso == "moedaRepetida")
            m_antigo->executa("INSERT INTO MOEDA (CD_MOEDA, NM_MOEDA) VALUES ('CD_MOEDA''1', 'Outra')");
        else if (caso == "diSemInsumo")
            m_antigo->executa("UPDATE ITEM_DI_INS_IND SET ID_INSUMO = 9999");
        else if (caso == "unidadeSemCodigo")
            m_antigo->executa("UPDATE UNIDADE_MEDIDA SET CD_UNID_MEDIDA = NULL WHERE rowid = 2");
        // The program's own reader, used only for the truncated files and put back to m_leitor
        // right after the take-over.
        std::unique_ptr<plat::LeitorAccess> proprio;
        if (caso.startsWith(QLatin1String("cortado"))) {
            QFile f(m_pastaAntiga->filePath(QStringLiteral("kor_vut.mdb")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // mid(7) skips "cortado", so "cortado149504" writes the first 149504 bytes of the test
            // file.
            f.write(bancoDeTeste().left(caso.mid(7).toInt()));
            proprio = teste::LeitorAccessDoPrograma();
            plat::DefineLeitorAccess(proprio.get());
        }
        const QStringList antes = teste::InstantaneoBanco();
        // The file's bytes are kept as well, to show that a refusal did not write to it.
        const QByteArray bytesAntes = teste::ConteudoArquivo(m_banco->caminhoBanco());

        QSqlDatabase outro;
        const QString nomeOutro = QStringLiteral("outro_programa");
        // The second connection takes a write lock with BEGIN IMMEDIATE, so the take-over's writes
        // meet "database is locked".
        if (caso == "bloqueado") {
            outro = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nomeOutro);
            outro.setDatabaseName(m_banco->caminhoBanco());
            QVERIFY(outro.open());
            QVERIFY(QSqlQuery(outro).exec(QStringLiteral("BEGIN IMMEDIATE")));
        }
        QElapsedTimer relogio;
        relogio.start();
        const bool resultado = importa();
        if (proprio) {
            plat::DefineLeitorAccess(m_leitor.get());
            // The program's reader must give up on the truncated file within 45 s.
            QVERIFY2(relogio.elapsed() < 45000, qPrintable(QString::number(relogio.elapsed())));
        }
        if (caso == "bloqueado") {
            QSqlQuery(outro).exec(QStringLiteral("ROLLBACK"));
            outro.close();
            // The handle is dropped before removeDatabase, so the connection is no longer in use
            // when it is removed.
            outro = QSqlDatabase();
            QSqlDatabase::removeDatabase(nomeOutro);
        }

        QVERIFY(!m_encerrado);
        QVERIFY(!resultado);
        // Only the expected questions and then the refusal box.
        QCOMPARE(m_mensagens.size(), perguntas + 1);
        const plat::PedidoMensagem recusa = m_mensagens.constLast().pedido;
        QCOMPARE(recusa.texto, texto);
        QCOMPARE(recusa.icone, icone);
        QCOMPARE(recusa.botoes, botoes);
        QCOMPARE(recusa.titulo, titulo);
        for (const auto& m : m_mensagens)
            QVERIFY(!m.ampulheta);
        QCOMPARE(teste::InstantaneoBanco(), antes);
        QCOMPARE(teste::Arquivos(m_banco->pasta()), QStringList{ARQUIVO_BANCO});
        // The file is compared byte for byte in every case except the locked one.
        if (caso != "bloqueado")
            QCOMPARE(teste::ConteudoArquivo(m_banco->caminhoBanco()), bytesAntes);
        // A refusal leaves the program running, with its connection still open.
        QVERIFY(cn && cn->estaAberta());
    }

    // A take-over killed midway (a real program, its reader at work) leaves its copy and the
    // reader's temporary of it; the reader dies with the program. The next take-over removes
    // those leftovers and nothing else.
    void restosDeTomadaInterrompida()
    {
        const QString antigo = m_pastaAntiga->filePath(QStringLiteral("cortado.mdb"));
        {
            QFile f(antigo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The same 149504-byte cut that leaves the program's reader at work, time enough to
            // kill the program midway.
            f.write(bancoDeTeste().left(149504));
        }
        // Names close to the leftovers' pattern that do not match it: no .tmp, three or five
        // characters where six are needed, or V2. The next take-over must leave them.
        const QStringList alheios{QStringLiteral("IMPORTA_V1_notas.txt"), QStringLiteral("IMPORTA_V1_abc.tmp"),
                                  QStringLiteral("IMPORTA_V1_aBc123.tmp.bak"), QStringLiteral("IMPORTA_V2_aBc123.tmp"),
                                  QStringLiteral("IMPORTA_V1_aBc123.tmp.aBc12")};
        for (const QString& nome : alheios) {
            QFile f(QDir(m_banco->pasta()).filePath(nome));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("alheio");
        }
        // A directory whose name does match the pattern, which must also stay.
        QVERIFY(QDir(m_banco->pasta()).mkdir(QStringLiteral("IMPORTA_V1_pasta1.tmp")));
        const QStringList antes = teste::Arquivos(m_banco->pasta());

        // The copy's name, optionally followed by the reader's temporary suffix and a -journal.
        const QRegularExpression daTomada(
            QStringLiteral("^IMPORTA_V1_[A-Za-z0-9]{6}\\.tmp(\\.[A-Za-z0-9]{6}(-journal)?)?$"));
        const QRegularExpression doLeitor(QStringLiteral("^IMPORTA_V1_[A-Za-z0-9]{6}\\.tmp\\.[A-Za-z0-9]{6}$"));
        QStringList restos;
        {
            QProcess programa;
            programa.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            teste::MorreComOTeste(programa);
            // Starts this same executable, which main sends to importaAteMorrer.
            programa.start(QCoreApplication::applicationFilePath(),
                           {QStringLiteral("--importa"), m_banco->pasta(), antigo});
            // Killed while its reader is at work on the file: the reader running (a process of
            // its own beside the program, both naming the file) and its temporary made.
            QElapsedTimer relogio;
            relogio.start();
            bool lendo = false;
            // Polls every 5 ms for up to 60 s, stopping early if the program ends on its own.
            while (!lendo && relogio.elapsed() < 60000 && programa.state() != QProcess::NotRunning) {
                // Two processes naming the file (the program and its reader) and the reader's
                // temporary in the folder mean the read is under way.
                lendo = processosCom(antigo).size() >= 2
                        && !teste::Arquivos(m_banco->pasta()).filter(doLeitor).isEmpty();
                if (!lendo)
                    QThread::msleep(5);
            }
            QVERIFY2(lendo, qPrintable(QStringLiteral("the reader was never seen at work; the folder held: ")
                                       + teste::Arquivos(m_banco->pasta()).join(u' ')));
            QVERIFY(programa.state() != QProcess::NotRunning);
            ::kill(pid_t(programa.processId()), SIGKILL);
            QVERIFY2(programa.waitForFinished(10000), "the program outlived its kill by 10 s");
            restos = teste::Arquivos(m_banco->pasta());
            // Only the names that the killed program added count as leftovers.
            for (const QString& nome : antes)
                restos.removeOne(nome);
        }
        // There are leftovers, and every one of them matches the take-over's pattern.
        QVERIFY2(!restos.isEmpty() && restos.filter(daTomada) == restos, qPrintable(restos.join(' ')));
        QVERIFY2(!restos.filter(doLeitor).isEmpty(), qPrintable(restos.join(' ')));

        // The reader went with the program.
        QElapsedTimer relogio;
        relogio.start();
        // Gives the reader up to 10 s to end; any process still alive is then killed, so none
        // lingers, and the test fails.
        while (!processosCom(antigo).isEmpty() && relogio.elapsed() < 10000)
            QThread::msleep(20);
        const QList<qint64> vivos = processosCom(antigo);
        for (qint64 pid : vivos)
            ::kill(pid_t(pid), SIGKILL);
        QVERIFY2(vivos.isEmpty(), "the reader outlived the program that started it");

        // A normal take-over with the test reader, which should find the leftovers and remove
        // them.
        teste::PreencheBancoPrograma();
        QVERIFY(importa());
        // The folder is back to what it held before the killed run: leftovers gone, near-miss
        // files and the directory kept.
        QCOMPARE(teste::Arquivos(m_banco->pasta()), antes);
        QVERIFY(QFileInfo(QDir(m_banco->pasta()).filePath(QStringLiteral("IMPORTA_V1_pasta1.tmp"))).isDir());
    }

    // The bar moves at the plan's marks, and the pointer is normal at every question and the
    // hourglass again after it.
    void andamentoEPonteiro()
    {
        teste::PreencheBancoPrograma();
        QVERIFY(importa());
        // Each of the three questions is preceded by "normal" and followed by "ampulheta". The bar
        // then moves in four steps of 25 from 0.
        QCOMPARE(m_eventos, (QStringList{"normal", "mensagem", "ampulheta", "normal", "mensagem", "ampulheta", "normal",
                                         "mensagem", "ampulheta", "barra 0", "barra 25", "barra 50", "barra 75",
                                         "barra 100"}));
    }

    // Apostrophes in the folders of the old file and of the program: paths are bound, never
    // spliced into a statement.
    void pastasComApostrofo()
    {
        QTemporaryDir raiz;
        const QString programa = raiz.filePath(QStringLiteral("Sistema d'Água"));
        const QString antiga = raiz.filePath(QStringLiteral("O'Brien's"));
        QVERIFY(QDir().mkpath(programa));
        QVERIFY(QDir().mkpath(antiga));
        // A copy of the program's database placed in a folder whose name holds an apostrophe.
        QVERIFY(QFile::copy(m_banco->caminhoBanco(), QDir(programa).filePath(ARQUIVO_BANCO)));
        vCaminhoSistema = programa;
        // The connection moves to the copy in that folder.
        AbreConexao(CaminhoBanco(), cn);

        const bool resultado =
            ImportaBancoVersaoAnterior(antiga, QStringLiteral("kor_vut.mdb"), andamento());

        QVERIFY(resultado);
        // The path handed to the reader keeps both apostrophes, joined to the file name with '/'.
        QCOMPARE(m_leitor->lidos, QStringList{antiga + QStringLiteral("/kor_vut.mdb")});
        QCOMPARE(teste::Consulta("SELECT ID_VUT_MICRO FROM VUT ORDER BY 1"),
                 (QStringList{teste::VUT_ANTIGA_MENSAL, teste::VUT_ANTIGA_INDIVIDUAL}));
        QCOMPARE(tabela(QStringLiteral("MOEDA")), m_antigo->esperado(QStringLiteral("MOEDA")));
        QCOMPARE(teste::Arquivos(programa), QStringList{ARQUIVO_BANCO});
        // Closes the connection on the copy before the temporary folder is removed.
        FechaConexao(cn);
    }
};

int main(int argc, char** argv)
{
    // The QApplication exists in both modes, child and test run alike.
    QApplication app(argc, argv);
    // Exactly three arguments, the first being --importa, make this run the child take-over;
    // anything else runs the tests.
    if (argc == 4 && qstrcmp(argv[1], "--importa") == 0)
        return importaAteMorrer(argv[2], argv[3]);
    TesteImportaBancoAnterior teste;
    return QTest::qExec(&teste, argc, argv);
}
#include "tst_importabancoanterior.moc"
