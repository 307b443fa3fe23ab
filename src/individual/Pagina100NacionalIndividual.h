#pragma once
// The "100% Nacional" page of the individual declaration: the invoice's items of modality 4,
// each an ITEM_NFS row with its ITEM_NFS_100 row. Every include, alter and delete writes at once
// inside the window's transaction; the item loaded is the window's idItem100Nacional.
#include <QWidget>

class QLayout;
namespace plat { class BotaoComando; class CampoMascarado; class CampoTexto; class Grade; class Lista; }

namespace vut {

class EventosGrade;
class frmVUTindividualNovo;
struct ItemNota100Nacional;
struct ParametrosDecimal;

class Pagina100NacionalIndividual : public QWidget {
    Q_OBJECT
public:
    // Index of this page in the window's tabDeclaracao.
    static constexpr int PAGINA = 4;

    // `rotulosNota`: the invoice's number, série and date, laid out by the window.
    Pagina100NacionalIndividual(frmVUTindividualNovo& janela, QLayout* rotulosNota, QWidget* parent = nullptr);

    void ConfiguraGrid100NacionalIndividual();
    void CarregaGrid100NacionalIndividual();
    void LimpaCampos100Nacional();
    bool ValidaDados100Nacional();
    void cmdIncluir_tab100NacionalIndividual_Click();
    void cmdAlterar_tab100NacionalIndividual_Click();
    void cmdExcluir_tab100NacionalIndividual_Click();
    void cmdLimpar_tab100NacionalIndividual_Click();
    void cmdAssistenteNCM_tab100Nacional_Individual_Click();
    void cmdAssistenteCodigoControleInterno_tab100Nacional_Individual_Click();
    // The row load; the grid's other events are the shared family's.
    void grdConsultaNotaFiscalSaida_tab100NacionalIndividual_Click();

    // txt100NacionalIndividual has elements 0 (item) and 4 (NCM description);
    // msk100NacionalIndividual 0 (NCM), 1 and 3 (quantities) and 2 (unit value).
    plat::CampoTexto* txt100NacionalIndividual[5] = {};
    plat::CampoMascarado* msk100NacionalIndividual[4] = {};
    plat::CampoTexto* txtCodProd100N = nullptr;
    plat::CampoTexto* txtDescrProd100N = nullptr;
    plat::CampoTexto* txtdisplay100 = nullptr;
    plat::Lista* cboUnidade100 = nullptr;
    plat::BotaoComando* cmdAssistenteNCM_tab100Nacional_Individual = nullptr;
    plat::BotaoComando* cmdAssistenteCodigoControleInterno_tab100Nacional_Individual = nullptr;
    plat::BotaoComando* cmdIncluir_tab100NacionalIndividual = nullptr;
    plat::BotaoComando* cmdAlterar_tab100NacionalIndividual = nullptr;
    plat::BotaoComando* cmdExcluir_tab100NacionalIndividual = nullptr;
    plat::BotaoComando* cmdLimpar_tab100NacionalIndividual = nullptr;
    plat::Grade* grdConsultaNotaFiscalSaida_tab100NacionalIndividual = nullptr;
    EventosGrade* eventosGrade100Individual = nullptr;

private:
    void montaControles(QLayout* rotulosNota);
    void liga100Nacional();
    // The quantities (elements 1 and 3) and the unit value (element 2): zero refused with the
    // page brought forward, silent while a declaration opens.
    ParametrosDecimal decimal100Nacional(int Index) const;
    ItemNota100Nacional item100DosCampos() const;
    void habilita100Nacional(bool habilita);
    // After every write: the grid reloaded, the entry emptied, no item loaded.
    void encerraEscrita100Nacional();

    frmVUTindividualNovo& m_janela;
};

} // namespace vut
