#pragma once
// What the declaration assistant asks of the database: the list of stored declarations in a
// chosen order, and the removal of one declaration with everything under it.
#include "database/Conexao.h"
#include "database/Recordset.h"

#include <QAbstractTableModel>
#include <QString>

namespace vut {

// A column of the list: its caption, the field of the list query it shows, and its width in
// twips as the list was drawn for a small dialog font (the window scales them to its font).
struct ColunaListaDeclaracoes {
    const char* titulo;
    const char* campo;
    int larguraTwips;
};

inline constexpr int QTD_COLUNAS_LISTA = 8;
extern const ColunaListaDeclaracoes COLUNAS_LISTA_DECLARACOES[QTD_COLUNAS_LISTA];

// Columns 0 to 3 sort by the stored value behind them; the others cannot be sorted.
inline constexpr int QTD_COLUNAS_ORDENAVEIS = 4;

inline const QString ORDEM_AO_CARREGAR = QStringLiteral("ORDER BY vut.ID_VUT_MICRO DESC");
// After a delete or a copy the list comes back ascending.
inline const QString ORDEM_APOS_ALTERACAO = QStringLiteral("ORDER BY vut.ID_VUT_MICRO");
inline const QString DIRECAO_DESCENDENTE = QStringLiteral("DESC");
inline const QString DIRECAO_ASCENDENTE = QStringLiteral("ASC");

// The list query followed by `ordem` (one of the orders above or of OrdemPorColuna).
Sql ConsultaListaDeclaracoes(const QString& ordem);

// The order of a sortable column in a direction, built from fixed names only: empty for any
// other column or direction. The column names are qualified with the table, since a bare
// name would sort by the formatted text the list shows under the same name.
QString OrdemPorColuna(int coluna, const QString& direcao);

// A direction that is not descending becomes descending, a descending one ascending.
QString AlternaDirecao(const QString& direcao);

// The list as its view reads it: the rows of the list query's record set, served as they were
// read. A refill hands the view a new record set in one reset, so it costs the reading of the rows
// whatever their number, and the view keeps its selection model (a reset only clears what it
// held). The columns are those of COLUNAS_LISTA_DECLARACOES; sorting is the query's.
class ModeloListaDeclaracoes : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloListaDeclaracoes(QObject* pai = nullptr);

    // Takes the rows of a record set of the list query (closed or empty: no rows).
    void carrega(Recordset linhas);

    int rowCount(const QModelIndex& pai = QModelIndex()) const override;
    int columnCount(const QModelIndex& pai = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

private:
    Recordset m_linhas;
    int m_campos[QTD_COLUNAS_LISTA] = {}; // each list column's field in m_linhas, -1 for none
};

// Replaces the shared connection with a new one and removes the declaration in one
// transaction; the schema's cascades take every dependent row with it.
void EliminaDeclaracao(const QString& idVutMicro);

} // namespace vut
