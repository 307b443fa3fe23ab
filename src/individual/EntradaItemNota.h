#pragma once
// What the item entries of the individual window's pages (foreign products, PI com PPB, PI sem
// PPB products and insumos, 100% nacional) have alike around their fields: the item number's
// check, the writes of an include and an alter, the grid's row text, the buttons wired to their
// named handlers and the grid's event family. Each page keeps its own checks, their order and
// what it reloads and empties after a write.
#include "database/Conexao.h"
#include "declaration/ConferenciaItem.h"
#include "fieldrules/CampoInteiro.h"
#include "platform/BotaoComando.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <utility>

namespace plat { class Grade; }

namespace vut {

class EventosGrade;
class Recordset;

// An item's unit, on each of the product's items of the invoice.
inline constexpr LinhasDaUnidade UNIDADE_ITEM_NFS{"ITEM_NFS", "ID_ITEM", "NM_UNID_MED_PROD"};

// The item number's rule on every item page, `paginas` brought forward: three digits, only digits
// typed, a zero refused with "Campo deve ser maior que zero.", as the field's leave step and the
// page's include and alter apply it.
ParametrosInteiro RegraNumeroItemNota(const QList<plat::Pagina>& paginas);

// The item number of an include, or of an alter whose number is not the one the altered row
// shows (`listado`), may not be another item's of the invoice `idNfs`: otherwise the message,
// the focus on `campo` and false.
bool NumeroItemLivre(qint64 idNfs, const QString& numero, QWidget* campo, const QString* listado = nullptr);

// An include: the change flag set, the entry's own row written (ITEM_NFS for an item,
// INSUMO_ITEM_NFS for an insumo) and its key put in `id` (the window's key of the entry), then
// the rows `dependentes` builds on that key, in order.
void InsereItemNota(qint64& id, const Sql& item, const std::function<QList<Sql>(qint64)>& dependentes);
// An alter: the change flag set, then each statement in order.
void AlteraItemNota(std::initializer_list<Sql> escritas);

// The current row of an item query as the grid's `colunas` cells: an empty
// selector cell, then the query's columns in grid order (grid column c is query column c - 1)
// as stored, the NCM code in grid column `colunaNCM` with its points.
QStringList LinhaItemNota(const Recordset& rs, int colunas, int colunaNCM);

// Each button's click runs the page's handler given beside it.
template <class Pagina>
void LigaBotoesItem(Pagina* pagina, std::initializer_list<std::pair<plat::BotaoComando*, void (Pagina::*)()>> botoes)
{
    for (const auto& [botao, acao] : botoes)
        QObject::connect(botao, &QPushButton::clicked, pagina, acao);
}

// The item grid's focus, key, mouse and row-change handling, with the window's focus flag
// (vControleFocoGrid) and the grid's Click as its row load; parented to the grid.
EventosGrade* LigaGradeItem(plat::Grade* grade, bool& focoGrade, std::function<void()> carregaLinha);

} // namespace vut
