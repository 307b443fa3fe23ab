#pragma once
// The "100% Nacional" page of the monthly declaration: the items of modality 4, one per
// product, with their NCM code, quantities, commercial unit and value. Every include, alter
// and delete writes at once inside the window's transaction.
#include <QWidget>

class QGroupBox;
class QPushButton;
namespace plat { class BotaoComando; class CampoMascarado; class CampoTexto; class Grade; class Lista; }

namespace vut {

struct ParametrosDecimal;

class EventosGrade;
class frmVUTmensalNovo;
struct Item100Nacional;

class Pagina100Nacional : public QWidget {
    Q_OBJECT
public:
    // Index of this page in the window's tabDeclaracao.
    static constexpr int PAGINA = 4;

    explicit Pagina100Nacional(frmVUTmensalNovo& janela, QWidget* parent = nullptr);

    void ConfiguraGrid100Nacional();
    void CarregaGrid100Nacional();
    void LimpaCampos100Nacional();
    bool ValidaDados100Nacional();

    void cmdIncluir_tab100Nacional_Mensal_Click();
    void cmdAlterar_tab100Nacional_Mensal_Click();
    void cmdExcluir_tab100Nacional_Mensal_Click();
    void cmdLimpar_tab100Nacional_Mensal_Click();
    void cmdAssistenteNCM_tab100Nacional_Mensal_Click();
    void cmdAssistenteCodigoControleInterno_tab100Nacional_Mensal_Click();

    // The row load; the grid's other events are the shared family's.
    void grdConsulta100NacionalMensal_Click();

    QGroupBox* fra100NacionalMensal = nullptr;
    plat::CampoMascarado* mskNumNCM100 = nullptr;
    plat::BotaoComando* cmdAssistenteNCM_tab100Nacional_Mensal = nullptr;
    plat::CampoTexto* txtDescrNCM100 = nullptr;
    plat::CampoTexto* txtCodProd100N = nullptr;
    plat::BotaoComando* cmdAssistenteCodigoControleInterno_tab100Nacional_Mensal = nullptr;
    plat::CampoTexto* txtDescrProd100N = nullptr;
    // Element 0 the statistical quantity, 1 the value, 2 the commercial quantity.
    plat::CampoMascarado* msk100N[3] = {};
    plat::Lista* cboUnidade100 = nullptr;
    plat::CampoTexto* txtUnidMedEstatistica = nullptr;
    plat::BotaoComando* cmdIncluir_tab100Nacional_Mensal = nullptr;
    plat::BotaoComando* cmdAlterar_tab100Nacional_Mensal = nullptr;
    plat::BotaoComando* cmdExcluir_tab100Nacional_Mensal = nullptr;
    plat::BotaoComando* cmdLimpar_tab100Nacional_Mensal = nullptr;
    plat::Grade* grdConsulta100NacionalMensal = nullptr;
    EventosGrade* eventosGrade100N = nullptr;

private:
    // Element `Index` of msk100N as its rule binds it.
    ParametrosDecimal decimal100(int Index) const;
    void montaControles();
    void ligaEventos();
    Item100Nacional itemDosCampos() const;
    void habilitaEdicao(bool habilita);
    // A failed step of the validation: message, page 4 when the step selects it, focus.
    bool falha(QWidget* foco, const QString& mensagem, bool selecionaPagina);

    frmVUTmensalNovo& m_janela;
};

} // namespace vut
