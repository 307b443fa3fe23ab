// Product and insumo codes typed in another case than the product table's: the pages take "pe-1"
// for the table's "PE-1", and the window stores the code as typed. Written and read back, the
// declaration must add no product beside the table's and keep working on every page: a row's
// click, its Alterar unchanged and with another quantity, an include at another destination (or
// as another item) where the page has one. A database where an earlier restore already added such
// a twin must keep working too, whichever spelling the declaration holds.
#include "IdaEVoltaJanela.h"
#include "PaginasRestauradas.h"

#include "core/Estado.h"
#include "core/JanelaDeclaracao.h"
#include "database/AcessoDados.h"
#include "platform/CampoTexto.h"
#include "platform/Grade.h"
#include "platform/Lista.h"

#include <QTest>

#include <algorithm>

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
                                 {&mensal::NACIONAL, QStringLiteral("PROD-A")}};
const QList<Linha> LINHAS_INDIVIDUAL{{&individual::PE, QStringLiteral("IMP-7"), {}, QStringLiteral("99")},
                                     {&individual::DCR, QStringLiteral("TV-32")},
                                     {&individual::DCRE, QStringLiteral("NOTE-1")},
                                     {&individual::PRODUTO, QStringLiteral("KIT-01"), {}, QStringLiteral("98")},
                                     {&individual::INSUMO, QStringLiteral("PARAF-01"), QStringLiteral("009")},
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
};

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
};

QTEST_MAIN(TesteCodigosRestaurados)
#include "tst_codigosrestaurados.moc"
