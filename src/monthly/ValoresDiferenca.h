#pragma once
// The tax difference values of the general-data page: the mandado judicial area (index 0) and
// the retificação area (index 1) that stand on the two pages of tabValores, and the handlers
// of the mandado judicial, retificação and restitution boxes.
// For now: the two value grids with their set-up and reload, and boxes that open and close
// the pages and the fields of the general data that depend on them. The lists, amounts,
// buttons and the deletion of stored amounts come with the values themselves.
#include <QWidget>

class QGroupBox;
namespace plat { class Grade; }

namespace vut {

class frmVUTmensalNovo;

class ValoresDiferenca : public QObject {
    Q_OBJECT
public:
    explicit ValoresDiferenca(frmVUTmensalNovo& janela);

    // The area of each page of tabValores, for the window to lay out.
    QWidget* area(int Index) const { return m_area[Index]; }

    void ConfiguraGridValoresMandado();
    void ConfiguraGridValoresRetificacao();
    void CarregaGridValoresMandado();
    void CarregaGridValoresRetificacao();

    void ChkMand_Retif_Click(int Index);
    void ChkSimRest_Click();

    plat::Grade* grdValoresTotaisAssociadosMandadoJudicial = nullptr;
    plat::Grade* grdValoresRetificacao = nullptr;
    QGroupBox* fraValoresRetificacao = nullptr;

private:
    frmVUTmensalNovo& m_janela;
    QWidget* m_area[2] = {};
};

} // namespace vut
