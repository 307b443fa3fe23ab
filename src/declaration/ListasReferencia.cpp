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
    const int texto = rs.indice(colunaTexto);
    const int chave = rs.indice(colunaChave);
    Q_ASSERT_X(texto >= 0 && chave >= 0, "EncheListaComChaves", qPrintable(colunaTexto + u' ' + colunaChave));
    for (; !rs.eof(); rs.moveNext()) {
        lista->addItem(rs.texto(texto));
        lista->setItemData(lista->newIndex(), rs.texto(chave).toLongLong());
    }
    vControleCombo = false;
}

} // namespace vut
