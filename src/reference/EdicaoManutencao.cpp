/*
 * Holds the grid-and-fields editing that a maintenance dialog delegates, reaching the dialog's
 * controls and statements through the DefinicaoEdicao given to define. define must be called
 * before any handler runs. Grid events all end in CarregaLinha, which copies the current row's
 * code and name into the fields and records the row's code as the shared key, but only while the
 * focus flag is set. Incluir, Alterar and Excluir check the fields, run the dialog's statement,
 * reload the grid and clear the fields. Each write sets vHouveAlteracao. The key and the focus
 * flag are references to the dialog's own variables, so both sides see the same values.
 */
#include "reference/EdicaoManutencao.h"

#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "platform/CampoTexto.h"
#include "platform/Grade.h"
#include "platform/MessageBox.h"

#include <QDialog>
#include <QPushButton>

namespace vut {

EdicaoManutencao::EdicaoManutencao(QDialog& dialogo, QString& chave, bool& focoNaGrade)
    : m_dialogo(dialogo), m_chave(chave), m_focoNaGrade(focoNaGrade)
{
}

int EdicaoManutencao::linhaAtual() const
{
    return std::max(1, m_d.grade->row());
}

void EdicaoManutencao::CarregaLinha()
{
    plat::Grade* g = m_d.grade;
    // Needs at least one data row and the grid counted as focused; otherwise the fields keep what
    // they hold.
    if (g->rows() < 2 || !m_focoNaGrade)
        return;
    const int r = linhaAtual();
    // The key is the cell text untouched, blanks included, so Alterar and Excluir address the
    // stored row exactly.
    m_chave = g->textMatrix(r, m_d.colunaCodigo);
    m_linhaCarregada = true;
    m_d.alterar->setEnabled(true);
    m_d.excluir->setEnabled(true);
    m_d.codigo->defineTexto(g->textMatrix(r, m_d.colunaCodigo));
    m_d.descricao->defineTexto(g->textMatrix(r, m_d.colunaCodigo + 1));
    // A focus request made while the dialog is being loaded is dropped: the dialog opens with
    // the focus on the first field of its tab order.
    if (m_dialogo.isVisible())
        g->setFocus();
}

void EdicaoManutencao::Click()
{
    CarregaLinha();
}

void EdicaoManutencao::GotFocus()
{
    // The flag is set first because CarregaLinha refuses to load while it is false.
    m_focoNaGrade = true;
    CarregaLinha();
}

void EdicaoManutencao::LostFocus()
{
    m_focoNaGrade = false;
}

void EdicaoManutencao::KeyDown(int& KeyCode, int Shift)
{
    plat::Grade* g = m_d.grade;
    if (KeyCode == 13) {
        CarregaLinha();
    } else if (Shift == plat::SHIFT_MASK) {
        // Shift held alone: the current row stays the whole selection.
        g->setRowSel(g->row());
        g->setColSel(g->cols() - 1);
        g->setFocus();
    }
}

void EdicaoManutencao::KeyPress(int& KeyAscii)
{
    // Enter (13) loads the row; Esc (27) rejects, which goes through the dialog's closing
    // sequence.
    if (KeyAscii == 13)
        CarregaLinha();
    else if (KeyAscii == 27)
        m_dialogo.reject();
}

void EdicaoManutencao::MouseUp()
{
    m_d.grade->setRowSel(m_d.grade->row());
    CarregaLinha();
}

void EdicaoManutencao::RowColChange()
{
    if (m_esvaziando)
        return;
    plat::Grade* g = m_d.grade;
    // A row change counts as grid focus, so moving rows always loads the new row.
    m_focoNaGrade = true;
    if (g->rows() >= 2) {
        if (g->row() == 0)
            g->setRow(1);
        else
            g->setRowSel(g->row());
    }
    CarregaLinha();
}

void EdicaoManutencao::falha(const QString& mensagem, plat::CampoTexto* campo)
{
    plat::MsgBox(mensagem, plat::Icone::Critico, plat::Botoes::OK, TITULO_SISTEMA);
    campo->setFocus();
}

bool EdicaoManutencao::codigoRepetido(const QString& codigo, const std::optional<QString>& exceto)
{
    recVerifica = Recordset();
    vSQL = m_d.verifica(codigo, exceto);
    AbreRecordset(cn, vSQL, recVerifica);
    // A query that fails to open counts as no duplicate.
    const bool existe = recVerifica.estaAberto() && recVerifica.recordCount() > 0;
    recVerifica.fecha();
    if (existe)
        falha(m_d.codigoRepetido, m_d.codigo);
    return existe;
}

void EdicaoManutencao::Incluir()
{
    const QString codigo = m_d.codigo->texto().trimmed();
    const QString nome = m_d.descricao->texto().trimmed();
    if (codigo.isEmpty())
        return falha(m_d.codigoVazio, m_d.codigo);
    if (nome.isEmpty())
        return falha(m_d.descricaoVazia, m_d.descricao);
    // nullopt: an include excludes no row from the duplicate search.
    if (codigoRepetido(codigo, std::nullopt))
        return;
    vHouveAlteracao = true;
    vSQL = m_d.inclui(codigo, nome);
    ExecutaSQL(cn, vSQL);
    m_d.carregaGrade();
    m_d.limpaCampos();
}

void EdicaoManutencao::Alterar()
{
    // Alter and delete act only on a row that has been loaded; an empty key alone cannot show
    // this.
    if (!m_linhaCarregada)
        return;
    // The code is stored as the record file carries it, without surrounding blanks, as include
    // stores it; the name is stored as typed.
    const QString codigo = m_d.codigo->texto().trimmed();
    const QString nome = m_d.descricao->texto();
    if (codigo.isEmpty())
        return falha(m_d.codigoVazio, m_d.codigo);
    if (nome.trimmed().isEmpty())
        return falha(m_d.descricaoVazia, m_d.descricao);
    // Compared with the stored key exactly: a row stored as "ZZ8 " stores "ZZ8" now, which
    // another row may hold.
    if (codigo != m_chave && codigoRepetido(codigo, m_chave))
        return;
    vHouveAlteracao = true;
    // The stored key finds the row, so the code itself can change.
    vSQL = m_d.altera(codigo, nome, m_chave);
    ExecutaSQL(cn, vSQL);
    m_d.carregaGrade();
    m_d.limpaCampos();
    // Cleared so that a second alter or delete needs a row loaded again.
    m_chave.clear();
    m_linhaCarregada = false;
}

void EdicaoManutencao::Excluir()
{
    if (!m_linhaCarregada)
        return;
    // Only a Sim answer deletes.
    if (plat::MsgBox(QStringLiteral("Deseja realmente excluir?"), plat::Icone::Informacao, plat::Botoes::SimNao,
                     TITULO_SISTEMA) != plat::Resposta::Sim)
        return;
    vHouveAlteracao = true;
    // Deletes by the loaded row's key, not by what the code field now holds.
    vSQL = m_d.exclui(m_chave);
    ExecutaSQL(cn, vSQL);
    m_d.limpaCampos();
    m_d.carregaGrade();
    m_chave.clear();
    m_linhaCarregada = false;
}

} // namespace vut
