#pragma once
// Product dialog. Lookup use (opened by a declaration page): lists the products whose code
// begins with the page's code, and OK writes the chosen code and name into the page's fields
// named by the caller key. Maintenance use (opened from the menu while vManutencaoProduto is
// true): include, alter and delete products in a transaction of its own.
#include "reference/DialogoReferencia.h"

class QFrame;
class QLabel;
class QPushButton;

namespace plat {
class CampoTexto;
class Grade;
} // namespace plat

namespace vut {

class frmAssistenteCCI : public DialogoReferencia {
    Q_OBJECT
public:
    explicit frmAssistenteCCI(QWidget* parent = nullptr);

    // Code of the grid row last loaded into the entry fields; the key of alter and delete.
    QString codProduto;
    // True while the grid has the focus; rows are loaded into the entry fields only then.
    bool vControleFocoGrid = false;
    void LimpaCamposProduto();

    bool manutencao() const { return m_manutencao; }

    void Form_Load();
    void Form_Activate() override;
    bool Form_QueryUnload() override;
    void Form_Unload() override;

    void cmdFiltro_Click();
    void cmdOk_Click();
    void cmdCancela_Click();
    void cmdIncluir_Produto_Click();
    void cmdAlterar_Produto_Click();
    void cmdExcluir_Produto_Click();

    void grdAssistenteCCI_Click();
    void grdAssistenteCCI_DblClick();
    void grdAssistenteCCI_GotFocus();
    void grdAssistenteCCI_LostFocus();
    void grdAssistenteCCI_KeyDown(int& KeyCode, int Shift);
    void grdAssistenteCCI_KeyPress(int& KeyAscii);
    void grdAssistenteCCI_MouseUp();
    void grdAssistenteCCI_RowColChange();

private:
    void CarregaGridProduto();
    void CarregaLinha();
    int linhaAtual() const;
    void focaSeVisivel(QWidget* w);

    bool m_manutencao = false;
    bool m_esvaziando = false;

    QFrame* fraAssistenteCCI = nullptr;
    QLabel* lblCodigoProduto = nullptr;
    QLabel* lblDescricaoProduto = nullptr;
    plat::CampoTexto* txtCodigoProduto = nullptr;
    plat::CampoTexto* txtDescricaoProduto = nullptr;
    plat::Grade* grdAssistenteCCI = nullptr;
    QFrame* fraFiltro = nullptr;
    QLabel* Label1 = nullptr;
    plat::CampoTexto* txtCodigo = nullptr;
    QPushButton* cmdFiltro = nullptr;
    QPushButton* cmdIncluir_Produto = nullptr;
    QPushButton* cmdAlterar_Produto = nullptr;
    QPushButton* cmdExcluir_Produto = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancela = nullptr;
};

} // namespace vut
