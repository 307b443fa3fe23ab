/*
 * Fills unit-of-measure lists and keyed lists from queries. CarregaUnidadesMedida reads the
 * UNIDADE_MEDIDA names. For a given declaration it then adds the units that the declaration's
 * items and insumos use (and, when mensal, its destinations) whose ChaveUnidade matches no name
 * already present, and every list gets the same names in the same order. EncheListaComChaves adds
 * one entry per record with its key as item data, keeping the combo flag raised meanwhile.
 */
#include "declaration/ListasReferencia.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "database/Recordset.h"
#include "platform/Lista.h"
#include "reference/UnidadeMedida.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

namespace vut {

namespace {

// mensal reads the monthly item, destination and insumo tables; otherwise units come through the
// output invoices' items and insumos. UNION drops repeated names.
Sql sqlUnidadesDaDeclaracao(const QString& idMicro, bool mensal)
{
    if (mensal)
        return Sql(QStringLiteral("SELECT NM_UNID_MED_PROD FROM ITEM_VUT_MEN WHERE ID_VUT_MICRO = ? "
                                  "UNION SELECT d.NM_UNID_MED_DEST FROM ITEM_VUT_MEN i "
                                  "JOIN DESTINO_ITEM_VUT_MEN d ON d.ID_ITEM_VUT = i.ID_ITEM_VUT WHERE i.ID_VUT_MICRO = ? "
                                  "UNION SELECT s.NM_UNID_MED_INSUMO FROM ITEM_VUT_MEN i "
                                  "JOIN INSUMO_ITEM_VUT_MEN s ON s.ID_ITEM_VUT = i.ID_ITEM_VUT WHERE i.ID_VUT_MICRO = ?"),
                   {idMicro, idMicro, idMicro});
    return Sql(QStringLiteral("SELECT i.NM_UNID_MED_PROD FROM NOTA_FISCAL_SAIDA n JOIN ITEM_NFS i ON i.ID_NFS = n.ID_NFS "
                              "WHERE n.ID_VUT_MICRO = ? "
                              "UNION SELECT s.NM_UNID_MED_INSUMO FROM NOTA_FISCAL_SAIDA n "
                              "JOIN ITEM_NFS i ON i.ID_NFS = n.ID_NFS JOIN INSUMO_ITEM_NFS s ON s.ID_ITEM = i.ID_ITEM "
                              "WHERE n.ID_VUT_MICRO = ?"),
               {idMicro, idMicro});
}

} // namespace

void CarregaUnidadesMedida(const QList<plat::Lista*>& listas, const QString& idMicro, bool mensal)
{
    vSQL = Sql(QStringLiteral("SELECT * FROM UNIDADE_MEDIDA ORDER BY NM_MEDIDA"));
    AbreRecordset(cn, vSQL, recConsulta);
    QStringList nomes;
    nomes.reserve(recConsulta.recordCount());
    for (; !recConsulta.eof(); recConsulta.moveNext())
        nomes << recConsulta.texto(QStringLiteral("NM_MEDIDA"));
    recConsulta.fecha();

    // An empty idMicro gives only the table's units.
    if (!idMicro.isEmpty()) {
        QSet<QString> chaves;
        for (const QString& nome : std::as_const(nomes))
            chaves.insert(ChaveUnidade(nome));
        vSQL = sqlUnidadesDaDeclaracao(idMicro, mensal);
        AbreRecordset(cn, vSQL, recConsulta);
        for (; !recConsulta.eof(); recConsulta.moveNext()) {
            const QString nome = recConsulta.texto(0);
            const QString chave = ChaveUnidade(nome);
            // A name with an empty key, or a unit already present under another spelling, is
            // skipped; its key is then recorded, so a unit is added once.
            if (chave.isEmpty() || chaves.contains(chave))
                continue;
            chaves.insert(chave);
            // Inserted at its sorted place by QString comparison among the names gathered so far.
            nomes.insert(std::lower_bound(nomes.cbegin(), nomes.cend(), nome) - nomes.cbegin(), nome);
        }
        recConsulta.fecha();
    }

    // Names form the outer loop, so every list receives each name in the same order.
    for (const QString& nome : std::as_const(nomes))
        for (plat::Lista* lista : listas)
            lista->addItem(nome);
}


void EncheListaComChaves(plat::Lista* lista, Recordset& rs, const QString& colunaTexto, const QString& colunaChave,
                         bool& vControleCombo)
{
    // Raised only while entries are added, and set false at the end.
    vControleCombo = true;
    const int texto = rs.indice(colunaTexto);
    const int chave = rs.indice(colunaChave);
    // Both columns must exist in rs; the check runs only where Q_ASSERT is active.
    Q_ASSERT_X(texto >= 0 && chave >= 0, "EncheListaComChaves", qPrintable(colunaTexto + u' ' + colunaChave));
    for (; !rs.eof(); rs.moveNext()) {
        lista->addItem(rs.texto(texto));
        // toLongLong gives 0 for a key that is empty or not numeric.
        lista->setItemData(lista->newIndex(), rs.texto(chave).toLongLong());
    }
    vControleCombo = false;
}

} // namespace vut
