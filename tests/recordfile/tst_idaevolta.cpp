// Declarations written by the record file writer and read back into an empty database: every
// row compared with its source, where only the differences of the table below may appear; then
// the file read back is written again and compared byte by byte with the first.
#include "ApoioTeste.h"
#include "DeclaracaoDourada.h"
#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "filepicker/frmManipulaArquivo.h"
#include "recordfile/GravaArquivoVUT.h"
#include "recordfile/RegistroGravacao.h"
#include "recordfile/RestauraArquivoVUT.h"
#include "reference/ImportaTabela.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <iterator>
#include <tuple>

using namespace vut;
namespace Modo = vut::ModoManipulaArquivo;

namespace {

using teste::Campos;
using teste::Insere;

// A row as column -> value; a null QString is a NULL.
using Linha = QMap<QString, QString>;
using Tabela = QList<Linha>;
using Banco = QMap<QString, Tabela>;

struct Ordem {
    const char* tabela;
    const char* ordem;
};

// The declaration's tables, each in the order the writer and the reader walk its rows.
const Ordem TABELAS[] = {
    {"VUT", "rowid"},
    {"VUT_MENSAL", "rowid"},
    {"VUT_INDIVIDUAL", "rowid"},
    {"NOTA_FISCAL_SAIDA", "ID_NFS"},
    {"VALORES_DIVER_MANDADO", "CAST(CD_MOD_MANDADO AS INTEGER), CAST(CD_TIPO_DIVER_MANDADO AS INTEGER)"},
    {"VALORES_DIVER_RETIF", "CAST(CD_MOD_RETIF AS INTEGER), CAST(CD_TIPO_DIVER_RETIF AS INTEGER)"},
    {"ITEM_NFS", "ID_ITEM"},
    {"ITEM_NFS_PE", "ID_ITEM"},
    {"JUST_DIF_ALIQ_PROD_VUT_IND", "ID_ITEM"},
    {"ITEM_NFA_PE_IND", "ID_ITEM_NFA"},
    {"ITEM_DI_PE_IND", "ID_ITEM_DI"},
    {"ITEM_IMPORT_288_PE", "ID_ITEM_DI"},
    {"ITEM_DSI_PE_IND", "ID_ITEM_DSI"},
    {"ITEM_NFS_PI_COM_PPB", "ID_ITEM"},
    {"DCRE", "ID_DCRE"},
    {"DCR", "ID_DCR"},
    {"ITEM_NFS_100", "ID_ITEM"},
    {"ITEM_VUT_MEN", "ID_ITEM_VUT"},
    {"DESTINO_ITEM_VUT_MEN", "ID_DEST_PRODUTO"},
    {"JUST_DIF_ALIQ_PROD_VUT_MEN", "ID_ITEM_VUT"},
    {"ITEM_VUT_MEN_PI_COM_PPB", "ID_ITEM_VUT"},
    {"ITEM_NFA_PE_MEN", "ID_ITEM_NFA"},
    {"ITEM_DI_PE_MEN", "ID_ITEM_DI"},
    {"ITEM_IMPORT_288_PE_MEN", "ID_ITEM_DI"},
    {"ITEM_DSI_PE_MEN", "ID_ITEM_DSI"},
    {"INSUMO_ITEM_VUT_MEN", "ID_INSUMO_ITEM"},
    {"JUST_DIF_ALIQ_INS_VUT_MEN", "ID_INSUMO_ITEM"},
    {"INSUMO_VUT", "CD_INT_INSUMO"},
    {"ITEM_NFA_INS_MEN", "ID_ITEM_NFA"},
    {"ITEM_DI_INS_MEN", "ID_ITEM_DI"},
    {"ITEM_IMPORT_288_INS_MEN", "ID_ITEM_DI"},
    {"ITEM_DSI_INS_MEN", "ID_ITEM_DSI"},
    {"ITEM_NFS_PI_SEM_PPB", "ID_ITEM"},
    {"INSUMO_ITEM_NFS", "ID_INSUMO"},
    {"JUST_DIF_ALIQ_INS_VUT_IND", "ID_INSUMO"},
    {"INSUMO_VUT_IND", "CD_INT_INSUMO"},
    {"ITEM_NFA_INS_IND", "ID_ITEM_NFA"},
    {"ITEM_DI_INS_IND", "ID_ITEM_DI"},
    {"ITEM_IMPORT_288_INS", "ID_ITEM_DI"},
    {"ITEM_DSI_INS_IND", "ID_ITEM_DSI"},
};

// Builds the snapshot that every comparison in this test works on. Each table in TABELAS is read
// in the row order its entry gives, through the shared connection `cn`. Each row becomes a
// column-to-text map. A failed query aborts the whole run through qFatal instead of yielding an
// empty table that could compare as equal. The result is keyed by table name, so a table with no
// rows still appears with an empty list.
Banco retrato()
{
    Banco b;
    for (const Ordem& o : TABELAS) {
        QSqlQuery q(cn->db());
        if (!q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(QLatin1String(o.tabela), QLatin1String(o.ordem))))
            qFatal("snapshot of %s failed", o.tabela);
        Tabela t;
        while (q.next()) {
            Linha l;
            for (int i = 0; i < q.record().count(); ++i) {
                const QVariant v = q.value(i);
                const QString s = v.toString();
                // Only an SQL NULL becomes a null QString. A non-null value whose text conversion
                // is null is stored as a non-null empty string. This matters because naoExplicadas
                // treats two values as equal only when their text and their nullness both match,
                // so NULL and '' stay distinct.
                l.insert(q.record().fieldName(i), v.isNull() ? QString() : s.isNull() ? QStringLiteral("") : s);
            }
            t << l;
        }
        b.insert(QString::fromLatin1(o.tabela), t);
    }
    return b;
}

// isEmpty is true for both a null and an empty QString. So every rule built on vazio accepts a
// value read back as NULL or as ''.
bool vazio(const QString& s) { return s.isEmpty(); }

// Pads on the left and never truncates. With width 4, "1" becomes "0001" and "341" with width 3
// stays "341". A value longer than the width comes back unchanged, so the rule that uses it will
// not match such a value.
QString zerosEsquerda(const QString& s, int largura) { return s.rightJustified(largura, QLatin1Char('0')); }

// Whether a stored amount is zero ("0,00", "0,00000"...).
bool valorZero(const QString& s)
{
    // An empty value is not a zero amount, so a missing value is never taken for one. Any run of
    // only '0' and ',' counts as zero: "0,00", "0,0000000", "0" and even "," all return true.
    // "0.00" returns false because '.' is not accepted.
    if (s.isEmpty())
        return false;
    for (const QChar c : s)
        if (c != QLatin1Char('0') && c != QLatin1Char(','))
            return false;
    return true;
}

// The state every acceptance test may consult. It is filled in idaEVolta after the restore and
// after the source has been reshaped into the expected layout.
struct Contexto {
    // The identifier the restore reported, read from the last VUT row by rowid. Every ID_VUT_MICRO
    // in every table is checked against it.
    QString idNovo;
    // When set, naoExplicadas accepts a key that chavesPareadas paired with the value read.
    // idaEVolta leaves it null for the declarations it treats as monthly, so their keys must match
    // exactly.
    const struct Chaves* chaves = nullptr;
    // The source snapshot as stored, before itensComoLidos reshapes it. linhaDe searches it, so
    // lookups by source keys such as ID_ITEM_DI work here.
    const Banco* origem = nullptr;
    // The source laid out as the file brings it back (items in the writer's order).
    const Banco* esperado = nullptr;
};

// One accepted difference: where it may appear, why, and the test that the value read is the
// one that reason gives.
struct Diferenca {
    // Filters applied before aceita is called. An empty tabela or coluna matches everything, so
    // the rules at the end of the list apply to every column of every table.
    QString tabela; // empty: any table
    QString coluna; // empty: any column
    // Only describes the rule; naoExplicadas never reads it.
    QString motivo;
    // Called with the expected row and the read row at the same position, the column name and the
    // context. Returning true marks that single column difference as explained.
    std::function<bool(const Linha& origem, const Linha& lido, const QString& coluna, const Contexto& ctx)> aceita;
};

// A column missing from the row yields a null QString, the default of QMap::value.
QString c(const Linha& l, const char* coluna) { return l.value(QString::fromLatin1(coluna)); }

using A = std::function<bool(const Linha&, const Linha&, const QString&, const Contexto&)>;

// Column `col` of the row read is the source's in its file form.
A formaArquivo(std::function<QString(const QString&)> forma)
{
    // The expected file form is computed from the source value and must equal the read value
    // exactly. For example, zerosEsquerda to 6 turns "4321" into "004321", and only that read
    // value is accepted.
    return [forma](const Linha& o, const Linha& l, const QString& col, const Contexto&) {
        return l.value(col) == forma(o.value(col));
    };
}

A nulo()
{
    // Ignores the source value. The read value must be SQL NULL, not '', for columns that no
    // record carries.
    return [](const Linha&, const Linha& l, const QString& col, const Contexto&) { return l.value(col).isNull(); };
}

// Both conditions must hold: the read value is empty or NULL, and the predicate on the source row
// says the writer left the value out.
A vazioSe(std::function<bool(const Linha& o)> condicao)
{
    return [condicao](const Linha& o, const Linha& l, const QString& col, const Contexto&) {
        return vazio(l.value(col)) && condicao(o);
    };
}

// Keys renumbered where the writer leaves rows out: per owner table, each source key and the
// key of the row read in its place.
struct Chaves {
    // Outer key: the owning table's name, as dono returns it. Inner map: the source key mapped to
    // the key of the row read at the same position. Only chavesPareadas fills it.
    QMap<QString, QMap<QString, QString>> porDono;
};

// The table whose own key the column `col` of table `t` holds.
QString dono(const QString& t, const QString& col)
{
    // Foreign-key columns map to the table whose own key they copy. ID_ITEM inside ITEM_NFS, and
    // ID_INSUMO inside INSUMO_ITEM_NFS, are those tables' own keys and fall through. For example,
    // dono("DCR", "ID_ITEM") is "ITEM_NFS" and dono("DCR", "ID_DCR") is "DCR". ID_ITEM_DI is
    // redirected only for the two individual import tables.
    if (col == QLatin1String("ID_NFS"))
        return QStringLiteral("NOTA_FISCAL_SAIDA");
    if (col == QLatin1String("ID_ITEM") && t != QLatin1String("ITEM_NFS"))
        return QStringLiteral("ITEM_NFS");
    if (col == QLatin1String("ID_INSUMO") && t != QLatin1String("INSUMO_ITEM_NFS"))
        return QStringLiteral("INSUMO_ITEM_NFS");
    if (col == QLatin1String("ID_ITEM_DI") && t == QLatin1String("ITEM_IMPORT_288_PE"))
        return QStringLiteral("ITEM_DI_PE_IND");
    if (col == QLatin1String("ID_ITEM_DI") && t == QLatin1String("ITEM_IMPORT_288_INS"))
        return QStringLiteral("ITEM_DI_INS_IND");
    // Any other column is taken as the table's own key. That is why chavesPareadas pairs every
    // remaining ID_ column by position.
    return t;
}

// The source row of table `t` whose column `col` is `valor`.
Linha linhaDe(const Contexto& ctx, const char* t, const char* col, const QString& valor)
{
    // A linear search that returns the first match. With no match it returns an empty row, whose
    // columns all read as null. Predicates testing for "S" on that row are then false, and tests
    // for "not S" are true.
    for (const Linha& l : ctx.origem->value(QString::fromLatin1(t)))
        if (c(l, col) == valor)
            return l;
    return {};
}

// A column of a monthly DI's import values read back empty, where `escrito` says the writer
// left it out for that DI (of the table `tabelaDI`).
A vazioSeDI(std::function<bool(const Linha& di)> escrito, const char* tabelaDI = "ITEM_DI_PE_MEN")
{
    // The DI is found in the source by the import row's ID_ITEM_DI. If no DI is found, escrito
    // sees an empty row; for the conditions in this file it then returns false, so an empty value
    // is accepted.
    return [escrito, tabelaDI](const Linha& o, const Linha& l, const QString& col, const Contexto& ctx) {
        return vazio(l.value(col)) && !escrito(linhaDe(ctx, tabelaDI, "ID_ITEM_DI", c(o, "ID_ITEM_DI")));
    };
}

// The insumo row a monthly insumo document is read under: the first, in the writer's order, of
// the rows of its insumo code whose product has its destination.
QString primeiroInsumo(const Contexto& ctx, const QString& codigo, const QString& local)
{
    // Searches the expected layout, not the source. That layout has the items in the writer's
    // order and with renumbered item keys, so the result is the key the reader sees first. In
    // mensalComItens, KIT-1 and KIT-2 both have destination 1 and insumo PARAF. KIT-1 sorts first,
    // so the documents inserted under KIT-2's insumo row are expected under KIT-1's.
    const Banco& b = *ctx.esperado;
    for (const Linha& item : b.value(QStringLiteral("ITEM_VUT_MEN"))) {
        bool temDestino = false;
        for (const Linha& d : b.value(QStringLiteral("DESTINO_ITEM_VUT_MEN")))
            temDestino = temDestino || (c(d, "ID_ITEM_VUT") == c(item, "ID_ITEM_VUT") && c(d, "CD_LOCAL_DESTINO") == local);
        // An item is skipped unless at least one of its destination rows has the requested
        // location code.
        if (!temDestino)
            continue;
        for (const Linha& insumo : b.value(QStringLiteral("INSUMO_ITEM_VUT_MEN")))
            if (c(insumo, "ID_ITEM_VUT") == c(item, "ID_ITEM_VUT") && c(insumo, "CD_INT_INSUMO") == codigo)
                return c(insumo, "ID_INSUMO_ITEM");
    }
    // An empty result when no product with the code reaches that destination. A document with a
    // non-empty ID_INSUMO_ITEM then fails the rule at 449.
    return {};
}

// Returns the catalogue of accepted differences. Several entries may cover the same column; they
// are alternatives, and any one that accepts explains the difference.
const QList<Diferenca>& diferencas()
{
    // Built once, on first use, through a function-local static. Every later call returns the same
    // list.
    static const QList<Diferenca> d = [] {
        const QString N = QStringLiteral("N");
        const QString S = QStringLiteral("S");
        QList<Diferenca> r;
        // Records 00 to 03.
        r << Diferenca{{}, QStringLiteral("ID_VUT_MICRO"), QStringLiteral("a declaration read is stored under a new identifier"),
                       [](const Linha&, const Linha& l, const QString& col, const Contexto& ctx) {
                           // Applies to every table with the column, because tabela is left empty.
                           return l.value(col) == ctx.idNovo;
                       }};
        r << Diferenca{QStringLiteral("VUT"), QStringLiteral("NR_INSCRICAO_EST"),
                       QStringLiteral("the inscrição in its 14 digits; fourteen zeros in a monthly declaration's header"),
                       [](const Linha& o, const Linha& l, const QString& col, const Contexto&) {
                           // CD_TIPO_VUT "2" marks the monthly headers created in this test. For
                           // an individual header, "123456789" must read as "00000123456789": nine
                           // digits padded to fourteen.
                           const bool mensal = c(o, "CD_TIPO_VUT") == QLatin1String("2");
                           return l.value(col) == (mensal ? QString(14, QLatin1Char('0')) : zerosEsquerda(o.value(col), 14));
                       }};
        r << Diferenca{QStringLiteral("VUT"), QStringLiteral("NR_BANCO_ARREC"), QStringLiteral("the bank in its 3 digits"),
                       formaArquivo([](const QString& s) { return zerosEsquerda(s, 3); })};
        r << Diferenca{QStringLiteral("VUT"), QStringLiteral("NR_AG_BCO_ARREC"), QStringLiteral("the agency in its 4 digits"),
                       formaArquivo([](const QString& s) { return zerosEsquerda(s, 4); })};
        r << Diferenca{QStringLiteral("VUT"), QStringLiteral("NR_CC_AG_BCO_ARREC"), QStringLiteral("the account in its 19 digits"),
                       formaArquivo([](const QString& s) { return zerosEsquerda(s, 19); })};
        r << Diferenca{QStringLiteral("VUT"), QStringLiteral("NR_VUT"), QStringLiteral("the rectified number in its 10 digits"),
                       formaArquivo([](const QString& s) { return zerosEsquerda(s, 10); })};
        r << Diferenca{QStringLiteral("VUT"), QStringLiteral("NR_PROC_ADM_FISCAL"), QStringLiteral("the process number in its 17 digits"),
                       formaArquivo([](const QString& s) { return zerosEsquerda(s, 17); })};
        r << Diferenca{QStringLiteral("VUT"), QStringLiteral("NR_PROC_ADM_FISCAL"), QStringLiteral("a blank process number reads back empty"),
                       [](const Linha& o, const Linha& l, const QString& col, const Contexto&) {
                           // The source must be blank after trimming. The read value is compared
                           // with a null QString, which Qt's operator== also treats as equal to
                           // ''.
                           return o.value(col).trimmed().isEmpty() && l.value(col) == QString();
                       }};
        r << Diferenca{QStringLiteral("VUT"), QStringLiteral("NR_PROC_ADM_FISCAL"),
                       QStringLiteral("a process number is declared only under a ticked restituição of a retificação: none, empty"),
                       [S](const Linha& o, const Linha& l, const QString& col, const Contexto&) {
                           // With IND_RETIFICACAO "S" and no IND_RESTITUICAO, as vut() leaves for
                           // 00345/11, the process number must read empty.
                           return !(c(o, "IND_RETIFICACAO") == S && c(o, "IND_RESTITUICAO") == S) && vazio(l.value(col));
                       }};
        r << Diferenca{QStringLiteral("VUT"), QStringLiteral("NR_VUT"),
                       QStringLiteral("a rectified number is declared only under a ticked Retificação: none, empty"),
                       [S](const Linha& o, const Linha& l, const QString& col, const Contexto&) {
                           return c(o, "IND_RETIFICACAO") != S && vazio(l.value(col));
                       }};
        r << Diferenca{QStringLiteral("VUT"), QStringLiteral("IND_RESTITUICAO"), QStringLiteral("ticked again only by a process number under a retificação, else \"N\""),
                       [](const Linha&, const Linha& l, const QString& col, const Contexto&) { return l.value(col) == QLatin1String("N"); }};
        r << Diferenca{QStringLiteral("VUT"), QStringLiteral("IND_RETIFICACAO"), QStringLiteral("not rectifying reads as \"N\""),
                       [](const Linha& o, const Linha& l, const QString& col, const Contexto&) {
                           // A source holding anything other than "S", including NULL from
                           // individualSemItens, must read exactly "N".
                           return o.value(col) != QLatin1String("S") && l.value(col) == QLatin1String("N");
                       }};
        // Header columns with no place in any record. nulo() requires each of them to come back as
        // SQL NULL.
        for (const char* col : {"NR_SEQ_RETIF_VUT", "NR_CPF_REPR_LEGAL", "DT_REGISTRO_VUT", "HO_REGISTRO_VUT",
                                "NR_MANDADO_JUDIC", "NR_TRANSMISSAO", "IND_VUT_CANCELADA"})
            r << Diferenca{QStringLiteral("VUT"), QString::fromLatin1(col), QStringLiteral("no record carries it: its default"), nulo()};
        r << Diferenca{QStringLiteral("VUT_INDIVIDUAL"), QStringLiteral("ID_VUT_MENSAL"),
                       QStringLiteral("no record carries it: its default"), nulo()};
        r << Diferenca{QStringLiteral("NOTA_FISCAL_SAIDA"), QStringLiteral("NR_NF_SAIDA"), QStringLiteral("the invoice number in its 6 digits"),
                       formaArquivo([](const QString& s) { return zerosEsquerda(s, 6); })};
        r << Diferenca{QStringLiteral("NOTA_FISCAL_SAIDA"), QStringLiteral("NR_SERIE_NF_SAIDA"), QStringLiteral("the série with its blanks"),
                       formaArquivo([](const QString& s) { return s.leftJustified(5, QLatin1Char(' ')); })};
        r << Diferenca{QStringLiteral("NOTA_FISCAL_SAIDA"), QStringLiteral("CD_OP_FISCAL"), QStringLiteral("the CFOP in its 4 digits"),
                       formaArquivo([](const QString& s) { return zerosEsquerda(s, 4); })};
        for (const char* col : {"NM_MOD_INT_MANDADO", "NM_TIPO_DIVER_MANDADO", "NM_MOD_INT_RETIF", "NM_TIPO_DIVER_RETIF"})
            r << Diferenca{{}, QString::fromLatin1(col), QStringLiteral("the modality and type texts of the record's slots"),
                           [](const Linha&, const Linha& l, const QString& col, const Contexto&) { return !vazio(l.value(col)); }};
        // The item records.
        r << Diferenca{QStringLiteral("ITEM_NFS"), QStringLiteral("NM_INT_PROD"), QStringLiteral("the name in its 45 characters"),
                       formaArquivo([](const QString& s) { return s.leftJustified(45, QLatin1Char(' ')); })};
        r << Diferenca{QStringLiteral("ITEM_NFS"), QStringLiteral("NR_ITEM_NF_SAIDA"), QStringLiteral("the item number in its 3 digits"),
                       formaArquivo([](const QString& s) { return zerosEsquerda(s, 3); })};
        r << Diferenca{QStringLiteral("ITEM_NFS"), QStringLiteral("CD_NCM_PROD"), QStringLiteral("a PI com PPB item's record carries no NCM"),
                       [](const Linha& o, const Linha& l, const QString& col, const Contexto&) {
                           // Modality "2" items lose their NCM. The read value must be SQL NULL,
                           // not ''.
                           return c(o, "IND_MOD_INTERNACAO") == QLatin1String("2") && l.value(col).isNull();
                       }};
        r << Diferenca{QStringLiteral("ITEM_NFS"), QStringLiteral("NM_UNID_MED_PROD"), QStringLiteral("a DCR-E item's record carries no unit"),
                       vazioSe([](const Linha& o) { return c(o, "IND_MOD_INTERNACAO") == QLatin1String("2"); })};
        for (const char* col : {"NR_NF_SAIDA", "NR_SERIE_NF_SAIDA"})
            r << Diferenca{QStringLiteral("ITEM_NFS"), QString::fromLatin1(col), QStringLiteral("no record carries it: its default"), nulo()};
        for (const char* t : {"ITEM_NFS_PE", "ITEM_NFS_100"})
            r << Diferenca{QString::fromLatin1(t), QStringLiteral("VL_INT_UNID_EST"), QStringLiteral("no record carries it: its default"), nulo()};
        for (const char* t : {"ITEM_NFA_PE_IND", "ITEM_DI_PE_IND", "ITEM_DSI_PE_IND", "ITEM_NFA_PE_MEN", "ITEM_DI_PE_MEN",
                              "ITEM_DSI_PE_MEN"})
            r << Diferenca{QString::fromLatin1(t), QStringLiteral("QT_PROD_UNID_EST"), QStringLiteral("no record carries it: its default"), nulo()};
        r << Diferenca{QStringLiteral("ITEM_NFA_PE_MEN"), QStringLiteral("VL_PROD_UNID_EST"), QStringLiteral("no record carries it: its default"), nulo()};
        for (const char* col : {"VL_PROD_UNID_EST", "VL_FRETE_UNID_EST", "VL_SEGURO_UNID_EST"})
            r << Diferenca{QStringLiteral("ITEM_IMPORT_288_PE_MEN"), QString::fromLatin1(col), QStringLiteral("no record carries it: its default"), nulo()};
        r << Diferenca{QStringLiteral("ITEM_VUT_MEN"), QStringLiteral("NM_UNID_MED_EST"), QStringLiteral("no record carries it: its default"), nulo()};
        // Truncation is on (third argument true), so a name over 45 characters is cut. "Relógio de
        // pulso" has 16 characters and reads back with 29 trailing blanks.
        r << Diferenca{QStringLiteral("ITEM_VUT_MEN"), QStringLiteral("NM_INT_PRODUTO"),
                       QStringLiteral("the name in its 45 characters, a longer one cut"),
                       formaArquivo([](const QString& s) { return s.leftJustified(45, QLatin1Char(' '), true); })};
        for (const char* col : {"CD_NCM_PRODUTO", "NM_UNID_MED_PROD"})
            r << Diferenca{QStringLiteral("ITEM_VUT_MEN"), QString::fromLatin1(col),
                           QStringLiteral("a PI com PPB item's record carries neither the NCM nor the item's unit"),
                           [](const Linha& o, const Linha& l, const QString& col, const Contexto&) {
                               return c(o, "IND_MOD_INTERNACAO") == QLatin1String("2") && l.value(col).isNull();
                           }};
        r << Diferenca{QStringLiteral("ITEM_NFA_PE_MEN"), QStringLiteral("NR_NF_AQUIS"), QStringLiteral("the invoice number in its 6 digits"),
                       formaArquivo([](const QString& s) { return zerosEsquerda(s, 6); })};
        r << Diferenca{QStringLiteral("ITEM_NFA_PE_MEN"), QStringLiteral("NR_SERIE_NF_AQUIS"), QStringLiteral("the série with its blanks"),
                       formaArquivo([](const QString& s) { return s.leftJustified(5, QLatin1Char(' ')); })};
        r << Diferenca{QStringLiteral("ITEM_NFA_PE_MEN"), QStringLiteral("NR_ITEM_NF_AQUIS"), QStringLiteral("the item number in its 3 digits"),
                       formaArquivo([](const QString& s) { return zerosEsquerda(s, 3); })};
        r << Diferenca{QStringLiteral("ITEM_NFA_PE_MEN"), QStringLiteral("VL_PROD_UNID_PROD"),
                       QStringLiteral("the unit value is written only with Decreto-Lei \"S\" and obsolete \"N\""),
                       vazioSe([S, N](const Linha& o) { return !(c(o, "IND_DL_288_67") == S && c(o, "IND_OBSOLE_RESIDUO") == N); })};
        r << Diferenca{QStringLiteral("ITEM_NFA_PE_MEN"), QStringLiteral("VL_TOT_PROD_OBSOLE"),
                       QStringLiteral("the total is written only with obsolete \"S\""),
                       vazioSe([S](const Linha& o) { return c(o, "IND_OBSOLE_RESIDUO") != S; })};
        r << Diferenca{QStringLiteral("ITEM_DI_PE_MEN"), QStringLiteral("NR_ADICAO_DI"), QStringLiteral("the addition in its 3 digits"),
                       formaArquivo([](const QString& s) { return zerosEsquerda(s, 3); })};
        r << Diferenca{QStringLiteral("ITEM_DI_PE_MEN"), QStringLiteral("NR_ITEM_ADICAO"), QStringLiteral("the addition's item in its 2 digits"),
                       formaArquivo([](const QString& s) { return zerosEsquerda(s, 2); })};
        for (const char* col : {"VL_PROD_UNID_PROD", "CD_MOEDA_NEG", "VL_FRETE_UNID_INT", "CD_MOEDA_FRETE", "VL_SEGURO_UNID_INT",
                                "CD_MOEDA_SEGURO"})
            r << Diferenca{QStringLiteral("ITEM_IMPORT_288_PE_MEN"), QString::fromLatin1(col),
                           QStringLiteral("a DI's values are written only with Decreto-Lei \"S\" and obsolete \"N\", or suspension \"S\""),
                           vazioSeDI([S, N](const Linha& di) {
                               // The same open-values condition that peAberta repeats at 522. Both
                               // documentosPE calls meet it for their first DI: one through
                               // Decreto-Lei "S" with obsolete "N", the other through suspension
                               // "S".
                               return (c(di, "IND_DL_288_67") == S && c(di, "IND_OBSOLE_RESIDUO") == N)
                                      || c(di, "IND_SUSP_PIS_COFINS") == S;
                           })};
        r << Diferenca{QStringLiteral("ITEM_IMPORT_288_PE_MEN"), QStringLiteral("VL_TOT_PROD_OBSOLE"),
                       QStringLiteral("a DI's obsolete total is written only with obsolete \"S\""),
                       vazioSeDI([S](const Linha& di) { return c(di, "IND_OBSOLE_RESIDUO") == S; })};
        r << Diferenca{QStringLiteral("ITEM_NFA_PE_IND"), QStringLiteral("VL_INS_PROD_UNID_EST"), QStringLiteral("no record carries it: its default"), nulo()};
        for (const char* col : {"VL_INS_PROD_UNID_EST", "VL_FRETE_UNID_EST", "VL_SEGURO_UNID_EST"})
            r << Diferenca{QStringLiteral("ITEM_IMPORT_288_PE"), QString::fromLatin1(col), QStringLiteral("no record carries it: its default"), nulo()};
        for (const char* t : {"ITEM_NFA_PE_IND", "ITEM_NFA_INS_IND"}) {
            r << Diferenca{QString::fromLatin1(t), QStringLiteral("NR_NF_AQUIS"), QStringLiteral("the invoice number in its 6 digits"),
                           formaArquivo([](const QString& s) { return zerosEsquerda(s, 6); })};
            r << Diferenca{QString::fromLatin1(t), QStringLiteral("NR_SERIE_NF_AQUIS"), QStringLiteral("the série with its blanks"),
                           formaArquivo([](const QString& s) { return s.leftJustified(5, QLatin1Char(' ')); })};
            r << Diferenca{QString::fromLatin1(t), QStringLiteral("NR_ITEM_NF_AQUIS"), QStringLiteral("the item number in its 3 digits"),
                           formaArquivo([](const QString& s) { return zerosEsquerda(s, 3); })};
        }
        r << Diferenca{QStringLiteral("ITEM_NFA_PE_IND"), QStringLiteral("VL_INS_PROD_UNID_NFS"),
                       QStringLiteral("the unit value is written only with Decreto-Lei \"S\" and obsolete \"N\""),
                       vazioSe([S, N](const Linha& o) { return !(c(o, "IND_DL_288_67") == S && c(o, "IND_OBSOLE_RESIDUO") == N); })};
        r << Diferenca{QStringLiteral("ITEM_NFA_PE_IND"), QStringLiteral("VL_TOT_PROD_INT"),
                       QStringLiteral("the total is written only with obsolete \"S\""),
                       vazioSe([S](const Linha& o) { return c(o, "IND_OBSOLE_RESIDUO") != S; })};
        for (const char* t : {"ITEM_DI_PE_IND", "ITEM_DI_INS_IND"}) {
            r << Diferenca{QString::fromLatin1(t), QStringLiteral("NR_ADICAO_DI"), QStringLiteral("the addition in its 3 digits"),
                           formaArquivo([](const QString& s) { return zerosEsquerda(s, 3); })};
            r << Diferenca{QString::fromLatin1(t), QStringLiteral("NR_ITEM_ADICAO"), QStringLiteral("the addition's item in its 2 digits"),
                           formaArquivo([](const QString& s) { return zerosEsquerda(s, 2); })};
        }
        for (const char* t : {"ITEM_DSI_PE_IND", "ITEM_DSI_INS_IND"})
            r << Diferenca{QString::fromLatin1(t), QStringLiteral("NR_BEM"), QStringLiteral("the good's number in its 3 digits"),
                           formaArquivo([](const QString& s) { return zerosEsquerda(s, 3); })};
        for (const char* col : {"VL_PROD_UNID_PROD", "CD_MOEDA_NEG", "VL_FRETE_UNID_INT", "CD_MOEDA_FRETE", "VL_SEGURO_UNID_INT",
                                "CD_MOEDA_SEGURO"})
            r << Diferenca{QStringLiteral("ITEM_DSI_PE_IND"), QString::fromLatin1(col),
                           QStringLiteral("a DSI's values are written only under its own suspension \"S\""),
                           vazioSe([S](const Linha& o) { return c(o, "IND_SUSP_PIS_COFINS") != S; })};
        // PI sem PPB items and insumos.
        for (const char* col : {"QT_INT_UNID_EST", "VL_INT_UNID_EST"})
            r << Diferenca{QStringLiteral("ITEM_NFS_PI_SEM_PPB"), QString::fromLatin1(col), QStringLiteral("no record carries it: its default"), nulo()};
        r << Diferenca{QStringLiteral("INSUMO_ITEM_NFS"), QStringLiteral("NM_INT_INSUMO"), QStringLiteral("the name in its 45 characters"),
                       formaArquivo([](const QString& s) { return s.leftJustified(45, QLatin1Char(' ')); })};
        for (const auto& [just, aliq] : {std::pair{"JUST_II_DIF_TEC", "ALIQ_II_DIF_TEC"}, std::pair{"JUST_IPI_DIF_TIPI", "ALIQ_IPI_DIF_TIPI"}})
            r << Diferenca{QStringLiteral("JUST_DIF_ALIQ_INS_VUT_IND"), QString::fromLatin1(just),
                           QStringLiteral("beside a null or single-blank rate the justification is written blank"),
                           vazioSe([aliq = aliq](const Linha& o) { return o.value(QString::fromLatin1(aliq)).isNull() || c(o, aliq) == QLatin1String(" "); })};
        r << Diferenca{QStringLiteral("INSUMO_ITEM_NFS"), QStringLiteral("NR_ORDEM"), QStringLiteral("no record carries it: its default"), nulo()};
        for (const char* col : {"IND_OBSOLE_RESIDUO", "VL_TOT_PROD_INT", "VL_INS_PROD_UNID_EST", "QT_INSUMO_UNID_EST"})
            r << Diferenca{QStringLiteral("ITEM_NFA_INS_IND"), QString::fromLatin1(col), QStringLiteral("no record carries it: its default"), nulo()};
        for (const char* col : {"IND_OBSOLE_RESIDUO", "QT_INSUMO_UNID_EST"})
            r << Diferenca{QStringLiteral("ITEM_DI_INS_IND"), QString::fromLatin1(col), QStringLiteral("no record carries it: its default"), nulo()};
        for (const char* col : {"VL_INS_PROD_UNID_EST", "VL_FRETE_UNID_EST", "VL_SEGURO_UNID_EST", "VL_TOT_PROD_INT"})
            r << Diferenca{QStringLiteral("ITEM_IMPORT_288_INS"), QString::fromLatin1(col), QStringLiteral("no record carries it: its default"), nulo()};
        r << Diferenca{QStringLiteral("ITEM_DSI_INS_IND"), QStringLiteral("QT_INSUMO_UNID_EST"), QStringLiteral("no record carries it: its default"), nulo()};
        for (const char* t : {"ITEM_NFA_INS_IND", "ITEM_DI_INS_IND"})
            r << Diferenca{QString::fromLatin1(t), QStringLiteral("IND_DL_288_67"), QStringLiteral("an empty flag is written as a blank"),
                           [](const Linha& o, const Linha& l, const QString& col, const Contexto&) {
                               return vazio(o.value(col)) && l.value(col) == QLatin1String(" ");
                           }};
        // Covers every column of the import row except its two keys. It relies on the individual
        // DI read from the source: when neither Decreto-Lei nor suspension is "S", an empty value
        // is accepted.
        r << Diferenca{QStringLiteral("ITEM_IMPORT_288_INS"), {},
                       QStringLiteral("a DI's values are written only under its Decreto-Lei or suspension \"S\""),
                       [S](const Linha& o, const Linha& l, const QString& col, const Contexto& ctx) {
                           const Linha di = linhaDe(ctx, "ITEM_DI_INS_IND", "ID_ITEM_DI", c(o, "ID_ITEM_DI"));
                           return col != QLatin1String("ID_ITEM_DI") && col != QLatin1String("ID_ITEM_IMP_288")
                                  && vazio(l.value(col)) && c(di, "IND_DL_288_67") != S && c(di, "IND_SUSP_PIS_COFINS") != S;
                       }};
        r << Diferenca{QStringLiteral("ITEM_IMPORT_288_PE"), QStringLiteral("VL_TOT_PROD_INT"),
                       QStringLiteral("a DI's total is written only under its obsolete \"S\""),
                       [S](const Linha& o, const Linha& l, const QString& col, const Contexto& ctx) {
                           // The obsolete flag is read from the DI row linked by ID_ITEM_DI, not
                           // from the import row itself.
                           return vazio(l.value(col)) && c(linhaDe(ctx, "ITEM_DI_PE_IND", "ID_ITEM_DI", c(o, "ID_ITEM_DI")), "IND_OBSOLE_RESIDUO") != S;
                       }};
        r << Diferenca{QStringLiteral("ITEM_DSI_PE_MEN"), QStringLiteral("NR_BEM"),
                       QStringLiteral("the good's number in its 3 digits; none reads back as empty text, not as zeros"),
                       formaArquivo([](const QString& s) { return s.isEmpty() ? QStringLiteral("") : zerosEsquerda(s, 3); })};
        for (const char* col : {"VL_PROD_UNID_PROD", "CD_MOEDA_NEG", "VL_FRETE_UNID_INT", "CD_MOEDA_FRETE", "VL_SEGURO_UNID_INT",
                                "CD_MOEDA_SEGURO"})
            r << Diferenca{QStringLiteral("ITEM_DSI_PE_MEN"), QString::fromLatin1(col),
                           QStringLiteral("a DSI's values are written only under its own suspension \"S\""),
                           vazioSe([S](const Linha& o) { return c(o, "IND_SUSP_PIS_COFINS") != S; })};
        for (const char* col : {"QT_PROD_UNID_PROD", "QT_PROD_UNID_EST", "VL_PROD_UNID_PROD"})
            r << Diferenca{QStringLiteral("ITEM_VUT_MEN"), QString::fromLatin1(col),
                           QStringLiteral("the records of PE, PI com PPB and PI sem PPB products carry no item quantity or value, "
                                          "but for a PE product's statistical quantity"),
                           [](const Linha& o, const Linha& l, const QString& col, const Contexto&) {
                               // Per modality: "2" and "3" lose all three columns; "1" loses all
                               // of them except QT_PROD_UNID_EST, which mensalComItens sets to
                               // "3,00000". No exception exists for modality "4", so CAFE01's
                               // "3,12" and "2,50000" must read back unchanged.
                               const QString m = c(o, "IND_MOD_INTERNACAO");
                               const bool levado = m == QLatin1String("1") && col == QLatin1String("QT_PROD_UNID_EST");
                               return (m == QLatin1String("2") || m == QLatin1String("3") || (m == QLatin1String("1") && !levado))
                                      && l.value(col).isNull();
                           }};
        for (const char* col : {"VL_II_UNIT_DOLAR", "PC_COEF_REDUCAO_II"})
            r << Diferenca{QStringLiteral("DESTINO_ITEM_VUT_MEN"), QString::fromLatin1(col),
                           QStringLiteral("a destination's DCR values are written only for a DCR item"),
                           [](const Linha& o, const Linha& l, const QString& col, const Contexto& ctx) {
                               // The destination row carries the renumbered item key, so its PPB
                               // row is looked up in the expected layout. If no PPB row matches,
                               // the rule returns false and the difference stays unexplained.
                               for (const Linha& ppb : ctx.esperado->value(QStringLiteral("ITEM_VUT_MEN_PI_COM_PPB")))
                                   if (c(ppb, "ID_ITEM_VUT") == c(o, "ID_ITEM_VUT"))
                                       return vazio(l.value(col)) && c(ppb, "CD_TIPO_COEF_REDUCAO") != QLatin1String("2");
                               return false;
                           }};
        // Monthly PI sem PPB products, insumos and insumo documents.
        r << Diferenca{QStringLiteral("INSUMO_ITEM_VUT_MEN"), QStringLiteral("NM_INT_INSUMO"), QStringLiteral("the name in its 45 characters"),
                       formaArquivo([](const QString& s) { return s.leftJustified(45, QLatin1Char(' '), true); })};
        r << Diferenca{QStringLiteral("INSUMO_ITEM_VUT_MEN"), QStringLiteral("NR_ORDEM"), QStringLiteral("no record carries it: its default"), nulo()};
        for (const auto& [just, aliq] : {std::pair{"JUST_II_DIF_TEC", "ALIQ_II_DIF_TEC"}, std::pair{"JUST_IPI_DIF_TIPI", "ALIQ_IPI_DIF_TIPI"}}) {
            r << Diferenca{QStringLiteral("JUST_DIF_ALIQ_INS_VUT_MEN"), QString::fromLatin1(just),
                           QStringLiteral("beside a null or single-blank rate the justification is written blank"),
                           vazioSe([aliq = aliq](const Linha& o) { return o.value(QString::fromLatin1(aliq)).isNull() || c(o, aliq) == QLatin1String(" "); })};
            // A rate stored as a single blank may read back empty.
            r << Diferenca{QStringLiteral("JUST_DIF_ALIQ_INS_VUT_MEN"), QString::fromLatin1(aliq),
                           QStringLiteral("a single-blank rate is written as zeros"),
                           vazioSe([aliq = aliq](const Linha& o) { return c(o, aliq) == QLatin1String(" "); })};
        }
        for (const char* t : {"ITEM_NFA_INS_MEN", "ITEM_DI_INS_MEN", "ITEM_DSI_INS_MEN"})
            r << Diferenca{QString::fromLatin1(t), QStringLiteral("ID_INSUMO_ITEM"),
                           QStringLiteral("a document belongs to the declaration, insumo code and destination: it comes back once, "
                                          "under the insumo row of the first product written with that code at that destination"),
                           [](const Linha& o, const Linha& l, const QString& col, const Contexto& ctx) {
                               // The document's insumo key must be the one primeiroInsumo finds
                               // for its code and destination, not the key it was stored with.
                               return l.value(col) == primeiroInsumo(ctx, c(o, "CD_INT_INSUMO"), c(o, "CD_LOCAL_DESTINO"));
                           }};
        r << Diferenca{QStringLiteral("ITEM_NFA_INS_MEN"), QStringLiteral("NR_NF_AQUIS"), QStringLiteral("the invoice number in its 6 digits"),
                       formaArquivo([](const QString& s) { return zerosEsquerda(s, 6); })};
        r << Diferenca{QStringLiteral("ITEM_NFA_INS_MEN"), QStringLiteral("NR_SERIE_NF_AQUIS"), QStringLiteral("the série with its blanks"),
                       formaArquivo([](const QString& s) { return s.leftJustified(5, QLatin1Char(' ')); })};
        r << Diferenca{QStringLiteral("ITEM_NFA_INS_MEN"), QStringLiteral("NR_ITEM_NF_AQUIS"), QStringLiteral("the item number in its 3 digits"),
                       formaArquivo([](const QString& s) { return zerosEsquerda(s, 3); })};
        for (const char* t : {"ITEM_NFA_INS_MEN", "ITEM_NFA_PE_MEN"})
            r << Diferenca{QString::fromLatin1(t), QStringLiteral("DT_EMISS_NF_AQUIS"), QStringLiteral("no date is written as eight zeros"),
                           [](const Linha& o, const Linha& l, const QString& col, const Contexto&) {
                               // An empty or null source date must read back as exactly eight
                               // zeros.
                               return vazio(o.value(col)) && l.value(col) == QLatin1String("00000000");
                           }};
        r << Diferenca{QStringLiteral("ITEM_NFA_INS_MEN"), QStringLiteral("VL_INSUMO_UNID_INS"),
                       QStringLiteral("the unit value is read only beside the Decreto-Lei flag \"S\""),
                       vazioSe([S](const Linha& o) { return c(o, "IND_DL_288_67") != S; })};
        for (const char* t : {"ITEM_NFA_INS_MEN", "ITEM_DI_INS_MEN"})
            r << Diferenca{QString::fromLatin1(t), QStringLiteral("IND_DL_288_67"), QStringLiteral("a flag other than \"S\" is written \"N\""),
                           [S](const Linha& o, const Linha& l, const QString& col, const Contexto&) {
                               // A null flag also counts as "not S". The first ITEM_NFA_INS_MEN
                               // row in mensalComItens stores NULL there and must read "N".
                               return o.value(col) != S && l.value(col) == QLatin1String("N");
                           }};
        for (const char* col : {"VL_TOT_PROD_INT", "VL_INSUMO_UNID_EST", "QT_INSUMO_UNID_EST"})
            r << Diferenca{QStringLiteral("ITEM_NFA_INS_MEN"), QString::fromLatin1(col), QStringLiteral("no record carries it: its default"), nulo()};
        r << Diferenca{QStringLiteral("ITEM_DI_INS_MEN"), QStringLiteral("NM_INT_INSUMO"),
                       QStringLiteral("the name of the insumo's record 32, in its 45 characters"),
                       [](const Linha&, const Linha& l, const QString& col, const Contexto& ctx) {
                           // The insumo is found through the key the read row carries. The stored
                           // name, "Outro nome" in the test data, is replaced by that insumo's
                           // name padded to 45. If no insumo matches, the rule rejects.
                           for (const Linha& insumo : ctx.esperado->value(QStringLiteral("INSUMO_ITEM_VUT_MEN")))
                               if (c(insumo, "ID_INSUMO_ITEM") == c(l, "ID_INSUMO_ITEM"))
                                   return l.value(col) == c(insumo, "NM_INT_INSUMO").leftJustified(45, QLatin1Char(' '), true);
                           return false;
                       }};
        for (const char* col : {"NR_DI", "NR_DI_ANTIGA"})
            r << Diferenca{QStringLiteral("ITEM_DI_INS_MEN"), QString::fromLatin1(col), QStringLiteral("a number of a single blank is written as zeros"),
                           vazioSe([col](const Linha& o) { return c(o, col) == QLatin1String(" "); })};
        r << Diferenca{QStringLiteral("ITEM_DI_INS_MEN"), QStringLiteral("NR_ADICAO_DI"), QStringLiteral("the addition in its 3 digits"),
                       formaArquivo([](const QString& s) { return zerosEsquerda(s, 3); })};
        r << Diferenca{QStringLiteral("ITEM_DI_INS_MEN"), QStringLiteral("NR_ITEM_ADICAO"), QStringLiteral("the addition's item in its 2 digits"),
                       formaArquivo([](const QString& s) { return zerosEsquerda(s, 2); })};
        for (const char* t : {"ITEM_DI_INS_MEN", "ITEM_DSI_INS_MEN"})
            r << Diferenca{QString::fromLatin1(t), QStringLiteral("QT_INSUMO_UNID_EST"), QStringLiteral("no record carries it: its default"), nulo()};
        for (const char* col : {"VL_INSUMO_UNID_EST", "VL_FRETE_UNID_EST", "VL_SEGURO_UNID_EST"})
            r << Diferenca{QStringLiteral("ITEM_IMPORT_288_INS_MEN"), QString::fromLatin1(col), QStringLiteral("no record carries it: its default"), nulo()};
        for (const char* col : {"VL_INSUMO_UNID_INS", "CD_MOEDA_NEG", "VL_FRETE_UNID_INT", "CD_MOEDA_FRETE", "VL_SEGURO_UNID_INT",
                                "CD_MOEDA_SEGURO"})
            r << Diferenca{QStringLiteral("ITEM_IMPORT_288_INS_MEN"), QString::fromLatin1(col),
                           QStringLiteral("a DI's values are written only with Decreto-Lei \"S\" or suspension \"S\""),
                           vazioSeDI([S](const Linha& di) { return c(di, "IND_DL_288_67") == S || c(di, "IND_SUSP_PIS_COFINS") == S; },
                                     "ITEM_DI_INS_MEN")};
        r << Diferenca{QStringLiteral("ITEM_DSI_INS_MEN"), QStringLiteral("NR_BEM"), QStringLiteral("the good's number in its 3 digits"),
                       formaArquivo([](const QString& s) { return zerosEsquerda(s, 3); })};
        for (const char* col : {"VL_PROD_UNID_PROD", "CD_MOEDA_NEG", "VL_FRETE_UNID_INT", "CD_MOEDA_FRETE", "VL_SEGURO_UNID_INT",
                                "CD_MOEDA_SEGURO"})
            r << Diferenca{QStringLiteral("ITEM_DSI_INS_MEN"), QString::fromLatin1(col),
                           QStringLiteral("a DSI's values are written only under its own suspension \"S\""),
                           vazioSe([S](const Linha& o) { return c(o, "IND_SUSP_PIS_COFINS") != S; })};
        // What the windows keep as a zero where the source holds none: a freight or insurance
        // left blank where a document's values are open (stored as 0 without currency), the total
        // of a monthly obsolete DI, a rate beside its justification. The file's zeros are that 0.
        const auto zeroSe = [](std::function<bool(const Linha& o, const Contexto& ctx)> condicao) -> A {
            // Used only where the source holds nothing. The read value must be all zeros
            // (valorZero), and the supplied condition must say the document's values are open.
            return [condicao](const Linha& o, const Linha& l, const QString& col, const Contexto& ctx) {
                return vazio(o.value(col)) && valorZero(l.value(col)) && condicao(o, ctx);
            };
        };
        const auto diAberta = [](const char* tabelaDI, std::function<bool(const Linha& di)> aberta) {
            // Turns a predicate on a DI row into a condition on an import row, by looking the DI
            // up in the source through ID_ITEM_DI.
            return [tabelaDI, aberta](const Linha& o, const Contexto& ctx) {
                return aberta(linhaDe(ctx, tabelaDI, "ID_ITEM_DI", c(o, "ID_ITEM_DI")));
            };
        };
        const auto peAberta = [S, N](const Linha& di) {
            return (c(di, "IND_DL_288_67") == S && c(di, "IND_OBSOLE_RESIDUO") == N) || c(di, "IND_SUSP_PIS_COFINS") == S;
        };
        const QString freteOuSeguro = QStringLiteral("a freight or insurance left blank where the document's values are open is kept as 0");
        // DSIs hold their own values. Under suspension "S", a blank freight or insurance may read
        // as zeros. The ITEM_DSI_INS_MEN rows of mensalComItens have neither column.
        for (const auto& [t, frete, seguro] : {std::tuple{"ITEM_DSI_PE_MEN", "VL_FRETE_UNID_INT", "VL_SEGURO_UNID_INT"},
                                               std::tuple{"ITEM_DSI_PE_IND", "VL_FRETE_UNID_INT", "VL_SEGURO_UNID_INT"},
                                               std::tuple{"ITEM_DSI_INS_MEN", "VL_FRETE_UNID_INT", "VL_SEGURO_UNID_INT"},
                                               std::tuple{"ITEM_DSI_INS_IND", "VL_FRETE_UNID_INT", "VL_SEGURO_UNID_INT"}})
            for (const char* col : {frete, seguro})
                r << Diferenca{QString::fromLatin1(t), QString::fromLatin1(col), freteOuSeguro,
                               zeroSe([S](const Linha& o, const Contexto&) { return c(o, "IND_SUSP_PIS_COFINS") == S; })};
        // Monthly import rows follow their DI's open-values condition. For PE DIs this is
        // peAberta. For insumo DIs it is Decreto-Lei "S" or suspension "S", so the "S" DI of
        // mensalComItens may read its missing insurance as zeros.
        for (const char* col : {"VL_FRETE_UNID_INT", "VL_SEGURO_UNID_INT"}) {
            r << Diferenca{QStringLiteral("ITEM_IMPORT_288_PE_MEN"), QString::fromLatin1(col), freteOuSeguro,
                           zeroSe(diAberta("ITEM_DI_PE_MEN", peAberta))};
            r << Diferenca{QStringLiteral("ITEM_IMPORT_288_INS_MEN"), QString::fromLatin1(col), freteOuSeguro,
                           zeroSe(diAberta("ITEM_DI_INS_MEN", [S](const Linha& di) {
                               return c(di, "IND_DL_288_67") == S || c(di, "IND_SUSP_PIS_COFINS") == S;
                           }))};
        }
        for (const char* col : {"VL_FRETE_UNID_NFS", "VL_SEGURO_UNID_NFS"}) {
            r << Diferenca{QStringLiteral("ITEM_IMPORT_288_PE"), QString::fromLatin1(col), freteOuSeguro,
                           zeroSe(diAberta("ITEM_DI_PE_IND", peAberta))};
            r << Diferenca{QStringLiteral("ITEM_IMPORT_288_INS"), QString::fromLatin1(col), freteOuSeguro,
                           zeroSe(diAberta("ITEM_DI_INS_IND", [S](const Linha& di) {
                               return c(di, "IND_DL_288_67") == S || c(di, "IND_SUSP_PIS_COFINS") == S;
                           }))};
        }
        // Only a DI whose obsolete flag is "S" may read its missing total as zero.
        r << Diferenca{QStringLiteral("ITEM_IMPORT_288_PE_MEN"), QStringLiteral("VL_TOT_PROD_OBSOLE"),
                       QStringLiteral("an obsolete DI's total is kept as 0 where the page takes one"),
                       zeroSe(diAberta("ITEM_DI_PE_MEN", [S](const Linha& di) { return c(di, "IND_OBSOLE_RESIDUO") == S; }))};
        for (const char* t : {"JUST_DIF_ALIQ_PROD_VUT_MEN", "JUST_DIF_ALIQ_PROD_VUT_IND", "JUST_DIF_ALIQ_INS_VUT_MEN",
                              "JUST_DIF_ALIQ_INS_VUT_IND"})
            for (const auto& [just, aliq] : {std::pair{"JUST_II_DIF_TEC", "ALIQ_II_DIF_TEC"}, std::pair{"JUST_IPI_DIF_TIPI", "ALIQ_IPI_DIF_TIPI"}})
                r << Diferenca{QString::fromLatin1(t), QString::fromLatin1(aliq),
                               QStringLiteral("beside its justification a rate is the one the clerk typed, 0 when none"),
                               zeroSe([just = just](const Linha& o, const Contexto&) { return !c(o, just).trimmed().isEmpty(); })};
        // Everywhere.
        r << Diferenca{{}, {}, QStringLiteral("an absent value reads back as empty text"),
                       [](const Linha& o, const Linha& l, const QString& col, const Contexto&) {
                           // The catch-all rule for every table and column. A NULL source value
                           // may read back as empty text. In Qt a null read value also compares
                           // equal to "".
                           return o.value(col).isNull() && l.value(col) == QLatin1String("");
                       }};
        r << Diferenca{{}, {}, QStringLiteral("a zero amount reads back as empty text"),
                       [](const Linha& o, const Linha& l, const QString& col, const Contexto&) {
                           // The second catch-all. A source amount such as "0,00000" in
                           // ITEM_NFS_PE.QT_INT_UNID_EST may read back as empty text.
                           return valorZero(o.value(col)) && l.value(col) == QLatin1String("");
                       }};
        return r;
    }();
    return d;
}

// Tables where the reader adds rows of empty values, by the column naming their parent: every
// DI gets its import-values row, every monthly PE item its justification row.
QString paiDasLinhasAMais(const QString& tabela)
{
    // An empty result means the table is compared purely by position. A non-empty result names the
    // column that naoExplicadas uses to drop the reader's added rows before comparing.
    if (tabela == QLatin1String("ITEM_IMPORT_288_PE") || tabela == QLatin1String("ITEM_IMPORT_288_PE_MEN"))
        return QStringLiteral("ID_ITEM_DI");
    if (tabela == QLatin1String("JUST_DIF_ALIQ_PROD_VUT_MEN"))
        return QStringLiteral("ID_ITEM_VUT");
    // Every DI of an insumo gets its import-values row, and every insumo row its justification
    // row from its first record 33.
    if (tabela == QLatin1String("ITEM_IMPORT_288_INS_MEN"))
        return QStringLiteral("ID_ITEM_DI");
    if (tabela == QLatin1String("JUST_DIF_ALIQ_INS_VUT_MEN"))
        return QStringLiteral("ID_INSUMO_ITEM");
    return QString();
}

// A row present only in the database read: nothing but its keys and empty values, or the 0 a
// freight or insurance of open values, or an obsolete DI's total, reads back as.
bool linhaAMais(const QString& pai, const Linha& lido)
{
    // Every column of the read row is checked. ID_ITEM_IMP_288 and the parent column may hold
    // anything. Every other column must be empty, or be a freight, insurance or obsolete-total
    // column holding a zero amount. A single non-empty value marks the row as real, so it stays in
    // the comparison.
    for (auto it = lido.begin(); it != lido.end(); ++it) {
        const QString& col = it.key();
        const bool zeroDaJanela = col.startsWith(QLatin1String("VL_FRETE_")) || col.startsWith(QLatin1String("VL_SEGURO_"))
                                  || col == QLatin1String("VL_TOT_PROD_OBSOLE");
        if (col != QLatin1String("ID_ITEM_IMP_288") && col != pai && !vazio(it.value())
            && !(zeroDaJanela && valorZero(it.value())))
            return false;
    }
    return true;
}

// The monthly items as the file brings them back: in the writer's order (by modality, then by
// key), a PI com PPB product at n destinations as n items of one destination each, the item
// keys renumbered in the order the reader makes them and followed into the rows under them.
Banco itensComoLidos(Banco b)
{
    // The argument is taken by value, so the caller's snapshot is untouched. With no monthly items
    // the snapshot is returned as it is.
    const QString ID = QStringLiteral("ID_ITEM_VUT");
    Tabela itens = b.value(QStringLiteral("ITEM_VUT_MEN"));
    if (itens.isEmpty())
        return b;
    // A stable sort by modality text ("1" < "2" < "3" < "4"). Items of the same modality keep
    // their source order, which is how KIT-1 stays ahead of KIT-2.
    std::stable_sort(itens.begin(), itens.end(), [](const Linha& x, const Linha& y) {
        return c(x, "IND_MOD_INTERNACAO") < c(y, "IND_MOD_INTERNACAO");
    });
    Tabela& destinos = b[QStringLiteral("DESTINO_ITEM_VUT_MEN")];
    QMap<QString, Linha> ppbDe;
    for (const Linha& l : b.value(QStringLiteral("ITEM_VUT_MEN_PI_COM_PPB")))
        ppbDe.insert(l.value(ID), l);
    QMap<QString, QString> novo;
    QMap<qsizetype, QString> itemDoDestino;
    Tabela novosItens, novosPpb;
    // New keys start at the first source row's key, taken before sorting, and count up. In
    // mensalComItens the order becomes IMP-7, IMP-8, TV-32 (once per destination, so twice),
    // NOTE-1, KIT-1, KIT-2 and the two CAFE01 items.
    qint64 proximo = b.value(QStringLiteral("ITEM_VUT_MEN")).first().value(ID).toLongLong();
    for (const Linha& item : itens) {
        const QString id = item.value(ID);
        const bool dividido = c(item, "IND_MOD_INTERNACAO") == QLatin1String("2");
        // A modality "2" item becomes one item per destination row that names it. Each destination
        // row, by its index, gets its own new key, and the item's PPB row is repeated under each
        // key.
        for (qsizetype i = 0; dividido && i < destinos.size(); ++i) {
            if (destinos[i].value(ID) != id)
                continue;
            const QString chave = QString::number(proximo++);
            itemDoDestino.insert(i, chave);
            novosItens << item;
            novosItens.last()[ID] = chave;
            if (ppbDe.contains(id)) {
                novosPpb << ppbDe.value(id);
                novosPpb.last()[ID] = chave;
            }
        }
        if (dividido)
            continue;
        // Any other item keeps a single row. novo maps its old key to the new one so that its
        // children can follow it.
        const QString chave = QString::number(proximo++);
        novo.insert(id, chave);
        novosItens << item;
        novosItens.last()[ID] = chave;
        if (ppbDe.contains(id)) {
            novosPpb << ppbDe.value(id);
            novosPpb.last()[ID] = chave;
        }
    }
    // Destination rows of split items take their own new key. All other destination rows are
    // mapped through novo.
    for (qsizetype i = 0; i < destinos.size(); ++i)
        destinos[i][ID] = itemDoDestino.contains(i) ? itemDoDestino.value(i) : novo.value(destinos[i].value(ID));
    // Justifications and insumos follow their item through novo. Rows belonging to a split item
    // find no entry there and get a null key.
    for (const char* t : {"JUST_DIF_ALIQ_PROD_VUT_MEN", "INSUMO_ITEM_VUT_MEN"})
        for (Linha& l : b[QString::fromLatin1(t)])
            l[ID] = novo.value(l.value(ID));
    Tabela& justificativas = b[QStringLiteral("JUST_DIF_ALIQ_PROD_VUT_MEN")];
    // Sorted by the new key as a number, so the expected justifications come in the order the
    // reader creates them.
    std::sort(justificativas.begin(), justificativas.end(),
              [&ID](const Linha& x, const Linha& y) { return x.value(ID).toLongLong() < y.value(ID).toLongLong(); });
    b.insert(QStringLiteral("ITEM_VUT_MEN"), novosItens);
    b.insert(QStringLiteral("ITEM_VUT_MEN_PI_COM_PPB"), novosPpb);
    return b;
}

// Every difference not in the table, as readable lines.
QStringList naoExplicadas(const Banco& origem, const Banco& lido, const Contexto& ctx)
{
    // Produces one line per unexplained difference. An empty list is the test's pass condition.
    QStringList r;
    for (const Ordem& o : TABELAS) {
        const QString t = QString::fromLatin1(o.tabela);
        const Tabela& a = origem.value(t);
        // A copy, because the reader's extra rows may be filtered out of it below.
        Tabela b = lido.value(t);
        const QString pai = paiDasLinhasAMais(t);
        if (!pai.isEmpty()) {
            // Matched by their parent; the extra rows of parents without one in the source
            // taken out first.
            Tabela semExtras;
            QSet<QString> pais;
            for (const Linha& l : a)
                pais.insert(l.value(pai));
            for (const Linha& l : b) {
                // A read row is dropped only when its parent key has no row in the source and its
                // values are all empty. An extra row under a parent that the source does have
                // stays, and it shows up as a row-count mismatch.
                if (!pais.contains(l.value(pai)) && linhaAMais(pai, l))
                    continue;
                semExtras << l;
            }
            b = semExtras;
        }
        // A table whose row counts differ is reported once, and none of its columns are compared.
        if (a.size() != b.size()) {
            r << QStringLiteral("%1: %2 rows, %3 read").arg(t).arg(a.size()).arg(b.size());
            continue;
        }
        for (qsizetype i = 0; i < a.size(); ++i) {
            // Only the source row's columns are walked. A column present only in the row read is
            // never examined.
            for (auto it = a[i].begin(); it != a[i].end(); ++it) {
                const QString col = it.key();
                const QString vo = it.value();
                const QString vl = b[i].value(col);
                // A column is identical only when the text and the nullness both match. This is
                // why retrato keeps NULL distinct from ''.
                if (vo == vl && vo.isNull() == vl.isNull())
                    continue;
                if (col == QLatin1String("ID_ITEM_IMP_288"))
                    continue; // its own counter, shifted by the rows every DI gets
                // The default makes a source key missing from the map unable to match a read
                // value, including an empty one. ID_VUT_MICRO is left to the idNovo rule. For
                // example, if ITEM_NFS keys 5, 6 and 8 were read as 1, 2 and 3, a DCR's ID_ITEM of
                // 8 read as 3 is accepted here.
                if (ctx.chaves && col != QLatin1String("ID_VUT_MICRO")
                    && ctx.chaves->porDono.value(dono(t, col)).value(vo, QStringLiteral("\x01")) == vl)
                    continue; // renumbered past the rows the writer leaves out
                bool explicado = false;
                // The first rule whose table and column filters match and whose aceita returns
                // true explains the difference. Since the outcome is only true or false, the order
                // of the list does not change the result.
                for (const Diferenca& d : diferencas())
                    if ((d.tabela.isEmpty() || d.tabela == t) && (d.coluna.isEmpty() || d.coluna == col)
                        && d.aceita(a[i], b[i], col, ctx)) {
                        explicado = true;
                        break;
                    }
                if (!explicado)
                    r << QStringLiteral("%1.%2 row %3: \"%4\" read as \"%5\"")
                             .arg(t, col)
                             .arg(i + 1)
                             .arg(vo.isNull() ? QStringLiteral("<NULL>") : vo, vl.isNull() ? QStringLiteral("<NULL>") : vl);
            }
        }
    }
    return r;
}

// A snapshot without the counters' keys, which a second restore moves on.
Banco semChaves(Banco b)
{
    // Removes every ID_ column except ID_VUT_MICRO. erase returns the next iterator, so the loop
    // advances without invalidating it.
    for (Tabela& t : b)
        for (Linha& l : t)
            for (auto it = l.begin(); it != l.end();)
                it = it.key().startsWith(QLatin1String("ID_")) && it.key() != QLatin1String("ID_VUT_MICRO") ? l.erase(it) : std::next(it);
    return b;
}

// Each table's own key, source against read, row by row: where the writer leaves rows out the
// reader's counters number the rows it gets anew.
Chaves chavesPareadas(const Banco& origem, const Banco& lido)
{
    // Pairs keys only for tables present in both snapshots with the same, non-zero row count. The
    // column names come from the first source row.
    Chaves r;
    for (const Ordem& o : TABELAS) {
        const QString t = QString::fromLatin1(o.tabela);
        const Tabela& a = origem.value(t);
        const Tabela& b = lido.value(t);
        if (a.isEmpty() || a.size() != b.size())
            continue;
        // Only the table's own key columns are paired, since dono gives back the same table for
        // them. Foreign keys are resolved through their owner's map in naoExplicadas.
        for (auto it = a.first().begin(); it != a.first().end(); ++it)
            if (it.key().startsWith(QLatin1String("ID_")) && dono(t, it.key()) == t && it.key() != QLatin1String("ID_VUT_MICRO"))
                for (qsizetype i = 0; i < a.size(); ++i)
                    r.porDono[t].insert(a[i].value(it.key()), b[i].value(it.key()));
    }
    return r;
}

// Local NCMs used by the items created here. ncms() inserts them together with the golden set.
const char* const NCMS[] = {"12345678", "87654321"};

// Run in each fresh database before a declaration is created or read. The source and the target
// then hold the same NCM rows.
void ncms()
{
    for (const char* n : NCMS)
        Insere("NCM_ITEM", {{"CD_NCM_PRODUTO", n}});
    for (int i = 0; i < teste::dourada::QTD_NCMS_DOURADA; ++i)
        Insere("NCM_ITEM", {{"CD_NCM_PRODUTO", teste::dourada::NCMS_DOURADA[i]}});
}

// The header row shared by every declaration built here. Only the identifier, the type, the
// court-order flag, the rectified number and the rectification flag vary. The fixed values
// exercise the padding rules, for example the bank agency "1" read as "0001".
void vut(const char* id, const char* tipo, const char* mandado, const QVariant& nrVut, const QVariant& retificacao)
{
    Insere("VUT", {{"ID_VUT_MICRO", id},
                   {"CD_TIPO_VUT", tipo},
                   {"NR_CNPJ_INTERNADOR", "98765432000110"},
                   {"NR_INSCRICAO_EST", "123456789"},
                   {"NR_CPF_REPR_LEGAL", "12345678909"},
                   {"DT_REGISTRO_VUT", "01082009"},
                   {"NR_TRANSMISSAO", "77"},
                   {"NR_BANCO_ARREC", "341"},
                   {"NR_AG_BCO_ARREC", "1"},
                   {"NR_CC_AG_BCO_ARREC", "123456"},
                   {"IND_MANDADO_JUDIC", mandado},
                   {"NR_VUT", nrVut},
                   {"IND_RETIFICACAO", retificacao},
                   {"NR_PROC_ADM_FISCAL", "12345"}});
}

// Two court-order rows and one rectification row. retiraNaoGravados deletes any code pair for
// which the slot function returns 0 before the snapshot is taken.
void valores(const char* id)
{
    Insere("VALORES_DIVER_MANDADO", {{"ID_VUT_MICRO", id}, {"CD_MOD_MANDADO", "1"}, {"CD_TIPO_DIVER_MANDADO", "3"},
                                     {"NM_MOD_INT_MANDADO", "PE"}, {"NM_TIPO_DIVER_MANDADO", "II"},
                                     {"VL_TOTAL_DIVER_MANDADO", "1234,56"}});
    Insere("VALORES_DIVER_MANDADO", {{"ID_VUT_MICRO", id}, {"CD_MOD_MANDADO", "9"}, {"CD_TIPO_DIVER_MANDADO", "1"},
                                     {"NM_MOD_INT_MANDADO", "VUT"}, {"NM_TIPO_DIVER_MANDADO", "Taxa"},
                                     {"VL_TOTAL_DIVER_MANDADO", "10,00"}});
    Insere("VALORES_DIVER_RETIF", {{"ID_VUT_MICRO", id}, {"CD_MOD_RETIF", "2"}, {"CD_TIPO_DIVER_RETIF", "8"},
                                   {"NM_MOD_INT_RETIF", "PI"}, {"NM_TIPO_DIVER_RETIF", "PIS"},
                                   {"VL_TOTAL_DIVER_RETIF", "99,90"}});
}

// Also inserts the VUT_INDIVIDUAL row. The value Insere returns for the invoice is what item()
// stores as ID_NFS.
qint64 nota(const char* id)
{
    Insere("VUT_INDIVIDUAL", {{"ID_VUT_MICRO", id}, {"IN_SAIDA_ALC_AO", "S"}});
    return Insere("NOTA_FISCAL_SAIDA", {{"ID_VUT_MICRO", id},
                                        {"NR_NF_SAIDA", "4321"},
                                        {"NR_SERIE_NF_SAIDA", "1"},
                                        {"DT_EMISS_NF_SAIDA", "15072009"},
                                        {"DT_SAIDA_NF_SAIDA", "16072009"},
                                        {"CD_OP_FISCAL", "5101"},
                                        {"CD_TIPO_DESTINAT", "2"},
                                        {"NR_DESTINAT", "12345678901"},
                                        {"CD_UF_DESTINO", "AM"}});
}

qint64 item(qint64 nf, const char* numero, const char* modalidade, const char* codigo, const QString& nome,
            const char* unidade, const char* ncm)
{
    return Insere("ITEM_NFS", {{"ID_NFS", nf},
                               {"NR_ITEM_NF_SAIDA", numero},
                               {"IND_MOD_INTERNACAO", modalidade},
                               {"CD_INT_PROD", codigo},
                               {"NM_INT_PROD", nome},
                               {"NM_UNID_MED_PROD", unidade},
                               {"CD_NCM_PROD", ncm}});
}

// An individual declaration with items of every kind this reader knows, in the file's order.
void individualComItens()
{
    // Retificação "S" with a rectified number; the court-order values come from valores. Each
    // later group adds one kind of item: PE, DCR, DCR-E and modality "4".
    vut("00345/11", "1", "S", "123", "S");
    valores("00345/11");
    const qint64 nf = nota("00345/11");

    const qint64 pe = item(nf, "1", "1", "IMP-7", QStringLiteral("Relógio de pulso"), "PEÇA", "12345678");
    // QT_INT_UNID_EST "0,00000" tests the catch-all rule for zero amounts read as empty text.
    Insere("ITEM_NFS_PE", {{"ID_ITEM", pe}, {"QT_INT_UNID_NFS", "2,00000"}, {"QT_INT_UNID_EST", "0,00000"},
                           {"VL_INT_UNID_NFS", "150,0000000"}, {"VL_IPI_DESTACADO", "30,00"}});
    Insere("JUST_DIF_ALIQ_PROD_VUT_IND", {{"ID_ITEM", pe}, {"JUST_II_DIF_TEC", "Ex-tarifário"}, {"ALIQ_II_DIF_TEC", "2,00"},
                                          {"JUST_IPI_DIF_TIPI", "Redução"}, {"ALIQ_IPI_DIF_TIPI", "5,00"}});
    Insere("ITEM_NFA_PE_IND", {{"ID_ITEM", pe}, {"NR_CNPJ_FORNECEDOR", "11222333000181"}, {"NR_SERIE_NF_AQUIS", "U"},
                               {"NR_NF_AQUIS", "456"}, {"NR_ITEM_NF_AQUIS", "10"}, {"DT_EMISS_NF_AQUIS", "31122008"},
                               {"CD_CFOP_NF_AQUIS", "6102"}, {"IND_DL_288_67", "S"}, {"IND_OBSOLE_RESIDUO", "N"},
                               {"QT_PROD_UNID_NFS", "2,00000"}, {"VL_INS_PROD_UNID_NFS", "80,0000000"},
                               {"VL_TOT_PROD_INT", "5,00"}});
    // This DI has Decreto-Lei "S", obsolete "N" and suspension "S", so its import values are
    // written. The DI added two statements later has no import row, and the reader adds an empty
    // one that naoExplicadas filters out.
    const qint64 di = Insere("ITEM_DI_PE_IND", {{"ID_ITEM", pe}, {"NR_DI", "0812345678"}, {"NR_ADICAO_DI", "10"},
                                                {"NR_ITEM_ADICAO", "2"}, {"IND_DL_288_67", "S"}, {"IND_OBSOLE_RESIDUO", "N"},
                                                {"QT_PROD_UNID_NFS", "2,00000"}, {"IND_SUSP_PIS_COFINS", "S"}});
    Insere("ITEM_IMPORT_288_PE", {{"ID_ITEM_DI", di}, {"CD_MOEDA_NEG", "220"}, {"VL_INS_PROD_UNID_NFS", "70,0000000"},
                                  {"CD_MOEDA_FRETE", "220"}, {"VL_FRETE_UNID_NFS", "5,0000000"}, {"CD_MOEDA_SEGURO", "978"},
                                  {"VL_SEGURO_UNID_NFS", "1,0000000"}});
    // A DI without its import-values row.
    Insere("ITEM_DI_PE_IND", {{"ID_ITEM", pe}, {"NR_DI_ANTIGA", "123456789012345"}, {"NR_ADICAO_DI", "1"},
                              {"NR_ITEM_ADICAO", "1"}, {"IND_DL_288_67", "N"}, {"IND_OBSOLE_RESIDUO", "N"},
                              {"QT_PROD_UNID_NFS", "1,00000"}, {"IND_SUSP_PIS_COFINS", "N"}});
    // The same DSI twice. Under "S" its values must come back; under "N" they may read empty, by
    // the rule at 371.
    for (const char* suspensao : {"S", "N"})
        Insere("ITEM_DSI_PE_IND", {{"ID_ITEM", pe}, {"NR_DSI", "0899999999"}, {"NR_BEM", "1"}, {"QT_PROD_UNID_NFS", "1,00000"},
                                   {"CD_MOEDA_NEG", "220"}, {"VL_PROD_UNID_PROD", "12,5000000"}, {"CD_MOEDA_FRETE", "220"},
                                   {"VL_FRETE_UNID_INT", "1,0000000"}, {"CD_MOEDA_SEGURO", "220"},
                                   {"VL_SEGURO_UNID_INT", "0,5000000"}, {"IND_SUSP_PIS_COFINS", suspensao}});

    const qint64 dcr = item(nf, "2", "2", "TV-32", QStringLiteral("Televisor"), "UNIDADE", "87654321");
    // The DCR item takes coefficient type "2" and a DCR row; the DCR-E item below takes "1" and a
    // DCRE row. retiraNaoGravados deletes a DCRE row found under a type "2" item.
    Insere("ITEM_NFS_PI_COM_PPB", {{"ID_ITEM", dcr}, {"CD_TIPO_COEF_REDUCAO", "2"}, {"VL_PIS", "1,2500000"},
                                   {"VL_COFINS", "5,7500000"}});
    Insere("DCR", {{"ID_ITEM", dcr}, {"NR_DCR", "987654321"}, {"PC_COEF_REDUCAO_II", "30,00"}, {"QT_PRODUTO", "4,00000"},
                   {"VL_II_UNIT_DOLAR", "25,0000000"}});
    const qint64 dcre = item(nf, "3", "2", "NOTE-1", QStringLiteral("Notebook"), "UN", "87654321");
    Insere("ITEM_NFS_PI_COM_PPB", {{"ID_ITEM", dcre}, {"CD_TIPO_COEF_REDUCAO", "1"}, {"VL_PIS", "0,0000000"},
                                   {"VL_COFINS", "0,0010000"}});
    Insere("DCRE", {{"ID_ITEM", dcre}, {"NR_DCRE", "2233445566"}, {"QT_PRODUTO", "1,50000"}});

    // Two identical modality "4" items. Rows that are equal except for their keys must still read
    // back in position.
    for (const char* n : {"4", "5"}) {
        const qint64 nac = item(nf, n, "4", "CAFE01", QStringLiteral("Café torrado"), "PACOTE", "12345678");
        Insere("ITEM_NFS_100", {{"ID_ITEM", nac}, {"QT_INT_UNID_NFS", "2,50000"}, {"VL_INT_UNID_NFS", "3,1234567"},
                                {"QT_INT_UNID_EST", "1,25000"}});
    }
}

void individualSemItens()
{
    // NR_VUT and IND_RETIFICACAO are NULL. This exercises the rules that accept an empty number
    // and a read "N".
    vut("00346/11", "1", "N", QVariant(), QVariant());
    nota("00346/11");
}

void mensalSemItens()
{
    // A monthly header with a rectified number and court-order values but no items.
    vut("00012/09", "2", "S", "4567", "S");
    valores("00012/09");
    Insere("VUT_MENSAL", {{"ID_VUT_MICRO", "00012/09"}, {"DT_REFERENCIA_VUT", "072009"}});
}

// NM_UNID_MED_EST is always "KG", and the rule at 308 requires it to read back NULL.
qint64 itemMensal(const char* id, const char* modalidade, const char* codigo, const QString& nome, const char* unidade,
                  const char* ncm)
{
    return Insere("ITEM_VUT_MEN", {{"ID_VUT_MICRO", id},
                                   {"IND_MOD_INTERNACAO", modalidade},
                                   {"CD_INT_PRODUTO", codigo},
                                   {"NM_INT_PRODUTO", nome},
                                   {"NM_UNID_MED_PROD", unidade},
                                   {"NM_UNID_MED_EST", "KG"},
                                   {"CD_NCM_PRODUTO", ncm}});
}

void vutMensal(const char* id)
{
    // A monthly header with no court order and no rectification, followed by its VUT_MENSAL row.
    vut(id, "2", "N", QVariant(), QVariant());
    Insere("VUT_MENSAL", {{"ID_VUT_MICRO", id}, {"DT_REFERENCIA_VUT", "082009"}});
}

// The documents of one PE destination: an invoice, a DI with and one without its import
// values, DSIs under suspension "S" and "N". `obsoleto` turns the flags so that every
// conditional value of the writer is met once written and once left out.
void documentosPE(qint64 destino, bool obsoleto)
{
    // With obsoleto false the first DI has Decreto-Lei "S", obsolete "N" and suspension "N". With
    // true it has "N", "S" and "S". Across the two calls every conditional value of the writer is
    // met once written and once left out.
    const char* dl = obsoleto ? "N" : "S";
    const char* obs = obsoleto ? "S" : "N";
    Insere("ITEM_NFA_PE_MEN", {{"ID_DEST_PRODUTO", destino}, {"NR_CNPJ_FORNECEDOR", "11222333000181"},
                               {"NR_SERIE_NF_AQUIS", "U"}, {"NR_NF_AQUIS", "456"}, {"NR_ITEM_NF_AQUIS", "10"},
                               {"DT_EMISS_NF_AQUIS", "31122008"}, {"CD_CFOP_NF_AQUIS", "6102"}, {"IND_DL_288_67", dl},
                               {"IND_OBSOLE_RESIDUO", obs}, {"QT_PROD_UNID_PROD", "2,00000"}, {"QT_PROD_UNID_EST", "4,00000"},
                               {"VL_PROD_UNID_PROD", "80,0000000"}, {"VL_PROD_UNID_EST", "40,0000000"},
                               {"VL_TOT_PROD_OBSOLE", "5,00"}});
    // Suspension follows obsoleto, so a DI whose Decreto-Lei is "N" is still open and its import
    // values are written.
    const qint64 di = Insere("ITEM_DI_PE_MEN", {{"ID_DEST_PRODUTO", destino}, {"NR_DI", "0812345678"}, {"NR_ADICAO_DI", "10"},
                                                {"NR_ITEM_ADICAO", "2"}, {"IND_DL_288_67", dl}, {"IND_OBSOLE_RESIDUO", obs},
                                                {"QT_PROD_UNID_PROD", "2,00000"}, {"QT_PROD_UNID_EST", "1,00000"},
                                                {"IND_SUSP_PIS_COFINS", obsoleto ? "S" : "N"}});
    Insere("ITEM_IMPORT_288_PE_MEN", {{"ID_ITEM_DI", di}, {"CD_MOEDA_NEG", "220"}, {"VL_PROD_UNID_PROD", "70,0000000"},
                                      {"VL_PROD_UNID_EST", "35,0000000"}, {"CD_MOEDA_FRETE", "220"},
                                      {"VL_FRETE_UNID_INT", "5,0000000"}, {"VL_FRETE_UNID_EST", "2,5000000"},
                                      {"CD_MOEDA_SEGURO", "978"}, {"VL_SEGURO_UNID_INT", "1,0000000"},
                                      {"VL_SEGURO_UNID_EST", "0,5000000"}, {"VL_TOT_PROD_OBSOLE", "9,99"}});
    // A DI with both flags "N" and no import row. The reader adds an empty one, which linhaAMais
    // recognizes as extra.
    Insere("ITEM_DI_PE_MEN", {{"ID_DEST_PRODUTO", destino}, {"NR_DI_ANTIGA", "123456789012345"}, {"NR_ADICAO_DI", "1"},
                              {"NR_ITEM_ADICAO", "1"}, {"IND_DL_288_67", "N"}, {"IND_OBSOLE_RESIDUO", "N"},
                              {"QT_PROD_UNID_PROD", "1,00000"}, {"IND_SUSP_PIS_COFINS", "N"}});
    for (const char* suspensao : {"S", "N"})
        Insere("ITEM_DSI_PE_MEN", {{"ID_DEST_PRODUTO", destino}, {"NR_DSI", "0899999999"},
                                   {"NR_BEM", *suspensao == 'S' ? QVariant("1") : QVariant()},
                                   {"QT_PROD_UNID_PROD", "1,00000"}, {"QT_PROD_UNID_EST", "3,00000"},
                                   {"CD_MOEDA_NEG", "220"}, {"VL_PROD_UNID_PROD", "12,5000000"}, {"CD_MOEDA_FRETE", "220"},
                                   {"VL_FRETE_UNID_INT", "1,0000000"}, {"CD_MOEDA_SEGURO", "220"},
                                   {"VL_SEGURO_UNID_INT", "0,5000000"}, {"IND_SUSP_PIS_COFINS", suspensao}});
}

qint64 destinoMensal(qint64 item, const char* local, const char* quantidade)
{
    return Insere("DESTINO_ITEM_VUT_MEN", {{"ID_ITEM_VUT", item}, {"CD_LOCAL_DESTINO", local}, {"QT_PROD_LOC_DEST", quantidade}});
}

// A monthly declaration with items of every kind this reader knows, in the file's order.
void mensalComItens()
{
    // The PE product IMP-7 has destinations 1 and 3. IMP-8 has no justification. The DCR product
    // has two destinations and is split into two items. There are one DCR-E item, two modality "4"
    // items, and two PI sem PPB kits sharing an insumo with its documents.
    vutMensal("00013/09");
    const qint64 pe = itemMensal("00013/09", "1", "IMP-7", QStringLiteral("Relógio de pulso"), "PEÇA", "12345678");
    // itemMensal cannot set the statistical quantity, which is the one value a PE product's record
    // carries back.
    teste::Executa(QStringLiteral("UPDATE ITEM_VUT_MEN SET QT_PROD_UNID_EST = '3,00000' WHERE ID_ITEM_VUT = %1").arg(pe));
    Insere("JUST_DIF_ALIQ_PROD_VUT_MEN", {{"ID_ITEM_VUT", pe}, {"JUST_II_DIF_TEC", "Ex-tarifário"}, {"ALIQ_II_DIF_TEC", "2,00"},
                                          {"JUST_IPI_DIF_TIPI", "Redução"}, {"ALIQ_IPI_DIF_TIPI", "5,00"}});
    documentosPE(destinoMensal(pe, "1", "2,00000"), false);
    documentosPE(destinoMensal(pe, "3", "1,50000"), true);
    // A PE product without a justification row: the reader gives it one of empty values.
    destinoMensal(itemMensal("00013/09", "1", "IMP-8", QStringLiteral("Lente"), "UN", "12345678"), "2", "1,00000");

    const qint64 dcr = itemMensal("00013/09", "2", "TV-32", QStringLiteral("Televisor"), "UN", "87654321");
    Insere("ITEM_VUT_MEN_PI_COM_PPB", {{"ID_ITEM_VUT", dcr}, {"NR_DCRE_DCR", "987654321"}, {"CD_TIPO_COEF_REDUCAO", "2"}});
    // Two destinations for one DCR product. itensComoLidos expects two items here, one per
    // destination.
    for (const char* local : {"1", "4"})
        Insere("DESTINO_ITEM_VUT_MEN", {{"ID_ITEM_VUT", dcr}, {"CD_LOCAL_DESTINO", local}, {"QT_PROD_LOC_DEST", "4,00000"},
                                        {"VL_II_UNIT_DOLAR", "25,0000000"}, {"PC_COEF_REDUCAO_II", "30,00"},
                                        {"NM_UNID_MED_DEST", "UNIDADE"}, {"VL_PIS", "1,2500000"}, {"VL_COFINS", "5,7500000"}});
    const qint64 dcre = itemMensal("00013/09", "2", "NOTE-1", QStringLiteral("Notebook"), "UN", "87654321");
    Insere("ITEM_VUT_MEN_PI_COM_PPB", {{"ID_ITEM_VUT", dcre}, {"NR_DCRE_DCR", "2233445566"}, {"CD_TIPO_COEF_REDUCAO", "1"}});
    Insere("DESTINO_ITEM_VUT_MEN", {{"ID_ITEM_VUT", dcre}, {"CD_LOCAL_DESTINO", "2"}, {"QT_PROD_LOC_DEST", "1,50000"},
                                    {"NM_UNID_MED_DEST", "CX"}, {"VL_PIS", "0,0000000"}, {"VL_COFINS", "0,0010000"}});

    for (int i = 0; i < 2; ++i) {
        const qint64 nac = itemMensal("00013/09", "4", "CAFE01", QStringLiteral("Café torrado"), "PACOTE", "12345678");
        // Modality "4" is the only one whose quantities and value come back, so these must match
        // exactly.
        teste::Executa(QStringLiteral("UPDATE ITEM_VUT_MEN SET VL_PROD_UNID_PROD = '3,12', QT_PROD_UNID_PROD = '2,50000', "
                                      "QT_PROD_UNID_EST = '1,25000' WHERE ID_ITEM_VUT = %1").arg(nac));
    }

    // Two PI sem PPB products sharing an insumo at destination 1; its documents, kept once for
    // the declaration, point at the second product's row or at none.
    const qint64 kit = itemMensal("00013/09", "3", "KIT-1", QStringLiteral("Kit de montagem"), "UN", "12345678");
    destinoMensal(kit, "1", "2,00000");
    const qint64 kit2 = itemMensal("00013/09", "3", "KIT-2", QStringLiteral("Kit reserva"), "CX", "87654321");
    destinoMensal(kit2, "1", "1,00000");
    // Each kit gets one PARAF row. Insere returns the second one's key, which the documents are
    // stored under.
    const auto insumo = [](qint64 item, const char* quantidade) {
        return Insere("INSUMO_ITEM_VUT_MEN", {{"ID_ITEM_VUT", item}, {"NR_ORDEM", "1"}, {"CD_INT_INSUMO", "PARAF"},
                                              {"NM_INT_INSUMO", QStringLiteral("Parafuso M6")}, {"CD_NCM_INSUMO", "87654321"},
                                              {"NM_UNID_MED_INSUMO", "CENTO"}, {"QT_INSUMO_POR_PROD", quantidade}});
    };
    insumo(kit, "0,50000");
    const qint64 segundo = insumo(kit2, "1,25000");
    Insere("INSUMO_VUT", {{"ID_VUT_MICRO", "00013/09"}, {"CD_INT_INSUMO", "PARAF"}, {"QT_TOT_INS_EST", "2,25000"}});
    // Common fields of the insumo documents. They are keyed by declaration, insumo code and
    // destination 1, and point at KIT-2's insumo row.
    const Campos documento{{"ID_VUT_MICRO", "00013/09"}, {"ID_INSUMO_ITEM", segundo}, {"CD_INT_INSUMO", "PARAF"},
                           {"CD_LOCAL_DESTINO", "1"}};
    Insere("ITEM_NFA_INS_MEN", documento + Campos{{"NR_CNPJ_FORNECEDOR", "11222333000181"}, {"NR_SERIE_NF_AQUIS", "C"},
                                                  {"NR_NF_AQUIS", "12"}, {"NR_ITEM_NF_AQUIS", "1"},
                                                  {"DT_EMISS_NF_AQUIS", "01022009"}, {"CD_CFOP_NF_AQUIS", "6101"},
                                                  {"IND_DL_288_67", QVariant()}, {"QT_INSUMO_UNID_INS", "1,00000"},
                                                  {"VL_TOT_PROD_INT", "3,00"}});
    // Under flags "N" the import values are not written; under Decreto-Lei "S" they are.
    for (const char* dl : {"N", "S"}) {
        // Stored under no insumo row and with another name. The rules at 449 and 477 expect the
        // first product's insumo key and that insumo's padded name.
        const qint64 di = Insere("ITEM_DI_INS_MEN", {{"ID_VUT_MICRO", "00013/09"}, {"ID_INSUMO_ITEM", QVariant()},
                                                     {"CD_INT_INSUMO", "PARAF"}, {"CD_LOCAL_DESTINO", "1"},
                                                     {"NM_INT_INSUMO", "Outro nome"}, {"NR_DI", "0900000009"},
                                                     {"NR_ADICAO_DI", "1"}, {"NR_ITEM_ADICAO", "1"}, {"IND_DL_288_67", dl},
                                                     {"QT_INSUMO_UNID_INS", "1,00000"}, {"QT_INSUMO_UNID_EST", "2,00000"},
                                                     {"IND_SUSP_PIS_COFINS", "N"}});
        // Neither DI sets VL_SEGURO_UNID_INT, so under Decreto-Lei "S" the zero read back is
        // accepted by the rule at 536.
        Insere("ITEM_IMPORT_288_INS_MEN", {{"ID_ITEM_DI", di}, {"CD_MOEDA_NEG", "220"}, {"VL_INSUMO_UNID_INS", "4,0000000"},
                                           {"VL_INSUMO_UNID_EST", "2,0000000"}, {"CD_MOEDA_FRETE", "220"},
                                           {"VL_FRETE_UNID_INT", "0,5000000"}});
    }
    for (const char* suspensao : {"N", "S"})
        Insere("ITEM_DSI_INS_MEN", documento + Campos{{"NR_DSI", "0988888888"}, {"NR_BEM", "7"}, {"QT_INSUMO_UNID_INS", "1,00000"},
                                                      {"CD_MOEDA_NEG", "220"}, {"VL_PROD_UNID_PROD", "8,0000000"},
                                                      {"IND_SUSP_PIS_COFINS", suspensao}});
    // A destination row the record does not carry: a code outside 1 to 4. Laid down last, so
    // leaving it out renumbers nothing. (A zero quantity stops the write instead.)
    destinoMensal(kit, "5", "1,00000");
}

// A monthly product's rate kept beside a blank justification: written in record 11, not read back.
void aliquotaSemJustificativaMensal()
{
    // Used by naoLidoRecusaGravacao case 2: a rate beside a blank II justification, for which the
    // write is expected to stop at record 11.
    vutMensal("00014/09");
    const qint64 pe = itemMensal("00014/09", "1", "IMP-7", QStringLiteral("Relógio"), "UN", "12345678");
    Insere("JUST_DIF_ALIQ_PROD_VUT_MEN", {{"ID_ITEM_VUT", pe}, {"JUST_II_DIF_TEC", ""}, {"ALIQ_II_DIF_TEC", "2,00"},
                                          {"JUST_IPI_DIF_TIPI", "Redução"}, {"ALIQ_IPI_DIF_TIPI", "5,00"}});
    destinoMensal(pe, "1", "1,00000");
    destinoMensal(pe, "2", "2,00000");
}

// A retificação with its values but no rectified number: its record 03 slots would not be read
// under a number of ten zeros.
void valoresSemNumeroRetificado()
{
    // Used by case 0: retificação "S" with court-order and rectification values but no rectified
    // number.
    vut("00347/11", "1", "N", QVariant(), QStringLiteral("S"));
    valores("00347/11");
    nota("00347/11");
}

// A rate kept beside a blank justification: written in record 11, not read back.
void aliquotaSemJustificativa()
{
    // Used by case 1, the individual counterpart of 1011.
    vut("00348/11", "1", "N", QVariant(), QVariant());
    const qint64 nf = nota("00348/11");
    const qint64 pe = item(nf, "1", "1", "IMP-7", QStringLiteral("Relógio"), "UN", "12345678");
    Insere("ITEM_NFS_PE", {{"ID_ITEM", pe}, {"QT_INT_UNID_NFS", "1,00000"}});
    Insere("JUST_DIF_ALIQ_PROD_VUT_IND", {{"ID_ITEM", pe}, {"JUST_II_DIF_TEC", ""}, {"ALIQ_II_DIF_TEC", "2,00"},
                                          {"JUST_IPI_DIF_TIPI", "Redução"}, {"ALIQ_IPI_DIF_TIPI", "5,00"}});
}

using Criador = void (*)();

// What the writer leaves out of a file: items without the row of their modality, items of no
// modality it knows, and a DCR item's stray DCR-E row.
void retiraNaoGravados()
{
    // Runs on the source database after the file is written and before the snapshot. The snapshot
    // then holds only what the file carries.
    teste::Executa(QStringLiteral("DELETE FROM DCRE WHERE ID_ITEM IN (SELECT ID_ITEM FROM ITEM_NFS_PI_COM_PPB "
                                  "WHERE CD_TIPO_COEF_REDUCAO = '2')"));
    // Deletes items whose modality has no detail row of its own, and items of unknown modality.
    // Their child rows in other tables are not touched here.
    teste::Executa(QStringLiteral("DELETE FROM ITEM_NFS WHERE (IND_MOD_INTERNACAO = '4' AND ID_ITEM NOT IN "
                                  "(SELECT ID_ITEM FROM ITEM_NFS_100)) OR (IND_MOD_INTERNACAO = '2' AND ID_ITEM NOT IN "
                                  "(SELECT ID_ITEM FROM ITEM_NFS_PI_COM_PPB)) OR IND_MOD_INTERNACAO NOT IN ('1', '2', '3', '4')"));
    teste::Executa(QStringLiteral("DELETE FROM ITEM_VUT_MEN WHERE IND_MOD_INTERNACAO NOT IN ('1', '2', '3', '4')"));
    // Tax difference values without a slot in records 02 and 03.
    for (const auto& [tabela, mod, tipo, slot] :
         {std::tuple{"VALORES_DIVER_MANDADO", "CD_MOD_MANDADO", "CD_TIPO_DIVER_MANDADO", &SlotMandado},
          std::tuple{"VALORES_DIVER_RETIF", "CD_MOD_RETIF", "CD_TIPO_DIVER_RETIF", &SlotRetificacao}})
        for (const QString& par : teste::Consulta(QStringLiteral("SELECT %1 || '|' || %2 FROM %3").arg(QLatin1String(mod), QLatin1String(tipo), QLatin1String(tabela)))) {
            const QStringList p = par.split(QLatin1Char('|'));
            // Each stored code pair is split back into its two numbers. Every row of a pair for
            // which the slot function returns 0 is deleted.
            if (slot(p.value(0).toInt(), p.value(1).toInt()) == 0)
                teste::Executa(QStringLiteral("DELETE FROM %1 WHERE %2 = '%3' AND %4 = '%5'")
                                   .arg(QLatin1String(tabela), QLatin1String(mod), p.value(0), QLatin1String(tipo), p.value(1)));
        }
    // A PI sem PPB product's record carries its destinations in four slots, each with a quantity.
    teste::Executa(QStringLiteral("DELETE FROM DESTINO_ITEM_VUT_MEN WHERE ID_ITEM_VUT IN (SELECT ID_ITEM_VUT FROM ITEM_VUT_MEN "
                                  "WHERE IND_MOD_INTERNACAO = '3') AND (CD_LOCAL_DESTINO NOT IN ('1', '2', '3', '4') "
                                  "OR REPLACE(COALESCE(QT_PROD_LOC_DEST, ''), ',', '.') * 1.0 = 0)"));
}

// Wrappers that give the golden declarations the Criador signature used in the criadores tables.
void dourada() { teste::dourada::declaracaoIndividual(); }
void douradaMensal() { teste::dourada::declaracaoMensal(); }

// What a monthly file's record 31 brings back of its destinations: the slots under their own
// number with a quantity. The records 33 of the other destinations of its insumos are not
// written again.
QByteArray semRegistros33ForaDosDestinosLidos(const QByteArray& arquivo)
{
    // Line ends stay in place: the split is on '\n', so each line keeps its '\r', and the join
    // with '\n' restores CR LF.
    QList<QByteArray> linhas;
    QByteArray lidos;
    for (const QByteArray& l : arquivo.split('\n')) {
        // lidos is rebuilt from each record 31. The record 33 lines that follow are judged against
        // the latest record 31 seen; before any record 31, lidos is empty.
        if (l.startsWith("31") && l.size() >= 187) {
            lidos.clear();
            for (int k = 0; k < 4; ++k) {
                // Slot k starts at byte 127 + 15·k (0-based) with a one-byte code, followed by a
                // 14-byte quantity. For k = 0 the code is at 127 and the quantity at 128–141. A
                // slot counts when its code is '1' + k and a non-zero digit appears before the
                // first non-digit.
                const int c = 127 + 15 * k;
                const QByteArray qt = l.mid(c + 1, 14);
                bool quantidade = false;
                for (const char d : qt) {
                    if (d < '0' || d > '9')
                        break;
                    quantidade = quantidade || d != '0';
                }
                if (l.at(c) == '1' + k && quantidade)
                    lidos += char('1' + k);
            }
        } else if (l.startsWith("33") && l.size() >= 35 && !lidos.contains(l.at(34))) {
            continue;
        }
        linhas << l;
    }
    return linhas.join('\n');
}

QByteArray douradoDe(const QString& nome)
{
    // Golden files live under the source tree. A missing one aborts the run rather than failing
    // one test.
    QFile f(QStringLiteral(QT_TESTCASE_SOURCEDIR "/recordfile/dados/") + nome);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("golden file %s missing", qPrintable(nome));
    return f.readAll();
}

// Every table's rows as sorted lines, keys included, each declaration identifier replaced by
// its mark.
using Linhas = QMap<QString, QStringList>;
// Each identifier in marcas is replaced by its mark in whatever column it appears. Each table's
// lines are then sorted, so the comparison ignores row order but not key values.
Linhas linhasMarcadas(const Banco& b, const QMap<QString, QString>& marcas)
{
    Linhas r;
    for (auto [t, tabela] : b.asKeyValueRange()) {
        QStringList& linhas = r[t];
        for (const Linha& l : tabela) {
            QStringList campos;
            for (auto [col, v] : l.asKeyValueRange())
                campos << col + QLatin1Char('=') + (v.isNull() ? QStringLiteral("<NULL>") : marcas.value(v, v));
            linhas << campos.join(QLatin1Char('|'));
        }
        linhas.sort();
    }
    return r;
}

// What the reader does not read of a monthly file: the unit value of a record 34 whose flag
// is not "S" comes back as zeros. The lines changed are counted into `mudadas`.
QByteArray semValorNFAInsumoForaDoDecreto(const QByteArray& arquivo, int* mudadas = nullptr)
{
    QList<QByteArray> linhas = arquivo.split('\n');
    int n = 0;
    // Byte 15 of the file tells the kinds apart. Anything but '2' counts as individual: the list
    // is emptied, the file is returned untouched and the count is 0.
    if (arquivo.size() > 15 && arquivo.at(15) != '2') // an individual file: its value is read
        linhas.clear();
    for (QByteArray& l : linhas)
        if (l.startsWith("34") && l.size() >= 77 && l.at(42) != 'S' && l.mid(57, 20) != QByteArray(20, '0')) {
            l.replace(57, 20, QByteArray(20, '0'));
            ++n;
        }
    if (mudadas)
        *mudadas = n;
    return linhas.isEmpty() ? arquivo : linhas.join('\n');
}


// The width of each record type.
int larguraRegistro(const QByteArray& tipo)
{
    // Unknown types map to -1. A line of any type not in this table can never match its expected
    // width.
    static const QMap<QByteArray, int> larguras{{"00", 61},  {"01", 113}, {"02", 563}, {"03", 524}, {"11", 707},
                                               {"12", 93},  {"13", 133}, {"14", 114}, {"21", 198}, {"31", 187},
                                               {"32", 122}, {"33", 565}, {"34", 93},  {"35", 133}, {"36", 130},
                                               {"41", 184}};
    return larguras.value(tipo, -1);
}

// A file's lines, split at CR LF only: a CR or an LF inside a record stays in its line.
QList<QByteArray> linhasCRLF(const QByteArray& arquivo)
{
    // For example "AB\rC\r\nD" gives "AB\rC" and "D". A file ending in CR LF adds no empty last
    // line.
    QList<QByteArray> linhas;
    qsizetype inicio = 0;
    for (qsizetype fim; (fim = arquivo.indexOf("\r\n", inicio)) >= 0; inicio = fim + 2)
        linhas << arquivo.mid(inicio, fim - inicio);
    if (inicio < arquivo.size())
        linhas << arquivo.mid(inicio);
    return linhas;
}

// A stored text of a golden declaration that a test changes: `atualiza` binds the new text,
// `le` reads it back from the declaration (the source's or the one read from the file).
struct TextoGuardado {
    // Used in row names. composicaoNaoAlonga skips entries named "fundamento legal".
    const char* nome;
    // Selects the golden declaration: monthly 00012/09, or individual 00345/11.
    bool mensal;
    // Marks a product code. For codes, textosGuardadosNaoQuebramRegistros tests only the LF case.
    bool codigo;
    const char* atualiza;
    const char* le;
    // The inserted text goes between antes and depois, and the same pair frames the expected read
    // value.
    QString antes;
    QString depois;
};

// Indexed by the "lugar" column of the data-driven tests. Each atualiza must change exactly one
// row of the golden declaration, or atualizaTexto aborts.
const TextoGuardado TEXTOS_GUARDADOS[] = {
    {"nome do produto", false, false, "UPDATE ITEM_NFS SET NM_INT_PROD = ? WHERE CD_INT_PROD = 'IMP-7'",
     "SELECT NM_INT_PROD FROM ITEM_NFS WHERE CD_INT_PROD = 'IMP-7'", QStringLiteral("Relógio"), QStringLiteral("de pulso")},
    {"fundamento legal", false, false,
     "UPDATE JUST_DIF_ALIQ_INS_VUT_IND SET JUST_II_DIF_TEC = ? WHERE ID_INSUMO IN "
     "(SELECT ID_INSUMO FROM INSUMO_ITEM_NFS WHERE CD_INT_INSUMO = 'PARAF-01')",
     "SELECT J.JUST_II_DIF_TEC FROM JUST_DIF_ALIQ_INS_VUT_IND J JOIN INSUMO_ITEM_NFS I ON I.ID_INSUMO = J.ID_INSUMO "
     "WHERE I.CD_INT_INSUMO = 'PARAF-01'",
     QStringLiteral("Ex-tarif"), QStringLiteral("rio")},
    {"codigo do produto", false, true, "UPDATE ITEM_NFS SET CD_INT_PROD = ? WHERE CD_INT_PROD = 'IMP-7'",
     "SELECT CD_INT_PROD FROM ITEM_NFS WHERE NM_INT_PROD LIKE 'Relógio de pulso%'", QStringLiteral("IMP"),
     QStringLiteral("7")},
    {"nome do produto", true, false, "UPDATE ITEM_VUT_MEN SET NM_INT_PRODUTO = ? WHERE CD_INT_PRODUTO = 'PROD-A'",
     "SELECT NM_INT_PRODUTO FROM ITEM_VUT_MEN WHERE CD_INT_PRODUTO = 'PROD-A'", QStringLiteral("Açúcar"),
     QStringLiteral("refinado")},
    {"fundamento legal", true, false,
     "UPDATE JUST_DIF_ALIQ_PROD_VUT_MEN SET JUST_II_DIF_TEC = ? WHERE ID_ITEM_VUT IN "
     "(SELECT ID_ITEM_VUT FROM ITEM_VUT_MEN WHERE CD_INT_PRODUTO = 'PE-1')",
     "SELECT J.JUST_II_DIF_TEC FROM JUST_DIF_ALIQ_PROD_VUT_MEN J JOIN ITEM_VUT_MEN I ON I.ID_ITEM_VUT = J.ID_ITEM_VUT "
     "WHERE I.CD_INT_PRODUTO = 'PE-1'",
     QStringLiteral("Ex-tarif"), QStringLiteral("rio")},
    {"codigo do produto", true, true, "UPDATE ITEM_VUT_MEN SET CD_INT_PRODUTO = ? WHERE CD_INT_PRODUTO = 'PROD-A'",
     "SELECT CD_INT_PRODUTO FROM ITEM_VUT_MEN WHERE NM_INT_PRODUTO LIKE 'Açúcar refinado%'", QStringLiteral("PROD"),
     QStringLiteral("A")},
};

void atualizaTexto(const char* sql, const QString& texto)
{
    QSqlQuery q(cn->db());
    // The text is bound rather than spliced into the SQL, so control characters and any other
    // characters reach the stored value as given.
    q.prepare(QString::fromUtf8(sql));
    q.addBindValue(texto);
    // Any failure, or a change to anything but exactly one row, aborts the run.
    if (!q.exec() || q.numRowsAffected() != 1)
        qFatal("%s changed no row", sql);
}

// The one value a query reads on the shared connection, as stored.
QString valorLido(const char* sql)
{
    QSqlQuery q(cn->db());
    // A failed query or a missing row yields "<no row>", which no expected text equals.
    if (!q.exec(QString::fromUtf8(sql)) || !q.next())
        return QStringLiteral("<no row>");
    return q.value(0).toString();
}

QString semBrancosAoFim(QString texto)
{
    // Read texts carry the trailing blanks of their fixed-width field. Only blanks are removed
    // before comparing.
    while (texto.endsWith(QLatin1Char(' ')))
        texto.chop(1);
    return texto;
}

} // namespace


// A change of a golden declaration as a database taken over from the previous version can hold
// it, and what the writer does with it: the refusal's record and column ("Registro 31, coluna
// 129"), or nothing where the file is written and restores whole.
struct AlteracaoDourada {
    // Either "TABLE.COLUMN", "TABLE.*" or the description of a quantity change. Prefixed with
    // "individual " or "mensal ", it is the key into RECUSAS_ESPERADAS.
    QString nome;
    // The single statement run on the copied golden database before both writes.
    QString sql;
};

// The stored declaration's tables that hold rows of the golden declaration, with their nullable
// columns (keys of the table's own rows aside): one row per column set NULL alone, one per table
// with every value column (no ID_ column) NULL at once.
QList<AlteracaoDourada> alteracoesNulas()
{
    QList<AlteracaoDourada> r;
    for (const Ordem& o : TABELAS) {
        const QString tabela = QString::fromLatin1(o.tabela);
        // Tables with no rows of the golden declaration are left out.
        if (teste::Consulta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabela)).value(0).toInt() == 0)
            continue;
        QStringList valores;
        QSqlQuery q(cn->db());
        if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(tabela)))
            qFatal("no columns for %s", o.tabela);
        while (q.next()) {
            const QString coluna = q.value(1).toString();
            if (q.value(3).toInt() != 0 || q.value(5).toInt() != 0)
                continue;
            r << AlteracaoDourada{tabela + QLatin1Char('.') + coluna,
                                  QStringLiteral("UPDATE %1 SET %2 = NULL").arg(tabela, coluna)};
            // Only non-ID_ columns join the combined change. For example, a table with nullable A,
            // B and ID_X gives T.A, T.B, T.ID_X and a T.* setting A and B.
            if (!coluna.startsWith(QLatin1String("ID_")))
                valores << coluna + QStringLiteral(" = NULL");
        }
        // A combined change is added only when at least two value columns exist, because with one
        // it would repeat that column's own change.
        if (valores.size() > 1)
            r << AlteracaoDourada{tabela + QStringLiteral(".*"),
                                  QStringLiteral("UPDATE %1 SET %2").arg(tabela, valores.join(QStringLiteral(", ")))};
    }
    return r;
}

// The refusals expected, by declaration and change; every other change is written and restores whole.
const QMap<QString, QString> RECUSAS_ESPERADAS{
    {QStringLiteral("individual VUT.NR_CNPJ_INTERNADOR"), QStringLiteral("Registro 00, coluna 48")},
    {QStringLiteral("individual VUT.*"), QStringLiteral("Registro 00, coluna 48")},
    // A DCR-E or DCR row without its number, or under no item.
    {QStringLiteral("individual DCRE.ID_ITEM"), QStringLiteral("Registro 21, coluna 7")},
    {QStringLiteral("individual DCRE.NR_DCRE"), QStringLiteral("Registro 21, coluna 7")},
    {QStringLiteral("individual DCRE.*"), QStringLiteral("Registro 21, coluna 7")},
    {QStringLiteral("individual DCR.ID_ITEM"), QStringLiteral("Registro 21, coluna 32")},
    {QStringLiteral("individual DCR.NR_DCR"), QStringLiteral("Registro 21, coluna 32")},
    {QStringLiteral("individual DCR.*"), QStringLiteral("Registro 21, coluna 32")},
    {QStringLiteral("individual INSUMO_ITEM_NFS.CD_INT_INSUMO"), QStringLiteral("Registro 32, coluna 21")},
    {QStringLiteral("individual INSUMO_ITEM_NFS.*"), QStringLiteral("Registro 32, coluna 21")},
    {QStringLiteral("individual JUST_DIF_ALIQ_INS_VUT_IND.JUST_II_DIF_TEC"), QStringLiteral("Registro 33, coluna 289")},
    {QStringLiteral("mensal VUT.NR_VUT"), QStringLiteral("Registro 03, coluna 3")},
    {QStringLiteral("mensal VUT.NR_CNPJ_INTERNADOR"), QStringLiteral("Registro 00, coluna 48")},
    {QStringLiteral("mensal VUT.*"), QStringLiteral("Registro 00, coluna 48")},
    {QStringLiteral("mensal DESTINO_ITEM_VUT_MEN.QT_PROD_LOC_DEST"), QStringLiteral("Registro 31, coluna 129")},
    {QStringLiteral("mensal destino PI sem PPB com quantidade \"\""), QStringLiteral("Registro 31, coluna 129")},
    {QStringLiteral("mensal destino PI sem PPB com quantidade \"0\""), QStringLiteral("Registro 31, coluna 129")},
    {QStringLiteral("mensal destino PI sem PPB com quantidade \"0,00000\""), QStringLiteral("Registro 31, coluna 129")},
    {QStringLiteral("mensal JUST_DIF_ALIQ_PROD_VUT_MEN.JUST_II_DIF_TEC"), QStringLiteral("Registro 11, coluna 328")},
    {QStringLiteral("mensal ITEM_VUT_MEN_PI_COM_PPB.NR_DCRE_DCR"), QStringLiteral("Registro 21, coluna 32")},
    {QStringLiteral("mensal INSUMO_ITEM_VUT_MEN.CD_INT_INSUMO"), QStringLiteral("Registro 32, coluna 21")},
    {QStringLiteral("mensal INSUMO_ITEM_VUT_MEN.*"), QStringLiteral("Registro 32, coluna 21")},
    {QStringLiteral("mensal JUST_DIF_ALIQ_INS_VUT_MEN.JUST_II_DIF_TEC"), QStringLiteral("Registro 33, coluna 289")},
};

// One instance serves every test function and data row. init and cleanup rebuild the message
// catcher, the clock and the main window around each of them.
class TesteIdaEVolta : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::Mensagens> m_msg;
    // Fixed at one instant, so written files can be compared with earlier ones byte for byte.
    std::unique_ptr<teste::RelogioFixo> m_relogio;
    // grava and restaura set its panel operation before each write or read.
    std::unique_ptr<frmVUTKOR> m_principal;
    // The database file of each golden declaration (false: individual), once laid down.
    QMap<bool, QByteArray> m_douradaPronta;

    // The declaration `id` of the database open written as a backup; the file's bytes.
    QByteArray grava(const QString& id, const QString& pasta, const QString& operacao = Modo::GravarBackup)
    {
        // The operation decides whether a backup or a transmission file is written. The output
        // folder is a global that needs a trailing slash.
        m_principal->definePainel(1, operacao);
        vDiretorioGravacao = pasta + QLatin1Char('/');
        GravaArquivoVUT(id);
        // The file name is the identifier without its slash: "00345/11" gives "0034511". The
        // file's content is returned as it is afterward: after a refusal, that is an earlier
        // file's bytes or nothing.
        return teste::ConteudoArquivo(QDir(pasta).filePath(QString(id).remove(QLatin1Char('/'))));
    }

private slots:
    void init()
    {
        // Created in dependency order and destroyed in reverse in cleanup. The output folder is
        // cleared as well, so no test inherits another's path.
        m_msg = std::make_unique<teste::Mensagens>();
        m_relogio = std::make_unique<teste::RelogioFixo>(QDateTime(QDate(2011, 3, 10), QTime(9, 0)));
        m_principal = std::make_unique<frmVUTKOR>();
    }
    void cleanup()
    {
        m_principal.reset();
        m_relogio.reset();
        m_msg.reset();
        vDiretorioGravacao.clear();
    }

    void idaEVolta_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("declaracao");
        // The number indexes the criadores list in idaEVolta. Rows 4 and 5 are the ones treated as
        // monthly there.
        QTest::newRow("mensal sem itens") << QStringLiteral("00012/09") << 0;
        QTest::newRow("individual sem itens") << QStringLiteral("00346/11") << 1;
        QTest::newRow("individual com itens") << QStringLiteral("00345/11") << 2;
        QTest::newRow("individual do arquivo dourado") << QStringLiteral("00345/11") << 3;
        QTest::newRow("mensal com itens") << QStringLiteral("00013/09") << 4;
        QTest::newRow("mensal do arquivo dourado") << QStringLiteral("00012/09") << 5;
    }
    // The declaration laid down by `cria` written as a backup into a database of its own: its
    // rows and the file.
    void fonte(Criador cria, const QString& id, Banco& origem, QByteArray& arquivo)
    {
        // The temporary folder and the source database live only during this call. The file is
        // written before retiraNaoGravados, so the file reflects the full declaration and the
        // snapshot reflects what it carries.
        QTemporaryDir saida;
        teste::BancoTeste banco;
        ncms();
        cria();
        arquivo = grava(id, saida.path());
        QVERIFY(!arquivo.isEmpty());
        retiraNaoGravados();
        origem = retrato();
    }

    // The file restored into the fresh database `banco`; the identifier it got.
    QString restaura(const teste::BancoTeste& banco, const QByteArray& arquivo, const QString& operacao = Modo::RestaurarBackup,
                     bool novoBanco = true)
    {
        // novoBanco false is for reading into a database that already holds the NCM rows.
        if (novoBanco)
            ncms();
        vImportaTabela = QStringLiteral("NAO");
        QFile f(QDir(banco.pasta()).filePath(QStringLiteral("backup.txt")));
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        f.write(arquivo);
        f.close();
        m_msg->limpa();
        m_principal->definePainel(1, operacao);
        // The file is written into the database's folder under a fixed name before the read.
        RestauraArquivoVUT(banco.pasta(), QStringLiteral("backup.txt"));
        const QString sucesso = operacao == Modo::RestaurarBackup ? QStringLiteral("Backup restaurado com o nome ")
                                                                  : QStringLiteral("Relatório da importação:");
        // Success is judged only by the prefix of the last message. The identifier is that of the
        // newest VUT row by rowid, and an empty result means failure.
        if (m_msg->quantidade() < 1 || !m_msg->ultima().texto.startsWith(sucesso))
            return QString();
        return teste::Consulta(QStringLiteral("SELECT ID_VUT_MICRO FROM VUT ORDER BY rowid DESC")).value(0);
    }

    void idaEVolta()
    {
        QFETCH(QString, id);
        QFETCH(int, declaracao);
        Banco origem;
        QByteArray arquivo;
        const Criador criadores[] = {mensalSemItens, individualSemItens, individualComItens, dourada, mensalComItens,
                                     douradaMensal};
        // Source and file come from a database of their own; the read goes into a second one.
        fonte(criadores[declaracao], id, origem, arquivo);

        teste::BancoTeste banco;
        Contexto ctx;
        ctx.idNovo = restaura(banco, arquivo);
        QVERIFY2(!ctx.idNovo.isEmpty(), qPrintable(m_msg->textos().join(QLatin1Char('\n'))));
        // A PI com PPB product at n destinations is laid out as the n items it comes back as.
        const Banco esperado = itensComoLidos(origem);
        const Banco lido = retrato();
        // Keys are paired against the expected layout, so renumbered monthly item keys line up
        // position by position.
        const Chaves chaves = chavesPareadas(esperado, lido);
        // Monthly keys are compared as they stand: the writer leaves none of their rows out, and
        // a pairing by position would excuse a document read under another destination.
        const bool mensal = declaracao >= 4;
        ctx.chaves = mensal ? nullptr : &chaves;
        ctx.origem = &origem;
        ctx.esperado = &esperado;
        const QStringList sobra = naoExplicadas(esperado, lido, ctx);
        QVERIFY2(sobra.isEmpty(), qPrintable(sobra.join(QLatin1Char('\n'))));

        // Written again from what was read: the same bytes, but for what the reader leaves unread.
        QTemporaryDir segunda;
        // The second write must give the same bytes as the first. For the monthly rows, record 33
        // lines for destinations the file did not carry are dropped first, and then the record 34
        // values the reader does not read.
        QCOMPARE(grava(ctx.idNovo, segunda.path()),
                 mensal ? semValorNFAInsumoForaDoDecreto(semRegistros33ForaDosDestinosLidos(arquivo)) : arquivo);
    }

    // The writer's golden files, read into an empty database and written again for transmission:
    // the same bytes, but for what the reader leaves unread. The individual one holds nothing of
    // that; the monthly one a record 34 whose unit value stands beside a flag other than "S".
    void douradoLidoEGravado_data()
    {
        // naoLidas is the number of record 34 lines expected to change: 0 for the individual file,
        // 1 for the monthly one.
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("naoLidas");
        for (const auto& [nome, naoLidas] : {std::pair{"individual-0034511", 0}, std::pair{"mensal-0001209", 1}}) {
            QTest::addRow("%s restaurado", nome) << QString(Modo::RestaurarBackup) << QString::fromLatin1(nome) << naoLidas;
            QTest::addRow("%s importado", nome) << QString(Modo::ImportarVUT) << QString::fromLatin1(nome) << naoLidas;
        }
    }
    void douradoLidoEGravado()
    {
        QFETCH(QString, operacao);
        QFETCH(QString, nome);
        QFETCH(int, naoLidas);
        const QByteArray dourado = douradoDe(nome);
        int mudadas = 0;
        const QByteArray esperado = semValorNFAInsumoForaDoDecreto(dourado, &mudadas);
        // Checked before reading, so a golden file that gains or loses such a line fails here.
        QCOMPARE(mudadas, naoLidas);
        teste::BancoTeste banco;
        const QString id = restaura(banco, dourado, operacao);
        QVERIFY2(!id.isEmpty(), qPrintable(m_msg->textos().join(QLatin1Char('\n'))));
        QTemporaryDir saida;
        QCOMPARE(grava(id, saida.path(), Modo::GravarTransmissao), esperado);
    }

    // A file written before control characters were blanked, a control byte inside a record's
    // name: it reads back as it did, and written again that byte is a blank, the rest unchanged.
    void controleGravadoAntesLidoEGravado_data()
    {
        // palavras is searched in the file as raw bytes. The blank inside it is replaced by the
        // control byte.
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("palavras"); // the blank between them takes the byte
        QTest::addColumn<char>("controle");
        QTest::addColumn<QString>("consulta"); // the name as read
        const std::tuple<const char*, QByteArray, const char*> arquivos[] = {
            {"individual-0034511", QByteArray("Rel\xf3gio de"), "SELECT NM_INT_PROD FROM ITEM_NFS WHERE CD_INT_PROD = 'IMP-7'"},
            {"mensal-0001209", QByteArray("A\xe7\xfa" "car refinado"),
             "SELECT NM_INT_PRODUTO FROM ITEM_VUT_MEN WHERE CD_INT_PRODUTO = 'PROD-A'"}};
        for (const auto& [nome, palavras, consulta] : arquivos)
            for (const char controle : {'\t', '\n', '\r', '\0', '\x1a', '\x7f'})
                QTest::addRow("%s, byte %02X", nome, unsigned(uchar(controle)))
                    << QString::fromLatin1(nome) << palavras << controle << QString::fromLatin1(consulta);
    }
    void controleGravadoAntesLidoEGravado()
    {
        QFETCH(QString, nome);
        QFETCH(QByteArray, palavras);
        QFETCH(char, controle);
        QFETCH(QString, consulta);
        const QByteArray dourado = douradoDe(nome);
        const qsizetype inicio = dourado.indexOf(palavras);
        QVERIFY(inicio > 0);
        QByteArray antigo = dourado;
        // The byte replaced was a blank. Writing it again as a blank must therefore give back the
        // golden file.
        antigo[inicio + palavras.indexOf(' ')] = controle;
        teste::BancoTeste banco;
        const QString id = restaura(banco, antigo);
        QVERIFY2(!id.isEmpty(), qPrintable(m_msg->textos().join(QLatin1Char('\n'))));
        // The stored name must keep the control character exactly as read.
        QVERIFY(valorLido(consulta.toUtf8().constData()).contains(QChar(uchar(controle))));
        QTemporaryDir saida;
        QCOMPARE(grava(id, saida.path(), Modo::GravarTransmissao), semValorNFAInsumoForaDoDecreto(dourado));
    }

    // Both golden files read one after the other in one run of the program: each stored as it
    // is when read alone, neither attached to the other's rows.
    void douradosNumaSoExecucao_data()
    {
        // Both orders are run: a mix-up between the two declarations' rows shows in either order.
        QTest::addColumn<QString>("primeiro");
        QTest::addColumn<QString>("segundo");
        QTest::newRow("individual, depois mensal") << QStringLiteral("individual-0034511") << QStringLiteral("mensal-0001209");
        QTest::newRow("mensal, depois individual") << QStringLiteral("mensal-0001209") << QStringLiteral("individual-0034511");
    }
    void douradosNumaSoExecucao()
    {
        QFETCH(QString, primeiro);
        QFETCH(QString, segundo);
        // Each file is read alone into its own database. Its rows are marked @1 or @2 in place of
        // the identifier.
        const auto sozinho = [this](const QString& nome, const QString& marca) {
            teste::BancoTeste banco;
            const QString id = restaura(banco, douradoDe(nome));
            return linhasMarcadas(retrato(), {{id, marca}});
        };
        Linhas esperado = sozinho(primeiro, QStringLiteral("@1"));
        for (auto [t, linhas] : sozinho(segundo, QStringLiteral("@2")).asKeyValueRange()) {
            esperado[t] += linhas;
            esperado[t].sort();
        }

        teste::BancoTeste banco;
        const QString id1 = restaura(banco, douradoDe(primeiro));
        QVERIFY(!id1.isEmpty());
        // The second file is read into the same database without adding NCMs again. It must get an
        // identifier different from the first one.
        const QString id2 = restaura(banco, douradoDe(segundo), Modo::RestaurarBackup, false);
        QVERIFY2(!id2.isEmpty() && id2 != id1, qPrintable(m_msg->textos().join(QLatin1Char('\n'))));
        // The combined database must hold exactly the union of the two solo snapshots, keys
        // included.
        QCOMPARE(linhasMarcadas(retrato(), {{id1, QStringLiteral("@1")}, {id2, QStringLiteral("@2")}}), esperado);
    }

    // Restored, written as a backup and restored again over itself: the same rows, keys aside.
    void douradoRestauradoDuasVezes()
    {
        // The golden individual declaration is restored, backed up, and restored over itself once.
        Banco origem;
        QByteArray arquivo;
        fonte(dourada, QStringLiteral("00345/11"), origem, arquivo);
        teste::BancoTeste banco;
        const QString id = restaura(banco, arquivo);
        QVERIFY(!id.isEmpty());
        const Banco primeira = retrato();
        QTemporaryDir saida;
        const QByteArray backup = grava(id, saida.path());
        // Answers "yes" to the replacement question that a restore over an existing declaration
        // asks.
        m_msg->responde(plat::Resposta::Sim);
        QCOMPARE(restaura(banco, backup, Modo::RestaurarBackup, false), id);
        QVERIFY2(m_msg->textos().first().endsWith(QStringLiteral("deseja substituí-la?")), qPrintable(m_msg->textos().first()));
        // Keys apart, the rows must be identical, so the replacement neither adds rows nor loses
        // any.
        QCOMPARE(semChaves(retrato()), semChaves(primeira));
        // ITEM_DSI_INS_IND must hold a single row after the second restore.
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT COUNT(*) FROM ITEM_DSI_INS_IND")), QStringList{QStringLiteral("1")});
    }

    // A monthly declaration whose products share an insumo, restored, written as a backup and
    // restored over itself three times: the same document rows every time, each listed once by
    // the documents page's selection (declaration, insumo code, destination).
    void douradoMensalRestauradoTresVezes()
    {
        // Three rounds of backup and restore over the same declaration. Every round must match the
        // first snapshot, keys aside.
        Banco origem;
        QByteArray arquivo;
        fonte(douradaMensal, QStringLiteral("00012/09"), origem, arquivo);
        teste::BancoTeste banco;
        const QString id = restaura(banco, arquivo);
        QVERIFY(!id.isEmpty());
        const Banco primeira = semChaves(retrato());
        for (int vez = 1; vez <= 3; ++vez) {
            QTemporaryDir saida;
            const QByteArray backup = grava(id, saida.path());
            m_msg->responde(plat::Resposta::Sim);
            QCOMPARE(restaura(banco, backup, Modo::RestaurarBackup, false), id);
            QCOMPARE(semChaves(retrato()), primeira);
            // For each document, the source rows with its insumo code and destination are counted.
            // The query that the documents page runs must give the same count in every round.
            for (const char* t : {"ITEM_NFA_INS_MEN", "ITEM_DI_INS_MEN", "ITEM_DSI_INS_MEN"})
                for (const Linha& doc : origem.value(QString::fromLatin1(t))) {
                    QMap<QString, int> daOrigem;
                    for (const Linha& o : origem.value(QString::fromLatin1(t)))
                        if (c(o, "CD_INT_INSUMO") == c(doc, "CD_INT_INSUMO") && c(o, "CD_LOCAL_DESTINO") == c(doc, "CD_LOCAL_DESTINO"))
                            ++daOrigem[QString()];
                    const QStringList pagina = teste::Consulta(
                        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_VUT_MICRO = '%2' AND CD_INT_INSUMO = '%3' "
                                       "AND CD_LOCAL_DESTINO = '%4'")
                            .arg(QLatin1String(t), id, c(doc, "CD_INT_INSUMO"), c(doc, "CD_LOCAL_DESTINO")));
                    QCOMPARE(pagina, QStringList{QString::number(daOrigem.value(QString()))});
                }
        }
    }

    // Whatever a stored text holds, the file holds whole records: each line of its record type's
    // width, the line count the record count, no field byte below 0x20 nor 0x7F. Each control
    // character is written as a blank, a decomposed accent as its letter, another character the
    // code page lacks as "?"; the database keeps its text, and the backup reads back with it so.
    void textosGuardadosNaoQuebramRegistros_data()
    {
        // lugar indexes TEXTOS_GUARDADOS; inserido is placed between antes and depois; lido is
        // what the read must hold instead. For example, CR LF reads as two blanks and a combining
        // accent as the composed letter.
        QTest::addColumn<int>("lugar");
        QTest::addColumn<QString>("inserido");
        QTest::addColumn<QString>("lido");
        const std::tuple<const char*, QString, QString> casos[] = {
            {"CR LF", QStringLiteral("\r\n"), QStringLiteral("  ")},
            {"CR", QStringLiteral("\r"), QStringLiteral(" ")},
            {"LF", QStringLiteral("\n"), QStringLiteral(" ")},
            {"tab", QStringLiteral("\t"), QStringLiteral(" ")},
            {"NUL", QString(QChar(0)), QStringLiteral(" ")},
            {"VT", QStringLiteral("\v"), QStringLiteral(" ")},
            {"SUB", QString(QChar(0x1A)), QStringLiteral(" ")},
            {"DEL", QString(QChar(0x7F)), QStringLiteral(" ")},
            {"U+0085", QString(QChar(0x85)), QStringLiteral(" ")},
            {"U+2028", QString(QChar(0x2028)), QStringLiteral(" ")},
            {"CJK", QStringLiteral("\u4E2D"), QStringLiteral("?")},
            {"emoji", QString::fromUcs4(U"\U0001F600"), QStringLiteral("?")},
            {"a e acento combinante", QStringLiteral("a\u0301"), QStringLiteral("\u00E1")},
        };
        for (int i = 0; i < int(std::size(TEXTOS_GUARDADOS)); ++i) {
            const TextoGuardado& t = TEXTOS_GUARDADOS[i];
            const char* declaracao = t.mensal ? "mensal" : "individual";
            // Product codes get only the LF case.
            if (t.codigo) {
                QTest::addRow("%s, %s: LF", declaracao, t.nome) << i << QStringLiteral("\n") << QStringLiteral(" ");
                continue;
            }
            for (const auto& [nome, inserido, lido] : casos)
                QTest::addRow("%s, %s: %s", declaracao, t.nome, nome) << i << inserido << lido;
        }
    }
    void textosGuardadosNaoQuebramRegistros()
    {
        QFETCH(int, lugar);
        QFETCH(QString, inserido);
        QFETCH(QString, lido);
        const TextoGuardado& t = TEXTOS_GUARDADOS[lugar];
        const QString id = t.mensal ? QStringLiteral("00012/09") : QStringLiteral("00345/11");
        // For example antes "Relógio", LF and depois "de pulso" give "Relógio\nde pulso".
        const QString guardado = t.antes + inserido + t.depois;
        QByteArray backup;
        QByteArray transmissao;
        {
            QTemporaryDir saida;
            teste::BancoTeste banco;
            ncms();
            t.mensal ? douradaMensal() : dourada();
            atualizaTexto(t.atualiza, guardado);
            backup = grava(id, saida.path(), Modo::GravarBackup);
            // Both writes use the same folder and name, so the transmission file replaces the
            // backup after its bytes have been read.
            transmissao = grava(id, saida.path(), Modo::GravarTransmissao);
            QCOMPARE(m_msg->textos(), (QStringList{QStringLiteral("Backup realizado com sucesso."), QStringLiteral("Arquivo gerado.")}));
            // The database must keep the text exactly as stored.
            QCOMPARE(valorLido(t.le), guardado);
        }
        // The number of records expected is the golden file's record count.
        const qsizetype registros = linhasCRLF(douradoDe(t.mensal ? QStringLiteral("mensal-0001209")
                                                                  : QStringLiteral("individual-0034511"))).size();
        for (const QByteArray& arquivo : {backup, transmissao}) {
            const QList<QByteArray> linhas = linhasCRLF(arquivo);
            QCOMPARE(linhas.size(), registros);
            for (const QByteArray& linha : linhas) {
                // Every record must be its type's exact width and free of control bytes. A control
                // character left in a field would either break the line or show up here.
                QCOMPARE(linha.size(), larguraRegistro(linha.left(2)));
                const bool controle = std::any_of(linha.cbegin(), linha.cend(), [](char b) {
                    return uchar(b) < 0x20 || uchar(b) == 0x7F;
                });
                QVERIFY2(!controle, linha.constData());
            }
        }

        teste::BancoTeste banco;
        QVERIFY2(!restaura(banco, backup).isEmpty(), qPrintable(m_msg->textos().join(QLatin1Char('\n'))));
        // Trailing blanks from the fixed-width field are ignored. The inner text must read back in
        // its written form.
        QCOMPARE(semBrancosAoFim(valorLido(t.le)), t.antes + lido + t.depois);
    }

    // A stored character that NFC would turn into several (U+0958 into two, U+0344 into two
    // marks, U+FB2C into three) at the end of a product code of 15 characters and inside a
    // name: the backup is written, every record at its width, the character one "?" in it, and
    // the code and the name read back whole.
    void composicaoNaoAlonga_data()
    {
        QTest::addColumn<int>("lugar");
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<QString>("lido");
        for (int i = 0; i < int(std::size(TEXTOS_GUARDADOS)); ++i) {
            const TextoGuardado& t = TEXTOS_GUARDADOS[i];
            if (QByteArray(t.nome) == "fundamento legal")
                continue;
            for (const char16_t c : {u'\u0958', u'\u0344', u'\uFB2C'}) {
                // A code of 14 letters plus the character makes 15 characters. A name has the
                // character between two groups of 7 letters.
                const QString guardado = t.codigo ? QStringLiteral("ABCDEFGHIJKLMN") + QChar(c)
                                                  : QStringLiteral("ABCDEFG") + QChar(c) + QStringLiteral("HIJKLMN");
                QString lido = guardado;
                lido.replace(QChar(c), QLatin1Char('?'));
                QTest::addRow("%s, %s: U+%04X", t.mensal ? "mensal" : "individual", t.nome, unsigned(c))
                    << i << guardado << lido;
            }
        }
    }
    void composicaoNaoAlonga()
    {
        QFETCH(int, lugar);
        QFETCH(QString, guardado);
        QFETCH(QString, lido);
        const TextoGuardado& t = TEXTOS_GUARDADOS[lugar];
        const QString id = t.mensal ? QStringLiteral("00012/09") : QStringLiteral("00345/11");
        QByteArray backup;
        {
            QTemporaryDir saida;
            teste::BancoTeste banco;
            ncms();
            t.mensal ? douradaMensal() : dourada();
            atualizaTexto(t.atualiza, guardado);
            backup = grava(id, saida.path(), Modo::GravarBackup);
            QCOMPARE(m_msg->textos(), QStringList{QStringLiteral("Backup realizado com sucesso.")});
        }
        const QList<QByteArray> linhas = linhasCRLF(backup);
        QCOMPARE(linhas.size(), linhasCRLF(douradoDe(t.mensal ? QStringLiteral("mensal-0001209")
                                                              : QStringLiteral("individual-0034511"))).size());
        for (const QByteArray& linha : linhas)
            QCOMPARE(linha.size(), larguraRegistro(linha.left(2)));
        // The '?' form is ASCII, so the Latin-1 bytes of the expected text must appear in the file
        // as they are.
        QVERIFY(backup.contains(lido.toLatin1()));

        teste::BancoTeste banco;
        QVERIFY2(!restaura(banco, backup).isEmpty(), qPrintable(m_msg->textos().join(QLatin1Char('\n'))));
        // The code and the name must read back whole, with the '?' in place.
        QCOMPARE(semBrancosAoFim(valorLido(t.le)), lido);
    }

    // Each golden declaration with one change a database taken over from the previous version
    // can hold (a nullable column NULL alone, every value column of a table NULL at once, a PI
    // sem PPB product's destination quantity empty or zero), written as a backup and for
    // transmission. Either both files are written and read back into a declaration that,
    // written again, gives the same bytes (the unread unit value of a monthly record 34 aside),
    // or both writes stop naming the record and column, leaving the folder as it was: an
    // earlier file of the declaration's name unchanged, nothing else.
    void alteracoesDouradasIdaEVolta_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("recusa");
        for (const bool mensal : {false, true}) {
            QList<AlteracaoDourada> alteracoes;
            {
                teste::BancoTeste banco;
                ncms();
                // The changes are listed from a scratch database holding the golden declaration,
                // then discarded with it.
                mensal ? douradaMensal() : dourada();
                alteracoes = alteracoesNulas();
            }
            const QString pisem = QStringLiteral("UPDATE DESTINO_ITEM_VUT_MEN SET QT_PROD_LOC_DEST = '%1' WHERE ID_ITEM_VUT IN "
                                                 "(SELECT ID_ITEM_VUT FROM ITEM_VUT_MEN WHERE IND_MOD_INTERNACAO = '3')");
            // Three more changes for the monthly declaration: empty, "0" and "0,00000" quantities
            // for PI sem PPB destinations.
            if (mensal)
                for (const char* qt : {"", "0", "0,00000"})
                    alteracoes << AlteracaoDourada{QStringLiteral("destino PI sem PPB com quantidade \"%1\"").arg(QLatin1String(qt)),
                                                   pisem.arg(QLatin1String(qt))};
            const QString declaracao = mensal ? QStringLiteral("mensal") : QStringLiteral("individual");
            for (const AlteracaoDourada& a : alteracoes) {
                const QString chave = declaracao + QLatin1Char(' ') + a.nome;
                // A change with no entry in RECUSAS_ESPERADAS yields an empty expectation, which
                // means the write must succeed.
                QTest::addRow("%s", qPrintable(chave)) << mensal << a.sql << RECUSAS_ESPERADAS.value(chave);
            }
        }
    }
    void alteracoesDouradasIdaEVolta()
    {
        QFETCH(bool, mensal);
        QFETCH(QString, sql);
        QFETCH(QString, recusa);
        const QString id = mensal ? QStringLiteral("00012/09") : QStringLiteral("00345/11");
        const QString nome = QString(id).remove(QLatin1Char('/'));
        const QByteArray anterior("um arquivo anterior\r\n");
        // The golden declaration laid down once, each row starting from a copy of its database.
        QByteArray& pronto = m_douradaPronta[mensal];
        // The cache survives across data rows, because cleanup does not clear it. Each row copies
        // the cached database file and reopens `cn` on it, instead of creating the golden
        // declaration again.
        if (pronto.isEmpty()) {
            teste::BancoTeste banco;
            ncms();
            mensal ? douradaMensal() : dourada();
            const QString copia = QDir(banco.pasta()).filePath(QStringLiteral("pronto.db"));
            // VACUUM INTO writes a copy of the open database, which is then kept in memory as
            // bytes.
            teste::Executa(QStringLiteral("VACUUM INTO '%1'").arg(copia));
            pronto = teste::ConteudoArquivo(copia);
            QVERIFY(!pronto.isEmpty());
        }
        teste::BancoTeste banco(false);
        {
            QFile f(banco.caminhoBanco());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(pronto) == pronto.size());
        }
        AbreConexao(banco.caminhoBanco(), cn);
        teste::Executa(sql);

        struct Gravacao {
            QString operacao;
            QString sucesso;
            QString leitura;
            QByteArray arquivo;
        };
        // Each write mode is paired with the message it must give and the read mode that reads its
        // file back.
        Gravacao gravacoes[] = {
            {Modo::GravarBackup, QStringLiteral("Backup realizado com sucesso."), Modo::RestaurarBackup, {}},
            {Modo::GravarTransmissao, QStringLiteral("Arquivo gerado."), Modo::ImportarVUT, {}},
        };
        for (Gravacao& g : gravacoes) {
            QTemporaryDir pasta;
            QFile antes(QDir(pasta.path()).filePath(nome));
            // Each write goes into a fresh folder that already holds a file with the declaration's
            // name. A refusal must leave that file as it was.
            QVERIFY(antes.open(QIODevice::WriteOnly) && antes.write(anterior) == anterior.size());
            antes.close();
            m_msg->limpa();
            g.arquivo = grava(id, pasta.path(), g.operacao);
            if (recusa.isEmpty()) {
                QCOMPARE(m_msg->textos(), QStringList{g.sucesso});
                continue;
            }
            QCOMPARE(m_msg->quantidade(), 1);
            // The expected message is the application error text, a CR, the record and column, and
            // a colon, for example "Registro 31, coluna 129:".
            const QString esperada = QStringLiteral("Ocorreu um erro na aplicação!\r") + recusa + QLatin1Char(':');
            QVERIFY2(m_msg->ultima().texto.startsWith(esperada), qPrintable(m_msg->ultima().texto));
            // After a refusal, the earlier file must be the only file in the folder, hidden and
            // system files included.
            QCOMPARE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{nome});
            QCOMPARE(g.arquivo, anterior);
        }
        if (!recusa.isEmpty())
            return;

        for (const Gravacao& g : gravacoes) {
            // VUT rows are removed before each read. The restore goes into the same database
            // without adding NCMs again.
            teste::Executa(QStringLiteral("DELETE FROM VUT"));
            const QString lido = restaura(banco, g.arquivo, g.leitura, false);
            QVERIFY2(!lido.isEmpty(), qPrintable(m_msg->textos().join(QLatin1Char('\n'))));
            QTemporaryDir segunda;
            // The monthly file's record 34 values that are not read are zeroed in the expectation.
            // Individual files must match byte for byte.
            const QByteArray esperado = mensal ? semValorNFAInsumoForaDoDecreto(g.arquivo) : g.arquivo;
            QCOMPARE(grava(lido, segunda.path(), g.operacao), esperado);
        }
    }

    // What the reader would not read stops the write, naming the record and column, with no file
    // left: a retificação's values under no rectified number, a rate beside a blank justification.
    void naoLidoRecusaGravacao_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("recusa");
        QTest::newRow("slots do registro 03 sob numero de dez zeros") << 0 << QStringLiteral("00347/11")
                                                                   << QStringLiteral("Registro 03, coluna 3:");
        QTest::newRow("aliquota do II sem justificativa") << 1 << QStringLiteral("00348/11")
                                                          << QStringLiteral("Registro 11, coluna 328:");
        QTest::newRow("aliquota do II sem justificativa, mensal") << 2 << QStringLiteral("00014/09")
                                                                  << QStringLiteral("Registro 11, coluna 328:");
    }
    void naoLidoRecusaGravacao()
    {
        QFETCH(int, caso);
        QFETCH(QString, id);
        QFETCH(QString, recusa);
        const Criador criadores[] = {valoresSemNumeroRetificado, aliquotaSemJustificativa, aliquotaSemJustificativaMensal};
        QTemporaryDir saida;
        teste::BancoTeste banco;
        ncms();
        criadores[caso]();
        // Both write modes must stop: an empty result, one message naming the record and column,
        // and an empty folder.
        for (const QString& operacao : {Modo::GravarBackup, Modo::GravarTransmissao}) {
            m_msg->limpa();
            QVERIFY(grava(id, saida.path(), operacao).isEmpty());
            QCOMPARE(m_msg->quantidade(), 1);
            QVERIFY2(m_msg->ultima().texto.startsWith(QStringLiteral("Ocorreu um erro na aplicação!\r") + recusa),
                     qPrintable(m_msg->ultima().texto));
            QCOMPARE(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
        }
    }
};

// Generates main(), which runs every private slot of one TesteIdaEVolta object.
QTEST_MAIN(TesteIdaEVolta)
#include "tst_idaevolta.moc"
