// The units of a declaration read back from a record file, or left by an earlier version's
// restore or take-over, on the pages that carry one: the row shows the item's own unit, an alter
// keeps it to the letter, a further row of the product at another destination (another item of
// the invoice) is taken as the same unit, and the unit table gains no row for a unit it holds
// under other blanks; saved so and written again, the file reads back as altered. The tables
// are the repository's sample files read by the table import, which pads every name to its field.
#include "AssistenteTeste.h"
#include "BancoAntigo.h"
#include "DeclaracaoDourada.h"
#include "IdaEVoltaJanela.h"
#include "MensalTeste.h"
#include "PaginasRestauradas.h"

#include "assistant/frmAssistenteVUT.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/JanelaDeclaracao.h"
#include "database/AcessoDados.h"
#include "database/ImportaBancoAnterior.h"
#include "declaration/ConferenciaItem.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoTexto.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"
#include "reference/UnidadeMedida.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>

using namespace vut;

namespace {

const QString PREENCHIDA_UNIDADE = QStringLiteral("UNIDADE").leftJustified(50, u' ');
const QString PREENCHIDA_KILOGRAMA = QStringLiteral("KILOGRAMA").leftJustified(50, u' ');
const QString PREENCHIDA_METRO_CUBICO = QStringLiteral("METRO CUBICO").leftJustified(50, u' ');

int unidadesDaTabela() { return teste::Consulta(QStringLiteral("SELECT COUNT(*) FROM UNIDADE_MEDIDA")).value(0).toInt(); }

// Every unit name the declaration's rows hold, keyed by the row: "item 12|UNIDADE ..." (a
// monthly PI com PPB item keeps its units on its destinations).
QStringList unidadesGuardadas(const QString& id, bool mensal)
{
    if (mensal)
        return teste::Consulta(QStringLiteral("SELECT 'item ' || ID_ITEM_VUT, NM_UNID_MED_PROD FROM ITEM_VUT_MEN WHERE ID_VUT_MICRO = ? "
                                              "UNION ALL SELECT 'destino ' || d.ID_DEST_PRODUTO, d.NM_UNID_MED_DEST "
                                              "FROM ITEM_VUT_MEN i JOIN DESTINO_ITEM_VUT_MEN d ON d.ID_ITEM_VUT = i.ID_ITEM_VUT "
                                              "WHERE i.ID_VUT_MICRO = ? AND i.IND_MOD_INTERNACAO = '2' "
                                              "UNION ALL SELECT 'insumo ' || s.ID_INSUMO_ITEM, s.NM_UNID_MED_INSUMO "
                                              "FROM ITEM_VUT_MEN i JOIN INSUMO_ITEM_VUT_MEN s ON s.ID_ITEM_VUT = i.ID_ITEM_VUT "
                                              "WHERE i.ID_VUT_MICRO = ? ORDER BY 1"),
                               {id, id, id});
    return teste::Consulta(QStringLiteral("SELECT 'item ' || i.ID_ITEM, i.NM_UNID_MED_PROD FROM NOTA_FISCAL_SAIDA n "
                                          "JOIN ITEM_NFS i ON i.ID_NFS = n.ID_NFS WHERE n.ID_VUT_MICRO = ? "
                                          "UNION ALL SELECT 'insumo ' || s.ID_INSUMO, s.NM_UNID_MED_INSUMO FROM NOTA_FISCAL_SAIDA n "
                                          "JOIN ITEM_NFS i ON i.ID_NFS = n.ID_NFS JOIN INSUMO_ITEM_NFS s ON s.ID_ITEM = i.ID_ITEM "
                                          "WHERE n.ID_VUT_MICRO = ? ORDER BY 1"),
                           {id, id});
}

namespace paginas = teste::idavolta::paginas;

// A page and where it shows a row's unit.
struct Pagina : teste::idavolta::PaginaDeProduto {
    int colunaUnidade; // -1: the page shows no unit
    const char* unidade;
};

namespace mensal {
const Pagina PE{paginas::mensal::PE, 9, "cboUnidadePE"};
const Pagina DCR{paginas::mensal::DCR, 11, "cboUnidadeDCR"};
const Pagina DCRE{paginas::mensal::DCRE, -1, nullptr};
const Pagina PRODUTO{paginas::mensal::PRODUTO, 9, "cboUnidadePIsemPPB"};
const Pagina INSUMO{paginas::mensal::INSUMO, 7, "cboUnidadeInsumo"};
const Pagina NACIONAL{paginas::mensal::NACIONAL, 6, "cboUnidade100"};
} // namespace mensal

namespace individual {
const Pagina PE{paginas::individual::PE, 5, "cboUnidadePE"};
const Pagina DCR{paginas::individual::DCR, 8, "cboUnidadeDCR"};
const Pagina DCRE{paginas::individual::DCRE, -1, nullptr};
const Pagina PRODUTO{paginas::individual::PRODUTO, 5, "cboUnidadePIsemPPB"};
const Pagina INSUMO{paginas::individual::INSUMO, 5, "cboUnidadeInsumo"};
const Pagina NACIONAL{paginas::individual::NACIONAL, 5, "cboUnidade100"};
} // namespace individual

// A product's row on a page: the product code (or insumo code) the row shows, and the product
// the grid hangs on where it does.
struct Linha {
    const Pagina* pagina;
    QString codigo;
    QString dono = {};
};

// The program over the sample tables, the units with "METRO CUBICO" beside them.
struct Programa : teste::idavolta::ProgramaExemplos {
    Programa() : ProgramaExemplos({QStringLiteral("METRO CUBICO")})
    {
        if (unidadesDaTabela() != 11)
            qFatal("sample units not read");
    }

    // The page `p` brought forward, its rows those of the product `dono` where it lists a
    // product's rows.
    void mostra(const Pagina& p, const QString& dono)
    {
        abrePagina(p.abas, p.opcao);
        if (p.dono)
            teste::Escolhe(controle<plat::Lista>(p.dono), dono);
    }

    // The row of `l` clicked on its page (the `qual`-th listing it from the top; 0: the last): its
    // row number, 0 when the page does not list it. The unit list must show the row's unit, one
    // that is the same unit.
    int clica(const Linha& l, int qual = 0)
    {
        const Pagina& p = *l.pagina;
        mostra(p, l.dono);
        auto* g = controle<plat::Grade>(p.grade);
        int r = g->rows() - 1;
        while (r > 0 && !teste::LinhaDaGrade(g, r).contains(l.codigo))
            --r;
        if (qual > 0) {
            int listadas = 0;
            for (r = 1; r < g->rows(); ++r)
                if (teste::LinhaDaGrade(g, r).contains(l.codigo) && ++listadas == qual)
                    break;
            if (r == g->rows())
                r = 0;
        }
        const QString onde = QStringLiteral("%1 %2").arg(QLatin1String(p.nome), l.codigo);
        if (r == 0) {
            falhas << onde + QStringLiteral(": not listed");
            return 0;
        }
        clicaLinha(g, r, onde);
        if (p.colunaUnidade >= 0) {
            // A row without a unit shows none: an alter must not store one the clerk did not choose.
            const QString guardada = g->textMatrix(r, p.colunaUnidade);
            const QString mostrada = controle<plat::Lista>(p.unidade)->texto();
            if ((mostrada.isEmpty() && !ChaveUnidade(guardada).isEmpty()) || !MesmaUnidade(mostrada, guardada))
                falhas << onde + QStringLiteral(": the row's unit \"%1\" shown as \"%2\"").arg(guardada, mostrada);
        }
        return r;
    }

    // The unit names the declaration's rows hold are still `antes`, to the letter.
    void confereUnidades(const QStringList& antes, const QString& id, bool mensal)
    {
        const QStringList depois = unidadesGuardadas(id, mensal);
        for (qsizetype i = 0; i < std::max(antes.size(), depois.size()); ++i)
            if (antes.value(i) != depois.value(i))
                falhas << QStringLiteral("\"%1\" became \"%2\"").arg(antes.value(i), depois.value(i));
    }

    // The row's Alterar, with `quantidade` typed into `campo` first where one is given, and the
    // unit `escolhida` chosen in the list where one is given.
    void altera(const Linha& l, const char* campo = nullptr, const QString& quantidade = {},
                const QString& escolhida = {})
    {
        if (!clica(l))
            return;
        if (!escolhida.isEmpty())
            teste::Escolhe(controle<plat::Lista>(l.pagina->unidade), escolhida);
        if (campo)
            teste::Digita(controle<plat::CampoTexto>(campo), quantidade);
        pressiona(l.pagina->alterar, QStringLiteral("Alterar %1 %2").arg(QLatin1String(l.pagina->nome), l.codigo));
    }

    // The row's product included at another destination, or as another item of the invoice:
    // accepted, one row more, and the new rows of the declaration under the row's unit, or under
    // the unit `escolhida` chosen in the list where one is given. A stored row changes only from
    // no unit to that one.
    void inclui(const Linha& l, const QString& outro, const QString& id, bool mensal, const QString& escolhida = {})
    {
        if (!clica(l))
            return;
        const Pagina& p = *l.pagina;
        auto* g = controle<plat::Grade>(p.grade);
        QString unidade = g->textMatrix(g->row(), p.colunaUnidade);
        if (!escolhida.isEmpty()) {
            teste::Escolhe(controle<plat::Lista>(p.unidade), escolhida);
            unidade = escolhida;
        }
        const QStringList antes = unidadesGuardadas(id, mensal);
        const int linhasAntes = g->rows();
        escolheOuDigita(p.outro, outro);
        const QString onde = QStringLiteral("Incluir %1 %2 at %3").arg(QLatin1String(p.nome), l.codigo, outro);
        pressiona(p.incluir, onde);
        if (g->rows() != linhasAntes + 1)
            falhas << onde + QStringLiteral(": %1 rows, were %2").arg(g->rows() - 1).arg(linhasAntes - 1);
        const QStringList depois = unidadesGuardadas(id, mensal);
        for (const QString& linha : antes) {
            if (depois.contains(linha))
                continue;
            const QString chave = linha.section(u'|', 0, 0);
            const auto agora = std::find_if(depois.cbegin(), depois.cend(),
                                            [&chave](const QString& l) { return l.section(u'|', 0, 0) == chave; });
            if (!ChaveUnidade(linha.section(u'|', 1)).isEmpty() || agora == depois.cend()
                || !MesmaUnidade(agora->section(u'|', 1), unidade))
                falhas << onde + QStringLiteral(": changed ") + linha;
        }
        for (const QString& linha : depois)
            if (!antes.contains(linha) && !MesmaUnidade(linha.section(u'|', 1), unidade))
                falhas << onde + QStringLiteral(": a new row under ") + linha;
    }
};

// The sample's products at home in a monthly declaration: a PE product at two destinations
// and a PI sem PPB product with an insumo, under `unidades` (PE, PI sem PPB, insumo).
void mensalDoCaso(const QString& id, const QStringList& unidades)
{
    teste::Insere("VUT", {{"ID_VUT_MICRO", id},
                          {"CD_TIPO_VUT", "2"},
                          {"NR_CNPJ_INTERNADOR", "11222333000181"},
                          {"NR_BANCO_ARREC", "1"},
                          {"NR_AG_BCO_ARREC", "23"},
                          {"NR_CC_AG_BCO_ARREC", "4567"},
                          {"IND_MANDADO_JUDIC", "N"},
                          {"IND_RETIFICACAO", "N"}});
    teste::Insere("VUT_MENSAL", {{"ID_VUT_MICRO", id}, {"DT_REFERENCIA_VUT", "072009"}});
    const QByteArray chave = id.toLatin1();
    const qint64 pe = teste::dourada::itemMensal(chave.constData(), 0, "1", QStringLiteral("NB-14"),
                                                 QStringLiteral("Notebook 14 polegadas"), "84713012", unidades.at(0),
                                                 "2,00000", "2,00000", "10,00");
    teste::dourada::destino(pe, 0, "1", "1,00000");
    teste::dourada::destino(pe, 0, "3", "1,00000");
    const qint64 semPPB = teste::dourada::itemMensal(chave.constData(), 0, "3", QStringLiteral("TEC-USB"),
                                                     QStringLiteral("Teclado USB"), "84714900", unidades.at(1),
                                                     "5,00000", "5,00000", "10,00");
    teste::dourada::destino(semPPB, 0, "1", "5,00000");
    teste::Insere("INSUMO_ITEM_VUT_MEN", {{"ID_ITEM_VUT", semPPB},
                                          {"CD_INT_INSUMO", "MOUSE-OPT"},
                                          {"NM_INT_INSUMO", "Mouse óptico"},
                                          {"CD_NCM_INSUMO", "84714900"},
                                          {"NM_UNID_MED_INSUMO", unidades.at(2)},
                                          {"QT_INSUMO_POR_PROD", "2,00000"}});
}

// An individual declaration of one PE item of the sample under `unidade`.
void individualDoCaso(const QString& id, const QString& unidade)
{
    const QByteArray chave = id.toLatin1();
    teste::dourada::vutIndividual(chave.constData());
    teste::Executa(QStringLiteral("UPDATE VUT SET NR_CNPJ_INTERNADOR = '11222333000181', NR_PROC_ADM_FISCAL = NULL, "
                                  "IND_RETIFICACAO = 'N'"));
    teste::Insere("VUT_INDIVIDUAL", {{"ID_VUT_MICRO", id}, {"IN_SAIDA_ALC_AO", "N"}});
    const qint64 nota = teste::dourada::notaFiscal(chave.constData(), 0, "AM");
    teste::Executa(QStringLiteral("UPDATE NOTA_FISCAL_SAIDA SET NR_DESTINAT = '12345678909', CD_OP_FISCAL = '5101'"));
    const qint64 item = teste::dourada::itemNota(nota, 0, "1", "1", QStringLiteral("NB-15"),
                                                 QStringLiteral("Notebook 15 polegadas"), unidade, "84713012");
    teste::Insere("ITEM_NFS_PE", {{"ID_ITEM", item},
                                  {"QT_INT_UNID_NFS", "2,00000"},
                                  {"QT_INT_UNID_EST", "2,00000"},
                                  {"VL_INT_UNID_NFS", "100,0000000"}});
}

// A product and an insumo of every page that checks a unit, stored without one as a record
// file's field of blanks or a take-over leaves them, each on three rows. Monthly: the foreign
// product NB-14 at destinations 1, 3 and 4 of its item, the PI sem PPB product TEC-USB as three
// items (as three records 31 are read) at those destinations, and the insumo MOUSE-OPT under the
// products CARREG-5V, CEL-A1 and CEL-B2, none under FONE-BT. Individual: NB-15 as items 1 to 3,
// TEC-USB as items 4 to 6, MOUSE-OPT under the items 7 to 9, none under item 10.
const char* const PRODUTOS_DO_INSUMO[] = {"CARREG-5V", "CEL-A1", "CEL-B2", "FONE-BT"};

void semUnidadeMensal(const QString& id)
{
    teste::Insere("VUT", {{"ID_VUT_MICRO", id},
                          {"CD_TIPO_VUT", "2"},
                          {"NR_CNPJ_INTERNADOR", "11222333000181"},
                          {"NR_BANCO_ARREC", "1"},
                          {"NR_AG_BCO_ARREC", "23"},
                          {"NR_CC_AG_BCO_ARREC", "4567"},
                          {"IND_MANDADO_JUDIC", "N"},
                          {"IND_RETIFICACAO", "N"}});
    teste::Insere("VUT_MENSAL", {{"ID_VUT_MICRO", id}, {"DT_REFERENCIA_VUT", "072009"}});
    const QByteArray chave = id.toLatin1();
    const QString semUnidade = QStringLiteral("");
    const qint64 pe = teste::dourada::itemMensal(chave.constData(), 0, "1", QStringLiteral("NB-14"),
                                                 QStringLiteral("Notebook 14 polegadas"), "84713012", semUnidade,
                                                 "3,00000", "3,00000", "10,00");
    for (const char* local : {"1", "3", "4"}) {
        teste::dourada::destino(pe, 0, local, "1,00000");
        const qint64 item = teste::dourada::itemMensal(chave.constData(), 0, "3", QStringLiteral("TEC-USB"),
                                                       QStringLiteral("Teclado USB"), "84714900", semUnidade,
                                                       "1,00000", "1,00000", "10,00");
        teste::dourada::destino(item, 0, local, "1,00000");
    }
    for (const char* produto : PRODUTOS_DO_INSUMO) {
        const qint64 item = teste::dourada::itemMensal(chave.constData(), 0, "3", QString::fromLatin1(produto),
                                                       QString::fromLatin1(produto), "84714900", PREENCHIDA_UNIDADE,
                                                       "1,00000", "1,00000", "10,00");
        teste::dourada::destino(item, 0, "1", "1,00000");
        if (qstrcmp(produto, "FONE-BT") != 0)
            teste::Insere("INSUMO_ITEM_VUT_MEN", {{"ID_ITEM_VUT", item},
                                                  {"NR_ORDEM", "1"},
                                                  {"CD_INT_INSUMO", "MOUSE-OPT"},
                                                  {"NM_INT_INSUMO", "Mouse óptico"},
                                                  {"CD_NCM_INSUMO", "84714900"},
                                                  {"NM_UNID_MED_INSUMO", semUnidade},
                                                  {"QT_INSUMO_POR_PROD", "2,00000"}});
    }
}

void semUnidadeIndividual(const QString& id)
{
    const QByteArray chave = id.toLatin1();
    teste::dourada::vutIndividual(chave.constData());
    teste::Executa(QStringLiteral("UPDATE VUT SET NR_CNPJ_INTERNADOR = '11222333000181', NR_PROC_ADM_FISCAL = NULL, "
                                  "IND_RETIFICACAO = 'N'"));
    teste::Insere("VUT_INDIVIDUAL", {{"ID_VUT_MICRO", id}, {"IN_SAIDA_ALC_AO", "N"}});
    const qint64 nota = teste::dourada::notaFiscal(chave.constData(), 0, "AM");
    teste::Executa(QStringLiteral("UPDATE NOTA_FISCAL_SAIDA SET NR_DESTINAT = '12345678909', CD_OP_FISCAL = '5101'"));
    const char* const numeros[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    const QString semUnidade = QStringLiteral("");
    for (int n = 0; n < 10; ++n) {
        const bool pe = n < 3;
        const QString produto = pe ? QStringLiteral("NB-15")
                                   : n < 6 ? QStringLiteral("TEC-USB") : QString::fromLatin1(PRODUTOS_DO_INSUMO[n - 6]);
        const qint64 item = teste::dourada::itemNota(nota, 0, numeros[n], pe ? "1" : "3", produto, produto,
                                                     n < 6 ? semUnidade : PREENCHIDA_UNIDADE,
                                                     pe ? "84713012" : "84714900");
        teste::Insere(pe ? "ITEM_NFS_PE" : "ITEM_NFS_PI_SEM_PPB", {{"ID_ITEM", item},
                                                                  {"QT_INT_UNID_NFS", "2,00000"},
                                                                  {"QT_INT_UNID_EST", "2,00000"},
                                                                  {"VL_INT_UNID_NFS", "100,0000000"}});
        if (n >= 6 && n < 9)
            teste::Insere("INSUMO_ITEM_NFS", {{"ID_ITEM", item},
                                              {"NR_ORDEM", "1"},
                                              {"CD_INT_INSUMO", "MOUSE-OPT"},
                                              {"NM_INT_INSUMO", "Mouse óptico"},
                                              {"CD_NCM_INSUMO", "84714900"},
                                              {"NM_UNID_MED_INSUMO", semUnidade},
                                              {"QT_INSUMO_POR_PROD", "2,00000"}});
    }
}

// A page that checks the unit of a product's (or insumo's) further rows, on the rows above.
struct PaginaComUnidade {
    const char* nome;
    bool mensal;
    const Pagina* pagina;
    const char* substantivo;
    const char* codigo;
    std::array<const char*, 3> donos; // the product (item) of each stored row, insumo pages only
    const char* outro; // where an include goes: a destination, an item number, a product (item)
    const char* ncm;   // the insumo entry's fields, insumo pages only
    const char* quantidade;
};

const PaginaComUnidade PAGINAS_COM_UNIDADE[] = {
    {"mensal, PE", true, &mensal::PE, "produto", "NB-14", {}, "Demais localidades do País", nullptr, nullptr},
    {"mensal, PI sem PPB", true, &mensal::PRODUTO, "produto", "TEC-USB", {}, "Demais localidades do País", nullptr,
     nullptr},
    {"mensal, insumo", true, &mensal::INSUMO, "insumo", "MOUSE-OPT", {"CARREG-5V", "CEL-A1", "CEL-B2"}, "FONE-BT",
     "mskNumNCMInsumo", "mskPIsemPPB(4)"},
    {"individual, PE", false, &individual::PE, "produto", "NB-15", {}, "11", nullptr, nullptr},
    {"individual, PI sem PPB", false, &individual::PRODUTO, "produto", "TEC-USB", {}, "12", nullptr, nullptr},
    {"individual, insumo", false, &individual::INSUMO, "insumo", "MOUSE-OPT", {"7", "8", "9"}, "10",
     "mskPIsemPPBNFS(5)", "mskPIsemPPBNFS(6)"},
};

// The unit names of every row of the page's product (or insumo) in the declaration.
QStringList unidadesDoCodigo(const PaginaComUnidade& c, const QString& id)
{
    const bool insumo = c.ncm != nullptr;
    const char* sql =
        c.mensal ? (insumo ? "SELECT s.NM_UNID_MED_INSUMO FROM ITEM_VUT_MEN i JOIN INSUMO_ITEM_VUT_MEN s "
                             "ON s.ID_ITEM_VUT = i.ID_ITEM_VUT WHERE i.ID_VUT_MICRO = ? AND s.CD_INT_INSUMO = ?"
                           : "SELECT NM_UNID_MED_PROD FROM ITEM_VUT_MEN WHERE ID_VUT_MICRO = ? AND CD_INT_PRODUTO = ?")
                 : (insumo ? "SELECT s.NM_UNID_MED_INSUMO FROM NOTA_FISCAL_SAIDA n JOIN ITEM_NFS i ON i.ID_NFS = n.ID_NFS "
                             "JOIN INSUMO_ITEM_NFS s ON s.ID_ITEM = i.ID_ITEM WHERE n.ID_VUT_MICRO = ? "
                             "AND s.CD_INT_INSUMO = ?"
                           : "SELECT i.NM_UNID_MED_PROD FROM NOTA_FISCAL_SAIDA n JOIN ITEM_NFS i ON i.ID_NFS = n.ID_NFS "
                             "WHERE n.ID_VUT_MICRO = ? AND i.CD_INT_PROD = ?");
    return teste::Consulta(QString::fromLatin1(sql), {id, QString::fromLatin1(c.codigo)});
}

// An earlier version's database holding a monthly and an individual declaration of an item of
// each modality, their units and some product codes with blanks around them as that version
// stored them: "  UNIDADE" on the items and insumos, where the table says "UNIDADE", and the
// table's own " CAIXA " on the DCR destination and item.
void declaracoesComBrancos(teste::BancoAntigo& antigo)
{
    for (const QString& tabela : teste::BancoAntigo::TabelasCopiadas())
        if (tabela != QLatin1String("ARQUIVO_NUMERADOR"))
            antigo.executa(QStringLiteral("DELETE FROM %1").arg(tabela));
    const auto insere = [&antigo](const char* tabela, const teste::Campos& campos) {
        QStringList colunas, marcas;
        QVariantList valores;
        for (const auto& [coluna, valor] : campos) {
            colunas << QString::fromLatin1(coluna);
            marcas << QStringLiteral("?");
            valores << valor;
        }
        antigo.executa(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(QLatin1String(tabela), colunas.join(QLatin1String(", ")), marcas.join(QLatin1String(", "))),
                       valores);
    };
    const QString unidade = QStringLiteral("  UNIDADE");
    const QString caixa = QStringLiteral(" CAIXA ");
    insere("UNIDADE_MEDIDA", {{"CD_UNID_MEDIDA", "01"}, {"NM_MEDIDA", caixa}});
    insere("UNIDADE_MEDIDA", {{"CD_UNID_MEDIDA", "02"}, {"NM_MEDIDA", "UNIDADE"}});
    for (const char* ncm : {"84713012", "84714900", "85287200", "87112010", "09012100"})
        insere("NCM_ITEM", {{"CD_NCM_PRODUTO", ncm}, {"DESCR_NCM_PRODUTO", "NCM"}, {"NM_UNID_MED_EST", "UNIDADE"}});
    for (const char* produto : {"NB-14", "NB-15", "TEC-USB", "MOUSE-OPT", "MOTO-150", "TV-32", "CAFE01"})
        insere("PRODUTO", {{"CD_INT_PRODUTO", produto}, {"NM_INT_PRODUTO", produto}});
    insere("OPERACAO_FISCAL", {{"CD_OP_FISCAL", "5101"}, {"IN_ENTRADA_SAIDA", "S"}, {"DESCR_OP_FISCAL", "Venda"}});
    insere("UNIDADE_FEDERATIVA", {{"CD_UF_DESTINO", "AM"}, {"NM_UF", "AMAZONAS"}});

    const QString mensal = teste::VUT_ANTIGA_MENSAL;
    insere("VUT", {{"ID_VUT_MICRO", mensal},
                   {"CD_TIPO_VUT", "2"},
                   {"NR_CNPJ_INTERNADOR", "11222333000181"},
                   {"NR_BANCO_ARREC", "1"},
                   {"NR_AG_BCO_ARREC", "23"},
                   {"NR_CC_AG_BCO_ARREC", "4567"},
                   {"IND_MANDADO_JUDIC", "N"},
                   {"IND_RETIFICACAO", "N"}});
    insere("VUT_MENSAL", {{"ID_VUT_MICRO", mensal}, {"DT_REFERENCIA_VUT", "072005"}});
    const auto item = [&](qint64 chave, const char* modalidade, const QString& codigo, const char* ncm,
                          const QString& unidadeItem) {
        insere("ITEM_VUT_MEN", {{"ID_ITEM_VUT", chave},
                                {"ID_VUT_MICRO", mensal},
                                {"CD_INT_PRODUTO", codigo},
                                {"NM_INT_PRODUTO", "Produto"},
                                {"CD_NCM_PRODUTO", ncm},
                                {"NM_UNID_MED_PROD", unidadeItem},
                                {"IND_MOD_INTERNACAO", modalidade},
                                {"QT_PROD_UNID_PROD", "1,00000"},
                                {"QT_PROD_UNID_EST", "2,00000"},
                                {"VL_PROD_UNID_PROD", "5,00"}});
    };
    item(101, "1", QStringLiteral(" NB-14"), "84713012", unidade);
    insere("DESTINO_ITEM_VUT_MEN", {{"ID_DEST_PRODUTO", 201}, {"ID_ITEM_VUT", 101}, {"CD_LOCAL_DESTINO", "1"},
                                    {"QT_PROD_LOC_DEST", "2,00000"}});
    item(102, "2", QStringLiteral("MOTO-150"), "87112010", unidade);
    insere("ITEM_VUT_MEN_PI_COM_PPB", {{"ID_ITEM_VUT", 102}, {"NR_DCRE_DCR", "123452000"}, {"CD_TIPO_COEF_REDUCAO", "2"}});
    insere("DESTINO_ITEM_VUT_MEN", {{"ID_DEST_PRODUTO", 202}, {"ID_ITEM_VUT", 102}, {"CD_LOCAL_DESTINO", "1"},
                                    {"QT_PROD_LOC_DEST", "1,00000"}, {"VL_II_UNIT_DOLAR", "10,0000000"},
                                    {"PC_COEF_REDUCAO_II", "50,00"}, {"NM_UNID_MED_DEST", caixa}});
    item(103, "3", QStringLiteral("TEC-USB"), "84714900", unidade);
    insere("DESTINO_ITEM_VUT_MEN", {{"ID_DEST_PRODUTO", 203}, {"ID_ITEM_VUT", 103}, {"CD_LOCAL_DESTINO", "1"},
                                    {"QT_PROD_LOC_DEST", "1,00000"}});
    insere("INSUMO_ITEM_VUT_MEN", {{"ID_INSUMO_ITEM", 301}, {"NR_ORDEM", "1"}, {"ID_ITEM_VUT", 103},
                                   {"CD_INT_INSUMO", "MOUSE-OPT"}, {"NM_INT_INSUMO", "Mouse"},
                                   {"CD_NCM_INSUMO", "84714900"}, {"QT_INSUMO_POR_PROD", "2,00000"},
                                   {"NM_UNID_MED_INSUMO", unidade}});
    item(104, "4", QStringLiteral(" CAFE01"), "09012100", unidade);

    const QString individual = teste::VUT_ANTIGA_INDIVIDUAL;
    insere("VUT", {{"ID_VUT_MICRO", individual},
                   {"CD_TIPO_VUT", "1"},
                   {"NR_CNPJ_INTERNADOR", "11222333000181"},
                   {"NR_INSCRICAO_EST", "123456789"},
                   {"NR_BANCO_ARREC", "341"},
                   {"NR_AG_BCO_ARREC", "1"},
                   {"NR_CC_AG_BCO_ARREC", "123456"},
                   {"IND_MANDADO_JUDIC", "N"},
                   {"IND_RETIFICACAO", "N"}});
    insere("VUT_INDIVIDUAL", {{"ID_VUT_MICRO", individual}, {"IN_SAIDA_ALC_AO", "N"}});
    insere("NOTA_FISCAL_SAIDA", {{"ID_NFS", 401},
                                 {"ID_VUT_MICRO", individual},
                                 {"NR_NF_SAIDA", "1234"},
                                 {"NR_SERIE_NF_SAIDA", "AB"},
                                 {"DT_EMISS_NF_SAIDA", "05032005"},
                                 {"DT_SAIDA_NF_SAIDA", "06032005"},
                                 {"CD_OP_FISCAL", "5101"},
                                 {"CD_TIPO_DESTINAT", "1"},
                                 {"NR_DESTINAT", "12345678909"},
                                 {"CD_UF_DESTINO", "AM"}});
    const auto itemNota = [&](qint64 chave, const char* numero, const char* modalidade, const QString& codigo,
                              const char* ncm, const QString& unidadeItem) {
        insere("ITEM_NFS", {{"ID_ITEM", chave},
                            {"ID_NFS", 401},
                            {"NR_ITEM_NF_SAIDA", numero},
                            {"CD_INT_PROD", codigo},
                            {"NM_INT_PROD", "Produto"},
                            {"NM_UNID_MED_PROD", unidadeItem},
                            {"CD_NCM_PROD", ncm},
                            {"IND_MOD_INTERNACAO", modalidade}});
    };
    itemNota(501, "1", "1", QStringLiteral(" NB-15"), "84713012", unidade);
    insere("ITEM_NFS_PE", {{"ID_ITEM", 501}, {"QT_INT_UNID_NFS", "2,00000"}, {"VL_INT_UNID_NFS", "100,0000000"},
                           {"QT_INT_UNID_EST", "2,00000"}});
    itemNota(502, "2", "2", QStringLiteral("TV-32"), "85287200", caixa);
    insere("ITEM_NFS_PI_COM_PPB", {{"ID_ITEM", 502}, {"CD_TIPO_COEF_REDUCAO", "2"}});
    insere("DCR", {{"ID_DCR", 601}, {"ID_ITEM", 502}, {"NR_DCR", "123452000"}, {"PC_COEF_REDUCAO_II", "30,00"},
                   {"QT_PRODUTO", "4,00000"}, {"VL_II_UNIT_DOLAR", "25,0000000"}});
    itemNota(503, "3", "3", QStringLiteral("TEC-USB"), "84714900", unidade);
    insere("ITEM_NFS_PI_SEM_PPB", {{"ID_ITEM", 503}, {"QT_INT_UNID_NFS", "4,00000"}, {"VL_INT_UNID_NFS", "25,5000000"},
                                   {"QT_INT_UNID_EST", "4,00000"}, {"VL_INT_UNID_EST", "25,5000000"}});
    insere("INSUMO_ITEM_NFS", {{"ID_INSUMO", 701}, {"NR_ORDEM", "1"}, {"ID_ITEM", 503}, {"CD_INT_INSUMO", "MOUSE-OPT"},
                               {"NM_INT_INSUMO", "Mouse"}, {"CD_NCM_INSUMO", "84714900"},
                               {"QT_INSUMO_POR_PROD", "0,12000"}, {"NM_UNID_MED_INSUMO", unidade}});
    itemNota(504, "4", "4", QStringLiteral(" CAFE01"), "09012100", unidade);
    insere("ITEM_NFS_100", {{"ID_ITEM", 504}, {"QT_INT_UNID_NFS", "2,50000"}, {"VL_INT_UNID_NFS", "3,1234567"},
                            {"QT_INT_UNID_EST", "1,25000"}});
}

// What a declaration's record file carries of its items, by product (and insumo), destination or
// item number (the window pads it with zeros), quantity and unit (by its letters: a read-back gives an item the table's own
// name), the row keys left out: the same before a write and after its read-back.
QStringList itensGuardados(const QString& id, bool mensal)
{
    QStringList r;
    const QStringList brutas =
        mensal ? teste::Consulta(QStringLiteral("SELECT i.CD_INT_PRODUTO, d.CD_LOCAL_DESTINO, d.QT_PROD_LOC_DEST, i.NM_UNID_MED_PROD "
                                                "FROM ITEM_VUT_MEN i JOIN DESTINO_ITEM_VUT_MEN d ON d.ID_ITEM_VUT = i.ID_ITEM_VUT "
                                                "WHERE i.ID_VUT_MICRO = ? UNION ALL SELECT i.CD_INT_PRODUTO || ' ' || "
                                                "s.CD_INT_INSUMO, '', s.QT_INSUMO_POR_PROD, s.NM_UNID_MED_INSUMO FROM ITEM_VUT_MEN i "
                                                "JOIN INSUMO_ITEM_VUT_MEN s ON s.ID_ITEM_VUT = i.ID_ITEM_VUT "
                                                "WHERE i.ID_VUT_MICRO = ? ORDER BY 1, 2, 3"),
                                 {id, id})
               : teste::Consulta(QStringLiteral("SELECT i.CD_INT_PROD, CAST(i.NR_ITEM_NF_SAIDA AS INTEGER), p.QT_INT_UNID_NFS, i.NM_UNID_MED_PROD "
                                                "FROM NOTA_FISCAL_SAIDA n JOIN ITEM_NFS i ON i.ID_NFS = n.ID_NFS "
                                                "JOIN ITEM_NFS_PE p ON p.ID_ITEM = i.ID_ITEM WHERE n.ID_VUT_MICRO = ? "
                                                "ORDER BY 1, 2, 3"),
                                 {id});
    for (const QString& l : brutas)
        r << l.section(u'|', 0, 2) + u'|' + ChaveUnidade(l.section(u'|', 3));
    return r;
}

QByteArray conteudo(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TesteUnidadesRestauradas : public QObject {
    Q_OBJECT

private slots:
    // The setup of the sample walk-through: units chosen in the lists, so stored as the import
    // padded them, "METRO CUBICO" among them; each declaration written and read back both
    // ways, or stored as a restore of an earlier version left it (the names cleaned or trimmed,
    // "METROCUBICO" where the table says "METRO CUBICO", an insumo's unit the table lacks).
    // Opened: each row shows its unit, an alter of a quantity is stored with the unit as it was,
    // an include at another destination (another item) is accepted, and no unit row is added.
    // Then saved, written again and read back: the file gives the altered declaration.
    void alteradaEIncluida_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::addColumn<int>("caminho"); // 0 backup, 1 transmission, 2 stored by an earlier version
        QTest::addColumn<QStringList>("unidades");
        const QStringList daLista{PREENCHIDA_UNIDADE, PREENCHIDA_METRO_CUBICO, PREENCHIDA_KILOGRAMA};
        QTest::newRow("mensal, Restaurar Backup") << true << 0 << daLista;
        QTest::newRow("mensal, Importar VUT") << true << 1 << daLista;
        QTest::newRow("mensal, de uma versão anterior")
            << true << 2 << QStringList{"UNIDADE", "METROCUBICO", "CENTO"};
        QTest::newRow("individual, Restaurar Backup") << false << 0 << QStringList{PREENCHIDA_UNIDADE};
        QTest::newRow("individual, Importar VUT") << false << 1 << QStringList{PREENCHIDA_UNIDADE};
        QTest::newRow("individual, de uma versão anterior") << false << 2 << QStringList{"UNIDADE"};
    }
    void alteradaEIncluida()
    {
        QFETCH(bool, mensal);
        QFETCH(int, caminho);
        QFETCH(QStringList, unidades);
        Programa p;
        QString id = mensal ? QStringLiteral("00001/09") : QStringLiteral("00002/09");
        if (mensal)
            mensalDoCaso(id, unidades);
        else
            individualDoCaso(id, unidades.at(0));
        const int naTabela = unidadesDaTabela();
        if (caminho < 2) {
            id = p.gravaELe(id, caminho == 0);
            QVERIFY2(!id.isEmpty(), qPrintable(p.falhas.join(u'\n')));
        }
        if (unidadesDaTabela() != naTabela)
            p.falhas << QStringLiteral("read back, %1 units, were %2").arg(unidadesDaTabela()).arg(naTabela);
        // Each row under the table's own name, or as an earlier version left it.
        QStringList guardadas = unidades;
        QStringList dasLinhas;
        for (const QString& l : unidadesGuardadas(id, mensal))
            dasLinhas << l.section(u'|', 1);
        dasLinhas.removeDuplicates();
        dasLinhas.sort();
        guardadas.sort();
        if (dasLinhas != guardadas)
            p.falhas << QStringLiteral("read back under \"%1\"").arg(dasLinhas.join(QLatin1String("\", \"")));

        QVERIFY(p.abre(id, mensal));
        const QStringList antes = unidadesGuardadas(id, mensal);
        const auto quantidades = [&p](const char* sql, const char* codigo, const QStringList& esperadas) {
            const QStringList guardadas = teste::Consulta(QString::fromLatin1(sql), {QString::fromLatin1(codigo)});
            if (guardadas != esperadas)
                p.falhas << QStringLiteral("%1 stored as %2").arg(QLatin1String(codigo), guardadas.join(u' '));
        };
        if (mensal) {
            const char* destinos = "SELECT d.QT_PROD_LOC_DEST FROM ITEM_VUT_MEN i JOIN DESTINO_ITEM_VUT_MEN d "
                                   "ON d.ID_ITEM_VUT = i.ID_ITEM_VUT WHERE i.CD_INT_PRODUTO = ? ORDER BY 1";
            p.altera({&mensal::PE, QStringLiteral("NB-14")}, "mskPE(2)", QStringLiteral("7"));
            quantidades(destinos, "NB-14", {"1,00000", "7,00000"});
            p.altera({&mensal::PRODUTO, QStringLiteral("TEC-USB")}, "mskPIsemPPB(3)", QStringLiteral("6"));
            quantidades(destinos, "TEC-USB", {"6,00000"});
            p.altera({&mensal::INSUMO, QStringLiteral("MOUSE-OPT"), QStringLiteral("TEC-USB")}, "mskPIsemPPB(4)",
                     QStringLiteral("3"));
            quantidades("SELECT QT_INSUMO_POR_PROD FROM INSUMO_ITEM_VUT_MEN WHERE CD_INT_INSUMO = ?", "MOUSE-OPT",
                        {"3,00000"});
        } else {
            p.altera({&individual::PE, QStringLiteral("NB-15")}, "mskProdutoEstrangeiroNFS(1)", QStringLiteral("7"));
            quantidades("SELECT p.QT_INT_UNID_NFS FROM ITEM_NFS i JOIN ITEM_NFS_PE p ON p.ID_ITEM = i.ID_ITEM "
                        "WHERE i.CD_INT_PROD = ?",
                        "NB-15", {"7,00000"});
        }
        p.confereUnidades(antes, id, mensal);
        if (mensal) {
            p.inclui({&mensal::PE, QStringLiteral("NB-14")}, teste::DEMAIS, id, mensal);
            p.inclui({&mensal::PRODUTO, QStringLiteral("TEC-USB")}, teste::DEMAIS, id, mensal);
        } else {
            p.inclui({&individual::PE, QStringLiteral("NB-15")}, QStringLiteral("2"), id, mensal);
        }
        if (unidadesDaTabela() != naTabela)
            p.falhas << QStringLiteral("altered and included, %1 units, were %2").arg(unidadesDaTabela()).arg(naTabela);

        // Saved as the clerk saves (Salvar, or Fechar answered Sim), written again by the row's
        // operation (a backup for a declaration an earlier version left) and read back over
        // itself: the file carries the altered quantity, the new destination or item, and each
        // item's unit, one the table holds.
        p.mensagens.limpa();
        if (caminho == 1) {
            p.mensagens.responde(plat::Resposta::Sim);
            p.principal.item(QStringLiteral("mnuDeclaracaoFechar"))->trigger();
            p.mensagens.esqueceRespostas();
            if (p.mensagens.textos() != QStringList{QStringLiteral("Deseja salvar a VUT?")})
                p.falhas << QStringLiteral("closed: ") + p.mensagens.textos().join(u'|');
            p.janela = nullptr;
        } else {
            p.principal.item(QStringLiteral("mnuDeclaracaoSalvar"))->trigger();
            if (p.mensagens.quantidade() > 0)
                p.falhas << QStringLiteral("saved: ") + p.mensagens.textos().join(u'|');
            p.mensagens.limpa();
            p.fecha();
            if (p.mensagens.quantidade() > 0)
                p.falhas << QStringLiteral("asked after the save: ") + p.mensagens.textos().join(u'|');
        }
        QVERIFY2(!FormularioAtual(), qPrintable(p.falhas.join(u'\n')));
        p.mensagens.limpa();
        const QStringList salvos = itensGuardados(id, mensal);
        const QStringList esperados =
            mensal ? QStringList{QStringLiteral("NB-14|1|1,00000|"), QStringLiteral("NB-14|2|"),
                                 QStringLiteral("NB-14|3|7,00000|"), QStringLiteral("TEC-USB|1|6,00000|"),
                                 QStringLiteral("TEC-USB|2|"), QStringLiteral("TEC-USB MOUSE-OPT||3,00000|")}
                   : QStringList{QStringLiteral("NB-15|1|7,00000|"), QStringLiteral("NB-15|2|")};
        bool comoAlterado = salvos.size() == esperados.size();
        for (qsizetype i = 0; comoAlterado && i < salvos.size(); ++i)
            comoAlterado = salvos.at(i).startsWith(esperados.at(i));
        if (!comoAlterado)
            p.falhas << QStringLiteral("saved as %1").arg(salvos.join(u' '));
        const QString arquivo = p.grava(id, caminho != 1, QStringLiteral("depois"));
        QVERIFY2(!arquivo.isEmpty(), qPrintable(p.falhas.join(u'\n')));
        const QString lido = teste::idavolta::LeArquivo(p.principal, p.mensagens, arquivo, caminho != 1);
        QVERIFY2(!lido.isEmpty(), qPrintable(p.mensagens.textos().join(u'\n')));
        p.mensagens.limpa();
        const QStringList devolvidos = itensGuardados(lido, mensal);
        if (devolvidos != salvos)
            p.falhas << QStringLiteral("saved\n  %1\nread back\n  %2").arg(salvos.join(u' '), devolvidos.join(u' '));
        const QStringList semUnidade =
            teste::Consulta(QStringLiteral("SELECT DISTINCT u FROM (SELECT NM_UNID_MED_PROD AS u FROM ITEM_VUT_MEN UNION ALL "
                                           "SELECT NM_UNID_MED_INSUMO FROM INSUMO_ITEM_VUT_MEN UNION ALL SELECT NM_UNID_MED_PROD "
                                           "FROM ITEM_NFS) WHERE u NOT IN (SELECT NM_MEDIDA FROM UNIDADE_MEDIDA) ORDER BY 1"));
        if (!semUnidade.isEmpty())
            p.falhas << QStringLiteral("read back under names no unit has: \"%1\"").arg(semUnidade.join(u'|'));
        // Only a unit the table lacked is added: the insumo's CENTO of an earlier version.
        const int novas = caminho == 2 && mensal ? 1 : 0;
        if (unidadesDaTabela() != naTabela + novas)
            p.falhas << QStringLiteral("read back again, %1 units, were %2").arg(unidadesDaTabela()).arg(naTabela);
        QCOMPARE(p.falhas.join(u'\n'), QString());
    }

    // A file whose unit field holds only blanks, or only non-breaking spaces, gives the item no
    // unit and the table no row. The clerk then chooses one: the include at another destination
    // (another item) and the alter are accepted under it, though the product's other rows have
    // none to agree with; saved, written again and read back, the items are under that unit.
    void semUnidadeNoArquivo_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::addColumn<bool>("backup");
        QTest::addColumn<QByteArray>("campo");
        QTest::newRow("mensal, brancos, Restaurar Backup") << true << true << QByteArray(20, ' ');
        QTest::newRow("mensal, espaços rígidos, Importar VUT") << true << false << QByteArray(20, '\xA0');
        QTest::newRow("individual, brancos, Importar VUT") << false << false << QByteArray(20, ' ');
        QTest::newRow("individual, espaços rígidos, Restaurar Backup") << false << true << QByteArray(20, '\xA0');
    }
    void semUnidadeNoArquivo()
    {
        QFETCH(bool, mensal);
        QFETCH(bool, backup);
        QFETCH(QByteArray, campo);
        Programa p;
        // Written under a name no table holds, which the file's field then takes the place of.
        const QByteArray marca(20, 'Q');
        const QString id = mensal ? QStringLiteral("00001/09") : QStringLiteral("00002/09");
        if (mensal)
            mensalDoCaso(id, {QString::fromLatin1(marca), PREENCHIDA_METRO_CUBICO, PREENCHIDA_KILOGRAMA});
        else
            individualDoCaso(id, QString::fromLatin1(marca));
        const QString arquivo = p.grava(id, backup, QStringLiteral("ida"));
        QVERIFY2(!arquivo.isEmpty(), qPrintable(p.falhas.join(u'\n')));
        QByteArray bytes = conteudo(arquivo);
        QVERIFY(bytes.contains(marca));
        bytes.replace(marca, campo);
        {
            QFile f(arquivo);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(f.write(bytes), bytes.size());
        }
        const int naTabela = unidadesDaTabela();
        const QString lido = teste::idavolta::LeArquivo(p.principal, p.mensagens, arquivo, backup);
        QVERIFY2(!lido.isEmpty(), qPrintable(p.mensagens.textos().join(u'\n')));
        p.mensagens.limpa();
        const QString produto = mensal ? QStringLiteral("NB-14") : QStringLiteral("NB-15");
        QStringList semUnidade;
        for (const QString& l : unidadesGuardadas(lido, mensal))
            if (l.section(u'|', 1).isEmpty())
                semUnidade << l;
        QCOMPARE(semUnidade.size(), 1);
        QCOMPARE(unidadesDaTabela(), naTabela);

        QVERIFY(p.abre(lido, mensal));
        const Pagina& pe = mensal ? mensal::PE : individual::PE;
        p.inclui({&pe, produto}, mensal ? teste::DEMAIS : QStringLiteral("2"), lido, mensal, PREENCHIDA_UNIDADE);
        // A row read back without a unit: a destination of the product, whose unit all of them
        // share, or the invoice's first item.
        p.altera({&pe, mensal ? produto : QStringLiteral("001")}, mensal ? "mskPE(2)" : "mskProdutoEstrangeiroNFS(1)",
                 QStringLiteral("7"), PREENCHIDA_UNIDADE);
        p.mensagens.limpa();
        p.principal.item(QStringLiteral("mnuDeclaracaoSalvar"))->trigger();
        if (p.mensagens.quantidade() > 0)
            p.falhas << QStringLiteral("saved: ") + p.mensagens.textos().join(u'|');
        p.fecha();
        const QStringList salvos = itensGuardados(lido, mensal);
        QStringList doProduto;
        for (const QString& l : salvos)
            if (l.startsWith(produto + u'|'))
                doProduto << l.section(u'|', 2);
        const bool soUnidade = std::all_of(doProduto.cbegin(), doProduto.cend(),
                                           [](const QString& l) { return l.endsWith(QLatin1String("|UNIDADE")); });
        if (doProduto.size() != (mensal ? 3 : 2) || !soUnidade || !doProduto.contains(QStringLiteral("7,00000|UNIDADE")))
            p.falhas << QStringLiteral("saved as %1").arg(salvos.join(u' '));
        const QString segundo = p.grava(lido, backup, QStringLiteral("volta"));
        QVERIFY2(!segundo.isEmpty(), qPrintable(p.falhas.join(u'\n')));
        const QString deNovo = teste::idavolta::LeArquivo(p.principal, p.mensagens, segundo, backup);
        QVERIFY2(!deNovo.isEmpty(), qPrintable(p.mensagens.textos().join(u'\n')));
        if (itensGuardados(deNovo, mensal) != salvos)
            p.falhas << QStringLiteral("read back as %1").arg(itensGuardados(deNovo, mensal).join(u' '));
        QCOMPARE(unidadesDaTabela(), naTabela);
        QCOMPARE(p.falhas.join(u'\n'), QString());
    }

    // Every page that checks a unit, on a product or insumo stored without one (three rows).
    void paginasComUnidade_data()
    {
        QTest::addColumn<int>("caso");
        for (int i = 0; i < int(std::size(PAGINAS_COM_UNIDADE)); ++i)
            QTest::newRow(PAGINAS_COM_UNIDADE[i].nome) << i;
    }

    // One row more of it, at another destination, as another item or under another product,
    // with UNIDADE chosen: accepted, and every row of it is then under UNIDADE, the stored ones
    // too, so its file declares one unit and no blank one.
    void unidadeEscolhidaNaInclusao_data() { paginasComUnidade_data(); }
    void unidadeEscolhidaNaInclusao()
    {
        QFETCH(int, caso);
        const PaginaComUnidade& c = PAGINAS_COM_UNIDADE[caso];
        Programa p;
        const QString id = c.mensal ? QStringLiteral("00001/09") : QStringLiteral("00002/09");
        if (c.mensal)
            semUnidadeMensal(id);
        else
            semUnidadeIndividual(id);
        QVERIFY(p.abre(id, c.mensal));
        const Pagina& pagina = *c.pagina;
        const QString outro = QString::fromUtf8(c.outro);
        if (c.ncm) {
            // The insumo typed under a product that has none of it.
            p.mostra(pagina, outro);
            const auto digita = [&p](const char* campo, const QString& texto) {
                teste::Digita(p.controle<plat::CampoTexto>(campo), texto);
            };
            if (c.mensal)
                digita(c.ncm, QStringLiteral("84714900"));
            digita("txtCodInsPIsemPPB", QString::fromLatin1(c.codigo));
            if (!c.mensal)
                digita(c.ncm, QStringLiteral("84714900"));
            teste::Escolhe(p.controle<plat::Lista>(pagina.unidade), PREENCHIDA_UNIDADE);
            digita(c.quantidade, QStringLiteral("3"));
            p.pressiona("cmdIncluirInsumo", QStringLiteral("Incluir"));
        } else {
            QVERIFY(p.clica({&pagina, QString::fromLatin1(c.codigo)}, 1));
            teste::Escolhe(p.controle<plat::Lista>(pagina.unidade), PREENCHIDA_UNIDADE);
            if (auto* lista = qobject_cast<plat::Lista*>(teste::Controle(p.janela, QString::fromLatin1(pagina.outro))))
                teste::Escolhe(lista, outro);
            else
                teste::Digita(p.controle<plat::CampoTexto>(pagina.outro), outro);
            p.pressiona(pagina.incluir, QStringLiteral("Incluir"));
        }
        const QStringList unidades = unidadesDoCodigo(c, id);
        p.fecha();
        QCOMPARE(p.falhas.join(u'\n'), QString());
        // The monthly foreign product is one item, whatever its destinations.
        QCOMPARE(unidades.size(), qstrcmp(c.nome, "mensal, PE") == 0 ? 1 : c.ncm || !c.mensal ? 4 : 3);
        for (const QString& unidade : unidades)
            QVERIFY2(MesmaUnidade(unidade, PREENCHIDA_UNIDADE), qPrintable(unidades.join(u'|')));
    }

    // Two of its rows altered in turn to two units, CAIXA then UNIDADE: the first choice becomes
    // the unit of every row, so the second is refused with the message that names it, and the
    // rows end under one unit. A blank row is never what the choice is compared with.
    void duasUnidadesEscolhidas_data() { paginasComUnidade_data(); }
    void duasUnidadesEscolhidas()
    {
        QFETCH(int, caso);
        const PaginaComUnidade& c = PAGINAS_COM_UNIDADE[caso];
        Programa p;
        const QString id = c.mensal ? QStringLiteral("00001/09") : QStringLiteral("00002/09");
        if (c.mensal)
            semUnidadeMensal(id);
        else
            semUnidadeIndividual(id);
        QVERIFY(p.abre(id, c.mensal));
        const Pagina& pagina = *c.pagina;
        const QString caixa = QStringLiteral("CAIXA").leftJustified(50, u' ');
        const auto linha = [&c, &pagina](int n) {
            return Linha{&pagina, QString::fromLatin1(c.codigo), c.ncm ? QString::fromLatin1(c.donos.at(n - 1)) : QString()};
        };
        const auto escolhe = [&p, &pagina, &c, &linha](int n, const QString& unidade) {
            if (!p.clica(linha(n), c.ncm ? 0 : n))
                return false;
            teste::Escolhe(p.controle<plat::Lista>(pagina.unidade), unidade);
            p.mensagens.limpa();
            QTest::mouseClick(p.controle<plat::BotaoComando>(pagina.alterar), Qt::LeftButton);
            return true;
        };
        QVERIFY(escolhe(2, caixa));
        QCOMPARE(p.mensagens.textos(), QStringList());
        QVERIFY(escolhe(3, PREENCHIDA_UNIDADE));
        const QStringList recusa = p.mensagens.textos();
        p.mensagens.limpa();
        const QStringList unidades = unidadesDoCodigo(c, id);
        p.fecha();
        QCOMPARE(p.falhas.join(u'\n'), QString());
        QCOMPARE(recusa, QStringList{MensagemUnidadeDiferente(caixa, QString::fromLatin1(c.substantivo))});
        for (const QString& unidade : unidades)
            QVERIFY2(MesmaUnidade(unidade, caixa), qPrintable(unidades.join(u'|')));
    }

    // A take-over of an earlier version's database whose rows keep units and product codes with
    // blanks around them: each declaration written by Gravar Backup or Gravar para Transmissão,
    // read back and written again gives the same file. The reader keeps a code and a unit without
    // those blanks, so a file that carried them was not the file its own read-back writes.
    void tomadaComBrancos_data()
    {
        teste::idavolta::CasosPorJanelaEOperacao("Gravar Backup", "Gravar para Transmissão");
    }
    void tomadaComBrancos()
    {
        QFETCH(bool, mensal);
        QFETCH(bool, backup);
        Programa p;
        QTemporaryDir pastaAntiga;
        {
            teste::BancoAntigo antigo(pastaAntiga.filePath(QStringLiteral("antigo.sqlite")));
            declaracoesComBrancos(antigo);
            teste::LeitorAccessTeste leitor(antigo.caminho());
            p.mensagens.responde(plat::Resposta::Sim);
            const bool tomada = ImportaBancoVersaoAnterior(pastaAntiga.path(), QStringLiteral("kor_vut.mdb"));
            p.mensagens.esqueceRespostas();
            QVERIFY2(tomada, qPrintable(p.mensagens.textos().join(u'\n')));
        }
        p.mensagens.limpa();
        const QString id = mensal ? teste::VUT_ANTIGA_MENSAL : teste::VUT_ANTIGA_INDIVIDUAL;
        QVERIFY(unidadesGuardadas(id, mensal).join(u'|').contains(QLatin1String("|  UNIDADE")));

        const QString primeira = p.grava(id, backup, QStringLiteral("primeira"));
        QVERIFY2(!primeira.isEmpty(), qPrintable(p.falhas.join(u'\n')));
        const QString lido = teste::idavolta::LeArquivo(p.principal, p.mensagens, primeira, backup);
        QVERIFY2(!lido.isEmpty(), qPrintable(p.mensagens.textos().join(u'\n')));
        p.mensagens.limpa();
        const QString segunda = p.grava(lido, backup, QStringLiteral("segunda"));
        QVERIFY2(!segunda.isEmpty(), qPrintable(p.falhas.join(u'\n')));
        const QList<QByteArray> registros = conteudo(primeira).split('\n');
        const QList<QByteArray> deNovo = conteudo(segunda).split('\n');
        QStringList diferentes;
        for (qsizetype i = 0; i < std::max(registros.size(), deNovo.size()); ++i)
            if (const QByteArray &a = registros.value(i), &b = deNovo.value(i); a != b) {
                qsizetype coluna = 0;
                while (coluna < std::min(a.size(), b.size()) && a.at(coluna) == b.at(coluna))
                    ++coluna;
                diferentes << QStringLiteral("record %1, column %2: \"%3\" then \"%4\"")
                                  .arg(i + 1)
                                  .arg(coluna + 1)
                                  .arg(QString::fromLatin1(a.mid(coluna, 20)), QString::fromLatin1(b.mid(coluna, 20)));
            }
        QVERIFY2(diferentes.isEmpty(), qPrintable(diferentes.join(u'\n')));
        QCOMPARE(registros.size(), 11); // ten records, each ending its line
    }

    // The project's golden record files read back both ways into a database holding the sample
    // tables, which lack some of their units ("QUILOGRAMA LÍQUIDO", "CENTO"...) and hold others
    // padded ("UNIDADE", "CAIXA", "LITRO"). Every unit the rows hold is then one of the table's:
    // an unchanged alter of a row of each page that carries a unit is accepted and writes the
    // file again byte for byte; an include at another destination (another item) is accepted
    // under the same unit. A DCR-E row, whose unit the page shows nowhere, keeps its own.
    void douradoLido_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("backup");
        for (const char* nome : {"mensal-0001209", "individual-0034511"}) {
            QTest::addRow("%s, Restaurar Backup", nome) << QString::fromLatin1(nome) << true;
            QTest::addRow("%s, Importar VUT", nome) << QString::fromLatin1(nome) << false;
        }
    }
    void douradoLido()
    {
        QFETCH(QString, nome);
        QFETCH(bool, backup);
        const bool mensal = nome.startsWith(QLatin1String("mensal"));
        Programa p;
        const QString id = teste::idavolta::LeArquivo(
            p.principal, p.mensagens, QStringLiteral(QT_TESTCASE_SOURCEDIR "/recordfile/dados/") + nome, backup);
        QVERIFY2(!id.isEmpty(), qPrintable(p.mensagens.textos().join(u'\n')));
        p.mensagens.limpa();
        const QStringList semUnidade =
            teste::Consulta(QStringLiteral("SELECT DISTINCT u FROM (SELECT NM_UNID_MED_PROD AS u FROM ITEM_VUT_MEN UNION ALL "
                                           "SELECT NM_UNID_MED_DEST FROM DESTINO_ITEM_VUT_MEN UNION ALL SELECT "
                                           "NM_UNID_MED_INSUMO FROM INSUMO_ITEM_VUT_MEN UNION ALL SELECT NM_UNID_MED_PROD "
                                           "FROM ITEM_NFS UNION ALL SELECT NM_UNID_MED_INSUMO FROM INSUMO_ITEM_NFS) "
                                           "WHERE u <> '' AND u NOT IN (SELECT NM_MEDIDA FROM UNIDADE_MEDIDA) ORDER BY 1"));
        if (!semUnidade.isEmpty())
            p.falhas << QStringLiteral("rows under names no unit has: \"%1\"").arg(semUnidade.join(QLatin1String("\", \"")));
        teste::idavolta::DouradaParaAsPaginas(mensal);
        const QString primeira = p.grava(id, backup, QStringLiteral("primeira"));
        QVERIFY2(!primeira.isEmpty(), qPrintable(p.falhas.join(u'\n')));

        QVERIFY2(p.abre(id, mensal), qPrintable(p.mensagens.textos().join(u'\n')));
        const QStringList antes = unidadesGuardadas(id, mensal);
        const QList<Linha> alteradas =
            mensal ? QList<Linha>{{&mensal::PE, QStringLiteral("PE-1")},
                                  {&mensal::DCR, QStringLiteral("MOTO-150")},
                                  {&mensal::DCRE, QStringLiteral("CELULAR-X")},
                                  {&mensal::PRODUTO, QStringLiteral("CHASSI-01")},
                                  {&mensal::PRODUTO, QStringLiteral("GARFO-02")},
                                  {&mensal::INSUMO, QStringLiteral("ACO-01"), QStringLiteral("CHASSI-01")},
                                  {&mensal::INSUMO, QStringLiteral("TINTA-7"), QStringLiteral("CHASSI-01")},
                                  {&mensal::NACIONAL, QStringLiteral("PROD-A")},
                                  {&mensal::NACIONAL, QStringLiteral("PECAS-01")}}
                   : QList<Linha>{{&individual::PE, QStringLiteral("IMP-7")},
                                  {&individual::DCR, QStringLiteral("TV-32")},
                                  {&individual::DCRE, QStringLiteral("NOTE-1")},
                                  {&individual::PRODUTO, QStringLiteral("KIT-01")},
                                  {&individual::INSUMO, QStringLiteral("PARAF-01"), QStringLiteral("009")},
                                  {&individual::INSUMO, QStringLiteral("CHIP-9"), QStringLiteral("009")},
                                  {&individual::NACIONAL, QStringLiteral("CAFE01")}};
        for (const Linha& l : alteradas)
            p.altera(l);
        p.confereUnidades(antes, id, mensal);
        // Written from the window's own connection, the alters not yet saved.
        const QString segunda = p.grava(id, backup, QStringLiteral("segunda"));
        const QList<QByteArray> registros = conteudo(primeira).split('\n');
        const QList<QByteArray> deNovo = conteudo(segunda).split('\n');
        for (qsizetype i = 0; i < std::max(registros.size(), deNovo.size()); ++i)
            if (registros.value(i) != deNovo.value(i)) {
                p.falhas << QStringLiteral("written again, record %1 was\n%2\nand is\n%3")
                                .arg(i + 1)
                                .arg(QString::fromLatin1(registros.value(i)), QString::fromLatin1(deNovo.value(i)));
                break;
            }

        if (mensal) {
            p.inclui({&mensal::PE, QStringLiteral("PE-1")}, teste::DEMAIS, id, mensal);
            p.inclui({&mensal::DCR, QStringLiteral("MOTO-150")}, teste::AMAZONIA, id, mensal);
            p.inclui({&mensal::PRODUTO, QStringLiteral("CHASSI-01")}, teste::AMAZONIA_ALC, id, mensal);
        } else {
            p.inclui({&individual::PE, QStringLiteral("IMP-7")}, QStringLiteral("99"), id, mensal);
            p.inclui({&individual::PRODUTO, QStringLiteral("KIT-01")}, QStringLiteral("98"), id, mensal);
        }
        QCOMPARE(p.falhas.join(u'\n'), QString());
        p.fecha();
    }
};

QTEST_MAIN(TesteUnidadesRestauradas)
#include "tst_unidadesrestauradas.moc"
