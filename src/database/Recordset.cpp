#include "database/Recordset.h"

namespace vut {

void Recordset::fecha()
{
    m_aberto = false;
    m_linhas.clear();
    m_campos = QSqlRecord();
    m_indices.clear();
    m_pos = 0;
}

void Recordset::preenche(QSqlRecord campos, QVector<QVector<QVariant>> linhas)
{
    m_campos = std::move(campos);
    m_linhas = std::move(linhas);
    m_indices.clear();
    m_pos = 0;
    m_aberto = true;
}

QVariant Recordset::campo(int indice) const
{
    if (eof() || m_pos < 0 || indice < 0 || indice >= m_campos.count())
        return {};
    return m_linhas.at(m_pos).at(indice);
}

int Recordset::indice(const QString& nome) const
{
    // A load reads the same few columns by name on every row; the record's own search compares
    // the name with each column in turn, so each name is searched for once.
    const auto achado = m_indices.constFind(nome);
    if (achado != m_indices.cend())
        return *achado;
    const int i = m_campos.indexOf(nome);
    if (i >= 0)
        m_indices.insert(nome, i);
    return i;
}

QVariant Recordset::campo(const QString& nome) const
{
    const int i = indice(nome);
    Q_ASSERT_X(i >= 0, "Recordset::campo", qPrintable(nome));
    return campo(i);
}

QString Recordset::texto(const QString& nome) const
{
    const QVariant v = campo(nome);
    return v.isNull() ? QString() : v.toString();
}

QString Recordset::texto(int indice) const
{
    const QVariant v = campo(indice);
    return v.isNull() ? QString() : v.toString();
}

bool Recordset::ehNulo(const QString& nome) const
{
    return campo(nome).isNull();
}

} // namespace vut
