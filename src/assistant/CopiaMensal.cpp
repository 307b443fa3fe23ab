// The copy of a stored monthly declaration, with every row that hangs from it, under a new
// identifier. Rows are taken in key order, so that the copy's new keys follow the source's
// and its grids and record file list them alike; every value travels as a bound parameter.
#include "assistant/CopiaDeclaracao.h"
#include "assistant/frmAssistenteVUT.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "declaration/ConferenciaItem.h"

namespace vut {
namespace {

// These header columns come from the source. The identifier, NR_VUT, the fiscal process, the
// restitution flag and the kind of copy are set by `copiaCabecalho`.
const QStringList COLUNAS_VUT{"NR_SEQ_RETIF_VUT", "NR_CNPJ_INTERNADOR", "NR_INSCRICAO_EST", "NR_CPF_REPR_LEGAL",
                              "DT_REGISTRO_VUT_MICRO", "DT_REGISTRO_VUT", "HO_REGISTRO_VUT", "IND_MANDADO_JUDIC",
                              "NR_TRANSMISSAO", "NR_BANCO_ARREC", "NR_AG_BCO_ARREC", "NR_CC_AG_BCO_ARREC",
                              "CD_TIPO_VUT", "IND_VUT_CANCELADA"};

// A PE item's DIs hang from its destination, an insumo's from the declaration. A PE DI's import
// row also holds its obsolete-goods total, which its record declares whenever the DI's
// "Obsolescência ou Resíduo" is "S": the row goes with that flag too.
const ComandosCopia::TabelasDI DI_PE{
    "ITEM_DI_PE_MEN",
    "ID_DEST_PRODUTO",
    {"NR_DI", "NR_DI_ANTIGA", "NR_ADICAO_DI", "NR_ITEM_ADICAO", "IND_DL_288_67", "IND_OBSOLE_RESIDUO",
     "IND_SUSP_PIS_COFINS", "QT_PROD_UNID_PROD", "QT_PROD_UNID_EST"},
    "ITEM_IMPORT_288_PE_MEN",
    {"CD_MOEDA_NEG", "VL_PROD_UNID_PROD", "VL_PROD_UNID_EST", "CD_MOEDA_FRETE", "VL_FRETE_UNID_INT",
     "VL_FRETE_UNID_EST", "CD_MOEDA_SEGURO", "VL_SEGURO_UNID_INT", "VL_SEGURO_UNID_EST", "VL_TOT_PROD_OBSOLE"},
    {"IND_DL_288_67", "IND_SUSP_PIS_COFINS", "IND_OBSOLE_RESIDUO"}};
// These DIs hang from the declaration key, not from an insumo. They are therefore copied once for
// the whole declaration after the items, and only the two default indicators decide whether their
// import rows go along.
const ComandosCopia::TabelasDI DI_INSUMO{
    "ITEM_DI_INS_MEN",
    "ID_VUT_MICRO",
    {"CD_INT_INSUMO", "NM_INT_INSUMO", "CD_LOCAL_DESTINO", "NR_DI", "NR_DI_ANTIGA", "NR_ADICAO_DI", "NR_ITEM_ADICAO",
     "IND_DL_288_67", "IND_SUSP_PIS_COFINS", "QT_INSUMO_UNID_INS", "QT_INSUMO_UNID_EST"},
    "ITEM_IMPORT_288_INS_MEN",
    {"CD_MOEDA_NEG", "VL_INSUMO_UNID_INS", "VL_INSUMO_UNID_EST", "CD_MOEDA_FRETE", "VL_FRETE_UNID_INT",
     "VL_FRETE_UNID_EST", "CD_MOEDA_SEGURO", "VL_SEGURO_UNID_INT", "VL_SEGURO_UNID_EST"}};

} // namespace

// Everything is written inside the transaction `copia` began. Only `conclui` commits, so a throw
// before it leaves nothing confirmed, while the destructor of `copia` still gives the window back.
void frmAssistenteVUT::ExecutaCopiaVUTMensal()
{
    CopiaDeclaracao copia(quadroDaCopia());
    // A structured binding works here because no lambda in this method captures these names.
    const auto [origem, retificadora, numero] = leQuadroCopia();
    // The member `idMicro` carries the new identifier to the read-back call at the end.
    idMicro = copia.idNovo();
    ComandosCopia sql;

    // Phase 1: the header.
    sql.copiaCabecalho(COLUNAS_VUT, idMicro, origem, numero, retificadora);
    sql.copiaValoresDiferenca(idMicro, origem, retificadora);
    // A rectifying copy keeps the reference date; any other copy gets one row per source row with
    // DT_REFERENCIA_VUT blank.
    if (retificadora)
        sql.copiaConjunto("VUT_MENSAL", "ID_VUT_MICRO", {"DT_REFERENCIA_VUT"}, idMicro, origem);
    else
        sql(QStringLiteral("INSERT INTO VUT_MENSAL (ID_VUT_MICRO, DT_REFERENCIA_VUT) "
                           "SELECT ?, '' FROM VUT_MENSAL WHERE ID_VUT_MICRO = ?"))
            .Executa({idMicro, origem});
    // The bar stands at 20 here.
    copia.avanca(true);

    // Phase 2: the 100% nacional items.
    sql.copiaConjunto("ITEM_VUT_MEN", "ID_VUT_MICRO",
                      {"CD_INT_PRODUTO", "NM_INT_PRODUTO", "CD_NCM_PRODUTO", "NM_UNID_MED_PROD", "NM_UNID_MED_EST",
                       "IND_MOD_INTERNACAO", "QT_PROD_UNID_PROD", "QT_PROD_UNID_EST", "VL_PROD_UNID_PROD"},
                      idMicro, origem, QStringLiteral(" AND IND_MOD_INTERNACAO = '4'"));
    // The 100% nacional items went as a single set, since no rows are copied under them here. The
    // bar stands at 40.
    copia.avanca(true);

    // One text serves all three modalities, with the modality bound, so the statement is prepared
    // once. ORDER BY ID_ITEM_VUT keeps the new keys in the source's order.
    const QString itensDaModalidade =
        QStringLiteral("SELECT * FROM ITEM_VUT_MEN WHERE ID_VUT_MICRO = ? AND IND_MOD_INTERNACAO = ? ORDER BY ID_ITEM_VUT");

    // Phase 3: the PI com PPB items.
    for (Recordset item = sql.le(itensDaModalidade, {origem, QStringLiteral("2")}); !item.eof(); item.moveNext()) {
        // A PI com PPB item keeps only its code, name and modality. Its new key, kept as text in
        // `iditem`, parents the rows copied below before the next item is read.
        iditem = QString::number(
            sql.insere("ITEM_VUT_MEN", {"ID_VUT_MICRO", "CD_INT_PRODUTO", "NM_INT_PRODUTO", "IND_MOD_INTERNACAO"},
                       {idMicro, ValorLido(item, "CD_INT_PRODUTO"), ValorLido(item, "NM_INT_PRODUTO"),
                        QStringLiteral("2")}));
        // The source key is read from the current row before the cursor moves on.
        const QVariant itemOrigem = item.campo("ID_ITEM_VUT");
        sql.copiaConjunto("ITEM_VUT_MEN_PI_COM_PPB", "ID_ITEM_VUT", {"NR_DCRE_DCR", "CD_TIPO_COEF_REDUCAO"}, iditem,
                          itemOrigem);
        // These destinations go as a set, since nothing is copied under them in this modality.
        sql.copiaConjunto("DESTINO_ITEM_VUT_MEN", "ID_ITEM_VUT",
                          {"CD_LOCAL_DESTINO", "QT_PROD_LOC_DEST", "VL_II_UNIT_DOLAR", "PC_COEF_REDUCAO_II",
                           "NM_UNID_MED_DEST", "VL_PIS", "VL_COFINS"},
                          iditem, itemOrigem);
    }
    // The bar stands at 60 here.
    copia.avanca(true);

    // Phase 4: the PE items.
    for (Recordset item = sql.le(itensDaModalidade, {origem, QStringLiteral("1")}); !item.eof(); item.moveNext()) {
        // A PE item carries its NCM and quantities, but not the destination unit or the value that
        // the nacional set copies.
        const QStringList copiadas{"CD_INT_PRODUTO", "NM_INT_PRODUTO", "CD_NCM_PRODUTO", "NM_UNID_MED_PROD",
                                   "QT_PROD_UNID_PROD", "QT_PROD_UNID_EST"};
        iditem = QString::number(sql.insere("ITEM_VUT_MEN", QStringList{"ID_VUT_MICRO", "IND_MOD_INTERNACAO"} + copiadas,
                                            QVariantList{idMicro, QStringLiteral("1")} + ValoresLidos(item, copiadas)));
        const QVariant itemOrigem = item.campo("ID_ITEM_VUT");
        sql.copiaConjunto("JUST_DIF_ALIQ_PROD_VUT_MEN", "ID_ITEM_VUT", COLUNAS_JUSTIFICATIVA, iditem, itemOrigem);
        // Destinations are written one at a time here because each one's new key is needed for its
        // own DIs, DSIs and acquisition invoices.
        Recordset destino = sql.le(QStringLiteral("SELECT * FROM DESTINO_ITEM_VUT_MEN WHERE ID_ITEM_VUT = ? "
                                                  "ORDER BY ID_DEST_PRODUTO"),
                                   {itemOrigem});
        for (; !destino.eof(); destino.moveNext()) {
            // `idDestino` is the new destination's key; the three copies below hang under it.
            idDestino = QString::number(
                sql.insere("DESTINO_ITEM_VUT_MEN", {"ID_ITEM_VUT", "CD_LOCAL_DESTINO", "QT_PROD_LOC_DEST"},
                           {iditem, ValorLido(destino, "CD_LOCAL_DESTINO"), ValorLido(destino, "QT_PROD_LOC_DEST")}));
            const QVariant destinoOrigem = destino.campo("ID_DEST_PRODUTO");
            // `idDI` changes only when this destination had a DI. A destination without one
            // returns 0 and leaves the key taken from an earlier destination.
            if (const qint64 di = sql.copiaDIs(DI_PE, idDestino, destinoOrigem))
                idDI = QString::number(di);
            sql.copiaConjunto("ITEM_DSI_PE_MEN", "ID_DEST_PRODUTO",
                              {"NR_DSI", "NR_DSI_ANTIGA", "NR_BEM", "QT_PROD_UNID_PROD", "QT_PROD_UNID_EST",
                               "CD_MOEDA_NEG", "VL_PROD_UNID_PROD", "CD_MOEDA_FRETE", "VL_FRETE_UNID_INT",
                               "CD_MOEDA_SEGURO", "VL_SEGURO_UNID_INT", "IND_SUSP_PIS_COFINS"},
                              idDestino, destinoOrigem);
            // Acquisition invoices carry the obsolete-goods total together with the flags.
            sql.copiaConjunto("ITEM_NFA_PE_MEN", "ID_DEST_PRODUTO",
                              {"NR_NF_AQUIS", "NR_SERIE_NF_AQUIS", "NR_ITEM_NF_AQUIS", "DT_EMISS_NF_AQUIS",
                               "CD_CFOP_NF_AQUIS", "NR_CNPJ_FORNECEDOR", "IND_DL_288_67", "IND_OBSOLE_RESIDUO",
                               "VL_TOT_PROD_OBSOLE", "VL_PROD_UNID_EST", "VL_PROD_UNID_PROD", "QT_PROD_UNID_PROD",
                               "QT_PROD_UNID_EST"},
                              idDestino, destinoOrigem);
        }
    }
    // The bar stands at 80 here.
    copia.avanca(true);

    // Phase 5: the PI sem PPB items, then the insumo documents of the whole declaration.
    for (Recordset item = sql.le(itensDaModalidade, {origem, QStringLiteral("3")}); !item.eof(); item.moveNext()) {
        const QStringList copiadas{"CD_INT_PRODUTO", "NM_INT_PRODUTO", "CD_NCM_PRODUTO", "NM_UNID_MED_PROD",
                                   "QT_PROD_UNID_PROD"};
        iditem = QString::number(sql.insere("ITEM_VUT_MEN", QStringList{"ID_VUT_MICRO", "IND_MOD_INTERNACAO"} + copiadas,
                                            QVariantList{idMicro, QStringLiteral("3")} + ValoresLidos(item, copiadas)));
        const QVariant itemOrigem = item.campo("ID_ITEM_VUT");
        // The trimmed NCM is used both in the check and in the copy's condition. If two items
        // share NCM X, the first brings its NCM_VUT row into the copy and the second finds it and
        // skips.
        const QString ncm = item.texto("CD_NCM_PRODUTO").trimmed();
        if (!sql.existe(QStringLiteral("SELECT CD_NCM_PRODUTO FROM NCM_VUT WHERE ID_VUT_MICRO = ? "
                                       "AND CD_NCM_PRODUTO = ? AND IN_MOD_INTERNACAO = '3'"),
                        {idMicro, ncm}))
            sql.copiaConjunto("NCM_VUT", "ID_VUT_MICRO", {"IN_MOD_INTERNACAO", "CD_NCM_PRODUTO", "QT_TOTAL_NCM"},
                              idMicro, origem, QStringLiteral(" AND CD_NCM_PRODUTO = ? AND IN_MOD_INTERNACAO = '3'"),
                              {ncm});
        // For this modality only the place and quantity of each destination are copied, as a set.
        sql.copiaConjunto("DESTINO_ITEM_VUT_MEN", "ID_ITEM_VUT", {"CD_LOCAL_DESTINO", "QT_PROD_LOC_DEST"}, iditem,
                          itemOrigem);
        Recordset insumo = sql.le(QStringLiteral("SELECT * FROM INSUMO_ITEM_VUT_MEN WHERE ID_ITEM_VUT = ? "
                                                 "ORDER BY ID_INSUMO_ITEM"),
                                  {itemOrigem});
        for (; !insumo.eof(); insumo.moveNext()) {
            const QStringList colunasInsumo{"CD_INT_INSUMO", "NM_INT_INSUMO", "CD_NCM_INSUMO", "QT_INSUMO_POR_PROD",
                                            "NM_UNID_MED_INSUMO"};
            // NR_ORDEM goes in first, with its source value. `IdInsumo` parents the insumo's
            // justification rows.
            IdInsumo = QString::number(
                sql.insere("INSUMO_ITEM_VUT_MEN", QStringList{"NR_ORDEM", "ID_ITEM_VUT"} + colunasInsumo,
                           QVariantList{ValorLido(insumo, "NR_ORDEM"), iditem} + ValoresLidos(insumo, colunasInsumo)));
            sql.copiaConjunto("JUST_DIF_ALIQ_INS_VUT_MEN", "ID_INSUMO_ITEM", COLUNAS_JUSTIFICATIVA, IdInsumo,
                              insumo.campo("ID_INSUMO_ITEM"));
            const QVariant codigo = insumo.campo("CD_INT_INSUMO");
            // As with the NCM, the first insumo with a given code brings its INSUMO_VUT total, and
            // later insumos with that code find it and skip.
            if (!sql.existe(QStringLiteral("SELECT CD_INT_INSUMO FROM INSUMO_VUT WHERE ID_VUT_MICRO = ? "
                                           "AND CD_INT_INSUMO = ?"),
                            {idMicro, codigo}))
                sql.copiaConjunto("INSUMO_VUT", "ID_VUT_MICRO", {"CD_INT_INSUMO", "QT_TOT_INS_EST"}, idMicro, origem,
                                  QStringLiteral(" AND CD_INT_INSUMO = ?"), {codigo});
        }
    }
    // This runs once, after every item, because these DIs hang from the declaration itself.
    if (const qint64 di = sql.copiaDIs(DI_INSUMO, idMicro, origem))
        idDI = QString::number(di);
    // Insumo DSIs and acquisition invoices also hang from the declaration and go as sets, carrying
    // the insumo code and destination that tie them to their insumo.
    sql.copiaConjunto("ITEM_DSI_INS_MEN", "ID_VUT_MICRO",
                      {"CD_INT_INSUMO", "CD_LOCAL_DESTINO", "NR_DSI", "NR_DSI_ANTIGA", "NR_BEM", "QT_INSUMO_UNID_INS",
                       "QT_INSUMO_UNID_EST", "IND_SUSP_PIS_COFINS", "CD_MOEDA_NEG", "VL_PROD_UNID_PROD",
                       "CD_MOEDA_FRETE", "VL_FRETE_UNID_INT", "CD_MOEDA_SEGURO", "VL_SEGURO_UNID_INT"},
                      idMicro, origem);
    sql.copiaConjunto("ITEM_NFA_INS_MEN", "ID_VUT_MICRO",
                      {"CD_INT_INSUMO", "CD_LOCAL_DESTINO", "NR_NF_AQUIS", "NR_SERIE_NF_AQUIS", "NR_ITEM_NF_AQUIS",
                       "DT_EMISS_NF_AQUIS", "CD_CFOP_NF_AQUIS", "NR_CNPJ_FORNECEDOR", "IND_DL_288_67",
                       "VL_TOT_PROD_INT", "VL_INSUMO_UNID_EST", "VL_INSUMO_UNID_INS", "QT_INSUMO_UNID_INS",
                       "QT_INSUMO_UNID_EST"},
                      idMicro, origem);
    // The copy's codes as the product table spells them: its file is then the one its
    // read-back writes.
    GrafiaDaTabelaNaDeclaracao(true, idMicro);
    // The last step reaches 100 without an event point. `conclui` runs its own event point before
    // the message.
    copia.avanca(false);

    // Commits and then announces the copy. Reaching this line is what makes the copy permanent.
    copia.conclui(QStringLiteral("VUT Mensal copiada com sucesso!"));
}

} // namespace vut
