// The DSI entry of the individual window's "Documento de Origem" sub-page: the number in its
// electronic or older form, the número do bem, the quantity and, under the suspension of
// PIS/PASEP and COFINS, the three currency and unit-value pairs; its check and the chosen
// item's DSIs listed, stored, loaded back from the list, altered and deleted. Every write goes
// to the database at once inside the window's transaction.
#include "individual/PaginaPEIndividual.h"
#include "individual/frmVUTindividualNovo.h"

#include "core/Estado.h"
#include "core/FuncoesJanela.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "database/Recordset.h"
#include "declaration/EntradaDSI.h"
#include "declaration/EventosGrade.h"
#include "declaration/QuadrosValorDocumento.h"
#include "declaration/TiposDocumento.h"
#include "fieldrules/CampoInteiro.h"
#include "fieldrules/CampoNumeroDI.h"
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

QGroupBox* PaginaPEIndividual::montaEntradaDSI()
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
                                           txtMoedaDSI_PE, mskVlUnitMedidaDSI_PE, m_janela.cmdAssistenteMoeda, 3);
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
                        m_janela.cmdAssistenteMoeda[3],
                        mskVlUnitMedidaDSI_PE[0],
                        txtMoedaDSI_PE[1],
                        m_janela.cmdAssistenteMoeda[4],
                        mskVlUnitMedidaDSI_PE[1],
                        txtMoedaDSI_PE[2],
                        m_janela.cmdAssistenteMoeda[5],
                        mskVlUnitMedidaDSI_PE[2]};
    for (size_t i = 1; i < std::size(ordem); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);
    return quadro;
}

void PaginaPEIndividual::ligaEntradaDSI()
{
    const QList<plat::Pagina> subPagina = {{m_janela.tabDeclaracao, PAGINA_PE}, {tabProdutoEstrangeiro, SUBPAGINA_DOCUMENTO}};
    // A DSI's older number may be of any year up to 1999.
    m_janela.ligaPartesAnterior1997(txtProdutoEstrangeiroDSI, 99, &subPagina);
    CampoInteiro::Aplica(txtProdutoEstrangeiroDSI[3], {QStringLiteral("000"), msg::MAIOR_QUE_ZERO, subPagina});
    ligaParesValorPE(txtMoedaDSI_PE, mskVlUnitMedidaDSI_PE, 3);

    CampoDecimal::Formata(mskProdutoEstrangeiroDSI[1], ParametrosDecimal::Conjunto9_5());
    for (int i = 0; i < 2; ++i) {
        plat::CampoMascarado* m = mskProdutoEstrangeiroDSI[i];
        connect(m, &plat::CampoTexto::GotFocus, this, [this, i] { mskProdutoEstrangeiroDSI_GotFocus(i); });
        connect(m, &plat::CampoTexto::KeyPress, this, [this, i](int& codigo) { mskProdutoEstrangeiroDSI_KeyPress(i, codigo); });
        connect(m, &plat::CampoTexto::Change, this, [this, i] { mskProdutoEstrangeiroDSI_Change(i); });
        connect(m, &plat::CampoTexto::LostFocus, this, [this, i] { mskProdutoEstrangeiroDSI_LostFocus(i); });
    }

    connect(optPosterior1997_tabProdutoEstrangeiro_DSI, &plat::BotaoOpcao::Click, this,
            &PaginaPEIndividual::optPosterior1997_tabProdutoEstrangeiro_DSI_Click);
    connect(optAnterior1997_tabProdutoEstrangeiro_DSI, &plat::BotaoOpcao::Click, this,
            &PaginaPEIndividual::optAnterior1997_tabProdutoEstrangeiro_DSI_Click);
    connect(chk_Suspensao_DSI_TabPE, &plat::CaixaMarcacao::Click, this,
            &PaginaPEIndividual::chk_Suspensao_DSI_TabPE_Click);

    // The documents' grid family: a reload makes row 1 current, and that row change loads it.
    DiferencasGrade grade;
    grade.focoGrade = &m_janela.vControleFocoGrid;
    grade.carregaLinha = [this] { grdConsultaDSI_tabProdutoEstrangeiro_Click(); };
    eventosGradeDSI = new EventosGrade(grdConsultaDSI_tabProdutoEstrangeiro, grade);
}

CamposDSI PaginaPEIndividual::camposDSI() const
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
    c.paginasBem = {{m_janela.tabDeclaracao, PAGINA_PE}, {tabProdutoEstrangeiro, SUBPAGINA_DOCUMENTO}};
    return c;
}

// ---------------------------------------------------------------------------------------------
// The entry

void PaginaPEIndividual::optPosterior1997_tabProdutoEstrangeiro_DSI_Click() { MostraPosterior1997(camposDSI().formas); }
void PaginaPEIndividual::optAnterior1997_tabProdutoEstrangeiro_DSI_Click() { MostraAnterior1997(camposDSI().formas); }

void PaginaPEIndividual::HabilitaSuspensaoDSI_PE(bool Habilita)
{
    // The three frames first, then each pair.
    HabilitaParesDI(camposDSI().pares, Habilita, {0, 1, 2}, true);
}

void PaginaPEIndividual::LimpaCamposPE_DSI()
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

bool PaginaPEIndividual::ValidaDadosPE_DSI()
{
    // The number form by its frame's own shown state: the window itself may not be on screen.
    return ValidaDadosDSI(camposDSI());
}

// ---------------------------------------------------------------------------------------------
// The grid

void PaginaPEIndividual::ConfiguraGridPE_DSI()
{
    configuraGradeDocumentoPE(grdConsultaDSI_tabProdutoEstrangeiro, {300, 0, 950, 2100, 2225, 2225, 1800, 0, 0},
                              {"Item", "Código do Produto", "Núm. DSI", "Núm. DSI Antiga", "Número do Bem"});
}

void PaginaPEIndividual::CarregaGridPE_DSI()
{
    // The rows going away load nothing meanwhile.
    eventosGradeDSI->esvazia();
    carregaGradeDocumentoPE(grdConsultaDSI_tabProdutoEstrangeiro, SqlGridPEDSI(m_janela.idNfs, cboItem->texto()), LinhaGridPEDSI);
}

// ---------------------------------------------------------------------------------------------
// The commands

DocumentoDSIPE PaginaPEIndividual::documentoDSIDosCampos() const
{
    plat::CampoTexto* const* t = txtProdutoEstrangeiroDSI;
    DocumentoDSIPE dsi;
    dsi.eletronica = optPosterior1997_tabProdutoEstrangeiro_DSI->value();
    dsi.numero = mskProdutoEstrangeiroDSI[0]->digitos();
    dsi.antiga = t[0]->texto() + t[1]->texto() + t[2]->texto();
    dsi.bem = t[3]->texto();
    dsi.quantidade = mskProdutoEstrangeiroDSI[1]->texto();
    dsi.suspensao = chk_Suspensao_DSI_TabPE->value() == plat::MARCADO;
    for (size_t i = 0; i < 3; ++i) {
        dsi.moedas[i] = txtMoedaDSI_PE[i]->texto();
        dsi.valores[i] = mskVlUnitMedidaDSI_PE[i]->texto();
    }
    return dsi;
}

void PaginaPEIndividual::encerraEscritaDSI()
{
    CarregaGridPE_DSI();
    LimpaCamposPE_DSI();
    m_janela.idDSIPE = 0;
}

void PaginaPEIndividual::IncluiPE_DSI()
{
    // No test of the item list: "DSI" cannot be chosen without an item.
    if (!ValidaDadosPE_DSI())
        return;
    const DocumentoDSIPE dsi = documentoDSIDosCampos();

    vSQL = SqlDSIRepetidaPE(m_janela.idItemDOCPE, dsi);
    Recordset recItemDSI;
    const bool repetida = AbreRecordset(cn, vSQL, recItemDSI) && !recItemDSI.eof();
    recItemDSI.fecha();
    if (repetida) {
        FalhaCampo(dsi.eletronica ? static_cast<QWidget*>(mskProdutoEstrangeiroDSI[0]) : txtProdutoEstrangeiroDSI[0],
                   msg::DSI_JA_INCLUIDA_PEI);
        return;
    }

    vHouveAlteracao = true;
    vSQL = SqlInsereDSIPE(m_janela.idItemDOCPE, dsi);
    ExecutaSQL(cn, vSQL);
    m_janela.idDSIPE = cn->ultimoIdInserido();
    encerraEscritaDSI();
}

void PaginaPEIndividual::AlteraPE_DSI()
{
    if (!m_janela.documentoCarregadoPE(m_janela.idDSIPE))
        return;
    if (!ValidaDadosPE_DSI())
        return;
    // No test for a duplicate here: an alter may make a DSI equal another of the item.
    vHouveAlteracao = true;
    vSQL = SqlAlteraDSIPE(m_janela.idDSIPE, documentoDSIDosCampos());
    ExecutaSQL(cn, vSQL);
    encerraEscritaDSI();
    optPosterior1997_tabProdutoEstrangeiro_DSI->setFocus(Qt::OtherFocusReason);
}

void PaginaPEIndividual::ExcluiPE_DSI()
{
    if (!m_janela.documentoCarregadoPE(m_janela.idDSIPE))
        return;
    if (!ConfirmaExclusao())
        return;
    vHouveAlteracao = true;
    vSQL = SqlExcluiDSIPE(m_janela.idDSIPE);
    ExecutaSQL(cn, vSQL);
    encerraEscritaDSI();
}

// ---------------------------------------------------------------------------------------------
// The grid's row load

void PaginaPEIndividual::grdConsultaDSI_tabProdutoEstrangeiro_Click()
{
    static_assert(COL_PEI_DSI_ID_ITEM == 1);
    if (!abreLinhaDocumentoPE(grdConsultaDSI_tabProdutoEstrangeiro, eventosGradeDSI, COL_PEI_DSI_ID_DSI, m_janela.idDSIPE))
        return;

    plat::CampoTexto* const* t = txtProdutoEstrangeiroDSI;
    vSQL = SqlDSIPE(m_janela.idDSIPE);
    Recordset recItemDSI;
    if (AbreRecordset(cn, vSQL, recItemDSI) && !recItemDSI.eof()) {
        auto coluna = [&recItemDSI](const char* nome) { return recItemDSI.texto(QLatin1String(nome)); };
        const QString antiga = coluna("NR_DSI_ANTIGA");
        // The older number's parts at their fixed places: 2, 7 and 6 characters.
        t[0]->defineTexto(antiga.mid(0, 2));
        t[3]->defineTexto(coluna("NR_BEM"));
        t[1]->defineTexto(antiga.mid(2, 7));
        t[2]->defineTexto(antiga.mid(9, 6));
        mskProdutoEstrangeiroDSI[0]->defineTexto(coluna("NR_DSI"));
        mskProdutoEstrangeiroDSI[1]->defineTexto(coluna("QT_PROD_UNID_NFS"));

        // Each option's rule blanks the other form's fields.
        if (!t[0]->texto().trimmed().isEmpty())
            optAnterior1997_tabProdutoEstrangeiro_DSI->setValue(true);
        if (!mskProdutoEstrangeiroDSI[0]->digitos().trimmed().isEmpty())
            optPosterior1997_tabProdutoEstrangeiro_DSI->setValue(true);

        const QString suspensao = coluna("IND_SUSP_PIS_COFINS");
        if (suspensao == QLatin1String("S")) {
            // The box's rule opens and blanks the value fields before they are written.
            chk_Suspensao_DSI_TabPE->setValue(plat::MARCADO);
            const char* colunas[3][2] = {{"CD_MOEDA_NEG", "VL_PROD_UNID_PROD"},
                                         {"CD_MOEDA_FRETE", "VL_FRETE_UNID_INT"},
                                         {"CD_MOEDA_SEGURO", "VL_SEGURO_UNID_INT"}};
            for (int i = 0; i < 3; ++i) {
                txtMoedaDSI_PE[i]->defineTexto(coluna(colunas[i][0]));
                mskVlUnitMedidaDSI_PE[i]->defineTexto(coluna(colunas[i][1]));
            }
        } else if (suspensao == QLatin1String("N")) {
            chk_Suspensao_DSI_TabPE->setValue(plat::DESMARCADO);
        }
    }
    recItemDSI.fecha();
}

// ---------------------------------------------------------------------------------------------
// The suspension box, the number and the quantity

void PaginaPEIndividual::chk_Suspensao_DSI_TabPE_Click()
{
    HabilitaSuspensaoDSI_PE(chk_Suspensao_DSI_TabPE->value() == plat::MARCADO);
}

namespace {

ParametrosNumeroDI numeroDSI(const PaginaPEIndividual& j)
{
    return ParametrosNumeroDI::DSIConferida(QStringLiteral("Número da DSI inválido."),
                                            {{j.janela().tabDeclaracao, PAGINA_PE}, {j.tabProdutoEstrangeiro, SUBPAGINA_DOCUMENTO}});
}

} // namespace

void PaginaPEIndividual::mskProdutoEstrangeiroDSI_GotFocus(int Index)
{
    if (Index == 0)
        CampoNumeroDI::GotFocus(mskProdutoEstrangeiroDSI[0]);
    else
        CampoDecimal::GotFocus(mskProdutoEstrangeiroDSI[Index]);
}

void PaginaPEIndividual::mskProdutoEstrangeiroDSI_KeyPress(int Index, int& KeyAscii)
{
    if (Index == 0)
        CampoNumeroDI::KeyPress(KeyAscii);
    else
        CampoDecimal::KeyPress(mskProdutoEstrangeiroDSI[Index], quantidadeDocumentoPE(), KeyAscii);
}

void PaginaPEIndividual::mskProdutoEstrangeiroDSI_Change(int Index)
{
    if (Index == 0)
        CampoNumeroDI::Change(mskProdutoEstrangeiroDSI[0], numeroDSI(*this));
    else
        CampoDecimal::Change(mskProdutoEstrangeiroDSI[Index], quantidadeDocumentoPE());
}

void PaginaPEIndividual::mskProdutoEstrangeiroDSI_LostFocus(int Index)
{
    if (Index == 0)
        CampoNumeroDI::LostFocus(mskProdutoEstrangeiroDSI[0], numeroDSI(*this));
    else
        CampoDecimal::LostFocus(mskProdutoEstrangeiroDSI[Index], quantidadeDocumentoPE());
}

} // namespace vut
