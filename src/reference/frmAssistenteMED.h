#pragma once
// Unit-of-measure maintenance, opened from the menu: include, alter and delete units of
// measure in a transaction of its own, kept or discarded when the dialog closes.
#include "reference/DialogoReferencia.h"

class QFrame;
class QLabel;
class QPushButton;

namespace plat {
class CampoTexto;
class Grade;
} // namespace plat

namespace vut {

class frmAssistenteMED : public DialogoReferencia {
    Q_OBJECT
public:
    explicit frmAssistenteMED(QWidget* parent = nullptr);

    // Code of the grid row last loaded into the entry fields; the key of alter and delete.
    QString codunidade;
    bool vControleFocoGrid = false;
    void CarregaGridUnidadeMedida();
    void ConfiguraGridUnidadeMedida();
    void LimpaCamposUnidadeMedida();

    void Form_Load();
    bool Form_QueryUnload() override;
    void Form_Unload() override;

    void cmdCancela_Click();
    void cmdIncluir_UnidadeMedida_Click();
    void cmdAlterar_UnidadeMedida_Click();
    void cmdExcluir_UnidadeMedida_Click();
    void txtCodigoUnidade_KeyPress(int& KeyAscii);

    void grdAssistenteMED_Click();
    void grdAssistenteMED_GotFocus();
    void grdAssistenteMED_LostFocus();
    void grdAssistenteMED_KeyDown(int& KeyCode, int Shift);
    void grdAssistenteMED_KeyPress(int& KeyAscii);
    void grdAssistenteMED_MouseUp();
    void grdAssistenteMED_RowColChange();

private:
    void CarregaLinha();
    int linhaAtual() const;

    bool m_esvaziando = false;

    QFrame* fraAssistenteMED = nullptr;
    QLabel* lblCodigoUnidade = nullptr;
    QLabel* lblDescricaoUnidade = nullptr;
    plat::CampoTexto* txtCodigoUnidade = nullptr;
    plat::CampoTexto* txtDescricaoUnidade = nullptr;
    plat::Grade* grdAssistenteMED = nullptr;
    QPushButton* cmdIncluir_UnidadeMedida = nullptr;
    QPushButton* cmdAlterar_UnidadeMedida = nullptr;
    QPushButton* cmdExcluir_UnidadeMedida = nullptr;
    QPushButton* cmdCancela = nullptr;
};

} // namespace vut
