#pragma once
// The total quantity of an insumo for the whole declaration, in its statistical unit: a 9,5
// decimal field whose value has a table row of its own per declaration and insumo code,
// written the moment the field is left (inside the window's open transaction), not by an
// include or alter. The field's entry and leave checks are the decimal rule's; the window's
// array runs them and calls the write only for a value they accepted.
#include "fieldrules/CampoDecimal.h"

#include <QString>

#include <functional>

namespace plat { class CampoTexto; class Lista; }

namespace vut {

struct ParametrosQuantidadeTotalInsumo {
    plat::CampoTexto* campo = nullptr;
    // The insumo selector: its trimmed text is the insumo code.
    plat::Lista* seletor = nullptr;
    // Whether the write needs a chosen entry of the selector.
    bool exigeSelecao = true;
    // The table with its declaration key, insumo code and quantity columns.
    QString tabela;
    QString colunaDeclaracao;
    QString colunaInsumo;
    QString colunaQuantidade;
    // The row's code matched without regard to letter case (the individual window's rule for
    // insumo codes), so one insumo keeps one total whatever spelling its item rows hold.
    bool codigoSemCaixa = false;
    // The open declaration's key.
    std::function<QString()> declaracao;
    // Rows the insumo choice found for the declaration and the insumo (0: none yet).
    qint16* existe = nullptr;
    // The field's text as the insumo choice loaded it.
    const QString* instantaneo = nullptr;
    QString mensagemZero;

    // The decimal rule of the field: 9,5 shown "###,###,##0.00000", zero refused with
    // mensagemZero. The window adds its pages, its emptying and its loading flag.
    ParametrosDecimal decimal() const;
};

namespace CampoQuantidadeTotalInsumo {
// The write of a value the leave checks accepted: with the selection guard met, one statement,
// an update of the existing row or the insert of the first (the existence flag then 1); the
// quantity as "0.00000" with a comma, an empty field giving the empty text. The snapshot stays.
void Grava(const ParametrosQuantidadeTotalInsumo& p);
// The field's text differs from the snapshot: the declaration has a pending change.
bool Alterado(const ParametrosQuantidadeTotalInsumo& p);
} // namespace CampoQuantidadeTotalInsumo

} // namespace vut
