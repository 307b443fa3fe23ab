#include "declaration/ListasReferencia.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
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

} // namespace vut
