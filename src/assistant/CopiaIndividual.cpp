// The copy of a stored individual declaration, with its outgoing invoice and every item of it
// down to the insumos' documents, under a new identifier. Keys read back are held at the full
// width of their counters: they only grow, and a 16-bit holder would stop every copy once one
// passed 32767.
#include "assistant/CopiaDeclaracao.h"
#include "assistant/frmAssistenteVUT.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "declaration/ConferenciaItem.h"

namespace vut {
namespace {

const QStringList COLUNAS_VUT{"NR_CNPJ_INTERNADOR", "IND_MANDADO_JUDIC", "NR_BANCO_ARREC", "NR_AG_BCO_ARREC",
                              "NR_CC_AG_BCO_ARREC", "CD_TIPO_VUT", "NR_INSCRICAO_EST"};
// The invoice's own identification, blanked in an "Original" copy, and what it always keeps.
const QStringList COLUNAS_NOTA_PROPRIAS{"NR_NF_SAIDA", "NR_SERIE_NF_SAIDA", "DT_EMISS_NF_SAIDA", "DT_SAIDA_NF_SAIDA"};
const QStringList COLUNAS_NOTA_MANTIDAS{"CD_OP_FISCAL", "CD_TIPO_DESTINAT", "NR_DESTINAT", "CD_UF_DESTINO"};

// The totals a record file reader stores for obsolete goods go with the PE documents, so that a
// copy declares them as its source does: a DI's import row goes along also when only its
// "Obsolescência ou Resíduo" is "S", as its record then declares the row's total.
const ComandosCopia::TabelasDI DI_PE{
    "ITEM_DI_PE_IND",
    "ID_ITEM",
    {"NR_DI", "NR_DI_ANTIGA", "NR_ADICAO_DI", "NR_ITEM_ADICAO", "IND_DL_288_67", "IND_OBSOLE_RESIDUO",
     "IND_SUSP_PIS_COFINS", "QT_PROD_UNID_NFS", "QT_PROD_UNID_EST"},
    "ITEM_IMPORT_288_PE",
    {"CD_MOEDA_NEG", "VL_INS_PROD_UNID_NFS", "VL_INS_PROD_UNID_EST", "CD_MOEDA_FRETE", "VL_FRETE_UNID_NFS",
     "VL_FRETE_UNID_EST", "CD_MOEDA_SEGURO", "VL_SEGURO_UNID_NFS", "VL_SEGURO_UNID_EST", "VL_TOT_PROD_INT"},
    {"IND_DL_288_67", "IND_SUSP_PIS_COFINS", "IND_OBSOLE_RESIDUO"}};
const ComandosCopia::TabelasDI DI_INSUMO{
    "ITEM_DI_INS_IND",
    "ID_INSUMO",
    {"NR_DI", "NR_DI_ANTIGA", "NR_ADICAO_DI", "NR_ITEM_ADICAO", "IND_DL_288_67", "IND_SUSP_PIS_COFINS",
     "QT_INSUMO_UNID_NFS", "QT_INSUMO_UNID_EST"},
    "ITEM_IMPORT_288_INS",
    {"CD_MOEDA_NEG", "VL_INS_PROD_UNID_NFS", "VL_INS_PROD_UNID_EST", "CD_MOEDA_FRETE", "VL_FRETE_UNID_NFS",
     "VL_FRETE_UNID_EST", "CD_MOEDA_SEGURO", "VL_SEGURO_UNID_NFS", "VL_SEGURO_UNID_EST"}};

// The items of one modality of the source invoice, each written under the new invoice with its
// own rows (`filhos`, given the new and the source item key) before the next is read. PI com
// PPB items carry no NCM code.
template <typename Filhos>
void copiaItens(ComandosCopia& sql, const QVariant& notaOrigem, qint64 notaNova, const QString& modalidade,
                Filhos filhos)
{
    QStringList colunas{"NR_ITEM_NF_SAIDA", "CD_INT_PROD", "NM_INT_PROD", "CD_NCM_PROD", "NM_UNID_MED_PROD"};
    if (modalidade == QLatin1String("2"))
        colunas.removeOne(QStringLiteral("CD_NCM_PROD"));
    Recordset item = sql.le(QStringLiteral("SELECT * FROM ITEM_NFS WHERE ID_NFS = ? AND IND_MOD_INTERNACAO = ? "
                                           "ORDER BY ID_ITEM"),
                            {notaOrigem, modalidade});
    for (; !item.eof(); item.moveNext()) {
        const qint64 novo = sql.insere(QStringLiteral("ITEM_NFS"),
                                       QStringList{"ID_NFS", "IND_MOD_INTERNACAO"} + colunas,
                                       QVariantList{notaNova, modalidade} + ValoresLidos(item, colunas));
        filhos(novo, item.campo(QStringLiteral("ID_ITEM")));
    }
}

} // namespace

void frmAssistenteVUT::ExecutaCopiaVUTIndividual()
{
    CopiaDeclaracao copia(quadroDaCopia());
    // Plain names, not a structured binding: the copy's lambdas capture the source identifier.
    const QuadroLido quadro = leQuadroCopia();
    idMicro = copia.idNovo();
    const QString origem = quadro.origem;
    const bool retificadora = quadro.retificadora;
    const QString numero = quadro.numero;
    ComandosCopia sql;

    // Phase 1: the header, the invoice and the 100% nacional items.
    sql.copiaCabecalho(COLUNAS_VUT, idMicro, origem, numero, retificadora);
    sql.copiaValoresDiferenca(idMicro, origem, retificadora);
    sql.copiaConjunto("VUT_INDIVIDUAL", "ID_VUT_MICRO", {"IN_SAIDA_ALC_AO"}, idMicro, origem);
    const Recordset nota = sql.le(QStringLiteral("SELECT ID_NFS FROM NOTA_FISCAL_SAIDA WHERE ID_VUT_MICRO = ? "
                                                 "ORDER BY ID_NFS LIMIT 1"),
                                  {origem});
    const QVariant notaOrigem = nota.eof() ? QVariant(qint64(0)) : nota.campo("ID_NFS");
    if (retificadora) {
        sql.copiaConjunto("NOTA_FISCAL_SAIDA", "ID_VUT_MICRO", COLUNAS_NOTA_PROPRIAS + COLUNAS_NOTA_MANTIDAS, idMicro,
                          origem);
    } else {
        const QString mantidas = COLUNAS_NOTA_MANTIDAS.join(QStringLiteral(", "));
        sql(QStringLiteral("INSERT INTO NOTA_FISCAL_SAIDA (ID_VUT_MICRO, %1, %2) SELECT ?, '', '', '', '', %2 "
                           "FROM NOTA_FISCAL_SAIDA WHERE ID_VUT_MICRO = ? ORDER BY rowid")
                .arg(COLUNAS_NOTA_PROPRIAS.join(QStringLiteral(", ")), mantidas))
            .Executa({idMicro, origem});
    }
    // No invoice in the source: no item is found under key 0, and this key is never used.
    const qint64 notaNova = cn->ultimoIdInserido();
    copiaItens(sql, notaOrigem, notaNova, QStringLiteral("4"), [&](qint64 novo, const QVariant& fonte) {
        sql.copiaConjunto("ITEM_NFS_100", "ID_ITEM",
                          {"QT_INT_UNID_NFS", "QT_INT_UNID_EST", "VL_INT_UNID_NFS", "VL_INT_UNID_EST"}, novo, fonte);
    });
    copia.avanca(true);

    // Phase 2: the PI com PPB items; the statement of the other type's document finds nothing.
    copiaItens(sql, notaOrigem, notaNova, QStringLiteral("2"), [&](qint64 novo, const QVariant& fonte) {
        sql.copiaConjunto("ITEM_NFS_PI_COM_PPB", "ID_ITEM", {"CD_TIPO_COEF_REDUCAO", "VL_PIS", "VL_COFINS"}, novo,
                          fonte);
        sql.copiaConjunto("DCRE", "ID_ITEM", {"NR_DCRE", "QT_PRODUTO"}, novo, fonte);
        sql.copiaConjunto("DCR", "ID_ITEM", {"NR_DCR", "PC_COEF_REDUCAO_II", "QT_PRODUTO", "VL_II_UNIT_DOLAR"}, novo,
                          fonte);
    });
    copia.avanca(true);

    // Phase 3: the PE items with their documents.
    copiaItens(sql, notaOrigem, notaNova, QStringLiteral("1"), [&](qint64 novo, const QVariant& fonte) {
        sql.copiaConjunto("ITEM_NFS_PE", "ID_ITEM",
                          {"QT_INT_UNID_NFS", "QT_INT_UNID_EST", "VL_INT_UNID_EST", "VL_INT_UNID_NFS",
                           "VL_IPI_DESTACADO"},
                          novo, fonte);
        sql.copiaConjunto("JUST_DIF_ALIQ_PROD_VUT_IND", "ID_ITEM", COLUNAS_JUSTIFICATIVA, novo, fonte);
        sql.copiaDIs(DI_PE, novo, fonte);
        sql.copiaConjunto("ITEM_DSI_PE_IND", "ID_ITEM",
                          {"NR_DSI", "NR_DSI_ANTIGA", "NR_BEM", "QT_PROD_UNID_NFS", "QT_PROD_UNID_EST",
                           "IND_SUSP_PIS_COFINS", "CD_MOEDA_NEG", "VL_PROD_UNID_PROD", "CD_MOEDA_FRETE",
                           "VL_FRETE_UNID_INT", "CD_MOEDA_SEGURO", "VL_SEGURO_UNID_INT"},
                          novo, fonte);
        sql.copiaConjunto("ITEM_NFA_PE_IND", "ID_ITEM",
                          {"NR_NF_AQUIS", "NR_SERIE_NF_AQUIS", "NR_ITEM_NF_AQUIS", "DT_EMISS_NF_AQUIS",
                           "CD_CFOP_NF_AQUIS", "NR_CNPJ_FORNECEDOR", "IND_DL_288_67", "IND_OBSOLE_RESIDUO",
                           "VL_TOT_PROD_INT", "VL_INS_PROD_UNID_EST", "VL_INS_PROD_UNID_NFS", "QT_PROD_UNID_NFS",
                           "QT_PROD_UNID_EST"},
                          novo, fonte);
    });
    copia.avanca(true);

    // Phase 4: the PI sem PPB items, each insumo with its documents before the next.
    const QStringList colunasInsumo{"CD_INT_INSUMO", "NM_INT_INSUMO", "CD_NCM_INSUMO", "QT_INSUMO_POR_PROD",
                                    "NM_UNID_MED_INSUMO", "NR_ORDEM"};
    copiaItens(sql, notaOrigem, notaNova, QStringLiteral("3"), [&](qint64 novo, const QVariant& fonte) {
        sql.copiaConjunto("ITEM_NFS_PI_SEM_PPB", "ID_ITEM",
                          {"QT_INT_UNID_NFS", "QT_INT_UNID_EST", "VL_INT_UNID_EST", "VL_INT_UNID_NFS"}, novo, fonte);
        Recordset insumo = sql.le(QStringLiteral("SELECT * FROM INSUMO_ITEM_NFS WHERE ID_ITEM = ? ORDER BY ID_INSUMO"),
                                  {fonte});
        for (; !insumo.eof(); insumo.moveNext()) {
            const qint64 insumoNovo = sql.insere("INSUMO_ITEM_NFS", QStringList{"ID_ITEM"} + colunasInsumo,
                                                 QVariantList{novo} + ValoresLidos(insumo, colunasInsumo));
            const QVariant insumoOrigem = insumo.campo("ID_INSUMO");
            sql.copiaConjunto("JUST_DIF_ALIQ_INS_VUT_IND", "ID_INSUMO", COLUNAS_JUSTIFICATIVA, insumoNovo,
                              insumoOrigem);
            const QVariant codigo = insumo.campo("CD_INT_INSUMO");
            if (!sql.existe(QStringLiteral("SELECT CD_INT_INSUMO FROM INSUMO_VUT_IND WHERE ID_VUT_MICRO = ? "
                                           "AND CD_INT_INSUMO = ?"),
                            {idMicro, codigo}))
                sql.copiaConjunto("INSUMO_VUT_IND", "ID_VUT_MICRO", {"CD_INT_INSUMO", "QT_TOT_INS"}, idMicro, origem,
                                  QStringLiteral(" AND CD_INT_INSUMO = ?"), {codigo});
            sql.copiaDIs(DI_INSUMO, insumoNovo, insumoOrigem);
            // The suspension flag goes too: the insumo's DSI page stores it and its record carries it.
            sql.copiaConjunto("ITEM_DSI_INS_IND", "ID_INSUMO",
                              {"NR_DSI", "NR_DSI_ANTIGA", "NR_BEM", "QT_INSUMO_UNID_NFS", "QT_INSUMO_UNID_EST",
                               "CD_MOEDA_NEG", "VL_INS_UNID_PROD", "CD_MOEDA_FRETE", "VL_FRETE_UNID_INT",
                               "CD_MOEDA_SEGURO", "VL_SEGURO_UNID_INT", "IND_SUSP_PIS_COFINS"},
                              insumoNovo, insumoOrigem);
            sql.copiaConjunto("ITEM_NFA_INS_IND", "ID_INSUMO",
                              {"NR_NF_AQUIS", "NR_SERIE_NF_AQUIS", "NR_ITEM_NF_AQUIS", "DT_EMISS_NF_AQUIS",
                               "CD_CFOP_NF_AQUIS", "NR_CNPJ_FORNECEDOR", "IND_DL_288_67", "VL_INS_PROD_UNID_EST",
                               "VL_INS_PROD_UNID_NFS", "QT_INSUMO_UNID_NFS", "QT_INSUMO_UNID_EST"},
                              insumoNovo, insumoOrigem);
        }
    });
    copia.avanca(true);
    // The copy's codes as the product table spells them: its file is then the one its
    // read-back writes.
    GrafiaDaTabelaNaDeclaracao(false, idMicro);
    copia.avanca(false);

    copia.conclui(QStringLiteral("VUT Individual copiada com sucesso!"));
}

} // namespace vut
