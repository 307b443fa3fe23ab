#pragma once
#include <QHash>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVector>

namespace vut {

// A static, read-only record set: every row is fetched when it opens, so the row count
// is exact and the caller moves freely through the rows, as the grid loads need.
class Recordset {
public:
    bool estaAberto() const { return m_aberto; }
    void fecha();

    int recordCount() const { return int(m_qtdLinhas); }
    bool eof() const { return !m_aberto || m_pos >= m_qtdLinhas; }
    bool bof() const { return !m_aberto || m_pos < 0 || m_qtdLinhas == 0; }
    void moveFirst() { m_pos = 0; }
    void moveLast() { m_pos = m_qtdLinhas - 1; }
    void moveNext() { if (m_pos < m_qtdLinhas) ++m_pos; }
    void movePrevious() { if (m_pos >= 0) --m_pos; }
    // 1-based position of the current row, as the grids count it.
    int absolutePosition() const { return int(m_pos) + 1; }
    void setAbsolutePosition(int pos) { m_pos = pos - 1; }

    int fieldCount() const { return m_colunas; }
    QString fieldName(int i) const { return m_campos.fieldName(i); }

    // Value of a field of the current row; names ignore case, as the database's do.
    QVariant campo(const QString& nome) const;
    QVariant campo(int indice) const;
    // The same as text; a null value reads as empty text.
    QString texto(const QString& nome) const;
    QString texto(int indice) const;
    // A field of any row (0-based) as text, the current row left where it is: a model that
    // serves its rows to a view reads them in any order.
    QString textoNaLinha(qsizetype linha, int indice) const;
    bool ehNulo(const QString& nome) const;
    // Position of a field, -1 for none: a load that reads many rows looks its names up once.
    int indice(const QString& nome) const;

    // Filled by AbreRecordset: the rows' values one after the other, fieldCount() to a row.
    void preenche(QSqlRecord campos, QVector<QVariant> valores, qsizetype linhas);

private:
    const QVariant& valor(int indice) const { return valorNaLinha(m_pos, indice); }
    const QVariant& valorNaLinha(qsizetype linha, int indice) const;
    int indiceExistente(const QString& nome) const;

    bool m_aberto = false;
    QSqlRecord m_campos;
    int m_colunas = 0;
    QVector<QVariant> m_valores;
    qsizetype m_qtdLinhas = 0;
    qsizetype m_pos = 0;
    mutable QHash<QString, int> m_indices; // names already found in m_campos
};

} // namespace vut
