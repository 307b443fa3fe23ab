#include "declaration/GradeColunas.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "database/Recordset.h"
#include "platform/Grade.h"

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

namespace vut {

void ConfiguraGradeColunas(plat::Grade* grade, std::span<const ColunaGrade> colunas)
{
    const int n = int(colunas.size());
    grade->setCols(n);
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
    for (int c = 0; c < n; ++c)
        if (colunas[c].amostra)
            grade->defineTextoMaisLargo(c, QString::fromUtf8(colunas[c].amostra));
}

int CarregaGradeColunas(plat::Grade* grade, const Sql& consulta, std::span<const ColunaGrade> colunas,
                        const std::function<void(int coluna, QString& texto)>& formata)
{
    grade->setRows(1);
    // A visible column of numbers or codes widens to the longest text loaded into it, so no
    // number is cut short; without rows it falls back to its own width. A column of names keeps
    // its share of the grid's width and gives a longer name in its tooltip.
    QStringList maisLargos(colunas.size());
    for (int c = 0; c < int(colunas.size()); ++c)
        if (colunas[c].amostra)
            maisLargos[c] = QString::fromUtf8(colunas[c].amostra);
    const auto ajustaLarguras = [&] {
        for (int c = 0; c < int(colunas.size()); ++c) {
            if (colunas[c].largura <= 0)
                continue;
            const QString& maisLargo = maisLargos.at(c);
            const bool nomes = std::any_of(maisLargo.begin(), maisLargo.end(), [](QChar ch) { return ch.isLetter(); });
            grade->defineTextoMaisLargo(c, nomes && colunas[c].amostra ? QString::fromUtf8(colunas[c].amostra)
                                           : nomes                    ? QString()
                                                                      : maisLargo);
        }
    };
    Recordset rs;
    if (!AbreRecordset(cn, consulta, rs)) {
        ajustaLarguras();
        return 0;
    }
    const QFontMetrics medidas = grade->fontMetrics();
    QList<int> larguras(colunas.size());
    for (int c = 0; c < int(colunas.size()); ++c)
        larguras[c] = medidas.horizontalAdvance(maisLargos.at(c));
    QList<QStringList> linhasLidas;
    for (; !rs.eof(); rs.moveNext()) {
        QStringList celulas;
        celulas.reserve(colunas.size());
        for (int c = 0; c < int(colunas.size()); ++c) {
            QString texto = colunas[c].campo ? rs.texto(QString::fromLatin1(colunas[c].campo)) : QString();
            if (formata)
                formata(c, texto);
            // Only the visible columns widen to their texts.
            if (colunas[c].largura > 0) {
                const int largura = medidas.horizontalAdvance(texto);
                if (largura > larguras.at(c)) {
                    larguras[c] = largura;
                    maisLargos[c] = texto;
                }
            }
            celulas << texto;
        }
        linhasLidas << celulas;
    }
    grade->addItems(linhasLidas);
    const int linhas = int(linhasLidas.size());
    ajustaLarguras();
    if (linhas > 0)
        grade->setRow(1);
    return linhas;
}

QStringList LinhaGradeTabulada(const Recordset& rs, int colunas, int colunaFormatada, QString (*formata)(const QString&))
{
    QStringList celulas;
    celulas.reserve(colunas);
    celulas << QString();
    for (int c = 1; c < colunas; ++c) {
        const QString valor = rs.texto(c - 1);
        celulas << (c == colunaFormatada && formata ? formata(valor) : valor);
    }
    return celulas;
}

} // namespace vut
