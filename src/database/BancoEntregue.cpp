/*
 * Builds a new SQLite database file from the schema kept as a resource. ComandosDoEsquema reads
 * that text and splits it into statements. CriaBancoEntregue refuses a path that already exists,
 * runs every statement in one transaction on a connection of its own, then unregisters that
 * connection and deletes the file on any failure.
 */
#include "database/BancoEntregue.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

static void iniciaRecursos()
{
    // The schema lives in a static library: its resources must be pulled in by name.
    Q_INIT_RESOURCE(database);
}

namespace vut {

QStringList ComandosDoEsquema()
{
    iniciaRecursos();
    QFile arquivo(QStringLiteral(":/database/schema.sql"));
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    const QString texto = QString::fromUtf8(arquivo.readAll());
    QStringList comandos;
    // Statements end with ';' at the end of a line; comment lines are dropped.
    QString atual;
    for (const QString& linha : texto.split(QLatin1Char('\n'))) {
        const QString limpa = linha.trimmed();
        if (limpa.startsWith(QLatin1String("--")) || limpa.isEmpty())
            continue;
        atual += linha + QLatin1Char('\n');
        if (limpa.endsWith(QLatin1Char(';'))) {
            // chopped(1) drops the closing ';'. A ';' in the middle of a line does not end a
            // statement.
            comandos.append(atual.trimmed().chopped(1));
            atual.clear();
        }
    }
    // A last statement with no ';' is still kept.
    if (!atual.trimmed().isEmpty())
        comandos.append(atual.trimmed());
    return comandos;
}

bool CriaBancoEntregue(const QString& caminho, QString* erro)
{
    if (QFileInfo::exists(caminho)) {
        if (erro)
            *erro = QStringLiteral("already exists: ") + caminho;
        return false;
    }
    const QString nome = QStringLiteral("vut_cria_banco");
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        db.setDatabaseName(caminho);
        ok = db.open();
        QSqlQuery q(db);
        const QStringList comandos = ComandosDoEsquema();
        // An empty statement list (unreadable resource) counts as failure, so no empty database is
        // left behind.
        ok = ok && !comandos.isEmpty() && db.transaction();
        for (const QString& comando : comandos) {
            if (!ok)
                break;
            if (!q.exec(comando)) {
                ok = false;
                if (erro)
                    *erro = q.lastError().text() + QStringLiteral("\n") + comando;
            }
        }
        ok = ok && db.commit();
        db.close();
    }
    // Runs after the block has destroyed db and q, since Qt warns about removing a connection that
    // is still in use.
    QSqlDatabase::removeDatabase(nome);
    if (!ok)
        QFile::remove(caminho);
    return ok;
}

} // namespace vut
