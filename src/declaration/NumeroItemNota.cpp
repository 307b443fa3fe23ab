#include "declaration/NumeroItemNota.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "database/Recordset.h"

namespace vut {

bool MesmoNumeroItem(const QString& a, const QString& b)
{
    const QString ta = a.trimmed();
    const QString tb = b.trimmed();
    bool okA = false;
    bool okB = false;
    const qulonglong na = ta.toULongLong(&okA);
    const qulonglong nb = tb.toULongLong(&okB);
    if (okA && okB)
        return na == nb;
    return ta == tb;
}

bool NumeroItemOcupado(qint64 idNfs, const QString& numero)
{
    // Every number of the invoice is read and compared here: the stored forms differ by page,
    // so no comparison of texts in the statement would find them all.
    Recordset rs;
    AbreRecordset(cn, Sql(QStringLiteral("SELECT NR_ITEM_NF_SAIDA FROM ITEM_NFS WHERE ID_NFS = ?"), {idNfs}), rs);
    for (; !rs.eof(); rs.moveNext()) {
        if (MesmoNumeroItem(rs.texto(0), numero))
            return true;
    }
    return false;
}

} // namespace vut
