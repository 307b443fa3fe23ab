// The round trip as a clerk lives it. Random declarations are typed into both windows, key by key
// and click by click, with what a clerk may type and the tests elsewhere rarely do: own tax rates of
// zero with their justification, codes typed in another case than the product table's, units whose
// names the table import padded, one with an inner blank, one the reading database lacks, bank data
// and the individual CFOP left blank, zero quantities, the mandado, retificação and restituição
// boxes, and in the individual window a zero typed where a field refuses it, Incluir reached past
// the field's box by a click or a key (refused with the field's message, nothing stored, then the
// valid value typed). Each declaration is written by Gravar Backup and by Gravar para Transmissão,
// as the file window's OK does; opened and worked on (every grid's rows clicked and altered
// unchanged, a quantity changed, a row included at another destination or item), saved and
// written again.
//
// Each file is then read back into a database holding only the sample tables of exemplos/, read by
// the program's own table import, and the read-back declaration is worked on the same way. Every
// step must do there what it did on the typed one: the same messages (none where the typed one
// accepted it), the same entry shown on a row's click; the read-back declaration written before the
// work equals its file, written after it equals the typed one's file after the same work, and that
// file read back and written once more is the same again. The files compare byte for byte: a code
// is stored as the product table spells it however it was typed, so the typed declaration's file
// already carries the spelling a read-back stores.
//
// A walk fails on its own, whatever the other did: a declaration its window does not open, a row
// or entry the walk cannot find, and any step refused (an unchanged Alterar, the quantity change,
// an include elsewhere, a unit chosen, Salvar): the walk takes only steps the window must take on
// a declaration it accepted. A draw with nothing the window should refuse must be saved.
//
// The declarations after the drawn count come by take-over: typed and saved as the others, then
// copied into a previous version's database as that version stored such a declaration (product
// codes padded in the product table, the items' codes in small letters, units with blanks before
// them, NULL for empty texts, every other one a Restituição without its process number, which
// Salvar must refuse until the clerk unticks it), taken over by the program's own take-over, and
// followed from there as a typed one is: its walk against its read-back's, its files against theirs.
//
// What a run went through is counted as the database holds it after the save (the blank unit on
// the read-back that its file brought), and as the walks took it (a document included at another
// item, in the monthly window at another destination); a code stored otherwise than the product
// table spells it fails the declaration. The plain run, and any run long enough to draw them all,
// must have held each page, kind and edge state it names; a shorter run tells what it did not
// draw. A run that followed no declaration fails, whatever its seed and length.
//
// A value a file carries as zeros whether typed 0 or left blank, where no step treats the two
// otherwise, compares as blank.
//
// Where the window cannot make an edge state, the path that can makes it: a unit the reading
// database lacks is one the typing database's unit file had more; a blank unit is a record file
// whose unit field was emptied by hand (the product's rows written under a mark that the file then
// loses), and the clerk, on both sides, chooses the unit on the product's first row before the
// work begins. Before each file is read back the reference tables are put back as the sample
// import left them (without the unit more, and without what an earlier restore registered, so that
// one declaration's faults neither hide nor cause the next one's), and the typed declaration is
// deleted, so that the file is read as into a database that never held it.
//
// One seed draws the declarations; each failure line names the window, the declaration (its seed
// and number: the same seed and number draw it again), the file operation, the step (page, the
// entries chosen, the row, the step) and what differed. VUT_IDA_VOLTA_SEMENTE,
// VUT_IDA_VOLTA_DECLARACOES and VUT_IDA_VOLTA_RETOMADAS (per window) set the seed, the count and
// the take-overs, VUT_IDA_VOLTA_NUMERO=<n> runs declaration n of the seed alone,
// VUT_IDA_VOLTA_PASTA keeps the files there; a long run:
//
//     tools/idaevolta.sh 7 300 100
#include "ApoioTeste.h"
#include "BancoAntigo.h"
#include "DeclaracoesDigitadas.h"
#include "IdaEVoltaJanela.h"
#include "MensalTeste.h"
#include "PassosDeclaracao.h"
#include "ProgramaDourado.h"

#include "assistant/frmAssistenteVUT.h"

#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/JanelaDeclaracao.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "database/ImportaBancoAnterior.h"
#include "platform/Abas.h"
#include "platform/CampoTexto.h"
#include "platform/Opcoes.h"
#include "reference/CodigoProduto.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace vut;
using namespace teste::idavolta;
namespace passos = teste::passos;

namespace {

// The units of exemplos/, and one only the typing database holds.
const QStringList UNIDADES = {"CAIXA", "KILOGRAMA", "UNIDADE", "METRO", "LITRO", "PAR", "DUZIA",
                              "METRO QUADRADO", "MILHEIRO", "CONJUNTO", "METRO CUBICO"};
const QStringList SO_NA_DIGITACAO = {QStringLiteral("METRO CUBICO")};

const QStringList DESTINOS = {teste::AMAZONIA, teste::DEMAIS, teste::AMAZONIA_ALC, teste::DEMAIS_ALC};

// The product whose rows a file carries with a blank unit.
enum class SemUnidade { Nenhum, PE, SemPPB, Insumo, Nacional };

// What the test keeps of a drawn declaration.
struct Declaracao {
    QString nome; // "semente 7, nº 12"
    QString id;   // typed and saved; empty when the window refused it
    SemUnidade semUnidade = SemUnidade::Nenhum;
    QString codigoSemUnidade;
    QString unidadeSemUnidade;
    QList<passos::Unidade> unidades;
    QString ida[2];   // the files written of the typed declaration (backup, transmission)
    QString passos[2]; // the same after the work on it
    passos::Percurso digitada;
};

const char* const OPERACAO[2] = {"Gravar Backup", "Gravar para Transmissão"};

struct Sorteio {
    QRandomGenerator& g;
    int moeda(int faces) { return int(g.bounded(faces)); }
    bool vez(int em) { return moeda(em) == 0; }
    QString de(const QStringList& l) { return l.at(moeda(int(l.size()))); }
    // The code as the table holds it, or typed in small letters.
    QString codigo(const QStringList& l)
    {
        const QString c = de(l);
        return vez(4) ? c.toLower() : c;
    }
    Aliquota aliquota()
    {
        if (vez(2))
            return {};
        return {de({"0", "0", "5", "12,5"}), de({"Lei 8.387/91", "Decreto 7.212, art. 81"})};
    }
};

// The codes a case types on its pages in small letters; `semPPB` the PI sem PPB products it types.
template <typename Caso>
QStringList MinusculasComuns(const Caso& c, int semPPB)
{
    QStringList codigos;
    if (c.documentoPE >= 0)
        codigos << c.produtoPE;
    if (c.picom >= 0)
        codigos << c.produtoPIcom;
    if (semPPB > 0)
        codigos << c.produtosSemPPB.mid(0, semPPB) << c.insumo;
    if (c.nacional)
        codigos << c.produtoNacional;
    QStringList r;
    for (const QString& codigo : std::as_const(codigos))
        if (codigo != codigo.toUpper())
            r << codigo;
    return r;
}
QStringList Minusculas(const CasoMensal& c)
{
    return MinusculasComuns(c, int(c.semPPB.size()));
}
QStringList Minusculas(const CasoIndividual& c)
{
    return MinusculasComuns(c, c.insumosSemPPB);
}

// The edge states a case draws on the pages it types that only the drawing tells, by name, for
// the tally of what the run covered (the rest is counted as the database holds it); `semPPB` the
// PI sem PPB products it types.
template <typename Caso>
QStringList BordasComuns(const Caso& c, int semPPB)
{
    QStringList unidades;
    if (c.documentoPE >= 0)
        unidades << c.unidadePE;
    if (c.picom == 1)
        unidades << c.unidadeDCR;
    if (semPPB > 0)
        unidades << c.unidadeSemPPB << c.unidadeInsumo;
    if (c.nacional)
        unidades << c.unidadeNacional;
    QStringList r;
    for (const QString& u : std::as_const(unidades)) {
        if (SO_NA_DIGITACAO.contains(u))
            r << QStringLiteral("unidade ausente da leitura");
        if (u.contains(QLatin1Char(' ')))
            r << QStringLiteral("unidade com branco interno");
    }
    if (c.picom >= 0 && c.pisDCR == QLatin1String("0"))
        r << QStringLiteral("valor zero");
    if (c.semBanco)
        r << QStringLiteral("banco em branco");
    if (c.mandado)
        r << QStringLiteral("mandado");
    for (const auto& [nome, retificacao] : RETIFICACOES)
        if (c.retificacao == retificacao)
            r << QStringLiteral("sorteada: ") + QString::fromUtf8(nome);
    if (semPPB > 0 && c.documentoSemPPB == 0 && c.diInsumoSoSuspensao)
        r << QStringLiteral("DI do insumo só com suspensão");
    return r;
}
QStringList Bordas(const CasoMensal& c)
{
    return BordasComuns(c, int(c.semPPB.size()));
}
QStringList Bordas(const CasoIndividual& c)
{
    QStringList r = BordasComuns(c, c.insumosSemPPB);
    if (c.documentoPE >= 0 && c.ipiDestacadoPE == QLatin1String("0"))
        r << QStringLiteral("valor zero");
    return r;
}

SemUnidade SorteiaSemUnidade(Sorteio& s, bool pe, bool semPPB, bool nacional)
{
    if (!s.vez(4))
        return SemUnidade::Nenhum;
    QList<SemUnidade> possiveis;
    if (pe)
        possiveis << SemUnidade::PE;
    if (semPPB)
        possiveis << SemUnidade::SemPPB << SemUnidade::Insumo;
    if (nacional)
        possiveis << SemUnidade::Nacional;
    return possiveis.isEmpty() ? SemUnidade::Nenhum : possiveis.at(s.moeda(int(possiveis.size())));
}

template <typename Caso>
void SorteiaComuns(Sorteio& s, Caso& c)
{
    c.mandado = s.vez(3);
    // Mostly what a window saves: a valid number, with values or not; now and then a state the
    // window refuses to save, which is then no declaration of the round trip.
    const int r = s.moeda(10);
    c.retificacao = r < 5 ? Retificacao::Nenhuma
                    : r < 7 ? Retificacao::Valida
                    : r < 9 ? Retificacao::ValidaComValores
                            : RetificacaoSorteada(s.g);
    c.restituicao = (c.retificacao == Retificacao::Valida || c.retificacao == Retificacao::ValidaComValores) && s.vez(2);
    c.fechaComSim = s.vez(2);
    c.semBanco = s.vez(3);
    c.ncmPE = QStringLiteral("84713012");
    c.produtoPE = s.codigo({"NB-14", "NB-15", "CEL-A1", "FONE-BT"});
    c.unidadePE = s.de(UNIDADES);
    c.iiPE = s.aliquota();
    c.ipiPE = s.aliquota();
    c.produtoPIcom = s.codigo({"TV-32", "TV-43", "MOTO-150"});
    c.unidadeDCR = s.de(UNIDADES);
    c.ncmSemPPB = QStringLiteral("84716052");
    c.produtosSemPPB = s.vez(2) ? QStringList{s.codigo({"TEC-USB"}), s.codigo({"CAM-HD"})}
                                : QStringList{s.codigo({"CEL-B2"}), s.codigo({"RELOGIO-AN"})};
    c.unidadeSemPPB = s.de(UNIDADES);
    c.ncmInsumo = QStringLiteral("85340000");
    c.insumo = s.codigo({"PCI-TV", "CI-PROC", "PARAFUSO-M3"});
    c.unidadeInsumo = s.de(UNIDADES);
    c.iiInsumo = s.aliquota();
    c.ipiInsumo = s.aliquota();
    c.ncmNacional = QStringLiteral("48191000");
    c.produtoNacional = s.codigo({"CAIXA-PAP", "LATA-AL", "DVD-FILME"});
    c.unidadeNacional = s.de(UNIDADES);
}

// The document kinds and the kind of PI com PPB item go round, page by page, so that a few
// declarations already hold each; whether a page has an item at all is drawn.
struct Rodizio {
    int pe = 0, picom = 0, semPPB = 0;
    int zero = 0; // a click past the field's box, then a key
};
int Documento(Sorteio& s, int& vez)
{
    return s.vez(4) ? 3 : vez++ % 3;
}

CasoMensal SorteiaMensal(Sorteio& s, Rodizio& r, SemUnidade& semUnidade)
{
    CasoMensal c;
    if (!s.vez(3))
        c.documentoPE = Documento(s, r.pe);
    c.quantidadePE = s.de({"7", "1234,5"});
    if (!s.vez(3))
        c.picom = r.picom++ % 2;
    if (!s.vez(3)) {
        const int produtos = 1 + s.moeda(2);
        for (int i = 0; i < produtos; ++i)
            c.semPPB << ProdutoSemPPB{s.de({"7", "3,5", "250"}), s.de({"1", "2", "0,5"})};
        c.documentoSemPPB = Documento(s, r.semPPB);
    }
    if (s.vez(4)) {
        c.pisDCR = QStringLiteral("0");
        c.cofinsDCR = QStringLiteral("0");
    }
    c.nacional = s.vez(2) || (c.documentoPE < 0 && c.picom < 0 && c.semPPB.isEmpty());
    c.destino = s.de(DESTINOS);
    SorteiaComuns(s, c);
    semUnidade = SorteiaSemUnidade(s, c.documentoPE >= 0, !c.semPPB.isEmpty(), c.nacional);
    // Drawn last, so that the draws before it stay what they were for a seed.
    c.diInsumoSoSuspensao = c.documentoSemPPB == 0 && s.vez(2);
    return c;
}

CasoIndividual SorteiaIndividual(Sorteio& s, Rodizio& r, SemUnidade& semUnidade)
{
    CasoIndividual c;
    if (!s.vez(3))
        c.documentoPE = Documento(s, r.pe);
    // The item's quantities and value refuse a zero; its IPI destacado takes one.
    if (s.vez(4))
        c.ipiDestacadoPE = QStringLiteral("0");
    if (!s.vez(3))
        c.picom = r.picom++ % 2;
    if (!s.vez(3)) {
        c.insumosSemPPB = 1 + s.moeda(2);
        c.documentoSemPPB = Documento(s, r.semPPB);
    }
    if (s.vez(4)) {
        c.pisDCR = QStringLiteral("0");
        c.cofinsDCR = QStringLiteral("0");
    }
    c.nacional = s.vez(2) || (c.documentoPE < 0 && c.picom < 0 && c.insumosSemPPB == 0);
    c.uf = s.de({"SP", "AC", "RJ", "AM"});
    c.alc = s.vez(2);
    if (s.vez(3))
        c.cfop.clear();
    SorteiaComuns(s, c);
    semUnidade = SorteiaSemUnidade(s, c.documentoPE >= 0, c.insumosSemPPB > 0, c.nacional);
    c.diInsumoSoSuspensao = c.documentoSemPPB == 0 && s.vez(2);
    // Drawn after the rest, so that a seed's other draws stay what they were. The fields that
    // refuse zero: the quantities (five places) and the unit value (seven) of a PE, PI sem PPB
    // or 100% nacional item; a number below the last place reads as zero there.
    QList<ZeroRecusado::Pagina> paginas;
    if (c.documentoPE >= 0)
        paginas << ZeroRecusado::PE;
    if (c.insumosSemPPB > 0)
        paginas << ZeroRecusado::SemPPB;
    if (c.nacional)
        paginas << ZeroRecusado::Nacional;
    if (s.vez(2) && !paginas.isEmpty()) {
        c.zero.pagina = paginas.at(s.moeda(int(paginas.size())));
        c.zero.campo = s.moeda(c.zero.pagina == ZeroRecusado::SemPPB ? 2 : 3);
        const bool valor = c.zero.campo == 1;
        c.zero.texto = s.de({QStringLiteral("0"), valor ? QStringLiteral("0,00000001") : QStringLiteral("0,000001")});
        c.zero.porTecla = r.zero++ % 2 == 1;
    }
    return c;
}

// The product a blank unit is given to, as its rows store it, the unit typed, and the page and grid
// where the clerk chooses it again.
void DefineSemUnidade(Declaracao& d, const CasoMensal& c)
{
    switch (d.semUnidade) {
    case SemUnidade::Nenhum:
        return;
    case SemUnidade::PE:
        d.codigoSemUnidade = c.produtoPE;
        d.unidadeSemUnidade = c.unidadePE;
        d.unidades = {{QStringLiteral("PE"), QStringLiteral("produto"), c.produtoPE, c.unidadePE}};
        return;
    case SemUnidade::SemPPB:
        d.codigoSemUnidade = c.produtosSemPPB.at(0);
        d.unidadeSemUnidade = c.unidadeSemPPB;
        d.unidades = {{QStringLiteral("PI sem PPB"), QStringLiteral("produto"), d.codigoSemUnidade, c.unidadeSemPPB}};
        return;
    case SemUnidade::Insumo:
        d.codigoSemUnidade = c.insumo;
        d.unidadeSemUnidade = c.unidadeInsumo;
        d.unidades = {{QStringLiteral("insumos"), QStringLiteral("insumo"), c.insumo, c.unidadeInsumo}};
        return;
    case SemUnidade::Nacional:
        d.codigoSemUnidade = c.produtoNacional;
        d.unidadeSemUnidade = c.unidadeNacional;
        d.unidades = {{QStringLiteral("100% nacional"), QStringLiteral("produto"), c.produtoNacional, c.unidadeNacional}};
        return;
    }
}

void DefineSemUnidade(Declaracao& d, const CasoIndividual& c)
{
    switch (d.semUnidade) {
    case SemUnidade::Nenhum:
        return;
    case SemUnidade::PE:
        d.codigoSemUnidade = c.produtoPE;
        d.unidadeSemUnidade = c.unidadePE;
        d.unidades = {{QStringLiteral("PE"), QStringLiteral("item"), c.produtoPE, c.unidadePE}};
        return;
    case SemUnidade::SemPPB:
        d.codigoSemUnidade = c.produtosSemPPB.at(0);
        d.unidadeSemUnidade = c.unidadeSemPPB;
        d.unidades = {{QStringLiteral("PI sem PPB"), QStringLiteral("item"), d.codigoSemUnidade, c.unidadeSemPPB}};
        return;
    case SemUnidade::Insumo:
        d.codigoSemUnidade = c.insumo;
        d.unidadeSemUnidade = c.unidadeInsumo;
        d.unidades = {{QStringLiteral("insumos"), QStringLiteral("insumo"), c.insumo, c.unidadeInsumo}};
        return;
    case SemUnidade::Nacional:
        d.codigoSemUnidade = c.produtoNacional;
        d.unidadeSemUnidade = c.unidadeNacional;
        d.unidades = {{QStringLiteral("100% nacional"), QStringLiteral("item"), c.produtoNacional, c.unidadeNacional}};
        return;
    }
}

// The statement that gives the blank-unit product's rows of declaration `id` the unit bound first,
// its code bound second and the declaration third.
QString SqlUnidade(SemUnidade s, bool mensal)
{
    const bool insumo = s == SemUnidade::Insumo;
    if (mensal)
        return insumo ? QStringLiteral("UPDATE INSUMO_ITEM_VUT_MEN SET NM_UNID_MED_INSUMO = ? WHERE CD_INT_INSUMO = ? AND "
                                       "ID_ITEM_VUT IN (SELECT ID_ITEM_VUT FROM ITEM_VUT_MEN WHERE ID_VUT_MICRO = ?)")
                      : QStringLiteral("UPDATE ITEM_VUT_MEN SET NM_UNID_MED_PROD = ? WHERE CD_INT_PRODUTO = ? AND ID_VUT_MICRO = ?");
    return insumo ? QStringLiteral("UPDATE INSUMO_ITEM_NFS SET NM_UNID_MED_INSUMO = ? WHERE CD_INT_INSUMO = ? AND ID_ITEM IN "
                                   "(SELECT i.ID_ITEM FROM ITEM_NFS i JOIN NOTA_FISCAL_SAIDA n ON n.ID_NFS = i.ID_NFS "
                                   "WHERE n.ID_VUT_MICRO = ?)")
                  : QStringLiteral("UPDATE ITEM_NFS SET NM_UNID_MED_PROD = ? WHERE CD_INT_PROD = ? AND ID_NFS IN "
                                   "(SELECT ID_NFS FROM NOTA_FISCAL_SAIDA WHERE ID_VUT_MICRO = ?)");
}

// The unit as its rows store it, read back to give it back after the mark.
QString UnidadeGuardada(SemUnidade s, bool mensal, const QString& codigo, const QString& id)
{
    QString sql;
    const bool insumo = s == SemUnidade::Insumo;
    if (mensal)
        sql = insumo ? QStringLiteral("SELECT s.NM_UNID_MED_INSUMO FROM INSUMO_ITEM_VUT_MEN s JOIN ITEM_VUT_MEN i ON "
                                      "i.ID_ITEM_VUT = s.ID_ITEM_VUT WHERE s.CD_INT_INSUMO = ? AND i.ID_VUT_MICRO = ?")
                     : QStringLiteral("SELECT NM_UNID_MED_PROD FROM ITEM_VUT_MEN WHERE CD_INT_PRODUTO = ? AND ID_VUT_MICRO = ?");
    else
        sql = insumo ? QStringLiteral("SELECT s.NM_UNID_MED_INSUMO FROM INSUMO_ITEM_NFS s JOIN ITEM_NFS i ON i.ID_ITEM = "
                                      "s.ID_ITEM JOIN NOTA_FISCAL_SAIDA n ON n.ID_NFS = i.ID_NFS WHERE s.CD_INT_INSUMO = ? "
                                      "AND n.ID_VUT_MICRO = ?")
                     : QStringLiteral("SELECT i.NM_UNID_MED_PROD FROM ITEM_NFS i JOIN NOTA_FISCAL_SAIDA n ON n.ID_NFS = "
                                      "i.ID_NFS WHERE i.CD_INT_PROD = ? AND n.ID_VUT_MICRO = ?");
    QSqlQuery q(cn->db());
    q.prepare(sql);
    q.addBindValue(codigo);
    q.addBindValue(id);
    return q.exec() && q.next() ? q.value(0).toString() : QString();
}

// The declaration's files with the blank-unit product's unit field emptied, as a hand edit
// leaves them: its rows written under a mark of the field's width, the mark then blanked in the
// file, the rows given their unit back. False, the reason in `falha`, when the mark is not found.
bool EsvaziaUnidade(Programa& p, Declaracao& d, bool mensal, const QString& pasta, QString& falha)
{
    const QByteArray marca(20, 'Q');
    const QString guardada = UnidadeGuardada(d.semUnidade, mensal, d.codigoSemUnidade, d.id);
    const QString sql = SqlUnidade(d.semUnidade, mensal);
    ExecutaSQL(cn, Sql(sql, {QString::fromLatin1(marca), d.codigoSemUnidade, d.id}));
    bool ok = true;
    for (int op = 0; op < 2 && ok; ++op) {
        const QString arquivo = GravaArquivo(*p.principal, p.mensagens, d.id, op == 0,
                                             QDir(pasta).filePath(QStringLiteral("sem-unidade-%1").arg(op)));
        QByteArray bytes = teste::ConteudoArquivo(arquivo);
        if (arquivo.isEmpty() || !bytes.contains(marca)) {
            falha = QStringLiteral("%1 with the unit marked: %2").arg(QString::fromUtf8(OPERACAO[op]),
                                                                      p.mensagens.textos().join(QLatin1String(" | ")));
            ok = false;
            break;
        }
        bytes.replace(marca, QByteArray(marca.size(), ' '));
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
            falha = QStringLiteral("%1 not edited").arg(arquivo);
            ok = false;
            break;
        }
        d.ida[op] = arquivo;
    }
    p.mensagens.limpa();
    ExecutaSQL(cn, Sql(sql, {guardada, d.codigoSemUnidade, d.id}));
    return ok;
}

// The reference tables as the sample import left them, what a restore registered since
// (products, units) dropped and the names it changed given back; without `semUnidades`, those units.
class Referencias {
public:
    explicit Referencias(const QStringList& semUnidades = {})
    {
        m_produtos = linhas("PRODUTO");
        for (const auto& linha : linhas("UNIDADE_MEDIDA"))
            if (!semUnidades.contains(linha.second.toString().trimmed()))
                m_unidades << linha;
    }
    // In one transaction, and only when a table differs: every commit is a write to the disk.
    void restaura() const
    {
        if (linhas("PRODUTO") == m_produtos && linhas("UNIDADE_MEDIDA") == m_unidades)
            return;
        cn->db().transaction();
        ExecutaSQL(cn, Sql(QStringLiteral("DELETE FROM PRODUTO"), {}));
        ExecutaSQL(cn, Sql(QStringLiteral("DELETE FROM UNIDADE_MEDIDA"), {}));
        for (const auto& [codigo, nome] : m_produtos)
            ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO PRODUTO VALUES (?, ?)"), {codigo, nome}));
        for (const auto& [codigo, nome] : m_unidades)
            ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO UNIDADE_MEDIDA VALUES (?, ?)"), {codigo, nome}));
        cn->db().commit();
    }

private:
    using Linhas = QList<std::pair<QVariant, QVariant>>;
    static Linhas linhas(const char* tabela)
    {
        Linhas r;
        QSqlQuery q(cn->db());
        q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(tabela)));
        while (q.next())
            r << std::pair{q.value(0), q.value(1)};
        return r;
    }
    Linhas m_produtos, m_unidades;
};

// Nothing the clerk's steps do waits on a painting, and painting the windows after every key was
// a third of the test's time under the sanitizers: the main window and the windows it opens are
// shown and take every event, but paint nothing.
void SemPintura(Programa& p)
{
    p.principal->setUpdatesEnabled(false);
}

// The rows of `sql` for declaration `id` (bound to every placeholder).
QList<QVariantList> Linhas(const QString& sql, const QString& id)
{
    QSqlQuery q(cn->db());
    q.prepare(sql);
    for (int i = 0; i < sql.count(QLatin1Char('?')); ++i)
        q.addBindValue(id);
    if (!q.exec())
        qFatal("query failed: %s", qPrintable(sql));
    QList<QVariantList> r;
    while (q.next()) {
        QVariantList linha;
        for (int i = 0; i < q.record().count(); ++i)
            linha << q.value(i);
        r << linha;
    }
    return r;
}

bool Vazio(const QVariant& v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}

bool Zero(const QVariant& v)
{
    if (Vazio(v))
        return false;
    for (const QChar c : v.toString().trimmed())
        if (c != QLatin1Char('0') && c != QLatin1Char(',') && c != QLatin1Char('.'))
            return false;
    return true;
}

// The edge states the round trip must go through, as a database holds them.
const QString ALIQUOTA_ZERO = QStringLiteral("alíquota zero com justificativa");
const QString CFOP_EM_BRANCO = QStringLiteral("CFOP em branco");
const QString CODIGO_EM_MINUSCULAS = QStringLiteral("código digitado em minúsculas");
const QString UNIDADE_EM_BRANCO = QStringLiteral("unidade em branco");
const QString UNIDADE_COM_BRANCOS = QStringLiteral("unidade com brancos em volta");
const QString SEM_RETIFICACAO = QStringLiteral("sem retificação");
const QString RETIFICACAO = QStringLiteral("retificação");
const QString RETIFICACAO_COM_VALORES = QStringLiteral("retificação com valores");
const QString RESTITUICAO = QStringLiteral("restituição com processo");
// What a take-over brings from the previous version's database.
const QString ANTERIOR_CODIGO_COM_BRANCOS = QStringLiteral("banco anterior: códigos da tabela com brancos");
const QString ANTERIOR_OUTRA_CAIXA = QStringLiteral("banco anterior: código noutra caixa que a da tabela");
const QString ANTERIOR_UNIDADE_COM_BRANCOS = QStringLiteral("banco anterior: unidade com brancos");
const QString ANTERIOR_NULOS = QStringLiteral("banco anterior: colunas nulas");
const QString ANTERIOR_RESTITUICAO = QStringLiteral("banco anterior: restituição sem processo");
// A document included at another item, by kind: in the individual window at another item of the
// invoice, in the monthly one at another destination, where an insumo's documents go too.
const QString EM_OUTRO_ITEM = QStringLiteral("incluído em outro item: ");
const QStringList TIPOS_EM_OUTRO_ITEM = {DI, DSI, NFA, QStringLiteral("DCR-E"), QStringLiteral("DCR")};
const QStringList TIPOS_EM_OUTRO_ITEM_MENSAL =
    TIPOS_EM_OUTRO_ITEM
    + QStringList{QStringLiteral("DI do insumo"), QStringLiteral("DSI do insumo"), QStringLiteral("NFA do insumo")};

// What declaration `id` holds as stored: its edge states by name in `bordas`, and in `falhas`
// each product or insumo code stored otherwise than the product table spells it (a code is one
// code whatever its blanks or case, and stored as its table spells it). `minusculas` the codes the
// clerk typed in small letters, counted once a row holds them.
void Guardado(const QString& id, bool mensal, const QStringList& minusculas, QStringList& bordas, QStringList& falhas)
{
    // The items and insumos of the pages that take a unit (PE, PI sem PPB, 100% nacional).
    const QString itens =
        mensal ? QStringLiteral("SELECT CD_INT_PRODUTO, NM_UNID_MED_PROD FROM ITEM_VUT_MEN WHERE ID_VUT_MICRO = ? "
                                "AND IND_MOD_INTERNACAO IN ('1', '3', '4')")
               : QStringLiteral("SELECT i.CD_INT_PROD, i.NM_UNID_MED_PROD FROM ITEM_NFS i JOIN NOTA_FISCAL_SAIDA n ON "
                                "n.ID_NFS = i.ID_NFS WHERE n.ID_VUT_MICRO = ? AND i.IND_MOD_INTERNACAO IN ('1', '3', '4')");
    const QString insumos =
        mensal ? QStringLiteral("SELECT s.CD_INT_INSUMO, s.NM_UNID_MED_INSUMO FROM INSUMO_ITEM_VUT_MEN s JOIN ITEM_VUT_MEN "
                                "i ON i.ID_ITEM_VUT = s.ID_ITEM_VUT WHERE i.ID_VUT_MICRO = ?")
               : QStringLiteral("SELECT s.CD_INT_INSUMO, s.NM_UNID_MED_INSUMO FROM INSUMO_ITEM_NFS s JOIN ITEM_NFS i ON "
                                "i.ID_ITEM = s.ID_ITEM JOIN NOTA_FISCAL_SAIDA n ON n.ID_NFS = i.ID_NFS WHERE n.ID_VUT_MICRO = ?");
    // Every code a row holds, a PI com PPB item's too.
    const QString codigos =
        mensal ? QStringLiteral("SELECT CD_INT_PRODUTO FROM ITEM_VUT_MEN WHERE ID_VUT_MICRO = ?")
               : QStringLiteral("SELECT i.CD_INT_PROD FROM ITEM_NFS i JOIN NOTA_FISCAL_SAIDA n ON n.ID_NFS = i.ID_NFS "
                                "WHERE n.ID_VUT_MICRO = ?");
    const QString aliquotas =
        mensal ? QStringLiteral("SELECT j.ALIQ_II_DIF_TEC, j.JUST_II_DIF_TEC, j.ALIQ_IPI_DIF_TIPI, j.JUST_IPI_DIF_TIPI FROM "
                                "JUST_DIF_ALIQ_PROD_VUT_MEN j JOIN ITEM_VUT_MEN i ON i.ID_ITEM_VUT = j.ID_ITEM_VUT WHERE "
                                "i.ID_VUT_MICRO = ? UNION ALL SELECT j.ALIQ_II_DIF_TEC, j.JUST_II_DIF_TEC, "
                                "j.ALIQ_IPI_DIF_TIPI, j.JUST_IPI_DIF_TIPI FROM JUST_DIF_ALIQ_INS_VUT_MEN j JOIN "
                                "INSUMO_ITEM_VUT_MEN s ON s.ID_INSUMO_ITEM = j.ID_INSUMO_ITEM JOIN ITEM_VUT_MEN i ON "
                                "i.ID_ITEM_VUT = s.ID_ITEM_VUT WHERE i.ID_VUT_MICRO = ?")
               : QStringLiteral("SELECT j.ALIQ_II_DIF_TEC, j.JUST_II_DIF_TEC, j.ALIQ_IPI_DIF_TIPI, j.JUST_IPI_DIF_TIPI FROM "
                                "JUST_DIF_ALIQ_PROD_VUT_IND j JOIN ITEM_NFS i ON i.ID_ITEM = j.ID_ITEM JOIN "
                                "NOTA_FISCAL_SAIDA n ON n.ID_NFS = i.ID_NFS WHERE n.ID_VUT_MICRO = ? UNION ALL SELECT "
                                "j.ALIQ_II_DIF_TEC, j.JUST_II_DIF_TEC, j.ALIQ_IPI_DIF_TIPI, j.JUST_IPI_DIF_TIPI FROM "
                                "JUST_DIF_ALIQ_INS_VUT_IND j JOIN INSUMO_ITEM_NFS s ON s.ID_INSUMO = j.ID_INSUMO JOIN "
                                "ITEM_NFS i ON i.ID_ITEM = s.ID_ITEM JOIN NOTA_FISCAL_SAIDA n ON n.ID_NFS = i.ID_NFS "
                                "WHERE n.ID_VUT_MICRO = ?");

    QMap<QString, QString> tabela; // the product table's codes by key
    for (const QVariantList& l : Linhas(QStringLiteral("SELECT CD_INT_PRODUTO FROM PRODUTO"), {}))
        tabela.insert(ChaveProduto(l.at(0).toString()), l.at(0).toString());
    QStringList chavesMinusculas;
    for (const QString& m : minusculas)
        chavesMinusculas << ChaveProduto(m);

    QList<QVariantList> linhas = Linhas(itens, id) + Linhas(insumos, id);
    for (const QVariantList& l : std::as_const(linhas)) {
        const QVariant unidade = l.at(1);
        if (Vazio(unidade))
            bordas << UNIDADE_EM_BRANCO;
        else if (unidade.toString() != unidade.toString().trimmed())
            bordas << UNIDADE_COM_BRANCOS;
    }
    linhas = Linhas(codigos, id) + Linhas(insumos, id);
    for (const QVariantList& l : std::as_const(linhas)) {
        const QString codigo = l.at(0).toString();
        const QString chave = ChaveProduto(codigo);
        if (chavesMinusculas.contains(chave))
            bordas << CODIGO_EM_MINUSCULAS;
        const QString naTabela = tabela.value(chave);
        if (!naTabela.isNull() && (codigo != naTabela || naTabela != naTabela.trimmed()))
            falhas << QStringLiteral("code stored \"%1\" where the product table holds \"%2\"").arg(codigo, naTabela);
    }
    for (const QVariantList& l : Linhas(aliquotas, id))
        for (int i : {0, 2})
            if (Zero(l.at(i)) && !Vazio(l.at(i + 1)))
                bordas << ALIQUOTA_ZERO;
    if (!mensal)
        for (const QVariantList& l : Linhas(QStringLiteral("SELECT CD_OP_FISCAL FROM NOTA_FISCAL_SAIDA WHERE ID_VUT_MICRO = ?"), id))
            if (Vazio(l.at(0)))
                bordas << CFOP_EM_BRANCO;
    for (const QVariantList& l :
         Linhas(QStringLiteral("SELECT IND_RETIFICACAO, IND_RESTITUICAO, NR_PROC_ADM_FISCAL, (SELECT COUNT(*) FROM "
                               "VALORES_DIVER_RETIF v WHERE v.ID_VUT_MICRO = VUT.ID_VUT_MICRO) FROM VUT WHERE ID_VUT_MICRO = ?"),
                id)) {
        if (l.at(0).toString() != QLatin1String("S"))
            bordas << SEM_RETIFICACAO;
        else if (l.at(1).toString() == QLatin1String("S") && !Vazio(l.at(2)))
            bordas << RESTITUICAO;
        else
            bordas << (l.at(3).toInt() > 0 ? RETIFICACAO_COM_VALORES : RETIFICACAO);
    }
    bordas.removeDuplicates();
}

// The declaration `id`, typed and saved in `p`, as a previous version's database holds it, taken
// over: the database copied into the old version's tables, changed as that version stored what
// this one stores otherwise (the product table's codes padded to their fifteen places as its
// fixed-width import left them, the items' codes in small letters beside the table's capitals,
// the units with blanks before them, NULL where this version stores an empty text and, with
// `restituicao`, a Restituição ticked without its process number), then taken over as the menu's
// command does, every question answered Sim. What the old database held, by name, in `bordas`;
// false, the reason in `falha`, when the take-over refused it.
bool Retoma(Programa& p, const QString& pasta, bool mensal, bool restituicao, QStringList& bordas, QString& falha)
{
    QDir().mkpath(pasta);
    {
        teste::BancoAntigo antigo(QDir(pasta).filePath(QStringLiteral("anterior.sqlite")));
        // Added to the program's own rows by each take-over: it stays as it is.
        antigo.copiaDoPrograma(p.banco.caminhoBanco(), {QStringLiteral("OPERACAO_FISCAL")});
        if (antigo.executa(QStringLiteral("UPDATE PRODUTO SET CD_INT_PRODUTO = substr(CD_INT_PRODUTO || '               ', "
                                          "1, 15) WHERE length(CD_INT_PRODUTO) < 15"))
            > 0)
            bordas << ANTERIOR_CODIGO_COM_BRANCOS;
        int minusculas = antigo.executa(mensal ? QStringLiteral("UPDATE ITEM_VUT_MEN SET CD_INT_PRODUTO = lower(CD_INT_PRODUTO) "
                                                                "WHERE CD_INT_PRODUTO <> lower(CD_INT_PRODUTO)")
                                               : QStringLiteral("UPDATE ITEM_NFS SET CD_INT_PROD = lower(CD_INT_PROD) "
                                                                "WHERE CD_INT_PROD <> lower(CD_INT_PROD)"));
        // An insumo's code in every table that names it.
        for (const char* tabela : {"INSUMO_ITEM_VUT_MEN", "INSUMO_VUT", "ITEM_NFA_INS_MEN", "ITEM_DSI_INS_MEN",
                                   "ITEM_DI_INS_MEN", "INSUMO_ITEM_NFS", "INSUMO_VUT_IND"})
            minusculas += antigo.executa(QStringLiteral("UPDATE %1 SET CD_INT_INSUMO = lower(CD_INT_INSUMO) WHERE "
                                                        "CD_INT_INSUMO <> lower(CD_INT_INSUMO)")
                                             .arg(QLatin1String(tabela)));
        if (minusculas > 0)
            bordas << ANTERIOR_OUTRA_CAIXA;
        int unidades = 0;
        for (const auto& [tabela, coluna] : {std::pair{"ITEM_VUT_MEN", "NM_UNID_MED_PROD"},
                                             std::pair{"INSUMO_ITEM_VUT_MEN", "NM_UNID_MED_INSUMO"},
                                             std::pair{"ITEM_NFS", "NM_UNID_MED_PROD"},
                                             std::pair{"INSUMO_ITEM_NFS", "NM_UNID_MED_INSUMO"}})
            unidades += antigo.executa(QStringLiteral("UPDATE %1 SET %2 = '  ' || trim(%2) WHERE trim(%2) <> ''")
                                           .arg(QLatin1String(tabela), QLatin1String(coluna)));
        if (unidades > 0)
            bordas << ANTERIOR_UNIDADE_COM_BRANCOS;
        int nulos = 0;
        for (const QString& tabela : teste::BancoAntigo::TabelasCopiadas())
            for (const QString& coluna : antigo.colunas(tabela))
                nulos += antigo.executa(QStringLiteral("UPDATE %1 SET %2 = NULL WHERE trim(%2) = ''").arg(tabela, coluna));
        if (nulos > 0)
            bordas << ANTERIOR_NULOS;
        if (restituicao
            && antigo.executa(QStringLiteral("UPDATE VUT SET IND_RESTITUICAO = 'S', NR_PROC_ADM_FISCAL = NULL WHERE "
                                             "IND_RETIFICACAO = 'S'"))
                   > 0)
            bordas << ANTERIOR_RESTITUICAO;
    }
    teste::LeitorAccessTeste leitor(QDir(pasta).filePath(QStringLiteral("anterior.sqlite")));
    p.mensagens.limpa();
    const bool tomada = ImportaBancoVersaoAnterior(pasta, QStringLiteral("kor_vut.mdb"));
    if (!tomada)
        falha = QStringLiteral("the take-over refused it: ") + p.mensagens.textos().join(QLatin1String(" | "));
    p.mensagens.limpa();
    return tomada;
}

// A taken-over declaration whose Restituição is ticked without a process number, opened: Salvar
// refused with the message the windows give, then the box unticked and the declaration saved, as
// a clerk who cannot give the number does (the file carries no restituição without one either).
// What went otherwise, one a line.
QStringList DesmarcaRestituicao(Programa& p, const QString& id, bool mensal)
{
    const QString mensagem = QStringLiteral("O indicador de restituição encontra-se marcado, portanto o número do processo o "
                                            "número do processo deve ser informado!");
    QStringList r;
    p.mensagens.limpa();
    JanelaDeclaracao* janela = teste::AbreComoAssistente(*p.principal, mensal ? frmCodVUTmensalNovo : frmCodVUTindividualNovo,
                                                  id, mensal ? enmAbrirMensal : enmAbrirIndividual, true);
    if (!janela)
        return {QStringLiteral("the window did not open it: ") + p.mensagens.textos().join(QLatin1String(" | "))};
    p.mensagens.limpa();
    p.principal->item(QStringLiteral("mnuDeclaracaoSalvar"))->trigger();
    if (p.mensagens.textos() != QStringList{mensagem})
        r << QStringLiteral("Salvar with the Restituição ticked and no process number: %1")
                 .arg(p.mensagens.textos().isEmpty() ? QStringLiteral("accepted")
                                                      : QStringLiteral("\"%1\"").arg(p.mensagens.textos().join(
                                                            QLatin1String("\" | \""))));
    p.mensagens.limpa();
    auto* caixa = qobject_cast<plat::CaixaMarcacao*>(teste::Controle(janela, QStringLiteral("ChkSimRest")));
    auto* abas = qobject_cast<plat::Abas*>(teste::Controle(janela, QStringLiteral("tabDeclaracao")));
    auto* valores = qobject_cast<plat::Abas*>(teste::Controle(janela, QStringLiteral("tabValores")));
    if (!caixa || !abas || !valores)
        qFatal("no Restituição box");
    teste::ClicaAba(abas, 0);
    teste::ClicaAba(valores, 1);
    if (caixa->value() == plat::MARCADO)
        ClicaCaixa(caixa);
    p.principal->item(QStringLiteral("mnuDeclaracaoSalvar"))->trigger();
    const QList<QVariantList> guardada =
        Linhas(QStringLiteral("SELECT IND_RESTITUICAO FROM VUT WHERE ID_VUT_MICRO = ?"), id);
    if (caixa->value() == plat::MARCADO || !p.mensagens.textos().isEmpty() || guardada.isEmpty()
        || guardada.first().first().toString() == QLatin1String("S"))
        r << QStringLiteral("the Restituição unticked, Salvar: %1; stored %2")
                 .arg(p.mensagens.textos().isEmpty() ? QStringLiteral("accepted") : p.mensagens.textos().join(QLatin1String(" | ")),
                      guardada.isEmpty() ? QStringLiteral("nothing") : QStringLiteral("IND_RESTITUICAO ") + guardada.first().first().toString());
    p.mensagens.limpa();
    if (!FechaSemGuardar(*p.principal, p.mensagens))
        r << QStringLiteral("the window did not close");
    p.mensagens.limpa();
    vHouveAlteracao = false;
    frmAssistenteVUT::idVutMicro.clear();
    return r;
}

// The seed of a plain run, the declarations a window it draws (what two cores get through in a
// minute with the sanitizers on) and those that come by take-over after them. The seed draws
// every page, kind and edge state the run names within them.
constexpr quint32 SEMENTE = 122;
constexpr int DECLARACOES = 8;
constexpr int RETOMADAS = 1;
// From this many declarations a window a run draws every page, kind and edge state of a typed
// declaration but in fewer than one run in ten thousand: the rarest, a retificação stored without
// values or restituição and one stored with values, come about once in nine declarations, and the
// seeds tried drew the last of them by declaration 5 to 53. Either window's documents at another
// item are no rarer: the monthly window's, a product's or an insumo's DI, DSI or NFA, come about
// once in nine declarations each too, and their kinds go round. From this many take-overs a run
// holds each previous version's oddity but in fewer than one in ten thousand: every take-over
// brings them all, but one whose declaration holds PI com PPB items alone has no unit to pad
// (about one in thirty). DEVELOPING.md gives the figures.
constexpr int SORTEIO_COMPLETO = 100;
constexpr int RETOMADAS_COMPLETAS = 3;

// What a run of one window did not draw of what it names: what it had to draw, which fails it,
// and the rest, which it only tells. A line each for the pages and kinds never followed, the
// edge states and the take-over oddities never stored.
struct Balanco {
    QStringList faltas;
    QStringList naoSorteadas;
};

// The pages and kinds a run followed and the edge states it stored are `cobertas`, `seguidas`
// declarations followed. A run that followed none fails, whatever its seed and length: it
// compared nothing. The plain run must hold every one it names; so must a run of
// SORTEIO_COMPLETO declarations a window the pages, kinds, typed edge states and documents
// included at another item, and one of RETOMADAS_COMPLETAS take-overs what a previous version
// stored otherwise (named only where the run takes one over). A shorter run of another seed
// fails nothing else by the draw alone.
Balanco Falta(bool mensal, quint32 semente, int declaracoes, int retomadas, int seguidas, const QMap<QString, int>& cobertas)
{
    const bool doTeste = semente == SEMENTE && declaracoes == DECLARACOES && retomadas >= RETOMADAS;
    QStringList digitadas = {ALIQUOTA_ZERO,      CODIGO_EM_MINUSCULAS, UNIDADE_EM_BRANCO,       UNIDADE_COM_BRANCOS,
                             SEM_RETIFICACAO,    RETIFICACAO,          RETIFICACAO_COM_VALORES, RESTITUICAO};
    if (!mensal)
        digitadas << CFOP_EM_BRANCO << QStringLiteral("zero recusado por clique") << QStringLiteral("zero recusado por tecla");
    QStringList anteriores;
    if (retomadas >= 1)
        anteriores = {ANTERIOR_CODIGO_COM_BRANCOS, ANTERIOR_OUTRA_CAIXA, ANTERIOR_UNIDADE_COM_BRANCOS, ANTERIOR_NULOS,
                      ANTERIOR_RESTITUICAO};
    const auto ausentes = [&cobertas](const QStringList& nomes) {
        QStringList r;
        for (const QString& n : nomes)
            if (!cobertas.contains(n))
                r << n;
        return r;
    };
    Balanco b;
    const auto conta = [&b](bool exigido, const QString& linha) { (exigido ? b.faltas : b.naoSorteadas) << linha; };
    const bool digitadasExigidas = doTeste || declaracoes >= SORTEIO_COMPLETO;
    if (seguidas == 0)
        b.faltas << QStringLiteral("no declaration was saved and followed");
    if (const QStringList n = ausentes({PE, PI_COM_PPB, PI_SEM_PPB, NACIONAL, DI, DSI, NFA}); !n.isEmpty())
        conta(digitadasExigidas, QStringLiteral("never followed: ") + n.join(QLatin1String(", ")));
    QStringList emOutroItem;
    for (const QString& tipo : mensal ? TIPOS_EM_OUTRO_ITEM_MENSAL : TIPOS_EM_OUTRO_ITEM)
        if (!cobertas.contains(EM_OUTRO_ITEM + tipo))
            emOutroItem << tipo;
    if (!emOutroItem.isEmpty())
        conta(digitadasExigidas, QStringLiteral("never included at another item: ") + emOutroItem.join(QLatin1String(", ")));
    if (const QStringList n = ausentes(digitadas); !n.isEmpty())
        conta(digitadasExigidas, QStringLiteral("never stored: ") + n.join(QLatin1String(", ")));
    if (const QStringList n = ausentes(anteriores); !n.isEmpty())
        conta(doTeste || retomadas >= RETOMADAS_COMPLETAS, QStringLiteral("never stored: ") + n.join(QLatin1String(", ")));
    return b;
}

int Ambiente(const char* nome, int padrao)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(nome, &ok);
    return ok && n > 0 ? n : padrao;
}

// The whole round trip for one window: `Digitacao` types the cases `sorteia` draws.
//
// One program serves both sides: its database has the sample tables and a unit more while a
// declaration is typed and worked on, and the sample tables alone (as the import left them)
// while its files are read back, the typed declaration deleted first so that each file is read
// as into a database that never held it.
template <typename Digitacao, typename Caso>
void Executa(const QString& janela, bool mensal, Caso (*sorteia)(Sorteio&, Rodizio&, SemUnidade&), int quantas,
             int retomadasPadrao)
{
    const quint32 semente = quint32(Ambiente("VUT_IDA_VOLTA_SEMENTE", int(SEMENTE)));
    const int declaracoes = Ambiente("VUT_IDA_VOLTA_DECLARACOES", quantas);
    // The declarations after those come by take-over; none when asked for 0.
    const int retomadas = qEnvironmentVariableIsSet("VUT_IDA_VOLTA_RETOMADAS")
                              ? std::max(0, qEnvironmentVariableIntValue("VUT_IDA_VOLTA_RETOMADAS"))
                              : retomadasPadrao;
    const int so = Ambiente("VUT_IDA_VOLTA_NUMERO", 0);
    // The files go to a folder of their own, kept where VUT_IDA_VOLTA_PASTA names one.
    QTemporaryDir temporaria;
    const QString guardada = qEnvironmentVariable("VUT_IDA_VOLTA_PASTA");
    const QString raiz = guardada.isEmpty() ? temporaria.path() : QDir(guardada).filePath(janela);
    if (!guardada.isEmpty())
        QDir(raiz).removeRecursively();
    QDir().mkpath(raiz);
    const QDir pasta(raiz);
    QStringList falhas;
    int seguidas = 0;
    QMap<QString, int> cobertas; // the modalities, kinds and edge states of the declarations followed
    int passosDados = 0;
    int passosPorTipo[3] = {}; // alters unchanged, quantity changes, includes elsewhere
    const auto conta = [&](const passos::Percurso& percurso) {
        passosDados += percurso.quantidade();
        for (const QString& chave : percurso.ordem) {
            passosPorTipo[0] += chave.endsWith(QStringLiteral("» Alterar")) ? 1 : 0;
            passosPorTipo[1] += chave.contains(QStringLiteral("» quantidade ")) ? 1 : 0;
            passosPorTipo[2] += chave.contains(QStringLiteral("» incluída em outro destino")) ? 1 : 0;
        }
    };
    QElapsedTimer relogio;
    relogio.start();
    qint64 tempos[3] = {};
    const auto falha = [&falhas, &janela](const Declaracao& d, const QString& onde, const QString& texto) {
        falhas << QStringLiteral("%1, %2%3: %4").arg(janela, d.nome, onde, texto);
    };

    Digitacao p(Tabelas::Exemplos, SO_NA_DIGITACAO);
    SemPintura(p);
    const Referencias naDigitacao;
    const Referencias naLeitura(SO_NA_DIGITACAO);
    const auto textos = [&p] {
        const QString t = p.mensagens.textos().join(QLatin1String(" | "));
        p.mensagens.limpa();
        return t;
    };
    QRandomGenerator g(semente);
    Rodizio rodizio;
    int tomadas = 0;
    for (int n = 1; n <= declaracoes + retomadas; ++n) {
        // Drawn also when skipped: declaration n of a seed is the same alone or in the run.
        QRandomGenerator propria(g.generate());
        Sorteio s{propria};
        Declaracao d;
        const bool retomada = n > declaracoes;
        d.nome = QStringLiteral("semente %1, nº %2%3").arg(semente).arg(n).arg(retomada ? QStringLiteral(" (retomada)")
                                                                                       : QString());
        Caso c = sorteia(s, rodizio, d.semUnidade);
        c.nome = d.nome;
        // A take-over needs a saved declaration: no retificação the window refuses. Every other
        // one brings a Restituição without its process number, which needs a retificação.
        const bool restituicaoSemProcesso = retomada && (n - declaracoes) % 2 == 1;
        if (restituicaoSemProcesso) {
            c.retificacao = Retificacao::Valida;
            c.restituicao = true;
        } else if (retomada && c.retificacao != Retificacao::Valida && c.retificacao != Retificacao::ValidaComValores) {
            c.retificacao = Retificacao::Nenhuma;
        }
        // Nor what the previous version could not store: an insumo's DI under the suspension alone
        // (that version had no suspension, and the take-over unticks it, its values left behind).
        if (retomada)
            c.diInsumoSoSuspensao = false;
        if (so && n != so)
            continue;

        // Typed, written both ways, worked on, written again.
        naDigitacao.restaura();
        const Montagem m = p.monta(c, n);
        if (QTest::currentTestFailed())
            return;
        qInfo().noquote() << d.nome << (m.id.isEmpty() ? QStringLiteral("recusada") : QStringLiteral("salva ") + m.id)
                          << "|" << m.incluidos.join(QLatin1Char(',')) << "|" << m.registro.join(QLatin1String("; "));
        if (!m.falha.isEmpty())
            falha(d, QString(), m.falha);
        tempos[0] += relogio.restart();
        const bool valida = c.retificacao == Retificacao::Nenhuma || c.retificacao == Retificacao::Valida
                            || c.retificacao == Retificacao::ValidaComValores;
        if (m.id.isEmpty()) {
            if (valida)
                falha(d, QString(), QStringLiteral("refused at saving, with nothing the window should refuse: ")
                                        + m.registro.join(QLatin1String("; ")));
            continue;
        }
        d.id = m.id;
        QStringList bordas = m.incluidos + Bordas(c);
        {
            QStringList guardadas, erradas;
            Guardado(d.id, mensal, Minusculas(c), guardadas, erradas);
            bordas << guardadas;
            for (const QString& e : std::as_const(erradas))
                falha(d, QString(), QStringLiteral("typed and saved, ") + e);
        }
        if (retomada) {
            // Taken over instead of read back from its files: no unit blanked in them.
            d.semUnidade = SemUnidade::Nenhum;
            QString recusa;
            QStringList anteriores;
            const bool tomada = Retoma(p, pasta.filePath(QString::number(n)), mensal, restituicaoSemProcesso, anteriores, recusa);
            p.mensagens.limpa();
            if (!tomada) {
                falha(d, QString(), recusa);
                continue;
            }
            ++tomadas;
            bordas << anteriores;
            QStringList guardadas, erradas;
            Guardado(d.id, mensal, {}, guardadas, erradas);
            for (const QString& e : std::as_const(erradas))
                falha(d, QString(), QStringLiteral("taken over, ") + e);
            qInfo().noquote() << d.nome << "taken over |" << anteriores.join(QLatin1String(", "));
        }
        if (d.semUnidade != SemUnidade::Nenhum && !m.incluidos.isEmpty()) {
            DefineSemUnidade(d, c);
            // That product's include refused, or a unit the reading database's lists do not
            // offer, which the clerk could not choose again there: no blank unit then.
            if (UnidadeGuardada(d.semUnidade, mensal, d.codigoSemUnidade, d.id).isEmpty()
                || SO_NA_DIGITACAO.contains(d.unidadeSemUnidade)) {
                d.semUnidade = SemUnidade::Nenhum;
                d.unidades.clear();
            }
        } else {
            d.semUnidade = SemUnidade::Nenhum;
        }
        bool escritas = true;
        for (int op = 0; op < 2; ++op) {
            d.ida[op] = GravaArquivo(*p.principal, p.mensagens, d.id, op == 0, pasta.filePath(QStringLiteral("ida-%1").arg(op)));
            if (d.ida[op].isEmpty()) {
                falha(d, QStringLiteral(" [%1]").arg(QString::fromUtf8(OPERACAO[op])),
                      QStringLiteral("the typed declaration refused: ") + textos());
                escritas = false;
            }
        }
        p.mensagens.limpa();
        QString semUnidade;
        if (escritas && d.semUnidade != SemUnidade::Nenhum
            && !EsvaziaUnidade(p, d, mensal, pasta.filePath(QString::number(n)), semUnidade)) {
            falha(d, QString(), QStringLiteral("no file with a blank unit: ") + semUnidade);
            escritas = false;
        }
        if (escritas && restituicaoSemProcesso && bordas.contains(ANTERIOR_RESTITUICAO))
            for (const QString& f : DesmarcaRestituicao(p, d.id, mensal))
                falha(d, QStringLiteral(" [restituição sem processo]"), f);
        tempos[2] += relogio.restart();
        if (!escritas)
            continue;
        ++seguidas;
        if (d.semUnidade != SemUnidade::Nenhum)
            bordas << QStringLiteral("unidade em branco no arquivo");
        d.digitada = passos::Percorre(*p.principal, p.mensagens, d.id, mensal, d.unidades);
        conta(d.digitada);
        for (const QString& tipo : std::as_const(d.digitada.emOutroItem))
            bordas << EM_OUTRO_ITEM + tipo;
        // Every step on a declaration the window saved, or the take-over brought whole.
        for (const QString& f : passos::Falhas(d.digitada))
            falha(d, retomada ? QStringLiteral(" [taken over, worked on]") : QStringLiteral(" [typed, worked on]"), f);
        tempos[1] += relogio.restart();
        for (int op = 0; op < 2; ++op) {
            d.passos[op] = GravaArquivo(*p.principal, p.mensagens, d.id, op == 0, pasta.filePath(QStringLiteral("passos-%1").arg(op)));
            if (d.passos[op].isEmpty())
                falha(d, QStringLiteral(" [%1]").arg(QString::fromUtf8(OPERACAO[op])),
                      QStringLiteral("the typed declaration, worked on, refused: ") + textos());
        }
        p.mensagens.limpa();

        // Each file read back into the sample tables alone, written again, worked on the same
        // way, written, and that file read back and written once more.
        ExecutaSQL(cn, Sql(QStringLiteral("DELETE FROM VUT WHERE ID_VUT_MICRO = ?"), {d.id}));
        for (int op = 0; op < 2; ++op) {
            const bool backup = op == 0;
            const QString onde = QStringLiteral(" [%1]").arg(QString::fromUtf8(OPERACAO[op]));
            const auto destino = [&pasta, op](const char* etapa) {
                return pasta.filePath(QStringLiteral("%1-%2").arg(QLatin1String(etapa)).arg(op));
            };
            naLeitura.restaura();
            const QString lido = LeArquivo(*p.principal, p.mensagens, d.ida[op], backup);
            if (lido.isEmpty() || p.mensagens.quantidade() != 1) {
                falha(d, onde, QStringLiteral("read back: ") + p.mensagens.textos().join(QLatin1String(" | ")));
                if (lido.isEmpty()) {
                    p.mensagens.limpa();
                    continue;
                }
            }
            p.mensagens.limpa();
            const QString volta = GravaArquivo(*p.principal, p.mensagens, lido, backup, destino("volta"));
            if (volta.isEmpty())
                falha(d, onde, QStringLiteral("read back, refused: ") + textos());
            else if (const QString dif = DiferencaArquivos(d.ida[op], volta); !dif.isEmpty())
                falha(d, onde, QStringLiteral("read back and written again, ") + dif);
            p.mensagens.limpa();
            tempos[2] += relogio.restart();

            {
                // The read-back one as stored: the blank unit its file brought, and so on.
                QStringList guardadas, erradas;
                Guardado(lido, mensal, {}, guardadas, erradas);
                bordas << guardadas;
                for (const QString& e : std::as_const(erradas))
                    falha(d, onde, QStringLiteral("read back, ") + e);
            }
            const passos::Percurso devolvida = passos::Percorre(*p.principal, p.mensagens, lido, mensal, d.unidades);
            conta(devolvida);
            for (const QString& tipo : devolvida.emOutroItem)
                bordas << EM_OUTRO_ITEM + tipo;
            for (const QString& f : passos::Falhas(devolvida))
                falha(d, onde + QStringLiteral(" [read back, worked on]"), f);
            for (const QString& diferenca : passos::Compara(d.digitada, devolvida))
                falha(d, onde, diferenca);
            tempos[1] += relogio.restart();

            const QString trabalhada = GravaArquivo(*p.principal, p.mensagens, lido, backup, destino("trabalhada"));
            if (trabalhada.isEmpty()) {
                falha(d, onde, QStringLiteral("worked on, refused: ") + textos());
            } else {
                p.mensagens.limpa();
                // Without the typed one's file its refusal is the failure.
                if (!d.passos[op].isEmpty())
                    if (const QString dif = DiferencaArquivos(d.passos[op], trabalhada); !dif.isEmpty())
                        falha(d, onde, QStringLiteral("worked on, its file is not the typed one's after the same work: ") + dif);
                const QString deNovo = LeArquivo(*p.principal, p.mensagens, trabalhada, backup);
                p.mensagens.limpa();
                const QString terceira =
                    deNovo.isEmpty() ? QString() : GravaArquivo(*p.principal, p.mensagens, deNovo, backup, destino("terceira"));
                if (terceira.isEmpty())
                    falha(d, onde, QStringLiteral("worked on, not read back and written again: ") + textos());
                else if (const QString dif = DiferencaArquivos(trabalhada, terceira); !dif.isEmpty())
                    falha(d, onde, QStringLiteral("worked on, read back and written again, ") + dif);
                if (!deNovo.isEmpty())
                    ExecutaSQL(cn, Sql(QStringLiteral("DELETE FROM VUT WHERE ID_VUT_MICRO = ?"), {deNovo}));
            }
            ExecutaSQL(cn, Sql(QStringLiteral("DELETE FROM VUT WHERE ID_VUT_MICRO = ?"), {lido}));
            p.mensagens.limpa();
            tempos[2] += relogio.restart();
        }
        bordas.removeDuplicates();
        for (const QString& b : std::as_const(bordas))
            ++cobertas[b];
    }

    qInfo().noquote() << QStringLiteral("%1: seed %2, %3 declarations drawn (%4 by take-over, %5 taken over), %6 "
                                        "saved and followed, %7 steps (%8 alters, %9 quantity changes, %10 includes "
                                        "elsewhere); typing %11 s, work %12 s, files %13 s")
                             .arg(janela)
                             .arg(semente)
                             .arg(so ? 1 : declaracoes + retomadas)
                             .arg(so ? int(so > declaracoes) : retomadas)
                             .arg(tomadas)
                             .arg(seguidas)
                             .arg(passosDados)
                             .arg(passosPorTipo[0])
                             .arg(passosPorTipo[1])
                             .arg(passosPorTipo[2])
                             .arg(tempos[0] / 1000.0, 0, 'f', 1)
                             .arg(tempos[1] / 1000.0, 0, 'f', 1)
                             .arg(tempos[2] / 1000.0, 0, 'f', 1);
    QStringList cobertura;
    for (auto i = cobertas.cbegin(); i != cobertas.cend(); ++i)
        cobertura << QStringLiteral("%1 %2").arg(i.key()).arg(i.value());
    qInfo().noquote() << QStringLiteral("%1, followed: %2").arg(janela, cobertura.join(QLatin1String(", ")));
    // The plain run and a long enough one go through every page and document kind, and hold, as
    // the database held them, every edge state they name; reported with the other failures, as a
    // state missing is often one of them. A shorter run tells what it did not draw. Any run fails
    // that followed nothing, one declaration run alone too (a number the seed's run does not
    // reach, one the window rightly refused).
    const Balanco b = so ? Falta(mensal, semente, 1, int(so > declaracoes), seguidas, cobertas)
                         : Falta(mensal, semente, declaracoes, retomadas, seguidas, cobertas);
    for (const QString& f : b.faltas)
        falhas << QStringLiteral("%1: %2").arg(janela, f);
    if (!so && !b.naoSorteadas.isEmpty())
        qInfo().noquote() << QStringLiteral("%1: not drawn by this run, no failure (only seed %2 with %3 declarations and "
                                            "%4 take-over a window, %5 declarations or %6 take-overs a window must draw "
                                            "them all): %7")
                                 .arg(janela)
                                 .arg(SEMENTE)
                                 .arg(DECLARACOES)
                                 .arg(RETOMADAS)
                                 .arg(SORTEIO_COMPLETO)
                                 .arg(RETOMADAS_COMPLETAS)
                                 .arg(b.naoSorteadas.join(QLatin1String("; ")));
    for (const QString& f : falhas)
        qWarning().noquote() << f;
    QVERIFY2(falhas.isEmpty(), qPrintable(QStringLiteral("%1 failures, listed above").arg(falhas.size())));
}

// The steps of the walk falhasDoPercurso builds, in their order.
const QStringList PASSOS_DE_TESTE = {QStringLiteral("abertura"),
                                     QStringLiteral("PE produto NB-14: unidade PAR escolhida"),
                                     QStringLiteral("PE documentos: páginas"),
                                     QStringLiteral("PE [] produto «NB-14» Alterar"),
                                     QStringLiteral("PE [] produto «NB-14» quantidade 2"),
                                     QStringLiteral("PE [] produto «NB-14» incluída em outro destino Demais localidades do País"),
                                     QStringLiteral("Salvar"),
                                     QStringLiteral("Fechar")};

} // namespace

class TesteIdaEVoltaPassos : public QObject {
    Q_OBJECT
private slots:
    // A walk's own failures, which comparing two walks that fail alike would not show: each
    // walk has the opening, a page's entry, the unit chosen on a blank-unit row, one row's
    // unchanged Alterar, quantity change and include elsewhere, Salvar and Fechar, the step named
    // answered as given.
    void falhasDoPercurso_data()
    {
        QTest::addColumn<bool>("aberta");
        QTest::addColumn<QString>("passo");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QString>("falha"); // the start of the one failure expected; none: empty
        const QString recusa = QStringLiteral("O campo código do Produto não possui um código válido.");
        const QString vazia = QStringLiteral("Não existem produtos cadastrados.");
        QTest::newRow("aceita") << true << QString() << QStringList() << QString();
        QTest::newRow("não abriu") << false << QString() << QStringList() << "the window did not open it";
        for (const QString& passo : PASSOS_DE_TESTE) {
            if (passo == QLatin1String("abertura") || passo == QLatin1String("Salvar"))
                continue;
            const bool alterar = passo.endsWith(QStringLiteral("» Alterar"));
            QTest::newRow(qPrintable(QStringLiteral("recusado: ") + passo))
                << true << passo << QStringList{recusa}
                << passo + (alterar ? QStringLiteral(", unchanged, refused: \"") : QStringLiteral(", refused: \"")) + recusa;
        }
        QTest::newRow("mensagem na abertura") << true << QStringLiteral("abertura") << QStringList{recusa}
                                              << QStringLiteral("abertura, refused");
        QTest::newRow("Salvar recusado") << true << QStringLiteral("Salvar") << QStringList{recusa} << "Salvar refused";
        // A documents page entered on a declaration without a product tells so, and refuses nothing.
        QTest::newRow("página sem produto") << true << QStringLiteral("PE documentos: páginas") << QStringList{vazia}
                                            << QString();
        QTest::newRow("página sem insumo") << true << QStringLiteral("PE documentos: páginas")
                                           << QStringList{QStringLiteral("Não existem insumos cadastrados!"),
                                                          QStringLiteral("Não existem produtos cadastrados!")}
                                           << QString();
        QTest::newRow("aviso e recusa na página") << true << QStringLiteral("PE documentos: páginas")
                                                  << QStringList{vazia, recusa}
                                                  << QStringLiteral("PE documentos: páginas, refused: \"") + recusa + u'"';
        QTest::newRow("aviso de página vazia num passo") << true << QStringLiteral("Salvar") << QStringList{vazia}
                                                         << "Salvar refused";
        QTest::newRow("linha não listada") << true << PASSOS_DE_TESTE.at(3) << QStringList{QStringLiteral("<não listada>")}
                                           << PASSOS_DE_TESTE.at(3) + QStringLiteral(": the walk could not take it");
        QTest::newRow("não fechou") << true << QStringLiteral("Fechar") << QStringList{QStringLiteral("<não fechou>")}
                                    << "Fechar: the walk could not take it";
    }
    void falhasDoPercurso()
    {
        QFETCH(bool, aberta);
        QFETCH(QString, passo);
        QFETCH(QStringList, mensagens);
        QFETCH(QString, falha);
        passos::Percurso p;
        p.aberta = aberta;
        for (const QString& chave : PASSOS_DE_TESTE) {
            if (!aberta && chave != QLatin1String("abertura"))
                break;
            p.ordem << chave;
            p.passos.insert(chave, {{}, chave == passo ? mensagens : QStringList()});
        }
        const QStringList falhas = passos::Falhas(p);
        QVERIFY2(falha.isEmpty() ? falhas.isEmpty() : falhas.size() == 1 && falhas.first().startsWith(falha),
                 qPrintable(falhas.join(u'\n')));
        // The same walk twice compares equal, failed or not: the comparison alone passes it.
        QVERIFY(passos::Compara(p, p).isEmpty());
    }

    // The same through the windows: a declaration typed and saved, walked twice, each time the
    // window made to refuse the change of an item's quantity to 2 as a fault of the window would
    // (its value emptied behind the walk's back). The two walks agree; the walk fails on its own.
    void quantidadeRecusadaNosDoisPercursos()
    {
        DigitacaoMensal p;
        SemPintura(p);
        CasoMensal c;
        c.nome = QStringLiteral("um item 100% nacional");
        c.nacional = true;
        const Montagem m = p.monta(c, 1);
        QVERIFY2(!m.id.isEmpty(), qPrintable(m.registro.join(QLatin1String("; "))));
        QStringList recusados;
        const passos::AntesDoPasso recusa = [&recusados](JanelaDeclaracao* janela, const QString& chave) {
            if (!chave.contains(QStringLiteral("» quantidade ")))
                return;
            recusados << chave;
            auto* valor = qobject_cast<plat::CampoTexto*>(teste::Controle(janela, QStringLiteral("msk100N(1)")));
            QVERIFY(valor);
            teste::Digita(valor, QString());
        };
        const passos::Percurso digitada = passos::Percorre(*p.principal, p.mensagens, m.id, true, {}, recusa);
        const passos::Percurso devolvida = passos::Percorre(*p.principal, p.mensagens, m.id, true, {}, recusa);
        QCOMPARE(recusados.size(), 2);
        QCOMPARE(passos::Compara(digitada, devolvida), QStringList());
        const QStringList falhas = passos::Falhas(digitada);
        QVERIFY2(falhas.size() == 1 && falhas.first().startsWith(recusados.first() + QStringLiteral(", refused: \"")),
                 qPrintable(falhas.join(u'\n')));
        // Not refused, the same walk fails nothing.
        QCOMPARE(passos::Falhas(passos::Percorre(*p.principal, p.mensagens, m.id, true)), QStringList());
    }

    // The individual window's documents at another item, through the window: a declaration
    // holding a PE item's DI and a DCR, typed and saved, walked; the DI goes to the item the walk
    // included beside its own, typed again there, the DCR to a new item with another product and
    // number, and the window takes both. A second such declaration walked with each of those
    // includes made to fail as a fault of the window would (the quantity typed again emptied
    // behind the walk's back): the walk fails there, once each, and counts neither.
    void incluidaEmOutroItem()
    {
        DigitacaoIndividual p;
        SemPintura(p);
        CasoIndividual c;
        c.nome = QStringLiteral("um DI e um DCR");
        c.documentoPE = 0;
        c.picom = 1;
        const auto emOutroItem = [](const passos::Percurso& percurso) {
            QStringList r;
            for (const QString& chave : percurso.ordem)
                if ((chave.startsWith(QStringLiteral("PE documentos ")) || chave.startsWith(QStringLiteral("PI com PPB ")))
                    && chave.contains(QStringLiteral("» incluída em outro destino")))
                    r << chave;
            return r;
        };

        const Montagem aceita = p.monta(c, 1);
        QVERIFY2(!aceita.id.isEmpty(), qPrintable(aceita.registro.join(QLatin1String("; "))));
        const passos::Percurso tomadas = passos::Percorre(*p.principal, p.mensagens, aceita.id, false);
        QCOMPARE(passos::Falhas(tomadas), QStringList());
        QCOMPARE(emOutroItem(tomadas).size(), 2);
        QCOMPARE(tomadas.emOutroItem, (QStringList{DI, QStringLiteral("DCR")}));

        // Gone before the next is typed, as in the round trip: the DCR number the walk gave its
        // include is the one the next declaration types.
        ExecutaSQL(cn, Sql(QStringLiteral("DELETE FROM VUT WHERE ID_VUT_MICRO = ?"), {aceita.id}));
        const Montagem recusa = p.monta(c, 2);
        QVERIFY2(!recusa.id.isEmpty(), qPrintable(recusa.registro.join(QLatin1String("; "))));
        QStringList recusados;
        const passos::AntesDoPasso esvazia = [&recusados](JanelaDeclaracao* janela, const QString& chave) {
            if (!chave.contains(QStringLiteral("» incluída em outro destino")))
                return;
            const QString quantidade = chave.startsWith(QStringLiteral("PE documentos ")) ? QStringLiteral("mskProdutoEstrangeiroDI(0)")
                                       : chave.startsWith(QStringLiteral("PI com PPB ")) ? QStringLiteral("mskPIcomPPBIndividual(3)")
                                                                                          : QString();
            if (quantidade.isEmpty())
                return;
            recusados << chave;
            auto* campo = qobject_cast<plat::CampoTexto*>(teste::Controle(janela, quantidade));
            QVERIFY(campo);
            teste::Digita(campo, QString());
        };
        const passos::Percurso recusadas = passos::Percorre(*p.principal, p.mensagens, recusa.id, false, {}, esvazia);
        QCOMPARE(recusados, emOutroItem(recusadas));
        QCOMPARE(recusados.size(), 2);
        const QStringList falhas = passos::Falhas(recusadas);
        QVERIFY2(falhas.size() == 2 && falhas.at(0).startsWith(recusados.at(0) + QStringLiteral(", refused: \""))
                     && falhas.at(1).startsWith(recusados.at(1) + QStringLiteral(", refused: \"")),
                 qPrintable(falhas.join(u'\n')));
        QCOMPARE(recusadas.emOutroItem, QStringList());
    }

    // A document the other item already holds is left out (the window refuses it twice at one
    // item), and included where that item does not hold it, whatever else the item holds. A
    // declaration whose PE item's DI the first walk took to the item it included beside its own,
    // that item then numbered 2, so that the next walk's new item is free again; walked: item 1's
    // DI is left out at item 2, item 2's goes to the new item. That one then numbered 3 and its DI
    // made another (its item of the adição changed), walked again: item 1's DI is left out at item
    // 2 again, item 2's goes to item 3, which holds only the other DI. The window refuses nothing.
    void jaIncluidaLa()
    {
        DigitacaoIndividual p;
        SemPintura(p);
        CasoIndividual c;
        c.nome = QStringLiteral("um DI");
        c.documentoPE = 0;
        const Montagem m = p.monta(c, 1);
        QVERIFY2(!m.id.isEmpty(), qPrintable(m.registro.join(QLatin1String("; "))));
        // The items by number and the DIs each holds.
        const auto itens = [&m] {
            QMap<QString, int> r;
            const QString sql = QStringLiteral("SELECT i.NR_ITEM_NF_SAIDA, (SELECT COUNT(*) FROM ITEM_DI_PE_IND d WHERE "
                                               "d.ID_ITEM = i.ID_ITEM) FROM ITEM_NFS i JOIN NOTA_FISCAL_SAIDA n ON "
                                               "n.ID_NFS = i.ID_NFS WHERE n.ID_VUT_MICRO = ?");
            for (const QVariantList& l : Linhas(sql, m.id))
                r.insert(l.at(0).toString(), l.at(1).toInt());
            return r;
        };
        // The item the last walk included, `novo`, numbered `numero` as the window numbers an item
        // (to the same width).
        QString novo;
        const auto renumera = [&](int numero) {
            const QString antes = novo;
            novo = QString::number(numero).rightJustified(antes.size(), u'0');
            ExecutaSQL(cn, Sql(QStringLiteral("UPDATE ITEM_NFS SET NR_ITEM_NF_SAIDA = ? WHERE NR_ITEM_NF_SAIDA = ? AND "
                                              "ID_NFS IN (SELECT ID_NFS FROM NOTA_FISCAL_SAIDA WHERE ID_VUT_MICRO = ?)"),
                               {novo, antes, m.id}));
        };
        // A walk's failures, the includes it left out and the kinds it took at another item.
        QStringList falhas, deixadas, tomadas;
        const auto percorre = [&] {
            const passos::Percurso percurso = passos::Percorre(*p.principal, p.mensagens, m.id, false);
            falhas = passos::Falhas(percurso);
            deixadas.clear();
            for (const QString& chave : percurso.ordem)
                if (chave.endsWith(QStringLiteral(": já incluída lá")))
                    deixadas << chave;
            tomadas = percurso.emOutroItem;
        };

        percorre();
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
        QCOMPARE(deixadas, QStringList());
        QCOMPARE(tomadas, QStringList{DI});
        QMap<QString, int> dis = itens();
        QCOMPARE(dis.size(), 2);
        const QString primeiro = dis.firstKey();
        novo = dis.lastKey();
        QCOMPARE(dis.value(novo), 1);
        renumera(2);
        const QString segundo = novo;
        const QString deixada = QStringLiteral("PE documentos [%1] DI «").arg(primeiro);
        const QString emSegundo = QStringLiteral(" %1: já incluída lá").arg(segundo);

        percorre();
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
        QVERIFY2(deixadas.size() == 1 && deixadas.first().startsWith(deixada) && deixadas.first().endsWith(emSegundo),
                 qPrintable(deixadas.join(u'\n')));
        QCOMPARE(tomadas, QStringList{DI});
        dis = itens();
        QCOMPARE(dis.size(), 3);
        dis.remove(primeiro);
        dis.remove(segundo);
        novo = dis.firstKey();
        QCOMPARE(dis.value(novo), 1);
        renumera(3);
        ExecutaSQL(cn, Sql(QStringLiteral("UPDATE ITEM_DI_PE_IND SET NR_ITEM_ADICAO = substr('0000000000' || "
                                          "(NR_ITEM_ADICAO + 1), -length(NR_ITEM_ADICAO)) WHERE ID_ITEM = (SELECT "
                                          "i.ID_ITEM FROM ITEM_NFS i JOIN NOTA_FISCAL_SAIDA n ON n.ID_NFS = i.ID_NFS "
                                          "WHERE n.ID_VUT_MICRO = ? AND i.NR_ITEM_NF_SAIDA = ?)"),
                           {m.id, novo}));

        percorre();
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
        QVERIFY2(deixadas.size() == 1 && deixadas.first().startsWith(deixada) && deixadas.first().endsWith(emSegundo),
                 qPrintable(deixadas.join(u'\n')));
        QCOMPARE(tomadas, (QStringList{DI, DI}));
        dis = itens();
        QCOMPARE(dis.value(novo), 2);
    }

    // What a run did not draw fails it where the run must draw it all, and is only told otherwise;
    // a run that followed no declaration fails whatever it is. Each row a run's seed,
    // declarations and take-overs a window, the declarations it followed, what it did not draw of
    // all a window's run names, and the lines that fail it and those only told.
    void naoSorteadas_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::addColumn<int>("semente");
        QTest::addColumn<int>("declaracoes");
        QTest::addColumn<int>("retomadas");
        QTest::addColumn<int>("seguidas");
        QTest::addColumn<QStringList>("ausentes");
        QTest::addColumn<QStringList>("faltas");
        QTest::addColumn<QStringList>("naoSorteadas");
        const QStringList nada;
        const QString nfa = QStringLiteral("never followed: NFA");
        const QString branco = QStringLiteral("never stored: ") + UNIDADE_EM_BRANCO;
        const QString nulos = QStringLiteral("never stored: ") + ANTERIOR_NULOS;
        const QStringList ausentes = {NFA, UNIDADE_EM_BRANCO, ANTERIOR_NULOS};
        QTest::newRow("a do teste") << true << 122 << 8 << 1 << 8 << ausentes << QStringList{nfa, branco, nulos} << nada;
        QTest::newRow("a do teste, tudo sorteado") << false << 122 << 8 << 1 << 8 << nada << nada << nada;
        QTest::newRow("a do teste com mais retomadas") << false << 122 << 8 << 2 << 8 << ausentes
                                                       << QStringList{nfa, branco, nulos} << nada;
        QTest::newRow("a da semente do teste sem retomada") << true << 122 << 8 << 0 << 8 << ausentes << nada
                                                            << QStringList{nfa, branco};
        QTest::newRow("a da semente do teste, mais longa") << true << 122 << 20 << 1 << 20 << ausentes << nada
                                                           << QStringList{nfa, branco, nulos};
        QTest::newRow("curta") << true << 7 << 2 << 0 << 2 << ausentes << nada << QStringList{nfa, branco};
        QTest::newRow("curta com retomadas") << false << 7 << 2 << 3 << 2 << ausentes << QStringList{nulos}
                                             << QStringList{nfa, branco};
        QTest::newRow("longa") << true << 7 << SORTEIO_COMPLETO << 1 << SORTEIO_COMPLETO << ausentes
                               << QStringList{nfa, branco} << QStringList{nulos};
        QTest::newRow("longa com retomadas") << false << 7 << SORTEIO_COMPLETO << 10 << SORTEIO_COMPLETO << ausentes
                                             << QStringList{nfa, branco, nulos} << nada;
        QTest::newRow("longa, tudo sorteado") << false << 7 << SORTEIO_COMPLETO << 10 << SORTEIO_COMPLETO << nada << nada
                                              << nada;

        // Nothing followed fails a run that need draw nothing too, as it already failed the plain
        // and the long run.
        const QString nenhuma = QStringLiteral("no declaration was saved and followed");
        QTest::newRow("curta, nada seguido") << true << 7 << 2 << 0 << 0 << ausentes << QStringList{nenhuma}
                                             << QStringList{nfa, branco};
        QTest::newRow("uma, nada seguido") << false << 3 << 1 << 0 << 0 << nada << QStringList{nenhuma} << nada;

        // The individual window's documents at another item, by kind.
        const QString dcr = EM_OUTRO_ITEM + QStringLiteral("DCR");
        const QString dsi = EM_OUTRO_ITEM + DSI;
        const QString emOutro = QStringLiteral("never included at another item: ");
        QTest::newRow("a do teste, DCR em outro item não") << false << 122 << 8 << 1 << 8 << QStringList{dcr}
                                                          << QStringList{emOutro + QStringLiteral("DCR")} << nada;
        QTest::newRow("a do teste, dois em outro item não") << false << 122 << 8 << 1 << 8 << QStringList{dsi, dcr}
                                                           << QStringList{emOutro + QStringLiteral("DSI, DCR")} << nada;
        QTest::newRow("longa, DSI em outro item não") << false << 7 << SORTEIO_COMPLETO << 0 << SORTEIO_COMPLETO
                                                      << QStringList{dsi} << QStringList{emOutro + DSI} << nada;
        QTest::newRow("curta, DSI em outro item não") << false << 7 << 2 << 0 << 2 << QStringList{dsi} << nada
                                                      << QStringList{emOutro + DSI};
        // The individual window includes no insumo's document at another item: none is asked of it.
        QStringList doInsumo, doInsumoAusentes;
        for (const QString& tipo : TIPOS_EM_OUTRO_ITEM_MENSAL)
            if (!TIPOS_EM_OUTRO_ITEM.contains(tipo)) {
                doInsumo << tipo;
                doInsumoAusentes << EM_OUTRO_ITEM + tipo;
            }
        QTest::newRow("longa, insumo em outro item não") << false << 7 << SORTEIO_COMPLETO << 0 << SORTEIO_COMPLETO
                                                         << doInsumoAusentes << nada << nada;

        // The monthly window's, at another destination, an insumo's too, from the same length; a
        // run a declaration shorter only tells.
        QStringList mensais;
        for (const QString& tipo : TIPOS_EM_OUTRO_ITEM_MENSAL)
            mensais << EM_OUTRO_ITEM + tipo;
        const QString nenhumMensal = emOutro + TIPOS_EM_OUTRO_ITEM_MENSAL.join(QLatin1String(", "));
        QTest::newRow("mensal longa, nada em outro item") << true << 7 << SORTEIO_COMPLETO << 0 << SORTEIO_COMPLETO
                                                          << mensais << QStringList{nenhumMensal} << nada;
        QTest::newRow("mensal um pouco curta, nada em outro item") << true << 7 << SORTEIO_COMPLETO - 1 << 0
                                                                   << SORTEIO_COMPLETO - 1 << mensais << nada
                                                                   << QStringList{nenhumMensal};
        QTest::newRow("mensal a do teste, nada em outro item") << true << 122 << 8 << 1 << 8 << mensais
                                                               << QStringList{nenhumMensal} << nada;
        QTest::newRow("mensal longa, insumo em outro item não")
            << true << 7 << SORTEIO_COMPLETO << 0 << SORTEIO_COMPLETO << doInsumoAusentes
            << QStringList{emOutro + doInsumo.join(QLatin1String(", "))} << nada;
        QTest::newRow("mensal curta, DSI em outro item não") << true << 7 << 2 << 0 << 2 << QStringList{dsi} << nada
                                                             << QStringList{emOutro + DSI};
    }
    void naoSorteadas()
    {
        QFETCH(bool, mensal);
        QFETCH(int, semente);
        QFETCH(int, declaracoes);
        QFETCH(int, retomadas);
        QFETCH(int, seguidas);
        QFETCH(QStringList, ausentes);
        QFETCH(QStringList, faltas);
        QFETCH(QStringList, naoSorteadas);
        QMap<QString, int> cobertas;
        QStringList nomes = {PE, PI_COM_PPB, PI_SEM_PPB, NACIONAL, DI, DSI, NFA, ALIQUOTA_ZERO, CODIGO_EM_MINUSCULAS,
                             UNIDADE_EM_BRANCO, UNIDADE_COM_BRANCOS, SEM_RETIFICACAO, RETIFICACAO, RETIFICACAO_COM_VALORES,
                             RESTITUICAO, CFOP_EM_BRANCO, ANTERIOR_CODIGO_COM_BRANCOS, ANTERIOR_OUTRA_CAIXA,
                             ANTERIOR_UNIDADE_COM_BRANCOS, ANTERIOR_NULOS, ANTERIOR_RESTITUICAO,
                             QStringLiteral("zero recusado por clique"), QStringLiteral("zero recusado por tecla")};
        for (const QString& tipo : TIPOS_EM_OUTRO_ITEM_MENSAL)
            nomes << EM_OUTRO_ITEM + tipo;
        for (const QString& t : std::as_const(nomes))
            if (!ausentes.contains(t))
                cobertas.insert(t, 1);
        const Balanco b = Falta(mensal, quint32(semente), declaracoes, retomadas, seguidas, cobertas);
        QCOMPARE(b.faltas, faltas);
        QCOMPARE(b.naoSorteadas, naoSorteadas);
    }

    void mensal() { Executa<DigitacaoMensal>(QStringLiteral("Mensal"), true, SorteiaMensal, DECLARACOES, RETOMADAS); }
    void individual()
    {
        Executa<DigitacaoIndividual>(QStringLiteral("Individual"), false, SorteiaIndividual, DECLARACOES, RETOMADAS);
    }
};

QTEST_MAIN(TesteIdaEVoltaPassos)
#include "tst_idaevoltapassos.moc"
