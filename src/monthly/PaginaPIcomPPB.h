#pragma once
// The "PI com PPB" page of the monthly declaration: DCR-E and DCR items with their PIS and
// COFINS values, one kind at a time as the two options choose. Each kind has its entry frame
// and its grid frame; the option shows the pair of its kind and hides the other, and what was
// typed into a hidden frame waits there for the switch back.
// Each grid lists its kind's items one row per destination; a row clicked goes into its
// entry. A reload leaves its rows in recConsulta, whose count the window's open mode reads.
// The four buttons include, alter, delete and clear the items of the kind shown; their
// statements and stored forms are in ItensPIcomPPB.
#include "fieldrules/CampoCoeficienteReducao.h"
#include "fieldrules/CampoDecimal.h"

#include <QWidget>

#include <functional>

class QGroupBox;
namespace plat { class BotaoComando; class BotaoOpcao; class CampoMascarado; class CampoTexto; class Grade; class Lista; }

namespace vut {

class EventosGrade;
struct ItemPIcomPPB;
class frmVUTmensalNovo;
struct LinhaGrade;

class PaginaPIcomPPB : public QWidget {
    Q_OBJECT
public:
    // Index of this page in the window's tabDeclaracao.
    static constexpr int PAGINA = 2;

    explicit PaginaPIcomPPB(frmVUTmensalNovo& janela, QWidget* parent = nullptr);

    void ConfiguraGridPIcomPPBDCRE();
    void ConfiguraGridPIcomPPBDCR();
    void CarregaGridPIcomPPBDCRE();
    void CarregaGridPIcomPPBDCR();
    void LimpaCamposDCREPIcomPPB();
    void LimpaCamposDCRPIcomPPB();
    bool ValidaDadosDCREPIcomPPB();
    bool ValidaDadosDCRPIcomPPB();
    void grdConsultaDCRE_fraPIcomPPBMensal_Click();
    void grdConsultaDCR_fraPIcomPPBMensal_Click();

    void optDCRE_tabPIcomPPB_Mensal_Click();
    void optDCR_tabPIcomPPB_Mensal_Click();
    // Show or hide a kind's entry frame, then its grid frame; their enabled state stays.
    void HabilitaControlesDependentes_optDCRE_tabPIcomPPB_Mensal(bool PVblnEnabled);
    void HabilitaControlesDependentes_optDCR_tabPIcomPPB_Mensal(bool PVblnEnabled);

    void mskPIcomPPB_Change(int Index);
    void mskPIcomPPB_KeyPress(int Index, int& KeyAscii);
    void mskPIcomPPB_GotFocus(int Index);
    void mskPIcomPPB_LostFocus(int Index);
    void cmdAssistenteCCI_DCRE_tabPIcomPPB_Mensal_Click();
    void cmdAssistenteCCI_DCR_tabPIcomPPB_Mensal_Click();

    void cmdIncluir_tabPIcomPPB_Click();
    void cmdAlterar_tabPIcomPPB_Click();
    void cmdExcluir_tabPIcomPPB_Click();
    void cmdLimpar_tabPIcomPPB_Click();

    QGroupBox* Frame1 = nullptr; // element 89 of the window's frame array
    plat::BotaoOpcao* optDCRE_tabPIcomPPB_Mensal = nullptr;
    plat::BotaoOpcao* optDCR_tabPIcomPPB_Mensal = nullptr;

    QGroupBox* fraDCRE_tabPIcomPPB_Mensal = nullptr;
    plat::CampoMascarado* mskDCREPIcomPPB = nullptr;
    plat::CampoTexto* txtCodProdDCREPIcomPPB = nullptr;
    plat::BotaoComando* cmdAssistenteCCI_DCRE_tabPIcomPPB_Mensal = nullptr;
    plat::CampoTexto* txtDescrProdDCREPIcomPPB = nullptr;
    plat::Lista* cboLocalDCRE = nullptr;
    plat::CampoMascarado* mskVlPisDCRE = nullptr;
    plat::CampoMascarado* mskVlCofinsDCRE = nullptr;

    QGroupBox* fraDCR_tabPIcomPPB_Mensal = nullptr;
    plat::CampoMascarado* mskDCRPIcomPPB = nullptr;
    plat::CampoTexto* txtCodProdDCRPIcomPPB = nullptr;
    plat::BotaoComando* cmdAssistenteCCI_DCR_tabPIcomPPB_Mensal = nullptr;
    plat::CampoTexto* txtDescrProdDCRPIcomPPB = nullptr;
    plat::Lista* cboLocalDCR = nullptr;
    plat::Lista* cboUnidadeDCR = nullptr;
    plat::CampoMascarado* mskVlPisDCR = nullptr;
    plat::CampoMascarado* mskVlCofinsDCR = nullptr;

    // Element 0 (DCR-E frame) and 3 (DCR frame) the quantities, 1 the import-duty unit value
    // without reduction in US$, 2 the reduction coefficient in percent.
    plat::CampoMascarado* mskPIcomPPB[4] = {};

    QGroupBox* fraConsultaDCRE_fraPIcomPPBMensal = nullptr;
    QGroupBox* fraConsultaDCR_fraPIcomPPBMensal = nullptr;
    plat::Grade* grdConsultaDCRE_fraPIcomPPBMensal = nullptr;
    plat::Grade* grdConsultaDCR_fraPIcomPPBMensal = nullptr;
    EventosGrade* eventosGradeDCRE = nullptr;
    EventosGrade* eventosGradeDCR = nullptr;
    plat::BotaoComando* cmdIncluir_tabPIcomPPB = nullptr;
    plat::BotaoComando* cmdAlterar_tabPIcomPPB = nullptr;
    plat::BotaoComando* cmdExcluir_tabPIcomPPB = nullptr;
    plat::BotaoComando* cmdLimpar_tabPIcomPPB = nullptr;

    // The DCR-E number's digits as last left by the user (without "/" and "-").
    QString vNumeroDCRE;

private:
    void montaControles();
    void ligaEventos();
    // The declaration's items of one reduction kind ("1" DCR-E, "2" DCR), one row per destination.
    void carregaItens(const QString& tipo, EventosGrade* eventos, plat::Grade* grade);
    void habilitaEdicao(bool habilita);
    // What the DCR-E and DCR row loads share, in their order: the row, the edit buttons, the
    // item's and destination's keys, number, code, name, destination and quantity; then the
    // kind's own fields (`meio`), PIS/PASEP and COFINS, and the focus back on the grid.
    struct LinhaDCR {
        plat::Grade* grade;
        const EventosGrade* eventos;
        QString& idItem;
        QString& idDestino;
        plat::CampoMascarado* numero;
        plat::CampoTexto* codigo;
        plat::CampoTexto* nome;
        plat::Lista* local;
        plat::CampoMascarado* quantidade;
        plat::CampoMascarado* pis;
        plat::CampoMascarado* cofins;
        int colunaPis; // the kinds' values stand in columns of their own
        int colunaCofins;
    };
    void carregaLinhaDCR(const LinhaDCR& l, const std::function<void(const LinhaGrade&)>& meio);
    // A failed check of a validator: message, this page, focus.
    bool falha(QWidget* foco, const QString& mensagem);
    // Checks 2 and 3, the same in both entries: the code typed and known, its name then
    // written into the description.
    bool confereProduto(plat::CampoTexto* codigo, plat::CampoTexto* descricao, QWidget* consulta);
    // The entry of the kind whose frame is shown, as the include, alter and delete read it.
    ItemPIcomPPB itemDaEntrada(bool dcr) const;
    QString digitosDCRE() const;
    // The checks the include and the alter share: a product already in items of the other
    // kind (`prefixo` starts its message), then the number's own rule. False: refused.
    bool confereOutroTipo(const ItemPIcomPPB& item, const QString& prefixo);
    bool confereNumero(const ItemPIcomPPB& item);
    // The include's two DCR checks: the number of another product, another number of this one.
    bool confereNumeroDCR(const ItemPIcomPPB& item);
    // Writes the destination of item `idItem` and reads its key back into `idDestino`.
    void insereDestino(const QString& idItem, const ItemPIcomPPB& item, QString& idDestino);
    frmVUTmensalNovo& m_janela;
    // The rules of the mskPIcomPPB elements: 0 and 3, 1, and 2.
    ParametrosDecimal m_quantidade;
    ParametrosDecimal m_valorII;
    ParametrosCoeficiente m_coeficiente;
};

} // namespace vut
