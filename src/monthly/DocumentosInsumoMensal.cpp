/*
 * Holds the column layouts of the three insumo document grids of a monthly declaration, the
 * queries that fill them and the cleanup that follows an insumo row's deletion. Each column table
 * pairs with one query: the grid is configured from the table and loaded from the query's rows,
 * which a shared filter keeps to one declaration, one insumo code and one destination.
 * RemoveDocumentosInsumoSemUso reads TOT_INSUMO_CONSOLIDADO and deletes from the three document
 * tables, so whether anything goes depends only on what that table lists at the moment of the
 * call.
 */
#include "monthly/DocumentosInsumoMensal.h"

#include "database/AcessoDados.h"
#include "platform/Grade.h"

namespace vut {

using plat::ALINHA_DIREITA;
using plat::ALINHA_ESQUERDA;
// Short names for the column kinds, so each row of the tables below fits on one line.
constexpr plat::TipoColuna CODIGO = plat::TipoColuna::Codigo;
constexpr plat::TipoColuna DESTINO = plat::TipoColuna::Destino;
constexpr plat::TipoColuna NUMERO = plat::TipoColuna::Numero;

// Column 0, 300 wide and untitled, is the grid's marker column, and column 1, of width 0, keeps
// the row key out of sight. Only titled columns with a width show; the width-0 rest carry the
// values a row load puts back into the entry fields. A sixth member gives the widest sample text
// the column is sized to.
const std::array<ColunaGrade, 24> COLUNAS_DI_INSUMO_MENSAL = {{
    {300, nullptr, 0, nullptr},
    {0, nullptr, 0, "ID_ITEM_DI"},
    {2090, "Código do insumo", ALINHA_ESQUERDA, "CD_INT_INSUMO", CODIGO},
    {1800, "Local de destino", 0, "NM_LOCAL_DESTINO", DESTINO},
    {1154, "Nº DI", ALINHA_DIREITA, "NR_DI", NUMERO, amostra::NUMERO_DI},
    {1514, "Nº DI Antiga", ALINHA_DIREITA, "NR_DI_ANTIGA", NUMERO, amostra::NUMERO_ANTIGO},
    {600, "Adição", ALINHA_DIREITA, "NR_ADICAO_DI", NUMERO},
    {434, "Item", ALINHA_DIREITA, "NR_ITEM_ADICAO", NUMERO},
    {1500, "Quantidade", ALINHA_DIREITA, "QT_INSUMO_UNID_INS", NUMERO, amostra::QUANTIDADE},
    {0, nullptr, 0, "NM_INT_INSUMO"},
    {0, nullptr, 0, "CD_LOCAL_DESTINO"},
    {0, nullptr, 0, "IND_DL_288_67"},
    {0, nullptr, 0, "QT_INSUMO_UNID_EST"},
    {0, nullptr, 0, "ID_ITEM_IMP_288"},
    {0, nullptr, 0, "CD_MOEDA_NEG"},
    {0, nullptr, 0, "VL_INSUMO_UNID_INS"},
    {0, nullptr, 0, "VL_INSUMO_UNID_EST"},
    {0, nullptr, 0, "CD_MOEDA_FRETE"},
    {0, nullptr, 0, "VL_FRETE_UNID_INT"},
    {0, nullptr, 0, "VL_FRETE_UNID_EST"},
    {0, nullptr, 0, "CD_MOEDA_SEGURO"},
    {0, nullptr, 0, "VL_SEGURO_UNID_INT"},
    {0, nullptr, 0, "VL_SEGURO_UNID_EST"},
    {0, nullptr, 0, "IND_SUSP_PIS_COFINS"},
}};

// The DSI keeps its currencies and values in its own row, so columns 10 to 15 alternate currency
// code and value for the negotiation, the freight and the insurance. CarregaParesDSIDaLinha reads
// that layout in pairs.
const std::array<ColunaGrade, 17> COLUNAS_DSI_INSUMO_MENSAL = {{
    {300, nullptr, 0, nullptr},
    {0, nullptr, 0, "ID_ITEM_DSI"},
    {2220, "Código do insumo", ALINHA_ESQUERDA, "CD_INT_INSUMO", CODIGO},
    {1800, "Local de destino", 0, "NM_LOCAL_DESTINO", DESTINO},
    {1049, "Nº DSI", ALINHA_DIREITA, "NR_DSI", NUMERO, amostra::NUMERO_DI},
    {1500, "Nº DSI Antiga", ALINHA_DIREITA, "NR_DSI_ANTIGA", NUMERO, amostra::NUMERO_ANTIGO},
    {900, "Nº do Bem", ALINHA_DIREITA, "NR_BEM", NUMERO},
    {1620, "Quantidade", ALINHA_DIREITA, "QT_INSUMO_UNID_INS", NUMERO, amostra::QUANTIDADE},
    {0, nullptr, 0, "CD_LOCAL_DESTINO"},
    {0, nullptr, 0, "QT_INSUMO_UNID_EST"},
    {0, nullptr, 0, "CD_MOEDA_NEG"},
    {0, nullptr, 0, "VL_PROD_UNID_PROD"},
    {0, nullptr, 0, "CD_MOEDA_FRETE"},
    {0, nullptr, 0, "VL_FRETE_UNID_INT"},
    {0, nullptr, 0, "CD_MOEDA_SEGURO"},
    {0, nullptr, 0, "VL_SEGURO_UNID_INT"},
    {0, nullptr, 0, "IND_SUSP_PIS_COFINS"},
}};

// Unlike the DI and DSI tables, no column here carries a sample width, and the série is classed as
// a code rather than as a number.
const std::array<ColunaGrade, 16> COLUNAS_NFA_INSUMO_MENSAL = {{
    {300, nullptr, 0, nullptr},
    {0, nullptr, 0, "ID_ITEM_NFA"},
    {2430, "Código do insumo", ALINHA_ESQUERDA, "CD_INT_INSUMO", CODIGO},
    {1800, "Local de destino", 0, "NM_LOCAL_DESTINO", DESTINO},
    {1695, "NFA", ALINHA_DIREITA, "NR_NF_AQUIS", NUMERO},
    {600, "Série", ALINHA_DIREITA, "NR_SERIE_NF_AQUIS", CODIGO},
    {434, "Item", ALINHA_DIREITA, "NR_ITEM_NF_AQUIS", NUMERO},
    {2129, "Quantidade", ALINHA_DIREITA, "QT_INSUMO_UNID_INS", NUMERO, amostra::QUANTIDADE},
    {0, nullptr, 0, "CD_LOCAL_DESTINO"},
    {0, nullptr, 0, "DT_EMISS_NF_AQUIS"},
    {0, nullptr, 0, "CD_CFOP_NF_AQUIS"},
    {0, nullptr, 0, "NR_CNPJ_FORNECEDOR"},
    {0, nullptr, 0, "IND_DL_288_67"},
    {0, nullptr, 0, "VL_INSUMO_UNID_EST"},
    {0, nullptr, 0, "VL_INSUMO_UNID_INS"},
    {0, nullptr, 0, "QT_INSUMO_UNID_EST"},
}};

namespace {

// The placeholders run micro, destination, insumo. Each query below binds its values in that
// order, which differs from its own parameter list, where insumo comes before destino.
const QString FILTRO_DOCUMENTO = QStringLiteral("WHERE D.ID_VUT_MICRO = ? AND D.CD_LOCAL_DESTINO = ? "
                                                "AND D.CD_INT_INSUMO = ? ");

} // namespace

// Both joined tables carry a destination code, and the values row its own DI key: the
// document's are the ones named, so a DI without a values row keeps its key and destination.
Sql SqlGradeDIInsumoMensal(const QString& idMicro, const QString& insumo, const QString& destino)
{
    // The LEFT JOIN keeps a DI whose values row is missing, with the M columns empty. The INNER
    // JOIN drops any document whose destination code has no entry in LOCAL_DESTINO, so such a
    // document never reaches the grid.
    return Sql(QStringLiteral("SELECT D.ID_ITEM_DI, D.CD_INT_INSUMO, L.NM_LOCAL_DESTINO, D.NR_DI, D.NR_DI_ANTIGA, "
                              "D.NR_ADICAO_DI, D.NR_ITEM_ADICAO, D.QT_INSUMO_UNID_INS, D.NM_INT_INSUMO, "
                              "D.CD_LOCAL_DESTINO, D.IND_DL_288_67, D.IND_SUSP_PIS_COFINS, D.QT_INSUMO_UNID_EST, "
                              "M.ID_ITEM_IMP_288, M.CD_MOEDA_NEG, M.VL_INSUMO_UNID_INS, M.VL_INSUMO_UNID_EST, "
                              "M.CD_MOEDA_FRETE, M.VL_FRETE_UNID_INT, M.VL_FRETE_UNID_EST, M.CD_MOEDA_SEGURO, "
                              "M.VL_SEGURO_UNID_INT, M.VL_SEGURO_UNID_EST "
                              "FROM (ITEM_DI_INS_MEN D LEFT JOIN ITEM_IMPORT_288_INS_MEN M ON D.ID_ITEM_DI = M.ID_ITEM_DI) "
                              "INNER JOIN LOCAL_DESTINO L ON D.CD_LOCAL_DESTINO = L.CD_LOCAL_DESTINO ")
                   + FILTRO_DOCUMENTO + QStringLiteral("ORDER BY D.ID_ITEM_DI"),
               {idMicro, destino, insumo});
}

Sql SqlGradeDSIInsumoMensal(const QString& idMicro, const QString& insumo, const QString& destino)
{
    // Here the currency and value columns come from the document table itself, and the join only
    // adds the destination's name.
    return Sql(QStringLiteral("SELECT D.ID_ITEM_DSI, D.CD_INT_INSUMO, L.NM_LOCAL_DESTINO, D.NR_DSI, D.NR_DSI_ANTIGA, "
                              "D.NR_BEM, D.QT_INSUMO_UNID_INS, D.CD_LOCAL_DESTINO, D.QT_INSUMO_UNID_EST, "
                              "D.CD_MOEDA_NEG, D.VL_PROD_UNID_PROD, D.CD_MOEDA_FRETE, D.VL_FRETE_UNID_INT, "
                              "D.CD_MOEDA_SEGURO, D.VL_SEGURO_UNID_INT, D.IND_SUSP_PIS_COFINS "
                              "FROM ITEM_DSI_INS_MEN D INNER JOIN LOCAL_DESTINO L "
                              "ON D.CD_LOCAL_DESTINO = L.CD_LOCAL_DESTINO ")
                   + FILTRO_DOCUMENTO + QStringLiteral("ORDER BY D.ID_ITEM_DSI"),
               {idMicro, destino, insumo});
}

Sql SqlGradeNFAInsumoMensal(const QString& idMicro, const QString& insumo, const QString& destino)
{
    // Same shape as the DSI query, with the acquisition invoice's date, CFOP and supplier CNPJ in
    // the hidden columns.
    return Sql(QStringLiteral("SELECT D.ID_ITEM_NFA, D.CD_INT_INSUMO, L.NM_LOCAL_DESTINO, D.NR_NF_AQUIS, "
                              "D.NR_SERIE_NF_AQUIS, D.NR_ITEM_NF_AQUIS, D.QT_INSUMO_UNID_INS, D.CD_LOCAL_DESTINO, "
                              "D.DT_EMISS_NF_AQUIS, D.CD_CFOP_NF_AQUIS, D.NR_CNPJ_FORNECEDOR, D.IND_DL_288_67, "
                              "D.VL_INSUMO_UNID_EST, D.VL_INSUMO_UNID_INS, D.QT_INSUMO_UNID_EST "
                              "FROM ITEM_NFA_INS_MEN D INNER JOIN LOCAL_DESTINO L "
                              "ON D.CD_LOCAL_DESTINO = L.CD_LOCAL_DESTINO ")
                   + FILTRO_DOCUMENTO + QStringLiteral("ORDER BY D.ID_ITEM_NFA"),
               {idMicro, destino, insumo});
}

void RemoveDocumentosInsumoSemUso(ConexaoRef& cn, const QString& idMicro, const QString& insumo)
{
    // Whether a row exists is all that is asked; the totals themselves are not needed.
    Recordset rs;
    // When the query cannot be opened, the function returns before any delete, so a failed check
    // never removes documents.
    if (!AbreRecordset(cn,
                       Sql(QStringLiteral("SELECT CD_INT_INSUMO FROM TOT_INSUMO_CONSOLIDADO "
                                          "WHERE ID_VUT_MICRO = ? AND CD_INT_INSUMO = ? LIMIT 1"),
                           {idMicro, insumo}),
                       rs))
        return;
    // For example, if the code is still listed at destination 2 after its row at destination 1 was
    // deleted, the documents at destination 1 stay as well. They go only with the last listing,
    // and then the deletes below cover every destination of the code.
    if (rs.recordCount() != 0)
        return;
    // The DIs' values rows follow their DI through the cascade.
    for (const char* tabela : {"ITEM_DI_INS_MEN", "ITEM_DSI_INS_MEN", "ITEM_NFA_INS_MEN"})
        ExecutaSQL(cn, Sql(QStringLiteral("DELETE FROM %1 WHERE ID_VUT_MICRO = ? AND CD_INT_INSUMO = ?")
                               .arg(QLatin1String(tabela)),
                           {idMicro, insumo}));
}

} // namespace vut
