#pragma once
// The "PI com PPB" page of the individual declaration: one item of the outgoing invoice at a
// time, covered by a DCR-E or a DCR. The two entry frames share one place and so do the two
// grid frames; the kind chosen decides which pair shows, and every command acts on that kind.
// The entry rules are the ones both declaration windows share, bound here with this window's
// messages and page; the statements and checks are in ItensPIcomPPBIndividual.
#include "fieldrules/CampoCoeficienteReducao.h"
#include "fieldrules/CampoDecimal.h"
#include "fieldrules/CampoNumeroDCR.h"
#include "fieldrules/CampoNumeroDCRE.h"
#include "platform/Recusa.h"

#include <QString>
#include <QWidget>

#include <optional>

class QGroupBox;
class QLayout;
namespace plat { class BotaoComando; class BotaoOpcao; class CampoMascarado; class CampoTexto; class Grade; class Lista; }

namespace vut {

class EventosGrade;
struct ItemPIcomPPBIndividual;
class frmVUTindividualNovo;

namespace msg {
inline const QString ITEM_VAZIO_PIcomPPBI = QStringLiteral("O campo item deve ser preenchido.");
inline const QString DCRE_VAZIO_PIcomPPBI = QStringLiteral("O campo número DCR-E deve ser preenchido.");
inline const QString DCRE_INVALIDO_PIcomPPBI = QStringLiteral("Número da DCR-E inválido.");
inline const QString DCRE_COMPRIMENTO_PIcomPPBI = QStringLiteral("Número DCR-E inválido !");
inline const QString PRODUTO_VAZIO_PIcomPPBI = QStringLiteral("O campo código do produto deve ser selecionado.");
inline const QString PRODUTO_INVALIDO_PIcomPPBI =
    QStringLiteral("O campo código do Produto não possui um código válido.");
inline const QString QT_DCRE_VAZIA_PIcomPPBI =
    QStringLiteral("O campo quantidade comercial na unid. DCR-E deve ser preenchido.");
inline const QString DCR_VAZIO_PIcomPPBI = QStringLiteral("O campo número DCR deve ser preenchido.");
inline const QString DCR_INVALIDO_PIcomPPBI = QStringLiteral("Número da DCR inválido.");
inline const QString QT_DCR_VAZIA_PIcomPPBI = QStringLiteral("O campo quantidade internada deve ser preenchido.");
inline const QString II_VAZIO_PIcomPPBI = QStringLiteral("O campo II unitário sem redução em US$ deve ser preenchido.");
// The validator's emptiness test and the field's range test word it apart: no full stop here.
inline const QString COEFICIENTE_VAZIO_PIcomPPBI =
    QStringLiteral("O coeficiente de redução deve ser um valor entre 0 e 100%");
inline const QString COEFICIENTE_FAIXA_PIcomPPBI =
    QStringLiteral("O coeficiente de redução deve ser um valor entre 0 e 100%.");
inline const QString UNIDADE_VAZIA_PIcomPPBI = QStringLiteral("O campo unidade medida DCR deve ser selecionado");
} // namespace msg

class PaginaPIcomPPBIndividual : public QWidget {
    Q_OBJECT
public:
    // Index of this page in the window's tabDeclaracao.
    static constexpr int PAGINA = 2;

    // `rotulosNota`: the invoice's number, série and date, laid out by the window.
    PaginaPIcomPPBIndividual(frmVUTindividualNovo& janela, QLayout* rotulosNota, QWidget* parent = nullptr);

    // The entry of the kind chosen checked before it is written: the first failure shows its
    // message, brings this page forward where its step does, puts the focus on the control to
    // mend and answers false. Leaves the DCR-E number's digits in the window's
    // vNumeroDocReducao, and the product table's name in the kind's description.
    bool ValidaDadosPIcomPPB();

    // The grids' layout, made once; each loader refills its own grid from the invoice, makes
    // row 1 current when rows came (which loads it) and disables Alterar, Excluir and Limpar.
    void ConfiguraGridPIcomPPB_DCRE();
    void ConfiguraGridPIcomPPB_DCR();
    void CarregaGridPIcomPPB_DCRE();
    void CarregaGridPIcomPPB_DCR();
    // The item number and one kind's entry fields emptied; neither the key nor a grid changes.
    void LimpaCamposDCREPIcomPPB();
    void LimpaCamposDCRPIcomPPB();
    // The row loads: the current row into the kind's fields, its key into idItemPIcomPPB.
    void grdConsultaDCRE_Click();
    void grdConsultaDCR_Click();

    void optDCRE_tabPIcomPPB_Individual_Click();
    void optDCR_tabPIcomPPB_Individual_Click();
    void cmdIncluir_tabPIcomPPB_Individual_Click();
    void cmdAlterar_tabPIcomPPB_Individual_Click();
    void cmdExcluir_tabPIcomPPB_Individual_Click();
    void cmdLimpar_TabPIcomPPB_Individual_Click();
    void cmdAssistenteCodigoControleInterno_tabPIcomPPBDCRE_Individual_Click();
    void cmdAssistenteCodigoControleInterno_tabPIcomPPBDCR_Individual_Click();

    // The six-element array, one handler per event dispatching on the element.
    void mskPIcomPPBIndividual_Change(int Index);
    void mskPIcomPPBIndividual_KeyPress(int Index, int& KeyAscii);
    void mskPIcomPPBIndividual_GotFocus(int Index);
    void mskPIcomPPBIndividual_LostFocus(int Index);
    // The rule of element `Index`, which its leave step says aloud.
    std::optional<plat::Recusa> julgaValor(int Index) const;

    QGroupBox* fraNotaFiscalSaida_tabPIcomPPB = nullptr;
    // Only element 0 of the array exists.
    plat::CampoTexto* txtPIcomPPBIndividual[1] = {};

    QGroupBox* fraDocReducao_tabPIcomPPB = nullptr;
    plat::BotaoOpcao* optDCRE_tabPIcomPPB_Individual = nullptr;
    plat::BotaoOpcao* optDCR_tabPIcomPPB_Individual = nullptr;

    // Elements 0 (DCR-E number) and 1 (its quantity) in the DCR-E frame; 2 (DCR number),
    // 3 (quantity internated), 4 (import duty per unit without reduction in US$) and
    // 5 (reduction coefficient) in the DCR frame.
    plat::CampoMascarado* mskPIcomPPBIndividual[6] = {};

    QGroupBox* fraDCRE_tabPIcomPPB_Individual = nullptr;
    plat::CampoTexto* txtCodProdDCREPIcomPPB = nullptr;
    plat::CampoTexto* txtDescrProdDCREPIcomPPB = nullptr;
    plat::BotaoComando* cmdAssistenteCodigoControleInterno_tabPIcomPPBDCRE_Individual = nullptr;
    plat::CampoMascarado* mskVlPisDCRE = nullptr;
    plat::CampoMascarado* mskVlCofinsDCRE = nullptr;

    QGroupBox* fraDCR_tabPIcomPPB_Individual = nullptr;
    plat::CampoTexto* txtCodProdDCRPIcomPPB = nullptr;
    plat::CampoTexto* txtDescrProdDCRPIcomPPB = nullptr;
    plat::BotaoComando* cmdAssistenteCodigoControleInterno_tabPIcomPPBDCR_Individual = nullptr;
    plat::Lista* cboUnidadeDCR = nullptr;
    plat::CampoMascarado* mskVlPisDCR = nullptr;
    plat::CampoMascarado* mskVlCofinsDCR = nullptr;

    QGroupBox* fraConsultaDCRE = nullptr;
    QGroupBox* fraConsultaDCR = nullptr;
    plat::Grade* grdConsultaDCRE = nullptr;
    plat::Grade* grdConsultaDCR = nullptr;
    EventosGrade* eventosGradeDCRE = nullptr;
    EventosGrade* eventosGradeDCR = nullptr;

    plat::BotaoComando* cmdIncluir_tabPIcomPPB_Individual = nullptr;
    plat::BotaoComando* cmdAlterar_tabPIcomPPB_Individual = nullptr;
    plat::BotaoComando* cmdExcluir_tabPIcomPPB_Individual = nullptr;
    plat::BotaoComando* cmdLimpar_TabPIcomPPB_Individual = nullptr;

private:
    void montaControles(QLayout* rotulosNota);
    void ligaEventos();
    // A failed check of the validator: its message, this page when `pagina`, then the focus.
    bool falha(QWidget* foco, const QString& mensagem, bool pagina);
    // Steps 5 to 7 (12 to 14): the code typed and known exactly, its stored name written.
    bool confereProduto(plat::CampoTexto* codigo, plat::CampoTexto* descricao, QWidget* consulta);
    bool dcrEscolhida() const;
    ItemPIcomPPBIndividual itemDaEntrada(bool dcr) const;
    // The checks include and alter share before writing: false when one refused (its message
    // shown, the focus on the control to mend). `alterado`: the row being rewritten.
    bool conferePIcomPPB(const ItemPIcomPPBIndividual& item, bool alterado);
    // The chosen kind's clearing and loader, as every command ends.
    void limpaERecarrega(bool dcr);
    void habilitaComandos(bool habilita);

    frmVUTindividualNovo& m_janela;
    ParametrosNumeroDCRE m_dcre;
    ParametrosNumeroDCR m_dcr;
    ParametrosDecimal m_quantidade; // elements 1 and 3
    ParametrosDecimal m_valorII;    // element 4
    ParametrosCoeficiente m_coeficiente;
};

} // namespace vut
