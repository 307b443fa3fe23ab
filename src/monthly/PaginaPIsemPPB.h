#pragma once
// The "PI sem PPB" page of the monthly declaration: inner tab control with "Produto",
// "Insumos" and "Documentos de Origem" (the last one is PaginaPIsemPPBDocumentos).
// It holds the product sub-page (its entry, lookups, grid and the include, alter, delete and
// clear of a product's destinations, written at once inside the window's transaction), the
// insumo sub-page (PaginaPIsemPPBInsumos.cpp: a product's insumos, written the same way), the
// lists the frame fills or clears, and the array of quantity, rate, value and DSI number
// fields of all three sub-pages with their handlers.
#include "declaration/MatrizValores.h"
#include "fieldrules/CampoNumeroDI.h"
#include "fieldrules/CampoQuantidadeTotalInsumo.h"

#include <QStringList>
#include <QWidget>

class QGroupBox;
namespace plat { class Abas; class BotaoComando; class CaixaMarcacao; class CampoMascarado; class CampoTexto; class Grade; class Lista; }

namespace vut {

class EventosGrade;
class PontoRetorno;
class frmVUTmensalNovo;
class PaginaPIsemPPBDocumentos;
struct InsumoPIsemPPB;
struct ItemPIsemPPB;

class PaginaPIsemPPB : public QWidget {
    Q_OBJECT
public:
    // Index of this page in the window's tabDeclaracao, and of its sub-pages.
    static constexpr int PAGINA = 3;
    static constexpr int SUBPAGINA_PRODUTO = 0;
    static constexpr int SUBPAGINA_INSUMOS = 1;
    static constexpr int SUBPAGINA_DOCUMENTOS = 2;
    // Elements of mskPIsemPPB; the other indexes have no control.
    static constexpr int ELEMENTOS[] = {0, 3, 4, 5, 6, 7, 15, 17, 19, 21};

    explicit PaginaPIsemPPB(frmVUTmensalNovo& janela, QWidget* parent = nullptr);

    void ConfiguraGridPIsemPPBProdutos();
    void ConfiguraGridPIsemPPBInsumo();
    void CarregaGridPIsemPPBProdutos();
    void LimpaCamposPIsemPPB();
    bool ValidaDadosPIsemPPB();
    // The zero check of element `Index` of mskPIsemPPB as its leave step makes it, for the
    // include or alter of an entry holding it: true when it refused and reported.
    bool RecusaZero(int Index) const { return m_valores.RecusaZero(Index); }
    // The rule of element 21, the insumo DSI's number, as its change step applies it.
    const ParametrosNumeroDI& regraDSI() const { return m_dsi; }

    void cmdIncluir_tabPIsemPPB_CCI_Click();
    void cmdAlterar_tabPIsemPPB_CCI_Click();
    void cmdExcluir_tabPIsemPPB_CCI_Click();
    void cmdLimpar_tabPIsemPPB_CCI_Click();
    void cmdAssistenteCClProduto_tabPIsemPPB_CCI_Click();
    void cmdAssistenteNCM_tabPIsemPPB_CCI_Click();
    void grdConsultaProduto_fraPIsemPPB_Click();

    void cboDocProdutoPIsemPPB_Click();
    void tabPIsemPPB_Click(int PreviousTab);

    // Insumo sub-page.
    void LimpaCamposInsumoPIsemPPB();
    // True lists nothing; every load ends with Alterar, Excluir and Limpar disabled.
    void CarregaGridPIsemPPBInsumo(bool Limpa);
    bool ValidaDadosInsPIsemPPB();
    void cmdIncluirInsumo_Click();
    void cmdAlterarInsumo_Click();
    void cmdExcluirInsumo_Click();
    void cmdLimparInsumo_Click();
    void grdConsultaInsumo_fraCCI_Click();
    void cmdAssistenteCCIInsumo_tabPIsemPPB_CCI_Click();
    void cmdAssistenteNCMInsumo_tabPIsemPPB_CCI_Click();

    // Right after an insumo row's delete: the code in txtCodInsPIsemPPB, once no product of
    // the declaration uses it, takes its DI, DSI and NF documents at every destination with it.
    void TestaDocOrigemInsumo();

    void mskPIsemPPB_Change(int Index);
    void mskPIsemPPB_GotFocus(int Index);
    void mskPIsemPPB_KeyPress(int Index, int& KeyAscii);
    void mskPIsemPPB_LostFocus(int Index);

    plat::Abas* tabPIsemPPB = nullptr;

    // Product sub-page.
    plat::CampoMascarado* mskNumNCM_TabPIsemPPB = nullptr;
    plat::BotaoComando* cmdAssistenteNCM_tabPIsemPPB_CCI = nullptr;
    plat::CampoTexto* txtDescrNCM_tabPIsemPPB = nullptr;
    plat::CampoTexto* txtCodProdPIsemPPB = nullptr;
    plat::BotaoComando* cmdAssistenteCClProduto_tabPIsemPPB_CCI = nullptr;
    plat::CampoTexto* txtDescrProdPIsemPPB = nullptr;
    plat::BotaoComando* cmdIncluir_tabPIsemPPB_CCI = nullptr;
    plat::BotaoComando* cmdAlterar_tabPIsemPPB_CCI = nullptr;
    plat::BotaoComando* cmdExcluir_tabPIsemPPB_CCI = nullptr;
    plat::BotaoComando* cmdLimpar_tabPIsemPPB_CCI = nullptr;
    EventosGrade* eventosGradeProduto = nullptr;

    // Insumo sub-page. The insumo's code is also written by the product delete for each
    // insumo it removes.
    plat::CampoTexto* txtCodInsPIsemPPB = nullptr;
    plat::CampoTexto* txtDescrInsPIsemPPB = nullptr;
    plat::BotaoComando* cmdAssistenteCCIInsumo_tabPIsemPPB_CCI = nullptr;
    plat::CampoMascarado* mskNumNCMInsumo = nullptr;
    plat::CampoTexto* txtDescrNCMInsumo_tabPIsemPPB = nullptr;
    plat::BotaoComando* cmdAssistenteNCMInsumo_tabPIsemPPB_CCI = nullptr;
    plat::CaixaMarcacao* chk_Aliquota_tabPIsemPPB = nullptr;
    plat::CaixaMarcacao* chk_Aliquota_tabPIsemPPBTIPI = nullptr;
    plat::BotaoComando* cmdIncluirInsumo = nullptr;
    plat::BotaoComando* cmdAlterarInsumo = nullptr;
    plat::BotaoComando* cmdExcluirInsumo = nullptr;
    plat::BotaoComando* cmdLimparInsumo = nullptr;
    EventosGrade* eventosGradeInsumo = nullptr;
    plat::CampoTexto* txtDescrProdInsPIsemPPB = nullptr;
    plat::Grade* grdConsultaProduto_fraPIsemPPB = nullptr;
    plat::Grade* grdConsultaInsumo_fraCCI = nullptr;
    plat::Lista* cboLocalPIsemPPB = nullptr;
    plat::Lista* cboUnidadePIsemPPB = nullptr;
    plat::Lista* cboUnidadeInsumo = nullptr;
    plat::Lista* cboDocProdutoPIsemPPB = nullptr;
    // 0 the insumo's total statistical quantity, 3 the product's quantity, 4 the insumo's
    // quantity per unit of product, 5 and 6 the differing II and IPI rates, 7, 15 and 19 the
    // insumo's quantity on a DI, NF de aquisição and DSI, 17 its unit value on the NF, 21 the
    // DSI number.
    plat::CampoMascarado* mskPIsemPPB[22] = {};
    QGroupBox* fraJustificativaLegal = nullptr;
    plat::CampoTexto* txtJustifLegalAliqIIPIsemPPB = nullptr;
    plat::CampoTexto* txtJustifLegalAliqIPIPIsemPPB = nullptr;
    PaginaPIsemPPBDocumentos* documentos = nullptr;

private:
    void montaValores();
    void ligaValores();
    QWidget* montaProduto();
    void ligaProduto();
    ItemPIsemPPB itemDosCampos() const;
    void habilitaEdicao(bool habilita);
    // A failed check of ValidaDadosPIsemPPB: message, this page and its product sub-page, focus.
    bool falha(QWidget* foco, const QString& mensagem);
    // Include steps for a product the declaration already holds (its items in recExiste);
    // false when refused. `semUnidade`: its items stored without a unit, which take the one chosen.
    bool confereDestinoNovo(const ItemPIsemPPB& item, QList<qint64>& semUnidade);
    // The insumo totals the destination row `idDestino` or the insumo row `idInsumo` just
    // written touches; a total the record file cannot carry undoes the writes back to `ponto`
    // and is reported on the quantity of the sub-page that wrote it.
    bool confereTotaisInsumo(PontoRetorno& ponto, const QString& idInsumo, const QString& idDestino);
    // Alter steps of the unit and destination rules; false when refused. `semUnidade`: the
    // product's other items stored without a unit, which take the one chosen.
    bool confereAlteracao(const ItemPIsemPPB& item, int linha, QList<qint64>& semUnidade);
    // The last destination's delete: the item's insumos (after the question), the destination,
    // the item and its NCM_VUT row; false when the insumo question is answered No.
    bool excluiUltimoDestino();
    QWidget* montaInsumos();
    void ligaInsumos();
    InsumoPIsemPPB insumoDosCampos() const;
    void habilitaEdicaoInsumo(bool habilita);
    // A failed check of ValidaDadosInsPIsemPPB: message, this page and its insumo sub-page, focus.
    bool falhaInsumo(QWidget* foco, const QString& mensagem);
    // Include and alter, from the duplicate test on; `codigoMudou` only for an alter.
    void gravaInsumo(bool alterando, bool codigoMudou);
    // The agreement with the code's rows in the declaration; false when refused. `codigo`
    // becomes the spelling those rows store; `semUnidade` are those rows stored without a unit,
    // which take the one chosen.
    bool confereInsumo(bool alterando, bool codigoMudou, QString& codigo, QList<qint64>& semUnidade);
    frmVUTmensalNovo& m_janela;
    MatrizValores m_valores;
    ParametrosQuantidadeTotalInsumo m_totalInsumo;
    ParametrosNumeroDI m_dsi;
    // The product's and the insumo's entries, whose fields an include or alter judges first.
    QWidget* m_entradaProduto = nullptr;
    QWidget* m_entradaInsumo = nullptr;
};

} // namespace vut
