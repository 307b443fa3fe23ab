/*
 * Lays the NCM row and the Produto frame into a caller's grid. Each field gets a caption through
 * rotulo, and each code field is paired with its lookup button in a horizontal row.
 */
#include "declaration/QuadroNCMProduto.h"

#include "platform/Nomeado.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace vut {

using plat::nomeado;
using plat::rotulo;

QGridLayout* MontaNCMEProduto(QGridLayout* grade, const CamposNCMProduto& c)
{
    auto* ncm = new QHBoxLayout;
    ncm->addWidget(c.ncm);
    ncm->addWidget(c.botaoNCM);
    grade->addWidget(rotulo(QStringLiteral("NCM"), c.ncm), 0, 0);
    grade->addWidget(rotulo(QStringLiteral("Descrição NCM"), c.descricaoNCM), 0, 1);
    grade->addLayout(ncm, 1, 0);
    grade->addWidget(c.descricaoNCM, 1, 1);

    auto* produto = nomeado(new QGroupBox(QStringLiteral("Produto")), c.nomeQuadroProduto);
    auto* lp = new QGridLayout(produto);
    auto* codigo = new QHBoxLayout;
    codigo->addWidget(c.codigo);
    codigo->addWidget(c.botaoCodigo);
    lp->addWidget(rotulo(QStringLiteral("Código do produto"), c.codigo), 0, 0);
    lp->addWidget(rotulo(QStringLiteral("Descrição do produto"), c.descricao), 0, 1);
    lp->addLayout(codigo, 1, 0);
    lp->addWidget(c.descricao, 1, 1);
    // Only the description column stretches, so widening the frame widens the description and not
    // the code.
    lp->setColumnStretch(1, 1);
    // Row 2 spans both columns, placing the frame below the NCM caption and field rows.
    grade->addWidget(produto, 2, 0, 1, 2);
    return lp;
}

} // namespace vut
