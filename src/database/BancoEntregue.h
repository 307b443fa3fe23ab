#pragma once
#include <QString>
#include <QStringList>

namespace vut {
// Makes the database file delivered with the program: every table, the fixed rows and the
// view. Only the build runs this; the program itself never creates a table.
bool CriaBancoEntregue(const QString& caminho, QString* erro = nullptr);
// The statements of the schema, in order.
QStringList ComandosDoEsquema();
} // namespace vut
