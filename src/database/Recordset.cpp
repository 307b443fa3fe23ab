#include "database/Recordset.h"

#include <charconv>

namespace vut {

void Recordset::fecha()
{
    m_aberto = false;
    m_valores.clear();
    m_qtdLinhas = 0;
    m_campos = QSqlRecord();
    m_colunas = 0;
    m_indices.clear();
    m_pos = 0;
}

void Recordset::preenche(QSqlRecord campos, QVector<QVariant> valores, qsizetype linhas)
{
    m_campos = std::move(campos);
    m_colunas = m_campos.count();
    m_valores = std::move(valores);
    m_qtdLinhas = linhas;
    m_indices.clear();
    m_pos = 0;
    m_aberto = true;
}

const QVariant& Recordset::valorNaLinha(qsizetype linha, int indice) const
{
    static const QVariant nulo;
    if (!m_aberto || linha < 0 || linha >= m_qtdLinhas || indice < 0 || indice >= m_colunas)
        return nulo;
    return m_valores.at(linha * m_colunas + indice);
}

QVariant Recordset::campo(int indice) const
{
    return valor(indice);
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

int Recordset::indiceExistente(const QString& nome) const
{
    const int i = indice(nome);
    Q_ASSERT_X(i >= 0, "Recordset::campo", qPrintable(nome));
    return i;
}

QVariant Recordset::campo(const QString& nome) const
{
    return valor(indiceExistente(nome));
}

QString Recordset::texto(const QString& nome) const
{
    return texto(indiceExistente(nome));
}

QString Recordset::texto(int indice) const
{
    return textoNaLinha(m_pos, indice);
}

QString Recordset::textoNaLinha(qsizetype linha, int indice) const
{
    // Most columns come as text: shared as they are, without a conversion. A null text column
    // holds a null string, the same empty text the null check below gives.
    const QVariant& v = valorNaLinha(linha, indice);
    switch (v.typeId()) {
    case QMetaType::QString:
        return *static_cast<const QString*>(v.constData());
    case QMetaType::LongLong:
        // Keys and counts, on every row: written as QString::number writes them (plain digits
        // and a minus sign), without the variant's conversion and the locale's formatting.
        if (!v.isNull()) {
            char digitos[24];
            const auto fim = std::to_chars(digitos, digitos + sizeof digitos, *static_cast<const qlonglong*>(v.constData()));
            return QString::fromLatin1(digitos, fim.ptr - digitos);
        }
        return QString();
    default:
        return v.isNull() ? QString() : v.toString();
    }
}

bool Recordset::ehNulo(const QString& nome) const
{
    return valor(indiceExistente(nome)).isNull();
}

} // namespace vut
