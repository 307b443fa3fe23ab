#include "declaration/ListasReferencia.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "database/Recordset.h"
#include "platform/Lista.h"

namespace vut {

void CarregaUnidadesMedida(const QList<plat::Lista*>& listas)
{
    vSQL = Sql(QStringLiteral("SELECT * FROM UNIDADE_MEDIDA ORDER BY NM_MEDIDA"));
    AbreRecordset(cn, vSQL, recConsulta);
    for (; !recConsulta.eof(); recConsulta.moveNext()) {
        const QString nome = recConsulta.texto(QStringLiteral("NM_MEDIDA"));
        for (plat::Lista* lista : listas)
            lista->addItem(nome);
    }
    recConsulta.fecha();
}

void EncheListaComChaves(plat::Lista* lista, Recordset& rs, const QString& colunaTexto, const QString& colunaChave,
                         bool& vControleCombo)
{
    vControleCombo = true;
    for (; !rs.eof(); rs.moveNext()) {
        lista->addItem(rs.texto(colunaTexto));
        lista->setItemData(lista->newIndex(), rs.texto(colunaChave).toLongLong());
    }
    vControleCombo = false;
}

} // namespace vut
