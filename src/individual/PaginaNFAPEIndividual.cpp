// The NF kind of the individual window's "Documento de Origem" sub-page: the acquisition
// invoices through which an item's foreign product was bought in the country. Their entry, bound
// to the shared invoice rules with this window's messages and pages, its clearing and the list
// of the chosen item's invoices. Storing them, the grid's row load and the two boxes' effect on
// the unit value come with the sub-page's NF commands.
#include "individual/frmVUTindividualNovo.h"
#include "individual/NotasAquisicaoPEIndividual.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "fieldrules/CampoCFOP.h"
#include "fieldrules/CampoCNPJ.h"
#include "fieldrules/CampoDataNotaFiscal.h"
#include "fieldrules/CampoInteiro.h"
#include "fieldrules/CampoNumeroNotaFiscal.h"
#include "fieldrules/CampoSerieNotaFiscal.h"
#include "fieldrules/Kit.h"
#include "individual/Itens100NacionalIndividual.h"
#include "platform/Nomeado.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vut {

using plat::elemento;
using plat::larguraEmCaracteres;
using plat::nomeado;
using plat::rotulo;

namespace {

constexpr int PAGINA_PE = 1;
constexpr int SUBPAGINA_DOCUMENTO = 1;

} // namespace

// ---------------------------------------------------------------------------------------------
// Layout

QGroupBox* frmVUTindividualNovo::montaEntradaNFA()
{
    auto* quadro = nomeado(new QGroupBox(QStringLiteral("Nota Fiscal")), "fraNFA_tabProdutoEstrangeiro");
    plat::CampoTexto** t = txtProdutoEstrangeiroNFA;
    plat::CampoMascarado** m = mskProdutoEstrangeiroNFA;
    for (int i : {1, 2, 3})
        t[i] = elemento(new plat::CampoTexto, "txtProdutoEstrangeiroNFA", i);
    for (int i : {0, 1, 2, 3, 6, 7})
        m[i] = elemento(new plat::CampoMascarado, "mskProdutoEstrangeiroNFA", i);
    chkDecretoLei28867_tabProdutoEstrangeiro_NFA = nomeado(new plat::CaixaMarcacao(QStringLiteral("Decreto-Lei 288/67")),
                                                           "chkDecretoLei28867_tabProdutoEstrangeiro_NFA");
    chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA =
        nomeado(new plat::CaixaMarcacao(QStringLiteral("Obsolescência, Resíduo ou Sucata")),
                "chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA");
    // Set before the boxes' rules are connected: the window opens on an invoice ready to be typed.
    chkDecretoLei28867_tabProdutoEstrangeiro_NFA->setValue(plat::MARCADO);

    larguraEmCaracteres(m[7], 8);
    larguraEmCaracteres(t[1], 5);
    larguraEmCaracteres(m[0], 10);
    larguraEmCaracteres(t[2], 3);
    larguraEmCaracteres(t[3], 4);
    larguraEmCaracteres(m[1], 18);
    larguraEmCaracteres(m[2], 17);
    larguraEmCaracteres(m[3], 25);
    larguraEmCaracteres(m[6], 20);

    auto* caixas = new QHBoxLayout;
    caixas->addWidget(chkDecretoLei28867_tabProdutoEstrangeiro_NFA);
    caixas->addSpacing(12);
    caixas->addWidget(chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA);
    caixas->addStretch();

    // The invoice's identity as a clerk reads it off the paper, the issuer below it, then the
    // amounts.
    auto* identidade = new QGridLayout;
    identidade->setVerticalSpacing(2);
    plat::Linha(identidade, 0,
                {{"Número", m[7]}, {"Série/Subserie", t[1]}, {"Data de emissão", m[0]}, {"Item", t[2]}, {"CFOP", t[3]}});
    plat::Linha(identidade, 2, {{"CNPJ do emissor", m[1], 2}});
    identidade->setColumnStretch(5, 1);

    lblQuantidadeNFA_PE = nomeado(new QLabel(QStringLiteral("Quant. comercial")), "lblQuantidadeNFA_PE");
    lblQuantidadeNFA_PE->setBuddy(m[2]);
    QLabel* total = rotulo(QStringLiteral("Valor total do produto (R$)"), m[6]);
    auto* valores = new QGridLayout;
    valores->setVerticalSpacing(2);
    valores->addWidget(lblQuantidadeNFA_PE, 0, 0);
    valores->addWidget(m[2], 1, 0, Qt::AlignLeft);
    valores->addWidget(rotulo(QStringLiteral("Valor unit. na unid. de medida comercial"), m[3]), 0, 1);
    valores->addWidget(m[3], 1, 1, Qt::AlignLeft);
    valores->addWidget(total, 0, 2);
    valores->addWidget(m[6], 1, 2, Qt::AlignLeft);
    valores->setColumnStretch(3, 1);
    total->hide();
    m[6]->hide();

    auto* l = new QVBoxLayout(quadro);
    l->setContentsMargins(6, 2, 6, 4);
    l->setSpacing(4);
    l->addLayout(caixas);
    l->addLayout(identidade);
    l->addLayout(valores);

    QWidget* ordem[] = {chkDecretoLei28867_tabProdutoEstrangeiro_NFA,
                        chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA,
                        m[7],
                        t[1],
                        m[0],
                        t[2],
                        t[3],
                        m[1],
                        m[2],
                        m[3],
                        m[6]};
    for (size_t i = 1; i < std::size(ordem); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);

    // Both tabs: a failed field is brought back into sight on its own sub-page.
    const QList<plat::Pagina> ambas = {{tabDeclaracao, PAGINA_PE}, {tabProdutoEstrangeiro, SUBPAGINA_DOCUMENTO}};
    const QList<plat::Pagina> declaracao = {{tabDeclaracao, PAGINA_PE}};
    const auto carregando = [this] { return vAbrindoIndividual; };

    CampoNumeroNotaFiscal::Aplica(m[7], {.mensagem = QStringLiteral("Número da Nota Fiscal de entrada inválido."),
                                         .paginas = ambas,
                                         .carregando = carregando});
    CampoSerieNotaFiscal::Aplica(t[1], {.mensagem = QStringLiteral("Série da Nota Fiscal inválida."),
                                        .paginas = ambas,
                                        .somenteLetrasEDigitos = true});

    ParametrosDataNotaFiscal data;
    data.cfop = t[3];
    data.paginasDataInvalida = ambas;
    data.paginasAno = ambas;
    data.paginasCFOP = ambas;
    data.terminaAposDataInvalida = true;
    CampoDataNotaFiscal::Aplica(m[0], data);

    ParametrosInteiro item;
    item.formato = QStringLiteral("000");
    item.mensagem = msg::MAIOR_QUE_ZERO;
    item.paginas = ambas;
    item.filtraDigitos = true;
    CampoNumeroItem::Aplica(t[2], item);

    // The first digit before the length, and the length only against a typed date: the same
    // order as the outgoing invoice's CFOP, with no exit date to wait for.
    ParametrosCFOP cfop;
    cfop.data = m[0];
    cfop.primeirosDigitos = QStringLiteral("12356");
    cfop.paginas = ambas;
    cfop.mensagemPrimeiroDigito = QStringLiteral("Campo inválido.");
    cfop.filtraDigitos = true;
    CampoCFOP::Aplica(t[3], cfop);

    CampoCNPJ::Aplica(m[1], ambas);

    CampoDecimal::Aplica(m[2], ParametrosDecimal::Conjunto9_5(17).recusaZero(msg::MAIOR_QUE_ZERO, declaracao)
                                   .guardaCarga(carregando));
    CampoDecimal::Aplica(m[3], ParametrosDecimal::Conjunto13_7(25).recusaZero(msg::MAIOR_QUE_ZERO, declaracao)
                                   .guardaCarga(carregando));
    CampoDecimal::Aplica(m[6], ParametrosDecimal::Conjunto13_2(25).recusaZero(msg::MAIOR_QUE_ZERO, ambas)
                                   .guardaCarga(carregando));

    connect(chkDecretoLei28867_tabProdutoEstrangeiro_NFA, &plat::CaixaMarcacao::Click, this,
            &frmVUTindividualNovo::chkDecretoLei28867_tabProdutoEstrangeiro_NFA_Click);
    connect(chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA, &plat::CaixaMarcacao::Click, this,
            &frmVUTindividualNovo::chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA_Click);
    return quadro;
}

QGroupBox* frmVUTindividualNovo::montaConsultaNFA()
{
    auto* quadro = nomeado(new QGroupBox(QStringLiteral("Consulta NF")), "fraConsultaNFA_tabProdutoEstrangeiro");
    grdConsultaNFA_tabProdutoEstrangeiro = nomeado(new plat::Grade, "grdConsultaNFA_tabProdutoEstrangeiro");
    plat::Grade* g = grdConsultaNFA_tabProdutoEstrangeiro;
    g->setMinimumHeight(70);
    auto* l = new QVBoxLayout(quadro);
    l->setContentsMargins(4, 2, 4, 4);
    l->addWidget(g);

    connect(g, &plat::Grade::Click, this, &frmVUTindividualNovo::grdConsultaNFA_tabProdutoEstrangeiro_Click);
    connect(g, &plat::Grade::GotFocus, this, &frmVUTindividualNovo::grdConsultaNFA_tabProdutoEstrangeiro_GotFocus);
    connect(g, &plat::Grade::LostFocus, this, &frmVUTindividualNovo::grdConsultaNFA_tabProdutoEstrangeiro_LostFocus);
    connect(g, &plat::Grade::KeyDown, this, &frmVUTindividualNovo::grdConsultaNFA_tabProdutoEstrangeiro_KeyDown);
    connect(g, &plat::Grade::KeyPress, this, &frmVUTindividualNovo::grdConsultaNFA_tabProdutoEstrangeiro_KeyPress);
    connect(g, &plat::Grade::RowColChange, this,
            &frmVUTindividualNovo::grdConsultaNFA_tabProdutoEstrangeiro_RowColChange);
    return quadro;
}

// ---------------------------------------------------------------------------------------------
// Clearing and the grid

void frmVUTindividualNovo::LimpaCamposPE_NFA()
{
    for (int i : {1, 2, 3})
        txtProdutoEstrangeiroNFA[i]->defineTexto(QString());
    for (int i : {0, 1, 2, 3, 6, 7})
        mskProdutoEstrangeiroNFA[i]->defineTexto(QString());
    chkDecretoLei28867_tabProdutoEstrangeiro_NFA->setValue(plat::MARCADO);
    chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA->setValue(plat::DESMARCADO);
}

void frmVUTindividualNovo::ConfiguraGridPE_NFA()
{
    // Column 7, the key, has no title.
    configuraGradeDocumentoPE(grdConsultaNFA_tabProdutoEstrangeiro, {300, 0, 950, 2000, 1600, 1600, 1035, 0, 2100},
                              {"Item", "Código do Produto", "NF", "Série", "Item", "", "CNPJ"});
}

void frmVUTindividualNovo::CarregaGridPE_NFA()
{
    carregaGradeDocumentoPE(grdConsultaNFA_tabProdutoEstrangeiro, SqlGridPENFA(idNfs, cboItem->texto()), LinhaGridPENFA);
}

// ---------------------------------------------------------------------------------------------
// Stand-ins: the grid's row load and the boxes' hold on the unit value come with storing
// invoices.

void frmVUTindividualNovo::grdConsultaNFA_tabProdutoEstrangeiro_Click()
{
    provisorio("grdConsultaNFA_tabProdutoEstrangeiro_Click");
}

void frmVUTindividualNovo::grdConsultaNFA_tabProdutoEstrangeiro_GotFocus()
{
    provisorio("grdConsultaNFA_tabProdutoEstrangeiro_GotFocus");
}

void frmVUTindividualNovo::grdConsultaNFA_tabProdutoEstrangeiro_LostFocus()
{
    provisorio("grdConsultaNFA_tabProdutoEstrangeiro_LostFocus");
}

void frmVUTindividualNovo::grdConsultaNFA_tabProdutoEstrangeiro_KeyDown(int&, int)
{
    provisorio("grdConsultaNFA_tabProdutoEstrangeiro_KeyDown");
}

void frmVUTindividualNovo::grdConsultaNFA_tabProdutoEstrangeiro_KeyPress(int&)
{
    provisorio("grdConsultaNFA_tabProdutoEstrangeiro_KeyPress");
}

void frmVUTindividualNovo::grdConsultaNFA_tabProdutoEstrangeiro_RowColChange()
{
    provisorio("grdConsultaNFA_tabProdutoEstrangeiro_RowColChange");
}

void frmVUTindividualNovo::chkDecretoLei28867_tabProdutoEstrangeiro_NFA_Click()
{
    provisorio("chkDecretoLei28867_tabProdutoEstrangeiro_NFA_Click");
}

void frmVUTindividualNovo::chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA_Click()
{
    provisorio("chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA_Click");
}

} // namespace vut
