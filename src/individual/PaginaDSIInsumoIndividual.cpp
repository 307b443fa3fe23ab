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
#include "fieldrules/CampoNumeroDI.h"
#include "fieldrules/Kit.h"
#include "individual/DocumentosDSIInsumoIndividual.h"
#include "individual/EntradaDSIIndividual.h"
#include "individual/Itens100NacionalIndividual.h"
#include "platform/Nomeado.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace vut {

using plat::nomeado;

namespace {

constexpr int PAGINA_PI_SEM_PPB = 3;
constexpr int SUBPAGINA_DOCUMENTOS = 2;
const QString SEM_INSUMO = QStringLiteral("Não foi escolhido insumo para documento de origem.");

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
    MontagemDSIIndividual m;
    m.nomePartes = "txtPIsemPPBDSI";
    m.nomeNumeros = "mskPIsemPPBDSI";
    m.nomeSuspensao = "chk_Suspensao_DSI_TabPIsemPPB";
    // The DSI's first value frame is captioned "Produto" although named after the insumo.
    m.nomes = NomesEntradaDocumento::PIsemPPB();
    m.nomes.primeiroQuadro = QStringLiteral("Produto");
    m.nomes.nomePrimeiroQuadro = QStringLiteral("Insumo");
    m.nomes.eletronica = QStringLiteral("Frame5");
    m.botoes = m_janela.cmdAssistenteMoeda;
    m.primeiroBotao = 9;
    m.quadro = static_cast<QVBoxLayout*>(fraDSI_tabPIsemPPB->layout());
    // The caption the insumo choice writes ("Quant. comercial em " and the unit) moves beside
    // its field.
    m.rotuloQuantidade = lblQuantidadeDSI_PIsemPPB;
    m.depoisDosValores = [this] {
        DobraLegendasPares({fraInsumo_tabPIsemPPB_DSI, fraFreteInternacional_tabPIsemPPB_DSI,
                            fraSeguroInternacional_tabPIsemPPB_DSI});
    };
    MontaEntradaDSIIndividual(controlesDSIPIsemPPB, m);

    grdConsultaDSI_tabPIsemPPB = nomeado(new plat::Grade, "grdConsultaDSI_tabPIsemPPB");
    fraConsultaDSI_tabPIsemPPB->layout()->addWidget(grdConsultaDSI_tabPIsemPPB);
}

void PaginaPIsemPPBIndividual::ligaEntradaDSIPIsemPPB()
{
    LigacaoDSIIndividual l;
    l.subPagina = subPagina(*this);
    // A pasted letter or blank in the older number's parts taken back, as in the DI's parts
    // beside.
    l.desfazBranco = true;
    l.ligaValores = [this] {
        for (int i = 0; i < 3; ++i) {
            // The PI sem PPB page comes forward, its inner tab stays; the values' rule runs also
            // while a declaration opens.
            // Full at 13 integers, the comma and 7 decimals, as the DI's unit values beside.
            ParametrosDecimal valor = ParametrosValorUnitarioDI({{m_janela.tabDeclaracao, PAGINA_PI_SEM_PPB}});
            valor.comprimentoCheio = 0;
            CampoDecimal::Aplica(mskVlUnitMedidaDSI_PIsemPPB[i], valor);
            CampoCodigoMoeda::Aplica(txtMoedaDSI_PIsemPPB[i]);
            const int botao = 9 + i;
            connect(m_janela.cmdAssistenteMoeda[botao], &QPushButton::clicked, this,
                    [this, botao] { m_janela.cmdAssistenteMoeda_Click(botao); });
        }
    };
    l.quantidade = quantidadeDSI(*this);
    l.grade = grdConsultaDSI_tabPIsemPPB;
    using P = PaginaPIsemPPBIndividual;
    l.manipuladores = ManipuladoresDSI(this, &P::mskPIsemPPBDSI_GotFocus, &P::mskPIsemPPBDSI_KeyPress,
                                       &P::mskPIsemPPBDSI_Change, &P::mskPIsemPPBDSI_LostFocus, &P::julgaDSI,
                                       &P::optPosterior1997_tabPIsemPPB_DSI_Click, &P::optAnterior1997_tabPIsemPPB_DSI_Click,
                                       &P::chk_Suspensao_DSI_TabPIsemPPB_Click, &P::grdConsultaDSI_tabPIsemPPB_Click);
    eventosGradeDSIPIsemPPB = LigaEntradaDSIIndividual(m_janela, this, controlesDSIPIsemPPB, l);
    // Closed and empty, as the entry's clearing leaves them.
    HabilitaSuspensaoDSI_PIsemPPB(false);
}

CamposDSIInsumoIndividual PaginaPIsemPPBIndividual::camposDSIPIsemPPB() const
{
    CamposDSIInsumoIndividual c;
    c.formas = controlesDSIPIsemPPB.formas();
    c.formas.regraNumero = numeroDSI(*this);
    c.bem = txtPIsemPPBDSI[3];
    c.quantidade = mskPIsemPPBDSI[1];
    c.regraBem = BemDSIIndividual(subPagina(*this));
    c.regraQuantidade = quantidadeDSI(*this);
    c.pares = controlesDSIPIsemPPB.pares();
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
    g->defineTipoColuna(COL_DSI_INS_CODIGO, plat::TipoColuna::Codigo);
    for (int c : {COL_DSI_INS_NUMERO, COL_DSI_INS_ANTIGA, COL_DSI_INS_BEM})
        g->defineTipoColuna(c, plat::TipoColuna::Numero);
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
            QList<QStringList> linhas;
            for (; !recConsulta.eof(); recConsulta.moveNext())
                linhas << LinhaGridDSIInsumoIndividual(recConsulta);
            g->addItems(linhas);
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

ComandosDSIIndividual PaginaPIsemPPBIndividual::comandosDSIPIsemPPB()
{
    // The form as its shown frame tells it.
    auto documento = [this] { return controlesDSIPIsemPPB.documento(FormaPosterior1997(controlesDSIPIsemPPB.formas())); };
    return {.janela = &m_janela, .controles = controlesDSIPIsemPPB, .idDSI = &m_janela.idDSIPIsemPPB,
            .dono = m_janela.idInsumoDOC, .sql = SQL_COMANDOS_DSI_INSUMO,
            .valida = [this] { return ValidaDadosPIsemPPB_DSI(); }, .documento = documento,
            .carregaGrade = [this] { CarregaGridPIsemPPB_DSI(); }, .limpa = [this] { LimpaCamposPIsemPPB_DSI(); }};
}

void PaginaPIsemPPBIndividual::IncluiPIsemPPB_DSI()
{
    if (cmbCodigoControleInternoInsumo->texto().trimmed().isEmpty()) {
        FalhaCampo(cmbCodigoControleInternoInsumo, SEM_INSUMO);
        return;
    }
    IncluiDSIIndividual(comandosDSIPIsemPPB());
}

void PaginaPIsemPPBIndividual::AlteraPIsemPPB_DSI() { AlteraDSIIndividual(comandosDSIPIsemPPB()); }

void PaginaPIsemPPBIndividual::ExcluiPIsemPPB_DSI() { ExcluiDSIIndividual(comandosDSIPIsemPPB()); }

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

std::optional<plat::Recusa> PaginaPIsemPPBIndividual::julgaDSI(int Index) const
{
    if (Index == 0)
        return CampoNumeroDI::Julga(mskPIsemPPBDSI[0], numeroDSI(*this));
    return CampoDecimal::Julga(mskPIsemPPBDSI[1], quantidadeDSI(*this));
}

void PaginaPIsemPPBIndividual::mskPIsemPPBDSI_LostFocus(int Index)
{
    if (Index == 0)
        CampoNumeroDI::LostFocus(mskPIsemPPBDSI[0], numeroDSI(*this));
    else
        CampoDecimal::LostFocus(mskPIsemPPBDSI[1], quantidadeDSI(*this));
}

} // namespace vut
