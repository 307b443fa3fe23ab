#pragma once
// The top of a 100% nacional entry, alike in both declaration windows: the NCM with its lookup
// button beside its description, then the frame "Produto" with the code, its lookup button and
// the description.
class QGridLayout;
class QWidget;

namespace vut {

struct CamposNCMProduto {
    QWidget* ncm;
    QWidget* botaoNCM;
    QWidget* descricaoNCM;
    const char* nomeQuadroProduto; // the frame's object name
    QWidget* codigo;
    QWidget* botaoCodigo;
    QWidget* descricao;
};

// Lays the block into rows 0 to 2 of `grade`, two columns wide. Returns the frame's layout
// (code and description in rows 0 and 1, two columns), where a page adds rows of its own.
QGridLayout* MontaNCMEProduto(QGridLayout* grade, const CamposNCMProduto& c);

} // namespace vut
