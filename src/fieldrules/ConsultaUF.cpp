/*
 * Fills a name box from UNIDADE_FEDERATIVA whenever an entry of the code list is clicked. Click
 * calls LeNomeUF through the shared connection cn.
 */
#include "fieldrules/ConsultaUF.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "platform/CampoTexto.h"
#include "platform/Lista.h"

namespace vut {

bool LeNomeUF(ConexaoRef& conexao, const QString& codigo, QString& nome)
{
    int qtd = 0;
    // The code is bound as a parameter, not spliced into the text.
    vSQL = Sql(QStringLiteral("select NM_UF from UNIDADE_FEDERATIVA where CD_UF_DESTINO = ?"), {codigo});
    AbreRecordset(conexao, vSQL, recConsulta, &qtd);
    // With no row, nome keeps its earlier value.
    if (qtd == 0)
        return false;
    nome = recConsulta.texto(QStringLiteral("NM_UF"));
    recConsulta.fecha();
    return true;
}

namespace ConsultaUF {

void Click(plat::Lista* lista, plat::CampoTexto* nome)
{
    // An index below zero means no entry is chosen.
    if (lista->listIndex() < 0)
        return;
    QString nomeUF;
    if (LeNomeUF(cn, lista->texto(), nomeUF))
        nome->defineTexto(nomeUF);
}

void Aplica(plat::Lista* lista, plat::CampoTexto* nome)
{
    QObject::connect(lista, &plat::Lista::Click, lista, [lista, nome] { Click(lista, nome); });
}

} // namespace ConsultaUF
} // namespace vut
