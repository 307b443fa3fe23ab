/*
 * A Qt Test suite for restoring individual record files: each test builds record lines from the
 * Reg types, wraps them with individualCom, writes them to a file with restaura and runs
 * RestauraArquivoVUT on it. It then reads the database back as text rows and checks those rows and
 * the messages the run showed. The helpers in the anonymous namespace turn tables into
 * name-then-rows lists and give the expected rows for records left at their defaults. Most tests
 * are data-driven, with a _data slot filling rows that its test slot fetches. init builds a fresh
 * database, form, fixed clock and message catcher for every test, and cleanup releases them, so no
 * test sees another's rows.
 */
#include "ApoioTeste.h"
#include "RegistrosItemTeste.h"
#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "filepicker/frmManipulaArquivo.h"
#include "recordfile/CadastroReferencia.h"
#include "recordfile/RestauraArquivoVUT.h"
#include "reference/ImportaTabela.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace vut;
using namespace teste::arquivo;
namespace Modo = vut::ModoManipulaArquivo;

namespace {

// The tables that retratoItens reads and esperado expects, in the same order. A registros row must
// name every table it fills, because a table it leaves out is expected empty. A key in a Tabelas
// map that is not listed here is never compared.
const char* const TABELAS_ITEM[] = {"ITEM_NFS",        "ITEM_NFS_PE",        "JUST_DIF_ALIQ_PROD_VUT_IND",
                                    "ITEM_NFA_PE_IND", "ITEM_DI_PE_IND",     "ITEM_IMPORT_288_PE",
                                    "ITEM_DSI_PE_IND", "ITEM_NFS_PI_COM_PPB", "DCRE",
                                    "DCR",             "ITEM_NFS_100",       "ITEM_NFS_PI_SEM_PPB",
                                    "INSUMO_ITEM_NFS", "JUST_DIF_ALIQ_INS_VUT_IND", "INSUMO_VUT_IND",
                                    "ITEM_NFA_INS_IND", "ITEM_DI_INS_IND", "ITEM_IMPORT_288_INS",
                                    "ITEM_DSI_INS_IND", "PRODUTO",        "UNIDADE_MEDIDA"};

// A table's rows; the insumo totals without the declaration's identifier, which each run makes.
QString consultaDe(const char* tabela)
{
    // INSUMO_VUT_IND is read as two columns in insertion order (rowid), so INS1 comes before INS2
    // when the file gives them in that order.
    if (QLatin1String(tabela) == QLatin1String("INSUMO_VUT_IND"))
        return QStringLiteral("SELECT CD_INT_INSUMO, QT_TOT_INS FROM INSUMO_VUT_IND ORDER BY rowid");
    // Every other table is sorted by its first column, so the comparison does not depend on the
    // order of inserts.
    return QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(tabela));
}

// Every row of the item and reference tables, each table's name before its rows.
QStringList retratoItens()
{
    QStringList r;
    // Each name goes in just before that table's rows, so a row that lands in the wrong table
    // shifts the list and fails the comparison.
    for (const char* t : TABELAS_ITEM)
        r << QString::fromLatin1(t) << teste::Consulta(consultaDe(t));
    return r;
}

// Everything a run may touch.
QStringList retratoTudo()
{
    // Adds the declaration, invoice, value and numbering tables to the item tables; falhas and
    // segundoArquivoSemItem compare this picture before and after a run, so any row a stopped run
    // leaves behind shows up.
    QStringList r = retratoItens();
    for (const char* t : {"VUT", "VUT_INDIVIDUAL", "NOTA_FISCAL_SAIDA", "VALORES_DIVER_MANDADO", "ARQUIVO_NUMERADOR"})
        r << QString::fromLatin1(t) << teste::Consulta(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(t)));
    return r;
}

using Tabelas = QMap<QString, QStringList>;

// The expected picture: the tables named hold the rows given, every other one is empty.
QStringList esperado(const Tabelas& tabelas)
{
    QStringList r;
    for (const char* t : TABELAS_ITEM)
        r << QString::fromLatin1(t) << tabelas.value(QString::fromLatin1(t));
    return r;
}

// A product name as the item rows keep it: the record's 45 characters.
QString n45(const QString& nome)
{
    // Shorter names are padded with blanks on the right and longer ones are kept whole; "PRODUTO
    // UM" (10 characters) gets 35 blanks.
    return nome.leftJustified(45, QLatin1Char(' '));
}

// Builds the expected text of a byte string: 0x80 becomes U+20AC, 0x9C becomes U+0153, and every
// other byte becomes the code point of the same value, so 0x81 stays U+0081.
QString de1252(const QByteArray& bytes)
{
    QString r;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        r += b == 0x80 ? QChar(0x20AC) : b == 0x9C ? QChar(0x0153) : QChar(b);
    }
    return r;
}

// The ITEM_NFS row of a default Reg11. The columns are its key 1, parent 1, two NULLs, item 001,
// code, padded name, unit, NCM, and a last column that is 1 here, 2 in item21, 3 in PSP1 and 4 in
// item41.
const QString PE1 = QStringLiteral("1|1|<NULL>|<NULL>|001|PROD1|%1|UN|12345678|1").arg(n45(QStringLiteral("PRODUTO UM")));
// The ITEM_NFS_PE row of a default Reg11 under item 1; "11 curto" and the justification rows vary
// only its tail.
const QString PE1_VALORES = QStringLiteral("1|12,34500|0,0012345|0,00500|<NULL>|10,00");
// The ITEM_NFA_PE_IND row of a default Reg12 under item 1; "documentos depois de um 21" rewrites
// its first three characters to move it under item 2.
const QString NFA1 = QStringLiteral("1|1|000456|A1   |002|01072009|102|11222333000144|S|N|123,45|<NULL>|1,2345678|1,00000|<NULL>");
const QString DI1 = QStringLiteral("1|1|0912345678||001|02|S|N|2,00000|<NULL>|S");
const QString IMP1 = QStringLiteral("1|1|220|0,0100000|<NULL>|220|0,0020000|<NULL>|978|0,0003000|<NULL>|500,00");
const QString DSI1 = QStringLiteral("1|1|0987654321||003|3,00000|<NULL>|220|0,0400000|220|0,0050000|220|0,0006000|N");
const QString PRODUTO1 = QStringLiteral("PROD1|PRODUTO UM");

// The ITEM_NFS_PI_SEM_PPB item a default Reg31 makes, with the same NCM as PE1 but last column 3.
const QString PSP1 = QStringLiteral("1|1|<NULL>|<NULL>|004|PSP1|%1|UN|12345678|3").arg(n45(QStringLiteral("PRODUTO SEM PPB")));
const QString PSP1_VALORES = QStringLiteral("1|3,00000|0,0500000|<NULL>|<NULL>");
const QString PRODUTO_PSP1 = QStringLiteral("PSP1|PRODUTO SEM PPB");
const QString PRODUTO_INS1 = QStringLiteral("INS1|INSUMO UM");

// The INSUMO_ITEM_NFS row of a default Reg32: id is the insumo's own key and item the ITEM_NFS key
// it hangs from; the NCM and unit are those of the insumo, not of its item.
QString insumo(int id, int item, const QString& codigo = QStringLiteral("INS1"), const QString& nome = QStringLiteral("INSUMO UM"))
{
    return QStringLiteral("%1|<NULL>|%2|%3|%4|87654321|1,50000|KG").arg(id).arg(item).arg(codigo, n45(nome));
}
// ITEM_NFA_INS_IND row of a default Reg34, with key id under insumo ins.
QString nfaInsumo(int id, int ins)
{
    return QStringLiteral("%1|%2|000789|B    |001|01062009|102|11222333000144|S|<NULL>|<NULL>|<NULL>|0,1000000|1,00000|<NULL>")
        .arg(id).arg(ins);
}
// ITEM_DI_INS_IND row of a default Reg35. suspensao is its last column, "S" by default, and the
// truncation row passes " " for a cut flag.
QString diInsumo(int id, int ins, const QString& suspensao = QStringLiteral("S"))
{
    return QStringLiteral("%1|%2|0911111111||002|03|S|<NULL>|2,00000|<NULL>|%3").arg(id).arg(ins).arg(suspensao);
}
// ITEM_IMPORT_288_INS row: di is the key of the DI row it belongs to, not of the insumo, and its
// last column is NULL.
QString impInsumo(int id, int di)
{
    return QStringLiteral("%1|%2|220|0,0100000|<NULL>|220|0,0020000|<NULL>|978|0,0003000|<NULL>|<NULL>").arg(id).arg(di);
}
// ITEM_DSI_INS_IND row of a default Reg36 under insumo ins, suspension "N" unless given.
QString dsiInsumo(int id, int ins, const QString& suspensao = QStringLiteral("N"))
{
    return QStringLiteral("%1|%2|0922222222||004|3,00000|<NULL>|220|0,0400000|220|0,0050000|220|0,0006000|%3")
        .arg(id).arg(ins).arg(suspensao);
}

// A default Reg21's ITEM_NFS row with key id, always under invoice 1; its NCM is NULL and its unit
// KG.
QString item21(int id, const QString& nome = QStringLiteral("PRODUTO DOIS"))
{
    return QStringLiteral("%1|1|<NULL>|<NULL>|002|PROD2|%2|KG|<NULL>|2").arg(id).arg(n45(nome));
}

// A default Reg41's ITEM_NFS row with key id, unit PC and NCM 87654321.
QString item41(int id)
{
    return QStringLiteral("%1|1|<NULL>|<NULL>|003|PROD3|%2|PC|87654321|4").arg(id).arg(n45(QStringLiteral("PRODUTO TRES")));
}


} // namespace

// Qt Test runs each private slot in turn with init before it and cleanup after it, so all four
// members are rebuilt per test function and per data row.
class TesteItensIndividual : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::BancoTeste> m_banco;
    std::unique_ptr<frmVUTKOR> m_principal;
    std::unique_ptr<teste::RelogioFixo> m_relogio;
    std::unique_ptr<teste::Mensagens> m_mensagens;

    // Writes conteudo to the fixed file name in the test database's folder, truncating any earlier
    // file, then sets the form's panel and restores that file. On a failed open, QVERIFY marks the
    // test failed and leaves this helper before anything is restored.
    void restaura(const QByteArray& conteudo, const QString& painel = Modo::ImportarVUT)
    {
        // One name for every call: a test that restores two files overwrites the first before
        // reading the second.
        const QString nome = QStringLiteral("00001.txt");
        QFile f(QDir(m_banco->pasta()).filePath(nome));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
        f.close();
        // The panel is set before RestauraArquivoVUT runs; tests pass only the default
        // ImportarVUT.
        m_principal->definePainel(1, painel);
        RestauraArquivoVUT(m_banco->pasta(), nome);
    }

    static QString idDeclaracao()
    {
        // Newest declaration first, so after two restores this gives the second run's identifier;
        // it is an empty QString when no VUT row exists.
        const QStringList ids = teste::Consulta(QStringLiteral("SELECT ID_VUT_MICRO FROM VUT ORDER BY rowid DESC"));
        return ids.isEmpty() ? QString() : ids.first();
    }

    // A stopped run must have shown exactly one message, with this text, icon and title; icons are
    // compared as text through teste::TextoIcone.
    void verificaParada(const QString& mensagem, plat::Icone icone, const QString& titulo)
    {
        QCOMPARE(m_mensagens->textos(), QStringList{mensagem});
        QCOMPARE(teste::TextoIcone(m_mensagens->ultima().icone), teste::TextoIcone(icone));
        QCOMPARE(m_mensagens->ultima().titulo, titulo);
    }

private slots:
    void init()
    {
        m_banco = std::make_unique<teste::BancoTeste>();
        // The form comes after the database, which cleanup destroys last.
        m_principal = std::make_unique<frmVUTKOR>();
        // A fixed clock, so values the run takes from the current time are the same on every run.
        m_relogio = std::make_unique<teste::RelogioFixo>(QDateTime(QDate(2009, 7, 15), QTime(10, 0)));
        m_mensagens = std::make_unique<teste::Mensagens>();
        // Reset before every test so a value set by one test does not reach the next.
        vImportaTabela = QStringLiteral("NAO");
        // Registers the two NCM codes the default records carry: 12345678 on records 11 and 31,
        // 87654321 on records 41 and 32. The 99999999 used in falhas is absent, so the NCM check
        // refuses it.
        teste::Executa(QStringLiteral("INSERT INTO NCM_ITEM (CD_NCM_PRODUTO) VALUES ('12345678')"));
        teste::Executa(QStringLiteral("INSERT INTO NCM_ITEM (CD_NCM_PRODUTO) VALUES ('87654321')"));
    }
    void cleanup()
    {
        // Released in the reverse order of init, so the database outlives every object made after
        // it.
        m_mensagens.reset();
        m_relogio.reset();
        m_principal.reset();
        m_banco.reset();
    }

    // Each record's rows, every column, read from lines built field by field.
    void registros_data()
    {
        // The records go between individualCom's lines, and the map gives each table's expected
        // rows, written with '|' between columns, <NULL> for NULL and nothing for empty text.
        QTest::addColumn<QList<QByteArray>>("itens");
        QTest::addColumn<Tabelas>("tabelas");

        // One record of each kind 11 to 14: the NFA, DI and DSI all hang from item 1, the DI also
        // gets its ITEM_IMPORT_288_PE row, and the item's unit UN takes the first code, 01.
        QTest::newRow("PE com NFA, DI e DSI")
            << QList<QByteArray>{Reg11{}.bytes(), Reg12{}.bytes(), Reg13{}.bytes(), Reg14{}.bytes()}
            << Tabelas{{"ITEM_NFS", {PE1}},         {"ITEM_NFS_PE", {PE1_VALORES}}, {"ITEM_NFA_PE_IND", {NFA1}},
                       {"ITEM_DI_PE_IND", {DI1}},   {"ITEM_IMPORT_288_PE", {IMP1}}, {"ITEM_DSI_PE_IND", {DSI1}},
                       {"PRODUTO", {PRODUTO1}},     {"UNIDADE_MEDIDA", {QStringLiteral("01|UN")}}};
        // Cut after the unit value: the IPI value and the rest read as blanks.
        QTest::newRow("11 curto") << QList<QByteArray>{Reg11{}.bytes().left(658)}
                                  << Tabelas{{"ITEM_NFS", {PE1}},
                                             {"ITEM_NFS_PE", {QStringLiteral("1|12,34500|0,0012345|0,00500|<NULL>|")}},
                                             {"PRODUTO", {PRODUTO1}},
                                             {"UNIDADE_MEDIDA", {QStringLiteral("01|UN")}}};
        {
            // One Reg11 is changed between rows; each newRow takes r.bytes() as it is at that
            // moment, so later changes don't reach the earlier row.
            Reg11 r;
            r.aliqII = "00700"; // digits beside a blank justification: not taken
            // The blanks around the justification are trimmed in the stored row, and its rate
            // 01500 is read with two decimals as 15,00.
            r.justIPI = "  IPI DIFERENTE DA TIPI  ";
            r.aliqIPI = "01500";
            QTest::newRow("so a justificativa do IPI")
                << QList<QByteArray>{r.bytes()}
                << Tabelas{{"ITEM_NFS", {PE1}},
                           {"ITEM_NFS_PE", {PE1_VALORES}},
                           {"JUST_DIF_ALIQ_PROD_VUT_IND", {QStringLiteral("1|||IPI DIFERENTE DA TIPI|15,00")}},
                           {"PRODUTO", {PRODUTO1}},
                           {"UNIDADE_MEDIDA", {QStringLiteral("01|UN")}}};
            // The IPI justification is kept from the row before. A rate of 00000 beside a
            // justification gives 0,00, and 00005 gives 0,05.
            r.justII = "JUST II";
            r.aliqII = "00000";
            r.aliqIPI = "00005";
            QTest::newRow("duas justificativas, taxa zero")
                << QList<QByteArray>{r.bytes()}
                << Tabelas{{"ITEM_NFS", {PE1}},
                           {"ITEM_NFS_PE", {PE1_VALORES}},
                           {"JUST_DIF_ALIQ_PROD_VUT_IND", {QStringLiteral("1|JUST II|0,00|IPI DIFERENTE DA TIPI|0,05")}},
                           {"PRODUTO", {PRODUTO1}},
                           {"UNIDADE_MEDIDA", {QStringLiteral("01|UN")}}};
        }
        {
            // Amounts from each record alone: zeros after values give empty text. An issuer's CNPJ
            // of zeros, which the CNPJ check refuses, is one left blank.
            Reg12 b;
            // This is a second NFA under item 1, so its row is 2|1; the expected row also shows
            // which fields of zeros end up as empty text.
            b.cnpj = zeros(14);
            b.cfop = "0000";
            b.qt = zeros(14);
            // Twenty digits read with seven decimals: 98765432109876543210 becomes
            // 9876543210987,6543210.
            b.vlUnit = "98765432109876543210";
            b.total = zeros(15);
            // The date is reordered day first without being checked, letters and all.
            b.data = "2009XX01";
            QTest::newRow("NFA de zeros depois de uma com valores")
                << QList<QByteArray>{Reg11{}.bytes(), Reg12{}.bytes(), b.bytes()}
                << Tabelas{{"ITEM_NFS", {PE1}},
                           {"ITEM_NFS_PE", {PE1_VALORES}},
                           {"ITEM_NFA_PE_IND",
                            {NFA1, QStringLiteral("2|1|000456|A1   |002|01XX2009|||S|N||<NULL>|"
                                                  "9876543210987,6543210||<NULL>")}},
                           {"PRODUTO", {PRODUTO1}},
                           {"UNIDADE_MEDIDA", {QStringLiteral("01|UN")}}};
        }
        {
            Reg13 d;
            // A DI number of zeros is stored empty, while the older number field keeps all its
            // leading zeros.
            d.di = zeros(10);
            d.diAntiga = "000000000012345";
            d.dl288 = "N";
            d.qt = zeros(14);
            d.vlUnit = zeros(20);
            // A currency code of 000 is stored as empty text, as are the zero amounts beside it,
            // except where the existing comment below keeps a 0.
            d.moeda = "000";
            d.frete = zeros(20);
            d.moedaFrete = "000";
            d.seguro = zeros(20);
            d.moedaSeguro = "000";
            d.total = zeros(15);
            Reg14 s;
            // This DSI is the first DSI of the run, so its row is 1|1 although the default DI
            // before it is not repeated; it is cut at 113 bytes.
            s.dsi = zeros(10);
            s.dsiAntiga = "000000000000077";
            s.qt = zeros(14);
            s.vlUnit = zeros(20);
            s.moeda = "000";
            s.frete = zeros(20);
            s.moedaFrete = "000";
            s.seguro = zeros(20);
            s.moedaSeguro = "000";
            // The last field missing: extended with a blank. The suspended DI's values are open:
            // its freight and insurance of zeros are the 0 the page keeps for them.
            QTest::newRow("DI e DSI de zeros")
                << QList<QByteArray>{Reg11{}.bytes(), Reg13{}.bytes(), d.bytes(), s.bytes().left(113)}
                << Tabelas{{"ITEM_NFS", {PE1}},
                           {"ITEM_NFS_PE", {PE1_VALORES}},
                           {"ITEM_DI_PE_IND", {DI1, QStringLiteral("2|1||000000000012345|001|02|N|N||<NULL>|S")}},
                           {"ITEM_IMPORT_288_PE",
                            {IMP1, QStringLiteral("2|2|||<NULL>||0,0000000|<NULL>||0,0000000|<NULL>|")}},
                           {"ITEM_DSI_PE_IND",
                            {QStringLiteral("1|1||000000000000077|003||<NULL>||||||| ")}},
                           {"PRODUTO", {PRODUTO1}},
                           {"UNIDADE_MEDIDA", {QStringLiteral("01|UN")}}};
        }
        {
            // Where the page keeps a 0, the file's zeros are that 0: a rate beside its
            // justification, the freight and insurance of open values (a Decreto-Lei DI without
            // obsolescence, a suspended DSI), a DCR's coefficient. Beside no justification, under
            // closed values, for an obsolete DI's total (the page keeps none) and for a DCR-E,
            // zeros stay empty.
            Reg11 r;
            // Both justifications are given while both rates keep their default zeros, which gives
            // the 0,00 of each in the justification row.
            r.justII = "II ZERO";
            r.justIPI = "IPI ZERO";
            Reg13 aberta;
            aberta.suspensao = "N";
            aberta.frete = zeros(20);
            aberta.moedaFrete = "000";
            aberta.seguro = zeros(20);
            aberta.moedaSeguro = "000";
            aberta.total = zeros(15);
            // A copy of aberta with obsolescence on: under it the freight and insurance zeros stay
            // empty.
            Reg13 obsoleta = aberta;
            obsoleta.obsoleto = "S";
            Reg14 suspensa;
            suspensa.suspensao = "S";
            suspensa.frete = zeros(20);
            suspensa.moedaFrete = "000";
            suspensa.seguro = zeros(20);
            suspensa.moedaSeguro = "000";
            Reg14 semSuspensao = suspensa;
            semSuspensao.suspensao = "N";
            // The DCR number 000005678 is stored as 5678. Its coefficient of zeros becomes 0,00 in
            // place of the default 45,50, and the item becomes ITEM_NFS row 2 with PI type 2.
            Reg21 dcr;
            dcr.dcre = zeros(10);
            dcr.dcr = "000005678";
            dcr.coeficiente = zeros(5);
            // A default DCR-E with a coefficient of zeros: it still makes the DCRE row for item 3,
            // and its PI row's second column is 1.
            Reg21 dcre;
            dcre.coeficiente = zeros(5);
            QTest::newRow("zeros que a pagina guarda")
                << QList<QByteArray>{r.bytes(), aberta.bytes(), obsoleta.bytes(), suspensa.bytes(), semSuspensao.bytes(),
                                     dcr.bytes(), dcre.bytes()}
                << Tabelas{{"ITEM_NFS", {PE1, item21(2), item21(3)}},
                           {"ITEM_NFS_PE", {PE1_VALORES}},
                           {"JUST_DIF_ALIQ_PROD_VUT_IND", {QStringLiteral("1|II ZERO|0,00|IPI ZERO|0,00")}},
                           {"ITEM_DI_PE_IND",
                            {QStringLiteral("1|1|0912345678||001|02|S|N|2,00000|<NULL>|N"),
                             QStringLiteral("2|1|0912345678||001|02|S|S|2,00000|<NULL>|N")}},
                           {"ITEM_IMPORT_288_PE",
                            {QStringLiteral("1|1|220|0,0100000|<NULL>||0,0000000|<NULL>||0,0000000|<NULL>|"),
                             QStringLiteral("2|2|220|0,0100000|<NULL>|||<NULL>|||<NULL>|")}},
                           {"ITEM_DSI_PE_IND",
                            {QStringLiteral("1|1|0987654321||003|3,00000|<NULL>|220|0,0400000||0,0000000||0,0000000|S"),
                             QStringLiteral("2|1|0987654321||003|3,00000|<NULL>|220|0,0400000|||||N")}},
                           {"ITEM_NFS_PI_COM_PPB", {QStringLiteral("2|2|0,0165000|0,0760000"), QStringLiteral("3|1|0,0165000|0,0760000")}},
                           {"DCRE", {QStringLiteral("1|3|1234|7,00000")}},
                           {"DCR", {QStringLiteral("1|2|5678|0,00|7,00000|0,1500000")}},
                           {"PRODUTO", {PRODUTO1, QStringLiteral("PROD2|PRODUTO DOIS")}},
                           {"UNIDADE_MEDIDA", {QStringLiteral("01|UN"), QStringLiteral("02|KG")}}};
        }
        {
            // Default Reg21: only its DCR-E number is set, giving a DCRE row and PI type 1.
            Reg21 dcre;
            Reg21 dcr;
            dcr.dcre = zeros(10);
            dcr.dcr = "000005678";
            // Both numbers given: the item is taken as a DCR, so it gets a DCR row (item 3) and
            // type 2 but no DCRE row.
            Reg21 ambos = dcr;
            ambos.dcre = "0000001234";
            // Neither number: no DCRE or DCR row, an empty type column, and a blank unit that
            // stays empty on the item and registers no unit.
            Reg21 nenhum = dcr;
            nenhum.dcr = zeros(9);
            nenhum.unidade = brancos(20); // a DCR-E item's unit as the writer leaves it
            // The two rate columns are the same for every record 21 here; only the key and type in
            // front change.
            const QString pi = QStringLiteral("|0,0165000|0,0760000");
            QTest::newRow("21: DCR-E, DCR, ambos, nenhum")
                << QList<QByteArray>{dcre.bytes(), dcr.bytes(), ambos.bytes(), nenhum.bytes()}
                << Tabelas{{"ITEM_NFS",
                            {item21(1), item21(2), item21(3),
                             QStringLiteral("4|1|<NULL>|<NULL>|002|PROD2|%1||<NULL>|2").arg(n45(QStringLiteral("PRODUTO DOIS")))}},
                           {"ITEM_NFS_PI_COM_PPB",
                            {QStringLiteral("1|1") + pi, QStringLiteral("2|2") + pi, QStringLiteral("3|2") + pi,
                             QStringLiteral("4|") + pi}},
                           {"DCRE", {QStringLiteral("1|1|1234|7,00000")}},
                           {"DCR",
                            {QStringLiteral("1|2|5678|45,50|7,00000|0,1500000"),
                             QStringLiteral("2|3|5678|45,50|7,00000|0,1500000")}},
                           {"PRODUTO", {QStringLiteral("PROD2|PRODUTO DOIS")}},
                           {"UNIDADE_MEDIDA", {QStringLiteral("01|KG")}}};
        }
        // A default Reg41 makes one item with its ITEM_NFS_100 row and registers PROD3 and unit
        // PC.
        QTest::newRow("41") << QList<QByteArray>{Reg41{}.bytes()}
                            << Tabelas{{"ITEM_NFS", {item41(1)}},
                                       {"ITEM_NFS_100", {QStringLiteral("1|4,00000|0,0250000||<NULL>")}},
                                       {"PRODUTO", {QStringLiteral("PROD3|PRODUTO TRES")}},
                                       {"UNIDADE_MEDIDA", {QStringLiteral("01|PC")}}};
        {
            Reg41 r;
            // The item number is kept as the file gives it, with leading zeros.
            r.item = "007";
            // Leading blanks of code and unit are trimmed, while the name's trailing blanks
            // disappear under the 45-character padding the row keeps anyway.
            r.codigo = "  PROD3";
            r.nome = "PRODUTO TRES   ";
            r.unidade = " METRO CUBICO";
            QTest::newRow("brancos: nome guardado, codigo e unidade aparados")
                << QList<QByteArray>{r.bytes()}
                << Tabelas{{"ITEM_NFS",
                            {QStringLiteral("1|1|<NULL>|<NULL>|007|PROD3|%1|METRO CUBICO|87654321|4")
                                 .arg(n45(QStringLiteral("PRODUTO TRES")))}},
                           {"ITEM_NFS_100", {QStringLiteral("1|4,00000|0,0250000||<NULL>")}},
                           {"PRODUTO", {QStringLiteral("PROD3|PRODUTO TRES")}},
                           {"UNIDADE_MEDIDA", {QStringLiteral("01|METRO CUBICO")}}};
        }
        // Documents attach to the latest item, whichever record made it.
        QTest::newRow("documentos depois de um 21")
            << QList<QByteArray>{Reg11{}.bytes(), Reg21{}.bytes(), Reg12{}.bytes(), Reg13{}.bytes(), Reg14{}.bytes()}
            << Tabelas{{"ITEM_NFS", {PE1, item21(2)}},
                       {"ITEM_NFS_PE", {PE1_VALORES}},
                       {"ITEM_NFS_PI_COM_PPB", {QStringLiteral("2|1|0,0165000|0,0760000")}},
                       {"DCRE", {QStringLiteral("1|2|1234|7,00000")}},
                       {"ITEM_NFA_PE_IND", {QString(NFA1).replace(0, 3, QStringLiteral("1|2"))}},
                       {"ITEM_DI_PE_IND", {QString(DI1).replace(0, 3, QStringLiteral("1|2"))}},
                       {"ITEM_IMPORT_288_PE", {IMP1}},
                       {"ITEM_DSI_PE_IND", {QString(DSI1).replace(0, 3, QStringLiteral("1|2"))}},
                       {"PRODUTO", {PRODUTO1, QStringLiteral("PROD2|PRODUTO DOIS")}},
                       {"UNIDADE_MEDIDA", {QStringLiteral("01|UN"), QStringLiteral("02|KG")}}};
        {
            // A date and flags of the wrong kind are stored as they stand (a number that is no
            // number stops the run: see falhas).
            Reg12 n;
            // Flags that are not S or N are stored unchanged, and AAAAMMDD comes out as DDMMAAAA.
            n.dl288 = "X";
            n.obsoleto = "?";
            n.data = "AAAAMMDD";
            QTest::newRow("letras na data e nos indicadores")
                << QList<QByteArray>{Reg11{}.bytes(), n.bytes(), Reg41{}.bytes()}
                << Tabelas{{"ITEM_NFS", {PE1, item41(2)}},
                           {"ITEM_NFS_PE", {PE1_VALORES}},
                           {"ITEM_NFA_PE_IND",
                            {QStringLiteral("1|1|000456|A1   |002|DDMMAAAA|102|11222333000144|X|?|123,45|<NULL>|"
                                            "1,2345678|1,00000|<NULL>")}},
                           {"ITEM_NFS_100", {QStringLiteral("2|4,00000|0,0250000||<NULL>")}},
                           {"PRODUTO", {PRODUTO1, QStringLiteral("PROD3|PRODUTO TRES")}},
                           {"UNIDADE_MEDIDA", {QStringLiteral("01|UN"), QStringLiteral("02|PC")}}};
        }
        {
            // Apostrophes and Windows-1252 characters, each one byte wide, stored as read, but in
            // the code, which holds the undefined 0x81 as the blank a record file writes for it;
            // every later field still at its column.
            Reg11 r;
            // Each of these bytes is one character and one column wide, so the code's five bytes
            // keep every later field at its place.
            r.codigo = "P'\x80\x81\x9C";
            r.nome = "A\xC7\xC3O D'\xC1GUA \x80\x9C\x81";
            r.justII = "JUSTIFICATIVA D'\xC1GUA \x80";
            r.aliqII = "01000";
            // Unlike the code, the unit keeps 0x81, read as U+0081 through de1252.
            r.unidade = "M'\x80\x9C \x81";
            const QString codigo = de1252("P'\x80 \x9C");
            const QString nome = de1252("A\xC7\xC3O D'\xC1GUA \x80\x9C\x81");
            QTest::newRow("apostrofo, acentos, euro, oe e 0x81")
                << QList<QByteArray>{r.bytes()}
                << Tabelas{{"ITEM_NFS",
                            {QStringLiteral("1|1|<NULL>|<NULL>|001|%1|%2|%3|12345678|1")
                                 .arg(codigo, n45(nome), de1252("M'\x80\x9C \x81"))}},
                           {"ITEM_NFS_PE", {PE1_VALORES}},
                           {"JUST_DIF_ALIQ_PROD_VUT_IND",
                            {QStringLiteral("1|%1|10,00||").arg(de1252("JUSTIFICATIVA D'\xC1GUA \x80"))}},
                           {"PRODUTO", {codigo + QLatin1Char('|') + nome}},
                           {"UNIDADE_MEDIDA", {QStringLiteral("01|") + de1252("M'\x80\x9C \x81")}}};
        }
        {
            // The destination slots hold codes and quantities: not read. The owner's code comes
            // padded to 15 and finds the product stored trimmed; the insumo's unit is registered as
            // the item's is.
            Reg31 r;
            // Whatever these slots hold, the expected rows are the ones a default Reg31 gives.
            r.destinos = "2000000000012345X00000000099999 00000000000000Z" + zeros(14);
            // The insumo's documents (34 to 36) hang from insumo 1, with the DI's import row under
            // DI 1; the item's UN is registered before the insumo's KG, so they take 01 and 02.
            QTest::newRow("PI sem PPB com um insumo e seus documentos")
                << QList<QByteArray>{r.bytes(), Reg32{}.bytes(), Reg33{}.bytes(), Reg34{}.bytes(), Reg35{}.bytes(),
                                     Reg36{}.bytes()}
                << Tabelas{{"ITEM_NFS", {PSP1}},
                           {"ITEM_NFS_PI_SEM_PPB", {PSP1_VALORES}},
                           {"INSUMO_ITEM_NFS", {insumo(1, 1)}},
                           {"INSUMO_VUT_IND", {QStringLiteral("INS1|10,00000")}},
                           {"ITEM_NFA_INS_IND", {nfaInsumo(1, 1)}},
                           {"ITEM_DI_INS_IND", {diInsumo(1, 1)}},
                           {"ITEM_IMPORT_288_INS", {impInsumo(1, 1)}},
                           {"ITEM_DSI_INS_IND", {dsiInsumo(1, 1)}},
                           {"PRODUTO", {PRODUTO_INS1, PRODUTO_PSP1}},
                           {"UNIDADE_MEDIDA", {QStringLiteral("01|UN"), QStringLiteral("02|KG")}}};
        }
        {
            Reg32 b;
            // The second insumo gets its own code and name; its documents 34 to 36 attach to it as
            // insumo 2, and its DI becomes DI row 2.
            b.codigo = "INS2";
            b.nome = "INSUMO DOIS";
            Reg33 t;
            t.codigo = "INS2";
            // Fourteen digits read with five decimals: 00000000050000 becomes 0,50000.
            t.total = "00000000050000";
            t.justII = "  II DIFERENTE  ";
            t.aliqII = "01200";
            t.aliqIPI = "00300"; // beside a blank justification: not taken
            QTest::newRow("dois insumos sob um item, cada um com 33 a 36")
                << QList<QByteArray>{Reg31{}.bytes(), Reg32{}.bytes(), Reg33{}.bytes(), Reg34{}.bytes(), Reg35{}.bytes(),
                                     Reg36{}.bytes(), b.bytes(), t.bytes(), Reg34{}.bytes(), Reg35{}.bytes(),
                                     Reg36{}.bytes()}
                << Tabelas{{"ITEM_NFS", {PSP1}},
                           {"ITEM_NFS_PI_SEM_PPB", {PSP1_VALORES}},
                           {"INSUMO_ITEM_NFS", {insumo(1, 1), insumo(2, 1, QStringLiteral("INS2"), QStringLiteral("INSUMO DOIS"))}},
                           {"JUST_DIF_ALIQ_INS_VUT_IND", {QStringLiteral("2|II DIFERENTE|12,00||")}},
                           {"INSUMO_VUT_IND", {QStringLiteral("INS1|10,00000"), QStringLiteral("INS2|0,50000")}},
                           {"ITEM_NFA_INS_IND", {nfaInsumo(1, 1), nfaInsumo(2, 2)}},
                           {"ITEM_DI_INS_IND", {diInsumo(1, 1), diInsumo(2, 2)}},
                           {"ITEM_IMPORT_288_INS", {impInsumo(1, 1), impInsumo(2, 2)}},
                           {"ITEM_DSI_INS_IND", {dsiInsumo(1, 1), dsiInsumo(2, 2)}},
                           {"PRODUTO", {PRODUTO_INS1, QStringLiteral("INS2|INSUMO DOIS"), PRODUTO_PSP1}},
                           {"UNIDADE_MEDIDA", {QStringLiteral("01|UN"), QStringLiteral("02|KG")}}};
        }
        {
            // The first record 33 of a code decides its total; zeros store none, blanks an empty one.
            Reg31 outro;
            // A second item, 005, that registers INS1 again. Its record 33 would read
            // 00000009900000 as 99,00000 but stores no total, because INS1 already has 10,00000.
            outro.item = "005";
            Reg33 segundo;
            segundo.total = "00000009900000";
            Reg32 zero;
            zero.codigo = "INS2";
            Reg33 totalZero;
            totalZero.codigo = "INS2";
            // A total of zeros stores no INSUMO_VUT_IND row for INS2.
            totalZero.total = zeros(14);
            Reg32 branco;
            branco.codigo = "INS3";
            Reg33 totalBranco;
            totalBranco.codigo = "INS3";
            // Blanks store an INS3 row with an empty total.
            totalBranco.total = brancos(14);
            QTest::newRow("totais: ja guardado, zeros, brancos")
                << QList<QByteArray>{Reg31{}.bytes(), Reg32{}.bytes(), Reg33{}.bytes(), outro.bytes(), Reg32{}.bytes(),
                                     segundo.bytes(), zero.bytes(), totalZero.bytes(), branco.bytes(), totalBranco.bytes()}
                << Tabelas{{"ITEM_NFS", {PSP1, QStringLiteral("2|1|<NULL>|<NULL>|005|PSP1|%1|UN|12345678|3")
                                                   .arg(n45(QStringLiteral("PRODUTO SEM PPB")))}},
                           {"ITEM_NFS_PI_SEM_PPB", {PSP1_VALORES, QStringLiteral("2|3,00000|0,0500000|<NULL>|<NULL>")}},
                           {"INSUMO_ITEM_NFS", {insumo(1, 1), insumo(2, 2), insumo(3, 2, QStringLiteral("INS2")),
                                                insumo(4, 2, QStringLiteral("INS3"))}},
                           {"INSUMO_VUT_IND", {QStringLiteral("INS1|10,00000"), QStringLiteral("INS3|")}},
                           {"PRODUTO", {PRODUTO_INS1, QStringLiteral("INS2|INSUMO UM"), QStringLiteral("INS3|INSUMO UM"),
                                        PRODUTO_PSP1}},
                           {"UNIDADE_MEDIDA", {QStringLiteral("01|UN"), QStringLiteral("02|KG")}}};
        }
        {
            // Where the page keeps a 0, the file's zeros are that 0: a rate beside its
            // justification, the freight and insurance of a DI under the Decreto-Lei or the
            // suspension (where the page opens them and the writer gives them) and of a suspended
            // DSI. An acquisition invoice's CNPJ of zeros, which the page never takes, is none.
            Reg33 comJust;
            comJust.justII = "II ZERO";
            comJust.justIPI = "IPI ZERO";
            Reg35 decreto;
            decreto.suspensao = "N";
            decreto.frete = zeros(20);
            decreto.moedaFrete = "000";
            decreto.seguro = zeros(20);
            decreto.moedaSeguro = "000";
            Reg35 suspensa = decreto;
            // A DI under the suspension but not the Decreto-Lei: its zero freight and insurance
            // are still kept as 0,0000000.
            suspensa.dl288 = "N";
            suspensa.suspensao = "S";
            Reg34 semCnpj;
            // The CNPJ column of this NFA becomes empty, which the expected row makes by cutting
            // the default CNPJ out of nfaInsumo.
            semCnpj.cnpj = zeros(14);
            Reg36 s36;
            s36.suspensao = "S";
            s36.frete = zeros(20);
            s36.moedaFrete = "000";
            s36.seguro = zeros(20);
            s36.moedaSeguro = "000";
            QTest::newRow("zeros que a pagina guarda no insumo")
                << QList<QByteArray>{Reg31{}.bytes(), Reg32{}.bytes(), comJust.bytes(), semCnpj.bytes(), decreto.bytes(),
                                     suspensa.bytes(), s36.bytes()}
                << Tabelas{{"ITEM_NFS", {PSP1}},
                           {"ITEM_NFS_PI_SEM_PPB", {PSP1_VALORES}},
                           {"INSUMO_ITEM_NFS", {insumo(1, 1)}},
                           {"JUST_DIF_ALIQ_INS_VUT_IND", {QStringLiteral("1|II ZERO|0,00|IPI ZERO|0,00")}},
                           {"INSUMO_VUT_IND", {QStringLiteral("INS1|10,00000")}},
                           {"ITEM_NFA_INS_IND", {nfaInsumo(1, 1).replace(QStringLiteral("|11222333000144|"), QStringLiteral("||"))}},
                           {"ITEM_DI_INS_IND",
                            {diInsumo(1, 1, QStringLiteral("N")),
                             QString(diInsumo(2, 1)).replace(QStringLiteral("|03|S|"), QStringLiteral("|03|N|"))}},
                           {"ITEM_IMPORT_288_INS",
                            {QStringLiteral("1|1|220|0,0100000|<NULL>||0,0000000|<NULL>||0,0000000|<NULL>|<NULL>"),
                             QStringLiteral("2|2|220|0,0100000|<NULL>||0,0000000|<NULL>||0,0000000|<NULL>|<NULL>")}},
                           {"ITEM_DSI_INS_IND",
                            {QStringLiteral("1|1|0922222222||004|3,00000|<NULL>|220|0,0400000||0,0000000||0,0000000|S")}},
                           {"PRODUTO", {PRODUTO_INS1, PRODUTO_PSP1}},
                           {"UNIDADE_MEDIDA", {QStringLiteral("01|UN"), QStringLiteral("02|KG")}}};
        }
        {
            // Cut before the suspension flag: a blank flag. A DI under "N" still has its values row,
            // open under its suspension.
            Reg35 n;
            n.dl288 = "N";
            // On this DI the unit value and currency of zeros are stored empty, while its freight
            // and insurance, under the default suspension, are kept as 0,0000000.
            n.vlUnit = zeros(20);
            n.moeda = "000";
            n.frete = zeros(20);
            n.moedaFrete = "000";
            n.seguro = zeros(20);
            n.moedaSeguro = "000";
            QTest::newRow("35 com 132, 36 com 129, 35 com N")
                << QList<QByteArray>{Reg31{}.bytes(), Reg32{}.bytes(), Reg35{}.bytes().left(132), Reg36{}.bytes().left(129),
                                     n.bytes()}
                << Tabelas{{"ITEM_NFS", {PSP1}},
                           {"ITEM_NFS_PI_SEM_PPB", {PSP1_VALORES}},
                           {"INSUMO_ITEM_NFS", {insumo(1, 1)}},
                           {"ITEM_DI_INS_IND",
                            {diInsumo(1, 1, QStringLiteral(" ")),
                             QStringLiteral("2|1|0911111111||002|03|N|<NULL>|2,00000|<NULL>|S")}},
                           {"ITEM_IMPORT_288_INS",
                            {impInsumo(1, 1), QStringLiteral("2|2|||<NULL>||0,0000000|<NULL>||0,0000000|<NULL>|<NULL>")}},
                           {"ITEM_DSI_INS_IND", {dsiInsumo(1, 1, QStringLiteral(" "))}},
                           {"PRODUTO", {PRODUTO_INS1, PRODUTO_PSP1}},
                           {"UNIDADE_MEDIDA", {QStringLiteral("01|UN"), QStringLiteral("02|KG")}}};
        }
        {
            // An insumo attaches to the latest item of any modality.
            Reg32 r;
            // The owner field names the record 11's product, and the insumo hangs from item 1 with
            // no total row, since no record 33 follows.
            r.dono = "PROD1";
            QTest::newRow("32 depois de um 11") << QList<QByteArray>{Reg11{}.bytes(), r.bytes()}
                                                << Tabelas{{"ITEM_NFS", {PE1}},
                                                           {"ITEM_NFS_PE", {PE1_VALORES}},
                                                           {"INSUMO_ITEM_NFS", {insumo(1, 1)}},
                                                           {"PRODUTO", {PRODUTO_INS1, PRODUTO1}},
                                                           {"UNIDADE_MEDIDA", {QStringLiteral("01|UN"), QStringLiteral("02|KG")}}};
        }
        {
            // Apostrophes in the insumo's code and name reach the database as they are.
            Reg32 r;
            r.codigo = "IN'S";
            r.nome = "D'AGUA";
            Reg33 t;
            t.codigo = "IN'S";
            // The IPI justification sits beside the default rate of zeros, so its rate is stored
            // as 0,00.
            t.justIPI = "O'K";
            QTest::newRow("apostrofos no insumo")
                << QList<QByteArray>{Reg31{}.bytes(), r.bytes(), t.bytes()}
                << Tabelas{{"ITEM_NFS", {PSP1}},
                           {"ITEM_NFS_PI_SEM_PPB", {PSP1_VALORES}},
                           {"INSUMO_ITEM_NFS", {insumo(1, 1, QStringLiteral("IN'S"), QStringLiteral("D'AGUA"))}},
                           {"JUST_DIF_ALIQ_INS_VUT_IND", {QStringLiteral("1|||O'K|0,00")}},
                           {"INSUMO_VUT_IND", {QStringLiteral("IN'S|10,00000")}},
                           {"PRODUTO", {QStringLiteral("IN'S|D'AGUA"), PRODUTO_PSP1}},
                           {"UNIDADE_MEDIDA", {QStringLiteral("01|UN"), QStringLiteral("02|KG")}}};
        }
    }
    void registros()
    {
        QFETCH(QList<QByteArray>, itens);
        QFETCH(Tabelas, tabelas);
        // individualCom places the records after its own lines; the restore must end with exactly
        // one message, the import report.
        restaura(individualCom(itens));
        QCOMPARE(m_mensagens->quantidade(), 1);
        QVERIFY2(m_mensagens->ultima().texto.startsWith(QStringLiteral("Relatório da importação:")),
                 qPrintable(m_mensagens->ultima().texto));
        // Compares every item and reference table at once, so rows a record makes in a table the
        // row does not name also fail.
        QCOMPARE(retratoItens(), esperado(tabelas));
    }

    // A record that fails stops the run with its message and leaves nothing of the file, not
    // even the products and units its earlier records registered.
    void falhas_data()
    {
        QTest::addColumn<QList<QByteArray>>("itens");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("comIcone");
        const QByteArray antes = Reg41{}.bytes(); // line 5
        auto erro = [](const char* texto) { return QStringLiteral("Erro no 6º registro ") + QString::fromUtf8(texto); };
        // 99999999 is not among the NCM codes init registers.
        Reg11 semNcm;
        semNcm.ncm = "99999999";
        Reg41 semNcm41;
        semNcm41.ncm = "99999999";
        // A new code, so stopping at this record must also drop the product it would have added.
        semNcm41.codigo = "NOVO";
        // Each fixed-length record is refused one byte too long, and records 12, 21 and 41 are
        // also refused one byte short.
        QTest::newRow("11 com 708") << QList<QByteArray>{antes, Reg11{}.bytes() + " "}
                                    << erro("(registro 11) - Tamanho inválido!") << true;
        QTest::newRow("11 sem NCM") << QList<QByteArray>{antes, semNcm.bytes()}
                                    << erro("(registro 11) - NCM não cadastrada!") << true;
        QTest::newRow("12 com 92") << QList<QByteArray>{antes, Reg12{}.bytes().left(92)}
                                   << erro("(registro 12) - Tamanho inválido!") << true;
        QTest::newRow("12 com 94") << QList<QByteArray>{antes, Reg12{}.bytes() + "0"}
                                   << erro("(registro 12) - Tamanho inválido!") << true;
        QTest::newRow("13 com 134") << QList<QByteArray>{antes, Reg13{}.bytes() + " "}
                                    << erro("(registro 13) - Tamanho inválido!") << true;
        QTest::newRow("14 com 115") << QList<QByteArray>{antes, Reg14{}.bytes() + " "}
                                    << erro("(registro 14) - Tamanho inválido!") << true;
        QTest::newRow("21 com 197") << QList<QByteArray>{antes, Reg21{}.bytes().left(197)}
                                    << erro("(registro 21) - Tamanho inválido!") << true;
        QTest::newRow("21 com 199") << QList<QByteArray>{antes, Reg21{}.bytes() + "0"}
                                    << erro("(registro 21) - Tamanho inválido!") << true;
        QTest::newRow("41 com 183") << QList<QByteArray>{antes, Reg41{}.bytes().left(183)}
                                    << erro("(registro 41) - Tamanho inválido!") << true;
        QTest::newRow("41 com 185") << QList<QByteArray>{antes, Reg41{}.bytes() + "0"}
                                    << erro("(registro 41) - Tamanho inválido!") << true;
        QTest::newRow("41 sem NCM") << QList<QByteArray>{antes, semNcm41.bytes()}
                                    << erro("(registro 41) - NCM não cadastrada!") << true;
        // An amount whose digits stop at a letter is no number: the run stops at its column
        // instead of storing it as zero.
        Reg12 letrasNaQuantidade;
        // The run reports the column where the amount stops being a number, 45 for this quantity
        // and 94 for letrasNoFim's.
        letrasNaQuantidade.qt = "0000000ABC0000";
        Reg41 letrasNoFim;
        letrasNoFim.qtNfs = "00000000000ABC";
        QTest::newRow("12 com letras na quantidade") << QList<QByteArray>{Reg11{}.bytes(), letrasNaQuantidade.bytes()}
                                                     << erro("(registro 12) - Campo numérico inválido na coluna 45!")
                                                     << true;
        QTest::newRow("41 com letras na quantidade") << QList<QByteArray>{antes, letrasNoFim.bytes()}
                                                     << erro("(registro 41) - Campo numérico inválido na coluna 94!")
                                                     << true;
        {
            auto erro7 = [](const char* texto) { return QStringLiteral("Erro no 7º registro ") + QString::fromUtf8(texto); };
            const QByteArray pi = Reg31{}.bytes();
            const QByteArray ins = Reg32{}.bytes();
            Reg31 semNcm31;
            semNcm31.ncm = "99999999";
            Reg32 semDono;
            // No earlier record registered PROD9, so the insumo has no owner to attach to.
            semDono.dono = "PROD9";
            Reg32 semNcm32;
            semNcm32.ncm = "99999999";
            semNcm32.codigo = "PROD3"; // its registration renames PROD3, and is undone with the rest
            QTest::newRow("31 com 186") << QList<QByteArray>{antes, pi.left(186)}
                                        << erro("(registro 31) - Tamanho inválido!") << true;
            QTest::newRow("31 com 188") << QList<QByteArray>{antes, pi + "0"} << erro("(registro 31) - Tamanho inválido!")
                                        << true;
            QTest::newRow("31 sem NCM") << QList<QByteArray>{antes, semNcm31.bytes()}
                                        << erro("(registro 31) - NCM não cadastrada!") << true;
            QTest::newRow("32 com 121") << QList<QByteArray>{pi, ins.left(121)}
                                        << erro("(registro 32) - Tamanho inválido!") << true;
            QTest::newRow("32 de produto ausente") << QList<QByteArray>{antes, semDono.bytes()}
                                                   << erro("(registro 32) - Insumo não cadastrado!") << true;
            QTest::newRow("32 sem NCM") << QList<QByteArray>{pi, semNcm32.bytes()}
                                        << erro("(registro 32) - NCM não cadastrada!") << true;
            QTest::newRow("33 com 564") << QList<QByteArray>{pi, ins, Reg33{}.bytes().left(564)}
                                        << erro7("(registro 33) - Tamanho inválido!") << true;
            QTest::newRow("34 com 92") << QList<QByteArray>{pi, ins, Reg34{}.bytes().left(92)}
                                       << erro7("(registro 34) - Tamanho inválido!") << true;
            QTest::newRow("35 com 134") << QList<QByteArray>{pi, ins, Reg35{}.bytes() + " "}
                                        << erro7("(registro 35) - Tamanho inválido!") << true;
            QTest::newRow("36 com 131") << QList<QByteArray>{pi, ins, Reg36{}.bytes() + " "}
                                        << erro7("(registro 36) - Tamanho inválido!") << true;
            // An out-of-place record stops with "Registro inesperado", no icon and an empty title,
            // unlike the record errors.
            QTest::newRow("32 antes de qualquer item") << QList<QByteArray>{ins, antes}
                                                       << QStringLiteral("Registro inesperado") << false;
            // Each of the records 33 to 36 needs an insumo; after a 31 without its 32 none exists.
            // The row name takes the record's first two bytes.
            for (const QByteArray& documento : {Reg33{}.bytes(), Reg34{}.bytes(), Reg35{}.bytes(), Reg36{}.bytes()})
                QTest::newRow(("documento " + documento.left(2) + " depois de um 31 sem 32").constData())
                    << QList<QByteArray>{antes, pi, documento} << QStringLiteral("Registro inesperado") << false;
        }
        // NFA, DI and DSI records placed first, with no item for them to hang from.
        for (const QByteArray& documento : {Reg12{}.bytes(), Reg13{}.bytes(), Reg14{}.bytes()})
            QTest::newRow(("documento " + documento.left(2) + " antes de qualquer item").constData())
                << QList<QByteArray>{documento, antes} << QStringLiteral("Registro inesperado") << false;
    }
    void falhas()
    {
        QFETCH(QList<QByteArray>, itens);
        QFETCH(QString, mensagem);
        QFETCH(bool, comIcone);
        // PROD3 exists under another name before the run, and `antes` is a record 41 with code
        // PROD3, so its renaming is part of what a stopped run must undo.
        teste::Executa(QStringLiteral("INSERT INTO PRODUTO VALUES ('PROD3', 'NOME ANTIGO')"));
        // Takes the picture after the setup insert, so only what the run itself does is compared.
        const QStringList antes = retratoTudo();
        restaura(individualCom(itens));
        verificaParada(mensagem, comIcone ? plat::Icone::Critico : plat::Icone::Nenhum,
                       comIcone ? TITULO_SISTEMA : QString());
        // The whole run is undone: declaration, items, products, units and numbering all match the
        // picture taken before.
        QCOMPARE(retratoTudo(), antes);
    }

    // A file cut inside its last record: a record that may come shorter is extended and kept,
    // one of fixed length fails; a file ending right after a whole record is complete. A record
    // cut inside a number leaves blanks after its digits: no number, so the run stops.
    void arquivoTruncado_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("dis");
        const QByteArray base = individualCom({Reg11{}.bytes()});
        // A record 12 has a fixed length, so the 50 bytes are refused.
        QTest::newRow("cortado no 12") << base + Reg12{}.bytes().left(50)
                                       << QStringLiteral("Erro no 6º registro (registro 12) - Tamanho inválido!") << 0;
        // A record 13 cut at 48 bytes is extended and kept, making one DI row.
        QTest::newRow("cortado no 13") << base + Reg13{}.bytes().left(48) << QString() << 1;
        // Cut at 60 bytes, the number that starts at column 49 ends in blanks and stops the run.
        QTest::newRow("cortado num numero do 13")
            << base + Reg13{}.bytes().left(60)
            << QStringLiteral("Erro no 6º registro (registro 13) - Campo numérico inválido na coluna 49!") << 0;
        QTest::newRow("sem fim de linha depois do 13") << base + Reg13{}.bytes() << QString() << 1;
    }
    void arquivoTruncado()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, mensagem);
        QFETCH(int, dis);
        restaura(conteudo);
        if (mensagem.isEmpty()) {
            // A complete run shows only its report: 6 lines, 1 product included, 0 altered, 1
            // unit, with the new declaration's identifier.
            QCOMPARE(m_mensagens->textos(), QStringList{relatorio(6, 1, 0, 1, idDeclaracao())});
        } else {
            verificaParada(mensagem, plat::Icone::Critico, TITULO_SISTEMA);
            // A stopped run leaves no declaration.
            QCOMPARE(teste::Consulta(QStringLiteral("SELECT COUNT(*) FROM VUT")), QStringList{QStringLiteral("0")});
        }
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT COUNT(*) FROM ITEM_DI_PE_IND")),
                 QStringList{QString::number(dis)});
        // A whole record 13 ends with its flag S, while the one cut at 48 bytes stores a blank
        // flag; the quantity 2,00000 is read in both.
        if (dis)
            QCOMPARE(teste::Consulta(QStringLiteral("SELECT QT_PROD_UNID_NFS, IND_SUSP_PIS_COFINS FROM ITEM_DI_PE_IND")),
                     QStringList{conteudo.endsWith("S") ? QStringLiteral("2,00000|S") : QStringLiteral("2,00000| ")});
    }

    // The reference rows, their counts and the report lines quoting them.
    void referencia_data()
    {
        QTest::addColumn<QStringList>("antes");
        QTest::addColumn<QList<QByteArray>>("itens");
        QTest::addColumn<QStringList>("produtos");
        QTest::addColumn<QStringList>("unidades");
        QTest::addColumn<QList<int>>("contagens"); // included, altered, units
        QTest::addColumn<bool>("limite");
        // A record 41 differing from the default only in code, name and unit.
        auto r41 = [](const QByteArray& codigo, const QByteArray& nome, const QByteArray& unidade) {
            Reg41 r;
            r.codigo = codigo;
            r.nome = nome;
            r.unidade = unidade;
            return r.bytes();
        };
        // A blank unit registers nothing and counts no unit.
        QTest::newRow("unidade em branco") << QStringList{} << QList<QByteArray>{r41("A", "NOME A", "")}
                                           << QStringList{"A|NOME A"} << QStringList{} << QList<int>{1, 0, 0} << false;
        // With 01, 02 and 04 taken, LITRO gets the free 03 and KG is found as 02, so one unit is
        // counted.
        QTest::newRow("codigo livre entre os ocupados")
            << QStringList{"INSERT INTO UNIDADE_MEDIDA VALUES ('01', 'UN')", "INSERT INTO UNIDADE_MEDIDA VALUES ('02', 'KG')",
                           "INSERT INTO UNIDADE_MEDIDA VALUES ('04', 'CX')"}
            << QList<QByteArray>{r41("A", "NOME A", "LITRO"), r41("B", "NOME B", "KG")} << QStringList{"A|NOME A", "B|NOME B"}
            << QStringList{"01|UN", "02|KG", "03|LITRO", "04|CX"} << QList<int>{2, 0, 1} << false;
        QStringList cheio;
        // Fills every two-digit code from 01 to 99; arg with width 2 and fill '0' turns 5 into 05.
        for (int i = 1; i <= 99; ++i)
            cheio << QStringLiteral("INSERT INTO UNIDADE_MEDIDA VALUES ('%1', 'U%1')").arg(i, 2, 10, QLatin1Char('0'));
        QStringList unidadesCheias;
        for (int i = 1; i <= 99; ++i)
            unidadesCheias << QStringLiteral("%1|U%1").arg(i, 2, 10, QLatin1Char('0'));
        // NOVA finds no free code and raises the limit message, while U05 is found as code 05;
        // both items are still kept.
        QTest::newRow("99 codigos ocupados") << cheio << QList<QByteArray>{r41("A", "NOME A", "NOVA"), r41("B", "NOME B", "U05")}
                                             << QStringList{"A|NOME A", "B|NOME B"} << unidadesCheias << QList<int>{2, 0, 0}
                                             << true;
        // The literal is split before "2", because "\xA02" would be read as one hex escape. The
        // no-break spaces at both ends of the unit are stored.
        QTest::newRow("espaco inseparavel") << QStringList{} << QList<QByteArray>{r41("A", "NOME A", "\xA0M \xA0" "2")}
                                            << QStringList{"A|NOME A"} << QStringList{QStringLiteral("01|\u00A0M \u00A02")} << QList<int>{1, 0, 1}
                                            << false;
        // A product that already exists counts as altered even when its name does not change.
        QTest::newRow("produto com o mesmo nome")
            << QStringList{"INSERT INTO PRODUTO VALUES ('A', 'NOME A')"} << QList<QByteArray>{r41("A", "NOME A", "UN")}
            << QStringList{"A|NOME A"} << QStringList{"01|UN"} << QList<int>{0, 1, 1} << false;
        // The same code twice: the first record includes the product, and the second alters it to
        // its own name.
        QTest::newRow("dois itens, um produto novo")
            << QStringList{} << QList<QByteArray>{r41("A", "NOME A", "UN"), r41("A", "NOME NOVO", "UN")}
            << QStringList{"A|NOME NOVO"} << QStringList{"01|UN"} << QList<int>{1, 1, 1} << false;
        // Blanks around the file's code still find the stored A, which is renamed.
        QTest::newRow("codigo com brancos em volta")
            << QStringList{"INSERT INTO PRODUTO VALUES ('A', 'VELHO')"} << QList<QByteArray>{r41("   A", "NOVO", "UN")}
            << QStringList{"A|NOVO"} << QStringList{"01|UN"} << QList<int>{0, 1, 1} << false;
        // The code is stored literally as a new product and X keeps its name.
        QTest::newRow("apostrofo no codigo") << QStringList{"INSERT INTO PRODUTO VALUES ('X', 'OUTRO')"}
                                             << QList<QByteArray>{r41("X' OR '1'='1", "NOME", "UN")}
                                             << QStringList{"X|OUTRO", "X' OR '1'='1|NOME"} << QStringList{"01|UN"}
                                             << QList<int>{1, 0, 1} << false;
    }
    void referencia()
    {
        QFETCH(QStringList, antes);
        QFETCH(QList<QByteArray>, itens);
        QFETCH(QStringList, produtos);
        QFETCH(QStringList, unidades);
        QFETCH(QList<int>, contagens);
        QFETCH(bool, limite);
        // The setup statements run before the restore, so its counts cover only the file's
        // records.
        for (const QString& sql : antes)
            teste::Executa(sql);
        restaura(individualCom(itens));
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT * FROM PRODUTO ORDER BY 1")), produtos);
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT * FROM UNIDADE_MEDIDA ORDER BY 1")), unidades);
        // The report counts four lines besides the records, and takes the included, altered and
        // units figures in the order the data columns give them.
        const QString fim = relatorio(4 + int(itens.size()), contagens[0], contagens[1], contagens[2], idDeclaracao());
        if (limite) {
            // At the limit, the message comes first, with a critical icon and "Erro de Importação"
            // as its title, then the report.
            QCOMPARE(m_mensagens->textos(),
                     (QStringList{QStringLiteral("Limite máximo de unidades de medidas cadastradas foi atindigo."), fim}));
            QCOMPARE(teste::TextoIcone(m_mensagens->lista().first().icone), teste::TextoIcone(plat::Icone::Critico));
            QCOMPARE(m_mensagens->lista().first().titulo, QStringLiteral("Erro de Importação"));
            // The item keeps its unit without a unit row; the run went on and was kept.
            QCOMPARE(teste::Consulta(QStringLiteral("SELECT NM_UNID_MED_PROD FROM ITEM_NFS ORDER BY ID_ITEM")),
                     (QStringList{QStringLiteral("NOVA"), QStringLiteral("U05")}));
        } else {
            QCOMPARE(m_mensagens->textos(), QStringList{fim});
        }
    }

    // A unit stored with an inner blank is the file's unit, in one file and in the next: no
    // twin without the blank is added beside it.
    void unidadeComBrancoEmDoisArquivos()
    {
        Reg41 r;
        r.unidade = "METRO CUBICO";
        // The unit already exists with its inner blank, and both files find it.
        teste::Executa(QStringLiteral("INSERT INTO UNIDADE_MEDIDA VALUES ('01', 'METRO CUBICO')"));
        // The second argument differs between the two files, and each file is restored as a
        // separate run.
        restaura(individualCom({r.bytes()}, "000001"));
        restaura(individualCom({r.bytes()}, "000002"));
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT * FROM UNIDADE_MEDIDA ORDER BY 1")),
                 QStringList{QStringLiteral("01|METRO CUBICO")});
        QCOMPARE(m_mensagens->quantidade(), 2);
        for (const auto& m : m_mensagens->lista()) {
            QVERIFY2(m.texto.startsWith(QStringLiteral("Relatório da importação:")), qPrintable(m.texto));
            // Neither report has a unit-of-measure line, since no unit was added.
            QVERIFY2(!m.texto.contains(QStringLiteral("unidades de medida")), qPrintable(m.texto));
        }
    }

    // A code is the same code whatever blanks surround it, passed or stored, and whatever the
    // case of its letters A to Z; a shorter code is another.
    void existeProdutoENCM()
    {
        // Stored codes with blanks after or before them, used to check matching on both sides.
        teste::Executa(QStringLiteral("INSERT INTO PRODUTO VALUES ('A', 'NOME'), ('B  ', 'NOME'), (' C', 'NOME')"));
        // The lookups are called directly with a context built on an import progress object,
        // without restoring a file.
        AndamentoImportacao andamento;
        ContextoRestauracao ctx(andamento);
        QVERIFY(ExisteProduto(ctx, QStringLiteral("A")));
        QVERIFY(ExisteProduto(ctx, QStringLiteral(" A ")));
        QVERIFY(ExisteProduto(ctx, QStringLiteral("B")));
        QVERIFY(ExisteProduto(ctx, QStringLiteral("C ")));
        // Only blanks are ignored: AB and the empty code match nothing.
        QVERIFY(!ExisteProduto(ctx, QStringLiteral("AB")));
        QVERIFY(!ExisteProduto(ctx, QStringLiteral("")));
        QVERIFY(ExisteProduto(ctx, QStringLiteral("a")));
        QVERIFY(ExisteProduto(ctx, QStringLiteral(" b ")));
        QVERIFY(ExisteNCM(ctx, QStringLiteral("12345678")));
        // NCM is matched as given: a trailing blank makes another code.
        QVERIFY(!ExisteNCM(ctx, QStringLiteral("1234567 ")));
        QString unidade = QStringLiteral("  \u00A0 ");
        // A unit of blanks and a no-break space still returns true, is emptied in place and counts
        // no unit.
        QVERIFY(CadastraUnidadeMedida(ctx, unidade));
        QCOMPARE(unidade, QStringLiteral(""));
        QCOMPARE(ctx.vQtdUnidadeIncluida, 0);
    }

    // A code the table holds in another case of A to Z is the file's product, as the pages take
    // it when it is typed: every record that registers a product or insumo finds the table's row,
    // which takes the file's name, and its rows hold the table's code; no twin is added.
    void codigoEmOutraCaixa()
    {
        // Every code a record will give in lower or mixed case already exists in upper case under
        // the name VELHO.
        teste::Executa(QStringLiteral("INSERT INTO PRODUTO VALUES ('PROD1', 'VELHO'), ('PROD2', 'VELHO'), "
                                      "('PROD3', 'VELHO'), ('PSP1', 'VELHO'), ('INS1', 'VELHO')"));
        Reg11 pe;
        pe.codigo = "prod1";
        Reg21 dcre;
        dcre.codigo = "prod2";
        Reg41 nacional;
        nacional.codigo = "Prod3";
        Reg31 semPPB;
        semPPB.codigo = "psp1";
        Reg32 insumo;
        insumo.dono = "psp1";
        insumo.codigo = "ins1";
        Reg33 justificativa;
        justificativa.codigo = "ins1";
        restaura(individualCom({pe.bytes(), dcre.bytes(), nacional.bytes(), semPPB.bytes(), insumo.bytes(),
                                justificativa.bytes()}));
        // One report, no error: no record was refused for its case.
        QCOMPARE(m_mensagens->quantidade(), 1);
        QVERIFY2(m_mensagens->ultima().texto.startsWith(QStringLiteral("Relatório da importação:")),
                 qPrintable(m_mensagens->ultima().texto));
        // Each product keeps its stored code and takes the file's name; no lower-case twin is
        // added.
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT * FROM PRODUTO ORDER BY 1")),
                 (QStringList{QStringLiteral("INS1|INSUMO UM"), QStringLiteral("PROD1|PRODUTO UM"),
                              QStringLiteral("PROD2|PRODUTO DOIS"), QStringLiteral("PROD3|PRODUTO TRES"),
                              QStringLiteral("PSP1|PRODUTO SEM PPB")}));
        // The item, insumo and total rows all carry the table's upper-case code.
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT 'ITEM_NFS ' || CD_INT_PROD FROM ITEM_NFS "
                                                "UNION ALL SELECT 'INSUMO_ITEM_NFS ' || CD_INT_INSUMO FROM INSUMO_ITEM_NFS "
                                                "UNION ALL SELECT 'INSUMO_VUT_IND ' || CD_INT_INSUMO FROM INSUMO_VUT_IND "
                                                "ORDER BY 1")),
                 (QStringList{QStringLiteral("INSUMO_ITEM_NFS INS1"), QStringLiteral("INSUMO_VUT_IND INS1"),
                              QStringLiteral("ITEM_NFS PROD1"), QStringLiteral("ITEM_NFS PROD2"),
                              QStringLiteral("ITEM_NFS PROD3"), QStringLiteral("ITEM_NFS PSP1")}));
    }

    // Units are found by name through an index that lets two units share a name, as the
    // reference-table import may store them.
    void unidadePorNomeIndexada()
    {
        teste::Executa(QStringLiteral("INSERT INTO UNIDADE_MEDIDA VALUES ('01', 'UN')"));
        // Two units with the same name must be insertable: the insert would fail under a unique
        // index on the name.
        teste::Executa(QStringLiteral("INSERT INTO UNIDADE_MEDIDA VALUES ('02', 'UN')"));
        // SQLite's query plan for the lookup must name the index, which shows that units are found
        // through it.
        const QString plano = teste::Consulta(QStringLiteral("EXPLAIN QUERY PLAN SELECT CD_UNID_MEDIDA FROM UNIDADE_MEDIDA "
                                                             "WHERE NM_MEDIDA = 'UN'"))
                                  .join(QLatin1Char('\n'));
        QVERIFY2(plano.contains(QStringLiteral("IX_UNIDADE_MEDIDA_NM_MEDIDA")), qPrintable(plano));
    }

    // Keys are the file's own: a second file in the same run of the program cannot attach a
    // document or an insumo to the first file's item or insumo.
    void segundoArquivoSemItem_data()
    {
        QTest::addColumn<QList<QByteArray>>("primeiro");
        QTest::addColumn<QList<QByteArray>>("segundo");
        // The second file starts with a DI and has no item of its own before it.
        QTest::newRow("documento do PE") << QList<QByteArray>{Reg11{}.bytes(), Reg12{}.bytes()}
                                         << QList<QByteArray>{Reg13{}.bytes(), Reg41{}.bytes()};
        const QList<QByteArray> comInsumo{Reg31{}.bytes(), Reg32{}.bytes(), Reg33{}.bytes(), Reg34{}.bytes()};
        // The second file's 32 comes before any item of that file.
        QTest::newRow("insumo") << comInsumo << QList<QByteArray>{Reg32{}.bytes(), Reg41{}.bytes()};
        QTest::newRow("documento do insumo") << comInsumo << QList<QByteArray>{Reg31{}.bytes(), Reg34{}.bytes()};
        // A 33 following a 41 has no insumo of its own file.
        QTest::newRow("justificativa do insumo") << comInsumo << QList<QByteArray>{Reg41{}.bytes(), Reg33{}.bytes()};
    }
    void segundoArquivoSemItem()
    {
        QFETCH(QList<QByteArray>, primeiro);
        QFETCH(QList<QByteArray>, segundo);
        // The two files are restored in turn within one test.
        restaura(individualCom(primeiro, "000001"));
        const QStringList depoisDoPrimeiro = retratoTudo();
        // Clears the first run's report, so verificaParada sees only the second run's message.
        m_mensagens->limpa();
        restaura(individualCom(segundo, "000002"));
        verificaParada(QStringLiteral("Registro inesperado"), plat::Icone::Nenhum, QString());
        // The stopped second file changes nothing left by the first.
        QCOMPARE(retratoTudo(), depoisDoPrimeiro);
    }

    // Justification rows are one per insumo: the first record 33 after its record 32 that has
    // one decides it, and the run goes on.
    void justificativasDoInsumo_data()
    {
        QTest::addColumn<QList<QByteArray>>("registros33");
        QTest::addColumn<QString>("linha");
        Reg33 primeira;
        primeira.justII = "PRIMEIRA";
        primeira.aliqII = "00100";
        Reg33 segunda;
        segunda.justIPI = "SEGUNDA";
        segunda.aliqIPI = "00200";
        // Both 33s carry a justification and only the first is stored: 00100 becomes 1,00.
        QTest::newRow("duas com justificativa") << QList<QByteArray>{primeira.bytes(), segunda.bytes()}
                                                << QStringLiteral("1|PRIMEIRA|1,00||");
        // A 33 without a justification decides nothing; the next one that has one does.
        QTest::newRow("a primeira em branco") << QList<QByteArray>{Reg33{}.bytes(), segunda.bytes()}
                                              << QStringLiteral("1|||SEGUNDA|2,00");
    }
    void justificativasDoInsumo()
    {
        QFETCH(QList<QByteArray>, registros33);
        QFETCH(QString, linha);
        // The record 34 after the 33s shows the run went on past them.
        restaura(individualCom(QList<QByteArray>{Reg31{}.bytes(), Reg32{}.bytes()} + registros33 + QList<QByteArray>{Reg34{}.bytes()}));
        QCOMPARE(m_mensagens->quantidade(), 1);
        QVERIFY(m_mensagens->ultima().texto.startsWith(QStringLiteral("Relatório da importação:")));
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT * FROM JUST_DIF_ALIQ_INS_VUT_IND")), QStringList{linha});
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT COUNT(*) FROM ITEM_NFA_INS_IND")), QStringList{QStringLiteral("1")});
    }

    // Every record 33 registers its insumo again, under its record 32's name: one more altered
    // product each time.
    void insumoNoRelatorio()
    {
        // INS1 exists before the run, so its registrations count as alterations.
        teste::Executa(QStringLiteral("INSERT INTO PRODUTO VALUES ('INS1', 'VELHO')"));
        Reg32 r;
        r.nome = "NOME DO 32";
        restaura(individualCom({Reg31{}.bytes(), r.bytes(), Reg33{}.bytes(), Reg33{}.bytes()}));
        // 8 lines; 1 included (PSP1); 3 altered (INS1 by the 32 and by each 33); 2 units, UN and
        // KG.
        QCOMPARE(m_mensagens->textos(), QStringList{relatorio(8, 1, 3, 2, idDeclaracao())});
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT * FROM PRODUTO ORDER BY 1")),
                 (QStringList{QStringLiteral("INS1|NOME DO 32"), PRODUTO_PSP1}));
        // One total row, tied to this run's declaration: the second 33 adds no second row.
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT ID_VUT_MICRO FROM INSUMO_VUT_IND")), QStringList{idDeclaracao()});
    }

    // Counters past what a 16-bit key holds: every row under its own parent.
    void contadoresAltos()
    {
        // sqlite_sequence holds each AUTOINCREMENT table's last key, so seeding 40000 makes the
        // next key 40001, above 32767.
        for (const char* t : {"NOTA_FISCAL_SAIDA", "ITEM_NFS", "ITEM_DI_PE_IND", "ITEM_IMPORT_288_PE", "ITEM_NFA_PE_IND",
                              "ITEM_DSI_PE_IND", "DCRE"})
            teste::Executa(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES ('%1', 40000)").arg(QLatin1String(t)));
        restaura(individualCom({Reg11{}.bytes(), Reg12{}.bytes(), Reg13{}.bytes(), Reg14{}.bytes(), Reg21{}.bytes()}));
        // Both items hang from invoice 40001; the Reg21 makes item 40002.
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT ID_ITEM, ID_NFS FROM ITEM_NFS ORDER BY 1")),
                 (QStringList{QStringLiteral("40001|40001"), QStringLiteral("40002|40001")}));
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT ID_ITEM FROM ITEM_NFS_PE")), QStringList{QStringLiteral("40001")});
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT ID_ITEM_NFA, ID_ITEM FROM ITEM_NFA_PE_IND")),
                 QStringList{QStringLiteral("40001|40001")});
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT ID_ITEM_DI, ID_ITEM FROM ITEM_DI_PE_IND")),
                 QStringList{QStringLiteral("40001|40001")});
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT ID_ITEM_IMP_288, ID_ITEM_DI FROM ITEM_IMPORT_288_PE")),
                 QStringList{QStringLiteral("40001|40001")});
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT ID_ITEM_DSI, ID_ITEM FROM ITEM_DSI_PE_IND")),
                 QStringList{QStringLiteral("40001|40001")});
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT ID_ITEM FROM ITEM_NFS_PI_COM_PPB")), QStringList{QStringLiteral("40002")});
        // The DCRE row's own key is 40001 and it hangs from item 40002.
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT ID_DCRE, ID_ITEM FROM DCRE")), QStringList{QStringLiteral("40001|40002")});
    }

    // The same for insumos and their documents.
    void contadoresAltosInsumos()
    {
        // Only the tables seeded here start at 40001; the justification row is keyed by its
        // insumo.
        for (const char* t : {"NOTA_FISCAL_SAIDA", "ITEM_NFS", "INSUMO_ITEM_NFS", "ITEM_NFA_INS_IND", "ITEM_DI_INS_IND",
                              "ITEM_IMPORT_288_INS", "ITEM_DSI_INS_IND"})
            teste::Executa(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES ('%1', 40000)").arg(QLatin1String(t)));
        Reg33 j;
        j.justII = "J";
        // Two 32s under one item: the 33 and the documents hang from the latest, 40002.
        restaura(individualCom({Reg31{}.bytes(), Reg32{}.bytes(), Reg32{}.bytes(), j.bytes(), Reg34{}.bytes(),
                                Reg35{}.bytes(), Reg36{}.bytes()}));
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT ID_INSUMO, ID_ITEM FROM INSUMO_ITEM_NFS ORDER BY 1")),
                 (QStringList{QStringLiteral("40001|40001"), QStringLiteral("40002|40001")}));
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT ID_INSUMO FROM JUST_DIF_ALIQ_INS_VUT_IND")), QStringList{QStringLiteral("40002")});
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT ID_ITEM_NFA, ID_INSUMO FROM ITEM_NFA_INS_IND")),
                 QStringList{QStringLiteral("40001|40002")});
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT ID_ITEM_DI, ID_INSUMO FROM ITEM_DI_INS_IND")),
                 QStringList{QStringLiteral("40001|40002")});
        // The import row hangs from DI 40001, not from the insumo.
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT ID_ITEM_IMP_288, ID_ITEM_DI FROM ITEM_IMPORT_288_INS")),
                 QStringList{QStringLiteral("40001|40001")});
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT ID_ITEM_DSI, ID_INSUMO FROM ITEM_DSI_INS_IND")),
                 QStringList{QStringLiteral("40001|40002")});
    }

    // A long file of 100% nacional items, read whole.
    void arquivoGrande()
    {
        // A long file with 50 distinct codes, so inclusions and alterations are both counted in
        // bulk.
        const int quantidade = 30000;
        QList<QByteArray> itens;
        itens.reserve(quantidade);
        for (int i = 0; i < quantidade; ++i) {
            Reg41 r;
            // Item numbers repeat every 1000 and codes every 50: i = 1234 gives item 234 and code
            // P34.
            r.item = QByteArray::number(i % 1000).rightJustified(3, '0');
            r.codigo = "P" + QByteArray::number(i % 50);
            itens << r.bytes();
        }
        restaura(individualCom(itens));
        // The first 50 records include P0 to P49 and the other 29950 alter them; there is one
        // unit, PC.
        QCOMPARE(m_mensagens->textos(), QStringList{relatorio(4 + quantidade, 50, quantidade - 50, 1, idDeclaracao())});
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT COUNT(*) FROM ITEM_NFS_100")),
                 QStringList{QString::number(quantidade)});
    }
};

// QTEST_MAIN creates the application and runs every private slot. The class is declared in this
// source file, so its moc output is included here.
QTEST_MAIN(TesteItensIndividual)
#include "tst_itensindividual.moc"
