/*
 * Shared steps of the individual window's invoice item entries: the item-number rule and its
 * free-number check, the writes of an item and its dependent rows, grid row formatting and the
 * grid's event family. Each write sets the global vHouveAlteracao before running its statements,
 * one by one through vSQL and the connection cn.
 */
#include "individual/EntradaItemNota.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "database/Recordset.h"
#include "declaration/EventosGrade.h"
#include "declaration/GradeColunas.h"
#include "declaration/NumeroItemNota.h"
#include "fieldrules/Convencoes.h"
#include "individual/Itens100NacionalIndividual.h"
#include "reference/SqlReferencia.h"

namespace vut {

ParametrosInteiro RegraNumeroItemNota(const QList<plat::Pagina>& paginas)
{
    return ParametrosInteiro::NumeroItem(msg::MAIOR_QUE_ZERO, paginas);
}

bool NumeroItemLivre(qint64 idNfs, const QString& numero, QWidget* campo, const QString* listado)
{
    // The number the listed row already carries passes even though it is stored, so an alter that
    // keeps its number is accepted. A null listado means a new item.
    if (listado && MesmoNumeroItem(numero, *listado))
        return true;
    if (!NumeroItemOcupado(idNfs, numero))
        return true;
    FalhaCampo(campo, msg::ITEM_JA_INCLUIDO);
    return false;
}

void InsereItemNota(qint64& id, const Sql& item, const std::function<QList<Sql>(qint64)>& dependentes)
{
    vHouveAlteracao = true;
    vSQL = item;
    ExecutaSQL(cn, vSQL);
    // The new key is read right after the insert and handed to dependentes, so the dependent rows
    // can reference it.
    id = cn->ultimoIdInserido();
    for (const Sql& escrita : dependentes(id)) {
        vSQL = escrita;
        ExecutaSQL(cn, vSQL);
    }
}

void AlteraItemNota(std::initializer_list<Sql> escritas)
{
    vHouveAlteracao = true;
    // Statements run in the order given.
    for (const Sql& escrita : escritas) {
        vSQL = escrita;
        ExecutaSQL(cn, vSQL);
    }
}

QStringList LinhaItemNota(const Recordset& rs, int colunas, int colunaNCM)
{
    return LinhaGradeTabulada(rs, colunas, colunaNCM, FormataNCM);
}

EventosGrade* LigaGradeItem(plat::Grade* grade, bool& focoGrade, std::function<void()> carregaLinha)
{
    DiferencasGrade diferencas;
    diferencas.focoGrade = &focoGrade;
    diferencas.carregaLinha = std::move(carregaLinha);
    return new EventosGrade(grade, diferencas);
}

} // namespace vut
