#pragma once
// The head of an item entry of the individual window's pages: item number, NCM with its
// description, product code with its name, commercial unit. Each page checks it alike, in
// this order and with these messages, before its own fields; how a failure is shown (the pages
// brought forward) stays the page's.
#include "fieldrules/CampoInteiro.h"

#include <QString>

#include <functional>

class QWidget;
namespace plat { class CampoMascarado; class CampoTexto; class Lista; }

namespace vut {

namespace msg {
inline const QString ITEM_VAZIO_NOTA = QStringLiteral("O campo item deve ser preenchido.");
inline const QString NCM_VAZIO_NOTA = QStringLiteral("O campo número da NCM deve ser preenchido.");
inline const QString NCM_INVALIDO_NOTA = QStringLiteral("O campo número da NCM não possui um código válido.");
inline const QString PRODUTO_VAZIO_NOTA = QStringLiteral("O campo código do produto deve ser selecionado.");
inline const QString PRODUTO_INVALIDO_NOTA = QStringLiteral("O campo código do Produto não possui um código válido.");
inline const QString UNIDADE_VAZIA_NOTA = QStringLiteral("O campo unidade de medida comercial deve ser selecionado.");
} // namespace msg

struct CabecaItemNota {
    plat::CampoTexto* item;
    plat::CampoMascarado* ncm;
    QWidget* botaoNCM;
    plat::CampoTexto* descricaoNCM; // empty: the NCM was not found
    plat::CampoTexto* codigo;
    QWidget* botaoCodigo;
    plat::CampoTexto* descricao;    // receives the stored name of the code
    plat::Lista* unidade;
    QString idMicro; // the declaration, whose rows of the product take the table's spelling
    // The item number field's own rule: a zero it refuses is refused as its leave step refuses
    // it (its message, its pages), not through `falha`.
    ParametrosInteiro regraItem = {};
};

// The failed check's number (1 to 6), its message and the control to get the focus.
using FalhaCabeca = std::function<void(int passo, QWidget* foco, const QString& mensagem)>;

// True when the six checks and the item's zero pass; otherwise reports the first failure through
// `falha`, or the item's zero as its rule does. When the code is found exactly its stored name is
// written into the description before the unit is checked.
bool ValidaCabecaItemNota(const CabecaItemNota& c, const FalhaCabeca& falha);

} // namespace vut
