// A monthly declaration's item records read into the database: PE products with their
// destinations and documents, PI com PPB and 100% nacional items.
#include "ApoioTeste.h"
#include "RegistrosItemTeste.h"
#include "checks/Verificacoes.h"
#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "filepicker/frmManipulaArquivo.h"
#include "recordfile/RestauraArquivoVUT.h"
#include "reference/ImportaTabela.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace vut;
using namespace teste::arquivo;
namespace Modo = vut::ModoManipulaArquivo;

namespace {

// Fixed order of the tables both snapshots walk. retratoItens and esperado use the same array, so
// a table added here is checked by every data row; a row whose Tabelas map lacks the table expects
// it empty.
const char* const TABELAS_ITEM[] = {"ITEM_VUT_MEN",     "DESTINO_ITEM_VUT_MEN",      "JUST_DIF_ALIQ_PROD_VUT_MEN",
                                    "ITEM_NFA_PE_MEN",  "ITEM_DI_PE_MEN",            "ITEM_IMPORT_288_PE_MEN",
                                    "ITEM_DSI_PE_MEN",  "ITEM_VUT_MEN_PI_COM_PPB",   "INSUMO_ITEM_VUT_MEN",
                                    "JUST_DIF_ALIQ_INS_VUT_MEN", "INSUMO_VUT",       "ITEM_NFA_INS_MEN",
                                    "ITEM_DI_INS_MEN",  "ITEM_IMPORT_288_INS_MEN",   "ITEM_DSI_INS_MEN",
                                    "PRODUTO",          "UNIDADE_MEDIDA"};

// Every row of the item and reference tables, each table's name before its rows; the
// declaration's identifier shown as "@".
QStringList retratoItens(const QString& id = QString())
{
    // Accumulates the table name, then that table's rows, for every table in TABELAS_ITEM.
    QStringList r;
    for (const char* t : TABELAS_ITEM) {
        // The name goes in even when the table is empty, so a row landing in the wrong table shows
        // as a shifted entry rather than passing unnoticed.
        r << QString::fromLatin1(t);
        // Rows sharing their first column (the insumo totals of one declaration) in insertion order.
        for (QString l : teste::Consulta(QStringLiteral("SELECT * FROM %1 ORDER BY 1, rowid").arg(QLatin1String(t))))
            r << (id.isEmpty() ? l : l.replace(id, QStringLiteral("@")));
    }
    // Each row comes from teste::Consulta as one string with columns joined by "|"; NULLs appear
    // as "<NULL>" in the expected rows.
    return r;
}

// Snapshot for runs that must leave the database untouched: the item tables plus VUT, VUT_MENSAL,
// VALORES_DIVER_MANDADO and ARQUIVO_NUMERADOR, with the raw identifier kept, so a new declaration
// row or numerator change is also caught.
QStringList retratoTudo()
{
    // No identifier is passed, so rows stay exactly as stored and a before/after comparison sees
    // any new declaration key.
    QStringList r = retratoItens();
    // These four tables are ordered by their first column only, unlike the item tables.
    for (const char* t : {"VUT", "VUT_MENSAL", "VALORES_DIVER_MANDADO", "ARQUIVO_NUMERADOR"})
        r << QString::fromLatin1(t) << teste::Consulta(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(t)));
    return r;
}

using Tabelas = QMap<QString, QStringList>;

// Builds the expected list in the same shape as retratoItens: each table's name followed by the
// rows the data row gave for it, or by nothing when the map has no entry.
QStringList esperado(const Tabelas& tabelas)
{
    QStringList r;
    for (const char* t : TABELAS_ITEM)
        r << QString::fromLatin1(t) << tabelas.value(QString::fromLatin1(t));
    return r;
}

// Pads a name with blanks to 45 characters: "PRODUTO UM" (10 characters) gets 35 blanks. Item rows
// keep the name in that width, while PRODUTO rows hold it trimmed.
QString n45(const QString& nome) { return nome.leftJustified(45, QLatin1Char(' ')); }

// The monthly layouts reuse the individual records' fields; where the monthly record differs,
// the tail of the line carries other fields.
QByteArray m11(Reg11 r, const QByteArray& qtDestino = "00000000100000", const QByteArray& unidade = "UN")
{
    // Blanks the individual record's unit field; the monthly record takes its unit from the tail
    // instead.
    r.unidade = brancos(20);
    // Tail of 14 digits of destination quantity with five decimals, then the 20-character unit:
    // the default "00000000100000" becomes 1,00000 in destinoPE.
    r.resto = campo(qtDestino, 14) + campo(unidade, 20);
    return r.bytes();
}

// Record 11 with only its product code and destination changed, every other field at its default
// and the default tail.
QByteArray m11(const QByteArray& codigo, const QByteArray& destino)
{
    Reg11 r;
    r.codigo = codigo;
    r.destino = destino;
    return m11(r);
}

// Record 21 with the monthly layout: "00000000700000" is stored as the 7,00000 of destinoPI.
Reg21 r21()
{
    Reg21 r;
    r.qt = zeros(14); // the monthly record keeps its quantity per destination further on
    r.qtDestino = "00000000700000";
    return r;
}

// Record 41 with the monthly tail: value of 15 digits and two decimals, quantity and statistical
// quantity of 14 digits and five decimals. With the defaults, nacional shows 4,00000, an empty
// statistical quantity and 123,45.
QByteArray m41(Reg41 r, const QByteArray& valor = "000000000012345", const QByteArray& qt = "00000000400000",
               const QByteArray& qtEst = zeros(14))
{
    // The individual record's NF quantity and value are zeroed; only the tail carries the monthly
    // amounts.
    r.qtNfs = zeros(14);
    r.vlNfs = zeros(20);
    r.resto = campo(valor, 15) + campo(qt, 14) + campo(qtEst, 14);
    return r.bytes();
}

// Default record 41, product PROD3 with unit PC as the expected rows show.
QByteArray m41() { return m41(Reg41{}); }

// Four records precede the items: header with the year-month, general record, record 02 with 'N'
// and record 03. The first item is therefore the fifth record of the file, which is why errors
// name the sixth or seventh record.
QList<QByteArray> inicioMensal(const QByteArray& anoMes)
{
    Cabecalho c;
    c.anoMes = anoMes;
    return {c.bytes(), Geral{}.bytes(), registro02('N'), registro03()};
}

// Whole file of header records and items. Tests that restore a second file in one run pass 200908
// or 200909 instead of the default.
QByteArray mensalCom(const QList<QByteArray>& itens, const QByteArray& anoMes = "200907")
{
    return arquivo(inicioMensal(anoMes) + itens);
}

// Expected ITEM_VUT_MEN row of the default record 11; "@" is where retratoItens puts the
// declaration identifier. The eighth column is 1 here, 2 in pi, 3 in itemSemPPB and 4 in nacional.
QString pe(int id, const QString& codigo = QStringLiteral("PROD1"))
{
    return QStringLiteral("%1|@|%2|%3|12345678|UN|<NULL>|1|<NULL>|0,00500|<NULL>")
        .arg(id)
        .arg(codigo, n45(QStringLiteral("PRODUTO UM")));
}
// Expected destination row of a PE item: its own id, the item's id, the destination as read and
// the 1,00000 of m11's default tail.
QString destinoPE(int id, int item, const QString& local = QStringLiteral("1"))
{
    return QStringLiteral("%1|%2|%3|1,00000|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>").arg(id).arg(item).arg(local);
}
// Justification row of an item whose first record 11 carries none: the item id and four empty
// fields, still one row per item.
QString justVazia(int item) { return QStringLiteral("%1||||").arg(item); }
// Expected NFA row of the default record 12 under the given destination id; the date is stored day
// first.
QString nfa(int id, int destino)
{
    return QStringLiteral("%1|%2|000456|A1   |002|01072009|102|11222333000144|S|N|123,45|<NULL>|1,2345678|1,00000|<NULL>")
        .arg(id)
        .arg(destino);
}
// Expected DI row of the default record 13; the last column carries the DI's suspension flag.
QString di(int id, int destino) { return QStringLiteral("%1|%2|0912345678||001|02|S|N|2,00000|<NULL>|S").arg(id).arg(destino); }
// Import-values row of a DI, keyed by the DI's id; one exists for each stored DI.
QString imp(int id, int di) { return QStringLiteral("%1|%2|220|0,0100000|<NULL>|220|0,0020000|<NULL>|978|0,0003000|<NULL>|500,00").arg(id).arg(di); }
// Expected DSI row of the default record 14 under the given destination id.
QString dsi(int id, int destino)
{
    return QStringLiteral("%1|%2|0987654321||003|3,00000|<NULL>|220|0,0400000|220|0,0050000|220|0,0006000|N").arg(id).arg(destino);
}
// Expected item row of the default record 21: product PROD2 with no NCM or unit columns.
QString pi(int id) { return QStringLiteral("%1|@|PROD2|%2|<NULL>|<NULL>|<NULL>|2|<NULL>|<NULL>|<NULL>").arg(id).arg(n45(QStringLiteral("PRODUTO DOIS"))); }
// Expected destination row of record 21: quantity 7,00000 from r21, then the coefficient, value
// and unit columns of the default record.
QString destinoPI(int id, int item, const QString& local = QStringLiteral("1"))
{
    return QStringLiteral("%1|%2|%3|7,00000|0,1500000|45,50|KG|0,0165000|0,0760000").arg(id).arg(item).arg(local);
}
// Expected item row of a record 41: NCM 87654321, unit PC, quantity 4,00000, empty statistical
// quantity and value 123,45, as derived in m41.
QString nacional(int id, const QString& codigo = QStringLiteral("PROD3"))
{
    return QStringLiteral("%1|@|%2|%3|87654321|PC|<NULL>|4|4,00000||123,45").arg(id).arg(codigo, n45(QStringLiteral("PRODUTO TRES")));
}
// PI sem PPB products and insumos: the individual records' fields, with the monthly tails.
// Record 31's four destination slots, each code and quantity as given.
QByteArray vagas(const QList<QPair<QByteArray, QByteArray>>& s)
{
    // Each slot is one byte of destination code followed by 14 quantity digits; four slots give 60
    // bytes.
    QByteArray r;
    for (const auto& [codigo, quantidade] : s)
        r += campo(codigo, 1) + campo(quantidade, 14);
    // A slot's code must equal its own position for it to be read, as the record 31 data rows
    // show.
    return r;
}
const QByteArray Q1 = "00000000100000"; // 1,00000
const QByteArray Q2 = "00000000250000"; // 2,50000
// A slot with Z14 gives no destination row.
const QByteArray Z14 = zeros(14);

// Record 31 with item "000", the NF quantity and value zeroed and the given destination slots.
QByteArray m31(const QByteArray& destinos, const QByteArray& codigo = "PSP1")
{
    Reg31 r;
    r.item = "000";
    r.codigo = codigo;
    r.qtNfs = zeros(14);
    r.vlNfs = zeros(20);
    r.destinos = destinos;
    return r.bytes();
}
// One destination, slot 1 with 1,00000; the other three slots zero.
QByteArray m31() { return m31(vagas({{"1", Q1}, {"2", Z14}, {"3", Z14}, {"4", Z14}})); }

// Record 32: an insumo under its owner product's code. The owner must be an item of this file, or
// the run stops.
QByteArray m32(const QByteArray& dono = "PSP1", const QByteArray& codigo = "INS1", const QByteArray& nome = "INSUMO UM")
{
    Reg32 r;
    r.item = "000";
    r.dono = dono;
    r.codigo = codigo;
    r.nome = nome;
    return r.bytes();
}
// Record 33 of an insumo: "00000001000000" is the 10,00000 of totalInsumo's default.
QByteArray m33(const QByteArray& destino = "1", const QByteArray& total = "00000001000000",
               const QByteArray& codigo = "INS1")
{
    Reg33 r;
    r.item = "000";
    r.codigo = codigo;
    r.destino = destino;
    r.total = total;
    return r.bytes();
}
// Tail of records 34 to 36: the insumo's code in 15 characters and a one-character destination, by
// which the document finds its insumo and destination.
QByteArray fimDocumento(const QByteArray& codigo, const QByteArray& destino) { return campo(codigo, 15) + campo(destino, 1); }
// Record 34 with the insumo code and destination carried in its tail.
QByteArray m34(Reg34 r = {}, const QByteArray& destino = "1", const QByteArray& codigo = "INS1")
{
    r.resto = fimDocumento(codigo, destino);
    return r.bytes();
}
// Record 35 with the insumo code and destination carried in its tail.
QByteArray m35(Reg35 r = {}, const QByteArray& destino = "1", const QByteArray& codigo = "INS1")
{
    r.resto = fimDocumento(codigo, destino);
    return r.bytes();
}
// Record 36 with the insumo code and destination carried in its tail.
QByteArray m36(Reg36 r = {}, const QByteArray& destino = "1", const QByteArray& codigo = "INS1")
{
    r.resto = fimDocumento(codigo, destino);
    return r.bytes();
}

// Expected item row of a record 31: product code, name padded to 45, NCM 12345678 and unit UN.
QString itemSemPPB(int id, const QString& codigo = QStringLiteral("PSP1"))
{
    return QStringLiteral("%1|@|%2|%3|12345678|UN|<NULL>|3|<NULL>|<NULL>|<NULL>")
        .arg(id)
        .arg(codigo, n45(QStringLiteral("PRODUTO SEM PPB")));
}
// Expected destination row of a record 31 slot: the destination as its slot code and the slot's
// quantity with five decimals.
QString destinoSemPPB(int id, int item, const QString& local, const QString& quantidade = QStringLiteral("1,00000"))
{
    return QStringLiteral("%1|%2|%3|%4|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>").arg(id).arg(item).arg(local, quantidade);
}
// Expected INSUMO_ITEM_VUT_MEN row: insumo id, an empty second column, the owning item's id, code,
// name padded to 45, NCM, quantity and unit.
QString insumo(int id, int item, const QString& codigo = QStringLiteral("INS1"), const QString& nome = QStringLiteral("INSUMO UM"))
{
    return QStringLiteral("%1|<NULL>|%2|%3|%4|87654321|1,50000|KG").arg(id).arg(item).arg(codigo, n45(nome));
}
// Expected INSUMO_VUT row: declaration, insumo code and the total taken from a record 33.
QString totalInsumo(const QString& total = QStringLiteral("10,00000"), const QString& codigo = QStringLiteral("INS1"))
{
    return QStringLiteral("@|%1|%2").arg(codigo, total);
}
// Expected NFA row of the default record 34 under insumo id ins; valor empty where the rows expect
// no unit value.
QString nfaInsumo(int id, int ins, const QString& local = QStringLiteral("1"), const QString& valor = QStringLiteral("0,1000000"))
{
    return QStringLiteral("%1|@|%2|INS1|%3|000789|B    |001|01062009|102|11222333000144|S|<NULL>|<NULL>|%4|1,00000|<NULL>")
        .arg(id).arg(ins).arg(local, valor);
}
// Expected DI row of the default record 35: the name is that of the latest record 32, padded to
// 45.
QString diInsumo(int id, int ins, const QString& nome = QStringLiteral("INSUMO UM"), const QString& suspensao = QStringLiteral("S"))
{
    return QStringLiteral("%1|@|INS1|%2|1|%3|0911111111||002|03|S|2,00000|<NULL>|%4").arg(id).arg(n45(nome)).arg(ins).arg(suspensao);
}
// Import-values row of an insumo's DI, one per stored DI.
QString impInsumo(int id, int di)
{
    return QStringLiteral("%1|%2|220|0,0100000|<NULL>|220|0,0020000|<NULL>|978|0,0003000|<NULL>").arg(id).arg(di);
}
// Expected DSI row of the default record 36 with the given suspension flag.
QString dsiInsumo(int id, int ins, const QString& suspensao = QStringLiteral("N"))
{
    return QStringLiteral("%1|@|%2|INS1|1|0922222222||004|3,00000|<NULL>|220|0,0400000|220|0,0050000|220|0,0006000|%3")
        .arg(id).arg(ins).arg(suspensao);
}
// PRODUTO rows as stored, code and trimmed name.
const QString PRODUTO_PSP1 = QStringLiteral("PSP1|PRODUTO SEM PPB");
const QString PRODUTO_INS1 = QStringLiteral("INS1|INSUMO UM");
// Unit ids follow the order in which the restore adds units: in these data rows UN is added first
// and KG second.
const QString UNIDADES_UN_KG[] = {QStringLiteral("01|UN"), QStringLiteral("02|KG")};


const QString PRODUTO1 = QStringLiteral("PROD1|PRODUTO UM");
const QString PRODUTO2 = QStringLiteral("PROD2|PRODUTO DOIS");
const QString PRODUTO3 = QStringLiteral("PROD3|PRODUTO TRES");

} // namespace

// Every test function gets a fresh database, main form, fixed clock and message capture from init,
// released by cleanup, so no test sees another's rows.
class TesteItensMensal : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::BancoTeste> m_banco;
    // Main form whose panel restaura sets before each restore.
    std::unique_ptr<frmVUTKOR> m_principal;
    // Holds the clock at one fixed instant for the whole test.
    std::unique_ptr<teste::RelogioFixo> m_relogio;
    // Captures every message the restore shows, so tests compare its text, icon and title.
    std::unique_ptr<teste::Mensagens> m_mensagens;

    // Writes the content to 00001.txt in the test database's folder and restores it. Truncation
    // lets a second call in one test replace the first file; a failed open ends only this helper,
    // with the failure recorded.
    void restaura(const QByteArray& conteudo, const QString& painel = Modo::ImportarVUT)
    {
        const QString nome = QStringLiteral("00001.txt");
        QFile f(QDir(m_banco->pasta()).filePath(nome));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
        f.close();
        // Panel 1 gets the mode before the restore reads the file.
        m_principal->definePainel(1, painel);
        RestauraArquivoVUT(m_banco->pasta(), nome);
    }

    // Identifier of the most recently inserted declaration; empty when none exists, and then
    // retratoItens replaces nothing.
    static QString idDeclaracao()
    {
        const QStringList ids = teste::Consulta(QStringLiteral("SELECT ID_VUT_MICRO FROM VUT ORDER BY rowid DESC"));
        return ids.isEmpty() ? QString() : ids.first();
    }

    // Exactly one message with this text, and the last message's icon and title as given; icons
    // are compared through their text.
    void verificaParada(const QString& mensagem, plat::Icone icone, const QString& titulo)
    {
        QCOMPARE(m_mensagens->textos(), QStringList{mensagem});
        QCOMPARE(teste::TextoIcone(m_mensagens->ultima().icone), teste::TextoIcone(icone));
        QCOMPARE(m_mensagens->ultima().titulo, titulo);
    }

private slots:
    // The database comes first, before the form, clock and message capture are built on top of it.
    void init()
    {
        m_banco = std::make_unique<teste::BancoTeste>();
        m_principal = std::make_unique<frmVUTKOR>();
        m_relogio = std::make_unique<teste::RelogioFixo>(QDateTime(QDate(2009, 7, 15), QTime(10, 0)));
        m_mensagens = std::make_unique<teste::Mensagens>();
        // "NAO" by default; unidadesDaTabelaImportada sets "SIM" only around its own table import.
        vImportaTabela = QStringLiteral("NAO");
        // The two NCM codes the records use; any other, such as 99999999, stops a run with "NCM
        // não cadastrada".
        teste::Executa(QStringLiteral("INSERT INTO NCM_ITEM (CD_NCM_PRODUTO) VALUES ('12345678')"));
        teste::Executa(QStringLiteral("INSERT INTO NCM_ITEM (CD_NCM_PRODUTO) VALUES ('87654321')"));
    }
    // Released in the reverse order of init, the database last.
    void cleanup()
    {
        m_mensagens.reset();
        m_relogio.reset();
        m_principal.reset();
        m_banco.reset();
    }

    // Each record's rows, every column, read from lines built field by field.
    void registros_data()
    {
        // The item records that follow the four header records.
        QTest::addColumn<QList<QByteArray>>("itens");
        // Expected rows by table name; a table absent from the map must be empty.
        QTest::addColumn<Tabelas>("tabelas");

        // UN is the first unit added in these rows, so it gets id 01.
        const QString UN = QStringLiteral("01|UN");
        // One PE item with an NFA, a DI and a DSI: every document under destination 1, the DI with
        // its import-values row.
        QTest::newRow("PE com NFA, DI e DSI")
            << QList<QByteArray>{m11(Reg11{}), Reg12{}.bytes(), Reg13{}.bytes(), Reg14{}.bytes()}
            << Tabelas{{"ITEM_VUT_MEN", {pe(1)}},         {"DESTINO_ITEM_VUT_MEN", {destinoPE(1, 1)}},
                       {"JUST_DIF_ALIQ_PROD_VUT_MEN", {justVazia(1)}}, {"ITEM_NFA_PE_MEN", {nfa(1, 1)}},
                       {"ITEM_DI_PE_MEN", {di(1, 1)}},    {"ITEM_IMPORT_288_PE_MEN", {imp(1, 1)}},
                       {"ITEM_DSI_PE_MEN", {dsi(1, 1)}},  {"PRODUTO", {PRODUTO1}},
                       {"UNIDADE_MEDIDA", {UN}}};
        // The unit (688-707) cut to "UN " and extended with blanks: stored trimmed.
        QTest::newRow("11 de 690") << QList<QByteArray>{m11(Reg11{}).left(690)}
                                   << Tabelas{{"ITEM_VUT_MEN", {pe(1)}}, {"DESTINO_ITEM_VUT_MEN", {destinoPE(1, 1)}},
                                              {"JUST_DIF_ALIQ_PROD_VUT_MEN", {justVazia(1)}},
                                              {"PRODUTO", {PRODUTO1}}, {"UNIDADE_MEDIDA", {UN}}};
        {
            // The second record of the code adds a destination only; its name is still registered.
            Reg11 outro;
            // The second record's NCM, statistical quantity and justification are not stored: the
            // item row stays pe(1) and the justification empty.
            outro.ncm = "87654321";
            outro.nome = "OUTRO NOME";
            outro.qtEst = "00000000900000";
            // Destination 2 gets row 2 with 2,00000 from the tail, and the later record 12 goes
            // under it.
            outro.destino = "2";
            outro.justII = "JUSTIFICATIVA";
            outro.aliqII = "01000";
            QTest::newRow("um codigo em dois destinos")
                << QList<QByteArray>{m11(Reg11{}), m11(outro, "00000000200000", "KG"), Reg12{}.bytes()}
                << Tabelas{{"ITEM_VUT_MEN", {pe(1)}},
                           {"DESTINO_ITEM_VUT_MEN",
                            {destinoPE(1, 1), QStringLiteral("2|1|2|2,00000|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>")}},
                           {"JUST_DIF_ALIQ_PROD_VUT_MEN", {justVazia(1)}},
                           {"ITEM_NFA_PE_MEN", {nfa(1, 2)}},
                           {"PRODUTO", {QStringLiteral("PROD1|OUTRO NOME")}},
                           {"UNIDADE_MEDIDA", {UN, QStringLiteral("02|KG")}}};
            // The first record of the item decides its justification row.
            Reg11 comJust;
            // Stored trimmed beside "01000" read with two decimals: "1|II DIFERENTE|10,00||".
            comJust.justII = "  II DIFERENTE ";
            comJust.aliqII = "01000";
            comJust.aliqIPI = "00700"; // beside a blank justification: not taken
            // Same item, destination 3; its other justification is ignored.
            Reg11 segundo = comJust;
            segundo.destino = "3";
            segundo.justII = "OUTRA";
            QTest::newRow("justificativa decidida pelo primeiro registro")
                << QList<QByteArray>{m11(comJust), m11(segundo)}
                << Tabelas{{"ITEM_VUT_MEN", {pe(1)}},
                           {"DESTINO_ITEM_VUT_MEN", {destinoPE(1, 1), destinoPE(2, 1, QStringLiteral("3"))}},
                           {"JUST_DIF_ALIQ_PROD_VUT_MEN", {QStringLiteral("1|II DIFERENTE|10,00||")}},
                           {"PRODUTO", {PRODUTO1}},
                           {"UNIDADE_MEDIDA", {UN}}};
        }
        // Documents go to the latest record 11's destination, whatever came between.
        QTest::newRow("documentos depois de 11, 11, 21 e 41")
            << QList<QByteArray>{m11("PROD1", "1"), m11("PRODX", "2"), r21().bytes(), m41(), Reg12{}.bytes(),
                                 Reg13{}.bytes(), Reg14{}.bytes()}
            << Tabelas{{"ITEM_VUT_MEN", {pe(1), pe(2, QStringLiteral("PRODX")), pi(3), nacional(4)}},
                       {"DESTINO_ITEM_VUT_MEN", {destinoPE(1, 1), destinoPE(2, 2, QStringLiteral("2")), destinoPI(3, 3)}},
                       {"JUST_DIF_ALIQ_PROD_VUT_MEN", {justVazia(1), justVazia(2)}},
                       {"ITEM_NFA_PE_MEN", {nfa(1, 2)}},
                       {"ITEM_DI_PE_MEN", {di(1, 2)}},
                       {"ITEM_IMPORT_288_PE_MEN", {imp(1, 1)}},
                       {"ITEM_DSI_PE_MEN", {dsi(1, 2)}},
                       {"ITEM_VUT_MEN_PI_COM_PPB", {QStringLiteral("3|1234|1")}},
                       {"PRODUTO", {PRODUTO1, PRODUTO2, PRODUTO3, QStringLiteral("PRODX|PRODUTO UM")}},
                       {"UNIDADE_MEDIDA", {UN, QStringLiteral("02|KG"), QStringLiteral("03|PC")}}};
        {
            // Zeros give empty text, an issuer's CNPJ of zeros too (the CNPJ check refuses it, so
            // it is one left blank); a DI under "N" still has its import-values row; the last
            // field of a short 13 or 14 is a blank. The first DI, suspended, has its values open:
            // its freight and insurance of zeros are the 0 the page keeps for them.
            Reg13 d;
            // Zeros in the DI number give an empty column; the old-form number keeps its zeros as
            // text.
            d.di = zeros(10);
            d.diAntiga = "000000000012345";
            d.dl288 = "N";
            d.qt = zeros(14);
            d.vlUnit = zeros(20);
            d.moeda = "000";
            d.frete = zeros(20);
            d.moedaFrete = "000";
            d.seguro = zeros(20);
            d.moedaSeguro = "000";
            d.total = zeros(15);
            Reg14 s;
            s.dsi = zeros(10);
            s.dsiAntiga = "000000000000077";
            s.bem = "000";
            s.qt = zeros(14);
            s.vlUnit = zeros(20);
            s.moeda = "000";
            s.frete = zeros(20);
            s.moedaFrete = "000";
            s.seguro = zeros(20);
            s.moedaSeguro = "000";
            // The issuer's CNPJ of zeros is stored empty.
            Reg12 b;
            b.cnpj = zeros(14);
            b.qt = zeros(14);
            b.vlUnit = zeros(20);
            b.total = zeros(15);
            // The DI record appears twice, the second cut to 132 so its last field reads as a
            // blank and its row ends in " ".
            QTest::newRow("zeros, DI sob N, 13 de 132 e 14 de 113")
                << QList<QByteArray>{m11(Reg11{}), b.bytes(), d.bytes(), d.bytes().left(132), s.bytes().left(113)}
                << Tabelas{{"ITEM_VUT_MEN", {pe(1)}},
                           {"DESTINO_ITEM_VUT_MEN", {destinoPE(1, 1)}},
                           {"JUST_DIF_ALIQ_PROD_VUT_MEN", {justVazia(1)}},
                           {"ITEM_NFA_PE_MEN",
                            {QStringLiteral("1|1|000456|A1   |002|01072009|102||S|N||<NULL>|||<NULL>")}},
                           {"ITEM_DI_PE_MEN",
                            {QStringLiteral("1|1||000000000012345|001|02|N|N||<NULL>|S"),
                             QStringLiteral("2|1||000000000012345|001|02|N|N||<NULL>| ")}},
                           {"ITEM_IMPORT_288_PE_MEN",
                            {QStringLiteral("1|1|||<NULL>||0,0000000|<NULL>||0,0000000|<NULL>|"),
                             QStringLiteral("2|2|||<NULL>|||<NULL>|||<NULL>|")}},
                           {"ITEM_DSI_PE_MEN", {QStringLiteral("1|1||000000000000077|||<NULL>||||||| ")}},
                           {"PRODUTO", {PRODUTO1}},
                           {"UNIDADE_MEDIDA", {UN}}};
        }
        {
            // Where the page keeps a 0, the file's zeros are that 0: a rate beside its
            // justification, the freight and insurance of open values (a Decreto-Lei DI without
            // obsolescence, a suspended DSI), an obsolete DI's total, a DCR's coefficient. Beside
            // no justification, under closed values and for a DCR-E, zeros stay empty.
            Reg11 r;
            // Both rates stay at the default zeros, stored 0,00 because each has its
            // justification.
            r.justII = "II ZERO";
            r.justIPI = "IPI ZERO";
            // "aberta" has no suspension: DI row 1 with freight and insurance 0,0000000 and an
            // empty total.
            Reg13 aberta;
            aberta.suspensao = "N";
            aberta.frete = zeros(20);
            aberta.moedaFrete = "000";
            aberta.seguro = zeros(20);
            aberta.moedaSeguro = "000";
            aberta.total = zeros(15);
            // The obsolete copy stores its total of zeros as 0,00 and its freight and insurance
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
            // DCR number 5678 with a coefficient of zeros: "2|5678|2" and 0,00 in place of 45,50
            // in its destination row.
            Reg21 dcr = r21();
            dcr.dcre = zeros(10);
            dcr.dcr = "000005678";
            dcr.coeficiente = zeros(5);
            // The default DCR-E with a coefficient of zeros: "3|1234|1" and an empty coefficient
            // column.
            Reg21 dcre = r21();
            dcre.coeficiente = zeros(5);
            QTest::newRow("zeros que a pagina guarda")
                << QList<QByteArray>{m11(r), aberta.bytes(), obsoleta.bytes(), suspensa.bytes(), semSuspensao.bytes(),
                                     dcr.bytes(), dcre.bytes()}
                << Tabelas{{"ITEM_VUT_MEN", {pe(1), pi(2), pi(3)}},
                           {"DESTINO_ITEM_VUT_MEN",
                            {destinoPE(1, 1), QString(destinoPI(2, 2)).replace(QStringLiteral("|45,50|"), QStringLiteral("|0,00|")),
                             QString(destinoPI(3, 3)).replace(QStringLiteral("|45,50|"), QStringLiteral("||"))}},
                           {"JUST_DIF_ALIQ_PROD_VUT_MEN", {QStringLiteral("1|II ZERO|0,00|IPI ZERO|0,00")}},
                           {"ITEM_DI_PE_MEN",
                            {QStringLiteral("1|1|0912345678||001|02|S|N|2,00000|<NULL>|N"),
                             QStringLiteral("2|1|0912345678||001|02|S|S|2,00000|<NULL>|N")}},
                           {"ITEM_IMPORT_288_PE_MEN",
                            {QStringLiteral("1|1|220|0,0100000|<NULL>||0,0000000|<NULL>||0,0000000|<NULL>|"),
                             QStringLiteral("2|2|220|0,0100000|<NULL>|||<NULL>|||<NULL>|0,00")}},
                           {"ITEM_DSI_PE_MEN",
                            {QStringLiteral("1|1|0987654321||003|3,00000|<NULL>|220|0,0400000||0,0000000||0,0000000|S"),
                             QStringLiteral("2|1|0987654321||003|3,00000|<NULL>|220|0,0400000|||||N")}},
                           {"ITEM_VUT_MEN_PI_COM_PPB", {QStringLiteral("2|5678|2"), QStringLiteral("3|1234|1")}},
                           {"PRODUTO", {PRODUTO1, PRODUTO2}},
                           {"UNIDADE_MEDIDA", {QStringLiteral("01|UN"), QStringLiteral("02|KG")}}};
        }
        {
            // DCR-E of zeros with DCR 5678 is stored "5678|2"; the plain r21 gives "1234|1".
            Reg21 dcr = r21();
            dcr.dcre = zeros(10);
            dcr.dcr = "000005678";
            // With both numbers set the DCR wins: row 3 is "5678|2" like the DCR-only record.
            Reg21 ambos = dcr;
            ambos.dcre = "0000001234";
            // Neither number: an empty pair, and destination "0" is stored as an empty local.
            Reg21 nenhum = dcr;
            nenhum.dcr = zeros(9);
            nenhum.destino = "0";
            QTest::newRow("21: DCR-E, DCR, ambos, nenhum, um codigo, destino 0")
                << QList<QByteArray>{r21().bytes(), dcr.bytes(), ambos.bytes(), nenhum.bytes()}
                << Tabelas{{"ITEM_VUT_MEN", {pi(1), pi(2), pi(3), pi(4)}},
                           {"DESTINO_ITEM_VUT_MEN",
                            {destinoPI(1, 1), destinoPI(2, 2), destinoPI(3, 3), destinoPI(4, 4, QString())}},
                           {"ITEM_VUT_MEN_PI_COM_PPB",
                            {QStringLiteral("1|1234|1"), QStringLiteral("2|5678|2"), QStringLiteral("3|5678|2"),
                             QStringLiteral("4||")}},
                           {"PRODUTO", {PRODUTO2}},
                           {"UNIDADE_MEDIDA", {QStringLiteral("01|KG")}}};
        }
        {
            // A record 41 with the code of an existing PE item gets its own item row; the product
            // keeps the name from record 11.
            Reg41 mesmo;
            mesmo.codigo = "PROD1";
            // Leading blanks in the code and blanks around the unit are trimmed: the item is PROD3
            // with unit PC.
            Reg41 brancos;
            brancos.codigo = "  PROD3";
            brancos.unidade = " PC  ";
            // The last record 11 repeats PROD1 and adds destination row 2 to item 1, even after
            // three records 41.
            QTest::newRow("PE e 100% nacional de um codigo; 41 repetido")
                << QList<QByteArray>{m11(Reg11{}), m41(mesmo), m41(), m41(brancos), m11(Reg11{})}
                << Tabelas{{"ITEM_VUT_MEN", {pe(1), nacional(2, QStringLiteral("PROD1")), nacional(3), nacional(4)}},
                           {"DESTINO_ITEM_VUT_MEN", {destinoPE(1, 1), destinoPE(2, 1)}},
                           {"JUST_DIF_ALIQ_PROD_VUT_MEN", {justVazia(1)}},
                           {"PRODUTO", {QStringLiteral("PROD1|PRODUTO UM"), PRODUTO3}},
                           {"UNIDADE_MEDIDA", {UN, QStringLiteral("02|PC")}}};
        }
        {
            // Codes, dates and flags of the wrong kind are stored as read (a number that is no
            // number stops the run: see falhas).
            Reg11 r;
            // Destination "7" is stored as given.
            r.destino = "7";
            Reg11 branco;
            branco.codigo = "PROD9";
            // A blank destination is stored as " ".
            branco.destino = " ";
            Reg12 n;
            // Flag X is stored as read.
            n.dl288 = "X";
            // The file's date "20091399" becomes "99132009": the day-first order is rebuilt
            // without checking the date.
            n.data = "20091399";
            // Record 21 with destination "7", stored in its destination row like record 11's.
            Reg21 p = r21();
            p.destino = "7";
            QTest::newRow("campos de tipo errado")
                << QList<QByteArray>{m11(r), n.bytes(), m11(branco), p.bytes()}
                << Tabelas{{"ITEM_VUT_MEN", {pe(1), pe(2, QStringLiteral("PROD9")), pi(3)}},
                           {"DESTINO_ITEM_VUT_MEN",
                            {destinoPE(1, 1, QStringLiteral("7")), destinoPE(2, 2, QStringLiteral(" ")),
                             destinoPI(3, 3, QStringLiteral("7"))}},
                           {"JUST_DIF_ALIQ_PROD_VUT_MEN", {justVazia(1), justVazia(2)}},
                           {"ITEM_NFA_PE_MEN",
                            {QStringLiteral("1|1|000456|A1   |002|99132009|102|11222333000144|X|N|123,45|<NULL>|1,2345678|1,00000|<NULL>")}},
                           {"ITEM_VUT_MEN_PI_COM_PPB", {QStringLiteral("3|1234|1")}},
                           {"PRODUTO", {PRODUTO1, PRODUTO2, QStringLiteral("PROD9|PRODUTO UM")}},
                           {"UNIDADE_MEDIDA", {UN, QStringLiteral("02|KG")}}};
        }
        {
            // Apostrophes reach the statements as values, never as SQL.
            Reg11 r;
            // Quotes in code, name, justification and unit are stored unchanged.
            r.codigo = "P'1";
            r.nome = "D'AGUA";
            r.justIPI = "IPI D'AGUA";
            // "00150" with two decimals is the 1,50 of the justification row.
            r.aliqIPI = "00150";
            // The first record gives the item its unit M'2; the second's UN is still added as unit
            // 02.
            QTest::newRow("apostrofos") << QList<QByteArray>{m11(r, "00000000100000", "M'2"), m11(r)}
                                        << Tabelas{{"ITEM_VUT_MEN",
                                                    {QStringLiteral("1|@|P'1|%1|12345678|M'2|<NULL>|1|<NULL>|0,00500|<NULL>")
                                                         .arg(n45(QStringLiteral("D'AGUA")))}},
                                                   {"DESTINO_ITEM_VUT_MEN", {destinoPE(1, 1), destinoPE(2, 1)}},
                                                   {"JUST_DIF_ALIQ_PROD_VUT_MEN", {QStringLiteral("1|||IPI D'AGUA|1,50")}},
                                                   {"PRODUTO", {QStringLiteral("P'1|D'AGUA")}},
                                                   {"UNIDADE_MEDIDA", {QStringLiteral("01|M'2"), QStringLiteral("02|UN")}}};
        }
    }
    // Runs each data row: restore, expect one message, the import report, then compare every
    // table.
    void registros()
    {
        QFETCH(QList<QByteArray>, itens);
        QFETCH(Tabelas, tabelas);
        // Default month 200907.
        restaura(mensalCom(itens));
        QCOMPARE(m_mensagens->quantidade(), 1);
        QVERIFY2(m_mensagens->ultima().texto.startsWith(QStringLiteral("Relatório da importação:")),
                 qPrintable(m_mensagens->ultima().texto));
        // The declaration identifier becomes "@" so the expected rows need not know it.
        QCOMPARE(retratoItens(idDeclaracao()), esperado(tabelas));
    }

    // PI sem PPB products, their insumos and the insumos' documents, every column.
    void registrosPIsemPPB_data()
    {
        QTest::addColumn<QList<QByteArray>>("itens");
        QTest::addColumn<Tabelas>("tabelas");

        // UN from record 31, KG from record 32.
        const QStringList UN_KG{UNIDADES_UN_KG[0], UNIDADES_UN_KG[1]};
        const QStringList PRODUTOS{PRODUTO_INS1, PRODUTO_PSP1};
        // Slots 1 and 3 carry quantities: two destination rows, 1,00000 and 2,50000.
        QTest::newRow("31 com destinos 1 e 3")
            << QList<QByteArray>{m31(vagas({{"1", Q1}, {"2", Z14}, {"3", Q2}, {"4", Z14}}))}
            << Tabelas{{"ITEM_VUT_MEN", {itemSemPPB(1)}},
                       {"DESTINO_ITEM_VUT_MEN", {destinoSemPPB(1, 1, "1"), destinoSemPPB(2, 1, "3", "2,50000")}},
                       {"PRODUTO", {PRODUTO_PSP1}},
                       {"UNIDADE_MEDIDA", {UNIDADES_UN_KG[0]}}};
        // Another slot's number, a blank: no row and no message; such a slot is not read, letters
        // and all.
        QTest::newRow("31: codigo de outro slot, branco, letras")
            << QList<QByteArray>{m31(vagas({{"2", Q1}, {" ", Q2}, {"1", "ABC00000000100"}, {"4", Q2}}))}
            << Tabelas{{"ITEM_VUT_MEN", {itemSemPPB(1)}},
                       {"DESTINO_ITEM_VUT_MEN", {destinoSemPPB(1, 1, "4", "2,50000")}},
                       {"PRODUTO", {PRODUTO_PSP1}},
                       {"UNIDADE_MEDIDA", {UNIDADES_UN_KG[0]}}};
        // First 31: zero quantity, a slot holding another slot's code, code 0 and a blank quantity
        // give no destination, yet the item is stored; the second m31 is item 2 with destination
        // row 1.
        QTest::newRow("31 sem destinos, e cada 31 um item")
            << QList<QByteArray>{m31(vagas({{"1", Z14}, {"1", Q1}, {"0", Q1}, {"4", "              "}})), m31()}
            << Tabelas{{"ITEM_VUT_MEN", {itemSemPPB(1), itemSemPPB(2)}},
                       {"DESTINO_ITEM_VUT_MEN", {destinoSemPPB(1, 2, "1")}},
                       {"PRODUTO", {PRODUTO_PSP1}},
                       {"UNIDADE_MEDIDA", {UNIDADES_UN_KG[0]}}};
        // The owner's code is shorter than its field: found trimmed.
        QTest::newRow("31 a 36")
            << QList<QByteArray>{m31(), m32(), m33(), m34(), m35(), m36()}
            << Tabelas{{"ITEM_VUT_MEN", {itemSemPPB(1)}},
                       {"DESTINO_ITEM_VUT_MEN", {destinoSemPPB(1, 1, "1")}},
                       {"INSUMO_ITEM_VUT_MEN", {insumo(1, 1)}},
                       {"JUST_DIF_ALIQ_INS_VUT_MEN", {QStringLiteral("1||||")}},
                       {"INSUMO_VUT", {totalInsumo()}},
                       {"ITEM_NFA_INS_MEN", {nfaInsumo(1, 1)}},
                       {"ITEM_DI_INS_MEN", {diInsumo(1, 1)}},
                       {"ITEM_IMPORT_288_INS_MEN", {impInsumo(1, 1)}},
                       {"ITEM_DSI_INS_MEN", {dsiInsumo(1, 1)}},
                       {"PRODUTO", PRODUTOS},
                       {"UNIDADE_MEDIDA", UN_KG}};
        // The insumo goes under the record 21 item; with no record 33 there is no justification or
        // total row.
        QTest::newRow("32 depois de 21: sob o item PI com PPB")
            << QList<QByteArray>{r21().bytes(), m32("PROD2")}
            << Tabelas{{"ITEM_VUT_MEN", {pi(1)}},
                       {"DESTINO_ITEM_VUT_MEN", {destinoPI(1, 1)}},
                       {"ITEM_VUT_MEN_PI_COM_PPB", {QStringLiteral("1|1234|1")}},
                       {"INSUMO_ITEM_VUT_MEN", {insumo(1, 1)}},
                       {"PRODUTO", {PRODUTO_INS1, PRODUTO2}},
                       {"UNIDADE_MEDIDA", {QStringLiteral("01|KG")}}};
        {
            // One justification row, from the first record 33 even when empty; one total, from
            // the first that carries one.
            Reg33 comJust;
            comJust.destino = "2";
            comJust.total = "00000009900000";
            comJust.justII = "OUTRA";
            comJust.aliqII = "01000";
            // Justification row from the first record 33, which has none; total 10,00000 from it
            // too, not the 99,00000 of comJust.
            QTest::newRow("tres 33 de um insumo")
                << QList<QByteArray>{m31(vagas({{"1", Q1}, {"2", Q1}, {"3", Q1}, {"4", Z14}})), m32(), m33("1"),
                                     comJust.bytes(), m33("3")}
                << Tabelas{{"ITEM_VUT_MEN", {itemSemPPB(1)}},
                           {"DESTINO_ITEM_VUT_MEN",
                            {destinoSemPPB(1, 1, "1"), destinoSemPPB(2, 1, "2"), destinoSemPPB(3, 1, "3")}},
                           {"INSUMO_ITEM_VUT_MEN", {insumo(1, 1)}},
                           {"JUST_DIF_ALIQ_INS_VUT_MEN", {QStringLiteral("1||||")}},
                           {"INSUMO_VUT", {totalInsumo()}},
                           {"PRODUTO", PRODUTOS},
                           {"UNIDADE_MEDIDA", UN_KG}};
            // The rate goes only beside its justification.
            Reg33 primeira;
            primeira.item = "000";
            primeira.justIPI = "  IPI DIFERENTE ";
            primeira.aliqIPI = "00700";
            primeira.aliqII = "01500";
            Reg33 comTotal = primeira;
            comTotal.total = "00000000420000";
            // The first total of zeros is skipped and comTotal's 4,20000 taken; the third's
            // 9,90000 is ignored, and the justification is from the empty first record.
            QTest::newRow("33: total de zeros, depois outro com total; justificativa do primeiro")
                << QList<QByteArray>{m31(), m32(), m33("1", Z14), comTotal.bytes(), m33("2", "00000000990000")}
                << Tabelas{{"ITEM_VUT_MEN", {itemSemPPB(1)}},
                           {"DESTINO_ITEM_VUT_MEN", {destinoSemPPB(1, 1, "1")}},
                           {"INSUMO_ITEM_VUT_MEN", {insumo(1, 1)}},
                           {"JUST_DIF_ALIQ_INS_VUT_MEN", {QStringLiteral("1||||")}},
                           {"INSUMO_VUT", {totalInsumo(QStringLiteral("4,20000"))}},
                           {"PRODUTO", PRODUTOS},
                           {"UNIDADE_MEDIDA", UN_KG}};
            // IPI justification trimmed with rate 7,00; the II rate "01500" is dropped because the
            // II justification is blank.
            QTest::newRow("33 com justificativa primeiro")
                << QList<QByteArray>{m31(), m32(), primeira.bytes(), m33()}
                << Tabelas{{"ITEM_VUT_MEN", {itemSemPPB(1)}},
                           {"DESTINO_ITEM_VUT_MEN", {destinoSemPPB(1, 1, "1")}},
                           {"INSUMO_ITEM_VUT_MEN", {insumo(1, 1)}},
                           {"JUST_DIF_ALIQ_INS_VUT_MEN", {QStringLiteral("1|||IPI DIFERENTE|7,00")}},
                           {"INSUMO_VUT", {totalInsumo()}},
                           {"PRODUTO", PRODUTOS},
                           {"UNIDADE_MEDIDA", UN_KG}};
        }
        {
            // Where the page keeps a 0, the file's zeros are that 0: a rate beside its
            // justification, the freight and insurance of a DI under the Decreto-Lei or the
            // suspension and of a suspended DSI. Under neither flag they stay empty.
            Reg33 comJust;
            // Both justifications with rates of zeros: stored 0,00 each.
            comJust.item = "000";
            comJust.justII = "II ZERO";
            comJust.justIPI = "IPI ZERO";
            // DI with suspension "N" but the Decreto-Lei flag at its default: freight and
            // insurance stored 0,0000000.
            Reg35 decreto;
            decreto.suspensao = "N";
            decreto.frete = zeros(20);
            decreto.moedaFrete = "000";
            decreto.seguro = zeros(20);
            decreto.moedaSeguro = "000";
            // Decreto-Lei flag "N" but suspended: still 0,0000000.
            Reg35 suspensa = decreto;
            suspensa.dl288 = "N";
            suspensa.suspensao = "S";
            suspensa.adicao = "004";
            // Neither flag: freight and insurance empty.
            Reg35 fechada = suspensa;
            fechada.suspensao = "N";
            fechada.adicao = "005";
            // Suspended DSI: freight and insurance 0,0000000.
            Reg36 s36;
            s36.suspensao = "S";
            s36.frete = zeros(20);
            s36.moedaFrete = "000";
            s36.seguro = zeros(20);
            s36.moedaSeguro = "000";
            QTest::newRow("zeros que a pagina guarda")
                << QList<QByteArray>{m31(), m32(), comJust.bytes(), m35(decreto), m35(suspensa), m35(fechada), m36(s36)}
                << Tabelas{{"ITEM_VUT_MEN", {itemSemPPB(1)}},
                           {"DESTINO_ITEM_VUT_MEN", {destinoSemPPB(1, 1, "1")}},
                           {"INSUMO_ITEM_VUT_MEN", {insumo(1, 1)}},
                           {"JUST_DIF_ALIQ_INS_VUT_MEN", {QStringLiteral("1|II ZERO|0,00|IPI ZERO|0,00")}},
                           {"INSUMO_VUT", {totalInsumo()}},
                           {"ITEM_DI_INS_MEN",
                            {diInsumo(1, 1, QStringLiteral("INSUMO UM"), QStringLiteral("N")),
                             QString(diInsumo(2, 1, QStringLiteral("INSUMO UM"), QStringLiteral("S")))
                                 .replace(QStringLiteral("|002|03|S|"), QStringLiteral("|004|03|N|")),
                             QString(diInsumo(3, 1, QStringLiteral("INSUMO UM"), QStringLiteral("N")))
                                 .replace(QStringLiteral("|002|03|S|"), QStringLiteral("|005|03|N|"))}},
                           {"ITEM_IMPORT_288_INS_MEN",
                            {QStringLiteral("1|1|220|0,0100000|<NULL>||0,0000000|<NULL>||0,0000000|<NULL>"),
                             QStringLiteral("2|2|220|0,0100000|<NULL>||0,0000000|<NULL>||0,0000000|<NULL>"),
                             QStringLiteral("3|3|220|0,0100000|<NULL>|||<NULL>|||<NULL>")}},
                           {"ITEM_DSI_INS_MEN",
                            {QStringLiteral("1|@|1|INS1|1|0922222222||004|3,00000|<NULL>|220|0,0400000||0,0000000||0,0000000|S")}},
                           {"PRODUTO", PRODUTOS},
                           {"UNIDADE_MEDIDA", UN_KG}};
        }
        {
            // The unit value only under "S"; the name of the latest record 32 in its 45
            // characters, the code and destination from the document itself; short lines end
            // in a blank; zeros in the bem stay.
            Reg34 n;
            // Record 34 under "N": its unit value column is empty.
            n.dl288 = "N";
            Reg34 branco;
            // A blank flag is stored as " ", the document under destination 2.
            branco.dl288 = " ";
            Reg35 outro;
            outro.suspensao = "N";
            Reg36 zeros36;
            zeros36.dsi = zeros(10);
            zeros36.dsiAntiga = "000000000000077";
            zeros36.bem = "000";
            // The documents go under insumo 2, the latest record 32, though their tails name INS1,
            // which is what their rows store; the DI takes the name of that insumo.
            QTest::newRow("34 sob N, 35 com o nome do ultimo 32, 35 de 132, 36 de 129, bem zero")
                << QList<QByteArray>{m31(), m32(), m32("PSP1", "INS2", "SEGUNDO INSUMO"), m34(n), m34(branco, "2"),
                                     m35(outro), m35().left(132), m36().left(129), m36(zeros36)}
                << Tabelas{{"ITEM_VUT_MEN", {itemSemPPB(1)}},
                           {"DESTINO_ITEM_VUT_MEN", {destinoSemPPB(1, 1, "1")}},
                           {"INSUMO_ITEM_VUT_MEN", {insumo(1, 1), insumo(2, 1, QStringLiteral("INS2"), QStringLiteral("SEGUNDO INSUMO"))}},
                           {"ITEM_NFA_INS_MEN",
                            {QString(nfaInsumo(1, 2, QStringLiteral("1"), QString())).replace(QStringLiteral("|S|"), QStringLiteral("|N|")),
                             QString(nfaInsumo(2, 2, QStringLiteral("2"), QString())).replace(QStringLiteral("|S|"), QStringLiteral("| |"))}},
                           {"ITEM_DI_INS_MEN",
                            {diInsumo(1, 2, QStringLiteral("SEGUNDO INSUMO"), QStringLiteral("N")),
                             diInsumo(2, 2, QStringLiteral("SEGUNDO INSUMO"), QStringLiteral(" "))}},
                           {"ITEM_IMPORT_288_INS_MEN", {impInsumo(1, 1), impInsumo(2, 2)}},
                           {"ITEM_DSI_INS_MEN",
                            {dsiInsumo(1, 2, QStringLiteral(" ")),
                             QStringLiteral("2|@|2|INS1|1||000000000000077|000|3,00000|<NULL>|220|0,0400000|220|0,0050000|220|0,0006000|N")}},
                           {"PRODUTO", {PRODUTO_INS1, QStringLiteral("INS2|SEGUNDO INSUMO"), PRODUTO_PSP1}},
                           {"UNIDADE_MEDIDA", UN_KG}};
        }
        {
            // The writer repeats an insumo's documents under every product sharing it at their
            // destination: stored once, under the first product's insumo row. A document that
            // differs is stored; equal documents under one insumo row are all stored.
            Reg34 diferente;
            // Only the number differs, so this NFA is a new row under the second product's insumo.
            diferente.numero = "000790";
            const QList<QByteArray> documentos{m34(), m34(), m35(), m36()};
            // The second product's documents equal the first's and are dropped; the duplicated
            // record 34 under the first insumo gives two NFA rows.
            QTest::newRow("documentos compartilhados entre produtos")
                << (QList<QByteArray>{m31(), m32(), m33()} + documentos
                    + QList<QByteArray>{m31(vagas({{"1", Q1}, {"2", Z14}, {"3", Z14}, {"4", Z14}}), "PSP2"), m32("PSP2"), m33()}
                    + documentos + QList<QByteArray>{m34(diferente)})
                << Tabelas{{"ITEM_VUT_MEN", {itemSemPPB(1), itemSemPPB(2, QStringLiteral("PSP2"))}},
                           {"DESTINO_ITEM_VUT_MEN", {destinoSemPPB(1, 1, "1"), destinoSemPPB(2, 2, "1")}},
                           {"INSUMO_ITEM_VUT_MEN", {insumo(1, 1), insumo(2, 2)}},
                           {"JUST_DIF_ALIQ_INS_VUT_MEN", {QStringLiteral("1||||"), QStringLiteral("2||||")}},
                           {"INSUMO_VUT", {totalInsumo()}},
                           {"ITEM_NFA_INS_MEN",
                            {nfaInsumo(1, 1), nfaInsumo(2, 1), QString(nfaInsumo(3, 2)).replace(QStringLiteral("000789"), QStringLiteral("000790"))}},
                           {"ITEM_DI_INS_MEN", {diInsumo(1, 1)}},
                           {"ITEM_IMPORT_288_INS_MEN", {impInsumo(1, 1)}},
                           {"ITEM_DSI_INS_MEN", {dsiInsumo(1, 1)}},
                           {"PRODUTO", {PRODUTO_INS1, PRODUTO_PSP1, QStringLiteral("PSP2|PRODUTO SEM PPB")}},
                           {"UNIDADE_MEDIDA", UN_KG}};
            // Another destination or another insumo code is another document.
            QTest::newRow("documentos iguais em outro destino ou de outro codigo")
                << QList<QByteArray>{m31(vagas({{"1", Q1}, {"2", Q1}, {"3", Z14}, {"4", Z14}})), m32(), m33(), m36(),
                                     m31(vagas({{"1", Q1}, {"2", Q1}, {"3", Z14}, {"4", Z14}}), "PSP2"), m32("PSP2"),
                                     m36({}, "2"), m36({}, "1", "INS9")}
                << Tabelas{{"ITEM_VUT_MEN", {itemSemPPB(1), itemSemPPB(2, QStringLiteral("PSP2"))}},
                           {"DESTINO_ITEM_VUT_MEN",
                            {destinoSemPPB(1, 1, "1"), destinoSemPPB(2, 1, "2"), destinoSemPPB(3, 2, "1"), destinoSemPPB(4, 2, "2")}},
                           {"INSUMO_ITEM_VUT_MEN", {insumo(1, 1), insumo(2, 2)}},
                           {"JUST_DIF_ALIQ_INS_VUT_MEN", {QStringLiteral("1||||")}},
                           {"INSUMO_VUT", {totalInsumo()}},
                           {"ITEM_DSI_INS_MEN",
                            {dsiInsumo(1, 1), QString(dsiInsumo(2, 2)).replace(QStringLiteral("|INS1|1|"), QStringLiteral("|INS1|2|")),
                             QString(dsiInsumo(3, 2)).replace(QStringLiteral("|INS1|"), QStringLiteral("|INS9|"))}},
                           {"PRODUTO", {PRODUTO_INS1, PRODUTO_PSP1, QStringLiteral("PSP2|PRODUTO SEM PPB")}},
                           {"UNIDADE_MEDIDA", UN_KG}};
        }
        {
            // Apostrophes reach the statements as values, never as SQL, also in the lookups of
            // the insumo's justification and total.
            Reg33 j;
            // Quotes in the insumo code and justification; the record is given twice so the second
            // lookup finds the first's row.
            j.item = "000";
            j.codigo = "I'NS";
            j.justII = "D'AGUA";
            j.aliqII = "00100";
            QTest::newRow("apostrofos")
                << QList<QByteArray>{m31(vagas({{"1", Q1}, {"2", Z14}, {"3", Z14}, {"4", Z14}}), "P'SP"),
                                     m32("P'SP", "I'NS", "D'AGUA"), j.bytes(), j.bytes(), m34({}, "1", "I'NS"),
                                     m35({}, "1", "I'NS")}
                << Tabelas{{"ITEM_VUT_MEN", {itemSemPPB(1, QStringLiteral("P'SP"))}},
                           {"DESTINO_ITEM_VUT_MEN", {destinoSemPPB(1, 1, "1")}},
                           {"INSUMO_ITEM_VUT_MEN", {insumo(1, 1, QStringLiteral("I'NS"), QStringLiteral("D'AGUA"))}},
                           {"JUST_DIF_ALIQ_INS_VUT_MEN", {QStringLiteral("1|D'AGUA|1,00||")}},
                           {"INSUMO_VUT", {totalInsumo(QStringLiteral("10,00000"), QStringLiteral("I'NS"))}},
                           {"ITEM_NFA_INS_MEN", {QString(nfaInsumo(1, 1)).replace(QStringLiteral("|INS1|"), QStringLiteral("|I'NS|"))}},
                           {"ITEM_DI_INS_MEN",
                            {QString(diInsumo(1, 1, QStringLiteral("D'AGUA"))).replace(QStringLiteral("|INS1|"), QStringLiteral("|I'NS|"))}},
                           {"ITEM_IMPORT_288_INS_MEN", {impInsumo(1, 1)}},
                           {"PRODUTO", {QStringLiteral("I'NS|D'AGUA"), QStringLiteral("P'SP|PRODUTO SEM PPB")}},
                           {"UNIDADE_MEDIDA", UN_KG}};
        }
    }
    // Reuses registros, whose QFETCH reads this function's data rows with the same columns.
    void registrosPIsemPPB() { registros(); }

    // A record that fails stops the run with its message and leaves nothing of the file.
    void falhas_data()
    {
        QTest::addColumn<QList<QByteArray>>("itens");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("comIcone");
        // Record 11 before each failing record, so the failing one is the sixth of the file.
        const QByteArray antes = m11(Reg11{}); // line 5
        // Message of a failure at the sixth record.
        auto erro = [](const char* texto) { return QStringLiteral("Erro no 6º registro ") + QString::fromUtf8(texto); };
        // NCM 99999999 is not in NCM_ITEM; a new code and unit would be added if the stop did not
        // undo them.
        Reg11 semNcm;
        semNcm.ncm = "99999999";
        semNcm.codigo = "NOVO";
        // Blank NCM on record 41 is not found either.
        Reg41 semNcm41;
        semNcm41.ncm = "        ";
        semNcm41.codigo = "NOVO";
        // One byte past a full record 11 of 707 bytes.
        QTest::newRow("11 com 708") << QList<QByteArray>{antes, m11(Reg11{}) + " "}
                                    << erro("(registro 11) - Tamanho inválido!") << true;
        QTest::newRow("11 sem NCM") << QList<QByteArray>{antes, m11(semNcm, "00000000100000", "NOVA")}
                                    << erro("(registro 11) - NCM não cadastrada!") << true;
        // Record 12 is rejected one byte short, unlike records 13 and 14 that the data rows accept
        // cut short.
        QTest::newRow("12 com 92") << QList<QByteArray>{antes, Reg12{}.bytes().left(92)}
                                   << erro("(registro 12) - Tamanho inválido!") << true;
        QTest::newRow("12 com 94") << QList<QByteArray>{antes, Reg12{}.bytes() + "0"}
                                   << erro("(registro 12) - Tamanho inválido!") << true;
        QTest::newRow("13 com 134") << QList<QByteArray>{antes, Reg13{}.bytes() + " "}
                                    << erro("(registro 13) - Tamanho inválido!") << true;
        QTest::newRow("14 com 115") << QList<QByteArray>{antes, Reg14{}.bytes() + " "}
                                    << erro("(registro 14) - Tamanho inválido!") << true;
        QTest::newRow("21 com 197") << QList<QByteArray>{antes, r21().bytes().left(197)}
                                    << erro("(registro 21) - Tamanho inválido!") << true;
        QTest::newRow("21 com 199") << QList<QByteArray>{antes, r21().bytes() + "0"}
                                    << erro("(registro 21) - Tamanho inválido!") << true;
        QTest::newRow("41 com 183") << QList<QByteArray>{antes, m41().left(183)}
                                    << erro("(registro 41) - Tamanho inválido!") << true;
        QTest::newRow("41 com 185") << QList<QByteArray>{antes, m41() + "0"}
                                    << erro("(registro 41) - Tamanho inválido!") << true;
        QTest::newRow("41 sem NCM") << QList<QByteArray>{antes, m41(semNcm41)}
                                    << erro("(registro 41) - NCM não cadastrada!") << true;
        // An amount whose digits stop at a letter is no number: the run stops at its column
        // instead of storing it as zero.
        Reg11 letrasNaEstatistica;
        // Letters inside the statistical quantity, column 625 of the record.
        letrasNaEstatistica.qtEst = "0000000ABC0000";
        Reg21 letrasNoDestino = r21();
        // Letters inside record 21's quantity per destination.
        letrasNoDestino.qtDestino = "00000000ABC000";
        QTest::newRow("11 com letras na quantidade estatistica")
            << QList<QByteArray>{antes, m11(letrasNaEstatistica)}
            << erro("(registro 11) - Campo numérico inválido na coluna 625!") << true;
        QTest::newRow("11 com letras na quantidade do destino")
            << QList<QByteArray>{antes, m11(Reg11{}, "00000000X00000")}
            << erro("(registro 11) - Campo numérico inválido na coluna 674!") << true;
        QTest::newRow("21 com letras na quantidade do destino")
            << QList<QByteArray>{antes, letrasNoDestino.bytes()}
            << erro("(registro 21) - Campo numérico inválido na coluna 125!") << true;
        // Letters in a read slot's quantity stop the run; in an unread slot they do not.
        QTest::newRow("31 com letras na quantidade de um destino")
            << QList<QByteArray>{antes, m31(vagas({{"1", Q1}, {"2", Z14}, {"3", "ABC00000000100"}, {"4", Z14}}))}
            << erro("(registro 31) - Campo numérico inválido na coluna 159!") << true;
        // A document needs a destination of this file: none before the first record 11, not
        // even after a PI com PPB or 100% nacional item.
        for (const QByteArray& documento : {Reg12{}.bytes(), Reg13{}.bytes(), Reg14{}.bytes()}) {
            QTest::newRow(("documento " + documento.left(2) + " primeiro").constData())
                << QList<QByteArray>{documento, antes} << QStringLiteral("Registro inesperado") << false;
            QTest::newRow(("documento " + documento.left(2) + " depois de 21 e 41").constData())
                << QList<QByteArray>{r21().bytes(), m41(), documento} << QStringLiteral("Registro inesperado") << false;
        }
        // PI sem PPB: the item of line 5 owns the insumos (PROD1 is registered).
        {
            // Message at a given record: insumo records after the record 32 fail at the seventh.
            const auto erroNa = [](int linha, const char* texto) {
                return QStringLiteral("Erro no %1º registro ").arg(linha) + QString::fromUtf8(texto);
            };
            // Record 31 whose NCM is not registered.
            Reg31 semNcm31;
            semNcm31.ncm = "99999999";
            // Record 32 owned by PROD1, the item of the fifth record.
            const QByteArray ins = m32("PROD1");
            QTest::newRow("31 com 186") << QList<QByteArray>{antes, m31().left(186)}
                                        << erro("(registro 31) - Tamanho inválido!") << true;
            QTest::newRow("31 com 188") << QList<QByteArray>{antes, m31() + "0"}
                                        << erro("(registro 31) - Tamanho inválido!") << true;
            QTest::newRow("31 sem NCM") << QList<QByteArray>{antes, semNcm31.bytes()}
                                        << erro("(registro 31) - NCM não cadastrada!") << true;
            QTest::newRow("32 com 121") << QList<QByteArray>{antes, ins.left(121)}
                                        << erro("(registro 32) - Tamanho inválido!") << true;
            // Owner code "NINGUEM" is no item: "Insumo não cadastrado!".
            QTest::newRow("32 sem dono") << QList<QByteArray>{antes, m32("NINGUEM", "NOVO")}
                                         << erro("(registro 32) - Insumo não cadastrado!") << true;
            // The insumo is registered before its NCM is tested: the stop takes it back too.
            Reg32 semNcm32;
            semNcm32.dono = "PROD1";
            semNcm32.codigo = "NOVO";
            semNcm32.ncm = "99999999";
            semNcm32.unidade = "NOVA";
            QTest::newRow("32 sem NCM") << QList<QByteArray>{antes, semNcm32.bytes()}
                                        << erro("(registro 32) - NCM não cadastrada!") << true;
            // Record 33 of 564 bytes is rejected.
            QTest::newRow("33 com 564") << QList<QByteArray>{antes, ins, m33().left(564)}
                                        << erroNa(7, "(registro 33) - Tamanho inválido!") << true;
            QTest::newRow("34 com 92") << QList<QByteArray>{antes, ins, m34().left(92)}
                                       << erroNa(7, "(registro 34) - Tamanho inválido!") << true;
            QTest::newRow("34 com 94") << QList<QByteArray>{antes, ins, m34() + " "}
                                       << erroNa(7, "(registro 34) - Tamanho inválido!") << true;
            QTest::newRow("35 com 134") << QList<QByteArray>{antes, ins, m35() + " "}
                                        << erroNa(7, "(registro 35) - Tamanho inválido!") << true;
            QTest::newRow("36 com 131") << QList<QByteArray>{antes, ins, m36() + " "}
                                        << erroNa(7, "(registro 36) - Tamanho inválido!") << true;
            // An insumo needs an item of this file before it (a record 41 gives none), and its
            // records need an insumo of this file.
            QTest::newRow("32 primeiro") << QList<QByteArray>{m32("PROD1"), antes} << QStringLiteral("Registro inesperado")
                                         << false;
            // Records 41 give no item for a record 32.
            QTest::newRow("32 depois de 41 apenas") << QList<QByteArray>{m41(), m41(), m32("PROD3")}
                                                    << QStringLiteral("Registro inesperado") << false;
            // Records 33 to 36 after a record 31 but no record 32.
            for (const QByteArray& registro : {m33(), m34(), m35(), m36()})
                QTest::newRow(("registro " + registro.left(2) + " depois de 31 sem 32").constData())
                    << QList<QByteArray>{m31(), registro} << QStringLiteral("Registro inesperado") << false;
        }
    }
    // Every failing case: the run stops and the whole snapshot is as before.
    void falhas()
    {
        QFETCH(QList<QByteArray>, itens);
        QFETCH(QString, mensagem);
        QFETCH(bool, comIcone);
        // PROD1 exists with another name, so a rename left by a stopped run shows in the
        // comparison.
        teste::Executa(QStringLiteral("INSERT INTO PRODUTO VALUES ('PROD1', 'NOME ANTIGO')"));
        const QStringList antes = retratoTudo();
        restaura(mensalCom(itens));
        // Critico with the system title when the case expects an icon; otherwise no icon and an
        // empty title.
        verificaParada(mensagem, comIcone ? plat::Icone::Critico : plat::Icone::Nenhum,
                       comIcone ? TITULO_SISTEMA : QString());
        QCOMPARE(retratoTudo(), antes);
    }

    // A product an older database holds with blanks around its code is the file's product: the
    // stored row takes the file's name, and no second row of the code is added.
    void produtoGuardadoComBrancos_data()
    {
        // Product code as stored before the restore, blanks included.
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<QList<QByteArray>>("itens");
        QTest::addColumn<QString>("codigo");
        // Existing comment notes rows counted whatever the blanks.
        QTest::addColumn<QStringList>("produtos"); // the rows of the code, whatever its blanks
        Reg11 chassi;
        chassi.codigo = "CHASSI-01";
        // Blank after the stored code: the row keeps its stored code and takes the file's name.
        QTest::newRow("item, branco depois") << "CHASSI-01 " << QList<QByteArray>{m11(chassi)} << "CHASSI-01"
                                             << QStringList{"CHASSI-01 |PRODUTO UM"};
        QTest::newRow("item, branco antes") << " CHASSI-01" << QList<QByteArray>{m11(chassi)} << "CHASSI-01"
                                            << QStringList{" CHASSI-01|PRODUTO UM"};
        // The second record 11 of the code finds the same row and adds none.
        QTest::newRow("item duas vezes") << "CHASSI-01 " << QList<QByteArray>{m11(chassi), m11("CHASSI-01", "2")}
                                         << "CHASSI-01" << QStringList{"CHASSI-01 |PRODUTO UM"};
        // The insumo of record 32, stored with a trailing blank, is the file's INS1.
        QTest::newRow("insumo, branco depois") << "INS1 " << QList<QByteArray>{m31(), m32()} << "INS1"
                                               << QStringList{"INS1 |INSUMO UM"};
        // The insumo's owner is looked up before the insumo is read: stored with a blank, still found.
        QTest::newRow("dono do insumo, branco depois") << "PSP1 " << QList<QByteArray>{m31(), m32()} << "PSP1"
                                                       << QStringList{"PSP1 |PRODUTO SEM PPB"};
    }
    // Stores the blank-padded product, restores, expects the import report and compares every row
    // whose trimmed code matches.
    void produtoGuardadoComBrancos()
    {
        QFETCH(QString, guardado);
        QFETCH(QList<QByteArray>, itens);
        QFETCH(QString, codigo);
        QFETCH(QStringList, produtos);
        // The stored code goes in by text formatting, so its blanks are kept.
        teste::Executa(QStringLiteral("INSERT INTO PRODUTO VALUES ('%1', 'NOME ANTIGO')").arg(guardado));
        restaura(mensalCom(itens));
        QCOMPARE(m_mensagens->quantidade(), 1);
        QVERIFY2(m_mensagens->ultima().texto.startsWith(QStringLiteral("Relatório da importação:")),
                 qPrintable(m_mensagens->ultima().texto));
        // TRIM finds every row of the code, padded or not, so a twin added by the restore would
        // appear.
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT * FROM PRODUTO WHERE TRIM(CD_INT_PRODUTO) = '%1'").arg(codigo)),
                 produtos);
    }

    // A code the table holds in another case of A to Z is the file's product, as the pages take
    // it when it is typed: the stored rows take the file's name, no twin is added, and every row
    // of the declaration holds the table's code; one spelled as the file's where an earlier run
    // left twins. A letter beyond A to Z in another case is another product, as the pages tell.
    // A tab or another control character in a code (a file made by hand) is the blank a record
    // file writes there, whatever control each record holds. Every product stored is found by its
    // code typed.
    void codigoEmOutraCaixa_data()
    {
        QTest::addColumn<QStringList>("guardados");
        QTest::addColumn<QList<QByteArray>>("itens");
        QTest::addColumn<QStringList>("produtos");
        QTest::addColumn<QStringList>("codigos"); // "table code" of every row holding one
        // Record 41 with only its code changed.
        auto m41De = [](const QByteArray& codigo) {
            Reg41 r;
            r.codigo = codigo;
            return m41(r);
        };
        // Record 21 in lowercase.
        Reg21 dcr = r21();
        dcr.codigo = "prod2";
        // Every record names its code in lowercase: the uppercase table rows are kept, renamed,
        // and every declaration row holds the uppercase code.
        QTest::newRow("cada registro em minúsculas")
            << QStringList{"PROD1", "PROD2", "PROD3", "PSP1", "INS1"}
            << QList<QByteArray>{m11("prod1", "1"), dcr.bytes(), m31(vagas({{"1", Q1}, {"2", Z14}, {"3", Z14}, {"4", Z14}}), "psp1"),
                                 m32("psp1", "ins1"), m33("1", "00000001000000", "ins1"), m34({}, "1", "ins1"),
                                 m35({}, "1", "ins1"), m36({}, "1", "ins1"), m41De("prod3")}
            << QStringList{"INS1", "PROD1", "PROD2", "PROD3", "PSP1"}
            << QStringList{"INSUMO_ITEM_VUT_MEN INS1", "INSUMO_VUT INS1", "ITEM_DI_INS_MEN INS1", "ITEM_DSI_INS_MEN INS1",
                           "ITEM_NFA_INS_MEN INS1", "ITEM_VUT_MEN PROD1", "ITEM_VUT_MEN PROD2", "ITEM_VUT_MEN PROD3",
                           "ITEM_VUT_MEN PSP1"};
        // Lowercase table codes and uppercase file codes: the declaration's rows hold the
        // lowercase table codes.
        QTest::newRow("maiúsculas sobre minúsculas")
            << QStringList{"prod1", "psp1", "ins1"} << QList<QByteArray>{m11(Reg11{}), m31(), m32(), m33(), m34()}
            << QStringList{"ins1", "prod1", "psp1"}
            << QStringList{"INSUMO_ITEM_VUT_MEN ins1", "INSUMO_VUT ins1", "ITEM_NFA_INS_MEN ins1", "ITEM_VUT_MEN prod1",
                           "ITEM_VUT_MEN psp1"};
        // PROD3 and prod3 already stored: the exact spelling prod3 takes prod3; Prod3 and PROD3
        // take PROD3.
        QTest::newRow("gêmeos de uma restauração anterior")
            << QStringList{"PROD3", "prod3"} << QList<QByteArray>{m41De("prod3"), m41De("Prod3"), m41De("PROD3")}
            << QStringList{"PROD3", "prod3"}
            << QStringList{"ITEM_VUT_MEN PROD3", "ITEM_VUT_MEN PROD3", "ITEM_VUT_MEN prod3"};
        // No stored code: the first spelling, prod3, is added and the second finds it.
        QTest::newRow("duas caixas no arquivo, tabela sem o código")
            << QStringList{} << QList<QByteArray>{m41De("prod3"), m41De("PROD3")} << QStringList{"prod3"}
            << QStringList{"ITEM_VUT_MEN prod3", "ITEM_VUT_MEN prod3"};
        // A control character inside record 21's code becomes the blank, "PROD 2".
        Reg21 dcrControle = r21();
        dcrControle.codigo = "PROD\x1F" "2";
        // Control characters in each record, one leading: every code is stored with a blank there,
        // and a leading one is trimmed.
        QTest::newRow("controles em cada registro")
            << QStringList{}
            << QList<QByteArray>{m11("PROD\t1", "1"), dcrControle.bytes(),
                                 m31(vagas({{"1", Q1}, {"2", Z14}, {"3", Z14}, {"4", Z14}}), "PSP\t1"),
                                 m32("PSP\x8D" "1", "INS\t1"), m33("1", "00000001000000", "INS\x01" "1"),
                                 m34({}, "1", "\tINS 1"), m35({}, "1", "INS\x7F" "1"), m36({}, "1", "INS\x81" "1"),
                                 m41De("PROD\r3")}
            << QStringList{"INS 1", "PROD 1", "PROD 2", "PROD 3", "PSP 1"}
            << QStringList{"INSUMO_ITEM_VUT_MEN INS 1", "INSUMO_VUT INS 1",    "ITEM_DI_INS_MEN INS 1",
                           "ITEM_DSI_INS_MEN INS 1",    "ITEM_NFA_INS_MEN INS 1", "ITEM_VUT_MEN PROD 1",
                           "ITEM_VUT_MEN PROD 2",       "ITEM_VUT_MEN PROD 3",    "ITEM_VUT_MEN PSP 1"};
        // A stored code starting with an uppercase cedilla; the file's lowercase spelling is a
        // second product, the uppercase one the same.
        QTest::newRow("letra além de A a Z")
            << QStringList{"\u00C7A1"} << QList<QByteArray>{m41De("\xE7" "a1"), m41De("\xC7" "a1")}
            << QStringList{"\u00C7A1", "\u00E7a1"}
            << QStringList{"ITEM_VUT_MEN \u00C7A1", "ITEM_VUT_MEN \u00E7a1"};
    }
    void codigoEmOutraCaixa()
    {
        QFETCH(QStringList, guardados);
        QFETCH(QList<QByteArray>, itens);
        QFETCH(QStringList, produtos);
        QFETCH(QStringList, codigos);
        // Stored through a bound parameter, so codes with control or non-ASCII characters go in
        // unchanged.
        for (const QString& codigo : guardados)
            ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO PRODUTO VALUES (?, 'NOME ANTIGO')"), {codigo}));
        restaura(mensalCom(itens));
        QCOMPARE(m_mensagens->quantidade(), 1);
        QVERIFY2(m_mensagens->ultima().texto.startsWith(QStringLiteral("Relatório da importação:")),
                 qPrintable(m_mensagens->ultima().texto));
        // Every product, ordered by code.
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT CD_INT_PRODUTO FROM PRODUTO ORDER BY 1")), produtos);
        // No row keeps the old name: every stored product took the file's name.
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT COUNT(*) FROM PRODUTO WHERE NM_INT_PRODUTO = 'NOME ANTIGO'")),
                 QStringList{QStringLiteral("0")});
        // Every code column of the declaration's tables, prefixed with its table and ordered,
        // compared against the table codes expected.
        QCOMPARE(teste::Consulta(QStringLiteral(
                     "SELECT 'ITEM_VUT_MEN ' || CD_INT_PRODUTO FROM ITEM_VUT_MEN "
                     "UNION ALL SELECT 'INSUMO_ITEM_VUT_MEN ' || CD_INT_INSUMO FROM INSUMO_ITEM_VUT_MEN "
                     "UNION ALL SELECT 'INSUMO_VUT ' || CD_INT_INSUMO FROM INSUMO_VUT "
                     "UNION ALL SELECT 'ITEM_NFA_INS_MEN ' || CD_INT_INSUMO FROM ITEM_NFA_INS_MEN "
                     "UNION ALL SELECT 'ITEM_DI_INS_MEN ' || CD_INT_INSUMO FROM ITEM_DI_INS_MEN "
                     "UNION ALL SELECT 'ITEM_DSI_INS_MEN ' || CD_INT_INSUMO FROM ITEM_DSI_INS_MEN ORDER BY 1")),
                 codigos);
        // Each stored product must be found by BuscaNomeProduto.
        for (const QString& produto : produtos)
            QVERIFY2(!BuscaNomeProduto(produto, true).isEmpty(), qPrintable(produto));
    }

    // The units as the table import stores the repository's sample (each name padded to its
    // field, "METRO QUADRADO" with its inner blank), and "METRO CUBICO" beside them: a file that
    // names a unit the table holds, whatever its blanks here or there, adds no unit, and its item
    // keeps the table's own name, the one a unit list offers; one the table does not hold is added
    // under its name trimmed, the name its item keeps. Twins already stored stay.
    void unidadesDaTabelaImportada_data()
    {
        // Unit rows inserted after the sample import, as "id|name".
        QTest::addColumn<QStringList>("guardadas"); // unit rows stored beside the sample's
        QTest::addColumn<QList<QByteArray>>("itens");
        QTest::addColumn<QStringList>("novas");    // the unit rows the restore adds
        QTest::addColumn<QStringList>("dosItens"); // the units the items keep, in their order
        // Record 41 with only its unit changed.
        auto nacional = [](const QByteArray& unidade) {
            Reg41 r;
            r.unidade = unidade;
            return m41(r);
        };
        // The sample's "UNIDADE" padded to 50 characters, the width the table import stores.
        const QString unidade = QStringLiteral("UNIDADE").leftJustified(50, QLatin1Char(' '));
        const QString quadrado = QStringLiteral("METRO QUADRADO").leftJustified(50, QLatin1Char(' '));
        // METRO CUBICO beside the sample, id 11.
        const QStringList cubico{"11|METRO CUBICO"};
        // "UNIDADE" matches the padded sample row: no unit added, and the item keeps the padded
        // name.
        QTest::newRow("nome com brancos ao fim")
            << cubico << QList<QByteArray>{nacional("UNIDADE")} << QStringList{} << QStringList{unidade};
        QTest::newRow("branco no meio") << cubico << QList<QByteArray>{nacional("METRO CUBICO")} << QStringList{}
                                        << QStringList{"METRO CUBICO"};
        QTest::newRow("branco no meio e ao fim")
            << cubico << QList<QByteArray>{nacional("METRO QUADRADO")} << QStringList{} << QStringList{quadrado};
        // The file's name without the inner blank still matches METRO CUBICO.
        QTest::newRow("arquivo sem o branco do meio")
            << cubico << QList<QByteArray>{nacional("METROCUBICO")} << QStringList{} << QStringList{"METRO CUBICO"};
        // A non-breaking space in the table matches the file's ordinary blank.
        QTest::newRow("espaco inseparavel na tabela")
            << QStringList{"11|METRO\u00A0LINEAR"} << QList<QByteArray>{nacional("METRO LINEAR")} << QStringList{}
            << QStringList{QStringLiteral("METRO\u00A0LINEAR")};
        // Record 11 and record 41 both match stored units.
        QTest::newRow("PE e 100% nacional")
            << cubico << QList<QByteArray>{m11(Reg11{}, "00000000100000", "METRO CUBICO"), nacional("UNIDADE")}
            << QStringList{} << QStringList{"METRO CUBICO", unidade};
        // Twins stored as METRO CUBICO and METROCUBICO: each file spelling takes the row spelled
        // the same.
        QTest::newRow("gemea ja guardada, a de mesmo nome escolhida")
            << QStringList{"11|METRO CUBICO", "12|METROCUBICO"}
            << QList<QByteArray>{nacional("METROCUBICO"), nacional("METRO CUBICO")} << QStringList{}
            << QStringList{"METROCUBICO", "METRO CUBICO"};
        // An unknown unit is added once, as 12, trimmed; the later spellings without the inner
        // blank or with leading blanks find it.
        QTest::newRow("unidade nova, com o branco do meio")
            << cubico << QList<QByteArray>{nacional("METRO LINEAR"), nacional("METROLINEAR"), nacional("  METRO LINEAR")}
            << QStringList{"12|METRO LINEAR"} << QStringList{"METRO LINEAR", "METRO LINEAR", "METRO LINEAR"};
    }
    void unidadesDaTabelaImportada()
    {
        QFETCH(QStringList, guardadas);
        QFETCH(QList<QByteArray>, itens);
        QFETCH(QStringList, novas);
        QFETCH(QStringList, dosItens);
        // "SIM" only around the import; the restore runs under "NAO" as in the other tests.
        vImportaTabela = QStringLiteral("SIM");
        ImportaTabelas(QStringLiteral(VUT_EXEMPLOS), QStringLiteral("exemplo-unidades.txt"));
        vImportaTabela = QStringLiteral("NAO");
        const QStringList amostra = teste::Consulta(QStringLiteral("SELECT * FROM UNIDADE_MEDIDA ORDER BY 1"));
        // The sample gives 10 units.
        QCOMPARE(amostra.size(), 10);
        // "03|" plus the 50-character padded name makes 53 characters.
        QVERIFY2(amostra.contains(QStringLiteral("03|UNIDADE").leftJustified(53, QLatin1Char(' '))),
                 qPrintable(amostra.join(u';')));
        // Each stored row "id|name" split and inserted by bound parameters.
        for (const QString& g : guardadas) {
            const QStringList campos = g.split(u'|');
            ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO UNIDADE_MEDIDA VALUES (?, ?)"), {campos[0], campos[1]}));
        }
        const QStringList antes = teste::Consulta(QStringLiteral("SELECT * FROM UNIDADE_MEDIDA ORDER BY 1"));
        // Drops the import's messages so only the restore's report is counted.
        m_mensagens->limpa();
        restaura(mensalCom(itens));
        QCOMPARE(m_mensagens->quantidade(), 1);
        const QString relatorio = m_mensagens->ultima().texto;
        QVERIFY2(relatorio.startsWith(QStringLiteral("Relatório da importação:")), qPrintable(relatorio));
        // New units come after every row present before the restore.
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT * FROM UNIDADE_MEDIDA ORDER BY 1")), antes + novas);
        // The report names the count of added units only when some were added.
        QCOMPARE(relatorio.contains(QStringLiteral("- %1 unidades de medida cadastradas.").arg(novas.size())),
                 !novas.isEmpty());
        // Units the items keep, in the order of the records.
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT NM_UNID_MED_PROD FROM ITEM_VUT_MEN ORDER BY ID_ITEM_VUT")),
                 dosItens);
    }

    // Keys are the file's own: a second file in the same run of the program cannot attach a
    // document to the first file's destination.
    void segundoArquivoSemDestino_data()
    {
        // Each document record that opens the second file.
        QTest::addColumn<QByteArray>("documento");
        QTest::newRow("12") << Reg12{}.bytes();
        QTest::newRow("13") << Reg13{}.bytes();
        QTest::newRow("14") << Reg14{}.bytes();
    }
    // A first file stores an item and an NFA; a second file opening with a document stops with
    // nothing changed; a third whole file is read.
    void segundoArquivoSemDestino()
    {
        QFETCH(QByteArray, documento);
        restaura(mensalCom({m11(Reg11{}), Reg12{}.bytes()}));
        QCOMPARE(m_mensagens->quantidade(), 1);
        const QStringList depoisDoPrimeiro = retratoTudo();
        m_mensagens->limpa();
        // Month 200908: a separate file of the same run.
        restaura(mensalCom({documento, m41()}, "200908"));
        verificaParada(QStringLiteral("Registro inesperado"), plat::Icone::Nenhum, QString());
        QCOMPARE(retratoTudo(), depoisDoPrimeiro);
        // The program goes on: a whole file after the stop is read.
        m_mensagens->limpa();
        // Month 200909 with a record 11 before the document: the import report again.
        restaura(mensalCom({m11(Reg11{}), documento}, "200909"));
        QCOMPARE(m_mensagens->quantidade(), 1);
        QVERIFY(m_mensagens->ultima().texto.startsWith(QStringLiteral("Relatório da importação:")));
    }

    // A second file in the same run of the program: its insumo records cannot reach the first
    // file's item or insumo rows.
    void segundoArquivoSemInsumo_data()
    {
        // Insumo records after a record 31 without a record 32, or a record 32 after only a record
        // 41.
        QTest::addColumn<QList<QByteArray>>("segundo");
        QTest::newRow("35 depois de 31") << QList<QByteArray>{m31(), m35()};
        QTest::newRow("33 depois de 31") << QList<QByteArray>{m31(), m33()};
        QTest::newRow("32 depois de 41") << QList<QByteArray>{m41(), m32()};
    }
    // A first file stores an item with its insumo and documents; the second file's insumo records
    // cannot reach them.
    void segundoArquivoSemInsumo()
    {
        QFETCH(QList<QByteArray>, segundo);
        restaura(mensalCom({m31(), m32(), m33(), m34(), m35(), m36()}));
        QCOMPARE(m_mensagens->quantidade(), 1);
        const QStringList depoisDoPrimeiro = retratoTudo();
        m_mensagens->limpa();
        restaura(mensalCom(segundo, "200908"));
        verificaParada(QStringLiteral("Registro inesperado"), plat::Icone::Nenhum, QString());
        QCOMPARE(retratoTudo(), depoisDoPrimeiro);
    }

    // Every record 33 registers its insumo again, counted among the altered products; the
    // insumo's unit is registered by its record 32.
    void insumoNoRelatorio()
    {
        // Three destinations and three records 33 of one insumo.
        restaura(mensalCom({m31(vagas({{"1", Q1}, {"2", Q1}, {"3", Q1}, {"4", Z14}})), m32(), m33("1"), m33("2"), m33("3")}));
        // The expected report is built by relatorio from these counts and the declaration's
        // identifier.
        QCOMPARE(m_mensagens->textos(), QStringList{relatorio(9, 2, 3, 2, idDeclaracao())});
    }

    // The insumo's justification and total are found through their tables' primary keys.
    void consultasDoRegistro33PelasChaves_data()
    {
        // The query a record 33 lookup uses.
        QTest::addColumn<QString>("consulta");
        // Text the SQLite query plan must contain.
        QTest::addColumn<QString>("plano");
        QTest::newRow("justificativa") << QStringLiteral("SELECT ID_INSUMO_ITEM FROM JUST_DIF_ALIQ_INS_VUT_MEN WHERE ID_INSUMO_ITEM = 1")
                                       << QStringLiteral("INTEGER PRIMARY KEY");
        QTest::newRow("total") << QStringLiteral("SELECT CD_INT_INSUMO FROM INSUMO_VUT WHERE ID_VUT_MICRO = 'X' AND CD_INT_INSUMO = 'A'")
                               << QStringLiteral("sqlite_autoindex_INSUMO_VUT_1");
    }
    void consultasDoRegistro33PelasChaves()
    {
        QFETCH(QString, consulta);
        QFETCH(QString, plano);
        // SQLite's plan rows joined; "SEARCH" means a key lookup rather than a full scan.
        const QString obtido = teste::Consulta(QStringLiteral("EXPLAIN QUERY PLAN ") + consulta).join(QLatin1Char('\n'));
        QVERIFY2(obtido.contains(plano) && obtido.contains(QStringLiteral("SEARCH")), qPrintable(obtido));
    }

    // Record 11 finds its item through an index, which lets one code repeat in a declaration.
    void itemPorCodigoIndexado()
    {
        // Plan of the record 11 lookup: earliest item of a code and kind in a declaration.
        const QString plano = teste::Consulta(QStringLiteral("EXPLAIN QUERY PLAN SELECT ID_ITEM_VUT FROM ITEM_VUT_MEN "
                                                             "WHERE ID_VUT_MICRO = 'X' AND CD_INT_PRODUTO = 'A' "
                                                             "AND IND_MOD_INTERNACAO = '1' ORDER BY ID_ITEM_VUT LIMIT 1"))
                                  .join(QLatin1Char('\n'));
        // The lookup uses that index.
        QVERIFY2(plano.contains(QStringLiteral("IX_ITEM_VUT_MEN_PRODUTO")), qPrintable(plano));
        // No temporary B-tree: the index also serves the ORDER BY.
        QVERIFY2(!plano.contains(QStringLiteral("TEMP B-TREE")), qPrintable(plano));
        // Two records 21 of one code give two item rows, the index forcing no uniqueness.
        restaura(mensalCom({r21().bytes(), r21().bytes()}));
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT COUNT(*) FROM ITEM_VUT_MEN WHERE CD_INT_PRODUTO = 'PROD2'")),
                 QStringList{QStringLiteral("2")});
    }

    // Counters past what a 16-bit key holds: every row under its own parent.
    void contadoresAltos()
    {
        // Counters preset to 40000, past what a signed 16-bit key holds (32767), so new keys start
        // at 40001.
        for (const char* t : {"ITEM_VUT_MEN", "DESTINO_ITEM_VUT_MEN", "ITEM_DI_PE_MEN", "ITEM_IMPORT_288_PE_MEN"})
            teste::Executa(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES ('%1', 40000)").arg(QLatin1String(t)));
        // Two records 11 of PROD1, at destinations 1 and 2, then a DI that goes under destination
        // 2.
        restaura(mensalCom({m11(Reg11{}), m11("PROD1", "2"), Reg13{}.bytes()}));
        // Both destinations under item 40001.
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT ID_DEST_PRODUTO, ID_ITEM_VUT FROM DESTINO_ITEM_VUT_MEN ORDER BY 1")),
                 (QStringList{QStringLiteral("40001|40001"), QStringLiteral("40002|40001")}));
        // DI 40001 under destination 40002.
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT ID_ITEM_DI, ID_DEST_PRODUTO FROM ITEM_DI_PE_MEN")),
                 QStringList{QStringLiteral("40001|40002")});
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT ID_ITEM_DI FROM ITEM_IMPORT_288_PE_MEN")),
                 QStringList{QStringLiteral("40001")});
        // The justification row keyed by item 40001.
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT ID_ITEM_VUT FROM JUST_DIF_ALIQ_PROD_VUT_MEN")),
                 QStringList{QStringLiteral("40001")});
    }

    // Same check for insumos: the counters preset to 40000.
    void contadoresAltosInsumos()
    {
        for (const char* t : {"ITEM_VUT_MEN", "INSUMO_ITEM_VUT_MEN", "ITEM_DI_INS_MEN", "ITEM_IMPORT_288_INS_MEN"})
            teste::Executa(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES ('%1', 40000)").arg(QLatin1String(t)));
        // Two records 32 of one item; the records 33 to 36 go under the second.
        restaura(mensalCom({m31(), m32(), m32("PSP1", "INS2"), m33(), m34(), m35(), m36()}));
        // Both insumos under item 40001.
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT ID_INSUMO_ITEM, ID_ITEM_VUT FROM INSUMO_ITEM_VUT_MEN ORDER BY 1")),
                 (QStringList{QStringLiteral("40001|40001"), QStringLiteral("40002|40001")}));
        // The justification of the latest insumo, 40002.
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT ID_INSUMO_ITEM FROM JUST_DIF_ALIQ_INS_VUT_MEN")),
                 QStringList{QStringLiteral("40002")});
        // Every insumo document under insumo 40002.
        for (const char* t : {"ITEM_NFA_INS_MEN", "ITEM_DI_INS_MEN", "ITEM_DSI_INS_MEN"})
            QCOMPARE(teste::Consulta(QStringLiteral("SELECT ID_INSUMO_ITEM FROM %1").arg(QLatin1String(t))),
                     QStringList{QStringLiteral("40002")});
        // The DI's import-values row keyed by DI 40001.
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT ID_ITEM_DI FROM ITEM_IMPORT_288_INS_MEN")),
                 QStringList{QStringLiteral("40001")});
    }
};

// QTEST_MAIN builds the application object and runs every private slot of the class.
QTEST_MAIN(TesteItensMensal)
#include "tst_itensmensal.moc"
