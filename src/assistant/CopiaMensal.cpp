// The copy of a stored monthly declaration, with every row that hangs from it, under a new
// identifier. Rows are taken in key order, so that the copy's new keys follow the source's
// and its grids and record file list them alike; every value travels as a bound parameter.
#include "assistant/CopiaDeclaracao.h"
#include "assistant/frmAssistenteVUT.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "platform/CampoMascarado.h"
#include "platform/CampoTexto.h"
#include "platform/Opcoes.h"

#include <map>
#include <memory>

namespace vut {
namespace {

// A value of a row written one by one goes in as read; a null as the empty text.
QVariant valorLido(const Recordset& rs, const QString& coluna)
{
    const QVariant v = rs.campo(coluna);
    return v.isNull() ? QVariant(QStringLiteral("")) : v;
}

bool marcado(const Recordset& rs, const QString& coluna)
{
    return rs.texto(coluna).trimmed() == QLatin1String("S");
}

// The statements of one copy, each prepared once on the copy's connection.
class Comandos {
public:
    ComandoPreparado& operator()(const QString& texto)
    {
        auto it = m_comandos.find(texto);
        if (it == m_comandos.end())
            it = m_comandos.emplace(texto, std::make_unique<ComandoPreparado>(cn, texto)).first;
        return *it->second;
    }

    // Every row of `tabela` under the source parent key copied under the new one, as a set.
    void copiaConjunto(const QString& tabela, const QString& chavePai, const QStringList& colunas,
                       const QVariant& paiNovo, const QVariant& paiOrigem, const QString& condicao = {},
                       const QVariantList& valoresCondicao = {})
    {
        const QString lista = colunas.join(QStringLiteral(", "));
        const QString texto = QStringLiteral("INSERT INTO %1 (%2, %3) SELECT ?, %3 FROM %1 WHERE %2 = ?%4 ORDER BY rowid")
                                  .arg(tabela, chavePai, lista, condicao);
        (*this)(texto).Executa(QVariantList{paiNovo, paiOrigem} + valoresCondicao);
    }

    // The rows of a query, whole, before anything is written under them.
    Recordset le(const QString& texto, const QVariantList& valores)
    {
        Recordset rs;
        (*this)(texto).AbreRecordset(valores, rs);
        return rs;
    }

    // One row inserted; its new key, as text.
    QString insere(const QString& tabela, const QStringList& colunas, const QVariantList& valores)
    {
        QStringList marcas;
        for (qsizetype i = 0; i < colunas.size(); ++i)
            marcas << QStringLiteral("?");
        const QString texto = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(tabela, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
        (*this)(texto).Executa(valores);
        return QString::number(cn->ultimoIdInserido());
    }

private:
    std::map<QString, std::unique_ptr<ComandoPreparado>> m_comandos;
};

QVariantList valoresDe(const Recordset& rs, const QStringList& colunas)
{
    QVariantList v;
    for (const QString& c : colunas)
        v << valorLido(rs, c);
    return v;
}

const QStringList COLUNAS_VUT{"NR_SEQ_RETIF_VUT", "NR_CNPJ_INTERNADOR", "NR_INSCRICAO_EST", "NR_CPF_REPR_LEGAL",
                              "DT_REGISTRO_VUT_MICRO", "DT_REGISTRO_VUT", "HO_REGISTRO_VUT", "IND_MANDADO_JUDIC",
                              "NR_TRANSMISSAO", "NR_BANCO_ARREC", "NR_AG_BCO_ARREC", "NR_CC_AG_BCO_ARREC",
                              "CD_TIPO_VUT", "IND_VUT_CANCELADA"};
const QStringList COLUNAS_JUSTIFICATIVA{"JUST_II_DIF_TEC", "ALIQ_II_DIF_TEC", "JUST_IPI_DIF_TIPI", "ALIQ_IPI_DIF_TIPI"};

} // namespace

bool frmAssistenteVUT::Form_QueryUnload()
{
    // The copy's transaction is open: closing now would lose it halfway.
    return !m_copiando;
}

void frmAssistenteVUT::ExecutaCopiaVUTMensal()
{
    CopiaDeclaracao copia({lblCopiaAnd, ProgBarCopia, cmdOKCopia, cmdCancelaCopia, &m_copiando});
    idMicro = txtIdentificadorNovaVUT->texto().trimmed();
    const QString origem = txtIdentificador->texto().trimmed();
    const bool retificadora = OptRetificacao->value();
    const QString numero = mskNumVUT->digitos().trimmed();
    Comandos sql;

    // Phase 1: the header.
    {
        const QString lista = COLUNAS_VUT.join(QStringLiteral(", "));
        QStringList qualificadas;
        for (const QString& c : COLUNAS_VUT)
            qualificadas << QStringLiteral("VUT.") + c;
        sql(QStringLiteral("INSERT INTO VUT (ID_VUT_MICRO, NR_VUT, %1, NR_PROC_ADM_FISCAL, IND_RESTITUICAO, IND_RETIFICACAO) "
                           "SELECT ?, ?, %2, '', 'N', ? FROM VUT WHERE VUT.ID_VUT_MICRO = ?")
                .arg(lista, qualificadas.join(QStringLiteral(", "))))
            .Executa({idMicro, numero, retificadora ? QStringLiteral("S") : QStringLiteral("N"), origem});
    }
    if (retificadora)
        sql.copiaConjunto("VALORES_DIVER_RETIF", "ID_VUT_MICRO",
                          {"CD_MOD_RETIF", "NM_MOD_INT_RETIF", "CD_TIPO_DIVER_RETIF", "NM_TIPO_DIVER_RETIF",
                           "VL_TOTAL_DIVER_RETIF"},
                          idMicro, origem);
    sql.copiaConjunto("VALORES_DIVER_MANDADO", "ID_VUT_MICRO",
                      {"CD_MOD_MANDADO", "NM_MOD_INT_MANDADO", "CD_TIPO_DIVER_MANDADO", "NM_TIPO_DIVER_MANDADO",
                       "VL_TOTAL_DIVER_MANDADO"},
                      idMicro, origem);
    if (retificadora)
        sql.copiaConjunto("VUT_MENSAL", "ID_VUT_MICRO", {"DT_REFERENCIA_VUT"}, idMicro, origem);
    else
        sql(QStringLiteral("INSERT INTO VUT_MENSAL (ID_VUT_MICRO, DT_REFERENCIA_VUT) "
                           "SELECT ?, '' FROM VUT_MENSAL WHERE ID_VUT_MICRO = ?"))
            .Executa({idMicro, origem});
    copia.avanca(true);

    // Phase 2: the 100% nacional items.
    sql.copiaConjunto("ITEM_VUT_MEN", "ID_VUT_MICRO",
                      {"CD_INT_PRODUTO", "NM_INT_PRODUTO", "CD_NCM_PRODUTO", "NM_UNID_MED_PROD", "NM_UNID_MED_EST",
                       "IND_MOD_INTERNACAO", "QT_PROD_UNID_PROD", "QT_PROD_UNID_EST", "VL_PROD_UNID_PROD"},
                      idMicro, origem, QStringLiteral(" AND IND_MOD_INTERNACAO = '4'"));
    copia.avanca(true);

    const QString itensDaModalidade =
        QStringLiteral("SELECT * FROM ITEM_VUT_MEN WHERE ID_VUT_MICRO = ? AND IND_MOD_INTERNACAO = ? ORDER BY ID_ITEM_VUT");

    // Phase 3: the PI com PPB items.
    for (Recordset item = sql.le(itensDaModalidade, {origem, QStringLiteral("2")}); !item.eof(); item.moveNext()) {
        iditem = sql.insere("ITEM_VUT_MEN", {"ID_VUT_MICRO", "CD_INT_PRODUTO", "NM_INT_PRODUTO", "IND_MOD_INTERNACAO"},
                            {idMicro, valorLido(item, "CD_INT_PRODUTO"), valorLido(item, "NM_INT_PRODUTO"),
                             QStringLiteral("2")});
        const QVariant itemOrigem = item.campo("ID_ITEM_VUT");
        sql.copiaConjunto("ITEM_VUT_MEN_PI_COM_PPB", "ID_ITEM_VUT", {"NR_DCRE_DCR", "CD_TIPO_COEF_REDUCAO"}, iditem,
                          itemOrigem);
        sql.copiaConjunto("DESTINO_ITEM_VUT_MEN", "ID_ITEM_VUT",
                          {"CD_LOCAL_DESTINO", "QT_PROD_LOC_DEST", "VL_II_UNIT_DOLAR", "PC_COEF_REDUCAO_II",
                           "NM_UNID_MED_DEST", "VL_PIS", "VL_COFINS"},
                          iditem, itemOrigem);
    }
    copia.avanca(true);

    // Phase 4: the PE items.
    for (Recordset item = sql.le(itensDaModalidade, {origem, QStringLiteral("1")}); !item.eof(); item.moveNext()) {
        const QStringList copiadas{"CD_INT_PRODUTO", "NM_INT_PRODUTO", "CD_NCM_PRODUTO", "NM_UNID_MED_PROD",
                                   "QT_PROD_UNID_PROD", "QT_PROD_UNID_EST"};
        iditem = sql.insere("ITEM_VUT_MEN", QStringList{"ID_VUT_MICRO", "IND_MOD_INTERNACAO"} + copiadas,
                            QVariantList{idMicro, QStringLiteral("1")} + valoresDe(item, copiadas));
        const QVariant itemOrigem = item.campo("ID_ITEM_VUT");
        sql.copiaConjunto("JUST_DIF_ALIQ_PROD_VUT_MEN", "ID_ITEM_VUT", COLUNAS_JUSTIFICATIVA, iditem, itemOrigem);
        Recordset destino = sql.le(QStringLiteral("SELECT * FROM DESTINO_ITEM_VUT_MEN WHERE ID_ITEM_VUT = ? "
                                                  "ORDER BY ID_DEST_PRODUTO"),
                                   {itemOrigem});
        for (; !destino.eof(); destino.moveNext()) {
            idDestino = sql.insere("DESTINO_ITEM_VUT_MEN", {"ID_ITEM_VUT", "CD_LOCAL_DESTINO", "QT_PROD_LOC_DEST"},
                                   {iditem, valorLido(destino, "CD_LOCAL_DESTINO"),
                                    valorLido(destino, "QT_PROD_LOC_DEST")});
            const QVariant destinoOrigem = destino.campo("ID_DEST_PRODUTO");
            Recordset di = sql.le(QStringLiteral("SELECT * FROM ITEM_DI_PE_MEN WHERE ID_DEST_PRODUTO = ? ORDER BY ID_ITEM_DI"),
                                  {destinoOrigem});
            for (; !di.eof(); di.moveNext()) {
                const QStringList colunasDI{"NR_DI", "NR_DI_ANTIGA", "NR_ADICAO_DI", "NR_ITEM_ADICAO", "IND_DL_288_67",
                                            "IND_OBSOLE_RESIDUO", "IND_SUSP_PIS_COFINS", "QT_PROD_UNID_PROD",
                                            "QT_PROD_UNID_EST"};
                idDI = sql.insere("ITEM_DI_PE_MEN", QStringList{"ID_DEST_PRODUTO"} + colunasDI,
                                  QVariantList{idDestino} + valoresDe(di, colunasDI));
                if (marcado(di, "IND_DL_288_67") || marcado(di, "IND_SUSP_PIS_COFINS"))
                    sql.copiaConjunto("ITEM_IMPORT_288_PE_MEN", "ID_ITEM_DI",
                                      {"CD_MOEDA_NEG", "VL_PROD_UNID_PROD", "VL_PROD_UNID_EST", "CD_MOEDA_FRETE",
                                       "VL_FRETE_UNID_INT", "VL_FRETE_UNID_EST", "CD_MOEDA_SEGURO",
                                       "VL_SEGURO_UNID_INT", "VL_SEGURO_UNID_EST", "VL_TOT_PROD_OBSOLE"},
                                      idDI, di.campo("ID_ITEM_DI"));
            }
            sql.copiaConjunto("ITEM_DSI_PE_MEN", "ID_DEST_PRODUTO",
                              {"NR_DSI", "NR_DSI_ANTIGA", "NR_BEM", "QT_PROD_UNID_PROD", "QT_PROD_UNID_EST",
                               "CD_MOEDA_NEG", "VL_PROD_UNID_PROD", "CD_MOEDA_FRETE", "VL_FRETE_UNID_INT",
                               "CD_MOEDA_SEGURO", "VL_SEGURO_UNID_INT", "IND_SUSP_PIS_COFINS"},
                              idDestino, destinoOrigem);
            sql.copiaConjunto("ITEM_NFA_PE_MEN", "ID_DEST_PRODUTO",
                              {"NR_NF_AQUIS", "NR_SERIE_NF_AQUIS", "NR_ITEM_NF_AQUIS", "DT_EMISS_NF_AQUIS",
                               "CD_CFOP_NF_AQUIS", "NR_CNPJ_FORNECEDOR", "IND_DL_288_67", "IND_OBSOLE_RESIDUO",
                               "VL_TOT_PROD_OBSOLE", "VL_PROD_UNID_EST", "VL_PROD_UNID_PROD", "QT_PROD_UNID_PROD",
                               "QT_PROD_UNID_EST"},
                              idDestino, destinoOrigem);
        }
    }
    copia.avanca(true);

    // Phase 5: the PI sem PPB items, then the insumo documents of the whole declaration.
    for (Recordset item = sql.le(itensDaModalidade, {origem, QStringLiteral("3")}); !item.eof(); item.moveNext()) {
        const QStringList copiadas{"CD_INT_PRODUTO", "NM_INT_PRODUTO", "CD_NCM_PRODUTO", "NM_UNID_MED_PROD",
                                   "QT_PROD_UNID_PROD"};
        iditem = sql.insere("ITEM_VUT_MEN", QStringList{"ID_VUT_MICRO", "IND_MOD_INTERNACAO"} + copiadas,
                            QVariantList{idMicro, QStringLiteral("3")} + valoresDe(item, copiadas));
        const QVariant itemOrigem = item.campo("ID_ITEM_VUT");
        const QString ncm = item.texto("CD_NCM_PRODUTO").trimmed();
        const Recordset ncmCopiado =
            sql.le(QStringLiteral("SELECT CD_NCM_PRODUTO FROM NCM_VUT WHERE ID_VUT_MICRO = ? AND CD_NCM_PRODUTO = ? "
                                  "AND IN_MOD_INTERNACAO = '3'"),
                   {idMicro, ncm});
        if (ncmCopiado.eof())
            sql.copiaConjunto("NCM_VUT", "ID_VUT_MICRO", {"IN_MOD_INTERNACAO", "CD_NCM_PRODUTO", "QT_TOTAL_NCM"},
                              idMicro, origem, QStringLiteral(" AND CD_NCM_PRODUTO = ? AND IN_MOD_INTERNACAO = '3'"),
                              {ncm});
        sql.copiaConjunto("DESTINO_ITEM_VUT_MEN", "ID_ITEM_VUT", {"CD_LOCAL_DESTINO", "QT_PROD_LOC_DEST"}, iditem,
                          itemOrigem);
        Recordset insumo = sql.le(QStringLiteral("SELECT * FROM INSUMO_ITEM_VUT_MEN WHERE ID_ITEM_VUT = ? "
                                                 "ORDER BY ID_INSUMO_ITEM"),
                                  {itemOrigem});
        for (; !insumo.eof(); insumo.moveNext()) {
            const QStringList colunasInsumo{"CD_INT_INSUMO", "NM_INT_INSUMO", "CD_NCM_INSUMO", "QT_INSUMO_POR_PROD",
                                            "NM_UNID_MED_INSUMO"};
            IdInsumo = sql.insere("INSUMO_ITEM_VUT_MEN", QStringList{"NR_ORDEM", "ID_ITEM_VUT"} + colunasInsumo,
                                  QVariantList{valorLido(insumo, "NR_ORDEM"), iditem} + valoresDe(insumo, colunasInsumo));
            sql.copiaConjunto("JUST_DIF_ALIQ_INS_VUT_MEN", "ID_INSUMO_ITEM", COLUNAS_JUSTIFICATIVA, IdInsumo,
                              insumo.campo("ID_INSUMO_ITEM"));
            const QVariant codigo = insumo.campo("CD_INT_INSUMO");
            const Recordset insumoCopiado = sql.le(
                QStringLiteral("SELECT CD_INT_INSUMO FROM INSUMO_VUT WHERE ID_VUT_MICRO = ? AND CD_INT_INSUMO = ?"),
                {idMicro, codigo});
            if (insumoCopiado.eof())
                sql.copiaConjunto("INSUMO_VUT", "ID_VUT_MICRO", {"CD_INT_INSUMO", "QT_TOT_INS_EST"}, idMicro, origem,
                                  QStringLiteral(" AND CD_INT_INSUMO = ?"), {codigo});
        }
    }
    Recordset di = sql.le(QStringLiteral("SELECT * FROM ITEM_DI_INS_MEN WHERE ID_VUT_MICRO = ? ORDER BY ID_ITEM_DI"),
                          {origem});
    for (; !di.eof(); di.moveNext()) {
        const QStringList colunasDI{"CD_INT_INSUMO", "NM_INT_INSUMO", "CD_LOCAL_DESTINO", "NR_DI", "NR_DI_ANTIGA",
                                    "NR_ADICAO_DI", "NR_ITEM_ADICAO", "IND_DL_288_67", "IND_SUSP_PIS_COFINS",
                                    "QT_INSUMO_UNID_INS", "QT_INSUMO_UNID_EST"};
        idDI = sql.insere("ITEM_DI_INS_MEN", QStringList{"ID_VUT_MICRO"} + colunasDI,
                          QVariantList{idMicro} + valoresDe(di, colunasDI));
        if (marcado(di, "IND_DL_288_67") || marcado(di, "IND_SUSP_PIS_COFINS"))
            sql.copiaConjunto("ITEM_IMPORT_288_INS_MEN", "ID_ITEM_DI",
                              {"CD_MOEDA_NEG", "VL_INSUMO_UNID_INS", "VL_INSUMO_UNID_EST", "CD_MOEDA_FRETE",
                               "VL_FRETE_UNID_INT", "VL_FRETE_UNID_EST", "CD_MOEDA_SEGURO", "VL_SEGURO_UNID_INT",
                               "VL_SEGURO_UNID_EST"},
                              idDI, di.campo("ID_ITEM_DI"));
    }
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
    copia.avanca(false);

    copia.conclui(QStringLiteral("VUT Mensal copiada com sucesso!"));
}

} // namespace vut
