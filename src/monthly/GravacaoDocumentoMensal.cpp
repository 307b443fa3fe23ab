#include "monthly/GravacaoDocumentoMensal.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace vut {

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
    // Painting only: user input waits until the alter has ended.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    p.conclui();
}

void InsereImport288DI(const Import288DI& d)
{
    vSQL = Sql(d.insercao, QVariantList{d.idDI->toLongLong()} + d.valores());
    ExecutaSQL(cn, vSQL);
    LeChaveIncluida({d.tabela, "id_item_imp_288", "IdItemI288", d.registroChave, d.idI288});
}

void GravaImport288DI(const Import288DI& d, bool comValores)
{
    const qint64 di = d.idDI->toLongLong();
    if (!comValores) {
        vSQL = Sql(d.exclusao, {di});
        ExecutaSQL(cn, vSQL);
        return;
    }
    *d.existe = Recordset();
    vSQL = Sql(d.consulta, {di});
    if (AbreRecordset(cn, vSQL, *d.existe)) {
        if (d.existe->eof()) {
            InsereImport288DI(d);
        } else {
            *d.idI288 = d.existe->texto(QStringLiteral("ID_ITEM_IMP_288"));
            vSQL = Sql(d.alteracao, d.valores() << d.idI288->toLongLong());
            ExecutaSQL(cn, vSQL);
        }
    }
    d.existe->fecha();
}

} // namespace vut
