#pragma once
// The "100% Nacional" page of the monthly declaration.
// For now it holds what the window's frame works with: the grid with its set-up and reload,
// the unit list the frame fills and the clearing of the entry fields. The entry fields and
// their buttons come with the page itself.
#include <QWidget>

namespace plat { class Grade; class Lista; }

namespace vut {

class frmVUTmensalNovo;

class Pagina100Nacional : public QWidget {
    Q_OBJECT
public:
    explicit Pagina100Nacional(frmVUTmensalNovo& janela, QWidget* parent = nullptr);

    void ConfiguraGrid100Nacional();
    void CarregaGrid100Nacional();
    void LimpaCampos100Nacional();

    plat::Grade* grdConsulta100NacionalMensal = nullptr;
    plat::Lista* cboUnidade100 = nullptr;

private:
    frmVUTmensalNovo& m_janela;
};

} // namespace vut
