/*
 * Connects a grid's focus, key, mouse and row-change signals to one handler object, and provides
 * the list-choosing helpers that grid row loads call. Row changes run the page's row load unless
 * the grid is being emptied, a reload runs under semCarregarLinha, or suspendeMudanca answers
 * true. EscolhasAdiadas objects form a stack through g_escolhas and each one's m_anterior; the
 * innermost one keeps texts meant for lists that have no entries yet, and refaz replays them once
 * the lists are filled. AbreLinhaDocumento joins the load guard, key reading, button enabling and
 * key choice that document rows share.
 */
#include "declaration/EventosGrade.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"

#include "platform/CampoTexto.h"
#include "platform/Foco.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "reference/UnidadeMedida.h"

#include <QScopedValueRollback>
#include <QWidget>

#include <utility>

namespace vut {

namespace {
// Null means no keeper, so the two list helpers only choose at once; each constructor makes itself
// current and encerra puts back the one it replaced.
EscolhasAdiadas* g_escolhas = nullptr; // the innermost one keeping
} // namespace

EventosGrade::EventosGrade(plat::Grade* grade, DiferencasGrade diferencas)
    : QObject(grade)
    , m_grade(grade)
    , m_dif(std::move(diferencas))
{
    // A row load writes the row into its entry as one fill: fields refusing what it writes
    // (codes the reference tables lack) show their message once, the first one keeping the focus.
    if (m_dif.carregaLinha)
        m_dif.carregaLinha = [grade, carga = std::move(m_dif.carregaLinha)] {
            // The Preenchimento lives until carga returns, so the whole row load runs inside one
            // fill.
            const plat::Preenchimento preenchimento(grade);
            carga();
        };
    // Click, Enter in KeyDown and KeyPress, and RowColChange all call m_dif.carregaLinha, so each
    // of them goes through the fill wrapper set above.
    connect(grade, &plat::Grade::Click, this, [this] { m_dif.carregaLinha(); });
    connect(grade, &plat::Grade::GotFocus, this, &EventosGrade::GotFocus);
    connect(grade, &plat::Grade::LostFocus, this, &EventosGrade::LostFocus);
    connect(grade, &plat::Grade::KeyDown, this, &EventosGrade::KeyDown);
    connect(grade, &plat::Grade::KeyPress, this, &EventosGrade::KeyPress);
    if (m_dif.comMouseUp)
        connect(grade, &plat::Grade::MouseUp, this, [this](int, int, int, int) { MouseUp(); });
    connect(grade, &plat::Grade::RowColChange, this, &EventosGrade::RowColChange);
}

bool EventosGrade::podeCarregar() const
{
    // rows() - 1 counts data rows without the title row, so a grid holding only its title gives 0
    // and refuses; focoGrade must point at the window's flag.
    return m_grade->rows() - 1 != 0 && *m_dif.focoGrade;
}

void EventosGrade::esvazia()
{
    // RowColChange raised while rows go away returns at once; the rollback restores the earlier
    // value, so a nested call keeps an outer true.
    const QScopedValueRollback<bool> guarda(m_esvaziando, true);
    m_grade->setRows(1);
}

void EventosGrade::recarrega(const Sql& sql, const std::function<QStringList(const Recordset&)>& linha)
{
    // Emptying first, under m_esvaziando, keeps the old rows from loading while they are removed.
    esvazia();
    vSQL = sql;
    AbreRecordset(cn, vSQL, recConsulta);
    QList<QStringList> linhas;
    linhas.reserve(recConsulta.recordCount());
    for (; !recConsulta.eof(); recConsulta.moveNext())
        linhas << linha(recConsulta);
    // All records are read before the grid gets them, in one addItems call.
    m_grade->addItems(linhas);
    recConsulta.fecha();
    // Making row 1 current raises RowColChange, which loads it unless semCarregarLinha is running.
    if (m_grade->rows() > 1)
        m_grade->setRow(1);
}

void EventosGrade::semCarregarLinha(const std::function<void()>& carga)
{
    // Raised only while carga runs; the rollback also restores it if carga throws.
    const QScopedValueRollback<bool> guarda(m_semCarregar, true);
    carga();
}

void EventosGrade::GotFocus() { *m_dif.focoGrade = true; }

void EventosGrade::LostFocus() { *m_dif.focoGrade = false; }

void EventosGrade::KeyDown(int& KeyCode, int Shift)
{
    if (KeyCode == plat::TECLA_ENTER) {
        // The return skips the Shift handling, so Enter alone loads and does not select the row.
        m_dif.carregaLinha();
        return;
    }
    // Shift must equal SHIFT_MASK exactly; any other value leaves the selection as it is.
    if (Shift == plat::SHIFT_MASK) {
        // The whole current row selected; the move to column 0 is a cell change, which loads
        // the row.
        m_grade->setRow(m_grade->row());
        m_grade->setCol(0);
        // The selection runs from column 0 to the last column, for example 0 to 4 in a five-column
        // grid.
        m_grade->setColSel(m_grade->cols() - 1);
    }
}

void EventosGrade::KeyPress(int& KeyAscii)
{
    // The key goes on to the grid, so Enter loads the row a second time here.
    if (KeyAscii == plat::TECLA_ENTER)
        m_dif.carregaLinha();
}

// Only connected when comMouseUp; it collapses a dragged selection back to the current row.
void EventosGrade::MouseUp() { m_grade->setRowSel(m_grade->row()); }

void EventosGrade::RowColChange()
{
    // This check comes first, so emptying or a suppressed reload neither sets the focus flag nor
    // loads.
    if (m_esvaziando || m_semCarregar)
        return;
    // The flag is set before the row count is checked, so a change in a grid without data rows
    // still sets it.
    if (m_dif.mudancaDefineFoco)
        *m_dif.focoGrade = true;
    if (m_grade->rows() - 1 < 1)
        return;
    // Asked after the focus flag is set, so a suspended change still marks the grid focused.
    if (m_dif.suspendeMudanca && m_dif.suspendeMudanca())
        return;
    // Row 0 is the title row; landing on it moves to row 1 and loads that row.
    if (m_grade->row() != 0) {
        // On the last data row (row 3 of a four-row grid) the row is set again; on any other row
        // the selection is set to it; then the row loads.
        if (m_grade->row() == m_grade->rows() - 1)
            m_grade->setRow(m_grade->rows() - 1);
        else
            m_grade->setRowSel(m_grade->row());
        m_dif.carregaLinha();
    } else {
        m_grade->setRow(1);
        m_dif.carregaLinha();
    }
}

void EscolheNaLista(plat::Lista* lista, const QString& texto)
{
    // guarda returns without keeping anything when the list already has entries, so the loop below
    // still makes the choice now.
    if (g_escolhas)
        g_escolhas->guarda(lista, texto, &EscolheNaLista);
    const QString procurado = texto.trimmed();
    // Each index is set in turn until a match. For entries "KG", "UN" and text " UN ", index 0 and
    // then 1 are chosen, and the loop stops at 1. An empty list sets nothing.
    for (int i = 0; i < lista->listCount(); ++i) {
        lista->setListIndex(i);
        if (lista->list(i).trimmed() == procurado)
            break;
    }
}

void EscolheUnidadeNaLista(plat::Lista* lista, const QString& unidade)
{
    if (g_escolhas)
        g_escolhas->guarda(lista, unidade, &EscolheUnidadeNaLista);
    // An empty list keeps whatever index it had, and nothing is set.
    if (lista->listCount() == 0)
        return;
    const QString aparada = unidade.trimmed();
    int escolhida = -1;
    // A unit whose key is empty gets index -1, which means no entry.
    if (!ChaveUnidade(unidade).isEmpty()) {
        // An exact trimmed match wins over the MesmaUnidade pass; both loops stop once escolhida
        // is 0 or more.
        for (int i = 0; i < lista->listCount() && escolhida < 0; ++i)
            if (lista->list(i).trimmed() == aparada)
                escolhida = i;
        for (int i = 0; i < lista->listCount() && escolhida < 0; ++i)
            if (MesmaUnidade(lista->list(i), unidade))
                escolhida = i;
    }
    // A single setListIndex call, so the list sees at most one choice.
    lista->setListIndex(escolhida);
}

// m_anterior records the outer keeper, so nested keepers unwind in last-in, first-out order.
EscolhasAdiadas::EscolhasAdiadas()
    : m_anterior(g_escolhas)
{
    g_escolhas = this;
}

EscolhasAdiadas::~EscolhasAdiadas()
{
    // encerra runs first, so no helper call keeps new texts while the remaining Click connections
    // are cut.
    encerra();
    for (const Escolha& e : std::as_const(m_escolhas))
        QObject::disconnect(e.clique);
}

void EscolhasAdiadas::encerra()
{
    // m_ativo makes encerra run only once, although refaz and the destructor both call it.
    if (!m_ativo)
        return;
    m_ativo = false;
    // g_escolhas is restored only while this object is still the current keeper.
    if (g_escolhas == this)
        g_escolhas = m_anterior;
}

void EscolhasAdiadas::guarda(plat::Lista* lista, const QString& texto, Escolhe escolhe)
{
    // Drops any earlier text for this list, and entries whose list is gone, so only the latest
    // text counts.
    esquece(lista);
    if (lista->listCount() > 0)
        return; // chosen at once
    // Any choice made in the list afterwards, clearing included, stands over the kept text.
    const auto clique = QObject::connect(lista, &plat::Lista::Click, lista, [this, lista] { esquece(lista); });
    m_escolhas.append({lista, texto, escolhe, clique});
}

void EscolhasAdiadas::esquece(const plat::Lista* lista)
{
    // An entry whose QPointer went null matches as well, so entries for destroyed lists are also
    // disconnected and removed.
    m_escolhas.removeIf([lista](const Escolha& e) {
        if (e.lista && e.lista != lista)
            return false;
        QObject::disconnect(e.clique);
        return true;
    });
}

void EscolhasAdiadas::refaz(bool& carregando)
{
    encerra();
    // The list is emptied before the replay, and the Click connections are cut first, so the
    // replayed choices do not call esquece on what is being replayed.
    const QList<Escolha> escolhas = std::exchange(m_escolhas, {});
    for (const Escolha& e : escolhas)
        QObject::disconnect(e.clique);
    // carregando is raised for the whole replay and then restored to its earlier value.
    const QScopedValueRollback<bool> abrindo(carregando, true);
    for (const Escolha& e : escolhas)
        if (e.lista)
            e.escolhe(e.lista, e.texto);
}

bool EscolhePorChave(plat::Lista* lista, qint64 chave)
{
    // A linear scan in which the first entry whose item data equals chave wins.
    for (int i = 0; i < lista->listCount(); ++i)
        if (lista->itemData(i) == chave) {
            if (lista->listIndex() != i)
                lista->setListIndex(i);
            return true;
        }
    return false;
}

bool EscolheChaveDaLinha(plat::Lista* lista, qint64 chave, bool& zeraId)
{
    // zeraId is raised only around the choice and set to false afterwards, not back to its earlier
    // value.
    zeraId = true;
    const bool achou = EscolhePorChave(lista, chave);
    zeraId = false;
    return achou;
}

bool AbreLinhaDocumento(const InicioLinhaDocumento& inicio, qint64& idDono, qint64& idDocumento, bool& zeraId)
{
    const int r = inicio.grade->row();
    // When this returns false the keys are left untouched; r < 1 also rules out the title row.
    if (!inicio.eventos->podeCarregar() || r < 1)
        return false;
    // toLongLong gives 0 for an empty or non-numeric cell.
    idDono = inicio.grade->textMatrix(r, inicio.colunaDono).toLongLong();
    idDocumento = inicio.grade->textMatrix(r, inicio.colunaDocumento).toLongLong();
    for (QWidget* b : inicio.botoes)
        b->setEnabled(true);
    // The list's rule runs only when the entry changes; had it run for the entry already
    // chosen, it would clear the entry and reload this grid from inside this very load.
    EscolheChaveDaLinha(inicio.lista, idDono, zeraId);
    return true;
}

} // namespace vut
