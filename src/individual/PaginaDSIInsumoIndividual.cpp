// The DSI kind of the individual window's "Documentos de Origem" sub-page: the DSIs through
// which the chosen insumo entered, each with its number in the electronic or the older form,
// its número do bem, the quantity and, under the suspension of PIS/PASEP and COFINS, the three
// currency and unit-value pairs kept in the DSI's own row. Listed, stored, loaded back from
// the list, altered and deleted; every write goes to the database at once inside the window's
// transaction.
#include "individual/PaginaPIsemPPBIndividual.h"
#include "individual/frmVUTindividualNovo.h"

#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "database/Recordset.h"
#include "declaration/DocumentosInsumo.h"
#include "declaration/EventosGrade.h"
#include "declaration/QuadrosValorDocumento.h"
#include "declaration/TiposDocumento.h"
#include "fieldrules/CampoCodigoMoeda.h"
#include "fieldrules/CampoInteiro.h"
#include "fieldrules/CampoNumeroDI.h"
#include "fieldrules/Kit.h"
#include "individual/DocumentosDSIInsumoIndividual.h"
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

constexpr int PAGINA_PI_SEM_PPB = 3;
constexpr int SUBPAGINA_DOCUMENTOS = 2;
const QString SEM_INSUMO = QStringLiteral("Não foi escolhido insumo para documento de origem.");
const QString DSI_JA_INCLUIDA = QStringLiteral("DSI já incluída.");

QList<plat::Pagina> subPagina(const PaginaPIsemPPBIndividual& p)
{
    return {{p.janela().tabDeclaracao, PAGINA_PI_SEM_PPB}, {p.tabPIsemPPB, SUBPAGINA_DOCUMENTOS}};
}

// The electronic number: silent while typed; left, ten digits, not zero, not of the years 50
// to 98 and with the DSI's check digit, each failure with the sub-page brought forward.
ParametrosNumeroDI numeroDSI(const PaginaPIsemPPBIndividual& j)
{
    return ParametrosNumeroDI::DSIConferida(QStringLiteral("Número da DSI inválido."), subPagina(j));
}

ParametrosDecimal quantidadeDSI(const PaginaPIsemPPBIndividual& j)
{
    ParametrosDecimal p = ParametrosDecimal::Conjunto9_5();
    p.recusaZero(msg::MAIOR_QUE_ZERO, subPagina(j));
    p.guardaCarga([&j] { return j.janela().vAbrindoIndividual; });
    return p;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Layout and bindings

void PaginaPIsemPPBIndividual::montaEntradaDSIPIsemPPB()
{
    plat::CampoTexto** t = txtPIsemPPBDSI;
    plat::CampoMascarado** m = mskPIsemPPBDSI;
    for (int i = 0; i < 4; ++i)
        t[i] = elemento(new plat::CampoTexto, "txtPIsemPPBDSI", i);
    for (int i = 0; i < 2; ++i)
        m[i] = elemento(new plat::CampoMascarado, "mskPIsemPPBDSI", i);
    m[0]->defineMascara(QLatin1String(CampoNumeroDI::MASCARA));
    larguraEmCaracteres(t[3], 3);
    larguraEmCaracteres(m[1], 17);

    // The DSI's first value frame is captioned "Produto" although named after the insumo.
    NomesEntradaDocumento nomes = NomesEntradaDocumento::PIsemPPB();
    nomes.primeiroQuadro = QStringLiteral("Produto");
    nomes.nomePrimeiroQuadro = QStringLiteral("Insumo");
    nomes.eletronica = QStringLiteral("Frame5");
    QHBoxLayout* linhaNumero =
        MontaFormasNumero(QStringLiteral("DSI"), Frame5, optPosterior1997_tabPIsemPPB_DSI,
                          optAnterior1997_tabPIsemPPB_DSI, fraPosterior1997_tabPIsemPPB_DSI,
                          fraAnterior1997_tabPIsemPPB_DSI, m[0], {t[0], t[1], t[2]}, nomes);
    linhaNumero->addSpacing(12);
    linhaNumero->addWidget(rotulo(QStringLiteral("Número do bem"), t[3]));
    linhaNumero->addWidget(t[3]);
    linhaNumero->addStretch();

    // The caption the insumo choice writes ("Quant. comercial em " and the unit) moves beside
    // its field.
    auto* l = static_cast<QVBoxLayout*>(fraDSI_tabPIsemPPB->layout());
    l->removeWidget(lblQuantidadeDSI_PIsemPPB);
    lblQuantidadeDSI_PIsemPPB->setBuddy(m[1]);
    auto* linhaQuantidade = new QHBoxLayout;
    linhaQuantidade->addWidget(lblQuantidadeDSI_PIsemPPB);
    linhaQuantidade->addWidget(m[1]);
    linhaQuantidade->addStretch();

    chk_Suspensao_DSI_TabPIsemPPB = nomeado(
        new plat::CaixaMarcacao(QStringLiteral("DSI com suspensão de PIS/PASEP e COFINS (Lei n° 10.865/2004)")),
        "chk_Suspensao_DSI_TabPIsemPPB");
    QHBoxLayout* valores = MontaParesValor(QStringLiteral("DSI"),
                                           {&fraInsumo_tabPIsemPPB_DSI, &fraFreteInternacional_tabPIsemPPB_DSI,
                                            &fraSeguroInternacional_tabPIsemPPB_DSI},
                                           txtMoedaDSI_PIsemPPB, mskVlUnitMedidaDSI_PIsemPPB, m_janela.cmdAssistenteMoeda, 9,
                                           nomes);
    DobraLegendasPares({fraInsumo_tabPIsemPPB_DSI, fraFreteInternacional_tabPIsemPPB_DSI,
                        fraSeguroInternacional_tabPIsemPPB_DSI});

    l->setContentsMargins(6, 2, 6, 4);
    l->setSpacing(4);
    l->addLayout(linhaNumero);
    l->addLayout(linhaQuantidade);
    l->addWidget(chk_Suspensao_DSI_TabPIsemPPB);
    l->addLayout(valores);

    QWidget* ordem[] = {optPosterior1997_tabPIsemPPB_DSI,
                        optAnterior1997_tabPIsemPPB_DSI,
                        m[0],
                        t[0],
                        t[1],
                        t[2],
                        t[3],
                        m[1],
                        chk_Suspensao_DSI_TabPIsemPPB,
                        txtMoedaDSI_PIsemPPB[0],
                        m_janela.cmdAssistenteMoeda[9],
                        mskVlUnitMedidaDSI_PIsemPPB[0],
                        txtMoedaDSI_PIsemPPB[1],
                        m_janela.cmdAssistenteMoeda[10],
                        mskVlUnitMedidaDSI_PIsemPPB[1],
                        txtMoedaDSI_PIsemPPB[2],
                        m_janela.cmdAssistenteMoeda[11],
                        mskVlUnitMedidaDSI_PIsemPPB[2]};
    for (size_t i = 1; i < std::size(ordem); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);

    grdConsultaDSI_tabPIsemPPB = nomeado(new plat::Grade, "grdConsultaDSI_tabPIsemPPB");
    fraConsultaDSI_tabPIsemPPB->layout()->addWidget(grdConsultaDSI_tabPIsemPPB);
}

void PaginaPIsemPPBIndividual::ligaEntradaDSIPIsemPPB()
{
    const QList<plat::Pagina> documentos = subPagina(*this);
    // The older number's parts: the ano from 50 to 99; a pasted letter or blank taken back, as
    // in the DI's parts beside.
    m_janela.ligaPartesAnterior1997(txtPIsemPPBDSI, 99, &documentos, true);
    CampoInteiro::Aplica(txtPIsemPPBDSI[3], {QStringLiteral("000"), msg::MAIOR_QUE_ZERO, documentos});
    for (int i = 0; i < 3; ++i) {
        // The PI sem PPB page comes forward, its inner tab stays; the values' rule runs also
        // while a declaration opens.
        // Full at 13 integers, the comma and 7 decimals, as the DI's unit values beside.
        ParametrosDecimal valor = ParametrosValorUnitarioDI({{m_janela.tabDeclaracao, PAGINA_PI_SEM_PPB}});
        valor.comprimentoCheio = 0;
        CampoDecimal::Aplica(mskVlUnitMedidaDSI_PIsemPPB[i], valor);
        CampoCodigoMoeda::Aplica(txtMoedaDSI_PIsemPPB[i]);
        const int botao = 9 + i;
        connect(m_janela.cmdAssistenteMoeda[botao], &QPushButton::clicked, this, [this, botao] { m_janela.cmdAssistenteMoeda_Click(botao); });
    }

    CampoDecimal::Formata(mskPIsemPPBDSI[1], quantidadeDSI(*this));
    for (int i = 0; i < 2; ++i) {
        plat::CampoMascarado* m = mskPIsemPPBDSI[i];
        connect(m, &plat::CampoTexto::GotFocus, this, [this, i] { mskPIsemPPBDSI_GotFocus(i); });
        connect(m, &plat::CampoTexto::KeyPress, this, [this, i](int& codigo) { mskPIsemPPBDSI_KeyPress(i, codigo); });
        connect(m, &plat::CampoTexto::Change, this, [this, i] { mskPIsemPPBDSI_Change(i); });
        connect(m, &plat::CampoTexto::LostFocus, this, [this, i] { mskPIsemPPBDSI_LostFocus(i); });
    }

    connect(optPosterior1997_tabPIsemPPB_DSI, &plat::BotaoOpcao::Click, this,
            &PaginaPIsemPPBIndividual::optPosterior1997_tabPIsemPPB_DSI_Click);
    connect(optAnterior1997_tabPIsemPPB_DSI, &plat::BotaoOpcao::Click, this,
            &PaginaPIsemPPBIndividual::optAnterior1997_tabPIsemPPB_DSI_Click);
    connect(chk_Suspensao_DSI_TabPIsemPPB, &plat::CaixaMarcacao::Click, this,
            &PaginaPIsemPPBIndividual::chk_Suspensao_DSI_TabPIsemPPB_Click);
    // Closed and empty, as the entry's clearing leaves them.
    HabilitaSuspensaoDSI_PIsemPPB(false);

    DiferencasGrade grade;
    grade.focoGrade = &m_janela.vControleFocoGrid;
    grade.carregaLinha = [this] { grdConsultaDSI_tabPIsemPPB_Click(); };
    eventosGradeDSIPIsemPPB = new EventosGrade(grdConsultaDSI_tabPIsemPPB, grade);
}

CamposDSIInsumoIndividual PaginaPIsemPPBIndividual::camposDSIPIsemPPB() const
{
    CamposDSIInsumoIndividual c;
    c.formas = {fraAnterior1997_tabPIsemPPB_DSI,
                fraPosterior1997_tabPIsemPPB_DSI,
                mskPIsemPPBDSI[0],
                txtPIsemPPBDSI[0],
                txtPIsemPPBDSI[1],
                txtPIsemPPBDSI[2],
                chk_Suspensao_DSI_TabPIsemPPB};
    c.bem = txtPIsemPPBDSI[3];
    c.quantidade = mskPIsemPPBDSI[1];
    c.pares = {{fraInsumo_tabPIsemPPB_DSI, fraFreteInternacional_tabPIsemPPB_DSI, fraSeguroInternacional_tabPIsemPPB_DSI},
               {txtMoedaDSI_PIsemPPB[0], txtMoedaDSI_PIsemPPB[1], txtMoedaDSI_PIsemPPB[2]},
               {mskVlUnitMedidaDSI_PIsemPPB[0], mskVlUnitMedidaDSI_PIsemPPB[1], mskVlUnitMedidaDSI_PIsemPPB[2]}};
    return c;
}

// ---------------------------------------------------------------------------------------------
// The entry

void PaginaPIsemPPBIndividual::optPosterior1997_tabPIsemPPB_DSI_Click() { MostraPosterior1997(camposDSIPIsemPPB().formas); }
void PaginaPIsemPPBIndividual::optAnterior1997_tabPIsemPPB_DSI_Click() { MostraAnterior1997(camposDSIPIsemPPB().formas); }

void PaginaPIsemPPBIndividual::HabilitaSuspensaoDSI_PIsemPPB(bool Habilita)
{
    HabilitaSuspensaoDSIInsumo(camposDSIPIsemPPB().pares, Habilita);
}

void PaginaPIsemPPBIndividual::chk_Suspensao_DSI_TabPIsemPPB_Click()
{
    HabilitaSuspensaoDSI_PIsemPPB(chk_Suspensao_DSI_TabPIsemPPB->value() == plat::MARCADO);
}

void PaginaPIsemPPBIndividual::LimpaCamposPIsemPPB_DSI()
{
    LimpezaDocumentoInsumo dsi;
    dsi.anterior = optAnterior1997_tabPIsemPPB_DSI;
    dsi.posterior = optPosterior1997_tabPIsemPPB_DSI;
    dsi.quadroAnterior = fraAnterior1997_tabPIsemPPB_DSI;
    dsi.quadroPosterior = fraPosterior1997_tabPIsemPPB_DSI;
    dsi.campos = {txtPIsemPPBDSI[0], txtPIsemPPBDSI[1], txtPIsemPPBDSI[2], txtPIsemPPBDSI[3], mskPIsemPPBDSI[0],
                  mskPIsemPPBDSI[1]};
    dsi.suspensao = chk_Suspensao_DSI_TabPIsemPPB;
    dsi.habilitaAreas = [this] { HabilitaSuspensaoDSI_PIsemPPB(false); };
    LimpaDSIInsumo(dsi);
}

bool PaginaPIsemPPBIndividual::ValidaDadosPIsemPPB_DSI() { return ValidaDSIInsumoIndividual(camposDSIPIsemPPB()); }

// ---------------------------------------------------------------------------------------------
// The grid

void PaginaPIsemPPBIndividual::ConfiguraGridPIsemPPB_DSI()
{
    plat::Grade* g = grdConsultaDSI_tabPIsemPPB;
    g->clear();
    g->setRows(1);
    g->setCols(COLUNAS_DSI_INS);
    const int larguras[COLUNAS_DSI_INS] = {300, 0, 0, 2400, 2525, 2525, 1850, 0};
    for (int c = 0; c < COLUNAS_DSI_INS; ++c)
        g->setColWidth(c, larguras[c]);
    g->setRow(0);
    // The selector column's title is empty, not the view's column number.
    g->setTextMatrix(0, 0, QString());
    g->setTextMatrix(0, COL_DSI_INS_CODIGO, QStringLiteral("Código do Insumo"));
    g->setTextMatrix(0, COL_DSI_INS_NUMERO, QStringLiteral("Núm. DSI"));
    g->setTextMatrix(0, COL_DSI_INS_ANTIGA, QStringLiteral("Núm. DSI Antiga"));
    g->setTextMatrix(0, COL_DSI_INS_BEM, QStringLiteral("Número do Bem"));
}

void PaginaPIsemPPBIndividual::CarregaGridPIsemPPB_DSI()
{
    plat::Grade* g = grdConsultaDSI_tabPIsemPPB;
    // Row 1 becomes current, but the entry stays as the caller leaves it: cleared, no DSI.
    eventosGradeDSIPIsemPPB->semCarregarLinha([this, g] {
        eventosGradeDSIPIsemPPB->esvazia();
        vSQL = SqlGridDSIInsumoIndividual(m_janela.idItemPIsemPPB, m_janela.idInsumoDOC);
        recConsulta = Recordset();
        if (AbreRecordset(cn, vSQL, recConsulta) && !recConsulta.eof()) {
            for (; !recConsulta.eof(); recConsulta.moveNext())
                g->addItem(LinhaGridDSIInsumoIndividual(recConsulta));
            g->setRow(1);
        }
        recConsulta.fecha();
    });
    // With no row loaded there is no DSI to alter: a key kept from before would let Alterar,
    // which choosing the kind enables again, overwrite that DSI with a new entry.
    m_janela.idDSIPIsemPPB = 0;
    cmdAlterar_tabPIsemPPB->setEnabled(false);
    cmdExcluir_tabPIsemPPB->setEnabled(false);
    cmdLimpar_TabPIsemPPB->setEnabled(false);
}

void PaginaPIsemPPBIndividual::grdConsultaDSI_tabPIsemPPB_Click()
{
    if (!abreLinhaDocumentoInsumo(grdConsultaDSI_tabPIsemPPB, eventosGradeDSIPIsemPPB, COL_DSI_INS_ID_INSUMO, COL_DSI_INS_ID_DSI, m_janela.idDSIPIsemPPB))
        return;

    plat::CampoTexto* const* t = txtPIsemPPBDSI;
    vSQL = SqlDSIInsumoIndividual(m_janela.idDSIPIsemPPB);
    Recordset recItemDSI;
    if (!AbreRecordset(cn, vSQL, recItemDSI)) {
        recItemDSI.fecha();
        return;
    }
    if (!recItemDSI.eof()) {
        auto coluna = [&recItemDSI](const char* nome) { return recItemDSI.texto(QLatin1String(nome)); };
        const QString antiga = coluna("NR_DSI_ANTIGA");
        // The older number's parts at their fixed places: 2, 7 and 6 characters.
        t[0]->defineTexto(antiga.mid(0, 2));
        t[3]->defineTexto(coluna("NR_BEM"));
        mskPIsemPPBDSI[0]->defineTexto(coluna("NR_DSI"));
        t[1]->defineTexto(antiga.mid(2, 7));
        t[2]->defineTexto(antiga.mid(9, 6));
        mskPIsemPPBDSI[1]->defineTexto(coluna("QT_INSUMO_UNID_NFS"));

        // The box's rule opens or closes and empties the pairs, which are written after it and
        // after the options' rules; a flag other than S or N leaves the box as it was.
        const QString suspensao = coluna("IND_SUSP_PIS_COFINS");
        if (suspensao == QLatin1String("S"))
            chk_Suspensao_DSI_TabPIsemPPB->setValue(plat::MARCADO);
        else if (suspensao == QLatin1String("N"))
            chk_Suspensao_DSI_TabPIsemPPB->setValue(plat::DESMARCADO);
        if (!t[0]->texto().trimmed().isEmpty())
            optAnterior1997_tabPIsemPPB_DSI->setValue(true);
        if (!mskPIsemPPBDSI[0]->digitos().trimmed().isEmpty())
            optPosterior1997_tabPIsemPPB_DSI->setValue(true);

        txtMoedaDSI_PIsemPPB[1]->defineTexto(coluna("CD_MOEDA_FRETE"));
        mskVlUnitMedidaDSI_PIsemPPB[1]->defineTexto(coluna("VL_FRETE_UNID_INT"));
        txtMoedaDSI_PIsemPPB[0]->defineTexto(coluna("CD_MOEDA_NEG"));
        mskVlUnitMedidaDSI_PIsemPPB[0]->defineTexto(coluna("VL_INS_UNID_PROD"));
        txtMoedaDSI_PIsemPPB[2]->defineTexto(coluna("CD_MOEDA_SEGURO"));
        mskVlUnitMedidaDSI_PIsemPPB[2]->defineTexto(coluna("VL_SEGURO_UNID_INT"));
    }
    recItemDSI.fecha();
}

// ---------------------------------------------------------------------------------------------
// The commands

DocumentoDSIInsumoIndividual PaginaPIsemPPBIndividual::documentoDSIPIsemPPB() const
{
    const CamposDSIInsumoIndividual c = camposDSIPIsemPPB();
    DocumentoDSIInsumoIndividual dsi;
    dsi.eletronica = FormaPosterior1997(c.formas);
    dsi.numero = mskPIsemPPBDSI[0]->digitos();
    dsi.antiga = NumeroAnterior1997(c.formas);
    dsi.bem = txtPIsemPPBDSI[3]->texto();
    dsi.quantidade = mskPIsemPPBDSI[1]->texto();
    dsi.suspensao = chk_Suspensao_DSI_TabPIsemPPB->value() == plat::MARCADO;
    for (size_t i = 0; i < 3; ++i) {
        dsi.moedas[i] = txtMoedaDSI_PIsemPPB[i]->texto();
        dsi.valores[i] = mskVlUnitMedidaDSI_PIsemPPB[i]->texto();
    }
    return dsi;
}

void PaginaPIsemPPBIndividual::encerraEscritaDSIPIsemPPB()
{
    CarregaGridPIsemPPB_DSI();
    LimpaCamposPIsemPPB_DSI();
    m_janela.idDSIPIsemPPB = 0;
}

void PaginaPIsemPPBIndividual::IncluiPIsemPPB_DSI()
{
    if (cmbCodigoControleInternoInsumo->texto().trimmed().isEmpty()) {
        FalhaCampo(cmbCodigoControleInternoInsumo, SEM_INSUMO);
        return;
    }
    if (!ValidaDadosPIsemPPB_DSI())
        return;
    const DocumentoDSIInsumoIndividual dsi = documentoDSIPIsemPPB();
    bool abriu = false;
    if (DSIInsumoIndividualRepetida(cn, m_janela.idInsumoDOC, dsi, &abriu)) {
        FalhaCampo(dsi.eletronica ? static_cast<QWidget*>(mskPIsemPPBDSI[0]) : txtPIsemPPBDSI[0], DSI_JA_INCLUIDA);
        return;
    }
    // A duplicate query that did not open cannot vouch for the DSI: nothing is written.
    if (!abriu)
        return;

    vHouveAlteracao = true;
    m_janela.idDSIPIsemPPB = GravaDSIInsumoIndividual(cn, m_janela.idInsumoDOC, dsi);
    encerraEscritaDSIPIsemPPB();
}

void PaginaPIsemPPBIndividual::AlteraPIsemPPB_DSI()
{
    if (!m_janela.documentoCarregadoPE(m_janela.idDSIPIsemPPB))
        return;
    if (!ValidaDadosPIsemPPB_DSI())
        return;
    // No test for a duplicate here: an alter may make a DSI equal another of the insumo.
    vHouveAlteracao = true;
    vSQL = SqlAlteraDSIInsumoIndividual(m_janela.idDSIPIsemPPB, documentoDSIPIsemPPB());
    ExecutaSQL(cn, vSQL);
    encerraEscritaDSIPIsemPPB();
    optPosterior1997_tabPIsemPPB_DSI->setFocus(Qt::OtherFocusReason);
}

void PaginaPIsemPPBIndividual::ExcluiPIsemPPB_DSI()
{
    if (!m_janela.documentoCarregadoPE(m_janela.idDSIPIsemPPB))
        return;
    if (!ConfirmaExclusao())
        return;
    vHouveAlteracao = true;
    vSQL = SqlExcluiDSIInsumoIndividual(m_janela.idDSIPIsemPPB);
    ExecutaSQL(cn, vSQL);
    encerraEscritaDSIPIsemPPB();
}

// ---------------------------------------------------------------------------------------------
// The number and the quantity: one array, its handlers telling the elements apart

void PaginaPIsemPPBIndividual::mskPIsemPPBDSI_GotFocus(int Index)
{
    if (Index == 0)
        CampoNumeroDI::GotFocus(mskPIsemPPBDSI[0]);
    else
        CampoDecimal::GotFocus(mskPIsemPPBDSI[Index]);
}

void PaginaPIsemPPBIndividual::mskPIsemPPBDSI_KeyPress(int Index, int& KeyAscii)
{
    // The number's mask keeps it to digits; the quantity's full-field test cannot hold there.
    CampoDecimal::KeyPress(mskPIsemPPBDSI[Index], quantidadeDSI(*this), KeyAscii);
}

void PaginaPIsemPPBIndividual::mskPIsemPPBDSI_Change(int Index)
{
    // Typing the number runs no test.
    if (Index == 1)
        CampoDecimal::Change(mskPIsemPPBDSI[1], quantidadeDSI(*this));
}

void PaginaPIsemPPBIndividual::mskPIsemPPBDSI_LostFocus(int Index)
{
    if (Index == 0)
        CampoNumeroDI::LostFocus(mskPIsemPPBDSI[0], numeroDSI(*this));
    else
        CampoDecimal::LostFocus(mskPIsemPPBDSI[1], quantidadeDSI(*this));
}

} // namespace vut
