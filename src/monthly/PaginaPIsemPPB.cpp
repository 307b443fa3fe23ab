#include "monthly/PaginaPIsemPPB.h"

#include "core/Estado.h"
#include "core/FuncoesJanela.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "declaration/ListasReferencia.h"
#include "monthly/PaginaPIsemPPBDocumentos.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/Foco.h"
#include "platform/MessageBox.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Nomeado.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vut {

using plat::nomeado;
using plat::rotulo;

namespace {

const QString MSG_ZERO = QStringLiteral("Este campo não pode ser zero.");
const QString MSG_DSI = QStringLiteral("Número da DSI inválido.");

} // namespace

PaginaPIsemPPB::PaginaPIsemPPB(frmVUTmensalNovo& janela, QWidget* parent)
    : QWidget(parent)
    , m_janela(janela)
    , m_valores([&janela] { return janela.vAbrindoMensal; })
    , m_dsi(ParametrosNumeroDI::DSI(MSG_DSI))
{
    montaValores();

    auto* layout = new QVBoxLayout(this);
    tabPIsemPPB = nomeado(new plat::Abas(this), "tabPIsemPPB");
    layout->addWidget(tabPIsemPPB);

    auto* produto = new QWidget;
    auto* formProduto = new QFormLayout(produto);
    formProduto->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    cboLocalPIsemPPB = nomeado(new plat::Lista, "cboLocalPIsemPPB");
    cboUnidadePIsemPPB = nomeado(new plat::Lista, "cboUnidadePIsemPPB");
    cmdAssistenteNCM_tabPIsemPPB_CCI = plat::botaoConsulta("cmdAssistenteNCM_tabPIsemPPB_CCI", this);
    formProduto->addRow(rotulo(QStringLiteral("NCM"), cmdAssistenteNCM_tabPIsemPPB_CCI),
                        cmdAssistenteNCM_tabPIsemPPB_CCI);
    formProduto->addRow(QStringLiteral("Local de destino"), cboLocalPIsemPPB);
    formProduto->addRow(QStringLiteral("Unidade"), cboUnidadePIsemPPB);
    formProduto->addRow(rotulo(QStringLiteral("Quantidade comercial"), mskPIsemPPB[3]), mskPIsemPPB[3]);
    grdConsultaProduto_fraPIsemPPB = nomeado(new plat::Grade, "grdConsultaProduto_fraPIsemPPB");
    formProduto->addRow(grdConsultaProduto_fraPIsemPPB);
    tabPIsemPPB->addTab(produto, QStringLiteral("Produto"));

    auto* insumos = new QWidget;
    auto* formInsumos = new QFormLayout(insumos);
    formInsumos->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    cboDocProdutoPIsemPPB = nomeado(new plat::Lista, "cboDocProdutoPIsemPPB");
    cboUnidadeInsumo = nomeado(new plat::Lista, "cboUnidadeInsumo");
    txtDescrProdInsPIsemPPB = nomeado(new plat::CampoTexto, "txtDescrProdInsPIsemPPB");
    HabilitaControle(txtDescrProdInsPIsemPPB, false);
    plat::larguraEmCaracteres(txtDescrProdInsPIsemPPB, 40);
    auto* produtoInsumo = new QHBoxLayout;
    produtoInsumo->addWidget(cboDocProdutoPIsemPPB);
    produtoInsumo->addWidget(txtDescrProdInsPIsemPPB);
    formInsumos->addRow(rotulo(QStringLiteral("Produto"), cboDocProdutoPIsemPPB), produtoInsumo);
    formInsumos->addRow(QStringLiteral("Unidade"), cboUnidadeInsumo);
    formInsumos->addRow(rotulo(QStringLiteral("Quantidade p/ uma unid. produto"), mskPIsemPPB[4]), mskPIsemPPB[4]);
    fraJustificativaLegal = new QGroupBox(QStringLiteral("Justificativa Legal"));
    auto* formJustificativa = new QFormLayout(fraJustificativaLegal);
    formJustificativa->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    formJustificativa->addRow(rotulo(QStringLiteral("Alíquota II"), mskPIsemPPB[5]), mskPIsemPPB[5]);
    formJustificativa->addRow(txtJustifLegalAliqIIPIsemPPB);
    formJustificativa->addRow(rotulo(QStringLiteral("Alíquota IPI"), mskPIsemPPB[6]), mskPIsemPPB[6]);
    formJustificativa->addRow(txtJustifLegalAliqIPIPIsemPPB);
    formInsumos->addRow(fraJustificativaLegal);
    // The form keeps its fields at their own widths (the value fields' rules set theirs).
    for (plat::Lista* lista : {cboLocalPIsemPPB, cboUnidadePIsemPPB, cboDocProdutoPIsemPPB, cboUnidadeInsumo})
        lista->setMinimumContentsLength(30);
    grdConsultaInsumo_fraCCI = nomeado(new plat::Grade, "grdConsultaInsumo_fraCCI");
    formInsumos->addRow(grdConsultaInsumo_fraCCI);
    tabPIsemPPB->addTab(insumos, QStringLiteral("Insumos"));

    documentos = new PaginaPIsemPPBDocumentos(janela, mskPIsemPPB);
    tabPIsemPPB->addTab(documentos, QStringLiteral("Documentos de Origem"));
    documentos->ligaCampos(tabPIsemPPB);

    ligaValores();
    connect(cboDocProdutoPIsemPPB, &plat::Lista::Click, this, &PaginaPIsemPPB::cboDocProdutoPIsemPPB_Click);
    connect(tabPIsemPPB, &plat::Abas::Click, this, &PaginaPIsemPPB::tabPIsemPPB_Click);
}

void PaginaPIsemPPB::montaValores()
{
    for (int i : ELEMENTOS)
        mskPIsemPPB[i] = plat::elemento(new plat::CampoMascarado, "mskPIsemPPB", i);
    txtJustifLegalAliqIIPIsemPPB = nomeado(new plat::CampoTexto, "txtJustifLegalAliqIIPIsemPPB");
    txtJustifLegalAliqIPIPIsemPPB = nomeado(new plat::CampoTexto, "txtJustifLegalAliqIPIPIsemPPB");
    // The rates and their grounds start as an unticked rate box leaves them.
    for (QWidget* w : std::initializer_list<QWidget*>{mskPIsemPPB[5], txtJustifLegalAliqIIPIsemPPB, mskPIsemPPB[6],
                                                      txtJustifLegalAliqIPIPIsemPPB})
        HabilitaControle(w, false);
}

void PaginaPIsemPPB::ligaValores()
{
    m_totalInsumo.campo = mskPIsemPPB[0];
    m_totalInsumo.seletor = documentos->cboCCIInsumoPIsemPPB;
    m_totalInsumo.tabela = QStringLiteral("INSUMO_VUT");
    m_totalInsumo.colunaDeclaracao = QStringLiteral("ID_VUT_MICRO");
    m_totalInsumo.colunaInsumo = QStringLiteral("CD_INT_INSUMO");
    m_totalInsumo.colunaQuantidade = QStringLiteral("QT_TOT_INS_EST");
    m_totalInsumo.declaracao = [this] { return m_janela.idMicro; };
    m_totalInsumo.existe = &m_janela.TotInsumoMensal;
    m_totalInsumo.instantaneo = &m_janela.vQtTotinsumoMen;
    m_totalInsumo.mensagemZero = MSG_ZERO;

    // A zero is taken out of the field and brings this page forward, whatever sub-page shows.
    const QList<plat::Pagina> pagina = {{m_janela.tabDeclaracao, PAGINA}};
    auto recusaZero = [&pagina](ParametrosDecimal p) {
        p.recusaZero(MSG_ZERO, pagina).esvaziaZero = true;
        return p;
    };
    m_valores.decimal(0, mskPIsemPPB[0], recusaZero(m_totalInsumo.decimal()));
    for (int i : {3, 4, 15, 19})
        m_valores.decimal(i, mskPIsemPPB[i], recusaZero(ParametrosDecimal::Conjunto9_5(17)));
    m_valores.decimal(7, mskPIsemPPB[7], recusaZero(ParametrosDecimal::Conjunto9_5(25)));
    m_valores.decimal(17, mskPIsemPPB[17], recusaZero(ParametrosDecimal::Conjunto13_7(25)));
    m_valores.aliquota(5, mskPIsemPPB[5], txtJustifLegalAliqIIPIsemPPB);
    m_valores.aliquota(6, mskPIsemPPB[6], txtJustifLegalAliqIPIPIsemPPB);
    mskPIsemPPB[21]->defineMascara(QLatin1String(CampoNumeroDI::MASCARA));
    m_valores.outro(21, mskPIsemPPB[21]);

    for (int i : ELEMENTOS) {
        plat::CampoMascarado* campo = mskPIsemPPB[i];
        connect(campo, &plat::CampoTexto::Change, this, [this, i] { mskPIsemPPB_Change(i); });
        connect(campo, &plat::CampoTexto::KeyPress, this, [this, i](int& codigo) { mskPIsemPPB_KeyPress(i, codigo); });
        connect(campo, &plat::CampoTexto::GotFocus, this, [this, i] { mskPIsemPPB_GotFocus(i); });
        connect(campo, &plat::CampoTexto::LostFocus, this, [this, i] { mskPIsemPPB_LostFocus(i); });
    }
}

void PaginaPIsemPPB::ConfiguraGridPIsemPPBProdutos() { grdConsultaProduto_fraPIsemPPB->setRows(1); }
void PaginaPIsemPPB::ConfiguraGridPIsemPPBInsumo() { grdConsultaInsumo_fraCCI->setRows(1); }

// The page's rows come with the page; until then the grid shows none.
void PaginaPIsemPPB::CarregaGridPIsemPPBProdutos() { grdConsultaProduto_fraPIsemPPB->setRows(1); }

void PaginaPIsemPPB::LimpaCamposPIsemPPB()
{
    m_janela.vControleCombo = true;
    cboLocalPIsemPPB->setListIndex(-1);
    cboUnidadePIsemPPB->setListIndex(-1);
    m_janela.vControleCombo = false;
}

void PaginaPIsemPPB::cboDocProdutoPIsemPPB_Click()
{
    if (m_janela.vControleCombo)
        return;
    grdConsultaInsumo_fraCCI->setRows(1);
}

void PaginaPIsemPPB::tabPIsemPPB_Click(int PreviousTab)
{
    // A change of page made by code while a field of the page being hidden fails its check
    // ends with the field's return announced again from the sub-page to itself: no entering.
    if (PreviousTab == tabPIsemPPB->tab())
        return;
    switch (tabPIsemPPB->tab()) {
    case SUBPAGINA_PRODUTO:
        cmdAssistenteNCM_tabPIsemPPB_CCI->setFocus(Qt::OtherFocusReason);
        return;
    case SUBPAGINA_INSUMOS:
        cboDocProdutoPIsemPPB->clear();
        txtDescrProdInsPIsemPPB->defineTexto(QString());
        LimpaCamposInsumoPIsemPPB();
        CarregaGridPIsemPPBInsumo(true);
        cboDocProdutoPIsemPPB->setFocus(Qt::OtherFocusReason);
        m_janela.IdInsumo.clear();
        vSQL = Sql(QStringLiteral("SELECT ITEM_VUT_MEN.ID_ITEM_VUT, ITEM_VUT_MEN.CD_INT_PRODUTO FROM ITEM_VUT_MEN "
                                  "WHERE ITEM_VUT_MEN.ID_VUT_MICRO = ? AND ITEM_VUT_MEN.IND_MOD_INTERNACAO = '3' "
                                  "ORDER BY ITEM_VUT_MEN.CD_INT_PRODUTO"),
                   {m_janela.idMicro});
        recConsulta = Recordset();
        if (!AbreRecordset(cn, vSQL, recConsulta))
            return;
        if (recConsulta.eof()) {
            plat::MsgBox(QStringLiteral("Não existem produtos cadastrados"), plat::Icone::Informacao,
                         plat::Botoes::OK, TITULO_SISTEMA);
            tabPIsemPPB->setTab(SUBPAGINA_PRODUTO);
            return;
        }
        EncheListaComChaves(cboDocProdutoPIsemPPB, recConsulta, QStringLiteral("CD_INT_PRODUTO"),
                            QStringLiteral("ID_ITEM_VUT"), m_janela.vControleCombo);
        return;
    case SUBPAGINA_DOCUMENTOS:
        // A field of the sub-page that failed its check brings the sub-page back by code: the
        // insumo, destination, kind and what was typed must stay for the correction.
        if (plat::ReportandoFalha())
            return;
        if (!documentos->Entra())
            tabPIsemPPB->setTab(SUBPAGINA_INSUMOS);
        return;
    default:
        return;
    }
}

void PaginaPIsemPPB::LimpaCamposInsumoPIsemPPB() { chamadasProvisorias << QStringLiteral("LimpaCamposInsumoPIsemPPB"); }

void PaginaPIsemPPB::CarregaGridPIsemPPBInsumo(bool Limpa)
{
    chamadasProvisorias << QStringLiteral("CarregaGridPIsemPPBInsumo ") + (Limpa ? QStringLiteral("True")
                                                                                 : QStringLiteral("False"));
    grdConsultaInsumo_fraCCI->setRows(1);
}

// ---------------------------------------------------------------------------------------------
// The value fields

void PaginaPIsemPPB::mskPIsemPPB_Change(int Index)
{
    if (!m_valores.Change(Index))
        return;
    // A wrong DSI number is reported again by every change of any element, so that it is
    // corrected before anything else is typed on the page.
    CampoNumeroDI::Change(mskPIsemPPB[21], m_dsi);
}

void PaginaPIsemPPB::mskPIsemPPB_GotFocus(int Index) { m_valores.GotFocus(Index); }

void PaginaPIsemPPB::mskPIsemPPB_KeyPress(int Index, int& KeyAscii) { m_valores.KeyPress(Index, KeyAscii); }

void PaginaPIsemPPB::mskPIsemPPB_LostFocus(int Index)
{
    const SaidaDecimal saida = m_valores.LostFocus(Index);
    if (saida == SaidaDecimal::Zero)
        return;
    // A total refused for its format waits for the user's correction: storing it would put
    // more digits in the table, and in the record file, than its field holds.
    if (Index == 0 && saida == SaidaDecimal::Aceita)
        CampoQuantidadeTotalInsumo::Grava(m_totalInsumo);
    if (CampoQuantidadeTotalInsumo::Alterado(m_totalInsumo))
        vHouveAlteracao = true;
    if (mskPIsemPPB[4]->texto().trimmed().isEmpty())
        mskPIsemPPB[4]->defineTexto(QStringLiteral("0"));
}

} // namespace vut
