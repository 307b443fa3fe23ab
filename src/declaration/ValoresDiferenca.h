#pragma once
// The tax difference values of the general-data page: the mandado judicial area (element 0)
// and the retificação area (element 1) on the two pages of tabValores, and the mandado
// judicial, retificação and restitution boxes that open and close them.
// The two areas are twins: every control is an array of two and every handler takes the
// element, so one piece of code serves both; only the table and its columns, the value
// field's length, the restitution box and the lists' contents differ by element.
// Both declaration windows carry the area; what differs between them is in LigacaoValores.
#include "fieldrules/CampoDecimal.h"
#include "platform/BotaoComando.h"

#include <QWidget>

class QGroupBox;
namespace plat { class CaixaMarcacao; class CampoMascarado; class Grade; class Lista; }

namespace vut {

class JanelaDeclaracao;

// The window the area sits in: its controls and flags (pointers to the window's own members,
// read when used, since the window builds some of them after the area) and its differences.
struct LigacaoValores {
    JanelaDeclaracao* janela = nullptr;
    const QString* idMicro = nullptr;
    // The boxes ChkMand_Retif and ChkSimRest.
    plat::CaixaMarcacao* const* caixas = nullptr;
    plat::CaixaMarcacao* const* restituicao = nullptr;
    // mskDadosGerais: element 0 the rectified number, element 3 the process number.
    plat::CampoMascarado* const* dadosGerais = nullptr;
    // The restitution frame, enabled with the retificação box (none: left alone).
    QGroupBox* const* quadroProcesso = nullptr;
    bool* controleLimpeza = nullptr;
    bool* controleFocoGrid = nullptr;
    bool* controleCombo = nullptr; // none: no such flag
    const bool* abrindo = nullptr;

    // Differences of the individual window (false: the monthly window's behaviour).
    // Grids and the row pick keep the stored value text as it is.
    bool valorComoGravado = false;
    // The row pick runs only while the grid has the focus flag; the grid's focus entry sets
    // it and picks; only the mandado grid takes the focus back after a pick.
    bool escolhaPeloFoco = false;
    // Entry checks, alter's tail, the boxes' steps and the value field as that window has them;
    // no painting turn anywhere.
    bool individual = false;
};

class ValoresDiferenca : public QObject {
    Q_OBJECT
public:
    ValoresDiferenca(QObject* dono, const LigacaoValores& ligacao);

    // The area of each page of tabValores, for the window to lay out.
    QWidget* area(int Index) const { return m_area[Index]; }

    // Grids: laid out once, reloaded from the table (row 1 then goes into the entry).
    void ConfiguraGridValoresMandado() { ConfiguraGridValores(0); }
    void ConfiguraGridValoresRetificacao() { ConfiguraGridValores(1); }
    void CarregaGridValoresMandado() { CarregaGridValores(0); }
    void CarregaGridValoresRetificacao() { CarregaGridValores(1); }
    void LimpaCamposValoresMandado() { LimpaCamposValores(0); }
    void LimpaCamposValoresRetificacao() { LimpaCamposValores(1); }
    void ConfiguraGridValores(int Index);
    void CarregaGridValores(int Index);
    void LimpaCamposValores(int Index);

    // The clerk's clicks on the boxes (a click step's own untick of a box runs that box's step
    // too; the opening sets them without any).
    void ChkMand_Retif_Click(int Index);
    void ChkSimRest_Click();
    // The opening's setting of the boxes from the stored indicators (the retificação and
    // restitution boxes only for a retificação): no click step runs, since a click validates and
    // stores the general data, deletes stored values, empties numbers, raises the change flag and
    // moves the focus; the values area is laid out as the clerk's ticks would have left it.
    void MostraCaixasGravadas(bool mandado, bool retificacao, bool restituicao);
    // A save of the declaration with the retificação box unticked, just before its commit: the
    // declaration keeps nothing of a retificação (the row as GravaLinhaSemRetificacao leaves it,
    // no retificação values), as the box's untick leaves it, inside the window's transaction.
    void GravaSemRetificacao();

    // Modality and type lists.
    void cboModalidade_GotFocus(int Index);
    void cboModalidade_KeyPress(int Index, int& KeyAscii);
    void cboModalidade_Click(int Index);

    // Buttons.
    void cmdIncluirValores_Click(int Index);
    void cmdAlterarValores_Click(int Index);
    void cmdExcluirValores_Click(int Index);
    void cmdLimparValores_Click(int Index);

    // Events of the two grids (element 0 grdValoresTotaisAssociadosMandadoJudicial, element 1
    // grdValoresRetificacao); the click is the row load, copying the current row into the entry.
    void grdValores_Click(int Index);
    void grdValores_GotFocus(int Index);
    void grdValores_LostFocus(int Index);
    void grdValores_KeyDown(int Index, int& KeyCode, int Shift);
    void grdValores_KeyPress(int Index, int& KeyAscii);
    void grdValores_MouseUp(int Index);
    void grdValores_RowColChange(int Index);

    plat::Grade* grade(int Index) const
    {
        return Index == 0 ? grdValoresTotaisAssociadosMandadoJudicial : grdValoresRetificacao;
    }
    // Whether the restitution process number counts as filled.
    bool ProcessoPreenchido() const;

    plat::Lista* cboModalidade[2] = {};
    plat::Lista* cboDescricao[2] = {};
    plat::CampoMascarado* mskValor[2] = {};
    plat::BotaoComando* cmdIncluirValores[2] = {};
    plat::BotaoComando* cmdAlterarValores[2] = {};
    plat::BotaoComando* cmdExcluirValores[2] = {};
    plat::BotaoComando* cmdLimparValores[2] = {};
    plat::Grade* grdValoresTotaisAssociadosMandadoJudicial = nullptr;
    plat::Grade* grdValoresRetificacao = nullptr;
    QGroupBox* fraValoresMandado = nullptr;
    QGroupBox* fraValoresRetificacao = nullptr;

private:
    QWidget* montaArea(int Index);
    // The value field's rule: its format, and the zero its leave step and the entry's check refuse.
    ParametrosDecimal regraValor(int Index) const;
    void habilitaEdicao(int Index, bool habilita); // Alterar, Excluir and Limpar
    bool ConfereEntrada(int Index, bool alteracao);
    // The existence check of a pair, whatever blanks an older database stored its codes with;
    // shows the refusal when the pair is stored. `exceto` (modality and type codes as stored)
    // is the row being altered.
    bool ParJaIncluido(int Index, const QStringList& exceto = {});
    void ApagaValoresGravados(int Index);
    // Each area as its box stands. `clique`: the clerk's click, which also deletes what the box
    // no longer allows, empties the numbers it drops and (restitution) takes the focus to the
    // process number; without it only the controls follow.
    void segueMandado(bool clique);
    void segueRetificacao(bool clique);
    void segueRestituicao(bool clique);
    // The monthly window paints what the step has done so far (plat::RepintaNoPasso).
    void Pinta();

    plat::CaixaMarcacao* caixa(int Index) const { return m_lig.caixas[Index]; }
    plat::CampoMascarado* dadoGeral(int Index) const { return m_lig.dadosGerais[Index]; }
    bool marcada(int Index) const;

    LigacaoValores m_lig;
    QWidget* m_area[2] = {};
    bool m_desligandoEdicao = false;
    bool m_tiqueRecusado = false; // the untick of a box whose tick the general data refused
};

} // namespace vut
