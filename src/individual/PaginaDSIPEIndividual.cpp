// The DSI entry of the individual window's "Documento de Origem" sub-page: the number in its
// electronic or older form, the número do bem, the quantity and, under the suspension of
// PIS/PASEP and COFINS, the three currency and unit-value pairs; its check and the chosen
// item's DSIs listed. Storing DSIs, loading a listed one back and the number's and quantity's
// own rules are stand-ins until the DSI commands are built.
#include "individual/frmVUTindividualNovo.h"

#include "core/Estado.h"
#include "core/FuncoesJanela.h"
#include "declaration/EntradaDSI.h"
#include "declaration/QuadrosValorDocumento.h"
#include "fieldrules/CampoInteiro.h"
#include "fieldrules/Kit.h"
#include "individual/DocumentosDSIPEIndividual.h"
#include "individual/Itens100NacionalIndividual.h"
#include "platform/Nomeado.h"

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
// Layout and bindings

QGroupBox* frmVUTindividualNovo::montaEntradaDSI()
{
    auto* quadro = nomeado(new QGroupBox(QStringLiteral("DSI de Entrada")), "fraDSI_tabProdutoEstrangeiro");
    plat::CampoTexto** t = txtProdutoEstrangeiroDSI;
    plat::CampoMascarado** m = mskProdutoEstrangeiroDSI;
    for (int i = 0; i < 4; ++i)
        t[i] = elemento(new plat::CampoTexto, "txtProdutoEstrangeiroDSI", i);
    for (int i = 0; i < 2; ++i)
        m[i] = elemento(new plat::CampoMascarado, "mskProdutoEstrangeiroDSI", i);
    m[0]->defineMascara(QStringLiteral("##/#######-#"));
    larguraEmCaracteres(t[3], 3);
    larguraEmCaracteres(m[1], 17);

    QHBoxLayout* linhaNumero = MontaFormasNumero(
        QStringLiteral("DSI"), fraEletronica_tabProdutoEstrangeiro_DSI, optPosterior1997_tabProdutoEstrangeiro_DSI,
        optAnterior1997_tabProdutoEstrangeiro_DSI, fraPosterior1997_tabProdutoEstrangeiro_DSI,
        fraAnterior1997_tabProdutoEstrangeiro_DSI, m[0], {t[0], t[1], t[2]});
    linhaNumero->addSpacing(12);
    linhaNumero->addWidget(rotulo(QStringLiteral("Número do bem"), t[3]));
    linhaNumero->addWidget(t[3]);
    linhaNumero->addStretch();

    // Its caption names the chosen item's unit once an item is chosen.
    lblQuantidadeDSI_PE = nomeado(new QLabel(QStringLiteral("Quant. comercial")), "lblQuantidadeDSI_PE");
    lblQuantidadeDSI_PE->setBuddy(m[1]);
    auto* linhaQuantidade = new QHBoxLayout;
    linhaQuantidade->addWidget(lblQuantidadeDSI_PE);
    linhaQuantidade->addWidget(m[1]);
    linhaQuantidade->addStretch();

    chk_Suspensao_DSI_TabPE = nomeado(
        new plat::CaixaMarcacao(QStringLiteral("DSI com suspensão de PIS/PASEP e COFINS (Lei n° 10.865/2004)")),
        "chk_Suspensao_DSI_TabPE");
    QHBoxLayout* valores = MontaParesValor(QStringLiteral("DSI"),
                                           {&fraProduto_tabProdutoEstrangeiro_DSI,
                                            &fraFreteInternacional_tabProdutoEstrangeiro_DSI,
                                            &fraSeguroInternacional_tabProdutoEstrangeiro_DSI},
                                           txtMoedaDSI_PE, mskVlUnitMedidaDSI_PE, cmdAssistenteMoeda, 3);
    // Closed and empty, as the entry's clearing leaves them: without the suspension there are
    // no values to give.
    HabilitaSuspensaoDSI_PE(false);

    auto* l = new QVBoxLayout(quadro);
    l->setContentsMargins(6, 2, 6, 4);
    l->setSpacing(4);
    l->addLayout(linhaNumero);
    l->addLayout(linhaQuantidade);
    l->addWidget(chk_Suspensao_DSI_TabPE);
    l->addLayout(valores);

    QWidget* ordem[] = {optPosterior1997_tabProdutoEstrangeiro_DSI,
                        optAnterior1997_tabProdutoEstrangeiro_DSI,
                        m[0],
                        t[0],
                        t[1],
                        t[2],
                        t[3],
                        m[1],
                        chk_Suspensao_DSI_TabPE,
                        txtMoedaDSI_PE[0],
                        cmdAssistenteMoeda[3],
                        mskVlUnitMedidaDSI_PE[0],
                        txtMoedaDSI_PE[1],
                        cmdAssistenteMoeda[4],
                        mskVlUnitMedidaDSI_PE[1],
                        txtMoedaDSI_PE[2],
                        cmdAssistenteMoeda[5],
                        mskVlUnitMedidaDSI_PE[2]};
    for (size_t i = 1; i < std::size(ordem); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);
    return quadro;
}

void frmVUTindividualNovo::ligaEntradaDSI()
{
    const QList<plat::Pagina> subPagina = {{tabDeclaracao, PAGINA_PE}, {tabProdutoEstrangeiro, SUBPAGINA_DOCUMENTO}};
    // A DSI's older number may be of any year up to 1999.
    ligaPartesAnterior1997PE(txtProdutoEstrangeiroDSI, 99);
    CampoInteiro::Aplica(txtProdutoEstrangeiroDSI[3], {QStringLiteral("000"), msg::MAIOR_QUE_ZERO, subPagina});
    ligaParesValorPE(txtMoedaDSI_PE, mskVlUnitMedidaDSI_PE, 3);

    // The number's and the quantity's rules come with the storing of DSIs: here only the
    // quantity's display form and the events' places.
    CampoDecimal::Formata(mskProdutoEstrangeiroDSI[1], ParametrosDecimal::Conjunto9_5());
    for (int i = 0; i < 2; ++i) {
        plat::CampoMascarado* m = mskProdutoEstrangeiroDSI[i];
        connect(m, &plat::CampoTexto::GotFocus, this, [this, i] { mskProdutoEstrangeiroDSI_GotFocus(i); });
        connect(m, &plat::CampoTexto::KeyPress, this, [this, i](int& codigo) { mskProdutoEstrangeiroDSI_KeyPress(i, codigo); });
        connect(m, &plat::CampoTexto::Change, this, [this, i] { mskProdutoEstrangeiroDSI_Change(i); });
        connect(m, &plat::CampoTexto::LostFocus, this, [this, i] { mskProdutoEstrangeiroDSI_LostFocus(i); });
    }

    connect(optPosterior1997_tabProdutoEstrangeiro_DSI, &plat::BotaoOpcao::Click, this,
            &frmVUTindividualNovo::optPosterior1997_tabProdutoEstrangeiro_DSI_Click);
    connect(optAnterior1997_tabProdutoEstrangeiro_DSI, &plat::BotaoOpcao::Click, this,
            &frmVUTindividualNovo::optAnterior1997_tabProdutoEstrangeiro_DSI_Click);
    connect(chk_Suspensao_DSI_TabPE, &plat::CaixaMarcacao::Click, this,
            &frmVUTindividualNovo::chk_Suspensao_DSI_TabPE_Click);

    plat::Grade* g = grdConsultaDSI_tabProdutoEstrangeiro;
    connect(g, &plat::Grade::Click, this, &frmVUTindividualNovo::grdConsultaDSI_tabProdutoEstrangeiro_Click);
    connect(g, &plat::Grade::GotFocus, this, &frmVUTindividualNovo::grdConsultaDSI_tabProdutoEstrangeiro_GotFocus);
    connect(g, &plat::Grade::LostFocus, this, &frmVUTindividualNovo::grdConsultaDSI_tabProdutoEstrangeiro_LostFocus);
    connect(g, &plat::Grade::KeyDown, this, &frmVUTindividualNovo::grdConsultaDSI_tabProdutoEstrangeiro_KeyDown);
    connect(g, &plat::Grade::KeyPress, this, &frmVUTindividualNovo::grdConsultaDSI_tabProdutoEstrangeiro_KeyPress);
    connect(g, &plat::Grade::MouseUp, this, &frmVUTindividualNovo::grdConsultaDSI_tabProdutoEstrangeiro_MouseUp);
    connect(g, &plat::Grade::RowColChange, this, &frmVUTindividualNovo::grdConsultaDSI_tabProdutoEstrangeiro_RowColChange);
}

CamposDSI frmVUTindividualNovo::camposDSI() const
{
    CamposDSI c;
    c.formas = {fraAnterior1997_tabProdutoEstrangeiro_DSI,
                fraPosterior1997_tabProdutoEstrangeiro_DSI,
                mskProdutoEstrangeiroDSI[0],
                txtProdutoEstrangeiroDSI[0],
                txtProdutoEstrangeiroDSI[1],
                txtProdutoEstrangeiroDSI[2],
                chk_Suspensao_DSI_TabPE};
    c.bem = txtProdutoEstrangeiroDSI[3];
    c.quantidade = mskProdutoEstrangeiroDSI[1];
    c.pares = {{fraProduto_tabProdutoEstrangeiro_DSI, fraFreteInternacional_tabProdutoEstrangeiro_DSI,
                fraSeguroInternacional_tabProdutoEstrangeiro_DSI},
               {txtMoedaDSI_PE[0], txtMoedaDSI_PE[1], txtMoedaDSI_PE[2]},
               {mskVlUnitMedidaDSI_PE[0], mskVlUnitMedidaDSI_PE[1], mskVlUnitMedidaDSI_PE[2]}};
    c.paginasBem = {{tabDeclaracao, PAGINA_PE}, {tabProdutoEstrangeiro, SUBPAGINA_DOCUMENTO}};
    return c;
}

// ---------------------------------------------------------------------------------------------
// The entry

void frmVUTindividualNovo::optPosterior1997_tabProdutoEstrangeiro_DSI_Click() { MostraPosterior1997(camposDSI().formas); }
void frmVUTindividualNovo::optAnterior1997_tabProdutoEstrangeiro_DSI_Click() { MostraAnterior1997(camposDSI().formas); }

void frmVUTindividualNovo::HabilitaSuspensaoDSI_PE(bool Habilita)
{
    // The three frames first, then each pair.
    HabilitaParesDI(camposDSI().pares, Habilita, {0, 1, 2}, true);
}

void frmVUTindividualNovo::LimpaCamposPE_DSI()
{
    // Every write runs the control's own rule, as the box's and the options' clicks do.
    for (plat::CampoTexto* t : txtProdutoEstrangeiroDSI)
        t->defineTexto(QString());
    for (plat::CampoMascarado* m : mskProdutoEstrangeiroDSI)
        m->defineTexto(QString());
    for (int i = 0; i < 3; ++i) {
        txtMoedaDSI_PE[i]->defineTexto(QString());
        mskVlUnitMedidaDSI_PE[i]->defineTexto(QString());
    }
    chk_Suspensao_DSI_TabPE->setValue(plat::DESMARCADO);
    optAnterior1997_tabProdutoEstrangeiro_DSI->setValue(false);
    optPosterior1997_tabProdutoEstrangeiro_DSI->setValue(true);
    // Closed whatever the box's own click did.
    HabilitaSuspensaoDSI_PE(false);
}

bool frmVUTindividualNovo::ValidaDadosPE_DSI()
{
    // The number form by its frame's own shown state: the window itself may not be on screen.
    return ValidaDadosDSI(camposDSI());
}

// ---------------------------------------------------------------------------------------------
// The grid

void frmVUTindividualNovo::ConfiguraGridPE_DSI()
{
    configuraGradeDocumentoPE(grdConsultaDSI_tabProdutoEstrangeiro, {300, 0, 950, 2100, 2225, 2225, 1800, 0, 0},
                              {"Item", "Código do Produto", "Núm. DSI", "Núm. DSI Antiga", "Número do Bem"});
}

void frmVUTindividualNovo::CarregaGridPE_DSI()
{
    carregaGradeDocumentoPE(grdConsultaDSI_tabProdutoEstrangeiro, SqlGridPEDSI(idNfs, cboItem->texto()), LinhaGridPEDSI);
}

// ---------------------------------------------------------------------------------------------
// Stand-ins: the suspension box's click and the grid's events come with the storing of DSIs.

void frmVUTindividualNovo::chk_Suspensao_DSI_TabPE_Click() { provisorio("chk_Suspensao_DSI_TabPE_Click"); }

void frmVUTindividualNovo::grdConsultaDSI_tabProdutoEstrangeiro_Click()
{
    provisorio("grdConsultaDSI_tabProdutoEstrangeiro_Click");
}

void frmVUTindividualNovo::grdConsultaDSI_tabProdutoEstrangeiro_GotFocus()
{
    provisorio("grdConsultaDSI_tabProdutoEstrangeiro_GotFocus");
}

void frmVUTindividualNovo::grdConsultaDSI_tabProdutoEstrangeiro_LostFocus()
{
    provisorio("grdConsultaDSI_tabProdutoEstrangeiro_LostFocus");
}

void frmVUTindividualNovo::grdConsultaDSI_tabProdutoEstrangeiro_KeyDown(int&, int)
{
    provisorio("grdConsultaDSI_tabProdutoEstrangeiro_KeyDown");
}

void frmVUTindividualNovo::grdConsultaDSI_tabProdutoEstrangeiro_KeyPress(int&)
{
    provisorio("grdConsultaDSI_tabProdutoEstrangeiro_KeyPress");
}

void frmVUTindividualNovo::grdConsultaDSI_tabProdutoEstrangeiro_MouseUp(int, int, int, int)
{
    provisorio("grdConsultaDSI_tabProdutoEstrangeiro_MouseUp");
}

void frmVUTindividualNovo::grdConsultaDSI_tabProdutoEstrangeiro_RowColChange()
{
    provisorio("grdConsultaDSI_tabProdutoEstrangeiro_RowColChange");
}

} // namespace vut
