/*
 * Lays out and fills grids from a ColunaGrade table. ConfiguraGradeColunas sets the count, widths,
 * captions, alignments and kinds. CarregaGradeColunas runs a query and fills one row per record,
 * reading each field by its column name. LinhaGradeTabulada instead builds a row by query
 * position. Destination columns go through DefineTipoColuna, which gives the grid the DESTINOS
 * names.
 */
#include "declaration/GradeColunas.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "database/Recordset.h"
#include "platform/Grade.h"

#include <QStringList>

namespace vut {

void ConfiguraGradeColunas(plat::Grade* grade, std::span<const ColunaGrade> colunas)
{
    const int n = int(colunas.size());
    grade->setCols(n);
    // Clearing before cutting back to row 1 also empties old captions that the new table might not
    // overwrite.
    grade->clear();
    grade->setRows(1);
    for (int c = 0; c < n; ++c)
        grade->setColWidth(c, colunas[c].largura);
    grade->setRow(0);
    // Every column gets its caption, an empty one too: a column without one would show the
    // view's own numbering.
    for (int c = 0; c < n; ++c)
        grade->setTextMatrix(0, c, colunas[c].titulo ? QString::fromUtf8(colunas[c].titulo) : QString());
    for (int c = 0; c < n; ++c)
        if (colunas[c].alinhamento != 0)
            grade->setColAlignment(c, colunas[c].alinhamento);
    for (int c = 0; c < n; ++c) {
        DefineTipoColuna(grade, c, colunas[c].tipo);
        if (colunas[c].amostra)
            grade->defineTextoMaisLargo(c, QString::fromUtf8(colunas[c].amostra));
    }
}

void DefineColunaDestino(plat::Grade* grade, int c)
{
    QStringList destinos;
    for (const char* destino : DESTINOS)
        destinos << QString::fromUtf8(destino);
    grade->defineDestinos(c, destinos);
}

void DefineTipoColuna(plat::Grade* grade, int c, plat::TipoColuna tipo)
{
    if (tipo == plat::TipoColuna::Destino)
        DefineColunaDestino(grade, c);
    else
        grade->defineTipoColuna(c, tipo);
}

int CarregaGradeColunas(plat::Grade* grade, const Sql& consulta, std::span<const ColunaGrade> colunas,
                        const std::function<void(int coluna, QString& texto)>& formata)
{
    grade->setRows(1);
    // The grid itself widens its number and code columns to their longest texts.
    Recordset rs;
    // A failed query leaves only the title row and returns 0.
    if (!AbreRecordset(cn, consulta, rs))
        return 0;
    QList<QStringList> linhasLidas;
    for (; !rs.eof(); rs.moveNext()) {
        QStringList celulas;
        celulas.reserve(colunas.size());
        for (int c = 0; c < int(colunas.size()); ++c) {
            // A column with no campo starts empty but still goes through formata, which may fill
            // it.
            QString texto = colunas[c].campo ? rs.texto(QString::fromLatin1(colunas[c].campo)) : QString();
            if (formata)
                formata(c, texto);
            celulas << texto;
        }
        linhasLidas << celulas;
    }
    grade->addItems(linhasLidas);
    const int linhas = int(linhasLidas.size());
    if (linhas > 0)
        grade->setRow(1);
    return linhas;
}

QStringList LinhaGradeTabulada(const Recordset& rs, int colunas, int colunaFormatada, QString (*formata)(const QString&))
{
    QStringList celulas;
    celulas.reserve(colunas);
    // Column 0 is the empty selector; with colunas 4, query columns 0, 1 and 2 fill grid columns
    // 1, 2 and 3.
    celulas << QString();
    for (int c = 1; c < colunas; ++c) {
        const QString valor = rs.texto(c - 1);
        // The default colunaFormatada of -1 never matches, and a null formata leaves every value
        // as read.
        celulas << (c == colunaFormatada && formata ? formata(valor) : valor);
    }
    return celulas;
}

} // namespace vut
