#pragma once
// Insumo documents of a monthly declaration (DI with its values row, DSI, NF de aquisição)
// written straight into the open connection, and read back, for the tests of the pages that
// list them or take them away.
#include "core/Estado.h"
#include "database/AcessoDados.h"

#include <QMap>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

namespace insumoteste {

// A document's columns by name.
using Campos = QMap<QString, QVariant>;

inline const char* const TABELAS_DOCUMENTO[] = {"ITEM_DI_INS_MEN", "ITEM_DSI_INS_MEN", "ITEM_NFA_INS_MEN"};
inline const char* const SIGLAS_DOCUMENTO[] = {"DI", "DSI", "NF"};

inline qint64 Insere(const QString& tabela, const Campos& campos)
{
    QStringList marcas;
    for (qsizetype i = 0; i < campos.size(); ++i)
        marcas << QStringLiteral("?");
    vut::ExecutaSQL(vut::cn, vut::Sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                          .arg(tabela, campos.keys().join(QLatin1Char(',')), marcas.join(QLatin1Char(','))),
                                      campos.values()));
    return vut::cn->ultimoIdInserido();
}

// A document of the kind (0 DI, 1 DSI, 2 NF) for the insumo code at the destination code, with
// `outros` as its other columns; returns its key. A DI gets a values row with `valores` unless
// that is empty.
inline qint64 ArmazenaDocumento(int tipo, const QString& id, const QString& insumo, const QString& destino,
                                Campos outros = {},
                                const Campos& valores = {{QStringLiteral("CD_MOEDA_NEG"), QStringLiteral("220")}})
{
    outros[QStringLiteral("ID_VUT_MICRO")] = id;
    outros[QStringLiteral("CD_INT_INSUMO")] = insumo;
    outros[QStringLiteral("CD_LOCAL_DESTINO")] = destino;
    const qint64 chave = Insere(QLatin1String(TABELAS_DOCUMENTO[tipo]), outros);
    if (tipo == 0 && !valores.isEmpty()) {
        Campos v = valores;
        v[QStringLiteral("ID_ITEM_DI")] = chave;
        Insere(QStringLiteral("ITEM_IMPORT_288_INS_MEN"), v);
    }
    return chave;
}

// One document of each kind.
inline void ArmazenaDocumentos(const QString& id, const QString& insumo, const QString& destino)
{
    for (int tipo = 0; tipo < 3; ++tipo)
        ArmazenaDocumento(tipo, id, insumo, destino);
}

// The declaration's documents as kind|code|destination, DIs, DSIs then NFs, each kind sorted;
// then its DIs' values rows as 288|code, and any values row left without its DI as 288|-.
// Read through `db`, the shared connection unless another is given.
inline QStringList DocumentosArmazenados(const QString& id, const QSqlDatabase& db = vut::cn->db())
{
    QStringList consultas;
    for (int tipo = 0; tipo < 3; ++tipo)
        consultas << QStringLiteral("SELECT '%1|' || CD_INT_INSUMO || '|' || CD_LOCAL_DESTINO FROM %2 "
                                    "WHERE ID_VUT_MICRO = :id ORDER BY 1")
                         .arg(QLatin1String(SIGLAS_DOCUMENTO[tipo]), QLatin1String(TABELAS_DOCUMENTO[tipo]));
    consultas << QStringLiteral("SELECT '288|' || IFNULL(D.CD_INT_INSUMO, '-') FROM ITEM_IMPORT_288_INS_MEN M "
                                "LEFT JOIN ITEM_DI_INS_MEN D ON D.ID_ITEM_DI = M.ID_ITEM_DI "
                                "WHERE D.ID_VUT_MICRO = :id OR D.ID_ITEM_DI IS NULL ORDER BY 1");
    QStringList r;
    for (const QString& sql : consultas) {
        QSqlQuery q(db);
        q.prepare(sql);
        q.bindValue(QStringLiteral(":id"), id);
        if (!q.exec())
            qFatal("query failed: %s", qPrintable(sql));
        while (q.next())
            r << q.value(0).toString();
    }
    return r;
}

} // namespace insumoteste
