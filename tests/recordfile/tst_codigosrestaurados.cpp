// Product and insumo codes typed in another case than the product table's: the pages take "pe-1"
// for the table's "PE-1", and the window stores the code as typed. Written and read back, the
// declaration must add no product beside the table's and keep working on every page: a row's
// click, its Alterar unchanged and with another quantity, an include at another destination (or
// as another item) where the page has one. A database where an earlier restore already added such
// a twin must keep working too, whichever spelling the declaration holds.
//
// A previous version's database holds codes padded with blanks in its product table ("P2" and
// 13 blanks beside items of "P2") or items in another case than the table's: every page takes
// their rows, and the work stores each code as the table spells it, so the file written equals
// the one its read-back writes. So do a declaration typed in another case or against a padded
// table, and the assistant's copy of one stored under other spellings.
//
// Taken over, a previous version's declaration that holds a product or insumo twice where this
// version holds it once (an insumo's total, a monthly PE item, an insumo of one item), its codes
// alike as the pages or a record file take them (a tab is a blank there), stays out, named in one
// box; the others come over and go through their windows and files without losing a row,
// individual items of one product under several spellings among them, and a code holding a
// character a record file writes as a blank comes over with that blank, as both files carry it.
#include "BancoAntigo.h"
#include "DeclaracoesDigitadas.h"
#include "IdaEVoltaJanela.h"
#include "PaginasRestauradas.h"
#include "PassosDeclaracao.h"

#include "assistant/frmAssistenteVUT.h"

#include "core/Estado.h"
#include "core/JanelaDeclaracao.h"
#include "database/AcessoDados.h"
#include "database/ImportaBancoAnterior.h"
#include "platform/CampoTexto.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Texto1252.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>

using namespace vut;

namespace {

// Every product or insumo code the declaration's rows hold, by table; there is one declaration
// in the database.
const char* const CODIGOS_MENSAL[][2] = {{"ITEM_VUT_MEN", "CD_INT_PRODUTO"},         {"INSUMO_ITEM_VUT_MEN", "CD_INT_INSUMO"},
                                         {"INSUMO_VUT", "CD_INT_INSUMO"},            {"ITEM_NFA_INS_MEN", "CD_INT_INSUMO"},
                                         {"ITEM_DI_INS_MEN", "CD_INT_INSUMO"},       {"ITEM_DSI_INS_MEN", "CD_INT_INSUMO"}};
const char* const CODIGOS_INDIVIDUAL[][2] = {
    {"ITEM_NFS", "CD_INT_PROD"}, {"INSUMO_ITEM_NFS", "CD_INT_INSUMO"}, {"INSUMO_VUT_IND", "CD_INT_INSUMO"}};

template <std::size_t N>
QStringList codigosGuardados(const char* const (&colunas)[N][2])
{
    QStringList r;
    for (const auto& [tabela, coluna] : colunas)
        for (const QString& c : teste::Consulta(QStringLiteral("SELECT %2 FROM %1").arg(QLatin1String(tabela), QLatin1String(coluna))))
            r << QStringLiteral("%1 %2").arg(QLatin1String(tabela), c);
    r.sort();
    r.removeDuplicates();
    return r;
}
QStringList codigosGuardados(bool mensal)
{
    return mensal ? codigosGuardados(CODIGOS_MENSAL) : codigosGuardados(CODIGOS_INDIVIDUAL);
}
// Every such code in lower case, as the clerk typed it.
void emMinusculas(bool mensal)
{
    auto minusculas = [](const auto& colunas) {
        for (const auto& [tabela, coluna] : colunas)
            teste::Executa(QStringLiteral("UPDATE %1 SET %2 = lower(%2)").arg(QLatin1String(tabela), QLatin1String(coluna)));
    };
    if (mensal)
        minusculas(CODIGOS_MENSAL);
    else
        minusculas(CODIGOS_INDIVIDUAL);
}

int produtos() { return teste::Consulta(QStringLiteral("SELECT COUNT(*) FROM PRODUTO")).value(0).toInt(); }

// The rows of every table of the declarations a record file carries, "TABLE count": the
// reference tables aside, and the rate justifications (a reader gives every record of a monthly
// insumo its row, rates or none) and the NCM totals (no record holds them) too.
QStringList linhasDasDeclaracoes()
{
    QStringList r;
    for (const QString& tabela : teste::Consulta(QStringLiteral(
             "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT IN ('sqlite_sequence', 'MOEDA', "
             "'NCM_ITEM', 'PRODUTO', 'UNIDADE_MEDIDA', 'UNIDADE_FEDERATIVA', 'LOCAL_DESTINO', 'OPERACAO_FISCAL', "
             "'ARQUIVO_NUMERADOR', 'NCM_VUT') AND name NOT LIKE 'JUST_DIF_ALIQ_%' ORDER BY name")))
        r << tabela + u' ' + teste::Consulta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabela)).value(0);
    return r;
}

// Every product code of the table padded to its field with blanks, as the table import of a
// previous version stored it.
void tabelaComBrancos() { teste::Executa(QStringLiteral("UPDATE PRODUTO SET CD_INT_PRODUTO = printf('%-15s', CD_INT_PRODUTO)")); }

// The codes of codigosGuardados not spelled as the table spells them: with blanks around, or in
// lower case where the tables hold upper case only.
QStringList foraDaTabela(const QStringList& guardados)
{
    QStringList r;
    for (const QString& g : guardados)
        if (const QString c = g.section(u' ', 1); c != c.trimmed().toUpper())
            r << g;
    return r;
}

namespace paginas = teste::idavolta::paginas;

// A page and the field of a row's quantity on it.
struct Pagina : teste::idavolta::PaginaDeProduto {
    const char* quantidade;
};

namespace mensal {
const Pagina PE{paginas::mensal::PE, "mskPE(2)"};
const Pagina DCR{paginas::mensal::DCR, "mskPIcomPPB(3)"};
const Pagina DCRE{paginas::mensal::DCRE, "mskPIcomPPB(0)"};
const Pagina PRODUTO{paginas::mensal::PRODUTO, "mskPIsemPPB(3)"};
const Pagina INSUMO{paginas::mensal::INSUMO, "mskPIsemPPB(4)"};
const Pagina NACIONAL{paginas::mensal::NACIONAL, "msk100N(2)"};
} // namespace mensal

namespace individual {
const Pagina PE{paginas::individual::PE, "mskProdutoEstrangeiroNFS(1)"};
const Pagina DCR{paginas::individual::DCR, "mskPIcomPPBIndividual(3)"};
const Pagina DCRE{paginas::individual::DCRE, "mskPIcomPPBIndividual(1)"};
const Pagina PRODUTO{paginas::individual::PRODUTO, "mskPIsemPPBNFS(1)"};
const Pagina INSUMO{paginas::individual::INSUMO, "mskPIsemPPBNFS(6)"};
const Pagina NACIONAL{paginas::individual::NACIONAL, "msk100NacionalIndividual(1)"};
} // namespace individual

// A product's row on a page: the code the row shows (letter case aside), the product the grid
// hangs on where it does, and where an include of the product goes.
struct Linha {
    const Pagina* pagina;
    QString codigo;
    QString dono = {};
    QString outro = {};
};

// Each page's rows of the golden declarations.
const QList<Linha> LINHAS_MENSAL{{&mensal::PE, QStringLiteral("PE-1"), {}, teste::DEMAIS},
                                 {&mensal::DCR, QStringLiteral("MOTO-150"), {}, teste::AMAZONIA},
                                 {&mensal::DCRE, QStringLiteral("CELULAR-X")},
                                 {&mensal::PRODUTO, QStringLiteral("CHASSI-01"), {}, teste::AMAZONIA_ALC},
                                 {&mensal::INSUMO, QStringLiteral("ACO-01"), QStringLiteral("CHASSI-01")},
                                 {&mensal::INSUMO, QStringLiteral("TINTA-7"), QStringLiteral("CHASSI-01")},
                                 {&mensal::NACIONAL, QStringLiteral("PROD-A")}};
const QList<Linha> LINHAS_INDIVIDUAL{{&individual::PE, QStringLiteral("IMP-7"), {}, QStringLiteral("99")},
                                     {&individual::DCR, QStringLiteral("TV-32")},
                                     {&individual::DCRE, QStringLiteral("NOTE-1")},
                                     {&individual::PRODUTO, QStringLiteral("KIT-01"), {}, QStringLiteral("98")},
                                     {&individual::INSUMO, QStringLiteral("PARAF-01"), QStringLiteral("009")},
                                     {&individual::INSUMO, QStringLiteral("CHIP-9"), QStringLiteral("009")},
                                     {&individual::NACIONAL, QStringLiteral("CAFE01")}};

// The program over the sample tables and a golden declaration read back from its file, which
// registers its products in upper case.
struct Programa : teste::idavolta::ProgramaExemplos {
    // The golden declaration of `mensal` read from its file, its numbers made ones the pages
    // take (the golden files were made for the writer): its identifier, empty when not read.
    QString leDourada(bool mensal)
    {
        const QString id = teste::idavolta::LeArquivo(
            principal, mensagens,
            QStringLiteral(QT_TESTCASE_SOURCEDIR "/recordfile/dados/")
                + (mensal ? QStringLiteral("mensal-0001209") : QStringLiteral("individual-0034511")),
            true);
        if (id.isEmpty())
            falhas << QStringLiteral("golden file not read: ") + mensagens.textos().join(u'|');
        mensagens.limpa();
        teste::idavolta::DouradaParaAsPaginas(mensal);
        return id;
    }

    // The row of `l` clicked on its page: its row number, 0 when the page does not list it.
    int clica(const Linha& l)
    {
        const Pagina& p = *l.pagina;
        abrePagina(p.abas, p.opcao);
        if (p.dono) {
            auto* dono = controle<plat::Lista>(p.dono);
            for (int i = 0; i < dono->listCount(); ++i)
                if (dono->list(i).compare(l.dono, Qt::CaseInsensitive) == 0) {
                    teste::Escolhe(dono, dono->list(i));
                    break;
                }
        }
        auto* g = controle<plat::Grade>(p.grade);
        int r = g->rows() - 1;
        while (r > 0 && !teste::LinhaDaGrade(g, r).contains(l.codigo, Qt::CaseInsensitive))
            --r;
        const QString onde = QStringLiteral("%1 %2").arg(QLatin1String(p.nome), l.codigo);
        if (r == 0) {
            falhas << onde + QStringLiteral(": not listed");
            return 0;
        }
        mensagens.limpa();
        clicaLinha(g, r, onde);
        if (mensagens.quantidade() > 0)
            falhas << onde + QStringLiteral(", clicked: ") + mensagens.textos().join(u'|');
        mensagens.limpa();
        return r;
    }

    // Whether a row of `l`'s code shows the quantity 7 the alter stored.
    bool quantidadeListada(const Linha& l)
    {
        auto* g = controle<plat::Grade>(l.pagina->grade);
        for (int r = 1; r < g->rows(); ++r) {
            const QStringList celulas = teste::LinhaDaGrade(g, r);
            if (celulas.contains(l.codigo, Qt::CaseInsensitive)
                && std::any_of(celulas.cbegin(), celulas.cend(),
                               [](const QString& c) { return c.trimmed().startsWith(QLatin1String("7,")); }))
                return true;
        }
        return false;
    }

    // Each step a clerk takes on the row: Alterar unchanged, Alterar with another quantity, and
    // Incluir at another destination (another item) where the page has one.
    void passos(const Linha& l)
    {
        const Pagina& p = *l.pagina;
        const QString onde = QStringLiteral("%1 %2").arg(QLatin1String(p.nome), l.codigo);
        if (!clica(l))
            return;
        pressiona(p.alterar, QStringLiteral("Alterar ") + onde);
        if (!clica(l))
            return;
        teste::Digita(controle<plat::CampoTexto>(p.quantidade), QStringLiteral("7"));
        pressiona(p.alterar, QStringLiteral("Alterar with quantity 7, ") + onde);
        if (!quantidadeListada(l))
            falhas << QStringLiteral("Alterar with quantity 7, %1: not listed so").arg(onde);
        if (!p.incluir)
            return;
        if (!clica(l))
            return;
        auto* g = controle<plat::Grade>(p.grade);
        const int antes = g->rows();
        escolheOuDigita(p.outro, l.outro);
        pressiona(p.incluir, QStringLiteral("Incluir at %1, ").arg(l.outro) + onde);
        if (g->rows() != antes + 1)
            falhas << QStringLiteral("Incluir at %1, %2: %3 rows, were %4").arg(l.outro, onde).arg(g->rows() - 1).arg(antes - 1);
    }

    void todosOsPassos(bool mensal)
    {
        for (const Linha& l : mensal ? LINHAS_MENSAL : LINHAS_INDIVIDUAL)
            passos(l);
    }

    // Closed by Fechar answered Sim: what the test did is kept.
    void guardaEFecha()
    {
        mensagens.limpa();
        mensagens.responde(plat::Resposta::Sim);
        principal.item(QStringLiteral("mnuDeclaracaoFechar"))->trigger();
        mensagens.esqueceRespostas();
        if (mensagens.quantidade() > 1)
            falhas << QStringLiteral("closed with Sim: ") + mensagens.textos().join(u'|');
        mensagens.limpa();
        janela = nullptr;
    }

    // The declaration written both ways, each file read back and written again: what differs
    // between the two files, one a line.
    QStringList idaEVolta(const QString& id)
    {
        QStringList r;
        for (const bool backup : {true, false}) {
            const QString op = backup ? QStringLiteral("backup") : QStringLiteral("transmissao");
            const QString ida = grava(id, backup, op);
            if (ida.isEmpty())
                continue;
            const QString lido = teste::idavolta::LeArquivo(principal, mensagens, ida, backup);
            if (lido.isEmpty()) {
                r << op + QStringLiteral(" not read back: ") + mensagens.textos().join(u'|');
                continue;
            }
            const QString volta = grava(lido, backup, op + QStringLiteral("_volta"));
            if (const QString dif = teste::idavolta::DiferencaArquivos(ida, volta); !volta.isEmpty() && !dif.isEmpty())
                r << op + QStringLiteral(": ") + dif;
        }
        return r + falhas;
    }
};

// Each page that takes a code, with an item; the codes typed as `codigo` spells them.
template <typename Caso>
Caso TodasAsPaginas(int picom, QString (*codigo)(const char*))
{
    Caso c;
    c.nome = QStringLiteral("todas as páginas");
    c.documentoPE = 0;
    c.picom = picom;
    c.documentoSemPPB = 0;
    c.nacional = true;
    c.produtoPE = codigo("P2");
    c.produtoPIcom = codigo("ABC");
    c.produtosSemPPB = {codigo("AB"), codigo("Q1")};
    c.insumo = codigo("I1");
    c.produtoNacional = codigo("Q2");
    if constexpr (std::is_same_v<Caso, teste::idavolta::CasoMensal>)
        c.semPPB = {{QStringLiteral("3"), QStringLiteral("1,5")}, {QStringLiteral("4"), QStringLiteral("0,5")}};
    else
        c.insumosSemPPB = 2;
    return c;
}
QString comoNaTabela(const char* c) { return QString::fromLatin1(c); }
QString minusculo(const char* c) { return QString::fromLatin1(c).toLower(); }
QString minusculoComBrancos(const char* c) { return QLatin1Char(' ') + minusculo(c) + QLatin1Char(' '); }

} // namespace

class TesteCodigosRestaurados : public QObject {
    Q_OBJECT

private slots:
    // Every product and insumo code of a declaration of each window typed in lower case, the
    // table holding them in upper case; written and read back both ways. No product is added,
    // every row holds the table's code, and each page accepts every step on it.
    void digitadosEmMinusculas_data()
    {
        teste::idavolta::CasosPorJanelaEOperacao();
    }
    void digitadosEmMinusculas()
    {
        QFETCH(bool, mensal);
        QFETCH(bool, backup);
        Programa p;
        const QString id = p.leDourada(mensal);
        QVERIFY2(!id.isEmpty(), qPrintable(p.falhas.join(u'\n')));
        const QStringList daTabela = codigosGuardados(mensal);
        emMinusculas(mensal);
        const int naTabela = produtos();

        const QString lido = p.gravaELe(id, backup);
        QVERIFY2(!lido.isEmpty(), qPrintable(p.falhas.join(u'\n')));
        QCOMPARE(produtos(), naTabela);
        QCOMPARE(codigosGuardados(mensal), daTabela);

        QVERIFY2(p.abre(lido, mensal), qPrintable(p.mensagens.textos().join(u'\n')));
        p.todosOsPassos(mensal);
        p.fecha();
        QCOMPARE(p.falhas.join(u'\n'), QString());
    }

    // A database where an earlier restore added the lower-case twin of every code beside the
    // table's: the pages take a declaration under either spelling, and a further write and read
    // back adds nothing and keeps the declaration's own spelling.
    void gemeosJaGuardados_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::addColumn<bool>("minusculas"); // the declaration under the twins' spelling
        QTest::newRow("mensal, sob os gêmeos") << true << true;
        QTest::newRow("mensal, sob os códigos da tabela") << true << false;
        QTest::newRow("individual, sob os gêmeos") << false << true;
        QTest::newRow("individual, sob os códigos da tabela") << false << false;
    }
    void gemeosJaGuardados()
    {
        QFETCH(bool, mensal);
        QFETCH(bool, minusculas);
        Programa p;
        const QString id = p.leDourada(mensal);
        QVERIFY2(!id.isEmpty(), qPrintable(p.falhas.join(u'\n')));
        QStringList codigos;
        for (const QString& c : codigosGuardados(mensal))
            codigos << c.section(u' ', 1);
        codigos.removeDuplicates();
        for (const QString& c : codigos)
            ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO PRODUTO (CD_INT_PRODUTO, NM_INT_PRODUTO) "
                                              "SELECT lower(CD_INT_PRODUTO), NM_INT_PRODUTO || ' (gêmeo)' FROM PRODUTO "
                                              "WHERE CD_INT_PRODUTO = ? AND lower(CD_INT_PRODUTO) <> CD_INT_PRODUTO"),
                               {c}));
        if (minusculas)
            emMinusculas(mensal);
        const QStringList guardados = codigosGuardados(mensal);
        const int naTabela = produtos();

        QVERIFY2(p.abre(id, mensal), qPrintable(p.mensagens.textos().join(u'\n')));
        p.todosOsPassos(mensal);
        p.fecha();
        QCOMPARE(p.falhas.join(u'\n'), QString());

        const QString lido = p.gravaELe(id, true);
        QVERIFY2(!lido.isEmpty(), qPrintable(p.falhas.join(u'\n')));
        QCOMPARE(produtos(), naTabela);
        QCOMPARE(codigosGuardados(mensal), guardados);
    }

    // A previous version's database as its take-over left it: the product table padded to its
    // field ("P2" and 13 blanks, the items holding "P2"), or the items in lower case beside the
    // table's upper case. Each page lists its rows and takes every step on them; what the pages
    // stored is spelled as the table spells it, so both files come back from their read-back as
    // they went, and no product is added.
    void bancoAnterior_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::addColumn<bool>("comBrancos"); // else the items in lower case
        QTest::newRow("mensal, tabela com brancos") << true << true;
        QTest::newRow("mensal, itens em minúsculas") << true << false;
        QTest::newRow("individual, tabela com brancos") << false << true;
        QTest::newRow("individual, itens em minúsculas") << false << false;
    }
    void bancoAnterior()
    {
        QFETCH(bool, mensal);
        QFETCH(bool, comBrancos);
        Programa p;
        const QString id = p.leDourada(mensal);
        QVERIFY2(!id.isEmpty(), qPrintable(p.falhas.join(u'\n')));
        const QStringList daTabela = codigosGuardados(mensal);
        if (comBrancos)
            tabelaComBrancos();
        else
            emMinusculas(mensal);
        const int naTabela = produtos();

        QVERIFY2(p.abre(id, mensal), qPrintable(p.mensagens.textos().join(u'\n')));
        p.todosOsPassos(mensal);
        p.guardaEFecha();
        QCOMPARE(p.falhas.join(u'\n'), QString());
        QCOMPARE(codigosGuardados(mensal), daTabela);

        QCOMPARE(p.idaEVolta(id).join(u'\n'), QString());
        QCOMPARE(produtos(), naTabela);
    }

    // A previous version's database of declarations typed in each window, taken over: one holds
    // the total of its insumo "I1" also as "i1" and as "I1   "; a monthly one holds its PE item
    // "P2" also as "p2 " at the same destination, with a statistical quantity of its own, the
    // old table holding "P2" and "p2", and another as "P2" followed by a tab; one of each window
    // holds its insumo in one item also as "I1" followed by a tab; an individual one holds two
    // further PE items of its product, numbered apart, as "p2 " and as a tab and "P2"; a monthly
    // one holds its insumo as a tab and "I1" under one product and as "i1 " under the other, its
    // DI filed under "i1 ". The previous version refused none of them. A record file writes a tab
    // as a blank. A total twice, the monthly PE item twice and an insumo twice in one item would
    // be one key twice here: those declarations stay out and one box names them with their
    // codes, once the copy is in. Every other comes over whole and works through its windows and
    // files: every page listed, every row's Alterar unchanged, Salvar, both files, each read back
    // with the same count of rows and written again the same. Where the old file spells a code
    // of a declaration that comes over (the monthly product AB, the individual P2) with a
    // character inside it that a record file writes as a blank, such as U+008D (a byte Windows-1252
    // leaves undefined), the code comes over and both files carry it with that blank.
    void bancoAnteriorComGemeos_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::addColumn<QString>("dentro"); // inside every spelling of that code in the old file
        QTest::addColumn<QString>("escrito"); // that code as the program stores it and the files write it
        QTest::newRow("mensal") << true << QString() << QStringLiteral("AB");
        QTest::newRow("individual") << false << QString() << QStringLiteral("P2");
        QTest::newRow("mensal, U+008D num código") << true << QStringLiteral("\u008D") << QStringLiteral("A B");
        QTest::newRow("individual, U+008D num código") << false << QStringLiteral("\u008D") << QStringLiteral("P 2");
    }
    void bancoAnteriorComGemeos()
    {
        using namespace teste::idavolta;
        QFETCH(bool, mensal);
        QFETCH(QString, dentro);
        QFETCH(QString, escrito);
        std::unique_ptr<teste::idavolta::Programa> p;
        // Those left out first: the total twice, the PE item twice (twice over, monthly), the
        // insumo twice in one item; then the one insumo, or the one product, in two spellings.
        QStringList ids;
        if (mensal) {
            auto d = std::make_unique<DigitacaoMensal>();
            CasoMensal total;
            total.semPPB = {{QStringLiteral("3"), QStringLiteral("1,5")}};
            total.produtosSemPPB = {QStringLiteral("AB")};
            CasoMensal pe;
            pe.documentoPE = 0;
            CasoMensal insumo;
            insumo.semPPB = {{QStringLiteral("3"), QStringLiteral("1,5")}, {QStringLiteral("4"), QStringLiteral("0,5")}};
            insumo.documentoSemPPB = 0;
            int n = 0;
            for (const CasoMensal& c : {total, pe, pe, total, insumo})
                ids << d->monta(c, ++n).id;
            p = std::move(d);
        } else {
            auto d = std::make_unique<DigitacaoIndividual>();
            CasoIndividual total;
            total.insumosSemPPB = 1;
            CasoIndividual pe;
            pe.documentoPE = 0;
            int n = 0;
            for (const CasoIndividual& c : {total, total, pe})
                ids << d->monta(c, ++n).id;
            p = std::move(d);
        }
        QVERIFY2(!ids.contains(QString()), qPrintable(ids.join(u'|') + u'\n' + p->registro.join(u'\n')));
        p->mensagens.limpa();

        QTemporaryDir pasta;
        {
            teste::BancoAntigo antigo(pasta.filePath(QStringLiteral("anterior.sqlite")));
            antigo.copiaDoPrograma(p->banco.caminhoBanco(), {QStringLiteral("OPERACAO_FISCAL")});
            const auto executa = [&antigo](const QString& sql, const QVariantList& valores) {
                if (antigo.executa(sql, valores) != 1)
                    QTest::qFail(qPrintable(sql), __FILE__, __LINE__);
            };
            // The columns of the old table but those given apart.
            const auto outras = [&antigo](const char* tabela, const QStringList& apart) {
                QStringList colunas = antigo.colunas(QString::fromLatin1(tabela));
                for (const QString& c : apart)
                    colunas.removeAll(c);
                return colunas.join(QStringLiteral(", "));
            };
            for (const char* codigo : {"I1", "i1", "I1   "})
                executa(mensal ? QStringLiteral("INSERT INTO INSUMO_VUT (ID_VUT_MICRO, CD_INT_INSUMO, QT_TOT_INS_EST) "
                                                "VALUES (?, ?, '2,00000')")
                               : QStringLiteral("INSERT INTO INSUMO_VUT_IND (ID_VUT_MICRO, CD_INT_INSUMO, QT_TOT_INS) "
                                                "VALUES (?, ?, '2,00000')"),
                        {ids.at(0), QString::fromLatin1(codigo)});
            if (mensal) {
                executa(QStringLiteral("INSERT INTO PRODUTO (CD_INT_PRODUTO, NM_INT_PRODUTO) VALUES ('p2', 'Outro')"), {});
                const QString item = QStringLiteral("(SELECT MAX(ID_ITEM_VUT) FROM ITEM_VUT_MEN)");
                for (const auto& [vut, codigo] : {std::pair{ids.at(1), QStringLiteral("p2 ")},
                                                  std::pair{ids.at(2), QStringLiteral("P2\t")}}) {
                    executa(QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_ITEM_VUT, ID_VUT_MICRO, CD_INT_PRODUTO, "
                                           "NM_INT_PRODUTO, CD_NCM_PRODUTO, NM_UNID_MED_PROD, IND_MOD_INTERNACAO, "
                                           "QT_PROD_UNID_EST) SELECT %1 + 1, ID_VUT_MICRO, ?, NM_INT_PRODUTO, "
                                           "CD_NCM_PRODUTO, NM_UNID_MED_PROD, '1', '8,50000' FROM ITEM_VUT_MEN WHERE "
                                           "ID_VUT_MICRO = ? AND IND_MOD_INTERNACAO = '1'")
                                .arg(item),
                            {codigo, vut});
                    executa(QStringLiteral("INSERT INTO DESTINO_ITEM_VUT_MEN (ID_DEST_PRODUTO, ID_ITEM_VUT, "
                                           "CD_LOCAL_DESTINO, QT_PROD_LOC_DEST) SELECT (SELECT MAX(ID_DEST_PRODUTO) + 1 "
                                           "FROM DESTINO_ITEM_VUT_MEN), %1, d.CD_LOCAL_DESTINO, '3,00000' FROM "
                                           "DESTINO_ITEM_VUT_MEN d JOIN ITEM_VUT_MEN i ON i.ID_ITEM_VUT = d.ID_ITEM_VUT "
                                           "WHERE i.ID_VUT_MICRO = ? AND i.CD_INT_PRODUTO = 'P2'")
                                .arg(item),
                            {vut});
                }
                executa(QStringLiteral("INSERT INTO INSUMO_ITEM_VUT_MEN (ID_INSUMO_ITEM, CD_INT_INSUMO, %1) SELECT "
                                       "(SELECT MAX(ID_INSUMO_ITEM) + 1 FROM INSUMO_ITEM_VUT_MEN), 'I1\t', %1 FROM "
                                       "INSUMO_ITEM_VUT_MEN WHERE ID_ITEM_VUT IN (SELECT ID_ITEM_VUT FROM ITEM_VUT_MEN "
                                       "WHERE ID_VUT_MICRO = ?)")
                            .arg(outras("INSUMO_ITEM_VUT_MEN", {"ID_INSUMO_ITEM", "CD_INT_INSUMO"})),
                        {ids.at(3)});
                const QString insumosDaUltima = QStringLiteral("(SELECT s.ID_INSUMO_ITEM FROM INSUMO_ITEM_VUT_MEN s JOIN "
                                                               "ITEM_VUT_MEN i ON i.ID_ITEM_VUT = s.ID_ITEM_VUT WHERE "
                                                               "i.ID_VUT_MICRO = ?)");
                executa(QStringLiteral("UPDATE INSUMO_ITEM_VUT_MEN SET CD_INT_INSUMO = 'i1 ' WHERE ID_INSUMO_ITEM = "
                                       "(SELECT MAX(ID_INSUMO_ITEM) FROM %1)")
                            .arg(insumosDaUltima),
                        {ids.at(4)});
                executa(QStringLiteral("UPDATE INSUMO_ITEM_VUT_MEN SET CD_INT_INSUMO = '\tI1' WHERE ID_INSUMO_ITEM = "
                                       "(SELECT MIN(ID_INSUMO_ITEM) FROM %1)")
                            .arg(insumosDaUltima),
                        {ids.at(4)});
                // Its DI as the previous version kept it, under the spelling of the product it was typed for.
                executa(QStringLiteral("UPDATE ITEM_DI_INS_MEN SET CD_INT_INSUMO = 'i1 ' WHERE ID_VUT_MICRO = ?"), {ids.at(4)});
            } else {
                executa(QStringLiteral("INSERT INTO INSUMO_ITEM_NFS (ID_INSUMO, CD_INT_INSUMO, %1) SELECT "
                                       "(SELECT MAX(ID_INSUMO) + 1 FROM INSUMO_ITEM_NFS), 'I1\t', %1 FROM "
                                       "INSUMO_ITEM_NFS WHERE ID_ITEM IN (SELECT i.ID_ITEM FROM ITEM_NFS i JOIN "
                                       "NOTA_FISCAL_SAIDA n ON n.ID_NFS = i.ID_NFS WHERE n.ID_VUT_MICRO = ?)")
                            .arg(outras("INSUMO_ITEM_NFS", {"ID_INSUMO", "CD_INT_INSUMO"})),
                        {ids.at(1)});
                const QString item = QStringLiteral("(SELECT MAX(ID_ITEM) FROM ITEM_NFS)");
                const QString doProduto = QStringLiteral("(SELECT i.ID_ITEM FROM ITEM_NFS i JOIN NOTA_FISCAL_SAIDA n ON "
                                                         "n.ID_NFS = i.ID_NFS WHERE n.ID_VUT_MICRO = '%1' AND "
                                                         "i.CD_INT_PROD = 'P2')")
                                              .arg(ids.at(2));
                for (const auto& [numero, codigo] : {std::pair{"009", "p2 "}, std::pair{"010", "\tP2"}}) {
                    executa(QStringLiteral("INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS, NR_NF_SAIDA, NR_SERIE_NF_SAIDA, "
                                           "NR_ITEM_NF_SAIDA, CD_INT_PROD, NM_INT_PROD, NM_UNID_MED_PROD, CD_NCM_PROD, "
                                           "IND_MOD_INTERNACAO) SELECT %1 + 1, ID_NFS, NR_NF_SAIDA, NR_SERIE_NF_SAIDA, ?, ?, "
                                           "NM_INT_PROD, NM_UNID_MED_PROD, CD_NCM_PROD, IND_MOD_INTERNACAO FROM ITEM_NFS "
                                           "WHERE ID_ITEM = %2")
                                .arg(item, doProduto),
                            {QString::fromLatin1(numero), QString::fromLatin1(codigo)});
                    executa(QStringLiteral("INSERT INTO ITEM_NFS_PE (ID_ITEM, %1) SELECT %2, %1 FROM ITEM_NFS_PE WHERE "
                                           "ID_ITEM = %3")
                                .arg(outras("ITEM_NFS_PE", {"ID_ITEM"}), item, doProduto),
                            {});
                }
            }
            if (!dentro.isEmpty()) {
                // Every spelling of the code, whatever its case and the blanks and tabs around it.
                const QString codigo = mensal ? QStringLiteral("AB") : QStringLiteral("P2");
                const auto comDentro = [&dentro](const QString& c) { return c.left(1) + dentro + c.mid(1); };
                QList<std::pair<QString, QString>> colunas{{QStringLiteral("PRODUTO"), QStringLiteral("CD_INT_PRODUTO")}};
                const auto soma = [&colunas](const auto& lista) {
                    for (const auto& [tabela, coluna] : lista)
                        colunas.append({QLatin1String(tabela), QLatin1String(coluna)});
                };
                if (mensal)
                    soma(CODIGOS_MENSAL);
                else
                    soma(CODIGOS_INDIVIDUAL);
                int mudadas = 0;
                for (const auto& [tabela, coluna] : colunas)
                    mudadas += antigo.executa(QStringLiteral("UPDATE %1 SET %2 = replace(replace(%2, ?, ?), ?, ?) "
                                                             "WHERE upper(trim(%2, ?)) = ?")
                                                  .arg(tabela, coluna),
                                              {codigo, comDentro(codigo), codigo.toLower(), comDentro(codigo.toLower()),
                                               QStringLiteral(" \t"), codigo});
                QVERIFY(mudadas > 1);
            }
        }
        QVERIFY(!QTest::currentTestFailed());

        QStringList linhas; // of the box: each declaration left out
        linhas << QStringLiteral("- VUT %1: insumo \"I1\", \"I1   \" e \"i1\".").arg(ids.at(0));
        if (mensal)
            linhas << QStringLiteral("- VUT %1: produto \"P2\" e \"p2 \".").arg(ids.at(1))
                   << QStringLiteral("- VUT %1: produto \"P2\" e \"P2\t\".").arg(ids.at(2));
        linhas << QStringLiteral("- VUT %1: insumo \"I1\" e \"I1\t\".").arg(ids.at(mensal ? 3 : 1));
        const QString aviso = teste::AvisoDeclaracoesDeixadas(linhas);
        {
            teste::LeitorAccessTeste leitor(pasta.filePath(QStringLiteral("anterior.sqlite")));
            QVERIFY2(ImportaBancoVersaoAnterior(pasta.path(), QStringLiteral("kor_vut.mdb")),
                     qPrintable(p->mensagens.textos().join(u'\n')));
        }
        QCOMPARE(p->mensagens.ultima().texto, aviso);
        QCOMPARE(p->mensagens.ultima().icone, plat::Icone::Exclamacao);
        p->mensagens.limpa();

        const QStringList tomadas = ids.mid(int(linhas.size()));
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT ID_VUT_MICRO FROM VUT ORDER BY 1")), tomadas);
        QCOMPARE(teste::Consulta(mensal ? QStringLiteral("SELECT CD_INT_INSUMO FROM INSUMO_ITEM_VUT_MEN UNION ALL "
                                                         "SELECT CD_INT_INSUMO FROM ITEM_DI_INS_MEN")
                                        : QStringLiteral("SELECT CD_INT_PROD FROM ITEM_NFS WHERE IND_MOD_INTERNACAO = '1'")),
                 (mensal ? QStringList{"I1", "I1", "I1"} : QStringList{escrito, escrito, escrito}));
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT CD_INT_PRODUTO FROM PRODUTO WHERE upper(CD_INT_PRODUTO) = ?"),
                                 {escrito}),
                 QStringList{escrito});
        // The code in its 15 characters, as every record that names a product or insumo holds it.
        const QByteArray campoEscrito = escrito.toLatin1().leftJustified(15, ' ');
        for (const QString& id : tomadas) {
            const teste::passos::Percurso percurso = teste::passos::Percorre(*p->principal, p->mensagens, id, mensal);
            QCOMPARE(teste::passos::Falhas(percurso).join(u'\n'), QString());
            QStringList falhas;
            const QStringList linhasAntes = linhasDasDeclaracoes();
            for (const bool backup : {true, false}) {
                const QString op = backup ? QStringLiteral("backup") : QStringLiteral("transmissao");
                const QString ida = GravaArquivo(*p->principal, p->mensagens, id, backup, pasta.filePath(op));
                if (QFile arquivo(ida); !ida.isEmpty() && arquivo.open(QIODevice::ReadOnly)) {
                    const QByteArray bytes = arquivo.readAll();
                    if (!bytes.contains(campoEscrito))
                        falhas << QStringLiteral("%1: no field holds \"%2\"").arg(op, escrito);
                    if (!dentro.isEmpty() && bytes.contains(plat::CodificaWindows1252(dentro)))
                        falhas << QStringLiteral("%1: holds the byte of U+%2")
                                      .arg(op, QString::number(dentro.at(0).unicode(), 16));
                }
                const QString lido = ida.isEmpty() ? QString() : LeArquivo(*p->principal, p->mensagens, ida, backup);
                if (lido != id) {
                    falhas << op + QStringLiteral(": ") + p->mensagens.textos().join(u'|');
                    continue;
                }
                for (const QString& t : linhasDasDeclaracoes())
                    if (!linhasAntes.contains(t))
                        falhas << QStringLiteral("%1 read back: %2 rows, were %3")
                                      .arg(op, t, linhasAntes.filter(QRegularExpression(
                                                      u'^' + t.section(u' ', 0, 0) + QStringLiteral(" "))).join(u','));
                const QString volta = GravaArquivo(*p->principal, p->mensagens, lido, backup, pasta.filePath(op + "-volta"));
                if (const QString dif = DiferencaArquivos(ida, volta); volta.isEmpty() || !dif.isEmpty())
                    falhas << op + QStringLiteral(" written again: ") + dif + p->mensagens.textos().join(u'|');
                p->mensagens.limpa();
            }
            QCOMPARE(falhas.join(u'\n'), QString());
        }
    }

    // A declaration typed on every page that takes a code, the codes in another case than the
    // table's or against a table padded by a previous version: stored as the table spells them,
    // blanks aside, no product added; written both ways, read back into a fresh database and
    // written again, the same bytes.
    void digitadaNoutraGrafia_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::addColumn<bool>("comBrancos");
        QTest::addColumn<int>("grafia"); // 0 as the table, 1 lower case, 2 lower case with blanks around
        QTest::addColumn<int>("picom");  // 0 DCR-E, 1 DCR
        for (const bool mensal : {true, false}) {
            const char* janela = mensal ? "mensal" : "individual";
            QTest::addRow("%s, em minúsculas, DCR", janela) << mensal << false << 1 << 1;
            QTest::addRow("%s, em minúsculas entre brancos, DCR-E", janela) << mensal << false << 2 << 0;
            QTest::addRow("%s, tabela com brancos, DCR-E", janela) << mensal << true << 0 << 0;
            QTest::addRow("%s, em minúsculas sobre a tabela com brancos, DCR", janela) << mensal << true << 1 << 1;
        }
    }
    void digitadaNoutraGrafia()
    {
        using namespace teste::idavolta;
        QFETCH(bool, mensal);
        QFETCH(bool, comBrancos);
        QFETCH(int, grafia);
        QFETCH(int, picom);
        QTemporaryDir pasta;
        Arquivos arquivos;
        QStringList falhas;
        {
            std::unique_ptr<teste::idavolta::Programa> programa;
            Montagem m;
            QString (*const grafias[])(const char*) = {comoNaTabela, minusculo, minusculoComBrancos};
            QString (*codigo)(const char*) = grafias[grafia];
            if (mensal) {
                auto d = std::make_unique<DigitacaoMensal>();
                if (comBrancos)
                    tabelaComBrancos();
                m = d->monta(TodasAsPaginas<CasoMensal>(picom, codigo), 1);
                programa = std::move(d);
            } else {
                auto d = std::make_unique<DigitacaoIndividual>();
                if (comBrancos)
                    tabelaComBrancos();
                m = d->monta(TodasAsPaginas<CasoIndividual>(picom, codigo), 1);
                programa = std::move(d);
            }
            QVERIFY2(!m.id.isEmpty(), qPrintable(m.registro.join(u'\n')));
            for (const QString& modalidade : {PE, PI_COM_PPB, PI_SEM_PPB, NACIONAL})
                QVERIFY2(m.incluidos.contains(modalidade), qPrintable(modalidade + u'\n' + m.registro.join(u'\n')));
            QCOMPARE(produtos(), 7);
            QCOMPARE(foraDaTabela(codigosGuardados(mensal)), QStringList());
            falhas = GravaTodas(*programa, {m.id}, pasta.path(), arquivos);
        }
        falhas += LeEGravaDeNovo(arquivos, pasta.path());
        QCOMPARE(falhas.join(u'\n'), QString());
    }

    // The assistant's copy of a declaration whose items hold their codes in another case than
    // the table's (typed so by an earlier version): the copy holds the table's spelling, so its
    // files come back from their read-back as they went.
    void copiaDoAssistente_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::newRow("mensal") << true;
        QTest::newRow("individual") << false;
    }
    void copiaDoAssistente()
    {
        QFETCH(bool, mensal);
        Programa p;
        const QString id = p.leDourada(mensal);
        QVERIFY2(!id.isEmpty(), qPrintable(p.falhas.join(u'\n')));
        emMinusculas(mensal);
        const int naTabela = produtos();
        frmAssistenteVUT* a = teste::copiaPrimeira(p, true, QStringLiteral("2600000128"));
        QVERIFY(a);
        QVERIFY2(p.mensagens.textos().value(p.mensagens.quantidade() - 1).endsWith(QLatin1String("copiada com sucesso!")),
                 qPrintable(p.mensagens.textos().join(u'|')));
        const QString copia = a->idMicro;
        a->close();
        p.mensagens.limpa();
        QVERIFY(copia != id);
        QCOMPARE(p.idaEVolta(copia).join(u'\n'), QString());
        QCOMPARE(produtos(), naTabela);
    }
};

QTEST_MAIN(TesteCodigosRestaurados)
#include "tst_codigosrestaurados.moc"
