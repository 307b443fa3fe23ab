#pragma once
#include "core/JanelaDeclaracao.h"

namespace vut {

// The individual declaration window (working window code 2), for now its frame only:
// modes, captions, its own connection and transaction, and the load and unload steps the
// main window relies on. Its pages come with the individual declaration itself.
class frmVUTindividualNovo : public JanelaDeclaracao {
    Q_OBJECT
public:
    explicit frmVUTindividualNovo(QWidget* parent = nullptr);

    void FuncaoForm(int PVenmFrmDeclaracao_FuncaoForm) override;
    int modo() const { return m_modo; }

    // Without pages there are no general data to check, change or reload.
    bool ValidaDadosGerais() override { return true; }
    void AtualizaDadosGerais() override {}
    void RepopulaGrids() override {}

    void Form_Load() override;
    void Form_Unload() override;

private:
    int m_modo = enmNovaIndividual;
};

} // namespace vut
