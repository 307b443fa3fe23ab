#pragma once
// The focus, key, mouse and row-change handling that the item and document grids of the
// declaration pages share. The row load (the grid's Click) stays the page's own; what tells
// one grid from another comes in as parameters.
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

namespace plat { class Grade; class Lista; }
class QWidget;

namespace vut {

class Recordset;
struct Sql;

struct DiferencasGrade {
    // The window's focus flag (vControleFocoGrid): true from a grid's GotFocus or row change
    // until a grid's LostFocus; row loads need it.
    bool* focoGrade = nullptr;
    // The grid's row load, its Click handler.
    std::function<void()> carregaLinha;
    // While this answers true the row change only sets the focus flag (a grid whose page's
    // Limpar moves its current row). Empty: never.
    std::function<bool()> suspendeMudanca;
    // Whether the grid keeps a mouse drag to one row; a few grids lack that handler.
    bool comMouseUp = true;
    // Whether a row change sets the focus flag before it loads. Without it a reload made while
    // the grid lacks the focus loads no row into the entry.
    bool mudancaDefineFoco = true;
};

class EventosGrade : public QObject {
    Q_OBJECT
public:
    // Wires the family to the grid's events; parented to the grid.
    EventosGrade(plat::Grade* grade, DiferencasGrade diferencas);

    // The guard every row load starts with: a data row, and the focus flag set.
    bool podeCarregar() const;
    // Empties the grid to its title row; the rows going away load no row meanwhile.
    void esvazia();
    // A grid's reload: emptied, one row per record of `sql` (left in vSQL and read through
    // recConsulta) as `linha` writes it, then row 1 made current when rows came, which loads it.
    void recarrega(const Sql& sql, const std::function<QStringList(const Recordset&)>& linha);
    // Runs `carga` (a reload of the grid) with the grid's row changes ignored: neither the focus
    // flag nor the row load runs, so a reload that makes row 1 current loads nothing into the
    // entry. For grids whose entry must stay as the reload's caller left it (cleared, key 0).
    void semCarregarLinha(const std::function<void()>& carga);

    void GotFocus();
    void LostFocus();
    void KeyDown(int& KeyCode, int Shift);
    void KeyPress(int& KeyAscii);
    void MouseUp();
    void RowColChange();

private:
    plat::Grade* m_grade;
    DiferencasGrade m_dif;
    bool m_esvaziando = false;
    bool m_semCarregar = false;
};

// A row load choosing the list entry whose text, trimmed, is the cell's: each entry is chosen
// in turn on the way (each choice is a click), and with no match the last one stays chosen.
// An empty list keeps no choice; while an EscolhasAdiadas lives, the text is kept for it.
void EscolheNaLista(plat::Lista* lista, const QString& texto);
// A row load choosing the unit list's entry for the row's unit, in one choice: the entry that
// is the unit's name trimmed, else the first that is the same unit (UnidadeMedida.h); none when
// no entry is, or the row has no unit. The last entry standing in for an unknown unit was
// stored by the next alter in place of the row's own. Kept by an EscolhasAdiadas as above.
void EscolheUnidadeNaLista(plat::Lista* lista, const QString& unidade);

// Keeps, while it lives, the texts EscolheNaLista was given for lists with no entries yet: the
// latest text of each list counts, and a list chosen or cleared since keeps none. A
// declaration's opening loads each grid's row 1 before the window fills its unit and
// destination lists; choosing the kept texts once the lists are filled leaves each entry as a
// click on its row does.
class EscolhasAdiadas {
public:
    EscolhasAdiadas();
    ~EscolhasAdiadas();
    EscolhasAdiadas(const EscolhasAdiadas&) = delete;
    EscolhasAdiadas& operator=(const EscolhasAdiadas&) = delete;

    // Stops keeping, then chooses each kept text in its list, in the order they came, with
    // `carregando` (the window's loading flag) raised meanwhile: as in the opening's row
    // loads, no change flag, message or page switch comes of it.
    void refaz(bool& carregando);

private:
    using Escolhe = void (*)(plat::Lista*, const QString&);
    struct Escolha {
        QPointer<plat::Lista> lista;
        QString texto;
        Escolhe escolhe;
        QMetaObject::Connection clique;
    };
    friend void EscolheNaLista(plat::Lista* lista, const QString& texto);
    friend void EscolheUnidadeNaLista(plat::Lista* lista, const QString& unidade);
    void guarda(plat::Lista* lista, const QString& texto, Escolhe escolhe);
    void esquece(const plat::Lista* lista);
    void encerra();

    EscolhasAdiadas* m_anterior;
    bool m_ativo = true;
    QList<Escolha> m_escolhas;
};

// A row load choosing the first list entry whose item data is `chave`; true when one has it.
// The entry already chosen is not chosen again: the list's Click would run its rule anew.
bool EscolhePorChave(plat::Lista* lista, qint64 chave);

// A document grid's row load moving a list (the item, the insumo) to its row's entry by key,
// with `zeraId` (the window's vZeraId) raised meanwhile: the list's rule, which runs only when
// the entry changes, then keeps the document key the load has just read. Lowered afterwards.
bool EscolheChaveDaLinha(plat::Lista* lista, qint64 chave, bool& zeraId);

// The start a sub-page's document row loads share: nothing without a data row or while the
// grid's own load runs; the owner's key (the item or insumo the document hangs on) and the
// document's key from their columns; the sub-page's Alterar, Excluir and Limpar enabled; the
// owner chosen in its list by EscolheChaveDaLinha. False when there is no row to load.
struct InicioLinhaDocumento {
    plat::Grade* grade = nullptr;
    const EventosGrade* eventos = nullptr;
    int colunaDono = 1;
    int colunaDocumento = 0;
    plat::Lista* lista = nullptr;
    QList<QWidget*> botoes;
};
bool AbreLinhaDocumento(const InicioLinhaDocumento& inicio, qint64& idDono, qint64& idDocumento, bool& zeraId);

} // namespace vut
