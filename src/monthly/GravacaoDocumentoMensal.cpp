/*
 * Runs the shared include and alter of a monthly document, and keeps a DI's Decreto-Lei 288/67 row
 * in step with the DI. Both flows work through the window's globals: each statement is built into
 * vSQL and run on cn, and vHouveAlteracao is raised before any write. An include reads its new key
 * back as the table's highest right after its insert, so nothing else may insert into that table
 * in between. The 288 helpers bind the DI's key, so they run after the DI's own row is written.
 */
#include "monthly/GravacaoDocumentoMensal.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Opcoes.h"
#include "platform/RetencaoSaida.h"


namespace vut {

// The record set is reset before opening, so a failed open leaves no stale row to read. It is
// closed on every path.
void LeChaveIncluida(const ChaveIncluida& c)
{
    *c.registro = Recordset();
    vSQL = Sql(QStringLiteral("select max(%1) as %2 from %3")
                   .arg(QLatin1String(c.coluna), QLatin1String(c.apelido), QLatin1String(c.tabela)));
    if (AbreRecordset(cn, vSQL, *c.registro) && !c.registro->eof())
        *c.chave = c.registro->texto(QLatin1String(c.apelido));
    c.registro->fecha();
}

void IncluiDocumento(Recordset& existe, const InclusaoDocumento& p)
{
    if (!p.valida())
        return;
    // The duplicate query runs first because it is what opens `existe`; estaAberto is read only
    // after it.
    const bool repetida = p.repetida();
    const bool abriu = existe.estaAberto();
    if (repetida) {
        p.falhaRepetida();
    } else if (abriu) {
        vHouveAlteracao = true;
        vSQL = p.insercao();
        ExecutaSQL(cn, vSQL);
        LeChaveIncluida(p.chave);
        if (p.depoisDaChave)
            p.depoisDaChave();
        p.recarrega();
        p.limpa();
    }
    existe.fecha();
}

void AlteraDocumento(Recordset& existe, const AlteracaoDocumento& p)
{
    if (!p.valida())
        return;
    // An unchanged identity skips the query and goes straight to the alter. Only a found row stops
    // it.
    if (p.mudou()) {
        const bool repetida = p.repetida();
        existe.fecha();
        if (repetida) {
            p.falhaRepetida();
            return;
        }
    }

    vHouveAlteracao = true;
    vSQL = p.alteracao();
    ExecutaSQL(cn, vSQL);
    if (p.depoisDaAlteracao)
        p.depoisDaAlteracao();

    p.recarrega();
    // The reloaded grid painted before the alter concludes.
    plat::RepintaNoPasso();
    p.conclui();
}

namespace {

QString Tabela288(const Import288DI& d) { return QLatin1String(d.tabela); }

bool Pedida(const Import288DI& d)
{
    for (const plat::CaixaMarcacao* c : d.caixas)
        if (c->value() == plat::MARCADO)
            return true;
    return false;
}

void Insere(frmVUTmensalNovo& janela, const Import288DI& d)
{
    // One marker for id_item_di plus one per column. For colunas {a, b} this gives "( id_item_di,
    // a, b ) Values ( ?, ?, ? )", with the DI's key bound first and then valores in column order.
    const QStringList marcas(d.colunas.size() + 1, QStringLiteral("?"));
    vSQL = Sql(QStringLiteral("Insert into %1 ( id_item_di, %2 ) Values ( %3 )")
                   .arg(Tabela288(d), d.colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
               QVariantList{d.idDI->toLongLong()} + d.valores());
    ExecutaSQL(cn, vSQL);
    LeChaveIncluida({d.tabela, "id_item_imp_288", "IdItemI288", &janela.recValorItemImp288, d.idI288});
}

} // namespace

void Import288DIIncluida(frmVUTmensalNovo& janela, const Import288DI& d)
{
    if (Pedida(d))
        Insere(janela, d);
    else
        d.idI288->clear();
}

void Import288DIAlterada(frmVUTmensalNovo& janela, const Import288DI& d)
{
    const qint64 di = d.idDI->toLongLong();
    // With no box ticked, every row of this DI in the table is deleted.
    if (!Pedida(d)) {
        vSQL = Sql(QStringLiteral("DELETE FROM %1 WHERE ID_ITEM_DI = ?").arg(Tabela288(d).toUpper()), {di});
        ExecutaSQL(cn, vSQL);
        return;
    }
    Recordset& existe = janela.recExiste;
    existe = Recordset();
    vSQL = Sql(QStringLiteral("SELECT ID_ITEM_IMP_288 FROM %1 WHERE ID_ITEM_DI = ?").arg(Tabela288(d).toUpper()), {di});
    // If the lookup fails to open, nothing is written or deleted.
    if (AbreRecordset(cn, vSQL, existe)) {
        if (existe.eof()) {
            Insere(janela, d);
        } else {
            *d.idI288 = existe.texto(QStringLiteral("ID_ITEM_IMP_288"));
            QStringList pares;
            for (const QString& c : d.colunas)
                pares << c + QStringLiteral(" = ?");
            vSQL = Sql(QStringLiteral("Update %1 set %2 Where id_item_imp_288 = ?")
                           .arg(Tabela288(d), pares.join(QStringLiteral(", "))),
                       d.valores() << d.idI288->toLongLong());
            ExecutaSQL(cn, vSQL);
        }
    }
    existe.fecha();
}

} // namespace vut
